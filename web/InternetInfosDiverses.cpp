// The news page: the view that switches the items list between its three modes with three grouped
// buttons, registered as the first page of the web tab.
#include "web/InternetInfosDiverses.h"

#include <QPainter>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "web/ListeInfosDiversesInternet.h"
#include "web/ResumeReponsesInfosDiverses.h"
#include "web/SaisiesInfosDiverses.h"
#include "web/VueNet.h"

namespace tvl {

namespace {

// Two visible buttons of 25 pixels, each followed by a 1-pixel gap, take 52 of the 62 pixels, so
// the constructor starts them at x = 10.
constexpr int kLargeurBoutonsModes = 62, kHauteurBoutonsModes = 26, kCoteBoutonMode = 25, kBordModes = 5;

// The items list in each mode; every mode takes it away, refreshes and lays it out the same way.
void AfficherListeInfosDiversesModeListe(QWidget* hote, int32_t) { ListeInfosDiversesActiverSeule(hote); }
void AfficherListeInfosDiversesModeSaisie(QWidget* hote, int32_t) { ListeInfosDiversesActiverAvecSaisie(hote); }
void AfficherListeInfosDiversesModeReponses(QWidget* hote, int32_t) { ListeInfosDiversesActiverAvecReponses(hote); }
void MasquerListeInfosDiverses(int32_t) { ListeInfosDiversesDesactiver(); }
void RafraichirListeInfosDiverses(int32_t) { ListeInfosDiversesActualiserCorrecteur(); }
void RedimensionnerListeInfosDiverses(int32_t) { ListeInfosDiversesAjusterColonnes(); }
// Empty handlers for entry 0 of the table, so that callers can go through the table with no mode
// shown and need no null test.
void RienHote(QWidget*, int32_t) {}
void Rien(int32_t) {}

// One mode as four handlers plus the argument that is handed back to each of them.
struct ModeInfosDiverses {
    int32_t Argument;
    void (*Afficher)(QWidget* hote, int32_t argument);
    void (*Masquer)(int32_t argument);
    void (*Rafraichir)(int32_t argument);
    void (*Redimensionner)(int32_t argument);
};
// Indexed directly by the kModeInfosDiverses constants, so the order of the rows must follow their
// values 0 to 3. Modes 1 to 3 differ only in how they activate the one shared list.
constexpr ModeInfosDiverses kModesInfosDiverses[4] = {
    {0, RienHote, Rien, Rien, Rien},
    {0, AfficherListeInfosDiversesModeListe, MasquerListeInfosDiverses, RafraichirListeInfosDiverses, RedimensionnerListeInfosDiverses},
    {0, AfficherListeInfosDiversesModeSaisie, MasquerListeInfosDiverses, RafraichirListeInfosDiverses, RedimensionnerListeInfosDiverses},
    {0, AfficherListeInfosDiversesModeReponses, MasquerListeInfosDiverses, RafraichirListeInfosDiverses, RedimensionnerListeInfosDiverses},
};

// Used as an index into the table without a test, so it must stay between 0 and 3. It returns to 0
// whenever the page is withdrawn, unlike ModeRetenu.
int ModeCourant = 0;
// The mode shown last, shown again at the next showing; the entry first.
int ModeRetenu = 0;

TEcranAncre<TFicheAffichageInternetInfosDiverses> ecranInfos = [] {
    using F = TFicheAffichageInternetInfosDiverses;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelInternetInfosDiverses, &F::PanelBoutonsInternetInfosDiverses};
    e.SuivreTailleHote = true;
    e.MasquerAuRetour = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) { f.PanelInternetInfosDiversesPreResize(); };
    // ModeCourant is 0 at this point after a withdrawal, so the click below is taken as a real
    // change even when it asks for the mode shown last time.
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelBoutonsInternetInfosDiverses->raise();
        // as a click on the mode's button
        f.BtnAfficherClick(f.BoutonDuMode(ModeRetenu == 0 ? kModeInfosDiversesSaisie : ModeRetenu));
    };
    // Only ModeCourant is cleared; ModeRetenu keeps the mode for the next showing.
    e.SurRetirer = [](F&) {
        for (int m = 1; m <= 3; ++m) kModesInfosDiverses[m].Masquer(kModesInfosDiverses[m].Argument);
        ModeCourant = 0;
    };
    // The page's own panels are sized first, because the list then fits its columns inside them.
    e.SurRedimensionner = [](F& f, QWidget*) {
        f.PanelInternetInfosDiversesPreResize();
        kModesInfosDiverses[ModeCourant].Redimensionner(kModesInfosDiverses[ModeCourant].Argument);
    };
    return e;
}();

