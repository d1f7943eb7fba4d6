/*
 * Stores each pupil's exemptions from a subject between two days, and tells whether a day, a
 * course or a span of places is covered and how many course places that makes. The shared
 * Ev_Dispense family handles storage, lists by pupil and change events, while this code supplies
 * the disk layout, the indexes and the lookup by subject. Changes act on the table's current
 * record, so code that browses saves the cursor and moves it from record to record. Counting
 * crosses an exemption's days with the pupil's timetable, place by place. InitialiserDispenses
 * comes first: without a table, the guards on T_Dispense() answer false, zero or empty.
 */
#include "tables/viescolaire/TvlDispense.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/CrochetsTables.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/FamilleEvenementsEleve.h"
#include "tables/temps/DifferencesImportAbsences.h"

namespace tvl {

namespace {

constexpr int kNumeroTableDispense = 107;
constexpr int kEmplacementCompteurDispense = 108;
constexpr uint32_t kIndexCleDispense = 2, kIndexEleveDispense = 3, kIndexMatiereDispense = 4;

// The subject stands for the exemption's reason.
using Ev_Dispense = FamilleEvenementsEleve<Dispense>;
constexpr auto T_Dispense = Ev_Dispense::T;
constexpr auto C_Dispense = Ev_Dispense::Courant;
constexpr auto NumeroDispense = Ev_Dispense::Numero;

// Builds a key that sorts before all of the pupil's records in the pupil index: with subject 0 and
// dates of -1e300, a search from it lands on his first exemption.
void CleAvantEleveDispense(Dispense& r, uint32_t eleve) {
    r.Eleve = eleve;
    r.Matiere = 0;
    r.Debut = r.Fin = -1e300;
}

bool VisiterDispense(const std::vector<uint32_t>& liste, RappelDispense rappel, void* donnees) {
    return Ev_Dispense::Visiter(liste, rappel, donnees, [] { return true; });
}

// The disk holds idents and memory holds record numbers: both references are translated here, and
// translated back by CoderDispense. Bytes 12 to 15 are not read.
bool Decoder80Dispense(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Dispense*>(m);
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(Ev_Dispense::Eleves(), LireU32(d + 4));
    r.Matiere = NumeroDepuisIdentLu(Ev_Dispense::Motifs(), LireU32(d + 8));
    r.Debut = LireDouble(d + 16);
    r.Fin = LireDouble(d + 24);
    r.Commentaire.Lire(d + 32);
    return true;
}

void CoderDispense(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Dispense*>(m);
    // Clears the 80 bytes first, so that the gap at 12 to 15 and the tail after the comment are
    // written as zeros and not as leftovers.
    std::memset(d, 0, kTailleDispense);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Ev_Dispense::Eleves(), r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(Ev_Dispense::Motifs(), r.Matiere), d + 8);
    EcrireDouble(r.Debut, d + 16);
    EcrireDouble(r.Fin, d + 24);
    r.Commentaire.Ecrire(d + 32);
}

void DefinirIndexDispense(TTableStockage* t) {
    // The key parts point into the table's current-record buffer, which is why a search fills
    // C_Dispense() first and then asks for the index.
    const auto& b = EnregistrementCourant<Dispense>(t);
    // Unique over pupil, subject, start and end: the same dates twice are refused, but two
    // exemptions whose dates merely overlap are accepted.
    StockageDefinirIndex(t, kIndexEleveDispense, 4, true);
    StockageDefinirPartieCle(t, kIndexEleveDispense, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDispense, 2, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDispense, 3, &b.Debut, 8, ComparerReels);
    StockageDefinirPartieCle(t, kIndexEleveDispense, 4, &b.Fin, 8, ComparerReels);
    // Not unique, since several pupils can be exempted from one subject.
    StockageDefinirIndex(t, kIndexMatiereDispense, 1, false);
    StockageDefinirPartieCle(t, kIndexMatiereDispense, 1, &b.Matiere, 4, ComparerCardinal);
}

bool ExisteDeja(uint32_t eleve, uint32_t matiere, double debut, double fin) {
    // The search key is written over the current record's buffer; the saved position puts the
    // cursor back on return.
    TPositionSauvee position(T_Dispense());
    C_Dispense().Eleve = eleve;
    C_Dispense().Matiere = matiere;
    C_Dispense().Debut = debut;
    C_Dispense().Fin = fin;
    return Ev_Dispense::Unite().Chercher(kIndexEleveDispense);
}

// Merging from another base: an exemption the base lacks is created as a new one, never while the
// absence-module import found differences.
bool ApparierDispense(const void* memoire, uint32_t, uint32_t) {
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTableDispense)) return false;
    if (DifferencesImportAbsences()) return true;
    const auto& lu = *static_cast<const Dispense*>(memoire);
    // Tests the same four fields as the unique index. After a successful creation the new record
    // is the current one, so its ident can be paired with the ident read.
    if (!ExisteDeja(lu.Eleve, lu.Matiere, lu.Debut, lu.Fin) &&
        DispenseCreer(lu.Eleve, lu.Matiere, lu.Commentaire.Texte(), lu.Debut, lu.Fin))
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableDispense, lu.Ident, C_Dispense().Ident);
    return true;
}

