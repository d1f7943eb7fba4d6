// A pupil's absences in the real program on the demonstration base, today a school day of its year:
// the per-pupil recap as the first view of the recaps page (a pupil clicked in the docked panel, an
// absence clicked making its subjects bold), and the pupil file's absences tab with its three
// displays chosen with the keyboard, as the administrator and as a teacher (the follow-ups read-only
// for him); a pupil kept from a former year gets the blue title. A picture of each display.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Boucle.h"
#include "controls/Ecran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "PunitionsEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/OngletsVeto.h"
#include "controls/VclGrille.h"
#include "dialogs/PanelEleves.h"
#include "marks/fiche/ChiffresAbsencesEleve.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/pupil/AbsencesElevesVS.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "schoollife/pupil/RecapAbsRetEcran.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {
namespace {

// Chooses the session a test runs in: OuvrirPour branches on it to open the program, and Nom turns
// it into the ending of the picture names.
enum class QuiPageAbsences { Administrateur, Enseignant };

// Shared ground of the five tests. OuvrirPour opens the program and gives the pupils their
// absences; OuvrirFicheAbsences then goes through the pupils page to the absences tab, and
// ChoisirAffichage works only once that page exists. The screens keep their choices in globals, so
// the fixture holds guards on these. Member initialisers run before the constructor body, so each
// guard is bound to its global before the body writes to AffichagePeriodes.
class PageAbsencesEleveDemo : public essai_demo::PunitionsSurDemo {
public:
    // the teacher-mode rights: consult the pupil files, consult every absence
    static constexpr int kDroitProfFichesEleves = 5, kDroitProfToutesAbsences = 16;
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<uint8_t> choix_{ChoixAffichageAbsRet}, mode_{ModeDemiJourneesRecapAbsRet};
    // Last view of each of the groups 0 to 2. It is reached through a getter and a setter rather
    // than a variable, so it is saved by hand here and written back by TearDown.
    std::array<uint8_t, 3> dernieres_{};
    ::essai::ConnexionNotes connexion;

