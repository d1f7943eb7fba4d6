#pragma once
// The tests of the pages of what was sent (letters, SMS) in the real main window: the page opened
// by its tab, a row of its list clicked, the base saved and opened again.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "communication/archive/ConteneurCommunication.h"
#include "controls/VclListe.h"

namespace tvl::essai_demo {

// The communication tab's button, then that page's tab, clicked as the user clicks them.
inline void OuvrirPageCommunicationALaSouris(FenetreSurDemo& essai, int page) {
    ASSERT_TRUE(essai.CliquerOnglet(kOngletCommunication));
    ASSERT_NE(OngletsCommunication(), nullptr);
    ASSERT_TRUE(OngletsCommunication()->isTabVisible(page));
    QTabBar* barre = OngletsCommunication()->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
    essai_coquille::TournerJusquAOisivete();
}

// A click at the middle of the row's first cell, with those keys held.
inline void CliquerRangee(TVyxStringList* liste, int rangee, Qt::KeyboardModifiers touches = {}) {
    ASSERT_GE(rangee, 0);
    vcl::TRect r;
    liste->RectangleCellule(0, rangee, r);
    QTest::mouseClick(liste->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
}

// The base saved from the data tab with File > Save, closed and opened again.
inline void EnregistrerEtRouvrir(FenetreSurDemo& essai) {
    ASSERT_TRUE(essai.CliquerOnglet(kOngletDonnees));
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(essai.Base(), false)) << essai_coquille::MessagesVus(essai.messages);
    essai_coquille::TournerJusquAOisivete();
}

} // namespace tvl::essai_demo
