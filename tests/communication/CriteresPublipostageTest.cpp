// The criteria panel of the absence mail merge, alone in a window, driven with the mouse and the keys
// over a small base: two classes, the reason "MAL" used by one absence of ANNE, and one absence of
// BRUNO without reason, both in the mode-2 period. The panel has no rights of its own: nobody is
// logged in, and its pictures say so. Its refresh is the program's fill, counted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "GardeCrochet.h"
#include "communication/mailmerge/CriteresPublipostage.h"
#include "communication/mailmerge/RemplissagePublipostage.h"
#include "controls/Ecran.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/ListeSelection.h"
#include "objectdb/Traduction.h"
#include "people/pupils/ExtractionEleves.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"

using namespace tvl;

namespace {
namespace criterespublipostage {

using QZ = essai::Quinzaine;

// Shows the criteria panel in a window of its own and sends it real mouse and key events. The
// panel writes each choice into global state (the kinds, the pupil criteria, the absence and
// lateness criteria) and then calls its ActualiserListe hook, which here counts the call and runs
// the real fill; Lignes reads the number of rows that come out. A test that changes a global
// directly has to call ActualiserListePublipostage afterwards, so that the panel and the rows
// follow. SetUp builds the base, then the criteria, then the panel, and TearDown undoes this from
// the panel backwards.
class CriteresPublipostage_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        quinzaine.emplace();
        InitialiserLignesPublipostage();
        ASSERT_TRUE(CreerClasse("6A"));
        ASSERT_TRUE(CreerClasse("6B"));
        ASSERT_TRUE(MotifAbsenceCreer("Maladie"));
        // Read straight after the creation, while the new reason is still the current record.
        mal = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        anne = CreerEleve("MARTIN", "Anne");
        bruno = CreerEleve("PETIT", "Bruno");
        quinzaine->Cours({});
        // Anne is absent on day 7 from place 0 to 1, with the reason; Bruno on day 8 from place 0
        // to 3, with 0 for no reason. Both days lie within the period of days 1 to 30 set below.
        ASSERT_TRUE(AbsenceCreer(anne, mal, QZ::Place(7, 0), QZ::Place(7, 1), 0));
        ASSERT_TRUE(AbsenceCreer(bruno, 0, QZ::Place(8, 0), QZ::Place(8, 3), 0));

        InitialiserFiltresVieScolaire(VieScolaire);
        for (CriteresCourrier* c : {&VieScolaire.CriteresAbsences, &VieScolaire.CriteresRetards}) {
            c->DateDebut = QZ::Jour(1);
            c->DateFin = QZ::Jour(30);
        }
        ReinitialiserCriteresPublipostage(CriteresPublipostageEleves);
        ModePublipostage = 2;
        // The kinds are a set of bits: 1 for absences, 2 for lateness, so 3 shows both.
        GenresPublipostage = 1;
        CriteresEleveActifs = false;

