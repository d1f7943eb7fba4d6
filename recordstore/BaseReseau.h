#pragma once
// The network base: an object-database base named by a 16-byte identifier, whose tables are
// network tables, which declares itself and its tables to a peer and adopts a peer's declarations,
// and which carries the transactions of the interlocutor types it lists.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/TraiterInstance.h"
#include "objectdb/Base.h"
#include "recordstore/Interlocuteurs.h"

namespace tvl {

class TBaseReseau : public TBase, public ISerializable, public IObjetReseau, public ISerializableParReference,
                    public ISerializableDeclaration, public ITransactionnel {
    TVL_CLASSE(TBaseReseau)
public:
    explicit TBaseReseau(const std::string& nom);
    // The instance a stream fills: registered with the identification registry only once read.
    explicit TBaseReseau(TVierge);
    ~TBaseReseau() override;

    std::string Nom;
    uint8_t Numero = 1;
    // Class names of the interlocutor types of the base, each once.
    std::vector<std::string> TypesInterlocuteur;
    bool TransactionEnCours = false;
    TIdentifiantReseau Identifiant;

    // Adds the type's class name (once) and answers the type, created on first request.
    TTypeInterlocuteur* AjouterTypeInterlocuteur(ClasseRef classeType);
    // The type when the base lists it and it exists; nullptr otherwise.
    TTypeInterlocuteur* TypeInterlocuteur(ClasseRef classeType) const;

    // The format's own side of the base, then its name and number unless the format is by reference.
    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;

    void SetIdentifiant(const TIdentifiantReseau& identifiant) override { Identifiant = identifiant; }
    void GetIdentifiant(TIdentifiantReseau& identifiant) override { identifiant = Identifiant; }
    // The base's declaration, then one per network table in table order.
    void Declarer(TDeclarationObjetsReseau* declarations) override;
    // The first declaration for the base, then each table takes the first left for its article class.
    void Parametrer(TDeclarationObjetsReseau* declarations) override;

    void EcrireReference(IFormatter* f) override;
    void LireReference(IFormatter* f) override;
    void EcrireDeclaration(IFormatter* f) override { EcrireReference(f); }
    void LireDeclaration(IFormatter* f) override { LireReference(f); }

    void DebuterTransaction() override;
    void TerminerTransaction() override;
    TErreur* SerialiserTransaction(IFormatter*) override { return nullptr; }
    TErreur* ValiderTransaction() override;
    bool EnTransaction() override { return TransactionEnCours; }

    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

protected:
    TErreur* NouvelleTable(ClasseRef classeArticle, TTable*& table) override;

private:
    bool enregistree_ = false;
};

class TInfoDeclarationBaseReseau : public TInfoDeclarationObjetReseau {
    TVL_CLASSE(TInfoDeclarationBaseReseau)
public:
    TInfoDeclarationBaseReseau() = default;
    explicit TInfoDeclarationBaseReseau(TVierge v) : TInfoDeclarationObjetReseau(v) {}
    explicit TInfoDeclarationBaseReseau(TObjet* base) { Definir(base); }

    std::string Nom;
    std::string Libelle;
    uint32_t NombreTables = 0;

    void Definir(TObjet* objet) override;
    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
};

// Visitors of the tables of a base: each network table declares itself in, or takes its own
// declaration out of, the list held.
class TDeclarerTableReseau : public TCustomTraiterInstance {
    TVL_CLASSE(TDeclarerTableReseau)
public:
    explicit TDeclarerTableReseau(TDeclarationObjetsReseau* declarations) : Declarations(declarations) {}
    TDeclarationObjetsReseau* Declarations;
    bool Traiter(TObjet* table) override;
};

class TParametrerTableReseau : public TCustomTraiterInstance {
    TVL_CLASSE(TParametrerTableReseau)
public:
    explicit TParametrerTableReseau(TDeclarationObjetsReseau* declarations) : Declarations(declarations) {}
    TDeclarationObjetsReseau* Declarations;
    bool Traiter(TObjet* table) override;
};

void InitialiserBaseReseau();

} // namespace tvl
