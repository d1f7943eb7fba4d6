#pragma once
// What the screens ask of the timetable, installed by it. By default: no course chosen, nothing
// checked at idle time.
#include <cstdint>
#include <functional>

namespace tvl {

class TCustomGrilleZoom;

struct EmploiDuTempsPourEcrans {
    // The check of an automatic import of the timetable products' files, run at idle time.
    std::function<void()> VerifierImportAutomatique = [] {};
    // The course chosen in the timetable: a class's list then shows the pupils of the course's
    // group, or of its class for a class course. Unset: no course chosen.
    std::function<bool(uint32_t& classe, uint32_t& groupe)> CoursChoisi = [](uint32_t&, uint32_t&) { return false; };
    // The correspondence screen of the timetable's import: the element being matched keeps no
    // correspondent (the selection dialog's Cancel); unset, nothing.
    std::function<void()> MarquerElementSansCorrespondant = [] {};
    // The course-pupils screen lists by class, by group; unset, neither.
    std::function<bool()> ModeClasseElevesParCours = [] { return false; };
    std::function<bool()> ModeGroupeElevesParCours = [] { return false; };
    // While the class timetable screen is shown (and the notebook entry screen is not open): its
    // week grid, where a course chosen on any grid is refreshed, and the screen taking that course
    // for the class's pupil list. Hidden: no grid, nothing taken.
    std::function<TCustomGrilleZoom*()> GrilleEmploiDuTempsClasse = [] { return static_cast<TCustomGrilleZoom*>(nullptr); };
    std::function<void(uint32_t cours)> PrendreCoursChoisiClasse = [](uint32_t) {};
};
extern EmploiDuTempsPourEcrans EmploiDuTempsEcrans;

} // namespace tvl
