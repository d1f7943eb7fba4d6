// The form both kinds of view 1 build: the panels, the pupil combos, the list's events and layout;
// the kind's rules come through the descriptor and the points of variation.
#include "schoollife/discipline/AffSaisieDiscipline.h"

#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnResponsablesEleve.h"
#include "platform/vcl/Builder.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/discipline/ListesElevesDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

using namespace vcl;

namespace {

// Builds and drives a discipline entry form: pupils on the left, their events in a sorted list,
// and the entry window below it. Each refresh goes through Actualiser, which names the pupils, has
// Construire rebuild and sort the rows, then updates guardians and photo. The descriptor d_
// supplies rows, texts and rights, while etat_ carries the sort column, the class or group choice
// and the Activation flag that holds back refreshes. Rows are known by position, which a sort
// changes, so selections are carried across as events. The set d_.Selectionnes must follow the
// selected rows, because the entry window writes to it.
int ClasseTailleAffSaisieDiscipline() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4;
    return std::clamp(c, 1, 9);
}

} // namespace

// Turns a grid row into a position counted from 1 after the fixed rows. With two fixed rows, row 2
// gives 1 and row 5 gives 4; the title and creation rows give 0, which callers treat as no event.
uint32_t TFicheAffSaisieDiscipline::PositionDeLaRangee(const TVyxCustomList* l, int row) {
    const int p = row - l->FixedRows() + 1;
    return p >= 1 ? uint32_t(p) : 0;
}

// The wording depends on whether the pupil column is shown at that moment, so the titles follow
// Construire's choice without the columns being declared again.
std::string TFicheAffSaisieDiscipline::TitreColonne(const std::string& nom) const {
    return TitreColonneAffSaisieDiscipline(d_, nom, ListeEvenements->EstColonneNommeeAffichee("ColNomEleve"));
}

// Takes the pupil column's visibility as an argument, so it needs no form. A column without a
// CleTitreSansEleve keeps its ordinary title in both cases, and an unknown name gives an empty
// string.
std::string TitreColonneAffSaisieDiscipline(const DescripteurAffSaisieDiscipline& d, const std::string& nom, bool avecEleve) {
    for (const ColonneAffSaisieDiscipline& col : d.Colonnes)
        if (nom == col.Nom) return TraduireCle(!avecEleve && col.CleTitreSansEleve ? col.CleTitreSansEleve : col.CleTitre);
    return {};
}

// ---------------------------------------------------------------- the form

