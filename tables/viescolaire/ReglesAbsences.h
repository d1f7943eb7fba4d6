#pragma once
// How an absence lives: closing and reopening (with the refusals and their messages), the merge of
// a pupil's contiguous absences, the clean-up run after each load, and the conversions that follow a
// change of the calendar or of the hour grid. Each works on the absences table's current record
// unless it names a pupil; cursors are kept.
#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/viescolaire/TvlAbsence.h"

namespace tvl {

constexpr uint32_t CM_CONVERTIRABS_PLACESPARJOUR = 0x80410400;
constexpr uint32_t CM_DECALER_ORIGINE_ABSENCES = 0x80410401;

// Closes the current absence at `fin` (0: its computed end); asked first when `demander`. The
// report-card half-days become the raw ones, whatever the base counts.
bool AbsenceFermer(uint32_t fin, bool demander);
// Reopens the current absence. Refused (False, nothing changed, the first refusal shown when
// `montrerRefus`) to a teacher without the right, out of the school year, when a lateness or a
// later absence of the pupil follows it; False without a word when it starts at or after now.
bool AbsenceOuvrir(bool montrerRefus, bool demander);
void EleveFermerAbsencesOuvertesAuJour(uint32_t eleve, double date);
// Plain record updates: the caller holds the bracket.
void AbsenceFermerSiOuverte(uint32_t place);
void AbsencesFermerEnFinDAnnee();

// The current absence follows `precedente` with no worked time between them (same pupil, same
// reason).
bool AbsencesSontContigues(const Absence& precedente);
void EleveFusionnerAbsences(uint32_t eleve);

// The time of day of a place's start (of its end with `fin`) counted from the hour `heure`; an hour
// past 23 gives 1.0.
double AbsenceHeureDePlace(uint32_t place, int32_t heure, bool fin);
// Every absence and lateness moved into the exchange-format table of the administrative software,
// when the base keeps them there (modification mode, that table still empty); one that cannot be
// moved stays.
void AbsencesTransfererVersFormatGEP();

// After a base is loaded: the move into the exchange format when the base keeps it, the year's end closing, the open absences' half-days, and the clean-up of
// overlaps (an open absence followed by a later one is closed before it; a closed absence overlapped
// by a later one loses that one). What the clean-up changed is told once.
void AbsencesApresChargement();

// After the worked half-days changed: the report-card half-days nobody changed by hand follow.
void AbsencesMajDJBulletinSurModificationDJEtablissement(const std::array<uint8_t, 14>& anciennes);
// The same after any change of what the half-days are counted with: `ancien` puts the former
// setting in memory for one count, `nouveau` the current one back.
void AbsencesMajDJBulletinApresChangement(const std::function<void()>& ancien, const std::function<void()>& nouveau);
// After the open days changed: absences moved off closed days and holidays, deleted when nothing is
// left of them, merged again.
void AbsencesConvertirJoursOuvres(bool recalculer);
// After the hour grid changed from the old minutes per place and places per day to the current ones.
void AbsencesConvertirPlacesParJour(int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour);
// After the grid's first date moved from `ancienneOrigine` to the current one. Absences that can no
// longer be placed are deleted and their pupils named in one message.
void AbsencesDecalerOrigine(double ancienneOrigine);

// A movement of the former absence software, as the administrative import stages it.
struct MouvementAbsence {
    uint32_t Eleve = 0, Motif = 0;
    double DateDebut = 0, DateFin = 0;
    int32_t CreneauDebut = -1, CreneauFin = -1; // slots already converted from the hour codes; -1 none
    bool Valide = false;
};
// Creates absences from the staged movements (empty until that import exists).
uint32_t AbsencesImporterMouvements(const std::vector<MouvementAbsence>& mouvements, const std::string& codeEtablissement);

} // namespace tvl
