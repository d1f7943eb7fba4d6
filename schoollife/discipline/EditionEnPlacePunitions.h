#pragma once
// What the punishment lists' in-place editors share: the punishments an edit changes, the pickers
// opened over a cell and the checks a date or an hour goes through before it is written, the
// deletion asked for the selected rows and the search typed on the pupils' names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controls/VclSaisie.h"
#include "foundation/LongSet.h"
#include "schoollife/discipline/LignesPunitions.h"

class QWidget;
class TVyxCustomList;

namespace tvl {

// The punishments an edit of the row changes: every selected one when the row is among them, else
// the row's alone.
std::vector<uint32_t> PunitionsCiblesEnPlace(uint32_t punitionDeLaLigne);

// A set built from punishment numbers, freed with it.
struct EnsemblePunitionsEnPlace {
    LongSet e{};
    explicit EnsemblePunitionsEnPlace(const std::vector<uint32_t>& punitions);
    ~EnsemblePunitionsEnPlace();
    EnsemblePunitionsEnPlace(const EnsemblePunitionsEnPlace&) = delete;
    EnsemblePunitionsEnPlace& operator=(const EnsemblePunitionsEnPlace&) = delete;
};

// The punishments table on that punishment; false when it cannot be read.
bool AllerALaPunitionEnPlace(uint32_t punition);

// The staff chooser opened on the person (the teachers' function for a teacher): true when validated,
// the teacher or the staff member chosen, the other 0.
bool ChoisirPersonnePunitionEnPlace(uint32_t agent, uint32_t professeur, uint32_t& nouvelAgent, uint32_t& nouveauProfesseur);

// The date picker over the cell, from `depart` (today when 0), within the school year; the whole day
// chosen, nothing when cancelled.
std::optional<double> SaisirDatePunitionEnPlace(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, double depart);

// An execution date through the scheduling checks of the row's kind over the punishments it goes to:
// the date to write (0 clears it when the user refused another detention or community work that
// day), nothing when it must not be written (another kind on a calendar without an open day).
std::optional<double> DateExecutionVerifieeEnPlace(uint8_t genre, const std::vector<uint32_t>& cibles, double date);

// The hours' pick list, then for a detention the same-hour check over the punishments: the line
// chosen (slot of the day + 1), or 0 when cancelled or refused (the refusal's message shown).
int32_t ChoisirHeureExecutionEnPlace(QWidget* ancre, uint8_t genre, const std::vector<uint32_t>& cibles);

// The ten half-hour durations' pick list: the minutes chosen, 0 when cancelled.
int32_t ChoisirDureeEnPlace(QWidget* ancre);

// The done date's calendar just below the cell, bounded by the pupil's memberships within the year,
// opened on the done date, else today inside those bounds, else the execution date, else the
// bounds' end: the date (0 for "no date"), nothing when cancelled.
std::optional<double> ChoisirDateRealisationEnPlace(TVyxCustomList* liste, int col, int row, const LignePunition& ligne);
// The day the calendar above opens on.
double DateRealisationInitialeEnPlace(const LignePunition& ligne, double debut, double fin);

// The question for the selected punishments, then their deletion (under a wait window for several):
// true when they went.
bool SupprimerPunitionsChoisiesEnPlace(LongSet& punitions);

// Typed search: with the pupils' names under the first sort cursor, the first listed row (from 1) of
// the first pupil whose name is at or after the text, -1 when none; otherwise `courante`.
int RangeeTapeePunitions(const std::string& colonneTri1, int courante, const std::string& texte);

} // namespace tvl
