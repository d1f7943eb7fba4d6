// The national-exam sheet of a pupil in the real program on the demonstration base, its pupils of 3A
// given a series of two counted disciplines and one for information, by an administrator made on
// the users screen: the pupil file's national-exam tab, an appraisal taken from the appraisal
// assistant then emptied, the main menu's spell check over the sheet's appraisals, the discipline's
// cell opening the subjects' dialog, a refused publication, the columns following the window's
// width, and six final-year pupils whose sheet totals are the exam points and the ministry file's.
// Pictures name the user whose window they show.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "FicheEleveDemoEssai.h"
#include "OngletResultatsEssai.h"
#include "PagesEnvoisEssai.h"
#include "ScenarioEssai.h"
#include "app/FicheMenus.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "marks/examens/EcnAffectationMatiereBrevet.h"
#include "marks/examens/ExportBrevet.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "results/brevet/EcnAffFicheBrevet2008.h"
#include "results/brevet/EcnAffSaisieFicheBrevet.h"
#include "tables/notes/AppreciationsBrevet.h"
#include "tables/notes/ExamensScolairesStandard.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurFicheBrevetDemo{"AF", "FICHES"};

class FicheBrevetDemo : public OngletResultatsSurDemo {
    // the assistant's switch is the session's: other windows' tests may leave it off, this one starts
    // from the program's default and gives the session back as it found it
    const bool assistantActif_ = AdministrationEcrans.AssistantAppreciationActif();
    void SetUp() override {
        AdministrationEcrans.ActiverAssistantAppreciation(true);
        OngletResultatsSurDemo::SetUp();
    }
    void TearDown() override {
        OngletResultatsSurDemo::TearDown();
        AdministrationEcrans.ActiverAssistantAppreciation(assistantActif_);
    }
public:
    uint32_t classe = 0, niveau = 0;
    // two counted disciplines, then one for information
    std::vector<uint32_t> disciplines, eleves;

    void OuvrirAdministrateur(bool serie = true) {
        ASSERT_NO_FATAL_FAILURE(OngletResultatsSurDemo::OuvrirAdministrateur(kAdministrateurFicheBrevetDemo,
                                                                             "Administrateur des fiches"));
        if (serie) { ASSERT_NO_FATAL_FAILURE(DonnerSerie()); }
    }
    // The pupils of 3A over the year given a series over three of the reference subjects all of
    // them follow, the third given for information.
    void DonnerSerie() {
        classe = ClasseDeNom("3A");
        ASSERT_NE(classe, 0u);
        niveau = LireNiveauClasse(classe);
        const double debut = LireCalendrier().PremierJour;
        eleves = ElevesDeClasseEntreDates(classe, debut, debut + 364);
        ASSERT_GE(eleves.size(), 2u);
        ParcourirNumeros(UniteMetaMatieres().Table(), [&] {
            const uint32_t m = StockageNumeroRecordCourant(UniteMetaMatieres().Table());
            TPositionSauvee garde(UniteMetaMatieres().Table());
            bool tous = true;
            for (uint32_t e : eleves)
                tous = tous && ServiceDisciplineBrevetEleve(e, classe, m) != 0;
            if (tous)
                disciplines.push_back(m);
            return disciplines.size() == 3;
        });
        ASSERT_EQ(disciplines.size(), 3u) << "3A has three reference subjects all its pupils follow";
        ASSERT_TRUE(CreerExamenScolaire("ESSAIFB", "COL", "Serie de la fiche", ""));
        const uint32_t examen = NumeroCourant(UniteExamensScolaires());
        for (size_t i = 0; i < disciplines.size(); ++i)
            ASSERT_TRUE(CreerRelationExamenMetaMatiere(disciplines[i], examen, uint32_t(i + 1),
                                                       std::to_string(101 + i), kNoteUn, i == 2, false));
        for (uint32_t e : eleves) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examen));
        }
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierExamenScolaireClasse(examen));
    }
    static TFicheAffichageFicheBrevet2008* F() { return FicheAffichageFicheBrevet2008; }
    static void Cliquer(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The results tab, its national-exam page, the sheet's button, 3A in the classes list and the
    // pupil of that rank in the pupils panel.
    void OuvrirFiche(int rangEleve = 0) {
        ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsFicheBrevet));
        TFicheAffichageSaisieFicheBrevet* page = FicheAffichageSaisieFicheBrevet();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->BtnAffFicheBrevet->isVisible());
        Cliquer(page->BtnAffFicheBrevet);
        ASSERT_NE(F(), nullptr);
        ASSERT_NE(FicheListeClasses(), nullptr);
        QListWidget* l = FicheListeClasses()->Liste;
        const std::vector<uint32_t> lignes = FicheListeClasses()->Lignes;
        const auto i = std::find(lignes.begin(), lignes.end(), classe);
        ASSERT_NE(i, lignes.end());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(int(i - lignes.begin()))).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(FicheListeElevesSelection, nullptr);
        TVyxStringList* p = FicheListeElevesSelection->ListeElevesSelection->Liste;
        ASSERT_GT(p->RowCount(), p->FixedRows() + rangEleve);
        vcl::TRect r;
        p->RectangleCellule(0, p->FixedRows() + rangEleve, r);
        QTest::mouseClick(p->Client(), Qt::LeftButton, {}, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(F()->PanelFenetreFicheBrevet->isVisible()) << F()->LabelTitreFicheBrevet->Caption();
    }
    // The pupil the sheet shows and his stored appraisal of a discipline (0: the head's).
    static uint32_t EleveFiche() { return FicheBrevetCourante ? FicheBrevetCourante->Eleve : 0; }
    std::optional<std::string> Appreciation(uint32_t discipline) const {
        return AppreciationBrevetEleve(EleveFiche(), niveau, discipline);
    }
    void Ecrire(uint32_t discipline, const std::string& texte) const {
        const uint32_t service =
            discipline ? ServiceDisciplineBrevetEleve(EleveFiche(), classe, discipline) : 0;
        ASSERT_NE(EcrireAppreciationBrevet(EleveFiche(), niveau, discipline, service, texte),
                  EcritureAppreciationBrevet::Refusee);
    }
    // A cell of a list double-clicked (column from 0).
    static void DoubleCliquer(TVyxStringList* l, int col, int row) {
        vcl::TRect r;
        l->RectangleCellule(col, row, r);
        const QPoint p((r.Left + r.Right) / 2, r.Top + 6);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        essai_coquille::TournerJusquAOisivete();
    }
};

