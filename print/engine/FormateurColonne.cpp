// Le formateur de colonnes des listes à texte libre.
#include "print/engine/FormateurColonne.h"

#include "print/device/VyxPrinter.h"
#include "print/engine/ImpressionDessin.h"

namespace tvl {

namespace {
// Le périphérique dont le canevas mesure ; sans imprimante utilisable, la feuille virtuelle du convertisseur.
QPaintDevice* PeripheriqueFormateurColonne() {
    try {
        return VyxPrinter().Handle();
    } catch (const EVyxPrinter&) {
        return nullptr;
    }
}
} // namespace

TFormateurColonne::TFormateurColonne() {
    QPaintDevice* peripherique = PeripheriqueFormateurColonne();
    convertisseur_ = std::make_unique<TConvertisseurUnitesImp>(peripherique);
    vcl::TFont& police = Canevas().Font;
    resolutionSauvee_ = police.PixelsPerInch();
    // un canevas créé après le périphérique compterait encore en points de l'écran
    police.SetPixelsPerInch(convertisseur_->ResolutionX);
    policeSauvee_.SetPixelsPerInch(police.PixelsPerInch());
    policeSauvee_.Assign(police);
}

TFormateurColonne::~TFormateurColonne() {
    vcl::TFont& police = Canevas().Font;
    // La hauteur revient telle quelle quand la résolution du canevas n'a pas changé entre-temps.
    policeSauvee_.SetPixelsPerInch(police.PixelsPerInch());
    police.Assign(policeSauvee_);
    // le canevas est celui de toutes les pages dessinées : il reprend sa résolution
    police.SetPixelsPerInch(resolutionSauvee_);
}

void TFormateurColonne::Initialiser(uint32_t nombreColonnes, const vcl::TFont& police, double largeurTotale) {
    Canevas().Font.Assign(police);
    nombre_ = nombreColonnes;
    largeurs_.assign(nombreColonnes, 0.0);
    largeurTotale_ = largeurTotale;
}

vcl::TCanvas& TFormateurColonne::Canevas() { return VyxPrinter().Canvas(); }

int32_t TFormateurColonne::LargeurEnPixels(uint32_t colonne) const {
    return convertisseur_->CmEnPixelsX(largeurs_[colonne] / 10.0);
}

void TFormateurColonne::DefinirLargeurEnPixels(uint32_t colonne, int32_t pixels) {
    largeurs_[colonne] = convertisseur_->PixelsEnDixiemesMm(pixels) / 10.0;
}

int32_t TFormateurColonne::MargeTexte() { return 2 * Canevas().TextWidth("i"); }

bool TFormateurColonne::DecouperTexte(const TEnsembleColonnes& colonnes, const std::string& texte,
                                      const std::string& separateurs, bool parParagraphes,
                                      std::vector<std::string>& lignes) {
    int32_t largeur = 0;
    for (uint32_t i = 0; i < colonnes.size(); ++i)
        if (colonnes.test(i)) largeur += LargeurEnPixels(i);
    largeur -= MargeTexte();
    if (largeur <= 0) return false;
    return parParagraphes ? TDessinImp::CouperEnLignes(Canevas(), texte, largeur, separateurs, lignes)
                          : TDessinImp::CouperParagraphe(Canevas(), texte, largeur, separateurs, lignes);
}

bool TFormateurColonne::AjusterLargeurAuTexte(uint32_t colonne, const std::string& texte) {
    const int32_t pixels = Canevas().TextWidth(texte) + MargeTexte();
    const double mm = convertisseur_->PixelsEnDixiemesMm(pixels) / 10.0;
    const bool tient = largeurTotale_ >= mm;
    largeurs_[colonne] = tient ? mm : largeurTotale_;
    return tient;
}

} // namespace tvl
