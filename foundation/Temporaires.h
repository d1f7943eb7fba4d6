#pragma once
// Objets temporaires et ramasse-miettes : un temporaire s'inscrit auprès du ramasse-miettes, qui le
// libère au prochain moment de repos de l'application, sauf s'il en a été retiré entre-temps.
// Même unité : la base des caches collectables (TCustomCollectable).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Erreurs.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/ServicesApplication.h"
#include "foundation/Trace.h"

namespace tvl {

class TObjetTemporaire : public TObjetInterfacable {
    TVL_CLASSE(TObjetTemporaire)
public:
    explicit TObjetTemporaire(bool enregistrer);
    ~TObjetTemporaire() override;
    void Enregistrer();
    void Desenregistrer();
};

// Le ramasse-miettes : service de rang 1 qui possède les objets inscrits.
class TServiceRamasseMiettes : public TServiceObjets {
    TVL_CLASSE(TServiceRamasseMiettes)
public:
    TServiceRamasseMiettes();
    ~TServiceRamasseMiettes() override;
    // Un collectable inscrit cesse d'abord d'être collecté.
    bool Ajouter(TObjet* objet) override;
    // Libère tous les objets inscrits, y compris ceux qu'inscrivent les destructeurs pendant la passe.
    TObjet* Traiter() override;
};

class TRamasseMiettes : public TServiceObjetsApp {
    TVL_CLASSE(TRamasseMiettes)
public:
    static TServiceVelmar* CreerService();
    static TServiceObjets* Service() { return TServiceObjetsApp::Service(Classe()); }
    static bool Ajouter(TObjet* objet) { return TServiceObjetsApp::Ajouter(Classe(), objet); }
    static bool Retirer(TObjet* objet) { return TServiceObjetsApp::Retirer(Classe(), objet); }
    static int32_t IndexDe(TObjet* objet) { return TServiceObjetsApp::IndexDe(Classe(), objet); }
};

// ---- Ensembles de quatre options (collecte, vérification)

using TypeOptions = uint8_t;
inline constexpr TypeOptions OptionsCreation = 13;  // bits 0, 2 et 3

// "[A,B..D]" : les options dans l'ordre des bits, une suite de deux ou plus écrite "premier..dernier".
std::string TexteEnsembleOptions(TypeOptions options, const char* const noms[4]);

// Liste d'éléments avec un drapeau d'activité, quatre options et un délégué de trace : le fond
// commun des collectables et des vérifiables.
class TListeAOptions : public TListeObjetsInterfacable {
public:
    TListeAOptions(bool possedeObjets, const char* nomDrapeau, std::string (*texteOptions)(TypeOptions));
    ~TListeAOptions() override;

    virtual std::string TracerProprietes(TCustomTraceur* traceur);
    virtual std::string TracerContenu(uint8_t option, TCustomTraceur* traceur);
    virtual std::string Tracer(uint8_t option, TCustomTraceur* traceur);
    virtual std::string TexteDeTrace();

    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

protected:
    // Applique l'opération de l'interface I à chaque élément qui y répond.
    template <class I> void PourChaqueElement(void (I::*operation)(TypeOptions), TypeOptions options) {
        for (int32_t i = 0; i < Count(); ++i)
            if (I* e = Supports<I>(Items(i))) (e->*operation)(options);
    }
    // Le parcours commun : rien quand inactif ou sans option commune ; sinon chaque élément, ses
    // erreurs rassemblées sous une racine nommée par l'opération.
    template <class I>
    void ParcourirElements(void (I::*operation)(TypeOptions, TErreur*&), TypeOptions options,
                           const char* nomOperation, TErreur*& erreur) {
        if (!actif_) return;
        const TypeOptions a = options & options_;
        if (!a) return;
        for (int32_t i = 0; i < Count(); ++i) {
            I* e = Supports<I>(Items(i));
            if (!e) continue;
            TErreur* cause = nullptr;
            (e->*operation)(a, cause);
            AjouterCause(erreur, nomOperation, cause);
        }
    }
    bool TraceActive() const noexcept;

    bool actif_ = true;
    TypeOptions options_ = OptionsCreation;

private:
    const char* nomDrapeau_;
    std::string (*texteOptions_)(TypeOptions);
    std::unique_ptr<_TDELEGUE_TRACABLE_<TListeAOptions>> delegue_;
};

// ---- Collectables

enum TypeOptionCollecte : uint8_t { OC_Globale = 0, OC_AvecDestruction = 1, OC_AvecTrace = 2, OC_AvecMessage = 3 };

class ICollectable : public virtual IInterface {
public:
    static constexpr TGUID IID{0x1EE055C0, 0xD5B4, 0x48C8, {0x89, 0x7A, 0xB7, 0x37, 0xF2, 0xB9, 0x9A, 0x5B}};
    virtual TypeOptions GetOptions() = 0;
    virtual ICollectable* SetOptions(TypeOptions options) = 0;
    virtual bool GetCollecteActive() = 0;
    virtual void SetCollecteActive(bool valeur) = 0;
    virtual void AjouterOptions(TypeOptions options) = 0;
    virtual void RetirerOptions(TypeOptions options) = 0;
    virtual void Collecter(TypeOptions options, TErreur*& erreur) = 0;

protected:
    ~ICollectable() = default;
};

class TCustomCollectable : public TListeAOptions, public ICollectable {
    TVL_CLASSE(TCustomCollectable)
public:
    explicit TCustomCollectable(bool possedeObjets);

    TypeOptions GetOptions() override { return options_; }
    ICollectable* SetOptions(TypeOptions options) override;
    bool GetCollecteActive() override { return actif_; }
    void SetCollecteActive(bool valeur) override;
    void AjouterOptions(TypeOptions options) override;
    void RetirerOptions(TypeOptions options) override;
    void Collecter(TypeOptions options, TErreur*& erreur) override;

    std::function<void(ICollectable*)> SurChangementEtat;
    std::function<void(ICollectable*, TErreur*)> SurErreur;

    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

class TChaineCollectable : public TObjet {
    TVL_CLASSE(TChaineCollectable)
public:
    static std::string NomOption(int option);
    static std::string TexteOptions(TypeOptions options);
};

} // namespace tvl
