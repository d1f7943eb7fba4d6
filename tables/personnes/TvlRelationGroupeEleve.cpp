/*
 * Keeps the table of dated links between pupils and groups, and answers questions about them over
 * closed day intervals. Liens seeks in one of two mirrored indexes and returns a list of record
 * numbers; the finders, walks, counts and edits then go through that list, making each link
 * current in turn. Much of the code shares the table's single cursor and current record, so it
 * saves the position around a search or copies the record before moving. Edits run inside a
 * command bracket and report the pupil and group to SuivreAppartenancesGroupe once written.
 * InitialiserRelationsGroupeEleve must have run before links are read or changed.
 */
#include "tables/personnes/TvlRelationGroupeEleve.h"

#include <algorithm>
#include <memory>

#include "recordstore/Commandes.h"
#include "tables/services/CrochetsServices.h"
#include "tables/ShortString.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

// The two indexes hold the same three fields with the first two swapped: one serves searches by
// group, the other searches by pupil.
constexpr uint32_t kIndexGroupe = 2, kIndexEleveRelationGroupeEleve = 3;
// Three 4-byte integers and two 8-byte reals: 12 + 16 = 28. The record in memory takes 32 bytes
// because CleFichier is not written, so this size must follow the coder and decoder, not sizeof.
constexpr uint32_t kTailleDisqueRelationGroupeEleve = 28;
// Sorts before any real day, so a search key ending with it falls ahead of the first link of its
// pair.
constexpr double kAvantTout = -1e300;

// Filled by InitialiserRelationsGroupeEleve, whereas the pupils' neighbour is fetched again at
// each use.
TableVoisine GroupesRelationGroupeEleve;
const TableVoisine& ElevesRelationGroupeEleve() { return ElevesVoisins(); }

// On disk a link refers to its group and pupil by Ident; in memory it holds their record numbers.
// The fields lie at offsets 0, 4, 8, 12 and 20, and CoderRelationGroupeEleve must keep exactly the
// same layout.
bool DecoderRelationGroupeEleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationGroupeEleve*>(m);
    r.Ident = LireU32(d);
    r.Groupe = NumeroDepuisIdentLu(GroupesRelationGroupeEleve, LireU32(d + 4));
    r.Eleve = NumeroDepuisIdentLu(ElevesRelationGroupeEleve(), LireU32(d + 8));
    r.DateDebut = LireDouble(d + 12);
    r.DateFin = LireDouble(d + 20);
    return true;
}

void CoderRelationGroupeEleve(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationGroupeEleve*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(GroupesRelationGroupeEleve, r.Groupe), d + 4);
    EcrireU32(IdentPourDisque(ElevesRelationGroupeEleve(), r.Eleve), d + 8);
    EcrireDouble(r.DateDebut, d + 12);
    EcrireDouble(r.DateFin, d + 20);
}

// The key parts point into the table's current record, which is why Liens can set up a search by
// writing its keys there. The first day comes last in both keys, so the links of one pupil and
// group follow each other by date.
void DefinirIndexRelationGroupeEleve(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationGroupeEleve>(t);
    StockageDefinirIndex(t, kIndexGroupe, 3, true);
    StockageDefinirPartieCle(t, kIndexGroupe, 1, &b.Groupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexGroupe, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexGroupe, 3, &b.DateDebut, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexEleveRelationGroupeEleve, 3, true);
    StockageDefinirPartieCle(t, kIndexEleveRelationGroupeEleve, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveRelationGroupeEleve, 2, &b.Groupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveRelationGroupeEleve, 3, &b.DateDebut, 8, ComparerReels);
}

// A link whose group or pupil is gone, or whose dates are reversed, is not kept.
bool EcarterRelationGroupeEleve(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const RelationGroupeEleve*>(m);
    // The negated comparison also discards a link with a NaN date, which a plain DateDebut >
    // DateFin would let through.
    return r.Groupe == 0 || r.Eleve == 0 || !(r.DateDebut <= r.DateFin);
}

// Exists between InitialiserRelationsGroupeEleve and FinaliserRelationsGroupeEleve; outside that
// span the pointer is null.
std::unique_ptr<TUniteTable> UniteRelationGroupeEleve;

RelationGroupeEleve& C_RelationGroupeEleve() { return RelationGroupeEleveCourante(); }
uint32_t NumeroCourantRelationGroupeEleve() { return StockageNumeroRecordCourant(UniteRelationGroupeEleve->Table()); }
// Both ends count as days of the interval: a link 10 to 20 meets 20 to 25, since 20 >= 20, but not
// 21 to 25.
bool RencontreRelationGroupeEleve(const RelationGroupeEleve& r, double debut, double fin) { return r.DateDebut <= fin && r.DateFin >= debut; }
// Wider than RencontreRelationGroupeEleve by one day on each side, so adjacent intervals count
// too. A link 10 to 20 touches 21 to 25 (20 + 1 >= 21) but not 22 to 25, where day 21 stays free.
bool Touche(const RelationGroupeEleve& r, double debut, double fin) {
    return r.DateDebut <= fin + 1 && r.DateFin + 1 >= debut;
}

