#include "tables/viescolaire/TvlAbsenceFormatGEP.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/viescolaire/DureesPlaces.h"
#include "tables/EmploiDuTempsPourDonnees.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/viescolaire/LibellesHeures.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/ShortString.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSequences.h"

namespace tvl {

bool DemiJourneesBrutesFormatGEP = false;

namespace {

constexpr int kNumeroTable = 64;
constexpr int kEmplacementCompteur = 54;
constexpr uint32_t kIndexDebut = 2, kIndexFin = 3, kIndexMotif = 4;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Eleves_, MotifsAbsence_, MotifsRetard_;

TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }
AbsenceFormatGEP& C() { return Courant<AbsenceFormatGEP>(*Unite); }
uint32_t Numero() { return T() ? StockageNumeroRecordCourant(T()) : 0; }
uint32_t EleveCourant_() { return Eleves_.NumeroCourant ? Eleves_.NumeroCourant() : 0; }
const TableVoisine& MotifsDuGenre(uint8_t genre) { return genre == kGenreGEPAbsence ? MotifsAbsence_ : MotifsRetard_; }

// ---------------------------------------------------------------- disk layouts

struct Lu {
    uint32_t Ident = 0, Eleve = 0, Motif = 0;
    double Debut = 0, Fin = 0;
    uint8_t Genre = kGenreGEPAbsence;
    uint32_t Quantite = 0;
};

bool VersMemoire(const Lu& l, void* m) {
    auto& r = *static_cast<AbsenceFormatGEP*>(m);
    r.Ident = l.Ident;
    r.Eleve = NumeroDepuisIdentLu(Eleves_, l.Eleve);
    r.Motif = NumeroDepuisIdentLu(MotifsDuGenre(l.Genre), l.Motif);
    r.Debut = l.Debut;
    r.Fin = l.Fin;
    r.Genre = l.Genre;
    if (l.Genre == kGenreGEPAbsence)
        std::memcpy(&r.DemiJournees, &l.Quantite, 4);
    else if (l.Genre == kGenreGEPRetard)
        r.ValeurRetard = static_cast<int32_t>(l.Quantite);
    return true;
}

// Hour codes of the oldest bases: 1 to 10 are the hours from 8 o'clock, an end one hour later.
double HeureDeCode(uint32_t code, bool fin) {
    if (code < 1 || code > 10) return 0;
    return EncoderHeure(static_cast<int32_t>(7 + code + (fin ? 1 : 0)), 0, 0, 0);
}

Lu Codes40(const uint8_t* d) {
    Lu l;
    l.Ident = LireU32(d);
    l.Eleve = LireU32(d + 4);
    l.Motif = LireU32(d + 8);
    l.Debut = LireDouble(d + 12) + HeureDeCode(LireU32(d + 28), false);
    l.Fin = LireDouble(d + 20) + HeureDeCode(LireU32(d + 32), true);
    return l;
}
Lu Sans32(const uint8_t* d) {
    Lu l;
    l.Ident = LireU32(d);
    l.Eleve = LireU32(d + 4);
    l.Motif = LireU32(d + 8);
    l.Debut = LireDouble(d + 12);
    l.Fin = LireDouble(d + 20);
    return l;
}
Lu Genre36(const uint8_t* d) {
    Lu l = Sans32(d);
    l.Genre = d[28];
    if (l.Genre <= kGenreGEPRetard) l.Quantite = LireU32(d + 32);
    return l;
}
Lu Courant40(const uint8_t* d) {
    Lu l;
    l.Ident = LireU32(d);
    l.Eleve = LireU32(d + 4);
    l.Motif = LireU32(d + 8);
    l.Debut = LireDouble(d + 16);
    l.Fin = LireDouble(d + 24);
    l.Genre = d[32];
    l.Quantite = LireU32(d + 36);
    return l;
}

template <Lu (*Lire)(const uint8_t*)>
bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    return VersMemoire(Lire(d), m);
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const AbsenceFormatGEP*>(m);
    std::memset(d, 0, kTailleAbsenceFormatGEP);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Eleves_, r.Eleve), d + 4);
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

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<AbsenceFormatGEP>(t);
    StockageDefinirIndex(t, kIndexDebut, 3, false);
    StockageDefinirPartieCle(t, kIndexDebut, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexDebut, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexDebut, 3, &b.Debut, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexFin, 3, false);
    StockageDefinirPartieCle(t, kIndexFin, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexFin, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexFin, 3, &b.Fin, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexMotif, 1, false);
    StockageDefinirPartieCle(t, kIndexMotif, 1, &b.Motif, 4, ComparerCardinal);
}

