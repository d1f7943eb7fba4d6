/*
 * Defines the one shared port object; its defaults report no timetable.
 */
#include "controls/EmploiDuTempsPourEcrans.h"

namespace tvl {

EmploiDuTempsPourEcrans EmploiDuTempsEcrans;

} // namespace tvl
