/*
 * Shows a followed subject's averages over the history years in one form, docked either in the
 * results page or in the pupil file. A chooser at the left supplies the subject; each refresh
 * reads it, has the shared follow-up context rebuilt, keeps the resulting lines in order, then
 * redeclares the columns whose drawing callbacks read that context. Four lists are kept aligned:
 * the subjects, the general averages under them, and a graph beside each. Module-level state
 * records the host, the kind followed and whether the screen is open, so opening must come before
 * refreshing or laying out, which otherwise return at once.
 */
#include "results/history/EcnAffNoteHistorique.h"

#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDessin.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "people/ListeMetaMatiere.h"
#include "people/ListeProfesseurs.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "results/history/DemandeImpSuiviEcran.h"
#include "results/history/EcnListeAnciensEleves.h"
#include "results/history/EcnNiveauxEtClasses.h"
#include "results/history/SousVuesHistorique.h"
#include "results/history/TypeSuiviHistorique.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

// The kind is handed to SuiviPluriannuelConstruire as the same number the screen uses, with no
// conversion. Should the two sets of constants drift apart, a choice in the combo would build
// another kind of follow-up, so the build is stopped here instead.
static_assert(kSuiviEleve == kSuiviPluriEleve && kSuiviClasseOuNiveau == kSuiviPluriClasseOuNiveau &&
              kSuiviProfesseur == kSuiviPluriProfesseur && kSuiviMatiereReference == kSuiviPluriMatiere &&
              kSuiviAncienEleve == kSuiviPluriAncienEleve);

TFicheAffichageNoteHistorique* FicheAffichageNoteHistorique = nullptr;
// The screen's own context. SuiviPluriannuelCourant is pointed at it on opening and again on each
// refresh, and the drawing callbacks hold references to it, which stay valid because it is a
// global and outlives the form.
ContexteSuiviPluriannuel ContexteEcranSuiviPluriannuel;

namespace {

constexpr TColor kVertTitreNH = 0x33CC00;
constexpr TColor kGrisTeteNH = 0xE2E2E2;
constexpr TColor kFondGeneralNH = 0xDFBFFF;
constexpr TColor kTraitRepereNH = 0x8999999;
// The subject list and the general list below it share the first two widths. Their columns line up
// only while both are declared with the same values, since horizontal scrolling is passed from one
// to the other by column number.
constexpr int kLargeurColonne0NH = 120, kLargeurColonneAnneeNH = 90, kLargeurGrapheNH = 150;
constexpr int kHauteurTitreNH = 20, kHauteurTitreSuiviNH = 22;
// DT_NOPREFIX keeps an ampersand in a subject or teacher name from being taken as an underline
// mark, and DT_VCENTER has effect only together with DT_SINGLELINE. Text too long for its cell
// ends in an ellipsis.
constexpr uint32_t kTexteNH = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS;

// One form serves both hosts, so a single flag says whether it is open, and DansFicheEleveNH says
// where. The callbacks of each host test the latter before acting, so that one host does not close
// or refresh the screen while the other holds it.
bool OuvertNH = false;
bool DansFicheEleveNH = false;
// True while the choosers are being exchanged after a change of kind. A refresh arriving in that
// interval skips the calculation and keeps the previous subject; the one full rebuild follows once
// the flag is down.
bool ChangementTypeNH = false;
QWidget* HoteNH = nullptr;
// What the build followed, for the title.
uint32_t SujetNH = 0;
// Kept beside SujetNH because a subject of 0 has two causes: nothing selected, or several records
// selected. The title tells them apart with this number.
int NombreSelectionnesNH = 0;

// Indexed by the kind itself: the combo's row number, the position here and the value of
// TypeSuiviHistorique are one and the same. A new kind has to be added at the matching place, and
// the count in RemplirComboNH raised.
const char* const kClesTypesNH[] = {"EcnAffNoteHistoriqueSuiviEleve", "EcnAffNoteHistoriqueSuiviClasse", "EcnAffNoteHistoriqueSuiviProf",
                                    "EcnAffNoteHistoriqueSuiviMatiere", "EcnAffNoteHistoriqueSuiviAncienEleve"};

bool TypeEleveNH() { return TypeSuiviHistorique == kSuiviEleve || TypeSuiviHistorique == kSuiviAncienEleve; }
// Pupils, present or former, have a second title row giving their class in each year; the other
// kinds have the year row alone. The conversion from displayed row to line rests on this count.
int LignesFixesNH() { return TypeEleveNH() ? 2 : 1; }
bool HistoriqueAAnneesNH() { return HistoriquesCompterAnnees() > 0; }

// Passes on just the settings that change the calculation. Those that affect display alone, such
// as SansGraphes, NomsProfesseurs and NombreClasses, are read where the screen is laid out or
// drawn.
ReglagesSuiviPluriannuel ReglagesNH(const ParametresHistorique& p) {
    ReglagesSuiviPluriannuel r;
    r.AnneesEleves = p.AnneesEleves;
    r.AnneesClasses = p.AnneesClasses;
    r.AnneesProfesseurs = p.AnneesProfesseurs;
    r.DerniereAnneeSeule = p.DerniereAnneeSeule;
    return r;
}

// The followed record of the kind, from its chooser; the number selected when that is not one.
uint32_t SujetDuTypeNH(int& nombre) {
    // Example: with three pupils selected, nombre becomes 3 and the result is 0, so nothing is
    // followed but the title can state the three. With one selected, nombre is 1 and its record is
    // returned. The level, class and reference subject choosers yield a single record, so their
    // count is 0 or 1.
    nombre = 0;
    switch (TypeSuiviHistorique) {
    case kSuiviEleve: {
        const TSelectionRessource& s = SelectionRessources[kVueRessourceEleves];
        nombre = int(s.Nombre());
        return nombre == 1 ? s.Premier() : 0;
    }
    case kSuiviClasseOuNiveau:
        nombre = NiveauOuClasseChoisi() != 0 ? 1 : 0;
        return NiveauOuClasseChoisi();
    case kSuiviProfesseur: {
        const TSelectionRessource& s = SelectionRessources[kVueRessourceProfesseurs];
        nombre = int(s.Nombre());
        return nombre == 1 ? s.Premier() : 0;
    }
    case kSuiviMatiereReference:
        nombre = MetaMatiereChoisie() != 0 ? 1 : 0;
        return MetaMatiereChoisie();
    case kSuiviAncienEleve: {
        const std::set<uint32_t>& s = AnciensElevesSelectionnes();
        nombre = int(s.size());
        return nombre == 1 ? *s.begin() : 0;
    }
    default:
        return 0;
    }
}

std::string NomEleveNH(uint32_t eleve) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    return e ? e->Nom.Texte() + " " + e->Prenom.Texte() : std::string();
}
std::string NomMetaNH(uint32_t meta) {
    // The label is preferred and the name stands in when the label is empty. A record that cannot
    // be read gives an empty text, as in the other name functions here.
    const auto m = LireEnregistrement<MetaMatiere>(meta);
    return m ? m->Libelle.Texte().empty() ? m->Nom.Texte() : m->Libelle.Texte() : std::string();
}
std::string NomNiveauNH(uint32_t niveau) {
    const auto n = LireEnregistrement<Niveau>(niveau);
    return n ? n->Nom.Texte() : std::string();
}
std::string NomClasseNH(uint32_t classe) {
    const auto k = LireEnregistrement<Classe>(classe);
    return k ? k->Nom.Texte() : std::string();
}

