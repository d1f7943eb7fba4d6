/*
 * Holds a growable array of unsigned 32-bit indices, used as a sorted set or as a plain list.
 * elements_ spans the whole capacity and nombreElements_ counts the part in use; positions start
 * at 1, so position p sits at elements_[p - 1]. Position, Ajouter, Supprimer, Reunir, Intersection
 * and the inclusion tests rely on ascending order, which AjouterEnFin, Inserer, Concatener and
 * DefinirContenu do not check. Capacity grows by whole pages in Agrandir and can shrink in
 * SupprimerPosition.
 */
#include "objectdb/TableauIndices.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TTableauIndices, TCustomTracable, CreerInstance<TTableauIndices>, CreerVierge<TTableauIndices>)

void InitialiserTableauIndices() { TGestionnaireNomsDeClasse::EnregistrerClasse(TTableauIndices::Classe()); }

TTableauIndices::TTableauIndices(int32_t taillePage) : taillePage_(taillePage < 1 ? 1 : taillePage) {}

TTableauIndices::~TTableauIndices() { Vider(); }

bool TTableauIndices::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ISerializable::IID) {
        *sortie = static_cast<ISerializable*>(this);
        return true;
    }
    return TCustomTracable::GetInterface(iid, sortie);
}

// Sets the capacity, not the count; new slots hold 0. The 64-bit argument lets a sum of two counts
// be tested before it is narrowed.
void TTableauIndices::Redimensionner(int64_t capacite) {
    if (capacite > INT32_MAX) throw std::bad_alloc();
    elements_.resize(static_cast<size_t>(capacite), 0u);
    if (capacite == 0) elements_.shrink_to_fit();
}

void TTableauIndices::Agrandir(int64_t auMoins) {
    int64_t c = NombreMaxElements();
    const int32_t pas = taillePage_ < 1 ? 1 : taillePage_;
    // Adds whole pages to the present capacity: with 10 slots, pages of 16 and 20 needed, (10 +
    // 15) / 16 * 16 gives 16 more, so 26. A sufficient capacity is left alone.
    if (c < auMoins) c += (auMoins - c + pas - 1) / pas * pas;
    Redimensionner(c);
}

void TTableauIndices::Vider() {
    elements_.clear();
    elements_.shrink_to_fit();
    nombreElements_ = 0;
}

// Binary search that returns the position of valeur, or the one where it would go. In [10, 20,
// 30], 20 gives 2, 25 gives 3 and 40 gives 4, one past the end, so callers test the position
// against the count before they read.
int32_t TTableauIndices::Position(uint32_t valeur) const {
    // Bornes 0 et n + 1 ; l'égalité rapproche les deux bornes, ce qui termine la boucle.
    uint32_t lo = 0, hi = static_cast<uint32_t>(nombreElements_) + 1;
    while (lo + 1 < hi) {
        const uint32_t mid = (lo + hi) / 2;
        const uint32_t v = elements_[mid - 1];
        if (valeur <= v) hi = mid;
        if (v <= valeur) lo = mid;
    }
    return nombreElements_ == 0 ? 1 : static_cast<int32_t>(hi);
}

// Keeps a sorted array sorted and free of duplicates: adding 20 to [10, 30] finds position 2, sees
// 30 there and moves it right.
bool TTableauIndices::Ajouter(uint32_t valeur) {
    const int32_t p = Position(valeur);
    if (p <= nombreElements_ && elements_[static_cast<size_t>(p - 1)] == valeur) return false;
    if (nombreElements_ == NombreMaxElements()) Agrandir(int64_t(nombreElements_) + 1);
    std::copy_backward(elements_.begin() + (p - 1), elements_.begin() + nombreElements_,
                       elements_.begin() + nombreElements_ + 1);
    elements_[static_cast<size_t>(p - 1)] = valeur;
    ++nombreElements_;
    return true;
}

bool TTableauIndices::AjouterEnFin(uint32_t valeur) {
    if (nombreElements_ == NombreMaxElements()) Agrandir(int64_t(nombreElements_) + 1);
    elements_[static_cast<size_t>(nombreElements_++)] = valeur;
    return true;
}

