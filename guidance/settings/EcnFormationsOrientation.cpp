/*
 * Shows one orientation's specialities, their sectors and the options of the selected
 * specialities, and lets a user with the right edit them. Control runs left to right: choosing an
 * orientation fills the speciality list, and selecting specialities there fills the option list.
 * The lists hold no records: their cells are drawn from vectors of record numbers, so each write
 * to the tables is followed by a refresh of the vectors and row counts concerned. Titles, options
 * and group actions start from the current list selection, which therefore has to be cleared
 * whenever the rows beneath it change meaning.
 */
#include "guidance/settings/EcnFormationsOrientation.h"

#include <QApplication>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheSelection.h"
#include "guidance/AffichageSaisieOrientation.h"
#include "guidance/settings/DessinParametresOrientation.h"
#include "guidance/settings/EcnLstEdition.h"
#include "guidance/settings/EcnSecondeSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

TFicheSpecialiteOrientation* FicheSpecialiteOrientation = nullptr;

namespace {

// Used twice on a label: as the limit given to the cell editor, then as a cut on the text that
// comes back.
constexpr int kLongueurLibelleSpecialite = 40;
constexpr uint32_t kArgentOption = 0x00C0C0C0;

// Turns a grid row into a record number by taking off the fixed rows, whose count depends on the
// list and on the right to modify. With two fixed rows, row 2 gives v[0] and row 1 gives index -1,
// hence 0. Callers treat 0 as "no record", so fixed rows and filler rows beyond the vector need no
// separate test.
uint32_t DeLigneSpe(const std::vector<uint32_t>& v, TVyxCustomList* l, int row) {
    const int i = row - l->FixedRows();
    return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : 0;
}

// Read from the table at each call, so a label changed elsewhere shows at the next repaint; a
// number that cannot be read, 0 among them, gives an empty label.
std::string LibelleSpe(uint32_t specialite) {
    const auto s = LireEnregistrement<Specialite>(specialite);
    return s ? s->Libelle.Texte() : std::string();
}

// Called only after a table function has reported success, so a cancelled or refused entry does
// not mark the base as modified.
void MarquerSpe() {
    FichierBaseDonnees.MarquerBaseModifiee();
}

// Another speciality of the orientation than `sauf` has that label: the refusal the page explains (a
// record changed meanwhile on another station is refused with the table's own message).
bool LibellePrisSpe(uint32_t orientation, const std::string& libelle, uint32_t sauf) {
    // The comparison ignores case: "Chimie" and "CHIMIE" count as the same label. `sauf` keeps a
    // speciality from clashing with itself when only the case of its own label is changed.
    for (const SpecialiteEditee& e : SpecialitesEditees(orientation))
        if (e.Numero != sauf && win::ToQString(e.Libelle).compare(win::ToQString(libelle), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void RefusLibelleSpe() {
    QApplication::beep();
    AfficherMessage(true, " " + TraduireCle("EcnParametreOrientationLibelleAttribue"), "", gmSimple, mbOK);
}

} // namespace

// Builds the controls first, then declares the columns, then loads the orientations, since the
// column callbacks and the refresh methods use the lists and buttons without testing them. The
// page opens with no orientation chosen unless the entry screen supplies one.
TFicheSpecialiteOrientation::TFicheSpecialiteOrientation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSpecialiteOrientation");
    SetCaption(TraduireCle("EcnSpecialiteOrientationTitre"));
    Font().SetName("Arial");
    Font().SetHeight(-11);
    // Settled before anything else reads it: the visibility of the buttons, the list options and
    // the fixed row counts are derived from it once, during construction. Changing the field later
    // would affect the tests in the handlers but not those.
    Modifiable = AdministrationEcrans.AutoriseModifListesOrientation() && !ModeEnseignant();
    PanelSpecialites = vcl::Child<TVyxPanel>(this, "PanelSpecialites");
    PanelSpecialites->SetBevelOuter(TBevelCut::bvNone);
    PanelSpecialites->setMinimumSize(740, 410);
    TVyxPanel* p = PanelSpecialites;
    auto titre = [](QWidget* parent, const char* nom) {
        TVyxPanel* t = vcl::Child<TVyxPanel>(parent, nom);
        t->Font().SetStyle(vcl::fsBold);
        return t;
    };
    VyxPanel2 = titre(p, "VyxPanel2");
    VyxPanel2->SetCaption(TraduireCle("EcnSpecialiteOrientationOrientations"));
    ListeOrientation = vcl::Child<TVyxSortedStringList>(p, "ListeOrientation");
    PanelSpecialite = titre(p, "PanelSpecialite");
    ListeSpecialite = vcl::Child<TVyxSortedStringList>(p, "ListeSpecialite");
    PanelOption = titre(p, "PanelOption");
    LabelOption = vcl::Child<QLabel>(PanelOption, "LabelOption");
    ListeOption = vcl::Child<TVyxSortedStringList>(p, "ListeOption");
    PanelModifier = vcl::Child<TVyxPanel>(p, "PanelModifier");
    PanelModifier->SetColor(0x00F0C8A4);
    PanelModifier->SetCursor(vcl::crHandPoint);
    PanelModifier->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int, int) {
        if (b == vcl::TMouseButton::mbLeft)
            EditerOptions();
    };
    BtnMultiSelection = vcl::Child<vcl::TButton>(p, "BtnMultiSelection");
    BtnMultiSelection->SetCaption(TraduireCle("EcnSpecialiteOrientationBtnSecteur"));
    BtnMultiSelection->OnClick = [this](vcl::TObject*) { SecteurDesChoisies(); };
    ButtonSuppressionSpecialite = vcl::Child<vcl::TButton>(p, "ButtonSuppressionSpecialite");
    ButtonSuppressionSpecialite->SetCaption(TraduireCle("EcnSpecialiteOrientationBtnSupprimerSpecialite"));
    ButtonSuppressionSpecialite->OnClick = [this](vcl::TObject*) { SupprimerSpecialite(true); };
    for (QWidget* w : {static_cast<QWidget*>(PanelModifier), static_cast<QWidget*>(BtnMultiSelection),
                       static_cast<QWidget*>(ButtonSuppressionSpecialite)})
        w->setVisible(Modifiable);
    BtnMultiSelection->setEnabled(false);
    ButtonSuppressionSpecialite->setEnabled(false);

    VyxPanel2->SetBounds(4, 4, 150, 20);
    ListeOrientation->SetBounds(4, 24, 150, 382);
    PanelSpecialite->SetBounds(160, 4, 330, 20);
    ListeSpecialite->SetBounds(160, 24, 330, 320);
    BtnMultiSelection->SetBounds(160, 350, 330, 26);
    ButtonSuppressionSpecialite->SetBounds(160, 380, 330, 26);
    PanelOption->SetBounds(496, 4, 240, 20);
    LabelOption->setGeometry(4, 2, 232, 16);
    ListeOption->SetBounds(496, 24, 240, 382);

    // Has to come before the placing of PanelModifier below, which asks the option list for the
    // rectangle of its row 0.
    DeclarerListes();
    // over the first row of the options, below their header
    const vcl::TRect r = [this] {
        vcl::TRect c;
        ListeOption->RectangleCellule(0, 0, c);
        return c;
    }();
    PanelModifier->SetBounds(ListeOption->x() + 1, ListeOption->y() + ListeOption->Entete()->height() + 2,
                             ListeOption->width() - 2, (r.Bottom - r.Top) + 1);
    // The panel and the list are siblings that overlap; raised, the panel is the one that shows
    // and receives the click opening the option editor.
    PanelModifier->raise();
    Orientations.clear();
    for (const OrientationEditee& o : OrientationsParCode())
        Orientations.push_back(o.Numero);
    ListeOrientation->DefinirNombreLignes(int(Orientations.size()), 2, 0);
    MettreAJourTitres();
    ActualiserSpecialites();
    ActualiserOptions();
    // opened beside the entry screen: its current orientation
    const uint32_t courante = OrientationCouranteSaisieOrientation();
    const auto o = std::find(Orientations.begin(), Orientations.end(), courante);
    if (courante != 0 && o != Orientations.end()) {
        const int ligne = int(o - Orientations.begin()) + 1;
        ListeOrientation->SelectionnerLigne(ligne);
        ChoisirOrientation(ligne);
    }
}

TFicheSpecialiteOrientation::~TFicheSpecialiteOrientation() {
    // The column callbacks and these handlers capture the form and read its vectors, which are
    // destroyed before the base class is. They are detached here, while everything they read still
    // exists.
    for (TVyxSortedStringList* l : {ListeOrientation, ListeSpecialite, ListeOption}) {
        l->SurSelection = nullptr;
        l->SurSuppression = nullptr;
        l->SupprimerColonnes();
    }
    // Another instance may have been registered in the meantime; its pointer is left alone.
    if (FicheSpecialiteOrientation == this)
        FicheSpecialiteOrientation = nullptr;
}

std::vector<uint32_t> TFicheSpecialiteOrientation::SpecialitesChoisies() const {
    std::vector<uint32_t> v;
    for (int k = 1; k <= ListeSpecialite->NombreLignesSelectionnees(); ++k) {
        const int ligne = ListeSpecialite->LigneSelectionnee(k);
        if (ligne > 0 && size_t(ligne) <= Specialites.size())
            v.push_back(Specialites[size_t(ligne - 1)]);
    }
    return v;
}

// Declares the columns with their drawing and entry callbacks. These look up the vectors at the
// moment they run, so refilling a vector is enough to change what is drawn, provided the row count
// is updated with it.
void TFicheSpecialiteOrientation::DeclarerListes() {
    const bool m = Modifiable;
    ListeOrientation->AjouterColonne(
        "0", 140, nullptr, nullptr,
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            FondCelluleOrientation(l->Canvas(), r, etat);
            std::string code;
            OrientationCodeDe(DeLigneSpe(Orientations, l, row), code);
            TexteCelluleOrientation(l->Canvas(), r, code);
        },
        nullptr, "");
    ListeOrientation->SurSelection = [this](vcl::TObject*) {
        ChoisirOrientation(
            ListeOrientation->NombreLignesSelectionnees() ? ListeOrientation->LigneSelectionnee(1) : 0);
    };
    ListeOrientation->Liste->SetVyxOptions(0);
    ListeOrientation->Liste->SetFixedRows(0);

