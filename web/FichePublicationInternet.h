#pragma once
// The settings windows of the web spaces: the establishment's and the teachers'. The composition
// screen docks one beside its grid and tells it the tab of the selected row.
#include <QWidget>

namespace tvl {

void AfficherPublicationInternet(QWidget* panneau);
void MasquerPublicationInternet();
// The page of a tab (0 to 127); a number without a page changes neither page nor title.
void OngletSelectionnePublicationInternet(int onglet);

void AfficherPublicationProfesseurInternet(QWidget* panneau);
void MasquerPublicationProfesseurInternet();
void OngletSelectionnePublicationProfesseurInternet(int onglet);

} // namespace tvl
