#pragma once
// What the screens ask of school life (absence entry and its screens), installed by it.
#include <cstdint>
#include <functional>

#include "foundation/Domaine.h"

namespace tvl {

class TVyxStringList;

// The current week alone, as a set of weeks.
TypeDomaineHebdomadaire SemaineDuJourEcrans();

struct VieScolairePourEcrans {
    // A pupil's absences are shown (docked), and their list; unset, no.
    std::function<bool()> AbsencesEleveAffichees = [] { return false; };
    std::function<TVyxStringList*()> ListeAbsencesEleve = [] { return static_cast<TVyxStringList*>(nullptr); };
    // The absence entry in place starts again (after a date was chosen); unset, nothing.
    std::function<void()> ReinitialiserSaisieEnPlace = [] {};
    // The weeks the connected teacher may see absences in; by default the current week alone.
    std::function<TypeDomaineHebdomadaire()> SemainesAbsencesAutoriseesEnseignant = [] { return SemaineDuJourEcrans(); };
    // The school-life screens whose periods are not absence periods (punishments lists, their
    // statistics and recap, the notebook recaps): one of them is docked. Unset: none.
    std::function<bool()> EcranHorsAbsencesAncre = [] { return false; };
    // What the school-year settings ask once the year's dates or its closed days have changed:
    // the absence screens' filters reset, the school-life tab's own date range (when it is the main
    // window's current tab), the pupil file's absences page and the absence-entry grid's weeks shown
    // again. Unset: nothing to do.
    std::function<void()> ReinitialiserFiltresAbsences = [] {};
    std::function<void(double debut, double fin)> DefinirPlageOngletVieScolaire = [](double, double) {};
    std::function<void()> ActualiserAbsencesApresCalendrier = [] {};
    // What the hour-grid settings ask once the grid changed: the absence grid's week computed again
    // (its cells are freed by the tables, tables/viescolaire/GrilleAbsences.h), and a pupil's
    // absence grid, shown for a week, made to the new grid's shape. Unset: no grid to redo.
    std::function<void()> GrilleAbsenceRecalculerSemaine = [] {};
    std::function<void()> AdapterGrilleAbsencesEleve = [] {};
    // While the statistics views 6 (absences) or 10 (lateness) are shown, column 2 of the classes
    // list gives, on the current class, the mean absence rate per pupil (hundredths of a percent) or
    // the lateness count, and the list sorts on 99999 less that value. By default none of these
    // views (0): the list has only the names.
    std::function<int()> VueCourante = [] { return 0; };
    std::function<uint32_t()> TauxMoyenClasseStatMotif = [] { return 0u; };
    std::function<uint32_t()> NombreRetardsClasseStatMotif = [] { return 0u; };
};
extern VieScolairePourEcrans VieScolaireEcrans;

} // namespace tvl
