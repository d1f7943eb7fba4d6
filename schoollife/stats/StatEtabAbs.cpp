/*
 * Builds the month-by-month absence figures of the school year for one filter and one counting
 * mode, then turns them into cell texts. ConstruireStatEtabAbs cuts the year into months, fills a
 * row for those with an open day by walking the absences, derives the rates and ends with the
 * sort. The rows, the filters and the year's counts live in the global StatEtabAbs, next to the
 * rank of a current month. The text functions read the counting mode when they are called, so a
 * change of mode or filter needs a new build before any text is asked for. A caller going through
 * the rows sets the current month with AllerAuMoisStatEtab, then moves on with
 * AvancerMoisStatEtab.
 */
#include "schoollife/stats/StatEtabAbs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"

namespace tvl {

ContexteStatEtabAbs StatEtabAbs{};
ContexteStatEtabAbs* StatEtabAbsActif = nullptr;
// The index in this array is the column number used by the sort, the texts, the hints and the
// getters. Moving a name here means renumbering those switches too.
const char* const NomsColonnesStatEtab[kNombreColonnesStatEtab] = {
    "ColMois",           "ColNbrTotalGarcons", "ColNbrTotalFilles",    "ColNbrTotalEleves",     "ColDJOuvrees",  "ColRecevable",
    "ColNonRecevable",   "ColTotalRecevableNonRecevable",           "ColNbrElevesParChoix",  "ColTauxElevesParChoix",
    "ColNbrGarcons",     "ColTauxGarcons",     "ColNbrFilles",         "ColTauxFilles",         "ColNbrEleves",  "ColTauxEleves",
    "ColDureeMoyenne"};
// Read at the end of each build, so a rebuilt table takes this order again. TrierStatEtab does not
// write it: a caller that sorts on another column must store the name here for it to last.
std::string ColonneTriStatEtab = "ColMois";

namespace {

bool MoisConstruitsStatEtab() { return bool(StatEtabAbs.Mois); }
// The month the list's walks and the forms without a month read: its rank in the display order.
size_t moisCourantStatEtab = SIZE_MAX;

bool HeuresStatEtabAbs() { return StatEtabAbs.Comptabilisation == kComptageHeuresCours; }
// Course hours and raw half-days count whole units; the two other modes hundredths.
bool UnitesEntieresStatEtabAbs() { return StatEtabAbs.Comptabilisation <= kComptageDJBrutes; }

// Negative results become 0 before the unsigned conversion. nearbyint sends ties to the even
// number under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
uint32_t ArrondiStatEtabAbs(double x) { return x <= 0 ? 0u : uint32_t(std::nearbyint(x)); }

// Leaves an empty table, not an absent one: from here on MoisConstruitsStatEtab is true even if no
// month gets a row. The release also drops the current month.
void CreerMoisStatEtabAbs() {
    LibererStatEtabAbsTable();
    StatEtabAbs.Mois = std::make_shared<std::vector<MoisStatEtab>>();
}

// A day is open when it is no public holiday and its weekday is open.
bool MoisOuvertStatEtabAbs(double debut, double fin) {
    // Dates are day numbers, so adding 1 moves to the next day. Both ends are tested.
    for (double d = debut; d <= fin; d += 1)
        if (EstJourOuvre(CalculerIndiceJourDate(d)) && !EstJourFerie(d)) return true;
    return false;
}

// Gives 0 for class 0 and for a record that cannot be read. The level filter is compared only when
// it is above 0, so 0 matches no filtered level.
uint32_t NiveauDeClasseStatEtabAbs(uint32_t classe) {
    Classe c{};
    return classe && StockageLireRecord(UniteClasses().Table(), classe, &c, sizeof c) ? c.Niveau : 0;
}

// The classes the filters keep, those without name left out.
std::vector<uint32_t> ClassesFiltreesStatEtabAbs() {
    std::vector<uint32_t> classes;
    // The pupils without class have no class to list, so in course hours the capacity stays 0
    // under this filter.
    if (StatEtabAbs.Niveau == kNiveauSansClasseStatEtab) return classes;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        const Classe& c = ClasseCourante();
        const uint32_t n = StockageNumeroRecordCourant(UniteClasses().Table());
        if (c.Nom.Texte().empty()) return false;
        // The class filter wins over the level filter: the level is compared only when no class is
        // chosen.
        if (StatEtabAbs.Classe != 0 && n != uint32_t(StatEtabAbs.Classe)) return false;
        if (StatEtabAbs.Classe == 0 && StatEtabAbs.Niveau > 0 && c.Niveau != uint32_t(StatEtabAbs.Niveau)) return false;
        classes.push_back(n);
        return false;
    });
    return classes;
}

