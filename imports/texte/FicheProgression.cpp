/*
 * Keeps a single progress window reachable through one watched pointer and drives it with free
 * functions that open, advance, poll and close it. Opening and polling pump the application's
 * messages, so a click on the stop button can be handled while the import holds the thread.
 * Because pumping can run other code that destroys the window, the pointer is tested again
 * afterwards. Closing is harmless when nothing is open.
 */
#include "imports/texte/FicheProgression.h"

#include <algorithm>
#include <QPointer>

#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

using namespace vcl;

namespace {
// Watched: the window goes with its owner when the owner is freed first.
QPointer<TFicheProgression> gFicheProgression;
}

TFicheProgression::TFicheProgression(QWidget* proprietaire, const std::string& titre) {
    SetName("FicheProgression");
    // Not a child of its owner: disabling the owner while the window shows would disable its button.
    Proprietaire = proprietaire;
    TForm::Position = TPosition::poOwnerFormCenter;
    PanelGauge->SetVisible(true);
    PanelTrace->SetVisible(false);
    PanelBouton->SetVisible(true);
    BtnInterrompre->SetEnabled(true);
    BtnInterrompre->SetCaption(TraduireCle("FicheProgressionArreter"));
    ChangerTitre(titre);
    // The handler the base class installed is captured before being replaced, so it still runs
    // first; the window is then widened before it is centred, since the centring uses its final
    // width.
    OnShow = [this, base = OnShow](TObject* s) {
        if (base) base(s);
        Elargir();
        // centred on its owner, not on the main form
        if (QWidget* p = Proprietaire.data()) {
            const QRect r = p->window()->geometry();
            move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
        }
    };
}

void TFicheProgression::Elargir() {
    Dimensionner();
    TCanvas mesure;
    mesure.Font.Assign(PanelTexte->Font());
    // The widest width reached so far is kept: captions measuring 400, then 200 pixels give 416
    // both times.
    LargeurAtteinte = std::max({LargeurAtteinte, ClientWidth(), mesure.TextWidth(Caption()) + 16});
    SetClientWidth(LargeurAtteinte);
}

void TFicheProgression::ChangerTitre(const std::string& titre) {
    SetCaption(titre);
    PanelTexte->SetCaption(titre);
    if (isVisible()) Elargir();
}

TFicheProgression* FicheProgressionOuverte() { return gFicheProgression.data(); }

void OuvrirFicheProgression(QWidget* proprietaire, const std::string& titre) {
    if (gFicheProgression) return;
    gFicheProgression = new TFicheProgression(proprietaire, titre);
    gFicheProgression->Show();
    gFicheProgression->Repaint();
    Application().ProcessMessages();
}

void AvancerFicheProgression(const std::string* titre, int32_t position, int32_t maximum, bool creer) {
    if (!gFicheProgression) {
        if (!creer) return;
        OuvrirFicheProgression(Application().MainForm, titre ? *titre : TraduireCle("FicheProgressionTitre"));
    }
    TFicheProgression& f = *gFicheProgression;
    if (titre && *titre != f.Caption()) f.ChangerTitre(*titre);
    f.Maximum = std::max(maximum, 0);
    // Without a maximum there is nothing to divide by, so the bar stays at zero.
    if (f.Maximum == 0) {
        f.DefinirPourcentage(0);
        return;
    }
    f.DefinirPosition(std::min(position, f.Maximum));
}

void FermerFicheProgression() {
    if (!gFicheProgression) return;
    TFicheProgression* f = gFicheProgression.data();
    // The pointer is emptied before hiding, so code run by Hide already sees no open window.
    gFicheProgression.clear();
    f->Hide();
    delete f;
}

bool ArretFicheProgressionDemande() {
    if (!gFicheProgression) return false;
    Application().ProcessMessages();
    return gFicheProgression && gFicheProgression->Interrompu;
}

} // namespace tvl
