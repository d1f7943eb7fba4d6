#include "recordstore/Interlocuteurs.h"

#include <map>

#include "foundation/Trace.h"
#include "recordstore/OrdresReseau.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TTypeInterlocuteur, TObjetInterfacable, CreerInstance<TTypeInterlocuteur>)
TVL_DEFINIR_CLASSE(TGestionnaireTypesInterlocuteur, TClasseFinalisable, nullptr, nullptr,
                   &TGestionnaireTypesInterlocuteur::Finaliser)
TVL_DEFINIR_CLASSE(TInterlocuteur, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TInterlocuteurReseau, TInterlocuteur)

namespace {
// Class name -> type, owned.
std::unique_ptr<std::map<std::string, std::unique_ptr<TTypeInterlocuteur>>> registreInterlocuteurs;
TInterlocuteur* courant = nullptr;
} // namespace

// ---- TTypeInterlocuteur

TTypeInterlocuteur::~TTypeInterlocuteur() {
    for (TInterlocuteur* i : Interlocuteurs) delete i;
}

int32_t TTypeInterlocuteur::AjouterInterlocuteur(TInterlocuteur* interlocuteur) {
    for (size_t r = 0; r < Interlocuteurs.size(); ++r)
        if (Interlocuteurs[r] == interlocuteur) return static_cast<int32_t>(r);
    Interlocuteurs.push_back(interlocuteur);
    return static_cast<int32_t>(Interlocuteurs.size() - 1);
}

void TTypeInterlocuteur::DebuterTransaction() {
    enTransaction_ = true;
    for (IConnecteurDeDonnee* c : Connecteurs)
        if (auto* t = Supports<ITransactionnel>(static_cast<IInterface*>(c))) t->DebuterTransaction();
}

void TTypeInterlocuteur::TerminerTransaction() {
    enTransaction_ = false;
    for (IConnecteurDeDonnee* c : Connecteurs)
        if (auto* t = Supports<ITransactionnel>(static_cast<IInterface*>(c))) t->TerminerTransaction();
    Formateur.reset();
}

TErreur* TTypeInterlocuteur::SerialiserTransaction(IFormatter* formateur) {
    TErreur* erreur = nullptr;
    for (IConnecteurDeDonnee* c : Connecteurs) {
        auto* t = Supports<ITransactionnel>(static_cast<IInterface*>(c));
        TErreur* e = t ? t->SerialiserTransaction(formateur) : nullptr;
        if (!e) continue;
        if (!erreur) erreur = new TErreur(std::string(ClassName()) + " : SerialiserTransaction");
        e->RattacherA(erreur);
    }
    return erreur;
}

TErreur* TTypeInterlocuteur::ValiderTransaction() {
    Formateur = std::make_unique<TBinaryFormatter>();
    return SerialiserTransaction(Formateur.get());
}

bool TTypeInterlocuteur::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ITransactionnel::IID) {
        *sortie = static_cast<ITransactionnel*>(this);
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

// ---- TGestionnaireTypesInterlocuteur

TTypeInterlocuteur* TGestionnaireTypesInterlocuteur::TypeInterlocuteur(ClasseRef classe) {
    if (!registreInterlocuteurs) {
        registreInterlocuteurs = std::make_unique<std::map<std::string, std::unique_ptr<TTypeInterlocuteur>>>();
        courant = nullptr;
        EnregistrerClasseFinalisable(Classe());
    }
    if (!classe || !classe->creer || !classe->HeriteDe(TTypeInterlocuteur::Classe())) return nullptr;
    auto& t = (*registreInterlocuteurs)[classe->nom];
    if (!t) t.reset(static_cast<TTypeInterlocuteur*>(classe->creer()));
    return t.get();
}

TTypeInterlocuteur* TGestionnaireTypesInterlocuteur::TrouverTypeParNom(const std::string& nomClasse) {
    if (!registreInterlocuteurs) return nullptr;
    auto it = registreInterlocuteurs->find(nomClasse);
    return it == registreInterlocuteurs->end() ? nullptr : it->second.get();
}

TTypeInterlocuteur* TGestionnaireTypesInterlocuteur::TrouverType(ClasseRef classe) {
    return classe ? TrouverTypeParNom(classe->nom) : nullptr;
}

int32_t TGestionnaireTypesInterlocuteur::InscrireInterlocuteur(TInterlocuteur* interlocuteur) {
    if (!interlocuteur || !interlocuteur->TypeInterlocuteur) return -1;
    TTypeInterlocuteur* t = TrouverTypeParNom(interlocuteur->TypeInterlocuteur->ClassName());
    return t ? t->AjouterInterlocuteur(interlocuteur) : -1;
}

TInterlocuteur* TGestionnaireTypesInterlocuteur::InterlocuteurCourant() { return courant; }

void TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(TInterlocuteur* interlocuteur) {
    if (interlocuteur && interlocuteur->TypeInterlocuteur &&
        TrouverTypeParNom(interlocuteur->TypeInterlocuteur->ClassName()))
        courant = interlocuteur;
}

void TGestionnaireTypesInterlocuteur::Finaliser() {
    courant = nullptr;
    registreInterlocuteurs.reset();
}

// ---- Interlocutors

TInterlocuteur::TInterlocuteur(TTypeInterlocuteur* type) : TypeInterlocuteur(type) {
    TGestionnaireTypesInterlocuteur::InscrireInterlocuteur(this);
}

TInterlocuteurReseau::TInterlocuteurReseau(TTypeInterlocuteur* type, TObjet* implementation)
    : TInterlocuteur(type), Implementation(implementation) {}

TErreur* TInterlocuteurReseau::TraiterOrdre(TOrdreReseau* ordre) {
    return TComportementCS::Traiter(Comportement, ordre, this);
}

TErreur* TInterlocuteurReseau::ExecuterLocalement(TObjet* ordre) {
    return Transtyper<TOrdreReseau>(ordre)->Traiter(TComportementLocal::Classe());
}

TErreur* TInterlocuteurReseau::EnvoyerRequete(TOrdreReseau* ordre) {
    if (auto* i = Supports<IInterlocuteurReseau>(Implementation)) return i->EnvoyerOrdre(ordre, {});
    return nullptr;
}

TErreur* TInterlocuteurReseau::EnvoyerOrdre(TOrdreReseau* ordre, const std::string&) {
    if (auto* i = Supports<IInterlocuteurReseau>(Implementation)) return i->EnvoyerOrdre(ordre, {});
    return new TErreur(FormaterTexte("L'interface IInterlocuteurReseau n'est pas impl\xE9ment\xE9" "e par la classe %s",
                                     {std::string(Implementation ? Implementation->ClassName() : "NIL")}));
}

void TInterlocuteurReseau::Transmettre(TObjet* objet) {
    if (auto* i = Supports<IInterlocuteurReseau>(Implementation)) i->Transmettre(objet);
}

bool TInterlocuteurReseau::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IInterlocuteurReseau::IID) {
        *sortie = static_cast<IInterlocuteurReseau*>(this);
        return true;
    }
    if (iid == IComportementLocal::IID) {
        *sortie = static_cast<IComportementLocal*>(this);
        return true;
    }
    if (iid == IComportementEnvoiRequete::IID) {
        *sortie = static_cast<IComportementEnvoiRequete*>(this);
        return true;
    }
    return TInterlocuteur::GetInterface(iid, sortie);
}

} // namespace tvl