// Both no-value marks become an empty cell. Other codes still go through NoteEnTexte and appear as
// text, although DessinerBarresNH gives them no bar.
std::string TexteNoteNH(TNote n) { return n == kNoteSansValeur || n == kNoteSansValeurEncore ? std::string() : NoteEnTexte(n, true, false); }

// The pupil and teacher kinds' chooser: a column at the host's left holding the resource view (and
// under the classes, the pupils panel they fill).
constexpr int kLargeurListesNH = 290;
// A QPointer because the column is a child of the host: when the host is destroyed Qt deletes the
// column too and the pointer turns null, which makes MontrerListesNH create a new one.
QPointer<QWidget> ListesNH;
// The resource view this screen docked (0: none); another screen's view is left alone.
int VueRessourceNH = 0;
bool PanelElevesNH = false;
QMetaObject::Connection SuiviClassesNH;

// Undoes MontrerListesNH and can be called when nothing is docked. The selection signal is cut
// first, so taking the views out cannot refresh the pupils panel. The classes' title, hidden while
// docked here, is shown again for the next screen that uses that shared view.
void RetirerListesNH() {
    QObject::disconnect(SuiviClassesNH);
    if (PanelElevesNH) RetirerPanelElevesSelection();
    PanelElevesNH = false;
    if (VueRessourceNH == kVueRessourceClasses)
        if (TFicheListeRessources* classes = FicheListeClasses()) classes->PanelTitre->show();
    // The resource view is shared between screens. It is deselected only if it is still the one
    // docked here; if another screen has since selected its own, that one must stay.
    if (VueRessourceNH != 0 && VueRessourceCourante == VueRessourceNH) DeselectionnerVueRessource();
    VueRessourceNH = 0;
    if (ListesNH) ListesNH->hide();
}

void MontrerListesNH(int vue) {
    if (!ListesNH) {
        ListesNH = new QWidget(HoteNH);
        ListesNH->setObjectName("PanelListesSuiviPluriannuel");
    }
    // The host may differ from the one the column was created in. Qt hides a widget when its
    // parent is changed, hence the show() that follows; without it the docked view would stay
    // invisible.
    ListesNH->setParent(HoteNH);
    ListesNH->setGeometry(0, 0, kLargeurListesNH, HoteNH->height());
    ListesNH->show();
    SelectionnerVueRessource(vue, ListesNH, 1);
    VueRessourceNH = vue;
    // Teachers need nothing more. Classes do not give the followed subject themselves: they fill
    // the pupils panel below, and the subject is taken from the pupils' selection.
    if (vue != kVueRessourceClasses) return;
    if (TFicheListeRessources* classes = FicheListeClasses()) {
        classes->PanelTitre->hide();
        // The connection is kept so that RetirerListesNH can cut it. Were it left in place, each
        // return to the pupil kind would add another one on the same list, and one click would
        // refresh the panel several times.
        SuiviClassesNH = QObject::connect(classes->Liste, &QListWidget::itemSelectionChanged, ListesNH, [] {
            if (OuvertNH && PanelElevesNH) ActualiserPanelElevesSelection(true);
        });
    }
    AfficherPanelElevesSelection(ListesNH);
    PanelElevesNH = true;
}

// The left column's views: the classes over the upper third, the pupils panel under them; the
// teachers over the whole height.
void DisposerListesNH() {
    // Nothing is laid out unless the column is shown in the current host; it may exist hidden, or
    // still belong to an earlier host.
    if (!ListesNH || ListesNH->isHidden() || ListesNH->parentWidget() != HoteNH) return;
    const int h = HoteNH->height(), l = kLargeurListesNH - 10;
    ListesNH->setGeometry(0, 0, kLargeurListesNH, h);
    if (TypeSuiviHistorique == kSuiviEleve) {
        // For a host 900 high the classes take 300, and the pupils panel starts at 310 with the
        // remaining 590. Below a height of 180 the classes keep 60, and the pupils' height is held
        // at 0 rather than going negative.
        const int haut = std::max(60, h / 3);
        if (TFicheListeRessources* classes = FicheListeClasses(); classes && classes->parentWidget() == ListesNH)
            classes->setGeometry(5, 0, l, haut);
        if (PanelElevesNH && FicheListeElevesSelection) {
            FicheListeElevesSelection->PanelElevesSelection->SetBounds(5, haut + 10, l, std::max(0, h - haut - 10));
            FicheListeElevesSelection->PanelElevesSelectionPreResize();
        }
    } else if (TFicheListeProfesseurs* p = FicheListeProfesseurs(); p && p->PanelFenetreProfesseurs->parentWidget() == ListesNH) {
        p->PanelFenetreProfesseurs->SetBounds(5, 0, l, h);
    }
}

// The kind's chooser in the host, the others removed.
void MontrerChoixNH() {
    FermerListeNiveauxEtClasses();
    FermerListeAnciensEleves();
    if (ListeMetaMatieresAncree()) RetirerListeMetaMatieres();
    RetirerListesNH();
    if (DansFicheEleveNH || !HoteNH) return;
    switch (TypeSuiviHistorique) {
    case kSuiviEleve:
        MontrerListesNH(kVueRessourceClasses);
        break;
    case kSuiviProfesseur:
        MontrerListesNH(kVueRessourceProfesseurs);
        break;
    case kSuiviClasseOuNiveau:
        ListeNiveauxEtClassesMultiSelection = true;
        OuvrirListeNiveauxEtClasses(HoteNH);
        break;
    case kSuiviMatiereReference:
        AfficherListeMetaMatieres(HoteNH, false);
        break;
    case kSuiviAncienEleve:
        OuvrirListeAnciensEleves(HoteNH);
        break;
    default:
        break;
    }
}

void RetirerChoixNH() {
    FermerListeNiveauxEtClasses();
    FermerListeAnciensEleves();
    if (ListeMetaMatieresAncree()) RetirerListeMetaMatieres();
    RetirerListesNH();
}

