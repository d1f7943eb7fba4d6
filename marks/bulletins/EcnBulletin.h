#pragma once
// The report-cards tab of the main window: a page control of five sheets (templates, customisation
// of the subjects per class, appraisal entry, checking, printing). Each sheet docks the screen that
// its folder registers here; a sheet shows only when the user's rights allow it and its screen is
// registered. The tab reopens on the sheet chosen last (the tab's argument).
#include <QWidget>
#include <array>
#include <cstdint>

#include "controls/RegistreCoquille.h"

class QTabWidget;

namespace tvl {

enum PageBulletins : int {
    kPageBulletinsMaquettes = 0,
    kPageBulletinsPersonnalisation = 1,
    kPageBulletinsSaisie = 2,
    kPageBulletinsVerification = 3,
    kPageBulletinsImpression = 4,
    kNombrePagesBulletins = 5,
};

class TFicheBulletins : public QWidget {
public:
    TFicheBulletins();
    QTabWidget* OngletBulletins = nullptr;
    // The sheets and their host panels, in the order of PageBulletins.
    std::array<QWidget*, kNombrePagesBulletins> Onglets{};
    std::array<QWidget*, kNombrePagesBulletins> Panneaux{};
    // The sheet shown (-1 before the first).
    int PageCourante = -1;

    void OngletBulletinsChange();
    // False when the change must be refused (an in-place entry was in progress: it is ended).
    bool OngletBulletinsChanging();
};

// The one instance, while the tab is shown or waiting in the open-forms registry.
extern TFicheBulletins* FicheBulletins;

// A sheet's screen: Activer (host panel, argument), Desactiver, Actualiser (argument),
// Redimensionner. False for a page out of range or already registered.
bool InscrireEcranBulletins(int page, TVueCoquille ecran);
bool EcranBulletinsInscrit(int page);

// The tab's routines (tab 4 of the tab table).
void ActiverOngletBulletins(QWidget* hote, int32_t index);
void DesactiverOngletBulletins();
void ActualiserOngletBulletins();
void RedimensionnerOngletBulletins();
TVueCoquille VueOngletBulletins();

void InitialiserOngletBulletins();
void FinaliserOngletBulletins();

} // namespace tvl
