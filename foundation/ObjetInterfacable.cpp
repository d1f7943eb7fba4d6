#include "foundation/ObjetInterfacable.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"

namespace tvl {

constinit const TClasse TObjet::classe_{"TObjet", nullptr};
TVL_DEFINIR_CLASSE(TObjetInterfacable, TObjet)
TVL_DEFINIR_CLASSE(TListeObjetsInterfacable, TObjetInterfacable, CreerInstance<TListeObjetsInterfacable>)
TVL_DEFINIR_CLASSE(TClasseFinalisable, TObjet)
TVL_DEFINIR_CLASSE(TClasseNonInstanciable, TObjet, CreerInstance<TClasseNonInstanciable>)

bool TClasse::HeriteDe(ClasseRef c) const noexcept {
    for (ClasseRef k = this; k; k = k->parent)
        if (k == c) return true;
    return false;
}

bool TObjet::GetInterface(const TGUID&, void** sortie) noexcept {
    if (sortie) *sortie = nullptr;
    return false;
}

void LeverTranstypageIncorrect() { throw rtl::EInvalidCast(); }

bool TObjetInterfacable::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IInterface::IID) {
        *sortie = static_cast<IInterface*>(this);
        return true;
    }
    return TObjet::GetInterface(iid, sortie);
}

int32_t TObjetInterfacable::QueryInterface(const TGUID& iid, void** sortie) noexcept {
    void* p = nullptr;
    const bool ok = GetInterface(iid, &p);
    if (sortie) *sortie = ok ? p : nullptr;
    return ok ? S_OK : E_NOINTERFACE;
}

// ---- TListeObjetsInterfacable

TListeObjetsInterfacable::~TListeObjetsInterfacable() { Clear(); }

TObjet* TListeObjetsInterfacable::Items(int32_t i) const {
    if (i < 0 || i >= Count()) throw rtl::EListError("Indice de liste hors limites (" + std::to_string(i) + ")");
    return items_[static_cast<size_t>(i)];
}

int32_t TListeObjetsInterfacable::Add(TObjet* o) {
    items_.push_back(o);
    return Count() - 1;
}

void TListeObjetsInterfacable::Insert(int32_t i, TObjet* o) {
    if (i < 0 || i > Count()) throw rtl::EListError("Indice de liste hors limites (" + std::to_string(i) + ")");
    items_.insert(items_.begin() + i, o);
}

int32_t TListeObjetsInterfacable::IndexOf(const TObjet* o) const noexcept {
    const auto it = std::find(items_.begin(), items_.end(), o);
    return it == items_.end() ? -1 : static_cast<int32_t>(it - items_.begin());
}

void TListeObjetsInterfacable::Delete(int32_t i) {
    TObjet* o = Items(i);
    items_.erase(items_.begin() + i);
    if (possede_) delete o;
}

int32_t TListeObjetsInterfacable::Remove(TObjet* o) {
    const int32_t i = IndexOf(o);
    if (i >= 0) Delete(i);
    return i;
}

TObjet* TListeObjetsInterfacable::Extract(TObjet* o) {
    const int32_t i = IndexOf(o);
    if (i < 0) return nullptr;
    items_.erase(items_.begin() + i);
    return o;
}

void TListeObjetsInterfacable::Clear() {
    // Un destructeur peut toucher la liste : chaque objet en sort avant d'être libéré.
    while (!items_.empty()) {
        TObjet* o = items_.back();
        items_.pop_back();
        if (possede_) delete o;
    }
    items_.shrink_to_fit();
}

// ---- Registre des classes finalisables

void TRegistreClassesFinalisables::Enregistrer(ClasseRef classe) {
    existe_ = true;
    if (std::find(classes_.begin(), classes_.end(), classe) == classes_.end()) classes_.push_back(classe);
}

int32_t TRegistreClassesFinalisables::Finaliser() {
    if (!existe_) return 0;
    const size_t n = classes_.size();
    size_t appels = 0;
    while (!classes_.empty()) {
        ClasseRef c = classes_.front();
        classes_.erase(classes_.begin());
        if (c->finaliser) c->finaliser();
        if (++appels > n + 100) break;
    }
    classes_.clear();
    classes_.shrink_to_fit();
    existe_ = false;
    return static_cast<int32_t>(appels);
}

namespace {
constinit TRegistreClassesFinalisables registreProcessus;
}

void EnregistrerClasseFinalisable(ClasseRef classe) { registreProcessus.Enregistrer(classe); }
void FinaliserClassesEnregistrees() { registreProcessus.Finaliser(); }
std::vector<ClasseRef> ClassesFinalisablesEnregistrees() { return registreProcessus.Classes(); }

} // namespace tvl
