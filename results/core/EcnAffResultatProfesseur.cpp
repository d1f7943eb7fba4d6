/*
 * Runs the teachers' results page, which shows one sub-view at a time in a right-hand panel, with
 * a strip of buttons above it and the teachers list in the space left over. The sub-views'
 * routines sit in one table, and SousVueResultatProfesseur says which entry is open; buttons,
 * refresh and resize all read it. Posing the page reopens the sub-view last left, and withdrawing
 * it remembers and closes the current one. InitialiserResultatProfesseur has to run first, since
 * it empties the table before registering the chart.
 */
#include "results/core/EcnAffResultatProfesseur.h"

#include <algorithm>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/TableVues.h"
#include "marks/examens/BoutonsSousVues.h"
#include "people/ConteneurPages.h"
#include "people/DispositionListeProfesseurs.h"
#include "platform/vcl/Builder.h"
#include "results/core/EcnAffResultatProfesseurGraphique.h"
#include "tables/notes/TableauResultats.h"

namespace tvl {

TFicheAffichageResultatProfesseur* FicheAffichageResultatProfesseur = nullptr;
bool ResultatProfesseurActif = false;
int SousVueResultatProfesseur = kSousVueResultatProfesseurAucune;
// Survives the withdrawal of the page, unlike SousVueResultatProfesseur, which then goes back to
// none; this is how the page reopens where the user left it.
int DerniereSousVueResultatProfesseur = kSousVueResultatProfesseurMoyennes;

namespace {

constexpr int kLargeurBoutonsRP = 65, kHauteurBoutonsRP = 26, kHautResultatsRP = 30;
// the sub-view never takes the room the teachers list needs at the left, its title included
constexpr int kPlaceMinListeRP = 340;

TTableVues<kNombreSousVuesResultatProfesseur> sousVuesRP;

TEcranAncre<TFicheAffichageResultatProfesseur> ecranResultatProfesseur = [] {
    using F = TFicheAffichageResultatProfesseur;
    // The lambdas below capture nothing: they reach the form through their argument and the rest
    // through the globals, so they read the state as it is when they run, not as it was when this
    // object was built.
    TEcranAncre<F> e(&FicheAffichageResultatProfesseur, &ResultatProfesseurActif);
    e.Panneaux = {&F::PanelResultatProfesseur, &F::PanelBoutonsResultatProfesseur};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // every reference subject of the teachers gets its column, whatever the level links hide
        ResultatsProfesseurAffiche = true;
        // On a normal opening no sub-view is current, as the last withdrawal closed it, so the
        // remembered one is taken. If that one isn't registered, SousVueOuverteRP falls back to
        // the other.
        const int vue = SousVueResultatProfesseur != kSousVueResultatProfesseurAucune ? SousVueResultatProfesseur
                                                                                       : DerniereSousVueResultatProfesseur;
        AfficherSousVueResultatProfesseur(vue, sousVuesRP.Page(vue).Argument);
        f.AfficherEtatBoutons();
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) { DimensionnerResultatProfesseur(); };
    e.SurRetirer = [](F& f) {
        f.PanelResultatProfesseur->hide();
        f.PanelBoutonsResultatProfesseur->hide();
        // Has to come before the closing below, which resets the current sub-view. The test keeps
        // the earlier memory when nothing was open, so that "none" is never remembered.
        if (SousVueResultatProfesseur != kSousVueResultatProfesseurAucune) DerniereSousVueResultatProfesseur = SousVueResultatProfesseur;
        AfficherSousVueResultatProfesseur(kSousVueResultatProfesseurAucune, 0);
        // Cleared only once the sub-view is closed, mirroring the posing, where it is set before
        // the sub-view opens.
        ResultatsProfesseurAffiche = false;
    };
    e.MontrerAuRetour = true;
    e.SurRedimensionner = [](F&, QWidget*) { DimensionnerResultatProfesseur(); };
    return e;
}();

// A sub-view nobody registered yet leaves the page to the other one.
int SousVueOuverteRP(int vue) {
    // "None" passes through unchanged, otherwise a request to close would open the other sub-view.
    // With only the chart registered, asking for the averages gives the chart; with neither
    // registered, the result is "none".
    if (vue == kSousVueResultatProfesseurAucune || sousVuesRP.Inscrite(vue)) return vue;
    const int autre = vue == kSousVueResultatProfesseurMoyennes ? kSousVueResultatProfesseurGraphique : kSousVueResultatProfesseurMoyennes;
    return sousVuesRP.Inscrite(autre) ? autre : kSousVueResultatProfesseurAucune;
}

// Given to the shell as a closing routine. It doesn't update DerniereSousVueResultatProfesseur, so
// a closing by this path leaves the remembered choice as it was.
void FermerSousVuesRP() { AfficherSousVueResultatProfesseur(kSousVueResultatProfesseurAucune, 0); }

} // namespace

