// The recap screen: its form, the kind from the rights, the criteria labels, the two lists with
// their columns, sort and cell hints, the titles, the layout by size class, and its docking as the
// recap page's view.
#include "schoollife/discipline/RecapitulatifSanctions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/vcl/Builder.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "schoollife/discipline/ImpRecapPunitionSanction.h"
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

// Names of the column each list is sorted on, kept outside the form so that a sort survives the
// form's removal. DeclarerColonnes reads them back, ListeSurTrierColonnes writes them, and
// start-up and shutdown both put the first column back.
std::string ColonneTriPunitionsRecap = "1_P", ColonneTriSanctionsRecap = "1_S";

using namespace vcl;

namespace {

// The column the list is sorted on, from 1; 0 when its sort cursor stands on none.
int ColonneTriImpRecapSanctions(const TVyxSortedStringList* l) {
    // Each list has a single sort cursor, so cursor 1 is the whole sort.
    const std::string nom = l->LireColonneTri(1);
    // An unknown name could give a negative number; the floor at 0 folds it into the "no sort"
    // answer that the print request and TrisRecapitulatifAffiche expect.
    return nom.empty() ? 0 : std::max(0, l->LireNumeroColonne(nom));
}

// A TColor is laid out as blue, green, red from the high byte down: here blue F0, green E1, red
// FF, a pale pink for the two total strips.
constexpr TColor kCouleurTotalRecapSanctions = 0x00F0E1FF;
constexpr uint32_t kFormatCelluleRecapSanctions = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
// Cap on a sort column's name when it is remembered. The names declared below are three characters
// long, so none of them is cut.
constexpr size_t kLongueurNomColonneRecapSanctions = 30;

// One column of a list. Nom identifies it for the sort cursor and for width changes, so it must be
// unique in its list. Titre is a translation key, resolved at each drawing and not when the column
// is declared.
struct ColonneRecapSanctions {
    const char* Nom;
    // Starting width in pixels; Dimensionner replaces it with the width for the current size
    // class.
    int Largeur;
    const char* Titre;
};
// The order matters: an entry's rank plus one is the column number passed to the cell text and
// sort routines, so "3_P" is column 3. Dimensionner also relies on it, pairing the first five
// entries with its own width array and giving "6_P" the remaining room.
constexpr ColonneRecapSanctions kColonnesPunitionsRecapSanctions[] = {
    {"1_P", 80, "TvlConstDate"},
    {"2_P", 80, "EcnAffRecapPunitionSanctionPunition"},
    {"3_P", 80, "TvlConstMotif"},
    {"4_P", 120, "EcnAffRecapPunitionSanctionDemandeur"},
    {"5_P", 100, "EcnAffRecapPunitionSanctionDureeHeure"},
    {"6_P", 120, "EcnAffRecapPunitionSanctionTravailAFaire"},
};
// Same rule as for the punishments: rank plus one is the column number. The first six entries
// receive fixed widths in Dimensionner and "7_S" absorbs what is left.
constexpr ColonneRecapSanctions kColonnesSanctionsRecapSanctions[] = {
    {"1_S", 80, "TvlConstDate"},
    {"2_S", 80, "EcnAffRecapPunitionSanctionSanction"},
    {"3_S", 80, "TvlConstMotif"},
    {"4_S", 120, "EcnAffRecapPunitionSanctionDecideur"},
    {"5_S", 120, "TvlConstPeriode"},
    {"6_S", 80, "TvlConstDuree"},
    {"7_S", 120, "EcnAffRecapPunitionSanctionCommentaire"},
};

// Widths by width size class 1 to 10.
using LargeursRecapSanctions = std::array<int, 10>;
// Indexed by size class minus one: class 4 reads index 3, a date column of 55 pixels.
constexpr LargeursRecapSanctions kLargeursDateRecapSanctions = {50, 50, 50, 55, 80, 80, 120, 120, 200, 200};
constexpr LargeursRecapSanctions kLargeursTexteRecapSanctions = {80, 80, 80, 120, 150, 150, 150, 200, 200, 400};
// Text widths for the sanction list when docked in the pupil file. They differ from the ordinary
// ones in classes 5 and 6, where a column takes 120 pixels instead of 150.
constexpr LargeursRecapSanctions kLargeursTexteFicheRecapSanctions = {80, 80, 80, 120, 120, 120, 150, 200, 200, 400};
constexpr LargeursRecapSanctions kLargeursDureePunitionRecapSanctions = {80, 80, 80, 80, 100, 120, 120, 120, 120, 120};
constexpr LargeursRecapSanctions kLargeursDureeSanctionRecapSanctions = {35, 35, 45, 60, 80, 100, 120, 120, 120, 120};

// State shared by the docking hooks, the form and the free functions at the end. It lives outside
// the form because the hooks need it before the form exists and after it has gone.
struct EtatRecapSanctions {
    // Kept up to date by ecranRecapSanctions, which receives its address; the entry points test it
    // to avoid docking the screen twice.
    bool Affichee = false;
    // docked as the pupil file's page rather than as the recap page's view
    bool EnRessources = false;
    // True while the period chooser is docked by this screen. SurRetirer tests it so as not to
    // remove a chooser that another screen had docked.
    bool PeriodeAffichee = false;
    // the resource view that was current before the screen made the classes current
    int GenreRessourceAvant = 0;
    // Also written through ecranRecapSanctions; null while no form exists.
    TFicheAffichageRecapPunitionSanction* Fiche = nullptr;
};
EtatRecapSanctions etatRecapSanctions;

// Makes a flat, named child panel with the given docking. Callers that pass alNone place the panel
// later, with SetBounds or by lending it to another page.
TVyxPanel* PanneauRecapSanctions(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

// The 10 pixel width is a mere start: auto-sizing stretches the label to its caption, and
// Dimensionner later uses that width to size the filter's panel.
vcl::TLabel* LibelleRecapSanctions(QWidget* parent, const char* nom, int x, int y) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom);
    l->SetBounds(x, y, 10, 14);
    l->SetAutoSize(true);
    return l;
}

TVyxSpeedButton* BoutonRecapSanctions(QWidget* parent, const char* nom, int x, int y) {
    TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(parent, nom);
    b->SetBounds(x, y, 18, 16);
    b->SetCaption("...");
    return b;
}

int ClasseLargeurRecapSanctions() {
    // Falls back to class 4 when the main window has no layout yet. The clamp keeps the value in 1
    // to 10, so that the class minus one is a valid index into the width tables.
    return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 10);
}

int ClasseHauteurRecapSanctions() {
    return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4, 1, 10);
}

uint8_t GenreRecapSanctions() { return GenreRecapitulatifSanctions; }

// The pupils the recap is about: in the pupil file's pupils view, the main list's; elsewhere those
// chosen in the docked pupil panel.
std::vector<uint32_t> ElevesRecapSanctions() {
    // Both conditions are needed: the pupil file can also be on its classes or groups view, and
    // then the pupils come from ElevesCourants as they do on the recap page.
    if (etatRecapSanctions.EnRessources && SelectionRessources.Genre == kVueRessourceEleves)
        return SelectionRessources[kVueRessourceEleves].OrdreSelection();
    return ElevesCourants();
}