// A record whose pupil is unknown here (ident 0, or a pupil this base does not have) is dropped.
bool Ecarter(const void* m, uint32_t, uint32_t) { return static_cast<const AbsenceFormatGEP*>(m)->Eleve == 0; }

// ---------------------------------------------------------------- walks

// The records of one kind and pupil, copied, in the order of the index (begin or end).
std::vector<std::pair<uint32_t, AbsenceFormatGEP>> DeLEleve(uint8_t genre, uint32_t eleve, uint32_t index) {
    std::vector<std::pair<uint32_t, AbsenceFormatGEP>> v;
    if (!T() || eleve == 0) return v;
    TPositionSauvee position(T());
    for (bool ok = StockageAllerAuPremier(T(), index); ok; ok = StockageAllerAuSuivant(T(), index))
        if (C().Genre == genre && C().Eleve == eleve) v.emplace_back(Numero(), C());
    return v;
}

bool Aller(uint32_t numero) { return T() && numero != 0 && StockageAllerAuRecord(T(), numero); }

// ---------------------------------------------------------------- sequences

struct Seq {
    double Debut, Fin;
    std::string LibelleDebut, LibelleFin;
};

std::vector<Seq> Sequences() {
    std::vector<Seq> v;
    SequencesAbsenceParcourir(
        [](void* p) {
            const SequenceAbsence& s = SequenceAbsenceCourante();
            static_cast<std::vector<Seq>*>(p)->push_back({s.HeureDebut, s.HeureFin, s.LibelleDebut.Texte(), s.LibelleFin.Texte()});
            return false;
        },
        &v);
    std::stable_sort(v.begin(), v.end(), [](const Seq& a, const Seq& b) { return a.Debut < b.Debut; });
    return v;
}

std::string Libelle(double heure) { return FormaterDateHeure("hh:nn", heure); }
double Heure(double t) { return t - std::floor(t); }

// The time of the sequences from the one that starts at t1 to the one that ends at t2, each cut at
// t2, overlaps once.
double TempsSequences(const std::vector<Seq>& seqs, double t1, double t2) {
    const std::string l1 = Libelle(t1), l2 = Libelle(t2);
    size_t i = 0;
    while (i < seqs.size() && seqs[i].LibelleDebut != l1) ++i;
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
    DescriptionTable d;
    DecrireEnregistrement<AbsenceFormatGEP>(d);
    d.Tag = ".ABF";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kEmplacementCompteur;
    d.OctetCommande = 0x44;
    d.TailleDisque = kTailleAbsenceFormatGEP;
    d.Dispositions = {{{0, 0, 0, 0}, 40, Decoder<Codes40>},
                      {{1, 0, 10, 0}, 32, Decoder<Sans32>},
                      {{2, 0, 0, 0}, 36, Decoder<Genre36>},
                      {{3, 0, 0, 0}, kTailleAbsenceFormatGEP, Decoder<Courant40>}};
    d.Coder = Coder;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndex;
    d.FusionEnTransfert = false;
    d.Ecarter = Ecarter;
    return d;
}

TUniteTable& UniteAbsencesFormatGEP() { return *Unite; }
AbsenceFormatGEP& AbsenceFormatGEPCourante() { return C(); }
void AbsenceFormatGEPVider(AbsenceFormatGEP& r) { std::memset(&r, 0, sizeof r); }
TVL_DEFINIR_FAMILLE(AbsencesFormatGEP, *Unite)

bool CreerAbsenceFormatGEP(uint8_t genre, uint32_t eleve, uint32_t motif, double debut, double fin, float demiJournees,
                           int32_t valeurRetard) {
    if (!T() || genre > kGenreGEPRetard || !Eleves_.Existe(eleve)) return false;
    if (motif != 0 && !MotifsDuGenre(genre).Existe(motif)) return false;
    AbsenceFormatGEP r;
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
    return Unite->Creer(&r, CM_CREER_ABSENCEFORMATGEP);
}

bool ModifierAbsenceFormatGEP(const AbsenceFormatGEP& r) { return T() && Unite->Modifier(&r, CM_MODIFIER_ABSENCEFORMATGEP); }

