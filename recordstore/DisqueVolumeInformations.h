#pragma once
// Whether the disk (or the folder) of a path can be reached before a file is written beside a base
// that may sit on a removable disk or a network share: an availability code and, on request, a
// message for the user. Never raises.
#include <cstdint>
#include <string>

namespace tvl {

class TDisqueInfos {
public:
    // 0 unidentified failure, 2 reachable and nothing listed, 3 path not found, 5 reachable,
    // 6 reachable and empty, 7 drive not ready, 8 not a usable disk, 9 disk full, 10 disk corrupt,
    // 11 unrecognised media, 12 write-protected, 13 network unreachable.
    static uint8_t Disponibilite(const std::string& chemin, std::string* message, bool cheminComplet);
    static bool EstDisponible(const std::string& chemin, std::string* message, bool cheminComplet);
    // The disk part of a path: the server and share of a network path, else the mount point that
    // holds it.
    static void Lecteur(const std::string& chemin, std::string& resultat);
    // The disk that holds the path (or its nearest existing folder) is one the system marks
    // removable (a USB stick, a memory card); False when that cannot be told.
    static bool EstAmovible(const std::string& chemin);
    // The code of a system error of a listing (0 for success).
    static uint8_t CodeDeLErreur(int err);
};

void InitialiserDisqueVolumeInformations();
void FinaliserDisqueVolumeInformations();

} // namespace tvl
