#pragma once
// The national-exam export: for every pupil of the classes of level "3EME", the marks of his exam's
// subjects, his two skills and his total of points, sorted into complete sheets (the export rows,
// written to the ministry's text file) and incomplete ones (something is missing). Both are work
// tables of the record store, rebuilt at each build; the export screen lists them, corrects a pupil
// and recomputes him. The file is written beside its target and renamed over it, so a failed write
// leaves last year's file whole.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

// The export options, kept with the base's parameters. 0: the history-geography and civics
// averages ("121", "122") are not exported; 1: exported, a missing one makes the sheet incomplete;
// 2: exported, a missing one is left out of the file.
uint8_t OptionExportHistoireGeo();
void FixerOptionExportHistoireGeo(uint8_t option);
// 1: the optional subjects are judged by the pupil's exam derogation flag; 0 again once a base is read.
uint8_t OptionExportOptionsQuatrieme();
void FixerOptionExportOptionsQuatrieme(uint8_t option);

struct LigneExportBrevet {
    ShortString<13> Identifiant;
    ShortString<3> Code; // the relation's code, "TOT" on the total row
    uint8_t Remplissage[2];
    uint32_t Eleve;       // position in the pupils' index 2
    uint32_t MetaMatiere; // record number; 0 on the total row
    uint8_t Total;
    uint8_t Affichee;
    uint8_t Manquante;
    uint8_t Exclue;
    uint32_t Valeur;      // a mark, or the points' accumulator on the total row
    uint8_t EvaluationA2; // on the "115" row
    uint8_t EvaluationB2I; // on the "114" row
    uint8_t Fin[2];
};
static_assert(offsetof(LigneExportBrevet, Code) == 14 && offsetof(LigneExportBrevet, Eleve) == 20 &&
              offsetof(LigneExportBrevet, Valeur) == 32 && sizeof(LigneExportBrevet) == 40);

struct FicheIncompleteBrevet {
    ShortString<13> Identifiant;
    uint8_t Remplissage[2];
    uint32_t Eleve;   // position in the pupils' index 2
    uint32_t Matiere; // position of the reference subject in its index 2; 0 on the head row
    uint32_t Examen;  // record numbers
    uint32_t Classe;  // on the head row
    uint8_t LigneB2I;
    uint8_t EvaluationB2I;
    uint8_t LigneA2;
    uint8_t EvaluationA2;
    TNote Note; // the year average, not rounded
    uint8_t Manquante;
    uint8_t LigneMatiere;
    uint8_t Affichee;
    uint8_t Fin[3];
};
static_assert(offsetof(FicheIncompleteBrevet, Eleve) == 16 && offsetof(FicheIncompleteBrevet, LigneB2I) == 32 &&
              offsetof(FicheIncompleteBrevet, Note) == 36 && sizeof(FicheIncompleteBrevet) == 44);

// The averages the export reads, held here so that tests can give their own (the program keeps the
// real ones): the current pupil's year average in a reference subject for a class, unrounded and
// rounded with the exam points' rounding.
struct MoyennesExportBrevet {
    std::function<TNote(uint32_t metaMatiere, uint32_t classe)> Moyenne;
    std::function<TNote(uint32_t metaMatiere, uint32_t classe)> NoteExamen;
    MoyennesExportBrevet();
};
extern MoyennesExportBrevet MoyennesExport;

// (Re)defines both tables and builds every final-year pupil's sheet.
void ConstruireExportBrevet();
// Writes the file and reports the result in a message; the number of pupils written, -1 on failure.
int32_t ExporterBrevetVersFichier(const std::string& nomFichier);

// The value column of an export row as the file writes it: a mark, a skill's level, the total.
std::string TexteValeurLigneExportBrevet(const LigneExportBrevet& ligne);

// The current head row's pupil recomputed after the screen changed his school exam, or his
// national identifier.
void RecalculerFicheApresSerie();
void RecalculerFicheApresIdentifiant();
// The rows under the current head row (incomplete) or total row (exported) shown or hidden.
void BasculerDetailFicheIncomplete();
void BasculerDetailFicheExportee();

uint32_t NombreFichesBrevetCompletes();
uint32_t NombreFichesBrevetExclues();
uint32_t NombreFichesBrevetIncompletes();
// The export rows on the total row of the identifier; else on the last row of index 4.
bool ChercherFicheExportee(const std::string& identifiant);

TTableStockage* TableLignesExportBrevet();
TTableStockage* TableFichesIncompletes();
LigneExportBrevet& LigneExportBrevetCourante();
FicheIncompleteBrevet& FicheIncompleteCourante();
// The head rows corrected and recomputed since the screen opened.
LongSet& FichesCorrigees();

// Each table in record-number order, each row current; the first True stops. Cursor kept.
using RappelExportBrevet = bool (*)(void* donnees);
bool LignesExportBrevetParcourir(RappelExportBrevet rappel, void* donnees);
bool FichesIncompletesParcourir(RappelExportBrevet rappel, void* donnees);
uint32_t LignesExportBrevetCompterAffichees();
uint32_t FichesIncompletesCompterAffichees();
void LignesExportBrevetLiberer();
void FichesIncompletesLiberer();

// What the export screen lists, as values beside their row numbers: the shown rows of each table
// in the list order (index 3), with the pupil's record and, on an incomplete detail row, the
// reference subject's record.
struct FicheBrevetLue {
    uint32_t Numero = 0;
    uint32_t Eleve = 0;
    uint32_t MetaMatiere = 0;
    FicheIncompleteBrevet Fiche{};
};
struct LigneBrevetLue {
    uint32_t Numero = 0;
    uint32_t Eleve = 0;
    LigneExportBrevet Ligne{};
};
std::vector<FicheBrevetLue> FichesIncompletesAffichees();
std::vector<LigneBrevetLue> LignesExportBrevetAffichees();
// The routines above on the row of that number: False when it is gone.
bool BasculerDetailFicheIncomplete(uint32_t numero);
bool BasculerDetailFicheExportee(uint32_t numero);
// The head row takes the series (the pupil's record holds it already) and its pupil is rebuilt.
bool RecalculerFicheApresSerie(uint32_t numero, uint32_t examen);
// The head row takes the identifier (the pupil's record holds it already) and its pupil is rebuilt.
bool RecalculerFicheApresIdentifiant(uint32_t numero, const std::string& identifiant);
// The head rows of the pupils completed since the last call deleted, the set emptied.
void SupprimerFichesCorrigees();

void InitialiserExportBrevet();
void FinaliserExportBrevet();

} // namespace tvl
