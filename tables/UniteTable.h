#pragma once
// The record-table unit: one record table per open base, its cursor stack, its disk buffer, its
// registration with the record-file layer, and the fixed family of routines through which the rest
// of the program defines, loads, saves, searches and changes it. A table is a declaration (its
// layouts, codecs, indexes, numbers and defaults); TUniteTable runs the family over it, and each
// table's own unit keeps the family's names as thin functions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "recordstore/NetBases.h"
#include "recordstore/Piles.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"

namespace tvl {

struct DescriptionTable;

// One disk layout, read from files of the given version on (until the next layout's version).
// Without a decoder, records of that layout are consumed and dropped.
struct DispositionDisque {
    VersionFichier Depuis;
    uint32_t Taille;
    bool (*Decoder)(const uint8_t* disque, void* memoire, const DescriptionTable& d);
    // False for a layout only ever found in the single-file base, never in a per-table file.
    bool FichierTable = true;
    // The per-table file's tag while this layout is registered, when it is not the table's.
    const char* Tag = nullptr;
    // Run once a record of a per-table file in this layout has been added to the table (the new
    // record current), with the disk image it came from.
    void (*ApresRecord)(const uint8_t* disque, uint8_t operation) = nullptr;
};

// Set while a record of a per-table file is decoded (some old layouts are read differently there),
// with the operation that brought it (a creation or a modification).
extern bool DecodageDepuisFichierTable;
extern uint8_t OperationDecodee;
// Set while the records of a list of idents are written to a base file (a partial export).
extern bool EnregistrementParListe;

struct DescriptionTable {
    std::string Tag;              // ".ADO"
    int NumeroTable = -1;         // slot of the registry index, partial-import number
    int EmplacementCompteur = -1; // slot of the ident counter in the base
    uint8_t OctetCommande = 0;    // TT of the commands 0x80TTOOFF
    uint32_t TailleMemoire = 0;
    uint32_t TailleDisque = 0;    // the current layout, the one written
    std::vector<DispositionDisque> Dispositions; // by ascending version; the last is the current one
    void (*Coder)(const void* memoire, uint8_t* disque, const DescriptionTable& d) = nullptr;
    void (*InitialiserChamps)(void* memoire) = nullptr;      // defaults after the zero fill
    // True when the base file's decoders give every field InitialiserChamps sets its default where
    // the image has none: a record read is only zero-filled, its defaults (coded, dear) made once.
    bool DefautsAuDecodage = false;
    void (*ApresIdent)(void* memoire) = nullptr;             // completes a new record once its ident is given
    uint32_t NombreIndex = 2;                                 // index 1 Ident ... file-key index
    void (*DefinirIndex)(TTableStockage* table) = nullptr;   // the indexes other than Ident and file key
    uint32_t IndexNom = 0;                                    // second search of a transfer, 0: none
    uint32_t IndexCleFichier = 0;                             // 0: the last index
    void (*CreerParDefaut)() = nullptr;
    // Run once the table is loaded from its per-table file, in place of the supervisor's creation
    // of the defaults.
    bool (*ApresChargementFichier)() = nullptr;
    // Files older than this version have no such table: its defaults are created in place of a read.
    VersionFichier Apparition{0, 0, 0, 0};
    // True for a table whose defaults read other tables: a file older than the table leaves it
    // empty, and its defaults come with every table's once the whole base is read.
    bool DefautsApresLecture = false;
    // True when the records of this load are to be consumed unread (a layout the table replaces by
    // its defaults, for instance).
    bool (*LectureIgnoree)() = nullptr;
    // True for a table whose creations leave the base unmarked (a log of the base's own history).
    bool CreationSansMarque = false;
    // False for a memory record the connected user may not write (a teacher and the pupils she does
    // not teach): its creation, change or deletion is refused inside the bracket, whatever routine
    // of the unit asks.
    bool (*EcriturePermise)(const void* memoire) = nullptr;
    // False for a table whose records are never merged from a teacher's marks file.
    bool FusionEnTransfert = true;
    // True when a record read is not to be kept in the table: dropped, or handed to another table.
    // Rank from 0 and count of the records of this load.
    bool (*Ecarter)(const void* memoire, uint32_t rang, uint32_t nombre) = nullptr;
    // Ident and file key of a memory record: at offsets 4 and 0 in every table.

