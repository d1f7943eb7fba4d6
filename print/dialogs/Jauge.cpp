// La jauge des longues impressions.
#include "print/dialogs/Jauge.h"

#include "platform/vcl/Builder.h"
#include "print/device/CanvasDestination.h"

namespace tvl {

using namespace vcl;

namespace {
// Draws a progress gauge out of nested panels and labels, whose positions are all computed in
// Disposer. The setters keep depart_ < arrive_ and progress_ between the two, ignore values that
// change nothing, and end in Changer, which lays the parts out again and asks for a repaint. Paint
// repeats the layout before drawing. Parts that aren't wanted are moved to this coordinate, far
// outside the gauge.
constexpr int kHorsVue = -1000;

// Automatic sizing matters: Disposer reads the label widths to decide how much room is left for
// the frame.
TLabel* Etiquette(QWidget* parent, const char* nom) {
    auto* l = new TLabel(parent);
    l->SetName(nom);
    l->Transparent = true;
    l->SetAutoSize(true);
    return l;
}
} // namespace

// Remplissage and Reste are children of Cadre, while the marker and the labels belong to the gauge
// itself. Disposer therefore has to add the frame's left edge when it goes from one to the other.
TJauge::TJauge(QWidget* parent) : TVyxCustomPanel(parent), couleurFond_(Color()) {
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    SetCaption("");
    Cadre = vcl::Child<TVyxPanel>(this, "Cadre");
    Cadre->SetBevelInner(TBevelCut::bvLowered);
    Cadre->SetBevelOuter(TBevelCut::bvRaised);
    Cadre->SetBevelWidth(1);
    Cadre->SetBorderWidth(1);
    Cadre->SetColor(couleurFond_);
    Remplissage = vcl::Child<TVyxPanel>(Cadre, "Remplissage");
    Remplissage->SetBevelOuter(TBevelCut::bvRaised);
    Remplissage->SetColor(couleurGauche_);
    Reste = vcl::Child<TVyxPanel>(Cadre, "Reste");
    Reste->SetBevelOuter(TBevelCut::bvRaised);
    Reste->SetColor(couleurDroite_);
    Reste->Hide();
    Repere = vcl::Child<TVyxPanel>(this, "Repere");
    Repere->SetBevelOuter(TBevelCut::bvRaised);
    Repere->SetWidth(3);
    LabelDepart = Etiquette(this, "LabelDepart");
    LabelArrive = Etiquette(this, "LabelArrive");
    LabelProgress = Etiquette(this, "LabelProgress");
    LabelReste = Etiquette(this, "LabelReste");
    LabelDepart->SetCaption(std::to_string(depart_));
    LabelArrive->SetCaption(std::to_string(arrive_));
    LabelProgress->SetCaption(std::to_string(progress_));
    SetBounds(0, 0, 164, 16);
}

void TJauge::Changer() {
    Disposer();
    Invalidate();
}

void TJauge::SetCouleurDroite(TColor c) {
    if (c == couleurDroite_) return;
    couleurDroite_ = c;
    Reste->SetColor(c);
    // The label showing what remains takes the colour of its bar, so the font is copied, changed
    // and set back.
    TFont f = LabelReste->Font();
    f.SetColor(c);
    LabelReste->SetFont(f);
    Changer();
}

void TJauge::SetCouleurFond(TColor c) {
    if (c == couleurFond_) return;
    couleurFond_ = c;
    Cadre->SetColor(c);
    Changer();
}

void TJauge::SetCouleurGauche(TColor c) {
    if (c == couleurGauche_) return;
    couleurGauche_ = c;
    Remplissage->SetColor(c);
    TFont f = LabelProgress->Font();
    f.SetColor(c);
    LabelProgress->SetFont(f);
    Changer();
}

// A value outside the range is dropped, not clamped: on 0..10, asking for 12 leaves the gauge as
// it was.
void TJauge::SetProgress(uint32_t v) {
    if (v == progress_ || v < depart_ || v > arrive_) return;
    progress_ = v;
    LabelProgress->SetCaption(std::to_string(v));
    Changer();
}

// Progress is carried along when the start passes it: on 0..10 at 3, a start of 5 moves progress
// to 5. A start at or beyond the end is refused, as Disposer divides by the difference. To go from
// 0..10 to 20..30, set the end first.
void TJauge::SetDepart(uint32_t v) {
    if (v == depart_ || v >= arrive_) return;
    if (progress_ < v) {
        progress_ = v;
        LabelProgress->SetCaption(std::to_string(v));
    }
    depart_ = v;
    if (departVisible_) LabelDepart->SetCaption(std::to_string(v));
    Changer();
}

// Mirror of SetDepart: an end below the current progress pulls it down, and an end at or below the
// start is refused. To move the range downwards, set the start first.
void TJauge::SetArrive(uint32_t v) {
    if (v == arrive_ || v <= depart_) return;
    if (v < progress_) {
        progress_ = v;
        LabelProgress->SetCaption(std::to_string(v));
    }
    arrive_ = v;
    if (arriveVisible_) LabelArrive->SetCaption(std::to_string(v));
    Changer();
}

void TJauge::SetDepartVisible(bool v) {
    if (v == departVisible_) return;
    departVisible_ = v;
    LabelDepart->SetCaption(v ? std::to_string(depart_) : std::string());
    LabelDepart->SetVisible(v);
    // An empty, zero-width label gives its room to the frame. SetDepart leaves the caption alone
    // while hidden, so it is rebuilt from depart_ when shown again.
    if (!v) LabelDepart->SetWidth(0);
    Changer();
}

void TJauge::SetArriveVisible(bool v) {
    if (v == arriveVisible_) return;
    arriveVisible_ = v;
    LabelArrive->SetCaption(v ? std::to_string(arrive_) : std::string());
    LabelArrive->SetVisible(v);
    if (!v) LabelArrive->SetWidth(0);
    Changer();
}

void TJauge::SetProgressVisible(bool v) {
    if (v == progressVisible_) return;
    progressVisible_ = v;
    // What remains is drawn relative to the marker, so it can't stay visible without it.
    if (!v) resteVisible_ = false;
    Repere->SetVisible(v);
    LabelProgress->SetVisible(v);
    Changer();
}

void TJauge::SetResteVisible(bool v) {
    // Progress must be made visible first, otherwise the request is ignored.
    if (v == resteVisible_ || !progressVisible_) return;
    resteVisible_ = v;
    Changer();
}

// The order of the steps matters, since each part is placed from the bounds of earlier ones:
// frame, fill, marker, then the labels around the marker.
void TJauge::Disposer() {
    const int a = Cadre->BevelWidth() + Cadre->BorderWidth();
    // 1. Le cadre, entre les valeurs de départ et d'arrivée.
    const int cadreGauche = LabelDepart->Left() + LabelDepart->Width() + 2;
    const int cadreLargeur = Width() - cadreGauche - LabelArrive->Width() - 2;
    int cadreHaut = 0, cadreHauteur = Height();
    if (progressVisible_) {
        // Three quarters of the height left over by the value label go to the frame and one
        // quarter above it. With a height of 40 and a label of 13, q is 6 and the frame covers 6
        // to 24.
        const int q = (Height() - LabelProgress->Height() - 3) / 4;
        cadreHaut = q;
        cadreHauteur = 3 * q;
    }
    Cadre->SetBounds(cadreGauche, cadreHaut, std::max(0, cadreLargeur), std::max(0, cadreHauteur));
    // 2. La valeur d'arrivée, au bout du cadre.
    const int centre = cadreHaut + (cadreHauteur - LabelDepart->Height()) / 2;
    LabelArrive->SetBounds(cadreGauche + cadreLargeur, centre, LabelArrive->Width(), LabelArrive->Height());
    // 3. La partie remplie.
    int rempli = MulDiv(cadreLargeur - 2 * a - 4, static_cast<int32_t>(progress_ - depart_), static_cast<int32_t>(arrive_ - depart_));
    // The extra pixel is added only once something is filled, so zero progress shows no bar. In a
    // frame 160 wide with a = 2, progress 3 of 10 gives 152 * 3 / 10, rounded to 46, then 47.
    if (rempli != 0) ++rempli;
    const int hauteurInterieure = std::max(0, cadreHauteur - 2 * a - 2);
    Remplissage->SetBounds(a + 1, a + 1, std::max(0, rempli), hauteurInterieure);
    // 4. La partie restante.
    if (resteVisible_) {
        // Starts where the fill ends. In the same example that is 3 + 47 = 50, leaving 160 - 50 -
        // 4 = 106, so it stops at 156, where a full bar would end.
        const int gauche = Remplissage->Left() + Remplissage->Width();
        Reste->SetBounds(gauche, a + 1, std::max(0, cadreLargeur - gauche - 2 * a), hauteurInterieure);
        Reste->Show();
    } else {
        Reste->SetBounds(kHorsVue, a + 1, 0, hauteurInterieure);
        Reste->Hide();
    }
    // 5. Le repère au bout de la partie remplie.
    if (progressVisible_)
        Repere->SetBounds(Remplissage->Left() + cadreGauche + Remplissage->Width() - 2, 1, 3, Height() - 1);
    else
        Repere->SetBounds(kHorsVue, 1, 3, Height() - 1);
    // 6. et 7. La valeur courante à gauche du repère, ce qui reste à sa droite.
    if (progressVisible_)
        LabelProgress->SetBounds(Repere->Left() - 1 - LabelProgress->Width(),
                                 Repere->Top() + Repere->Height() - 1 - LabelProgress->Height(), LabelProgress->Width(),
                                 LabelProgress->Height());
    else
        LabelProgress->SetLeft(kHorsVue);
    if (resteVisible_) {
        // The caption comes before the bounds because the label resizes itself to its text and its
        // width is read just after. The subtraction can't go below zero, as progress_ never
        // exceeds arrive_.
        LabelReste->SetCaption(std::to_string(arrive_ - progress_));
        LabelReste->SetBounds(Repere->Left() + Repere->Width() + 1, LabelProgress->Top(), LabelReste->Width(),
                              LabelReste->Height());
        LabelReste->Show();
    } else {
        LabelReste->SetLeft(kHorsVue);
    }
    // 8. La valeur de départ, centrée sur le cadre.
    LabelDepart->SetTop(centre);
}

// Laying out again here picks up a change of size or font that didn't come through a setter.
void TJauge::Paint() {
    Disposer();
    TVyxCustomPanel::Paint();
}

} // namespace tvl
