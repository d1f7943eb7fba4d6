/*
 * Puts top-level windows, the message loop and timers on Qt's event system. A form derives its Qt
 * window flags from its own style fields. A close, from the window's button or from code, goes
 * through Close, which hides the form or, for a modal one, leaves a result for ShowModal to pick
 * up. ShowModal and Run both wait through HandleMessage of the single object Application()
 * returns, so both notice Terminate. That wait also installs the idle hook, which calls OnIdle
 * once the queue has run dry.
 */
#include "platform/vcl/Forms.h"

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace tvl::vcl {

void HandleException(std::exception_ptr e) { Application().HandleException(e); }

// ---- Forms ------------------------------------------------------------------------------------
TForm::TForm(QWidget* owner) : TControl(owner) {
    ApplyFlags();
    setVisible(false);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
    // Run and PlaceOnShow read MainForm later, so it must not keep pointing at a destroyed form.
    if (Application().MainForm == this) Application().MainForm = nullptr;
}

void TForm::ApplyFlags() {
    Qt::WindowFlags f = Qt::Window;
    switch (borderStyle_) {
        case TFormBorderStyle::bsNone: f |= Qt::FramelessWindowHint; break;
        // This case and the tool one replace f instead of adding to it: Qt::Dialog and Qt::Tool
        // already contain the Qt::Window bit. CustomizeWindowHint drops the default decorations,
        // leaving just the hints listed.
        case TFormBorderStyle::bsDialog: f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint; break;
        case TFormBorderStyle::bsToolWindow: case TFormBorderStyle::bsSizeToolWin: f = Qt::Tool; break;
        default: break;
    }
    // Comes after the switch, since some cases there overwrite f.
    if (stayOnTop_) f |= Qt::WindowStaysOnTopHint;
    // setWindowFlags hides a visible window, so its state is read first and the window shown
    // again. Calling setVisible directly skips PlaceOnShow, and the form is not centred anew.
    const bool shown = isVisible();
    setWindowFlags(f);
    if (shown) setVisible(true);
}

void TForm::SetBorderStyle(TFormBorderStyle b) {
    if (b == borderStyle_) return;
    borderStyle_ = b;
    ApplyFlags();
}
void TForm::SetStayOnTop(bool v) {
    if (v == stayOnTop_) return;
    stayOnTop_ = v;
    ApplyFlags();
}
void TForm::SetCaption(const std::string& c) {
    caption_ = c;
    setWindowTitle(AnsiToQString(c));
}

void TForm::PlaceOnShow() {
    TRect area = Screen().Desktop();
    if (Position == TPosition::poMainFormCenter || Position == TPosition::poOwnerFormCenter) {
        TForm* m = Application().MainForm;
        // With no main form, a hidden one, or this form being the main form, area stays the
        // desktop.
        if (m && m != this && m->isVisible()) area = Bounds(m->x(), m->y(), m->width(), m->height());
    } else if (Position != TPosition::poScreenCenter) {
        return;
    }
    int x = area.Left + (area.Width() - width()) / 2, y = area.Top + (area.Height() - height()) / 2;
    // A form larger than the window it is centred on stays on the screen: its left and top edges,
    // where the title and the first controls are, come first.
    const TRect ecran = Screen().Desktop();
    const QSize cadre = frameSize();
    // The max is applied last so that the left edge wins: on a screen from 0 to 800, a frame 1000
    // wide gives min(x, -200), which max then brings back to 0.
    x = std::max(ecran.Left, std::min(x, ecran.Right - cadre.width()));
    y = std::max(ecran.Top, std::min(y, ecran.Bottom - cadre.height()));
    move(x, y);
}

void TForm::SetVisible(bool v) {
    // Both Qt's visibility and the control's own Visible() must already equal v; when they
    // disagree the change is still carried out.
    if (v == isVisible() && v == Visible()) return;
    if (v) {
        PlaceOnShow();
        setVisible(true);
    } else {
        setVisible(false);
    }
}

void TForm::Close() {
    // A modal form is not hidden here. The result ends the wait in ShowModal, which asks
    // OnCloseQuery and calls OnClose itself; asking here as well would put the question twice.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    bool can = true;
    if (OnCloseQuery) OnCloseQuery(this, can);
    if (!can) return;
    TCloseAction a = TCloseAction::caHide;
    if (OnClose) OnClose(this, a);
    if (a != TCloseAction::caNone) Hide();
}

TModalResult TForm::ShowModal() {
    modalResult_ = mrNone;
    modal_ = true;
    setWindowModality(Qt::ApplicationModal);
    // Its destructor runs however ShowModal is left, by return or by exception. The return value
    // is copied before that, so code run while hiding cannot alter it.
    struct Restore {
        TForm* f;
        // Without a window manager nobody gives the focus back: the window's shortcuts would stay dead.
        QPointer<QWidget> before;
        ~Restore() {
            f->setVisible(false);
            f->setWindowModality(Qt::NonModal);
            f->modal_ = false;
            // The form is hidden by now, so a modal widget still active is another one, such as an
            // outer dialog, and keeps the focus.
            if (before && before != f && before->isVisible() && !QApplication::activeModalWidget()) before->activateWindow();
        }
    } restore{this, QApplication::activeWindow()};
    Show();
    activateWindow();
    for (;;) {
        Application().HandleMessage();
        // Terminate turns an open modal form into a cancelled one, but a result already chosen
        // stands.
        if (Application().Terminated() && modalResult_ == mrNone) modalResult_ = mrCancel;
        if (modalResult_ == mrNone) continue;
        bool can = true;
        if (OnCloseQuery) Guard([&] { OnCloseQuery(this, can); });
        if (can) break;
        // A refused close drops the result, and the loop waits for a new one.
        modalResult_ = mrNone;
    }
    if (OnClose) {
        TCloseAction a = TCloseAction::caHide;
        // Restore hides the form whatever action the handler leaves in a.
        Guard([&] { OnClose(this, a); });
    }
    return modalResult_;
}

bool TForm::BroadcastDialogKey(uint16_t key, TShiftState s) {
    const auto kids = findChildren<QWidget*>();
    for (QWidget* w : kids) {
        // findChildren goes down through all levels and also finds widgets of other windows
        // parented to this one; their window() differs, so they get no key from here.
        if (w->window() != this || !w->isVisible()) continue;
        if (auto* c = dynamic_cast<TControlState*>(w); c && c->DialogKey(key, s)) return true;
    }
    return false;
}

bool TForm::BroadcastDialogChar(char c) {
    const auto kids = findChildren<QWidget*>();
    for (QWidget* w : kids) {
        if (w->window() != this || !w->isVisible()) continue;
        if (auto* ctl = dynamic_cast<TControlState*>(w); ctl && ctl->DialogChar(c)) return true;
    }
    return false;
}

void TForm::Paint() {
    TControl::Paint();
    if (OnPaint) OnPaint(this);
}

bool TForm::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::Close: {
            // Ignoring the event keeps Qt from hiding the window by itself; Close alone decides,
            // and OnCloseQuery can still refuse.
            e->ignore();
            Guard([&] { Close(); });
            return true;
        }
        case QEvent::Show: {
            const bool r = TControl::event(e);
            if (OnShow) Guard([&] { OnShow(this); });
            return r;
        }
        case QEvent::Hide: {
            const bool r = TControl::event(e);
            if (OnHide) Guard([&] { OnHide(this); });
            return r;
        }
        default:
            return TControl::event(e);
    }
}

