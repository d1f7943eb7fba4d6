#pragma once
// Propriétés publiées sans information de type à l'exécution : chaque classe déclare les siennes
// dans une table (nom, nom du type, genre, classe, indice, stockée), dans l'ordre de déclaration, et
// l'enregistre au démarrage ; la liste d'une classe prend celles de ses ancêtres d'abord.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/ArrayOfObject.h"
#include "objectdb/Parametres.h"

namespace tvl {

// Genres de type, valeurs 0 à 17 ; la trace montre leurs noms.
enum TypeGenre : uint8_t {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
    tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray
};
std::string NomGenre(uint8_t genre);

inline constexpr int32_t kSansIndice = INT32_MIN;

struct TInfoPropriete {
    const char* Nom;
    const char* NomDuType;
    TypeGenre Genre;
    ClasseRef Classe = nullptr;  // la classe d'une propriété de genre tkClass (TInfoPropriete)
    int32_t Indice = kSansIndice;
    bool Stocke = true;
};

// Les propriétés propres d'une classe (sans celles de ses ancêtres), enregistrées à l'initialisation
// de son unité ; la table doit vivre jusqu'à la fin du programme.
void EnregistrerProprietesPubliees(ClasseRef classe, std::span<const TInfoPropriete> proprietes);
// Ancêtres d'abord, puis dans l'ordre de déclaration.
std::vector<const TInfoPropriete*> ProprietesPubliees(ClasseRef classe);
void FinaliserProprietesPubliees();

class TProprietePubliee : public TCustomSerializable {
    TVL_CLASSE(TProprietePubliee)
public:
    TProprietePubliee() = default;
    explicit TProprietePubliee(TVierge v) : TCustomSerializable(v) {}
    TProprietePubliee(ClasseRef proprietaire, const std::string& libelle, const std::string& nomDuType, uint8_t type,
                      ClasseRef classe, bool stocke) {
        Definir(proprietaire, libelle, nomDuType, type, classe, stocke);
    }
    ~TProprietePubliee() override;

    ClasseRef Proprietaire = nullptr;
    std::string Libelle;
    std::string NomDuType;  // en majuscules
    uint8_t Type = tkUnknown;
    // Le champ Classe (le nom Classe() est celui de la métaclasse).
    ClasseRef ClassePropriete = nullptr;
    bool Stocke = true;

    // Le corps des constructeurs Create et CreateDepuisInfo, appelé sur une instance neuve de la
    // classe de descripteur.
    virtual void Definir(ClasseRef proprietaire, const std::string& libelle, const std::string& nomDuType,
                         uint8_t type, ClasseRef classe, bool stocke);
    void DefinirDepuisInfo(ClasseRef proprietaire, const TInfoPropriete& info);

    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;

    virtual std::string TracerProprietes(TCustomTraceur* traceur);
    virtual std::string TracerContenu(uint8_t option, TCustomTraceur* traceur);
    virtual std::string Tracer(uint8_t option, TCustomTraceur* traceur);
    virtual std::string TexteDeTrace();
    // "NULL" pour un descripteur absent.
    static std::string TexteDeTrace(TProprietePubliee* descripteur);
    bool TraceActive() const { return !delegue_ || delegue_->GetTraceActive(); }
    ITracable* GetTracable();
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

private:
    std::unique_ptr<_TDELEGUE_TRACABLE_<TProprietePubliee>> delegue_;
};

class TParametrePublie : public TProprietePubliee {
    TVL_CLASSE(TParametrePublie)
public:
    TParametrePublie() = default;
    explicit TParametrePublie(TVierge v) : TProprietePubliee(v) {}
    TParametrePublie(ClasseRef proprietaire, const std::string& libelle, const std::string& nomDuType, uint8_t type,
                     ClasseRef classe, bool stocke) {
        Definir(proprietaire, libelle, nomDuType, type, classe, stocke);
    }

    // Possédé ; nul quand aucun paramètre n'est enregistré pour le nom du type.
    std::unique_ptr<TCustomParametre> Parametre;

    void Definir(ClasseRef proprietaire, const std::string& libelle, const std::string& nomDuType, uint8_t type,
                 ClasseRef classe, bool stocke) override;
    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    // Un objet lu qui n'est pas un paramètre lève EInvalidCast.
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
    std::string TracerProprietes(TCustomTraceur* traceur) override;
};

class TListeProprietesPubliees : public TArrayOfTObject {
    TVL_CLASSE(TListeProprietesPubliees)
public:
    explicit TListeProprietesPubliees(TVierge v) : TArrayOfTObject(v) {}
    // Un descripteur par propriété publiée de la classe ; une propriété d'indice k va à la position k,
    // les positions sautées recevant un descripteur vide.
    explicit TListeProprietesPubliees(ClasseRef classe, ClasseRef classeDescripteur = nullptr);
    // Les descripteurs sont à la liste, sauf pour une liste qui ne fait que les montrer.
    ~TListeProprietesPubliees() override;

    // Le champ Classe : la classe décrite.
    ClasseRef ClasseDecrite = nullptr;
    ClasseRef ClasseDescripteur = nullptr;
    bool PossedeDescripteurs = true;
    TProprietePubliee* Descripteur(int32_t rang) const { return static_cast<TProprietePubliee*>(GetElementDeRang(rang)); }

    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;

protected:
    TListeProprietesPubliees() : TArrayOfTObject(32, true, false) {}
    void Construire(ClasseRef classe, ClasseRef classeDescripteur);
};

class TListeParametresPublies : public TListeProprietesPubliees {
    TVL_CLASSE(TListeParametresPublies)
public:
    explicit TListeParametresPublies(TVierge v) : TListeProprietesPubliees(v) {}
    explicit TListeParametresPublies(ClasseRef classe, ClasseRef classeDescripteur = nullptr);
    TCustomParametre* ParametreDeRang(int32_t rang) const;
};

void InitialiserProprietesPubliees();

} // namespace tvl
