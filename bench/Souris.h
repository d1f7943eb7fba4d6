#pragma once
// The mouse of the benches that drive windows: a click (or a double click) of the left button where
// the user would give it, sent straight to the widget.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tvl::bench {

inline void Cliquer(QWidget* w, QPoint ou, bool double_ = false) {
    const QPointF l(ou), g(w->mapToGlobal(ou));
    QMouseEvent appui(QEvent::MouseButtonPress, l, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, l, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
    if (!double_) return;
    QMouseEvent deuxieme(QEvent::MouseButtonDblClick, l, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &deuxieme);
}
// In the middle of the widget.
inline void Cliquer(QWidget* w) { Cliquer(w, QPoint(w->width() / 2, w->height() / 2)); }

} // namespace tvl::bench
