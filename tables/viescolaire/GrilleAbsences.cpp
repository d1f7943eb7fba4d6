/*
 * Builds and edits a grid of absences with one row per chosen week and one column per place of the
 * week, for one or several pupils. Each cell holds the reason shared there and the sorted record
 * numbers of its absences. An entry rebuilds the grid from the base, cuts the interval out of the
 * existing absences, creates the new ones, then merges each pupil's absences. Most helpers read
 * the current absence or pupil record, so the caller positions the table first, and a walk that
 * must not disturb its caller holds a TPositionSauvee. Absolute places count from the grid origin;
 * week places are columns, translated by the hourly place functions.
 */
#include "tables/viescolaire/GrilleAbsences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/EtatBase.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/UniteTable.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

int32_t PpjGrilleAbsences() { return PlacesParJourGrille(); }
int32_t Ppsc() { return 7 * PlacesParJourGrille(); }

// Keeps the time of day; callers that compare days floor it themselves.
double MaintenantGrilleAbsences_() { return AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant()); }

// With 20 places a day, place 47 gives 47 - 7 = 40.
uint32_t DebutJour(uint32_t place) { return place - place % uint32_t(PpjGrilleAbsences()); }

// An open day of the school year: inside it, an open weekday, no public holiday.
bool JourOuvreAnnee(double date) {
    const CalendrierBase c = LireCalendrier();
    // Only the upper bound is floored, so that an hour within the last day still belongs to the
    // year: 300.6 against a last day of 300 passes.
    if (!(c.PremierJour <= date && std::floor(date) <= c.DernierJour)) return false;
    return EstJourOuvre(CalculerIndiceJourDate(date)) && !EstJourFerie(date);
}

bool JourOuvrePlace(uint32_t place) { return EstJourOuvre(CalculerIndiceJourPlace(place)); }

bool DemiJourneeOuvreePlace(uint32_t place) {
    const int32_t i = CalculerIndiceJourPlace(place);
    if (i < 0 || i > 6) return false;
    // Two entries a day, morning then afternoon: the afternoon of day 2 is entry 5.
    return LireCalendrier().DemiJournees[size_t(2 * i + (EstPlaceApresMidi(place) ? 1 : 0))] != 0;
}

uint32_t PlaceAbsolue(int32_t placeSemaine, int32_t semaine) { return ConvertirPlaceSemaineEnPlace(placeSemaine, semaine); }

// Gives -1 for a week the grid does not show.
int32_t LigneDeSemaine(const GrilleAbsences& g, int32_t semaine) {
    const auto& s = g.SemaineDeLigne;
    const auto it = std::find(s.begin(), s.end(), semaine);
    return it == s.end() ? -1 : int32_t(it - s.begin());
}

uint32_t NumeroAbsenceCourante() { return StockageNumeroRecordCourant(UniteAbsences().Table()); }
// An open absence stores kPlaceOuverte as its end, which is no column; its computed end stands in
// for it.
uint32_t FinCalculee() { return AbsenceEstOuverte() ? AbsenceDonnerPlaceFin() : AbsenceCourante().PlaceFin; }

// The reason shared by the absences of the list, read from their records; -1 for none.
int32_t MotifCommunAbsences(const std::vector<uint32_t>& absences) {
    // The walk moves the current absence, which callers still need afterwards.
    TPositionSauvee position(UniteAbsences().Table());
    int32_t motif = kMotifGrilleAucun;
    for (uint32_t n : absences) {
        if (!StockageAllerAuRecord(UniteAbsences().Table(), n)) continue;
        const int32_t m = int32_t(AbsenceCourante().Motif);
        // Reason 0, an absence without a reason, is a value like the others here and differs from
        // kMotifGrilleAucun.
        if (motif == kMotifGrilleAucun) motif = m;
        else if (motif != m) return kMotifGrilleMelange;
    }
    return motif;
}

void Informer(const std::string& texte) { ControlesDonnees.AfficherMessage(texte, ""); }
bool ConfirmerGrilleAbsences(const std::string& texte) { return ControlesDonnees.DemanderConfirmation(texte); }

// Conflicts of a week's entry, told as one message: exclusions first, then lateness, then exemptions.
void InformerConflits(bool seul, uint32_t exclus, uint32_t retards, uint32_t dispenses) {
    // Three wordings: the only pupil of the grid, one pupil among several, or a count followed by
    // the plural.
    auto texte = [&](uint32_t n, const char* un, const char* unParmi, const char* plusieurs) {
        if (seul) return TraduireCle(un);
        if (n == 1) return TraduireCle(unParmi);
        return std::to_string(n) + " " + TraduireCle(plusieurs);
    };
    // One message at most for a week: with 2 excluded and 3 late, only the exclusions are told.
    if (exclus > 0)
        Informer(texte(exclus, "TvlGrilleAbsenceEleveExclu", "TvlGrilleAbsenceUnEleveExclu", "TvlGrilleAbsenceElevesExclus"));
    else if (retards > 0)
        Informer(texte(retards, "TvlGrilleAbsenceEleveRetard", "TvlGrilleAbsenceUnEleveRetard", "TvlGrilleAbsenceElevesRetard"));
    else if (dispenses > 0)
        Informer(texte(dispenses, "TvlGrilleAbsenceEleveDispense", "TvlGrilleAbsenceUnEleveDispense",
                       "TvlGrilleAbsenceElevesDispenses"));
}

} // namespace

