#pragma once
// Événements numérotés : un abonnant garde, pour chaque abonné, la liste des événements demandés et
// les notifie dans l'ordre des abonnés jusqu'au premier qui refuse.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/Associations.h"
#include "foundation/ObjetInterfacable.h"

namespace tvl {

using TypeEventId = int32_t;
// -1 : « tous les événements » quand il est seul dans une liste.
inline constexpr TypeEventId EventIdTous = -1;

struct TypeListeEventId {
    std::vector<TypeEventId> ids;

    bool Contient(TypeEventId id) const noexcept;
    // Même longueur et chaque élément de l'une dans l'autre (l'ordre ne compte pas).
    bool Egale(const TypeListeEventId& autre) const noexcept;
    bool EstTous() const noexcept { return ids.size() == 1 && ids[0] == EventIdTous; }
};

struct TraitsObjetListeEventId {
    using Cle = TObjet*;
    using Valeur = TypeListeEventId;
    static int ComparerCles(const TObjet* a, const TObjet* b) noexcept { return TraitsReference::Comparer(a, b); }
    // Moindre quand sous-ensemble strict, égale quand mêmes éléments, plus grande sinon.
    static int ComparerValeurs(const Valeur& a, const Valeur& b) noexcept;
    static Cle StockerCle(Cle k) { return k; }
    static const Valeur& StockerValeur(const Valeur& v) { return v; }
};

extern template class _TEMPLATE_ASSOC<TraitsObjetListeEventId>;

class TAssociationObjetTypeListeEventId : public _TEMPLATE_ASSOC<TraitsObjetListeEventId> {
    TVL_CLASSE(TAssociationObjetTypeListeEventId)
public:
    TAssociationObjetTypeListeEventId() : _TEMPLATE_ASSOC(TypeListeEventId{}, true, false, false) {}
};

class IAbonnant : public virtual IInterface {
public:
    static constexpr TGUID IID{0x2976B4CE, 0xF0DA, 0x4151, {0x81, 0xAC, 0xA0, 0x0A, 0x66, 0x96, 0xEC, 0xA1}};
    virtual void Abonner(TObjet* abonne, std::initializer_list<TypeEventId> ids) = 0;
    virtual void Desabonner(TObjet* abonne) = 0;
    virtual void Notifier(TypeEventId id, void* donnee) = 0;

protected:
    ~IAbonnant() = default;
};

class IAbonne : public virtual IInterface {
public:
    static constexpr TGUID IID{0x08E95E7E, 0xB296, 0x47C2, {0x8E, 0xA9, 0xAF, 0xB8, 0xDA, 0xEB, 0x13, 0x3F}};
    virtual void AbonnerA(IAbonnant* abonnant, std::initializer_list<TypeEventId> ids) = 0;
    virtual void DesabonnerDe(IAbonnant* abonnant) = 0;
    virtual bool RecevoirEvenement(TObjet* emetteur, TypeEventId id, void* donnee) = 0;

protected:
    ~IAbonne() = default;
};

class TObjetAbonnant : public TObjetInterfacable, public IAbonnant {
    TVL_CLASSE(TObjetAbonnant)
public:
    TObjetAbonnant() = default;
    ~TObjetAbonnant() override;

    // L'identifiant suivant du compteur du processus (1 au premier appel).
    static TypeEventId NouvelEvenement();

    void Abonner(TObjet* abonne, std::initializer_list<TypeEventId> ids) override;
    void Abonner(TObjet* abonne, const std::vector<TypeEventId>& ids);
    void Desabonner(TObjet* abonne) override;
    void Notifier(TypeEventId id, void* donnee) override;

    // La liste de l'abonné (vide quand il n'est pas abonné).
    TypeListeEventId Abonnements(TObjet* abonne);
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

protected:
    // Libère les abonnements (le destructeur des services le fait avant la fin de l'objet).
    void LibererAbonnements();

private:
    TAssociationObjetTypeListeEventId* abonnements_ = nullptr;
};

class TObjetAbonne : public TObjetInterfacable, public IAbonne {
    TVL_CLASSE(TObjetAbonne)
public:
    TObjetAbonne() = default;
    void AbonnerA(IAbonnant* abonnant, std::initializer_list<TypeEventId> ids) override;
    void DesabonnerDe(IAbonnant* abonnant) override;
    // Vrai laisse la notification passer à l'abonné suivant.
    bool RecevoirEvenement(TObjet* emetteur, TypeEventId id, void* donnee) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

} // namespace tvl
