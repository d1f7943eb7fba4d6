// The brevet appraisals of a discipline in the real program on the demonstration base, its pupils of
// 3A given a school exam over two of the class's disciplines: the brevet page of the results tab
// reached with the mouse, the sheet's and the recap's buttons saying that their screens are still to
// come, the title following the classes and disciplines chosen, appraisals typed in place (a "|"
// kept as a blank, a long text cut to 150), emptied, sorted, the base saved and opened again. The
// administrator writes them, the printout prints them, the spell check corrects them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "Artefacts.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpResultatBrevetProf.h"
#include "Boucle.h"
#include "OngletResultatsEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/RegistreCoquille.h"
#include "controls/EtatFenetre.h"
#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "people/ListeMetaMatiere.h"
#include "people/ListesRessources.h"
#include "results/brevet/EcnAffAppreciationBrevet.h"
#include "results/brevet/EcnAffRecapBrevet.h"
#include "results/brevet/EcnAffSaisieFicheBrevet.h"
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "results/brevet/ListeAppreciationBrevet.h"
#include "tables/notes/AppreciationsBrevet.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurBrevet{"AB", "BREVET"};

// The in-place rich entries answered: each new field gets the next text typed over its content (an
// empty text empties it) and Return; once the texts are used up, Escape.
class RepondeurCelluleBrevet {
public:
    explicit RepondeurCelluleBrevet(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieTexteRichEdit* champ = ChampSaisieTexteRiche.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            const std::string t = textes_.front();
            textes_.pop_front();
            champ->selectAll();
            if (t.empty()) QTest::keyClick(champ, Qt::Key_Delete);
            else QTest::keyClicks(champ, QString::fromLatin1(t.c_str()));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
};

class AppreciationsBrevetDemo : public OngletResultatsSurDemo {
public:
    uint32_t classe = 0, niveau = 0;
    std::vector<uint32_t> disciplines, eleves;