    // Puts the globals in a known state before the program opens, so that a test does not depend
    // on the views left by the one before it.
    PageAbsencesEleveDemo() {
        AffichagePeriodes = EtatAffichagePeriodes{};
        // Must come before the next statement: read after it, the entry of kGroupeRecapitulatifs
        // would already be kVueRecapAbsRet and TearDown would put back the wrong view.
        for (uint8_t g = 0; g < 3; ++g) dernieres_[g] = DerniereVueGroupeStatAbsenceRetard(g);
        // Makes the recaps page open on the per-pupil recap, which two tests assert right after
        // clicking that tab.
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs, kVueRecapAbsRet);
    }
    // The views are put back after the base teardown, so a view change made while it runs does not
    // outlast the test.
    void TearDown() override {
        PunitionsSurDemo::TearDown();
        for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres_[g]);
    }

    // Every pupil of the base absent this morning and late this afternoon, before the screens read them.
    static void DonnerAbsences() {
        // The floor drops the time of day, so a date such as 45000.6 becomes 45000 and the place
        // obtained belongs to the start of the day. Both creations below count from it.
        const uint32_t matin = ConvertirDateEnPlace(std::floor(essai_demo::JourPunitionsDemo()));
        ParcourirNumeros(UniteEleves().Table(), [&] {
            // Read from the current record while the walk stands on this pupil; the creations
            // below then work from this number.
            const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
            {
                // The walk relies on the pupil table's current record, so the position is kept
                // around the two creations and given back at the end of this block, before the
                // walk goes on.
                TPositionSauvee garde(UniteEleves().Table());
                // The absence covers the whole half-day, from its first place to its last. EXPECT
                // is used because this lambda returns a bool, and a fatal assertion can stand only
                // in a function returning void.
                EXPECT_TRUE(AbsenceCreer(eleve, 0, PremierePlaceDemiJournee(matin), DernierePlaceDemiJournee(matin), 0));
                // PremierePlaceApresMidiGrille counts within one day, so it is added to the day's
                // first place: with 10 and a day starting at place 200, the lateness falls on
                // place 210.
                EXPECT_TRUE(RetardCreer(eleve, uint32_t(PremierePlaceApresMidiGrille()) + matin, 0, 0, "", 5));
            }
            return false;
        });
    }
    // The order matters: the absences are created before a test goes to a page that shows them.
    // Both branches leave the same data, so the tests can expect the same row counts for either
    // user.
    void OuvrirPour(QuiPageAbsences qui) {
        if (qui == QuiPageAbsences::Administrateur) {
            // A fatal assertion inside a helper returns from that helper alone; this wrapper makes
            // the caller stop too, instead of going on with no window.
            ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
            DonnerAbsences();
            return;
        }
        // The creation is handed to the helper as a callback here, not called after it. Each right
        // is a pair of number and value, so both rights are set to 1.
        ASSERT_NO_FATAL_FAILURE(OuvrirEnseignantAvecDroits(connexion, {{kDroitProfFichesEleves, 1}, {kDroitProfToutesAbsences, 1}}, [] { DonnerAbsences(); }));
    }
    // Keeps the pictures of the two sessions under different names, such as
    // fiche-absences-recap-administrateur.
    static const char* Nom(QuiPageAbsences qui) { return qui == QuiPageAbsences::Administrateur ? "administrateur" : "enseignant"; }
    // Expected captions are built from the same keys as the screens, so the comparisons do not
    // hang on the wording of a translation.
    static std::string T(const char* cle) { return TraduireCle(cle); }

    // A list's data row clicked in its first column.
    static void CliquerRangee(TVyxSortedStringList* l, int rang, bool ctrl = false) {
        // A hidden list would make the click meaningless, so the failure is reported here with the
        // list's object name.
        ASSERT_TRUE(l->isVisible()) << l->objectName().toStdString();
        // The rank counts data rows from 0, without the title rows: with 3 rows of which 2 are
        // fixed, 0 is the one rank accepted.
        ASSERT_LT(rang, l->Liste->RowCount() - l->Liste->FixedRows());
        vcl::TRect r;
        // The grid numbers its rows with the title rows included, so rank 0 under two title rows
        // is grid row 2.
        l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
        // The event goes to the grid's client area, at the middle of the cell. With Ctrl the row
        // is added to the selection, which is how the tests reach two pupils.
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        // The event loop turns until it is idle, so that what the click sets off has been done
        // before the caller looks at the screens.
        essai_coquille::TournerJusquAOisivete();
    }
    // The first pupil of the pupils page clicked, the pupil file opened on its absences tab.
    void OuvrirFicheAbsences(uint32_t& eleve) {
        // The pupil comes back through the reference because a function holding fatal assertions
        // must return void.
        ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
        ASSERT_NE(FicheListeEleves(), nullptr);
        ASSERT_NO_FATAL_FAILURE(CliquerRangee(FicheListeEleves()->ListeEleves, 0));
        // The number is taken from the shared selection, not from the list, so exactly one pupil
        // must be there; it also proves that the click reached the selection.
        ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 1u);
        eleve = SelectionRessources[kVueRessourceEleves].Premier();
        ASSERT_NE(FicheAffichageDonneeEleve(), nullptr);
        QTest::mouseClick(FicheAffichageDonneeEleve()->BtnAfficherInfosEleves, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        // Asked for after the click on the button and the idle turn, since the click is what
        // brings the pupil file up.
        TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
        ASSERT_NE(fiche, nullptr);
        // Qt gives a null rectangle for a hidden tab, and the click below would then miss it.
        ASSERT_TRUE(fiche->OngletVisible(kFicheAbsences));
        QTabBar* barre = fiche->OngletInfosEleve->tabBar();
        // A tab is no widget of its own, so the click is aimed at the middle of its rectangle on
        // the bar.
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kFicheAbsences).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(FicheAbsencesElevesVS(), nullptr) << "the school-life absences page";
    }
    // The display of that rank chosen in the page's combo with the keyboard.
    static void ChoisirAffichage(int rang) {
        // Needs the absences page to be present, since its combo is read straight from it. Keys
        // are used so that the choice passes through the combo as a user's would.
        QComboBox* cb = FicheAbsencesElevesVS()->CBAffichage;
        ASSERT_TRUE(cb->isVisible());
        cb->setFocus();
        // Home goes back to the first entry whatever display was current, so the number of Down
        // keys equals the rank wanted.
        QTest::keyClick(cb, Qt::Key_Home);
        for (int i = 0; i < rang; ++i) QTest::keyClick(cb, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(cb->currentIndex(), rang);
        // The combo counts from 0 and the display from 1: rank 2, the totals, must give display 3.
        ASSERT_EQ(AffichageAbsencesElevesVS(), rang + 1);
    }
};

