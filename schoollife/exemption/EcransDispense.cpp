/*
 * Lists the exemptions of the selected pupils in a docked screen and holds the list wiring,
 * editing and deletion meant for a second screen as well. The form's own refresh takes the current
 * pupils, rebuilds the shared row store, declares the columns again, sorts, then lays out the list
 * and its total. That store is addressed by 1-based position, so a position holds only until the
 * next rebuild or sort. Docking is driven by a table of hooks, and the current exemption mode
 * decides whether showing, refreshing or withdrawing this screen does anything. Initialisation
 * registers the screen with the shell and must come before the first display.
 */
#include "schoollife/exemption/EcransDispense.h"

#include <algorithm>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/exemption/LignesDispense.h"
#include "schoollife/exemption/SaisieDispense.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/TvlDispense.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr uint32_t kCouleurTitreListeDispense = 0x00FF6699;
constexpr uint32_t kCouleurTotalHeures = 0x00F0E1FF;

// The address of Affiche is handed to the docking object, so this state has to outlive it; a reset
// to {} also brings the class or group choice back to classes.
struct EtatListeDispense {
    bool Affiche = false;
    int ChoixGroupeClasse = 0;  // 0 classes, 1 groups, kept between openings
};
EtatListeDispense etatListe;


std::string TexteNomEleve(uint32_t eleve) {
    std::string t;
    // the first name, then the name
    FormaterNomEleve(eleve, 3, t);
    return t;
}

} // namespace

// ---------------------------------------------------------------- shared by both screens


bool SaisieDispensesAutorisee() {
    // Creating, changing and deleting all pass through this one test, and so does the layout of
    // the list: the creation row and the edit action exist only when it holds.
    return AdministrationEcrans.AccesModification() && AdministrationEcrans.AutoriseSaisieAbsences() && !ModeEnseignant();
}

// Returns true once the deletion has been attempted, even if some exemptions were refused, so that
// the caller refreshes; false means that nothing was touched (no selection, no right, or the
// question answered no).
bool SupprimerDispensesSelectionnees(TVyxSortedStringList* liste) {
    if (!liste || liste->NombreLignesSelectionnees() == 0 || !SaisieDispensesAutorisee()) return false;
    // Copies of the rows, taken before the selection is cleared and the table changed: the refusal
    // message still needs their names, subjects and dates afterwards.
    std::vector<LigneDispense> lignes;
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
        if (const auto l = LigneDispenseALaPosition(uint32_t(liste->LigneSelectionnee(i)))) lignes.push_back(*l);
    if (lignes.empty()) return false;
    // The plural question depends on the rows actually found, not on the number selected: three
    // selected rows of which one resolves give the singular question.
    const char* question = lignes.size() > 1 ? "EcnAffListeRecapDispenseMultiSuppression" : "TvlConstSupprimerSelection";
    if (AfficherMessage(true, TraduireCle(question), "", gmConfirmation, mbOui | mbNon) != mrYes) return false;
    liste->ViderSelection();
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    for (const LigneDispense& l : lignes) LongSetAjouter(l.Dispense, ensemble);
    // The set serves both ways: it goes in with every exemption to delete and comes back holding
    // the refused ones.
    DispensesSupprimerDuTableau(ensemble);
    // what is left in the set could not be deleted (another station holds it, or it is gone)
    std::string refusees;
    for (uint32_t i = 0; i < ensemble.Nombre; ++i)
        for (const LigneDispense& l : lignes)
            if (l.Dispense == ensemble.Valeurs[i]) refusees += "\n" + l.NomEleve + " " + l.Matiere + " " + l.Dates;
    LongSetLiberer(ensemble);
    if (!refusees.empty()) AfficherMessage(true, TraduireCle("EcnAffListeDispenseSuppressionRefusee") + refusees, "", gmInformation, mbOK);
    return true;
}