// The pupil file of a 3A pupil, reached from the classes page: its national-exam tab shows his
// sheet, titled with his name, the appraisals' column taking the width the file leaves.
TEST_F(FicheBrevetDemo, OngletBrevetDeLaFicheEleve) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(AtteindrePageDonnees(kPageEleves));
    ASSERT_NE(FicheListeEleves(), nullptr);
    // the pupils' list's rows clicked down to a pupil of 3A
    TVyxStringList* liste = FicheListeEleves()->ListeEleves->Liste;
    uint32_t choisi = 0;
    for (int row = liste->FixedRows();
         row < std::min(liste->RowCount(), liste->FixedRows() + 80) && choisi == 0; ++row) {
        liste->EcrirePremiereLigneVisible(row);
        vcl::TRect r;
        liste->RectangleCellule(0, row, r);
        QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        const uint32_t e = SelectionRessources[kVueRessourceEleves].Premier();
        if (std::find(eleves.begin(), eleves.end(), e) != eleves.end())
            choisi = e;
    }
    ASSERT_NE(choisi, 0u) << "a pupil of 3A in the list";
    ASSERT_NE(FicheAffichageDonneeEleve(), nullptr);
    Cliquer(FicheAffichageDonneeEleve()->Bouton(kSousVueFiches));
    TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->OngletVisible(kFicheBrevet)) << "a pupil of the 3EME level";
    CliquerOngletFiche(fiche, kFicheBrevet);
    ASSERT_NE(F(), nullptr);
    ASSERT_TRUE(F()->PanelFenetreFicheBrevet->isVisible()) << F()->LabelTitreFicheBrevet->Caption();
    const uint32_t eleve = EleveFiche();
    ASSERT_EQ(eleve, choisi);
    std::string nom;
    FormaterNomEleve(eleve, 4, nom);
    EXPECT_NE(F()->LabelTitreFicheBrevet->Caption().find(nom), std::string::npos)
        << F()->LabelTitreFicheBrevet->Caption();
    EXPECT_EQ(F()->ListeBrevet1->RowCount(), 1 + 2);
    EXPECT_TRUE(F()->ListeBrevet2->isVisible());
    // the subjects' list reaches the sheet's right edge
    TVyxStringList* l = F()->ListeBrevet1;
    EXPECT_GE(l->x() + l->width(), F()->PanelFenetreFicheBrevet->width() - 40)
        << l->width() << " of " << F()->PanelFenetreFicheBrevet->width();
    ::test::SauverImage(f, "fiche-eleve-onglet-brevet-administrateur");
    // the file left on its identity tab, as the next test expects
    CliquerOngletFiche(fiche, kFicheIdentite);
}