// The links whose first key (group or pupil) is `premier`, and second key `second` unless 0, in
// the index's order; cursor kept.
std::vector<uint32_t> Liens(uint32_t index, uint32_t premier, uint32_t second) {
    // The numbers are gathered before anything is done with them, so callers may delete links or
    // change their dates, which moves entries in the index, without disturbing the walk.
    std::vector<uint32_t> liens;
    TTableStockage* t = UniteRelationGroupeEleve->Table();
    // Needed because the search below overwrites the current record with its keys and then moves
    // the cursor.
    TPositionSauvee position(t);
    RelationGroupeEleve& b = C_RelationGroupeEleve();
    const bool parGroupe = index == kIndexGroupe;
    (parGroupe ? b.Groupe : b.Eleve) = premier;
    (parGroupe ? b.Eleve : b.Groupe) = second;
    // With `second` at 0 the key sorts before all links of `premier`, as kept links have nonzero
    // numbers; otherwise it sorts just before the first link of the pair.
    b.DateDebut = kAvantTout;
    StockageChercherCle(t, index);
    for (bool ok = StockageStatut > 0; ok; ok = StockageAllerAuSuivant(t, index)) {
        const uint32_t a = parGroupe ? C_RelationGroupeEleve().Groupe : C_RelationGroupeEleve().Eleve, s = parGroupe ? C_RelationGroupeEleve().Eleve : C_RelationGroupeEleve().Groupe;
        // The index groups equal keys together, so the first entry with another key ends the run.
        // With `second` at 0 only the first key is compared, and the run covers the whole group or
        // pupil.
        if (a != premier || (second != 0 && s != second)) break;
        liens.push_back(NumeroCourantRelationGroupeEleve());
    }
    return liens;
}
std::vector<uint32_t> LiensEleveGroupe(uint32_t eleve, uint32_t groupe) { return Liens(kIndexEleveRelationGroupeEleve, eleve, groupe); }

bool AllerRelationGroupeEleve(uint32_t numero) { return StockageAllerAuRecord(UniteRelationGroupeEleve->Table(), numero); }

// A first day equal to the last is accepted and makes a one-day link. The refusal is signalled
// here, so callers only have to return False.
bool DatesAcceptables(double debut, double fin) {
    if (debut <= fin) return true;
    SignalerRefusServices("TvlAppartenanceDatesInversees");
    return false;
}

void NotifierRelationGroupeEleve(uint32_t eleve, uint32_t groupe) { SuivreAppartenancesGroupe(eleve, groupe); }

// Works on the current link, which the caller must have positioned. Starting from a copy of it
// keeps its Ident, group and pupil, and only the dates change. Neither the order of the dates nor
// overlaps are checked here.
bool EcrireRelationGroupeEleve(double debut, double fin, uint32_t commande) {
    RelationGroupeEleve r = C_RelationGroupeEleve();
    r.DateDebut = debut;
    r.DateFin = fin;
    return UniteRelationGroupeEleve->Modifier(&r, commande);
}

// The current link with new dates: refused when reversed or when it would meet another link of
// the same pupil and group.
bool ChangerDates(double debut, double fin, uint32_t commande) {
    if (!DatesAcceptables(debut, fin)) return false;
    // The number and the copy are taken first because the check below makes other links current.
    const uint32_t numero = NumeroCourantRelationGroupeEleve();
    const RelationGroupeEleve r = C_RelationGroupeEleve();
    {
        // The inner block matters: its end puts the cursor back on the link being changed, and
        // EcrireRelationGroupeEleve writes whichever link is current.
        TPositionSauvee position(UniteRelationGroupeEleve->Table());
        // Adjacent links are refused as well as overlapping ones. With links 1 to 10 and 20 to 30,
        // moving the first one's last day to 18 passes, but 19 is refused because 20 <= 19 + 1.
        for (uint32_t autre : LiensEleveGroupe(r.Eleve, r.Groupe))
            if (autre != numero && AllerRelationGroupeEleve(autre) && Touche(C_RelationGroupeEleve(), debut, fin)) {
                SignalerRefusServices("TvlAppartenanceChevauchement");
                return false;
            }
    }
    const bool ok = EcrireRelationGroupeEleve(debut, fin, commande);
    if (ok) NotifierRelationGroupeEleve(r.Eleve, r.Groupe);
    return ok;
}

