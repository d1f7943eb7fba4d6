#pragma once
// What the averages table's screen reads and writes of the averages and columns tables, as values:
// its lines in display order, a row or a column by record number, the period rows shown or not, the
// coefficients that apply to one pupil, and the general average's rounding of several classes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/notes/TableauMoyennes.h"

namespace tvl {

// The first `nombre` visible year rows of the display order, each with its period rows 1 to
// sousLignes − 1 (0 where it has none).
std::vector<std::array<uint32_t, 4>> TableauMoyennesLignesAffichees(TEtatTableauMoyennes& etat, int sousLignes, uint32_t nombre);
// A row, or a blank row with empty values for a number that is none.
TLigneTableauMoyennes TableauMoyennesLireLigne(const TEtatTableauMoyennes& etat, uint32_t numero);
TLigneTableauResultats TableauResultatsLireColonne(const TEtatTableauResultats& etat, uint32_t numero);
// The row's position in the display order (1 the first), 0 for none.
uint32_t TableauMoyennesPositionAffichage(const TEtatTableauMoyennes& etat, uint32_t numero);
// Every period row shown or hidden, the year rows always shown.
void TableauMoyennesMontrerPeriodes(TEtatTableauMoyennes& etat, bool montrees);
// Each service column's general coefficient becomes the one of the pupil's set for the period (1.00
// where none applies).
void TableauResultatsAppliquerCoefficientsEleve(TEtatTableauResultats& etat, uint32_t eleve, uint32_t periode);
// The rounding kind of each class's link for the period (0 the class's link without a period); a
// class without that link is skipped. The number of links changed.
uint32_t ModifierArrondiPeriodeClasses(const std::vector<uint32_t>& classes, uint32_t periode, uint8_t genre);

// How the averages table and its printouts write a row, the same on screen and on paper. The title:
// when the title choice applies (one class or group), the national number or the pupil's place
// among the year rows in the order of the general averages (ChoixTitreMoyennes 1, 2); otherwise,
// and for 0, the row's label. Read in the current averages table.
std::string TexteTitreEleve(const TLigneTableauMoyennes& ligne, bool titreChoisi);
// The rank: empty for none (0).
std::string TexteRangEleve(uint32_t rang);
// The general average is a whole one: every column of the current columns table counts in it (an
// empty table too); else it is partial.
bool MoyenneEstGenerale();

} // namespace tvl
