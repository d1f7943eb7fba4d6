/*
 * Stores the two kinds of sequence that divide a school day: those placed by a first grid place
 * and a count, and the absence ones, which carry clock times, labels and a kind. Each table has a
 * description that hands its codec and its indexes to a TUniteTable, and the lookups, totals and
 * default values work on top of that. The current record of each table is shared state: a search
 * writes its key there, so lookups that must not disturb the caller save the position first.
 * InitialiserSequences must run before the other table functions, which dereference the two units
 * untested.
 */
#include "tables/viescolaire/TvlSequences.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "recordstore/Commandes.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/TvlJoursFeries.h"

namespace tvl {

namespace {

// Both tables use number 2 for their code index; numbers 3 to 5 exist in the absence table alone.
// NombreIndex in each description is one above its highest number, 3 and 6.
constexpr uint32_t kIndexCodeSequences = 2;
constexpr uint32_t kIndexGenreHeure = 3;
constexpr uint32_t kIndexLibelleDebut = 4;
constexpr uint32_t kIndexLibelleFin = 5;

// ---------------------------------------------------------------- sequences

bool DecoderSequence(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Sequence*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.PremierePlace = static_cast<int32_t>(LireU32(d + 8));
    r.NombrePlaces = static_cast<int32_t>(LireU32(d + 12));
    return true;
}

void CoderSequence(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Sequence*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    // The code ends before byte 7, which the decoder does not read; writing zero there keeps the
    // bytes of an unchanged record identical.
    d[7] = 0;
    EcrireU32(static_cast<uint32_t>(r.PremierePlace), d + 8);
    EcrireU32(static_cast<uint32_t>(r.NombrePlaces), d + 12);
}

void IndexSequences(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Sequence>(t);
    StockageDefinirIndex(t, kIndexCodeSequences, 1, true);
    StockageDefinirPartieCle(t, kIndexCodeSequences, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
}

// A base before 6.0.0.7 held sequences of another grid: they are not kept.
bool SequencesAnciennes() { return EstVersionFichierAnterieure(6, 0, 0, 7); }

std::unique_ptr<TUniteTable> UniteSeq;

// ---------------------------------------------------------------- absence sequences

bool DecoderAbsence(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SequenceAbsence*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.HeureDebut = LireDouble(d + 8);
    r.HeureFin = LireDouble(d + 16);
    r.LibelleDebut.Lire(d + 24);
    r.LibelleFin.Lire(d + 30);
    r.Genre = d[36];
    return true;
}

void CoderAbsence(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const SequenceAbsence*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    d[7] = 0;
    EcrireDouble(r.HeureDebut, d + 8);
    EcrireDouble(r.HeureFin, d + 16);
    r.LibelleDebut.Ecrire(d + 24);
    r.LibelleFin.Ecrire(d + 30);
    d[36] = r.Genre;
    // Bytes 37 to 39 fill the record up to the 40 bytes announced as TailleDisque.
    d[37] = d[38] = d[39] = 0;
}

void IndexAbsences(TTableStockage* t) {
    const auto& b = EnregistrementCourant<SequenceAbsence>(t);
    StockageDefinirIndex(t, kIndexCodeSequences, 1, true);
    StockageDefinirPartieCle(t, kIndexCodeSequences, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
    // Kind first, then begin time: DuGenre relies on this order for its sorted list, and
    // DebutMatinee for finding the earliest morning sequence in the first record.
    StockageDefinirIndex(t, kIndexGenreHeure, 2, false);
    StockageDefinirPartieCle(t, kIndexGenreHeure, 1, &b.Genre, 1, ComparerOctets);
    StockageDefinirPartieCle(t, kIndexGenreHeure, 2, &b.HeureDebut, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexLibelleDebut, 1, false);
    StockageDefinirPartieCle(t, kIndexLibelleDebut, 1, &b.LibelleDebut, sizeof b.LibelleDebut, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexLibelleFin, 1, false);
    StockageDefinirPartieCle(t, kIndexLibelleFin, 1, &b.LibelleFin, sizeof b.LibelleFin, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteAbs;

// An absence sequence read without an Ident, or with one already given in this table, takes a new
// one from the counter; the others keep theirs, which the per-table files and the other stations
// hold (a new Ident at every load would change the base each time it is read).
void InsererAbsenceLue(void* m, uint32_t) {
    auto& r = *static_cast<SequenceAbsence*>(m);
    {
        // The search by Ident moves the table, so the position is saved in a block of its own,
        // which closes before the record is copied into the buffer and added.
        TPositionSauvee position(UniteAbs->Table());
        // With the counter at 12, a record whose Ident is taken tries 13, then 14 if 13 is taken
        // too. The guard bounds the search at 1,048,576 tries.
        for (uint32_t garde = 0; (r.Ident == 0 || UniteAbs->TrouverParIdent(r.Ident)) && garde < 1u << 20; ++garde)
            r.Ident = ++UniteAbs->Compteur();
    }
    std::memcpy(UniteAbs->Tampon(), m, sizeof r);
    StockageAjouterRecord(UniteAbs->Table());
}

SequenceAbsence& A() { return SequenceAbsenceCourante(); }

// "hh:nn:ss" to a time of day; False when it is not one.
bool LireHeure(const std::string& s, double& heure) {
    if (s.size() != 8 || s[2] != ':' || s[5] != ':') return false;
    int32_t h, m, sec;
    if (!EssayerTexteEnEntier(s.substr(0, 2), h) || !EssayerTexteEnEntier(s.substr(3, 2), m) ||
        !EssayerTexteEnEntier(s.substr(6, 2), sec))
        return false;
    if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59) return false;
    // The result is a fraction of a day: "08:30:00" gives 30600 / 86400, about 0.3542. On a
    // refusal the caller's value is left as it was.
    heure = (h * 3600.0 + m * 60.0 + sec) / 86400.0;
    return true;
}

std::string AvecDeuxPoints(const std::string& libelle) {
    std::string s = libelle.substr(0, 5);
    // "08h30" becomes "08:30"; a text shorter than three characters has no separator to replace
    // and comes back unchanged.
    if (s.size() >= 3) s[2] = ':';
    return s;
}

// The sequences of a kind in begin-time order, as (begin, end).
std::vector<std::pair<double, double>> DuGenre(uint8_t genre) {
    std::vector<std::pair<double, double>> v;
    ParcourirIndex(UniteAbs->Table(), kIndexGenreHeure, false, false, [] { return true; },
                   [genre] { return A().Genre == genre; }, [&] {
                       v.emplace_back(A().HeureDebut, A().HeureFin);
                       return false;
                   });
    return v;
}

// Time covered by the sequences of a kind, as a fraction of a day, with overlaps counted once and
// gaps left out. 8:00-10:00 then 9:00-11:00 adds two hours, then only the hour after 10:00, so
// three hours (0.125). It needs the begin-time order that DuGenre gives.
double Duree(uint8_t genre) {
    double total = 0, m = 0;
    for (const auto& [debut, fin] : DuGenre(genre)) {
        if (m <= debut) total += fin - debut;
        else if (m < fin) total += fin - m;
        // The latest end so far is kept, not the last one: after 8:00-12:00 and 9:00-10:00 it
        // stays at 12:00, so 11:00-13:00 adds one hour.
        m = std::max(m, fin);
    }
    return total;
}

} // namespace

// ---------------------------------------------------------------- sequences

DescriptionTable DescriptionSequences() {
    DescriptionTable d;
    DecrireEnregistrement<Sequence>(d);
    d.Tag = ".SEQ";
    d.NumeroTable = 71;
    d.EmplacementCompteur = 73;
    d.OctetCommande = 0x4A;
    d.TailleDisque = 16;
    d.Dispositions = {{{0, 0, 0, 0}, 16, DecoderSequence}};
    d.Coder = CoderSequence;
    d.NombreIndex = 3;
    d.DefinirIndex = IndexSequences;
    d.IndexNom = kIndexCodeSequences;
    d.Apparition = {3, 0, 0, 0};
    d.LectureIgnoree = SequencesAnciennes;
    return d;
}

TVL_DEFINIR_UNITE(Sequence, Sequences, SequenceCourante, *UniteSeq)

bool CreerSequence(const std::string& code, int32_t premierePlace, int32_t nombrePlaces) {
    Sequence r;
    SequencesInitialiserEnregistrement(r);
    r.Code.Affecter(code);
    r.PremierePlace = premierePlace;
    r.NombrePlaces = nombrePlaces;
    return UniteSeq->Creer(&r, CM_CREER_SEQUENCE);
}

bool ModifierSequence(const Sequence& r) { return UniteSeq->Modifier(&r, CM_MODIFIER_SEQUENCE); }
void SupprimerSequence() { UniteSeq->Supprimer(CM_SUPPRIMER_SEQUENCE); }

// The key is written into the current record before the search, which overwrites the code held
// there. A caller that still needs its current sequence must save the position, as the two place
// lookups below do.
bool SequencesTrouverParCode(const std::string& code) {
    SequenceCourante().Code.Affecter(code);
    return UniteSeq->Chercher(kIndexCodeSequences);
}

int32_t PremierePlaceSequence(const std::string& code) {
    TPositionSauvee position(UniteSeq->Table());
    if (!SequencesTrouverParCode(code) || SequenceCourante().NombrePlaces < 1) return -1;
    return SequenceCourante().PremierePlace;
}

int32_t DernierePlaceSequence(const std::string& code) {
    TPositionSauvee position(UniteSeq->Table());
    if (!SequencesTrouverParCode(code) || SequenceCourante().NombrePlaces < 1) return -1;
    // The last place is included: first place 4 with 3 places gives 4 + 3 - 1 = 6. An unknown code
    // or a count below 1 has already returned -1.
    return SequenceCourante().PremierePlace + SequenceCourante().NombrePlaces - 1;
}

// Uses the same version test as LectureIgnoree in the description, so a base whose sequences are
// read normally is left untouched.
void ViderSequencesAnciennes() {
    if (SequencesAnciennes()) UniteSeq->DefinirTable();
}

// ---------------------------------------------------------------- absence sequences

DescriptionTable DescriptionSequencesAbsence() {
    DescriptionTable d;
    DecrireEnregistrement<SequenceAbsence>(d);
    d.Tag = ".SAB";
    d.NumeroTable = 56;
    d.EmplacementCompteur = 55;
    d.OctetCommande = 0x3F;
    d.TailleDisque = 40;
    d.Dispositions = {{{0, 0, 0, 0}, 40, DecoderAbsence}};
    d.Coder = CoderAbsence;
    d.NombreIndex = 6;
    d.DefinirIndex = IndexAbsences;
    d.CreerParDefaut = SequencesAbsenceCreerParDefaut;
    d.Apparition = {1, 0, 10, 0};
    d.FusionEnTransfert = false;
    // Records read from a file go through InsererAbsenceLue, which settles their Ident before
    // adding them.
    d.InsererLu = InsererAbsenceLue;
    return d;
}

TUniteTable& UniteSequencesAbsence() { return *UniteAbs; }
SequenceAbsence& SequenceAbsenceCourante() { return Courant<SequenceAbsence>(*UniteAbs); }
void SequencesAbsenceInitialiserEnregistrement(SequenceAbsence& r) { UniteAbs->InitialiserEnregistrement(&r); }
TVL_DEFINIR_FAMILLE(SequencesAbsence, *UniteAbs)

void SequencesAbsenceCreerParDefaut() {
    // Ten one-hour sequences without a gap: M1 to M5 run from 08:00 to 13:00 as kind 0, S0 to S4
    // from 13:00 to 18:00 as kind 2. The seconds are cut because CreerSequenceAbsence takes
    // five-character labels.
    UniteAbs->CreerParDefaut(CM_CREER_SEQUENCEABSENCE_PAR_DEFAUT, [] {
        for (int i = 1; i <= 5; ++i)
            CreerSequenceAbsence("M" + std::to_string(i), HeureDebutSequenceParDefaut(i).substr(0, 5),
                                 HeureFinSequenceParDefaut(i).substr(0, 5), 0);
        for (int i = 0; i <= 4; ++i)
            CreerSequenceAbsence("S" + std::to_string(i), HeureDebutSequenceParDefaut(i + 6).substr(0, 5),
                                 HeureFinSequenceParDefaut(i + 6).substr(0, 5), 2);
    });
}

uint8_t GenreSequenceAbsence(const std::string& texte) {
    if (texte == "M") return 0;
    if (texte == "S") return 2;
    if (texte == "I") return 3;
    // Texts other than the three above, the empty one included, give kind 1.
    return 1;
}

bool CreerSequenceAbsence(const std::string& code, const std::string& debut, const std::string& fin, uint8_t genre) {
    SequenceAbsence r;
    SequencesAbsenceInitialiserEnregistrement(r);
    r.Code.Affecter(code.substr(0, 2));
    std::string td, tf;
    LibelleVersHeure(debut.substr(0, 5), td);
    LibelleVersHeure(fin.substr(0, 5), tf);
    // Both times must parse before anything is created, so a bad label returns False and leaves
    // the table without a new record.
    if (!LireHeure(td, r.HeureDebut) || !LireHeure(tf, r.HeureFin)) return false;
    std::string ld, lf;
    NormaliserLibelleHeure(debut.substr(0, 5), ld);
    NormaliserLibelleHeure(fin.substr(0, 5), lf);
    // Labels are stored with a colon because GenreSequenceAbsenceAHeure searches for them with an
    // "hh:nn" text; another separator would make that search miss.
    r.LibelleDebut.Affecter(AvecDeuxPoints(ld));
    r.LibelleFin.Affecter(AvecDeuxPoints(lf));
    r.Genre = genre;
    return UniteAbs->Creer(&r, CM_CREER_SEQUENCEABSENCE);
}

void SupprimerSequenceAbsence() { UniteAbs->Supprimer(CM_SUPPRIMER_SEQUENCEABSENCE); }

bool SequencesAbsenceTrouverParCode(const std::string& code) {
    A().Code.Affecter(code);
    return UniteAbs->Chercher(kIndexCodeSequences);
}

bool SequencesAbsenceParcourir(RappelSequenceAbsence rappel, void* donnees) {
    bool dernier = false;
    ParcourirNumeros(UniteAbs->Table(), [&] {
        // The result is that of the last call, False for an empty table; what the callback returns
        // does not stop the walk.
        dernier = rappel(donnees);
        return false;
    });
    return dernier;
}

void RecreerSequencesAbsenceDepuisGrille() {
    // The old sequences are deleted before the grid is examined, so a grid without places or
    // labels leaves the table empty.
    ParcourirNumeros(UniteAbs->Table(), [] {
        SupprimerSequenceAbsence();
        return false;
    });
    const GrilleLibelles g = GrilleCourante();
    // The smaller limit wins: 2 places an hour over 12 hours make 24, but a day of 20 places gives
    // 20.
    const int32_t total = std::min(g.PlacesParHeure * g.HeuresParJour, g.PlacesParJour);
    if (total <= 0 || !g.Debut || !g.Fin) return;
    for (int32_t place = 0; place < total && size_t(place) < g.Debut->size() && size_t(place) < g.Fin->size(); ++place) {
        // Places count from 0 while codes count from 1: with PremierePlaceApresMidi at 8, place 7
        // is morning with code "8", and place 8 is afternoon with code "9".
        const uint8_t genre = place < g.PremierePlaceApresMidi ? 0 : 2;
        CreerSequenceAbsence(std::to_string(place + 1), TexteLibelle((*g.Debut)[size_t(place)]),
                             TexteLibelle((*g.Fin)[size_t(place)]), genre);
    }
}

double HeureSequenceAbsence(const std::string& code, bool debut) {
    TPositionSauvee position(UniteAbs->Table());
    if (!SequencesAbsenceTrouverParCode(code)) return 0;
    return debut ? A().HeureDebut : A().HeureFin;
}

double DureeMatinee() { return Duree(0); }
double DureeApresMidi() { return Duree(2); }

double DebutMatinee() {
    TPositionSauvee position(UniteAbs->Table());
    // Kind 0 sorts first in this index, so the first record is the earliest morning sequence; if
    // it has another kind, there is no morning and the result is 0.
    if (!StockageAllerAuPremier(UniteAbs->Table(), kIndexGenreHeure) || A().Genre != 0) return 0;
    return A().HeureDebut;
}

double FinMatinee() {
    const auto v = DuGenre(0);
    // Sorted by begin time, the last entry is the sequence that starts last, and its end is the
    // one returned; 0 without a morning sequence.
    return v.empty() ? 0 : v.back().second;
}

double DebutApresMidi() {
    const auto v = DuGenre(2);
    return v.empty() ? 0 : v.front().first;
}

double FinApresMidi() {
    const auto v = DuGenre(2);
    return v.empty() ? 0 : v.back().second;
}

uint8_t GenreSequenceAbsenceAHeure(bool debut, double heure) {
    TTableStockage* t = UniteAbs->Table();
    TPositionSauvee position(t);
    // The match is on the label text, not on the stored time, so the hour must be exactly the
    // begin or end of a sequence, to the minute.
    std::string libelle = FormaterDateHeure("hh:nn", heure);
    (debut ? A().LibelleDebut : A().LibelleFin).Affecter(libelle);
    StockageChercherCle(t, debut ? kIndexLibelleDebut : kIndexLibelleFin);
    // The kind is read before the saved position is restored on return. An hour that is not found
    // gives 0, the same value as the morning kind.
    return StockageStatut > 0 ? A().Genre : 0;
}

std::string HeureDebutSequenceParDefaut(int n) {
    if (n < 1 || n > 10) return "00:00:00";
    const int h = 7 + n;
    // The leading zero matters: callers keep the first five characters, and LireHeure wants two
    // digits for the hour. Sequence 1 begins at "08:00:00", sequence 10 at "17:00:00".
    return (h < 10 ? "0" : "") + std::to_string(h) + ":00:00";
}

std::string HeureFinSequenceParDefaut(int n) {
    if (n < 1 || n > 10) return "00:00:00";
    const int h = 8 + n;
    return (h < 10 ? "0" : "") + std::to_string(h) + ":00:00";
}

void LibelleVersHeure(const std::string& libelle, std::string& texte) {
    NormaliserLibelleHeure(libelle, texte);
    if (texte.size() >= 3) texte[2] = ':';
    // "08h30" becomes "08:30:00", the form LireHeure expects. A normalised label that is not five
    // characters long yields a text which LireHeure refuses by its length.
    texte += ":00";
}

uint8_t DemiJourneeOuverteDate(bool secondeMoitie, double date) {
    const CalendrierBase c = LireCalendrier();
    // The calendar covers 365 days, the first day and the 364 after it; dates outside it and
    // public holidays count as closed.
    if (date < c.PremierJour || date > c.PremierJour + 364 || EstJourFerie(date)) return 0;
    const int32_t indice = (JourDeLaSemaine(date) + 5) % 7; // Monday 0
    // Two entries a day, morning then afternoon: Wednesday has index 2, so its afternoon is entry
    // 2 * 2 + 1 = 5.
    return c.DemiJournees[size_t(2 * indice + (secondeMoitie ? 1 : 0))];
}

void InitialiserSequences() {
    ConstruireUnite(UniteSeq, DescriptionSequences());
    // The pointer is set before Initialiser runs because the callbacks in the description, for
    // records read and for default sequences, reach the table through UniteAbs.
    UniteAbs = std::make_unique<TUniteTable>(DescriptionSequencesAbsence());
    UniteAbs->Initialiser();
    InscrireUniteTable(".SAB", *UniteAbs);
}

void FinaliserSequences() {
    UniteAbs.reset();
    UniteSeq.reset();
}

} // namespace tvl
