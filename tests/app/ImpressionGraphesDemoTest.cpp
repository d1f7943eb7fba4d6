// The graphs of the results' classes page and their printout in the real program on the
// demonstration base, for users made on the users screen and logged in through the login window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "OngletResultatsEssai.h"
#include "admin/AccesDroits.h"
#include "admin/consultation/ModesConsultation.h"
#include "app/FicheMenus.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "dialogs/PanelEleves.h"
#include "controls/GraphPan.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/ConsultationReseau.h"
#include "people/ListesRessources.h"
#include "print/PagesDessineesEssai.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/EcnAffResultatClasseGraphique.h"
#include "results/graphs/FicheImpGraphe.h"

namespace tvl::essai_demo {
namespace {
namespace impression_graphes_demo {

constexpr ::essai::CompteEssai kAdministrateurImpressionGraphes{"AI", "IMPRIME"};
constexpr ::essai::CompteEssai kConsultationGraphes{"CG", "PARENT"};

class ImpressionGraphesDemo : public OngletResultatsSurDemo {
public:
    ::essai::GardeCrochet<TGraphesAffiches> affiches_{GraphesAffiches};

    static void Cliquer(QWidget* w) {
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The results' classes page, the first class clicked in the classes list, the graphs' button.
    TFicheAffichageResultatClasseGraphique* GraphesDeLaPremiereClasse() {
        EXPECT_TRUE(CliquerOnglet(kOngletResultats));
        CliquerPage(kPageResultatsClasses);
        TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
        TFicheListeRessources* classes = FicheListeClasses();
        if (!c || !classes || classes->Liste->count() == 0) return nullptr;
        QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
        essai_coquille::TournerJusquAOisivete();
        Cliquer(c->BtnAffResultatGraphique);
        return FicheAffichageResultatClasseGraphique;
    }
    // The first n pupils of the docked pupils' panel, the first clicked, the others with Ctrl.
    static void ChoisirEleves(int n) {
        ASSERT_NE(FicheListeElevesSelection, nullptr);
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        ASSERT_TRUE(l->isVisible());
        ASSERT_GE(l->Liste->RowCount() - l->Liste->FixedRows(), n);
        for (int rang = 0; rang < n; ++rang) {
            vcl::TRect r;
            l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
            QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, rang ? Qt::ControlModifier : Qt::NoModifier,
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
        }
    }
};

// Ctrl+P on the bar graph of a class: the window's three groups of choices under their captions
// (the comparisons' hidden for one class), its printer setup button hidden, the current page's
// printing greyed away from the preview; another choice clicked
// builds its graphs under the wait window; "Tout imprimer" on each pupil of the class runs under the
// printing wait window, whose "Interrompre", confirmed after the first pupil's graph, stops the job
// there: one PDF of that pupil's page alone.
TEST_F(ImpressionGraphesDemo, GroupesDeChoixEtInterruption) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurImpressionGraphes, "Administrateur impressions"));
    TFicheAffichageResultatClasseGraphique* g = GraphesDeLaPremiereClasse();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(GraphesAffiches.Nombre, 1);
    ASSERT_EQ(GraphesAffiches.Types[0], kGrapheBarre);

