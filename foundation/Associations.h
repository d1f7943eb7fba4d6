/*
 * Implements sorted associations in which each write starts with a binary search, and the position
 * found, or the insertion point, then serves to insert, replace or remove. Searches first convert
 * their input to the stored form, so a string that was cut on storage still matches. One value,
 * sansValeur_, stands for absence: assigning it removes entries, and reading a missing key returns
 * it. Walks keep their cursors inside the object, and insertions and removals do not adjust them;
 * removals can therefore be marked during a walk and applied afterwards.
 */
#pragma once
// Associations triées clé -> valeur : un seul modèle, compilé une fois par couple de types.
// Les entrées vivent dans un tableau d'emplacements (jamais déplacées) avec une pile d'emplacements
// libres ; deux index triés de numéros d'emplacement (par clé, et en option par valeur) donnent
// l'ordre. Chaque instance est une classe nommée.
//
// Le type de traits fournit : Cle, Valeur, ComparerCles(a, b) et ComparerValeurs(a, b) (-1, 0, +1),
// et StockerCle, StockerValeur qui donnent la forme stockée (une chaîne courte est coupée à 255 octets).
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

// nombre_ equals index_.size(), and indexValeurs_ has the same size, or stays empty when there is
// no value index. A slot number below utilises_ is either in index_ or in libres_: three
// insertions and one removal leave nombre_ 2, one free slot and utilises_ 3.
template <class Traits> class _TEMPLATE_ASSOC : public TObjetInterfacable {
public:
    using Cle = typename Traits::Cle;
    using TypeValeur = typename Traits::Valeur;
    struct Couple {
        Cle cle;
        TypeValeur valeur;
    };

    _TEMPLATE_ASSOC(const TypeValeur& sansValeur, bool clesUniques, bool libererValeurs, bool indexValeurs);
    // Vide sans appeler LibererValeur des classes dérivées : une instance qui libère ses valeurs
    // appelle Vider dans son propre destructeur.
    ~_TEMPLATE_ASSOC() override;

    // Called only when the instance was built with libererValeurs. It receives a copy of the
    // value, so changing v does not change the stored entry.
    virtual void LibererValeur(TypeValeur& v);

    void Affecter(const Cle& cle, const TypeValeur& valeur);
    TypeValeur Valeur(const Cle& cle);
    bool Existe(const Cle& cle);
    void Vider();
    int32_t SupprimerCle(const Cle& cle);
    void AffecterCouple(const Cle& cle, const TypeValeur& valeur, bool present);
    int32_t NombreCles();
    int32_t Nombre() const noexcept { return nombre_; }
    // Counts the slots taken since the last Vider, free ones included; a removal does not lower
    // it.
    int32_t EmplacementsUtilises() const noexcept { return utilises_; }
    const TypeValeur& SansValeur() const noexcept { return sansValeur_; }
    // Entrée à une position de l'ordre des clés (0 à Nombre() - 1), sans toucher aux curseurs.
    const Cle& CleA(int32_t position) const { return Entree(position).cle; }
    // The position is not checked. The reference points into slots_, so do not keep it across a
    // write: an insertion may reallocate the vector and a removal resets the slot.
    const TypeValeur& ValeurA(int32_t position) const { return Entree(position).valeur; }

    bool PremiereCle(Cle& cle);
    bool CleSuivante(Cle& cle);
    bool ElementSuivant(Cle& cle, TypeValeur& valeur);
    bool PremiereValeur(TypeValeur& valeur);
    bool ValeurSuivante(TypeValeur& valeur);
    bool PremiereValeurDeCle(const Cle& cle, TypeValeur& valeur);
    bool ValeurSuivanteDeCle(const Cle& cle, TypeValeur& valeur);
    void ReinitialiserParcours();

    void MarquerPourSuppression(const Cle& cle, const TypeValeur& valeur);
    int32_t SupprimerMarques();
    void ViderMarques() { marques_.clear(); }

    bool ChercherCle(const Cle& cle, int32_t& position);
    bool ChercherValeur(const TypeValeur& valeur, int32_t& position);
    bool ChercherCouple(const Cle& cle, const TypeValeur& valeur, int32_t& position);
    bool ChercherCoupleParValeur(const Cle& cle, const TypeValeur& valeur, int32_t& position);

protected:
    const Couple& Entree(int32_t positionCle) const {
        return slots_[static_cast<size_t>(index_[static_cast<size_t>(positionCle)])];
    }
    // Takes a position in the value order, as given by ChercherValeur or ChercherCoupleParValeur.
    // Positions from ChercherCle or ChercherCouple belong to the key order and go to Entree; the
    // two are not interchangeable.
    const Couple& EntreeParValeur(int32_t positionValeur) const {
        return slots_[static_cast<size_t>(indexValeurs_[static_cast<size_t>(positionValeur)])];
    }

private:
    int CompCouple(const Cle& k, const TypeValeur& v, int32_t slot, bool parValeur) const;
    bool Chercher(const std::vector<int32_t>& index, bool arretSurEgal, bool parValeur, const Cle* k,
                  const TypeValeur* v, int32_t& position) const;
    void Inserer(const Cle& k, const TypeValeur& v, int32_t p);
    void SupprimerA(int32_t p);
    void RemplacerA(int32_t p, const TypeValeur& v);
    bool EstSansValeur(const TypeValeur& v) const { return Traits::ComparerValeurs(v, sansValeur_) == 0; }

    std::vector<Couple> slots_;
    // Pairs waiting for SupprimerMarques, kept as the caller gave them; the conversion to the
    // stored form happens in the search.
    std::vector<Couple> marques_;
    // Used as a stack: the slot freed last is reused first.
    std::vector<int32_t> libres_;
    std::vector<int32_t> index_;
    std::vector<int32_t> indexValeurs_;
    int32_t utilises_ = 0;
    int32_t nombre_ = 0;
    // Shared by PremiereCle, CleSuivante, ElementSuivant and NombreCles, so two of these walks
    // cannot be interleaved. It is a position in index_, and -1 means that no walk is under way.
    int32_t curseurCle_ = -1;
    int32_t curseurValeur_ = -1;
    // A position in index_ too, but separate from curseurCle_, so the values of one key can be
    // read inside a walk over the keys.
    int32_t curseurDeCle_ = -1;
    bool clesUniques_;
    bool libererValeurs_;
    bool avecIndexValeurs_;
    TypeValeur sansValeur_;
};

