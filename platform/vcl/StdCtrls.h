#pragma once
// Standard controls of the window layer over the Qt widgets that draw them.
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QCheckBox>
#include <QScrollArea>
#include <optional>

#include "platform/vcl/Controls.h"

namespace tvl::vcl {

// A picture: drawn at the top left, centred or stretched.
class TImage : public TControl {
public:
    explicit TImage(QWidget* parent = nullptr);
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& img) { picture_ = img; Invalidate(); }
    bool Stretch = false;
    bool Center = false;
    bool Transparent = true;
    void Paint() override;

private:
    QImage picture_;
};

// Single-line edit: text in 1252, selection in characters.
class TCustomEdit : public TControlT<QLineEdit> {
public:
    explicit TCustomEdit(QWidget* parent = nullptr);
    std::string Text() const { return QStringToAnsi(text()); }
    void SetText(const std::string& t) { setText(AnsiToQString(t)); }
    int SelStart() const;
    int SelLength() const { return static_cast<int>(selectedText().size()); }
    void SetSelStart(int p) { setCursorPosition(p); }
    void SetSelLength(int n);
    void SelectAll() { selectAll(); }
    void ClearSelection() { deselect(); }
    int MaxLength() const { return maxLength(); }
    void SetMaxLength(int n) { setMaxLength(n <= 0 ? 32767 : n); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool r) { setReadOnly(r); }
    bool AutoSelect = true;
    TBorderStyle BorderStyle() const { return hasFrame() ? TBorderStyle::bsSingle : TBorderStyle::bsNone; }
    void SetBorderStyle(TBorderStyle b) { setFrame(b == TBorderStyle::bsSingle); }
    void SetPasswordChar(char c) { setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal); }
    void SetTextAlignment(TAlignment a);
    TNotifyEvent OnChange;
    void DoEnter() override;
};

class TMemo : public TControlT<QPlainTextEdit> {
public:
    explicit TMemo(QWidget* parent = nullptr);
    std::string Text() const { return QStringToAnsi(toPlainText()); }
    void SetText(const std::string& t) { setPlainText(AnsiToQString(t)); }
    void SetReadOnly(bool r) { setReadOnly(r); }
    void SetBorderStyle(TBorderStyle b) { setFrameShape(b == TBorderStyle::bsSingle ? QFrame::StyledPanel : QFrame::NoFrame); }
    void SetSelStart(int p);
    void SetSelLength(int n);
    int MaxLength = 0;
};

class TScrollBar : public TControlT<QScrollBar> {
public:
    explicit TScrollBar(QWidget* parent = nullptr, Qt::Orientation o = Qt::Vertical);
    int Position() const { return value(); }
    void SetPosition(int p) { setValue(p); }
    void SetParams(int pos, int min, int max) { setRange(min, std::max(min, max)); setValue(pos); }
    TNotifyEvent OnChange;
};

class TButton : public TControlT<QPushButton> {
public:
    explicit TButton(QWidget* parent = nullptr);
    void SetCaption(const std::string& c) override;
};

class TCheckBox : public TControlT<QCheckBox> {
public:
    explicit TCheckBox(QWidget* parent = nullptr);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool c) { setChecked(c); }
    void SetCaption(const std::string& c) override;
};

// A scroll box without a frame whose content keeps the box's width (vertical scrolling only).
class TScrollBox : public TControlT<QScrollArea> {
public:
    explicit TScrollBox(QWidget* parent = nullptr);
    void SetContenu(QWidget* contenu);
    void Resize() override;
};

class TProgressBar : public TControlT<QProgressBar> {
public:
    explicit TProgressBar(QWidget* parent = nullptr);
    int Position() const { return value(); }
    void SetPosition(int p) { setValue(p); }
};

// A date typed as a user writes it: day, month and year parted by "/", "-", "." or spaces ("12/03/2014",
// "1-3-14", "12 3"), or run together ("12032014", "120314", "1203"). A year left out is the
// reference's. A two-digit year falls in this century unless
// that puts it more than ten years after today. Empty when the text is no real date.
std::optional<QDate> LireDateTapee(const QString& texte, const QDate& reference, const QDate& aujourdhui);

// The typed characters are kept as typed and read as a whole when the entry closes (Enter, Tab, a
// move, leaving the field): the sections of the Qt editor would turn "12/03/2014" into another date.
class TDateTimePicker : public TControlT<QDateEdit> {
public:
    explicit TDateTimePicker(QWidget* parent = nullptr);
    // Days since 30/12/1899.
    double Date() const;
    void SetDate(double d);
    void SetMinDate(double d);
    void SetMaxDate(double d);
    void SetDropDown(bool calendar) { setCalendarPopup(calendar); }

    bool FrappeEnCours() const { return frappe_.has_value(); }
    // Reads what was typed: false when it is no date within the bounds; the date shown before typing
    // is then back, and FrappeRefusee has been called.
    bool ResoudreFrappe();
    void KeyDown(uint16_t& key, TShiftState s) override;
    void KeyPress(char& key) override;
    bool DialogKey(uint16_t key, TShiftState s) override;

protected:
    bool event(QEvent* e) override;
    // With the calendar, a press on the text would step the date back a day (Qt reads the combo
    // box's edit field as the spin box's down button): only the arrow opens the calendar.
    void mousePressEvent(QMouseEvent* e) override;
    // While typing, the Qt editor neither reads nor mends the text: it is read as a whole at the end.
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    virtual void FrappeRefusee(const std::string& /*frappe*/) {}

private:
    void AnnulerFrappe();
    std::optional<QString> frappe_;
};

} // namespace tvl::vcl
