#pragma once
// The teachers' roll call: what the screen, its list, the pupil's day window and the call sheets
// share. One state per program: the items marked kept survive closing and reopening the screen.
#include <cstdint>

namespace tvl {

// What a press marks.
enum : int { kAppelAbsence = 0, kAppelRetard = 1, kAppelExclusion = 2, kAppelInfirmerie = 3 };
// What the rows list: nothing chosen, a lesson, a class, a group.
enum : int { kListeAppelRien = 0, kListeAppelCours = 1, kListeAppelClasse = 2, kListeAppelGroupe = 3 };

struct EtatSaisieAppel {
    // kept
    int ModeSaisie = kAppelAbsence;
    bool AffichageCours = true;     // the teacher's timetable, else the classes and groups
    bool AvecEmploiDuTemps = true;  // the selected pupil's day shown beside the list
    int32_t DureeRetard = 0;        // minutes given to new lateness
    uint32_t MotifExclusion = 0;    // pupil-file object of behaviour; 0 not given
    uint32_t Professeur = 0;        // the connected teacher, or the one staff chose (0: first opening)

    // while the screen is open
    bool Ouvert = false;
    bool SaisiePermise = true;      // false: a teacher outside the school year
    double Jour = 0;                // the roll-call day, no time
    int32_t Semaine = 0;            // of Jour, counted from the grid's first date
    int32_t IndiceJour = 0;         // weekday of Jour, 0 Monday
    bool Veille = false;            // a teacher chose the previous worked day
    int ModeListe = kListeAppelRien;
    uint32_t Cours = 0;             // course record number
    uint32_t ClasseOuGroupe = 0;    // class or group record number
    int32_t Premier = 1;            // slot range [Premier, Limite), slots counted from 1
    int32_t Limite = 2;
    int32_t PremierPermis = 1;      // the day's first and last allowed slots
    int32_t DernierPermis = 1;
    int32_t BorneBasse = 0;         // the range's limits used by the bars
    int32_t BorneHaute = 0;
    bool AppelEnAttente = false;    // marked in the lesson while "Appel terminé" is not ticked
};

EtatSaisieAppel& EtatAppel();

// The roll call is docked and current in the absence page.
bool EcranAppelAffiche();

// A connected teacher's two profile rights; both granted to school-life staff (no teacher).
bool ProfesseurPeutSaisirHorsCours();
bool ProfesseurPeutOuvrirAbsence();

// The rank of the roll-call day's weekday among the open weekdays (-1 on a closed day), and the
// place in week of a slot of that day.
int32_t JourOuvreAppel();
int32_t PlaceSemaineAppel(int32_t creneau);

} // namespace tvl
