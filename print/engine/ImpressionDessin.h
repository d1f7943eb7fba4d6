#pragma once
// Deux outils des impressions qui dessinent des pages libres sur le canevas de l'imprimante plutôt
// que des bandes en tableau : TDessinImp (bords, remplissages, texte ajusté à une boîte, texte coupé
// sur plusieurs lignes, images) et TConvertisseurUnitesImp (centimètres en pixels d'un périphérique,
// pixels en dixièmes de millimètre).
// Alignements : horizontal 0 gauche, 1 droite, 2 centre ; vertical 0 haut, 1 bas, 2 centre.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Graphics.h"

class QPaintDevice;

namespace tvl {

class TDessinImp {
public:
    TDessinImp() = delete;

    // Bit $10 : tout le rectangle ; sinon 1 haut, 8 droite, 2 bas, 4 gauche (numérotation propre à cet
    // outil, différente des bords de cellule de la bande de page).
    static void TracerBords(vcl::TCanvas& canvas, const vcl::TRect& rect, uint8_t bords);
    static void RemplirRect(vcl::TCanvas& canvas, const vcl::TRect& rect, vcl::TColor couleur);
    static void EcrireTexte(vcl::TCanvas& canvas, const vcl::TRect& rect, const std::string& texte, int32_t alignH,
                            int32_t alignV, bool tronquer, const std::string& suffixe);
    static void EcrireTexteAjuste(vcl::TCanvas& canvas, const vcl::TRect& rect, const std::string& texte,
                                  int32_t hauteurMin, int32_t alignH, int32_t alignV, bool tronquer,
                                  const std::string& suffixe);
    static void TronquerTexteLargeur(vcl::TCanvas& canvas, int32_t largeur, const std::string& texte,
                                     const std::string& suffixe, std::string& resultat);
    static int32_t HauteurPoliceAjustee(vcl::TCanvas& canvas, const vcl::TRect& rect, const std::string& texte);
    static bool EcrireTexteMultiligne(vcl::TCanvas& canvas, const vcl::TRect& rect, const std::string& texte,
                                      int32_t alignH, int32_t alignV, int32_t interligne, const std::string& separateurs,
                                      const std::string& suffixe);
    static bool CouperEnLignes(vcl::TCanvas& canvas, const std::string& texte, int32_t largeur,
                               const std::string& separateurs, std::vector<std::string>& liste);
    static bool CouperParagraphe(vcl::TCanvas& canvas, const std::string& texte, int32_t largeur,
                                 const std::string& separateurs, std::vector<std::string>& liste);
    static void DessinerBitmap(vcl::TCanvas& canvas, const vcl::TRect& rect, const vcl::TGraphic& bitmap);
};

class TConvertisseurUnitesImp {
public:
    // Les résolutions du périphérique donné, sinon de l'imprimante courante (à défaut d'imprimante,
    // l'imprimante virtuelle de 600 points par pouce), et de l'écran.
    explicit TConvertisseurUnitesImp(QPaintDevice* peripherique = nullptr);
    ~TConvertisseurUnitesImp();

    int32_t ResolutionX = 0;
    int32_t ResolutionY = 0;
    int32_t ResolutionEcranX = 0;
    int32_t ResolutionEcranY = 0;

    int32_t CmEnPixelsX(double x) const;
    int32_t CmEnPixelsY(double y) const;
    double PixelsEnDixiemesMm(int32_t n) const;
};

} // namespace tvl
