#pragma once
// What the notebook's printouts share: their texts wrapped and measured in the report's font at the
// printer's resolution, widths in tenths of a millimetre.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

class TQRVCLReport;

// The report's font size and the printer's resolution (600 outside a run).
int32_t PointsImpCahier(const TQRVCLReport& r);
int32_t ResolutionImpCahier(const TQRVCLReport& r);
// The text wrapped at that width (tenths of a millimetre) as a word-wrapping edit box of the report's
// font would show it, tabs read as blanks; an empty text gives one empty line.
std::vector<std::string> CouperTexteImpCahier(const TQRVCLReport& r, const std::string& texte, double largeur, bool gras = false);
// The width of a text in the report's font, in tenths of a millimetre, rounded up.
double LargeurTexteImpCahier(const TQRVCLReport& r, const std::string& texte, bool gras = false);
// The printable width (page less the side margins), in tenths of a millimetre.
double LargeurImprimableImpCahier(const TQRVCLReport& r);
// "Cours de" or "Cours d'": the elided form before a vowel (unaccented A, E, I, O, U).
bool CommenceParVoyelleImpCahier(const std::string& libelle);
// The first letter upper-cased (ANSI).
std::string MajusculeInitialeImpCahier(std::string texte);

} // namespace tvl