// Connects the list's events to the row store. The callbacks keep the bare list pointer, so they
// must not be called once the list is gone; `actualiser` is run after a deletion only.
void BrancherListeDispense(TVyxSortedStringList* l, bool nomDansInfo, void (*actualiser)()) {
    l->SurAccederAuPremier = [l](TObject*, TListCoord c) {
        // Grid row to 1-based position. With two fixed rows, grid row 2 gives 1, the first
        // exemption, while the creation row 1 gives 0 and is turned down; the upper bound stops
        // the walk after the last row.
        const int n = c.Y - l->Liste->FixedRows() + 1;
        return n >= 1 && uint32_t(n) <= LignesDispenseNombre();
    };
    l->SurAvancer = l->SurAccederAuPremier;
    // Nothing to save or restore: the rows are reached by position in the store, not through a
    // moving record cursor.
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [](TObject*) {};
    l->SurSuppression = [l, actualiser](TObject*) {
        if (SupprimerDispensesSelectionnees(l)) actualiser();
    };
    // re-keyed by the column under the first cursor; the comment keeps the order the rows had
    l->SurTrierColonnes = [l](TObject*, TypeTrisChanges) {
        LignesDispenseTrier(ColonneDispenseDeNom(l->LireColonneTri(1).substr(0, 30)));
        l->Invalidate();
        l->Liste->Invalidate();
    };
    l->SurAccederInfoFantome = [l, nomDansInfo](TObject*, int, int row) {
        // Clamped before the cast: the title row with two fixed rows gives 0 - 2 + 1 = -1, which
        // as an unsigned position would become a huge number.
        const auto ligne = LigneDispenseALaPosition(uint32_t(std::max(0, row - l->Liste->FixedRows() + 1)));
        if (!ligne) return std::string();
        return nomDansInfo ? TraduireCle("EcnAffListeDispenseSuppressionDispenseDe") + " " + ligne->NomEleve + " " + ligne->Dates
                           : TraduireCle("EcnAffListeDispenseSuppressionDispense") + " " + ligne->Dates;
    };
}

// Run again at each refresh, so a change in the user's rights alters the edit action, the options
// and the number of fixed rows together. Without the right the action passed is an empty function.
void DeclarerListeDispense(TVyxSortedStringList* l, bool multiSelection, void (*actualiser)()) {
    const bool saisie = SaisieDispensesAutorisee();
    LignesDispenseDeclarerColonnes(l, saisie ? std::function<void(int)>([l, actualiser](int position) {
        // the refresh declares the columns again, this action with them: nothing of it is read after
        TVyxSortedStringList* liste = l;
        // Read before the dialog opens, because the refresh may move the row. For the creation row
        // (position 0) it stays empty, and no row is chosen again after the refresh.
        const auto ligne = position > 0 ? LigneDispenseALaPosition(uint32_t(position)) : std::nullopt;
        if (!EditerLigneDispense(position, ElevesCourants())) return;
        actualiser();
        if (!ligne) return;
        // the changed exemption's row chosen again, wherever its new values sort it
        liste->ViderSelection();
        // Searched by exemption, not by old position; 0 means that the exemption is no longer
        // listed, and the selection then stays empty.
        if (const uint32_t p = PositionLigneDispense(ligne->Dispense)) {
            liste->SelectionnerLigne(int(p));
            liste->MontrerSelection();
        }
        liste->Invalidate();
    })
                                             : std::function<void(int)>());
    TVyxOptions options = multiSelection ? TVyxOptions(AvecMultiSelec) : TVyxOptions(0);
    if (saisie) options |= AvecCreation | AvecSuppression | AvecModification;
    // This count must agree with the position arithmetic of the callbacks, which read FixedRows
    // each time instead of assuming 1 or 2.
    l->Liste->SetVyxOptions(options);
    // the title row, then the creation row when exemptions may be made
    l->Liste->SetFixedRows(saisie ? 2 : 1);
    l->Liste->SetFixedCols(0);
    l->Liste->EcrireHauteurLigne(0, 32);
    LignesDispenseAjusterTaille(l);
}

// A position above 0 changes that row's exemption; otherwise a new one is made for
// `elevesCreation`, which is ignored when changing. True only when the entry dialog returns 1, the
// sign for callers to refresh.
bool EditerLigneDispense(int position, const std::vector<uint32_t>& elevesCreation) {
    if (!SaisieDispensesAutorisee()) return false;
    if (position > 0) {
        const auto l = LigneDispenseALaPosition(uint32_t(position));
        return l && SaisirDispense(l->Dispense, {}) == 1;
    }
    // An exemption needs at least one pupil, so with none selected the creation row does nothing.
    if (elevesCreation.empty()) return false;
    return SaisirDispense(0, elevesCreation) == 1;
}

// ---------------------------------------------------------------- the list of the selected pupils

