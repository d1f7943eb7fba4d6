/*
 * Keeps the dated memberships of pupils in classes and answers who is in which class over a
 * period. Reads take a list of record numbers from the index by class or by pupil, then keep those
 * that overlap the period. Changes go through the unit's orders; placing a pupil cuts, moves or
 * creates memberships, merges adjacent ones, then realigns the services of his groups. Many
 * functions act on the current membership, pupil or class, so the table cursors are shared state
 * that must be set before the call. The table exists between InitialiserRelationsClasseEleve and
 * FinaliserRelationsClasseEleve.
 */
#include "tables/personnes/TvlRelationClasseEleve.h"

#include <cmath>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "foundation/DateHeure.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {

// Cleared during a load by the first inserted membership that begins exactly on the year's first
// day. RelationsClasseEleveAlignerSurAnnee does nothing unless it is still true afterwards.
bool AucuneRelationClasseEleveAuPremierJour = false;

namespace {

constexpr int kNumeroTableRelationClasseEleve = 41;
// DefinirIndexRelationClasseEleve sets up indexes 2, 3 and 4; number 5 is handed to the
// description as IndexCleFichier.
constexpr uint32_t kIndexClasseRelationClasseEleve = 2, kIndexEleveRelationClasseEleve = 3, kIndexEleveClasse = 4, kIndexCleRelationClasseEleve = 5;

// Null before initialisation and after finalisation. T_RelationClasseEleve() then gives nullptr,
// which is why the public functions test it first.
std::unique_ptr<TUniteTable> UniteRelationClasseEleve;
// The classes and pupils tables as the layouts see them: a file holds idents, memory holds record
// numbers, and these two serve to translate in both directions.
TableVoisine ClassesRelationClasseEleve_, ElevesRelationClasseEleve_;

TTableStockage* T_RelationClasseEleve() { return UniteRelationClasseEleve ? UniteRelationClasseEleve->Table() : nullptr; }
// The one buffer of the current membership. Moving the cursor changes its content, so code that
// changes records or moves on copies it by value first; searches also fill their key in it.
RelationClasseEleve& C_RelationClasseEleve() { return RelationClasseEleveCourante(); }
TTableStockage* TE_RelationClasseEleve() { return UniteEleves().Table(); }
TTableStockage* TC_RelationClasseEleve() { return UniteClasses().Table(); }
// 0 stands for "no record" throughout, whether the table is missing or nothing is current.
uint32_t NumeroRelationClasseEleve(TTableStockage* t) { return t ? StockageNumeroRecordCourant(t) : 0; }
// Refusing 0 lets callers pass on the result of a search that found nothing without testing it.
bool AllerRelationClasseEleve(uint32_t n) { return n != 0 && StockageAllerAuRecord(T_RelationClasseEleve(), n); }
double PremiereRelationClasseEleve() { return PremiereDateAnneeRelations(); }
// Both ends are inclusive. A membership 10..20 meets the period 20..30 (10 <= 30 and 20 >= 20) but
// not 21..30, as 20 < 21.
bool RencontreRelationClasseEleve(const RelationClasseEleve& r, double debut, double fin) { return r.DateDebut <= fin && r.DateFin >= debut; }

// ---------------------------------------------------------------- layouts

void DecoderReferencesRelationClasseEleve(const uint8_t* d, RelationClasseEleve& r) {
    r.Ident = LireU32(d);
    // InsererLuRelationClasseEleve drops a record whose class or pupil comes out as 0 here, so
    // both neighbour tables have to be usable before memberships are read.
    r.Classe = NumeroDepuisIdentLu(ClassesRelationClasseEleve_, LireU32(d + 4));
    r.Eleve = NumeroDepuisIdentLu(ElevesRelationClasseEleve_, LireU32(d + 8));
}
// Ident, class and pupil take bytes 0 to 11; bytes 12 to 15 are not read, and the two dates start
// at 16 and 24.
bool Decoder32RelationClasseEleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationClasseEleve*>(m);
    DecoderReferencesRelationClasseEleve(d, r);
    r.DateDebut = LireDouble(d + 16);
    r.DateFin = LireDouble(d + 24);
    return true;
}
// The dates follow the three references directly here, at 12 and 20, without the four-byte gap of
// the 32-byte layout.
bool Decoder28RelationClasseEleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationClasseEleve*>(m);
    DecoderReferencesRelationClasseEleve(d, r);
    r.DateDebut = LireDouble(d + 12);
    r.DateFin = LireDouble(d + 20);
    return true;
}
// This layout holds the end date alone. The start becomes 0, so such a membership counts as begun
// before the school year until it is aligned or clamped by a reader.
bool Decoder20RelationClasseEleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationClasseEleve*>(m);
    DecoderReferencesRelationClasseEleve(d, r);
    r.DateDebut = 0;
    r.DateFin = LireDouble(d + 12);
    return true;
}
void CoderRelationClasseEleve(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationClasseEleve*>(m);
    // Clears bytes 12 to 15 too, which no field below fills, so equal memberships give equal
    // bytes.
    std::memset(d, 0, kTailleRelationClasseEleve);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ClassesRelationClasseEleve_, r.Classe), d + 4);
    EcrireU32(IdentPourDisque(ElevesRelationClasseEleve_, r.Eleve), d + 8);
    EcrireDouble(r.DateDebut, d + 16);
    EcrireDouble(r.DateFin, d + 24);
}

// A new membership is open-ended until a date is set; CreerRelationClasseEleve overwrites this
// with the end it is given.
void InitialiserChampsRelationClasseEleve(void* m) { static_cast<RelationClasseEleve*>(m)->DateFin = kFinOuverte; }

void DefinirIndexRelationClasseEleve(TTableStockage* t) {
    // The key parts are addresses inside the current record, so a search sets its key by writing
    // those fields of C_RelationClasseEleve() before calling StockageChercherCle.
    const auto& b = EnregistrementCourant<RelationClasseEleve>(t);
    StockageDefinirIndex(t, kIndexClasseRelationClasseEleve, 3, true);
    StockageDefinirPartieCle(t, kIndexClasseRelationClasseEleve, 1, &b.Classe, 4, ComparerCardinal);
    // The end date comes right after the class, and after the pupil in index 3, so one search can
    // jump straight to the first membership still running on a given day.
    StockageDefinirPartieCle(t, kIndexClasseRelationClasseEleve, 2, &b.DateFin, 8, ComparerReels);
    StockageDefinirPartieCle(t, kIndexClasseRelationClasseEleve, 3, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEleveRelationClasseEleve, 3, false);
    StockageDefinirPartieCle(t, kIndexEleveRelationClasseEleve, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveRelationClasseEleve, 2, &b.DateFin, 8, ComparerReels);
    StockageDefinirPartieCle(t, kIndexEleveRelationClasseEleve, 3, &b.Classe, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEleveClasse, 3, false);
    StockageDefinirPartieCle(t, kIndexEleveClasse, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveClasse, 2, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveClasse, 3, &b.DateFin, 8, ComparerReels);
}

// A merge only pairs the memberships it already holds; a plain load keeps those whose class and
// pupil are both in the base.
void InsererLuRelationClasseEleve(void* memoire, uint32_t identLu) {
    // Copied by value so that the later write into the current record does not depend on where
    // `memoire` points or on cursor moves made in between.
    const RelationClasseEleve image = *static_cast<RelationClasseEleve*>(memoire);
    if (ModeTransfert) {
        // TrouverParIdent leaves the match current, which is why its ident can be read from the
        // current record next. An ident that is not found is passed over without a pairing.
        if (UniteRelationClasseEleve->TrouverParIdent(identLu) && FichierBaseDonnees.AjouterCorrespondanceIdent)
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableRelationClasseEleve, identLu, C_RelationClasseEleve().Ident);
        return;
    }
    if (image.Classe == 0 || image.Eleve == 0) return;
    std::memcpy(&C_RelationClasseEleve(), &image, sizeof image);
    StockageAjouterRecord(T_RelationClasseEleve());
    VerifierChargementBase(".RCE");
    // An exact comparison: one membership starting on that very value is enough to switch off the
    // alignment after the load.
    if (image.DateDebut == PremiereRelationClasseEleve()) AucuneRelationClasseEleveAuPremierJour = false;
}

// ---------------------------------------------------------------- lists

