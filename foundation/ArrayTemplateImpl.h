/*
 * Implements arrays whose elements sit at positions, some possibly free, and can also be addressed
 * by rank among the occupied ones. The base class builds searching, sorting, insertion, removal,
 * tracing and streaming on virtual operations, which the derived classes supply over one vector
 * with occupation bits or over pages. Ajouter searches when needed, then calls SetElement or
 * Inserer; removal frees or closes a position, then passes the element to Lacher. Sorted mode
 * needs elements packed from position 0, because a rank found by Chercher is then used as a
 * position.
 */
#pragma once
// Définitions du modèle des tableaux. Inclus par le seul source de chaque instance.
#include <algorithm>
#include <utility>

#include "foundation/ArrayTemplate.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

// ===================================================================== TCustomArrayModele

template <class M>
TCustomArrayModele<M>::TCustomArrayModele(int32_t elementsParPage, bool dynamique, bool libererElements)
    : elementsParPage_(elementsParPage < 1 ? 1 : elementsParPage), dynamique_(dynamique),
      libererElements_(libererElements) {}

template <class M> TCustomArrayModele<M>::~TCustomArrayModele() = default;

// Any array built on the same M is accepted, so a paged array and a contiguous one can be
// combined. Another M makes the cast null and raises.
template <class M> TCustomArrayModele<M>& TCustomArrayModele<M>::MemeInstance(TCustomArray& a) {
    auto* t = dynamic_cast<TCustomArrayModele*>(&a);
    if (!t) LeverTranstypageIncorrect();
    return *t;
}

// The direction is applied by ComparerElement at each comparison. An always-sorted array must
// therefore be sorted again at once, or its binary search would go the wrong way.
template <class M> void TCustomArrayModele<M>::SetTriInverse(bool v) {
    if (v == triInverse_) return;
    triInverse_ = v;
    if (toujoursTrie_) Trier();
}

// The comparison data takes part in the order, so changing it invalidates the order that Chercher
// relies on.
template <class M> void TCustomArrayModele<M>::SetDonneeComparaison(void* d) {
    if (d == donneeComparaison_) return;
    donneeComparaison_ = d;
    if (toujoursTrie_) Trier();
}

template <class M> void TCustomArrayModele<M>::SetParametreComparaison(int32_t x) {
    if (x == parametreComparaison_) return;
    parametreComparaison_ = x;
    if (toujoursTrie_) Trier();
}

// Duplicates can be forbidden only when none are present: an array holding 4, 7, 4 keeps the flag
// true, and the caller must read AvecDoublons to know.
template <class M> void TCustomArrayModele<M>::SetAvecDoublons(bool v) {
    if (v == avecDoublons_) return;
    avecDoublons_ = v || ContientDoublons();
}

// Packing comes before sorting because Trier exchanges values between occupied positions and would
// leave the holes, so a rank would not equal its position. Turning the mode off moves nothing.
template <class M> void TCustomArrayModele<M>::SetToujoursTrie(bool v) {
    if (v == toujoursTrie_) return;
    toujoursTrie_ = v;
    if (v && this->GetNombreElements() > 0) {
        Tasser();
        Trier();
    }
}

// The sign tells how e compares with the held element and is negated for a descending array, so
// searching and sorting use the same loops in both directions. The code -2 for a free position
// lies outside the comparison results and is not negated.
template <class M> int TCustomArrayModele<M>::ComparerElement(const Element& e, int32_t indice, bool physique) const {
    const int32_t p = physique ? indice : PositionDuNieme(indice);
    if (EstVide(p)) return -2;
    const int c = M::Comparer(e, GetElement(p), donneeComparaison_, parametreComparaison_);
    return triInverse_ ? -c : c;
}

// An unsorted array is scanned from the rank after depart, so passing the last hit finds the next
// one; a sorted array ignores depart. On failure rang is -1 when unsorted but the insertion rank
// when sorted, which Ajouter needs.
template <class M> bool TCustomArrayModele<M>::Chercher(const Element& e, int32_t& rang, int32_t depart) const {
    rang = -1;
    const int32_t n = this->GetNombreElements();
    if (!toujoursTrie_) {
        if (depart == kDepartDebut) depart = -1;
        for (int32_t r = std::max(depart + 1, 0); r < n; ++r) {
            if (ComparerElement(e, r, false) == 0) {
                rang = r;
                return true;
            }
        }
        return false;
    }
    // lo and hi are exclusive bounds on the rank plus one. In 10, 20, 30, searching 25 tries m = 2
    // (lo = 2), then m = 3 (hi = 3), and leaves rang = 2, the insertion rank. Searching 20 is
    // equal at m = 2, which closes both bounds and gives rang = 1. Among duplicates the first one
    // met is returned, not necessarily the lowest. An empty array gives rang = 0 and false.
    int32_t lo = 0, hi = n + 1;
    int c = -1;
    while (lo + 1 < hi) {
        const int32_t m = static_cast<int32_t>((static_cast<int64_t>(lo) + hi) / 2);
        c = ComparerElement(e, m - 1, false);
        if (c <= 0) hi = m;
        if (c >= 0) lo = m;
    }
    rang = hi - 1;
    return c == 0;
}

// depart is exclusive: the scan starts one rank below it, so passing the last hit walks towards
// rank 0. A sorted array ignores depart and returns whichever equal element Chercher meets.
template <class M>
bool TCustomArrayModele<M>::ChercherArriere(const Element& e, int32_t& rang, int32_t depart) const {
    if (toujoursTrie_) return Chercher(e, rang);
    rang = -1;
    const int32_t n = this->GetNombreElements();
    if (depart == kDepartDebut || depart > n) depart = n;
    for (int32_t r = depart - 1; r >= 0; --r) {
        if (ComparerElement(e, r, false) == 0) {
            rang = r;
            return true;
        }
    }
    return false;
}