// ---- Application ------------------------------------------------------------------------------
TApplication& Application() {
    static TApplication a;
    // Tried again on later calls while Title is empty, as the first call may come before the Qt
    // application exists.
    if (!a.Title.size() && QCoreApplication::instance()) a.Title = QCoreApplication::applicationName().toStdString();
    return a;
}

void TApplication::InstallIdle() {
    // Runs before each wait: an early call may find no dispatcher yet, and once idleContext_
    // exists the hook is not connected a second time.
    if (idleContext_ || !QCoreApplication::instance()) return;
    auto* d = QAbstractEventDispatcher::instance();
    if (!d) return;
    idleContext_ = std::make_unique<QObject>();
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, idleContext_.get(), [this, d] {
        // inIdle_ keeps an OnIdle handler that itself pumps messages from being entered again.
        if (!OnIdle || inIdle_) return;
        // Some dispatchers (glib's) announce the wait before they look at the queue: what waits is
        // handled first, and idle time comes at a later wait, once nothing is left. The wait that
        // follows returns at once, so that the caller sees what those messages changed.
        if (d->processEvents(QEventLoop::AllEvents)) {
            d->wakeUp();
            return;
        }
        inIdle_ = true;
        bool done = true;
        Guard([&] { OnIdle(done); });
        inIdle_ = false;
        // Waking the dispatcher makes the coming wait return at once, which leads to another idle
        // round; with done left true the loop sleeps until a message arrives.
        if (!done) d->wakeUp();
    });
}

