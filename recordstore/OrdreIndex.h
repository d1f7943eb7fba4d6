#pragma once
// The order of one index: record numbers by position (1-based), each with a copy of its key bytes
// so that a search reads contiguous memory instead of the records. Kept in a B+-tree whose leaves
// hold the entries and whose inner nodes hold, per child, its number of entries and a copy of its
// first entry: a search descends through the copies, a position through the counts, and an insert
// or a delete moves entries within one small leaf. Walks reuse the last leaf reached and its
// neighbours. Callers see positions, numbers and keys only.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace tvl {

class TOrdreIndex {
public:
    // Bytes of key copied with each number (0: numbers only).
    explicit TOrdreIndex(uint32_t tailleCle = 0);
    ~TOrdreIndex();
    TOrdreIndex(TOrdreIndex&& autre) noexcept;
    TOrdreIndex& operator=(TOrdreIndex&& autre) noexcept;
    // A copy of another order (a duplicated table), built full as a load would build it.
    TOrdreIndex(const TOrdreIndex& autre);
    TOrdreIndex& operator=(const TOrdreIndex& autre);

    // Bytes of an entry: the number, then the key copy, rounded up to 4.
    static constexpr uint32_t TailleEntreePour(uint32_t tailleCle) { return (4 + tailleCle + 3) & ~3u; }

    uint32_t Taille() const { return taille_; }
    // Record number, and key copy, at a position from 1 to Taille().
    uint32_t Lire(uint32_t position) const { return Numero(EntreeA(position)); }
    const unsigned char* Cle(uint32_t position) const { return EntreeA(position) + 4; }
    uint32_t Lire(uint32_t position, const unsigned char*& cle) const {
        const unsigned char* e = EntreeA(position);
        cle = e + 4;
        return Numero(e);
    }
    uint32_t Dernier() const { return Numero(DerniereEntree()); }
    const unsigned char* CleDerniere() const { return DerniereEntree() + 4; }
    // Inserts at a position from 1 to Taille() + 1; later entries move up one place.
    void Inserer(uint32_t position, uint32_t numero, const unsigned char* cle);
    void Ajouter(uint32_t numero, const unsigned char* cle) { Inserer(taille_ + 1, numero, cle); }
    void Supprimer(uint32_t position);
    void RemplacerCle(uint32_t position, const unsigned char* cle);
    void Vider();
    // Replaces the whole order; cle(numero) gives each number's key bytes, asked in position order.
    template <typename FonctionCle>
    void Construire(const std::vector<uint32_t>& ordre, FonctionCle&& cle);
    // Replaces the whole order with `nombre` entries: entree(numero, cle) is called once per position,
    // in position order, and sets the entry's number and a pointer to its key bytes. The entries
    // being replaced stay readable through a Lecteur until the last call: a merge feeds on them.
    template <typename Entree>
    void ConstruireAvec(uint32_t nombre, Entree&& entree);
    // Appends every number in position order.
    void Extraire(std::vector<uint32_t>& ordre) const;

    // The first position whose entry is not `avant` (Taille() + 1 when all are); `avant` takes the
    // entry's number and key copy and must hold for a prefix of the positions only. It may also
    // offer Surement(number, copy), computed without a branch and true only where `avant` is, and
    // kExact when the two always agree.
    // `changer`: an insert or a delete follows at the place found and will move the leaf's entries;
    // the leaf is then asked for whole at any size.
    template <typename Avant>
    uint32_t PremierNonAvant(Avant&& avant, bool changer = false) const;

    // The same search one node at a time, so that a caller can run several at once (a delete in
    // every index, an update's old and new places) and their misses overlap: each step asks for
    // the node it leads to before the others take their turn. Adopter then makes the search the
    // last one, for the change that follows it.
    class Descente;
    void Commencer(Descente& d) const;
    template <typename Avant>
    void Etape(Descente& d, Avant&& avant) const;
    // `retires`: entries deleted since the search, before its leaf (a delete within the leaf
    // or after it needs nothing).
    void Adopter(const Descente& d, uint32_t retires = 0) const;

    // Too large to stay in cache: every search then asks for its leaf whole, a node is scanned up to
    // the target rather than counted, and callers run their searches side by side. In a smaller
    // order, only a search for a change asks for its leaf.
    bool Grand() const { return taille_ >= (1u << 15); }

