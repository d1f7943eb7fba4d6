#pragma once
// The work given per teacher: for one teacher and one class or group, every work the teacher set in
// the notebook that is due within the period asked, one row each, under a header per due day and,
// when the teacher teaches there more than one subject, a header per subject. The rows are values:
// the printout builds its own, the screen keeps its own.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// What the rows are built for: the class or group and the teacher, given by the screen or the
// printout with each build.
struct CibleTravailDonne {
    bool Groupes = false; // groups rather than classes
    uint32_t Numero = 0;  // the class or group, 0 none
    uint32_t Professeur = 0;
};

struct LigneTravailDonne {
    double Echeance = 0;          // the due day
    uint32_t Travail = 0;         // 0 in headers
    uint32_t Cahier = 0;          // the entry that set the work; 0 in headers
    uint32_t Place = 0;           // first place of the due day
    uint8_t EnteteJour = 0;       // 1 in a day header
    int32_t Lignes = 0;           // text lines (1 in headers)
    std::vector<uint32_t> Fichiers; // the work's files
    std::vector<uint32_t> Sites;    // its other documents (links)
    uint32_t Matiere = 0;         // 0 in a day header
    uint8_t EnteteMatiere = 0;    // 1 in a subject header
};

// What the rows are built for: the target, its subjects (ListerMatieresTravailDonne) and the due
// days from Debut's day to Fin's, given by the screen or the printout with each build.
struct DemandeTravailDonne {
    CibleTravailDonne Cible;
    std::vector<uint32_t> Matieres;
    double Debut = 0, Fin = 0;
    // The width the works' lines are counted at (the list's description column) and the font size
    // (points): the screen's layout; the defaults are the widest size class's.
    int LargeurDescription = 370;
    int Police = 8;
};

// The rows for the request, in display order (due place, subject; rows of one day and subject in
// the order they came, a header before its rows); more than one subject gives subject headers.
std::vector<LigneTravailDonne> LignesTravailDonne(const DemandeTravailDonne& demande);

// The subjects of the courses of the class (without group) or of the group that the teacher gives
// between the two days, cancelled ones left out; sorted, each once.
std::vector<uint32_t> ListerMatieresTravailDonne(const CibleTravailDonne& cible, double debut, double fin);

// A row's texts: its day's and subject's titles, the work's text, the day it was given, its files'
// and links' labels.
std::string TitreJourLigneTravail(const LigneTravailDonne& l);
std::string TitreMatiereLigneTravail(const LigneTravailDonne& l);
std::string TexteLigneTravail(const LigneTravailDonne& l);
std::string DateCahierLigneTravail(const LigneTravailDonne& l);
double DateDonneLigneTravail(const LigneTravailDonne& l);
std::string DocumentsLigneTravail(const LigneTravailDonne& l);
std::string SitesLigneTravail(const LigneTravailDonne& l);
// The day of the entry's course in the entry's first week; 0 when the entry or its course is gone.
double DateDonneCahier(uint32_t cahier);

void InitialiserTravailDonne();
void FinaliserTravailDonne();

} // namespace tvl
