/*
 * Gives Qt widgets absolute placement with docking to their parent's edges, inherited fonts, and
 * handlers that can swallow input. InitControl ties a widget to its state; its Qt events then go
 * through ControlEvent, which for mouse, focus and resizing lets Qt act before the overridable
 * step runs and fires its handler. Keys take a longer route: the control, its form, the handlers,
 * and Qt last. Moving or hiding an aligned control makes the parent Realign, and aligning_ stops
 * that request from looping.
 */
#include "platform/vcl/Controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "platform/vcl/Forms.h"

namespace tvl::vcl {

// Answers 0 for a key without a code here, and callers then skip KeyDown and KeyUp. Qt reports
// Shift+Tab as Key_Backtab; it gives VK_TAB too, and ssShift tells them apart.
uint16_t VirtualKey(int k) {
    switch (k) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        default: break;
    }
    // The function keys are consecutive on both sides, so the offset carries over: F5 is four past
    // F1 and gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<uint16_t>(VK_F1 + (k - Qt::Key_F1));
    if ((k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z')) return static_cast<uint16_t>(k);
    return 0;
}

TShiftState ShiftState(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (b & Qt::LeftButton) s |= ssLeft;
    if (b & Qt::RightButton) s |= ssRight;
    if (b & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// ---- Screen -----------------------------------------------------------------------------------
QCursor TScreen::Cursor(TCursor n) const {
    auto it = cursors_.find(n);
    if (it != cursors_.end()) return it->second;
    switch (n) {
        case crNone: return QCursor(Qt::BlankCursor);
        case crCross: return QCursor(Qt::CrossCursor);
        case crIBeam: return QCursor(Qt::IBeamCursor);
        case crSizeNESW: return QCursor(Qt::SizeBDiagCursor);
        case crSizeNS: case crVSplit: return QCursor(Qt::SizeVerCursor);
        case crSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
        case crSizeWE: case crHSplit: return QCursor(Qt::SizeHorCursor);
        case crUpArrow: return QCursor(Qt::UpArrowCursor);
        case crHourGlass: return QCursor(Qt::WaitCursor);
        case crDrag: case crMultiDrag: return QCursor(Qt::DragCopyCursor);
        case crNoDrop: case crNo: return QCursor(Qt::ForbiddenCursor);
        case crAppStart: return QCursor(Qt::BusyCursor);
        case crHelp: return QCursor(Qt::WhatsThisCursor);
        case crHandPoint: return QCursor(Qt::PointingHandCursor);
        case crSizeAll: return QCursor(Qt::SizeAllCursor);
        default: return QCursor(Qt::ArrowCursor);
    }
}
void TScreen::SetCursor(TCursor n, const QCursor& c) { cursors_[n] = c; }

TRect TScreen::Desktop() const {
    if (QScreen* s = QGuiApplication::primaryScreen()) return TRect::From(s->availableGeometry());
    return Rect(0, 0, 1024, 768);
}

TScreen& Screen() {
    static TScreen s;
    return s;
}

// ---- Control state ----------------------------------------------------------------------------
TControlState::~TControlState() = default;

// Runs inside TControlT's constructor, where virtual calls do not yet reach a class derived from
// it. The FontChanged called below is therefore not TLabel's, so TLabel's constructor has to
// measure its text itself.
void TControlState::InitControl() {
    QWidget* w = Widget();
    font_.OnChange = [this] { FontChanged(); };
    if (auto* p = w->parentWidget() ? dynamic_cast<TControlState*>(w->parentWidget()) : nullptr) {
        TFont f;
        f.Assign(p->font_);
        font_.Assign(f);
    }
    FontChanged();
    // Controls are shown with their parent, as forms expect; windows wait for Show.
    if (w->parentWidget()) w->setVisible(true);
}

std::string TControlState::Name() const { return Widget()->objectName().toStdString(); }
void TControlState::SetName(const std::string& n) { Widget()->setObjectName(QString::fromStdString(n)); }

void TControlState::SetBounds(int l, int t, int w, int h) {
    QWidget* wd = Widget();
    const QSize avant = wd->size();
    if (wd->isWindow()) {
        wd->move(l, t);
        wd->resize(std::max(0, w), std::max(0, h));
    } else {
        wd->setGeometry(l, t, std::max(0, w), std::max(0, h));
    }
    // A hidden widget gets its resize event only when shown; the children are aligned now all the same.
    if (wd->size() != avant && !wd->isVisible()) Realign();
    // The parent places an aligned control again at once, whatever bounds were asked for. When the
    // parent is itself the caller, aligning_ turns this request into nothing.
    if (align_ != TAlign::alNone) RequestParentAlign();
}

void TControlState::SetAlign(TAlign a) {
    if (a == align_) return;
    align_ = a;
    RequestParentAlign();
}

void TControlState::RequestParentAlign() {
    if (auto* p = Parent() ? dynamic_cast<TControlState*>(Parent()) : nullptr) p->Realign();
}

// Each aligned child takes a strip off r and the next gets what is left. In a 200 by 100 control,
// an alTop child 20 high leaves 80 below it, an alLeft child 50 wide takes those 80 in height, and
// an alClient child ends at (50, 20), 150 by 80.
void TControlState::Realign() {
    // Placing a child calls its SetBounds, which asks this control to align again; without the
    // flag the two would call each other endlessly.
    if (aligning_) return;
    aligning_ = true;
    TRect r = AlignRect();
    const QObjectList& kids = Widget()->children();
    auto collect = [&](TAlign a) {
        std::vector<TControlState*> v;
        for (QObject* o : kids) {
            auto* c = dynamic_cast<TControlState*>(o);
            if (c && c->align_ == a && c->Visible() && !c->Widget()->isWindow()) v.push_back(c);
        }
        // Children on one edge keep their present order from that edge inward. The far edges are
        // negated for this: bottoms at 100 and 80 give keys -100 and -80, so the one at 100 is
        // placed first and stays outermost. Equal keys keep the child order, thanks to the stable
        // sort.
        auto key = [a](TControlState* c) {
            switch (a) {
                case TAlign::alTop: return c->Top();
                case TAlign::alBottom: return -(c->Top() + c->Height());
                case TAlign::alLeft: return c->Left();
                case TAlign::alRight: return -(c->Left() + c->Width());
                default: return 0;
            }
        };
        std::stable_sort(v.begin(), v.end(), [&](TControlState* x, TControlState* y) { return key(x) < key(y); });
        return v;
    };
    auto place = [](TControlState* c, int l, int t, int w, int h) { c->SetBounds(l, t, w, h); };
    for (TControlState* c : collect(TAlign::alTop)) {
        place(c, r.Left, r.Top, r.Width(), c->Height());
        // Height is read again after placing, since Qt's minimum and maximum sizes can refuse the
        // one asked for; the next child then starts where this one really ends.
        r.Top += c->Height();
    }
    for (TControlState* c : collect(TAlign::alBottom)) {
        place(c, r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
        r.Bottom -= c->Height();
    }
    for (TControlState* c : collect(TAlign::alLeft)) {
        place(c, r.Left, r.Top, c->Width(), r.Height());
        r.Left += c->Width();
    }
    for (TControlState* c : collect(TAlign::alRight)) {
        place(c, r.Right - c->Width(), r.Top, c->Width(), r.Height());
        r.Right -= c->Width();
    }
    for (TControlState* c : collect(TAlign::alClient)) place(c, r.Left, r.Top, r.Width(), r.Height());
    aligning_ = false;
}

void TControlState::SetVisible(bool v) {
    if (v == Visible()) return;
    Widget()->setVisible(v);
    if (align_ != TAlign::alNone) RequestParentAlign();
}

void TControlState::SetEnabled(bool e) {
    if (e == Enabled()) return;
    Widget()->setEnabled(e);
}

void TControlState::SetColor(TColor c) {
    if (c == color_) return;
    color_ = c;
    if (!OwnerPaint()) {
        QPalette p = Widget()->palette();
        p.setColor(QPalette::Base, ToQColor(c));
        p.setColor(QPalette::Window, ToQColor(c));
        Widget()->setPalette(p);
    }
    Invalidate();
}

void TControlState::FontChanged() {
    QWidget* w = Widget();
    w->setFont(font_.ToQFont());
    // Disabled, the control's text is the classic grey whatever its font colour: the user must see
    // that it does not answer, and still read it on the silver of a field that cannot be typed in
    // (the style's own disabled grey vanishes there).
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Text, ToQColor(font_.Color()));
        p.setColor(g, QPalette::WindowText, ToQColor(font_.Color()));
    }
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    w->setPalette(p);
    for (QObject* o : w->children())
        if (auto* c = dynamic_cast<TControlState*>(o); c && c->ParentFont && !c->Widget()->isWindow()) {
            const bool keep = c->ParentFont;
            c->font_.Assign(font_);
            c->ParentFont = keep;
        }
    w->update();
}

void TControlState::SetCaption(const std::string& c) {
    if (c == caption_) return;
    caption_ = c;
    Invalidate();
}

void TControlState::SetHint(const std::string& h) {
    hint_ = h;
    Widget()->setToolTip(AnsiToQString(h));
}

// The number is looked up once, here: registering another cursor under it later does not reach
// controls already set. With crDefault, Qt shows the parent's cursor.
void TControlState::SetCursor(TCursor c) {
    cursor_ = c;
    if (c == crDefault) Widget()->unsetCursor();
    else Widget()->setCursor(Screen().Cursor(c));
}

void TControlState::SetParent(QWidget* p) {
    QWidget* w = Widget();
    if (p == w->parentWidget()) return;
    // Qt hides a widget when its parent changes, so the state is read first and restored
    // afterwards. With a null parent the control becomes a window and stays hidden until shown.
    const bool visible = Visible();
    QWidget* old = w->parentWidget();
    w->setParent(p);
    if (visible && p) w->setVisible(true);
    if (auto* o = old ? dynamic_cast<TControlState*>(old) : nullptr) o->Realign();
    if (align_ != TAlign::alNone) RequestParentAlign();
}

TForm* TControlState::ParentForm() const {
    for (QWidget* w = const_cast<QWidget*>(Widget()); w; w = w->parentWidget())
        if (auto* f = dynamic_cast<TForm*>(w)) return f;
    return nullptr;
}

TPoint TControlState::ClientToScreen(TPoint p) const {
    const QPoint q = Widget()->mapToGlobal(QPoint(p.X, p.Y));
    return {q.x(), q.y()};
}
TPoint TControlState::ScreenToClient(TPoint p) const {
    const QPoint q = Widget()->mapFromGlobal(QPoint(p.X, p.Y));
    return {q.x(), q.y()};
}
bool TControlState::MouseCapture() const { return QWidget::mouseGrabber() == Widget(); }

void TControlState::Paint() {
    canvas_.Brush.Color = color_;
    canvas_.Brush.Style = TBrushStyle::bsSolid;
    canvas_.FillRect(ClientRect());
}
void TControlState::Click() {
    if (OnClick) OnClick(Widget());
}
void TControlState::DblClick() {
    if (OnDblClick) OnDblClick(Widget());
}
void TControlState::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseDown) OnMouseDown(Widget(), b, s, x, y);
}
void TControlState::MouseMove(TShiftState s, int x, int y) {
    if (OnMouseMove) OnMouseMove(Widget(), s, x, y);
}
void TControlState::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseUp) OnMouseUp(Widget(), b, s, x, y);
}
void TControlState::MouseEnter() {
    if (OnMouseEnter) OnMouseEnter(Widget());
}
void TControlState::MouseLeave() {
    if (OnMouseLeave) OnMouseLeave(Widget());
}
void TControlState::Resize() {
    if (OnResize) OnResize(Widget());
}
void TControlState::KeyDown(uint16_t& key, TShiftState s) {
    if (OnKeyDown) OnKeyDown(Widget(), key, s);
}
void TControlState::KeyUp(uint16_t& key, TShiftState s) {
    if (OnKeyUp) OnKeyUp(Widget(), key, s);
}
void TControlState::KeyPress(char& key) {
    if (OnKeyPress) OnKeyPress(Widget(), key);
}
void TControlState::DoEnter() {
    if (OnEnter) OnEnter(Widget());
}
void TControlState::DoExit() {
    if (OnExit) OnExit(Widget());
}
bool TControlState::WantKey(uint16_t, TShiftState) { return false; }
bool TControlState::DialogKey(uint16_t, TShiftState) { return false; }
bool TControlState::DialogChar(char) { return false; }