// The memberships of a pupil in index 3 order (by end), from the first ending on or after `depuis`.
std::vector<uint32_t> DeLEleveRelationClasseEleve(uint32_t eleve, double depuis = -1e300) {
    std::vector<uint32_t> liste;
    if (!T_RelationClasseEleve() || eleve == 0) return liste;
    // Saved before the key is written, because filling the key overwrites the current record's
    // fields.
    TPositionSauvee position(T_RelationClasseEleve());
    C_RelationClasseEleve().Eleve = eleve;
    C_RelationClasseEleve().DateFin = depuis;
    // Class 0 is the lowest key part, so the search cannot start past a membership that ends
    // exactly on `depuis`. With ends 90, 120 and 200 and `depuis` = 120, the list holds the last
    // two.
    C_RelationClasseEleve().Classe = 0;
    StockageChercherCle(T_RelationClasseEleve(), kIndexEleveRelationClasseEleve);
    // The walk stops at the first record of another pupil. Numbers are collected rather than acted
    // on, so callers can modify or delete memberships without disturbing an index walk.
    for (bool ok = StockageStatut > 0; ok && C_RelationClasseEleve().Eleve == eleve; ok = StockageAllerAuSuivant(T_RelationClasseEleve(), kIndexEleveRelationClasseEleve))
        if (C_RelationClasseEleve().DateFin >= depuis) liste.push_back(NumeroRelationClasseEleve(T_RelationClasseEleve()));
    return liste;
}

// The memberships of a class in index 2 order, from the first ending on or after `depuis`.
std::vector<uint32_t> DeLaClasse(uint32_t classe, double depuis) {
    std::vector<uint32_t> liste;
    if (!T_RelationClasseEleve() || classe == 0) return liste;
    TPositionSauvee position(T_RelationClasseEleve());
    // Same search as for a pupil, with the roles swapped: class and earliest end are fixed, and
    // pupil 0 sorts before the real ones. The order is by end date, not by pupil.
    C_RelationClasseEleve().Classe = classe;
    C_RelationClasseEleve().DateFin = depuis;
    C_RelationClasseEleve().Eleve = 0;
    StockageChercherCle(T_RelationClasseEleve(), kIndexClasseRelationClasseEleve);
    for (bool ok = StockageStatut > 0; ok && C_RelationClasseEleve().Classe == classe; ok = StockageAllerAuSuivant(T_RelationClasseEleve(), kIndexClasseRelationClasseEleve))
        if (C_RelationClasseEleve().DateFin >= depuis) liste.push_back(NumeroRelationClasseEleve(T_RelationClasseEleve()));
    return liste;
}

// Runs `action` on the listed memberships that meet the period, and stops as soon as it returns
// true. Numbers whose record is gone are skipped. The action receives the current record itself,
// so it must copy what it needs before moving the cursor.
template <class Action>
void PourChaqueRelationClasseEleve(const std::vector<uint32_t>& liste, double debut, double fin, Action action) {
    TPositionSauvee position(T_RelationClasseEleve());
    for (uint32_t n : liste)
        if (AllerRelationClasseEleve(n) && RencontreRelationClasseEleve(C_RelationClasseEleve(), debut, fin) && action(C_RelationClasseEleve())) return;
}

// Keeps a list without duplicates: a pupil who left a class and came back has two memberships but
// must appear once.
void AjouterRelationClasseEleve(std::vector<uint32_t>& v, uint32_t x) {
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}

// Many queries below take no pupil argument and work on this one; it is 0 when no pupil is
// current, which gives empty lists.
uint32_t EleveCourantRelationClasseEleve_() { return NumeroRelationClasseEleve(TE_RelationClasseEleve()); }

// Runs the action with the record current in the other table; its cursor kept.
template <class Action>
bool SurRelationClasseEleve(TTableStockage* t, uint32_t numero, Action action) {
    // False means the table or the record is missing, or that the action itself said false.
    if (!t || numero == 0) return false;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, numero)) return false;
    return action();
}

// ---------------------------------------------------------------- groups

std::vector<uint32_t> GroupesDeLEleve(uint32_t eleve, double debut, double fin) {
    std::vector<uint32_t> groupes;
    if (!UniteRelationsGroupeEleve().Table() || !UniteGroupes().Table()) return groupes;
    // EleveParcourirGroupes works on the current pupil, so the pupil is made current for the walk
    // and the former one comes back afterwards.
    SurRelationClasseEleve(TE_RelationClasseEleve(), eleve, [&] {
        EleveParcourirGroupes(
            [](void* d) {
                // The lambda captures nothing, as the callback is a plain function pointer; the
                // list travels through `d`.
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteGroupes().Table()));
                return false;
            },
            &groupes, false, debut, fin);
        return true;
    });
    return groupes;
}

// The group's services follow the classes the pupil left and joined, as far as the group's other
// pupils no longer hold (do not already hold) those classes.
void RealignerGroupes(uint32_t eleve, std::vector<uint32_t> quittees, std::vector<uint32_t> rejointes, double debut, double fin) {
    // Must run after the memberships have changed, since the counts below read the new state. They
    // cover the whole school year, while `debut` and `fin` only choose which groups are looked at.
    if (!UniteServices().Table()) return;
    const double p = PremiereRelationClasseEleve();
    for (uint32_t groupe : GroupesDeLEleve(eleve, debut, fin)) {
        // Example: a pupil goes from class 7 to class 9. If two others of the group are still in
        // class 7 during the year, its count is 2 and `q` stays empty; class 9 now counts at least
        // one pupil, so it goes into `r`.
        std::vector<uint32_t> q, r;
        for (uint32_t classe : quittees)
            if (CompterElevesClasseDansGroupe(classe, groupe, p, p + 364) == 0) q.push_back(classe);
        for (uint32_t classe : rejointes)
            if (CompterElevesClasseDansGroupe(classe, groupe, p, p + 364) != 0) r.push_back(classe);
        if (!q.empty() || !r.empty()) RealignerServicesGroupe(groupe, q, r);
    }
}

uint32_t NotesEntre(uint32_t eleve, double debut, double fin) {
    return NotesDonnees.CompterNotesEntreDates(eleve, debut, fin);
}

// ---------------------------------------------------------------- placement

