/*
 * Holds the editable copy of the answer lists and their choices, and writes its differences back
 * to the base on validation. ListesReponsesTravailConstruire fills two working tables and notes in
 * two vectors which records they came from; the create, rename, delete, move and duplicate
 * functions then change only the working rows. ListesReponsesTravailValider compares rows, noted
 * origins and the present base inside one bracket, and writes what is still permitted. All this
 * state is file-wide, so one editing session exists at a time and building a new one discards the
 * previous one.
 */
#include "tables/web/ListesReponsesTravail.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "foundation/ComparateursCles.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace tvl {

namespace {

// Lists: 1 the name (unique), 2 the origin. Choices: 1 (list, rank) unique, 2 the same, 3 the
// origin, 4 (list, label) unique.
constexpr uint32_t kIndexNomListesTravail = 1, kIndexOrigineListesTravail = 2;
constexpr uint32_t kIndexRangChoixTravail = 1, kIndexRangChoixTravailMultiple = 2, kIndexOrigineChoixTravail = 3,
                   kIndexLibelleChoixTravail = 4;

// Null while nothing is built, which the entry points read as "no session".
TTableStockage* TableListesTravail = nullptr;
TTableStockage* TableChoixTravail = nullptr;

// What the copies were built from: every record of both tables with its ident.
struct OrigineListesTravail {
    // A record number and its ident go together: the number finds the record, the ident tells
    // whether it is still the same one.
    uint32_t Numero;
    uint32_t Ident;
    uint32_t Liste; // for a choice, its list's record
};
// An origin noted here that no working row refers to any more is how validation recognises a
// deletion.
std::vector<OrigineListesTravail> OriginesListes, OriginesChoix;
// Record number and ident of the edited item, both 0 when the lists are edited without one.
// ListesReponsesTravailLiberer leaves them alone; the next build resets them.
uint32_t ItemListesTravail = 0, IdentItemListesTravail = 0;

// Refers to the table's current record, so what it designates changes with the cursor. The table
// must exist.
ListeReponsesTravail& ListeTravail() { return EnregistrementCourant<ListeReponsesTravail>(TableListesTravail); }
ChoixReponseTravail& ChoixTravail() { return EnregistrementCourant<ChoixReponseTravail>(TableChoixTravail); }

// The key parts are given as addresses of fields in the current record, hence the table is created
// first. The origin index cannot be unique: every list made here has origin 0.
void DefinirIndexListesTravail() {
    auto& l = ListeTravail();
    StockageDefinirIndex(TableListesTravail, kIndexNomListesTravail, 1, true);
    StockageDefinirPartieCle(TableListesTravail, kIndexNomListesTravail, 1, &l.Nom, sizeof l.Nom, ComparerChaineCourte);
    StockageDefinirIndex(TableListesTravail, kIndexOrigineListesTravail, 1, false);
    StockageDefinirPartieCle(TableListesTravail, kIndexOrigineListesTravail, 1, &l.Origine, 4, ComparerCardinal);
}

// Rank and label are unique within a list, not across lists: two lists may both hold "Oui" at rank
// 1. The origin index admits duplicates because choices made here all have origin 0.
void DefinirIndexChoixTravail() {
    auto& c = ChoixTravail();
    for (const auto& [index, unique] : {std::pair{kIndexRangChoixTravail, true}, std::pair{kIndexRangChoixTravailMultiple, false}}) {
        StockageDefinirIndex(TableChoixTravail, index, 2, unique);
        StockageDefinirPartieCle(TableChoixTravail, index, 1, &c.Liste, 4, ComparerCardinal);
        StockageDefinirPartieCle(TableChoixTravail, index, 2, &c.Rang, 4, ComparerEntier);
    }
    StockageDefinirIndex(TableChoixTravail, kIndexOrigineChoixTravail, 1, false);
    StockageDefinirPartieCle(TableChoixTravail, kIndexOrigineChoixTravail, 1, &c.Origine, 4, ComparerCardinal);
    StockageDefinirIndex(TableChoixTravail, kIndexLibelleChoixTravail, 2, true);
    StockageDefinirPartieCle(TableChoixTravail, kIndexLibelleChoixTravail, 1, &c.Liste, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableChoixTravail, kIndexLibelleChoixTravail, 2, &c.Libelle, sizeof c.Libelle, ComparerChaineCourte);
}

// The items naming that answer list, as record numbers; the cursors kept.
std::vector<uint32_t> ItemsDeListeTravail(uint32_t enumere) {
    // The callback captures nothing and gets a null context, so it reaches the local vector
    // through this pointer, meaningful only during the walk. The function must therefore not be
    // entered again from inside its own walk.
    static std::vector<uint32_t>* collecte;
    std::vector<uint32_t> items;
    TTableStockage* listes = UniteEnumeres().Table();
    TTableStockage* infos = UniteInformationsDiverses().Table();
    if (!listes || !infos) return items;
    TPositionSauvee positionListes(listes), positionInfos(infos);
    // A list that is gone gives an empty result, the same as a list no item uses; a caller that
    // needs the difference checks the record first.
    if (!StockageAllerAuRecord(listes, enumere)) return items;
    collecte = &items;
    EnumereParcourirInformationsDiverses(
        [](void*) {
            collecte->push_back(InformationDiverseCouranteNumero());
            return false;
        },
        nullptr);
    return items;
}

// No item uses the list, or only the edited one does.
bool ListeModifiablePourItem(uint32_t enumere) {
    const std::vector<uint32_t> items = ItemsDeListeTravail(enumere);
    // With item 12 edited: users {} or {12} give true, {12, 15} or {15} give false. With no edited
    // item, a single user is enough to refuse.
    return items.empty() || (items.size() == 1 && ItemListesTravail != 0 && items.front() == ItemListesTravail);
}

// The choices of that answer list by rank, with their records; the cursors kept.
std::vector<LigneTravail<ChoixReponse>> ChoixDeEnumereTravail(uint32_t enumere) {
    // Same device as in ItemsDeListeTravail: the captureless callback fills the local vector
    // through this pointer.
    static std::vector<LigneTravail<ChoixReponse>>* collecte;
    std::vector<LigneTravail<ChoixReponse>> choix;
    TTableStockage* listes = UniteEnumeres().Table();
    if (!listes || !UniteChoixReponse().Table()) return choix;
    TPositionSauvee position(listes);
    if (!StockageAllerAuRecord(listes, enumere)) return choix;
    collecte = &choix;
    ListeParcourirChoix(
        [](void*) {
            collecte->push_back({StockageNumeroRecordCourant(UniteChoixReponse().Table()), ChoixReponseCourant()});
            return false;
        },
        nullptr);
    return choix;
}

// The row is written over the current record, then added. On success the new row is current, and
// callers read its number from the cursor straight afterwards; on failure, such as a name already
// held, there is no new row.
bool AjouterListeTravail(const ListeReponsesTravail& l) {
    ListeTravail() = l;
    return StockageAjouterRecord(TableListesTravail);
}

bool AjouterChoixTravail(const ChoixReponseTravail& c) {
    ChoixTravail() = c;
    return StockageAjouterRecord(TableChoixTravail);
}

// Zeroing leaves Origine and IdentOrigine at 0, the mark of a list made here that validation has
// to create.
ListeReponsesTravail NouvelleListeTravail(const std::string& nom, bool multiple) {
    ListeReponsesTravail l;
    std::memset(&l, 0, sizeof l);
    l.Nom.Affecter(nom);
    l.Modifiable = 1;
    l.Multiple = multiple ? 1 : 0;
    return l;
}

// Origin 0 marks a choice made here. It starts modifiable; the build overrides that with the state
// of its list.
ChoixReponseTravail NouveauChoixTravail(uint32_t liste, int32_t rang, const ShortString<30>& libelle) {
    ChoixReponseTravail c;
    std::memset(&c, 0, sizeof c);
    c.Liste = liste;
    c.Libelle = libelle;
    c.Rang = rang;
    c.Modifiable = 1;
    return c;
}

// The working list of that row, modifiable or not; Absente when there is none.
EditionListesReponses LireListeModifiable(uint32_t liste, ListeReponsesTravail& l) {
    if (!ListesReponsesTravailLireListe(liste, l)) return EditionListesReponses::Absente;
    return l.Modifiable ? EditionListesReponses::Faite : EditionListesReponses::NonModifiable;
}

// Record number 0 stands for "no choice" and is refused before the table is read.
bool LireChoixTravail(uint32_t choix, ChoixReponseTravail& c) {
    if (!TableChoixTravail || choix == 0) return false;
    if (!StockageLireRecord(TableChoixTravail, choix, &c, sizeof c)) return false;
    return true;
}

// Two choices' ranks exchanged through rank 0, the unique index holding all along.
bool EchangerRangsTravail(uint32_t a, uint32_t b) {
    ChoixReponseTravail ca, cb;
    if (!LireChoixTravail(a, ca) || !LireChoixTravail(b, cb)) return false;
    ModifierLigneTravail<ChoixReponseTravail>(TableChoixTravail, a, [](ChoixReponseTravail& c) { c.Rang = 0; });
    ModifierLigneTravail<ChoixReponseTravail>(TableChoixTravail, b, [&](ChoixReponseTravail& c) { c.Rang = ca.Rang; });
    ModifierLigneTravail<ChoixReponseTravail>(TableChoixTravail, a, [&](ChoixReponseTravail& c) { c.Rang = cb.Rang; });
    return true;
}

// Moves by position in the rank-ordered list, not by arithmetic on ranks, so neighbours at ranks 1
// and 4 simply exchange 1 and 4. `sens` is -1 for up and 1 for down.
EditionListesReponses DeplacerChoixTravail(uint32_t choix, int sens) {
    ChoixReponseTravail c;
    if (!LireChoixTravail(choix, c)) return EditionListesReponses::Absente;
    if (!c.Modifiable) return EditionListesReponses::NonModifiable;
    const auto choixListe = ListesReponsesTravailChoix(c.Liste);
    for (size_t i = 0; i < choixListe.size(); ++i) {
        if (choixListe[i].Numero != choix) continue;
        // Signed, so that moving the first choice up gives -1 and is caught as Inchangee instead
        // of wrapping to a huge index.
        const ptrdiff_t voisin = ptrdiff_t(i) + sens;
        if (voisin < 0 || size_t(voisin) >= choixListe.size()) return EditionListesReponses::Inchangee;
        return EchangerRangsTravail(choix, choixListe[size_t(voisin)].Numero) ? EditionListesReponses::Faite
                                                                               : EditionListesReponses::Absente;
    }
    return EditionListesReponses::Absente;
}

// The record still holds what the copies were built from.
bool EnumereIntactTravail(uint32_t numero, uint32_t ident) {
    // A record number may since have been emptied or given to another list; only a matching ident
    // proves it is the list copied at the build.
    const auto e = LireEnregistrement<Enumere>(numero);
    return e && e->Ident == ident;
}

bool ChoixIntactTravail(uint32_t numero, uint32_t ident) {
    const auto c = LireEnregistrement<ChoixReponse>(numero);
    return c && c->Ident == ident;
}

// The base's functions for deleting, renaming and changing flags work on the current record, so a
// successful placement must come right before them.
bool PlacerEnumereTravail(uint32_t numero) { return StockageAllerAuRecord(UniteEnumeres().Table(), numero); }
bool PlacerChoixReponseTravail(uint32_t numero) { return StockageAllerAuRecord(UniteChoixReponse().Table(), numero); }

} // namespace