TFicheAffSaisieDiscipline::TFicheAffSaisieDiscipline(const DescripteurAffSaisieDiscipline& d, EtatAffSaisieDiscipline& etat,
                                                     QWidget* owner)
    : TForm(owner), d_(d), etat_(etat) {
    setObjectName(d.NomFiche);
    SetBorderStyle(TFormBorderStyle::bsNone);
    auto panneau = [](QWidget* parent, const char* nom, TAlign a) {
        TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetAlign(a);
        return p;
    };
    PanelFond = panneau(this, "PanelFond", TAlign::alClient);
    // Disposer changes only panels lying inside PanelFond, never PanelFond itself, so laying out
    // from this resize event does not set it off again.
    PanelFond->OnPostResize = [this](TObject*) { Disposer(); };
    PanelBoutons = panneau(PanelFond, "PanelBoutons", TAlign::alTop);
    PanelBoutons->SetHeight(25);
    PanelBoutons->SetAlignment(TAlignment::taLeftJustify);
    PanelBoutons->Font().SetStyle(fsBold);
    PanelBoutons->Font().SetColor(clWhite);
    PanelFondListeEleves = panneau(PanelFond, "PanelFondListeEleves", TAlign::alLeft);
    PanelFondListeEleves->SetWidth(260);
    PanelCombos = panneau(PanelFondListeEleves, "PanelCombos", TAlign::alTop);
    PanelCombos->SetHeight(48);
    CBChoixGroupeClasse = vcl::Child<QComboBox>(PanelCombos, "CBChoixGroupeClasse");
    CBChoixGroupeClasse->setGeometry(2, 1, 150, 22);
    ComboClasses = vcl::Child<QComboBox>(PanelCombos, "ComboClasses");
    ComboClasses->setGeometry(2, 24, 150, 22);
    PanelListeEleves = panneau(PanelFondListeEleves, "PanelListeEleves", TAlign::alClient);
    PanelDroite = panneau(PanelFond, "PanelDroite", TAlign::alClient);
    PanelHaut = panneau(PanelDroite, "PanelHaut", TAlign::alTop);
    PanelHaut->SetHeight(260);
    PanelListe = panneau(PanelHaut, "PanelListe", TAlign::alLeft);
    PanelListe->SetWidth(360);
    PanelTitreListe = panneau(PanelListe, "PanelTitreListe", TAlign::alTop);
    PanelTitreListe->SetHeight(20);
    PanelTitreListe->Font().SetStyle(fsBold);
    ListeEvenements = vcl::Child<TVyxSortedStringList>(PanelListe, d.NomListe);
    ListeEvenements->SetAlign(TAlign::alClient);
    ListeEvenements->SetNombreTris(1);
    PanelFondNumeros = panneau(PanelHaut, "PanelFondNumeros", TAlign::alClient);
    GBContact = vcl::Child<QGroupBox>(PanelFondNumeros, "GBContact");
    PanelFondContacts = panneau(GBContact, "PanelFondContacts", TAlign::alNone);
    GBResponsables = vcl::Child<QGroupBox>(PanelFondNumeros, "GBResponsables");
    PanelFondResponsables = panneau(GBResponsables, "PanelFondResponsables", TAlign::alNone);
    BtnPhoto = vcl::Child<QToolButton>(PanelFondNumeros, "BtnPhoto");
    BtnPhoto->setCheckable(true);
    PanelInterfaceDeSaisie = panneau(PanelDroite, "PanelInterfaceDeSaisie", TAlign::alClient);
    ScrollBoxInterfaceDeSaisie = vcl::Child<TScrollBox>(PanelInterfaceDeSaisie, "ScrollBoxInterfaceDeSaisie");
    ScrollBoxInterfaceDeSaisie->SetAlign(TAlign::alClient);
    // Created without a parent, then handed to the scroll box as its content. It is not aligned:
    // Disposer sets its height, which may exceed the visible area and so make the box scroll.
    PanelContenuSaisie = panneau(nullptr, "PanelContenuSaisie", TAlign::alNone);
    ScrollBoxInterfaceDeSaisie->SetContenu(PanelContenuSaisie);

    // Qt emits activated only for a choice made by the user, not for setCurrentIndex. Code that
    // fills the combos must therefore call the change routine itself, as PoserPanneauEleves does.
    QObject::connect(CBChoixGroupeClasse, &QComboBox::activated, this, [this](int) { CBChoixGroupeClasseChange(); });
    QObject::connect(ComboClasses, &QComboBox::activated, this, [this](int) { ComboClassesChange(); });
    QObject::connect(BtnPhoto, &QToolButton::clicked, this, [this] { BtnPhotoClick(); });

    auto* l = ListeEvenements;
    // A row can be reached only if an event stands at its position. The same test serves for
    // moving on to the next row, so the walk stops at the first position without one.
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        return d_.EvenementALaPosition(PositionDeLaRangee(ListeEvenements->Liste, c.Y)) != 0;
    };
    l->SurAvancer = l->SurAccederAuPremier;
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [this](TObject*) { ListeSurSelection(); };
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    l->SurInverserTri = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    // The permission is asked for the whole selection, not for the row passed in, because
    // ListeSurSuppression deletes every selected event.
    l->SurRequeteSuppression = [this](TObject*, TListCoord) { return SuppressionPermise(EvenementsDesLignesSelectionnees()); };
    l->SurSuppression = [this](TObject*) { ListeSurSuppression(); };
    l->SurAccederInfoFantome = [this](TObject*, int, int row) { return InfoFantomeLigne(PositionDeLaRangee(ListeEvenements->Liste, row)); };
    l->Liste->ShowHint = true;
    l->Liste->OnMouseMove = [this](TObject*, TShiftState etat, int x, int y) { ListeMouseMove(etat, x, y); };
}

