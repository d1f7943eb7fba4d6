#include "controls/AdministrationPourEcrans.h"

#include "controls/EtatFenetre.h"
#include "tables/utilisateurs/ModeAcces.h"

namespace tvl {

AdministrationPourEcrans AdministrationEcrans;

bool ModeAccesEnModification() { return ModeAcces == kAccesModification; }
bool ModeAccesEnModificationNonVerrouille() { return ModeAccesEnModification() && !EtatUtilisateur.Verrouille; }

} // namespace tvl
