#include "foundation/Evenements.h"

#include <algorithm>

namespace tvl {

template class _TEMPLATE_ASSOC<TraitsObjetListeEventId>;

TVL_DEFINIR_CLASSE(TAssociationObjetTypeListeEventId, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TObjetAbonnant, TObjetInterfacable, CreerInstance<TObjetAbonnant>)
TVL_DEFINIR_CLASSE(TObjetAbonne, TObjetInterfacable, CreerInstance<TObjetAbonne>)

bool TypeListeEventId::Contient(TypeEventId id) const noexcept {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool TypeListeEventId::Egale(const TypeListeEventId& autre) const noexcept {
    if (ids.size() != autre.ids.size()) return false;
    for (TypeEventId id : ids)
        if (!autre.Contient(id)) return false;
    return true;
}

int TraitsObjetListeEventId::ComparerValeurs(const Valeur& a, const Valeur& b) noexcept {
    if (a.Egale(b)) return 0;
    if (a.ids.size() < b.ids.size() && std::all_of(a.ids.begin(), a.ids.end(), [&](TypeEventId i) { return b.Contient(i); }))
        return -1;
    return 1;
}

namespace {
TypeEventId compteurEvenements = 0;
}

TypeEventId TObjetAbonnant::NouvelEvenement() { return ++compteurEvenements; }

TObjetAbonnant::~TObjetAbonnant() { LibererAbonnements(); }

void TObjetAbonnant::LibererAbonnements() {
    delete abonnements_;
    abonnements_ = nullptr;
}

bool TObjetAbonnant::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IAbonnant::IID) {
        *sortie = static_cast<IAbonnant*>(this);
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

void TObjetAbonnant::Abonner(TObjet* abonne, std::initializer_list<TypeEventId> ids) {
    Abonner(abonne, std::vector<TypeEventId>(ids));
}

void TObjetAbonnant::Abonner(TObjet* abonne, const std::vector<TypeEventId>& ids) {
    const TypeListeEventId l{ids};
    if (!abonnements_) abonnements_ = new TAssociationObjetTypeListeEventId();
    const TypeListeEventId c = abonnements_->Valeur(abonne);
    if (c.EstTous()) {
        abonnements_->Affecter(abonne, l);
        return;
    }
    TypeListeEventId m = c;
    for (TypeEventId id : l.ids)
        if (!m.Contient(id)) m.ids.push_back(id);
    abonnements_->Affecter(abonne, m);
}

void TObjetAbonnant::Desabonner(TObjet* abonne) {
    if (abonnements_) abonnements_->Affecter(abonne, TypeListeEventId{});
}

TypeListeEventId TObjetAbonnant::Abonnements(TObjet* abonne) {
    return abonnements_ ? abonnements_->Valeur(abonne) : TypeListeEventId{};
}

void TObjetAbonnant::Notifier(TypeEventId id, void* donnee) {
    if (!abonnements_) return;
    // On parcourt une photographie des abonnés prise au départ ; un abonné retiré entre-temps (par
    // un autre abonné, ou par lui-même) n'est plus appelé, et les abonnements posés pendant la
    // notification ne reçoivent que les suivantes.
    std::vector<TObjet*> abonnes;
    abonnes.reserve(static_cast<size_t>(abonnements_->Nombre()));
    for (int32_t i = 0; i < abonnements_->Nombre(); ++i) abonnes.push_back(abonnements_->CleA(i));
    for (TObjet* a : abonnes) {
        if (!abonnements_) return;
        const TypeListeEventId liste = abonnements_->Valeur(a);
        if (!(liste.Contient(id) || liste.EstTous())) continue;
        IAbonne* i = Supports<IAbonne>(a);
        if (i && !i->RecevoirEvenement(this, id, donnee)) break;
    }
}

bool TObjetAbonne::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IAbonne::IID) {
        *sortie = static_cast<IAbonne*>(this);
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

void TObjetAbonne::AbonnerA(IAbonnant* abonnant, std::initializer_list<TypeEventId> ids) {
    if (abonnant) abonnant->Abonner(this, ids);
}

void TObjetAbonne::DesabonnerDe(IAbonnant* abonnant) {
    if (abonnant) abonnant->Desabonner(this);
}

bool TObjetAbonne::RecevoirEvenement(TObjet*, TypeEventId, void*) { return true; }

} // namespace tvl
