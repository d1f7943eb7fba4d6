// The settings dialog opened from the settings menu of the main window, by a user logged in with the
// profiles file: its tabs in their display order and by the user's rights, the tab forms built and
// given back through what each tab registered, a click on a tab during an entry in place only
// committing it, the closers in their order, and the class memberships following a new first date.
#include "Artefacts.h"
#include "FenetreEssai.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclSaisie.h"
#include "recordstore/Stockage.h"
#include "recordstore/NetFile.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

// What the tabs' openers and closers were asked, in order: "O3/0" opened tab 3 on sub-page 0,
// "F7" closed tab 7.
std::vector<std::string> journalParametres;

class ParametresGenerauxFenetre : public essai_coquille::FenetreEssai {
public:
    // every tab registered here brings its menu entry: both go back after the test
    essai::GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    essai::GardeCrochet<std::array<TOngletParametresFiche, kNombreOngletsParametres>> onglets_{OngletsParametres};
    essai::GardeCrochet<std::array<int32_t, kNombreOngletsParametres>> sousPages_{SousPagesParametres};
    // the users log in from a profiles file of the test's, never from the one the programs started
    // after them read
    ::essai::ConnexionEssai connexion_;

    void SetUp() override {
        journalParametres.clear();
        OuvrirFenetre(1024, 700);
        ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
        TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
        // every tab records its opening and closing; each docks a label naming it
        for (int o = 0; o < kNombreOngletsParametres; ++o)
            EnregistrerOngletParametres(o, {[o](QWidget* hote, int32_t page) {
                                                journalParametres.push_back("O" + std::to_string(o) + "/" + std::to_string(page));
                                                auto* l = new QLabel(QString("onglet %1 page %2").arg(o).arg(page), hote);
                                                l->setObjectName("Contenu");
                                                l->show();
                                                return o == opGeneraux ? 40 + page : 0;
                                            },
                                            [o] { journalParametres.push_back("F" + std::to_string(o)); }});
    }
    // That user logged in through the login window; for consultation, at the start-up of a program
    // given the command line's option.
    void Connecter(::essai::CompteEssai compte, bool modification = true) {
        ASSERT_TRUE(modification ? connexion_.Connecter(compte) : Demarrer(connexion_, compte, {"/consultation"}));
        ASSERT_EQ(ModeAcces, modification ? kAccesModification : kAccesConsultation);
        // the menus follow the rights at the next idle time
        TournerJusquAOisivete();
    }
    // The settings menu entry chosen with the mouse; `pendant` runs inside the dialog's modal loop
    // and must close it.
    void ChoisirDansLeMenu(const char* id, std::function<void(TFicheParamGeneraux*)> pendant) {
        QMenu* m = OuvrirMenu(kMenuParametres);
        ASSERT_NE(m, nullptr);
        QAction* a = FicheMenus()->Action(id);
        ASSERT_NE(a, nullptr) << id;
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << id;
        bool vu = false;
        QTimer attente;
        QObject::connect(&attente, &QTimer::timeout, [&] {
            if (vu || !FicheParamGeneraux || !FicheParamGeneraux->isVisible()) return;
            vu = true;
            attente.stop();
            pendant(FicheParamGeneraux);
            if (FicheParamGeneraux->isVisible()) Fermer(FicheParamGeneraux);
        });
        attente.start(5);
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        TournerJusquAOisivete();
        EXPECT_TRUE(vu);
    }
    static void Fermer(TFicheParamGeneraux* d) { QTest::mouseClick(d->BtnFermer, Qt::LeftButton); }
    static void CliquerOnglet(TFicheParamGeneraux* d, int onglet) {
        const int place = TFicheParamGeneraux::PlaceDeLOnglet(onglet);
        ASSERT_TRUE(d->Onglets->isTabVisible(place)) << onglet;
        QTest::mouseClick(d->Onglets, Qt::LeftButton, {}, d->Onglets->tabRect(place).center());
    }
    static std::vector<std::string> Libelles(TFicheParamGeneraux* d) {
        std::vector<std::string> v;
        for (int i = 0; i < d->Onglets->count(); ++i)
            if (d->Onglets->isTabVisible(i)) v.push_back(d->Onglets->tabText(i).toStdString());
        return v;
    }
    static int OngletMontre(TFicheParamGeneraux* d) {
        for (int o = 0; o < kNombreOngletsParametres; ++o)
            if (d->Pile->currentWidget() == d->Pages[o]) return o;
        return -1;
    }
};

const std::vector<std::string> kFermeurs{"F3", "F0", "F1", "F2", "F5", "F6", "F4", "F7", "F8"};

