#pragma once
// Dossiers. Les chemins sont des textes 1252. Les suppressions rendent leur premier échec en arbre
// d'erreurs au lieu de lever, et ne suivent jamais un lien symbolique : un lien trouvé dans un dossier
// est supprimé en tant que lien.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

class TErreur;

// Point d'essai que rien ne pose dans le programme (les essais le remplacent par une garde qui le
// remet) : chaque suppression d'une entrée d'un dossier ouvert, aux arguments de ::unlinkat, qu'il
// appelle quand il est vide ; -1 et errno pour un échec.
extern std::function<int(int dossier, const char* nom, int options)> SuppressionDansDossier;

class TDirectory : public TClasseNonInstanciable {
    TVL_CLASSE(TDirectory)

public:
    // Le dossier et chaque parent manquant ; vrai quand le dossier existe ensuite.
    static bool Creer(std::string_view dossier);
    static bool Existe(std::string_view dossier);
    // Les noms des fichiers du dossier (sous-dossiers exclus), dans l'ordre où le système les liste.
    static std::vector<std::string> ListerFichiers(std::string_view dossier);
    static int32_t CompterFichiers(std::string_view dossier);
    // Supprime chaque fichier et sous-dossier, en profondeur d'abord ; nullptr, ou le premier échec (le
    // dossier peut rester à moitié vidé). Un dossier illisible (absent, ou lien) donne nullptr.
    static TErreur* Vider(std::string_view dossier);
    // Supprime le dossier, vidé d'abord quand `vider` est vrai ; nullptr ou l'arbre d'erreurs : l'échec
    // de la suppression du dossier, sous celui du vidage quand il y en a eu un.
    static TErreur* Supprimer(std::string_view dossier, bool vider);
};

} // namespace tvl
