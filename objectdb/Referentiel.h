#pragma once
// Le référentiel : les classes d'articles et leurs colonnes publiées, les tables vivantes et les
// colonnes de référence par classe référencée, pour trouver qui désigne un article.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/TypeDBNoyau.h"

namespace tvl {

class TBase;
class TChampReference;
class TCustomFiltreArticle;
class TInfosAcces;
class TListeArticles;
class TListeChampsPublies;
class XmlElement;

// Une entrée d'un nœud : la table de la classe du nœud dans une base, ou une marque (base, nul)
// quand la base n'a de tables que sous ce nœud.
struct TypeBaseEtTable {
    TBase* Base = nullptr;
    TCustomTable* Table = nullptr;
};

// Un nœud par classe d'article enregistrée, sous le nœud de sa classe mère ; la racine est l'article.
class TNoeudReferentiel : public TArbre {
    TVL_CLASSE(TNoeudReferentiel)
public:
    explicit TNoeudReferentiel(ClasseRef classeArticle = nullptr);
    ~TNoeudReferentiel() override;

    int32_t AjouterFils(TArbre* fils) override;
    bool RetirerFils(TArbre* noeud) override;

    TNoeudReferentiel* Parent() const { return static_cast<TNoeudReferentiel*>(Pere()); }
    TNoeudReferentiel* Enfant(int32_t i) const { return static_cast<TNoeudReferentiel*>(Fils(i)); }
    TNoeudReferentiel* NoeudExistant(ClasseRef classe);
    TNoeudReferentiel* NoeudDeClasse(ClasseRef classe);

    // Faux quand le nœud a déjà une entrée pour la base de la table.
    bool AjouterTable(TCustomTable* table);
    // Faux quand la table n'est pas celle que le nœud tient pour sa base.
    bool RetirerTable(TCustomTable* table);
    void AjouterBase(TBase* base);
    void RetirerBase(TBase* base);
    // L'entrée de la base, ou nul.
    const TypeBaseEtTable* Entree(const TBase* base) const;

    // Une table trouvée cache les tables de ses sous-classes dans la même base ; vrai arrête la marche.
    bool TraiterTables(const std::function<bool(TCustomTable*)>& visiteur, const TBase* base);
    // Avec une base, un nœud sans entrée pour elle est sauté avec son sous-arbre.
    bool ParcourirNoeuds(const std::function<bool(TNoeudReferentiel*)>& visiteur, const TBase* base);
    int32_t CompterTables(const TBase* base);
    std::vector<TCustomTable*> TablesDeBase(const TBase* base);

    // 1 quand ce nœud vient avant l'autre dans l'arbre, -1 après, 0 quand l'un contient l'autre.
    int32_t Comparer(const TNoeudReferentiel* autre) const;
    std::string Adresse() const;
    std::string TexteDeTrace() override;

    ClasseRef ClasseArticle = nullptr;
    std::vector<ClasseRef> ClassesDeBase;       // triées, sans doublon
    std::vector<TypeBaseEtTable> BasesEtTables;  // triées par adresse de base, une par base
    std::vector<TChampReference*> ChampsReferences;
    int32_t Profondeur = 0;
    int32_t NumeroFils = 0;
    bool EnDestruction = false;

private:
    void Numeroter();
};

class TReferentiel {
public:
    // Les colonnes publiées de la classe, faites une fois et gardées.
    static const TListeChampsPublies& ChampsPublies(ClasseRef classe);
    static TInfosAcces* InfosAccesChamp(ClasseRef classe, int32_t numero);
    // Le nœud de l'article, fait au premier usage ; gardé jusqu'à la fin du programme.
    static TNoeudReferentiel* Racine();
    static bool RacineExiste();
    static bool EnregistrerClasse(ClasseRef classe);
    // Faux pour une seconde table de la même classe dans la même base : elle reste vivante,
    // hors de l'arbre.
    static bool EnregistrerTable(TCustomTable* table);
    static bool DesenregistrerTable(TCustomTable* table);
    // Les tables que la marche de la base atteint depuis le nœud de la classe.
    static std::vector<TCustomTable*> TablesDeClasse(ClasseRef classe, const TBase* base);
    static int32_t NombreTables(const TBase* base);
    // Vrai quand le référentiel a changé de forme depuis la dernière vérification de l'arbre.
    static bool VerificationActive();
    // La cohérence de l'arbre nœud par nœud ; nul quand tout est juste.
    static TErreur* VerifierArbre();
    // Vrai tant que la table vit : une référence vers une table libérée n'est jamais suivie.
    static bool TableExiste(const TCustomTable* table);
    static void EnregistrerBase(TBase* base);
    static void DesenregistrerBase(TBase* base);
    static bool BaseExiste(const TBase* base);
    static void EnregistrerChampReference(TChampReference* champ);
    static void DesenregistrerChampReference(TChampReference* champ);
    // Les colonnes qui peuvent désigner un article de cette classe.
    static std::vector<TChampReference*> ChampsReferencant(ClasseRef classe);
    // Les lignes de toute base qui désignent la référence et que le filtre accepte.
    static std::unique_ptr<TListeArticles> ListeReferencants(const TypeReferenceArticle& r, TCustomFiltreArticle& filtre);
    // Chaque référence de chaque table persistante désigne une ligne vivante d'une table vivante
    // de la classe attendue ; nul quand tout est juste.
    static TErreur* Verifier();
    // L'arbre des classes d'articles qui ont une table dans la base, chacune avec ses propres colonnes.
    static void EcrireXML(XmlElement& parent, const TBase* base);
    static void Finaliser();
};

} // namespace tvl
