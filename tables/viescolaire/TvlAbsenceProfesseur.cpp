/*
 * Keeps the teachers' absences as ranges of places on the timetable grid, both ends included, and
 * finds the course occurrences they cover. Creation, change and deletion go through the table's
 * unit with a command code, the last two on the current record; walks list record numbers first so
 * that records may change on the way. Absences read in the older layout wait in a work table until
 * the step after the load links them to their records and hands them to the courses' conversion.
 * When the grid or its origin changes, the ranges are recomputed, and an absence with no place
 * left is deleted. Events of the teachers, subjects and reasons tables keep the absences and the
 * followed statistics selection in step.
 */
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/DeplacementEnregistrements.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/Referentiels.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

namespace {

// Borrowed from the caller of SuivreSelectionAbsencesProfesseurs and null while none is followed.
// Only the two sets inside it are freed and refilled here, not the structure itself.
SelectionAbsencesProfesseurs* SelectionSuivie_ = nullptr;

constexpr int kNumeroTableAbsenceProfesseur = 144;
constexpr int kEmplacementCompteurAbsenceProfesseur = 139;
constexpr uint32_t kIndexCleAbsenceProfesseur = 2, kIndexMotifAbsenceProfesseur = 3, kIndexProfesseurAbsenceProfesseur = 4;
// The older record is the present 20 bytes followed by the replacement and the subject, 4 bytes
// each, so its decoder can begin by running the 20-byte one.
constexpr uint32_t kTailleAbsenceProfesseur = 20, kTailleAncienneAbsenceProfesseur = 28;

std::unique_ptr<TUniteTable> UniteAbsenceProfesseur;
TableVoisine Motifs_, ProfesseursAbsenceProfesseur_, MatieresAbsenceProfesseur_;
// Filled by Decoder28AbsenceProfesseur and emptied by the conversion or at finalisation. Its
// content has to survive from the reading of the table to ApresChargement.
std::vector<AbsenceProfesseurAncienne> Travail;

TTableStockage* T_AbsenceProfesseur() { return UniteAbsenceProfesseur ? UniteAbsenceProfesseur->Table() : nullptr; }
AbsenceProfesseur& C_AbsenceProfesseur() { return Courant<AbsenceProfesseur>(*UniteAbsenceProfesseur); }
uint32_t NumeroAbsenceProfesseur() { return T_AbsenceProfesseur() ? StockageNumeroRecordCourant(T_AbsenceProfesseur()) : 0; }

// Teacher and reason become record numbers through their tables. The places are signed and pass
// through an unsigned value both ways, so a negative one comes back unchanged.
bool Decoder20AbsenceProfesseur(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<AbsenceProfesseur*>(m);
    r.Ident = LireU32(d);
    r.PremierePlace = static_cast<int32_t>(LireU32(d + 4));
    r.DernierePlace = static_cast<int32_t>(LireU32(d + 8));
    r.Motif = NumeroDepuisIdentLu(Motifs_, LireU32(d + 12));
    r.Professeur = NumeroDepuisIdentLu(ProfesseursAbsenceProfesseur_, LireU32(d + 16));
    return true;
}

// Older bases also named the replacement: the single file drops it; a per-table file read while
// the base is converted keeps it in the work table for the courses' conversion.
bool Decoder28AbsenceProfesseur(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder20AbsenceProfesseur(d, m, desc);
    if (!DecodageDepuisFichierTable) return true;
    const auto& r = *static_cast<const AbsenceProfesseur*>(m);
    AbsenceProfesseurAncienne a;
    a.Ident = r.Ident;
    a.PremierePlace = r.PremierePlace;
    a.DernierePlace = r.DernierePlace;
    a.Motif = r.Motif;
    a.Professeur = r.Professeur;
    const int32_t remplacant = static_cast<int32_t>(LireU32(d + 20));
    // -1 is tested first because it is kept as a value of its own, while other negative values
    // become 0. So -1 stays -1, -5 gives 0, and 12 gives the record number of the teacher whose
    // ident is 12.
    a.Remplacant = remplacant == -1 ? -1 : remplacant < 0 ? 0 : int32_t(NumeroDepuisIdentLu(ProfesseursAbsenceProfesseur_, uint32_t(remplacant)));
    a.Matiere = NumeroDepuisIdentLu(MatieresAbsenceProfesseur_, LireU32(d + 24));
    // The Absence field is not filled here; ConvertirAnciennesAbsencesProfesseurs sets it once the
    // record can be searched for in the table.
    Travail.push_back(a);
    return true;
}

void CoderAbsenceProfesseur(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const AbsenceProfesseur*>(m);
    std::memset(d, 0, kTailleAbsenceProfesseur);
    EcrireU32(r.Ident, d);
    EcrireU32(static_cast<uint32_t>(r.PremierePlace), d + 4);
    EcrireU32(static_cast<uint32_t>(r.DernierePlace), d + 8);
    EcrireU32(IdentPourDisque(Motifs_, r.Motif), d + 12);
    EcrireU32(IdentPourDisque(ProfesseursAbsenceProfesseur_, r.Professeur), d + 16);
}

void DefinirIndexAbsenceProfesseur(TTableStockage* t) {
    const auto& b = EnregistrementCourant<AbsenceProfesseur>(t);
    // Unique on teacher, reason and first place: a teacher may have two absences from place 40 for
    // different reasons, but not for the same one. Changing any of the three fields can therefore
    // be refused, which the moves and the deletion of a reason have to handle.
    StockageDefinirIndex(t, kIndexMotifAbsenceProfesseur, 3, true);
    StockageDefinirPartieCle(t, kIndexMotifAbsenceProfesseur, 1, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexMotifAbsenceProfesseur, 2, &b.Motif, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexMotifAbsenceProfesseur, 3, &b.PremierePlace, 4, ComparerEntier);
    // Not unique, as absences of different reasons may share a first place. It gives DuProfesseur
    // a teacher's absences in order of place.
    StockageDefinirIndex(t, kIndexProfesseurAbsenceProfesseur, 2, false);
    StockageDefinirPartieCle(t, kIndexProfesseurAbsenceProfesseur, 1, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexProfesseurAbsenceProfesseur, 2, &b.PremierePlace, 4, ComparerEntier);
}

// After a load (and for a new base): the old absences' conversion, the defaults, the statistics'
// selection.
void ApresChargement() {
    ConvertirAnciennesAbsencesProfesseurs(false);
    AbsencesProfesseursCreerParDefaut();
    StatistiquesAbsencesProfesseursInitialiserSelection();
}

std::vector<uint32_t> DuProfesseur(uint32_t professeur) {
    std::vector<uint32_t> v;
    if (!T_AbsenceProfesseur()) return v;
    TPositionSauvee position(T_AbsenceProfesseur());
    C_AbsenceProfesseur().Professeur = professeur;
    // The walk starts at place 0 and goes up through the teacher's absences until the record of
    // another teacher.
    C_AbsenceProfesseur().PremierePlace = 0;
    StockageChercherCle(T_AbsenceProfesseur(), kIndexProfesseurAbsenceProfesseur);
    for (bool ok = StockageStatut > 0; ok && C_AbsenceProfesseur().Professeur == professeur; ok = StockageAllerAuSuivant(T_AbsenceProfesseur(), kIndexProfesseurAbsenceProfesseur))
        v.push_back(NumeroAbsenceProfesseur());
    return v;
}

// The numbers are collected before anything is done with them, so callers can delete records or
// change their keys without disturbing a walk in progress.
std::vector<uint32_t> ToutesAbsenceProfesseur() {
    std::vector<uint32_t> v;
    ParcourirNumeros(T_AbsenceProfesseur(), [&] {
        v.push_back(NumeroAbsenceProfesseur());
        return false;
    });
    return v;
}

int32_t PremierePlaceDuJour(double date) {
    const int32_t ppd = PlacesParJourGrille();
    // The integer division drops the place within the day: with 20 places a day, place 47 gives
    // 40. The grid must have at least one place a day.
    return int32_t(ConvertirDateEnPlace(date)) / ppd * ppd;
}

// The occurrences hidden by the listed absences over the period, until the callback answers True.
bool SeancesAbsentes(const std::vector<uint32_t>& absences, uint32_t matiere, RappelSeanceAbsente rappel, void* donnees,
                     double debut, double fin) {
    if (!T_AbsenceProfesseur()) return false;
    // Whole days are taken whatever the time in the two dates. With 20 places a day, a period from
    // day 2 to day 3, counted from 0, runs from place 40 to place 79.
    const int32_t de = PremierePlaceDuJour(debut), a = PremierePlaceDuJour(fin) + PlacesParJourGrille() - 1;
    TPositionSauvee position(T_AbsenceProfesseur());
    for (uint32_t n : absences) {
        if (!StockageAllerAuRecord(T_AbsenceProfesseur(), n)) continue;
        const AbsenceProfesseur r = C_AbsenceProfesseur();
        // Both ranges include their ends, so an absence that only shares place 40 or place 79 with
        // that period still counts.
        if (r.PremierePlace > a || r.DernierePlace < de) continue;
        std::vector<SeanceCours> seances;
        // Only the part of the absence inside the period is searched: 30 to 50 against 40 to 79
        // gives 40 to 50. An occurrence covered by two overlapping absences is reported once for
        // each of them.
        SeancesProfesseur(r.Professeur, matiere, std::max(de, r.PremierePlace), std::min(a, r.DernierePlace), seances);
        for (const SeanceCours& s : seances)
            if (rappel(s, donnees)) return true;
    }
    return false;
}

constexpr const char* kAbonneStatistiquesAbsencesProfesseurs = "StatistiquesAbsencesProfesseurs";

} // namespace

