#pragma once
// A window that a gesture opens modally, answered from inside the gesture's own loop.
#include <QTimer>
#include <QWidget>
#include <functional>

namespace essai_coquille {

// Runs `action` once on the first visible window that `trouver` gives, while `geste` runs (a gesture
// that opens it modally); whether it ran.
inline bool PendantModal(const std::function<QWidget*()>& trouver, const std::function<void(QWidget*)>& action,
                         const std::function<void()>& geste) {
    bool fait = false;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        QWidget* w = trouver();
        if (fait || !w || !w->isVisible()) return;
        fait = true;
        minuteur.stop();
        action(w);
    });
    minuteur.start(10);
    geste();
    return fait;
}

} // namespace essai_coquille