    ListeSpecialite->AjouterColonne(
        "1", 200, TitreCelluleOrientation("EcnLstSelectionLibelleOr"),
        CreationCelluleOrientation([] { return TraduireCle("TvlConstNouveau"); }),
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            FondCelluleOrientation(l->Canvas(), r, etat);
            TexteCelluleOrientation(l->Canvas(), r, LibelleSpe(DeLigneSpe(Specialites, l, row)));
        },
        [this](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            continuer = false;
            if (!Modifiable || !OrientationChoisie)
                return;
            const bool creation = l->EtatSaisie & esCreation;
            const uint32_t s = creation ? 0 : DeLigneSpe(Specialites, l, row);
            if (!creation && !s)
                return;
            std::string texte = creation ? std::string() : LibelleSpe(s);
            const std::string avant = texte;
            // Reopens the cell with the refused text still in it until a label is accepted, the
            // user cancels, or the text is empty. On a rename, typing the original label back also
            // ends the entry, because `avant` keeps it across refusals.
            for (;;) {
                if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, kLongueurLibelleSpecialite,
                                            !creation, false, TesterToucheEntree, touche, texte))
                    return;
                texte = texte.substr(0, size_t(kLongueurLibelleSpecialite));
                if (texte.empty() || (!creation && texte == avant))
                    return;
                // Stays 0 on a rename, which is how the sector step below is reserved for new
                // specialities.
                const uint32_t cree = creation ? CreerSpecialiteOrientation(OrientationChoisie, texte) : 0;
                if (creation ? cree != 0 : RenommerSpecialiteOrientation(s, texte)) {
                    MarquerSpe();
                    ActualiserSpecialites();
                    // a new speciality: its sector is offered next; cancelled, it has none
                    if (cree && ChoisirSecteurDActivite(l->Controle()) &&
                        DonnerSecteurSpecialite(cree, ElementSecondeSelectionChoisi()))
                        MarquerSpe();
                    // Released whether the choice was confirmed or cancelled, and only once the
                    // chosen element has been read.
                    if (cree)
                        LibererTableSecondeSelection();
                    break;
                }
                // A rename that failed although no other speciality has the label ends here
                // without the label refusal. A failed creation always goes on to the refusal and
                // another try.
                if (!creation && !LibellePrisSpe(OrientationChoisie, texte, s))
                    break;
                RefusLibelleSpe();
            }
            // Needed even after the refresh above: the sector of a new speciality is given after
            // that one, and the failed rename also arrives here, where the list must show the
            // stored label again.
            ActualiserSpecialites();
            // the options' title names the chosen speciality as it is now called
            MettreAJourTitres();
        },
        "");
    ListeSpecialite->AjouterColonne(
        "2", 106, TitreCelluleOrientation("EcnSpecialiteOrientationSecteur"), CreationCelluleOrientation({}),
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            FondCelluleOrientation(l->Canvas(), r, etat);
            const uint32_t s = DeLigneSpe(Specialites, l, row);
            for (const SpecialiteEditee& e : SpecialitesEditees(OrientationChoisie))
                if (e.Numero == s)
                    TexteCelluleOrientation(l->Canvas(), r, e.LibelleSecteur);
        },
        [this](TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            if (!Modifiable)
                return;
            // The creation row has no speciality yet that could receive a sector, so the chooser
            // is not opened and `continuer` is set back to true.
            if (l->EtatSaisie & esCreation) {
                continuer = true;
                return;
            }
            const uint32_t s = DeLigneSpe(Specialites, l, row);
            if (!s || !OrientationChoisie)
                return;
            if (ChoisirSecteurDActivite(l->Controle()) &&
                DonnerSecteurSpecialite(s, ElementSecondeSelectionChoisi()))
                MarquerSpe();
            LibererTableSecondeSelection();
            ActualiserSpecialites();
        },
        "");
    ListeSpecialite->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        return LibelleSpe(DeLigneSpe(Specialites, ListeSpecialite->Liste, row));
    };
    ListeSpecialite->SurSelection = [this](vcl::TObject*) { SelectionSpecialitesChangee(); };
    ListeSpecialite->SurRequeteSuppression = [this](vcl::TObject*, TListCoord) { return Modifiable; };
    ListeSpecialite->SurSuppression = [this](vcl::TObject*) { SupprimerSpecialite(false); };
    // Without the right, the list gets none of these options, and the entry callbacks test
    // Modifiable again on their own.
    ListeSpecialite->Liste->SetVyxOptions(
        m ? (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification) : 0);
    // The creation row counts as a fixed row and exists only with the right. The first speciality
    // is thus on row 2 with it and on row 1 without, a difference DeLigneSpe absorbs by reading
    // FixedRows.
    const int fixes = m ? 2 : 1;
    // Keeps at least one ordinary row beneath the fixed ones before their number is set: with two
    // fixed rows the grid has at least three. While the vector is empty, that extra row resolves
    // to record 0 and draws no label.
    if (ListeSpecialite->Liste->RowCount() <= fixes)
        ListeSpecialite->Liste->SetRowCount(fixes + 1);
    ListeSpecialite->Liste->SetFixedRows(fixes);

    // an option every chosen speciality has in black, the others in silver
    ListeOption->AjouterColonne(
        "5", 222, nullptr,
        CreationCelluleOrientation([] { return TraduireCle("EcnSpecialiteOrientationAjouter"); }),
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            vcl::TCanvas& c = l->Canvas();
            FondCelluleOrientation(c, r, etat);
            const uint32_t o = DeLigneSpe(Options, l, row);
            if (!o)
                return;
            const auto choisies = SpecialitesChoisies();
            // With three specialities chosen, an option held by two of them gives 2 < 3 and turns
            // silver; held by all three, it keeps the normal colour. Selected cells are left out
            // so that they keep their own text colour.
            if (!(etat & gdSelected) && SpecialitesAvecOption(choisies, o) < choisies.size())
                c.Font.SetColor(vcl::TColor(kArgentOption));
            std::string texte;
            OptionLibelleCompletDe(o, texte);
            TexteCelluleOrientation(c, r, texte);
        },
        nullptr, "");
    ListeOption->Liste->SetVyxOptions(m ? AvecCreation : SansSelection);
    // nothing to drop on the options without the right
    if (!m)
        ListeOption->Liste->Client()->setCursor(Qt::ForbiddenCursor);
    // This column has no title, so only the creation row is fixed, and none at all without the
    // right.
    const int fixesOptions = m ? 1 : 0;
    if (ListeOption->Liste->RowCount() <= fixesOptions)
        ListeOption->Liste->SetRowCount(fixesOptions + 1);
    ListeOption->Liste->SetFixedRows(fixesOptions);
}