// Equal elements are neighbours in a sorted array, so only the next rank is compared. Otherwise
// each pair is tried, at a cost growing with the square of the count.
template <class M> bool TCustomArrayModele<M>::ContientDoublons() const {
    const int32_t n = this->GetNombreElements();
    if (n < 2) return false;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const Element a = GetElementDeRang(i);
        const int32_t fin = toujoursTrie_ ? i + 2 : n;
        for (int32_t j = i + 1; j < fin; ++j)
            if (ComparerElement(a, j, false) == 0) return true;
    }
    return false;
}

template <class M> void TCustomArrayModele<M>::Trier() {
    const int32_t n = this->GetNombreElements();
    if (n > 1) TriRapide(0, n - 1);
}

// Quicksort over two valid ranks, recursing into the left part and looping on the right. Exchanges
// by rank leave the holes where they are, and equal elements may change their relative order.
template <class M> void TCustomArrayModele<M>::TriRapide(int32_t premier, int32_t dernier) {
    int32_t l = premier;
    const int32_t r = dernier;
    do {
        int32_t i = l, j = r;
        // The pivot is a copy because the exchanges can move the element it came from. The
        // unsigned sum keeps the midpoint right when l + r exceeds INT32_MAX.
        const Element pivot = GetElementDeRang(static_cast<int32_t>(
            static_cast<uint32_t>(static_cast<uint32_t>(l) + static_cast<uint32_t>(r)) >> 1));
        do {
            while (ComparerElement(pivot, i, false) > 0) ++i;
            while (ComparerElement(pivot, j, false) < 0) --j;
            // Equality is included so that i and j pass each other on a shared element; otherwise
            // the enclosing loop would not end.
            if (i <= j) {
                Echanger(i, j, false);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j) TriRapide(l, j);
        l = i;
    } while (l < r);
}

// ---- Ajout, retrait

template <class M> int32_t TCustomArrayModele<M>::Ajouter(const Element& e) {
    // The search runs only to refuse a duplicate or to find the sorted place. A plain array skips
    // it and uses the first free position.
    int32_t rang = -1;
    bool trouve = false;
    if (!avecDoublons_ || toujoursTrie_) trouve = Chercher(e, rang);
    if (!avecDoublons_ && trouve) return -1;
    int32_t p;
    // In a packed sorted array rank and position coincide: adding 20 to 10, 30 gives 1, and adding
    // 40 gives 2, just past the end.
    if (!toujoursTrie_) p = PremierePositionLibre();
    else p = this->GetNombreElements() == 0 ? 0 : rang;
    // EstVide is also true beyond the capacity, where SetElement grows the array. An occupied
    // place means the elements from there on must move up first.
    if (EstVide(p)) SetElement(e, p);
    else Inserer(e, p, true);
    return p;
}

// By rank, e goes in front of the element holding that rank, and a rank without a position, as in
// an empty array, falls back to Ajouter. By position, a negative index is ignored.
template <class M> void TCustomArrayModele<M>::Inserer(const Element& e, int32_t indice, bool physique) {
    if (!physique) {
        const int32_t p = PositionDuNieme(indice);
        if (p < 0) Ajouter(e);
        else Inserer(e, p, true);
        return;
    }
    if (indice < 0) return;
    const Element copie = e;  // e peut désigner un emplacement de ce tableau
    // Room is made before the shift when the last position is occupied. A capacity of 0 also meets
    // the test, as -1 equals 0 - 1, and so receives its first positions.
    const int32_t total = this->GetNombreTotalElements();
    if (PositionDuNieme(this->GetNombreElements() - 1) == total - 1) this->SetNombreTotalElements(total + 1);
    InsererPosition(indice);
    SetElement(copie, indice);
}

// One equal element is removed per call, so duplicates need repeated calls until the result is
// false.
template <class M> bool TCustomArrayModele<M>::Supprimer(const Element& e) {
    int32_t r;
    if (!Chercher(e, r)) return false;
    LibererIndice(r, false);
    return true;
}

// SupprimerPosition expects the position plus one. Removal closes the gap, so later positions drop
// by one, whereas LibererIndice by position leaves a hole.
template <class M> bool TCustomArrayModele<M>::SupprimerIndice(int32_t indice, bool physique) {
    if (physique) return SupprimerPosition(indice + 1);
    const int32_t p = PositionDuNieme(indice);
    return p >= 0 && SupprimerIndice(p, true);
}

template <class M> void TCustomArrayModele<M>::LibererIndice(int32_t indice, bool physique) {
    if (!physique) {
        const int32_t p = PositionDuNieme(indice);
        if (p < 0) return;
        // In a sorted dynamic array a hole would break the match between rank and position, so the
        // gap is closed instead.
        if (toujoursTrie_ && dynamique_) SupprimerIndice(p, true);
        else LibererIndice(p, true);
        return;
    }
    // Une position libre n'a rien à lâcher : son contenu est un reste sans valeur.
    if (EstVide(indice)) return;
    // The position is freed before Lacher because EncoreTenu searches the array: it would find e
    // at its own position and the element would not be released. The copy is taken first, since
    // freeing may also shrink the storage.
    Element e = GetElement(indice);
    LibererPosition(indice);
    Lacher(std::move(e));
    if (dynamique_) AjusterTaille();
}

template <class M> bool TCustomArrayModele<M>::SupprimerPosition(int32_t k) {
    // Forme générique (tableau paginé) : les éléments descendent un à un.
    const int32_t p = k - 1;
    // Holes move down with the elements: with 0, 1 and 3 occupied, removing 0 leaves 0 and 2. The
    // result tells whether p held an element, so removing a hole shifts the rest yet returns
    // false.
    const int32_t dernier = PositionDuNieme(this->GetNombreElements() - 1);
    if (p < 0 || p >= this->GetNombreTotalElements() || p > dernier) return false;
    const bool occupe = !EstVide(p);
    const Element sorti = occupe ? GetElement(p) : Element{};
    // While elements slide, each is overwritten or freed although it still lives in a neighbouring
    // place. The flag holds Lacher back meanwhile; restoring its earlier value, not false,
    // preserves the protection of an enclosing Deplacer.
    const bool deplacement = deplacement_;
    deplacement_ = true;
    for (int32_t q = p; q < dernier; ++q) {
        if (EstVide(q + 1)) LibererIndice(q, true);
        else SetElement(Element(GetElement(q + 1)), q);
    }
    LibererIndice(dernier, true);
    deplacement_ = deplacement;
    if (occupe) Lacher(sorti);
    return occupe;
}

template <class M> bool TCustomArrayModele<M>::InsererPosition(int32_t position) {
    if (position < 0 || position >= this->GetNombreTotalElements()) return false;
    // The first hole at or after position absorbs the shift. With 0, 1 and 3 occupied, inserting
    // at 0 moves 1 to 2, then 0 to 1, and leaves 3 alone. The old value remains at position until
    // Inserer overwrites it.
    const int32_t d = PositionLibreSuivante(position - 1);
    for (int32_t q = d - 1; q >= position; --q) SetElement(Element(GetElement(q)), q + 1);
    return true;
}

template <class M> void TCustomArrayModele<M>::LibererElement(Element&) {}

template <class M> void TCustomArrayModele<M>::Echanger(int32_t i, int32_t j, bool physique) {
    if (!physique) {
        i = PositionDuNieme(i);
        j = PositionDuNieme(j);
    }
    if (i == j || i < 0 || j < 0) return;
    EchangerPhysique(i, j);
}

// The element lands in front of the one that was at vers. In A, B, C, D, moving 1 to 3 removes B,
// lowers vers to 2 because the tail slid down, and inserts there, giving A, C, B, D.
template <class M> void TCustomArrayModele<M>::Deplacer(int32_t de, int32_t vers, bool physique) {
    if (vers == de) return;
    if (!physique) {
        Deplacer(PositionDuNieme(de), PositionDuNieme(vers), true);
        return;
    }
    if (de < 0 || vers < 0) return;
    const bool occupe = !EstVide(de);
    const Element e = occupe ? GetElement(de) : Element{};
    const bool deplacement = deplacement_;
    deplacement_ = true;
    SupprimerIndice(de, true);
    if (vers > de) --vers;
    Inserer(e, vers, true);
    // Inserer marks its position as occupied even for a moved hole, so that position must be freed
    // again.
    if (!occupe) {
        LibererPosition(vers);
        if (dynamique_) AjusterTaille();
    }
    deplacement_ = deplacement;
}

// Going down from the last element, each removal shifts only places already packed. With 0, 2 and
// 4 occupied, removing 3 and then 1 leaves 0, 1 and 2.
template <class M> void TCustomArrayModele<M>::Tasser() {
    int32_t dernier = PositionDuNieme(this->GetNombreElements() - 1);
    int32_t i = dernier;
    while (i >= 0) {
        if (i < this->GetNombreTotalElements() && EstVide(i)) {
            SupprimerIndice(i, true);
            dernier = PositionDuNieme(this->GetNombreElements() - 1);
            i = i > dernier ? dernier : i - 1;
        } else {
            --i;
        }
    }
}

template <class M> void TCustomArrayModele<M>::Vider() {
    if (libererElements_) {
        // The starting capacity bounds the loop although a dynamic array shrinks during it:
        // EstVide is true for positions that have gone. An element held several times is released
        // when its last holder is freed.
        const int32_t total = this->GetNombreTotalElements();
        for (int32_t p = 0; p < total; ++p)
            if (!EstVide(p)) LibererIndice(p, true);
    }
    this->SetNombreTotalElements(0);
}

// Settings come before the capacity because its rounding depends on elementsParPage_. Elements go
// to their source positions, not their ranks, and a source with another M raises before anything
// changes.
template <class M> void TCustomArrayModele<M>::Assigner(TCustomArray& source, TObjet* parametreAssignation) {
    TCustomArrayModele& s = MemeInstance(source);
    libererElements_ = s.libererElements_;
    elementsParPage_ = s.elementsParPage_;
    donneeComparaison_ = s.donneeComparaison_;
    parametreComparaison_ = s.parametreComparaison_;
    avecDoublons_ = s.avecDoublons_;
    toujoursTrie_ = s.toujoursTrie_;
    triInverse_ = s.triInverse_;
    dynamique_ = s.dynamique_;
    const int32_t total = s.GetNombreTotalElements();
    this->SetNombreTotalElements(total);
    auto* position = dynamic_cast<IPositionAssignation*>(parametreAssignation);
    for (int32_t p = 0; p < total; ++p) {
        if (s.EstVide(p)) continue;
        if (position) position->DefinirPositionAssignation(p);
        Element copie{};
        M::Copier(s.GetElement(p), copie, parametreAssignation);
        SetElement(std::move(copie), p);
    }
}

// Ranks are compared in pairs and the first difference decides: 1, 5 against 1, 3, 9 gives a
// positive result at rank 1 without looking at the counts. The other array's type is checked only
// when both hold elements.
template <class M> int TCustomArrayModele<M>::Comparer(TCustomArray& autre) {
    const int32_t a = this->GetNombreElements();
    const int32_t b = autre.GetNombreElements();
    if (a > 0 && b > 0) {
        TCustomArrayModele& o = MemeInstance(autre);
        for (int32_t r = 0; r < std::min(a, b); ++r) {
            // The other array's data and parameter are used, but its direction is undone on the
            // next line, so the sign tells how this array's element compares.
            int c = o.ComparerElement(GetElementDeRang(r), r, false);
            if (o.triInverse_) c = -c;
            if (c != 0) return c;
        }
    }
    const int c = a > b ? 1 : a < b ? -1 : 0;
    return triInverse_ ? -c : c;
}

// The count is read once, so adding an array to itself stops. Each element is copied because
// Ajouter may reallocate the storage it came from.
template <class M> void TCustomArrayModele<M>::AjouterTableau(TCustomArray& autre) {
    const int32_t n = autre.GetNombreElements();
    if (n == 0) return;
    TCustomArrayModele& o = MemeInstance(autre);
    for (int32_t r = 0; r < n; ++r) Ajouter(Element(o.GetElementDeRang(r)));
}

// One equal element goes for each element of autre: 5, 5, 7 minus 5 keeps one 5 and the 7. Values
// not found are passed over.
template <class M> void TCustomArrayModele<M>::SupprimerTableau(TCustomArray& autre) {
    const int32_t n = autre.GetNombreElements();
    if (n == 0) return;
    TCustomArrayModele& o = MemeInstance(autre);
    for (int32_t r = 0; r < n; ++r) Supprimer(Element(o.GetElementDeRang(r)));
}

// ---- Trace

template <class M> std::string TCustomArrayModele<M>::TracerProprietes(TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    auto b = [](bool v) { return std::string(v ? "True" : "False"); };
    std::string t = r->TracerValeur("LibererElements", b(libererElements_));
    t += r->TracerValeur("Dynamique", b(dynamique_));
    t += r->TracerValeur("AvecDoublons", b(avecDoublons_));
    t += r->TracerValeur("ToujoursTrie", b(toujoursTrie_));
    t += r->TracerValeur("TriInverse", b(triInverse_));
    t += r->TracerValeur("ElementsParPage", std::to_string(elementsParPage_));
    t += r->TracerValeur("NombreTotalElements", std::to_string(this->GetNombreTotalElements()));
    t += r->TracerValeur("NombreElements", std::to_string(this->GetNombreElements()));
    return t;
}

template <class M> std::string TCustomArrayModele<M>::TracerContenu(uint8_t option, TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    std::string t;
    const int32_t n = this->GetNombreElements();
    for (int32_t i = 0; i < n; ++i) t += M::Tracer(GetElementDeRang(i), option, r);
    return t;
}

template <class M> std::string TCustomArrayModele<M>::Tracer(uint8_t option, TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    std::string t = r->OuvrirBalise("classe", this->ClassName());
    // The level rises only between the two tags, so the contents nest one step deeper. Passing r
    // down makes both parts use the same tracer and level.
    r->SetNiveau(r->Niveau() + 1);
    t += TracerProprietes(r);
    t += TracerContenu(option, r);
    r->SetNiveau(r->Niveau() - 1);
    t += r->FermerBalise("classe");
    return t;
}

template <class M> std::string TCustomArrayModele<M>::TexteDeTrace(bool option) {
    if (!TraceActive() || !option) return {};
    return Tracer(0, nullptr);
}

// The array owns the delegate, so the pointer must not outlive it. Once created, the delegate's
// setting decides TraceActive, which is true without one.
template <class M> ITracable* TCustomArrayModele<M>::GetTracable() {
    if (!delegue_) delegue_ = std::make_unique<_TDELEGUE_TRACABLE_<TCustomArrayModele>>(this);
    return delegue_.get();
}

template <class M> bool TCustomArrayModele<M>::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ITracable::IID) {
        *sortie = static_cast<ITracable*>(GetTracable());
        return true;
    }
    return TCustomArray::GetInterface(iid, sortie);
}

