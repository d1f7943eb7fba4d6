#pragma once
// Ce que partagent les impressions que le lot de documents par élève construit : les élèves qu'il
// leur donne à chaque passage, le chargement des réglages enregistrés avant un passage silencieux,
// et le message « pas de place » hors du lot silencieux.
#include <cstdint>
#include <vector>

namespace tvl {

class TQRVCLImprimante;
struct ResultatPassage;

// Ceux que le lot a sélectionnés et ceux de son extraction (les élèves des classes ou des groupes
// sélectionnés), chacun dans son ordre. L'impression imprime l'une ou l'autre liste selon le choix
// du lot, et la compte sur cette même liste.
struct ElevesLotImpression {
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> Extraction;
};

// Le lot silencieux imprime avec les réglages enregistrés sous `options`, non avec ce que le panneau
// tenait en dernier ; les copies et le noir et blanc restent ceux que le lot vient de lui donner. Le
// panneau jamais montré est construit d'abord.
void ChargerReglagesLotSilencieux(TQRVCLImprimante& panneau, const char* options);

// Le passage refusé faute de place pour une ligne : le message en mode intégré (1) aussi, le mode
// normal l'ayant déjà dit, jamais en lot silencieux (2).
void SignalerEspaceInsuffisantLot(uint8_t mode, const ResultatPassage& passage, const char* cle);

} // namespace tvl
