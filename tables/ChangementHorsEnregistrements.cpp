/*
 * Runs a caller's change to values outside the records, under the consultation check, the command
 * and the table bracket.
 */
#include "tables/ChangementHorsEnregistrements.h"

#include <optional>

#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/UniteTable.h"

namespace tvl {

bool ChangerHorsEnregistrements(uint32_t commande, const std::function<void()>& changer) {
    if (ReseauRefuserChangement()) return false;
    // Opened only for a non-zero command; declared before the bracket, it is destroyed after it,
    // so the bracket closes while the command still runs.
    std::optional<TCommandeEnCours> cmd;
    if (commande != 0) cmd.emplace(commande);
    TCrochetTable crochet;
    changer();
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

} // namespace tvl
