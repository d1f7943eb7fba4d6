// Progress of a print job, with its abort button.
#include "platform/report/ProgressWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/report/Report.h"

namespace tvl::report {

ProgressWindow::ProgressWindow(int pageCount, QWidget* parent) : QDialog(parent), count_(pageCount) {
    setObjectName(QStringLiteral("FenetreProgressionImpression"));
    setWindowTitle(vcl::AnsiToQString(Texts().Printing));
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("TextePage"));
    bar_ = new QProgressBar(this);
    // A range of 0 to 0 would turn the bar into a busy indicator, hence at least 1.
    bar_->setRange(0, std::max(1, pageCount));
    cancel_ = new QPushButton(vcl::AnsiToQString(Texts().Cancel), this);
    cancel_->setObjectName(QStringLiteral("BtnAnnuler"));
    layout->addWidget(text_);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    // The click only raises a flag: the printing loop has to process events for it to arrive, then
    // read Cancelled.
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    // Fills the text and leaves the bar empty until the first page is reported.
    SetPage(0);
}

void ProgressWindow::SetPage(int page) {
    bar_->setValue(page);
    text_->setText(vcl::AnsiToQString(Texts().Page + " " + std::to_string(page) + " " + Texts().Of + " " +
                                      std::to_string(count_)));
}

} // namespace tvl::report
