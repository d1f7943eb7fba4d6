#pragma once
// Colonnes typées : une table range chaque propriété publiée de sa classe d'articles dans une
// colonne, un tableau de valeurs dont l'indice est le numéro de ligne.
#include <bit>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/ArrayOfBooleen.h"
#include "foundation/ArrayOfCardinal.h"
#include "foundation/ArrayOfDouble.h"
#include "foundation/ArrayOfDuree.h"
#include "foundation/ArrayOfInt64.h"
#include "foundation/ArrayOfInteger.h"
#include "foundation/ArrayOfObject.h"
#include "foundation/ArrayOfReal.h"
#include "foundation/ArrayOfSingle.h"
#include "foundation/ArrayOfString.h"
#include "foundation/ArrayOfTDateTime.h"
#include "foundation/ArrayOfWideString.h"
#include "foundation/Evenements.h"
#include "foundation/Ident.h"
#include "objectdb/ArrayOfReferenceArticle.h"
#include "objectdb/ProprietesPubliees.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/TypeDBNoyau.h"

namespace tvl {

class TBase;
class TListeArticles;
class TInfosAcces;
class TInfosAccesPourChamp;
class XmlElement;

// Le contexte d'une copie de structure : d'où et vers où vont la table et ses références. Un objet,
// pour accompagner aussi la copie d'un tableau de valeurs ou de colonnes.
class TParametreAssignationChamp : public TObjet {
    TVL_CLASSE(TParametreAssignationChamp)
public:
    TParametreAssignationChamp(TBase* baseSource, TBase* baseCible, TCustomTable* tableSource, TCustomTable* tableCible)
        : BaseSource(baseSource), BaseCible(baseCible), TableSource(tableSource), TableCible(tableCible) {}
    TBase* BaseSource = nullptr;
    TBase* BaseCible = nullptr;
    TCustomTable* TableSource = nullptr;
    TCustomTable* TableCible = nullptr;
};

using TypeEnsembleChamps = TypeEnsembleOctets;

class TCustomChamp : public TObjetAbonnant {
    TVL_CLASSE(TCustomChamp)
public:
    TCustomChamp(const std::string& nom, TCustomTable* table);
    ~TCustomChamp() override;

    std::string Nom;
    TCustomTable* Table = nullptr;
    int32_t Numero = 0;
    uint32_t MotReporte = 0;
    std::unique_ptr<TInfosAccesPourChamp> AccesPourChamp;
    TTableauIndices LignesCalculees{32};
    TypeEventId Evenement = -2;

    virtual std::string NomDeType() const { return {}; }
    virtual int32_t NombreLignes() const = 0;
    virtual bool EstReference() const { return false; }
    // Une colonne de même classe pour la table cible, valeurs comprises.
    virtual TCustomChamp* Dupliquer(const TParametreAssignationChamp& p) const = 0;
    virtual bool LigneLibre(uint32_t ligne) const = 0;
    virtual uint32_t PremiereLigneLibre() const = 0;
    virtual void ViderLigne(uint32_t ligne) = 0;
    virtual void InitialiserLigne(uint32_t ligne) = 0;
    virtual bool LibererLigne(uint32_t ligne) = 0;
    virtual bool EstValeurParDefaut(uint32_t ligne) = 0;
    // La valeur de l'autre colonne à l'autre ligne comparée à la nôtre à la ligne ; -2 sans valeur.
    virtual int ComparerLigne(TCustomChamp& autre, uint32_t ligneAutre, uint32_t ligne, int32_t mode) = 0;
    virtual void CopierLigne(TCustomChamp& autre, uint32_t ligneAutre, uint32_t ligne) = 0;
    virtual bool Indexer(uint32_t) { return true; }
    virtual void Desindexer(uint32_t, bool) {}
    virtual TypeReferenceArticle Reference(uint32_t) const { return ReferenceArticleNulle; }
    virtual std::string TexteValeur(uint32_t ligne) = 0;
    // Colonne calculée : range à la ligne la valeur de la colonne numero du premier article de la
    // liste ; la colonne d'objets peut garder la liste elle-même.
    virtual void StockerValeurDuPremier(uint32_t ligne, std::unique_ptr<TListeArticles>& liste, int32_t numero) = 0;
    // Un tableau de valeurs du type de la colonne (32 par page, dynamique), de nombre valeurs par défaut.
    virtual TCustomArray* CreerTableau(int32_t nombre) const = 0;
    // La valeur de la ligne au rang indice du tableau, ou ajoutée au bout quand il est plus court.
    virtual void CopierDansTableau(uint32_t ligne, TCustomArray& tableau, int32_t indice) = 0;

