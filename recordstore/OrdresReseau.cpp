/*
 * Carries out orders, objects whose published parameters travel as a request or as an answer.
 * Traiter on an order picks a behaviour class, and the operations table attached to that class
 * runs the order locally, hands it to a context that sends requests, or passes it to the order's
 * interlocutors. Failures come back as TErreur objects, null meaning success; local execution also
 * keeps its result in Erreur, which travels with the answer. The tables filled by
 * DeclarerParametresOrdre give each parameter its direction, so a class must be declared before an
 * order of it builds its parameter list.
 */
#include "recordstore/OrdresReseau.h"

#include <map>
#include <vector>

#include "foundation/ArrayOfDomaine.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConsultationReseau.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreReseau, TSerializable)
TVL_DEFINIR_CLASSE(TOrdreReseauTavelin, TOrdreReseau)

uint32_t CompteurOrdres = 0;

namespace {

// The property tables and directions of the order classes, kept for the whole run.
struct ParametresDeClasse {
    std::vector<TInfoPropriete> proprietes;
    std::vector<uint8_t> sens;
};
// Created by the first declaration. A std::map never moves its entries, so the tables of one class
// stay in place while others are declared.
std::map<ClasseRef, ParametresDeClasse>* declares = nullptr;

TErreur* NonImplemente(ClasseRef comportement, TObjet* objet) {
    return new TErreur(FormaterTexte("Le comportement client serveur %s n'est pas impl\xE9ment\xE9 par la classe %s",
                                     {std::string(comportement->nom), std::string(objet ? objet->ClassName() : "NIL")}));
}

TErreur* TraiterParDefaut(TOrdreReseau* ordre, TObjet*) {
    if (auto* i = Supports<IComportementOrdreParDefaut>(ordre)) return i->TraiterParDefaut();
    return NonImplemente(TComportementOrdreParDefaut::Classe(), ordre);
}

// The context has the first say and receives the order as its argument; failing that, the order
// runs itself with a null argument.
TErreur* TraiterLocal(TOrdreReseau* ordre, TObjet* contexte) {
    if (auto* i = Supports<IComportementLocal>(contexte)) return i->ExecuterLocalement(ordre);
    if (auto* i = Supports<IComportementLocal>(ordre)) return i->ExecuterLocalement(nullptr);
    return NonImplemente(TComportementLocal::Classe(), ordre);
}

// Unlike local handling, this has no fallback on the order, so the error names the context, or NIL
// when there is none.
TErreur* TraiterEnvoi(TOrdreReseau* ordre, TObjet* contexte) {
    if (auto* i = Supports<IComportementEnvoiRequete>(contexte)) return i->EnvoyerRequete(ordre);
    return NonImplemente(TComportementEnvoiRequete::Classe(), contexte);
}

constexpr TOperationsComportement opsParDefaut{&TraiterParDefaut};
constexpr TOperationsComportement opsLocal{&TraiterLocal};
constexpr TOperationsComportement opsEnvoi{&TraiterEnvoi};

} // namespace

// The last argument attaches an operations table to the class itself, which lets
// TComportementCS::Traiter dispatch from a class reference without an instance of the behaviour.
TVL_DEFINIR_CLASSE(TComportementCS, TObjetInterfacable)
TVL_DEFINIR_CLASSE(TComportementOrdreParDefaut, TComportementCS, nullptr, nullptr, nullptr, &opsParDefaut)
TVL_DEFINIR_CLASSE(TComportementLocal, TComportementCS, nullptr, nullptr, nullptr, &opsLocal)
TVL_DEFINIR_CLASSE(TComportementEnvoiRequete, TComportementCS, nullptr, nullptr, nullptr, &opsEnvoi)

TErreur* TComportementCS::Traiter(ClasseRef comportement, TOrdreReseau* ordre, TObjet* contexte) {
    // The static_cast below checks nothing, so a class from outside the TComportementCS family, or
    // one without a table, must be turned away here.
    if (!comportement || !comportement->HeriteDe(TComportementCS::Classe()) || !comportement->operations)
        return NonImplemente(comportement ? comportement : TComportementCS::Classe(), ordre);
    return static_cast<const TOperationsComportement*>(comportement->operations)->Traiter(ordre, contexte);
}

