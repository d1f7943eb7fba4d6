#pragma once
// The per-pupil recap's data and texts, shared by its screen and its printout: the pupil event rows of
// the recap (schoollife/pupil/EvenementsEleve.h) read once list by list as values, each list's cell
// texts from a row, the totals, the missed course time per subject and the lists' sorts. Nothing here draws
// or holds a widget. The period is always the one shown (PeriodeRecapAbsRetAffichee): the fill takes
// its rows in it and the totals and the subject detail count over its places. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "schoollife/pupil/EvenementsEleve.h"

namespace tvl {

// What the recap lists: 0 absences, lateness and missed meals; 1 absences; 2 lateness; 3 missed meals;
// 4 infirmary visits.
constexpr uint8_t kRecapAbsencesEtRetards = 0, kRecapAbsences = 1, kRecapRetards = 2, kRecapRepas = 3, kRecapInfirmerie = 4;
// How the half-days are counted.
constexpr uint8_t kDJRecapBrutes = 1, kDJRecapCalculees = 2, kDJRecapBulletin = 3;

// The screen's choices, kept between openings (the printout reads them): the display choice (0 in the
// pupil file) and the counting mode (0 reads as raw).
extern uint8_t ChoixAffichageAbsRet;
extern uint8_t ModeDemiJourneesRecapAbsRet;
// The mode in force: 1, 2 or 3.
uint8_t ModeDJRecapAbsRet();

// The period shown, as days (both included): the absence period chooser's, the pupil file's, or the
// first to the last day of the school-life week set.
struct PeriodeRecapAbsRet {
    double De = 0, A = 0;
};
PeriodeRecapAbsRet PeriodeRecapAbsRetAffichee();
// Its first place (the first day's first) and its last (the last day's last).
uint32_t PremierePlacePeriodeRecap(const PeriodeRecapAbsRet& p);
uint32_t DernierePlacePeriodeRecap(const PeriodeRecapAbsRet& p);

// ---------------------------------------------------------------- rows

// The rows of the choice for the current pupils (the pupil file's, or those chosen in the pupil panel),
// only those in the period; the row table is made anew.
void RemplirRecapAbsRet(uint8_t choix);
// The same for the pupils given, in that order.
void RemplirRecapAbsRetEleves(const std::vector<uint32_t>& eleves, uint8_t choix);
// The same for one pupil (the printout goes pupil by pupil). False when the pupil does not exist.
bool RemplirRecapAbsRetEleve(uint32_t eleve, uint8_t choix);
// Rows of a kind (kEvenementAbsence, kEvenementRetard, kEvenementRepas, kEvenementPassage).
uint32_t RecapAbsRetNombreLignes(uint8_t genre);
// The kind's rows in its list's order, read once after the fill and the sort.
std::vector<LigneEvenementEleve> LignesRecapAbsRet(uint8_t genre);
// The kind's row of that rank (from 1) in its list's order, or none past the last.
const LigneEvenementEleve* LigneRecapAbsRet(uint8_t genre, uint32_t rang);
// The same row reached (LignesEvenementsAllerALaPosition), for the forms without a row; False past
// the last.
bool RecapAbsRetAllerALaLigne(uint8_t genre, uint32_t rang);

// ---------------------------------------------------------------- cells of a row

// Each cell of a row read before.
// An absence's dates and times (the one-pupil form of the absence lists).
std::string TexteDatesAbsenceRecap(const LigneEvenementEleve& ligne);
// The reason of an absence or lateness row; white and empty without one.
struct MotifLigneRecap {
    bool Existe = false;
    std::string Code, Libelle;
    uint32_t Couleur = 0xFFFFFF; // 0x00BBGGRR
};
MotifLigneRecap MotifDeLaLigneRecap(const LigneEvenementEleve& ligne);
// Its hint: code, a space and label, or "reason not known yet" when both are empty.
std::string TexteInfoMotifRecap(const LigneEvenementEleve& ligne);
// The missed course time as hours and minutes, "-" for none.
std::string TexteHeuresCoursAbsenceRecap(const LigneEvenementEleve& ligne);
// The row last reached's.
std::string TexteHeuresCoursAbsenceRecap();
// The half-days in the mode: raw as an integer, computed or report card as hundredths with two
// decimals and the user's decimal separator; "-" for 0.
std::string TexteDemiJourneesAbsenceRecap(const LigneEvenementEleve& ligne, uint8_t mode);
// "Oui" or "Non".
std::string TexteOuiNonRecap(bool oui);
// A lateness's or missed meal's day: weekday, a space and "dd/mm"; a meal adds its meal.
std::string TexteDateRetardRecap(const LigneEvenementEleve& ligne);
std::string TexteDateRepasRecap(const LigneEvenementEleve& ligne);
// A lateness's slot start, duration and subject (empty without one).
std::string TexteHeureDebutRetardRecap(const LigneEvenementEleve& ligne);
std::string TexteDureeRetardRecap(const LigneEvenementEleve& ligne);
std::string TexteMatiereRetardRecap(const LigneEvenementEleve& ligne);
// The infirmary cells are the row's own texts (TextePassage, MatierePassage, DureePassage,
// Accompagnateur, Commentaire).

// ---------------------------------------------------------------- totals

// The absence rows' missed course time, "-" for none.
std::string TexteTotalHeuresCoursRecap(const std::vector<LigneEvenementEleve>& absences);
// The pupil's half-days over the period: computed, the rows' sum; raw and report card, all his
// absences counted over the period's places. Same forms as a row's, "-" for 0.
std::string TexteTotalDemiJourneesRecap(uint32_t eleve, uint8_t mode, const std::vector<LigneEvenementEleve>& absences);
// Hundredths as a number with two decimals and the user's decimal separator.
std::string TexteCentiemesRecap(int32_t centiemes);

// ---------------------------------------------------------------- subject detail

// One subject's missed course time, the rows in label order (case ignored).
struct DetailMatiereRecap {
    std::string Libelle; // "Permanence" for courses without subject
    bool Gras = false;   // the selected absence missed some of its courses
    int32_t MinutesSelection = 0;
    int32_t MinutesTotal = 0;
};
// Over the absence rows, within the period's places; with `choisie` (an absence row, null none) that
// absence's own minutes from its start to its end (an open one up to the period's last day's first
// place). Subjects without minutes are left out. Cursors kept.
std::vector<DetailMatiereRecap> CalculerDetailParMatiere(const std::vector<LigneEvenementEleve>& absences, const LigneEvenementEleve* choisie);
// Minutes as hours and minutes, "-" for 0.
std::string TexteMinutesRecap(int32_t minutes);

// ---------------------------------------------------------------- sorts

// Each list sorted on its column (from 1, in the columns' order of the screen): absences 1 date,
// 2 reason, 3 course hours (most first), 4 half-days of the mode (most first), 5 receivable, 6 outside,
// 7 health (No first), 8 settled (settled first); lateness 1 date, 2 start hour, 3 duration, 4 subject,
// 5 reason, 6 settled; missed meals 1 date, 2 settled; infirmary 1 arrival, 2 its place, 3 accompanying
// pupil, 4 and 5 left as they are. Equal keys keep their order.
void TrierAffichageDesAbsences(int colonne, uint8_t mode);
void TrierAffichageDesRetards(int colonne);
void TrierAffichageDesAbsencesRepas(int colonne);
void TrierAffichageDesInfirmeries(int colonne);

} // namespace tvl
