#pragma once
// The search of a disk for bases, their copies and archives, or appraisal files: a breadth-first
// walk of the folders under a root whose names match a mask, the rows found kept in a work table
// that sorts on each column, and the caption read from the header of a selected file. The walk
// stays on the file system where it starts (from "/" it would otherwise go down into /proc) and
// never follows a link to a folder, which could loop for ever.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl {

// One file (or folder) found.
struct FichierTrouve {
    std::string Nom;
    std::string Dossier;
    int64_t Taille = 0;  // whole size: a 3 GB archive sorts above a small one
    double Date = 0;     // local date and time, days since 30/12/1899
};

// The work table of one search: the rows in the order found, sorted on demand.
class TTableRecherche {
public:
    void Vider() { lignes_.clear(); }
    void Ajouter(FichierTrouve f) { lignes_.push_back(std::move(f)); }
    // The row of that file leaves the table; false when there was none.
    bool Supprimer(const std::string& dossier, const std::string& nom);
    size_t Nombre() const noexcept { return lignes_.size(); }
    // The rows in ascending order of column 0 (name), 1 (folder), 2 (size) or 3 (date); names
    // and folders compare without regard to case, equal keys keep the order found.
    std::vector<FichierTrouve> Trier(int colonne) const;

private:
    std::vector<FichierTrouve> lignes_;
};

// '*' any run of characters, '?' one character; letters compared without regard to case.
bool CorrespondMasque(const std::string& nom, const std::string& masque);
// A mask without a full stop gets ".TVL".
std::string CompleterMasque(const std::string& masque);
// Under 1024 bytes the size in bytes; else (size div 1024) + 1 and the kilobyte unit, glued to the
// number as found, after a space once the list was sorted.
std::string TexteTaille(int64_t taille, bool apresTri);

// The walk. Every entry of a folder matching the mask, files and folders alike, goes to Trouve.
struct TParcoursRecherche {
    std::string Masque = "*.TVL";
    // The folders of previous versions that saves keep beside the bases are walked only for a
    // mask that asks for them ("*_ancien.TVL"): their copies are no bases to offer.
    bool AvecVersionsPrecedentes() const;
    // Before each folder below the root: the window's events run here; false stops the walk.
    std::function<bool()> AvantDossier = [] { return true; };
    std::function<void(const FichierTrouve&)> Trouve = [](const FichierTrouve&) {};
    // After each folder listed (the counters are up to date).
    std::function<void()> DossierParcouru = [] {};
    int64_t Fichiers = 0;
    int64_t Dossiers = 0;
    bool Arrete = false;
    // Walks from the root, level by level; a folder that cannot be listed is skipped.
    void Parcourir(const std::string& racine);
};

// What the header of a selected file tells.
enum class LectureLegende {
    Inchangee,      // not a file of the mode, not readable, empty or cut short: nothing to say
    Legende,        // the caption is in legende
    FormatInconnu,  // an appraisal file without its marker
};
// modeAppreciations: the search for appraisal files. The caption: the text of the selection,
// the path and, for a base or an appraisal file, the version its header holds.
LectureLegende LireLegendeFichier(const std::string& chemin, bool modeAppreciations, std::string& legende);
// The open button applies to the file of that path.
bool FichierOuvrableRecherche(const std::string& chemin, bool modeAppreciations);

} // namespace tvl
