#pragma once
// A choice made with the mouse in the selection dialog: the element's row clicked, then Valider.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <vector>

#include "controls/VclListeTriee.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"

namespace essai {

inline void ChoisirDansLaSelection(tvl::TFicheSelection* d, uint32_t element) {
    using namespace tvl;
    TVyxStringList* l = d->ListeSelection->Liste;
    bool trouve = false;
    for (int row = l->FixedRows(); row < l->RowCount() && !trouve; ++row) {
        vcl::TRect r;
        l->RectangleCellule(0, row, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        const std::vector<uint32_t> choisis = ElementsChoisis();
        trouve = choisis.size() == 1 && choisis.front() == element;
    }
    ASSERT_TRUE(trouve) << "the element is offered";
    QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
}

} // namespace essai