// The filters are tested in the order class, without class, level, none. EleveRetenuStatEtabAbs
// uses the same order, and the two must stay in step: the absent pupils it keeps are divided by
// the headcounts set here.
void CalculerEffectifsMoisStatEtab(MoisStatEtab& m) {
    const double d = m.PremiereDate, f = m.DerniereDate;
    if (StatEtabAbs.Classe != 0) {
        const uint32_t c = uint32_t(StatEtabAbs.Classe);
        m.Effectif = CompterElevesDeClasse(c, d, f);
        // The two counts by sex take no class number: they work on the current class, which
        // SurEnregistrement sets for the length of the block. The level branch below works the
        // same way.
        SurEnregistrement(UniteClasses(), c, [&] {
            m.Filles = ClasseCompterElevesDeSexe(kSexeFilleStatEtab, d, f);
            m.Garcons = ClasseCompterElevesDeSexe(kSexeGarconStatEtab, d, f);
        });
    } else if (StatEtabAbs.Niveau == kNiveauSansClasseStatEtab) {
        m.Effectif = CompterElevesSansClasse(d, f);
        m.Filles = CompterElevesSansClasseDeSexe(kSexeFilleStatEtab, d, f);
        m.Garcons = CompterElevesSansClasseDeSexe(kSexeGarconStatEtab, d, f);
    } else if (StatEtabAbs.Niveau > 0) {
        SurEnregistrement(UniteNiveaux(), uint32_t(StatEtabAbs.Niveau), [&] {
            m.Effectif = NiveauCompterElevesEntreDates(d, f);
            m.Filles = NiveauCompterElevesEntreDatesDeSexe(kSexeFilleStatEtab, d, f);
            m.Garcons = NiveauCompterElevesEntreDatesDeSexe(kSexeGarconStatEtab, d, f);
        });
    } else {
        m.Effectif = CompterElevesDesClasses(d, f);
        m.Filles = CompterElevesDesClassesDeSexe(kSexeFilleStatEtab, d, f);
        m.Garcons = CompterElevesDesClassesDeSexe(kSexeGarconStatEtab, d, f);
    }
}

// The current group's pupils in a class on that day: without filter the figures keep to the pupils
// of a class (see EleveRetenuStatEtabAbs), so a pupil without class adds no course places either.
uint32_t ElevesDeGroupeAvecClasseStatEtabAbs(double jour) {
    std::vector<uint32_t> eleves;
    GroupeListerElevesEntreDates(eleves, jour, jour);
    return uint32_t(std::count_if(eleves.begin(), eleves.end(), [jour](uint32_t e) { return LireClasseEleveALaDate(e, jour) != 0; }));
}

// The most that could be missed in the month, the divisor of the rates. In the half-day modes it
// is open half-days times headcount: 10 half-days and 100 pupils give 1000. In course hours it is
// the sum, over classes and groups, of pupils times course places. It reads m.Effectif, so the
// headcounts must be set before.
uint32_t CalculerCapaciteMoisStatEtab(const MoisStatEtab& m) {
    const double d = m.PremiereDate, f = m.DerniereDate;
    if (!HeuresStatEtabAbs()) return CompterDemiJourneesOuvrees(ConvertirDateEnPlace(d), ConvertirDateEnDernierePlace(f)) * m.Effectif;
    uint64_t capacite = 0;
    for (uint32_t c : ClassesFiltreesStatEtabAbs()) {
        // The class size is taken on the month's first day and held for the whole month, as are
        // the group sizes below.
        const uint32_t eleves = CompterElevesDeClasse(c, d, d);
        if (eleves) capacite += uint64_t(eleves) * CompterPlacesCoursClasseEntreDates(c, d, f);
    }
    if (StatEtabAbs.Niveau != kNiveauSansClasseStatEtab) {
        TTableStockage* tg = UniteGroupes().Table();
        ParcourirNumeros(tg, [&] {
            if (EnregistrementCourant<Groupe>(tg).Nom.Texte().empty()) return false;
            const uint32_t g = StockageNumeroRecordCourant(tg);
            // A group may mix pupils of several classes, so the filter applies to the pupils
            // counted in it and not to the group itself.
            uint32_t eleves;
            if (StatEtabAbs.Classe != 0) eleves = GroupeCompterElevesDeClasse(uint32_t(StatEtabAbs.Classe), d, d);
            else if (StatEtabAbs.Niveau > 0) eleves = GroupeCompterElevesDeNiveau(uint32_t(StatEtabAbs.Niveau), d, d);
            else eleves = ElevesDeGroupeAvecClasseStatEtabAbs(d);
            if (eleves) capacite += uint64_t(eleves) * CompterPlacesCoursGroupeEntreDates(g, d, f);
            return false;
        });
    }
    // The sum is built in 64 bits and capped, as the row's field has 32: a larger capacity stops
    // at the maximum instead of wrapping to a small number.
    return uint32_t(std::min<uint64_t>(capacite, UINT32_MAX));
}

