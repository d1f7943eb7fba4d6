// The notebook entry screen in the running program on the demonstration base, reached by the notebook
// tab's button: the secretary writes a title per teacher and per class, the French teacher writes his
// own and only reads per class; a title of blanks writes nothing. The titles are read again after the
// base is saved and opened anew. Pictures: cahier-saisie-<user>-<page>.png.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTabBar>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "CahierSaisieEssai.h"
#include "CoursDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "admin/MotDePasse.h"
#include "basefile/OuvertureBase.h"
#include "ProfesseursEssai.h"
#include "admin/parameters/ReglesAnnee.h"
#include "app/FicheMenus.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "lessons/EcnBlocs.h"
#include "lessons/JourneeCours.h"
#include "lessons/TvlGrille.h"
#include "foundation/DateHeure.h"
#include "homework/CahierDeTexte.h"
#include "homework/SaisieCahier.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "MenusEssai.h"
#include "controls/Ecran.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/RepondeurSaisie.h"
#include "homework/ListeTAFSaisieCahier.h"
#include "homework/SelectionDocumentJoint.h"
#include "controls/VclSaisie.h"
#include "tables/emploidutemps/TvlModelesTravailAFaire.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {
namespace {

using namespace essai_cahier;

// The French lesson of the demonstration (Monday at eight) and its teacher.
constexpr int32_t kIdentFrancaisCahier = 101;
constexpr uint32_t kProfesseurFrancaisCahier = 2;
constexpr int kProfSaisirCahierSaisie = 39, kProfConsulterCahierSaisie = 40;

class CahierSaisieDemo : public essai_demo::FenetreSurDemo {
public:
    // after the teacher's entry every base opened asks the teacher: the next test's asks nobody
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
    uint32_t francais = 0, classeFrancais = 0;
    int32_t semaine = 0;

    void Preparer() {
        francais = essai_demo::CoursDIdent(kIdentFrancaisCahier);
        ASSERT_NE(francais, 0u);
        {
            TPositionSauvee p(UniteCours().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), francais));
            classeFrancais = CoursCourant().Classe;
        }
        semaine = SemaineCompleteCahier();
        ASSERT_GT(semaine, 0);
    }
    void Photo(const std::string& nom) { f->grab().save(essai::DossierArtefacts() + "/cahier-saisie-" + QString::fromStdString(nom) + ".png", "PNG"); }
    static void Enregistrer() {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
    }
    static std::string NomProfesseur(uint32_t p) {
        TPositionSauvee position(UniteProfesseurs().Table());
        return StockageAllerAuRecord(UniteProfesseurs().Table(), p) ? ProfesseurCourant().Nom.Texte() : std::string();
    }
    static std::string NomClasse(uint32_t c) {
        TPositionSauvee position(UniteClasses().Table());
        return StockageAllerAuRecord(UniteClasses().Table(), c) ? ClasseCourante().Nom.Texte() : std::string();
    }
};

TEST_F(CahierSaisieDemo, LeSecretaireEcritParProfesseurEtParClasse) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NE(S(), nullptr);
    EXPECT_FALSE(S()->ParClasse());

    // per teacher: the French teacher chosen, the Monday typed, his lesson clicked
    ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomProfesseur(kProfesseurFrancaisCahier)));
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    // blanks only: no entry
    ASSERT_NO_FATAL_FAILURE(TaperTitre("    "));
    EXPECT_FALSE(TitreEnBase(francais, semaine));
    EXPECT_EQ(S()->CahierAffiche(), 0u);
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Conjugaison"));
    EXPECT_EQ(TitreEnBase(francais, semaine), "Conjugaison");
    Photo("secretaire-par-professeur");

    // per class: the lesson's class, the same week, the lesson's title shown and changed
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisieParClasse));
    ASSERT_NE(S(), nullptr);
    ASSERT_TRUE(S()->ParClasse());
    ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomClasse(classeFrancais)));
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    EXPECT_EQ(S()->EditTitre->text().toStdString(), "Conjugaison");
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Conjugaison : le passe simple"));
    Photo("secretaire-par-classe");

    Enregistrer();
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(TitreEnBase(francais, semaine), "Conjugaison : le passe simple");
    EXPECT_EQ(CahiersDeTexteCompter(), 1u);
}

