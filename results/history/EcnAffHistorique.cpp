/*
 * Docks the container page in the results tab and keeps at most one history sub-view current
 * inside it. Button clicks go through ChoisirSousVueHistorique to SelectionnerSousVueHistorique,
 * which closes the other sub-views and opens the chosen one through the operations table. The
 * current sub-view, the last one and the parameter of each live in file-level variables shared by
 * these functions, not in the form. Undocking remembers the current sub-view before closing it, so
 * the next docking can reopen it.
 */
#include "results/history/EcnAffHistorique.h"

#include <algorithm>
#include <array>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "results/core/FicheResultats.h"
#include "results/history/SousVuesHistorique.h"

namespace tvl {

TFicheAffichageHistorique* FicheAffichageHistorique = nullptr;

namespace {

// A step of 28 leaves 3 pixels between two buttons 25 wide; the first one also starts 3 pixels in.
constexpr int kCoteBoutonHistorique = 25, kPasBoutonsHistorique = 28, kGaucheBoutonsHistorique = 3;
constexpr int kHautAffichageHistorique = 30;
constexpr uint32_t kCouleurSousVueHistorique = 0x0000FFFF;

// What the container keeps of each sub-view besides its operations: the parameter it was last opened
// with and its colour.
struct EntreeSousVueHistorique {
    uint32_t Parametre = 0;
    uint32_t Couleur = 0;
};
// Indexed directly by sub-view number, slot 0 standing for none, so SousVueValide must pass before
// a number coming from a caller is used as an index.
std::array<EntreeSousVueHistorique, kNombreSousVuesHistorique> entreesHistorique;
int32_t sousVueHistoriqueCourante = kSousVueHistoriqueAucune;
int32_t derniereSousVueHistorique = kSousVueHistoriqueSuivi;
bool affichageHistoriqueOuvert = false;

TEcranAncre<TFicheAffichageHistorique> ecranAffichageHistorique = [] {
    using F = TFicheAffichageHistorique;
    TEcranAncre<F> e(&FicheAffichageHistorique, &affichageHistoriqueOuvert);
    e.Panneaux = {&F::PanelAffichageHistorique, &F::PanelBoutonsHistorique};
    e.ParentQt = true;
    e.SuivreTailleHote = true;
    // The first sizing gives the display panel its bounds before a sub-view opens in it; the
    // second one reaches the sub-view that has just become current, through its own Dimensionner.
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelAffichageHistorique->show();
        f.PanelBoutonsHistorique->show();
        DimensionnerAffichageHistorique();
        MontrerSousVueHistorique();
        DimensionnerAffichageHistorique();
    };
    e.SurRetirer = [](F& f) {
        MemoriserSousVueHistorique();
        f.PanelAffichageHistorique->hide();
        f.PanelBoutonsHistorique->hide();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DimensionnerAffichageHistorique(); };
    return e;
}();

bool SousVueValide(int32_t sousVue) { return sousVue >= kSousVueHistoriqueAucune && sousVue < kNombreSousVuesHistorique; }

// The button pressed is the current sub-view's.
void PoserBoutonsHistorique() {
    // The container may exist without being docked, or not exist yet, so both are tested before
    // the buttons are touched.
    if (FicheAffichageHistorique && affichageHistoriqueOuvert) FicheAffichageHistorique->AfficherEtatBoutons();
}

} // namespace