// Returns the working row of the list the item uses; 0 when there is no item, when its list has no
// working row, or when a table could not be made.
uint32_t ListesReponsesTravailConstruire(uint32_t infoDiverse) {
    ListesReponsesTravailLiberer();
    ItemListesTravail = 0;
    IdentItemListesTravail = 0;
    uint32_t enumereItem = 0;
    // Item 0 and an item that no longer exists end alike: no edited item, so only lists without
    // any user will be modifiable.
    if (const auto info = infoDiverse ? LireEnregistrement<InformationDiverse>(infoDiverse) : std::nullopt) {
        ItemListesTravail = infoDiverse;
        IdentItemListesTravail = info->Ident;
        enumereItem = info->NumeroEnumere;
    }
    if (!StockageCreerTable(TableListesTravail, 0, sizeof(ListeReponsesTravail), 2)) return 0;
    DefinirIndexListesTravail();
    if (!StockageCreerTable(TableChoixTravail, 0, sizeof(ChoixReponseTravail), 4)) {
        // Both tables or neither: the first is given back, so that its pointer alone can tell
        // whether a session exists.
        ListesReponsesTravailLiberer();
        return 0;
    }
    DefinirIndexChoixTravail();
    TTableStockage* listes = UniteEnumeres().Table();
    if (!listes) return 0;
    // The lists are copied out first, so that the lookups below, which place the cursor of the
    // same table, do not run inside this walk.
    std::vector<LigneTravail<Enumere>> enumeres;
    ParcourirNumeros(listes, [&] {
        enumeres.push_back({StockageNumeroRecordCourant(listes), EnumereCourant()});
        return false;
    });
    // Rows are added in name order; equal names keep the order of the walk.
    std::stable_sort(enumeres.begin(), enumeres.end(), [](const auto& a, const auto& b) {
        return ComparerChaineCourte(&a.Ligne.Nom, &b.Ligne.Nom, sizeof a.Ligne.Nom) < 0;
    });
    uint32_t choisie = 0;
    for (const auto& [numero, e] : enumeres) {
        ListeReponsesTravail l = NouvelleListeTravail(e.Nom.Texte(), e.ChoixMultiple != 0);
        l.Nom = e.Nom;
        // The original name and flag stay beside the editable ones; validation writes only where
        // the two differ.
        l.NomOrigine = e.Nom;
        l.MultipleOrigine = l.Multiple;
        // Decided now for the editing functions; validation decides again against the base as it
        // is then.
        l.Modifiable = ListeModifiablePourItem(numero) ? 1 : 0;
        l.Origine = numero;
        l.IdentOrigine = e.Ident;
        OriginesListes.push_back({numero, e.Ident, 0});
        if (!AjouterListeTravail(l)) continue;
        const uint32_t ligne = StockageNumeroRecordCourant(TableListesTravail);
        if (numero == enumereItem) choisie = ligne;
        for (const auto& [numeroChoix, c] : ChoixDeEnumereTravail(numero)) {
            ChoixReponseTravail t = NouveauChoixTravail(ligne, c.RangAffiche, c.Texte);
            // A choice has no state of its own: it can be edited exactly when its list can.
            t.Modifiable = l.Modifiable;
            t.Origine = numeroChoix;
            t.IdentOrigine = c.Ident;
            t.RangOrigine = c.RangAffiche;
            t.LibelleOrigine = c.Texte;
            OriginesChoix.push_back({numeroChoix, c.Ident, numero});
            AjouterChoixTravail(t);
        }
    }
    return choisie;
}

