#pragma once
// Les élèves que le panneau des élèves et la fenêtre principale tiennent, sans leur fenêtre : ce
// qu'une impression en lit pour sa demande.
#include <cstdint>
#include <vector>

namespace tvl {

// Les élèves des lignes du panneau, dans l'ordre affiché.
std::vector<uint32_t> ElevesAffichesPanelEleves();
// Les élèves courants de la fenêtre principale, dans l'ordre de leur sélection.
std::vector<uint32_t>& ElevesCourants();

} // namespace tvl
