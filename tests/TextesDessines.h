// A paint device that keeps the texts drawn on it with where they were drawn, for the lists and
// grids whose cells are drawn and not stored: a test reads what a person sees in each cell.
#pragma once

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/Graphics.h"

namespace essai {

class TextesDessines : public QPaintDevice {
public:
    explicit TextesDessines(QSize taille) : taille_(taille) {}
    QPaintEngine* paintEngine() const override { return &moteur_; }
    // The texts from top to bottom.
    std::vector<std::string> Textes() const {
        auto t = moteur_.textes;
        std::stable_sort(t.begin(), t.end(), [](const Texte& a, const Texte& b) { return a.Point.y() < b.Point.y(); });
        std::vector<std::string> r;
        for (const Texte& x : t) r.push_back(x.Chaine);
        return r;
    }
    // Each text drawn: the start of its baseline and the width it takes, in the order drawn.
    struct Trace {
        QPointF Point;
        std::string Chaine;
        double Largeur = 0;
    };
    std::vector<Trace> Traces() const {
        std::vector<Trace> r;
        for (const Texte& x : moteur_.textes) r.push_back({x.Point, x.Chaine, x.Largeur});
        return r;
    }
    // The texts whose start of baseline lies in the rectangle, in the order drawn.
    std::vector<std::string> Dans(const tvl::vcl::TRect& r) const {
        std::vector<std::string> dedans;
        for (const Texte& x : moteur_.textes)
            if (x.Point.x() >= r.Left && x.Point.x() < r.Right && x.Point.y() >= r.Top && x.Point.y() < r.Bottom)
                dedans.push_back(x.Chaine);
        return dedans;
    }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return taille_.width();
            case PdmHeight: return taille_.height();
            case PdmWidthMM: return taille_.width() * 254 / 960;
            case PdmHeightMM: return taille_.height() * 254 / 960;
            case PdmNumColors: return 1 << 24;
            case PdmDepth: return 32;
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return QPaintDevice::metric(m);
        }
    }

private:
    struct Texte {
        QPointF Point;
        std::string Chaine;
        double Largeur = 0;
    };
    struct Moteur : QPaintEngine {
        Moteur() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& t) override {
            const double largeur = QFontMetricsF(t.font()).horizontalAdvance(t.text()) * painter()->transform().m11();
            textes.push_back({painter()->transform().map(p), tvl::vcl::QStringToAnsi(t.text()), largeur});
        }
        Type type() const override { return QPaintEngine::User; }
        std::vector<Texte> textes;
    };
    QSize taille_;
    mutable Moteur moteur_;
};

} // namespace essai
