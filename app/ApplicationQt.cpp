#include "app/ApplicationQt.h"

#include <exception>

#include "platform/vcl/Forms.h"

namespace tvl {

bool TApplicationQt::notify(QObject* destinataire, QEvent* evenement) {
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (...) {
        vcl::Application().HandleException(std::current_exception());
        return false;
    }
}

} // namespace tvl
