#pragma once
// The network article: an article numbered by its table with an Ident that only grows, unique in
// the index "ArticleParIdent", and that travels as its Ident and its table by reference.
#include <cstdint>

#include "foundation/Ident.h"
#include "foundation/Serialisation.h"
#include "objectdb/Article.h"

namespace tvl {

class TArticleReseau : public TArticle, public ISerializable {
    TVL_CLASSE(TArticleReseau)
public:
    static constexpr int32_t kChampIdent = 0;
    static constexpr const char* kIndexIdent = "ArticleParIdent";

    void DefinirIndex(TTable& table) const override;
    // Outside loading, the article takes the table's next Ident; the table's counter moves only
    // when the article is stored.
    TErreur* Creer(TCustomTable* table) override;
    TErreur* Modifier(TArticle* source = nullptr) override;
    TErreur* Supprimer() override;
    // The mode tells how a peer carries the change; it changes nothing here.
    virtual TErreur* ModifierAvecMode(uint8_t mode, TArticle* source);
    virtual TErreur* SupprimerAvecMode(uint8_t mode);

    TypeIdent GetIdent(int32_t n = kChampIdent) const;
    void SetIdent(int32_t n, TypeIdent valeur);

    // The Ident, then the table by reference. Read back, the article designates the row that holds
    // that Ident in the table (none when the table or the Ident is not found).
    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

void InitialiserArticleReseau();

} // namespace tvl
