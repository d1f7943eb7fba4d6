#pragma once
// Whether a coded text (a login) is taken, by a search in an index kept in the order of the decoded
// texts rather than a walk that decodes every record: creating people one after another stays linear.
#include <cstdint>
#include <string>

#include "foundation/Codage.h"
#include "recordstore/Stockage.h"

namespace tvl {

// Another record than `sauf` (a record number; 0: none) whose coded field reads as `code` does.
// An empty code is never taken. The cursor is put back, and the buffer with it: it shows the current
// record again, as after a walk.
template <class R, class Champ>
bool CodeUtiliseParAutre(TTableStockage* t, uint32_t index, Champ R::*champ, const std::string& code, uint32_t sauf) {
    if (!t || code.empty()) return false;
    R& tampon = EnregistrementCourant<R>(t);
    TPositionSauvee position(t);
    (tampon.*champ).Affecter(code);
    StockageChercherCle(t, index);
    for (bool ok = StockageStatut > 0;
         ok && (tampon.*champ).Longueur && TCustomCodage::ComparerCodes((tampon.*champ).Texte(), code) == 0;
         ok = StockageAllerAuSuivant(t, index))
        if (StockageNumeroRecordCourant(t) != sauf) return true;
    return false;
}

} // namespace tvl
