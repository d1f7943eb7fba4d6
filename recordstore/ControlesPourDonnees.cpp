#include "recordstore/ControlesPourDonnees.h"

namespace tvl {

ControlesPourDonnees ControlesDonnees;

} // namespace tvl
