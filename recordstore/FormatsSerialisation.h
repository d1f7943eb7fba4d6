#pragma once
// The writer classes of the client/server layer: each decides which side of an object travels
// (an order's request or answer, a declaration, a network object by reference, or by reference
// followed by its content), through the interface it looks for on the object.
#include "foundation/Serialisation.h"

namespace tvl {

class ISerializableRequete : public virtual IInterface {
public:
    static constexpr TGUID IID{0x1F7C5E20, 0x3B9A, 0x4C61, {0x8E, 0x02, 0x55, 0xA1, 0x7B, 0x30, 0xC4, 0x01}};
    virtual void EcrireRequete(IFormatter* formateur) = 0;
    virtual void LireRequete(IFormatter* formateur) = 0;

protected:
    ~ISerializableRequete() = default;
};

class ISerializableReponse : public virtual IInterface {
public:
    static constexpr TGUID IID{0x1F7C5E20, 0x3B9A, 0x4C61, {0x8E, 0x02, 0x55, 0xA1, 0x7B, 0x30, 0xC4, 0x02}};
    virtual void EcrireReponse(IFormatter* formateur) = 0;
    virtual void LireReponse(IFormatter* formateur) = 0;

protected:
    ~ISerializableReponse() = default;
};

class ISerializableDeclaration : public virtual IInterface {
public:
    static constexpr TGUID IID{0x1F7C5E20, 0x3B9A, 0x4C61, {0x8E, 0x02, 0x55, 0xA1, 0x7B, 0x30, 0xC4, 0x03}};
    virtual void EcrireDeclaration(IFormatter* formateur) = 0;
    virtual void LireDeclaration(IFormatter* formateur) = 0;

protected:
    ~ISerializableDeclaration() = default;
};

class ISerializableParReference : public virtual IInterface {
public:
    static constexpr TGUID IID{0x1F7C5E20, 0x3B9A, 0x4C61, {0x8E, 0x02, 0x55, 0xA1, 0x7B, 0x30, 0xC4, 0x04}};
    virtual void EcrireReference(IFormatter* formateur) = 0;
    virtual void LireReference(IFormatter* formateur) = 0;

protected:
    ~ISerializableParReference() = default;
};

class ISerializableContenu : public virtual ISerializableParReference {
public:
    static constexpr TGUID IID{0x1F7C5E20, 0x3B9A, 0x4C61, {0x8E, 0x02, 0x55, 0xA1, 0x7B, 0x30, 0xC4, 0x05}};
    virtual void EcrireContenu(IFormatter* formateur) = 0;
    virtual void LireContenu(IFormatter* formateur) = 0;

protected:
    ~ISerializableContenu() = default;
};

#define TVL_CLASSE_ECRITURE(Nom, Parent)                                                                    \
    class Nom : public Parent {                                                                             \
        TVL_CLASSE(Nom)                                                                                     \
    };

TVL_CLASSE_ECRITURE(TFSModeRequete, TCustomFormatSerialisation)
TVL_CLASSE_ECRITURE(TFSModeReponse, TCustomFormatSerialisation)
TVL_CLASSE_ECRITURE(TFSDeclarationObjet, TCustomFormatSerialisation)
TVL_CLASSE_ECRITURE(TFSObjetParReference, TCustomFormatSerialisation)
TVL_CLASSE_ECRITURE(TFSContenuObjet, TFSObjetParReference)

// The class-level operations of a writer class (none for a class that is not one).
const TOperationsFormatSerialisation* OperationsEcriture(ClasseRef classeEcriture);
// The writer class's Ecrire or Lire of the object; nothing for a class without operations.
void EcrireSelonFormat(ClasseRef classeEcriture, TObjet* objet, IFormatter* formateur);
void LireSelonFormat(ClasseRef classeEcriture, TObjet* objet, IFormatter* formateur);

void InitialiserFormatsSerialisation();

} // namespace tvl
