// Two real stations of a shared base. The other station, a separate process, enters the council's
// decision of six pupils while this one shows the orientation rates of their class: once this
// station takes the changes in, the statistics count them. Then this station moves a column down
// in the columns dialog; the other station, taking the change in, reads the model with the two
// codes exchanged. The other station then widens a column: this one, without taking that in, is
// refused its next move; taken in, the move is made, and both changes are in the reopened base.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "controls/VclSelec.h"
#include "guidance/AffichageStatOrientationClasse.h"
#include "guidance/ChoixEtapesOrientation.h"
#include "guidance/PersonnalisationStatOrientation.h"
#include "recordstore/NetBases.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/NumerosTables.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/orientation/StatOrientationClasse.h"
#include "tables/orientation/TvlModeleOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {

class DeuxPostesStatOrientation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
        ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        InitialiserAffichageStatOrientationClasse();
    }
    void TearDown() override {
        FermerStatOrientationClasse();
        hote.reset();
        FinaliserAffichageStatOrientationClasse();
        SelectionRessources.Reinitialiser();
        poste.Fermer();
        EXPECT_EQ(autre.Demander("fermer"), "ok");
    }
    static void PrendreChangements() {
        if (ReseauVerrouillerBase(true, 1))
            ReseauDeverrouillerBase(false);
        QApplication::processEvents();
    }
    // Each detail row's orientation code, in the upper list's order.
    static std::vector<std::string> Orientations() {
        std::vector<std::string> v;
        StatOrientationParcourir(
            [&](const LigneStatOrientation& l) {
                v.push_back(TexteRubriqueStatOrientation(l, kRubStatOrientation));
                return false;
            },
            0, false, 4);
        return v;
    }

    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre{TVL_STATION_TABLES};
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    test::PosteBasePartagee poste;
    std::unique_ptr<QWidget> hote = std::make_unique<QWidget>();
};

TEST_F(DeuxPostesStatOrientation, DecisionsDeLAutrePosteEtModeleEcritIci) {
    const uint32_t niveau = CreerNiveauModifiable("STATDP");
    ASSERT_NE(niveau, 0u);
    ASSERT_TRUE(CreerClasse("3SDP"));
    const uint32_t classe = NumeroCourant(UniteClasses());
    if (ClasseCourante().Niveau != niveau) {
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
    }
    ASSERT_TRUE(OrientationsCreer("2GT", 1));
    std::vector<std::string> noms;
    for (int i = 0; i < 6; ++i) {
        noms.push_back("STATDP" + std::to_string(i));
        ASSERT_TRUE(CreerEleve(noms.back(), "Paul", classe, 40000));
        ASSERT_TRUE(CreerRelationClasseEleve(classe, NumeroCourant(UniteEleves()), 45900, 46200));
    }
    // a model grouping by class then orientation
    ASSERT_TRUE(ModelesOrientationCreer("DP"));
    const uint32_t modele = NumeroCourant(UniteModelesOrientation());
    ModeleOrientation m = ModeleOrientationCourant();
    for (int r = 0; r < kNombreRubriquesOrientation; ++r)
        m.Visibles[r] = r == kRubStatClasse || r == kRubStatOrientation;
    std::swap(m.Ordres[kRubStatClasse], m.Ordres[kRubStatNiveau]);
    std::swap(m.Ordres[kRubStatOrientation], m.Ordres[kRubStatNature]);
    ASSERT_TRUE(ModelesOrientationModifier(m));
    ASSERT_EQ(autre.Demander("synchro"), "ok");

    hote->resize(1100, 700);
    hote->show();
    SelectionRessources[kVueRessourceClasses].Remplacer(classe);
    DefinirModeleChoisiStatOrientation(modele);
    DefinirEtapesChoisies(kGenreDecisionConseil, 0);
    NiveauDetailStatOrientation = 4;
    AfficherStatOrientationClasse(hote.get(), 0);
    ASSERT_NE(FicheAffichageStatOrientationClasse, nullptr);
    EXPECT_TRUE(Orientations().empty());

    std::string ordre = "decision_orientation 2GT";
    for (const std::string& n : noms)
        ordre += " " + n;
    ASSERT_EQ(autre.Demander(ordre), "ok");
    QApplication::processEvents();
    EXPECT_TRUE(Orientations().empty()) << "not yet taken in";
    PrendreChangements();
    EXPECT_EQ(Orientations(), std::vector<std::string>(6, "2GT"));
    test::SauverImage(hote.get(), "deux-postes-stat-orientation-secretaire");

    // Classe moved below Orientation in the columns dialog, here
    {
        test::Repondeur<TFicheParamOrientation> utilisateur([&](TFicheParamOrientation* d) {
            TVyxStringList* dest = d->VyxSelectionColonnes->ListeDestination;
            vcl::TRect r;
            dest->RectangleCellule(0, dest->FixedRows(), r);
            QTest::mouseClick(dest->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
            QApplication::processEvents();
            d->VyxSelectionColonnes->BtnBas->Click();
            QApplication::processEvents();
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(FicheAffichageStatOrientationClasse->SButtonParamOrientation, Qt::LeftButton);
        QApplication::processEvents();
    }
    const std::string lu = autre.Demander("modele_orientation DP");
    // rubrique 1 (Classe) now second, rubrique 3 (Orientation) first, both shown
    EXPECT_EQ(lu.substr(0, lu.find(' ', lu.find(' ', lu.find(' ', lu.find(' ') + 1) + 1) + 1)), "3- 2+ 4- 1+") << lu;

    // the other station widens a column of the model; this one, without taking that in, moves
    // Orientation down again: the model's record changed elsewhere, the move is refused with a
    // message and the other station's width stays. Taken in, the same move is made.
    ASSERT_EQ(autre.Demander("largeur_modele_orientation DP 0 0 77"), "ok");
    std::vector<std::string> messages;
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(t);
        return int(vcl::mrOk);
    };
    const auto descendre = [] {
        uint32_t ecritures = 0;
        test::Repondeur<TFicheParamOrientation> utilisateur([&](TFicheParamOrientation* d) {
            TVyxStringList* dest = d->VyxSelectionColonnes->ListeDestination;
            vcl::TRect r;
            dest->RectangleCellule(0, dest->FixedRows(), r);
            QTest::mouseClick(dest->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
            QApplication::processEvents();
            d->VyxSelectionColonnes->BtnBas->Click();
            QApplication::processEvents();
            ecritures = d->Ecritures;
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(FicheAffichageStatOrientationClasse->SButtonParamOrientation, Qt::LeftButton);
        QApplication::processEvents();
        return ecritures;
    };
    EXPECT_EQ(descendre(), 0u);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(autre.Demander("modele_orientation DP").substr(0, 11), "3- 2+ 4- 1+");
    PrendreChangements();
    EXPECT_EQ(descendre(), 1u);
    EXPECT_EQ(messages.size(), 1u);
    const std::string relu = autre.Demander("modele_orientation DP");
    EXPECT_EQ(relu.substr(0, 11), "3- 1+ 4- 2+") << relu;

    // closed and reopened from the base's files: the order set here and the other station's width
    FermerStatOrientationClasse();
    poste.Fermer();
    ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
    ASSERT_TRUE(ModelesOrientationTrouverParNom("DP"));
    EXPECT_EQ(ModeleOrientationCourant().Ordres[kRubStatClasse], 1u);
    EXPECT_EQ(ModeleOrientationCourant().Ordres[kRubStatOrientation], 2u);
    EXPECT_EQ(ModeleOrientationCourant().Largeurs[0][0], 77u);
}

} // namespace
} // namespace tvl
