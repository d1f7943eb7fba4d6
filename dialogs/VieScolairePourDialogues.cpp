/*
 * Defines the single shared instance, whose default function returns an empty list.
 */
#include "dialogs/VieScolairePourDialogues.h"

namespace tvl {

VieScolairePourDialogues VieScolaireDialogues;

} // namespace tvl