// The appraisal assistant, on for the administrator: double-clicking the first subject's cell
// paints it yellow under the assistant, the text chosen there is stored; the assistant's switch to
// typing then empties it, which deletes the appraisal; both kept by the base saved and opened again.
TEST_F(FicheBrevetDemo, AppreciationDeLAssistantPuisVidee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CreerFamilleGenerique(CategorieEmplacement(11, false), "Fiche brevet", 0));
    const uint32_t famille = NumeroCourant(UniteFamillesGeneriques());
    ASSERT_TRUE(CreerAppreciationGenerique(famille, "Travail serieux toute l'annee", 0));
    ASSERT_NO_FATAL_FAILURE(OuvrirFiche());
    ASSERT_TRUE(AdministrationEcrans.EstAssistantAppreciationActif()) << "the assistant is on by default";
    TVyxStringList* l = F()->ListeBrevet1;
    int fenetres = 0;
    {
        test::Repondeur<TFicheAppreciation> rep([&](TFicheAppreciation* a) {
            // the entry goes on to the next subject's cell: closed there
            if (++fenetres > 1) {
                QTest::mouseClick(a->BtnFermer, Qt::LeftButton);
                return;
            }
            ::test::SauverImage(F()->PanelAffichageFicheBrevet, "fiche-brevet-assistant-administrateur");
            int ligne = 0;
            for (int i = 1; i <= a->NombreLignesFamilles() && ligne == 0; ++i) {
                a->ChoisirFamille(i);
                if (a->FamilleSelectionnee() == famille)
                    ligne = i;
            }
            ASSERT_GT(ligne, 0) << "the family of the annual appraisals";
            vcl::TRect r;
            a->ListeFamille->RectangleCellule(0, a->ListeFamille->FixedRows() + ligne - 1, r);
            QTest::mouseClick(a->ListeFamille->Client(), Qt::LeftButton, {},
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            a->ListeAppreciation->RectangleCellule(0, a->ListeAppreciation->FixedRows(), r);
            QTest::mouseClick(a->ListeAppreciation->Client(), Qt::LeftButton, {},
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            QTest::mouseClick(a->BtnValider, Qt::LeftButton);
        });
        DoubleCliquer(l, 3, 1);
    }
    EXPECT_EQ(fenetres, 2);
    EXPECT_EQ(Appreciation(disciplines[0]), std::optional<std::string>("Travail serieux toute l'annee"));
    EXPECT_EQ(Appreciation(disciplines[1]), std::nullopt) << "the assistant closed on the next row";
    ASSERT_TRUE(FicheBrevetAllerALaPosition(1));
    EXPECT_FALSE(FicheBrevetLigneCourante()->LignesAppreciation.empty());

    // typing asked in the assistant: the cell's editor opens, emptied and validated; the next row's
    // editor, after the assistant again, left with Escape
    {
        test::Repondeur<TFicheAppreciation> rep(
            [](TFicheAppreciation* a) { QTest::mouseClick(a->BtnAnnuler, Qt::LeftButton); });
        ::essai::Scenario scenario({{[] { return TesterChampSaisieActif() && ChampSaisieTexte; },
                                     [] {
                                         ChampSaisieTexte->selectAll();
                                         QTest::keyClick(ChampSaisieTexte.data(), Qt::Key_Delete);
                                         QTest::keyClick(ChampSaisieTexte.data(), Qt::Key_Return);
                                     }},
                                    {[] { return TesterChampSaisieActif() && ChampSaisieTexte; },
                                     [] { QTest::keyClick(ChampSaisieTexte.data(), Qt::Key_Escape); }}});
        DoubleCliquer(l, 3, 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return scenario.Joue() && !TesterChampSaisieActif(); }, 3000));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(Appreciation(disciplines[0]), std::nullopt) << "an emptied appraisal goes";
    ASSERT_TRUE(FicheBrevetAllerALaPosition(1));
    EXPECT_EQ(FicheBrevetLigneCourante()->NombreLignes, 2);
    ::test::SauverImage(F()->PanelAffichageFicheBrevet, "fiche-brevet-assistant-videe-administrateur");

    const uint32_t eleve = EleveFiche();
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(AppreciationBrevetEleve(eleve, niveau, disciplines[0]), std::nullopt);
}