// Follows the recap inside the recaps page: nobody chosen, one pupil, one kind of event, two
// pupils, then another view. Each step starts from the state left by the one before, so their
// order cannot be changed.
TEST_F(PageAbsencesEleveDemo, RecapParEleveVueUneDesRecapitulatifs) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiPageAbsences::Administrateur));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
    ASSERT_NE(o, nullptr);
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageRecapitulatifs).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapAbsRet);
    TFicheAffichageRecapAbsRet* r = FicheRecapAbsRet();
    ASSERT_NE(r, nullptr);
    // The same recap form serves the recaps page and the pupil file; this tells which of the two
    // holds it.
    EXPECT_FALSE(RecapAbsRetDansFicheEleve());
    EXPECT_TRUE(VieScolaireDonnees.EcranAbsencesEleveActif()) << "the kind choice offers the infirmary visits";
    EXPECT_EQ(r->ComboChoixAbsRet->count(), 5);
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    ASSERT_NE(hote, nullptr);
    // The recap's class choice is docked in the host's criteria panel, so it must be found among
    // the host's descendants.
    EXPECT_TRUE(hote->PanelCriteresOuListe->isAncestorOf(r->PanelComboClasse));
    EXPECT_FALSE(hote->PanelTitreEtChoixComptabilisationAffichageStatistiques->isVisible()) << "the view's own titles";
    EXPECT_EQ(r->PanelTitreAbsence->Caption(), "  " + T("EcnAffRecapAbsRetSelectionnezEleve"));

    ASSERT_NE(FicheListeElevesSelection, nullptr);
    TVyxSortedStringList* panneau = FicheListeElevesSelection->ListeElevesSelection;
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(panneau, 0));
    ASSERT_EQ(ElevesCourants().size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    std::string nom;
    // The name format is 3 here and 4 in the pupil file's title; the expected text has to use the
    // one of the screen it is compared with.
    FormaterNomEleve(eleve, 3, nom);
    EXPECT_EQ(r->PanelTitreAbsence->Caption(), "  " + T("EcnAffRecapAbsRetListeDesAbsencesDe") + " " + nom);
    ASSERT_TRUE(r->ListeRecapAbsence->isVisible());
    EXPECT_EQ(r->ListeRecapAbsence->Liste->RowCount(), 2 + 1) << "two title rows, this morning's absence";
    EXPECT_EQ(r->ListeRecapRetard->Liste->RowCount(), 1 + 1);
    EXPECT_EQ(r->PanelTotaliteRetard->Caption(), " " + T("EcnAffRecapAbsRetNombreTotRetards") + " 1");
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(r->ListeRecapAbsence, 0));
    ASSERT_EQ(r->ListeRecapAbsence->NombreLignesSelectionnees(), 1);
    bool gras = false;
    // One subject meeting all three conditions is enough: bold, some minutes in the selection, and
    // as many there as in its total.
    for (const DetailMatiereRecap& d : r->Detail()) gras = gras || (d.Gras && d.MinutesSelection > 0 && d.MinutesSelection == d.MinutesTotal);
    // With no subject in the detail both sides are false and the check passes, so the test does
    // not require the pupil to have subjects that morning.
    EXPECT_EQ(gras, !r->Detail().empty()) << "the only absence's subjects bold, all its minutes";
    test::SauverImage(f, "recap-absences-eleve-hote-administrateur");

    // the absences alone, chosen with the keyboard: only their rows are gathered
    QComboBox* cb = r->ComboChoixAbsRet;
    cb->setFocus();
    QTest::keyClick(cb, Qt::Key_Home);
    // One Down after Home reaches entry 1, the absences; entry 0 is left behind.
    QTest::keyClick(cb, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ChoixAffichageAbsRet, kRecapAbsences);
    EXPECT_TRUE(r->ListeRecapAbsence->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{r->PanelListeRetards, r->PanelListeAbsenceRepas, r->PanelListeInfirmerie}) EXPECT_FALSE(w->isVisible());
    // The pupil does have a lateness, counted above, so 0 shows that its row was left out of the
    // gathering and not just hidden.
    EXPECT_EQ(RecapAbsRetNombreLignes(kEvenementRetard), 0u);
    EXPECT_EQ(RecapAbsRetNombreLignes(kEvenementAbsence), 1u);

    // two pupils: the message, no list
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(panneau, 1, true));
    // The Ctrl click has added the second pupil to the first; a plain selection of one would leave
    // the lists in place.
    ASSERT_EQ(ElevesCourants().size(), 2u);
    EXPECT_FALSE(r->PanelAffichageDesListes->isVisible());
    EXPECT_EQ(r->LabelTitrePanelAffichageRecapAbsRet->Caption(), T("EcnAffRecapAbsRetMultiSelection"));

    // the recap list's button leaves the view; the host's title strip and criteria come back
    QTest::mouseClick(hote->BtnRecapListe, Qt::LeftButton, {}, hote->BtnRecapListe->rect().center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(VueStatAbsenceRetard(), kVueRecapListe);
    EXPECT_FALSE(RecapAbsRetAffiche());
    EXPECT_FALSE(VieScolaireDonnees.EcranAbsencesEleveActif());
    EXPECT_TRUE(hote->PanelTitreEtChoixComptabilisationAffichageStatistiques->isVisible());
}