// The glyphs of the three buttons: a list, a pen over a page, bars of answers.
QImage GlypheMode(int mode) {
    // The white ground is the colour the buttons declare as transparent, so only the drawn strokes
    // show.
    QImage i(18, 18, QImage::Format_ARGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    const QColor encre(40, 60, 140);
    if (mode == kModeInfosDiversesListe) {
        for (int y : {4, 8, 12}) p.fillRect(3, y, 12, 2, encre);
    } else if (mode == kModeInfosDiversesSaisie) {
        p.setPen(QColor(120, 120, 120));
        p.drawRect(3, 2, 10, 13);
        p.setPen(QPen(encre, 2));
        p.drawLine(7, 13, 15, 5);
    } else {
        p.fillRect(3, 10, 3, 5, QColor(30, 150, 40));
        p.fillRect(8, 5, 3, 10, encre);
        p.fillRect(13, 8, 3, 7, QColor(200, 40, 40));
    }
    return i;
}

// Takes the other modes away, then shows the one asked for. The three modes share one list, and
// hiding any of them deactivates it, so the hiding has to come before the showing. A mode outside
// 1 to 3, or a page that is not shown, ends with no current mode and leaves ModeRetenu as it was.
void BasculerMode(int mode) {
    TFicheAffichageInternetInfosDiverses* f = ecranInfos.FicheAffichee();
    for (int m = 1; m <= 3; ++m)
        if (m != mode) kModesInfosDiverses[m].Masquer(kModesInfosDiverses[m].Argument);
    ModeCourant = 0;
    if (mode <= 0 || mode > 3 || !f) return;
    ModeCourant = mode;
    ModeRetenu = mode;
    f->BoutonDuMode(mode)->SetDown(true);
    kModesInfosDiverses[mode].Afficher(f->PanelInternetInfosDiverses, kModesInfosDiverses[mode].Argument);
    // The strip of buttons overlaps the top of the mode's panel, so it is brought back to the
    // front after the mode has filled that panel.
    f->PanelBoutonsInternetInfosDiverses->raise();
}

} // namespace

TFicheAffichageInternetInfosDiverses::TFicheAffichageInternetInfosDiverses() : vcl::TForm(nullptr) {
    setObjectName("FicheAffichageInternetInfosDiverses");
    SetBounds(0, 0, 900, 600);
    PanelInternetInfosDiverses = vcl::Child<TVyxPanel>(this, "PanelInternetInfosDiverses");
    PanelInternetInfosDiverses->SetBevelOuter(TBevelCut::bvNone);
    PanelInternetInfosDiverses->SetColor(vcl::clWhite);
    PanelBoutonsInternetInfosDiverses = vcl::Child<TVyxPanel>(this, "PanelBoutonsInternetInfosDiverses");
    PanelBoutonsInternetInfosDiverses->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsInternetInfosDiverses->SetBounds(0, 0, kLargeurBoutonsModes, kHauteurBoutonsModes);
    struct Bouton {
        TVyxSpeedButton** Membre;
        const char* Nom;
        int Mode;
        const char* Bulle;
    };
    // Gives 62 - 2 * 26 = 10: the entry button stands at 10 and the answers button at 36, ending
    // at 61.
    int x = kLargeurBoutonsModes - 2 * (kCoteBoutonMode + 1);
    for (const Bouton& b : {Bouton{&BtnAfficherListeInfosDiverses, "BtnAfficherListeInfosDiverses", kModeInfosDiversesListe, "EcnAffInternetActualitesHint1"},
                            Bouton{&BtnAfficherSaisieInfosDiverses, "BtnAfficherSaisieInfosDiverses", kModeInfosDiversesSaisie, "EcnAffInternetActualitesHint2"},
                            Bouton{&BtnAfficherReponsesInfosDiverses, "BtnAfficherReponsesInfosDiverses", kModeInfosDiversesReponses,
                                   "EcnAffInternetActualitesHint3"}}) {
        TVyxSpeedButton* s = vcl::Child<TVyxSpeedButton>(PanelBoutonsInternetInfosDiverses, b.Nom);
        // The tag carries the mode, which BtnAfficherClick reads back from the button it receives.
        s->Tag = b.Mode;
        // One common group makes the three buttons exclusive: pressing one releases the others.
        s->GroupIndex = 1;
        s->Flat = true;
        s->SetGlyphTransparentColor(vcl::clWhite);
        s->SetGlyph(GlypheMode(b.Mode));
        s->SetHint(TraduireCle(b.Bulle));
        // The list button is created but hidden and takes no place in the row. It must still
        // exist, since BoutonDuMode returns it and BasculerMode presses it when the list mode is
        // chosen by code.
        if (b.Mode == kModeInfosDiversesListe) {
            s->SetBounds(0, 0, kCoteBoutonMode, kCoteBoutonMode);
            s->SetVisible(false);
        } else {
            s->SetBounds(x, 0, kCoteBoutonMode, kCoteBoutonMode);
            x += kCoteBoutonMode + 1;
        }
        s->OnClick = [this, s](vcl::TObject*) { BtnAfficherClick(s); };
        *b.Membre = s;
    }
}