TFicheAffSaisieDiscipline::~TFicheAffSaisieDiscipline() = default;

void TFicheAffSaisieDiscipline::FormCreate() {
    PanelBoutons->SetColor(clRed);
    GBContact->setTitle(AnsiToQString(TraduireCle(d_.CleContacts)));
    GBResponsables->setTitle(AnsiToQString(TraduireCle(d_.CleResponsables)));
    BtnPhoto->setToolTip(AnsiToQString(TraduireCle(d_.CleHintPhoto)));
    ClassesInitialiserSelectionCourante(ClasseMemoriseeComboBox);
    std::vector<uint32_t> groupes;
    GroupesInitialiserSelectionCourante(groupes, GroupeMemorise);
}

// Three conditions together: modification is open, the access is not consultation only, and this
// kind's own entry right is held. Construire derives the list's options from it, and creation
// checks it again.
bool TFicheAffSaisieDiscipline::SaisieAutorisee() const {
    return AdministrationEcrans.AccesModification() && !AdministrationEcrans.AccesConsultation() && d_.DroitSaisie();
}

// ---------------------------------------------------------------- pupils, classes and groups

void TFicheAffSaisieDiscipline::CBChoixGroupeClasseChange() {
    // currentIndex is -1 when nothing is chosen; the floor of 0 brings that back to the first
    // entry, here and for the second combo.
    etat_.ChoixGroupeClasse = std::max(0, CBChoixGroupeClasse->currentIndex());
    RemplirComboClassesOuGroupes(etat_.ChoixGroupeClasse, ComboClasses);
    AppliquerComboClassesOuGroupes(etat_.ChoixGroupeClasse, std::max(0, ComboClasses->currentIndex()));
    // During activation the class or group is applied but nothing is redrawn; PoserListe later
    // refreshes the pupil panel and the list once the columns exist.
    if (!etat_.Activation) {
        ActualiserPanelElevesSelection(true);
        Actualiser();
    }
}

void TFicheAffSaisieDiscipline::ComboClassesChange() {
    if (etat_.Activation) return;
    AppliquerComboClassesOuGroupes(etat_.ChoixGroupeClasse, std::max(0, ComboClasses->currentIndex()));
    ActualiserPanelElevesSelection(true);
    Actualiser();
}

void TFicheAffSaisieDiscipline::BtnPhotoClick() {
    // A checkable button has already changed state when clicked arrives, so isChecked gives the
    // new choice. It is recorded for this form's photo slot before the photo is asked for.
    EmplacementsPhoto[size_t(d_.EmplacementPhoto)].Affichee = BtnPhoto->isChecked();
    AfficherPhotoEleve(SelectionRessources[kVueRessourceEleves].Premier(), d_.EmplacementPhoto);
}

// ---------------------------------------------------------------- columns

void TFicheAffSaisieDiscipline::DessinerCellule(TVyxCustomList* l, int row, TRect& r, TListVyxDrawState etat, const std::string& nom) {
    TCanvas& c = l->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clHighlight : clWhite;
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    // The canvas serves for all the cells, so brush, colour and style are set afresh each time;
    // otherwise a bold or coloured cell would carry over into the next one drawn.
    c.Font.SetStyle(0);
    c.FillRect(r);
    // The background is painted in all cases, but content is asked for only when the row has a
    // position: 0 is never passed on to the kind's drawing.
    if (const uint32_t p = PositionDeLaRangee(l, row)) DessinerContenuCellule(c, r, p, nom);
}