// The pupil file reads the general period chooser's dates, the whole year before any choice.
void PeriodeFicheRecapSanctions() {
    double debut = AffichagePeriodes.Selection.DateDebut, fin = AffichagePeriodes.Selection.DateFin;
    // Both dates must be unset for the calendar's first and last days to replace them; if just one
    // of them is set, the pair is passed on as it stands.
    if (debut <= 0 && fin <= 0) {
        const CalendrierBase cal = LireCalendrier();
        debut = cal.PremierJour;
        fin = cal.DernierJour;
    }
    DefinirPeriodeRecapitulatifSanctions(debut, fin);
}
// The width the list's columns need with their lines and its border, plus the scroll bar when the
// rows overflow; whatever height the list has at that moment.
int LargeurBesoinRecapSanctions(TVyxSortedStringList* l, int ascenseur) {
    const TVyxStringList& g = *l->Liste;
    int largeur = 1;
    for (int c = 0; c < g.ColCount(); ++c) largeur += g.LireLargeurCol(c) + g.ListLineWidth();
    if (g.BorderStyle() == TBorderStyle::bsSingle) largeur += 4;
    return largeur + ascenseur;
}

bool AvecPunitionsRecapSanctions() { return GenreRecapSanctions() != kRecapSanctionsSeules; }
bool AvecSanctionsRecapSanctions() { return GenreRecapSanctions() != kRecapPunitionsSeules; }

// Shows a set of chosen names next to its button. LibelleEnsembleChoisi gets the names, the number
// of possible choices and the wording for "all", and gives back both a caption and a hint, so the
// two are set together.
void AfficherLibelleRecapSanctions(vcl::TLabel* label, const std::vector<std::string>& noms, uint32_t total, const char* cleToutes) {
    const LibelleCritere l = LibelleEnsembleChoisi(noms, total, TraduireCle(cleToutes));
    label->SetCaption(l.Texte);
    label->SetHint(l.Astuce);
}

// Paints a title cell. The background goes first because FillRect would cover the text, and the
// list's enabled state is passed on to the text drawing.
void DessinerTitreRecapSanctions(TVyxCustomList* liste, TRect& r, const char* cle) {
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    DessinerTexteCentreMultiligne(c, r, TraduireCle(cle), liste->isEnabled());
}

void CopierEnsembleRecapSanctions(const LongSet& de, LongSet& vers) {
    // Emptying the target first turns the union into a copy. Source and target must be two
    // different sets: with the same one, the source would be empty before being read.
    LongSetVider(vers);
    LongSetReunir(de, vers);
}

// Describes how the screen is docked, as a set of hooks that all branch on EnRessources. That flag
// must therefore be set before Afficher is called, as both display routines do.
TEcranAncre<TFicheAffichageRecapPunitionSanction> ecranRecapSanctions = [] {
    using F = TFicheAffichageRecapPunitionSanction;
    // The addresses of two fields of etatRecapSanctions are handed over, so that structure must
    // outlive this object and be declared before it.
    TEcranAncre<F> e(&etatRecapSanctions.Fiche, &etatRecapSanctions.Affichee);
    e.Panneaux = {&F::PanelAffichageRecapPunitionSanction};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.MontrerAuRetour = true;
    // FormCreate runs here rather than in the constructor because it depends on the docking mode,
    // the rights and the selection of the moment.
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelAffichageRecapPunitionSanction->SetAlign(TAlign::alClient);
        // In the pupil file the form keeps its own title bar, and the class and kind choosers are
        // hidden: the pupils come from the file and the kind from the rights.
        if (etatRecapSanctions.EnRessources) {
            for (QWidget* w : std::initializer_list<QWidget*>{f.PanelComboClasse, f.PanelCBPunitionSanction}) w->hide();
            static_cast<QWidget*>(f.PanelTitre)->show();
            // The nature filter moves into the title bar's PanelChoix, where Dimensionner fits the
            // panel to the label's width.
            f.PanelChoixPunition->SetParent(f.PanelChoix);
            f.PanelChoixPunition->SetAlign(TAlign::alClient);
            const bool classesOuGroupes = SelectionRessources.Genre == kVueRessourceClasses || SelectionRessources.Genre == kVueRessourceGroupes;
            static_cast<QWidget*>(f.PanelPeriode)->setVisible(!classesOuGroupes);
            // The period chooser is docked if no other screen holds it, and the flag records that
            // this screen must give it back.
            if (!classesOuGroupes && !PanelPeriodeAncre()) {
                AfficherPanelPeriode(f.PanelPeriode, 1, false);
                etatRecapSanctions.PeriodeAffichee = true;
            }
            return;
        }
        // Recap page mode: the view is declared as the list before anything is placed on the page.
        // SurRendre sets it back to none.
        DefinirVueRecapitulatifCourante(kVueRecapitulatifListe);
        TFicheAffichageRecapitulatifPunitionSanction* page = FicheRecapitulatif();
        static_cast<QWidget*>(f.PanelTitre)->hide();
        // Without a page there is nowhere to put the choosers, so they stay on the form.
        if (!page) return;
        AfficherPanelElevesSelection(page->PanelElevesRecapitulatif);
        ConfigurerOptionsPanelElevesSelection(false);
        static_cast<QWidget*>(page->PanelChoixTypesRecapitulatif)->show();
        // Three of the form's panels are lent to the page from here on: the nature filter, the
        // kind chooser and the class chooser. In Qt a widget is destroyed with its parent, so
        // SurRetirer must bring each of them back to the form.
        f.PanelChoixPunition->SetParent(page->PanelChoixTypesRecapitulatif);
        f.PanelChoixPunition->SetAlign(TAlign::alClient);
        f.PanelCBPunitionSanction->SetParent(page->PanelChoixRecapitulatif);
        f.PanelCBPunitionSanction->SetAlign(TAlign::alClient);
        // Choosing a kind makes sense when both are allowed; with a single right the combo would
        // hold one entry.
        static_cast<QWidget*>(f.PanelCBPunitionSanction)
            ->setVisible(AdministrationEcrans.AutoriseAccesPunition() && AdministrationEcrans.AutoriseAccesSanction());
        f.PanelComboClasse->SetParent(page->PanelCriteresOuListe);
        f.PanelComboClasse->SetAlign(TAlign::alTop);
        static_cast<QWidget*>(f.PanelComboClasse)->show();
        static_cast<QWidget*>(page->PanelBoutonLigneColonne)->hide();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.Actualiser();
        if (!etatRecapSanctions.EnRessources) ActualiserPanelElevesSelection(true);
    };
    // Undoes SurPoser. In the pupil file the filter stays inside the form, so there is just the
    // period to give back and forget.
    e.SurRetirer = [](F& f) {
        if (etatRecapSanctions.EnRessources) {
            if (etatRecapSanctions.PeriodeAffichee) RetirerPanelPeriode();
            etatRecapSanctions.PeriodeAffichee = false;
            OublierPeriodeRecapitulatifSanctions();
            return;
        }
        TFicheAffichageRecapitulatifPunitionSanction* page = FicheRecapitulatif();
        // Takes back the three lent panels. Alignment is dropped first so that a panel arriving on
        // the form does not dock itself there.
        for (TVyxPanel* p : {f.PanelChoixPunition, f.PanelCBPunitionSanction, f.PanelComboClasse}) {
            p->SetAlign(TAlign::alNone);
            p->SetParent(&f);
        }
        if (page) static_cast<QWidget*>(page->PanelChoixTypesRecapitulatif)->hide();
        RetirerPanelElevesSelection();
        // FormCreate made the classes the current resource view; the view noted at that time is
        // restored here.
        SelectionRessources.Genre = etatRecapSanctions.GenreRessourceAvant;
    };
    // Releases the rows filled for the screen. EnRessources is cleared last because the line
    // before it still has to know which mode the screen was in.
    e.SurRendre = [](F&) {
        RecapitulatifSanctionsLibererTable();
        if (!etatRecapSanctions.EnRessources) DefinirVueRecapitulatifCourante(kVueRecapitulatifAucune);
        etatRecapSanctions.EnRessources = false;
    };
    return e;
}();

} // namespace

