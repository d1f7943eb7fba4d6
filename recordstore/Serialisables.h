#pragma once
// Objects whose whole state is a list of published parameters, read and written by rank through
// typed accessors; the network form of the list, whose parameters travel in a request, an answer
// or both.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "objectdb/ProprietesPubliees.h"
#include "recordstore/FormatsSerialisation.h"

namespace tvl {

class TSerializable : public TCustomSerializable, public ITemporaire {
    TVL_CLASSE(TSerializable)
public:
    explicit TSerializable(TVierge v) : TCustomSerializable(v) {}
    explicit TSerializable(bool temporaire);
    ~TSerializable() override;

    bool Temporaire = false;

    // The list is built by the virtual CreerListeParametres on first use, so that a descendant's
    // override decides its kind and the directions of its parameters.
    TListeParametresPublies* Parametres();
    bool AParametres() const noexcept { return parametres_ != nullptr; }

    void Enregistrer() override;
    void Desenregistrer() override;
    bool EstEnregistre() override;

    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
    virtual TListeParametresPublies* CreerListeParametres();

    virtual std::string TracerEntete(TCustomTraceur* traceur);
    virtual std::string TracerParametres(uint8_t option, TCustomTraceur* traceur);
    virtual std::string TracerAvecTraceur(uint8_t option, TCustomTraceur* traceur);
    virtual std::string Tracer();
    // What the tracable delegate forwards to.
    std::string TracerProprietes(TCustomTraceur* t) { return TracerEntete(t); }
    std::string TracerContenu(uint8_t o, TCustomTraceur* t) { return TracerParametres(o, t); }
    std::string Tracer(uint8_t o, TCustomTraceur* t) { return TracerAvecTraceur(o, t); }
    std::string TexteDeTrace() { return Tracer(); }
    ITracable* GetTracable();
    bool TraceActive() const { return !delegue_ || delegue_->GetTraceActive(); }
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

    // Typed accessors by rank; a rank whose value holder is of another type raises EInvalidCast.
    uint32_t GetCardinal(int32_t i);
    void SetCardinal(int32_t i, uint32_t v);
    int32_t GetInteger(int32_t i);
    void SetInteger(int32_t i, int32_t v);
    bool GetBooleen(int32_t i);
    void SetBooleen(int32_t i, bool v);
    double GetDouble(int32_t i);
    void SetDouble(int32_t i, double v);
    void GetString(int32_t i, std::string& v);
    void SetString(int32_t i, const std::string& v);
    double GetTDateTime(int32_t i);
    void SetTDateTime(int32_t i, double v);
    TObjet* GetObjet(int32_t i);
    void SetObjet(int32_t i, TObjet* v);

protected:
    template <class P> P& Valeur(int32_t i);
    std::unique_ptr<TListeParametresPublies> parametres_;

private:
    std::unique_ptr<_TDELEGUE_TRACABLE_<TSerializable>> delegue_;
};

// Directions of a network parameter.
inline constexpr uint8_t kSensRequete = 1;
inline constexpr uint8_t kSensReponse = 2;
inline constexpr uint8_t kSensLesDeux = 3;

class TParametrePublieReseau : public TParametrePublie, public ISerializableRequete, public ISerializableReponse,
                               public ISerializableContenu {
    TVL_CLASSE(TParametrePublieReseau)
public:
    TParametrePublieReseau() = default;
    explicit TParametrePublieReseau(TVierge v) : TParametrePublie(v) {}

    // Mode class -> writer class of the value in that mode (nullptr: its plain form). A mode that
    // is not a key is one in which the parameter does not travel.
    std::map<ClasseRef, ClasseRef> Formats;

    void DefinirSens(uint8_t sens, ClasseRef classeEcriture);
    bool Voyage(ClasseRef mode) const { return Formats.count(mode) != 0; }

    void Ecrire(IFormatter* formateur, ClasseRef mode) override;
    void Lire(IFormatter* formateur, ClasseRef mode) override;
    void EcrireRequete(IFormatter* f) override;
    void LireRequete(IFormatter* f) override;
    void EcrireReponse(IFormatter* f) override;
    void LireReponse(IFormatter* f) override;
    void EcrireReference(IFormatter*) override {}
    void LireReference(IFormatter*) override {}
    void EcrireContenu(IFormatter* f) override;
    void LireContenu(IFormatter* f) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

private:
    void EcrireValeur(IFormatter* f, ClasseRef mode);
    void LireValeur(IFormatter* f);
};

class TListeParametresPubliesReseau : public TListeParametresPublies {
    TVL_CLASSE(TListeParametresPubliesReseau)
public:
    explicit TListeParametresPubliesReseau(TVierge v) : TListeParametresPublies(v) {}
    explicit TListeParametresPubliesReseau(ClasseRef classe, ClasseRef classeDescripteur = nullptr);
    TParametrePublieReseau* Parametre(int32_t rang) const;
    // Every descriptor in rank order with the mode; nothing else (no count, no names).
    void Ecrire(IFormatter* formateur, ClasseRef mode) override;
    void Lire(IFormatter* formateur, ClasseRef mode) override;
};

// The value holder of one reference meant to be a network object; not owned.
struct TValeursObjetReseau {
    using Valeur = TObjet*;
    static void Copier(const Valeur& s, Valeur& d) { d = s; }
    static std::string Tracer(const Valeur& v, TCustomTraceur* traceur);
    static void Ecrire(const Valeur& v, IFormatter* f, ClasseRef classeEcriture) { f->EcrireObjet(v, classeEcriture); }
    static Valeur Lire(IFormatter* f, ClasseRef classeEcriture) { return f->LireObjet(classeEcriture); }
};
TVL_DECLARER_PARAMETRE(TParametreObjetReseau, TValeursObjetReseau)

// Lets a stream or a peer recreate an instance from its class name.
void DeclarerClasseSerialisable(ClasseRef classe);

void InitialiserSerialisables();

} // namespace tvl