void Placer(uint32_t eleve, uint32_t classe, double debut, double fin) {
    // Days that hold marks are not touched, and nothing is reported. A caller that needs to tell
    // the user has to count the marks itself first, as AffecterEleveALaClasse does.
    if (NotesEntre(eleve, debut, fin) > 0) return;
    // Taken before any change, to be compared with the same list after the placement.
    const std::vector<uint32_t> avant = ClassesDeLEleveEntreDates(eleve, debut, fin);
    const double finAnnee = PremiereRelationClasseEleve() + 364;
    {
        TPositionSauvee position(T_RelationClasseEleve());
        // `cur` is the first day of the period not yet settled; the days before it already have
        // their final class.
        double cur = debut;
        // Each turn moves `cur` on or shortens a membership; a refused change stops the placement.
        while (cur <= fin) {
            // Read again on each turn because the previous turn may have changed, added or removed
            // memberships. The front one has the earliest end on or after `cur`.
            const std::vector<uint32_t> suite = DeLEleveRelationClasseEleve(eleve, cur);
            // No membership is left from `cur` on, so the remaining days are filled by the
            // creation after the loop.
            if (suite.empty() || !AllerRelationClasseEleve(suite.front())) break;
            // A copy, because the orders below change the current record while the original dates
            // and class are still needed.
            const RelationClasseEleve r = C_RelationClasseEleve();
            const double debutReste = cur;
            // The next membership lies wholly after the period, so the rest of it is free. For
            // 10..20 and a membership 30..40, the days 10..20 are created and `cur` becomes 21,
            // which ends the loop.
            if (r.DateDebut > fin) {
                if (classe) CreerRelationClasseEleve(classe, eleve, cur, fin);
                cur = fin + 1;
            } else if (r.DateDebut >= cur && r.DateFin <= fin) {
                // The membership lies wholly within what is left. Example: period 10..30,
                // membership 15..20, target 7. Days 10..14 are created, 15..20 changes class,
                // `cur` becomes 21, the rest 21..30 is created after the loop, and the merge
                // leaves a single 10..30.
                cur = r.DateFin + 1;
                if (classe == 0) {
                    // Works on the current membership, which is still the front of the list, and
                    // also drops group services that no longer have a pupil of that class.
                    SupprimerRelationClasseEleve();
                } else {
                    // The days without a class before it join the class too.
                    if (r.DateDebut > debutReste) {
                        CreerRelationClasseEleve(classe, eleve, debutReste, r.DateDebut - 1);
                        // The modification below acts on the current record, so the existing
                        // membership must be selected again after the creation.
                        AllerRelationClasseEleve(suite.front());
                    }
                    RelationClasseEleve image = r;
                    image.Classe = classe;
                    ModifierRelationClasseEleve(image);
                }
            } else if (r.DateDebut > cur) {
                // Given the tests above, this membership begins inside the remaining period and
                // ends after it. For no class the free days before it need nothing, and the next
                // turn meets it with its start equal to `cur`.
                if (classe == 0) {
                    cur = r.DateDebut;
                } else if (r.Classe != classe) {
                    // Example: period 10..20, membership 15..40 in class 5, target 7. This creates
                    // 10..14; the next turn moves the old start to 21, and the one after creates
                    // 15..20.
                    CreerRelationClasseEleve(classe, eleve, cur, r.DateDebut - 1);
                    cur = r.DateDebut;
                } else {
                    // Already in the target class: stretching it back over the free days is
                    // enough. Its end lies after the period, so the new `cur` ends the loop.
                    if (!ModifierDateDebutRelationClasseEleve(cur)) break;
                    cur = r.DateFin + 1;
                }
            } else if (r.DateDebut == cur) {
                // It begins on `cur` and runs past the period, so its start moves to the day
                // after. `cur` stays where it is: the next turn finds this membership beginning
                // after `fin` and fills the freed days.
                if (!ModifierDateDebutRelationClasseEleve(fin + 1)) break;
            } else {
                // Begun before the period: it ends the day before; its days after the period stay in
                // its class, up to the year's end.
                if (!ModifierDateFinRelationClasseEleve(cur - 1)) break;
                // Example: period 100..120, membership 1..300 in class 5, target 7. The old one is
                // cut to 1..99, 121..300 is created in class 5, and the next turn creates 100..120
                // in class 7. An open end is brought back to the last day of the year.
                const double reste = std::min(r.DateFin, finAnnee);
                if (r.DateFin > fin && fin + 1 <= reste && !CreerRelationClasseEleve(r.Classe, eleve, fin + 1, reste)) {
                    // Its days after the period could not be kept apart: it keeps them all, and
                    // the placement stops there.
                    if (AllerRelationClasseEleve(suite.front())) ModifierDateFinRelationClasseEleve(r.DateFin);
                    // Moves past the period so that the creation after the loop does not add days
                    // over the membership just put back.
                    cur = fin + 1;
                    break;
                }
            }
        }
        // Fills the end of the period when no membership followed. Class 0 means "no class", which
        // is the absence of a membership, so nothing is created for it.
        if (cur <= fin && classe) CreerRelationClasseEleve(classe, eleve, cur, fin);
        // The loop can leave several adjacent pieces in one class; they are joined here, before
        // the classes are compared.
        FusionnerRelationsClasseEleve(eleve);
    }
    const std::vector<uint32_t> apres = ClassesDeLEleveEntreDates(eleve, debut, fin);
    // Classes present before but not after were left, those present after but not before were
    // joined. A class held on both sides is in neither list, even if its dates changed.
    std::vector<uint32_t> quittees, rejointes;
    for (uint32_t c : avant)
        if (std::find(apres.begin(), apres.end(), c) == apres.end()) quittees.push_back(c);
    for (uint32_t c : apres)
        if (std::find(avant.begin(), avant.end(), c) == avant.end()) rejointes.push_back(c);
    if (!quittees.empty() || !rejointes.empty()) RealignerGroupes(eleve, quittees, rejointes, debut, fin);
    NotesDonnees.RangerAppreciationsAnnuelles(eleve);
}

} // namespace

// ---------------------------------------------------------------- the table

DescriptionTable DescriptionRelationsClasseEleve() {
    DescriptionTable d;
    DecrireEnregistrement<RelationClasseEleve>(d);
    d.Tag = ".RCE";
    d.NumeroTable = kNumeroTableRelationClasseEleve;
    d.EmplacementCompteur = 38;
    d.OctetCommande = 0x2D;
    d.TailleDisque = kTailleRelationClasseEleve;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleRelationClasseEleve, Decoder32RelationClasseEleve}};
    d.Coder = CoderRelationClasseEleve;
    // The size of each layout must match what its decoder reads: 12 + 8 = 20 with one date, 12 + 8
    // + 8 = 28 with two, and 32 with the four unread bytes at 12. Writing uses the 32-byte form.
    d.DispositionsBase = {{{0, 0, 0, 0}, 20, Decoder20RelationClasseEleve, false},
                          {{2, 0, 0, 0}, 28, Decoder28RelationClasseEleve, false},
                          {{3, 0, 0, 0}, kTailleRelationClasseEleve, Decoder32RelationClasseEleve}};
    d.CoderBase = CoderRelationClasseEleve;
    d.TailleBase = kTailleRelationClasseEleve;
    d.InitialiserChamps = InitialiserChampsRelationClasseEleve;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexRelationClasseEleve;
    d.IndexCleFichier = kIndexCleRelationClasseEleve;
    d.InsererLu = InsererLuRelationClasseEleve;
    return d;
}

// The unit pointer is dereferenced here, so code that uses the unit accessor needs the table to
// have been initialised.
TVL_DEFINIR_UNITE(RelationClasseEleve, RelationsClasseEleve, RelationClasseEleveCourante, *UniteRelationClasseEleve)
uint32_t RelationsClasseEleveTailleDisque(uint32_t nombre) { return nombre * kTailleRelationClasseEleve; }

double PremiereDateAnneeRelations() { return LireCalendrier().PremierJour; }

// ---------------------------------------------------------------- mutators

bool CreerRelationClasseEleve(uint32_t classe, uint32_t eleve, double debut, double fin) {
    // Nothing here compares the dates with the pupil's other memberships: the caller has to pass
    // days that are free, as Placer does.
    if (!T_RelationClasseEleve()) return false;
    RelationClasseEleve r;
    // Gives every field its starting value, so those not set below do not hold leftover memory.
    RelationsClasseEleveInitialiserEnregistrement(r);
    r.Classe = classe;
    r.Eleve = eleve;
    r.DateDebut = debut;
    r.DateFin = fin;
    // Looked for inside the bracket: another station may have just deleted them.
    return UniteRelationClasseEleve->Creer(&r, CM_CREER_RELATION_CLASSE_ELEVE,
                        [=] { return EnregistrementExiste(UniteClasses(), classe) && EnregistrementExiste(UniteEleves(), eleve); });
}

bool ModifierRelationClasseEleve(const RelationClasseEleve& image) {
    // Works on the current membership and replaces the whole record. With none current it returns
    // false without issuing an order.
    if (!T_RelationClasseEleve() || NumeroRelationClasseEleve(T_RelationClasseEleve()) == 0) return false;
    return UniteRelationClasseEleve->Modifier(&image, CM_MODIFIER_RELATION_CLASSE_ELEVE);
}

bool ModifierDateDebutRelationClasseEleve(double date) {
    if (!T_RelationClasseEleve() || NumeroRelationClasseEleve(T_RelationClasseEleve()) == 0) return false;
    // Sends one field rather than the whole record: the offset says where it lies in the structure
    // and 8 is the size of a double. Other fields of the current membership are not part of the
    // order.
    return UniteRelationClasseEleve->ModifierChamp(CM_MODIFIER_DATE_DEBUT_RELATION_CLASSE_ELEVE, offsetof(RelationClasseEleve, DateDebut), &date, 8);
}

bool ModifierDateFinRelationClasseEleve(double date) {
    if (!T_RelationClasseEleve() || NumeroRelationClasseEleve(T_RelationClasseEleve()) == 0) return false;
    return UniteRelationClasseEleve->ModifierChamp(CM_MODIFIER_DATE_FIN_RELATION_CLASSE_ELEVE, offsetof(RelationClasseEleve, DateFin), &date, 8);
}

bool ModifierDateDebutTableauRelationClasseEleve(const std::vector<uint32_t>& relations, double date) {
    if (!T_RelationClasseEleve()) return false;
    // The command and the bracket stay open until the function returns, so they enclose the
    // changes to the memberships and to the group links alike.
    TCommandeEnCours cmd(CM_MODIFIER_DATE_DEBUT_TABLEAU_RELATION_CLASSE_ELEVE);
    TCrochetTable crochet;
    TPositionSauvee position(T_RelationClasseEleve());
    bool resultat = true;
    for (uint32_t n : relations) {
        if (!AllerRelationClasseEleve(n)) continue;
        // The old dates are needed after the change, to find the group links that met the
        // membership as it was.
        const RelationClasseEleve r = C_RelationClasseEleve();
        resultat = ModifierDateDebutRelationClasseEleve(date);
        if (!resultat || !UniteRelationsGroupeEleve().Table()) continue;
        SurRelationClasseEleve(TE_RelationClasseEleve(), r.Eleve, [&] {
            // The link numbers are gathered first and changed afterwards, so the walk does not run
            // over links whose start is being moved.
            std::vector<uint32_t> liens;
            EleveParcourirGroupes(
                [](void* d) {
                    static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteRelationsGroupeEleve().Table()));
                    return false;
                },
                &liens, true, r.DateDebut, r.DateFin);
            TTableStockage* g = UniteRelationsGroupeEleve().Table();
            TPositionSauvee pg(g);
            // Links that begin before the new date are brought up to it; later ones stay. Moving a
            // start from 100 to 110 turns a link starting on 100 into 110 and leaves one starting
            // on 200. Moving it back to 90 changes neither.
            for (uint32_t lien : liens)
                if (StockageAllerAuRecord(g, lien) && RelationGroupeEleveCourante().DateDebut < date)
                    ModifierDateDebutRelationGroupeEleve(date);
            return true;
        });
    }
    return resultat;
}

