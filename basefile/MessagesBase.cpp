#include "basefile/MessagesBase.h"

#include "recordstore/CrochetsReseau.h"

namespace tvl {

void AfficherMessageBase(const std::string& texte, const std::string& titre) { ControlesDonnees.AfficherMessage(texte, titre); }

} // namespace tvl
