#include "basefile/DonneesProfesseurConnecte.h"

#include "tables/personnes/DonneesProfesseur.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

PorteeProfesseur PorteeDonneesProfesseur(bool voitAutres, bool principal, bool masquer, bool restreindre) {
    PorteeProfesseur p;
    if (principal) {
        p.ClassesPrincipales = !restreindre && !masquer;
        p.ClassesActives = p.ClassesPrincipales && voitAutres;
    } else {
        p.ClassesActives = voitAutres && !masquer;
    }
    return p;
}

void SelectionnerDonneesProfesseurConnecte(bool restreindre) {
    if (ProfesseurConnecte == 0) return;
    const PorteeProfesseur p =
        PorteeDonneesProfesseur(AutorisationProfVoirServicesAutresProfs(ProfesseurConnecte, false) != 0, ProfesseurConnecteEstProfPrincipal,
                                ReglagesUtilisateur.MasquerDonneesAutresProfesseurs != 0, restreindre);
    MarquerDonneesProfesseur(ProfesseurConnecte, p.ClassesPrincipales, p.ClassesActives);
}

} // namespace tvl
