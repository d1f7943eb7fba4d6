#pragma once
// Declarations of network objects (class name and identifier), the list that carries them from one
// peer to another, and the interface of data connectors.
#include <memory>
#include <string>
#include <vector>

#include "recordstore/FormatsSerialisation.h"
#include "recordstore/IdentificationReseau.h"

namespace tvl {

class TCustomInfoDeclaration : public TCustomSerializable {
    TVL_CLASSE(TCustomInfoDeclaration)
public:
    TCustomInfoDeclaration() = default;
    explicit TCustomInfoDeclaration(TVierge v) : TCustomSerializable(v) {}
    // The constructor from the declared object is Definir on a new instance.
    virtual void Definir(TObjet* objet) = 0;
    virtual void Appliquer(TObjet* objet) = 0;
};

class TInfoDeclarationObjetReseau : public TCustomInfoDeclaration {
    TVL_CLASSE(TInfoDeclarationObjetReseau)
public:
    TInfoDeclarationObjetReseau() = default;
    explicit TInfoDeclarationObjetReseau(TVierge v) : TCustomInfoDeclaration(v) {}
    explicit TInfoDeclarationObjetReseau(TObjet* objet) { Definir(objet); }

    TIdentifiantReseau Identifiant;
    std::string NomClasse;

    void Definir(TObjet* objet) override;
    void Appliquer(TObjet* objet) override;
    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
};

class TDeclarationObjetsReseau : public TCustomSerializable, public ISerializableDeclaration {
    TVL_CLASSE(TDeclarationObjetsReseau)
public:
    TDeclarationObjetsReseau() = default;
    explicit TDeclarationObjetsReseau(TVierge v) : TCustomSerializable(v) {}

    // The list exists only once it has been read; the declarations are owned.
    bool ListeExiste() const noexcept { return existe_; }
    int32_t Nombre() const noexcept { return static_cast<int32_t>(declarations_.size()); }
    TCustomInfoDeclaration* Declaration(int32_t position) const;
    void Ajouter(TCustomInfoDeclaration* declaration);
    TCustomInfoDeclaration* Extraire(int32_t position);

    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void EcrireDeclaration(IFormatter* f) override;
    void LireDeclaration(IFormatter* f) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

private:
    bool existe_ = false;
    std::vector<std::unique_ptr<TCustomInfoDeclaration>> declarations_;
};

class ITransactionnel;

// No class implements a connector; an interlocutor type carries transactions through it.
class IConnecteurDeDonnee : public virtual IObjetReseau {
public:
    static constexpr TGUID IID{0x7A3D2B10, 0x44C1, 0x4F0E, {0xB2, 0x6D, 0x19, 0x8E, 0x50, 0x2C, 0x71, 0x0A}};

protected:
    ~IConnecteurDeDonnee() = default;
};

// Connector references; a connector list never travels in a stream.
using TArrayOfIConnecteurDeDonnee = std::vector<IConnecteurDeDonnee*>;

void InitialiserDeclarationsReseau();

// The four interfaces that every network object answers, for the network bases and tables alike.
template <class T> bool InterfaceObjetReseau(T* objet, const TGUID& iid, void** sortie) {
    if (iid == ISerializable::IID) *sortie = static_cast<ISerializable*>(objet);
    else if (iid == IObjetReseau::IID) *sortie = static_cast<IObjetReseau*>(objet);
    else if (iid == ISerializableParReference::IID) *sortie = static_cast<ISerializableParReference*>(objet);
    else if (iid == ISerializableDeclaration::IID) *sortie = static_cast<ISerializableDeclaration*>(objet);
    else return false;
    return true;
}

} // namespace tvl
