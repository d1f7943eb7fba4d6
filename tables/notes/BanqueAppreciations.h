#pragma once
// The bank of reusable appraisals as the exchange file (".app") carries it: the families and texts
// of an owner written as disk records, and records of any of the file's layouts added to the bank
// of the current base. The file itself (its header, its name, its damage) is the base files'.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

using VersionBanque = std::array<uint32_t, 4>;

// The bank's two tables, as disk records of the version read (or written).
struct EnregistrementsAppreciations {
    std::vector<std::vector<uint8_t>> Familles, Appreciations;
};

// Record sizes of the exchange file by its version: 52, 53, 60, 64 and 260, 264, 268, 272.
size_t TailleFamilleEchange(const VersionBanque& v);
size_t TailleAppreciationEchange(const VersionBanque& v);

// Both tables of the current base defined again, empty.
void ReinitialiserBanqueAppreciations();
// The families and texts owned by the teacher or common (0: the common ones only), in ascending
// Ident order, in the current layout.
EnregistrementsAppreciations LireBanqueAppreciations(uint32_t proprietaire);
// Adds records of the version's layout, in one update bracket. attribuer: families are matched on
// their category and name, common then the teacher's, and what is created is the teacher's; else
// each record keeps the owner it names (the teacher for the older layouts' own records). A text
// goes to the family the file gave its family ident; one whose family the file does not hold, or
// that its family already holds for that owner, is not added.
void AjouterBanqueAppreciations(const EnregistrementsAppreciations& e, const VersionBanque& version, bool attribuer,
                                uint32_t proprietaire);
// The file name (no folder, no extension) of a teacher's bank: the short file name, or the name,
// "_" and the first name cut to 47 characters with the characters a file name cannot hold, and the
// full stop, made spaces.
std::string NomFichierBanqueProfesseur(uint32_t professeur, bool nomsCourts);

} // namespace tvl
