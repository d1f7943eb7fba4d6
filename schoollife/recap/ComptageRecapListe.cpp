#include "schoollife/recap/ComptageRecapListe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

ContexteRecapListeAbsRet RecapListeAbsRet{};
ContexteRecapListeAbsRet* RecapListeAbsRetActif = nullptr;

void LibererTableRecapListeAbsRet() { RecapListeAbsRet.Lignes.Vider(); }

const LigneRecapListeAbsRet* LigneRecapListeALaPosition(uint32_t position) { return RecapListeAbsRet.Lignes.ALaPosition(position); }

namespace {

// The absences' index on their end place and the lateness' on their place, as their tables declare
// them.
constexpr uint32_t kIndexFinAbsenceComptageRecap = 3;
constexpr uint32_t kIndexPlaceRetardComptageRecap = 3;

// The six sides of the three column pairs, in the row's order.
enum CoteComptageRecap : size_t { kRecevableCR, kNonRecevableCR, kHorsEtabCR, kDansEtabCR, kSanteCR, kNonSanteCR, kCotesCR };

// One build's shape of the window and its six half-day arrays (morning then afternoon counter of
// each day), cleared for each pupil.
struct ComptageRecap {
    uint32_t ppj = 1, matin = 0, apresMidi = 0;
    uint32_t premierJour = 0, jours = 0;
    double dateDebut = 0, dateFin = 0;
    bool cumul = false;
    std::array<std::vector<uint32_t>, kCotesCR> demiJournees;
    // The window's places already counted on each side, and on either side of the receivable pair
    // for the total: two absences of the pupil over one place count it once.
    std::array<std::vector<uint8_t>, kCotesCR + 1> placesComptees;
};

// The sides an absence belongs to: for each pair, the side its flag names; none for a flag that is
// neither 0 nor 1.
std::array<bool, kCotesCR> CotesAbsenceComptageRecap(const Absence& a) {
    std::array<bool, kCotesCR> c{};
    const uint8_t drapeaux[3] = {a.Recevable, a.HorsEtablissement, a.CauseSante};
    for (size_t paire = 0; paire < 3; ++paire) {
        if (drapeaux[paire] == 1) c[2 * paire] = true;
        if (drapeaux[paire] == 0) c[2 * paire + 1] = true;
    }
    return c;
}

uint32_t* ChampComptageRecap(LigneRecapListeAbsRet& l, size_t cote) {
    uint32_t* champs[kCotesCR] = {&l.Recevable, &l.NonRecevable, &l.HorsEtab, &l.DansEtab, &l.Sante, &l.NonSante};
    return champs[cote];
}

uint32_t PositionEleveComptageRecap(uint32_t eleve) {
    TTableStockage* t = UniteEleves().Table();
    return t && eleve ? StockagePositionDuRecord(t, eleve, UniteEleves().Description().IndexNom) : 0;
}

// The pupils table's current pupil's classes over the window: the first in name order as its
// position in the classes' name index (0 for none), and how many there are.
void ClassesEleveRecapListe(const ComptageRecap& c, uint32_t& classe, uint32_t& nombre) {
    classe = nombre = 0;
    if (TTableStockage* te = UniteEleves().Table()) PremiereClasseEleveRecap(StockageNumeroRecordCourant(te), c.dateDebut, c.dateFin, classe, nombre);
}

// The pupil's row, made for the pupils table's current pupil with every amount 0 when he has none.
LigneRecapListeAbsRet& LigneComptageRecap(const ComptageRecap& c, uint32_t eleve) {
    if (LigneRecapListeAbsRet* l = RecapListeAbsRet.Lignes.LigneEleve(eleve)) return *l;
    LigneRecapListeAbsRet l{};
    l.Eleve = eleve;
    ClassesEleveRecapListe(c, l.Classe, l.NombreClasses);
    l.Visible = c.cumul ? 0 : 1;
    return RecapListeAbsRet.Lignes.Ajouter(l);
}

// Pre-selection: the pupil's total over the window, whatever the flags of his absences, above the
// minimum per pupil.
bool EleveRetenuRecapListe(const ContexteRecapListeAbsRet& x) {
    if (!x.MinimumParEleveActif || x.Comptabilisation == kComptageHeuresCours) return true;
    FiltreAbsences filtre;
    filtre.Recevables = 3;
    filtre.Reglees = 3;
    filtre.Motifs = &x.MotifsAbsence;
    switch (x.Comptabilisation) {
    case kComptageDJBrutes: return EleveCompterDJBrutes(x.PremierePlace, x.DernierePlace, filtre) > x.MinimumParEleve;
    case kComptageDJCalculees:
        return double(EleveCompterDJCalculees(x.PremierePlace, x.DernierePlace, filtre)) > double(x.MinimumParEleve);
    case kComptageDJBulletin:
        return double(EleveCompterDJBulletin(x.PremierePlace, x.DernierePlace, filtre)) > double(x.MinimumParEleve);
    default: return true;
    }
}

// Each worked half-day of the window that holds open places of the current absence: its counter
// position (2 x day of the window + half), how many of its places the absence holds, and the first
// and last place of the half-day within the window.
template <class F>
void ParcourirDemiJourneesComptageRecap(const ComptageRecap& c, const ContexteRecapListeAbsRet& x, F f) {
    // Only the days the absence meets can hold any of its places.
    const uint32_t fin = std::min(AbsenceDonnerPlaceFin(), x.DernierePlace);
    const uint32_t debut = std::max(AbsenceCourante().PlaceDebut, x.PremierePlace);
    if (fin < debut || c.jours == 0) return;
    const uint32_t j0 = std::max(debut / c.ppj, c.premierJour), j1 = std::min(fin / c.ppj, c.premierJour + c.jours - 1);
    for (uint32_t j = j0; j <= j1; ++j) {
        const uint32_t d = j * c.ppj;
        const uint32_t de[2] = {d, d + c.matin};
        const uint32_t nombre[2] = {c.matin, c.apresMidi};
        for (size_t moitie = 0; moitie < 2; ++moitie) {
            if (nombre[moitie] == 0) continue;
            const uint32_t a = de[moitie] + nombre[moitie] - 1;
            const uint32_t p = std::max(de[moitie], x.PremierePlace), q = std::min(a, x.DernierePlace);
            const uint32_t n = AbsenceCompterPlacesOuvreesEntre(p, q);
            if (n == 0 || !EstPlaceOuvree(de[moitie])) continue;
            f(2 * size_t(j - c.premierJour) + moitie, n, p, q);
        }
    }
}

// The absence's open places of each worked half-day of the window, on each side it belongs to.
void AjouterDemiJourneesComptageRecap(ComptageRecap& c, const ContexteRecapListeAbsRet& x, const std::array<bool, kCotesCR>& cotes) {
    const uint32_t origine = c.premierJour * c.ppj;
    const bool dansTotal = cotes[kRecevableCR] || cotes[kNonRecevableCR];
    ParcourirDemiJourneesComptageRecap(c, x, [&](size_t k, uint32_t, uint32_t p, uint32_t q) {
        for (uint32_t place = p; place <= q; ++place) {
            if (AbsenceCompterPlacesOuvreesEntre(place, place) == 0) continue;
            const size_t i = place - origine;
            for (size_t cote = 0; cote < kCotesCR; ++cote)
                if (cotes[cote] && !c.placesComptees[cote][i]) {
                    c.placesComptees[cote][i] = 1;
                    ++c.demiJournees[cote][k];
                }
            if (dansTotal) c.placesComptees[kCotesCR][i] = 1;
        }
    });
}

// The places of either side of the receivable pair, morning and afternoon, each counted once.
void PlacesTotalComptageRecap(const ComptageRecap& c, uint64_t& matin, uint64_t& apresMidi) {
    matin = apresMidi = 0;
    const std::vector<uint8_t>& total = c.placesComptees[kCotesCR];
    for (size_t i = 0; i < total.size(); ++i)
        if (total[i]) (i % c.ppj < c.matin ? matin : apresMidi) += 1;
}

// The worked half-days of the window the absence covers, each of them: the built raw count leaves
// out a half-day begun by the previous absence, which would make the second absence of a morning
// weigh nothing and fall under any minimum, 0 included.
uint32_t DemiJourneesBrutesComptageRecap(const ComptageRecap& c, const ContexteRecapListeAbsRet& x) {
    uint32_t n = 0;
    ParcourirDemiJourneesComptageRecap(c, x, [&](size_t, uint32_t, uint32_t, uint32_t) { ++n; });
    return n;
}

bool AbsenceRetenueRecapListe(const ComptageRecap& c, const ContexteRecapListeAbsRet& x) {
    const Absence& a = AbsenceCourante();
    if (x.NonReglesSeulement && a.Regle) return false;
    if (AbsenceCompterPlacesOuvreesEntre(x.PremierePlace, x.DernierePlace) == 0) return false;
    const double debut = ConvertirPlaceEnDate(a.PlaceDebut);
    const double fin = std::max(debut, ConvertirPlaceEnDate(AbsenceDonnerPlaceFin()));
    if (!UneClasseChoisieRecap(x.Classes, a.Eleve, debut, fin) || !DansEnsembleRecap(x.MotifsAbsence, a.Motif)) return false;
    if (!x.MinimumParAbsenceActif) return true;
    const int64_t centiemes = int64_t(x.MinimumParAbsence) * 100;
    switch (x.Comptabilisation) {
    case kComptageDJBrutes: return DemiJourneesBrutesComptageRecap(c, x) > x.MinimumParAbsence;
    case kComptageDJCalculees: return AbsenceCompterDJCalculeesEntre(x.PremierePlace, x.DernierePlace) > centiemes;
    case kComptageDJBulletin: return AbsenceDJBulletinEntre(x.PremierePlace, x.DernierePlace) > centiemes;
    default: return true;
    }
}

void CompterAbsenceRecapListe(ComptageRecap& c, const ContexteRecapListeAbsRet& x, uint32_t eleve) {
    if (!AbsenceRetenueRecapListe(c, x)) return;
    const std::array<bool, kCotesCR> cotes = CotesAbsenceComptageRecap(AbsenceCourante());
    const bool demiJournees = x.Comptabilisation == kComptageDJBrutes || x.Comptabilisation == kComptageDJCalculees;
    uint32_t montant = 0;
    if (demiJournees) AjouterDemiJourneesComptageRecap(c, x, cotes);
    else if (x.Comptabilisation == kComptageHeuresCours) montant = AbsenceCompterPlacesCoursManqueesEntre(x.PremierePlace, x.DernierePlace);
    else montant = uint32_t(std::max(0, AbsenceDJBulletinEntre(x.PremierePlace, x.DernierePlace)));
    LigneRecapListeAbsRet& l = LigneComptageRecap(c, eleve);
    if (!demiJournees) {
        for (size_t cote = 0; cote < kCotesCR; ++cote)
            if (cotes[cote]) *ChampComptageRecap(l, cote) += montant;
        l.Total = l.Recevable + l.NonRecevable;
    }
    ++l.Absences;
}

// Mode 1: each side counts its half-days holding an absent place; the total counts the half-days
// where any side does, so that a half-day holding absences of opposite flags counts once.
void CalculerDemiJourneesBrutesRecapListe(const ComptageRecap& c, LigneRecapListeAbsRet& l) {
    l.Total = 0;
    for (size_t cote = 0; cote < kCotesCR; ++cote) *ChampComptageRecap(l, cote) = 0;
    for (size_t k = 0; k < 2 * size_t(c.jours); ++k) {
        bool touchee = false;
        for (size_t cote = 0; cote < kCotesCR; ++cote)
            if (c.demiJournees[cote][k] != 0) {
                ++*ChampComptageRecap(l, cote);
                touchee = true;
            }
        if (touchee) ++l.Total;
    }
}

// A share of each half-day's places; a grid without morning (afternoon) places gives that half 0.
uint32_t PartComptageRecap(const ComptageRecap& c, uint64_t matin, uint64_t apresMidi) {
    double cent = 0;
    if (c.matin > 0) cent += 100.0 * double(matin) / c.matin;
    if (c.apresMidi > 0) cent += 100.0 * double(apresMidi) / c.apresMidi;
    return uint32_t(std::nearbyint(cent));
}

void CalculerDemiJourneesCalculeesRecapListe(const ComptageRecap& c, LigneRecapListeAbsRet& l) {
    std::array<uint64_t, kCotesCR> matin{}, apresMidi{};
    for (size_t cote = 0; cote < kCotesCR; ++cote)
        for (size_t j = 0; j < c.jours; ++j) {
            matin[cote] += c.demiJournees[cote][2 * j];
            apresMidi[cote] += c.demiJournees[cote][2 * j + 1];
        }
    for (size_t cote = 0; cote < kCotesCR; ++cote) *ChampComptageRecap(l, cote) = PartComptageRecap(c, matin[cote], apresMidi[cote]);
    uint64_t matinTotal = 0, apresMidiTotal = 0;
    PlacesTotalComptageRecap(c, matinTotal, apresMidiTotal);
    l.Total = PartComptageRecap(c, matinTotal, apresMidiTotal);
}

bool RetardRetenuRecapListe(const CriteresRecapAbsRet& k) {
    const Retard& r = RetardCourant();
    if (k.NonReglesSeulement && r.Regle) return false;
    if (!EstPlaceOuvree(r.Place)) return false;
    if (k.MinimumRetardActif && r.Duree <= int64_t(k.MinimumDureeRetard)) return false;
    const double date = ConvertirPlaceEnDate(r.Place);
    return UneClasseChoisieRecap(k.Classes, r.Eleve, date, date) && DansEnsembleRecap(k.MotifsRetard, r.Motif);
}

void CompterRetardRecapListe(const ComptageRecap& c, const CriteresRecapAbsRet& k) {
    if (!RetardRetenuRecapListe(k)) return;
    TTableStockage* te = UniteEleves().Table();
    const uint32_t eleve = RetardCourant().Eleve;
    if (!te || eleve == 0 || !StockageAllerAuRecord(te, eleve)) return;
    ++LigneComptageRecap(c, PositionEleveComptageRecap(eleve)).Retards;
}

// The pupils with an absence meeting the window, in end-place order from the first that does not
// end before it; an open absence has no end.
std::vector<uint32_t> PreselectionnerComptageRecap(const ContexteRecapListeAbsRet& x) {
    std::vector<uint32_t> candidats;
    TTableStockage* ta = UniteAbsences().Table();
    if (!ta) return candidats;
    AbsenceCourante().PlaceFin = x.PremierePlace;
    for (bool ok = StockageChercherCle(ta, kIndexFinAbsenceComptageRecap) != 0 && StockageStatut > 0; ok;
         ok = StockageAllerAuSuivant(ta, kIndexFinAbsenceComptageRecap)) {
        const Absence& a = AbsenceCourante();
        if (a.PlaceFin < x.PremierePlace) continue;
        if (a.PlaceDebut <= x.DernierePlace && a.Eleve != 0) candidats.push_back(a.Eleve);
    }
    std::sort(candidats.begin(), candidats.end());
    candidats.erase(std::unique(candidats.begin(), candidats.end()), candidats.end());
    std::vector<uint32_t> eleves;
    TTableStockage* te = UniteEleves().Table();
    if (!te) return eleves;
    for (uint32_t e : candidats)
        if (StockageAllerAuRecord(te, e) && EleveRetenuRecapListe(x)) eleves.push_back(e);
    return eleves;
}

struct ParcoursComptageRecap {
    ComptageRecap* c;
    const ContexteRecapListeAbsRet* x;
    uint32_t eleve;
};

void CompterEleveComptageRecap(ComptageRecap& c, const ContexteRecapListeAbsRet& x, uint32_t numero) {
    for (auto& demi : c.demiJournees) std::fill(demi.begin(), demi.end(), 0);
    for (auto& places : c.placesComptees) std::fill(places.begin(), places.end(), 0);
    ParcoursComptageRecap p{&c, &x, PositionEleveComptageRecap(numero)};
    EleveParcourirAbsences(
        [](void* d) {
            auto& p = *static_cast<ParcoursComptageRecap*>(d);
            CompterAbsenceRecapListe(*p.c, *p.x, p.eleve);
            return false;
        },
        &p);
    const size_t i = RecapListeAbsRet.Lignes.IndiceEleve(p.eleve);
    if (i >= RecapListeAbsRet.Lignes.Nombre()) return;
    LigneRecapListeAbsRet& l = RecapListeAbsRet.Lignes.Ligne(i);
    if (x.Comptabilisation == kComptageDJBrutes) CalculerDemiJourneesBrutesRecapListe(c, l);
    if (x.Comptabilisation == kComptageDJCalculees) CalculerDemiJourneesCalculeesRecapListe(c, l);
    uint64_t seuil = 0;
    if (x.MinimumParEleveActif && x.Comptabilisation == kComptageDJBrutes) seuil = x.MinimumParEleve;
    if (x.MinimumParEleveActif && (x.Comptabilisation == kComptageDJCalculees || x.Comptabilisation == kComptageDJBulletin))
        seuil = uint64_t(x.MinimumParEleve) * 100;
    if (l.Total <= seuil) RecapListeAbsRet.Lignes.Retirer(i);
}

void CompterRetardsComptageRecap(const ComptageRecap& c, const ContexteRecapListeAbsRet& x, const CriteresRecapAbsRet& k) {
    TTableStockage* tr = UniteRetards().Table();
    if (!tr) return;
    RetardCourant().Place = x.PremierePlace;
    for (bool ok = StockageChercherCle(tr, kIndexPlaceRetardComptageRecap) != 0 && StockageStatut > 0; ok;
         ok = StockageAllerAuSuivant(tr, kIndexPlaceRetardComptageRecap)) {
        if (RetardCourant().Place > x.DernierePlace) break;
        if (RetardCourant().Place >= x.PremierePlace) CompterRetardRecapListe(c, k);
    }
}

} // namespace

