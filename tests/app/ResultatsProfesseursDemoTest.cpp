// The Professeurs page of the results tab in the real program on the demonstration base, for an
// administrator made on the users screen: the container beside the teachers list, the graph chosen
// with its button after teachers are picked with the mouse, the graph kept when the tab is left and
// shown again, the display menu's item; a connected teacher never sees the page.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "../marks/ConnexionNotes.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "admin/MotDePasse.h"
#include "app/FicheMenus.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "tables/personnes/TvlProfesseur.h"
#include "results/core/EcnAffResultatProfesseur.h"
#include "results/core/EcnAffResultatProfesseurGraphique.h"
#include "results/core/FicheResultats.h"
#include "results/graphs/GrapheResultatsProfesseurs.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurProfesseurs{"AP", "PROFESSEURS"};

class ResultatsProfesseursDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<int> derniere_{DerniereSousVueResultatProfesseur};
    ::essai::GardeCrochet<uint8_t> moyenneNiveau_{Configuration.GraphesMoyenneNiveau};
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurProfesseurs, "Administrateur des professeurs"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurProfesseurs, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // The rows of the teachers list from the first to the last, clicked then shift-clicked.
    static void ChoisirTousLesProfesseurs() {
        TFicheListeProfesseurs* l = FicheListeProfesseurs();
        ASSERT_TRUE(l);
        TVyxStringList* liste = l->ListeProfesseurs->Liste;
        ASSERT_GT(liste->RowCount(), liste->FixedRows() + 1);
        auto clic = [&](int row, Qt::KeyboardModifiers m) {
            vcl::TRect r;
            liste->RectangleCellule(0, row, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
        };
        clic(liste->FixedRows(), {});
        const int derniere = std::min(liste->RowCount() - 1, liste->FixedRows() + liste->VisibleRowCount() - 1);
        clic(derniere, Qt::ShiftModifier);
    }
};

