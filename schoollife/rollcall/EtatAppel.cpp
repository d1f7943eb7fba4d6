#include "schoollife/rollcall/EtatAppel.h"

#include "schoollife/absence/PagesAbsence.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/temps/PlacesHoraires.h"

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

// Through the day's place, as every place of the grid is counted: the weeks start at the grid's
// origin, whatever the first weekday of the hour grid.
int32_t JourOuvreAppel() {
    uint32_t place = 0;
    if (!EssayerConvertirDateEnPlace(EtatAppel().Jour, place)) return -1;
    int32_t semaine = 0;
    bool ouvre = false;
    const int32_t p = ConvertirPlaceEnPlaceSemaine(place, semaine, ouvre);
    return ouvre && p >= 0 ? p / PlacesParJourGrille() : -1;
}

int32_t PlaceSemaineAppel(int32_t creneau) {
    const int32_t j = JourOuvreAppel();
    return j < 0 ? -1 : j * PlacesParJourGrille() + creneau - 1;
}

} // namespace tvl
