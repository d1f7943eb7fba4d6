#include "foundation/ServicesApplication.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

namespace tvl {

TVL_DEFINIR_CLASSE(TServiceVelmar, TObjetAbonnant)
TVL_DEFINIR_CLASSE(TServiceObjets, TServiceVelmar)
TVL_DEFINIR_CLASSE(TServiceInterfaces, TServiceVelmar)
TVL_DEFINIR_CLASSE(TServiceObjetsApp, TClasseFinalisable)
TVL_DEFINIR_CLASSE(TServiceInterfacesApp, TClasseFinalisable)
TVL_DEFINIR_CLASSE(TServicesApplication, TClasseFinalisable, nullptr, nullptr, &TServicesApplication::Finaliser)

namespace {
TypeEventId evenementEtatModifie = 0;
TypeEventId evenementExecute = 0;
} // namespace

TypeEventId TServiceVelmar::EvenementEtatModifie() { return evenementEtatModifie; }
TypeEventId TServiceVelmar::EvenementExecute() { return evenementExecute; }

void InitialiserServicesApplication() {
    evenementEtatModifie = TObjetAbonnant::NouvelEvenement();
    evenementExecute = TObjetAbonnant::NouvelEvenement();
}

// ---- TServiceVelmar

TServiceVelmar::TServiceVelmar(const std::string& nom, uint8_t rang) : nom_(nom), rang_(rang) {}

TServiceVelmar::~TServiceVelmar() {
    actif_ = false;
    TServicesApplication::RetirerService(this);
}

bool TServiceVelmar::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IServiceVelmar::IID) {
        *sortie = static_cast<IServiceVelmar*>(this);
        return true;
    }
    return TObjetAbonnant::GetInterface(iid, sortie);
}

void TServiceVelmar::SetActif(bool valeur) {
    if (valeur == actif_) return;
    actif_ = valeur;
    Notifier(evenementEtatModifie, nullptr);
}

TObjet* TServiceVelmar::Executer() {
    if (!actif_ || enCours_) return nullptr;
    enCours_ = true;
    TObjet* r = nullptr;
    try {
        r = Traiter();
        if (r) Notifier(evenementExecute, r);
    } catch (...) {
        // Laissé « en cours », le service ne tournerait plus de la session (le ramasse-miettes
        // cesserait de libérer les temporaires) : le prochain temps d'oisiveté le relance.
        enCours_ = false;
        throw;
    }
    enCours_ = false;
    if (UnCoup) SetActif(false);
    return r;
}

void TServiceVelmar::Terminer() {
    if (termine_) return;
    termine_ = true;
    Executer();
    actif_ = false;
    LibererAbonnements();
}

// ---- TablePositions

namespace {
TObjet* const kTombe = reinterpret_cast<TObjet*>(uintptr_t{1});
}

size_t TablePositions::Case(const TObjet* objet) const noexcept {
    auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(objet) >> 4);
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 20) & (cases_.size() - 1);
}

size_t TablePositions::Indice(const TObjet* objet) const noexcept {
    if (cases_.empty() || !objet || objet == kTombe) return SIZE_MAX;
    for (size_t i = Case(objet);; i = (i + 1) & (cases_.size() - 1)) {
        if (cases_[i].first == objet) return i;
        if (!cases_[i].first) return SIZE_MAX;
    }
}

size_t* TablePositions::Trouver(const TObjet* objet) noexcept {
    const size_t i = Indice(objet);
    return i == SIZE_MAX ? nullptr : &cases_[i].second;
}

void TablePositions::Poser(TObjet* objet, size_t position) {
    if (size_t* p = Trouver(objet)) {
        *p = position;
        return;
    }
    if ((nombre_ + tombes_ + 1) * 2 > cases_.size())
        // Pleine de vivants : double ; pleine de places effacées : reconstruite à la même taille
        // (le coût se répartit sur les effacements qui l'ont remplie). Elle ne rétrécit pas.
        Redimensionner(std::max<size_t>(nombre_ * 4 > cases_.size() ? cases_.size() * 2 : cases_.size(), 64));
    size_t i = Case(objet);
    while (cases_[i].first && cases_[i].first != kTombe) i = (i + 1) & (cases_.size() - 1);
    if (cases_[i].first == kTombe) --tombes_;
    cases_[i] = {objet, position};
    ++nombre_;
}