    // True when the position lies in the leaf of the last position reached: reading it costs no
    // descent.
    bool Proche(uint32_t position) const {
        return cacheFeuille_ && position - 1 >= cacheDebut_ && position - 1 - cacheDebut_ < cacheFeuille_->n;
    }

private:
    // Children of an inner node at most. The root takes twice as many: an order of up to 128 leaves
    // (some 15,000 entries of 12 bytes) is then searched through one inner node instead of two.
    static constexpr uint32_t kEnfants = 64;
    static constexpr uint32_t kEnfantsRacine = 2 * kEnfants;
    // Depth of the path arrays: a new level needs a full root whose child splits, so sixteen levels
    // would take far more leaf creations than a table ever sees.
    static constexpr uint32_t kProfondeurMax = 16;

    // A node and its entries are one block: reaching a node and reading its entries is one
    // dependent load, not two. Aligned so that the entries start on a cache line.
    struct alignas(64) Feuille {
        uint32_t n = 0;
        Feuille* prec = nullptr;
        Feuille* suiv = nullptr;
        unsigned char* e() { return reinterpret_cast<unsigned char*>(this + 1); }  // n entries of taille_entree_ bytes
        const unsigned char* e() const { return reinterpret_cast<const unsigned char*>(this + 1); }
    };
    struct alignas(64) Interne {
        uint32_t n = 0;
        uint32_t comptes[kEnfantsRacine];
        void* enfants[kEnfantsRacine];
        unsigned char* premieres() { return reinterpret_cast<unsigned char*>(this + 1); }  // the first entry of each child
    };
    // One step of a descent: the inner node and the child taken.
    struct Pas {
        Interne* noeud;
        uint32_t enfant;
    };

    static uint32_t Numero(const unsigned char* e) {
        uint32_t n;
        std::memcpy(&n, e, 4);
        return n;
    }
    void Ecrire(unsigned char* e, uint32_t numero, const unsigned char* cle) const {
        std::memcpy(e, &numero, 4);
        // The usual fast keys (4 and 8 bytes) without a library call.
        if (taille_cle_ == 4) std::memcpy(e + 4, cle, 4);
        else if (taille_cle_ == 8) std::memcpy(e + 4, cle, 8);
        else if (taille_cle_) std::memcpy(e + 4, cle, taille_cle_);
    }
    unsigned char* EntreeDe(Feuille* f, uint32_t k) const { return f->e() + std::size_t(k) * taille_entree_; }
    unsigned char* PremiereDe(Interne* i, uint32_t k) const {
        return i->premieres() + std::size_t(k) * taille_entree_;
    }
    const unsigned char* PremiereEntree(void* noeud, uint32_t niveau) const;
    // The first of n entries that is not `avant`.
    template <typename Avant>
    uint32_t PremierNonAvantDans(const unsigned char* entrees, uint32_t n, Avant& avant) const;
    template <typename Avant>
    uint32_t EnfantDe(Interne* in, Avant& avant, uint32_t& gauche) const;
    // Of N entries from e, those surely before.
    template <uint32_t N, typename Avant>
    uint32_t Compter(const unsigned char* e, const Avant& avant) const {
        uint32_t c = 0;
#pragma GCC unroll 16
        for (uint32_t j = 0; j < N; ++j) {
            const unsigned char* x = e + std::size_t(j) * TailleEntree<Avant>();
            c += avant.Surement(Numero(x), x + 4);
        }
        return c;
    }
    // An entry's size, known at compile time where the test knows its key.
    template <typename Avant>
    std::size_t TailleEntree() const {
        if constexpr (requires { Avant::kTailleEntree; })
            if constexpr (Avant::kTailleEntree != 0) return Avant::kTailleEntree;
        return taille_entree_;
    }
    void DemanderFeuille(const Feuille* f, uint32_t n, bool changer = false) const;
    // Puts in place a new order whose leaves are built and linked: frees the old one, then builds
    // the inner levels over the leaves.
    void Installer(std::vector<void*>& niveau, std::vector<uint32_t>& comptes, Feuille* premiere,
                   Feuille* derniere, uint32_t taille);
    Feuille* NouvelleFeuille();
    Interne* NouvelInterne() const;
    void LibererFeuille(Feuille* f);
    // Returns every block of leaves; no leaf may be in use.
    void LibererReserve();
    static void LibererInterne(Interne* i);
    void Liberer(void* noeud, uint32_t niveau);
    const unsigned char* EntreeA(uint32_t position) const;
    const unsigned char* DerniereEntree() const { return EntreeDe(derniere_, derniere_->n - 1); }
    // The leaf of the rank (0-based; Taille() is allowed for an insert), the rank within it, the path.
    Feuille* Descendre(uint32_t rang, uint32_t& dans, Pas* chemin) const;
    // The same for a change: the last descent is reused, path included, when the rank falls in its
    // leaf (`insertion` allows the rank just past it); the path is left in cheminCache_.
    Feuille* Localiser(uint32_t rang, bool insertion, uint32_t& dans);
    void OublierCache() const {
        cacheFeuille_ = nullptr;
        cheminValide_ = false;
        ++forme_;
    }
    // The first entry of the node at depth `profondeur` of the path changed: the copies above follow.
    void PropagerPremiere(const Pas* chemin, uint32_t profondeur, const unsigned char* entree);
    void InsererEnfant(Pas* chemin, uint32_t profondeur, void* nouveau, uint32_t compte, uint32_t compteGauche);
    void RetirerEnfant(Pas* chemin, uint32_t profondeur);
    void Delier(Feuille* f);

