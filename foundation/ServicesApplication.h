#pragma once
// Services de l'application : objets nommés, actifs ou non, que la boucle principale exécute à
// chaque fois que la file des messages est vide, en trois rangs. Chaque service est le singleton
// d'une classe d'accès qui le crée au premier usage et l'enregistre dans TServicesApplication.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Evenements.h"
#include "foundation/ObjetInterfacable.h"

namespace tvl {

class IServiceVelmar : public virtual IInterface {
public:
    static constexpr TGUID IID{0x1C4FC6CA, 0x13B2, 0x43DA, {0x89, 0x6D, 0xA8, 0x53, 0x4D, 0x13, 0xCB, 0x79}};
    virtual std::string GetNom() = 0;
    virtual uint8_t GetRang() = 0;
    virtual bool GetActif() = 0;
    virtual void SetActif(bool valeur) = 0;
    virtual TObjet* Executer() = 0;

protected:
    ~IServiceVelmar() = default;
};

class TServiceVelmar : public TObjetAbonnant, public IServiceVelmar {
    TVL_CLASSE(TServiceVelmar)
public:
    TServiceVelmar(const std::string& nom, uint8_t rang);
    ~TServiceVelmar() override;

    // Le travail du service ; nullptr quand il n'y a rien à signaler (sinon, par exemple, un arbre
    // d'erreurs, qui accompagne l'événement « exécuté »).
    virtual TObjet* Traiter() = 0;

    std::string GetNom() override { return nom_; }
    uint8_t GetRang() override { return rang_; }
    bool GetActif() override { return actif_; }
    void SetActif(bool valeur) override;
    // nullptr quand le service est inactif ou déjà en cours. Une exception de Traiter passe à
    // l'appelant et le service n'est plus marqué en cours.
    TObjet* Executer() override;
    bool EnCours() const noexcept { return enCours_; }
    bool UnCoup = false;

    // Identifiants attribués à l'initialisation du module.
    static TypeEventId EvenementEtatModifie();
    static TypeEventId EvenementExecute();

    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

    // Dernière exécution, désactivation sans notification, abonnements libérés. Le destructeur de
    // chaque service concret l'appelle en premier (Traiter n'est plus joignable ensuite) ; l'appel
    // est sans effet la seconde fois.
    void Terminer();

private:
    std::string nom_;
    uint8_t rang_;
    bool enCours_ = false;
    bool actif_ = false;
    bool termine_ = false;
};

// Objet -> position, en adressage ouvert : ni allocation par entrée ni parcours de la liste.
class TablePositions {
public:
    size_t* Trouver(const TObjet* objet) noexcept;
    void Poser(TObjet* objet, size_t position);
    bool Effacer(const TObjet* objet) noexcept;
    size_t Nombre() const noexcept { return nombre_; }

private:
    size_t Case(const TObjet* objet) const noexcept;
    size_t Indice(const TObjet* objet) const noexcept;
    void Redimensionner(size_t capacite);
    std::vector<std::pair<TObjet*, size_t>> cases_;
    size_t nombre_ = 0;
    size_t tombes_ = 0;
};

// Service qui tient une liste d'objets, possédés ou non. La liste garde l'ordre d'ajout ; l'ajout,
// le retrait et la recherche d'un objet ne la parcourent pas.
class TServiceObjets : public TServiceVelmar {
    TVL_CLASSE(TServiceObjets)
public:
    TServiceObjets(const std::string& nom, uint8_t rang, bool possedeObjets, ClasseRef proprietaire);
    ~TServiceObjets() override;

    virtual bool Ajouter(TObjet* objet);
    virtual bool Retirer(TObjet* objet);
    // Indice dans la liste, -1 quand l'objet n'y est pas.
    int32_t IndexDe(TObjet* objet);
    int32_t Nombre() const noexcept { return static_cast<int32_t>(positions_.Nombre()); }
    ClasseRef Proprietaire() const noexcept { return proprietaire_; }

protected:
    // Sort le premier objet de la liste sans le libérer ; nullptr quand elle est vide.
    TObjet* ExtrairePremier();

private:
    void Tasser();