TEST_F(ResultatsProfesseursDemo, AdministrateurGrapheChoisiEtGarde) {
    Configuration.GraphesMoyenneNiveau = 1;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_EQ(PageResultatsCourante, kPageResultatsProfesseurs + 1) << "the first page: the teachers'";
    EXPECT_EQ(VueRessourceCourante, kVueRessourceProfesseurs);
    ASSERT_TRUE(ResultatProfesseurActif);
    TFicheAffichageResultatProfesseur* c = FicheAffichageResultatProfesseur;
    ASSERT_NE(c, nullptr);
    // the averages table is not registered here: the page opens on the graph, its one button
    EXPECT_FALSE(c->BtnAffResultatMoyenne->isVisible());
    ASSERT_TRUE(c->BtnAffResultatGraphique->isVisible());
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurGraphique);
    ASSERT_TRUE(GrapheResultatProfesseurAffiche);
    TFicheAffichageResultatProfesseurGraphique* g = FicheAffichageResultatProfesseurGraphique;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GrapheBarre->NombreColonnes(), 0) << "no teacher selected";
    EXPECT_EQ(g->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueSelectionnerProfesseur"));
    test::SauverImage(f, "resultats-professeurs-sans-selection-administrateur");

    ASSERT_NO_FATAL_FAILURE(ChoisirTousLesProfesseurs());
    ASSERT_GT(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 1u);
    EXPECT_EQ(g->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueMoyDesClassesDesProfsSelect"));
    EXPECT_EQ(g->GrapheBarre->NombreColonnes(), NombreColonnesResultats());
    EXPECT_GT(NombreColonnesResultats(), 0) << "the demonstration's teachers have marks";
    // the graph sits right of the teachers list, which keeps the left of the page
    TFicheListeProfesseurs* l = FicheListeProfesseurs();
    ASSERT_TRUE(l);
    EXPECT_LE(l->PanelFenetreProfesseurs->geometry().right(), c->PanelResultatProfesseur->geometry().left());
    test::SauverImage(f, "resultats-professeurs-graphe-administrateur");

    // the button already down: nothing changes; the display menu's graph item is off on the graph
    QTest::mouseClick(c->BtnAffResultatGraphique, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurGraphique);
    EXPECT_TRUE(c->BtnAffResultatGraphique->Down());
    EXPECT_FALSE(RegistreCoquille().Active("CmdResultatsProfesseursGraphiques"));

    // away and back: the graph again
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_FALSE(ResultatProfesseurActif);
    EXPECT_FALSE(GrapheResultatProfesseurAffiche);
    EXPECT_EQ(DerniereSousVueResultatProfesseur, kSousVueResultatProfesseurGraphique);
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    EXPECT_EQ(PageResultatsCourante, kPageResultatsProfesseurs + 1);
    EXPECT_TRUE(GrapheResultatProfesseurAffiche);

    // the classes page closes it; the display menu's item brings the page back on the graph
    SelectionnerOnglet(kOngletResultats, kPageResultatsClasses, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(ResultatProfesseurActif);
    ASSERT_TRUE(RegistreCoquille().Active("CmdResultatsProfesseursGraphiques"));
    FicheMenus()->ExecuterCommande("CmdResultatsProfesseursGraphiques", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageResultatsCourante, kPageResultatsProfesseurs + 1);
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurGraphique);
}

// The averages table's place taken by a yellow panel that logs what the container asks of it, the
// program's routines put back after: the averages table by teacher has no screen of its own yet.
class GardeSousVueMoyennesRP {
public:
    std::vector<std::string> journal;
    TVyxPanel* panneau = nullptr;
    GardeSousVueMoyennesRP() {
        TVueCoquille espion;
        espion.Activer = [this](QWidget* hote, int32_t) {
            journal.push_back("+1");
            panneau = new TVyxPanel(hote);
            panneau->SetColor(vcl::clYellow);
            panneau->SetAlign(vcl::TAlign::alClient);
            panneau->show();
        };
        espion.Desactiver = [this] {
            journal.push_back("-1");
            delete panneau;
            panneau = nullptr;
        };
        // as every sub-view, its resize gives its width
        espion.Redimensionner = [] {
            if (DispositionFenetrePrincipale) DispositionFenetrePrincipale->ZoneSousVue.Largeur = 600;
        };
        espion.Couleur = 0x0000FFFF;
        ancienne_ = RemplacerSousVueResultatProfesseur(kSousVueResultatProfesseurMoyennes, std::move(espion));
    }
    ~GardeSousVueMoyennesRP() { RemplacerSousVueResultatProfesseur(kSousVueResultatProfesseurMoyennes, std::move(ancienne_)); }
    GardeSousVueMoyennesRP(const GardeSousVueMoyennesRP&) = delete;
    GardeSousVueMoyennesRP& operator=(const GardeSousVueMoyennesRP&) = delete;

private:
    TVueCoquille ancienne_;
};

// Both sub-views by their buttons, clicked with the mouse: the page opens on the averages, the
// graph takes its place and gives it back; the graph without teacher, then with a teacher whose
// services have no marks in the period, shows its empty message; the tab left on the averages
// comes back on them.
TEST_F(ResultatsProfesseursDemo, AdministrateurDeuxSousVuesEtMessageVide) {
    Configuration.GraphesMoyenneNiveau = 1;
    // the sub-view of program start, whatever an earlier test of this process left last
    DerniereSousVueResultatProfesseur = kSousVueResultatProfesseurMoyennes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    GardeSousVueMoyennesRP moyennes;
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_TRUE(ResultatProfesseurActif);
    TFicheAffichageResultatProfesseur* c = FicheAffichageResultatProfesseur;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurMoyennes) << "the averages first";
    EXPECT_EQ(moyennes.journal, std::vector<std::string>{"+1"});
    ASSERT_TRUE(c->BtnAffResultatMoyenne->isVisible());
    ASSERT_TRUE(c->BtnAffResultatGraphique->isVisible());
    EXPECT_TRUE(c->BtnAffResultatMoyenne->Down());
    EXPECT_FALSE(c->BtnAffResultatGraphique->Down());
    EXPECT_FALSE(GrapheResultatProfesseurAffiche);
    ASSERT_NE(moyennes.panneau, nullptr);
    EXPECT_EQ(moyennes.panneau->parentWidget(), c->PanelResultatProfesseur);
    EXPECT_EQ(c->PanelResultatProfesseur->Width(), 600) << "the width its resize gave";
    test::SauverImage(f, "resultats-professeurs-sous-vue-moyennes-administrateur");

    // the graph's button: the averages leave, the graph comes, with no teacher its empty message
    QTest::mouseClick(c->BtnAffResultatGraphique, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(moyennes.journal, (std::vector<std::string>{"+1", "-1"}));
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurGraphique);
    EXPECT_FALSE(c->BtnAffResultatMoyenne->Down());
    EXPECT_TRUE(c->BtnAffResultatGraphique->Down());
    ASSERT_TRUE(GrapheResultatProfesseurAffiche);
    TFicheAffichageResultatProfesseurGraphique* g = FicheAffichageResultatProfesseurGraphique;
    ASSERT_NE(g, nullptr);
    const std::string vide = TraduireCle("EcnAffResultatProfesseurGraphiquePasNoteSaisiePourPeriodeSelect");
    EXPECT_EQ(g->GrapheBarre->NombreColonnes(), 0);
    EXPECT_EQ(g->GrapheBarre->PanelClient()->Caption(), vide);
    EXPECT_EQ(g->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueSelectionnerProfesseur"));

    // the first teacher of the list clicked, then the next ones by the down arrow, until one whose
    // graph has no column
    TFicheListeProfesseurs* l = FicheListeProfesseurs();
    ASSERT_TRUE(l);
    TVyxStringList* liste = l->ListeProfesseurs->Liste;
    vcl::TRect r;
    liste->RectangleCellule(0, liste->FixedRows(), r);
    QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    uint32_t sansNote = 0;
    for (int row = liste->FixedRows(); row < liste->RowCount() && !sansNote; ++row) {
        if (row > liste->FixedRows()) {
            QTest::keyClick(liste->Client(), Qt::Key_Down);
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 1u) << row;
        if (g->GrapheBarre->NombreColonnes() == 0) sansNote = SelectionRessources[kVueRessourceProfesseurs].OrdreSelection().front();
    }
    ASSERT_NE(sansNote, 0u) << "the demonstration has a teacher without marks in the period";
    std::string nom;
    SurEnregistrement(UniteProfesseurs(), sansNote, [&] { nom = FormaterNomPrenomProfesseurCourant(false, true); });
    EXPECT_EQ(g->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatProfesseurGraphiqueMoyDesClasses") + " " + nom);
    EXPECT_EQ(g->GrapheBarre->PanelClient()->Caption(), vide);
    test::SauverImage(f, "resultats-professeurs-graphe-sans-note-administrateur");

    // back to the averages by their button: the graph leaves and frees its data
    QTest::mouseClick(c->BtnAffResultatMoyenne, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(moyennes.journal, (std::vector<std::string>{"+1", "-1", "+1"}));
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurMoyennes);
    EXPECT_FALSE(GrapheResultatProfesseurAffiche);
    EXPECT_TRUE(ResultatsProfesseursGraphe.empty());
    EXPECT_TRUE(c->BtnAffResultatMoyenne->Down());
    EXPECT_FALSE(c->BtnAffResultatGraphique->Down());

    // away on the averages and back: the averages again
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_EQ(moyennes.journal.back(), "-1");
    EXPECT_EQ(DerniereSousVueResultatProfesseur, kSousVueResultatProfesseurMoyennes);
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    EXPECT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurMoyennes);
    EXPECT_EQ(moyennes.journal.back(), "+1");
}

// A teacher logged in through the teacher's entry: the page is closed to him, whatever the tab kept.
TEST_F(ResultatsProfesseursDemo, ProfesseurConnecteSansLaPage) {
    ::essai::ConnexionNotes connexion;
    constexpr uint32_t kProfesseur = 2;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseur, true));
    PagesOnglets[kOngletResultats] = kPageResultatsProfesseurs;
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    EXPECT_FALSE(PageResultatsVisible(kPageResultatsProfesseurs));
    ASSERT_NE(OngletsResultats(), nullptr);
    EXPECT_FALSE(OngletsResultats()->isTabVisible(kPageResultatsProfesseurs));
    EXPECT_NE(PageResultatsCourante, kPageResultatsProfesseurs + 1);
    EXPECT_FALSE(ResultatProfesseurActif);
    EXPECT_FALSE(RegistreCoquille().Active("CmdResultatsProfesseursGraphiques"));
    FicheMenus()->ExecuterCommande("CmdResultatsProfesseursGraphiques", 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(ResultatProfesseurActif) << "the menu item opens nothing for him";
    test::SauverImage(f, "resultats-professeur-connecte-sans-page-professeurs");
}

} // namespace
} // namespace tvl::essai_demo