DescriptionTable DescriptionAbsencesProfesseurs() {
    DescriptionTable d;
    DecrireEnregistrement<AbsenceProfesseur>(d);
    d.Tag = ".ABP";
    d.NumeroTable = kNumeroTableAbsenceProfesseur;
    d.EmplacementCompteur = kEmplacementCompteurAbsenceProfesseur;
    d.OctetCommande = 0x97;
    d.TailleDisque = kTailleAbsenceProfesseur;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAncienneAbsenceProfesseur, Decoder28AbsenceProfesseur}, {{8, 0, 1, 0}, kTailleAbsenceProfesseur, Decoder20AbsenceProfesseur}};
    d.Coder = CoderAbsenceProfesseur;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexAbsenceProfesseur;
    // A merged absence whose ident is not in the base is looked up by its slot, which is 0 for a
    // record read from a file.
    d.IndexNom = kIndexCleAbsenceProfesseur;
    d.IndexCleFichier = kIndexCleAbsenceProfesseur;
    // The hook for default records also carries the work due after a load; ApresChargement calls
    // AbsencesProfesseursCreerParDefaut itself.
    d.CreerParDefaut = ApresChargement;
    return d;
}

TVL_DEFINIR_UNITE(AbsenceProfesseur, AbsencesProfesseurs, AbsenceProfesseurCourante, *UniteAbsenceProfesseur)

