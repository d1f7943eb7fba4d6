#pragma once
// Le référentiel : l'arbre des classes d'articles (une par nœud, sous le nœud de sa classe mère),
// avec sur chaque nœud ses tables par base, les colonnes publiées que la classe déclare elle-même et
// les colonnes de référence qui désignent la classe.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/Erreurs.h"
#include "foundation/Verification.h"
#include "objectdb/TypeDBNoyau.h"
#include "objectdb/TypeBaseEtTable.h"

namespace tvl {

class TBase;
class TChampReference;
class TChampPublie;
class TCustomFiltreArticle;
class TArticle;
class TInfosAcces;
class TTable;
class TListeArticles;
class TListeChampsPublies;
class XmlElement;

// Une entrée d'un nœud (TypeBaseEtTable) : la table de la classe du nœud dans une base, ou une
// marque (base, nul) quand la base n'a de tables que sous ce nœud.
std::string TracerBaseEtTable(const TypeBaseEtTable& e, TCustomTraceur* traceur);

class TNoeudReferentiel;

// La vérification d'un nœud : celle de tout l'arbre, tant que le référentiel a changé depuis la
// dernière.
class TVerifierReferentiel : public TCustomVerifiable {
    TVL_CLASSE(TVerifierReferentiel)
public:
    TVerifierReferentiel() : TCustomVerifiable(false) {}
    void Verifier(TypeOptions options, TErreur*& erreur) override;
};

// Un nœud par classe d'article enregistrée, sous le nœud de sa classe mère ; la racine est l'article.
class TNoeudReferentiel : public TArbre, public IVerifiable {
    TVL_CLASSE(TNoeudReferentiel)
public:
    explicit TNoeudReferentiel(ClasseRef classeArticle = nullptr);
    ~TNoeudReferentiel() override;

    int32_t AjouterFils(TArbre* fils) override;
    bool RetirerFils(TArbre* noeud) override;

    TNoeudReferentiel* Parent() const { return static_cast<TNoeudReferentiel*>(Pere()); }
    TNoeudReferentiel* Enfant(int32_t i) const { return static_cast<TNoeudReferentiel*>(Fils(i)); }
    TNoeudReferentiel* NoeudExistant(ClasseRef classe);
    // Fait les nœuds qui manquent ; nul pour une classe qui ne descend pas de l'article, ou dont le
    // nœud se fait déjà plus haut dans la même chaîne d'appels (un cycle de références).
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

    // Les colonnes des ancêtres, de la racine vers ce nœud, puis les siennes ; la liste ne possède
    // pas les descripteurs, qui restent aux nœuds.
    std::unique_ptr<TListeChampsPublies> TousChampsPublies() const;
    std::unique_ptr<TListeChampsPublies> CopieChampsPropres() const;
    // Le descripteur de ce rang parmi toutes les colonnes de la classe, ou nul.
    TChampPublie* ChampDeRang(int32_t rang) const;
    int32_t NombreTousChamps() const;

    // Les lignes qui désignent la référence par les colonnes vers cette classe et vers ses ancêtres.
    std::unique_ptr<TListeArticles> ListeReferencants(const TypeReferenceArticle& r, TCustomFiltreArticle& filtre,
                                                      bool avecDoublons, const TBase* base);
    // Les tables de la source, recopiées dans la cible par ordre de marche : (source, copie vierge).
    void DupliquerBase(TBase* source, TBase* cible, std::vector<std::pair<TTable*, TTable*>>& copies);

    // 1 quand ce nœud vient avant l'autre dans l'arbre, -1 après, 0 quand l'un contient l'autre.
    int32_t Comparer(const TNoeudReferentiel* autre) const;
    std::string Adresse() const;
    std::string TracerProprietes(TCustomTraceur* traceur) override;
    std::string TexteDeTrace() override;
    void EcrireXML(XmlElement& parent, const TBase* base);

    // IVerifiable : tout passe à l'objet de vérification du nœud.
    TVerifierReferentiel* Verification();
    TypeOptions GetOptions() override { return Verification()->GetOptions(); }
    void SetOptions(TypeOptions o) override { Verification()->SetOptions(o); }
    bool GetVerificationActive() override { return Verification()->GetVerificationActive(); }
    void SetVerificationActive(bool v) override { Verification()->SetVerificationActive(v); }
    void AjouterOptions(TypeOptions o) override { Verification()->AjouterOptions(o); }
    void RetirerOptions(TypeOptions o) override { Verification()->RetirerOptions(o); }
    void Verifier(TypeOptions o, TErreur*& erreur) override { Verification()->Verifier(o, erreur); }
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

