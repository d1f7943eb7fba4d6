#pragma once
// Paramètres : une valeur nommée d'un type fixe, sérialisable et traçable. Un modèle par famille
// (TParametreModele), une classe nommée par type de valeur, retrouvée par son nom de type en
// majuscules (TAssociationNomClasse) et par son nom de classe dans les flux.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ArrayTemplate.h"
#include "foundation/Erreurs.h"
#include "foundation/Ident.h"
#include "foundation/Serialisation.h"
#include "foundation/Times.h"
#include "foundation/Trace.h"
#include "objectdb/TypeDBNoyau.h"

namespace tvl {

class TCustomParametre : public TCustomSerializable, public ITemporaire, public IPositionAssignation {
    TVL_CLASSE(TCustomParametre)
public:
    TCustomParametre() = default;
    explicit TCustomParametre(TVierge v) : TCustomSerializable(v) {}
    // Le constructeur des paramètres publiés et des copies ; inscrit au ramasse-miettes quand temporaire.
    TCustomParametre(const std::string& nom, bool temporaire);
    explicit TCustomParametre(bool temporaire) : TCustomParametre(std::string(), temporaire) {}
    ~TCustomParametre() override;

    std::string Nom;
    int32_t Position = 0;
    bool Temporaire = false;

    void Enregistrer() override;
    void Desenregistrer() override;
    bool EstEnregistre() override;
    void DefinirPositionAssignation(int32_t position) override { Position = position; }

    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
    // Copie Nom, puis la valeur quand la source est de la même famille (EInvalidCast sinon).
    virtual void Assigner(TCustomParametre& source);