bool EstDemiJourneeNonOuvree(int32_t placeSemaine) {
    if (placeSemaine < 0) return true;
    const int32_t ppj = PpjGrilleAbsences();
    // Columns follow the open days, so the quotient is a rank among them and has to be turned into
    // a weekday before the half-days are read.
    const int32_t jour = TrouverJourDuNiemeJourOuvre(placeSemaine / ppj);
    if (jour < 0 || jour > 6) return true;
    const bool apresMidi = placeSemaine % ppj >= PremierePlaceApresMidiGrille();
    return LireCalendrier().DemiJournees[size_t(2 * jour + (apresMidi ? 1 : 0))] == 0;
}

bool EstPlaceTravaillee(uint32_t place) { return JourOuvreAnnee(ConvertirPlaceEnDate(place)) && DemiJourneeOuvreePlace(place); }

// A worked place comes back unchanged. Otherwise the search steps back place by place through a
// closed half-day and jumps over a closed day: with 20 places a day, place 47 on a public holiday
// goes to 40 - 1 = 39, the last place of the day before. It gives up at the first day of the year
// or in the grid's first half-day, so the result may be a place that is not worked.
uint32_t DonnerPlaceTravailleePrecedente(uint32_t place) {
    const double premierJour = LireCalendrier().PremierJour;
    const uint32_t demiJour = uint32_t(PpjGrilleAbsences() / 2);
    uint32_t p = place;
    for (;;) {
        // Place 0 has nothing before it, and the unsigned decrement below would wrap round.
        if (p == 0) return p;
        if (!JourOuvrePlace(p) || !DemiJourneeOuvreePlace(p)) --p;
        if (!JourOuvreAnnee(ConvertirPlaceEnDate(p))) {
            // The grid's first day has no day before it.
            if (DebutJour(p) == 0) return p;
            p = DebutJour(p) - 1;
        }
        if (EstPlaceTravaillee(p) || ConvertirPlaceEnDate(p) <= premierJour || p < demiJour) return p;
    }
}

uint32_t PlaceTravailleeOuPrecedente(uint32_t place) { return EstPlaceTravaillee(place) ? place : DonnerPlaceTravailleePrecedente(place); }

// The forward counterpart: a closed day is skipped whole, a closed half-day place by place. It
// gives up at the last day of the year, so callers compare the result with the end they have.
uint32_t DonnerPlaceTravailleeSuivante(uint32_t place) {
    const double dernierJour = LireCalendrier().DernierJour;
    uint32_t p = place;
    for (;;) {
        // The last test leaves a full day below kPlaceOuverte, so that adding a day can never
        // reach the value that marks an open absence.
        if (EstPlaceTravaillee(p) || ConvertirPlaceEnDate(p) >= dernierJour || p >= kPlaceOuverte - uint32_t(PpjGrilleAbsences())) return p;
        if (!JourOuvreAnnee(ConvertirPlaceEnDate(p))) p = DebutJour(p) + uint32_t(PpjGrilleAbsences());
        else ++p;
    }
}

uint32_t PlaceTravailleeOuSuivante(uint32_t place) { return EstPlaceTravaillee(place) ? place : DonnerPlaceTravailleeSuivante(place); }

uint32_t DonnerPremierePlaceTravaillee(int32_t placeSemaine, int32_t semaine) {
    uint32_t p = PlaceAbsolue(placeSemaine, semaine);
    if (EstPlaceTravaillee(p)) return p;
    uint32_t limite = 0;
    // Without a place for the last day, the limit of 0 keeps the loop below from running and the
    // start of the day is returned.
    if (!EssayerConvertirDateEnPlace(LireCalendrier().DernierJour, limite)) limite = 0;
    // From the start of a day the search can advance by half-days, since a half-day is worked as a
    // whole or not at all.
    p = DebutJour(p);
    while (!EstPlaceTravaillee(p) && p < limite) p = DernierePlaceDemiJournee(p) + 1;
    return p;
}

// The mirror search, from the last place of the day backwards by half-days. When the interval has
// no worked place, the two results can cross, which GrilleAbsenceSaisirIntervalle tests before it
// creates anything.
uint32_t DonnerDernierePlaceTravaillee(int32_t placeSemaine, int32_t semaine) {
    uint32_t p = PlaceAbsolue(placeSemaine, semaine);
    if (EstPlaceTravaillee(p)) return p;
    const double premierJour = LireCalendrier().PremierJour;
    p = DebutJour(p) + uint32_t(PpjGrilleAbsences()) - 1;
    // The test on the first place of the half-day protects the subtraction that follows from going
    // below 0.
    while (!EstPlaceTravaillee(p) && ConvertirPlaceEnDate(p) > premierJour && PremierePlaceDemiJournee(p) > 0)
        p = PremierePlaceDemiJournee(p) - 1;
    return p;
}

