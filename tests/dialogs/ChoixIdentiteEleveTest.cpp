// The choice lists of the pupil's form as a user uses them: create an establishment on the creation row
// (refused when it already exists, created in another town), choose a class (the default empty class
// never shown), delete a place in use (a question) or not. The base is read again after each gesture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "controls/DialoguesPourEcrans.h"
#include "dialogs/ChoixIdentiteEleve.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/Attente.h"
#include "dialogs/RepondeurSaisie.h"
#include "objectdb/Traduction.h"
#include "people/pupils/picklists/ListeRegimes.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "recordstore/Interlocuteurs.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "controls/AdministrationPourEcrans.h"

namespace tvl {
namespace {

// Works the pupil form's choice lists with simulated mouse and keys, on an empty base created for
// each test. Ouvrir sets up the gesture to play and then opens the list asked for; the gesture
// runs while the window shows, and the base is read once it has closed. Typed entries come from
// RepondeurSaisie, and answers to questions from the reponses queue through the message hook. The
// regimes list is opened directly with RemplirListeRegimes, which sets up the same window for it.
TVyxStringList* GrilleChoixIdentite() { return FicheListeSelection->ListeSelection->Liste; }
// The point is relative to the grid's client area, where the clicks are sent. Row 0 is the title
// and row 1 the creation row, so data start at row 2.
QPoint CentreChoixIdentite(int col, int row) {
    vcl::TRect r;
    GrilleChoixIdentite()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
void CliquerChoixIdentite(int col, int row) { QTest::mouseClick(GrilleChoixIdentite()->Client(), Qt::LeftButton, {}, CentreChoixIdentite(col, row)); }
void CliquerChoixIdentite(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

class ChoixIdentite : public ::testing::Test {
protected:
    std::vector<std::string> messages;
    // Answers for the coming messages, first in, first out; an OK message uses one up as well.
    std::vector<int> reponses;
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            // A queued answer comes first. With the queue empty, the message gets OK if it has
            // that button and Yes otherwise, so an unexpected question would be accepted silently:
            // tests that expect none have to check that messages is empty.
            if (!reponses.empty()) {
                const int r = reponses.front();
                reponses.erase(reponses.begin());
                return r;
            }
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        // TearDown goes back through these steps in reverse: the choice lists, then the base, then
        // the interlocutor types.
        essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        InitialiserChoixIdentiteEleve();
    }
    void TearDown() override {
        FinaliserChoixIdentiteEleve();
        // TearDown also runs when an ASSERT in SetUp has failed, in which case there may be no
        // base to close.
        if (BaseChargee()) FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    // The responder has to exist before the list opens and last until it closes, hence the local
    // variable around the call. The result tells whether a row was chosen.
    bool Ouvrir(ListeChoix l, std::function<void(TFicheListeSelection*)> geste) {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) { geste(f); });
        return ChoisirDansListeChoix(l);
    }
};

TEST_F(ChoixIdentite, EtablissementCreeSurLaLigneDeCreation) {
    // This one has a code while the entries below leave it blank, so the clash rests on acronym,
    // name and town.
    ASSERT_TRUE(CreerEtablissement("0690001A", "CLG", "JEAN MOULIN", "LYON"));
    {
        // without code, acronym, name and town of an existing establishment: refused
        test::RepondeurSaisie saisies({"", "CLG", "JEAN MOULIN", "LYON"});
        Ouvrir(ListeChoix::Etablissements, [&](TFicheListeSelection* f) {
            CliquerChoixIdentite(0, 1);
            // Lets the four fields be answered before the window is left; the check that follows
            // reports an entry that stopped short.
            TVL_ATTENDRE_QUE(saisies.Reponses() >= 4);
            EXPECT_GE(saisies.Reponses(), 4);
            CliquerChoixIdentite(f->BtnAnnuler);
        });
    }
    EXPECT_EQ(UniteEtablissements().Compter(), 1u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlConstNomDejaDansListe"));
    // Emptied so that the later check speaks of the second creation alone.
    messages.clear();
    bool choisi = false;
    {
        // The town alone differs, which is enough to make it another establishment.
        test::RepondeurSaisie saisies({"", "CLG", "JEAN MOULIN", "VILLEURBANNE"});
        choisi = Ouvrir(ListeChoix::Etablissements, [&](TFicheListeSelection* f) {
            CliquerChoixIdentite(0, 1);
            TVL_ATTENDRE_QUE(saisies.Reponses() >= 4);
            EXPECT_GE(saisies.Reponses(), 4);
            test::SauverImage(f, "choix-etablissements");
            // No row is clicked first: the creation itself must have selected the new row for
            // Valider to return it.
            CliquerChoixIdentite(f->BtnValider);
        });
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(UniteEtablissements().Compter(), 2u);
    ASSERT_TRUE(choisi) << "the new establishment is selected and validated";
    EXPECT_EQ(EtablissementCourant().Lieu.Texte(), "VILLEURBANNE");
}

// A regime made in its small list while the regimes' selection window shows is listed there at once,
// as the small list asks the dialogs.
TEST_F(ChoixIdentite, LaSelectionDesRegimesSuitUneCreation) {
    // Starting at -1 makes the test fail if the window never opens, as avant must end above 0.
    int avant = -1, apres = -1;
    test::Repondeur<TFicheSelection> r([&](TFicheSelection* f) {
        avant = CompterLignesAffichees();
        EXPECT_TRUE(CreerRegimeEleve("INTERNAT DE SEMAINE", 3));
        // Called through the DialoguesEcrans hook, as the small list does, and before the second
        // count, which must see the refreshed rows.
        DialoguesEcrans.PreparerSelectionRegimes();
        apres = CompterLignesAffichees();
        // Escape closes the window with no choice made, hence the false expected from
        // ChoisirRegime.
        QTest::keyClick(f->ListeSelection->Liste, Qt::Key_Escape);
    });
    uint32_t regime = 0;
    EXPECT_FALSE(DialoguesEcrans.ChoisirRegime(nullptr, regime));
    EXPECT_GT(avant, 0);
    EXPECT_EQ(apres, avant + 1);
}

TEST_F(ChoixIdentite, ClassesSansLaClasseVide) {
    // Created out of order on purpose: the list shows 3A, 5C, 6B, so the second data row is 5C and
    // not the second class created.
    for (const char* n : {"6B", "3A", "5C"}) ASSERT_TRUE(CreerClasse(n));
    int lignes = -1;
    const bool choisi = Ouvrir(ListeChoix::Classes, [&](TFicheListeSelection* f) {
        lignes = f->NombreLignes;
        CliquerChoixIdentite(0, 2 + 1); // the second row under the title and the creation row
        CliquerChoixIdentite(f->BtnValider);
    });
    EXPECT_EQ(lignes, 3) << "the default empty class is not listed";
    ASSERT_TRUE(choisi);
    EXPECT_EQ(ClasseCourante().Nom.Texte(), "5C");
}

// The two places take rows 2 and 3, ANNECY first. A pupil born in ANNECY makes it a place in use,
// while BREST is referred to by nobody.
TEST_F(ChoixIdentite, LieuUtiliseSupprimeApresQuestion) {
    ASSERT_TRUE(CreerLieu(0, 0, "ANNECY"));
    // Read straight after the creation, while ANNECY is still the current record; creating BREST
    // moves on from it.
    const uint32_t annecy = StockageNumeroRecordCourant(UniteLieux().Table());
    ASSERT_TRUE(CreerLieu(0, 0, "BREST"));
    ASSERT_TRUE(CreerEleve("DURAND", "Marie", 0, 39000));
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::LieuNaissance, annecy));
    // Needed because the default answer to a question is Yes, which would delete the place.
    reponses = {vcl::mrNo};
    Ouvrir(ListeChoix::Lieux, [&](TFicheListeSelection* f) {
        CliquerChoixIdentite(0, 2);
        QTest::keyClick(GrilleChoixIdentite(), Qt::Key_Delete);
        CliquerChoixIdentite(f->BtnAnnuler);
    });
    EXPECT_EQ(UniteLieux().Compter(), 2u) << "answered no: kept";
    EXPECT_EQ(messages.size(), 1u);
    messages.clear();
    Ouvrir(ListeChoix::Lieux, [&](TFicheListeSelection* f) {
        // BREST is still on row 3 because ANNECY was kept.
        CliquerChoixIdentite(0, 3);
        QTest::keyClick(GrilleChoixIdentite(), Qt::Key_Delete);
        CliquerChoixIdentite(f->BtnAnnuler);
    });
    // With the queue empty a question would have been answered Yes and the place deleted all the
    // same, so the missing message is the real proof.
    EXPECT_TRUE(messages.empty()) << "a place no pupil refers to goes without a question";
    EXPECT_EQ(UniteLieux().Compter(), 1u);
}

// Typing in the places list goes to the first label that comes at or after the typed text.
TEST_F(ChoixIdentite, FrappeDansLesLieux) {
    // No label begins with "BO"; in order, ANNECY comes before it and BREST is the first after it,
    // so BREST is the row expected.
    for (const char* l : {"ANNECY", "BREST", "CAEN"}) ASSERT_TRUE(CreerLieu(0, 0, l));
    const bool choisi = Ouvrir(ListeChoix::Lieux, [&](TFicheListeSelection* f) {
        GrilleChoixIdentite()->setFocus();
        QTest::keyClicks(GrilleChoixIdentite(), "BO");
        // Lets events still pending from the typing be handled before Valider reads the selected
        // row.
        QApplication::processEvents();
        CliquerChoixIdentite(f->BtnValider);
    });
    ASSERT_TRUE(choisi);
    EXPECT_EQ(LieuCourant().Libelle.Texte(), "BREST");
}

// The régimes list shown in the small list, as the settings screen declares it.
void RemplirListeRegimes() {
    TFicheListeSelection* f = FicheListeSelection;
    // The same window serves the other lists too, so the columns of an earlier one are cleared
    // before those of the regimes are declared.
    f->ListeSelection->SupprimerColonnes();
    f->ModeCoche = 0;
    // The creation row and editing in place are both needed: the test clicks the first and
    // double-clicks a box for the second.
    f->ListeSelection->Liste->SetVyxOptions(AvecCreation | AvecModification);
    DeclarerColonnesRegimes(f->ListeSelection);
    // The window reads its rows through these procedures, moving the table's current record; the
    // save and restore pair below allows it to be put back.
    f->ProcAccederAuPremier = AllerALaLigneRegime;
    f->ProcAvancer = AvancerRegime;
    f->ProcSauverPointeurs = [] { UniteRegimesEleve().SauverPosition(); };
    f->ProcRestaurerPointeurs = [] { UniteRegimesEleve().RestaurerPosition(); };
    // Counts the regimes alone, without the title and creation rows.
    f->NombreLignes = int32_t(UniteRegimesEleve().Compter());
}

int LigneRegime(uint32_t regime) {
    // Position 1 gives row 2. The position must be taken in the order the list shows, or the click
    // would land on another regime.
    return int(StockagePositionDuRecord(UniteRegimesEleve().Table(), regime, 2)) + 1; // below the title and creation
}

// A régime created on the creation row has no meal; a label already taken is refused. The midday meal
// taken off a régime that pupils have asks first; confirmed, it leaves its pupils' seven days; given
// back, it comes back there.
TEST_F(ChoixIdentite, RegimesCreesEtRepasBascules) {
    ASSERT_TRUE(CreerRegimeEleve("DEMI-PENSION MIDI", 1));
    const uint32_t demi = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    ASSERT_TRUE(CreerEleve("DURAND", "Marie", 0, 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::Regime, demi));
    // A day's meals add up as bits, 1 for midday and 2 for evening: Wednesday gets 3 and the six
    // other days 1.
    for (int j = 0; j < 7; ++j) ASSERT_TRUE(ModifierRegimeQuotidienEleve(j == 2 ? 3 : 1, j)); // Wednesday: evening too
    int32_t lignesApresCreation = 0;
    {
        // The first label is new and the second belongs to the regime created above, so one
        // creation and one refusal are expected.
        test::RepondeurSaisie saisies({"PENSION COMPLETE", "DEMI-PENSION MIDI"});
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
            CliquerChoixIdentite(0, 1);
            TVL_ATTENDRE_QUE(saisies.Reponses() >= 1);
            EXPECT_GE(saisies.Reponses(), 1);
            CliquerChoixIdentite(0, 1);
            TVL_ATTENDRE_QUE(saisies.Reponses() >= 2);
            EXPECT_GE(saisies.Reponses(), 2);
            lignesApresCreation = f->NombreLignes;
            test::SauverImage(f, "liste-regimes");
            CliquerChoixIdentite(f->BtnAnnuler);
        });
        OuvrirListeSelection({100, 100}, "Régimes", "", RemplirListeRegimes, nullptr, 4);
    }
    // The search also makes the regime found current, which the next line depends on.
    ASSERT_TRUE(RegimesEleveTrouverParLibelle("PENSION COMPLETE"));
    EXPECT_EQ(RegimeEleveCourant().Genre, 0) << "a new regime has no meal";
    EXPECT_EQ(lignesApresCreation, int32_t(UniteRegimesEleve().Compter())) << "the open list grows by the new row";
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe")});
    messages.clear();