    virtual std::string TracerProprietes(TCustomTraceur* traceur);
    virtual std::string TracerContenu(uint8_t option, TCustomTraceur* traceur);
    virtual std::string Tracer(uint8_t option, TCustomTraceur* traceur);
    virtual std::string TexteDeTrace();
    bool TraceActive() const { return !delegue_ || delegue_->GetTraceActive(); }
    ITracable* GetTracable();
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

private:
    std::unique_ptr<_TDELEGUE_TRACABLE_<TCustomParametre>> delegue_;
};

// Trace d'une valeur : balise "Parametre" avec l'étiquette, puis la ligne "Valeur" quand il y a un texte.
std::string TracerValeurParametre(const char* etiquette, const std::string* texte, TCustomTraceur* traceur);

// MP, les opérations de valeur de la famille : Valeur, Copier, Tracer, Ecrire, Lire.
template <class MP> class TParametreModele : public TCustomParametre {
public:
    using Valeur = typename MP::Valeur;
    TParametreModele() = default;
    explicit TParametreModele(TVierge v) : TCustomParametre(v) {}
    TParametreModele(const std::string& nom, bool temporaire) : TCustomParametre(nom, temporaire) {}
    explicit TParametreModele(bool temporaire) : TCustomParametre(temporaire) {}

    virtual Valeur GetValeur() const { return valeur_; }
    virtual void SetValeur(const Valeur& v) { valeur_ = v; }

    void Ecrire(IFormatter* f, ClasseRef classeEcriture) override {
        TCustomParametre::Ecrire(f, classeEcriture);
        MP::Ecrire(valeur_, f, classeEcriture);
    }
    void Lire(IFormatter* f, ClasseRef classeEcriture) override {
        TCustomParametre::Lire(f, classeEcriture);
        valeur_ = MP::Lire(f, classeEcriture);
    }
    void Assigner(TCustomParametre& source) override {
        TCustomParametre::Assigner(source);
        auto* s = dynamic_cast<TParametreModele*>(&source);
        if (!s) LeverTranstypageIncorrect();
        MP::Copier(s->GetValeur(), valeur_);
    }
    std::string TracerProprietes(TCustomTraceur* traceur) override {
        if (!TraceActive()) return {};
        return MP::Tracer(valeur_, traceur ? traceur : TraceurParDefaut());
    }

protected:
    Valeur valeur_{};
};

// Le registre des classes de paramètres par nom de type (clé en majuscules, casse respectée).
class TAssociationNomClasse : public TClasseFinalisable {
    TVL_CLASSE(TAssociationNomClasse)
public:
    static void Finaliser();
};
void EnregistrerTypeParametre(ClasseRef classe, const std::string& nomDeType);
ClasseRef ClasseParametreDeType(const std::string& nomDeType);
// Un nouveau paramètre de la classe donnée (nullptr pour une classe qui n'est pas un paramètre).
TCustomParametre* CreerParametre(ClasseRef classe, const std::string& nom, bool temporaire);

#define TVL_DECLARER_PARAMETRE(NomClasse, MP)                                                                \
    class NomClasse : public TParametreModele<MP> {                                                          \
        TVL_CLASSE(NomClasse)                                                                                \
    public:                                                                                                  \
        NomClasse() = default;                                                                               \
        explicit NomClasse(TVierge v) : TParametreModele(v) {}                                               \
        NomClasse(const std::string& nom, bool temporaire) : TParametreModele(nom, temporaire) {}            \
        explicit NomClasse(bool temporaire) : TParametreModele(temporaire) {}                                \
    };

#define TVL_OPERATIONS_VALEUR(Nom, Type)                                                                     \
    struct Nom {                                                                                             \
        using Valeur = Type;                                                                                 \
        static void Copier(const Valeur& source, Valeur& destination) { destination = source; }             \
        static std::string Tracer(const Valeur& v, TCustomTraceur* traceur);                                 \
        static void Ecrire(const Valeur& v, IFormatter* f, ClasseRef classeEcriture);                        \
        static Valeur Lire(IFormatter* f, ClasseRef classeEcriture);                                         \
    };

TVL_OPERATIONS_VALEUR(TValeursReferenceArticle, TypeReferenceArticle)
TVL_OPERATIONS_VALEUR(TValeursInteger, int32_t)
TVL_OPERATIONS_VALEUR(TValeursInterface, IInterface*)
TVL_OPERATIONS_VALEUR(TValeursObject, TObjet*)
TVL_OPERATIONS_VALEUR(TValeursBooleen, bool)
TVL_OPERATIONS_VALEUR(TValeursCardinal, uint32_t)
TVL_OPERATIONS_VALEUR(TValeursDouble, double)
TVL_OPERATIONS_VALEUR(TValeursDuree, TypeDureeStockee)
TVL_OPERATIONS_VALEUR(TValeursInt64, int64_t)
TVL_OPERATIONS_VALEUR(TValeursReal, double)
TVL_OPERATIONS_VALEUR(TValeursSingle, float)
TVL_OPERATIONS_VALEUR(TValeursString, std::string)
TVL_OPERATIONS_VALEUR(TValeursTDateTime, double)
TVL_OPERATIONS_VALEUR(TValeursWideString, std::u16string)
TVL_OPERATIONS_VALEUR(TValeursIdent, TypeIdent)
TVL_OPERATIONS_VALEUR(TValeursEnsemble, TypeEnsembleOctets)

TVL_DECLARER_PARAMETRE(TParametreReferenceArticle, TValeursReferenceArticle)
TVL_DECLARER_PARAMETRE(TParametreInteger, TValeursInteger)
TVL_DECLARER_PARAMETRE(TParametreInterface, TValeursInterface)
TVL_DECLARER_PARAMETRE(TParametreObject, TValeursObject)
TVL_DECLARER_PARAMETRE(TParametreBooleen, TValeursBooleen)
TVL_DECLARER_PARAMETRE(TParametreCardinal, TValeursCardinal)
TVL_DECLARER_PARAMETRE(TParametreDouble, TValeursDouble)
TVL_DECLARER_PARAMETRE(TParametreDuree, TValeursDuree)
TVL_DECLARER_PARAMETRE(TParametreInt64, TValeursInt64)
TVL_DECLARER_PARAMETRE(TParametreReal, TValeursReal)
TVL_DECLARER_PARAMETRE(TParametreSingle, TValeursSingle)
TVL_DECLARER_PARAMETRE(TParametreString, TValeursString)
TVL_DECLARER_PARAMETRE(TParametreTDateTime, TValeursTDateTime)
TVL_DECLARER_PARAMETRE(TParametreWideString, TValeursWideString)
TVL_DECLARER_PARAMETRE(TParametreIdent, TValeursIdent)
// Un ensemble de 0 à 255 ; filtre des copies de tableaux d'ensembles de semaines.
TVL_DECLARER_PARAMETRE(TParametreEnsemble, TValeursEnsemble)

// Initialisation du module : noms de type et noms de classe des paramètres.
void InitialiserParametres();

} // namespace tvl
