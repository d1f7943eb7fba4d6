#pragma once
// What the multi-year follow-up printouts take from the follow-up screen: whether it is shown, its
// kind, the resources chosen beside it and every resource of its list (for a pupil, the pupils of the
// chosen classes). The figures are not taken: each printout builds its own follow-up per resource.
// The screen registers its reader while it lives; without one the print command does not answer.
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl {

struct RessourceImpSuivi {
    uint32_t Numero = 0;
    bool Niveau = false; // class-or-level kind: the row is a level
    bool operator==(const RessourceImpSuivi&) const = default;
};

struct DemandeImpSuiviPluriannuel {
    bool Affiche = false;
    uint8_t Type = 0;                       // TypeSuiviHistorique
    std::vector<RessourceImpSuivi> Choisies; // the selected rows, in the list's order
    std::vector<RessourceImpSuivi> Toutes;   // every row of the list, in its order
};

using TLecteurDemandeImpSuiviPluriannuel = std::function<DemandeImpSuiviPluriannuel()>;

// A null reader unregisters.
void InscrireDemandeImpSuiviPluriannuel(TLecteurDemandeImpSuiviPluriannuel lecteur);
DemandeImpSuiviPluriannuel LireDemandeImpSuiviPluriannuel();

} // namespace tvl
