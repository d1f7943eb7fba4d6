// The composition of the web spaces in the real program on the demonstration base, reached by the
// Internet tab's composition page as an administrator made on the users screen: the establishment's
// grid clicked with the mouse (a cell spreading to its sub-tabs, to its parent, a column's last tab
// refused), the tree read back after the base is saved and opened again; the teachers' space with
// three profiles made on the profiles screen, one without the web space (grey cells); the same
// administrator in consultation, whose clicks change nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "ProfesseursEssai.h"
#include "admin/profiles/AutorisationsProfesseurs.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {
namespace composition_site_demo {

constexpr ::essai::CompteEssai kAdministrateurComposition{"AC", "SITE"};

struct GardeEspaceCompositionDemo {
    int espace = EspaceCompositionRetenu();
    ~GardeEspaceCompositionDemo() {
        MasquerCompositionEspaceInternet();
        ChoisirEspaceComposition(espace);
    }
};

class CompositionSiteDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    GardeEspaceCompositionDemo espace_;

    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurComposition, "Administrateur du site"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurComposition, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1400, 860));
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
    }
    // Tab 10, its composition page, and the space of that button.
    void OuvrirComposition(bool professeurs) {
        ASSERT_TRUE(CliquerOnglet(kOngletInternet));
        QTabWidget* o = OngletsNet();
        ASSERT_NE(o, nullptr);
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageNetCompositionSiteProfesseur).center());
        essai_coquille::TournerJusquAOisivete();
        TFicheAffichageCompositionEspaceInternet* c = FicheAffichageCompositionEspaceInternet();
        ASSERT_NE(c, nullptr);
        TVyxSpeedButton* b = professeurs ? c->BtnAffProfesseur : c->BtnAffParent;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(EspaceCompositionAffiche(), professeurs ? kEspaceCompositionProfesseurs : kEspaceCompositionEtablissement);
        ASSERT_NE(Liste(), nullptr);
    }
    // The grid docked in the main window (a form waiting for its release keeps its own).
    TVyxStringList* Liste() const {
        for (TVyxStringList* l : f->findChildren<TVyxStringList*>("ListeOngletSite"))
            if (l->isVisible()) return l;
        return nullptr;
    }
    static int LigneOnglet(const CompositionWeb& c, uint32_t onglet, int lignesTitre) {
        for (size_t i = 0; i < c.Lignes.size(); ++i)
            if (c.Lignes[i].Onglet == onglet) return int(i) + lignesTitre;
        return -1;
    }
    void Cliquer(int col, int row) {
        const std::optional<QPoint> p = ::essai::CentreCelluleMontree(Liste(), col, row);
        ASSERT_TRUE(p) << col << "," << row;
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, *p);
        essai_coquille::TournerJusquAOisivete();
    }
    QRgb Pixel(int col, int row) {
        const std::optional<QPoint> p = ::essai::CentreCelluleMontree(Liste(), col, row);
        if (!p) return 0;
        vcl::TRect r;
        Liste()->RectangleCellule(col, row, r);
        return Liste()->Client()->grab().toImage().pixel(r.Left + 2, r.Top + 2) & 0xFFFFFF;
    }
    void EnregistrerEtRouvrir() {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
        essai_coquille::TournerJusquAOisivete();
    }
    size_t MessagesComposition() const {
        const std::string m = TraduireCle("EcnAffInternetCompositionSitePublicationMessage");
        return size_t(std::count_if(messages.begin(), messages.end(), [&](const std::string& s) { return s.find(m) != std::string::npos; }));
    }
};

