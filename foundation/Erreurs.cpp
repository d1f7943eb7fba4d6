/*
 * Keeps trees of nodes in which a father owns its children, and builds error reports on them.
 * Attaching and detaching go through AjouterFils and RetirerFils, which keep the child list and
 * the father pointer in agreement and report each change through the virtual SetPere.
 * TArbreTemporaire uses that call to move a node in or out of the collector, so a node has either
 * a father or a place there. TErreur adds a message, written and read ahead of the children.
 */
#include "foundation/Erreurs.h"

#include "foundation/Temporaires.h"
#include "foundation/TraiterInstance.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TArbre, TCustomSerializable, CreerSerialisable<TArbre>, CreerVierge<TArbre>)
TVL_DEFINIR_CLASSE(TArbreTemporaire, TArbre, CreerSerialisable<TArbreTemporaire>, CreerVierge<TArbreTemporaire>)
TVL_DEFINIR_CLASSE(TErreur, TArbreTemporaire, CreerSerialisable<TErreur>, CreerVierge<TErreur>)

// ---- TArbre

TArbre::TArbre() : fils_(std::make_unique<TListeObjetsInterfacable>(true)) {}
TArbre::TArbre(TVierge) : TCustomSerializable(Vierge), fils_(std::make_unique<TListeObjetsInterfacable>(true)) {}
TArbre::~TArbre() = default;

bool TArbre::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ITracable::IID) {
        // The delegate is created on first request and then kept by the node, so the pointer
        // handed out is good only while the node lives.
        if (!delegue_) delegue_ = std::make_unique<_TDELEGUE_TRACABLE_<TArbre>>(this);
        *sortie = static_cast<ITracable*>(delegue_.get());
        return true;
    }
    return TCustomSerializable::GetInterface(iid, sortie);
}

void TArbre::SetPere(TArbre* pere) { pere_ = pere; }

// Depth-first search of the whole subtree; a node contains itself.
bool TArbre::Contient(const TArbre* noeud) const {
    if (noeud == this) return true;
    for (int32_t i = 0; i < NombreFils(); ++i)
        if (Fils(i)->Contient(noeud)) return true;
    return false;
}

int32_t TArbre::AjouterFils(TArbre* fils) {
    if (!fils || fils == this || fils->pere_ == this) return -1;
    if (fils->Contient(this)) {
        // Le nouvel enfant est un ancêtre : ce nœud prend d'abord sa place, pour qu'aucun cycle ne se forme.
        if (pere_) pere_->RetirerFils(this);
        if (fils->pere_) fils->pere_->AjouterFils(this);
    }
    if (fils->pere_) fils->pere_->RetirerFils(fils);
    fils->SetPere(this);
    return fils_->Add(fils);
}

void TArbre::RattacherA(TArbre* pere) {
    if (pere) pere->AjouterFils(this);
}

// Accepts a descendant at any depth, and this node itself, detaching it from its own father. The
// node is not destroyed. A root passed to itself returns true with nothing changed.
bool TArbre::RetirerFils(TArbre* noeud) {
    const bool r = noeud && Contient(noeud);
    if (r && noeud->pere_) {
        noeud->pere_->fils_->Extract(noeud);
        noeud->SetPere(nullptr);
    }
    return r;
}

// Visits direct children only and stops at the first one for which the visitor returns true.
bool TArbre::ParcourirFils(TCustomTraiterInstance* visiteur) {
    bool r = false;
    if (!visiteur) return r;
    for (int32_t i = 0; i < NombreFils(); ++i)
        if ((r = visiteur->Traiter(Fils(i)))) break;
    return r;
}

void TArbre::Ecrire(IFormatter* formateur, ClasseRef classeEcriture) {
    formateur->EcrireEntier(NombreFils());
    for (int32_t i = 0; i < NombreFils(); ++i) formateur->EcrireObjet(Fils(i), classeEcriture);
}