    ClasseRef ClasseArticle = nullptr;
    std::unique_ptr<TListeChampsPublies> ChampsPropres;  // descripteurs possédés
    std::vector<ClasseRef> ClassesDeBase;                // triées, sans doublon
    std::vector<TypeBaseEtTable> BasesEtTables;          // triées par adresse de base, une par base
    std::vector<TChampReference*> ChampsReferences;      // sans doublon, non possédées
    int32_t Profondeur = 0;
    int32_t NumeroFils = 0;
    bool EnDestruction = false;

private:
    void Numeroter();
    std::unique_ptr<TVerifierReferentiel> verification_;
};

// Les deux singletons du référentiel, libérés en fin de programme.
class TReferentielManager : public TClasseFinalisable {
    TVL_CLASSE(TReferentielManager)
public:
    static TNoeudReferentiel* Racine();
    static bool RacineExiste();
    static void Finaliser();
    // Vrai quand la classe n'était pas en cours d'enregistrement et vient d'y entrer.
    static bool DebuterEnregistrement(ClasseRef classe);
    static void TerminerEnregistrement(ClasseRef classe);
};

class TReferentiel {
public:
    // Les colonnes publiées de la classe et de ses ancêtres, ancêtres d'abord ; vide sans nœud.
    static std::unique_ptr<TListeChampsPublies> ChampsPublies(ClasseRef classe);
    static TInfosAcces* InfosAccesChamp(ClasseRef classe, int32_t numero);
    static TNoeudReferentiel* Racine() { return TReferentielManager::Racine(); }
    static bool RacineExiste() { return TReferentielManager::RacineExiste(); }
    static bool EnregistrerClasse(ClasseRef classe);
    // Faux pour une seconde table de la même classe dans la même base : elle reste vivante,
    // hors de l'arbre.
    static bool EnregistrerTable(TCustomTable* table);
    static bool DesenregistrerTable(TCustomTable* table);
    static void EnregistrerChampReference(TChampReference* champ, ClasseRef classeReferencee);
    static void DesenregistrerChampReference(TChampReference* champ, ClasseRef classeReferencee);
    static bool TraiterTables(const std::function<bool(TCustomTable*)>& visiteur, const TBase* base);
    // Les tables que la marche de la base atteint depuis le nœud de la classe, dans l'ordre de marche.
    static std::vector<TCustomTable*> TablesDeClasse(ClasseRef classe, const TBase* base);
    static int32_t NombreTables(const TBase* base);
    // Chaque table de la base est désenregistrée puis libérée, et quitte la liste de la base.
    static bool SupprimerTablesDeBase(TBase* base);
    // Les tables de la cible libérées, celles de la source y sont recopiées (structure et lignes).
    static bool DupliquerBase(TBase* source, TBase* cible);
    // Les lignes qui désignent la référence et que le filtre accepte ; avec une base, celles de
    // cette base seulement.
    static std::unique_ptr<TListeArticles> ListeReferencants(const TypeReferenceArticle& r, TCustomFiltreArticle& filtre,
                                                             bool avecDoublons = true, const TBase* base = nullptr);
    static std::unique_ptr<TListeArticles> ListeReferencantsArticle(TArticle* article, TCustomFiltreArticle& filtre,
                                                                    bool avecDoublons = true,
                                                                    const TBase* base = nullptr);
    // Vrai quand le référentiel a changé de forme depuis la dernière vérification de l'arbre.
    static bool VerificationActive();
    // La cohérence de l'arbre nœud par nœud ; nul quand tout est juste. Éteint la vérification.
    static TErreur* VerifierArbre();
    // Vrai tant que la table vit : une référence vers une table libérée n'est jamais suivie.
    static bool TableExiste(const TCustomTable* table);
    static void EnregistrerBase(TBase* base);
    static void DesenregistrerBase(TBase* base);
    static bool BaseExiste(const TBase* base);
    // Chaque référence de chaque table persistante désigne une ligne vivante d'une table vivante
    // de la classe attendue ; nul quand tout est juste.
    static TErreur* Verifier();
    // L'arbre des classes d'articles qui ont une entrée pour la base, chacune avec ses propres colonnes.
    static void EcrireXML(XmlElement& parent, const TBase* base);
};

void InitialiserReferentiel();

} // namespace tvl
