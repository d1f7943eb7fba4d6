#pragma once
// The notebook recap of a class or group: view 2 of the recap chooser. Every occurrence of the recap
// period whose subject is chosen gives a course row and an entry row, under a header per day (or per
// subject); the rows go into a temporary record-store table that the list and the recap printout
// both read through the getters below. Also the recap options (kept in the per-base user settings)
// and the recap period that the three notebook recaps share.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dialogs/PeriodeAbsence.h"
#include "foundation/Domaine.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

struct TTableStockage;
class TObjetDomaine;

// ---------------------------------------------------------------- options and period

struct OptionsRecapCahierDeTexte {
    bool AfficherTravail = true;
    bool UniquementRemplis = true;
    bool CoursEnGroupe = true;
    bool TriParMatiere = false;
    // Day index 0 Monday to 6 Sunday.
    std::array<bool, 7> Jours{true, true, true, true, true, true, true};
    // Not saved.
    bool Deploye = false;
    uint32_t CoursAAfficher = 0; // course record number, 0 none
};
extern OptionsRecapCahierDeTexte OptionsRecapCDT;
void InitialiserOptionsRecapCahierDeTexte();
void InitialiserJoursRecapCahierDeTexte();

// The recap period: a week set of the school year and its two dates. Empty at start.
struct PeriodeRecapCahierDeTexte {
    TypeDomaineHebdomadaire Semaines{};
    PeriodeDates Dates;
};
extern PeriodeRecapCahierDeTexte PeriodeRecapCDT;
// The selector prepared for the school year; an empty week set becomes the current week; the
// selector shows the set and the dates follow it.
void InitialiserDomaineRecap(TObjetDomaine& objetDomaine);
// The period chooser's dates taken as the recap period (whole days, the weeks between them), shown
// on the recap's week selector when it has one.
void PrendrePeriodeRecap(const PeriodeDates& p, TObjetDomaine* selecteur);
// A recap list's column title: the key's text, bold, centred on as many lines as it takes, on the
// list's title colour.
void DessinerTitreColonneRecap(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor fond, const char* cle);
// The dates derived from the week set.
void DonnerDatesRecap();
// The recap's week selector changed: an empty choice is undone; otherwise its weeks and their dates
// become the recap period and the docked period chooser follows. True when the screen is still to
// be refreshed, that is when the chooser's answer (which counts in rafraichissements) did not.
bool PrendreSemainesRecap(TObjetDomaine& selecteur, const int& rafraichissements);
// The week set becomes the current week; when that changes it, the dates follow and the docked
// period chooser is updated.
void PlacerRecapSurSemaineCourante();

// The class or group a recap is built for, given with each build.
struct CibleRecapCahierDeTexte {
    bool Groupes = false;
    uint32_t Numero = 0; // 0 none
};

// ---------------------------------------------------------------- row table

enum : uint8_t { kEnteteRecapAucun = 0, kEnteteRecapJour = 1, kEnteteRecapMatiere = 2 };

struct LigneRecapCahierDeTexte {
    double Date;          // the occurrence's day (header: the day of the occurrence that made it)
    uint32_t Matiere;
    uint32_t Groupe;      // 0 for a course of the whole class
    uint32_t Place;       // absolute place of the occurrence's start; 0 in headers
    uint32_t Cahier;      // notebook entry, 0 none
    uint32_t Cours;
    LongSet Travaux;      // entry rows: the entry's works ascending (empty when not shown); owned
    int32_t LignesCourantes;
    int32_t LignesDeployees;
    int32_t LignesRepliees;
    int32_t AApprendre;   // entry rows: lines of work to learn; course rows: works to learn
    int32_t AFaire;       // entry rows: lines of work to do; course rows: works to do
    uint8_t LigneCours;   // 1 in course rows
    uint32_t CleGroupe;   // first place of the day, or the subject when sorted by subject
    uint8_t GenreEntete;  // kEnteteRecap...
    uint8_t Deploye;      // entry rows: 1 shows the full text
};
static_assert(offsetof(LigneRecapCahierDeTexte, Travaux) == 32 && sizeof(LigneRecapCahierDeTexte) == 80);

// Index 1: display order; index 2: (group key, header kind), a block's header.
constexpr uint32_t kIndexAffichageRecapCDT = 1, kIndexEnteteRecapCDT = 2;

// The table of the last build (null before the first and once the screen is hidden).
TTableStockage* TableRecapCahierDeTexte();
void LibererTableRecapCahierDeTexte();
uint32_t NombreLignesRecapCahierDeTexte();
// The table's cursor on the row at that position of the display order (from 1).
bool AllerALigneRecapCahierDeTexte(uint32_t position);
// The current row (the table must exist).
const LigneRecapCahierDeTexte& LigneRecapCourante();

// The table recreated for the class or group over the recap period and filled with the occurrences
// of the subjects (sorted record numbers).
void ConstruireRecapCahierDeTexte(const CibleRecapCahierDeTexte& cible, const LongSet& matieres);

// The widths the entry rows' lines are counted at (content column, work column) and the list's
// font size; the screen's layout sets them, the defaults are the widest size class's.
struct MesuresRecapCahierDeTexte {
    int LargeurContenu = 625;
    int LargeurTravail = 365;
    int Police = 8;
};
extern MesuresRecapCahierDeTexte MesuresRecapCDT;
// Lines the text wraps into at that width, at least 1.
int32_t CompterLignesTexteRecap(const std::string& texte, int largeur, bool gras);

// ---------------------------------------------------------------- getters of the current row

void LireTexteCahierNonRempli(std::string& texte);
void LireCategorieLigneRecap(std::string& texte);
std::string LireDateLigneRecap();
std::string LireMatiereLigneRecap();
std::string LireLibelleTitreLigneRecap();
std::string LireLibelleCoursLigneRecap(bool plusieursMatieres);
std::string LireInfoCoursLigneRecap();
std::string LireTitreCahierLigneRecap();
std::string LireContenuLigneRecap();
std::string LireTitreEtContenuLigneRecap(const std::string& separateur);
std::string LireTravauxLigneRecap(const std::string& separateur);
std::string LireGenresTravauxLigneRecap();

void InitialiserRecapitulatifCahierDeTexte();
void FinaliserRecapitulatifCahierDeTexte();

} // namespace tvl