    bool EstCalcule() const { return AccesPourChamp != nullptr; }
    bool AccesModifie() const;
    void Renommer(TCustomChamp* champ, const std::string& texte) { champ->Nom = texte; }
    // Un élément "champ" sous le parent ; "type" sauf en mode 2.
    XmlElement EcrireXML(XmlElement& parent, int mode);

protected:
    // Ligne de la colonne source et colonne source d'une colonne calculée ; faux quand la valeur
    // stockée y est à jour.
    bool PreparerCalcul(uint32_t ligne, TCustomChamp*& source, uint32_t& ligneSource);
    void Calculer(TCustomChamp* source, uint32_t ligneSource);
    TCustomChamp(const TCustomChamp& source, const TParametreAssignationChamp& p);
};

using FabriqueChamp = TCustomChamp* (*)(const std::string& nom, TCustomTable* table);

// Les noms de types d'une classe de colonne (en majuscules à la recherche) ; le premier inscrit garde un nom.
void EnregistrerTypesChamp(std::initializer_list<const char*> noms, FabriqueChamp fabrique);
// Nul quand aucun type n'est inscrit sous ce nom.
FabriqueChamp ClasseChampDeType(const std::string& nomType);
void FinaliserChamps();

// Ce que le modèle attend d'un type de valeur : ses noms de type, sa comparaison, son texte et son
// tableau de valeurs.
template <class T> struct TraitsChamp;

template <class T, class Tr = TraitsChamp<T>> class TChampModele : public TCustomChamp {
public:
    using Valeur = T;
    // Les booléens sont rangés en octets : pas de vector<bool> sous une référence.
    using Stock = std::conditional_t<std::is_same_v<T, bool>, uint8_t, T>;
    using Retour = std::conditional_t<std::is_same_v<T, bool>, bool, const T&>;
    TChampModele(const std::string& nom, TCustomTable* table) : TCustomChamp(nom, table) {}

    std::string NomDeType() const override { return Tr::Noms.size() ? Tr::Noms[0] : ""; }
    int32_t NombreLignes() const override {
        int32_t n = 0;
        for (uint8_t o : occupees_) n += o;
        return n;
    }
    TCustomChamp* Dupliquer(const TParametreAssignationChamp& p) const override {
        auto* c = static_cast<TChampModele*>(Cloner(p));
        c->valeurs_ = valeurs_;
        c->occupees_ = occupees_;
        for (size_t i = 0; i < c->valeurs_.size(); ++i) c->CopierValeur(c->valeurs_[i], p);
        return c;
    }
    bool LigneLibre(uint32_t ligne) const override { return ligne >= occupees_.size() || !occupees_[ligne]; }
    uint32_t PremiereLigneLibre() const override {
        for (uint32_t i = 0; i < occupees_.size(); ++i)
            if (!occupees_[i]) return i;
        return static_cast<uint32_t>(occupees_.size());
    }
    void ViderLigne(uint32_t ligne) override { Poser(ligne, T{}); }
    void InitialiserLigne(uint32_t ligne) override { Poser(ligne, T{}); }
    bool LibererLigne(uint32_t ligne) override {
        const bool avait = !LigneLibre(ligne);
        if (avait) {
            valeurs_[ligne] = T{};
            occupees_[ligne] = 0;
        }
        LignesCalculees.Supprimer(ligne);
        Notifier(Evenement, this);
        return avait;
    }
    bool EstValeurParDefaut(uint32_t ligne) override {
        if (LigneLibre(ligne)) return false;
        return Tr::Comparer(GetValeur(ligne), T{}) == 0;
    }
    int ComparerLigne(TCustomChamp& autre, uint32_t ligneAutre, uint32_t ligne, int32_t) override {
        auto& a = MemeModele(autre);
        if (LigneLibre(ligne)) return -2;
        // Sans calcul, les valeurs se comparent en place, sans copie.
        if (!a.AccesPourChamp && !AccesPourChamp) return Tr::Comparer(a.LireValeur(ligneAutre), LireValeur(ligne));
        return Tr::Comparer(a.GetValeur(ligneAutre), GetValeur(ligne));
    }
    void CopierLigne(TCustomChamp& autre, uint32_t ligneAutre, uint32_t ligne) override {
        auto& a = MemeModele(autre);
        Poser(ligne, a.LireValeur(ligneAutre));
        Notifier(Evenement, this);
    }
    std::string TexteValeur(uint32_t ligne) override { return Tr::Texte(GetValeur(ligne)); }
    void StockerValeurDuPremier(uint32_t ligne, std::unique_ptr<TListeArticles>& liste, int32_t numero) override;
    TCustomArray* CreerTableau(int32_t nombre) const override {
        auto* t = new typename Tr::Tableau(32, true, false);
        for (int32_t i = 0; i < nombre; ++i) t->Ajouter(typename Tr::Tableau::Element{});
        return t;
    }
    void CopierDansTableau(uint32_t ligne, TCustomArray& tableau, int32_t indice) override {
        auto& t = dynamic_cast<typename Tr::Tableau&>(tableau);
        const typename Tr::Tableau::Element v = GetValeur(ligne);
        if (t.GetNombreElements() <= indice)
            t.Ajouter(v);
        else
            t.SetElementDeRang(indice, v);
    }
    // La valeur de la colonne numero du premier article de la liste (la valeur par défaut sans article).
    T ValeurDuPremier(TListeArticles& liste, int32_t numero);

    // La valeur, calculée d'abord pour une colonne calculée.
    T GetValeur(uint32_t ligne) {
        if (AccesPourChamp) {
            TCustomChamp* source;
            uint32_t ligneSource;
            if (PreparerCalcul(ligne, source, ligneSource)) Calculer(source, ligneSource);
            if (!source) return T{};
            return static_cast<TChampModele*>(source)->LireValeur(ligneSource);
        }
        return LireValeur(ligne);
    }
    // Le nombre de lignes que le tableau de valeurs couvre, libres comprises.
    uint32_t Capacite() const { return static_cast<uint32_t>(occupees_.size()); }
    Retour LireValeur(uint32_t ligne) const {
        static const Stock defaut{};
        return ligne < valeurs_.size() ? valeurs_[ligne] : defaut;
    }
    // Ne notifie rien.
    virtual void SetValeur(uint32_t ligne, const T& v) { Poser(ligne, v); }
    void StockerValeurCalculee(const T& v, uint32_t ligne) {
        Poser(ligne, v);
        LignesCalculees.Ajouter(ligne);
    }
    void Vider() {
        valeurs_.clear();
        occupees_.clear();
    }
    // Première ligne tenant la valeur à partir de depart ($7FFFFFFF : du début) ; $7FFFFFFF sinon.
    uint32_t Chercher(const T& v, uint32_t depart = kIndiceArticleNul) {
        for (uint32_t i = depart == kIndiceArticleNul ? 0 : depart; i < valeurs_.size(); ++i)
            if (occupees_[i] && Tr::Comparer(static_cast<T>(valeurs_[i]), v) == 0) return i;
        return kIndiceArticleNul;
    }
    int Comparer(const T& v, uint32_t ligne) {
        if (LigneLibre(ligne)) return -2;
        return Tr::Comparer(v, GetValeur(ligne));
    }

protected:
    // L'autre colonne, du même modèle ; une colonne de la même classe se reconnaît sans transtypage.
    TChampModele& MemeModele(TCustomChamp& autre) const {
        if (autre.ClassType() == ClassType()) return static_cast<TChampModele&>(autre);
        return dynamic_cast<TChampModele&>(autre);
    }
    void Poser(uint32_t ligne, const T& v) {
        if (ligne >= valeurs_.size()) {
            // Par pages de 1024 : allouer des lignes ne réalloue pas à chaque ligne ; avant la
            // première page pleine, en doublant depuis 16, pour qu'une petite table ne paie pas
            // 1024 lignes par colonne.
            const size_t n = ligne < 1024 ? std::max<size_t>(16, std::bit_ceil(static_cast<size_t>(ligne) + 1))
                                          : (static_cast<size_t>(ligne) / 1024 + 1) * 1024;
            valeurs_.resize(n);
            occupees_.resize(n);
        }
        valeurs_[ligne] = v;
        occupees_[ligne] = 1;
    }
    virtual TCustomChamp* Cloner(const TParametreAssignationChamp& p) const = 0;
    virtual void CopierValeur(Stock&, const TParametreAssignationChamp&) const {}

    std::vector<Stock> valeurs_;
    std::vector<uint8_t> occupees_;
};

template <> struct TraitsChamp<uint32_t> {
    using Tableau = TArrayOfCardinal;
    static constexpr std::array<const char*, 3> Noms{"CARDINAL", "LONGCARD", "UINT32"};
    static int Comparer(uint32_t a, uint32_t b) { return a < b ? -1 : a > b ? 1 : 0; }
    static std::string Texte(uint32_t v) { return std::to_string(v); }
};
template <> struct TraitsChamp<int32_t> {
    using Tableau = TArrayOfInteger;
    static constexpr std::array<const char*, 3> Noms{"INTEGER", "Int32", "TypeNumeroArticle"};
    static int Comparer(int32_t a, int32_t b) { return a < b ? -1 : a > b ? 1 : 0; }
    static std::string Texte(int32_t v) { return std::to_string(v); }
};
template <> struct TraitsChamp<int64_t> {
    using Tableau = TArrayOfInt64;
    static constexpr std::array<const char*, 1> Noms{"Int64"};
    static int Comparer(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }
    static std::string Texte(int64_t v) { return std::to_string(v); }
};
template <> struct TraitsChamp<bool> {
    using Tableau = TArrayOfBooleen;
    static constexpr std::array<const char*, 1> Noms{"BOOLEAN"};
    static int Comparer(bool a, bool b) { return a == b ? 0 : a ? 1 : -1; }
    static std::string Texte(bool v) { return v ? "True" : "False"; }
};
template <> struct TraitsChamp<double> {
    using Tableau = TArrayOfDouble;
    static constexpr std::array<const char*, 1> Noms{"Double"};
    static int Comparer(double a, double b);
    static std::string Texte(double v);
};
template <> struct TraitsChamp<std::string> {
    using Tableau = TArrayOfString;
    static constexpr std::array<const char*, 1> Noms{"STRING"};
    static int Comparer(const std::string& a, const std::string& b);
    static std::string Texte(const std::string& v) { return v; }
};
template <> struct TraitsChamp<TObjet*> {
    using Tableau = TArrayOfTObject;
    static constexpr std::array<const char*, 1> Noms{"TOBJECT"};
    static int Comparer(const TObjet* a, const TObjet* b) { return a < b ? -1 : a > b ? 1 : 0; }
    static std::string Texte(const TObjet*) { return "objet"; }
};
template <> struct TraitsChamp<TypeReferenceArticle> {
    using Tableau = TArrayOfReferenceArticle;
    static constexpr std::array<const char*, 0> Noms{};
    // Par adresse de table, puis par ligne ($7FFFFFFF après toute ligne réelle).
    static int Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b) {
        if (a.Table != b.Table) return std::less<const void*>()(a.Table, b.Table) ? -1 : 1;
        return a.IndiceArticle < b.IndiceArticle ? -1 : a.IndiceArticle > b.IndiceArticle ? 1 : 0;
    }
    static std::string Texte(const TypeReferenceArticle&) { return {}; }
};

