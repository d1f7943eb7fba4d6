#pragma once
// Trace : traceurs qui produisent des lignes indentées, objets traçables et délégué de trace,
// journaux simples nommés, points d'entrée de trace de routines et de modules.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "platform/rtl/Stream.h"

namespace tvl {

// Argument d'un format : %d, %u, %x prennent un entier, %s un texte.
using ArgumentFormat = std::variant<int64_t, std::string>;
// Remplit un format à la manière des routines de format de l'application : %d %u %x %s %%, avec
// un index ("%0:s"), un alignement à gauche ("-") et une largeur ("%5d").
std::string FormaterTexte(const std::string& format, std::initializer_list<ArgumentFormat> arguments);

class TCustomTraceur : public TObjet {
    TVL_CLASSE(TCustomTraceur)
public:
    // Avec un nom, le fichier est ouvert (ou créé) et écrit depuis son début ; sans nom, en mémoire.
    explicit TCustomTraceur(const std::string& nomFichier = "");
    ~TCustomTraceur() override;

    virtual std::string OuvrirBalise(const std::string& balise, const std::string& valeur);  // 0
    virtual std::string TracerLigne(const std::string& texte);                                // 1
    virtual std::string TracerFormat(const std::string& format, std::initializer_list<ArgumentFormat> arguments);
    virtual std::string FermerBalise(const std::string& balise);                              // 3
    virtual std::string TracerValeur(const std::string& nom, const std::string& valeur);      // 4

    int32_t Niveau() const noexcept { return niveau_; }
    void SetNiveau(int32_t niveau) noexcept { niveau_ = niveau < 0 ? 0 : niveau; }
    int32_t Compteur() const noexcept { return compteur_; }
    rtl::Stream* Flux() const noexcept { return flux_.get(); }

