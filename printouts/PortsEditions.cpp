/*
 * Fills the hooks through which the data layers reach bulletin layouts and printer settings, and
 * empties them at shutdown.
 */
#include "printouts/PortsEditions.h"


#include "basefile/EditionsPourDonnees.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ParamImpBulletin.h"

namespace tvl {

void GarderReglageImprimanteEdition(const uint8_t* reglage, size_t taille) {
    // A null or empty block stops here.
    if (!reglage || taille == 0) return;
    // l'imprimante du processus le garde et l'applique quand elle est choisie
    VyxPrinter().GarderReglagesImprimante(reglage, taille);
}

void InitialiserPortsEditions() {
    EditionsDonnees.DefautsBulletins = ParamImpBulletinParDefaut;
    EditionsDonnees.LireSuite = ConvertirParamImpBulletinAnnexe;
    EditionsDonnees.GarderReglageImprimante = GarderReglageImprimanteEdition;
}

// Resets the whole structure, beyond the three hooks set above.
void FinaliserPortsEditions() { EditionsDonnees = {}; }

} // namespace tvl
