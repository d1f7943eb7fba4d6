#pragma once
// A scripted user for the in-place entries of the lists: each new entry field gets the next text
// (in the program's code page) typed over its content and Return (or the key given); once the texts
// are used up, each further entry gets Escape.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>

#include "controls/VclSaisie.h"

namespace tvl::test {

class RepondeurSaisie {
public:
    explicit RepondeurSaisie(std::deque<std::string> textes, Qt::Key valider = Qt::Key_Return) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this, valider] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            ++reponses_;
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            const std::string t = textes_.front();
            textes_.pop_front();
            champ->selectAll();
            // a letter outside ASCII comes as the text of its key, as a French keyboard gives it
            for (const QChar c : QString::fromLatin1(t.c_str())) {
                if (c.unicode() < 0x80) {
                    QTest::keyClick(champ, c.toLatin1());
                    continue;
                }
                QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(champ, &appui);
                QApplication::sendEvent(champ, &relache);
            }
            QTest::keyClick(champ, valider);
        });
        minuteur_.start(5);
    }
    int Reponses() const { return reponses_; }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
    int reponses_ = 0;
};

} // namespace tvl::test
