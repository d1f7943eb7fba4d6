#pragma once
// What the statistics printouts take from the screens that show the statistics: whether the screen
// is shown, and the texts it shows beside its table (level, period, chosen subjects). The data
// themselves are the computations' current data (ProfilClasseCalcul.h, StatPunitions.h,
// StatEtablissement.h). Each screen registers its reader while it lives; without one the printout
// says there is nothing to print.
#include <functional>
#include <string>

namespace tvl {

struct DemandeImpProfilClasse {
    bool Affiche = false;
    std::string Niveau;            // the level combo's text
    std::string Periode;           // the period chooser's text
    std::string MatieresChoisies;  // the chosen subjects' names when only some are chosen, else empty
};

struct DemandeImpStatPunition {
    bool Affiche = false;
    bool Punitions = true;  // else sanctions
    std::string Periode;    // the period chooser's text, empty when the dates are shown instead
};

struct DemandeImpStatEtablissement {
    bool Affiche = false;
    std::string Niveau;  // the level combo's text
};

using TLecteurDemandeImpProfilClasse = std::function<DemandeImpProfilClasse()>;
using TLecteurDemandeImpStatPunition = std::function<DemandeImpStatPunition()>;
using TLecteurDemandeImpStatEtablissement = std::function<DemandeImpStatEtablissement()>;

// A null reader unregisters.
void InscrireDemandeImpProfilClasse(TLecteurDemandeImpProfilClasse lecteur);
void InscrireDemandeImpStatPunition(TLecteurDemandeImpStatPunition lecteur);
void InscrireDemandeImpStatEtablissement(TLecteurDemandeImpStatEtablissement lecteur);

DemandeImpProfilClasse LireDemandeImpProfilClasse();
DemandeImpStatPunition LireDemandeImpStatPunition();
DemandeImpStatEtablissement LireDemandeImpStatEtablissement();

} // namespace tvl
