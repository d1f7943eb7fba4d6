// Les colonnes de la liste des élèves qui passent par d'autres sous-systèmes, comme un utilisateur
// s'en sert : le jeu de coefficients (basculé ou choisi depuis sa cellule, montré près des services),
// le menu des familles ouvert sur le titre de la colonne des familles et le choix des sous-familles
// depuis une cellule, les bits du catalogue que les paramètres de la base posent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <string>
#include <tuple>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VueRessourceEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnEleve.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/EssaiTables.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "controls/DialoguesPourEcrans.h"
#include "people/DialoguesPourPersonnes.h"

#include "GrilleElevesEssai.h"
#include "people/ConnexionPersonnes.h"

namespace tvl {
namespace {

TVyxStringList* GrilleColonnes() { return test::GrilleEleves(); }
int Colonne(const std::string& nom) { return test::ColonneEleves(nom); }
QPoint Centre(int col, int row) { return test::CentreCelluleEleves(col, row); }

// Le catalogue réduit aux colonnes données (affichées et modifiables), les autres affichables.
std::vector<ColonneCatalogueEleves> Catalogue(const std::vector<std::string>& montrees) {
    std::vector<ColonneCatalogueEleves> v;
    for (int n = 0; n < kNombreColonnesEleve; ++n) {
        const std::string nom = NomColonneEleve(n);
        const bool montree = std::find(montrees.begin(), montrees.end(), nom) != montrees.end();
        ColonneCatalogueEleves c;
        c.Nom = nom;
        c.Largeur = 90;
        c.Ordre = uint32_t(n);
        c.Drapeaux = uint8_t(montree ? 7 : 1);
        v.push_back(c);
    }
    return v;
}

class ColonnesListeEleves : public ::testing::Test {
public:
    QWidget fenetre;
    QWidget* hote = nullptr;
    uint32_t classeA = 0;
    std::vector<uint32_t> eleves;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    TProcAfficherMessage ancien;
    essai::ConnexionPersonnes connexion;
    essai::GardeCrochet<DialoguesPourPersonnes> gardeCatalogue{DialoguesPersonnes};
    essai::GardeCrochet<DialoguesPourEcrans> gardeEcrans{DialoguesEcrans};
    essai::GardeCrochet<NotesPourEcrans> gardeNotes{NotesEcrans};
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            return int(vcl::mrOk);
        };
        ancienneDisposition = DispositionFenetrePrincipale;
        DispositionFenetrePrincipale = &disposition;
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        // les ordres (le secourisme) passent ici comme sur un poste seul
        essai::InstallerInterlocuteurLocal();
        OngletCourant = 1;
        ASSERT_TRUE(CreerClasse("6A"));
        classeA = StockageNumeroRecordCourant(UniteClasses().Table());
        for (const char* nom : {"BERNARD", "DUBOIS"}) {
            ASSERT_TRUE(CreerEleve(nom, "Anne", classeA, 39000));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        auto* l = new QHBoxLayout(&fenetre);
        l->setContentsMargins(0, 0, 0, 0);
        hote = new QWidget(&fenetre);
        l->addWidget(hote);
        fenetre.resize(800, 260);
        RegistreCoquille().InitialiserVues();
        ASSERT_NE(FicheListeEleves(), nullptr);
    }
    void TearDown() override {
        Montrer(0);
        RegistreCoquille().FermerVues();
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        OngletCourant = 0;
        SousVueDonneeEleveCourante = 0;
        ProcAfficherMessage = ancien;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
    }
    void Montrer(int vue) {
        if (VueRessourceCourante != 0) {
            const TVueCoquille& v = RegistreCoquille().VueRessource(VueRessourceCourante);
            VueRessourceCourante = 0;
            if (v.Desactiver) v.Desactiver();
        }
        if (vue == 0) return;
        test::MontrerVueRessource(fenetre, hote, vue);
    }
    std::string TexteJeu(uint32_t eleve) {
        TPositionSauvee g(UniteEleves().Table());
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        std::string t;
        LireColonneEleveJeuCoeff(t);
        return t;
    }
};

// Le texte du jeu : rien quand les jeux sont sans objet pour la classe, "Standard" sans jeu, sinon
// son libellé. Un double clic sur la cellule ne fait rien sans jeu, bascule quand la classe en a un,
// fait choisir dans une liste d'une ligne de plus sinon ; un changement refait la liste.
TEST_F(ColonnesListeEleves, JeuDeCoefficientsDepuisLaCellule) {
    std::vector<uint32_t> classesSansObjet;
    NotesEcrans.JeuCoefficientsSansObjet = [&](uint32_t c) {
        classesSansObjet.push_back(c);
        return false;
    };
    std::string libelle;
    NotesEcrans.LibelleJeuCoefficientsDeEleve = [&](uint32_t e) { return e == eleves[0] ? libelle : std::string(); };
    EXPECT_EQ(TexteJeu(eleves[0]), "Standard");
    EXPECT_EQ(classesSansObjet, std::vector<uint32_t>{classeA}) << "the pupil's class over the year";
    NotesEcrans = {};
    EXPECT_EQ(TexteJeu(eleves[0]), "") << "unset: coefficient sets do not apply";

    NotesEcrans.JeuCoefficientsSansObjet = [](uint32_t) { return false; };
    NotesEcrans.LibelleJeuCoefficientsDeEleve = [&](uint32_t e) { return e == eleves[0] ? libelle : std::string(); };
    // le titre prend le libellé du catalogue quand il en a un
    DialoguesPersonnes.LignesCatalogueEleves = [] { return Catalogue({"ColEleveNom", "ColEleveJeuCoeff"}); };
    DialoguesEcrans.LibellesColonneEleves = [](const std::string& nom) {
        return nom == "ColEleveJeuCoeff" ? std::pair<std::string, std::string>{"JP", "Jeu perso"}
                                         : std::pair<std::string, std::string>{};
    };
    int nombre = 0;
    std::vector<std::string> appels;
    NotesEcrans.JeuxCoefficientsCompterClasse = [&](uint32_t c) {
        EXPECT_EQ(c, classeA);
        return nombre;
    };
    NotesEcrans.BasculerJeuCoefficientsEleve = [&](uint32_t c) {
        appels.push_back("basculer " + std::to_string(c) + " " +
                         std::to_string(StockageNumeroRecordCourant(UniteEleves().Table()) == eleves[0]));
        libelle = "Bascule";
        return true;
    };
    NotesEcrans.ChoisirJeuCoefficientsEleve = [&](QWidget* liste, uint32_t c, int lignes) {
        EXPECT_EQ(liste, GrilleColonnes());
        appels.push_back("choisir " + std::to_string(c) + " " + std::to_string(lignes));
        libelle = "Choisi";
        return true;
    };
    Montrer(kVueRessourceEleves);
    const int col = Colonne("ColEleveJeuCoeff");
    ASSERT_GE(col, 0);
    const int ligne = GrilleColonnes()->FixedRows(); // BERNARD
    struct Cas {
        int nombre;
        std::string appel, texte;
    } cas[] = {{0, "", "Standard"}, {-1, "", "Standard"}, {1, "basculer " + std::to_string(classeA) + " 1", "Bascule"},
               {3, "choisir " + std::to_string(classeA) + " 4", "Choisi"}};
    for (const Cas& c : cas) {
        nombre = c.nombre;
        appels.clear();
        QTest::mouseDClick(GrilleColonnes()->Client(), Qt::LeftButton, {}, Centre(col, ligne));
        QApplication::processEvents();
        EXPECT_EQ(appels, c.appel.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.appel}) << c.nombre;
        EXPECT_EQ(TexteJeu(eleves[0]), c.texte) << c.nombre;
    }
    test::SauverImage(&fenetre, "liste-eleves-jeu-coefficients");
}

