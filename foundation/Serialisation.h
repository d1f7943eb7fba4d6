#pragma once
// Sérialisation binaire : formateurs sur un flux (petit-boutiste, sans alignement), objets
// sérialisables écrits avec le nom de leur classe, registre des noms de classe, blocs préfixés de
// leur taille.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Associations.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/rtl/Stream.h"

namespace tvl {

class IFormatter : public virtual IInterface {
public:
    static constexpr TGUID IID{0xC69B3581, 0xA8CD, 0x40B4, {0xA2, 0x2A, 0x2E, 0x1B, 0x4D, 0xFB, 0x30, 0xB3}};
    virtual int64_t GetPosition() = 0;
    virtual void SetPosition(int32_t position) = 0;
    // Enregistrement d'objet : nom de classe, nom de la classe d'écriture ou "NIL", puis le corps.
    virtual void EcrireObjet(TObjet* instance, ClasseRef classeEcriture) = 0;
    // L'objet lu (le lecteur le possède), ou nullptr pour "NIL". Lève rtl::EReadError quand le flux
    // est coupé ou nomme une classe inconnue ou non sérialisable ; rien n'est alors laissé créé.
    virtual TObjet* LireObjet(ClasseRef classeEcriture) = 0;

    // Chaque opération rend un nombre d'octets (ou la longueur lue, voir chaque opération).
    virtual int32_t EcrireBuffer(const void* buffer, int32_t nombre) = 0;   // 0
    virtual int32_t LireBuffer(void* buffer, int32_t nombre) = 0;          // 1
    virtual int32_t EcrireBooleen(bool v) = 0;                             // 2
    virtual int32_t LireBooleen(bool& v) = 0;                              // 3
    virtual int32_t EcrireOctet(uint8_t v) = 0;                            // 4
    virtual int32_t LireOctet(uint8_t& v) = 0;                             // 5
    virtual int32_t EcrireCaractere(char v) = 0;                           // 6
    virtual int32_t LireCaractere(char& v) = 0;                            // 7
    virtual int32_t EcrireMot(uint16_t v) = 0;                             // 8
    virtual int32_t LireMot(uint16_t& v) = 0;                              // 9
    virtual int32_t EcrireEntier(int32_t v) = 0;                           // 10
    virtual int32_t LireEntier(int32_t& v) = 0;                            // 11
    virtual int32_t EcrireInt64(int64_t v) = 0;                            // 12
    virtual int32_t LireInt64(int64_t& v) = 0;                             // 13
    virtual int32_t EcrireEntier8(int8_t v) = 0;                           // 14
    virtual int32_t LireEntier8(int8_t& v) = 0;                            // 15
    virtual int32_t EcrireEntier16(int16_t v) = 0;                         // 16
    virtual int32_t LireEntier16(int16_t& v) = 0;                          // 17
    virtual int32_t EcrireCardinal(uint32_t v) = 0;                        // 18
    virtual int32_t LireCardinal(uint32_t& v) = 0;                         // 19
    virtual int32_t EcrireDouble(double v) = 0;                            // 20
    virtual int32_t LireDouble(double& v) = 0;                             // 21
    // Réel étendu : 10 octets au format x87, converti depuis et vers un double.
    virtual int32_t EcrireEtendu(double v) = 0;                            // 22
    virtual int32_t LireEtendu(double& v) = 0;                             // 23
    virtual int32_t EcrireChaine(const std::string& v) = 0;                // 24
    virtual int32_t LireChaine(std::string& v) = 0;                        // 25
    virtual int32_t EcrireChaineLarge(const std::u16string& v) = 0;        // 26
    virtual int32_t LireChaineLarge(std::u16string& v) = 0;                // 27
    virtual int32_t EcrireFlux(rtl::Stream* source) = 0;                   // 28
    virtual int32_t LireFlux(rtl::Stream* destination) = 0;               // 29
    virtual int32_t Reserve30() = 0;                                       // 30
    virtual int32_t Reserve31() = 0;                                       // 31
    virtual int32_t Reserve32() = 0;                                       // 32

protected:
    ~IFormatter() = default;
};

class ISerializable : public virtual IInterface {
public:
    static constexpr TGUID IID{0xF891A438, 0x1D4D, 0x4C8A, {0xAE, 0x52, 0x64, 0x2A, 0x95, 0x67, 0x8D, 0x76}};
    virtual void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) = 0;
    virtual void Lire(IFormatter* formateur, ClasseRef classeEcriture) = 0;

protected:
    ~ISerializable() = default;
};

