#pragma once
// The meals as the canteen menus screen reads and writes them: values rather than the table's cursor,
// and each write made inside one update bracket, after the other stations' changes are in, on the meal
// the screen showed (its record number and its ident, since numbers are reused).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl {

struct RepasSaisi {
    uint32_t Numero = 0;
    uint32_t Ident = 0;
    double Date = 0;
    std::string Nom;
    bool Publie = false;
};

// Every meal in date order.
std::vector<RepasSaisi> RepasParDate();
// The meal of that record number; false when there is none.
bool LireRepasSaisi(uint32_t numero, RepasSaisi& repas);

enum class EcritureRepasSaisi {
    Fait,
    // The half-day holds another meal already (typed on another station, or a second lunch).
    DemiJourneePrise,
    // The meal shown was deleted meanwhile, on this station or another one.
    Disparu,
    // Refused by the base (consultation, a write rule, a field changed elsewhere).
    Refuse,
};

// With repas.Numero 0 a meal is created at repas.Date, else the meal of that number and ident takes
// the date, title and published flag. When it is done, `liens` runs in the same bracket with the
// meal's number (the dish choices becoming its links); otherwise nothing at all is written.
// repas.Numero and repas.Ident give the meal written.
EcritureRepasSaisi EcrireRepasSaisi(RepasSaisi& repas, const std::function<void(uint32_t numero)>& liens);
// False when the meal of that number and ident is no longer there.
bool SupprimerRepasSaisi(uint32_t numero, uint32_t ident);

} // namespace tvl
