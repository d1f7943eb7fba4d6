// Placeholder until the window is written.
#include "schoollife/discipline/FicheSaisiePunition.h"

namespace tvl {

int ModeFicheSaisiePunition = 0;

void CreerFicheSaisiePunition(int, bool, QWidget*, AppelantSaisiePunition) {}
void AfficherSaisiePunitions(const LignePunition&, const LongSet&, ChampsCommunsPunitions) {}
void FermerFicheSaisiePunition() {}
void AppliquerModeFicheSaisiePunition(bool) {}
bool FicheSaisiePunitionCreee() { return false; }
QWidget* PanneauSaisiePunition() { return nullptr; }
void InitialiserFicheSaisiePunition() {}
void FinaliserFicheSaisiePunition() {}

} // namespace tvl
