#include "schoollife/discipline/FicheListeSanctions.h"

namespace tvl {

void AfficherListeSanctions(QWidget*) {}
void MasquerListeSanctions() {}
void ActualiserListeSanctions() {}
void DisposerListeSanctions() {}
bool ListeSanctionsAffichee() { return false; }
void SelectionnerToutesSanctionsListe() {}
bool SanctionsSelectionneesListe(LongSet& ensemble) {
    LongSetVider(ensemble);
    return false;
}
bool SanctionsSelectionneesDansOrdreListe(LongSet& ensemble) {
    LongSetVider(ensemble);
    return false;
}
void RechargerSanctionsListe(const LongSet&) {}
void InitialiserListeSanctions() {}
void FinaliserListeSanctions() {}

} // namespace tvl