// Reads the chosen orientation and the live selection, so it must run after either changes. One
// speciality is named in the options title, several share a general wording, and none leaves the
// bare prefix. Both composed titles are cut to a maximum length, 27 and 51.
void TFicheSpecialiteOrientation::MettreAJourTitres() {
    std::string code;
    if (OrientationChoisie)
        OrientationCodeDe(OrientationChoisie, code);
    PanelSpecialite->SetCaption(
        (TraduireCle("EcnSpecialiteOrientationSpecialitesDe") + " " + code).substr(0, 27));
    const auto choisies = SpecialitesChoisies();
    std::string options;
    if (choisies.size() == 1)
        options = (TraduireCle("EcnSpecialiteOrientationOptionsDe") + " " + LibelleSpe(choisies.front()))
                      .substr(0, 51);
    else if (choisies.size() > 1)
        options = TraduireCle("EcnSpecialiteOrientationOptionsDesSpecialites");
    else
        options = TraduireCle("EcnSpecialiteOrientationOptionsDe");
    LabelOption->setText(win::ToQString(options));
}

// Takes a line counted from 1; 0 or a line past the end means no orientation. The selections are
// cleared before the titles and lists are refreshed, because until then the selected lines would
// be matched against the previous orientation's specialities.
void TFicheSpecialiteOrientation::ChoisirOrientation(int ligne) {
    OrientationChoisie =
        ligne > 0 && size_t(ligne) <= Orientations.size() ? Orientations[size_t(ligne - 1)] : 0;
    ListeSpecialite->ViderSelection();
    ListeOption->ViderSelection();
    BtnMultiSelection->setEnabled(false);
    ButtonSuppressionSpecialite->setEnabled(false);
    MettreAJourTitres();
    ActualiserSpecialites();
    ActualiserOptions();
}

