#pragma once
// What the orders of the course tables share: a week set carried as a one-element array, owned by
// the order that was built here (an order read from a stream leaves it to its reader).
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ArrayOfDomaine.h"
#include "recordstore/OrdresReseau.h"

namespace tvl {

inline std::unique_ptr<TFixedArrayOfTypeDomaine> TableauDomaine(const TypeDomaineHebdomadaire& semaines) {
    auto t = std::make_unique<TFixedArrayOfTypeDomaine>(1);
    t->SetElement(semaines, 0);
    return t;
}

// The first week set of the parameter; empty when the order carries none.
inline TypeDomaineHebdomadaire DomaineDeParametre(TOrdreReseauTavelin& ordre, int32_t i) {
    TFixedArrayOfTypeDomaine* t = ordre.GetDomaine(i);
    if (!t || t->GetNombreTotalElements() < 1 || t->EstVide(0)) return TypeDomaineHebdomadaire{};
    return t->GetElement(0);
}

} // namespace tvl

namespace tvl {

class TUniteTable;
class TTableauIndices;

// The steps of the orders of the cancellations and substitute links, inside the order's bracket.
// A new record (the memory image given, its ident taken from the counter, given back on a refusal);
// the ident created in `ident`.
TErreur* CreerEnregistrementLien(TUniteTable& unite, void* image, uint32_t& ident, const char* refuse);
// The week set of the record found (at `decalage` in the record), or the message of a missing one.
TErreur* EcrireSemainesLien(TUniteTable& unite, bool trouve, uint32_t decalage, const TypeDomaineHebdomadaire& semaines,
                            const char* inexistant, const char* refuse);
TErreur* SupprimerLien(TUniteTable& unite, bool trouve, const char* inexistant);
// Deletes the listed records (record numbers) through one array order, built from their idents;
// True for an empty list. The table's cursor is kept.
bool SupprimerListeParOrdre(TUniteTable& unite, const std::vector<uint32_t>& numeros, uint32_t (*lireIdent)(uint32_t numero),
                            TOrdreReseau* (*creer)(TTableauIndices* idents));
// Processes a creation order (owned); on success its table is put on the new record, whose ident
// the order answers at rank `rangIdent`.
bool CreerParOrdre(TOrdreReseau* ordre, int32_t rangIdent, bool (*trouverParIdent)(uint32_t ident));

} // namespace tvl
