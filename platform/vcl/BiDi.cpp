/*
 * Reads the system's text direction once and shares one changeable record.
 */
#include "platform/vcl/BiDi.h"

#include <QLocale>

namespace tvl::vcl {

TSysLocale& SysLocale() {
    static TSysLocale locale{QLocale::system().textDirection() == Qt::RightToLeft};
    return locale;
}

} // namespace tvl::vcl
