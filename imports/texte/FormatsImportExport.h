#pragma once
// The saved import (".FIM") and export (".FEX") formats: INI files holding the general settings and,
// for one direction, the column of every field of every data kind. A save is written beside the
// file and renamed over it, so the previous format survives a failure, which is told; a load puts
// aside positions that two fields share or that no line can reach, and tells which.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

struct TPositionChampFormat {
    int32_t Ident = 0;
    int32_t Position = 0;  // 0: not in the file
};

// The fields of one kind available and active for the direction, in declaration order.
struct TPositionsDonneeFormat {
    int32_t Ident = 0;
    std::string Libelle;  // names the kind in the corrections
    std::vector<TPositionChampFormat> Champs;
};

struct TFormatImportExport {
    bool AvecEntete = true;
    uint8_t Type = 2;           // 0 dBase, 1 fixed-width text, 2 text with separator
    uint8_t Separateur = 9;     // character code, 0 none
    uint8_t ModeImport = 0;
    char SeparateurGroupe = ' ';
    std::vector<TPositionsDonneeFormat> Donnees;

    void ReinitialiserGeneral();
};

// One position put aside by the normalisation.
struct TCorrectionFormat {
    int32_t Donnee = 0;
    std::string Libelle;
    int32_t Champ = 0;
    int32_t Position = 0;
    bool Double = false;  // else beyond the last column a line can have
};

// Within one kind: a position that an earlier field already holds, a negative one or one beyond 255
// becomes 0; for export (direction 1) the positions are then renumbered 1, 2, 3 ... without gaps.
void NormaliserPositionsFormat(TPositionsDonneeFormat& donnee, uint8_t direction, std::vector<TCorrectionFormat>* corrections);

// False and the reason when the file could not be written; the file as it was stays then.
bool SauverFormatImportExport(const std::string& fichier, const TFormatImportExport& format, std::string& raison);
// The current values are the defaults of every key; a missing or unreadable file leaves them.
void ChargerFormatImportExport(const std::string& fichier, uint8_t direction, TFormatImportExport& format,
                               std::vector<TCorrectionFormat>& corrections);

// The texts shown to the user: a failed save, and the corrections of a load (empty when none).
std::string TexteEchecSauvegardeFormat(const std::string& fichier, const std::string& raison);
std::string TexteCorrectionsFormat(const std::string& fichier, const std::vector<TCorrectionFormat>& corrections);

} // namespace tvl