// One month's walk over the absences: its window, its sets, the answers kept per pupil.
struct ParcoursMoisStatEtab {
    // The row being filled, not owned. It must be set before the walk, as the class lookup takes
    // its dates and the amounts are added to it.
    MoisStatEtab* Mois = nullptr;
    // First and last place of the month, both included.
    uint32_t De = 0, A = 0;
    // Sets, so that a pupil with several absences in the month counts once. They are emptied
    // between months.
    LongSet Eleves{}, Filles{}, Garcons{};
    // the pupil's first class over the month passes the filters: 1 yes, 0 no
    std::unordered_map<uint32_t, uint8_t> Retenus;
    // pupil record number -> sex byte, 0xFF when the record is not found
    std::unordered_map<uint32_t, uint8_t>* Sexes = nullptr;
    // Class record number to level. Like Sexes, it belongs to ConstruireStatEtabAbs and serves for
    // the whole build, whereas Retenus holds for one month.
    std::unordered_map<uint32_t, uint32_t>* Niveaux = nullptr;
};

// Without filter, only the pupils of a class count, as only they are in the headcount: a pupil
// without class would otherwise raise the rates, up to more than 100 % of the boys or girls.
bool EleveRetenuStatEtabAbs(ParcoursMoisStatEtab& p, uint32_t eleve) {
    // The answer is kept, so a pupil with twenty absences in the month has the class looked up
    // once.
    auto it = p.Retenus.find(eleve);
    if (it != p.Retenus.end()) return it->second != 0;
    // A pupil who changes class during the month counts for the first one alone, with the absences
    // of the whole month.
    const uint32_t classe = LirePremiereClasseEleveEntreDates(eleve, p.Mois->PremiereDate, p.Mois->DerniereDate);
    bool garde;
    if (StatEtabAbs.Classe != 0) {
        garde = classe == uint32_t(StatEtabAbs.Classe);
    } else if (StatEtabAbs.Niveau == kNiveauSansClasseStatEtab) {
        garde = classe == 0;
    } else if (StatEtabAbs.Niveau == 0) {
        garde = classe != 0;
    } else {
        auto n = p.Niveaux->find(classe);
        // An unknown class is stored with level 0, so a failed read is not tried again for the
        // next pupil.
        if (n == p.Niveaux->end()) n = p.Niveaux->emplace(classe, NiveauDeClasseStatEtabAbs(classe)).first;
        garde = classe != 0 && n->second == uint32_t(StatEtabAbs.Niveau);
    }
    p.Retenus.emplace(eleve, garde ? 1 : 0);
    return garde;
}

// A pupil whose record is not found gets 0xFF, which is neither sex: the pupil enters the total
// set but neither of the two others, so girls plus boys can be less than the pupils absent. The
// failure is remembered as well.
uint8_t SexeEleveStatEtabAbs(ParcoursMoisStatEtab& p, uint32_t eleve) {
    auto it = p.Sexes->find(eleve);
    if (it != p.Sexes->end()) return it->second;
    Eleve e{};
    const uint8_t s = eleve && StockageLireRecord(UniteEleves().Table(), eleve, &e, sizeof e) ? e.Sexe : 0xFF;
    p.Sexes->emplace(eleve, s);
    return s;
}

// What the current absence counts for between the two places, in the unit of the counting mode.
// The last two modes return signed numbers, held at 0 because -1 turned unsigned would add
// 4294967295 to the month.
uint32_t MontantAbsenceStatEtabAbs(uint32_t de, uint32_t a) {
    switch (StatEtabAbs.Comptabilisation) {
    case kComptageHeuresCours: return AbsenceCompterPlacesCoursManqueesEntre(de, a);
    case kComptageDJBrutes: return AbsenceCompterDJBrutesEntre(de, a);
    case kComptageDJCalculees: return uint32_t(std::max(0, AbsenceCompterDJCalculeesEntre(de, a)));
    default: return uint32_t(std::max(0, AbsenceDJBulletinEntre(de, a)));
    }
}

// Called for each absence by AbsencesParcourir, with the walk's state behind the untyped pointer.
// Window, filter and amount are checked before anything is recorded, so a rejected absence leaves
// no trace in the sets or the sums.
bool CompterAbsenceStatEtab(void* donnees) {
    ParcoursMoisStatEtab& p = *static_cast<ParcoursMoisStatEtab*>(donnees);
    const Absence& a = AbsenceCourante();
    // an absence outside the window has no amount in it: its class is not looked up
    if (a.PlaceDebut > p.A || AbsenceDonnerPlaceFin() < p.De) return false;
    const uint32_t eleve = a.Eleve;
    if (!EleveRetenuStatEtabAbs(p, eleve)) return false;
    const uint32_t montant = MontantAbsenceStatEtabAbs(p.De, p.A);
    // An absence can overlap the month and still count for nothing; its pupil is then not among
    // those absent.
    if (montant == 0) return false;
    LongSetAjouter(eleve, p.Eleves);
    const uint8_t sexe = SexeEleveStatEtabAbs(p, eleve);
    if (sexe == kSexeFilleStatEtab) LongSetAjouter(eleve, p.Filles);
    else if (sexe == kSexeGarconStatEtab) LongSetAjouter(eleve, p.Garcons);
    // Just one of the two sums grows here; Total is added up after the walk.
    uint32_t& cumul = AbsenceCourante().Recevable ? p.Mois->Recevable : p.Mois->NonRecevable;
    cumul += montant;
    return false;
}