uint32_t AbsencesProfesseursNombre() { return UniteAbsenceProfesseur->Compter(); }

// Looks for the exact teacher, reason and first place through the unique index. The key overwrites
// those three fields of the current record, and the cursor is not restored: a caller such as the
// conversion reads the found record's number from it.
bool AbsencesProfesseursTrouver(uint32_t professeur, uint32_t motif, int32_t premiere) {
    if (!T_AbsenceProfesseur()) return false;
    C_AbsenceProfesseur().Professeur = professeur;
    C_AbsenceProfesseur().Motif = motif;
    C_AbsenceProfesseur().PremierePlace = premiere;
    return UniteAbsenceProfesseur->Chercher(kIndexMotifAbsenceProfesseur);
}

uint32_t AbsenceProfesseurIdentDe(uint32_t numero) {
    if (!T_AbsenceProfesseur() || numero == 0) return 0;
    TPositionSauvee position(T_AbsenceProfesseur());
    return StockageAllerAuRecord(T_AbsenceProfesseur(), numero) ? C_AbsenceProfesseur().Ident : 0;
}

void AbsencesProfesseursCreerParDefaut() {
    // The creation step is empty, so no absence is made by default.
    if (T_AbsenceProfesseur()) UniteAbsenceProfesseur->CreerParDefaut(CM_CREER_ABSENCE_PROFESSEUR_PAR_DEFAUT, [] {});
}