void ConstruireRecapListeAbsRet(const CriteresRecapAbsRet& criteres) {
    const SeancesGardeesPendantConstruction seancesGardees; // each timetable unrolled once for all the absences
    RecapListeAbsRet.Lignes.Vider();
    const ContexteRecapListeAbsRet& x = RecapListeAbsRet;
    ComptageRecap c;
    c.ppj = uint32_t(std::max(1, PlacesParJourGrille()));
    c.matin = std::min(uint32_t(std::max(0, PremierePlaceApresMidiGrille())), c.ppj);
    c.apresMidi = c.ppj - c.matin;
    c.cumul = criteres.CumulParClasse;
    if (x.DernierePlace >= x.PremierePlace) {
        c.premierJour = x.PremierePlace / c.ppj;
        c.jours = x.DernierePlace / c.ppj - c.premierJour + 1;
    }
    c.dateDebut = ConvertirPlaceEnDate(x.PremierePlace);
    c.dateFin = ConvertirPlaceEnDate(x.DernierePlace);
    for (auto& demi : c.demiJournees) demi.assign(2 * size_t(c.jours), 0);
    for (auto& places : c.placesComptees) places.assign(size_t(c.jours) * c.ppj, 0);

    TTableStockage* ta = UniteAbsences().Table();
    TTableStockage* tr = UniteRetards().Table();
    TTableStockage* te = UniteEleves().Table();
    {
        TPositionSauvee pa(ta), pr(tr), pe(te);
        if (c.jours > 0 && te) {
            for (uint32_t e : PreselectionnerComptageRecap(x))
                if (StockageAllerAuRecord(te, e)) CompterEleveComptageRecap(c, x, e);
            CompterRetardsComptageRecap(c, x, criteres);
        }
    }
}

} // namespace tvl
