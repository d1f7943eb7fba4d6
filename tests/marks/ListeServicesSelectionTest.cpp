// The service chooser docked in a host, on the school of the averages: it lists the services of the
// resources selected in the current resource view, a row clicked is published as the current service
// selection and the marks screen is asked to refresh; a rebuild selects again only the first of the
// services selected before; the period schemes in use; the subject column dragged keeps its rank in
// the list-column catalogue for the next chooser.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "EssaiSaisieDevoirs.h"
#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ColonnesListes.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/saisie/EcnOptionAffichageNote.h"
#include "platform/vcl/Forms.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlService.h"

namespace essai {
namespace {

using namespace tvl;

class ListeServicesSelectionEssai : public SaisieDevoirsEcole {
protected:
    GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    GardeCrochet<int> onglet_{OngletCourant};
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    int actualisations = 0;

    void SetUp() override {
        SaisieDevoirsEcole::SetUp();
        RegistreCoquille().AjouterCrochet(kCrochetActualiserAffichageNotes, [this](uint32_t) { ++actualisations; });
        OngletCourant = 3;
        fenetre.SetBounds(0, 0, 700, 500);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 700, 500);
        fenetre.show();
        ViderSelectionServices();
        SelectionRessources.Reinitialiser();
        SelectionRessources.Genre = kVueRessourceClasses;
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    }
    void TearDown() override {
        RetirerListeServicesSelection();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        ViderSelectionServices();
        SaisieDevoirsEcole::TearDown();
    }
    TVyxSortedStringList* Liste() { return FicheListeServicesSelection->ListeServicesSelection; }
    // The data row (from 1) of the service, 0 when not listed.
    static int LigneDe(uint32_t service) {
        const auto& l = ListeServices().Lignes;
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Service == service) return int(i) + 1;
        return 0;
    }
    void CliquerLigne(int ligne, Qt::KeyboardModifiers touches = {}) {
        TVyxStringList* l = Liste()->Liste;
        vcl::TRect r;
        l->RectangleCellule(0, ligne - 1 + l->FixedRows(), r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    std::string Compteur() { return FicheListeServicesSelection->TitreSelectionListeServicesSelection->Caption(); }
};

// The services of 3A listed; a click publishes the row's service, counts it and refreshes the
// marks screen; a rebuild selects it again; no resource selected empties the list and the selection.
TEST_F(ListeServicesSelectionEssai, SelectionPubliee) {
    AfficherListeServicesSelection(hote, false);
    ASSERT_TRUE(ListeServicesSelectionAncree());
    for (uint32_t s : {FR, MA, LAT}) EXPECT_GT(LigneDe(s), 0) << s;
    EXPECT_TRUE(SelectionServices.Services.empty());
    EXPECT_EQ(Compteur(), "0");
    const int avant = actualisations;
    CliquerLigne(LigneDe(FR));
    EXPECT_EQ(SelectionServices.Services, std::vector<uint32_t>{FR});
    EXPECT_TRUE(SelectionServices.AvecPrincipal);
    EXPECT_EQ(ServiceCourantListeServicesSelection(), FR);
    EXPECT_EQ(Compteur(), "1");
    EXPECT_GT(actualisations, avant);
    test::SauverImage(&fenetre, "liste-services-selection");

    ActualiserListeServicesSelection(true);
    EXPECT_EQ(SelectionServices.Services, std::vector<uint32_t>{FR});
    EXPECT_EQ(Liste()->NombreLignesSelectionnees(), 1);

    SelectionRessources[kVueRessourceClasses].Vider();
    ActualiserListeServicesSelection(true);
    EXPECT_TRUE(ListeServices().Lignes.empty());
    EXPECT_TRUE(SelectionServices.Services.empty());
    EXPECT_EQ(Compteur(), "0");
}

// On the report-cards tab several rows may be chosen; after a rebuild only the first of them in the
// list's order stays, and the selection holds that one service.
TEST_F(ListeServicesSelectionEssai, ReconstructionGardeLePremierSeulement) {
    OngletCourant = 4;
    AfficherListeServicesSelection(hote, false);
    std::vector<int> lignes = {LigneDe(LAT), LigneDe(FR), LigneDe(MA)};
    CliquerLigne(lignes[0]);
    CliquerLigne(lignes[1], Qt::ControlModifier);
    CliquerLigne(lignes[2], Qt::ControlModifier);
    ASSERT_EQ(SelectionServices.Services.size(), 3u);
    ActualiserListeServicesSelection(true);
    const int premiere = *std::min_element(lignes.begin(), lignes.end());
    ASSERT_EQ(SelectionServices.Services.size(), 1u);
    EXPECT_EQ(SelectionServices.Services[0], ListeServices().Lignes[size_t(premiere - 1)].Service);
}

// A refresh while the chooser is not docked changes nothing: neither the selection nor the hosts.
TEST_F(ListeServicesSelectionEssai, ActualisationHorsAncrageSansEffet) {
    AfficherListeServicesSelection(hote, false);
    CliquerLigne(LigneDe(MA));
    RetirerListeServicesSelection();
    EXPECT_FALSE(ListeServicesSelectionAncree());
    const std::vector<uint32_t> avant = SelectionServices.Services;
    const int n = actualisations;
    ActualiserListeServicesSelection(true);
    ActualiserListeServicesSelection(false);
    EXPECT_EQ(SelectionServices.Services, avant);
    EXPECT_EQ(actualisations, n);
}

// The schemes of the listed services: 3A's trimesters, plus the semesters of a second class; the
// subjects view reaches them through the subject's services; a view without selection gives none.
TEST_F(ListeServicesSelectionEssai, GenresDePeriodesUtilises) {
    ASSERT_TRUE(CreerClasse("2B"));
    const uint32_t deuxB = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(deuxB, 2));
    NouveauService(francais, deuxB, 0, p1);
    struct Cas {
        int Vue;
        std::vector<uint32_t> Selection;
        uint8_t Genres;
    };
    const std::vector<Cas> cas = {
        {kVueRessourceClasses, {classe}, 1u << 1},
        {kVueRessourceClasses, {classe, deuxB}, (1u << 1) | (1u << 2)},
        {kVueRessourceMatieres, {francais}, (1u << 1) | (1u << 2)},
        {kVueRessourceProfesseurs, {p2}, 1u << 1},
        {kVueRessourceGroupes, {groupe}, 1u << 1},
        {kVueRessourceClasses, {}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Vue);
        SelectionRessources.Reinitialiser();
        SelectionRessources.Genre = c.Vue;
        SelectionRessources[c.Vue].Definir(c.Selection);
        EXPECT_EQ(GenresPeriodesServicesSelection(), c.Genres);
    }
}

// Docked with the period chooser in its title bar: the chooser offers the schemes of the listed
// services (the trimesters of 3A), all three when nothing is selected, and goes with the service chooser.
TEST_F(ListeServicesSelectionEssai, ChoixDePeriodeInformeDesGenres) {
    AfficherListeServicesSelection(hote, true);
    ASSERT_TRUE(PanelPeriodeAncre());
    ASSERT_NE(FicheAffichagePeriode, nullptr);
    EXPECT_TRUE(FicheListeServicesSelection->PeriodeAncree);
    EXPECT_EQ(FicheAffichagePeriode->GenresProposes, 1u << 1);
    SelectionRessources[kVueRessourceClasses].Vider();
    ActualiserListeServicesSelection(true);
    EXPECT_EQ(FicheAffichagePeriode->GenresProposes, 14u);
    RetirerListeServicesSelection();
    EXPECT_FALSE(PanelPeriodeAncre());
}

// The subject column dragged after the teacher column: its rank goes to the catalogue, and the next
// chooser shows the columns in that order.
TEST_F(ListeServicesSelectionEssai, OrdreDesColonnesGardeAuCatalogue) {
    ASSERT_NE(CatalogueColonnesListes, nullptr);
    ColonnesListesSauverPosition();
    AfficherListeServicesSelection(hote, false);
    TVyxStringList* l = Liste()->Liste;
    ASSERT_EQ(Liste()->LireNomColonneAffichee(1), "ColServiceSelectionMatiere");
    vcl::TRect de, vers;
    l->RectangleCellule(0, 0, de);
    l->RectangleCellule(2, 0, vers);
    const QPoint depart((de.Left + de.Right) / 2, (de.Top + de.Bottom) / 2);
    const QPoint arrivee(vers.Right - 3, (vers.Top + vers.Bottom) / 2);
    QTest::mousePress(l->Client(), Qt::LeftButton, {}, depart);
    for (int x = depart.x(); x <= arrivee.x(); x += 10) QTest::mouseMove(l->Client(), QPoint(x, depart.y()));
    QTest::mouseMove(l->Client(), arrivee);
    QTest::mouseRelease(l->Client(), Qt::LeftButton, {}, arrivee);
    const std::string derniere = Liste()->LireNomColonneAffichee(3);
    EXPECT_EQ(derniere, "ColServiceSelectionMatiere");
    ASSERT_TRUE(ChercherColonneListe(kGenreListeServicesSelection, "ColServiceSelectionMatiere"));
    const uint32_t rang = LigneCouranteColonnes().Ordre;
    ASSERT_TRUE(ChercherColonneListe(kGenreListeServicesSelection, "ColServiceSelectionProfesseur"));
    EXPECT_GT(rang, LigneCouranteColonnes().Ordre);
    RetirerListeServicesSelection();
    AfficherListeServicesSelection(hote, false);
    EXPECT_EQ(Liste()->LireNomColonneAffichee(3), "ColServiceSelectionMatiere");
    EXPECT_EQ(Liste()->LireNomColonneAffichee(1), "ColServiceSelectionEleve");
    RetirerListeServicesSelection();
    InitialiserColonnesEcransParDefaut();
    ColonnesListesRestaurerPosition();
}

// The teacher column is hidden for the default teacher (the setting's default), and the subject and
// class-group columns then take half its width each; shown otherwise.
TEST_F(ListeServicesSelectionEssai, ColonneProfesseurMasquee) {
    struct Cas {
        uint32_t Connecte;
        bool Professeur;
        int Matiere, ClasseGroupe;
    };
    for (const Cas& c : std::vector<Cas>{{0, true, 50, 50}, {1, false, 70, 70}}) {
        SCOPED_TRACE(c.Connecte);
        if (c.Connecte == 1) { ASSERT_TRUE(connexion_.ConnecterProfesseurGenerique()); }
        AfficherListeServicesSelection(hote, false);
        EXPECT_EQ(Liste()->EstColonneNommeeAffichee("ColServiceSelectionProfesseur"), c.Professeur);
        EXPECT_EQ(Liste()->LireLargeurColonneNommee("ColServiceSelectionMatiere"), c.Matiere);
        EXPECT_EQ(Liste()->LireLargeurColonneNommee("ColServiceSelectionEleve"), c.ClasseGroupe);
        RetirerListeServicesSelection();
    }
}

} // namespace
} // namespace essai
