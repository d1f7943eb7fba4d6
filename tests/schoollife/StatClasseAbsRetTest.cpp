// The absence and lateness shares per class over the two-class timetable, checked cell by cell
// against shares worked out by hand: both orientations of one week of report-card half-days typed
// by hand (a tie rounded to even each way, a tiny share shown "0,0", an unconcerned day "-"), an
// absence over three days, a week grid starting on a Wednesday, hour rows with places that are not
// hour marks, teacher rows that a class is or is not concerned by, the sort on the share column and
// the sentences of the hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/StatClasseAbsRet.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/temps/LibellesHeures.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// The two statistics records replaced for the test, the program's put back.
class GardeCriteresStatClasse {
public:
    GardeCriteresStatClasse() : abs_(SelectionsAbsences[kCriteresStatistiquesAbsences]), ret_(SelectionsAbsences[kCriteresStatistiquesRetards]) {
        for (CriteresRecapAbsRet* c : Records()) {
            for (LongSet* s : Ensembles(*c)) {
                *s = LongSet{};
                LongSetInitialiser(*s);
            }
            // Records the test fills itself: an item it creates joins none, whichever base was read before.
            c->Construits = false;
        }
    }
    ~GardeCriteresStatClasse() {
        for (CriteresRecapAbsRet* c : Records())
            for (LongSet* s : Ensembles(*c)) LongSetLiberer(*s);
        SelectionsAbsences[kCriteresStatistiquesAbsences] = abs_;
        SelectionsAbsences[kCriteresStatistiquesRetards] = ret_;
    }
    GardeCriteresStatClasse(const GardeCriteresStatClasse&) = delete;
    GardeCriteresStatClasse& operator=(const GardeCriteresStatClasse&) = delete;

private:
    static std::vector<CriteresRecapAbsRet*> Records() {
        return {&SelectionsAbsences[kCriteresStatistiquesAbsences], &SelectionsAbsences[kCriteresStatistiquesRetards]};
    }
    static std::vector<LongSet*> Ensembles(CriteresRecapAbsRet& c) {
        return {&c.Classes, &c.MotifsAbsence, &c.MotifsRetard, &c.Regimes, &c.Professeurs, &c.Matieres, &c.Jours, &c.Creneaux};
    }
    CriteresRecapAbsRet abs_, ret_;
};

// One table as the getters give it: per row its label, its share, its cells and its total; per
// class its name, share and total.
struct TableauStatClasse {
    struct Rangee {
        std::string Libelle, Part;
        std::vector<std::string> Cellules;
        std::string Total;
        bool operator==(const Rangee&) const = default;
    };
    std::vector<Rangee> Rangees;
    std::vector<std::string> Classes, PartsClasses, TotauxClasses;
};
std::ostream& operator<<(std::ostream& o, const TableauStatClasse::Rangee& r) {
    o << r.Libelle << " [" << r.Part << "]";
    for (const std::string& c : r.Cellules) o << " |" << c;
    return o << " => " << r.Total;
}

