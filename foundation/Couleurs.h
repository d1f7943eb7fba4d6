#pragma once
// Couleurs dérivées d'autres couleurs : teinte, luminance et saturation sur l'échelle 0..240,
// variantes éclaircies, assombries ou atténuées, gris de même clarté, texte lisible sur un fond.
// Une couleur est un TColor $00BBGGRR ; une couleur système a l'octet de poids fort à $80.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

using TColor = uint32_t;

struct TypeTSL {
    uint16_t Teinte;
    uint16_t Luminance;
    uint16_t Saturation;
};
static_assert(sizeof(TypeTSL) == 6);

// Résolution d'une couleur système en RVB : crochet installé par la couche des fenêtres ; par
// défaut, le jeu de couleurs classique du bureau.
using TResolveurCouleurSysteme = TColor (*)(TColor couleur);
extern TResolveurCouleurSysteme ResoudreCouleurSysteme;
// Une couleur système résolue, une couleur RVB telle quelle (octet de poids fort ignoré).
TColor CouleurEnRVB(TColor couleur);

void CouleurEnTSL(TColor couleur, TypeTSL& tsl);
uint16_t ComposanteDeTeinte(int32_t m1, int32_t m2, int16_t teinte);
TColor TSLEnCouleur(const TypeTSL& tsl);

TColor CouleurAttenuee(bool appliquer, TColor couleur);
TColor CouleurAssombrie(bool appliquer, TColor couleur);
TColor CouleurSurFond(TColor couleur, TColor fond);
TColor CouleurTexteContrastee(TColor fond);
TColor AssombrirCouleur(TColor couleur, uint32_t quantite);
TColor EclaircirCouleur(TColor couleur, uint32_t quantite);
TColor CouleurEnGris(TColor couleur);

// Les seize couleurs personnalisées du choix de couleur, en lignes nom=valeur ("ColorA=..."
// à "ColorP=...").
std::vector<std::string> CouleursPersonnaliseesEnListe(const TColor (&couleurs)[16]);

} // namespace tvl
