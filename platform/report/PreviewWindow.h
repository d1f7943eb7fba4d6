#pragma once
// The modal preview of a generated report: one page at a time, fitted to the window, to its width or
// zoomed, with page navigation and a print button (the report then knows it was printed from here).
#include <QDialog>

class QLabel;
class QScrollArea;
class QToolButton;

namespace tvl::report {

class Report;

class PreviewWindow : public QDialog {
public:
    enum class ZoomMode { FitPage, FitWidth, Free };

    explicit PreviewWindow(Report& report, QWidget* parent = nullptr);

    int CurrentPage() const { return page_; }  // 0-based
    int PageCount() const;
    double Zoom() const { return zoom_; }     // 1.0 = actual size on a 96 dpi screen
    ZoomMode Mode() const { return mode_; }
    void ShowPage(int index);
    void SetZoom(double zoom);
    void SetMode(ZoomMode m);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QToolButton* Button(const std::string& text, const char* name);
    void Refresh();
    double FittedZoom() const;

    Report& report_;
    int page_ = 0;
    double zoom_ = 1.0;
    ZoomMode mode_ = ZoomMode::FitPage;
    QScrollArea* area_;
    QLabel* image_;
    QLabel* status_;
    QToolButton* first_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* last_;
};

} // namespace tvl::report
