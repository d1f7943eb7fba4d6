/*
 * Shows a sortable table of pupils with their guidance requests, answers, council opinions and
 * decisions for the chosen level and class. A docked-screen object creates and places the form,
 * and its callbacks lead to Actualiser, which rebuilds Lignes, sorts them, sets the row heights
 * and lays out the panel. The grid keeps no text of its own: its drawing callbacks read Lignes at
 * each paint, so the line count and heights must follow every rebuild or sort. The sort column and
 * the check box state live outside the form and survive its destruction. The view chooser's
 * buttons are borrowed while the list is shown and given back before it is withdrawn.
 */
#include "guidance/ListeOrientation.h"

#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>

#include "basefile/FichiersAnnexes.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/ListesOrientationCommunes.h"
#include "guidance/MoyennesEleve.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

TFicheListeOrientation* FicheListeOrientation = nullptr;

namespace {

constexpr int kLignesTitreListeOrientation = 2, kHauteurLigneListeOrientation = 16;
constexpr uint32_t kFormatListeOrientation = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX;

// What outlives the form while the program runs.
struct MemoireListeOrientation {
    // Holds a column name and not its number: the name "3" is column number 2.
    std::string Tri = "1";
    bool AfficherTout = false;
};
// A function-level static, built at the first call and shared by successive forms.
MemoireListeOrientation& MemoireListeOrient() {
    static MemoireListeOrientation m;
    return m;
}

// The twelve columns: name, width, title key, the group over the upper title row (0 none).
struct ColonneListeOrientation {
    const char* Nom;
    int Largeur;
    const char* Titre;
    int Groupe;
};
// The names skip "2", so from the second entry on they run one ahead of the column numbers: "3" is
// number 2 and "13" is number 12. Names identify columns to the grid and in the saved sort, while
// the drawing and click code compares numbers.
constexpr ColonneListeOrientation kColonnesListeOrientation[] = {
    {"1", 220, "EcnAffListeOrientationEleves", 0},
    {"3", 80, "EcnAffListeOrientationClasse", 0},
    {"4", 80, "EcnAffListeOrientationDemFam", 1},
    {"5", 60, "EcnAffListeOrientationReponse", 1},
    {"6", 80, "EcnAffListeOrientationAvisCC", 1},
    {"7", 80, "EcnAffListeOrientationDemFam", 2},
    {"8", 60, "EcnAffListeOrientationReponse", 2},
    {"9", 80, "EcnAffListeOrientationDecision", 2},
    {"10", 30, "", 3},
    {"11", 80, "EcnAffListeOrientationDecDef", 3},
    {"12", 80, "EcnAffListeOrientationOrienEff", 0},
    {"13", 60, "EcnAffListeOrientationMoyAnn", 0},
};
// Must equal the number of entries in the table above, since the loops index it up to this bound.
constexpr uint32_t kNombreColonnesListeOrientation = 12;

// The column's number (1 to 12) from its name; 1 for an unknown one.
uint32_t NumeroColonneListeOrientation(const std::string& nom) {
    for (uint32_t c = 0; c < kNombreColonnesListeOrientation; ++c)
        if (nom == kColonnesListeOrientation[c].Nom)
            return c + 1;
    return 1;
}

// The chooser's buttons, and where they stood before the list took them.
QPointer<QWidget> boutonsChoixListeOrientation, parentBoutonsChoixListeOrientation;
// Null if the buttons were never given or have been destroyed since, as a QPointer clears itself.
QWidget* BoutonsPrisListeOrientation() {
    return boutonsChoixListeOrientation.data();
}

TEcranAncre<TFicheListeOrientation> ecranListeOrientation = [] {
    using F = TFicheListeOrientation;
    TEcranAncre<F> e(&FicheListeOrientation);
    e.Panneaux = {&F::PanelAffichageListeOrientation};
    e.SuivreTailleHote = true;
    // the guidance entries, the orientations and the pupils, whoever changes them (another station too)
    e.TablesSuivies = {".ORE", ".ORI", ".ELE"};
    // The order matters: Actualiser fills Lignes, and only then can the rank of the currently
    // selected pupil be looked up in it. The rank starts at 0 and the grid's selection at 1, hence
    // the added 1. A negative rank leaves the selection untouched.
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        DeselectionnerVueRessource();
        f.PanelAffichageListeOrientation->show();
        f.Actualiser();
        PrendreBoutonsListesOrientation(BoutonsPrisListeOrientation(), parentBoutonsChoixListeOrientation,
                                        f.PanelBoutons);
        const int rang =
            RangEleveOuSuivantOrientation(f.Lignes, SelectionRessources[kVueRessourceEleves].Element());
        if (rang >= 0) {
            f.ListeOrientation->ViderSelection();
            f.ListeOrientation->SelectionnerLigne(rang + 1);
        }
    };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Redimensionner(); };
    e.SurActualiser = [](F& f, int32_t) { f.Actualiser(); };
    return e;
}();

