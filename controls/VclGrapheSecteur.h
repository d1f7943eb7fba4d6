#pragma once
// The radar chart: over the chart base, one axis per subject from the centre of a graduated disc,
// the pupil's polygon and the class's through their marks, and the two general averages as circles.
// An axis without the pupil's mark is left out of both polygons. Every value comes from the events.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclGraphe.h"

namespace tvl {

class TVyxGrapheSecteur;

// The disc of a column w wide and a line h high: radius R (a multiple of the 20 graduations) and
// the step between two graduations.
struct GeometrieSecteur {
    int Rayon = 0;
    int Pas = 0;
};
constexpr int kGraduationsSecteur = 20;
GeometrieSecteur CalculerGeometrieSecteur(int largeurColonne, int hauteurLigne);
// The end of axis i of n (0 straight up, then clockwise).
vcl::TPoint ExtremiteAxeSecteur(vcl::TPoint centre, int rayon, int axe, int nombreAxes);
// The point of a mark on axis i; False for a code (no value).
bool PointNoteSecteur(vcl::TPoint centre, int rayon, int axe, int nombreAxes, uint16_t note, vcl::TPoint& point);

// Over the drawing area: the disc, axes, polygons and general averages.
class TCalqueSecteur : public vcl::TCustomControl {
public:
    TCalqueSecteur(TVyxGrapheSecteur* graphe, QWidget* parent);
    void Paint() override;

private:
    TVyxGrapheSecteur* graphe_;
};

class TVyxGrapheSecteur : public TVyxControlGrille {
public:
    explicit TVyxGrapheSecteur(QWidget* parent = nullptr);

    int NombreSecteurs() const { return nombreSecteurs_; }
    // Repaints at once when the chart is visible.
    void SetNombreSecteurs(int n);
    bool AfficherPolygoneClasse = true;
    bool AfficherMoyenneGeneraleEleve = false;
    bool AfficherMoyenneGeneraleClasse = false;

    std::function<vcl::TColor(vcl::TObject* sender, int colonne, int ligne, int secteur)> SurCouleurAxe, SurCouleurFontAxe;
    std::function<std::string(vcl::TObject* sender, int colonne, int ligne, int secteur)> SurLibelleAxe;
    std::function<uint16_t(vcl::TObject* sender, int colonne, int ligne, int secteur)> SurValeurEleve, SurValeurClasse;
    std::function<uint16_t(vcl::TObject* sender)> SurValeurMoyGeneEleve, SurValeurMoyGeneClasse;

    // The 0-based axis whose sector holds the point (drawing area coordinates, first line).
    int SecteurSousPoint(vcl::TPoint point) const;
    // The pupil's points and the class's of a column and a line, in axis order, with the axis of each
    // pupil point: an axis without the pupil's mark has neither.
    void PointsPolygones(int colonne, int ligne, std::vector<vcl::TPoint>& eleve, std::vector<vcl::TPoint>& classe,
                         std::vector<int>& axes) const;
    // The centre of the disc of a column and a line.
    vcl::TPoint CentreSecteur(int colonne, int ligne) const;
    TCalqueSecteur* Calque() const { return calque_; }

private:
    TCalqueSecteur* calque_;
    int nombreSecteurs_ = 0;
};

} // namespace tvl