    // A table whose single-file base layouts differ from its per-table file's: the base's layouts
    // (by ascending version), its writer and its current size; empty, the per-table ones serve.
    std::vector<DispositionDisque> DispositionsBase;
    void (*CoderBase)(const void* memoire, uint8_t* disque, const DescriptionTable& d) = nullptr;
    uint32_t TailleBase = 0;
    // Takes over a record read from the single-file base once decoded (its merge, its insertion and
    // the load check included); unset, the common rules apply.
    void (*InsererLu)(void* memoire, uint32_t identFichier) = nullptr;
    // Called each time the table is registered with the record-file layer, with its registry index
    // (a unit that keeps a verifier of the table replaces it there).
    void (*ApresDeclaration)(int32_t indexRegistre) = nullptr;
    // A table with a compact single-file layout (the teachers' marks files), used while Compacte
    // answers True: its layouts by ascending version, its writer and its current size.
    bool (*Compacte)() = nullptr;
    std::vector<DispositionDisque> DispositionsCompactes;
    void (*CoderCompact)(const void* memoire, uint8_t* disque, const DescriptionTable& d) = nullptr;
    uint32_t TailleCompacte = 0;
};

// The update bracket and the journal of the record-file layer as the units call them: a lower
// layer's routines, held here only so that tests can put recorders in their place.
struct OperationsReseauTables {
    std::function<bool(bool attendre, uint8_t mode)> Verrouiller = ReseauVerrouillerBase;
    std::function<void(bool forcer)> Deverrouiller = ReseauDeverrouillerBase;
    std::function<void(uint8_t operation, int32_t indexTable, uint32_t cleFichier)> Signaler = ReseauSignalerModification;
};
extern OperationsReseauTables ReseauTables;
// Puts the record-file layer's routines back (finalisation, tests).
void ReinitialiserReseauTables();

// The bracket of one change, opened for the life of the object and closed on every path.
class TCrochetTable {
public:
    TCrochetTable() { ReseauTables.Verrouiller(true, 1); }
    ~TCrochetTable() { ReseauTables.Deverrouiller(false); }
    TCrochetTable(const TCrochetTable&) = delete;
    TCrochetTable& operator=(const TCrochetTable&) = delete;
};

// The changes of a set of records: the set is copied and emptied, then each record of the copy is
// handed to `traiter`, which answers whether it goes back into the set. The wait counter with the
// text of "TvlConstTraitementEnCours" counts them down when there are more than one.
void TraiterEnsemble(LongSet& ensemble, const std::function<bool(uint32_t numero)>& traiter);

constexpr int kNombreNumerosTables = 152;
// Registry index of each table, by table number; 0 when not registered.
extern int32_t IndexRegistreTables[kNombreNumerosTables];

class TUniteTable {
public:
    explicit TUniteTable(DescriptionTable description);
    ~TUniteTable();
    TUniteTable(const TUniteTable&) = delete;
    TUniteTable& operator=(const TUniteTable&) = delete;

    const DescriptionTable& Description() const { return d_; }
    // The table of the current base; nullptr when that base has none.
    TTableStockage* Table() const { return tables_[NumeroBaseCourante]; }
    TTableStockage*& EmplacementTable() { return tables_[NumeroBaseCourante]; }
    uint8_t* Tampon() const { return reinterpret_cast<uint8_t*>(Table()); }
    uint32_t Commande(uint8_t operation, uint8_t champ) const {
        return 0x80000000u | uint32_t(d_.OctetCommande) << 16 | uint32_t(operation) << 8 | champ;
    }
    int32_t IndexRegistre() const { return indexRegistre_; }
    uint32_t& Compteur() { return CompteurIdent(d_.EmplacementCompteur); }
    uint32_t IndexCleFichier() const { return d_.IndexCleFichier ? d_.IndexCleFichier : d_.NombreIndex; }

