/*
 * Draws the orientation averages view and answers the statistics host that shows it. A choice in
 * one of the choosers is stored in a memory that outlives the form, then Actualiser builds a
 * request from the choosers, replaces Stat with the new figures, redeclares the columns and lays
 * the panel out again. The lists hold no figures of their own: their drawing callbacks and hints
 * read Stat at paint time, through the row cursor courante_ for the main list. Docking goes
 * through ecranStatMoyenneOrientation, which the free functions at the end drive and which
 * InitialiserStatMoyenneOrientation makes known to the host. Printing reads the same Stat, so
 * paper and screen agree.
 */
#include "guidance/EcnAffStatMoyenneOrientation.h"

#include <QSignalBlocker>
#include <QToolTip>
#include <algorithm>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/HoteStatOrientation.h"
#include "guidance/impressions/EcnImpStatMoyenneOrientation.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/orientation/LignesOrientation.h"

namespace tvl {

TFicheStatMoyenneOrientation* FicheStatMoyenneOrientation = nullptr;

namespace {

constexpr int kLignesTitreStatMoy = 2, kHauteurLigneStatMoy = 16, kLargeurNomStatMoy = 160, kLargeurValeurStatMoy = 35;
constexpr int kLargeurCriteresStatMoy = 230;
// DT_NOPREFIX keeps an ampersand in a subject or class name as a plain character; without it the
// next letter would be underlined.
constexpr uint32_t kFormatStatMoy = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX;
constexpr vcl::TColor kFondTitreGeneraleStatMoy = vcl::TColor(0xDFBFFF), kFondGeneraleStatMoy = vcl::TColor(0xF0E1FF);

// What outlives the form while the program runs: the choosers' indexes and the excluded subjects
// (emptied at every level change).
struct MemoireStatMoyenneOrientation {
    // These are row positions in the choosers, not level numbers or step kinds, so each is checked
    // against the current row count before it is used again. Ordonnee is 0 by subject and 1 by
    // class.
    int Niveau = 0, Ordonnee = 0, Genre = 0;
    // Holds what is left out rather than what is kept, so an empty set means every subject counts.
    std::set<uint32_t> Exclues;
};
// Built on the first call and returned by reference: what a handler writes here is what the next
// form and the next request read.
MemoireStatMoyenneOrientation& MemoireStatMoy() {
    static MemoireStatMoyenneOrientation m;
    return m;
}

TVyxPanel* PanneauStatMoy(QWidget* parent, const char* nom) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

// The value column's orientation (0 based) and its place in the group (0 lowest, 1 average, 2
// highest) from its name ("3a", "3e"...); false for the first column.
bool ColonneValeurStatMoy(const std::string& nom, size_t& orientation, int& place) {
    if (nom.size() < 2 || nom == "0")
        return false;
    const char lettre = nom.back();
    // atoi gives 0 for text that is not a number, and the test below then refuses the name, since
    // orientations are numbered from 1 in column names.
    const int n = std::atoi(nom.substr(0, nom.size() - 1).c_str());
    if (n < 1)
        return false;
    orientation = size_t(n - 1);
    // The main list uses the letters a to c and the general list d to f; the remainder folds both
    // onto 0 to 2. For "3e", n is 3, so orientation is 2, and 'e' - 'a' is 4, so place is 1, the
    // average. A character before 'a' can give a negative remainder, hence the range test.
    place = (lettre - 'a') % 3;
    return place >= 0 && place <= 2;
}

// Returns a reference into the row, valid only as long as that row; a new calculation of Stat ends
// it. Any place other than 0 or 1 reads as the highest.
const std::vector<TNote>& ValeursStatMoy(const LigneStatMoyennes& l, int place) {
    return place == 0 ? l.Basse : place == 1 ? l.Moyenne : l.Haute;
}

// A row may carry fewer values than there are orientations; the missing ones give an empty text
// and so a blank cell.
std::string TexteValeurStatMoy(const LigneStatMoyennes& l, size_t orientation, int place) {
    const std::vector<TNote>& v = ValeursStatMoy(l, place);
    return orientation < v.size() ? NoteEnTexte(v[orientation], false, false) : std::string();
}

// Drawn on the last pixel column inside the rectangle, so that the neighbouring cell's own
// background fill does not cover it.
void LigneDroiteStatMoy(vcl::TCanvas& c, const vcl::TRect& r) {
    c.Pen.Color = vcl::clBlack;
    c.MoveTo(r.Right - 1, r.Top);
    c.LineTo(r.Right - 1, r.Bottom);
}

// Ties the form to its docking. The callbacks are plain lambdas that get the form as an argument,
// so they hold no pointer to a form that may have been destroyed since.
TEcranAncre<TFicheStatMoyenneOrientation> ecranStatMoyenneOrientation = [] {
    using F = TFicheStatMoyenneOrientation;
    TEcranAncre<F> e(&FicheStatMoyenneOrientation);
    e.Panneaux = {&F::PanelAffichageStatMoyenneOrientation};
    e.SuivreTailleHote = true;
    e.Masquer = true;
    // the guidance entries, the orientations, the marks and the pupils, whoever changes them
    e.TablesSuivies = {".ORE", ".ORI", ".ELE", ".NOE", ".DEV"};
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // The view is declared current first because the host-facing functions below, refresh and
        // printing among them, do nothing while another view is current.
        DefinirVueStatOrientationCourante(kVueStatOrientationMoyennes);
        DeselectionnerVueRessource();
        f.Actualiser();
        if (QWidget* boutons = BoutonsHoteStatOrientation()) {
            // The host owns one set of view buttons and lends it to the view on show. Qt hides a
            // widget when its parent changes, so show() is needed after the move.
            boutons->setParent(f.PanelBoutons);
            boutons->move(0, 0);
            boutons->show();
        }
    };
    // The buttons must go back to the host when the view leaves: while they are children of
    // PanelBoutons, Qt would delete them together with it.
    e.SurRetirer = [](F&) { RendreBoutonsHoteStatOrientation(); };
    e.SurRendre = [](F&) {
        // Another view may already have declared itself current by now; clearing without this test
        // would wipe out its mark.
        if (VueStatOrientationCourante() == kVueStatOrientationMoyennes)
            DefinirVueStatOrientationCourante(kVueStatOrientationAucune);
    };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Redimensionner(); };
    e.SurActualiser = [](F& f, int32_t) { f.Actualiser(); };
    return e;
}();

} // namespace

