#pragma once
// The guidance statistics of a set of pupils: at one or two steps, the wish-1 entries counted on up
// to four grouping levels taken from a statistics model (the four smallest order codes of its shown
// rubriques), one detail row per entry and a subtotal row with its count and percentage for every
// group. Rows are kept in display order: per slot (0 upper step, 1 lower), the shown rows first in
// group order, each subtotal ahead of its group, then the hidden ones. The screen and the printout
// read them through the current row.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/orientation/TvlModeleOrientation.h"

namespace tvl {

enum RubriqueStatOrientation : int {
    kRubStatNiveau = 0,
    kRubStatClasse = 1,
    kRubStatNature = 2,
    kRubStatOrientation = 3,
    kRubStatSpecialite = 4,
    kRubStatEleve = 5,
    kRubStatSexe = 6,
    kRubStatEtabOrigine = 7,
    kRubStatZone = 8,
    kRubStatSecteur = 9,
    kRubStatCSP = 10,
    kRubStatOptions = 11,
    kRubStatCycle = 12,
    kRubStatEtabAccueil = 13,
    kRubStatOrigine = 14,
};

// A group value that is missing: sorts after every real value.
constexpr int32_t kCleStatOrientationSansValeur = 50000;

struct LigneStatOrientation {
    uint8_t Etape = 0;   // slot: 0 upper step, 1 lower step
    uint8_t Visible = 1; // shown in the list
    int32_t Cles[4] = {0, 0, 0, 0};
    uint32_t Valeurs[kNombreRubriquesOrientation] = {};
    int32_t Nombre = 0;       // subtotal rows: the detail rows of the group
    float Pourcentage = 0.0f; // subtotal rows: Nombre / detail rows of the slot × 100
    uint32_t Id = 0;          // the row's identity while it moves in the order
};

// 1 to 3 for a subtotal of that level, 4 for a detail row.
int GenreLigneStatOrientation(const LigneStatOrientation& l);

// The rubriques' column names, their fixed names as the user reads them, and their title keys.
const char* NomRubriqueStatOrientation(int rubrique);
std::string LibelleRubriqueStatOrientation(int rubrique);
const char* CleTitreRubriqueStatOrientation(int rubrique);

struct TypeStatOrientation {
    uint32_t CodesNiveaux[4] = {14, 14, 14, 14};
    uint32_t NiveauEleve = 0; // 1 to 3: the grouping level the pupil rubrique fills; 0 none
    std::vector<LigneStatOrientation> Lignes;
    int Courante = -1; // index in Lignes, -1 none
    std::vector<uint32_t> Pile;
    ModeleOrientation Modele{};
    // What the printout titles with, set by the screen: the upper step's long label, the model's name.
    std::string LibelleEtapeHaute, NomModele;
};

// The work set the screen shows; null while none is open.
extern TypeStatOrientation* StatOrientationCourante;
// The detail level (1 to 4) of the level buttons; 1 at start, kept across builds.
extern int NiveauDetailStatOrientation;

// The grouping levels of a model: the four smallest order codes below 14 of its shown rubriques
// (14 for a level no such rubrique fills), and the pupil level.
void NiveauxStatOrientation(const ModeleOrientation& modele, uint32_t codes[4], uint32_t& niveauEleve);
// The grouping level (0 to 3) a rubrique fills in the model, -1 none. A level that no shown
// rubrique fills groups nothing, so a hidden rubrique never splits a group.
int NiveauRubriqueStatOrientation(const TypeStatOrientation& s, int rubrique);

// The pupils counted, each once. Classes: the pupils of each class over the school year whose class
// over the year is that class (a pupil who moved counts under his last class). Teachers: every pupil
// of the teachers' services over the school year.
void ElevesStatOrientationClasses(const std::vector<uint32_t>& classes, LongSet& eleves);
void ElevesStatOrientationProfesseurs(const std::vector<uint32_t>& professeurs, LongSet& eleves);

// Rebuilds the current work set for the pupils (record numbers) at the upper step (a guidance
// kind, 1 to 6) and the lower one (0 none) with the model.
void StatOrientationConstruire(const LongSet& eleves, uint8_t etapeHaute, uint8_t etapeBasse,
                               const ModeleOrientation& modele);
void StatOrientationLiberer();
uint32_t StatOrientationCompterLignes(uint8_t etape);
bool StatOrientationAllerALaLigne(uint32_t n, uint8_t etape);
bool StatOrientationAllerPremiereVisible(uint8_t etape);
void StatOrientationBasculer();
// genre: 0 every row, 1 to 3 the subtotals of that level, 4 the detail rows. True when stopped.
bool StatOrientationParcourir(const std::function<bool(const LigneStatOrientation&)>& rappel, uint8_t etape,
                              bool visiblesSeulement, int genre);
void StatOrientationSauverPosition();
void StatOrientationRestaurerPosition();
const LigneStatOrientation* StatOrientationLigneCourante();

// The text of a rubrique in the current row (empty without one) and its percentage.
std::string StatOrientationTexte(int rubrique);
std::string StatOrientationTextePourcentage();
// The same for any row.
std::string TexteRubriqueStatOrientation(const LigneStatOrientation& l, int rubrique);
std::string TextePourcentageStatOrientation(const LigneStatOrientation& l);

// The personalisation of the columns. The two lists: the shown rubriques in order-code order, the
// hidden ones in rubrique order.
void ListesPersonnalisationStatOrientation(const ModeleOrientation& m, std::vector<uint32_t>& montrees,
                                           std::vector<uint32_t>& cachees);
// A move between the lists: a rubrique is shown exactly when it is in the shown list; codes kept.
void VisiblesPersonnalisationStatOrientation(ModeleOrientation& m, const std::vector<uint32_t>& montrees);
// An arrow's move, the shown list already reordered: the shown rubriques take the codes 1..k in list
// order, the hidden ones k+1..15 in rubrique order, so that the codes stay distinct.
void RenumeroterPersonnalisationStatOrientation(ModeleOrientation& m, const std::vector<uint32_t>& montrees);

// The model of that record number, none when it is gone.
std::optional<ModeleOrientation> LireModeleStatOrientation(uint32_t numero);
// Writes it back as one journalled change; False when it is gone.
bool EcrireModeleStatOrientation(uint32_t numero, const ModeleOrientation& m);
// The models in name order (record numbers) and their names.
std::vector<uint32_t> ModelesStatOrientation();
std::string NomModeleStatOrientation(uint32_t numero);

} // namespace tvl
