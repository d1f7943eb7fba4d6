// The menus that several folders fill: the settings sub-menus ticking the sub-page last opened on
// their tab, the exchanges menu with one entry per teachers' family between its markers, and the
// debug menu at the end of the bar. Driven with the mouse in the main window over a base in memory.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/FichierBase.h"
#include "tables/EtatBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlFamilles.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

std::string ArtefactMenus(const std::string& nom) {
    essai::DossierArtefacts();
    return essai::DossierArtefacts().toStdString() + "/" + nom;
}

// What the test commands saw.
std::vector<int32_t> tagsFamilles;
std::vector<std::string> journalVues;
int compteursAffiches = 0;

class Menus : public ::testing::Test {
public:
    essai::GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourDonnees> ouverture_{CoquilleDonnees};
    essai::GardeCrochet<std::array<int32_t, kNombreOngletsParametres>> sousPages_{SousPagesParametres};
    TEcranPrincipal* f = nullptr;

    void SetUp() override {
        // questions answered No: a base closed at the end is not saved
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbNon) ? vcl::mrNo : vcl::mrOk);
        };
        CreerFenetrePrincipale();
        f = EcranPrincipal();
        f->SetBounds(0, 0, 1024, 700);
        f->show();
        TournerJusquAOisivete();
    }
    void TearDown() override {
        if (BaseChargee()) FermerBaseApresConfirmation();
        LibererFenetrePrincipale();
        LibererFichesOuvertes();
    }
    void NouvelleBase() {
        CreerBaseVide();
        TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
    }
    static QMenuBar* Barre() { return FicheMenus()->BarreMenus; }
    static QAction* Action(const std::string& id) { return FicheMenus()->Action(id); }
    // A menu of the bar opened with the mouse.
    static QMenu* Ouvrir(const std::string& chemin) {
        QMenu* m = FicheMenus()->Menu(chemin);
        EXPECT_NE(m, nullptr) << chemin;
        if (!m) return nullptr;
        QTest::mouseClick(Barre(), Qt::LeftButton, {}, Barre()->actionGeometry(m->menuAction()).center());
        EXPECT_TRUE(m->isVisible()) << chemin;
        return m;
    }
    static void Cliquer(QMenu* m, QAction* a) {
        ASSERT_NE(a, nullptr);
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    }
    // The window with its open menus drawn over it, where they show.
    void Photo(const std::vector<QMenu*>& ouverts, const std::string& nom) {
        QPixmap image = f->grab();
        {
            QPainter p(&image);
            for (QMenu* m : ouverts) p.drawPixmap(f->mapFromGlobal(m->pos()), m->grab());
        }
        EXPECT_TRUE(image.save(QString::fromStdString(ArtefactMenus(nom))));
    }
    static std::vector<QAction*> EntreesFamilles() {
        std::vector<QAction*> entre;
        QAction* debut = FicheMenus()->MarqueurFamillesDebut;
        QAction* fin = FicheMenus()->MarqueurFamillesFin;
        if (!debut || !fin) return entre;
        const QList<QAction*> actions = FicheMenus()->Menu(kMenuEchanges)->actions();
        for (qsizetype k = actions.indexOf(debut) + 1; k < actions.indexOf(fin); ++k) entre.push_back(actions[k]);
        return entre;
    }
};

TEST(RegistreMenus, SousMenusDeParametres) {
    TRegistreCoquille r;
    EXPECT_TRUE(r.AjouterSousMenuParametres("MenuParametres/Absences", 3));
    EXPECT_TRUE(r.AjouterSousMenuParametres("MenuParametres/Familles", 8));
    EXPECT_FALSE(r.AjouterSousMenuParametres("", 3));
    EXPECT_FALSE(r.AjouterSousMenuParametres("MenuParametres/Rien", 9));
    EXPECT_FALSE(r.AjouterSousMenuParametres("MenuParametres/Rien", -1));
    EXPECT_EQ(r.OngletSousMenuParametres("MenuParametres/Absences"), 3);
    EXPECT_EQ(r.OngletSousMenuParametres("MenuParametres/Familles"), 8);
    EXPECT_EQ(r.OngletSousMenuParametres("MenuParametres"), -1);
    EXPECT_EQ(r.OngletSousMenuParametres("MenuParametres/Rien"), -1);
}

