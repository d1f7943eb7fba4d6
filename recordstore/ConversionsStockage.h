#pragma once
// Between the record store and its users: index keys on coded fields, compared by the values they
// stand for, and the record-number/Ident conversions of one record.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/LongSet.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/Stockage.h"

namespace tvl {

// Key parts on a coded field: a length-prefixed string of at most 16 (17-byte field) or 36
// (37-byte field) characters, compared by its decoded value, letter case significant; an empty
// field sorts first. The size argument is not used.
int32_t ComparerCodesCourts(const void* a, const void* b, uint32_t taille);
int32_t ComparerCodesLongs(const void* a, const void* b, uint32_t taille);
// While one lasts (on this thread), the passwords' keys decode each code once instead of at each
// comparison; their texts are wiped when the last one ends. For a work that compares many, an import.
class TDecodagesMotsDePasse {
public:
    TDecodagesMotsDePasse();
    ~TDecodagesMotsDePasse();
    TDecodagesMotsDePasse(const TDecodagesMotsDePasse&) = delete;
    TDecodagesMotsDePasse& operator=(const TDecodagesMotsDePasse&) = delete;
};
// The text a login's code stands for, as those keys compare it: each code decoded once.
std::string TexteCodeLogin(std::string_view code);

// The conversions of one value, through the base files' port (FichierBaseDonnees, which maps Idents
// through the import correspondence). The defaults work on the table alone. Both leave the table on the
// record that was current before, reached again by number.
//  - number to Ident: 0 stays 0 (True); a live record gives its Ident, the second 32-bit field
//    (True); anything else gives 0 (False).
//  - Ident to number: 0 stays 0 (True); the record holding the Ident in index 1 gives its number
//    (True); else 0 (False).
bool ConvertirPointeurEnIdent(uint32_t& valeur, TTableStockage* table);
bool ConvertirIdentEnPointeur(uint32_t& valeur, TTableStockage* table);

bool ConvertirPointeurEnIdentParDefaut(uint32_t& valeur, TTableStockage* table);
bool ConvertirIdentEnPointeurParDefaut(uint32_t& valeur, TTableStockage* table);

// A list of records, value by value through the conversions above, in the input's order: a value
// the conversion refuses is dropped, 0 stays 0. A null list or a missing table gives an empty list.
std::unique_ptr<TTableauIndices> ConvertirNumerosEnIdents(const TTableauIndices* liste, TTableStockage* table);
std::unique_ptr<TTableauIndices> ConvertirIdentsEnNumeros(const TTableauIndices* liste, TTableStockage* table);

// Hands the values of a set to a routine as a sorted list without duplicates, freed afterwards.
void AppelerAvecTableauIndices(const std::function<void(TTableauIndices&)>& procedure,
                               const TypeTableauIndices& ensemble);
void AppelerAvecTableauIndicesEtDonnee(const std::function<void(TTableauIndices&, uint32_t)>& procedure,
                                       const TypeTableauIndices& ensemble, uint32_t donnee);

} // namespace tvl