bool CreerAbsenceProfesseur(const AbsenceProfesseur& r) {
    if (!T_AbsenceProfesseur()) return false;
    AbsenceProfesseur copie = r;
    // A record copied from an existing absence must not bring that absence's file key with it.
    copie.CleFichier = 0;
    return UniteAbsenceProfesseur->Creer(&copie, CM_CREER_ABSENCE_PROFESSEUR);
}

bool ModifierAbsenceProfesseur(const AbsenceProfesseur& r) {
    // The change applies to the current record, whichever one r was copied from, so the caller
    // must first put the table on the right absence.
    return T_AbsenceProfesseur() && NumeroAbsenceProfesseur() != 0 && UniteAbsenceProfesseur->Modifier(&r, CM_MODIFIER_ABSENCE_PROFESSEUR);
}

void SupprimerAbsenceProfesseur() {
    if (T_AbsenceProfesseur() && NumeroAbsenceProfesseur() != 0) UniteAbsenceProfesseur->Supprimer(CM_SUPPRIMER_ABSENCE_PROFESSEUR);
}

bool SupprimerAbsenceProfesseurNumero(uint32_t numero) {
    if (!T_AbsenceProfesseur() || numero == 0) return false;
    // The saved position puts the caller's cursor back after the deletion. True means that the
    // record was there.
    TPositionSauvee position(T_AbsenceProfesseur());
    if (!StockageAllerAuRecord(T_AbsenceProfesseur(), numero)) return false;
    SupprimerAbsenceProfesseur();
    return true;
}

void SupprimerAbsencesProfesseurs(const LongSet& absences) {
    // An empty set returns before any bracket is opened.
    if (!T_AbsenceProfesseur() || absences.Nombre == 0) return;
    TCrochetTable crochet;
    // A LongSet is indexed from 1, so the last element is at Nombre.
    for (uint32_t i = 1; i <= absences.Nombre; ++i) SupprimerAbsenceProfesseurNumero(absences[i]);
}

void SupprimerToutesAbsencesProfesseurs() {
    LongSet toutes{};
    // The set holds its own memory: it has to be initialised before the first addition and freed
    // after the deletions.
    LongSetInitialiser(toutes);
    for (uint32_t n : ToutesAbsenceProfesseur()) LongSetAjouter(n, toutes);
    SupprimerAbsencesProfesseurs(toutes);
    LongSetLiberer(toutes);
}