bool EstJourFeriePlaceSemaine(int32_t placeSemaine, int32_t semaine) {
    return EstJourFerie(ConvertirPlaceEnDate(PlaceAbsolue(placeSemaine, semaine)));
}

// Looks strictly before the date, 0 standing for today: from a Monday after a closed weekend it
// gives the Friday, or the Thursday if that Friday is a public holiday. With no such day in the
// year, the date itself comes back.
double DonnerDernierJourTravaille(double date) {
    if (date == 0) date = std::floor(MaintenantGrilleAbsences_());
    const double premierJour = LireCalendrier().PremierJour;
    if (!(date > premierJour)) return date;
    for (double d = date - 1; d >= premierJour; d -= 1)
        if (EstJourOuvre(CalculerIndiceJourDate(d)) && !EstJourFerie(d)) return d;
    return date;
}

bool ProfesseurPeutSaisirLe(const DemandeGrilleAbsences& demande, double date) {
    // The limits below concern teachers only; 0 means that no teacher is connected.
    if (ProfesseurConnecte == 0) return true;
    const double jour = std::floor(date), aujourdhui = std::floor(MaintenantGrilleAbsences_());
    // A teacher enters for today or for the last worked day before it.
    if (jour != aujourdhui && jour != DonnerDernierJourTravaille(0)) return false;
    // The list is sorted by GrilleAbsenceDefinirEleves, so the pupil checked is the one with the
    // lowest record number; an empty list is refused.
    const auto& eleves = demande.Eleves;
    if (eleves.empty()) return false;
    TPositionSauvee position(UniteEleves().Table());
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleves.front())) return false;
    return EleveParcourirServices([](void*) { return ServiceEstDuProfesseur(ProfesseurConnecte); }, nullptr, jour, jour);
}

// Sorted without duplicates: a pupil given twice would otherwise make the grid count as one of
// several pupils, which changes how reasons are combined and which messages are shown.
void GrilleAbsenceDefinirEleves(GrilleAbsences& g, const std::vector<uint32_t>& eleves) {
    auto& e = g.Demande.Eleves;
    e = eleves;
    std::sort(e.begin(), e.end());
    e.erase(std::unique(e.begin(), e.end()), e.end());
}

void GrilleAbsenceAllouerCellules(GrilleAbsences& g, int32_t lignes) {
    GrilleAbsenceLibererCellules(g);
    lignes = std::clamp(lignes, 0, 52);
    g.Lignes.assign(size_t(lignes), std::vector<CelluleGrilleAbsence>(size_t(Ppsc())));
    g.SemaineDeLigne.clear();
    for (int32_t s = 1; s <= 52 && int32_t(g.SemaineDeLigne.size()) < lignes; ++s)
        if (g.Demande.Semaines.Contient(s)) g.SemaineDeLigne.push_back(s);
    // Rows beyond the chosen weeks get week 0, which the filling loops skip.
    g.SemaineDeLigne.resize(size_t(lignes), 0);
}

void GrilleAbsenceLibererCellules(GrilleAbsences& g) {
    // A base opened beside the current one leaves the current base's grid alone.
    if (NumeroBaseCourante != 0) return;
    g.Lignes.clear();
    g.SemaineDeLigne.clear();
}

void GrilleAbsenceConstruire(GrilleAbsences& g) {
    int32_t n = 0;
    for (int32_t s = 1; s <= 52; ++s) n += g.Demande.Semaines.Contient(s) ? 1 : 0;
    GrilleAbsenceAllouerCellules(g, n);
    TPositionSauvee position(UniteEleves().Table());
    // Stays true until a pupil has really been read, so that a missing record at the head of the
    // list does not make the next pupil's absences look mixed.
    bool premier = true;
    for (uint32_t eleve : g.Demande.Eleves) {
        if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
        GrilleAbsenceRemplirEleve(g, premier);
        premier = false;
    }
}