// The records of a subject listed first, so that a callback may delete them.
std::vector<uint32_t> DeLaMatiere(uint32_t matiere) {
    std::vector<uint32_t> v;
    if (!T_Dispense() || matiere == 0) return v;
    TPositionSauvee position(T_Dispense());
    C_Dispense().Matiere = matiere;
    // The index holds the subject alone, so its exemptions follow one another and the walk ends at
    // the first record of another subject.
    StockageChercherCle(T_Dispense(), kIndexMatiereDispense);
    for (bool ok = StockageStatut > 0; ok && C_Dispense().Matiere == matiere; ok = StockageAllerAuSuivant(T_Dispense(), kIndexMatiereDispense))
        v.push_back(NumeroDispense());
    return v;
}

// The first place of a date's day, or the place of its time when it has one; before the grid's
// origin, its first place.
uint32_t PlaceBorne(double date) {
    uint32_t p = 0;
    if (!EssayerConvertirDateEnPlace(date, p)) return 0;
    // A whole number is a date without a time and keeps the day's first place, while 45000.5 goes
    // by its time. A date-time at exactly midnight counts as a whole date.
    return date == std::trunc(date) ? p : ConvertirDateHeureEnPlace(date);
}

// The course places of the exemption (pupil, subject, days) in [premiere, fin).
PlacesDispensees CompterEntrePlaces(const Dispense& d, uint32_t premiere, uint32_t fin) {
    PlacesDispensees r;
    uint32_t debutDispense = 0, finDispense = 0;
    // A start that the grid cannot place becomes 0, which leaves the window's own start to decide.
    if (!EssayerConvertirDateEnPlace(d.Debut, debutDispense)) debutDispense = 0;
    // The first place of the day after the last one is an exclusive end: an exemption ending on
    // 45010 stops at the first place of 45011, so all of 45010 counts.
    if (!EssayerConvertirDateEnPlace(std::trunc(d.Fin) + 1, finDispense)) return r;
    premiere = std::max(premiere, debutDispense);
    fin = std::min(fin, finDispense);
    // Also protects the fin - 1 below: past this line fin is at least 1, so the unsigned
    // subtraction cannot wrap.
    if (fin <= premiere || d.Matiere == 0) return r;
    const uint32_t pps = uint32_t(PlacesParSemaineGrille());
    const uint32_t ppj = uint32_t(PlacesParJourGrille()), midi = uint32_t(PremierePlaceApresMidiGrille());
    std::vector<SeanceCours> seances;
    // Weeks are numbered from 1, and the last one comes from fin - 1 because fin is excluded. With
    // 60 places a week, a window from 50 to 120 asks for weeks 1 to 2; dividing 120 itself would
    // add week 3.
    SeancesEleve(d.Eleve, ConvertirPlaceEnDate(premiere), ConvertirPlaceEnDate(fin - 1), int32_t(premiere / pps) + 1,
                 int32_t((fin - 1) / pps) + 1, seances);
    for (const SeanceCours& s : seances) {
        if (s.Matiere != d.Matiere || s.Duree <= 0) continue;
        // Only the course's first place is tested, so a course starting on a closed place is
        // skipped whole.
        if (!EstPlaceOuvree(ConvertirPlaceSemaineEnPlace(s.PlaceSemaine, s.Semaine))) continue;
        for (int32_t k = 0; k < s.Duree; ++k) {
            // Each place is tested on its own, so a course across a bound counts for its inner
            // part: 4 places from 10, in a window from 12 to 20, give 12 and 13, hence 2.
            const uint32_t p = ConvertirPlaceSemaineEnPlace(s.PlaceSemaine + k, s.Semaine);
            if (p < premiere || p >= fin) continue;
            ++r.Places;
            // The remainder is the place within its day: with 10 places a day and an afternoon
            // starting at 5, place 23 gives 3, a morning place.
            if (p % ppj < midi) ++r.Matin;
        }
    }
    return r;
}