// The noted origins go with the tables, since they describe that build only.
void ListesReponsesTravailLiberer() {
    StockageLibererTable(TableListesTravail);
    StockageLibererTable(TableChoixTravail);
    TableListesTravail = nullptr;
    TableChoixTravail = nullptr;
    OriginesListes.clear();
    OriginesChoix.clear();
}

bool ListesReponsesTravailExiste() { return TableListesTravail != nullptr; }

// From a list record of the base to its working row; 0 when none came from it. The zero test
// matters because rows made here have origin 0 and would match.
uint32_t ListesReponsesTravailDeEnumere(uint32_t enumere) {
    if (!TableListesTravail || enumere == 0) return 0;
    for (const auto& l : ListesReponsesTravailListes())
        if (l.Ligne.Origine == enumere) return l.Numero;
    return 0;
}

std::vector<LigneListeReponses> ListesReponsesTravailListes() {
    return LireLignesTravail<ListeReponsesTravail>(TableListesTravail, kIndexNomListesTravail);
}

// The index sorts by list, then rank, so keeping one list's rows leaves them in rank order. The
// result is a copy, which lets callers delete or change rows while going through it.
std::vector<LigneChoixReponse> ListesReponsesTravailChoix(uint32_t liste) {
    std::vector<LigneChoixReponse> choix;
    for (const auto& c : LireLignesTravail<ChoixReponseTravail>(TableChoixTravail, kIndexRangChoixTravail))
        if (c.Ligne.Liste == liste) choix.push_back(c);
    return choix;
}