void GrilleAbsenceRemplirEleve(GrilleAbsences& g, bool premierEleve) {
    const int32_t ppsc = Ppsc();
    // The pupil's absences by start, and for each week the ones that reach into it.
    std::vector<uint32_t> absences;
    // The numbers are gathered first and the records visited again later; returning false lets the
    // walk go on.
    EleveParcourirAbsences(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroAbsenceCourante());
            return false;
        },
        &absences);
    TPositionSauvee position(UniteAbsences().Table());
    // 53 lists so that weeks 1 to 52 index directly; entry 0 stays empty.
    std::vector<std::vector<uint32_t>> parSemaine(53);
    for (uint32_t n : absences) {
        if (!StockageAllerAuRecord(UniteAbsences().Table(), n)) continue;
        const uint32_t debut = AbsenceCourante().PlaceDebut, fin = FinCalculee();
        // The computed end of an open absence may come before its start; such an absence covers no
        // cell.
        if (fin < debut) continue;
        // With 140 places a week, an absence from 130 to 290 runs from week 130 / 140 + 1 = 1 to
        // week 290 / 140 + 1 = 3. One that starts after week 52 enters no list.
        const uint32_t s1 = debut / uint32_t(ppsc) + 1, s2 = std::min<uint32_t>(fin / uint32_t(ppsc) + 1, 52);
        for (uint32_t s = s1; s <= s2; ++s) parSemaine[s].push_back(n);
    }
    for (int32_t ligne = 0; ligne < int32_t(g.Lignes.size()); ++ligne) {
        const int32_t semaine = g.SemaineDeLigne[size_t(ligne)];
        if (semaine < 1 || semaine > 52) continue;
        // k is the first column not yet covered by this pupil's absences. Each gap means the pupil
        // is present, so a reason left there by an earlier pupil becomes mixed. With absences on
        // columns 10 to 19 and 30 to 39, the gaps are 0 to 9, 20 to 29 and 40 to the end. This
        // relies on the absences coming in order of start.
        int32_t k = 0;
        for (uint32_t n : parSemaine[size_t(semaine)]) {
            if (!StockageAllerAuRecord(UniteAbsences().Table(), n)) continue;
            const int32_t m = AbsenceDonnerDebutDansSemaine(semaine);
            if (k < m) GrilleAbsenceMarquerMelange(g, ligne, k, m - 1);
            const int32_t f = AbsenceDonnerFinDansSemaine(semaine);
            for (int32_t c = m; c <= f; ++c) GrilleAbsenceAjouterAbsenceCellule(g, ligne, c, premierEleve);
            k = std::max(k, f + 1);
        }
        if (k <= ppsc - 1) GrilleAbsenceMarquerMelange(g, ligne, k, ppsc - 1);
    }
}

int32_t GrilleAbsenceNombreLignes(const GrilleAbsences& g) { return int32_t(g.Lignes.size()); }

int32_t GrilleAbsenceSemaineLigne(const GrilleAbsences& g, int32_t ligne) {
    const auto& s = g.SemaineDeLigne;
    return ligne >= 0 && ligne < int32_t(s.size()) ? s[size_t(ligne)] : 0;
}

// The pointer leads into the grid's own rows, so it is dead once the cells are allocated again or
// freed.
const CelluleGrilleAbsence* GrilleAbsenceCellule(const GrilleAbsences& g, int32_t ligne, int32_t placeSemaine) {
    const auto& l = g.Lignes;
    if (ligne < 0 || ligne >= int32_t(l.size()) || placeSemaine < 0 || placeSemaine >= int32_t(l[size_t(ligne)].size()))
        return nullptr;
    return &l[size_t(ligne)][size_t(placeSemaine)];
}

// Takes the reason and number from the current absence. Columns outside the grid are ignored,
// which lets callers pass unclipped bounds.
void GrilleAbsenceAjouterAbsenceCellule(GrilleAbsences& g, int32_t ligne, int32_t placeSemaine, bool premierEleve) {
    auto& l = g.Lignes;
    if (ligne < 0 || ligne >= int32_t(l.size()) || placeSemaine < 0 || placeSemaine >= int32_t(l[size_t(ligne)].size())) return;
    CelluleGrilleAbsence& c = l[size_t(ligne)][size_t(placeSemaine)];
    const int32_t motif = int32_t(AbsenceCourante().Motif);
    // When an empty cell is reached by a later pupil, the earlier ones were present there, hence
    // mixed rather than this pupil's reason.
    if (c.Motif == kMotifGrilleAucun) c.Motif = premierEleve ? motif : kMotifGrilleMelange;
    else if (c.Motif != motif) c.Motif = kMotifGrilleMelange;
    const uint32_t n = NumeroAbsenceCourante();
    // The numbers stay sorted and unique; GrilleAbsenceRetirerAbsenceCourante finds them by binary
    // search.
    const auto it = std::lower_bound(c.Absences.begin(), c.Absences.end(), n);
    if (it == c.Absences.end() || *it != n) c.Absences.insert(it, n);
}

void GrilleAbsenceAjouterAbsenceCourante(GrilleAbsences& g) {
    const uint32_t debut = AbsenceCourante().PlaceDebut, fin = FinCalculee();
    // One pupil: a cell nobody was absent in takes the reason; with several, the others are present.
    const bool seul = g.Demande.Eleves.size() <= 1;
    for (int32_t ligne = 0; ligne < int32_t(g.Lignes.size()); ++ligne) {
        const int32_t semaine = g.SemaineDeLigne[size_t(ligne)];
        if (semaine < 1) continue;
        // With 140 places a week, week 3 covers places 280 to 419.
        const uint32_t premiere = uint32_t(semaine - 1) * uint32_t(Ppsc()), derniere = premiere + uint32_t(Ppsc()) - 1;
        if (fin < premiere || debut > derniere) continue;
        for (uint32_t p = std::max(debut, premiere); p <= std::min(fin, derniere); ++p) {
            int32_t s = 0;
            bool ouvre = false;
            const int32_t ps = ConvertirPlaceEnPlaceSemaine(p, s, ouvre);
            // A place on a closed day has no column, so it is passed over.
            if (ouvre) GrilleAbsenceAjouterAbsenceCellule(g, ligne, ps, seul);
        }
    }
}