TEST_F(Menus, LesSousMenusDeParametresCochentLaDerniereSousPageOuverte) {
    TRegistreCoquille& r = RegistreCoquille();
    const std::string absences = std::string(kMenuParametres) + "/&Absences";
    const std::string familles = std::string(kMenuParametres) + "/&Familles";
    ASSERT_TRUE(r.AjouterSousMenuParametres(absences, 3));
    ASSERT_TRUE(r.AjouterSousMenuParametres(familles, 8));
    // each opens the settings on its tab and sub-page, which the dialog remembers
    const char* pages[] = {"&Grille horaire", "&Motifs d'absence", "&Retards"};
    for (int32_t page = 0; page < 3; ++page)
        ASSERT_TRUE(r.AjouterCommande({"CmdEssaiParametresAbsences" + std::to_string(page), pages[page], absences, 10 + page, page, -1,
                                       0, [](int32_t tag) { SousPagesParametres[3] = tag; }, {}}));
    ASSERT_TRUE(r.AjouterCommande({"CmdEssaiParametresFamilles0", "Familles des &professeurs", familles, 20, 0, -1, 0,
                                   [](int32_t tag) { SousPagesParametres[8] = tag; }, {}}));
    ASSERT_TRUE(r.AjouterCommande({"CmdEssaiParametresFamilles1", "Familles des &classes", familles, 21, 1, -1, 0,
                                   [](int32_t tag) { SousPagesParametres[8] = tag; }, {}}));
    NouvelleBase();
    auto cochees = [](const char* prefixe, int n) {
        std::vector<bool> v;
        for (int i = 0; i < n; ++i) {
            QAction* a = Action(prefixe + std::to_string(i));
            v.push_back(a && a->isCheckable() && a->isChecked());
        }
        return v;
    };
    // at start-up every sub-page is 0
    EXPECT_EQ(cochees("CmdEssaiParametresAbsences", 3), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(cochees("CmdEssaiParametresFamilles", 2), (std::vector<bool>{true, false}));

    // a screen sends the user to a sub-page of the tab: the menu follows at the next idle time
    SousPagesParametres[3] = 1;
    TournerJusquAOisivete();
    EXPECT_EQ(cochees("CmdEssaiParametresAbsences", 3), (std::vector<bool>{false, true, false}));

    // chosen in the menu with the mouse
    QMenu* parametres = Ouvrir(kMenuParametres);
    ASSERT_NE(parametres, nullptr);
    QMenu* sous = FicheMenus()->Menu(absences);
    ASSERT_NE(sous, nullptr);
    // the sub-menu opened by its accelerator, its entry clicked
    QTest::keyClick(parametres, Qt::Key_A);
    ASSERT_TRUE(sous->isVisible());
    Photo({parametres, sous}, "menu-parametres-coche.png");
    Cliquer(sous, Action("CmdEssaiParametresAbsences2"));
    TournerJusquAOisivete();
    EXPECT_EQ(SousPagesParametres[3], 2);
    EXPECT_EQ(cochees("CmdEssaiParametresAbsences", 3), (std::vector<bool>{false, false, true}));
    // another tab's sub-menu keeps its own tick
    EXPECT_EQ(cochees("CmdEssaiParametresFamilles", 2), (std::vector<bool>{true, false}));
}

TEST_F(Menus, LeMenuDesEchangesOffreUneEntreeParFamilleDeProfesseursARubriques) {
    TRegistreCoquille& r = RegistreCoquille();
    NouvelleBase();
    ASSERT_TRUE(FamilleCreer(kFamilleProfesseurs, "Sports"));
    const uint32_t sports = StockageNumeroRecordCourant(UniteFamilles().Table());
    ASSERT_TRUE(SousFamilleCreer(sports, "Tennis"));
    const uint32_t tennis = StockageNumeroRecordCourant(UniteSousFamilles().Table());
    ASSERT_TRUE(FamilleCreer(kFamilleProfesseurs, "Langues"));
    const uint32_t langues = StockageNumeroRecordCourant(UniteFamilles().Table());
    ASSERT_TRUE(FamilleCreer(kFamilleProfesseurs, "Arts & lettres"));
    const uint32_t arts = StockageNumeroRecordCourant(UniteFamilles().Table());
    ASSERT_TRUE(SousFamilleCreer(arts, "Musique"));
    // a family of classes is no family of teachers
    ASSERT_TRUE(FamilleCreer(kFamilleClasses, "Options"));
    ASSERT_TRUE(SousFamilleCreer(StockageNumeroRecordCourant(UniteFamilles().Table()), "Latin"));

    // after the marks files' own, which takes the command only beside the teachers list
    ASSERT_TRUE(r.AjouterRepondeur(kCmdFichiersNotesFamille, {"Essai", {}, [](int32_t tag) { tagsFamilles.push_back(tag); }}));
    TournerJusquAOisivete();
    auto textes = [] {
        std::vector<std::string> t;
        for (QAction* a : EntreesFamilles())
            if (a->isVisible()) t.push_back(a->text().toStdString());
        return t;
    };
    const std::string debut = "Générer les fichiers de notes des professeurs de la famille ";
    // only the teachers' families that have headings, in the order of their names
    EXPECT_EQ(textes(), (std::vector<std::string>{debut + "Arts && lettres", debut + "Sports"}));

    tagsFamilles.clear();
    QMenu* echanges = Ouvrir(kMenuEchanges);
    ASSERT_NE(echanges, nullptr);
    EXPECT_EQ(echanges->title().toStdString(), "É&changes");
    Photo({echanges}, "menu-echanges-familles.png");
    ASSERT_EQ(EntreesFamilles().size(), 2u);
    // a family opens on its headings; the heading clicked is the command's tag
    QTest::mouseMove(echanges, echanges->actionGeometry(EntreesFamilles()[1]).center());
    echanges->setActiveAction(EntreesFamilles()[1]);
    QTest::keyClick(echanges, Qt::Key_Right);
    TournerJusquAOisivete();
    QMenu* rubriques = EntreesFamilles()[1]->menu();
    ASSERT_NE(rubriques, nullptr);
    ASSERT_TRUE(rubriques->isVisible());
    ASSERT_EQ(rubriques->actions().size(), 1);
    EXPECT_EQ(rubriques->actions()[0]->text().toStdString(), "Tennis");
    Photo({echanges, rubriques}, "menu-echanges-familles-rubriques.png");
    Cliquer(rubriques, rubriques->actions()[0]);
    TournerJusquAOisivete();
    EXPECT_EQ(tagsFamilles, std::vector<int32_t>{static_cast<int32_t>(tennis)});

    // a family gets its first heading: the menu follows at the next idle time
    ASSERT_TRUE(SousFamilleCreer(langues, "Anglais"));
    TournerJusquAOisivete();
    EXPECT_EQ(textes(), (std::vector<std::string>{debut + "Arts && lettres", debut + "Langues", debut + "Sports"}));

    // no base, no family
    FermerBaseApresConfirmation();
    TournerJusquAOisivete();
    EXPECT_TRUE(EntreesFamilles().empty());
    EXPECT_FALSE(FicheMenus()->Menu(kMenuEchanges)->menuAction()->isVisible());
}

TEST_F(Menus, LeMenuDeDebogageEnFinDeBarre) {
    // the administrators' alone: the supervisor logged in through the login window
    essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TRegistreCoquille& r = RegistreCoquille();
    ASSERT_TRUE(r.AjouterCommande({"CmdEssaiCompteurs", "Afficher les &compteurs", kMenuDebogage, 10, 0, -1, 0,
                                   [](int32_t) { ++compteursAffiches; }, {}}));
    // a menu made after it, far down the order
    ASSERT_TRUE(r.AjouterCommande({"CmdEssaiOutil", "Essai", "&Outils", 900, 0, -1, 0, [](int32_t) {}, {}}));
    // without a base the debug menu shows no more than the others
    TournerJusquAOisivete();
    EXPECT_FALSE(FicheMenus()->Menu(kMenuDebogage)->menuAction()->isVisible());

    NouvelleBase();
    QAction* dernier = nullptr;
    for (QAction* a : Barre()->actions())
        if (a->isVisible()) dernier = a;
    EXPECT_EQ(dernier, FicheMenus()->Menu(kMenuDebogage)->menuAction());
    EXPECT_TRUE(FicheMenus()->Menu("&Outils")->menuAction()->isVisible());

    compteursAffiches = 0;
    QMenu* debogage = Ouvrir(kMenuDebogage);
    ASSERT_NE(debogage, nullptr);
    Photo({debogage}, "menu-debogage.png");
    Cliquer(debogage, Action("CmdEssaiCompteurs"));
    TournerJusquAOisivete();
    EXPECT_EQ(compteursAffiches, 1);

    // the secretary, every right of her group but no administrator, finds neither the menu nor its
    // commands
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    FicheMenus()->ActualiserCommandes();
    EXPECT_FALSE(FicheMenus()->Menu(kMenuDebogage)->menuAction()->isVisible());
    EXPECT_FALSE(Action("CmdEssaiCompteurs")->isVisible());
}

// Every menu of the bar, with a base open, shows a French title: a menu path whose key has no text
// would show the key itself ("MenuAide") to the user.
TEST_F(Menus, ChaqueMenuDeLaBarreAUnTitreTraduit) {
    NouvelleBase();
    int menus = 0;
    for (QAction* a : Barre()->actions()) {
        if (!a->menu()) continue;
        const QString cle = a->menu()->objectName();
        if (!cle.startsWith("Menu")) continue; // the test commands' own menus
        ++menus;
        EXPECT_NE(a->text(), cle) << cle.toStdString();
        EXPECT_FALSE(a->text().isEmpty()) << cle.toStdString();
    }
    EXPECT_GE(menus, 3);
    ASSERT_NE(FicheMenus()->Menu(kMenuEleves), nullptr);
    EXPECT_EQ(FicheMenus()->Menu(kMenuEleves)->title(), QString::fromUtf8("É&lèves"));
    ASSERT_NE(FicheMenus()->Menu(kMenuAide), nullptr);
    EXPECT_EQ(FicheMenus()->Menu(kMenuAide)->title(), "&Aide");
    // help closes the bar; only the debug menu, when some test made it, comes after it
    QString dernier;
    for (QAction* a : Barre()->actions())
        if (a->menu() && a->isVisible() && a->menu()->objectName() != kMenuDebogage) dernier = a->menu()->objectName();
    EXPECT_EQ(dernier, kMenuAide);
}

// The edit menu parts its commands of different kinds, never two separators in a row; the settings
// menu offers the tabs the folders build.
TEST_F(Menus, LesMenusNOffrentQueCeQuiExisteEtSeparentLeurParties) {
    NouvelleBase();
    QMenu* edition = Ouvrir("MenuEdition");
    ASSERT_NE(edition, nullptr);
    std::vector<std::string> vus;
    // the menu draws one separator where hidden commands leave several in a row, none at its ends
    EXPECT_TRUE(edition->separatorsCollapsible());
    for (QAction* a : edition->actions()) {
        if (!a->isVisible()) continue;
        if (a->isSeparator() && (vus.empty() || vus.back() == "|")) continue;
        vus.push_back(a->isSeparator() ? std::string("|") : a->objectName().toStdString());
    }
    if (!vus.empty() && vus.back() == "|") vus.pop_back();
    Photo({edition}, "menu-edition.png");
    QTest::keyClick(edition, Qt::Key_Escape);
    const auto place = [&](const std::string& id) { return std::find(vus.begin(), vus.end(), id) - vus.begin(); };
    const auto separes = [&](const std::string& a, const std::string& b) {
        const auto i = place(a), j = place(b);
        return i < j && j < std::ptrdiff_t(vus.size()) && std::find(vus.begin() + i, vus.begin() + j, "|") != vus.begin() + j;
    };
    EXPECT_TRUE(separes("CmdToutSelectionner", "BtnCorrecteur"));
    if (place("BtnPublipostage") < std::ptrdiff_t(vus.size())) {
        EXPECT_TRUE(separes("BtnCorrecteur", "BtnPublipostage"));
    }

    // the page a folder builds is offered, guidance's with its sub-menu's entries
    TournerJusquAOisivete();
    for (const char* id : {"CmdParametresAnneeScolaire", "CmdParametresSanctions", "CmdParametresInternet", "CmdParametresOrientations",
                           "CmdParametresOrientationNiveaux", "CmdParametresOrientationEtablissements"}) {
        ASSERT_NE(Action(id), nullptr) << id;
        EXPECT_TRUE(Action(id)->isVisible()) << id;
    }
}

// The Help menu's "À propos" shows the program's name and version.
TEST_F(Menus, AProposDonneNomEtVersion) {
    // kept alive for the questions of the closing, after this body; answered No as in SetUp
    auto vus = std::make_shared<std::vector<std::string>>();
    ProcAfficherMessage = [vus](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        vus->push_back(t);
        return int((boutons & mbNon) ? vcl::mrNo : vcl::mrOk);
    };
    std::vector<std::string>& textes = *vus;
    NouvelleBase();
    QMenu* aide = Ouvrir(kMenuAide);
    ASSERT_NE(aide, nullptr);
    QAction* a = Action("CmdAPropos");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible() && a->isEnabled());
    EXPECT_EQ(a->text(), QString::fromUtf8("À propos"));
    Photo({aide}, "menu-aide.png");
    Cliquer(aide, a);
    TournerJusquAOisivete();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0], "Tavelin\rVersion " + TexteVersion(kVersionFichierCourante));
}