// The establishment's grid clicked; each step starts from what the previous ones left. After the
// save and the reopening the tree holds the last state.
TEST_F(CompositionSiteDemo, EtablissementClicsEnregistresEtRelus) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(OuvrirComposition(false));
    const CompositionWeb c = DonnerCompositionEtablissement();
    ASSERT_EQ(c.Colonnes.size(), 4u);
    struct Attendu {
        uint32_t Espace, Onglet;
        bool Publie;
    };
    struct Pas {
        const char* Quoi;
        int Colonne;
        uint32_t Onglet;
        bool Refuse;
        std::vector<Attendu> Apres;
    };
    // the demonstration base's parents' column as its publication left it, read first
    std::vector<uint32_t> premiersPublies;
    for (const LigneCompositionWeb& l : c.Lignes)
        if (l.Premier && l.Publie[0]) premiersPublies.push_back(l.Onglet);
    ASSERT_FALSE(premiersPublies.empty());
    // every published top-level tab but the first unpublished, then the first refused
    std::vector<Pas> pas;
    for (size_t i = 1; i < premiersPublies.size(); ++i)
        pas.push_back({"another published top-level tab unpublished", 0, premiersPublies[i], false, {{2, premiersPublies[i], false}}});
    pas.push_back({"the parents' last published top-level tab is refused", 0, premiersPublies[0], true, {{2, premiersPublies[0], true}}});
    pas.push_back({"a sub-tab of an unpublished group publishes its parent", 0, Onglet_Releve, false,
                   {{2, Onglet_Releve, true}, {2, Onglet_General_Notes, true}}});
    pas.push_back({"a second sub-tab of the group", 0, Onglet_Bulletin, false, {{2, Onglet_Bulletin, true}}});
    pas.push_back({"a top-level tab takes its sub-tabs away", 0, Onglet_General_Notes, false,
                   {{2, Onglet_General_Notes, false}, {2, Onglet_Releve, false}, {2, Onglet_Bulletin, false}}});
    pas.push_back({"the education authority's column", 3, Onglet_Compte, false, {{5, Onglet_Compte, !OngletEspacePublie(5, Onglet_Compte)}}});
    for (const Pas& p : pas) {
        const size_t avant = MessagesComposition();
        const int ligne = LigneOnglet(c, p.Onglet, Liste()->FixedRows());
        ASSERT_GE(ligne, 0) << p.Quoi;
        ASSERT_NO_FATAL_FAILURE(Cliquer(p.Colonne, ligne));
        EXPECT_EQ(MessagesComposition() - avant, p.Refuse ? 1u : 0u) << p.Quoi;
        for (const Attendu& a : p.Apres)
            EXPECT_EQ(OngletEspacePublie(a.Espace, a.Onglet), a.Publie) << p.Quoi << ": space " << a.Espace << " tab " << a.Onglet;
    }
    // a row selected: the preview follows it
    ASSERT_NO_FATAL_FAILURE(Cliquer(int(c.Colonnes.size()), LigneOnglet(c, premiersPublies[0], Liste()->FixedRows())));
    test::SauverImage(f, "composition-site-etablissement-administrateur");

    const CompositionWeb attendu = DonnerCompositionEtablissement();
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    const CompositionWeb relu = DonnerCompositionEtablissement();
    ASSERT_EQ(relu.Lignes.size(), attendu.Lignes.size());
    for (size_t i = 0; i < relu.Lignes.size(); ++i)
        EXPECT_EQ(relu.Lignes[i].Publie, attendu.Lignes[i].Publie) << "tab " << relu.Lignes[i].Onglet;
    EXPECT_FALSE(OngletEspacePublie(2, Onglet_General_Notes));
    EXPECT_TRUE(OngletEspacePublie(2, premiersPublies[0]));
}

