/*
 * Gives dialog buttons their reaction to Enter and Escape, and paints the tick and padlock
 * pictures at the requested size on a transparent ground.
 */
#include "dialogs/ElementsDialogue.h"

#include <QPainter>
#include <QPen>

namespace tvl {

bool TBoutonDialogue::DialogKey(uint16_t key, vcl::TShiftState) {
    const bool vise = annulation_ ? key == vcl::VK_ESCAPE && !annulationSuspendue_ : key == vcl::VK_RETURN && isDefault();
    // A disabled or hidden button leaves the key unhandled.
    if (!vise || !isEnabled() || !isVisible()) return false;
    Click();
    return true;
}

QImage DessinerImageCoche(QColor trait, int cote) {
    QImage img(cote, cote, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(trait, 2));
    // The points follow the side: 24 gives (4,12), (9,21) and (22,6).
    const QPoint debut(cote / 6, cote / 2), creux(cote * 2 / 5, cote - 3), fin(cote - 2, cote / 4);
    p.drawLine(debut, creux);
    p.drawLine(creux, fin);
    return img;
}

QImage DessinerCadenasRouge(int largeur, int hauteur) {
    QImage img(largeur, hauteur, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(largeur / 12.0, hauteur / 14.0);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    // Qt counts angles in sixteenths of a degree, so this is the upper half circle.
    p.drawArc(QRectF(2.5, 1, 7, 8), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawRect(QRectF(1, 6, 10, 8));
    return img;
}

} // namespace tvl