// La colonne du jeu, cachée par le catalogue, se montre dans l'onglet des services et dans l'onglet
// des données quand l'écran des données des élèves est sur ses services ; pas ailleurs.
TEST_F(ColonnesListeEleves, JeuDeCoefficientsMontrePresDesServices) {
    DialoguesPersonnes.LignesCatalogueEleves = [] { return Catalogue({"ColEleveNom"}); };
    struct Cas {
        int onglet, sousVue;
        bool montree;
    } cas[] = {{1, kSousVueListe, false}, {1, kSousVueServices, true}, {2, 0, true}, {4, 0, false}, {4, kSousVueServices, false}};
    for (const Cas& c : cas) {
        Montrer(0);
        OngletCourant = c.onglet;
        SousVueDonneeEleveCourante = c.sousVue;
        Montrer(kVueRessourceEleves);
        EXPECT_EQ(GrilleColonnes()->EstColonneNommeeAffichee("ColEleveJeuCoeff"), c.montree) << c.onglet << " " << c.sousVue;
    }
    // hors de la vue des élèves, le catalogue seul décide
    VueRessourceCourante = kVueRessourceClasses;
    AppliquerColonnesListeEleves();
    EXPECT_FALSE(GrilleColonnes()->EstColonneNommeeAffichee("ColEleveJeuCoeff"));
    VueRessourceCourante = kVueRessourceEleves;
}