// ---- Flux

namespace detail_tableaux {
[[noreturn]] void FluxInvalide(const char* quoi);
int64_t OctetsRestants(IFormatter* f);
// Le plus grand pas de page qu'un flux peut donner (le programme crée des pages de 32 et de 1024).
constexpr int32_t kElementsParPageMaxFlux = 1 << 16;
// The byte count is what reveals a truncated stream, since false and 0 are also valid values: one
// byte for a boolean, four for an integer in LireI.
inline bool LireB(IFormatter* f) {
    bool v = false;
    if (f->LireBooleen(v) != 1) FluxInvalide("booléen manquant");
    return v;
}
inline int32_t LireI(IFormatter* f) {
    int32_t v = 0;
    if (f->LireEntier(v) != 4) FluxInvalide("entier manquant");
    return v;
}
template <class M> constexpr bool DonneeSelecteur() {
    if constexpr (requires { M::kDonneeSelecteur; }) return M::kDonneeSelecteur;
    else return false;
}
// Hands back to M an element that was read but will not be kept, when M provides AbandonnerLu;
// otherwise does nothing.
template <class M> void Abandonner(typename M::Element& e) {
    if constexpr (requires { M::AbandonnerLu(e); }) M::AbandonnerLu(e);
}
} // namespace detail_tableaux

