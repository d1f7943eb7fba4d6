#pragma once
// The answers mode of the news page: the question of the current item, the kind of answer it asks
// for and its answers (the tree, or the text answers of the selected row for a text question).
#include <QWidget>

namespace tvl {

void AfficherReponsesInformationsDiverses(QWidget* hote);
void MasquerReponsesInformationsDiverses();
void ActualiserReponsesInformationsDiverses(bool visible);
// The text answers of the tree's selected row.
void ActualiserTexteReponses();

void FinaliserResumeReponsesInfosDiverses();

} // namespace tvl
