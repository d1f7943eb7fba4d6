#pragma once
// The rows of the punishment and sanction recap: for the pupils chosen, every punishment and every
// sanction dated in the recap period whose nature is chosen, in one temporary record table. The
// punishment rows come first in the sort index (positions 1 to P), the sanction rows after them
// (P+1 to P+S), each kind sorted on its own column. The recap screen and the recap printout read
// the same rows, sort and cell texts; the cell texts are those of the row under the table's cursor.
#include <cstdint>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"

namespace tvl {

struct CriteresPunition;
struct CriteresSanction;

struct LigneRecapitulatifSanctions {
    uint32_t CleTri;     // key for the column its kind is sorted on; 0 when added
    int32_t RangEleve;   // the pupil's position in the pupils' (name, first name, birth date) order
    int32_t NumeroRecord; // the punishment or the sanction
    uint8_t EstPunition; // 1 punishment, 0 sanction
};

// 1 the rows' sort index: punishments first, then the key, unsigned.
constexpr uint32_t kIndexRecapitulatifSanctionsTri = 1;

// Which kinds the recap shows; kept while the program runs.
enum : uint8_t { kRecapPunitionsEtSanctions = 0, kRecapPunitionsSeules = 1, kRecapSanctionsSeules = 2 };
extern uint8_t GenreRecapitulatifSanctions;

// The table; null before a gathering and after it is freed.
TTableStockage* TableRecapitulatifSanctions();
void RecapitulatifSanctionsCreerTable();
void RecapitulatifSanctionsLibererTable();

// The period every kind is read over: the request dates of the punishment list's criteria, unless
// the host gives its own (the pupil file's general period) until it takes it back.
void DefinirPeriodeRecapitulatifSanctions(double debut, double fin);
void OublierPeriodeRecapitulatifSanctions();

// A new table with the rows of each pupil in turn; the sanction criteria take the period first.
void RecapitulatifSanctionsRemplirEleves(const std::vector<uint32_t>& eleves, bool avecPunitions, bool avecSanctions);
// The same for the pupils chosen in the docked pupil panel.
void RecapitulatifSanctionsRemplir(bool avecPunitions, bool avecSanctions);
// The current punishment (sanction) as a row when it passes the period and the chosen natures (no
// criteria: always); for the printout's own walks.
void RecapitulatifSanctionsAjouterPunition(const CriteresPunition* criteres);
void RecapitulatifSanctionsAjouterSanction(const CriteresSanction* criteres);

uint32_t RecapitulatifSanctionsNombrePunitions();
uint32_t RecapitulatifSanctionsNombreSanctions();

// Every row of the kind gets the key of that column (the screen's columns, from 1); a column
// without a key leaves the keys as they are.
void RecapitulatifSanctionsTrierPunitions(int colonne);
void RecapitulatifSanctionsTrierSanctions(int colonne);

// The cursor on the row at that position of the sort index; False out of range.
bool RecapitulatifSanctionsAllerALaPosition(uint32_t position);
bool RecapitulatifSanctionsAllerAuSuivant();
// The row under the cursor.
LigneRecapitulatifSanctions LigneRecapitulatifSanctionsCourante();

// The cells of the row under the cursor; a record out of reach gives empty cells, ten blanks for
// a date. Every other table's cursor is kept.
std::string RecapPunitionDate();
std::string RecapPunitionNature();
std::string RecapPunitionMotif();
std::string RecapPunitionDemandeur();
std::string RecapPunitionDuree();
std::string RecapPunitionTravailAFaire();
std::string RecapSanctionDate();
std::string RecapSanctionNature();
std::string RecapSanctionMotif();
std::string RecapSanctionDecideur();
std::string RecapSanctionPeriode();
std::string RecapSanctionDuree();
std::string RecapSanctionCommentaire();
// The cell of column `colonne` (from 1) of a punishment or sanction row.
std::string RecapitulatifSanctionsTexteCellule(bool punition, int colonne);

void InitialiserLignesRecapitulatifSanctions();
void FinaliserLignesRecapitulatifSanctions();

} // namespace tvl