class StatClasse_ : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<std::string> tri_{ColonneTriStatClasse};

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        criteres_ = std::make_unique<GardeCriteresStatClasse>();
        for (size_t i : {kCriteresStatistiquesAbsences, kCriteresStatistiquesRetards}) {
            CriteresRecapAbsRet& c = SelectionsAbsences[i];
            Choisir(c.Classes, {e.sixieme, e.cinquieme});
            Choisir(c.MotifsAbsence, {0});
            Choisir(c.MotifsRetard, {0});
            Choisir(c.Jours, {0, 1, 2, 3, 4});
            c.ChoixPourTaux = kTauxParJour;
            c.LigneOuColonne = 1;
            c.Comptabilisation = kComptageDJBulletin;
        }
        ColonneTriStatClasse = kColStatClasseNom;
        InitialiserContexteStatClasse();
    }
    void TearDown() override {
        LibererContexteStatClasse();
        criteres_.reset();
        EssaiEmploiDuTemps::TearDown();
    }

    static CriteresRecapAbsRet& Abs() { return SelectionsAbsences[kCriteresStatistiquesAbsences]; }
    static CriteresRecapAbsRet& Ret() { return SelectionsAbsences[kCriteresStatistiquesRetards]; }
    static void Choisir(LongSet& ensemble, const std::vector<uint32_t>& valeurs) {
        LongSetVider(ensemble);
        for (uint32_t v : valeurs) LongSetAjouter(v, ensemble);
    }
    // A whole-day absence whose report-card half-days (hundredths) are typed by hand.
    static void JourneeBulletin(uint32_t eleve, int jour, int32_t centiemes) {
        ASSERT_TRUE(AbsenceCreer(eleve, 0, Q::Place(jour, 0), Q::Place(jour, 3), 0));
        ASSERT_TRUE(AbsenceModifierDJBulletin(centiemes));
    }
    static void Absence_(uint32_t eleve, uint32_t debut, uint32_t fin) { ASSERT_TRUE(AbsenceCreer(eleve, 0, debut, fin, 0)); }
    static void Retard_(uint32_t eleve, uint32_t place) { ASSERT_TRUE(RetardCreer(eleve, place, 0, 0, "", 5)); }

    static TableauStatClasse Construire(uint8_t vue, double debut, double fin) {
        RemplirContexteStatClasse(vue, debut, fin, vue == kVueTauxClasseRet ? Ret() : Abs());
        ConstruireStatClasseAbsRet();
        return Lire();
    }
    static TableauStatClasse Lire() {
        TableauStatClasse t;
        const uint32_t n = NombreClassesStatClasse();
        for (uint32_t k = 1; k <= n; ++k) {
            std::string s;
            LireNomClasseStatClasse(k, s);
            t.Classes.push_back(s);
            LireTauxClasseStatClasse(k, s);
            t.PartsClasses.push_back(s);
            LireTotalClasseStatClasse(k, s);
            t.TotauxClasses.push_back(s);
        }
        for (uint32_t p = 1; p <= NombreLignesStatClasse(); ++p) {
            EXPECT_TRUE(AllerALaLigneStatClasse(p));
            TableauStatClasse::Rangee r;
            LireLibelleLigneStatClasse(r.Libelle);
            LireTauxLigneStatClasse(r.Part);
            for (uint32_t k = 1; k <= n; ++k) {
                std::string c;
                LireCelluleStatClasse(k, c);
                r.Cellules.push_back(c);
            }
            LireTotalLigneStatClasse(p, r.Total);
            t.Rangees.push_back(r);
        }
        return t;
    }
    static std::vector<std::string> Libelles() {
        std::vector<std::string> v;
        for (const auto& r : Lire().Rangees) v.push_back(r.Libelle);
        return v;
    }
    static std::string Hint(bool retards, int colonne, int ligne) {
        std::string t;
        if (retards) LireHintRetardStatClasse(colonne, ligne, t);
        else LireHintAbsenceStatClasse(colonne, ligne, t);
        return t;
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
    static std::string PhraseHint(std::initializer_list<std::string> pieces) {
        std::string t;
        for (const std::string& p : pieces) t += (t.empty() ? "" : " ") + p;
        return t;
    }

    // Week 2, Monday 7 to Friday 11 September. 6A (ALICE) 1 + 3 + 12 = 16 hundredths x 100; 5B
    // (BRUNO) 300000 + 4500 + 100; the whole 306200.
    void SemaineBulletin() {
        JourneeBulletin(e.alice, 7, 100);
        JourneeBulletin(e.alice, 8, 300);
        JourneeBulletin(e.alice, 10, 1200);
        JourneeBulletin(e.bruno, 7, 300000);
        JourneeBulletin(e.bruno, 8, 4500);
        JourneeBulletin(e.bruno, 11, 100);
    }

    std::unique_ptr<GardeCriteresStatClasse> criteres_;
};

