#include "schoollife/rollcall/EtatAppel.h"

#include "schoollife/absence/PagesAbsence.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/PlacesHoraires.h"

namespace tvl {

EtatSaisieAppel& EtatAppel() {
    static EtatSaisieAppel etat;
    return etat;
}

bool EcranAppelAffiche() { return EtatAppel().Ouvert && ModeCourantAbsences() == kModeSaisieProfesseur; }

// The profile stores "may enter outside the lessons"; its editor shows the opposite.
bool ProfesseurPeutSaisirHorsCours() {
    return !ModeEnseignant() || AutorisationProfSaisirAbsencesCoursSaisis(ProfesseurConnecte) != 0;
}

bool ProfesseurPeutOuvrirAbsence() {
    return !ModeEnseignant() || AutorisationProfSaisirAbsencesPeriodeOuverte(ProfesseurConnecte) != 0;
}

int32_t JourOuvreAppel() {
    bool ouvre = false;
    const int32_t j = ConvertirDecalageEnJourOuvre(CalculerDecalageJourDate(EtatAppel().Jour), ouvre);
    return ouvre ? j : -1;
}

int32_t PlaceSemaineAppel(int32_t creneau) { return JourOuvreAppel() * PlacesParJourGrille() + creneau - 1; }

} // namespace tvl
