#pragma once
// The pupil file opens on the page shown last, whichever test showed it: a test that reads the
// identity page clicks its tab first, as a user would.
#include <QTabBar>
#include <QTest>

#include "Boucle.h"
#include "controls/OngletsVeto.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"

namespace essai_coquille {

inline tvl::TFicheAffichageInfosEleveIdent* MontrerPageIdentiteEleve() {
    if (!tvl::FicheAffichageInfosEleve()) return nullptr;
    QTabBar* pages = tvl::FicheAffichageInfosEleve()->OngletInfosEleve->tabBar();
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(tvl::kFicheIdentite).center());
    TournerJusquAOisivete();
    return tvl::FicheAffichageInfosEleveIdent();
}

} // namespace essai_coquille
