#pragma once
// The readers of what the older administrative database dates: the school year's first day, its
// public holidays, its hour sequences and absence reasons, and the pupils' absences and lateness,
// registered with the import under their names. Absences are kept aside with their sequence codes
// until the sequences are matched with the base's places; then they replace the base's own.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// One absence (or lateness) read, waiting for its sequences' places.
struct AbsenceGepLue {
    uint32_t Eleve = 0; // record numbers
    uint32_t Motif = 0;
    std::string SequenceDebut, SequenceFin;
    bool Absence = true; // false: a lateness
    double DateDebut = 0, DateFin = 0;
    int32_t Minutes = 0; // a lateness's length
    std::string Source;  // file and record, for the report
};
const std::vector<AbsenceGepLue>& AbsencesGepLues();
// The start of every run: the reasons, sequences and absences of an earlier run are forgotten.
void OublierScolariteGep();

// The lateness text of the old database ("08H25", "8h25", "08:25") as minutes after the start
// hour (a time of day); -1 when the text is refused. A value below 0 or above 720 gives 0.
int32_t MinutesRetardGep(const std::string& texte, double heureDebut);

// The absences and lateness of the base that an import of absences replaces, with the exchange-format
// absences of the pupils of the base's establishment (those of other establishments are carried over).
uint32_t CompterAbsencesRemplaceesGep();
// The base's absences and lateness replaced by those read, on the places of their sequences: one
// equal to what the base holds stays as it is, the others of the base go, and so do the replaced
// exchange-format absences; one read that has no place is left out with its reason in the report. The number the base holds from the folder.
// The pupil files' objects are left whole: an absence neither makes nor names one, and putting back
// only the social ones would orphan the pupil files, punishments and sanctions of the others.
uint32_t GepRemplacerAbsences();
// The base's default hour sequences, absence reasons and lateness reasons, for what it has none of.
void GepCreerDefautsAbsences();

// Around the run of a construction: the new base's open days set aside and cleared, so that the
// weekdays the calendar file works are its own; given back when the file opened none.
std::array<uint8_t, 7> GepViderJoursOuvres();
void GepRetablirJoursOuvres(const std::array<uint8_t, 7>& gardes);
// The half-days of a built base follow its open days: both open, but Wednesday and Saturday
// afternoons.
void GepDemiJourneesDesJoursOuvres();

void InitialiserGepScolarite();
void FinaliserGepScolarite();

} // namespace tvl
