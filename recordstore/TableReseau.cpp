/*
 * Gives a table its network identity and its stream forms. Construction registers the table with
 * the identification manager and the checking service, and destruction undoes both; a blank
 * instance made for a stream skips them. Ecrire and Lire pick the form from the format class, and
 * each reader must take the fields in its writer's order. Declarer puts a description of the table
 * into a declaration list, and Parametrer takes out of such a list the description with the same
 * article class and applies it to the table.
 */
#include "recordstore/TableReseau.h"

#include "foundation/ArrayInstances.h"
#include "objectdb/Article.h"
#include "objectdb/Base.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TTableReseau, TTable, nullptr, ::tvl::CreerVierge<TTableReseau>)
TVL_DEFINIR_CLASSE(TInfoDeclarationTableReseau, TInfoDeclarationObjetReseau,
                   CreerSerialisable<TInfoDeclarationTableReseau>, CreerVierge<TInfoDeclarationTableReseau>)

namespace {
// Ecrire and Lire both ask this test whether the base follows the table in the stream; if they
// disagreed, whatever is read next would start at the wrong place.
bool FormatDeLaTableSeule(ClasseRef classeEcriture) {
    return classeEcriture == TFSObjetParReference::Classe() || classeEcriture == TFSDeclarationObjet::Classe();
}
} // namespace

// verifiable_ stays null here, which the destructor takes to mean that nothing was registered.
TTableReseau::TTableReseau(TVierge) : TTable(TArticle::Classe(), nullptr) {}

TTableReseau::TTableReseau(ClasseRef classeArticle, TBase* base)
    : TTable(classeArticle, base), verifiable_(std::make_unique<_TDELEGUE_VERIFIABLE_<TTableReseau>>(this)) {
    TGestionnaireIdentificationReseau::Enregistrer(this);
    TServiceVerifiablesApplication::Ajouter(static_cast<IVerifiable*>(verifiable_.get()));
}

TTableReseau::~TTableReseau() {
    if (verifiable_) {
        // The delegate must leave the service before the unique_ptr member frees it, which happens
        // after this body.
        TServiceVerifiablesApplication::Retirer(static_cast<IVerifiable*>(verifiable_.get()));
        TGestionnaireIdentificationReseau::Desenregistrer(this);
    }
}

TErreur* TTableReseau::Creer(ClasseRef classeArticle, TBase* base, TTableReseau*& table) {
    return CreerDeClasse(classeArticle, base, table);
}

void TTableReseau::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    EcrireSelonFormat(classeEcriture, this, f);
    if (!FormatDeLaTableSeule(classeEcriture)) f->EcrireObjet(Base, classeEcriture);
}

void TTableReseau::Lire(IFormatter* f, ClasseRef classeEcriture) {
    // A starting value: a format that carries the article class, as LireDeclaration does,
    // overwrites it.
    ClasseArticle = TArticle::Classe();
    LireSelonFormat(classeEcriture, this, f);
    if (!FormatDeLaTableSeule(classeEcriture)) {
        // The base read is a reference for the formats that find live objects; the table never owns it.
        TObjet* base = f->LireObjet(classeEcriture);
        // An object of another kind leaves Base null instead of being cast.
        Base = base && base->InheritsFrom(TBase::Classe()) ? static_cast<TBase*>(base) : nullptr;
    }
}

void TTableReseau::Declarer(TDeclarationObjetsReseau* declarations) {
    // A list without storage would not take the declaration over.
    if (declarations && declarations->ListeExiste()) declarations->Ajouter(new TInfoDeclarationTableReseau(this));
}

void TTableReseau::Parametrer(TDeclarationObjetsReseau* declarations) {
    int32_t position = 0;
    if (!DeclarationDeTable(declarations, ClasseArticle, position)) return;
    // Extraire takes the entry out of the list, so it serves one table and is freed here; a second
    // table of the same article class gets the next matching entry.
    std::unique_ptr<TCustomInfoDeclaration> d(declarations->Extraire(position));
    d->Appliquer(this);
}

void TTableReseau::EcrireReference(IFormatter* f) { EcrireIdentifiant(Identifiant, f); }

void TTableReseau::LireReference(IFormatter* f) { LireIdentifiant(Identifiant, f); }

void TTableReseau::EcrireDeclaration(IFormatter* f) {
    EcrireIdentifiant(Identifiant, f);
    f->EcrireChaine(ClasseArticle ? ClasseArticle->nom : "");
}

void TTableReseau::LireDeclaration(IFormatter* f) {
    LireIdentifiant(Identifiant, f);
    std::string nom;
    // On a cut stream the identifier has already been read when the exception leaves, while
    // ClasseArticle keeps its former value.
    if (f->LireChaine(nom) < 0) throw rtl::EReadError("D\xE9" "claration de table : flux coup\xE9");
    ClasseArticle = TGestionnaireNomsDeClasse::ClasseParNom(nom);
}

bool TTableReseau::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (InterfaceObjetReseau(this, iid, sortie)) return true;
    return TTable::GetInterface(iid, sortie);
}

// ---- TInfoDeclarationTableReseau

void TInfoDeclarationTableReseau::Definir(TObjet* objet) {
    TInfoDeclarationObjetReseau::Definir(objet);
    // Being a TCustomTable is enough, since only ClasseArticle is read; null or another kind of
    // object gives an empty name.
    auto* t = objet && objet->InheritsFrom(TCustomTable::Classe()) ? static_cast<TCustomTable*>(objet) : nullptr;
    NomClasseArticle = t && t->ClasseArticle ? t->ClasseArticle->nom : "";
}

void TInfoDeclarationTableReseau::Ecrire(IFormatter* f, ClasseRef classeEcriture) {
    // The parent's fields go first, then the name; Lire takes them back in this order.
    TInfoDeclarationObjetReseau::Ecrire(f, classeEcriture);
    f->EcrireChaine(NomClasseArticle);
}

void TInfoDeclarationTableReseau::Lire(IFormatter* f, ClasseRef classeEcriture) {
    TInfoDeclarationObjetReseau::Lire(f, classeEcriture);
    if (f->LireChaine(NomClasseArticle) < 0) throw rtl::EReadError("D\xE9" "claration de table : flux coup\xE9");
}

TInfoDeclarationTableReseau* DeclarationDeTable(TDeclarationObjetsReseau* declarations, ClasseRef classeArticle,
                                                int32_t& position) {
    if (!declarations || !classeArticle) return nullptr;
    for (int32_t i = 0; i < declarations->Nombre(); ++i) {
        TCustomInfoDeclaration* d = declarations->Declaration(i);
        if (!d || !d->InheritsFrom(TInfoDeclarationTableReseau::Classe())) continue;
        auto* dt = static_cast<TInfoDeclarationTableReseau*>(d);
        // Matching goes by class name because that is what a declaration carries. If entry 0 is of
        // another kind and entries 1 and 2 both name the class, the answer is entry 1 and position
        // becomes 1; without a match, position keeps the caller's value.
        if (ComparerTextes(dt->NomClasseArticle, classeArticle->nom) == 0) {
            position = i;
            return dt;
        }
    }
    return nullptr;
}

void InitialiserTableReseau() {
    for (ClasseRef c : {TTableReseau::Classe(), TInfoDeclarationTableReseau::Classe()})
        TGestionnaireNomsDeClasse::EnregistrerClasse(c);
}

} // namespace tvl
