#pragma once
// The school year's dates as the period model sees them: the year's last date, the marking range,
// the six boundaries of the standard periods. Default boundaries are computed from the year and
// kept inside it when its last date moves. The calendar itself and the grid origin are
// tables/temps/CalendrierAnnee.
#include <array>
#include <cstdint>
#include <functional>

#include "tables/temps/CalendrierAnnee.h"
namespace tvl {

constexpr uint32_t CM_MODIFIER_ANNEESCOLAIRE = 0x80010003;
constexpr uint32_t CM_MODIFIER_DATENOTATIONDEBUT = 0x80010005;
constexpr uint32_t CM_MODIFIER_DATENOTATIONFIN = 0x80010006;
constexpr uint32_t CM_MODIFIER_TABLEAUDATE = 0x80010007;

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
// The origin fixed from the year's first date, and the year cut to the origin's 364 days.
void CalculerDebutSemaineAnnee();

void InitialiserCalendrierPeriodes();
void FinaliserCalendrierPeriodes();

} // namespace tvl
