#pragma once
// The national-exam recap of the final-year pupils: one row per pupil of the classes asked (series,
// chosen language and its average, A2, B2I, opinion, points), a work table of the record store never
// saved, and the counts of the A2 and B2I values over the shown rows. The exam facts are the pupils'
// exam information; the points are the marks model's own (CalculerPointsExamenEleve), computed only
// on demand and yielding to the interface once per pupil so that the user may interrupt them.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

constexpr uint32_t kColonnesRecapBrevet = 9;
enum : uint32_t {
    kRecapBrevetNom = 0,
    kRecapBrevetClasse = 1,
    kRecapBrevetSerie = 2,
    kRecapBrevetLangue = 3,
    kRecapBrevetMoyenne = 4,
    kRecapBrevetA2 = 5,
    kRecapBrevetB2I = 6,
    kRecapBrevetPoints = 7,
    kRecapBrevetAvis = 8,
};
// Index 1 the pupil (unique), 2 the shown rows first in sort order, 3 every row in sort order.
enum : uint32_t { kIndexRecapBrevetEleve = 1, kIndexRecapBrevetAffiches = 2, kIndexRecapBrevetTri = 3 };

struct RecapBrevetEleve {
    std::array<ShortString<200>, kColonnesRecapBrevet> Textes;
    std::array<uint32_t, kColonnesRecapBrevet> Cles;
    uint32_t Eleve;      // position in the pupils' name index when built
    uint8_t Affiche;
    uint32_t Tri1, Tri2;
    TNote MoyenneLangue;
    TNoteCumul Points;
};

// Display filters: every pupil, those without A2 acquired, without B2I acquired, the rows given
// only, all but the rows given. The last two act once: a rebuild treats them as the first.
enum : uint8_t { kFiltreRecapTous = 0, kFiltreRecapSansA2 = 1, kFiltreRecapSansB2I = 2, kFiltreRecapSelection = 3, kFiltreRecapSaufSelection = 4 };

// What outlives the table while the program runs.
struct EtatRecapBrevet {
    // Column numbers from 1 (0 no column: key 0 for every row); first display in name order.
    uint32_t ColonneTri1 = 0, ColonneTri2 = 1;
    uint8_t Filtre = kFiltreRecapTous;
    // Set by the first points command, never cleared: until then the points column stays empty.
    bool PointsDemandes = false;
    bool InterruptionNotee = false;
    // The pupil position the next points command resumes from; 0 nothing to resume.
    uint32_t Reprise = 0;
    // The class built alone, 0 when every class of the list was.
    uint32_t ClasseConstruite = 0;
    // The classes of the last build (record numbers).
    std::vector<uint32_t> Classes;
    // CompteursCompetencesBrevet: row 0 the A2 values 1 to 4, row 1 the B2I values, over the shown rows.
    std::array<std::array<uint32_t, 4>, 2> Compteurs{};
};
EtatRecapBrevet& RecapBrevetEtat();

// The wait window the points run under: without it (null, or not shown) the points are not computed.
struct SuiviRecapBrevet {
    std::function<bool()> Montre = [] { return false; };
    // The gauge from 0 to the number given, its label and interrupt button shown.
    std::function<void(uint32_t maximum)> Demarrer = [](uint32_t) {};
    // The gauge one step on, repainted, and the interface's pending events run.
    std::function<void()> Avancer = [] {};
    std::function<bool()> Interrompu = [] { return false; };
};

void RecapBrevetCreerTable();
void RecapBrevetLibererTable();
TTableStockage* RecapBrevetTable();
// The classes (record numbers) and the entry: 0 every class of the list, k > 0 its k-th only.
void RecapBrevetConstruire(const std::vector<uint32_t>& classes, uint32_t entree, const SuiviRecapBrevet* suivi = nullptr);
// The current row's column filled again for its pupil; nothing when that pupil is gone.
void RecapBrevetRemplirColonne(uint32_t colonne, const SuiviRecapBrevet* suivi = nullptr);
// The points from the resume pupil onwards, in pupil order.
void RecapBrevetReprendreCalculPoints(const SuiviRecapBrevet* suivi);
void RecapBrevetAppliquerTri();
void RecapBrevetCompterCompetence(uint32_t ligne, uint32_t valeur, bool ajouter);
void RecapBrevetRecompterCompetences();
uint32_t RecapBrevetCompterAffiches();
inline bool RecapBrevetColonneAffichee(uint32_t) { return true; }

// ---- Read and changed by the screen and the printout, by position (from 1) in an index.
uint32_t RecapBrevetNombreLignes();
std::optional<RecapBrevetEleve> RecapBrevetLigne(uint32_t index, uint32_t position);
// The pupil's record number of a row; 0 when he is gone.
uint32_t RecapBrevetEleveDeLigne(const RecapBrevetEleve& ligne);
// The filter applied to every row (the rows given by their positions in index 2 for kinds 3 and 4),
// the counters recounted; remembered as the display filter.
void RecapBrevetFiltrer(uint8_t genre, const std::vector<uint32_t>& positions);
// One column filled again for the rows given (positions in index 2), or for every row.
void RecapBrevetRemplirColonneLignes(uint32_t colonne, const std::vector<uint32_t>& positions);
void RecapBrevetRemplirColonneTous(uint32_t colonne);
// One pupil's fact changed from his row (position in index 2): the series (exam record number, 0
// none), the chosen language (a subject), the A2, B2I or opinion value; the row and the counters
// follow, the shown flag and the sort keys are left as they are. False when nothing was written.
bool RecapBrevetModifierCellule(uint32_t position, uint32_t colonne, uint32_t valeur);
// The same fact for the pupils of the rows given (the series, A2, B2I, opinion; the language is each
// pupil's own first language, the value unused), the column filled again, the counters recounted.
void RecapBrevetModifierLignes(const std::vector<uint32_t>& positions, uint32_t colonne, uint32_t valeur);

// The classes of the level "3EME", in the level's class order, that have a pupil over the school
// year; with a teacher given (a record number), only those he is a head teacher of.
std::vector<uint32_t> RecapBrevetClassesProposees(uint32_t professeur);
// Each row's pupil, language average and points, in record-number order.
struct PointsLigneRecapBrevet {
    uint32_t Eleve;
    TNote MoyenneLangue;
    TNoteCumul Points;
};
std::vector<PointsLigneRecapBrevet> RecapBrevetPointsLignes();

} // namespace tvl
