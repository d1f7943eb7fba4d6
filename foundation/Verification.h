#pragma once
// Vérification : des objets vérifiables contrôlent, sur demande, ce qu'ils tiennent et rendent un
// arbre d'erreurs. Le service de vérification de l'application (rang 0) les exécute au repos ;
// une erreur trouvée est annoncée par un événement et arrête le service.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/ApplicationVelmar.h"
#include "foundation/Erreurs.h"
#include "foundation/ServicesApplication.h"
#include "foundation/Temporaires.h"
#include "foundation/Trace.h"

namespace tvl {

enum TypeOptionVerification : uint8_t {
    OV_Globale = 0,
    OV_AvecCorrection = 1,
    OV_AvecTrace = 2,
    OV_AvecMessage = 3
};

class IVerifiable : public virtual IInterface {
public:
    static constexpr TGUID IID{0x8DA79C1D, 0x901D, 0x4D7B, {0xA5, 0x3C, 0xB7, 0xC6, 0x15, 0xF5, 0x7A, 0x0A}};
    virtual TypeOptions GetOptions() = 0;
    virtual void SetOptions(TypeOptions options) = 0;
    virtual bool GetVerificationActive() = 0;
    virtual void SetVerificationActive(bool valeur) = 0;
    virtual void AjouterOptions(TypeOptions options) = 0;
    virtual void RetirerOptions(TypeOptions options) = 0;
    virtual void Verifier(TypeOptions options, TErreur*& erreur) = 0;

protected:
    ~IVerifiable() = default;
};

class TCustomVerifiable : public TListeAOptions, public IVerifiable {
    TVL_CLASSE(TCustomVerifiable)
public:
    explicit TCustomVerifiable(bool possedeObjets);

    TypeOptions GetOptions() override { return options_; }
    void SetOptions(TypeOptions options) override { options_ = options; }
    bool GetVerificationActive() override { return actif_; }
    void SetVerificationActive(bool valeur) override;
    void AjouterOptions(TypeOptions options) override;
    void RetirerOptions(TypeOptions options) override;
    void Verifier(TypeOptions options, TErreur*& erreur) override;

    std::function<void(IVerifiable*)> SurChangementEtat;
    std::function<void(IVerifiable*, TErreur*)> SurErreur;

    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

// Vérifiable d'une classe qui ne dérive pas de TCustomVerifiable : sa vérification est celle de son
// propriétaire (qui offre Verifier(options, erreur)).
template <class Proprietaire> class _TDELEGUE_VERIFIABLE_ : public TCustomVerifiable {
public:
    static const TClasse classe_;
    ClasseRef ClassType() const noexcept override { return &classe_; }
    explicit _TDELEGUE_VERIFIABLE_(Proprietaire* proprietaire)
        : TCustomVerifiable(false), proprietaire_(proprietaire) {}
    void Verifier(TypeOptions options, TErreur*& erreur) override { proprietaire_->Verifier(options, erreur); }
    Proprietaire* ProprietaireVerifie() const noexcept { return proprietaire_; }

private:
    Proprietaire* proprietaire_;
};
template <class P>
const TClasse _TDELEGUE_VERIFIABLE_<P>::classe_{"_TDELEGUE_VERIFIABLE_", &TCustomVerifiable::classe_};

class TChaineVerification : public TObjet {
    TVL_CLASSE(TChaineVerification)
public:
    static std::string NomOption(int option);
    static std::string TexteOptions(TypeOptions options);
};

class TServiceVerifiables : public TServiceInterfaces, public IVerifiable {
    TVL_CLASSE(TServiceVerifiables)
public:
    TServiceVerifiables(const std::string& nom, uint8_t rang, ClasseRef proprietaire);
    ~TServiceVerifiables() override;

    TypeOptions GetOptions() override { return options_; }
    void SetOptions(TypeOptions options) override { options_ = options; }
    bool GetVerificationActive() override { return GetActif(); }
    void SetVerificationActive(bool valeur) override { SetActif(valeur); }
    void AjouterOptions(TypeOptions options) override;
    void RetirerOptions(TypeOptions options) override;
    void Verifier(TypeOptions options, TErreur*& erreur) override;

    // N'accepte (et ne retire) que des vérifiables.
    bool Ajouter(IInterface* interface) override;
    bool Retirer(IInterface* interface) override;
    TObjet* Traiter() override;
    virtual void SignalerErreur(TErreur* erreur);

    // Identifiant de l'événement « erreur de vérification » (donnée : l'arbre d'erreurs).
    static TypeEventId EvenementErreurVerification();

    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

private:
    TypeOptions options_ = 1u << OV_Globale;
};

class TServiceVerifiablesApplication : public TServiceInterfacesApp {
    TVL_CLASSE(TServiceVerifiablesApplication)
public:
    static TServiceVelmar* CreerService();
    static TServiceVerifiables* Service() {
        return static_cast<TServiceVerifiables*>(TServiceInterfacesApp::Service(Classe()));
    }
    static bool Ajouter(IInterface* i) { return TServiceInterfacesApp::Ajouter(Classe(), i); }
    static bool Retirer(IInterface* i) { return TServiceInterfacesApp::Retirer(Classe(), i); }
};

// L'objet application qui suit le service de vérification.
class TApplicationDBVelmar : public TApplicationVelmar {
    TVL_CLASSE(TApplicationDBVelmar)
public:
    TApplicationDBVelmar();
    ~TApplicationDBVelmar() override;
    // Toujours vrai. Lève rtl::EInvalidCast quand l'événement d'erreur porte autre chose qu'un TErreur.
    bool RecevoirEvenement(TObjet* emetteur, TypeEventId id, void* donnee) override;

protected:
    virtual void ReagirErreurVerification(IVerifiable* verifiable, TErreur* erreur);
    virtual void ReagirChangementEtatService(IServiceVelmar* service);
};

void InitialiserVerification();

} // namespace tvl
