#include "printouts/PortsEditions.h"

#include <vector>

#include "basefile/EditionsPourDonnees.h"
#include "platform/rtl/Stream.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ParamImpBulletin.h"

namespace tvl {

void GarderReglageImprimanteEdition(const uint8_t* reglage, size_t taille) {
    if (!reglage || taille == 0) return;
    // la routine de l'imprimante elle-même, sur un seul enregistrement
    rtl::MemoryStream flux(std::vector<uint8_t>(reglage, reglage + taille));
    VyxPrinter().LoadDeviceModes(flux, 1);
}

void InitialiserPortsEditions() {
    EditionsDonnees.DefautsBulletins = ParamImpBulletinParDefaut;
    EditionsDonnees.LireSuite = ConvertirParamImpBulletinAnnexe;
    EditionsDonnees.GarderReglageImprimante = GarderReglageImprimanteEdition;
}

void FinaliserPortsEditions() { EditionsDonnees = {}; }

} // namespace tvl
