#pragma once
// The rows of the guidance pickers, read as values: the orientations offered after a level, the
// specialities of an orientation, the options of a speciality and the receiving establishments of an
// orientation, each with its rank in its label order.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

struct ElementChoixOrientation {
    uint32_t Element = 0;
    int32_t Ordre = 0;
    bool Affiche = true;
};

std::vector<ElementChoixOrientation> OrientationsProposeesAuNiveau(uint32_t niveau);
std::vector<ElementChoixOrientation> SpecialitesProposees(uint32_t orientation);
std::vector<ElementChoixOrientation> OptionsProposees(uint32_t specialite);
// The establishments linked to the orientation that offer the speciality (or, with an option, that
// option of the speciality). With `restreindre`, only those teaching `lv1` are shown (none without one).
std::vector<ElementChoixOrientation> EtablissementsProposes(uint32_t orientation, uint32_t specialite,
                                                            uint32_t option, bool restreindre, uint32_t lv1);
// The first foreign languages an establishment teaches, joined by ", ".
std::string TexteLanguesEtablissement(uint32_t etablissement);

} // namespace tvl