bool ModifierDateFinTableauRelationClasseEleve(const std::vector<uint32_t>& relations, double date) {
    if (!T_RelationClasseEleve()) return false;
    TCommandeEnCours cmd(CM_MODIFIER_DATE_FIN_TABLEAU_RELATION_CLASSE_ELEVE);
    TCrochetTable crochet;
    TPositionSauvee position(T_RelationClasseEleve());
    bool resultat = true;
    for (uint32_t n : relations)
        if (AllerRelationClasseEleve(n)) resultat = ModifierDateFinRelationClasseEleve(date);
    return resultat;
}

void SupprimerRelationClasseEleve() {
    if (!T_RelationClasseEleve() || NumeroRelationClasseEleve(T_RelationClasseEleve()) == 0) return;
    // Class and pupil are needed once the record is gone.
    const RelationClasseEleve r = C_RelationClasseEleve();
    if (!UniteRelationClasseEleve->Supprimer(CM_DETRUIRE_RELATION_CLASSE_ELEVE) || !UniteServices().Table()) return;
    const double p = PremiereRelationClasseEleve();
    // The count runs after the deletion. A group keeps its services for the class as long as one
    // of its pupils is in that class during the year; at 0 they are removed.
    for (uint32_t groupe : GroupesDeLEleve(r.Eleve, p, p + 364))
        if (CompterElevesClasseDansGroupe(r.Classe, groupe, p, p + 364) == 0) SupprimerServicesGroupeClasse(groupe, r.Classe);
}

void SupprimerRelationClasseEleveEtNotes() {
    if (!T_RelationClasseEleve() || NumeroRelationClasseEleve(T_RelationClasseEleve()) == 0) return;
    const RelationClasseEleve r = C_RelationClasseEleve();
    // With no earlier membership, marks are removed from 0 on. Otherwise the last one to end
    // before this one gives the lower bound: with ends 100, 200 and 300 and the third current, the
    // range is 200 to 300.
    double precedente = 0;
    {
        // The block ends before the deletions so that the cursor is back on the membership to
        // remove.
        TPositionSauvee position(T_RelationClasseEleve());
        for (uint32_t n : DeLEleveRelationClasseEleve(r.Eleve))
            if (AllerRelationClasseEleve(n) && C_RelationClasseEleve().DateFin < r.DateFin) precedente = C_RelationClasseEleve().DateFin;
    }
    NotesDonnees.SupprimerNotesEntreDates(r.Eleve, precedente, r.DateFin);
    SupprimerRelationClasseEleve();
}

void FusionnerRelationsClasseEleve(uint32_t eleve) {
    if (!T_RelationClasseEleve()) return;
    TPositionSauvee position(T_RelationClasseEleve());
    bool aPrecedente = false;
    RelationClasseEleve precedente{};
    uint32_t numeroPrecedent = 0;
    // The order by end date puts neighbours side by side, which is what lets a single pass with
    // one remembered membership find them.
    for (uint32_t n : DeLEleveRelationClasseEleve(eleve)) {
        if (!AllerRelationClasseEleve(n)) continue;
        const RelationClasseEleve r = C_RelationClasseEleve();
        // Same class and no free day between. 10..14 and 15..20 in one class match, as 15 = 14 +
        // 1; 10..14 and 16..20 do not.
        if (aPrecedente && r.Classe == precedente.Classe && r.DateDebut == precedente.DateFin + 1 && AllerRelationClasseEleve(numeroPrecedent)) {
            // The earlier one goes before the later one is stretched back, so the two do not
            // overlap in between. The later one survives with the earlier start.
            SupprimerRelationClasseEleve();
            if (AllerRelationClasseEleve(n)) ModifierDateDebutRelationClasseEleve(precedente.DateDebut);
        }
        if (AllerRelationClasseEleve(n)) {
            // Read again after the change, so a third adjacent membership inherits the start of
            // the whole chain.
            precedente = C_RelationClasseEleve();
            numeroPrecedent = n;
            aPrecedente = true;
        }
    }
}

ResultatPlacement AffecterEleveALaClasse(uint32_t eleve, uint32_t classe, double debut, double fin) {
    if (!T_RelationClasseEleve() || !TE_RelationClasseEleve()) return ResultatPlacement::Impossible;
    TCommandeEnCours cmd(CM_AFFECTER_ELEVE_A_LA_CLASSE);
    // Locals are destroyed in reverse order: the bracket closes first, then the pupil and class
    // cursors come back, and the command ends last.
    TPositionSauvee pc(TC_RelationClasseEleve()), pe(TE_RelationClasseEleve());
    TCrochetTable crochet;
    if (classe != 0 && !(TC_RelationClasseEleve() && StockageAllerAuRecord(TC_RelationClasseEleve(), classe))) return ResultatPlacement::Impossible;
    // PlacerEleveDansClasse takes no pupil and works on the current one, so this move is also what
    // selects him.
    if (!StockageAllerAuRecord(TE_RelationClasseEleve(), eleve)) return ResultatPlacement::Impossible;
    // Placer makes the same test but returns nothing; testing here lets the caller learn the
    // reason.
    if (NotesEntre(eleve, debut, fin) > 0) return ResultatPlacement::RefuseNotes;
    // A pupil without a class leaves his groups for the same days. This comes before the
    // placement, while the groups are still those of the old state.
    if (classe == 0)
        for (uint32_t groupe : GroupesDeLEleve(eleve, debut, fin)) GroupeRetirerEleveEntreDates(eleve, groupe, debut, fin);
    PlacerEleveDansClasse(classe, debut, fin);
    FichierBaseDonnees.MarquerBaseModifiee();
    // Says that the placement was run; PlacerEleveDansClasse gives no result that could be passed
    // on.
    return ResultatPlacement::Fait;
}

void PlacerEleveDansClasse(uint32_t classe, double debut, double fin) {
    if (!T_RelationClasseEleve() || EleveCourantRelationClasseEleve_() == 0) return;
    Placer(EleveCourantRelationClasseEleve_(), classe, debut, fin);
}

void AffecterClasseElevesDuTableau(LongSet& eleves, uint32_t classe, double debut, double fin) {
    if (!T_RelationClasseEleve() || eleves.Nombre == 0) return;
    TCommandeEnCours cmd(CM_AFFECTER_CLASSE_ELEVES_DU_TABLEAU);
    TPositionSauvee pc(TC_RelationClasseEleve()), pe(TE_RelationClasseEleve());
    // Checked once before the bracket opens, so an unknown class changes nothing. Class 0 passes,
    // as it means taking the pupils out of their class.
    if (classe != 0 && !EnregistrementExiste(UniteClasses(), classe)) return;
    TCrochetTable crochet;
    TraiterEnsemble(eleves, [&](uint32_t eleve) {
        // The answer tells whether the pupil's record was there. What AffecterEleveALaClasse
        // returns, a refusal because of marks for instance, is not passed on.
        if (!EnregistrementExiste(UniteEleves(), eleve)) return false;
        AffecterEleveALaClasse(eleve, classe, debut, fin);
        return true;
    });
}

void ElevesSuivreAnneeScolaire(double anciennePremiereDate, double nouvellePremiereDate) {
    // Whole days are compared, so a difference in the time part alone does not count as a new year
    // start.
    if (!T_RelationClasseEleve() || std::trunc(anciennePremiereDate) == std::trunc(nouvellePremiereDate)) return;
    std::vector<uint32_t> relations;
    {
        TPositionSauvee position(T_RelationClasseEleve());
        ParcourirNumeros(T_RelationClasseEleve(), [&] {
            // Only memberships that began with the old year follow it. With the old start on 1000
            // and the new on 1007, one starting on 1000 moves to 1007 and one starting on 1030
            // stays. They are collected first because the change alters the table being walked.
            if (std::trunc(C_RelationClasseEleve().DateDebut) == std::trunc(anciennePremiereDate)) relations.push_back(NumeroRelationClasseEleve(T_RelationClasseEleve()));
            return false;
        });
    }
    if (!relations.empty()) ModifierDateDebutTableauRelationClasseEleve(relations, nouvellePremiereDate);
}