void TFicheSpecialiteOrientation::SelectionSpecialitesChangee() {
    const bool une = ListeSpecialite->NombreLignesSelectionnees() > 0;
    BtnMultiSelection->setEnabled(une);
    ButtonSuppressionSpecialite->setEnabled(une);
    MettreAJourTitres();
    // The option rows are about to be replaced by those of another set of specialities, so a
    // selection kept here would rest on different options.
    ListeOption->ViderSelection();
    ActualiserOptions();
}

// Reloads the record numbers and the row count together, as the cells are drawn by position. It
// leaves the selection as it is: a caller that removes rows or changes orientation clears it
// first.
void TFicheSpecialiteOrientation::ActualiserSpecialites() {
    Specialites.clear();
    for (const SpecialiteEditee& s : SpecialitesEditees(OrientationChoisie))
        Specialites.push_back(s.Numero);
    ListeSpecialite->DefinirNombreLignes(OrientationChoisie ? int(Specialites.size()) : 0, 2, 0);
    ListeSpecialite->Invalidate();
}

// Rebuilds the options from the specialities selected at that moment. The panel's caption follows
// the result: add when there are none yet, modify otherwise.
void TFicheSpecialiteOrientation::ActualiserOptions() {
    Options = OptionsDesSpecialites(SpecialitesChoisies());
    ListeOption->DefinirNombreLignes(int(Options.size()), 2, 0);
    PanelModifier->SetCaption(
        TraduireCle(Options.empty() ? "EcnSpecialiteOptionAjouter" : "EcnSpecialiteOptionModifier"));
    ListeOption->Invalidate();
}

