#pragma once
// What the orders of the table units share: carrying an order out where it belongs, the deletion
// of the current record inside an order, and the deletion of an array of records by Idents, each
// through its own nested order.
#include <cstdint>
#include <functional>
#include <string>

#include "tables/UniteTable.h"

namespace tvl {

class TErreur;
class TOrdreReseau;
class TTableauIndices;

// Processes the order (which it owns) where its behaviour says: True when it came back without error.
// With `signaler`, an error is shown: the text of `cle`, then the error's own texts.
bool OrdreReussi(TOrdreReseau* ordre, const char* signaler = nullptr);
// Journals the deletion of the unit's current record, deletes it and marks the base.
void SupprimerCourantJournalise(TUniteTable& unite);
// Rewrites the unit's current record; journalled under `cle` and the base marked when the store took it.
bool RecrireCourantJournalise(TUniteTable& unite, uint32_t cle);
// The records of the Idents that still exist, each made current and handed to `supprimer` (True on
// success); each failure adds a child "<format with the record number>" under a root named `racine`.
TErreur* SupprimerParIdents(TUniteTable& unite, TTableauIndices* idents, const std::function<bool()>& supprimer,
                            const std::string& racine, const std::string& formatEchec);

} // namespace tvl