TFicheListeDispense::TFicheListeDispense(QWidget* owner) : TForm(owner) {
    setObjectName("FicheListeDispense");
    SetBorderStyle(TFormBorderStyle::bsNone);
    // Held until the end of the constructor so that filling the combos does not apply a class and
    // refresh the list while the form is still being built.
    Initialisation = true;
    PanelListeEtDispense = PanneauDispense(this, "PanelListeEtDispense", TAlign::alClient);
    PanelBoutonsEtClasses = PanneauDispense(PanelListeEtDispense, "PanelBoutonsEtClasses", TAlign::alTop);
    PanelBoutonsEtClasses->SetHeight(22);
    PanelBoutonsEtClasses->SetColor(TColor(kCouleurTitreListeDispense));
    PanelBoutonsEtClasses->Font().SetStyle(fsBold);
    PanelBoutonsEtClasses->Font().SetColor(clWhite);
    PanelBoutonsEtClasses->SetAlignment(TAlignment::taLeftJustify);
    PanelFond = PanneauDispense(PanelListeEtDispense, "PanelFond", TAlign::alClient);
    PanelFondListeEleves = PanneauDispense(PanelFond, "PanelFondListeEleves", TAlign::alLeft);
    PanelFondListeEleves->SetWidth(220);
    TVyxPanel* combos = PanneauDispense(PanelFondListeEleves, "PanelCombos", TAlign::alTop);
    combos->SetHeight(30);
    CBChoixGroupeClasse = vcl::Child<QComboBox>(combos, "CBChoixGroupeClasse");
    CBChoixGroupeClasse->setGeometry(2, 4, 100, 22);
    ComboClasses = vcl::Child<QComboBox>(combos, "ComboClasses");
    ComboClasses->setGeometry(106, 4, 110, 22);
    PanelListeEleves = PanneauDispense(PanelFondListeEleves, "PanelListeEleves", TAlign::alClient);
    PanelListe = PanneauDispense(PanelFond, "PanelListe", TAlign::alClient);
    PanelFondListe = PanneauDispense(PanelListe, "PanelFondListe", TAlign::alClient);
    PanelFondListe->OnPostResize = [this](TObject*) { Disposer(); };
    ListeDispense = vcl::Child<TVyxSortedStringList>(PanelFondListe, "ListeDispense");
    ListeDispense->SetNombreTris(1);
    PanelTotalHeures = PanneauDispense(PanelFondListe, "PanelTotalHeures", TAlign::alNone);
    PanelTotalHeures->SetColor(TColor(kCouleurTotalHeures));
    PanelTotalHeures->Font().SetStyle(fsBold);
    PanelTotalHeures->SetBevelOuter(TBevelCut::bvLowered);

    // Without any course the list and the pupil panel are hidden and the bare panel carries the
    // message; Actualiser makes the same test and stops after the title.
    if (CompterCours() == 0) {
        PanelFondListe->Hide();
        PanelFondListeEleves->Hide();
        PanelListe->SetCaption(TraduireCle("EcnAffListeDispensePasDeCours"));
    }
    ClassesInitialiserSelectionCourante(ClasseMemoriseeComboBox);
    std::vector<uint32_t> groupes;
    GroupesInitialiserSelectionCourante(groupes, GroupeMemorise);
    CBChoixGroupeClasse->addItem(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveClasses")));
    CBChoixGroupeClasse->addItem(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveGroupes")));
    CBChoixGroupeClasse->setCurrentIndex(std::clamp(etatListe.ChoixGroupeClasse, 0, 1));
    // Called by hand because Qt emits `activated` for a user's choice only, not for
    // setCurrentIndex.
    CBChoixGroupeClasseChange();
    QObject::connect(CBChoixGroupeClasse, &QComboBox::activated, this, [this] { CBChoixGroupeClasseChange(); });
    QObject::connect(ComboClasses, &QComboBox::activated, this, [this] { ComboClassesChange(); });

    BrancherListeDispense(ListeDispense, false, ActualiserListeDispense);
    Initialisation = false;
}

void TFicheListeDispense::CBChoixGroupeClasseChange() {
    // Qt gives -1 when nothing is chosen; that counts as 0, the classes.
    etatListe.ChoixGroupeClasse = std::max(0, CBChoixGroupeClasse->currentIndex());
    RemplirComboClassesOuGroupes(etatListe.ChoixGroupeClasse, ComboClasses);
    if (!Initialisation) ComboClassesChange();
}

// The order matters: the class or group is applied first, then the pupil panel follows it, and the
// list comes last since it reads the current pupils.
void TFicheListeDispense::ComboClassesChange() {
    AppliquerComboClassesOuGroupes(etatListe.ChoixGroupeClasse, std::max(0, ComboClasses->currentIndex()));
    ActualiserPanelElevesSelection(true);
    ActualiserListeDispense();
}

// The selection is dropped first, as its positions belong to the rows before the rebuild. Several
// rows can be selected only by a user who may delete them.
void TFicheListeDispense::DeclarerColonnes() {
    auto* l = ListeDispense;
    l->ViderSelection();
    l->SetBounds(5, 0, l->Width(), l->Height());
    DeclarerListeDispense(l, SaisieDispensesAutorisee(), ActualiserListeDispense);
    l->AfficherColonneNommee(NomColonneDispense(kColonneDispenseClasse), false);
}

// The title is set in every case; the rest needs courses. Rows are built before they are sorted
// and counted, and the layout comes last because it depends on the row count and the visible
// columns.
void TFicheListeDispense::Actualiser() {
    const std::vector<uint32_t> eleves = ElevesCourants();
    std::string titre;
    if (eleves.empty()) titre = TraduireCle("EcnAffListeDispenseSelectionnerEleve");
    else if (eleves.size() == 1) titre = TraduireCle("EcnAffListeDispenseDispenseDe") + " " + TexteNomEleve(eleves.front());
    else titre = TraduireCle("EcnAffListeDispenseElevesSelectionnes");
    PanelBoutonsEtClasses->SetCaption("  " + titre);
    if (CompterCours() == 0) return;
    LignesDispenseConstruireEleves(eleves);
    DeclarerColonnes();
    auto* l = ListeDispense;
    // The pupil column would repeat one name on every row when a single pupil is selected, so it
    // appears from two pupils on.
    l->AfficherColonneNommee(NomColonneDispense(kColonneDispenseEleve), eleves.size() > 1);
    // the first shown column sorts until the user drags the cursor onto another one
    if (const std::string tri = l->LireColonneTri(1); tri.empty() || !l->EstColonneNommeeAffichee(tri))
        l->DefinirColonneTri(1, l->LireNomColonneAffichee(1));
    LignesDispenseTrier(ColonneDispenseDeNom(l->LireColonneTri(1)));
    l->DefinirNombreLignes(int(LignesDispenseNombre()), 0, 0);
    l->SetVisible(!eleves.empty());
    std::string total;
    FormaterDureeDePlaces(int32_t(LignesDispenseTotalPlaces()), total);
    PanelTotalHeures->SetCaption(total);
    // With a single row the total would only repeat that row's hours.
    PanelTotalHeures->SetVisible(!eleves.empty() && LignesDispenseNombre() > 1);
    Disposer();
    l->Invalidate();
}

void TFicheListeDispense::Disposer() {
    auto* l = ListeDispense;
    const int lignes = l->Liste->RowCount();
    // As high as the rows need, within the panel less 25 pixels kept for the total. With 5 rows of
    // default height 17: 6 * 18 + 37 = 145, so a panel 400 high gives 145 and one 120 high gives
    // 95. The absolute value keeps the height from going negative in a panel lower than 25.
    const int hauteur = std::min(std::abs(PanelFondListe->Height() - 25), (lignes + 1) * (l->Liste->DefaultRowHeight() + 1) + 5 + 32);
    const int largeur = std::min(l->CalculerLargeurTotale() + 20, std::abs(PanelFondListe->Width() - 10));
    l->SetBounds(5, 0, largeur, hauteur);
    const int x = l->LireAbscisseColonneNommee(NomColonneDispense(kColonneDispenseHeures));
    // Lined up under the hours column: 5 is the list's left edge and x the column's offset in it,
    // so x = 200 puts the total at 208.
    PanelTotalHeures->SetBounds(5 + x + 3, hauteur + 2, l->LireLargeurColonneNommee(NomColonneDispense(kColonneDispenseHeures)), 20);
    // The button panel moves from screen to screen; it is placed here only while this title bar is
    // its parent.
    if (QWidget* boutons = PanneauBoutonsDispenses(); boutons && boutons->parentWidget() == PanelBoutonsEtClasses)
        boutons->move(std::max(0, PanelBoutonsEtClasses->Width() - boutons->width() - 2), 0);
}

namespace {

TFicheListeDispense* ficheListe = nullptr;

// The hooks for each stage of docking. They receive the form as an argument, so the object can be
// built at program start, before any form exists.
TEcranAncre<TFicheListeDispense> ecranListe = [] {
    using F = TFicheListeDispense;
    TEcranAncre<F> e(&ficheListe, &etatListe.Affiche);
    e.Panneaux = {&F::PanelListeEtDispense};
    e.SuivreTailleHote = true;
    e.SurCreer = [](F&, QWidget*, int32_t) { DefinirModeCourantDispenses(kModeListeDispenses); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // Set before the display stage, whose refresh does nothing unless this mode is current.
        DefinirModeCourantDispenses(kModeListeDispenses);
        EcransAncres.Dispenses = true;
        f.PanelListeEtDispense->SetAlign(TAlign::alClient);
        AfficherPanelElevesSelection(f.PanelListeEleves);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        ActualiserPanelElevesSelection(true);
        f.PanelListeEtDispense->Show();
        // Qt hides a widget when its parent changes, hence the explicit show. This comes before
        // the refresh so that the layout finds the buttons in this title bar and places them at
        // its right.
        if (QWidget* boutons = PanneauBoutonsDispenses()) {
            boutons->setParent(f.PanelBoutonsEtClasses);
            boutons->show();
        }
        ActualiserListeDispense();
    };
    e.SurRetirer = [](F& f) {
        f.PanelListeEtDispense->Hide();
        RetirerPanelElevesSelection();
        DeselectionnerVueRessource();
    };
    e.SurRendre = [](F&) {
        EcransAncres.Dispenses = false;
        RendrePanneauBoutonsDispenses();
        LignesDispenseLiberer();
        // Cleared only if still ours: another exemption screen may already have set its own mode,
        // which must not be wiped.
        if (ModeCourantDispenses() == kModeListeDispenses) DefinirModeCourantDispenses(0);
    };
    e.SurRedimensionner = [](F& f, QWidget*) {
        LignesDispenseAjusterTaille(f.ListeDispense);
        f.Disposer();
    };
    e.SurActualiser = [](F& f, int32_t) { f.Actualiser(); };
    return e;
}();

} // namespace

TFicheListeDispense* FicheListeDispense() { return ecranListe.FicheAffichee(); }

// Does nothing if the screen is already shown or its mode is current, so a repeated call does not
// dock it twice.
void AfficherListeDispense(QWidget* hote) {
    if (ecranListe.Affichee() || ModeCourantDispenses() == kModeListeDispenses) return;
    ecranListe.Afficher(hote);
}
void RetirerListeDispense() {
    if (ModeCourantDispenses() != kModeListeDispenses) return;
    ecranListe.Retirer();
}
// Also the callback given to the list and to the pupil tracking, which may call it at any time;
// the mode test makes it harmless while another screen is in place.
void ActualiserListeDispense() {
    if (ModeCourantDispenses() != kModeListeDispenses) return;
    ecranListe.Actualiser();
}

void InitialiserRecapDispense();
void FinaliserRecapDispense();

void InitialiserEcransDispenses() {
    etatListe = {};
    InitialiserSaisieDispense();
    TVueCoquille m;
    m.Couleur = 0x00FFFF00;
    m.Activer = [](QWidget* hote, int32_t) { AfficherListeDispense(hote); };
    m.Desactiver = RetirerListeDispense;
    m.Actualiser = [](int32_t) { ActualiserListeDispense(); };
    m.Redimensionner = [] { ecranListe.Redimensionner(); };
    InscrireModeDispenses(kModeListeDispenses, std::move(m));
    // Follows the current pupil for as long as the program runs, whether or not the list is
    // docked.
    InscrireSuiviEleveCourant(SuiviEleve::Dispenses, [] { ActualiserListeDispense(); });
    InitialiserRecapDispense();
}

// Undoes the initialisation in reverse: the screens go before the rows and the entry dialog they
// use, and the state is reset last because the docking object points into it.
void FinaliserEcransDispenses() {
    FinaliserRecapDispense();
    ecranListe.Finaliser();
    LignesDispenseLiberer();
    FinaliserSaisieDispense();
    etatListe = {};
}

} // namespace tvl
