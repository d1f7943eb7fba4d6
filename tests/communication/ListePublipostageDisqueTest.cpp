// The mail-merge list on a base made on disk as the program makes it, the secretary logged in: an
// absence's letter ticked and a lateness settled with the mouse, the base saved, closed and opened
// again, and both decisions read back from the events' records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "communication/mailmerge/ListePublipostage.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/EtatVieScolaire.h"
#include "people/pupils/ExtractionEleves.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {
namespace listepublipostagedisque {

// Drives the list widget over a base saved to a real file, then rereads the records once that file
// has been closed and reopened. The fixture saves the new base, logs the secretary in, fixes the
// current day and replaces the message dialogs. The test creates one pupil with two events, sets
// the global criteria the list is filled from, and clicks in the cells. The record numbers noted
// at creation link the clicks to the final checks, since the widget is gone by then.
double aujourdhui = 0;
// The hook is a bare function pointer and can capture nothing, so the day passes through the
// namespace variable.
double Aujourdhui() { return aujourdhui; }

class ListePublipostageDisque : public essai::BaseSurDisque {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> gardeAujourdhui{AujourdhuiPeriodes};
    essai::GardeCrochet<AdministrationPourEcrans> ecrans_{AdministrationEcrans};
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::DroitsDuProgramme droits;
    std::optional<essai::ConnexionEssai> connexion;
    std::vector<std::string> messages;

    void SetUp() override {
        PreparerCoquille();
        // Answers at once instead of waiting for a user: OK when that button is offered, otherwise
        // Yes. The texts are kept so that the test can check that the clicks raised none.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        connexion.emplace();
        ASSERT_TRUE(connexion->Connecter(essai::kSecretaire));
        // The calendar comes from the base just created, so this must follow the save. The floor
        // drops any time of day: a first day of 46000 gives 46035, and the events a week earlier
        // fall on 46028.
        aujourdhui = std::floor(LireCalendrier().PremierJour) + 35;
        AujourdhuiPeriodes = Aujourdhui;
        InitialiserLignesPublipostage();
        for (LongSet& s : EvenementsSelectionnes) LongSetVider(s);
    }
    void TearDown() override {
        // The rows and the connection are given up before the base class tears down the base they
        // were used with.
        FinaliserLignesPublipostage();
        connexion.reset();
        essai::BaseSurDisque::TearDown();
    }
};

TEST_F(ListePublipostageDisque, DecisionsRelues) {
    Responsables r{};
    UniteResponsables().InitialiserEnregistrement(&r);
    r.R[0].Nom.Affecter("MARTIN");
    ASSERT_TRUE(CreerResponsables(r));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("MARTIN");
    e.Prenom.Affecter("Anne");
    e.DateNaissance = EncoderDate(2012, 3, 14);
    // The guardians are created first because the pupil stores their record number, read while
    // theirs is still the table's current record.
    e.Responsables = StockageNumeroRecordCourant(UniteResponsables().Table());
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t anne = StockageNumeroRecordCourant(UniteEleves().Table());
    // a day a week before today, whatever its weekday
    const double jour = aujourdhui - 7;
    const uint32_t place = ConvertirDateEnPlace(jour);
    ASSERT_TRUE(AbsenceCreer(anne, 0, place, place, 0));
    const uint32_t absence = StockageNumeroRecordCourant(UniteAbsences().Table());
    // The lateness takes the place after the absence, so the two events do not share one.
    ASSERT_TRUE(RetardCreer(anne, place + 1, 0, 0, "", 5));
    const uint32_t retard = StockageNumeroRecordCourant(UniteRetards().Table());

    InitialiserFiltresVieScolaire(VieScolaire);
    for (CriteresCourrier* c : {&VieScolaire.CriteresAbsences, &VieScolaire.CriteresRetards}) {
        c->DateDebut = jour - 1;
        c->DateFin = aujourdhui;
    }
    ReinitialiserCriteresPublipostage(CriteresPublipostageEleves);
    ModePublipostage = 2;
    GenresPublipostage = 3;
    AppelDepuisPublipostage = true;

    auto hote = std::make_unique<QWidget>();
    hote->resize(1000, 300);
    auto* liste = new TListePublipostage(hote.get());
    liste->SetBounds(0, 0, 1000, 300);
    hote->show();
    liste->DeclarerColonnesPublipostage();
    liste->Reconstruire();
    liste->PanelListesPostResize(1000);
    QApplication::processEvents();
    // Exactly one row per event: the lookup below finds a row by its kind alone.
    ASSERT_EQ(PublipostageNombreLignes(), 2u);

    TVyxSortedStringList* L = liste->ListePublipostage;
    // Turns a column name and an event kind into a click point. Rows count from 1 and the grid has
    // two title rows from index 0, so row 2 is grid row 3. The displayed column position also
    // counts from 1, hence the minus one.
    const auto centre = [L](const char* colonne, uint8_t genre) {
        int rangee = -1;
        for (uint32_t p = 1; PublipostageAllerALaLigne(p); ++p)
            if (LignePublipostageCourante().Genre == genre) rangee = int(p) + 1;
        vcl::TRect rc;
        L->RectangleCellule(L->LirePositionAfficheeColonne(L->LireNumeroColonne(colonne)) - 1, rangee, rc);
        return QPoint((rc.Left + rc.Right) / 2, (rc.Top + rc.Bottom) / 2);
    };
    QTest::mouseClick(L->Liste->Client(), Qt::LeftButton, {}, centre("ColSelectionne", kGenrePublipostageAbsence));
    QTest::mouseDClick(L->Liste->Client(), Qt::LeftButton, {}, centre("ColReglee", kGenrePublipostageRetard));
    QApplication::processEvents();
    test::SauverImage(hote.get(), "liste-publipostage-disque-SEC");
    // The widgets go before the base is closed; liste and L must not be used after this.
    hote.reset();
    EXPECT_TRUE(messages.empty()) << messages.front();

    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    ASSERT_FALSE(BaseChargee());
    ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());
    const auto a = LireEnregistrement<Absence>(absence);
    const auto t = LireEnregistrement<Retard>(retard);
    ASSERT_TRUE(a && t);
    EXPECT_EQ(a->Selection, 1) << "the ticked letter kept";
    // The flag left alone is checked on each event too, which would expose a click landing on the
    // wrong row or column.
    EXPECT_EQ(a->Regle, 0);
    EXPECT_EQ(t->Regle, 1) << "the settled lateness kept";
    EXPECT_EQ(t->Selection, 0);
}

} // namespace listepublipostagedisque
} // namespace