// The field order must match LireEntete. The capacity is taken from the member, which the paged
// class does not update, so its header carries 0 and its page count follows separately.
template <class M> void TCustomArrayModele<M>::EcrireEntete(IFormatter* f) {
    f->EcrireBooleen(libererElements_);
    f->EcrireEntier(nombreTotalElements_);
    f->EcrireBooleen(avecDoublons_);
    f->EcrireBooleen(toujoursTrie_);
    f->EcrireEntier(elementsParPage_);
    f->EcrireBooleen(dynamique_);
    // Une adresse ne voyage jamais : seul un sélecteur (petit entier) est écrit.
    int32_t donnee = 0;
    if constexpr (detail_tableaux::DonneeSelecteur<M>()) {
        const auto v = reinterpret_cast<uintptr_t>(donneeComparaison_);
        if (v <= 0xFFFF) donnee = static_cast<int32_t>(v);
    }
    f->EcrireEntier(donnee);
    f->EcrireEntier(maximum_);
}

// Every field is read and checked before a member changes, so a rejected header leaves the
// settings as they were. The capacity is only returned, because each class allocates in its own
// way.
template <class M> int32_t TCustomArrayModele<M>::LireEntete(IFormatter* f) {
    using namespace detail_tableaux;
    const bool liberer = LireB(f);
    const int32_t total = LireI(f);
    const bool doublons = LireB(f);
    const bool trie = LireB(f);
    const int32_t page = LireI(f);
    const bool dynamique = LireB(f);
    const int32_t donnee = LireI(f);
    const int32_t maximum = LireI(f);
    if (total < 0) FluxInvalide("capacité négative");
    // The step later divides positions and capacities, so 0 must stop here.
    if (page < 1) FluxInvalide("pas de page nul ou négatif");
    // Chaque position coûte au moins un octet du flux, et une page plus grande que toutes celles
    // que le programme crée ferait allouer et parcourir des positions qu'aucun octet ne décrit.
    if (total > OctetsRestants(f)) FluxInvalide("capacité plus grande que le flux");
    if (page > kElementsParPageMaxFlux) FluxInvalide("pas de page démesuré");
    libererElements_ = liberer;
    avecDoublons_ = doublons;
    toujoursTrie_ = trie;
    elementsParPage_ = page;
    dynamique_ = dynamique;
    if constexpr (DonneeSelecteur<M>()) {
        // A value outside the selector range leaves the current comparison data in place.
        if (donnee >= 0 && donnee <= 0xFFFF) donneeComparaison_ = reinterpret_cast<void*>(static_cast<uintptr_t>(donnee));
    }
    maximum_ = maximum;
    return total;
}