// Builds the controls and restores the remembered choices but calculates nothing: Stat stays empty
// until the first Actualiser. The choosers are filled before their handlers are connected, and the
// levels before the steps, which depend on them.
TFicheStatMoyenneOrientation::TFicheStatMoyenneOrientation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheStatMoyenneOrientation");
    SetCaption(TraduireCle("EcnAffStatMoyenneOrientationStatistiques"));
    PanelAffichageStatMoyenneOrientation = PanneauStatMoy(this, "PanelAffichageStatMoyenneOrientation");
    PanelAffichageStatMoyenneOrientation->SetColor(vcl::clWhite);
    PanelTitre = PanneauStatMoy(PanelAffichageStatMoyenneOrientation, "PanelTitre");
    PanelTitre->SetColor(vcl::TColor(CouleurOngletCourant()));
    LabelTitre = vcl::Child<vcl::TLabel>(PanelTitre, "LabelTitre");
    LabelTitre->SetCaption("  " + TraduireCle("EcnAffStatMoyenneOrientationStatistiques"));
    LabelTitre->Font().SetStyle(vcl::fsBold);
    ComboGenreOrientation = vcl::Child<QComboBox>(PanelTitre, "ComboGenreOrientation");
    PanelBoutons = PanneauStatMoy(PanelAffichageStatMoyenneOrientation, "PanelBoutons");
    LabelDonnees = vcl::Child<vcl::TLabel>(PanelAffichageStatMoyenneOrientation, "LabelDonnees");
    LabelDonnees->SetAutoSize(false);
    LabelDonnees->SetWordWrap(true);
    LabelDonnees->SetCaption(TraduireCle("EcnAffStatMoyenneOrientationDonnees"));
    PanelMoyenne = PanneauStatMoy(PanelAffichageStatMoyenneOrientation, "PanelMoyenne");
    PanelMoyenne->SetColor(vcl::TColor(CouleurOngletCourant()));
    PanelMoyenne->Font().SetStyle(vcl::fsBold);
    GBChoixDesClasses = vcl::Child<QGroupBox>(PanelAffichageStatMoyenneOrientation, "GBChoixDesClasses");
    GBChoixDesClasses->setTitle(vcl::AnsiToQString(TraduireCle("EcnAffStatMoyenneOrientationChoixNiveauClasses")));
    ComboNiveau = vcl::Child<QComboBox>(GBChoixDesClasses, "ComboNiveau");
    ComboNiveau->setMaxVisibleItems(16);
    GBChoixDesMatieres = vcl::Child<QGroupBox>(PanelAffichageStatMoyenneOrientation, "GBChoixDesMatieres");
    GBChoixDesMatieres->setTitle(vcl::AnsiToQString(TraduireCle("EcnAffStatMoyenneOrientationChoixMatieres")));
    LabelMatieres = vcl::Child<vcl::TLabel>(GBChoixDesMatieres, "LabelMatieres");
    LabelMatieres->SetCaption(TraduireCle("EcnAffStatMoyenneOrientationMatieres"));
    LabelMatieresChoisies = vcl::Child<vcl::TLabel>(GBChoixDesMatieres, "LabelMatieresChoisies");
    BtnSelectionMatieres = vcl::Child<QPushButton>(GBChoixDesMatieres, "BtnSelectionMatieres");
    BtnSelectionMatieres->setText("...");
    PanelListes = PanneauStatMoy(PanelAffichageStatMoyenneOrientation, "PanelListes");
    PanelListes->SetColor(vcl::clWhite);
    LabelListes = vcl::Child<vcl::TLabel>(PanelListes, "LabelListes");
    LabelListes->SetAutoSize(false);
    LabelListes->SetWordWrap(true);
    ListeMoyennes = vcl::Child<TVyxSortedStringList>(PanelListes, "ListeMoyennes");
    ListeMoyenneGenerale = vcl::Child<TVyxSortedStringList>(PanelListes, "ListeMoyenneGenerale");
    ComboOrdonnee = vcl::Child<QComboBox>(PanelListes, "ComboOrdonnee");

    MemoireStatMoyenneOrientation& m = MemoireStatMoy();
    {
        // Adding the first item to an empty combo box changes its current index; blocking the
        // signals keeps this filling from looking like a choice.
        const QSignalBlocker b1(ComboNiveau), b2(ComboOrdonnee);
        for (const NiveauListeOrientation& n : NiveauxListeOrientation()) {
            // Niveaux grows in step with the chooser's rows, so a row index leads straight to its
            // level in NiveauCourant. Anything that reorders one must reorder the other.
            Niveaux.push_back(n.Niveau);
            ComboNiveau->addItem(vcl::AnsiToQString(n.Libelle));
        }
        // A remembered row that no longer exists falls back to the first: with 5 remembered and
        // three levels offered, row 0 is selected. With no level at all the index is -1 and
        // NiveauCourant returns 0.
        ComboNiveau->setCurrentIndex(m.Niveau >= 0 && m.Niveau < ComboNiveau->count() ? m.Niveau : (Niveaux.empty() ? -1 : 0));
        ComboOrdonnee->addItem(vcl::AnsiToQString(TraduireCle("EcnAffStatMoyenneOrientationMatieres")));
        ComboOrdonnee->addItem(vcl::AnsiToQString(TraduireCle("EcnAffStatMoyenneOrientationClasses")));
        ComboOrdonnee->setCurrentIndex(m.Ordonnee == 1 ? 1 : 0);
    }
    // Has to follow the level selection, since the steps offered come from the period scheme of
    // the current level.
    RemplirEtapes();
    // The activated signal comes only from the user's own choice, so the setCurrentIndex calls in
    // this unit never start a recalculation.
    QObject::connect(ComboNiveau, qOverload<int>(&QComboBox::activated), this, [this](int i) { ComboNiveauChange(i); });
    QObject::connect(ComboOrdonnee, qOverload<int>(&QComboBox::activated), this, [this](int i) { ComboOrdonneeChange(i); });
    QObject::connect(ComboGenreOrientation, qOverload<int>(&QComboBox::activated), this,
                     [this](int i) { ComboGenreOrientationChange(i); });
    QObject::connect(BtnSelectionMatieres, &QPushButton::clicked, this, [this] { BtnSelectionMatieresClick(); });

    for (TVyxSortedStringList* l : {ListeMoyennes, ListeMoyenneGenerale}) {
        const bool generale = l == ListeMoyenneGenerale;
        l->SetNombreTris(0);
        l->Liste->SetFixedCols(1);
        // The main list's two fixed rows carry the orientation code, then the "-", "M" and "+"
        // signs. The general list has no title row and relies on sharing the main list's column
        // widths to line up with it.
        l->Liste->SetFixedRows(generale ? 0 : kLignesTitreStatMoy);
        l->Liste->SetDefaultRowHeight(kHauteurLigneStatMoy);
        l->Liste->SetScrollBars(generale ? TScrollStyle::ssHorizontal : TScrollStyle::ssVertical);
        l->Liste->SetVyxOptions(TVyxOptions(SansSelection));
        // a value cell's hint shows at once under the mouse
        l->Liste->OnMouseMove = [this, l, generale](vcl::TObject*, vcl::TShiftState, int x, int y) {
            TInfosDessin infos;
            l->Liste->CalculerInfosDessin(infos);
            const TListCoord c = l->Liste->CalculerCelluleDuPoint(x, y, infos);
            // A point outside the cells gives a negative coordinate and is dropped before Bulle,
            // which would otherwise look up a column that does not exist. The empty text also
            // hides a hint left from the previous cell.
            const std::string texte = c.X < 0 || c.Y < 0 ? std::string() : Bulle(generale, c.X, c.Y);
            if (texte.empty())
                QToolTip::hideText();
            else
                QToolTip::showText(l->Liste->Client()->mapToGlobal(QPoint(x, y + 16)), vcl::AnsiToQString(texte), l->Liste->Client());
        };
    }
    // Turns a grid row into an index in Stat.Lignes by taking off the title rows: grid row 2 gives
    // index 0, row 5 gives index 3. The result tells the list whether a row exists there, and the
    // drawing callbacks then read courante_ rather than their row argument.
    ListeMoyennes->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) {
        courante_ = c.Y - kLignesTitreStatMoy;
        return courante_ >= 0 && size_t(courante_) < Stat.Lignes.size();
    };
    ListeMoyennes->SurAvancer = [this](vcl::TObject*, TListCoord) {
        ++courante_;
        return courante_ >= 0 && size_t(courante_) < Stat.Lignes.size();
    };
    // Saves the cursor so that another walk through the rows can run and then be undone. There is
    // a single slot, so a second save before the restore overwrites the first.
    ListeMoyennes->SurSauverPointeurs = [this](vcl::TObject*) { sauvee_ = courante_; };
    ListeMoyennes->SurRestaurerPointeurs = [this](vcl::TObject*) { courante_ = sauvee_; };
    // The general list has just one row, so its walk ends at once and needs no cursor; its cells
    // read Stat.Generale directly.
    ListeMoyenneGenerale->SurAccederAuPremier = [](vcl::TObject*, TListCoord c) { return c.Y == 0; };
    ListeMoyenneGenerale->SurAvancer = [](vcl::TObject*, TListCoord) { return false; };
    // the general list carries the horizontal scroll bar: the rows follow it
    ListeMoyenneGenerale->OnTopLeftChanged = [this](vcl::TObject*) {
        ListeMoyennes->EcrirePremiereColVisible(ListeMoyenneGenerale->LirePremiereColVisible());
        ListeMoyennes->Invalidate();
    };
    ListeMoyennes->OnTopLeftChanged = [this](vcl::TObject*) { ListeMoyennes->Invalidate(); };
    PanelAffichageStatMoyenneOrientation->hide();
}