// ---------------------------------------------------------------- the form

TFicheAffichageRecapPunitionSanction::TFicheAffichageRecapPunitionSanction(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageRecapPunitionSanction");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelAffichageRecapPunitionSanction = PanneauRecapSanctions(this, "PanelAffichageRecapPunitionSanction", TAlign::alNone);
    TVyxPanel* fond = PanelAffichageRecapPunitionSanction;
    PanelTitre = PanneauRecapSanctions(fond, "PanelTitre", TAlign::alTop);
    PanelTitre->SetHeight(24);
    PanelPeriode = PanneauRecapSanctions(PanelTitre, "PanelPeriode", TAlign::alRight);
    PanelPeriode->SetWidth(300);
    PanelChoix = PanneauRecapSanctions(PanelTitre, "PanelChoix", TAlign::alRight);
    PanelChoix->SetWidth(300);
    // Takes whatever the two right-docked panels leave, which is why Dimensionner shrinks
    // PanelChoix to what it needs.
    PanelTitreListe1 = PanneauRecapSanctions(PanelTitre, "PanelTitreListe1", TAlign::alClient);
    PanelTitreListe1->SetAlignment(TAlignment::taLeftJustify);
    PanelTitreListe1->SetCaption(TraduireCle("EcnAffRecapPunitionSanctionListeDesPunitions"));
    LabelTitrePanelAffichageRecapPunitionSanction = vcl::Child<vcl::TLabel>(fond, "LabelTitrePanelAffichageRecapPunitionSanction");
    LabelTitrePanelAffichageRecapPunitionSanction->SetAlign(TAlign::alTop);
    LabelTitrePanelAffichageRecapPunitionSanction->SetWordWrap(true);
    // Hidden until several pupils are selected; Actualiser then shows it in place of the lists.
    static_cast<QWidget*>(LabelTitrePanelAffichageRecapPunitionSanction)->hide();
    PanelAffichageDesListes = PanneauRecapSanctions(fond, "PanelAffichageDesListes", TAlign::alClient);
    // The heights of both lists depend on this area, so each resize of it redoes the whole layout.
    PanelAffichageDesListes->OnPostResize = [this](TObject*) { Dimensionner(); };

    // Docked at the top for the case where both kinds show; Dimensionner switches it to alClient
    // when the punishments are alone.
    PanelListePunition = PanneauRecapSanctions(PanelAffichageDesListes, "PanelListePunition", TAlign::alTop);
    ListeRecapPunition = vcl::Child<TVyxSortedStringList>(PanelListePunition, "ListeRecapPunition");
    // Left unaligned, like its sanction counterpart, because Dimensionner places it right under
    // the last row of the list and not at the bottom of the panel.
    PanelTotalitePunition = PanneauRecapSanctions(PanelListePunition, "PanelTotalitePunition", TAlign::alNone);
    PanelTotalitePunition->SetAlignment(TAlignment::taLeftJustify);
    PanelListeSanction = PanneauRecapSanctions(PanelAffichageDesListes, "PanelListeSanction", TAlign::alClient);
    PanelTitreSanction = PanneauRecapSanctions(PanelListeSanction, "PanelTitreSanction", TAlign::alTop);
    PanelTitreSanction->SetHeight(22);
    PanelTitreSanction->SetAlignment(TAlignment::taLeftJustify);
    PanelTitreSanction->Font().SetStyle(fsBold);
    PanelTitreSanction->SetCaption(TraduireCle("EcnAffRecapPunitionSanctionListeDesSanctions"));
    PanelChoixSanction = PanneauRecapSanctions(PanelTitreSanction, "PanelChoixSanction", TAlign::alRight);
    PanelChoixSanction->SetWidth(340);
    BtnSelectionSanction = BoutonRecapSanctions(PanelChoixSanction, "BtnSelectionSanction", 4, 3);
    LabelSanction = LibelleRecapSanctions(PanelChoixSanction, "LabelSanction", 26, 4);
    LabelSanctionChoisi = LibelleRecapSanctions(PanelChoixSanction, "LabelSanctionChoisi", 96, 4);
    ListeRecapSanction = vcl::Child<TVyxSortedStringList>(PanelListeSanction, "ListeRecapSanction");
    PanelTotaliteSanction = PanneauRecapSanctions(PanelListeSanction, "PanelTotaliteSanction", TAlign::alNone);
    PanelTotaliteSanction->SetAlignment(TAlignment::taLeftJustify);

    PanelCBPunitionSanction = PanneauRecapSanctions(this, "PanelCBPunitionSanction", TAlign::alNone);
    PanelCBPunitionSanction->SetBounds(0, 0, 250, 26);
    ComboChoixPunitionSanction = vcl::Child<QComboBox>(PanelCBPunitionSanction, "ComboChoixPunitionSanction");
    ComboChoixPunitionSanction->setGeometry(4, 2, 240, 22);
    // The connection exists before the combo is filled, so FormCreate has to silence the signals
    // while it adds the entries.
    QObject::connect(ComboChoixPunitionSanction, &QComboBox::currentIndexChanged, this, [this](int) { ComboChoixPunitionSanctionChange(); });

    PanelComboClasse = PanneauRecapSanctions(this, "PanelComboClasse", TAlign::alNone);
    PanelComboClasse->SetBounds(0, 0, 250, 48);
    GroupBox1 = vcl::Child<QGroupBox>(PanelComboClasse, "GroupBox1");
    GroupBox1->setGeometry(2, 2, 246, 42);
    BtnSelectionClasses = BoutonRecapSanctions(GroupBox1, "BtnSelectionClasses", 4, 18);
    LabelClasses = LibelleRecapSanctions(GroupBox1, "LabelClasses", 26, 19);
    LabelClassesChoisies = LibelleRecapSanctions(GroupBox1, "LabelClassesChoisies", 80, 19);

    PanelChoixPunition = PanneauRecapSanctions(this, "PanelChoixPunition", TAlign::alNone);
    PanelChoixPunition->SetBounds(0, 0, 340, 22);
    BtnSelectionPunition = BoutonRecapSanctions(PanelChoixPunition, "BtnSelectionPunition", 4, 3);
    LabelPunition = LibelleRecapSanctions(PanelChoixPunition, "LabelPunition", 26, 4);
    LabelPunitionChoisi = LibelleRecapSanctions(PanelChoixPunition, "LabelPunitionChoisi", 96, 4);

    // Both lists get the same settings and handlers. The lambdas capture l and punitions by value,
    // since these variables end with each turn of the loop.
    for (TVyxSortedStringList* l : {ListeRecapPunition, ListeRecapSanction}) {
        const bool punitions = l == ListeRecapPunition;
        // One cursor, hence the index 1 in all the sort reads and writes of this unit.
        l->SetNombreTris(1);
        l->Liste->SetVyxOptions(SansSelection);
        l->Liste->SetScrollBars(TScrollStyle::ssVertical);
        l->Liste->ShowHint = true;
        l->SurTrierColonnes = [this, punitions](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(punitions); };
        l->Liste->OnMouseMove = [this, l, punitions](TObject*, TShiftState etat, int x, int y) {
            AfficherInfoFantomeListeTriee(l, etat, x, y, [this, l, punitions](int colonne, int ligne, std::string& nom) {
                nom = l->LireNomColonneAffichee(colonne);
                // The name is turned back into the declared column number, and the row is shifted
                // to the grid numbering TexteCellule expects. With one fixed row, ligne 3 gives
                // row 3 + 1 - 1 = 3, which TexteCellule turns back into position 3.
                l->Liste->SetHint(TexteCellule(punitions, l->LireNumeroColonne(nom), ligne + l->Liste->FixedRows() - 1));
            });
        };
    }
    BtnSelectionClasses->OnClick = [this](TObject*) { BtnSelectionClassesClick(); };
    BtnSelectionPunition->OnClick = [this](TObject*) { BtnSelectionPunitionClick(); };
    BtnSelectionSanction->OnClick = [this](TObject*) { BtnSelectionSanctionClick(); };
}

