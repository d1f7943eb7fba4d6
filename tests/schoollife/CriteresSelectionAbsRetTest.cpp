// The criteria panel of the absence recaps over the two-class timetable, the supervisor logged in:
// the host docked in a plain window shows the recap list, whose criteria column the panel fills. The
// recap views are spies put in place of the program's by a guard that gives them back: each docks
// the panel as a recap view does and counts the refreshes the panel asks of the host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/EssaiCours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "GardeCrochet.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"

using namespace tvl;

namespace {

// The view's callbacks hold a spy by reference, so it must stay at one address for as long as the
// view is installed. Tests read Actualisations as a difference from an earlier value, or set it to
// 0 first.
struct EspionVueCriteres {
    uint8_t Numero = 0;
    int Actualisations = 0;
};

// Docks the criteria panel into the host's column as a recap view does, and shows the summaries at
// each refresh.
TVueCoquille EspionVueCriteresRecap(EspionVueCriteres& e) {
    // The three callbacks keep only a reference to the spy. The guard owns the spies in its array
    // and puts the former views back before that array goes.
    TVueCoquille v;
    v.Activer = [&e](QWidget*, int32_t) {
        // The view's number becomes the current one before the panel is docked, so whatever the
        // docking reads from VueStatAbsenceRetard() is this view and not the one before. With no
        // host form nothing is docked, and Panneau() then throws.
        DefinirVueStatAbsenceRetard(e.Numero);
        if (TFicheAffichageStatAbsenceRetard* h = FicheStatAbsenceRetard()) AfficherCriteresSelectionAbsRet(h->PanelCriteresOuListe);
    };
    v.Desactiver = [&e] {
        // If another view has become the current one meanwhile, the panel and the current number
        // belong to it, and this view must leave both alone.
        if (VueStatAbsenceRetard() != e.Numero) return;
        RetirerCriteresSelectionAbsRet();
        DefinirVueStatAbsenceRetard(kVueStatAucune);
    };
    v.Actualiser = [&e](int32_t) {
        // The count grows by one per call, whether the call comes from a criterion changed by the
        // user or from a test that refreshes the host itself.
        ++e.Actualisations;
        AfficherSelectionsCriteresRecap(e.Numero);
    };
    return v;
}

// Declare the guard in the test body before the host is shown, since the host activates whatever
// views are installed at that moment. Being a local of the test, it is destroyed before the
// fixture's TearDown runs.
class GardeVuesCriteresRecap {
public:
    GardeVuesCriteresRecap() {
        // the host opens on its group's last view: the recap list, as the tests expect
        for (uint8_t g = 0; g < dernieres_.size(); ++g) dernieres_[g] = DerniereVueGroupeStatAbsenceRetard(g);
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs, kVueRecapListe);
        for (uint8_t v : kVues) {
            // The number goes in with the callbacks because Activer declares it current and
            // Desactiver compares it. Both arrays are indexed by view number, not by position in
            // kVues.
            espions_[v].Numero = v;
            anciennes_[v] = RemplacerVueStatAbsenceRetard(v, EspionVueCriteresRecap(espions_[v]));
        }
    }
    // The order matters: the host and the panel are withdrawn while the spies are still installed,
    // so a late call finds a living spy. Only then do the former views return and the open forms
    // close. The groups' last views are restored at the end, so that nothing done before can
    // change them again.
    ~GardeVuesCriteresRecap() {
        RetirerStatAbsenceRetard();
        RetirerCriteresSelectionAbsRet();
        DefinirVueStatAbsenceRetard(kVueStatAucune);
        for (uint8_t v : kVues) RemplacerVueStatAbsenceRetard(v, anciennes_[v]);
        LibererFichesOuvertes();
        for (uint8_t g = 0; g < dernieres_.size(); ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres_[g]);
    }
    // A copy would give the former views back twice, and the installed callbacks would still point
    // into the first guard's spies.
    GardeVuesCriteresRecap(const GardeVuesCriteresRecap&) = delete;
    GardeVuesCriteresRecap& operator=(const GardeVuesCriteresRecap&) = delete;
    // Takes a view number. For a view outside kVues the count stays at 0, because no callback is
    // tied to that spy.
    EspionVueCriteres& operator[](uint8_t vue) { return espions_[vue]; }

private:
    // The views replaced, and later given back. A test that chooses another view must add it here,
    // or the program's own view is activated and nothing is counted.
    static constexpr std::array<uint8_t, 6> kVues{kVueRecapListe, kVueRecapTableau, kVueRecapRepas, kVueTauxClasseAbs,
                                                  kVueTauxEtablissement, kVueTauxClasseRet};
    std::array<EspionVueCriteres, kNombreVuesStatAbsenceRetard> espions_{};
    // What RemplacerVueStatAbsenceRetard returned at the installation; only the slots named in
    // kVues are filled and given back.
    std::array<TVueCoquille, kNombreVuesStatAbsenceRetard> anciennes_{};
    std::array<uint8_t, 3> dernieres_{};
};

// The guards among the members restore the school-life state and the period selection when the
// fixture is destroyed, after TearDown. The host window is a member too, so it outlives the forms
// that TearDown closes in it.
class CriteresSelectionAbsRet_ : public essai::EssaiEmploiDuTemps {
protected:
    TVyxPanel hote; // a page of the attendance tab: its children fill it
    essai::ConnexionNotes connexion;
    // the host sets the display period and weeks from its week selector
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<SelectionPeriode> selection_{AffichagePeriodes.Selection};

