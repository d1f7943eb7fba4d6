#include "recordstore/Stockage.h"
#include "recordstore/ChangementsStockage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <sys/mman.h>

#include "recordstore/OrdreIndex.h"
#include "recordstore/Piles.h"

namespace tvl {

thread_local int32_t StockageStatut = 0;
thread_local uint32_t StockageIndexEnDoublon = 0;

namespace {

constexpr uint32_t kRecordsParPageIllimite = 1024;
// Below this many waiting numbers an index takes them one by one; above, in one sort and merge.
constexpr std::size_t kSeuilTriGroupe = 64;

struct PartieCle {
    TFonctionComparaison Comparer = nullptr;
    uint32_t Decalage = 0;
    uint32_t Taille = 0;
    uint32_t DecalageCle = 0;  // offset in the key copy kept by the index order
};

// Single-part indexes on a 32-bit integer or a float compare inline, without the call through the part.
enum class Rapide : uint8_t { Non, Cardinal, Entier, Reel };

struct Index {
    std::vector<PartieCle> Parties;
    Rapide Genre = Rapide::Non;
    // Other keys whose first part has an abbreviation keep it in the first 8 bytes of each key
    // copy: a search compares integers and calls the part's comparison only on a tie.
    TFonctionAbreviation Abreger = nullptr;
    uint32_t PartieAbregee = 0;
    uint32_t PositionCache = 0;
    TOrdreIndex Ordre;
    bool Unique = false;
    // Keys dear to compare (codes decoded first): no insert compares them, every number waits.
    bool Differe = false;
    // Numbers inserted out of key order into a non-unique index, not yet placed: an index is
    // brought up to date before anything reads it, so loading in any order costs one sort.
    std::vector<uint32_t> EnAttente;
    std::vector<unsigned char> Cle;  // scratch: a record's key in the order's layout
};

// Free numbers, one bit each: liveness in one read, no allocation per delete. The smallest is found
// by scanning words from a lower bound that only moves back when a smaller number is freed. A
// Fenwick tree of the free counts per word answers ranks and selections in logarithmic time: the
// order of index 0 (live numbers ascending) needs nothing else.
class NumerosLibres {
public:
    bool Vide() const { return nombre_ == 0; }
    uint32_t Nombre() const { return nombre_; }
    bool Contient(uint32_t numero) const {
        const uint32_t r = numero - 1;
        return r / 64 < bits_.size() && (bits_[r / 64] >> (r % 64) & 1);
    }
    uint32_t PlusPetit() {
        while (bits_[debut_] == 0) ++debut_;
        return debut_ * 64 + uint32_t(__builtin_ctzll(bits_[debut_])) + 1;
    }
    void Ajouter(uint32_t numero) {
        const uint32_t r = numero - 1;
        if (r / 64 >= bits_.size()) bits_.resize(r / 64 + 1, 0);
        if (bits_.size() > fenwick_.size()) Reconstruire();
        const uint64_t bit = uint64_t(1) << (r % 64);
        if (bits_[r / 64] & bit) return;
        bits_[r / 64] |= bit;
        ++nombre_;
        Compter(r / 64, 1);
        if (nombre_ == 1 || r / 64 < debut_) debut_ = r / 64;
    }
    void Retirer(uint32_t numero) {
        const uint32_t r = numero - 1;
        const uint64_t bit = uint64_t(1) << (r % 64);
        if (r / 64 >= bits_.size() || !(bits_[r / 64] & bit)) return;
        bits_[r / 64] &= ~bit;
        --nombre_;
        Compter(r / 64, -1);
    }
    // Every number above `haut` stops being free.
    void RetirerAuDessus(uint32_t haut) {
        for (std::size_t m = haut / 64; m < bits_.size(); ++m) {
            const uint64_t garder = m == haut / 64 && haut % 64 ? ~uint64_t(0) >> (64 - haut % 64) : 0;
            const int32_t partis = __builtin_popcountll(bits_[m] & ~garder);
            nombre_ -= uint32_t(partis);
            if (partis) Compter(uint32_t(m), -partis);
            bits_[m] &= garder;
        }
        bits_.resize(std::min<std::size_t>(bits_.size(), (haut + 63) / 64));
        if (nombre_ == 0) debut_ = 0;
    }
    // Free numbers below `numero`.
    uint32_t AvantDe(uint32_t numero) const {
        if (nombre_ == 0) return 0;
        const uint32_t r = numero - 1, mot = r / 64;
        uint32_t n = 0;
        for (uint32_t k = std::min<uint32_t>(mot, uint32_t(fenwick_.size())); k > 0; k &= k - 1) n += fenwick_[k - 1];
        if (mot < bits_.size() && r % 64) n += uint32_t(__builtin_popcountll(bits_[mot] & (~uint64_t(0) >> (64 - r % 64))));
        return n;
    }
    // The live number of rank `position` (from 1) among all numbers, free ones skipped.
    uint32_t Vivant(uint32_t position) const {
        if (nombre_ == 0) return position;
        uint32_t mot = 0, reste = position - 1;  // live numbers still to skip
        for (uint32_t pas = uint32_t(fenwick_.size()); pas > 0; pas /= 2) {
            const uint32_t suivant = mot + pas;
            if (suivant > fenwick_.size()) continue;
            const uint32_t vivants = 64 * pas - fenwick_[suivant - 1];
            if (vivants <= reste) {
                mot = suivant;
                reste -= vivants;
            }
        }
        // Past the last word with a free number every number lives, also beyond the tree's reach
        // (many live numbers above few free ones): the rank is counted, not looked up in a word.
        if (mot >= bits_.size()) return mot * 64 + reste + 1;
        uint64_t vivants = ~bits_[mot];
        for (uint32_t k = 0; k < reste; ++k) vivants &= vivants - 1;
        return mot * 64 + uint32_t(__builtin_ctzll(vivants)) + 1;
    }
    template <typename Action>
    void Parcourir(Action&& action) const {
        for (std::size_t m = 0; m < bits_.size(); ++m)
            for (uint64_t b = bits_[m]; b; b &= b - 1) action(uint32_t(m * 64 + __builtin_ctzll(b)) + 1);
    }

private:
    void Compter(uint32_t mot, int32_t d) {
        for (uint32_t k = mot + 1; k <= fenwick_.size(); k += k & (0u - k)) fenwick_[k - 1] += uint32_t(d);
    }
    // A capacity of a power of two words, so that a selection descends by halving steps.
    void Reconstruire() {
        std::size_t capacite = 64;
        while (capacite < bits_.size()) capacite *= 2;
        fenwick_.assign(capacite, 0);
        for (std::size_t m = 0; m < bits_.size(); ++m) fenwick_[m] = uint32_t(__builtin_popcountll(bits_[m]));
        for (std::size_t k = 1; k <= capacite; ++k) {
            const std::size_t parent = k + (k & (0 - k));
            if (parent <= capacite) fenwick_[parent - 1] += fenwick_[k - 1];
        }
    }

