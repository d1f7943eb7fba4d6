/*
 * Draws the custom cursors, message signs, hourglasses and padlock with QPainter, and registers a
 * drawing routine for each under a resource name. InitialiserRessources has to run before
 * ChargerCurseurs, which asks for each cursor picture by its name and puts it in the screen's
 * table under its number. The cursor table links the two steps: its names are the resource names
 * and its order gives the numbers. A reference count decides whether a load is needed.
 */
#include "controls/Ressources.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <string>

#include "controls/PictogrammesVues.h"
#include "foundation/Trace.h"
#include "platform/vcl/Controls.h"

namespace tvl {

using namespace vcl;

namespace {

// References taken by ChargerCurseurs and not yet given back. The cursors are loaded only when a
// call finds it at exactly 0.
int32_t gCompteurRessources = 0;

struct Curseur {
    const char* nom;
    const char* marque;  // letter of the badge
    QRgb couleur;        // colour of the badge
};
// The order is the numbering: entry n - 1 is cursor n of the header's enum. CurseurPinceau at
// index 15 is crPinceau = 16, and CurseurPinceauVert at index 22 is crPinceauVert = 23. An entry
// inserted in the middle would shift every number after it. An empty mark selects the brush
// drawing instead of the badge.
constexpr Curseur kCurseurs[kNombreCurseurs] = {
    {"CurseurDoubleClic", "2", 0xFF2060C0},
    {"CurseurClicDroit", "D", 0xFF2060C0},
    {"CurseurFlecheAvecPoigneeVersLeBas", "v", 0xFF404040},
    {"CurseurFlecheAvecPoigneeVersLeHaut", "^", 0xFF404040},
    {"CurseurFlecheAvecPoigneeDoubleVerticale", "|", 0xFF404040},
    {"CurseurFlecheAvecPoigneeVersLaDroite", ">", 0xFF404040},
    {"CurseurFlecheAvecPoigneeVersLaGauche", "<", 0xFF404040},
    {"CurseurFlecheAvecPoigneeDoubleHorizontale", "-", 0xFF404040},
    {"CurDeplacerFichier", "F", 0xFF208020},
    {"CurRangerFichier", "R", 0xFF208020},
    {"CurDetruireFichier", "X", 0xFFC02020},
    {"CurseurAbsence", "A", 0xFFC02020},
    {"CurseurRetard", "R", 0xFFE08000},
    {"CurseurEclusion", "E", 0xFF800080},
    {"CurseurSensInterdit", "-", 0xFFE00000},
    {"CurseurPinceau", "", 0xFF000000},
    {"CurseurPinceauBleu", "", 0xFF0000FF},
    {"CurseurPinceauMagenta", "", 0xFFFF00FF},
    {"CurseurPinceauViolet", "", 0xFF8000C0},
    {"CurseurPinceauBleuClair", "", 0xFF40C0FF},
    {"CurseurPinceauOrange", "", 0xFFFF8000},
    {"CurseurPinceauRouge", "", 0xFFFF0000},
    {"CurseurPinceauVert", "", 0xFF00A000},
    {"CurseurCliclong", "L", 0xFF2060C0},
    {"CurseurMainOuverte", "M", 0xFF806040},
    {"CurseurCreationCours", "+", 0xFF208020},
    {"CurseurInfirmerie", "+", 0xFFE00000},
    {"CurseurClic", "1", 0xFF2060C0},
};

// An arrow with a round badge carrying a mark, or a brush of the cursor's colour.
QImage DessinerCurseur(const Curseur& c) {
    QImage img(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; zero is fully transparent in ARGB32, so only the drawn
    // shapes show.
    img.fill(0);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF fleche;
    // The tip is at (0, 0), the hot spot that ChargerCurseurs gives each cursor. Moving the arrow
    // means moving the hot spot too.
    fleche << QPointF(0, 0) << QPointF(0, 16) << QPointF(4, 12) << QPointF(7, 19) << QPointF(9, 18) << QPointF(6, 11)
           << QPointF(11, 11);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(fleche);
    const std::string marque = c.marque;
    if (marque.empty()) {
        p.setBrush(QColor::fromRgb(c.couleur));
        p.drawRect(QRectF(14, 14, 14, 8));
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(18, 22, 6, 8));
    } else {
        p.setBrush(QColor::fromRgb(c.couleur));
        p.drawEllipse(QRectF(13, 13, 18, 18));
        QFont f(MapFontName("Arial"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(13, 13, 18, 18), Qt::AlignCenter, QString::fromLatin1(marque.c_str()));
    }
    return img;
}

// A round sign in a 50 x 70 picture: "i" for information, "?" for confirmation and help.
QImage DessinerSigne(const QString& signe, QColor fond) {
    QImage img(50, 70, QImage::Format_ARGB32);
    img.fill(0);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(fond);
    p.drawEllipse(QRectF(4, 14, 42, 42));
    QFont f(MapFontName("Times New Roman"));
    f.setPixelSize(32);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(4, 14, 42, 42), Qt::AlignCenter, signe);
    return img;
}

// An hourglass.
QImage DessinerSablier(int w, int h, QColor fond) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fond);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Margin and half-width come from the smaller side, so the glass also fits an oblong picture.
    // For 38 x 32, m = 3.84 and demi = 9.6: the glass runs from x = 9.4 to 28.6 and from y = 3.84
    // to 28.16.
    const double cx = w / 2.0, m = std::min(w, h) * 0.12, top = m, bottom = h - m, demi = std::min(w, h) * 0.3;
    // The outline grows with the height but never goes under one pixel: 5.25 for 168, 1 for 32.
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, h / 32.0)));
    p.setBrush(QColor(255, 255, 255));
    QPolygonF verre;
    verre << QPointF(cx - demi, top) << QPointF(cx + demi, top) << QPointF(cx + 2, h / 2.0) << QPointF(cx + demi, bottom)
          << QPointF(cx - demi, bottom) << QPointF(cx - 2, h / 2.0);
    p.drawPolygon(verre);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 60));
    QPolygonF sable;
    // The top of the sand heap lies below the neck by a fifth of the glass height: for 168 x 168,
    // at about y = 109.5 with the neck at 84.
    sable << QPointF(cx - demi * 0.6, bottom - 1) << QPointF(cx + demi * 0.6, bottom - 1) << QPointF(cx, h / 2.0 + (bottom - top) * 0.2);
    p.drawPolygon(sable);
    return img;
}

} // namespace