// Must run while the absence is still the current record, before its deletion, since its number is
// read from there. The reason of each cell it leaves is worked out again from the absences that
// remain.
void GrilleAbsenceRetirerAbsenceCourante(GrilleAbsences& g) {
    const uint32_t n = NumeroAbsenceCourante();
    for (auto& ligne : g.Lignes)
        for (auto& c : ligne) {
            const auto it = std::lower_bound(c.Absences.begin(), c.Absences.end(), n);
            if (it == c.Absences.end() || *it != n) continue;
            c.Absences.erase(it);
            c.Motif = MotifCommunAbsences(c.Absences);
        }
}

void GrilleAbsenceMarquerMelange(GrilleAbsences& g, int32_t ligne, int32_t premiere, int32_t derniere) {
    auto& l = g.Lignes;
    if (ligne < 0 || ligne >= int32_t(l.size())) return;
    auto& cellules = l[size_t(ligne)];
    // Cells without absence hold a negative reason and stay empty: nobody being absent is not a
    // mixture.
    for (int32_t c = std::max(premiere, 0); c <= derniere && c < int32_t(cellules.size()); ++c)
        if (cellules[size_t(c)].Motif >= 0) cellules[size_t(c)].Motif = kMotifGrilleMelange;
}

// An empty cell counts as a value of its own: reason 4 in one week and nobody absent in the next
// gives mixed. A grid without rows gives none.
int32_t DonnerMotifCommunColonne(const GrilleAbsences& g, int32_t placeSemaine) {
    int32_t motif = kMotifGrilleAucun;
    bool premier = true;
    for (int32_t ligne = 0; ligne < GrilleAbsenceNombreLignes(g); ++ligne) {
        const CelluleGrilleAbsence* c = GrilleAbsenceCellule(g, ligne, placeSemaine);
        const int32_t m = c ? c->Motif : kMotifGrilleAucun;
        if (premier) motif = m;
        else if (m != motif) return kMotifGrilleMelange;
        premier = false;
    }
    return motif;
}

// Looks at the first week of the grid only. A pupil who is not late counts as none, so one late
// pupil among several gives mixed.
int32_t DonnerMotifRetardCommunPlace(const GrilleAbsences& g, int32_t placeSemaine) {
    if (g.SemaineDeLigne.empty() || g.SemaineDeLigne.front() < 1) return kMotifGrilleAucun;
    const uint32_t place = PlaceAbsolue(placeSemaine, g.SemaineDeLigne.front());
    TPositionSauvee eleves(UniteEleves().Table());
    TPositionSauvee retards(UniteRetards().Table());
    int32_t motif = kMotifGrilleAucun;
    bool premier = true;
    for (uint32_t eleve : g.Demande.Eleves) {
        if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
        // The lateness found is left as the current record, from which the reason is read.
        const int32_t m = EleveARetardAPlace(place) ? int32_t(RetardCourant().Motif) : kMotifGrilleAucun;
        if (premier) motif = m;
        else if (m != motif) return kMotifGrilleMelange;
        premier = false;
    }
    return motif;
}

// Entering the same reason twice undoes it: with reason 5 chosen, a column that is 5 throughout
// gives -1, a column of 3 gives 5.
int32_t DonnerMotifASaisir(const GrilleAbsences& g, int32_t placeSemaine) {
    const int32_t choisi = g.Demande.Motif;
    return DonnerMotifCommunColonne(g, placeSemaine) == choisi ? -1 : choisi;
}

// At a roll call only a wholly empty column receives the reason; anything already there is cleared
// instead.
int32_t DonnerMotifASaisirAppel(const GrilleAbsences& g, int32_t placeSemaine) {
    return DonnerMotifCommunColonne(g, placeSemaine) == kMotifGrilleAucun ? g.Demande.Motif : -1;
}

// An absence begun in an earlier week covers this one from column 0. The caller makes sure that
// the current absence reaches into the week.
int32_t AbsenceDonnerDebutDansSemaine(int32_t semaine) {
    int32_t s = 0;
    bool ouvre = false;
    const int32_t ps = ConvertirPlaceEnPlaceSemaine(AbsenceCourante().PlaceDebut, s, ouvre);
    return s < semaine || !ouvre ? 0 : ps;
}

// Likewise, an absence that goes on into a later week fills this one to its last column.
int32_t AbsenceDonnerFinDansSemaine(int32_t semaine) {
    int32_t s = 0;
    bool ouvre = false;
    const int32_t ps = ConvertirPlaceEnPlaceSemaine(FinCalculee(), s, ouvre);
    return s > semaine || !ouvre ? Ppsc() - 1 : ps;
}