bool TerminerClasseEleveADateSortie() {
    if (!T_RelationClasseEleve() || EleveCourantRelationClasseEleve_() == 0) return false;
    const Eleve& e = EleveCourant();
    // Without an exit date the membership ends with the school year, 364 days after its first day.
    const double date = e.DateSortie > 0 ? e.DateSortie : PremiereRelationClasseEleve() + 364;
    const uint32_t eleve = EleveCourantRelationClasseEleve_();
    TPositionSauvee position(T_RelationClasseEleve());
    if (!RelationsClasseEleveTrouverDerniereAnnee()) return false;
    // The number and a copy are kept because the group work below may move the membership cursor;
    // the number brings it back for the last step.
    const uint32_t relation = NumeroRelationClasseEleve(T_RelationClasseEleve());
    const RelationClasseEleve r = C_RelationClasseEleve();
    if (UniteRelationsGroupeEleve().Table()) {
        TTableStockage* g = UniteRelationsGroupeEleve().Table();
        std::vector<uint32_t> liens;
        SurRelationClasseEleve(TE_RelationClasseEleve(), eleve, [&] {
            EleveParcourirGroupes(
                [](void* d) {
                    static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteRelationsGroupeEleve().Table()));
                    return false;
                },
                &liens, true, r.DateDebut, r.DateFin);
            return true;
        });
        TPositionSauvee pg(g);
        // Links that met the membership during its dates are ended on the same day as the class.
        // FinirAppartenanceGroupe acts on the current link, hence the move before it.
        for (uint32_t lien : liens)
            if (StockageAllerAuRecord(g, lien)) FinirAppartenanceGroupe(date);
    }
    return AllerRelationClasseEleve(relation) && ModifierDateFinRelationClasseEleve(date);
}

// ---------------------------------------------------------------- walks

bool RelationsClasseEleveParcourir(RappelRelationsClasseEleve rappel, void* donnees) {
    return T_RelationClasseEleve() && ParcourirNumeros(T_RelationClasseEleve(), [&] { return rappel(donnees); });
}

namespace {
// The walk of the memberships `liste` over the period, the other side of each made current in its
// table `autre` (`membre` tells which side).
bool ParcourirRelations(const std::vector<uint32_t>& liste, TTableStockage* autre, uint32_t RelationClasseEleve::*membre,
                        RappelRelationsClasseEleve rappel, void* donnees, bool direct, double debut, double fin) {
    if (!autre) return false;
    TPositionSauvee position(T_RelationClasseEleve()), pa(autre);
    // Direct walks call back once per membership, in order of end date, so a member can come up
    // twice. Memberships in classes 7, 5 and 7 again give 7, 5, 7; the other mode gives 5, 7.
    if (direct) {
        for (uint32_t n : liste) {
            if (!AllerRelationClasseEleve(n) || !RencontreRelationClasseEleve(C_RelationClasseEleve(), debut, fin)) continue;
            if (!StockageAllerAuRecord(autre, C_RelationClasseEleve().*membre)) continue;
            // The membership is selected again last, so the callback can read it and the other
            // record together.
            AllerRelationClasseEleve(n);
            if (rappel(donnees)) return true;
        }
        return false;
    }
    // Here the callback gets each member once, in record number order, and must not rely on a
    // particular membership being current.
    std::vector<uint32_t> membres;
    for (uint32_t n : liste)
        if (AllerRelationClasseEleve(n) && RencontreRelationClasseEleve(C_RelationClasseEleve(), debut, fin)) AjouterRelationClasseEleve(membres, C_RelationClasseEleve().*membre);
    std::sort(membres.begin(), membres.end());
    for (uint32_t m : membres)
        if (StockageAllerAuRecord(autre, m) && rappel(donnees)) return true;
    return false;
}
} // namespace

bool EleveParcourirClasses(RappelRelationsClasseEleve rappel, void* donnees, bool direct, double debut, double fin) {
    if (!T_RelationClasseEleve() || EleveCourantRelationClasseEleve_() == 0) return false;
    return ParcourirRelations(DeLEleveRelationClasseEleve(EleveCourantRelationClasseEleve_(), debut), TC_RelationClasseEleve(), &RelationClasseEleve::Classe, rappel, donnees, direct,
                              debut, fin);
}

bool ClasseParcourirEleves(RappelRelationsClasseEleve rappel, void* donnees, bool direct, double debut, double fin) {
    if (!T_RelationClasseEleve() || NumeroRelationClasseEleve(TC_RelationClasseEleve()) == 0) return false;
    return ParcourirRelations(DeLaClasse(NumeroRelationClasseEleve(TC_RelationClasseEleve()), debut), TE_RelationClasseEleve(), &RelationClasseEleve::Eleve, rappel, donnees, direct,
                              debut, fin);
}

bool ClasseParcourirElevesParNom(RappelRelationsClasseEleve rappel, void* donnees, double debut, double fin) {
    if (!T_RelationClasseEleve() || !TE_RelationClasseEleve() || NumeroRelationClasseEleve(TC_RelationClasseEleve()) == 0) return false;
    std::vector<std::pair<uint32_t, uint32_t>> positions;
    // Sorting pairs orders the pupils by their position in index 2 of the pupils table, with the
    // record number settling equal positions.
    for (uint32_t eleve : ElevesDeClasseEntreDates(NumeroRelationClasseEleve(TC_RelationClasseEleve()), debut, fin))
        positions.push_back({StockagePositionDuRecord(TE_RelationClasseEleve(), eleve, 2), eleve});
    std::sort(positions.begin(), positions.end());
    TPositionSauvee pe(TE_RelationClasseEleve());
    for (auto [p, eleve] : positions)
        if (StockageAllerAuRecord(TE_RelationClasseEleve(), eleve) && rappel(donnees)) return true;
    return false;
}

void EleveAjouterClassesEntreDates(LongSet& classes, double debut, double fin) {
    // A set whose storage was not prepared is left alone.
    if (classes.Valeurs == nullptr) return;
    for (uint32_t c : ClassesDeLEleveEntreDates(EleveCourantRelationClasseEleve_(), debut, fin)) LongSetAjouter(c, classes);
}

std::vector<uint32_t> ElevesDeClasseEntreDates(uint32_t classe, double debut, double fin) {
    std::vector<uint32_t> eleves;
    // The list already leaves out memberships that ended before `debut`; the period test then
    // drops those that begin after `fin`.
    PourChaqueRelationClasseEleve(DeLaClasse(classe, debut), debut, fin, [&](const RelationClasseEleve& r) {
        AjouterRelationClasseEleve(eleves, r.Eleve);
        return false;
    });
    std::sort(eleves.begin(), eleves.end());
    return eleves;
}

namespace {
// Kept answers by class and exact date. The map exists only while a GardeClassesAEleves is alive;
// null means that nothing is kept.
std::unique_ptr<std::map<std::pair<uint32_t, double>, bool>> ClassesAElevesGardees;
void OublierClassesAEleves(uint32_t) {
    // Empties everything whichever membership changed, since one change can alter the answer for
    // many dates.
    if (ClassesAElevesGardees) ClassesAElevesGardees->clear();
}
} // namespace

bool ClasseAEleveALaDate(uint32_t classe, double date) {
    const auto calcul = [&] {
        bool trouve = false;
        // The assignment in the return both records the find and stops the walk at the first
        // pupil.
        PourChaqueRelationClasseEleve(DeLaClasse(classe, date), date, date, [&](const RelationClasseEleve&) { return trouve = true; });
        return trouve;
    };
    // Outside a guard, membership events do not reach the map, so the answer is worked out afresh.
    if (!ClassesAElevesGardees) return calcul();
    const auto cle = std::make_pair(classe, date);
    const auto it = ClassesAElevesGardees->find(cle);
    if (it != ClassesAElevesGardees->end()) return it->second;
    return ClassesAElevesGardees->emplace(cle, calcul()).first->second;
}

constexpr const char* kAbonneClassesAEleves = "ClassesAEleves";

// A membership written drops the kept answers; the guard follows the events for its own life.
GardeClassesAEleves::GardeClassesAEleves() : premiere_(!ClassesAElevesGardees) {
    // Guards can be nested: the one that finds no map creates it and subscribes, and the inner
    // ones leave both alone.
    if (!premiere_) return;
    ClassesAElevesGardees = std::make_unique<std::map<std::pair<uint32_t, double>, bool>>();
    EvenementsTable& relations = EvenementsDe(".RCE");
    relations.AbonnerCreation(kAbonneClassesAEleves, OublierClassesAEleves);
    relations.AbonnerModification(kAbonneClassesAEleves, ChampModifie::Enregistrement, [](uint32_t n, const Modification&) { OublierClassesAEleves(n); });
    relations.AbonnerSuppression(kAbonneClassesAEleves, OublierClassesAEleves);
}
GardeClassesAEleves::~GardeClassesAEleves() {
    // The guard that created the map is the one that removes it, so it must outlive guards made
    // inside it for them to keep their benefit.
    if (!premiere_) return;
    EvenementsEnregistrements.Desabonner(kAbonneClassesAEleves);
    ClassesAElevesGardees.reset();
}

