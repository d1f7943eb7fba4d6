// The homework notebook's screens: the notebook tab of the main window, its entry screens and their
// dialogs. Each registers with the screen that hosts it.
#include "homework/ModulesHomework.h"

#include "homework/ListeCategoriesCahier.h"
#include "homework/SelectionDocumentJoint.h"

namespace tvl {

namespace {

constexpr Module kModulesHomework[] = {
    {"ListeCategoriesCahier", [] {}, FinaliserListeCategoriesCahier},
    {"SelectionDocumentJoint", [] {}, FinaliserSelectionDocumentJoint},
};

} // namespace

ListeModules ModulesHomework() { return kModulesHomework; }

} // namespace tvl
