#pragma once
// The report engine under the print framework: a report with its page settings, a page header, a
// detail band with its chain of child bands, a page footer, and the printable elements placed on them
// (labels, expression labels, and the framework's own elements). Generating a report walks the bands
// once, in order, and records every page; the recorded pages are shown in the preview and replayed to
// a printer from there, or to PNG images. A PDF export or a print without preview draws each page
// straight on the target's painter, with the same coordinates: nothing is recorded then. A dry
// preparation walks the bands without drawing.
//
// Units: lengths are kept in the native unit, the tenth of a millimetre. Outside generation the page
// settings and band heights are read and written in the report's Units (millimetres on every form);
// during generation they are always in tenths of a millimetre. Device pixels come from tenths of a
// millimetre through the target's resolution (pixels per inch / 254).
//
// Measuring uses the metrics of the target: the chosen printer, else a virtual 600 dpi PDF printer.
// Texts are drawn with the bundled metric-twin fonts, so a page holds as many rows on every machine.
#include <QDateTime>
#include <QImage>
#include <QPicture>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Graphics.h"

class QIODevice;
class QPdfWriter;
class QPrinter;
class QPaintDevice;
class QPagedPaintDevice;

namespace tvl::report {

class Report;
class Band;

enum class Units { Native, MM };
enum class Orientation { Portrait, Landscape };
enum class Alignment { LeftJustify, RightJustify, Center };

// The device the report is generated for: its resolution, its unprintable margins and its canvas.
class ReportPrinter {
public:
    // The virtual printer: an A4-sized 600 dpi PDF device, no unprintable margin.
    ReportPrinter();
    // The metrics of a real printer (full-page coordinates).
    explicit ReportPrinter(QPrinter& printer);

    int XPixelsPerInch() const { return dpiX_; }
    int YPixelsPerInch() const { return dpiY_; }
    double XFactor() const { return dpiX_ / 254.0; }  // pixels per tenth of a millimetre
    double YFactor() const { return dpiY_ / 254.0; }
    // Unprintable margins, tenths of a millimetre.
    double LeftOffset = 0;
    double TopOffset = 0;
    // Positions subtract the unprintable margin first; sizes do not. Both round to the nearest pixel.
    int XPos(double tenths) const;
    int YPos(double tenths) const;
    int XSize(double tenths) const;
    int YSize(double tenths) const;

    // The canvas elements draw on: bound to the page being recorded, unbound in a dry preparation
    // (it still measures). Its font is in the device's pixels per inch.
    vcl::TCanvas Canvas;

private:
    int dpiX_ = 600;
    int dpiY_ = 600;
};

// Something placed on a band and printed with it. Geometry in tenths of a millimetre, relative to the band.
class Printable {
public:
    explicit Printable(Band* parent);
    virtual ~Printable();
    Printable(const Printable&) = delete;
    Printable& operator=(const Printable&) = delete;

    Band* Parent() const { return parent_; }
    Report* ParentReport() const;
    // In the report's current units.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    bool Enabled = true;
    double BottomNative() const { return top_ + height_; }

    // Prints the element, the band's top-left corner being at (offsetX, offsetY) in tenths of a millimetre.
    virtual void Print(double offsetX, double offsetY);

protected:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // tenths of a millimetre

private:
    friend class Band;
    Band* parent_;
};

// A one-line text. Its size follows its text, measured on the screen (96 pixels per inch).
class Label : public Printable {
public:
    explicit Label(Band* parent);
    // The text printed on the page in progress.
    virtual std::string Text() const { return caption_; }
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    vcl::TFont& Font() { return font_; }
    void SetFont(const vcl::TFont& f);
    // Left, right or centre of the band instead of its own left when AlignToBand.
    bool AlignToBand = false;
    Alignment Align = Alignment::LeftJustify;
    // The width of the text on the screen, in screen pixels.
    int ScreenWidth() const;
    int ScreenHeight() const;

