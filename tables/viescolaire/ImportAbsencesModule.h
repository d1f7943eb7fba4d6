#pragma once
// Import of the former absence module's dBase files (TVL_CONSTANTE.DBF ...): reasons, absences and
// lateness of this base. Every file is read and turned into what it will create before the base
// is touched; the base then changes inside one update bracket, or not at all.
#include <cstdint>
#include <set>
#include <string>

namespace tvl {

// Import difference flags: how the module's settings differ from the base's.
constexpr uint16_t kDiffPlaceMiJournee = 0x0001, kDiffPremiereHeure = 0x0002, kDiffPremiereDate = 0x0004,
                   kDiffJoursFeries = 0x0008, kDiffDemiJournees = 0x0010, kDiffJoursOuvres = 0x0020,
                   kDiffHeuresParJour = 0x0040, kDiffPlacesParHeure = 0x0080, kDiffBaseOccupee = 0x0100,
                   kDiffIdentifiant = 0x0200;

// The report of the differences that block an import, lines ending with CR LF; empty when none
// blocks it or when the source base was in use.
std::string ImportAbsenceTexteDifferences(uint16_t differences);
std::string ImportAbsenceTexteBilan(uint32_t absencesAvant, uint32_t absencesApres, uint32_t retardsAvant,
                                    uint32_t retardsApres, uint32_t dispensesAvant, uint32_t dispensesApres);

// Runs the import from the module's folder; False when nothing was imported (a message told why).
// The files named in `ecartes` (upper case: those of the headings the user left out) are taken as
// absent; the constants are always read, since they say whether the places can be copied.
bool ImportAbsenceExecuter(const std::string& dossier, const std::set<std::string>& ecartes = {});
// The differences found by the last run (cleared at its end).
uint16_t ImportAbsenceDerniersEcarts();

} // namespace tvl
