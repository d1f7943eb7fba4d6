#pragma once
// The agenda page of the web tab: a month grid where each event is a coloured bar on one line of
// every day it spans, the month picker, and the modal entry of one event.
#include <QWidget>

namespace tvl {

void AfficherAgendaInternet(QWidget* hote);
void MasquerAgendaInternet();
void SaisirAgendaInternet();
void SupprimerAgendaInternet();
bool CreerAgendaInternetPossible();
bool ModifierAgendaInternetPossible();
bool SupprimerAgendaInternetPossible();

void InitialiserAgendaInternet();
void FinaliserAgendaInternet();

} // namespace tvl