// The global is cleared only when it points to this form, so destroying one instance does not lose
// track of another.
TFicheStatMoyenneOrientation::~TFicheStatMoyenneOrientation() {
    if (FicheStatMoyenneOrientation == this)
        FicheStatMoyenneOrientation = nullptr;
}

// Returns 0 when no row is selected or the index goes past Niveaux; callers pass that value on
// without testing it.
uint32_t TFicheStatMoyenneOrientation::NiveauCourant() const {
    const int i = ComboNiveau->currentIndex();
    return i >= 0 && size_t(i) < Niveaux.size() ? Niveaux[size_t(i)] : 0;
}

// Relies on Genres matching the rows that RemplirEtapes last put in the chooser, and returns 0
// when there is no current row.
uint8_t TFicheStatMoyenneOrientation::GenreCourant() const {
    const int i = ComboGenreOrientation->currentIndex();
    return i >= 0 && size_t(i) < Genres.size() ? Genres[size_t(i)] : 0;
}

std::string TFicheStatMoyenneOrientation::TitreMoyenne() const {
    if (Stat.Lignes.empty())
        return {};
    return TraduireCle(ParClasse() ? "EcnAffStatMoyenneOrientationMoyenneParClasse"
                                   : "EcnAffStatMoyenneOrientationMoyenneParMatiere");
}