    void InitialiserEnregistrement(void* memoire) const;
    void LibererTable();
    void DefinirTable();
    void SauverPosition();
    void RestaurerPosition();
    bool TrouverParCleFichier(uint32_t cle);
    bool ConvertirDepuisDisque(const void* disque, void* memoire, uint32_t cle, uint8_t mode) const;
    bool ConvertirVersDisque(const void* memoire, void* disque, uint32_t cle, uint8_t mode) const;
    bool ApresChargementFichiers(bool* suspendu);
    void ApresRecordCharge(const void* disque, uint8_t operation);
    void DeclarerTable();
    uint32_t Compter() const;
    uint32_t TailleSurDisque(uint32_t nombre) const { return nombre * TailleBase(); }
    uint32_t TailleBase() const {
        if (EnCompact()) return d_.TailleCompacte;
        return d_.TailleBase ? d_.TailleBase : d_.TailleDisque;
    }
    bool EnCompact() const { return d_.Compacte && d_.Compacte(); }
    // Size of a record in a file of the version being read; 0 when no layout is known for it.
    const DispositionDisque* DispositionLue() const;
    // The layout registered for the per-table files: an older one only while a base is converted.
    const DispositionDisque& DispositionDeclaree() const;
    void Charger(FluxBase& flux, uint32_t nombre);
    void EcrireEnregistrement(FluxBase& flux);
    // `retouche`, when given, changes a copy of each record before it is written: the table keeps its own.
    void Enregistrer(FluxBase& flux, const std::vector<uint32_t>* idents,
                     const std::function<void(void*)>& retouche = {});
    void AjusterDernierIdent();
    // After another station's record was applied to the table (its notice, or its journal rolled forward).
    void ApresRecordApplique(uint8_t operation);
    bool TrouverParIdent(uint32_t ident);
    // Searches the index with the key the caller put in the buffer; True when exact.
    bool Chercher(uint32_t index);
    // Walks an index calling the action on each record made current until it answers True.
    template <class F>
    bool Parcourir(uint32_t index, F&& action) {
        TPositionSauvee position(Table());
        for (bool ok = StockageAllerAuPremier(Table(), index); ok; ok = StockageAllerAuSuivant(Table(), index))
            if (action()) return true;
        return false;
    }

    // The change choreography: copy the input, push the command, open the bracket, change, journal,
    // mark the base modified, announce the event (created, modified without field), close, pop.
    // `permis`, when given, is asked inside the bracket: False creates nothing.
    bool Creer(const void* memoire, uint32_t commande, const std::function<bool()>& permis = {});
    bool Modifier(const void* memoire, uint32_t commande);
    bool ModifierChamp(uint32_t commande, uint32_t decalage, const void* valeur, uint32_t taille);
    // `avant` runs once the record is found again inside the bracket; then "deleted" is announced,
    // and the record found again when some subscriber ran, before its deletion is journalled.
    bool Supprimer(uint32_t commande, const std::function<void()>& avant = {});

    // The record events of this table's tag (tables/EvenementsEnregistrements.h), the table's cursor
    // kept around each subscriber. True when some subscriber ran.
    bool AnnoncerCreation(uint32_t numero);
    bool AnnoncerModification(uint32_t numero, const Modification& m);
    bool AnnoncerAvantSuppression(uint32_t numero);
    bool AnnoncerSuppression(uint32_t numero);
    bool AnnoncerArchivage(uint32_t numero);
    // The first veto against the record's deletion, asked in registration order; none: no veto.
    std::optional<std::string> Veto(uint32_t numero);
    // Opens one bracket around the defaults when the table is empty.
    void CreerParDefaut(uint32_t commande, void (*creer)());

    // Unit initialisation and finalisation.
    void Initialiser();
    void Finaliser();

    int Rang() const { return rang_; }

private:
    // Rewrites the buffer over the current record; journalled and the base marked on success.
    bool Recrire();
    // The description's write rule on a memory record; True without one.
    bool EcriturePermise(const void* memoire) const;
    // A record merged from a marks file is loaded, not created by a change: `annoncer` False.
    bool Ajouter(const void* memoire, uint32_t commande, const std::function<bool()>& permis, bool annoncer);