// The lines of a requests or answers cell, one per wish of the step; beyond the first only when
// every request is shown.
std::vector<std::string> LignesCelluleListeOrientation(const LigneOrientation& l, uint32_t colonne,
                                                       bool tout) {
    std::vector<std::string> lignes;
    // Meant for columns 3, 4, 6 and 7 only. Columns 3 and 4 read the first step, 6 and 7 the
    // second; within a step, 4 and 7 give the answers and the others the request codes. With three
    // wishes, column 6 returns three codes when everything is shown and one otherwise. A step
    // without wishes gives an empty list.
    const size_t etape = colonne <= 5 ? 0 : 1;
    const bool reponses = colonne == 4 || colonne == 7;
    for (const DemandeLigneOrientation& d : l.Demandes[etape]) {
        lignes.push_back(reponses ? d.Reponse : d.Code);
        if (!tout)
            break;
    }
    return lignes;
}

// Takes the column number, not its name. Columns 3, 4, 6, 7 and 9 are drawn separately by the cell
// callback and would get an empty text here. Column 10 stays blank without an appeal, even if a
// final decision code exists.
std::string TexteCelluleListeOrientation(const LigneOrientation& l, uint32_t colonne) {
    switch (colonne) {
    case 1:
        return l.Nom;
    case 2:
        return l.NomClasse;
    case 5:
        return l.Codes[kLigneAvisConseil];
    case 8:
        return l.Codes[kLigneDecision];
    case 10:
        return l.Appel ? l.Codes[kLigneDecisionDefinitive] : std::string();
    case 11:
        return l.Codes[kLigneOrientationEffective];
    case 12:
        return l.MoyenneAnnuelle;
    default:
        return {};
    }
}

} // namespace