class IFormatSerialisation : public virtual IInterface {
public:
    static constexpr TGUID IID{0x47EAA48A, 0xA1F3, 0x4B50, {0x9C, 0x73, 0x98, 0x8C, 0xEA, 0x86, 0x5F, 0xCE}};

protected:
    ~IFormatSerialisation() = default;
};

class TCustomFormatter : public TObjetInterfacable, public IFormatter {
    TVL_CLASSE(TCustomFormatter)
public:
    // Sans flux, le formateur crée un flux mémoire vide et le possède.
    explicit TCustomFormatter(rtl::Stream* flux = nullptr);
    ~TCustomFormatter() override;
    rtl::Stream* Flux() const noexcept { return flux_; }
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

protected:
    rtl::Stream* flux_;
    bool possedeFlux_;
};

class TBinaryFormatter : public TCustomFormatter {
    TVL_CLASSE(TBinaryFormatter)
public:
    explicit TBinaryFormatter(rtl::Stream* flux = nullptr) : TCustomFormatter(flux) {}

    int64_t GetPosition() override;
    void SetPosition(int32_t position) override;
    void EcrireObjet(TObjet* instance, ClasseRef classeEcriture) override;
    TObjet* LireObjet(ClasseRef classeEcriture) override;

    int32_t EcrireBuffer(const void* buffer, int32_t nombre) override;
    int32_t LireBuffer(void* buffer, int32_t nombre) override;
    int32_t EcrireBooleen(bool v) override;
    int32_t LireBooleen(bool& v) override;
    int32_t EcrireOctet(uint8_t v) override;
    int32_t LireOctet(uint8_t& v) override;
    int32_t EcrireCaractere(char v) override;
    int32_t LireCaractere(char& v) override;
    int32_t EcrireMot(uint16_t v) override;
    int32_t LireMot(uint16_t& v) override;
    int32_t EcrireEntier(int32_t v) override;
    int32_t LireEntier(int32_t& v) override;
    int32_t EcrireInt64(int64_t v) override;
    int32_t LireInt64(int64_t& v) override;
    int32_t EcrireEntier8(int8_t v) override;
    int32_t LireEntier8(int8_t& v) override;
    int32_t EcrireEntier16(int16_t v) override;
    int32_t LireEntier16(int16_t& v) override;
    int32_t EcrireCardinal(uint32_t v) override;
    int32_t LireCardinal(uint32_t& v) override;
    int32_t EcrireDouble(double v) override;
    int32_t LireDouble(double& v) override;
    int32_t EcrireEtendu(double v) override;
    int32_t LireEtendu(double& v) override;
    int32_t EcrireChaine(const std::string& v) override;
    int32_t LireChaine(std::string& v) override;
    int32_t EcrireChaineLarge(const std::u16string& v) override;
    int32_t LireChaineLarge(std::u16string& v) override;
    int32_t EcrireFlux(rtl::Stream* source) override;
    int32_t LireFlux(rtl::Stream* destination) override;
    int32_t Reserve30() override { return 0; }
    int32_t Reserve31() override { return 0; }
    int32_t Reserve32() override { return 0; }

