#pragma once
// The punishment (or sanction) statistics over a period: one line per chosen class, then one per
// reason inside it (the line without reason first), one column per nature; each count with its
// share of the nature's total, each line with its number per pupil of the class. Rebuilt at each
// computation from what the base holds, held by value, never saved.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// A line: the class record and its position in the classes' name index; the reason record (a
// pupil-file object of category 0, 0 for the line without reason) and its position in that table's
// display order; the number per pupil; a class line or a reason line; shown or folded away.
struct LigneStatPunition {
    uint32_t Classe = 0;
    uint32_t PositionClasse = 0;
    uint32_t Motif = 0;
    uint32_t PositionMotif = 0;
    double Moyenne = 0;
    uint8_t LigneClasse = 0;
    uint8_t Visible = 1;
};

// A count: its line's position (from 1) in the lines' order, the nature's position in the natures'
// display order, the count and its share (percent) of the nature's total.
struct CompteStatPunition {
    uint32_t Classe = 0;
    uint32_t Ligne = 0;
    uint32_t Nature = 0;
    int32_t Nombre = 0;
    double Part = 0;
    uint8_t LigneClasse = 0;
};

struct TotalNatureStat {
    uint32_t Nature = 0;
    int32_t Total = 0;
    double Pourcentage = 0;
};

struct DemandeStatPunition {
    bool Punitions = true;        // else sanctions
    std::vector<uint32_t> Classes; // record numbers
    double Debut = 0, Fin = 0;     // both included
    bool Deploiement = true;       // the reason lines shown
};

struct DonneesStatPunitionSanction {
    DemandeStatPunition Demande;
    // In display order: shown first, then class, the class line before its reason lines, the line
    // without reason first, then the reasons in label order.
    std::vector<LigneStatPunition> Lignes;
    // In (line, nature) order.
    std::vector<CompteStatPunition> Comptes;
    // In nature order; a nature without punishment has none.
    std::vector<TotalNatureStat> TotauxNatures;
    double MoyenneGenerale = 0;
    bool MoyenneGeneraleDefinie = false;
    // The rows the shared readers read (from 0).
    size_t LigneCourante = 0, CompteCourant = 0, TotalCourant = 0;
};

// The screen's settings, process-wide: punishments (else sanctions), reason lines shown, the chosen
// classes (record numbers, ascending), the period.
extern bool ModeStatPunitions;
extern bool DeploiementClassesStat;
extern std::vector<uint32_t> ClassesStatPunition;
struct PeriodeStat {
    double Debut = 0, Fin = 0;
};
extern PeriodeStat PeriodeStatPunition;
// The data while the screen is docked, else null.
extern DonneesStatPunitionSanction* StatPunitionCourante;

// Every active class with a name that is not historical, when none is chosen.
void RemplirClassesStatPunition();
// The request of the settings above.
DemandeStatPunition DemandeStatPunitionCourante();

DonneesStatPunitionSanction ConstruireStatPunitionSanction(const DemandeStatPunition& demande);
// The same into the current data, under the wait window, from the settings.
void CalculerStatPunitionSanction();
// The lines shown or folded (every reason line, or those of one class record), then the counts
// rebuilt over the new line positions; totals and averages stay as computed.
void DeplierLignesStatPunition(DonneesStatPunitionSanction& d, bool visible, uint32_t classe = 0);
void StatPunitionRecompter(DonneesStatPunitionSanction& d);

// The shared readers over the current data.
uint32_t StatPunitionNombreLignesVisibles();
bool StatPunitionAllerALaLigne(uint32_t position); // from 1
bool StatPunitionTrouverCompte(uint32_t ligne, uint32_t nature);
bool StatPunitionTrouverTotalNature(uint32_t nature);
void StatPunitionLibelleLigne(std::string& texte);
void StatPunitionTexteMoyenneLigne(std::string& texte);
void StatPunitionTexteMoyenneGenerale(std::string& texte);
void StatPunitionTexteCompte(std::string& texte);
void StatPunitionTextePartCompte(std::string& texte);
void StatPunitionTexteTotalNature(std::string& texte);
void StatPunitionTextePartNature(std::string& texte);
void StatPunitionNomClasseCompte(std::string& texte);
uint32_t StatPunitionNombreLignesClasse();

// Some data's line positions, counts and totals, read without a current row.
uint32_t NombreLignesVisiblesStat(const DonneesStatPunitionSanction& d);
const CompteStatPunition* CompteStat(const DonneesStatPunitionSanction& d, uint32_t ligne, uint32_t nature);
const TotalNatureStat* TotalNatureStatDe(const DonneesStatPunitionSanction& d, uint32_t nature);
std::string LibelleLigneStat(const LigneStatPunition& l);
// "0,00" and "(0,00%)": two decimals, decimal comma, the percent sign not scaling the value.
std::string TexteDeuxDecimalesStat(double valeur);

void InitialiserStatPunitions();
void FinaliserStatPunitions();

} // namespace tvl