// Three profiles made on the profiles screen: one with the web space and the marks right, one with
// the web space alone, one without the web space. Their columns in the teachers' grid: grey where
// the profile may not go; a click on a reachable cell clears its NonPublie, kept after the save.
TEST_F(CompositionSiteDemo, ProfesseursTroisProfilsCasesGrises) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs));
    struct ProfilVoulu {
        const char* Nom;
        bool Espace, Notes;
        uint32_t Ident = 0;
    };
    ProfilVoulu voulus[] = {{"Web complet", true, true}, {"Web simple", true, false}, {"Web aucun", false, false}};
    for (ProfilVoulu& v : voulus) {
        const uint32_t numero = ::essai::CreerProfilALEcran(v.Nom);
        ASSERT_NE(numero, 0u) << v.Nom;
        TFicheAffichageAutorisationProf* e = FicheAutorisationsProfesseurs();
        ASSERT_TRUE(e && e->ProfilCourant == numero);
        if (e->CBAutorisationTavelinNet->isChecked() != v.Espace) {
            QTest::mouseClick(e->CBAutorisationTavelinNet, Qt::LeftButton);
            QApplication::processEvents();
        }
        const auto lire = [numero] {
            TPositionSauvee position(UniteAutorisationsProf().Table());
            StockageAllerAuRecord(UniteAutorisationsProf().Table(), numero);
            return AutorisationProfCourante();
        };
        if (v.Espace && (lire().Web[8] != 0) != v.Notes) {
            ASSERT_TRUE(::essai::CliquerCaseProfilALEcran(7, "ColAutInternet"));
        }
        const AutorisationProfesseur a = lire();
        ASSERT_EQ(a.Web[0] != 0, v.Espace) << v.Nom;
        if (v.Espace) {
            ASSERT_EQ(a.Web[8] != 0, v.Notes) << v.Nom;
        }
        v.Ident = a.Ident;
    }
    test::SauverImage(f, "composition-site-profils-administrateur");
    ASSERT_NO_FATAL_FAILURE(OuvrirComposition(true));
    const CompositionWeb c = DonnerCompositionProfesseurs();
    EXPECT_EQ(Liste()->FixedRows(), 2);
    const auto colonne = [&](uint32_t ident) {
        for (size_t i = 0; i < c.Colonnes.size(); ++i)
            if (c.Colonnes[i].Cle == ident) return int(i);
        return -1;
    };
    const QRgb gris = 0xE2E2E2, blanc = 0xFFFFFF;
    struct Cas {
        int Profil;
        uint32_t Onglet;
        bool Gris;
    };
    const Cas cas[] = {
        {0, Onglet_Releve, false}, {1, Onglet_Releve, true}, {2, Onglet_Releve, true},
        {0, Onglet_Agenda, false}, {1, Onglet_Agenda, false}, {2, Onglet_Agenda, true},
    };
    for (const Cas& k : cas) {
        const int col = colonne(voulus[k.Profil].Ident);
        ASSERT_GE(col, 0);
        const int ligne = LigneOnglet(c, k.Onglet, 2);
        EXPECT_EQ(Pixel(col, ligne), k.Gris ? gris : blanc) << voulus[k.Profil].Nom << " tab " << k.Onglet;
    }
    test::SauverImage(f, "composition-site-professeurs-administrateur");

    // the complete profile's agenda unpublished with the mouse; the grey cell of the other does nothing
    const uint32_t agenda = OptionsPublicationChercherDescendant(OptionsPublicationNoeud(0, "Espace", 1), "Onglet", Onglet_Agenda);
    const uint32_t releve = OptionsPublicationChercherDescendant(OptionsPublicationNoeud(0, "Espace", 1), "Onglet", Onglet_Releve);
    ASSERT_FALSE(LireBooleenOption(agenda, "NonPublie", voulus[0].Ident));
    ASSERT_NO_FATAL_FAILURE(Cliquer(colonne(voulus[0].Ident), LigneOnglet(c, Onglet_Agenda, 2)));
    EXPECT_TRUE(LireBooleenOption(agenda, "NonPublie", voulus[0].Ident));
    const bool avant = LireBooleenOption(releve, "NonPublie", voulus[1].Ident);
    ASSERT_NO_FATAL_FAILURE(Cliquer(colonne(voulus[1].Ident), LigneOnglet(c, Onglet_Releve, 2)));
    EXPECT_EQ(LireBooleenOption(releve, "NonPublie", voulus[1].Ident), avant);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    EXPECT_TRUE(LireBooleenOption(OptionsPublicationChercherDescendant(OptionsPublicationNoeud(0, "Espace", 1), "Onglet", Onglet_Agenda),
                                  "NonPublie", voulus[0].Ident));
}

// The same administrator logged in for consultation: the grid takes no click.
TEST_F(CompositionSiteDemo, ConsultationAucunClicNeChangeLaBase) {
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurComposition, "Administrateur du site"}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kAdministrateurComposition, [] { return ConnecterEtChoisirModeAcces({"/consultation"}); }));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1400, 860));
    ASSERT_FALSE(ModeAccesEnModification());
    ASSERT_NO_FATAL_FAILURE(OuvrirComposition(false));
    const CompositionWeb avant = DonnerCompositionEtablissement();
    EXPECT_FALSE(avant.Modification);
    for (uint32_t onglet : {uint32_t(Onglet_Releve), uint32_t(Onglet_General_VieEtablissement), uint32_t(Onglet_Actualites)})
        for (int col = 0; col < 4; ++col) ASSERT_NO_FATAL_FAILURE(Cliquer(col, LigneOnglet(avant, onglet, 1)));
    const CompositionWeb apres = DonnerCompositionEtablissement();
    for (size_t i = 0; i < apres.Lignes.size(); ++i) EXPECT_EQ(apres.Lignes[i].Publie, avant.Lignes[i].Publie) << apres.Lignes[i].Onglet;
    EXPECT_EQ(MessagesComposition(), 0u);
    test::SauverImage(f, "composition-site-etablissement-consultation");
}

} // namespace composition_site_demo
} // namespace
} // namespace tvl::essai_demo
