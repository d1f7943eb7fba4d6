#pragma once
// La base : possède ses tables, une par classe d'articles ; se copie dans une autre base.
#include <memory>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/Table.h"

namespace tvl {

class XmlDocument;

class TBase : public TObjetInterfacable {
    TVL_CLASSE(TBase)
public:
    TBase();
    ~TBase() override;

    std::vector<TTable*> Tables;  // possédées

    TErreur* CreerTable(ClasseRef classeArticle, TTable** table = nullptr);
    // La table de la classe ; nulle quand le référentiel en trouve aucune ou plusieurs.
    TTable* TableDeClasse(ClasseRef classe) const;
    // La table de la classe, ou à défaut celles des sous-classes les plus proches qui en ont une,
    // dans l'ordre du référentiel.
    std::vector<TTable*> TablesDeClasse(ClasseRef classe) const;
    // Une base neuve de mêmes tables, lignes et index ; ses références désignent ses propres tables.
    std::unique_ptr<TBase> Dupliquer() const;
    TErreur* Verifier();
    // "<classe> contenant <n> tables(s)".
    std::string TexteDeTrace() const;

    // Modes : 0 le référentiel des classes de la base, 1 la structure (index déclarés), 2 les données.
    void EcrireXML(XmlElement& parent, int mode);
    void ExporterXML(XmlDocument& document, int mode);

protected:
    // La table neuve de la classe d'articles ; les bases réseau en font de leur propre classe.
    virtual TErreur* NouvelleTable(ClasseRef classeArticle, TTable*& table);
};

} // namespace tvl