void RemplirComboNH(TFicheAffichageNoteHistorique& f) {
    // Signals are held back during filling. Adding the first item to an empty combo moves its
    // index from -1 to 0, which would run ComboTypeSuiviChange and switch the kind to the first
    // one before the wanted index is restored.
    QSignalBlocker bloque(f.ComboTypeSuivi);
    f.ComboTypeSuivi->clear();
    // A teacher's session and the pupil file offer the pupil kind alone. A kind remembered from a
    // wider list, for instance 3 when n is 1, falls back to the pupil kind so that the index set
    // below exists.
    const int n = ModeEnseignant() || DansFicheEleveNH ? 1 : 5;
    for (int i = 0; i < n; ++i) f.ComboTypeSuivi->addItem(win::ToQString(TraduireCle(kClesTypesNH[i])));
    if (TypeSuiviHistorique >= n) TypeSuiviHistorique = kSuiviEleve;
    f.ComboTypeSuivi->setCurrentIndex(TypeSuiviHistorique);
}

void TitreNH(TFicheAffichageNoteHistorique& f) {
    std::string titre;
    TColor encre = clWhite;
    // Without a subject the title stays empty, except in the pupil file. There, several pupils
    // give their count in white, and no pupil gives a red prompt asking for a class, a group or a
    // pupil, depending on the current resource view and whether anything is selected in it.
    if (SujetNH == 0) {
        if (DansFicheEleveNH && TypeSuiviHistorique == kSuiviEleve) {
            if (NombreSelectionnesNH > 1) {
                titre = "   " + std::to_string(NombreSelectionnesNH) + " " + TraduireCle("EcnAffNoteHistoriqueTitreMultiSelection");
            } else {
                encre = clRed;
                const int genre = SelectionRessources.Genre;
                const char* cle = genre == kVueRessourceClasses && SelectionRessources.Courante().Nombre() == 0 ? "EcnAffNoteHistoriqueSelectionnezClasse"
                                  : genre == kVueRessourceGroupes && SelectionRessources.Courante().Nombre() == 0
                                      ? "EcnAffNoteHistoriqueSelectionnezGroupe"
                                      : "EcnAffNoteHistoriqueSelectionnezEleve";
                titre = "   " + TraduireCle(cle);
            }
        }
    } else {
        switch (TypeSuiviHistorique) {
        case kSuiviClasseOuNiveau:
            // A level and a class arrive as the same kind of number. NiveauChoisi, noted when the
            // context was last filled, says which table the number belongs to; reading the wrong
            // one would show an unrelated name.
            titre = ContexteEcranSuiviPluriannuel.NiveauChoisi ? TraduireCle("EcnAffNoteHistoriqueSuiviPluriNiv") + " " + NomNiveauNH(SujetNH)
                                                               : TraduireCle("EcnAffNoteHistoriqueSuiviPluriClasse") + " " + NomClasseNH(SujetNH);
            break;
        case kSuiviProfesseur:
            titre = TraduireCle("EcnAffNoteHistoriqueSuiviPluriProf") + " " + FormaterNomProfesseur(SujetNH, false, 0);
            break;
        case kSuiviMatiereReference:
            titre = TraduireCle("EcnAffNoteHistoriqueSuiviPluriNivEtClasse") + " " + NomMetaNH(SujetNH);
            break;
        default:
            titre = TraduireCle("EcnAffNoteHistoriqueSuiviPluri") + " " + NomEleveNH(SujetNH) + " " + TraduireCle("EcnAffNoteHistoriqueParMatiere");
            break;
        }
    }
    f.LabelTitre->Font().SetColor(encre);
    f.LabelTitre->SetCaption(titre);
}

// Draws one bar per year, in the order of annees, centred in the graph column and standing on the
// bottom of the rectangle. The values may be fewer than the years; the loop then stops at the
// shorter of the two.
void DessinerBarresNH(TCanvas& c, const TRect& ligne, const std::vector<TNote>& valeurs, const std::vector<uint32_t>& annees, int hauteurLigne) {
    const int n = int(annees.size());
    if (n == 0) return;
    // Up to six years have bars of 20 pixels; beyond that 140 pixels are shared out. Six years
    // take 120 pixels and leave 15 on each side, ten years take 14 each, 140 in all, and leave 5.
    const int largeurBarre = n < 7 ? 20 : 140 / n;
    const int gauche = ligne.Left + (kLargeurGrapheNH - largeurBarre * n) / 2;
    // Whole pixels per point, with 20 points spread over two lines. A line height of 19 gives 40 /
    // 20 = 2, so a 20 is 40 pixels high. The integer division rounds down, which keeps the bars
    // inside the two lines.
    const int unite = (2 * hauteurLigne + 2) / 20;
    const int bas = ligne.Bottom - 1;
    const uint32_t courante = SuiviPluriannuelAnneeCourante();
    for (int i = 0; i < n && size_t(i) < valeurs.size(); ++i) {
        const TNote v = valeurs[size_t(i)];
        // a code (absent, exempt...) would read as 255 points: only numbers get a bar
        if (!NoteEstNumerique(v)) continue;
        // Units and hundredths are scaled apart, the latter rounded to the nearest pixel. For
        // 12.50 at 2 pixels a point: 24 + (100 + 50) / 100 = 25.
        const int hauteur = NoteUnites(v) * unite + (NoteCentiemes(v) * unite + 50) / 100;
        const TRect barre{gauche + i * largeurBarre, bas - hauteur, gauche + (i + 1) * largeurBarre, bas};
        c.Brush.Color = CouleurAnneeSuivi(annees[size_t(i)], courante);
        c.FillRect(barre);
        c.Brush.Color = clBlack;
        c.FrameRect(barre);
    }
    // The reference line marks 10 points on the same scale as the bars, and is drawn last so that
    // it stays visible across them.
    c.Pen.Color = kTraitRepereNH;
    c.MoveTo(ligne.Left + 10, bas - 10 * unite);
    c.LineTo(ligne.Right - 10, bas - 10 * unite);
}

} // namespace

