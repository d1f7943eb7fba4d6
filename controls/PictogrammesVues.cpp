#include "controls/PictogrammesVues.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include "platform/vcl/Graphics.h"

namespace tvl {

namespace {

const QColor kBleu(0, 0, 128);

QImage FondPictogrammesVues() {
    QImage i(18, 18, QImage::Format_ARGB32);
    i.fill(QColor(255, 0, 255));
    return i;
}

QImage Liste() {
    QImage i = FondPictogrammesVues();
    QPainter p(&i);
    p.setPen(QPen(kBleu, 1));
    for (int y = 3; y <= 15; y += 4) {
        p.fillRect(2, y, 2, 2, kBleu);
        p.drawLine(6, y, 15, y);
    }
    return i;
}

// A card with a head and shoulders and two lines of text.
QImage Fiche() {
    QImage i = FondPictogrammesVues();
    QPainter p(&i);
    p.setPen(QPen(kBleu, 1));
    p.fillRect(2, 2, 14, 14, Qt::white);
    p.drawRect(2, 2, 13, 13);
    p.setBrush(QColor(0, 96, 160));
    p.drawEllipse(5, 4, 5, 5);
    p.drawRect(4, 10, 7, 4);
    p.drawLine(12, 5, 14, 5);
    p.drawLine(12, 8, 14, 8);
    return i;
}

QImage Services() {
    QImage i = FondPictogrammesVues();
    QPainter p(&i);
    for (int y = 2; y < 16; y += 5)
        for (int x = 2; x < 16; x += 5) p.fillRect(x, y, 4, 4, QColor(0, 128, 0));
    return i;
}

// Four small portraits.
QImage Trombinoscope() {
    QImage i = FondPictogrammesVues();
    QPainter p(&i);
    p.setPen(QPen(kBleu, 1));
    for (int y : {1, 10})
        for (int x : {1, 10}) {
            p.setBrush(Qt::white);
            p.drawRect(x, y, 6, 6);
            p.setBrush(QColor(0, 96, 160));
            p.drawEllipse(x + 2, y + 1, 2, 2);
            p.fillRect(x + 1, y + 5, 5, 1, QColor(0, 96, 160));
        }
    return i;
}

// An open book with ruled pages.
QImage CahierTexte() {
    QImage i = FondPictogrammesVues();
    QPainter p(&i);
    p.setPen(QPen(QColor(128, 64, 0), 1));
    p.setBrush(QColor(255, 250, 220));
    p.drawRect(1, 3, 7, 12);
    p.drawRect(9, 3, 7, 12);
    p.setPen(QPen(kBleu, 1));
    for (int y = 6; y <= 12; y += 3) {
        p.drawLine(3, y, 6, y);
        p.drawLine(11, y, 14, y);
    }
    return i;
}

QImage Statistiques() {
    QImage i = FondPictogrammesVues();
    QPainter p(&i);
    for (int x = 0; x < 4; ++x) p.fillRect(2 + 4 * x, 15 - 3 * (x + 1), 3, 3 * (x + 1), QColor(160, 0, 0));
    return i;
}

} // namespace

void InscrirePictogrammesVues() {
    using vcl::TResourceType;
    vcl::RegisterResource("AFFLISTE", TResourceType::Bitmap, Liste);
    vcl::RegisterResource("AFFELEVES", TResourceType::Bitmap, Fiche);
    vcl::RegisterResource("AffichageServiceNotation", TResourceType::Bitmap, Services);
    vcl::RegisterResource("AFFTROMBINOSCOPE", TResourceType::Bitmap, Trombinoscope);
    vcl::RegisterResource("AFFCAHIERTEXTE", TResourceType::Bitmap, CahierTexte);
    vcl::RegisterResource("AFFSTATISTIQUES", TResourceType::Bitmap, Statistiques);
}

QImage PictogrammeVue(const char* nom) { return vcl::LoadResource(nom, vcl::TResourceType::Bitmap); }

} // namespace tvl