void TFicheAffSaisieDiscipline::DeclarerColonnes() {
    auto* l = ListeEvenements;
    // Selection and columns go first, so that declaring the columns a second time replaces them
    // instead of adding to them.
    l->ViderSelection();
    l->SupprimerColonnes();
    for (const ColonneAffSaisieDiscipline& col : d_.Colonnes) {
        // Copied into a string that the routines below capture by value, since they are called
        // long after this loop has ended.
        const std::string nom = col.Nom;
        TEditionColonne edition = [this, nom](TVyxCustomList* liste, int c, int row, TypeToucheDeValidation& touche, bool& continuer) {
            continuer = false;
            // A click above the first event row asks for a creation. It can also come from the
            // title row when there is no creation row, which is why CreerDepuisLigneCreation
            // checks right and pupils itself.
            if (row < liste->FixedRows()) return CreerDepuisLigneCreation();
            EditerCellule(nom, liste, c, row, touche);
        };
        const std::string hint = col.CleHint ? TraduireCle(col.CleHint) : std::string();
        l->AjouterColonne(
            nom, col.Largeur,
            [this, nom](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTitreListeElevesDiscipline(liste, r, TitreColonne(nom)); },
            [this](TVyxCustomList* liste, int c, int, TRect& r, TListVyxDrawState) { DessinerCreationListeElevesDiscipline(liste, c, r, d_.CleNouvelle); },
            [this, nom](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) { DessinerCellule(liste, row, r, etat, nom); },
            edition, hint);
    }
    l->Liste->SetFixedCols(0);
    l->Liste->Ctl3D = false;
    // The widths given to AjouterColonne are only starting values; this replaces them with those
    // of the window's size class and lays the form out again.
    Redimensionner();
}

// ---------------------------------------------------------------- building and refreshing

void TFicheAffSaisieDiscipline::Construire(bool reconstruire) {
    auto* l = ListeEvenements;
    const size_t eleves = ElevesCourants().size();
    // without the entry right a click changes nothing the entry window would write to
    TVyxOptions options = d_.OptionsSansSaisie;
    // One fixed row for the titles, a second for creation when entry is allowed and at least one
    // pupil is selected. PositionDeLaRangee reads this count, so position 1 is grid row 2 with the
    // creation row and row 1 without it.
    int fixes = 1;
    if (SaisieAutorisee()) {
        options = AvecMultiSelec | AvecSuppression | AvecModification;
        if (eleves > 0) {
            options |= AvecCreation;
            fixes = 2;
        }
    }
    l->Liste->SetVyxOptions(options);
    // The grid gets enough rows before the fixed count is raised, so that the fixed rows never
    // outnumber the rows present.
    if (l->Liste->RowCount() < fixes) l->Liste->SetRowCount(fixes);
    l->Liste->SetFixedRows(fixes);
    // The name tells rows apart only when several pupils are selected. TitreColonne reads this
    // visibility, so it must be settled before the list is redrawn.
    l->AfficherColonneNommee("ColNomEleve", eleves > 1);
    LongSet& selectionnes = *d_.Selectionnes;
    // CreerDepuisLigneCreation passes false: it has already sorted the rows and selects the new
    // ones itself, so rebuilding and clearing here would undo its work.
    if (reconstruire) {
        l->ViderSelection();
        d_.ConstruireLignes();
        d_.TrierLignes(l->LireColonneTri(1), "");
        if (etat_.Activation) {
            // On activation the previous selection is brought back. It is copied because
            // ListeSurSelection and the lines below empty the shared set, and the rows must be
            // counted before any of them can be selected.
            EnsembleAffSaisieDiscipline avant;
            LongSetCopier(selectionnes, avant.s);
            l->DefinirNombreLignes(int(d_.NombreLignes()), 0, 0);
            SelectionnerEvenements(avant.s);
        } else {
            LongSetVider(selectionnes);
        }
        // what is selected is what the entry window writes to
        LongSetVider(selectionnes);
        // The set is refilled from the rows really selected, so an event that no longer has a row
        // drops out instead of still receiving what is entered.
        for (uint32_t p : EvenementsDesLignesSelectionnees()) LongSetAjouter(p, selectionnes);
        ActualiserSaisie();
    }
    l->DefinirNombreLignes(int(d_.NombreLignes()), 2, 0);
    // To be decided before Disposer, which reads the panel's visibility and gives the list the
    // full height when it is hidden.
    if (l->NombreLignesSelectionnees() == 0) PanelInterfaceDeSaisie->Hide();
    Disposer();
    l->Invalidate();
}