std::vector<uint32_t> ClassesDeLEleveEntreDates(uint32_t eleve, double debut, double fin) {
    std::vector<uint32_t> classes;
    PourChaqueRelationClasseEleve(DeLEleveRelationClasseEleve(eleve, debut), debut, fin, [&](const RelationClasseEleve& r) {
        AjouterRelationClasseEleve(classes, r.Classe);
        return false;
    });
    // Sorted by record number, so the order says nothing about which class came first. Use the
    // first or last membership queries for that.
    std::sort(classes.begin(), classes.end());
    return classes;
}

// ---------------------------------------------------------------- queries on a pupil

namespace {
// The last (first) membership of the pupil meeting the period, in index 3 order; 0 when none.
uint32_t Derniere(uint32_t eleve, double debut, double fin) {
    uint32_t trouvee = 0;
    TPositionSauvee position(T_RelationClasseEleve());
    for (uint32_t n : DeLEleveRelationClasseEleve(eleve, debut))
        if (AllerRelationClasseEleve(n) && RencontreRelationClasseEleve(C_RelationClasseEleve(), debut, fin)) trouvee = n;
    return trouvee;
}
// The counterpart for the first match: among memberships meeting the period, the one with the
// earliest end.
uint32_t Premiere_(uint32_t eleve, double debut, double fin) {
    TPositionSauvee position(T_RelationClasseEleve());
    for (uint32_t n : DeLEleveRelationClasseEleve(eleve, debut))
        if (AllerRelationClasseEleve(n) && RencontreRelationClasseEleve(C_RelationClasseEleve(), debut, fin)) return n;
    return 0;
}
// Reads one field by member pointer and restores the cursor. Relation 0 or a missing record gives
// 0 for the field, so the callers need no test of their own.
template <class Champ>
Champ LireRelationClasseEleve(uint32_t relation, Champ RelationClasseEleve::*champ) {
    if (relation == 0) return Champ{};
    TPositionSauvee position(T_RelationClasseEleve());
    return AllerRelationClasseEleve(relation) ? C_RelationClasseEleve().*champ : Champ{};
}
} // namespace

// When a pupil changed class during the period, the last class wins here and the first one in the
// next function.
uint32_t LireClasseEleveEntreDates(uint32_t eleve, double debut, double fin) {
    return T_RelationClasseEleve() ? LireRelationClasseEleve(Derniere(eleve, debut, fin), &RelationClasseEleve::Classe) : 0;
}
uint32_t LirePremiereClasseEleveEntreDates(uint32_t eleve, double debut, double fin) {
    return T_RelationClasseEleve() ? LireRelationClasseEleve(Premiere_(eleve, debut, fin), &RelationClasseEleve::Classe) : 0;
}
uint32_t LireClasseEleveALaDate(uint32_t eleve, double date) { return LirePremiereClasseEleveEntreDates(eleve, date, date); }
uint32_t LireClasseEleveCourantALaDate(double date) { return LireClasseEleveALaDate(EleveCourantRelationClasseEleve_(), date); }

void LireNomClasseEleveEntreDates(uint32_t eleve, std::string& texte, double debut, double fin) {
    texte.clear();
    const uint32_t classe = LireClasseEleveEntreDates(eleve, debut, fin);
    if (classe) LireNomClasse(classe, texte);
}
double LireDateDebutClasseEleveEntreDates(uint32_t eleve, double debut, double fin) {
    // Gives the stored date as it is, possibly before the year or open at the end; the functions
    // for a single date below limit it to the year.
    return T_RelationClasseEleve() ? LireRelationClasseEleve(Derniere(eleve, debut, fin), &RelationClasseEleve::DateDebut) : 0;
}
double LireDateFinClasseEleveEntreDates(uint32_t eleve, double debut, double fin) {
    return T_RelationClasseEleve() ? LireRelationClasseEleve(Derniere(eleve, debut, fin), &RelationClasseEleve::DateFin) : 0;
}
double LireDateDebutClasseEleveALaDate(double date) {
    if (!T_RelationClasseEleve()) return 0;
    const uint32_t n = Premiere_(EleveCourantRelationClasseEleve_(), date, date);
    // With the year starting on 1000, a stored start of 0 is given as 1000. A result of 0 means no
    // class on that day.
    return n ? std::max(LireRelationClasseEleve(n, &RelationClasseEleve::DateDebut), PremiereRelationClasseEleve()) : 0;
}
double LireDateFinClasseEleveALaDate(double date) {
    if (!T_RelationClasseEleve()) return 0;
    const uint32_t n = Premiere_(EleveCourantRelationClasseEleve_(), date, date);
    // With the year starting on 1000, an open end is given as 1364.
    return n ? std::min(LireRelationClasseEleve(n, &RelationClasseEleve::DateFin), PremiereRelationClasseEleve() + 364) : 0;
}

void EleveBornesClasseAnnee(double& debut, double& fin) {
    const double p = PremiereRelationClasseEleve();
    // The bounds start reversed, so a pupil with no class in the year leaves `debut` after `fin`,
    // which callers can test. For a year from 1000, memberships 1000..1100 and 1200 to open give
    // 1000 and 1364; the gap does not show.
    debut = p + 364;
    fin = p;
    if (!T_RelationClasseEleve()) return;
    PourChaqueRelationClasseEleve(DeLEleveRelationClasseEleve(EleveCourantRelationClasseEleve_(), p), p, p + 364, [&](const RelationClasseEleve& r) {
        debut = std::min(debut, std::max(r.DateDebut, p));
        fin = std::max(fin, std::min(r.DateFin, p + 364));
        return false;
    });
}

bool EleveEstDansClasse(uint32_t classe, double debut, double fin) {
    bool trouve = false;
    if (T_RelationClasseEleve())
        PourChaqueRelationClasseEleve(DeLEleveRelationClasseEleve(EleveCourantRelationClasseEleve_(), debut), debut, fin, [&](const RelationClasseEleve& r) {
            // The comparison is stored and returned at once: the walk ends on the first membership
            // in that class.
            return trouve = r.Classe == classe;
        });
    return trouve;
}
bool EleveEstDansClasseALaDate(uint32_t classe, double date) { return EleveEstDansClasse(classe, date, date); }

bool EleveCourantEstDansClasseCourante() {
    const double p = PremiereRelationClasseEleve();
    const uint32_t classe = NumeroRelationClasseEleve(TC_RelationClasseEleve());
    // A current class of 0 is ruled out first; otherwise a pupil without a class would match "no
    // class current". It is the pupil's last class of the year that counts.
    return classe != 0 && LireClasseEleveEntreDates(EleveCourantRelationClasseEleve_(), p, p + 364) == classe;
}

bool PositionnerClasseDeLEleveCourant() {
    const double p = PremiereRelationClasseEleve();
    const uint32_t classe = LireClasseEleveEntreDates(EleveCourantRelationClasseEleve_(), p, p + 364);
    // Leaves the classes cursor on the class found, which is the purpose of the call. Without a
    // class it does not move.
    return classe != 0 && TC_RelationClasseEleve() && StockageAllerAuRecord(TC_RelationClasseEleve(), classe);
}

uint32_t EleveCompterClasses(double debut, double fin) {
    return static_cast<uint32_t>(ClassesDeLEleveEntreDates(EleveCourantRelationClasseEleve_(), debut, fin).size());
}

bool ClasseCommuneDesEleves(uint32_t& classe, const std::vector<uint32_t>& eleves) {
    classe = 0;
    if (eleves.empty()) return false;
    const double p = PremiereRelationClasseEleve();
    const uint32_t commune = LireClasseEleveEntreDates(eleves.front(), p, p + 364);
    for (uint32_t eleve : eleves)
        if (LireClasseEleveEntreDates(eleve, p, p + 364) != commune) return false;
    // Set only once all pupils agree. If none of them has a class this year, the answer is true
    // with class 0.
    classe = commune;
    return true;
}

