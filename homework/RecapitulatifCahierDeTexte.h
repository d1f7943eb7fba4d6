#pragma once
// The notebook recap of a class or group: view 2 of the recap chooser. Every occurrence of the recap
// period whose subject is chosen gives a course row and an entry row, under a header per day (or per
// subject); the rows are values built for each request: the screen keeps its own, the recap
// printout builds its own for what it prints. Also the recap options (kept in the per-base user settings)
// and the recap period that the three notebook recaps share.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/PeriodeAbsence.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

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

// ---------------------------------------------------------------- rows

enum : uint8_t { kEnteteRecapAucun = 0, kEnteteRecapJour = 1, kEnteteRecapMatiere = 2 };

struct LigneRecapCahierDeTexte {
    double Date = 0;          // the occurrence's day (header: the day of the occurrence that made it)
    uint32_t Matiere = 0;
    uint32_t Groupe = 0;      // 0 for a course of the whole class
    uint32_t Place = 0;       // absolute place of the occurrence's start; 0 in headers
    uint32_t Cahier = 0;      // notebook entry, 0 none
    uint32_t Cours = 0;
    std::vector<uint32_t> Travaux; // entry rows: the entry's works ascending (empty when not shown)
    int32_t LignesCourantes = 0;
    int32_t LignesDeployees = 0;
    int32_t LignesRepliees = 0;
    int32_t AApprendre = 0;   // entry rows: lines of work to learn; course rows: works to learn
    int32_t AFaire = 0;       // entry rows: lines of work to do; course rows: works to do
    uint8_t LigneCours = 0;   // 1 in course rows
    uint32_t CleGroupe = 0;   // first place of the day, or the subject when sorted by subject
    uint8_t GenreEntete = 0;  // kEnteteRecap...
    uint8_t Deploye = 0;      // entry rows: 1 shows the full text
};

// The widths the entry rows' lines are counted at (content column, work column) and the list's
// font size; the screen's layout sets them, the defaults are the widest size class's.
struct MesuresRecapCahierDeTexte {
    int LargeurContenu = 625;
    int LargeurTravail = 365;
    int Police = 8;
};
// The recap screen's layout, which the other recaps' line counts follow too.
extern MesuresRecapCahierDeTexte MesuresRecapCDT;
// Lines the text wraps into at that width and font size (points), at least 1.
int32_t CompterLignesTexteRecap(const std::string& texte, int largeur, bool gras, int police);

// What the rows are built for: the class or group, the subjects chosen (sorted record numbers), the
// recap options, the period and the widths of the list that shows them.
struct DemandeRecapCahierDeTexte {
    CibleRecapCahierDeTexte Cible;
    std::vector<uint32_t> Matieres;
    OptionsRecapCahierDeTexte Options;
    PeriodeRecapCahierDeTexte Periode;
    MesuresRecapCahierDeTexte Mesures;
};
// The request of those subjects with the saved options and the recap period as they are.
DemandeRecapCahierDeTexte DemandeRecapCahierDeTexteCourante(const CibleRecapCahierDeTexte& cible, const std::vector<uint32_t>& matieres);

// The rows for the request in display order (group key, place, a header first, class before group,
// a course row before its entry row); rows for no class or group, or no subject, none.
std::vector<LigneRecapCahierDeTexte> LignesRecapCahierDeTexte(const DemandeRecapCahierDeTexte& demande);

// ---------------------------------------------------------------- a row's texts

void LireTexteCahierNonRempli(std::string& texte);
std::string CategorieLigneRecap(const LigneRecapCahierDeTexte& l);
std::string DateLigneRecap(const LigneRecapCahierDeTexte& l);
std::string MatiereLigneRecap(const LigneRecapCahierDeTexte& l);
std::string LibelleTitreLigneRecap(const LigneRecapCahierDeTexte& l);
// The times, then with several subjects the date (sorted by subject) or the subject, then the
// category.
std::string LibelleCoursLigneRecap(const LigneRecapCahierDeTexte& l, bool plusieursMatieres, bool triParMatiere);
std::string InfoCoursLigneRecap(const LigneRecapCahierDeTexte& l);
std::string TitreCahierLigneRecap(const LigneRecapCahierDeTexte& l);
std::string ContenuLigneRecap(const LigneRecapCahierDeTexte& l);
std::string TitreEtContenuLigneRecap(const LigneRecapCahierDeTexte& l, const std::string& separateur);
std::string TravauxLigneRecap(const LigneRecapCahierDeTexte& l, const std::string& separateur);
std::string GenresTravauxLigneRecap(const LigneRecapCahierDeTexte& l);

void InitialiserRecapitulatifCahierDeTexte();
void FinaliserRecapitulatifCahierDeTexte();

} // namespace tvl