// The first single "&" decides, and later ones are not looked at. In "Cut && P&aste" the pair is
// skipped whole, then "&a" matches a or A. A "&" at the very end marks nothing.
bool IsAccel(char c, const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::toupper(static_cast<unsigned char>(caption[i + 1])) == std::toupper(static_cast<unsigned char>(c));
    }
    return false;
}

namespace {
TMouseButton Button(Qt::MouseButton b) {
    return b == Qt::RightButton ? TMouseButton::mbRight : b == Qt::MiddleButton ? TMouseButton::mbMiddle : TMouseButton::mbLeft;
}
} // namespace

// True means the key is used up. Tab, Enter and Escape go first to DialogKey, then to the form,
// unless WantKey keeps them; Alt with a letter or digit is offered to the form; whatever remains
// passes KeyDown, then KeyPress, and at last the Qt widget.
bool TControlState::KeyPressEvent(QKeyEvent* k, const std::function<bool(QEvent*)>& base) {
    uint16_t vk = VirtualKey(k->key());
    const TShiftState s = ShiftState(k->modifiers());
    const bool dialog = vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE;
    if (dialog && !WantKey(vk, s)) {
        if (DialogKey(vk, s)) return true;
        if (TForm* f = ParentForm(); f && f->BroadcastDialogKey(vk, s)) return true;
        // An unused Tab goes straight to Qt, which moves the focus, without KeyDown or KeyPress.
        // An unused Enter or Escape goes on below as an ordinary key.
        if (vk == VK_TAB) return base(k);
    }
    if ((s & ssAlt) && ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))) {
        if (TForm* f = ParentForm(); f && f->BroadcastDialogChar(static_cast<char>(vk))) return true;
    }
    if (vk) {
        // The handler swallows the key by setting it to 0. Any other new value is not carried on:
        // what follows still works from the Qt event.
        KeyDown(vk, s);
        if (vk == 0) return true;
    }
    const QString text = k->text();
    // Text of any other length skips KeyPress, as for arrow keys, which have none. A character
    // that converts to nothing arrives as 0 and, unless the handler replaces it, is dropped.
    if (text.size() == 1) {
        const std::string a = QStringToAnsi(text);
        char ch = a.empty() ? 0 : a[0];
        const char before = ch;
        KeyPress(ch);
        if (ch == 0) return true;
        if (ch != before) {
            // Qt reads the text from the event, so a replaced character needs a new one: a handler
            // that turns '.' into ',' makes an edit field insert ','.
            QKeyEvent changed(k->type(), k->key(), k->modifiers(), AnsiToQString(std::string_view(&ch, 1)));
            return base(&changed);
        }
    }
    return base(k);
}

