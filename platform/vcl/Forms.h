#pragma once
// Forms, the application object and timers of the window layer.
// Forms are created once and kept; ShowModal turns the message loop until a modal result is set.
#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

class QTimer;

namespace tvl::vcl {

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

enum class TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition : uint8_t { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum class TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };

class TForm : public TControl {
public:
    explicit TForm(QWidget* owner = nullptr);
    ~TForm() override;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle b);
    bool StayOnTop() const { return stayOnTop_; }
    void SetStayOnTop(bool v);
    TPosition Position = TPosition::poDesigned;
    void SetCaption(const std::string& c) override;
    void SetVisible(bool v) override;

    void Close();
    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r) { modalResult_ = r; }
    // Centres the form on the main form (or the screen) as its Position asks.
    void PlaceOnShow();

    // Tab, Enter or Escape offered to every control of the form; true when one used it.
    bool BroadcastDialogKey(uint16_t key, TShiftState s);
    // Alt and a character offered to every control of the form; true when one used it.
    bool BroadcastDialogChar(char c);

    std::function<void(TObject*, bool& canClose)> OnCloseQuery;
    std::function<void(TObject*, TCloseAction&)> OnClose;
    TNotifyEvent OnShow, OnHide, OnPaint;

protected:
    bool event(QEvent* e) override;
    void Paint() override;

private:
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    bool stayOnTop_ = false;
    bool modal_ = false;
    TModalResult modalResult_ = mrNone;
    void ApplyFlags();
};

class TApplication {
public:
    std::string Title;
    TForm* MainForm = nullptr;

    // Dispatches the pending messages and returns.
    void ProcessMessages();
    // Dispatches at least one message, waiting for one when the queue is empty.
    void HandleMessage();
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Idle time, handed out whenever the message queue is empty; done = false asks for more at once.
    std::function<void(bool& done)> OnIdle;
    // Exceptions escaping a handler; unassigned: ShowException.
    std::function<void(std::exception_ptr)> OnException;
    // The standard display of an exception; unassigned: the message goes to standard error.
    std::function<void(const std::string& message)> OnShowException;
    void HandleException(std::exception_ptr e);
    void ShowException(std::exception_ptr e);
    static std::string ExceptionMessage(std::exception_ptr e);

    // Disables every other window and gives back the list to enable again.
    std::vector<QWidget*> DisableTaskWindows(QWidget* except);
    void EnableTaskWindows(const std::vector<QWidget*>& list);

    void InstallIdle();

private:
    bool terminated_ = false;
    bool inIdle_ = false;
    std::unique_ptr<QObject> idleContext_;
};
TApplication& Application();

// A timer owned by its owner object (freed with it).
class TTimer : public QObject {
public:
    explicit TTimer(QObject* owner = nullptr);
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    TNotifyEvent OnTimer;
    QTimer* Handle() const { return timer_; }

private:
    void Update();
    QTimer* timer_;
    int interval_ = 1000;
    bool enabled_ = true;
};

} // namespace tvl::vcl