    std::vector<uint64_t> bits_;
    std::vector<uint32_t> fenwick_;
    uint32_t nombre_ = 0;
    uint32_t debut_ = 0;  // no free number lies in a word before it
};

struct Page {
    uint32_t Vivants = 0;
    unsigned char* Donnees = nullptr;
};

// The table's descriptor sits just before its buffer in one allocation: the handle (the buffer's
// address) leads to it in constant time and never changes.
struct alignas(16) Table {
    uint32_t TaillePage = 0;
    int32_t Maximum = -1;
    uint32_t Nombre = 0;
    uint32_t Courant = 0;
    uint32_t TailleRecord = 0;
    uint32_t RecordsParPage = 0;
    uint64_t InverseParPage = 0;  // turns the division by RecordsParPage into a multiplication
    uint32_t NombreIndex = 0;
    uint32_t PositionCourante = 0;
    int32_t IndexCourant = -1;
    unsigned char* Tampon = nullptr;
    unsigned char* RecordCourant = nullptr;
    std::vector<Index> Indexes;
    // Free numbers (the smallest is reused); handed out as a value set on request only.
    NumerosLibres Libres;
    LongSet VueLibres{};
    uint32_t Capacite = 0;
    std::vector<Page> Pages;
    TPile Pile;
    bool Rempli = false;  // a record was inserted once: the definitions are closed
    // A load under way: its adds wait in the unique indexes too, their duplicates sought once.
    bool Chargement = false;
    std::vector<uint32_t> RefusChargement;  // ranks of the load's adds that one-by-one adds refuse
    uint64_t Changements = 0;
    uint64_t Naissance = 0;