    // The timetable comes first, then the login, then the criteria: their default sets are filled
    // from the base's classes, teachers and subjects, which must exist by then.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // what the opening of a base does: every criterion at its default, every item chosen
        ReinitialiserSelectionsRecapitulatifs();
        hote.resize(1000, 760);
        hote.show();
        hote.activateWindow();
        // Key presses and focus checks need an active window: without it setFocus() would not give
        // a field the focus, and the hasFocus() check would pass for the wrong reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
    }
    // The screen goes before the data: the host and its forms are closed, then the selections they
    // show are freed, then the base. When a test used the guard, the first two calls run for the
    // second time, so they must accept having nothing left to do.
    void TearDown() override {
        RetirerStatAbsenceRetard();
        LibererFichesOuvertes();
        SelectionsAbsencesLiberer();
        EssaiEmploiDuTemps::TearDown();
    }

    // Throws when no panel is docked, so that the test fails with a message instead of going
    // through a null pointer. Ask for the reference again after a change of view or a closing of
    // the host; the old one may no longer be the panel shown.
    static TFicheCriteresSelectionAbsRet& Panneau() {
        TFicheCriteresSelectionAbsRet* f = FicheCriteresSelectionAbsRet();
        if (!f) throw std::runtime_error("no criteria panel docked");
        return *f;
    }
    // Tells whether the widget would be seen if its window were shown. A widget inside a hidden
    // row therefore counts as hidden, even when its own flag was never touched.
    static bool Montre(QWidget* w) { return w->isVisibleTo(w->window()); }
    static void Cliquer(QWidget* w) {
        // a check box on its box, anything else in its middle
        const QPoint p = qobject_cast<QCheckBox*>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
        // Posted events, such as pending layouts, are run here so that the checks after a click
        // see the final positions and heights.
        QApplication::processEvents();
    }
    // Each key press is handled on its own, so two Downs on a combo make two choices and can ask
    // for two refreshes. The posted events are run once, after the last key.
    static void Touche(QWidget* w, Qt::Key k, int fois = 1) {
        for (int i = 0; i < fois; ++i) QTest::keyClick(w, k);
        QApplication::processEvents();
    }
    // What a user types into a numeric field, ended by Enter; whether the field showed the error
    // colours (red background, black text) on the way.
    static bool Saisir(TChampNumeriqueCriteresAbsRet* champ, const char* texte) {
        champ->setFocus();
        QApplication::processEvents();
        // With the whole text selected, the first key replaces the old value; otherwise typing 12
        // over a 7 would add to it.
        champ->selectAll();
        bool erreur = false;
        for (const char* c = texte; *c; ++c) {
            QTest::keyClicks(champ, QString(QChar(*c)));
            const QPalette p = champ->palette();
            // The colours are looked at after each key and remembered, because a later key may
            // clear them: in "-5" the dash turns the field red and the 5 turns it back. Looking
            // only at the end would miss it.
            erreur = erreur || (p.color(QPalette::Base) == QColor(Qt::red) && p.color(QPalette::Text) == QColor(Qt::black));
        }
        QTest::keyClick(champ, Qt::Key_Return);
        QApplication::processEvents();
        return erreur;
    }
    // The items in the order shown, so a comparison checks their order as well as their wording.
    static std::vector<std::string> Items(QComboBox* c) {
        std::vector<std::string> v;
        for (int i = 0; i < c->count(); ++i) v.push_back(c->itemText(i).toStdString());
        return v;
    }
    // Expected wordings are read from the translations by their key, so the tests hold whatever
    // the wording is. Legende converts captions the same way, which makes the two comparable.
    static std::string Texte(const char* cle) { return vcl::AnsiToQString(TraduireCle(cle)).toStdString(); }
    static std::string Legende(vcl::TLabel* l) { return vcl::AnsiToQString(l->Caption()).toStdString(); }

    // The pick list's rows in their order, with their ticks.
    static std::vector<std::string> LignesListe() {
        // Walks the list in its display order. A row is its record number followed by + when
        // ticked and - when not: the no-reason row, number 0, gives "0+" once chosen.
        std::vector<std::string> v;
        for (bool ok = StockageAllerAuPremier(TableListeSelection, kIndexListeOrdre); ok;
             ok = StockageAllerAuSuivant(TableListeSelection, kIndexListeOrdre))
            v.push_back(std::to_string(LigneListe().NumeroRecord) + (LigneListe().Coche ? "+" : "-"));
        return v;
    }
    // A LongSet is read from 1 to Nombre, not from 0. A set of 0, 3 and 5 gives "0 3 5", and an
    // empty one gives an empty text.
    static std::string Ensemble(const LongSet& s) {
        std::string t;
        for (uint32_t i = 1; i <= s.Nombre; ++i) t += (t.empty() ? "" : " ") + std::to_string(s[i]);
        return t;
    }
    // Adds up the rows that can appear in the criteria group; the tests expect the group to be
    // this sum plus 20. A new row in the group must be added here, or the height checks fail
    // whenever it is visible. Visible() is the row's own flag, whatever its parents are.
    static int HauteurLignesVisibles(TFicheCriteresSelectionAbsRet& f) {
        int h = 0;
        for (TVyxPanel* p : {f.PanelSelectionClasses, f.PanelSelectionRegime, f.PanelSelectionChoix, f.PanelSelectionMotifsAbsences,
                             f.PanelSelectionMinimumAbsence, f.PanelSelectionMinimumAbsenceEleve, f.PanelSelectionMotifsRetards,
                             f.PanelDureeRetard})
            if (p->Visible()) h += p->Height();
        return h;
    }
};

