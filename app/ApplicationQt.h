#pragma once
// The Qt application of the program: every event goes through one guard, so that an exception
// thrown by any handler reaches the application's exception handler instead of the event loop.
#include <QApplication>

namespace tvl {

class TApplicationQt : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* destinataire, QEvent* evenement) override;
};

// The French texts of Qt's own dialogs and menus (file dialogs, the text fields' context menus,
// the standard buttons), from the translations installed with Qt. False when none are found: the
// program still runs, those texts stay in English.
bool ChargerTraductionsQt();

} // namespace tvl
