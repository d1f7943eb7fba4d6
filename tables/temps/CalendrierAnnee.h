#pragma once
// The school year's calendar as the time model reads it: the year's dates, open half-days and first
// weekday where the base keeps them, and the grid origin, the first day of the week that holds the
// year's first date. The periods' boundaries that follow the year are tables/structure/CalendrierPeriodes.
#include <cstdint>

#include "foundation/Domaine.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/FichierBasePourTables.h"

namespace tvl {

CalendrierBase LireCalendrier();
// Without a command of its own; on a connected shared base inside the bracket, so that the next
// one keeps it. Refused in consultation like every change.
void EcrireCalendrier(const CalendrierBase& c);

// The year's first date moved back to the calendar's first weekday.
double OrigineCalendrier(const CalendrierBase& c);
// Until it is fixed for the base, the origin follows the year's first date.
double OrigineGrille();
void FixerOrigineGrille(double origine);

// The dates of a week set: from the first day of its first week to the last of its last, within the
// school year; the year's last day for an empty set.
void DomaineDonnerDates(const TypeDomaineHebdomadaire& semaines, double& debut, double& fin);
// From the first day of week `premiere` to the last of week `derniere`, within the school year.
void SemainesDonnerDates(int32_t premiere, int32_t derniere, double& debut, double& fin);

void InitialiserCalendrierAnnee();
void FinaliserCalendrierAnnee();

} // namespace tvl
