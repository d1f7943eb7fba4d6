// The homework notebook's screens: the notebook tab of the main window, its entry screens and their
// dialogs. Each registers with the screen that hosts it.
#include "homework/ModulesHomework.h"

namespace tvl {

ListeModules ModulesHomework() { return {}; }

} // namespace tvl
