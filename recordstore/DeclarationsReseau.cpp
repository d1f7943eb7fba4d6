/*
 * Carries the class name and identifier of network objects between peers. A declaration takes both
 * from a living object, travels in a stream, and can then give its identifier to a local object
 * through the identification manager. The list lends its declarations to a temporary array for
 * writing, and owns those it reads back. Until an array has been read, the list does not exist and
 * takes no additions.
 */
#include "recordstore/DeclarationsReseau.h"

#include "foundation/ArrayOfObject.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomInfoDeclaration, TCustomSerializable)
TVL_DEFINIR_CLASSE(TInfoDeclarationObjetReseau, TCustomInfoDeclaration, CreerSerialisable<TInfoDeclarationObjetReseau>,
                   CreerVierge<TInfoDeclarationObjetReseau>)
TVL_DEFINIR_CLASSE(TDeclarationObjetsReseau, TCustomSerializable, nullptr, CreerVierge<TDeclarationObjetsReseau>)

void TInfoDeclarationObjetReseau::Definir(TObjet* objet) {
    // An object that is not a network object leaves Identifiant as it was; a null object gives an
    // empty class name.
    if (IObjetReseau* o = Supports<IObjetReseau>(objet)) o->GetIdentifiant(Identifiant);
    NomClasse = objet ? objet->ClassName() : "";
}

void TInfoDeclarationObjetReseau::Appliquer(TObjet* objet) {
    IObjetReseau* o = Supports<IObjetReseau>(objet);
    if (!o) return;
    // The object leaves the manager while it still bears its old identifier, and is registered
    // again once it has the new one.
    TGestionnaireIdentificationReseau::Desenregistrer(objet);
    o->SetIdentifiant(Identifiant);
    TGestionnaireIdentificationReseau::Enregistrer(objet);
}

void TInfoDeclarationObjetReseau::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    TCustomInfoDeclaration::Ecrire(f, classeEcriture);
    f->EcrireChaine(NomClasse);
    EcrireIdentifiant(Identifiant, f);
}

void TInfoDeclarationObjetReseau::Lire(IFormatter* f, ClasseRef classeEcriture) {
    TCustomInfoDeclaration::Lire(f, classeEcriture);
    // A negative result means the stream ended early; raising here keeps the identifier from being
    // read out of missing data.
    if (f->LireChaine(NomClasse) < 0) throw rtl::EReadError("Lecture d'une d\xE9" "claration : flux coup\xE9");
    LireIdentifiant(Identifiant, f);
}

TCustomInfoDeclaration* TDeclarationObjetsReseau::Declaration(int32_t position) const {
    if (position < 0 || position >= Nombre()) return nullptr;
    return declarations_[static_cast<size_t>(position)].get();
}

void TDeclarationObjetsReseau::Ajouter(TCustomInfoDeclaration* declaration) {
    // Ownership passes only when the declaration is stored; while the list does not exist, the
    // caller still holds the pointer.
    if (existe_ && declaration) declarations_.emplace_back(declaration);
}

TCustomInfoDeclaration* TDeclarationObjetsReseau::Extraire(int32_t position) {
    if (!existe_ || position < 0 || position >= Nombre()) return nullptr;
    // Released before the erase, which would otherwise destroy the object being returned. Later
    // positions move down by one: after extracting 0 out of three, the former 1 is at 0.
    TCustomInfoDeclaration* d = declarations_[static_cast<size_t>(position)].release();
    declarations_.erase(declarations_.begin() + position);
    return d;
}

void TDeclarationObjetsReseau::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    TCustomSerializable::Ecrire(f, classeEcriture);
    EcrireDeclaration(f);
}

void TDeclarationObjetsReseau::Lire(IFormatter* f, ClasseRef classeEcriture) {
    TCustomSerializable::Lire(f, classeEcriture);
    LireDeclaration(f);
}

// The array travels as an array of objects that does not own its elements: the list owns them.
void TDeclarationObjetsReseau::EcrireDeclaration(IFormatter* f) {
    if (!existe_) {
        // A null object stands for a list that does not exist, as distinct from an empty array;
        // LireDeclaration restores the same difference.
        f->EcrireObjet(nullptr, nullptr);
        return;
    }
    TArrayOfTObject tableau(32, true, false);
    for (auto& d : declarations_) tableau.Ajouter(d.get());
    f->EcrireObjet(&tableau, nullptr);
}

void TDeclarationObjetsReseau::LireDeclaration(IFormatter* f) {
    std::unique_ptr<TObjet> o(f->LireObjet(nullptr));
    std::vector<std::unique_ptr<TCustomInfoDeclaration>> lues;
    if (o) {
        auto* tableau = Transtyper<TArrayOfTObject>(o.get());
        // An array that says it owns its elements would free them a second time.
        if (tableau->LibererElements()) throw rtl::EReadError("Liste de d\xE9" "clarations invalide");
        // Every element gets an owner before the first class check, because the array does not
        // free them: a wrong element then raises without leaking the others.
        std::vector<std::unique_ptr<TObjet>> elements;
        for (int32_t r = 0; r < tableau->GetNombreElements(); ++r) elements.emplace_back(tableau->GetElementDeRang(r));
        for (auto& e : elements)
            if (e && !e->InheritsFrom(TCustomInfoDeclaration::Classe()))
                throw rtl::EReadError("Liste de d\xE9" "clarations : \xE9l\xE9ment qui n'est pas une d\xE9" "claration");
        // Null elements are dropped, so Nombre can be lower than the array's count.
        for (auto& e : elements)
            if (e) lues.emplace_back(static_cast<TCustomInfoDeclaration*>(e.release()));
    }
    // Reached only once the whole array has been accepted: an exception above leaves the previous
    // list untouched.
    declarations_ = std::move(lues);
    existe_ = o != nullptr;
}

bool TDeclarationObjetsReseau::GetInterface(const TGUID& iid, void** sortie) noexcept {
    // The cast gives the address of the interface part of the object, which differs from that of
    // the object itself under multiple inheritance.
    if (iid == ISerializableDeclaration::IID) {
        *sortie = static_cast<ISerializableDeclaration*>(this);
        return true;
    }
    return TCustomSerializable::GetInterface(iid, sortie);
}

void InitialiserDeclarationsReseau() {
    for (ClasseRef c : {TInfoDeclarationObjetReseau::Classe(), TDeclarationObjetsReseau::Classe(),
                        TArrayOfTObject::Classe()})
        TGestionnaireNomsDeClasse::EnregistrerClasse(c);
}

} // namespace tvl
