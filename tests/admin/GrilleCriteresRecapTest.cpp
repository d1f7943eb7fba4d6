// The recaps' criteria follow the time grid, the supervisor logged in on a new base saved on disk:
// the grid page's step changed with the mouse gives the three records the new grid's hours back in
// their hours sets, a half-day closed by a click gives them the open weekdays back; the
// base saved and opened again brings every criterion back to its default.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <string>

#include "UtilisateursEssai.h"
#include "admin/parameters/Parametres.h"
#include "admin/settings/GrilleHoraire.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/VclDialogue.h"
#include "controls/VieScolairePourEcrans.h"
#include "tables/EssaiTables.h"
#include "tables/temps/PlacesHoraires.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

using namespace tvl;
using namespace tvl::parametres;

namespace {

class GrilleCriteresRecap : public essai::BaseSurDisque {
protected:
    essai::ConnexionEssai connexion;
    essai::GardeCrochet<TProcAfficherMessage> message_{ProcAfficherMessage};
    essai::GardeCrochet<VieScolairePourEcrans> vieScolaire_{VieScolaireEcrans};
    QWidget hote;
    TPageGrilleHoraire* page = nullptr;

    void SetUp() override {
        PreparerCoquille();
        choix = Chemin("Criteres.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        // every question answered No: nothing here asks one that matters
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int(boutons & mbOui ? vcl::mrNo : vcl::mrOk);
        };
        VieScolaireEcrans.AdapterGrilleAbsencesEleve = [] {};
        essai::InstallerInterlocuteurLocal();
        hote.resize(746, 448);
        hote.show();
        page = new TPageGrilleHoraire(&hote);
        page->setGeometry(0, 0, 746, 448);
        page->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        delete page;
        page = nullptr;
        TGestionnaireTypesInterlocuteur::Finaliser();
        BaseSurDisque::TearDown();
    }
    static std::string Ensemble(const LongSet& s) {
        std::string t;
        for (uint32_t i = 1; i <= s.Nombre; ++i) t += (t.empty() ? "" : " ") + std::to_string(s[i]);
        return t;
    }
    // Each hour's first place of the grid the base holds now.
    static std::string PremieresPlacesDesHeures() {
        std::string t;
        for (int32_t p = 0; p < PlacesParJour(); p += PlacesParHeure()) t += (t.empty() ? "" : " ") + std::to_string(p);
        return t;
    }
    static std::string JoursOuvresDeLaBase() {
        std::string t;
        for (int32_t j = 0; j < 7; ++j)
            if (EstJourOuvre(j)) t += (t.empty() ? "" : " ") + std::to_string(j);
        return t;
    }
    // What a user's pick lists would leave: one hour, one day.
    static void ChoisirUneHeureEtUnJour() {
        for (CriteresRecapAbsRet& c : SelectionsAbsences) {
            LongSetVider(c.Creneaux);
            LongSetAjouter(2, c.Creneaux);
            LongSetVider(c.Jours);
            LongSetAjouter(2, c.Jours);
        }
    }
};

TEST_F(GrilleCriteresRecap, LesHeuresEtLesJoursSuiventLaGrille) {
    ASSERT_EQ(PlacesParHeure(), 2);
    const std::string joursAvant = JoursOuvresDeLaBase();
    const std::string motifs = Ensemble(CriteresRecapitulatifs().MotifsAbsence);
    ASSERT_EQ(motifs.substr(0, 2), "0 ") << "no reason and the base's reasons";
    for (const CriteresRecapAbsRet& c : SelectionsAbsences) {
        EXPECT_EQ(Ensemble(c.Creneaux), PremieresPlacesDesHeures()) << "the hours the hour list offers";
        EXPECT_EQ(Ensemble(c.Jours), joursAvant);
    }

    // a quarter-hour step: the hours become the new grid's
    ChoisirUneHeureEtUnJour();
    QTest::mouseClick(page->BoutonsPas[2], Qt::LeftButton);
    ASSERT_EQ(PlacesParHeure(), 4);
    page->AppliquerFermeture();
    for (const CriteresRecapAbsRet& c : SelectionsAbsences) EXPECT_EQ(Ensemble(c.Creneaux), PremieresPlacesDesHeures());

    // Monday morning closed with the mouse: the days sets go back to the open weekdays
    delete page;
    page = new TPageGrilleHoraire(&hote);
    page->setGeometry(0, 0, 746, 448);
    page->show();
    QApplication::processEvents();
    ChoisirUneHeureEtUnJour();
    QTest::mouseClick(page->VueGrille(), Qt::LeftButton, {}, page->RectangleCellule(0, 0).center());
    ASSERT_FALSE(page->DemiJourneeOuverte(0, 0));
    page->AppliquerFermeture();
    for (const CriteresRecapAbsRet& c : SelectionsAbsences) EXPECT_EQ(Ensemble(c.Jours), JoursOuvresDeLaBase());
    EXPECT_EQ(JoursOuvresDeLaBase(), joursAvant) << "a half-day closes no weekday";

    // saved, closed and opened again: every criterion at its default
    for (CriteresRecapAbsRet& c : SelectionsAbsences) {
        c.Comptabilisation = kComptageHeuresCours;
        c.GenreStatut = kStatutSante;
        c.CumulParClasse = c.NonReglesSeulement = c.MinimumParAbsenceActif = true;
        c.MinimumParEleve = 7;
        LongSetVider(c.MotifsAbsence);
    }
    delete page;
    page = nullptr;
    EnregistrerBase(0);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("Criteres.TVL"), false));
    for (const CriteresRecapAbsRet& c : SelectionsAbsences) {
        EXPECT_EQ(c.Comptabilisation, kComptageDJBrutes);
        EXPECT_EQ(c.GenreStatut, kStatutRecevable);
        EXPECT_FALSE(c.CumulParClasse || c.NonReglesSeulement || c.MinimumParAbsenceActif);
        EXPECT_EQ(c.MinimumParEleve, 0u);
        EXPECT_EQ(Ensemble(c.MotifsAbsence), motifs);
        EXPECT_EQ(Ensemble(c.Creneaux), PremieresPlacesDesHeures());
        EXPECT_EQ(Ensemble(c.Jours), JoursOuvresDeLaBase());
    }
}

} // namespace
