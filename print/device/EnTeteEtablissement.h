#pragma once
// L'en-tête de l'établissement : le bloc de 624 octets des paramètres de la base (logo, cinq lignes
// de texte avec leurs polices, tailles et styles, alignement), lu et écrit à ses positions, et son
// dessin sur la destination du dessin, pour l'aperçu de l'onglet de l'établissement comme pour les
// bulletins imprimés. Le bloc reste dans l'en-tête de la base (basefile/EnteteBase.h) ; ce qui suit
// n'en garde aucune copie.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Graphics.h"

namespace tvl {

class TVyxCanvasDestination;

using BlocEnTete = std::array<uint8_t, 624>;

// Une copie du bloc, avec ses champs par nom ; les textes sont coupés à leur capacité.
struct TEnTeteEtablissement {
    static constexpr size_t kAfficherLogo = 0, kCheminLogo = 1, kLargeurLogo = 204, kHauteurLogo = 208,
                            kAfficherTexte = 212, kGarderProportions = 213, kTexteADroite = 214, kAfficherCadre = 215,
                            kLignes = 216, kIndicateursLignes = 471, kNomPolice1 = 476, kNomPolice2 = 527,
                            kTailles = 578, kStyles = 588, kAlignement = 620;
    static constexpr int kNombreLignes = 5;
    static constexpr int kCapaciteChemin = 200, kCapaciteLigne = 50, kCapacitePolice = 50;
    // Le cadre auquel se rapportent la largeur et la hauteur du logo.
    static constexpr int kLargeurCadre = 252, kHauteurCadre = 84;

    BlocEnTete Octets{};

    TEnTeteEtablissement() = default;
    explicit TEnTeteEtablissement(const BlocEnTete& b) : Octets(b) {}

    bool AfficherLogo() const { return Octets[kAfficherLogo] != 0; }
    void FixerAfficherLogo(bool v) { Octets[kAfficherLogo] = v ? 1 : 0; }
    std::string CheminLogo() const { return Texte(kCheminLogo, kCapaciteChemin); }
    void FixerCheminLogo(const std::string& s) { FixerTexte(kCheminLogo, kCapaciteChemin, s); }
    int32_t LargeurLogo() const { return Entier(kLargeurLogo); }
    void FixerLargeurLogo(int32_t v) { FixerEntier(kLargeurLogo, v); }
    int32_t HauteurLogo() const { return Entier(kHauteurLogo); }
    void FixerHauteurLogo(int32_t v) { FixerEntier(kHauteurLogo, v); }
    bool AfficherTexte() const { return Octets[kAfficherTexte] != 0; }
    void FixerAfficherTexte(bool v) { Octets[kAfficherTexte] = v ? 1 : 0; }
    bool GarderProportions() const { return Octets[kGarderProportions] != 0; }
    void FixerGarderProportions(bool v) { Octets[kGarderProportions] = v ? 1 : 0; }
    bool TexteADroite() const { return Octets[kTexteADroite] != 0; }
    void FixerTexteADroite(bool v) { Octets[kTexteADroite] = v ? 1 : 0; }
    bool AfficherCadre() const { return Octets[kAfficherCadre] != 0; }
    void FixerAfficherCadre(bool v) { Octets[kAfficherCadre] = v ? 1 : 0; }
    // ligne 0 à 4.
    std::string Ligne(int ligne) const { return Texte(kLignes + 51 * size_t(ligne), kCapaciteLigne); }
    void FixerLigne(int ligne, const std::string& s) { FixerTexte(kLignes + 51 * size_t(ligne), kCapaciteLigne, s); }
    uint8_t IndicateurLigne(int ligne) const { return Octets[kIndicateursLignes + size_t(ligne)]; }
    void FixerIndicateurLigne(int ligne, uint8_t v) { Octets[kIndicateursLignes + size_t(ligne)] = v; }
    std::string NomPolice1() const { return Texte(kNomPolice1, kCapacitePolice); }
    void FixerNomPolice1(const std::string& s) { FixerTexte(kNomPolice1, kCapacitePolice, s); }
    std::string NomPolice2() const { return Texte(kNomPolice2, kCapacitePolice); }
    void FixerNomPolice2(const std::string& s) { FixerTexte(kNomPolice2, kCapacitePolice, s); }
    int16_t Taille(int ligne) const { return Mot(kTailles + 2 * size_t(ligne)); }
    void FixerTaille(int ligne, int16_t v) { FixerMot(kTailles + 2 * size_t(ligne), v); }
    int16_t Style(int ligne) const { return Mot(kStyles + 2 * size_t(ligne)); }
    void FixerStyle(int ligne, int16_t v) { FixerMot(kStyles + 2 * size_t(ligne), v); }
    // 0 à gauche, 1 centré, 2 à droite.
    uint8_t Alignement() const { return Octets[kAlignement]; }
    void FixerAlignement(uint8_t v) { Octets[kAlignement] = v; }

private:
    std::string Texte(size_t pos, size_t capacite) const;
    void FixerTexte(size_t pos, size_t capacite, const std::string& s);
    int32_t Entier(size_t pos) const;
    void FixerEntier(size_t pos, int32_t v);
    int16_t Mot(size_t pos) const;
    void FixerMot(size_t pos, int16_t v);
};

// Le bloc de la base courante.
TEnTeteEtablissement EnTeteBaseCourante();

// Un code de style d'une ligne : bit 1 italique, bit 2 gras, bit 4 souligné.
vcl::TFontStyles ConvertirStyleLigneEnTete(int code);

// Le logo de la base : le bitmap qu'elle garde, ou l'image intégrée "LOGO" quand elle n'en garde
// aucun. Vide quand le flux gardé ne se lit pas comme une image.
QImage LogoEtablissement();
// L'image d'un flux ; nulle quand il ne se lit pas.
QImage ImageDuFlux(const std::vector<uint8_t>& flux);

// Dessine l'en-tête de la base courante dans le rectangle. À l'impression, le logo est le bitmap de
// la base et la taille des lignes suit la hauteur de la zone du texte ; dans l'aperçu, le logo est
// l'image donnée (rien quand elle est nulle).
void DessinerEnTeteEtablissement(TVyxCanvasDestination& destination, const vcl::TRect& r, bool impression,
                                 const vcl::TGraphic* apercu = nullptr);

// L'image intégrée "LOGO", dessinée à la demande.
void InscrireLogoIntegre();

} // namespace tvl
