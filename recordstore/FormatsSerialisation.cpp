/*
 * Writes or reads an object through the serialisation interface that a format class designates.
 * Each format class carries a table of three operations: write, read into an existing object, and
 * produce an object from the stream. The request, response and declaration formats produce a new
 * object, while the reference and content formats find one already registered here.
 * EcrireSelonFormat and LireSelonFormat pick the table from the class they are given, so both ends
 * of a stream must use the same format.
 */
#include "recordstore/FormatsSerialisation.h"

#include <memory>

#include "platform/rtl/Exceptions.h"
#include "recordstore/IdentificationReseau.h"

namespace tvl {

namespace {

// The tables' operations take a plain IInterface; the formatter is recovered from it at each call.
IFormatter* Formateur(IInterface* f) { return Supports<IFormatter>(f); }

// An instance of the class with no constructor of its own run; a class that cannot be read fails
// the read.
std::unique_ptr<TObjet> Vierge(ClasseRef classe) {
    // A null class and a class without a blank maker both raise, the null one with an empty name
    // in the message.
    if (!classe || !classe->vierge) throw rtl::EReadError(std::string("Classe non s\xE9rialisable \"") +
                                                          (classe ? classe->nom : "") + "\"");
    return std::unique_ptr<TObjet>(classe->vierge());
}

// The three writer classes that hand the object to one interface with two operations.
template <class I, void (I::*Ecr)(IFormatter*), void (I::*Lec)(IFormatter*)> struct Mode {
    static void Ecrire(TObjet* o, IInterface* f) {
        // An object without the interface writes nothing and raises nothing; Lire likewise
        // consumes nothing for it.
        if (I* i = Supports<I>(o)) (i->*Ecr)(Formateur(f));
    }
    static void Lire(TObjet* o, IInterface* f) {
        if (I* i = Supports<I>(o)) (i->*Lec)(Formateur(f));
    }
    // The new object stays owned here while the read can raise. ApresConstruction runs only once
    // its fields are read, then the caller receives the ownership.
    static TObjet* CreerEtLire(ClasseRef classe, IInterface* f) {
        std::unique_ptr<TObjet> o = Vierge(classe);
        Lire(o.get(), f);
        o->ApresConstruction();
        return o.release();
    }
    static constexpr TOperationsFormatSerialisation operations{&Ecrire, &Lire, &CreerEtLire};
};

using ModeRequete = Mode<ISerializableRequete, &ISerializableRequete::EcrireRequete, &ISerializableRequete::LireRequete>;
using ModeReponse = Mode<ISerializableReponse, &ISerializableReponse::EcrireReponse, &ISerializableReponse::LireReponse>;
using ModeDeclaration = Mode<ISerializableDeclaration, &ISerializableDeclaration::EcrireDeclaration,
                             &ISerializableDeclaration::LireDeclaration>;

void EcrireReference(TObjet* o, IInterface* f) {
    if (auto* i = Supports<ISerializableParReference>(o)) i->EcrireReference(Formateur(f));
}
void LireReference(TObjet* o, IInterface* f) {
    if (auto* i = Supports<ISerializableParReference>(o)) i->LireReference(Formateur(f));
}

// A reference is read as the object that already lives here, never as a new one.
TObjet* TrouverReference(ClasseRef classe, IInterface* f) {
    // This blank instance serves only to take the identifier out of the stream, and is destroyed
    // on return.
    std::unique_ptr<TObjet> temporaire = Vierge(classe);
    if (ISerializable* s = Supports<ISerializable>(temporaire.get()))
        s->Lire(Formateur(f), TFSObjetParReference::Classe());
    IObjetReseau* o = Supports<IObjetReseau>(temporaire.get());
    if (!o) return nullptr;
    TIdentifiantReseau id;
    o->GetIdentifiant(id);
    // Cleared so that the temporary no longer bears the living object's identifier when it is
    // destroyed.
    o->SetIdentifiant(TIdentifiantReseau{});
    // The object found already has its place here, so the caller gets no new object to free,
    // unlike with CreerEtLire.
    return TGestionnaireIdentificationReseau::Trouver(id);
}

void EcrireContenu(TObjet* o, IInterface* f) {
    // The reference goes first because CreerEtLireContenu must find the object before it can read
    // the content into it.
    EcrireReference(o, f);
    if (auto* i = Supports<ISerializableContenu>(o)) i->EcrireContenu(Formateur(f));
}
void LireContenu(TObjet* o, IInterface* f) {
    LireReference(o, f);
    if (auto* i = Supports<ISerializableContenu>(o)) i->LireContenu(Formateur(f));
}

TObjet* CreerEtLireContenu(ClasseRef classe, IInterface* f) {
    TObjet* vivant = TrouverReference(classe, f);
    // The content that follows has no reader: leaving it would misalign the rest of the stream.
    if (!vivant) throw rtl::EReadError("Objet r\xE9seau inconnu : son contenu ne peut pas \xEAtre lu");
    // The content goes straight into the living object, which is updated in place;
    // ApresConstruction is not called, since nothing was built.
    if (auto* i = Supports<ISerializableContenu>(vivant)) i->LireContenu(Formateur(f));
    return vivant;
}

constexpr TOperationsFormatSerialisation opsReference{&EcrireReference, &LireReference, &TrouverReference};
constexpr TOperationsFormatSerialisation opsContenu{&EcrireContenu, &LireContenu, &CreerEtLireContenu};

} // namespace

// These classes serve as tags: they have no blank maker, so Vierge would refuse them, and what
// counts is the last argument, the table that OperationsEcriture returns.
TVL_DEFINIR_CLASSE(TFSModeRequete, TCustomFormatSerialisation, nullptr, nullptr, nullptr, &ModeRequete::operations)
TVL_DEFINIR_CLASSE(TFSModeReponse, TCustomFormatSerialisation, nullptr, nullptr, nullptr, &ModeReponse::operations)
TVL_DEFINIR_CLASSE(TFSDeclarationObjet, TCustomFormatSerialisation, nullptr, nullptr, nullptr,
                   &ModeDeclaration::operations)
TVL_DEFINIR_CLASSE(TFSObjetParReference, TCustomFormatSerialisation, nullptr, nullptr, nullptr, &opsReference)
TVL_DEFINIR_CLASSE(TFSContenuObjet, TFSObjetParReference, nullptr, nullptr, nullptr, &opsContenu)

const TOperationsFormatSerialisation* OperationsEcriture(ClasseRef classeEcriture) {
    // A null class, or one without a table, gives null; the two functions below then do nothing
    // and raise no error.
    return classeEcriture ? static_cast<const TOperationsFormatSerialisation*>(classeEcriture->operations) : nullptr;
}

void EcrireSelonFormat(ClasseRef classeEcriture, TObjet* objet, IFormatter* formateur) {
    if (auto* ops = OperationsEcriture(classeEcriture)) ops->Ecrire(objet, formateur);
}

void LireSelonFormat(ClasseRef classeEcriture, TObjet* objet, IFormatter* formateur) {
    if (auto* ops = OperationsEcriture(classeEcriture)) ops->Lire(objet, formateur);
}

void InitialiserFormatsSerialisation() {
    for (ClasseRef c : {TFSModeRequete::Classe(), TFSModeReponse::Classe(), TFSDeclarationObjet::Classe(),
                        TFSObjetParReference::Classe(), TFSContenuObjet::Classe()})
        TGestionnaireNomsDeClasse::EnregistrerClasse(c);
}

} // namespace tvl
