#include "platform/vcl/StdCtrls.h"

#include <QGuiApplication>
#include <QTimer>
#include <cmath>

namespace tvl::vcl {

TImage::TImage(QWidget* parent) : TControl(parent) { SetBounds(Left(), Top(), 105, 105); }

void TImage::Paint() {
    if (!Transparent) TControl::Paint();
    if (picture_.isNull()) return;
    if (Stretch) canvas_.StretchDraw(ClientRect(), picture_);
    else if (Center) canvas_.Draw((Width() - picture_.width()) / 2, (Height() - picture_.height()) / 2, picture_);
    else canvas_.Draw(0, 0, picture_);
}

TCustomEdit::TCustomEdit(QWidget* parent) : TControlT<QLineEdit>(parent) {
    color_ = clWindow;
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) Guard([&] { OnChange(this); });
    });
}

int TCustomEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TCustomEdit::SetSelLength(int n) {
    const int start = SelStart();
    if (n <= 0) {
        deselect();
        setCursorPosition(start);
    } else {
        setSelection(start, n);
    }
}

void TCustomEdit::SetTextAlignment(TAlignment a) {
    setAlignment((a == TAlignment::taRightJustify ? Qt::AlignRight : a == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TCustomEdit::DoEnter() {
    if (AutoSelect && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        // Qt places the caret after the focus event; select once it has.
        QTimer::singleShot(0, this, [this] { selectAll(); });
    }
    TControlT<QLineEdit>::DoEnter();
}

TMemo::TMemo(QWidget* parent) : TControlT<QPlainTextEdit>(parent) { color_ = clWindow; }

void TMemo::SetSelStart(int p) {
    QTextCursor c = textCursor();
    c.setPosition(p);
    setTextCursor(c);
}
void TMemo::SetSelLength(int n) {
    QTextCursor c = textCursor();
    c.setPosition(c.position() + n, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

TScrollBar::TScrollBar(QWidget* parent, Qt::Orientation o) : TControlT<QScrollBar>(parent) {
    setOrientation(o);
    QObject::connect(this, &QScrollBar::valueChanged, this, [this] {
        if (OnChange) Guard([&] { OnChange(this); });
    });
}

TButton::TButton(QWidget* parent) : TControlT<QPushButton>(parent) {}
void TButton::SetCaption(const std::string& c) {
    caption_ = c;
    setText(AnsiToQString(c));
}

TCheckBox::TCheckBox(QWidget* parent) : TControlT<QCheckBox>(parent) {}
void TCheckBox::SetCaption(const std::string& c) {
    caption_ = c;
    setText(AnsiToQString(c));
}

TScrollBox::TScrollBox(QWidget* parent) : TControlT<QScrollArea>(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
}

void TScrollBox::SetContenu(QWidget* contenu) {
    setWidget(contenu);
    contenu->setVisible(true);
    contenu->resize(viewport()->width(), contenu->height());
}

void TScrollBox::Resize() {
    if (QWidget* c = widget()) c->resize(viewport()->width(), c->height());
    TControlT<QScrollArea>::Resize();
}

TProgressBar::TProgressBar(QWidget* parent) : TControlT<QProgressBar>(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

namespace {
const QDate kOrigine(1899, 12, 30);
}

TDateTimePicker::TDateTimePicker(QWidget* parent) : TControlT<QDateEdit>(parent) {
    setDisplayFormat("dd/MM/yyyy");
}
double TDateTimePicker::Date() const { return static_cast<double>(kOrigine.daysTo(date())); }
void TDateTimePicker::SetDate(double d) { setDate(kOrigine.addDays(static_cast<qint64>(std::floor(d)))); }
void TDateTimePicker::SetMinDate(double d) { setMinimumDate(kOrigine.addDays(static_cast<qint64>(std::floor(d)))); }
void TDateTimePicker::SetMaxDate(double d) { setMaximumDate(kOrigine.addDays(static_cast<qint64>(std::floor(d)))); }

} // namespace tvl::vcl