void TApplication::ProcessMessages() {
    InstallIdle();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::HandleMessage() {
    InstallIdle();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TApplication::Run() {
    if (MainForm) MainForm->Show();
    while (!terminated_) HandleMessage();
}

void TApplication::Terminate() {
    terminated_ = true;
    // The flag is set before the wake-up, so the loop sees it when its wait returns. instance()
    // gives the dispatcher of the calling thread.
    if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

std::string TApplication::ExceptionMessage(std::exception_ptr e) {
    try {
        // Rethrowing is the way to reach the type behind an exception_ptr. A null pointer or a
        // type outside std::exception falls through to the fixed text.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
    }
    return "Exception";
}

void TApplication::HandleException(std::exception_ptr e) {
    if (OnException) {
        try {
            OnException(e);
            return;
        } catch (...) {
            // An exception thrown by the handler takes the place of the one it was given and is
            // shown instead.
            e = std::current_exception();
        }
    }
    ShowException(e);
}

void TApplication::ShowException(std::exception_ptr e) {
    const std::string m = ExceptionMessage(e);
    if (OnShowException) {
        try {
            OnShowException(m);
            return;
        } catch (...) {
        }
    }
    std::fprintf(stderr, "%s\n", m.c_str());
}

std::vector<QWidget*> TApplication::DisableTaskWindows(QWidget* except) {
    std::vector<QWidget*> list;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Windows already disabled stay off the list, so with nested calls the inner
        // EnableTaskWindows does not wake windows the outer call disabled.
        if (w == except || !w->isVisible() || !w->isEnabled()) continue;
        w->setEnabled(false);
        list.push_back(w);
    }
    return list;
}

void TApplication::EnableTaskWindows(const std::vector<QWidget*>& list) {
    // Windows may have been destroyed since the list was made; their pointers are compared with
    // the living ones before being used.
    const auto alive = QApplication::topLevelWidgets();
    for (QWidget* w : list)
        if (alive.contains(w)) w->setEnabled(true);
}

// ---- Timers -----------------------------------------------------------------------------------
TTimer::TTimer(QObject* owner) : QObject(owner), timer_(new QTimer(this)) {
    QObject::connect(timer_, &QTimer::timeout, this, [this] {
        if (OnTimer) Guard([&] { OnTimer(this); });
    });
    // With the default fields the timer is already running after construction, at 1000 ms.
    Update();
}
TTimer::~TTimer() = default;

void TTimer::SetInterval(int ms) {
    interval_ = ms;
    Update();
}
void TTimer::SetEnabled(bool e) {
    enabled_ = e;
    Update();
}
void TTimer::Update() {
    timer_->stop();
    // Any change restarts the full interval. Zero or less means stopped, whereas a QTimer started
    // with 0 would fire on each turn of the loop.
    if (enabled_ && interval_ > 0) timer_->start(interval_);
}

} // namespace tvl::vcl