    // Goes back to the pupil's record each time, since the current record may have changed, and
    // returns a copy that later changes leave alone.
    auto repas = [&] {
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        return std::vector<int>(EleveCourant().Repas, EleveCourant().Repas + 7);
    };
    const std::vector<int> avant = repas();
    ASSERT_EQ(avant[0] & 1, 1);
    // Opens the list, toggles the midday box once and cancels. The change is made by the double
    // click itself, so Annuler does not undo it.
    auto cliquerMidi = [&] {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
            // a double click on the régime's "RM" box
            QTest::mouseDClick(GrilleChoixIdentite()->Client(), Qt::LeftButton, {}, CentreChoixIdentite(1, LigneRegime(demi)));
            CliquerChoixIdentite(f->BtnAnnuler);
        });
        OuvrirListeSelection({100, 100}, "Régimes", "", RemplirListeRegimes, nullptr, 4);
    };
    reponses = {vcl::mrNo};
    cliquerMidi();
    EXPECT_EQ(messages.size(), 1u) << "a regime of pupils asks before losing a meal";
    // The regime is made current again before its fields are read, as the list may have left
    // another one current.
    StockageAllerAuRecord(UniteRegimesEleve().Table(), demi);
    EXPECT_EQ(RegimeEleveCourant().Genre, 1);
    EXPECT_EQ(repas(), avant);
    reponses = {vcl::mrYes};
    cliquerMidi();
    StockageAllerAuRecord(UniteRegimesEleve().Table(), demi);
    EXPECT_EQ(RegimeEleveCourant().Genre, 0);
    // The midday bit is removed day by day: 1 becomes 0, and Wednesday's 3 becomes 2.
    EXPECT_EQ(repas(), (std::vector<int>{0, 0, 2, 0, 0, 0, 0})) << "the midday meal leaves every day, the evening stays";
    messages.clear();
    // The regime now has no meal, so the same gesture gives midday back. The pupil still has this
    // regime, yet no question is due because nothing is lost.
    cliquerMidi();
    EXPECT_TRUE(messages.empty()) << "adding a meal asks nothing";
    // Adding the midday bit turns 0 into 1 and Wednesday's 2 into 3, which is where the days
    // started.
    EXPECT_EQ(repas(), (std::vector<int>{1, 1, 3, 1, 1, 1, 1})) << "and comes back on all seven days";
}

} // namespace
} // namespace tvl
