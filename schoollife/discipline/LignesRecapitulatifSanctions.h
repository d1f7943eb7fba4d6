#pragma once
// The rows of the punishment and sanction recap: for the pupils chosen, every punishment and every
// sanction dated in the recap period whose nature is chosen, built once as values. The punishment
// rows come first in sort order (positions 1 to P), the sanction rows after them (P+1 to P+S), each
// kind sorted on its own column. The recap screen and the recap printout read the same rows, sort
// and cell texts; a cell's text is that of the row it is given.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvl {

struct CriteresPunition;
struct CriteresSanction;

struct LigneRecapitulatifSanctions {
    uint32_t CleTri;     // key for the column its kind is sorted on; 0 when added
    int32_t RangEleve;   // the pupil's position in the pupils' (name, first name, birth date) order
    int32_t NumeroRecord; // the punishment or the sanction
    uint8_t EstPunition; // 1 punishment, 0 sanction
    uint32_t Ajout;      // the order added, for rows of equal keys
};

// Which kinds the recap shows; kept while the program runs.
enum : uint8_t { kRecapPunitionsEtSanctions = 0, kRecapPunitionsSeules = 1, kRecapSanctionsSeules = 2 };
extern uint8_t GenreRecapitulatifSanctions;
// While the recap view is shown, the columns its punishments and sanctions are sorted on (0 a list
// sorted on none); kept by the view, for the printouts that run without it.
extern std::optional<std::array<int, 2>> TrisRecapitulatifAffiche;

// The rows in sort order: punishments first, then the key, then the order added; null before a
// gathering and after they are freed.
const std::vector<LigneRecapitulatifSanctions>* TableRecapitulatifSanctions();
void RecapitulatifSanctionsCreerTable();
void RecapitulatifSanctionsLibererTable();

// Keeps the rows as they stand and gives them back when it ends, whatever was gathered meanwhile:
// the printout gathers pupil after pupil in the rows a screen may be showing.
class TGardeLignesRecapitulatifSanctions {
public:
    TGardeLignesRecapitulatifSanctions();
    ~TGardeLignesRecapitulatifSanctions();
    TGardeLignesRecapitulatifSanctions(const TGardeLignesRecapitulatifSanctions&) = delete;
    TGardeLignesRecapitulatifSanctions& operator=(const TGardeLignesRecapitulatifSanctions&) = delete;

private:
    std::optional<std::vector<LigneRecapitulatifSanctions>> lignes_;
    uint32_t ajouts_ = 0;
};

// The period every kind is read over: the request dates of the punishment list's criteria, unless
// the host gives its own (the pupil file's general period) until it takes it back.
void DefinirPeriodeRecapitulatifSanctions(double debut, double fin);
void OublierPeriodeRecapitulatifSanctions();
// That period's first and last days as the rows are read over them now.
void LirePeriodeRecapitulatifSanctions(double& debut, double& fin);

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

// The row at that position of the sort order, from 1; none out of range.
std::optional<LigneRecapitulatifSanctions> LigneRecapitulatifSanctionsALaPosition(uint32_t position);

// The cells of the row; a record out of reach, or a row of the other kind, gives empty cells, ten
// blanks for a date. Every table's cursor is kept.
std::string RecapPunitionDate(const LigneRecapitulatifSanctions& ligne);
std::string RecapPunitionNature(const LigneRecapitulatifSanctions& ligne);
std::string RecapPunitionMotif(const LigneRecapitulatifSanctions& ligne);
std::string RecapPunitionDemandeur(const LigneRecapitulatifSanctions& ligne);
std::string RecapPunitionDuree(const LigneRecapitulatifSanctions& ligne);
std::string RecapPunitionTravailAFaire(const LigneRecapitulatifSanctions& ligne);
std::string RecapSanctionDate(const LigneRecapitulatifSanctions& ligne);
std::string RecapSanctionNature(const LigneRecapitulatifSanctions& ligne);
std::string RecapSanctionMotif(const LigneRecapitulatifSanctions& ligne);
std::string RecapSanctionDecideur(const LigneRecapitulatifSanctions& ligne);
std::string RecapSanctionPeriode(const LigneRecapitulatifSanctions& ligne);
std::string RecapSanctionDuree(const LigneRecapitulatifSanctions& ligne);
std::string RecapSanctionCommentaire(const LigneRecapitulatifSanctions& ligne);
// The cell of column `colonne` (from 1) of the row as a punishment or a sanction row.
std::string RecapitulatifSanctionsTexteCellule(const LigneRecapitulatifSanctions& ligne, bool punition, int colonne);

void InitialiserLignesRecapitulatifSanctions();
void FinaliserLignesRecapitulatifSanctions();

} // namespace tvl