    ~Table() {
        for (Page& p : Pages) std::free(p.Donnees);
        LongSetLiberer(VueLibres);
    }
};

thread_local Table* tTableCourante = nullptr;

// Every table's changes together, creations and frees of tables included: what is kept from the
// records stays good while it has not moved.
uint64_t ChangementsTousStockage = 0;

void ChangerStockage(Table& t) {
    ++t.Changements;
    ++ChangementsTousStockage;
}

Table* Descripteur(TTableStockage* h) {
    return reinterpret_cast<Table*>(reinterpret_cast<unsigned char*>(h) - sizeof(Table));
}

Table* Activer(TTableStockage* h) {
    if (!h) return nullptr;
    tTableCourante = Descripteur(h);
    return tTableCourante;
}

TTableStockage* Allouer(uint32_t tailleRecord) {
    void* bloc = ::operator new(sizeof(Table) + tailleRecord, std::align_val_t(alignof(Table)));
    Table* t = new (bloc) Table;
    t->Tampon = static_cast<unsigned char*>(bloc) + sizeof(Table);
    std::memset(t->Tampon, 0, tailleRecord);
    return reinterpret_cast<TTableStockage*>(t->Tampon);
}

void Detruire(Table* t) {
    t->~Table();
    ::operator delete(static_cast<void*>(t), std::align_val_t(alignof(Table)));
}

unsigned char* Adresse(const Table& t, uint32_t numero) {
    const uint32_t r = numero - 1;
    const uint32_t page = uint32_t((static_cast<unsigned __int128>(t.InverseParPage) * r) >> 64);
    return t.Pages[page].Donnees + std::size_t(r - page * t.RecordsParPage) * t.TailleRecord;
}

template <typename T>
int32_t Signe(T x, T y) {
    return (y < x) - (x < y);
}

// Where a key sits: in a record (each part at its field's offset) or in a key copy of the index
// order (the parts side by side).
enum class Forme : uint8_t { Record, Copie };

inline uint32_t Place(const PartieCle& p, Forme f) { return f == Forme::Record ? p.Decalage : p.DecalageCle; }

template <typename T>
T Lu(const unsigned char* a) {
    T v;
    std::memcpy(&v, a, sizeof v);
    return v;
}

// The keys of a and b, part by part, each read in its own form; an undeclared part compares equal.
// Single-part integer and float keys compare inline.
template <Forme FA, Forme FB>
[[gnu::always_inline]] inline int32_t ComparerFormes(const Index& ix, const unsigned char* a, const unsigned char* b) {
    if (ix.Genre != Rapide::Non) {
        const PartieCle& p = ix.Parties[0];
        a += Place(p, FA);
        b += Place(p, FB);
        if (ix.Genre == Rapide::Cardinal) return Signe(Lu<uint32_t>(a), Lu<uint32_t>(b));
        if (ix.Genre == Rapide::Entier) return Signe(Lu<int32_t>(a), Lu<int32_t>(b));
        return ComparerDeuxReels(Lu<double>(a), Lu<double>(b));
    }
    for (const PartieCle& p : ix.Parties) {
        if (!p.Comparer) continue;
        const int32_t r = p.Comparer(a + Place(p, FA), b + Place(p, FB), p.Taille);
        if (r != 0) return r;
    }
    return 0;
}

// Two records.
int32_t ComparerCles(const Index& ix, const unsigned char* a, const unsigned char* b) {
    return ComparerFormes<Forme::Record, Forme::Record>(ix, a, b);
}

// A key copy of the index order against a record.
int32_t ComparerCopie(const Index& ix, const unsigned char* copie, const unsigned char* rec) {
    return ComparerFormes<Forme::Copie, Forme::Record>(ix, copie, rec);
}

// Two key copies of the index order.
int32_t ComparerCopies(const Index& ix, const unsigned char* a, const unsigned char* b) {
    return ComparerFormes<Forme::Copie, Forme::Copie>(ix, a, b);
}

// An entry (key compare c, number n) comes before the one sought (same key, number `numero`).
inline bool AvantPaire(int32_t c, uint32_t n, uint32_t numero) { return c < 0 || (c == 0 && n < numero); }

uint64_t AbregeDe(const Index& ix, const unsigned char* rec) {
    const PartieCle& p = ix.Parties[ix.PartieAbregee];
    return ix.Abreger(rec + p.Decalage, p.Taille);
}

// A fast key is 4 or 8 bytes: copied and compared in one move, without a library call.
void CopierCle(const Index& ix, const unsigned char* rec, unsigned char* cle) {
    if (ix.Genre != Rapide::Non) {
        const PartieCle& p = ix.Parties[0];
        if (p.Taille == 4) std::memcpy(cle, rec + p.Decalage, 4);
        else std::memcpy(cle, rec + p.Decalage, 8);
        return;
    }
    if (ix.Abreger) {
        const uint64_t a = AbregeDe(ix, rec);
        std::memcpy(cle, &a, 8);
    }
    for (const PartieCle& p : ix.Parties)
        if (p.Comparer) std::memcpy(cle + p.DecalageCle, rec + p.Decalage, p.Taille);
}

const unsigned char* ExtraireCle(Index& ix, const unsigned char* rec) {
    CopierCle(ix, rec, ix.Cle.data());
    return ix.Cle.data();
}

template <Forme FA>
bool Identiques(const Index& ix, const unsigned char* a, const unsigned char* rec) {
    if (ix.Genre != Rapide::Non) {
        const PartieCle& p = ix.Parties[0];
        a += Place(p, FA);
        rec += p.Decalage;
        return p.Taille == 4 ? Lu<uint32_t>(a) == Lu<uint32_t>(rec) : Lu<uint64_t>(a) == Lu<uint64_t>(rec);
    }
    for (const PartieCle& p : ix.Parties)
        if (p.Comparer && std::memcmp(a + Place(p, FA), rec + p.Decalage, p.Taille) != 0) return false;
    return true;
}

// The key bytes of two records, or of a key copy and a record, are the same.
bool CleIdentique(const Index& ix, const unsigned char* a, const unsigned char* b) {
    return Identiques<Forme::Record>(ix, a, b);
}
bool CopieIdentique(const Index& ix, const unsigned char* copie, const unsigned char* rec) {
    return Identiques<Forme::Copie>(ix, copie, rec);
}

// What a search looks for: the key of a record, and a number among equal keys.
struct Cible {
    const unsigned char* cle;
    uint32_t numero;
    uint64_t abrege;
};

Cible CibleDe(const Index& ix, const unsigned char* cle, uint32_t numero) {
    return Cible{cle, numero, ix.Genre == Rapide::Non && ix.Abreger ? AbregeDe(ix, cle) : 0};
}

// A test "this (number, key copy) is before the target" and a weaker one, Surement, true only for
// entries surely before, computed without a branch; kExact when the two agree. Taille: the size of
// an entry where the genre fixes the key's size, else 0.
template <bool Exact, uint32_t Taille, typename Test, typename Sur>
struct TestAvant {
    static constexpr bool kExact = Exact;
    static constexpr uint32_t kTailleEntree = Taille;
    Test test;
    Sur sur;
    bool operator()(uint32_t n, const unsigned char* copie) const { return test(n, copie); }
    bool Surement(uint32_t n, const unsigned char* copie) const { return sur(n, copie); }
};
template <bool Exact, uint32_t Taille, typename Test, typename Sur>
TestAvant<Exact, Taille, Test, Sur> FaireAvant(Test test, Sur sur) {
    return {test, sur};
}

// Calls action with the test "this (number, key copy) is before the target" of the index's genre:
// single-part integer and float keys compare inline, an abbreviation is compared before the parts.
template <typename Action>
decltype(auto) AvecAvant(const Index& ix, const Cible& c, Action&& action) {
    const unsigned char* champ = c.cle + ix.Parties[0].Decalage;
    const uint32_t numero = c.numero;
    switch (ix.Genre) {
    // An integer key and the number make one 64-bit value: one comparison per probe. A signed key
    // has its sign bit flipped, which orders it as an unsigned one (a flip shared with the unsigned
    // case through a captured mask costs a sixth of a search).
    case Rapide::Cardinal: {
        auto t = [cible = uint64_t(Lu<uint32_t>(champ)) << 32 | numero](uint32_t n, const unsigned char* copie) {
            return (uint64_t(Lu<uint32_t>(copie)) << 32 | n) < cible;
        };
        return action(FaireAvant<true, TOrdreIndex::TailleEntreePour(4)>(t, t));
    }
    case Rapide::Entier: {
        auto t = [cible = uint64_t(Lu<uint32_t>(champ) ^ 0x80000000u) << 32 | numero](uint32_t n,
                                                                                      const unsigned char* copie) {
            return (uint64_t(Lu<uint32_t>(copie) ^ 0x80000000u) << 32 | n) < cible;
        };
        return action(FaireAvant<true, TOrdreIndex::TailleEntreePour(4)>(t, t));
    }
    case Rapide::Reel: {
        // Farther from v than twice the widest tolerance around it, the plain order answers and the
        // probe's branch does not wait on the tolerance. NaN and infinite bounds fall through.
        const double v = Lu<double>(champ);
        const double marge = 2 * ToleranceReels(std::fabs(v));
        const double bas = v - marge, haut = v + marge;
        return action(FaireAvant<false, TOrdreIndex::TailleEntreePour(8)>(
            [v, bas, haut, numero](uint32_t n, const unsigned char* copie) {
                const double x = Lu<double>(copie);
                if (x < bas) return true;
                if (x > haut) return false;
                return AvantPaire(ComparerDeuxReels(x, v), n, numero);
            },
            [bas](uint32_t, const unsigned char* copie) { return Lu<double>(copie) < bas; }));
    }
    case Rapide::Non: break;
    }
    if (ix.Abreger)
        return action(FaireAvant<false, 0>(
            [&ix, &c](uint32_t n, const unsigned char* copie) {
                const uint64_t b = Lu<uint64_t>(copie);
                if (b != c.abrege) return b < c.abrege;
                // A record sought in its own index meets its own copy: the same bytes compare equal.
                return AvantPaire(CopieIdentique(ix, copie, c.cle) ? 0 : ComparerCopie(ix, copie, c.cle), n,
                                  c.numero);
            },
            [a = c.abrege](uint32_t, const unsigned char* copie) { return Lu<uint64_t>(copie) < a; }));
    return action([&ix, &c](uint32_t n, const unsigned char* copie) {
        return AvantPaire(ComparerCopie(ix, copie, c.cle), n, c.numero);
    });
}

// First position in index i whose entry is not before (cle, numero), the key read in a record.
uint32_t Chercher(const Table&, const Index& ix, uint32_t i, const unsigned char* cle, uint32_t numero,
                  bool changer = false) {
    if (i == 0) return 1;  // no key: a search by key in the number order stops at the first
    const Cible c = CibleDe(ix, cle, numero);
    return AvecAvant(ix, c, [&](auto&& avant) { return ix.Ordre.PremierNonAvant(avant, changer); });
}

// A position a search found for a record, when the record is there (it is remembered); else 0.
uint32_t SiPresent(Index& ix, uint32_t p, uint32_t numero) {
    if (p > ix.Ordre.Taille() || ix.Ordre.Lire(p) != numero) return 0;
    ix.PositionCache = p;
    return p;
}

// A search under way in one index, run beside others.
struct Recherche {
    Index* ix;
    Cible cible;
    TOrdreIndex::Descente descente;
};

void Commencer(Recherche& r, Index& ix, const unsigned char* cle, uint32_t numero) {
    r.ix = &ix;
    r.cible = CibleDe(ix, cle, numero);
    ix.Ordre.Commencer(r.descente);
}

// Searches side by side pay off where an order is too large to stay in cache; in a small one,
// taking turns only costs, and a change seeks its places one after the other.
bool Grand(const Index& ix) { return ix.Ordre.Grand(); }

// One node of each search in turn until all are through: the misses of one overlap the work of
// the others.
void ChercherEnsemble(Recherche* r, std::size_t nombre) {
    for (bool reste = true; reste;) {
        reste = false;
        for (std::size_t k = 0; k < nombre; ++k) {
            Recherche& x = r[k];
            if (x.descente.Finie()) continue;
            AvecAvant(*x.ix, x.cible, [&](auto&& avant) { x.ix->Ordre.Etape(x.descente, avant); });
            reste |= !x.descente.Finie();
        }
    }
}

// The position a finished search found for a live record: it becomes the index's last search,
// for the change that follows. 0 when the record is not there.
uint32_t PositionTrouvee(const Recherche& r) {
    r.ix->Ordre.Adopter(r.descente);
    return SiPresent(*r.ix, r.descente.Position(), r.cible.numero);
}

// Once the first record goes in, the key layout of every index is fixed.
void FermerDefinitions(Table& t) {
    for (Index& ix : t.Indexes) {
        // an index declared and never defined is one without a key, as one defined without its
        // parts is: every search reads its first part
        if (ix.Parties.empty()) ix.Parties.assign(1, PartieCle{});
        if (ix.Parties.size() == 1) {
            const TFonctionComparaison f = ix.Parties[0].Comparer;
            const uint32_t n = ix.Parties[0].Taille;
            if (f == ComparerCardinal && n == 4) ix.Genre = Rapide::Cardinal;
            if ((f == ComparerEntier || f == ComparerEntierLongueur) && n == 4) ix.Genre = Rapide::Entier;
            if ((f == ComparerReels || f == ComparerReelsCroissants) && n == 8) ix.Genre = Rapide::Reel;
        }
        for (uint32_t k = 0; ix.Genre == Rapide::Non && k < ix.Parties.size(); ++k) {
            if (!ix.Parties[k].Comparer) continue;
            ix.Abreger = AbreviationDe(ix.Parties[k].Comparer, ix.Parties[k].Taille);
            ix.PartieAbregee = k;
            break;
        }
        uint32_t taille = ix.Abreger ? 8 : 0;
        for (PartieCle& p : ix.Parties) {
            if (!p.Comparer) continue;
            p.DecalageCle = taille;
            taille += p.Taille;
        }
        ix.Ordre = TOrdreIndex(taille);
        ix.Cle.assign(taille, 0);
    }
    t.Rempli = true;
}

// The remembered position of a record in an index, where reading it costs no descent; else 0.
uint32_t PositionRetenue(const Index& ix, uint32_t numero) {
    const uint32_t cache = ix.PositionCache;
    if (cache >= 1 && cache <= ix.Ordre.Taille() && ix.Ordre.Proche(cache) && ix.Ordre.Lire(cache) == numero)
        return cache;
    return 0;
}

// Position of a live record in index i (remembered position first); 0 when it is not there.
uint32_t PositionDe(const Table& t, Index& ix, uint32_t i, uint32_t numero, bool changer = false) {
    if (i == 0) return numero - t.Libres.AvantDe(numero);
    if (const uint32_t cache = PositionRetenue(ix, numero)) return cache;
    return SiPresent(ix, Chercher(t, ix, i, Adresse(t, numero), numero, changer), numero);
}

// Takes a live record out of every index: one index after the other while they are small, side
// by side once one is large.
void RetirerDesIndex(Table& t, uint32_t numero, const unsigned char* rec) {
    bool grand = false;
    for (uint32_t i = 1; i < t.NombreIndex; ++i) grand |= Grand(t.Indexes[i]);
    if (!grand) {
        for (uint32_t i = 1; i < t.NombreIndex; ++i)
            if (const uint32_t o = PositionDe(t, t.Indexes[i], i, numero, true)) t.Indexes[i].Ordre.Supprimer(o);
        return;
    }
    constexpr std::size_t kEnPile = 8;
    Recherche enPile[kEnPile];
    std::vector<Recherche> ailleurs(t.NombreIndex > kEnPile ? t.NombreIndex : 0);
    Recherche* recherches = ailleurs.empty() ? enPile : ailleurs.data();
    std::size_t nombre = 0;
    for (uint32_t i = 1; i < t.NombreIndex; ++i) {
        Index& ix = t.Indexes[i];
        if (const uint32_t o = PositionRetenue(ix, numero)) ix.Ordre.Supprimer(o);
        else Commencer(recherches[nombre++], ix, rec, numero);
    }
    ChercherEnsemble(recherches, nombre);
    for (std::size_t k = 0; k < nombre; ++k)
        if (const uint32_t o = PositionTrouvee(recherches[k])) recherches[k].ix->Ordre.Supprimer(o);
}

void Placer(const Table& t, Index& ix, uint32_t i, uint32_t numero) {
    const unsigned char* rec = Adresse(t, numero);
    ix.Ordre.Inserer(Chercher(t, ix, i, rec, numero, true), numero, ExtraireCle(ix, rec));
}

// The order of (key copy, number) pairs of an index of genre G, for the grouped placing. Each key
// has 64 bits: a fast key's own bytes (it needs no other copy), else the abbreviation its copy
// holds (0 without one), which agrees with the full compare wherever two of them differ.
template <Rapide G>
struct OrdreCopies {
    static constexpr bool kCleDansAbrege = G != Rapide::Non;
    const Index& ix;

