/*
 * Fills the constant members from the fixed folder and code and the given strings.
 */
#include "web/HttpJournal.h"

#include <utility>

namespace tvl {

// Fourteen characters and the terminating null.
static_assert(sizeof THttpJournal::kCode == 15);

THttpJournal::THttpJournal(std::string nom, std::string extension, std::string prefixe)
    : Dossier(kDossier), Code(kCode), Nom(std::move(nom)), Prefixe(std::move(prefixe)), Extension(std::move(extension)) {}

} // namespace tvl
