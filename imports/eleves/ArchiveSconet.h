#pragma once
// An archive of the pupils extract holds exactly one XML file. It is taken out into a private folder
// of its own under the system's temporary folder (the program's folder is read-only once installed),
// which the import base deletes after reading; an item larger than the cap, declared or actual, an
// unsafe name or a damaged content leave nothing behind.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

enum class IssueArchiveSconet : uint8_t {
    Extraite,
    SansXmlUnique, // not one item, or one that is no XML file: the archive is not the extract's
    Corrompue,     // unreadable, unsafe name, wrong size or CRC, above the cap
};

struct ArchiveSconetExtraite {
    IssueArchiveSconet Issue = IssueArchiveSconet::SansXmlUnique;
    std::string Dossier; // the private folder, only when extracted
    std::string Chemin;  // the XML file in it
};

constexpr uint64_t kTailleMaxArchiveSconet = uint64_t(200) * 1024 * 1024;

// Paths are the program's (1252). parent: where the private folder goes, the system's temporary
// folder when empty. progres: the percentage written.
ArchiveSconetExtraite ExtraireArchiveSconet(const std::string& archive, const std::string& parent = {},
                                            const std::function<void(int)>& progres = {},
                                            uint64_t tailleMax = kTailleMaxArchiveSconet);

} // namespace tvl