// By class: 6A 100/1600 = 62.5 per mille, a tie to 62; 300/1600 = 187.5 to 188; 1200/1600 = 750.
// 5B 300000/304600 = 984.9; 4500/304600 = 14.8; 100/304600 = 0.33, a share that rounds to 0 but
// had an amount. Rows over the whole: 300100 -> 980.1, 4800 -> 15.7, 1200 -> 3.9, 100 -> 0.33.
// By day, Tuesday splits 300 and 4500 of 4800: 62.5 and 937.5, ties to 62 and 938.
TEST_F(StatClasse_, PartsCalculeesALaMainDansLesDeuxSens) {
    SemaineBulletin();
    using R = TableauStatClasse::Rangee;
    const TableauStatClasse parClasse = Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    EXPECT_EQ(parClasse.Classes, (std::vector<std::string>{"5B", "6A"})) << "the classes' active, extracted, name order";
    EXPECT_EQ(parClasse.PartsClasses, (std::vector<std::string>{"99,5", "0,5"}));
    EXPECT_EQ(parClasse.TotauxClasses, (std::vector<std::string>{"100,0", "100,0"}));
    const std::vector<R> attenduParClasse = {
        {"LUNDI", "98,0", {"98,5", "6,2"}, "100,0"},
        {"MARDI", "1,6", {"1,5", "18,8"}, "100,0"},
        {"MERCREDI", "", {"-", "-"}, ""},
        {"JEUDI", "0,4", {"-", "75,0"}, "100,0"},
        {"VENDREDI", "0,0", {"0,0", "-"}, "100,0"},
    };
    EXPECT_EQ(parClasse.Rangees, attenduParClasse);

    Abs().LigneOuColonne = 0;
    const TableauStatClasse parJour = Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    EXPECT_EQ(parJour.Classes, (std::vector<std::string>{"5B", "6A"})) << "every active class";
    EXPECT_EQ(parJour.PartsClasses, (std::vector<std::string>{"99,5", "0,5"}));
    const std::vector<R> attenduParJour = {
        {"LUNDI", "98,0", {"100,0", "0,0"}, "100,0"},
        {"MARDI", "1,6", {"93,8", "6,2"}, "100,0"},
        {"MERCREDI", "", {"-", "-"}, ""},
        {"JEUDI", "0,4", {"-", "100,0"}, "100,0"},
        {"VENDREDI", "0,0", {"100,0", "-"}, "100,0"},
    };
    EXPECT_EQ(parJour.Rangees, attenduParJour);

    // Only the days chosen are rows, Wednesday and Friday left out.
    Choisir(Abs().Jours, {0, 1, 3});
    Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    EXPECT_EQ(Libelles(), (std::vector<std::string>{"LUNDI", "MARDI", "JEUDI"}));
}