// Goes through the three displays on one pupil with one absence and one lateness of the day, then
// leaves the tab. The recap must be gone as soon as another display is chosen.
TEST_F(PageAbsencesEleveDemo, LesTroisAffichagesDeLaFicheEleve) {
    const QuiPageAbsences qui = QuiPageAbsences::Administrateur;
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(qui));
    uint32_t eleve = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirFicheAbsences(eleve));
    TFicheAbsencesElevesVS* p = FicheAbsencesElevesVS();
    // The lambda is called on the spot so that the name can be const although FormaterNomEleve
    // fills a variable.
    const std::string nom = [&] {
        std::string n;
        FormaterNomEleve(eleve, 4, n);
        return n;
    }();
    EXPECT_EQ(p->PanelTitre->Caption(), "  " + T("EcnAffAbsenceVSTitrePanel") + " " + nom);

    // 1: the recap docked in the page, over the pupil file's period (today is in the year)
    if (AffichageAbsencesElevesVS() != kAbsencesVSRecap) {
        // The page may open on another display, so the first one is chosen only when needed.
        ASSERT_NO_FATAL_FAILURE(ChoisirAffichage(0));
    }
    ASSERT_TRUE(RecapAbsRetDansFicheEleve());
    TFicheAffichageRecapAbsRet* r = FicheRecapAbsRet();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(p->PanelAbsencesVS->isAncestorOf(r->PanelAffichageRecapAbsRet));
    // In the pupil file the pupil is already known, so the form shows no class choice; its title
    // below names nobody either, as the page's own title does.
    EXPECT_FALSE(r->PanelComboClasse->isVisible());
    EXPECT_TRUE(r->PanelChoix->isVisible()) << "the counting mode in the absences' title";
    EXPECT_EQ(r->PanelTitreAbsence->Caption(), "  " + T("EcnAffRecapAbsRetListeDesAbsences"));
    EXPECT_EQ(r->ListeRecapAbsence->Liste->RowCount(), 2 + 1);
    EXPECT_EQ(r->ListeRecapRetard->Liste->RowCount(), 1 + 1);
    test::SauverImage(f, std::string("fiche-absences-recap-") + Nom(qui));

    // 2: the follow-ups, editable for the administrator only
    ASSERT_NO_FATAL_FAILURE(ChoisirAffichage(1));
    EXPECT_FALSE(RecapAbsRetAffiche());
    TVyxSortedStringList* l = p->ListeAbsencesPeriodesOuSuivis;
    ASSERT_TRUE(l->isVisible());
    EXPECT_FALSE(p->ListeAbsencesMois->isVisible());
    EXPECT_EQ(l->LireNombreColonnes(), 11);
    // A lower bound, so further follow-ups of this pupil would not break the test.
    EXPECT_GE(l->Liste->RowCount(), l->Liste->FixedRows() + 2) << "this morning's absence and this afternoon's lateness";
    // VyxOptions is a set of bits, so a single option is read by masking; the teacher's test
    // expects this same bit to be 0.
    EXPECT_NE(l->Liste->VyxOptions() & AvecModification, 0) << "the administrator changes follow-ups here";
    test::SauverImage(f, std::string("fiche-absences-suivis-") + Nom(qui));

    // 3: the totals per period of his class and per month
    ASSERT_NO_FATAL_FAILURE(ChoisirAffichage(2));
    ASSERT_TRUE(l->isVisible());
    ASSERT_TRUE(p->ListeAbsencesMois->isVisible());
    ASSERT_GE(AbsencesVS.NombrePeriodes, 1u);
    // Two rows come on top of the periods: a class with 2 periods gives 4 rows.
    EXPECT_EQ(l->Liste->RowCount(), int(AbsencesVS.NombrePeriodes) + 2);
    EXPECT_EQ(p->ListeAbsencesMois->Liste->RowCount(), 14);
    // The totals are added up from the data behind the lists, not from the text of their cells.
    float demiJournees = 0, retards = 0, retardsMois = 0;
    for (uint32_t i = 0; i < AbsencesVS.NombrePeriodes; ++i) {
        demiJournees += AbsencesVS.Periodes[i].DemiJournees;
        retards += AbsencesVS.Periodes[i].Retards;
    }
    for (const TypeAffichageAbsencesVS& m : AbsencesVS.Mois) retardsMois += m.Retards;
    EXPECT_GE(retards, 1.0f) << "this afternoon's lateness in a period";
    // The same latenesses are split by period and by month, so the sums must agree. One lateness
    // counted in two periods would give 2 against 1, and one outside the periods 0 against 1.
    EXPECT_FLOAT_EQ(retards, retardsMois);
    EXPECT_GT(demiJournees, 0.0f);
    test::SauverImage(f, std::string("fiche-absences-periodes-") + Nom(qui));

    // leaving the tab restores the display choice and drops the pupil-file period source
    QTabBar* barre = FicheAffichageInfosEleve()->OngletInfosEleve->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kFicheIdentite).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(FicheAbsencesElevesVS(), nullptr);
    EXPECT_FALSE(VueDossierEleveAffichee);
}