// Keeps the order of Stat.Orientations. The position of a code is also the index of its values in
// each row's Basse, Moyenne and Haute, so sorting the codes here would put figures under the wrong
// heading.
std::vector<std::string> TFicheStatMoyenneOrientation::CodesOrientations() const {
    std::vector<std::string> codes;
    for (uint32_t o : Stat.Orientations)
        codes.push_back(CodeOrientationStat(o));
    return codes;
}

// Rebuilds Genres and the chooser together from the level's period scheme. The remembered choice
// is a row position: it is taken up again if the new list is long enough, otherwise the first row
// is selected.
void TFicheStatMoyenneOrientation::RemplirEtapes() {
    const uint8_t schema = GenrePeriodesNiveau(NiveauCourant());
    Genres = GenresEtapesStatMoyennes(schema);
    const QSignalBlocker bloque(ComboGenreOrientation);
    ComboGenreOrientation->clear();
    for (uint8_t g : Genres)
        ComboGenreOrientation->addItem(vcl::AnsiToQString(LibelleEtape(g, false, schema)));
    const int i = MemoireStatMoy().Genre;
    ComboGenreOrientation->setCurrentIndex(i >= 0 && i < ComboGenreOrientation->count() ? i : 0);
}

// The excluded subjects belong to the level being left, so they are dropped first. The steps are
// then refilled before Actualiser, which reads the step through Genres and would otherwise use the
// old level's list. A row of -1 is stored as 0.
void TFicheStatMoyenneOrientation::ComboNiveauChange(int entree) {
    MemoireStatMoy().Exclues.clear();
    MemoireStatMoy().Niveau = std::max(0, entree);
    RemplirEtapes();
    Actualiser();
}

void TFicheStatMoyenneOrientation::ComboOrdonneeChange(int entree) {
    // Changing the order needs a full recalculation, not a sort: the rows themselves become
    // classes instead of subjects.
    MemoireStatMoy().Ordonnee = std::max(0, entree);
    Actualiser();
}

void TFicheStatMoyenneOrientation::ComboGenreOrientationChange(int entree) {
    MemoireStatMoy().Genre = std::max(0, entree);
    Actualiser();
}