// Without any course the counting combo leaves course hours out: its first item is raw half-days.
TEST_F(CriteresSelectionAbsRet_, SansCoursLeComptageOffreTroisModesDontLePremierEstLesDemiJourneesBrutes) {
    // The numbers are gathered first and the courses deleted afterwards, so that the walk never
    // runs over a table that is losing records.
    std::vector<uint32_t> cours;
    ParcourirNumeros(UniteCours().Table(), [&] {
        cours.push_back(StockageNumeroRecordCourant(UniteCours().Table()));
        return false;
    });
    for (uint32_t c : cours) CoursSupprimerNumero(c);
    ASSERT_EQ(CompterCours(), 0u);
    GardeVuesCriteresRecap vues;
    // Set before the host is shown, so that the combo has to find its item from the record when it
    // is filled.
    CriteresRecapitulatifs().Comptabilisation = kComptageDJBulletin;
    AfficherStatAbsenceRetard(&hote);
    TFicheCriteresSelectionAbsRet& f = Panneau();
    EXPECT_FALSE(f.OffreHeuresCours());
    EXPECT_EQ(Items(f.ComboChoixComptabilisation),
              (std::vector<std::string>{Texte("EcnCriteresSelectionAbsRetDJBrutes2"), Texte("EcnCriteresSelectionAbsRetDJCalc2"),
                                        Texte("EcnCriteresSelectionAbsRetDJBul2")}));
    EXPECT_EQ(f.ComboChoixComptabilisation->currentIndex(), 2) << "report-card half-days, mode 3, is item 2";
    EXPECT_EQ(f.ComboChoixPourTaux->count(), 2) << "no teachers or subjects to rate by";
    const int avant = vues[kVueRecapListe].Actualisations;
    f.ComboChoixComptabilisation->setFocus();
    // From item 2 to item 0. Without course hours the mode is the item plus one, so item 0 must
    // store mode 1, raw half-days, and not mode 0.
    Touche(f.ComboChoixComptabilisation, Qt::Key_Home);
    EXPECT_EQ(CriteresRecapitulatifs().Comptabilisation, kComptageDJBrutes);
    EXPECT_EQ(vues[kVueRecapListe].Actualisations, avant + 1) << "the host computes the list again";
}

// In the recap list, course hours hide both minimum rows; coming back shows them with their switch and value.
TEST_F(CriteresSelectionAbsRet_, HeuresDeCoursMasquentLesMinimumsQuiReviennentAvecLeursValeurs) {
    GardeVuesCriteresRecap vues;
    AfficherStatAbsenceRetard(&hote);
    TFicheCriteresSelectionAbsRet& f = Panneau();
    ASSERT_EQ(f.Vue(), kVueRecapListe);
    // The current criteria are the shared record itself and not a copy: what the panel changes is
    // seen at once through CriteresRecapitulatifs().
    EXPECT_EQ(CriteresCourants, &CriteresRecapitulatifs());
    EXPECT_EQ(f.ComboChoixComptabilisation->count(), 4);
    EXPECT_EQ(f.ComboChoixComptabilisation->currentIndex(), 1) << "raw half-days by default, the item index being the mode";
    ASSERT_TRUE(Montre(f.PanelSelectionMinimumAbsence));
    EXPECT_FALSE(f.MinimumPrisEnCompte->isEnabled());
    Cliquer(f.CheckBoxDuree);
    EXPECT_TRUE(CriteresRecapitulatifs().MinimumParAbsenceActif);
    EXPECT_TRUE(f.MinimumPrisEnCompte->isEnabled());
    // No error colours on the way: 7 is accepted as typed, and it is the value that must survive
    // the hiding of the row below.
    EXPECT_FALSE(Saisir(f.MinimumPrisEnCompte, "7"));
    EXPECT_EQ(CriteresRecapitulatifs().MinimumParAbsence, 7u);
    // The label next to the minimum names the half-days being counted: raw ones here. The
    // per-student label is checked further down, once calculated half-days are chosen.
    EXPECT_EQ(Legende(f.LabelUniquementSuperieures3), Texte("EcnCriteresSelectionAbsRetDJBrutes"));
    // Ending the entry asked for a refresh too. Starting from 0 leaves only the change of counting
    // mode to be counted below.
    vues[kVueRecapListe].Actualisations = 0;

    f.ComboChoixComptabilisation->setFocus();
    // From item 1 to item 0, which is course hours; here the combo has its four items and the item
    // is the mode.
    Touche(f.ComboChoixComptabilisation, Qt::Key_Up);
    EXPECT_EQ(CriteresRecapitulatifs().Comptabilisation, kComptageHeuresCours);
    EXPECT_FALSE(Montre(f.PanelSelectionMinimumAbsence));
    EXPECT_FALSE(Montre(f.PanelSelectionMinimumAbsenceEleve));
    EXPECT_TRUE(Montre(f.PanelSelectionMotifsRetards));
    EXPECT_TRUE(Montre(f.PanelDureeRetard));
    // The hidden rows must leave no gap: the group shrinks to the rows still visible.
    EXPECT_EQ(f.GroupeCriteresSelectionAbsRet->height(), HauteurLignesVisibles(f) + 20);
    EXPECT_EQ(vues[kVueRecapListe].Actualisations, 1);

    // Two steps, from item 0 through raw half-days to item 2, calculated half-days.
    Touche(f.ComboChoixComptabilisation, Qt::Key_Down, 2);
    EXPECT_EQ(CriteresRecapitulatifs().Comptabilisation, kComptageDJCalculees);
    EXPECT_TRUE(Montre(f.PanelSelectionMinimumAbsence));
    EXPECT_TRUE(Montre(f.PanelSelectionMinimumAbsenceEleve));
    // Hiding the row neither unticked its box nor cleared its value, in the panel or in the
    // record.
    EXPECT_TRUE(f.CheckBoxDuree->isChecked());
    EXPECT_EQ(f.MinimumPrisEnCompte->text(), "7");
    EXPECT_EQ(CriteresRecapitulatifs().MinimumParAbsence, 7u);
    EXPECT_EQ(Legende(f.LabelUniquementEleves3), Texte("EcnCriteresSelectionAbsRetDJCalc"));
    EXPECT_EQ(f.GroupeCriteresSelectionAbsRet->height(), HauteurLignesVisibles(f) + 20);
    EXPECT_LT(f.PanelSelectionMotifsAbsences->y(), f.PanelSelectionMinimumAbsence->y()) << "the rows come back in their order";
    // A row shown again must return to its own place and not to the end, so both minimum rows are
    // checked against a neighbour that stayed visible.
    EXPECT_LT(f.PanelSelectionMinimumAbsenceEleve->y(), f.PanelSelectionMotifsRetards->y());
}