bool TablePositions::Effacer(const TObjet* objet) noexcept {
    const size_t i = Indice(objet);
    if (i == SIZE_MAX) return false;
    cases_[i].first = kTombe;
    --nombre_;
    ++tombes_;
    return true;
}

void TablePositions::Redimensionner(size_t capacite) {
    std::vector<std::pair<TObjet*, size_t>> anciennes(capacite, {nullptr, 0});
    anciennes.swap(cases_);
    nombre_ = tombes_ = 0;
    for (const auto& c : anciennes)
        if (c.first && c.first != kTombe) Poser(c.first, c.second);
}

// ---- TServiceObjets

TServiceObjets::TServiceObjets(const std::string& nom, uint8_t rang, bool possedeObjets, ClasseRef proprietaire)
    : TServiceVelmar(nom, rang), proprietaire_(proprietaire), possede_(possedeObjets) {}

TServiceObjets::~TServiceObjets() {
    // Premier ajouté, premier libéré ; un destructeur qui inscrit un objet le voit libéré aussi.
    while (TObjet* o = ExtrairePremier())
        if (possede_) delete o;
    if (proprietaire_) {
        auto* ops = static_cast<const TOperationsServiceApp*>(proprietaire_->operations);
        if (ops && ops->GetService() == this) ops->SetService(nullptr);
    }
}

bool TServiceObjets::Ajouter(TObjet* objet) {
    if (!objet || positions_.Trouver(objet)) return false;
    positions_.Poser(objet, objets_.size());
    objets_.push_back(objet);
    return true;
}

bool TServiceObjets::Retirer(TObjet* objet) {
    size_t* p = positions_.Trouver(objet);
    if (!p) return false;
    objets_[*p] = nullptr;
    positions_.Effacer(objet);
    // Les places vides ne dépassent jamais de beaucoup les objets présents.
    if (objets_.size() - debut_ > 2 * positions_.Nombre() + 64) Tasser();
    return true;
}

int32_t TServiceObjets::IndexDe(TObjet* objet) {
    if (!positions_.Trouver(objet)) return -1;
    if (objets_.size() - debut_ != positions_.Nombre()) Tasser();
    return static_cast<int32_t>(*positions_.Trouver(objet));
}

TObjet* TServiceObjets::ExtrairePremier() {
    while (debut_ < objets_.size() && !objets_[debut_]) ++debut_;
    if (debut_ >= objets_.size()) {
        objets_.clear();
        debut_ = 0;
        return nullptr;
    }
    TObjet* o = objets_[debut_];
    objets_[debut_++] = nullptr;
    positions_.Effacer(o);
    return o;
}

void TServiceObjets::Tasser() {
    size_t j = 0;
    for (size_t i = debut_; i < objets_.size(); ++i)
        if (TObjet* o = objets_[i]) {
            objets_[j] = o;
            positions_.Poser(o, j++);
        }
    objets_.resize(j);
    debut_ = 0;
}

// ---- TServiceInterfaces

TServiceInterfaces::TServiceInterfaces(const std::string& nom, uint8_t rang, ClasseRef proprietaire)
    : TServiceVelmar(nom, rang), proprietaire_(proprietaire) {}

TServiceInterfaces::~TServiceInterfaces() {
    interfaces_.clear();
    if (proprietaire_) {
        auto* ops = static_cast<const TOperationsServiceApp*>(proprietaire_->operations);
        if (ops && ops->GetService() == this) ops->SetService(nullptr);
    }
}

int32_t TServiceInterfaces::IndexDe(IInterface* interface) const noexcept {
    if (!interface) return -1;
    TObjet* o = interface->Objet();
    for (size_t i = 0; i < interfaces_.size(); ++i)
        if (interfaces_[i]->Objet() == o) return static_cast<int32_t>(i);
    return -1;
}

bool TServiceInterfaces::Ajouter(IInterface* interface) {
    if (!interface || IndexDe(interface) >= 0) return false;
    interfaces_.push_back(interface);
    return true;
}