// Lets the user tick the subjects to keep and stores the unticked ones. Cancelling changes neither
// the memory nor the figures. With 12 subjects offered and 10 ticked, two end up in Exclues and
// the label reads "(10/12)".
void TFicheStatMoyenneOrientation::BtnSelectionMatieresClick() {
    const std::vector<MatiereStatMoyennes> offertes = MatieresStatMoyennes(NiveauCourant());
    // A reference to the shared memory, not a copy: the changes made below are what Actualiser
    // puts in its request.
    std::set<uint32_t>& exclues = MemoireStatMoy().Exclues;
    CreerTableListeSelection();
    uint32_t ordre = 0;
    for (const MatiereStatMoyennes& m : offertes)
        AjouterLigneListeSelection(int32_t(m.Matiere), ++ordre, m.Libelle, !exclues.count(m.Matiere));
    const bool valide = CocherMatieresListeSelection();
    if (valide) {
        LongSet cochees;
        // The ticks must be read before the selection table is released further down.
        RecupererCochesListeSelection(cochees);
        // The set is rebuilt from the subjects offered, so it is always a subset of them and the
        // subtraction in the label cannot go below zero.
        exclues.clear();
        for (const MatiereStatMoyennes& m : offertes)
            if (uint32_t position = 0; !LongSetChercher(m.Matiere, cochees, position))
                exclues.insert(m.Matiere);
    }
    // Released on both outcomes, before the early return, so that a cancelled dialog does not
    // leave its table behind.
    LibererTableListeSelection();
    if (!valide)
        return;
    Actualiser();
    // Comes after Actualiser because that method writes the count into this same label and would
    // replace the text used when nothing is excluded.
    LabelMatieresChoisies->SetCaption(exclues.empty() ? TraduireCle("EcnAffStatMoyenneOrientationToutes")
                                                      : "(" + std::to_string(offertes.size() - exclues.size()) + "/" +
                                                            std::to_string(offertes.size()) + ")");
}

// The one path by which the figures change: the choosers, the subject button, showing the view and
// the followed tables all lead here. It repeats the whole calculation each time, so the columns,
// rows and sizes always belong to the same Stat.
void TFicheStatMoyenneOrientation::Actualiser() {
    const std::vector<MatiereStatMoyennes> offertes = MatieresStatMoyennes(NiveauCourant());
    size_t exclues = 0;
    // Only exclusions among the offered subjects are counted, each at most once, so the unsigned
    // subtraction below cannot wrap around.
    for (const MatiereStatMoyennes& m : offertes)
        exclues += MemoireStatMoy().Exclues.count(m.Matiere);
    LabelMatieresChoisies->SetCaption("(" + std::to_string(offertes.size() - exclues) + "/" + std::to_string(offertes.size()) + ")");
    DemandeStatMoyennes d;
    d.Niveau = NiveauCourant();
    d.Genre = GenreCourant();
    d.ParClasse = ParClasse();
    d.MatieresExclues = MemoireStatMoy().Exclues;
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&] { Stat = CalculerStatMoyennesOrientation(d); });
    AfficherResultats();
    // The layout comes last because it measures the columns just declared and the number of rows.
    Redimensionner();
}

void TFicheStatMoyenneOrientation::MettreTitreMoyenne() {
    PanelMoyenne->SetCaption(TitreMoyenne());
}

// Either shows both lists or replaces them with one sentence. The columns are declared again each
// time, since the number of orientations can differ from one result to the next.
void TFicheStatMoyenneOrientation::AfficherResultats() {
    if (!Stat.Lignes.empty()) {
        ListeMoyennes->show();
        ListeMoyenneGenerale->show();
        ComboOrdonnee->show();
        LabelListes->hide();
        LabelListes->SetCaption("");
        DeclarerColonnes();
        ListeMoyennes->DefinirNombreLignes(int(Stat.Lignes.size()), 2, 0);
        ListeMoyenneGenerale->DefinirNombreLignes(1, 2, 0);
        MettreTitreMoyenne();
        ListeMoyennes->Invalidate();
        ListeMoyenneGenerale->Invalidate();
        return;
    }
    ListeMoyennes->hide();
    ListeMoyenneGenerale->hide();
    ComboOrdonnee->hide();
    const char* cle = "EcnAffStatMoyenneOrientationAucuneNoteSaisie";
    // Two empty cases are told apart: no orientation at all for the step, where the sentence
    // depends on its kind, and orientations found but no row to show, which keeps the message set
    // above.
    if (Stat.Orientations.empty()) {
        switch (GenreCourant()) {
        case kGenreDemandeEtape1:
        case kGenreDemandeEtape2: cle = "EcnAffStatMoyenneOrientationPasDeDemandeFamille"; break;
        case kGenreAvisConseil: cle = "EcnAffStatMoyenneOrientationPasDAvisDuConseil"; break;
        case kGenreDecisionConseil: cle = "EcnAffStatMoyenneOrientationPasDeDecision"; break;
        case kGenreDecisionDefinitive: cle = "EcnAffStatMoyenneOrientationPasDeDecisionDefinitive"; break;
        default: cle = "EcnAffStatMoyenneOrientationPasDOrientationEffective"; break;
        }
    }
    LabelListes->SetCaption(TraduireCle(cle));
    LabelListes->show();
    PanelMoyenne->SetCaption("");
}