// Les types qui partagent une représentation avec un autre ont leurs propres règles.
struct TraitsChampReal {
    using Tableau = TArrayOfReal;
    static constexpr std::array<const char*, 1> Noms{"Real"};
    static int Comparer(double a, double b);
    static std::string Texte(double v) { return TraitsChamp<double>::Texte(v); }
};
struct TraitsChampTDateTime {
    using Tableau = TArrayOfTDateTime;
    static constexpr std::array<const char*, 1> Noms{"TDateTime"};
    // Sans tolérance : deux instants qui diffèrent d'un bit diffèrent.
    static int Comparer(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }
    static std::string Texte(double v);
};
struct TraitsChampIdent {
    using Tableau = TArrayOfIdent;
    static constexpr std::array<const char*, 1> Noms{"TypeIdent"};
    static int Comparer(TypeIdent a, TypeIdent b) { return a < b ? -1 : a > b ? 1 : 0; }
    static std::string Texte(TypeIdent v) { return TMethodesElementIdent::Texte(v); }
};
template <> struct TraitsChamp<float> {
    using Tableau = TArrayOfSingle;
    static constexpr std::array<const char*, 1> Noms{"Single"};
    static int Comparer(float a, float b);
    static std::string Texte(float v) { return TraitsChamp<double>::Texte(v); }
};
template <> struct TraitsChamp<std::u16string> {
    using Tableau = TArrayOfWideString;
    static constexpr std::array<const char*, 1> Noms{"WideString"};
    static int Comparer(const std::u16string& a, const std::u16string& b);
    static std::string Texte(const std::u16string& v);
};
template <> struct TraitsChamp<TypeDureeStockee> {
    using Tableau = TArrayOfDuree;
    static constexpr std::array<const char*, 1> Noms{"TypeDureeStockee"};
    static int Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b) {
        return TMethodesElementDuree::Comparer(a, b, nullptr, 0);
    }
    static std::string Texte(const TypeDureeStockee& v) { return TMethodesElementDuree::Texte(v); }
};
template <> struct TraitsChamp<IInterface*> {
    using Tableau = TArrayOfIInterface;
    static constexpr std::array<const char*, 1> Noms{"IInterface"};
    // Deux interfaces sont toujours égales, comme dans leurs tableaux.
    static int Comparer(const IInterface*, const IInterface*) { return 0; }
    static std::string Texte(const IInterface*) { return "IInterface"; }
};

