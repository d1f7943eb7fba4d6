#pragma once
// Le choix d'une académie, qui remplit les périodes de congés de la base avec les jours fériés
// nationaux et les vacances de sa zone.
class QWidget;

namespace tvl {

// True quand l'utilisateur a validé et que les périodes ont été écrites.
bool ChoisirDatesAcademie(QWidget* parent);

} // namespace tvl
