/*
 * Draws in code, with QPainter, the small pictures of the roll call, and hands them out by name as
 * pixmaps. A name leads through a table to a drawing function; the resulting image is converted
 * once and kept, so later requests for that name get the kept pixmap. The drawings share one cell
 * size and one set of colours, so changing a colour constant changes both the check strip and the
 * icon that use it. The two padlocks are the exception: they come from the absence grid's own
 * drawing function.
 */
#include "schoollife/rollcall/ImagesAppel.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <map>

#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

namespace tvl {

namespace {

constexpr int kCoteImageAppel = 16;

// The marks' colours of the list's cells, so that a button reads like the slot it stands for.
const QColor kAbsenceImageAppel(255, 204, 102), kAbsenceTraitImageAppel(214, 128, 0);
const QColor kRetardImageAppel(64, 32, 192);
const QColor kExclusionImageAppel(255, 51, 0), kExclusionHorsImageAppel(133, 27, 0);
const QColor kInfirmerieImageAppel(0, 153, 51), kInfirmerieHorsImageAppel(0, 85, 28);

// The fill is required: QImage leaves the pixels of a new image uninitialised, and the drawings
// cover only part of the cell.
QImage ViergeImageAppel(int largeur) {
    QImage img(largeur, kCoteImageAppel, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The order matches the cells of a strip, left to right.
enum class CaseImageAppel { Vide, Grisee, Enfoncee, Cochee };

// One box of a check strip at x; the disabled one is drawn dark only, since the button embosses
// the dark pixels of its second glyph.
void DessinerCaseImageAppel(QPainter& p, int x, CaseImageAppel etat, const QColor& coche) {
    // A one-pixel pen makes drawRect cover one pixel more than the given size: at x = 16 the box
    // takes columns 17 to 30, leaving one clear column on each side of its cell.
    const QRect boite(x + 1, 1, 13, 13);
    if (etat == CaseImageAppel::Grisee) {
        p.setPen(QColor(64, 64, 64));
        p.setBrush(Qt::NoBrush);
        p.drawRect(boite);
        return;
    }
    p.setPen(QColor(96, 96, 96));
    // The pressed box differs from the checked one by its grey ground only; both go on to receive
    // the tick.
    p.setBrush(etat == CaseImageAppel::Enfoncee ? QColor(212, 208, 200) : QColor(Qt::white));
    p.drawRect(boite);
    if (etat == CaseImageAppel::Vide) return;
    QPainterPath trait;
    trait.moveTo(x + 3.5, 7.5);
    trait.lineTo(x + 6.5, 10.5);
    trait.lineTo(x + 12.5, 3.5);
    // Smoothing is for the slanted tick alone. It is turned off again below because the same
    // painter goes on to the next box, whose straight edges must stay sharp.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(coche, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trait);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// Gives a 64 by 16 image, with cells starting at 0, 16, 32 and 48. The position of a cell is what
// tells its state, so the order must not change.
QImage BandeCocheImageAppel(const QColor& coche) {
    QImage img = ViergeImageAppel(4 * kCoteImageAppel);
    QPainter p(&img);
    DessinerCaseImageAppel(p, 0, CaseImageAppel::Vide, coche);
    DessinerCaseImageAppel(p, kCoteImageAppel, CaseImageAppel::Grisee, coche);
    DessinerCaseImageAppel(p, 2 * kCoteImageAppel, CaseImageAppel::Enfoncee, coche);
    DessinerCaseImageAppel(p, 3 * kCoteImageAppel, CaseImageAppel::Cochee, coche);
    return img;
}

// An absent slot as the grid fills it.
QImage IconeAbsenceImageAppel() {
    QImage img = ViergeImageAppel(kCoteImageAppel);
    QPainter p(&img);
    p.setPen(kAbsenceTraitImageAppel);
    p.setBrush(kAbsenceImageAppel);
    p.drawRect(2, 3, 11, 9);
    p.setPen(QPen(kAbsenceTraitImageAppel, 1));
    p.drawLine(4, 7, 11, 7);
    return img;
}

// A round on the clear ground, then what goes over it.
QImage RondImageAppel(const QPen& trait, const QBrush& fond, const QRectF& rond, const std::function<void(QPainter&)>& dessus) {
    // `dessus` runs at once, with smoothing on and the round's pen and brush still set, so it must
    // set its own pen before drawing lines.
    QImage img = ViergeImageAppel(kCoteImageAppel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(trait);
    p.setBrush(fond);
    p.drawEllipse(rond);
    dessus(p);
    return img;
}

// A clock face: the pupil came late.
QImage IconeRetardImageAppel() {
    return RondImageAppel(QPen(kRetardImageAppel, 1.6), Qt::white, QRectF(1.5, 1.5, 13, 13), [](QPainter& p) {
        p.setPen(QPen(kRetardImageAppel, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 10));
    });
}

// A no-entry sign in the given red.
QImage IconeExclusionImageAppel(const QColor& c) {
    return RondImageAppel(Qt::NoPen, c, QRectF(1, 1, 14, 14), [](QPainter& p) { p.fillRect(4, 7, 8, 2, Qt::white); });
}

// A cross on a white round in the given green.
QImage IconeInfirmerieImageAppel(const QColor& c) {
    return RondImageAppel(QPen(c, 1.2), Qt::white, QRectF(1, 1, 14, 14), [c](QPainter& p) {
        p.fillRect(7, 3, 2, 10, c);
        p.fillRect(3, 7, 10, 2, c);
    });
}

using DessinImageAppel = std::function<QImage()>;

// The table holds functions rather than images, so building it on the first call draws nothing.
// Names are matched exactly, case included.
const std::map<std::string, DessinImageAppel>& DessinsImagesAppel() {
    static const std::map<std::string, DessinImageAppel> d = {
        {"SaisieAbsProfCocheAbsence", [] { return BandeCocheImageAppel(kAbsenceTraitImageAppel); }},
        {"SaisieAbsProfCocheRetard", [] { return BandeCocheImageAppel(kRetardImageAppel); }},
        {"SaisieAbsProfCocheExclusion", [] { return BandeCocheImageAppel(kExclusionImageAppel); }},
        {"SaisieAbsProfCocheInfirmerie", [] { return BandeCocheImageAppel(kInfirmerieImageAppel); }},
        {"SaisieAbsProfIconeAbsence", IconeAbsenceImageAppel},
        {"SaisieAbsProfIconeRetard", IconeRetardImageAppel},
        {"SaisieAbsProfIconeExclusion", [] { return IconeExclusionImageAppel(kExclusionImageAppel); }},
        {"SaisieAbsProfIconeInfirmerie", [] { return IconeInfirmerieImageAppel(kInfirmerieImageAppel); }},
        {"OUVERTE", [] { return DessinerCadenasAbsRet(true); }},
        {"FERME", [] { return DessinerCadenasAbsRet(false); }},
        {"ExclusionDansPlage", [] { return IconeExclusionImageAppel(kExclusionImageAppel); }},
        {"ExclusionHorsPlage", [] { return IconeExclusionImageAppel(kExclusionHorsImageAppel); }},
        {"InfirmerieDansPlage", [] { return IconeInfirmerieImageAppel(kInfirmerieImageAppel); }},
        {"InfirmerieHorsPlage", [] { return IconeInfirmerieImageAppel(kInfirmerieHorsImageAppel); }},
    };
    return d;
}

} // namespace

// Must run in the GUI thread with the application object alive, as QPixmap requires. An unknown
// name gives a null pixmap and is not remembered.
QPixmap ImageAppel(const std::string& nom) {
    static std::map<std::string, QPixmap> faites;
    if (const auto f = faites.find(nom); f != faites.end()) return f->second;
    const auto& d = DessinsImagesAppel();
    const auto it = d.find(nom);
    if (it == d.end()) return QPixmap();
    // The right side is evaluated first, so the entry is added only once the drawing is finished.
    return faites[nom] = QPixmap::fromImage(it->second());
}

} // namespace tvl
