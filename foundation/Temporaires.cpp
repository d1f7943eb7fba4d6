/*
 * Hands temporary objects to an application-wide collector that deletes them in one pass, and
 * provides the shared base of lists that carry an activity flag and four option bits. A temporary
 * joins the collector on request and withdraws in its destructor; whatever is still listed when
 * Traiter runs is extracted and deleted there. A collectable list entering the collector is first
 * switched off, after which its Collecter no longer walks its elements. Changes made with
 * AjouterOptions and RetirerOptions, and the collection itself, travel down to the elements that
 * answer ICollectable.
 */
#include "foundation/Temporaires.h"

#include "foundation/Erreurs.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TObjetTemporaire, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TServiceRamasseMiettes, TServiceObjets)
TVL_DEFINIR_CLASSE_ACCES(TRamasseMiettes, TServiceObjetsApp)
TVL_DEFINIR_CLASSE(TCustomCollectable, TListeObjetsInterfacable)
TVL_DEFINIR_CLASSE(TChaineCollectable, TObjet)

// ---- Temporaires

TObjetTemporaire::TObjetTemporaire(bool enregistrer) {
    // Registration happens in the base constructor, so the object is already listed while the
    // constructors of derived classes have yet to run.
    if (enregistrer) Enregistrer();
}

// Runs whether or not the object was ever registered, so Retirer is also called with objects
// absent from the list, such as one that Traiter has just extracted.
TObjetTemporaire::~TObjetTemporaire() { Desenregistrer(); }

void TObjetTemporaire::Enregistrer() { TRamasseMiettes::Ajouter(this); }
void TObjetTemporaire::Desenregistrer() { TRamasseMiettes::Retirer(this); }

// ---- Ramasse-miettes

TServiceVelmar* TRamasseMiettes::CreerService() { return new TServiceRamasseMiettes(); }

TServiceRamasseMiettes::TServiceRamasseMiettes()
    : TServiceObjets("TRamasseMiettes", 1, true, TRamasseMiettes::Classe()) {}

// Terminer is called from this body because a virtual call made here still reaches this class's
// overrides; in the base destructor it would no longer do so.
TServiceRamasseMiettes::~TServiceRamasseMiettes() { Terminer(); }

bool TServiceRamasseMiettes::Ajouter(TObjet* objet) {
    // Switching off comes before insertion, so a SurChangementEtat handler runs while the object
    // is not yet in the list.
    if (objet && objet->InheritsFrom(TCustomCollectable::Classe()))
        static_cast<TCustomCollectable*>(objet)->SetCollecteActive(false);
    return TServiceObjets::Ajouter(objet);
}

TObjet* TServiceRamasseMiettes::Traiter() {
    // L'objet sort de la liste avant d'être libéré : son destructeur ne l'y trouve plus.
    while (TObjet* o = ExtrairePremier()) delete o;
    return nullptr;
}

// ---- Ensembles d'options

std::string TexteEnsembleOptions(TypeOptions options, const char* const noms[4]) {
    // Bits are scanned upwards and each unbroken run is written by fermer. With options 13 and the
    // collection names, bit 0 closes at j = 1 as "OC_Globale", bits 2 and 3 form a run, and the
    // result is "[OC_Globale,OC_AvecTrace..OC_AvecMessage]". Zero gives "[]", and bits above 3 are
    // ignored.
    std::string t;
    int debut = 0, suite = 0;
    auto fermer = [&](int fin) {
        if (!t.empty()) t += ",";
        if (suite >= 2) {
            t += noms[debut];
            t += "..";
        }
        t += noms[fin];
        suite = 0;
    };
    for (int j = 0; j < 4; ++j) {
        if (options & (1u << j)) {
            if (suite == 0) debut = j;
            ++suite;
        } else if (suite > 0) {
            fermer(j - 1);
        }
    }
    // A run that reaches bit 3 meets no clear bit to end it inside the loop.
    if (suite > 0) fermer(3);
    return "[" + t + "]";
}

