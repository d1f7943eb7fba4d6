#pragma once
// Helpers of the screen tests: pictures for a person to look at, and answering modal boxes from a timer.
#include "Artefacts.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Surveillance.h"

namespace tvl::test {

// Saves what the widget shows under build/test-artifacts/<nom>.png.
inline void SauverImage(QWidget* w, const std::string& nom) {
    const QString dossier = essai::DossierArtefacts();
    QDir().mkpath(dossier);
    w->grab().save(dossier + "/" + QString::fromStdString(nom) + ".png");
}

// The bounding box of the pixels of a zone whose colour differs from the background's (an empty box
// when there are none): where a text or a mark really landed on a picture.
inline QRect BoiteEncre(const QImage& img, const QRect& zone, const QColor& fond) {
    QRect boite;
    const QRect z = zone.intersected(img.rect());
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x)
            if (img.pixelColor(x, y) != fond) boite |= QRect(x, y, 1, 1);
    return boite;
}

// How many pixels of a zone have exactly this colour.
inline int CompterPixels(const QImage& img, const QRect& zone, const QColor& c) {
    int n = 0;
    const QRect z = zone.intersected(img.rect());
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x)
            if (img.pixelColor(x, y) == c) ++n;
    return n;
}

// A file chosen in a file dialog, then accepted: selected (which drops the dialog's own choice) and
// typed whole in the name field, as a user does. selectFile alone leaves that field as it was while
// it has the focus, and the dialog would then take its old text and answer with a "file not found"
// box of its own.
inline void ChoisirFichier(QFileDialog* d, const QString& chemin) {
    d->selectFile(chemin);
    if (auto* nom = d->findChild<QLineEdit*>("fileNameEdit")) nom->setText(chemin);
    static_cast<QDialog*>(d)->accept();
}

// Calls f with each new visible top-level window of type T, from the event loop, until stopped.
// A scripted user: while it lives somebody answers the boxes, so they are shown.
template <class T> class Repondeur {
public:
    explicit Repondeur(std::function<void(T*)> f, int periode = 10) : f_(std::move(f)) {
        vcl::DefinirSurveillance(vcl::Surveillance::Surveillee);
        // The watch runs on a timer of its own: a box opened while the script answers (inside f)
        // holds the answering timer, which Qt does not fire again until f returns.
        QObject::connect(&garde_, &QTimer::timeout, [this] { Surveiller(); });
        garde_.start(100);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* t = dynamic_cast<T*>(w);
                if (!t || !t->isVisible() || t->property("tvlRepondu").toBool()) continue;
                t->setProperty("tvlRepondu", true);
                w->installEventFilter(&oubli_);
                repondu_ = w;
                depuis_.start();
                QPointer<QWidget> garde(w);
                enCours_ = w;
                f_(t);
                enCours_ = nullptr;
                if (garde && !garde->isVisible()) garde->setProperty("tvlRepondu", false);
                return;
            }
        });
        timer_.start(periode);
    }
    ~Repondeur() { vcl::DefinirSurveillance(vcl::Surveillance::SelonEnvironnement); }
private:
    // A modal box the script answered but that stayed open (a key lost, a click beside its button)
    // would hold the test until the suite's timeout: it fails here and is cancelled instead.
    void Surveiller() {
        SurveillerAutres();
        if (!repondu_ || !repondu_->isVisible() || repondu_->windowModality() == Qt::NonModal) return;
        if (depuis_.elapsed() < kDelaiReponseMs) return;
        ADD_FAILURE() << "window still open " << kDelaiReponseMs / 1000 << " s after the scripted answer: "
                      << repondu_->metaObject()->className();
        if (auto* f = dynamic_cast<vcl::TForm*>(repondu_.data()))
            f->SetModalResult(vcl::mrCancel);
        else
            repondu_->close();
        repondu_ = nullptr;
    }
    // A modal box of another kind than the one awaited, that nobody answers, would hold the test
    // the same way: it fails after the same delay and is cancelled.
    void SurveillerAutres() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == repondu_.data() || dynamic_cast<T*>(m)) {
            autre_ = nullptr;
            return;
        }
        if (m != autre_.data()) {
            autre_ = m;
            depuisAutre_.start();
            return;
        }
        if (depuisAutre_.elapsed() < kDelaiReponseMs) return;
        ADD_FAILURE() << "a modal box nobody answers, open " << kDelaiReponseMs / 1000 << " s: " << m->metaObject()->className();
        if (auto* f = dynamic_cast<vcl::TForm*>(m))
            f->SetModalResult(vcl::mrCancel);
        else
            m->close();
        autre_ = nullptr;
    }
    // A window the program keeps and shows again (the selection windows are kept) asks a new
    // question each time: its mark goes when it hides, unless the script is still answering it.
    class Oubli : public QObject {
    public:
        explicit Oubli(Repondeur* r) : r_(r) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Hide && o != r_->enCours_.data()) o->setProperty("tvlRepondu", false);
            return false;
        }
    private:
        Repondeur* r_;
    };
    static constexpr qint64 kDelaiReponseMs = 20000;
    std::function<void(T*)> f_;
    QTimer timer_;
    QTimer garde_;
    QPointer<QWidget> repondu_;
    QElapsedTimer depuis_;
    QPointer<QWidget> enCours_;
    QPointer<QWidget> autre_;
    QElapsedTimer depuisAutre_;
    Oubli oubli_{this};
};

} // namespace tvl::test

namespace tvl::test {
// A 1252 text from a UTF-8 literal of the test sources.
inline std::string A(const char* utf8) { return tvl::vcl::QStringToAnsi(QString::fromUtf8(utf8)); }
} // namespace tvl::test