// Les colonnes qu'une base ancienne garde dans ses fichiers annexes passent du catalogue à la liste
// des élèves montrée, à la demande des fichiers de la base.
TEST_F(ColonnesListeEleves, LesFichiersAnnexesReappliquentLesColonnes) {
    DialoguesPersonnes.LignesCatalogueEleves = [] { return Catalogue({"ColEleveNom"}); };
    Montrer(0);
    Montrer(kVueRessourceEleves);
    ASSERT_FALSE(GrilleColonnes()->EstColonneNommeeAffichee("ColEleveSexe"));
    DialoguesPersonnes.LignesCatalogueEleves = [] { return Catalogue({"ColEleveNom", "ColEleveSexe"}); };
    PersonnesDonnees.AppliquerColonnesListeEleves();
    EXPECT_TRUE(GrilleColonnes()->EstColonneNommeeAffichee("ColEleveSexe"));
}

// Chaque déclaration pose dans le catalogue la colonne des entreprises selon l'activité des
// entreprises (écran seulement) et celle des identifiants ENT selon l'activité ENT (écran et
// impression).
TEST_F(ColonnesListeEleves, ParametresDeLaBaseOuvrentLesColonnes) {
    std::vector<std::tuple<int, std::string, bool, int>> ecrits;
    DialoguesEcrans.ModifierDrapeaux = [&](uint8_t genre, const std::string& nom, bool activer, uint8_t masque) {
        ecrits.emplace_back(genre, nom, activer, masque);
    };
    for (bool actif : {false, true}) {
        ecrits.clear();
        AdministrationEcrans.ActiviteEntreprises = [actif] { return actif; };
        AdministrationEcrans.ActiviteENT = [actif] { return !actif; };
        Montrer(0);
        Montrer(kVueRessourceEleves);
        const std::vector<std::tuple<int, std::string, bool, int>> attendus{
            {8, "ColEleveEntreprise", actif, 3}, {8, "ColEleveLoginENT", !actif, 3}, {9, "ColEleveLoginENT", !actif, 3}};
        EXPECT_EQ(ecrits, attendus) << actif;
    }
}

