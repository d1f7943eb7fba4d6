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

class TDateTimePicker : public TControlT<QDateEdit> {
public:
    explicit TDateTimePicker(QWidget* parent = nullptr);
    // Days since 30/12/1899.
    double Date() const;
    void SetDate(double d);
    void SetMinDate(double d);
    void SetMaxDate(double d);
    void SetDropDown(bool calendar) { setCalendarPopup(calendar); }
};

} // namespace tvl::vcl
