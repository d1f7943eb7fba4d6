#pragma once
// Orders: a change of shared data expressed as an object whose published parameters travel in a
// request or an answer; the behaviour classes that decide where an order is carried out.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "recordstore/Interlocuteurs.h"
#include "recordstore/Serialisables.h"

namespace tvl {

class TTableauIndices;
class TFixedArrayOfTypeDomaine;

// A published parameter of an order class: name, type name and direction (kSensRequete, ...).
struct TParametreOrdre {
    const char* Nom;
    const char* NomDuType;
    TypeGenre Genre;
    uint8_t Sens = kSensRequete;
};
// Registers the parameters of an order class at ranks 0, 1, 2... in the order given, then the
// class by its name; called once by the initialisation of the order's unit.
void DeclarerParametresOrdre(ClasseRef classe, std::span<const TParametreOrdre> parametres);

class TOrdreReseau : public TSerializable, public IComportementLocal, public IComportementOrdreParDefaut,
                     public ISerializableRequete, public ISerializableReponse {
    TVL_CLASSE(TOrdreReseau)
public:
    explicit TOrdreReseau(TVierge v) : TSerializable(v) {}
    // The list is owned by the order; none gives a list holding the current interlocutor.
    explicit TOrdreReseau(std::unique_ptr<TArrayOfInterlocuteur> interlocuteurs = nullptr);

    TErreur* Erreur = nullptr;
    uint32_t Numero = 0;
    std::unique_ptr<TArrayOfInterlocuteur> Interlocuteurs;

    // nullptr stands for TComportementOrdreParDefaut.
    TErreur* Traiter(ClasseRef comportement = nullptr);
    TErreur* TraiterParDefaut() override;
    TErreur* ExecuterLocalement(TObjet* objet) override;
    virtual TErreur* Executer() = 0;

    TListeParametresPublies* CreerListeParametres() override;
    TListeParametresPubliesReseau* ParametresReseau();
    // An order has no plain serialised form: the writer class does all.
    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void EcrireRequete(IFormatter* f) override;
    void LireRequete(IFormatter* f) override;
    void EcrireReponse(IFormatter* f) override;
    void LireReponse(IFormatter* f) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

    TTableauIndices* GetTableauIndices(int32_t i);
    void SetTableauIndices(int32_t i, TTableauIndices* v);

private:
    void DevenirTemporaire();
};

class TOrdreReseauTavelin : public TOrdreReseau {
    TVL_CLASSE(TOrdreReseauTavelin)
public:
    using TOrdreReseau::TOrdreReseau;
    TFixedArrayOfTypeDomaine* GetDomaine(int32_t i);
    void SetDomaine(int32_t i, TFixedArrayOfTypeDomaine* v);
};

// Behaviour classes, used as class references only.
struct TOperationsComportement {
    TErreur* (*Traiter)(TOrdreReseau* ordre, TObjet* contexte);
};
class TComportementCS : public TObjetInterfacable {
    TVL_CLASSE(TComportementCS)
public:
    // The behaviour's class-level Traiter; an error tree for a class that is not a behaviour.
    static TErreur* Traiter(ClasseRef comportement, TOrdreReseau* ordre, TObjet* contexte);
};
class TComportementOrdreParDefaut : public TComportementCS {
    TVL_CLASSE(TComportementOrdreParDefaut)
};
class TComportementLocal : public TComportementCS {
    TVL_CLASSE(TComportementLocal)
};
class TComportementEnvoiRequete : public TComportementCS {
    TVL_CLASSE(TComportementEnvoiRequete)
};

// Next serial number (the counter of the run); settable for tests.
extern uint32_t CompteurOrdres;

void InitialiserOrdresReseau();
void FinaliserOrdresReseau();

} // namespace tvl