void TArbre::Lire(IFormatter* formateur, ClasseRef classeEcriture) {
    // The former children are released before the first read, so a failed read does not bring them
    // back.
    fils_ = std::make_unique<TListeObjetsInterfacable>(true);
    int32_t n = 0;
    if (formateur->LireEntier(n) != 4 || n < 0) throw rtl::EReadError("Erreur de lecture du flux");
    // Pas de réservation d'après le nombre lu : un nombre absurde échoue à la première lecture manquante.
    for (int32_t i = 0; i < n; ++i) {
        // The pointer owns the object until AjouterFils accepts it; on an exception or a refusal
        // (-1) the object is freed here. A null object is skipped, leaving fewer children than
        // announced.
        std::unique_ptr<TObjet> o(formateur->LireObjet(classeEcriture));
        // un fils d'une autre classe est un flux faux, refusé comme tel
        TArbre* fils = dynamic_cast<TArbre*>(o.get());
        if (o && !fils) throw rtl::EReadError("Erreur de lecture du flux : fils qui n'est pas un arbre");
        if (fils && AjouterFils(fils) >= 0) o.release();
    }
}

std::string TArbre::TracerProprietes(TCustomTraceur*) { return {}; }

std::string TArbre::TracerContenu(uint8_t option, TCustomTraceur* traceur) {
    std::string t;
    if (!TraceActive()) return t;
    for (int32_t i = 0; i < NombreFils(); ++i) t += Fils(i)->Tracer(option, traceur);
    return t;
}

std::string TArbre::Tracer(uint8_t option, TCustomTraceur* traceur) {
    return TracerSelonModele(*this, TraceActive(), option, traceur);
}

std::string TArbre::TexteDeTrace() { return TraceActive() ? Tracer(0, nullptr) : std::string(); }

// ---- TArbreTemporaire

TArbreTemporaire::TArbreTemporaire() { Enregistrer(); }

// Takes the node off the collector's list however it dies, so that no pointer to a destroyed node
// stays there.
TArbreTemporaire::~TArbreTemporaire() { Desenregistrer(); }

// A node with a father is freed by that father and must leave the collector, or two owners would
// hold it. Losing its father puts it back.
void TArbreTemporaire::SetPere(TArbre* pere) {
    if (pere) Desenregistrer();
    else Enregistrer();
    TArbre::SetPere(pere);
}

void TArbreTemporaire::Enregistrer() { TRamasseMiettes::Ajouter(this); }
void TArbreTemporaire::Desenregistrer() { TRamasseMiettes::Retirer(this); }
bool TArbreTemporaire::EstEnregistre() { return TRamasseMiettes::IndexDe(this) >= 0; }

bool TArbreTemporaire::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ITemporaire::IID) {
        *sortie = static_cast<ITemporaire*>(this);
        return true;
    }
    return TArbre::GetInterface(iid, sortie);
}

// ---- TErreur

void TErreur::Ecrire(IFormatter* formateur, ClasseRef classeEcriture) {
    formateur->EcrireChaine(message_);
    TArbre::Ecrire(formateur, classeEcriture);
}

void TErreur::Lire(IFormatter* formateur, ClasseRef classeEcriture) {
    const int32_t n = formateur->LireChaine(message_);
    // The length returned must match the text obtained; a mismatch is treated as a cut stream.
    if (n < 0 || static_cast<size_t>(n) != message_.size()) throw rtl::EReadError("Erreur de lecture du flux");
    TArbre::Lire(formateur, classeEcriture);
}

std::string TErreur::TracerProprietes(TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    // The tracer is used directly below, so a null one has to be replaced first.
    if (!traceur) traceur = TraceurParDefaut();
    return TArbre::TracerProprietes(traceur) + traceur->TracerValeur("FMessage", message_);
}

// racine stays null until a step fails, which is how success is told. If only the second of three
// steps fails, the root is created then and has one child. The cause leaves any former father, and
// the new root sits in the collector until it gets a father itself.
void AjouterCause(TErreur*& racine, const std::string& operation, TErreur* cause) {
    if (!cause) return;
    if (!racine) racine = new TErreur(operation);
    cause->RattacherA(racine);
}

void InitialiserErreurs() {
    TGestionnaireNomsDeClasse::EnregistrerClasse(TArbre::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TArbreTemporaire::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TErreur::Classe());
}

} // namespace tvl