// A teacher reaches the recaps page's first view; the pupil file is out of his reach in the program
// (no pupils page for him, no pupil-file display on the classes page yet), so its absences page is
// docked by its own routine in his session, over the pupil he clicked in the recap's panel: the
// follow-ups are read-only for him.
TEST_F(PageAbsencesEleveDemo, EnseignantRecapEtSuivisEnLecture) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiPageAbsences::Enseignant));
    ASSERT_TRUE(ModeEnseignant());
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
    ASSERT_NE(o, nullptr);
    // Checked first because a tab hidden from the teacher would have no rectangle to click.
    ASSERT_TRUE(o->isTabVisible(kPageRecapitulatifs));
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageRecapitulatifs).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapAbsRet);
    TFicheAffichageRecapAbsRet* r = FicheRecapAbsRet();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(FicheListeElevesSelection, nullptr);
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(FicheListeElevesSelection->ListeElevesSelection, 0));
    ASSERT_EQ(ElevesCourants().size(), 1u);
    EXPECT_EQ(r->ListeRecapAbsence->Liste->RowCount(), 2 + 1);
    // the lateness alone, chosen with the keyboard
    QComboBox* cb = r->ComboChoixAbsRet;
    cb->setFocus();
    QTest::keyClick(cb, Qt::Key_Home);
    // The constant serves as the number of Down keys too, so the combo's entries must stay in the
    // order of these values.
    for (int i = 0; i < kRecapRetards; ++i) QTest::keyClick(cb, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ChoixAffichageAbsRet, kRecapRetards);
    EXPECT_FALSE(r->PanelListeAbsences->isVisible());
    EXPECT_TRUE(r->ListeRecapRetard->isVisible());
    EXPECT_FALSE(r->PanelListeAbsenceRepas->isVisible());
    test::SauverImage(f, "recap-absences-eleve-hote-retards-enseignant");
    // the recap leaves with its page
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageSaisieAbsences).center());
    essai_coquille::TournerJusquAOisivete();
    // The recap has to be gone here, as the page docked below will bring it up again inside
    // another panel.
    ASSERT_FALSE(RecapAbsRetAffiche());

    // A local panel plays the part of the pupil file. It is destroyed at the end of the test,
    // which is why the page is withdrawn from it before that.
    TVyxPanel hote;
    hote.SetBounds(0, 0, 1100, 600);
    // Shown before the docking because a Qt child counts as visible only if its parents are, and
    // ChoisirAffichage requires a visible combo.
    hote.show();
    // No pupil is passed: the page works from the selection made by the click in the recap's
    // panel.
    AfficherAbsencesElevesVS(&hote);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAbsencesElevesVS(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChoisirAffichage(1));
    TVyxSortedStringList* l = FicheAbsencesElevesVS()->ListeAbsencesPeriodesOuSuivis;
    ASSERT_TRUE(l->isVisible());
    EXPECT_GE(l->Liste->RowCount(), l->Liste->FixedRows() + 2);
    // The three options are masked together, so the result is 0 only if none of them is on.
    EXPECT_EQ(l->Liste->VyxOptions() & (AvecModification | AvecSuppression | AvecMultiSelec), 0) << "read-only for a teacher";
    // The picture is taken of the local panel, since the page is not in the main window here.
    test::SauverImage(&hote, "fiche-absences-suivis-enseignant");
    ASSERT_NO_FATAL_FAILURE(ChoisirAffichage(0));
    EXPECT_TRUE(RecapAbsRetDansFicheEleve());
    test::SauverImage(&hote, "fiche-absences-recap-enseignant");
    // Takes the page out while its panel still exists; the recap docked in it must go as well.
    RetirerAbsencesElevesVS();
    EXPECT_FALSE(RecapAbsRetAffiche());
}

