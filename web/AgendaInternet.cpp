#include "web/AgendaInternet.h"

namespace tvl {

void AfficherAgendaInternet(QWidget*) {}
void MasquerAgendaInternet() {}
void SaisirAgendaInternet() {}
void SupprimerAgendaInternet() {}
bool CreerAgendaInternetPossible() { return false; }
bool ModifierAgendaInternetPossible() { return false; }
bool SupprimerAgendaInternetPossible() { return false; }
void InitialiserAgendaInternet() {}
void FinaliserAgendaInternet() {}

} // namespace tvl
