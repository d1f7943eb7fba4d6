// Placeholder until the list is written.
#include "schoollife/discipline/FicheListePunitions.h"

namespace tvl {

uint8_t BlocsListePunition = kBlocsListePunitionParDefaut;
uint8_t BlocsListeSanction = kBlocsListeSanctionParDefaut;
double PeriodeListesDisciplineDe = 0, PeriodeListesDisciplineA = 0;

void AfficherListePunitions(QWidget*) {}
void MasquerListePunitions() {}
void ActualiserListePunitions() {}
void DisposerListePunitions() {}
bool ListePunitionsAffichee() { return false; }
void SelectionnerToutesPunitionsListe() {}
bool PunitionsSelectionneesListe(LongSet& e) {
    LongSetVider(e);
    return false;
}
bool PunitionsSelectionneesDansOrdreListe(LongSet& e) {
    LongSetVider(e);
    return false;
}
void RechargerPunitionsListe(const LongSet&) {}
TFicheAffListePunition* FicheAffListePunition() { return nullptr; }
void InitialiserListePunitions() {}
void FinaliserListePunitions() {}

} // namespace tvl