// Gives both lists the same structure: one name column, then three value columns per orientation.
// Four orientations make 13 columns of 160 + 12 x 35 = 580 pixels. The callbacks keep the
// orientation index and place by value but read the figures through this form, so they need a
// fresh declaration whenever the orientations change.
void TFicheStatMoyenneOrientation::DeclarerColonnes() {
    const std::vector<std::string> codes = CodesOrientations();
    for (TVyxSortedStringList* l : {ListeMoyennes, ListeMoyenneGenerale}) {
        const bool generale = l == ListeMoyenneGenerale;
        // Without this the new columns would be added after those of the previous result.
        l->SupprimerColonnes();
        l->AjouterColonne(
            "0", kLargeurNomStatMoy,
            [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                // the row-mode chooser stands over both title cells
                auto& c = liste->Canvas();
                c.Brush.Color = liste->FixedColor();
                c.FillRect(r);
            },
            nullptr,
            [this, generale](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                auto& c = liste->Canvas();
                // The general list reads its fixed title; the main list reads the name at the
                // cursor, with a bounds check because a paint may come while the cursor is outside
                // the rows.
                c.Brush.Color = generale ? kFondTitreGeneraleStatMoy : liste->FixedColor();
                c.FillRect(r);
                c.Font.SetColor(vcl::clBlack);
                c.Font.SetStyle(vcl::fsBold);
                const std::string texte = generale ? TraduireCle("EcnAffStatMoyenneOrientationMoyenneGenerale")
                                          : courante_ >= 0 && size_t(courante_) < Stat.Lignes.size()
                                              ? Stat.Lignes[size_t(courante_)].Nom
                                              : std::string();
                DessinerTexteCellule(c, r, 2, 2, texte, vcl::DT_LEFT | kFormatStatMoy);
            },
            nullptr, "");
        for (size_t o = 0; o < codes.size(); ++o)
            for (int place = 0; place < 3; ++place) {
                // The third orientation's average column is "3b" in the main list and "3e" in the
                // general one. ColonneValeurStatMoy decodes these names for the hints, so both
                // must change together.
                const std::string nom = std::to_string(o + 1) + char((generale ? 'd' : 'a') + place);
                l->AjouterColonne(
                    nom, kLargeurValeurStatMoy,
                    [this, o, place, nom, code = codes[o]](TVyxCustomList* liste, int col, int row, vcl::TRect& r,
                                                           TListVyxDrawState) {
                        auto* sl = static_cast<TVyxStringList*>(liste);
                        auto& c = liste->Canvas();
                        vcl::TRect t = r;
                        std::string titre = place == 0 ? "-" : place == 1 ? "M" : "+";
                        // On the first title row the three cells of an orientation are merged:
                        // whichever is being painted widens its rectangle to the whole group and
                        // writes the code there. The copy t leaves the caller's r untouched.
                        if (row == 0) {
                            sl->EtendreCelluleFusionnee(nom, col + 1, 0, t);
                            titre = code;
                        }
                        c.Brush.Color = liste->FixedColor();
                        c.FillRect(t);
                        c.Font.SetStyle(vcl::fsBold);
                        c.Font.SetColor(vcl::clBlack);
                        if (row == 0)
                            DessinerTexteCentreMultiligne(c, t, titre, true);
                        else
                            DessinerTexteCellule(c, t, 2, 2, titre, vcl::DT_CENTER | kFormatStatMoy);
                        // Only the third column of a group draws the line, which separates one
                        // orientation from the next.
                        if (place == 2)
                            LigneDroiteStatMoy(c, t);
                    },
                    nullptr,
                    [this, o, place, generale](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                        auto& c = liste->Canvas();
                        c.Brush.Color = generale ? kFondGeneraleStatMoy : vcl::clWhite;
                        c.FillRect(r);
                        c.Font.SetColor(vcl::clBlack);
                        c.Font.SetStyle(generale ? vcl::fsBold : 0);
                        const LigneStatMoyennes* l = generale ? &Stat.Generale
                                                     : courante_ >= 0 && size_t(courante_) < Stat.Lignes.size()
                                                         ? &Stat.Lignes[size_t(courante_)]
                                                         : nullptr;
                        // With the cursor outside the rows the pointer is null and the cell keeps
                        // just its background.
                        if (l)
                            DessinerTexteCellule(c, r, 2, 2, TexteValeurStatMoy(*l, o, place), vcl::DT_RIGHT | kFormatStatMoy);
                        if (place == 2)
                            LigneDroiteStatMoy(c, r);
                    },
                    nullptr, "");
                // Groups the three columns under the number o + 1 on title row 0; the general list
                // has no title row to merge.
                if (!generale)
                    l->Liste->FusionnerCellule(nom, int(o + 1), 0);
            }
    }
}