// ---------------------------------------------------------------- the form
TFicheAffichageNoteHistorique::TFicheAffichageNoteHistorique(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageNoteHistorique");
    SetCaption("FicheAffichageNoteHistorique");
    PanelAffichageNoteHistorique = vcl::Child<TVyxPanel>(this, "PanelAffichageNoteHistorique");
    PanelAffichageNoteHistorique->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreSuivi = vcl::Child<TVyxPanel>(PanelAffichageNoteHistorique, "PanelTitreSuivi");
    PanelTitreSuivi->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreSuivi->SetColor(kVertTitreNH);
    ComboTypeSuivi = vcl::Child<QComboBox>(PanelTitreSuivi, "ComboTypeSuivi");
    // Also fires when code changes the index, not just on a user's choice; RemplirComboNH
    // therefore blocks the combo's signals while it works.
    QObject::connect(ComboTypeSuivi, &QComboBox::currentIndexChanged, this, [this](int) { ComboTypeSuiviChange(); });
    PanelTitre = vcl::Child<TVyxPanel>(PanelAffichageNoteHistorique, "PanelTitre");
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre->SetColor(clBlack);
    LabelTitre = vcl::Child<TLabel>(PanelTitre, "LabelTitre");
    LabelTitre->SetAutoSize(false);
    LabelTitre->Font().SetColor(clWhite);
    LabelTitre->Font().SetStyle(fsBold);
    BtnParametres = vcl::Child<TVyxSpeedButton>(PanelTitre, "BtnParametres");
    BtnParametres->SetCaption("...");
    BtnParametres->SetHint(TraduireCle("EcnAffNoteHistoriqueParamDAffichage"));
    BtnParametres->OnClick = [this](vcl::TObject*) { BtnParametresClick(); };
    PanelNotes = vcl::Child<TVyxPanel>(PanelAffichageNoteHistorique, "PanelNotes");
    PanelNotes->SetBevelOuter(TBevelCut::bvNone);
    ListeHistorique = vcl::Child<TVyxStringList>(PanelNotes, "ListeHistorique");
    ListeHistoriqueGenerale = vcl::Child<TVyxStringList>(PanelNotes, "ListeHistoriqueGenerale");
    LabelInformation = vcl::Child<TLabel>(PanelAffichageNoteHistorique, "LabelInformation");
    LabelInformation->SetAutoSize(false);
    LabelInformation->SetWordWrap(true);
    PanelGraphe = vcl::Child<TVyxPanel>(PanelNotes, "PanelGraphe");
    PanelGraphe->SetBevelOuter(TBevelCut::bvNone);
    ListeGrapheHistorique = vcl::Child<TVyxStringList>(PanelGraphe, "ListeGrapheHistorique");
    ListeGrapheHistoriqueGenerale = vcl::Child<TVyxStringList>(PanelGraphe, "ListeGrapheHistoriqueGenerale");
    for (TVyxStringList* l : {ListeHistorique, ListeHistoriqueGenerale, ListeGrapheHistorique, ListeGrapheHistoriqueGenerale}) {
        l->Editable = false;
        l->SetVyxOptions(0);
        l->ShowVyxHint = true;
    }
    ListeHistorique->OnVyxHint = [this](vcl::TObject*, int col, int row) { return BulleCellule(col, row); };
    ListeHistoriqueGenerale->OnVyxHint = [this](vcl::TObject*, int col, int) { return BulleGenerale(col); };
    ListeGrapheHistorique->SetScrollBars(TScrollStyle::ssNone);
    // The subject list leads the scrolling: its first visible row is passed to the graphs and its
    // first visible column to the general averages. Without this the bars and general figures
    // would stand beside the wrong subjects or years.
    ListeHistorique->OnTopLeftChanged = [this](vcl::TObject*) {
        ListeGrapheHistorique->EcrirePremiereLigneVisible(ListeHistorique->TopRow());
        ListeHistoriqueGenerale->EcrirePremiereColVisible(ListeHistorique->LeftCol());
    };
}

TFicheAffichageNoteHistorique::~TFicheAffichageNoteHistorique() {
    if (FicheAffichageNoteHistorique == this) FicheAffichageNoteHistorique = nullptr;
}

// Each line takes two displayed rows, the upper one being at an even distance from the title rows.
// The answer has meaning only below those rows, so the drawing code checks LigneDeLigneAffichee
// first.
bool TFicheAffichageNoteHistorique::LigneHaute(int row) const { return (row - ListeHistorique->FixedRows()) % 2 == 0; }

// Returns null for a title row or a row past the last line. With two title rows, displayed row 5
// is at distance 3: 3 / 2 gives the second line, and the remainder makes it that line's lower row.
const LigneSuiviPluriannuel* TFicheAffichageNoteHistorique::LigneDeLigneAffichee(int row) const {
    const int n = row - ListeHistorique->FixedRows();
    if (n < 0) return nullptr;
    const size_t i = size_t(n / 2);
    return i < Lignes.size() ? Lignes[i] : nullptr;
}

// The first column and the title rows have no hint. Elsewhere the text explains what the average
// covers, which depends on the kind and, for teachers and reference subjects, on whether the row
// is a group heading (Tete) or one of its details.
std::string TFicheAffichageNoteHistorique::BulleCellule(int col, int row) const {
    if (col < 1) return {};
    const LigneSuiviPluriannuel* l = LigneDeLigneAffichee(row);
    if (!l) return {};
    switch (TypeSuiviHistorique) {
    case kSuiviClasseOuNiveau:
        return ContexteEcranSuiviPluriannuel.NiveauChoisi ? TraduireCle("EcnAffNoteHistoriqueBulleMatiereElevesNiveau") : std::string();
    case kSuiviProfesseur:
        return TraduireCle(l->Tete ? "EcnAffNoteHistoriqueBulleMoyenneNiveaux" : "EcnAffNoteHistoriqueBulleNiveauEleves");
    case kSuiviMatiereReference:
        return l->Tete ? TraduireCle("EcnAffNoteHistoriqueBulleMoyenneClasses") : std::string();
    default:
        return {};
    }
}

std::string TFicheAffichageNoteHistorique::BulleGenerale(int col) const {
    if (col < 1) return {};
    return TraduireCle(TypeSuiviHistorique == kSuiviMatiereReference ? "EcnAffNoteHistoriqueBulleGeneraleNiveaux"
                                                                     : "EcnAffNoteHistoriqueBulleGeneraleMatieres");
}

