#include "recordstore/ControlesPourDonnees.h"

namespace tvl {

ControlesPourDonnees ControlesDonnees;

// A test or a caller that hears the plain messages hears these too.
void AfficherMessageDonneesSansGenre(const std::string& texte, const std::string& titre, uint8_t) {
    ControlesDonnees.AfficherMessage(texte, titre);
}

} // namespace tvl
