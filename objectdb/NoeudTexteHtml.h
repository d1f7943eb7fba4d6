#pragma once
// Un fragment HTML qui donne aussi son texte brut, et l'échappement des textes.
#include <cstdint>
#include <string>

#include "objectdb/FragmentHtml.h"

namespace tvl {

class TNoeudTexteHtml : public TFragmentHtml {
    TVL_CLASSE(TNoeudTexteHtml)
public:
    explicit TNoeudTexteHtml(TEntitesHtml* entites = nullptr) : TFragmentHtml(entites) {}

    // La forme UTF-8 déséchappée.
    void TexteBrutUtf8(std::string& sortie);
    // Le texte brut UTF-8 dans la page de code, par la conversion simple ("?" pour l'absent).
    void TexteBrut(int32_t codePage, std::string& sortie);

    // "&", "<", ">" et, sur demande, le guillemet, remplacés dans cet ordre par leurs entités.
    static void Echapper(const std::string& texte, bool avecGuillemets, std::string& sortie);
    // Les quatre entités remplacées l'une après l'autre : "&amp;lt;" donne "<".
    static void Desechapper(const std::string& texte, std::string& sortie);
};

} // namespace tvl