template <class M> void TCustomArrayModele<M>::Ecrire(IFormatter* f, ClasseRef) { EcrireEntete(f); }

template <class M> void TCustomArrayModele<M>::Lire(IFormatter* f, ClasseRef) {
    this->SetNombreTotalElements(LireEntete(f));
}

// ===================================================================== TArrayModele

template <class M>
TArrayModele<M>::TArrayModele(int32_t elementsParPage, bool dynamique, bool libererElements)
    : Base(elementsParPage, dynamique, libererElements) {}

template <class M> TArrayModele<M>::~TArrayModele() {
    // Le destructeur de la base ne voit plus les opérations de ce niveau : le vidage se fait ici.
    if (this->libererElements_) this->Vider();
    SetNombreTotalElements(0);
}

// The capacity is rounded up to whole pages: with a step of 32, asking for 33 gives (33 + 31) / 32
// * 32 = 64. Elements beyond a reduced capacity vanish without being released, which is why Vider
// frees owned ones first.
template <class M> void TArrayModele<M>::SetNombreTotalElements(int32_t n) {
    if (n < 0) n = 0;
    if (n == this->nombreTotalElements_) return;
    const int32_t page = this->elementsParPage_;
    const int64_t c64 = (static_cast<int64_t>(n) + page - 1) / page * page;
    const int32_t c = static_cast<int32_t>(std::min<int64_t>(c64, INT32_MAX));
    if (c == this->nombreTotalElements_) return;
    valeurs_.resize(static_cast<size_t>(c));
    if (c == 0) valeurs_.shrink_to_fit();
    if (!occupation_) occupation_ = std::make_unique<TOccupationTableau>(c);
    else occupation_->SetTaille(c);
    this->nombreTotalElements_ = c;
    // The count is taken again from the bits because shrinking may have cut off occupied
    // positions.
    nombreElements_ = occupation_->Compte();
}

template <class M> void TArrayModele<M>::Ecrire(IFormatter* f, ClasseRef mode) {
    this->EcrireEntete(f);
    f->EcrireEntier(nombreElements_);
    // One flag is written per position, free or not, then each element with its position in
    // ascending order, which Lire verifies.
    for (int32_t p = 0; p < this->nombreTotalElements_; ++p) f->EcrireBooleen(occupation_->Test(p));
    for (int32_t r = 0; r < nombreElements_; ++r) {
        const int32_t p = occupation_->Nieme(r);
        f->EcrireEntier(p);
        M::Ecrire(valeurs_[static_cast<size_t>(p)].v, f, mode);
    }
}

template <class M> void TArrayModele<M>::Lire(IFormatter* f, ClasseRef mode) {
    using namespace detail_tableaux;
    // Tout est lu et vérifié avant que le tableau ne change : un flux corrompu ne laisse rien.
    const bool liberer = this->libererElements_, doublons = this->avecDoublons_, trie = this->toujoursTrie_,
               dynamique = this->dynamique_;
    const int32_t page = this->elementsParPage_, maximum = this->maximum_;
    void* donnee = this->donneeComparaison_;
    // LireEntete changes the members at once, while the rest of the stream may still prove
    // invalid, so the catch block needs the earlier settings.
    auto restaurer = [&] {
        this->libererElements_ = liberer;
        this->avecDoublons_ = doublons;
        this->toujoursTrie_ = trie;
        this->dynamique_ = dynamique;
        this->elementsParPage_ = page;
        this->maximum_ = maximum;
        this->donneeComparaison_ = donnee;
    };
    std::vector<std::pair<int32_t, Element>> lus;
    try {
        const int32_t total = this->LireEntete(f);
        const int64_t arrondi = (static_cast<int64_t>(total) + this->elementsParPage_ - 1) / this->elementsParPage_ *
                                this->elementsParPage_;
        // Un octet par position suit : une capacité plus grande que le reste du flux est fausse.
        if (total > OctetsRestants(f) || arrondi > INT32_MAX) FluxInvalide("capacité plus grande que le flux");
        const int32_t nombre = LireI(f);
        if (nombre < 0 || nombre > total) FluxInvalide("nombre d'éléments hors de la capacité");
        TOccupationTableau bits(static_cast<int32_t>(arrondi));
        for (int32_t p = 0; p < total; ++p)
            if (LireB(f)) bits.Positionner(p);
        if (bits.Compte() != nombre) FluxInvalide("nombre d'éléments contraire à l'occupation");
        lus.reserve(static_cast<size_t>(nombre));
        int32_t precedente = -1;
        for (int32_t i = 0; i < nombre; ++i) {
            const int32_t p = LireI(f);
            // Strictly increasing positions, each flagged as occupied, and a count equal to the
            // number of flags together ensure that each occupied position receives exactly one
            // element.
            if (p <= precedente || !bits.Test(p)) FluxInvalide("position d'élément invalide");
            precedente = p;
            lus.emplace_back(p, M::Lire(f, mode));
        }
        // Application : capacité, occupation, éléments.
        SetNombreTotalElements(total);
        // A capacity of 0 on an array that was never sized creates no occupation table, yet one is
        // needed below.
        if (!occupation_) occupation_ = std::make_unique<TOccupationTableau>(this->nombreTotalElements_);
        bits.SetTaille(this->nombreTotalElements_);
        // The former occupation is kept because a free place may still contain a leftover value;
        // only places that were occupied can hold an element to release.
        const TOccupationTableau anciens = *occupation_;
        *occupation_ = std::move(bits);
        nombreElements_ = nombre;
        for (auto& [p, e] : lus) {
            Element& place = valeurs_[static_cast<size_t>(p)].v;
            if (this->libererElements_ && anciens.Test(p) && !this->MemeElement(place, e)) this->LibererElement(place);
            place = std::move(e);
        }
    } catch (...) {
        for (auto& [p, e] : lus) Abandonner<M>(e);
        restaurer();
        throw;
    }
}

