// The brevet appraisals of a discipline in the real program on the demonstration base, its pupils of
// 3A given a school exam over two of the class's disciplines: the brevet page of the results tab
// reached with the mouse, the sheet's and the recap's buttons saying that their screens are still to
// come, the title following the classes and disciplines chosen, appraisals typed in place (a "|"
// kept as a blank, a long text cut to 150), emptied, sorted, the base saved and opened again. The
// administrator writes them, the printout prints them, the spell check corrects them. The display
// menu chooses the page's screens; teachers given their profile on the profiles screen write what
// is theirs; two stations share what one writes.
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
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "Artefacts.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "stations/ProcessusStation.h"
#include "printouts/results/EcnImpResultatBrevetProf.h"
#include "Boucle.h"
#include "MenusEssai.h"
#include "OngletResultatsEssai.h"
#include "ProfesseursEssai.h"
#include "marks/ConnexionNotes.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/VclBtns.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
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
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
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
    // The base saved, then opened again by that teacher through the teacher's entry, the teachers'
    // group already given by an opening before.
    void RouvrirEnseignantSuivant(::essai::ConnexionNotes& connexion, uint32_t professeur) {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(connexion.ConnecterProfesseur(professeur));
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(professeur, ""));
        ASSERT_EQ(ProfesseurConnecte, professeur);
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

