#pragma once
// The one application object of a benchmark that draws or lays out, on the offscreen platform.
// Never destroyed: the Qt globals it relies on may go first at exit, and what it still holds
// then would be reported as leaked.
#include <QApplication>

#include <cstdlib>

namespace tvl::bench {

inline QApplication& ApplicationBanc(const char* nom) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(nom), nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace tvl::bench
