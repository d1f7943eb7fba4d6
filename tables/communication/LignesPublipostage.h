#pragma once
// The rows of the absence mail merge: one in-memory record-store table, one row per absence,
// lateness or missed meal that the current mode and criteria keep (mode 4 adds a header row per pupil
// when several pupils are listed). Rows hold positions in other tables' name orders, so the display
// order is computed from numbers alone; they are rebuilt from the school-life tables, never saved.
// The screen writes the user's decisions into the event's own record and mirrors them here.
// Beside the table: the state shared with the screen and the launches, the sort, the per-pupil walks
// over ticked rows, the template sets of a pupil and the counters that enable the buttons.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {

struct TTableStockage;

enum : uint8_t { kGenrePublipostageAbsence = 0, kGenrePublipostageRetard = 1, kGenrePublipostageRepas = 2 };
// Bits of GenresPublipostage.
enum : uint8_t {
    kFiltrePublipostageAbsences = 1,
    kFiltrePublipostageRetards = 2,
    kFiltrePublipostageRepas = 4
};

struct TLignePublipostage {
    double Debut;          // day plus the fraction of the day's places before the event
    double Fin;            // an absence's end the same way (0 while open), a meal's date
    double Echeance;       // 0 none
    uint32_t DemiJournees; // hundredths, absences only
    uint32_t Cle1, Cle2, Cle3;
    uint32_t Motif;          // absence or lateness reason record
    uint32_t Eleve;          // position in the pupils' name order (index 2)
    uint32_t Classe;         // position in the classes' name order of the class over the year
    uint32_t Evenement;      // record of the event; 0 on a pupil header row
    uint32_t ActionCourrier; // position in the actions' index 2, first latest-follow-up search
    uint32_t ActionDerniere; // the same, second search
    uint32_t ModeleDernierSuivi;
    uint32_t LettreType;
    uint32_t SMSType;
    uint32_t NombreSuivis;
    uint32_t Entreprise;    // position in the companies' index 2
    uint32_t MaitreDeStage; // position in the internship masters' index 2
    uint8_t Genre;
    uint8_t Recevable;
    uint8_t Reglee;
    uint8_t CourrierAEnvoyer;
    uint8_t SMSAutorise;
    uint8_t SMSAEnvoyer;
    uint8_t CauseSante;
    uint8_t HorsEtablissement;
    uint8_t Reponse;
    ShortString<25> Prenom;
    uint8_t LigneEntreprise;
};
static_assert(offsetof(TLignePublipostage, Debut) == 0 && offsetof(TLignePublipostage, DemiJournees) == 24 &&
              offsetof(TLignePublipostage, Eleve) == 44 && offsetof(TLignePublipostage, Genre) == 88 &&
              offsetof(TLignePublipostage, Prenom) == 97 &&
              offsetof(TLignePublipostage, LigneEntreprise) == 123 && sizeof(TLignePublipostage) == 128);

// Shared with the screen and the launches.
extern uint8_t ModePublipostage;   // 1 day, 2 all, 3 internships, 4 a pupil list
extern uint8_t GenresPublipostage; // kFiltrePublipostage... bits, 1 at start
extern bool CriteresEleveActifs;   // the pupil criteria apply to the fill
extern bool LettreTypeUnique;
extern uint32_t LettreTypeParDefaut; // letter-template record, 0 none
extern bool EnvoiATousAutreType;
extern uint32_t SMSTypeChoisi;
extern bool AppelDepuisPublipostage;  // the rows serve the mail-merge screen (not the absence grid)
extern double DateDuJourPublipostage; // the day of mode 1
extern std::vector<uint32_t> ElevesPublipostage; // mode 4's pupils (records), in the list's order

// The table, its current row and its one saved position (the pair does not nest).
TTableStockage* TablePublipostage();
TLignePublipostage& LignePublipostageCourante();
void PublipostageDefinirTable();
void PublipostageLibererTable();
void PublipostageSauverPosition();
void PublipostageRestaurerPosition();
uint32_t PublipostageNombreLignes();
// From 1, in display order (index 2); false past the rows.
bool PublipostageAllerALaLigne(uint32_t position);
// The current row's buffer written back into the table, after the screen mirrored a decision in it.
bool PublipostageEcrireLigne();
// The current row's position in display order; 0 without a current row.
uint32_t PublipostagePositionLigneCourante();