// The assistant driven with the mouse on 3A's first discipline, a family of the school's texts for
// the exam's appraisals made beforehand: switched on with its box, a double click on row 1's cell
// opens it and a text double-clicked in it becomes the pupil's
// appraisal; on row 2 its "type" button opens the cell's editor instead; rows 3 and 4 selected and
// the assignment button clicked, the text taken goes to both. Saved and opened again, all four kept.
TEST_F(AppreciationsBrevetDemo, AssistantPrendUnTexteOuLaisseSaisir) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(PreparerSerie());
    ASSERT_GE(eleves.size(), 4u);
    const uint8_t categorie = CategorieEmplacement(11, false);
    ASSERT_TRUE(CreerFamilleGenerique(categorie, "Brevet", 0));
    const uint32_t famille = NumeroCourant(UniteFamillesGeneriques());
    const std::string pris = "Travail regulier et serieux.";
    ASSERT_TRUE(CreerAppreciationGenerique(famille, pris, 0));
    const uint32_t texte = NumeroCourant(UniteAppreciationsGeneriques());
    ASSERT_NO_FATAL_FAILURE(AllerSurAppreciations());
    ASSERT_NO_FATAL_FAILURE(ChoisirClasses({"3A"}));
    ASSERT_NO_FATAL_FAILURE(ChoisirDiscipline(disciplines[0]));
    ASSERT_EQ(AppreciationBrevetNombreLignes(), eleves.size());
    if (!AdministrationEcrans.EstAssistantAppreciationActif()) {
        vcl::TCheckBox* c = Ecran()->CheckBoxAssistantSaisieClient;
        ASSERT_TRUE(c->isVisible()) << "the assistant's box";
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(AdministrationEcrans.EstAssistantAppreciationActif()) << "switched on with its box";
    // in the assistant: the family's row clicked, then the text's row double-clicked
    const auto prendre = [&](TFicheAppreciation* a) {
        EXPECT_EQ(CategorieCourante, categorie);
        int ligneFamille = 0;
        for (int l = 1; l <= a->NombreLignesFamilles() && ligneFamille == 0; ++l) {
            a->ChoisirFamille(l);
            if (a->FamilleSelectionnee() == famille) ligneFamille = l;
        }
        ASSERT_GT(ligneFamille, 0) << "the family offered";
        const auto cliquer = [](TVyxStringList* l, int row, bool deux) {
            vcl::TRect r;
            l->RectangleCellule(0, row, r);
            const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
            if (deux) QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
            QApplication::processEvents();
        };
        // the header row, then the creation row, then the families
        cliquer(a->ListeFamille, ligneFamille + 1, false);
        ASSERT_EQ(a->FamilleSelectionnee(), famille);
        int rang = -1;
        for (size_t i = 0; i < a->Textes.size(); ++i)
            if (a->Textes[i].Texte == texte) rang = int(i);
        ASSERT_GE(rang, 0) << "the text offered";
        cliquer(a->ListeAppreciation, rang + 2, true);
    };
    const uint32_t premier = AppreciationBrevetLigne(1)->Donnees.Eleve;
    // a text taken or typed, the list goes on to the next row's cell and the assistant opens there
    // again: closed then, that row left as it was
    int appels = 0;
    {
        test::Repondeur<TFicheAppreciation> rep([&](TFicheAppreciation* a) {
            if (appels++ > 0) {
                QTest::mouseClick(a->BtnFermer, Qt::LeftButton);
                return;
            }
            ::test::SauverImage(a, "appreciations-brevet-assistant-administrateur");
            prendre(a);
        });
        EditerLigne(1);
    }
    EXPECT_EQ(appels, 2) << "offered on the next row after the text taken";
    EXPECT_EQ(AppreciationBrevetEleve(premier, niveau, disciplines[0]), pris) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(AppreciationBrevetTexteLigne(*AppreciationBrevetLigne(1), 1), pris);

    // row 2: the switch to typing, the text typed in the cell
    const uint32_t second = AppreciationBrevetLigne(2)->Donnees.Eleve;
    {
        appels = 0;
        RepondeurCelluleBrevet saisie({"Saisi apres l'assistant"});
        test::Repondeur<TFicheAppreciation> rep([&](TFicheAppreciation* a) {
            QTest::mouseClick(appels++ == 0 ? a->BtnAnnuler : a->BtnFermer, Qt::LeftButton);
        });
        EditerLigne(2);
    }
    EXPECT_EQ(AppreciationBrevetEleve(AppreciationBrevetLigne(3)->Donnees.Eleve, niveau, disciplines[0]), std::nullopt)
        << "the next row's assistant closed";
    EXPECT_EQ(AppreciationBrevetEleve(second, niveau, disciplines[0]), std::string("Saisi apres l'assistant"));

    // rows 3 and 4 selected with the mouse, the assignment button: the text to both
    TVyxStringList* g = Grille();
    vcl::TRect r3, r4;
    g->RectangleCellule(0, 3, r3);
    g->RectangleCellule(0, 4, r4);
    QTest::mouseClick(g->Client(), Qt::LeftButton, {}, QPoint((r3.Left + r3.Right) / 2, (r3.Top + r3.Bottom) / 2));
    QTest::mouseClick(g->Client(), Qt::LeftButton, Qt::ControlModifier, QPoint((r4.Left + r4.Right) / 2, (r4.Top + r4.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(Ecran()->ListeAppreciationBrevet->NombreLignesSelectionnees(), 2);
    const uint32_t troisieme = AppreciationBrevetLigne(3)->Donnees.Eleve, quatrieme = AppreciationBrevetLigne(4)->Donnees.Eleve;
    TVyxSpeedButton* b = Ecran()->BoutonMultiAffectation;
    ASSERT_TRUE(b->isVisible());
    ASSERT_TRUE(b->isEnabled()) << "rows selected";
    {
        test::Repondeur<TFicheAppreciation> rep([&](TFicheAppreciation* a) {
            EXPECT_FALSE(a->BtnAnnuler->isVisible()) << "an assignment has no typing";
            prendre(a);
        });
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(AppreciationBrevetEleve(troisieme, niveau, disciplines[0]), pris);
    EXPECT_EQ(AppreciationBrevetEleve(quatrieme, niveau, disciplines[0]), pris);
    ::test::SauverImage(f, "appreciations-brevet-assistant-affectation-administrateur");
    ASSERT_NO_FATAL_FAILURE(ArreterAssistant());

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(AppreciationBrevetEleve(premier, niveau, disciplines[0]), pris);
    EXPECT_EQ(AppreciationBrevetEleve(second, niveau, disciplines[0]), std::string("Saisi apres l'assistant"));
    EXPECT_EQ(AppreciationBrevetEleve(troisieme, niveau, disciplines[0]), pris);
    EXPECT_EQ(AppreciationBrevetEleve(quatrieme, niveau, disciplines[0]), pris);
}

// The display menu's three commands, on the results tab's classes page: each opens the brevet page on
// its screen with its button down, and is greyed while its screen is shown.
TEST_F(AppreciationsBrevetDemo, MenuAffichageChoisitChaqueEcran) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    struct Cas {
        const char* Id;
        int Ecran;
    };
    for (const Cas& c : {Cas{"CmdFicheBrevetRecap", kEcranFicheBrevetRecap},
                         Cas{"CmdFicheBrevetAppreciations", kEcranFicheBrevetAppreciations},
                         Cas{"CmdFicheBrevetFiche", kEcranFicheBrevetFiche}}) {
        SCOPED_TRACE(c.Id);
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuAffichage", c.Id)) << "offered";
        EXPECT_EQ(OngletCourant, kOngletResultats);
        EXPECT_EQ(PageResultatsCourante, kPageResultatsFicheBrevet + 1);
        ASSERT_EQ(EcranFicheBrevetCourant(), c.Ecran);
        TFicheAffichageSaisieFicheBrevet* page = FicheAffichageSaisieFicheBrevet();
        ASSERT_NE(page, nullptr);
        for (int e = kEcranFicheBrevetFiche; e < kNombreEcransFicheBrevet; ++e)
            EXPECT_EQ(page->Bouton(e)->Down(), e == c.Ecran) << e;
        EXPECT_FALSE(::essai_demo::CliquerCommandeMenu("MenuAffichage", c.Id))
            << "greyed while its screen is shown";
        EXPECT_EQ(EcranFicheBrevetCourant(), c.Ecran);
    }
    // from another page of the tab, the page's remembered screen is not the one asked
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuAffichage", "CmdFicheBrevetAppreciations"));
    EXPECT_EQ(PageResultatsCourante, kPageResultatsFicheBrevet + 1);
    EXPECT_EQ(EcranFicheBrevetCourant(), kEcranFicheBrevetAppreciations);
    ASSERT_NE(Ecran(), nullptr);
    EXPECT_TRUE(Ecran()->PanelAffichageAppreciationBrevet->isVisible());
    ::test::SauverImage(f, "appreciations-brevet-menu-administrateur");
}

// Teachers given on the profiles screen a profile of the teacher's entry and the brevet appraisals'
// right, logged in through the teacher's entry: the head teacher of 3A, who teaches none of the
// series' disciplines there, is offered both and writes every pupil's; another teacher of 3A is
// offered his own discipline alone and writes for the pupils he teaches it, the head's text shown
// on his rows; a third, who teaches 3A none of them, is told so.
TEST_F(AppreciationsBrevetDemo, ProfesseurPrincipalEtAutresProfesseurs) {
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(PreparerSerie());
    // who teaches what in 3A: one teacher of the first discipline and not the second; two who teach
    // there neither
    uint32_t principal = 0, autre = 0, sansDiscipline = 0;
    std::vector<uint32_t> metas;
    ParcourirNumeros(UniteMetaMatieres().Table(), [&] {
        metas.push_back(StockageNumeroRecordCourant(UniteMetaMatieres().Table()));
        return false;
    });
    std::vector<uint32_t> professeurs;
    ParcourirNumeros(UniteProfesseurs().Table(), [&] {
        professeurs.push_back(StockageNumeroRecordCourant(UniteProfesseurs().Table()));
        return false;
    });
    for (uint32_t p : professeurs) {
        if (p <= 1)
            continue;
        const bool d0 = ProfesseurEnseigneMetaMatiereDansClasse(p, classe, disciplines[0]);
        const bool d1 = ProfesseurEnseigneMetaMatiereDansClasse(p, classe, disciplines[1]);
        const bool ailleurs = std::any_of(metas.begin(), metas.end(), [&](uint32_t m) {
            return m != disciplines[0] && m != disciplines[1] &&
                   ProfesseurEnseigneMetaMatiereDansClasse(p, classe, m);
        });
        if (d0 && !d1 && autre == 0)
            autre = p;
        else if (!d0 && !d1 && ailleurs && principal == 0)
            principal = p;
        else if (!d0 && !d1 && ailleurs && sansDiscipline == 0)
            sansDiscipline = p;
    }
    ASSERT_NE(autre, 0u) << "a teacher of the first discipline alone in 3A";
    ASSERT_NE(principal, 0u) << "a teacher of 3A outside the series";
    ASSERT_NE(sansDiscipline, 0u) << "a second one";
    ASSERT_TRUE(SurEnregistrement(UniteClasses(), classe, [&] {
        return ModifierProfPrincipalClasse(principal) && ModifierProfPrincipal2Classe(0);
    }));
    std::vector<uint32_t> siens;
    for (uint32_t e : eleves)
        if (ProfesseurEnseigneMetaMatiereEleve(autre, disciplines[0], e, classe))
            siens.push_back(e);
    ASSERT_FALSE(siens.empty()) << "pupils the other teacher teaches";

    // the profile made on the profiles screen, given to the three in the teachers' list
    constexpr int kGenreAppreciationsBrevet = 27;
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
    const uint32_t profil = ::essai::CreerProfilALEcran("Appreciations du brevet");
    ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({kGenreAppreciationsBrevet}));
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
    for (uint32_t p : {principal, autre, sansDiscipline})
        ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(p, profil)) << p;

    // the head teacher: the page opens on the appraisals, his class's every discipline, every row his
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, principal, true));
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsFicheBrevet));
    ASSERT_EQ(EcranFicheBrevetCourant(), kEcranFicheBrevetAppreciations)
        << "a teacher comes for the appraisals";
    ASSERT_NE(Ecran(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChoisirClasses({"3A"}));
    ASSERT_NE(FicheListeMetaMatiere(), nullptr);
    std::vector<uint32_t> offertes = FicheListeMetaMatiere()->Lignes;
    std::sort(offertes.begin(), offertes.end());
    std::vector<uint32_t> serie = disciplines;
    std::sort(serie.begin(), serie.end());
    EXPECT_EQ(offertes, serie) << "the head teacher is offered the series' disciplines";
    ASSERT_NO_FATAL_FAILURE(ChoisirDiscipline(disciplines[0]));
    ASSERT_EQ(AppreciationBrevetNombreLignes(), eleves.size());
    for (uint32_t i = 1; i <= AppreciationBrevetNombreLignes(); ++i)
        EXPECT_TRUE(AppreciationBrevetLigne(int(i))->Editable) << i;
    if (AdministrationEcrans.EstAssistantAppreciationActif()) {
        ASSERT_NO_FATAL_FAILURE(ArreterAssistant());
    }
    const uint32_t premier = AppreciationBrevetLigne(1)->Donnees.Eleve;
    {
        RepondeurCelluleBrevet r({"Serieux et applique"});
        EditerLigne(1);
    }
    EXPECT_EQ(AppreciationBrevetEleve(premier, niveau, disciplines[0]), std::string("Serieux et applique"))
        << essai_coquille::MessagesVus(messages);
    ::test::SauverImage(f, "appreciations-brevet-professeur-principal");

    // another teacher of 3A: his discipline alone, his own pupils' rows
    ASSERT_NO_FATAL_FAILURE(RouvrirEnseignantSuivant(connexion, autre));
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsFicheBrevet));
    TFicheAffichageSaisieFicheBrevet* page = FicheAffichageSaisieFicheBrevet();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->BtnAffFicheBrevet->isVisible()) << "the sheet is the office's and the head teachers'";
    EXPECT_FALSE(page->BtnAffRecap->isVisible());
    EXPECT_FALSE(RegistreCoquille().Active("CmdFicheBrevetRecap")) << "nor its display command";
    ASSERT_NE(Ecran(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChoisirClasses({"3A"}));
    EXPECT_EQ(FicheListeMetaMatiere()->Lignes, std::vector<uint32_t>{disciplines[0]})
        << "the discipline he teaches there";
    ASSERT_NO_FATAL_FAILURE(ChoisirDiscipline(disciplines[0]));
    ASSERT_EQ(AppreciationBrevetNombreLignes(), eleves.size());
    int sienne = 0;
    for (uint32_t i = 1; i <= AppreciationBrevetNombreLignes(); ++i) {
        const LigneEcranAppreciationBrevet& l = *AppreciationBrevetLigne(int(i));
        const bool lui = std::find(siens.begin(), siens.end(), l.Donnees.Eleve) != siens.end();
        EXPECT_EQ(l.Editable, lui) << i;
        // one of his rows other than the head's
        if (lui && l.Donnees.Eleve != premier && sienne == 0)
            sienne = int(i);
        if (l.Donnees.Eleve == premier && lui) {
            EXPECT_EQ(AppreciationBrevetTexteLigne(l, 1), "Serieux et applique") << "the head's text";
        }
    }
    ASSERT_GT(sienne, 0) << "another of his pupils";
    if (AdministrationEcrans.EstAssistantAppreciationActif()) {
        ASSERT_NO_FATAL_FAILURE(ArreterAssistant());
    }
    const uint32_t sonEleve = AppreciationBrevetLigne(sienne)->Donnees.Eleve;
    {
        RepondeurCelluleBrevet r({"Des progres"});
        EditerLigne(sienne);
    }
    EXPECT_EQ(AppreciationBrevetEleve(sonEleve, niveau, disciplines[0]), std::string("Des progres"));
    ::test::SauverImage(f, "appreciations-brevet-autre-professeur");

    // a teacher of 3A outside the series: nothing to write
    ASSERT_NO_FATAL_FAILURE(RouvrirEnseignantSuivant(connexion, sansDiscipline));
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsFicheBrevet));
    ASSERT_NE(Ecran(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChoisirClasses({"3A"}));
    EXPECT_TRUE(FicheListeMetaMatiere()->Lignes.empty());
    EXPECT_EQ(TitreEcran(), TraduireCle("EcnAffAppreciationBrevetVousNEnseignez"));
    EXPECT_FALSE(Ecran()->PanelFenetreAppreciationBrevet->isVisible());
    ::test::SauverImage(f, "appreciations-brevet-professeur-hors-serie");
    // both appraisals kept in the base
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(sansDiscipline, ""));
    EXPECT_EQ(AppreciationBrevetEleve(premier, niveau, disciplines[0]), std::string("Serieux et applique"));
    EXPECT_EQ(AppreciationBrevetEleve(sonEleve, niveau, disciplines[0]), std::string("Des progres"));
}