// A position past the end pads the gap with zeros: inserting 9 at 4 in [5] gives [5, 0, 0, 9].
bool TTableauIndices::Inserer(uint32_t valeur, int32_t position) {
    if (position < 1) return false;
    if (position > NombreMaxElements() || nombreElements_ == NombreMaxElements())
        Agrandir(std::max<int64_t>(position, int64_t(nombreElements_) + 1));
    if (position > nombreElements_) {
        std::fill(elements_.begin() + nombreElements_, elements_.begin() + (position - 1), 0u);
        nombreElements_ = position;
    } else {
        std::copy_backward(elements_.begin() + (position - 1), elements_.begin() + nombreElements_,
                           elements_.begin() + nombreElements_ + 1);
        ++nombreElements_;
    }
    elements_[static_cast<size_t>(position - 1)] = valeur;
    return true;
}

// position must lie between 1 and nombreElements_; the method does not check it.
void TTableauIndices::SupprimerPosition(int32_t position) {
    std::copy(elements_.begin() + position, elements_.begin() + nombreElements_, elements_.begin() + (position - 1));
    elements_[static_cast<size_t>(nombreElements_ - 1)] = 0u;
    --nombreElements_;
    // Spare room of exactly one page is given back: capacity 32 with pages of 16 drops to 16 when
    // the count falls to 16.
    if (NombreMaxElements() - taillePage_ == nombreElements_) Redimensionner(nombreElements_);
}

bool TTableauIndices::Supprimer(uint32_t valeur) {
    const int32_t p = Position(valeur);
    if (p > nombreElements_ || elements_[static_cast<size_t>(p - 1)] != valeur) return false;
    SupprimerPosition(p);
    return true;
}

// Keeps the original order, so the array need not be sorted: [7, 3, 7, 5] becomes [7, 3, 5].
void TTableauIndices::SupprimerDoublons() {
    // Premières occurrences, dans l'ordre : un ensemble des valeurs vues évite le coût quadratique.
    std::vector<uint32_t> vus(elements_.begin(), elements_.begin() + nombreElements_);
    std::sort(vus.begin(), vus.end());
    vus.erase(std::unique(vus.begin(), vus.end()), vus.end());
    std::vector<bool> pris(vus.size(), false);
    TTableauIndices temporaire(16);
    for (int32_t i = 0; i < nombreElements_; ++i) {
        const uint32_t v = elements_[static_cast<size_t>(i)];
        const size_t k = static_cast<size_t>(std::lower_bound(vus.begin(), vus.end(), v) - vus.begin());
        if (!pris[k]) {
            pris[k] = true;
            temporaire.AjouterEnFin(v);
        }
    }
    Vider();
    Concatener(temporaire);
}

void TTableauIndices::Assigner(const TTableauIndices& autre) {
    // Without this test, Vider would erase the source before it is copied. The page size is not
    // taken over.
    if (&autre == this) return;
    Vider();
    elements_ = autre.elements_;
    nombreElements_ = autre.nombreElements_;
}

// valeurs must not point into this array, since Vider releases the block before the copy. A
// capacite below n is raised to n.
void TTableauIndices::DefinirContenu(const uint32_t* valeurs, int32_t n, int32_t capacite) {
    Vider();
    Redimensionner(std::max(n, capacite));
    std::copy(valeurs, valeurs + n, elements_.begin());
    nombreElements_ = n;
}

// Both arrays must be ascending. A value present in both is kept once: [1, 3] and [3, 4] give [1,
// 3, 4], with room made for 4.
void TTableauIndices::Reunir(const TTableauIndices& autre) {
    if (NombreMaxElements() == 0) {
        Assigner(autre);
        return;
    }
    if (&autre == this) return;
    Agrandir(int64_t(nombreElements_) + autre.nombreElements_);
    // Une seule fusion dans un bloc neuf de même capacité.
    std::vector<uint32_t> fusion(elements_.size(), 0u);
    // Taken after Agrandir, which can move elements_ and leave an older pointer dangling.
    const uint32_t *a = elements_.data(), *b = autre.elements_.data();
    int32_t i = 0, j = 0, k = 0;
    while (i < nombreElements_ && j < autre.nombreElements_) {
        if (a[i] < b[j]) fusion[static_cast<size_t>(k++)] = a[i++];
        else if (b[j] < a[i]) fusion[static_cast<size_t>(k++)] = b[j++];
        else {
            fusion[static_cast<size_t>(k++)] = a[i++];
            ++j;
        }
    }
    while (i < nombreElements_) fusion[static_cast<size_t>(k++)] = a[i++];
    while (j < autre.nombreElements_) fusion[static_cast<size_t>(k++)] = b[j++];
    elements_.swap(fusion);
    nombreElements_ = k;
}

