#pragma once
// The precompiled header of the window folders and of the larger test folders (cmake/Tavelin.cmake,
// tvl_precompiled_header): Qt's core, and the widget base where the target links Qt Widgets.
#if __has_include(<QtCore>)
#include <QtCore>
#endif
#if __has_include(<QWidget>)
#include <QWidget>
#endif
