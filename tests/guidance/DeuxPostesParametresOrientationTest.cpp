// Two real stations of a shared base: the other station, a separate process, changes the academy's
// orientations while this one shows the levels page of the guidance settings. An orientation it makes
// shows here once the changes are in and the page is visited again. From rows this station did not
// refresh: an orientation the other deleted is linked to no level; a cycle chosen for one the other
// renamed is refused with the table's own message, the renaming kept, and written when chosen again;
// an establishment the other deleted is offered nothing; a speciality relabelled here after the other
// relabelled it is refused once, then written. Closed and reopened, the base holds the same.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "SaisiesEnPlaceEssai.h"
#include "objectdb/Traduction.h"
#include "guidance/settings/EcnEtablissementAccueil.h"
#include "guidance/settings/EcnFamilleDOrientation.h"
#include "guidance/settings/EcnFormationsOrientation.h"
#include "guidance/settings/EcnParametreOrientation.h"
#include "guidance/settings/EcnSecondeSelection.h"
#include "recordstore/NetBases.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/UniteTable.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {

class DeuxPostesParametresOrientation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
        ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*,
                                     bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        hote->resize(760, 440);
        hote->show();
    }
    void TearDown() override {
        FinaliserParametreOrientation();
        FinaliserSecondeSelection();
        hote.reset();
        poste.Fermer();
        EXPECT_EQ(autre.Demander("fermer"), "ok");
    }
    static void PrendreChangements() {
        if (ReseauVerrouillerBase(true, 1))
            ReseauDeverrouillerBase(false);
        QApplication::processEvents();
    }
    // The inner page's tab clicked, which makes its screen anew.
    static void CliquerOnglet(int index) {
        QTabBar* barre = FicheParametreOrientation->PageOrientation->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(index).center());
        QApplication::processEvents();
    }
    static void Cliquer(TVyxSortedStringList* l, int col, int ligne, bool double_ = false) {
        vcl::TRect r;
        l->RectangleCellule(col, l->Liste->FixedRows() + ligne - 1, r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, p);
        if (double_)
            QTest::mouseDClick(l->Liste->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    static int LigneDe(const std::vector<uint32_t>& v, uint32_t n) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] == n)
                return int(i) + 1;
        return 0;
    }
    static uint32_t Orientation(const std::string& code) {
        for (const OrientationEditee& o : OrientationsParCode())
            if (o.Code == code)
                return o.Numero;
        return 0;
    }
    static uint32_t LiensDe(uint32_t orientation) {
        uint32_t n = 0;
        ParcourirNumeros(UniteRelationsOrientationNiveau().Table(), [&] {
            n += RelationOrientationNiveauCourante().Orientation == orientation;
            return false;
        });
        return n;
    }

    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre{TVL_STATION_TABLES};
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    ::essai::GardeCrochet<TProcAfficherMessage> message_{ProcAfficherMessage};
    std::vector<std::string> messages;
    test::PosteBasePartagee poste;
    std::unique_ptr<QWidget> hote = std::make_unique<QWidget>();
};

