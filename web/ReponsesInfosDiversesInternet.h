#pragma once
// Who answered the current information item and how: a tree of everyone, the levels, the classes
// and groups and their pupils, with the count of each choice; an authorised user enters a pupil's
// choice (not one given on the web) and deletes answers for a whole branch.
#include <QWidget>

namespace tvl {

void AfficherReponsesInfosDiverses(QWidget* hote);
void MasquerReponsesInfosDiverses();
// The tree rebuilt for the current item.
void ActualiserReponsesInfosDiverses();
void ActualiserParticipationsInfosDiverses();

void FinaliserReponsesInfosDiversesInternet();

} // namespace tvl
