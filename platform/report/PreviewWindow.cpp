// The preview window of the report engine.
#include "platform/report/PreviewWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/report/Report.h"

namespace tvl::report {

namespace {
constexpr double kScreenDpiPreviewWindow = 96.0;
// Zooming in then out gives the same zoom back, unless a bound was met; three clicks from 1.0 lead
// to about 1.95.
constexpr double kZoomStep = 1.25;
constexpr double kZoomMin = 0.1, kZoomMax = 8.0;
} // namespace

// The report is kept by reference and must outlive the window. Refresh comes last because it uses
// the page buttons, the image and the status text.
PreviewWindow::PreviewWindow(Report& report, QWidget* parent) : QDialog(parent), report_(report) {
    setObjectName(QStringLiteral("FenetreApercu"));
    setWindowTitle(vcl::AnsiToQString(Texts().PreviewTitle + (report.ReportTitle.empty() ? "" : " - " + report.ReportTitle)));
    resize(900, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);

    auto* fitPage = Button(Texts().FitPage, "BtnPageEntiere");
    auto* fitWidth = Button(Texts().FitWidth, "BtnLargeurPage");
    auto* zoomIn = Button(Texts().ZoomIn, "BtnAgrandir");
    auto* zoomOut = Button(Texts().ZoomOut, "BtnReduire");
    first_ = Button(Texts().First, "BtnPremierePage");
    previous_ = Button(Texts().Previous, "BtnPagePrecedente");
    next_ = Button(Texts().Next, "BtnPageSuivante");
    last_ = Button(Texts().Last, "BtnDernierePage");
    auto* print = Button(Texts().Print, "BtnImprimer");
    auto* pdf = Button(Texts().SavePdf, "BtnEnregistrerPdf");
    auto* close = Button(Texts().Close, "BtnFermer");
    for (QToolButton* b : {fitPage, fitWidth, zoomIn, zoomOut, first_, previous_, next_, last_, print, pdf, close})
        bar->addWidget(b);
    // the engine saves nothing by itself: the button is there when the report's owner saves
    pdf->setVisible(static_cast<bool>(report_.SavePdf));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("TextePage"));
    bar->addWidget(status_);
    bar->addStretch();

    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("ZonePage"));
    area_->setAlignment(Qt::AlignCenter);
    area_->setBackgroundRole(QPalette::Dark);
    image_ = new QLabel;
    image_->setObjectName(QStringLiteral("ImagePage"));
    // The scroll area takes ownership of the label, created without a parent.
    area_->setWidget(image_);
    layout->addWidget(area_, 1);

    connect(fitPage, &QToolButton::clicked, this, [this] { SetMode(ZoomMode::FitPage); });
    connect(fitWidth, &QToolButton::clicked, this, [this] { SetMode(ZoomMode::FitWidth); });
    connect(zoomIn, &QToolButton::clicked, this, [this] { SetZoom(zoom_ * kZoomStep); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { SetZoom(zoom_ / kZoomStep); });
    connect(first_, &QToolButton::clicked, this, [this] { ShowPage(0); });
    // No test is needed here: ShowPage brings the index back into range.
    connect(previous_, &QToolButton::clicked, this, [this] { ShowPage(page_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { ShowPage(page_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { ShowPage(PageCount() - 1); });
    connect(print, &QToolButton::clicked, this, [this] {
        // A print that failed or was cancelled leaves the preview open.
        if (report_.PrintFromPreview()) accept();
    });
    // the pages stay on the screen after the file is written: they may still go to paper
    connect(pdf, &QToolButton::clicked, this, [this] { report_.SavePdf(report_); });
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    Refresh();
}

QToolButton* PreviewWindow::Button(const std::string& text, const char* name) {
    auto* b = new QToolButton(this);
    b->setText(vcl::AnsiToQString(text));
    b->setObjectName(QString::fromLatin1(name));
    // Keeps the Tab key and clicks from giving the focus to the bar.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

int PreviewWindow::PageCount() const { return static_cast<int>(report_.RecordedPages().size()); }

void PreviewWindow::ShowPage(int index) {
    // Without pages PageCount() - 1 is -1; the inner max keeps the upper bound at 0, as std::clamp
    // needs low <= high.
    page_ = std::clamp(index, 0, std::max(0, PageCount() - 1));
    Refresh();
}

void PreviewWindow::SetZoom(double zoom) {
    // Leaving the fitted modes keeps this zoom when the window is resized.
    mode_ = ZoomMode::Free;
    zoom_ = std::clamp(zoom, kZoomMin, kZoomMax);
    Refresh();
}

void PreviewWindow::SetMode(ZoomMode m) {
    mode_ = m;
    Refresh();
}

double PreviewWindow::FittedZoom() const {
    // 254 tenths of a millimetre make an inch: an A4 width of 2100 gives about 794 pixels at zoom
    // 1.
    const double pageW = report_.ToNative(report_.PageWidth()) / 254.0 * kScreenDpiPreviewWindow;
    const double pageL = report_.ToNative(report_.PageLength()) / 254.0 * kScreenDpiPreviewWindow;
    const QSize view = area_->viewport()->size() - QSize(8, 8);
    const double zw = view.width() / pageW;
    // Taking 0.02 off the zoom frees about 16 more pixels beside an A4 page. A view too small to
    // hold anything, even of negative size, ends at kZoomMin.
    if (mode_ == ZoomMode::FitWidth) return std::clamp(zw - 0.02, kZoomMin, kZoomMax);
    return std::clamp(std::min(zw, view.height() / pageL), kZoomMin, kZoomMax);
}

void PreviewWindow::Refresh() {
    if (mode_ != ZoomMode::Free) zoom_ = FittedZoom();
    const int n = PageCount();
    // The page is replayed at the zoomed resolution (192 dpi at zoom 2) rather than enlarged as a
    // bitmap, so text stays sharp.
    if (n > 0) image_->setPixmap(QPixmap::fromImage(report_.RenderPage(page_, kScreenDpiPreviewWindow * zoom_)));
    // The scroll area does not resize its widget by default; the label has to take the pixmap's
    // size itself.
    image_->adjustSize();
    status_->setText(vcl::AnsiToQString(Texts().Page + " " + std::to_string(n ? page_ + 1 : 0) + " " + Texts().Of + " " +
                                        std::to_string(n)));
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < n);
    last_->setEnabled(page_ + 1 < n);
}

void PreviewWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // A free zoom does not depend on the window's size, so the page is not rendered again.
    if (mode_ != ZoomMode::Free) Refresh();
}

void PreviewWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The fitted zoom needs the laid-out window.
    if (mode_ != ZoomMode::Free) Refresh();
}

} // namespace tvl::report