    DescriptionTable d_;
    TTableStockage* tables_[kNombreBasesOuvertes] = {};
    std::unique_ptr<TPile> pile_;
    std::vector<uint8_t> tamponDisque_;
    int32_t indexRegistre_ = 0;
    const DispositionDisque* declaree_ = nullptr;
    int rang_;
};

// Every unit built so far, by rank of construction.
TUniteTable* UniteDeRang(int rang);

// Every record of the table in record-number order, each made current, until the action answers
// True; the records are listed first, so the action may delete the current one. Cursor kept.
inline bool ParcourirNumeros(TTableStockage* table, const std::function<bool()>& action) {
    if (!table) return false;
    return StockageParcourirAvecMethodes(table, 0, nullptr, [&](void*) { return action(); }, {}, nullptr, true);
}

// Walks an index from its first entry, or from the entry the key in the buffer reaches, optionally
// passing the entry reached, while `garder` answers True; calls `action` on the records `retenir`
// accepts until it answers True. The next entry is found before the action runs, so the action may
// move its record within the index. Cursor kept.
template <class Garder, class Retenir, class Action>
bool ParcourirIndex(TTableStockage* t, uint32_t index, bool depuisCle, bool sauterPremier, Garder garder, Retenir retenir,
                    Action action) {
    if (!t) return false;
    TPositionSauvee position(t);
    bool ok;
    if (depuisCle) {
        StockageChercherCle(t, index);
        ok = StockageStatut > 0;
    } else {
        ok = StockageAllerAuPremier(t, index);
    }
    if (ok && sauterPremier) ok = StockageAllerAuSuivant(t, index);
    while (ok && garder()) {
        const uint32_t courant = StockageNumeroRecordCourant(t);
        const bool suivant = StockageAllerAuSuivant(t, index);
        const uint32_t numeroSuivant = suivant ? StockageNumeroRecordCourant(t) : 0;
        StockageAllerAuRecord(t, courant);
        if (retenir() && action()) return true;
        if (!suivant) break;
        ok = StockageAllerAuRecord(t, numeroSuivant);
    }
    return false;
}

// The number of records a walk of the family's form (callback, data) visits.
template <class Parcours>
uint32_t CompterParcours(Parcours&& parcourir) {
    uint32_t n = 0;
    parcourir(
        [](void* p) {
            ++*static_cast<uint32_t*>(p);
            return false;
        },
        &n);
    return n;
}

// Typed access to the current record of a unit.
template <class T>
T& Courant(const TUniteTable& unite) {
    return *reinterpret_cast<T*>(unite.Table());
}

// A record of the unit's table in the current base, read as a value by its number: the table's
// cursor and buffer are left as they were, so a screen holds what it read however the table moves
// after. None for 0, a free number, no table, or a type that is not the unit's memory record.
template <class R>
std::optional<R> LireEnregistrement(const TUniteTable& unite, uint32_t numero) {
    static_assert(std::is_standard_layout_v<R> && std::is_trivially_copyable_v<R>);
    if (numero == 0 || !unite.Table() || sizeof(R) != unite.Description().TailleMemoire) return std::nullopt;
    std::optional<R> r(std::in_place);
    if (!StockageLireRecord(unite.Table(), numero, &*r, sizeof(R))) return std::nullopt;
    return r;
}

// The unit that holds each memory record type, declared beside the record with
// TVL_UNITE_DU_RECORD; a type without one does not compile in the read below.
template <class R>
struct UniteDuRecord;
#define TVL_UNITE_DU_RECORD(Record, unite)                          \
    template <>                                                     \
    struct UniteDuRecord<Record> {                                  \
        static const TUniteTable& Unite() { return unite(); }       \
    };

// The same read through the record's own unit: LireEnregistrement<Eleve>(numero).
template <class R>
std::optional<R> LireEnregistrement(uint32_t numero) {
    return LireEnregistrement<R>(UniteDuRecord<R>::Unite(), numero);
}

// A field of the unit's current record rewritten under a command, found by its member; false
// without a current record.
template <class R, class V>
bool ModifierChampCourant(TUniteTable& unite, uint32_t commande, V R::*champ, V valeur) {
    if (!unite.Table() || StockageNumeroRecordCourant(unite.Table()) == 0) return false;
    const R& r = Courant<R>(unite);
    const size_t decalage = reinterpret_cast<const uint8_t*>(&(r.*champ)) - reinterpret_cast<const uint8_t*>(&r);
    return unite.ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, sizeof valeur);
}

// One change applied to each record of the set under one command and one bracket, the current
// record kept; the set gives back the records changed. An empty set pushes no command.
void ChangerEnsembleUnite(TUniteTable& unite, uint32_t commande, LongSet& ensemble, const std::function<bool()>& changer);

// Each record of the set deleted by `supprimer` under one command and one bracket; the set gives
// back the records left. An empty set pushes no command.
void SupprimerEnsembleUnite(TUniteTable& unite, uint32_t commande, LongSet& ensemble, const std::function<bool(uint32_t numero)>& supprimer);

// Fills the description's common part from a memory record type: its size, with the checks that
// every memory record begins with its file key and Ident.
template <class T>
void DecrireEnregistrement(DescriptionTable& d) {
    static_assert(std::is_standard_layout_v<T> && std::is_trivially_copyable_v<T>);
    static_assert(offsetof(T, CleFichier) == 0 && offsetof(T, Ident) == 4);
    static_assert(sizeof(T) % 2 == 0);
    d.TailleMemoire = sizeof(T);
}

