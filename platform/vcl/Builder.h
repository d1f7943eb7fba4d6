#pragma once
// Builds a form's children one call each: a child of a kind made in its parent, named, then given its
// bounds, caption, tag, hint and click in the order the calls are chained, so that a control's own
// reactions (a panel's realign, a label's auto-size) run as they would with the setters by hand.
// The layer's controls take them through TControlState; a plain Qt widget through its own setters.
// Geometry stays absolute: nothing here makes a Qt layout.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/vcl/Controls.h"

namespace tvl::vcl {

// Where the children of a run go: the first at (Left, Top), each next one DX and DY further.
struct TRun {
    int Left = 0, Top = 0, Width = 0, Height = 0, DX = 0, DY = 0;
    TRect operator[](int i) const { return Bounds(Left + i * DX, Top + i * DY, Width, Height); }
};
// Side by side at a pitch, or one under the other.
inline TRun Row(int left, int top, int width, int height, int pitch) { return {left, top, width, height, pitch, 0}; }
inline TRun Column(int left, int top, int width, int height, int pitch) { return {left, top, width, height, 0, pitch}; }

// "Prefix1", "Prefix2"...: count names numbered from first.
std::vector<std::string> NumberedNames(const std::string& prefix, int first, int count);

template <class W> class TChild {
    static constexpr bool kControl = std::is_base_of_v<TControlState, W>;

public:
    explicit TChild(W* w) : w_(w) {}
    operator W*() const { return w_; }
    W* operator->() const { return w_; }
    W* Get() const { return w_; }

    TChild& Bounds(int l, int t, int w, int h) {
        if constexpr (kControl) w_->SetBounds(l, t, w, h);
        else w_->setGeometry(l, t, w, h);
        return *this;
    }
    TChild& Bounds(const TRect& r) { return Bounds(r.Left, r.Top, r.Width(), r.Height()); }
    TChild& Bounds(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }
    // The size alone, where the form places the child later.
    TChild& Size(int w, int h) {
        if constexpr (kControl) w_->SetBounds(w_->Left(), w_->Top(), w, h);
        else w_->resize(w, h);
        return *this;
    }
    // A 1252 text: the control's caption, a Qt widget's text (a group box's title).
    TChild& Caption(const std::string& c) {
        if constexpr (kControl) w_->SetCaption(c);
        else Text(AnsiToQString(c));
        return *this;
    }
    TChild& Text(const QString& t) {
        static_assert(!kControl, "a control takes its caption through Caption");
        if constexpr (std::is_base_of_v<QGroupBox, W>) w_->setTitle(t);
        else w_->setText(t);
        return *this;
    }
    // A Qt widget keeps it as its "Tag" property, where the forms read it back.
    TChild& Tag(intptr_t t) {
        if constexpr (kControl) w_->Tag = t;
        else w_->setProperty("Tag", int(t));
        return *this;
    }
    TChild& Hint(const std::string& h) {
        if constexpr (kControl) w_->SetHint(h);
        else w_->setToolTip(AnsiToQString(h));
        return *this;
    }
    TChild& Color(TColor c) {
        static_assert(kControl, "a Qt widget takes its colour from its palette");
        w_->SetColor(c);
        return *this;
    }
    TChild& Hidden() {
        if constexpr (kControl) w_->SetVisible(false);
        else w_->hide();
        return *this;
    }
    // A control's OnClick takes f(TObject*); a Qt button's clicked signal calls f() in the widget's
    // own context, or in context's, which a child re-parented elsewhere must name (its form).
    template <class F> TChild& OnClick(F f) {
        if constexpr (kControl) w_->OnClick = std::move(f);
        else QObject::connect(w_, &QAbstractButton::clicked, w_, std::move(f));
        return *this;
    }
    template <class F> TChild& OnClick(QObject* context, F f) {
        static_assert(!kControl, "a control's OnClick has no context");
        QObject::connect(w_, &QAbstractButton::clicked, context, std::move(f));
        return *this;
    }
    // Whatever else the child needs, on the widget itself.
    template <class F> TChild& With(F&& f) {
        std::forward<F>(f)(w_);
        return *this;
    }

private:
    W* w_;
};

// A child made otherwise than from its parent alone (a scroll bar's orientation), named (no name when
// name is empty); the rest is chained on the answer.
template <class W> TChild<W> Named(W* w, const std::string& name) {
    if (!name.empty()) w->setObjectName(QString::fromStdString(name));
    return TChild<W>(w);
}
// A W made in parent (a widget, an object, or nullptr for a page that a tab control adopts) and named.
template <class W, class P> TChild<W> Child(P&& parent, const std::string& name = {}) {
    return Named(new W(std::forward<P>(parent)), name);
}

// One child per name, the i-th at run[i]; each(child, i) gives the rest and keeps the pointer.
template <class W, class F>
void Children(QWidget* parent, const std::vector<std::string>& names, const TRun& run, F&& each) {
    for (int i = 0; i < int(names.size()); ++i) {
        TChild<W> c = Child<W>(parent, names[size_t(i)]);
        c.Bounds(run[i]);
        each(c, i);
    }
}

} // namespace tvl::vcl