bool TControlState::ControlEvent(QEvent* e, const std::function<bool(QEvent*)>& base) {
    QWidget* w = Widget();
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            // A disabled control answers no mouse, as the platform's do: Qt passes the event to its parent.
            if (!w->isEnabled()) {
                // A press begun before the control was disabled must not end as a click once it is
                // enabled again.
                pressed_ = false;
                return base(e);
            }
            break;
        default:
            break;
    }
    switch (e->type()) {
        case QEvent::Paint:
            if (OwnerPaint()) {
                QPainter p(w);
                canvas_.Attach(&p);
                // Each painting starts from the control's own font, so changes that Paint makes to
                // the canvas font, like the label's grey, do not last.
                canvas_.Font.Assign(font_);
                // Guarded here as well as in TControlT: an exception from Paint must still let
                // canvas_.End run before the painter p is destroyed.
                Guard([&] { Paint(); });
                canvas_.End();
                return true;
            }
            return base(e);
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            base(e);
            if (m->button() == Qt::LeftButton) pressed_ = true;
            MouseDown(Button(m->button()), ShiftState(m->modifiers(), m->buttons()), m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        // Qt sends this in place of the second press, and pressed_ stays false, so the second
        // release gives no Click. A left double click thus runs MouseDown, MouseUp, Click,
        // MouseDown with ssDouble, DblClick, MouseUp.
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(e);
            base(e);
            MouseDown(Button(m->button()), ShiftState(m->modifiers(), m->buttons()) | ssDouble, m->position().toPoint().x(), m->position().toPoint().y());
            if (m->button() == Qt::LeftButton) DblClick();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            base(e);
            const QPoint pt = m->position().toPoint();
            // A click needs the left button pressed and released inside: on a control 100 wide, a
            // release at x = 100 is outside and gives MouseUp alone. It is decided before MouseUp,
            // whose handler may resize the control, and runs after it.
            const bool click = m->button() == Qt::LeftButton && pressed_ && w->rect().contains(pt);
            if (m->button() == Qt::LeftButton) pressed_ = false;
            MouseUp(Button(m->button()), ShiftState(m->modifiers(), m->buttons()), pt.x(), pt.y());
            if (click) Click();
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            base(e);
            MouseMove(ShiftState(m->modifiers(), m->buttons()), m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        case QEvent::Enter:
            base(e);
            MouseEnter();
            return true;
        case QEvent::Leave:
            base(e);
            MouseLeave();
            return true;
        case QEvent::Resize:
            base(e);
            // Children are placed before OnResize fires, so its handler finds them at their new
            // bounds.
            Realign();
            Resize();
            return true;
        case QEvent::LayoutRequest:
            Realign();
            return base(e);
        case QEvent::EnabledChange:
            base(e);
            EnabledChanged();
            return true;
        case QEvent::FocusIn: {
            base(e);
            const auto r = static_cast<QFocusEvent*>(e)->reason();
            // Switching to another window and back, or opening a popup menu, moves Qt's focus but
            // counts as no entry or exit, so OnEnter and OnExit stay quiet.
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) DoEnter();
            return true;
        }
        case QEvent::FocusOut: {
            base(e);
            const auto r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) DoExit();
            return true;
        }
        case QEvent::KeyPress:
            return KeyPressEvent(static_cast<QKeyEvent*>(e), base);
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            uint16_t vk = VirtualKey(k->key());
            if (vk) {
                KeyUp(vk, ShiftState(k->modifiers()));
                if (vk == 0) return true;
            }
            return base(e);
        }
        default:
            return base(e);
    }
}