// The routines of the family that every table has under its own table word (Enumerations...), as
// thin functions over its unit.
#define TVL_DECLARER_FAMILLE(Mot)                                                   \
    void Mot##LibererTable();                                                       \
    void Mot##DefinirTable();                                                       \
    void Mot##SauverPosition();                                                     \
    void Mot##RestaurerPosition();                                                  \
    bool Mot##TrouverParCleFichier(uint32_t cle);                                   \
    void Mot##DeclarerTable();                                                      \
    uint32_t Mot##Compter();                                                        \
    uint32_t Mot##TailleSurDisque(uint32_t nombre);                                 \
    void Mot##Charger(FluxBase& flux, uint32_t nombre);                             \
    void Mot##Enregistrer(FluxBase& flux, const std::vector<uint32_t>* idents);     \
    void Mot##AjusterDernierIdent();                                                \
    bool Mot##TrouverParIdent(uint32_t ident);                                      \
    bool Mot##ConvertirDepuisDisque(const void* disque, void* memoire, uint32_t cle, uint8_t mode); \
    bool Mot##ConvertirVersDisque(const void* memoire, void* disque, uint32_t cle, uint8_t mode);  \
    bool Mot##ApresChargementFichiers(bool* suspendu);

#define TVL_DEFINIR_FAMILLE(Mot, unite)                                                                      \
    void Mot##LibererTable() { (unite).LibererTable(); }                                                     \
    void Mot##DefinirTable() { (unite).DefinirTable(); }                                                     \
    void Mot##SauverPosition() { (unite).SauverPosition(); }                                                 \
    void Mot##RestaurerPosition() { (unite).RestaurerPosition(); }                                           \
    bool Mot##TrouverParCleFichier(uint32_t cle) { return (unite).TrouverParCleFichier(cle); }               \
    void Mot##DeclarerTable() { (unite).DeclarerTable(); }                                                   \
    uint32_t Mot##Compter() { return (unite).Compter(); }                                                    \
    uint32_t Mot##TailleSurDisque(uint32_t nombre) { return (unite).TailleSurDisque(nombre); }               \
    void Mot##Charger(FluxBase& flux, uint32_t nombre) { (unite).Charger(flux, nombre); }                    \
    void Mot##Enregistrer(FluxBase& flux, const std::vector<uint32_t>* idents) { (unite).Enregistrer(flux, idents); } \
    void Mot##AjusterDernierIdent() { (unite).AjusterDernierIdent(); }                                       \
    bool Mot##TrouverParIdent(uint32_t ident) { return (unite).TrouverParIdent(ident); }                    \
    bool Mot##ConvertirDepuisDisque(const void* disque, void* memoire, uint32_t cle, uint8_t mode) {          \
        return (unite).ConvertirDepuisDisque(disque, memoire, cle, mode);                                    \
    }                                                                                                        \
    bool Mot##ConvertirVersDisque(const void* memoire, void* disque, uint32_t cle, uint8_t mode) {            \
        return (unite).ConvertirVersDisque(memoire, disque, cle, mode);                                      \
    }                                                                                                        \
    bool Mot##ApresChargementFichiers(bool* suspendu) { return (unite).ApresChargementFichiers(suspendu); }

// The scaffold every table's own file repeats, as one declaration in its header and one in its
// source: its unit Unite<Mot>(), its description Description<Mot>(), its current record, the record
// initialised with its defaults, the family's thin functions and the unit's start and end. `unite`
// is the unit's TUniteTable, as TVL_DEFINIR_FAMILLE takes it.
#define TVL_DECLARER_UNITE(Record, Mot, NomCourant)          \
    TUniteTable& Unite##Mot();                                \
    DescriptionTable Description##Mot();                      \
    Record& NomCourant();                                     \
    TVL_UNITE_DU_RECORD(Record, Unite##Mot)                   \
    void Mot##InitialiserEnregistrement(Record& r);           \
    TVL_DECLARER_FAMILLE(Mot)                                 \
    void Initialiser##Mot();                                  \
    void Finaliser##Mot();

#define TVL_DEFINIR_UNITE(Record, Mot, NomCourant, unite)                                       \
    TUniteTable& Unite##Mot() { return (unite); }                                               \
    Record& NomCourant() { return tvl::Courant<Record>(unite); }                                \
    void Mot##InitialiserEnregistrement(Record& r) { (unite).InitialiserEnregistrement(&r); }   \
    TVL_DEFINIR_FAMILLE(Mot, unite)

// A table's unit built from its description at the unit's start, ready for a base and registered in
// the catalogue under its tag; it leaves the catalogue by itself when it is destroyed.
void ConstruireUnite(std::unique_ptr<TUniteTable>& unite, DescriptionTable description);

// Another built unit seen as a neighbouring table: record numbers and Idents, cursor kept.
TableVoisine VoisineDeUnite(TUniteTable& (*unite)());
// The same over a unit found at each call (none: every record absent); the tag is the caller's.
TableVoisine VoisineDeUnite(std::function<TUniteTable*()> unite);

} // namespace tvl
