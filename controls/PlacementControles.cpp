#include "controls/PlacementControles.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/vcl/Controls.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

void PlacerADroiteDe(QWidget* controle, const QWidget* reference, int32_t ecart) {
    if (!controle) return;
    const int32_t gauche = reference ? reference->x() + reference->width() + ecart : ecart;
    // a control of ours moves through its own bounds, so that its aligned children follow at once
    if (auto* c = dynamic_cast<vcl::TControlState*>(controle)) c->SetLeft(gauche);
    else controle->move(gauche, controle->y());
}

void SimulerClicControle(QWidget* controle) {
    if (!controle) return;
    // queued, not run now: the caller finishes (empties its fields) before the field takes the
    // click; a control freed meanwhile drops it
    QMetaObject::invokeMethod(
        controle,
        [controle] {
            const QPointF centre(controle->width() / 2, controle->height() / 2);
            const QPointF global = controle->mapToGlobal(centre);
            // Qt gives the focus of a click only to the events of the window system: as it does, the
            // focus first, then the press and the release
            // a field entered by a click keeps its text unselected, the caret under the click
            auto* champ = dynamic_cast<vcl::TCustomEdit*>(controle);
            const bool selection = champ && champ->AutoSelect;
            if (champ) champ->AutoSelect = false;
            if (controle->focusPolicy() & Qt::ClickFocus) controle->setFocus(Qt::MouseFocusReason);
            if (champ) champ->AutoSelect = selection;
            QMouseEvent appui(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(controle, &appui);
            QMouseEvent relache(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(controle, &relache);
        },
        Qt::QueuedConnection);
}

} // namespace tvl
