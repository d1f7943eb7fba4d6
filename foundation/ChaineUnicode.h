#pragma once
// Un texte tenu sous deux formes, sur 8 bits dans une page de code et en UTF-8, converti à la demande
// de la forme valide vers l'autre puis gardé ; avec les conversions de pages de code elles-mêmes.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "foundation/ChaineRessource.h"
#include "foundation/ChainesRessources.h"  // RS_PageDeCodeInconnue_D
#include "foundation/ObjetInterfacable.h"

namespace tvl {

// Erreur de conversion des textes et des nombres ; le message est un texte 1252.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int32_t CP_ANSI = 0;    // la page de code ANSI du système, ici toujours 1252
constexpr int32_t CP_US_ASCII = 20127;
constexpr int32_t CP_UTF8 = 65001;

class TChaineUnicode : public TObjet {
    TVL_CLASSE(TChaineUnicode)

public:
    // Les formes qui tiennent le texte.
    enum : uint8_t { EtatTexte = 0, EtatUtf8 = 1, EtatLesDeux = 2 };

    TChaineUnicode() = default;

    void SetTexte(int32_t codePage, const std::string& texte);
    // Le texte dans la page de code demandée ; la référence reste valide tant que l'objet ne change pas.
    const std::string& GetTexte(int32_t codePage);
    void SetTexteUtf8(const std::string& texte);
    const std::string& GetTexteUtf8();
    void ChangerCodePage(int32_t codePage);
    void ConvertirFinsDeLigne(uint8_t mode);

    uint8_t EtatCourant() const { return Etat; }
    int32_t CodePageCourante() const { return CodePage; }

    // Les quatre conversions ; une classe dérivée peut convertir autrement (fragments HTML).
    virtual void CodePageVersUnicode(const std::string& texte, int32_t codePage, std::u16string& sortie);
    virtual void UnicodeVersCodePage(const std::u16string& texte, int32_t codePage, std::string& sortie);
    virtual void CodePageVersUtf8(const std::string& texte, int32_t codePage, std::string& sortie);
    virtual void Utf8VersCodePage(const std::string& texte, int32_t codePage, std::string& sortie);

    // Lèvent EConvertError pour une page de code inconnue ici.
    static void ConvertirCodePageVersUnicode(const std::string& texte, int32_t codePage, std::u16string& sortie);
    static void ConvertirUnicodeVersCodePage(const std::u16string& texte, int32_t codePage, std::string& sortie);
    static void ConvertirCodePageVersUtf8(const std::string& texte, int32_t codePage, std::string& sortie);
    // Un texte UTF-8 mal formé donne un texte vide.
    static void ConvertirUtf8VersCodePage(const std::string& texte, int32_t codePage, std::string& sortie);
    static void ConvertirAsciiVersUnicode(const std::string& texte, std::u16string& sortie);
    static void ConvertirUnicodeVersAscii(const std::u16string& texte, std::string& sortie);
    static void AffecterSiDifferent(const std::string& texte, std::string& cible);

protected:
    std::string Texte;
    std::string TexteUtf8;
    int32_t CodePage = 0;
    uint8_t Etat = EtatLesDeux;
};

// La table de repli de la page de code 20127 : l'octet de chaque unité UTF-16 (65 536 entrées), lue
// une fois dans la ressource "US_ASCII_NLS".
const unsigned char* TableRepliAscii();

} // namespace tvl