namespace {
const char* const kNomsCollecte[4] = {"OC_Globale", "OC_AvecDestruction", "OC_AvecTrace", "OC_AvecMessage"};
}

std::string TChaineCollectable::NomOption(int option) {
    return option >= 0 && option < 4 ? kNomsCollecte[option] : "Inconnu";
}

std::string TChaineCollectable::TexteOptions(TypeOptions options) { return TexteEnsembleOptions(options, kNomsCollecte); }

// ---- Listes à options

TListeAOptions::TListeAOptions(bool possedeObjets, const char* nomDrapeau, std::string (*texteOptions)(TypeOptions))
    : TListeObjetsInterfacable(possedeObjets), nomDrapeau_(nomDrapeau), texteOptions_(texteOptions) {}

TListeAOptions::~TListeAOptions() = default;

bool TListeAOptions::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ITracable::IID) {
        // The delegate is built at the first request and owned by the list, so the pointer handed
        // out is valid no longer than the list itself.
        if (!delegue_) delegue_ = std::make_unique<_TDELEGUE_TRACABLE_<TListeAOptions>>(this);
        *sortie = static_cast<ITracable*>(delegue_.get());
        return true;
    }
    return TListeObjetsInterfacable::GetInterface(iid, sortie);
}

// As long as nobody has asked for ITracable there is no delegate, and tracing counts as active.
bool TListeAOptions::TraceActive() const noexcept { return !delegue_ || delegue_->GetTraceActive(); }

std::string TListeAOptions::TracerProprietes(TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    return TracerDrapeauEtOptions(traceur, nomDrapeau_, actif_, texteOptions_(options_));
}

std::string TListeAOptions::TracerContenu(uint8_t option, TCustomTraceur* traceur) {
    std::string t;
    for (int32_t i = 0; i < Count(); ++i) t += TracerInstance(Items(i), option, traceur);
    return t;
}

std::string TListeAOptions::Tracer(uint8_t option, TCustomTraceur* traceur) {
    return TracerSelonModele(*this, TraceActive(), option, traceur);
}

std::string TListeAOptions::TexteDeTrace() { return TraceActive() ? Tracer(0, nullptr) : std::string(); }

// ---- Collectables

TCustomCollectable::TCustomCollectable(bool possedeObjets)
    : TListeAOptions(possedeObjets, "CollecteActive", &TChaineCollectable::TexteOptions) {}

bool TCustomCollectable::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ICollectable::IID) {
        *sortie = static_cast<ICollectable*>(this);
        return true;
    }
    return TListeAOptions::GetInterface(iid, sortie);
}

ICollectable* TCustomCollectable::SetOptions(TypeOptions options) {
    // Replaces the mask of this list alone; unlike AjouterOptions, it leaves the elements' masks
    // as they are.
    options_ = options;
    return this;
}

void TCustomCollectable::SetCollecteActive(bool valeur) {
    // Setting the current value again does not fire SurChangementEtat; on a real change the flag
    // is stored first, so the handler reads the new state.
    if (valeur == actif_) return;
    actif_ = valeur;
    if (SurChangementEtat) SurChangementEtat(this);
}

void TCustomCollectable::AjouterOptions(TypeOptions options) {
    options_ |= options;
    PourChaqueElement(&ICollectable::AjouterOptions, options);
}

void TCustomCollectable::RetirerOptions(TypeOptions options) {
    // The complement is computed as an int, hence the cast back to eight bits. Removing 4 from 13
    // leaves 9.
    options_ &= static_cast<TypeOptions>(~options);
    PourChaqueElement(&ICollectable::RetirerOptions, options);
}

void TCustomCollectable::Collecter(TypeOptions options, TErreur*& erreur) {
    // Elements receive the options common to the request and this list's mask: a request of 6
    // against a mask of 13 passes 4 down.
    ParcourirElements(&ICollectable::Collecter, options, "TCustomCollectable.Collecter", erreur);
    if (erreur && SurErreur) SurErreur(this, erreur);
}

} // namespace tvl