// Classe nommée d'une colonne : le modèle sur son type (et ses règles) et ses noms.
#define TVL_CHAMP_NOMME(NomClasse, ...)                                                                   \
    class NomClasse : public TChampModele<__VA_ARGS__> {                                                \
        TVL_CLASSE(NomClasse)                                                                           \
    public:                                                                                             \
        using TChampModele::TChampModele;                                                               \
                                                                                                        \
    protected:                                                                                          \
        TCustomChamp* Cloner(const TParametreAssignationChamp& p) const override {                     \
            auto* c = new NomClasse(this->Nom, p.TableCible);                                           \
            c->Numero = Numero;                                                                         \
            c->MotReporte = MotReporte;                                                                 \
            return c;                                                                                   \
        }                                                                                               \
    };

TVL_CHAMP_NOMME(TChampCardinal, uint32_t)
TVL_CHAMP_NOMME(TChampInteger, int32_t)
TVL_CHAMP_NOMME(TChampInt64, int64_t)
TVL_CHAMP_NOMME(TChampBooleen, bool)
TVL_CHAMP_NOMME(TChampDouble, double)
TVL_CHAMP_NOMME(TChampString, std::string)
TVL_CHAMP_NOMME(TChampReal, double, TraitsChampReal)
TVL_CHAMP_NOMME(TChampSingle, float)
TVL_CHAMP_NOMME(TChampTDateTime, double, TraitsChampTDateTime)
TVL_CHAMP_NOMME(TChampWideString, std::u16string)
TVL_CHAMP_NOMME(TChampDuree, TypeDureeStockee)
TVL_CHAMP_NOMME(TChampIdent, TypeIdent, TraitsChampIdent)
TVL_CHAMP_NOMME(TChampInterface, IInterface*)