// The first pupil is designated before the rows are built and before the current pupil's name is
// formatted. With three pupils the title is the plural one, the guardians receive 0 and the photo
// is the first pupil's; with none, guardians and photo both receive 0.
void TFicheAffSaisieDiscipline::Actualiser() {
    // While the selection dialog is open nothing is refreshed; a change made meanwhile shows only
    // at the next call.
    if (FicheSelection && FicheSelection->isVisible()) return;
    const std::vector<uint32_t> eleves = ElevesCourants();
    const bool avecTable = UniteEleves().Table() != nullptr;
    if (!eleves.empty()) d_.DesignerEleve(eleves.front());
    Construire(true);
    std::string titre;
    if (eleves.empty()) titre = TraduireCle(d_.CleSelectionnerEleve);
    else if (eleves.size() == 1) {
        std::string nom;
        if (avecTable) FormaterNomEleveCourant(3, nom);
        titre = TraduireCle(d_.CleEvenementsDe) + " " + nom;
    } else titre = TraduireCle(d_.CleElevesSelectionnes);
    PanelBoutons->SetCaption("  " + titre);
    AfficherResponsablesEleve(eleves.size() == 1 ? eleves.front() : 0);
    const bool photos = AdministrationEcrans.AutoriseAffichagePhotoEleve();
    BtnPhoto->setEnabled(photos);
    AfficherPhotoEleve(eleves.empty() ? 0 : eleves.front(), d_.EmplacementPhoto);
}

// Selected rows are numbered from 1, and LigneSelectionnee's result is used directly as a
// position, without PositionDeLaRangee. Positions without an event are skipped, so the result may
// be shorter than the selection.
std::vector<uint32_t> TFicheAffSaisieDiscipline::EvenementsDesLignesSelectionnees() const {
    std::vector<uint32_t> v;
    for (int i = 1; i <= ListeEvenements->NombreLignesSelectionnees(); ++i)
        if (const uint32_t e = d_.EvenementALaPosition(uint32_t(ListeEvenements->LigneSelectionnee(i)))) v.push_back(e);
    return v;
}

// Looks up each event's present position, which is how a selection outlives a sort: an event that
// was at position 2 and is now at 5 is selected at 5.
void TFicheAffSaisieDiscipline::SelectionnerEvenements(const LongSet& evenements) {
    SelectionnerElements(*ListeEvenements, evenements, [this](uint32_t e) { return int(d_.PositionDe(e)); });
}

// ---------------------------------------------------------------- layout

void TFicheAffSaisieDiscipline::Redimensionner() {
    const int classe = ClasseTailleAffSaisieDiscipline();
    // Classes run from 1 to 9 and the width tables from 0, hence the minus one: class 4, used when
    // there is no main window layout, reads index 3. The descriptor's tables need an entry for
    // each class.
    PanelFondListeEleves->SetWidth(d_.LargeursPanneauEleves[size_t(classe - 1)]);
    auto* l = ListeEvenements;
    l->Liste->Font().SetSize(TaillePoliceListe(classe));
    l->Liste->SetDefaultRowHeight(HauteurLigneListe(classe));
    for (const ColonneAffSaisieDiscipline& col : d_.Colonnes) l->EcrireLargeurColonneNommee(col.Nom, col.Largeurs[size_t(classe - 1)]);
    PanelTitreListe->SetCaption(TraduireCle(classe > 3 ? d_.CleTitreListeGrand : d_.CleTitreListePetit));
    // After the column widths, because Disposer sizes the list panel from their total.
    Disposer();
    DimensionnerPanelElevesSelection();
}

