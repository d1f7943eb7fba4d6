// L'en-tête de l'établissement : champs du bloc, logo et dessin.
#include "print/device/EnTeteEtablissement.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "basefile/EnteteBase.h"
#include "print/device/CanvasDestination.h"
#include "print/device/VyxPrinter.h"

namespace tvl {

std::string TEnTeteEtablissement::Texte(size_t pos, size_t capacite) const {
    const size_t n = std::min<size_t>(Octets[pos], capacite);
    return std::string(reinterpret_cast<const char*>(Octets.data() + pos + 1), n);
}

void TEnTeteEtablissement::FixerTexte(size_t pos, size_t capacite, const std::string& s) {
    const size_t n = std::min(s.size(), capacite);
    Octets[pos] = uint8_t(n);
    std::fill(Octets.begin() + long(pos) + 1, Octets.begin() + long(pos + 1 + capacite), uint8_t(0));
    std::copy(s.begin(), s.begin() + long(n), Octets.begin() + long(pos) + 1);
}

int32_t TEnTeteEtablissement::Entier(size_t pos) const {
    return int32_t(uint32_t(Octets[pos]) | uint32_t(Octets[pos + 1]) << 8 | uint32_t(Octets[pos + 2]) << 16 |
                   uint32_t(Octets[pos + 3]) << 24);
}

void TEnTeteEtablissement::FixerEntier(size_t pos, int32_t v) {
    for (size_t i = 0; i < 4; ++i) Octets[pos + i] = uint8_t(uint32_t(v) >> (8 * i));
}

int16_t TEnTeteEtablissement::Mot(size_t pos) const { return int16_t(uint16_t(Octets[pos] | Octets[pos + 1] << 8)); }

void TEnTeteEtablissement::FixerMot(size_t pos, int16_t v) {
    Octets[pos] = uint8_t(uint16_t(v));
    Octets[pos + 1] = uint8_t(uint16_t(v) >> 8);
}

TEnTeteEtablissement EnTeteBaseCourante() { return TEnTeteEtablissement(ParametresBaseCourante().ParametresEtablissement); }

vcl::TFontStyles ConvertirStyleLigneEnTete(int code) {
    vcl::TFontStyles s = 0;
    if (code & 1) s |= vcl::fsItalic;
    if (code & 2) s |= vcl::fsBold;
    if (code & 4) s |= vcl::fsUnderline;
    return s;
}

QImage ImageDuFlux(const std::vector<uint8_t>& flux) {
    if (flux.empty()) return {};
    QImage i;
    if (!i.loadFromData(flux.data(), int(flux.size()), "BMP")) return {};
    return i;
}

QImage LogoEtablissement() {
    if (Entete.Logo.empty()) return vcl::LoadResource("LOGO", vcl::TResourceType::Bitmap);
    return ImageDuFlux(Entete.Logo);
}

namespace {

// Un écusson bleu et or aux proportions du logo par défaut (133 × 84).
QImage DessinerLogoIntegre() {
    QImage i(266, 168, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ecu;
    ecu.moveTo(83, 10);
    ecu.lineTo(183, 10);
    ecu.lineTo(183, 90);
    ecu.quadTo(183, 140, 133, 160);
    ecu.quadTo(83, 140, 83, 90);
    ecu.closeSubpath();
    p.setPen(QPen(QColor(30, 50, 120), 6));
    p.setBrush(QColor(40, 80, 170));
    p.drawPath(ecu);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 190, 40));
    p.drawRect(103, 40, 60, 14);
    p.drawRect(126, 40, 14, 80);
    return i;
}

} // namespace

void InscrireLogoIntegre() { vcl::RegisterResource("LOGO", vcl::TResourceType::Bitmap, DessinerLogoIntegre); }

void DessinerEnTeteEtablissement(TVyxCanvasDestination& d, const vcl::TRect& r, bool impression, const vcl::TGraphic* apercu) {
    using E = TEnTeteEtablissement;
    const E e = EnTeteBaseCourante();
    vcl::TRect logo = vcl::Rect(r.Left, r.Top, r.Left, r.Top);
    if (e.AfficherLogo()) {
        logo.Right = r.Left + int(int64_t(e.LargeurLogo()) * r.Width() / E::kLargeurCadre);
        logo.Bottom = r.Top + int(int64_t(e.HauteurLogo()) * r.Height() / E::kHauteurCadre);
        if (impression) {
            vcl::TBitmap b;
            b.SetImage(LogoEtablissement());
            if (!b.Empty()) d.EtirerGraphique(logo, b);
        } else if (apercu) {
            d.EtirerGraphique(logo, *apercu);
        }
    }
    d.RemplirRectangle(vcl::Rect(logo.Right, r.Top, r.Right, r.Bottom));
    d.RemplirRectangle(vcl::Rect(r.Left, logo.Bottom, r.Right, r.Bottom));
    const vcl::TRect t = e.TexteADroite() ? vcl::Rect(logo.Right, r.Top, r.Right, r.Bottom)
                                          : vcl::Rect(r.Left, logo.Bottom, r.Right, r.Bottom);
    if (!e.AfficherTexte() || t.Width() <= 0 || t.Height() <= 0) return;
    int y = std::min(10, t.Height());
    vcl::TFont& police = VyxPrinter().Canvas().Font;
    for (int i = 0; i < E::kNombreLignes; ++i) {
        const vcl::TFontStyles style = police.Style();
        const std::string nom = police.Name();
        const int hauteur = police.Height();
        police.SetStyle(ConvertirStyleLigneEnTete(e.Style(i)));
        police.SetName(i == 0 ? e.NomPolice1() : e.NomPolice2());
        const int taille = e.Taille(i);
        if (impression) {
            police.SetSize(t.Height() * taille / E::kHauteurCadre);
        } else {
            police.SetSize(taille);
            // la hauteur de cellule du « A » à cette taille, à la résolution de l'aperçu
            police.SetHeight(d.HauteurTexte("A") * police.PixelsPerInch() / 96);
        }
        const std::string entiere = e.Ligne(i);
        std::string ligne = entiere;
        int largeur = d.LargeurTexte(ligne);
        if (largeur > t.Width()) {
            while (!ligne.empty() && largeur >= t.Width()) {
                ligne.pop_back();
                largeur = d.LargeurTexte(ligne);
            }
        }
        int x = t.Left;
        if (e.Alignement() == 1) x = t.Left + (t.Width() - largeur) / 2;
        else if (e.Alignement() == 2) x = t.Right - largeur;
        d.SortirTexte(x, t.Top + y, ligne);
        y += d.HauteurTexte(entiere);
        if (y >= t.Height()) y = t.Height();
        police.SetStyle(style);
        police.SetName(nom);
        police.SetHeight(hauteur);
    }
}

} // namespace tvl