// A negative rank or an empty array gives -1, and a rank past the last element gives the capacity.
// EstVide reports both as free.
template <class M> int32_t TArrayModele<M>::PositionDuNieme(int32_t rang) const {
    if (nombreElements_ == 0 || rang < 0) return -1;
    if (rang >= nombreElements_) return this->nombreTotalElements_;
    return occupation_->Nieme(rang);
}

// The count includes the position itself: with 0, 2 and 5 occupied, position 2 counts two elements
// and has rank 1. A free position gives the rank of the nearest element below it.
template <class M> int32_t TArrayModele<M>::RangDePosition(int32_t position) const {
    if (!occupation_) return -1;
    return occupation_->CompterJusqua(position) - 1;
}

// The last occupied position decides, so lower holes stay. With it at 40 and a step of 32, 41
// positions are requested and 64 kept.
template <class M> void TArrayModele<M>::AjusterTaille() {
    SetNombreTotalElements(occupation_ ? occupation_->Dernier() + 1 : 0);
}

// Only the bit and the count change; the value stays behind, so GetElement can still return it and
// EstVide must be asked first. Effacer's result prevents a position already free from being
// counted twice.
template <class M> void TArrayModele<M>::LibererPosition(int32_t position) {
    if (occupation_ && occupation_->Effacer(position)) --nombreElements_;
}

template <class M> bool TArrayModele<M>::EstVide(int32_t position) const {
    return position < 0 || position >= this->nombreTotalElements_ || !occupation_ || !occupation_->Test(position);
}

template <class M> int32_t TArrayModele<M>::PremierePositionLibre() const {
    return occupation_ ? occupation_->PremierLibre() : nombreElements_;
}

template <class M> int32_t TArrayModele<M>::PositionLibreSuivante(int32_t position) const {
    if (!occupation_) return nombreElements_;
    const int32_t p = occupation_->LibreApres(position);
    return p < 0 ? nombreElements_ : p;
}

// Outside the capacity a shared default element is returned. Inside, the reference is valid only
// until the storage is resized, so copy it before changing the array.
template <class M> const typename M::Element& TArrayModele<M>::GetElement(int32_t position) const {
    if (position < 0 || position >= this->nombreTotalElements_) return Base::Nul();
    return valeurs_[static_cast<size_t>(position)].v;
}

template <class M> void TArrayModele<M>::SetElement(Element e, int32_t position) {
    if (position < 0) return;
    if (position >= this->nombreTotalElements_) SetNombreTotalElements(position + 1);
    if (position >= this->nombreTotalElements_) return;  // au-delà de la plus grande capacité
    Element& place = valeurs_[static_cast<size_t>(position)].v;
    if (occupation_->Test(position)) {
        // When MemeElement finds both the same, releasing the old one would destroy what is being
        // stored.
        if (this->libererElements_ && !this->MemeElement(place, e)) this->LibererElement(place);
    } else {
        occupation_->Positionner(position);
        ++nombreElements_;
    }
    place = std::move(e);
    // Sorted mode ends when a hole lies among the elements: with 0, 1 and 5 occupied, the first
    // free position is 2, below the count of 3. The test comes last so that a gap opened by
    // InsererPosition has already been filled.
    if (this->toujoursTrie_ && PremierePositionLibre() < nombreElements_) this->toujoursTrie_ = false;
}

// The whole tail moves up by one, holes included, unlike the generic form, which stops at the
// first hole. With the last element at 3, inserting at 1 moves 1 to 3 onto 2 to 4.
template <class M> bool TArrayModele<M>::InsererPosition(int32_t position) {
    if (position < 0 || position >= this->nombreTotalElements_) return false;
    int32_t dernier = PositionDuNieme(nombreElements_ - 1);
    if (position <= dernier) {
        if (dernier + 1 >= this->nombreTotalElements_) SetNombreTotalElements(this->nombreTotalElements_ + 1);
        // Iterators are taken after the growth, which may reallocate the vector. The ranges
        // overlap upwards, so the move must run backwards or it would overwrite elements not yet
        // moved.
        auto debut = valeurs_.begin() + position;
        std::move_backward(debut, valeurs_.begin() + dernier + 1, valeurs_.begin() + dernier + 2);
        valeurs_[static_cast<size_t>(position)].v = Element{};
        // nombreElements_ is left alone because SetElement counts the element when it fills the
        // opened position.
        occupation_->InsererBit(position);
    }
    return true;
}

template <class M> bool TArrayModele<M>::SupprimerPosition(int32_t k) {
    const int32_t p = k - 1;
    const int32_t dernier = PositionDuNieme(nombreElements_ - 1);
    // In an empty array dernier is -1, so this test also returns before occupation_, which may be
    // null, is used.
    if (p < 0 || p >= this->nombreTotalElements_ || p > dernier) return false;
    const bool occupe = occupation_->Test(p);
    if (p == dernier) {
        this->LibererIndice(dernier, true);
        return occupe;
    }
    // The element is taken out before the tail slides over it. It reaches Lacher only once bits
    // and count describe the new state, since Lacher searches the array.
    Element sorti = occupe ? std::move(valeurs_[static_cast<size_t>(p)].v) : Element{};
    std::move(valeurs_.begin() + p + 1, valeurs_.begin() + dernier + 1, valeurs_.begin() + p);
    valeurs_[static_cast<size_t>(dernier)].v = Element{};
    occupation_->SupprimerBit(p);
    if (occupe) --nombreElements_;
    AjusterTaille();
    if (occupe) this->Lacher(std::move(sorti));
    return occupe;
}