// `fin` tells which end receives the date; the other end is read from each link in turn. Each link
// goes through ChangerDates with its checks, and a refused one does not stop the rest. The cursor
// is restored last, after the bracket objects are destroyed.
void ChangerListe(const std::vector<uint32_t>& liens, double date, bool fin, uint32_t commande) {
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    for (uint32_t numero : liens)
        if (AllerRelationGroupeEleve(numero)) ChangerDates(fin ? C_RelationGroupeEleve().DateDebut : date, fin ? date : C_RelationGroupeEleve().DateFin, commande);
}

// The walk of the links of one group (pupil), each pupil (group) made current in its table.
bool ParcourirLiensRelationGroupeEleve(uint32_t index, uint32_t premier, const TableVoisine& autre, RappelAppartenances rappel, void* donnees,
                    bool direct, double debut, double fin) {
    const std::vector<uint32_t> liens = Liens(index, premier, 0);
    TTableStockage* t = UniteRelationGroupeEleve->Table();
    TPositionSauvee position(t);
    const TableVoisine* a = &autre;
    // The neighbour's hooks are optional, so each is tested before use. Saving is paired by hand
    // with the restore after the loop, so a return added in between would leave the neighbour's
    // cursor moved.
    if (a->SauverPosition) a->SauverPosition();
    std::vector<uint32_t> vus;
    bool resultat = false;
    for (uint32_t numero : liens) {
        if (!AllerRelationGroupeEleve(numero) || !RencontreRelationGroupeEleve(C_RelationGroupeEleve(), debut, fin)) continue;
        const uint32_t membre = index == kIndexGroupe ? C_RelationGroupeEleve().Eleve : C_RelationGroupeEleve().Groupe;
        // Without `direct`, a member with several links in the interval is reported for the first
        // one only; with it, once per link.
        if (!direct) {
            if (std::find(vus.begin(), vus.end(), membre) != vus.end()) continue;
            vus.push_back(membre);
        }
        if (a->AllerA) a->AllerA(membre);
        // The link is made current again after the neighbour has moved, so the callback finds both
        // the member and its link in place.
        AllerRelationGroupeEleve(numero);
        // True from the callback stops the walk and becomes the result; a walk that runs to its
        // end gives False.
        if ((resultat = rappel(donnees))) break;
    }
    if (a->RestaurerPosition) a->RestaurerPosition();
    return resultat;
}

uint32_t GroupeCourantNumero() { return StockageNumeroRecordCourant(UniteGroupes().Table()); }

// The distinct classes of the group's pupils over the interval, in the order first met; for each
// pupil kept by the filter.
template <class Filtre>
std::vector<uint32_t> ClassesDuGroupe(uint32_t groupe, double debut, double fin, Filtre garder) {
    std::vector<uint32_t> classes;
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    std::vector<uint32_t> eleves;
    for (uint32_t numero : Liens(kIndexGroupe, groupe, 0)) {
        if (!AllerRelationGroupeEleve(numero) || !RencontreRelationGroupeEleve(C_RelationGroupeEleve(), debut, fin)) continue;
        if (std::find(eleves.begin(), eleves.end(), C_RelationGroupeEleve().Eleve) != eleves.end()) continue;
        eleves.push_back(C_RelationGroupeEleve().Eleve);
        // The classes are asked for only over the days shared by the link and the interval: a link
        // 10 to 20 within 15 to 30 gives 15 to 20. A class the pupil had outside his membership
        // therefore does not count.
        for (uint32_t classe : ClassesDeLEleveEntreDates(C_RelationGroupeEleve().Eleve, std::max(debut, C_RelationGroupeEleve().DateDebut), std::min(fin, C_RelationGroupeEleve().DateFin)))
            if (garder(classe) && std::find(classes.begin(), classes.end(), classe) == classes.end()) classes.push_back(classe);
    }
    return classes;
}
std::vector<uint32_t> ClassesDuGroupe(uint32_t groupe, double debut, double fin) {
    return ClassesDuGroupe(groupe, debut, fin, [](uint32_t) { return true; });
}

// The distinct pupils of the group who are, at some day of their membership within the interval,
// in a class kept by the filter.
template <class Filtre>
uint32_t CompterElevesDansClasses(uint32_t groupe, double debut, double fin, Filtre garder) {
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    // Holds only pupils already counted. One whose first link gives no matching class is not
    // listed, so a later link of his can still count him.
    std::vector<uint32_t> eleves;
    for (uint32_t numero : Liens(kIndexGroupe, groupe, 0)) {
        if (!AllerRelationGroupeEleve(numero) || !RencontreRelationGroupeEleve(C_RelationGroupeEleve(), debut, fin)) continue;
        if (std::find(eleves.begin(), eleves.end(), C_RelationGroupeEleve().Eleve) != eleves.end()) continue;
        for (uint32_t classe : ClassesDeLEleveEntreDates(C_RelationGroupeEleve().Eleve, std::max(debut, C_RelationGroupeEleve().DateDebut), std::min(fin, C_RelationGroupeEleve().DateFin)))
            if (garder(classe)) {
                eleves.push_back(C_RelationGroupeEleve().Eleve);
                // One matching class is enough; going on would enter the same pupil again for a
                // second one.
                break;
            }
    }
    return static_cast<uint32_t>(eleves.size());
}

