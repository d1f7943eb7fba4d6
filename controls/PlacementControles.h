#pragma once
// Two small helpers the forms use while they lay themselves out once their translated texts are known:
// a control put just right of another on the same parent, and a field given the focus and the caret
// as the user's click would give them.
#include <cstdint>

class QWidget;

namespace tvl {

// The control's left edge becomes the reference's left edge plus its width plus the gap (the gap
// alone without a reference); its top and size stay. The reference is read now: a later change of
// its width does not move the control. A negative gap makes the two overlap.
void PlacerADroiteDe(QWidget* controle, const QWidget* reference, int32_t ecart);

// A left-button click at the control's centre (width / 2, height / 2), queued: when the event loop
// next runs, after the caller has returned, the control takes the focus as a click gives it, then
// the press and the release. Nothing happens before; a control freed meanwhile gets nothing.
void SimulerClicControle(QWidget* controle);

} // namespace tvl
