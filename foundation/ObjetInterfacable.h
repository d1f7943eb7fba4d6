#pragma once
// Racines du modèle objet : références de classe (métaclasses), objet racine, interfaces sans
// comptage de références, liste d'objets, classes finalisables et leur registre.
//
// Pas d'information de type à l'exécution : chaque classe déclare sa métaclasse avec TVL_CLASSE
// dans sa déclaration et la définit avec TVL_DEFINIR_CLASSE dans son source. La métaclasse porte le
// nom exact de la classe (celui qu'écrivent les flux), sa classe parente et ses constructeurs
// virtuels. Les métaclasses sont des constantes initialisées statiquement : aucun constructeur.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace tvl {

class TObjet;

struct TClasse;
using ClasseRef = const TClasse*;

// Marqueur du constructeur « sans constructeur » : l'instance que crée la lecture d'un flux avant
// que sa méthode Lire ne remplisse ses champs ; il ne fait rien d'autre qu'initialiser à vide.
struct TVierge {};
inline constexpr TVierge Vierge{};

struct TClasse {
    const char* nom;
    ClasseRef parent;
    // Constructeur virtuel sans argument (Create) ; nullptr pour une classe abstraite.
    TObjet* (*creer)() = nullptr;
    // Instance vierge pour la lecture d'un flux ; nullptr quand la classe ne se lit pas.
    TObjet* (*vierge)() = nullptr;
    // Procédure de classe Finaliser des classes finalisables.
    void (*finaliser)() = nullptr;
    // Table des opérations de classe propres à une famille (classes d'écriture des flux, classes
    // d'accès aux services) ; la famille en donne le type.
    const void* operations = nullptr;

    const char* ClassName() const noexcept { return nom; }
    // Vrai quand cette classe est c ou en descend.
    bool HeriteDe(ClasseRef c) const noexcept;
};

template <class T> TObjet* CreerInstance() { return new T(); }
template <class T> TObjet* CreerVierge() { return new T(Vierge); }

// Dans la déclaration de la classe, en tête ; la section qui suit la macro est privée.
#define TVL_CLASSE(Nom)                                                                                     \
public:                                                                                                     \
    static const ::tvl::TClasse classe_;                                                                    \
    static ::tvl::ClasseRef Classe() noexcept { return &classe_; }                                          \
    ::tvl::ClasseRef ClassType() const noexcept override { return &classe_; }                               \
                                                                                                            \
private:

// Dans le source : TVL_DEFINIR_CLASSE(TNom, TParent [, creer [, vierge [, finaliser]]])
#define TVL_DEFINIR_CLASSE(Nom, Parent, ...)                                                                \
    constinit const ::tvl::TClasse Nom::classe_{#Nom, &Parent::classe_ __VA_OPT__(, ) __VA_ARGS__};

// Identifiant d'interface.
struct TGUID {
    uint32_t D1;
    uint16_t D2, D3;
    uint8_t D4[8];
    friend constexpr bool operator==(const TGUID& a, const TGUID& b) noexcept {
        if (a.D1 != b.D1 || a.D2 != b.D2 || a.D3 != b.D3) return false;
        for (int i = 0; i < 8; ++i)
            if (a.D4[i] != b.D4[i]) return false;
        return true;
    }
};

inline constexpr int32_t S_OK = 0;
inline constexpr int32_t E_NOINTERFACE = static_cast<int32_t>(0x80004002u);

// La classe racine : tout objet du système. Sa seule interface est GetInterface, qui répond aux
// identifiants des interfaces que la classe implémente.
class TObjet {
public:
    static const TClasse classe_;
    static ClasseRef Classe() noexcept { return &classe_; }
    virtual ClasseRef ClassType() const noexcept { return &classe_; }

    TObjet() = default;
    TObjet(const TObjet&) = delete;
    TObjet& operator=(const TObjet&) = delete;
    virtual ~TObjet() = default;

    const char* ClassName() const noexcept { return ClassType()->nom; }
    bool InheritsFrom(ClasseRef c) const noexcept { return ClassType()->HeriteDe(c); }
    // Étape qui suit la construction ; la lecture d'un flux l'exécute après Lire.
    virtual void ApresConstruction() {}
    // Pose dans sortie le lien de l'objet vers l'interface demandée ; faux quand il n'y répond pas.
    virtual bool GetInterface(const TGUID& iid, void** sortie) noexcept;
};

// L'interface de base : ses trois opérations ne gouvernent jamais la durée de vie.
class IInterface {
public:
    static constexpr TGUID IID{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    virtual int32_t QueryInterface(const TGUID& iid, void** sortie) noexcept = 0;
    virtual int32_t _AddRef() noexcept = 0;
    virtual int32_t _Release() noexcept = 0;
    // L'objet qui répond à l'interface (celui du délégant pour une interface déléguée).
    virtual TObjet* Objet() noexcept = 0;

protected:
    ~IInterface() = default;
};

// Interface I d'un objet (ou de l'objet d'une interface), ou nullptr.
template <class I, class T> I* Supports(T* o) noexcept {
    if constexpr (std::is_base_of_v<TObjet, T>) {
        void* p = nullptr;
        if (o && static_cast<TObjet*>(o)->GetInterface(I::IID, &p)) return static_cast<I*>(p);
        return nullptr;
    } else {
        return o ? Supports<I>(static_cast<IInterface*>(o)->Objet()) : nullptr;
    }
}

[[noreturn]] void LeverTranstypageIncorrect();
// Transtypage vérifié : nullptr reste nullptr, un objet d'une autre classe lève EInvalidCast.
template <class T> T* Transtyper(TObjet* o) {
    if (!o) return nullptr;
    if (!o->InheritsFrom(T::Classe())) LeverTranstypageIncorrect();
    return static_cast<T*>(o);
}

// Lien entre un objet et l'interface de base, sans comptage de références.
class TObjetInterfacable : public TObjet, public virtual IInterface {
    TVL_CLASSE(TObjetInterfacable)
public:
    TObjetInterfacable() = default;
    int32_t QueryInterface(const TGUID& iid, void** sortie) noexcept override;
    int32_t _AddRef() noexcept override { return 1; }
    int32_t _Release() noexcept override { return 1; }
    TObjet* Objet() noexcept override { return this; }
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

// Liste ordonnée d'objets qui, par défaut, libère les objets qu'on en supprime, retire ou vide
// (pas ceux qu'on en extrait).
class TListeObjetsInterfacable : public TObjetInterfacable {
    TVL_CLASSE(TListeObjetsInterfacable)
public:
    explicit TListeObjetsInterfacable(bool possedeObjets = true) : possede_(possedeObjets) {}
    ~TListeObjetsInterfacable() override;

    int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    int32_t Capacity() const noexcept { return static_cast<int32_t>(items_.capacity()); }
    TObjet* Items(int32_t i) const;
    bool OwnsObjects() const noexcept { return possede_; }
    void SetOwnsObjects(bool v) noexcept { possede_ = v; }

    int32_t Add(TObjet* o);
    void Insert(int32_t i, TObjet* o);
    int32_t IndexOf(const TObjet* o) const noexcept;
    void Delete(int32_t i);
    // Retire la première occurrence ; renvoie son indice ou -1.
    int32_t Remove(TObjet* o);
    // Retire sans libérer ; renvoie l'objet ou nullptr quand il n'y était pas.
    TObjet* Extract(TObjet* o);
    void Clear();

private:
    std::vector<TObjet*> items_;
    bool possede_;
};

// Classes qui tiennent un singleton du processus. Elles ne s'instancient pas : leur métaclasse
// porte la procédure Finaliser qui libère le singleton.
class TClasseFinalisable : public TObjet {
    TVL_CLASSE(TClasseFinalisable)
};

// Un registre de classes finalisables ; le processus en a un (les deux routines qui suivent).
class TRegistreClassesFinalisables {
public:
    constexpr TRegistreClassesFinalisables() = default;
    // Ajoute la classe une seule fois, dans l'ordre d'arrivée.
    void Enregistrer(ClasseRef classe);
    // Finalise les classes, premières enregistrées d'abord, celles qu'un Finaliser enregistre
    // comprises, dans la limite de N + 101 appels ; rend le nombre d'appels.
    int32_t Finaliser();
    std::vector<ClasseRef> Classes() const { return classes_; }
    bool Existe() const noexcept { return existe_; }

private:
    std::vector<ClasseRef> classes_;
    bool existe_ = false;
};

void EnregistrerClasseFinalisable(ClasseRef classe);
void FinaliserClassesEnregistrees();
std::vector<ClasseRef> ClassesFinalisablesEnregistrees();

// Base des classes qui ne servent que par leurs opérations de classe ; rien n'empêche d'en créer.
class TClasseNonInstanciable : public TObjet {
    TVL_CLASSE(TClasseNonInstanciable)
};

} // namespace tvl