// Finds the figure under the mouse from the displayed column's name, then builds a sentence from
// translated pieces around the orientation code and the row's name. The wording depends on the
// list, on the subject or class mode and on the place. For the general row by class, the sentence
// carries no code.
std::string TFicheStatMoyenneOrientation::Bulle(bool generale, int colonne, int rangee) const {
    const TVyxSortedStringList* l = generale ? ListeMoyenneGenerale : ListeMoyennes;
    // Refuses the title rows and anything below the last row, which makes the Stat.Lignes access
    // further down valid: grid row 4 reads entry 2.
    if (!generale && (rangee < kLignesTitreStatMoy || size_t(rangee - kLignesTitreStatMoy) >= Stat.Lignes.size()))
        return {};
    size_t o = 0;
    int place = 0;
    if (!ColonneValeurStatMoy(l->LireNomColonneAffichee(colonne + 1), o, place) || o >= Stat.Orientations.size())
        return {};
    const std::string code = CodeOrientationStat(Stat.Orientations[o]);
    const auto t = [](const char* cle) { return TraduireCle(cle); };
    if (generale) {
        if (ParClasse())
            return t(place == 0   ? "EcnAffStatMoyenneOrientationMoyDesMoyGenFaibles"
                     : place == 2 ? "EcnAffStatMoyenneOrientationMoyDesMoyGenFortes"
                                  : "EcnAffStatMoyenneOrientationMoyDesMoyGen");
        return t(place == 0   ? "EcnAffStatMoyenneOrientationMoyGenFaible"
                 : place == 2 ? "EcnAffStatMoyenneOrientationMoyGenForte"
                              : "EcnAffStatMoyenneOrientationMoyDesMoyEleves") +
               code + t("EcnAffStatMoyenneOrientationCalculeeParPeriode");
    }
    const std::string& nom = Stat.Lignes[size_t(rangee - kLignesTitreStatMoy)].Nom;
    if (ParClasse())
        return t(place == 0   ? "EcnAffStatMoyenneOrientationMoyenneGenFaibleParmi"
                 : place == 2 ? "EcnAffStatMoyenneOrientationMoyenneGenForteParmi"
                              : "EcnAffStatMoyenneOrientationMoyenneGenEleves") +
               nom + t("EcnAffStatMoyenneOrientationAyantLOrientation") + code +
               t("EcnAffStatMoyenneOrientationCalculeeParPeriode");
    return t(place == 0   ? "EcnAffStatMoyenneOrientationMoyenneFaibleEn"
             : place == 2 ? "EcnAffStatMoyenneOrientationMoyenneForteEn"
                          : "EcnAffStatMoyenneOrientationMoyenneDesMoyennesEn") +
           nom +
           t(place == 1 ? "EcnAffStatMoyenneOrientationDesTousLesEleves" : "EcnAffStatMoyenneOrientationParmiEleves") + code;
}

// Places everything by hand in the host's area: the criteria in a fixed column on the left, the
// lists from x = 238 on. Called after each calculation as well as on a resize, because the list
// sizes depend on the figures.
void TFicheStatMoyenneOrientation::Redimensionner() {
    QWidget* hote = PanelAffichageStatMoyenneOrientation->parentWidget();
    // While the panel still sits in its own form it is not docked, and there is no host area to
    // fill.
    if (!hote || hote == this)
        return;
    const int w = hote->width(), h = hote->height();
    PanelAffichageStatMoyenneOrientation->SetBounds(0, 0, w, h);
    const int hautTitre = 26, gauche = kLargeurCriteresStatMoy + 8;
    PanelTitre->SetBounds(0, 0, w, hautTitre);
    LabelTitre->move(4, 5);
    ComboGenreOrientation->setGeometry(gauche, 2, 260, 22);
    QWidget* boutons = BoutonsHoteStatOrientation();
    // The borrowed buttons set the height only while they are really in this panel; otherwise 24
    // is kept. With 24, the text below starts at 26 + 3 + 24 + 5 = 58.
    const int hautBoutons = boutons && boutons->parentWidget() == PanelBoutons ? boutons->height() : 24;
    PanelBoutons->SetBounds(3, hautTitre + 3, kLargeurCriteresStatMoy, hautBoutons);
    int y = hautTitre + 3 + hautBoutons + 5;
    LabelDonnees->SetBounds(5, y, kLargeurCriteresStatMoy - 5, 70);
    y += 75;
    GBChoixDesClasses->setGeometry(3, y, kLargeurCriteresStatMoy, 52);
    ComboNiveau->setGeometry(8, 22, kLargeurCriteresStatMoy - 16, 22);
    y += 57;
    GBChoixDesMatieres->setGeometry(3, y, kLargeurCriteresStatMoy, 52);
    LabelMatieres->move(8, 26);
    LabelMatieres->AdjustBounds();
    LabelMatieresChoisies->move(8 + LabelMatieres->width() + 6, 26);
    LabelMatieresChoisies->AdjustBounds();
    BtnSelectionMatieres->setGeometry(kLargeurCriteresStatMoy - 36, 22, 28, 22);

    PanelMoyenne->SetBounds(gauche, hautTitre + 3, std::max(0, w - gauche - 3), 22);
    const int hautListes = std::max(60, h - hautTitre - 30);
    const int besoin = std::max(ListeMoyennes->CalculerLargeurTotale(), ListeMoyenneGenerale->CalculerLargeurTotale()) + 22;
    const int largeur = Stat.Lignes.empty() ? 500 : std::min(besoin, std::abs(w - gauche - 10));
    PanelListes->SetBounds(gauche, hautTitre + 28, std::max(0, largeur), hautListes);
    LabelListes->SetBounds(5, 5, std::max(0, largeur - 10), 60);
    const int rangee = kHauteurLigneStatMoy + 1;
    // Ten rows need (10 + 2) x 17 + 3 = 207 pixels. The cap keeps 40 pixels free at the bottom for
    // the general list, and the main list scrolls vertically beyond it.
    const int hauteur = std::min(int(Stat.Lignes.size() + kLignesTitreStatMoy) * rangee + 3, hautListes - 40);
    ListeMoyennes->SetBounds(0, 0, largeur, std::max(0, hauteur));
    // When the columns do not fit, the general list gets a second row's height for its horizontal
    // scroll bar: 2 x 17 + 4 = 38 pixels instead of 21.
    const bool barre = largeur < ListeMoyenneGenerale->CalculerLargeurTotale() + 4;
    ListeMoyenneGenerale->SetBounds(0, hauteur, largeur, rangee * (barre ? 2 : 1) + 4);
    // Centres the 22 pixel chooser on the two title rows: (34 - 22) / 2 + 2 gives 8. It overlaps
    // the main list, a sibling widget, so it must be raised to stay visible and clickable.
    ComboOrdonnee->setGeometry(4, (2 * rangee - 22) / 2 + 2, kLargeurNomStatMoy - 8, 22);
    ComboOrdonnee->raise();
}

