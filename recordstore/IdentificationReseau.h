#pragma once
// Network objects: a 16-byte identifier per object that peers must be able to name, and the
// global registry from an identifier to the live object holding it.
#include <array>
#include <cstdint>

#include "foundation/Serialisation.h"

namespace tvl {

struct TIdentifiantReseau {
    std::array<uint8_t, 16> Octets{};
    bool EstNul() const noexcept;
    friend bool operator==(const TIdentifiantReseau&, const TIdentifiantReseau&) = default;
    // Two signed 64-bit integers, the first 8 bytes first.
    friend bool operator<(const TIdentifiantReseau& a, const TIdentifiantReseau& b) noexcept;
};

// Also serialisable (through ISerializable of its class, not of this interface).
class IObjetReseau : public virtual IInterface {
public:
    static constexpr TGUID IID{0x5B0E2C41, 0x7D3A, 0x4E19, {0x9C, 0x11, 0x2A, 0x6B, 0x84, 0xD0, 0x3F, 0x52}};
    virtual void SetIdentifiant(const TIdentifiantReseau& identifiant) = 0;
    virtual void GetIdentifiant(TIdentifiantReseau& identifiant) = 0;
    virtual void Declarer(class TDeclarationObjetsReseau* declarations) = 0;
    virtual void Parametrer(class TDeclarationObjetsReseau* declarations) = 0;

protected:
    ~IObjetReseau() = default;
};

class TGestionnaireIdentificationReseau : public TClasseFinalisable {
    TVL_CLASSE(TGestionnaireIdentificationReseau)
public:
    static bool Enregistrer(TObjet* objet);
    static bool Desenregistrer(TObjet* objet);
    static TObjet* Trouver(const TIdentifiantReseau& identifiant);
    static void Finaliser();
};

void NouvelIdentifiant(TIdentifiantReseau& identifiant);
void EcrireIdentifiant(const TIdentifiantReseau& identifiant, IFormatter* formateur);
void LireIdentifiant(TIdentifiantReseau& identifiant, IFormatter* formateur);

} // namespace tvl