// Rebuilds the columns of the four lists from the current context and lines. The callbacks copy
// the settings, the current year and the pupil flag at this moment, so a changed setting shows
// only after another call; the averages themselves are read through the reference at each paint.
void TFicheAffichageNoteHistorique::DeclarerColonnes() {
    const ContexteSuiviPluriannuel& c = ContexteEcranSuiviPluriannuel;
    const ParametresHistorique p = AdministrationEcrans.ParametresAffichageHistorique();
    const uint32_t courante = SuiviPluriannuelAnneeCourante();
    const bool eleve = TypeEleveNH();
    // With no years or no lines there are no title rows, and the row count below comes to 0. The
    // same number is given to the subject list and to its graph, which keeps their rows facing
    // each other.
    const int fixes = c.Annees.empty() || Lignes.empty() ? 0 : LignesFixesNH();

    TVyxStringList* t = ListeHistorique;
    t->SupprimerColonnes();
    auto titre = [this, courante, &c](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) {
        TCanvas& k = liste->Canvas();
        if (col == 0) {
            const std::string texte = TraduireCle(row == 0 ? "EcnAffNoteHistoriqueAnnee" : "EcnAffNoteHistoriqueClasse");
            DessinerTexteCelluleCouleurs(k, r, liste->FixedColor(), clBlack, true, texte, DT_LEFT | kTexteNH);
            return;
        }
        // Column 0 holds the names, so column 1 is year 0 of the context. The bound check covers a
        // paint that comes with columns declared for more years than the context now holds.
        const size_t a = size_t(col - 1);
        if (a >= c.Annees.size()) return;
        if (row == 0) {
            DessinerTexteCelluleCouleurs(k, r, CouleurAnneeSuivi(c.Annees[a], courante), clBlack, true, LibelleAnneeSuivi(c.Annees[a]),
                                         DT_CENTER | kTexteNH);
        } else {
            DessinerTexteCelluleCouleurs(k, r, liste->FixedColor(), clBlack, false, LireClasseEleveAnnee(c.Annees[a]), DT_CENTER | kTexteNH);
        }
    };
    auto cellule = [this, eleve, p, &c](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) {
        TCanvas& k = liste->Canvas();
        const LigneSuiviPluriannuel* l = LigneDeLigneAffichee(row);
        if (!l) return;
        const bool haute = LigneHaute(row);
        const TColor fond = l->Tete ? kGrisTeteNH : clWhite;
        if (col == 0) {
            std::string texte;
            int retrait = 2;
            if (eleve) {
                texte = haute ? NomMetaNH(l->Enregistrement) : TraduireCle("EcnAffNoteHistoriqueMoyenneClasse");
            } else if (haute) {
                switch (TypeSuiviHistorique) {
                case kSuiviClasseOuNiveau: texte = NomMetaNH(l->Enregistrement); break;
                case kSuiviProfesseur:
                    texte = l->Tete ? NomMetaNH(l->Enregistrement) : NomNiveauNH(l->Enregistrement);
                    // Headings are set in by 5 pixels and details by 14, which shows the grouping:
                    // reference subject then levels for a teacher, level then classes for a
                    // reference subject.
                    retrait = l->Tete ? 5 : 14;
                    break;
                case kSuiviMatiereReference:
                    texte = l->Tete ? NomNiveauNH(l->Enregistrement) : NomClasseNH(l->Enregistrement);
                    retrait = l->Tete ? 5 : 14;
                    break;
                default: break;
                }
            }
            k.Brush.Color = fond;
            k.FillRect(r);
            k.Font.SetStyle(haute ? fsBold : 0);
            k.Font.SetColor(clBlack);
            DessinerTexteCellule(k, r, retrait, 0, texte, DT_LEFT | kTexteNH);
            k.Font.SetStyle(0);
            return;
        }
        const size_t a = size_t(col - 1);
        if (a >= c.Annees.size()) return;
        std::string texte;
        bool gras = haute;
        if (eleve) {
            // For a pupil the two rows compare like with like: the pupil's average in bold above,
            // the class average below. The other kinds use the lower row for information about the
            // year instead.
            const std::vector<TNote>& v = haute ? l->Moyennes : l->MoyennesClasse;
            if (a < v.size()) texte = TexteNoteNH(v[a]);
        } else if (haute) {
            if (a < l->Moyennes.size()) texte = TexteNoteNH(l->Moyennes[a]);
        } else {
            gras = false;
            // ParAnnee changes meaning with the kind: a teacher's record for classes, levels and
            // reference subjects, a number of classes for a teacher. Zero means nothing to show. A
            // teacher's detail row with 3 shows "3" and the plural word, with 1 the singular; each
            // text appears only if its setting is on.
            const uint32_t x = a < l->ParAnnee.size() ? l->ParAnnee[a] : 0;
            if (p.NomsProfesseurs && (TypeSuiviHistorique == kSuiviClasseOuNiveau || TypeSuiviHistorique == kSuiviMatiereReference) && x != 0)
                texte = FormaterNomProfesseur(x, false, 0);
            else if (p.NombreClasses && TypeSuiviHistorique == kSuiviProfesseur && !l->Tete && x != 0)
                texte = std::to_string(x) + " " + TraduireCle(x == 1 ? "EcnAffNoteHistorique1Classe" : "EcnAffNoteHistoriqueClasses");
        }
        DessinerTexteCelluleCouleurs(k, r, fond, clBlack, gras, texte, DT_CENTER | kTexteNH);
    };
    t->AjouterColonne("0", kLargeurColonne0NH, titre, nullptr, cellule, TEditionColonne(), " ");
    t->AfficherColonneNommee("0", true);
    for (size_t a = 0; a < c.Annees.size(); ++a) {
        const std::string nom = std::to_string(a + 1);
        t->AjouterColonne(nom, kLargeurColonneAnneeNH, titre, nullptr, cellule, TEditionColonne(), " ");
        t->AfficherColonneNommee(nom, true);
    }
    t->SetFixedRows(fixes);
    t->SetFixedCols(fixes ? 1 : 0);
    // Two rows per line plus the titles: six lines for a pupil make 2 * 6 + 2 = 14 rows.
    t->SetRowCount(2 * int(Lignes.size()) + fixes);

    TVyxStringList* g = ListeHistoriqueGenerale;
    g->SupprimerColonnes();
    auto generale = [eleve, &c](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) {
        TCanvas& k = liste->Canvas();
        std::string texte;
        if (col == 0) {
            texte = row == 0 ? TraduireCle("EcnAffNoteHistoriqueMoyenneGenerale") : std::string();
        } else {
            const size_t a = size_t(col - 1);
            const std::vector<TNote>& v = row == 0 ? c.MoyennesGenerales : c.MoyennesGeneralesClasse;
            // The second general row is the class's and has a value for pupils alone. For the
            // other kinds it stays blank, but it is still painted, which gives the graph beside it
            // its two-line height.
            if (eleve || row == 0) texte = a < v.size() ? TexteNoteNH(v[a]) : std::string();
        }
        DessinerTexteCelluleCouleurs(k, r, kFondGeneralNH, clBlack, row == 0, texte, (col == 0 ? DT_LEFT : DT_CENTER) | kTexteNH);
    };
    g->AjouterColonne("Gen0", kLargeurColonne0NH, generale, nullptr, generale, TEditionColonne(), " ");
    g->AfficherColonneNommee("Gen0", true);
    for (size_t a = 0; a < c.Annees.size(); ++a) {
        const std::string nom = "Gen" + std::to_string(c.Annees[a]);
        g->AjouterColonne(nom, kLargeurColonneAnneeNH, generale, nullptr, generale, TEditionColonne(), " ");
        g->AfficherColonneNommee(nom, true);
    }
    g->SetFixedRows(0);
    g->SetFixedCols(fixes ? 1 : 0);
    g->SetRowCount(2);
    g->SetScrollBars(TScrollStyle::ssNone);

    TVyxStringList* b = ListeGrapheHistorique;
    b->SupprimerColonnes();
    const std::string titreGraphe = TraduireCle("EcnAffNoteHistoriqueGraphes");
    b->AjouterColonne(
        "Graphe", kLargeurGrapheNH,
        [titreGraphe](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
            DessinerTexteCelluleCouleurs(liste->Canvas(), r, liste->FixedColor(), clBlack, true, row == 0 ? titreGraphe : std::string(),
                                         DT_CENTER | kTexteNH);
        },
        nullptr,
        [this, &c](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
            TCanvas& k = liste->Canvas();
            const LigneSuiviPluriannuel* l = LigneDeLigneAffichee(row);
            k.Brush.Color = l && l->Tete ? kGrisTeteNH : clWhite;
            k.FillRect(r);
            if (!l) return;
            // the bars stand over the row's two lines: each line paints its part of them
            const int h = liste->DefaultRowHeight();
            TRect deux = r;
            // Both rows must arrive at the same rectangle, or the two halves of a bar would not
            // meet. With rows 18 high and a 1-pixel line, the upper one at 100 to 118 is stretched
            // down to 137, and the lower one at 119 to 137 is stretched up to 100.
            if (LigneHaute(row)) deux.Bottom = r.Bottom + h + liste->ListLineWidth();
            else deux.Top = r.Top - h - liste->ListLineWidth();
            DessinerBarresNH(k, deux, l->Moyennes, c.Annees, h);
        },
        TEditionColonne(), " ");
    b->AfficherColonneNommee("Graphe", true);
    b->SetFixedRows(fixes);
    b->SetFixedCols(0);
    b->SetRowCount(2 * int(Lignes.size()) + fixes);

    TVyxStringList* bg = ListeGrapheHistoriqueGenerale;
    bg->SupprimerColonnes();
    bg->AjouterColonne(
        "GrapheGen", kLargeurGrapheNH, nullptr, nullptr,
        [&c](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
            TCanvas& k = liste->Canvas();
            k.Brush.Color = kFondGeneralNH;
            k.FillRect(r);
            // The bars are measured from the bottom of the second row and may rise above it into
            // the first, so they are drawn with that row and not with the first, whose background
            // would otherwise cover them.
            if (row == 1) DessinerBarresNH(k, r, c.MoyennesGenerales, c.Annees, liste->DefaultRowHeight());
        },
        TEditionColonne(), " ");
    bg->AfficherColonneNommee("GrapheGen", true);
    bg->SetFixedRows(0);
    bg->SetRowCount(2);
    bg->SetScrollBars(TScrollStyle::ssNone);
}

