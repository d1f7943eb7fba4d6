#pragma once
// Les images des photos : lecture prudente de données venues d'ailleurs (taille lue dans l'en-tête
// et bornée avant tout décodage, allocation du décodeur limitée, JPEG tronqué refusé), encodage
// JPEG aux réglages par défaut du codec, et les routines de retouche : rotation d'une image autour
// de son centre, ajustement d'une taille dans un cadre, luminosité et contraste.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

namespace tvl {

// Au-delà, une image n'est pas décodée (un en-tête qui annonce 60 000 × 60 000 points, par exemple).
constexpr int64_t kPixelsMaxDecodage = 40000000;
// Au-delà, une photo n'est pas tournée.
constexpr int64_t kPixelsMaxRotation = 8000000;
constexpr int kQualiteJPEG = 90;

// Le format reconnu d'après le contenu ("jpeg", "png", "bmp", "gif"…) et la taille annoncée par
// l'en-tête, sans rien décoder ; faux quand le contenu n'est pas une image connue.
bool LireEnteteImage(const QByteArray& octets, QByteArray& format, QSize& taille);
// Les données forment un JPEG complet : marqueur de début, en-tête lisible, marqueur de fin.
bool EstDonneeJPEG(const QByteArray& octets);
// L'image décodée, en 24 bits ; une image nulle (et la raison dans `erreur`) quand le contenu
// n'est pas une image, qu'il est tronqué ou que sa taille dépasse la borne.
QImage DecoderImage(const QByteArray& octets, QString* erreur = nullptr);
// Le JPEG de l'image, qualité 90, non progressif, couleurs sur 24 bits.
QByteArray EncoderJPEG(const QImage& image);

// Un point tourné de `angle` radians autour du centre (l'axe vertical vers le haut).
void TournerPoint(int cx, int cy, int x, int y, float angle, int& rx, int& ry);
// L'image tournée autour de son centre ; les points qui tombent hors de l'image d'origine sont
// gris clair (192, 192, 192). Rien pour un angle nul.
void TournerBitmap(QImage& image, float angle);
// La plus grande taille aux proportions de l'image qui tient dans le cadre.
void AjusterTailleDansCadre(int largeurCadre, int hauteurCadre, int largeurImage, int hauteurImage, int& largeur,
                            int& hauteur);
// Luminosité b (1 : inchangé) puis contraste k (0 : inchangé) sur chaque octet de couleur.
QImage AppliquerLuminositeContraste(const QImage& source, double luminosite, double contraste);

// Arrondi au plus proche, la moitié allant au voisin pair.
int ArrondiPair(double v);

} // namespace tvl
