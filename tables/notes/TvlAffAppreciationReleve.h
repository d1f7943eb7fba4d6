#pragma once
// The rows on which the teachers' transcript appraisals of one service and one period are entered
// or printed: one per pupil of the service, or, when the class's transcript template details the
// appraisals by sub-service, the pupil's row on the main service followed by one per sub-service
// active in the period. Each row carries the pupil, class, marks and average shown beside the
// appraisal, the appraisal cut into display lines, whether it may be changed and whether it is
// masked; a header carries the service's class (or group) average and extremes. One set of rows
// exists at a time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

struct TEnteteAppreciationsReleve {
    TNote MoyenneHaute = kNoteSansValeur;
    TNote MoyenneBasse = kNoteSansValeur;
    TNote MoyenneGenerale = kNoteSansValeur; // kNoteSansValeur when the class or group has no pupil
    uint32_t Professeur = 0;
    uint32_t AutreProfesseur = 0;            // a sub-service's teacher other than the service's
    uint32_t Matiere = 0;
    uint32_t SousMatiere = 0;                // a sub-service's, else 0
};
extern TEnteteAppreciationsReleve EnteteAppreciationsReleve;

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

// The rows in display order.
std::vector<LigneAppreciationReleve>& LignesAppreciationReleve();
// The sort column: "ColNomEleve" (any unknown name counts as it), "ColNomClasse", "ColNbDevoirs",
// "ColMoyenneEleve", "ColAffichageAppreciation".
extern std::string ColonneTriAppreciationReleve;
// How a row's appraisal becomes its lines: the whole stored text on one line, or, while the entry
// page shows the rows, the first characters the report-card layout shows wrapped at the page's
// appraisal column (NotesDonnees.EnvelopperAppreciationReleve). The printout, which wraps the whole
// text itself, asks for the whole text while it runs.
enum class DecoupageAppreciationReleve : uint8_t { TexteEntier, ColonneDeLaPage };
extern DecoupageAppreciationReleve DecoupageAppreciationsReleve;

// `parGroupes`: the groups view (the group's pupils; after the service's rows, those of the
// services of the same kind whose parent it is). A service without class files each row under the
// pupil's class over the period.
void ConstruireLignesAppreciationReleve(uint32_t service, uint32_t periode, bool avecLignes, bool parGroupes = false);
void LibererLignesAppreciationReleve();
void LignesAppreciationReleveSauverPosition();
void LignesAppreciationReleveRestaurerPosition();
// The row of that pupil position and service becomes current; False when there is none.
bool ChercherLigneAppreciationReleve(uint32_t positionEleve, uint32_t service);
// The current row: its rank in display order, -1 none.
int32_t& LigneAppreciationReleveCourante();
bool AllerLigneAppreciationReleve(int32_t rang);
// Reads the current row's appraisal into its lines; the number of lines, at least `minimum`.
int32_t CompterLignesAppreciationReleve(int32_t minimum, uint32_t periode);
void CompterLignesAppreciationsReleve(uint32_t periode);
void TrierLignesAppreciationReleve();

// Texts of the current row.
std::string LireNomEleveAppreciationReleve();
std::string LireNomClasseAppreciationReleve();
std::string LireSousMatiereAppreciationReleve();
std::string LireNotesAppreciationReleve();
std::string LireMoyenneAppreciationReleve();
std::string LireLigneAppreciationReleve(int32_t i);
std::string LireAppreciationReleve();
// Texts of the header.
std::string LireMoyenneGeneraleAppreciationReleve();
std::string LireMoyenneBasseAppreciationReleve();
std::string LireMoyenneHauteAppreciationReleve();

} // namespace tvl
