#pragma once
// La destination du dessin des pages que le programme dessine lui-même : les mêmes appels, en pixels
// de l'imprimante, dessinent sur le canevas de l'imprimante ou sur l'image d'un aperçu, mise à
// l'échelle pour que la page tienne dans sa boîte de défilement ou montrée au zoom choisi. Les
// impressions choisissent police, pinceau et crayon sur le canevas de l'imprimante seulement.
#include <QScrollArea>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/vcl/Graphics.h"

namespace tvl {

// Multiplie puis divise en arrondissant au plus proche (les moitiés loin de zéro) ; -1 pour c = 0.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// L'image d'un aperçu : un bitmap montré à sa taille.
class TImageApercu : public QWidget {
public:
    explicit TImageApercu(QWidget* parent = nullptr);
    vcl::TBitmap Bitmap;
    QSize sizeHint() const override { return QSize(Bitmap.Width(), Bitmap.Height()); }

protected:
    void paintEvent(QPaintEvent*) override;
};

// Ce que la mise en page d'un aperçu lit de l'imprimante, de l'écran et de la boîte.
struct TEntreeZone {
    int32_t ResolutionImprimante = 600;  // points par pouce, horizontalement
    int32_t ResolutionEcran = 96;
    int32_t LargeurPage = 0, HauteurPage = 0;  // pixels de l'imprimante
    bool Paysage = false;
    bool AvecZoom = false;
    bool PleinePage = false;
    int32_t Zoom = 90;
    int32_t LargeurBoite = 0, HauteurBoite = 0;
    int32_t Barre = 17;  // épaisseur d'une barre de défilement
};
struct TZone {
    int32_t Echelle = 100;
    int32_t Largeur = 0, Hauteur = 0;
};
// La taille de l'image et l'échelle d'un aperçu dans une boîte de défilement.
TZone CalculerZoneApercu(const TEntreeZone& e);

class TVyxCanvasDestination {
public:
    TVyxCanvasDestination();

    bool SurImprimante() const { return surImprimante_; }
    bool SurEmail() const { return surEmail_; }
    bool AvecZoom() const { return avecZoom_; }
    bool PleinePage() const { return pleinePage_; }
    uint32_t Zoom() const { return zoom_; }
    int32_t Echelle() const { return echelle_; }
    void SetSurImprimante(bool v);
    void SetSurEmail(bool v);
    void SetAvecZoom(bool v);
    void SetPleinePage(bool v);
    void SetZoom(uint32_t v);
    void DefinirImage(TImageApercu* image);
    void DefinirBoiteDefilement(QScrollArea* boite);
    TImageApercu* Image() const { return image_; }
    QScrollArea* BoiteDefilement() const { return boite_; }
    // Le nombre de mises en page faites (les essais vérifient qu'une valeur inchangée n'en refait pas).
    int32_t NombreCalculs() const { return calculs_; }

    void SortirTexte(int32_t x, int32_t y, const std::string& texte);
    void SortirTexteRectangle(vcl::TRect& rect, int32_t x, int32_t y, int32_t angle, uint32_t format, const std::string& texte);
    void TracerRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void RemplirRectangle(const vcl::TRect& rect);
    void DeplacerVers(int32_t x, int32_t y);
    void TracerLigneVers(int32_t x, int32_t y);
    void EtirerGraphique(const vcl::TRect& rect, const vcl::TGraphic& graphique);
    int32_t LargeurTexte(const std::string& texte);
    int32_t HauteurTexte(const std::string& texte);

    // Refait la mise en page ; refusée ("Impression en cours") pendant qu'un document est ouvert.
    void CalculerZone();

private:
    vcl::TCanvas& Cible();
    void AppliquerEchelle(bool policeSeule);
    template <class T> void Changer(T& champ, T valeur);

    TImageApercu* image_ = nullptr;
    QScrollArea* boite_ = nullptr;
    int32_t echelle_ = 100;
    uint32_t zoom_ = 90;
    bool avecZoom_ = false;
    bool pleinePage_ = false;
    bool surImprimante_ = false;
    bool surEmail_ = false;
    bool surImage_ = false;
    int32_t calculs_ = 0;
};

// La destination de la fiche des ressources partagées (print/CoquillePourImpression.h).
TVyxCanvasDestination& DestinationDessin();

} // namespace tvl