// A second request while the view is shown does nothing, so the figures are not calculated again.
void AfficherStatMoyennesOrientation(QWidget* panneau, int32_t valeur) {
    if (ecranStatMoyenneOrientation.Affichee())
        return;
    ecranStatMoyenneOrientation.Afficher(panneau, valeur);
}

// Withdraws the view only if it is both displayed and the host's current one, so a late call
// cannot disturb the view that replaced it.
void FermerStatMoyennesOrientation() {
    if (!ecranStatMoyenneOrientation.Affichee() || VueStatOrientationCourante() != kVueStatOrientationMoyennes)
        return;
    ecranStatMoyenneOrientation.Retirer();
}

void ActualiserStatMoyennesOrientation(int32_t argument) {
    if (VueStatOrientationCourante() == kVueStatOrientationMoyennes)
        ecranStatMoyenneOrientation.Actualiser(argument);
}

void RetaillerStatMoyennesOrientation() {
    ecranStatMoyenneOrientation.Redimensionner();
}

bool StatMoyennesOrientationAffichee() {
    return ecranStatMoyenneOrientation.Affichee();
}

// Gathers what the screen shows at the moment of the call: figures, order, step and level. When
// the view is not shown or not current, the source comes back as constructed, with nothing filled
// in.
SourceImpStatMoyenneOrientation SourceEcranStatMoyenneOrientation() {
    SourceImpStatMoyenneOrientation s;
    const TFicheStatMoyenneOrientation* f = ecranStatMoyenneOrientation.FicheAffichee();
    if (!f || VueStatOrientationCourante() != kVueStatOrientationMoyennes)
        return s;
    s.Orientations = f->CodesOrientations();
    s.Lignes = f->Stat.Lignes;
    s.Generale = f->Stat.Generale;
    s.Ordonnee = f->ComboOrdonnee->currentIndex();
    s.TexteOrdonnee = vcl::QStringToAnsi(f->ComboOrdonnee->currentText());
    s.TexteEtape = vcl::QStringToAnsi(f->ComboGenreOrientation->currentText());
    s.Niveau = NomNiveauStat(f->NiveauCourant());
    return s;
}

bool LancerImpStatMoyenneOrientation(bool requeteSeule) {
    if (!ecranStatMoyenneOrientation.FicheAffichee() || VueStatOrientationCourante() != kVueStatOrientationMoyennes)
        return false;
    // In query mode the answer is only whether printing is possible now; no window opens.
    if (requeteSeule)
        return true;
    // Hands over the function rather than its result, so the print form can read the figures
    // itself when it needs them.
    return OuvrirFicheImpression<TFicheImpStatMoyenneOrientation>(
        std::function<SourceImpStatMoyenneOrientation()>(SourceEcranStatMoyenneOrientation));
}

// Registers the routines under this view's number; until this has run the host has no way to reach
// the view.
void InitialiserStatMoyenneOrientation() {
    TVueCoquille v;
    v.Activer = [](QWidget* panneau, int32_t valeur) { AfficherStatMoyennesOrientation(panneau, valeur); };
    v.Desactiver = FermerStatMoyennesOrientation;
    v.Actualiser = ActualiserStatMoyennesOrientation;
    v.Redimensionner = RetaillerStatMoyennesOrientation;
    InscrireVueStatOrientation(kVueStatOrientationMoyennes, std::move(v));
}

void FinaliserStatMoyenneOrientation() {
    ecranStatMoyenneOrientation.Finaliser();
    // Resets the memory after the screen is finalised, so a new start in the same process begins
    // on the first rows with no subject excluded.
    MemoireStatMoy() = MemoireStatMoyenneOrientation{};
}

} // namespace tvl