namespace {
bool ClasseDuNiveau(uint32_t classe, const char* libelle) {
    uint32_t niveau = 0;
    SurEnregistrement(UniteClasses(), classe, [&] { niveau = ClasseCourante().Niveau; });
    // A class without a level, or one that is missing, leaves `niveau` at 0 and does not match any
    // label.
    return niveau != 0 && LibelleNiveau(niveau) == libelle;
}
bool EleveCourantEnNiveau(const char* libelle) {
    const double p = PremiereRelationClasseEleve();
    return ClasseDuNiveau(LireClasseEleveEntreDates(EleveCourantRelationClasseEleve_(), p, p + 364), libelle);
}
} // namespace

bool EleveCourantEstEnSixieme() { return EleveCourantEnNiveau("6EME"); }
bool EleveCourantEstEnTroisieme() { return EleveCourantEnNiveau("3EME"); }
bool EleveCourantEstEnSeconde() { return EleveCourantEnNiveau("2NDE"); }

bool ExisteRelationEnTroisieme() {
    // Looks at memberships of any date, not only those of the school year, and stops at the first
    // match.
    return T_RelationClasseEleve() && ParcourirNumeros(T_RelationClasseEleve(), [] { return ClasseDuNiveau(C_RelationClasseEleve().Classe, "3EME"); });
}

void FormaterDateFinClasseEleve(uint32_t eleve, uint32_t classe, std::string& texte) {
    texte.clear();
    if (!T_RelationClasseEleve()) return;
    // All three cursors are kept because the search below works through them: it needs a current
    // pupil and a current class, and moves to a membership.
    TPositionSauvee pe(TE_RelationClasseEleve()), pc(TC_RelationClasseEleve()), position(T_RelationClasseEleve());
    // Tests that the pupil exists before anything moves; the helper puts the cursor back, so the
    // pupil is selected again just below.
    if (!SurRelationClasseEleve(TE_RelationClasseEleve(), eleve, [] { return true; })) return;
    StockageAllerAuRecord(TE_RelationClasseEleve(), eleve);
    if (TC_RelationClasseEleve()) StockageAllerAuRecord(TC_RelationClasseEleve(), classe);
    if (RelationsClasseEleveTrouverDerniere()) texte = FormaterDateHeure("dd mmmm yyyy", C_RelationClasseEleve().DateFin);
}

// ---------------------------------------------------------------- queries on memberships

bool RelationsClasseEleveTrouverEntreDates(double debut, double fin) {
    if (!T_RelationClasseEleve()) return false;
    const uint32_t classe = NumeroRelationClasseEleve(TC_RelationClasseEleve());
    uint32_t trouvee = 0;
    {
        TPositionSauvee position(T_RelationClasseEleve());
        // Starts at the year's first day even when `debut` is earlier, so memberships that ended
        // before the year are left out. The last match in order of end date is kept.
        for (uint32_t n : DeLEleveRelationClasseEleve(EleveCourantRelationClasseEleve_(), PremiereRelationClasseEleve()))
            if (AllerRelationClasseEleve(n) && C_RelationClasseEleve().Classe == classe && RencontreRelationClasseEleve(C_RelationClasseEleve(), debut, fin)) trouvee = n;
    }
    // Done after the saved position is back, so the membership found stays current for the caller.
    // With none found, the cursor does not move.
    return AllerRelationClasseEleve(trouvee);
}

// The period sets no limit here, but the search it relies on still begins at the year's first day.
bool RelationsClasseEleveTrouverDerniere() { return RelationsClasseEleveTrouverEntreDates(-1e300, kFinOuverte); }

bool RelationsClasseEleveTrouverDerniereAnnee() {
    if (!T_RelationClasseEleve()) return false;
    const double p = PremiereRelationClasseEleve();
    return AllerRelationClasseEleve(Derniere(EleveCourantRelationClasseEleve_(), p, p + 364));
}

uint32_t RelationClasseEleveALaDate(double date) {
    if (!T_RelationClasseEleve()) return 0;
    const uint32_t n = Premiere_(EleveCourantRelationClasseEleve_(), date, date);
    // Also makes the membership current, so a caller can read it right away; a result of 0 leaves
    // the cursor alone.
    AllerRelationClasseEleve(n);
    return n;
}

double RelationsClasseEleveDateDebutEntreDates(double debut, double fin) {
    // The start is limited to the year's first day, whereas the end date in the next function is
    // given as stored.
    return RelationsClasseEleveTrouverEntreDates(debut, fin) ? std::max(C_RelationClasseEleve().DateDebut, PremiereRelationClasseEleve()) : 0;
}
double RelationsClasseEleveDateFinEntreDates(double debut, double fin) {
    return RelationsClasseEleveTrouverEntreDates(debut, fin) ? C_RelationClasseEleve().DateFin : 0;
}

bool RelationClasseEleveANotes() {
    // Asks about the class and pupil of the current membership, whatever its dates.
    if (!T_RelationClasseEleve() || NumeroRelationClasseEleve(T_RelationClasseEleve()) == 0) return false;
    return NotesDonnees.ANoteDansClasse(C_RelationClasseEleve().Eleve, C_RelationClasseEleve().Classe);
}

// ---------------------------------------------------------------- counts

uint32_t CompterElevesDeClasse(uint32_t classe, double debut, double fin) {
    return static_cast<uint32_t>(ElevesDeClasseEntreDates(classe, debut, fin).size());
}
uint32_t ClasseCompterEleves(double debut, double fin) { return CompterElevesDeClasse(NumeroRelationClasseEleve(TC_RelationClasseEleve()), debut, fin); }

uint32_t CompterElevesDesClasses(double debut, double fin) {
    uint32_t n = 0;
    if (TC_RelationClasseEleve()) ParcourirNumeros(TC_RelationClasseEleve(), [&] {
        // Adds up class by class, so a pupil who was in two classes during the period counts
        // twice.
        n += CompterElevesDeClasse(NumeroRelationClasseEleve(TC_RelationClasseEleve()), debut, fin);
        return false;
    });
    return n;
}

uint32_t CompterElevesSansClasse(double debut, double fin) {
    uint32_t n = 0;
    if (TE_RelationClasseEleve()) ParcourirNumeros(TE_RelationClasseEleve(), [&] {
        // One overlapping day is enough for a pupil not to be counted.
        if (ClassesDeLEleveEntreDates(NumeroRelationClasseEleve(TE_RelationClasseEleve()), debut, fin).empty()) ++n;
        return false;
    });
    return n;
}

namespace {
// The pupils of the class over the period that the test keeps (each made current for it).
uint32_t CompterRetenus(uint32_t classe, double debut, double fin, const std::function<bool()>& garder) {
    const std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(classe, debut, fin);
    // Without a test the size of the list is enough and no pupil record has to be visited.
    if (!garder) return static_cast<uint32_t>(eleves.size());
    uint32_t n = 0;
    for (uint32_t eleve : eleves)
        SurEnregistrement(UniteEleves(), eleve, [&] {
            if (garder()) ++n;
        });
    return n;
}
std::function<bool()> DeSexe(uint8_t sexe) {
    // Reads the current pupil, so it has to run where each pupil has been made current, as
    // CompterRetenus and SansClasse do.
    return [sexe] { return EleveCourant().Sexe == sexe; };
}
// Sum over the classes (record order) that `classe` keeps.
uint32_t SommeClasses(double debut, double fin, const std::function<bool(const Classe&)>& classe,
                      const std::function<bool()>& garder) {
    uint32_t n = 0;
    if (TC_RelationClasseEleve()) ParcourirNumeros(TC_RelationClasseEleve(), [&] {
        // An empty `classe` keeps every class. A pupil with memberships in two kept classes is
        // counted in both.
        if (!classe || classe(ClasseCourante())) n += CompterRetenus(NumeroRelationClasseEleve(TC_RelationClasseEleve()), debut, fin, garder);
        return false;
    });
    return n;
}
uint32_t SansClasse(double debut, double fin, const std::function<bool()>& garder) {
    uint32_t n = 0;
    if (TE_RelationClasseEleve()) ParcourirNumeros(TE_RelationClasseEleve(), [&] {
        if (ClassesDeLEleveEntreDates(NumeroRelationClasseEleve(TE_RelationClasseEleve()), debut, fin).empty() && (!garder || garder())) ++n;
        return false;
    });
    return n;
}
uint32_t NiveauCourant_() { return UniteNiveaux().Table() ? StockageNumeroRecordCourant(UniteNiveaux().Table()) : 0; }
uint32_t DuNiveau(double debut, double fin, const std::function<bool()>& garder) {
    // The level is the current one of the levels table; with none current the count is 0 rather
    // than the classes without a level.
    const uint32_t niveau = NiveauCourant_();
    if (niveau == 0) return 0;
    return SommeClasses(debut, fin, [niveau](const Classe& c) { return c.Niveau == niveau; }, garder);
}
// The classes of which the connected teacher is head teacher (all, or those of the brevet level).
uint32_t DesClassesPrincipales(double debut, double fin, bool brevet) {
    // Record number 0 means that no teacher is connected, and then there is nothing to count.
    if (ProfesseurConnecte == 0 || !TC_RelationClasseEleve()) return 0;
    std::vector<uint32_t> classes;
    auto rappel = [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        return false;
    };
    if (brevet)
        ProfesseurParcourirClassesPrincipalesBrevet(ProfesseurConnecte, rappel, &classes);
    else
        ProfesseurParcourirClassesPrincipales(ProfesseurConnecte, rappel, &classes);
    uint32_t n = 0;
    for (uint32_t classe : classes) n += CompterElevesDeClasse(classe, debut, fin);
    return n;
}
} // namespace