TFicheListeOrientation::TFicheListeOrientation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeOrientation");
    PanelAffichageListeOrientation = PanneauListesOrientation(this, "PanelAffichageListeOrientation");
    PanelAffichageListeOrientation->SetColor(vcl::clWhite);
    PanelTitrePeriodeBoutons =
        PanneauListesOrientation(PanelAffichageListeOrientation, "PanelTitrePeriodeBoutons");
    PanelTitrePeriode = PanneauListesOrientation(PanelTitrePeriodeBoutons, "PanelTitrePeriode");
    PanelTitrePeriode->SetColor(vcl::TColor(CouleurOngletCourant()));
    LabelTitre = vcl::Child<vcl::TLabel>(PanelTitrePeriode, "LabelTitre");
    LabelTitre->SetCaption(" " + TraduireCle("EcnAffListeOrientationRecapitulatifOrientation"));
    LabelTitre->Font().SetStyle(vcl::fsBold);
    PanelNiveau = PanneauListesOrientation(PanelTitrePeriode, "PanelNiveau");
    LAbelTitreComboNiveau = vcl::Child<vcl::TLabel>(PanelNiveau, "LAbelTitreComboNiveau");
    LAbelTitreComboNiveau->SetCaption(TraduireCle("EcnAffListeOrientationNiveauxDOrientation"));
    ComboNiveau = vcl::Child<QComboBox>(PanelNiveau, "ComboNiveau");
    ComboNiveau->setMaxVisibleItems(16);
    PanelClasse = PanneauListesOrientation(PanelTitrePeriode, "PanelClasse");
    LabelTitreComboClasse = vcl::Child<vcl::TLabel>(PanelClasse, "LabelTitreComboClasse");
    LabelTitreComboClasse->SetCaption(TraduireCle("EcnAffListeOrientationClasses"));
    ComboClasse = vcl::Child<QComboBox>(PanelClasse, "ComboClasse");
    ComboClasse->setMaxVisibleItems(16);
    PanelBoutons = PanneauListesOrientation(PanelTitrePeriodeBoutons, "PanelBoutons");
    ListeOrientation = vcl::Child<TVyxSortedStringList>(PanelAffichageListeOrientation, "ListeOrientation");
    CBAfficherTout = vcl::Child<QCheckBox>(PanelAffichageListeOrientation, "CBAfficherTout");
    CBAfficherTout->setText(
        vcl::AnsiToQString(TraduireCle("EcnAffListeOrientationAfficherTtesLesOrientations")));
    {
        // Restores the remembered state without emitting toggled, so that setting the box cannot
        // count as a user's change.
        const QSignalBlocker bloque(CBAfficherTout);
        CBAfficherTout->setChecked(MemoireListeOrient().AfficherTout);
    }

    // Fills the two combos together with Niveaux and Classes, the vectors their entries refer to.
    // The connections below use activated, which Qt emits for a user's choice and not for a change
    // made by code.
    ChoisirNiveauClasseListesOrientation(ComboNiveau, ComboClasse, Niveaux, Classes);
    QObject::connect(ComboNiveau, qOverload<int>(&QComboBox::activated), this,
                     [this](int i) { ComboNiveauChange(i); });
    QObject::connect(ComboClasse, qOverload<int>(&QComboBox::activated), this,
                     [this](int i) { ComboClasseChange(i); });
    QObject::connect(CBAfficherTout, &QCheckBox::toggled, this, [this] { CBAfficherToutClick(); });
    // Comes after the combos and the check box are created, because the drawing callbacks declared
    // there read them.
    DeclarerListe();
    PanelAffichageListeOrientation->hide();
}

TFicheListeOrientation::~TFicheListeOrientation() {
    // A newer form may already be registered in the global pointer, so it is cleared only if it
    // still designates this one.
    if (FicheListeOrientation == this)
        FicheListeOrientation = nullptr;
}

void TFicheListeOrientation::RemplirComboClasses() {
    RemplirClassesListesOrientation(ComboNiveau, ComboClasse, Niveaux, Classes);
}

// The classes depend on the level, so their combo is refilled before Actualiser reads its current
// entry.
void TFicheListeOrientation::ComboNiveauChange(int) {
    RemplirComboClasses();
    Actualiser();
}

void TFicheListeOrientation::ComboClasseChange(int) {
    Actualiser();
}

// Lignes already holds all the wishes, so nothing is read again: only the row heights and the
// painting change.
void TFicheListeOrientation::CBAfficherToutClick() {
    MemoireListeOrient().AfficherTout = CBAfficherTout->isChecked();
    ListeOrientation->DefinirNombreLignes(int(Lignes.size()), 2, 0);
    DefinirHauteursLignes();
    ListeOrientation->Invalidate();
}

// Converts a grid row to a line: rows 0 and 1 are titles and give null, row 2 gives Lignes[0], and
// a row past the end gives null. The pointer goes into the vector, so it must not be kept across
// Actualiser or Trier.
const LigneOrientation* TFicheListeOrientation::LigneALaRangee(int rangee) const {
    const int i = rangee - kLignesTitreListeOrientation;
    return i >= 0 && size_t(i) < Lignes.size() ? &Lignes[size_t(i)] : nullptr;
}

// The rank counts from 0 in the current sort order. Returns -1 for pupil 0 and for a pupil absent
// from the list.
int TFicheListeOrientation::RangDeLEleve(uint32_t eleve) const {
    if (eleve == 0)
        return -1;
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (Lignes[i].Eleve == eleve)
            return int(i);
    return -1;
}

