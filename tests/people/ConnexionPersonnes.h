#pragma once
// Les connexions des essais des écrans de personnes : les droits que le programme tient de son
// module d'administration, que le main de ces essais ne démarre pas, et les utilisateurs du fichier
// de profils des essais (UtilisateursEssai.h). Tout est remis comme avant quand la garde s'en va.
#include "UtilisateursEssai.h"

namespace essai {

class ConnexionPersonnes : public ConnexionEssai {
public:
    using ConnexionEssai::ConnexionEssai;

private:
    DroitsDuProgramme droits_;
};

} // namespace essai