// The picture and the range refuse; a refused entry keeps the value before it, in the error colours.
TEST_F(CriteresSelectionAbsRet_, LesChampsNumeriquesRefusentCeQueLeurMasqueEtLeurBorneRefusent) {
    GardeVuesCriteresRecap vues;
    AfficherStatAbsenceRetard(&hote);
    TFicheCriteresSelectionAbsRet& f = Panneau();
    // Both minimums are switched on before anything is typed, since a minimum's field can be
    // disabled while its box is unticked.
    Cliquer(f.CheckBoxNombre);
    Cliquer(f.CBDureeRetard);
    struct Cas {
        TChampNumeriqueCriteresAbsRet* champ;
        uint32_t CriteresRecapAbsRet::*valeur;
        const char* tape;
        bool erreur;
        uint32_t attendu;
    };
    // The order of the cases counts, as a refused entry expects the value left by the case before
    // it. Typing 100 after 12 goes through 1 and 10, which are accepted, and the third key breaks
    // the limit of 99: the field returns to 12, not to 10. Likewise 1000 after 999 leaves 999.
    const std::vector<Cas> cas{
        {f.MinimumAbsence, &CriteresRecapAbsRet::MinimumParEleve, "12", false, 12},
        {f.MinimumAbsence, &CriteresRecapAbsRet::MinimumParEleve, "100", true, 12},
        {f.MinimumAbsence, &CriteresRecapAbsRet::MinimumParEleve, "4x", true, 12},
        {f.MinimumAbsence, &CriteresRecapAbsRet::MinimumParEleve, "99", false, 99},
        {f.OVCDureeRetard, &CriteresRecapAbsRet::MinimumDureeRetard, "999", false, 999},
        {f.OVCDureeRetard, &CriteresRecapAbsRet::MinimumDureeRetard, "1000", true, 999},
        // a refused key the next one makes good is forgotten: the field holds 5
        {f.OVCDureeRetard, &CriteresRecapAbsRet::MinimumDureeRetard, "-5", true, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        // Read again for each case, so that the check below covers this one entry. A refused entry
        // asks for its refresh as an accepted one does.
        const int avant = vues[kVueRecapListe].Actualisations;
        EXPECT_EQ(Saisir(c.champ, c.tape), c.erreur);
        EXPECT_EQ(CriteresRecapitulatifs().*c.valeur, c.attendu);
        // The text must agree with the record once the entry has ended: after "4x" the field shows
        // 12 again.
        EXPECT_EQ(c.champ->text().toStdString(), std::to_string(c.attendu));
        EXPECT_FALSE(c.champ->EnErreur()) << "the colours are the usual ones once the entry has ended";
        EXPECT_FALSE(c.champ->hasFocus()) << "Enter gives the focus to the field's row";
        EXPECT_EQ(vues[kVueRecapListe].Actualisations, avant + 1);
    }
}

// The recap table unticks cumulate by class, which the list then opens without; the status legend.
TEST_F(CriteresSelectionAbsRet_, LeTableauDecocheLeCumulEtMontreLaLegendeDuStatut) {
    GardeVuesCriteresRecap vues;
    AfficherStatAbsenceRetard(&hote);
    // Ticked first, so that the unticking done by the table can be seen.
    Cliquer(Panneau().CBCumulParClasse);
    ASSERT_TRUE(CriteresRecapitulatifs().CumulParClasse);
    test::SauverImage(&hote, "recap-criteres-vue2-administrateur");

    const int avant = vues[kVueRecapTableau].Actualisations;
    ChoisirVueStatAbsenceRetard(kVueRecapTableau, 0);
    // The panel is asked for again, since the view has changed since the last call.
    TFicheCriteresSelectionAbsRet& f = Panneau();
    ASSERT_EQ(f.Vue(), kVueRecapTableau);
    EXPECT_FALSE(CriteresRecapitulatifs().CumulParClasse);
    EXPECT_EQ(vues[kVueRecapTableau].Actualisations, avant) << "filling asks the host for nothing";
    EXPECT_FALSE(Montre(f.CBCumulParClasse));
    EXPECT_FALSE(Montre(f.PanelSelectionMinimumAbsence));
    EXPECT_FALSE(Montre(f.PanelDureeRetard));
    EXPECT_FALSE(Montre(f.PanelChoixComptabilisation));
    EXPECT_TRUE(Montre(f.PanelSelectionMotifsAbsences));
    EXPECT_TRUE(Montre(f.PanelSelectionMotifsRetards));
    EXPECT_TRUE(Montre(f.PanelCriteresAffichageAbsence));
    EXPECT_TRUE(Montre(f.PanelLegendeTableau));
    // The combo's item is the status itself, and this is the status a reset record starts with.
    EXPECT_EQ(f.ComboChoixStatut->currentIndex(), kStatutRecevable);
    test::SauverImage(&hote, "recap-criteres-vue3-administrateur");

    // A null text means that the label must be empty, as for the case without a status.
    struct Cas {
        uint8_t statut;
        vcl::TColor claire, foncee;
        const char *texteClair, *texteFonce;
    };
    // Listed in the order of the combo's items, because the loop reaches each case with one Down
    // from the case before.
    const std::vector<Cas> cas{
        {kStatutAucun, vcl::clBtnFace, vcl::clBtnFace, nullptr, nullptr},
        {kStatutRecevable, 0x00FF00FF, 0x00800080, "EcnCriteresSelectionAbsRetRecevable", "EcnCriteresSelectionAbsRetNonRecevable"},
        {kStatutHorsEtablissement, 0x00000080, 0x000000FF, "EcnCriteresSelectionAbsRetDansEtab", "EcnCriteresSelectionAbsRetHorsEtab"},
        {kStatutSante, 0x0000FF00, 0x00008000, "EcnCriteresSelectionAbsRetNonSante", "EcnCriteresSelectionAbsRetSante"},
    };
    f.ComboChoixStatut->setFocus();
    Touche(f.ComboChoixStatut, Qt::Key_Home);
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.statut));
        // Home has already reached the first case, so only the later ones need a key.
        if (c.statut > 0) Touche(f.ComboChoixStatut, Qt::Key_Down);
        EXPECT_EQ(CriteresRecapitulatifs().GenreStatut, c.statut);
        EXPECT_EQ(f.PanelCouleurClaire->Color(), c.claire);
        EXPECT_EQ(f.PanelCouleurFoncee->Color(), c.foncee);
        EXPECT_EQ(Legende(f.LabelCouleurClaire), c.texteClair ? Texte(c.texteClair) : "");
        EXPECT_EQ(Legende(f.LabelCouleurFoncee), c.texteFonce ? Texte(c.texteFonce) : "");
    }
    // One refresh for Home, which moves from item 1 to item 0, and one for each of the three
    // Downs.
    EXPECT_EQ(vues[kVueRecapTableau].Actualisations, avant + 4);

    ChoisirVueStatAbsenceRetard(kVueRecapListe, 0);
    EXPECT_FALSE(Panneau().CBCumulParClasse->isChecked()) << "the list opens without class rows";
    EXPECT_EQ(CriteresRecapitulatifs().GenreStatut, kStatutSante) << "the recaps share one record";
}