namespace {

// The current absence moved by `nouvelles` (False: deleted); False while another absence of the
// teacher for that reason still holds its new first place.
bool DeplacerAbsenceProfesseur(const std::function<bool(uint32_t& debut, uint32_t& fin)>& nouvelles) {
    AbsenceProfesseur r = C_AbsenceProfesseur();
    // The computation works on unsigned places, so a negative start becomes 0 and an end before
    // the start is raised to it: -3 to 5 is passed as 0 to 5, and 8 to 6 as 8 to 8.
    uint32_t debut = uint32_t(std::max(r.PremierePlace, 0)), fin = uint32_t(std::max(r.DernierePlace, std::max(r.PremierePlace, 0)));
    if (!nouvelles(debut, fin)) {
        SupprimerAbsenceProfesseur();
        return true;
    }
    // The comparison is with the stored values, not the corrected ones, so -3 to 5 is still
    // rewritten as 0 to 5 when the computation leaves it there.
    if (int32_t(debut) == r.PremierePlace && int32_t(fin) == r.DernierePlace) return true;
    r.PremierePlace = int32_t(debut);
    r.DernierePlace = int32_t(fin);
    return ModifierAbsenceProfesseur(r);
}

// Every absence moved; those that still collide at the end are deleted (two of one teacher and
// reason from one place).
void DeplacerAbsencesProfesseurs(const std::function<bool(uint32_t& debut, uint32_t& fin)>& nouvelles) {
    TCrochetTable crochet;
    TPositionSauvee position(T_AbsenceProfesseur());
    // One refusal may be only temporary. If an absence goes from place 10 to 20 while another of
    // the same teacher and reason goes from 20 to 30, the first can be written only after the
    // second has left 20.
    const std::vector<uint32_t> restes =
        DeplacerEnregistrements(T_AbsenceProfesseur(), ToutesAbsenceProfesseur(), [&] { return DeplacerAbsenceProfesseur(nouvelles); });
    for (uint32_t n : restes) SupprimerAbsenceProfesseurNumero(n);
}

} // namespace

void AbsencesProfesseursDecalerOrigine(double ancienneOrigine) {
    // The new origin is read from the grid, so this is called once the new origin is in place,
    // with the former one as argument.
    const double origine = OrigineGrille();
    const int32_t ppj = GrilleCourante().PlacesParJour;
    // Without a school year or with a grid of no place, every absence would go: nothing moves.
    if (!T_AbsenceProfesseur() || AbsencesProfesseursNombre() == 0 || ancienneOrigine == origine || !(origine > 0) ||
        !(ancienneOrigine > 0) || ppj <= 0)
        return;
    // The last place of the school year's last day: the place of its midnight plus the day's
    // places less one. If that day starts at 6000 with 20 places a day, the limit is 6019. The
    // time is dropped first, otherwise the sum would run into the following day.
    const int64_t derniere = int64_t(ConvertirDateEnPlace(std::floor(LireCalendrier().DernierJour))) + ppj - 1;
    // When DecalerPlageOrigine answers False, DeplacerAbsenceProfesseur deletes the absence.
    DeplacerAbsencesProfesseurs(
        [&](uint32_t& debut, uint32_t& fin) { return DecalerPlageOrigine(debut, fin, ancienneOrigine, origine, ppj, derniere); });
}

void AbsencesProfesseursConvertirGrille(int32_t m0, int32_t p0) {
    // The target grid is the one now in force, so the conversion runs after the new grid is
    // installed; m0 and p0 describe the former one, minutes per place and places per day.
    const int32_t m1 = GrilleHoraireBase.MinutesParPlace, p1 = GrilleCourante().PlacesParJour;
    // A damaged grid on either side would delete every absence: nothing is converted.
    if (!T_AbsenceProfesseur() || AbsencesProfesseursNombre() == 0 || m0 <= 0 || p0 <= 0 || m1 <= 0 || p1 <= 0) return;
    DeplacerAbsencesProfesseurs([&](uint32_t& debut, uint32_t& fin) {
        const int64_t nouvelleFin = ConvertirFinEntreGrilles(fin, m0, p0, m1, p1);
        // Used only when the start converts. Otherwise the start is rebuilt from its day: with 20
        // places a day before and 16 after, place 47 belongs to day 2 and gives 32 if it lies
        // before the new day's start, or 48, the start of day 3, if it lies past its end.
        uint32_t place = 0;
        // a start before the day's new start takes that start, one past the new day the next day's
        const int64_t nouveauDebut =
            ConvertirPlaceEntreGrilles(debut, m0, p0, m1, p1, place)
                ? int64_t(place)
                : int64_t(debut / uint32_t(p0) + (PlaceAvantDebutJournee(debut, m0, p0) ? 0 : 1)) * p1;
        // Nothing of the absence is left on the new grid, as with a start pushed to 48 and an end
        // at 47; False has it deleted. The test is made on 64-bit signed values, before the
        // conversion to unsigned.
        if (nouvelleFin < nouveauDebut) return false;
        debut = uint32_t(nouveauDebut);
        fin = uint32_t(nouvelleFin);
        return true;
    });
}

