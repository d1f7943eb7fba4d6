#pragma once
// The option pages of the web settings windows. Each pair docks its page in a panel (a previous
// instance still waiting for its release is freed first) and hands it back to the idle release.
// Every page writes its options at once; only the client-download page stores on its release.
#include <QWidget>

namespace tvl {

void AfficherInternetStyleCaractere(QWidget* panneau);
void LibererInternetStyleCaractere();
void AfficherInternetBulletins(QWidget* panneau);
void LibererInternetBulletins();
void AfficherInternetSaisieOrientations(QWidget* panneau);
void LibererInternetSaisieOrientations();
void AfficherInternetTextesInformatifs(QWidget* panneau);
void LibererInternetTextesInformatifs();
void AfficherInternetAbsencesEtRetards(QWidget* panneau);
void LibererInternetAbsencesEtRetards();
void AfficherInternetCahierDeTextes(QWidget* panneau);
void LibererInternetCahierDeTextes();
void AfficherInternetRemplacements(QWidget* panneau);
void LibererInternetRemplacements();
void AfficherInternetEmploiDuTemps(QWidget* panneau);
void LibererInternetEmploiDuTemps();
void AfficherInternetGadgets(QWidget* panneau);
void LibererInternetGadgets();
void AfficherInternetTelechargerTavelinClient(QWidget* panneau);
void LibererInternetTelechargerTavelinClient();

} // namespace tvl
