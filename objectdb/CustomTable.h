/*
 * Lays articles out by column: a row has no object of its own, only a cell in each column, and
 * articles are built on demand by the factory. Rows count from 0 and article numbers from 1, so
 * row 4 is article number 5. Work articles live in separate tables, whose rows refer to the row
 * they stand for. Those tables offer ICollectable, the interface through which
 * TServiceCollectables takes part in collection too.
 */
#pragma once
// Tables d'articles rangées par colonnes, lignes libres réutilisées, dernière erreur ; tables des
// articles transitoires ; service des collectables.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ArrayInstances.h"
#include "foundation/Erreurs.h"
#include "foundation/Evenements.h"
#include "foundation/ServicesApplication.h"
#include "foundation/Temporaires.h"
#include "objectdb/Champ.h"

namespace tvl {

class TArticle;
class TBase;
class TChampReference;
class TFabriqueArticles;
class TFabriqueTransitoires;
class TCustomFiltreArticle;
class XmlElement;

extern TypeEventId EvenementAvantEcriture;
extern TypeEventId EvenementApresEcriture;
extern TypeEventId EvenementAvantSuppression;
extern TypeEventId EvenementApresSuppression;

class TCustomTable : public TObjetAbonnant {
    TVL_CLASSE(TCustomTable)
public:
    TCustomTable(ClasseRef classeArticle, TBase* base);
    // Must be defined where TFabriqueArticles is a complete type: the class is only
    // forward-declared here, and the unique_ptr below cannot delete an incomplete type.
    ~TCustomTable() override;

    // Handed to TArticle::Creer by the factories, so it decides the class of the articles built
    // for this table.
    ClasseRef ClasseArticle = nullptr;
    TBase* Base = nullptr;
    // Raw pointers: erasing an entry or clearing the vector frees no column by itself.
    std::vector<TCustomChamp*> Champs;  // possédées
    // Null as long as the table has no column; LigneExiste then answers false for any row.
    TCustomChamp* PremierChamp = nullptr;
    uint32_t NombreArticles = 0;
    std::unique_ptr<TFabriqueArticles> Fabrique;
    std::vector<uint32_t> LignesLibres;
    // TFabriqueArticles::CreerArticle sets it to -1 when the row is not in use and does not reset
    // it on success, so there it has meaning only after a null result.
    int32_t DerniereErreur = 0;

    // Une colonne par propriété publiée ; un type de colonne inconnu rend un arbre d'erreur.
    TErreur* CreerChamps();

    virtual bool CopierLigne(TCustomTable& source, uint32_t ligneSource, uint32_t ligne);
    virtual bool AssignerLigne(TArticle* article, uint32_t& ligne);
    virtual void AssignerStructure(const TCustomTable& source, const TParametreAssignationChamp& p);
    virtual TypeReferenceArticle ReferenceLigne(uint32_t ligne);
    virtual bool AllouerLigne(uint32_t& ligne);
    virtual bool SupprimerLigne(uint32_t numero);
    virtual bool AssignerArticle(TArticle* article, uint32_t ligne);
    // By default a work article is assigned like any other; TTableDeTransitoires overrides this
    // one separately, which leaves AssignerArticle untouched for ordinary articles.
    virtual bool AssignerArticleTransitoire(TArticle* article, uint32_t ligne) { return AssignerArticle(article, ligne); }
    virtual bool AssignerNumero(uint32_t numero, TArticle* article);
    virtual bool SupprimerArticle(TArticle* article);
    // The number goes through unchanged, with no shift by one between article number and row.
    virtual bool Supprimer(uint32_t numero) { return SupprimerLigne(numero); }
    virtual std::string TexteErreur() const;
    // The base check reports nothing and leaves the error argument as the caller set it.
    virtual void Verifier(uint8_t, TErreur*&) {}
    virtual std::string TexteDeTrace() const;
    virtual bool EstTransitoire() const = 0;
    virtual XmlElement EcrireXML(XmlElement& parent, int options);

    // Precondition: n lies between 0 and NombreChamps() - 1. The access is unchecked, and a
    // negative n would become a huge index once cast to size_t.
    TCustomChamp* Champ(int32_t n) const { return Champs[static_cast<size_t>(n)]; }
    int32_t NombreChamps() const { return static_cast<int32_t>(Champs.size()); }
    // Asks the first column alone, which holds only if all columns free and take up a row
    // together. A change that frees a row in some columns and not in the first would make a
    // half-deleted row look in use.
    bool LigneExiste(uint32_t ligne) const { return PremierChamp && !PremierChamp->LigneLibre(ligne); }
    int ComparerLigne(uint32_t ligne, TArticle* article);
    TErreur* VerifierReferences(uint32_t ligne);
    bool SupprimerReferencants(uint32_t ligne);
    std::string TexteLigne(uint32_t ligne);
    // La trace d'une ligne en usage : une balise de la classe d'articles, une ligne par colonne.
    std::string TracerContenuLigne(uint32_t ligne, uint8_t options, TCustomTraceur* traceur);
    int32_t NumeroChamp(const std::string& nom) const;

protected:
    void AjouterChamp(TCustomChamp* champ);
};

// La table des articles transitoires d'une classe : des lignes de travail dont la colonne
// "ArticleOrigine" désigne la ligne qu'elles représentent.
class TTableDeTransitoires : public TCustomTable, public ICollectable {
    TVL_CLASSE(TTableDeTransitoires)
public:
    explicit TTableDeTransitoires(ClasseRef classeArticle);
    ~TTableDeTransitoires() override;

    TChampReference* ChampOrigine = nullptr;

