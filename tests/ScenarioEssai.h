#pragma once
// A user's steps on a modal window that turns further loops of its own (in-place entries), each
// played once its condition holds. A step runs from a single shot of its own, never from the
// watching timer's slot: a timer does not fire again inside its own slot, so an entry opened by a
// step would otherwise wait for the next step forever. A step that never gets ready fails the test
// and closes the entry and the window, rather than holding the test until the suite's timeout.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "controls/VclSaisie.h"
#include "platform/vcl/Forms.h"

namespace essai {

class Scenario {
public:
    struct Etape {
        std::function<bool()> pret;
        std::function<void()> faire;
    };
    explicit Scenario(std::vector<Etape> etapes) : etapes_(std::move(etapes)) {
        depuis_.start();
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            if (suivante_ >= etapes_.size()) return;
            if (etapes_[suivante_].pret()) {
                depuis_.restart();
                QTimer::singleShot(0, etapes_[suivante_++].faire);
                return;
            }
            if (depuis_.elapsed() < kDelaiMs) return;
            ADD_FAILURE() << "step " << suivante_ + 1 << " of " << etapes_.size() << " never became ready";
            suivante_ = etapes_.size() + 1;
            if (tvl::TesterChampSaisieActif()) tvl::TerminerChampSaisieActif(true);
            if (auto* f = dynamic_cast<tvl::vcl::TForm*>(QApplication::activeModalWidget())) f->SetModalResult(tvl::vcl::mrCancel);
        });
        minuteur_.start(5);
    }
    // Every step played.
    bool Joue() const { return suivante_ == etapes_.size(); }

private:
    static constexpr qint64 kDelaiMs = 10000;
    std::vector<Etape> etapes_;
    size_t suivante_ = 0;
    QTimer minuteur_;
    QElapsedTimer depuis_;
};

} // namespace essai
