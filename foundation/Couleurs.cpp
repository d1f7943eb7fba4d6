#include "foundation/Couleurs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tvl {

namespace {

constexpr TColor kNoir = 0x000000;
constexpr TColor kJaune = 0x00FFFF;

// Jeu de couleurs classique du bureau, indexé par le numéro de la couleur système.
constexpr TColor kCouleursSysteme[] = {
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0x000000, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xD77800, 0xF0F0F0,
};

TColor ResoudreParDefaut(TColor couleur) {
    const uint32_t index = couleur & 0xFF;
    if (index < std::size(kCouleursSysteme)) return kCouleursSysteme[index];
    return kNoir;
}

uint8_t R(TColor c) { return c & 0xFF; }
uint8_t G(TColor c) { return (c >> 8) & 0xFF; }
uint8_t B(TColor c) { return (c >> 16) & 0xFF; }
TColor RVB(uint32_t r, uint32_t g, uint32_t b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

// Change la seule luminance d'une couleur RVB.
template <class F>
TColor ChangerLuminance(TColor couleur, F nouvelle) {
    TypeTSL tsl;
    CouleurEnTSL(couleur, tsl);
    tsl.Luminance = static_cast<uint16_t>(nouvelle(static_cast<int32_t>(tsl.Luminance)));
    return TSLEnCouleur(tsl);
}

} // namespace

TResolveurCouleurSysteme ResoudreCouleurSysteme = ResoudreParDefaut;

TColor CouleurEnRVB(TColor couleur) {
    if ((couleur & 0xFF000000u) == 0x80000000u) return ResoudreCouleurSysteme(couleur) & 0xFFFFFF;
    return couleur & 0xFFFFFF;
}

void CouleurEnTSL(TColor couleur, TypeTSL& tsl) {
    const int32_t r = R(couleur), g = G(couleur), b = B(couleur);
    const int32_t mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const int32_t s = mx + mn;
    tsl.Luminance = static_cast<uint16_t>((s * 240 + 255) / 510);
    if (mx == mn) {
        tsl.Saturation = 0;
        tsl.Teinte = 160;
        return;
    }
    const int32_t d = mx - mn;
    if (tsl.Luminance <= 120)
        tsl.Saturation = static_cast<uint16_t>((d * 240 + s / 2) / s);
    else
        tsl.Saturation = static_cast<uint16_t>((d * 240 + (510 - s) / 2) / (510 - s));
    const int32_t rd = ((mx - r) * 40 + d / 2) / d;
    const int32_t gd = ((mx - g) * 40 + d / 2) / d;
    const int32_t bd = ((mx - b) * 40 + d / 2) / d;
    int32_t h;
    if (r == mx)
        h = bd - gd;
    else if (g == mx)
        h = 80 + rd - bd;
    else
        h = 160 + gd - rd;
    if (h < 0) h += 240;
    if (h > 240) h -= 240;
    tsl.Teinte = static_cast<uint16_t>(h);
}

uint16_t ComposanteDeTeinte(int32_t m1, int32_t m2, int16_t teinte) {
    int32_t h = teinte;
    if (h < 0) h += 240;
    if (h > 240) h -= 240;
    int32_t v;
    if (h < 40)
        v = m1 + ((m2 - m1) * h + 20) / 40;
    else if (h < 120)
        v = m2;
    else if (h < 160)
        v = m1 + ((m2 - m1) * (160 - h) + 20) / 40;
    else
        v = m1;
    return static_cast<uint16_t>(v);
}

TColor TSLEnCouleur(const TypeTSL& tsl) {
    const int32_t h = tsl.Teinte, l = tsl.Luminance, s = tsl.Saturation;
    if (s == 0) {
        const uint32_t v = static_cast<uint32_t>(l * 255 / 240);
        return RVB(v, v, v);
    }
    int32_t m2 = l <= 120 ? (l * (240 + s) + 120) / 240 : l + s - (l * s + 120) / 240;
    m2 = static_cast<int16_t>(m2);
    const int32_t m1 = static_cast<int16_t>(2 * l - m2);
    auto canal = [&](int32_t teinte) {
        const int32_t v = static_cast<int16_t>(ComposanteDeTeinte(m1, m2, static_cast<int16_t>(teinte)));
        return static_cast<uint32_t>((v * 255 + 120) / 240) & 0xFF;
    };
    return RVB(canal(h + 80), canal(h), canal(h - 80));
}

TColor CouleurAttenuee(bool appliquer, TColor couleur) {
    if (!appliquer) return couleur;
    return ChangerLuminance(CouleurEnRVB(couleur), [](int32_t l) { return l + (240 - l) / 2; });
}

TColor CouleurAssombrie(bool appliquer, TColor couleur) {
    if (!appliquer) return couleur;
    return ChangerLuminance(CouleurEnRVB(couleur), [](int32_t l) { return l * 7 / 12; });
}

TColor CouleurSurFond(TColor couleur, TColor fond) {
    TypeTSL tf;
    CouleurEnTSL(CouleurEnRVB(fond), tf);
    const bool fondSombre = tf.Luminance <= 75;
    // Une couleur déjà plus sombre que 30 reste au noir plutôt que de sortir de l'échelle.
    return ChangerLuminance(CouleurEnRVB(couleur),
                            [&](int32_t l) { return fondSombre ? 210 : std::max(l - 30, 0); });
}

TColor CouleurTexteContrastee(TColor fond) {
    TypeTSL t;
    CouleurEnTSL(CouleurEnRVB(fond), t);
    if (t.Luminance <= 90) return kJaune;
    if (t.Luminance > 160) return kNoir;
    return t.Teinte > 120 ? kJaune : kNoir;
}

TColor AssombrirCouleur(TColor couleur, uint32_t quantite) {
    return ChangerLuminance(couleur, [&](int32_t l) {
        return quantite > static_cast<uint32_t>(l) ? 0 : l - static_cast<int32_t>(quantite);
    });
}

TColor EclaircirCouleur(TColor couleur, uint32_t quantite) {
    return ChangerLuminance(couleur, [&](int32_t l) {
        return static_cast<uint64_t>(l) + quantite > 240 ? 240 : l + static_cast<int32_t>(quantite);
    });
}

TColor CouleurEnGris(TColor couleur) {
    const long double v = 0.3L * R(couleur) + 0.59L * G(couleur) + 0.11L * B(couleur);
    const uint32_t g = static_cast<uint32_t>(std::nearbyintl(v)) & 0xFF;
    return g * 0x010101u;
}

std::vector<std::string> CouleursPersonnaliseesEnListe(const TColor (&couleurs)[16]) {
    std::vector<std::string> lignes;
    lignes.reserve(16);
    for (int i = 0; i < 16; ++i) {
        char valeur[16];
        std::snprintf(valeur, sizeof valeur, "%.6X", couleurs[i]);
        lignes.push_back(std::string("Color") + static_cast<char>('A' + i) + "=" + valeur);
    }
    return lignes;
}

} // namespace tvl