// Declares the grid once, from the constructor. The callbacks capture this and read Lignes, the
// combos and the check box at the time they run, so a refresh does not need to declare the columns
// again.
void TFicheListeOrientation::DeclarerListe() {
    auto* l = ListeOrientation;
    l->SetNombreTris(1);
    l->Liste->SetFixedCols(2);
    l->Liste->SetFixedRows(kLignesTitreListeOrientation);
    l->Liste->SetDefaultRowHeight(kHauteurLigneListeOrientation);
    l->Liste->SetScrollBars(TScrollStyle::ssBoth);
    l->Liste->SetVyxOptions(TVyxOptions(AvecMultiSelec | AvecModification));
    l->SupprimerColonnes();
    DeclarerParcoursListesOrientation(l, kLignesTitreListeOrientation, courante_, sauvee_,
                                      [this] { return Lignes.size(); });
    l->SurSelection = [this](vcl::TObject*) { Selectionner(); };
    for (uint32_t colonne = 1; colonne <= kNombreColonnesListeOrientation; ++colonne) {
        const ColonneListeOrientation& d = kColonnesListeOrientation[colonne - 1];
        const std::string nom = d.Nom;
        // The first callback draws the titles and the second the pupils' cells. Both capture the
        // column number, so a column keeps its content wherever it is displayed.
        l->AjouterColonne(
            nom, d.Largeur,
            [this, colonne, nom, d](TVyxCustomList* liste, int col, int row, vcl::TRect& r,
                                    TListVyxDrawState) {
                auto* sl = static_cast<TVyxStringList*>(liste);
                auto& c = liste->Canvas();
                vcl::TRect t = r;
                std::string titre = TraduireCle(d.Titre);
                if (colonne == 1) {
                    // The title carries the count: with 25 pupils it reads "25" followed by the
                    // plural label, and an empty list shows the singular label alone.
                    titre = Lignes.empty() ? TraduireCle("EcnAffListeOrientationEleve")
                                           : std::to_string(Lignes.size()) + " " +
                                                 TraduireCle("EcnAffListeOrientationEleves");
                } else if (colonne == 9) {
                    titre = "A";
                }
                // Three cases: the upper row of a grouped column draws the group's title over the
                // merged cells, the lower row keeps the column's own title, and an ungrouped
                // column spreads its title over both rows. The combo index is raised to 0 because
                // an empty combo gives -1.
                if (d.Groupe != 0 && row == 0) {
                    sl->EtendreCelluleFusionnee(nom, col + 1, 0, t);
                    titre =
                        d.Groupe == 3
                            ? TraduireCle("EcnAffListeOrientationAppel")
                            : LibelleEtapeListeOrientation(uint32_t(d.Groupe), Classes,
                                                           uint32_t(std::max(0, ComboClasse->currentIndex())),
                                                           uint32_t(ComboClasse->count()));
                } else if (d.Groupe == 0) {
                    sl->EtendreCelluleFusionnee(nom, col + 1, row, t);
                }
                c.Brush.Color = liste->FixedColor();
                c.FillRect(t);
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetColor(vcl::clBlack);
                DessinerTexteCentreMultiligne(c, t, titre, true);
            },
            nullptr,
            [this, colonne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                auto& c = liste->Canvas();
                const bool choisie = etat & gdSelected;
                const bool fixe = colonne <= 2;
                const int rang = row - kLignesTitreListeOrientation;
                const vcl::TColor encre =
                    PeindreFondCelluleListesOrientation(c, r, choisie, fixe, vcl::clBtnFace, rang);
                const LigneOrientation* l = LigneALaRangee(row);
                if (!l)
                    return;
                c.Font.SetColor(encre);
                c.Font.SetStyle(colonne == 1 ? vcl::fsBold : 0);
                if (colonne == 3 || colonne == 4 || colonne == 6 || colonne == 7) {
                    // Each wish takes 17 pixels, the same step as in DefinirHauteursLignes. A row
                    // of three wishes is 3 * 17 - 1 = 50 high, so the lines start at 0, 17 and 34
                    // and the last is cut at 50. Changing one place without the other would
                    // misalign the texts.
                    const int pas = kHauteurLigneListeOrientation + 1;
                    int haut = r.Top;
                    for (const std::string& texte :
                         LignesCelluleListeOrientation(*l, colonne, CBAfficherTout->isChecked())) {
                        vcl::TRect ligne = r;
                        ligne.Top = haut;
                        ligne.Bottom = std::min<int>(r.Bottom, haut + pas);
                        DessinerTexteCellule(c, ligne, 2, 0, texte, vcl::DT_LEFT | kFormatListeOrientation);
                        haut += pas;
                    }
                    return;
                }
                if (colonne == 9) {
                    if (!l->Appel)
                        return;
                    // Built at the first paint that needs it, then reused for the other cells.
                    static const QImage coche = DessinerImageCoche(QColor(0, 0, 0), 12);
                    const int x = r.Left + (r.Right - r.Left - 10 - coche.width()) / 2 + 5;
                    // Centred on the height of a single line and not on the cell, so the tick
                    // stays level with the first wish when the row is taller.
                    const int y = r.Top + (kHauteurLigneListeOrientation - coche.height()) / 2;
                    c.Draw(x, y, coche);
                    return;
                }
                const bool droite = colonne == 2 || colonne == 12;
                DessinerTexteCellule(c, r, 2, 0, TexteCelluleListeOrientation(*l, colonne),
                                     (droite ? vcl::DT_RIGHT : vcl::DT_LEFT) | kFormatListeOrientation);
            },
            nullptr, "");
        // Columns with the same group number share one merged cell in title row 0; for example the
        // names "4", "5" and "6" form group 1.
        if (d.Groupe != 0)
            l->Liste->FusionnerCellule(nom, d.Groupe, 0);
    }
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    l->DefinirColonneTri(1, MemoireListeOrient().Tri);
    // Saves the chosen column so that the next refresh or form sorts the same way; an empty name
    // falls back to the pupils' column. Heights belong to grid rows and not to pupils, so they
    // have to be written again once the lines have moved.
    l->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        const std::string colonne = ListeOrientation->LireColonneTri(1);
        MemoireListeOrient().Tri = colonne.empty() ? "1" : colonne;
        Trier();
        DefinirHauteursLignes();
        ListeOrientation->Invalidate();
    };
    l->Liste->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
        if (b == vcl::TMouseButton::mbLeft)
            Cliquer(x, y);
    };
    l->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) { Survoler(x, y); };
}

