#pragma once
// Listes d'articles (des références de lignes, jamais des objets article), couples article et
// référence, visiteurs et filtres, et les règles de suppression qu'ils portent.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/TypeDBNoyau.h"

namespace tvl {

class TArticle;
class TCustomChamp;
class TTableDeTransitoires;

// Un objet, pour qu'une colonne d'objets calculée puisse garder la liste des articles atteints.
class TListeArticles : public TObjet {
    TVL_CLASSE(TListeArticles)
public:
    TListeArticles() = default;
    TListeArticles(const TListeArticles& source, uint32_t depuis = 0) : TObjet() { Copier(source, depuis); }

    std::vector<TypeReferenceArticle> Elements;
    TypeEtatInstance Etat = EI_Valide;
    // Sans doublons, une référence déjà tenue n'est pas ajoutée une seconde fois.
    bool AvecDoublons = true;

    int32_t Nombre() const { return static_cast<int32_t>(Elements.size()); }
    const TypeReferenceArticle& Reference(int32_t i) const { return Elements[static_cast<size_t>(i)]; }
    void Ajouter(const TypeReferenceArticle& r);
    void Copier(const TListeArticles& source, uint32_t depuis);
    // Un article transitoire sur la ligne (à rendre par Relacher), nul quand elle n'est plus là.
    TArticle* Article(int32_t n) const;
    void AjouterArticle(TArticle* article);
    // Vrai quand le visiteur a arrêté le parcours ; retire en passant les lignes supprimées.
    bool Parcourir(class TCustomTraiterArticle& visiteur, int32_t depuis = 0);
};

// Une référence courante et l'article transitoire qui la montre, réutilisé d'une ligne à l'autre.
class TArticleEtReference {
public:
    TArticleEtReference() = default;
    TArticleEtReference(const TArticleEtReference&) = delete;
    TArticleEtReference& operator=(const TArticleEtReference&) = delete;
    virtual ~TArticleEtReference();

    TypeReferenceArticle ReferenceCourante;
    TTableDeTransitoires* TableTransitoires = nullptr;
    TArticle* ArticleTransitoire = nullptr;

    void SetReference(const TypeReferenceArticle& r);
    TArticle* Article();
    uint32_t Numero() const { return ReferenceCourante.IndiceArticle + 1; }
};

class TCustomTraiterArticle : public TArticleEtReference {
public:
    int32_t Position = 0;
    // Vrai arrête le parcours.
    virtual bool Traiter(TListeArticles&) { return false; }
};

class TListerArticleSupprimable : public TCustomTraiterArticle {
public:
    TListeArticles Supprimables;
    bool Traiter(TListeArticles& liste) override;
};

class TVerifierArticle : public TCustomTraiterArticle {
public:
    TVerifierArticle(uint8_t options, TErreur* erreur) : Options(options), Erreur(erreur) {}
    uint8_t Options;
    TErreur* Erreur;
    bool Traiter(TListeArticles& liste) override;
};

class TTesterSuppressionImpossible : public TCustomTraiterArticle {
public:
    TErreur* Erreur = nullptr;
    bool Traiter(TListeArticles& liste) override;
};

class TTraiterDestruction : public TCustomTraiterArticle {
public:
    bool Traiter(TListeArticles& liste) override;
};

class TCustomFiltreArticle : public TArticleEtReference {
public:
    explicit TCustomFiltreArticle(bool ignorerTransitoires = false) : IgnorerTransitoires(ignorerTransitoires) {}
    bool IgnorerTransitoires;
    // La ligne courante tient la référence cherchée dans la colonne : vrai la garde.
    virtual bool Accepter(TCustomChamp&) { return true; }
};

class TFiltreSuppressionReferencant : public TCustomFiltreArticle {
public:
    TFiltreSuppressionReferencant() : TCustomFiltreArticle(true) {}
    bool SuppressionInterdite = false;
    bool Accepter(TCustomChamp& champ) override;
};

class TFiltreDestructionReferencant : public TCustomFiltreArticle {
public:
    // La table de l'article supprimé, pour l'article par défaut.
    explicit TFiltreDestructionReferencant(TCustomTable* tableSupprimee)
        : TCustomFiltreArticle(true), TableSupprimee(tableSupprimee) {}
    TCustomTable* TableSupprimee;
    // Sous RSR_ValeurParDefaut la ligne est notée, pas encore changée : changer une référence
    // pendant la recherche déplacerait les lignes de l'index que l'on parcourt.
    bool Accepter(TCustomChamp& champ) override;
    // Remet chaque ligne notée sur l'article par défaut (ou la référence nulle).
    void AppliquerValeursParDefaut();

private:
    std::vector<std::pair<TCustomChamp*, uint32_t>> aRemettre_;
};

} // namespace tvl
