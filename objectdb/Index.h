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

// Les lignes rangées d'un index, positions de 1 à NombreElements(), comme un TTableauIndices au pas
// de 512 ; gardées par blocs, pour qu'une insertion au milieu d'un grand index ne déplace qu'un bloc.
class TLignesTriees {
public:
    int32_t NombreElements() const { return nombre_; }
    uint32_t operator[](int32_t position) const {
        const size_t b = Bloc(position - 1);
        return blocs_[b][static_cast<size_t>(position - 1 - debuts_[b])];
    }
    // 1 <= position <= NombreElements() + 1.
    void Inserer(uint32_t valeur, int32_t position);
    void SupprimerPosition(int32_t position);
    void Vider();
    void Assigner(const TLignesTriees& autre) { *this = autre; }
    // Le tableau d'indices équivalent, capacité comprise (pour la trace).
    void CopierDans(TTableauIndices& t) const;

private:
    static constexpr size_t kBloc = 512;
    static constexpr int32_t kPas = 512;
    // Le bloc qui tient la position (depuis 0) ; le dernier pour la position qui suit la fin.
    size_t Bloc(int32_t p) const;
    std::vector<std::vector<uint32_t>> blocs_;
    std::vector<int32_t> debuts_;  // position (depuis 0) du premier élément de chaque bloc
    int32_t nombre_ = 0;
    int32_t capacite_ = 0;  // celle qu'aurait le tableau d'indices équivalent
    mutable size_t dernier_ = 0;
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
    TLignesTriees LignesTriees;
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