// Sorts Lignes in place, which invalidates ranks and line pointers taken before. The remembered
// name is first turned into a column number.
void TFicheListeOrientation::Trier() {
    TrierLignesOrientation(Lignes, NumeroColonneListeOrientation(MemoireListeOrient().Tri));
}

void TFicheListeOrientation::DefinirHauteursLignes() {
    const bool tout = CBAfficherTout->isChecked();
    for (size_t i = 0; i < Lignes.size(); ++i) {
        // A collapsed row counts as one line, giving 1 * 17 - 1 = 16 pixels, the default height.
        // Expanded, two lines give 33.
        const int lignes = tout ? int(Lignes[i].NombreLignes) : 1;
        ListeOrientation->EcrireHauteurLigne(int(i) + kLignesTitreListeOrientation,
                                             lignes * (kHauteurLigneListeOrientation + 1) - 1);
    }
}

// Rebuilds everything from the combos and the selected period. The steps depend on each other: the
// lines are read, sorted, counted in the grid, and only then given their heights.
void TFicheListeOrientation::Actualiser() {
    std::vector<uint32_t> classes;
    const int entree = ComboClasse->currentIndex();
    // Entry 0 means all the listed classes, and entry 3 is Classes[2]. With no current entry (-1)
    // the class list stays empty.
    if (entree > 0 && size_t(entree) <= Classes.size())
        classes.push_back(Classes[size_t(entree) - 1]);
    else if (entree == 0)
        classes = Classes;
    double debut = AffichagePeriodes.Selection.DateDebut, fin = AffichagePeriodes.Selection.DateFin;
    // With no period selected, the whole school year from the calendar is used.
    if (debut == 0 && fin == 0) {
        debut = LireCalendrier().PremierJour;
        fin = LireCalendrier().DernierJour;
    }
    // The procedure captures local variables by reference and Trier uses its result just after, so
    // it has to be finished when this call returns.
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"),
                              [&] { Lignes = ConstruireLignesOrientation(classes, debut, fin); });
    Trier();
    ListeOrientation->DefinirColonneTri(1, MemoireListeOrient().Tri);
    ListeOrientation->DefinirNombreLignes(int(Lignes.size()), 2, 0);
    DefinirHauteursLignes();
    Redimensionner();
    ListeOrientation->Invalidate();
}

