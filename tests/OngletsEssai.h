#pragma once
// The pages of a tabbed window as the tests read them.
#include <QTabWidget>
#include <string>

namespace essai {

// "Classes|Groupes|...": the captions of the pages shown, in order, as UTF-8; "(closed)" without the
// window.
inline std::string OngletsVus(const QTabWidget* o) {
    if (!o) return "(closed)";
    std::string s;
    for (int i = 0; i < o->count(); ++i)
        if (o->isTabVisible(i)) s += (s.empty() ? "" : "|") + o->tabText(i).toStdString();
    return s;
}

} // namespace essai