TEST_F(ParametresGenerauxFenetre, LeSuperviseurVoitLesOngletsDansLeurOrdreEtChangeDOngletALaSouris) {
    ASSERT_NO_FATAL_FAILURE(Connecter(::essai::kSuperviseur));
    ChoisirDansLeMenu("CmdParametresAbsences", [&](TFicheParamGeneraux* d) {
        EXPECT_EQ(Libelles(d), (std::vector<std::string>{"\xC3\x89TABLISSEMENT", "ANN\xC3\x89" "E SCOLAIRE", "G\xC3\x89N\xC3\x89RAUX", "PR\xC3\x89" "F\xC3\x89RENCES",
                                                          "ABSENCES", "SANCTIONS", "ORIENTATIONS", "INTERNET", "FAMILLES"}));
        EXPECT_EQ(d->windowTitle().toStdString(), "Param\xC3\xA8tres g\xC3\xA9n\xC3\xA9raux");
        // the administrator's absences tab opens on the time grid
        EXPECT_EQ(journalParametres, (std::vector<std::string>{"O3/0"}));
        EXPECT_EQ(OngletMontre(d), opAbsences);
        EXPECT_EQ(d->Onglets->currentIndex(), TFicheParamGeneraux::PlaceDeLOnglet(opAbsences));
        d->grab().save(QString::fromStdString(essai::DossierArtefacts().toStdString() + "/parametres-absences.png"), "PNG");

        journalParametres.clear();
        CliquerOnglet(d, opAnneeScolaire);
        std::vector<std::string> attendu = kFermeurs;
        attendu.push_back("O7/0");
        EXPECT_EQ(journalParametres, attendu);
        EXPECT_EQ(OngletMontre(d), opAnneeScolaire);
        EXPECT_EQ(OngletParametresCourant, opAnneeScolaire);
        // the tab clicked, not the menu: the remembered sub-page stays the menu's
        journalParametres.clear();
        CliquerOnglet(d, opGeneraux);
        EXPECT_EQ(journalParametres.back(), "O1/1");
        journalParametres.clear();
    });
    // closing gives every tab back, in the closers' order
    EXPECT_EQ(journalParametres, kFermeurs);
    EXPECT_EQ(SousPagesParametres[opAbsences], 0);
    EXPECT_EQ(SousPagesParametres[opGeneraux], 0);
    // the closed dialog waits in the open-form registry, freed at the next idle time or opening
    EXPECT_EQ(FicheParamGeneraux, nullptr);
}