    bool Actif = true;
    int32_t PasIndentation = 2;
    bool AvecCompteur = false;
    bool AvecHorodatage = false;
    std::function<void(TCustomTraceur*, const std::string&)> SurLigne;

private:
    int32_t niveau_ = 0;
    int32_t compteur_ = 0;
    std::unique_ptr<rtl::Stream> flux_;
};

class TTraceurTexte : public TCustomTraceur {
    TVL_CLASSE(TTraceurTexte)
public:
    using TCustomTraceur::TCustomTraceur;
    std::string FermerBalise(const std::string& balise) override;
};

// Le traceur par défaut, en mémoire, créé au premier usage.
class TTraceurParDefaut : public TClasseFinalisable {
    TVL_CLASSE(TTraceurParDefaut)
public:
    static void Finaliser();
};
TCustomTraceur* TraceurParDefaut();

class ITracable : public virtual IInterface {
public:
    static constexpr TGUID IID{0x454F9B8B, 0x6D59, 0x4B4D, {0xA0, 0xD5, 0x0B, 0x40, 0xAF, 0xB5, 0xF8, 0x80}};
    virtual bool GetTraceActive() = 0;
    virtual ITracable* SetTraceActive(bool valeur) = 0;
    virtual std::string TracerProprietes(TCustomTraceur* traceur) = 0;
    virtual std::string TracerContenu(uint8_t option, TCustomTraceur* traceur) = 0;
    virtual std::string Tracer(uint8_t option, TCustomTraceur* traceur) = 0;
    virtual std::string TexteDeTrace() = 0;

protected:
    ~ITracable() = default;
};

// Trace complète d'un objet : balise de sa classe, puis, un niveau plus bas, ses propriétés et son
// contenu. Le modèle est commun à tous les objets traçables.
template <class T> std::string TracerSelonModele(T& objet, bool actif, uint8_t option, TCustomTraceur* traceur) {
    if (!actif) return {};
    if (!traceur) traceur = TraceurParDefaut();
    std::string t = traceur->OuvrirBalise("classe", objet.ClassName());
    traceur->SetNiveau(traceur->Niveau() + 1);
    t += objet.TracerProprietes(traceur);
    t += objet.TracerContenu(option, traceur);
    traceur->SetNiveau(traceur->Niveau() - 1);
    t += traceur->FermerBalise("classe");
    return t;
}

class TCustomTracable : public TObjetInterfacable, public ITracable {
    TVL_CLASSE(TCustomTracable)
public:
    TCustomTracable() = default;
    bool GetTraceActive() override { return traceActive_; }
    ITracable* SetTraceActive(bool valeur) override;
    std::string TracerProprietes(TCustomTraceur* traceur) override;
    std::string TracerContenu(uint8_t option, TCustomTraceur* traceur) override;
    std::string Tracer(uint8_t option, TCustomTraceur* traceur) override;
    std::string TexteDeTrace() override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

protected:
    bool traceActive_ = true;
};

// Délégué de trace d'une classe propriétaire : il répond à ITracable pour elle, en appelant ses
// opérations de même nom, et porte son drapeau de trace. Le propriétaire le crée au premier usage
// de son ITracable et le libère avec lui.
template <class Proprietaire> class _TDELEGUE_TRACABLE_ : public TCustomTracable {
public:
    static const TClasse classe_;
    ClasseRef ClassType() const noexcept override { return &classe_; }

    explicit _TDELEGUE_TRACABLE_(Proprietaire* proprietaire) : proprietaire_(proprietaire) {}
    std::string TracerProprietes(TCustomTraceur* traceur) override {
        return proprietaire_->TracerProprietes(traceur);
    }
    std::string TracerContenu(uint8_t option, TCustomTraceur* traceur) override {
        return proprietaire_->TracerContenu(option, traceur);
    }
    std::string Tracer(uint8_t option, TCustomTraceur* traceur) override {
        return proprietaire_->Tracer(option, traceur);
    }
    std::string TexteDeTrace() override { return proprietaire_->TexteDeTrace(); }
    int32_t QueryInterface(const TGUID& iid, void** sortie) noexcept override {
        return proprietaire_->QueryInterface(iid, sortie);
    }
    TObjet* Objet() noexcept override { return proprietaire_; }

private:
    Proprietaire* proprietaire_;
};
template <class P>
const TClasse _TDELEGUE_TRACABLE_<P>::classe_{"_TDELEGUE_TRACABLE_", &TCustomTracable::classe_};

// Les deux lignes d'un objet à drapeau et options : « nom = True|False » puis « Options = [..] ».
// Le traceur reçoit la ligne des options la première ; le texte rendu commence par le drapeau.
std::string TracerDrapeauEtOptions(TCustomTraceur* traceur, const std::string& nom, bool valeur,
                                   const std::string& texteOptions);

// La trace d'une instance quand elle est traçable, sinon le texte vide.
std::string TracerInstance(TObjet* instance, uint8_t option, TCustomTraceur* traceur);

// Journal simple nommé : une ligne par message, le fichier ouvert puis refermé à chaque ligne.
// Toutes les opérations prennent le journal en premier argument et ne font rien quand il est nul,
// de sorte qu'une fonction peut tracer dans un journal qui n'a jamais été créé.
class TTraceSimple : public TObjet {
    TVL_CLASSE(TTraceSimple)
public:
    TTraceSimple(const std::string& nom, const std::string& nomFichier, bool avecHorodatage, int32_t numero,
                 bool messagesEtat);
    ~TTraceSimple() override;

    static void Activer(TTraceSimple* t, int32_t niveau);
    static void Desactiver(TTraceSimple* t);
    static void Tracer(TTraceSimple* t, const std::string& message, int32_t niveau);
    static void TracerFormat(TTraceSimple* t, const std::string& format,
                             std::initializer_list<ArgumentFormat> arguments, int32_t niveau);
    static void TracerSi(TTraceSimple* t, const std::string& message, bool drapeau, int32_t niveau);
    static TTraceSimple* Indenter(TTraceSimple* t);
    static TTraceSimple* Desindenter(TTraceSimple* t);
    static std::string Indentation(TTraceSimple* t);
    static void EcrireLigne(TTraceSimple* t, const std::string& message);

    const std::string& Nom() const noexcept { return nom_; }
    const std::string& NomFichier() const noexcept { return nomFichier_; }
    int32_t Niveau() const noexcept { return niveau_; }

private:
    std::string nom_;
    std::string nomFichier_;
    int32_t numero_;
    int32_t niveau_ = 0;
    int32_t indentation_ = 0;
    bool avecHorodatage_;
    bool messagesEtat_;
};

// Points de trace que cette construction n'enregistre pas.
void TracerEntreeRoutine(const std::string& routine);
void TracerSortieRoutine(const std::string& routine);
void TracerModule(const std::string& message);

// Date et heure courantes, "dd/mm/yy hh:nn:ss" (annee sur deux chiffres) ou sur quatre chiffres.
std::string HorodatageCourant(bool anneeSurQuatreChiffres);

void InitialiserTrace();
void FinaliserTrace();

} // namespace tvl
