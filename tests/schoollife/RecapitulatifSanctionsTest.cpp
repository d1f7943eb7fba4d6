// The recap page's weeks over the timetable fixture's year (week 1 from the grid's first Monday):
// the weeks a period selects and the period a range of weeks gives, as tables of cases. And the
// recap as the pupil file's sanctions page, the supervisor logged in: its tab clicked, the lists
// of the pupil chosen in the pupils view over the general period, its own title, and its leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "recordstore/Stockage.h"
#include "dialogs/PeriodeAbsence.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"
#include "schoollife/discipline/RecapitulatifSanctions.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/PanelEleves.h"
#include "controls/EtatFenetre.h"
#include "foundation/LongSet.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// The criteria the recap reads and fills, the classes view's selection and the remembered classes,
// put back as the case found them.
class GardeCriteresRecap {
public:
    // Saving goes in two steps for each criteria structure: a plain assignment, then Dupliquer on
    // each of its sets. After the assignment alone, the saved copy would still point at the same
    // storage as the program's criteria, and freeing those in the destructor would take the saved
    // values with them.
    GardeCriteresRecap() {
        for (int i = 0; i < 2; ++i) {
            punitions_[i] = CriteresPunitions[i];
            for (LongSet* e : Ensembles(punitions_[i])) Dupliquer(*e);
        }
        sanctions_ = CriteresSanctions;
        // The sanctions criteria hold three sets, named here one by one. A set added to the
        // structure has to join this list, or its saved copy would keep sharing storage with the
        // program's.
        for (LongSet* e : {&sanctions_.Agents, &sanctions_.Classes, &sanctions_.Natures}) Dupliquer(*e);
        classes_ = SelectionRessources[kVueRessourceClasses].OrdreSelection();
        // The remembered classes are read from 1 to Nombre inclusive, as this set's index starts
        // at 1. They go into a plain vector, which has no storage to hand back by hand.
        for (uint32_t i = 1; i <= SelectionClassesMemorisee.Nombre; ++i) memorisees_.push_back(SelectionClassesMemorisee[i]);
        genre_ = SelectionRessources.Genre;
    }
    // The sets the case left in the program's criteria are freed first, then the saved structures
    // take their place. Ownership of the duplicated sets passes to the program at that assignment,
    // so the guard must not free them itself.
    ~GardeCriteresRecap() {
        for (int i = 0; i < 2; ++i) {
            CriteresPunitionLiberer(CriteresPunitions[i]);
            CriteresPunitions[i] = punitions_[i];
        }
        CriteresSanctionsLiberer(CriteresSanctions);
        CriteresSanctions = sanctions_;
        SelectionRessources[kVueRessourceClasses].Definir(classes_);
        // This set is refilled in place, unlike the criteria: it is emptied, then each remembered
        // class is added again in its saved order.
        LongSetVider(SelectionClassesMemorisee);
        for (uint32_t c : memorisees_) LongSetAjouter(c, SelectionClassesMemorisee);
        SelectionRessources.Genre = genre_;
    }
    // A copied guard would hold the same duplicated sets, and the second destructor would free
    // what the first had just given back to the program.
    GardeCriteresRecap(const GardeCriteresRecap&) = delete;
    GardeCriteresRecap& operator=(const GardeCriteresRecap&) = delete;

private:
    // This lists the sets of one punishments criteria structure that need storage of their own. It
    // takes the structure by reference, because Dupliquer rewrites the sets in place.
    static std::vector<LongSet*> Ensembles(CriteresPunition& c) { return {&c.Classes, &c.Objets, &c.Natures, &c.Aucun, &c.Professeurs, &c.Personnels}; }
    // the copy gets sets of its own, so that the program's can be freed meanwhile
    static void Dupliquer(LongSet& e) {
        LongSet copie{};
        LongSetInitialiser(copie);
        // A set with no storage yet has nothing to copy, and its duplicate stays an initialised,
        // empty set.
        if (e.Valeurs) LongSetCopier(e, copie);
        // The old descriptor is overwritten without being freed, since its storage still belongs
        // to the program's criteria.
        e = copie;
    }
    CriteresPunition punitions_[2];
    CriteresSanction sanctions_;
    std::vector<uint32_t> classes_, memorisees_;
    int genre_ = 0;
};

