/*
 * Lets a change through only when the right is held and the unlocked modification mode is on,
 * otherwise shows the key's translated message.
 */
#include "marks/RefusDroits.h"

#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"

namespace tvl {

bool RefuserSansDroit(bool droit, const char* cle) {
    if (droit && ModeAccesEnModificationNonVerrouille()) return false;
    AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK);
    return true;
}

} // namespace tvl
