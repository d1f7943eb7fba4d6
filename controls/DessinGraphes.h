#pragma once
// Drawing routines of the result charts: gradients in the hue-luminance-saturation space, dots with
// their value, circles, squares, segments, borders, and the font size that fits a sample.
#include <QImage>
#include <string>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

void DessinerDegradeVertical(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor couleur1, vcl::TColor couleur2);
void DessinerDegradeHorizontal(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor couleur1, vcl::TColor couleur2);
void DessinerDegradeCirculaire(vcl::TCanvas& c, vcl::TPoint centre, int rayon, vcl::TColor couleur1, vcl::TColor couleur2);
void DessinerCercleTirets(vcl::TCanvas& c, vcl::TPoint centre, int rayon, vcl::TColor couleur);
void DessinerSegment(vcl::TCanvas& c, vcl::TPoint de, vcl::TPoint a, vcl::TColor couleur, int epaisseur);
// Angle 0 is the top; angles grow clockwise.
void PointSurCercle(vcl::TPoint centre, int rayon, vcl::TPoint& point, double angle);
// Side 0 or 1: the value right of the dot; 2 or 3: left of it; any other: no value.
void DessinerPointValeur(vcl::TCanvas& c, int hauteurPolice, int cote, vcl::TColor couleur, vcl::TPoint point, double note);
void DessinerCarre(vcl::TCanvas& c, vcl::TPoint centre, int cote, vcl::TColor crayon, vcl::TColor fond);
void DessinerImageEtiree(vcl::TCanvas& c, const vcl::TRect& r, const QImage* image);
// Sides: 8 top, 4 right, 2 bottom, 1 left.
void DessinerBordures(vcl::TCanvas& c, const vcl::TRect& r, int cotes);
int AjusterHauteurPolice(const std::string& police, vcl::TFontStyles style, const std::string& exemple, int hauteurDepart,
                         int hauteurMax, int hauteurBoite, int largeurBoite);
int AjusterTaillePolice(vcl::TControlState* controle, const std::string& police, vcl::TFontStyles style,
                        const std::string& exemple, int tailleDepart, int tailleMax);

} // namespace tvl