// ---- Label ------------------------------------------------------------------------------------
TLabel::TLabel(QWidget* parent) : TControl(parent) { AdjustBounds(); }

void TLabel::SetAutoSize(bool v) {
    autoSize_ = v;
    AdjustBounds();
}
void TLabel::SetWordWrap(bool v) {
    wordWrap_ = v;
    AdjustBounds();
}
void TLabel::SetCaption(const std::string& c) {
    TControl::SetCaption(c);
    AdjustBounds();
}
void TLabel::FontChanged() {
    TControl::FontChanged();
    AdjustBounds();
}

// Measures with a canvas of its own, since no painting need be under way. The flags have to match
// those in Paint, or the lines could break differently from the size computed here.
void TLabel::AdjustBounds() {
    if (!autoSize_) return;
    TCanvas c;
    c.Font.Assign(font_);
    TRect r = Rect(0, 0, Width(), 0);
    uint32_t flags = DT_CALCRECT | DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0) | (ShowAccelChar ? 0 : DT_NOPREFIX);
    // An empty caption is measured as one space, so the label keeps the height of a line instead
    // of collapsing.
    c.DrawText(caption_.empty() ? std::string_view(" ") : std::string_view(caption_), r, flags);
    // With word wrap the width stays as set and only the height follows the text; otherwise both
    // do. For an aligned label the parent then sets the bounds again.
    SetBounds(Left(), Top(), wordWrap_ ? Width() : r.Width(), r.Height());
}

void TLabel::Paint() {
    if (!Transparent) TControl::Paint();
    TRect r = ClientRect();
    canvas_.TransparentText = true;
    uint32_t flags = DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0) | (ShowAccelChar ? 0 : DT_NOPREFIX);
    if (Alignment == TAlignment::taCenter) flags |= DT_CENTER;
    else if (Alignment == TAlignment::taRightJustify) flags |= DT_RIGHT;
    // Only the canvas font turns grey; font_ keeps its colour for when the label is enabled again.
    if (!Enabled()) canvas_.Font.SetColor(clGrayText);
    canvas_.DrawText(caption_, r, flags);
}

} // namespace tvl::vcl