bool ListesReponsesTravailLireListe(uint32_t liste, ListeReponsesTravail& ligne) {
    if (!TableListesTravail || liste == 0) return false;
    return StockageLireRecord(TableListesTravail, liste, &ligne, sizeof ligne);
}

// The new row's number is read before the saved position is restored at the end of the function. A
// refused add is reported as NomPris.
EditionListesReponses ListesReponsesTravailCreerListe(const std::string& nom, uint32_t& liste) {
    liste = 0;
    if (!TableListesTravail) return EditionListesReponses::Absente;
    TPositionSauvee position(TableListesTravail);
    if (!AjouterListeTravail(NouvelleListeTravail(nom, false))) return EditionListesReponses::NomPris;
    liste = StockageNumeroRecordCourant(TableListesTravail);
    return EditionListesReponses::Faite;
}

EditionListesReponses ListesReponsesTravailRenommerListe(uint32_t liste, const std::string& nom) {
    ListeReponsesTravail l;
    if (const auto e = LireListeModifiable(liste, l); e != EditionListesReponses::Faite) return e;
    ShortString<20> nouveau;
    nouveau.Affecter(nom);
    // Compared after passing through the field's own type, hence with what would really be stored.
    if (nouveau.Texte() == l.Nom.Texte()) return EditionListesReponses::Inchangee;
    const bool ok = ModifierLigneTravail<ListeReponsesTravail>(TableListesTravail, liste, [&](ListeReponsesTravail& r) { r.Nom = nouveau; });
    return ok ? EditionListesReponses::Faite : EditionListesReponses::NomPris;
}

