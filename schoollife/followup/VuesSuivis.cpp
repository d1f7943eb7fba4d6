/*
 * Builds the follow-up list form and supplies the free functions that run it. The constructor
 * nests the panels, combos, guardians boxes and list; the other functions take that form, or just
 * its list, and declare columns, size and place them, and wire the events. Columns are found by
 * name, so they are declared before they are sized, and sized before PlacerListeVueSuivis adds up
 * their widths. Rows are not stored here: a grid row is turned into a display position and looked
 * up in the shared follow-up rows. Kind, period and class choices live in shared school-life and
 * selection state, which the combos read and write. RendreVueSuivis gives up what a view held.
 */
#include "schoollife/followup/VuesSuivis.h"

#include <QComboBox>
#include <QGroupBox>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnResponsablesEleve.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

using namespace vcl;

namespace {

TVyxPanel* PanneauVuesSuivis(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

// RGB(153, 102, 255) as a stored colour.
constexpr uint32_t kCouleurTitreVuesSuivis = 0x00FF6699;

// Draws one title cell. The rectangle is first widened to the whole merged cell, so a caption
// shared by several columns is centred over their full span and not within one column.
void DessinerTitreVuesSuivis(TVyxCustomList* liste, int col, int row, TRect& r, const ColonneVueSuivis& colonne) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TRect t = r;
    sl->EtendreCelluleFusionnee(colonne.Nom, col + 1, row, t);
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    std::string cle = colonne.Titre;
    // A grouped column shows its group's caption in row 0 and its own title in row 1. A column
    // without a group keeps its own title whichever row is being painted, since its merged cell
    // covers both.
    if (colonne.Groupe != kGroupeTitreSuivisAucun && row == 0)
        cle = colonne.Groupe == kGroupeTitreSuivisEnvoi ? "EcnAffListeSuivisParEleveEnvoi" : "EcnAffListeSuivisParEleveReponse";
    const std::string texte = TraduireCle(cle);
    if (colonne.Groupe != kGroupeTitreSuivisAucun && row == 1 && colonne.UneLigne)
        DessinerTexteCellule(c, t, 2, 2, texte, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    else
        DessinerTexteCentreMultiligne(c, t, texte, liste->isEnabled());
    // A single grey stroke along the bottom and up the right edge; the top and left lines come
    // from the neighbouring cells.
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

} // namespace

// ---------------------------------------------------------------- the form

TFicheVueSuivis::TFicheVueSuivis(const char* nom, const char* nomListe, bool avecPanneauEleves, QWidget* owner) : TForm(owner) {
    setObjectName(nom);
    SetBorderStyle(TFormBorderStyle::bsNone);
    // Parents are created before their children: the form holds PanelListeSuivi, which stacks the
    // title band, the tools band and PanelCorps, the last taking the height that remains.
    PanelListeSuivi = PanneauVuesSuivis(this, "PanelListeSuivi", TAlign::alClient);
    PanelTitrePeriodeBoutons = PanneauVuesSuivis(PanelListeSuivi, "PanelTitrePeriodeBoutons", TAlign::alTop);
    PanelTitrePeriodeBoutons->SetHeight(22);
    PanelTitrePeriode = PanneauVuesSuivis(PanelTitrePeriodeBoutons, "PanelTitrePeriode", TAlign::alClient);
    PanelBoutons = PanneauVuesSuivis(PanelTitrePeriode, "PanelBoutons", TAlign::alRight);
    PanelBoutons->SetWidth(84);
    PanelDates = PanneauVuesSuivis(PanelTitrePeriode, "PanelDates", TAlign::alRight);
    PanelDates->SetWidth(418);
    PanelDates->Font().SetColor(clWhite);
    PanelTitre = PanneauVuesSuivis(PanelTitrePeriode, "PanelTitre", TAlign::alClient);
    PanelTitre->SetAlignment(TAlignment::taLeftJustify);
    PanelTitre->Font().SetStyle(fsBold);
    PanelTitre->Font().SetColor(clWhite);
    PanelTitre->SetCaption(TraduireCle("EcnAffListeSuivisParEleveTitre"));

    PanelOutils = PanneauVuesSuivis(PanelListeSuivi, "PanelOutils", TAlign::alTop);
    PanelOutils->SetHeight(28);
    ComboChoixAbsRet = vcl::Child<QComboBox>(PanelOutils, "ComboChoixAbsRet");
    ComboChoixAbsRet->setGeometry(4, 3, 220, 22);
    CBClasses = vcl::Child<QComboBox>(PanelOutils, "CBClasses");
    CBClasses->setGeometry(230, 3, 150, 22);

    PanelCorps = PanneauVuesSuivis(PanelListeSuivi, "PanelCorps", TAlign::alClient);
    // Without the pupil panel PanelListeEleve keeps its null initial value, so code shared by both
    // views must test it before use.
    if (avecPanneauEleves) {
        PanelListeEleve = PanneauVuesSuivis(PanelCorps, "PanelListeEleve", TAlign::alLeft);
        PanelListeEleve->SetWidth(190);
        // the docked pupil-selection panel fills it
        MarquerEmplacementPanelEleves(PanelListeEleve);
    }
    PanelFondTelephones = PanneauVuesSuivis(PanelCorps, "PanelFondTelephones", TAlign::alBottom);
    PanelFondTelephones->SetHeight(110);
    GBResponsables = vcl::Child<QGroupBox>(PanelFondTelephones, "GBResponsables");
    GBResponsables->setTitle(AnsiToQString(TraduireCle("EcnAffListeSuivisParEleveGBResponsables")));
    // The two inner panels are left unaligned because PlacerListeVueSuivis computes their bounds
    // from the group boxes.
    PanelFondResponsables = PanneauVuesSuivis(GBResponsables, "PanelFondResponsables", TAlign::alNone);
    GBContact = vcl::Child<QGroupBox>(PanelFondTelephones, "GBContact");
    GBContact->setTitle(AnsiToQString(TraduireCle("EcnAffListeSuivisParEleveGBContact")));
    PanelFondContacts = PanneauVuesSuivis(GBContact, "PanelFondContacts", TAlign::alNone);
    // The std::string makes this a comparison of text; two const char* would be compared by
    // address.
    PanelAffichageSuivi = PanneauVuesSuivis(PanelCorps, nomListe == std::string("ListeSuivisParEleve") ? "PanelAffichageListeDeSuivi" : "PanelAffichageSuivi",
                                            TAlign::alClient);
    PanelTitreListe = PanneauVuesSuivis(PanelAffichageSuivi, "PanelTitreListe", TAlign::alNone);
    PanelTitreListe->SetBounds(0, 0, 400, 20);
    PanelTitreListe->SetColor(clWhite);
    PanelTitreListe->SetAlignment(TAlignment::taLeftJustify);
    PanelTitreListe->Font().SetStyle(fsBold);
    Liste = vcl::Child<TVyxSortedStringList>(PanelAffichageSuivi, nomListe);
    Liste->SetNombreTris(2);
    Liste->Liste->SetDefaultRowHeight(19);
    for (TVyxPanel* p : {PanelTitrePeriodeBoutons, PanelTitrePeriode, PanelBoutons, PanelDates, PanelTitre})
        p->SetColor(TColor(kCouleurTitreVuesSuivis));
}

// The list is still alive here, as Qt deletes child widgets after this body has run. Unregistering
// it now keeps the follow-up cells from holding a pointer to a destroyed list.
TFicheVueSuivis::~TFicheVueSuivis() { OublierListeSuivisEnFace(Liste); }

// ---------------------------------------------------------------- columns and layout

int ClasseLargeurSuivis() { return DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 6) : 4; }

// May be called again on the same list: selection and columns are dropped first, so nothing is
// declared twice. Each title drawer captures its ColonneVueSuivis by value, so the span need not
// outlive the call, but the strings its pointers designate must.
void DeclarerColonnesVueSuivis(TVyxSortedStringList* liste, ColonnesVueSuivis colonnes, bool lettreCliquable) {
    liste->ViderSelection();
    liste->SupprimerColonnes();
    const int classe = ClasseLargeurSuivis();
    for (const ColonneVueSuivis& c : colonnes)
        AjouterColonneSuivi(
                liste, c.Nom, c.Largeurs[size_t(classe - 1)],
                [c](TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitreVuesSuivis(l, col, row, r, c); },
                c.Hint ? TraduireCle(c.Hint) : std::string(), lettreCliquable);
    auto* l = liste->Liste;
    // The grid needs at least the two title rows before they can be made fixed.
    if (l->RowCount() < 2) l->SetRowCount(2);
    l->SetFixedRows(2);
    // a column without a group covers both rows; the members of a group share the first row
    int rang = 100;
    // Row 0 takes the group number, so neighbours of one group share a cell. In row 1 each grouped
    // column gets a number of its own, 101, 102 and so on, which keeps those cells apart and clear
    // of the group numbers 1 and 2; an ungrouped column gets 0 in both rows.
    for (const ColonneVueSuivis& c : colonnes) {
        l->FusionnerCellule(c.Nom, c.Groupe, 0);
        l->FusionnerCellule(c.Nom, c.Groupe == kGroupeTitreSuivisAucun ? 0 : ++rang, 1);
    }
}

// Expects the columns to be declared already, since widths are written by column name. The size
// goes to the control's font and to its canvas's font, so that text painted by the cell drawers
// follows it too.
void AppliquerTailleVueSuivis(TVyxSortedStringList* liste, ColonnesVueSuivis colonnes) {
    const int classe = ClasseLargeurSuivis();
    liste->Liste->Font().SetSize(TaillePoliceListe(classe));
    liste->Liste->Canvas().Font.SetSize(TaillePoliceListe(classe));
    for (const ColonneVueSuivis& c : colonnes) liste->EcrireLargeurColonneNommee(c.Nom, c.Largeurs[size_t(classe - 1)]);
    const int hauteur = HauteurLigneListe(classe);
    liste->Liste->SetDefaultRowHeight(hauteur);
    liste->Liste->EcrireHauteurLigne(0, hauteur);
    liste->Liste->EcrireHauteurLigne(1, hauteur);
}

// Call it after the column widths are set, and again when the panel's size changes. With columns
// needing 476, besoin is 500: in a panel of 800 the list is 500 wide at x 150, in a panel of 400
// it is 400 wide at x 0.
void PlacerListeVueSuivis(TFicheVueSuivis& f) {
    TVyxSortedStringList* liste = f.Liste;
    const int place = f.PanelAffichageSuivi->Width();
    const int hauteurTitre = f.PanelTitreListe->Height();
    const int hauteur = std::max(0, f.PanelAffichageSuivi->Height() - hauteurTitre - 4);
    const int besoin = liste->CalculerLargeurTotale() + 24;
    const int largeur = std::max(0, std::min(besoin, place));
    const int gauche = besoin >= place ? 0 : (place - besoin) / 2;
    liste->SetBounds(gauche, hauteurTitre, largeur, hauteur);
    liste->Disposer();
    f.PanelTitreListe->SetBounds(gauche, 0, largeur, hauteurTitre);
    // Two halves with a gap of 4 between them: in a width of 600, demi is 300, the first box runs
    // from 2 to 298 and the second from 302 to 598.
    const int demi = f.PanelFondTelephones->Width() / 2;
    const int haut = f.PanelFondTelephones->Height();
    f.GBResponsables->setGeometry(2, 0, std::max(0, demi - 4), haut - 2);
    f.GBContact->setGeometry(demi + 2, 0, std::max(0, f.PanelFondTelephones->Width() - demi - 4), haut - 2);
    // Reads the boxes' sizes, so it must come after their setGeometry. The offset of 16 leaves
    // room for the box's title.
    for (auto [gb, p] : {std::pair{f.GBResponsables, f.PanelFondResponsables}, std::pair{f.GBContact, f.PanelFondContacts}})
        p->SetBounds(6, 16, std::max(0, gb->width() - 12), std::max(0, gb->height() - 20));
}

// Writing 0 also removes AvecModification, the bit that ListeModifiableVueSuivis tests afterwards.
void DefinirEditionVueSuivis(TVyxSortedStringList* liste, bool modifiable) {
    liste->Liste->SetVyxOptions(modifiable ? TVyxOptions(AvecMultiSelec | AvecSuppression | AvecModification) : TVyxOptions(0));
}

bool EditionPermiseVueSuivis() {
    return !AdministrationEcrans.AccesConsultation() && !ModeEnseignant() && AdministrationEcrans.AutoriseSaisieAbsences();
}

bool ListeModifiableVueSuivis(const TVyxSortedStringList* liste) {
    return liste && liste->Liste && (liste->Liste->VyxOptions() & AvecModification) && liste->Liste->Editable;
}

std::optional<LigneSuivi> LigneDeLaRangeeSuivis(const TVyxSortedStringList* liste, int rangee) {
    // With two title rows, grid row 2 is position 1 and row 0 gives -1. The test comes before the
    // cast, which would turn a negative value into a huge position.
    const int position = rangee - liste->Liste->FixedRows() + 1;
    if (position < 1) return std::nullopt;
    return LigneSuiviALaPosition(uint32_t(position));
}

std::vector<LigneSuivi> LignesSelectionneesSuivis(const TVyxSortedStringList* liste) {
    std::vector<LigneSuivi> v;
    // The selection is counted from 1 and already holds positions, so no title rows are subtracted
    // here. Entries for which no row is found are skipped: the result can be shorter than the
    // selection.
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
        if (const auto l = LigneSuiviALaPosition(uint32_t(std::max(0, liste->LigneSelectionnee(i))))) v.push_back(*l);
    return v;
}

// Wires the list's events. The handlers capture the list by plain pointer and are stored in the
// list itself. Calling it again replaces the handlers set before.
void BrancherParcoursVueSuivis(TVyxSortedStringList* liste, bool avecEleves, std::function<void(int x, int y)> apresClic) {
    // the list walks the rows' positions; each cell reads its row by position
    auto aller = [liste](TObject*, TListCoord c) {
        // One test serves both for reaching the first row and for advancing: the walk goes on
        // while the position lies within 1..LignesSuivisNombre(). With 3 rows under 2 title rows,
        // grid rows 2 to 4 pass and row 5 ends it.
        const int position = c.Y - liste->Liste->FixedRows() + 1;
        return position >= 1 && uint32_t(position) <= LignesSuivisNombre();
    };
    liste->SurAccederAuPremier = aller;
    liste->SurAvancer = aller;
    // Saving and restoring test the same conditions, so each saved cursor has its matching
    // restore; avecEleves must be the same on both sides, hence the capture by value.
    liste->SurSauverPointeurs = [avecEleves](TObject*) {
        if (TTableStockage* t = UniteSuivis().Table()) StockageSauverPosition(t);
        if (TTableStockage* t = UniteEleves().Table(); avecEleves && t) StockageSauverPosition(t);
    };
    liste->SurRestaurerPointeurs = [avecEleves](TObject*) {
        if (TTableStockage* t = UniteSuivis().Table()) StockageRestaurerPosition(t);
        if (TTableStockage* t = UniteEleves().Table(); avecEleves && t) StockageRestaurerPosition(t);
    };
    liste->SurRequeteSuppression = [liste](TObject*, TListCoord c) { return SuppressionPermiseVueSuivis(liste, c.Y); };
    liste->SurSuppression = [liste](TObject*) { SupprimerSuiviSelectionne(liste); };
    liste->SurAccederInfoFantome = [liste](TObject*, int, int) {
        std::string texte;
        TexteInfoFantomeSuivi(liste, texte);
        return texte;
    };
    liste->Liste->OnMouseUp = [liste, apresClic](TObject*, TMouseButton, TShiftState, int x, int y) {
        CliquerListeSuivis(liste, x, y);
        // The test is needed because apresClic is empty by default, and calling an empty
        // std::function throws.
        if (apresClic) apresClic(x, y);
    };
    liste->Liste->OnMouseMove = [liste](TObject*, TShiftState etat, int x, int y) { SurvolerListeSuivis(liste, etat, x, y); };
}

bool SuppressionPermiseVueSuivis(TVyxSortedStringList* liste, int rangee) {
    // A title row yields no row and is refused; so is a row marked NonRegle.
    const auto l = LigneDeLaRangeeSuivis(liste, rangee);
    return l && !l->NonRegle;
}

// ---------------------------------------------------------------- combos, classes, period, kind

void RemplirComboGenreVueSuivis(TFicheVueSuivis& f) {
    int index = 0;
    // The texts are kept in the form because AppliquerComboGenreVueSuivis turns the combo's index
    // back into a text through them; both must be refilled together.
    RemplirChoixGenreEvenement(VieScolaire, f.TextesGenres, index);
    // clear, addItem and setCurrentIndex would each emit index changes, and a refill would pass
    // for a choice by the user.
    const QSignalBlocker bloque(f.ComboChoixAbsRet);
    f.ComboChoixAbsRet->clear();
    for (const std::string& t : f.TextesGenres) f.ComboChoixAbsRet->addItem(AnsiToQString(t));
    f.ComboChoixAbsRet->setCurrentIndex(index >= 0 && size_t(index) < f.TextesGenres.size() ? index : -1);
}

void RemplirComboClassesVueSuivis(TFicheVueSuivis& f) {
    std::vector<std::string> elements;
    int choisi = 0;
    ClassesRemplirComboBox(elements, choisi);
    // the class chosen here last comes back with the view: the combo shows the class the selection holds
    if (choisi == 0 && ClasseMemoriseeComboBox != 0 && ClassesVueSuivis() == std::vector<uint32_t>{ClasseMemoriseeComboBox}) {
        std::string nom;
        LireNomClasse(ClasseMemoriseeComboBox, nom);
        // Matched by name, as the combo's entries are texts. The search skips entry 0; a name
        // found at the third place gives choisi 2, and one not found leaves 0.
        if (const auto it = std::find(elements.begin() + 1, elements.end(), nom); !nom.empty() && it != elements.end())
            choisi = int(it - elements.begin());
    }
    const QSignalBlocker bloque(f.CBClasses);
    f.CBClasses->clear();
    for (const std::string& t : elements) f.CBClasses->addItem(AnsiToQString(t));
    f.CBClasses->setCurrentIndex(choisi);
}

void AppliquerComboGenreVueSuivis(TFicheVueSuivis& f) {
    const int i = f.ComboChoixAbsRet->currentIndex();
    // An index of -1, meaning nothing chosen, leaves the shared kind as it is.
    if (i >= 0 && size_t(i) < f.TextesGenres.size()) ChoisirGenreEvenement(VieScolaire, f.TextesGenres[size_t(i)]);
}

void AppliquerComboClassesVueSuivis(TFicheVueSuivis& f) {
    // Here an index of -1 counts as the first entry. The choice is applied before FiltreClasses is
    // read below, so the selection copies the resulting filter and not the previous one.
    ClassesAppliquerChoixComboBox(std::max(0, f.CBClasses->currentIndex()), ClasseMemoriseeComboBox);
    // the pupil-selection panel lists the pupils of the classes chosen here
    SelectionRessources.Genre = kVueRessourceClasses;
    if (VieScolaireDonnees.FiltreClassesOffert()) SelectionRessources[kVueRessourceClasses].Definir(VieScolaireDonnees.FiltreClasses());
}

std::vector<uint32_t> ClassesVueSuivis() {
    // The filter takes precedence when it is offered; otherwise the shared class selection is
    // used. LongSet is indexed from 1 to Nombre inclusive.
    if (VieScolaireDonnees.FiltreClassesOffert()) {
        const LongSet& filtre = VieScolaireDonnees.FiltreClasses();
        std::vector<uint32_t> v;
        for (uint32_t i = 1; i <= filtre.Nombre; ++i) v.push_back(filtre[i]);
        return v;
    }
    return SelectionRessources[kVueRessourceClasses].OrdreSelection();
}

PeriodeSuivis PeriodeVueSuivis() { return {VieScolaire.DateDebut, VieScolaire.DateFin}; }

uint8_t GenreVueSuivis() { return VieScolaire.GenreEvenement; }

// ---------------------------------------------------------------- guardians

void AfficherContactsVueSuivis(TFicheVueSuivis& f, uint32_t eleve) {
    // Pupil 0 empties the caption and is still passed on, so the panels do not keep the previous
    // pupil's guardians.
    f.GBContact->setTitle(eleve ? AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveContacts")) : QString());
    AfficherResponsablesEleve(eleve);
}

std::string NomEleveVueSuivis(uint32_t eleve, int format) {
    TTableStockage* t = UniteEleves().Table();
    std::string texte;
    if (!t || eleve == 0) return texte;
    // The name is formatted from the table's current record, so the cursor has to move. garde is
    // built before the move and covers the formatting, to give the position back on return. An
    // unknown pupil yields an empty text.
    TPositionSauvee garde(t);
    if (StockageAllerAuRecord(t, eleve)) FormaterNomEleveCourant(format, texte);
    return texte;
}

void PoserBoutonsVueSuivis(TFicheVueSuivis& f) {
    QWidget* boutons = BoutonsChoixVueSuivi();
    if (!boutons) return;
    boutons->hide();
    // Qt hides a widget when its parent changes, so the buttons need a later show. From here on
    // the panel is their parent and would delete them with itself, unless they are given another
    // parent first.
    boutons->setParent(f.PanelBoutons);
    f.PanelBoutons->SetWidth(boutons->width() + 4);
    boutons->move(2, std::max(0, (f.PanelBoutons->Height() - boutons->height()) / 2));
}

void AfficherPeriodeVueSuivis(TFicheVueSuivis& f, TSurModificationPeriode surModification) {
    // The period panel takes its text colour from PanelDates, which the constructor sets to white
    // for the coloured title band.
    AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeDates{VieScolaire.DateDebut, VieScolaire.DateFin}, f.PanelDates->Font().Color(),
                                std::move(surModification));
}

void RendreVueSuivis(uint8_t vue) {
    LibererLignesSuivis();
    // The current view is reset just when it is still this one; if another view has already taken
    // over, its number must stay.
    if (VueSuiviCourante() == vue) DefinirVueSuiviCourante(kVueSuiviAucune);
    DetacherInfosResponsablesEleve();
    RetirerPanelPeriodeAbsence();
}

} // namespace tvl