// Chooses the reason from the grid as displayed, rebuilds the grid, then for each chosen week
// removes what lies in the columns a to b and creates one absence per pupil. Messages and the
// question of reopening wait until the lock is released; the merge comes last.
void GrilleAbsenceSaisirIntervalle(GrilleAbsences& g, int32_t a, int32_t b, bool unePlace, bool appel) {
    const bool professeur = ProfesseurConnecte != 0;
    // The reason to enter; -1 only clears the interval. At a roll call of school-life staff the
    // previous column's reason carries on, none when it holds none or several.
    int32_t d = -1;
    if (!appel) d = DonnerMotifASaisir(g, a);
    else if (professeur) d = DonnerMotifASaisirAppel(g, a);
    else if (DonnerMotifCommunColonne(g, a) >= 0) d = -1;
    else if (a > 0) {
        const int32_t precedent = DonnerMotifCommunColonne(g, a - 1);
        // With nothing usable in the previous column, 0 still enters an absence, without a reason.
        d = precedent >= 0 && precedent != kMotifGrilleMelange ? precedent : 0;
    } else d = 0;

    // GrilleAbsenceSupprimerIntervalle reads this value; worked out again from the rebuilt cells,
    // the reason could differ from the one chosen here.
    g.MotifSaisie = d;
    int32_t r = 0;
    bool cree = false;
    std::vector<std::array<uint32_t, 3>> conflits; // excluded, late, exempted, a week each
    {
        // What the user saw chose the reason; the removal walks the cells rebuilt from the base as it
        // stands once the other stations' changes are in, so that an absence entered elsewhere on
        // these pupils meanwhile is cut or replaced, never doubled nor refusing this entry unseen.
        // The whole entry takes the base's lock once, unless its removals may ask (a roll call, a
        // school-life click closing an open absence): no station waits on the user's answer.
        const bool peutDemander = appel || (a == b && !professeur);
        std::optional<TCrochetTable> crochet;
        // When a question may come, the lock is held only for its own block and is free again
        // before the grid is rebuilt.
        if (!peutDemander) crochet.emplace();
        else { TCrochetTable prise; }
        GrilleAbsenceConstruire(g);
        for (int32_t w = 1; w <= 52; ++w) {
            if (!g.Demande.Semaines.Contient(w)) continue;
            r = GrilleAbsenceSupprimerIntervalle(g, w, a, b, appel);
            // A refusal, or an entry that only clears, creates nothing for this week; the other
            // weeks are still handled.
            if (r != 0 || d < 0) continue;
            // The ends are moved onto worked places, so an absence neither starts nor stops on a
            // closed half-day or a holiday.
            const uint32_t premiere = DonnerPremierePlaceTravaillee(a, w), derniere = DonnerDernierePlaceTravaillee(b, w);
            if (premiere > derniere) continue;
            std::array<uint32_t, 3> n{};
            for (uint32_t eleve : g.Demande.Eleves) {
                TPositionSauvee position(UniteEleves().Table());
                if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
                // Each pupil is counted under one conflict at most, and any conflict keeps the
                // absence from being created. Exemptions matter at a roll call only.
                if (EleveARetardEntrePlaces(premiere, derniere)) ++n[1];
                else if (appel && EleveEstDispenseEntrePlaces(premiere, derniere)) ++n[2];
                else if (EleveEstExcluEntrePlaces(premiere, derniere)) ++n[0];
                else if (AbsenceCreer(eleve, uint32_t(d), premiere, derniere, professeur ? ProfesseurConnecte : 0)) {
                    cree = true;
                    // The absence just created is the current one, which is what this call adds to
                    // the cells.
                    GrilleAbsenceAjouterAbsenceCourante(g);
                }
            }
            conflits.push_back(n);
        }
    }
    for (const auto& n : conflits) InformerConflits(g.Demande.Eleves.size() == 1, n[0], n[1], n[2]);

    g.MotifSaisie.reset();
    // Verdict 3, a confirmation declined, gets no message: the user has just answered.
    if (r == 1) Informer(TraduireCle("TvlGrilleAbsenceSaisieProfesseurNonAutoriseeProf"));
    else if (r == 2) Informer(TraduireCle("TvlGrilleAbsenceSaisieProfesseurNonAutoriseeVS"));
    else if (r == 0 && unePlace && cree && g.Demande.Eleves.size() == 1 && d >= 0) {
        // A single place entered after the fact, on the pupil's latest absence that no absence
        // just before continues: offered for reopening (to school-life staff only).
        TPositionSauvee position(UniteEleves().Table());
        if (StockageAllerAuRecord(UniteEleves().Table(), g.Demande.Eleves.front())) {
            // Still the absence created above: only the pupils' position was saved and moved
            // since.
            const Absence& abs = AbsenceCourante();
            // The entry is in the past when its end comes before the present place. An absence
            // starting at place 0 has no place before it to check, hence the test ahead of the
            // subtraction.
            if (abs.PlaceFin < ConvertirDateHeureEnPlace(MaintenantGrilleAbsences_()) && NumeroAbsenceCourante() == EleveDerniereAbsence() &&
                (abs.PlaceDebut == 0 || EleveCompterPlacesOuvreesAbsentEntre(abs.PlaceDebut - 1, abs.PlaceDebut - 1) == 0))
                AbsenceOuvrir(false, !professeur);
        }
    }
    // the merge too under one lock, after the question of the reopening
    std::optional<TCrochetTable> crochet;
    if (!appel) crochet.emplace();
    GrilleAbsenceFusionnerAbsences(g);
}