// Serves both the button and the list's own deletion; `bouton` only decides whether an empty
// selection is explained by a message or ignored. A speciality in use is kept and the user told
// why.
void TFicheSpecialiteOrientation::SupprimerSpecialite(bool bouton) {
    if (!Modifiable)
        return;
    const auto choisies = SpecialitesChoisies();
    if (choisies.empty()) {
        if (bouton)
            AfficherMessage(true, TraduireCle("EcnSpecialiteOrientationSelectionnez"), "", gmSimple, mbOK);
        return;
    }
    // the first chosen alone
    const uint32_t s = choisies.front();
    if (SpecialiteOrientationUtilisee(s)) {
        AfficherMessage(true,
                        TraduireCle("EcnSpecialiteOrientationSuppressionDe") + " " + LibelleSpe(s) + " " +
                            TraduireCle("EcnSpecialiteOrientationImpossible") + "\r\n" +
                            TraduireCle("EcnSpecialiteOrientationUtilisee"),
                        "", gmSimple, mbOK);
    } else if (SupprimerSpecialiteOrientation(s)) {
        MarquerSpe();
    }
    ListeSpecialite->ViderSelection();
    BtnMultiSelection->setEnabled(false);
    ButtonSuppressionSpecialite->setEnabled(false);
    ActualiserSpecialites();
    MettreAJourTitres();
    ActualiserOptions();
}