TFicheAffichageResultatProfesseur::TFicheAffichageResultatProfesseur(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageResultatProfesseur");
    SetCaption("FicheAffichageResultatProfesseur");
    PanelResultatProfesseur = vcl::Child<TVyxPanel>(this, "PanelResultatProfesseur");
    PanelResultatProfesseur->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsResultatProfesseur = vcl::Child<TVyxPanel>(this, "PanelBoutonsResultatProfesseur");
    PanelBoutonsResultatProfesseur->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsResultatProfesseur->SetBounds(0, 0, kLargeurBoutonsRP, kHauteurBoutonsRP);
    auto bouton = [this](const char* nom, int tag, const char* bulle, const char* texte) {
        TVyxSpeedButton* b =
            BoutonSousVue(PanelBoutonsResultatProfesseur, nom, tag, bulle, texte, [this](TVyxSpeedButton* c) { BtnAfficherClick(c); });
        // Both buttons may be up together, which is the state when no sub-view is open. It also
        // lets a click raise the button of the open sub-view, hence the resynchronisation at the
        // end of BtnAfficherClick.
        b->SetAllowAllUp(true);
        b->Flat = true;
        // The tag doubles as the position: tag 1 lands at 5 and tag 2 at 35, ending at 60 within
        // the strip's 65 pixels. A third button would need a wider strip.
        b->SetBounds(5 + 30 * (tag - 1), 0, 25, 25);
        return b;
    };
    BtnAffResultatMoyenne = bouton("BtnAffResultatMoyenne", kSousVueResultatProfesseurMoyennes, "EcnAffResultatProfesseurTabMoyennes", "M");
    BtnAffResultatGraphique =
        bouton("BtnAffResultatGraphique", kSousVueResultatProfesseurGraphique, "EcnAffResultatProfesseurGraphiques", "G");
    PanelResultatProfesseur->hide();
    PanelBoutonsResultatProfesseur->hide();
}

TFicheAffichageResultatProfesseur::~TFicheAffichageResultatProfesseur() {
    // The global is cleared only if it points to this form, so destroying another instance leaves
    // the current one reachable.
    if (FicheAffichageResultatProfesseur == this) FicheAffichageResultatProfesseur = nullptr;
}

// Derives both buttons entirely from the table and the current sub-view, so it can be called again
// at any time; needed after each change to either.
void TFicheAffichageResultatProfesseur::AfficherEtatBoutons() {
    for (TVyxSpeedButton* b : {BtnAffResultatMoyenne, BtnAffResultatGraphique}) {
        b->setVisible(sousVuesRP.Inscrite(int(b->Tag)));
        b->SetDown(SousVueResultatProfesseur == int(b->Tag));
    }
}

void TFicheAffichageResultatProfesseur::BtnAfficherClick(TVyxSpeedButton* b) {
    // an entry in place that cannot end keeps the sub-view shown
    if (!TerminerSaisieEnCoursPourClic()) ChoisirSousVueResultatProfesseur(int(b->Tag));
    // Runs even when the change was refused, because the click may already have altered the
    // button's down state.
    AfficherEtatBoutons();
}

bool InscrireSousVueResultatProfesseur(int vue, TVueCoquille routines) {
    if (!sousVuesRP.Inscrire(vue, std::move(routines))) return false;
    // Needed only while the page is up; otherwise SurPoser sets the buttons at the next opening.
    if (FicheAffichageResultatProfesseur && ResultatProfesseurActif) FicheAffichageResultatProfesseur->AfficherEtatBoutons();
    return true;
}

bool SousVueResultatProfesseurInscrite(int vue) { return sousVuesRP.Inscrite(vue); }

TVueCoquille RemplacerSousVueResultatProfesseur(int vue, TVueCoquille routines) {
    // The open sub-view is closed while its own routines are still in the table, as the new ones
    // know nothing of what the old ones displayed. It isn't reopened here: the caller must choose
    // it again.
    if (vue == SousVueResultatProfesseur) AfficherSousVueResultatProfesseur(kSousVueResultatProfesseurAucune, 0);
    TVueCoquille ancienne = sousVuesRP.Remplacer(vue, std::move(routines));
    if (FicheAffichageResultatProfesseur && ResultatProfesseurActif) FicheAffichageResultatProfesseur->AfficherEtatBoutons();
    return ancienne;
}

void AfficherSousVueResultatProfesseur(int vue, int32_t argument) {
    // Out-of-range values are ignored and the current sub-view stays;
    // kNombreSousVuesResultatProfesseur itself is already out of range.
    if (vue < kSousVueResultatProfesseurAucune || vue >= kNombreSousVuesResultatProfesseur) return;
    TFicheAffichageResultatProfesseur* f = FicheAffichageResultatProfesseur;
    sousVuesRP.Basculer(SousVueResultatProfesseur, SousVueOuverteRP(vue), argument, f ? f->PanelResultatProfesseur : nullptr);
}