    explicit OrdreCopies(const Index& index) : ix(index) {}
    uint64_t Abreger(const unsigned char* copie) const {
        uint64_t v = 0;
        if constexpr (kCleDansAbrege) std::memcpy(&v, copie, G == Rapide::Reel ? 8 : 4);
        else if (ix.Abreger) std::memcpy(&v, copie, 8);
        return v;
    }
    template <typename T>
    static T Valeur(uint64_t a) {
        return Lu<T>(reinterpret_cast<const unsigned char*>(&a));
    }
    // (a, na) before (b, nb): the key decides, then the number. A float key goes through the
    // tolerant compare, never through an integer order.
    bool Avant(uint64_t a, uint32_t na, const unsigned char* ca, uint64_t b, uint32_t nb,
               const unsigned char* cb) const {
        int32_t c;
        if constexpr (G == Rapide::Reel) {
            c = ComparerDeuxReels(Valeur<double>(a), Valeur<double>(b));
        } else if constexpr (G == Rapide::Cardinal) {
            c = Signe(Valeur<uint32_t>(a), Valeur<uint32_t>(b));
        } else if constexpr (G == Rapide::Entier) {
            c = Signe(Valeur<int32_t>(a), Valeur<int32_t>(b));
        } else {
            if (a != b) return a < b;
            c = ComparerCopies(ix, ca, cb);
        }
        return AvantPaire(c, na, nb);
    }
};

// The scratch bytes of a grouped placing, left uninitialised and touched once: from 1 MiB on the
// block asks for huge pages, whose first touch costs little more than a small page's but covers 512.
class Brouillon {
public:
    explicit Brouillon(std::size_t octets) {
        constexpr std::size_t kGrandePage = std::size_t(2) << 20;
        octets = std::max<std::size_t>(octets, 1);
        if (octets >= kGrandePage / 2) {
            octets = (octets + kGrandePage - 1) & ~(kGrandePage - 1);
            p_ = static_cast<unsigned char*>(std::aligned_alloc(kGrandePage, octets));
            if (p_) madvise(p_, octets, MADV_HUGEPAGE);
        } else {
            p_ = static_cast<unsigned char*>(std::malloc(octets));
        }
        if (!p_) throw std::bad_alloc();
    }
    ~Brouillon() { std::free(p_); }
    Brouillon(const Brouillon&) = delete;
    Brouillon& operator=(const Brouillon&) = delete;
    unsigned char* data() const { return p_; }

private:
    unsigned char* p_;
};

struct AttenteTriee {
    uint64_t abrege;
    uint32_t numero;
    uint32_t rang;  // of its key copy in the batch
};

// Sorts the waiting numbers on copies of their keys laid side by side, then rebuilds the order
// from a merge of those with the placed entries, whose key copies the order holds: each record is
// read once, to copy its key.
template <Rapide G>
void PlacerEnGroupe(const Table& t, Index& ix, const std::vector<uint32_t>& attente) {
    using Ordre = OrdreCopies<G>;
    const Ordre ordre(ix);
    const std::size_t K = ix.Cle.size();
    const std::size_t nombre = attente.size();
    // One block: the items to sort, then the key copies with a zeroed margin past the last one, for
    // a comparator that reads more than its declared size.
    constexpr std::size_t kMarge = 256;
    const std::size_t octetsTri = nombre * sizeof(AttenteTriee);
    Brouillon brouillon(octetsTri + (Ordre::kCleDansAbrege ? 0 : nombre * K + kMarge));
    auto* tri = reinterpret_cast<AttenteTriee*>(brouillon.data());
    unsigned char* cles = brouillon.data() + octetsTri;
    if (!Ordre::kCleDansAbrege) std::memset(cles + nombre * K, 0, kMarge);
    for (std::size_t r = 0; r < nombre; ++r) {
        unsigned char court[8];
        unsigned char* c = Ordre::kCleDansAbrege ? court : cles + r * K;
        CopierCle(ix, Adresse(t, attente[r]), c);
        tri[r] = AttenteTriee{ordre.Abreger(c), attente[r], uint32_t(r)};
    }
    auto cleDe = [&](const AttenteTriee& a) -> const unsigned char* {
        if constexpr (Ordre::kCleDansAbrege) return reinterpret_cast<const unsigned char*>(&a.abrege);
        else return cles + a.rang * K;
    };
    std::sort(tri, tri + nombre, [&](const AttenteTriee& a, const AttenteTriee& b) {
        return ordre.Avant(a.abrege, a.numero, cleDe(a), b.abrege, b.numero, cleDe(b));
    });
    constexpr std::size_t kAvance = 16;
    TOrdreIndex::Lecteur place = ix.Ordre.Debut();
    std::size_t j = 0;
    uint64_t abregePlace = 0;
    bool abregeAJour = false;
    ix.Ordre.ConstruireAvec(ix.Ordre.Taille() + uint32_t(nombre), [&](uint32_t& numero, const unsigned char*& cle) {
        if (j < nombre) {
            const AttenteTriee& a = tri[j];
            // The copies are read in key order, scattered over the batch: ask for them ahead.
            if (!Ordre::kCleDansAbrege && j + kAvance < nombre) __builtin_prefetch(cleDe(tri[j + kAvance]));
            if (!place.Fini() && !abregeAJour) {
                abregePlace = ordre.Abreger(place.Cle());
                abregeAJour = true;
            }
            // As a merge of two sorted lists: a waiting entry goes first only when strictly before.
            if (place.Fini() || ordre.Avant(a.abrege, a.numero, cleDe(a), abregePlace, place.Numero(), place.Cle())) {
                numero = a.numero;
                cle = cleDe(a);
                ++j;
                return;
            }
        }
        numero = place.Numero();
        cle = place.Cle();
        place.Avancer();
        abregeAJour = false;
    });
}

// Places the numbers waiting in index i (there are some).
[[gnu::noinline]] void PlacerAttente(const Table& t, Index& ix, uint32_t i) {
    std::vector<uint32_t> attente;
    attente.swap(ix.EnAttente);
    if (attente.size() < kSeuilTriGroupe) {
        for (uint32_t n : attente) Placer(t, ix, i, n);
        return;
    }
    switch (ix.Genre) {
    case Rapide::Cardinal: PlacerEnGroupe<Rapide::Cardinal>(t, ix, attente); break;
    case Rapide::Entier: PlacerEnGroupe<Rapide::Entier>(t, ix, attente); break;
    case Rapide::Reel: PlacerEnGroupe<Rapide::Reel>(t, ix, attente); break;
    case Rapide::Non: PlacerEnGroupe<Rapide::Non>(t, ix, attente); break;
    }
}

// The adds of a load that put a key twice into a unique index, made again one by one into the
// emptied table: the records refused, the numbers given and the pages kept are those of adds made
// without the load. The buffer and the current record are left as they were.
[[gnu::noinline]] void Rejouer(Table& t) {
    const std::size_t taille = t.TailleRecord;
    const uint32_t nombre = t.Nombre;  // numbers 1 to nombre, in the order of their adds
    std::vector<unsigned char> lus(std::size_t(nombre) * taille);
    for (uint32_t n = 1; n <= nombre; ++n) std::memcpy(lus.data() + (n - 1) * taille, Adresse(t, n), taille);
    const std::vector<unsigned char> tampon(t.Tampon, t.Tampon + taille);
    const uint32_t courant = t.Courant;
    for (Page& p : t.Pages) {
        p.Vivants = 0;
        std::memset(p.Donnees, 0, t.TaillePage);
    }
    for (Index& ix : t.Indexes) {
        ix.Ordre.Vider();
        ix.EnAttente.clear();
        ix.PositionCache = 0;
    }
    t.Nombre = 0;
    t.Courant = 0;
    t.RecordCourant = nullptr;
    auto* h = reinterpret_cast<TTableStockage*>(t.Tampon);
    for (uint32_t r = 0; r < nombre; ++r) {
        std::memcpy(t.Tampon, lus.data() + r * taille, taille);
        if (!StockageAjouterRecord(h) && StockageStatut == -2) t.RefusChargement.push_back(r);
    }
    while (!t.Pages.empty() && t.Pages.back().Vivants == 0) {
        std::free(t.Pages.back().Donnees);
        t.Pages.pop_back();
        t.Capacite -= t.RecordsParPage;
    }
    std::memcpy(t.Tampon, tampon.data(), taille);
    t.Courant = courant <= t.Nombre ? courant : 0;
    t.RecordCourant = t.Courant ? Adresse(t, t.Courant) : nullptr;
    t.IndexCourant = -1;
}

// Ends a load: each unique index sorted once and walked for two equal keys side by side; only
// then are its adds made again one by one.
void Regler(Table& t) {
    if (!t.Chargement) return;
    t.Chargement = false;
    bool doublon = false;
    for (uint32_t i = 1; i < t.NombreIndex && !doublon; ++i) {
        Index& ix = t.Indexes[i];
        if (!ix.Unique) continue;
        if (!ix.EnAttente.empty()) PlacerAttente(t, ix, i);
        TOrdreIndex::Lecteur l = ix.Ordre.Debut();
        if (l.Fini()) continue;
        const unsigned char* precedente = l.Cle();
        for (l.Avancer(); !l.Fini() && !doublon; l.Avancer()) {
            doublon = ComparerCopies(ix, precedente, l.Cle()) == 0;
            precedente = l.Cle();
        }
    }
    if (doublon) Rejouer(t);
}

// Places the numbers waiting in index i: nothing to do but a test, most of the time. A unique
// index read during a load ends the load first.
inline void Completer(Table& t, Index& ix, uint32_t i) {
    if (ix.Unique && t.Chargement) Regler(t);
    if (!ix.EnAttente.empty()) PlacerAttente(t, ix, i);
}

void CompleterTout(Table& t) {
    for (uint32_t i = 1; i < t.NombreIndex; ++i) Completer(t, t.Indexes[i], i);
}

void EchecStockage(Table& t) {
    t.Courant = 0;
    t.RecordCourant = nullptr;
    StockageStatut = 0;
    std::memset(t.Tampon, 0, t.TailleRecord);
}

// Makes record n current (1 to the capacity), the status telling whether its key in the current
// index equals the key held in the buffer. Reached through an index, its key copy there answers:
// the status is known without waiting for the record, which is often far in memory.
bool Charger(Table& t, uint32_t numero, const unsigned char* copie = nullptr) {
    if (numero < 1 || numero > t.Capacite) {
        EchecStockage(t);
        return false;
    }
    unsigned char* rec = Adresse(t, numero);
    if (t.IndexCourant >= 0) {
        const Index& ix = t.Indexes[std::size_t(t.IndexCourant)];
        StockageStatut = (copie ? ComparerCopie(ix, copie, t.Tampon) : ComparerCles(ix, rec, t.Tampon)) == 0 ? 1 : 2;
    } else {
        StockageStatut = 1;
    }
    std::memcpy(t.Tampon, rec, t.TailleRecord);
    t.Courant = numero;
    t.RecordCourant = rec;
    return true;
}

bool EstVivant(const Table& t, uint32_t numero) {
    if (numero < 1 || numero > t.Nombre + t.Libres.Nombre()) return false;
    return !t.Libres.Contient(numero);
}

bool AllerAuNumero(Table& t, uint32_t numero) {
    t.IndexCourant = -1;
    if (!EstVivant(t, numero)) {
        EchecStockage(t);
        return false;
    }
    return Charger(t, numero);
}

bool AllerAPosition(Table& t, uint32_t i, uint32_t position) {
    Index& ix = t.Indexes[i];
    Completer(t, ix, i);
    t.IndexCourant = int32_t(i);
    if (position == 0 || position > t.Nombre) {
        t.PositionCourante = 0;
        ix.PositionCache = 0;
        EchecStockage(t);
        return false;
    }
    t.PositionCourante = position;
    ix.PositionCache = position;
    if (i == 0) return Charger(t, t.Libres.Vivant(position));
    const unsigned char* copie;
    const uint32_t numero = ix.Ordre.Lire(position, copie);
    return Charger(t, numero, copie);
}

uint32_t PositionCourante(Table& t, uint32_t i) {
    if (t.IndexCourant == int32_t(i)) return t.PositionCourante;
    uint32_t p = 0;
    if (t.Courant != 0 && EstVivant(t, t.Courant)) {
        Completer(t, t.Indexes[i], i);
        p = PositionDe(t, t.Indexes[i], i, t.Courant);
    }
    t.IndexCourant = int32_t(i);
    t.PositionCourante = p;
    return p;
}

// Refusal of an index number the table does not have.
bool IndexValide(const Table* t, uint32_t i) {
    if (t && i < t->NombreIndex) return true;
    StockageStatut = 0;
    return false;
}

bool AjouterPage(Table& t) {
    void* donnees = std::calloc(1, t.TaillePage);
    if (!donnees) return false;
    t.Pages.push_back(Page{0, static_cast<unsigned char*>(donnees)});
    t.Capacite += t.RecordsParPage;
    return true;
}

// A unique index that holds the buffer's key for a record other than `ignore`: its number, or 0.
// An update that keeps a unique key cannot clash on it: the record itself holds that key.
uint32_t IndexEnDoublon(Table& t, uint32_t ignore, std::vector<uint32_t>* positions) {
    for (uint32_t i = 1; i < t.NombreIndex; ++i) {
        Index& ix = t.Indexes[i];
        if (!ix.Unique) continue;
        if (ignore && ComparerCles(ix, Adresse(t, ignore), t.Tampon) == 0) continue;
        Completer(t, ix, i);
        const uint32_t taille = ix.Ordre.Taille();
        uint32_t p;
        // Records loaded in key order land after the last one: one comparison.
        if (taille == 0 || ComparerCopie(ix, ix.Ordre.CleDerniere(), t.Tampon) < 0)
            p = taille + 1;
        else
            p = Chercher(t, ix, i, t.Tampon, 0, positions != nullptr);
        if (positions) (*positions)[i] = p;
        for (uint32_t q = p; q <= taille; ++q) {
            if (ComparerCopie(ix, ix.Ordre.Cle(q), t.Tampon) != 0) break;
            if (ix.Ordre.Lire(q) != ignore) return i;
        }
    }
    return 0;
}

// Index 0 (numbers ascending) has no order of its own: the free numbers give it.
void InsererDansIndex(Table& t, uint32_t i, uint32_t numero, uint32_t positionUnique) {
    Index& ix = t.Indexes[i];
    if (i == 0) return;
    const unsigned char* rec = Adresse(t, numero);
    if (ix.Unique && !t.Chargement) {
        ix.Ordre.Inserer(positionUnique, numero, ExtraireCle(ix, rec));
        return;
    }
    const uint32_t taille = ix.Ordre.Taille();
    if (ix.EnAttente.empty() && !ix.Differe) {
        if (taille == 0) {
            ix.Ordre.Ajouter(numero, ExtraireCle(ix, rec));
            return;
        }
        const uint32_t dernier = ix.Ordre.Dernier();
        const int32_t c = ComparerCopie(ix, ix.Ordre.CleDerniere(), rec);
        if (AvantPaire(c, dernier, numero)) {
            ix.Ordre.Ajouter(numero, ExtraireCle(ix, rec));
            return;
        }
    }
    ix.EnAttente.push_back(numero);
}

template <typename Action, typename Filtre>
bool Parcourir(TTableStockage* h, uint32_t i, Action&& action, Filtre&& filtre, bool avecFiltre, bool sauver) {
    Table* t = Activer(h);
    if (!t) return false;
    if (!IndexValide(t, i)) return false;
    if (sauver) StockageSauverPosition(h);
    std::vector<uint32_t> liste;
    AllerAPosition(*t, i, 1);
    while (StockageStatut > 0) {
        if (!avecFiltre || filtre()) liste.push_back(t->Courant);
        AllerAPosition(*t, i, PositionCourante(*t, i) + 1);
    }
    bool arrete = false;
    for (uint32_t n : liste) {
        if (!AllerAuNumero(*t, n)) continue;
        if (avecFiltre && !filtre()) continue;
        if (action()) {
            arrete = true;
            break;
        }
    }
    if (sauver) StockageRestaurerPosition(h);
    return arrete;
}

} // namespace

bool StockageCreerTable(TTableStockage*& table, int32_t maximum, uint32_t tailleRecord, uint32_t nombreIndex) {
    table = nullptr;
    StockageStatut = 0;
    tailleRecord += tailleRecord & 1u;
    if (tailleRecord == 0 || tailleRecord > kTailleMaxPageStockage || nombreIndex > 4096) return false;
    table = Allouer(tailleRecord);
    Table* t = Activer(table);
    t->Naissance = ++ChangementsTousStockage;
    t->Maximum = maximum <= 0 ? -1 : maximum;
    t->TailleRecord = tailleRecord;
    const uint64_t parPage = t->Maximum < 0 ? kRecordsParPageIllimite : uint64_t(t->Maximum);
    t->TaillePage = uint32_t(std::min<uint64_t>(parPage * tailleRecord, kTailleMaxPageStockage));
    t->RecordsParPage = t->TaillePage / tailleRecord;
    t->InverseParPage = UINT64_MAX / t->RecordsParPage + 1;
    t->NombreIndex = nombreIndex + 1;
    t->Indexes.resize(t->NombreIndex);
    return true;
}

bool StockageDefinirIndex(TTableStockage* table, uint32_t index, uint32_t nombreParties, bool unique) {
    Table* t = Activer(table);
    if (!t || t->Rempli || index == 0 || index >= t->NombreIndex || nombreParties > 256) return false;
    Index& ix = t->Indexes[index];
    ix.Parties.assign(nombreParties, PartieCle{});
    ix.Unique = unique;
    ix.Differe = false;
    ix.PositionCache = 0;
    return true;
}

bool StockageDiffererIndex(TTableStockage* table, uint32_t index) {
    Table* t = Activer(table);
    if (!t || t->Rempli || index == 0 || index >= t->NombreIndex || t->Indexes[index].Unique) return false;
    t->Indexes[index].Differe = true;
    return true;
}

bool StockageDefinirPartieCle(TTableStockage* table, uint32_t index, uint32_t partie, const void* champ,
                              uint32_t taille, TFonctionComparaison comparer) {
    Table* t = Activer(table);
    if (!t || t->Rempli || index == 0 || index >= t->NombreIndex || !comparer) return false;
    Index& ix = t->Indexes[index];
    if (partie == 0 || partie > ix.Parties.size()) return false;
    const auto* adresse = static_cast<const unsigned char*>(champ);
    if (adresse < t->Tampon || adresse > t->Tampon + t->TailleRecord) return false;
    const uint32_t decalage = uint32_t(adresse - t->Tampon);
    if (uint64_t(decalage) + taille > t->TailleRecord) return false;
    ix.Parties[partie - 1] = PartieCle{comparer, decalage, taille};
    return true;
}

void StockageLibererTable(TTableStockage* table) {
    if (!table) return;
    ++ChangementsTousStockage;
    Detruire(Descripteur(table));
    tTableCourante = nullptr;
}

void StockageDupliquerTable(TTableStockage* table, TTableStockage*& copie) {
    Table* s = Activer(table);
    if (!s) return;
    CompleterTout(*s);
    TTableStockage* h = Allouer(s->TailleRecord);
    Table* c = Descripteur(h);
    c->Naissance = ++ChangementsTousStockage;
    c->TaillePage = s->TaillePage;
    c->Maximum = s->Maximum;
    c->Nombre = s->Nombre;
    c->TailleRecord = s->TailleRecord;
    c->RecordsParPage = s->RecordsParPage;
    c->InverseParPage = s->InverseParPage;
    c->NombreIndex = s->NombreIndex;
    c->PositionCourante = s->PositionCourante;
    c->Indexes = s->Indexes;
    c->Libres = s->Libres;
    c->Rempli = s->Rempli;
    std::memcpy(c->Tampon, s->Tampon, s->TailleRecord);
    for (const Page& p : s->Pages) {
        if (!AjouterPage(*c)) {
            Detruire(c);
            throw std::bad_alloc();
        }
        c->Pages.back().Vivants = p.Vivants;
        std::memcpy(c->Pages.back().Donnees, p.Donnees, s->TaillePage);
    }
    c->Pile.AjouterTout(&s->Pile);
    tTableCourante = c;
    c->IndexCourant = -1;
    Charger(*c, s->Courant);
    StockageStatut = 0;
    copie = h;
}

bool StockageRemplacerTable(TTableStockage* table, TTableStockage* copie) {
    if (!table || !copie || table == copie) return false;
    Table* d = Descripteur(table);
    Table* s = Descripteur(copie);
    if (d->TailleRecord != s->TailleRecord) return false;
    Regler(*d);
    Regler(*s);
    // the pages move with their vector: the current record's address stays good
    std::swap(d->TaillePage, s->TaillePage);
    std::swap(d->Maximum, s->Maximum);
    std::swap(d->Nombre, s->Nombre);
    std::swap(d->Courant, s->Courant);
    std::swap(d->RecordsParPage, s->RecordsParPage);
    std::swap(d->InverseParPage, s->InverseParPage);
    std::swap(d->NombreIndex, s->NombreIndex);
    std::swap(d->PositionCourante, s->PositionCourante);
    std::swap(d->IndexCourant, s->IndexCourant);
    std::swap(d->RecordCourant, s->RecordCourant);
    std::swap(d->Indexes, s->Indexes);
    std::swap(d->Libres, s->Libres);
    std::swap(d->VueLibres, s->VueLibres);
    std::swap(d->Capacite, s->Capacite);
    std::swap(d->Pages, s->Pages);
    std::swap(d->Rempli, s->Rempli);
    d->Pile.Vider();
    d->Pile.AjouterTout(&s->Pile);
    std::memcpy(d->Tampon, s->Tampon, d->TailleRecord);
    // what was kept from the table's records (walks, caches) is not good any more
    d->Naissance = ++ChangementsTousStockage;
    ChangerStockage(*d);
    Detruire(s);
    tTableCourante = d;
    return true;
}

bool StockageCommencerChargement(TTableStockage* table) {
    Table* t = Activer(table);
    if (!t || t->Chargement || t->Nombre != 0 || !t->Libres.Vide()) return false;
    t->Chargement = true;
    t->RefusChargement.clear();
    return true;
}

std::vector<uint32_t> StockageFinirChargement(TTableStockage* table) {
    Table* t = Activer(table);
    if (!t) return {};
    Regler(*t);
    std::vector<uint32_t> refus;
    refus.swap(t->RefusChargement);
    return refus;
}

bool StockageChargementEnCours(TTableStockage* table) { return table && Descripteur(table)->Chargement; }

bool StockageAllerAuRecord(TTableStockage* table, uint32_t numero) {
    Table* t = Activer(table);
    if (!t) return StockageStatut = 0, false;
    return AllerAuNumero(*t, numero);
}

bool StockageAllerALaPosition(TTableStockage* table, uint32_t index, uint32_t position) {
    Table* t = Activer(table);
    if (!IndexValide(t, index)) return false;
    return AllerAPosition(*t, index, position);
}

bool StockageAllerAuPremier(TTableStockage* table, uint32_t index) {
    return StockageAllerALaPosition(table, index, 1);
}

bool StockageAllerAuDernier(TTableStockage* table, uint32_t index) {
    Table* t = Activer(table);
    if (!IndexValide(t, index)) return false;
    return AllerAPosition(*t, index, t->Nombre);
}

bool StockageAllerAuSuivant(TTableStockage* table, uint32_t index) {
    Table* t = Activer(table);
    if (!IndexValide(t, index)) return false;
    return AllerAPosition(*t, index, PositionCourante(*t, index) + 1);
}

bool StockageAllerAuPrecedent(TTableStockage* table, uint32_t index) {
    Table* t = Activer(table);
    if (!IndexValide(t, index)) return false;
    const uint32_t p = PositionCourante(*t, index);
    return AllerAPosition(*t, index, p == 0 ? t->Nombre : p - 1);
}

uint32_t StockageChercherCle(TTableStockage* table, uint32_t index) {
    Table* t = Activer(table);
    if (!IndexValide(t, index)) return 0;
    Index& ix = t->Indexes[index];
    Completer(*t, ix, index);
    const uint32_t p = Chercher(*t, ix, index, t->Tampon, 0);
    AllerAPosition(*t, index, p);
    return p;
}

uint32_t StockagePositionCourante(TTableStockage* table, uint32_t index) {
    Table* t = Activer(table);
    if (!t || index >= t->NombreIndex) return 0;
    return PositionCourante(*t, index);
}

uint32_t StockagePositionDuRecord(TTableStockage* table, uint32_t numero, uint32_t index) {
    Table* t = Activer(table);
    if (!t || index >= t->NombreIndex) return 0;
    uint32_t p = 0;
    TPositionSauvee garde(table);
    if (AllerAuNumero(*t, numero)) p = PositionCourante(*t, index);
    return p;
}

uint32_t StockageRecordALaPosition(TTableStockage* table, uint32_t position, uint32_t index) {
    Table* t = Activer(table);
    if (!t || index >= t->NombreIndex) return 0;
    uint32_t n = 0;
    TPositionSauvee garde(table);
    if (AllerAPosition(*t, index, position)) n = t->Courant;
    return n;
}

bool StockageAjouterRecord(TTableStockage* table) {
    Table* t = Activer(table);
    if (!t) return StockageStatut = 0, false;
    StockageIndexEnDoublon = 0;
    if (t->Maximum > 0 && t->Nombre >= uint32_t(t->Maximum)) {
        StockageStatut = -1;
        return false;
    }
    thread_local std::vector<uint32_t> positions;
    positions.assign(t->NombreIndex, 0);
    if (const uint32_t doublon = t->Chargement ? 0 : IndexEnDoublon(*t, 0, &positions)) {
        StockageIndexEnDoublon = doublon;
        StockageStatut = -2;
        return false;
    }
    const uint32_t numero = t->Libres.Vide() ? t->Nombre + 1 : t->Libres.PlusPetit();
    if (!t->Rempli) FermerDefinitions(*t);
    if (numero > t->Capacite && !AjouterPage(*t)) {
        StockageStatut = -6;
        return false;
    }
    t->Libres.Retirer(numero);
    unsigned char* rec = Adresse(*t, numero);
    std::memcpy(rec, t->Tampon, t->TailleRecord);
    ++t->Pages[(numero - 1) / t->RecordsParPage].Vivants;
    for (uint32_t i = 0; i < t->NombreIndex; ++i) InsererDansIndex(*t, i, numero, positions[i]);
    ++t->Nombre;
    t->Courant = numero;
    t->RecordCourant = rec;
    t->IndexCourant = -1;
    ChangerStockage(*t);
    StockageStatut = 1;
    return true;
}

bool StockageModifierRecord(TTableStockage* table) {
    Table* t = Activer(table);
    if (!t) return StockageStatut = 0, false;
    StockageIndexEnDoublon = 0;
    const uint32_t numero = t->Courant;
    if (!EstVivant(*t, numero)) {
        StockageStatut = -4;
        return false;
    }
    if (const uint32_t doublon = IndexEnDoublon(*t, numero, nullptr)) {
        StockageIndexEnDoublon = doublon;
        StockageStatut = -5;
        return false;
    }
    unsigned char* rec = Adresse(*t, numero);
    for (uint32_t i = 1; i < t->NombreIndex; ++i) {
        Index& ix = t->Indexes[i];
        // The same bytes need no comparison (a text one goes through the collation).
        if (CleIdentique(ix, rec, t->Tampon)) continue;
        if (ComparerCles(ix, rec, t->Tampon) == 0) {
            // Same key, other bytes (letter case, a float within tolerance): refresh the copy.
            Completer(*t, ix, i);
            if (const uint32_t o = PositionDe(*t, ix, i, numero)) ix.Ordre.RemplacerCle(o, ExtraireCle(ix, t->Tampon));
            continue;
        }
        Completer(*t, ix, i);
        if (!Grand(ix)) {
            const uint32_t o = PositionDe(*t, ix, i, numero, true);
            if (o) ix.Ordre.Supprimer(o);
            ix.Ordre.Inserer(Chercher(*t, ix, i, t->Tampon, numero, true), numero, ExtraireCle(ix, t->Tampon));
            continue;
        }
        // The old place and the new one are sought side by side.
        Recherche r[2];
        uint32_t o = PositionRetenue(ix, numero);
        if (!o) Commencer(r[0], ix, rec, numero);
        Commencer(r[1], ix, t->Tampon, numero);
        ChercherEnsemble(o ? r + 1 : r, o ? 1 : 2);
        if (!o) o = PositionTrouvee(r[0]);
        if (o) ix.Ordre.Supprimer(o);
        // The new place's descent serves the insert, unless the delete reshaped the tree.
        const uint32_t p = r[1].descente.Position();
        ix.Ordre.Adopter(r[1].descente, o && o <= r[1].descente.Base() ? 1 : 0);
        ix.Ordre.Inserer(o && o < p ? p - 1 : p, numero, ExtraireCle(ix, t->Tampon));
    }
    std::memcpy(rec, t->Tampon, t->TailleRecord);
    t->RecordCourant = rec;
    t->IndexCourant = -1;
    ChangerStockage(*t);
    StockageStatut = 0;
    return true;
}

bool StockageSupprimerRecord(TTableStockage* table) {
    Table* t = Activer(table);
    if (!t) return StockageStatut = 0, false;
    const uint32_t numero = t->Courant;
    if (!EstVivant(*t, numero)) {
        StockageStatut = -3;
        return false;
    }
    CompleterTout(*t);
    const uint32_t plusHaut = t->Nombre + t->Libres.Nombre();
    if (numero < plusHaut) {
        t->Libres.Ajouter(numero);
    } else {
        // The highest number goes: free numbers never lie above the highest live one.
        t->Libres.RetirerAuDessus(t->Nombre >= 2 ? t->Libres.Vivant(t->Nombre - 1) : 0);
    }
    unsigned char* rec = Adresse(*t, numero);
    RetirerDesIndex(*t, numero, rec);
    ChangerStockage(*t);
    --t->Nombre;
    std::memset(rec, 0, t->TailleRecord);
    --t->Pages[(numero - 1) / t->RecordsParPage].Vivants;
    while (!t->Pages.empty() && t->Pages.back().Vivants == 0) {
        std::free(t->Pages.back().Donnees);
        t->Pages.pop_back();
        t->Capacite -= t->RecordsParPage;
    }
    EchecStockage(*t);
    return true;
}

uint32_t StockageNumeroRecordCourant(TTableStockage* table) {
    Table* t = Activer(table);
    return t ? t->Courant : 0;
}

bool StockageLireRecord(TTableStockage* table, uint32_t numero, void* copie, uint32_t taille) {
    if (!table || !copie) return false;
    const Table& t = *Descripteur(table);
    if (taille > t.TailleRecord || !EstVivant(t, numero)) return false;
    std::memcpy(copie, Adresse(t, numero), taille);
    return true;
}

uint32_t StockageNombreRecords(TTableStockage* table) {
    Table* t = Activer(table);
    return t ? t->Nombre : 0;
}

void StockageSauverPosition(TTableStockage* table) {
    Table* t = Activer(table);
    if (t) t->Pile.Empiler(t->Courant);
}

bool StockageRestaurerPosition(TTableStockage* table) {
    Table* t = Activer(table);
    if (!t || !t->Pile.ContientElements()) return false;
    return AllerAuNumero(*t, t->Pile.Depiler());
}

void StockageConvertirEnPositions(TypeTableauIndices& ensemble, TTableStockage* table, uint32_t index) {
    Table* t = Activer(table);
    if (!t || ensemble.Nombre == 0 || index >= t->NombreIndex) return;
    const std::vector<uint32_t> numeros(ensemble.Valeurs, ensemble.Valeurs + ensemble.Nombre);
    LongSetVider(ensemble);
    for (uint32_t n : numeros)
        if (AllerAuNumero(*t, n)) LongSetAjouter(PositionCourante(*t, index), ensemble);
}

bool StockageParcourir(TTableStockage* table, uint32_t index, TActionStockage action, void* argumentAction,
                       TFiltreStockage filtre, void* argumentFiltre, bool sauverPosition) {
    return Parcourir(
        table, index, [&] { return action && action(argumentAction); },
        [&] { return filtre(argumentFiltre); }, filtre != nullptr, sauverPosition);
}

bool StockageParcourirAvecMethodes(TTableStockage* table, uint32_t index, void* argumentAction,
                                   const TMethodeStockage& action, const TMethodeStockage& filtre,
                                   void* argumentFiltre, bool sauverPosition) {
    return Parcourir(
        table, index, [&] { return action && action(argumentAction); },
        [&] { return filtre(argumentFiltre); }, bool(filtre), sauverPosition);
}

uint64_t StockageChangements() { return ChangementsTousStockage; }
uint64_t StockageChangementsTable(TTableStockage* table) { return table ? Descripteur(table)->Changements : 0; }
uint64_t StockageNaissanceTable(TTableStockage* table) { return table ? Descripteur(table)->Naissance : 0; }

uint32_t StockageTailleRecord(TTableStockage* table) { return table ? Descripteur(table)->TailleRecord : 0; }
uint32_t StockageNombreIndex(TTableStockage* table) { return table ? Descripteur(table)->NombreIndex : 0; }
uint32_t StockageCapacite(TTableStockage* table) { return table ? Descripteur(table)->Capacite : 0; }
uint32_t StockageRecordsParPage(TTableStockage* table) { return table ? Descripteur(table)->RecordsParPage : 0; }

const TypeTableauIndices* StockageNumerosLibres(TTableStockage* table) {
    if (!table) return nullptr;
    Table* t = Descripteur(table);
    LongSetVider(t->VueLibres);
    t->Libres.Parcourir([&](uint32_t n) { LongSetAjouterEnFin(n, t->VueLibres); });
    return &t->VueLibres;
}

} // namespace tvl