uint32_t NiveauDe(uint32_t classe) { return LireNiveauClasse(classe); }
// Gives 0 when the pupils' neighbour has no hook for its current number, and GroupeAjouterEleve
// refuses 0.
uint32_t EleveCourantNumeroRelationGroupeEleve() { return ElevesRelationGroupeEleve().NumeroCourant ? ElevesRelationGroupeEleve().NumeroCourant() : 0; }

} // namespace

// Ties the 28-byte layout to its decoder, and gives the table its coder, its indexes and the test
// that discards unusable links on reading.
DescriptionTable DescriptionRelationsGroupeEleve() {
    DescriptionTable d;
    DecrireEnregistrement<RelationGroupeEleve>(d);
    d.Tag = ".RGE";
    d.NumeroTable = 48;
    d.EmplacementCompteur = 45;
    d.OctetCommande = 0x37;
    d.TailleDisque = kTailleDisqueRelationGroupeEleve;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisqueRelationGroupeEleve, DecoderRelationGroupeEleve}};
    d.Coder = CoderRelationGroupeEleve;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationGroupeEleve;
    d.IndexNom = kIndexEleveRelationGroupeEleve;
    d.Ecarter = EcarterRelationGroupeEleve;
    return d;
}

TVL_DEFINIR_UNITE(RelationGroupeEleve, RelationsGroupeEleve, RelationGroupeEleveCourante, *UniteRelationGroupeEleve)

bool GroupeAjouterEleve(uint32_t eleve, uint32_t groupe, double debut, double fin) {
    // The dates are tested first, so a reversed interval is refused with its reason even when a
    // number is 0; a zero number alone signals nothing here.
    if (!DatesAcceptables(debut, fin) || eleve == 0 || groupe == 0) return false;
    TCommandeEnCours cmd(CM_AJOUTER_ELEVE_AU_GROUPE);
    TCrochetTable crochet;
    // Every link that overlaps or touches the interval widens it and goes, but the first, which
    // takes the merged dates.
    uint32_t garde = 0;
    std::vector<uint32_t> fondus;
    // Adding 11 to 19 to links 1 to 10 and 20 to 30 widens the interval to 1 to 19, then to 1 to
    // 30; the first link is kept and the second is to be deleted. One pass is enough as long as
    // the stored links of the pair do not touch each other, since widening to one cannot then
    // reach another.
    for (uint32_t numero : LiensEleveGroupe(eleve, groupe)) {
        if (!AllerRelationGroupeEleve(numero) || !Touche(C_RelationGroupeEleve(), debut, fin)) continue;
        debut = std::min(debut, C_RelationGroupeEleve().DateDebut);
        fin = std::max(fin, C_RelationGroupeEleve().DateFin);
        (garde ? fondus.push_back(numero) : void(garde = numero));
    }
    // The absorbed links go before the kept one is widened, so it does not grow over links still
    // in the table.
    for (uint32_t numero : fondus)
        if (AllerRelationGroupeEleve(numero)) UniteRelationGroupeEleve->Supprimer(CM_DETRUIRE_RELATION_GROUPE_ELEVE);
    bool ok;
    if (garde) {
        // Nothing is written when the kept link already covers the interval, as when 12 to 15 is
        // added to 10 to 20. The call still succeeds and still notifies.
        ok = AllerRelationGroupeEleve(garde) && (C_RelationGroupeEleve().DateDebut == debut && C_RelationGroupeEleve().DateFin == fin ? true : EcrireRelationGroupeEleve(debut, fin, CM_MODIFIER_RELATION_GROUPE_ELEVE));
    } else {
        RelationGroupeEleve r;
        RelationsGroupeEleveInitialiserEnregistrement(r);
        r.Groupe = groupe;
        r.Eleve = eleve;
        r.DateDebut = debut;
        r.DateFin = fin;
        ok = UniteRelationGroupeEleve->Creer(&r, CM_CREER_RELATION_GROUPE_ELEVE);
    }
    if (ok) NotifierRelationGroupeEleve(eleve, groupe);
    return ok;
}

bool CreerGroupeEleveCourant(double debut, double fin) {
    return GroupeAjouterEleve(EleveCourantNumeroRelationGroupeEleve(), GroupeCourantNumero(), debut, fin);
}