    test::ImprimantesEssai imprimantes;
    // the wait window of a rebuild: its text seen, then the program's own window
    std::vector<std::string> attentes;
    ::essai::GardeCrochet<TProcAttente> attente{ProcPatienterPendantProcedure};
    ProcPatienterPendantProcedure = [&attentes](const std::string& texte, const std::function<void()>& p) {
        attentes.push_back(texte);
        p();
    };
    // the interruption's question answered yes, the others as the fixture answers them
    const TProcAfficherMessage fixture = ProcAfficherMessage;
    std::vector<std::string> questions;
    ::essai::GardeCrochet<TProcAfficherMessage> reponses{ProcAfficherMessage};
    ProcAfficherMessage = [&](bool a, const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons, QWidget* w, bool b) {
        if (texte == TraduireCle("PatieImpVraimentInterrompre")) {
            questions.push_back(texte);
            return int(vcl::mrYes);
        }
        return fixture(a, texte, titre, genre, boutons, w, b);
    };
    // once the wait window shows, "Interrompre" clicked as the second pupil's graph is about to be built
    std::string texteAttente;
    bool interrompreMontre = false;
    int grapheInterrompu = 0, graphes = 0;
    std::function<void()> guetter = [&] {
        TFichePrGraphe* fi = FichePrGraphe;
        if (!PatienterImp || !fi) return;
        if (fi->NumeroGraphe < 2) {
            QTimer::singleShot(0, guetter);
            return;
        }
        texteAttente = PatienterImp->Texte->Caption();
        interrompreMontre = PatienterImp->Interrompre->isVisible();
        grapheInterrompu = fi->NumeroGraphe;
        QTest::mouseClick(PatienterImp->Interrompre, Qt::LeftButton);
    };
    bool groupes = false, comparaison = true, configuration = true, choixPatience = false, pageImprimable = true;
    std::pair<bool, bool> navigation{true, false};
    int fenetres = 0;
    test::Repondeur<TFichePrGraphe> repondeur([&](TFichePrGraphe* fi) {
        ++fenetres;
        QTabBar* onglets = fi->OngletParametres->tabBar();
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
        QApplication::processEvents();
        pageImprimable = fi->BitImprimerPageEnCours->isEnabled();
        groupes = fi->LabelParEleve->isVisible() && fi->LabelParClasse->isVisible() &&
                  fi->LabelParEleve->text() == vcl::AnsiToQString(TraduireCle("EcnPrGrapheParEleve")) &&
                  fi->LabelParClasse->text() == vcl::AnsiToQString(TraduireCle("EcnPrGrapheParClasse"));
        comparaison = fi->LabelComparaison->isVisible();
        configuration = fi->BtnConfig->isVisible();
        fi->grab().save(::essai::DossierArtefacts() + "/impression-graphe-demo-choix-administrateur.png");
        attentes.clear();
        QTest::mouseClick(fi->Choix[1], Qt::LeftButton, {}, QPoint(8, fi->Choix[1]->height() / 2));
        QApplication::processEvents();
        choixPatience = attentes == std::vector<std::string>{TraduireCle("TvlConstTraitementEnCours")};
        graphes = fi->NombreGraphes;
        // the graph buttons as the rebuild left them, once the wait window gave the window back
        navigation = {fi->BtnPrecedent->isEnabled(), fi->BtnSuivant->isEnabled()};
        QTimer::singleShot(0, guetter);
        QTest::mouseClick(fi->BtnValider, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    ASSERT_EQ(fenetres, 1) << EtatCtrlP;
    EXPECT_TRUE(groupes) << "by pupil and by class, each under its caption";
    EXPECT_FALSE(comparaison) << "no comparison for one class";
    EXPECT_FALSE(configuration) << "the printer's setup button stays hidden";
    EXPECT_FALSE(pageImprimable) << "the current page prints from the preview only";
    EXPECT_TRUE(choixPatience) << "the choice's graphs built under the wait window";
    ASSERT_GT(graphes, 2) << "each pupil of the class";
    EXPECT_EQ(navigation, std::make_pair(false, true)) << "the first of the class's pupils: only the next graph";
    EXPECT_EQ(texteAttente, TraduireCle("EcnPrGrapheImpressionEnCours"));
    EXPECT_TRUE(interrompreMontre);
    EXPECT_EQ(grapheInterrompu, 2);
    EXPECT_EQ(questions.size(), 1u) << "the interruption confirmed once";
    EXPECT_EQ(test::PagesImprimees(), 1) << "the first pupil's page printed, nothing after the interruption";
    EXPECT_EQ(PatienterImp, nullptr) << "the wait window gone";
    LibererFichesOuvertes();
}

// The gap graph of one pupil, then a second pupil chosen with Ctrl in the pupils' panel: the gap
// graph stays, and Ctrl+P says it cannot be printed for several pupils and opens no window.
TEST_F(ImpressionGraphesDemo, EcartsDeDeuxElevesRefuses) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurImpressionGraphes, "Administrateur impressions"));
    TFicheAffichageResultatClasseGraphique* g = GraphesDeLaPremiereClasse();
    ASSERT_NE(g, nullptr);
    ASSERT_NO_FATAL_FAILURE(ChoisirEleves(1));
    ASSERT_NO_FATAL_FAILURE(Cliquer(g->BtnGraphe[kGrapheEcart - 1]));
    ASSERT_EQ(GraphesAffiches.Nombre, 1);
    ASSERT_EQ(GraphesAffiches.Types[0], kGrapheEcart);