// Picks the kind when the user has no choice to make: in the pupil file, or on the recap page with
// fewer than two rights.
uint8_t GenreRecapSelonDroits() {
    const bool punitions = AdministrationEcrans.AutoriseAccesPunition(), sanctions = AdministrationEcrans.AutoriseAccesSanction();
    if (punitions && sanctions) return kRecapPunitionsEtSanctions;
    return punitions ? kRecapPunitionsSeules : kRecapSanctionsSeules;
}

void TFicheAffichageRecapPunitionSanction::FormCreate() {
    LabelClasses->SetCaption(TraduireCle("TvlConstClasses"));
    LabelPunition->SetCaption(TraduireCle("EcnAffRecapPunitionSanctionPunition"));
    LabelSanction->SetCaption(TraduireCle("EcnAffRecapPunitionSanctionSanction"));
    GroupBox1->setTitle(AnsiToQString(TraduireCle("EcnAffRecapPunitionSanctionCriteresDeSelection")));
    // Makes ComboChoixPunitionSanctionChange return at once, so that no refresh starts while the
    // criteria are half set.
    EnCreation = true;
    // Must come before the classes are made current further down, otherwise the view to restore on
    // removal would be lost.
    etatRecapSanctions.GenreRessourceAvant = SelectionRessources.Genre;
    PanelTotalitePunition->SetColor(kCouleurTotalRecapSanctions);
    PanelTotaliteSanction->SetColor(kCouleurTotalRecapSanctions);
    // The pupil file follows its own selection, so the class criteria and the combo are left
    // untouched.
    if (etatRecapSanctions.EnRessources) {
        GenreRecapitulatifSanctions = GenreRecapSelonDroits();
        AppliquerGenre();
        EnCreation = false;
        return;
    }
    // the pupils are those of the classes chosen here, the punishment list's
    CriteresPunition& c = CriteresPunitions[0];
    // Default criteria are set when both natures and objects are empty; a choice made earlier in
    // the session is kept.
    if (c.Natures.Nombre == 0 && c.Objets.Nombre == 0) CriteresPunitionInitialiser(c, true);
    // Classes come from the first non-empty source: the criteria, then the remembered selection,
    // which is itself filled from the extracted classes if it is empty.
    if (c.Classes.Nombre == 0) {
        if (SelectionClassesMemorisee.Nombre == 0) ClassesCollecterExtraites(SelectionClassesMemorisee);
        CopierEnsembleRecapSanctions(SelectionClassesMemorisee, c.Classes);
    }
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(c.Classes);
    // Punishments and sanctions have separate criteria but must cover the same classes;
    // BtnSelectionClassesClick keeps them equal afterwards.
    CopierEnsembleRecapSanctions(c.Classes, CriteresSanctions.Classes);
    {
        // Filling an empty combo changes its current index, which would emit currentIndexChanged;
        // the blocker holds the signals until the end of this scope.
        const QSignalBlocker silence(ComboChoixPunitionSanction);
        ComboChoixPunitionSanction->clear();
        const bool punitions = AdministrationEcrans.AutoriseAccesPunition(), sanctions = AdministrationEcrans.AutoriseAccesSanction();
        if (punitions && sanctions) ComboChoixPunitionSanction->addItem(AnsiToQString(TraduireCle("EcnAffRecapPunitionSanctionPunitionsEtSanctions")));
        if (punitions) ComboChoixPunitionSanction->addItem(AnsiToQString(TraduireCle("EcnAffRecapPunitionSanctionPunitions")));
        if (sanctions) ComboChoixPunitionSanction->addItem(AnsiToQString(TraduireCle("EcnAffRecapPunitionSanctionSanctions")));
        // With both rights the three entries stand in the order of the kinds, so the index is the
        // kind: 0 for both, 1 for punishments, 2 for sanctions. The min keeps a larger remembered
        // value on the last entry.
        if (punitions && sanctions) {
            ComboChoixPunitionSanction->setCurrentIndex(std::min<int>(GenreRecapitulatifSanctions, 2));
        } else {
            // A single entry no longer matches the kind by its index, so the kind is taken from
            // the rights and replaces the remembered one.
            ComboChoixPunitionSanction->setCurrentIndex(0);
            GenreRecapitulatifSanctions = GenreRecapSelonDroits();
        }
    }
    AppliquerGenre();
    EnCreation = false;
}

// Shows the panels the kind calls for, without touching rows or sizes; callers follow with
// Actualiser or are still creating the form. The sanctions' own title bar appears when both lists
// do, since the main title otherwise serves the single list.
void TFicheAffichageRecapPunitionSanction::AppliquerGenre() {
    static_cast<QWidget*>(PanelListePunition)->setVisible(AvecPunitionsRecapSanctions());
    static_cast<QWidget*>(PanelListeSanction)->setVisible(AvecSanctionsRecapSanctions());
    static_cast<QWidget*>(PanelTitreSanction)->setVisible(GenreRecapSanctions() == kRecapPunitionsEtSanctions);
}

// ---------------------------------------------------------------- criteria and titles

