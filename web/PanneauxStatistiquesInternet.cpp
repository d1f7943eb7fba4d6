// The parents' and pupils' usage panels: their forms, their docking in the statistics tab's host
// (shown, taken away, placed), and the statistics page laid out from the connection figures.
#include "web/PanneauxStatistiquesInternet.h"

#include <algorithm>

#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/WebPourEcrans.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/web/TvlStatsConnexionInternet.h"
#include "tables/web/TvlStatsUtilisateurInternet.h"
#include "web/StatistiquesConnexions.h"

namespace tvl {

namespace {

// A TColor holds blue, green and red from its high byte to its low one: 0x00CCFF is blue 00, green
// CC = 204, red FF = 255.
constexpr vcl::TColor kOrangePanneauStatInternet = 0x00CCFF;  // RGB 255, 204, 0

bool EstParentsPanneauStatInternet(uint8_t audience) { return audience == kPublicParents; }

// The settings common to both screens. The hooks and the panel pointer name members of
// TFicheStatistiqueInternet, so F has to derive from it.
template <class F> TEcranAncre<F> EcranPanneauStatInternet() {
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelAffichage};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.MontrerAuRetour = true;
    // The texts are set through the creation hook and the page is rebuilt through the docking one.
    // ConstruirePage does not touch the summary label.
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) { f.ConstruirePage(); };
    return e;
}

// One screen object for each audience, at file scope: the showing, hiding, placing and closing
// functions below all work on these two.
TEcranAncre<TFicheAffichageRespStatistique> ecranRespStatInternet = EcranPanneauStatInternet<TFicheAffichageRespStatistique>();
TEcranAncre<TFicheAffichageStatistiquesEleve> ecranEleveStatInternet = EcranPanneauStatInternet<TFicheAffichageStatistiquesEleve>();

// Left 5, top 5, the view area less 10 across and 32 down, within the host.
void DisposerPanneauStatInternet(TFicheStatistiqueInternet* f) {
    if (!f) return;
    QWidget* hote = f->PanelAffichage->parentWidget();
    // Ten less than the host leaves a margin of 5 on each side of a panel put at 5, 5. With no
    // host, the panel's present size is the starting value.
    int largeur = hote ? hote->width() - 10 : f->PanelAffichage->Width();
    int hauteur = hote ? hote->height() - 10 : f->PanelAffichage->Height();
    if (DispositionFenetrePrincipale && !DispositionFenetrePrincipale->ZoneAffichagePrincipale.isEmpty()) {
        const QRect& zone = DispositionFenetrePrincipale->ZoneAffichagePrincipale;
        // The main window's view area can shrink the size but not enlarge it: a host of 1000 by
        // 700 gives 990 by 690, and a view area of 980 by 690 brings that down to 970 by 658.
        largeur = std::min(largeur, zone.width() - 10);
        hauteur = std::min(hauteur, zone.height() - 32);
    }
    // A host or view area smaller than its margins would give a negative size, which becomes 0: a
    // host 6 wide gives -4.
    f->PanelAffichage->SetBounds(5, 5, std::max(0, largeur), std::max(0, hauteur));
}

} // namespace

// The form is built without an owner. The initial bounds tile the 900 by 600 panel: 20 + 9 + 571
// down and 750 + 150 across; the alignments then take over. The audience changes only object names
// here.
TFicheStatistiqueInternet::TFicheStatistiqueInternet(uint8_t audience) : vcl::TForm(nullptr), Audience(audience) {
    const bool parents = EstParentsPanneauStatInternet(audience);
    setObjectName(parents ? "FicheAffichageRespStatistique" : "FicheAffichageStatistiquesEleve");
    PanelAffichage = vcl::Child<TVyxPanel>(this, "PanelAffichage").Bounds(0, 0, 900, 600);
    PanelAffichage->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre = vcl::Child<TVyxPanel>(PanelAffichage, parents ? "PanelTitreRespStatistique" : "PanelTitreEleveStatistique")
                     .Bounds(0, 0, 900, 20)
                     .Color(kOrangePanneauStatInternet);
    PanelTitre->SetAlign(vcl::TAlign::alTop);
    PanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelMargeHaut = vcl::Child<TVyxPanel>(PanelAffichage, "PanelMargeHaut").Bounds(0, 20, 900, 9);
    PanelMargeHaut->SetAlign(vcl::TAlign::alTop);
    PanelMargeHaut->SetBevelOuter(TBevelCut::bvNone);
    PanelColonneDeDroite = vcl::Child<TVyxPanel>(PanelAffichage, "PanelColonneDeDroite").Bounds(750, 29, 150, 571);
    PanelColonneDeDroite->SetAlign(vcl::TAlign::alRight);
    PanelColonneDeDroite->SetBorderWidth(5);
    PanelColonneDeDroite->SetBevelOuter(TBevelCut::bvNone);
    LabelNombreConnexionSurSite = vcl::Child<vcl::TLabel>(PanelColonneDeDroite, "LabelNombreConnexionSurSite").Bounds(5, 5, 140, 120);
    LabelNombreConnexionSurSite->SetAutoSize(false);
    LabelNombreConnexionSurSite->SetWordWrap(true);
    LabelNombreConnexionSurSite->SetAlign(vcl::TAlign::alTop);
    PanelStatistique = vcl::Child<TVyxPanel>(PanelAffichage, parents ? "PanelRespStatistique" : "PanelEleveStatistique")
                           .Bounds(0, 29, 750, 571);
    PanelStatistique->SetAlign(vcl::TAlign::alClient);
    PanelStatistique->SetBevelOuter(TBevelCut::bvNone);
    PanelStatistique->OnPostResize = [this](vcl::TObject*) { PanelStatistiquePostResize(); };
}