// Two pupils chosen in the pupils page: the recap shows its own message in place of the page's title,
// which names nobody; the totals hide both lists under the count of pupils.
TEST_F(PageAbsencesEleveDemo, DeuxElevesDansLaFicheEleve) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiPageAbsences::Administrateur));
    uint32_t eleve = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirFicheAbsences(eleve));
    TFicheAbsencesElevesVS* p = FicheAbsencesElevesVS();
    // The check of the title below concerns the recap display, so it is put in place first if
    // another one is current.
    if (AffichageAbsencesElevesVS() != kAbsencesVSRecap) {
        ASSERT_NO_FATAL_FAILURE(ChoisirAffichage(0));
    }
    // A title with one pupil is required first, otherwise the empty title expected further down
    // would prove nothing.
    ASSERT_FALSE(p->PanelTitre->Caption().empty());
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(FicheListeEleves()->ListeEleves, 1, true));
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 2u);
    // Choosing a second pupil must refresh the page in place, not rebuild it; the pointer p is
    // used again below and relies on this.
    ASSERT_EQ(FicheAbsencesElevesVS(), p);
    TFicheAffichageRecapAbsRet* r = FicheRecapAbsRet();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(p->PanelAbsencesVS->isVisible());
    EXPECT_TRUE(r->LabelTitrePanelAffichageRecapAbsRet->isVisible());
    EXPECT_EQ(r->LabelTitrePanelAffichageRecapAbsRet->Caption(), T("EcnAffRecapAbsRetMultiSelection"));
    EXPECT_EQ(p->PanelTitre->Caption(), "") << "no single pupil's name over two pupils";
    test::SauverImage(f, "fiche-absences-recap-deux-eleves-administrateur");

    ASSERT_NO_FATAL_FAILURE(ChoisirAffichage(2));
    EXPECT_FALSE(p->ListeAbsencesPeriodesOuSuivis->isVisible());
    EXPECT_FALSE(p->ListeAbsencesMois->isVisible());
    // The totals do have a title for several pupils: the count, here 2, stands between two spaces
    // and the translated text.
    EXPECT_EQ(p->PanelTitre->Caption(), "  2 " + T("EcnAffAbsenceVSTitrePanelMulti"));
}