    ClasseRef proprietaire_;
    bool possede_;
    std::vector<TObjet*> objets_;  // nullptr : place d'un objet retiré
    size_t debut_ = 0;
    TablePositions positions_;
};

// Service qui tient une liste d'interfaces (une par objet).
class TServiceInterfaces : public TServiceVelmar {
    TVL_CLASSE(TServiceInterfaces)
public:
    TServiceInterfaces(const std::string& nom, uint8_t rang, ClasseRef proprietaire);
    ~TServiceInterfaces() override;

    virtual bool Ajouter(IInterface* interface);
    virtual bool Retirer(IInterface* interface);
    ClasseRef Proprietaire() const noexcept { return proprietaire_; }
    int32_t Nombre() const noexcept { return static_cast<int32_t>(interfaces_.size()); }
    IInterface* Interface(int32_t i) const { return interfaces_[static_cast<size_t>(i)]; }
    int32_t IndexDe(IInterface* interface) const noexcept;

protected:
    std::vector<IInterface*> interfaces_;

private:
    ClasseRef proprietaire_;
};

// Opérations de classe d'une classe d'accès (champ operations de sa métaclasse).
struct TOperationsServiceApp {
    TServiceVelmar* (*CreerService)();
    TServiceVelmar* (*GetService)();
    void (*SetService)(TServiceVelmar* service);
};

// Le singleton d'une classe d'accès : créé, rangé et enregistré au premier usage.
TServiceVelmar* ServiceDeClasse(ClasseRef acces);
TServiceVelmar* ServiceExistant(ClasseRef acces);

class TServiceObjetsApp : public TClasseFinalisable {
    TVL_CLASSE(TServiceObjetsApp)
public:
    static TServiceObjets* Service(ClasseRef acces);
    static bool Ajouter(ClasseRef acces, TObjet* objet);
    // Faux, sans créer le service, quand il n'existe pas.
    static bool Retirer(ClasseRef acces, TObjet* objet);
    // -3 quand le service n'existe pas.
    static int32_t IndexDe(ClasseRef acces, TObjet* objet);
};

class TServiceInterfacesApp : public TClasseFinalisable {
    TVL_CLASSE(TServiceInterfacesApp)
public:
    static TServiceInterfaces* Service(ClasseRef acces);
    static bool Ajouter(ClasseRef acces, IInterface* interface);
    static bool Retirer(ClasseRef acces, IInterface* interface);
};

// Ce que chaque classe d'accès concrète reçoit : sa variable de service, ses opérations de classe
// et son Finaliser. Acces fournit « static TServiceVelmar* CreerService() ».
template <class Acces> struct TAccesService {
    static inline TServiceVelmar* service_ = nullptr;
    static TServiceVelmar* GetService() { return service_; }
    static void SetService(TServiceVelmar* s) { service_ = s; }
    static void Finaliser() {
        if (TServiceVelmar* s = service_) {
            s->Terminer();
            delete s;
        }
        service_ = nullptr;
    }
    static constexpr TOperationsServiceApp operations{&Acces::CreerService, &GetService, &SetService};
};

#define TVL_DEFINIR_CLASSE_ACCES(Nom, Parent)                                                              \
    TVL_DEFINIR_CLASSE(Nom, Parent, nullptr, nullptr, &TAccesService<Nom>::Finaliser,                       \
                       &TAccesService<Nom>::operations)

// Le registre que la boucle principale parcourt.
class TServicesApplication : public TClasseFinalisable {
    TVL_CLASSE(TServicesApplication)
public:
    // Vrai quand le service est ajouté (il est alors activé).
    static bool EnregistrerService(IServiceVelmar* service);
    // Retire un service des listes (son destructeur le fait : aucune liste ne garde un service libéré).
    static void RetirerService(IServiceVelmar* service);
    static void ExecuterServices();
    static void DesactiverServices();
    static void Finaliser();
};

void InitialiserServicesApplication();

} // namespace tvl