void TFicheAffichageNoteHistorique::ComboTypeSuiviChange() {
    const int i = ComboTypeSuivi->currentIndex();
    // An index of -1 means an empty combo, and an unchanged kind needs no work.
    if (i < 0 || i == TypeSuiviHistorique) return;
    TypeSuiviHistorique = uint8_t(i);
    ChangementTypeNH = true;
    // Opening a chooser can select a row and call for a refresh at once. The flag keeps such a
    // call from calculating with a half-installed chooser; the refresh at the end does the work
    // once, after the sizes are settled.
    MontrerChoixNH();
    ChangementTypeNH = false;
    AdapterTailleEcran(true);
    ActualiserAffichageNoteHistorique(true);
}

void TFicheAffichageNoteHistorique::BtnParametresClick() {
    // the dialog refreshes the follow-up as it closes
    if (BtnParametres->Enabled()) OuvrirParametresHistorique();
}

// ---------------------------------------------------------------- open, close, refresh
void OuvrirAffichageNoteHistorique(QWidget* hote, bool ficheEleve) {
    // A second opening is ignored while the screen is held by either host, so it has to be closed
    // before it can move from one to the other.
    if (OuvertNH || !hote) return;
    OuvertNH = true;
    EcransAncres.SuiviPluriannuel = true;
    DansFicheEleveNH = ficheEleve;
    HoteNH = hote;
    // Ctrl+P prints the follow-up of the results tab; the pupil file's tab prints the pupil's documents
    if (!ficheEleve) InscrireDemandeImpSuiviPluriannuel(LireDemandeImpSuiviEcran);
    if (!FicheAffichageNoteHistorique) FicheAffichageNoteHistorique = new TFicheAffichageNoteHistorique();
    TFicheAffichageNoteHistorique& f = *FicheAffichageNoteHistorique;
    // Only the inner panel is shown in the host. The form stays an unseen owner of the panel's
    // controls and callbacks, and takes the panel back on closing.
    f.PanelAffichageNoteHistorique->setParent(hote);
    f.PanelAffichageNoteHistorique->show();
    // activation: the screen's context current, the kinds offered, the kind's chooser
    SuiviPluriannuelCourant = &ContexteEcranSuiviPluriannuel;
    // The kind is fixed before the combo is filled, because RemplirComboNH selects the row
    // matching it.
    if (ficheEleve) TypeSuiviHistorique = kSuiviEleve;
    RemplirComboNH(f);
    f.PanelTitreSuivi->setVisible(!ficheEleve);
    MontrerChoixNH();
    ActualiserAffichageNoteHistorique(true);
}

void FermerAffichageNoteHistorique() {
    if (!OuvertNH) return;
    // Lowered before anything is taken apart: removing the choosers can change selections, and a
    // refresh called from there then returns without touching the form.
    OuvertNH = false;
    EcransAncres.SuiviPluriannuel = false;
    InscrireDemandeImpSuiviPluriannuel(nullptr);
    if (!DansFicheEleveNH) RetirerChoixNH();
    // The follow-up is released only if the current context is this screen's; if another context
    // has been made current, its data are not this screen's to release.
    if (SuiviPluriannuelCourant == &ContexteEcranSuiviPluriannuel) SuiviPluriannuelLiberer();
    SuiviPluriannuelCourant = nullptr;
    if (TFicheAffichageNoteHistorique* f = FicheAffichageNoteHistorique) {
        // Lignes holds bare pointers obtained from the follow-up, so it is emptied as the
        // follow-up is let go; a late paint then finds no line rather than a stale address.
        f->Lignes.clear();
        f->PanelAffichageNoteHistorique->hide();
        // The panel goes back under the form so that it is deleted with it instead of remaining as
        // a hidden child of the host.
        f->PanelAffichageNoteHistorique->setParent(f);
        FicheAffichageNoteHistorique = nullptr;
        // Deletion waits for the event loop, which lets a handler of this form that is still
        // running finish. The global is cleared first, so reopening meanwhile creates a new form,
        // and the destructor's test leaves that new one alone.
        f->deleteLater();
    }
    HoteNH = nullptr;
    DansFicheEleveNH = false;
}

