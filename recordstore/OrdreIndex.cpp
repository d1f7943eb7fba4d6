/*
 * Stores an index's entries in a B+-tree with linked leaves and keeps the tree consistent as
 * entries come and go. Descendre turns a rank into a leaf by subtracting child counts; Localiser
 * does the same for a change, reusing the last path when it can. Inserer and Supprimer adjust the
 * counts along that path, edit one leaf, then let InsererEnfant or RetirerEnfant carry a split or
 * an emptied leaf upwards. Two things must hold after each change: an inner node's counts equal
 * the entries below each child, and its entry copies equal each child's first entry. Inner nodes
 * are allocated singly, leaves are cut from shared blocks and recycled.
 */
#include "recordstore/OrdreIndex.h"

#include <utility>

namespace tvl {

namespace {
// Budget for a leaf's entries alone; the leaf header comes on top of it.
constexpr uint32_t kOctetsParFeuille = 2048;
} // namespace

// An 8-byte key gives 12-byte entries and 2048 / 12 = 170 per leaf. Numbers only give 512, the
// upper bound; a 200-byte key gives 204-byte entries, and the 10 that fit are raised to 16. The
// entry size must be declared before the leaf maximum, which is computed from it.
TOrdreIndex::TOrdreIndex(uint32_t tailleCle)
    : taille_cle_(tailleCle),
      taille_entree_(TailleEntreePour(tailleCle)),
      max_feuille_(std::clamp<uint32_t>(kOctetsParFeuille / taille_entree_, 16, 512)) {}

TOrdreIndex::~TOrdreIndex() {
    // This order matters: Vider writes free-list links into the leaves, so their blocks must still
    // exist.
    Vider();
    LibererReserve();
}

// The other members already hold their empty defaults, so the assignment finds nothing to free
// here.
TOrdreIndex::TOrdreIndex(TOrdreIndex&& autre) noexcept
    : taille_cle_(autre.taille_cle_), taille_entree_(autre.taille_entree_), max_feuille_(autre.max_feuille_) {
    *this = std::move(autre);
}

// Leaves and inner nodes change owner without moving, so pointers between them stay valid. The
// source ends up empty but usable, with its entry sizes unchanged.
TOrdreIndex& TOrdreIndex::operator=(TOrdreIndex&& autre) noexcept {
    if (this == &autre) return *this;
    Vider();
    LibererReserve();
    taille_cle_ = autre.taille_cle_;
    taille_entree_ = autre.taille_entree_;
    max_feuille_ = autre.max_feuille_;
    blocs_ = std::move(autre.blocs_);
    autre.blocs_.clear();
    libres_ = std::exchange(autre.libres_, nullptr);
    suivante_ = std::exchange(autre.suivante_, nullptr);
    resteBloc_ = std::exchange(autre.resteBloc_, 0);
    prochainBloc_ = std::exchange(autre.prochainBloc_, 1);
    racine_ = std::exchange(autre.racine_, nullptr);
    hauteur_ = std::exchange(autre.hauteur_, 0);
    premiere_ = std::exchange(autre.premiere_, nullptr);
    derniere_ = std::exchange(autre.derniere_, nullptr);
    taille_ = std::exchange(autre.taille_, 0);
    // The source's cache would otherwise still point into leaves that now belong to this object.
    autre.OublierCache();
    return *this;
}

TOrdreIndex::TOrdreIndex(const TOrdreIndex& autre)
    : taille_cle_(autre.taille_cle_), taille_entree_(autre.taille_entree_), max_feuille_(autre.max_feuille_) {
    *this = autre;
}

TOrdreIndex& TOrdreIndex::operator=(const TOrdreIndex& autre) {
    // Without this test, Vider would empty the very order about to be read.
    if (this == &autre) return *this;
    Vider();
    LibererReserve();  // its leaves may be of another size
    taille_cle_ = autre.taille_cle_;
    taille_entree_ = autre.taille_entree_;
    max_feuille_ = autre.max_feuille_;
    // The source's entries, read in position order from its leaves.
    Lecteur l = autre.Debut();
    ConstruireAvec(autre.taille_, [&](uint32_t& numero, const unsigned char*& cle) {
        numero = l.Numero();
        cle = l.Cle();
        l.Avancer();
    });
    return *this;
}

TOrdreIndex::Feuille* TOrdreIndex::NouvelleFeuille() {
    if (Feuille* f = libres_) {
        libres_ = f->suiv;
        // The link is read first because constructing the header resets suiv, along with n and
        // prec.
        return new (f) Feuille;
    }
    // A multiple of the alignment, so that every leaf cut from a block is aligned.
    const std::size_t taille =
        (sizeof(Feuille) + std::size_t(max_feuille_) * taille_entree_ + alignof(Feuille) - 1) & ~(alignof(Feuille) - 1);
    if (resteBloc_ == 0) {
        // Doubling up to 64 leaves: a small table keeps small blocks.
        const uint32_t nombre = prochainBloc_;
        // Room in the list is made before the block is allocated, so the push_back cannot throw
        // and leak it.
        blocs_.reserve(blocs_.size() + 1);
        suivante_ = static_cast<unsigned char*>(::operator new(nombre * taille, std::align_val_t(alignof(Feuille))));
        blocs_.push_back(suivante_);
        resteBloc_ = nombre;
        prochainBloc_ = std::min<uint32_t>(nombre * 2, 64);
    }
    Feuille* f = new (suivante_) Feuille;
    // With 12-byte entries and 170 per leaf, the step is 64 + 2040 = 2104 bytes, rounded up to
    // 2112.
    suivante_ += taille;
    --resteBloc_;
    return f;
}

// Overwrites suiv, so the leaf's neighbours must no longer be needed through it. The memory stays
// in its block until LibererReserve.
void TOrdreIndex::LibererFeuille(Feuille* f) {
    f->suiv = libres_;
    libres_ = f;
}

void TOrdreIndex::LibererReserve() {
    for (void* b : blocs_) ::operator delete(b, std::align_val_t(alignof(Feuille)));
    blocs_.clear();
    libres_ = nullptr;
    suivante_ = nullptr;
    resteBloc_ = 0;
    prochainBloc_ = 1;
}

// Each inner node gets room for a root's 128 entry copies, since any of them may be or become the
// root. Only n is initialised; counts and children are indeterminate until filled.
TOrdreIndex::Interne* TOrdreIndex::NouvelInterne() const {
    void* bloc = ::operator new(sizeof(Interne) + std::size_t(kEnfantsRacine) * taille_entree_,
                                std::align_val_t(alignof(Interne)));
    return new (bloc) Interne;
}

void TOrdreIndex::LibererInterne(Interne* i) { ::operator delete(static_cast<void*>(i), std::align_val_t(alignof(Interne))); }

// Nodes carry no type mark: the level alone tells a leaf (0) from an inner node, so a wrong level
// would misread memory.
void TOrdreIndex::Liberer(void* noeud, uint32_t niveau) {
    if (niveau == 0) {
        LibererFeuille(static_cast<Feuille*>(noeud));
        return;
    }
    auto* in = static_cast<Interne*>(noeud);
    for (uint32_t k = 0; k < in->n; ++k) Liberer(in->enfants[k], niveau - 1);
    LibererInterne(in);
}

// Leaves go to the free list and their blocks are kept, so refilling the order can reuse them.
void TOrdreIndex::Vider() {
    if (racine_) Liberer(racine_, hauteur_);
    racine_ = nullptr;
    hauteur_ = 0;
    premiere_ = derniere_ = nullptr;
    taille_ = 0;
    OublierCache();
}

const unsigned char* TOrdreIndex::PremiereEntree(void* noeud, uint32_t niveau) const {
    if (niveau == 0) return static_cast<Feuille*>(noeud)->e();
    return static_cast<Interne*>(noeud)->premieres();
}

void TOrdreIndex::Installer(std::vector<void*>& niveau, std::vector<uint32_t>& comptes, Feuille* premiere,
                           Feuille* derniere, uint32_t taille) {
    // The old order goes only now, after the new leaves are filled, because their entries may have
    // been read from it.
    Vider();
    if (niveau.empty()) return;
    premiere_ = premiere;
    derniere_ = derniere;
    // Inner nodes three quarters full, as the leaves; a level of nodes that a root three quarters
    // full can hold goes under one root.
    uint32_t hauteur = 0;
    while (niveau.size() > 1) {
        // Up to 96 nodes go under a single root; beyond that, each parent takes 48. For 97 leaves,
        // the first parent takes 48 and the second 49, absorbing the one that would be left alone.
        const std::size_t parInterne = niveau.size() <= kEnfantsRacine * 3 / 4 ? niveau.size() : kEnfants * 3 / 4;
        std::vector<void*> dessus;
        std::vector<uint32_t> comptesDessus;
        for (std::size_t i = 0; i < niveau.size(); i += parInterne) {
            std::size_t fin = std::min(niveau.size(), i + parInterne);
            // A last node of one child would be legal but useless: it takes one more.
            if (niveau.size() - fin == 1) ++fin;
            Interne* n = NouvelInterne();
            uint32_t total = 0;
            for (std::size_t k = i; k < fin; ++k) {
                n->enfants[n->n] = niveau[k];
                n->comptes[n->n] = comptes[k];
                std::memcpy(PremiereDe(n, n->n), PremiereEntree(niveau[k], hauteur), taille_entree_);
                total += comptes[k];
                ++n->n;
            }
            dessus.push_back(n);
            comptesDessus.push_back(total);
            // Makes the loop's own increment land on fin, even when the node took one child more.
            i = fin - parInterne;
        }
        niveau.swap(dessus);
        comptes.swap(comptesDessus);
        ++hauteur;
    }
    racine_ = niveau[0];
    hauteur_ = hauteur;
    taille_ = taille;
}

// With counts 100, 50 and 70, rank 120 leaves 20 after the first child and falls in the second.
// The last child is taken without a test, so rank 220, one past the end, gives 70 in the last
// leaf: the place for an append. The tree must not be empty.
TOrdreIndex::Feuille* TOrdreIndex::Descendre(uint32_t rang, uint32_t& dans, Pas* chemin) const {
    void* noeud = racine_;
    uint32_t r = rang;
    for (uint32_t d = 0; d < hauteur_; ++d) {
        auto* in = static_cast<Interne*>(noeud);
        uint32_t k = 0;
        while (k + 1 < in->n && r >= in->comptes[k]) r -= in->comptes[k++];
        chemin[d] = {in, k};
        noeud = in->enfants[k];
    }
    dans = r;
    return static_cast<Feuille*>(noeud);
}

// Though const, a read moves the cached leaf. If that leaf starts at rank 100 with 50 entries,
// ranks 100 to 149 are read directly, 150 steps to the next leaf and 99 to the previous one; other
// ranks descend.
const unsigned char* TOrdreIndex::EntreeA(uint32_t position) const {
    const uint32_t rang = position - 1;
    if (Feuille* c = cacheFeuille_) {
        if (rang >= cacheDebut_ && rang - cacheDebut_ < c->n) return EntreeDe(c, rang - cacheDebut_);
        // Walks step from one leaf to the next.
        if (rang == cacheDebut_ + c->n && c->suiv) {
            cacheDebut_ += c->n;
            cacheFeuille_ = c->suiv;
            // The stored path still leads to the leaf just left, so a later change must descend
            // again.
            cheminValide_ = false;
            return EntreeDe(c->suiv, 0);
        }
        if (rang + 1 == cacheDebut_ && c->prec) {
            cacheFeuille_ = c->prec;
            cacheDebut_ -= c->prec->n;
            cheminValide_ = false;
            return EntreeDe(c->prec, c->prec->n - 1);
        }
    }
    uint32_t k;
    Feuille* f = Descendre(rang, k, cheminCache_);
    cacheFeuille_ = f;
    cacheDebut_ = rang - k;
    cheminValide_ = true;
    return EntreeDe(f, k);
}

// Unlike EntreeA, it does not step to a neighbour, because a change needs the path to the leaf as
// well. With `insertion`, a rank just past the cached leaf appends to it instead of going to the
// front of the next one.
TOrdreIndex::Feuille* TOrdreIndex::Localiser(uint32_t rang, bool insertion, uint32_t& dans) {
    if (Feuille* c = cacheFeuille_; c && cheminValide_ && rang >= cacheDebut_) {
        const uint32_t k = rang - cacheDebut_;
        if (k < c->n || (insertion && k == c->n)) {
            dans = k;
            return c;
        }
    }
    Feuille* f = Descendre(rang, dans, cheminCache_);
    cacheFeuille_ = f;
    cacheDebut_ = rang - dans;
    cheminValide_ = true;
    return f;
}

void TOrdreIndex::PropagerPremiere(const Pas* chemin, uint32_t profondeur, const unsigned char* entree) {
    for (uint32_t d = profondeur; d > 0; --d) {
        const Pas& p = chemin[d - 1];
        std::memcpy(PremiereDe(p.noeud, p.enfant), entree, taille_entree_);
        // Unless the changed child is its node's first, the node's own first entry is unchanged,
        // and so are the copies above.
        if (p.enfant != 0) break;
    }
}

// The node at depth `profondeur` split: `nouveau` (with `compte` entries) goes just after it in
// its parent, and the node keeps `compteGauche`.
void TOrdreIndex::InsererEnfant(Pas* chemin, uint32_t profondeur, void* nouveau, uint32_t compte,
                                uint32_t compteGauche) {
    // Level of both halves, taken before a new root raises hauteur_; leaves are at depth hauteur_,
    // hence level 0.
    const uint32_t niveauEnfant = hauteur_ - profondeur;
    const std::size_t E = taille_entree_;
    if (profondeur == 0) {
        Interne* r = NouvelInterne();
        r->n = 2;
        r->enfants[0] = racine_;
        r->comptes[0] = compteGauche;
        std::memcpy(PremiereDe(r, 0), PremiereEntree(racine_, niveauEnfant), E);
        r->enfants[1] = nouveau;
        r->comptes[1] = compte;
        std::memcpy(PremiereDe(r, 1), PremiereEntree(nouveau, niveauEnfant), E);
        racine_ = r;
        ++hauteur_;
        return;
    }
    Interne* in = chemin[profondeur - 1].noeud;
    const uint32_t j = chemin[profondeur - 1].enfant;
    // Until now this count covered both halves.
    in->comptes[j] = compteGauche;
    if (in->n < (profondeur == 1 ? kEnfantsRacine : kEnfants)) {
        const uint32_t apres = in->n - (j + 1);
        std::memmove(in->enfants + j + 2, in->enfants + j + 1, apres * sizeof(void*));
        std::memmove(in->comptes + j + 2, in->comptes + j + 1, apres * sizeof(uint32_t));
        std::memmove(PremiereDe(in, j + 2), PremiereDe(in, j + 1), apres * E);
        in->enfants[j + 1] = nouveau;
        in->comptes[j + 1] = compte;
        std::memcpy(PremiereDe(in, j + 1), PremiereEntree(nouveau, niveauEnfant), E);
        ++in->n;
        return;
    }
    // Full: the upper half of its children, the new one included, goes to a new node. A node split
    // at its end (a load in key order) keeps all the children an inner node below the root may hold.
    Interne* m = NouvelInterne();
    // A non-root node of 64 split at its end keeps all 64, and the new child starts the new node
    // alone. A root of 128 is cut to 64 either way. Elsewhere half stays, 32 of 64.
    const uint32_t garder = j + 1 == in->n ? std::min(in->n, kEnfants) : in->n / 2;
    for (uint32_t k = garder; k < in->n; ++k) {
        m->enfants[m->n] = in->enfants[k];
        m->comptes[m->n] = in->comptes[k];
        std::memcpy(PremiereDe(m, m->n), PremiereDe(in, k), E);
        ++m->n;
    }
    in->n = garder;
    // A child that falls exactly on the cut goes at the end of the left node, unless the right one
    // is empty and needs it. On the left its place is at least 1, so that node's first entry never
    // changes here.
    Interne* cible = j + 1 <= garder && m->n > 0 ? in : m;
    const uint32_t place = cible == in ? j + 1 : j + 1 - garder;
    const uint32_t apres = cible->n - place;
    std::memmove(cible->enfants + place + 1, cible->enfants + place, apres * sizeof(void*));
    std::memmove(cible->comptes + place + 1, cible->comptes + place, apres * sizeof(uint32_t));
    std::memmove(PremiereDe(cible, place + 1), PremiereDe(cible, place), apres * E);
    cible->enfants[place] = nouveau;
    cible->comptes[place] = compte;
    std::memcpy(PremiereDe(cible, place), PremiereEntree(nouveau, niveauEnfant), E);
    ++cible->n;
    // Children were shared out between the nodes, so both totals are summed afresh for the parent.
    uint32_t gauche = 0, droite = 0;
    for (uint32_t k = 0; k < in->n; ++k) gauche += in->comptes[k];
    for (uint32_t k = 0; k < m->n; ++k) droite += m->comptes[k];
    InsererEnfant(chemin, profondeur - 1, m, droite, gauche);
}

void TOrdreIndex::Inserer(uint32_t position, uint32_t numero, const unsigned char* cle) {
    const uint32_t rang = position - 1;
    const std::size_t E = taille_entree_;
    if (!racine_) {
        Feuille* f = NouvelleFeuille();
        racine_ = premiere_ = derniere_ = f;
        hauteur_ = 0;
        OublierCache();
    }
    uint32_t k;
    Feuille* f = Localiser(rang, true, k);
    // OublierCache clears the validity flag but not this array, so the path still serves during a
    // split.
    Pas* chemin = cheminCache_;
    // Counts the new entry at every level at once; after a split, InsererEnfant only has to
    // correct the counts of the nodes that were divided.
    for (uint32_t d = 0; d < hauteur_; ++d) ++chemin[d].noeud->comptes[chemin[d].enfant];
    ++taille_;
    if (f->n < max_feuille_) {
        std::memmove(EntreeDe(f, k + 1), EntreeDe(f, k), (f->n - k) * E);
        Ecrire(EntreeDe(f, k), numero, cle);
        ++f->n;
        if (k == 0) PropagerPremiere(chemin, hauteur_, EntreeDe(f, 0));
        return;
    }
    // Full: split in two halves; appending at the very end (a load in key order) starts a new
    // leaf and the full one stays full.
    OublierCache();
    Feuille* g = NouvelleFeuille();
    // With 170 entries, an insert at 100 keeps 85 on the left and lands at 15 in the new leaf. At
    // 170 in the last leaf, all 170 stay and the new leaf gets just the new entry.
    const uint32_t garder = f == derniere_ && k == f->n ? f->n : f->n / 2;
    g->n = f->n - garder;
    std::memcpy(g->e(), EntreeDe(f, garder), std::size_t(g->n) * E);
    f->n = garder;
    g->prec = f;
    g->suiv = f->suiv;
    if (f->suiv) f->suiv->prec = g;
    f->suiv = g;
    if (derniere_ == f) derniere_ = g;
    Feuille* cible = k < garder || (k == garder && g->n > 0) ? f : g;
    const uint32_t place = cible == f ? k : k - garder;
    std::memmove(EntreeDe(cible, place + 1), EntreeDe(cible, place), (cible->n - place) * E);
    Ecrire(EntreeDe(cible, place), numero, cle);
    ++cible->n;
    // Must come before InsererEnfant, which may move the path's nodes to other places. An entry in
    // the new leaf needs no such step: its first entry is copied when it is attached.
    if (cible == f && place == 0) PropagerPremiere(chemin, hauteur_, EntreeDe(f, 0));
    InsererEnfant(chemin, hauteur_, g, g->n, f->n);
}

// Leaves f's own links alone; only its neighbours, or the ends of the chain, are changed.
void TOrdreIndex::Delier(Feuille* f) {
    if (f->prec) f->prec->suiv = f->suiv;
    else premiere_ = f->suiv;
    if (f->suiv) f->suiv->prec = f->prec;
    else derniere_ = f->prec;
}

// The child of the node at depth `profondeur` - 1 named by the path goes (it is already freed or
// about to be).
void TOrdreIndex::RetirerEnfant(Pas* chemin, uint32_t profondeur) {
    Interne* in = chemin[profondeur - 1].noeud;
    const uint32_t j = chemin[profondeur - 1].enfant;
    const uint32_t apres = in->n - (j + 1);
    std::memmove(in->enfants + j, in->enfants + j + 1, apres * sizeof(void*));
    std::memmove(in->comptes + j, in->comptes + j + 1, apres * sizeof(uint32_t));
    std::memmove(PremiereDe(in, j), PremiereDe(in, j + 1), apres * std::size_t(taille_entree_));
    --in->n;
    if (in->n == 0) {
        // Only an inner node below the root can empty: the root holds every entry left.
        RetirerEnfant(chemin, profondeur - 1);
        // The call above has already taken this node out of its parent and brought the upper
        // copies and the root up to date.
        LibererInterne(in);
        return;
    }
    // Done before the root is lowered, while the nodes on the path still exist.
    if (j == 0) PropagerPremiere(chemin, profondeur - 1, PremiereDe(in, 0));
    // A root with one child gives its place to it.
    while (hauteur_ > 0 && static_cast<Interne*>(racine_)->n == 1) {
        // This repeats because the child may itself be an inner node with a single child.
        auto* r = static_cast<Interne*>(racine_);
        racine_ = r->enfants[0];
        --hauteur_;
        LibererInterne(r);
    }
}

// Thin leaves are neither merged nor refilled; a node goes only when it is empty. After a plain
// delete the cached path stays valid, so the next change in the same leaf needs no descent.
void TOrdreIndex::Supprimer(uint32_t position) {
    const uint32_t rang = position - 1;
    const std::size_t E = taille_entree_;
    uint32_t k;
    Feuille* f = Localiser(rang, false, k);
    Pas* chemin = cheminCache_;
    for (uint32_t d = 0; d < hauteur_; ++d) --chemin[d].noeud->comptes[chemin[d].enfant];
    --taille_;
    std::memmove(EntreeDe(f, k), EntreeDe(f, k + 1), (f->n - k - 1) * E);
    --f->n;
    // Handled first, so the code below never meets a root leaf that is empty, and RetirerEnfant
    // always has a parent to work on.
    if (taille_ == 0) {
        Vider();
        return;
    }
    if (f->n == 0) {
        OublierCache();
        Delier(f);
        RetirerEnfant(chemin, hauteur_);
        // Last, because it overwrites the suiv link that Delier reads.
        LibererFeuille(f);
        return;
    }
    if (k == 0) PropagerPremiere(chemin, hauteur_, EntreeDe(f, 0));
}

// Keeps the number and moves nothing, so the new key must still belong at this position or
// searches will go astray.
void TOrdreIndex::RemplacerCle(uint32_t position, const unsigned char* cle) {
    uint32_t k;
    Feuille* f = Localiser(position - 1, false, k);
    unsigned char* e = EntreeDe(f, k);
    Ecrire(e, Numero(e), cle);
    if (k == 0) PropagerPremiere(cheminCache_, hauteur_, e);
}

void TOrdreIndex::Extraire(std::vector<uint32_t>& ordre) const {
    ordre.reserve(ordre.size() + taille_);
    // Follows the leaf chain rather than positions, which leaves the cached leaf and path
    // untouched.
    for (Lecteur l = Debut(); !l.Fini(); l.Avancer()) ordre.push_back(l.Numero());
}

} // namespace tvl