bool AbsencesProfesseursParcourir(RappelAbsenceProfesseur rappel, void* donnees) {
    // The callback receives only its own data and reads the absence from the current record;
    // answering True ends the walk.
    return ParcourirNumeros(T_AbsenceProfesseur(), [&] { return rappel(donnees); });
}

bool ProfesseurParcourirAbsences(uint32_t professeur, RappelAbsenceProfesseur rappel, void* donnees) {
    if (!T_AbsenceProfesseur()) return false;
    TPositionSauvee position(T_AbsenceProfesseur());
    // The list is complete before the first call, so the callback may delete the absence it is on;
    // a number that no longer leads to a record is skipped.
    for (uint32_t n : DuProfesseur(professeur))
        if (StockageAllerAuRecord(T_AbsenceProfesseur(), n) && rappel(donnees)) return true;
    return false;
}

bool ProfesseurParcourirSeancesAbsentes(uint32_t professeur, RappelSeanceAbsente rappel, void* donnees, double debut, double fin) {
    // 0 asks for no particular subject.
    return SeancesAbsentes(DuProfesseur(professeur), 0, rappel, donnees, debut, fin);
}

bool AbsencesParcourirSeancesDeLaMatiere(uint32_t matiere, RappelSeanceAbsente rappel, void* donnees, double debut, double fin) {
    // An absence names no subject, so the absences of every teacher are gone through and the
    // subject only filters the occurrences found under them.
    return SeancesAbsentes(ToutesAbsenceProfesseur(), matiere, rappel, donnees, debut, fin);
}

std::string AbsenceProfesseurLibellePeriode(int32_t premiere, int32_t derniere, bool large) {
    const int32_t ppd = PlacesParJourGrille();
    // Put in order before the divisions: a negative start counts as 0 and an end before the start
    // as the start, so the label covers at least one place.
    premiere = std::max(premiere, 0);
    derniere = std::max(derniere, premiere);
    // The day comes from its first place and the hour from the rank within the day. With 20 places
    // a day, 43 to 47 is day 2, ranks 3 to 7, and the end hour is read at boundary 8.
    const std::string jour1 = FormaterDateHeure("dd/mm", ConvertirPlaceEnDate(uint32_t(premiere / ppd * ppd)));
    const std::string jour2 = FormaterDateHeure("dd/mm", ConvertirPlaceEnDate(uint32_t(derniere / ppd * ppd)));
    std::string debut, fin;
    RecupererLibelleHeureDebut(premiere % ppd, debut);
    // The boundary after the last place: the day's end for its last place.
    RecupererLibelleHeureDebut(derniere % ppd + 1, fin);
    const std::string a = TraduireCle("EcnAffGrilleAbsRetEleveA");
    // Within one day the date is written once. Over several days each hour goes with its own date,
    // and that form begins with a space.
    if (premiere / ppd == derniere / ppd)
        return (large ? TraduireCle("EcnAffGrilleAbsRetEleveLe") + " " : std::string()) + jour1 + " " +
               TraduireCle("EcnAffGrilleAbsRetEleveDe") + " " + debut + " " + a + " " + fin;
    return " " + (large ? TraduireCle("TvlAbsenceProfesseurDu") + " " : std::string()) + jour1 + " " + a + " " + debut + " " +
           TraduireCle("EcnAffGrilleAbsRetEleveAu") + " " + jour2 + " " + a + " " + fin;
}

std::vector<AbsenceProfesseurAncienne>& TableAbsencesProfesseursAnciennes() { return Travail; }

// Swapping with an empty vector gives the memory back, whereas clear() would be allowed to keep
// the capacity.
void AbsencesProfesseursLibererTableDeTravail() { std::vector<AbsenceProfesseurAncienne>().swap(Travail); }

