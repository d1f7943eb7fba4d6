/*
 * Builds and drives a progress window made of stacked bands: a text, a trace, a gauge and a
 * button. CreerFichePatience chooses which bands show, then the running task feeds the window
 * through the text, position and trace methods. Dimensionner derives the window's size from the
 * visible bands, so it runs again whenever the text or the button's state changes. The button only
 * raises Interrompu, which the task has to read for itself and which also ends the wait in
 * Terminer.
 */
#include "controls/EcranPatience.h"
#include "platform/vcl/Builder.h"

#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

namespace tvl {

using namespace vcl;

namespace {
TVyxPanel* Bande(QWidget* parent, const char* nom, int hauteur) {
    auto* p = new TVyxPanel(parent);
    p->SetName(nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetHeight(hauteur);
    p->SetTop(100000);  // stacked in creation order
    p->SetAlign(TAlign::alTop);
    return p;
}
} // namespace

TFichePatience::TFichePatience() {
    SetName("FichePatience");
    SetCaption("Patientez");
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetStayOnTop(true);
    PanelFond = vcl::Child<TVyxPanel>(this, "PanelFond");
    PanelFond->SetBevelOuter(TBevelCut::bvNone);
    PanelFond->SetBorderWidth(10);
    PanelFond->SetAlign(TAlign::alClient);
    PanelTexte = Bande(PanelFond, "PanelTexte", 41);
    PanelTexte->SansRaccourci = true;
    PanelTrace = Bande(PanelFond, "PanelTrace", 300);
    Memo1 = vcl::Child<TMemo>(PanelTrace, "Memo1");
    Memo1->SetReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->SetAlign(TAlign::alClient);
    PanelGauge = Bande(PanelFond, "PanelGauge", 44);
    Gauge = vcl::Child<TProgressBar>(PanelGauge, "Gauge").Bounds(0, 12, 400, 20);
    PanelPourcent = vcl::Child<TVyxPanel>(PanelGauge, "PanelPourcent");
    PanelPourcent->SetBevelOuter(TBevelCut::bvNone);
    PanelPourcent->SetWidth(50);
    PanelPourcent->SetAlign(TAlign::alRight);
    PanelPourcent->SetCaption("0%");
    Gauge->SetAlign(TAlign::alClient);
    PanelBouton = Bande(PanelFond, "PanelBouton", 45);
    BtnInterrompre = vcl::Child<TButton>(PanelBouton, "BtnInterrompre").Caption("  Interrompre").Bounds(0, 10, 110, 25);
    BtnInterrompre->OnClick = [this](TObject*) { InterrompreClick(); };
    PanelBouton->OnResize = [this](TObject*) { BtnInterrompre->SetLeft((PanelBouton->Width() - BtnInterrompre->Width()) / 2); };
    // The handler already in OnShow is captured before being replaced, and still runs once the
    // size is set.
    OnShow = [this, base = OnShow](TObject* s) {
        Dimensionner();
        if (base) base(s);
    };
}

void TFichePatience::Dimensionner() {
    // Each height added below matches the one given to its band in the constructor. With the gauge
    // and an enabled button, 51 + 45 + 44 gives 140; the trace brings it to 440.
    int h = 51;
    // a disabled button's band stays below the window until the button is of use
    if (PanelBouton->Visible() && BtnInterrompre->Enabled()) h += 45;
    if (PanelGauge->Visible()) h += 44;
    if (PanelTrace->Visible()) h += 300;
    TCanvas mesure;
    mesure.Font.Assign(PanelTexte->Font());
    int w = mesure.TextWidth(PanelTexte->Caption()) + 2 * PanelFond->TotalBorder() + 10;
    w = std::max(w, PanelTrace->Visible() ? 590 : 250);
    SetBounds(Left(), Top(), w, h);
}

void TFichePatience::DefinirTexte(const std::string& texte) {
    PanelTexte->SetCaption(texte);
    Dimensionner();
    // Pending events are handled here, so a click on the button can set Interrompu during this
    // call.
    Application().ProcessMessages();
}

void TFichePatience::DefinirPosition(int32_t n) {
    // A zero Maximum leaves the gauge alone and avoids the division by zero below.
    if (Maximum == 0) return;
    Position = std::clamp(n, 0, Maximum);
    // The product is taken in 64 bits because Position * 100 can exceed 32 bits. Position 1 of 3
    // gives 33.
    DefinirPourcentage(static_cast<int32_t>(static_cast<int64_t>(Position) * 100 / Maximum));
}

void TFichePatience::DefinirPourcentage(int32_t p) {
    p = std::clamp(p, 0, 100);
    // With a Maximum of 10000, a hundred successive positions share one percentage, and only the
    // first updates the window and handles events.
    if (p == Gauge->Position()) return;
    Gauge->SetPosition(p);
    PanelPourcent->SetCaption(std::to_string(p) + "%");
    Application().ProcessMessages();
}

void TFichePatience::AjouterTrace(const std::string& texte) {
    // Inserted in place, never the whole text set again: an import shows thousands of lines.
    QTextCursor curseur(Memo1->document());
    curseur.movePosition(RecentEnPremier ? QTextCursor::Start : QTextCursor::End);
    // No line end is added: the caller's text carries its own, as in Terminer.
    curseur.insertText(AnsiToQString(texte));
    // The newest line stays in view.
    QScrollBar* barre = Memo1->verticalScrollBar();
    barre->setValue(RecentEnPremier ? barre->minimum() : barre->maximum());
    Memo1->Repaint();
}

void TFichePatience::InterrompreClick() { Interrompu = true; }

void TFichePatience::Terminer() {
    Termine = true;
    // An interruption during the task would otherwise end the wait below at once, so a caller that
    // needs to know of it reads Interrompu before calling Terminer.
    Interrompu = false;
    BtnInterrompre->SetEnabled(true);
    BtnInterrompre->SetCaption("Fermer");
    // the window was sized without the button while it could not be used
    Dimensionner();
    AjouterTrace("Fin de traitement\r\n");
    while (!Interrompu && isVisible() && !Application().Terminated()) Application().HandleMessage();
}

TFichePatience* CreerFichePatience(const std::string& titre, const std::string& texte, bool avecJauge, bool interruptible,
                                   bool avecTrace, bool traceRecentEnPremier) {
    auto* f = new TFichePatience();
    f->SetCaption(titre);
    f->PanelTexte->SetCaption(texte);
    f->PanelGauge->SetVisible(avecJauge);
    f->BtnInterrompre->SetEnabled(interruptible);
    f->PanelBouton->SetVisible(interruptible || avecTrace);
    f->PanelTrace->SetVisible(avecTrace);
    f->RecentEnPremier = traceRecentEnPremier;
    if (!interruptible) {
        f->Termine = true;
        f->BtnInterrompre->SetCaption("Fermer");
    }
    // Comes after the visibility and enabled settings, which decide the height.
    f->Dimensionner();
    return f;
}

} // namespace tvl