TEST_F(StatClasse_, CriteresVidesDonnentUnTableauVide) {
    SemaineBulletin();
    struct Cas {
        const char* Quoi;
        uint8_t Sens;
        bool SansClasses, SansChoix, SansMotifs;
        size_t Lignes, Classes;
    } cas[] = {
        {"by class without classes: rows but no class column", 1, true, false, false, 5, 0},
        {"by day without days: classes but no row", 0, false, true, false, 0, 0},
        {"no reason chosen: the rows, without any share", 1, false, false, true, 5, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        Abs().LigneOuColonne = c.Sens;
        Choisir(Abs().Classes, c.SansClasses ? std::vector<uint32_t>{} : std::vector<uint32_t>{e.sixieme, e.cinquieme});
        Choisir(Abs().Jours, c.SansChoix ? std::vector<uint32_t>{} : std::vector<uint32_t>{0, 1, 2, 3, 4});
        Choisir(Abs().MotifsAbsence, c.SansMotifs ? std::vector<uint32_t>{} : std::vector<uint32_t>{0});
        const TableauStatClasse t = Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
        EXPECT_EQ(t.Rangees.size(), c.Lignes);
        EXPECT_EQ(t.Classes.size(), c.Classes);
        for (const auto& r : t.Rangees) {
            EXPECT_EQ(r.Part, "") << r;
            EXPECT_EQ(r.Total, "") << r;
            for (const std::string& x : r.Cellules) EXPECT_EQ(x, "-") << r;
        }
        for (const std::string& p : t.PartsClasses) EXPECT_EQ(p, "");
    }
}

// ALICE absent from Monday 8h to Wednesday 11h in raw half-days: Monday 2, Tuesday 2, Wednesday 1
// (its afternoon is not worked); each lands on its own weekday.
TEST_F(StatClasse_, UneAbsenceSurTroisJours) {
    Absence_(e.alice, Q::Place(7, 0), Q::Place(9, 3));
    Abs().Comptabilisation = kComptageDJBrutes;
    Choisir(Abs().Classes, {e.sixieme});
    const TableauStatClasse t = Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    ASSERT_EQ(t.Rangees.size(), 5u);
    EXPECT_EQ(t.Rangees[0].Cellules, (std::vector<std::string>{"40,0"}));
    EXPECT_EQ(t.Rangees[1].Cellules, (std::vector<std::string>{"40,0"}));
    EXPECT_EQ(t.Rangees[2].Cellules, (std::vector<std::string>{"20,0"}));
    EXPECT_EQ(t.Rangees[3].Cellules, (std::vector<std::string>{"-"}));
    // Tuesday not chosen: its half-days go nowhere, Monday 2 of 3 and Wednesday 1 of 3
    Abs().LigneOuColonne = 0;
    Choisir(Abs().Jours, {0, 2});
    const TableauStatClasse u = Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    ASSERT_EQ(u.Rangees.size(), 2u);
    EXPECT_EQ(u.Rangees[0].Libelle, "LUNDI");
    EXPECT_EQ(u.Rangees[0].Part, "66,7");
    EXPECT_EQ(u.Rangees[1].Libelle, "MERCREDI");
    EXPECT_EQ(u.Rangees[1].Part, "33,3");
}

// With weeks starting on Wednesday the rows start with Wednesday, and an absence on Monday and a
// lateness on Thursday land on their own weekdays.
TEST_F(StatClasse_, SemaineCommencantUnMercredi) {
    quinzaine.calendrier.PremierJourSemaine = 4;
    FixerOrigineGrille(0);
    Absence_(e.alice, Q::Place(7, 0), Q::Place(7, 1));
    Retard_(e.alice, Q::Place(10, 1));
    Abs().Comptabilisation = kComptageDJBrutes;
    for (uint8_t vue : {kVueTauxClasseAbs, kVueTauxClasseRet}) {
        SCOPED_TRACE(int(vue));
        const TableauStatClasse t = Construire(vue, Q::Jour(7), Q::Jour(11));
        std::vector<std::string> jours, parts;
        for (const auto& r : t.Rangees) {
            jours.push_back(r.Libelle);
            parts.push_back(r.Part);
        }
        EXPECT_EQ(jours, (std::vector<std::string>{"MERCREDI", "JEUDI", "VENDREDI", "LUNDI", "MARDI"}));
        const std::string lundi = vue == kVueTauxClasseAbs ? "100,0" : "", jeudi = vue == kVueTauxClasseAbs ? "" : "100,0";
        EXPECT_EQ(parts, (std::vector<std::string>{"", jeudi, "", lundi, ""}));
    }
}

// Two places an hour: 9h and 11h are not hour marks and count in 8h and 10h. With 8h's mark taken
// off as well, 8h comes before the day's first mark and counts in its row (9h, then).
TEST_F(StatClasse_, HeuresAvecPlacesNonMarquees) {
    quinzaine.grille.PlacesParHeure = 2;
    MarquerHeuresPleines();
    Abs().ChoixPourTaux = kTauxParHeure;
    Choisir(Abs().Classes, {e.sixieme});
    // Monday 9h alone; Tuesday 10h-11h; Wednesday 8h-11h: its afternoon not worked, 8h and 9h only
    Absence_(e.alice, Q::Place(7, 1), Q::Place(7, 1));
    Absence_(e.alice, Q::Place(8, 2), Q::Place(8, 3));
    Absence_(e.alice, Q::Place(9, 0), Q::Place(9, 3));
    TableauStatClasse t = Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    ASSERT_EQ(t.Rangees.size(), 2u);
    EXPECT_EQ(t.Rangees[0].Libelle, "08h00");
    EXPECT_EQ(t.Rangees[0].Cellules, (std::vector<std::string>{"60,0"})) << "3 of 5 places";
    EXPECT_EQ(t.Rangees[1].Libelle, "10h00");
    EXPECT_EQ(t.Rangees[1].Cellules, (std::vector<std::string>{"40,0"}));

    quinzaine.grille.PlacesParHeure = 1;
    MarquerHeuresPleines();
    (*GrilleCourante().Debut)[0][16] = 0;
    t = Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    std::vector<std::string> libelles, cellules;
    for (const auto& r : t.Rangees) {
        libelles.push_back(r.Libelle);
        cellules.push_back(r.Cellules[0]);
    }
    EXPECT_EQ(libelles, (std::vector<std::string>{"09h00", "10h00", "11h00"}));
    EXPECT_EQ(cellules, (std::vector<std::string>{"60,0", "20,0", "20,0"})) << "8h and 9h in 9h's row";
}

// ROUX teaches 6A only. ALICE misses DUPONT's Tuesday maths, BRUNO LEROY's Monday French: each
// class column is its one teacher's; a teacher of the class without missed course shows "-", one
// who does not teach it nothing.
TEST_F(StatClasse_, LignesProfesseursTiretOuVide) {
    ASSERT_TRUE(CreerProfesseur("ROUX", "Eva"));
    const uint32_t roux = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    e.UnCours(e.sixieme, 0, e.francais, 18, 1, essai::EmploiDuTempsEssai::Annee(), roux);
    Absence_(e.alice, Q::Place(8, 0), Q::Place(8, 3));
    Absence_(e.bruno, Q::Place(7, 0), Q::Place(7, 3));
    Abs().ChoixPourTaux = kTauxParProfesseur;
    Abs().Comptabilisation = kComptageHeuresCours;
    const TableauStatClasse t = Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    ASSERT_EQ(t.Classes, (std::vector<std::string>{"5B", "6A"}));
    using R = TableauStatClasse::Rangee;
    const std::vector<R> attendu = {
        {FormaterNomPrenomProfesseur(e.dupont, false, true), "50,0", {"-", "100,0"}, "100,0"},
        {FormaterNomPrenomProfesseur(e.leroy, false, true), "50,0", {"100,0", "-"}, "100,0"},
        {FormaterNomPrenomProfesseur(e.martin, false, true), "", {"-", "-"}, ""},
        {FormaterNomPrenomProfesseur(roux, false, true), "", {"", "-"}, ""},
    };
    EXPECT_EQ(t.Rangees, attendu);
    // the rows by teacher: 5B's class column and ROUX's row
    EXPECT_EQ(Hint(false, 2, 3 + 3), PhraseHint({T("EcnAffStatClasseAbsRetLeProfesseur"), attendu[3].Libelle,
                                                  T("EcnAffStatClasseAbsRetNEnseignePas"), "5B"}));
    EXPECT_EQ(Hint(false, 3, 3 + 3), PhraseHint({T("EcnAffStatClasseAbsRetAucuneAbsence"), "6A", T("EcnAffStatClasseAbsRetNeConcerne"),
                                                  T("EcnAffStatClasseAbsRetLeProfesseur2"), attendu[3].Libelle}));
    EXPECT_EQ(Hint(false, 0, 3), PhraseHint({"50,0", T("EcnAffStatClasseAbsRetDesAbsenceSelectionnees"), T("EcnAffStatClasseAbsRetOntLieuAvec"),
                                              attendu[0].Libelle}));

    // by teacher: the chosen teachers' classes only
    Abs().LigneOuColonne = 0;
    Choisir(Abs().Professeurs, {roux});
    const TableauStatClasse u = Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    EXPECT_EQ(u.Classes, (std::vector<std::string>{"6A"}));
    ASSERT_EQ(u.Rangees.size(), 1u);
    EXPECT_EQ(u.Rangees[0].Cellules, (std::vector<std::string>{"-"}));
}

// ALICE's lateness in week 2: Monday 9h (LEROY's French), Tuesday 9h (DUPONT's maths), Friday 8h
// (MARTIN's Latin for her group), Monday 11h (no course); Wednesday 10h falls in the closed
// afternoon and Thursday 8h has a reason not chosen: neither counts anywhere.
TEST_F(StatClasse_, RetardsParHeureProfesseurEtMatiere) {
    ASSERT_TRUE(MotifRetardCreer("Bus"));
    const uint32_t bus = StockageNumeroRecordCourant(UniteMotifsRetard().Table());
    Retard_(e.alice, Q::Place(7, 1));
    Retard_(e.alice, Q::Place(8, 1));
    Retard_(e.alice, Q::Place(11, 0));
    Retard_(e.alice, Q::Place(7, 3));
    Retard_(e.alice, Q::Place(9, 2));
    ASSERT_TRUE(RetardCreer(e.alice, Q::Place(10, 0), bus, 0, "", 5));
    Choisir(Ret().Classes, {e.sixieme});
    using Lignes = std::vector<std::pair<std::string, std::string>>;
    const auto nom = [](uint32_t p) { return FormaterNomPrenomProfesseur(p, false, true); };
    struct Cas {
        uint8_t Taux;
        Lignes Attendu; // label, 6A's cell
    } cas[] = {
        {kTauxParHeure, {{"08h00", "25,0"}, {"09h00", "50,0"}, {"10h00", "-"}, {"11h00", "25,0"}}},
        {kTauxParProfesseur, {{nom(e.dupont), "33,3"}, {nom(e.leroy), "33,3"}, {nom(e.martin), "33,3"}}},
        {kTauxParMatiere, {{LireLibelleMatiere(e.francais), "33,3"}, {LireLibelleMatiere(e.matiereLatin), "33,3"}, {LireLibelleMatiere(e.maths), "33,3"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Taux));
        Ret().ChoixPourTaux = c.Taux;
        const TableauStatClasse t = Construire(kVueTauxClasseRet, Q::Jour(7), Q::Jour(11));
        Lignes lignes;
        for (const auto& r : t.Rangees) lignes.push_back({r.Libelle, r.Cellules.at(0)});
        std::sort(lignes.begin(), lignes.end());
        Lignes attendu = c.Attendu;
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(lignes, attendu);
        EXPECT_EQ(t.TotauxClasses, (std::vector<std::string>{"100,0"}));
    }
}

// A table built for its own request, as a printout or a batch would build one, holds its rows by
// value: the screen's build and sort after it change neither it nor what it was asked.
TEST_F(StatClasse_, UneTableParDemandeNeSuitPasLEcran) {
    SemaineBulletin();
    Choisir(Abs().Classes, {e.sixieme});
    const DemandeStatClasse demande = DemandeStatClasseDe(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11), Abs());
    const TableStatClasse seule = ConstruireStatClasse(demande, kColStatClasseNom);
    ASSERT_EQ(seule.Classes.size(), 1u);
    EXPECT_EQ(seule.Classes[0].Nom, "6A");
    ASSERT_EQ(seule.Lignes.size(), 5u);
    EXPECT_EQ(seule.Lignes[0].Libelle, "LUNDI");
    EXPECT_EQ(TexteCelluleStatClasse(seule.Lignes[0], 1), "6,2");

    Choisir(Abs().Classes, {e.sixieme, e.cinquieme});
    const TableauStatClasse ecran = Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    TrierStatClasse(kColStatClassePourcentage);
    EXPECT_EQ(ecran.Classes, (std::vector<std::string>{"5B", "6A"}));
    EXPECT_EQ(seule.Demande.Classes, (std::vector<uint32_t>{e.sixieme}));
    ASSERT_EQ(seule.Classes.size(), 1u);
    EXPECT_EQ(seule.Classes[0].Nom, "6A");
    std::vector<std::string> libelles, cellules;
    for (const LigneStatClasse& l : seule.Lignes) {
        libelles.push_back(l.Libelle);
        cellules.push_back(TexteCelluleStatClasse(l, 1));
    }
    EXPECT_EQ(libelles, (std::vector<std::string>{"LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI"}));
    EXPECT_EQ(cellules, (std::vector<std::string>{"6,2", "18,8", "-", "75,0", "-"}));
    EXPECT_EQ(TexteCelluleStatClasse(seule.Lignes[0], 2), "") << "no second class column";
}

TEST_F(StatClasse_, TriParPartPuisRetourAuxLibelles) {
    SemaineBulletin();
    Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    TrierStatClasse(kColStatClassePourcentage);
    // Wednesday's share is unset and Friday's set to 0: both last, by weekday
    EXPECT_EQ(Libelles(), (std::vector<std::string>{"LUNDI", "MARDI", "JEUDI", "MERCREDI", "VENDREDI"}));
    TrierStatClasse("3");
    EXPECT_EQ(Libelles(), (std::vector<std::string>{"LUNDI", "MARDI", "JEUDI", "MERCREDI", "VENDREDI"})) << "a class column changes nothing";
    TrierStatClasse(kColStatClasseNom);
    EXPECT_EQ(Libelles(), (std::vector<std::string>{"LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI"}));
    // the remembered column orders the next build
    ColonneTriStatClasse = kColStatClassePourcentage;
    Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    EXPECT_EQ(Libelles().front(), "LUNDI");
    EXPECT_EQ(Libelles().back(), "VENDREDI");
}

// The printouts' getters: their texts, and nothing outside the table.
TEST_F(StatClasse_, TextesDesLecteurs) {
    SemaineBulletin();
    Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11));
    std::string t = "x";
    LireNomClasseStatClasse(3, t);
    EXPECT_EQ(t, "") << "no third class";
    LireTauxClasseStatClasse(0, t);
    EXPECT_EQ(t, "");
    LireTotalLigneStatClasse(6, t);
    EXPECT_EQ(t, "");
    ASSERT_TRUE(AllerALaLigneStatClasse(2));
    StatClasseSauverPosition();
    ASSERT_TRUE(AllerALaLigneStatClasse(5));
    StatClasseRestaurerPosition();
    LireLibelleLigneStatClasse(t);
    EXPECT_EQ(t, "MARDI") << "the row pushed comes back";

    const std::string lundi = T("EcnAffStatClasseAbsRetLe") + " LUNDI " + T("EcnAffStatClasseAbsRetEstConcerne") + " 98,0";
    struct Cas {
        bool Retards;
        int Colonne, Ligne;
        std::string Attendu;
    } cas[] = {
        {false, 0, 3, lundi + T("EcnAffStatClasseAbsRetDesAbsences")},
        {false, 0, 5, PhraseHint({T("EcnAffStatClasseAbsRetLe"), "MERCREDI", T("EcnAffStatClasseAbsRetNEstConcerneAucuneAbsence")})},
        {false, 2, 1, PhraseHint({T("EcnAffStatClasseAbsRetLaClasse"), "5B", T("EcnAffStatClasseAbsRetEstConcernee"), "99,5"}) +
                          T("EcnAffStatClasseAbsRetDesAbsences")},
        {false, 3, 5, PhraseHint({T("EcnAffStatClasseAbsRetAucuneAbsence"), "6A", T("EcnAffStatClasseAbsRetNeConcerne"),
                                  T("EcnAffStatClasseAbsRetLe2"), "MERCREDI"})},
        {false, 3, 3, "6,2" + T("EcnAffStatClasseAbsRetDesAbsencesClasse") + " " +
                          PhraseHint({"6A", T("EcnAffStatClasseAbsRetConcernent"), T("EcnAffStatClasseAbsRetLe2"), "LUNDI"})},
        {false, 1, 3, ""},
        {false, 0, 1, ""},
        {false, 4, 3, ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(Hint(c.Retards, c.Colonne, c.Ligne), c.Attendu) << c.Colonne << "," << c.Ligne;
}

// The statistics that read the timetable: teachers and subjects, and days counted in course hours
// for absences; the message covers the table only once the base has no course.
TEST_F(StatClasse_, SansCoursLeMessageCouvreCeQuiLitLEmploiDuTemps) {
    struct Cas {
        uint8_t Vue, Taux, Comptage;
        bool Attendu;
    } cas[] = {
        {kVueTauxClasseAbs, kTauxParProfesseur, kComptageHeuresCours, true},
        {kVueTauxClasseRet, kTauxParMatiere, kComptageDJBrutes, true},
        {kVueTauxClasseAbs, kTauxParJour, kComptageHeuresCours, true},
        {kVueTauxClasseRet, kTauxParJour, kComptageHeuresCours, false},
        {kVueTauxClasseAbs, kTauxParJour, kComptageDJBrutes, false},
        {kVueTauxClasseAbs, kTauxParHeure, kComptageHeuresCours, false},
    };
    auto verifier = [&](bool sansCours) {
        for (const Cas& c : cas) {
            CriteresRecapAbsRet& r = c.Vue == kVueTauxClasseRet ? Ret() : Abs();
            r.ChoixPourTaux = c.Taux;
            r.Comptabilisation = c.Comptage;
            RemplirContexteStatClasse(c.Vue, Q::Jour(7), Q::Jour(11), r);
            EXPECT_EQ(MessagePasDeCoursStatClasse(), sansCours && c.Attendu) << int(c.Vue) << " " << int(c.Taux) << " " << int(c.Comptage);
        }
    };
    verifier(false);
    std::vector<uint32_t> cours;
    ParcourirNumeros(UniteCours().Table(), [&] {
        cours.push_back(StockageNumeroRecordCourant(UniteCours().Table()));
        return false;
    });
    for (uint32_t c : cours) CoursSupprimerNumero(c);
    ASSERT_EQ(CompterCours(), 0u);
    verifier(true);
    // teacher rows without any course: no row at all
    Abs().ChoixPourTaux = kTauxParProfesseur;
    EXPECT_EQ(Construire(kVueTauxClasseAbs, Q::Jour(7), Q::Jour(11)).Rangees.size(), 0u);
}

} // namespace
