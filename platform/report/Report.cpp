// The report engine: bands walked once in order, pages recorded then replayed to a device, or drawn
// straight on it.
#include "platform/report/Report.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/report/PreviewWindow.h"
#include "platform/report/ProgressWindow.h"

namespace tvl::report {

namespace {
constexpr double kEpsilon = 0.01;  // tenths of a millimetre: a band that fits exactly stays on its page
constexpr int kVirtualDpi = 600;
constexpr double kScreenDpiReport = 96.0;

int Round(double v) { return static_cast<int>(std::lround(v)); }
// The value also serves as a divisor for scales, so a printer reporting 0 must not pass it on.
int ResolutionOf(const QPrinter& printer) { return std::max(72, printer.resolution()); }
} // namespace

EngineTexts& Texts() {
    // One instance shared by the engine and its windows, built at first use; a text changed here
    // shows in windows built afterwards.
    static EngineTexts t;
    return t;
}

// ---- ReportPrinter ----------------------------------------------------------------------------
ReportPrinter::ReportPrinter() { Canvas.Font.SetPixelsPerInch(dpiX_); }

ReportPrinter::ReportPrinter(QPrinter& printer) {
    // Full-page coordinates: the origin is the paper's corner, so no unprintable margin is subtracted.
    printer.setFullPage(true);
    // The canvas font takes the same resolution as the positions, so that text and layout keep one
    // scale.
    dpiX_ = dpiY_ = ResolutionOf(printer);
    Canvas.Font.SetPixelsPerInch(dpiX_);
}

// Positions are shifted by the offsets; the sizes below are lengths and ignore them.
int ReportPrinter::XPos(double tenths) const { return Round((tenths - LeftOffset) * XFactor()); }
int ReportPrinter::YPos(double tenths) const { return Round((tenths - TopOffset) * YFactor()); }
int ReportPrinter::XSize(double tenths) const { return Round(tenths * XFactor()); }
int ReportPrinter::YSize(double tenths) const { return Round(tenths * YFactor()); }

// ---- Printable --------------------------------------------------------------------------------
Printable::Printable(Band* parent) : parent_(parent) {
    if (parent_) parent_->printables_.push_back(this);
}
// Bands hold plain pointers to their elements: an element leaves the list when it dies, and a band
// that dies first clears parent_, so either may go before the other.
Printable::~Printable() {
    if (parent_) std::erase(parent_->printables_, this);
}
Report* Printable::ParentReport() const { return parent_ ? parent_->ParentReport() : nullptr; }
// Positions are stored in tenths of a millimetre and converted through the report, so these
// accessors need an element still attached to a band.
double Printable::Left() const { return ParentReport()->FromNative(left_); }
double Printable::Top() const { return ParentReport()->FromNative(top_); }
double Printable::Width() const { return ParentReport()->FromNative(width_); }
double Printable::Height() const { return ParentReport()->FromNative(height_); }
void Printable::SetLeft(double v) { left_ = ParentReport()->ToNative(v); }
void Printable::SetTop(double v) { top_ = ParentReport()->ToNative(v); }
void Printable::SetWidth(double v) { width_ = ParentReport()->ToNative(v); }
void Printable::SetHeight(double v) { height_ = ParentReport()->ToNative(v); }
void Printable::Print(double, double) {}

// ---- Labels -----------------------------------------------------------------------------------
Label::Label(Band* parent) : Printable(parent) { Resize(); }

void Label::SetCaption(const std::string& c) {
    caption_ = c;
    Resize();
}
void Label::SetFont(const vcl::TFont& f) {
    font_.Assign(f);
    Resize();
}
int Label::ScreenWidth() const { return QFontMetrics(font_.ToQFont()).horizontalAdvance(vcl::AnsiToQString(Text())); }
int Label::ScreenHeight() const { return QFontMetrics(font_.ToQFont()).height(); }

void Label::Resize() {
    // From pixels at 96 dpi to tenths of a millimetre: 48 pixels give 127.
    width_ = ScreenWidth() * 254.0 / kScreenDpiReport;
    height_ = ScreenHeight() * 254.0 / kScreenDpiReport;
}

void Label::Print(double offsetX, double offsetY) {
    Report* r = ParentReport();
    ReportPrinter* p = r ? r->QRPrinter() : nullptr;
    if (!p || !Enabled) return;
    const std::string t = Text();
    if (t.empty()) return;
    vcl::TCanvas& c = p->Canvas;
    // The canvas font is shared by the page's elements, and it must be set before TextWidth
    // measures with it.
    c.Font.Assign(font_);
    const int w = c.TextWidth(t);
    int x = p->XPos(offsetX + left_);
    if (AlignToBand) {
        // Alignment goes by the report's margins and ignores both left_ and the offset received.
        // With edges at 400 and 4800 pixels and a text 300 wide, the right case starts at 4500 and
        // the centred one at 2450. The width is measured on the device here, not taken from
        // width_.
        const double bandLeft = r->ToNative(r->LeftMargin());
        const double bandRight = r->ToNative(r->PageWidth()) - r->ToNative(r->RightMargin());
        switch (Align) {
            case Alignment::LeftJustify: x = p->XPos(bandLeft); break;
            case Alignment::RightJustify: x = p->XPos(bandRight) - w; break;
            case Alignment::Center: x = (p->XPos(bandLeft) + p->XPos(bandRight) - w) / 2; break;
        }
    }
    c.TransparentText = true;
    c.TextOut(x, p->YPos(offsetY + top_), t);
}

ExpressionLabel::ExpressionLabel(Band* parent) : Label(parent) {}

void ExpressionLabel::SetExpression(const std::string& e) {
    expression_ = e;
    Resize();
}

std::string ExpressionLabel::Text() const {
    Report* r = ParentReport();
    // The clock is read at each call, so without a fixed Clock the time may differ from one page
    // to the next.
    const QDateTime now = r && r->Clock ? r->Clock() : QDateTime::currentDateTime();
    // Before a run the page number may still be 0; the text then shows page 1.
    return EvaluateExpression(expression_, now, r ? std::max(1, r->PageNumber()) : 1);
}

// Joins the values of the tokens; blanks and "+" only separate them. "'Page ' + PageNumber" on
// page 3 gives "Page 3", and an unknown word adds nothing.
std::string EvaluateExpression(const std::string& e, const QDateTime& now, int pageNumber) {
    std::string out;
    size_t i = 0;
    while (i < e.size()) {
        const char ch = e[i];
        if (ch == ' ' || ch == '+' || ch == '\t') {
            ++i;
        } else if (ch == '\'') {
            // A literal; a doubled quote stands for one quote.
            ++i;
            // 'l''an' gives l'an; a literal left open runs to the end of the expression.
            while (i < e.size()) {
                if (e[i] == '\'') {
                    if (i + 1 < e.size() && e[i + 1] == '\'') {
                        out += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += e[i++];
            }
        } else {
            // The first character is no separator, so j moves by at least one and the outer loop
            // always advances. A quote also ends a word.
            size_t j = i;
            while (j < e.size() && e[j] != ' ' && e[j] != '+' && e[j] != '\'' && e[j] != '\t') ++j;
            std::string word = e.substr(i, j - i);
            // std::toupper is undefined for negative values, which a plain char above 0x7F could
            // give.
            std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
            char buf[32];
            if (word == "DATE") {
                const QDate d = now.date();
                std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day(), d.month(), d.year());
                out += buf;
            } else if (word == "TIME") {
                const QTime t = now.time();
                std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour(), t.minute(), t.second());
                out += buf;
            } else if (word == "PAGENUMBER") {
                out += std::to_string(pageNumber);
            }
            i = j;
        }
    }
    return out;
}

// ---- Band -------------------------------------------------------------------------------------
Band::Band(Report* report, BandType type) : report_(report), type_(type) {}
// Detaches the elements, whose destructors would otherwise reach into a list already gone.
Band::~Band() {
    for (Printable* p : printables_) p->parent_ = nullptr;
}
double Band::Height() const { return report_->FromNative(height_); }
void Band::SetHeight(double v) { height_ = report_->ToNative(v); }

void Band::SetHasChild(bool v) {
    // Asking twice keeps the existing child with its elements; false destroys it along with the
    // children below it.
    if (v && !child_) child_ = std::make_unique<Band>(report_, BandType::Child);
    else if (!v) child_.reset();
}

void Band::Print(double top) {
    const double left = report_->ToNative(report_->LeftMargin());
    // A copy: an element may take itself off while printing.
    const std::vector<Printable*> elements = printables_;
    for (Printable* p : elements)
        if (p->Enabled) p->Print(left, top);
}

// ---- Report -----------------------------------------------------------------------------------
Report::Report()
    : header_(this, BandType::PageHeader), detail_(this, BandType::Detail), footer_(this, BandType::PageFooter) {
    Font.SetName("Arial");
    Font.SetHeight(-11);
}
Report::~Report() = default;

// Outside the native unit 12.5 is stored as 125. During a generation both conversions leave the
// value as it is, so code called in the middle of a run works in tenths of a millimetre.
double Report::ToNative(double v) const { return Generating() || ReportUnits == Units::Native ? v : v * 10.0; }
double Report::FromNative(double t) const { return Generating() || ReportUnits == Units::Native ? t : t / 10.0; }

double Report::PageLength() const {
    // The paper is stored upright; landscape only swaps the two sides when they are read.
    return FromNative(PageOrientation == Orientation::Portrait ? paperL_ : paperW_);
}
double Report::PageWidth() const {
    return FromNative(PageOrientation == Orientation::Portrait ? paperW_ : paperL_);
}
double Report::TopMargin() const { return FromNative(top_); }
double Report::BottomMargin() const { return FromNative(bottom_); }
double Report::LeftMargin() const { return FromNative(left_); }
double Report::RightMargin() const { return FromNative(right_); }
void Report::SetTopMargin(double v) { top_ = ToNative(v); }
void Report::SetBottomMargin(double v) { bottom_ = ToNative(v); }
void Report::SetLeftMargin(double v) { left_ = ToNative(v); }
void Report::SetRightMargin(double v) { right_ = ToNative(v); }
// Takes millimetres whatever the report's unit: A4 is given as 210 by 297 and kept as 2100 by
// 2970.
void Report::SetPaperSize(double w, double l) {
    paperW_ = w * 10.0;
    paperL_ = l * 10.0;
}

// A page drawn straight on a device: its painter, already begun, and the scale from the generation's
// pixels to the device's. The painter's state is saved around each page, as a fresh picture would
// start from a fresh painter.
struct Report::DirectTarget {
    // Neither the device nor the painter is owned: both must outlive the run.
    QPagedPaintDevice* Device = nullptr;
    QPainter* Painter = nullptr;
    double ScaleX = 1, ScaleY = 1;
    // Called once the pages are counted, before the first one is drawn.
    std::function<void(int count)> Counted;
    // After each page; false stops the run.
    std::function<bool(int page, int count)> AfterPage;
    // Set by Run after BeforePrint; EndPage passes it on to AfterPage.
    int Count = 0;
};

// Walks the bands and calls the handlers without drawing; pages recorded before are kept.
void Report::Prepare() { Run(RunMode::Dry); }
bool Report::Generate() { return Run(RunMode::Record); }

// Must give the resolution Run takes for its ReportPrinter, since the callers derive the device
// scale from it.
int Report::GenerationDpi() const { return chosen_ ? ResolutionOf(*chosen_) : kVirtualDpi; }

int Report::CountPages() const {
    // The walk of Run, without printing.
    const double bodyBottom = (PageOrientation == Orientation::Portrait ? paperL_ : paperW_) - bottom_ - footer_.HeightNative();
    // Starts at one because the first band never opens a page. The break test below has to stay
    // the same as in Run, or the announced total would be wrong.
    int pages = 1;
    double y = FirstPageHeader ? top_ + header_.HeightNative() : top_;
    bool first = true;
    for (const Band* b = &detail_; b; b = b->ChildBand()) {
        double h = b->HeightNative();
        for (const Printable* p : b->Printables()) h = std::max(h, p->BottomNative());
        if (!first && (b->ForceNewPage || y + h > bodyBottom + kEpsilon)) {
            ++pages;
            y = top_ + header_.HeightNative();
        }
        y += h;
        first = false;
    }
    return pages;
}

bool Report::Run(RunMode mode) {
    mode_ = mode;
    // The layout is worked out at the chosen printer's resolution, or on the virtual one. The two
    // resolutions are kept apart because current_ goes away at the end while ReplayTo still needs
    // them.
    current_ = chosen_ ? std::make_unique<ReportPrinter>(*chosen_) : std::make_unique<ReportPrinter>();
    genDpiX_ = current_->XPixelsPerInch();
    genDpiY_ = current_->YPixelsPerInch();
    // A direct run also forgets the pages recorded earlier.
    if (mode != RunMode::Dry) pages_.clear();
    pageNumber_ = 0;
    // Called before the count and the body's limit are worked out, so the heights it sets are
    // taken into account.
    if (BeforePrint) BeforePrint();
    if (mode == RunMode::Direct) {
        direct_->Count = CountPages();
        if (direct_->Counted) direct_->Counted(direct_->Count);
    }
    // The footer's height is kept free on each page, even a last one printed without it: 2970
    // long, 100 of margin and 80 of footer leave the body down to 2790.
    const double bodyBottom = (PageOrientation == Orientation::Portrait ? paperL_ : paperW_) - bottom_ - footer_.HeightNative();
    StartPage();
    double y = pageNumber_ == 1 && !FirstPageHeader ? top_ : top_ + header_.HeightNative();
    bool first = true;
    bool going = true;
    for (Band* b = &detail_; b && going; b = b->ChildBand()) {
        double h = b->HeightNative();
        // An element may reach below its band: with a height of 50 and an element ending at 62,
        // the band takes 62.
        for (Printable* p : b->Printables()) h = std::max(h, p->BottomNative());
        // The first band stays on the first page even when too tall, which avoids an empty page.
        // With a limit of 2790, a band of 90 at 2700 still fits; a taller one moves whole to the
        // next page.
        if (!first && (b->ForceNewPage || y + h > bodyBottom + kEpsilon)) {
            going = EndPage(false);
            // The page is already closed when AfterPage stops the run, so the closing EndPage
            // below must be skipped.
            if (!going) break;
            StartPage();
            y = top_ + header_.HeightNative();
        }
        b->Print(y);
        // h was taken before printing: a change made to this band while it prints does not move
        // the next one.
        y += h;
        first = false;
    }
    if (going) going = EndPage(true);
    // Ends the generation only after the last footer, which needs the printer's canvas.
    current_.reset();
    mode_ = RunMode::Dry;
    switch (mode) {
        case RunMode::Dry: return true;
        case RunMode::Record: return !pages_.empty();
        case RunMode::Direct: return going;
    }
    return false;
}

void Report::StartPage() {
    ++pageNumber_;
    if (mode_ == RunMode::Record) {
        // The previous page's painter has ended by now, so the list may move its pictures when it
        // grows.
        pages_.emplace_back();
        pagePainter_ = std::make_unique<QPainter>(&pages_.back().Picture);
        current_->Canvas.Attach(pagePainter_.get());
    } else if (mode_ == RunMode::Direct) {
        // Beginning the painter, or the caller, already provided the first page.
        if (pageNumber_ > 1) direct_->Device->newPage();
        // Paired with the restore in EndPage; without it the scale would multiply from page to
        // page.
        direct_->Painter->save();
        direct_->Painter->scale(direct_->ScaleX, direct_->ScaleY);
        current_->Canvas.Attach(direct_->Painter);
    }
    current_->Canvas.Font.Assign(Font);
    // Runs before the header is printed, so what it changes there shows on this page.
    if (OnStartPage) OnStartPage();
    if (pageNumber_ > 1 || FirstPageHeader) header_.Print(top_);
}

// "last" only decides on the footer, placed up from the paper's edge. The result is false only
// when AfterPage asks to stop.
bool Report::EndPage(bool last) {
    if (!last || LastPageFooter) {
        const double length = PageOrientation == Orientation::Portrait ? paperL_ : paperW_;
        footer_.Print(length - bottom_ - footer_.HeightNative());
    }
    if (mode_ == RunMode::Record) {
        // The canvas lets go of the painter before the painter is ended and destroyed.
        current_->Canvas.End();
        pagePainter_->end();
        pagePainter_.reset();
    } else if (mode_ == RunMode::Direct) {
        current_->Canvas.End();
        direct_->Painter->restore();
        // A band that grew while printing may make more pages than counted.
        if (direct_->AfterPage) return direct_->AfterPage(pageNumber_, std::max(direct_->Count, pageNumber_));
    }
    return true;
}

// The index must be valid: nothing checks it here. Replaying a 600 dpi generation on a 1200 dpi
// device with a 96 dpi picture, the scale is 1200/600 * 96/1200 = 0.16; Qt then multiplies by
// 1200/96 = 12.5, which leaves 2.
void Report::ReplayTo(QPaintDevice& device, QPainter& painter, int index, double dpiX, double dpiY) const {
    const QPicture& page = pages_[static_cast<size_t>(index)].Picture;
    painter.save();
    // A picture played on a device scales itself by the device's resolution over its own: that
    // scaling is taken back, so that only the ratio of the target to the generation remains.
    painter.scale(dpiX / genDpiX_ * page.logicalDpiX() / device.logicalDpiX(),
                  dpiY / genDpiY_ * page.logicalDpiY() / device.logicalDpiY());
    painter.drawPicture(0, 0, page);
    painter.restore();
}

QImage Report::RenderPage(int index, double dpi) const {
    // A page that does not exist gives a null image.
    if (index < 0 || index >= static_cast<int>(pages_.size())) return {};
    const bool portrait = PageOrientation == Orientation::Portrait;
    // A4 at 96 dpi gives 794 by 1123 pixels.
    const double w = (portrait ? paperW_ : paperL_) / 254.0 * dpi, l = (portrait ? paperL_ : paperW_) / 254.0 * dpi;
    QImage img(std::max(1, Round(w)), std::max(1, Round(l)), QImage::Format_RGB32);
    // Sets the image's logical resolution, which ReplayTo reads to undo Qt's own scaling; it must
    // come before the painter begins.
    img.setDotsPerMeterX(Round(dpi / 0.0254));
    img.setDotsPerMeterY(Round(dpi / 0.0254));
    // A new QImage holds undefined pixels, and the recorded page does not paint the paper.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    ReplayTo(img, p, index, dpi, dpi);
    return img;
}

namespace {
// The size is given upright and the orientation turns it. Margins are zero because the report's
// own are already in its coordinates.
QPageLayout LayoutOf(const Report& r, double paperW, double paperL) {
    QPageSize size(QSizeF(paperW / 10.0, paperL / 10.0), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, r.PageOrientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
} // namespace

bool Report::ExportPdf(const std::string& path) {
    QPdfWriter w(QString::fromStdString(path));
    return WritePdf(w);
}

bool Report::ExportPdf(QIODevice& device) {
    QPdfWriter w(&device);
    return WritePdf(w);
}

bool Report::WritePdf(QPdfWriter& w) {
    // Recorded pages are replayed; without any, the report is drawn straight into the file and
    // nothing is recorded.
    const bool replay = !pages_.empty();
    // The file's resolution is the generation's, so the pages go in unscaled.
    const int dpi = replay ? genDpiX_ : GenerationDpi();
    w.setResolution(dpi);
    w.setPageLayout(LayoutOf(*this, paperW_, paperL_));
    w.setTitle(vcl::AnsiToQString(ReportTitle));
    w.setCreator(QStringLiteral("Tavelin"));
    QPainter p;
    // The resolution and layout are set before this call, as the painter takes them when it
    // begins; it fails when the file cannot be written.
    if (!p.begin(&w)) return false;
    if (replay) {
        for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
            if (i > 0) w.newPage();
            ReplayTo(w, p, i, genDpiX_, genDpiY_);
        }
    } else {
        DirectTarget target;
        target.Device = &w;
        target.Painter = &p;
        direct_ = &target;
        // No AfterPage is set, so nothing can stop this run and its result tells nothing.
        Run(RunMode::Direct);
        // The target is a local: direct_ must not point to it after this block.
        direct_ = nullptr;
    }
    return p.end();
}

bool Report::AppendTo(QPagedPaintDevice& device, QPainter& painter, bool afterPages) {
    // The painter belongs to the caller, who began it and will end it.
    if (!painter.isActive()) return false;
    const QPageLayout layout = LayoutOf(*this, paperW_, paperL_);
    // a device being painted may refuse a new layout: the document then takes the pages as they are
    if (!device.pageLayout().isEquivalentTo(layout)) device.setPageLayout(layout);
    if (afterPages && !device.newPage()) return false;
    // the device being painted takes no new settings: the pages are generated on the virtual printer
    // and scaled to it
    QPrinter* const chosen = chosen_;
    // Must come before the scales: GenerationDpi then gives 600, as Run will use, and a device at
    // 1200 dpi gets a scale of 2. The choice is put back after the run.
    chosen_ = nullptr;
    DirectTarget target;
    target.Device = &device;
    target.Painter = &painter;
    target.ScaleX = static_cast<double>(device.logicalDpiX()) / GenerationDpi();
    target.ScaleY = static_cast<double>(device.logicalDpiY()) / GenerationDpi();
    direct_ = &target;
    const bool complete = Run(RunMode::Direct);
    direct_ = nullptr;
    chosen_ = chosen;
    return complete && painter.isActive();
}

bool Report::ExportPng(const std::string& prefix, int dpi) {
    // Generates only when nothing is recorded. The files are numbered from 1, and the first one
    // that cannot be saved stops the export, leaving those before it.
    if (pages_.empty() && !Generate()) return false;
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
        if (!RenderPage(i, dpi).save(QString::fromStdString(prefix + "-" + std::to_string(i + 1) + ".png"), "PNG"))
            return false;
    return true;
}

bool Report::Preview() {
    // Set again only by PrintFromPreview, while the preview is shown: the result tells whether the
    // pages were printed from there.
    printedFromPreview_ = false;
    if (!Generate()) return false;
    if (ShowPreview) ShowPreview(*this);
    else {
        PreviewWindow w(*this);
        w.exec();
    }
    return printedFromPreview_;
}

bool Report::PrintOnTarget() {
    cancelled_ = false;
    if (chosen_) return ReplayToPrinter(*chosen_);
    // Only the default printer needs this test; a chosen one may write to a file with no printer
    // installed.
    if (QPrinterInfo::availablePrinters().isEmpty()) return false;
    QPrinter printer(QPrinter::HighResolution);
    return ReplayToPrinter(printer);
}

bool Report::PrintFromPreview() {
    printedFromPreview_ = PrintOnTarget();
    return printedFromPreview_;
}

// Draws while walking the bands, whereas PrintOnTarget replays recorded pages.
bool Report::Print() { return PrintDirectOnTarget(); }

bool Report::PrintDirectOnTarget() {
    cancelled_ = false;
    if (chosen_) return DrawOnPrinter(*chosen_);
    if (QPrinterInfo::availablePrinters().isEmpty()) return false;
    QPrinter printer(QPrinter::HighResolution);
    return DrawOnPrinter(printer);
}

bool Report::PrintRecorded(QPrinter& printer) {
    if (pages_.empty() && !Generate()) return false;
    return ReplayToPrinter(printer);
}

namespace {
void PreparePrinter(QPrinter& printer, const QPageLayout& layout, const std::string& title) {
    printer.setFullPage(true);
    printer.setPageLayout(layout);
    // A document name already given by the caller is kept.
    if (printer.docName().isEmpty()) printer.setDocName(vcl::AnsiToQString(title));
}
} // namespace

bool Report::DrawOnPrinter(QPrinter& printer) {
    // Only native output needs a real printer; a PDF output goes through without one.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.isValid()) return false;
    PreparePrinter(printer, LayoutOf(*this, paperW_, paperL_), ReportTitle);
    QPainter p;
    if (!p.begin(&printer)) return false;
    // 1 when this is the chosen printer, as the generation already used its resolution; 2 for a
    // 1200 dpi default printer over the virtual 600.
    const double scale = static_cast<double>(printer.resolution()) / GenerationDpi();
    std::unique_ptr<ProgressWindow> window;
    DirectTarget target;
    target.Device = &printer;
    target.Painter = &p;
    target.ScaleX = target.ScaleY = scale;
    // The window waits for the page total, known only once the run has started. Both callbacks
    // capture locals by reference, which holds because Run returns before those go.
    target.Counted = [&](int count) {
        if (!ShowProgress) return;
        window = std::make_unique<ProgressWindow>(count);
        window->show();
        progress_ = window.get();
    };
    target.AfterPage = [&](int page, int count) {
        if (window) window->SetPage(page);
        if (AfterPagePrinted) AfterPagePrinted(page, count);
        // Without a window the job cannot be cancelled, and no events are processed.
        if (!window) return true;
        // Delivers the click on the cancel button, without which Cancelled would never change.
        QApplication::processEvents();
        return !window->Cancelled();
    };
    direct_ = &target;
    const bool complete = Run(RunMode::Direct);
    direct_ = nullptr;
    // The window dies with this function; the pointer to it is cleared first.
    progress_ = nullptr;
    if (!complete) {
        cancelled_ = window && window->Cancelled();
        // The job ends quietly: nothing more goes to the printer.
        printer.abort();
        p.end();
        return false;
    }
    return p.end();
}

bool Report::ReplayToPrinter(QPrinter& printer) {
    // Replays only: generating the pages is left to the callers.
    if (pages_.empty()) return false;
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.isValid()) return false;
    PreparePrinter(printer, LayoutOf(*this, paperW_, paperL_), ReportTitle);
    QPainter p;
    if (!p.begin(&printer)) return false;
    const int n = static_cast<int>(pages_.size());
    std::unique_ptr<ProgressWindow> window;
    if (ShowProgress) {
        window = std::make_unique<ProgressWindow>(n);
        window->show();
        progress_ = window.get();
    }
    bool aborted = false;
    for (int i = 0; i < n && !aborted; ++i) {
        if (i > 0) printer.newPage();
        ReplayTo(printer, p, i, printer.resolution(), printer.resolution());
        if (window) window->SetPage(i + 1);
        if (AfterPagePrinted) AfterPagePrinted(i + 1, n);
        if (window) {
            // Done after the page is drawn, so a click during the last page still aborts the job.
            QApplication::processEvents();
            aborted = window->Cancelled();
        }
    }
    progress_ = nullptr;
    if (aborted) {
        cancelled_ = true;
        // The job ends quietly: nothing more goes to the printer.
        printer.abort();
        p.end();
        return false;
    }
    return p.end();
}

} // namespace tvl::report