// Turns the counted sums into rates; the absent pupils must already be stored in the row. With 100
// pupils, a capacity of 1000 and 50 whole half-days missed, ElevesParUnite is 500 (5.00 pupils)
// and Taux 500 (5.00 %). In a hundredths mode the same absences give a Total of 5000 and the same
// 500, which is why the factors differ by 100.
void CalculerRapportsMoisStatEtab(MoisStatEtab& m) {
    m.Total = m.Recevable + m.NonRecevable;
    // Without absences the capacity stays 0, and the tests below then leave the rates that divide
    // by it at 0.
    if (m.Total > 0) m.Capacite = CalculerCapaciteMoisStatEtab(m);
    const double total = m.Total, capacite = m.Capacite;
    const bool entiers = UnitesEntieresStatEtabAbs();
    // The product is made in 64 bits so that two non-zero values cannot wrap to 0 and pass for an
    // empty month.
    if (uint64_t(m.Capacite) * m.Effectif != 0)
        m.ElevesParUnite = entiers ? ArrondiStatEtabAbs(total / capacite * m.Effectif * 100) : ArrondiStatEtabAbs(total / capacite * m.Effectif);
    if (m.Capacite != 0) m.Taux = entiers ? ArrondiStatEtabAbs(total / capacite * 10000) : ArrondiStatEtabAbs(total / capacite * 100);
    // Share of the boys absent at least once, in hundredths of a percent: 3 of 40 give 750, shown
    // as 7.50 %. Girls and pupils follow the same rule.
    if (m.Garcons != 0) m.TauxGarcons = ArrondiStatEtabAbs(double(uint64_t(m.GarconsAbsents) * 10000) / m.Garcons);
    if (m.Filles != 0) m.TauxFilles = ArrondiStatEtabAbs(double(uint64_t(m.FillesAbsentes) * 10000) / m.Filles);
    if (m.Effectif != 0) m.TauxEleves = ArrondiStatEtabAbs(double(uint64_t(m.ElevesAbsents) * 10000) / m.Effectif);
    // Mean per absent pupil, not per pupil enrolled: 50 half-days over 20 pupils give 250, that is
    // 2.50.
    if (m.ElevesAbsents != 0)
        m.DureeMoyenne = entiers ? ArrondiStatEtabAbs(double(uint64_t(m.Total) * 100) / m.ElevesAbsents) : ArrondiStatEtabAbs(total / m.ElevesAbsents);
}

// Works on a copy, so sorting by date leaves the display order and the current month alone.
std::vector<MoisStatEtab> MoisParDateStatEtabAbs() {
    std::vector<MoisStatEtab> v;
    if (!MoisConstruitsStatEtab()) return v;
    v = *StatEtabAbs.Mois;
    std::sort(v.begin(), v.end(), [](const MoisStatEtab& a, const MoisStatEtab& b) { return a.PremiereDate < b.PremiereDate; });
    return v;
}

// Sums and means over the months with absences.
struct TotauxStatEtab {
    // 64 bits, as the months' 32-bit amounts are added together.
    uint64_t Capacite = 0, Recevable = 0, NonRecevable = 0, Total = 0;
    uint32_t Mois = 0;
    double Effectif = 0, Filles = 0, Garcons = 0; // rounded means
};

TotauxStatEtab CalculerTotauxStatEtab() {
    TotauxStatEtab s;
    uint64_t effectif = 0, filles = 0, garcons = 0;
    for (const MoisStatEtab& m : MoisParDateStatEtabAbs()) {
        // A month without absences has no capacity and must not weigh on the mean headcounts
        // either, so it is left out of both.
        if (m.Total == 0) continue;
        ++s.Mois;
        s.Capacite += m.Capacite, s.Recevable += m.Recevable, s.NonRecevable += m.NonRecevable, s.Total += m.Total;
        effectif += m.Effectif, filles += m.Filles, garcons += m.Garcons;
    }
    if (s.Mois) {
        // The mean is rounded before it serves as a divisor: headcounts of 100 and 101 give 100.5,
        // rounded to the even 100.
        s.Effectif = std::nearbyint(double(effectif) / s.Mois);
        s.Filles = std::nearbyint(double(filles) / s.Mois);
        s.Garcons = std::nearbyint(double(garcons) / s.Mois);
    }
    return s;
}

// "%f": two decimals with the user's decimal separator.
std::string DecimalStatEtabAbs(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string t(b);
    std::replace(t.begin(), t.end(), '.', Reglages().SeparateurDecimal);
    return t;
}

// Text of an amount in the unit of the counting mode: a duration for course places, the plain
// number for raw half-days, else hundredths, so 1250 reads 12.50.
std::string MontantStatEtabAbs(uint64_t v) {
    if (HeuresStatEtabAbs()) {
        std::string t;
        FormaterDureeDePlaces(int32_t(std::min<uint64_t>(v, INT32_MAX)), t);
        return t;
    }
    if (StatEtabAbs.Comptabilisation == kComptageDJBrutes) return std::to_string(v);
    return DecimalStatEtabAbs(double(v) / 100);
}