void TFicheAffichageRecapPunitionSanction::ActualiserCriteres() {
    std::vector<std::string> noms;
    for (uint32_t classe : SelectionRessources[kVueRessourceClasses].OrdreSelection()) {
        std::string nom;
        LireNomClasse(classe, nom);
        noms.push_back(nom);
    }
    // The total that the choice is set against depends on the mode: active classes for a teacher,
    // classes that are not historical otherwise.
    AfficherLibelleRecapSanctions(LabelClassesChoisies, noms, ModeEnseignant() ? ClassesCompterActives() : ClassesCompterNonHistoriques(),
                                  "EcnAffRecapRepasAbsRetToutes");
    if (AvecPunitionsRecapSanctions()) {
        // Set again at each pass because the sanctions-only branch below reuses this label for the
        // other kind.
        LabelPunition->SetCaption(TraduireCle("EcnAffRecapPunitionSanctionPunition"));
        noms.clear();
        const LongSet& natures = CriteresPunitions[0].Natures;
        // A LongSet is read from 1 to Nombre inclusive. A nature whose record can't be read is
        // left out of the names.
        for (uint32_t i = 1; i <= natures.Nombre; ++i)
            if (const auto n = LireEnregistrement<NaturePunition>(natures[i])) noms.push_back(n->Nom.Texte());
        AfficherLibelleRecapSanctions(LabelPunitionChoisi, noms, NaturesPunitionNombre(), "EcnAffRecapRepasAbsRetToutes");
    }
    noms.clear();
    const LongSet& natures = CriteresSanctions.Natures;
    for (uint32_t i = 1; i <= natures.Nombre; ++i) {
        // The number 0 in this set is the choice "none" and has no record, so its name comes from
        // the translations.
        if (natures[i] == 0) noms.push_back(TraduireCle("TvlConstAucune"));
        else if (const auto n = LireEnregistrement<NatureSanction>(natures[i])) noms.push_back(n->Libelle.Texte());
    }
    // the chooser offers "none" besides the natures
    AfficherLibelleRecapSanctions(LabelSanctionChoisi, noms, NaturesSanctionNombre() + 1, "EcnAffListeSanctionToutes");
    // With sanctions alone their title bar is hidden along with its chooser, so the punishment
    // filter takes over their name, caption and hint. BtnSelectionPunitionClick makes the same
    // switch.
    if (GenreRecapSanctions() == kRecapSanctionsSeules) {
        LabelPunition->SetCaption(TraduireCle("EcnAffRecapPunitionSanctionSanction"));
        LabelPunitionChoisi->SetCaption(LabelSanctionChoisi->Caption());
        LabelPunitionChoisi->SetHint(LabelSanctionChoisi->Hint());
    }
}

// Writes the titles and shows or hides the lists from the row counts, so the rows must already be
// filled. On the recap page the main title belongs to the page; in the pupil file it is the form's
// own.
void TFicheAffichageRecapPunitionSanction::ActualiserTitres() {
    TFicheAffichageRecapitulatifPunitionSanction* page = etatRecapSanctions.EnRessources ? nullptr : FicheRecapitulatif();
    TVyxPanel* titre = page ? page->PanelTitreRecapitulatif : PanelTitreListe1;
    const std::vector<uint32_t> eleves = ElevesRecapSanctions();
    // With no pupil the lists and the filter give way to a prompt in red. The black colour is set
    // again further down once there is a pupil.
    if (eleves.empty()) {
        static_cast<QWidget*>(PanelChoixPunition)->hide();
        static_cast<QWidget*>(PanelAffichageDesListes)->hide();
        titre->Font().SetColor(clRed);
        const char* cle = "EcnAffRecapPunitionSanctionSelectionnezEleve";
        if (etatRecapSanctions.EnRessources) {
            const int genre = SelectionRessources.Genre;
            // Names the first thing missing: a class or group if the current view has none
            // selected, otherwise a pupil.
            if (genre == kVueRessourceClasses && SelectionRessources[kVueRessourceClasses].Nombre() == 0) cle = "EcnAffRecapPunitionSanctionSelectionnezClasse";
            else if (genre == kVueRessourceGroupes && SelectionRessources[kVueRessourceGroupes].Nombre() == 0) cle = "EcnAffRecapPunitionSanctionSelectionnezGroupe";
        }
        titre->SetCaption("   " + TraduireCle(cle));
        return;
    }
    const uint32_t p = RecapitulatifSanctionsNombrePunitions(), s = RecapitulatifSanctionsNombreSanctions();
    static_cast<QWidget*>(PanelAffichageDesListes)->show();
    // A kind without rows loses its list and its total strip; its title then says that there are
    // none.
    for (QWidget* w : std::initializer_list<QWidget*>{ListeRecapPunition, PanelTotalitePunition}) w->setVisible(p > 0);
    for (QWidget* w : std::initializer_list<QWidget*>{ListeRecapSanction, PanelTotaliteSanction}) w->setVisible(s > 0);
    std::string nom;
    // The first pupil is enough, since Actualiser comes here with one pupil at most.
    FormaterNomEleve(eleves.front(), 3, nom);
    const std::string titrePunitions =
        TraduireCle(p > 0 ? "EcnAffRecapPunitionSanctionListeDesPunitions" : "EcnAffRecapPunitionSanctionPasDePunition") + " " + nom;
    const std::string titreSanctions =
        TraduireCle(s > 0 ? "EcnAffRecapPunitionSanctionListeDesSanctions" : "EcnAffRecapPunitionSanctionPasDeSanction") + " " + nom;
    titre->Font().SetColor(clBlack);
    // The main title goes to the kind that stands first on screen. Sanctions get their own bar in
    // the other cases, where the caption is set even if the bar is hidden.
    if (GenreRecapSanctions() == kRecapSanctionsSeules) {
        titre->SetCaption(titreSanctions);
    } else {
        titre->SetCaption(titrePunitions);
        PanelTitreSanction->SetCaption(titreSanctions);
    }
}

// ---------------------------------------------------------------- rows, columns, sort

void TFicheAffichageRecapPunitionSanction::DeclarerColonnes() {
    auto declarer = [this](TVyxSortedStringList* l, const ColonneRecapSanctions* colonnes, size_t nombre, bool punitions) {
        // Without this the columns would pile up at each refresh.
        l->SupprimerColonnes();
        for (size_t i = 0; i < nombre; ++i) {
            // Points into a constexpr table that lasts as long as the program, so the title lambda
            // can keep the pointer after this method returns.
            const ColonneRecapSanctions* c = &colonnes[i];
            const int numero = int(i) + 1;
            l->AjouterColonne(
                c->Nom, c->Largeur, [c](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTitreRecapSanctions(liste, r, c->Titre); },
                nullptr,
                [this, punitions, numero](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
                    // The canvas serves title cells as well, which leave it bold and with another
                    // brush, so each cell sets its brush and font before drawing.
                    TCanvas& cv = liste->Canvas();
                    cv.Brush.Color = clWhite;
                    cv.Font.SetStyle(0);
                    cv.Font.SetColor(clBlack);
                    cv.FillRect(r);
                    DessinerTexteCellule(cv, r, 2, 0, TexteCellule(punitions, numero, row), kFormatCelluleRecapSanctions);
                },
                TEditionColonne(), "");
        }
        // There must be at least one row before one is declared fixed for the titles.
        if (l->Liste->RowCount() < 1) l->Liste->SetRowCount(1);
        l->Liste->SetFixedRows(1);
        l->Liste->SetFixedCols(0);
        l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
        const std::string& memorisee = punitions ? ColonneTriPunitionsRecap : ColonneTriSanctionsRecap;
        // The remembered name is used if the list still has such a column, otherwise the first
        // column is.
        l->DefinirColonneTri(1, l->LireNumeroColonne(memorisee) > 0 ? memorisee : std::string(colonnes[0].Nom));
    };
    if (AvecPunitionsRecapSanctions()) declarer(ListeRecapPunition, kColonnesPunitionsRecapSanctions, std::size(kColonnesPunitionsRecapSanctions), true);
    if (AvecSanctionsRecapSanctions()) declarer(ListeRecapSanction, kColonnesSanctionsRecapSanctions, std::size(kColonnesSanctionsRecapSanctions), false);
}

