/*
 * Keeps the pupils' absences and latenesses in GEP form, with begin and end as date-times, in a
 * table of its own; a kind field tells the two apart and decides which reason table a record's
 * reason belongs to. Creation, import and changes go through one storage unit, which has to be
 * built by the initialiser first. Half-day counts are worked out from the absence sequences and
 * the worked half-days. After loading, the records can be converted into the grid-based absences
 * and latenesses: the hour grid is fitted first, then the records are placed on it, and those
 * placed are removed here.
 */
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/emploidutemps/MaintenanceCours.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/ShortString.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSequences.h"

namespace tvl {

// Chooses how half-days count in the totals and when fitting a new record: true counts a touched
// half-day as a whole one, false counts the share of it covered by sequences.
bool DemiJourneesBrutesFormatGEP = false;

namespace {

constexpr int kNumeroTableAbsenceFormatGEP = 64;
constexpr int kEmplacementCompteurAbsenceFormatGEP = 54;
// Begin and end indexes share the leading parts kind and pupil and differ in the last one, so a
// walk meets one pupil's records of a kind in order of time.
constexpr uint32_t kIndexDebutAbsenceFormatGEP = 2, kIndexFinAbsenceFormatGEP = 3, kIndexMotifAbsenceFormatGEP = 4;

// Null before initialisation and after finalisation, which is why the functions below test the
// table before they touch the current record.
std::unique_ptr<TUniteTable> UniteAbsenceFormatGEP;
// Links to the pupil and the two reason tables, used to turn record numbers into idents for the
// disk and back, and to check that a number exists.
TableVoisine ElevesAbsenceFormatGEP_, MotifsAbsence_, MotifsRetard_;

TTableStockage* T_AbsenceFormatGEP() { return UniteAbsenceFormatGEP ? UniteAbsenceFormatGEP->Table() : nullptr; }
AbsenceFormatGEP& C_AbsenceFormatGEP() { return Courant<AbsenceFormatGEP>(*UniteAbsenceFormatGEP); }
uint32_t NumeroAbsenceFormatGEP() { return T_AbsenceFormatGEP() ? StockageNumeroRecordCourant(T_AbsenceFormatGEP()) : 0; }
uint32_t EleveCourantAbsenceFormatGEP_() { return ElevesAbsenceFormatGEP_.NumeroCourant ? ElevesAbsenceFormatGEP_.NumeroCourant() : 0; }
// A reason number has a meaning only together with the kind: the same number can stand for one
// reason in one table and for another in the other. Anything but an absence is looked up among the
// lateness reasons.
const TableVoisine& MotifsDuGenre(uint8_t genre) { return genre == kGenreGEPAbsence ? MotifsAbsence_ : MotifsRetard_; }

// ---------------------------------------------------------------- disk layouts

struct Lu_AbsenceFormatGEP {
    // Common image that the older and current layouts are read into. The defaults matter: a layout
    // without a kind yields an absence, and one without a quantity yields zero.
    uint32_t Ident = 0, Eleve = 0, Motif = 0;
    double Debut = 0, Fin = 0;
    uint8_t Genre = kGenreGEPAbsence;
    uint32_t Quantite = 0;
};

// Turns stored idents into this base's record numbers. The reason goes through the table of the
// record's own kind, so the kind must have been read before this is called.
bool VersMemoireAbsenceFormatGEP(const Lu_AbsenceFormatGEP& l, void* m) {
    auto& r = *static_cast<AbsenceFormatGEP*>(m);
    r.Ident = l.Ident;
    r.Eleve = NumeroDepuisIdentLu(ElevesAbsenceFormatGEP_, l.Eleve);
    r.Motif = NumeroDepuisIdentLu(MotifsDuGenre(l.Genre), l.Motif);
    r.Debut = l.Debut;
    r.Fin = l.Fin;
    r.Genre = l.Genre;
    // The disk holds one four-byte quantity for both kinds. For an absence its bits are a float
    // and are copied unchanged; converting the integer's value instead would give a wrong count.
    // For a lateness it is a plain integer.
    if (l.Genre == kGenreGEPAbsence)
        std::memcpy(&r.DemiJournees, &l.Quantite, 4);
    else if (l.Genre == kGenreGEPRetard)
        r.ValeurRetard = static_cast<int32_t>(l.Quantite);
    return true;
}

// Hour codes of the oldest bases: 1 to 10 are the hours from 8 o'clock, an end one hour later.
double HeureDeCode(uint32_t code, bool fin) {
    // Code 1 gives 8:00 as a begin and 9:00 as an end; code 10 gives 17:00 and 18:00. A code
    // outside 1 to 10 adds no time, which leaves the bare date.
    if (code < 1 || code > 10) return 0;
    return EncoderHeure(static_cast<int32_t>(7 + code + (fin ? 1 : 0)), 0, 0, 0);
}

// Here dates and hours are apart: the dates stand at 12 and 20, the hour codes at 28 and 32, and
// their sum gives the date-time used in memory.
Lu_AbsenceFormatGEP Codes40(const uint8_t* d) {
    Lu_AbsenceFormatGEP l;
    l.Ident = LireU32(d);
    l.Eleve = LireU32(d + 4);
    l.Motif = LireU32(d + 8);
    l.Debut = LireDouble(d + 12) + HeureDeCode(LireU32(d + 28), false);
    l.Fin = LireDouble(d + 20) + HeureDeCode(LireU32(d + 32), true);
    return l;
}
Lu_AbsenceFormatGEP Sans32(const uint8_t* d) {
    Lu_AbsenceFormatGEP l;
    l.Ident = LireU32(d);
    l.Eleve = LireU32(d + 4);
    l.Motif = LireU32(d + 8);
    l.Debut = LireDouble(d + 12);
    l.Fin = LireDouble(d + 20);
    return l;
}
// Same leading fields as the 32-byte layout, followed by the kind and the quantity. The quantity
// is read for the known kinds and stays 0 for another value.
Lu_AbsenceFormatGEP Genre36(const uint8_t* d) {
    Lu_AbsenceFormatGEP l = Sans32(d);
    l.Genre = d[28];
    if (l.Genre <= kGenreGEPRetard) l.Quantite = LireU32(d + 32);
    return l;
}
// The doubles start at 16, not at 12 as in the older layouts. These offsets have to match those
// the coder below writes, or a saved base would read back wrongly.
Lu_AbsenceFormatGEP Courant40(const uint8_t* d) {
    Lu_AbsenceFormatGEP l;
    l.Ident = LireU32(d);
    l.Eleve = LireU32(d + 4);
    l.Motif = LireU32(d + 8);
    l.Debut = LireDouble(d + 16);
    l.Fin = LireDouble(d + 24);
    l.Genre = d[32];
    l.Quantite = LireU32(d + 36);
    return l;
}

// The reader is a template argument, so each layout gets its own plain function pointer for the
// table description while the conversion to memory is shared.
template <Lu_AbsenceFormatGEP (*Lire)(const uint8_t*)>
bool DecoderAbsenceFormatGEP(const uint8_t* d, void* m, const DescriptionTable&) {
    return VersMemoireAbsenceFormatGEP(Lire(d), m);
}

void CoderAbsenceFormatGEP(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const AbsenceFormatGEP*>(m);
    // Clears the bytes between the fields (12 to 15 and 33 to 35) too, so that the same record
    // gives the same bytes on disk.
    std::memset(d, 0, kTailleAbsenceFormatGEP);
    EcrireU32(r.Ident, d);
    // Idents are written in place of record numbers, since reading looks the pupil and reason up
    // again by ident.
    EcrireU32(IdentPourDisque(ElevesAbsenceFormatGEP_, r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(MotifsDuGenre(r.Genre), r.Motif), d + 8);
    EcrireDouble(r.Debut, d + 16);
    EcrireDouble(r.Fin, d + 24);
    d[32] = r.Genre;
    uint32_t q = 0;
    if (r.Genre == kGenreGEPAbsence)
        std::memcpy(&q, &r.DemiJournees, 4);
    else
        q = static_cast<uint32_t>(r.ValeurRetard);
    EcrireU32(q, d + 36);
}

void DefinirIndexAbsenceFormatGEP(TTableStockage* t) {
    // The key parts are given as addresses inside the table's current-record buffer. Each length
    // and comparer must fit its field: one byte for the kind, four for a number, eight for a
    // date-time.
    const auto& b = EnregistrementCourant<AbsenceFormatGEP>(t);
    StockageDefinirIndex(t, kIndexDebutAbsenceFormatGEP, 3, false);
    StockageDefinirPartieCle(t, kIndexDebutAbsenceFormatGEP, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexDebutAbsenceFormatGEP, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexDebutAbsenceFormatGEP, 3, &b.Debut, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexFinAbsenceFormatGEP, 3, false);
    StockageDefinirPartieCle(t, kIndexFinAbsenceFormatGEP, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexFinAbsenceFormatGEP, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexFinAbsenceFormatGEP, 3, &b.Fin, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexMotifAbsenceFormatGEP, 1, false);
    StockageDefinirPartieCle(t, kIndexMotifAbsenceFormatGEP, 1, &b.Motif, 4, ComparerCardinal);
}

// A record whose pupil is unknown here (ident 0, or a pupil this base does not have) is dropped.
bool EcarterAbsenceFormatGEP(const void* m, uint32_t, uint32_t) { return static_cast<const AbsenceFormatGEP*>(m)->Eleve == 0; }

// ---------------------------------------------------------------- walks

// The records of one kind and pupil, copied, in the order of the index (begin or end).
std::vector<std::pair<uint32_t, AbsenceFormatGEP>> DeLEleveAbsenceFormatGEP(uint8_t genre, uint32_t eleve, uint32_t index) {
    // Goes through the whole index and filters, so the cost follows the table's size, not the
    // pupil's. Because the result is a copy, callers can change or delete records while they go
    // through it. Pupil 0 gives an empty list.
    std::vector<std::pair<uint32_t, AbsenceFormatGEP>> v;
    if (!T_AbsenceFormatGEP() || eleve == 0) return v;
    TPositionSauvee position(T_AbsenceFormatGEP());
    for (bool ok = StockageAllerAuPremier(T_AbsenceFormatGEP(), index); ok; ok = StockageAllerAuSuivant(T_AbsenceFormatGEP(), index))
        if (C_AbsenceFormatGEP().Genre == genre && C_AbsenceFormatGEP().Eleve == eleve) v.emplace_back(NumeroAbsenceFormatGEP(), C_AbsenceFormatGEP());
    return v;
}

// Number 0 means no record and is refused before the store is asked.
bool AllerAbsenceFormatGEP(uint32_t numero) { return T_AbsenceFormatGEP() && numero != 0 && StockageAllerAuRecord(T_AbsenceFormatGEP(), numero); }

// ---------------------------------------------------------------- sequences

struct Seq {
    // Begin and end are times of day as fractions of a day; the captions serve to find where a
    // span starts and stops.
    double Debut, Fin;
    std::string LibelleDebut, LibelleFin;
};

std::vector<Seq> Sequences() {
    std::vector<Seq> v;
    // Answering false keeps the walk going, so that every sequence is collected.
    SequencesAbsenceParcourir(
        [](void* p) {
            const SequenceAbsence& s = SequenceAbsenceCourante();
            static_cast<std::vector<Seq>*>(p)->push_back({s.HeureDebut, s.HeureFin, s.LibelleDebut.Texte(), s.LibelleFin.Texte()});
            return false;
        },
        &v);
    // The time count below relies on this order: it goes forward from the first matching sequence
    // and drops overlaps by remembering how far it has got.
    std::stable_sort(v.begin(), v.end(), [](const Seq& a, const Seq& b) { return a.Debut < b.Debut; });
    return v;
}

std::string LibelleAbsenceFormatGEP(double heure) { return FormaterDateHeure("hh:nn", heure); }
double HeureAbsenceFormatGEP(double t) { return t - std::floor(t); }

// The time of the sequences from the one that starts at t1 to the one that ends at t2, each cut at
// t2, overlaps once.
double TempsSequences(const std::vector<Seq>& seqs, double t1, double t2) {
    // Bounds are matched by their "hh:nn" captions because two doubles for the same minute can
    // differ in their last bits. When no sequence begins with the first caption the result is 0.
    const std::string l1 = LibelleAbsenceFormatGEP(t1), l2 = LibelleAbsenceFormatGEP(t2);
    size_t i = 0;
    while (i < seqs.size() && seqs[i].LibelleDebut != l1) ++i;
    // With sequences 8:00 to 9:00 and 8:30 to 10:00, a span from 8:00 to 9:30 gives one hour, then
    // 9:00 to 9:30 from the second: one hour and a half. The part from 8:30 to 9:00 is not added
    // again. If no end caption matches, later sequences add nothing, being cut at the span's end.
    double total = 0, atteint = 0;
    for (; i < seqs.size(); ++i) {
        const Seq& s = seqs[i];
        const double debut = std::max(s.Debut, atteint), fin = std::min(s.Fin, t2);
        if (fin > debut) total += fin - debut;
        atteint = std::max(atteint, fin);
        if (s.LibelleFin == l2) break;
    }
    return total;
}

bool Ouvree(bool apresMidi, double date) { return DemiJourneeOuverteDate(apresMidi, std::floor(date)) != 0; }

} // namespace

// ---------------------------------------------------------------- table

DescriptionTable DescriptionAbsencesFormatGEP() {
    // Two of the four layouts are 40 bytes long but place their fields differently, so the size of
    // a record is not enough to choose a decoder; the version in front of each entry tells them
    // apart. The coder writes the last one.
    DescriptionTable d;
    DecrireEnregistrement<AbsenceFormatGEP>(d);
    d.Tag = ".ABF";
    d.NumeroTable = kNumeroTableAbsenceFormatGEP;
    d.EmplacementCompteur = kEmplacementCompteurAbsenceFormatGEP;
    d.OctetCommande = 0x44;
    d.TailleDisque = kTailleAbsenceFormatGEP;
    d.Dispositions = {{{0, 0, 0, 0}, 40, DecoderAbsenceFormatGEP<Codes40>},
                      {{1, 0, 10, 0}, 32, DecoderAbsenceFormatGEP<Sans32>},
                      {{2, 0, 0, 0}, 36, DecoderAbsenceFormatGEP<Genre36>},
                      {{3, 0, 0, 0}, kTailleAbsenceFormatGEP, DecoderAbsenceFormatGEP<Courant40>}};
    d.Coder = CoderAbsenceFormatGEP;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexAbsenceFormatGEP;
    d.FusionEnTransfert = false;
    d.Ecarter = EcarterAbsenceFormatGEP;
    return d;
}

void AbsenceFormatGEPVider(AbsenceFormatGEP& r) { std::memset(&r, 0, sizeof r); }
TVL_DEFINIR_UNITE(AbsenceFormatGEP, AbsencesFormatGEP, AbsenceFormatGEPCourante, *UniteAbsenceFormatGEP)

bool CreerAbsenceFormatGEP(uint8_t genre, uint32_t eleve, uint32_t motif, double debut, double fin, float demiJournees,
                           int32_t valeurRetard) {
    // A pupil must exist and a reason be 0 or exist in the table of the kind. The order of the two
    // times and overlaps with other records are not checked here; the fitting functions further
    // down deal with overlaps.
    if (!T_AbsenceFormatGEP() || genre > kGenreGEPRetard || !ElevesAbsenceFormatGEP_.Existe(eleve)) return false;
    if (motif != 0 && !MotifsDuGenre(genre).Existe(motif)) return false;
    AbsenceFormatGEP r;
    // Cleared first, so that fields not set below, and the gaps between fields, hold zeros when
    // the record is stored.
    AbsenceFormatGEPVider(r);
    r.Genre = genre;
    r.Eleve = eleve;
    r.Motif = motif;
    r.Debut = debut;
    r.Fin = fin;
    if (genre == kGenreGEPAbsence)
        r.DemiJournees = demiJournees;
    else
        r.ValeurRetard = valeurRetard;
    return UniteAbsenceFormatGEP->Creer(&r, CM_CREER_ABSENCEFORMATGEP);
}

bool ModifierAbsenceFormatGEP(const AbsenceFormatGEP& r) { return T_AbsenceFormatGEP() && UniteAbsenceFormatGEP->Modifier(&r, CM_MODIFIER_ABSENCEFORMATGEP); }

// Offset and length passed to a field change must describe the field exactly: four bytes for a
// number or a float, eight for a date-time. This and the next changes act on the current record.
bool ModifierMotifAbsenceFormatGEP(uint32_t motif) {
    return T_AbsenceFormatGEP() && UniteAbsenceFormatGEP->ModifierChamp(CM_MODIFIER_MOTIF_ABSENCEFORMATGEP, offsetof(AbsenceFormatGEP, Motif), &motif, 4);
}
// Changes one bound without comparing it with the other; a caller that moves both uses the
// function for the two bounds, which does compare them.
bool ModifierDebutAbsenceFormatGEP(double debut) {
    return T_AbsenceFormatGEP() && UniteAbsenceFormatGEP->ModifierChamp(CM_MODIFIER_DEBUT_ABSENCEFORMATGEP, offsetof(AbsenceFormatGEP, Debut), &debut, 8);
}
bool ModifierFinAbsenceFormatGEP(double fin) {
    return T_AbsenceFormatGEP() && UniteAbsenceFormatGEP->ModifierChamp(CM_MODIFIER_FIN_ABSENCEFORMATGEP, offsetof(AbsenceFormatGEP, Fin), &fin, 8);
}
bool ModifierBornesAbsenceFormatGEP(double debut, double fin) {
    // Written as a negation so that a bound that is not a number is refused as well, any
    // comparison with one being false. Equal bounds are accepted.
    if (!T_AbsenceFormatGEP() || !(fin >= debut)) return false;
    // Works on a copy of the record, so both bounds reach the table in one change, with no moment
    // where a new begin stands beside an old end.
    std::optional<AbsenceFormatGEP> image = LireEnregistrement<AbsenceFormatGEP>(StockageNumeroRecordCourant(T_AbsenceFormatGEP()));
    if (!image) return false;
    image->Debut = debut;
    image->Fin = fin;
    return UniteAbsenceFormatGEP->Modifier(&*image, CM_MODIFIER_ABSENCEFORMATGEP);
}
bool ModifierDemiJourneesAbsenceFormatGEP(float demiJournees) {
    return T_AbsenceFormatGEP() && UniteAbsenceFormatGEP->ModifierChamp(CM_MODIFIER_DJ_ABSENCEFORMATGEP, offsetof(AbsenceFormatGEP, DemiJournees),
                                       &demiJournees, 4);
}
bool ModifierRetardAbsenceFormatGEP(int32_t valeur) {
    return T_AbsenceFormatGEP() && UniteAbsenceFormatGEP->ModifierChamp(CM_MODIFIER_RETARD_ABSENCEFORMATGEP, offsetof(AbsenceFormatGEP, ValeurRetard),
                                       &valeur, 4);
}

void SupprimerAbsenceFormatGEP() {
    if (T_AbsenceFormatGEP()) UniteAbsenceFormatGEP->Supprimer(CM_SUPPRIMER_ABSENCEFORMATGEP);
}

// Answers false when the number no longer exists, so a list of numbers gathered earlier can be
// handed over even if some records have gone since.
bool SupprimerAbsenceFormatGEPNumero(uint32_t numero) {
    if (!T_AbsenceFormatGEP()) return false;
    TPositionSauvee position(T_AbsenceFormatGEP());
    return AllerAbsenceFormatGEP(numero) && UniteAbsenceFormatGEP->Supprimer(CM_SUPPRIMER_ABSENCEFORMATGEP);
}

void SupprimerAbsencesFormatGEP(const std::set<uint32_t>& numeros) {
    if (!T_AbsenceFormatGEP() || numeros.empty()) return;
    TCrochetTable crochet;
    for (uint32_t n : numeros) SupprimerAbsenceFormatGEPNumero(n);
}

namespace {
// Gathers the numbers of both kinds before deleting, as deleting during the index walk would
// change what is being walked. It also serves the pupil-deletion event, hence the pupil given as
// an argument.
void SupprimerDeLEleveAbsenceFormatGEP(uint32_t eleve) {
    std::set<uint32_t> numeros;
    for (uint8_t g : {kGenreGEPAbsence, kGenreGEPRetard})
        for (const auto& [n, r] : DeLEleveAbsenceFormatGEP(g, eleve, kIndexDebutAbsenceFormatGEP)) numeros.insert(n);
    SupprimerAbsencesFormatGEP(numeros);
}
} // namespace

void EleveSupprimerAbsencesFormatGEP() { SupprimerDeLEleveAbsenceFormatGEP(EleveCourantAbsenceFormatGEP_()); }

// ---------------------------------------------------------------- walks and counts

bool EleveParcourirAbsencesFormatGEP(uint8_t genre, const std::function<bool()>& action, double debut, double fin) {
    if (!T_AbsenceFormatGEP()) return false;
    // Midnight after the last day, tested with a strict comparison, so a record that begins at any
    // time of the last day is met.
    const double finJour = std::floor(fin) + 1;
    // Numbers are listed before the first call, so the action may change or delete records. One
    // deleted in the meantime is passed over, since positioning on it fails.
    std::vector<uint32_t> numeros;
    const uint32_t eleve = EleveCourantAbsenceFormatGEP_();
    for (const auto& [n, r] : DeLEleveAbsenceFormatGEP(genre, eleve, kIndexDebutAbsenceFormatGEP))
        if (r.Debut >= debut && r.Debut < finJour) numeros.push_back(n);
    // Then those begun before the start that run into it; one running past the last day is not met.
    if (debut > 0)
        for (const auto& [n, r] : DeLEleveAbsenceFormatGEP(genre, eleve, kIndexFinAbsenceFormatGEP))
            if (r.Debut < debut && r.Fin >= debut && r.Fin < finJour) numeros.push_back(n);
    TPositionSauvee position(T_AbsenceFormatGEP());
    for (uint32_t n : numeros)
        if (AllerAbsenceFormatGEP(n) && action()) return true;
    return false;
}

uint32_t EleveCompterAbsencesFormatGEP(uint8_t genre, double debut, double fin) {
    uint32_t n = 0;
    // The answer after the comma is false, so counting never stops the walk early.
    EleveParcourirAbsencesFormatGEP(genre, [&] { return ++n, false; }, debut, fin);
    return n;
}

// Sums covered time into a morning total and an afternoon total, then divides each by the length
// of that half-day. With a four-hour morning, 8:00 to 10:00 covered by sequences gives 2 / 4 =
// 0.5, or 1 in raw mode. Half-days that are not worked add nothing.
double DemiJourneesFormatGEP(const AbsenceFormatGEP& r, bool brut) {
    const auto seqs = Sequences();
    const double M = DureeMatinee(), A = DureeApresMidi();
    const double j1 = std::floor(r.Debut), j2 = std::floor(r.Fin);
    const double tb = HeureAbsenceFormatGEP(r.Debut), te = HeureAbsenceFormatGEP(r.Fin);
    const uint8_t hb = GenreSequenceAbsenceAHeure(true, tb), he = GenreSequenceAbsenceAHeure(false, te);
    double m = 0, a = 0;
    // Over several days the first and last are counted from their own times and the days between
    // in full. In raw mode, Monday afternoon to Wednesday morning, all worked, gives two mornings
    // and two afternoons: 4.
    if (j1 != j2) {
        if (hb != 0) {
            if (Ouvree(true, j1)) a = brut ? A : TempsSequences(seqs, tb, FinApresMidi());
        } else {
            if (Ouvree(false, j1)) m = brut ? M : TempsSequences(seqs, tb, FinMatinee());
            if (Ouvree(true, j1)) a = A;
        }
        if (he == 2) {
            if (Ouvree(false, j2)) m += M;
            if (Ouvree(true, j2)) a += brut ? A : TempsSequences(seqs, DebutApresMidi(), te);
        } else if (Ouvree(false, j2)) {
            m += brut ? M : TempsSequences(seqs, DebutMatinee(), te);
        }
        for (double j = j1 + 1; j < j2; ++j) {
            if (Ouvree(false, j)) m += M;
            if (Ouvree(true, j)) a += A;
        }
    } else if (hb != he) {
        // One day, begin and end in different halves: the morning runs from the begin to the
        // morning's end and the afternoon from its start to the record's end.
        if (Ouvree(hb == 2, j1)) m = brut ? M : TempsSequences(seqs, tb, FinMatinee());
        if (Ouvree(he == 2, j1)) a = brut ? A : TempsSequences(seqs, DebutApresMidi(), te);
    } else if (Ouvree(hb == 2, j1)) {
        if (hb == 2)
            a = brut ? A : TempsSequences(seqs, tb, te);
        else
            m = brut ? M : TempsSequences(seqs, tb, te);
    }
    // A half-day whose length is set to 0 is left out instead of being divided by.
    return (M > 0 ? m / M : 0) + (A > 0 ? a / A : 0);
}

double AbsenceFormatGEPDemiJournees(bool brut) { return T_AbsenceFormatGEP() ? DemiJourneesFormatGEP(C_AbsenceFormatGEP(), brut) : 0; }

double EleveDemiJourneesFormatGEP(double debut, double fin) {
    // The period runs from the start of the first day's morning to the end of the last day's
    // afternoon, whatever times the two arguments carry.
    const double bas = std::floor(debut) + DebutMatinee(), haut = std::floor(fin) + FinApresMidi();
    double somme = 0;
    std::vector<AbsenceFormatGEP> vues;
    EleveParcourirAbsencesFormatGEP(
        kGenreGEPAbsence,
        [&] {
            const AbsenceFormatGEP r = C_AbsenceFormatGEP();
            vues.push_back(r);
            double part = 1;
            // A record that sticks out of the period counts for a share of its stored quantity:
            // the computed count of the part inside over that of the whole. Stored 3, computed 6
            // for the whole and 2 inside: 3 × 2 / 6 = 1. This carries a quantity entered by hand
            // over in proportion.
            if (r.Debut < bas || r.Fin > haut) {
                AbsenceFormatGEP coupee = r;
                coupee.Debut = std::max(r.Debut, bas);
                coupee.Fin = std::min(r.Fin, haut);
                const double tout = DemiJourneesFormatGEP(r, DemiJourneesBrutesFormatGEP);
                // When the whole computes to 0 there is no proportion to take, and the record adds
                // nothing.
                part = tout == 0 ? 0 : DemiJourneesFormatGEP(coupee, DemiJourneesBrutesFormatGEP) / tout;
            }
            somme += part * r.DemiJournees;
            return false;
        },
        debut, fin);
    if (DemiJourneesBrutesFormatGEP) {
        // A half-day shared by an absence's end and the next one's start is counted once.
        const auto toutes = DeLEleveAbsenceFormatGEP(kGenreGEPAbsence, EleveCourantAbsenceFormatGEP_(), kIndexDebutAbsenceFormatGEP);
        // In raw mode, an absence ending Tuesday at 9:00 and the next beginning Tuesday at 10:00
        // each count that morning as a whole one, so one is taken off. The neighbour is the next
        // record by begin among all the pupil's absences.
        uint32_t partages = 0;
        for (const auto& r : vues) {
            for (size_t i = 0; i + 1 < toutes.size(); ++i) {
                if (toutes[i].second.Ident != r.Ident) continue;
                const AbsenceFormatGEP& s = toutes[i + 1].second;
                if (std::floor(s.Debut) == std::floor(r.Fin) &&
                    GenreSequenceAbsenceAHeure(true, HeureAbsenceFormatGEP(s.Debut)) == GenreSequenceAbsenceAHeure(false, HeureAbsenceFormatGEP(r.Fin)))
                    ++partages;
            }
        }
        // The shared half-days are taken off only if the sum covers them, which keeps the total
        // from going below zero.
        if (partages <= somme) somme -= partages;
    }
    return somme;
}

int32_t EleveRetardsFormatGEP(double debut, double fin) {
    int32_t somme = 0;
    EleveParcourirAbsencesFormatGEP(kGenreGEPRetard, [&] { return somme += C_AbsenceFormatGEP().ValeurRetard, false; }, debut, fin);
    return somme;
}

// In order of end, the first record that has not ended by the given moment decides: the pupil is
// absent if it has begun by then, both bounds included. This relies on a pupil's records of one
// kind not overlapping.
bool EleveEstAbsentFormatGEP(uint8_t genre, uint32_t eleve, double dateHeure) {
    for (const auto& [n, r] : DeLEleveAbsenceFormatGEP(genre, eleve, kIndexFinAbsenceFormatGEP))
        if (r.Fin >= dateHeure) return r.Debut <= dateHeure;
    return false;
}

namespace {
uint32_t CompterSi(const std::function<bool(const AbsenceFormatGEP&)>& garder) {
    uint32_t n = 0;
    // Adds one for each record kept and answers false to go on to the end of the table.
    ParcourirNumeros(T_AbsenceFormatGEP(), [&] { return n += garder(C_AbsenceFormatGEP()) ? 1 : 0, false; });
    return n;
}
} // namespace

uint32_t AbsencesFormatGEPCompterAbsences() { return CompterSi([](const auto& r) { return r.Genre == kGenreGEPAbsence; }); }
uint32_t AbsencesFormatGEPCompterRetards() { return CompterSi([](const auto& r) { return r.Genre == kGenreGEPRetard; }); }
uint32_t AbsencesFormatGEPCompterMotifAbsence() {
    const uint32_t motif = MotifsAbsence_.NumeroCourant ? MotifsAbsence_.NumeroCourant() : 0;
    return CompterSi([=](const auto& r) { return r.Motif == motif; });
}
uint32_t AbsencesFormatGEPCompterMotifRetard() {
    const uint32_t motif = MotifsRetard_.NumeroCourant ? MotifsRetard_.NumeroCourant() : 0;
    return CompterSi([=](const auto& r) { return r.Motif == motif; });
}

// ---------------------------------------------------------------- fitting a new record

double AbsenceFormatGEPAjuster(const AbsenceFormatGEP& nouveau, bool supprimer) {
    // Returns the quantity to store for the new record: its computed count, unless an overlapped
    // record computes to the same count, whose stored quantity is then kept. New one computes 1,
    // old one computes 1 but holds 0.5: the answer is 0.5. If the old one computes 2, the answer
    // is 1. With several overlaps the last by begin decides.
    const double h = DemiJourneesFormatGEP(nouveau, DemiJourneesBrutesFormatGEP);
    double reponse = h;
    std::set<uint32_t> pris;
    for (const auto& [n, r] : DeLEleveAbsenceFormatGEP(nouveau.Genre, nouveau.Eleve, kIndexDebutAbsenceFormatGEP)) {
        // Records that merely touch do not overlap: 8:00 to 10:00 and 10:00 to 12:00 pass all
        // three tests as apart.
        const bool recouvre = (r.Debut <= nouveau.Debut && nouveau.Debut < r.Fin) ||
                              (r.Debut < nouveau.Fin && nouveau.Fin <= r.Fin) ||
                              (nouveau.Debut <= r.Debut && r.Fin <= nouveau.Fin);
        if (!recouvre) continue;
        if (supprimer && r.Debut + r.Fin == nouveau.Debut + nouveau.Fin) continue;
        pris.insert(n);
        // A quantity entered by hand survives while the times still give the count it replaced.
        reponse = DemiJourneesFormatGEP(r, DemiJourneesBrutesFormatGEP) == h ? r.DemiJournees : h;
    }
    // Deletion waits for the end of the loop, once the stored quantities have been used.
    if (supprimer) SupprimerAbsencesFormatGEP(pris);
    return reponse;
}

// Clears the span for a record about to be created. For a new 10:00 to 12:00, an old 8:00 to 18:00
// becomes 8:00 to 10:00 and 12:00 to 18:00, an old 11:00 to 14:00 starts at 12:00, and an old
// 10:00 to 11:00 is deleted. Shortened records keep their quantity.
void AbsencesFormatGEPFaireDeLaPlace(uint8_t genre, double debut, double fin) {
    if (!T_AbsenceFormatGEP()) return;
    TPositionSauvee position(T_AbsenceFormatGEP());
    for (const auto& [n, r] : DeLEleveAbsenceFormatGEP(genre, EleveCourantAbsenceFormatGEP_(), kIndexFinAbsenceFormatGEP)) {
        if (r.Fin < debut || r.Debut > fin) continue;
        // The changes below act on the current record, so the cursor has to stand on this one
        // first.
        if (!AllerAbsenceFormatGEP(n)) continue;
        if (r.Debut < debut) {
            ModifierFinAbsenceFormatGEP(debut);
            // Its part after the new record stays a record of its own, its quantity as it was.
            if (r.Fin > fin) CreerAbsenceFormatGEP(genre, r.Eleve, r.Motif, fin, r.Fin, r.DemiJournees, r.ValeurRetard);
        } else if (r.Fin > fin) {
            ModifierDebutAbsenceFormatGEP(fin);
        } else {
            SupprimerAbsenceFormatGEP();
        }
    }
}

void AbsencesFormatGEPFusionner(uint8_t genre) {
    if (!T_AbsenceFormatGEP() || genre != kGenreGEPAbsence || UniteAbsenceFormatGEP->Compter() < 2) return;
    TPositionSauvee position(T_AbsenceFormatGEP());
    const uint32_t eleve = EleveCourantAbsenceFormatGEP_();
    for (bool encore = true; encore;) {
        encore = false;
        // Read again after each join because the copies no longer match the table; a chain of
        // three records is joined in two rounds.
        const auto v = DeLEleveAbsenceFormatGEP(genre, eleve, kIndexDebutAbsenceFormatGEP);
        for (size_t i = 1; i < v.size(); ++i) {
            AbsenceFormatGEP precedent = v[i - 1].second;
            const AbsenceFormatGEP& r = v[i].second;
            if (r.Motif != precedent.Motif || r.Debut > precedent.Fin) continue;
            // One held inside the previous one does not cut it short.
            precedent.Fin = std::max(precedent.Fin, r.Fin);
            precedent.DemiJournees += r.DemiJournees;
            if (AllerAbsenceFormatGEP(v[i - 1].first)) ModifierAbsenceFormatGEP(precedent);
            SupprimerAbsenceFormatGEPNumero(v[i].first);
            encore = true;
            break;
        }
    }
}

// Room is made before creating, so that the new record does not overlap its neighbours, and
// joining comes last because it needs the new record in the table.
bool CreerAbsenceFormatGEPAjustee(uint8_t genre, uint32_t motif, int32_t valeurRetard, float demiJournees, double debut,
                                  double fin) {
    AbsencesFormatGEPFaireDeLaPlace(genre, debut, fin);
    if (!CreerAbsenceFormatGEP(genre, EleveCourantAbsenceFormatGEP_(), motif, debut, fin, demiJournees, valeurRetard)) return false;
    AbsencesFormatGEPFusionner(genre);
    return true;
}

// ---------------------------------------------------------------- numbers of the exchange files

double LireReelFormatGEP(const std::string& texte) {
    std::string t = texte;
    // The files write a "." whatever the settings; a "," is read the same way.
    if (auto p = t.find(','); p != std::string::npos) t[p] = '.';
    double v = 0;
    // The whole text must be a number: "2,5" gives 2.5, while an empty text, "2.5h" or a second
    // comma gives -1. So -1 marks an unreadable value and cannot be told from a real -1.
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && fin == t.data() + t.size() && !t.empty() ? v : -1;
}

// Same convention as for reals: -1 for an empty text, trailing characters such as "12,0", or a
// number too large for 32 bits.
int32_t LireEntierFormatGEP(const std::string& texte) {
    int32_t v = 0;
    auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    return ec == std::errc() && fin == texte.data() + texte.size() && !texte.empty() ? v : -1;
}

// ---------------------------------------------------------------- import and conversion

uint32_t ImporterAbsencesFormatGEP(const std::vector<AbsenceFormatGEP>& importees) {
    if (!T_AbsenceFormatGEP() || importees.empty()) return 0;
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves) return 0;
    // Checking each pupil moves the pupils table's cursor, and the caller's current pupil has to
    // be found again afterwards.
    TPositionSauvee position(eleves);
    TCrochetTable crochet;
    uint32_t crees = 0;
    for (const AbsenceFormatGEP& r : importees) {
        // A record is taken only for a pupil that exists and carries a GEP code; others are
        // skipped without stopping the import. The result counts the records created, which can be
        // fewer than those given.
        if (r.Eleve == 0 || !StockageAllerAuRecord(eleves, r.Eleve) || EleveCourant().CodeGEP.Texte().empty()) continue;
        if (CreerAbsenceFormatGEP(r.Genre, r.Eleve, r.Motif, r.Debut, r.Fin, r.DemiJournees, r.ValeurRetard)) ++crees;
    }
    return crees;
}

namespace {

// The small addition makes up for rounding: 8:00 held as a fraction of a day may come back as
// 7.999… hours, which would otherwise be cut down to 7.
int32_t HeureEntiere(double t) { return int32_t(std::floor((t - std::floor(t)) * 24 + 1e-9)); }
// The hour, one more when the time has minutes.
int32_t HeureArrondieAuDessus(double t) {
    int32_t h = 0, mi = 0, se = 0, ms = 0;
    DecoderHeure(t - std::floor(t), h, mi, se, ms);
    return mi > 0 ? h + 1 : h;
}

// The grid fitted to the absence sequences and to the records' minutes.
void AjusterGrilleAuxSequences() {
    // The old grid is noted before the change, since the courses and latenesses already placed
    // need its minutes and places per day to be converted.
    const GrilleLibelles avant = GrilleCourante();
    const int32_t anciennesPlaces = avant.PlacesParJour;
    const int32_t anciennesMinutes = GrilleHoraireBase.MinutesParPlace;
    const int32_t h0 = HeureEntiere(DebutMatinee()), h1 = HeureArrondieAuDessus(FinApresMidi()),
                  h2 = HeureArrondieAuDessus(FinMatinee());
    AjustementGrilleHoraire g;
    g.PlacesParHeure = std::max(avant.PlacesParHeure, 1);
    // A record that starts off the half-hours asks for quarters, or for tenths of an hour.
    ParcourirNumeros(T_AbsenceFormatGEP(), [&] {
        // Six places an hour is the finest grid asked for here, so the walk can stop there. A
        // begin at 8:15 asks for 4, one at 8:10 for 6.
        if (g.PlacesParHeure > 5) return true;
        int32_t h = 0, mi = 0, se = 0, ms = 0;
        DecoderHeure(C_AbsenceFormatGEP().Debut - std::floor(C_AbsenceFormatGEP().Debut), h, mi, se, ms);
        if (mi % 30 != 0) g.PlacesParHeure = mi % 15 == 0 ? 4 : 6;
        return false;
    });
    // From 8:00 to 18:00 gives 10 hours, and at 4 places an hour 40 places a day. Sequences that
    // give no positive length fall back on 10 hours.
    g.HeuresParJour = h1 - h0 > 0 ? h1 - h0 : 10;
    g.PlacesParJour = g.PlacesParHeure * g.HeuresParJour;
    const int32_t longueur = avant.DureeSequence > 0 ? avant.DureeSequence : 60;
    g.MinutesParPlace = longueur / g.PlacesParHeure;
    // With a morning from 8:00 to 12:00 and 4 places an hour, the afternoon starts at place 16.
    // The limit keeps it inside the day, and half the day serves when the morning's end gives
    // nothing usable.
    g.PremierePlaceApresMidi = h2 > h0 ? std::min(g.PlacesParHeure * (h2 - h0), g.PlacesParJour - 1) : g.PlacesParJour / 2;
    AdministrationDonnees.AjusterGrilleHoraire(g);
    GrilleHoraireBase.MinutesParPlace = g.MinutesParPlace;
    GrilleHoraireBase.PlacesParHeure = g.PlacesParHeure;
    const int32_t places = GrilleCourante().PlacesParJour;
    if (places != anciennesPlaces) {
        SignalerCoursFinisAvecLaJournee(CoursConvertirGrille(anciennesMinutes, anciennesPlaces));
        // The lateness already placed keep their time of day.
        RetardsConvertirGrilleHoraire(anciennesMinutes, anciennesPlaces);
    }
    if (places == anciennesPlaces && AdministrationDonnees.GrilleHoraireFigee()) return;
    const int32_t ancienneTaille = avant.Debut && !avant.Debut->empty() ? int32_t(avant.Debut->size()) - 1 : anciennesPlaces;
    RedimensionnerEtConstruireLibellesHeures(ancienneTaille, double(h0) / 24);
    if (places != anciennesPlaces) AdministrationDonnees.FixerGrilleHoraireFigee(false);
}

// The slot of a time of day on the fitted grid: 0 before the first hour, the day's end after the
// last one.
int32_t CreneauDe(double t, int32_t premiereHeure, int32_t derniereHeure) {
    // At least 1 for both, as the minutes are used as a divisor. With 8:00 as first hour, 4 places
    // an hour and 15 minutes each, 10:30 gives 30 / 15 + 4 × 2 = 10.
    const int32_t parHeure = std::max(GrilleHoraireBase.PlacesParHeure, 1), minutes = std::max(GrilleHoraireBase.MinutesParPlace, 1);
    int32_t h = 0, mi = 0, se = 0, ms = 0;
    DecoderHeure(t - std::floor(t), h, mi, se, ms);
    if (h < premiereHeure) return 0;
    if (h >= derniereHeure) return (derniereHeure - premiereHeure) * parHeure;
    return mi / minutes + parHeure * (h - premiereHeure);
}

} // namespace

void ConvertirAbsencesFormatGEP() {
    if (!T_AbsenceFormatGEP() || UniteAbsenceFormatGEP->Compter() == 0) return;
    TCrochetTable crochet;
    // The lateness already placed follow the grid's first date when it moves.
    const double ancienneOrigine = OrigineGrille();
    // The old origin is read just before this call, which may move the grid's first date; the new
    // records are placed from the new origin.
    CalculerDebutSemaineAnnee();
    if (OrigineGrille() != ancienneOrigine) RetardsDecalerOrigine(ancienneOrigine);
    // Must come before any place is computed, since places depend on the number of places per day.
    AjusterGrilleAuxSequences();

    const GrilleLibelles g = GrilleCourante();
    const int32_t ppj = g.PlacesParJour;
    // Without hour captions for the whole day no time can be placed, and the records then stay in
    // this table.
    if (ppj <= 0 || !g.Debut || !g.Fin || g.Debut->empty() || int32_t(g.Fin->size()) < ppj) return;
    const int32_t h0 = HeureEntiere(HeureLibelle((*g.Debut)[0])), h1 = HeureEntiere(HeureLibelle((*g.Fin)[size_t(ppj - 1)]));
    const double origine = std::trunc(OrigineGrille());
    std::set<uint32_t> converties;
    // Takes the date without its time and gives the day's first place; the slot of the time is
    // added to it afterwards.
    const auto premierePlace = [](double t, uint32_t& place) { return EssayerConvertirDateEnPlace(std::floor(t), place); };
    ParcourirNumeros(T_AbsenceFormatGEP(), [&] {
        const AbsenceFormatGEP r = C_AbsenceFormatGEP();
        const uint32_t numero = NumeroAbsenceFormatGEP();
        // Records outside the 364 days from the grid's origin are not converted and remain here.
        if (r.Debut < origine || r.Fin > origine + 364) return false;
        uint32_t jourDebut = 0, jourFin = 0;
        if (!premierePlace(r.Debut, jourDebut) || !premierePlace(r.Fin, jourFin)) return false;
        bool fait = false;
        if (r.Genre == kGenreGEPRetard) {
            // A lateness at the day's end stays on its day's last place.
            const int32_t creneau = std::min(CreneauDe(r.Debut, h0, h1), ppj - 1);
            fait = RetardCreer(r.Eleve, jourDebut + uint32_t(creneau), r.Motif, 0, "", r.ValeurRetard);
        } else {
            Absence a;
            AbsenceInitialiserEnregistrement(a);
            a.Eleve = r.Eleve;
            a.Motif = r.Motif;
            a.PlaceDebut = jourDebut + uint32_t(CreneauDe(r.Debut, h0, h1));
            // The stored end is the moment the absence stops, the grid's end is the last place
            // covered, hence the 1 taken off. At 4 places an hour from 8:00, an absence from 8:00
            // to 10:00 covers slots 0 to 7. Signed 64 bits let the result fall below the begin
            // without wrapping.
            const int64_t fin = int64_t(jourFin) + CreneauDe(r.Fin, h0, h1) - 1;
            // From half-days to hundredths, rounded: 1.5 becomes 150.
            a.DJBulletin = int32_t(std::nearbyint(std::fabs(double(r.DemiJournees)) * 100));
            // An absence too short to fill one place ends before it begins and is not created.
            if (fin >= int64_t(a.PlaceDebut)) {
                a.PlaceFin = uint32_t(fin);
                fait = AbsenceCreerEnregistrement(a, true);
            }
        }
        // Only records whose counterpart was really created are noted, so a refused one is still
        // here after the deletion that follows the walk.
        if (fait) converties.insert(numero);
        return false;
    });
    SupprimerAbsencesFormatGEP(converties);
    AbsencesConvertirJoursOuvres(false);
    RetardsSupprimerJoursNonOuvres();
}

// Converts only while the grid-based table holds no absence, so a base already converted is not
// converted again at the next load. Read-only access, a transfer or a base set to stay in GEP form
// also leaves the records alone.
void AbsencesFormatGEPApresChargement() {
    if (!T_AbsenceFormatGEP() || !AccesEnModification() || ModeTransfert || AdministrationDonnees.AbsencesAuFormatGEP()) return;
    if (UniteAbsenceFormatGEP->Compter() == 0 || !UniteAbsences().Table() || UniteAbsences().Compter() != 0) return;
    ConvertirAbsencesFormatGEP();
}

void InitialiserAbsencesFormatGEP() {
    ConstruireUnite(UniteAbsenceFormatGEP, DescriptionAbsencesFormatGEP());
    ElevesAbsenceFormatGEP_ = VoisineParTag(".ELE");
    MotifsAbsence_ = VoisineParTag(".MOS");
    MotifsRetard_ = VoisineParTag(".MOR");
    // Subscribed under the name the finaliser uses to unsubscribe; the two must stay the same.
    AbonnerSuppressionEleve("AbsencesFormatGEP", CascadeEleve::Absences, SupprimerDeLEleveAbsenceFormatGEP);
}

void FinaliserAbsencesFormatGEP() {
    // Unsubscribed before the unit goes away, so that a later pupil deletion no longer calls into
    // this table.
    EvenementsEnregistrements.Desabonner("AbsencesFormatGEP");
    UniteAbsenceFormatGEP.reset();
}

} // namespace tvl