    void Print(double offsetX, double offsetY) override;

protected:
    void Resize();
    std::string caption_;
    vcl::TFont font_;
};

// A label whose text is an expression: DATE, TIME, PAGENUMBER, 'literals', joined by +.
class ExpressionLabel : public Label {
public:
    explicit ExpressionLabel(Band* parent);
    std::string Expression() const { return expression_; }
    void SetExpression(const std::string& e);
    std::string Text() const override;

private:
    std::string expression_;
};

// Evaluates an expression for a page; an unknown word gives an empty part.
std::string EvaluateExpression(const std::string& expression, const QDateTime& now, int pageNumber);

enum class BandType { PageHeader, Detail, PageFooter, Child };

class Band {
public:
    Band(Report* report, BandType type);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    Report* ParentReport() const { return report_; }
    BandType Type() const { return type_; }
    // In the report's current units.
    double Height() const;
    void SetHeight(double v);
    double HeightNative() const { return height_; }
    // Printed at the top of a new page.
    bool ForceNewPage = false;
    // The child band, created with the flag and freed when it is cleared.
    bool HasChild() const { return child_ != nullptr; }
    void SetHasChild(bool v);
    Band* ChildBand() const { return child_.get(); }
    // Elements placed on the band (not owned: their owner frees them, which takes them off).
    const std::vector<Printable*>& Printables() const { return printables_; }

    void Print(double top);

private:
    friend class Printable;
    Report* report_;
    BandType type_;
    double height_ = 0;
    std::unique_ptr<Band> child_;
    std::vector<Printable*> printables_;
};

// A recorded page: what was drawn, in the pixels of the device it was generated for.
struct RecordedPage {
    QPicture Picture;
};

class PreviewWindow;
class ProgressWindow;

// The texts the engine shows (progress and preview), 1252 bytes; the print framework gives them in the
// user's language.
struct EngineTexts {
    std::string PreviewTitle = "Aper\xE7u avant impression";
    std::string Page = "Page";
    std::string Of = "sur";
    std::string Printing = "Impression en cours";
    std::string Cancel = "Annuler";
    std::string Print = "Imprimer";
    std::string SavePdf = "Enregistrer en PDF...";
    std::string Close = "Fermer";
    std::string First = "Premi\xE8re page";
    std::string Previous = "Page pr\xE9" "c\xE9" "dente";
    std::string Next = "Page suivante";
    std::string Last = "Derni\xE8re page";
    std::string ZoomIn = "Agrandir";
    std::string ZoomOut = "R\xE9" "duire";
    std::string FitPage = "Page entière";
    std::string FitWidth = "Largeur de la page";
};
EngineTexts& Texts();

class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // ---- Page settings (in the current units) ----
    Units ReportUnits = Units::MM;
    Orientation PageOrientation = Orientation::Portrait;
    double PageLength() const;
    double PageWidth() const;
    double TopMargin() const;
    double BottomMargin() const;
    double LeftMargin() const;
    double RightMargin() const;
    void SetTopMargin(double v);
    void SetBottomMargin(double v);
    void SetLeftMargin(double v);
    void SetRightMargin(double v);
    // Paper size, portrait, in millimetres (A4 by default).
    void SetPaperSize(double widthMM, double lengthMM);
    // Converts a length from the current units to tenths of a millimetre, and back.
    double ToNative(double v) const;
    double FromNative(double tenths) const;

    vcl::TFont Font;
    std::string ReportTitle;
    bool ShowProgress = true;
    // Every page: the forms print the header on the first page and the footer on the last one too.
    bool FirstPageHeader = true;
    bool LastPageFooter = true;

    Band* PageHeader() { return &header_; }
    Band* Detail() { return &detail_; }
    Band* PageFooter() { return &footer_; }
    const Band* PageHeader() const { return &header_; }
    const Band* PageFooter() const { return &footer_; }