// Any value other than the list or the answers gives the entry button, so the result is one of the
// three buttons whatever the mode.
TVyxSpeedButton* TFicheAffichageInternetInfosDiverses::BoutonDuMode(int mode) const {
    if (mode == kModeInfosDiversesListe) return BtnAfficherListeInfosDiverses;
    if (mode == kModeInfosDiversesReponses) return BtnAfficherReponsesInfosDiverses;
    return BtnAfficherSaisieInfosDiverses;
}

void TFicheAffichageInternetInfosDiverses::BtnAfficherClick(TVyxSpeedButton* bouton) {
    // an entry in progress is ended, and that is all the click does
    if (TerminerSaisieEnCours(false)) {
        // The click may have pressed another button of the group; the one of the mode still on
        // show is pressed again.
        if (ModeCourant != 0) BoutonDuMode(ModeCourant)->SetDown(true);
        return;
    }
    bouton->SetDown(true);
    const int mode = int(bouton->Tag);
    // Does nothing when the mode is already shown, but the refresh below still runs, so clicking
    // the current mode's button reloads its content.
    ChangerModeInfosDiverses(mode);
    if (mode == kModeInfosDiversesSaisie) SaisiesInfosDiversesActualiser(true);
    else if (mode == kModeInfosDiversesReponses) ActualiserReponsesInformationsDiverses(false);
}

// Sizes come from the host, not from this form. For a host of 900 by 600, the mode's panel is 890
// by 590 at (5, 5) and the buttons start at x = 900 - 62 - 5 = 833. The floors at 0 keep a tiny
// host from giving negative sizes.
void TFicheAffichageInternetInfosDiverses::PanelInternetInfosDiversesPreResize() {
    QWidget* hote = ecranInfos.Hote();
    if (!hote) return;
    const int w = hote->width(), h = hote->height();
    PanelInternetInfosDiverses->SetBounds(kBordModes, kBordModes, std::max(0, w - 2 * kBordModes), std::max(0, h - 2 * kBordModes));
    PanelBoutonsInternetInfosDiverses->SetBounds(std::max(0, w - kLargeurBoutonsModes - kBordModes), 0, kLargeurBoutonsModes,
                                                 kHauteurBoutonsModes);
}

TFicheAffichageInternetInfosDiverses* FicheAffichageInternetInfosDiverses() { return ecranInfos.FicheAffichee(); }

void AfficherInfosDiverses(QWidget* hote) { ecranInfos.Afficher(hote); }
void MasquerInfosDiverses(int32_t) { ecranInfos.Retirer(); }

// Asking for the mode already shown is ignored, so neither the list nor the window layout is
// redone. Mode 0 takes the current mode away.
void ChangerModeInfosDiverses(int mode) {
    if (mode == ModeCourant) return;
    BasculerMode(mode);
    // the new mode's panels are laid out by the main window's size classes
    AdapterTailleEcran(true);
}

// With no mode shown this reaches the empty handler of entry 0.
void RafraichirModeInfosDiverses(int32_t) { kModesInfosDiverses[ModeCourant].Rafraichir(kModesInfosDiverses[ModeCourant].Argument); }

int ModeInfosDiverses() { return ecranInfos.Affichee() ? ModeCourant : kModeInfosDiversesAucun; }

// Both modes start at 0, so the first showing opens on the entry mode. The page is registered
// through callbacks, and nothing is displayed here.
void InitialiserInternetInfosDiverses() {
    ModeCourant = 0;
    ModeRetenu = 0;
    InscrirePageNet(kPageNetActualites, VueEcran(AfficherInfosDiverses, [] { MasquerInfosDiverses(0); },
                                                 [](int32_t argument) { RafraichirModeInfosDiverses(argument); },
                                                 [] { ecranInfos.Redimensionner(); }));
}

void FinaliserInternetInfosDiverses() {
    ecranInfos.Finaliser();
    ModeCourant = 0;
    ModeRetenu = 0;
}

} // namespace tvl