// Returns 0 when the interval has been dealt with, 1 when another teacher's absence forbids it, 2
// when one entered without a teacher does, 3 when the user declines. Verdicts are settled for all
// the absences before the first change, so a refused week keeps every one of them.
int32_t GrilleAbsenceSupprimerIntervalle(GrilleAbsences& g, int32_t semaine, int32_t a, int32_t b, bool appel) {
    const int32_t ligne = LigneDeSemaine(g, semaine);
    if (ligne < 0) return 0;
    // An absence sits in several cells of the interval but must be cut once. The numbers are
    // copied because the cutting rewrites the cells.
    std::vector<uint32_t> s;
    for (int32_t c = a; c <= b; ++c)
        if (const CelluleGrilleAbsence* cellule = GrilleAbsenceCellule(g, ligne, c))
            s.insert(s.end(), cellule->Absences.begin(), cellule->Absences.end());
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());

    TPositionSauvee position(UniteAbsences().Table());
    int32_t r = 0;
    // A teacher at a roll call removes only what he entered himself or what has no reason, unless the
    // base lets teachers delete absences. Only refusals are verdicts: a later confirmation never
    // lifts an earlier refusal.
    if (appel && ProfesseurConnecte != 0 && !AdministrationDonnees.AutorisationSuppAbsenceProf()) {
        for (uint32_t n : s) {
            if (!StockageAllerAuRecord(UniteAbsences().Table(), n)) continue;
            const Absence abs = AbsenceCourante();
            // A teacher's own absences and those without a reason need no permission.
            if (abs.Professeur == ProfesseurConnecte || abs.Motif == 0) continue;
            // An absence still open may be removed after a confirmation; a closed one is refused
            // outright.
            if (abs.PlaceFin == kPlaceOuverte) {
                std::string nom = "?", heure;
                {
                    TPositionSauvee eleve(UniteEleves().Table());
                    if (StockageAllerAuRecord(UniteEleves().Table(), abs.Eleve))
                        nom = EleveCourant().Prenom.Texte() + " " + EleveCourant().Nom.Texte();
                }
                // The remainder is the place within the day, from which the hour is named.
                RecupererLibelleHeureDebut(a % PpjGrilleAbsences(), heure);
                if (!ConfirmerGrilleAbsences(TraduireCle("TvlGrilleAbsenceConfirmezVousSuppression") + " " + nom + " " +
                               TraduireCle("TvlGrilleAbsenceAuCoursDe") + " " + heure))
                    r = 3;
            } else {
                r = abs.Professeur != 0 ? 1 : 2;
            }
        }
    }
    if (r != 0) return r;

    const uint32_t placeA = PlaceAbsolue(a, semaine);
    const int32_t motif = g.MotifSaisie ? *g.MotifSaisie : DonnerMotifASaisir(g, a);
    for (uint32_t n : s) {
        if (!StockageAllerAuRecord(UniteAbsences().Table(), n)) continue;
        const int32_t e = AbsenceDonnerDebutDansSemaine(semaine), f = AbsenceDonnerFinDansSemaine(semaine);
        // The absence fills exactly the interval: changing its reason keeps the record and all
        // that is attached to it, where a cut would delete it.
        if (e == a && f == b && motif >= 0 && !appel) {
            // Otherwise a single place strictly inside an open absence may close it there, except
            // for a teacher at a roll call. The answer decides whether the part after the place
            // gets a fixed end or stays open.
            AbsenceModifierMotif(uint32_t(motif), false);
        } else if (AbsenceEstOuverte() && a == b && (!appel || ProfesseurConnecte == 0) && AbsenceCourante().PlaceDebut < placeA &&
                   FinCalculee() > placeA) {
            const bool fermee = AbsenceFermer(placeA, ProfesseurConnecte == 0);
            AbsenceRetirerIntervalle(g, semaine, std::max(a, e), std::min(f, b), fermee);
        } else {
            // When the removal reaches the absence's last column, the computed end replaces an
            // open one, so no open part is created behind it. With an open absence shown on
            // columns 100 to 110, removing 108 to 115 leaves nothing after; removing 100 to 105
            // leaves a part that is still open.
            AbsenceRetirerIntervalle(g, semaine, std::max(a, e), std::min(f, b), f <= b);
        }
    }
    return 0;
}