// Answers True when at least one link meets the interval. The cursor is not kept: a caller that
// relies on its current link must position it again.
bool GroupeRetirerEleveEntreDates(uint32_t eleve, uint32_t groupe, double debut, double fin) {
    if (!DatesAcceptables(debut, fin)) return false;
    TCommandeEnCours cmd(CM_DETRUIRE_RELATION_GROUPE_ELEVE);
    TCrochetTable crochet;
    bool change = false;
    for (uint32_t numero : LiensEleveGroupe(eleve, groupe)) {
        if (!AllerRelationGroupeEleve(numero) || !RencontreRelationGroupeEleve(C_RelationGroupeEleve(), debut, fin)) continue;
        // The original dates are needed after the link has been rewritten, in particular for the
        // second half of a split, so they are read from a copy.
        const RelationGroupeEleve r = C_RelationGroupeEleve();
        change = true;
        // The link lies wholly inside the interval, ends included, and no day of it remains.
        if (r.DateDebut >= debut && r.DateFin <= fin) {
            UniteRelationGroupeEleve->Supprimer(CM_DETRUIRE_RELATION_GROUPE_ELEVE);
        } else if (r.DateDebut < debut && r.DateFin > fin) {
            // Split: the link keeps the days before, a new one takes the days after.
            EcrireRelationGroupeEleve(r.DateDebut, debut - 1, CM_MODIFIER_DATE_FIN_RELATION_GROUPE_ELEVE);
            // Removing 10 to 15 from a link 1 to 30 leaves 1 to 9 in the existing link and puts 16
            // to 30 in this one. The existing link is shortened first, so the two do not overlap
            // when this one is created.
            RelationGroupeEleve apres = r;
            apres.DateDebut = fin + 1;
            UniteRelationGroupeEleve->Creer(&apres, CM_CREER_RELATION_GROUPE_ELEVE);
        } else if (r.DateDebut < debut) {
            // Only the end is cut: a link 1 to 12 less 10 to 15 becomes 1 to 9. Shrinking cannot
            // make a link meet another, so the overlap check of ChangerDates is not needed.
            EcrireRelationGroupeEleve(r.DateDebut, debut - 1, CM_MODIFIER_DATE_FIN_RELATION_GROUPE_ELEVE);
        } else {
            // Only the beginning is cut: a link 12 to 30 less 10 to 15 becomes 16 to 30.
            EcrireRelationGroupeEleve(fin + 1, r.DateFin, CM_MODIFIER_DATE_DEBUT_RELATION_GROUPE_ELEVE);
        }
    }
    // One notification covers the whole removal, however many links were touched.
    if (change) NotifierRelationGroupeEleve(eleve, groupe);
    return change;
}

bool GroupeRetirerEleve(uint32_t eleve, uint32_t groupe, double debut, double fin) {
    return GroupeRetirerEleveEntreDates(eleve, groupe, debut, fin);
}

bool GroupeSupprimerAppartenance() {
    // The pupil and group are copied before the deletion, because the notification needs them once
    // the link is gone.
    const RelationGroupeEleve r = C_RelationGroupeEleve();
    const bool ok = UniteRelationGroupeEleve->Supprimer(CM_DETRUIRE_RELATION_GROUPE_ELEVE);
    if (ok) NotifierRelationGroupeEleve(r.Eleve, r.Groupe);
    return ok;
}

bool QuitterGroupeEleve() { return GroupeSupprimerAppartenance(); }

bool ModifierDateDebutRelationGroupeEleve(double date) {
    return ChangerDates(date, C_RelationGroupeEleve().DateFin, CM_MODIFIER_DATE_DEBUT_RELATION_GROUPE_ELEVE);
}

bool FinirAppartenanceGroupe(double date) {
    return ChangerDates(C_RelationGroupeEleve().DateDebut, date, CM_MODIFIER_DATE_FIN_RELATION_GROUPE_ELEVE);
}

void RelationsGroupeEleveModifierSortie(const std::vector<uint32_t>& liens, double date) {
    ChangerListe(liens, date, true, CM_MODIFIER_DATES_FIN_RELATIONS_GROUPE_ELEVE);
}

void RelationsGroupeEleveModifierEntree(const std::vector<uint32_t>& liens, double date) {
    ChangerListe(liens, date, false, CM_MODIFIER_DATES_DEBUT_RELATIONS_GROUPE_ELEVE);
}

// Each deletion notifies for its own pupil and group, as the list may mix several.
void RelationsGroupeEleveSupprimer(const std::vector<uint32_t>& liens) {
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    TCommandeEnCours cmd(CM_DETRUIRE_RELATION_GROUPE_ELEVE);
    TCrochetTable crochet;
    for (uint32_t numero : liens)
        if (AllerRelationGroupeEleve(numero)) GroupeSupprimerAppartenance();
}