// Base of the fixtures built around the recap page: it logs the supervisor in and fixes the origin
// of dates. Every date is then written as d plus a number of days, so week w runs from d + 7 * (w
// - 1) to d + 7 * (w - 1) + 6.
class SemainesRecapitulatifEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    double d = 0; // week 1's Monday

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // The time of day is dropped so that whole offsets from d land on midnights and can be
        // compared exactly with the page's dates.
        d = std::trunc(OrigineGrille());
        ASSERT_GT(d, 0);
    }
};

// Both ends follow one rule, the whole number of sevens in the offset, rounded down, plus 1.
// Offset 10 gives 1 + 1 = week 2 and offset 27 gives 3 + 1 = week 4. Offset -2 rounds down to -1
// and gives week 0, not week 1. Offset 13.4 is still under 14, so a time on the Sunday stays in
// week 2.
TEST_F(SemainesRecapitulatifEssai, LesSemainesDUnePeriode) {
    struct Cas {
        const char* nom;
        double debut, fin; // days from week 1's Monday
        int32_t premiere, derniere;
    };
    const Cas cas[] = {
        {"one whole week", 0, 6, 1, 1},
        {"a start in the middle of a week takes that week", 2, 4, 1, 1},
        {"the second week, ending on its Sunday: no extra week", 7, 13, 2, 2},
        {"ending on the next Monday adds that week", 7, 14, 2, 3},
        {"a start before week 1 gives week 0", -2, 4, 0, 1},
        {"three weeks from a Thursday", 10, 27, 2, 4},
        {"a time of day on the last day", 7, 13.4, 2, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const SemainesRecapitulatif s = SemainesDePeriodeRecapitulatif(d + c.debut, d + c.fin);
        EXPECT_EQ(s.Premiere, c.premiere);
        EXPECT_EQ(s.Derniere, c.derniere);
    }
}

// The reverse conversion: the first week's Monday to the last week's Sunday, cut to the calendar's
// first and last days. Weeks 2 to 5 give d + 7 * 1 = d + 7 and d + 7 * 4 + 6 = d + 34.
TEST_F(SemainesRecapitulatifEssai, LaPeriodeDesSemainesResteDansLAnnee) {
    const CalendrierBase cal = LireCalendrier();
    const double premierJour = std::trunc(cal.PremierJour), dernierJour = std::trunc(cal.DernierJour);
    struct Cas {
        const char* nom;
        int32_t premiere, derniere;
        double debut, fin;
    };
    const Cas cas[] = {
        {"the second week, Monday to Sunday", 2, 2, d + 7, d + 13},
        {"weeks far apart: every day between", 2, 5, d + 7, d + 34},
        {"week 0 starts on the year's first day", 0, 1, std::max(d - 7, premierJour), std::min(d + 6, dernierJour)},
        {"past the year the end is its last day", 50, 54, d + 7 * 49, dernierJour},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        double debut = 0, fin = 0;
        PeriodeDeSemainesRecapitulatif(c.premiere, c.derniere, debut, fin);
        // The table's dates are cut to the year once more here, so a row can give plain week
        // arithmetic and still hold if the calendar begins or ends inside those weeks.
        EXPECT_EQ(debut, std::max(c.debut, premierJour));
        EXPECT_EQ(fin, std::min(c.fin, dernierJour));
        EXPECT_GE(debut, premierJour);
        EXPECT_LE(fin, dernierJour);
    }
}

// ---- The page's weeks and period chooser -------------------------------------------------------

class PageRecapitulatifEssai : public SemainesRecapitulatifEssai {
protected:
    // As a member, the guard is built before SetUp and destroyed after TearDown. The page is
    // therefore gone, with its last writes to the criteria done, when the program's values return.
    GardeCriteresRecap criteres_;
    // The page writes these two globals as well as reading them: withdrawing it stores its current
    // period there, so they need a guard even in a case that never assigns them.
    essai::GardeCrochet<double> periodeDe_{PeriodeListesDisciplineDe}, periodeA_{PeriodeListesDisciplineA};
    QWidget hote;
    // the recap screen watched in its place: how often the page refreshes it
    int actualisations = 0, activations = 0;
    TVueCoquille ancienne;

    // The spy takes the place of the list view before any page is shown, so the first activation
    // is counted too. It still sets and clears the current view number, which the test reads back
    // through VueRecapitulatifCourante.
    void SetUp() override {
        SemainesRecapitulatifEssai::SetUp();
        TVueCoquille espion;
        espion.Activer = [this](QWidget*, int32_t) {
            ++activations;
            DefinirVueRecapitulatifCourante(kVueRecapitulatifListe);
        };
        espion.Desactiver = [] { DefinirVueRecapitulatifCourante(kVueRecapitulatifAucune); };
        espion.Actualiser = [this](int32_t) { ++actualisations; };
        // The call hands back the view it replaces. It is kept for TearDown, because the
        // registered view outlives this fixture and the spy's lambdas hold a pointer to it.
        ancienne = RemplacerVueRecapitulatif(kVueRecapitulatifListe, std::move(espion));
        hote.resize(1100, 600);
        hote.show();
    }
    // The page is withdrawn while the spy is still registered, so the view being deactivated is
    // the one that was activated; the former view comes back after that. A case may already have
    // withdrawn the page, so the first call can be the second one of its kind.
    void TearDown() override {
        RetirerRecapitulatifPunitionSanction();
        RemplacerVueRecapitulatif(kVueRecapitulatifListe, std::move(ancienne));
        LibererFichesOuvertes();
        SemainesRecapitulatifEssai::TearDown();
    }
    // Null while no page is shown, which Choisies turns into an empty list.
    TCustomDomaine* Semaines() { return FicheRecapitulatif() ? FicheRecapitulatif()->DomaineRecapitulatif->LireDomaine(1) : nullptr; }
    // Week 0 is scanned as well, since a period beginning before week 1 gives it. The result comes
    // out in ascending order, whatever order the weeks were chosen in.
    std::vector<int32_t> Choisies() {
        std::vector<int32_t> v;
        if (TCustomDomaine* dm = Semaines())
            for (int32_t w = 0; w <= TypeDomaineHebdomadaire::Maximum; ++w)
                if (dm->Domaine.Contient(w)) v.push_back(w);
        return v;
    }
    // the user's change of the weeks, as the selector reports it
    void Changer(std::initializer_list<int32_t> semaines) {
        // A fatal assertion leaves this helper but not the test that called it, which is why the
        // calls are wrapped in ASSERT_NO_FATAL_FAILURE.
        TFicheAffichageRecapitulatifPunitionSanction* f = FicheRecapitulatif();
        ASSERT_NE(f, nullptr);
        // The first handler runs while the selector still holds the old weeks and the second once
        // it holds the new ones. Setting the domain without this pair would not reproduce a user's
        // change.
        f->DomaineSurPreModificationDomaine();
        TypeDomaineHebdomadaire s{};
        for (int32_t w : semaines) s.Ajouter(w);
        Semaines()->DefinirDomaine(s);
        f->DomaineSurPostModificationDomaine();
    }
};

TEST_F(PageRecapitulatifEssai, LesSemainesEtLaPeriodeSeSuivent) {
    // the lists' period of week 6 is where the page starts
    PeriodeListesDisciplineDe = d + 35;
    // Week 6 starts 7 * 5 = 35 days after d and ends on day 41. The two globals must be set before
    // the page is shown, as it takes its opening period from them.
    PeriodeListesDisciplineA = d + 41;
    AfficherRecapitulatifPunitionSanction(&hote);
    ASSERT_TRUE(RecapitulatifAffiche());
    EXPECT_EQ(activations, 1) << "the recap screen is its one view";
    EXPECT_EQ(VueRecapitulatifCourante(), kVueRecapitulatifListe);
    EXPECT_EQ(CriteresPunitions[0].DemandeDe, d + 35);
    EXPECT_EQ(CriteresPunitions[0].DemandeA, d + 41);
    EXPECT_EQ(Choisies(), (std::vector<int32_t>{6}));

    // weeks far apart: every week between, the period their first to last day
    actualisations = 0;
    // Two separate weeks are given and the page fills the gap. Week 3 starts at 7 * 2 = 14 and
    // week 7 ends at 7 * 6 + 6 = 48, the period expected below.
    ASSERT_NO_FATAL_FAILURE(Changer({3, 7}));
    EXPECT_EQ(Choisies(), (std::vector<int32_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(CriteresPunitions[0].DemandeDe, d + 14);
    EXPECT_EQ(CriteresPunitions[0].DemandeA, d + 48);
    EXPECT_EQ(actualisations, 1) << "one refresh for one change";

    // emptied: the last week chosen comes back
    ASSERT_NO_FATAL_FAILURE(Changer({}));
    // Of the range 3 to 7 only its last week is kept, so the period shrinks to days 42 to 48
    // instead of returning to the five weeks.
    EXPECT_EQ(Choisies(), (std::vector<int32_t>{7}));
    EXPECT_EQ(CriteresPunitions[0].DemandeDe, d + 42);
    EXPECT_EQ(CriteresPunitions[0].DemandeA, d + 48);

    // new dates in the period chooser: the weeks follow, one refresh only
    actualisations = 0;
    // Day 23 falls in week 4 (21 to 27) and day 30 in week 5 (28 to 34). The criteria must keep 23
    // and 30 as given: if the weeks updated here were converted back into dates, the period would
    // widen to 21 to 34 and a second refresh could follow.
    ActualiserPanelPeriodeAbsence(PeriodeDates{d + 23, d + 30});
    EXPECT_EQ(actualisations, 1);
    EXPECT_EQ(Choisies(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(CriteresPunitions[0].DemandeDe, d + 23);
    EXPECT_EQ(CriteresPunitions[0].DemandeA, d + 30);

    // leaving hands the period back to the discipline lists
    RetirerRecapitulatifPunitionSanction();
    EXPECT_FALSE(RecapitulatifAffiche());
    EXPECT_EQ(VueRecapitulatifCourante(), kVueRecapitulatifAucune);
    // The dates handed back are the chooser's exact ones, not the bounds of the weeks shown.
    EXPECT_EQ(PeriodeListesDisciplineDe, d + 23);
    EXPECT_EQ(PeriodeListesDisciplineA, d + 30);
}

// ---- The screen in the page ------------------------------------------------------------------

class EcranRecapitulatifEssai : public SemainesRecapitulatifEssai {
protected:
    // Here the real recap screen is used, with no spy in its place. It reads its criteria, period,
    // kind and pupils from globals, so each of these has its guard.
    GardeCriteresRecap criteres_;
    essai::GardeCrochet<double> periodeDe_{PeriodeListesDisciplineDe}, periodeA_{PeriodeListesDisciplineA};
    essai::GardeCrochet<uint8_t> genre_{GenreRecapitulatifSanctions};
    essai::GardeCrochet<std::vector<uint32_t>> eleves_{ElevesCourants()};
    QWidget hote;

    void SetUp() override {
        SemainesRecapitulatifEssai::SetUp();
        // Detention stands as the test for the punishment natures: the defaults are created only
        // when no nature of that kind exists yet.
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        NaturesSanctionCreerParDefaut();
        // The criteria are initialised once the natures exist, so that their sets can take them
        // in. The first case relies on this: it expects the sanctions filter to start on all
        // natures.
        CriteresPunitionsInitialiserTout();
        CriteresSanctionsInitialiser(CriteresSanctions);
        // Monday 5 to Sunday 11 October. The cases date their records on the 6th, inside this
        // period.
        PeriodeListesDisciplineDe = Q::Jour(5, 10);
        PeriodeListesDisciplineA = Q::Jour(11, 10);
        hote.resize(1200, 700);
        hote.show();
    }
    void TearDown() override {
        RetirerRecapitulatifPunitionSanction();
        LibererFichesOuvertes();
        SemainesRecapitulatifEssai::TearDown();
    }
};

// ALICE has one sanction and no punishment, so one half of the screen is empty from the start. The
// case then moves to sanctions only, narrows the natures, and docks the screen again to see that
// the kind was kept.
TEST_F(EcranRecapitulatifEssai, LeGenreChoisiEtLesLibellesDesNatures) {
    Sanction s;
    SanctionVider(s);
    s.Eleve = e.alice;
    s.Nature = NaturesSanctionNumeros().front();
    s.Date = Q::Jour(6, 10);
    ASSERT_TRUE(SanctionCreer(s));
    // The pupils and the kind are set before the page is shown, because the screen builds its rows
    // and titles from them when it is docked.
    ElevesCourants() = {e.alice};
    GenreRecapitulatifSanctions = kRecapPunitionsEtSanctions;
    AfficherRecapitulatifPunitionSanction(&hote);
    TFicheAffichageRecapPunitionSanction* r = FicheRecapPunitionSanction();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(RecapPunitionSanctionAffichee());
    std::string nom;
    FormaterNomEleve(e.alice, 3, nom);
    EXPECT_EQ(FicheRecapitulatif()->PanelTitreRecapitulatif->Caption(), TraduireCle("EcnAffRecapPunitionSanctionPasDePunition") + " " + nom)
        << "no punishment: its own title";
    EXPECT_FALSE(r->ListeRecapPunition->isVisible());
    EXPECT_FALSE(r->PanelTotalitePunition->isVisible());
    EXPECT_TRUE(r->ListeRecapSanction->isVisible()) << "the sanctions are still shown";

    // the kind combo, at the keyboard: sanctions only
    r->ComboChoixPunitionSanction->setFocus();
    // Each Down key moves the closed combo by one entry, so two presses go from punishments and
    // sanctions, at index 0, to sanctions only, at index 2.
    QTest::keyClick(r->ComboChoixPunitionSanction, Qt::Key_Down);
    QTest::keyClick(r->ComboChoixPunitionSanction, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(GenreRecapitulatifSanctions, kRecapSanctionsSeules);
    EXPECT_FALSE(r->PanelListePunition->isVisible());
    // With one list left, the page's own title names it, and the separate title above the
    // sanctions is hidden.
    EXPECT_FALSE(r->PanelTitreSanction->isVisible());
    EXPECT_EQ(FicheRecapitulatif()->PanelTitreRecapitulatif->Caption(), TraduireCle("EcnAffRecapPunitionSanctionListeDesSanctions") + " " + nom);
    EXPECT_EQ(r->LabelPunition->Caption(), TraduireCle("EcnAffRecapPunitionSanctionSanction")) << "the title's filter is the sanctions'";
    EXPECT_EQ(r->LabelPunitionChoisi->Caption(), "(" + TraduireCle("EcnAffListeSanctionToutes") + ")");

    // every nature but the chooser's "none": n / n + 1 and the first nature
    LongSetSupprimer(0, CriteresSanctions.Natures);
    // Changing the set does not touch the screen by itself; this call makes it read the criteria
    // again.
    ActualiserRecapPunitionSanction();
    // The total is n + 1 because the entry 0, for no nature, counts as a choice. With 5 natures
    // and 0 removed, the caption would begin with "(5/6 : ". Only that beginning is compared,
    // which leaves the name of the first nature free.
    const uint32_t n = NaturesSanctionNombre();
    const std::string debut = "(" + std::to_string(n) + "/" + std::to_string(n + 1) + " : ";
    EXPECT_EQ(r->LabelSanctionChoisi->Caption().substr(0, debut.size()), debut) << r->LabelSanctionChoisi->Caption();
    EXPECT_EQ(r->LabelPunitionChoisi->Caption(), r->LabelSanctionChoisi->Caption());
    // The sanction carries a real nature, so removing 0 from the set does not filter it out.
    EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), 1u);
    // the kind is kept for the next docking
    RetirerRecapitulatifPunitionSanction();
    AfficherRecapitulatifPunitionSanction(&hote);
    ASSERT_NE(FicheRecapPunitionSanction(), nullptr);
    // The form is asked for again after the second docking instead of using r, which belongs to
    // the first one.
    EXPECT_EQ(FicheRecapPunitionSanction()->ComboChoixPunitionSanction->currentIndex(), 2);
}

// A reason too long for its column: the mouse over the cell gives its full text as the hint.
TEST_F(EcranRecapitulatifEssai, LaSourisSurUneCelluleTropEtroiteEnDonneLeTexte) {
    ObjetDossier o;
    ObjetDossierVider(o);
    const std::string long_ = "BAGARRE DANS LA COUR PENDANT LA RECREATION DU MATIN";
    o.Libelle.Affecter(long_);
    ASSERT_TRUE(ObjetDossierCreer(o));
    Punition p;
    PunitionVider(p);
    p.Eleve = e.alice;
    p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    p.DateDemande = Q::Jour(6, 10);
    // The reason created just above is its table's current record, so its number can be read from
    // there.
    p.ObjetDossier = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    p.Duree = 60;
    ASSERT_TRUE(PunitionCreer(p, false));
    ElevesCourants() = {e.alice};
    AfficherRecapitulatifPunitionSanction(&hote);
    TFicheAffichageRecapPunitionSanction* r = FicheRecapPunitionSanction();
    ASSERT_NE(r, nullptr);
    TVyxSortedStringList* l = r->ListeRecapPunition;
    ASSERT_TRUE(l->isVisible());
    ASSERT_EQ(RecapitulatifSanctionsNombrePunitions(), 1u);
    // the label as the table keeps it
    const std::string libelle = LireEnregistrement<ObjetDossier>(p.ObjetDossier)->Libelle.Texte();
    // The label is measured with the list's own canvas, and therefore its font, against the width
    // of its column. The text stays empty when the label fits, and the next assertion then stops
    // the case, as a label shown whole would prove nothing about the hint.
    const std::string texte = l->Liste->Canvas().TextWidth(libelle) > l->LireLargeurColonneNommee("3_P") ? libelle : std::string();
    ASSERT_FALSE(texte.empty()) << "the reason fits its column at this size";
    vcl::TRect cellule;
    // The displayed position counts from 1 and the grid's columns from 0, hence the - 1. FixedRows
    // gives the first row under the headings, where the single punishment is.
    l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("3_P")) - 1, l->Liste->FixedRows(), cellule);
    ASSERT_FALSE(cellule.Empty());
    // The rectangle is in the coordinates of the grid's client area, so the move is sent to that
    // widget, at the middle of the cell.
    QTest::mouseMove(l->Liste->Client(), QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
    QApplication::processEvents();
    EXPECT_EQ(l->Liste->Hint(), libelle);
}

// ---- The pupil file's page ------------------------------------------------------------------

class FicheEleveRecapitulatifEssai : public essai::EssaiEmploiDuTemps {
protected:
    // This fixture has no criteria guard and no discipline period: the pupil file works from the
    // pupils view's selection and from the general period instead.
    essai::ConnexionNotes connexion;
    // the general period at its start: no choice yet, the whole year
    essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    essai::GardeCrochet<uint8_t> genre_{GenreRecapitulatifSanctions};
    QWidget fenetre;
    QWidget* hote = nullptr;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        AffichagePeriodes.Selection = {};
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        NaturesSanctionCreerParDefaut();
        fenetre.resize(1000, 600);
        // The host is a child of the window and is deleted with it. TearDown withdraws the pupil
        // file before that, while both still exist.
        hote = new QWidget(&fenetre);
        hote->setObjectName("HoteFicheEleve");
        hote->setGeometry(0, 0, 1000, 600);
        fenetre.show();
        // The selection's kind and the current view are both set to pupils, as the file takes its
        // pupil from that view. Neither has a guard here, so TearDown resets them by hand.
        SelectionRessources.Genre = kVueRessourceEleves;
        VueRessourceCourante = kVueRessourceEleves;
    }
    void TearDown() override {
        RetirerFichesEleve();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        VueRessourceCourante = 0;
        OngletFichesEleveCourant = 0;
        EssaiEmploiDuTemps::TearDown();
    }
    // The date may carry a time of day; the test below uses this for a punishment at 10:00.
    static void Punition_(uint32_t eleve, double date) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        r.DateDemande = date;
        r.Duree = 60;
        EXPECT_TRUE(PunitionCreer(r, false));
    }
};

TEST_F(FicheEleveRecapitulatifEssai, LaPageSanctionsDeLaFicheMontreLeRecapitulatifDeLEleve) {
    const CalendrierBase cal = LireCalendrier();
    // one at each end of the year, one of another pupil
    Punition_(e.alice, std::trunc(cal.PremierJour));
    // A period ending at midnight of the last day would miss this record, as 10.0 / 24 puts it ten
    // hours later. Counting it shows that the last day is taken whole.
    Punition_(e.alice, std::trunc(cal.DernierJour) + 10.0 / 24);
    Punition_(e.bruno, std::trunc(cal.PremierJour) + 3);
    Sanction s;
    SanctionVider(s);
    s.Eleve = e.alice;
    s.Nature = NaturesSanctionNumeros().front();
    s.Date = std::trunc(cal.PremierJour) + 1;
    ASSERT_TRUE(SanctionCreer(s));

    // The pupil is selected before the file is laid out, so its pages open on ALICE.
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.alice});
    DisposerFichesEleve(hote);
    TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
    ASSERT_NE(fiche, nullptr);
    // The tab's visibility is checked before the click, since the page constant also serves as the
    // tab's index and a hidden tab offers no place to click.
    ASSERT_TRUE(fiche->OngletVisible(kFicheSanctions));
    QTabBar* barre = fiche->OngletInfosEleve->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kFicheSanctions).center());
    QApplication::processEvents();
    ASSERT_TRUE(RecapPunitionSanctionDansFicheEleve());
    EXPECT_FALSE(RecapitulatifAffiche()) << "no recap page around it";
    TFicheAffichageRecapPunitionSanction* r = FicheRecapPunitionSanction();
    ASSERT_NE(r, nullptr);
    // The case never sets the kind. The guard only protects the earlier value, so the one read
    // here was chosen by the file's page.
    EXPECT_EQ(GenreRecapitulatifSanctions, kRecapPunitionsEtSanctions) << "both rights";
    EXPECT_TRUE(r->PanelTitre->isVisible()) << "its own title bar";
    // The class and kind choosers are hidden in this setting: the pupil comes from the file, and
    // both lists are shown.
    EXPECT_FALSE(r->PanelComboClasse->isVisible());
    EXPECT_FALSE(r->PanelCBPunitionSanction->isVisible());
    EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), 2u) << "the year's two ends, the last at 10:00 included";
    EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), 1u);
    std::string nom;
    FormaterNomEleve(e.alice, 3, nom);
    EXPECT_EQ(r->PanelTitreListe1->Caption(), TraduireCle("EcnAffRecapPunitionSanctionListeDesPunitions") + " " + nom);
    EXPECT_TRUE(r->ListeRecapPunition->isVisible());
    EXPECT_TRUE(r->ListeRecapSanction->isVisible());
    // The picture is for viewing by eye; none of the checks depends on it.
    test::SauverImage(&fenetre, "recapitulatif-sanctions-fiche-eleve-administrateur");

    // another pupil chosen: the file refreshes its page
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.bruno});
    // The selection is changed first and the file refreshed after, as the refresh reads the new
    // pupil from it. The screen stays docked and is reused, so r is still valid below.
    RafraichirFichesEleve(0);
    QApplication::processEvents();
    // BRUNO's one punishment replaces ALICE's two, and her sanction goes as well: the rows are
    // rebuilt for the new pupil, not added to the old ones.
    EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), 1u);
    EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), 0u);
    FormaterNomEleve(e.bruno, 3, nom);
    EXPECT_EQ(r->PanelTitreSanction->Caption(), TraduireCle("EcnAffRecapPunitionSanctionPasDeSanction") + " " + nom);

    // leaving the file's page undocks the screen and frees its rows
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kFicheIdentite).center());
    QApplication::processEvents();
    // From here r must no longer be used. The row table must be null, not merely empty, which
    // shows that leaving the tab released it without waiting for the file to close.
    EXPECT_FALSE(RecapPunitionSanctionAffichee());
    EXPECT_EQ(TableRecapitulatifSanctions(), nullptr);
}

} // namespace
