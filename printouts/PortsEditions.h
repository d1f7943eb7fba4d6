#pragma once
// Ce que les couches de données demandent aux impressions (basefile/EditionsPourDonnees.h) : les mises
// en page des bulletins par défaut et lues à la suite des imprimantes dans le fichier ".imp" d'une
// ancienne installation, et chaque réglage d'imprimante de ce fichier, gardé pour l'imprimante
// installée qui porte son nom (sans elle, laissé).
#include <cstddef>
#include <cstdint>

namespace tvl {

// Un réglage d'imprimante tel que le fichier le garde, rendu à l'imprimante de même nom.
void GarderReglageImprimanteEdition(const uint8_t* reglage, size_t taille);

void InitialiserPortsEditions();
void FinaliserPortsEditions();

} // namespace tvl