// Single source of the text for both the drawing and the hints. It takes a grid row, so any caller
// starting from a data position must add the fixed rows first.
std::string TFicheAffichageRecapPunitionSanction::TexteCellule(bool punitions, int colonne, int rangee) const {
    const TVyxSortedStringList* l = punitions ? ListeRecapPunition : ListeRecapSanction;
    // With one fixed row, grid row 1 is position 1, and the title row 0 gives position 0, which
    // the test below answers with an empty text.
    const int position = rangee - l->Liste->FixedRows() + 1;
    const uint32_t nombre = punitions ? RecapitulatifSanctionsNombrePunitions() : RecapitulatifSanctionsNombreSanctions();
    if (position < 1 || uint32_t(position) > nombre) return {};
    // Both kinds share one sequence of rows, punishments first. With 3 punishments, the second
    // sanction is at position 2 + 3 = 5.
    const uint32_t decalage = punitions ? 0 : RecapitulatifSanctionsNombrePunitions();
    const auto ligne = LigneRecapitulatifSanctionsALaPosition(uint32_t(position) + decalage);
    return ligne ? RecapitulatifSanctionsTexteCellule(*ligne, punitions, colonne) : std::string();
}

// Runs when the user changes a sort: remembers the column, reorders the rows of that kind,
// publishes the sorts and repaints. The columns and the row count stay as they are.
void TFicheAffichageRecapPunitionSanction::ListeSurTrierColonnes(bool punitions) {
    TVyxSortedStringList* l = punitions ? ListeRecapPunition : ListeRecapSanction;
    std::string nom = l->LireColonneTri(1).substr(0, kLongueurNomColonneRecapSanctions);
    (punitions ? ColonneTriPunitionsRecap : ColonneTriSanctionsRecap) = nom;
    if (punitions) RecapitulatifSanctionsTrierPunitions(l->LireNumeroColonne(nom));
    else RecapitulatifSanctionsTrierSanctions(l->LireNumeroColonne(nom));
    NoterTris();
    l->Invalidate();
}

// Publishes the sorts on display, punishments first and sanctions second, with 0 for a list
// without a sort. RetirerRecapPunitionSanction empties the value when the screen goes.
void TFicheAffichageRecapPunitionSanction::NoterTris() const {
    TrisRecapitulatifAffiche = std::array<int, 2>{ColonneTriImpRecapSanctions(ListeRecapPunition), ColonneTriImpRecapSanctions(ListeRecapSanction)};
}

// Full refresh: rows, columns, sort, captions, titles, then layout. Other parts of the unit call
// it after any change of criteria, kind or pupil.
void TFicheAffichageRecapPunitionSanction::Actualiser() {
    TFicheAffichageRecapitulatifPunitionSanction* page = etatRecapSanctions.EnRessources ? nullptr : FicheRecapitulatif();
    const std::vector<uint32_t> eleves = ElevesRecapSanctions();
    // No pupil takes this path too: the fill then receives an empty list, and ActualiserTitres
    // shows the prompt.
    if (eleves.size() <= 1) {
        if (etatRecapSanctions.EnRessources) {
            // Undoes the hiding done when several pupils were selected. The period is set before
            // the rows are filled, so that it applies to this fill.
            static_cast<QWidget*>(PanelTitre)->show();
            PeriodeFicheRecapSanctions();
        }
        static_cast<QWidget*>(PanelChoixPunition)->show();
        LabelTitrePanelAffichageRecapPunitionSanction->SetCaption("");
        static_cast<QWidget*>(LabelTitrePanelAffichageRecapPunitionSanction)->hide();
        RecapitulatifSanctionsRemplirEleves(eleves, AvecPunitionsRecapSanctions(), AvecSanctionsRecapSanctions());
        DeclarerColonnes();
        const uint32_t p = RecapitulatifSanctionsNombrePunitions(), s = RecapitulatifSanctionsNombreSanctions();
        if (AvecPunitionsRecapSanctions()) {
            ListeRecapPunition->DefinirNombreLignes(int(p), 2, 0);
            // The fill does not follow the list's cursor, so the remembered sort is applied to the
            // rows after each one.
            RecapitulatifSanctionsTrierPunitions(ListeRecapPunition->LireNumeroColonne(ColonneTriPunitionsRecap));
        }
        if (AvecSanctionsRecapSanctions()) {
            ListeRecapSanction->DefinirNombreLignes(int(s), 2, 0);
            RecapitulatifSanctionsTrierSanctions(ListeRecapSanction->LireNumeroColonne(ColonneTriSanctionsRecap));
        }
        NoterTris();
        PanelTotalitePunition->SetCaption(TraduireCle("EcnAffRecapPunitionSanctionNombreDePunitions") + " " + std::to_string(p));
        PanelTotaliteSanction->SetCaption(TraduireCle("EcnAffRecapPunitionSanctionNombreDeSanctions") + " " + std::to_string(s));
        // These three steps depend on their order: the captions fix the label width, the titles
        // decide what is visible, and Dimensionner then measures the result.
        ActualiserCriteres();
        ActualiserTitres();
        ListeRecapPunition->ViderSelection();
        Dimensionner();
        ListeRecapPunition->Invalidate();
        ListeRecapSanction->Invalidate();
        return;
    }
    // Several pupils: nothing is filled, and the lists, title and filter give way to a message.
    // Returning to one pupil goes through the branch above, which clears it.
    static_cast<QWidget*>(PanelAffichageDesListes)->hide();
    if (page) page->PanelTitreRecapitulatif->SetCaption("");
    else static_cast<QWidget*>(PanelTitre)->hide();
    static_cast<QWidget*>(PanelChoixPunition)->hide();
    LabelTitrePanelAffichageRecapPunitionSanction->SetCaption(TraduireCle("EcnAffRecapAbsRetMultiSelection"));
    static_cast<QWidget*>(LabelTitrePanelAffichageRecapPunitionSanction)->show();
}

// ---------------------------------------------------------------- layout

