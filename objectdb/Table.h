#pragma once
// La table indexée : une table d'articles qui tient ses index nommés à jour à chaque écriture et
// suppression, refuse les doublons et prévient ses abonnés.
#include <cstdint>
#include <string>
#include <vector>

#include "objectdb/CustomTable.h"
#include "objectdb/Index.h"

namespace tvl {

class TCustomTraiterArticle;

class TTable : public TCustomTable {
    TVL_CLASSE(TTable)
public:
    ~TTable() override;

    // La table d'une classe d'articles, avec "Index0" et les index de la classe ; nulle et un arbre
    // d'erreur quand une colonne ne peut être faite.
    static TErreur* Creer(ClasseRef classeArticle, TBase* base, TTable*& table);
    // Une table sans colonnes, que CopierStructure fait copie d'une autre (lignes, colonnes, index).
    static TTable* CreerVierge(ClasseRef classeArticle, TBase* base);
    void CopierStructure(const TTable& source, TBase* baseSource);

    std::vector<TIndex*> ListeIndex;  // un emplacement libre vaut nullptr
    int32_t NumeroIndex0 = 0;
    TypeEtatInstance Etat = EI_Valide;
    int32_t NombreIndexInitiaux = 0;

    int32_t CreerIndex(const std::string& nom, std::initializer_list<TypeDefinitionChampIndex> cle,
                       TypeRegleUnicite regle);
    void SupprimerIndex(int32_t n);
    TIndex* Index(int32_t n) const;
    void SetEtat(TypeEtatInstance etat);

    uint32_t AjouterArticle(TArticle* article);
    bool AssignerLigne(TArticle* article, uint32_t& ligne) override;
    bool SupprimerArticle(TArticle* article) override;
    bool Supprimer(uint32_t numero) override;
    std::string TexteErreur() const override;
    bool EstTransitoire() const override { return false; }
    void Verifier(uint8_t options, TErreur*& erreur) override;
    XmlElement EcrireXML(XmlElement& parent, int options) override;

    TArticle* ArticleDeNumero(uint32_t numero, bool transitoire = false);
    TArticle* ArticleDansIndex(int32_t n, uint32_t position, bool transitoire = false);
    uint32_t ChercherArticle(TArticle* article, int32_t n, uint8_t& resultat);
    uint32_t ChercherParCle(TArticle* article, int32_t n) {
        uint8_t r;
        return ChercherArticle(article, n, r);
    }
    uint32_t NumeroEnPosition(uint32_t position, int32_t n);
    std::unique_ptr<TListeArticles> ListeArticles(int32_t n);
    bool Parcourir(int32_t n, TCustomTraiterArticle& visiteur);
    std::unique_ptr<TListeArticles> ListeReferencants(const TypeReferenceArticle& r, int32_t numeroChamp, TCustomFiltreArticle* filtre);
    void CreerArticlesParDefaut();

    bool TesterDoublons(TArticle* article, const TypeEnsembleChamps& modifies);
    bool InsererDansIndex(uint32_t ligne, const TypeEnsembleChamps& modifies, bool nouvelle);
    void RetirerDesIndex(uint32_t ligne, const TypeEnsembleChamps& modifies, bool suppression);

protected:
    TTable(ClasseRef classeArticle, TBase* base);
    // Colonnes, fabrique et index d'une table neuve de toute classe de table ; libère la table et
    // rend l'arbre d'erreur quand une colonne ne peut être faite.
    static TErreur* Achever(TTable* t, TTable*& table);
    void InitialiserIndex();
    bool SupprimerLigneEtReferencants(TArticle* article, uint32_t ligne);
};

} // namespace tvl