// Only the image's dates are used. The link changed is the current one, and the image's group,
// pupil and Ident are not looked at.
bool RelationGroupeEleveModifier(const RelationGroupeEleve& image) {
    return ChangerDates(image.DateDebut, image.DateFin, CM_MODIFIER_RELATION_GROUPE_ELEVE);
}

bool RelationGroupeEleveTrouver(uint32_t eleve, uint32_t groupe, double date) {
    return RelationGroupeEleveTrouverDansPeriode(eleve, groupe, date, date);
}

bool RelationGroupeEleveTrouverDansPeriode(uint32_t eleve, uint32_t groupe, double debut, double fin) {
    uint32_t trouve = 0;
    // The loop does not stop at the first match, so the latest link wins. With links 1 to 10, 20
    // to 30 and 40 to 50 and the interval 5 to 25, the second is retained while the cursor ends on
    // the third, hence the return to `trouve` afterwards.
    for (uint32_t numero : LiensEleveGroupe(eleve, groupe))
        if (AllerRelationGroupeEleve(numero) && RencontreRelationGroupeEleve(C_RelationGroupeEleve(), debut, fin)) trouve = numero;
    return trouve && AllerRelationGroupeEleve(trouve);
}

bool RelationsGroupeEleveTrouverDerniere(uint32_t eleve, uint32_t groupe) {
    const std::vector<uint32_t> liens = LiensEleveGroupe(eleve, groupe);
    // The links of a pair come in order of first day, so the last in the list is the most recent.
    return !liens.empty() && AllerRelationGroupeEleve(liens.back());
}

bool GroupeParcourirEleves(RappelAppartenances rappel, void* donnees, bool direct, double debut, double fin) {
    return ParcourirLiensRelationGroupeEleve(kIndexGroupe, GroupeCourantNumero(), ElevesRelationGroupeEleve(), rappel, donnees, direct, debut, fin);
}

bool EleveParcourirGroupes(RappelAppartenances rappel, void* donnees, bool direct, double debut, double fin) {
    return ParcourirLiensRelationGroupeEleve(kIndexEleveRelationGroupeEleve, EleveCourantNumeroRelationGroupeEleve(), GroupesRelationGroupeEleve, rappel, donnees, direct, debut, fin);
}

bool EleveEstDansGroupe(uint32_t groupe, double debut, double fin) {
    // RelationGroupeEleveTrouverDansPeriode makes the link it finds current; saving the position
    // turns it into a plain question.
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    return RelationGroupeEleveTrouverDansPeriode(EleveCourantNumeroRelationGroupeEleve(), groupe, debut, fin);
}

bool EleveEstDansGroupeALaDate(uint32_t groupe, double date) { return EleveEstDansGroupe(groupe, date, date); }

bool EleveSuitServiceEntreDates(uint32_t eleve, uint32_t service, uint32_t classe, double debut, double fin) {
    if (eleve == 0) return false;
    Service s{};
    if (!SurEnregistrement(UniteServices(), service, [&] { s = ServiceCourant(); })) return false;
    // The class given takes precedence over the service's own, and 0 in both drops the class
    // condition.
    const uint32_t c = classe != 0 ? classe : s.Classe;
    if (c != 0) {
        const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(eleve, debut, fin);
        if (std::find(classes.begin(), classes.end(), c) == classes.end()) return false;
    }
    // Without a group the class test alone decides. With one, class and group are tested
    // separately over the interval: a pupil in the class from 1 to 10 and in the group from 20 to
    // 30 follows the service over 1 to 30, though on no day is he in both.
    if (s.Groupe == 0) return true;
    if (!UniteRelationGroupeEleve->Table()) return false;
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    return RelationGroupeEleveTrouverDansPeriode(eleve, s.Groupe, debut, fin);
}

bool EleveSuitService(uint32_t service, uint32_t classe, const SelectionPeriode& p) {
    return EleveSuitServiceEntreDates(NumeroCourant(UniteEleves()), service, classe, p.DateDebut, p.DateFin);
}

double DateDebutEleveDansGroupe(double debut, double fin) {
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    // Links come by date, so the first that meets the interval holds the earliest day, brought
    // back to `debut` if it began before: a link 1 to 20 within 10 to 30 gives 10.
    for (uint32_t numero : LiensEleveGroupe(EleveCourantNumeroRelationGroupeEleve(), GroupeCourantNumero()))
        if (AllerRelationGroupeEleve(numero) && RencontreRelationGroupeEleve(C_RelationGroupeEleve(), debut, fin)) return std::max(C_RelationGroupeEleve().DateDebut, debut);
    return 0;
}

