#include "web/InternetInfosDiverses.h"

namespace tvl {

void AfficherInfosDiverses(QWidget*) {}
void MasquerInfosDiverses(int32_t) {}
void ChangerModeInfosDiverses(int) {}
void RafraichirModeInfosDiverses(int32_t) {}
int ModeInfosDiverses() { return kModeInfosDiversesAucun; }
void InitialiserInternetInfosDiverses() {}
void FinaliserInternetInfosDiverses() {}

} // namespace tvl
