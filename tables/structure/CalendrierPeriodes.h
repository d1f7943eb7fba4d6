#pragma once
// The school year's dates as the period model sees them: the year's first and last dates, the
// marking range, the six boundaries of the standard periods, the grid origin. Default boundaries
// are computed from the year, kept inside it when its last date moves, and the origin is the
// first day of the week that holds the year's first date.
#include <array>
#include <cstdint>
#include <functional>

#include "recordstore/FichierBasePourDonnees.h"
#include "tables/FichierBasePourTables.h"
namespace tvl {

constexpr uint32_t CM_MODIFIER_ANNEESCOLAIRE = 0x80010003;
constexpr uint32_t CM_MODIFIER_DATENOTATIONDEBUT = 0x80010005;
constexpr uint32_t CM_MODIFIER_DATENOTATIONFIN = 0x80010006;
constexpr uint32_t CM_MODIFIER_TABLEAUDATE = 0x80010007;

CalendrierBase LireCalendrier();
// Without a command of its own; on a connected shared base inside the bracket, so that the next
// one keeps it. Refused in consultation like every change.
void EcrireCalendrier(const CalendrierBase& c);

// Journalled setters: a command, a bracket and the base marked modified; True when the value
// changed.
bool ModifierDateNotationDebut(double date);
bool ModifierDateNotationFin(double date);
// A boundary moved: the period-class links that ended with it follow.
bool ModifierDateTableauPeriodes(int indice, double date);
// True when the date is after the year's first date and not after the origin + 363; the
// boundaries then follow it.
bool ModifierDateFinAnnee(double date);

void CalculerBornesPeriodesParDefaut(bool journalise);
void AjusterBornesPeriodes(bool journalise);
void CalculerDebutSemaineAnnee();
double OrigineGrille();
void FixerOrigineGrille(double origine);

void InitialiserCalendrierPeriodes();
void FinaliserCalendrierPeriodes();

} // namespace tvl
