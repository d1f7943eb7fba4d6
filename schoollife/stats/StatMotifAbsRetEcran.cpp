/*
 * Shows the reason statistics in the host of the absence statistics and supplies their printout.
 * An anchor object poses and withdraws the view: posing activates the context, borrows the classes
 * list's selection callback and the host's panels, then refreshes; withdrawing gives all that
 * back. A refresh copies the window, the mode and the selected classes into the context, builds
 * behind a wait window, then fills the list and the legend, and the layout routine sizes
 * everything afterwards. The file-level variables hold what was borrowed, so it must be recorded
 * before it is changed. One form and one set of routines serve both the absence and the lateness
 * view.
 */
#include <QListWidget>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "controls/VieScolairePourEcrans.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Controls.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "schoollife/stats/ImpStatMotifAbsRet.h"
#include "schoollife/stats/StatMotifAbsRet.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "dialogs/PeriodeAbsence.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

namespace tvl {

using namespace vcl;

namespace {

// DT_NOPREFIX keeps an ampersand in a label visible instead of turning it into an underline.
constexpr uint32_t kTexteStatMotifEcran = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
// Right alignment lines up the decimals, since the rates carry two of them.
constexpr uint32_t kNombreStatMotifEcran = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kTitreStatMotifEcran = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr TCursor kCurseurStatMotifEcran = 1;

// By width class 1 to 10, and by height class.
constexpr std::array<int, 10> kPoliceGrandeStatMotifEcran = {8, 8, 8, 9, 10, 10, 10, 10, 10, 10};
// Used for the list when large fonts are off; the bottom and establishment panels take the sizes
// above in both cases.
constexpr std::array<int, 10> kPoliceStatMotifEcran = {6, 7, 7, 7, 8, 8, 8, 8, 8, 8};
constexpr std::array<int, 10> kLargeurMotifStatMotifEcran = {220, 250, 260, 270, 280, 280, 700, 800, 800, 800};
constexpr std::array<int, 10> kLargeurTauxStatMotifEcran = {100, 120, 130, 135, 140, 140, 440, 600, 600, 600};
constexpr std::array<int, 10> kHauteurLigneStatMotifEcran = {16, 17, 18, 19, 20, 20, 20, 20, 20, 20};
// Chosen by height class and shared by the three category lines; the layout derives the line
// height from it.
constexpr std::array<int, 10> kHauteurBasStatMotifEcran = {42, 42, 42, 44, 48, 55, 70, 70, 70, 70};

// Both variables are handed to the anchor by address. The pointer alone does not tell whether the
// view is shown, which is why FicheStatMotifAbsRet tests the flag first.
TFicheAffichageStatMotifAbsRet* ficheStatMotifEcran = nullptr;
bool afficheeStatMotifEcran = false;
// The wait window lets events through: a refresh asked meanwhile would free the rows being built.
bool actualisationStatMotifEcran = false;
// The classes list's own answer to a change of its selection, given back when the view leaves.
std::function<void()> suiviClassesStatMotifEcran;
// A separate flag, because the saved callback may itself be empty and so cannot tell whether the
// list was taken.
bool suiviPrisStatMotifEcran = false;
// The host's strip panels as the view found them.
bool comptageVisibleStatMotifEcran = true, ligneColonneVisibleStatMotifEcran = true;
// Where the lent counting panel came from.
QWidget* parentComptageStatMotifEcran = nullptr;
TAlign alignComptageStatMotifEcran = TAlign::alTop;

// The width class counted from 0, and the height class.
size_t ClasseLargeurStatMotifEcran() {
    // Without layout data, class 4 is assumed. The clamp to 1 to 10 keeps the index within the ten
    // entries of the tables: class 4 gives 3, class 12 gives 9.
    const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
    return size_t(std::clamp(d ? d->ClasseLargeur : 4, 1, 10) - 1);
}
size_t ClasseHauteurStatMotifEcran() {
    const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
    return size_t(std::clamp(d ? d->ClasseHauteur : 4, 1, 10) - 1);
}
int LargeurColonneStatMotifEcran(int colonne) {
    // The reason column has its own width; the two rate columns share one.
    return colonne == 0 ? kLargeurMotifStatMotifEcran[ClasseLargeurStatMotifEcran()] : kLargeurTauxStatMotifEcran[ClasseLargeurStatMotifEcran()];
}

bool VueRetardsStatMotifEcran() { return StatMotifAbsRet.Vue == kVueTauxMotifRet; }

const CriteresRecapAbsRet& CriteresStatMotifEcran() {
    // Each view has its own criteria, so the counting mode chosen for absences is not the one read
    // for lateness.
    return SelectionsAbsences[VueRetardsStatMotifEcran() ? kCriteresStatistiquesRetards : kCriteresStatistiquesAbsences];
}

const char* CleParModeStatMotifEcran(const std::array<const char*, 4>& cles) {
    // The counting mode is the index, so the keys must be passed in the order of its values. A
    // value above 3 takes the last key, as the computation falls to its default case.
    return cles[std::min<size_t>(StatMotifAbsRet.Comptabilisation, 3)];
}

std::string HintTauxClasseStatMotifEcran() {
    if (VueRetardsStatMotifEcran()) return TraduireCle("EcnAffStatMotifAbsRetTauxClasseRet");
    return TraduireCle(CleParModeStatMotifEcran({"EcnAffStatMotifAbsRetTauxClasseHeures", "EcnAffStatMotifAbsRetTauxClasseBrutes",
                                                 "EcnAffStatMotifAbsRetTauxClasseCalculees", "EcnAffStatMotifAbsRetTauxClasseBulletin"}));
}

std::string HintTauxEtabStatMotifEcran() {
    if (VueRetardsStatMotifEcran()) return TraduireCle("EcnAffStatMotifAbsRetTauxEtabRet");
    return TraduireCle(CleParModeStatMotifEcran({"EcnAffStatMotifAbsRetTauxEtabHeures", "EcnAffStatMotifAbsRetTauxEtabBrutes",
                                                 "EcnAffStatMotifAbsRetTauxEtabCalculees", "EcnAffStatMotifAbsRetTauxEtabBulletin"}));
}

// Hint for the classes list, not for this view's own columns: it explains the figure shown beside
// each class.
std::string HintListeClassesStatMotifEcran() {
    if (VueRetardsStatMotifEcran()) return TraduireCle("EcnAffStatMotifAbsRetNbrRetardsClasse");
    return TraduireCle(CleParModeStatMotifEcran({"EcnAffStatMotifAbsRetTauxClasseHeures2", "EcnAffStatMotifAbsRetTauxClasseBrutes2",
                                                 "EcnAffStatMotifAbsRetTauxClasseCalculees2", "EcnAffStatMotifAbsRetTauxClasseBulletin2"}));
}

void DessinerCelluleStatMotifEcran(TVyxCustomList* liste, int colonne, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    // The canvas is shared by the cells and the reason cell leaves it bold, so the style is reset
    // before each drawing.
    c.Font.SetStyle(0);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    c.Brush.Color = choisie ? clHighlight : clWhite;
    c.FillRect(r);
    // With one header row, grid row 1 is position 1. Header rows and rows past the last give null:
    // the background is painted and nothing more.
    const LigneStatMotif* l = row >= liste->FixedRows() ? LigneStatMotifALaPosition(uint32_t(row - liste->FixedRows() + 1)) : nullptr;
    if (!l) return;
    if (colonne == 1) return DessinerTexteCellule(c, r, 5, 2, StatMotifTexteColStatClasseTauxClasse(*l), kNombreStatMotifEcran);
    if (colonne == 2) return DessinerTexteCellule(c, r, 5, 2, StatMotifTexteColStatClasseTauxEtab(*l), kNombreStatMotifEcran);
    // The reason cell is cut in three: 25 pixels for the colour, 30 for the code, the rest for the
    // label. The bounds by r.Right keep the parts inside a column narrower than that.
    TRect carre{r.Left, r.Top, std::min(r.Left + 25, r.Right), r.Bottom};
    carre.Inflate(-3, -3);
    c.Brush.Color = TColor(LireCouleurMotifStatMotif(*l));
    c.FillRect(carre);
    // The brush still has the reason's colour; without this the texts would be drawn with it and
    // not with the row's background.
    c.Brush.Color = choisie ? clHighlight : clWhite;
    c.Font.SetStyle(fsBold);
    const TRect code{std::min(r.Left + 25, r.Right), r.Top, std::min(r.Left + 55, r.Right), r.Bottom};
    DessinerTexteCellule(c, code, 2, 2, LireCodeMotifStatMotif(*l), kTexteStatMotifEcran);
    const TRect libelle{std::min(r.Left + 55, r.Right), r.Top, r.Right, r.Bottom};
    DessinerTexteCellule(c, libelle, 2, 2, LireLibelleMotifStatMotif(*l), kTexteStatMotifEcran);
}

void DessinerTitresStatMotif(TVyxCustomList* liste, TRect& r, const std::string& texte) {
    DessinerCelluleGrasRecap(liste->Canvas(), r, texte, liste->FixedColor(), kTitreStatMotifEcran);
}

void ActualiserSelectionClassesStatMotifEcran() {
    // A change of selection that comes while the host is updating its statistics is ignored here.
    if (ActualisationStatEnCours()) return;
    ActualiserStatMotifAbsRet();
    DisposerStatMotifAbsRet();
}

void PrendreListeClassesStatMotifEcran() {
    TFicheListeRessources* l = FicheListeClasses();
    // Taking the list twice would save this view's own callback as the previous one, and it would
    // then call itself without end.
    if (!l || suiviPrisStatMotifEcran) return;
    suiviClassesStatMotifEcran = l->SurChangementSelection;
    // The list's own answer runs first, then the statistics read the resulting selection.
    l->SurChangementSelection = [] {
        if (suiviClassesStatMotifEcran) suiviClassesStatMotifEcran();
        ActualiserSelectionClassesStatMotifEcran();
    };
    suiviPrisStatMotifEcran = true;
}

void RendreListeClassesStatMotifEcran() {
    if (!suiviPrisStatMotifEcran) return;
    // The list may be gone by now; the saved callback and the flag are cleared in either case, so
    // that a later display can take it again.
    if (TFicheListeRessources* l = FicheListeClasses()) {
        l->SurChangementSelection = suiviClassesStatMotifEcran;
        l->Liste->setToolTip({});
    }
    suiviClassesStatMotifEcran = nullptr;
    suiviPrisStatMotifEcran = false;
}

void PreterComptageStatMotifEcran(TFicheAffichageStatAbsenceRetard& hote) {
    TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet();
    if (!c) return;
    TVyxPanel* p = c->PanelChoixComptabilisation;
    // Parent and alignment are noted before the move, since RendreComptageStatMotifEcran has
    // nothing else to restore them from.
    parentComptageStatMotifEcran = p->parentWidget();
    alignComptageStatMotifEcran = p->Align();
    p->SetParent(hote.PanelChoixComptabilisationStatistiques);
    p->SetAlign(TAlign::alClient);
    p->SetVisible(true);
}

void RendreComptageStatMotifEcran() {
    TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet();
    // A null parent means nothing was lent, as in the lateness view, and the panel is then left
    // alone.
    if (c && parentComptageStatMotifEcran) {
        c->PanelChoixComptabilisation->SetParent(parentComptageStatMotifEcran);
        c->PanelChoixComptabilisation->SetAlign(alignComptageStatMotifEcran);
    }
    parentComptageStatMotifEcran = nullptr;
}

// Text and look of the establishment panel; the rate offered on a click in course-hours mode.
void EcrireTauxEtablissementStatMotifEcran(TVyxPanel* p, uint32_t taux) {
    // Undoes the button look that course-hours mode gives the panel, so that a computed rate reads
    // as a plain figure.
    p->SetColor(clWhite);
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetCursor(crDefault);
    p->OnClick = nullptr;
    p->SetCaption(" " + TraduireCle("EcnAffStatMotifAbsRetTauxEtab") + " " + TexteTauxStatMotif(taux));
}

void CalculerTauxEtablissementStatMotif() {
    TFicheAffichageStatMotifAbsRet* f = FicheStatMotifAbsRet();
    // May run with the view already gone, hence the test of both the form and the context.
    if (!f || !StatMotifAbsRetActif) return;
    TVyxPanel* p = f->PanelTauxEtablissement;
    // Lateness has no rate: the panel shows the total count, computed at once whatever the
    // counting mode.
    if (VueRetardsStatMotifEcran()) {
        p->SetHint(TraduireCle("EcnAffStatMotifAbsRetHintNbrRetardsEtab"));
        p->SetColor(clWhite);
        p->SetBevelOuter(TBevelCut::bvLowered);
        p->SetCursor(crDefault);
        p->OnClick = nullptr;
        p->SetCaption(" " + TraduireCle("EcnAffStatMotifAbsRetTotalEtab") + " " + std::to_string(NombreRetardsEtablissementStatMotif()));
        return;
    }
    // The panel is turned into a raised button and the function returns without a figure;
    // AfficherTauxEtablissementClick computes it later.
    if (StatMotifAbsRet.Comptabilisation == kComptageHeuresCours) {
        // slow: each pupil's course places over the window; computed on demand only
        p->SetHint(TraduireCle("EcnAffStatMotifAbsRetHintTauxEtabHeures"));
        p->SetColor(clBtnFace);
        p->SetBevelOuter(TBevelCut::bvRaised);
        p->SetCaption(TraduireCle("EcnAffStatMotifAbsRetEvaluerTaux"));
        p->SetCursor(kCurseurStatMotifEcran);
        p->OnClick = [f](TObject*) { f->AfficherTauxEtablissementClick(); };
        return;
    }
    // The first key is empty because course-hours mode has returned above and cannot reach this
    // line.
    p->SetHint(TraduireCle(CleParModeStatMotifEcran({"", "EcnAffStatMotifAbsRetHintTauxEtabDJBrutes", "EcnAffStatMotifAbsRetHintTauxEtabDJCalculees",
                                                      "EcnAffStatMotifAbsRetHintTauxEtabDJBulletin"})));
    EcrireTauxEtablissementStatMotifEcran(p, TauxMoyenEtablissementStatMotif());
}

TEcranAncre<TFicheAffichageStatMotifAbsRet> ecranStatMotif = [] {
    using F = TFicheAffichageStatMotifAbsRet;
    TEcranAncre<F> e(&ficheStatMotifEcran, &afficheeStatMotifEcran);
    e.Panneaux = {&F::PanelAffichageStatMotifAbsRet};
    e.Masquer = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // Both views are posed through this one hook, so the group shown by the host decides which
        // of them is meant.
        const uint8_t vue = GroupeStatAbsenceRetard() == kGroupeStatistiquesRetards ? kVueTauxMotifRet : kVueTauxMotifAbs;
        DefinirVueStatAbsenceRetard(vue);
        // Must come before the refresh below, which returns at once while no context is active.
        ActiverContexteStatMotifAbsRet(vue);
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        if (!hote) return;
        // Starting title, for a view without selected classes; AfficherLegendeStatMotif replaces
        // it as soon as there are some.
        hote->PanelTitreStatistiques->SetCaption(
            " " + TraduireCle(vue == kVueTauxMotifAbs ? "EcnAffStatMotifAbsRetTitreAbsenceAucuneClasse" : "EcnAffStatMotifAbsRetTitreRetardAucuneClasse"));
        AfficherCriteresSelectionAbsRet(hote->PanelCriteresOuListe);
        SelectionnerVueRessource(kVueRessourceClasses, hote->PanelCriteresOuListe, 0);
        // Comes after the classes view is selected, since taking the callback does nothing without
        // a classes list.
        PrendreListeClassesStatMotifEcran();
        // The panel leaves the form for the host's left area. It has no alignment there because
        // DisposerStatMotifAbsRet places it under the classes list.
        f.PanelTauxEtablissement->SetParent(hote->PanelCriteresOuListe);
        f.PanelTauxEtablissement->SetAlign(TAlign::alNone);
        f.PanelTauxEtablissement->SetVisible(true);
        if (TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet()) static_cast<QWidget*>(c->PanelCriteresSelectionAbsRet)->hide();
        // Read before the changes that follow, otherwise the withdrawal would restore this view's
        // own settings instead of the host's.
        comptageVisibleStatMotifEcran = hote->PanelChoixComptabilisationStatistiques->Visible();
        ligneColonneVisibleStatMotifEcran = hote->PanelBoutonLigneColonne->Visible();
        hote->PanelBoutonLigneColonne->SetVisible(false);
        hote->PanelChoixComptabilisationStatistiques->SetVisible(vue == kVueTauxMotifAbs);
        // The counting choice concerns absences alone, so the panel is not borrowed for lateness.
        if (vue == kVueTauxMotifAbs) PreterComptageStatMotifEcran(*hote);
        // The refresh comes first because it sets the window and the mode that the establishment's
        // figure reads.
        ActualiserStatMotifAbsRet();
        PatienterTauxEtablissementStatMotif();
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) { DisposerStatMotifAbsRet(); };
    e.SurRetirer = [](F& f) {
        static_cast<QWidget*>(f.PanelAffichageStatMotifAbsRet)->hide();
        f.PanelTauxEtablissement->SetVisible(false);
        // From here the context is inactive, so a refresh or a rate requested during the rest of
        // the withdrawal returns without computing.
        LibererStatMotifAbsRet();
        // Back in the form's own panel, which ends its stay in the host's area.
        f.PanelTauxEtablissement->SetParent(f.PanelLegendeStatMotif1);
        f.PanelTauxEtablissement->SetAlign(TAlign::alBottom);
        // The counting panel goes home before the criteria form is withdrawn further down, so that
        // form leaves complete.
        RendreComptageStatMotifEcran();
        if (TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet()) static_cast<QWidget*>(c->PanelCriteresSelectionAbsRet)->show();
        if (TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard()) {
            hote->PanelMessagePasDVyx->SetVisible(false);
            hote->PanelChoixComptabilisationStatistiques->SetVisible(comptageVisibleStatMotifEcran);
            hote->PanelBoutonLigneColonne->SetVisible(ligneColonneVisibleStatMotifEcran);
        }
        // The list's own callback is put back before the resource view is deselected, so a
        // selection change caused by that no longer reaches this view.
        RendreListeClassesStatMotifEcran();
        DeselectionnerVueRessource();
        RetirerCriteresSelectionAbsRet();
        // the classes list loses its second column
        if (FicheListeClasses()) RemplirListeClasses();
    };
    e.SurRendre = [](F&) { DefinirVueStatAbsenceRetard(kVueStatAucune); };
    return e;
}();

TLabel* EtiquetteStatMotifEcran(QWidget* parent, const char* nom, const char* texte, int haut) {
    TLabel* l = vcl::Child<TLabel>(parent, nom);
    l->SetAutoSize(false);
    l->SetBounds(4, haut, 240, 16);
    l->SetCaption(texte);
    return l;
}

TVyxPanel* PanneauStatMotifEcran(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

// ---------------------------------------------------------------- the printout's figures

std::string NomClasseImpStatMotif(uint32_t classe) {
    // The name starts empty and is returned that way when the lookup writes nothing.
    std::string nom;
    LireNomClasse(classe, nom);
    return nom;
}

// The statistics source for the classes as the context holds them.
SourceImpStatMotif LireSourceStatMotifEcran(const std::vector<uint32_t>& classes) {
    // Takes texts and not rows: SourceEcranStatMotif rebuilds the context straight afterwards, and
    // the source has to outlive the rows it was read from.
    SourceImpStatMotif s;
    s.Retards = StatMotifAbsRet.Vue == kVueTauxMotifRet;
    // Positions run from 1 to the row count, so the lookup inside the loop cannot give null.
    for (uint32_t p = 1; p <= CompterLignesStatMotif(); ++p) {
        const LigneStatMotif& l = *LigneStatMotifALaPosition(p);
        s.Motifs.push_back({LireCouleurMotifStatMotif(l), LireCodeMotifStatMotif(l), LireLibelleMotifStatMotif(l),
                            StatMotifTexteColStatClasseTauxClasse(l), StatMotifTexteColStatClasseTauxEtab(l)});
    }
    // Health, not receivable, inside the school, in that order, with the selected classes' share
    // before the establishment's. In the lateness view they all read 0,00%.
    s.Statuts = {{{StatMotifTexteTauxSanteClasses(), StatMotifTexteTauxSanteEtab()},
                  {StatMotifTexteTauxNonRecevableClasses(), StatMotifTexteTauxNonRecevableEtab()},
                  {StatMotifTexteTauxDansEtabClasses(), StatMotifTexteTauxDansEtabEtab()}}};
    // Computed here in every mode, course hours included, where the screen waits for a click.
    s.ChiffreEtab = s.Retards ? std::to_string(NombreRetardsEtablissementStatMotif()) : TexteTauxStatMotif(TauxMoyenEtablissementStatMotif());
    for (uint32_t classe : classes) {
        ClasseImpStatMotif c;
        // a class deleted by another station: its name and figure empty, as the view shows it
        c.Nom = NomClasseImpStatMotif(classe);
        if (s.Retards) {
            // A count of zero is printed as a dash, whereas a zero rate below leaves the figure
            // empty.
            const uint32_t n = NombreRetardsClasseStatMotif(classe);
            c.Chiffre = ": " + (n == 0 ? std::string("-") : std::to_string(n));
        } else if (const uint32_t t = TauxMoyenClasseStatMotif(classe); t != 0) {
            c.Chiffre = ":  " + TexteTauxStatMotif(t);
        }
        s.Classes.push_back(std::move(c));
    }
    return s;
}

void ContexteClassesStatMotifEcran(const std::vector<uint32_t>& classes) {
    // Changes the set alone: the rows still belong to the previous classes until
    // ConstruireStatMotifAbsRet is called.
    LongSetVider(StatMotifAbsRet.Classes);
    for (uint32_t c : classes) LongSetAjouter(c, StatMotifAbsRet.Classes);
}

} // namespace

TFicheAffichageStatMotifAbsRet::TFicheAffichageStatMotifAbsRet(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageStatMotifAbsRet");
    SetBorderStyle(TFormBorderStyle::bsNone);
    auto p = PanneauStatMotifEcran;
    PanelAffichageStatMotifAbsRet = p(this, "PanelAffichageStatMotifAbsRet", TAlign::alClient);
    PanelBasStatMotif = p(PanelAffichageStatMotifAbsRet, "PanelBasStatMotif", TAlign::alBottom);
    // Starting sizes; the layout replaces this height with the one for the window's height class.
    PanelBasStatMotif->SetHeight(48);
    PanelBasStatMotif->SetColor(clWhite);
    PanelHautStatMotif = p(PanelAffichageStatMotifAbsRet, "PanelHautStatMotif", TAlign::alClient);
    ListeStatMotif = vcl::Child<TVyxSortedStringList>(PanelHautStatMotif, "ListeStatMotif");
    LabelClasses = vcl::Child<TLabel>(PanelBasStatMotif, "LabelClasses");
    LabelClasses->SetAutoSize(false);
    LabelClasses->SetAlign(TAlign::alLeft);
    LabelClasses->SetWidth(300);
    LabelClasses->SetWordWrap(true);
    LabelClasses->SetCaption("Taux de la classe ...");
    PanelLegendeStatMotif1 = p(PanelBasStatMotif, "PanelLegendeStatMotif1", TAlign::alLeft);
    PanelLegendeStatMotif1->SetWidth(4);
    // Created inside the legend panel, its place while the view is not shown; the anchor's hooks
    // move it to the host and back.
    PanelTauxEtablissement = p(PanelLegendeStatMotif1, "PanelTauxEtablissement", TAlign::alBottom);
    PanelTauxEtablissement->SetHeight(25);
    PanelTauxEtablissement->SetAlignment(TAlignment::taLeftJustify);
    PanelLegendeStatMotif2 = p(PanelBasStatMotif, "PanelLegendeStatMotif2", TAlign::alLeft);
    PanelLegendeStatMotif2->SetWidth(170);
    LabelSante = EtiquetteStatMotifEcran(PanelLegendeStatMotif2, "LabelSante", "", 2);
    LabelNonRecevable = EtiquetteStatMotifEcran(PanelLegendeStatMotif2, "LabelNonRecevable", "", 18);
    LabelDansEtablissement = EtiquetteStatMotifEcran(PanelLegendeStatMotif2, "LabelDansEtablissement", "", 34);
    PanelLegendeStatMotif3 = p(PanelBasStatMotif, "PanelLegendeStatMotif3", TAlign::alClient);
    LabelTauxSante = EtiquetteStatMotifEcran(PanelLegendeStatMotif3, "LabelTauxSante", ": %", 2);
    LabelTauxNonRecevable = EtiquetteStatMotifEcran(PanelLegendeStatMotif3, "LabelTauxNonRecevable", ": %", 18);
    LabelTauxDansEtablissement = EtiquetteStatMotifEcran(PanelLegendeStatMotif3, "LabelTauxDansEtablissement", ": %", 34);
    // Wider than the other labels because they hold two rates, the classes' and the
    // establishment's in brackets.
    for (TLabel* l : {LabelTauxSante, LabelTauxNonRecevable, LabelTauxDansEtablissement}) l->SetWidth(420);

    TVyxSortedStringList* l = ListeStatMotif;
    l->SetNombreTris(1);
    // The list starts a walk from a grid row. Subtracting the header rows and adding 1 gives the
    // position: with one header, Y = 3 is the third row.
    l->SurAccederAuPremier = [](TObject*, TListCoord c) {
        const TFicheAffichageStatMotifAbsRet* f = FicheStatMotifAbsRet();
        return f && AllerALaLigneStatMotif(uint32_t(c.Y - f->ListeStatMotif->Liste->FixedRows() + 1));
    };
    l->SurAvancer = [](TObject*, TListCoord) { return AvancerLigneStatMotif(); };
    // The rows live in a vector and the walk moves a rank, so there is no table cursor to save or
    // restore around it.
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [](TObject*) {};
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    l->Liste->ShowHint = true;
    l->Liste->ShowVyxHint = true;
}

TFicheAffichageStatMotifAbsRet::~TFicheAffichageStatMotifAbsRet() = default;

void TFicheAffichageStatMotifAbsRet::DeclarerColonnesStatMotif() {
    TVyxSortedStringList* l = ListeStatMotif;
    // Called at every refresh, so the old columns go first or they would pile up. Redeclaring them
    // also renews the hints, which depend on the view and the mode.
    l->ViderSelection();
    l->SupprimerColonnes();
    const std::array<const char*, kNombreColonnesStatMotif> colonnes = {"TvlAffStatMotifAbsRetMotif", "TvlAffStatMotifAbsRetTauxClasse",
                                                                       "TvlAffStatMotifAbsRetTauxEtab"};
    const std::array<std::string, kNombreColonnesStatMotif> hints = {"", HintTauxClasseStatMotifEcran(), HintTauxEtabStatMotifEcran()};
    for (int c = 0; c < kNombreColonnesStatMotif; ++c) {
        // The title is captured by value in the drawing lambda, which outlives this iteration.
        const std::string titre = TraduireCle(colonnes[size_t(c)]);
        l->AjouterColonne(
            NomsColonnesStatMotif[c], LargeurColonneStatMotifEcran(c),
            [titre](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTitresStatMotif(liste, r, titre); }, nullptr,
            [c](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) { DessinerCelluleStatMotifEcran(liste, c, row, r, etat); },
            TEditionColonne(), hints[size_t(c)]);
    }
    l->Liste->SetFixedRows(1);
    l->Liste->SetFixedCols(0);
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    // The remembered column is set again after the columns were dropped, so a refresh keeps the
    // user's order; the reason column serves when none is remembered.
    l->DefinirColonneTri(1, ColonneTriStatMotif.empty() ? std::string(NomsColonnesStatMotif[0]) : ColonneTriStatMotif);
}

void TFicheAffichageStatMotifAbsRet::ListeSurTrierColonnes() {
    // Cut to the 30 characters allowed for the remembered name. The longest of the three column
    // names has 23, so they pass unchanged and still match in TrierStatMotif.
    const std::string nom = ListeStatMotif->LireColonneTri(1).substr(0, 30);
    TrierStatMotif(nom);
    ColonneTriStatMotif = nom;
    // The order changes but not the number of rows, so a repaint is enough.
    ListeStatMotif->Invalidate();
}

void TFicheAffichageStatMotifAbsRet::AfficherLegendeStatMotif() {
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    // A set without storage counts as no class selected.
    const uint32_t n = StatMotifAbsRet.Classes.Valeurs ? StatMotifAbsRet.Classes.Nombre : 0;
    // The bottom panel holds absence categories, so it disappears for lateness as well as for an
    // empty selection.
    if (n == 0 || VueRetardsStatMotifEcran()) PanelBasStatMotif->SetVisible(false);
    if (n == 0) return;
    // Filled for a single class, whose name goes into the title; it stays empty if the record
    // cannot be read. Several classes are given by their number instead.
    std::string nom;
    if (n == 1)
        if (const std::optional<Classe> c = LireEnregistrement<Classe>(StatMotifAbsRet.Classes[1])) nom = c->Nom.Texte();
    const std::string classes = TraduireCle("EcnAffStatMotifAbsRetTitreClassesSelectionnees");
    if (VueRetardsStatMotifEcran()) {
        // The host may be missing: the title is then skipped, while the form's own labels are
        // still filled in the absence view.
        if (hote)
            hote->PanelTitreStatistiques->SetCaption(n == 1 ? " " + TraduireCle("EcnAffStatMotifAbsRetTitreRetard") + " " + nom
                                                            : " " + TraduireCle("EcnAffStatMotifAbsRetTitreRetard2") + " " + std::to_string(n) + " " + classes);
        return;
    }
    // no amount in the selected classes: no shares to show
    PanelBasStatMotif->SetVisible(CompterLignesStatMotif() > 0);
    LabelSante->SetCaption(TraduireCle("EcnAffStatMotifAbsRetSante"));
    LabelNonRecevable->SetCaption(TraduireCle("EcnAffStatMotifAbsRetNonRecevable"));
    LabelDansEtablissement->SetCaption(TraduireCle("EcnAffStatMotifAbsRetDansEtablissement"));
    const std::string pour = " " + TraduireCle("EcnAffStatMotifAbsRetPourLesAbsences") + " ";
    if (n == 1) {
        if (hote) hote->PanelTitreStatistiques->SetCaption(" " + TraduireCle("EcnAffStatMotifAbsRetTitreAbsence") + " " + nom);
        LabelClasses->SetCaption(TraduireCle("EcnAffStatMotifAbsRetTauxClasse") + " " + nom + pour);
    } else {
        if (hote)
            hote->PanelTitreStatistiques->SetCaption(" " + TraduireCle("EcnAffStatMotifAbsRetTitreAbsence2") + " " + std::to_string(n) + " " + classes);
        LabelClasses->SetCaption(TraduireCle("EcnAffStatMotifAbsRetTauxClasses") + " " + std::to_string(n) + " " + classes + pour);
    }
    const std::string etab = TraduireCle("EcnAffStatMotifAbsRetTauxEtablissement");
    // Reads for example ":  12,50%  (… 8,00%)": the selected classes' share, then the
    // establishment's in brackets after its translated word.
    LabelTauxSante->SetCaption(":  " + StatMotifTexteTauxSanteClasses() + "  (" + etab + " " + StatMotifTexteTauxSanteEtab() + ")");
    LabelTauxNonRecevable->SetCaption(":  " + StatMotifTexteTauxNonRecevableClasses() + "  (" + etab + " " + StatMotifTexteTauxNonRecevableEtab() + ")");
    LabelTauxDansEtablissement->SetCaption(":  " + StatMotifTexteTauxDansEtabClasses() + "  (" + etab + " " + StatMotifTexteTauxDansEtabEtab() + ")");
}

void TFicheAffichageStatMotifAbsRet::AfficherTauxEtablissementClick() {
    if (!StatMotifAbsRetActif) return;
    uint32_t taux = 0;
    // The rate goes into a local variable and the panel is not touched during the computation,
    // because the form may leave the screen while the wait window lets events through.
    PatienterPendantProcedure(TraduireCle("EcnAffStatMotifAbsRetCalculTaux"), [&] { taux = TauxMoyenEtablissementStatMotif(); });
    // Writes only if this form is still the one shown.
    if (FicheStatMotifAbsRet() == this) EcrireTauxEtablissementStatMotifEcran(PanelTauxEtablissement, taux);
}

// ---------------------------------------------------------------- the view's routines

void AfficherStatMotifAbsRet(QWidget* hote) { ecranStatMotif.Afficher(hote); }
void RetirerStatMotifAbsRet() { ecranStatMotif.Retirer(); }
// Null while the view is hidden even if the form exists; callers use it as the test of whether
// there is anything to update.
TFicheAffichageStatMotifAbsRet* FicheStatMotifAbsRet() { return afficheeStatMotifEcran ? ficheStatMotifEcran : nullptr; }

void ActualiserStatMotifAbsRet() {
    TFicheAffichageStatMotifAbsRet* f = FicheStatMotifAbsRet();
    // The third test refuses a refresh asked for during another one; that request is dropped, not
    // queued.
    if (!f || !StatMotifAbsRetActif || actualisationStatMotifEcran) return;
    actualisationStatMotifEcran = true;
    // Hidden before the rows are replaced, so the list does not paint rows that are being rebuilt.
    static_cast<QWidget*>(f->ListeStatMotif)->hide();
    // Window, mode and classes are all written before the build, which takes them from the context
    // and receives no argument.
    DefinirFenetreStatMotif(VieScolaire.DateDebut, VieScolaire.DateFin);
    StatMotifAbsRet.Comptabilisation = CriteresStatMotifEcran().Comptabilisation;
    // Emptied first, as the classes are added one by one to what the set holds.
    LongSetVider(StatMotifAbsRet.Classes);
    for (uint32_t c : ClassesSelectionnees()) LongSetAjouter(c, StatMotifAbsRet.Classes);
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), ConstruireStatMotifAbsRet);
    f->DeclarerColonnesStatMotif();
    // The row count is given after the columns are declared again and the rows built, so the grid
    // matches the new rows.
    f->ListeStatMotif->DefinirNombreLignes(int(CompterLignesStatMotif()), 2, 0);
    if (TFicheListeRessources* classes = FicheListeClasses()) {
        classes->Liste->setToolTip(QString::fromStdString(HintListeClassesStatMotifEcran()));
        // Filled again because the second column's figures depend on the window and mode just set,
        // even when the classes themselves have not changed.
        RemplirListeClasses();
    }
    static_cast<QWidget*>(f->ListeStatMotif)->show();
    f->ListeStatMotif->Invalidate();
    // Noted before the legend is written, which may show or hide the bottom panel.
    const bool bas = f->PanelBasStatMotif->Visible();
    f->AfficherLegendeStatMotif();
    // Lowered before the layout call, which ends the refresh.
    actualisationStatMotifEcran = false;
    // the list takes the bottom panel's room, or gives it back
    if (f->PanelBasStatMotif->Visible() != bas) DisposerStatMotifAbsRet();
}

