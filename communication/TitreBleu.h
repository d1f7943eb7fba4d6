#pragma once
// The blue title bar of the communication pages: white bold text on the letters' blue.
#include <QLabel>
#include <QPalette>

namespace tvl {

inline void PeindreTitreBleu(QLabel* titre) {
    titre->setAutoFillBackground(true);
    QPalette p = titre->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 255));
    p.setColor(QPalette::WindowText, Qt::white);
    titre->setPalette(p);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
}

} // namespace tvl