// The Edit menu's copy and paste: an entry with a content of 2,000 characters copied onto the next
// lesson, which holds an entry of its own, comes whole after the question answered Yes; once the
// copied entry is deleted, a paste says so and leaves the shown entry as it was.
TEST_F(CahierSaisieDemo, CopierCollerParLeMenuEdition) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    std::vector<std::string> questions;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        questions.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    auto contenu = [](uint32_t cours, int32_t s) {
        std::string t;
        if (CahierDeTexteExiste(cours, SemaineSeuleCahier(s)) && CahierDeTexteCourant().Contenu)
            RecupererTexteChaine(CahierDeTexteCourant().Contenu, t);
        return t;
    };
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomProfesseur(kProfesseurFrancaisCahier)));
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Source"));
    std::string long2000;
    for (int i = 0; i < 199; ++i) long2000 += "abcdefghi ";
    long2000 += "abcdefghij";
    ASSERT_EQ(long2000.size(), 2000u);
    // focus moves only in the active window
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QTest::mouseClick(S()->MemoContenu->viewport(), Qt::LeftButton);
    QTest::keyClicks(S()->MemoContenu, QString::fromStdString(long2000));
    // leaving the content commits it
    QTest::mouseClick(S()->EditTitre, Qt::LeftButton, {}, QPoint(10, S()->EditTitre->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(contenu(francais, semaine), long2000);
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", kCmdCopierCahierDeTexte));

    // the next French lesson, with an entry of its own
    QTest::mouseClick(S()->BtnSuivant, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    const uint32_t suivant = EtatCahier().CoursSelectionneCahier;
    const int32_t semaineSuivante = S()->SemaineChoisie();
    ASSERT_NE(suivant, 0u);
    ASSERT_TRUE(suivant != francais || semaineSuivante != semaine);
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Ancien"));
    ASSERT_EQ(TitreEnBase(suivant, semaineSuivante), "Ancien");
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", kCmdCollerCahierDeTexte));
    EXPECT_EQ(questions.size(), 1u) << "the replacement asked first";
    EXPECT_EQ(TitreEnBase(suivant, semaineSuivante), "Source");
    EXPECT_EQ(contenu(suivant, semaineSuivante), long2000) << "the whole content, not its first 255 characters";
    Photo("secretaire-colle");

    // the copied entry deleted from its own lesson, then a paste on the pasted one
    QTest::mouseClick(S()->BtnPrecedent, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(EtatCahier().CoursSelectionneCahier, francais);
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", kCmdSupprimerCahierDeTexte));
    EXPECT_FALSE(TitreEnBase(francais, semaine));
    QTest::mouseClick(S()->BtnSuivant, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    questions.clear();
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", kCmdCollerCahierDeTexte));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], TraduireCle("EcnAffSaisieCahierCDTCopierExistePas"));
    EXPECT_EQ(TitreEnBase(suivant, semaineSuivante), "Source") << "nothing of the shown entry lost";

    Enregistrer();
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(TitreEnBase(suivant, semaineSuivante), "Source");
    EXPECT_EQ(contenu(suivant, semaineSuivante), long2000);
    EXPECT_FALSE(TitreEnBase(francais, semaine));
}

// A category made in the pick list and chosen, and a link attached by the links' dialog, both with
// the mouse and the keys; the base saved and opened again shows them on the lesson's entry.
TEST_F(CahierSaisieDemo, CategorieCreeeEtLienAttache) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    auto surLeCours = [&] {
        ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
        ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomProfesseur(kProfesseurFrancaisCahier)));
        ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
        ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    };
    ASSERT_NO_FATAL_FAILURE(surLeCours());
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Sortie au theatre"));
    {
        test::RepondeurSaisie saisies({"Sortie"});
        test::Repondeur<TFicheListeSelection> liste([](TFicheListeSelection* l) {
            TVyxStringList* g = l->ListeSelection->Liste;
            vcl::TRect r;
            g->RectangleCellule(0, 1, r); // the creation row
            QTest::mouseClick(g->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            QTest::mouseClick(l->BtnValider, Qt::LeftButton);
        });
        QTest::mouseClick(S()->BtnCategorieCDT, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(CahierDeTexteExiste(francais, SemaineSeuleCahier(semaine)));
    EXPECT_EQ(LireLibelleCategorieCahierDeTexte(CahierDeTexteCourant().Categorie), "Sortie");
    EXPECT_EQ(S()->CBCategorie->currentText().toStdString(), "Sortie");
    {
        test::RepondeurSaisie saisies({"www.ecole.fr"});
        test::Repondeur<TFicheSelectionDocumentJoint> dialogue([](TFicheSelectionDocumentJoint* d) {
            TVyxStringList* g = d->ListeDocuments->Liste;
            vcl::TRect r;
            g->RectangleCellule(1, g->FixedRows() - 1, r); // the creation row
            QTest::mouseClick(g->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
        });
        QTest::mouseClick(S()->BtnSiteInternet, Qt::LeftButton, {}, S()->BtnSiteInternet->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_NE(S()->ListeSiteInternet->Caption().find("www.ecole.fr"), std::string::npos);
    Photo("secretaire-categorie-et-lien");

    Enregistrer();
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    ASSERT_NO_FATAL_FAILURE(surLeCours());
    EXPECT_EQ(S()->EditTitre->text().toStdString(), "Sortie au theatre");
    EXPECT_EQ(S()->CBCategorie->currentText().toStdString(), "Sortie");
    EXPECT_NE(S()->ListeSiteInternet->Caption().find("www.ecole.fr"), std::string::npos);
}

// Work from one of the teacher's models: the "A faire" heading clicked opens the popup, the model
// chosen; its text and the proposed due date, the lesson's next occurrence, kept with Enter in the
// fields typed in place. Saved and opened again, the entry holds that work for that date.
TEST_F(CahierSaisieDemo, TravailDUnModeleALaDateProposee) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    ASSERT_TRUE(CreerModeleTravailAFaire(kProfesseurFrancaisCahier, "Exercice du livre", kGenreModeleAFaire));
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomProfesseur(kProfesseurFrancaisCahier)));
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    const double proposee = S()->DateSeanceSuivante();
    ASSERT_GT(proposee, JourSemaineCahier(semaine, 0));
    TListeTAFSaisieCahier* liste = S()->ListeTravaux();
    ASSERT_NE(liste, nullptr);

    std::vector<std::string> textesVus;
    std::vector<double> datesVues;
    QTimer clavier;
    QObject::connect(&clavier, &QTimer::timeout, [&] {
        if (TChampsSaisieTexteRichEdit* c = ChampSaisieTexteRiche.data(); c && c->isVisible() && !c->property("essaiRepondu").toBool()) {
            c->setProperty("essaiRepondu", true);
            textesVus.push_back(c->Text());
            QTest::keyClick(c, Qt::Key_Return);
        }
        if (TChampsSaisieDate* d = ChampSaisieDate.data(); d && d->isVisible() && !d->property("essaiRepondu").toBool()) {
            d->setProperty("essaiRepondu", true);
            datesVues.push_back(d->Date());
            QTest::keyClick(d, Qt::Key_Return);
        }
    });
    clavier.start(5);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    auto* grille = liste->ListeTAF->Liste;
    vcl::TRect r;
    grille->RectangleCellule(grille->LirePositionAfficheeColonne(liste->ListeTAF->LireNumeroColonne("ColDescription")) - 1,
                             liste->PositionEnteteGenre(kTravailAFaire) + grille->FixedRows() - 1, r);
    QMenu* m = liste->PopupCreationElementTAF;
    QTest::mouseClick(grille->Client(), Qt::LeftButton, {}, QPoint(r.Left + 6, r.Top + 6));
    for (int i = 0; i < 400 && !m->isVisible(); ++i) QTest::qWait(5);
    ASSERT_TRUE(m->isVisible()) << "the heading opens no popup";
    QAction* modele = nullptr;
    for (QAction* a : m->actions())
        if (!a->isSeparator() && vcl::QStringToAnsi(a->text()) == "Exercice du livre") modele = a;
    ASSERT_NE(modele, nullptr);
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(modele).center());
    for (int i = 0; i < 400 && (datesVues.empty() || TesterSaisieEnCours()); ++i) QTest::qWait(5);
    clavier.stop();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(textesVus, std::vector<std::string>{"Exercice du livre"});
    EXPECT_EQ(datesVues, std::vector<double>{proposee}) << "the lesson's next occurrence proposed";
    Photo("secretaire-travail-modele");

    Enregistrer();
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    ASSERT_TRUE(CahierDeTexteExiste(francais, SemaineSeuleCahier(semaine)));
    const std::vector<uint32_t> travaux = TravauxDuCahier(CahierDeTexteNumeroCourant());
    ASSERT_EQ(travaux.size(), 1u);
    const auto t = LireEnregistrement<TravailAFaire>(travaux[0]);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Libelle.Texte(), "Exercice du livre");
    EXPECT_EQ(t->Genre, kTravailAFaire);
    EXPECT_EQ(t->DateEcheance, proposee);
}

// A file attached by the files' dialog: the file picked in the file dialog, its label typed; the
// entry made for it keeps it after the base is saved and opened again.
TEST_F(CahierSaisieDemo, FichierAttache) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    const QString chemin = dossier.filePath("consignes.txt");
    {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("Lire les pages 10 a 12.\n");
    }
    auto surLeCours = [&] {
        ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
        ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomProfesseur(kProfesseurFrancaisCahier)));
        ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
        ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    };
    ASSERT_NO_FATAL_FAILURE(surLeCours());
    ASSERT_TRUE(S()->BtnPieceJointe->isVisible() && S()->BtnPieceJointe->isEnabled());
    {
        test::Repondeur<QFileDialog> fichiers([&](QFileDialog* d) {
            test::ChoisirFichier(d, chemin);
        });
        test::RepondeurSaisie saisies({"Consignes"});
        test::Repondeur<TFicheSelectionDocumentJoint> dialogue([](TFicheSelectionDocumentJoint* d) {
            TVyxStringList* g = d->ListeDocuments->Liste;
            vcl::TRect r;
            g->RectangleCellule(1, g->FixedRows() - 1, r); // the creation row
            QTest::mouseClick(g->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
        });
        QTest::mouseClick(S()->BtnPieceJointe, Qt::LeftButton, {}, S()->BtnPieceJointe->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_NE(S()->ListePieceJointe->Caption().find("Consignes"), std::string::npos) << S()->ListePieceJointe->Caption();
    EXPECT_TRUE(TitreEnBase(francais, semaine)) << "the entry made for the file";
    Photo("secretaire-fichier");

    Enregistrer();
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    ASSERT_NO_FATAL_FAILURE(surLeCours());
    EXPECT_NE(S()->ListePieceJointe->Caption().find("Consignes"), std::string::npos);
}

// After a change of the school year's dates the year's rules give today's week back to the
// notebook: the entry screen shown is docked again on the week of today, its remembered lesson kept.
TEST_F(CahierSaisieDemo, LAnneeChangeeRendLaSemaineDuJour) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomProfesseur(kProfesseurFrancaisCahier)));
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    TypeDomaineHebdomadaire aujourdhui{};
    DomaineSemaineDuJour(aujourdhui);
    const int32_t semaineDuJour = std::max(1, TMethodesDomaine::PremiereSemaine(aujourdhui));
    ASSERT_NE(semaineDuJour, semaine) << "the test's week must differ from today's";

    ReinitialiserSemainesCourantes();
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(S(), nullptr);
    EXPECT_EQ(S()->SemaineChoisie(), semaineDuJour);
    EXPECT_EQ(S()->ProfesseurAffiche(), kProfesseurFrancaisCahier);
    EXPECT_EQ(PageCahierDeTexte(), 1);
}

