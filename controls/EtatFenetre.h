#pragma once
// What the main window shares with the screens besides its routines: the selection of each resource
// view, the flags of the docked and active screens, the large-font flag with the tables indexed by
// the size classes, and the two ways of setting up a resource list. The main window writes the
// view-level state; the screens write their own flags and selections.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/RegistreCoquille.h"
#include "foundation/LongSet.h"

namespace tvl {

class TVyxCustomList;

// The resource views.
enum : int {
    kVueRessourceAucune = 0,
    kVueRessourceMatieres = 1,
    kVueRessourceProfesseurs = 2,
    kVueRessourceClasses = 3,
    kVueRessourceGroupes = 4,
    kVueRessourceEleves = 5,
    kVueRessourceResponsables = 6, // its set holds guardian references, not record numbers
    kVueRessourceMaitresStage = 7,
    kVueRessourcePersonnels = 8,
    kVueRessourceInspecteurs = 9,
};

// The selection of one resource view.
class TSelectionRessource {
public:
    TSelectionRessource();
    ~TSelectionRessource();
    TSelectionRessource(const TSelectionRessource&) = delete;
    TSelectionRessource& operator=(const TSelectionRessource&) = delete;

    // The view's list and the routine that refills it after a command; both set by the view.
    QWidget* Liste = nullptr;
    std::function<void()> Actualiser;
    // True while the view's form is docked in the main window (kept by the main window).
    bool Ancree = false;
    // The view's current element (the row the user is on), 0 for none.
    uint32_t Courant = 0;

    // The selected records, sorted; the order in which they were selected is kept beside them.
    const LongSet& Ensemble() const { return ensemble_; }
    const std::vector<uint32_t>& OrdreSelection() const { return ordre_; }
    uint32_t Nombre() const { return ensemble_.Nombre; }
    // The first in selection order, 0 without one.
    uint32_t Premier() const { return ordre_.empty() ? 0 : ordre_.front(); }
    // The record the view points to: its current element, else the first selected; 0 for none.
    uint32_t Element() const { return Courant ? Courant : Premier(); }
    bool Contient(uint32_t numero) const;
    // The list's selection, in the order the user made it (duplicates and zeros dropped).
    void Definir(const std::vector<uint32_t>& numeros);
    void Definir(const LongSet& ensemble);
    // A screen that chooses one record makes it the whole selection, so that the others follow.
    void Remplacer(uint32_t numero);
    void Vider();

private:
    LongSet ensemble_;
    std::vector<uint32_t> ordre_;
};

struct TSelectionsRessources {
    std::array<TSelectionRessource, kNombreVuesRessources> Vues;
    // The kind of the resource view shown (0 none), kept by the main window.
    int Genre = 0;
    // Out-of-range views give view 0's, which stays empty.
    TSelectionRessource& operator[](int vue);
    TSelectionRessource& Courante() { return (*this)[Genre]; }
    // Every set emptied and every flag cleared (a base is closed).
    void Reinitialiser();
};
extern TSelectionsRessources SelectionRessources;
inline int GenreSelectionCourante() { return SelectionRessources.Genre; }
// The class of the current resource view's selection (0 unless that view is the classes view), and
// the class of the classes view's, whichever view is shown. The pick lists of a class's teachers
// and of the pupils under their classes read them.
uint32_t ClasseSelectionCourante();
uint32_t ClasseVueClasses();

// Each tab's last page (its argument), kept by the main window; a click on a tab's button goes
// back to it.
extern std::array<int32_t, kNombreOnglets> PagesOnglets;
// The colour of the tab shown (0 without one).
uint32_t CouleurOngletCourant();

// The sub-page last asked of each tab of the settings dialog (all 0 at start-up); written only by
// the routine that opens the dialog, read by the menu form to tick the settings sub-menus.
extern std::array<int32_t, kNombreOngletsParametres> SousPagesParametres;

// The screens docked in the main window, set by each while it is docked.
struct TEcransAncres {
    bool FicheEleve = false;
    bool Bulletin = false;
    bool Releve = false;
    bool FicheBrevet = false;
    bool SuiviPluriannuel = false;
    bool Orientation = false;
    bool RecapAbsencesEleve = false;
    bool SuiviAbsences = false;
    bool SuivisEleve = false;
    bool GrilleAbsencesProfesseurs = false;
    bool Dispenses = false;
    bool RecapSanctionsEleve = false;
    // The page the pupil file shows (2: the internship page), set by it while docked.
    int PageFicheEleve = 0;
};
extern TEcransAncres EcransAncres;

// The screens active in their tab.
struct TEcransActifs {
    bool Donnees = false;
    bool ListesDiscipline = false;
    bool GrilleAbsences = false;
};
extern TEcransActifs EcransActifs;

// The screen the main window hosts now (null for none), set by the screen when it docks itself.
extern QWidget* EcranHebergeCourant;

// The current user's state is locked: the resource lists take no change, even for a user who may
// modify them.
struct TEtatUtilisateur {
    bool Verrouille = false;
};
extern TEtatUtilisateur EtatUtilisateur;

// --- Fonts and sizes. Set at start-up when the main window's reference font is 12 points.
extern bool GrandesPolices;
// The point size of a list's creation row: 8 with large fonts, else 7.
int TaillePoliceCreation();
// Tables by size class 1..10 (index 0 is class 1). The window's size gives classes 1..6 only: the
// upper classes are kept for the settings that may choose them.
inline constexpr std::array<int, 10> kPoliceListeGrandes = {8, 8, 8, 9, 10, 10, 10, 10, 10, 10};
inline constexpr std::array<int, 10> kPoliceListeNormales = {6, 7, 7, 7, 8, 8, 8, 8, 8, 8};
inline constexpr std::array<int, 10> kHauteurLignes = {16, 17, 18, 19, 20, 20, 20, 20, 20, 20};
// The width of a data panel for classes 0..10.
inline constexpr std::array<int, 11> kLargeurPanneauDonnees = {900, 400, 500, 600, 700, 800, 900, 1000, 1100, 1100, 1100};
// The value of a 1..10 table for a class, the class held within the table.
int ValeurParClasse(const std::array<int, 10>& table, int classe);
// A list's font size for a class, from the large or the normal column.
int TaillePoliceListe(int classe);
int HauteurLigneListe(int classe);
int LargeurPanneauDonnees(int classe);
// Rows in alternate colours: white when the alternation is off.
uint32_t CouleurAlternanceLignes(bool alternance, uint32_t couleur);

// --- Resource lists. Modifiable: a creation row under the title rows, and entries, deletions and
// moves allowed; turned into consultation while the user's state is locked. Consultation: no
// creation row, nothing changed from the list. Either may be called again at any time.
void ConfigurerListeRessourceModifiable(TVyxCustomList* liste);
void ConfigurerListeRessourceConsultation(TVyxCustomList* liste);

} // namespace tvl