    uint32_t taille_cle_;
    uint32_t taille_entree_;
    uint32_t max_feuille_;  // entries per leaf at most
    void* racine_ = nullptr;
    uint32_t hauteur_ = 0;  // inner levels above the leaves
    Feuille* premiere_ = nullptr;
    Feuille* derniere_ = nullptr;
    uint32_t taille_ = 0;
    // The leaf of the last position read and the rank of its first entry (nullptr: none).
    mutable Feuille* cacheFeuille_ = nullptr;
    mutable uint32_t cacheDebut_ = 0;
    // The path from the root to cacheFeuille_, while it is the one the leaf was reached by and
    // nothing has split or emptied since: a search followed by an insert or a delete at the
    // position found descends once.
    mutable Pas cheminCache_[kProfondeurMax];
    mutable bool cheminValide_ = false;
    // Changes at each split, removal of a node or rebuild: a descent made before one is stale.
    mutable uint32_t forme_ = 0;
    // Leaves are cut from blocks of growing size and freed leaves are kept for reuse: one aligned
    // allocation per leaf went through the allocator's fragments, a tenth of a load's time.
    std::vector<void*> blocs_;
    Feuille* libres_ = nullptr;  // linked through suiv
    unsigned char* suivante_ = nullptr;
    uint32_t resteBloc_ = 0;  // leaves still to cut from the last block
    uint32_t prochainBloc_ = 1;  // leaves in the next block

public:
    class Descente {
    public:
        bool Finie() const { return position_ != 0; }
        // The answer, once finished.
        uint32_t Position() const { return position_; }
        // Entries before the node reached.
        uint32_t Base() const { return base_; }

    private:
        friend class TOrdreIndex;
        void* noeud_ = nullptr;
        uint32_t reste_ = 0;  // inner levels still to go through
        uint32_t base_ = 0;  // entries before the node
        uint32_t taille_ = 0;  // entries of the node when it is a leaf
        uint32_t position_ = 0;
        uint32_t forme_ = 0;
        bool feuille_ = false;  // ended in a leaf, whose path is known
        Pas chemin_[kProfondeurMax];
    };

    // Reads the entries in position order, leaf by leaf; any change to the order ends its use.
    class Lecteur {
    public:
        bool Fini() const { return feuille_ == nullptr; }
        uint32_t Numero() const { return TOrdreIndex::Numero(e_); }
        const unsigned char* Cle() const { return e_ + 4; }
        void Avancer() {
            if (++k_ < feuille_->n) {
                e_ += taille_entree_;
                return;
            }
            feuille_ = feuille_->suiv;
            k_ = 0;
            e_ = feuille_ ? feuille_->e() : nullptr;
        }

