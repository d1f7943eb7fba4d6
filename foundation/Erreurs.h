#pragma once
// Arbres d'erreurs : une opération qui peut échouer rend nullptr (succès) ou un TErreur dont la
// racine nomme l'opération et dont les enfants sont les erreurs des étapes. Les arbres s'écrivent
// et se relisent dans un flux, se tracent en texte indenté et sont ramassés quand personne ne les
// garde.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ObjetInterfacable.h"
#include "foundation/Serialisation.h"
#include "foundation/Trace.h"

namespace tvl {

class TCustomTraiterInstance;

class ITemporaire : public virtual IInterface {
public:
    static constexpr TGUID IID{0x397ECA05, 0x205C, 0x468F, {0xB8, 0x84, 0x4B, 0x81, 0xE9, 0x79, 0xDA, 0x40}};
    virtual void Enregistrer() = 0;
    virtual void Desenregistrer() = 0;
    virtual bool EstEnregistre() = 0;

protected:
    ~ITemporaire() = default;
};

class TArbre : public TCustomSerializable {
    TVL_CLASSE(TArbre)
public:
    TArbre();
    explicit TArbre(TVierge);
    // Libère le sous-arbre ; ne détache pas le nœud de son parent.
    ~TArbre() override;

    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    // Lève rtl::EReadError sur un flux coupé ou un nombre d'enfants négatif, rtl::EInvalidCast
    // quand un enfant n'est pas un arbre.
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;

    virtual void SetPere(TArbre* pere);
    // Indice du nouvel enfant, ou -1 (nul, déjà enfant de ce nœud, ou ce nœud lui-même).
    virtual int32_t AjouterFils(TArbre* fils);
    virtual bool RetirerFils(TArbre* noeud);
    virtual std::string TracerProprietes(TCustomTraceur* traceur);
    virtual std::string TracerContenu(uint8_t option, TCustomTraceur* traceur);
    virtual std::string Tracer(uint8_t option, TCustomTraceur* traceur);
    virtual std::string TexteDeTrace();

    void RattacherA(TArbre* pere);
    bool Contient(const TArbre* noeud) const;
    bool ParcourirFils(TCustomTraiterInstance* visiteur);

    TArbre* Pere() const noexcept { return pere_; }
    int32_t NombreFils() const noexcept { return fils_ ? fils_->Count() : 0; }
    TArbre* Fils(int32_t i) const { return static_cast<TArbre*>(fils_->Items(i)); }

    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

protected:
    bool TraceActive() const noexcept { return !delegue_ || delegue_->GetTraceActive(); }

private:
    std::unique_ptr<TListeObjetsInterfacable> fils_;
    TArbre* pere_ = nullptr;
    std::unique_ptr<_TDELEGUE_TRACABLE_<TArbre>> delegue_;
};

// Un nœud sans parent est inscrit au ramasse-miettes ; son parent le possède dès qu'il en a un.
class TArbreTemporaire : public TArbre, public ITemporaire {
    TVL_CLASSE(TArbreTemporaire)
public:
    TArbreTemporaire();
    explicit TArbreTemporaire(TVierge v) : TArbre(v) {}
    ~TArbreTemporaire() override;
    void SetPere(TArbre* pere) override;
    void Enregistrer() override;
    void Desenregistrer() override;
    bool EstEnregistre() override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

class TErreur : public TArbreTemporaire {
    TVL_CLASSE(TErreur)
public:
    TErreur() = default;
    explicit TErreur(const std::string& message) : message_(message) {}
    explicit TErreur(TVierge v) : TArbreTemporaire(v) {}

    virtual std::string GetMessage() const { return message_; }
    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
    std::string TracerProprietes(TCustomTraceur* traceur) override;

private:
    std::string message_;
};

// La règle de construction des arbres : quand une étape rend une erreur, la racine (créée au
// premier échec avec le nom de l'opération) la reçoit comme enfant. Une cause nulle ne change rien.
void AjouterCause(TErreur*& racine, const std::string& operation, TErreur* cause);

void InitialiserErreurs();

} // namespace tvl