// A base opened from the recent bases while another is open: the views of the first leave before
// the second's are set up.
TEST_F(Menus, UneBaseOuverteALaPlaceDUneAutreRefaitLesVues) {
    TRegistreCoquille& r = RegistreCoquille();
    int onglet = 0;
    for (int n = kNombreOnglets - 1; n >= 1 && !onglet; --n)
        if (!r.OngletEnregistre(n)) onglet = n;
    // every number may be taken by the program's modules: the last one is then freed for the spy
    if (!onglet) r.RemplacerVueOnglet(onglet = kNombreOnglets - 1, 0, {});
    ASSERT_NE(onglet, 0);
    TVueCoquille espion;
    espion.Activer = [](QWidget*, int32_t) { journalVues.push_back("activer"); };
    espion.Desactiver = [] { journalVues.push_back("desactiver"); };
    ASSERT_TRUE(r.AjouterVueOnglet(onglet, 0x00CC9966, espion));
    r.AjouterInitialisationVues([] { journalVues.push_back("initialiser"); });
    r.AjouterFermetureVues([] { journalVues.push_back("fermer"); });
    QTemporaryDir dossier;
    auto creer = [&](const std::string& nom) {
        const std::string chemin = dossier.path().toStdString() + "/" + nom;
        const auto avant = CoquilleDonnees.ChoisirFichierEnregistrement;
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        CreerBaseVide();
        EXPECT_TRUE(EnregistrerBaseSous({})) << nom;
        CoquilleDonnees.ChoisirFichierEnregistrement = avant;
        FermerBaseApresConfirmation();
        return chemin;
    };
    const std::string a = creer("A.TVL"), b = creer("B.TVL");
    FicheMenus()->OuvrirBaseRecente(a);
    ASSERT_TRUE(BaseChargee());
    f->SelectionnerOnglet(onglet, 0, false);
    journalVues.clear();

    FicheMenus()->OuvrirBaseRecente(b);
    ASSERT_TRUE(BaseChargee());
    EXPECT_NE(EntreeCourante()->NomFichier().find("B.TVL"), std::string::npos);
    // the tab shown left, the views closed, then set up again for the new base
    const auto position = [](const char* quoi) {
        return std::find(journalVues.begin(), journalVues.end(), quoi) - journalVues.begin();
    };
    ASSERT_LT(position("desactiver"), static_cast<long>(journalVues.size()));
    ASSERT_LT(position("initialiser"), static_cast<long>(journalVues.size()));
    EXPECT_LT(position("desactiver"), position("fermer"));
    EXPECT_LT(position("fermer"), position("initialiser"));
}

} // namespace
} // namespace tvl