bool ModifierMotifAbsenceFormatGEP(uint32_t motif) {
    return T() && Unite->ModifierChamp(CM_MODIFIER_MOTIF_ABSENCEFORMATGEP, offsetof(AbsenceFormatGEP, Motif), &motif, 4);
}
bool ModifierDebutAbsenceFormatGEP(double debut) {
    return T() && Unite->ModifierChamp(CM_MODIFIER_DEBUT_ABSENCEFORMATGEP, offsetof(AbsenceFormatGEP, Debut), &debut, 8);
}
bool ModifierFinAbsenceFormatGEP(double fin) {
    return T() && Unite->ModifierChamp(CM_MODIFIER_FIN_ABSENCEFORMATGEP, offsetof(AbsenceFormatGEP, Fin), &fin, 8);
}
bool ModifierDemiJourneesAbsenceFormatGEP(float demiJournees) {
    return T() && Unite->ModifierChamp(CM_MODIFIER_DJ_ABSENCEFORMATGEP, offsetof(AbsenceFormatGEP, DemiJournees),
                                       &demiJournees, 4);
}
bool ModifierRetardAbsenceFormatGEP(int32_t valeur) {
    return T() && Unite->ModifierChamp(CM_MODIFIER_RETARD_ABSENCEFORMATGEP, offsetof(AbsenceFormatGEP, ValeurRetard),
                                       &valeur, 4);
}

void SupprimerAbsenceFormatGEP() {
    if (T()) Unite->Supprimer(CM_SUPPRIMER_ABSENCEFORMATGEP);
}

bool SupprimerAbsenceFormatGEPNumero(uint32_t numero) {
    if (!T()) return false;
    TPositionSauvee position(T());
    return Aller(numero) && Unite->Supprimer(CM_SUPPRIMER_ABSENCEFORMATGEP);
}

void SupprimerAbsencesFormatGEP(const std::set<uint32_t>& numeros) {
    if (!T() || numeros.empty()) return;
    TCrochetTable crochet;
    for (uint32_t n : numeros) SupprimerAbsenceFormatGEPNumero(n);
}

namespace {
void SupprimerDeLEleve(uint32_t eleve) {
    std::set<uint32_t> numeros;
    for (uint8_t g : {kGenreGEPAbsence, kGenreGEPRetard})
        for (const auto& [n, r] : DeLEleve(g, eleve, kIndexDebut)) numeros.insert(n);
    SupprimerAbsencesFormatGEP(numeros);
}
} // namespace

void EleveSupprimerAbsencesFormatGEP() { SupprimerDeLEleve(EleveCourant_()); }

// ---------------------------------------------------------------- walks and counts

bool EleveParcourirAbsencesFormatGEP(uint8_t genre, const std::function<bool()>& action, double debut, double fin) {
    if (!T()) return false;
    const double finJour = std::floor(fin) + 1;
    std::vector<uint32_t> numeros;
    const uint32_t eleve = EleveCourant_();
    for (const auto& [n, r] : DeLEleve(genre, eleve, kIndexDebut))
        if (r.Debut >= debut && r.Debut < finJour) numeros.push_back(n);
    // Then those begun before the start that run into it; one running past the last day is not met.
    if (debut > 0)
        for (const auto& [n, r] : DeLEleve(genre, eleve, kIndexFin))
            if (r.Debut < debut && r.Fin >= debut && r.Fin < finJour) numeros.push_back(n);
    TPositionSauvee position(T());
    for (uint32_t n : numeros)
        if (Aller(n) && action()) return true;
    return false;
}

uint32_t EleveCompterAbsencesFormatGEP(uint8_t genre, double debut, double fin) {
    uint32_t n = 0;
    EleveParcourirAbsencesFormatGEP(genre, [&] { return ++n, false; }, debut, fin);
    return n;
}

double DemiJourneesFormatGEP(const AbsenceFormatGEP& r, bool brut) {
    const auto seqs = Sequences();
    const double M = DureeMatinee(), A = DureeApresMidi();
    const double j1 = std::floor(r.Debut), j2 = std::floor(r.Fin);
    const double tb = Heure(r.Debut), te = Heure(r.Fin);
    const uint8_t hb = GenreSequenceAbsenceAHeure(true, tb), he = GenreSequenceAbsenceAHeure(false, te);
    double m = 0, a = 0;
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
        if (Ouvree(hb == 2, j1)) m = brut ? M : TempsSequences(seqs, tb, FinMatinee());
        if (Ouvree(he == 2, j1)) a = brut ? A : TempsSequences(seqs, DebutApresMidi(), te);
    } else if (Ouvree(hb == 2, j1)) {
        if (hb == 2)
            a = brut ? A : TempsSequences(seqs, tb, te);
        else
            m = brut ? M : TempsSequences(seqs, tb, te);
    }
    return (M > 0 ? m / M : 0) + (A > 0 ? a / A : 0);
}

