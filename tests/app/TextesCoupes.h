#pragma once
// The texts a window shows cut short: every visible label, check box, radio button and push button
// under a widget whose text needs more width than it has, or than its parents leave it. A scrolling
// area's viewport is not counted as a cut: what lies beyond it is reached by scrolling.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"

namespace essai_textes {

// The text as drawn: an ampersand marks the accelerator, a double one is a plain ampersand.
inline QString SansAccelerateur(QString t) {
    t.replace("&&", QString(QChar(1)));
    t.remove('&');
    t.replace(QChar(1), '&');
    return t;
}

// What the widget's ancestors leave visible of it, in its own coordinates; up to the first
// scrolling viewport or the window.
inline QRect PartVisible(const QWidget* w) {
    QRect r = w->rect();
    QPoint decalage(0, 0);
    const QWidget* enfant = w;
    for (const QWidget* p = w->parentWidget(); p && !enfant->isWindow(); enfant = p, p = p->parentWidget()) {
        decalage += enfant->pos();
        if (qobject_cast<const QAbstractScrollArea*>(p) || (p->parentWidget() && qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) &&
                                                           static_cast<const QAbstractScrollArea*>(p->parentWidget())->viewport() == p))
            break;
        r &= p->rect().translated(-decalage);
    }
    return r;
}

struct TexteCoupe {
    std::string Texte;
    std::string Controle;  // class and object name
    int Besoin = 0;        // width the text needs
    int Place = 0;         // width it has
};

// The width a text needs in a control of this kind, and the width the control gives it; false when
// the control shows no single-line text of its own.
inline bool Mesurer(QWidget* w, QString& texte, int& besoin, int& place) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->wordWrap() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) return false;
        texte = l->text();
        if (texte.contains('\n')) return false;
        const QFontMetrics m(l->font());
        besoin = m.horizontalAdvance(SansAccelerateur(texte)) + 2 * l->margin() + std::max(0, l->indent());
        place = l->contentsRect().width();
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        texte = b->text();
        if (texte.isEmpty() || texte.contains('\n')) return false;
        const QFontMetrics m(b->font());
        const int largeurTexte = m.horizontalAdvance(SansAccelerateur(texte));
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const bool caseACocher = qobject_cast<QCheckBox*>(w) != nullptr;
            const QStyle* s = b->style();
            const int indicateur = s->pixelMetric(caseACocher ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, b);
            const int espace = s->pixelMetric(caseACocher ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
            besoin = indicateur + espace + largeurTexte;
        } else {
            // the text within the button's frame
            besoin = largeurTexte + (b->icon().isNull() ? 0 : b->iconSize().width() + 4) + 2;
        }
        place = b->width();
        return true;
    }
    if (auto* l = dynamic_cast<tvl::vcl::TLabel*>(w)) {
        if (l->WordWrap() || l->Caption().empty()) return false;
        texte = tvl::vcl::AnsiToQString(l->Caption());
        if (texte.contains('\n')) return false;
        tvl::vcl::TCanvas c;
        c.Font.Assign(l->Font());
        tvl::vcl::TRect r = tvl::vcl::Rect(0, 0, 0, 0);
        c.DrawText(l->Caption(), r, tvl::vcl::DT_CALCRECT | tvl::vcl::DT_EXPANDTABS | (l->ShowAccelChar ? 0 : tvl::vcl::DT_NOPREFIX));
        besoin = r.Width();
        place = l->Width();
        return true;
    }
    return false;
}

// Every text under the widget shown cut short, by its own width or by what its parents leave.
inline std::vector<TexteCoupe> TextesCoupes(QWidget* racine) {
    std::vector<TexteCoupe> coupes;
    QList<QWidget*> controles = racine->findChildren<QWidget*>();
    controles.prepend(racine);
    for (QWidget* w : controles) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
        QString texte;
        int besoin = 0, place = 0;
        if (!Mesurer(w, texte, besoin, place) || texte.trimmed().isEmpty()) continue;
        // the part its parents leave, at the side where the text is drawn
        const QRect visible = PartVisible(w);
        if (visible.isEmpty()) continue;  // wholly out of sight: not shown at all
        if (visible.height() < std::min(w->height(), QFontMetrics(w->font()).height()) ) place = 0;
        place = std::min(place, visible.width());
        if (besoin > place)
            coupes.push_back({SansAccelerateur(texte).toStdString(),
                              std::string(w->metaObject()->className()) + " " + w->objectName().toStdString(), besoin, place});
    }
    return coupes;
}

} // namespace essai_textes
