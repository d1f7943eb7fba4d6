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

// What a deletion order came back with, named so that no caller can take a failure for a success.
enum class IssueOrdre : uint8_t { Reussi, Echoue };

// Processes the order (which it owns) where its behaviour says: True when it came back without error.
// With `signaler`, an error is shown: the text of `cle`, then the error's own texts.
bool OrdreReussi(TOrdreReseau* ordre, const char* signaler = nullptr);
// Journals the deletion of the unit's current record, deletes it and marks the base.
void SupprimerCourantJournalise(TUniteTable& unite);
// Rewrites the unit's current record; journalled under `cle` and the base marked when the store took it.
bool RecrireCourantJournalise(TUniteTable& unite, uint32_t cle);
// An order's change of the record it found (`trouve`, current): `changer` sets the fields in the
// buffer, then the record is rewritten and journalled; the error of a missing record, or of one the
// store refused (the buffer read again).
TErreur* ModifierTrouveJournalise(TUniteTable& unite, bool trouve, const std::string& inexistant, const std::string& refuse,
                                  const std::function<void()>& changer);
// The records of the Idents that still exist, each made current and handed to `supprimer` (True on
// success); each failure adds a child "<format with the record number>" under a root named `racine`.
// With `signalerDisparus`, an Ident whose record another station deleted first adds a child too,
// with the Ident in the format.
TErreur* SupprimerParIdents(TUniteTable& unite, TTableauIndices* idents, const std::function<bool()>& supprimer,
                            const std::string& racine, const std::string& formatEchec, bool signalerDisparus = false);

} // namespace tvl
