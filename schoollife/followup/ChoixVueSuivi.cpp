#include "schoollife/followup/ChoixVueSuivi.h"

namespace tvl {

namespace {
uint8_t vueCouranteChoixVueSuivi = kVueSuiviAucune;
}

void InscrireVueSuivi(uint8_t, TVueCoquille) {}
void AfficherPanelSuiviAbsence(QWidget*) {}
void RetirerPanelSuiviAbsence() {}
void ActualiserPanelSuiviAbsence(bool) {}
void DimensionnerPanelSuiviAbsence() {}
void SelectionnerVueSuivi(uint8_t) {}
void MasquerVuesSuivi() {}
uint8_t VueSuiviCourante() { return vueCouranteChoixVueSuivi; }
void DefinirVueSuiviCourante(uint8_t vue) { vueCouranteChoixVueSuivi = vue; }
QWidget* BoutonsChoixVueSuivi() { return nullptr; }
void RendreBoutonsChoixVueSuivi() {}

void InitialiserChoixVueSuivi() {}
void FinaliserChoixVueSuivi() { vueCouranteChoixVueSuivi = kVueSuiviAucune; }

} // namespace tvl
