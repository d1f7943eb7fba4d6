#pragma once
// Chaînes de ressources : textes numérotés compilés dans le programme, que le dictionnaire de
// traduction peut remplacer une fois installé (par BaseObjetsDonnees.ChargerChaineRessource,
// foundation/BaseObjetsPourDonnees.h). Textes en 1252.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tvl {

struct TChaineRessource {
    int32_t Numero;
    const char* Texte; // le texte compilé
};

// Le texte compilé (vide sans texte).
std::string TexteCompileRessource(const TChaineRessource& r);

std::string ChargerChaineRessource(const TChaineRessource& r);

// Un argument de FormaterChaine.
using TArgumentFormat = std::variant<int64_t, std::string_view>;

// Met en forme avec les directives %s, %d, %x (hexadécimal en minuscules) et %%, chacune indexable
// en %0:s ; jamais par la locale du processus. Une directive sans son argument, ou dont l'argument
// est de l'autre sorte, est écrite telle quelle.
std::string FormaterChaine(std::string_view format, std::initializer_list<TArgumentFormat> args);

// La chaîne de ressource formatée avec les arguments.
std::string ChargerChaineRessourceFmt(const TChaineRessource& r, std::initializer_list<TArgumentFormat> args);

} // namespace tvl