void TFicheListeOrientation::Redimensionner() {
    QWidget* hote = PanelAffichageListeOrientation->parentWidget();
    // Until the panel is docked its parent is the form itself, and there is no host size to
    // follow.
    if (!hote || hote == this)
        return;
    const int w = hote->width(), h = hote->height();
    PanelAffichageListeOrientation->SetBounds(0, 0, w, h);
    const int hautTitre = 26;
    PanelTitrePeriodeBoutons->SetBounds(0, 0, w, hautTitre);
    // the title bar is the host's width less the chooser's buttons
    DisposerBarreTitreListesOrientation({PanelBoutons, PanelTitrePeriode, LabelTitre, PanelNiveau,
                                         LAbelTitreComboNiveau, ComboNiveau, PanelClasse, LabelTitreComboClasse,
                                         ComboClasse},
                                        BoutonsPrisListeOrientation(), w, hautTitre);
    auto* liste = ListeOrientation;
    // in the narrowest windows the pupils' names give up to 40 pixels so that the averages show
    liste->EcrireLargeurColonneNommee("1", kColonnesListeOrientation[0].Largeur);
    // The width is first put back to 220, so that an earlier reduction neither adds up nor remains
    // once the window grows. If the columns total 990 and the host is 1000 wide, 990 + 22 - 994 =
    // 18 pixels are missing and the names get 202. In a host 900 wide 118 are missing, but the cut
    // stops at 40 and the names keep 180.
    const int manque = liste->CalculerLargeurTotale() + 22 - (w - 6);
    if (manque > 0)
        liste->EcrireLargeurColonneNommee("1", kColonnesListeOrientation[0].Largeur - std::min(manque, 40));
    const int largeur = std::min(w - 6, liste->CalculerLargeurTotale() + 22);
    // Leaves room for the title bar above and the check box below: a host 600 high gives a list of
    // 543 from 30 to 573, with the box at 575. The floor of 60 wins in very low hosts, where the
    // bottom may then go past the host.
    const int hauteur = std::max(60, h - hautTitre - 4 - 22 - 5);
    liste->SetBounds(3, hautTitre + 4, std::max(0, largeur), hauteur);
    CBAfficherTout->setGeometry(5, hautTitre + 4 + hauteur + 2, 300, 20);
}

// Acts on the requests and the yearly average only. The cell is located from the point, and a
// click on a title row or outside the cells does nothing.
void TFicheListeOrientation::Cliquer(int x, int y) {
    auto* l = ListeOrientation->Liste;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, infos);
    const LigneOrientation* ligne = LigneALaRangee(c.Y);
    if (c.X < 0 || !ligne)
        return;
    // The displayed position is turned into a name, then into a number, so the tests below do not
    // depend on the order in which the columns are shown.
    const uint32_t colonne = NumeroColonneListeOrientation(ListeOrientation->LireNomColonneAffichee(c.X + 1));
    // The popup lists the wishes that the collapsed cell hides, so it is not offered once the box
    // shows them all. Nor does it open for a step without wishes.
    if ((colonne == 3 || colonne == 6) && !CBAfficherTout->isChecked()) {
        const size_t etape = colonne == 3 ? 0 : 1;
        if (ligne->Demandes[etape].empty())
            return;
        vcl::TRect r;
        l->RectangleCellule(c.X, c.Y, r);
        // The popup opens under the cell, from its lower left corner converted to screen
        // coordinates.
        const QPoint coin = l->Client()->mapToGlobal(QPoint(r.Left, r.Bottom));
        ObjetInfosDiverses o;
        o.Orientation = ligne->Eleve;
        AfficherListeInfoDiverses(etape == 0 ? kInfosDemandesEtape1 : kInfosDemandesEtape2, o, coin.x(), 0,
                                  nullptr, true, "", coin.y());
        return;
    }
    if (colonne == 12 && !ligne->MoyenneAnnuelle.empty()) {
        // Copied before the dialog opens: if Lignes were rebuilt while it is up, ligne would point
        // to freed or moved data.
        const uint32_t eleve = ligne->Eleve, classe = ligne->Classe;
        // the menus are not refreshed under the modal dialog; put back however it ends
        struct GardeRafraichissement {
            // This initialiser runs before the constructor's body, so the former routine is saved
            // before the empty one replaces it.
            std::function<void()> Avant = CoquilleEcrans.RafraichissementMenus;
            GardeRafraichissement() {
                CoquilleEcrans.RafraichissementMenus = [] {};
            }
            ~GardeRafraichissement() { CoquilleEcrans.RafraichissementMenus = Avant; }
        } garde;
        AfficherMoyennesEleve(eleve, classe);
    }
}

