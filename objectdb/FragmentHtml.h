#pragma once
// Un fragment HTML : un texte à deux formes dont la forme UTF-8 tient les vrais caractères et la
// forme 8 bits, dans toute page de code, n'en perd aucun (ceux que la page n'a pas deviennent des
// références).
#include <cstdint>
#include <string>

#include "foundation/ChaineUnicode.h"

namespace tvl {

class TEntitesHtml;

class TFragmentHtml : public TChaineUnicode {
    TVL_CLASSE(TFragmentHtml)
public:
    // La table par défaut quand aucune n'est donnée ; le fragment ne libère jamais sa table.
    explicit TFragmentHtml(TEntitesHtml* entites = nullptr);

    TEntitesHtml* Entites;

    void CodePageVersUnicode(const std::string& texte, int32_t codePage, std::u16string& sortie) override;
    void UnicodeVersCodePage(const std::u16string& texte, int32_t codePage, std::string& sortie) override;
    void CodePageVersUtf8(const std::string& texte, int32_t codePage, std::string& sortie) override;
    void Utf8VersCodePage(const std::string& texte, int32_t codePage, std::string& sortie) override;

    std::u16string ConvertirCodePageVersUnicode(const std::string& texte, int32_t codePage);
    std::string ConvertirUnicodeVersCodePage(const std::u16string& texte, int32_t codePage);

    // Chaque occurrence du caractère à partir de la position (0 = début) devient le remplacement.
    static void RemplacerCaractere(char16_t caractere, const std::u16string& remplacement, size_t position,
                                   std::u16string& texte);
    static void RemplacerParEntite(char16_t caractere, std::u16string& texte, size_t position);
    // La forme HTML d'un texte brut en 1252 dans la page de code.
    static void TexteVersHtml(TEntitesHtml* entites, const std::string& texte, int32_t codePage, std::string& sortie);
};

} // namespace tvl