void TFicheAffSaisieDiscipline::Disposer() {
    PanelListe->SetWidth(ListeEvenements->CalculerLargeurTotale() + 1 + 20);
    // The 30 pixels kept back hold the photo button. For a panel 330 wide, 300 remain: two boxes
    // of 150 at 2 and 152, ending at 302, and the button at 304.
    const int largeur = std::max(0, PanelFondNumeros->Width() - 30);
    // At most 130 high and at least 40, even in a tiny panel: a height of 100 gives 96, a height
    // of 20 gives 40.
    const int hauteur = std::max(40, std::min(PanelFondNumeros->Height() - 4, 130));
    GBContact->setGeometry(2, 2, largeur / 2, hauteur);
    GBResponsables->setGeometry(2 + largeur / 2, 2, largeur / 2, hauteur);
    PanelFondContacts->SetBounds(4, 16, std::max(0, largeur / 2 - 8), std::max(0, hauteur - 20));
    PanelFondResponsables->SetBounds(4, 16, std::max(0, largeur / 2 - 8), std::max(0, hauteur - 20));
    BtnPhoto->setGeometry(std::max(0, PanelFondNumeros->Width() - 26), 4, 22, 22);
    // the entry window whole below the list where there is room, else the list keeps half the height
    // and the entry window scrolls in the other half
    const QWidget* saisie = d_.PanneauSaisie();
    const int hauteurSaisie = saisie && saisie->height() > 0 ? saisie->y() + saisie->height() + 6 : PanelDroite->Height() / 2;
    PanelContenuSaisie->SetHeight(hauteurSaisie);
    // With 700 available and an entry window needing 306, the list gets 394. If it needs 506, the
    // list keeps 350 and the entry window scrolls in the other 350.
    PanelHaut->SetHeight(PanelInterfaceDeSaisie->Visible() ? std::max(PanelDroite->Height() / 2, PanelDroite->Height() - hauteurSaisie)
                                                          : PanelDroite->Height());
    // The page's buttons are moved only while PanelBoutons is their parent; held elsewhere, their
    // place is not this form's to set.
    if (QWidget* boutons = d_.BoutonsPage(); boutons && boutons->parentWidget() == PanelBoutons)
        boutons->move(std::max(0, PanelBoutons->Width() - boutons->width() - 2), 0);
}

// ---------------------------------------------------------------- list events

void TFicheAffSaisieDiscipline::ListeSurSelection() {
    LongSet& selectionnes = *d_.Selectionnes;
    LongSetVider(selectionnes);
    const std::vector<uint32_t> choisies = EvenementsDesLignesSelectionnees();
    for (uint32_t e : choisies) LongSetAjouter(e, selectionnes);
    if (!choisies.empty()) d_.DesignerEvenement(choisies.back());
    ActualiserSaisie();
}

void TFicheAffSaisieDiscipline::ListeSurTrierColonnes() {
    // No sort during activation: PoserListe ends with Actualiser, which builds and sorts the rows
    // itself.
    if (etat_.Activation) return;
    // every selected event stays selected, lest the entry window write to rows no longer shown so
    EnsembleAffSaisieDiscipline choisies;
    for (uint32_t e : EvenementsDesLignesSelectionnees()) LongSetAjouter(e, choisies.s);
    ListeEvenements->ViderSelection();
    d_.TrierLignes(ListeEvenements->LireColonneTri(1), ListeEvenements->LireColonneTri(2));
    // Remembered for the next PoserListe, cut to 30 characters. A column name must fit within that
    // to be recognised there; otherwise the first column shown is used.
    etat_.ColonneTri = ListeEvenements->LireColonneTri(1).substr(0, 30);
    SelectionnerEvenements(choisies.s);
    ListeEvenements->Invalidate();
}