// What a fill reads beside the shared state: copies of the letters' criteria of absences (and
// meals) and of lateness, and the pupil filter of the mail-merge pupil criteria (the pupils table on
// the pupil; empty: no filter), applied in modes 2 to 4 when CriteresEleveActifs is set. The filter
// counts with the criteria the fill reads, mode 3's internship copy included.
struct DemandeLignesPublipostage {
    CriteresCourrier Absences, Retards;
    std::function<bool(const CriteresCourrier& absences, const CriteresCourrier& retards)> EleveRetenu;
};
// The table again, filled for the current mode. Mode 3 reads its own copy of the criteria with the
// internship defaults; the request is never changed.
void PublipostageRemplirPour(const DemandeLignesPublipostage& demande);
// The internship defaults written into copies of the two criteria records.
void CriteresStagePublipostage(CriteresCourrier& absences, CriteresCourrier& retards);
// One ticked row for the event of that record (an absence, else a lateness) of the pupils table's
// current pupil; the absence grid calls it after PublipostageDefinirTable. An absence's half-days
// are counted up to the end of the criteria's last day.
void PublipostageAjouterEvenement(uint32_t evenement, bool absence, double dernierJourCriteres);
// The sort keys of every row again from the names of the two sort columns of the screen's list,
// each column keyed by its own content; an unknown name leaves its key as it was.
void PublipostageTrier(const std::string& primaire, const std::string& secondaire);

// What the count filter of the pupil criteria counts for the pupils table's current pupil: 0 its
// absences passing the absence criteria, 1 their report-card half-days (whole ones), 2 its lateness
// passing the lateness criteria.
uint64_t EleveCompterPourFiltrePublipostage(uint8_t genreNombre, const CriteresCourrier& absences,
                                            const CriteresCourrier& retards);
// The current event passes the letters' criteria (period, then, unless every line is asked, reasons,
// masks, letters already sent and reply; then the settled mask and the due-date filter).
bool AbsenceRespecteCriteres(const CriteresCourrier& criteres);
bool RetardRespecteCriteres(const CriteresCourrier& criteres);
bool AbsenceRepasRespecteCriteres(const CriteresCourrier& criteres);

// Cell texts of the current row.
std::string PublipostageLireNomEleve();
std::string PublipostageLireClasse();
std::string PublipostageLireDate();
std::string PublipostageLireHoraire();
std::string PublipostageLireDemiJournees();
std::string PublipostageLireMotif();

// Walks: fn runs with the rows' cursor on the row (the next row is found first, so fn may rewrite
// it) and stops the walk by answering true; the answer is fn's last one. Cursors are kept.
using RappelPublipostage = bool (*)(void* donnees);
bool PublipostageParcourirCourriers(RappelPublipostage fn, void* donnees);
bool PublipostageParcourirSMS(uint8_t genre, RappelPublipostage fn, void* donnees);
bool PublipostageParcourirTout(RappelPublipostage fn, void* donnees);
// Only rows of that internship flag (0 or 1).
bool PublipostageParcourirToutEntreprise(uint8_t ligneEntreprise, RappelPublipostage fn, void* donnees);
// Rows of the pupils table's current pupil, one kind; the event record current before fn.
bool EleveParcourirCourriers(uint8_t genre, RappelPublipostage fn, void* donnees);
bool EleveParcourirCourriersLettreType(uint8_t genre, RappelPublipostage fn, void* donnees);
bool EleveParcourirCourriersAEditer(uint8_t genre, RappelPublipostage fn, void* donnees);
bool EleveParcourirSMS(uint8_t genre, RappelPublipostage fn, void* donnees);
bool EleveParcourirSMSType(uint8_t genre, uint32_t smsType, RappelPublipostage fn, void* donnees);
// The rows sent with the current SMS template: all of them when EnvoiATousAutreType, else those of
// that template, and those without one when it is SMSTypeChoisi.
bool EleveParcourirSMSAEnvoyer(uint8_t genre, RappelPublipostage fn, void* donnees);

// The templates the current pupil's ticked rows need; true when the set is not empty.
bool EleveLettresTypesPublipostage(LongSet& ensemble);
bool EleveSMSTypesPublipostage(LongSet& ensemble);

uint32_t PublipostageCompterCourriers();
uint32_t PublipostageCompterSMS();
// Distinct pupils with a ticked row whose event's own template is the current letter template (0:
// events without one).
uint32_t PublipostageCompterElevesLettreType();
uint32_t PublipostageCompterElevesSMSType(uint32_t smsType);

void InitialiserLignesPublipostage();
void FinaliserLignesPublipostage();

} // namespace tvl
