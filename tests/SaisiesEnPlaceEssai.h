#pragma once
// A scripted user of the lists' in-place fields: each field that opens during a gesture gets the next
// text (typed with the keys, in the program's code page) and Enter; once the texts are used up,
// Escape.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "controls/VclSaisie.h"
#include "platform/windows/CodePages.h"

namespace essai {

// How many fields opened.
inline int RepondreSaisies(std::deque<std::string> textes, const std::function<void()>& geste) {
    int ouverts = 0;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        tvl::TChampsSaisieSimple* champ = tvl::ChampSaisieSimple.data();
        if (!champ || !champ->isVisible() || champ->property("essaiRepondu").toBool())
            return;
        champ->setProperty("essaiRepondu", true);
        ++ouverts;
        if (textes.empty())
            return QTest::keyClick(champ, Qt::Key_Escape);
        champ->selectAll();
        QTest::keyClicks(champ, tvl::win::ToQString(textes.front()));
        textes.pop_front();
        QTest::keyClick(champ, Qt::Key_Return);
    });
    minuteur.start(5);
    geste();
    EXPECT_TRUE(textes.empty());
    return ouverts;
}

} // namespace essai