TEST_F(DeuxPostesParametresOrientation, LesOrientationsDeLAutrePosteSurLaPageDesNiveaux) {
    const uint32_t niveau = CreerNiveauModifiable("PREPA");
    ASSERT_NE(niveau, 0u);
    ASSERT_TRUE(OrientationsCreer("BTSX", 1));
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    AfficherParametreOrientation(hote.get(), ppoNiveaux);
    ASSERT_NE(FicheFamilleOrientation, nullptr);
    ASSERT_TRUE(FicheFamilleOrientation->Modifiable);

    // made by the other station: here once taken in and the page visited again
    ASSERT_EQ(autre.Demander("formation_orientation BTSQ Vente"), "ok");
    EXPECT_EQ(Orientation("BTSQ"), 0u) << "not taken in yet";
    PrendreChangements();
    CliquerOnglet(ppoSpecialites);
    CliquerOnglet(ppoNiveaux);
    ASSERT_NE(FicheFamilleOrientation, nullptr);
    const uint32_t btsq = Orientation("BTSQ"), btsx = Orientation("BTSX");
    ASSERT_NE(btsq, 0u);
    EXPECT_NE(LigneDe(FicheFamilleOrientation->Destination, btsq), 0) << "the page lists it";
    test::SauverImage(hote.get(), "deux-postes-parametres-orientation-secretaire");

    // the other deletes BTSX; this station's rows still show it, and it is linked to the level from
    // them: no link is made
    ASSERT_EQ(autre.Demander("supprimer_orientation BTSX"), "ok");
    TFicheFamilleOrientation& f = *FicheFamilleOrientation;
    Cliquer(f.ListeFamille, 0, LigneDe(f.Niveaux, niveau));
    ASSERT_EQ(f.NiveauChoisi, niveau);
    ASSERT_NE(LigneDe(f.Destination, btsx), 0) << "the stale row";
    Cliquer(f.ListeDestination, 0, LigneDe(f.Destination, btsx));
    ASSERT_EQ(f.ListeDestination->NombreLignesSelectionnees(), 1);
    ASSERT_EQ(f.Destination[size_t(f.ListeDestination->LigneSelectionnee(1) - 1)], btsx);
    QTest::mouseClick(f.BtnEnlever, Qt::LeftButton);
    QApplication::processEvents();
    PrendreChangements();
    EXPECT_FALSE(LireEnregistrement<tvl::Orientation>(btsx)) << "the other's deletion stands";
    EXPECT_EQ(LiensDe(btsx), 0u) << "no link to an orientation that is gone";
    EXPECT_TRUE(OrientationsDuNiveau(niveau).empty());
    EXPECT_EQ(LigneDe(f.Destination, btsx), 0) << "the page no longer lists it";

    // the other renames BTSQ; from the stale row this station chooses the long cycle: refused with
    // the table's word alone, the other's code kept; chosen again from the row now refreshed, it is
    // written beside that code
    ASSERT_EQ(autre.Demander("renommer_orientation BTSQ BTSR"), "ok");
    ASSERT_EQ(LireEnregistrement<tvl::Orientation>(btsq)->Code.Texte(), "BTSQ") << "not taken in yet";
    int choix = 0;
    const auto choisirLong = [&] {
        test::Repondeur<TFicheSecondeSelection> cycle([&choix](TFicheSecondeSelection* s) {
            ++choix;
            vcl::TRect r;
            s->ListeSecondeSelection->RectangleCellule(0, 2, r);
            QTest::mouseClick(s->ListeSecondeSelection->Client(), Qt::LeftButton, {},
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        });
        Cliquer(f.ListeDestination, 1, LigneDe(f.Destination, btsq), true);
    };
    choisirLong();
    EXPECT_EQ(choix, 1) << "the cycles' picker";
    ASSERT_EQ(messages.size(), 1u) << "the table's message, no other";
    EXPECT_NE(messages.front(), TraduireCle("EcnLstSelectionLibelleDejaDansListe"));
    EXPECT_EQ(LireEnregistrement<tvl::Orientation>(btsq)->Code.Texte(), "BTSR") << "the other's renaming kept";
    EXPECT_EQ(LireEnregistrement<tvl::Orientation>(btsq)->Cycle, 1);
    messages.clear();
    choisirLong();
    EXPECT_EQ(choix, 2);
    EXPECT_TRUE(messages.empty());
    {
        const std::optional<tvl::Orientation> o = LireEnregistrement<tvl::Orientation>(btsq);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Code.Texte(), "BTSR");
        EXPECT_EQ(o->Cycle, 2) << "this station's cycle written";
    }

    // the other station reads the same
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    EXPECT_EQ(autre.Demander("orientation BTSR"), "cycle=2 niveaux=0");
    EXPECT_EQ(autre.Demander("orientation BTSX"), "inconnu");

    // closed and reopened from the base's files
    FinaliserParametreOrientation();
    poste.Fermer();
    ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
    const uint32_t btsr = Orientation("BTSR");
    ASSERT_NE(btsr, 0u);
    EXPECT_EQ(LireEnregistrement<tvl::Orientation>(btsr)->Cycle, 2);
    EXPECT_EQ(Orientation("BTSX"), 0u);
    EXPECT_EQ(LiensDe(btsx), 0u);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The establishments page: an establishment the other station made shows once taken in; the other
// deletes it while this page has it chosen, and an orientation ticked for it from the stale rows
// offers nothing: no link to an establishment that is gone.
TEST_F(DeuxPostesParametresOrientation, UnEtablissementSupprimeAilleursNOffreRien) {
    ASSERT_TRUE(OrientationsCreer("BTSQ", 1));
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    ASSERT_EQ(autre.Demander("etablissement_accueil 0750001A Lycee_Velmar"), "ok");
    PrendreChangements();
    AfficherParametreOrientation(hote.get(), ppoEtablissements);
    ASSERT_NE(FicheEtablissementAccueil, nullptr);
    TFicheEtablissementAccueil& f = *FicheEtablissementAccueil;
    ASSERT_TRUE(f.Modifiable);
    ASSERT_EQ(f.Etablissements.size(), 1u) << "the other station's establishment";
    const uint32_t etablissement = f.Etablissements.front(), btsq = Orientation("BTSQ");
    Cliquer(f.ListeEtablissementAccueil, 0, 1);
    ASSERT_EQ(f.EtablissementChoisi, etablissement);
    // the gesture offers and withdraws while the establishment is there
    Cliquer(f.ListeOrientation, 0, LigneDe(f.Orientations, btsq), true);
    ASSERT_TRUE(EtablissementOffre(OffreEtablissement::Orientation, etablissement, btsq));
    test::SauverImage(hote.get(), "deux-postes-parametres-etablissements-secretaire");
    Cliquer(f.ListeOrientation, 0, LigneDe(f.Orientations, btsq), true);
    ASSERT_FALSE(EtablissementOffre(OffreEtablissement::Orientation, etablissement, btsq));

    ASSERT_EQ(autre.Demander("supprimer_etablissement_accueil 0750001A Lycee_Velmar"), "ok");
    ASSERT_NE(LigneDe(f.Orientations, btsq), 0);
    Cliquer(f.ListeOrientation, 0, LigneDe(f.Orientations, btsq), true);
    PrendreChangements();
    EXPECT_FALSE(LireEnregistrement<EtablissementAccueil>(etablissement)) << "the other's deletion stands";
    EXPECT_FALSE(EtablissementOffre(OffreEtablissement::Orientation, etablissement, btsq));
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    FinaliserParametreOrientation();
    poste.Fermer();
    ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
    EXPECT_TRUE(EtablissementsParDepartement().empty());
    EXPECT_FALSE(EtablissementOffre(OffreEtablissement::Orientation, etablissement, Orientation("BTSQ")));
}

// The specialities page: the other station relabels a speciality this page shows; relabelled here
// from the stale row, the entry is refused with the table's own message alone, the other's label
// kept; relabelled again from the row now refreshed, it is written.
TEST_F(DeuxPostesParametresOrientation, UneSpecialiteRenommeeAilleurs) {
    ASSERT_EQ(autre.Demander("formation_orientation BTSQ Vente"), "ok");
    PrendreChangements();
    AfficherParametreOrientation(hote.get(), ppoSpecialites);
    ASSERT_NE(FicheSpecialiteOrientation, nullptr);
    TFicheSpecialiteOrientation& f = *FicheSpecialiteOrientation;
    ASSERT_TRUE(f.Modifiable);
    const uint32_t btsq = Orientation("BTSQ");
    Cliquer(f.ListeOrientation, 0, LigneDe(f.Orientations, btsq));
    ASSERT_EQ(f.OrientationChoisie, btsq);
    ASSERT_EQ(f.Specialites.size(), 1u);
    const uint32_t vente = f.Specialites.front();

    ASSERT_EQ(autre.Demander("renommer_specialite BTSQ Vente Commerce"), "ok");
    EXPECT_EQ(::essai::RepondreSaisies({"Negoce"}, [&] { Cliquer(f.ListeSpecialite, 0, 1, true); }), 1)
        << "refused, the entry not opened again";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front(), " " + TraduireCle("EcnParametreOrientationLibelleAttribue"));
    EXPECT_EQ(SpecialitesEditees(btsq).front().Libelle, "Commerce") << "the other's label kept";
    messages.clear();
    EXPECT_EQ(::essai::RepondreSaisies({"Negoce"}, [&] { Cliquer(f.ListeSpecialite, 0, 1, true); }), 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(SpecialitesEditees(btsq).front().Libelle, "Negoce");
    EXPECT_EQ(f.LabelOption->text(), QString::fromStdString(TraduireCle("EcnSpecialiteOrientationOptionsDe") + " Negoce"));
    test::SauverImage(hote.get(), "deux-postes-parametres-specialites-secretaire");

    FinaliserParametreOrientation();
    poste.Fermer();
    ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
    const auto specialites = SpecialitesEditees(Orientation("BTSQ"));
    ASSERT_EQ(specialites.size(), 1u);
    EXPECT_EQ(specialites.front().Numero, vente);
    EXPECT_EQ(specialites.front().Libelle, "Negoce");
}

} // namespace
} // namespace tvl
