#pragma once
// The title of one pupil's report card: the caption's closing "de" elided before a name that opens
// on a vowel, as French writes it ("Bulletin d'Agathe", "Bulletin de Paul").
#include <string>

namespace tvl {

// debut: the caption (1252), usually ending in "de"; nom: the pupil's name as the screen formats it.
std::string TitreAvecNom(const std::string& debut, const std::string& nom);

} // namespace tvl
