/*
 * Keeps a work table with one entry per reference subject of a single level, holding its order and
 * shown flag, and carries changes to the level's links and to the averages table's columns.
 * ConstruireTableNiveauxMatieres fills it from the links, or with provisional orders for subjects
 * that have none, and writes no link itself. Showing, hiding and moving first create the missing
 * links, then change the links, with the entries and columns following. An order changed on a link
 * comes back to its entry through MettreAJourOrdreNiveauMatiere. Entries are passed around as
 * record numbers, which hold until the table is built again or freed.
 */
#include "tables/notes/TableNiveauxMatieres.h"

#include <algorithm>

#include "foundation/ComparateursCles.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/notes/TableauResultats.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlService.h"

namespace tvl {

// Null while no table is built. It is set and released together with the source it was built for.
TTableStockage* TableNiveauxMatieres = nullptr;

namespace {

// Does not test the table. The same record also carries the key of a search, so a search
// overwrites what was prepared in it.
TEntreeNiveauMatiere& EntreeNiveauMatiereCourante() { return EnregistrementCourant<TEntreeNiveauMatiere>(TableNiveauxMatieres); }

void DefinirIndexNiveauxMatieres(TTableStockage* t) {
    const TEntreeNiveauMatiere& b = EnregistrementCourant<TEntreeNiveauMatiere>(t);
    // Unique on all three parts: two subjects may share an order, but one subject with the same
    // order and flag cannot enter twice.
    StockageDefinirIndex(t, kIndexNiveauxMatieresAffichage, 3, true);
    // Compared in reverse, so that the shown entries (1) come before the hidden ones (0).
    StockageDefinirPartieCle(t, kIndexNiveauxMatieresAffichage, 1, &b.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexNiveauxMatieresAffichage, 2, &b.Ordre, 4, ComparerEntier);
    StockageDefinirPartieCle(t, kIndexNiveauxMatieresAffichage, 3, &b.MetaMatiere, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexNiveauxMatieresOrdre, 2, false);
    StockageDefinirPartieCle(t, kIndexNiveauxMatieresOrdre, 1, &b.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexNiveauxMatieresOrdre, 2, &b.Ordre, 4, ComparerEntier);
    StockageDefinirIndex(t, kIndexNiveauxMatieresNiveau, 2, false);
    StockageDefinirPartieCle(t, kIndexNiveauxMatieresNiveau, 1, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexNiveauxMatieresNiveau, 2, &b.Ordre, 4, ComparerEntier);
    // Serves the search by pair and is not unique: it does not itself stop a subject from being
    // entered twice.
    StockageDefinirIndex(t, kIndexNiveauxMatieresPaire, 2, false);
    StockageDefinirPartieCle(t, kIndexNiveauxMatieresPaire, 1, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexNiveauxMatieresPaire, 2, &b.MetaMatiere, 4, ComparerCardinal);
}

// The level and the view the table was last built for.
SourceNiveauxMatieres sourceTableNiveauxMatieres;

// Writes the pair into the current record and moves the cursor. Callers therefore fill in an entry
// after the search, or save the position first.
bool EntreeNiveauMatiereTrouver(uint32_t niveau, uint32_t metaMatiere) {
    if (!TableNiveauxMatieres) return false;
    EntreeNiveauMatiereCourante().Niveau = niveau;
    EntreeNiveauMatiereCourante().MetaMatiere = metaMatiere;
    // the search stops at the first entry not before the pair: found only when it is the pair
    StockageChercherCle(TableNiveauxMatieres, kIndexNiveauxMatieresPaire);
    return StockageStatut == 1;
}

// Gives 0 when the service's record is not reached, and callers treat 0 as no subject.
uint32_t MetaMatiereDuService(uint32_t service) {
    uint32_t metaMatiere = 0;
    SurEnregistrement(UniteServices(), service, [&] { metaMatiere = ServiceDonnerMetaMatiere(); });
    return metaMatiere;
}

// With several resources the column names its reference subject itself; otherwise the subject is
// found through the column's service.
uint32_t MetaMatiereColonne(const TLigneTableauResultats& c, bool plusieurs) {
    return plusieurs ? c.MetaMatiere : MetaMatiereDuService(c.Service);
}

// Step of each move: the averages table's columns of that reference subject take the entry's
// order and shown flag.
void MettreAJourVuesNiveauMatiere(const TEntreeNiveauMatiere& e) {
    // The columns follow only when the table was built for the averages table's view and that
    // table exists.
    if (sourceTableNiveauxMatieres.Vue != VueOptionsMatieres::TableauMoyennes || !EtatTableauMoyennesCourant) return;
    TEtatTableauResultats& colonnes = EtatTableauMoyennesCourant->Colonnes;
    if (!colonnes.Table) return;
    GardeEtatTableauResultats garde(&colonnes);
    std::vector<uint32_t> numeros;
    // Both lists are read before any column is changed, so a new order cannot upset the loop;
    // numeros[i] is the record of lues[i].
    const std::vector<TLigneTableauResultats> lues = ColonnesTableauResultats(kIndexColonnesAffichage, &numeros);
    TPositionSauvee position(colonnes.Table);
    for (size_t i = 0; i < lues.size(); ++i) {
        // Goes on after a match, since one subject may have several columns; heading columns are
        // left alone.
        if (lues[i].EnTete || MetaMatiereColonne(lues[i], colonnes.PlusieursRessources) != e.MetaMatiere) continue;
        if (!StockageAllerAuRecord(colonnes.Table, numeros[i])) continue;
        auto& c = EnregistrementCourant<TLigneTableauResultats>(colonnes.Table);
        c.OrdreUtilisateur = e.Ordre;
        c.Affichee = e.Affichee;
        StockageModifierRecord(colonnes.Table);
    }
}

// Replaces the whole record, so e must come from a full read. The cursor stays on the entry, which
// is why callers save it.
bool EcrireEntree(uint32_t entree, const TEntreeNiveauMatiere& e) {
    if (!StockageAllerAuRecord(TableNiveauxMatieres, entree)) return false;
    EntreeNiveauMatiereCourante() = e;
    return StockageModifierRecord(TableNiveauxMatieres);
}

// The entry's link, created when missing; it is current on True. A creation refused because
// another station made the link meanwhile finds that one, taken in by the refused bracket.
bool LienDeLEntree(const TEntreeNiveauMatiere& e) {
    if (RelationNiveauMetaMatiereTrouver(e.Niveau, e.MetaMatiere)) return true;
    CreerRelationNiveauMetaMatiere(e.Niveau, e.MetaMatiere);
    return RelationNiveauMetaMatiereTrouver(e.Niveau, e.MetaMatiere);
}

// Before a change, the subjects in view without link get theirs, after the level's last one and in
// the dialog's order, so that the level's order holds every entry where the lists show it.
void CreerLiensManquants() {
    TTableStockage* t = UniteRelationsNiveauMetaMatiere().Table();
    if (!t) return;
    TPositionSauvee liens(t);
    // The list of entries is complete before the first one is rewritten.
    for (uint32_t entree : EntreesNiveauxMatieres(kIndexNiveauxMatieresOrdre)) {
        TEntreeNiveauMatiere e = LireEntreeNiveauMatiere(entree);
        if (e.MetaMatiere == 0 || RelationNiveauMetaMatiereTrouver(e.Niveau, e.MetaMatiere)) continue;
        // Looked up again for every entry, so each new link follows the one just made: with a last
        // order of 4, two subjects without link get 5 and 6. A level without links starts at 1.
        int32_t dernier = 0;
        for (uint32_t lien : NiveauLiensEnOrdre(e.Niveau))
            if (StockageAllerAuRecord(t, lien)) dernier = std::max(dernier, RelationNiveauMetaMatiereCourante().Ordre);
        if (!LienDeLEntree(e)) continue;
        if (RelationNiveauMetaMatiereCourante().Ordre != dernier + 1) RelationNiveauMetaMatiereModifierOrdre(dernier + 1);
        // Order and flag are read back from the link rather than assumed, since the link found may
        // have been made elsewhere with other values.
        e.Ordre = RelationNiveauMetaMatiereCourante().Ordre;
        e.Affichee = RelationNiveauMetaMatiereCourante().Affichee ? 1 : 0;
        EcrireEntree(entree, e);
        MettreAJourVuesNiveauMatiere(e);
    }
}

} // namespace

// In display order, without headings or columns that lead to no subject. A subject with several
// columns comes several times, which ConstruireTableNiveauxMatieres allows for.
std::vector<uint32_t> MetaMatieresColonnesTableauMoyennes() {
    std::vector<uint32_t> metaMatieres;
    if (!EtatTableauMoyennesCourant) return metaMatieres;
    const TEtatTableauResultats& colonnes = EtatTableauMoyennesCourant->Colonnes;
    GardeEtatTableauResultats garde(&colonnes);
    for (const TLigneTableauResultats& c : ColonnesTableauResultats(kIndexColonnesAffichage))
        if (!c.EnTete)
            if (const uint32_t m = MetaMatiereColonne(c, colonnes.PlusieursRessources)) metaMatieres.push_back(m);
    return metaMatieres;
}

void LibererTableNiveauxMatieres() {
    StockageLibererTable(TableNiveauxMatieres);
    TableNiveauxMatieres = nullptr;
    // The source goes with the table, so that no later change is applied for the former level or
    // view.
    sourceTableNiveauxMatieres = {};
}

// Starts from nothing each time. Level 0 leaves a table that exists but is empty, so the readers
// find no entry rather than no table.
void ConstruireTableNiveauxMatieres(const SourceNiveauxMatieres& source) {
    LibererTableNiveauxMatieres();
    if (!StockageCreerTable(TableNiveauxMatieres, 0, sizeof(TEntreeNiveauMatiere), 4)) return;
    DefinirIndexNiveauxMatieres(TableNiveauxMatieres);
    sourceTableNiveauxMatieres = source;
    if (source.Niveau == 0) return;
    TPositionSauvee liens(UniteRelationsNiveauMetaMatiere().Table());
    // a subject without link has its columns shown after the ordered ones, in column order: so has
    // its entry, numbered on from the level's last link as its link will be
    int32_t suivant = 0;
    // Takes the highest order, not the number of links: orders 1, 2 and 5 make the first subject
    // without link 6 and the next 7.
    for (uint32_t lien : NiveauLiensEnOrdre(source.Niveau))
        if (StockageAllerAuRecord(UniteRelationsNiveauMetaMatiere().Table(), lien)) suivant = std::max(suivant, RelationNiveauMetaMatiereCourante().Ordre);
    for (uint32_t metaMatiere : source.MetaMatieres) {
        if (metaMatiere == 0) continue;
        // Shown by default, as a subject without link is. The order 0 is replaced in both branches
        // below.
        TEntreeNiveauMatiere e{0, metaMatiere, source.Niveau, 1, {0, 0, 0}};
        if (!RelationNiveauMetaMatiereTrouver(source.Niveau, metaMatiere)) {
            // Needed here because a repeated subject would get a new number and so pass the unique
            // index. With a link, the repeat has the same order and flag, and the index refuses
            // it.
            if (EntreeNiveauMatiereTrouver(source.Niveau, metaMatiere)) continue;
            e.Ordre = ++suivant;
        } else {
            const RelationNiveauMetaMatiere& r = RelationNiveauMetaMatiereCourante();
            e.Ordre = r.Ordre;
            e.Affichee = r.Affichee ? 1 : 0;
        }
        // the same subject met twice adds nothing
        EntreeNiveauMatiereCourante() = e;
        StockageAjouterRecord(TableNiveauxMatieres);
    }
}

// Gives record numbers and puts the cursor back, so that callers may change orders and flags while
// they go through the list.
std::vector<uint32_t> EntreesNiveauxMatieres(uint32_t index) {
    std::vector<uint32_t> entrees;
    if (!TableNiveauxMatieres) return entrees;
    TPositionSauvee position(TableNiveauxMatieres);
    for (bool ok = StockageAllerAuPremier(TableNiveauxMatieres, index); ok; ok = StockageAllerAuSuivant(TableNiveauxMatieres, index))
        entrees.push_back(StockageNumeroRecordCourant(TableNiveauxMatieres));
    return entrees;
}

// Without a table the entry is all zeros. Callers take a MetaMatiere of 0 as no entry and leave it
// out.
TEntreeNiveauMatiere LireEntreeNiveauMatiere(uint32_t entree) {
    TEntreeNiveauMatiere e{};
    if (TableNiveauxMatieres) StockageLireRecord(TableNiveauxMatieres, entree, &e, sizeof(e));
    return e;
}

// Has two ways of placing entries. When all the hidden ones are shown, each returns to the order
// its link kept; when only some are, they go after those already shown, in the order given, and
// the level is renumbered.
void AfficherEntreesNiveauxMatieres(const std::vector<uint32_t>& entrees) {
    if (!TableNiveauxMatieres || entrees.empty()) return;
    CreerLiensManquants();
    // Counted after the missing links are made, since that can change an entry's flag.
    uint32_t cachees = 0;
    for (uint32_t n : EntreesNiveauxMatieres(kIndexNiveauxMatieresOrdre)) cachees += LireEntreeNiveauMatiere(n).Affichee == 0;
    // Decided by number alone: with three hidden, a list of three counts as all of them and a list
    // of two does not.
    const bool toutes = entrees.size() >= cachees;
    TPositionSauvee position(TableNiveauxMatieres);
    TPositionSauvee liens(UniteRelationsNiveauMetaMatiere().Table());
    const uint32_t niveau = sourceTableNiveauxMatieres.Niveau;
    // Counted before the loop shows anything, otherwise the entries just shown would count twice.
    // With four shown, the new ones get 5 and 6.
    const int32_t dejaAffichees = int32_t(NiveauCompterMetaMatieresAffichees(niveau));
    int32_t i = 0;
    for (uint32_t entree : entrees) {
        TEntreeNiveauMatiere e = LireEntreeNiveauMatiere(entree);
        if (e.MetaMatiere == 0) continue;
        e.Affichee = 1;
        // A provisional order, which a hidden subject's link may hold as well until the
        // renumbering at the end.
        if (!toutes) e.Ordre = dejaAffichees + ++i;
        if (!LienDeLEntree(e)) continue;
        // The link is written only where it differs, here as for the order below.
        if (!RelationNiveauMetaMatiereCourante().Affichee) RelationNiveauMetaMatiereModifierAffichage(true);
        if (toutes) e.Ordre = RelationNiveauMetaMatiereCourante().Ordre;
        else if (RelationNiveauMetaMatiereCourante().Ordre != e.Ordre) RelationNiveauMetaMatiereModifierOrdre(e.Ordre);
        EcrireEntree(entree, e);
        MettreAJourVuesNiveauMatiere(e);
    }
    // the renumbering reaches the entries through the links' order event
    if (!toutes) NiveauRenumeroterMetaMatieres(niveau);
}

// This loop changes the flag and leaves Ordre as read, which is what lets a later showing of all
// entries put them back in place.
void MasquerEntreesNiveauxMatieres(const std::vector<uint32_t>& entrees) {
    if (!TableNiveauxMatieres) return;
    TPositionSauvee position(TableNiveauxMatieres);
    TPositionSauvee liens(UniteRelationsNiveauMetaMatiere().Table());
    CreerLiensManquants();
    for (uint32_t entree : entrees) {
        TEntreeNiveauMatiere e = LireEntreeNiveauMatiere(entree);
        if (e.MetaMatiere == 0) continue;
        if (sourceTableNiveauxMatieres.Vue == VueOptionsMatieres::TableauMoyennes && EtatTableauMoyennesCourant) {
            // Comes before the flag is changed: the entry's position in the index is the column's,
            // and writing the flag would move the entry among the hidden ones.
            TableauMoyennesDeplacerColonneEnFin(StockagePositionDuRecord(TableNiveauxMatieres, entree, kIndexNiveauxMatieresOrdre));
        }
        e.Affichee = 0;
        if (LienDeLEntree(e) && RelationNiveauMetaMatiereCourante().Affichee) RelationNiveauMetaMatiereModifierAffichage(false);
        EcrireEntree(entree, e);
        MettreAJourVuesNiveauMatiere(e);
    }
}

// Puts haute before basse in the level's order. With monte, haute climbs to the place of basse;
// without it, basse goes down to that of haute. Nothing is done when either entry does not exist.
void ReordonnerEntreesNiveauxMatieres(uint32_t haute, uint32_t basse, bool monte) {
    if (!TableNiveauxMatieres || haute == basse) return;
    if (LireEntreeNiveauMatiere(haute).MetaMatiere == 0 || LireEntreeNiveauMatiere(basse).MetaMatiere == 0) return;
    TTableStockage* t = UniteRelationsNiveauMetaMatiere().Table();
    TPositionSauvee position(TableNiveauxMatieres);
    TPositionSauvee liens(t);
    CreerLiensManquants();
    // Read after the missing links are made, since that may have given these entries another
    // order.
    const TEntreeNiveauMatiere h = LireEntreeNiveauMatiere(haute), b = LireEntreeNiveauMatiere(basse);
    const std::vector<uint32_t> ordre = NiveauLiensEnOrdre(h.Niveau);
    const auto rang = [&](const TEntreeNiveauMatiere& e) -> size_t {
        // A missing link gives the list's size, as does one that is not in the list, and the test
        // below then stops the move.
        if (!RelationNiveauMetaMatiereTrouver(e.Niveau, e.MetaMatiere)) return ordre.size();
        return size_t(std::find(ordre.begin(), ordre.end(), StockageNumeroRecordCourant(t)) - ordre.begin());
    };
    // The move is needed when basse now stands at p, ahead of haute at q.
    const size_t p = rang(b), q = rang(h);
    // already in that order
    if (p >= ordre.size() || q >= ordre.size() || q < p) return;
    // the one moved turns through the others: it ends with the last one's order, they move by one
    std::vector<uint32_t> tour;
    // Links A, B, C with orders 2, 3, 4 and C climbing: the turn is C, B, A. Swapping C with B
    // gives C 3 and B 4, then with A gives C 2 and A 3, so the order becomes C, A, B. Going down,
    // the turn is A, B, C and ends as B, C, A.
    if (monte)
        for (size_t k = q + 1; k-- > p;) tour.push_back(ordre[k]);
    else
        for (size_t k = p; k <= q; ++k) tour.push_back(ordre[k]);
    const auto ecrireOrdre = [&](uint32_t lien, int32_t valeur) {
        if (!StockageAllerAuRecord(t, lien)) return;
        RelationNiveauMetaMatiereModifierOrdre(valeur);
        const RelationNiveauMetaMatiere r = RelationNiveauMetaMatiereCourante();
        // The entry is not written here: its order follows the link through the order event, and
        // the entry is then passed on to the columns.
        if (EntreeNiveauMatiereTrouver(r.Niveau, r.MetaMatiere)) MettreAJourVuesNiveauMatiere(EntreeNiveauMatiereCourante());
    };
    for (size_t k = 1; k < tour.size(); ++k) {
        // Both orders are read again at each step, as the last exchange changed that of the link
        // being moved.
        int32_t premier = 0, autre = 0;
        if (StockageAllerAuRecord(t, tour[0])) premier = RelationNiveauMetaMatiereCourante().Ordre;
        if (StockageAllerAuRecord(t, tour[k])) autre = RelationNiveauMetaMatiereCourante().Ordre;
        ecrireOrdre(tour[0], autre);
        ecrireOrdre(tour[k], premier);
    }
}

// Expects the changed link to be the current one. Only the order is taken over, not the shown
// flag; a link whose level or subject is not in the table changes nothing.
void MettreAJourOrdreNiveauMatiere() {
    if (!TableNiveauxMatieres) return;
    const RelationNiveauMetaMatiere r = RelationNiveauMetaMatiereCourante();
    // Saved because this may run in the middle of a change that is itself working on the entries.
    TPositionSauvee position(TableNiveauxMatieres);
    if (!EntreeNiveauMatiereTrouver(r.Niveau, r.MetaMatiere)) return;
    EntreeNiveauMatiereCourante().Ordre = r.Ordre;
    StockageModifierRecord(TableNiveauxMatieres);
}

} // namespace tvl