// Zero gives an empty cell, here and in the two forms below.
std::string CompteStatEtabAbs(uint32_t v) { return v ? std::to_string(v) : std::string(); }
std::string CentiemesStatEtabAbs(uint32_t v) { return v ? DecimalStatEtabAbs(double(v) / 100) : std::string(); }
std::string PourcentStatEtabAbs(uint32_t v) { return v ? DecimalStatEtabAbs(double(v) / 100) + "%" : std::string(); }

std::string NomMoisStatEtabAbs(double date) {
    std::string t = FormaterDateHeure("mmmm", date);
    // The cast matters: toupper has no defined result for a negative char, which a byte above 127
    // can be.
    if (!t.empty()) t[0] = char(std::toupper(static_cast<unsigned char>(t[0])));
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(date, a, m, j);
    return t + " " + std::to_string(a);
}

// Raw value behind a column, for the sort keys and the amount texts. Column 0 has no case and
// would fall into the mean duration, so callers deal with it first.
uint32_t ValeurColonneStatEtab(const MoisStatEtab& m, int colonne) {
    switch (colonne) {
    case 1: return m.Garcons;
    case 2: return m.Filles;
    case 3: return m.Effectif;
    case 4: return m.Capacite;
    case 5: return m.Recevable;
    case 6: return m.NonRecevable;
    case 7: return m.Total;
    case 8: return m.ElevesParUnite;
    case 9: return m.Taux;
    case 10: return m.GarconsAbsents;
    case 11: return m.TauxGarcons;
    case 12: return m.FillesAbsentes;
    case 13: return m.TauxFilles;
    case 14: return m.ElevesAbsents;
    case 15: return m.TauxEleves;
    default: return m.DureeMoyenne;
    }
}

} // namespace

// ---------------------------------------------------------------- the rows

const MoisStatEtab* MoisStatEtabALaPosition(uint32_t position) {
    // Position 0 is refused because position - 1 would wrap. The pointer given back leads into the
    // table: a sort can put another month there and a rebuild can free it.
    if (!MoisConstruitsStatEtab() || position == 0 || position > StatEtabAbs.Mois->size()) return nullptr;
    return &(*StatEtabAbs.Mois)[position - 1];
}

// Gives a row of zeros instead of null when there is no current month, so callers need no test.
const MoisStatEtab& MoisCourantStatEtab() {
    static const MoisStatEtab aucun{};
    const MoisStatEtab* m = moisCourantStatEtab == SIZE_MAX ? nullptr : MoisStatEtabALaPosition(uint32_t(moisCourantStatEtab + 1));
    return m ? *m : aucun;
}

void LibererStatEtabAbsTable() {
    StatEtabAbs.Mois.reset();
    moisCourantStatEtab = SIZE_MAX;
}

uint32_t CompterMoisStatEtab() { return MoisConstruitsStatEtab() ? uint32_t(StatEtabAbs.Mois->size()) : 0; }

// A refused position leaves the current month where it was.
bool AllerAuMoisStatEtab(uint32_t position) {
    if (!MoisStatEtabALaPosition(position)) return false;
    moisCourantStatEtab = position - 1;
    return true;
}

bool AvancerMoisStatEtab() {
    // The rank starts at 0 and positions at 1, hence + 2 for the next month: from rank 0 it asks
    // for position 2. Without a current month nothing moves, so a walk begins with
    // AllerAuMoisStatEtab; past the last month the rank stays on it.
    if (moisCourantStatEtab == SIZE_MAX || !MoisStatEtabALaPosition(uint32_t(moisCourantStatEtab + 2))) return false;
    ++moisCourantStatEtab;
    return true;
}