// A class noted by semesters: two period rows, "Semestre 1" and "Semestre 2".
TEST_F(PageAbsencesEleveDemo, ClasseNoteeParSemestres) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiPageAbsences::Administrateur));
    uint32_t eleve = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirFicheAbsences(eleve));
    const CalendrierBase cal = LireCalendrier();
    // The class is looked up over the year from its first day to 364 days later, which makes 365
    // dates with both ends.
    const uint32_t classe = LireClasseEleveEntreDates(eleve, cal.PremierJour, cal.PremierJour + 364);
    // 0 stands for no class, and the changes below need a real one.
    ASSERT_NE(classe, 0u);
    // Kept so that the class can be given back its own way of being noted at the end.
    const uint8_t avant = LireGenreNotationClasse(classe);
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 2));
    // Chosen after the change, so that the totals are worked out with the new periods.
    ASSERT_NO_FATAL_FAILURE(ChoisirAffichage(2));
    TFicheAbsencesElevesVS* p = FicheAbsencesElevesVS();
    EXPECT_EQ(p->ListeAbsencesPeriodesOuSuivis->Liste->RowCount(), 2 + 2);
    // Fatal, because entries 0 and 1 are read just after.
    ASSERT_EQ(AbsencesVS.NombrePeriodes, 2u);
    EXPECT_EQ(AbsencesVS.Periodes[0].Libelle, T("TvlFicheSemestre1"));
    EXPECT_EQ(AbsencesVS.Periodes[1].Libelle, T("TvlFicheSemestre2"));
    test::SauverImage(f, "fiche-absences-semestres-administrateur");
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, avant));
}

// Marks the open pupil as belonging to a former year, refreshes the page and expects a message in
// place of the displays.
TEST_F(PageAbsencesEleveDemo, EleveDUneAnneePrecedente) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiPageAbsences::Administrateur));
    uint32_t eleve = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirFicheAbsences(eleve));
    {
        // The braces end this guard before the refresh, so the table is back at its former
        // position when the page reads it.
        TPositionSauvee garde(UniteEleves().Table());
        // ModifierHistoriqueEleve is given no pupil and acts on the current record, so the table
        // must stand on this one first.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        ASSERT_TRUE(ModifierHistoriqueEleve(true));
    }
    // The mark was written straight to the table, with no click on a screen, so the page is asked
    // to refresh itself.
    ActualiserAbsencesElevesVS();
    TFicheAbsencesElevesVS* p = FicheAbsencesElevesVS();
    EXPECT_EQ(p->PanelTitre->Caption(), "  " + T("EcnAffAbsenceVSAucuneInfoDisponible"));
    EXPECT_EQ(p->PanelTitre->Font().Color(), vcl::clBlue);
    EXPECT_FALSE(p->PanelAbsencesVS->isVisible());
    test::SauverImage(f, "fiche-absences-annee-precedente-administrateur");
    {
        // The same steps put the mark back to false, again on the right record and with the
        // position kept.
        TPositionSauvee garde(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        ASSERT_TRUE(ModifierHistoriqueEleve(false));
    }
}

} // namespace
} // namespace tvl