void PatienterTauxEtablissementStatMotif() {
    // This routine is also registered with the host, which may call it while the view is not
    // shown.
    if (!FicheStatMotifAbsRet() || !StatMotifAbsRetActif) return;
    PatienterPendantProcedure(TraduireCle("EcnAffStatMotifAbsRetClaculTauxEtablissement"), CalculerTauxEtablissementStatMotif);
}

void DisposerStatMotifAbsRet() {
    TFicheAffichageStatMotifAbsRet* f = FicheStatMotifAbsRet();
    if (!f) return;
    AdapterTailleEcran(false);
    const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
    const size_t cl = ClasseLargeurStatMotifEcran(), ch = ClasseHauteurStatMotifEcran();
    TVyxSortedStringList* l = f->ListeStatMotif;
    // The font and column widths follow the width class, while the row and bottom panel heights
    // follow the height class.
    l->Liste->Font().SetSize(GrandesPolices ? kPoliceGrandeStatMotifEcran[cl] : kPoliceStatMotifEcran[cl]);
    f->PanelBasStatMotif->Font().SetSize(kPoliceGrandeStatMotifEcran[cl]);
    f->PanelTauxEtablissement->Font().SetSize(kPoliceGrandeStatMotifEcran[cl]);
    l->Liste->SetDefaultRowHeight(kHauteurLigneStatMotifEcran[ch]);
    f->PanelBasStatMotif->SetHeight(kHauteurBasStatMotifEcran[ch]);
    // the three category lines share the bottom panel's height
    const int ligne = std::max(1, (kHauteurBasStatMotifEcran[ch] - 2) / 3);
    const std::array<std::array<TLabel*, 2>, 3> lignes = {{{f->LabelSante, f->LabelTauxSante},
                                                          {f->LabelNonRecevable, f->LabelTauxNonRecevable},
                                                          {f->LabelDansEtablissement, f->LabelTauxDansEtablissement}}};
    for (size_t i = 0; i < lignes.size(); ++i)
        for (TLabel* x : lignes[i]) x->SetBounds(4, 1 + int(i) * ligne, x->Width(), ligne);
    // Total width of the columns with their separators: at width class 4, 270 + 135 + 135 = 540
    // plus three line widths.
    int somme = 0;
    for (int c = 0; c < kNombreColonnesStatMotif && c < l->Liste->ColCount(); ++c) {
        const int w = LargeurColonneStatMotifEcran(c);
        l->Liste->EcrireLargeurCol(c, w);
        somme += w + l->Liste->ListLineWidth();
    }
    // Aligns the panels before their widths are read below, as the bottom panel's height has just
    // changed.
    f->PanelAffichageStatMotifAbsRet->Realign();
    const bool bas = !VueRetardsStatMotifEcran() && f->PanelBasStatMotif->Visible();
    QWidget* panneau = static_cast<QWidget*>(f->PanelAffichageStatMotifAbsRet)->parentWidget();
    const int hPanneau = panneau ? panneau->height() : f->PanelAffichageStatMotifAbsRet->Height();
    const int ascenseur = d && d->LargeurAscenseur > 0 ? d->LargeurAscenseur : 17;
    // The list is as wide as its columns, a small margin and the scroll bar, but not wider than
    // its panel; 17 pixels stand in for an unknown scroll bar width.
    const int large = std::min(somme + 4 + ascenseur, std::max(f->PanelHautStatMotif->Width(), 0));
    // The list leaves room for the bottom panel when that is visible, otherwise for a strip of 27
    // pixels.
    const int haut = std::max(0, hPanneau - (bas ? f->PanelBasStatMotif->Height() : 27));
    l->SetBounds(0, 0, large, haut);
    l->Disposer();
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    if (!hote) return;
    QWidget* zone = hote->PanelCriteresOuListe;
    // The classes list counts here only if it sits in the host's area; placed elsewhere, it is not
    // resized from this view.
    if (TFicheListeRessources* classes = FicheListeClasses(); classes && classes->parentWidget() == zone) {
        DisposerListeClasses();
        classes->setGeometry(classes->x(), classes->y(), std::max(0, zone->width() - 10), haut + 22);
        // Sits 30 pixels below the classes list: with the list at 0 and haut = 400, the list is
        // 422 high and the panel starts at 452.
        f->PanelTauxEtablissement->SetBounds(classes->x() + 2, classes->y() + haut + 22 + 30, std::max(0, classes->width() - 4), 25);
    } else {
        f->PanelTauxEtablissement->SetBounds(7, 30, std::max(0, zone->width() - 14), 25);
    }
    // Without any course the course-hours mode has nothing to measure against, so a message takes
    // the place of the figures. The other modes and lateness do not need courses.
    const bool message = !VueRetardsStatMotifEcran() && StatMotifAbsRet.Comptabilisation == kComptageHeuresCours && CompterCours() == 0;
    if (message) {
        TVyxPanel* m = hote->PanelMessagePasDVyx;
        // The message panel belongs to another parent, so the list panel's origin is converted to
        // that parent's coordinates before centring.
        const QPoint o = f->PanelHautStatMotif->mapTo(hote->PanelAffichageStatistiques, QPoint(0, 0));
        m->SetBounds(o.x() + std::max(0, (f->PanelHautStatMotif->Width() - m->Width()) / 2),
                     o.y() + std::max(0, (f->PanelHautStatMotif->Height() - m->Height()) / 2), m->Width(), m->Height());
        static_cast<QWidget*>(m)->raise();
    }
    // Runs in both cases, so a message shown earlier disappears once the mode or the courses
    // change.
    hote->PanelMessagePasDVyx->SetVisible(message);
}