void ConstruireStatEtabAbs() {
    const SeancesGardeesPendantConstruction seancesGardees; // each timetable unrolled once for all the absences
    CreerMoisStatEtabAbs();
    StatEtabAbs.ElevesAbsentsAnnee = StatEtabAbs.FillesAbsentesAnnee = StatEtabAbs.GarconsAbsentsAnnee = 0;
    LongSet annee[3]{}; // pupils, girls, boys
    for (LongSet& s : annee) LongSetInitialiser(s);
    ParcoursMoisStatEtab p;
    for (LongSet* s : {&p.Eleves, &p.Filles, &p.Garcons}) LongSetInitialiser(*s);
    std::unordered_map<uint32_t, uint8_t> sexes;
    std::unordered_map<uint32_t, uint32_t> niveaux;
    // Sex and level do not depend on the month, so these maps outlive the loop's turns and each
    // record is read at most once per build.
    p.Sexes = &sexes;
    p.Niveaux = &niveaux;
    // The time of day is dropped so that the days compared and stepped below are whole numbers.
    const double premiere = std::trunc(LireCalendrier().PremierJour);
    // The year covers 364 days, exactly 52 weeks. From 1 September 2024 it ends on 30 August 2025.
    const double derniere = premiere + 363;
    double debut = premiere;
    while (premiere + 364 > debut) {
        MoisStatEtab ligne{};
        ligne.PremiereDate = debut;
        int32_t a = 0, mo = 0, j = 0;
        DecoderDate(debut, a, mo, j);
        // The last day is the day before the next month's first, with December passing to January
        // of the next year. The cap cuts the final row at the end of the year: here August would
        // stop on the 30th.
        ligne.DerniereDate = std::min(mo == 12 ? EncoderDate(a + 1, 1, 1) - 1 : EncoderDate(a, mo + 1, 1) - 1, derniere);
        const double suivant = ligne.DerniereDate + 1;
        if (MoisOuvertStatEtabAbs(ligne.PremiereDate, ligne.DerniereDate)) {
            CalculerEffectifsMoisStatEtab(ligne);
            for (LongSet* s : {&p.Eleves, &p.Filles, &p.Garcons}) LongSetVider(*s);
            // The class is judged per month, so an answer kept from the month before could be
            // wrong for a pupil who has moved.
            p.Retenus.clear();
            p.Mois = &ligne;
            p.De = ConvertirDateEnPlace(ligne.PremiereDate);
            // The window includes its last place, which is the one just before the first place of
            // the following day.
            p.A = ConvertirDateEnPlace(ligne.DerniereDate + 1) - 1;
            AbsencesParcourir(CompterAbsenceStatEtab, &p);
            // These counts must be in the row before CalculerRapportsMoisStatEtab, which divides
            // by them or sets them against the headcounts.
            ligne.ElevesAbsents = p.Eleves.Nombre;
            ligne.FillesAbsentes = p.Filles.Nombre;
            ligne.GarconsAbsents = p.Garcons.Nombre;
            CalculerRapportsMoisStatEtab(ligne);
            // The table receives a copy, so the row has to be complete at this point.
            StatEtabAbs.Mois->push_back(ligne);
            if (ligne.Total > 0) {
                // The union counts a pupil absent in three months once for the year, so the year's
                // figure is not the sum of the months. It must happen before the next turn empties
                // the sets.
                LongSetReunir(p.Eleves, annee[0]);
                LongSetReunir(p.Filles, annee[1]);
                LongSetReunir(p.Garcons, annee[2]);
            }
        }
        // Moves on for closed months too, which get no row; otherwise the loop would not end.
        debut = suivant;
    }
    StatEtabAbs.ElevesAbsentsAnnee = annee[0].Nombre;
    StatEtabAbs.FillesAbsentesAnnee = annee[1].Nombre;
    StatEtabAbs.GarconsAbsentsAnnee = annee[2].Nombre;
    for (LongSet& s : annee) LongSetLiberer(s);
    for (LongSet* s : {&p.Eleves, &p.Filles, &p.Garcons}) LongSetLiberer(*s);
    TrierStatEtab(ColonneTriStatEtab);
}

void TrierStatEtab(const std::string& colonne) {
    if (!MoisConstruitsStatEtab()) return;
    int c = 0;
    // Starts at 1 because c = 0 also means not found; the test below tells the month column from
    // an unknown name.
    for (int i = 1; i < kNombreColonnesStatEtab; ++i)
        if (colonne == NomsColonnesStatEtab[i]) c = i;
    // a name none of the columns has stands for the mean duration
    if (c == 0 && colonne != NomsColonnesStatEtab[0]) c = kNombreColonnesStatEtab - 1;
    std::vector<MoisStatEtab>& mois = *StatEtabAbs.Mois;
    // The sort is ascending, so amounts are complemented to put the largest first: 9 becomes
    // 4294967286 and comes before 5, which becomes 4294967290. Months without absences take the
    // highest key and go last. The month column keeps its date as it is, oldest first.
    for (MoisStatEtab& m : mois) {
        if (c == 0) m.CleTri = uint32_t(m.PremiereDate);
        else if (c == 7) m.CleTri = ~m.Total;
        else m.CleTri = m.Total > 0 ? ~ValeurColonneStatEtab(m, c) : UINT32_MAX;
    }
    // no two months start on the same day: the order is total
    std::sort(mois.begin(), mois.end(), [](const MoisStatEtab& a, const MoisStatEtab& b) {
        return a.CleTri != b.CleTri ? a.CleTri < b.CleTri : a.PremiereDate < b.PremiereDate;
    });
    // The rows have moved, so the old rank could point to another month.
    moisCourantStatEtab = SIZE_MAX;
}

// ---------------------------------------------------------------- texts