// The statistics views are not built yet and no login reaches them (the host shows only the recaps'
// group today): their spies, chosen through the host, make the host's current view 5, 7 or 9 with
// DefinirVueStatAbsenceRetard as the views will when they activate, and dock the panel.
TEST_F(CriteresSelectionAbsRet_, LesVuesDeTauxSuiventLeChoixPourTauxEtLeSensDuTableau) {
    GardeVuesCriteresRecap vues;
    AfficherStatAbsenceRetard(&hote);
    // Goes through the host as a user's choice would, so the view being left is deactivated and
    // the new one docks the panel before it is returned.
    auto docker = [&](uint8_t vue) -> TFicheCriteresSelectionAbsRet& {
        ChoisirVueStatAbsenceRetard(vue, 0);
        return Panneau();
    };
    // Ticked in both records, so that the checks below can tell which one the view unticks.
    CriteresRecapitulatifs().CumulParClasse = true;
    SelectionsAbsences[kCriteresStatistiquesAbsences].CumulParClasse = true;
    {
        TFicheCriteresSelectionAbsRet& f = docker(kVueTauxClasseAbs);
        // Rates use the absence statistics' record, not the one shared by the recaps.
        EXPECT_EQ(CriteresCourants, &SelectionsAbsences[kCriteresStatistiquesAbsences]);
        EXPECT_FALSE(SelectionsAbsences[kCriteresStatistiquesAbsences].CumulParClasse);
        EXPECT_TRUE(CriteresRecapitulatifs().CumulParClasse) << "the recaps' record is not this view's";
        EXPECT_TRUE(Montre(f.PanelChoixPourTaux));
        EXPECT_FALSE(Montre(f.PanelCritereRA));
        EXPECT_TRUE(Montre(f.PanelSelectionClasses)) << "line or column 1: the class row";
        EXPECT_FALSE(Montre(f.PanelSelectionChoix));
        EXPECT_TRUE(Montre(f.PanelSelectionMotifsAbsences));
        EXPECT_FALSE(Montre(f.PanelSelectionMotifsRetards));
        EXPECT_TRUE(Montre(f.PanelChoixComptabilisation));
        EXPECT_TRUE(Montre(f.PanelBtnAffichageLigneColonne));
        EXPECT_EQ(vcl::AnsiToQString(f.BtnAffichageLigneColonne->Hint()).toStdString(), Texte("EcnCriteresSelectionAbsRetEnLigne"));

        Cliquer(f.BtnAffichageLigneColonne);
        // The button turns 1 into 0. The class row then gives way to the row of what the rates are
        // made by, and that row must stand in the same place, above the reasons.
        EXPECT_EQ(SelectionsAbsences[kCriteresStatistiquesAbsences].LigneOuColonne, 0);
        EXPECT_FALSE(Montre(f.PanelSelectionClasses));
        EXPECT_TRUE(Montre(f.PanelSelectionChoix));
        EXPECT_LT(f.PanelSelectionChoix->y(), f.PanelSelectionMotifsAbsences->y());
        EXPECT_EQ(f.GroupeCriteresSelectionAbsRet->height(), HauteurLignesVisibles(f) + 20);
        EXPECT_EQ(vcl::AnsiToQString(f.BtnAffichageLigneColonne->Hint()).toStdString(), Texte("EcnCriteresSelectionAbsRetEnColonne"));
        // No choice has been made yet, so the record still holds rates per day.
        EXPECT_EQ(Legende(f.LabelChoix), Texte("EcnCriteresSelectionAbsRetJours"));

        f.ComboChoixPourTaux->setFocus();
        // The choices run day, hour, teacher, subject: two Downs from day pass through hour and
        // stop at teacher.
        Touche(f.ComboChoixPourTaux, Qt::Key_Down, 2);
        EXPECT_EQ(SelectionsAbsences[kCriteresStatistiquesAbsences].ChoixPourTaux, kTauxParProfesseur);
        EXPECT_EQ(Legende(f.LabelChoix), Texte("EcnCriteresSelectionAbsRetProf"));
        // Rates by teacher are counted in course hours only, so the panel writes that mode into
        // the record and locks the combo on its item 0.
        EXPECT_EQ(SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation, kComptageHeuresCours);
        EXPECT_EQ(f.ComboChoixComptabilisation->currentIndex(), 0);
        EXPECT_FALSE(f.ComboChoixComptabilisation->isEnabled());
        EXPECT_EQ(vues[kVueTauxClasseAbs].Actualisations, 3) << "the button and the two choices, the forced mode asking nothing";
        Touche(f.ComboChoixPourTaux, Qt::Key_Down);
        EXPECT_FALSE(f.ComboChoixComptabilisation->isEnabled()) << "subjects as well";
        // Three Ups from subject pass through teacher and hour back to day. The combo is freed,
        // but the mode that was forced stays: the earlier one is not remembered.
        Touche(f.ComboChoixPourTaux, Qt::Key_Up, 3);
        EXPECT_EQ(SelectionsAbsences[kCriteresStatistiquesAbsences].ChoixPourTaux, kTauxParJour);
        EXPECT_TRUE(f.ComboChoixComptabilisation->isEnabled());
        EXPECT_EQ(SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation, kComptageHeuresCours) << "course hours kept";
        Touche(f.ComboChoixPourTaux, Qt::Key_Down);
        EXPECT_EQ(SelectionsAbsences[kCriteresStatistiquesAbsences].ChoixPourTaux, kTauxParHeure);
        EXPECT_FALSE(Montre(f.ComboChoixComptabilisation)) << "rates per hour hide the counting";
    }
    {
        // The whole-school view works on the same record as the class view, with neither the
        // criteria group nor the choice of rate. What was chosen above stays in the record and is
        // found again in the next block.
        TFicheCriteresSelectionAbsRet& f = docker(kVueTauxEtablissement);
        EXPECT_EQ(CriteresCourants, &SelectionsAbsences[kCriteresStatistiquesAbsences]);
        EXPECT_FALSE(Montre(f.PanelGroupeCriteres));
        EXPECT_FALSE(Montre(f.PanelChoixPourTaux));
        EXPECT_TRUE(Montre(f.PanelChoixComptabilisation));
        EXPECT_FALSE(Montre(f.PanelBtnAffichageLigneColonne));
    }
    {
        // Nothing is clicked this time: rates per hour and the turned table were left in the
        // record, and filling the panel must be enough to show them.
        TFicheCriteresSelectionAbsRet& f = docker(kVueTauxClasseAbs);
        EXPECT_FALSE(Montre(f.ComboChoixComptabilisation)) << "filled from the record";
        EXPECT_TRUE(Montre(f.PanelSelectionChoix));
        EXPECT_EQ(Legende(f.LabelChoix), Texte("EcnCriteresSelectionAbsRetHeures"));
    }
    {
        // Written into the record before docking, so that it is the filling, and not a user's
        // choice, that must force course hours. The count of 0 at the end of the block shows that
        // forcing the mode asked for no refresh.
        SelectionsAbsences[kCriteresStatistiquesRetards].ChoixPourTaux = kTauxParMatiere;
        TFicheCriteresSelectionAbsRet& f = docker(kVueTauxClasseRet);
        EXPECT_EQ(CriteresCourants, &SelectionsAbsences[kCriteresStatistiquesRetards]);
        EXPECT_EQ(SelectionsAbsences[kCriteresStatistiquesRetards].Comptabilisation, kComptageHeuresCours);
        EXPECT_FALSE(f.ComboChoixComptabilisation->isEnabled());
        EXPECT_FALSE(Montre(f.PanelChoixComptabilisation));
        EXPECT_FALSE(Montre(f.PanelSelectionMotifsAbsences));
        EXPECT_TRUE(Montre(f.PanelSelectionMotifsRetards));
        // The lateness record has its own line-or-column setting: the click made in the absence
        // view did not change it, so the class row is still there.
        EXPECT_TRUE(Montre(f.PanelSelectionClasses));
        EXPECT_EQ(vues[kVueTauxClasseRet].Actualisations, 0);
    }
    ChoisirVueStatAbsenceRetard(kVueRecapListe, 0);
    EXPECT_EQ(CriteresCourants, &CriteresRecapitulatifs());
    RetirerStatAbsenceRetard();
    LibererFichesOuvertes();
    // The pointer is null once the forms are closed, so code that runs without the panel must test
    // CriteresCourants before using it.
    EXPECT_EQ(CriteresCourants, nullptr) << "the panel's form closed";
}