// Later calls only count while references are held. Once the count is back to 0, the next call
// loads the whole set again over the same numbers.
void ChargerCurseurs() {
    if (gCompteurRessources == 0) {
        for (int n = 1; n <= kNombreCurseurs; ++n) {
            const QImage img = LoadResource(kCurseurs[n - 1].nom, TResourceType::Cursor);
            // Without a picture the number is taken out of the screen's table, so no cursor from
            // an earlier load stays under it.
            if (img.isNull()) Screen().RemoveCursor(n);
            else Screen().SetCursor(n, QCursor(QPixmap::fromImage(img), 0, 0));
        }
    }
    ++gCompteurRessources;
}

// Each call gives back one ChargerCurseurs. The calls must pair up, because the load test compares
// the count with exactly 0.
void LibererCurseurs() { --gCompteurRessources; }
int32_t CompteurCurseurs() { return gCompteurRessources; }

// The padlock of locked weeks: a golden body under a grey shackle, on black (the transparent colour).
static QImage DessinerCadenas() {
    QImage img(9, 11, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setPen(QColor(96, 96, 96));
    p.drawLine(2, 1, 2, 4);
    p.drawLine(6, 1, 6, 4);
    p.drawLine(3, 0, 5, 0);
    p.fillRect(0, 5, 9, 6, QColor(200, 150, 20));
    p.setPen(QColor(120, 80, 0));
    // With a one-pixel pen, drawRect covers one pixel more than its width and height, so 8 x 5
    // outlines exactly the 9 x 6 body filled above.
    p.drawRect(0, 5, 8, 5);
    // Dark grey rather than pure black, which would be seen through as the transparent colour.
    p.setPen(QColor(40, 40, 40));
    p.drawLine(4, 7, 4, 8);
    return img;
}

// Sets the count back to 0, so the next ChargerCurseurs loads the cursors from the routines
// registered here.
void InitialiserRessources() {
    gCompteurRessources = 0;
    TracerModule("Initialisation du module Ressources.");
    // Capturing c by reference is sound: it refers to an entry of the constant table, which lasts
    // as long as the program, not to a loop copy.
    for (const Curseur& c : kCurseurs) RegisterResource(c.nom, TResourceType::Cursor, [&c] { return DessinerCurseur(c); });
    RegisterResource("MESSAGE_INFORMATION", TResourceType::Bitmap, [] { return DessinerSigne("i", QColor(40, 120, 200)); });
    RegisterResource("MESSAGE_CONFIRMATION", TResourceType::Bitmap, [] { return DessinerSigne("?", QColor(60, 140, 60)); });
    RegisterResource("MESSAGE_AIDE", TResourceType::Bitmap, [] { return DessinerSigne("?", QColor(200, 120, 30)); });
    RegisterResource("PATIENCE", TResourceType::Bitmap, [] { return DessinerSablier(168, 168, Qt::white); });
    RegisterResource("PATIENCE2", TResourceType::Bitmap, [] { return DessinerSablier(38, 32, QColor(0, 0, 128)); });
    RegisterResource("CADENASDOMAINE", TResourceType::Bitmap, [] { return DessinerCadenas(); });
    InscrirePictogrammesVues();
}

void FinaliserRessources() {}

} // namespace tvl
