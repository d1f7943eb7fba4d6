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

} // namespace tvl