// Le menu des familles : un relâchement du bouton gauche sur le titre de la colonne l'ouvre sous ce
// titre, "Nouveau" d'abord pour un administrateur en modification ; une famille choisie devient celle
// de la colonne et la liste est refaite ; "Nouveau" ouvre les paramètres sur les familles. Un double
// clic sur une cellule fait choisir les sous-familles de l'élève de la ligne.
TEST_F(ColonnesListeEleves, MenuDesFamillesEtChoixDesSousFamilles) {
    DialoguesPersonnes.LignesCatalogueEleves = [] { return Catalogue({"ColEleveNom", "ColEleveFamille"}); };
    int montree = 0;
    std::vector<std::pair<int, int>> parametres;
    DialoguesEcrans.Familles = [](uint8_t) { return std::vector<std::string>{"Options", "Sports"}; };
    DialoguesEcrans.AllerAFamilleEleves = [&](int rang) {
        montree = rang;
        return true;
    };
    DialoguesEcrans.TitreColonneFamilleEleves = [&] { return montree ? std::string(montree == 1 ? "Options" : "Sports") : "Famille"; };
    essai::GardeCrochet<AdministrationPourEcrans> droits(AdministrationEcrans);
    AdministrationEcrans.OuvrirParametresGeneraux = [&](int onglet, int page) {
        parametres.push_back({onglet, page});
        return 0;
    };
    std::vector<uint32_t> choixSur;
    DialoguesEcrans.ChoisirFamilles = [&] {
        choixSur.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        return true;
    };
    // le superviseur, administrateur
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Montrer(kVueRessourceEleves);
    const int col = Colonne("ColEleveFamille");
    ASSERT_GE(col, 0);
    ASSERT_TRUE(GrilleColonnes()->ShowVyxHint);

    // le menu vu par un utilisateur, puis l'article choisi à la souris
    auto ouvrir = [&](const QString& article) {
        QStringList vus;
        QPoint ou;
        test::Repondeur<QMenu> r([&](QMenu* m) {
            ou = m->pos();
            for (QAction* a : m->actions()) vus << a->text();
            EXPECT_FALSE(GrilleColonnes()->ShowVyxHint) << "hints off while the menu is open";
            if (vus.contains("Nouveau")) test::SauverImage(m, "liste-eleves-menu-familles-superviseur");
            // un menu que le geste a laissé ouvert fait échouer l'essai, puis se ferme
            QTimer::singleShot(5000, m, [m] {
                if (!m->isVisible()) return;
                ADD_FAILURE() << "menu still open five seconds after the scripted answer";
                m->close();
            });
            const int i = int(vus.indexOf(article));
            if (i < 0) {
                QTest::keyClick(m, Qt::Key_Escape);
                return;
            }
            for (int k = 0; k <= i; ++k) QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Return);
        });
        // le menu est le même à chaque ouverture : il est de nouveau à répondre
        FicheListeEleves()->PopupFamilleEleve->setProperty("tvlRepondu", false);
        const QPoint titre = Centre(col, 0);
        QTest::mousePress(GrilleColonnes()->Client(), Qt::LeftButton, {}, titre);
        QTest::mouseRelease(GrilleColonnes()->Client(), Qt::LeftButton, {}, titre);
        QApplication::processEvents();
        vcl::TRect cellule;
        GrilleColonnes()->RectangleCellule(col, 1, cellule);
        EXPECT_EQ(ou, GrilleColonnes()->Client()->mapToGlobal(QPoint(cellule.Left, cellule.Top))) << "under the title";
        return vus;
    };
    EXPECT_EQ(ouvrir("Sports"), (QStringList{"Nouveau", "Options", "Sports"}));
    EXPECT_EQ(montree, 2);
    EXPECT_TRUE(GrilleColonnes()->ShowVyxHint) << "hints back";
    EXPECT_TRUE(parametres.empty());
    test::SauverImage(&fenetre, "liste-eleves-famille-choisie");
    ouvrir("Nouveau");
    EXPECT_EQ(parametres, (std::vector<std::pair<int, int>>{{8, 2}}));
    EXPECT_EQ(montree, 2);

    // un clic sur le titre d'une autre colonne n'ouvre rien ; un utilisateur qui n'est pas
    // administrateur en modification n'a pas "Nouveau" : l'utilisateur en consultation, la secrétaire
    // en modification mais pas administratrice
    bool ouvert = false;
    {
        test::Repondeur<QMenu> r([&](QMenu* m) {
            ouvert = true;
            QTest::keyClick(m, Qt::Key_Escape);
        });
        const QPoint titre = Centre(Colonne("ColEleveNom"), 0);
        QTest::mousePress(GrilleColonnes()->Client(), Qt::LeftButton, {}, titre);
        QTest::mouseRelease(GrilleColonnes()->Client(), Qt::LeftButton, {}, titre);
        QApplication::processEvents();
    }
    EXPECT_FALSE(ouvert);
    for (essai::CompteEssai compte : {essai::kConsultation, essai::kSecretaire}) {
        ASSERT_TRUE(connexion.Connecter(compte));
        montree = 0;
        EXPECT_EQ(ouvrir("Options"), (QStringList{"Options", "Sports"})) << compte.Login;
        EXPECT_EQ(montree, 1) << compte.Login;
    }

    QTest::mouseDClick(GrilleColonnes()->Client(), Qt::LeftButton, {}, Centre(col, GrilleColonnes()->FixedRows() + 1));
    QApplication::processEvents();
    EXPECT_EQ(choixSur, std::vector<uint32_t>{eleves[1]}) << "the row's pupil, DUBOIS";
}