    test::ImprimantesEssai imprimantes;
    int fenetres = 0;
    test::Repondeur<TFichePrGraphe> repondeur([&](TFichePrGraphe* fi) {
        ++fenetres;
        QTest::mouseClick(fi->BtnAnnuler, Qt::LeftButton);
    });
    // one pupil: the window opens
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    EXPECT_EQ(fenetres, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);

    ASSERT_NO_FATAL_FAILURE(ChoisirEleves(2));
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 2u);
    ASSERT_EQ(GraphesAffiches.Nombre, 1);
    ASSERT_EQ(GraphesAffiches.Types[0], kGrapheEcart) << "the gap graph kept for two pupils";
    test::SauverImage(f, "graphes-ecarts-deux-eleves-administrateur");
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    EXPECT_EQ(fenetres, 1) << "no window for the gaps of two pupils";
    ASSERT_EQ(messages.size(), 1u) << EtatCtrlP;
    EXPECT_EQ(messages[0], TraduireCle("EcnPrGrapheCeGrapheNestPasImprimableEnMultiSelec"));
    LibererFichesOuvertes();
}

// Twelve pupils compared on the bar graph: three pages, the page label and buttons following the
// page buttons to the end and back; "Imprimer la page en cours" sends the graph's three pages in one
// job under its wait window.
TEST_F(ImpressionGraphesDemo, TroisPagesParcourues) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurImpressionGraphes, "Administrateur impressions"));
    TFicheAffichageResultatClasseGraphique* g = GraphesDeLaPremiereClasse();
    ASSERT_NE(g, nullptr);
    ASSERT_NO_FATAL_FAILURE(ChoisirEleves(12));
    ASSERT_EQ(GraphesAffiches.Types[0], kGrapheBarre);

    test::ImprimantesEssai imprimantes;
    // the printer opened under the wait window of the current graph's printing
    std::string attente;
    const auto ouvrir = SystemeImprimante.Ouvrir;
    SystemeImprimante.Ouvrir = [ouvrir, &attente](const std::string& nom) {
        if (PatienterImp) attente = PatienterImp->Texte->Caption();
        return ouvrir(nom);
    };
    std::vector<std::string> labels;
    std::vector<std::pair<bool, bool>> boutons;
    std::string choix;
    bool comparaison = false;
    int fenetres = 0;
    test::Repondeur<TFichePrGraphe> repondeur([&](TFichePrGraphe* fi) {
        ++fenetres;
        for (QRadioButton* r : fi->Choix)
            if (r->isChecked()) choix = r->objectName().toStdString();
        comparaison = fi->LabelComparaison->isVisibleTo(fi->OngletParametres->widget(1));
        auto noter = [&] {
            labels.push_back(fi->LabelPage->text().toStdString());
            boutons.push_back({fi->BtnPagePrecedente->isEnabled(), fi->BtnPageSuivante->isEnabled()});
        };
        noter();
        for (int i = 0; i < 2 && fi->BtnPageSuivante->isEnabled(); ++i) {
            QTest::mouseClick(fi->BtnPageSuivante, Qt::LeftButton);
            noter();
        }
        fi->grab().save(::essai::DossierArtefacts() + "/impression-graphe-demo-page-3-administrateur.png");
        for (int i = 0; i < 2 && fi->BtnPagePrecedente->isEnabled(); ++i) {
            QTest::mouseClick(fi->BtnPagePrecedente, Qt::LeftButton);
            noter();
        }
        QTest::mouseClick(fi->BitImprimerPageEnCours, Qt::LeftButton);
        QTest::mouseClick(fi->BtnAnnuler, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    ASSERT_EQ(fenetres, 1) << EtatCtrlP;
    EXPECT_EQ(choix, "Choix6") << "several pupils on the bars: their comparison";
    EXPECT_TRUE(comparaison) << "the comparisons' caption shown";
    EXPECT_EQ(labels, (std::vector<std::string>{"Page 1/3", "Page 2/3", "Page 3/3", "Page 2/3", "Page 1/3"}));
    EXPECT_EQ(boutons, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}, {true, false}, {true, true}, {false, true}}));
    EXPECT_EQ(attente, TraduireCle("TvlConstImpressionEnCours"));
    EXPECT_EQ(test::PagesImprimees(), 3) << "the current graph's three pages in one job";
    LibererFichesOuvertes();
}