TFicheAffichageHistorique::TFicheAffichageHistorique(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageHistorique");
    SetCaption("FicheAffichageHistorique");
    PanelAffichageHistorique = vcl::Child<TVyxPanel>(this, "PanelAffichageHistorique");
    PanelAffichageHistorique->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsHistorique = vcl::Child<TVyxPanel>(this, "PanelBoutonsHistorique");
    PanelBoutonsHistorique->SetBevelOuter(TBevelCut::bvNone);
    // the follow-up's pictogram, kept loaded while the container exists
    const QImage glyphe = vcl::LoadResource("AFFSAISIEELEVE", vcl::TResourceType::Bitmap);
    struct Bouton {
        TVyxSpeedButton** Membre;
        const char* Nom;
        int32_t SousVue;
        const char* Bulle;
        const char* Texte;
    };
    // Each entry carries the address of the form's member that receives its button, and the
    // sub-view number goes into Tag, which the click and AfficherEtatBoutons read back.
    for (const Bouton& b : {Bouton{&BtnAffGrapheHistorique, "BtnAffGrapheHistorique", kSousVueHistoriqueSuivi, "EcnAffHistoriqueSaisieParEleve", "S"},
                            Bouton{&BtnAffPurgeHistorique, "BtnAffPurgeHistorique", kSousVueHistoriquePurge, "EcnAffHistoriqueBtnPurgeHint", "P"},
                            Bouton{&BtnAffListeMoyenneClasseHistorique, "BtnAffListeMoyenneClasseHistorique", kSousVueHistoriqueRecapitulatif,
                                   "EcnAffHistoriqueRecapitulatifEnListe", "R"},
                            Bouton{&BtnAffListeMoyenneEleveHistorique, "BtnAffListeMoyenneEleveHistorique", 4, "", "E"}}) {
        TVyxSpeedButton* x = vcl::Child<TVyxSpeedButton>(PanelBoutonsHistorique, b.Nom);
        x->Tag = b.SousVue;
        x->Flat = true;
        // One group keeps a single button down at a time; allowing all up is needed for the state
        // where no sub-view is current.
        x->GroupIndex = 1;
        x->SetAllowAllUp(true);
        if (b.SousVue == kSousVueHistoriqueSuivi && !glyphe.isNull()) {
            // The pictogram's bottom-left pixel gives the colour to be drawn as transparent. If
            // the resource can't be loaded, the button falls back to its letter.
            x->SetGlyphTransparentColor(vcl::FromQColor(glyphe.pixelColor(0, glyphe.height() - 1)));
            x->SetGlyph(glyphe);
        } else {
            x->SetCaption(b.Texte);
        }
        if (*b.Bulle) x->SetHint(TraduireCle(b.Bulle));
        x->OnClick = [this, x](vcl::TObject*) { BtnAffHistoriqueClick(x); };
        *b.Membre = x;
    }
    BtnAffListeMoyenneEleveHistorique->hide();
    PanelAffichageHistorique->hide();
    PanelBoutonsHistorique->hide();
}

TFicheAffichageHistorique::~TFicheAffichageHistorique() {
    // The global pointer is cleared only if it designates this form, so destroying another
    // instance leaves it valid.
    if (FicheAffichageHistorique == this) FicheAffichageHistorique = nullptr;
}

// Computed at each call and shared by the button state, the click and the layout, so that the
// three agree on whether the purge has a place in the row.
bool TFicheAffichageHistorique::PurgeVisible() const { return AdministrationEcrans.EstAdministrateurEnModification(); }

void TFicheAffichageHistorique::AfficherEtatBoutons() {
    const bool purge = PurgeVisible();
    BtnAffPurgeHistorique->setVisible(purge);
    BtnAffPurgeHistorique->setEnabled(purge);
    // When no sub-view is current, none of these tags matches and the three buttons come up.
    for (TVyxSpeedButton* b : {BtnAffGrapheHistorique, BtnAffPurgeHistorique, BtnAffListeMoyenneClasseHistorique})
        b->SetDown(int32_t(b->Tag) == sousVueHistoriqueCourante);
}

void TFicheAffichageHistorique::BtnAffHistoriqueClick(TVyxSpeedButton* bouton) {
    // a click during an entry typed in place only ends it
    if (TerminerSaisieEnCours(false)) {
        // The click has already changed which button is down although the sub-view stays the same,
        // so the pressed state is put back.
        AfficherEtatBoutons();
        return;
    }
    const int32_t sousVue = int32_t(bouton->Tag);
    // The administrator's mode may have ended since the button was last refreshed, so the right is
    // tested again here.
    if (sousVue == kSousVueHistoriquePurge && !PurgeVisible()) return;
    ChoisirSousVueHistorique(sousVue);
}

int32_t SousVueHistoriqueCourante() { return sousVueHistoriqueCourante; }
int32_t DerniereSousVueHistorique() { return derniereSousVueHistorique; }

// Only the records are reset: no Fermer is called, so a sub-view still open has to be closed
// beforehand.
void InitialiserSousVuesHistorique() {
    sousVueHistoriqueCourante = kSousVueHistoriqueAucune;
    for (size_t i = 0; i < entreesHistorique.size(); ++i)
        entreesHistorique[i] = {0, i == kSousVueHistoriqueAucune ? uint32_t(vcl::clBtnFace) : kCouleurSousVueHistorique};
}

