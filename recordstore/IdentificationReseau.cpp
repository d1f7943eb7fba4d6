#include "recordstore/IdentificationReseau.h"

#include <QUuid>
#include <cstring>
#include <map>
#include <memory>

#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TGestionnaireIdentificationReseau, TClasseFinalisable, nullptr, nullptr,
                   &TGestionnaireIdentificationReseau::Finaliser)

namespace {
// Not owning its objects.
std::unique_ptr<std::map<TIdentifiantReseau, TObjet*>> registreIdentificationReseau;

int64_t Moitie(const TIdentifiantReseau& i, int debut) {
    uint64_t v = 0;
    for (int k = 7; k >= 0; --k) v = (v << 8) | i.Octets[static_cast<size_t>(debut + k)];
    return static_cast<int64_t>(v);
}
} // namespace

bool TIdentifiantReseau::EstNul() const noexcept {
    for (uint8_t o : Octets)
        if (o) return false;
    return true;
}

bool operator<(const TIdentifiantReseau& a, const TIdentifiantReseau& b) noexcept {
    const int64_t a1 = Moitie(a, 0), b1 = Moitie(b, 0);
    if (a1 != b1) return a1 < b1;
    return Moitie(a, 8) < Moitie(b, 8);
}

bool TGestionnaireIdentificationReseau::Enregistrer(TObjet* objet) {
    IObjetReseau* o = Supports<IObjetReseau>(objet);
    if (!o) return false;
    TIdentifiantReseau id;
    o->GetIdentifiant(id);
    if (id.EstNul()) {
        NouvelIdentifiant(id);
        o->SetIdentifiant(id);
    }
    if (!registreIdentificationReseau) {
        registreIdentificationReseau = std::make_unique<std::map<TIdentifiantReseau, TObjet*>>();
        EnregistrerClasseFinalisable(Classe());
    }
    (*registreIdentificationReseau)[id] = objet;
    return true;
}

bool TGestionnaireIdentificationReseau::Desenregistrer(TObjet* objet) {
    IObjetReseau* o = Supports<IObjetReseau>(objet);
    if (!registreIdentificationReseau || !o) return false;
    TIdentifiantReseau id;
    o->GetIdentifiant(id);
    if (id.EstNul()) return false;
    bool resultat = false;
    auto it = registreIdentificationReseau->find(id);
    if (it != registreIdentificationReseau->end() && it->second == objet) {
        registreIdentificationReseau->erase(it);
        resultat = true;
    }
    o->SetIdentifiant(TIdentifiantReseau{});
    return resultat;
}

TObjet* TGestionnaireIdentificationReseau::Trouver(const TIdentifiantReseau& identifiant) {
    if (!registreIdentificationReseau) return nullptr;
    auto it = registreIdentificationReseau->find(identifiant);
    return it == registreIdentificationReseau->end() ? nullptr : it->second;
}

void TGestionnaireIdentificationReseau::Finaliser() { registreIdentificationReseau.reset(); }

void NouvelIdentifiant(TIdentifiantReseau& identifiant) {
    const QByteArray o = QUuid::createUuid().toRfc4122();
    std::memcpy(identifiant.Octets.data(), o.constData(), 16);
}

void EcrireIdentifiant(const TIdentifiantReseau& identifiant, IFormatter* formateur) {
    formateur->EcrireBuffer(identifiant.Octets.data(), 16);
}

void LireIdentifiant(TIdentifiantReseau& identifiant, IFormatter* formateur) {
    // A cut stream would leave a half identifier that could name another live object.
    if (formateur->LireBuffer(identifiant.Octets.data(), 16) != 16) {
        identifiant = {};
        throw rtl::EReadError("Identifiant r\xE9seau incomplet");
    }
}

} // namespace tvl