bool TServiceInterfaces::Retirer(IInterface* interface) {
    const int32_t i = IndexDe(interface);
    if (i < 0) return false;
    interfaces_.erase(interfaces_.begin() + i);
    return true;
}

// ---- Classes d'accès

TServiceVelmar* ServiceExistant(ClasseRef acces) {
    auto* ops = acces ? static_cast<const TOperationsServiceApp*>(acces->operations) : nullptr;
    return ops ? ops->GetService() : nullptr;
}

TServiceVelmar* ServiceDeClasse(ClasseRef acces) {
    auto* ops = acces ? static_cast<const TOperationsServiceApp*>(acces->operations) : nullptr;
    if (!ops) return nullptr;
    if (TServiceVelmar* s = ops->GetService()) return s;
    TServiceVelmar* s = ops->CreerService();
    ops->SetService(s);
    TServicesApplication::EnregistrerService(s);
    EnregistrerClasseFinalisable(acces);
    return s;
}

TServiceObjets* TServiceObjetsApp::Service(ClasseRef acces) {
    return static_cast<TServiceObjets*>(ServiceDeClasse(acces));
}
bool TServiceObjetsApp::Ajouter(ClasseRef acces, TObjet* objet) {
    TServiceObjets* s = Service(acces);
    return s && s->Ajouter(objet);
}
bool TServiceObjetsApp::Retirer(ClasseRef acces, TObjet* objet) {
    auto* s = static_cast<TServiceObjets*>(ServiceExistant(acces));
    return s && s->Retirer(objet);
}
int32_t TServiceObjetsApp::IndexDe(ClasseRef acces, TObjet* objet) {
    auto* s = static_cast<TServiceObjets*>(ServiceExistant(acces));
    return s ? s->IndexDe(objet) : -3;
}

TServiceInterfaces* TServiceInterfacesApp::Service(ClasseRef acces) {
    return static_cast<TServiceInterfaces*>(ServiceDeClasse(acces));
}
bool TServiceInterfacesApp::Ajouter(ClasseRef acces, IInterface* interface) {
    TServiceInterfaces* s = Service(acces);
    return s && s->Ajouter(interface);
}
bool TServiceInterfacesApp::Retirer(ClasseRef acces, IInterface* interface) {
    auto* s = static_cast<TServiceInterfaces*>(ServiceExistant(acces));
    return s && s->Retirer(interface);
}

// ---- TServicesApplication

namespace {
std::unique_ptr<std::array<std::vector<IServiceVelmar*>, 3>> listesServices;

template <class F> void ParcourirServices(F f) {
    for (size_t rang = 0; rang < 3 && listesServices; ++rang) {
        const size_t n = (*listesServices)[rang].size();
        for (size_t i = 0; i < n && listesServices && i < (*listesServices)[rang].size(); ++i)
            f((*listesServices)[rang][i]);
    }
}
} // namespace

bool TServicesApplication::EnregistrerService(IServiceVelmar* service) {
    if (!service) return false;
    if (!listesServices) {
        EnregistrerClasseFinalisable(TServicesApplication::Classe());
        listesServices = std::make_unique<std::array<std::vector<IServiceVelmar*>, 3>>();
    }
    const uint8_t rang = std::min<uint8_t>(service->GetRang(), 2);
    for (uint8_t r = 0; r < 3; ++r) {
        if (r == rang) continue;
        auto& l = (*listesServices)[r];
        l.erase(std::remove(l.begin(), l.end(), service), l.end());
    }
    auto& l = (*listesServices)[rang];
    if (std::find(l.begin(), l.end(), service) != l.end()) return false;
    l.push_back(service);
    service->SetActif(true);
    return true;
}

void TServicesApplication::RetirerService(IServiceVelmar* service) {
    if (!listesServices) return;
    for (auto& l : *listesServices) l.erase(std::remove(l.begin(), l.end(), service), l.end());
}

void TServicesApplication::ExecuterServices() {
    ParcourirServices([](IServiceVelmar* s) { s->Executer(); });
}

void TServicesApplication::DesactiverServices() {
    ParcourirServices([](IServiceVelmar* s) { s->SetActif(false); });
}

void TServicesApplication::Finaliser() { listesServices.reset(); }

} // namespace tvl
