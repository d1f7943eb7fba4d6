#pragma once
// Controls of the window layer: absolute geometry, alignment in the platform's order (top, bottom, left,
// right, client), colour, font, caption, hint, tag, cursor, and events as std::function members.
// A control is a Qt widget of any kind (TControlT<QWidget>, TControlT<QLineEdit>...) carrying TControlState;
// the state is reached from any widget with dynamic_cast<TControlState*>.
#include <QWidget>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "platform/vcl/Graphics.h"

class QEvent;
class QKeyEvent;

namespace tvl::vcl {

using TObject = QObject;

enum class TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum class TBorderStyle : uint8_t { bsNone, bsSingle };
enum class TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

enum : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = uint8_t;

// Virtual key codes of the platform, which the forms test.
enum : uint16_t {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18, VK_ESCAPE = 27,
    VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38,
    VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112, VK_F2 = 113, VK_F4 = 115
};
uint16_t VirtualKey(int qtKey);
TShiftState ShiftState(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton);

using TCursor = int;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6,
                  crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11,
                  crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crNo = -18,
                  crAppStart = -19, crHelp = -20, crHandPoint = -21, crSizeAll = -22;

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton, TShiftState, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState, int x, int y)>;
using TKeyEvent = std::function<void(TObject* sender, uint16_t& key, TShiftState)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;

// Everything a handler throws ends here instead of crossing the event loop.
void HandleException(std::exception_ptr e);
template <class F> void Guard(F&& f) {
    try {
        f();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

// The screen: the cursor table by number and the desktop's work area.
class TScreen {
public:
    QCursor Cursor(TCursor n) const;
    void SetCursor(TCursor n, const QCursor& c);
    bool HasCursor(TCursor n) const { return cursors_.count(n) != 0; }
    void RemoveCursor(TCursor n) { cursors_.erase(n); }
    TRect Desktop() const;

private:
    std::map<TCursor, QCursor> cursors_;
};
TScreen& Screen();

class TForm;

class TControlState {
public:
    virtual ~TControlState();
    virtual QWidget* Widget() = 0;
    const QWidget* Widget() const { return const_cast<TControlState*>(this)->Widget(); }

    std::string Name() const;
    void SetName(const std::string& n);

    int Left() const { return Widget()->x(); }
    int Top() const { return Widget()->y(); }
    int Width() const { return Widget()->width(); }
    int Height() const { return Widget()->height(); }
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    virtual void SetBounds(int l, int t, int w, int h);
    TRect BoundsRect() const { return Bounds(Left(), Top(), Width(), Height()); }
    TRect ClientRect() const { return Rect(0, 0, Width(), Height()); }
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientWidth(int w) { SetWidth(w); }
    void SetClientHeight(int h) { SetHeight(h); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);
    // Places the aligned children inside AlignRect, in the platform's order.
    void Realign();
    virtual TRect AlignRect() const { return ClientRect(); }

    bool Visible() const { return !Widget()->isHidden(); }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Showing() const { return Widget()->isVisible(); }
    bool Enabled() const { return !Widget()->testAttribute(Qt::WA_Disabled); }
    void SetEnabled(bool e);

    TColor Color() const { return color_; }
    virtual void SetColor(TColor c);
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& f) { font_.Assign(f); }
    bool ParentFont = true;

    const std::string& Caption() const { return caption_; }
    virtual void SetCaption(const std::string& c);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& h);
    intptr_t Tag = 0;
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);

    QWidget* Parent() const { return Widget()->parentWidget(); }
    // Re-parenting keeps the control shown and aligned in its new parent.
    void SetParent(QWidget* p);
    TForm* ParentForm() const;

    void Invalidate() { Widget()->update(); }
    void Repaint() { Widget()->repaint(); }
    void Update() { Widget()->update(); }
    void BringToFront() { Widget()->raise(); }
    void SendToBack() { Widget()->lower(); }
    bool Focused() const { return Widget()->hasFocus(); }
    void SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }
    bool CanFocus() const { return Widget()->isEnabled() && Widget()->isVisible(); }
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    bool MouseCapture() const;

    TCanvas& Canvas() { return canvas_; }

    TNotifyEvent OnClick, OnDblClick, OnResize, OnEnter, OnExit, OnMouseEnter, OnMouseLeave;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown, OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // Overridable steps; each fires its event by default.
    virtual void Paint();
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton b, TShiftState s, int x, int y);
    virtual void MouseMove(TShiftState s, int x, int y);
    virtual void MouseUp(TMouseButton b, TShiftState s, int x, int y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void Resize();
    virtual void EnabledChanged() {}
    virtual void KeyDown(uint16_t& key, TShiftState s);
    virtual void KeyUp(uint16_t& key, TShiftState s);
    virtual void KeyPress(char& key);
    virtual void DoEnter();
    virtual void DoExit();
    // Tab, Enter and Escape: true when the control takes them as ordinary keys.
    virtual bool WantKey(uint16_t key, TShiftState s);
    // A dialog key offered to the focused control first, then to every control of the form; true when used.
    virtual bool DialogKey(uint16_t key, TShiftState s);
    // Alt and a character: true when it is the control's accelerator and the control used it.
    virtual bool DialogChar(char c);
    // Painted by Paint (true for plain widgets) or by the Qt widget underneath.
    virtual bool OwnerPaint() const { return true; }

protected:
    void InitControl();
    bool ControlEvent(QEvent* e, const std::function<bool(QEvent*)>& base);
    virtual void FontChanged();
    void RequestParentAlign();

    TColor color_ = clBtnFace;
    TFont font_;
    std::string caption_;
    std::string hint_;
    TAlign align_ = TAlign::alNone;
    TCursor cursor_ = crDefault;
    TCanvas canvas_;
    bool aligning_ = false;
    bool pressed_ = false;

private:
    bool KeyPressEvent(QKeyEvent* k, const std::function<bool(QEvent*)>& base);
};

template <class Base> class TControlT : public Base, public TControlState {
public:
    explicit TControlT(QWidget* parent = nullptr) : Base(parent) { InitControl(); }
    QWidget* Widget() override { return this; }
    bool OwnerPaint() const override { return std::is_same_v<Base, QWidget>; }

protected:
    bool event(QEvent* e) override {
        bool r = false;
        Guard([&] { r = ControlEvent(e, [this](QEvent* ev) { return Base::event(ev); }); });
        return r;
    }
};

// A plain control: a graphic control or a custom control painted by Paint.
using TControl = TControlT<QWidget>;
using TCustomControl = TControl;
using TGraphicControl = TControl;

// True when the caption marks c as its accelerator ("&" before it, "&&" being a plain ampersand).
bool IsAccel(char c, const std::string& caption);

// A static text.
class TLabel : public TControl {
public:
    explicit TLabel(QWidget* parent = nullptr);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool Transparent = true;
    bool ShowAccelChar = true;
    void SetCaption(const std::string& c) override;
    void AdjustBounds();
    void Paint() override;

protected:
    void FontChanged() override;

private:
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

} // namespace tvl::vcl
