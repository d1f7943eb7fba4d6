#include "controls/QzFlatBouton.h"

#include "controls/QzGraphiques.h"

namespace tvl {

using namespace vcl;

namespace {
// Text with a clear background, one line unless word-break is asked, never a prefix.
void EcrireTexte(TCanvas& c, const TRect& r, uint32_t flags, const std::string& texte) {
    TRect z = r;
    c.TransparentText = true;
    if (!(flags & DT_WORDBREAK)) flags |= DT_SINGLELINE;
    c.DrawText(texte, z, flags | DT_NOPREFIX);
}
} // namespace

TQzFlatBoutonImage::TQzFlatBoutonImage(QWidget* parent) : TGraphicControl(parent) {
    SetBounds(Left(), Top(), 20, 20);
}

int TQzFlatBoutonImage::IndexEtat() const {
    if (etat_ & kDesactive) return 1;
    if (etat_ & kEnfonce) return 3;
    if (etat_ & kAppuye) return 2;
    if (etat_ & kSurvole) return 4;
    return 0;
}

void TQzFlatBoutonImage::SetAllowAllUp(bool v) {
    if (v == allowAllUp_) return;
    allowAllUp_ = v;
    SignalerGroupe();
}
void TQzFlatBoutonImage::SetTransparentColor(TColor c) {
    transparentColor_ = c;
    LibererCache();
}
void TQzFlatBoutonImage::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    LibererCache();
}
void TQzFlatBoutonImage::SetCaption(const std::string& c) {
    if (c == caption_) return;
    caption_ = c;
    MettreAJourImage();
}

void TQzFlatBoutonImage::AffecterImage(const TGraphic* g) {
    if (g) {
        if (!bande_) bande_ = std::make_unique<TBitmap>();
        if (auto* png = dynamic_cast<const TQzPngObject*>(g); png && transparent_) png->CopierVersBitmap(*bande_, transparentColor_);
        else bande_->SetImage(g->Image());
        SetBounds(Left(), Top(), g->Width() / 5, g->Height());
        imageEtat_.reset();
    } else {
        bande_.reset();
        imageEtat_.reset();
    }
    MettreAJourImage();
}

void TQzFlatBoutonImage::MettreAJourImage() {
    if (!bande_) return;
    const int s = IndexEtat();
    if (!imageEtat_) {
        imageEtat_ = std::make_unique<TBitmap>();
        imageEtat_->SetSize(Width(), Height());
        if (transparent_) {
            imageEtat_->Transparent = true;
            imageEtat_->TransparentColor = transparentColor_;
        }
    }
    const int w = imageEtat_->Width(), h = imageEtat_->Height();
    TCanvas& c = imageEtat_->Canvas();
    c.CopyRect(Rect(0, 0, w, h), bande_->Image(), Rect(s * w, 0, (s + 1) * w, h));
    c.Font.Assign(font_);
    EcrireTexte(c, ClientRect(), DT_CENTER | DT_VCENTER, caption_);
    imageEtat_->EndPaint();
    Invalidate();
}

void TQzFlatBoutonImage::Paint() {
    if (!imageEtat_) MettreAJourImage();
    if (imageEtat_) canvas_.Draw(0, 0, imageEtat_->Masked());
}

void TQzFlatBoutonImage::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    TGraphicControl::MouseDown(b, s, x, y);
    if (b != TMouseButton::mbLeft || !Enabled() || (etat_ & kEnfonce)) return;
    etat_ = static_cast<uint8_t>((etat_ | kAppuye) & ~kSurvole);
    MettreAJourImage();
    appuiEnCours_ = true;
}

void TQzFlatBoutonImage::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    TGraphicControl::MouseUp(b, s, x, y);
    if (!appuiEnCours_) return;
    appuiEnCours_ = false;
    etat_ &= static_cast<uint8_t>(~kAppuye);
    MettreAJourImage();
}

void TQzFlatBoutonImage::MouseEnter() {
    etat_ |= kSurvole;
    MettreAJourImage();
    TGraphicControl::MouseEnter();
}

void TQzFlatBoutonImage::MouseLeave() {
    etat_ &= static_cast<uint8_t>(~kSurvole);
    MettreAJourImage();
    TGraphicControl::MouseLeave();
}

void TQzFlatBoutonImage::EnabledChanged() {
    if (Enabled()) etat_ &= static_cast<uint8_t>(~kDesactive);
    else etat_ |= kDesactive;
    MettreAJourImage();
}

void TQzFlatBoutonImage::Click() {
    if (GroupIndex == 0) etat_ &= static_cast<uint8_t>(~kEnfonce);
    else if (!(etat_ & kEnfonce)) etat_ |= kEnfonce;
    else if (allowAllUp_) etat_ &= static_cast<uint8_t>(~kEnfonce);
    MettreAJourImage();
    SignalerGroupe();
    TGraphicControl::Click();
}

void TQzFlatBoutonImage::SignalerGroupe() {
    if (GroupIndex == 0 || !Parent()) return;
    for (QObject* o : Parent()->children())
        if (auto* b = dynamic_cast<TQzFlatBoutonImage*>(o); b && b != this && b->GroupIndex == GroupIndex) b->Recevoir(this);
}

void TQzFlatBoutonImage::Recevoir(TQzFlatBoutonImage* emetteur) {
    if (emetteur->EstEnfonce() && EstEnfonce()) {
        etat_ &= static_cast<uint8_t>(~kEnfonce);
        MettreAJourImage();
    }
    allowAllUp_ = emetteur->allowAllUp_;
}

} // namespace tvl
