#pragma once
// A text held in two forms, an 8-bit form in a code page and a UTF-8 form, converted lazily from
// the valid one to the other and cached; with the code-page conversions themselves.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "foundation/ChaineRessource.h"
#include "foundation/ChainesRessources.h"  // RS_PageDeCodeInconnue_D
#include "foundation/ObjetInterfacable.h"

namespace tvl {

// Conversion error of texts and numbers; the message is a 1252 text.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int32_t CP_ANSI = 0;    // the system's ANSI code page, here always 1252
constexpr int32_t CP_US_ASCII = 20127;
constexpr int32_t CP_UTF8 = 65001;

class TChaineUnicode : public TObjet {
    TVL_CLASSE(TChaineUnicode)

public:
    // Which forms hold the text.
    enum : uint8_t { EtatTexte = 0, EtatUtf8 = 1, EtatLesDeux = 2 };

    TChaineUnicode() = default;

    void SetTexte(int32_t codePage, const std::string& texte);
    // The text in the code page asked for; the reference stays valid until the object changes.
    const std::string& GetTexte(int32_t codePage);
    void SetTexteUtf8(const std::string& texte);
    const std::string& GetTexteUtf8();
    void ChangerCodePage(int32_t codePage);
    void ConvertirFinsDeLigne(uint8_t mode);

    uint8_t EtatCourant() const { return Etat; }
    int32_t CodePageCourante() const { return CodePage; }

    // The four conversions; a derived class may convert otherwise (HTML fragments).
    virtual void CodePageVersUnicode(const std::string& texte, int32_t codePage, std::u16string& sortie);
    virtual void UnicodeVersCodePage(const std::u16string& texte, int32_t codePage, std::string& sortie);
    virtual void CodePageVersUtf8(const std::string& texte, int32_t codePage, std::string& sortie);
    virtual void Utf8VersCodePage(const std::string& texte, int32_t codePage, std::string& sortie);

    // Raise EConvertError for a code page unknown here.
    static void ConvertirCodePageVersUnicode(const std::string& texte, int32_t codePage, std::u16string& sortie);
    static void ConvertirUnicodeVersCodePage(const std::u16string& texte, int32_t codePage, std::string& sortie);
    static void ConvertirCodePageVersUtf8(const std::string& texte, int32_t codePage, std::string& sortie);
    // A malformed UTF-8 text gives an empty text.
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

// The folding table of code page 20127: the byte of each UTF-16 code unit (65,536 entries), read
// once from the resource "US_ASCII_NLS".
const unsigned char* TableRepliAscii();

} // namespace tvl