// Document is a member, so the page is destroyed before the base TForm destructor starts.
TFicheStatistiqueInternet::~TFicheStatistiqueInternet() = default;

void TFicheStatistiqueInternet::FormCreate() {
    PanelTitre->SetCaption(TraduireCle(EstParentsPanneauStatInternet(Audience) ? "EcnAffRespStatistique" : "EcnAffEleveStatistique"));
    PanelTitre->Hide();
    LabelNombreConnexionSurSite->SetCaption(ResumeConnexions(Audience));
}

void TFicheStatistiqueInternet::ConstruirePage() {
    // the former page, its stores and its controls go before the new one is made
    Document.reset();
    PreparerStatistiques();
    // The reset above matters: assigning alone would construct the new object on PanelStatistique
    // before destroying the former one.
    Document = std::make_unique<TObjetGraphique>(PanelStatistique);
    ConstruireStatistiques(Audience);
    Document->Construire();
    // the host is sized already: a click rebuilds at the width of this first fit
    Document->Redimensionner(PanelStatistique);
}

void TFicheStatistiqueInternet::PanelStatistiquePostResize() {
    // Document is null until the first ConstruirePage, and again between its reset and the new
    // page; a resize is then ignored.
    if (Document) Document->Redimensionner(PanelStatistique);
}

TFicheAffichageRespStatistique::TFicheAffichageRespStatistique() : TFicheStatistiqueInternet(kPublicParents) {}
TFicheAffichageStatistiquesEleve::TFicheAffichageStatistiquesEleve() : TFicheStatistiqueInternet(kPublicEleves) {}

void AfficherStatistiquesResponsables(QWidget* hote) { ecranRespStatInternet.Afficher(hote); }
void MasquerStatistiquesResponsables() { ecranRespStatInternet.Retirer(); }
void DisposerStatistiquesResponsables() { DisposerPanneauStatInternet(ecranRespStatInternet.FicheAffichee()); }
void AfficherStatistiquesEleves(QWidget* hote) { ecranEleveStatInternet.Afficher(hote); }
void MasquerStatistiquesEleves() { ecranEleveStatInternet.Retirer(); }
void DisposerStatistiquesEleves() { DisposerPanneauStatInternet(ecranEleveStatInternet.FicheAffichee()); }

TFicheAffichageRespStatistique* FicheAffichageRespStatistique() { return ecranRespStatInternet.FicheAffichee(); }
TFicheAffichageStatistiquesEleve* FicheAffichageStatistiquesEleve() { return ecranEleveStatInternet.FicheAffichee(); }

// Fills the six slots through which the statistics tab reaches the panels, so it has to run before
// the tab uses them.
void InitialiserPanneauxStatistiquesInternet() {
    WebEcrans.AfficherStatistiquesResponsables = AfficherStatistiquesResponsables;
    WebEcrans.MasquerStatistiquesResponsables = MasquerStatistiquesResponsables;
    WebEcrans.DisposerStatistiquesResponsables = DisposerStatistiquesResponsables;
    WebEcrans.AfficherStatistiquesEleves = AfficherStatistiquesEleves;
    WebEcrans.MasquerStatistiquesEleves = MasquerStatistiquesEleves;
    WebEcrans.DisposerStatistiquesEleves = DisposerStatistiquesEleves;
}

// The two screen objects are static and their destructors run only after main returns, so the
// closing is asked for explicitly.
void FinaliserPanneauxStatistiquesInternet() {
    ecranRespStatInternet.Finaliser();
    ecranEleveStatInternet.Finaliser();
}

} // namespace tvl
