#pragma once
// The rows on which the teachers' transcript appraisals of one service and one period are entered
// or printed: one per pupil of the service, or, when the class's transcript template details the
// appraisals by sub-service, the pupil's row on the main service followed by one per sub-service
// active in the period. Each row carries the pupil, class, marks and average shown beside the
// appraisal, the appraisal cut into display lines, whether it may be changed and whether it is
// masked; a header carries the service's class (or group) average and extremes. The screen and the
// printout each own their set of rows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

struct ContexteCalcul;

struct TEnteteAppreciationsReleve {
    TNote MoyenneHaute = kNoteSansValeur;
    TNote MoyenneBasse = kNoteSansValeur;
    TNote MoyenneGenerale = kNoteSansValeur; // kNoteSansValeur when the class or group has no pupil
    uint32_t Professeur = 0;
    uint32_t AutreProfesseur = 0;            // a sub-service's teacher other than the service's
    uint32_t Matiere = 0;
    uint32_t SousMatiere = 0;                // a sub-service's, else 0
};

struct LigneAppreciationReleve {
    uint32_t CleTri = 0;
    uint32_t PositionEleve = 0;       // 1-based, in the pupils' name order
    uint32_t Eleve = 0;
    uint32_t Service = 0;
    uint32_t Classe = 0;
    uint32_t PositionSousMatiere = 0; // 1-based in the sub-subjects' name order; 0 on a main row
    TNote Moyenne = kNoteSansValeur;
    int32_t NombreNotes = 0;          // tests of the period with an ordinary mark
    int32_t NombreDevoirs = 0;        // tests of the period in which he was marked
    int32_t NombreLignes = 1;
    uint8_t EstServicePrincipal = 0;
    uint8_t Facultatif = 0;
    uint8_t Modifiable = 0;
    std::vector<std::string> LignesTexte;
    uint8_t DetailParSousService = 0; // a main row whose class template details by sub-service
    uint8_t Masquee = 0;
};

// How a row's appraisal becomes its lines: the whole stored text on one line, or, while the entry
// page shows the rows, the first characters the report-card layout shows wrapped at the page's
// appraisal column (NotesDonnees.EnvelopperAppreciationReleve). The printout, which wraps the whole
// text itself, asks for the whole text.
enum class DecoupageAppreciationReleve : uint8_t { TexteEntier, ColonneDeLaPage };

// One set of rows with its header, as the screen or the printout that owns it asks for them.
struct TableauAppreciationsReleve {
    TEnteteAppreciationsReleve Entete;
    std::vector<LigneAppreciationReleve> Lignes;  // in display order
    // The sort column: "ColNomEleve" (any unknown name counts as it), "ColNomClasse", "ColNbDevoirs",
    // "ColMoyenneEleve", "ColAffichageAppreciation".
    std::string ColonneTri = "ColNomEleve";
    DecoupageAppreciationReleve Decoupage = DecoupageAppreciationReleve::TexteEntier;
    int32_t Courante = -1;           // the current row's rank in display order, -1 none
    std::vector<int32_t> Positions;  // the current rows saved, the last on top
};

// `parGroupes`: the groups view (the group's pupils; after the service's rows, those of the
// services of the same kind whose parent it is). A service without class files each row under the
// pupil's class over the period. The averages are those of the context taken to the period.
void ConstruireLignesAppreciationReleve(TableauAppreciationsReleve& t, const ContexteCalcul& contexte,
                                        uint32_t service, uint32_t periode, bool avecLignes,
                                        bool parGroupes = false);
void LibererLignesAppreciationReleve(TableauAppreciationsReleve& t);
void LignesAppreciationReleveSauverPosition(TableauAppreciationsReleve& t);
void LignesAppreciationReleveRestaurerPosition(TableauAppreciationsReleve& t);
// The row of that pupil position and service becomes current; False when there is none.
bool ChercherLigneAppreciationReleve(TableauAppreciationsReleve& t, uint32_t positionEleve, uint32_t service);
bool AllerLigneAppreciationReleve(TableauAppreciationsReleve& t, int32_t rang);
// Reads the current row's appraisal into its lines; the number of lines, at least `minimum`.
int32_t CompterLignesAppreciationReleve(TableauAppreciationsReleve& t, int32_t minimum, uint32_t periode);
void CompterLignesAppreciationsReleve(TableauAppreciationsReleve& t, uint32_t periode);
void TrierLignesAppreciationReleve(TableauAppreciationsReleve& t);

// Texts of the current row.
std::string LireNomEleveAppreciationReleve(const TableauAppreciationsReleve& t);
std::string LireNomClasseAppreciationReleve(const TableauAppreciationsReleve& t);
std::string LireSousMatiereAppreciationReleve(const TableauAppreciationsReleve& t);
std::string LireNotesAppreciationReleve(const TableauAppreciationsReleve& t);
std::string LireMoyenneAppreciationReleve(const TableauAppreciationsReleve& t);
std::string LireLigneAppreciationReleve(const TableauAppreciationsReleve& t, int32_t i);
std::string LireAppreciationReleve(const TableauAppreciationsReleve& t);
// Texts of the header.
std::string LireMoyenneGeneraleAppreciationReleve(const TableauAppreciationsReleve& t);
std::string LireMoyenneBasseAppreciationReleve(const TableauAppreciationsReleve& t);
std::string LireMoyenneHauteAppreciationReleve(const TableauAppreciationsReleve& t);

} // namespace tvl
