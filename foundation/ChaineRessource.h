#pragma once
// Resource strings: numbered texts compiled into the program, which the translation dictionary may
// replace once it is installed (through ChargerChaineRessourceHook). Texts are 1252.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tvl {

struct TChaineRessource {
    int32_t Numero;
    const char* Texte; // the compiled-in text
};

// Installed at start-up by the translation layer; the default gives the compiled-in text.
extern std::string (*ChargerChaineRessourceHook)(const TChaineRessource& r);

std::string ChargerChaineRessource(const TChaineRessource& r);

// One argument of FormaterChaine.
using TArgumentFormat = std::variant<int64_t, std::string_view>;

// Formats with the directives %s, %d, %x (lower-case hexadecimal) and %%, each optionally indexed as
// %0:s; never through the process locale. A directive without its argument, or whose argument is of
// the other kind, is written as it stands.
std::string FormaterChaine(std::string_view format, std::initializer_list<TArgumentFormat> args);

// The resource string formatted with the arguments.
std::string ChargerChaineRessourceFmt(const TChaineRessource& r, std::initializer_list<TArgumentFormat> args);

} // namespace tvl