// Adds the counts only; the total keeps the period its caller gave it.
void AjouterDispense(PlacesDispensees& total, const PlacesDispensees& p) {
    total.Places += p.Places;
    total.Matin += p.Matin;
}

} // namespace

DescriptionTable DescriptionDispenses() {
    DescriptionTable d;
    DecrireEnregistrement<Dispense>(d);
    d.Tag = ".DIS";
    d.NumeroTable = kNumeroTableDispense;
    d.EmplacementCompteur = kEmplacementCompteurDispense;
    // The same byte appears in the table's command numbers, 0x80710100 and those after it.
    d.OctetCommande = 0x71;
    d.TailleDisque = kTailleDispense;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDispense, Decoder80Dispense}};
    d.Coder = CoderDispense;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexDispense;
    d.IndexCleFichier = kIndexCleDispense;
    d.FusionEnTransfert = false;
    d.Ecarter = ApparierDispense;
    return d;
}

TVL_DEFINIR_UNITE(Dispense, Dispenses, DispenseCourante, Ev_Dispense::Unite())
uint32_t DispensesNombre() { return Ev_Dispense::Nombre(); }

bool DispenseCreer(uint32_t eleve, uint32_t matiere, const std::string& commentaire, double debut, double fin) {
    if (!T_Dispense()) return false;
    Dispense r;
    // Zeroes the file key, the ident and the padding too, none of which is set below.
    std::memset(&r, 0, sizeof r);
    r.Eleve = eleve;
    r.Matiere = matiere;
    r.Debut = debut;
    r.Fin = fin;
    r.Commentaire.Affecter(commentaire.substr(0, 40));
    // Checked inside the bracket, where the other stations' changes have been applied.
    return Ev_Dispense::Unite().Creer(&r, CM_CREER_DISPENSE,
                             [&] { return EnregistrementExiste(UniteEleves(), eleve) && Ev_Dispense::Motifs().Existe(matiere); });
}

bool DispenseModifier(const Dispense& r) {
    if (!T_Dispense() || NumeroDispense() == 0) return false;
    return Ev_Dispense::Unite().Modifier(&r, CM_MODIFIER_DISPENSE);
}

bool DispenseSupprimer() {
    if (!T_Dispense() || NumeroDispense() == 0) return false;
    return Ev_Dispense::Unite().Supprimer(CM_SUPPRIMER_DISPENSE);
}

bool DispensesSupprimerParNumero(uint32_t numero) { return Ev_Dispense::SupprimerParNumero(numero, DispenseSupprimer); }

void DispensesSupprimerDuTableau(LongSet& dispenses) {
    if (!T_Dispense() || dispenses.Nombre == 0) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_DISPENSE_DU_TABLEAU);
    TPositionSauvee position(T_Dispense());
    TCrochetTable crochet;
    // The callback answers true for a record that could not be deleted, and that is what keeps it
    // in the set.
    TraiterEnsemble(dispenses, [](uint32_t n) { return !DispensesSupprimerParNumero(n); });
}

namespace {
// Takes the pupil as a parameter because the deletion cascade names the pupil, who need not be the
// current one. His exemptions are listed before the first one goes, and returning false moves on
// to the next.
void SupprimerDispensesDe(uint32_t eleve) {
    if (!T_Dispense() || eleve == 0) return;
    VisiterDispense(Ev_Dispense::DeLEleve(eleve),
            [](void*) {
                DispenseSupprimer();
                return false;
            },
            nullptr);
}
} // namespace

void EleveSupprimerDispenses() {
    SupprimerDispensesDe(Ev_Dispense::EleveCourant());
}

bool DispensesParcourir(RappelDispense rappel, void* donnees) { return VisiterDispense(Ev_Dispense::Tous(), rappel, donnees); }
bool EleveParcourirDispenses(RappelDispense rappel, void* donnees) { return VisiterDispense(Ev_Dispense::DeLEleve(Ev_Dispense::EleveCourant()), rappel, donnees); }
bool MatiereParcourirDispenses(RappelDispense rappel, void* donnees) {
    // Without a subjects table the subject is 0, for which DeLaMatiere gives an empty list.
    TTableStockage* m = UniteMatieres().Table();
    return VisiterDispense(DeLaMatiere(m ? StockageNumeroRecordCourant(m) : 0), rappel, donnees);
}
uint32_t EleveCompterDispenses() { return uint32_t(Ev_Dispense::DeLEleve(Ev_Dispense::EleveCourant()).size()); }

