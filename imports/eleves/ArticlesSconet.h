#pragma once
// What the staging articles of the ministry's pupils extract share: a class is described by a table
// (its element, its columns with the element or attribute filling each and its conversion, its key
// index), from which its field list, its conversions, its indexes and its published properties
// follow. The staging table hands its articles to the transfer in the order of its transfer index.
#include <cstdint>
#include <string>
#include <vector>

#include "imports/xml/BaseDbXML.h"

namespace tvl {

class TArticleDbXMLSconet : public TArticleDbXML {
    TVL_CLASSE(TArticleDbXMLSconet)
};

enum ConversionSconet : uint8_t {
    csTexte,           // as read
    csTexteRogne,      // blanks and control characters removed on both sides
    csTexteRogneFin,   // removed at the end only
    csDate,            // d/m/y, else 0
    csReel,            // "." separator, else 0
    csReference,       // lookup by code, a warning when absent
    csReferenceSevere, // lookup by code, an error when absent
    csBooleen,         // not read: a Boolean column
    csCardinal         // not read: a Cardinal column
};

struct TColonneSconet {
    const char* Propriete;
    const char* Element; // nullptr: filled otherwise than by reading
    ConversionSconet Conversion = csTexte;
    ClasseRef (*Cible)() = nullptr;
};

struct TDescriptionSconet {
    const char* ElementArticle;  // nullptr: the file registers it
    std::vector<TColonneSconet> Colonnes; // column 1 first
    const char* NomIndex = nullptr;       // on the key column (then the next), duplicates allowed
    bool IndexSurDeuxColonnes = false;
    bool AvecCle = false;                 // CleTexte / AffecterCle on the key column
    int32_t ColonneCle = 1;
    mutable int32_t NumeroIndex = 0;      // as the table returned it
};

// An article described by its table.
class TArticleDbXMLSconetDecrit : public TArticleDbXMLSconet {
    TVL_CLASSE(TArticleDbXMLSconetDecrit)
public:
    virtual const TDescriptionSconet& Description() const;

    void DefinirAssociations(TDbXMLReader& lecteur) const override;
    void DefinirChamps(TDbXMLReader& lecteur) const override;
    void DefinirIndex(TTable& table) const override;
    TErreurStatut* Convertir(int32_t colonne, const std::string& texte) override;
    std::string CleTexte() override;
    void AffecterCle(const std::string& texte, int32_t& index) override;
};

// Registers the published properties of a described class (once, at the module's start).
void EnregistrerArticleSconet(ClasseRef classe);

std::string RognerSconet(const std::string& texte);
std::string RognerFinSconet(const std::string& texte);
// Refuses an article met without the one it belongs to: status 68 "<class> - Impossible de lier au parent".
TErreurStatut* LienParentImpossible(const TArticle& article);

class TTableDbXMLSconet : public TTableDbXML {
    TVL_CLASSE(TTableDbXMLSconet)
public:
    TTableDbXMLSconet(ClasseRef classeArticle, TBase* base) : TTableDbXML(classeArticle, base) {}
    // The index in whose order the articles are transferred; above 0 it is deleted after the walk.
    virtual int32_t CreerIndexTransfert() { return 0; }
    TErreurStatut* AvantTransfert(TBaseDbXML& base) override { return TTableDbXML::AvantTransfert(base); }
    TErreurStatut* ApresTransfert(TBaseDbXML& base) override { return TTableDbXML::ApresTransfert(base); }
    TErreurStatut* Transferer(TBaseDbXML& base) override;
    // Sorts what waits in the indexes, once for the articles added since the last call; the table
    // keeps its state (its normal state would end its loading for the rest of the reading).
    void IndexAJour();

private:
    uint32_t articlesIndexes_ = 0;
};

} // namespace tvl

// A described staging class: its declaration, then in its source TVL_DEFINIR_ARTICLE_SCONET with its table.
#define TVL_ARTICLE_SCONET(Nom)                                                                             \
    class Nom : public ::tvl::TArticleDbXMLSconetDecrit {                                                   \
        TVL_CLASSE(Nom)                                                                                     \
    public:                                                                                                 \
        const ::tvl::TDescriptionSconet& Description() const override;                                      \
    };

#define TVL_DEFINIR_ARTICLE_SCONET(Nom, ...)                                                                \
    TVL_DEFINIR_CLASSE(Nom, ::tvl::TArticleDbXMLSconetDecrit, &::tvl::CreerInstance<Nom>)                  \
    const ::tvl::TDescriptionSconet& Nom::Description() const {                                            \
        static const ::tvl::TDescriptionSconet d = __VA_ARGS__;                                             \
        return d;                                                                                           \
    }