        volet.emplace();
        // The hook is set before the first refresh because that refresh fills the rows too.
        volet->ActualiserListe = [this] {
            ++actualisations;
            PublipostageRemplir();
        };
        volet->ActualiserListePublipostage();
        // The first refresh has gone through the hook as well; starting again from 0 lets a test
        // count the refreshes of its own clicks.
        actualisations = 0;
        volet->show();
        volet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*volet));
    }
    void TearDown() override {
        // The panel goes first, since its hook points back to this fixture and its fill needs the
        // rows and the base, which are released after it.
        volet.reset();
        FinaliserLignesPublipostage();
        quinzaine.reset();
        essai::RendreBase();
    }

    // Returns the number of the record just created, which is the current one. The check is an
    // EXPECT because a fatal assertion can't be used in a function that returns a value.
    static uint32_t CreerEleve(const char* nom, const char* prenom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.DateNaissance = EncoderDate(2012, 3, 14);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // A check box or radio button reacts on its mark and its text, not on the blank space to their
    // right, so buttons are clicked 8 pixels from their left edge, at mid-height. Other widgets
    // are clicked in the centre. The pending events are then run, so that the caller sees the
    // settled state.
    static void Cliquer(QWidget* w) {
        const QPoint p = qobject_cast<QAbstractButton*>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    // The in-place entry over a number panel: clicked, the text typed, then Enter.
    static void Saisir(TVyxPanel* panneau, const char* texte) {
        // Queued before the click: a zero timer fires once events are processed again, and by then
        // the click has opened the entry.
        QTimer::singleShot(0, [texte] {
            // A failure here leaves this lambda only; it marks the test as failed, but the caller
            // goes on.
            ASSERT_TRUE(ChampSaisieNumerique);
            // Selects the number already there, so that the typed text replaces it instead of
            // being added to it.
            QTest::keyClick(ChampSaisieNumerique, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(ChampSaisieNumerique, texte);
            QTest::keyClick(ChampSaisieNumerique, Qt::Key_Return);
        });
        Cliquer(panneau);
    }
    // A pick list opened by the button and closed by one of its own buttons.
    static void ChoisirPuis(TVyxSpeedButton* bouton, bool valider) {
        // Queued before the click for the same reason as in Saisir: the list must be open when its
        // button is pressed.
        QTimer::singleShot(0, [valider] {
            ASSERT_TRUE(FicheListeSelection);
            Cliquer(valider ? static_cast<QWidget*>(FicheListeSelection->BtnValider)
                            : static_cast<QWidget*>(FicheListeSelection->BtnAnnuler));
        });
        Cliquer(bouton);
    }
    static std::string Legende(vcl::TLabel* l) { return l->Caption(); }
    uint32_t Lignes() const { return PublipostageNombreLignes(); }

    std::optional<QZ> quinzaine;
    // Members are built before SetUp runs, so these guards meet the globals before SetUp changes
    // them.
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<CriteresPublipostageEleve> eleves_{CriteresPublipostageEleves};
    essai::GardeCrochet<uint8_t> mode_{ModePublipostage}, genres_{GenresPublipostage};
    essai::GardeCrochet<bool> actifs_{CriteresEleveActifs};
    essai::GardeCrochet<std::vector<uint32_t>> listes_{ElevesPublipostage};
    // Optional, so that the panel can be built after the base and the criteria and destroyed
    // before them.
    std::optional<TVoletCriteresPublipostage> volet;
    uint32_t mal = 0, anne = 0, bruno = 0;
    int actualisations = 0;
};

// Unticking the only kind ticks it again; kinds add up; every click rebuilds the rows.
TEST_F(CriteresPublipostage_, LeDernierGenreResteCoche) {
    // The kinds go from 1 to 0 and are put back to 1, then 1 + 2 gives 3, then 3 - 1 leaves 2:
    // absences can be unticked once lateness is there to remain.
    Cliquer(volet->CbAfficherAbsences);
    EXPECT_EQ(GenresPublipostage, 1);
    EXPECT_TRUE(volet->CbAfficherAbsences->isChecked());
    EXPECT_EQ(actualisations, 1);
    Cliquer(volet->CBAfficherRetards);
    EXPECT_EQ(GenresPublipostage, 3);
    Cliquer(volet->CbAfficherAbsences);
    EXPECT_EQ(GenresPublipostage, 2);
    EXPECT_FALSE(volet->CbAfficherAbsences->isChecked());
    EXPECT_FALSE(volet->CBAfficherAbsencesCritere->isChecked()) << "the block title's box shows the same bit";
    EXPECT_FALSE(volet->CheckBoxDuree->isEnabled()) << "absences not shown: their criteria are off";
    EXPECT_EQ(Lignes(), 0u) << "no lateness in the base";
}

// In mode 2 a kind's click switches the pupil count filter off and refills the count-kind combo.
TEST_F(CriteresPublipostage_, UnGenreEteintLeFiltreDeCompte) {
    Cliquer(volet->RBSelonCriteresEleve);
    ASSERT_TRUE(CriteresEleveActifs);
    Cliquer(volet->CBAvecCritereEleveAbsRet);
    // Fatal, because the checks after the next click would pass without proving anything if the
    // filter had not been on.
    ASSERT_TRUE(CriteresPublipostageEleves.FiltreNombre);
    EXPECT_TRUE(volet->CBCritereEleveAbsRet->isEnabled());
    EXPECT_EQ(volet->CBCritereEleveAbsRet->count(), 2);
    Cliquer(volet->CBAfficherRetards);
    EXPECT_FALSE(CriteresPublipostageEleves.FiltreNombre);
    EXPECT_FALSE(volet->CBAvecCritereEleveAbsRet->isChecked());
    EXPECT_FALSE(volet->CBCritereEleveAbsRet->isEnabled());
    // The refilled combo starts again from its first kind.
    EXPECT_EQ(CriteresPublipostageEleves.GenreNombre, 0);
}

// The yes/no pairs never leave both boxes empty.
TEST_F(CriteresPublipostage_, PairesOuiNon) {
    struct Cas {
        QCheckBox* boite;
        // A pointer to member, so that one loop can check three different fields of the same
        // criteria.
        uint8_t CriteresCourrier::*octet;
        uint8_t attendu;
        const char* pourquoi;
    };
    // Bit 1 is OUI and bit 2 is NON. The rows build on each other, so their order matters: 3
    // without OUI gives 2; 2 without NON would give 0 and becomes 1; 1 with NON gives 3 again. The
    // last two rows each start from a pair still at 3.
    const Cas cas[] = {
        {volet->CheckBoxOuiRecevable, &CriteresCourrier::Recevable, 2, "both ticked, OUI unticked: NON alone"},
        {volet->CheckBoxNonRecevable, &CriteresCourrier::Recevable, 1, "NON alone unticked: the tick moves to OUI"},
        {volet->CheckBoxNonRecevable, &CriteresCourrier::Recevable, 3, "NON ticked again: both"},
        {volet->CheckBoxNonSante, &CriteresCourrier::MotifSante, 1, "health: NON unticked"},
        {volet->CheckBoxOuiHorsEtab, &CriteresCourrier::HorsEtablissement, 2, "outside: OUI unticked"},
    };
    for (const Cas& c : cas) {
        Cliquer(c.boite);
        EXPECT_EQ(VieScolaire.CriteresAbsences.*c.octet, c.attendu) << c.pourquoi;
    }
    EXPECT_FALSE(volet->CheckBoxOuiHorsEtab->isChecked());
    EXPECT_TRUE(volet->CheckBoxNonHorsEtab->isChecked());
    // One refresh for each click, including the one where the tick moved to the other box.
    EXPECT_EQ(actualisations, int(std::size(cas)));
}

// A number entry keeps 0 to 150; 151, a cancelled entry or a disabled panel change nothing.
TEST_F(CriteresPublipostage_, SaisieDesNombres) {
    // The number panel takes clicks only while this box is ticked, so it is switched on before the
    // entries.
    Cliquer(volet->CBNombreCourrierAbsence);
    ASSERT_TRUE(volet->PanelNombreCourrierAbsence->isEnabled());
    struct Cas {
        const char* tape;
        int32_t attendu;
    };
    // Each entry starts from what the previous one left: 150 is the highest value kept, 151 leaves
    // that 150 in place, and 0 is the lowest value kept.
    for (const Cas c : {Cas{"150", 150}, Cas{"151", 150}, Cas{"0", 0}, Cas{"7", 7}}) {
        Saisir(volet->PanelNombreCourrierAbsence, c.tape);
        EXPECT_EQ(VieScolaire.CriteresAbsences.N, c.attendu) << c.tape;
        EXPECT_EQ(volet->PanelNombreCourrierAbsence->Caption(), std::to_string(c.attendu)) << c.tape;
    }
    // the lateness count's panel is off while its box is not ticked
    EXPECT_FALSE(volet->PanelNombreCourrierRetard->isEnabled());
    // A plain click instead of Saisir, since no entry field is due to open; the count must stay at
    // the 1 it started with.
    Cliquer(volet->PanelNombreCourrierRetard);
    EXPECT_FALSE(ChampSaisieNumerique);
    EXPECT_EQ(VieScolaire.CriteresRetards.N, 1);
}

// The duration filter, its unit and its threshold set from the panel decide the rows: Anne's
// morning is one raw half-day, Bruno's whole day two.
TEST_F(CriteresPublipostage_, LaDureeFiltreLesLignes) {
    // Before the duration filter is ticked both absences have a row, and the unit combo is off.
    EXPECT_EQ(Lignes(), 2u);
    EXPECT_FALSE(volet->ComboBoxUniteDuree->isEnabled());
    Cliquer(volet->CheckBoxDuree);
    ASSERT_TRUE(VieScolaire.CriteresAbsences.FiltreDuree);
    ASSERT_TRUE(volet->ComboBoxUniteDuree->isEnabled());
    volet->ComboBoxUniteDuree->setFocus();
    // One step down moves the combo from its first unit to the second, stored as 1.
    QTest::keyClick(volet->ComboBoxUniteDuree, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(VieScolaire.CriteresAbsences.UniteDuree, 1) << "raw half-days";
    EXPECT_EQ(Lignes(), 1u) << "strictly more than one half-day: Bruno's day only";
    // The comparison is strict. Against a threshold of 1, Anne's 1 half-day fails and Bruno's 2
    // pass, giving one row; against 0 both pass, giving two.
    Saisir(volet->PanelDureeAbsence, "0");
    EXPECT_EQ(VieScolaire.CriteresAbsences.DureeMinimale, 0);
    EXPECT_EQ(Lignes(), 2u);
    test::SauverImage(&*volet, "criteres-publipostage-mode2-sans-utilisateur");
}

// "Toutes" switches off the letters count, the no-reply box and the duration, whatever they hold.
TEST_F(CriteresPublipostage_, ToutesEteintLesCriteres) {
    Cliquer(volet->CBNombreCourrierAbsence);
    Cliquer(volet->CheckBoxDuree);
    // Makes sure that the dependent boxes are on before the click; otherwise finding them disabled
    // afterwards would prove nothing.
    ASSERT_TRUE(volet->CBSeulCourrierAbsenceAvecReponse->isEnabled());
    Cliquer(volet->RBTousAbsence);
    EXPECT_TRUE(VieScolaire.CriteresAbsences.ToutesLesLignes);
    EXPECT_FALSE(volet->RBSelonCriteresAbsence->isChecked());
    // Listed as plain widgets so that one loop covers boxes, panels and the combo; the object name
    // tells which one failed.
    for (QWidget* w : std::initializer_list<QWidget*>{volet->CBNombreCourrierAbsence, volet->PanelNombreCourrierAbsence,
                                                      volet->CBSeulCourrierAbsenceAvecReponse, volet->CheckBoxDuree,
                                                      volet->ComboBoxUniteDuree, volet->PanelDureeAbsence})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(VieScolaire.CriteresAbsences.AuMoinsNCourriers) << "the stored values stay";
    // The number panel comes back without its box being ticked again, because the stored criteria
    // were kept.
    Cliquer(volet->RBSelonCriteresAbsence);
    EXPECT_FALSE(VieScolaire.CriteresAbsences.ToutesLesLignes);
    EXPECT_TRUE(volet->PanelNombreCourrierAbsence->isEnabled());
}

// A click on a radio button of a pair picks its side, also when that side is already ticked.
TEST_F(CriteresPublipostage_, UnClicSurLeCoteCocheLeGarde) {
    // 3 shows absences and lateness together: the criteria of a kind that is not shown are
    // disabled, and its radio buttons could not be tested.
    GenresPublipostage = 3;
    volet->ActualiserListePublipostage();
    struct Paire {
        QRadioButton *tous, *selon;
        // Reads the stored side of the pair as true for "by criteria". Two of the globals say the
        // opposite, all rows, and are therefore negated below.
        std::function<bool()> selonCriteres;
    };
    const Paire paires[] = {
        {volet->RBTousEleves, volet->RBSelonCriteresEleve, [] { return CriteresEleveActifs; }},
        {volet->RBTousAbsence, volet->RBSelonCriteresAbsence, [] { return !VieScolaire.CriteresAbsences.ToutesLesLignes; }},
        {volet->RBTousRetard, volet->RBSelonCriteresRetard, [] { return !VieScolaire.CriteresRetards.ToutesLesLignes; }}};
    for (const Paire& p : paires) {
        const std::string nom = p.tous->objectName().toStdString();
        // each button twice: the second click finds its side ticked
        for (bool selon : {true, true, false, false}) {
            Cliquer(selon ? p.selon : p.tous);
            // The stored value and both buttons must agree, so that neither two ticked sides nor
            // none can go unnoticed.
            EXPECT_EQ(p.selonCriteres(), selon) << nom;
            EXPECT_EQ(p.selon->isChecked(), selon) << nom;
            EXPECT_EQ(p.tous->isChecked(), !selon) << nom;
        }
    }
}

// Opening the classes list resets the groups, levels and regimes even when it is cancelled; the
// grouping already chosen resets the selections without rebuilding the rows.
TEST_F(CriteresPublipostage_, ListesEtRegroupements) {
    Cliquer(volet->RBSelonCriteresEleve);
    // Emptied so that the reset shows: after the cancelled list, both sets must equal those of a
    // freshly reset criteria object.
    CriteresPublipostageEleves.Groupes.clear();
    CriteresPublipostageEleves.Regimes.clear();
    const auto classes = CriteresPublipostageEleves.Classes;
    ChoisirPuis(volet->BtnSelectionEleve, false);
    EXPECT_EQ(CriteresPublipostageEleves.Classes, classes) << "cancelled: the classes as they were";
    // Serves as the reference for what a reset gives, so that no list of groups or regimes has to
    // be written out here.
    CriteresPublipostageEleve tous;
    ReinitialiserCriteresPublipostage(tous);
    EXPECT_EQ(CriteresPublipostageEleves.Groupes, tous.Groupes);
    EXPECT_EQ(CriteresPublipostageEleves.Regimes, tous.Regimes);
    EXPECT_EQ(Legende(volet->LabelNClasse), TraduireCle("EcnExtractionEleveToutes"));
    EXPECT_EQ(Legende(volet->LabelNNiveau), TraduireCle("EcnExtractionEleveTous")) << "every named level";
    EXPECT_EQ(Legende(volet->LabelNGroupe), TraduireCle("EcnExtractionEleveTous"));

    // Narrowed to one class, which the label must then name in brackets; the click on the grouping
    // below has to widen it to every class again.
    CriteresPublipostageEleves.Classes = {*classes.begin()};
    volet->ActualiserListePublipostage();
    std::string nom;
    LireNomClasse(*classes.begin(), nom);
    EXPECT_EQ(Legende(volet->LabelNClasse), "(" + nom + ")");
    // Taken after the direct refresh above, which has itself moved the counter.
    const int avant = actualisations;
    Cliquer(volet->RdBtnClasse);
    EXPECT_EQ(actualisations, avant) << "the same grouping: no refill";
    EXPECT_EQ(CriteresPublipostageEleves.Classes, tous.Classes);
    EXPECT_TRUE(volet->RdBtnClasse->isChecked());
    // Another grouping, unlike the one already chosen, does rebuild the rows, and once only.
    Cliquer(volet->RdBtnGroupe);
    EXPECT_EQ(CriteresPublipostageEleves.Appartenance, 1);
    EXPECT_EQ(actualisations, avant + 1);
    EXPECT_FALSE(volet->RdBtnClasse->isChecked());
}

// The reasons counter: all, the no-reason entry alone, the one reason alone, none.
TEST_F(CriteresPublipostage_, CompteurDesMotifs) {
    struct Cas {
        std::set<uint32_t> motifs;
        std::string attendu;
    };
    // The first set covers the no-reason entry and, once the loop has added it, the reason of
    // Anne's absence, so it reads as all. The set with 0 alone gets the no-reason label, and 1000
    // is a number that neither absence uses, so it counts as none.
    const Cas cas[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "(" + TraduireCle("EcnAffPublipostageTous") + ")"},
        {{0}, TraduireCle("EcnAffPublipostageMNEC")},
        {{1000}, TraduireCle("EcnAffPublipostageAucun")},
    };
    for (const Cas& c : cas) {
        VieScolaire.CriteresAbsences.Motifs = c.motifs;
        VieScolaire.CriteresAbsences.Motifs.insert(c.motifs.begin(), c.motifs.end());
        // The real reason is added to the large set alone; in the two single-entry rows it would
        // change the label under test.
        if (c.motifs.size() > 1) VieScolaire.CriteresAbsences.Motifs.insert(mal);
        volet->ActualiserListePublipostage();
        EXPECT_EQ(Legende(volet->LabelNExtraitAbsence), c.attendu);
    }
    VieScolaire.CriteresAbsences.Motifs = {mal};
    volet->ActualiserListePublipostage();
    const auto m = LireEnregistrement<MotifAbsence>(UniteMotifsAbsence(), mal);
    // Fatal, since the record is read through m on the next line.
    ASSERT_TRUE(m);
    EXPECT_EQ(Legende(volet->LabelNExtraitAbsence), "(" + m->Code.Texte() + ")");
    // Bruno's absence has no reason, and the set no longer holds the 0 that would let it through.
    EXPECT_EQ(Lignes(), 1u) << "Anne's absence only";
    // the reasons' list, validated as it opens: every used reason ticked gives them all back
    ChoisirPuis(volet->BtnMotifAbsences, true);
    EXPECT_TRUE(VieScolaire.CriteresAbsences.Motifs.count(mal));
}

// What each mode shows, and the panel's height.
TEST_F(CriteresPublipostage_, VisibiliteParMode) {
    struct Cas {
        uint8_t mode;
        bool masques;
        bool periode, criteresEleve, absence, genres;
        int hauteur;
        const char* image;
    };
    const Cas cas[] = {
        {1, false, false, false, false, true, 35, "criteres-publipostage-mode1-sans-utilisateur"},
        {2, true, true, false, false, true, 35, nullptr},
        {2, false, true, true, true, false, 215, nullptr},
        {3, false, true, true, true, false, 120, "criteres-publipostage-mode3-sans-utilisateur"},
        {3, true, true, false, true, false, 30, nullptr},
    };
    for (const Cas& c : cas) {
        ModePublipostage = c.mode;
        volet->ParametresMasques = c.masques;
        volet->ActualiserListePublipostage();
        // Tells whether the widget would show if the panel did, taking the hidden parents between
        // the two into account, so the result does not depend on the state of the window.
        const auto montre = [this](QWidget* w) { return w->isVisibleTo(&*volet); };
        // Names the row in a failure message: 31, for example, is mode 3 with the parameters
        // hidden.
        SCOPED_TRACE(int(c.mode) * 10 + c.masques);
        EXPECT_EQ(montre(volet->PanelPeriode), c.periode);
        EXPECT_EQ(montre(volet->PanelSousCritereEleve), c.criteresEleve);
        EXPECT_EQ(montre(volet->PanelCritereAbsence), c.absence);
        EXPECT_EQ(montre(volet->PanelChoixAbsenceOuRetard), c.genres);
        EXPECT_EQ(volet->PanelCritere->Height(), c.hauteur);
        // In mode 3 the pupil and absence blocks stay, but these inner parts of the panel are
        // hidden.
        if (c.mode == 3 && !c.masques) {
            EXPECT_FALSE(montre(volet->PanelCritereEleve2));
            EXPECT_FALSE(montre(volet->CritereSelectioAbsenceCourrier));
            EXPECT_FALSE(montre(volet->CBUniquementAbsencesNonReglees));
        }
        if (c.image) test::SauverImage(&*volet, c.image);
    }
    // Mode 4 replaces the kinds' check boxes by a combo, so the box disappears while the panel of
    // the kinds stays. ParametresMasques is still true here, left so by the last row above.
    ModePublipostage = 4;
    volet->ActualiserListePublipostage();
    EXPECT_FALSE(volet->CbAfficherAbsences->isVisibleTo(&*volet));
    EXPECT_TRUE(volet->PanelChoixAbsenceOuRetard->isVisibleTo(&*volet));
    test::SauverImage(&*volet, "criteres-publipostage-mode4-sans-utilisateur");
}

// Mode 4's kind combo: the kind chosen by its label decides the kinds shown; the rows follow.
TEST_F(CriteresPublipostage_, GenreDuMode4) {
    ModePublipostage = 4;
    // Mode 4 is given its pupils directly through this list, one row of heading for each.
    ElevesPublipostage = {anne, bruno};
    VieScolaire.GenreEvenement = 1;
    volet->ActualiserListePublipostage();
    ASSERT_TRUE(volet->ComboBoxAbsence->isVisibleTo(&*volet));
    // The keys below go as far as item 3, so the combo needs at least four items.
    ASSERT_GE(volet->ComboBoxAbsence->count(), 4);
    EXPECT_EQ(volet->ComboBoxAbsence->currentIndex(), 1);
    struct Cas {
        Qt::Key touche;
        uint8_t genre, genres;
    };
    volet->ComboBoxAbsence->setFocus();
    const int avant = actualisations;
    // Starting from item 1, Down gives kind 2 and bit value 2, Down again gives kind 3 and bit
    // value 4, and Home gives kind 0, which stands for all: 1 + 2 + 4 = 7.
    for (const Cas c : {Cas{Qt::Key_Down, 2, 2}, Cas{Qt::Key_Down, 3, 4}, Cas{Qt::Key_Home, 0, 7}}) {
        QTest::keyClick(volet->ComboBoxAbsence, c.touche);
        QApplication::processEvents();
        EXPECT_EQ(VieScolaire.GenreEvenement, c.genre);
        EXPECT_EQ(GenresPublipostage, c.genres);
    }
    EXPECT_EQ(actualisations, avant + 3);
    // The last key left every kind shown, so the rows are 2 headers and 2 absences.
    EXPECT_EQ(Lignes(), 4u) << "two pupils' headers and their absences";
}

} // namespace criterespublipostage
} // namespace