double DateFinEleveDansGroupe(double debut, double fin) {
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    double date = 0;
    // Unlike DateDebutEleveDansGroupe, this goes through to the end, so the last link that meets
    // the interval sets the result. A link 10 to 40 within 1 to 30 gives 30.
    for (uint32_t numero : LiensEleveGroupe(EleveCourantNumeroRelationGroupeEleve(), GroupeCourantNumero()))
        if (AllerRelationGroupeEleve(numero) && RencontreRelationGroupeEleve(C_RelationGroupeEleve(), debut, fin)) date = std::min(C_RelationGroupeEleve().DateFin, fin);
    return date;
}

uint32_t GroupeCompterEleves(double debut, double fin) {
    std::vector<uint32_t> eleves;
    GroupeListerElevesEntreDates(eleves, debut, fin);
    return static_cast<uint32_t>(eleves.size());
}

void GroupeListerElevesEntreDates(std::vector<uint32_t>& eleves, double debut, double fin) {
    // What the caller's list held is dropped, and it stays empty when no link meets the interval.
    // The pupils come out by record number, the second key of the group index.
    eleves.clear();
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    for (uint32_t numero : Liens(kIndexGroupe, GroupeCourantNumero(), 0))
        if (AllerRelationGroupeEleve(numero) && RencontreRelationGroupeEleve(C_RelationGroupeEleve(), debut, fin) &&
            std::find(eleves.begin(), eleves.end(), C_RelationGroupeEleve().Eleve) == eleves.end())
            eleves.push_back(C_RelationGroupeEleve().Eleve);
}

bool GroupeAEleves(uint32_t groupe, double debut, double fin) {
    // Lets the question be asked before the unit is created, after it is released or while it has
    // no table; the answer is then False.
    if (!UniteRelationGroupeEleve || !UniteRelationGroupeEleve->Table() || groupe == 0) return false;
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    for (uint32_t numero : Liens(kIndexGroupe, groupe, 0))
        if (AllerRelationGroupeEleve(numero) && RencontreRelationGroupeEleve(C_RelationGroupeEleve(), debut, fin)) return true;
    return false;
}

std::vector<uint32_t> ClassesDesElevesDuGroupe(uint32_t groupe, double debut, double fin) {
    if (!UniteRelationGroupeEleve || !UniteRelationGroupeEleve->Table() || groupe == 0) return {};
    return ClassesDuGroupe(groupe, debut, fin);
}

bool GroupeParcourirClasses(RappelAppartenances rappel, void* donnees, double debut, double fin) {
    const TableVoisine& classes = ClassesVoisines();
    // The list is complete before the classes' cursor is saved and moved, so the callback may move
    // the link cursor without affecting which classes follow.
    const std::vector<uint32_t> liste = ClassesDuGroupe(GroupeCourantNumero(), debut, fin);
    if (classes.SauverPosition) classes.SauverPosition();
    bool resultat = false;
    for (uint32_t classe : liste) {
        if (classes.AllerA) classes.AllerA(classe);
        if ((resultat = rappel(donnees))) break;
    }
    if (classes.RestaurerPosition) classes.RestaurerPosition();
    return resultat;
}

bool ClasseParcourirGroupes(RappelAppartenances rappel, void* donnees, double debut, double fin) {
    TTableStockage* groupes = UniteGroupes().Table();
    if (!groupes || !UniteRelationGroupeEleve || !UniteRelationGroupeEleve->Table()) return false;
    TPositionSauvee position(groupes);
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    PeriodeCollecte periode{&ensemble, debut, fin};
    ClasseParcourirEleves(EleveCollecterGroupes, &periode, false, debut, fin);
    // Copying the numbers out lets the set be released before the callbacks run, so the early
    // return below has nothing left to free.
    const std::vector<uint32_t> liste(ensemble.Valeurs, ensemble.Valeurs + ensemble.Nombre);
    LongSetLiberer(ensemble);
    for (uint32_t groupe : liste)
        if (StockageAllerAuRecord(groupes, groupe) && rappel(donnees)) return true;
    return false;
}

uint32_t GroupeNiveauCommun(double debut, double fin) {
    uint32_t commun = 0;
    for (uint32_t classe : ClassesDuGroupe(GroupeCourantNumero(), debut, fin)) {
        const uint32_t niveau = NiveauDe(classe);
        // A single class without a level is enough to give 0, as are two different levels: 3 and 3
        // give 3, but 3 and 5, or 3 and 0, give 0.
        if (niveau == 0 || (commun != 0 && niveau != commun)) return 0;
        commun = niveau;
    }
    return commun;
}

