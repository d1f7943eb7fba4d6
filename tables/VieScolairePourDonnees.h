#pragma once
// What the data layers ask of school life (absences, lateness, discipline, follow-ups), installed by
// it. By default: no record, no event, no reason, nothing to copy or cut, no message.
#include <cstdint>
#include <cmath>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "tables/Referentiels.h"

namespace tvl {

struct VieScolairePourDonnees {
    // The school-life screens have a class filter; by default not, and the classes' choice neither
    // fills one nor remembers the class chosen.
    std::function<bool()> FiltreClassesOffert = [] { return false; };
    // That filter; by default an empty one nobody reads.
    std::function<LongSet&()> FiltreClasses = []() -> LongSet& {
        static LongSet aucun{};
        return aucun;
    };

    // The current record of each table: its first and last dates (the day of its place, date or
    // time); False without one, as by default.
    std::function<bool(double& debut, double& fin)> DatesAbsence = [](double&, double&) { return false; };
    // Counts of the current pupil's events in [from, to], by kind 1-5; none by default.
    std::function<uint32_t(uint8_t genre, double de, double a)> CompterEvenements = [](uint8_t, double, double) { return 0u; };
    // The per-pupil absence recap or the absence display screen is active.
    std::function<bool()> EcranAbsencesEleveActif = [] { return false; };

    // What some pupil fields' changes need.
    std::function<void(uint32_t eleve, double date)> TronquerAbsencesApres = [](uint32_t, double) {};

    // The lateness of the class's pupils dated within [de, a], each counted while its pupil belonged
    // to the class.
    std::function<uint32_t(uint32_t classe, double de, double a)> NombreRetardsClasse = [](uint32_t, double, double) { return 0u; };

    // Some record of the pupil files, sanctions, punishments or communications refers to the staff
    // member (the pupil events answer the staff's veto); by default True while one of those tables
    // is a placeholder holding records.
    std::function<bool(uint32_t agent)> AgentUtilise = [](uint32_t) {
        for (const char* tag : {".ODO", ".SAN", ".DOS", ".PUN", ".CMO"})
            if (SubstitutNonVide(tag)) return true;
        return false;
    };
};
extern VieScolairePourDonnees VieScolaireDonnees;

} // namespace tvl