void TFicheAffichageRecapPunitionSanction::Dimensionner() {
    const int classe = ClasseLargeurRecapSanctions();
    const size_t k = size_t(classe - 1);
    const int hauteurLigne = HauteurLigneListe(ClasseHauteurRecapSanctions());
    // 17 pixels stand in for the scroll bar's width when the main window gives none.
    const int ascenseur = DispositionFenetrePrincipale && DispositionFenetrePrincipale->LargeurAscenseur > 0 ? DispositionFenetrePrincipale->LargeurAscenseur : 17;
    const int hauteurTotal = hauteurLigne + 2;
    const uint8_t genre = GenreRecapSanctions();
    if (etatRecapSanctions.EnRessources) {
        // the pupil's name in the title gets what the filter and the period chooser leave: each takes
        // the width it needs, the chooser on one line, the bar being one line high
        if (etatRecapSanctions.PeriodeAffichee) DisposerPanelPeriode(false, false);
        // With the label at 96 and a caption 60 pixels wide, the panel takes 96 + 60 + 8 = 164.
        PanelChoix->SetWidth(LabelPunitionChoisi->Left() + LabelPunitionChoisi->Width() + 8);
    }
    // Docked sizes are brought up to date from the outer panel inwards before they are read; stale
    // heights would otherwise go into the list sizes below.
    for (TVyxPanel* p : {PanelAffichageRecapPunitionSanction, PanelTitre, PanelAffichageDesListes}) p->Realign();
    // Both kinds share the height equally: 400 pixels give 200 to the punishments, and the
    // sanctions, docked as client, get the rest. For sanctions alone the punishment panel is
    // hidden and needs no change.
    if (genre == kRecapPunitionsEtSanctions) {
        PanelListePunition->SetAlign(TAlign::alTop);
        PanelListePunition->SetHeight(PanelAffichageDesListes->Height() / 2);
    } else if (genre == kRecapPunitionsSeules) {
        PanelListePunition->SetAlign(TAlign::alClient);
    }
    PanelAffichageDesListes->Realign();
    for (TVyxPanel* p : {PanelListePunition, PanelListeSanction, PanelTitreSanction}) p->Realign();
    for (TVyxSortedStringList* l : {ListeRecapPunition, ListeRecapSanction}) {
        l->Liste->Font().SetSize(TaillePoliceListe(classe));
        l->Liste->SetDefaultRowHeight(hauteurLigne);
    }
    // the sort cursors' strip above the title row comes on top of the rows
    auto hauteurListe = [&](TVyxSortedStringList* l, int rangees, int plafond) {
        const int lignes = l->Liste->ListLineWidth();
        const int curseurs = l->Entete() ? l->Entete()->Height() : 0;
        return std::max(0, std::min((hauteurLigne + lignes) * rangees + 25 + curseurs, plafond));
    };
    // Tells whether a scroll bar will take up width. The uncapped height above always exceeds this
    // sum by at least 5, so the answer is true when the limit has cut the list: for the same 10
    // rows, 20 + 210 = 230 fits in 235 but not in 180.
    auto deborde = [&](TVyxSortedStringList* l, int rangees, int hauteur) {
        return 20 + rangees * (hauteurLigne + l->Liste->ListLineWidth()) > hauteur;
    };
    int largeurPunitions = 0;
    if (genre != kRecapSanctionsSeules) {
        TVyxSortedStringList* l = ListeRecapPunition;
        const int lignes = l->Liste->ListLineWidth();
        const int rangees = int(RecapitulatifSanctionsNombrePunitions());
        // Widths of "1_P" to "5_P" in table order: date, three texts, duration.
        const int largeurs[5] = {kLargeursDateRecapSanctions[k], kLargeursTexteRecapSanctions[k], kLargeursTexteRecapSanctions[k],
                                 kLargeursTexteRecapSanctions[k], kLargeursDureePunitionRecapSanctions[k]};
        int somme = 0;
        for (int i = 0; i < 5; ++i) {
            l->EcrireLargeurColonneNommee(kColonnesPunitionsRecapSanctions[i].Nom, largeurs[i]);
            somme += largeurs[i];
        }
        const int hauteur = hauteurListe(l, rangees, PanelListePunition->Height() - hauteurTotal - 5);
        // What the panel leaves for "6_P". In class 4 with a 900 pixel panel and lines of 1: 900 -
        // 495 - 5 - 12 = 388, or 371 with a 17 pixel scroll bar. Below 40 the column stops
        // shrinking and the list may be wider than its panel.
        int derniere = PanelListePunition->Width() - somme - 5 * lignes - 12;
        if (deborde(l, rangees, hauteur)) derniere -= ascenseur;
        l->EcrireLargeurColonneNommee("6_P", std::max(40, derniere));
        // Measured after the last column is written, since it reads the widths from the grid. The
        // total strip takes the same width, and so does the sanction list when both are shown.
        largeurPunitions = LargeurBesoinRecapSanctions(l, deborde(l, rangees, hauteur) ? ascenseur : 0);
        l->SetBounds(5, 0, largeurPunitions, hauteur);
        PanelTotalitePunition->SetBounds(5, hauteur + 2, largeurPunitions, hauteurTotal);
        l->Disposer();
    }
    if (genre != kRecapPunitionsSeules) {
        TVyxSortedStringList* l = ListeRecapSanction;
        const int lignes = l->Liste->ListLineWidth();
        const int rangees = int(RecapitulatifSanctionsNombreSanctions());
        // The pupil file uses the narrower text columns.
        const LargeursRecapSanctions& texte = etatRecapSanctions.EnRessources ? kLargeursTexteFicheRecapSanctions : kLargeursTexteRecapSanctions;
        const int largeurs[6] = {kLargeursDateRecapSanctions[k], texte[k], texte[k], texte[k], texte[k], kLargeursDureeSanctionRecapSanctions[k]};
        int somme = 0;
        for (int i = 0; i < 6; ++i) {
            l->EcrireLargeurColonneNommee(kColonnesSanctionsRecapSanctions[i].Nom, largeurs[i]);
            somme += largeurs[i];
        }
        // The list starts below its title bar if that is showing: 22 + 5 = 27 pixels down,
        // otherwise 5. Qt's isVisible also requires the parents to be visible.
        const bool titre = PanelTitreSanction->isVisible();
        const int haut = titre ? PanelTitreSanction->Height() + 5 : 5;
        const int hauteur = hauteurListe(l, rangees, PanelListeSanction->Height() - haut - hauteurTotal - 25);
        const int sb = deborde(l, rangees, hauteur) ? ascenseur : 0;
        int largeur = largeurPunitions;
        // Alone, the list fills its panel and "7_S" takes the remainder, as "6_P" does for the
        // punishments.
        if (genre == kRecapSanctionsSeules) {
            l->EcrireLargeurColonneNommee("7_S", std::max(40, PanelListeSanction->Width() - 12 - somme - 6 * lignes - sb));
            largeur = LargeurBesoinRecapSanctions(l, sb);
        } else {
            // the last column takes what the punishment list's width leaves, so that both end together
            l->EcrireLargeurColonneNommee("7_S", 0);
            l->EcrireLargeurColonneNommee("7_S", std::max(40, largeur - LargeurBesoinRecapSanctions(l, sb)));
        }
        l->SetBounds(5, haut, largeur, hauteur);
        PanelTotaliteSanction->SetBounds(5, haut + hauteur + 2, largeur, hauteurTotal);
        l->Disposer();
    }
}

// ---------------------------------------------------------------- events

void TFicheAffichageRecapPunitionSanction::ComboChoixPunitionSanctionChange() {
    if (EnCreation) return;
    const bool deux = AdministrationEcrans.AutoriseAccesPunition() && AdministrationEcrans.AutoriseAccesSanction();
    // The index is the kind when both rights are held. The clamp turns the -1 of an empty combo
    // into 0.
    GenreRecapitulatifSanctions = deux ? uint8_t(std::clamp(ComboChoixPunitionSanction->currentIndex(), 0, 2)) : GenreRecapSelonDroits();
    AppliquerGenre();
    Actualiser();
}