// Touches the working rows only; the base's list goes at validation, when its origin is found
// without a row. The choices go first, so that none is left pointing to a missing list.
EditionListesReponses ListesReponsesTravailSupprimerListe(uint32_t liste) {
    ListeReponsesTravail l;
    if (const auto e = LireListeModifiable(liste, l); e != EditionListesReponses::Faite) return e;
    for (const auto& c : ListesReponsesTravailChoix(liste)) SupprimerLigneTravail(TableChoixTravail, c.Numero);
    TPositionSauvee position(TableListesTravail);
    return SupprimerLigneTravail(TableListesTravail, liste) ? EditionListesReponses::Faite : EditionListesReponses::Absente;
}

EditionListesReponses ListesReponsesTravailModifierMultiple(uint32_t liste, bool multiple) {
    ListeReponsesTravail l;
    if (const auto e = LireListeModifiable(liste, l); e != EditionListesReponses::Faite) return e;
    ModifierLigneTravail<ListeReponsesTravail>(TableListesTravail, liste, [multiple](ListeReponsesTravail& r) { r.Multiple = multiple ? 1 : 0; });
    return EditionListesReponses::Faite;
}

// Reading is enough for the source, so a list that cannot be modified can still be duplicated. The
// copy has no origin and is modifiable: "Avis" gives "Copie de Avis", with the same ranks and
// labels. When that row cannot be added, nothing is copied and `copie` stays 0.
EditionListesReponses ListesReponsesTravailDupliquer(uint32_t liste, uint32_t& copie) {
    copie = 0;
    ListeReponsesTravail l;
    if (!ListesReponsesTravailLireListe(liste, l)) return EditionListesReponses::Absente;
    {
        TPositionSauvee position(TableListesTravail);
        if (!AjouterListeTravail(NouvelleListeTravail("Copie de " + l.Nom.Texte(), l.Multiple != 0)))
            return EditionListesReponses::Inchangee;
        copie = StockageNumeroRecordCourant(TableListesTravail);
    }
    TPositionSauvee position(TableChoixTravail);
    for (const auto& c : ListesReponsesTravailChoix(liste)) AjouterChoixTravail(NouveauChoixTravail(copie, c.Ligne.Rang, c.Ligne.Libelle));
    return EditionListesReponses::Faite;
}

EditionListesReponses ListesReponsesTravailCreerChoix(uint32_t liste, const std::string& libelle, uint32_t& choix) {
    choix = 0;
    ListeReponsesTravail l;
    if (const auto e = LireListeModifiable(liste, l); e != EditionListesReponses::Faite) return e;
    ShortString<30> texte;
    texte.Affecter(libelle);
    TPositionSauvee position(TableChoixTravail);
    // The new choice goes last: three choices ranked 1 to 3 give it rank 4. This counts on ranks
    // without gaps, which is why a deletion closes the gap it makes.
    if (!AjouterChoixTravail(NouveauChoixTravail(liste, int32_t(ListesReponsesTravailChoix(liste).size()) + 1, texte)))
        return EditionListesReponses::NomPris;
    choix = StockageNumeroRecordCourant(TableChoixTravail);
    return EditionListesReponses::Faite;
}

EditionListesReponses ListesReponsesTravailRenommerChoix(uint32_t choix, const std::string& libelle) {
    ChoixReponseTravail c;
    if (!LireChoixTravail(choix, c)) return EditionListesReponses::Absente;
    if (!c.Modifiable) return EditionListesReponses::NonModifiable;
    ShortString<30> texte;
    texte.Affecter(libelle);
    if (texte.Texte() == c.Libelle.Texte()) return EditionListesReponses::Inchangee;
    const bool ok = ModifierLigneTravail<ChoixReponseTravail>(TableChoixTravail, choix, [&](ChoixReponseTravail& r) { r.Libelle = texte; });
    return ok ? EditionListesReponses::Faite : EditionListesReponses::NomPris;
}

// With ranks 1, 2, 3, 4, deleting rank 2 turns 3 into 2, then 4 into 3; the other order would put
// two choices at rank 3.
EditionListesReponses ListesReponsesTravailSupprimerChoix(uint32_t choix) {
    ChoixReponseTravail c;
    if (!LireChoixTravail(choix, c)) return EditionListesReponses::Absente;
    if (!c.Modifiable) return EditionListesReponses::NonModifiable;
    SupprimerLigneTravail(TableChoixTravail, choix);
    // the later ones move up, from the nearest, so that the unique rank holds
    for (const auto& suivant : ListesReponsesTravailChoix(c.Liste))
        if (suivant.Ligne.Rang > c.Rang)
            ModifierLigneTravail<ChoixReponseTravail>(TableChoixTravail, suivant.Numero, [](ChoixReponseTravail& r) { --r.Rang; });
    return EditionListesReponses::Faite;
}

