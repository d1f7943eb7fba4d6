#include "platform/vcl/StdCtrls.h"

#include <QGuiApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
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

bool EstSeparateurDate(QChar c) { return c == '/' || c == '-' || c == '.' || c == ' '; }

int Nombre(const QString& chiffres) { return chiffres.toInt(); }
} // namespace

std::optional<QDate> LireDateTapee(const QString& texte, const QDate& reference, const QDate& aujourdhui) {
    QStringList parties;
    QString courante;
    for (QChar c : texte) {
        if (c.isDigit() && c.unicode() < 128) {
            courante += c;
        } else if (EstSeparateurDate(c)) {
            if (!courante.isEmpty()) parties << courante;
            courante.clear();
        } else {
            return std::nullopt;
        }
    }
    if (!courante.isEmpty()) parties << courante;
    if (!reference.isValid()) return std::nullopt;
    // figures run together: two for the day, two for the month, then the year
    if (parties.size() == 1) {
        const QString t = parties.front();
        if (t.size() != 4 && t.size() != 6 && t.size() != 8) return std::nullopt;
        parties = QStringList{t.left(2), t.mid(2, 2)};
        if (t.size() > 4) parties << t.mid(4);
    }
    // a lone day is too little to be sure of the date meant
    if (parties.size() < 2 || parties.size() > 3) return std::nullopt;
    if (parties[0].size() > 2 || parties[1].size() > 2) return std::nullopt;
    int annee = reference.year();
    if (parties.size() == 3) {
        const QString& a = parties[2];
        if (a.size() == 4) {
            annee = Nombre(a);
        } else if (a.size() == 2) {
            annee = 2000 + Nombre(a);
            if (annee > aujourdhui.year() + 10) annee -= 100;
        } else {
            return std::nullopt;
        }
    }
    const QDate d(annee, Nombre(parties[1]), Nombre(parties[0]));
    if (!d.isValid()) return std::nullopt;
    return d;
}

TDateTimePicker::TDateTimePicker(QWidget* parent) : TControlT<QDateEdit>(parent) {
    setDisplayFormat("dd/MM/yyyy");
    // the calendar's month and day names
    setLocale(QLocale(QLocale::French, QLocale::France));
    // a date set by the program or picked in the calendar replaces what was being typed
    QObject::connect(this, &QDateEdit::dateChanged, this, [this] { frappe_.reset(); });
}
double TDateTimePicker::Date() const { return static_cast<double>(kOrigine.daysTo(date())); }
void TDateTimePicker::SetDate(double d) {
    if (frappe_) AnnulerFrappe();
    setDate(kOrigine.addDays(static_cast<qint64>(std::floor(d))));
}
void TDateTimePicker::SetMinDate(double d) { setMinimumDate(kOrigine.addDays(static_cast<qint64>(std::floor(d)))); }
void TDateTimePicker::SetMaxDate(double d) { setMaximumDate(kOrigine.addDays(static_cast<qint64>(std::floor(d)))); }

void TDateTimePicker::AnnulerFrappe() {
    frappe_.reset();
    // the editor's sections still stand for the date shown before typing: show it again as they know it
    const QSignalBlocker garde(lineEdit());
    lineEdit()->setText(textFromDateTime(dateTime()));
    lineEdit()->selectAll();
}

bool TDateTimePicker::ResoudreFrappe() {
    if (!frappe_) return true;
    const QString frappe = *frappe_;
    const std::optional<QDate> d = LireDateTapee(frappe, date(), QDate::currentDate());
    AnnulerFrappe();
    // nothing left typed: the date stays as it was
    if (frappe.trimmed().isEmpty()) return true;
    if (!d || *d < minimumDate() || *d > maximumDate()) {
        FrappeRefusee(QStringToAnsi(frappe));
        return false;
    }
    setDate(*d);
    lineEdit()->selectAll();
    return true;
}

void TDateTimePicker::KeyDown(uint16_t& key, TShiftState s) {
    if (frappe_) {
        switch (key) {
            case VK_BACK:
                frappe_->chop(1);
                {
                    const QSignalBlocker garde(lineEdit());
                    lineEdit()->setText(*frappe_);
                }
                key = 0;
                return;
            case VK_ESCAPE:
            case VK_DELETE:
                AnnulerFrappe();
                break;
            case VK_RETURN: case VK_TAB: case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT:
            case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
                // a key that closes or moves reads the typed text first; a refused one is used up
                if (!ResoudreFrappe()) {
                    key = 0;
                    return;
                }
                break;
            default:
                // figures and separators come as characters
                break;
        }
    }
    TControlT<QDateEdit>::KeyDown(key, s);
}

void TDateTimePicker::KeyPress(char& key) {
    const unsigned char c = static_cast<unsigned char>(key);
    if (c < 32 || c == 127 || isReadOnly()) {
        TControlT<QDateEdit>::KeyPress(key);
        return;
    }
    TControlT<QDateEdit>::KeyPress(key);
    if (!key) return;
    // only figures and separators make a date; anything else is left out
    if ((key >= '0' && key <= '9') || EstSeparateurDate(QChar(key))) {
        if (!frappe_) frappe_ = QString();
        if (frappe_->size() < 16) *frappe_ += QChar(key);
        const QSignalBlocker garde(lineEdit());
        lineEdit()->setText(*frappe_);
        lineEdit()->setCursorPosition(static_cast<int>(frappe_->size()));
    }
    key = 0;
}

QValidator::State TDateTimePicker::validate(QString& input, int& pos) const {
    if (frappe_) return QValidator::Intermediate;
    return TControlT<QDateEdit>::validate(input, pos);
}

void TDateTimePicker::fixup(QString& input) const {
    if (!frappe_) TControlT<QDateEdit>::fixup(input);
}

bool TDateTimePicker::DialogKey(uint16_t key, TShiftState s) {
    // Enter may press the form's default button: the typed date is read before, and a refused one
    // keeps the form open
    if (frappe_ && (key == VK_RETURN || key == VK_TAB) && !ResoudreFrappe()) return true;
    // the first Escape takes back what was typed, the next one is the form's
    if (frappe_ && key == VK_ESCAPE) {
        AnnulerFrappe();
        return true;
    }
    return TControlT<QDateEdit>::DialogKey(key, s);
}

void TDateTimePicker::mousePressEvent(QMouseEvent* e) {
    if (calendarPopup() && e->button() == Qt::LeftButton) {
        QStyleOptionComboBox o;
        o.initFrom(this);
        o.editable = true;
        o.subControls = QStyle::SC_All;
        if (style()->hitTestComplexControl(QStyle::CC_ComboBox, &o, e->position().toPoint(), this) != QStyle::SC_ComboBoxArrow) {
            setFocus(Qt::MouseFocusReason);
            e->accept();
            return;
        }
    }
    TControlT<QDateEdit>::mousePressEvent(e);
}

bool TDateTimePicker::event(QEvent* e) {
    // read before the Qt editor takes its own text back on leaving
    if (e->type() == QEvent::FocusOut && frappe_) {
        const auto r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) ResoudreFrappe();
    }
    return TControlT<QDateEdit>::event(e);
}

} // namespace tvl::vcl