double AbsenceFormatGEPDemiJournees(bool brut) { return T() ? DemiJourneesFormatGEP(C(), brut) : 0; }

double EleveDemiJourneesFormatGEP(double debut, double fin) {
    const double bas = std::floor(debut) + DebutMatinee(), haut = std::floor(fin) + FinApresMidi();
    double somme = 0;
    std::vector<AbsenceFormatGEP> vues;
    EleveParcourirAbsencesFormatGEP(
        kGenreGEPAbsence,
        [&] {
            const AbsenceFormatGEP r = C();
            vues.push_back(r);
            double part = 1;
            if (r.Debut < bas || r.Fin > haut) {
                AbsenceFormatGEP coupee = r;
                coupee.Debut = std::max(r.Debut, bas);
                coupee.Fin = std::min(r.Fin, haut);
                const double tout = DemiJourneesFormatGEP(r, DemiJourneesBrutesFormatGEP);
                part = tout == 0 ? 0 : DemiJourneesFormatGEP(coupee, DemiJourneesBrutesFormatGEP) / tout;
            }
            somme += part * r.DemiJournees;
            return false;
        },
        debut, fin);
    if (DemiJourneesBrutesFormatGEP) {
        // A half-day shared by an absence's end and the next one's start is counted once.
        const auto toutes = DeLEleve(kGenreGEPAbsence, EleveCourant_(), kIndexDebut);
        uint32_t partages = 0;
        for (const auto& r : vues) {
            for (size_t i = 0; i + 1 < toutes.size(); ++i) {
                if (toutes[i].second.Ident != r.Ident) continue;
                const AbsenceFormatGEP& s = toutes[i + 1].second;
                if (std::floor(s.Debut) == std::floor(r.Fin) &&
                    GenreSequenceAbsenceAHeure(true, Heure(s.Debut)) == GenreSequenceAbsenceAHeure(false, Heure(r.Fin)))
                    ++partages;
            }
        }
        if (partages <= somme) somme -= partages;
    }
    return somme;
}

int32_t EleveRetardsFormatGEP(double debut, double fin) {
    int32_t somme = 0;
    EleveParcourirAbsencesFormatGEP(kGenreGEPRetard, [&] { return somme += C().ValeurRetard, false; }, debut, fin);
    return somme;
}

bool EleveEstAbsentFormatGEP(uint8_t genre, uint32_t eleve, double dateHeure) {
    for (const auto& [n, r] : DeLEleve(genre, eleve, kIndexFin))
        if (r.Fin >= dateHeure) return r.Debut <= dateHeure;
    return false;
}

