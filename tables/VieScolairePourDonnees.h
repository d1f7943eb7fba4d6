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
#include "tables/personnes/Referentiels.h"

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
    // The three regime selections of the absence recaps: a new regime joins each selection that is
    // initialised, a deleted one leaves them.
    std::function<void(uint32_t regime)> AjouterRegime = [](uint32_t) {};
    std::function<void(uint32_t regime)> RetirerRegime = [](uint32_t) {};

    // The current record of each table: its first and last dates (the day of its place, date or
    // time); False without one, as by default.
    std::function<bool(double& debut, double& fin)> DatesAbsence = [](double&, double&) { return false; };
    std::function<bool(double& debut, double& fin)> DatesAbsenceRepas = [](double&, double&) { return false; };
    // Counts of the current pupil's events in [from, to], by kind 1-5; none by default.
    std::function<uint32_t(uint8_t genre, double de, double a)> CompterEvenements = [](uint8_t, double, double) { return 0u; };
    // The per-pupil absence recap or the absence display screen is active.
    std::function<bool()> EcranAbsencesEleveActif = [] { return false; };

    // With the meal absence current: its follow-up is created, its follow-ups deleted; no follow-up
    // by default.
    std::function<void()> CreerSuiviAbsenceRepas = [] {};
    std::function<void()> SupprimerSuivisAbsenceRepas = [] {};
    // With the absence current: its follow-up is created; its follow-ups are deleted.
    std::function<void()> CreerSuiviAbsence = [] {};
    std::function<void()> SupprimerSuivisAbsence = [] {};
    // The same with the lateness current.
    std::function<void()> CreerSuiviRetard = [] {};
    std::function<void()> SupprimerSuivisRetard = [] {};
    // Today's date; by default the system's, in its local time (the school's day, not UTC's).
    std::function<double()> Aujourdhui = [] { return std::floor(Maintenant()); };

    // What some pupil fields' changes need.
    std::function<void(uint32_t eleve, double date)> TronquerAbsencesApres = [](uint32_t, double) {};

    // The differences found by the absence-module import (a partial load skips the templates then).
    std::function<bool()> DifferencesImportAbsences = [] { return false; };
    // Sets a bit of that import's difference word (8: the public holidays differ); nothing without
    // school life.
    std::function<void(uint32_t bit)> NoterDifferenceImportAbsences = [](uint32_t) {};

    // The lateness of the class's pupils dated within the statistics period, each counted while its
    // pupil belonged to the class.
    std::function<uint32_t(uint32_t classe)> NombreRetardsClasse = [](uint32_t) { return 0u; };

    // Discipline (punishments and sanctions) in the recovery from another base: whether it is offered
    // (by default not, and the command reads no source), the count of a base slot, and the copy of
    // the source slot into the current base (nothing by default).
    std::function<bool()> RecuperationPunitionsSanctionsOfferte = [] { return false; };
    std::function<uint32_t(int base)> NombrePunitionsSanctions = [](int) { return 0u; };
    std::function<void(int source)> CopierPunitionsSanctions = [](int) {};

    // The staff's filters of the sanctions' givers and of the punishments' requesters are rebuilt.
    std::function<void()> ReconstruireFiltreDonneursSanctions = [] {};
    std::function<void()> ReconstruireFiltresDemandeursPunitions = [] {};
    // Some record of the pupil files, events, sanctions, punishments or communications refers to the
    // staff member; by default True while one of those tables is a placeholder holding records.
    std::function<bool(uint32_t agent)> AgentUtilise = [](uint32_t) {
        for (const char* tag : {".ODO", ".EVE", ".SAN", ".DOS", ".PUN", ".CMO"})
            if (SubstitutNonVide(tag)) return true;
        return false;
    };
    // The working date range of the absence recaps, set to the new year's dates when a new year's
    // base is built. Unset: no recap to bound.
    std::function<void(double debut, double fin)> BornerDatesRecapitulatifs = [](double, double) {};
};
extern VieScolairePourDonnees VieScolaireDonnees;

} // namespace tvl
