#pragma once
// For a scripted user of the teacher-absence statistics: a week of their week selector clicked as
// the user clicks it, and the loop run until idle.
#include <gtest/gtest.h>

#include <QTest>

#include "Boucle.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "timetable/StatAbsencesProfesseurs.h"

namespace tvl::essai_demo {

inline void CliquerSemaineStatAbsences(int semaine) {
    TCustomDomaine* d = FicheStatAbsencesProfesseurs()->DomaineStatistique->LireDomaine(1);
    ASSERT_NE(d, nullptr);
    const vcl::TRect r = d->PanelSemaines()->RectCellule(semaine);
    QTest::mouseClick(d->PanelSemaines(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
}

} // namespace tvl::essai_demo
