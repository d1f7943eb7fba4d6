#pragma once
// Bringing records back from another copy of a base (homework notebooks, punishments and
// sanctions) and a previous year's averages into the results history. The other base is read
// whole into the spare base slot, beside the open base, which stays open throughout; nothing is
// written beside the other base, and the slot is freed on every exit. The copies themselves belong
// to the subsystems that own the records: each provides its routine below, and its menu command is
// offered only once it does.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tvl {


// The characteristics of the base whose averages would be imported.
struct TypeRubriquesInfos {
    int32_t NombreNotes = 0;
    int32_t NombreNiveaux = 0;
    int32_t NombreAppreciationsBrevet = 0;
    std::string AutresAnnees;
    std::string NomBase, Etablissement, AnneeScolaire;
};

// The commands.
void RecupererCahiersDeTexte();
void RecupererPunitionsSanctions();
void ImporterMoyennesAnneePrecedente();

// The steps after the file choice, for a chosen file.
void RecupererCahiersDepuis(const std::string& chemin);
void RecupererPunitionsSanctionsDepuis(const std::string& chemin);
// True when averages were imported.
bool ImporterMoyennesDepuis(const std::string& chemin);

// The year of a base slot: the calendar year of the first day of its school year.
int32_t AnneeBase(int base);
// "2005 - 2006"
std::string TexteAnneeScolaire(int32_t annee, const char* separateur = " - ");
TypeRubriquesInfos CalculerRubriquesInfos(int base);

void InitialiserRecuperationAutreBase();
void FinaliserRecuperationAutreBase();

} // namespace tvl