// Deletes the current absence and creates again what lies on either side of the columns x to y.
// With all places worked, cutting 105 to 109 out of 100 to 119 leaves 100 to 104 and 110 to 119. A
// cut that covers the whole absence leaves no part.
void AbsenceRetirerIntervalle(GrilleAbsences& g, int32_t semaine, int32_t x, int32_t y, bool finCalculee) {
    // A copy, because the deletion and the creations below change the current record.
    Absence copie = AbsenceCourante();
    if (copie.PlaceFin == kPlaceOuverte && finCalculee) copie.PlaceFin = AbsenceDonnerPlaceFin();
    // the absence's deletion takes its follow-ups: what was done about it goes to the part before
    const std::vector<Suivi> suivis = AbsenceCopierSuivisTraites();
    GrilleAbsenceRetirerAbsenceCourante(g);
    if (!AbsenceSupprimer()) return;
    const uint32_t professeur = ProfesseurConnecte;
    const uint32_t grandX = PlaceAbsolue(x, semaine), grandY = PlaceAbsolue(y, semaine);
    if (grandX >= copie.PlaceDebut && grandX > 0) {
        // The part before ends on a worked place; if that falls before the absence's start, there
        // is no such part.
        const uint32_t l = PlaceTravailleeOuPrecedente(grandX - 1);
        if (copie.PlaceDebut <= l && AbsenceCreer(copie.Eleve, copie.Motif, copie.PlaceDebut, l, professeur)) {
            // The part before carries on the record: its settlement, letters and SMS choices are
            // copied. The part after receives only the pupil and the reason.
            Absence r = AbsenceCourante();
            r.CauseSante = copie.CauseSante;
            r.Recevable = copie.Recevable;
            r.HorsEtablissement = copie.HorsEtablissement;
            r.Regle = copie.Regle;
            r.LettreType = copie.LettreType;
            r.LettreTypeEntreprise = copie.LettreTypeEntreprise;
            r.DateEcheance = copie.DateEcheance;
            r.Selection = copie.Selection;
            r.SelectionEntreprise = copie.SelectionEntreprise;
            r.SMSType = copie.SMSType;
            r.SelectionSMS = copie.SelectionSMS;
            r.CodeEtablissement = copie.CodeEtablissement;
            // The creation recorded the connected teacher; the one of the absence that was cut is
            // put back, since the right to remove depends on it.
            r.Professeur = copie.Professeur;
            AbsenceModifier(r);
            // Attaches to the current absence, so it has to come before the part after is created.
            SuivisRattacherAAbsenceCourante(suivis);
            GrilleAbsenceAjouterAbsenceCourante(g);
        }
    }
    // The second test keeps the addition below kPlaceOuverte.
    if (grandY <= copie.PlaceFin && grandY < kPlaceOuverte - 1) {
        const uint32_t m = PlaceTravailleeOuSuivante(grandY + 1);
        // An end left at kPlaceOuverte makes this part open in its turn.
        if (m <= copie.PlaceFin && AbsenceCreer(copie.Eleve, copie.Motif, m, copie.PlaceFin, professeur))
            GrilleAbsenceAjouterAbsenceCourante(g);
    }
}

// The cells are not updated by the merge and may hold numbers from before it; the next entry
// rebuilds them first.
void GrilleAbsenceFusionnerAbsences(const GrilleAbsences& g) {
    for (uint32_t eleve : g.Demande.Eleves) EleveFusionnerAbsences(eleve);
}

// Gives each half-day of the week a mark for each row of sanctions: 1 where a sanction begins, 2
// while it runs, 3 where it ends, 4 for a lone half-day, 0 for nothing. A sanction over days 10 to
// 12 gives 1 1, then 2 2, then 2 3; a single whole day gives 1 3.
void CalculerMarquesSanctionsSemaine(GrilleAbsences& g, int32_t semaine) {
    auto& marques = g.MarquesSanctions;
    // marques is a reference to the array, so sizeof covers the whole of it. Cleared before the
    // early returns, so that several pupils show no marks.
    std::memset(marques, 0, sizeof marques);
    const auto& eleves = g.Demande.Eleves;
    if (eleves.size() != 1 || !UniteSanctions().Table()) return;
    TPositionSauvee eleve(UniteEleves().Table());
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleves.front())) return;
    TPositionSauvee sanction(UniteSanctions().Table());
    const double premier = std::trunc(OrigineGrille()) + double(semaine - 1) * 7;
    for (int32_t t = 0; t < kLignesMarquesSanctions; ++t)
        for (int32_t j = 0; j < 7; ++j) {
            const double date = premier + j;
            if (!JourOuvreAnnee(date) || !EleveEstSanctionneALaDate(uint8_t(t), 3, date)) continue;
            // The test above leaves the sanction it found as the current record.
            const Sanction& s = SanctionCourante();
            const double debut = std::trunc(s.Debut), fin = std::trunc(s.Fin);
            uint8_t(&m)[2] = marques[t][j];
            if (debut == date && date == fin) {
                // A start in the second half-day marks the afternoon alone; failing that, a length
                // of half a day marks the morning alone.
                if (s.DemiJourneeDebut != 0) {
                    m[1] = 4;
                } else if (SanctionDureeEnJours() == 0.5f) {
                    m[0] = 4;
                } else {
                    m[0] = 1;
                    m[1] = 3;
                }
            } else if (debut == date && date < fin) {
                m[0] = m[1] = 1;
            } else if (debut < date && date < fin) {
                m[0] = m[1] = 2;
            } else if (debut < date && date == fin) {
                m[0] = 2;
                m[1] = 3;
            }
        }
}

// Outside the table the answer is 0, the same as no sanction, so a caller needs no bounds test.
uint8_t MarqueSanctionGrille(const GrilleAbsences& g, int32_t ligne, int32_t jour, int32_t demiJournee) {
    if (ligne < 0 || ligne >= kLignesMarquesSanctions || jour < 0 || jour > 6 || demiJournee < 0 || demiJournee > 1) return 0;
    return g.MarquesSanctions[ligne][jour][demiJournee];
}

} // namespace tvl
