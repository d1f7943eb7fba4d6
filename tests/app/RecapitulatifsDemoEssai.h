#pragma once
// The recaps page of the school-life tab in the real program on the demonstration base: today a
// chosen day of a whole week of the year whatever the real date, the display period and the tabs'
// pages given back, the page reached by its tab; the recap list's context given back too.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <cstdint>
#include <string>

#include "Boucle.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/VclBtns.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/DateHeure.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"

namespace essai_demo {

// Day `Jour` (0 = Monday) of the year's `Semaine`-th whole week, a little before ten; the real date
// while the base has no such week.
template <int Semaine, int Jour>
struct JourRecapitulatifsDemo {
    static inline double premier = 0, trouve = 0;
    static double Aujourdhui() {
        const double jour = JourDeSemaineDeClasseDemo(Semaine, Jour, premier, trouve);
        return jour > 0 ? jour + 0.4 : double(tvl::Maintenant());
    }
};

// Taken by a fixture beside its window's: today set before the base opens, the globals the recaps
// page moves given back.
template <int Semaine, int Jour>
struct GardesRecapitulatifsDemo {
    ::essai::GardeCrochet<double (*)()> aujourdhui_{tvl::AujourdhuiPeriodes};
    ::essai::GardeCrochet<tvl::EtatVieScolaire> vieScolaire_{tvl::VieScolaire};
    ::essai::GardeCrochet<std::array<int32_t, tvl::kNombreOnglets>> pages_{tvl::PagesOnglets};

    GardesRecapitulatifsDemo() {
        using J = JourRecapitulatifsDemo<Semaine, Jour>;
        tvl::AujourdhuiPeriodes = &J::Aujourdhui;
        J::premier = J::trouve = 0;
    }
    // That page of the school-life tab, clicked on its tab.
    static void CliquerPage(int page) {
        auto* o = static_cast<QTabWidget*>(tvl::OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->isTabVisible(page));
        QTabBar* barre = o->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
};

// The absence-period chooser's item of that text chosen with the keys, from the first.
inline void ChoisirPeriodeAbsenceDemo(const char* texte) {
    ASSERT_NE(tvl::FichePeriodeAbsence, nullptr);
    QComboBox* combo = tvl::FichePeriodeAbsence->ComboPeriode;
    const int cible = combo->findText(tvl::vcl::AnsiToQString(texte));
    ASSERT_GE(cible, 0) << texte;
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(combo->currentIndex(), cible);
}

// "1 2 3 4" for the recaps host's buttons shown on screen, the one down starred; "?" without the host.
inline std::string BoutonsRecapitulatifsDemo() {
    std::string s;
    tvl::TFicheAffichageStatAbsenceRetard* h = tvl::FicheStatAbsenceRetard();
    if (!h) return "?";
    for (tvl::TVyxSpeedButton* b : h->Boutons())
        if (b->isVisible()) s += (s.empty() ? "" : " ") + std::to_string(b->Tag) + (b->Down() ? "*" : "");
    return s;
}

// The recap list's window and copied criteria as the test found them (its sets are the view's own,
// freed as it leaves).
struct GardeContexteRecapListeDemo {
    tvl::ContexteRecapListeAbsRet avant = tvl::RecapListeAbsRet;
    ~GardeContexteRecapListeDemo() {
        tvl::ContexteRecapListeAbsRet& x = tvl::RecapListeAbsRet;
        x.PremierePlace = avant.PremierePlace, x.DernierePlace = avant.DernierePlace;
        x.Comptabilisation = avant.Comptabilisation, x.NonReglesSeulement = avant.NonReglesSeulement;
        x.MinimumParEleveActif = avant.MinimumParEleveActif, x.MinimumParEleve = avant.MinimumParEleve;
        x.MinimumParAbsenceActif = avant.MinimumParAbsenceActif, x.MinimumParAbsence = avant.MinimumParAbsence;
    }
};

} // namespace essai_demo