uint32_t NiveauCompterElevesEntreDates(double debut, double fin) { return DuNiveau(debut, fin, {}); }
uint32_t ProfesseurConnecteCompterEleves(double debut, double fin) { return DesClassesPrincipales(debut, fin, false); }
uint32_t ProfesseurConnecteCompterElevesEnTroisieme(double debut, double fin) {
    return DesClassesPrincipales(debut, fin, true);
}
uint32_t ClasseCompterElevesDeSexe(uint8_t sexe, double debut, double fin) {
    return CompterRetenus(NumeroRelationClasseEleve(TC_RelationClasseEleve()), debut, fin, DeSexe(sexe));
}
uint32_t CompterElevesDesClassesDeSexe(uint8_t sexe, double debut, double fin) {
    return SommeClasses(debut, fin, {}, DeSexe(sexe));
}
uint32_t NiveauCompterElevesEntreDatesDeSexe(uint8_t sexe, double debut, double fin) {
    return DuNiveau(debut, fin, DeSexe(sexe));
}
uint32_t CompterElevesSansClasseDeSexe(uint8_t sexe, double debut, double fin) {
    return SansClasse(debut, fin, DeSexe(sexe));
}

uint32_t ClasseCompterElevesDuJeuCoefficients(uint32_t jeu) {
    const double p = PremiereRelationClasseEleve();
    const auto& h = NotesDonnees.JeuCoefficientsEleve;
    return CompterRetenus(NumeroRelationClasseEleve(TC_RelationClasseEleve()), p, p + 364, [&] {
        // The current pupil is the one being tested, as CompterRetenus makes each one current
        // before calling.
        const uint32_t sien = h(NumeroRelationClasseEleve(TE_RelationClasseEleve()), 0);
        return sien == jeu;
    });
}
bool ClasseAElevesAvecJeuCoefficients() {
    const auto& h = NotesDonnees.JeuCoefficientsEleve;
    const double p = PremiereRelationClasseEleve();
    for (uint32_t eleve : ElevesDeClasseEntreDates(NumeroRelationClasseEleve(TC_RelationClasseEleve()), p, p + 364))
        if (h(eleve, 1) != 0) return true;
    return false;
}

// ---------------------------------------------------------------- after a load

void RelationsClasseEleveAlignerSurAnnee() {
    // Runs when the flag says that no loaded membership began on the year's first day, and only
    // for files older than version 2.0.1.0.
    if (!T_RelationClasseEleve() || !TE_RelationClasseEleve() || !AucuneRelationClasseEleveAuPremierJour || !EstVersionFichierAnterieure(2, 0, 1, 0)) return;
    const double p = PremiereRelationClasseEleve();
    TPositionSauvee pe(TE_RelationClasseEleve());
    ParcourirNumeros(TE_RelationClasseEleve(), [&] {
        const uint32_t eleve = NumeroRelationClasseEleve(TE_RelationClasseEleve());
        for (uint32_t n : DeLEleveRelationClasseEleve(eleve)) {
            if (!AllerRelationClasseEleve(n)) continue;
            const RelationClasseEleve r = C_RelationClasseEleve();
            // Memberships outside the year that end before the first one meeting it are removed
            // with their marks. That first one is aligned and the loop then stops.
            if (!RencontreRelationClasseEleve(r, p, p + 364)) {
                SupprimerRelationClasseEleveEtNotes();
                continue;
            }
            // Read before the membership changes: the groups the pupil was in on its first day are
            // the ones that follow the new start.
            const std::vector<uint32_t> groupes = GroupesDeLEleve(eleve, r.DateDebut, r.DateDebut);
            if (r.DateDebut < p) {
                // Example: year from 1000, membership 990..1200. Taking the pupil out of class
                // over 990..999 moves the start to 1000, and the groups lose the same days.
                PlacerEleveDansClasse(0, r.DateDebut, p - 1);
                for (uint32_t g : groupes) GroupeRetirerEleveEntreDates(eleve, g, r.DateDebut, p - 1);
            } else if (r.DateDebut > p) {
                // Example: year from 1000, membership 1010..1200. Days 1000..1009 are created in
                // the same class and merged with it into 1000..1200, and the groups are extended
                // to match.
                PlacerEleveDansClasse(r.Classe, p, r.DateDebut - 1);
                for (uint32_t g : groupes) GroupeAjouterEleve(eleve, g, p, r.DateDebut - 1);
            }
            break;
        }
        return false;
    });
}

void RelationsClasseEleveVerifier() {
    // Applies only while a file is being converted.
    if (!T_RelationClasseEleve() || !ConversionEnCours) return;
    const double p = PremiereRelationClasseEleve();
    ParcourirNumeros(T_RelationClasseEleve(), [&] {
        const RelationClasseEleve r = C_RelationClasseEleve();
        if (r.Classe == 0 || r.Eleve == 0) {
            SupprimerRelationClasseEleve();
            return false;
        }
        SurRelationClasseEleve(TE_RelationClasseEleve(), r.Eleve, [&] {
            if (!EleveCourant().Historique) return true;
            const uint32_t relation = StockageNumeroRecordCourant(T_RelationClasseEleve());
            // A pupil marked as historic who has marks this year is in fact in use, so the mark of
            // history is taken off and the membership stays. Without marks, the membership goes.
            if (NotesEntre(r.Eleve, p, p + 364) > 0) {
                ModifierHistoriqueEleve(false);
            } else if (AllerRelationClasseEleve(relation)) {
                SupprimerRelationClasseEleveEtNotes();
            }
            return true;
        });
        return false;
    });
}

// ---------------------------------------------------------------- unit

namespace {

// A class is in use when one of its pupils, over all dates, has a mark in a service of the class.
std::optional<std::string> ClasseAvecNotes(uint32_t classe) {
    if (!T_RelationClasseEleve()) return std::nullopt;
    TPositionSauvee position(T_RelationClasseEleve());
    // The lower bound lies before any date, so memberships ended long ago still count. The search
    // stops at the first one with marks.
    for (uint32_t n : DeLaClasse(classe, -1e300))
        if (AllerRelationClasseEleve(n) && RelationClasseEleveANotes()) return std::string();
    return std::nullopt;
}

// A class leaving the year: each of its pupils, over all dates, is put into
// no class over all dates, which takes him out of his groups too.
void RetirerElevesDeLaClasse(uint32_t classe) {
    if (!T_RelationClasseEleve() || !TE_RelationClasseEleve()) return;
    // The list is complete before the first pupil is changed, so removing memberships does not
    // disturb it. Class 0 over the whole span concerns all the pupil's memberships in it, not just
    // those in this class.
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, -1e300, kFinOuverte)) AffecterEleveALaClasse(eleve, 0, 0, kFinOuverte);
}

} // namespace

void InitialiserRelationsClasseEleve() {
    // The unit is built before the subscriptions, since the handlers read its table as soon as
    // events arrive.
    ConstruireUnite(UniteRelationClasseEleve, DescriptionRelationsClasseEleve());
    ClassesRelationClasseEleve_ = VoisineParTag(".CLA");
    ElevesRelationClasseEleve_ = VoisineParTag(".ELE");
    EvenementsTable& classes = EvenementsDe(".CLA");
    classes.AbonnerVeto(kAbonneRelationsClasseEleve, ClasseAvecNotes);
    // Archiving and deleting a class share one handler. It runs before the deletion, while the
    // class record and its memberships can still be read.
    classes.AbonnerArchivage(kAbonneRelationsClasseEleve, RetirerElevesDeLaClasse);
    classes.AbonnerAvantSuppression(kAbonneRelationsClasseEleve, RetirerElevesDeLaClasse);
}

void FinaliserRelationsClasseEleve() {
    // The handlers go first, so no class event reaches them once the table is gone.
    EvenementsEnregistrements.Desabonner(kAbonneRelationsClasseEleve);
    NotesDonnees = {};
    UniteRelationClasseEleve.reset();
}

} // namespace tvl