void TFicheSpecialiteOrientation::SecteurDesChoisies() {
    if (!Modifiable)
        return;
    const auto choisies = SpecialitesChoisies();
    if (choisies.empty())
        return;
    if (ChoisirSecteurDActivite(BtnMultiSelection)) {
        const uint32_t secteur = ElementSecondeSelectionChoisi();
        bool change = false;
        // The call stands on the left of || so that it runs for each speciality. The other way
        // round, the first success would short-circuit the rest and leave them with their old
        // sector.
        for (uint32_t s : choisies)
            change = DonnerSecteurSpecialite(s, secteur) || change;
        if (change)
            MarquerSpe();
    }
    LibererTableSecondeSelection();
    ActualiserSpecialites();
}

void TFicheSpecialiteOrientation::EditerOptions() {
    if (!Modifiable)
        return;
    const auto choisies = SpecialitesChoisies();
    if (choisies.empty())
        return;
    {
        // the editor's entries are its own
        GardeSaisieNeutre garde;
        // The editor opens at the top left corner of the selection window when there is one,
        // otherwise at this page's corner converted to screen coordinates.
        const QPoint coin = FicheSelection ? FicheSelection->frameGeometry().topLeft()
                                           : PanelSpecialites->mapToGlobal(QPoint(0, 0));
        EditerOptionsSpecialite(choisies, coin);
    }
    // Done whatever the outcome of the editor, which hands back no result here to tell whether the
    // options changed.
    ActualiserOptions();
}

} // namespace tvl
