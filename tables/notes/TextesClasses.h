#pragma once
// Texts about the current class or group that the lists and printouts show: its groups' classes,
// its main teachers, its report-card template and council date for the current period, its pupil
// and lateness counts; and two questions about the class of the current row of the service list
// (pupils over the year, coefficient sets of its own).
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

struct SelectionPeriode;

// The classes of the current group's pupils over the period selection (the school year
// when it has no dates) joined by "/", then " (" + the classes they had at other times of the
// school year + ")" when there are some.
void LireClassesGroupeCourant(const SelectionPeriode& selection, std::string& texte);
// The current class's main teacher and second main teacher, joined by ", ".
void LireProfesseursPrincipauxClasseCourante(std::string& texte);
// The name of the current class's report-card template for the selected period; "-" without a
// period or a name.
void LireBulletinClasseCourante(const SelectionPeriode& selection, std::string& texte);
// The council date of the current period in the short date format, when the class follows that
// period's scheme and the date is set; else empty.
void LireDateConseilClasseCourante(const SelectionPeriode& selection, std::string& texte);
void DonnerNomClasseCourante(std::string& texte);
// The class's lateness count within [de, a] in decimal; empty when 0.
void TexteNombreRetardsClasseCourante(std::string& texte, double de, double a);
// The distinct pupils of the current class in decimal: over the selection's dates for a selection
// of kind 0 or 1, else on its last date alone.
void TexteNombreElevesClasse(const SelectionPeriode& selection, std::string& texte);

// On the service list's current row: its class has pupils over the school year; in a list by
// classes, some coefficient set of the class does not give the row's general coefficient and some
// pupil of the class has a set of his own (the sets of the period, as the selection holds it).
bool ClasseAElevesSurAnnee();
bool ClasseAJeuxCoefficientsMultiples(uint32_t periode);

void InitialiserTextesClasses();
void FinaliserTextesClasses();

} // namespace tvl