void TTableauIndices::Soustraire(const TTableauIndices& autre) {
    if (nombreElements_ == 0) return;
    // The values are copied first so that an array can be subtracted from itself: Supprimer shifts
    // and shortens the block while the loop runs.
    const std::vector<uint32_t> valeurs(autre.elements_.begin(), autre.elements_.begin() + autre.nombreElements_);
    for (uint32_t v : valeurs) Supprimer(v);
}

void TTableauIndices::Concatener(const TTableauIndices& autre) {
    if (NombreMaxElements() == 0) {
        Assigner(autre);
        return;
    }
    const int32_t n = autre.nombreElements_;
    if (n == 0) return;
    const std::vector<uint32_t> valeurs(autre.elements_.begin(), autre.elements_.begin() + n);
    Agrandir(int64_t(nombreElements_) + n);
    std::copy(valeurs.begin(), valeurs.end(), elements_.begin() + nombreElements_);
    nombreElements_ += n;
}

// Adds element by element, wrapping modulo 2^32. Different counts leave the array unchanged, while
// a zero capacity takes the other array as it is.
void TTableauIndices::Additionner(const TTableauIndices& autre) {
    if (NombreMaxElements() == 0) {
        Assigner(autre);
        return;
    }
    if (nombreElements_ != autre.nombreElements_) return;
    for (int32_t i = 0; i < nombreElements_; ++i) elements_[static_cast<size_t>(i)] += autre.elements_[static_cast<size_t>(i)];
}

void TTableauIndices::Trier() {
    if (nombreElements_ > 1) TriRapide(1, nombreElements_);
}

// bas and haut are positions from 1, both included. With [3, 1, 2], pivot 3 swaps the ends into
// [2, 1, 3] and j stops at 2, so 1..2 and 3..3 remain.
void TTableauIndices::TriRapide(int32_t bas, int32_t haut) {
    // Partition de Hoare, pivot à la position la plus basse.
    while (bas < haut) {
        // Taking the lowest position as pivot keeps j below haut at the end, so both parts are
        // shorter than the whole and the loop finishes.
        const uint32_t pivot = elements_[static_cast<size_t>(bas - 1)];
        int32_t i = bas - 1, j = haut + 1;
        while (true) {
            do ++i;
            while (elements_[static_cast<size_t>(i - 1)] < pivot);
            do --j;
            while (elements_[static_cast<size_t>(j - 1)] > pivot);
            if (j <= i) break;
            std::swap(elements_[static_cast<size_t>(i - 1)], elements_[static_cast<size_t>(j - 1)]);
        }
        // La plus petite moitié d'abord en récursion : profondeur logarithmique.
        if (j - bas < haut - j) {
            TriRapide(bas, j);
            bas = j + 1;
        } else {
            TriRapide(j + 1, haut);
            haut = j;
        }
    }
}

// Both arrays must be ascending, as j only moves forward. It stays put after a match, so [2, 2] is
// included in [2]; an empty array is included in any array.
bool TTableauIndices::EstInclusDans(const TTableauIndices& autre) const {
    int32_t j = 0;
    for (int32_t i = 0; i < nombreElements_; ++i) {
        const uint32_t v = elements_[static_cast<size_t>(i)];
        while (j < autre.nombreElements_ && v > autre.elements_[static_cast<size_t>(j)]) ++j;
        if (j >= autre.nombreElements_ || autre.elements_[static_cast<size_t>(j)] != v) return false;
    }
    return true;
}

bool TTableauIndices::ADesElementsCommuns(const TTableauIndices& autre) const {
    int32_t i = 0, j = 0;
    while (i < nombreElements_ && j < autre.nombreElements_) {
        const uint32_t a = elements_[static_cast<size_t>(i)], b = autre.elements_[static_cast<size_t>(j)];
        if (a == b) return true;
        if (a < b) ++i;
        else ++j;
    }
    return false;
}

std::unique_ptr<TTableauIndices> TTableauIndices::Intersection(const TTableauIndices& autre) const {
    auto r = std::make_unique<TTableauIndices>(autre.taillePage_);
    int32_t i = 0, j = 0;
    while (i < nombreElements_ && j < autre.nombreElements_) {
        const uint32_t a = elements_[static_cast<size_t>(i)], b = autre.elements_[static_cast<size_t>(j)];
        if (a == b) {
            // Ajouter drops a repeated value: [2, 2] with [2, 2] gives [2].
            r->Ajouter(a);
            ++i;
            ++j;
        } else if (a < b) {
            ++i;
        } else {
            ++j;
        }
    }
    return r;
}