void DeclarerParametresOrdre(ClasseRef classe, std::span<const TParametreOrdre> parametres) {
    if (!declares) declares = new std::map<ClasseRef, ParametresDeClasse>();
    ParametresDeClasse& d = (*declares)[classe];
    // Declaring a class again refills its tables from rank 0 instead of adding to them.
    d.proprietes.clear();
    d.sens.clear();
    int32_t rang = 0;
    for (const TParametreOrdre& p : parametres) {
        // rang and the position in sens advance together; CreerListeParametres relies on this to
        // find the direction of rank r at sens[r].
        d.proprietes.push_back({p.Nom, p.NomDuType, p.Genre, nullptr, rang++, true});
        d.sens.push_back(p.Sens);
    }
    EnregistrerProprietesPubliees(classe, d.proprietes);
    DeclarerClasseSerialisable(classe);
}

// ---- TOrdreReseau

TOrdreReseau::TOrdreReseau(std::unique_ptr<TArrayOfInterlocuteur> interlocuteurs) : TSerializable(true) {
    // Incremented before use: with the counter at 0 the first order gets number 1, so the counter
    // holds the last number given.
    Numero = ++CompteurOrdres;
    Interlocuteurs = std::move(interlocuteurs);
    if (!Interlocuteurs) {
        Interlocuteurs = std::make_unique<TArrayOfInterlocuteur>();
        Interlocuteurs->push_back(TGestionnaireTypesInterlocuteur::InterlocuteurCourant());
    }
}

TErreur* TOrdreReseau::Traiter(ClasseRef comportement) {
    return TComportementCS::Traiter(comportement ? comportement : TComportementOrdreParDefaut::Classe(), this, nullptr);
}

TErreur* TOrdreReseau::TraiterParDefaut() {
    TErreur* erreur = nullptr;
    // An order recreated from a stream carries no interlocutors: it goes where an order made here
    // would, rather than nowhere with no error.
    if (!Interlocuteurs) {
        Interlocuteurs = std::make_unique<TArrayOfInterlocuteur>();
        Interlocuteurs->push_back(TGestionnaireTypesInterlocuteur::InterlocuteurCourant());
    }
    // One failure does not stop the loop. If only the second of three interlocutors fails, the
    // third still gets the order and the result is a root error with one child. The root is
    // created at the first failure, so null means that none failed.
    for (TInterlocuteur* i : *Interlocuteurs) {
        TErreur* e;
        // An order made while no interlocutor was current cannot be carried out anywhere.
        if (!i) e = new TErreur(FormaterTexte("Aucun interlocuteur pour l'ordre %s", {std::string(ClassName())}));
        else e = Transtyper<TInterlocuteurReseau>(i)->TraiterOrdre(this);
        if (!e) continue;
        if (!erreur) erreur = new TErreur("TOrdreReseau.TraiterParDefaut");
        e->RattacherA(erreur);
    }
    return erreur;
}

TErreur* TOrdreReseau::ExecuterLocalement(TObjet*) {
    // every order changes the base: a station in consultation carries none out, not even in its memory
    if (ReseauRefuserChangement())
        return Erreur = new TErreur(FormaterTexte("Ordre %s refus\xE9 en consultation", {std::string(ClassName())}));
    // Kept as well as returned, because EcrireReponse sends Erreur after the answer's parameters.
    Erreur = Executer();
    return Erreur;
}

TListeParametresPublies* TOrdreReseau::CreerListeParametres() {
    auto* liste = new TListeParametresPubliesReseau(ClassType(), TParametrePublieReseau::Classe());
    const ParametresDeClasse* d = nullptr;
    if (declares) {
        // The search is on the exact class: a declaration made for a parent is not consulted for
        // its descendants. A rank without a declared direction falls back to kSensRequete below.
        auto it = declares->find(ClassType());
        if (it != declares->end()) d = &it->second;
    }
    for (int32_t r = 0; r < liste->GetNombreElements(); ++r) {
        const uint8_t sens = d && r < static_cast<int32_t>(d->sens.size()) ? d->sens[static_cast<size_t>(r)] : kSensRequete;
        liste->Parametre(r)->DefinirSens(sens, nullptr);
    }
    return liste;
}