// Each tab by the rights of the user logged in: the supervisor, and the secretary's modification
// group without the administration kind.
TEST_F(ParametresGenerauxFenetre, LesOngletsSuiventLesDroitsDeLUtilisateurConnecte) {
    struct Cas {
        ::essai::CompteEssai compte;
        bool modification;
        std::vector<std::string> onglets;
    };
    const Cas cas[] = {
        {::essai::kSuperviseur, true, {"\xC3\x89TABLISSEMENT", "ANN\xC3\x89" "E SCOLAIRE", "G\xC3\x89N\xC3\x89RAUX", "PR\xC3\x89" "F\xC3\x89RENCES", "ABSENCES", "SANCTIONS",
                                  "ORIENTATIONS", "INTERNET", "FAMILLES"}},
        {::essai::kSecretaire, true, {"ANN\xC3\x89" "E SCOLAIRE", "G\xC3\x89N\xC3\x89RAUX", "PR\xC3\x89" "F\xC3\x89RENCES", "ABSENCES", "SANCTIONS", "ORIENTATIONS", "FAMILLES"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.compte.Login);
        ASSERT_NO_FATAL_FAILURE(Connecter(c.compte, c.modification));
        TournerJusquAOisivete();
        ChoisirDansLeMenu("CmdParametresFamilles", [&](TFicheParamGeneraux* d) {
            EXPECT_EQ(Libelles(d), c.onglets);
            // Escape closes as the close button does
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_EQ(d->ModalResult(), vcl::mrCancel);
        });
    }
    // the establishment's entry is not offered to the secretary
    QAction* etablissement = FicheMenus()->Action("CmdParametresEtablissement");
    ASSERT_NE(etablissement, nullptr);
    OuvrirMenu(kMenuParametres);
    EXPECT_FALSE(etablissement->isEnabled());
    QTest::keyClick(FicheMenus()->Menu(kMenuParametres), Qt::Key_Escape);
}

// A screen sends the user to a tab hidden to him: the page is built and shown without its tab; the
// sub-page is remembered for the menu, and the general tab's answer comes back to the caller.
TEST_F(ParametresGenerauxFenetre, UnEcranOuvreUnOngletCacheEtRecoitLaReponseDesParametresGeneraux) {
    ASSERT_NO_FATAL_FAILURE(Connecter(::essai::kSecretaire));
    bool vu = false;
    QTimer::singleShot(0, [&] {
        TFicheParamGeneraux* d = FicheParamGeneraux;
        ASSERT_NE(d, nullptr);
        vu = true;
        EXPECT_FALSE(d->OngletVisible(opEtablissement));
        EXPECT_EQ(OngletMontre(d), opEtablissement);
        EXPECT_NE(d->Hotes[opEtablissement]->findChild<QLabel*>("Contenu"), nullptr);
        Fermer(d);
    });
    AdministrationEcrans.OuvrirParametresGeneraux(opEtablissement, 2);
    EXPECT_TRUE(vu);
    EXPECT_EQ(journalParametres.front(), "O0/2");
    EXPECT_EQ(SousPagesParametres[opEtablissement], 2);

    // the supervisor in consultation sent to the internet tab, which he does not see: the tab that
    // the bar holds as current still opens with a click
    ASSERT_NO_FATAL_FAILURE(Connecter(::essai::kSuperviseur, false));
    vu = false;
    QTimer::singleShot(0, [&] {
        TFicheParamGeneraux* d = FicheParamGeneraux;
        ASSERT_NE(d, nullptr);
        vu = true;
        EXPECT_FALSE(d->OngletVisible(opInternet));
        EXPECT_TRUE(d->OngletVisible(opEtablissement));
        EXPECT_EQ(OngletMontre(d), opInternet);
        journalParametres.clear();
        CliquerOnglet(d, opEtablissement);
        EXPECT_EQ(OngletMontre(d), opEtablissement);
        EXPECT_EQ(journalParametres.back(), "O0/0");
        Fermer(d);
    });
    AdministrationEcrans.OuvrirParametresGeneraux(opInternet, 0);
    EXPECT_TRUE(vu);

    QTimer::singleShot(0, [&] { Fermer(FicheParamGeneraux); });
    EXPECT_EQ(OuvrirParametresGeneraux(opGeneraux, 8), 48);
    EXPECT_EQ(SousPagesParametres[opGeneraux], 8);
    // a number past the last tab builds nothing and remembers nothing
    journalParametres.clear();
    QTimer::singleShot(0, [&] { Fermer(FicheParamGeneraux); });
    EXPECT_EQ(OuvrirParametresGeneraux(9, 3), 0);
    EXPECT_EQ(journalParametres, kFermeurs);
}

// An entry in place runs in a tab: the first click on another tab only commits it, the second
// changes the tab.
TEST_F(ParametresGenerauxFenetre, UnClicSurUnOngletPendantUneSaisieNeFaitQueLaValider) {
    ASSERT_NO_FATAL_FAILURE(Connecter(::essai::kSuperviseur));
    std::string saisi = "ancien";
    bool valide = false;
    EnregistrerOngletParametres(opPreferences, {[&](QWidget* hote, int32_t) {
                                                    journalParametres.push_back("O2");
                                                    auto* b = new QPushButton("Modifier", hote);
                                                    b->setObjectName("Modifier");
                                                    QObject::connect(b, &QPushButton::clicked, hote, [&, hote] {
                                                        TypeToucheDeValidation touche{};
                                                        valide = SaisirTexteDansRectangle(hote, vcl::TRect{10, 40, 210, 62}, 30, false,
                                                                                          true, nullptr, touche, saisi, true);
                                                    });
                                                    b->show();
                                                    return 0;
                                                },
                                                [] { journalParametres.push_back("F2"); }});
    ChoisirDansLeMenu("CmdParametresPreferences", [&](TFicheParamGeneraux* d) {
        ASSERT_EQ(OngletMontre(d), opPreferences);
        auto* modifier = d->Hotes[opPreferences]->findChild<QPushButton*>("Modifier");
        ASSERT_NE(modifier, nullptr);
        bool dansLaSaisie = false;
        QTimer::singleShot(0, [&] {
            // The entry is typed into itself, once it holds the focus that the tab's click takes from it.
            ASSERT_TRUE(QTest::qWaitFor([] { return ChampSaisieTexte && ChampSaisieTexte->hasFocus(); }));
            dansLaSaisie = TesterChampSaisieActif();
            QWidget* champ = ChampSaisieTexte.data();
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(champ, "nouveau");
            journalParametres.clear();
            CliquerOnglet(d, opFamilles);
        });
        QTest::mouseClick(modifier, Qt::LeftButton);
        EXPECT_TRUE(dansLaSaisie);
        EXPECT_TRUE(valide);
        EXPECT_EQ(saisi, "nouveau");
        EXPECT_TRUE(journalParametres.empty());
        EXPECT_EQ(OngletMontre(d), opPreferences);
        CliquerOnglet(d, opFamilles);
        EXPECT_EQ(OngletMontre(d), opFamilles);
        EXPECT_EQ(journalParametres.back(), "O8/0");
    });
}

// The first date moved while the dialog was open: the class memberships that began on it follow,
// before the tabs are given back.
TEST_F(ParametresGenerauxFenetre, LesClassesSuiventLaPremiereDateChangeeAvantLesFermeurs) {
    ASSERT_NO_FATAL_FAILURE(Connecter(::essai::kSuperviseur));
    const double avant = PremiereDate();
    const double fin = avant + 364;
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("MARTIN", "Lucie", classe, 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_EQ(LireDateDebutClasseEleveEntreDates(eleve, avant, fin), avant);
    // the date as the school-year tab leaves it; its closer sees the memberships already moved
    double debutVuParLeFermeur = 0;
    int fermetures = 0;
    EnregistrerOngletParametres(opAnneeScolaire, {[&](QWidget*, int32_t) {
                                                      EXPECT_TRUE(parametres::ModifierPremiereDate(avant + 7));
                                                      return 0;
                                                  },
                                                  [&] {
                                                      if (fermetures++ == 0)
                                                          debutVuParLeFermeur = LireDateDebutClasseEleveEntreDates(eleve, avant, fin);
                                                  }});
    ChoisirDansLeMenu("CmdParametresAnneeScolaire", [](TFicheParamGeneraux*) {});
    EXPECT_EQ(PremiereDate(), avant + 7);
    EXPECT_EQ(debutVuParLeFermeur, avant + 7);
    EXPECT_EQ(LireDateDebutClasseEleveEntreDates(eleve, avant, fin), avant + 7);

    // saved with File > Save, closed and read again from its file
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("Annee.TVL").toStdString();
    CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(chemin);
    };
    QMenu* fichier = OuvrirMenu("MenuFichier");
    ASSERT_NE(fichier, nullptr);
    QTest::mouseClick(fichier, Qt::LeftButton, {}, fichier->actionGeometry(FicheMenus()->Action("CmdEnregistrer")).center());
    TournerJusquAOisivete();
    ASSERT_FALSE(BaseModifiee());
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    TournerJusquAOisivete();
    EXPECT_EQ(PremiereDate(), avant + 7);
    EXPECT_EQ(LireDateDebutClasseEleveEntreDates(eleve, avant, fin), avant + 7);
}

// A settings sub-menu whose entries open the dialog on a tab's sub-pages ticks, once the dialog is
// closed, the entry of the sub-page the dialog was last opened on; a click on a tab changes nothing.
TEST_F(ParametresGenerauxFenetre, LeSousMenuCocheLaSousPageOuverteParLaFenetre) {
    ASSERT_NO_FATAL_FAILURE(Connecter(::essai::kSuperviseur));
    TRegistreCoquille& r = RegistreCoquille();
    const std::string sousMenu = std::string(kMenuParametres) + "/&Test absences";
    ASSERT_TRUE(r.AjouterSousMenuParametres(sousMenu, opAbsences));
    const char* pages[] = {"&Grille", "&Motifs", "&Retards"};
    for (int32_t page = 0; page < 3; ++page)
        ASSERT_TRUE(r.AjouterCommande({"CmdEssaiAbsences" + std::to_string(page), pages[page], sousMenu, 90 + page, page, -1, 0,
                                       [](int32_t tag) { AdministrationEcrans.OuvrirParametresGeneraux(opAbsences, tag); }, {}}));
    TournerJusquAOisivete();
    auto cochees = [] {
        std::vector<bool> v;
        for (int i = 0; i < 3; ++i) {
            QAction* a = FicheMenus()->Action("CmdEssaiAbsences" + std::to_string(i));
            v.push_back(a && a->isChecked());
        }
        return v;
    };
    EXPECT_EQ(cochees(), (std::vector<bool>{true, false, false}));
    QMenu* parametres = OuvrirMenu(kMenuParametres);
    ASSERT_NE(parametres, nullptr);
    QMenu* sous = FicheMenus()->Menu(sousMenu);
    ASSERT_NE(sous, nullptr);
    // the sub-menu opened by its accelerator
    QTest::keyClick(parametres, Qt::Key_T);
    ASSERT_TRUE(sous->isVisible());
    bool vu = false;
    QTimer attente;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        if (vu || !FicheParamGeneraux || !FicheParamGeneraux->isVisible()) return;
        vu = true;
        attente.stop();
        EXPECT_EQ(journalParametres.front(), "O3/2");
        CliquerOnglet(FicheParamGeneraux, opFamilles);
        Fermer(FicheParamGeneraux);
    });
    attente.start(5);
    QTest::mouseClick(sous, Qt::LeftButton, {}, sous->actionGeometry(FicheMenus()->Action("CmdEssaiAbsences2")).center());
    TournerJusquAOisivete();
    EXPECT_TRUE(vu);
    EXPECT_EQ(SousPagesParametres[opAbsences], 2);
    EXPECT_EQ(SousPagesParametres[opFamilles], 0);
    EXPECT_EQ(cochees(), (std::vector<bool>{false, false, true}));
}

} // namespace
} // namespace tvl