// Pick lists: cancelled, the set stays; validated, it becomes the ticked rows, empty included; the
// reason list holds the reasons in use and a no-reason row; the summary reads "all" when every
// reason in use is chosen, even without the unused ones.
TEST_F(CriteresSelectionAbsRet_, LesListesACocherEtLesResumesDesMotifs) {
    ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
    const uint32_t maladie = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    ASSERT_TRUE(MotifAbsenceCreer("STAGE"));
    const uint32_t stage = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    ASSERT_TRUE(MotifRetardCreer("BUS"));
    const uint32_t place = essai::Quinzaine::Place(7, 0);
    ASSERT_TRUE(AbsenceCreer(e.alice, maladie, place, place + 1, 0));
    // Reason 0 means that the absence has none; it is what makes the no-reason row count among the
    // reasons in use. The second reason created above is given to no absence.
    ASSERT_TRUE(AbsenceCreer(e.bruno, 0, place, place + 1, 0));
    GardeVuesCriteresRecap vues;
    AfficherStatAbsenceRetard(&hote);
    TFicheCriteresSelectionAbsRet& f = Panneau();
    const std::string tous = Texte("EcnAffRecapListeAbsRetTous");
    EXPECT_EQ(Legende(f.LabelMotifsAbsencesChoisis), tous);
    EXPECT_EQ(Legende(f.LabelClassesChoisies), Texte("EcnAffRecapListeAbsRetToutes"));
    const std::string avant = Ensemble(CriteresRecapitulatifs().MotifsAbsence);
    // Reasons join the sets as they are created, used or not, so the set holds three numbers while
    // the list will offer two.
    ASSERT_EQ(avant, "0 " + std::to_string(maladie) + " " + std::to_string(stage));

    std::vector<std::string> lignes;
    std::string titre;
    // The responder is in place before the click that opens the list, as it has to answer while
    // the list is open. It notes the rows and the title before touching any tick, so they show how
    // the list opened.
    auto choisir = [&](bool valider, bool decocher) {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* l) {
            lignes = LignesListe();
            titre = l->windowTitle().toStdString();
            if (decocher) Cliquer(l->BtnDecocher);
            Cliquer(valider ? l->BtnValider : l->BtnAnnuler);
        });
        Cliquer(f.BtnSelectionMotifsAbsence);
    };
    const int avantListes = vues[kVueRecapListe].Actualisations;
    // Every row is unticked and then the list is cancelled: the ticks belong to the list alone
    // until it is validated.
    choisir(false, true);
    EXPECT_EQ(lignes, (std::vector<std::string>{"0+", std::to_string(maladie) + "+"})) << "the unused reason is not offered";
    EXPECT_EQ(titre, Texte("EcnCriteresSelectionAbsRetSelectionMotifsAbsence"));
    EXPECT_EQ(Ensemble(CriteresRecapitulatifs().MotifsAbsence), avant) << "cancelled: the set unchanged";
    EXPECT_EQ(vues[kVueRecapListe].Actualisations, avantListes);

    // Validated as it opened, the set becomes exactly the ticked rows. The unused reason was not
    // among them, so it leaves and three numbers become two; the host is refreshed although no
    // tick was changed.
    choisir(true, false);
    EXPECT_EQ(Ensemble(CriteresRecapitulatifs().MotifsAbsence), "0 " + std::to_string(maladie));
    EXPECT_EQ(vues[kVueRecapListe].Actualisations, avantListes + 1);
    EXPECT_EQ(Legende(f.LabelMotifsAbsencesChoisis), tous) << "every reason in use chosen";
    // Works out the two flags from the chosen reasons and the base, so it must be called again
    // after a choice; the flags do not follow by themselves.
    CalculerAffichageMotifsRecap();
    EXPECT_TRUE(AfficherAbsencesRecap);
    EXPECT_FALSE(AfficherRetardsRecap) << "no lateness at all";

    choisir(true, true);
    EXPECT_EQ(CriteresRecapitulatifs().MotifsAbsence.Nombre, 0u) << "an empty set is a choice";
    // None chosen out of the two rows offered, the no-reason row included.
    EXPECT_EQ(Legende(f.LabelMotifsAbsencesChoisis), "0/2");
    CalculerAffichageMotifsRecap();
    EXPECT_FALSE(AfficherAbsencesRecap);
    // The fixture does not restore these two globals, so the test puts them back itself for the
    // ones that follow.
    AfficherAbsencesRecap = AfficherRetardsRecap = false;
}

