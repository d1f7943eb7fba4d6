#pragma once
// The tests list: one row per listed test of the selected period that the user may see, two sort
// criteria, the totals of the selection, and the commands that change every selected test at once.
// The selection is a set of test records kept beside the rows, so it survives their rebuilds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

struct LigneListeDevoir {
    uint32_t Devoir = 0;
    uint32_t Matiere = 0, SousMatiere = 0, Classe = 0, Groupe = 0, Professeur = 0;
    int32_t Cle1 = 0, Cle2 = 0;
    TNote Haute = 0, Basse = 0, Mediane = 0;
    uint32_t Etat = 0;  // bit 1 locked, bit 2 a link in a closed period
};

// The column names, numbered as the sort keys count them (16 is not a column).
extern const char* const kColonnesListeDevoirs[18];
int NumeroColonneListeDevoirs(const std::string& nom);

struct EtatListeDevoirs {
    std::vector<LigneListeDevoir> Lignes;  // in display order once sorted
    int Tri1 = 0, Tri2 = 1;                // column numbers of the two criteria
    bool Reconstruire = true;
};
EtatListeDevoirs& ListeDevoirs();
// The list's selection, as test record numbers.
LongSet& SelectionDevoirs();
// Emptied when the main base's tables are freed: its numbers mean nothing in the next base.
void ViderSelectionDevoirs();
void InitialiserSelectionDevoirs();
void LibererSelectionDevoirs();

// Whether the connected teacher sees the current test: no teacher connected, his own services', or,
// with the extended view, those of the classes he is head teacher of.
bool DevoirVisibleDuProfesseurConnecte();
// The teacher column: no teacher connected, or the connected teacher has the extended view flag.
bool ColonneProfesseurListeDevoirsVisible();

// The rows rebuilt (when the flag asks), keys computed, sorted, the selection trimmed to the rows.
void ConstruireLignesDevoirs();
// The rows of the printout: every test of the period, listed or not, that the user may print (his
// own; every test when no teacher is connected or his profile shows the others' services, unless
// his extended view hides their data); keys computed and sorted as on screen.
void ConstruireListeDevoirsImpression();
// Every selected row has the class and the group of the first one (False without a selection).
bool SelectionMemeClasseEtGroupe();
// The data row (1 = first) of a test, 0 when it has none.
int LigneDuDevoir(uint32_t devoir);
int32_t CleTriDevoir(const LigneListeDevoir& l, int colonne, bool premier);

uint32_t CompterDevoirsDansPeriode();
uint32_t CompterDevoirsNonSupprimes();
// "Liste des devoirs shown / in period / not deleted".
std::string TitreListeDevoirs();

// The values common to every selected test, blank where they differ; the raw average of averages.
struct TotauxDevoirs {
    std::string Professeur, Classe, Matiere, SousMatiere, Date, Periodes1, Periodes2, Commentaire, Bareme, Moyenne;
    bool Groupe = false;
};
TotauxDevoirs CalculerTotauxDevoirs();

// The pupils' marks of the single selected test (empty otherwise), in name order or, sorted on the
// mark, the non-numeric marks first then the numbers from the lowest.
struct NoteEleveListe {
    uint32_t Eleve = 0;
    TNote Note = 0;
};
std::vector<NoteEleveListe> NotesDuDevoirSelectionne(bool triParNote);

// The texts of the cells.
std::string TexteCelluleDevoir(const LigneListeDevoir& l, int colonne);
std::string LibellesPeriodesDevoir(uint32_t devoir, bool principale);

// List operations.
void SelectionnerTousLesDevoirs();
void AfficherTousLesDevoirs();
void GarderDevoirsSelectionnes();
void RetirerDevoirsSelectionnes();

// The commands over the selection: each tells what cannot change, asks when only part will, asks
// the value, then changes what may change. The refresh callback is called when data changed.
// Refused, with its message, without the right to enter marks in modification mode: every command
// below and the list's in-place editors ask it before anything else.
bool RefuserSansSaisieNotes();
void SupprimerDevoirsSelectionnes();
void ModifierCommentaireDevoirsSelectionnes();
void ModifierCoefficientDevoirsSelectionnes();
void ChangerDateDevoirsSelectionnes();
void VerrouillerDevoirsSelectionnes(bool verrouiller);
void ModifierFacultatifDevoirsSelectionnes(int ligne);  // 1 not optional, 2 bonus, 3 as a mark
// The period the chooser gave (0: none, for the secondary period only) set on the selected tests
// that may change.
void ModifierPeriodeDevoirsSelectionnes(bool principale, uint32_t periode);

uint32_t CompterDevoirsSelectionnesNonModifiables();
uint32_t CompterDevoirsSelectionnesClotures();
bool DevoirsSelectionnesDuProfesseurConnecte();
// The selected tests not closed, the teacher's, whose lock differs from the state asked; the unlocked
// ones among them.
uint32_t CompterDevoirsSelectionnesAVerrouiller(bool etat);
uint32_t CompterDevoirsSelectionnesNonVerrouilles();
// The optional command may run: marks entry allowed, every selected test unlocked and the teacher's.
bool DevoirsSelectionnesFacultatifModifiables(bool saisieNotesPermise);

// The selected tests share one period scheme: a class service's class, or the classes of a group's
// pupils at the test's date (False without a selection).
bool DevoirsSelectionnesMemeGenrePeriode();

// The values the comment, coefficient and date commands ask: the dialogs, which tests may answer
// in their place.
struct QuestionsListeDevoirs {
    std::function<bool(std::string& texte)> Commentaire;
    std::function<bool(TNote& coefficient)> Coefficient;
    std::function<bool(double& date)> Date;
    QuestionsListeDevoirs();
};
extern QuestionsListeDevoirs QuestionsDevoirs;

// The printout of the list: the tests of one of its three sources, and each as a printed row.
enum class SourceImpressionDevoirs : uint8_t { Selection, Extraction, Tout };
// The selected rows in the list's order; every row of the list; or the rows of every test the user
// may print, sorted as the list sorts (built aside: the list keeps its rows and its selection).
std::vector<LigneListeDevoir> DevoirsAImprimer(SourceImpressionDevoirs source);

struct LigneImpressionDevoir {
    std::string Professeur, Classe, Matiere, SousMatiere, DateCreation, Date, Periode1, Periode2, Facultatif, Commentaire,
        Moyenne, Haute, Basse, Mediane, Coefficient, Etat;
    uint32_t CouleurProfesseur = 0, CouleurClasse = 0;  // 0x00BBGGRR
    bool Verrouille = false, Importe = false;
};
LigneImpressionDevoir LigneImpressionDuDevoir(const LigneListeDevoir& l);
// The printout shows the imported column instead of the teacher's for a connected teacher who is
// head teacher of no class.
bool ColonneImporteImpressionDevoirs();

// The list screen shown again (defined with the screen, marks/devoirs/EcnLstDevoir); nothing while
// it is not shown.
void ActualiserListeDevoirs();

} // namespace tvl