bool EleveEstDispenseMatiereLe(uint32_t matiere, double date) {
    if (!T_Dispense() || matiere == 0 || !std::isfinite(date)) return false;
    // Dropping the time makes the last day count whole: 45010.6 is tested as 45010, which an
    // exemption ending on 45010 still covers.
    const double jour = std::trunc(date);
    if (jour < std::trunc(OrigineGrille()) || jour > LireCalendrier().DernierJour) return false;
    TPositionSauvee position(T_Dispense());
    for (uint32_t n : Ev_Dispense::DeLEleve(Ev_Dispense::EleveCourant()))
        if (StockageAllerAuRecord(T_Dispense(), n) && C_Dispense().Matiere == matiere && C_Dispense().Debut <= jour && jour <= C_Dispense().Fin) return true;
    return false;
}

bool EleveEstDispenseSeance(uint32_t matiere, int32_t placeSemaine, int32_t semaine) {
    if (!T_Dispense() || matiere == 0) return false;
    // The day comes from the course's own place, and unlike EleveEstDispenseMatiereLe nothing here
    // compares it with the grid's origin or the year's end.
    const double jour = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(placeSemaine, semaine));
    TPositionSauvee position(T_Dispense());
    for (uint32_t n : Ev_Dispense::DeLEleve(Ev_Dispense::EleveCourant()))
        if (StockageAllerAuRecord(T_Dispense(), n) && C_Dispense().Matiere == matiere && C_Dispense().Debut <= jour && jour <= C_Dispense().Fin) return true;
    return false;
}

bool EleveEstDispenseEntrePlaces(uint32_t premiere, uint32_t derniere) {
    const uint32_t eleve = Ev_Dispense::EleveCourant();
    // Here `derniere` belongs to the window, whereas the counting functions exclude their end; a
    // single place is asked for with two equal bounds.
    if (!T_Dispense() || eleve == 0 || derniere < premiere) return false;
    const uint32_t pps = uint32_t(PlacesParSemaineGrille());
    const double d = ConvertirPlaceEnDateHeure(premiere, false), e = ConvertirPlaceEnDateHeure(derniere, true);
    std::vector<SeanceCours> seances;
    SeancesEleve(eleve, d, e, int32_t(premiere / pps) + 1, int32_t(derniere / pps) + 1, seances);
    for (const SeanceCours& s : seances) {
        if (s.Duree <= 0) continue;
        const uint32_t debut = ConvertirPlaceSemaineEnPlace(s.PlaceSemaine, s.Semaine);
        const uint32_t fin = ConvertirPlaceSemaineEnPlace(s.PlaceSemaine + s.Duree - 1, s.Semaine);
        // Keeps a course sharing at least one place with the window: one on places 10 to 12 meets
        // a window of 12 to 15, one on 8 to 11 does not.
        if (fin < premiere || debut > derniere) continue;
        if (EleveEstDispenseMatiereLe(s.Matiere, d)) return true;
    }
    return false;
}

PlacesDispensees DispenseCompterPlacesCours(double de, double a) {
    PlacesDispensees r;
    if (!T_Dispense() || NumeroDispense() == 0) return r;
    // A copy, so that the count keeps the same exemption whatever happens to the table's cursor
    // meanwhile.
    const Dispense d = C_Dispense();
    r.Debut = std::max(de, d.Debut);
    // A whole end date counts its day; a date-time ends there (the half-day counts' windows).
    const double finA = a == std::trunc(a) ? a + 1 : a;
    // The end is exclusive from here on. Asked for 45000 to 45004, an exemption from 44990 to
    // 45002 gives a period from 45000 to 45003.
    r.Fin = std::min(finA, std::trunc(d.Fin) + 1);
    // Written as a negation so that a NaN bound also stops here, with zero counts.
    if (!(r.Debut < r.Fin)) return r;
    const PlacesDispensees p = CompterEntrePlaces(d, PlaceBorne(r.Debut), PlaceBorne(r.Fin));
    r.Places = p.Places;
    r.Matin = p.Matin;
    return r;
}

uint32_t DispenseDonnerNombrePlaces() {
    if (!T_Dispense() || NumeroDispense() == 0) return 0;
    return DispenseCompterPlacesCours(C_Dispense().Debut, C_Dispense().Fin).Places;
}

std::string DispenseTexteDureeCours() {
    std::string t;
    FormaterDureeDePlaces(int32_t(DispenseDonnerNombrePlaces()), t);
    return t;
}