bool AffichageNoteHistoriqueOuvert() { return OuvertNH; }

void ActualiserAffichageNoteHistorique(bool recalculer) {
    TFicheAffichageNoteHistorique* f = FicheAffichageNoteHistorique;
    if (!OuvertNH || !f) return;
    const ParametresHistorique p = AdministrationEcrans.ParametresAffichageHistorique();
    const bool annees = HistoriqueAAnneesNH();
    f->PanelGraphe->setVisible(!p.SansGraphes && annees);
    f->ListeHistorique->SetScrollBars(f->PanelGraphe->isVisible() ? TScrollStyle::ssNone : TScrollStyle::ssVertical);
    int nombre = 0;
    // True also refills the chooser of the current kind. A chooser reporting its own selection
    // passes false, since refilling it would select again and call back here.
    if (recalculer) {
        if (TypeSuiviHistorique == kSuiviClasseOuNiveau) ConstruireListeNiveauxEtClasses();
        if (TypeSuiviHistorique == kSuiviMatiereReference && ListeMetaMatieresAncree()) RemplirListeMetaMatieres();
        if (TypeSuiviHistorique == kSuiviAncienEleve) ConstruireListeAnciensEleves();
    }
    ContexteSuiviPluriannuel& c = ContexteEcranSuiviPluriannuel;
    SuiviPluriannuelCourant = &c;
    // Read after the choosers are refilled, because refilling can alter what is selected.
    const uint32_t sujet = SujetDuTypeNH(nombre);
    if (!ChangementTypeNH) {
        c.Sujet = sujet;
        c.NiveauChoisi = TypeSuiviHistorique == kSuiviClasseOuNiveau && NiveauChoisiDansListe();
        c.Reglages = ReglagesNH(p);
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] { SuiviPluriannuelConstruire(TypeSuiviHistorique); });
    }
    SujetNH = c.Sujet;
    NombreSelectionnesNH = nombre;
    // after the build: its wait window gives the controls back their state when it goes
    bool bouton = annees;
    // For pupils the settings button needs exactly one selected; for the other kinds the existence
    // of history years is enough.
    if (TypeSuiviHistorique == kSuiviEleve || TypeSuiviHistorique == kSuiviAncienEleve) bouton = bouton && nombre == 1;
    f->BtnParametres->SetEnabled(bouton);
    f->BtnParametres->SetHint(TraduireCle(annees ? "EcnAffNoteHistoriqueParamDAffichage" : "EcnAffNoteHistoriquePourDisposer"));
    TitreNH(*f);
    f->Lignes = SuiviPluriannuelLignesEnOrdre(false);
    // Three outcomes: no history years at all gives an explanation and no title; no subject hides
    // both the table and the message; a subject without any line gives the message that there is
    // no average. Otherwise the columns are declared and the table shown.
    if (!annees) {
        f->PanelNotes->hide();
        f->LabelTitre->SetCaption("");
        f->LabelInformation->SetCaption(TraduireCle("EcnAffNoteHistoriquePourDisposer"));
        f->LabelInformation->show();
    } else if (SujetNH == 0 || f->Lignes.empty()) {
        f->PanelNotes->hide();
        f->LabelInformation->SetCaption(SujetNH != 0 ? TraduireCle("EcnAffNoteHistoriqueAucuneMoyenne") : std::string());
        f->LabelInformation->setVisible(SujetNH != 0);
    } else {
        f->LabelInformation->SetCaption("");
        f->LabelInformation->hide();
        f->PanelNotes->show();
        f->DeclarerColonnes();
    }
    // Has to follow the choice above. In Qt isVisible() is false for a child of a hidden panel, so
    // PanelGraphe counts as visible only once PanelNotes is shown, and the widths and scroll bars
    // depend on that.
    DimensionnerAffichageNoteHistorique();
    for (TVyxStringList* l : {f->ListeHistorique, f->ListeHistoriqueGenerale, f->ListeGrapheHistorique, f->ListeGrapheHistoriqueGenerale})
        l->update();
}

