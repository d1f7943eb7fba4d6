#pragma once
// The import file list: what a dBase importer can read, as a small graph of groups of data
// ("Constantes", "Cours" ...) and the files that feed them, joined by strong links (the component
// is needed) and weak links (used when present). The importers build it, the source chooser draws
// it with what is found and what is missing, and LireFichiersImport reads the files by walking it,
// each file once, under the first group that reaches it.
//
// Rows and links live in two record tables; a row's reader and after-read routine, and its full
// path, are kept beside the row (a record holds no routine), under the row's record number.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

class FichierDBase;

// Called once per live record of the file, the record current in `fichier`; True stops the file.
using TLecteurImport = std::function<bool(const FichierDBase& fichier)>;
// Called once after the whole file was read.
using TApresLectureImport = std::function<void()>;

struct ElementImport {
    uint8_t EstFichier;         // 1 file, 0 group
    uint8_t Present;            // a file: it was found when the row was added; a group: 1
    ShortString<65> Nom;        // the group's title or the file's name
    ShortString<30> Libelle;    // a file's caption given by the caller
    ShortString<255> Chemin;    // the folder and the file joined (shown; the full one is kept beside)
    uint8_t ListeConstruction;  // added for a build (import kind 2)
    uint8_t Section;
    uint32_t NumeroOrdre;       // creation counter; files get it + 2000
};

struct LienImport {
    uint8_t Fort; // 1 strong, 0 weak
    uint32_t De;  // the group's record number
    uint32_t Vers; // the component's: a file or another group
    uint8_t Section;
};

extern TTableStockage* TableElementsImport;
extern TTableStockage* TableLiensImport;

constexpr uint32_t kIndexElementsImportNom = 1;   // (section, name), unique, case ignored
constexpr uint32_t kIndexElementsImportOrdre = 2; // order number
constexpr uint32_t kIndexLiensImport = 1;         // (section, from, to), unique

// The folder the files are looked for in and the kind of the running import (2 marks the rows as
// a build's list), as the caller of the lists gives them: the chooser's folder, or the automatic
// import's. Kept until the next call.
void DefinirDossierImport(const std::string& dossier, uint8_t typeImport);
const std::string& DossierImport();

// Frees both tables, creates them empty; the counter goes back to 1, the count of files found to 0.
void CreerTablesImport();
// Frees a record table and clears its handle (null ignored).
void LibererTableImport(TTableStockage*& table);

// Adds a group or a file of the section. A file's path joins the folder and the name with one
// separator, the name found in the folder without regard to case; it is present when it exists
// there. False, nothing added, for a second row of the same section and name (case ignored).
bool AjouterElementImport(bool estFichier, const std::string& nom, const std::string& libelle,
                          TApresLectureImport apresLecture, uint8_t section, TLecteurImport lecteur);
// Links the group to the component, both found by (section, name); nothing when either is missing
// or the link exists. True when the link was stored.
bool AjouterLienImport(bool fort, const std::string& groupe, const std::string& composant, uint8_t section);

// The row of (section, name), 0 when none.
uint32_t ChercherElementImport(uint8_t section, const std::string& nom);
// A copy of the row, none for a number that is no row.
std::optional<ElementImport> ElementImportDe(uint32_t element);
// The full path of a file row (empty for a group or no row).
std::string CheminElementImport(uint32_t element);

// For each link from the row in creation order, calls the callback with the component's record
// number until it answers True; the last answer (False when none). The tables' cursors are kept.
bool ParcourirComposants(uint32_t element, const std::function<bool(uint32_t composant)>& rappel);
// Calls the callback for each row in (section, name) order until it answers True; the last answer.
bool ParcourirElementsImport(const std::function<bool(uint32_t element)>& rappel);

// The chooser's two sets of a row's components, in link order.
const std::vector<uint32_t>& ComposantsForts();
const std::vector<uint32_t>& ComposantsFaibles();
// Empties both sets; a file: True when it is not present; a group: fills the sets, False.
bool CollecterComposants(uint32_t element);

// A file is missing when not present; a group when one of its strong components is missing, at
// any depth (weak components never make it missing).
bool EstElementManquant(uint32_t element);
// The row has a strong link to a component, or is the component of a strong link of its section.
bool EstElementRequis(uint32_t element);
// See the list's rule: a present file is; a group by its first strong file link, or by the first
// available component met otherwise.
bool EstElementDisponible(uint32_t element);
uint32_t CompterGroupesImport();
// Files present when their rows were added since the tables were created.
uint32_t NombreFichiersTrouves();

// Height in pixels of the row at that position (from 1) of the order index in the chooser's list:
// 20, or for a build list's row 20 x the larger of its strong and weak link counts (0 for a file).
int32_t HauteurElementImport(uint32_t position);

// Reads the data: the present files and the groups not missing, in creation order, each file at
// most once, under the first group that reaches it; a file that cannot be read is reported by the
// dBase reader and the others are still read. False when a file was refused whole (it cannot be
// opened, its header or its length is damaged), for the importer to end its import.
bool LireFichiersImport();

// Module start and end (the end frees both tables and the sets).
void InitialiserElementsImport();
void FinaliserElementsImport();

} // namespace tvl
