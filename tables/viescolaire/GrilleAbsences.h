#pragma once
// The rules of the absence grids: the fortnight of a week, the worked places, and the in-memory grid
// of the selected pupils over the selected weeks (one row a week, one cell a place of the week, each
// cell holding its absences and their common reason), with the entry of an absence over an interval
// for every selected pupil and week, its removal, shortening and splitting under the rights of
// teachers and school-life staff. The pupil grid, the roll call, a pupil's day window and the call
// sheets call it, each with the grid it holds; no window here, the messages go through the tables'
// message slot.
//
// Places of the week are counted among the open weekdays (tables/temps/PlacesHoraires.h); a row has 7 x
// places per day cells all the same, those past the open days never filled.
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/Domaine.h"

namespace tvl {

// Common reasons of a cell: no absence, or absences that differ (some pupils present, or reasons
// that are not the same); any other value is the shared reason (0 no reason).
constexpr int32_t kMotifGrilleAucun = -1;
constexpr int32_t kMotifGrilleMelange = 2147483647;

bool EstDemiJourneeNonOuvree(int32_t placeSemaine);
bool EstPlaceTravaillee(uint32_t place);
uint32_t DonnerPlaceTravailleePrecedente(uint32_t place);
uint32_t PlaceTravailleeOuPrecedente(uint32_t place);
uint32_t DonnerPlaceTravailleeSuivante(uint32_t place);
uint32_t PlaceTravailleeOuSuivante(uint32_t place);
// The bounds of an interval clicked in week w: a place not worked gives way to the first worked place
// of its day or of its later half-days (the last worked one of its day or earlier half-days).
uint32_t DonnerPremierePlaceTravaillee(int32_t placeSemaine, int32_t semaine);
uint32_t DonnerDernierePlaceTravaillee(int32_t placeSemaine, int32_t semaine);
bool EstJourFeriePlaceSemaine(int32_t placeSemaine, int32_t semaine);
// The open day before the date (0: today) that is no holiday, not before the school year; the date
// itself when there is none.
double DonnerDernierJourTravaille(double date);
struct CelluleGrilleAbsence {
    std::vector<uint32_t> Absences; // record numbers, sorted
    int32_t Motif = kMotifGrilleAucun;
};

// What a grid screen asks: the selected pupils (sorted, no repeat), the selected weeks, and the
// reasons chosen for absences and for lateness (-1 until the screen chooses them).
struct DemandeGrilleAbsences {
    std::vector<uint32_t> Eleves;
    TypeDomaineHebdomadaire Semaines{};
    int32_t Motif = -1;
    int32_t MotifRetard = -1;
};

constexpr int kLignesMarquesSanctions = 5;

// A grid built for its request and held by whoever asked for it (a screen, a batch, a station):
// the data layer keeps none.
struct GrilleAbsences {
    DemandeGrilleAbsences Demande;
    std::vector<std::vector<CelluleGrilleAbsence>> Lignes;
    std::vector<int32_t> SemaineDeLigne;
    // Rows by nature kind, 7 days, morning then afternoon.
    uint8_t MarquesSanctions[kLignesMarquesSanctions][7][2] = {};
    // During an entry, the reason to enter read before its first week changed the grid.
    std::optional<int32_t> MotifSaisie;
};

// No teacher connected; or the date is today or the last worked day and the connected teacher
// teaches one of the request's first pupil's services that day.
bool ProfesseurPeutSaisirLe(const DemandeGrilleAbsences& demande, double date);

// The selected pupils become a sorted copy of the set.
void GrilleAbsenceDefinirEleves(GrilleAbsences& g, const std::vector<uint32_t>& eleves);
void GrilleAbsenceAllouerCellules(GrilleAbsences& g, int32_t lignes);
// Nothing while another base is opened beside the current one.
void GrilleAbsenceLibererCellules(GrilleAbsences& g);
void GrilleAbsenceConstruire(GrilleAbsences& g);
// The pupils table's current pupil into the grid.
void GrilleAbsenceRemplirEleve(GrilleAbsences& g, bool premierEleve);
int32_t GrilleAbsenceNombreLignes(const GrilleAbsences& g);
// The week of a row (from 0), 0 for none.
int32_t GrilleAbsenceSemaineLigne(const GrilleAbsences& g, int32_t ligne);
// Nullptr out of the grid.
const CelluleGrilleAbsence* GrilleAbsenceCellule(const GrilleAbsences& g, int32_t ligne, int32_t placeSemaine);
void GrilleAbsenceAjouterAbsenceCellule(GrilleAbsences& g, int32_t ligne, int32_t placeSemaine, bool premierEleve);
void GrilleAbsenceAjouterAbsenceCourante(GrilleAbsences& g);
void GrilleAbsenceRetirerAbsenceCourante(GrilleAbsences& g);
void GrilleAbsenceMarquerMelange(GrilleAbsences& g, int32_t ligne, int32_t premiere, int32_t derniere);
int32_t DonnerMotifCommunColonne(const GrilleAbsences& g, int32_t placeSemaine);
// At that place of the first selected week: -1 when no selected pupil is late there, the lateness
// reason when all are, with one reason, mixed otherwise.
int32_t DonnerMotifRetardCommunPlace(const GrilleAbsences& g, int32_t placeSemaine);
int32_t DonnerMotifASaisir(const GrilleAbsences& g, int32_t placeSemaine);
int32_t DonnerMotifASaisirAppel(const GrilleAbsences& g, int32_t placeSemaine);

// The current absence seen from week w: its start (0 from an earlier week or on a closed day) and
// its end (the last place of the week into a later week or on a closed day), places of the week.
int32_t AbsenceDonnerDebutDansSemaine(int32_t semaine);
int32_t AbsenceDonnerFinDansSemaine(int32_t semaine);

// Entry of [a, b] (places of the week) in every selected week for every selected pupil; the
// conflicts of a week and a refused removal are told by message. A single place entered for one
// pupil after the fact may reopen his latest absence; the selected pupils' touching absences are
// merged last.
void GrilleAbsenceSaisirIntervalle(GrilleAbsences& g, int32_t a, int32_t b, bool unePlace, bool appel);
// 0 done, 1 refused (an absence of another teacher), 2 refused (one of school-life staff), 3 the
// user declined; refused or declined, nothing changed.
int32_t GrilleAbsenceSupprimerIntervalle(GrilleAbsences& g, int32_t semaine, int32_t a, int32_t b, bool appel);
// Cuts [x, y] of week w out of the current absence: what is left before keeps its attributes and
// follow-ups, what is left after is a new absence (open still unless the computed end is used).
void AbsenceRetirerIntervalle(GrilleAbsences& g, int32_t semaine, int32_t x, int32_t y, bool finCalculee);
void GrilleAbsenceFusionnerAbsences(const GrilleAbsences& g);

// The sanction marks of week w for the one selected pupil (all zero with another count): row t is
// the nature kind t, column j the day j of the week, and each of its morning and afternoon bytes is
// 1 on the first day of a sanction, 2 on a day inside it, 3 on its last day, 4 on a half-day
// sanction's half-day. Only the open days of the school year are marked.
void CalculerMarquesSanctionsSemaine(GrilleAbsences& g, int32_t semaine);
// 0 out of the table; demiJournee 0 the morning, 1 the afternoon.
uint8_t MarqueSanctionGrille(const GrilleAbsences& g, int32_t ligne, int32_t jour, int32_t demiJournee);

} // namespace tvl
