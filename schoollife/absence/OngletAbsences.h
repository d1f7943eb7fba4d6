#pragma once
// The attendance tab (main tab 6): a page control whose seven pages host the absence page, the
// follow-up, the mail merge, the recaps, the absence and lateness statistics and the exemption
// page. It also keeps the school-life date range the hosted screens share, and the weeks that a
// connected teacher and a consulting user may see.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/RegistreCoquille.h"
#include "foundation/Domaine.h"

namespace tvl {

constexpr int kOngletVieScolaire = 6;
constexpr uint32_t kCouleurOngletVieScolaire = 0x00FF6699;

// The pages of the page control.
enum : int {
    kPageSaisieAbsences = 0,
    kPageSuivi = 1,
    kPagePublipostage = 2,
    kPageRecapitulatifs = 3,
    kPageStatistiquesAbsences = 4,
    kPageStatistiquesRetards = 5,
    kPageDispenses = 6,
    kNombrePagesVieScolaire = 7
};

// The school-life date range from weeks of the year, clipped to the school year.
void DefinirPeriodeVieScolaireSemaines(int32_t premiere, int32_t derniere);
// The display period from a week set, then the range from its first and last weeks.
void DefinirPeriodeVieScolaireDomaine(const TypeDomaineHebdomadaire& semaines);
// Both dates into the range and into the display period.
void DefinirPeriodeVieScolaire(double de, double a);
// "Semaine 3 (du 15/09/2025 au 19/09/2025)" for the week index from 0.
std::string TexteSemaineAbsences(int32_t indice);
// The weeks the connected teacher may consult.
TypeDomaineHebdomadaire SemainesConsultablesProfesseur();
// The weeks a user in consultation mode may consult.
TypeDomaineHebdomadaire SemainesConsultablesConsultation();
// The weeks the logged-in user may see: a consulting user's, a connected teacher's, every week
// else.
TypeDomaineHebdomadaire SemainesConsultablesUtilisateur();

// The weeks around today that may be consulted: every week of the year, or the current week with
// `apres` weeks after and `avant` before, within 1..52; none when today is outside the school year.
TypeDomaineHebdomadaire SemainesConsultables(bool toutes, int32_t apres, int32_t avant);

// The pages the logged-in user may see now.
bool PageVieScolaireVisible(int page);
// From the page asked (the first one when out of range), the first page visible, going round
// after the last; -1 when none is.
int PageVisibleDepuis(int demandee, const std::function<bool(int page)>& visible);
// The page shown, -1 when the tab is not.
int PageVieScolaireCourante();
// The tab's page control while it is shown, else null.
QWidget* OngletsVieScolaire();

// The screen of a page other than the absence and exemption pages (follow-up, mail merge, recap
// and statistics), from its module start; a page nobody registered shows an empty panel. Its
// Activer receives the page index, its Actualiser 1 when the rows are to be rebuilt.
void InscrirePageVieScolaire(int page, TVueCoquille vue);

// A criterion's label on the school-life lists: "(" + the all-text + ")" when every item is chosen,
// else "(n/total : first...)" with every name joined by "-" in the hint.
struct LibelleCritere {
    std::string Texte, Astuce;
};
LibelleCritere LibelleEnsembleChoisi(const std::vector<std::string>& noms, uint32_t total, const std::string& tous);

void InitialiserOngletVieScolaire();
void FinaliserOngletVieScolaire();

} // namespace tvl
