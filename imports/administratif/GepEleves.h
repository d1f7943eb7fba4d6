#pragma once
// The readers of the pupils of the older administrative database and of what hangs on them: the
// code tables and family situations, the establishments and places they come from, the pairs of
// guardians with their telephones, the pupils with their class, MEF, regime, status and options,
// and their groups. A pupil the base holds (same name, first name and birth date) is not made
// again; a pupil the base may hold under other details waits for the matching screen; a pair of
// guardians is made once and shared by brothers and sisters. Nothing is left out without a word in
// the end report.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/personnes/MiseAJourElevesGEP.h"

namespace tvl {

// The question asked once per import when a pupil's class is missing: true makes the classes.
struct QuestionsElevesGep {
    std::function<bool()> CreerClassesManquantes = [] { return false; };
};
extern QuestionsElevesGep QuestionsGepEleves;

// The civility of a guardian from the pupil's link code: "0" the couple's, "1" Monsieur, "2"
// Madame, another number or nothing none (0). A code that is not a number stops the run.
uint32_t GepCiviliteSelonLien(const std::string& code, const char* champ);
// The country of that code made current, created from the staged countries when the base lacks
// it; its record number, 0 when none.
uint32_t GepChercherPays(const std::string& code);
// The birth place of the town, department and country codes, created when needed; 0 when none.
uint32_t GepChercherLieu(const std::string& commune, const std::string& departement, const std::string& pays);

// After the run of a pupils' import, under the same mark: the matching screen when pupils wait
// for it, then the correspondence table freed.
void GepMettreEnCorrespondanceEleves();
// The new pupils the import made (the matching takes out those it joined to a base pupil), and the
// set of the base's pupils its files did not hold; null outside a new-pupils import.
std::vector<NouvelEleveGEP> GepNouveauxElevesCrees();
LongSet* GepElevesHorsGEP();
// The end of a run, gone through or not: the matching no longer sees the import as running.
void GepTerminerEleves();

void InitialiserGepEleves();
void FinaliserGepEleves();

} // namespace tvl