std::string DispenseTexteDureeCoursPeriode(double de, double a) {
    std::string t;
    FormaterDureeDePlaces(int32_t(DispenseCompterPlacesCours(de, a).Places), t);
    return t;
}

std::string DispenseTextePeriode() {
    if (!T_Dispense() || NumeroDispense() == 0) return {};
    return TraduireCle("TvlDispenseDu") + " " + FormaterDateHeure("dd/mm/yyyy", C_Dispense().Debut) + " " + TraduireCle("TvlDispenseAu") + " " +
           FormaterDateHeure("dd/mm/yyyy", C_Dispense().Fin);
}

PlacesDispensees EleveCompterPlacesDispensees(uint32_t eleve, double de, double a) {
    // The total reports the period asked for, although each exemption's own count narrows it to
    // its dates.
    PlacesDispensees total;
    total.Debut = de;
    total.Fin = a;
    if (!T_Dispense()) return total;
    TPositionSauvee position(T_Dispense());
    for (uint32_t n : Ev_Dispense::DeLEleve(eleve))
        if (StockageAllerAuRecord(T_Dispense(), n)) AjouterDispense(total, DispenseCompterPlacesCours(de, a));
    return total;
}

PlacesDispensees EleveCompterPlacesDispenseesEntrePlaces(uint32_t eleve, uint32_t premiere, uint32_t fin) {
    // The period stays at 0 here, since the window is given in places and not in dates.
    PlacesDispensees total;
    if (!T_Dispense() || fin <= premiere) return total;
    TPositionSauvee position(T_Dispense());
    for (uint32_t n : Ev_Dispense::DeLEleve(eleve))
        if (StockageAllerAuRecord(T_Dispense(), n)) AjouterDispense(total, CompterEntrePlaces(C_Dispense(), premiere, fin));
    return total;
}

void DispensesBornesDates(double& premiere, double& derniere) {
    premiere = 9223372036854775808.0;
    derniere = 0;
    if (!T_Dispense()) return;
    ParcourirNumeros(T_Dispense(), [&] {
        premiere = std::min(premiere, C_Dispense().Debut);
        derniere = std::max(derniere, C_Dispense().Fin);
        return false;
    });
}

void DispensesSupprimerAvantAnnee() {
    if (!T_Dispense()) return;
    const double premier = LireCalendrier().PremierJour;
    double premier_ = premier;
    VisiterDispense(Ev_Dispense::Tous(),
            [](void* p) {
                // Strictly before: an exemption that ends on the first day of the year is kept.
                if (C_Dispense().Fin < *static_cast<double*>(p)) DispenseSupprimer();
                return false;
            },
            &premier_);
}

void DispensesAjusterFinAnnee() {
    if (!T_Dispense()) return;
    double dernier = LireCalendrier().DernierJour;
    VisiterDispense(Ev_Dispense::Tous(),
            [](void* p) {
                const double dernier = *static_cast<double*>(p);
                if (C_Dispense().Fin <= dernier) return false;
                Dispense r = C_Dispense();
                r.Fin = dernier;
                // With a last day of 45100, an exemption from 45090 to 45110 now ends on 45100,
                // while one from 45105 to 45110 would end before it starts and is deleted.
                if (r.Debut > r.Fin) DispenseSupprimer();
                else DispenseModifier(r);
                return false;
            },
            &dernier);
}

namespace {
// The two dates only fit the signature SuivreEleve takes; the count covers the pupil's exemptions
// whatever their period.
uint32_t CompterDispensesEleve(uint32_t eleve, double, double) { return uint32_t(Ev_Dispense::DeLEleve(eleve).size()); }
} // namespace

void InitialiserDispenses() {
    Ev_Dispense::Initialiser(DescriptionDispenses(), {".MAT", kIndexEleveDispense, CleAvantEleveDispense});
    Ev_Dispense::SuivreEleve("Dispenses", CascadeEleve::Dispenses, SupprimerDispensesDe, DonneeEleve::Dispenses, CompterDispensesEleve);
    // the exemptions from a deleted subject go with it
    EvenementsDe(".MAT").AbonnerSuppression("Dispenses", [](uint32_t matiere) {
        // Without this test, subject 0 would match the exemptions that have no subject and delete
        // them.
        if (matiere == 0) return;
        Ev_Dispense::PourChaque(Ev_Dispense::Tous(), [=] {
            if (C_Dispense().Matiere == matiere) DispenseSupprimer();
            return false;
        });
    });
}

void FinaliserDispenses() { Ev_Dispense::Finaliser(); }

} // namespace tvl
