/*
 * Holds the identifier labels of the three web audiences, empty until
 * InitialiserTypesIdentifiantsWeb fills them.
 */
#include "tables/web/TypesIdentifiantsWeb.h"

namespace tvl {

PaireTypesIdentifiant TypesIdentifiantProfesseur;
PaireTypesIdentifiant TypesIdentifiantResponsable;
PaireTypesIdentifiant TypesIdentifiantEleve;

void InitialiserTypesIdentifiantsWeb() {
    TypesIdentifiantProfesseur = {"NUMEN", "Identifiant ENT"};
    // Windows-1252 bytes, as every text of the program.
    TypesIdentifiantResponsable = {"Nom + Pr\xE9nom + Code INE", "Identifiant ENT"};
    TypesIdentifiantEleve = {"Code INE", "Identifiant ENT"};
}

// Assigning empty pairs releases the texts but leaves the globals usable, so the unit can be
// initialised again.
void FinaliserTypesIdentifiantsWeb() {
    TypesIdentifiantProfesseur = {};
    TypesIdentifiantResponsable = {};
    TypesIdentifiantEleve = {};
}

} // namespace tvl