template <class M> void TArrayModele<M>::EchangerPhysique(int32_t i, int32_t j) {
    const bool oi = !EstVide(i), oj = !EstVide(j);
    if (!oi && !oj) return;
    const int32_t haut = std::max(i, j);
    // One place may lie past the capacity while the other is occupied; the array then grows to
    // reach it.
    if (haut >= this->nombreTotalElements_) SetNombreTotalElements(haut + 1);
    if (haut >= this->nombreTotalElements_) return;
    std::swap(valeurs_[static_cast<size_t>(i)].v, valeurs_[static_cast<size_t>(j)].v);
    // With just one side occupied, the bit follows the value to the other side and the count stays
    // the same.
    if (oi != oj) {
        if (oi) {
            occupation_->Effacer(i);
            occupation_->Positionner(j);
        } else {
            occupation_->Effacer(j);
            occupation_->Positionner(i);
        }
    }
}

// ===================================================================== TFixedArrayModele

template <class M>
TFixedArrayModele<M>::TFixedArrayModele(int32_t taille, bool libererElements)
    : TArrayModele<M>(32, false, libererElements) {
    // During this constructor the call reaches this class's own version, so the size is exact and
    // not rounded to 32.
    SetNombreTotalElements(taille);
    this->maximum_ = taille;
}

template <class M> void TFixedArrayModele<M>::SetNombreTotalElements(int32_t n) {
    if (n < 0) n = 0;
    if (n == 0) {
        this->valeurs_.clear();
        this->valeurs_.shrink_to_fit();
        if (this->occupation_) this->occupation_->SetTaille(0);
        this->nombreTotalElements_ = 0;
        this->nombreElements_ = 0;
        return;
    }
    if (n == this->nombreTotalElements_) return;
    this->valeurs_.resize(static_cast<size_t>(n));
    this->nombreTotalElements_ = n;
    if (!this->occupation_) this->occupation_ = std::make_unique<TOccupationTableau>(n);
    else this->occupation_->SetTaille(n);
    // After a change of size, all places are marked occupied, so new ones count as elements with a
    // default value and rank equals position.
    this->occupation_->ToutPositionner();
    this->nombreElements_ = n;
}

// With ownership, elements are released and the size falls to 0. Without it, the size stays and
// each place is reset to a default value.
template <class M> void TFixedArrayModele<M>::Vider() {
    if (this->libererElements_) {
        TArrayModele<M>::Vider();
        return;
    }
    for (auto& c : this->valeurs_) c.v = Element{};
}

// ===================================================================== TPagedArrayModele

template <class M, class P>
TPagedArrayModele<M, P>::TPagedArrayModele(int32_t elementsParPage, bool dynamique, bool libererElements)
    : Base(elementsParPage, dynamique, libererElements) {}

template <class M, class P> TPagedArrayModele<M, P>::~TPagedArrayModele() {
    if (this->libererElements_) Vider();
    pages_.clear();
}

template <class M, class P> int32_t TPagedArrayModele<M, P>::GetNombreTotalElements() const {
    return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(pages_.size()) * this->elementsParPage_, INT32_MAX));
}

// The page count is n / e rounded up: 70 positions with pages of 32 need 2 + 1 = 3. Pages are
// created dynamic and without ownership, so release is decided by the paged array. Dropped pages
// discard their elements unreleased.
template <class M, class P> void TPagedArrayModele<M, P>::SetNombreTotalElements(int32_t n) {
    if (n < 0) n = 0;
    const int32_t e = this->elementsParPage_;
    const size_t k = static_cast<size_t>(n / e + (n % e > 0 ? 1 : 0));
    while (pages_.size() < k) pages_.push_back(std::make_unique<P>(e, true, false));
    if (pages_.size() > k) pages_.resize(k);
}

template <class M, class P> void TPagedArrayModele<M, P>::Ecrire(IFormatter* f, ClasseRef mode) {
    this->EcrireEntete(f);
    f->EcrireEntier(NombrePages());
    for (const auto& page : pages_) f->EcrireObjet(page.get(), mode);
}

template <class M, class P> void TPagedArrayModele<M, P>::Lire(IFormatter* f, ClasseRef mode) {
    using namespace detail_tableaux;
    // La capacité de l'en-tête vaut 0 : sa lecture libère toutes les pages.
    const int32_t total = this->LireEntete(f);
    SetNombreTotalElements(total);
    const int32_t nombrePages = LireI(f);
    // Une page occupe au moins l'octet d'un nom de classe : le reste du flux borne leur nombre.
    if (nombrePages < 0 || nombrePages > OctetsRestants(f)) FluxInvalide("nombre de pages invalide");
    std::vector<std::unique_ptr<P>> lues;
    for (int32_t i = 0; i < nombrePages; ++i) {
        // o owns the object until it passes the checks, so a rejected one is destroyed as the
        // exception leaves. The step must match because position / e selects the page and position
        // % e the place inside it.
        std::unique_ptr<TObjet> o(f->LireObjet(mode));
        auto* page = dynamic_cast<P*>(o.get());
        if (!page || page->ElementsParPage() != this->elementsParPage_ ||
            page->GetNombreTotalElements() > this->elementsParPage_)
            FluxInvalide("page invalide");
        o.release();
        lues.emplace_back(page);
    }
    pages_ = std::move(lues);
}

template <class M, class P> int32_t TPagedArrayModele<M, P>::GetNombreElements() const {
    int32_t n = 0;
    for (const auto& p : pages_) n += p->GetNombreElements();
    return n;
}