bool ConvertirAnciennesAbsencesProfesseurs(bool forcer) {
    // Outside a base conversion and unless forced, the work table is left as it is. False is also
    // the answer when there is nothing to convert, so True only reports courses whose conversion
    // is incomplete.
    if (!forcer && !ConversionEnCours) return false;
    if (Travail.empty() || !T_AbsenceProfesseur()) {
        AbsencesProfesseursLibererTableDeTravail();
        return false;
    }
    for (AbsenceProfesseurAncienne& a : Travail) {
        AbsenceProfesseur r{};
        r.PremierePlace = a.PremierePlace;
        r.DernierePlace = a.DernierePlace;
        r.Motif = a.Motif;
        r.Professeur = a.Professeur;
        // Read from a per-table file, the absence is there already: the unique index keeps one.
        CreerAbsenceProfesseur(r);
        // The search gives the same number whether the absence has just been created or was
        // already there, and 0 when neither holds. It also moves the table onto the record, whose
        // number is then read.
        a.Absence = AbsencesProfesseursTrouver(a.Professeur, a.Motif, a.PremierePlace) ? NumeroAbsenceProfesseur() : 0;
    }
    // Runs after the whole loop because the courses' conversion receives the rows with their
    // absence numbers, and before the work table is released.
    const bool incomplet = ConvertirAbsencesProfesseursSurCours(Travail);
    AbsencesProfesseursLibererTableDeTravail();
    return incomplet;
}

// Returns the selection followed until now so that the caller can put it back; null stops the
// following. The selection must stay alive as long as it is followed, because table events write
// into it.
SelectionAbsencesProfesseurs* SuivreSelectionAbsencesProfesseurs(SelectionAbsencesProfesseurs* selection) {
    SelectionAbsencesProfesseurs* avant = SelectionSuivie_;
    SelectionSuivie_ = selection;
    return avant;
}

void StatistiquesAbsencesProfesseursInitialiserSelection() {
    if (!SelectionSuivie_) return;
    auto& s = *SelectionSuivie_;
    // The selection is rebuilt from nothing, so earlier choices are lost. The sets are freed
    // before being initialised, which means they must arrive either zeroed or already initialised.
    LongSetLiberer(s.Matieres);
    LongSetLiberer(s.Professeurs);
    LongSetInitialiser(s.Matieres);
    LongSetInitialiser(s.Professeurs);
    if (TTableStockage* m = UniteMatieres().Table())
        ParcourirNumeros(m, [&] {
            // A subject without a label is left out, as is a teacher without a name or marked
            // Historique below.
            if (!MatiereCourante().Libelle.Texte().empty()) LongSetAjouter(StockageNumeroRecordCourant(m), s.Matieres);
            return false;
        });
    if (TTableStockage* p = UniteProfesseurs().Table())
        ParcourirNumeros(p, [&] {
            if (!ProfesseurCourant().Historique && !ProfesseurCourant().Nom.Texte().empty())
                LongSetAjouter(StockageNumeroRecordCourant(p), s.Professeurs);
            return false;
        });
}

void StatistiquesAbsencesProfesseursAjouterProfesseur(uint32_t professeur) {
    // An empty set stays empty: with no teacher selected, a new one does not become the only one
    // selected. The removals need no such test.
    if (SelectionSuivie_ && SelectionSuivie_->Professeurs.Nombre != 0) LongSetAjouter(professeur, SelectionSuivie_->Professeurs);
}

void StatistiquesAbsencesProfesseursAjouterMatiere(uint32_t matiere) {
    if (SelectionSuivie_ && SelectionSuivie_->Matieres.Nombre != 0) LongSetAjouter(matiere, SelectionSuivie_->Matieres);
}

void StatistiquesAbsencesProfesseursRetirerProfesseur(uint32_t professeur) {
    if (SelectionSuivie_) LongSetSupprimer(professeur, SelectionSuivie_->Professeurs);
}

void StatistiquesAbsencesProfesseursRetirerMatiere(uint32_t matiere) {
    if (SelectionSuivie_) LongSetSupprimer(matiere, SelectionSuivie_->Matieres);
}