    private:
        friend class TOrdreIndex;
        const Feuille* feuille_ = nullptr;
        const unsigned char* e_ = nullptr;
        uint32_t k_ = 0;
        uint32_t taille_entree_ = 0;
    };
    Lecteur Debut() const {
        Lecteur l;
        l.feuille_ = taille_ ? premiere_ : nullptr;
        l.e_ = l.feuille_ ? l.feuille_->e() : nullptr;
        l.taille_entree_ = taille_entree_;
        return l;
    }
};

template <typename FonctionCle>
void TOrdreIndex::Construire(const std::vector<uint32_t>& ordre, FonctionCle&& cle) {
    std::size_t k = 0;
    ConstruireAvec(uint32_t(ordre.size()), [&](uint32_t& numero, const unsigned char*& c) {
        numero = ordre[k++];
        c = cle(numero);
    });
}

template <typename Entree>
void TOrdreIndex::ConstruireAvec(uint32_t nombre, Entree&& entree) {
    // Leaves three quarters full: room is left for inserts.
    const uint32_t parFeuille = std::max<uint32_t>(1, max_feuille_ * 3 / 4);
    std::vector<void*> niveau;
    std::vector<uint32_t> comptes;
    niveau.reserve(nombre / parFeuille + 1);
    comptes.reserve(nombre / parFeuille + 1);
    Feuille* premiere = nullptr;
    Feuille* prec = nullptr;
    for (uint32_t i = 0; i < nombre; i += parFeuille) {
        const uint32_t n = std::min(nombre - i, parFeuille);
        Feuille* f = NouvelleFeuille();
        for (uint32_t k = 0; k < n; ++k) {
            uint32_t numero;
            const unsigned char* cle;
            entree(numero, cle);
            Ecrire(EntreeDe(f, k), numero, cle);
        }
        f->n = n;
        f->prec = prec;
        if (prec) prec->suiv = f;
        else premiere = f;
        prec = f;
        niveau.push_back(f);
        comptes.push_back(n);
    }
    Installer(niveau, comptes, premiere, prec, nombre);
}

template <typename Avant>
uint32_t TOrdreIndex::PremierNonAvantDans(const unsigned char* entrees, uint32_t n, Avant& avant) const {
    const std::size_t E = TailleEntree<Avant>();
    const uint32_t pas = n > 64 ? 16 : 8;
    uint32_t k = 0;
    bool compte = false;
    if constexpr (requires(const Avant& a) { a.Surement(uint32_t(0), entrees); }) {
        // In an order that stays in cache, counted rather than scanned: a scan's exit mispredicts,
        // twice per node. Blocks wholly before (their last entry surely is), then the entries of the
        // next one surely before; the entries near the target, which only the full test can place,
        // come after. In a large order the count would wait for every line of the node, where a
        // scan stops at the target.
        if (!Grand()) {
            uint32_t blocs = 0;
            const unsigned char* e = entrees + std::size_t(pas - 1) * E;
            const std::size_t saut = std::size_t(pas) * E;
            for (uint32_t j = pas - 1; j < n; j += pas, e += saut) blocs += avant.Surement(Numero(e), e + 4);
            k = blocs * pas;
            // A whole block is counted unrolled: no loop to run, nothing to foresee.
            const unsigned char* b = entrees + std::size_t(k) * E;
            uint32_t c = 0;
            if (k + pas <= n) {
                if (pas == 16) c = Compter<16>(b, avant);
                else c = Compter<8>(b, avant);
            } else {
                for (uint32_t j = k; j < n; ++j, b += E) c += avant.Surement(Numero(b), b + 4);
            }
            k += c;
            if constexpr (Avant::kExact) return k;
            compte = true;
        }
    }
    // By blocks, then entry by entry: a binary search mispredicts about every other probe, these two
    // scans once each, and their loads do not wait on one another. After a count, only the entries
    // near the target are left, entry by entry.
    if (!compte) {
        while (k + pas <= n) {
            const unsigned char* e = entrees + std::size_t(k + pas - 1) * E;
            if (!avant(Numero(e), e + 4)) break;
            k += pas;
        }
    }
    while (k < n) {
        const unsigned char* e = entrees + std::size_t(k) * E;
        if (!avant(Numero(e), e + 4)) break;
        ++k;
    }
    return k;
}