// The administrator in consultation: the results tab keeps the brevet page closed to him (it opens
// the Zentil page alone), so the display menu's brevet commands stay greyed.
TEST_F(AppreciationsBrevetDemo, ConsultationSansCommandesDeLaPage) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur({"/consultation"}));
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    EXPECT_FALSE(PageResultatsVisible(kPageResultatsFicheBrevet));
    for (const char* id : {"CmdFicheBrevetFiche", "CmdFicheBrevetAppreciations", "CmdFicheBrevetRecap"})
        EXPECT_FALSE(RegistreCoquille().Active(id)) << id;
    if (CliquerOnglet(kOngletResultats)) {
        EXPECT_FALSE(::essai_demo::CliquerCommandeMenu("MenuAffichage", "CmdFicheBrevetAppreciations"));
        EXPECT_EQ(FicheAffichageSaisieFicheBrevet(), nullptr);
    }
}

#ifdef TVL_STATION_ECRANS_BREVET
// Two real stations of the base, the head teacher of 3A (given the brevet appraisals' right on the
// profiles screen) on each through the teacher's entry, both on the appraisals of 3A's first
// discipline. A types the first pupil's appraisal, then on the recap sets the A2 level of the first
// two pupils with the dialog; B, which showed the row empty, takes the changes in: the appraisal on
// its row, the two levels on its recap. Pictures: appreciations-brevet-deux-postes-*.png.
TEST_F(AppreciationsBrevetDemo, DeuxPostesAppreciationEtNiveauxA2) {
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(PreparerSerie());
    uint32_t principal = 0;
    ParcourirNumeros(UniteProfesseurs().Table(), [&] {
        const uint32_t p = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        TPositionSauvee garde(UniteProfesseurs().Table());
        if (p > 1 && ProfesseurEnseigneMetaMatiereDansClasse(p, classe, disciplines[0]))
            principal = p;
        return principal != 0;
    });
    ASSERT_NE(principal, 0u);
    ASSERT_TRUE(
        SurEnregistrement(UniteClasses(), classe, [&] { return ModifierProfPrincipalClasse(principal); }));
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs));
    const uint32_t profil = ::essai::CreerProfilALEcran("Brevet sur deux postes");
    ASSERT_NE(profil, 0u);
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({27}));
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs));
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(principal, profil));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();

    test::ProcessusStation a(TVL_STATION_ECRANS_BREVET), b(TVL_STATION_ECRANS_BREVET);
    for (auto [s, nom] : {std::pair{&a, "POSTEA"}, std::pair{&b, "POSTEB"}}) {
        SCOPED_TRACE(nom);
        ASSERT_EQ(s->Demander(::essai::OrdreConnexionStation({"ENS", "ENSEIGNE"})), "ok");
        ASSERT_EQ(s->Demander("ouvrir " + Base() + " " + nom), "ok");
        ASSERT_EQ(s->Demander("enseignant " + std::to_string(principal)), "ok");
        ASSERT_EQ(s->Demander("appreciations"), "ok");
        ASSERT_EQ(s->Demander("classe 3A"), "ok");
        ASSERT_EQ(s->Demander("discipline " + std::to_string(disciplines[0])),
                  "ok " + std::to_string(eleves.size()));
    }
    const std::string avant = b.Demander("ligne 1");
    ASSERT_EQ(avant.substr(avant.find('|')), "||1") << "B's first row empty, his to write";
    const std::string premier = avant.substr(0, avant.find('|'));

    EXPECT_EQ(a.Demander("ecrire 1 Travail serieux"), "ok");
    EXPECT_EQ(a.Demander("image " + test::DossierArtefacts() +
                         "/appreciations-brevet-deux-postes-a-professeur-principal.png"),
              "ok");
    EXPECT_EQ(b.Demander("ligne 1"), avant) << "B has not taken A's change in";
    const std::string recap = a.Demander("recap");
    ASSERT_EQ(recap.substr(0, 3), "ok ") << recap;
    std::vector<std::string> niveaux;
    for (int r = 1; r <= 2; ++r) {
        const std::string e = a.Demander("a2 " + std::to_string(r) + " 1");
        ASSERT_EQ(e.substr(0, 3), "ok ") << e;
        niveaux.push_back(e.substr(3));
        EXPECT_EQ(a.Demander("a2de " + niveaux.back()), "1");
    }
    EXPECT_EQ(a.Demander("messages"), "0");

    EXPECT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("ligne 1"), premier + "|Travail serieux|1") << "A's appraisal on B's row";
    EXPECT_EQ(b.Demander("image " + test::DossierArtefacts() +
                         "/appreciations-brevet-deux-postes-b-professeur-principal.png"),
              "ok");
    EXPECT_EQ(b.Demander("recap"), recap);
    for (const std::string& e : niveaux)
        EXPECT_EQ(b.Demander("a2de " + e), "1") << "A's level on B's recap, pupil " << e;
    EXPECT_EQ(b.Demander("image " + test::DossierArtefacts() +
                         "/appreciations-brevet-deux-postes-b-recap-professeur-principal.png"),
              "ok");
    EXPECT_EQ(b.Demander("messages"), "0");
    for (test::ProcessusStation* s : {&a, &b}) {
        EXPECT_EQ(s->Demander("fermer"), "ok");
        s->Envoyer("fin");
    }
}
#endif

} // namespace
} // namespace tvl::essai_demo
