#pragma once
// Whether letters to guardians always write the country, or only when it differs from a default one.
#include <QString>

namespace tvl {

// Shows the dialog for the default country's name (empty: always written) and gives back the new one;
// cancelled, the name is left as it was.
void ParametrerFormatAdresses(QString& pays);
// Whether a guardian's country is written in a letter's address: always without a default country
// (or one that no longer exists), else only when it differs from the default's name, case included.
bool PaysResponsableAEcrire(const QString& paysDuResponsable);

} // namespace tvl
