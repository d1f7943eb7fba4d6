#pragma once
// Fabriques d'articles : les mandataires d'une table, un par ligne, et les articles transitoires
// d'une classe ; rendus à la collecte suivante.
#include <cstdint>
#include <vector>

#include "foundation/Temporaires.h"
#include "objectdb/TypeDBNoyau.h"

namespace tvl {

class TArticle;

class TFabriqueArticles : public TCustomCollectable {
    TVL_CLASSE(TFabriqueArticles)
public:
    explicit TFabriqueArticles(TCustomTable* table);
    ~TFabriqueArticles() override;

    TCustomTable* Table;
    std::vector<TArticle*> ArticlesEnCours;
    std::vector<TArticle*> ArticlesInvalides;

    void Collecter(TypeOptions options, TErreur*& erreur) override;
    virtual TArticle* CreerArticle(uint32_t ligne);
    TArticle* ArticleDeLigne(uint32_t ligne);
    void InvaliderLigne(uint32_t ligne);

protected:
    void LibererTout();
};

class TFabriqueTransitoires : public TFabriqueArticles {
    TVL_CLASSE(TFabriqueTransitoires)
public:
    using TFabriqueArticles::TFabriqueArticles;
    TArticle* CreerTransitoire(TCustomTable* table, uint32_t numero);
    void Liberer(TArticle* article);
    // Les listes restent rangées par Handle.
    static void Inserer(std::vector<TArticle*>& liste, TArticle* article);
    static bool Retirer(std::vector<TArticle*>& liste, TArticle* article);
};

} // namespace tvl