// The French teacher in teacher mode: his own lessons, no teacher to choose; per class he reads the
// class's notebook and writes nothing there.
TEST_F(CahierSaisieDemo, LeProfesseurEcritSonCahierEtLitCeluiDeLaClasse) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(kProfesseurFrancaisCahier, "Cahier complet",
                                                {kProfSaisirCahierSaisie, kProfConsulterCahierSaisie}));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    Enregistrer();
    ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseurFrancaisCahier));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseurFrancaisCahier, ""));
    ASSERT_EQ(ProfesseurConnecte, kProfesseurFrancaisCahier);

    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NE(S(), nullptr);
    EXPECT_FALSE(S()->PanelNomProfesseur->isVisible());
    EXPECT_EQ(S()->ProfesseurAffiche(), kProfesseurFrancaisCahier);
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Lecture du chapitre 2"));
    EXPECT_EQ(TitreEnBase(francais, semaine), "Lecture du chapitre 2");
    Photo("professeur-francais-par-professeur");

    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisieParClasse));
    ASSERT_TRUE(S() && S()->ParClasse());
    ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomClasse(classeFrancais)));
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    EXPECT_EQ(S()->EditTitre->text().toStdString(), "Lecture du chapitre 2");
    EXPECT_FALSE(S()->PanelDetailCDT->isEnabled());
    Photo("professeur-francais-par-classe");

    Enregistrer();
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseurFrancaisCahier, ""));
    EXPECT_EQ(TitreEnBase(francais, semaine), "Lecture du chapitre 2");
}

} // namespace
} // namespace tvl
