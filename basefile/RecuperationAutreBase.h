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

// The homework notebooks for the recovery.
struct CahiersPourRecuperation {
    // The number of notebook entries of the base slot.
    std::function<uint32_t(int base)> NombreEntrees;
    // Copies every entry of the source slot into the current base; the attachments extracted
    // from the archive lie under the folder given ("" when none).
    std::function<void(int source, const std::string& dossierDocuments)> Copier;
};
extern CahiersPourRecuperation CahiersRecuperation;

// Discipline (punishments and sanctions) for the recovery.
struct DisciplinePourRecuperation {
    std::function<uint32_t(int base)> NombrePunitionsSanctions;
    std::function<void(int source)> Copier;
};
extern DisciplinePourRecuperation DisciplineRecuperation;

// The results history for the transfer of a previous year.
struct ResultatsPourTransfert {
    // Replaces the history of the source's school year with the averages of the source slot.
    std::function<void(int source)> ImporterHistorique;
    // The school years the history of the base slot holds (first calendar year of each).
    std::function<std::vector<int32_t>(int base)> AnneesHistorique = [](int) { return std::vector<int32_t>(); };
    // The brevet appraisals of the fourth-year level in the base slot.
    std::function<int32_t(int base)> NombreAppreciationsBrevet = [](int) { return 0; };
    // The history views show this many school years.
    std::function<void(int32_t nombre)> MettreNombreAnneesAffichees = [](int32_t) {};
};
extern ResultatsPourTransfert ResultatsTransfert;

// The characteristics of the base whose averages would be imported.
struct TypeRubriquesInfos {
    int32_t NombreNotes = 0;
    int32_t NombreNiveaux = 0;
    int32_t NombreAppreciationsBrevet = 0;
    std::string AutresAnnees;
    std::string NomBase, Etablissement, AnneeScolaire;
};

// What the recoveries need of the shell.
struct CoquillePourRecuperation {
    // The open-file dialog: the chosen path, nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& titre, const std::string& dossier)> ChoisirFichierBase =
        [](const std::string&, const std::string&) { return std::nullopt; };
    // The confirmation dialog of a transfer; True when validated.
    std::function<bool(const TypeRubriquesInfos& infos)> ConfirmerTransfertHistorique = [](const TypeRubriquesInfos&) { return false; };
    std::function<void()> ActualiserVueCourante = [] {};
};
extern CoquillePourRecuperation CoquilleRecuperation;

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