std::string HeuresMinutesStatEtab(int64_t minutes) {
    minutes = std::max<int64_t>(minutes, 0);
    char b[48];
    // Two digits are a minimum: 125 minutes give 02h05 and 6000 give 100h00.
    std::snprintf(b, sizeof b, "%02lldh%02lld", static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
    return b;
}

std::string HeuresMinutesDureeMoyenneStatEtab(uint32_t centiemesDePlaces) {
    const int32_t pph = GrilleHoraireBase.PlacesParHeure;
    // Without a usable number of places per hour there is nothing to divide by, and the text is
    // empty.
    if (pph <= 0) return {};
    // With 2 places per hour, 250 hundredths are 2.5 places: 250 * 60 / 200 = 75 minutes, so
    // 01h15.
    return HeuresMinutesStatEtab(int64_t(std::nearbyint(double(uint64_t(centiemesDePlaces) * 60) / (double(pph) * 100))));
}

std::string TexteMoisStatEtab(int colonne) {
    if (!MoisConstruitsStatEtab()) return {};
    return TexteMoisStatEtab(MoisCourantStatEtab(), colonne);
}

std::string TexteMoisStatEtab(const MoisStatEtab& m, int colonne) {
    if (colonne == 0) return NomMoisStatEtabAbs(m.PremiereDate);
    // A month without absences shows its name alone, even though its headcounts are known.
    if (m.Total == 0) return {};
    switch (colonne) {
    case 1: return CompteStatEtabAbs(m.Garcons);
    case 2: return CompteStatEtabAbs(m.Filles);
    case 3: return std::to_string(m.Effectif);
    // In the half-day modes the capacity is a whole number of half-days, even where the amounts
    // are in hundredths, so it does not go through MontantStatEtabAbs.
    case 4: return HeuresStatEtabAbs() ? MontantStatEtabAbs(m.Capacite) : std::to_string(m.Capacite);
    case 5:
    case 6:
    case 7: {
        const uint32_t v = ValeurColonneStatEtab(m, colonne);
        return v ? MontantStatEtabAbs(v) : std::string();
    }
    case 8: return CentiemesStatEtabAbs(m.ElevesParUnite);
    case 9: return PourcentStatEtabAbs(m.Taux);
    case 10: return CompteStatEtabAbs(m.GarconsAbsents);
    case 11: return PourcentStatEtabAbs(m.TauxGarcons);
    case 12: return CompteStatEtabAbs(m.FillesAbsentes);
    case 13: return PourcentStatEtabAbs(m.TauxFilles);
    case 14: return CompteStatEtabAbs(m.ElevesAbsents);
    case 15: return PourcentStatEtabAbs(m.TauxEleves);
    default:
        if (m.DureeMoyenne == 0) return {};
        return HeuresStatEtabAbs() ? HeuresMinutesDureeMoyenneStatEtab(m.DureeMoyenne) : CentiemesStatEtabAbs(m.DureeMoyenne);
    }
}

std::string TexteTotalStatEtab(int colonne) {
    if (colonne == 0) return TraduireCle("TvlAffStatEtabAbsTotal");
    // The headcount columns have no total: the same pupils come back month after month.
    if (!MoisConstruitsStatEtab() || colonne <= 3) return {};
    // Computed anew for each cell asked for, so the totals follow the table without a stored copy
    // to keep up to date.
    const TotauxStatEtab s = CalculerTotauxStatEtab();
    const bool entiers = UnitesEntieresStatEtabAbs();
    const double total = double(s.Total), capacite = double(s.Capacite);
    // Pupils absent in the year over the mean monthly headcount: 30 absent for a mean of 120 give
    // 25.00 %. No mean or nobody absent gives an empty text.
    const auto taux = [](uint32_t absents, double moyenne) {
        return absents == 0 || moyenne <= 0 ? std::string() : DecimalStatEtabAbs(double(uint64_t(absents) * 100) / moyenne) + "%";
    };
    const uint32_t absents = StatEtabAbs.ElevesAbsentsAnnee;
    switch (colonne) {
    case 4: return s.Capacite ? (HeuresStatEtabAbs() ? MontantStatEtabAbs(s.Capacite) : std::to_string(s.Capacite)) : std::string();
    case 5: return s.Recevable ? MontantStatEtabAbs(s.Recevable) : std::string();
    case 6: return s.NonRecevable ? MontantStatEtabAbs(s.NonRecevable) : std::string();
    case 7: return s.Total ? MontantStatEtabAbs(s.Total) : std::string();
    case 8:
        if (s.Capacite == 0) return {};
        // Same figure as in a month row, from the year's sums and the mean headcount. With a mean
        // of 100 and a capacity of 1000, 50 whole units or 5000 hundredths both give 5.00.
        return DecimalStatEtabAbs(entiers ? s.Effectif * total / capacite : s.Effectif * total / (capacite * 100));
    case 9:
        if (s.Capacite == 0) return {};
        return DecimalStatEtabAbs(entiers ? double(s.Total * 100) / capacite : total / capacite) + "%";
    case 10: return CompteStatEtabAbs(StatEtabAbs.GarconsAbsentsAnnee);
    case 11: return taux(StatEtabAbs.GarconsAbsentsAnnee, s.Garcons);
    case 12: return CompteStatEtabAbs(StatEtabAbs.FillesAbsentesAnnee);
    case 13: return taux(StatEtabAbs.FillesAbsentesAnnee, s.Filles);
    case 14: return CompteStatEtabAbs(absents);
    case 15: return taux(absents, s.Effectif);
    default:
        if (absents == 0) return {};
        switch (StatEtabAbs.Comptabilisation) {
        case kComptageHeuresCours:
            // The total is brought to hundredths of places, the unit the conversion expects.
            return HeuresMinutesDureeMoyenneStatEtab(ArrondiStatEtabAbs(double(s.Total * 100) / absents));
        case kComptageDJBrutes: return DecimalStatEtabAbs(total / absents);
        default: return DecimalStatEtabAbs(total / (double(absents) * 100));
        }
    }
}

std::string HintColonneStatEtab(int colonne) {
    // Held at 3 because the mode indexes tables of four keys; a higher mode reads as the last one,
    // as in MontantAbsenceStatEtabAbs.
    const size_t mode = std::min<size_t>(StatEtabAbs.Comptabilisation, 3);
    const bool heures = mode == kComptageHeuresCours;
    static constexpr const char* kRecevable[4] = {"TvlAffStatEtabAbsHeuresRecevable", "TvlAffStatEtabAbsBrutesRecevable",
                                                  "TvlAffStatEtabAbsCalculeesRecevable", "TvlAffStatEtabAbsBulletinRecevable"};
    static constexpr const char* kNonRecevable[4] = {"TvlAffStatEtabAbsHeuresNonRecevable", "TvlAffStatEtabAbsBrutesNonRecevable",
                                                     "TvlAffStatEtabAbsCalculeesNonRecevable", "TvlAffStatEtabAbsBulletinNonRecevable"};
    static constexpr const char* kTotal[4] = {"TvlAffStatEtabAbsHeuresTotal", "TvlAffStatEtabAbsBrutesTotal", "TvlAffStatEtabAbsCalculeesTotal",
                                              "TvlAffStatEtabAbsBulletinTotal"};
    const char* cle = nullptr;
    switch (colonne) {
    case 0: return {};
    case 1: cle = "EcnAffStatEtabAbsNbGarcon"; break;
    case 2: cle = "EcnAffStatEtabAbsNbFille"; break;
    case 3: cle = "EcnAffStatEtabAbsNbEleve"; break;
    case 4: cle = heures ? "TvlAffStatEtabAbsNbHeuresCoursTotal" : "TvlAffStatEtabAbsNbDJOuvrees"; break;
    case 5: cle = kRecevable[mode]; break;
    case 6: cle = kNonRecevable[mode]; break;
    case 7: cle = kTotal[mode]; break;
    case 8: cle = heures ? "TvlAffStatEtabAbsNombreParHeure" : "TvlAffStatEtabAbsNombreParDJ"; break;
    case 9: cle = heures ? "TvlAffStatEtabAbsPctParHeure" : "TvlAffStatEtabAbsPctParDJ"; break;
    case 10: cle = "EcnAffStatEtabAbsNbGarconsAbsents"; break;
    case 11: cle = "EcnAffStatEtabAbsPctGarconsAbsents"; break;
    case 12: cle = "EcnAffStatEtabAbsNbFillesAbsents"; break;
    case 13: cle = "EcnAffStatEtabAbsPctFillesAbsents"; break;
    case 14: cle = "EcnAffStatEtabAbsNbEleveAbsents"; break;
    case 15: cle = "EcnAffStatEtabAbsPctEleveAbsents"; break;
    default: cle = "EcnAffStatEtabAbsDureeMoyenne"; break;
    }
    return TraduireCle(cle);
}

// Each use defines two functions, one for the current month's cell and one for the totals cell.
// The number given must be the name's index in NomsColonnesStatEtab.
#define TVL_GETTERS_STAT_ETAB(nom, colonne)                                                    \
    void StatEtabTexte##nom(std::string& texte) { texte = TexteMoisStatEtab(colonne); }        \
    void StatEtabTotalTexte##nom(std::string& texte) { texte = TexteTotalStatEtab(colonne); }
// The month getters take no row, so the caller must first choose the current month; the totals
// getters do not depend on it.
TVL_GETTERS_STAT_ETAB(ColMois, 0)
TVL_GETTERS_STAT_ETAB(ColNbrTotalGarcons, 1)
TVL_GETTERS_STAT_ETAB(ColNbrTotalFilles, 2)
TVL_GETTERS_STAT_ETAB(ColNbrTotalEleves, 3)
TVL_GETTERS_STAT_ETAB(ColDJOuvrees, 4)
TVL_GETTERS_STAT_ETAB(ColRecevable, 5)
TVL_GETTERS_STAT_ETAB(ColNonRecevable, 6)
TVL_GETTERS_STAT_ETAB(ColTotalRecevableNonRecevable, 7)
TVL_GETTERS_STAT_ETAB(ColNbrElevesParChoix, 8)
TVL_GETTERS_STAT_ETAB(ColTauxElevesParChoix, 9)
TVL_GETTERS_STAT_ETAB(ColNbrGarcons, 10)
TVL_GETTERS_STAT_ETAB(ColTauxGarcons, 11)
TVL_GETTERS_STAT_ETAB(ColNbrFilles, 12)
TVL_GETTERS_STAT_ETAB(ColTauxFilles, 13)
TVL_GETTERS_STAT_ETAB(ColNbrEleves, 14)
TVL_GETTERS_STAT_ETAB(ColTauxEleves, 15)
TVL_GETTERS_STAT_ETAB(ColDureeMoyenne, 16)
#undef TVL_GETTERS_STAT_ETAB

} // namespace tvl