void SelectionnerSousVueHistorique(int32_t sousVue, uint32_t parametre) {
    if (!SousVueValide(sousVue)) return;
    // Slot 0 keeps parameter 0, so closing when nothing is current stops here. The same sub-view
    // with another parameter goes on and is opened again without being closed first.
    if (sousVue == sousVueHistoriqueCourante && parametre == entreesHistorique[size_t(sousVue)].Parametre) return;
    // Every other sub-view receives Fermer, not just the current one, so each Fermer must accept
    // being called on a sub-view that isn't open. An entry without operations is skipped.
    for (int32_t autre = kSousVueHistoriqueSuivi; autre < kNombreSousVuesHistorique; ++autre) {
        if (autre == sousVue) continue;
        const OperationsSousVueHistorique& o = OperationsDeSousVueHistorique(autre);
        if (o.Fermer) o.Fermer();
        if (autre == sousVueHistoriqueCourante) sousVueHistoriqueCourante = kSousVueHistoriqueAucune;
    }
    if (sousVue == kSousVueHistoriqueAucune) {
        sousVueHistoriqueCourante = kSousVueHistoriqueAucune;
        PoserBoutonsHistorique();
        return;
    }
    // Stored before the docking test: a choice made while the container is undocked opens nothing,
    // but its parameter serves the next time that sub-view is shown.
    entreesHistorique[size_t(sousVue)].Parametre = parametre;
    // a sub-view opens only in the docked container's display panel
    QWidget* hote = FicheAffichageHistorique && affichageHistoriqueOuvert ? FicheAffichageHistorique->PanelAffichageHistorique : nullptr;
    if (!hote) return;
    const OperationsSousVueHistorique& o = OperationsDeSousVueHistorique(sousVue);
    if (o.Ouvrir) o.Ouvrir(hote, parametre);
    // Set after Ouvrir, so during a switch SousVueHistoriqueCourante still answers none while the
    // new sub-view is opening.
    sousVueHistoriqueCourante = sousVue;
    PoserBoutonsHistorique();
}

void FermerSousVuesHistorique() { SelectionnerSousVueHistorique(kSousVueHistoriqueAucune, 0); }

void ChoisirSousVueHistorique(int32_t sousVue) {
    if (!SousVueValide(sousVue)) return;
    if (sousVue != sousVueHistoriqueCourante) {
        SelectionnerSousVueHistorique(sousVue, entreesHistorique[size_t(sousVue)].Parametre);
        AdapterTailleEcran(true);
        DimensionnerAffichageHistorique();
    }
    // Done even when the sub-view hasn't changed: clicking the button already down lifts it, and
    // this presses it again.
    PoserBoutonsHistorique();
}

void MontrerSousVueHistorique() {
    // With a sub-view already current, its stored parameter is passed back and the selection
    // returns without reopening it; otherwise the last remembered one is opened.
    const int32_t sousVue = sousVueHistoriqueCourante != kSousVueHistoriqueAucune ? sousVueHistoriqueCourante : derniereSousVueHistorique;
    if (SousVueValide(sousVue)) SelectionnerSousVueHistorique(sousVue, entreesHistorique[size_t(sousVue)].Parametre);
    PoserBoutonsHistorique();
}

void MemoriserSousVueHistorique() {
    // Must precede the closing, which resets the current number to none. The test keeps a second
    // call, made once all is closed, from replacing the remembered sub-view with none.
    if (sousVueHistoriqueCourante != kSousVueHistoriqueAucune) derniereSousVueHistorique = sousVueHistoriqueCourante;
    FermerSousVuesHistorique();
}

void OuvrirAffichageHistorique(QWidget* hote) {
    // the purge is the administrator's: another user comes back to the follow-up
    if (derniereSousVueHistorique == kSousVueHistoriquePurge && !AdministrationEcrans.EstAdministrateurEnModification())
        derniereSousVueHistorique = kSousVueHistoriqueSuivi;
    // Docking runs MontrerSousVueHistorique, which reads the last sub-view, so the return to the
    // follow-up has to be settled before this call.
    ecranAffichageHistorique.Afficher(hote);
}

void FermerAffichageHistorique() { ecranAffichageHistorique.Retirer(); }

void ActualiserAffichageHistorique(int32_t) {
    // The argument is ignored, and a refresh reaches only the current sub-view of a docked
    // container; the others aren't told.
    if (!affichageHistoriqueOuvert || sousVueHistoriqueCourante == kSousVueHistoriqueAucune) return;
    const OperationsSousVueHistorique& o = OperationsDeSousVueHistorique(sousVueHistoriqueCourante);
    if (o.Actualiser) o.Actualiser();
}