void TFicheAffSaisieDiscipline::ListeSurSuppression() {
    // Read once, before the question, so that what is deleted is exactly what was selected when it
    // was asked. Any answer but Yes leaves everything in place.
    const std::vector<uint32_t> evenements = EvenementsDesLignesSelectionnees();
    if (!SuppressionPermise(evenements)) return;
    if (AfficherMessage(true, TraduireCle("TvlConstSupprimerSelection"), "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    // each selected one, not only the current row: the question named the selection
    SupprimerEvenements(evenements);
    Actualiser();
}

void TFicheAffSaisieDiscipline::ListeMouseMove(TShiftState etat, int x, int y) {
    AfficherInfoFantomeListeTriee(ListeEvenements, etat, x, y, [this](int colonne, int ligne, std::string& nom) {
        nom = ListeEvenements->LireNomColonneAffichee(colonne);
        const uint32_t p = uint32_t(std::max(0, ligne));
        // Away from an event the hint is emptied, so the previous cell's text does not linger; a
        // negative row is brought back to 0 first.
        ListeEvenements->Liste->SetHint(d_.EvenementALaPosition(p) ? InfoBulleCellule(p, nom) : std::string());
    });
}

// ---------------------------------------------------------------- creation

void TFicheAffSaisieDiscipline::CreerDepuisLigneCreation() {
    const std::vector<uint32_t> eleves = ElevesCourants();
    if (!SaisieAutorisee() || eleves.empty()) return;
    std::vector<uint32_t> positions;
    // A refused or failed creation stops here, with the list and its selection untouched.
    if (!d_.CreerPourEleves(uint32_t(eleves.size()), positions)) return;
    // the new rows by event: sorted again with the others, they are selected where they land
    EnsembleAffSaisieDiscipline creees;
    for (uint32_t p : positions)
        if (const uint32_t e = d_.EvenementALaPosition(p)) LongSetAjouter(e, creees.s);
    ListeEvenements->ViderSelection();
    d_.TrierLignes(ListeEvenements->LireColonneTri(1), "");
    // Updates the row count before the new rows are selected, since they may lie beyond the old
    // count.
    Construire(false);
    SelectionnerEvenements(creees.s);
    // Called outright so that the shared set and the entry window take the new events, whatever
    // the list itself signals when rows are selected by code.
    ListeSurSelection();
    ListeEvenements->Invalidate();
}

// ---------------------------------------------------------------- the docking's shared steps

void TFicheAffSaisieDiscipline::PoserPanneauEleves() {
    PanelFond->SetAlign(TAlign::alClient);
    // Emptied first, since the panel may be docked more than once. The order of the two entries
    // matters: index 0 is classes and 1 is groups, the value kept in ChoixGroupeClasse.
    CBChoixGroupeClasse->clear();
    CBChoixGroupeClasse->addItem(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveClasses")));
    CBChoixGroupeClasse->addItem(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveGroupes")));
    CBChoixGroupeClasse->setCurrentIndex(std::clamp(etat_.ChoixGroupeClasse, 0, 1));
    AttacherInfosResponsablesEleve(PanelFondResponsables, PanelFondContacts);
    // setCurrentIndex above does not emit activated, so the second combo is filled and the class
    // or group applied by this direct call.
    CBChoixGroupeClasseChange();
    AfficherPanelElevesSelection(PanelListeEleves);
    ConfigurerOptionsPanelElevesSelection(false);
}

void TFicheAffSaisieDiscipline::PoserListe() {
    CreerFenetrePhoto();
    InscrireBoutonPhoto(BtnPhoto);
    ActualiserPanelElevesSelection(true);
    // The columns must exist before the sort column is chosen, as the remembered name is looked up
    // among them; Actualiser comes last because it sorts by that column.
    DeclarerColonnes();
    ListeEvenements->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    // the remembered column, or the first one shown when none bears its name
    const bool connue = ListeEvenements->LireNumeroColonne(etat_.ColonneTri) > 0;
    ListeEvenements->DefinirColonneTri(1, connue ? etat_.ColonneTri : ListeEvenements->LireNomColonneAffichee(1));
    Actualiser();
}

void TFicheAffSaisieDiscipline::RetirerPanneauEleves() {
    PanelFond->Hide();
    RetirerPanelElevesSelection();
    DeselectionnerVueRessource();
}

// Undoes what PoserListe and PoserPanneauEleves set up. The button is withdrawn before the photo
// window is released, the reverse of the order in which they were put in place.
void TFicheAffSaisieDiscipline::RendrePhotoEtResponsables() {
    DesinscrireBoutonPhoto(BtnPhoto);
    LibererFenetrePhoto();
    DetacherInfosResponsablesEleve();
}

} // namespace tvl
