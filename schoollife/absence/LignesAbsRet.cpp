#include "schoollife/absence/LignesAbsRet.h"

namespace tvl {

std::vector<uint32_t>& RegimesChoisisAbsRet() {
    static std::vector<uint32_t> regimes;
    return regimes;
}

void LignesAbsRetCreerTable() {}
void LignesAbsRetLiberer() {}
bool LignesAbsRetExiste() { return false; }
void LignesAbsRetConstruire() {}
void LignesAbsRetConstruireClasses(const std::vector<uint32_t>&) {}
void LignesAbsRetAjouterLignesEleve() {}
uint32_t LignesAbsRetNombre() { return 0; }
uint32_t LignesAbsRetCompterGenre(uint8_t) { return 0; }
std::optional<LigneListeAbsRet> LigneAbsRetALaPosition(uint32_t) { return std::nullopt; }
std::optional<LigneListeAbsRet> LigneAbsRetDuNumero(uint32_t) { return std::nullopt; }
uint32_t PositionLigneAbsRet(uint8_t, uint32_t) { return 0; }
uint32_t PremierePositionEleveAbsRet(uint32_t) { return 0; }
uint32_t LignesAbsRetCleTri(const LigneListeAbsRet&, const std::string&) { return 0xFFFFFFFFu; }
void LignesAbsRetTrier(const std::string&, const std::string&, bool) {}
std::pair<std::string, std::string> ColonnesTriAbsRet(int) { return {}; }
std::string LignesAbsRetTexteDate(const LigneListeAbsRet&, int) { return {}; }
std::string LignesAbsRetTexteDateDebut(const LigneListeAbsRet&) { return {}; }
std::string LignesAbsRetTexteHeureDebut(const LigneListeAbsRet&) { return {}; }
std::string LignesAbsRetTexteDateFin(const LigneListeAbsRet&) { return {}; }
std::string LignesAbsRetTexteHeureFin(const LigneListeAbsRet&) { return {}; }
std::string LignesAbsRetTexteHeures(const LigneListeAbsRet&) { return {}; }
std::string LignesAbsRetTexteDJBrutes(const LigneListeAbsRet&) { return {}; }
std::string LignesAbsRetTexteDJCalculees(const LigneListeAbsRet&) { return {}; }
std::string LignesAbsRetTexteDJBulletin(const LigneListeAbsRet&) { return {}; }
std::string LignesAbsRetTexteCellule(const LigneListeAbsRet&, const std::string&, int) { return {}; }
std::string LignesAbsRetTitreColonne(const std::string&) { return {}; }
std::string LignesAbsRetTitreGroupeDemiJournees(int) { return {}; }
std::string LignesAbsRetTitreGroupeStatuts() { return {}; }
GroupeTitreAbsRet LignesAbsRetGroupeTitre(int, const std::vector<std::string>&) { return {}; }

} // namespace tvl