    virtual int32_t EcrireOctets(const void* buffer, int32_t nombre);   // 33
    virtual int32_t LireOctets(void* buffer, int32_t nombre);           // 34

protected:
    // Longueur lue puis vérifiée contre ce qui reste du flux ; -1 quand elle manque.
    int32_t LireLongueur(bool& lue);
};

// Chaque tampon et chaque flux est précédé de sa taille, pour qu'un lecteur puisse sauter ce qu'il
// n'attend pas.
class TBinaryFormatterWithSize : public TBinaryFormatter {
    TVL_CLASSE(TBinaryFormatterWithSize)
public:
    explicit TBinaryFormatterWithSize(rtl::Stream* flux = nullptr) : TBinaryFormatter(flux) {}
    int32_t EcrireBuffer(const void* buffer, int32_t nombre) override;
    int32_t LireBuffer(void* buffer, int32_t nombre) override;
    int32_t EcrireFlux(rtl::Stream* source) override;
    // Lève rtl::EReadError ("Erreur de lecture du flux") quand le bloc est plus court que sa taille
    // ou que sa taille est négative.
    int32_t LireFlux(rtl::Stream* destination) override;
};

class TQzStreamInfo : public TBinaryFormatterWithSize {
    TVL_CLASSE(TQzStreamInfo)
public:
    explicit TQzStreamInfo(rtl::Stream* flux = nullptr) : TBinaryFormatterWithSize(flux) {}
    bool EcrireInfo(const void* buffer, int32_t nombre);
    bool LireInfo(void* buffer, int32_t nombre);
};

// Base des objets sérialisables. Les classes qui se lisent depuis un flux ont un constructeur
// TVierge (les champs à vide, rien d'autre) et sont définies avec CreerSerialisable et CreerVierge.
class TCustomSerializable : public TObjetInterfacable, public ISerializable {
    TVL_CLASSE(TCustomSerializable)
public:
    TCustomSerializable() = default;
    explicit TCustomSerializable(TVierge) {}
    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

// Constructeur virtuel d'une classe sérialisable : crée l'instance et enregistre sa classe.
template <class T> TObjet* CreerSerialisable();

// Opérations de classe des classes d'écriture (le champ operations de leur métaclasse).
struct TOperationsFormatSerialisation {
    void (*Ecrire)(TObjet* instance, IInterface* formateur);
    void (*Lire)(TObjet* instance, IInterface* formateur);
    TObjet* (*CreerEtLire)(ClasseRef classe, IInterface* formateur);
};

class TCustomFormatSerialisation : public TObjetInterfacable, public IFormatSerialisation {
    TVL_CLASSE(TCustomFormatSerialisation)
public:
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;
};

class TGestionnaireNomsDeClasse : public TClasseFinalisable {
    TVL_CLASSE(TGestionnaireNomsDeClasse)
public:
    // Une classe enregistrée plus tard sous le même nom remplace la précédente.
    static void EnregistrerClasse(ClasseRef classe);
    // nullptr quand le nom est inconnu ; le drapeau n'a pas d'effet.
    static ClasseRef ClasseParNom(const std::string& nom, bool leverSiInconnue = false);
    static void Finaliser();
};

template <class T> TObjet* CreerSerialisable() {
    T* o = new T();
    TGestionnaireNomsDeClasse::EnregistrerClasse(T::Classe());
    return o;
}

class TQzStream : public TClasseNonInstanciable {
    TVL_CLASSE(TQzStream)
public:
    TQzStream() = default;
    static bool EcrireBloc(rtl::Stream* flux, const void* buffer, int32_t nombre);
    static bool LireBloc(rtl::Stream* flux, void* buffer, int32_t nombre);
};

// Conversions du réel étendu x87 (10 octets, petit-boutiste).
void DoubleVersEtendu(double v, uint8_t sortie[10]) noexcept;
double EtenduVersDouble(const uint8_t entree[10]) noexcept;

// Initialisation du module : enregistre le registre des noms de classe pour la finalisation.
void InitialiserSerialisation();

} // namespace tvl
