#pragma once
// The network table: an object-database table that peers name by a 16-byte identifier, which it
// writes by reference or as a declaration (identifier and article class) and which it adopts from
// a peer's declaration list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Verification.h"
#include "objectdb/Table.h"
#include "recordstore/DeclarationsReseau.h"
#include "recordstore/FormatsSerialisation.h"

namespace tvl {

class TTableReseau : public TTable, public ISerializable, public IObjetReseau, public ISerializableParReference,
                     public ISerializableDeclaration {
    TVL_CLASSE(TTableReseau)
public:
    // The instance a stream fills: registered nowhere, without columns.
    explicit TTableReseau(TVierge);
    ~TTableReseau() override;

    // A table of the class with "Index0" and the class's indexes, registered under a new identifier.
    static TErreur* Creer(ClasseRef classeArticle, TBase* base, TTableReseau*& table);

    TArrayOfIConnecteurDeDonnee Connecteurs;
    TIdentifiantReseau Identifiant;
    uint32_t DernierIdent = 0;
    std::vector<uint32_t> Cardinaux;

    // ISerializable: the format's own side of the table, then its base unless the format names the
    // table alone (by reference or as a declaration).
    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;

    void SetIdentifiant(const TIdentifiantReseau& identifiant) override { Identifiant = identifiant; }
    void GetIdentifiant(TIdentifiantReseau& identifiant) override { identifiant = Identifiant; }
    void Declarer(TDeclarationObjetsReseau* declarations) override;
    void Parametrer(TDeclarationObjetsReseau* declarations) override;

    void EcrireReference(IFormatter* f) override;
    void LireReference(IFormatter* f) override;
    void EcrireDeclaration(IFormatter* f) override;
    void LireDeclaration(IFormatter* f) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

protected:
    TTableReseau(ClasseRef classeArticle, TBase* base);
    // Creer for a class of network table built by the constructor given.
    template <class T> static TErreur* CreerDeClasse(ClasseRef classeArticle, TBase* base, T*& table) {
        TTable* t = nullptr;
        TErreur* e = Achever(new T(classeArticle, base), t);
        table = static_cast<T*>(t);
        return e;
    }

private:
    std::unique_ptr<_TDELEGUE_VERIFIABLE_<TTableReseau>> verifiable_;
};

class TInfoDeclarationTableReseau : public TInfoDeclarationObjetReseau {
    TVL_CLASSE(TInfoDeclarationTableReseau)
public:
    TInfoDeclarationTableReseau() = default;
    explicit TInfoDeclarationTableReseau(TVierge v) : TInfoDeclarationObjetReseau(v) {}
    explicit TInfoDeclarationTableReseau(TObjet* table) { Definir(table); }

    // The name of the table's article class.
    std::string NomClasseArticle;

    void Definir(TObjet* objet) override;
    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
};

// The first declaration of a table of that article class in the list, with its position; nullptr
// when there is none.
TInfoDeclarationTableReseau* DeclarationDeTable(TDeclarationObjetsReseau* declarations, ClasseRef classeArticle,
                                                int32_t& position);

void InitialiserTableReseau();

} // namespace tvl
