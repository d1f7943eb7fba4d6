#pragma once
// The pupils' groups kind of the text import: for one pupil of the base per line, the groups he
// belongs to; the differences with his groups become joins and leaves in the post-import update
// list, confirmed by the user in the update screen at the end. An unknown pupil is reported, never
// created.
#include <cstdint>
#include <string>
#include <vector>

#include "imports/common/BilanImport.h"

namespace tvl {

// Registers the kind's handlers (GestionnairesImport, ident 10).
void EnregistrerImportGroupesEleves();

// The group names of a field, cut at the separator and at 16 characters, empty names left out.
std::vector<std::string> DecouperGroupesEleves(const std::string& texte, char separateur);

// The import date: today, or the school year's first day when today is before it or more than
// 364 days after it.
double DateImportGroupesEleves(double aujourdhui, double premierJour);
// A date column: read only when it begins with a digit from 0 to 3 and converts in the short date
// format; -1 otherwise (0 for an empty text).
double LireDateLigneImport(const std::string& texte);

// The current pupil's groups on the day against those of the text (split at the separator, each
// name cut to 16, found or created and counted): the groups to join and to leave written into the
// post-import update list. Answers whether some change was written.
bool SynchroniserGroupesEleve(const std::string& groupes, char separateur, double date, std::string* resume = nullptr);

// The post-import update list shown for a text file (source of the update screen), the report told
// what was applied and refused; answers the count of changes applied.
int32_t ConfirmerChangementsImportTexte(int source, TBilanImport& bilan);

} // namespace tvl