// ---- Flux

void TTableauIndices::Ecrire(IFormatter* f, ClasseRef) {
    f->EcrireEntier(nombreElements_);
    std::vector<uint8_t> octets(static_cast<size_t>(nombreElements_) * 4);
    for (int32_t i = 0; i < nombreElements_; ++i) {
        const uint32_t v = elements_[static_cast<size_t>(i)];
        // Low byte first whatever the machine: 0x01020304 is written 04 03 02 01, and Lire
        // rebuilds it with the same shifts.
        for (int b = 0; b < 4; ++b) octets[static_cast<size_t>(i) * 4 + b] = static_cast<uint8_t>(v >> (8 * b));
    }
    f->EcrireBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

void TTableauIndices::Lire(IFormatter* f, ClasseRef) {
    int32_t nombre = 0;
    if (f->LireEntier(nombre) != 4) throw rtl::EReadError("Lecture d'un tableau d'indices : nombre manquant");
    // When the formatter exposes its stream, the remaining length limits the count, so an
    // excessive count is refused before memory is reserved for it.
    int64_t reste = INT64_MAX;
    if (auto* formateur = dynamic_cast<TCustomFormatter*>(f); formateur && formateur->Flux())
        reste = formateur->Flux()->Remaining();
    if (nombre < 0 || int64_t(nombre) * 4 > reste)
        throw rtl::EReadError("Lecture d'un tableau d'indices : nombre d'éléments invalide");
    std::vector<uint8_t> octets(static_cast<size_t>(nombre) * 4);
    if (f->LireBuffer(octets.data(), static_cast<int32_t>(octets.size())) != static_cast<int32_t>(octets.size()))
        throw rtl::EReadError("Lecture d'un tableau d'indices : valeurs manquantes");
    // The old content goes only now, once count and values have been read, so a failed read leaves
    // the array unchanged.
    Vider();
    // A page size of 0 would break the division below. With pages of 16, 20 values give a capacity
    // of 32.
    if (taillePage_ == 0) taillePage_ = 16;
    traceActive_ = true;
    Redimensionner((int64_t(nombre) + taillePage_ - 1) / taillePage_ * taillePage_);
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t v = 0;
        for (int b = 0; b < 4; ++b) v |= uint32_t(octets[static_cast<size_t>(i) * 4 + b]) << (8 * b);
        elements_[static_cast<size_t>(i)] = v;
    }
    nombreElements_ = nombre;
}

// ---- Trace

std::string TTableauIndices::TracerProprietes(TCustomTraceur* traceur) {
    if (!traceActive_) return {};
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    return r->TracerValeur("TaillePage", std::to_string(taillePage_)) +
           r->TracerValeur("NombreMaxElements", std::to_string(NombreMaxElements())) +
           r->TracerValeur("NombreElements", std::to_string(nombreElements_));
}

// A nonzero option gives one tag per element, with the level raised around its value and then
// restored. Zero gives a single line such as Elements = [4, 7], both sent to the tracer and
// returned.
std::string TTableauIndices::TracerContenu(uint8_t option, TCustomTraceur* traceur) {
    if (!traceActive_) return {};
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    std::string t;
    if (option) {
        for (int32_t i = 0; i < nombreElements_; ++i) {
            t += r->OuvrirBalise("Element", "CARDINAL");
            r->SetNiveau(r->Niveau() + 1);
            t += r->TracerValeur("Valeur", std::to_string(elements_[static_cast<size_t>(i)]));
            r->SetNiveau(r->Niveau() - 1);
            t += r->FermerBalise("Element");
        }
        return t;
    }
    t = "Elements = [";
    for (int32_t i = 0; i < nombreElements_; ++i) {
        if (i) t += ", ";
        t += std::to_string(elements_[static_cast<size_t>(i)]);
    }
    t += "]";
    r->TracerLigne(t);
    return t;
}

std::string TTableauIndices::Tracer(uint8_t option, TCustomTraceur* traceur) {
    return TracerSelonModele(*this, traceActive_, option, traceur);
}

} // namespace tvl
