#pragma once
// What the screens' tests over a teacher's week do on the demonstration base: find a course by its
// timetable ident, pick a teacher in the teachers list and a place on a week grid, with the mouse.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>

#include "Boucle.h"
#include "controls/EtatFenetre.h"
#include "lessons/TvlGrille.h"
#include "people/ListeProfesseurs.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl::essai_demo {

// The course of that timetable ident (the demonstration's are 101 to 109); 0 when none.
inline uint32_t CoursDIdent(int32_t ident) {
    TTableStockage* t = UniteCours().Table();
    if (!t) return 0;
    TPositionSauvee garde(t);
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        if (CoursCourant().IdentProduit == ident) return StockageNumeroRecordCourant(t);
    return 0;
}

// The teacher's row clicked in the teachers list, the rows tried from the top, until he is the one
// teacher selected.
inline void ChoisirProfesseurDansListe(uint32_t professeur) {
    TFicheListeProfesseurs* l = FicheListeProfesseurs();
    ASSERT_TRUE(l);
    TVyxStringList* liste = l->ListeProfesseurs->Liste;
    for (int row = liste->FixedRows(); row < liste->RowCount(); ++row) {
        vcl::TRect r;
        liste->RectangleCellule(0, row, r);
        QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        const TSelectionRessource& s = SelectionRessources[kVueRessourceProfesseurs];
        if (s.Nombre() == 1 && s.Premier() == professeur) return;
    }
    FAIL() << "teacher " << professeur << " not in the list";
}

// The cell of a place of the week (open days counted) clicked on the grid.
inline void CliquerPlaceGrille(TGrilleZoom& g, int32_t placeSemaine) {
    const int32_t parJour = PlacesParJourGrille();
    const vcl::TRect r = g.RectangleCellule({placeSemaine / parJour, placeSemaine % parJour});
    QTest::mouseClick(g.PanelCellules(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
}

} // namespace tvl::essai_demo