// At a base's opening each set the pick lists choose from holds what its list offers, every row
// ticked: a class no longer active and a subject left out of the extraction are no exception to
// the lists, so none to the defaults; the hours are the places the hour list shows. (The days list
// reads the base's parameters, which this fixture's grid does not set.)
TEST_F(CriteresSelectionAbsRet_, LesEnsemblesParDefautSontCeQueLeursListesOffrent) {
    ASSERT_TRUE(CreerClasse("4C"));
    const uint32_t inactive = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(ModifierActiveClasseParHandle(inactive, false));
    ASSERT_TRUE(ModifierExtraiteMatiereParHandle(e.matiereLatin, false));
    // SetUp filled the sets before the class and the subject were changed; they are made again to
    // apply the defaults to the base as it now stands.
    ReinitialiserSelectionsRecapitulatifs();
    struct Cas {
        const char* nom;
        LongSet CriteresRecapAbsRet::*ensemble;
        // A common form for the four fillers: those for classes and teachers take a second
        // argument, bound here to false, and the other two are used as they are.
        std::function<void(const LongSet&)> remplir;
    };
    const std::vector<Cas> cas{
        {"classes", &CriteresRecapAbsRet::Classes, [](const LongSet& s) { RemplirListeSelectionClasses(s, false); }},
        {"teachers", &CriteresRecapAbsRet::Professeurs, [](const LongSet& s) { RemplirListeSelectionProfesseurs(s, false); }},
        {"subjects", &CriteresRecapAbsRet::Matieres, RemplirListeSelectionMatieres},
        {"hours", &CriteresRecapAbsRet::Creneaux, RemplirListeSelectionHeures},
    };
    // Each record has its own sets, so the four are checked in every one of them and not only in
    // the recaps' record.
    for (size_t instance = 0; instance < SelectionsAbsences.size(); ++instance)
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + " of record " + std::to_string(instance));
            const LongSet& s = SelectionsAbsences[instance].*c.ensemble;
            // The list's table is filled directly, without opening the dialog, and freed after
            // each case so that no row passes into the next one.
            CreerTableListeSelection();
            c.remplir(s);
            std::vector<uint32_t> offerts;
            bool toutCoche = true;
            // Walked by number and not in display order, so that the text built below can be
            // compared with the set's own order.
            for (bool ok = StockageAllerAuPremier(TableListeSelection, kIndexListeNumero); ok;
                 ok = StockageAllerAuSuivant(TableListeSelection, kIndexListeNumero)) {
                offerts.push_back(uint32_t(LigneListe().NumeroRecord));
                toutCoche = toutCoche && LigneListe().Coche;
            }
            LibererTableListeSelection();
            // An empty list would pass the check on ticks without proving anything.
            EXPECT_FALSE(offerts.empty());
            EXPECT_TRUE(toutCoche);
            std::string attendu;
            for (uint32_t n : offerts) attendu += (attendu.empty() ? "" : " ") + std::to_string(n);
            EXPECT_EQ(Ensemble(s), attendu);
        }
}