// Two classes of long names created in the classes list, then every class chosen with a click and
// a Shift-click: Ctrl+P opens their comparison, whose header is too narrow for the title and the
// list of the classes together; the printed page read back has the title at the left edge, the
// identity after it in plainer and smaller letters.
TEST_F(ImpressionGraphesDemo, IdentiteReduiteDansLEntete) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurImpressionGraphes, "Administrateur impressions"));
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    const int avant = classes->Liste->count();
    for (const char* nom : {"Classe au nom vraiment long 1", "Classe au nom vraiment long 2"}) {
        classes->SaisieCreation->setFocus();
        QTest::keyClicks(classes->SaisieCreation, nom);
        QTest::keyClick(classes->SaisieCreation, Qt::Key_Return);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(classes->Liste->count(), avant + 2) << essai_coquille::MessagesVus(messages);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    QListWidgetItem* derniere = classes->Liste->item(classes->Liste->count() - 1);
    classes->Liste->scrollToItem(derniere);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, Qt::ShiftModifier, classes->Liste->visualItemRect(derniere).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), uint32_t(avant + 2));
    ASSERT_NO_FATAL_FAILURE(Cliquer(FicheAffichageResultatGroupeClasse->BtnAffResultatGraphique));
    ASSERT_NE(FicheAffichageResultatClasseGraphique, nullptr);
    ASSERT_EQ(GraphesAffiches.Types[0], kGrapheBarre);

    test::ImprimantesEssai imprimantes;
    std::string choix;
    int fenetres = 0;
    test::Repondeur<TFichePrGraphe> repondeur([&](TFichePrGraphe* fi) {
        ++fenetres;
        for (QRadioButton* r : fi->Choix)
            if (r->isChecked()) choix = r->objectName().toStdString();
        fi->grab().save(::essai::DossierArtefacts() + "/impression-graphe-demo-identite-longue-administrateur.png");
        QTest::mouseClick(fi->BtnValider, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    ASSERT_EQ(fenetres, 1) << EtatCtrlP;
    EXPECT_EQ(choix, "Choix5") << "several classes and no pupil: their comparison";
    ASSERT_GE(test::PagesImprimees(), 1);
    const std::vector<test::MotPdf> mots = test::MotsPdf(test::ImprimantesEssai::Fichier("Bureau"));
    const test::MotPdf* titre = nullptr;
    const test::MotPdf* identite = nullptr;
    for (const test::MotPdf& m : mots) {
        if (m.page != 1) continue;
        if (!titre && m.texte == "Moyennes") titre = &m;
        if (!identite && m.texte == "vraiment") identite = &m;
    }
    ASSERT_TRUE(titre && identite) << test::PageImprimee(1);
    EXPECT_LT(titre->xMin, 40.0) << "the title at the header's left edge";
    EXPECT_GT(identite->xMin, titre->xMax);
    EXPECT_LT(identite->yMax - identite->yMin, 0.85 * (titre->yMax - titre->yMin)) << "the identity in smaller letters";
    test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile",
                               QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")),
                               ::essai::DossierArtefacts() + "/impression-graphe-identite-reduite-administrateur"});
    LibererFichesOuvertes();
}

