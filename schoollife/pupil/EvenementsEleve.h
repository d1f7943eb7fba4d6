#pragma once
// The pupil event rows: one list of values that gathers a pupil's absences, lateness,
// missed meals, punishments and infirmary visits as display rows, each saying whether its record lies
// in the period shown. The absence grid's lists and the per-pupil recap read it by position in one of
// its orders; it is rebuilt whole on every fill and never written to disk. Main thread only. Its routines are named
// LignesEvenements...: the pupil events' record table (tables/viescolaire/TvlEvenementEleve) owns the
// EvenementsEleve... names.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

// A row's kind.
enum : uint8_t {
    kEvenementAbsence = 0,
    kEvenementRetard = 1,
    kEvenementRepas = 2,
    kEvenementPunition = 3,
    kEvenementPassage = 4,
};

// One row, zero-filled before it is written. The absence fields from PlacesCours on (but the computed
// half-days), a lateness's subject and the letter and SMS fields are filled only in the period.
struct LigneEvenementEleve {
    uint8_t Genre;
    int32_t Source;            // record number in the kind's table
    uint32_t PositionEleve;    // the pupil's position in the pupils' name index
    uint32_t Place;            // see EvenementsEleveAjouter... for each kind
    uint32_t PlaceFin;         // absence: as stored (kPlaceOuverte while open); 0 otherwise
    uint32_t PlaceFinEffective; // absence: its end, an open one's the last worked place before the fill
    int32_t Motif;             // absence or lateness reason; 0 otherwise
    uint32_t CleTri;           // the recap's sort routines write it; 0 when added
    uint8_t DansPeriode;
    uint8_t Regle;
    int32_t PlacesCours;       // missed course places
    int32_t DemiJourneesBrutes;
    int32_t DemiJourneesCalculees; // hundredths
    int32_t DemiJourneesBulletin;  // hundredths
    uint8_t Recevable;
    uint8_t HorsEtablissement;
    uint8_t Sante;
    int32_t Matiere;           // lateness or punishment: the subject of the course there, 0 none
    ShortString<50> DureePunition;
    uint8_t Repas;             // bit 0 midday, bit 1 evening
    double DateRepas;
    ShortString<255> Accompagnateur;
    ShortString<255> TextePassage;
    ShortString<255> DureePassage;
    ShortString<255> MatierePassage;
    ShortString<255> Commentaire;
    int32_t LettreType;
    int32_t SMSType;
    double DateLettre;         // 1.0 at once, 0 none
    uint8_t SMSPossible;
};
// The absence lists call the same row by their own name.
using LigneAbsRet = LigneEvenementEleve;

// The orders of the rows; ties keep the order added.
enum : uint32_t {
    kIndexEvenementsDansPeriode = 1, // in the period first, pupil, place, kind (unique)
    kIndexEvenementsEleve = 2,       // pupil, place, kind (unique)
    kIndexEvenementsGenre = 3,       // kind, sort key
    kIndexEvenementsAccompagnateur = 4, // the companion's name, case aside
};

// False until the first fill and after the rows are freed.
bool LignesEvenementsExiste();
// The rows in the order added.
const std::vector<LigneEvenementEleve>& LignesEvenements();
// The row at a position (from 1) of an order, or none; valid until the next fill or sort.
const LigneEvenementEleve* LigneEvenementALaPosition(uint32_t ordre, uint32_t position);
// A row's position (from 1) in an order; 0 for a row not in the list.
uint32_t PositionDeLaLigneEvenement(uint32_t ordre, const LigneEvenementEleve& ligne);
// The kind's rows in sort-key order.
std::vector<const LigneEvenementEleve*> LignesEvenementsDuGenre(uint8_t genre);
// Each row of the kind given its sort key, all computed in the present order before one is written.
void LignesEvenementsTrierGenre(uint8_t genre, const std::function<uint32_t(const LigneEvenementEleve&)>& cle);

void LignesEvenementsCreerTable();
void LignesEvenementsLibererTable();
uint32_t LignesEvenementsNombre();
uint32_t LignesEvenementsCompterGenre(uint8_t genre);
uint32_t LignesEvenementsCompterDansPeriode();
// Calls the action on each row of the kind in sort-key order; the rows are taken first, so each row
// is met once. The first non-zero answer stops the walk and is returned.
using ActionEvenementEleve = int (*)(const LigneEvenementEleve& ligne, void* donnees);
int LignesEvenementsParcourirGenre(ActionEvenementEleve action, uint8_t genre, void* donnees);