namespace {
uint32_t CompterSi(const std::function<bool(const AbsenceFormatGEP&)>& garder) {
    uint32_t n = 0;
    ParcourirNumeros(T(), [&] { return n += garder(C()) ? 1 : 0, false; });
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
    const double h = DemiJourneesFormatGEP(nouveau, DemiJourneesBrutesFormatGEP);
    double reponse = h;
    std::set<uint32_t> pris;
    for (const auto& [n, r] : DeLEleve(nouveau.Genre, nouveau.Eleve, kIndexDebut)) {
        const bool recouvre = (r.Debut <= nouveau.Debut && nouveau.Debut < r.Fin) ||
                              (r.Debut < nouveau.Fin && nouveau.Fin <= r.Fin) ||
                              (nouveau.Debut <= r.Debut && r.Fin <= nouveau.Fin);
        if (!recouvre) continue;
        if (supprimer && r.Debut + r.Fin == nouveau.Debut + nouveau.Fin) continue;
        pris.insert(n);
        // A quantity entered by hand survives while the times still give the count it replaced.
        reponse = DemiJourneesFormatGEP(r, DemiJourneesBrutesFormatGEP) == h ? r.DemiJournees : h;
    }
    if (supprimer) SupprimerAbsencesFormatGEP(pris);
    return reponse;
}

void AbsencesFormatGEPFaireDeLaPlace(uint8_t genre, double debut, double fin) {
    if (!T()) return;
    TPositionSauvee position(T());
    for (const auto& [n, r] : DeLEleve(genre, EleveCourant_(), kIndexFin)) {
        if (r.Fin < debut || r.Debut > fin) continue;
        if (!Aller(n)) continue;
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
    if (!T() || genre != kGenreGEPAbsence || Unite->Compter() < 2) return;
    TPositionSauvee position(T());
    const uint32_t eleve = EleveCourant_();
    for (bool encore = true; encore;) {
        encore = false;
        const auto v = DeLEleve(genre, eleve, kIndexDebut);
        for (size_t i = 1; i < v.size(); ++i) {
            AbsenceFormatGEP precedent = v[i - 1].second;
            const AbsenceFormatGEP& r = v[i].second;
            if (r.Motif != precedent.Motif || r.Debut > precedent.Fin) continue;
            // One held inside the previous one does not cut it short.
            precedent.Fin = std::max(precedent.Fin, r.Fin);
            precedent.DemiJournees += r.DemiJournees;
            if (Aller(v[i - 1].first)) ModifierAbsenceFormatGEP(precedent);
            SupprimerAbsenceFormatGEPNumero(v[i].first);
            encore = true;
            break;
        }
    }
}

bool CreerAbsenceFormatGEPAjustee(uint8_t genre, uint32_t motif, int32_t valeurRetard, float demiJournees, double debut,
                                  double fin) {
    AbsencesFormatGEPFaireDeLaPlace(genre, debut, fin);
    if (!CreerAbsenceFormatGEP(genre, EleveCourant_(), motif, debut, fin, demiJournees, valeurRetard)) return false;
    AbsencesFormatGEPFusionner(genre);
    return true;
}

// ---------------------------------------------------------------- numbers of the exchange files

double LireReelFormatGEP(const std::string& texte) {
    std::string t = texte;
    // The files write a "." whatever the settings; a "," is read the same way.
    if (auto p = t.find(','); p != std::string::npos) t[p] = '.';
    double v = 0;
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && fin == t.data() + t.size() && !t.empty() ? v : -1;
}

int32_t LireEntierFormatGEP(const std::string& texte) {
    int32_t v = 0;
    auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    return ec == std::errc() && fin == texte.data() + texte.size() && !texte.empty() ? v : -1;
}

// ---------------------------------------------------------------- import and conversion

uint32_t ImporterAbsencesFormatGEP(const std::vector<AbsenceFormatGEP>& importees) {
    if (!T() || importees.empty()) return 0;
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves) return 0;
    TPositionSauvee position(eleves);
    TCrochetTable crochet;
    uint32_t crees = 0;
    for (const AbsenceFormatGEP& r : importees) {
        if (r.Eleve == 0 || !StockageAllerAuRecord(eleves, r.Eleve) || EleveCourant().CodeGEP.Texte().empty()) continue;
        if (CreerAbsenceFormatGEP(r.Genre, r.Eleve, r.Motif, r.Debut, r.Fin, r.DemiJournees, r.ValeurRetard)) ++crees;
    }
    return crees;
}

namespace {

int32_t HeureEntiere(double t) { return int32_t(std::floor((t - std::floor(t)) * 24 + 1e-9)); }
// The hour, one more when the time has minutes.
int32_t HeureArrondieAuDessus(double t) {
    int32_t h = 0, mi = 0, se = 0, ms = 0;
    DecoderHeure(t - std::floor(t), h, mi, se, ms);
    return mi > 0 ? h + 1 : h;
}

// The grid fitted to the absence sequences and to the records' minutes.
void AjusterGrilleAuxSequences() {
    const GrilleLibelles avant = GrilleCourante();
    const int32_t anciennesPlaces = avant.PlacesParJour;
    const int32_t anciennesMinutes = GrilleHoraireBase.MinutesParPlace;
    const int32_t h0 = HeureEntiere(DebutMatinee()), h1 = HeureArrondieAuDessus(FinApresMidi()),
                  h2 = HeureArrondieAuDessus(FinMatinee());
    AjustementGrilleHoraire g;
    g.PlacesParHeure = std::max(avant.PlacesParHeure, 1);
    // A record that starts off the half-hours asks for quarters, or for tenths of an hour.
    ParcourirNumeros(T(), [&] {
        if (g.PlacesParHeure > 5) return true;
        int32_t h = 0, mi = 0, se = 0, ms = 0;
        DecoderHeure(C().Debut - std::floor(C().Debut), h, mi, se, ms);
        if (mi % 30 != 0) g.PlacesParHeure = mi % 15 == 0 ? 4 : 6;
        return false;
    });
    g.HeuresParJour = h1 - h0 > 0 ? h1 - h0 : 10;
    g.PlacesParJour = g.PlacesParHeure * g.HeuresParJour;
    const int32_t longueur = avant.DureeSequence > 0 ? avant.DureeSequence : 60;
    g.MinutesParPlace = longueur / g.PlacesParHeure;
    g.PremierePlaceApresMidi = h2 > h0 ? std::min(g.PlacesParHeure * (h2 - h0), g.PlacesParJour - 1) : g.PlacesParJour / 2;
    AdministrationDonnees.AjusterGrilleHoraire(g);
    GrilleHoraireBase.MinutesParPlace = g.MinutesParPlace;
    GrilleHoraireBase.PlacesParHeure = g.PlacesParHeure;
    const int32_t places = GrilleCourante().PlacesParJour;
    if (places != anciennesPlaces) {
        EmploiDuTempsDonnees.ConvertirCoursGrille(anciennesMinutes, anciennesPlaces);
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
    const int32_t parHeure = std::max(GrilleHoraireBase.PlacesParHeure, 1), minutes = std::max(GrilleHoraireBase.MinutesParPlace, 1);
    int32_t h = 0, mi = 0, se = 0, ms = 0;
    DecoderHeure(t - std::floor(t), h, mi, se, ms);
    if (h < premiereHeure) return 0;
    if (h >= derniereHeure) return (derniereHeure - premiereHeure) * parHeure;
    return mi / minutes + parHeure * (h - premiereHeure);
}

} // namespace

void ConvertirAbsencesFormatGEP() {
    if (!T() || Unite->Compter() == 0) return;
    TCrochetTable crochet;
    // The lateness already placed follow the grid's first date when it moves.
    const double ancienneOrigine = OrigineGrille();
    CalculerDebutSemaineAnnee();
    if (OrigineGrille() != ancienneOrigine) RetardsDecalerOrigine(ancienneOrigine);
    AjusterGrilleAuxSequences();

    const GrilleLibelles g = GrilleCourante();
    const int32_t ppj = g.PlacesParJour;
    if (ppj <= 0 || !g.Debut || !g.Fin || g.Debut->empty() || int32_t(g.Fin->size()) < ppj) return;
    const int32_t h0 = HeureEntiere(HeureLibelle((*g.Debut)[0])), h1 = HeureEntiere(HeureLibelle((*g.Fin)[size_t(ppj - 1)]));
    const double origine = std::trunc(OrigineGrille());
    std::set<uint32_t> converties;
    const auto premierePlace = [](double t, uint32_t& place) { return EssayerConvertirDateEnPlace(std::floor(t), place); };
    ParcourirNumeros(T(), [&] {
        const AbsenceFormatGEP r = C();
        const uint32_t numero = Numero();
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
            const int64_t fin = int64_t(jourFin) + CreneauDe(r.Fin, h0, h1) - 1;
            a.DJBulletin = int32_t(std::nearbyint(std::fabs(double(r.DemiJournees)) * 100));
            if (fin >= int64_t(a.PlaceDebut)) {
                a.PlaceFin = uint32_t(fin);
                fait = AbsenceCreerEnregistrement(a, true);
            }
        }
        if (fait) converties.insert(numero);
        return false;
    });
    SupprimerAbsencesFormatGEP(converties);
    AbsencesConvertirJoursOuvres(false);
    RetardsSupprimerJoursNonOuvres();
}

void AbsencesFormatGEPApresChargement() {
    if (!T() || !AccesEnModification() || ModeTransfert || AdministrationDonnees.AbsencesAuFormatGEP()) return;
    if (Unite->Compter() == 0 || !UniteAbsences().Table() || UniteAbsences().Compter() != 0) return;
    ConvertirAbsencesFormatGEP();
}

void InitialiserAbsencesFormatGEP() {
    Unite = std::make_unique<TUniteTable>(DescriptionAbsencesFormatGEP());
    Unite->Initialiser();
    InscrireUniteTable(".ABF", *Unite);
    Eleves_ = VoisineParTag(".ELE");
    MotifsAbsence_ = VoisineParTag(".MOS");
    MotifsRetard_ = VoisineParTag(".MOR");
    AbonnerSuppressionEleve("AbsencesFormatGEP", CascadeEleve::Absences, SupprimerDeLEleve);
}

void FinaliserAbsencesFormatGEP() {
    EvenementsEnregistrements.Desabonner("AbsencesFormatGEP");
    if (Unite) DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