// Items created or deleted while the panel is shown; a base opened afterwards resets every criterion.
TEST_F(CriteresSelectionAbsRet_, ClasseCreeeMotifSupprimeEtBaseRouverte) {
    GardeVuesCriteresRecap vues;
    AfficherStatAbsenceRetard(&hote);
    TFicheCriteresSelectionAbsRet& f = Panneau();
    // Answers the list opened by the click below by unticking every row and validating, which
    // leaves no class chosen.
    test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* l) {
        Cliquer(l->BtnDecocher);
        Cliquer(l->BtnValider);
    });
    Cliquer(f.BtnSelectionClasses);
    EXPECT_EQ(Legende(f.LabelClassesChoisies), "0/" + std::to_string(ClassesCompterNonHistoriques()));
    ASSERT_TRUE(CreerClasse("4C"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(MotifRetardCreer("PANNE"));
    const uint32_t panne = StockageNumeroRecordCourant(UniteMotifsRetard().Table());
    // New items join every record, not only the one the panel shows, and even a set the user has
    // just emptied: the class summary goes from 0 to 1 below.
    for (const CriteresRecapAbsRet& c : SelectionsAbsences) {
        uint32_t p = 0;
        EXPECT_TRUE(LongSetChercher(classe, c.Classes, p));
        EXPECT_TRUE(LongSetChercher(panne, c.MotifsRetard, p));
    }
    ActualiserStatAbsenceRetard(false);
    EXPECT_EQ(Legende(f.LabelClassesChoisies), "1/" + std::to_string(ClassesCompterNonHistoriques())) << "counted at the next refresh";
    // Deleting the reason must take its number out of every set, or the criteria would go on
    // naming a record that no longer exists.
    ASSERT_TRUE(MotifsRetardSupprimerParNumero(panne));
    for (const CriteresRecapAbsRet& c : SelectionsAbsences) {
        uint32_t p = 0;
        EXPECT_FALSE(LongSetChercher(panne, c.MotifsRetard, p));
    }

    // A ticked minimum and course hours move the record away from its defaults, so that the reset
    // has something to undo.
    Cliquer(f.CheckBoxDuree);
    f.ComboChoixComptabilisation->setFocus();
    Touche(f.ComboChoixComptabilisation, Qt::Key_Up);
    ASSERT_EQ(CriteresRecapitulatifs().Comptabilisation, kComptageHeuresCours);
    // The host is withdrawn before the criteria are reset and shown again after, so the panel is
    // filled from the new values; the earlier reference is not used again.
    RetirerStatAbsenceRetard();
    ReinitialiserSelectionsRecapitulatifs();
    AfficherStatAbsenceRetard(&hote);
    TFicheCriteresSelectionAbsRet& g = Panneau();
    EXPECT_EQ(CriteresRecapitulatifs().Comptabilisation, kComptageDJBrutes);
    EXPECT_EQ(g.ComboChoixComptabilisation->currentIndex(), 1);
    EXPECT_FALSE(g.CheckBoxDuree->isChecked());
    // The minimum row is back because the counting mode has returned to raw half-days: the row
    // follows the record, not what the panel last showed.
    EXPECT_TRUE(Montre(g.PanelSelectionMinimumAbsence));
    // The classes unticked at the start of the test are all chosen again.
    EXPECT_EQ(Legende(g.LabelClassesChoisies), Texte("EcnAffRecapListeAbsRetToutes"));
}

} // namespace