// In an inner node: the child the target lies in, plus one (0 when the target comes before the
// whole node), and in `gauche` the entries of the children before it. The first child whose
// first entry is not before holds the answer's successor; the answer lies in the one before it.
template <typename Avant>
uint32_t TOrdreIndex::EnfantDe(Interne* in, Avant& avant, uint32_t& gauche) const {
    const uint32_t lo = PremierNonAvantDans(in->premieres(), in->n, avant);
    // Summed in a local: summed in a caller's field, each add would wait on the store before it.
    uint32_t somme = 0;
    for (uint32_t k = 0; k + 1 < lo; ++k) somme += in->comptes[k];
    gauche = somme;
    return lo;
}

inline void TOrdreIndex::DemanderFeuille(const Feuille* f, uint32_t n, bool changer) const {
    if (!changer && !Grand()) return;
    const unsigned char* entrees = f->e();
    for (std::size_t o = 0; o < std::size_t(n) * taille_entree_; o += 64) __builtin_prefetch(entrees + o);
}

template <typename Avant>
uint32_t TOrdreIndex::PremierNonAvant(Avant&& avant, bool changer) const {
    if (taille_ == 0) return 1;
    uint32_t base = 0;
    void* noeud = racine_;
    // A leaf's size is its count in its parent: its entries are probed without reading its header.
    uint32_t h = hauteur_ ? 0 : static_cast<Feuille*>(noeud)->n;
    cheminValide_ = false;
    for (uint32_t niveau = hauteur_; niveau > 0; --niveau) {
        auto* in = static_cast<Interne*>(noeud);
        uint32_t gauche;
        const uint32_t lo = EnfantDe(in, avant, gauche);
        if (lo == 0) return base + 1;
        base += gauche;
        cheminCache_[hauteur_ - niveau] = Pas{in, lo - 1};
        noeud = in->enfants[lo - 1];
        h = in->comptes[lo - 1];
    }
    auto* f = static_cast<Feuille*>(noeud);
    // The leaf is asked for whole: its probes then mostly find it in cache.
    DemanderFeuille(f, h, changer);
    const uint32_t l = PremierNonAvantDans(f->e(), h, avant);
    cacheFeuille_ = f;
    cacheDebut_ = base;
    cheminValide_ = true;
    return base + l + 1;
}

inline void TOrdreIndex::Commencer(Descente& d) const {
    d.forme_ = forme_;
    d.base_ = 0;
    d.feuille_ = false;
    if (taille_ == 0) {
        d.position_ = 1;
        return;
    }
    d.position_ = 0;
    d.noeud_ = racine_;
    d.reste_ = hauteur_;
    if (hauteur_ == 0) {
        d.taille_ = static_cast<Feuille*>(racine_)->n;
        DemanderFeuille(static_cast<Feuille*>(racine_), d.taille_);
    }
}

template <typename Avant>
void TOrdreIndex::Etape(Descente& d, Avant&& avant) const {
    if (d.reste_ == 0) {
        d.position_ = d.base_ + PremierNonAvantDans(static_cast<Feuille*>(d.noeud_)->e(), d.taille_, avant) + 1;
        d.feuille_ = true;
        return;
    }
    auto* in = static_cast<Interne*>(d.noeud_);
    uint32_t gauche;
    const uint32_t lo = EnfantDe(in, avant, gauche);
    if (lo == 0) {
        d.position_ = d.base_ + 1;
        return;
    }
    d.base_ += gauche;
    d.chemin_[hauteur_ - d.reste_] = Pas{in, lo - 1};
    d.noeud_ = in->enfants[lo - 1];
    // What the next step reads is asked for now, while the other searches take their turn.
    if (--d.reste_ > 0) {
        __builtin_prefetch(d.noeud_);
        return;
    }
    d.taille_ = in->comptes[lo - 1];
    DemanderFeuille(static_cast<Feuille*>(d.noeud_), d.taille_);
}

inline void TOrdreIndex::Adopter(const Descente& d, uint32_t retires) const {
    cheminValide_ = false;
    if (!d.feuille_ || d.forme_ != forme_) return;
    cacheFeuille_ = static_cast<Feuille*>(d.noeud_);
    cacheDebut_ = d.base_ - retires;
    std::copy(d.chemin_, d.chemin_ + hauteur_, cheminCache_);
    cheminValide_ = true;
}

} // namespace tvl