void InitialiserAbsencesProfesseurs() {
    // The unit comes first, then the neighbouring tables that the decoders and the coder use to
    // translate idents.
    ConstruireUnite(UniteAbsenceProfesseur, DescriptionAbsencesProfesseurs());
    Motifs_ = VoisineParTag(".MAP");
    ProfesseursAbsenceProfesseur_ = VoisineParTag(".PRO");
    MatieresAbsenceProfesseur_ = VoisineParTag(".MAT");
    // A new teacher, or one brought back, joins the statistics' teachers while they are chosen.
    TablesProfesseurs.Creation.push_back(StatistiquesAbsencesProfesseursAjouterProfesseur);
    // This hook passes a second argument that the addition does not take, hence the lambda.
    TablesProfesseurs.Homonyme.push_back([](uint32_t professeur, bool) { StatistiquesAbsencesProfesseursAjouterProfesseur(professeur); });
    // The record event subscriptions below share one subscriber name, by which
    // FinaliserAbsencesProfesseurs removes them in a single call.
    EvenementsDe(".MAT").AbonnerCreation(kAbonneStatistiquesAbsencesProfesseurs, StatistiquesAbsencesProfesseursAjouterMatiere);
    EvenementsDe(".MAT").AbonnerSuppression(kAbonneStatistiquesAbsencesProfesseurs, StatistiquesAbsencesProfesseursRetirerMatiere);
    EvenementsDe(".PRO").AbonnerSuppression(kAbonneStatistiquesAbsencesProfesseurs, StatistiquesAbsencesProfesseursRetirerProfesseur);
    // a deleted teacher's absences go with him rather than pass to the teacher taking his number
    EvenementsDe(".PRO").AbonnerSuppression(kAbonneStatistiquesAbsencesProfesseurs, [](uint32_t professeur) {
        if (!T_AbsenceProfesseur() || professeur == 0) return;
        LongSet siennes{};
        LongSetInitialiser(siennes);
        // The whole table is read rather than DuProfesseur, whose walk starts at place 0, so the
        // teacher's absences go whatever their first place. They are gathered first and deleted
        // together afterwards.
        for (uint32_t n : ToutesAbsenceProfesseur())
            if (const auto a = LireEnregistrement<AbsenceProfesseur>(n); a && a->Professeur == professeur) LongSetAjouter(n, siennes);
        SupprimerAbsencesProfesseurs(siennes);
        LongSetLiberer(siennes);
    });
    // a deleted reason leaves its absences without reason, as the stored file reads them
    EvenementsDe(".MAP").AbonnerSuppression(kAbonneStatistiquesAbsencesProfesseurs, [](uint32_t motif) {
        if (!T_AbsenceProfesseur() || motif == 0) return;
        TPositionSauvee position(T_AbsenceProfesseur());
        // The reason is part of the unique key, so clearing it moves the record in the index;
        // going through a list made beforehand keeps that from disturbing the walk.
        for (uint32_t n : ToutesAbsenceProfesseur()) {
            if (!StockageAllerAuRecord(T_AbsenceProfesseur(), n) || C_AbsenceProfesseur().Motif != motif) continue;
            AbsenceProfesseur r = C_AbsenceProfesseur();
            // With reason 7 from place 40 and another absence of that teacher without reason also
            // from 40, this change would make two equal keys and is refused.
            r.Motif = 0;
            // the same teacher's absence without reason from that place already there: this one is its twin
            if (!ModifierAbsenceProfesseur(r) && StockageAllerAuRecord(T_AbsenceProfesseur(), n)) SupprimerAbsenceProfesseur();
        }
    });
}

void FinaliserAbsencesProfesseurs() {
    // The subscriptions go before the unit, so that no event reaches these handlers while the
    // table is being released.
    EvenementsEnregistrements.Desabonner(kAbonneStatistiquesAbsencesProfesseurs);
    AbsencesProfesseursLibererTableDeTravail();
    UniteAbsenceProfesseur.reset();
}

} // namespace tvl
