#include "recordstore/BaseReseau.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "recordstore/FormatsSerialisation.h"
#include "recordstore/TableReseau.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TBaseReseau, TBase, nullptr, CreerVierge<TBaseReseau>)
TVL_DEFINIR_CLASSE(TInfoDeclarationBaseReseau, TInfoDeclarationObjetReseau,
                   CreerSerialisable<TInfoDeclarationBaseReseau>, CreerVierge<TInfoDeclarationBaseReseau>)
TVL_DEFINIR_CLASSE(TDeclarerTableReseau, TCustomTraiterInstance)
TVL_DEFINIR_CLASSE(TParametrerTableReseau, TCustomTraiterInstance)

TBaseReseau::TBaseReseau(const std::string& nom) : Nom(nom), enregistree_(true) {
    TGestionnaireIdentificationReseau::Enregistrer(this);
}

TBaseReseau::TBaseReseau(TVierge) {}

TBaseReseau::~TBaseReseau() {
    if (enregistree_) TGestionnaireIdentificationReseau::Desenregistrer(this);
}

TErreur* TBaseReseau::NouvelleTable(ClasseRef classeArticle, TTable*& table) {
    TTableReseau* t = nullptr;
    TErreur* e = TTableReseau::Creer(classeArticle, this, t);
    table = t;
    return e;
}

TTypeInterlocuteur* TBaseReseau::AjouterTypeInterlocuteur(ClasseRef classeType) {
    if (!classeType) return nullptr;
    if (std::find(TypesInterlocuteur.begin(), TypesInterlocuteur.end(), classeType->nom) == TypesInterlocuteur.end())
        TypesInterlocuteur.emplace_back(classeType->nom);
    return TGestionnaireTypesInterlocuteur::TypeInterlocuteur(classeType);
}

TTypeInterlocuteur* TBaseReseau::TypeInterlocuteur(ClasseRef classeType) const {
    if (!classeType ||
        std::find(TypesInterlocuteur.begin(), TypesInterlocuteur.end(), classeType->nom) == TypesInterlocuteur.end())
        return nullptr;
    return TGestionnaireTypesInterlocuteur::TrouverType(classeType);
}

void TBaseReseau::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    EcrireSelonFormat(classeEcriture, this, f);
    if (classeEcriture == TFSObjetParReference::Classe()) return;
    f->EcrireChaine(Nom);
    f->EcrireOctet(Numero);
}

void TBaseReseau::Lire(IFormatter* f, ClasseRef classeEcriture) {
    LireSelonFormat(classeEcriture, this, f);
    if (classeEcriture == TFSObjetParReference::Classe()) return;
    if (f->LireChaine(Nom) < 0 || f->LireOctet(Numero) != 1) throw rtl::EReadError("Base r\xE9seau : flux coup\xE9");
}

void TBaseReseau::Declarer(TDeclarationObjetsReseau* declarations) {
    if (!declarations || !declarations->ListeExiste()) return;
    declarations->Ajouter(new TInfoDeclarationBaseReseau(this));
    TDeclarerTableReseau visiteur(declarations);
    for (TTable* t : Tables)
        if (visiteur.Traiter(t)) break;
}

void TBaseReseau::Parametrer(TDeclarationObjetsReseau* declarations) {
    if (!declarations) return;
    if (std::unique_ptr<TCustomInfoDeclaration> d{declarations->Extraire(0)}) d->Appliquer(this);
    TParametrerTableReseau visiteur(declarations);
    for (TTable* t : Tables)
        if (visiteur.Traiter(t)) break;
}

void TBaseReseau::EcrireReference(IFormatter* f) { EcrireIdentifiant(Identifiant, f); }

void TBaseReseau::LireReference(IFormatter* f) { LireIdentifiant(Identifiant, f); }

void TBaseReseau::DebuterTransaction() {
    TransactionEnCours = true;
    for (const std::string& nom : TypesInterlocuteur)
        if (TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TrouverTypeParNom(nom)) t->DebuterTransaction();
}

void TBaseReseau::TerminerTransaction() {
    TransactionEnCours = false;
    for (const std::string& nom : TypesInterlocuteur)
        if (TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TrouverTypeParNom(nom)) t->TerminerTransaction();
}

TErreur* TBaseReseau::ValiderTransaction() {
    TErreur* erreur = nullptr;
    for (const std::string& nom : TypesInterlocuteur) {
        TTypeInterlocuteur* t = TGestionnaireTypesInterlocuteur::TrouverTypeParNom(nom);
        TErreur* e = t ? t->ValiderTransaction() : nullptr;
        if (!e) continue;
        if (!erreur) erreur = new TErreur(std::string(ClassName()) + " : ValiderTransaction");
        e->RattacherA(erreur);
    }
    return erreur;
}

bool TBaseReseau::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (InterfaceObjetReseau(this, iid, sortie)) return true;
    if (iid == ITransactionnel::IID) {
        *sortie = static_cast<ITransactionnel*>(this);
        return true;
    }
    return TBase::GetInterface(iid, sortie);
}

// ---- TInfoDeclarationBaseReseau

void TInfoDeclarationBaseReseau::Definir(TObjet* objet) {
    TInfoDeclarationObjetReseau::Definir(objet);
    auto* b = objet && objet->InheritsFrom(TBaseReseau::Classe()) ? static_cast<TBaseReseau*>(objet) : nullptr;
    Nom = b ? b->Nom : "";
    Libelle = Nom;
    NombreTables = b ? static_cast<uint32_t>(b->Tables.size()) : 0;
}

void TInfoDeclarationBaseReseau::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    TInfoDeclarationObjetReseau::Ecrire(f, classeEcriture);
    f->EcrireChaine(Nom);
    f->EcrireChaine(Libelle);
    f->EcrireCardinal(NombreTables);
}

void TInfoDeclarationBaseReseau::Lire(IFormatter* f, ClasseRef classeEcriture) {
    TInfoDeclarationObjetReseau::Lire(f, classeEcriture);
    if (f->LireChaine(Nom) < 0 || f->LireChaine(Libelle) < 0 || f->LireCardinal(NombreTables) != 4)
        throw rtl::EReadError("D\xE9" "claration de base : flux coup\xE9");
}

// ---- Visitors

bool TDeclarerTableReseau::Traiter(TObjet* table) {
    if (IObjetReseau* o = Supports<IObjetReseau>(table)) o->Declarer(Declarations);
    return false;
}

bool TParametrerTableReseau::Traiter(TObjet* table) {
    if (IObjetReseau* o = Supports<IObjetReseau>(table)) o->Parametrer(Declarations);
    return false;
}

void InitialiserBaseReseau() {
    for (ClasseRef c : {TBaseReseau::Classe(), TInfoDeclarationBaseReseau::Classe()})
        TGestionnaireNomsDeClasse::EnregistrerClasse(c);
}

} // namespace tvl