void DimensionnerAffichageNoteHistorique() {
    TFicheAffichageNoteHistorique* f = FicheAffichageNoteHistorique;
    if (!OuvertNH || !f || !HoteNH) return;
    const int w = HoteNH->width(), h = HoteNH->height();
    // Left edge of the follow-up, pushed right by whichever chooser is docked. Each chooser is
    // laid out before its geometry is read. The 290-wide column ends at pixel 289, so the
    // follow-up starts at 295, and a host 1000 wide leaves it 705.
    int gauche = 0;
    if (!DansFicheEleveNH && FicheListeNiveauxEtClasses && FicheListeNiveauxEtClasses->PanelFenetre->isVisible()) {
        DimensionnerListeNiveauxEtClasses();
        gauche = FicheListeNiveauxEtClasses->PanelFenetre->geometry().right() + 6;
    }
    if (!DansFicheEleveNH && ListeMetaMatieresAncree()) {
        DisposerListeMetaMatieres();
        if (FicheListeMetaMatiere()) gauche = std::max(gauche, FicheListeMetaMatiere()->geometry().right() + 6);
    }
    if (!DansFicheEleveNH && TypeSuiviHistorique == kSuiviAncienEleve) {
        DimensionnerListeAnciensEleves();
        // the former pupils' chooser takes the left part, as the other choosers do
        if (const TFicheListeAnciensEleves* a = FicheListeAnciensEleves; a && a->PanelFenetreAnciensEleves->parentWidget() == HoteNH &&
                                                                         !a->PanelFenetreAnciensEleves->isHidden())
            gauche = std::max(gauche, a->PanelFenetreAnciensEleves->geometry().right() + 6);
    }
    if (!DansFicheEleveNH && ListesNH && !ListesNH->isHidden() && ListesNH->parentWidget() == HoteNH) {
        DisposerListesNH();
        gauche = std::max(gauche, ListesNH->geometry().right() + 6);
    }
    const int largeur = std::max(0, w - gauche);
    f->PanelAffichageNoteHistorique->SetBounds(gauche, 0, largeur, h);
    int y = 0;
    if (f->PanelTitreSuivi->isVisible()) {
        f->PanelTitreSuivi->SetBounds(0, 0, largeur, kHauteurTitreSuiviNH);
        f->ComboTypeSuivi->setGeometry(2, 1, std::min(220, std::max(0, largeur - 4)), kHauteurTitreSuiviNH - 2);
        y = kHauteurTitreSuiviNH + 2;
    }
    f->PanelTitre->SetBounds(0, y, largeur, kHauteurTitreNH);
    f->LabelTitre->SetBounds(4, 2, std::max(0, largeur - 30), kHauteurTitreNH - 4);
    f->BtnParametres->SetBounds(std::max(0, largeur - kHauteurTitreNH), 0, kHauteurTitreNH, kHauteurTitreNH);
    // With the kind's bar shown, the notes start at 22 + 2 + 20 + 4 = 48; in the pupil file, where
    // that bar is hidden, at 24.
    y += kHauteurTitreNH + 4;
    f->LabelInformation->SetBounds(10, y + 10, std::max(0, largeur - 20), 60);
    const int zone = std::max(0, h - y);
    f->PanelNotes->SetBounds(0, y, largeur, zone);
    TVyxStringList* t = f->ListeHistorique;
    const int ligne = t->DefaultRowHeight(), trait = t->ListLineWidth();
    const int hauteurGenerale = 2 * ligne + 6;
    const bool graphes = f->PanelGraphe->isVisible();
    const int barre = t->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With graphs, 160 pixels are set aside for the 155 of the graph list and the gap before it.
    const int place = std::max(0, largeur - (graphes ? 160 : 0));
    // years that do not fit beside the graphs are reached by scrolling, the general row following
    const bool coupee = t->CalculerLargeurTotale() + 4 > place;
    t->SetScrollBars(graphes ? (coupee ? TScrollStyle::ssHorizontal : TScrollStyle::ssNone) : (coupee ? TScrollStyle::ssBoth : TScrollStyle::ssVertical));
    const int voulue = t->RowCount() * (ligne + trait) + 5 + (coupee ? barre : 0);
    // The table takes the height its rows want, but no more than leaves room for the general
    // averages below. Fourteen rows of 18 + 1 pixels want 271; in a smaller zone the table is cut
    // and defile becomes true.
    const int hauteurTable = std::max(0, std::min(voulue, zone - hauteurGenerale - 17));
    const bool defile = voulue > hauteurTable;
    const int largeurTable = std::min(t->CalculerLargeurTotale() + 4 + (defile && !graphes ? barre : 0), place);
    t->SetBounds(0, 0, largeurTable, hauteurTable);
    f->ListeHistoriqueGenerale->SetBounds(0, hauteurTable + 2, largeurTable, hauteurGenerale);
    const int largeurGraphe = 155 + (defile ? t->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
    f->PanelGraphe->SetBounds(largeurTable + 4, 0, largeurGraphe, hauteurTable + 2 + hauteurGenerale);
    // Shortened by the horizontal scroll bar when the table has one, so that both lists show the
    // same number of rows and their last rows stay level.
    f->ListeGrapheHistorique->SetBounds(0, 0, 155, std::max(0, hauteurTable - (coupee ? barre : 0)));
    f->ListeGrapheHistoriqueGenerale->SetBounds(0, hauteurTable + 2, 153, hauteurGenerale);
    // Resizing can change what is visible, so the two followers are set again to the table's
    // position.
    f->ListeGrapheHistorique->EcrirePremiereLigneVisible(t->TopRow());
    f->ListeHistoriqueGenerale->EcrirePremiereColVisible(t->LeftCol());
}

void InitialiserAffichageNoteHistorique() {
    ResultatsEcrans.HistoriqueOuvert = [] { return OuvertNH; };
    // called by a chooser whose selection changed (reference subjects, former pupils): the follow-up
    // rebuilt for it, the choosers left as they are, since rebuilding one selects again and calls back
    ResultatsEcrans.ActualiserAffichageNoteHistorique = [] { ActualiserAffichageNoteHistorique(false); };
    OperationsSousVueHistorique o;
    o.Ouvrir = [](QWidget* hote, uint32_t) { OuvrirAffichageNoteHistorique(hote, false); };
    // The history page and the pupil file both register callbacks for the same form. Each set
    // tests DansFicheEleveNH, so closing or resizing one host has no effect while the screen sits
    // in the other.
    o.Fermer = [] {
        if (!DansFicheEleveNH) FermerAffichageNoteHistorique();
    };
    o.Actualiser = [] {
        if (!DansFicheEleveNH) ActualiserAffichageNoteHistorique(true);
    };
    o.Dimensionner = [] {
        if (!DansFicheEleveNH) DimensionnerAffichageNoteHistorique();
    };
    InscrireSousVueHistorique(kSousVueHistoriqueSuivi, std::move(o));
    // a new pupil chosen in the panel; in the pupil file its own refresh comes through the tab
    InscrireSuiviEleveCourant(SuiviEleve::SuiviPluriannuel, [] {
        if (OuvertNH && !DansFicheEleveNH) ActualiserAffichageNoteHistorique(true);
    });
    InscrireEcranFicheEleve(kFicheSuiviPluriannuel,
                            VueEcran([](QWidget* hote) { OuvrirAffichageNoteHistorique(hote, true); },
                                     [] {
                                         if (DansFicheEleveNH) FermerAffichageNoteHistorique();
                                     },
                                     [](int32_t) {
                                         if (DansFicheEleveNH) ActualiserAffichageNoteHistorique(true);
                                     },
                                     [] {
                                         if (DansFicheEleveNH) DimensionnerAffichageNoteHistorique();
                                     }));
}

void FinaliserAffichageNoteHistorique() {
    // Closing comes first, while the choosers and the context it uses are still there. It also
    // clears the form's global, so the deletion further down concerns a form left without an open
    // screen.
    FermerAffichageNoteHistorique();
    const ResultatsPourEcrans defaut;
    // The default entries replace the callbacks set at initialisation, so that other screens no
    // longer reach this one after it has been shut down.
    ResultatsEcrans.HistoriqueOuvert = defaut.HistoriqueOuvert;
    ResultatsEcrans.ActualiserAffichageNoteHistorique = defaut.ActualiserAffichageNoteHistorique;
    InscrireSousVueHistorique(kSousVueHistoriqueSuivi, {});
    if (FicheAffichageNoteHistorique) {
        delete FicheAffichageNoteHistorique;
        FicheAffichageNoteHistorique = nullptr;
    }
    if (FicheListeNiveauxEtClasses) {
        delete FicheListeNiveauxEtClasses;
        FicheListeNiveauxEtClasses = nullptr;
    }
}

} // namespace tvl
