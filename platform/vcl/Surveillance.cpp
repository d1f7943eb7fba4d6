#include "platform/vcl/Surveillance.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace tvl::vcl {

namespace {
Surveillance gChoix = Surveillance::SelonEnvironnement;
} // namespace

bool SansSurveillance() {
    if (gChoix != Surveillance::SelonEnvironnement) return gChoix == Surveillance::SansSurveillance;
    if (const char* v = std::getenv("TAVELIN_SANS_SURVEILLANCE"); v && *v) return std::strcmp(v, "0") != 0;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

void DefinirSurveillance(Surveillance s) { gChoix = s; }

} // namespace tvl::vcl