// For the two request columns the hand appears under the same conditions as the popup in Cliquer,
// so both tests have to change together.
void TFicheListeOrientation::Survoler(int x, int y) {
    auto* l = ListeOrientation->Liste;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, infos);
    const LigneOrientation* ligne = LigneALaRangee(c.Y);
    bool main = false;
    if (c.X >= 0 && ligne) {
        const uint32_t colonne =
            NumeroColonneListeOrientation(ListeOrientation->LireNomColonneAffichee(c.X + 1));
        main = colonne == 12 || ((colonne == 3 || colonne == 6) && !CBAfficherTout->isChecked() &&
                                 !ligne->Demandes[colonne == 3 ? 0 : 1].empty());
    }
    l->SetCursor(main ? vcl::crHandPoint : vcl::crDefault);
}

void TFicheListeOrientation::Selectionner() {
    if (ListeOrientation->NombreLignesSelectionnees() < 1)
        return;
    const LigneOrientation* ligne =
        LigneALaRangee(ListeOrientation->LigneSelectionnee(1) + kLignesTitreListeOrientation - 1);
    // a pupil deleted meanwhile by another station is not selected
    if (!ligne || !LireEnregistrement<Eleve>(ligne->Eleve))
        return;
    SelectionRessources[kVueRessourceEleves].Remplacer(ligne->Eleve);
}

void DefinirBoutonsListeOrientation(QWidget* boutons) {
    boutonsChoixListeOrientation = boutons;
}

void ActiverListeOrientation(QWidget* hote, int32_t argument) {
    ecranListeOrientation.Afficher(hote, argument);
}

// The buttons go back to their former parent while the form is still displayed, because
// PanelBoutons is reached through it. If no form is displayed there is nothing to give back.
void DesactiverListeOrientation() {
    if (TFicheListeOrientation* f = ecranListeOrientation.FicheAffichee())
        RendreBoutonsListesOrientation(BoutonsPrisListeOrientation(), parentBoutonsChoixListeOrientation,
                                       f->PanelBoutons);
    ecranListeOrientation.Retirer();
}

void ActualiserListeOrientation(int32_t argument) {
    ecranListeOrientation.Actualiser(argument);
}
void RedimensionnerListeOrientation() {
    ecranListeOrientation.Redimensionner();
}
bool ListeOrientationAffichee() {
    return ecranListeOrientation.Affichee();
}

TVueCoquille VueListeOrientation() {
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t argument) {
        // Recorded before the list is displayed, because the placing callback takes these buttons.
        DefinirBoutonsListeOrientation(BoutonsChoixVueOrientation());
        ActiverListeOrientation(hote, argument);
    };
    v.Desactiver = DesactiverListeOrientation;
    v.Actualiser = ActualiserListeOrientation;
    v.Redimensionner = RedimensionnerListeOrientation;
    return v;
}

// Registers the list as a view, and also supplies other screens with a pupil's requests through a
// hook that does not need the form to exist.
void InitialiserListeOrientation() {
    InscrireVueOrientation(kVueOrientationListe, VueListeOrientation());
    OrientationEcrans.DemandesOrientation = [](uint32_t eleve, int etape) {
        DemandesOrientationEcran demandes{};
        const auto lues = DemandesEtapeEleve(eleve, etape);
        // The size of the result sets the loop, so DemandesEtapeEleve must return at least as many
        // entries.
        for (size_t i = 0; i < demandes.size(); ++i)
            demandes[i] = {lues[i].AvecOrientation, lues[i].Libelle, lues[i].Avis};
        return demandes;
    };
}

void FinaliserListeOrientation() {
    ecranListeOrientation.Finaliser();
    // A freshly built structure gives back the hook's default value, so the lambda installed at
    // start is no longer called.
    OrientationEcrans.DemandesOrientation = OrientationPourEcrans{}.DemandesOrientation;
    boutonsChoixListeOrientation = nullptr;
}

} // namespace tvl
