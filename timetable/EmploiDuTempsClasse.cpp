/*
 * Shows one class's week as a grid with the pupils list beside it, inside a panel lent by the
 * host. ecranClasse drives the form's life through its callbacks, while the entry points below
 * refresh, size and hide it. Two globals outlive the form: the chosen weeks and the retained
 * course, which is put back after the grid has been freed and made again.
 * ActualiserEmploiDuTempsClasse is where selection, week and chosen course are brought into
 * agreement, and it creates the grid again if needed. InitialiserEmploiDuTempsClasse hooks the
 * screen into the class displays and into EmploiDuTempsEcrans.
 */
#include "timetable/EmploiDuTempsClasse.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <algorithm>
#include <string>

#include "controls/EcranAncre.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "lessons/TvlGrille.h"
#include "objectdb/Traduction.h"
#include "people/AffichageEleve.h"
#include "people/DonneeClasse.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "timetable/EmploiDuTempsEleve.h"

namespace tvl {

// A set of weeks, of which the grid shows the first: with weeks 12 to 15 chosen, it shows week 12.
TypeDomaineHebdomadaire SemaineEmploiDuTempsClasse{};
uint32_t CoursRetenuClasse = 0;

namespace {

constexpr int kAffichageEmploiDuTempsClasse = 6;

bool afficheClasse = false;
TFicheAffEmploiDuTpsClasse* ficheClasse = nullptr;

// Does nothing unless classes are the current kind of selection. Going to single choice, the
// selection is cut to its first class before the list's mode changes, so ClasseUniqueEmploiDuTemps
// finds one class instead of several.
void ChoixMultipleClasses(bool multiple) {
    if (GenreSelectionCourante() != kVueRessourceClasses) return;
    TFicheListeRessources* l = FicheListeClasses();
    if (!l) return;
    if (!multiple) GarderPremiereClasseSelectionnee();
    l->Liste->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

TEcranAncre<TFicheAffEmploiDuTpsClasse> ecranClasse = [] {
    using F = TFicheAffEmploiDuTpsClasse;
    // The anchor works on these two variables by address, so the rest of the file can test
    // afficheClasse directly.
    TEcranAncre<F> e(&ficheClasse, &afficheClasse);
    e.Panneaux = {&F::PanelFond};
    e.ParentQt = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        AfficherListeElevesClasse(f.PanelListe);
        DisposerEmploiDuTempsClasse();
        ActualiserEmploiDuTempsClasse(false);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelFond->Show();
        f.PanelFond->raise();
    };
    e.SurRetirer = [](F& f) {
        f.PanelFond->Hide();
    };
    // Undoes what showing the screen set up. The live choice is copied first, for CreerGrille and
    // the next refresh to read back, and the classes list returns to multiple selection.
    e.SurDetacher = [](F&) {
        CoursRetenuClasse = EtatGrilles().CoursChoisi;
        ChoixMultipleClasses(true);
        MasquerListeElevesClasse();
    };
    // The grid goes but the form may stay, hence the null tests on GrilleVyxClasse elsewhere.
    e.SurRendre = [](F& f) {
        f.PanelFond->Show();
        f.LibererGrille();
    };
    return e;
}();

void TitreClasse(TFicheAffEmploiDuTpsClasse& f, const std::string& texte) { f.LabelTitreGrille->SetCaption("   " + texte); }

// The class the grid shows: the one selected, else none (the title then asks for one).
uint32_t ClasseUniqueEmploiDuTemps() {
    const TSelectionRessource& classes = SelectionRessources[kVueRessourceClasses];
    return classes.Nombre() == 1 ? classes.Premier() : 0;
}

} // namespace

// ---------------------------------------------------------------- the form

TFicheAffEmploiDuTpsClasse::TFicheAffEmploiDuTpsClasse(QWidget* owner) : TFicheAffEmploiDuTps(owner, "FicheAffEmploiDuTpsClasse") {
    // after the size is applied: the parts are cut from it
    PanelFond->OnPostResize = [this](vcl::TObject*) { PanelFondPreResize(); };
    // No alignment, because PanelFondPreResize places this panel by hand.
    PanelFondGrille->SetAlign(vcl::TAlign::alNone);
    PanelFondGrille->OnPostResize = [this](vcl::TObject*) { PanelFondGrillePreResize(); };
    LabelTitreGrille->Alignment = vcl::TAlignment::taCenter;
    PanelListe = vcl::Child<TVyxPanel>(PanelFond, "PanelListe");
    PanelListe->SetBevelOuter(TBevelCut::bvNone);
    FormCreate();
}

TFicheAffEmploiDuTpsClasse::~TFicheAffEmploiDuTpsClasse() { LibererGrille(); }

// Gives the grid two thirds of the width. The list is not placed here: it follows from the grid
// panel's own resize handler.
void TFicheAffEmploiDuTpsClasse::PanelFondPreResize() {
    const int w = PanelFond->Width(), h = PanelFond->Height();
    PanelFondGrille->SetBounds(0, 0, w * 2 / 3, h);
}

void TFicheAffEmploiDuTpsClasse::PanelFondGrillePreResize() {
    // the list takes what the grid leaves of the background, 10 pixels on
    const int gauche = PanelFondGrille->Left() + PanelFondGrille->Width() + 10;
    // For a background 900 wide the grid takes 600, the list starts at 610 and gets min(450, 290)
    // = 290. On a very narrow background the remainder turns negative and the width is held at 0.
    PanelListe->SetBounds(gauche, 0, std::max(0, std::min(PanelFond->Width() / 2, PanelFond->Width() - gauche)), PanelFond->Height());
    DisposerAffichageEleve();
}

void TFicheAffEmploiDuTpsClasse::FormCreate() {
    PreparerChoixSemainesEmploiDuTemps(ObjetDomaine, SemaineEmploiDuTempsClasse, nullptr);
    PanelFond->Hide();
    CreerGrille();
}

void TFicheAffEmploiDuTpsClasse::ObjetDomaineSurPostModificationDomaine() {
    // Without a domain the previous weeks are kept.
    if (const TCustomDomaine* d = ObjetDomaine->LireDomaine(1)) SemaineEmploiDuTempsClasse = d->Domaine;
    // Cleared before the refresh below, which would otherwise choose the retained course again
    // whenever it concerns the class.
    CoursRetenuClasse = 0;
    if (GrilleVyxClasse) AfficherSemaineGrilleClasse(*GrilleVyxClasse, TMethodesDomaine::PremiereSemaine(SemaineEmploiDuTempsClasse), 0);
    ActualiserEmploiDuTempsClasse(false);
}

void TFicheAffEmploiDuTpsClasse::CreerGrille() {
    CreerGrilleSemaineClasse(GrilleVyxClasse, PanelGrilleVyx, 0, 0, ClasseUniqueEmploiDuTemps(),
                             TMethodesDomaine::PremiereSemaine(SemaineEmploiDuTempsClasse), NombreJoursOuvres());
    GrilleVyxClasse->setObjectName("GrilleVyxClasse");
    InstallerDessinEmploiDuTemps(*GrilleVyxClasse);
    // Put back here without checking the class; the refresh makes that check before it restores a
    // course.
    if (CoursRetenuClasse) EtatGrilles().CoursChoisi = CoursRetenuClasse;
}

void TFicheAffEmploiDuTpsClasse::LibererGrille() { LibererGrilleSemaineClasse(GrilleVyxClasse); }

// ---------------------------------------------------------------- the entry points

void PreparerSemainesEmploiDuTempsClasse() {
    if (ficheClasse) PreparerChoixSemainesEmploiDuTemps(ficheClasse->ObjetDomaine, SemaineEmploiDuTempsClasse, nullptr);
}

// Does nothing while the screen is not shown. Pass true after a size change: the week choice, the
// grid's size and its titles are then redone as well.
void ActualiserEmploiDuTempsClasse(bool redimensionner) {
    TFicheAffEmploiDuTpsClasse* f = ecranClasse.FicheAffichee();
    if (!f) return;
    const uint32_t classe = ClasseUniqueEmploiDuTemps();
    if (classe) {
        std::string nom;
        if (const auto c = LireEnregistrement<Classe>(classe)) nom = c->Nom.Texte();
        TitreClasse(*f, TraduireCle("EcnAffEmploiDuTempsClasseEmploiDuTempsDe") + " " + nom);
    } else {
        TitreClasse(*f, TraduireCle("EcnAffEmploiDuTempsClasseSelectionnezClasse"));
        // Only the live choice is dropped. The retained course stays, so selecting a class it
        // concerns brings it back.
        EtatGrilles().CoursChoisi = 0;
    }
    if (!f->GrilleVyxClasse) f->CreerGrille();
    TGrilleZoom& g = *f->GrilleVyxClasse;
    if (redimensionner) {
        PreparerSemainesEmploiDuTempsClasse();
        g.Redimensionner(0);
        g.MettreAJourTitres();
        AfficherSemaineGrilleClasse(g, TMethodesDomaine::PremiereSemaine(SemaineEmploiDuTempsClasse), 0);
    }
    // the week before the class: which days show the class depends on it
    AfficherClasseGrille(g, classe);
    // A retained course that does not concern the new class is not restored, though it remains
    // retained until another choice replaces it.
    if (CoursRetenuClasse && classe && CoursConcerneClasse(CoursRetenuClasse, classe)) EtatGrilles().CoursChoisi = CoursRetenuClasse;
    if (EtatGrilles().CoursChoisi) {
        CoursRetenuClasse = EtatGrilles().CoursChoisi;
        RafraichirCoursChoisi(g);
    }
    // Comes last, once the chosen course is settled.
    ActualiserListeElevesClasse();
}

void AfficherEmploiDuTempsClasse(QWidget* panel) {
    if (afficheClasse) return;
    // Before the anchor places the form, since placing it refreshes the grid from the selection.
    ChoixMultipleClasses(false);
    ecranClasse.Afficher(panel);
}

void MasquerEmploiDuTempsClasse() { ecranClasse.Retirer(); }

void DisposerEmploiDuTempsClasse() {
    TFicheAffEmploiDuTpsClasse* f = ecranClasse.FicheAffichee();
    if (!f || GenreSelectionCourante() != kVueRessourceClasses) return;
    // An area of 1005 by 730 gives a panel of 1000 by 700, placed 4 down; smaller areas stop at 0.
    f->PanelFond->SetBounds(0, 4, std::max(0, OngletsDonneesClasse.Largeur - 5), std::max(0, OngletsDonneesClasse.Hauteur - 30));
    DisposerListeClasses();
}

void ReinitialiserSemaineEmploiDuTempsClasse() { DomaineSemaineDuJour(SemaineEmploiDuTempsClasse); }
bool EmploiDuTempsClasseAffiche() { return afficheClasse; }
TFicheAffEmploiDuTpsClasse* FicheAffEmploiDuTpsClasse() { return ecranClasse.FicheAffichee(); }

// Both results are zeroed first, so they are 0 whenever this returns false: screen hidden, no
// course chosen, or record not readable.
bool CoursChoisiEmploiDuTempsClasse(uint32_t& classe, uint32_t& groupe) {
    classe = groupe = 0;
    if (!afficheClasse || EtatGrilles().CoursChoisi == 0) return false;
    const auto c = LireEnregistrement<Cours>(EtatGrilles().CoursChoisi);
    if (!c) return false;
    classe = c->Classe;
    groupe = c->Groupe;
    return true;
}

void InitialiserEmploiDuTempsClasse() {
    afficheClasse = false;
    SemaineEmploiDuTempsClasse = {};
    CoursRetenuClasse = 0;
    InscrireAffichageClasse(kAffichageEmploiDuTempsClasse,
                            VueEcran(AfficherEmploiDuTempsClasse, MasquerEmploiDuTempsClasse,
                                     [](int32_t) { ActualiserEmploiDuTempsClasse(false); }, DisposerEmploiDuTempsClasse));
    EmploiDuTempsEcrans.CoursChoisi = CoursChoisiEmploiDuTempsClasse;
    // Looks the form up at each call, so no pointer to a freed grid is kept; gives null when the
    // screen is hidden or has no grid.
    EmploiDuTempsEcrans.GrilleEmploiDuTempsClasse = [] {
        TFicheAffEmploiDuTpsClasse* f = ecranClasse.FicheAffichee();
        return f ? static_cast<TCustomGrilleZoom*>(f->GrilleVyxClasse.get()) : nullptr;
    };
    EmploiDuTempsEcrans.PrendreCoursChoisiClasse = [](uint32_t cours) {
        if (!afficheClasse) return;
        // Only the retained course changes here; the grid takes it at its next refresh, if it
        // concerns the class shown.
        CoursRetenuClasse = cours;
        ActualiserListeElevesClasse();
    };
}

void FinaliserEmploiDuTempsClasse() {
    // Before the resets, because the detach callback writes CoursRetenuClasse.
    ecranClasse.Finaliser();
    SemaineEmploiDuTempsClasse = {};
    CoursRetenuClasse = 0;
}

} // namespace tvl
