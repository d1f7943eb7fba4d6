#pragma once
// The curve chart: over the chart base, one point per column for each curve, joined column to
// column, and an optional background curve filled down to the bottom. Values are 16-bit marks on a
// scale of 0 to the chart's number of lines (a point at the top line is worth NombreLignes); a value
// that is no number (a code, an empty mark) leaves a gap in its curve. Every value comes from the
// events: the chart only lays out and paints.
#include <cstdint>
#include <functional>

#include "controls/VclGraphe.h"

namespace tvl {

class TVyxGrapheCourbe;

// The layer over the drawing area that paints the curves above the grid.
class TCalqueCourbes : public vcl::TCustomControl {
public:
    TCalqueCourbes(TVyxGrapheCourbe* graphe, QWidget* parent);
    void Paint() override;

private:
    TVyxGrapheCourbe* graphe_;
};

class TVyxGrapheCourbe : public TVyxControlGrille {
public:
    explicit TVyxGrapheCourbe(QWidget* parent = nullptr);

    int NombreCourbes() const { return nombreCourbes_; }
    void SetNombreCourbes(int n);
    bool AvecCourbeFond() const { return avecFond_; }
    void SetAvecCourbeFond(bool v);
    vcl::TColor CouleurFond = vcl::clBlack;

    std::function<uint16_t(vcl::TObject* sender, int courbe, int colonne)> SurValeurCourbe;
    std::function<uint16_t(vcl::TObject* sender, int colonne)> SurValeurCourbeFond;
    std::function<vcl::TColor(vcl::TObject* sender, int courbe)> SurCouleurCourbe;

    // The point of a value in the column (centre of the column), in the drawing area; False for a
    // value that is no number.
    bool PointValeur(int colonne, uint16_t valeur, vcl::TPoint& point) const;
    TCalqueCourbes* Calque() const { return calque_; }

private:
    TCalqueCourbes* calque_;
    int nombreCourbes_ = 1;
    bool avecFond_ = false;
};

} // namespace tvl
