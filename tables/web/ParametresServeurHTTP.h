#pragma once
// The web server's parameters. The server is a separate product that reads them; this program only
// fills their defaults, lets "Client.cfg" override them and reads one of them, the request buffer's
// keep-the-entry-files flag. Their table is a record-store table of their own, in no base.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

// Kinds of a parameter; 0 is the kind of an override whose type name is unknown.
constexpr uint8_t kTypeParametreServeurInconnu = 0;
constexpr uint8_t kTypeParametreServeurCardinal = 1;
constexpr uint8_t kTypeParametreServeurBooleen = 2;
constexpr uint8_t kTypeParametreServeurChaine = 3;

struct LigneParametreServeur {
    ShortString<40> Nom;
    uint8_t Type;
    ShortString<255> Valeur;
    ShortString<20> VersionMinimale;
};
static_assert(sizeof(LigneParametreServeur) == 319);
static_assert(offsetof(LigneParametreServeur, Type) == 41);
static_assert(offsetof(LigneParametreServeur, Valeur) == 42);
static_assert(offsetof(LigneParametreServeur, VersionMinimale) == 298);

// Unique, case-insensitive in the program's collation.
constexpr uint32_t kIndexParametresServeurNom = 1;

// "Client.cfg" is a settings file of a few lines: one line per parameter, each cut at 1 Kio, needs
// under 28 Kio. Anything past this bound is no such file, and is refused whole.
constexpr int64_t kTailleMaxClientCfg = 256 * 1024;
constexpr size_t kLongueurMaxLigneClientCfg = 1024;

// "cardinal" 1, "boolean" 2, "string" 3, case ignored; anything else 0.
uint8_t TypeParametreServeur(std::string_view nomDeType);

class TParametresServeurHTTP {
public:
    // Creates the table, declares the defaults, then applies "Client.cfg" of the settings folder.
    TParametresServeurHTTP();
    ~TParametresServeurHTTP();
    TParametresServeurHTTP(const TParametresServeurHTTP&) = delete;
    TParametresServeurHTTP& operator=(const TParametresServeurHTTP&) = delete;

    // Inserts a row (name cut to 40 characters, value to 255, version to 20); false when the name
    // is there already.
    bool ParametreServeurAjouter(std::string_view nom, uint8_t type, std::string_view valeur,
                                 std::string_view versionMinimale);
    // Replaces the value (cut to 255) of the row of that name when its type and its minimum-version
    // text are the same and its value differs; false otherwise, nothing changed.
    bool ParametreServeurRemplacer(std::string_view nom, uint8_t type, std::string_view valeur,
                                   std::string_view versionMinimale);
    // True only for a boolean row whose value is "1" or "true", exact case.
    bool ParametreServeurBooleen(std::string_view nom);

    // The row of that name, as the table holds it.
    std::optional<LigneParametreServeur> Parametre(std::string_view nom);
    TTableStockage* Table() const { return table_; }

private:
    // Makes the row of that name current; false when there is none.
    bool Trouver(std::string_view nom);
    void DeclarerDefauts();
    void AppliquerClientCfg();
    void AppliquerLigneClientCfg(std::string_view ligne);

    TTableStockage* table_ = nullptr;
};

// The program's one parameters object, from the module start to its end.
extern TParametresServeurHTTP* ParametresServeurHTTP;

void InitialiserParametresServeurHTTP();
void FinaliserParametresServeurHTTP();

} // namespace tvl
