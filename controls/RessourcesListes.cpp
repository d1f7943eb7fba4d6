/*
 * Draws the small pictures used by the lists and registers one drawing routine for each under its
 * resource name. The triangle and sort-cursor routines take parameters, so one routine serves two
 * names. InitialiserRessourcesListes must have run before these names are asked for.
 */
#include "controls/RessourcesListes.h"

#include <QPainter>
#include <QPolygon>

#include "platform/vcl/Graphics.h"

namespace tvl {

using namespace vcl;

namespace {
// Drawn over a clear ground, where the pictures of the program have silver as transparent colour.
QImage FondRessourcesListes(int w, int h) {
    // The fill is needed because a new QImage has undefined pixels.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage Triangle(bool versLaDroite) {
    QImage img = FondRessourcesListes(8, 12);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    const QPolygon t = versLaDroite ? QPolygon({QPoint(1, 1), QPoint(7, 6), QPoint(1, 11)})
                                    : QPolygon({QPoint(7, 1), QPoint(1, 6), QPoint(7, 11)});
    p.drawPolygon(t);
    return img;
}

QImage Plus() {
    QImage img = FondRessourcesListes(11, 11);
    QPainter p(&img);
    // Two 3 x 9 bars crossing at the centre of the 11 x 11 picture, with a margin of one pixel on
    // each side.
    p.fillRect(4, 1, 3, 9, QColor(0, 128, 0));
    p.fillRect(1, 4, 9, 3, QColor(0, 128, 0));
    return img;
}

QImage CurseurTri(const QColor& c, int numero) {
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(c);
    p.drawPolygon(QPolygon({QPoint(1, 3), QPoint(14, 3), QPoint(8, 14)}));
    p.setPen(Qt::white);
    QFont f("DejaVu Sans");
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    // The text box covers the upper, wide part of the triangle; lower down, towards the tip at y =
    // 14, a digit would spill over the edges.
    p.drawText(QRect(1, 2, 14, 9), Qt::AlignCenter, QString::number(numero));
    return img;
}
} // namespace

void InitialiserRessourcesListes() {
    // Names and directions are opposite: CREATIONGAUCHE gets the triangle pointing right (tip at x
    // = 7), CREATIONDROITE the one pointing left.
    RegisterResource("CREATIONGAUCHE", TResourceType::Bitmap, [] { return Triangle(true); });
    RegisterResource("CREATIONDROITE", TResourceType::Bitmap, [] { return Triangle(false); });
    RegisterResource("CREATIONPLUS", TResourceType::Bitmap, [] { return Plus(); });
    RegisterResource("CURSEURTRI1", TResourceType::Bitmap, [] { return CurseurTri(QColor(200, 40, 40), 1); });
    RegisterResource("CURSEURTRI2", TResourceType::Bitmap, [] { return CurseurTri(QColor(40, 90, 200), 2); });
}

void FinaliserRessourcesListes() {}

} // namespace tvl
