#include "tables/web/ConversionsWeb.h"

namespace tvl::web {

std::string TexteDeValeur(uint8_t, const void*) { return {}; }
std::string EntierEnTexte(int32_t valeur, int) { return std::to_string(valeur); }
int32_t TexteEnEntier(std::string_view) { return 0; }
std::string BooleenEnTexte(bool valeur) { return valeur ? "true" : "false"; }
bool TexteEnBooleen(std::string_view) { return false; }
std::string CouleurEnTexte(uint32_t) { return {}; }
uint32_t TexteEnCouleur(std::string_view) { return 0; }
std::string AlignementEnTexte(uint8_t) { return {}; }
uint8_t TexteEnAlignement(std::string_view) { return 0; }
std::string StyleEnTexte(uint8_t) { return {}; }
uint8_t TexteEnStyle(std::string_view) { return 0; }
std::string JoursEnTexte(EnsembleJoursWeb) { return {}; }
EnsembleJoursWeb TexteEnJours(std::string_view) { return 0; }
std::string DateEnTexte(bool, TDateTime) { return {}; }
std::string NoteEnTexteHttp(TNote) { return {}; }
std::string NoteCumulEnTexteHttp(TNoteCumul) { return {}; }
std::string ChampsDeBitsEnTexte(const ChampsDeBits&) { return {}; }
std::string ReelEnTexte(double) { return {}; }
void CouperChaine(std::string&, std::string_view, std::string&) {}
bool EssayerCouperChaine(std::string&, std::string_view, std::string&) { return false; }

} // namespace tvl::web