TListeParametresPubliesReseau* TOrdreReseau::ParametresReseau() {
    return Transtyper<TListeParametresPubliesReseau>(Parametres());
}

void TOrdreReseau::Ecrire(IFormatter* f, ClasseRef classeEcriture) { EcrireSelonFormat(classeEcriture, this, f); }
void TOrdreReseau::Lire(IFormatter* f, ClasseRef classeEcriture) { LireSelonFormat(classeEcriture, this, f); }

void TOrdreReseau::DevenirTemporaire() {
    // Testing the flag first keeps an order that is already temporary from being registered a
    // second time.
    if (!Temporaire) Enregistrer();
    Temporaire = true;
}

void TOrdreReseau::EcrireRequete(IFormatter* f) { ParametresReseau()->Ecrire(f, TFSModeRequete::Classe()); }

void TOrdreReseau::LireRequete(IFormatter* f) {
    ParametresReseau()->Lire(f, TFSModeRequete::Classe());
    DevenirTemporaire();
}

void TOrdreReseau::EcrireReponse(IFormatter* f) {
    ParametresReseau()->Ecrire(f, TFSModeReponse::Classe());
    f->EcrireObjet(Erreur, nullptr);
}

void TOrdreReseau::LireReponse(IFormatter* f) {
    ParametresReseau()->Lire(f, TFSModeReponse::Classe());
    // Freed and cleared before the stream is read, so an exception from LireObjet leaves no
    // pointer to a deleted error.
    delete Erreur;
    Erreur = nullptr;
    // o owns the object during the cast and gives it up only afterwards, so an exception from the
    // cast does not leak it.
    std::unique_ptr<TObjet> o(f->LireObjet(nullptr));
    Erreur = Transtyper<TErreur>(o.get());
    o.release();
    if (Erreur && !Erreur->EstEnregistre()) Erreur->Enregistrer();
    DevenirTemporaire();
}

bool TOrdreReseau::GetInterface(const TGUID& iid, void** sortie) noexcept {
    // Each static_cast moves the pointer to the matching base subobject; storing plain this in a
    // void* could give the caller the wrong address.
    if (iid == IComportementLocal::IID) {
        *sortie = static_cast<IComportementLocal*>(this);
        return true;
    }
    if (iid == IComportementOrdreParDefaut::IID) {
        *sortie = static_cast<IComportementOrdreParDefaut*>(this);
        return true;
    }
    if (iid == ISerializableRequete::IID) {
        *sortie = static_cast<ISerializableRequete*>(this);
        return true;
    }
    if (iid == ISerializableReponse::IID) {
        *sortie = static_cast<ISerializableReponse*>(this);
        return true;
    }
    return TSerializable::GetInterface(iid, sortie);
}

TTableauIndices* TOrdreReseau::GetTableauIndices(int32_t i) { return Transtyper<TTableauIndices>(GetObjet(i)); }
void TOrdreReseau::SetTableauIndices(int32_t i, TTableauIndices* v) { SetObjet(i, v); }
TFixedArrayOfTypeDomaine* TOrdreReseauTavelin::GetDomaine(int32_t i) {
    return Transtyper<TFixedArrayOfTypeDomaine>(GetObjet(i));
}
void TOrdreReseauTavelin::SetDomaine(int32_t i, TFixedArrayOfTypeDomaine* v) { SetObjet(i, v); }

void InitialiserOrdresReseau() {
    InitialiserSerialisables();
    InitialiserDeclarationsReseau();
    // Both types get the TParametreObject holder, one of the two kinds that GetObjet and SetObjet
    // accept.
    EnregistrerTypeParametre(TParametreObject::Classe(), "TTableauIndices");
    EnregistrerTypeParametre(TParametreObject::Classe(), "TFixedArrayOfTypeDomaine");
}

void FinaliserOrdresReseau() {
    delete declares;
    // A null pointer lets a later declaration create a new map.
    declares = nullptr;
    CompteurOrdres = 0;
}

} // namespace tvl