// ---------------------------------------------------------------- printout

std::vector<uint32_t> ClassesEcranStatMotif() {
    std::vector<uint32_t> v;
    const LongSet& e = StatMotifAbsRet.Classes;
    // The set is read from 1 to Nombre inclusive.
    if (StatMotifAbsRetActif && e.Valeurs)
        for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    // Sorted so that SourceEcranStatMotif can compare the list directly with the classes it is
    // asked for.
    std::sort(v.begin(), v.end());
    return v;
}

SourceImpStatMotif SourceEcranStatMotif(const std::vector<uint32_t>& demandees) {
    if (!StatMotifAbsRetActif) return {};
    std::vector<uint32_t> classes = demandees;
    // unique() removes neighbours alone, hence the sort first: 7, 3, 7 becomes 3, 7. The result
    // also has the form of the view's own list.
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    const std::vector<uint32_t> ecran = ClassesEcranStatMotif();
    // Same classes as on screen: the rows already built are read and nothing is computed again.
    if (classes == ecran) return LireSourceStatMotifEcran(classes);
    // the reasons counted for the classes named, then the view's own statistics back
    ContexteClassesStatMotifEcran(classes);
    // The context is borrowed: set the classes, build, read, then put the view's classes back and
    // build again. Reading must come before the second build, which replaces the rows.
    ConstruireStatMotifAbsRet();
    SourceImpStatMotif s = LireSourceStatMotifEcran(classes);
    // Without this and the build after it, the screen would show the printout's classes under the
    // view's own title.
    ContexteClassesStatMotifEcran(ecran);
    ConstruireStatMotifAbsRet();
    return s;
}