void ChoisirSousVueResultatProfesseur(int vue) {
    // Unlike AfficherSousVueResultatProfesseur, an unregistered sub-view is refused here rather
    // than replaced by the other. Choosing the one already open neither reopens nor resizes it.
    if (vue != SousVueResultatProfesseur && ResultatProfesseurActif && (vue == kSousVueResultatProfesseurAucune || sousVuesRP.Inscrite(vue))) {
        AfficherSousVueResultatProfesseur(vue, sousVuesRP.Page(vue).Argument);
        AdapterTailleEcran(true);
        DimensionnerResultatProfesseur();
    }
    if (FicheAffichageResultatProfesseur) FicheAffichageResultatProfesseur->AfficherEtatBoutons();
}

void ActiverResultatProfesseur(QWidget* hote) { ecranResultatProfesseur.Afficher(hote); }

void DesactiverResultatProfesseur() { ecranResultatProfesseur.Retirer(); }

void ActualiserResultatProfesseur() {
    if (!ResultatProfesseurActif) return;
    sousVuesRP.Actualiser(SousVueResultatProfesseur, 0);
}

void DimensionnerResultatProfesseur() {
    TFicheAffichageResultatProfesseur* f = FicheAffichageResultatProfesseur;
    QWidget* hote = ecranResultatProfesseur.Hote();
    // Without a host there is no size to share out, so calls made before the page is posed do
    // nothing.
    if (!ResultatProfesseurActif || !f || !hote) return;
    const int w = hote->width(), h = hote->height();
    // the height is the container's, the width the shown sub-view's (its resize writes it)
    if (DispositionFenetrePrincipale) DispositionFenetrePrincipale->ZoneSousVue.Hauteur = std::max(0, h - 20);
    // Must stay between the writing of the height and the reading of the width: the sub-view's
    // resize sets ZoneSousVue.Largeur, and reading it earlier would give the previous width.
    sousVuesRP.Redimensionner(SousVueResultatProfesseur);
    const int voulue = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ZoneSousVue.Largeur : f->PanelResultatProfesseur->Width();
    // In a host 1000 wide, a sub-view asking for 700 gets 660: its panel starts at 340 and the
    // list gets 330 after the gap. In a host 300 wide the upper bound is 0, so the panel has no
    // width and the list gets 290.
    const int largeur = std::clamp(voulue, 0, std::max(0, w - kPlaceMinListeRP));
    f->PanelBoutonsResultatProfesseur->SetBounds(std::max(0, w - 5 - kLargeurBoutonsRP), 0, kLargeurBoutonsRP, kHauteurBoutonsRP);
    f->PanelResultatProfesseur->SetBounds(w - largeur, kHautResultatsRP, largeur, std::max(0, h - kHautResultatsRP));
    f->PanelBoutonsResultatProfesseur->raise();
    // the teachers list on what is left at the left, 10 pixels apart when there is room
    DisposerListeProfesseursDansLargeur(std::max(0, w - largeur - (w - largeur > 20 ? 10 : 0)));
}

void InitialiserResultatProfesseur() {
    sousVuesRP.Vider();
    SousVueResultatProfesseur = kSousVueResultatProfesseurAucune;
    DerniereSousVueResultatProfesseur = kSousVueResultatProfesseurMoyennes;
    ResultatProfesseurActif = false;
    // Only the chart is registered here; the averages sub-view comes through
    // InscrireSousVueResultatProfesseur. Until then the page opens on the chart, although the
    // averages are the default.
    TVueCoquille graphe = VueEcran(ActiverGrapheResultatProfesseur, DesactiverGrapheResultatProfesseur,
                                   [](int32_t) { ActualiserGrapheResultatProfesseur(); }, DimensionnerGrapheResultatProfesseur);
    graphe.Couleur = 0x00FFFF00;
    sousVuesRP.Inscrire(kSousVueResultatProfesseurGraphique, std::move(graphe));
    RegistreCoquille().AjouterFermetureVues(FermerSousVuesRP);
}

void FinaliserResultatProfesseur() {
    // The screen is finalised before the table is emptied, because its withdrawal closes the
    // sub-view through the routines held there.
    ecranResultatProfesseur.Finaliser();
    FinaliserGrapheResultatProfesseur();
    sousVuesRP.Vider();
    SousVueResultatProfesseur = kSousVueResultatProfesseurAucune;
    DerniereSousVueResultatProfesseur = kSousVueResultatProfesseurMoyennes;
}

} // namespace tvl