    // ---- Events ----
    std::function<void()> BeforePrint;
    std::function<void()> OnStartPage;
    // After each page sent to a printer, with the page number and the count (the progress window is up).
    std::function<void(int page, int count)> AfterPagePrinted;
    // The clock of DATE and TIME.
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); };
    // The preview: the modal window by default; tests and embedding screens may replace it.
    std::function<void(Report&)> ShowPreview;
    // The preview's save-as-PDF button, shown only when set: the engine chooses no file itself.
    std::function<bool(Report&)> SavePdf;

    // ---- Target ----
    // The printer the report is generated for and printed on; none: the virtual PDF printer for the
    // layout, the system's default printer for printing. Not owned.
    void SetPrinter(QPrinter* p) { chosen_ = p; }
    QPrinter* ChosenPrinter() const { return chosen_; }
    // The device of the generation in progress (nullptr outside generation).
    ReportPrinter* QRPrinter() const { return current_.get(); }
    bool Generating() const { return current_ != nullptr; }
    int PageNumber() const { return pageNumber_; }

    // ---- Runs ----
    // The dry preparation: every band walked on the target's metrics, nothing recorded.
    void Prepare();
    // Generates and records the pages; true when at least one page was made.
    bool Generate();
    const std::deque<RecordedPage>& RecordedPages() const { return pages_; }
    int PageDpiX() const { return genDpiX_; }
    int PageDpiY() const { return genDpiY_; }
    void ClearPages() { pages_.clear(); }

    // Generates, then previews (modal). True when the user printed from the preview.
    bool Preview();
    bool PrintedFromPreview() const { return printedFromPreview_; }
    // The last print was stopped by the user at its progress window (not a failure of the printer).
    bool PrintCancelled() const { return cancelled_; }
    // Prints on the chosen printer, else the default one, each page drawn as it is generated (nothing
    // is recorded, earlier recorded pages are cleared). False when the job was aborted, when no
    // printer exists, or when nothing was printed.
    bool Print();
    // Replays the recorded pages (generating them first when there are none).
    bool PrintRecorded(QPrinter& printer);
    // Replays the recorded pages when there are some; otherwise draws each page straight into the file.
    bool ExportPdf(const std::string& path);
    // The same document into a device (a buffer), so that the caller writes the file as it sees fit.
    bool ExportPdf(QIODevice& device);
    // The pages drawn onto a device already being painted (one file that several documents fill), after
    // the pages already there when afterPages; false when the device failed.
    bool AppendTo(QPagedPaintDevice& device, QPainter& painter, bool afterPages);
    // One PNG per page: path + "-" + page number + ".png", at dpi.
    bool ExportPng(const std::string& pathPrefix, int dpi);
    // One page drawn at dpi on a white image.
    QImage RenderPage(int index, double dpi) const;

    // The window shown while printing (nullptr otherwise).
    ProgressWindow* Progress() const { return progress_; }

protected:
    // Called by the preview's print button.
    friend class PreviewWindow;
    bool PrintFromPreview();

private:
    enum class RunMode { Dry, Record, Direct };
    struct DirectTarget;
    // Direct: the pages go to direct_, which must be set; false when it stopped the run.
    bool Run(RunMode mode);
    // The pages the bands will fill, from their heights alone.
    int CountPages() const;
    void StartPage();
    // False when the target stops the run after this page.
    bool EndPage(bool last);
    void ReplayTo(QPaintDevice& device, QPainter& painter, int index, double dpiX, double dpiY) const;
    bool ReplayToPrinter(QPrinter& printer);
    bool PrintOnTarget();
    bool DrawOnPrinter(QPrinter& printer);
    bool PrintDirectOnTarget();
    bool WritePdf(QPdfWriter& writer);
    // The resolution pages are generated at: the chosen printer's, else the virtual printer's.
    int GenerationDpi() const;

    double paperW_ = 2100, paperL_ = 2970;  // portrait, tenths of a millimetre
    double top_ = 100, bottom_ = 100, left_ = 100, right_ = 100;
    Band header_, detail_, footer_;
    QPrinter* chosen_ = nullptr;
    std::unique_ptr<ReportPrinter> current_;
    std::deque<RecordedPage> pages_;  // a deque: the page being recorded never moves
    std::unique_ptr<QPainter> pagePainter_;
    RunMode mode_ = RunMode::Dry;
    DirectTarget* direct_ = nullptr;
    int pageNumber_ = 0;
    int genDpiX_ = 600, genDpiY_ = 600;
    bool printedFromPreview_ = false;
    bool cancelled_ = false;
    ProgressWindow* progress_ = nullptr;
};

} // namespace tvl::report