// The main menu's spell check over the sheet: the mistake of the first subject corrected in the
// dialog and stored; the last counted row, the last row for information and the head's appraisal,
// without mistake, each said to have none; a dialog closed stops the walk, what it had stored kept.
TEST_F(FicheBrevetDemo, CorrecteurParcourtLaFiche) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!correcteur || !correcteur->Charge())
        GTEST_SKIP() << "no French dictionary for the shared checker";
    ASSERT_NO_FATAL_FAILURE(OuvrirFiche());
    ASSERT_NO_FATAL_FAILURE(Ecrire(disciplines[0], "Un travial soigne"));
    ASSERT_NO_FATAL_FAILURE(Ecrire(disciplines[1], "Un bon travail"));
    ASSERT_NO_FATAL_FAILURE(Ecrire(disciplines[2], "Bon travail"));
    ASSERT_NO_FATAL_FAILURE(Ecrire(0, "Un bon travail"));
    ActualiserFicheBrevet(0);
    const std::string aucune = TraduireCle("CorAucuneFaute");
    const auto aucunes = [&] { return std::count(messages.begin(), messages.end(), aucune); };
    int dialogues = 0;
    messages.clear();
    {
        test::Repondeur<TDialogueCorrection> rep([&](TDialogueCorrection* d) {
            ++dialogues;
            EXPECT_EQ(d->MotInconnu->text(), "travial");
            EXPECT_TRUE(F()->AddictRichEditCorrecteur->isVisible()) << "the text over its cell";
            ::test::SauverImage(f, "fiche-brevet-correcteur-administrateur");
            d->Remplacement->selectAll();
            QTest::keyClicks(d->Remplacement, "travail");
            QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
        });
        ASSERT_TRUE(RegistreCoquille().Executer("BtnCorrecteur"));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(aucunes(), 3) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Appreciation(disciplines[0]), std::optional<std::string>("Un travail soigne"));
    EXPECT_FALSE(F()->AddictRichEditCorrecteur->isVisible());

    // a mistake in both counted rows: the first dialog closed, the second row is never reached
    ASSERT_NO_FATAL_FAILURE(Ecrire(disciplines[0], "Un travial soigne"));
    ASSERT_NO_FATAL_FAILURE(Ecrire(disciplines[1], "Un bon travial"));
    ActualiserFicheBrevet(0);
    dialogues = 0;
    messages.clear();
    {
        test::Repondeur<TDialogueCorrection> rep([&](TDialogueCorrection* d) {
            ++dialogues;
            QTest::mouseClick(d->BoutonFermer, Qt::LeftButton);
        });
        ASSERT_TRUE(RegistreCoquille().Executer("BtnCorrecteur"));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(aucunes(), 0) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Appreciation(disciplines[1]), std::optional<std::string>("Un bon travial"));
}

// The discipline's cell double-clicked opens the dialog of the subjects counting for it; cancelled,
// the sheet's rows stay.
TEST_F(FicheBrevetDemo, LaDisciplineOuvreSesMatieres) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(OuvrirFiche());
    uint32_t vue = 0;
    {
        test::Repondeur<TFicheAffectationMatiereBrevet> rep([&](TFicheAffectationMatiereBrevet* d) {
            vue = d->MetaMatiere;
            ::test::SauverImage(d, "fiche-brevet-matieres-administrateur");
            QTest::mouseClick(static_cast<QWidget*>(d->BoutonAnnuler), Qt::LeftButton);
        });
        DoubleCliquer(F()->ListeBrevet1, 0, 2);
    }
    EXPECT_EQ(vue, disciplines[1]);
    EXPECT_EQ(F()->ListeBrevet1->RowCount(), 1 + 2);
}

