#include "web/FichePublicationInternet.h"

namespace tvl {

void AfficherPublicationInternet(QWidget*) {}
void MasquerPublicationInternet() {}
void OngletSelectionnePublicationInternet(int) {}
void AfficherPublicationProfesseurInternet(QWidget*) {}
void MasquerPublicationProfesseurInternet() {}
void OngletSelectionnePublicationProfesseurInternet(int) {}

} // namespace tvl
