/*
 * Loads saved settings into a panel for a silent batch pass without losing the copy count and
 * black-and-white choice already set on it, and shows the no-room message for an integrated pass.
 */
#include "print/panel/ElevesLotImpression.h"

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/SqueletteImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

void ChargerReglagesLotSilencieux(TQRVCLImprimante& panneau, const char* options) {
    // Both values are read before CreerFenetre as well as before the load, because building the
    // window resets the panel to its defaults.
    const int32_t copies = panneau.NombreCopies();
    const bool noirEtBlanc = panneau.ImprimerNoirEtBlanc();
    if (!panneau.Pret()) panneau.CreerFenetre();
    ChargerPanneauImpression(panneau, options);
    panneau.DefinirNombreCopies(copies);
    panneau.SetImprimerNoirEtBlanc(noirEtBlanc);
}

void SignalerEspaceInsuffisantLot(uint8_t mode, const ResultatPassage& passage, const char* cle) {
    if (mode != 1 || passage.LignesParPage != 0) return;
    AfficherMessage(true, TraduireCle(cle), TraduireCle("TvlRepImpressionImpressionImpossible"), gmInformation, mbOK);
}

} // namespace tvl
