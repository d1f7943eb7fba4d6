#include "basefile/MessagesBase.h"

#include "controls/Traduction.h"
#include "controls/VclDialogue.h"

namespace tvl {


void AfficherMessageBase(const std::string& texte, const std::string& titre) {
    AfficherMessage(true, texte, titre, gmSimple, mbOK);
}

} // namespace tvl