// Les cases : le destinataire SMS ne se pose pas sans portable, se pose et s'ôte avec un portable ;
// le secourisme bascule. Les coches se voient dans l'image.
TEST_F(ColonnesListeEleves, CasesSMSEtSecourisme) {
    DialoguesPersonnes.LignesCatalogueEleves = [] {
        return Catalogue({"ColEleveNom", "ColELeveTelPort", "ColEleveSmsAutorise", "ColEleveAFPS"});
    };
    StockageAllerAuRecord(UniteEleves().Table(), eleves[1]);
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::TelPortable, std::string("0612345678")));
    Montrer(kVueRessourceEleves);
    auto relire = [](uint32_t e) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        return std::pair<int, bool>{EleveCourant().SmsAutorise, EleveEstTitulaireAFPS()};
    };
    // la ligne d'un élève dans l'ordre affiché
    auto ligneDe = [](uint32_t eleve) {
        TTableStockage* t = listeeleves::TableTriEleves;
        TPositionSauvee g(t);
        for (uint32_t p = 1; p <= StockageNombreRecords(t); ++p)
            if (StockageAllerALaPosition(t, kIndexTriElevesLignes, p) && EnregistrementCourant<LigneTriEleve>(t).Eleve == eleve)
                return int(p) - 1;
        return -1;
    };
    auto doubleClic = [&](const std::string& colonne, uint32_t eleve) {
        ASSERT_GE(ligneDe(eleve), 0);
        QTest::mouseDClick(GrilleColonnes()->Client(), Qt::LeftButton, {},
                           Centre(Colonne(colonne), GrilleColonnes()->FixedRows() + ligneDe(eleve)));
        QApplication::processEvents();
    };
    doubleClic("ColEleveSmsAutorise", eleves[0]);
    EXPECT_EQ(relire(eleves[0]).first, 0) << "BERNARD has no mobile phone";
    doubleClic("ColEleveSmsAutorise", eleves[1]);
    EXPECT_EQ(relire(eleves[1]).first, 1);
    doubleClic("ColEleveAFPS", eleves[1]);
    EXPECT_TRUE(relire(eleves[1]).second);
    GrilleColonnes()->ViderSelection();
    GrilleColonnes()->Invalidate();
    QApplication::processEvents();
    test::SauverImage(&fenetre, "liste-eleves-cases");
    doubleClic("ColEleveSmsAutorise", eleves[1]);
    EXPECT_EQ(relire(eleves[1]).first, 0) << "switched off again";
}

} // namespace
} // namespace tvl
