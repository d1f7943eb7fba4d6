#pragma once
// Interlocutor types (one per class, holding its interlocutors and data connectors) and the
// interlocutors to which orders are addressed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Erreurs.h"
#include "recordstore/DeclarationsReseau.h"

namespace tvl {

class TOrdreReseau;
class TInterlocuteur;

class ITransactionnel : public virtual IInterface {
public:
    static constexpr TGUID IID{0x7A3D2B10, 0x44C1, 0x4F0E, {0xB2, 0x6D, 0x19, 0x8E, 0x50, 0x2C, 0x71, 0x0B}};
    virtual void DebuterTransaction() = 0;
    virtual void TerminerTransaction() = 0;
    virtual TErreur* SerialiserTransaction(IFormatter* formateur) = 0;
    virtual TErreur* ValiderTransaction() = 0;
    virtual bool EnTransaction() = 0;

protected:
    ~ITransactionnel() = default;
};

class IComportementOrdreParDefaut : public virtual IInterface {
public:
    static constexpr TGUID IID{0x2E6F1A90, 0x5C3B, 0x4D27, {0x91, 0x4A, 0x0D, 0x3C, 0x6E, 0x85, 0x12, 0x01}};
    virtual TErreur* TraiterParDefaut() = 0;

protected:
    ~IComportementOrdreParDefaut() = default;
};

class IComportementLocal : public virtual IInterface {
public:
    static constexpr TGUID IID{0x2E6F1A90, 0x5C3B, 0x4D27, {0x91, 0x4A, 0x0D, 0x3C, 0x6E, 0x85, 0x12, 0x02}};
    virtual TErreur* ExecuterLocalement(TObjet* objet) = 0;

protected:
    ~IComportementLocal() = default;
};

class IComportementEnvoiRequete : public virtual IInterface {
public:
    static constexpr TGUID IID{0x2E6F1A90, 0x5C3B, 0x4D27, {0x91, 0x4A, 0x0D, 0x3C, 0x6E, 0x85, 0x12, 0x03}};
    virtual TErreur* EnvoyerRequete(TOrdreReseau* ordre) = 0;

protected:
    ~IComportementEnvoiRequete() = default;
};

// The remote side of a network interlocutor; nothing in the system implements it.
class IInterlocuteurReseau : public virtual IInterface {
public:
    static constexpr TGUID IID{0x7A3D2B10, 0x44C1, 0x4F0E, {0xB2, 0x6D, 0x19, 0x8E, 0x50, 0x2C, 0x71, 0x0C}};
    virtual TErreur* EnvoyerOrdre(TOrdreReseau* ordre, const std::string& complement) = 0;
    virtual void Transmettre(TObjet* objet) = 0;

protected:
    ~IInterlocuteurReseau() = default;
};

// Interlocutor references; the list never travels in a stream and does not own its elements.
using TArrayOfInterlocuteur = std::vector<TInterlocuteur*>;

class TTypeInterlocuteur : public TObjetInterfacable, public ITransactionnel {
    TVL_CLASSE(TTypeInterlocuteur)
public:
    TTypeInterlocuteur() = default;
    // Frees every interlocutor of its list, in rank order.
    ~TTypeInterlocuteur() override;

    TArrayOfIConnecteurDeDonnee Connecteurs;
    TArrayOfInterlocuteur Interlocuteurs;
    std::unique_ptr<TBinaryFormatter> Formateur;

    // Rank of the interlocutor; an equal one already there is replaced (and freed) unless it is the
    // very same object.
    int32_t AjouterInterlocuteur(TInterlocuteur* interlocuteur);

    void DebuterTransaction() override;
    void TerminerTransaction() override;
    TErreur* SerialiserTransaction(IFormatter* formateur) override;
    TErreur* ValiderTransaction() override;
    bool EnTransaction() override { return enTransaction_; }
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

private:
    bool enTransaction_ = false;
};

class TGestionnaireTypesInterlocuteur : public TClasseFinalisable {
    TVL_CLASSE(TGestionnaireTypesInterlocuteur)
public:
    // The type of the class (a TTypeInterlocuteur class with a constructor), created on first request.
    static TTypeInterlocuteur* TypeInterlocuteur(ClasseRef classe);
    static TTypeInterlocuteur* TrouverType(ClasseRef classe);
    static TTypeInterlocuteur* TrouverTypeParNom(const std::string& nomClasse);
    static int32_t InscrireInterlocuteur(TInterlocuteur* interlocuteur);
    static TInterlocuteur* InterlocuteurCourant();
    static void DefinirInterlocuteurCourant(TInterlocuteur* interlocuteur);
    static void Finaliser();
};

class TInterlocuteur : public TObjetInterfacable {
    TVL_CLASSE(TInterlocuteur)
public:
    explicit TInterlocuteur(TTypeInterlocuteur* type);
    TTypeInterlocuteur* TypeInterlocuteur = nullptr;
};

class TInterlocuteurReseau : public TInterlocuteur, public IInterlocuteurReseau, public IComportementLocal,
                             public IComportementEnvoiRequete {
    TVL_CLASSE(TInterlocuteurReseau)
public:
    TInterlocuteurReseau(TTypeInterlocuteur* type, TObjet* implementation);

    TObjet* Implementation = nullptr;  // not owned
    ClasseRef Comportement = nullptr;  // a behaviour class

    TErreur* TraiterOrdre(TOrdreReseau* ordre);
    // IComportementLocal and IComportementEnvoiRequete.
    TErreur* ExecuterLocalement(TObjet* ordre) override;
    TErreur* EnvoyerRequete(TOrdreReseau* ordre) override;
    TErreur* EnvoyerOrdre(TOrdreReseau* ordre, const std::string& complement) override;
    void Transmettre(TObjet* objet) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

} // namespace tvl
