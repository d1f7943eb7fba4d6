#pragma once
// The notebook listing of one week: for a class, a teacher or a group, every course occurrence of the
// listing week in time order, a marker line before each day's courses, the notebook entry written for
// the occurrence and the work it sets. The weekly notebook view and the notebooks' control printout
// read the same lines and the same texts, so both show a week alike.
//
// The lines live in a temporary table of the record store owned by this unit (index 1 place, index 2
// date then start, index 3 course then entry); the windows read them as values, in index 1 order.
// The listing week is module state that lives as long as the program.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Domaine.h"

namespace tvl {

// The resource kinds of the listing, numbered as the resource views are.
enum GenreListeCoursCahier : int { kListeCahierProfesseur = 2, kListeCahierClasse = 3, kListeCahierGroupe = 4 };

// One line read as a value.
struct LigneListeCoursCahier {
    uint32_t Cours = 0;
    double Date = 0;
    double Debut = 0;  // time of day; 0:00 for a day marker
    double Fin = 0;
    uint32_t Cahier = 0;  // the notebook entry, 0 when none was written
    std::vector<uint32_t> Travaux;  // its work, in due-date order
    uint32_t Place = 0;  // absolute place of the occurrence
    bool Jour = false;   // the line stands for a whole day
};

// The listing week: empty at start; today's week on request.
const TypeDomaineHebdomadaire& SemaineListeCoursCahier();
void DefinirSemaineListeCoursCahier(const TypeDomaineHebdomadaire& semaines);
void ListeCoursCahierInitialiserSemaine();

// The table: created empty (any previous one freed first), freed with every line's work set.
void ListeCoursCahierCreer();
void ListeCoursCahierLiberer();
bool ListeCoursCahierExiste();
uint32_t ListeCoursCahierNombre();

// From the first day of the set's first week, not before the school year, to the last day of its
// last week, not after it.
void ListeCoursCahierDatesSemaines(const TypeDomaineHebdomadaire& semaines, double& premier, double& dernier);

// Whether a date is an open day of the school year, public holidays closed; the administration's
// rule, installed by the caller.
using JourOuvreListeCahier = std::function<bool(double date)>;

// The table recreated and filled for the listing week and the resource (0: an empty table).
void ListeCoursCahierConstruire(int genre, uint32_t ressource, const JourOuvreListeCahier& jourOuvre);
// The resource's occurrences between the two days added to the current table (the control printout
// fills it resource by resource).
void ListeCoursCahierAjouterRessource(int genre, uint32_t ressource, double premier, double dernier,
                                      const JourOuvreListeCahier& jourOuvre);
// The current course's occurrence in the listing week's first week added; the course walks call it.
// Always False: the walk goes on.
bool ListeCoursCahierAjouterCours(const JourOuvreListeCahier& jourOuvre);

// The lines in time order (index 1), a day's marker before its courses.
std::vector<LigneListeCoursCahier> ListeCoursCahierLignes();

// "du lundi 14 septembre 2026 au vendredi 18 septembre 2026": the listing week from its first open
// day to its last.
std::string ListeCoursCahierLibelleSemaine();
// The heading of a resource's week: "Cahier de textes de la classe 6A - Semaine du ...".
std::string ListeCoursCahierTitre(int genre, uint32_t ressource);

// The texts of a line. None moves a table's cursor.
// "Le mardi 15 septembre 2026".
std::string ListeCoursCahierLibelleJour(const LigneListeCoursCahier& l);
// "de 08h30 à 09h30".
std::string ListeCoursCahierLibelleHoraire(const LigneListeCoursCahier& l);
std::string ListeCoursCahierLibelleMatiere(const LigneListeCoursCahier& l);
// The course's teachers' names joined by ", ".
std::string ListeCoursCahierLibelleProfesseurs(const LigneListeCoursCahier& l);
// The class of a class's course, else its group.
std::string ListeCoursCahierLibelleClasseGroupe(const LigneListeCoursCahier& l);
std::string ListeCoursCahierLibelleClasse(const LigneListeCoursCahier& l);
std::string ListeCoursCahierLibelleGroupe(const LigneListeCoursCahier& l);
// The entry's long text, tabs made spaces; empty without entry.
std::string ListeCoursCahierContenu(const LigneListeCoursCahier& l);
// The due dates of the work to learn (to do), short format, each once, joined by ", ".
std::string ListeCoursCahierDatesAApprendre(const LigneListeCoursCahier& l);
std::string ListeCoursCahierDatesAFaire(const LigneListeCoursCahier& l);
// One line a work of that genre: "Pour le" (its key's text), due date, " - ", its text; CR LF between.
std::string ListeCoursCahierTravauxAApprendre(const LigneListeCoursCahier& l);
std::string ListeCoursCahierTravauxAFaire(const LigneListeCoursCahier& l);

void InitialiserListeCoursCahier();
void FinaliserListeCoursCahier();

} // namespace tvl