uint8_t GenrePeriodesGroupe(double debut, double fin) {
    uint8_t commun = 0;
    for (uint32_t classe : ClassesDuGroupe(GroupeCourantNumero(), debut, fin)) {
        const uint8_t genre = LireGenreNotationClasse(classe);
        // A class without a scheme is passed over here, whereas GroupeNiveauCommun gives up on a
        // missing level: 1, 0, 1 gives 1, and 1, 2 gives 4.
        if (genre == 0) continue;
        if (commun != 0 && genre != commun) return 4;
        commun = genre;
    }
    return commun;
}

bool GroupeAElevesDePlusieursClasses(double debut, double fin) {
    return ClassesDuGroupe(GroupeCourantNumero(), debut, fin).size() > 1;
}

bool GroupeAEleveDansClasses(uint32_t groupe, const std::vector<uint32_t>& classes, double date) {
    // The same day serves as both ends, so membership of the group and of the class are both
    // judged on that day.
    return CompterElevesDansClasses(groupe, date, date, [&](uint32_t c) {
               return std::find(classes.begin(), classes.end(), c) != classes.end();
           }) != 0;
}

uint32_t CompterElevesClasseDansGroupe(uint32_t classe, uint32_t groupe, double debut, double fin) {
    return CompterElevesDansClasses(groupe, debut, fin, [classe](uint32_t c) { return c == classe; });
}

uint32_t ClasseCompterElevesDuGroupe(uint32_t classe, double debut, double fin) {
    return CompterElevesClasseDansGroupe(classe, GroupeCourantNumero(), debut, fin);
}

uint32_t GroupeCompterElevesDeClasse(uint32_t classe, double debut, double fin) {
    return ClasseCompterElevesDuGroupe(classe, debut, fin);
}

uint32_t GroupeCompterElevesDeNiveau(uint32_t niveau, double debut, double fin) {
    return CompterElevesDansClasses(GroupeCourantNumero(), debut, fin, [niveau](uint32_t c) { return NiveauDe(c) == niveau; });
}

bool SelectionGroupesContientEleveTroisieme(const std::vector<uint32_t>& groupes, double debut, double fin) {
    const uint32_t troisieme = NiveauDeQuatriemeOuTroisieme(1);
    // Without this test, a level of 0 would match the classes for which NiveauDe gives 0.
    if (troisieme == 0) return false;
    for (uint32_t groupe : groupes)
        if (CompterElevesDansClasses(groupe, debut, fin, [troisieme](uint32_t c) { return NiveauDe(c) == troisieme; }))
            return true;
    return false;
}

bool GroupesSelectionnesEnTroisieme(const std::vector<uint32_t>& groupes, double debut, double fin) {
    return SelectionGroupesContientEleveTroisieme(groupes, debut, fin);
}
bool GroupesSelectionnesOntTroisieme(const std::vector<uint32_t>& groupes, double debut, double fin) {
    return SelectionGroupesContientEleveTroisieme(groupes, debut, fin);
}

void GroupeMettreAJourEffectifs(double debut, double fin) {
    const uint8_t genre = GenrePeriodesGroupe(debut, fin);
    // When no class has a scheme, the group keeps the one it has. Differing schemes are not
    // skipped: the value 4 is written.
    if (genre != 0) ModifierNotationGroupe(genre);
}

// Deletes straight through the unit, without the notification GroupeSupprimerAppartenance sends
// and without opening a bracket of its own.
void SupprimerRelationsGroupeEleveDuGroupe(uint32_t groupe) {
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    for (uint32_t numero : Liens(kIndexGroupe, groupe, 0))
        if (AllerRelationGroupeEleve(numero)) UniteRelationGroupeEleve->Supprimer(CM_DETRUIRE_RELATION_GROUPE_ELEVE);
}

// The same deletion through the pupil index, which gathers his links to every group.
void SupprimerRelationsGroupeEleveDeLEleve(uint32_t eleve) {
    TPositionSauvee position(UniteRelationGroupeEleve->Table());
    for (uint32_t numero : Liens(kIndexEleveRelationGroupeEleve, eleve, 0))
        if (AllerRelationGroupeEleve(numero)) UniteRelationGroupeEleve->Supprimer(CM_DETRUIRE_RELATION_GROUPE_ELEVE);
}

void InitialiserRelationsGroupeEleve() {
    UniteRelationGroupeEleve = std::make_unique<TUniteTable>(DescriptionRelationsGroupeEleve());
    UniteRelationGroupeEleve->Initialiser();
    // Must be set before a link is decoded or coded, since both convert the group reference
    // through this neighbour.
    GroupesRelationGroupeEleve = VoisineDeUnite(UniteGroupes);
}

// After this, GroupeAEleves, ClassesDesElevesDuGroupe and ClasseParcourirGroupes find a null unit
// and answer with nothing; functions that use the unit without testing it must no longer be
// called.
void FinaliserRelationsGroupeEleve() { UniteRelationGroupeEleve.reset(); }

} // namespace tvl
