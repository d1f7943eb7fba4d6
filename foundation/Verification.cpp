#include "foundation/Verification.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomVerifiable, TListeObjetsInterfacable)
TVL_DEFINIR_CLASSE(TChaineVerification, TObjet)
TVL_DEFINIR_CLASSE(TServiceVerifiables, TServiceInterfaces)
TVL_DEFINIR_CLASSE(TServiceVerifiablesApplication, TServiceInterfacesApp, nullptr, nullptr,
                   &TAccesService<TServiceVerifiablesApplication>::Finaliser,
                   &TAccesService<TServiceVerifiablesApplication>::operations)
TVL_DEFINIR_CLASSE(TApplicationDBVelmar, TApplicationVelmar, CreerInstance<TApplicationDBVelmar>)

namespace {
TypeEventId evenementErreurVerification = 0;
const char* const kNomsVerification[4] = {"OV_Globale", "OV_AvecCorrection", "OV_AvecTrace", "OV_AvecMessage"};
} // namespace

void InitialiserVerification() { evenementErreurVerification = TObjetAbonnant::NouvelEvenement(); }

std::string TChaineVerification::NomOption(int option) {
    return option >= 0 && option < 4 ? kNomsVerification[option] : "Inconnu";
}

std::string TChaineVerification::TexteOptions(TypeOptions options) {
    return TexteEnsembleOptions(options, kNomsVerification);
}

// ---- TCustomVerifiable

TCustomVerifiable::TCustomVerifiable(bool possedeObjets)
    : TListeAOptions(possedeObjets, "VerificationActive", &TChaineVerification::TexteOptions) {}

bool TCustomVerifiable::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IVerifiable::IID) {
        *sortie = static_cast<IVerifiable*>(this);
        return true;
    }
    return TListeAOptions::GetInterface(iid, sortie);
}

void TCustomVerifiable::SetVerificationActive(bool valeur) {
    if (valeur == actif_) return;
    actif_ = valeur;
    if (SurChangementEtat) SurChangementEtat(this);
}

void TCustomVerifiable::AjouterOptions(TypeOptions options) {
    options_ |= options;
    PourChaqueElement(&IVerifiable::AjouterOptions, options);
}

void TCustomVerifiable::RetirerOptions(TypeOptions options) {
    options_ &= static_cast<TypeOptions>(~options);
    PourChaqueElement(&IVerifiable::RetirerOptions, options);
}

void TCustomVerifiable::Verifier(TypeOptions options, TErreur*& erreur) {
    ParcourirElements(&IVerifiable::Verifier, options, "TCustomVerifiable.Verifier", erreur);
    if (erreur && SurErreur) SurErreur(this, erreur);
}

// ---- TServiceVerifiables

TServiceVerifiables::TServiceVerifiables(const std::string& nom, uint8_t rang, ClasseRef proprietaire)
    : TServiceInterfaces(nom, rang, proprietaire) {}

TServiceVerifiables::~TServiceVerifiables() { Terminer(); }

TypeEventId TServiceVerifiables::EvenementErreurVerification() { return evenementErreurVerification; }

bool TServiceVerifiables::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IVerifiable::IID) {
        *sortie = static_cast<IVerifiable*>(this);
        return true;
    }
    return TServiceInterfaces::GetInterface(iid, sortie);
}

void TServiceVerifiables::AjouterOptions(TypeOptions options) {
    options_ |= options;
    for (IInterface* i : std::vector<IInterface*>(interfaces_))
        if (IVerifiable* v = Supports<IVerifiable>(i)) v->AjouterOptions(options);
}

void TServiceVerifiables::RetirerOptions(TypeOptions options) {
    options_ &= static_cast<TypeOptions>(~options);
    for (IInterface* i : std::vector<IInterface*>(interfaces_))
        if (IVerifiable* v = Supports<IVerifiable>(i)) v->RetirerOptions(options);
}

bool TServiceVerifiables::Ajouter(IInterface* interface) {
    IVerifiable* v = Supports<IVerifiable>(interface);
    return v && TServiceInterfaces::Ajouter(v);
}

bool TServiceVerifiables::Retirer(IInterface* interface) {
    IVerifiable* v = Supports<IVerifiable>(interface);
    return v && TServiceInterfaces::Retirer(v);
}

void TServiceVerifiables::Verifier(TypeOptions options, TErreur*& erreur) {
    if (!(options & options_)) return;
    const int32_t n = Nombre();
    for (int32_t i = 0; i < n && i < Nombre(); ++i) {
        IVerifiable* v = Supports<IVerifiable>(Interface(i));
        if (!v) continue;
        TErreur* e = nullptr;
        v->Verifier(options_, e);
        AjouterCause(erreur, "TServiceVerifiables.Verifier", e);
    }
    if (erreur) SignalerErreur(erreur);
}

TObjet* TServiceVerifiables::Traiter() {
    TErreur* e = nullptr;
    Verifier(options_, e);
    return e;
}

void TServiceVerifiables::SignalerErreur(TErreur* erreur) {
    if (!Proprietaire() || !Proprietaire()->HeriteDe(TServiceVerifiablesApplication::Classe())) return;
    Notifier(evenementErreurVerification, static_cast<TObjet*>(erreur));
    if (TServiceVelmar* s = ServiceExistant(TServiceVerifiablesApplication::Classe())) s->SetActif(false);
}

TServiceVelmar* TServiceVerifiablesApplication::CreerService() {
    return new TServiceVerifiables("ServiceVerifiablesApplication", 0, TServiceVerifiablesApplication::Classe());
}

// ---- TApplicationDBVelmar

TApplicationDBVelmar::TApplicationDBVelmar() {
    TServiceVerifiablesApplication::Service()->Abonner(this, {EventIdTous});
}

TApplicationDBVelmar::~TApplicationDBVelmar() {
    // Un abonné ne se retire pas seul de la liste de son abonnant : on le fait avant de disparaître.
    if (TServiceVelmar* s = ServiceExistant(TServiceVerifiablesApplication::Classe())) s->Desabonner(this);
}

bool TApplicationDBVelmar::RecevoirEvenement(TObjet* emetteur, TypeEventId id, void* donnee) {
    if (id == evenementErreurVerification) {
        IVerifiable* v = Supports<IVerifiable>(emetteur);
        TErreur* e = Transtyper<TErreur>(static_cast<TObjet*>(donnee));
        ReagirErreurVerification(v, e);
    } else {
        IServiceVelmar* s = Supports<IServiceVelmar>(emetteur);
        if (id == TServiceVelmar::EvenementEtatModifie()) ReagirChangementEtatService(s);
    }
    return true;
}

void TApplicationDBVelmar::ReagirErreurVerification(IVerifiable*, TErreur*) {}
void TApplicationDBVelmar::ReagirChangementEtatService(IServiceVelmar*) {}

} // namespace tvl