// La colonne d'objets. Calculée, elle possède ses valeurs : par ligne, la liste des articles
// atteints (quand la colonne lue est une référence) ou le tableau de leurs valeurs.
class TChampObject : public TChampModele<TObjet*> {
    TVL_CLASSE(TChampObject)
public:
    TChampObject(const std::string& nom, TCustomTable* table)
        : TChampModele(nom, table), PossedeValeurs(EstCalcule()) {}
    ~TChampObject() override;
    const bool PossedeValeurs;

    bool LibererLigne(uint32_t ligne) override;
    void ViderLigne(uint32_t ligne) override;
    void InitialiserLigne(uint32_t ligne) override;
    void CopierLigne(TCustomChamp& autre, uint32_t ligneAutre, uint32_t ligne) override;
    TCustomChamp* Dupliquer(const TParametreAssignationChamp& p) const override;
    void SetValeur(uint32_t ligne, TObjet* const& v) override;
    void StockerValeurDuPremier(uint32_t ligne, std::unique_ptr<TListeArticles>& liste, int32_t numero) override;

protected:
    TCustomChamp* Cloner(const TParametreAssignationChamp& p) const override;
    // Une valeur possédée qui n'est plus tenue par aucune ligne est libérée.
    void Remplacer(uint32_t ligne, TObjet* v);
};

// Descripteur d'une propriété publiée d'une classe d'articles, avec les règles des colonnes de
// référence et les informations d'accès des colonnes calculées.
class TChampPublie : public TProprietePubliee {
    TVL_CLASSE(TChampPublie)
public:
    TChampPublie() = default;
    ~TChampPublie() override;
    bool ReferenceIndexee = true;
    bool ReferenceNulle = true;
    uint8_t RegleSuppressionReference = RSR_ValeurParDefaut;
    std::unique_ptr<TInfosAcces> InfosAcces;
    bool AInfosAcces() const { return InfosAcces != nullptr; }
    void SetInfosAcces(std::unique_ptr<TInfosAcces> infos);
    std::string TracerProprietes(TCustomTraceur* traceur) override;
};

void InitialiserChamps();

} // namespace tvl