EditionListesReponses ListesReponsesTravailMonterChoix(uint32_t choix) { return DeplacerChoixTravail(choix, -1); }
EditionListesReponses ListesReponsesTravailDescendreChoix(uint32_t choix) { return DeplacerChoixTravail(choix, 1); }

// Returns the base record the chosen working list stands for, or 0. Deletions come first, since
// they free names, labels and ranks for the creations and changes after them; what still collides
// is retried at the end. A refusal is noted in `refus` and does not stop the other changes.
uint32_t ListesReponsesTravailValider(uint32_t choisie, RefusValidationListesReponses& refus) {
    refus = {};
    if (!TableListesTravail || !UniteEnumeres().Table() || !UniteChoixReponse().Table()) return 0;
    // The maps and waiting queues below keep pointers into these two vectors, which must not be
    // altered or go away before the end.
    const auto listes = ListesReponsesTravailListes();
    const auto choix = LireLignesTravail<ChoixReponseTravail>(TableChoixTravail, kIndexRangChoixTravail);
    // Inside the bracket, the other stations' changes in: what may change is decided now.
    TCrochetTable crochet;
    // Declared after the bracket, so the cursors are restored before it closes.
    TPositionSauvee positionListes(UniteEnumeres().Table()), positionChoix(UniteChoixReponse().Table());
    // Each list is judged once and the answer kept, so that changes written by this validation
    // cannot alter it halfway.
    std::map<uint32_t, bool> permis; // by list record: still only the edited item's, and still that list
    std::set<std::string> refusees;
    const auto permise = [&](uint32_t enumere, uint32_t ident, const std::string& nom) {
        auto p = permis.find(enumere);
        // The record is checked first because a vanished list has no users and would otherwise
        // pass for modifiable.
        if (p == permis.end()) p = permis.emplace(enumere, EnumereIntactTravail(enumere, ident) && ListeModifiablePourItem(enumere)).first;
        // A list that has disappeared is refused silently; one used by other items is reported,
        // each name once.
        if (!p->second && EnumereIntactTravail(enumere, ident) && refusees.insert(nom).second) refus.UtiliseesAilleurs.push_back(nom);
        return p->second;
    };
    // A noted choice knows only its list's record number; this gives the ident that `permise` also
    // needs.
    std::map<uint32_t, uint32_t> identsListes;
    for (const auto& o : OriginesListes) identsListes[o.Numero] = o.Ident;
    std::map<uint32_t, const ListeReponsesTravail*> parLigne;
    std::set<uint32_t> listesGardees, choixGardes;
    for (const auto& l : listes) {
        parLigne[l.Numero] = &l.Ligne;
        if (l.Ligne.Origine) listesGardees.insert(l.Ligne.Origine);
    }
    for (const auto& c : choix)
        if (c.Ligne.Origine) choixGardes.insert(c.Ligne.Origine);
    // Starts with the lists still intact and grows as creerListe adds new ones. A working list
    // absent from it has no record to write to, so its choices are passed over.
    std::map<uint32_t, uint32_t> enumereDeLigne; // working list -> list record
    for (const auto& l : listes)
        if (l.Ligne.Origine && EnumereIntactTravail(l.Ligne.Origine, l.Ligne.IdentOrigine)) enumereDeLigne[l.Numero] = l.Ligne.Origine;

    // 1. The choices deleted here.
    for (const auto& o : OriginesChoix) {
        // Also catches the choices of a list deleted here, whose working rows went with it; they
        // are removed before the list itself. A choice already gone or replaced is skipped.
        if (choixGardes.count(o.Numero) || !ChoixIntactTravail(o.Numero, o.Ident)) continue;
        std::string nom;
        EnumereDonnerNom(o.Liste, nom);
        if (permise(o.Liste, identsListes[o.Liste], nom)) SupprimerChoixReponseDe(o.Numero);
    }
    // 2. The lists deleted here.
    for (const auto& o : OriginesListes) {
        if (listesGardees.count(o.Numero) || !EnumereIntactTravail(o.Numero, o.Ident)) continue;
        std::string nom;
        EnumereDonnerNom(o.Numero, nom);
        if (permise(o.Numero, o.Ident, nom) && PlacerEnumereTravail(o.Numero)) EnumereSupprimer();
    }
    // A name or label still held by a list or choice renamed here is free only once steps 5 and 6
    // are done: what fails before is tried again after them.
    std::vector<const LigneListeReponses*> listesEnAttente;
    // New choices and changed labels wait apart because their retries differ: one creates a
    // record, the other renames an existing one.
    std::vector<const LigneChoixReponse*> choixEnAttente, libellesEnAttente;
    // True as soon as the list itself exists, even if some choices were refused: those wait on
    // their own, so that a retry does not create the list twice.
    const auto creerListe = [&](const LigneListeReponses& l) {
        if (!EnumereCreer(l.Ligne.Nom.Texte(), l.Ligne.Multiple != 0)) return false;
        const uint32_t enumere = StockageNumeroRecordCourant(UniteEnumeres().Table());
        enumereDeLigne[l.Numero] = enumere;
        // Made by this validation, so there is no earlier user to check.
        permis[enumere] = true;
        for (const auto& c : choix)
            if (c.Ligne.Liste == l.Numero && !CreerChoixReponse(enumere, c.Ligne.Rang, c.Ligne.Libelle.Texte()))
                choixEnAttente.push_back(&c);
        return true;
    };
    // Also false while the list has no record yet, which keeps the choice waiting.
    const auto creerChoix = [&](const LigneChoixReponse& c) {
        const auto e = enumereDeLigne.find(c.Ligne.Liste);
        return e != enumereDeLigne.end() && CreerChoixReponse(e->second, c.Ligne.Rang, c.Ligne.Libelle.Texte());
    };
    const auto renommerChoix = [&](const LigneChoixReponse& c) {
        return PlacerChoixReponseTravail(c.Ligne.Origine) && ModifierTexteChoixReponse(c.Ligne.Libelle.Texte());
    };

    // 3. The lists made here, with their choices.
    for (const auto& l : listes)
        if (!l.Ligne.Origine && !creerListe(l)) listesEnAttente.push_back(&l);
    // 4. The choices made here in the lists of the base.
    for (const auto& c : choix) {
        // The lookup gives null for a choice whose list has no row, hence the test of `l` below.
        // Choices of lists made here are left out, creerListe having dealt with them.
        const ListeReponsesTravail* l = parLigne[c.Ligne.Liste];
        if (c.Ligne.Origine || !l || !l->Origine || !enumereDeLigne.count(c.Ligne.Liste)) continue;
        if (permise(l->Origine, l->IdentOrigine, l->Nom.Texte()) && !creerChoix(c)) choixEnAttente.push_back(&c);
    }
    // 5. The names and flags changed here.
    for (const auto& l : listes) {
        const ListeReponsesTravail& r = l.Ligne;
        if (!r.Origine || !enumereDeLigne.count(l.Numero)) continue;
        // Compared with the values at the build, not with the base: a field untouched here is not
        // written, and another station's change to it stays.
        const bool nom = r.Nom.Texte() != r.NomOrigine.Texte(), multiple = r.Multiple != r.MultipleOrigine;
        if (!(nom || multiple) || !permise(r.Origine, r.IdentOrigine, r.NomOrigine.Texte()) || !PlacerEnumereTravail(r.Origine)) continue;
        // Nothing is written when the base already has that name, as when another station made the
        // same change.
        if (nom && EnumereCourant().Nom.Texte() != r.Nom.Texte() && !EnumereModifierNom(r.Nom.Texte())) refus.NomsPris.push_back(r.Nom.Texte());
        // Placed again, since the rename came in between; both flags are compared as yes or no,
        // not by their stored value.
        if (multiple && PlacerEnumereTravail(r.Origine) && (EnumereCourant().ChoixMultiple != 0) != (r.Multiple != 0))
            EnumereModifierChoixMultiple(r.Multiple != 0);
    }
    // 6. The ranks and labels changed here.
    for (const auto& c : choix) {
        const ChoixReponseTravail& r = c.Ligne;
        const ListeReponsesTravail* l = parLigne[r.Liste];
        if (!r.Origine || !l || !enumereDeLigne.count(r.Liste) || !ChoixIntactTravail(r.Origine, r.IdentOrigine)) continue;
        // Rank and label are handled separately, so a refused label does not hold back the rank.
        const bool rang = r.Rang != r.RangOrigine, libelle = r.Libelle.Texte() != r.LibelleOrigine.Texte();
        if (!(rang || libelle) || !permise(l->Origine, l->IdentOrigine, l->NomOrigine.Texte())) continue;
        if (rang && PlacerChoixReponseTravail(r.Origine)) ModifierRangChoixReponse(r.Rang);
        if (libelle && !renommerChoix(c)) libellesEnAttente.push_back(&c);
    }
    // Tried again while some succeed: a label freed by another change of this validation.
    const auto reprendreTout = [&] {
        // Example: A goes from "Oui" to "Non" while B goes from "Non" to "Autre". A fails in step
        // 6 because B still holds "Non", then succeeds here. A new round follows only if a queue
        // got shorter, so the loop ends.
        for (bool reprise = true; reprise;) {
            reprise = false;
            const auto reprendre = [&reprise](auto& attente, const auto& faire) {
                const size_t avant = attente.size();
                attente.erase(std::remove_if(attente.begin(), attente.end(), [&](const auto* x) { return faire(*x); }), attente.end());
                reprise = reprise || attente.size() != avant;
            };
            // Lists come first: their creation supplies the record that waiting choices need, and
            // may itself add choices to the next queue.
            reprendre(listesEnAttente, creerListe);
            reprendre(choixEnAttente, creerChoix);
            reprendre(libellesEnAttente, renommerChoix);
        }
    };
    // Labels exchanged in a ring wait on each other: one steps aside under a label its list does
    // not hold, and the ring then turns.
    std::vector<const LigneChoixReponse*> ecartes;
    const auto ecarte = [&](const LigneChoixReponse* c) { return std::find(ecartes.begin(), ecartes.end(), c) != ecartes.end(); };
    // Example: A wants B's "Oui" and B wants A's "Non". A becomes "~1", B can take "Non", then A
    // takes "Oui". A choice steps aside at most once, which bounds the loop.
    for (;;) {
        reprendreTout();
        // Looks for a waiting choice, not yet set aside, whose wanted label was the original one
        // of another waiting choice of the same list.
        const auto anneau = std::find_if(libellesEnAttente.begin(), libellesEnAttente.end(), [&](const LigneChoixReponse* c) {
            return !ecarte(c) && std::any_of(libellesEnAttente.begin(), libellesEnAttente.end(), [&](const LigneChoixReponse* d) {
                       return d != c && d->Ligne.Liste == c->Ligne.Liste &&
                              ComparerChaineCourte(&d->Ligne.LibelleOrigine, &c->Ligne.Libelle, sizeof c->Ligne.Libelle) == 0;
                   });
        });
        if (anneau == libellesEnAttente.end()) break;
        bool place = false;
        // Tries "~1", "~2" and so on up to "~100" until the base accepts one; if none is accepted,
        // the ring is given up.
        for (int i = 1; i <= 100 && !place; ++i)
            place = PlacerChoixReponseTravail((*anneau)->Ligne.Origine) && ModifierTexteChoixReponse("~" + std::to_string(i));
        if (!place) break;
        ecartes.push_back(*anneau);
    }
    // A choice set aside that still could not take its new label gets its original one back,
    // rather than keeping the temporary "~" label.
    for (const auto* c : libellesEnAttente)
        if (ecarte(c) && PlacerChoixReponseTravail(c->Ligne.Origine)) ModifierTexteChoixReponse(c->Ligne.LibelleOrigine.Texte());
    // What still waits is refused for good; list names and choice labels are reported together.
    for (const auto* l : listesEnAttente) refus.NomsPris.push_back(l->Ligne.Nom.Texte());
    for (const auto* c : choixEnAttente) refus.NomsPris.push_back(c->Ligne.Libelle.Texte());
    for (const auto* c : libellesEnAttente) refus.NomsPris.push_back(c->Ligne.Libelle.Texte());
    // 7. The list the chosen one became.
    const auto e = enumereDeLigne.find(choisie);
    // 0 when no list was chosen, or when the chosen one was not created or has vanished from the
    // base.
    return e == enumereDeLigne.end() ? 0 : e->second;
}

// Puts the items cursor back on the edited item, by record number and only if the ident still
// matches. It does not need the working tables, so it still works after they are freed.
bool ListesReponsesTravailPositionnerItem() {
    TTableStockage* infos = UniteInformationsDiverses().Table();
    if (!infos || ItemListesTravail == 0) return false;
    const auto info = LireEnregistrement<InformationDiverse>(ItemListesTravail);
    if (!info || info->Ident != IdentItemListesTravail) return false;
    return StockageAllerAuRecord(infos, ItemListesTravail);
}

} // namespace tvl
