#pragma once
// L'article : l'adresse d'une ligne d'une table, par laquelle on lit et écrit ses colonnes. Il ne
// garde aucune valeur ; chaque propriété publiée de sa classe est une colonne de la table.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Erreurs.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Trace.h"
#include "foundation/Verification.h"
#include "objectdb/Champ.h"

namespace tvl {

class TTable;
class TTableDeTransitoires;
class TListeArticles;
class XmlElement;

enum TypeNatureArticle : uint8_t { NA_Persistant = 0, NA_Transitoire = 1, NA_Detache = 2 };

class TListeChampsPublies : public TListeProprietesPubliees {
    TVL_CLASSE(TListeChampsPublies)
public:
    explicit TListeChampsPublies(ClasseRef classe) : TListeProprietesPubliees() {
        Construire(classe, TChampPublie::Classe());
    }
    // Une liste vide de la classe, à remplir de descripteurs qui sont à elle ou à d'autres.
    TListeChampsPublies(ClasseRef classe, bool possedeDescripteurs) : TListeProprietesPubliees() {
        ClasseDecrite = classe;
        ClasseDescripteur = TChampPublie::Classe();
        PossedeDescripteurs = possedeDescripteurs;
    }
    TChampPublie* Champ(int32_t rang) const { return static_cast<TChampPublie*>(Descripteur(rang)); }
    // Le descripteur de la propriété de ce nom (casse ignorée), nul sans.
    TChampPublie* ChampNomme(const std::string& nom) const;
};

class TArticle : public TObjetInterfacable {
    TVL_CLASSE(TArticle)
public:
    TArticle() = default;
    ~TArticle() override;

    static uint32_t CompteurArticles;

    uint32_t Handle = 0;
    TypeNatureArticle Nature = NA_Detache;
    TCustomTable* TableLigne = nullptr;  // le champ Table
    uint32_t Ligne = kIndiceArticleNul;
    uint32_t PositionIndex = kIndiceArticleNul;
    TypeEtatInstance Etat = EI_Valide;

    // Seules les fabriques créent des articles : un article de la classe sur (table, numéro).
    static TArticle* Creer(ClasseRef classe, TCustomTable* table, TypeNatureArticle nature, uint32_t numero);

    // Opérations de classe, appelées sur une instance vierge de la classe.
    virtual TListeChampsPublies* CreerListeChampsPublies() const;
    virtual void DefinirIndex(TTable&) const {}
    virtual void CreerArticlesParDefaut(TTable&) const {}
    // L'article qui remplace un article supprimé référencé sous RSR_ValeurParDefaut ; nul : référence nulle.
    virtual TArticle* ArticleParDefaut(TCustomTable&) const { return nullptr; }

    virtual void LibererTransitoire();
    virtual bool Assigner(TArticle* source);
    virtual bool AssignerSelonNature(TArticle* source);
    virtual TErreur* Creer(TCustomTable* table);
    virtual TErreur* Modifier(TArticle* source = nullptr);
    virtual TErreur* TesterSuppression();
    virtual std::unique_ptr<TListeArticles> ListerSupprimables(TListeArticles& liste);
    virtual TErreur* Supprimer();
    virtual void Verifier(uint8_t options, TErreur*& erreur);

    static TArticle* CreerTransitoire(ClasseRef classe, TTable* table, uint32_t numero);
    static TTableDeTransitoires* TableDeTransitoires(ClasseRef classe);
    void Relacher();
    uint32_t Numero() const;
    TCustomTable* Table() const;
    TypeReferenceArticle ReferenceArticle() const;
    static bool EstValide(const TArticle* a);
    void Invalider();
    void AffecterLigne(TCustomTable* table, uint32_t numero);
    void DetacherReference();
    void LibererDeFabrique();
    static int Comparer(TArticle* a, TArticle* b);
    virtual std::string TracerProprietes(TCustomTraceur*) { return {}; }
    virtual std::string TracerContenu(uint8_t, TCustomTraceur*) { return {}; }
    // Options non nulles : la trace de la ligne par la table ; 0 : la balise de la classe.
    virtual std::string Tracer(uint8_t options, TCustomTraceur* traceur);
    std::string TexteDeTrace() const;
    bool TraceActive() const { return !tracable_ || tracable_->GetTraceActive(); }
    // Les interfaces de vérification et de trace, par des délégués créés au premier usage.
    IVerifiable* Verifiable();
    ITracable* Tracable();
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
    XmlElement EcrireXML(XmlElement& parent, int options);

    // Accesseurs par numéro de colonne (une colonne d'une autre classe lève std::bad_cast).
    uint32_t GetCardinal(int32_t n) const;
    void SetCardinal(int32_t n, uint32_t v);
    uint32_t GetIdent(int32_t n) const;
    void SetIdent(int32_t n, uint32_t v);
    int32_t GetInteger(int32_t n) const;
    void SetInteger(int32_t n, int32_t v);
    int64_t GetInt64(int32_t n) const;
    void SetInt64(int32_t n, int64_t v);
    bool GetBooleen(int32_t n) const;
    void SetBooleen(int32_t n, bool v);
    double GetDouble(int32_t n) const;
    void SetDouble(int32_t n, double v);
    std::string GetString(int32_t n) const;
    void SetString(int32_t n, const std::string& v);
    double GetDateTime(int32_t n) const;
    void SetDateTime(int32_t n, double v);
    TObjet* GetObjet(int32_t n) const;
    void SetObjet(int32_t n, TObjet* v);
    TArticle* GetReference(int32_t n) const;
    void SetReference(int32_t n, TArticle* article);

private:
    template <class C> C& Colonne(int32_t n) const;
    std::unique_ptr<_TDELEGUE_VERIFIABLE_<TArticle>> verifiable_;
    std::unique_ptr<_TDELEGUE_TRACABLE_<TArticle>> tracable_;
};

// Le prototype d'une classe d'articles, pour ses opérations de classe.
const TArticle& PrototypeArticle(ClasseRef classe);
void FinaliserArticles();

} // namespace tvl
