#pragma once
// The blue title bar of the communication pages: white bold text on the letters' blue.
#include <QLabel>
#include <QPalette>

namespace tvl {

inline void PeindreFondBleu(QWidget* bandeau) {
    bandeau->setAutoFillBackground(true);
    QPalette p = bandeau->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 255));
    p.setColor(QPalette::WindowText, Qt::white);
    bandeau->setPalette(p);
}

inline void MettreEnGras(QWidget* w) {
    QFont gras = w->font();
    gras.setBold(true);
    w->setFont(gras);
}

inline void PeindreTitreBleu(QLabel* titre) {
    PeindreFondBleu(titre);
    MettreEnGras(titre);
}

} // namespace tvl