// The publication of the sheet acts on the base's publication tree: ticked for the pupils, the
// sheet is published in their space with its parent tab; the parents' space, left with the sheet as
// its only published tab, keeps it: unticking is refused, the box ticked again and the message
// shown. What the boxes set is read back from the saved and reopened base.
TEST_F(FicheBrevetDemo, PublicationRefuseeRecocheLaCase) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(OuvrirFiche());
    ASSERT_TRUE(F()->PanelPublication->isVisible());
    ASSERT_NE(OngletEspace(kEspaceEleves, Onglet_FicheBrevet), 0u) << "the demonstration base holds the tree";
    EXPECT_FALSE(F()->CBEspaceParents->isChecked()) << "unpublished by default";
    EXPECT_FALSE(F()->CBEspaceEleves->isChecked());
    const auto cocher = [](QWidget* caseEspace) {
        QTest::mouseClick(caseEspace, Qt::LeftButton, {}, QPoint(7, caseEspace->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    };
    cocher(F()->CBEspaceEleves);
    EXPECT_TRUE(F()->CBEspaceEleves->isChecked());
    EXPECT_TRUE(OngletEspacePublie(kEspaceEleves, Onglet_FicheBrevet));
    const uint32_t barreEleves = OngletEspace(kEspaceEleves, 0);
    EXPECT_TRUE(OptionsPublicationLirePublie(barreEleves, "Onglet", Onglet_General_Notes)) << "its parent tab too";
    cocher(F()->CBEspaceParents);
    ASSERT_TRUE(OngletEspacePublie(kEspaceParents, Onglet_FicheBrevet));
    // the settings of the parents' space unpublish its school-life tab: the sheet is left alone
    ASSERT_TRUE(PublierOngletEspace(false, kEspaceParents, Onglet_General_VieEtablissement));
    ASSERT_EQ(NombreOngletsPublies(OngletEspace(kEspaceParents, 0)), 2u) << "the sheet and its parent tab";
    messages.clear();
    cocher(F()->CBEspaceParents);
    EXPECT_TRUE(F()->CBEspaceParents->isChecked()) << "ticked again";
    EXPECT_TRUE(OngletEspacePublie(kEspaceParents, Onglet_FicheBrevet));
    EXPECT_EQ(messages,
              (std::vector<std::string>{TraduireCle("EcnAffFicheBrevetModificationImpossibleMessage")}));
    ::test::SauverImage(F()->PanelAffichageFicheBrevet, "fiche-brevet-publication-refusee-administrateur");
    cocher(F()->CBEspaceEleves);
    EXPECT_FALSE(F()->CBEspaceEleves->isChecked());
    EXPECT_FALSE(OngletEspacePublie(kEspaceEleves, Onglet_FicheBrevet));
    EXPECT_EQ(messages.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(*this));
    EXPECT_TRUE(OngletEspacePublie(kEspaceParents, Onglet_FicheBrevet));
    EXPECT_FALSE(OngletEspacePublie(kEspaceParents, Onglet_General_VieEtablissement));
    EXPECT_FALSE(OngletEspacePublie(kEspaceEleves, Onglet_FicheBrevet));
    EXPECT_TRUE(OngletEspacePublie(kEspaceEleves, Onglet_Releve)) << "the pupils' other tabs as they were";
}

// A narrower window gives the lists a smaller font and narrower columns, and a long appraisal is
// cut again so that each of its lines fits its column.
TEST_F(FicheBrevetDemo, LesColonnesSuiventLaLargeurDeLaFenetre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(OuvrirFiche());
    ASSERT_NO_FATAL_FAILURE(Ecrire(
        disciplines[0], std::string("Un travail regulier, une participation active et des resultats qui "
                                    "progressent tout au long de l'annee dans chaque partie du programme.")));
    ActualiserFicheBrevet(0);
    essai_coquille::TournerJusquAOisivete();
    TVyxStringList* l = F()->ListeBrevet1;
    // every line of the first subject's appraisal within its column, in the list's font
    const auto tiennent = [l](std::string& detail) {
        if (!FicheBrevetAllerALaPosition(1))
            return false;
        const QFontMetrics m(l->Font().ToQFont());
        const int largeur = l->LireLargeurColonne(4);
        bool ok = !FicheBrevetLigneCourante()->LignesAppreciation.empty();
        for (const std::string& ligne : FicheBrevetLigneCourante()->LignesAppreciation) {
            const int w = m.horizontalAdvance(vcl::AnsiToQString(ligne));
            detail += std::to_string(w) + "/" + std::to_string(largeur) + " ";
            ok = ok && w <= largeur;
        }
        return ok;
    };
    std::string detail;
    EXPECT_TRUE(tiennent(detail)) << detail;
    const int appreciation = l->LireLargeurColonne(4), nom = l->LireLargeurColonne(1),
              police = l->Font().Size();
    ::test::SauverImage(F()->PanelAffichageFicheBrevet, "fiche-brevet-large-administrateur");
    f->SetBounds(0, 0, 760, 800);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(F(), nullptr);
    EXPECT_LT(l->LireLargeurColonne(4), appreciation);
    EXPECT_LT(l->LireLargeurColonne(1), nom);
    EXPECT_LE(l->Font().Size(), police);
    detail.clear();
    EXPECT_TRUE(tiennent(detail)) << "the appraisal cut again: " << detail;
    ::test::SauverImage(F()->PanelAffichageFicheBrevet, "fiche-brevet-etroite-administrateur");
}

// The six final-year pupils of the national-exam file: one without B2I (no line in the file), one of
// the physical sciences series, the optional subject at 9.50 (nothing) and at 14.00 (4 points), a
// counted subject of coefficient 25 that takes the totals above 255.99, and a pupil who changed
// class. For each, the total the sheet shows is the exam points' (the recap's) and the TOT line of
// the ministry's file, with the rounding to the half point and then to the point chosen on the sheet.
TEST_F(FicheBrevetDemo, SixElevesLaFicheLeRecapEtLeFichier) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(false));
    classe = ClasseDeNom("3A");
    const uint32_t classe3B = ClasseDeNom("3B");
    ASSERT_NE(classe, 0u);
    ASSERT_NE(classe3B, 0u);
    niveau = LireNiveauClasse(classe);
    const double debut = LireCalendrier().PremierJour;
    std::vector<uint32_t> troisieme = ElevesDeClasseEntreDates(classe, debut, debut + 364);
    ASSERT_GE(troisieme.size(), 5u);
    troisieme.resize(5);
    // two disciplines the five follow, their 3A services
    std::vector<uint32_t> services;
    ParcourirNumeros(UniteMetaMatieres().Table(), [&] {
        const uint32_t m = StockageNumeroRecordCourant(UniteMetaMatieres().Table());
        TPositionSauvee garde(UniteMetaMatieres().Table());
        bool tous = true;
        for (uint32_t e : troisieme) tous = tous && ServiceDisciplineBrevetEleve(e, classe, m) != 0;
        if (tous) {
            disciplines.push_back(m);
            services.push_back(ServiceDisciplineBrevetEleve(troisieme[0], classe, m));
        }
        return disciplines.size() == 2;
    });
    ASSERT_EQ(disciplines.size(), 2u);
    // the optional subject: one test, 9.50 and 14.00
    ASSERT_TRUE(MetaMatieresCreer("OPTFB", "Option de la fiche", 1));
    const uint32_t option = NumeroCourant(UniteMetaMatieres());
    ASSERT_TRUE(CreerMatiere("Option FB", "OFB", option, 0, false));
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = NumeroCourant(UniteMatieres());
    s.Classe = classe;
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const uint32_t serviceOption = NumeroCourant(UniteServices());
    const auto devoir = [&](uint32_t service, double date = 14, uint32_t periode = kPeriodeT1) {
        EXPECT_TRUE(CreerDevoir(service, kNoteUn, false, debut + date, false, false, "fiche", kNoteVingt, false, {{service, periode, 0}}));
        return NumeroCourant(UniteTableDevoirs());
    };
    const uint32_t devoirOption = devoir(serviceOption);
    ASSERT_TRUE(NoteDEleveCreer(TNote(9 * 256 + 50), troisieme[0], devoirOption, true));
    ASSERT_TRUE(NoteDEleveCreer(TNote(14 * 256), troisieme[3], devoirOption, true));
    ASSERT_TRUE(NoteDEleveCreer(TNote(12 * 256), troisieme[1], devoirOption, true));
    ASSERT_TRUE(NoteDEleveCreer(TNote(19 * 256), troisieme[4], devoirOption, true));
    // the skills, out of the total, under reference subjects of their own
    std::vector<uint32_t> competences;
    for (const char* code : {"114", "115"}) {
        ASSERT_TRUE(MetaMatieresCreer(std::string("CFB") + code, code, 1));
        competences.push_back(NumeroCourant(UniteMetaMatieres()));
    }
    const auto& standard = ExamensScolairesStandard();
    std::vector<uint32_t> examens;
    for (size_t e : {size_t(0), size_t(6)}) {
        // the base has the standard series: these differ by their short name, their long name kept
        ASSERT_TRUE(CreerExamenScolaire("FB" + std::to_string(e), standard[e].Serie, standard[e].NomLong, standard[e].LibelleOption));
        examens.push_back(NumeroCourant(UniteExamensScolaires()));
    }
    ASSERT_TRUE(ExamenScolaireEstSciencesPhysiques(examens[1]));
    for (uint32_t x : examens) {
        const bool sp = x == examens[1];
        uint32_t ordre = 0;
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(disciplines[0], x, ++ordre, "101", TNote(25 * 256), false, false));
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(disciplines[1], x, ++ordre, "102", TNote(2 * 256), false, false));
        if (!sp) { ASSERT_TRUE(CreerRelationExamenMetaMatiere(option, x, ++ordre, "110", kNoteUn, false, true)); }
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(competences[0], x, ++ordre, "114", kNoteUn, true, false));
        if (!sp) { ASSERT_TRUE(CreerRelationExamenMetaMatiere(competences[1], x, ++ordre, "115", kNoteUn, true, false)); }
    }
    for (uint32_t c : {classe, classe3B}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), c));
        ASSERT_TRUE(ModifierExamenScolaireClasse(examens[0]));
    }
    // the sixth, in 3A for the first ten days and in 3B after, marked in 3B's disciplines and option in
    // the first term, the one the screens show
    Eleve nouveau;
    ElevesInitialiserEnregistrement(nouveau);
    nouveau.Nom.Affecter("AAFAURE");
    nouveau.Prenom.Affecter("Luc");
    ASSERT_TRUE(UniteEleves().Creer(&nouveau, CM_CREER_ELEVE));
    const uint32_t faure = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(classe, faure, debut, debut + 10));
    ASSERT_TRUE(CreerRelationClasseEleve(classe3B, faure, debut + 11, debut + 364));
    const std::vector<uint32_t> de3B = ElevesDeClasseEntreDates(classe3B, debut, debut + 364);
    ASSERT_FALSE(de3B.empty());
    s.Classe = classe3B;
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const uint32_t option3B = NumeroCourant(UniteServices());
    const TNote notesFaure[] = {TNote(16 * 256), TNote(13 * 256 + 50), TNote(10 * 256)};
    const uint32_t services3B[] = {ServiceDisciplineBrevetEleve(de3B[0], classe3B, disciplines[0]),
                                   ServiceDisciplineBrevetEleve(de3B[0], classe3B, disciplines[1]), option3B};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(services3B[i], 0u) << "3B has the disciplines too";
        ASSERT_TRUE(NoteDEleveCreer(notesFaure[i], faure, devoir(services3B[i], 14, kPeriodeT1), true));
    }
    eleves = troisieme;
    eleves.push_back(faure);
    // series, B2I, A2 and identifier of each: BLANC (the second) has no B2I, COLIN (the third) is of
    // the physical sciences
    const uint8_t b2i[] = {1, 0, 4, 2, 3, 1}, a2[] = {2, 1, 0, 1, 3, 1};
    for (size_t i = 0; i < eleves.size(); ++i) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[i]));
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examens[i == 2 ? 1 : 0]));
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::NumeroNational, std::to_string(1111111111 * (i + 1) % 9999999999) + "X"));
        if (b2i[i]) { ASSERT_TRUE(AffecterEvaluationB2IEleveCourant(b2i[i])); }
        if (a2[i]) { ASSERT_TRUE(AffecterEvaluationA2EleveCourant(a2[i])); }
    }

    // the lines of the ministry's file, by identifier and code
    QTemporaryDir sortie;
    const auto fichier = [&] {
        std::map<std::string, std::string> valeurs;
        const std::string chemin = sortie.filePath("NOTANET.Txt").toStdString();
        ConstruireExportBrevet();
        EXPECT_GE(ExporterBrevetVersFichier(chemin), 0) << essai_coquille::MessagesVus(messages);
        QFile f(QString::fromStdString(chemin));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& ligne : f.readAll().split('\n')) {
            const QList<QByteArray> champs = ligne.trimmed().split('|');
            if (champs.size() >= 3) valeurs[champs[0].toStdString() + "|" + champs[1].toStdString()] = champs[2].toStdString();
        }
        return valeurs;
    };
    const auto identifiant = [](uint32_t e) { return LireEnregistrement<Eleve>(e)->NumeroNational.Texte(); };
    // the points as the file writes them, "83.50"
    const auto commeLeFichier = [](TNoteCumul p) {
        const uint32_t c = NoteCumulCentiemes(p);
        return (NoteCumulUnites(p) < 10 ? "0" : "") + std::to_string(NoteCumulUnites(p)) + "." + (c < 10 ? "0" : "") + std::to_string(c);
    };
    // each pupil clicked in the panel of his class (3A, else 3B)
    const auto choisir = [&](uint32_t eleve) {
        for (uint32_t c : {classe, classe3B}) {
            QListWidget* l = FicheListeClasses()->Liste;
            const std::vector<uint32_t> lignes = FicheListeClasses()->Lignes;
            const auto i = std::find(lignes.begin(), lignes.end(), c);
            if (i == lignes.end()) continue;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(int(i - lignes.begin()))).center());
            essai_coquille::TournerJusquAOisivete();
            TVyxStringList* p = FicheListeElevesSelection->ListeElevesSelection->Liste;
            for (int row = p->FixedRows(); row < p->RowCount(); ++row) {
                p->EcrirePremiereLigneVisible(row);
                vcl::TRect r;
                p->RectangleCellule(0, row, r);
                QTest::mouseClick(p->Client(), Qt::LeftButton, {}, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
                essai_coquille::TournerJusquAOisivete();
                if (EleveFiche() == eleve) return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsFicheBrevet));
    Cliquer(FicheAffichageSaisieFicheBrevet()->BtnAffFicheBrevet);
    ASSERT_NE(F(), nullptr);
    for (uint8_t genre : {uint8_t(1), uint8_t(2)}) {
        SCOPED_TRACE(int(genre));
        if (genre == 2) {
            QTest::mouseClick(F()->RBPointSuperieur, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(GenreArrondiPointsExamen(), genre);
        std::map<std::string, std::string> tot = fichier();
        bool au255 = false;
        for (size_t i = 0; i < eleves.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(choisir(eleves[i]));
            ASSERT_TRUE(F()->PanelFenetreFicheBrevet->isVisible()) << F()->LabelTitreFicheBrevet->Caption();
            TypeFicheBrevet points;
            points.TableConstruite = true;
            SurEnregistrement(UniteEleves(), eleves[i], [&] { CalculerPointsExamenEleve(points.Points, points.Maximum); });
            EXPECT_EQ(F()->PanelNoteGlobale->Caption(), FicheBrevetTexteTotal(points)) << "the sheet's total is the recap's";
            au255 = au255 || NoteCumulUnites(points.Points) > 255;
            const auto ligne = tot.find(identifiant(eleves[i]) + "|TOT");
            if (i == 1) {
                EXPECT_EQ(ligne, tot.end()) << "no B2I: not in the file";
                continue;
            }
            // the pupil who changed class has his averages under his last class, 3B, where his
            // marks are: his sheet is whole, and in the file
            std::string vides;
            for (int32_t n = 1; FicheBrevetAllerALaPosition(n); ++n) {
                const LigneFicheBrevet& r = *FicheBrevetLigneCourante();
                if (!r.Indicatif && FicheBrevetTextePoints(*FicheBrevetCourante).empty())
                    vides += " " + std::to_string(r.MetaMatiere) + (r.SansService ? " without service;" : ";");
            }
            EXPECT_EQ(vides, "") << "rows without points";
            ASSERT_NE(ligne, tot.end()) << essai_coquille::MessagesVus(messages);
            EXPECT_EQ(ligne->second, commeLeFichier(points.Points)) << "the file's total is the sheet's";
            if (i == 5) {
                // 16.00 at coefficient 25, whole; 13.50 at coefficient 2 rounded as the sheet rounds
                EXPECT_EQ(tot[identifiant(eleves[i]) + "|101"], "400.00");
                EXPECT_EQ(tot[identifiant(eleves[i]) + "|102"], genre == 1 ? "27.00" : "28.00");
            }
            if (i == 0 || i == 3) {
                ASSERT_TRUE(FicheBrevetAllerALaPosition(3));
                EXPECT_EQ(FicheBrevetLigneCourante()->MetaMatiere, option);
                EXPECT_EQ(FicheBrevetTexteBonus(*FicheBrevetCourante, true), i == 0 ? "(+ 0)" : "(+ 4" + std::string(1, Reglages().SeparateurDecimal) + "00)");
            }
        }
        EXPECT_TRUE(au255) << "a total above 255.99";
        ::test::SauverImage(F()->PanelAffichageFicheBrevet, "fiche-brevet-six-eleves-arrondi-" + std::to_string(genre) + "-administrateur");
    }
}

} // namespace
} // namespace tvl::essai_demo
