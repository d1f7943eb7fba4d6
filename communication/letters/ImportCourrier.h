#pragma once
// The import of letter files chosen by the user: each valid ".COU" of a folder is copied into the
// base's letter folder, never over a file there, and registered as a template. The dialog offers the
// drives (home folder, root, mounted media), lists the folder's valid letter files and says when a
// folder cannot be read; the menu command "Importer les courriers" opens it on the letter folder.
#include <string>
#include <vector>

class QWidget;

namespace tvl {

class TTvlCourrier;

struct BilanImportCourriers {
    int Selectionnes = 0;
    int Enregistres = 0;
    int Echecs = 0; // copies refused: a file of that name already in the letter folder
    std::vector<std::string> Refus; // the letters that could not be read, each naming its file
};

// The folder exists and its entries can be read.
bool DossierCourrierLisible(const std::string& dossier);
// The valid letter files of a folder (EstFichierCourrierValide), sorted by name.
std::vector<std::string> ListerFichiersCourrierValides(const std::string& dossier);
// Imports the named files of the folder; document is the letter each is read into.
BilanImportCourriers ImporterFichiersCourrier(const std::string& dossier, const std::vector<std::string>& noms, TTvlCourrier& document);
// The message that tells the user what the import did; empty when nothing was selected.
std::string TexteBilanImportCourriers(const BilanImportCourriers& bilan);

// The dialog on that folder, shown modally; true when validated and at least one template registered.
bool ImporterCourriers(const std::string& dossier, QWidget* parent = nullptr);
void ImporterCourriersDuDossierCourrier();

void InitialiserImportCourrier();
void FinaliserImportCourrier();

} // namespace tvl
