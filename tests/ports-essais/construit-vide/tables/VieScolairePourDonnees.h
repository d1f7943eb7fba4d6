#pragma once
#include <functional>
struct VieScolairePourDonnees {
    // The school year's first and last days.
    std::function<bool(double& debut, double& fin)> BornesAnnee = [](double&, double&) { return false; };
    std::function<bool()> EcranAbsencesActif = [] { return false; };
};
extern VieScolairePourDonnees VieScolaireDonnees;
// Not named after a pair, still a hook: the cascades of a pupil's deletion.
struct CascadesSuppression {
    std::vector<std::function<void(unsigned eleve)>> Eleve;
    std::function<void(unsigned classe)> Classe[2];
};
extern CascadesSuppression CascadesEleves;