// ---- Traits des instances

int ComparerOctets(const std::string& a, const std::string& b) noexcept;
// Strings that differ only after byte 255 become equal once cut. The limit counts bytes, not
// characters.
std::string ChaineCourte(const std::string& s);

struct TraitsCardinal {
    // Compares rather than subtracts, because an unsigned difference does not keep its sign: 1 - 2
    // gives 4294967295.
    static int Comparer(uint32_t a, uint32_t b) noexcept { return a < b ? -1 : a > b ? 1 : 0; }
};
struct TraitsReference {
    static int Comparer(const void* a, const void* b) noexcept {
        // Goes through integers because < on pointers to unrelated objects has no specified
        // result. The order follows addresses, so it groups equal references but can change from
        // one run to the next.
        const auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
};

struct TraitsStringClass {
    using Cle = std::string;
    using Valeur = ClasseRef;
    static int ComparerCles(const Cle& a, const Cle& b) noexcept { return ComparerOctets(a, b); }
    static int ComparerValeurs(Valeur a, Valeur b) noexcept { return TraitsReference::Comparer(a, b); }
    // Class names are kept whole, unlike the keys of TraitsStringCardinal, so long names that
    // differ only at the end stay distinct.
    static const Cle& StockerCle(const Cle& k) { return k; }
    static Valeur StockerValeur(Valeur v) { return v; }
};
struct TraitsCardinalObjet {
    using Cle = uint32_t;
    using Valeur = TObjet*;
    static int ComparerCles(Cle a, Cle b) noexcept { return TraitsCardinal::Comparer(a, b); }
    static int ComparerValeurs(Valeur a, Valeur b) noexcept { return TraitsReference::Comparer(a, b); }
    static Cle StockerCle(Cle k) { return k; }
    static Valeur StockerValeur(Valeur v) { return v; }
};
struct TraitsCardinalString {
    using Cle = uint32_t;
    using Valeur = std::string;
    static int ComparerCles(Cle a, Cle b) noexcept { return TraitsCardinal::Comparer(a, b); }
    static int ComparerValeurs(const Valeur& a, const Valeur& b) noexcept { return ComparerOctets(a, b); }
    static Cle StockerCle(Cle k) { return k; }
    static Valeur StockerValeur(const Valeur& v) { return ChaineCourte(v); }
};
struct TraitsStringCardinal {
    using Cle = std::string;
    using Valeur = uint32_t;
    static int ComparerCles(const Cle& a, const Cle& b) noexcept { return ComparerOctets(a, b); }
    static int ComparerValeurs(Valeur a, Valeur b) noexcept { return TraitsCardinal::Comparer(a, b); }
    // A 300-byte key is stored as its first 255 bytes. Searches apply the same cut, so the full
    // key still finds its entry.
    static Cle StockerCle(const Cle& k) { return ChaineCourte(k); }
    static Valeur StockerValeur(Valeur v) { return v; }
};
struct TraitsCardinalCardinal {
    using Cle = uint32_t;
    using Valeur = uint32_t;
    static int ComparerCles(Cle a, Cle b) noexcept { return TraitsCardinal::Comparer(a, b); }
    static int ComparerValeurs(Valeur a, Valeur b) noexcept { return TraitsCardinal::Comparer(a, b); }
    static Cle StockerCle(Cle k) { return k; }
    static Valeur StockerValeur(Valeur v) { return v; }
};

// These lines stop other units from instantiating the members implicitly. An instance declared
// here needs its matching explicit instantiation in a source file, otherwise the link fails.
extern template class _TEMPLATE_ASSOC<TraitsStringClass>;
extern template class _TEMPLATE_ASSOC<TraitsCardinalObjet>;
extern template class _TEMPLATE_ASSOC<TraitsCardinalString>;
extern template class _TEMPLATE_ASSOC<TraitsStringCardinal>;
extern template class _TEMPLATE_ASSOC<TraitsCardinalCardinal>;

// Nom de classe -> classe : clés uniques, comparées octet par octet (casse respectée).
class TAssociationStringClass : public _TEMPLATE_ASSOC<TraitsStringClass> {
    TVL_CLASSE(TAssociationStringClass)
public:
    TAssociationStringClass(bool libererValeurs, bool indexValeurs)
        : _TEMPLATE_ASSOC(nullptr, true, libererValeurs, indexValeurs) {}
};

// Cardinal -> objet ; libère les objets qui quittent l'association quand on le lui demande.
class TAssociationCardinalObjet : public _TEMPLATE_ASSOC<TraitsCardinalObjet> {
    TVL_CLASSE(TAssociationCardinalObjet)
public:
    TAssociationCardinalObjet(bool libererValeurs, bool indexValeurs)
        : _TEMPLATE_ASSOC(nullptr, true, libererValeurs, indexValeurs) {}
    // Must run here, while the object still has this type: in the base destructor the virtual call
    // would reach the empty LibererValeur and the objects would not be deleted. The base then
    // calls Vider again on an empty association.
    ~TAssociationCardinalObjet() override { Vider(); }
    void LibererValeur(TObjet*& v) override;
};

// Cardinal -> chaîne courte (255 octets au plus).
class TAssociationCardinalString : public _TEMPLATE_ASSOC<TraitsCardinalString> {
    TVL_CLASSE(TAssociationCardinalString)
public:
    // The constructor of the template stores sansValeur unchanged, so it is cut here to have the
    // same form as the stored values.
    TAssociationCardinalString(const std::string& sansValeur, bool indexValeurs)
        : _TEMPLATE_ASSOC(ChaineCourte(sansValeur), true, false, indexValeurs) {}
    // La plus petite clé qui porte cette valeur (il faut l'index des valeurs).
    bool CleDeValeur(const std::string& valeur, uint32_t& cle);
};

class TAssociationStringCardinal : public _TEMPLATE_ASSOC<TraitsStringCardinal> {
    TVL_CLASSE(TAssociationStringCardinal)
public:
    TAssociationStringCardinal(uint32_t sansValeur, bool indexValeurs)
        : _TEMPLATE_ASSOC(sansValeur, true, false, indexValeurs) {}
};

class TAssociationCardinalCardinal : public _TEMPLATE_ASSOC<TraitsCardinalCardinal> {
    TVL_CLASSE(TAssociationCardinalCardinal)
public:
    TAssociationCardinalCardinal(uint32_t sansValeur, bool indexValeurs)
        : _TEMPLATE_ASSOC(sansValeur, true, false, indexValeurs) {}
};

// Clés répétées : à remplir par AffecterCouple.
class TMultiAssociationCardinalCardinal : public _TEMPLATE_ASSOC<TraitsCardinalCardinal> {
    TVL_CLASSE(TMultiAssociationCardinalCardinal)
public:
    // The first false allows repeated keys: key searches then return the first entry of a group,
    // and CleSuivante skips the rest of it.
    TMultiAssociationCardinalCardinal(uint32_t sansValeur, bool indexValeurs)
        : _TEMPLATE_ASSOC(sansValeur, false, false, indexValeurs) {}
};

// ---- Corps du modèle (instancié explicitement par les unités qui déclarent les instances)

#define TVL_ASSOC template <class Traits>
#define TVL_A _TEMPLATE_ASSOC<Traits>

TVL_ASSOC TVL_A::_TEMPLATE_ASSOC(const TypeValeur& sansValeur, bool clesUniques, bool libererValeurs,
                                 bool indexValeurs)
    : clesUniques_(clesUniques), libererValeurs_(libererValeurs), avecIndexValeurs_(indexValeurs),
      sansValeur_(sansValeur) {}

// Virtual calls made from here no longer reach derived classes.
TVL_ASSOC TVL_A::~_TEMPLATE_ASSOC() { Vider(); }

TVL_ASSOC void TVL_A::LibererValeur(TypeValeur&) {}

// Compare (k, v) à l'entrée de l'emplacement : clé puis valeur, ou valeur puis clé.
TVL_ASSOC int TVL_A::CompCouple(const Cle& k, const TypeValeur& v, int32_t slot, bool parValeur) const {
    const Couple& e = slots_[static_cast<size_t>(slot)];
    int c = parValeur ? Traits::ComparerValeurs(v, e.valeur) : Traits::ComparerCles(k, e.cle);
    // The second criterion decides only on a tie. By value, (key 1, value 4) comes before (key 2,
    // value 4), and both come before (key 0, value 9).
    if (c == 0) c = parValeur ? Traits::ComparerCles(k, e.cle) : Traits::ComparerValeurs(v, e.valeur);
    return c;
}

// Recherche dichotomique ; k ou v nul : on ne compare que l'autre critère. Sans arrêt sur l'égalité,
// on obtient la première position égale ; en cas d'absence, la position d'insertion.
TVL_ASSOC bool TVL_A::Chercher(const std::vector<int32_t>& index, bool arretSurEgal, bool parValeur,
                               const Cle* k, const TypeValeur* v, int32_t& position) const {
    // An empty index gives hi = -1: the loop does not run, position is 0 and the result is false.
    int32_t lo = 0, hi = static_cast<int32_t>(index.size()) - 1;
    bool trouve = false;
    while (hi >= lo) {
        const int32_t mid = lo + (hi - lo) / 2;
        const Couple& e = slots_[static_cast<size_t>(index[static_cast<size_t>(mid)])];
        int c;
        if (k && v) c = CompCouple(*k, *v, index[static_cast<size_t>(mid)], parValeur);
        else if (k) c = Traits::ComparerCles(*k, e.cle);
        else c = Traits::ComparerValeurs(*v, e.valeur);
        // Equality also moves hi to the left, which leads to the first equal entry. For key 7 in
        // 3, 7, 7, 9: mid 1 is equal, hi becomes 0, mid 0 is smaller, lo becomes 1, and position 1
        // is returned.
        if (c <= 0) {
            hi = mid - 1;
            if (c == 0) {
                trouve = true;
                // With hi already at mid - 1, this ends the loop and leaves the matching position
                // in lo.
                if (arretSurEgal) lo = mid;
            }
        } else {
            lo = mid + 1;
        }
    }
    position = lo;
    return trouve;
}

TVL_ASSOC bool TVL_A::ChercherCle(const Cle& cle, int32_t& position) {
    const Cle k = Traits::StockerCle(cle);
    // Unique keys allow the search to stop at the first match; repeated keys need the start of the
    // group, on which the walks and removals rely.
    return Chercher(index_, clesUniques_, false, &k, nullptr, position);
}
TVL_ASSOC bool TVL_A::ChercherValeur(const TypeValeur& valeur, int32_t& position) {
    const TypeValeur v = Traits::StockerValeur(valeur);
    // No early stop, so the position is that of the smallest key holding this value. When there is
    // no value index the vector is empty and the result is false.
    return Chercher(indexValeurs_, false, true, nullptr, &v, position);
}
TVL_ASSOC bool TVL_A::ChercherCouple(const Cle& cle, const TypeValeur& valeur, int32_t& position) {
    const Cle k = Traits::StockerCle(cle);
    const TypeValeur v = Traits::StockerValeur(valeur);
    return Chercher(index_, true, false, &k, &v, position);
}
TVL_ASSOC bool TVL_A::ChercherCoupleParValeur(const Cle& cle, const TypeValeur& valeur, int32_t& position) {
    const Cle k = Traits::StockerCle(cle);
    const TypeValeur v = Traits::StockerValeur(valeur);
    return Chercher(indexValeurs_, true, true, &k, &v, position);
}

// p must be the position given by a failed search for this key or pair, with no write in between;
// otherwise index_ loses its order and later binary searches fail.
TVL_ASSOC void TVL_A::Inserer(const Cle& k, const TypeValeur& v, int32_t p) {
    int32_t slot;
    if (libres_.empty()) {
        // The number taken is the index that push_back is about to fill, so utilises_ must stay
        // equal to slots_.size().
        slot = utilises_++;
        slots_.push_back(Couple{Traits::StockerCle(k), Traits::StockerValeur(v)});
    } else {
        slot = libres_.back();
        libres_.pop_back();
        slots_[static_cast<size_t>(slot)] = Couple{Traits::StockerCle(k), Traits::StockerValeur(v)};
    }
    int32_t pv = 0;
    // The slot is filled but not yet in indexValeurs_, so this search sees only the older entries
    // and gives the insertion point.
    if (avecIndexValeurs_) ChercherCoupleParValeur(k, v, pv);
    index_.insert(index_.begin() + p, slot);
    if (avecIndexValeurs_) indexValeurs_.insert(indexValeurs_.begin() + pv, slot);
    ++nombre_;
}

// Position exacte d'un emplacement dans l'index des valeurs (des couples égaux peuvent se suivre).
#define TVL_POSITION_VALEUR(slot, pv)                                                                      \
    do {                                                                                                   \
        const Couple& e_ = slots_[static_cast<size_t>(slot)];                                              \
        Chercher(indexValeurs_, false, true, &e_.cle, &e_.valeur, pv);                                     \
        while (pv < static_cast<int32_t>(indexValeurs_.size()) && indexValeurs_[static_cast<size_t>(pv)] != slot) \
            ++pv;                                                                                          \
    } while (0)

TVL_ASSOC void TVL_A::SupprimerA(int32_t p) {
    const int32_t slot = index_[static_cast<size_t>(p)];
    if (avecIndexValeurs_) {
        int32_t pv = 0;
        // Must come before the slot is reset, since the search uses its key and value. It finds
        // the first equal pair, then advances to this exact slot number, because another slot may
        // hold the same pair.
        TVL_POSITION_VALEUR(slot, pv);
        if (pv < static_cast<int32_t>(indexValeurs_.size())) indexValeurs_.erase(indexValeurs_.begin() + pv);
    }
    index_.erase(index_.begin() + p);
    --nombre_;
    Couple& e = slots_[static_cast<size_t>(slot)];
    // When values are not to be released, prise takes sansValeur_, which makes the release step
    // below do nothing.
    TypeValeur prise = libererValeurs_ ? e.valeur : sansValeur_;
    // A free slot holds sansValeur_, which is how Vider recognises it and skips it when it scans
    // slots_ directly.
    e.valeur = sansValeur_;
    e.cle = Cle{};
    libres_.push_back(slot);
    if (!EstSansValeur(prise)) {
        int32_t q;
        // The entry has already left both indexes, so a match here means that another key still
        // holds the value, and it is not released yet. This check needs the value index. Releasing
        // last also means that LibererValeur runs with the indexes and counters up to date.
        if (!avecIndexValeurs_ || !ChercherValeur(prise, q)) LibererValeur(prise);
    }
}

TVL_ASSOC void TVL_A::RemplacerA(int32_t p, const TypeValeur& v) {
    const int32_t slot = index_[static_cast<size_t>(p)];
    // With unique keys and no value index the value plays no part in any order, so writing it to
    // the slot is enough. Otherwise the entry must move: with 1 -> 4 and 2 -> 4, giving 9 to key 1
    // changes the value order from (4,1), (4,2) to (4,2), (9,1).
    if (!clesUniques_ || avecIndexValeurs_) {
        if (avecIndexValeurs_) {
            int32_t pv = 0;
            TVL_POSITION_VALEUR(slot, pv);
            if (pv < static_cast<int32_t>(indexValeurs_.size())) indexValeurs_.erase(indexValeurs_.begin() + pv);
        }
        index_.erase(index_.begin() + p);
        const Cle k = slots_[static_cast<size_t>(slot)].cle;
        int32_t np = 0;
        // Searched after the removal from both indexes, so the old pair cannot disturb the result
        // and np counts positions without it.
        ChercherCouple(k, v, np);
        index_.insert(index_.begin() + np, slot);
        if (avecIndexValeurs_) {
            int32_t npv = 0;
            ChercherCoupleParValeur(k, v, npv);
            indexValeurs_.insert(indexValeurs_.begin() + npv, slot);
        }
    }
    // Written last, because finding the old position in the value index needs the old value.
    slots_[static_cast<size_t>(slot)].valeur = Traits::StockerValeur(v);
}
#undef TVL_POSITION_VALEUR

// With repeated keys this acts on the first entry of the key only; AffecterCouple is the method
// that handles whole pairs.
TVL_ASSOC void TVL_A::Affecter(const Cle& cle, const TypeValeur& valeur) {
    int32_t p = 0;
    if (EstSansValeur(valeur)) {
        if (ChercherCle(cle, p)) SupprimerA(p);
    } else if (!ChercherCle(cle, p)) {
        Inserer(cle, valeur, p);
    } else if (Traits::ComparerValeurs(Entree(p).valeur, Traits::StockerValeur(valeur)) != 0) {
        // Reached only if the stored form differs: assigning a long string whose first 255 bytes
        // are already stored changes nothing.
        RemplacerA(p, valeur);
    }
}

TVL_ASSOC typename TVL_A::TypeValeur TVL_A::Valeur(const Cle& cle) {
    int32_t p = 0;
    // A missing key gives sansValeur_ and creates no entry.
    return ChercherCle(cle, p) ? Entree(p).valeur : sansValeur_;
}

TVL_ASSOC bool TVL_A::Existe(const Cle& cle) {
    int32_t p = 0;
    return ChercherCle(cle, p);
}

TVL_ASSOC void TVL_A::Vider() {
    if (libererValeurs_) {
        if (avecIndexValeurs_) {
            const TypeValeur* precedente = nullptr;
            for (int32_t slot : indexValeurs_) {
                TypeValeur& v = slots_[static_cast<size_t>(slot)].valeur;
                // Equal values are neighbours in this index, so comparing with the previous one
                // releases a shared value once: 4, 4, 8 gives two calls.
                if (precedente && Traits::ComparerValeurs(*precedente, v) == 0) continue;
                precedente = &v;
                if (!EstSansValeur(v)) {
                    // The copy keeps the slot intact. If LibererValeur set the slot to null, the
                    // comparison with the next entry would miss the duplicate.
                    TypeValeur copie = v;
                    LibererValeur(copie);
                }
            }
        } else {
            // Goes through all slots, free ones included; those hold sansValeur_ and are skipped.
            for (Couple& e : slots_)
                if (!EstSansValeur(e.valeur)) {
                    TypeValeur copie = e.valeur;
                    LibererValeur(copie);
                }
        }
    }
    index_.clear();
    indexValeurs_.clear();
    libres_.clear();
    slots_.clear();
    marques_.clear();
    nombre_ = utilises_ = 0;
    // Positions from before the clearing mean nothing now, so no walk can go on.
    curseurCle_ = curseurValeur_ = curseurDeCle_ = -1;
}

TVL_ASSOC int32_t TVL_A::SupprimerCle(const Cle& cle) {
    int32_t n = 0, p = 0;
    // Searches again after each removal because positions shift. The result is 0 or 1 for a key
    // held once, and the size of the group for a repeated key.
    while (ChercherCle(cle, p)) {
        SupprimerA(p);
        ++n;
    }
    return n;
}

TVL_ASSOC void TVL_A::AffecterCouple(const Cle& cle, const TypeValeur& valeur, bool present) {
    int32_t p = 0;
    // sansValeur_ removes all entries of the key, whatever present says.
    if (EstSansValeur(valeur)) SupprimerCle(cle);
    else if (ChercherCouple(cle, valeur, p)) {
        if (!present) SupprimerA(p);
    } else if (present) {
        // p comes from the search for the pair, so the values of one key stay sorted: adding (5,4)
        // to (5,1), (5,9) inserts it at position 1.
        Inserer(cle, valeur, p);
    }
}

TVL_ASSOC int32_t TVL_A::NombreCles() {
    if (clesUniques_) return nombre_;
    int32_t n = 0;
    Cle k{};
    for (bool ok = PremiereCle(k); ok; ok = CleSuivante(k)) ++n;
    // The count used the shared cursor, so calling this with repeated keys ends any walk under way
    // over the keys.
    curseurCle_ = -1;
    return n;
}

TVL_ASSOC bool TVL_A::PremiereCle(Cle& cle) {
    curseurCle_ = 0;
    if (nombre_ == 0) {
        curseurCle_ = -1;
        return false;
    }
    cle = Entree(0).cle;
    return true;
}

TVL_ASSOC bool TVL_A::CleSuivante(Cle& cle) {
    // For repeated keys, cle must still hold the key returned by the previous call, since the loop
    // skips entries equal to it. With keys 2, 2, 5 and cle 2, the cursor goes from 0 to 2 and
    // returns 5.
    ++curseurCle_;
    if (!clesUniques_)
        while (curseurCle_ < nombre_ && Traits::ComparerCles(Entree(curseurCle_).cle, cle) == 0) ++curseurCle_;
    if (curseurCle_ >= nombre_ || curseurCle_ < 0) {
        curseurCle_ = -1;
        return false;
    }
    cle = Entree(curseurCle_).cle;
    return true;
}

TVL_ASSOC bool TVL_A::ElementSuivant(Cle& cle, TypeValeur& valeur) {
    // There is no separate method for the first element: from -1 the first call reads position 0.
    // At the end the cursor returns to -1, so the next call starts again from the beginning.
    ++curseurCle_;
    if (curseurCle_ >= nombre_ || curseurCle_ < 0) {
        curseurCle_ = -1;
        return false;
    }
    cle = Entree(curseurCle_).cle;
    valeur = Entree(curseurCle_).valeur;
    return true;
}

TVL_ASSOC bool TVL_A::PremiereValeur(TypeValeur& valeur) {
    // Values can be walked only through their own index; without it the result is false even if
    // there are entries.
    if (!avecIndexValeurs_ || nombre_ == 0) {
        curseurValeur_ = -1;
        return false;
    }
    curseurValeur_ = 0;
    valeur = slots_[static_cast<size_t>(indexValeurs_[0])].valeur;
    return true;
}

TVL_ASSOC bool TVL_A::ValeurSuivante(TypeValeur& valeur) {
    if (!avecIndexValeurs_ || curseurValeur_ < 0 || curseurValeur_ >= nombre_) {
        curseurValeur_ = -1;
        return false;
    }
    // Kept to skip the rest of the group, so each distinct value comes out once: 4, 4, 8 gives 4,
    // then 8.
    const TypeValeur courante = slots_[static_cast<size_t>(indexValeurs_[static_cast<size_t>(curseurValeur_)])].valeur;
    do {
        ++curseurValeur_;
    } while (curseurValeur_ < nombre_ &&
             Traits::ComparerValeurs(
                 slots_[static_cast<size_t>(indexValeurs_[static_cast<size_t>(curseurValeur_)])].valeur, courante) == 0);
    if (curseurValeur_ >= nombre_) {
        curseurValeur_ = -1;
        return false;
    }
    valeur = slots_[static_cast<size_t>(indexValeurs_[static_cast<size_t>(curseurValeur_)])].valeur;
    return true;
}

TVL_ASSOC bool TVL_A::PremiereValeurDeCle(const Cle& cle, TypeValeur& valeur) {
    int32_t p = 0;
    if (!ChercherCle(cle, p)) {
        curseurDeCle_ = -1;
        return false;
    }
    // For a repeated key, p is the start of its group, so the following calls go through its
    // values in ascending order.
    curseurDeCle_ = p;
    valeur = Entree(p).valeur;
    return true;
}

TVL_ASSOC bool TVL_A::ValeurSuivanteDeCle(const Cle& cle, TypeValeur& valeur) {
    ++curseurDeCle_;
    // After PremiereValeurDeCle the cursor is at least 1 here; 0 means that no walk was started.
    // The key test ends the walk at the first entry of another key.
    if (curseurDeCle_ <= 0 || curseurDeCle_ >= nombre_ ||
        Traits::ComparerCles(Entree(curseurDeCle_).cle, Traits::StockerCle(cle)) != 0) {
        curseurDeCle_ = -1;
        return false;
    }
    valeur = Entree(curseurDeCle_).valeur;
    return true;
}

// After this, ValeurSuivante and ValeurSuivanteDeCle return false until their Premiere method is
// called again.
TVL_ASSOC void TVL_A::ReinitialiserParcours() { curseurValeur_ = curseurDeCle_ = -1; }

TVL_ASSOC void TVL_A::MarquerPourSuppression(const Cle& cle, const TypeValeur& valeur) {
    // Touches neither the indexes nor the cursors, so it can be called in the middle of a walk.
    // Marking with sansValeur_ asks for the removal of the whole key.
    marques_.push_back(Couple{cle, valeur});
}

TVL_ASSOC int32_t TVL_A::SupprimerMarques() {
    int32_t n = 0;
    std::vector<Couple> marques;
    // The list is emptied before the removals: a mark added meanwhile, for instance by a
    // LibererValeur override, waits for the next call and does not disturb this loop.
    marques.swap(marques_);
    for (const Couple& m : marques) {
        int32_t p = 0;
        // The result counts entries removed, not marks: a whole key may count for several, and a
        // pair no longer present for none.
        if (EstSansValeur(m.valeur)) n += SupprimerCle(m.cle);
        else if (ChercherCouple(m.cle, m.valeur, p)) {
            SupprimerA(p);
            ++n;
        }
    }
    return n;
}

#undef TVL_ASSOC
#undef TVL_A

} // namespace tvl
