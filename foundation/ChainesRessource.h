#pragma once
// Chaînes de ressource : un numéro et le texte compilé. Le texte passe par le crochet de
// traduction, installé par le dictionnaire quand il existe ; par défaut le texte compilé.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tvl {

struct ChaineRessource {
    int32_t Numero;
    const char* Texte;  // 1252
};

using TTraducteurRessource = std::string (*)(const ChaineRessource& chaine);
extern TTraducteurRessource TraduireChaineRessource;

std::string TexteRessource(const ChaineRessource& chaine);

// Mise en forme « %s », « %d », « %0:s », « %1:d » et « %% ». Un argument manquant ou d'un autre
// type que celui demandé laisse la spécification telle quelle dans le texte.
using ArgumentFormat = std::variant<int64_t, std::string_view>;
std::string FormaterTexte(std::string_view motif, std::initializer_list<ArgumentFormat> arguments);

} // namespace tvl