// A row reached by position (from 1) in an order, then read by the forms without a row (the screen
// tests step through the rows so); it stays the one read until the next fill. The screens and the
// printouts read rows as values and never reach one.
bool LignesEvenementsAllerALaPosition(uint32_t ordre, uint32_t position);
// The row last reached; a blank one without it.
const LigneEvenementEleve& LigneEvenementCourante();
// A row's pupil (record number), 0 for none; the form without a row reads the row last reached.
uint32_t EleveDeLaLigneEvenement(const LigneEvenementEleve& ligne);
uint32_t EleveDeLaLigneEvenement();
// A row's source record made current in its table; False when it is gone.
bool EvenementAllerALaSource(const LigneEvenementEleve& ligne);

// The period shown: the absence period chooser when docked, else the pupil file's period while the
// pupil-file view shows, else the school-life week set.
enum class SourcePeriodeEvenements : uint8_t { Choix, DossierEleve, Semaines };
struct PeriodeEvenements {
    SourcePeriodeEvenements Source = SourcePeriodeEvenements::Semaines;
    double De = 0, A = 0;              // both days inclusive (Choix, DossierEleve)
    TypeDomaineHebdomadaire Semaines{}; // Semaines
};
PeriodeEvenements PeriodeEvenementsAffichee();
// Set by the pupil-file view while it is shown.
extern bool VueDossierEleveAffichee;

// The period tests of each kind's current record.
bool AbsenceEstDansPeriode(const PeriodeEvenements& periode);
bool RetardEstDansPeriode(const PeriodeEvenements& periode);
bool AbsenceRepasEstDansPeriode(const PeriodeEvenements& periode);
bool PassageInfirmerieEstDansPeriode(const PeriodeEvenements& periode);
bool PunitionEstDansPeriode(const PeriodeEvenements& periode);
// The weeks a connected teacher may see: an absence whose week span meets the span of the set, a
// lateness whose week is in it.
bool AbsenceEstDansSemainesVisibles(const TypeDomaineHebdomadaire& semaines);
bool RetardEstDansSemainesVisibles(const TypeDomaineHebdomadaire& semaines);
// The week (from 1) of a place and of a date.
int32_t SemaineDePlaceEvenement(uint32_t place);
int32_t SemaineDeDateEvenement(double date);
// The subject of the pupil's course at the place, 0 when he has none there. Cursors kept.
uint32_t MatiereDuCoursEleve(uint32_t eleve, uint32_t place);
// A punishment's date: an exclusion's place's day, else its execution date, else its request date.
double DatePunitionCourante();

// The grid's entry kind: 0 absences, 1 lateness, 2 exclusions from course, 3 infirmary visits.
// Every shown pupil's rows of that kind, in the period or not. With `semainesVisibles`, absences and
// lateness are kept only when they touch those weeks (a connected teacher's, a consulting user's).
void LignesEvenementsRemplirGrille(int genreGrille, const std::vector<uint32_t>& eleves,
                                  const TypeDomaineHebdomadaire* semainesVisibles);
// The recap's pupils' rows of the display choice (the current pupils: the pupil file's, or those
// clicked in the docked pupil panel), only those in the period.
void LignesEvenementsRemplirRecap(int choix);
// The pupils table's current pupil's rows of the choice (low seven bits): 0 absences, lateness and
// missed meals; 1 absences; 2 lateness; 3 missed meals; 4 infirmary visits.
void LignesEvenementsAjouterGenres(int choix);

// One record added for the pupils table's current pupil, the kind's table on it. `recap` keeps it only
// in the period. False when refused (a duplicate in index 1 or 2: not listed).
bool LignesEvenementsAjouterAbsence(const PeriodeEvenements& periode, bool recap);
bool LignesEvenementsAjouterRetard(const PeriodeEvenements& periode, bool recap);
bool LignesEvenementsAjouterRepas(const PeriodeEvenements& periode, bool recap);
bool LignesEvenementsAjouterPunition(const PeriodeEvenements& periode, bool recap);
bool LignesEvenementsAjouterPassage(const PeriodeEvenements& periode, bool recap);

void InitialiserLignesEvenements();
void FinaliserLignesEvenements();

} // namespace tvl
