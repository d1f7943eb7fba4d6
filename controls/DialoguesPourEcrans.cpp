/*
 * Defines the shared hook table and the translated title that its family-column defaults return.
 */
#include "controls/DialoguesPourEcrans.h"

#include "objectdb/Traduction.h"

namespace tvl {

DialoguesPourEcrans DialoguesEcrans;

std::string TitreFamilleParDefaut() { return TraduireCle("TvlColonFamilleCourt"); }

} // namespace tvl