void TFicheAffichageRecapPunitionSanction::BtnSelectionPunitionClick() {
    // This button serves the sanctions when they are alone, matching the caption
    // ActualiserCriteres gives it.
    const bool sanctions = GenreRecapSanctions() == kRecapSanctionsSeules;
    LongSet& criteres = sanctions ? CriteresSanctions.Natures : CriteresPunitions[0].Natures;
    // The chooser works on a copy, so a cancelled dialog leaves the criteria as they were. The
    // copy is released on both paths.
    LongSet choisies{};
    LongSetInitialiser(choisies);
    LongSetReunir(criteres, choisies);
    if (sanctions ? SelectionnerNaturesSanction(choisies) : SelectionnerNaturesPunition(choisies, 0)) {
        // The criteria are stored before the refresh, which reads them for its captions.
        CopierEnsembleRecapSanctions(choisies, criteres);
        Actualiser();
    }
    LongSetLiberer(choisies);
}

// Button of the sanctions' own title bar, which is shown when both kinds are. It always edits the
// sanction natures, unlike the punishment button.
void TFicheAffichageRecapPunitionSanction::BtnSelectionSanctionClick() {
    LongSet choisies{};
    LongSetInitialiser(choisies);
    LongSetReunir(CriteresSanctions.Natures, choisies);
    if (SelectionnerNaturesSanction(choisies)) {
        CopierEnsembleRecapSanctions(choisies, CriteresSanctions.Natures);
        Actualiser();
    }
    LongSetLiberer(choisies);
}

// Changes the classes on the recap page. The choice starts from the current class selection and is
// written to three places that must agree: that selection and the criteria of both kinds.
void TFicheAffichageRecapPunitionSanction::BtnSelectionClassesClick() {
    LongSet choisies{};
    LongSetInitialiser(choisies);
    LongSetReunir(SelectionRessources[kVueRessourceClasses].Ensemble(), choisies);
    if (SelectionnerClassesDansListe(choisies)) {
        SelectionRessources[kVueRessourceClasses].Definir(choisies);
        CopierEnsembleRecapSanctions(choisies, CriteresPunitions[0].Classes);
        CopierEnsembleRecapSanctions(choisies, CriteresSanctions.Classes);
        // The pupil panel is refreshed first because Actualiser takes its pupils from it.
        ActualiserPanelElevesSelection(true);
        Actualiser();
    }
    LongSetLiberer(choisies);
}

// ---------------------------------------------------------------- the screen's routines

void AfficherRecapPunitionSanction(QWidget* hote) {
    // Does nothing if the screen is already docked in either place, as changing the flag then
    // would make SurRetirer undo the wrong docking.
    if (etatRecapSanctions.Affichee) return;
    etatRecapSanctions.EnRessources = false;
    ecranRecapSanctions.Afficher(hote);
}

void AfficherRecapPunitionSanctionFicheEleve(QWidget* hote) {
    if (etatRecapSanctions.Affichee) return;
    etatRecapSanctions.EnRessources = true;
    // If docking fails the flag is put back, so that it does not claim a pupil file page that
    // isn't there.
    if (!ecranRecapSanctions.Afficher(hote)) etatRecapSanctions.EnRessources = false;
}

bool RecapPunitionSanctionDansFicheEleve() { return RecapPunitionSanctionAffichee() && etatRecapSanctions.EnRessources; }

// The published sorts are cleared once the screen is gone, as they describe lists on display.
void RetirerRecapPunitionSanction() {
    ecranRecapSanctions.Retirer();
    TrisRecapitulatifAffiche.reset();
}

void ActualiserRecapPunitionSanction() {
    // Callers such as the pupil follow-up may fire while the screen is not docked; with no form
    // there is nothing to do.
    if (TFicheAffichageRecapPunitionSanction* f = ecranRecapSanctions.FicheAffichee()) f->Actualiser();
}

void DimensionnerRecapPunitionSanction() {
    if (TFicheAffichageRecapPunitionSanction* f = ecranRecapSanctions.FicheAffichee()) f->Dimensionner();
}

bool RecapPunitionSanctionAffichee() { return etatRecapSanctions.Affichee && etatRecapSanctions.Fiche; }

namespace {

// The screen's request: its pupils (those chosen; those of the classes chosen, in the pupil file the
// pupils it lists), its kinds and its lists' sorts; its own rows given back afterwards.
DemandeImpRecapPunitionSanction DemandeImpRecapPunitionSanctionEcran() {
    DemandeImpRecapPunitionSanction d;
    // Drops zeros and repeats while keeping the order of selection: 12, 0, 12, 7 becomes 12, 7.
    for (const uint32_t e : ElevesRecapSanctions())
        if (e != 0 && std::find(d.Selection.begin(), d.Selection.end(), e) == d.Selection.end()) d.Selection.push_back(e);
    // In the pupil file the extraction is the selection just built, so the loop above must come
    // first.
    d.Extraction = etatRecapSanctions.EnRessources ? d.Selection : ElevesAffichesPanelEleves();
    d.Genre = GenreImpRecapPunitionSanction(GenreRecapSanctions(), AdministrationEcrans.AutoriseAccesPunition(),
                                            AdministrationEcrans.AutoriseAccesSanction());
    // Without a form the two sorts keep the request's own defaults.
    if (const TFicheAffichageRecapPunitionSanction* f = FicheRecapPunitionSanction()) {
        d.TriPunitions = ColonneTriImpRecapSanctions(f->ListeRecapPunition);
        d.TriSanctions = ColonneTriImpRecapSanctions(f->ListeRecapSanction);
    }
    // Goes through the free function instead of capturing the form, so it does nothing if the
    // screen has been removed by the time it runs.
    d.RetablirVue = [] { ActualiserRecapPunitionSanction(); };
    return d;
}

} // namespace

bool LancerImpressionRecapPunitionSanction(bool requeteSeule) {
    if (!RecapPunitionSanctionAffichee()) return false;
    // A request-only call asks whether printing is possible: it answers true without opening
    // anything.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpRecapPunitionSanction>(DemandeImpRecapPunitionSanctionEcran());
}

TFicheAffichageRecapPunitionSanction* FicheRecapPunitionSanction() { return ecranRecapSanctions.FicheAffichee(); }

// Registers the screen with the rest of the program: the current pupil's follow-up, the print
// responder and the pupil file's page. The recap page's docking goes through
// AfficherRecapPunitionSanction and isn't registered here.
void InitialiserRecapPunitionSanction() {
    ColonneTriPunitionsRecap = "1_P";
    ColonneTriSanctionsRecap = "1_S";
    // the recap follows the pupil clicked in the docked panel
    InscrireSuiviEleveCourant(SuiviEleve::RecapPunitions, [] { ActualiserRecapPunitionSanction(); });
    RegistreCoquille().AjouterRepondeurImpression("ImpRecapPunitionSanction", LancerImpressionRecapPunitionSanction);
    InscrireEcranFicheEleve(kFicheSanctions, VueEcran(AfficherRecapPunitionSanctionFicheEleve, RetirerRecapPunitionSanction,
                                                      [](int32_t) { ActualiserRecapPunitionSanction(); }, DimensionnerRecapPunitionSanction));
}

void FinaliserRecapPunitionSanction() {
    // The screen is finalised before the state is reset, since it works through pointers to that
    // state's fields.
    ecranRecapSanctions.Finaliser();
    etatRecapSanctions = {};
    TrisRecapitulatifAffiche.reset();
    ColonneTriPunitionsRecap = "1_P";
    ColonneTriSanctionsRecap = "1_S";
}

} // namespace tvl