    // Deliberately without effect: copying the structure of another table leaves a work table's
    // columns as they are.
    void AssignerStructure(const TCustomTable&, const TParametreAssignationChamp&) override {}
    TypeReferenceArticle ReferenceLigne(uint32_t ligne) override;
    bool AllouerLigne(uint32_t& ligne) override;
    bool AssignerArticleTransitoire(TArticle* article, uint32_t ligne) override;
    bool AssignerNumero(uint32_t numero, TArticle* article) override;
    bool SupprimerArticle(TArticle* article) override;
    std::string TexteErreur() const override;
    bool EstTransitoire() const override { return true; }

    TArticle* CreerArticle(TCustomTable* table, uint32_t numero);
    void LibererArticle(TArticle* article);
    TCustomTable* TableReferencee(uint32_t ligne);
    uint32_t NumeroReference(uint32_t ligne);
    // Two rows from two tables meet here: ligne belongs to the table being represented,
    // ligneTransitoire to this one. TFabriqueTransitoires::CreerTransitoire, asked for article
    // number 5, passes 4 as ligne and the work article's own row as ligneTransitoire.
    void AffecterReference(uint32_t ligne, TCustomTable* table, bool copier, uint32_t ligneTransitoire);
    void ReinitialiserLigne(uint32_t ligne);
    void AnnulerReferences(uint32_t ligne, TCustomTable* table);
    TFabriqueTransitoires& FabriqueTransitoires() const;

    TypeOptions GetOptions() override { return options_; }
    ICollectable* SetOptions(TypeOptions o) override {
        // Replaces the whole mask, whereas AjouterOptions and RetirerOptions touch only the bits
        // given.
        options_ = o;
        return this;
    }
    bool GetCollecteActive() override { return actif_; }
    void SetCollecteActive(bool v) override { actif_ = v; }
    void AjouterOptions(TypeOptions o) override { options_ |= o; }
    // The complement can widen to int, hence the cast back before masking. With options 0b0110,
    // removing 0b0010 leaves 0b0100.
    void RetirerOptions(TypeOptions o) override { options_ &= static_cast<TypeOptions>(~o); }
    // Vide, la table se donne au ramasse-miettes.
    void Collecter(TypeOptions options, TErreur*& erreur) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

private:
    TypeOptions options_ = 0;
    bool actif_ = true;
};

class TGestionnaireTablesTransitoires : public TClasseFinalisable {
    TVL_CLASSE(TGestionnaireTablesTransitoires)
public:
    static TTableDeTransitoires* TableDeClasse(ClasseRef classe);
    static TTableDeTransitoires* TableExistante(ClasseRef classe);
    static void Retirer(ClasseRef classe);
    static void Finaliser();
};

// Le service qui rassemble les collectables de la base d'objets (rang 2 de l'oisiveté).
class TServiceCollectables : public TServiceInterfaces, public ICollectable {
    TVL_CLASSE(TServiceCollectables)
public:
    TServiceCollectables();
    ~TServiceCollectables() override;
    // OC_Globale is a bit position, not a mask: shift it before testing or combining. The service
    // starts with this single bit set, while a work table starts with none.
    TypeOptions Options = 1u << OC_Globale;

    TObjet* Traiter() override;
    bool Ajouter(IInterface* interface) override;
    bool Retirer(IInterface* interface) override;
    void Collecter(TypeOptions options, TErreur*& erreur) override;
    TypeOptions GetOptions() override { return Options; }
    ICollectable* SetOptions(TypeOptions o) override {
        Options = o;
        return this;
    }
    // The service's own active flag is reused, so its state as a service and as a collectable
    // cannot drift apart.
    bool GetCollecteActive() override { return GetActif(); }
    void SetCollecteActive(bool v) override { SetActif(v); }
    void AjouterOptions(TypeOptions o) override;
    void RetirerOptions(TypeOptions o) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

class TServiceCollectablesApplication : public TServiceInterfacesApp {
    TVL_CLASSE(TServiceCollectablesApplication)
public:
    static TServiceVelmar* CreerService();
    static TServiceCollectables* Service() {
        // The cast is unchecked: whatever is registered under this class must really be a
        // TServiceCollectables.
        return static_cast<TServiceCollectables*>(TServiceInterfacesApp::Service(Classe()));
    }
    static bool Ajouter(IInterface* i) { return TServiceInterfacesApp::Ajouter(Classe(), i); }
    static bool Retirer(IInterface* i) { return TServiceInterfacesApp::Retirer(Classe(), i); }
    // Ce que fait l'oisiveté au rang 2 : chaque collectable rend ses articles.
    static TErreur* Collecter();
};

// Couples classe d'articles et table de transitoires, rangés par nom de classe.
struct TypeTableDeTransitoires {
    ClasseRef ClasseArticle = nullptr;
    TTableDeTransitoires* Table = nullptr;
};

struct TMethodesElementTableDeTransitoires {
    using Element = TypeTableDeTransitoires;
    // 0 pour une même classe ; sinon par nom, deux classes distinctes de même nom n'étant jamais égales.
    static int Comparer(const TypeTableDeTransitoires& a, const TypeTableDeTransitoires& b, void*, int32_t);
    // Un couple ne se copie pas : la copie ne fait aucun élément.
    static void Copier(const TypeTableDeTransitoires&, Element& destination, TObjet*) { destination = Element{}; }
    static std::string Tracer(const TypeTableDeTransitoires&, uint8_t, TCustomTraceur*) { return {}; }
    // Writing emits nothing and reading consumes nothing, so the two stay in step; a pair that
    // goes through them comes back empty instead of carrying pointers that mean nothing outside
    // the process.
    static void Ecrire(const TypeTableDeTransitoires&, IFormatter*, ClasseRef) {}
    static Element Lire(IFormatter*, ClasseRef) { return Element{}; }
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfTableDeTransitoires, TMethodesElementTableDeTransitoires)

void InitialiserCustomTable();

} // namespace tvl