template <class M, class P> void TPagedArrayModele<M, P>::Vider() {
    // Chaque élément est lâché une fois, puis toutes les pages tombent.
    if (this->libererElements_) {
        const int32_t total = GetNombreTotalElements();
        for (int32_t p = 0; p < total; ++p)
            if (!EstVide(p)) this->LibererIndice(p, true);
    }
    SetNombreTotalElements(0);
}

template <class M, class P> const typename M::Element& TPagedArrayModele<M, P>::GetElement(int32_t position) const {
    if (position < 0 || position >= GetNombreTotalElements()) return Base::Nul();
    const int32_t e = this->elementsParPage_;
    return pages_[static_cast<size_t>(position / e)]->GetElement(position % e);
}

template <class M, class P> void TPagedArrayModele<M, P>::SetElement(Element el, int32_t position) {
    if (position < 0) return;
    if (position >= GetNombreTotalElements()) SetNombreTotalElements(position + 1);
    const int32_t e = this->elementsParPage_;
    // Les pages ne possèdent rien : remplacer un élément ne lâche jamais l'ancien.
    pages_[static_cast<size_t>(position / e)]->SetElement(std::move(el), position % e);
}

// Pages are skipped by subtracting their counts. With pages of 32 holding 3 and 5 elements, rank 4
// becomes rank 1 of the second page, and 32 is added to its place. A rank past the end gives -1,
// not the capacity, which sends Inserer to Ajouter.
template <class M, class P> int32_t TPagedArrayModele<M, P>::PositionDuNieme(int32_t rang) const {
    if (rang < 0) return -1;
    const int32_t e = this->elementsParPage_;
    for (size_t i = 0; i < pages_.size(); ++i) {
        const int32_t c = pages_[i]->GetNombreElements();
        if (rang < c) return pages_[i]->PositionDuNieme(rang) + static_cast<int32_t>(i) * e;
        rang -= c;
    }
    return -1;
}

// Elements of earlier pages are added to the rank inside the page. A position past the last page
// is brought back to that page's final place.
template <class M, class P> int32_t TPagedArrayModele<M, P>::RangDePosition(int32_t position) const {
    if (position < 0 || pages_.empty()) return -1;
    const int32_t e = this->elementsParPage_;
    size_t k = static_cast<size_t>(position / e);
    int32_t q = position % e;
    if (k >= pages_.size()) {
        k = pages_.size() - 1;
        q = e - 1;
    }
    int32_t avant = 0;
    for (size_t i = 0; i < k; ++i) avant += pages_[i]->GetNombreElements();
    return avant + pages_[k]->RangDePosition(q);
}

// Only trailing empty pages go, since removing one in the middle would renumber the positions
// after it.
template <class M, class P> void TPagedArrayModele<M, P>::AjusterTaille() {
    size_t k = pages_.size();
    while (k > 0 && pages_[k - 1]->GetNombreElements() == 0) --k;
    pages_.resize(k);
}

template <class M, class P> void TPagedArrayModele<M, P>::LibererPosition(int32_t position) {
    if (position < 0 || position >= GetNombreTotalElements()) return;
    const int32_t e = this->elementsParPage_;
    // Being dynamic, the page also gives back storage through LibererIndice, which its
    // LibererPosition would not do.
    pages_[static_cast<size_t>(position / e)]->LibererIndice(position % e, true);
}

template <class M, class P> bool TPagedArrayModele<M, P>::EstVide(int32_t position) const {
    if (position < 0 || position >= GetNombreTotalElements()) return true;
    const int32_t e = this->elementsParPage_;
    return pages_[static_cast<size_t>(position / e)]->EstVide(position % e);
}

template <class M, class P> int32_t TPagedArrayModele<M, P>::PremierePositionLibre() const {
    const int32_t e = this->elementsParPage_;
    int32_t decalage = 0;
    for (const auto& page : pages_) {
        const int32_t l = page->PremierePositionLibre();
        // An answer of e or more means the page has no room. When that holds for all pages, the
        // capacity is returned and SetElement adds a page there.
        if (l < e) return decalage + l;
        decalage += e;
    }
    return GetNombreTotalElements();
}

template <class M, class P> int32_t TPagedArrayModele<M, P>::PositionLibreSuivante(int32_t position) const {
    // Une page pleine après sa position répond par son nombre d'éléments, qui peut désigner une
    // position occupée : seule une position libre et située après celle demandée est retenue.
    const int32_t e = this->elementsParPage_;
    // The sum uses 64 bits so that position + 1 cannot overflow. With pages of 32, position 10
    // gives depuis = 10 in page 0, then -1 in page 1, which searches that page from its start.
    int64_t suivante = static_cast<int64_t>(position) + 1;
    if (suivante < 0) suivante = 0;
    for (size_t i = static_cast<size_t>(suivante / e); i < pages_.size(); ++i) {
        const int32_t decalage = static_cast<int32_t>(i) * e;
        const int32_t depuis = static_cast<int32_t>(std::max<int64_t>(suivante - decalage, 0)) - 1;
        const int32_t l = pages_[i]->PositionLibreSuivante(depuis);
        if (l > depuis && l < e && pages_[i]->EstVide(l)) return decalage + l;
    }
    return GetNombreTotalElements();
}

template <class M, class P> void TPagedArrayModele<M, P>::EchangerPhysique(int32_t i, int32_t j) {
    const bool oi = !EstVide(i), oj = !EstVide(j);
    if (!oi && !oj) return;
    // Both values are copied first because writing one side overwrites the other's source.
    // Ownership is suspended during the writes since the elements only change places.
    const Element ei = GetElement(i), ej = GetElement(j);
    const bool libere = this->libererElements_;
    this->libererElements_ = false;
    if (oj) SetElement(ej, i);
    if (oi) SetElement(ei, j);
    this->libererElements_ = libere;
    // A side that received nothing is freed after the writes, so the hole changes place too.
    if (!oj) LibererPosition(i);
    if (!oi) LibererPosition(j);
}

} // namespace tvl
