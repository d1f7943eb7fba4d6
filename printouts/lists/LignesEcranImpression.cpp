/*
 * Translates between a column's name and its position in the table of its kind, and draws the
 * yes/no cell of the printed lists.
 */
#include "printouts/lists/LignesEcranImpression.h"

#include <QColor>
#include <QImage>

#include "controls/VclListeTriee.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/NomsColonnesListes.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrReport.h"

namespace tvl {

using namespace vcl;

// The first match wins. Since 0 is also the first column's code, a caller can't tell an unknown
// name from that column.
int CodeColonneGenre(uint8_t genre, const std::string& nom) {
    const TableColonnes t = TableDuGenre(genre);
    for (size_t i = 0; i < t.Nombre; ++i)
        if (nom == t.Colonnes[i].Nom) return int(i);
    return 0;
}

std::string NomColonneGenre(uint8_t genre, int code) {
    const TableColonnes t = TableDuGenre(genre);
    return code >= 0 && size_t(code) < t.Nombre ? std::string(t.Colonnes[code].Nom) : std::string();
}

namespace {

// Dessinée petite, étirée à la cellule, pour que son trait garde l'épaisseur de celle des écrans.
const QImage& CocheVerteLignesEcranImpression() {
    // Drawn on the first call and kept for the later ones.
    static const QImage image = DessinerImageCoche(QColor(0, 150, 0), 16);
    return image;
}

} // namespace

void DessinerCaseOuiNon(TQRVCLBande& b, const TQRVCLReport& rapport, TCanvas& c, const TRect& rect, bool valeur,
                        uint16_t formatV, double proportion) {
    // Frame and background come first, even for a false value, so that an empty cell still has its
    // borders.
    b.DessinerCellule(c, rect, "", DT_CENTER | DT_VCENTER, 15, clWhite, 0, clBlack, false);
    if (!valeur) return;
    if (!rapport.Couleur) {
        b.DessinerCellule(c, rect, "V", formatV, 15, clWhite, 0, clBlack, false);
        return;
    }
    // ReduireRectCarreCentre changes the rectangle it is given, hence the copy of the constant
    // rect.
    TRect carre = rect;
    TQRVCLReport::ReduireRectCarreCentre(carre, proportion);
    c.StretchDraw(carre, CocheVerteLignesEcranImpression());
}

} // namespace tvl
