#pragma once
// La colonne de référence : ses valeurs désignent des lignes ; elle tient un index de ses
// références pour retrouver vite les lignes qui désignent un article.
#include <memory>

#include "objectdb/Champ.h"

namespace tvl {

class TIndexReferences;
class TCustomFiltreArticle;
class TArticle;

class TChampReference : public TChampModele<TypeReferenceArticle> {
    TVL_CLASSE(TChampReference)
public:
    TChampReference(const std::string& nom, TCustomTable* table, ClasseRef classeReferencee, bool referenceNulle,
                    uint8_t regle, bool indexee);
    ~TChampReference() override;

    std::unique_ptr<TIndexReferences> Index;
    ClasseRef ClasseReferencee = nullptr;
    bool ReferenceNulle = true;
    uint8_t RegleSuppressionReference = RSR_ValeurParDefaut;

    std::string NomDeType() const override;
    TCustomChamp* Dupliquer(const TParametreAssignationChamp& p) const override;
    bool EstReference() const override { return true; }
    TypeReferenceArticle Reference(uint32_t ligne) const override { return LireValeur(ligne); }
    bool Indexer(uint32_t ligne) override;
    void Desindexer(uint32_t ligne, bool suppression) override;
    std::string TexteValeur(uint32_t ligne) override;

    void SetReferenceLigne(uint32_t ligneCible, TCustomTable* tableCible, uint32_t ligne);
    void SetReferenceArticle(TArticle* article, uint32_t ligne);
    bool ReferenceValide(const TypeReferenceArticle& r);
    bool AnnulerReferencesA(const TypeReferenceArticle& r);
    std::unique_ptr<TListeArticles> ListerReferencants(const TypeReferenceArticle& r, TCustomFiltreArticle* filtre);

protected:
    TCustomChamp* Cloner(const TParametreAssignationChamp& p) const override;
    // Une copie de base désigne les tables de la base cible.
    void CopierValeur(TypeReferenceArticle& r, const TParametreAssignationChamp& p) const override;
};

} // namespace tvl