int LargeurBoutonsAffichageHistorique() {
    TFicheAffichageHistorique* f = ecranAffichageHistorique.FicheAffichee();
    return f ? f->PanelBoutonsHistorique->Width() : 0;
}

void DimensionnerAffichageHistorique() {
    TFicheAffichageHistorique* f = ecranAffichageHistorique.FicheAffichee();
    QWidget* hote = ecranAffichageHistorique.Hote();
    if (!f || !hote) return;
    if (sousVueHistoriqueCourante != kSousVueHistoriqueAucune) {
        const OperationsSousVueHistorique& o = OperationsDeSousVueHistorique(sousVueHistoriqueCourante);
        if (o.Dimensionner) o.Dimensionner();
    }
    const bool purge = f->PurgeVisible();
    f->BtnAffGrapheHistorique->SetBounds(kGaucheBoutonsHistorique, 0, kCoteBoutonHistorique, kCoteBoutonHistorique);
    f->BtnAffPurgeHistorique->SetBounds(kGaucheBoutonsHistorique + kPasBoutonsHistorique, 0, kCoteBoutonHistorique, kCoteBoutonHistorique);
    // Without the purge, the recap button takes its place: the buttons stand at 3 and 31, against
    // 3, 31 and 59 when the purge is there.
    f->BtnAffListeMoyenneClasseHistorique->SetBounds(kGaucheBoutonsHistorique + (purge ? 2 : 1) * kPasBoutonsHistorique, 0,
                                                     kCoteBoutonHistorique, kCoteBoutonHistorique);
    // Two buttons need 3 + 28 + 25 + 3 = 59 pixels; the purge adds a step, giving 87.
    const int largeurBoutons = (purge ? kPasBoutonsHistorique : 0) + 59;
    const int w = hote->width(), h = hote->height();
    // The panel ends 5 pixels before the host's right edge: in a host 1000 wide it starts at 936
    // for two buttons and at 908 for three.
    f->PanelBoutonsHistorique->SetBounds(std::max(0, w - largeurBoutons - 5), 0, largeurBoutons, kCoteBoutonHistorique);
    // the host's right part of the main window's layout size
    int largeur = w, hauteur = h;
    // While the main layout has no width yet, the host's own size is kept.
    if (DispositionFenetrePrincipale && DispositionFenetrePrincipale->ZonePrincipale.Largeur > 0) {
        largeur = std::min(w, DispositionFenetrePrincipale->ZonePrincipale.Largeur);
        hauteur = std::min(h, DispositionFenetrePrincipale->ZonePrincipale.Hauteur);
    }
    // With a host 1200 wide and a layout 900 wide, the panel starts at 305 and is 880 wide, ending
    // at 1185. The lower bounds of 0 keep a very small host from giving negative sizes.
    f->PanelAffichageHistorique->SetBounds(std::max(0, w - largeur + 5), kHautAffichageHistorique, std::max(0, largeur - 20),
                                           std::max(0, hauteur - 35));
    // The recap's title raises itself during its own sizing, so the buttons are raised after it.
    f->PanelBoutonsHistorique->raise();
    f->AfficherEtatBoutons();
}

void InitialiserAffichageHistorique() {
    InitialiserSousVuesHistorique();
    derniereSousVueHistorique = kSousVueHistoriqueSuivi;
    InscrirePageResultats(kPageResultatsSuiviPluriannuel,
                          VueEcran(OuvrirAffichageHistorique, FermerAffichageHistorique, ActualiserAffichageHistorique, DimensionnerAffichageHistorique));
    RegistreCoquille().AjouterInitialisationVues(InitialiserSousVuesHistorique);
    // the base gone, the next one opens the page afresh, on the follow-up
    RegistreCoquille().AjouterFermetureVues([] {
        // Undocking remembers the sub-view that was open, so the return to the follow-up must come
        // last or the closed base's choice would survive.
        FermerAffichageHistorique();
        FermerSousVuesHistorique();
        derniereSousVueHistorique = kSousVueHistoriqueSuivi;
    });
}

// The two numbers are reset last, which discards whatever the closing steps left in them.
void FinaliserAffichageHistorique() {
    ecranAffichageHistorique.Finaliser();
    FermerSousVuesHistorique();
    sousVueHistoriqueCourante = kSousVueHistoriqueAucune;
    derniereSousVueHistorique = kSousVueHistoriqueSuivi;
}

} // namespace tvl
