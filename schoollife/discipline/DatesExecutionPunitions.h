#pragma once
// The checks that guard the scheduling of detentions (kind 1) and community work (kind 2) for a
// selection of punishments: another one of the same pupil that day (asked), the same hour (refused,
// detentions only), a closed weekday (asked, else the nearest earlier open day), a holiday or a date
// outside the school year (moved, with the calendar's message). Questions and messages go through
// the program's message box. A punishment that cannot be read is left out of every check.
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"

namespace tvl {

// Another detention (community work) of a selected punishment's pupil on that date, whatever its
// hour: True once the user was asked, the date set to 0 when he answered no.
bool ChercherRetenuesMemeJour(double& date, const LongSet& selection);
bool ChercherTIGMemeJour(double& date, const LongSet& selection);

// The date to keep for the selection: 0 unchanged, 0 when the user refused, else the date or the
// open day it was moved to; the other punishments that day are asked about on the day kept.
double VerifierDateRetenue(const LongSet& selection, double date);
double VerifierDateTIG(const LongSet& selection, double date);
// By kind: the two above, else the date brought to an open day with its message.
double VerifierDateExecutionPunition(uint8_t genre, const LongSet& selection, double date);

// The selected punishments whose pupil already has another detention on their date at that hour,
// or an earlier selected detention that day which takes the hour, go into `refusees`; the message
// names their pupils. False, the message untouched, when none; no hour (0) refuses nothing.
bool ChercherRetenuesMemeHeure(int32_t heure, const LongSet& selection, LongSet& refusees, std::string& message);
// By kind: for detentions, the refused ones as above, their message shown once; community work and
// the other kinds refuse nothing. The number refused.
uint32_t VerifierHeureExecutionPunition(uint8_t genre, int32_t heure, const LongSet& selection, LongSet& refusees);

} // namespace tvl