// A consultation user made on the users screen, in the consultation mode the administrator set up on
// the modes screen without the printouts (the only way a user lacks them): the results show him no
// Classes page, so no graphs; the print command stays greyed and Ctrl+P opens no graph printout.
TEST_F(ImpressionGraphesDemo, ConsultationSansImpressions) {
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
        profils, {{kAdministrateurImpressionGraphes, "Administrateur impressions"},
                  {kConsultationGraphes, "Parents graphes", "Consultation graphes", {}, {}, true}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kAdministrateurImpressionGraphes, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));

    // the first mode given its password at the keyboard, its printouts unticked
    bool mode = false;
    {
        test::Repondeur<TFicheModeConsult> r([&](TFicheModeConsult* fm) {
            fm->activateWindow();
            TControlesModeConsult& m = fm->Modes[0];
            auto cliquer = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8)); };
            if (!m.Actif) cliquer(fm->ButtonMode1);
            if (!m.FonctionnalitesOuvertes) {
                m.EditPassword->setFocus();
                QTest::keyClicks(m.EditPassword, "parents");
                QTest::keyClick(m.EditPassword, Qt::Key_Return);
                m.EditConfirm->setFocus();
                QTest::keyClicks(m.EditConfirm, "parents");
                QTest::keyClick(m.EditConfirm, Qt::Key_Return);
            }
            if (m.CheckBoxImpression->Checked()) cliquer(m.CheckBoxImpression);
            mode = m.FonctionnalitesOuvertes && m.Fonctionnalites.Octets[kFctImpressions] == 0;
            test::SauverImage(fm, "modes-consultation-sans-impressions-administrateur");
            QTest::keyClick(fm, Qt::Key_Escape);
        });
        FicheMenus()->ExecuterCommande("CmdModesConsultation", 0);
    }
    ASSERT_TRUE(mode) << essai_coquille::MessagesVus(messages);
    ASSERT_EQ(MotDePasseModeConsultation(0), "PARENTS");
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);

    ASSERT_TRUE(connexion_->Connecter(kConsultationGraphes, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, "PARENTS"));
    ASSERT_TRUE(ReseauEnConsultation());
    ASSERT_FALSE(AdministrationEcrans.AutoriseImpressions());
    // the mode's printouts are the only ones a user can lack, and a consultation mode opens no
    // Classes page on the results: the graphs and their printout are out of its reach
    const bool onglet = CliquerOnglet(kOngletResultats);
    QTabWidget* pages = OngletsResultats();
    EXPECT_TRUE(!onglet || !pages || !pages->isTabVisible(kPageResultatsClasses)) << PagesVues();
    EXPECT_EQ(FicheAffichageResultatClasseGraphique, nullptr);
    test::SauverImage(f, "resultats-consultation-sans-impressions");
    QAction* imprimer = FicheMenus()->Action("PrintBtn");
    ASSERT_NE(imprimer, nullptr);
    EXPECT_FALSE(imprimer->isEnabled()) << "File > Print greyed";

    test::ImprimantesEssai imprimantes;
    int fenetres = 0;
    test::Repondeur<TFichePrGraphe> repondeur([&](TFichePrGraphe* fi) {
        ++fenetres;
        QTest::mouseClick(fi->BtnAnnuler, Qt::LeftButton);
    });
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    EXPECT_EQ(fenetres, 0) << "no graph printout: " << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    LibererFichesOuvertes();
}

} // namespace impression_graphes_demo
} // namespace
} // namespace tvl::essai_demo
