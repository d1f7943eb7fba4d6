#pragma once
// The window shown while a report goes to the printer: the page being sent and a button that aborts
// the job. The engine polls Cancelled between pages.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tvl::report {

class ProgressWindow : public QDialog {
public:
    explicit ProgressWindow(int pageCount, QWidget* parent = nullptr);
    void SetPage(int page);
    bool Cancelled() const { return cancelled_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    int count_;
    bool cancelled_ = false;
    QLabel* text_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

} // namespace tvl::report
