#include "basefile/MultiFichier.h"

namespace tvl {

namespace {

void Dire(const Notification& n) {
    if (n) n();
}

bool EstRacine(const std::string& d) {
    return d == "/" || d == "\\" || (d.size() == 3 && d[1] == ':' && (d[2] == '\\' || d[2] == '/'));
}

} // namespace

void TFichier::SetCharge(bool v) {
    if (v == charge_) return;
    charge_ = v;
    Dire(OnCharge);
    if (!v) SetModifie(false);
}

void TFichier::SetModifie(bool v) {
    if (v == modifie_) return;
    modifie_ = v;
    Dire(OnModifie);
}

void TFichier::SetActive(bool v) {
    if (v == active_) return;
    active_ = v;
    Dire(OnActive);
}

void TFichier::SetRepertoire(const std::string& v) {
    std::string d = v;
    while (d.size() > 1 && (d.back() == '/' || d.back() == '\\') && !EstRacine(d)) d.pop_back();
    if (d == repertoire_) return;
    repertoire_ = d;
    Dire(OnNomFichier);
}

void TFichier::SetNomFichier(const std::string& v) {
    if (v == nomFichier_) return;
    nomFichier_ = v;
    Dire(OnNomFichier);
}

TMultiFichier::TMultiFichier(uint32_t maximum) : maximum_(maximum) {}

TMultiFichier::~TMultiFichier() { Vider(); }

void TMultiFichier::Vider() {
    entrees_.clear();
    indiceCourant_ = -1;
    actives_ = 0;
}

TFichier* TMultiFichier::Entree(int64_t numero) const {
    // a negative number, read as unsigned, is out of range too
    return uint64_t(numero) < entrees_.size() ? entrees_[size_t(numero)].get() : nullptr;
}

bool TMultiFichier::AjouterBase(TMultiFichier* l) {
    if (!l || l->entrees_.size() >= l->maximum_) return false;
    auto f = std::make_unique<TFichier>();
    f->OnCharge = l->surChargement_;
    f->OnNomFichier = l->surNomFichier_;
    f->OnModifie = l->surModification_;
    l->entrees_.push_back(std::move(f));
    if (l->indiceCourant_ == -1) l->indiceCourant_ = 0;
    const uint32_t numero = uint32_t(l->entrees_.size() - 1);
    if (l->SurAjouterBase) l->SurAjouterBase(numero);
    l->actives_ += l->entrees_.back()->Active() ? 1 : 0;
    return true;
}

int TMultiFichier::EnleverBase(TMultiFichier* l, int64_t numero) {
    if (!l) return kSansListe;
    if (l->entrees_.empty()) return kListeVide;
    TFichier* f = l->Entree(numero);
    if (!f) return kHorsListe;
    if (l->SurEnleverBase) l->SurEnleverBase(uint32_t(numero));
    l->actives_ -= f->Active() ? 1 : 0;
    f->SetCharge(false);
    if (numero < l->indiceCourant_) --l->indiceCourant_;
    l->entrees_.erase(l->entrees_.begin() + numero);
    return kFait;
}

uint32_t TMultiFichier::NombreBases(const TMultiFichier* l) { return l ? uint32_t(l->entrees_.size()) : 0; }
int32_t TMultiFichier::DonnerIndiceCourant(const TMultiFichier* l) { return l ? l->indiceCourant_ : -1; }

bool TMultiFichier::EstCharge(const TMultiFichier* l, int64_t n) {
    const TFichier* f = l ? l->Entree(n) : nullptr;
    return f && f->Charge();
}
bool TMultiFichier::EstModifie(const TMultiFichier* l, int64_t n) {
    const TFichier* f = l ? l->Entree(n) : nullptr;
    return f && f->Modifie();
}
bool TMultiFichier::EstActive(const TMultiFichier* l, int64_t n) {
    const TFichier* f = l ? l->Entree(n) : nullptr;
    return f && f->Active();
}
bool TMultiFichier::EstConsulte(const TMultiFichier* l, int64_t n) {
    const TFichier* f = l ? l->Entree(n) : nullptr;
    return f && f->Consulte;
}

void TMultiFichier::MettreCharge(TMultiFichier* l, int64_t n, bool v) {
    if (TFichier* f = l ? l->Entree(n) : nullptr) f->SetCharge(v);
}
void TMultiFichier::MettreModifie(TMultiFichier* l, int64_t n, bool v) {
    if (TFichier* f = l ? l->Entree(n) : nullptr) f->SetModifie(v);
}
void TMultiFichier::MettreActive(TMultiFichier* l, int64_t n, bool v) {
    TFichier* f = l ? l->Entree(n) : nullptr;
    if (!f || f->Active() == v) return;
    f->SetActive(v);
    if (v) ++l->actives_;
    else --l->actives_;
}
void TMultiFichier::MettreNomFichier(TMultiFichier* l, int64_t n, const std::string& v) {
    if (TFichier* f = l ? l->Entree(n) : nullptr) f->SetNomFichier(v);
}
void TMultiFichier::MettreRepertoire(TMultiFichier* l, int64_t n, const std::string& v) {
    if (TFichier* f = l ? l->Entree(n) : nullptr) f->SetRepertoire(v);
}
std::string TMultiFichier::DonnerNomFichier(const TMultiFichier* l, int64_t n) {
    const TFichier* f = l ? l->Entree(n) : nullptr;
    return f ? f->NomFichier() : std::string();
}
std::string TMultiFichier::DonnerRepertoire(const TMultiFichier* l, int64_t n) {
    const TFichier* f = l ? l->Entree(n) : nullptr;
    return f ? f->Repertoire() : std::string();
}

void TMultiFichier::SetSurChargement(Notification n) {
    surChargement_ = n;
    for (auto& f : entrees_) f->OnCharge = n;
}
void TMultiFichier::SetSurNomFichier(Notification n) {
    surNomFichier_ = n;
    for (auto& f : entrees_) f->OnNomFichier = n;
}
void TMultiFichier::SetSurModificationBase(Notification n) {
    surModification_ = n;
    for (auto& f : entrees_) f->OnModifie = n;
}

} // namespace tvl