    void OuvrirAdministrateur(const std::vector<std::string>& ligne = {}) {
        OngletResultatsSurDemo::OuvrirAdministrateur(kAdministrateurBrevet, "Administrateur du brevet", ligne);
    }
    // The pupils of 3A over the year given a series whose disciplines are the first two of the
    // class's reference subjects that all its pupils follow.
    void PreparerSerie() {
        classe = ClasseDeNom("3A");
        ASSERT_NE(classe, 0u);
        ASSERT_TRUE(ClasseEstDeNiveauBrevet(classe)) << "3A is of the 3EME level";
        niveau = LireNiveauClasse(classe);
        const double debut = LireCalendrier().PremierJour;
        eleves = ElevesDeClasseEntreDates(classe, debut, debut + 364);
        ASSERT_GE(eleves.size(), 3u);
        ParcourirNumeros(UniteMetaMatieres().Table(), [&] {
            const uint32_t m = StockageNumeroRecordCourant(UniteMetaMatieres().Table());
            TPositionSauvee garde(UniteMetaMatieres().Table());
            if (LignesAppreciationsBrevet(classe, m, 0).Lignes.size() >= eleves.size()) disciplines.push_back(m);
            return disciplines.size() == 2;
        });
        ASSERT_EQ(disciplines.size(), 2u) << "3A has two reference subjects all its pupils follow";
        ASSERT_TRUE(CreerExamenScolaire("ESSAI", "COL", "Serie d'essai", ""));
        const uint32_t examen = NumeroCourant(UniteExamensScolaires());
        for (size_t i = 0; i < disciplines.size(); ++i)
            ASSERT_TRUE(CreerRelationExamenMetaMatiere(disciplines[i], examen, uint32_t(i + 1), std::to_string(101 + i), kNoteUn, false, false));
        for (uint32_t e : eleves) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examen));
        }
    }
    static TFicheAffichageAppreciationBrevet* Ecran() { return FicheAffichageAppreciationBrevet(); }
    static TVyxStringList* Grille() { return Ecran()->ListeAppreciationBrevet->Liste; }
    static std::string TitreEcran() { return Ecran() ? Ecran()->Titre() : "(none)"; }
    static void Cliquer(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The results tab, its brevet page, then the appraisals' button.
    void AllerSurAppreciations() {
        ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsFicheBrevet));
        TFicheAffichageSaisieFicheBrevet* page = FicheAffichageSaisieFicheBrevet();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->BtnAffListe->isVisible());
        Cliquer(page->BtnAffListe);
        ASSERT_EQ(EcranFicheBrevetCourant(), kEcranFicheBrevetAppreciations);
        ASSERT_NE(Ecran(), nullptr);
    }
    // The classes list's rows of those names clicked, the first alone, the others with Ctrl.
    static void ChoisirClasses(const std::vector<std::string>& noms) {
        TFicheListeRessources* liste = FicheListeClasses();
        ASSERT_NE(liste, nullptr);
        QListWidget* l = liste->Liste;
        bool premiere = true;
        for (const std::string& nom : noms) {
            int rang = -1;
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().startsWith(QString::fromStdString(nom))) rang = i;
            ASSERT_GE(rang, 0) << nom;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, premiere ? Qt::KeyboardModifiers{} : Qt::ControlModifier,
                              l->visualItemRect(l->item(rang)).center());
            premiere = false;
        }
        essai_coquille::TournerJusquAOisivete();
    }
    // The disciplines list's row of that reference subject clicked (with Ctrl when asked).
    static void ChoisirDiscipline(uint32_t discipline, bool ajouter = false) {
        TFicheListeMetaMatiere* m = FicheListeMetaMatiere();
        ASSERT_NE(m, nullptr);
        const int r = m->LigneDe(discipline);
        ASSERT_GE(r, 0);
        TVyxStringList* l = m->ListeMetaMatiere->Liste;
        vcl::TRect c;
        l->RectangleCellule(0, r + l->FixedRows(), c);
        QTest::mouseClick(l->Client(), Qt::LeftButton, ajouter ? Qt::ControlModifier : Qt::KeyboardModifiers{},
                          QPoint(c.Left + 10, (c.Top + c.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The appraisal cell of row n double-clicked.
    static void EditerLigne(int row) {
        TVyxStringList* g = Grille();
        vcl::TRect r;
        g->RectangleCellule(g->LirePositionAfficheeColonne(g->LireNumeroColonne("4")) - 1, row, r);
        const QPoint p((r.Left + r.Right) / 2, r.Top + 6);
        QTest::mouseClick(g->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->Client(), Qt::LeftButton, {}, p);
        essai_coquille::TournerJusquAOisivete();
    }
    // The assistant's box unticked with the mouse when it is on.
    static void ArreterAssistant() {
        if (AdministrationEcrans.EstAssistantAppreciationActif()) {
            vcl::TCheckBox* c = Ecran()->CheckBoxAssistantSaisieClient;
            ASSERT_TRUE(c->isVisible()) << "the assistant's box";
            EXPECT_TRUE(c->Checked());
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_FALSE(AdministrationEcrans.EstAssistantAppreciationActif()) << "the assistant switched off with its box";
    }
    static std::vector<uint32_t> ElevesAffiches() {
        std::vector<uint32_t> e;
        for (uint32_t i = 1; i <= AppreciationBrevetNombreLignes(); ++i) e.push_back(AppreciationBrevetLigne(int(i))->Donnees.Eleve);
        return e;
    }
};

// The supervisor: the page's three buttons, the sheet and the recap in it, the titles of
// every selection, appraisals typed, cut and emptied, the rows sorted; the base saved and reopened.
TEST_F(AppreciationsBrevetDemo, AdministrateurSaisitTrieEtRetrouve) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(PreparerSerie());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsFicheBrevet));
    TFicheAffichageSaisieFicheBrevet* page = FicheAffichageSaisieFicheBrevet();
    ASSERT_NE(page, nullptr);
    for (TVyxSpeedButton* b : {page->BtnAffFicheBrevet, page->BtnAffListe, page->BtnAffRecap}) EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(EcranFicheBrevetCourant(), kEcranFicheBrevetFiche) << "the sheet first, for an administrator";
    EXPECT_FALSE(page->LabelPasEncore->isVisible()) << "the sheet registered in the page";
    EXPECT_NE(FicheBrevetCourante, nullptr) << "the sheet shown";
    Cliquer(page->BtnAffRecap);
    EXPECT_EQ(EcranFicheBrevetCourant(), kEcranFicheBrevetRecap);
    EXPECT_FALSE(page->LabelPasEncore->isVisible());
    ASSERT_NE(FicheAffRecapBrevet, nullptr);
    EXPECT_TRUE(FicheAffRecapBrevet->PanelRecapBrevet->isVisible()) << "the recap shown";
    EXPECT_FALSE(page->PanelListesFicheBrevet->isVisible()) << "the recap takes the whole page";
    Cliquer(page->BtnAffListe);
    ASSERT_EQ(EcranFicheBrevetCourant(), kEcranFicheBrevetAppreciations);
    EXPECT_FALSE(page->LabelPasEncore->isVisible());
    EXPECT_TRUE(page->BtnAffListe->Down());
    EXPECT_FALSE(page->BtnAffRecap->Down());
    ASSERT_NE(Ecran(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ArreterAssistant());

    // the titles: no class, two classes, a class without the exam, no discipline, two, one
    ChoisirClasses({});
    struct Cas {
        std::vector<std::string> Classes;
        std::vector<int> Disciplines;
        std::string Titre;
        bool Listes;
    };
    std::string nom3A;
    LireNomClasse(classe, nom3A);
    const auto libelle = [&](uint32_t m) {
        const auto x = LireEnregistrement<MetaMatiere>(m);
        return x->Libelle.Texte().empty() ? x->Nom.Texte() : x->Libelle.Texte();
    };
    const std::vector<Cas> cas = {
        {{"3A", "3B"}, {}, "2" + TraduireCle("EcnAffAppreciationBrevetClassesSelectionnees"), false},
        {{"5A"}, {}, TraduireCle("EcnAffAppreciationBrevetAucunBrevet"), false},
        {{"3A"}, {}, TraduireCle("EcnAffAppreciationBrevetSelectionnezDisc"), false},
        {{"3A"}, {1},
         TraduireCle("EcnAffAppreciationBrevetAucuneAppDeLaFiche") + libelle(disciplines[1]) + TraduireCle("EcnAffAppreciationBrevetPourLa") + nom3A,
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Titre);
        ASSERT_NO_FATAL_FAILURE(ChoisirClasses(c.Classes));
        for (size_t i = 0; i < c.Disciplines.size(); ++i) ASSERT_NO_FATAL_FAILURE(ChoisirDiscipline(disciplines[size_t(c.Disciplines[i])], i > 0));
        EXPECT_EQ(TitreEcran(), c.Titre);
        EXPECT_EQ(Ecran()->PanelFenetreAppreciationBrevet->isVisible(), c.Listes);
    }
    ASSERT_EQ(ElevesAffiches().size(), eleves.size()) << "every pupil of 3A follows the discipline";
    for (uint32_t i = 1; i <= AppreciationBrevetNombreLignes(); ++i) {
        EXPECT_TRUE(AppreciationBrevetLigne(int(i))->Editable) << "the supervisor writes every appraisal";
        EXPECT_EQ(AppreciationBrevetTexteSerie(*AppreciationBrevetLigne(int(i))), "ESSAI");
    }

    // typed in place: the first row's, a bar and a long text; then the second's, emptied after
    const uint32_t premier = AppreciationBrevetLigne(1)->Donnees.Eleve, second = AppreciationBrevetLigne(2)->Donnees.Eleve;
    const uint32_t discipline = disciplines[1];
    ::test::SauverImage(f, "appreciations-brevet-administrateur-liste");
    {
        RepondeurCelluleBrevet r({"Bon travail | serieux"});
        EditerLigne(1);
    }
    EXPECT_EQ(AppreciationBrevetEleve(premier, niveau, discipline), std::string("Bon travail   serieux")) << essai_coquille::MessagesVus(messages);
    std::string longue;
    while (longue.size() < 200) longue += "Tres bonne annee ";
    longue.resize(200);
    {
        RepondeurCelluleBrevet r({longue});
        EditerLigne(2);
    }
    const std::optional<std::string> gardee = AppreciationBrevetEleve(second, niveau, discipline);
    ASSERT_TRUE(gardee);
    EXPECT_EQ(*gardee, longue.substr(0, 150));
    EXPECT_GT(AppreciationBrevetLigne(2)->NombreLignes, 1u) << "the long text takes several lines";
    EXPECT_GT(Grille()->LireHauteurLigne(2), Grille()->LireHauteurLigne(1));
    ::test::SauverImage(f, "appreciations-brevet-administrateur");
    {
        RepondeurCelluleBrevet r({""});
        EditerLigne(1);
    }
    EXPECT_EQ(AppreciationBrevetEleve(premier, niveau, discipline), std::nullopt) << "emptied: deleted";
    EXPECT_EQ(AppreciationBrevetLigne(1)->NombreLignes, 1u);

    // sorted on the appraisals: by the pupils' names, as on the first column
    const std::vector<uint32_t> parNom = ElevesAffiches();
    Ecran()->ListeAppreciationBrevet->DefinirColonneTri(1, "3");
    Ecran()->ListeAppreciationBrevetSurTrierColonnes();
    for (uint32_t i = 2; i <= AppreciationBrevetNombreLignes(); ++i)
        EXPECT_LE(AppreciationBrevetLigne(int(i) - 1)->CleTri, AppreciationBrevetLigne(int(i))->CleTri);
    Ecran()->ListeAppreciationBrevet->DefinirColonneTri(1, "4");
    Ecran()->ListeAppreciationBrevetSurTrierColonnes();
    EXPECT_EQ(Ecran()->ListeAppreciationBrevet->LireColonneTri(1), "1");
    EXPECT_EQ(ElevesAffiches(), parNom);

    // saved, closed, opened again
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(AppreciationBrevetEleve(second, niveau, discipline), longue.substr(0, 150));
    EXPECT_EQ(AppreciationBrevetEleve(premier, niveau, discipline), std::nullopt);
}

// Ctrl+P on the appraisals of 3A: every pupil under the class's title, 3A running over its first
// page goes on under the title marked "(suite)" with the column titles again, the class average
// last; the PDF read back with pdftotext.
TEST_F(AppreciationsBrevetDemo, ImpressionDUneClasseSurDeuxPages) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(PreparerSerie());
    ASSERT_NO_FATAL_FAILURE(AllerSurAppreciations());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasses({"3A"}));
    ASSERT_NO_FATAL_FAILURE(ChoisirDiscipline(disciplines[0]));
    ASSERT_EQ(ElevesAffiches().size(), eleves.size());
    ASSERT_NO_FATAL_FAILURE(ArreterAssistant());
    {
        RepondeurCelluleBrevet r({"Un travail regulier et soigne"});
        EditerLigne(1);
    }
    const std::string premier = AppreciationBrevetTexteEleve(*AppreciationBrevetLigne(1));
    const std::string dernier = AppreciationBrevetTexteEleve(*AppreciationBrevetLigne(int(AppreciationBrevetNombreLignes())));
    const std::string pdf = test::DossierArtefacts() + "/appreciations-brevet-impression-administrateur.pdf";
    QFile::remove(QString::fromStdString(pdf));
    int formes = 0;
    ResultatPassage passage;
    {
        test::Repondeur<TFicheImpResultatBrevetProf> repondeur([&](TFicheImpResultatBrevetProf* fi) {
            ++formes;
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            EXPECT_FALSE(p->RadioTout->isVisible()) << "no \"Tout\"";
            EXPECT_NE(p->RadioSelection->text().toStdString().find("(1)"), std::string::npos) << p->RadioSelection->text().toStdString();
            QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            // a font of 14: the class no longer holds on one page
            const int quatorze = p->ComboTaille->findText("14");
            ASSERT_GE(quatorze, 0);
            p->ComboTaille->setFocus();
            while (p->ComboTaille->currentIndex() < quatorze) QTest::keyClick(p->ComboTaille, Qt::Key_Down);
            while (p->ComboTaille->currentIndex() > quatorze) QTest::keyClick(p->ComboTaille, Qt::Key_Up);
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                EXPECT_TRUE(r.ExportPdf(pdf));
                r.ExportPng(test::DossierArtefacts() + "/appreciations-brevet-impression-apercu-administrateur", 60);
            };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            passage = fi->DernierPassage;
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
    }
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the brevet appraisals printout; " << EtatCtrlP;
    EXPECT_GT(passage.Pages, 1) << "25 pupils of two band lines each, in a font of 14, run over a page";
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    const auto utf8 = [](const std::string& ansi) { return win::ToQString(ansi).toStdString(); };
    std::string nom3A;
    LireNomClasse(classe, nom3A);
    for (const std::string& attendu : {utf8(TraduireCle("EcnImpResultatbrevetProfApp")), utf8(TraduireCle("EcnAffAppreciationBrevetApp")),
                                       utf8(nom3A + " " + TraduireCle("EcnImpResultatBrevetProfSuite")), utf8(premier), utf8(dernier),
                                       std::string("Un travail regulier et soigne"), utf8(TraduireCle("EcnAffAppreciationBrevetMoyClasse"))})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    // the column titles on each page
    size_t titres = 0;
    for (size_t i = texte.find(utf8(TraduireCle("EcnAffAppreciationBrevetApp"))); i != std::string::npos;
         i = texte.find(utf8(TraduireCle("EcnAffAppreciationBrevetApp")), i + 1))
        ++titres;
    EXPECT_GE(titres, 2u) << texte;
    EXPECT_EQ(AppreciationBrevetNombreLignes(), eleves.size()) << "the screen keeps its rows after the run";
}

// The main menu's spell check over the appraisals: the first row's mistake replaced in the checker
// and stored, a row without mistake left as it was.
TEST_F(AppreciationsBrevetDemo, CorrecteurSurLesAppreciations) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(PreparerSerie());
    ASSERT_NO_FATAL_FAILURE(AllerSurAppreciations());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasses({"3A"}));
    ASSERT_NO_FATAL_FAILURE(ChoisirDiscipline(disciplines[0]));
    ASSERT_NO_FATAL_FAILURE(ArreterAssistant());
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!correcteur || !correcteur->Charge()) GTEST_SKIP() << "no French dictionary for the shared checker";
    {
        RepondeurCelluleBrevet r({"Un travial soigne", "Un bon travail"});
        EditerLigne(1);
    }
    const uint32_t premier = AppreciationBrevetLigne(1)->Donnees.Eleve, second = AppreciationBrevetLigne(2)->Donnees.Eleve;
    const uint32_t discipline = disciplines[0];
    ASSERT_EQ(AppreciationBrevetEleve(premier, niveau, discipline), std::string("Un travial soigne"));
    ASSERT_EQ(AppreciationBrevetEleve(second, niveau, discipline), std::string("Un bon travail")) << "Return goes on to the next row";
    int dialogues = 0;
    {
        test::Repondeur<TDialogueCorrection> rep([&](TDialogueCorrection* d) {
            ++dialogues;
            if (d->MotInconnu->text() != "travial") {
                QTest::mouseClick(d->BoutonFermer, Qt::LeftButton);
                return;
            }
            d->Remplacement->selectAll();
            QTest::keyClicks(d->Remplacement, "travail");
            QTest::mouseClick(d->BoutonRemplacer, Qt::LeftButton);
        });
        ASSERT_TRUE(RegistreCoquille().Executer("BtnCorrecteur"));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_GE(dialogues, 1);
    EXPECT_EQ(AppreciationBrevetEleve(premier, niveau, discipline), std::string("Un travail soigne"));
    EXPECT_EQ(AppreciationBrevetEleve(second, niveau, discipline), std::string("Un bon travail"));
    ::test::SauverImage(f, "appreciations-brevet-correcteur-administrateur");
}

} // namespace
} // namespace tvl::essai_demo
