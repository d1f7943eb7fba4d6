#pragma once
// Index d'une table : les lignes dans l'ordre d'une clé de colonnes, avec une règle d'unicité.
// Sans règle, le classement attend la question suivante ; sous une règle, la ligne est placée tout
// de suite pour refuser un doublon tout de suite.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objectdb/Champ.h"
#include "objectdb/TableauIndices.h"

namespace tvl {

class TArticle;
class TListeArticles;
class TCustomFiltreArticle;
class TTable;
class XmlElement;

struct TypeChampIndex {
    TCustomChamp* Champ = nullptr;
    int32_t NumeroChamp = 0;
    uint8_t Sens = 0;  // 1 : décroissant
    int32_t Mode = 0;
};

struct TypeDefinitionChampIndex {
    int32_t NumeroChamp;
    uint8_t Sens;
    int32_t Mode;
};

class TIndex : public TCustomTracable {
    TVL_CLASSE(TIndex)
public:
    TIndex(const std::string& nom, TCustomTable* table, std::initializer_list<TypeDefinitionChampIndex> cle,
           TypeRegleUnicite regle);
    ~TIndex() override;

    std::string Nom;
    TCustomTable* Table = nullptr;
    TypeEtatInstance Etat = EI_Valide;
    TypeRegleUnicite RegleUnicite = ruiSansRegle;
    TypeEnsembleChamps ChampsConcernes;
    int32_t NombreChamps = 0;
    std::vector<TypeChampIndex> Champs;
    TTableauIndices LignesTriees{512};
    TTableauIndices LignesATrier{512};

    void AjouterChamp(int32_t numero, uint8_t sens, int32_t mode);
    // Copie pour la table cible, sur ses colonnes.
    void Assigner(const TIndex& source, TCustomTable* cible);
    // Un nouvel index, copie de la source pour la table cible.
    static TIndex* CopieDe(const TIndex& source, TCustomTable* cible);
    void SetEtat(TypeEtatInstance etat);
    bool SetEtatValide();

    bool InsererLigne(uint32_t ligne, const TypeEnsembleChamps& modifies, bool nouvelle, bool forcer);
    void RetirerLigne(uint32_t ligne, const TypeEnsembleChamps& modifies, bool suppression);
    bool TrierEnAttente();

    uint8_t Chercher(TArticle* article, uint32_t& position, bool& cleTrouvee);
    bool TesterDoublon(TArticle* article, const TypeEnsembleChamps& modifies);
    uint32_t LigneEnPosition(uint32_t position);
    uint32_t PositionTriee(uint32_t ligne);
    std::unique_ptr<TListeArticles> ListeArticles();

    int ComparerLignes(uint32_t a, uint32_t b);
    int ComparerArticle(TArticle* article, uint32_t ligne);
    bool CleArticleNulle(TArticle* article);
    bool CleLigneNulle(uint32_t ligne);
    bool AInfosAcces() const;
    void Invalider();

    std::string TracerProprietes(TCustomTraceur* traceur) override;
    std::string TracerContenu(uint8_t option, TCustomTraceur* traceur) override;
    // Seulement en mode 1.
    void EcrireXML(XmlElement& parent, int mode);

protected:
    TIndex() = default;
    void PositionLigne(uint32_t ligne, int32_t& position, bool& cleEgale, bool& trouvee);
    bool Rencontre(const TypeEnsembleChamps& modifies) const { return (modifies & ChampsConcernes).any(); }
};

// L'index d'une colonne de référence : les lignes dans l'ordre de leurs références.
class TIndexReferences : public TIndex {
    TVL_CLASSE(TIndexReferences)
public:
    explicit TIndexReferences(TCustomChamp* champ);
    uint8_t ChercherReference(const TypeReferenceArticle& r, uint32_t& position, bool& trouve);
    std::unique_ptr<TListeArticles> ListeReferencants(const TypeReferenceArticle& r, TCustomFiltreArticle* filtre);
};

} // namespace tvl
