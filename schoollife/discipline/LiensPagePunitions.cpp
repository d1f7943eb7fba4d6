// The page's button lending as the page answers it, and the list of screens keeping their own
// period.
#include "schoollife/discipline/LiensPagePunitions.h"

#include <vector>

namespace tvl {

namespace {

// Both lendings start with null pointers, so each call below tests its own pointer first.
// Installing a default-made PretBoutonsPagePunitions brings that state back.
PretBoutonsPagePunitions pretLiensPagePunitions;
PretBoutonsPagePunitions pretSanctionsLiensPagePunitions;
// A plain shared number, stored as given without a range check; it changes only through
// DefinirSousEcranSanctionsCourant.
int sousEcranSanctionsLiensPagePunitions = 0;
std::vector<bool (*)()> ecransHorsAbsencesLiensPagePunitions;

} // namespace

QWidget* BoutonsPagePunitions() { return pretLiensPagePunitions.Boutons ? pretLiensPagePunitions.Boutons() : nullptr; }

void EmprunterBoutonsPagePunitions(QWidget* titre) {
    if (pretLiensPagePunitions.Emprunter) pretLiensPagePunitions.Emprunter(titre);
}

void RendreBoutonsPagePunitions() {
    if (pretLiensPagePunitions.Rendre) pretLiensPagePunitions.Rendre();
}

void DefinirPretBoutonsPagePunitions(PretBoutonsPagePunitions pret) { pretLiensPagePunitions = pret; }

QWidget* BoutonsPageSanctions() {
    return pretSanctionsLiensPagePunitions.Boutons ? pretSanctionsLiensPagePunitions.Boutons() : nullptr;
}

void EmprunterBoutonsPageSanctions(QWidget* titre) {
    if (pretSanctionsLiensPagePunitions.Emprunter) pretSanctionsLiensPagePunitions.Emprunter(titre);
}

void RendreBoutonsPageSanctions() {
    if (pretSanctionsLiensPagePunitions.Rendre) pretSanctionsLiensPagePunitions.Rendre();
}

void DefinirPretBoutonsPageSanctions(PretBoutonsPagePunitions pret) { pretSanctionsLiensPagePunitions = pret; }

int SousEcranSanctionsCourant() { return sousEcranSanctionsLiensPagePunitions; }

void DefinirSousEcranSanctionsCourant(int sousEcran) { sousEcranSanctionsLiensPagePunitions = sousEcran; }

// A null function is dropped here, which lets EcranHorsAbsencesAncre call each entry without a
// test. Repeats are kept: a function registered twice may be asked twice, with the same answer.
void InscrireEcranHorsAbsences(bool (*ancre)()) {
    if (ancre) ecransHorsAbsencesLiensPagePunitions.push_back(ancre);
}

// Asks in the order of registration and stops at the first yes, so later screens may not be asked.
// An empty list answers false.
bool EcranHorsAbsencesAncre() {
    for (bool (*ancre)() : ecransHorsAbsencesLiensPagePunitions)
        if (ancre()) return true;
    return false;
}

void OublierEcransHorsAbsences() { ecransHorsAbsencesLiensPagePunitions.clear(); }

} // namespace tvl
