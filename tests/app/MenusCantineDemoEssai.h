#pragma once
// The canteen menus page as a user works it: the month chosen with the picker's arrows, a half-day's
// cell found and clicked, the meal dialog answered.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "Boucle.h"
#include "CompositionSiteDemoEssai.h"
#include "foundation/DateHeure.h"
#include "tables/web/TvlCantine.h"
#include "web/MenusInternet.h"
#include "web/PeriodeMensuelle.h"

namespace tvl::essai_demo {

class PageMenusDemoEssai : public PageInternetDemoEssai {
public:
    // The meal's dishes of one kind as the grid and the dialog show them.
    static std::string PlatsDuRepas(uint32_t repas, uint8_t plat) {
        std::string t;
        TexteAlimentsDuRepas(repas, plat, " / ", t);
        return t;
    }
    static TTableauMenus* Grille() { return FicheAffInternetMenus() ? FicheAffInternetMenus()->Tableau.data() : nullptr; }
    static void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The month shown chosen with the picker's arrows.
    static void AllerAuMois(int annee, int mois) {
        TFicheAffInternetMenus* e = FicheAffInternetMenus();
        ASSERT_NE(e, nullptr);
        for (int n = 0; n < 14 && e->Periode->AnneeChoisie() * 12 + e->Periode->MoisChoisi() != annee * 12 + mois; ++n) {
            const bool avant = e->Periode->AnneeChoisie() * 12 + e->Periode->MoisChoisi() > annee * 12 + mois;
            ASSERT_NO_FATAL_FAILURE(Cliquer(avant ? e->Periode->BoutonDecMois : e->Periode->BoutonIncMois));
        }
        ASSERT_EQ(e->Periode->AnneeChoisie(), annee);
        ASSERT_EQ(e->Periode->MoisChoisi(), mois);
    }
    // The point of a half-day's cell on line `ligne` (1 to 6; 7 the margin under the last line).
    static QPoint PointDe(double date, int ligne) {
        TTableauMenus* g = Grille();
        if (!g) return {};
        for (int col = 1; col <= g->NombreColonnesDonnees(); ++col)
            for (int row = 1; row <= g->RangeesSemaines(); ++row)
                if (std::abs(g->DateDeCellule(col, row) - date) < 0.01) {
                    vcl::TRect r;
                    g->RectangleCellule(col, row, r);
                    return QPoint((r.Left + r.Right) / 2, r.Top + 16 + (ligne - 1) * 17 + 8);
                }
        return {-1, -1};
    }
    static void CliquerCellule(double date, int ligne = 1) {
        const QPoint p = PointDe(date, ligne);
        ASSERT_GE(p.x(), 0) << DateEnTexteCourt(date);
        QTest::mouseClick(Grille()->Client(), Qt::LeftButton, {}, p);
        essai_coquille::TournerJusquAOisivete();
    }
    static void DoubleCliquerCellule(double date, int ligne = 1) {
        const QPoint p = PointDe(date, ligne);
        ASSERT_GE(p.x(), 0) << DateEnTexteCourt(date);
        QTest::mouseClick(Grille()->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(Grille()->Client(), Qt::LeftButton, {}, p);
        essai_coquille::TournerJusquAOisivete();
    }
    // `ouvrir` opens the meal dialog; `repondre` acts in it as the user, once, and closes it.
    // The number of dialogs answered.
    static int DansDialogueRepas(const std::function<void()>& ouvrir, const std::function<void(TFicheAffInternetSaisieRepas*)>& repondre) {
        int vus = 0;
        test::Repondeur<TFicheAffInternetSaisieRepas> r([&](TFicheAffInternetSaisieRepas* d) {
            ++vus;
            repondre(d);
        });
        ouvrir();
        essai_coquille::TournerJusquAOisivete();
        return vus;
    }
};

} // namespace tvl::essai_demo
