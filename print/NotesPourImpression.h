#pragma once
// Ce que l'impression attend des notes (l'état de l'impression des bulletins), posé par les notes à
// leur démarrage.
#include <functional>

#include "print/device/UtilitairesImpression.h"

namespace tvl {

struct NotesPourImpression {
    // La période imprimée ; Debut et Fin donnent ses dates quel que soit son genre (0 et 0 : l'année
    // scolaire). Par défaut l'année entière.
    std::function<TPeriodeImprimee()> Periode = [] { return TPeriodeImprimee{}; };
};
extern NotesPourImpression NotesImpression;

} // namespace tvl
