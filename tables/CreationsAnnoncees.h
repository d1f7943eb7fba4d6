#pragma once
// The tables whose units announce their creations themselves, after their own follow-up (classes,
// subjects, teachers): the generic creation path leaves it to them, so that a record written as it
// stands (a record taken from another base, a fixture) does not run what follows a user's creation.
#include <string_view>

namespace tvl {

void AnnoncerSesCreationsSoiMeme(std::string_view tag);
bool AnnonceSesCreationsSoiMeme(std::string_view tag);

} // namespace tvl