bool LancerImpStatMotifAbsRet(bool requeteSeule) {
    const uint8_t v = VueStatAbsenceRetard();
    // Refused unless the form is shown, the context active and the host on one of the two reason
    // views.
    if (!FicheStatMotifAbsRet() || !StatMotifAbsRetActif || (v != kVueTauxMotifAbs && v != kVueTauxMotifRet)) return false;
    // The caller only asks whether printing is possible; nothing is opened.
    if (requeteSeule) return true;
    DemandeImpStatMotif d;
    d.Retards = VueRetardsStatMotifEcran();
    if (FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(d.Periode);
    d.Classes = ClassesEcranStatMotif();
    d.NombreMotifs = CompterLignesStatMotif();
    // A function and not ready figures: the print form can ask for other classes later, while the
    // view is still there.
    d.Source = SourceEcranStatMotif;
    // The view's number is captured by value, so the answer turns false when the user moves to the
    // other reason view, although the same form serves both.
    d.Courante = [vue = v] { return FicheStatMotifAbsRet() && StatMotifAbsRetActif && VueStatAbsenceRetard() == vue; };
    return OuvrirFicheImpression<TFicheImpStatMotifAbsRet>(std::move(d));
}

void InitialiserStatMotifAbsRet() {
    ColonneTriStatMotif = NomsColonnesStatMotif[0];
    // Both views get the same routines; which one is meant is settled when the view is posed.
    for (uint8_t vue : {kVueTauxMotifAbs, kVueTauxMotifRet}) {
        TVueCoquille v;
        v.Activer = [](QWidget* hote, int32_t) { AfficherStatMotifAbsRet(hote); };
        v.Desactiver = [] { RetirerStatMotifAbsRet(); };
        v.Actualiser = [](int32_t) { ActualiserStatMotifAbsRet(); };
        v.Redimensionner = [] { DisposerStatMotifAbsRet(); };
        InscrireVueStatAbsenceRetard(vue, std::move(v));
    }
    DefinirCalculTauxEtablissementStatAbsenceRetard(PatienterTauxEtablissementStatMotif);
    // Gives 0 while no context is active, even if the host still names a view.
    VieScolaireEcrans.VueCourante = [] { return StatMotifAbsRetActif ? int(VueStatAbsenceRetard()) : 0; };
    // The lambda picks the form without argument; the bare name has two overloads and could not be
    // assigned directly. It reads the classes table's current class.
    VieScolaireEcrans.TauxMoyenClasseStatMotif = [] { return TauxMoyenClasseStatMotif(); };
    VieScolaireEcrans.NombreRetardsClasseStatMotif = [] { return NombreRetardsClasseStatMotif(); };
}

void FinaliserStatMotifAbsRet() {
    ecranStatMotif.Finaliser();
    // Returns at once if the withdrawal has already given the callback back, so it can be called
    // again here.
    RendreListeClassesStatMotifEcran();
    LibererStatMotifAbsRet();
    DefinirCalculTauxEtablissementStatAbsenceRetard(nullptr);
    // A default object supplies the callbacks' initial values, so the shared table keeps no
    // pointer to this view's functions.
    const VieScolairePourEcrans defaut;
    VieScolaireEcrans.VueCourante = defaut.VueCourante;
    VieScolaireEcrans.TauxMoyenClasseStatMotif = defaut.TauxMoyenClasseStatMotif;
    VieScolaireEcrans.NombreRetardsClasseStatMotif = defaut.NombreRetardsClasseStatMotif;
    ColonneTriStatMotif = NomsColonnesStatMotif[0];
}

} // namespace tvl
