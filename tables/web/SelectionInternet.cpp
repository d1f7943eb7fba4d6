/*
 * Runs the choice of classes, groups and teachers for an agenda event or an information item on a
 * working table, then turns it into link records. Filling creates a row for each member kept and
 * for each block that heads them, the block's state being worked out from its members. Screens
 * address rows by their position among the shown ones; a tick on a block goes down to its members,
 * and a tick on a member goes back up to the block. Etat is the live state and EtatOuverture the
 * one a cancel returns to, while the final apply compares Etat with the link noted at filling and
 * frees the table.
 */
#include "tables/web/SelectionInternet.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <string>

#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlRelationsInternet.h"

namespace tvl {

namespace {

// DefinirIndexSelection uses these names for the indexes but plain 1, 2 and 3 for the key parts of
// the first three, so a renumbering has to change both.
constexpr uint32_t kIndexUniqueSelection = 1, kIndexAffichesSelection = 2, kIndexOrdreSelection = 3,
                   kIndexEtatSelection = 4, kIndexPrecedentSelection = 5, kIndexParentSelection = 6;
// The levels' name index, whose positions are the classes' parent keys.
constexpr uint32_t kIndexNomNiveauxSelection = 2;

TTableStockage* TableSelection = nullptr;
// Set when a table is created and read by the final apply to choose the relation tables, which is
// why that call takes no kind.
uint8_t GenreElementSelection = kElementEvenement;

// Refers to the current-record buffer, which RangeesDe also uses to lay down a search key. Copy
// the row before any call that moves the cursor or searches.
LigneSelectionInternet& LigneSel() { return EnregistrementCourant<LigneSelectionInternet>(TableSelection); }

void DefinirIndexSelection() {
    auto& l = LigneSel();
    StockageDefinirIndex(TableSelection, kIndexUniqueSelection, 3, true);
    StockageDefinirPartieCle(TableSelection, 1, 1, &l.NomNiveau, sizeof l.NomNiveau, ComparerChaineCourte);
    StockageDefinirPartieCle(TableSelection, 1, 2, &l.Genre, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableSelection, 1, 3, &l.NomAffiche, sizeof l.NomAffiche, ComparerChaineCourte);
    StockageDefinirIndex(TableSelection, kIndexAffichesSelection, 2, false);
    StockageDefinirPartieCle(TableSelection, 2, 1, &l.Affiche, 1, ComparerOctet);
    StockageDefinirPartieCle(TableSelection, 2, 2, &l.Present, 1, ComparerOctet);
    // The display order. The reversed comparisons put rows with Present and Affiche at 1 first, so
    // the shown rows take positions 1, 2, 3 and so on without a gap. Under one parent key rows
    // then sort by kind and name, so whether a block stands above its members depends on the
    // values of the kinds.
    StockageDefinirIndex(TableSelection, kIndexOrdreSelection, 5, false);
    StockageDefinirPartieCle(TableSelection, 3, 1, &l.Present, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(TableSelection, 3, 2, &l.Affiche, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(TableSelection, 3, 3, &l.CleParent, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableSelection, 3, 4, &l.Genre, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableSelection, 3, 5, &l.NomAffiche, sizeof l.NomAffiche, ComparerChaineCourte);
    // Indexes 4 and 5 lead with the state and the previous state, index 6 with the parent key alone.
    const std::pair<uint32_t, uint8_t*> premiers[] = {{kIndexEtatSelection, &l.Etat}, {kIndexPrecedentSelection, &l.EtatPrecedent},
                                                     {kIndexParentSelection, nullptr}};
    // The part number moves on only when there is a state to lead with: indexes 4 and 5 get state
    // 1, parent 2, kind 3, name 4, and index 6 gets parent 1, kind 2, name 3.
    for (const auto& [index, etat] : premiers) {
        StockageDefinirIndex(TableSelection, index, etat ? 4 : 3, false);
        uint32_t partie = 1;
        if (etat) StockageDefinirPartieCle(TableSelection, index, partie++, etat, 1, ComparerOctet);
        StockageDefinirPartieCle(TableSelection, index, partie++, &l.CleParent, 4, ComparerCardinal);
        StockageDefinirPartieCle(TableSelection, index, partie++, &l.Genre, 4, ComparerCardinal);
        StockageDefinirPartieCle(TableSelection, index, partie, &l.NomAffiche, sizeof l.NomAffiche, ComparerChaineCourte);
    }
}

void AjouterLigneSelection(int32_t parent, const std::string& niveau, const std::string& nom, uint32_t genre,
                           uint32_t enregistrement, uint32_t lien, uint8_t etat, bool reponses) {
    auto& l = LigneSel();
    // Clearing the buffer also leaves Affiche at 0: a new row is hidden until a routine that sets
    // visibility has run.
    std::memset(&l, 0, sizeof l);
    l.CleParent = parent;
    l.NomNiveau.Affecter(niveau);
    l.NomAffiche.Affecter(nom);
    l.Genre = genre;
    l.Enregistrement = enregistrement;
    l.LienExistant = lien;
    l.Present = 1;
    // The three states start equal, so nothing counts as changed since the opening.
    l.Etat = l.EtatPrecedent = l.EtatOuverture = etat;
    l.ADesReponses = reponses ? 1 : 0;
    StockageAjouterRecord(TableSelection);
}

// The item's links of a relation table: the second member to the link record.
std::map<uint32_t, uint32_t> LiensDe(TUniteRelations& u, uint32_t element) {
    std::map<uint32_t, uint32_t> liens;
    // An item not saved yet has number 0 and so no links; the empty map makes its rows start
    // unticked.
    if (element == 0 || !u.Unite.Table()) return liens;
    ParcourirNumeros(u.Unite.Table(), [&] {
        // Should two links join the same pair, the one walked last stays in the map.
        if (u.Courante().A == element) liens[u.Courante().B] = StockageNumeroRecordCourant(u.Unite.Table());
        return false;
    });
    return liens;
}

// 0 stands for "no link" here, in LienExistant and in the tests of the final apply.
uint32_t LienDans(const std::map<uint32_t, uint32_t>& liens, uint32_t membre) {
    const auto it = liens.find(membre);
    return it == liens.end() ? 0 : it->second;
}

// The numbers of the records of a walk of the family's form, in its order.
template <class Parcours>
std::vector<uint32_t> NumerosParcourus(Parcours parcourir, TTableStockage* table) {
    // The walk takes a plain function and an untyped pointer, so the lambda cannot capture
    // anything and reaches its list and table through this structure. The caller reads the records
    // once the walk is over.
    struct Collecte {
        std::vector<uint32_t> numeros;
        TTableStockage* table;
    } c{{}, table};
    parcourir(
        [](void* p) {
            auto& d = *static_cast<Collecte*>(p);
            d.numeros.push_back(StockageNumeroRecordCourant(d.table));
            return false;
        },
        &c);
    return c.numeros;
}

// The rows of the key (parent, kind) in index 6 order, as record numbers.
std::vector<uint32_t> RangeesDe(int32_t parent, uint32_t genre) {
    std::vector<uint32_t> numeros;
    TPositionSauvee position(TableSelection);
    auto& l = LigneSel();
    // The key is written straight into the current-record buffer, over the row that was there. The
    // saved position brings the cursor back on return, but a reference used by the caller must not
    // be counted on during the call.
    l.CleParent = parent;
    l.Genre = genre;
    l.NomAffiche.Affecter("");
    StockageChercherCle(TableSelection, kIndexParentSelection);
    // The search may stop on a neighbouring key, so the first row is tested like the others. Index
    // 6 keeps the rows of one parent and kind together, so the first that differs ends the run.
    for (bool ok = StockageStatut > 0; ok && LigneSel().CleParent == parent && LigneSel().Genre == genre;
         ok = StockageAllerAuSuivant(TableSelection, kIndexParentSelection))
        numeros.push_back(StockageNumeroRecordCourant(TableSelection));
    return numeros;
}

// Any value other than the first two falls to teachers, so callers must pass the kind of a block.
// GenreBloc is the reverse: a level gives classes, and classes give back the level.
uint32_t GenreEnfant(uint32_t bloc) {
    return bloc == kSelectionNiveau ? kSelectionClasse : bloc == kSelectionBlocGroupes ? kSelectionGroupe : kSelectionProfesseur;
}
uint32_t GenreBloc(uint32_t enfant) {
    return enfant == kSelectionClasse ? kSelectionNiveau : enfant == kSelectionGroupe ? kSelectionBlocGroupes : kSelectionBlocProfesseurs;
}

// Of three members, none ticked gives unticked, three give ticked, and one or two give partial.
// The test for none comes first so that an empty list is unticked, as 0 would also equal its size.
// The cursor is left on the last member read.
uint8_t EtatCombine(const std::vector<uint32_t>& enfants) {
    size_t cochees = 0;
    for (uint32_t n : enfants)
        if (StockageAllerAuRecord(TableSelection, n) && LigneSel().Etat == kSelectionCochee) ++cochees;
    return cochees == 0 ? kSelectionDecochee : cochees == enfants.size() ? kSelectionCochee : kSelectionPartielle;
}

void DonnerEtat(uint32_t numero, uint8_t etat) {
    if (!StockageAllerAuRecord(TableSelection, numero)) return;
    // The old state must be saved before the next line overwrites it. The cursor stays on this row
    // afterwards.
    LigneSel().EtatPrecedent = LigneSel().Etat;
    LigneSel().Etat = etat;
    StockageModifierRecord(TableSelection);
}

// A block carries the same parent key as its members and differs from them by its kind, so one key
// finds both. The block is rewritten only if its state changes, otherwise EtatPrecedent would lose
// the last different state.
void RecombinerBloc(int32_t parent, uint32_t genreBloc) {
    const uint8_t etat = EtatCombine(RangeesDe(parent, GenreEnfant(genreBloc)));
    for (uint32_t n : RangeesDe(parent, genreBloc))
        if (StockageAllerAuRecord(TableSelection, n) && LigneSel().Etat != etat) DonnerEtat(n, etat);
}

// The walk goes by record number because Affiche is part of the keys of indexes 2 and 3, where a
// rewritten row changes place.
void MontrerSelon(const std::function<bool(uint32_t genre)>& montrer) {
    ParcourirNumeros(TableSelection, [&] {
        const uint8_t affiche = montrer(LigneSel().Genre) ? 1 : 0;
        if (LigneSel().Affiche != affiche) {
            LigneSel().Affiche = affiche;
            StockageModifierRecord(TableSelection);
        }
        return false;
    });
}

// The folded view: levels and the groups' block are shown, their members and the teachers hidden.
void RemettreVisibilite() {
    MontrerSelon([](uint32_t g) { return g == kSelectionNiveau || g == kSelectionBlocGroupes; });
}

// The shown row at that position (from 1) made current.
bool AllerALaLigneAffichee(uint32_t position) {
    if (!TableSelection || position == 0 || !StockageAllerALaPosition(TableSelection, kIndexOrdreSelection, position))
        return false;
    // Hidden rows follow the shown ones in this index, so a position past the last shown row may
    // still reach a record.
    return LigneSel().Affiche != 0;
}

// Members are added before their block because the block's state sums up theirs, and a block
// without members gets no row. Classes, groups and teachers are handled in turn, each with its
// links read beforehand.
void Remplir(uint8_t genreElement, uint32_t element) {
    const bool information = genreElement == kElementInformation;
    // The levels by name order: their position is the parent key of their classes.
    std::map<uint32_t, int32_t> positionNiveau;
    std::map<uint32_t, std::string> nomNiveau;
    if (TTableStockage* t = UniteNiveaux().Table()) {
        TPositionSauvee position(t);
        int32_t p = 0;
        for (bool ok = StockageAllerAuPremier(t, kIndexNomNiveauxSelection); ok; ok = StockageAllerAuSuivant(t, kIndexNomNiveauxSelection)) {
            const uint32_t n = StockageNumeroRecordCourant(t);
            // Numbers start at 1: if the level in record 9 comes first by name and the one in
            // record 4 second, the map gives 9 the key 1 and 4 the key 2.
            positionNiveau[n] = ++p;
            nomNiveau[n] = NiveauCourant().Nom.Texte();
        }
    }

    const auto liensClasses = LiensDe(information ? UniteRelationsInfoDiverseClasse() : UniteRelationsEvenementClasse(), element);
    std::map<int32_t, std::vector<uint8_t>> etatsParNiveau;
    // Every class of the table, an inactive one too: only the history flag and a name count here.
    std::vector<uint32_t> classes;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        return false;
    });
    for (uint32_t n : classes) {
        const auto c = LireEnregistrement<Classe>(n);
        if (!c || c->Historique || c->Nom.Texte().empty()) continue;
        const auto p = positionNiveau.find(c->Niveau);
        // A class whose level is not in the table has no parent key to stand under, so it is left
        // out.
        if (p == positionNiveau.end()) continue;
        const uint32_t lien = LienDans(liensClasses, n);
        const uint8_t etat = lien ? kSelectionCochee : kSelectionDecochee;
        // The lookup is made only for an information item that already has a number.
        const bool reponses = information && element != 0 && ClasseAReponduInformationDiverseDe(element, n);
        AjouterLigneSelection(p->second, nomNiveau[c->Niveau], c->Nom.Texte(), kSelectionClasse, n, lien, etat, reponses);
        etatsParNiveau[p->second].push_back(etat);
    }

    const auto liensGroupes = information ? std::map<uint32_t, uint32_t>() : LiensDe(UniteRelationsEvenementGroupe(), element);
    std::vector<uint8_t> etatsGroupes;
    for (uint32_t n : NumerosParcourus(GroupesParcourir, UniteGroupes().Table())) {
        const auto g = LireEnregistrement<Groupe>(n);
        if (!g || g->Nom.Texte().empty()) continue;
        // For an information item the group's link is asked for pair by pair, and the map above
        // stays empty.
        const uint32_t lien = information ? (element ? RelationGroupeInfoDiverseDe(element, n) : 0)
                                          : LienDans(liensGroupes, n);
        const uint8_t etat = lien ? kSelectionCochee : kSelectionDecochee;
        const bool reponses = information && element != 0 && GroupeAReponduInformationDiverseDe(element, n);
        AjouterLigneSelection(kParentGroupes, "", g->Nom.Texte(), kSelectionGroupe, n, lien, etat, reponses);
        etatsGroupes.push_back(etat);
    }

    // The same rule as EtatCombine, worked out from the states just collected instead of rows read
    // back.
    const auto combine = [](const std::vector<uint8_t>& etats) {
        size_t cochees = 0;
        for (uint8_t e : etats) cochees += e == kSelectionCochee;
        return cochees == 0 ? kSelectionDecochee : cochees == etats.size() ? kSelectionCochee : kSelectionPartielle;
    };
    // This block has neither record nor link. The final apply passes over blocks, so the zeros
    // never reach a relation table.
    if (!etatsGroupes.empty())
        AjouterLigneSelection(kParentGroupes, "", TraduireCle("TvlSelectionInternetGroupes"), kSelectionBlocGroupes, 0, 0, combine(etatsGroupes), false);
    for (const auto& [n, p] : positionNiveau) {
        const auto etats = etatsParNiveau.find(p);
        // A level with none of its classes kept, or without a name, gets no block.
        if (etats == etatsParNiveau.end() || nomNiveau[n].empty()) continue;
        AjouterLigneSelection(p, nomNiveau[n], nomNiveau[n], kSelectionNiveau, n, 0, combine(etats->second), false);
    }

    // Teachers are addressed by agenda events only: an information item has no link to them.
    const auto liensProfesseurs = information ? std::map<uint32_t, uint32_t>() : LiensDe(UniteRelationsEvenementProfesseur(), element);
    std::vector<uint8_t> etatsProfesseurs;
    // Teachers get rows for an information item too, all of them unticked since the map is then
    // empty.
    for (uint32_t n : NumerosParcourus(ProfesseursParcourirNonHistoriques, UniteProfesseurs().Table())) {
        const auto p = LireEnregistrement<Professeur>(n);
        if (!p || !p->Extrait) continue;
        const uint32_t lien = LienDans(liensProfesseurs, n);
        const uint8_t etat = lien ? kSelectionCochee : kSelectionDecochee;
        std::string nom = p->Nom.Texte();
        if (!p->Prenom.Texte().empty()) nom += " " + p->Prenom.Texte();
        AjouterLigneSelection(kParentProfesseurs, "", nom, kSelectionProfesseur, n, lien, etat, false);
        etatsProfesseurs.push_back(etat);
    }
    if (!etatsProfesseurs.empty())
        AjouterLigneSelection(kParentProfesseurs, "", TraduireCle("TvlSelectionInternetProfesseurs"), kSelectionBlocProfesseurs, 0, 0, combine(etatsProfesseurs), false);
}

// Stopping at the first hidden row is right only for the display index, so affichees must be false
// with any other. Element i of the shown rows is the row at position i + 1.
std::vector<LigneSelectionInternet> LignesDansIndex(uint32_t index, bool affichees) {
    std::vector<LigneSelectionInternet> lignes;
    if (!TableSelection) return lignes;
    TPositionSauvee position(TableSelection);
    for (bool ok = StockageAllerAuPremier(TableSelection, index); ok; ok = StockageAllerAuSuivant(TableSelection, index)) {
        if (affichees && !LigneSel().Affiche) break; // the shown rows come first in the display order
        lignes.push_back(LigneSel());
    }
    return lignes;
}

} // namespace

bool TableSelectionInternetExiste() { return TableSelection != nullptr; }

void TableSelectionInternetPreparer(uint8_t genreElement, uint32_t element) {
    // An existing table is kept even if the kind or the item differs: it has to be freed before
    // another item can be loaded.
    if (TableSelection) return;
    if (!StockageCreerTable(TableSelection, 0, sizeof(LigneSelectionInternet), 6)) return;
    // Set only once the table is created, so it stays in step with the rows.
    GenreElementSelection = genreElement;
    DefinirIndexSelection();
    Remplir(genreElement, element);
}

void TableSelectionInternetLiberer() {
    StockageLibererTable(TableSelection);
    // The other routines test this pointer, and Preparer would do nothing if it were left set.
    TableSelection = nullptr;
}

// Any choice other than teachers gives the folded view, so blocks unfolded earlier are folded
// again. Ticks do not change.
void TableSelectionInternetMontrer(uint8_t genreSelection) {
    if (!TableSelection) return;
    if (genreSelection == kChoixProfesseurs)
        MontrerSelon([](uint32_t g) { return g == kSelectionProfesseur; });
    else
        RemettreVisibilite();
}

std::vector<LigneSelectionInternet> TableSelectionInternetLignesAffichees() { return LignesDansIndex(kIndexOrdreSelection, true); }

uint32_t TableSelectionInternetNombreAffichees() { return static_cast<uint32_t>(TableSelectionInternetLignesAffichees().size()); }

// Hidden rows are included, which the final apply relies on: members of a folded block count as
// much as the shown ones.
std::vector<LigneSelectionInternet> TableSelectionInternetLignes() { return LignesDansIndex(kIndexUniqueSelection, false); }

void TableSelectionInternetBasculer(uint32_t position) {
    if (!AllerALaLigneAffichee(position)) return;
    // A copy, because DonnerEtat and RangeesDe both use the record buffer.
    const LigneSelectionInternet l = LigneSel();
    const uint32_t numero = StockageNumeroRecordCourant(TableSelection);
    if (EstBlocSelectionInternet(l.Genre)) {
        // A partial block becomes ticked; only a fully ticked one is unticked.
        const uint8_t etat = l.Etat == kSelectionCochee ? kSelectionDecochee : kSelectionCochee;
        DonnerEtat(numero, etat);
        for (uint32_t n : RangeesDe(l.CleParent, GenreEnfant(l.Genre))) DonnerEtat(n, etat);
        return;
    }
    DonnerEtat(numero, l.Etat == kSelectionCochee ? kSelectionDecochee : kSelectionCochee);
    // Comes after the member's own change, since the block is counted again from the table: with
    // three ticked classes, unticking one leaves two and makes the level partial.
    RecombinerBloc(l.CleParent, GenreBloc(l.Genre));
}

void TableSelectionInternetDeplier(uint32_t position) {
    if (!AllerALaLigneAffichee(position)) return;
    const LigneSelectionInternet l = LigneSel();
    if (!EstBlocSelectionInternet(l.Genre)) return;
    const std::vector<uint32_t> enfants = RangeesDe(l.CleParent, GenreEnfant(l.Genre));
    if (enfants.empty()) return;
    // The first member decides for the whole block: if it is hidden they are all shown, otherwise
    // all hidden. Positions after this block shift, so rows read earlier no longer match them.
    const uint8_t affiche = StockageAllerAuRecord(TableSelection, enfants.front()) && LigneSel().Affiche ? 0 : 1;
    // The numbers were gathered beforehand, so the changes of place in the display index do not
    // disturb the loop.
    for (uint32_t n : enfants)
        if (StockageAllerAuRecord(TableSelection, n)) {
            LigneSel().Affiche = affiche;
            StockageModifierRecord(TableSelection);
        }
}

void TableSelectionInternetCocherTout(uint8_t genreSelection, bool cocher) {
    if (!TableSelection) return;
    const uint8_t etat = cocher ? kSelectionCochee : kSelectionDecochee;
    ParcourirNumeros(TableSelection, [&] {
        const uint32_t g = LigneSel().Genre;
        // Blocks are set along with their members, hidden or not, so none has to be combined
        // again. The other family keeps its ticks.
        const bool concerne = genreSelection == kChoixProfesseurs ? (g == kSelectionBlocProfesseurs || g == kSelectionProfesseur)
                                                                  : (g == kSelectionNiveau || g == kSelectionClasse ||
                                                                     g == kSelectionBlocGroupes || g == kSelectionGroupe);
        if (concerne && LigneSel().Etat != etat) {
            LigneSel().EtatPrecedent = LigneSel().Etat;
            LigneSel().Etat = etat;
            StockageModifierRecord(TableSelection);
        }
        return false;
    });
}

// Tells whether a member that has answered was ticked at the opening and is unticked now; the walk
// stops at the first one. It must be asked before Valider, which makes EtatOuverture equal to Etat
// so that the test can no longer hold.
bool TableSelectionInternetReponsesPerdues() {
    if (!TableSelection) return false;
    return ParcourirNumeros(TableSelection, [] {
        const auto& l = LigneSel();
        return l.ADesReponses && l.EtatOuverture == kSelectionCochee && l.Etat == kSelectionDecochee;
    });
}

// Covers hidden rows and blocks too, and touches no link: it only moves the point a later cancel
// returns to.
void TableSelectionInternetValider() {
    if (!TableSelection) return;
    ParcourirNumeros(TableSelection, [] {
        if (LigneSel().EtatOuverture != LigneSel().Etat) {
            LigneSel().EtatOuverture = LigneSel().Etat;
            StockageModifierRecord(TableSelection);
        }
        return false;
    });
    RemettreVisibilite();
}

void TableSelectionInternetAnnuler() {
    if (!TableSelection) return;
    ParcourirNumeros(TableSelection, [] {
        if (LigneSel().EtatOuverture != LigneSel().Etat) {
            LigneSel().EtatPrecedent = LigneSel().Etat;
            // Each block has its own EtatOuverture, so it comes back with its members and needs no
            // recombining.
            LigneSel().Etat = LigneSel().EtatOuverture;
            StockageModifierRecord(TableSelection);
        }
        return false;
    });
    RemettreVisibilite();
}

// Partial blocks are not counted: for levels this gives the number of those ticked in full.
uint32_t TableSelectionInternetNombreCochees(uint32_t genre) {
    uint32_t n = 0;
    if (!TableSelection) return n;
    ParcourirNumeros(TableSelection, [&] {
        n += LigneSel().Genre == genre && LigneSel().Etat == kSelectionCochee;
        return false;
    });
    return n;
}

void TableSelectionInternetAppliquer(uint32_t element) {
    std::vector<LigneSelectionInternet> lignes;
    // With item number 0 the list stays empty, so nothing is written and the table is simply
    // freed.
    if (TableSelection && element != 0) lignes = TableSelectionInternetLignes();
    // Blocks are left out, so the partial state never matters here. A ticked class with
    // LienExistant 0 needs a link, an unticked one with LienExistant 12 must lose it, and a member
    // whose state agrees with its link is skipped.
    const auto aChanger = [](const LigneSelectionInternet& l) {
        return (l.Genre == kSelectionClasse || l.Genre == kSelectionGroupe || l.Genre == kSelectionProfesseur) &&
               ((l.Etat == kSelectionCochee && l.LienExistant == 0) || (l.Etat == kSelectionDecochee && l.LienExistant != 0));
    };
    if (std::any_of(lignes.begin(), lignes.end(), aChanger)) {
        const bool information = GenreElementSelection == kElementInformation;
        // The links are read again once the other stations' changes are in: the number noted at the
        // opening may have gone, or been given since to another item's link.
        TCrochetTable crochet;
        const auto liensClasses = LiensDe(information ? UniteRelationsInfoDiverseClasse() : UniteRelationsEvenementClasse(), element);
        const auto liensGroupes = information ? std::map<uint32_t, uint32_t>() : LiensDe(UniteRelationsEvenementGroupe(), element);
        const auto liensProfesseurs = information ? std::map<uint32_t, uint32_t>() : LiensDe(UniteRelationsEvenementProfesseur(), element);
        // Gives the link as it stands now, 0 when it has gone since the filling.
        const auto lienActuel = [&](const LigneSelectionInternet& l) {
            if (l.Genre == kSelectionClasse) return LienDans(liensClasses, l.Enregistrement);
            if (l.Genre == kSelectionGroupe)
                return information ? RelationGroupeInfoDiverseDe(element, l.Enregistrement) : LienDans(liensGroupes, l.Enregistrement);
            return LienDans(liensProfesseurs, l.Enregistrement);
        };
        // Slot 0 is for classes, 1 for groups and 2 for teachers. nouveaux collects member
        // records, whereas anciens collects link records, so the two kinds of number must not be
        // mixed.
        LongSet nouveaux[3], anciens[3];
        for (int i = 0; i < 3; ++i) {
            LongSetInitialiser(nouveaux[i]);
            LongSetInitialiser(anciens[i]);
        }
        for (const LigneSelectionInternet& l : lignes) {
            if (!aChanger(l)) continue;
            const int i = l.Genre == kSelectionClasse ? 0 : l.Genre == kSelectionGroupe ? 1 : 2;
            if (l.Etat == kSelectionCochee) {
                LongSetAjouter(l.Enregistrement, nouveaux[i]);
            } else if (const uint32_t lien = lienActuel(l)) {
                // Reached only with a link still there; one already removed elsewhere leaves
                // nothing to delete.
                LongSetAjouter(lien, anciens[i]);
            }
        }
        // Slot 2 is not used for an information item, which has no relation to teachers.
        if (information) {
            CreerRelationsInfoDiverseClasseDuTableau(nouveaux[0], element);
            RelationsGroupeInfosDiversesCreerListe(nouveaux[1], element);
            SupprimerRelationsInfoDiverseClasseDuTableau(anciens[0]);
            RelationsGroupeInfosDiversesSupprimerListe(anciens[1]);
        } else {
            CreerRelationsEvenementClasseDuTableau(nouveaux[0], element);
            CreerRelationsEvenementGroupeDuTableau(nouveaux[1], element);
            CreerRelationsEvenementProfesseurDuTableau(nouveaux[2], element);
            SupprimerRelationsEvenementClasseDuTableau(anciens[0]);
            SupprimerRelationsEvenementGroupeDuTableau(anciens[1]);
            SupprimerRelationsEvenementProfesseurDuTableau(anciens[2]);
        }
        // The sets were initialised by hand, so each is released by hand, the unused ones
        // included.
        for (int i = 0; i < 3; ++i) {
            LongSetLiberer(nouveaux[i]);
            LongSetLiberer(anciens[i]);
        }
    }
    // Outside the tests above, so the table is freed even when there was nothing to write, and the
    // next Preparer starts from a new one.
    TableSelectionInternetLiberer();
}

} // namespace tvl
