/*
 * Runs the page that links orientations to levels. Three lists hang on three vectors of record
 * numbers: Niveaux, Origine for the orientations of the chosen level, and Destination for the full
 * set by code. Choosing a level sets NiveauChoisi, which the link operations and refreshes read.
 * An edit goes from a list callback or button to a table function, marks the database when that
 * succeeds, then rebuilds the vectors and redraws. DeclarerListes must run before the refreshes,
 * and a refresh must follow each change, since a displayed row means nothing except through its
 * vector.
 */
#include "guidance/settings/EcnFamilleDOrientation.h"

#include <QApplication>
#include <QGroupBox>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/IdentiteLignes.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "guidance/AffichageSaisieOrientation.h"
#include "guidance/settings/DessinParametresOrientation.h"
#include "guidance/settings/EcnSecondeSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

// The destructor puts this back to null, but only when it points at the form being destroyed.
TFicheFamilleOrientation* FicheFamilleOrientation = nullptr;

namespace {

// Both limits are handed to the cell entry; the one for codes is applied again by cutting the text
// typed.
constexpr int kLongueurNomNiveau = 10, kLongueurCodeOrientation = 12;
constexpr uint32_t kGrisLienNiveau = 0x00E2E2E2, kGrisOrientationLiee = 0x00808080;

// Turns a grid row, fixed rows included, into a record number. With two fixed rows, row 2 gives
// v[0] and row 1 gives 0. Callers take 0 as "no record", so title, creation and surplus rows need
// no test of their own.
uint32_t DeLigneFam(const std::vector<uint32_t>& v, TVyxCustomList* l, int row) {
    const int i = row - l->FixedRows();
    return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : 0;
}

std::vector<uint32_t> ChoisisFam(TVyxSortedStringList* l, const std::vector<uint32_t>& v) {
    std::vector<uint32_t> r;
    for (int k = 1; k <= l->NombreLignesSelectionnees(); ++k) {
        const int ligne = l->LigneSelectionnee(k);
        if (ligne > 0 && size_t(ligne) <= v.size())
            r.push_back(v[size_t(ligne - 1)]);
    }
    return r;
}

// The text stays empty if the lookup writes nothing, so callers can display the result as it is.
std::string CodeFam(uint32_t orientation) {
    std::string code;
    OrientationCodeDe(orientation, code);
    return code;
}

// The cycle is stored as a number in the orientation's record and its label is looked up from
// there; an unreadable record gives an empty text.
std::string CycleFam(uint32_t orientation) {
    std::string cycle;
    if (const auto o = LireEnregistrement<Orientation>(orientation))
        OrientationLibelleCycle(o->Cycle, cycle);
    return cycle;
}

// An empty result means that the level is no longer among the levels; ActualiserLibellesNiveau
// relies on this to fall back to its general title.
std::string LibelleNiveauFam(uint32_t niveau) {
    for (const NiveauEdite& n : NiveauxParNom())
        if (n.Numero == niveau)
            return n.Libelle;
    return {};
}

void MessageFam(const std::string& texte) {
    AfficherMessage(true, texte, "", gmSimple, mbOK);
}
// Only an explicit yes counts; any other way out of the box is a refusal.
bool ConfirmerFam(const std::string& texte) {
    return AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
}
// Called only after a table function has reported success, so a refused or abandoned entry does
// not mark the database as modified.
void MarquerFam() {
    FichierBaseDonnees.MarquerBaseModifiee();
}

// Another orientation than `sauf` holds that code: the one refusal the page explains itself (a record
// changed meanwhile on another station is refused with the table's own message).
bool CodePrisFam(const std::string& code, uint32_t sauf) {
    // Codes that differ only in case collide: "abc" is taken if another record holds "ABC".
    // Leaving out `sauf` lets an orientation keep its own code, or change just its case.
    for (const OrientationEditee& o : OrientationsParCode())
        if (o.Numero != sauf && win::ToQString(o.Code).compare(win::ToQString(code), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "Suppression de <code> impossible", a line break, and why.
std::string RefusOrientationFam(uint32_t orientation, const char* raison) {
    return TraduireCle("EcnFamilleDOrientationSuppressionDe") + " " + CodeFam(orientation) + " " +
           TraduireCle("EcnFamilleDOrientationImpossible") + "\r\n" + TraduireCle(raison);
}

} // namespace

TFicheFamilleOrientation::TFicheFamilleOrientation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheFamilleOrientation");
    SetCaption(TraduireCle("EcnFamilleDOrientationTitre"));
    Font().SetName("Arial");
    Font().SetHeight(-11);
    // Settled before anything else is built, because the button's visibility and the options and
    // fixed rows set in DeclarerListes depend on it. A connected teacher never edits, whatever the
    // administration rights say.
    Modifiable = AdministrationEcrans.AutoriseModifListesOrientation() && !ModeEnseignant();
    PanelFamilleOrientation = vcl::Child<TVyxPanel>(this, "PanelFamilleOrientation");
    PanelFamilleOrientation->SetBevelOuter(TBevelCut::bvNone);
    PanelFamilleOrientation->setMinimumSize(740, 410);
    TVyxPanel* p = PanelFamilleOrientation;
    // A null key leaves the caption unset, as for VyxPanel2, whose text comes from the label
    // placed inside it.
    auto titre = [](QWidget* parent, const char* nom, const char* cle) {
        TVyxPanel* t = vcl::Child<TVyxPanel>(parent, nom);
        if (cle)
            t->SetCaption(TraduireCle(cle));
        t->Font().SetStyle(vcl::fsBold);
        return t;
    };
    VyxPanel6 = titre(p, "VyxPanel6", "EcnFamilleDOrientationNiveaux");
    ListeFamille = vcl::Child<TVyxSortedStringList>(p, "ListeFamille");
    VyxPanel2 = titre(p, "VyxPanel2", nullptr);
    LabelOrientation = vcl::Child<QLabel>(VyxPanel2, "LabelOrientation");
    PanelToutesLesOrientations =
        titre(p, "PanelToutesLesOrientations", "EcnFamilleDOrientationToutesLesOrientations");
    SelectionOrientation = vcl::Child<TVyxPanel>(p, "SelectionOrientation");
    SelectionOrientation->SetBevelOuter(TBevelCut::bvNone);
    ListeOrigine = vcl::Child<TVyxSortedStringList>(SelectionOrientation, "ListeOrigine");
    ListeDestination = vcl::Child<TVyxSortedStringList>(SelectionOrientation, "ListeDestination");
    BtnAjouter = vcl::Child<vcl::TButton>(SelectionOrientation, "BtnAjouter");
    BtnAjouter->SetCaption(">>");
    BtnEnlever = vcl::Child<vcl::TButton>(SelectionOrientation, "BtnEnlever");
    BtnEnlever->SetCaption("<<");
    PanelCache = vcl::Child<TVyxPanel>(SelectionOrientation, "PanelCache");
    PanelCache->SetBevelOuter(TBevelCut::bvNone);
    GroupBoxClasseAffectee = vcl::Child<QGroupBox>(p, "GroupBoxClasseAffectee");
    LabelClassesAffectees = vcl::Child<QLabel>(GroupBoxClasseAffectee, "LabelClassesAffectees");
    LabelListeClasse = vcl::Child<QLabel>(GroupBoxClasseAffectee, "LabelListeClasse");
    LabelListeClasse->setWordWrap(true);
    ButtonSuppressionSelection = vcl::Child<vcl::TButton>(p, "ButtonSuppressionSelection");
    ButtonSuppressionSelection->SetCaption(TraduireCle("EcnFamilleDOrientationBtnSuppressionSelection"));
    ButtonSuppressionSelection->setVisible(Modifiable);
    ButtonSuppressionSelection->OnClick = [this](vcl::TObject*) { SupprimerOrientationCourante(); };
    // The level's own orientations are on the left and the full list on the right, so ">>" takes
    // an orientation out of the level and "<<" brings one in.
    BtnAjouter->OnClick = [this](vcl::TObject*) { Delier(); };
    BtnEnlever->OnClick = [this](vcl::TObject*) { Lier(); };

    VyxPanel6->SetBounds(4, 4, 150, 20);
    ListeFamille->SetBounds(4, 24, 150, 300);
    VyxPanel2->SetBounds(160, 4, 300, 20);
    LabelOrientation->setGeometry(4, 2, 292, 16);
    PanelToutesLesOrientations->SetBounds(510, 4, 226, 20);
    SelectionOrientation->SetBounds(160, 24, 576, 300);
    ListeOrigine->SetBounds(0, 0, 300, 300);
    BtnAjouter->SetBounds(306, 110, 38, 26);
    BtnEnlever->SetBounds(306, 150, 38, 26);
    ListeDestination->SetBounds(350, 0, 226, 300);
    GroupBoxClasseAffectee->setGeometry(4, 330, 500, 76);
    LabelClassesAffectees->setGeometry(8, 18, 484, 16);
    LabelListeClasse->setGeometry(8, 36, 484, 36);
    ButtonSuppressionSelection->SetBounds(536, 330, 200, 26);
    // with a teacher connected the academy's list is covered
    const bool enseignant = ModeEnseignant();
    // The cover has the same position and size as ListeDestination, and is raised so that it lies
    // over the list. Without a teacher it has no width and is hidden.
    PanelCache->SetBounds(350, 0, enseignant ? 226 : 0, 300);
    PanelCache->setVisible(enseignant);
    PanelToutesLesOrientations->setVisible(!enseignant);
    PanelCache->raise();

    // Order matters here: the columns and fixed rows must exist before rows are counted, and the
    // preselection searches Niveaux, which ActualiserListeFamille fills.
    DeclarerListes();
    ActualiserListeFamille();
    ActualiserSelectionOrientation();
    ActualiserLibellesNiveau();
    PreselectionnerDepuisSaisie();
}

// Opened beside the entry screen: its class's level, and its current orientation when that level has it.
void TFicheFamilleOrientation::PreselectionnerDepuisSaisie() {
    if (!SaisieOrientationAffichee())
        return;
    const uint32_t niveau = NiveauSaisieOrientation();
    const auto n = std::find(Niveaux.begin(), Niveaux.end(), niveau);
    if (niveau <= 1 || n == Niveaux.end())
        return;
    const int ligne = int(n - Niveaux.begin()) + 1;
    ListeFamille->SelectionnerLigne(ligne);
    // Called directly so that NiveauChoisi, Origine and Destination are up to date for the search
    // below. It also clears the selection of ListeDestination, so the orientation can only be
    // selected afterwards.
    ChoisirNiveau(ligne);
    const uint32_t orientation = OrientationCouranteSaisieOrientation();
    const auto d = std::find(Destination.begin(), Destination.end(), orientation);
    if (orientation != 0 && d != Destination.end() &&
        std::find(Origine.begin(), Origine.end(), orientation) != Origine.end())
        ListeDestination->SelectionnerLigne(int(d - Destination.begin()) + 1);
}

TFicheFamilleOrientation::~TFicheFamilleOrientation() {
    // The identity function and the column callbacks capture this form, so they are detached
    // before its members disappear. The selection and deletion handlers go before the columns, so
    // that removing columns cannot call back into a form being destroyed.
    DefinirIdentiteLignes(*ListeFamille->Liste, {});
    for (TVyxSortedStringList* l : {ListeFamille, ListeOrigine, ListeDestination}) {
        l->SurSelection = nullptr;
        l->SurSuppression = nullptr;
        l->SupprimerColonnes();
    }
    // If the global already designates another instance, it is left alone.
    if (FicheFamilleOrientation == this)
        FicheFamilleOrientation = nullptr;
}

void TFicheFamilleOrientation::DeclarerListes() {
    const bool m = Modifiable;
    // the levels: name and rank; creation, renaming and deletion with the right
    ListeFamille->AjouterColonne(
        "0", 120, nullptr,
        CreationCelluleOrientation([] { return TraduireCle("EcnFamilleDOrientationNouveau"); }),
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            FondCelluleOrientation(l->Canvas(), r, etat);
            // The label is looked up at each drawing rather than kept, so only the numbers in
            // Niveaux have to follow the table. A number no longer found draws just the
            // background.
            const uint32_t n = DeLigneFam(Niveaux, l, row);
            for (const NiveauEdite& e : NiveauxParNom())
                if (e.Numero == n)
                    TexteCelluleOrientation(l->Canvas(), r, e.Libelle);
        },
        [this](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            // Refusal is the default: each early return below ends the chain of entries instead of
            // moving to another cell.
            continuer = false;
            if (!Modifiable)
                return;
            // The creation row has no record, so 0 is normal there; on any other row 0 means there
            // is nothing to edit.
            const bool creation = l->EtatSaisie & esCreation;
            const uint32_t n = creation ? 0 : DeLigneFam(Niveaux, l, row);
            if (!creation && !n)
                return;
            std::string texte;
            if (!creation) {
                // Tested before the editor opens, so that nobody types a name that would then be
                // refused.
                if (!NiveauEstModifiable(n)) {
                    MessageFam(TraduireCle("EcnFamilleDOrientationNiveauNonModifiable"));
                    return;
                }
                if (const auto e = LireEnregistrement<Niveau>(n))
                    texte = e->Nom.Texte();
            }
            bool validee = false;
            // Only a refused creation goes round again, with the text typed still in `texte`;
            // abandoning, an empty name, a rename or a successful creation leaves the loop.
            for (;;) {
                if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, kLongueurNomNiveau,
                                            !creation, false, TesterToucheNavigation, touche, texte)) {
                    validee = false;
                    break;
                }
                // Outer spaces are dropped before the test, so a name made only of spaces counts
                // as empty, and " 2nde " is stored as "2nde".
                texte = win::FromQString(win::ToQString(texte).trimmed());
                if (texte.empty()) {
                    // nothing typed on the creation row: no level, and no new row after it
                    validee = !creation;
                    break;
                }
                validee = true;
                if (!creation) {
                    // a name taken leaves the level as it was, silently
                    if (RenommerNiveauOrientation(n, texte))
                        MarquerFam();
                    break;
                }
                if (CreerNiveauOrientation(texte)) {
                    MarquerFam();
                    break;
                }
                QApplication::beep();
                MessageFam(TraduireCle("EcnParametreLibelleDejaDansListe"));
            }
            // Done after an abandoned entry too. The list comes first, since a new or renamed
            // level can shift the rows, then the labels that quote the level's name.
            ActualiserListeFamille();
            ActualiserLibellesNiveau();
            // validated: on to the next cell, unless the entry was abandoned or ended from outside
            continuer = validee && !(FinSaisie & (fsAbandonnee | fsSortie));
        },
        "");
    // a renamed level that the name order moves ends the chain of entries
    DefinirIdentiteLignes(*ListeFamille->Liste, [this](int ligne) -> uint64_t {
        return ligne >= 1 && size_t(ligne) <= Niveaux.size() ? Niveaux[size_t(ligne - 1)] : 0;
    });
    // The hint reads the name from the record itself; a row without a readable level gives an
    // empty hint.
    ListeFamille->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        const auto n = LireEnregistrement<Niveau>(DeLigneFam(Niveaux, ListeFamille->Liste, row));
        return n ? n->Nom.Texte() : std::string();
    };
    ListeFamille->SurSelection = [this](vcl::TObject*) {
        // Anything other than exactly one selected row passes 0, which leaves no level chosen and
        // empties the class labels.
        ChoisirNiveau(ListeFamille->NombreLignesSelectionnees() == 1 ? ListeFamille->LigneSelectionnee(1)
                                                                     : 0);
    };
    ListeFamille->SurRequeteSuppression = [this](vcl::TObject*, TListCoord) { return Modifiable; };
    ListeFamille->SurSuppression = [this](vcl::TObject*) { SupprimerNiveau(); };
    ListeFamille->Liste->SetVyxOptions(m ? (AvecCreation | AvecSuppression | AvecModification) : 0);
    // This list has no title row: its single fixed row is the creation row, present only with the
    // right to edit. RowCount is raised first so that at least one ordinary row remains beyond the
    // fixed ones: 2 rows when editing, 1 otherwise.
    const int fixesNiveaux = m ? 1 : 0;
    if (ListeFamille->Liste->RowCount() <= fixesNiveaux)
        ListeFamille->Liste->SetRowCount(fixesNiveaux + 1);
    ListeFamille->Liste->SetFixedRows(fixesNiveaux);

    // the level's orientations: code and cycle on grey, the link's nature chosen
    for (const bool code : {true, false})
        ListeOrigine->AjouterColonne(
            code ? "1" : "2", code ? 131 : 66,
            TitreCelluleOrientation(code ? "EcnLstSelectionLibelleOr" : "EcnLstSelectionCycleOr"), nullptr,
            [this, code](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                FondCelluleOrientation(l->Canvas(), r, etat, kGrisLienNiveau);
                const uint32_t o = DeLigneFam(Origine, l, row);
                TexteCelluleOrientation(l->Canvas(), r, code ? CodeFam(o) : CycleFam(o));
            },
            nullptr, "");
    ListeOrigine->AjouterColonne(
        "3", 95, TitreCelluleOrientation("EcnLstSelectionNatureOr"), nullptr,
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            FondCelluleOrientation(l->Canvas(), r, etat);
            const uint32_t o = DeLigneFam(Origine, l, row);
            // The nature belongs to the link and not to the orientation, so it is looked up among
            // the links of the chosen level.
            for (const LienNiveauEdite& lien : OrientationsDuNiveau(NiveauChoisi))
                if (lien.Orientation == o)
                    TexteCelluleOrientation(l->Canvas(), r, lien.LibelleNature);
        },
        [this](TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            const uint32_t o = DeLigneFam(Origine, l, row);
            if (!Modifiable || !o || !NiveauChoisi)
                return;
            // The && keeps a cancelled choice from writing anything. The chosen element must be
            // read before LibererTableSecondeSelection, which runs whether or not a choice was
            // made.
            if (ChoisirNatureOrientation(l->Controle()) &&
                DonnerNatureLienNiveau(o, NiveauChoisi, ElementSecondeSelectionChoisi()))
                MarquerFam();
            LibererTableSecondeSelection();
            ActualiserSelectionOrientation();
        },
        "");
    ListeOrigine->SurRequeteSuppression = [this](vcl::TObject*, TListCoord) { return Modifiable; };
    ListeOrigine->SurSuppression = [this](vcl::TObject*) { SupprimerLienCourant(); };
    // Without the right to edit, rows cannot be selected at all; the methods behind the buttons
    // test Modifiable as well.
    ListeOrigine->Liste->SetVyxOptions(m ? (AvecMultiSelec | AvecSuppression | AvecModification)
                                         : SansSelection);
    if (ListeOrigine->Liste->RowCount() <= 1)
        ListeOrigine->Liste->SetRowCount(2);
    ListeOrigine->Liste->SetFixedRows(1);

    // the academy's orientations: code (grey when the level has it) and cycle in bold
    auto gras = [this](bool code) {
        return [this, code](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            vcl::TCanvas& c = l->Canvas();
            FondCelluleOrientation(c, r, etat);
            const uint32_t o = DeLigneFam(Destination, l, row);
            // Origine is consulted at drawing time, so linking or unlinking changes the grey as
            // soon as both vectors are refreshed and the list redrawn.
            const bool lie = std::find(Origine.begin(), Origine.end(), o) != Origine.end();
            if (code && lie && !(etat & gdSelected))
                c.Font.SetColor(vcl::TColor(kGrisOrientationLiee));
            c.Font.SetStyle(vcl::fsBold);
            TexteCelluleOrientation(c, r, code ? CodeFam(o) : CycleFam(o));
            // The canvas serves other cells too, so the bold style is taken off again.
            c.Font.SetStyle(0);
        };
    };
    ListeDestination->AjouterColonne(
        "1", 131, TitreCelluleOrientation("EcnLstSelectionLibelleOr"), CreationCelluleOrientation([this] {
            return CodeEnAttente.empty() ? TraduireCle("TvlConstNouveau") : CodeEnAttente;
        }),
        gras(true),
        [this](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            continuer = false;
            if (!Modifiable)
                return;
            const bool creation = l->EtatSaisie & esCreation;
            const uint32_t o = creation ? 0 : DeLigneFam(Destination, l, row);
            if (!creation && !o)
                return;
            std::string texte = creation ? std::string() : CodeFam(o);
            const std::string avant = texte;
            for (;;) {
                if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, kLongueurCodeOrientation,
                                            !creation, false, TesterToucheEntree, touche, texte))
                    return;
                // Cuts to 12 characters at most: "ABCDEFGHIJKLMN" becomes "ABCDEFGHIJKL". A
                // shorter code passes unchanged.
                texte = texte.substr(0, size_t(kLongueurCodeOrientation));
                if (texte.empty())
                    return;
                if (creation) {
                    // nothing is made before the cycle is chosen
                    CodeEnAttente = texte;
                    // Moves on to the cycle cell, whose entry creates the record from
                    // CodeEnAttente. The redraw makes the creation cell show the pending code
                    // meanwhile.
                    continuer = true;
                    l->Invalidate();
                    return;
                }
                // An unchanged code writes nothing and does not mark the database.
                if (texte == avant)
                    return;
                const auto r = LireEnregistrement<Orientation>(o);
                // The update takes code and cycle together, so the cycle just read is passed back
                // unchanged.
                if (r && ModifierOrientationReference(o, texte, r->Cycle))
                    break;
                // The update failed although no other orientation holds the code, so typing
                // another would not help: the entry ends and the rows are read again. A code
                // already taken goes on to the message below and reopens the entry.
                if (!CodePrisFam(texte, o)) {
                    ActualiserSelectionOrientation();
                    return;
                }
                QApplication::beep();
                MessageFam(TraduireCle("EcnLstSelectionLibelleDejaDansListe"));
            }
            // Reached only through the break that follows a successful update.
            MarquerFam();
            ActualiserSelectionOrientation();
        },
        "");
    ListeDestination->AjouterColonne(
        "2", 66, TitreCelluleOrientation("EcnLstSelectionCycleOr"),
        CreationCelluleOrientation([] { return std::string(); }), gras(false),
        [this](TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            if (!Modifiable)
                return;
            const bool creation = l->EtatSaisie & esCreation;
            const uint32_t o = creation ? 0 : DeLigneFam(Destination, l, row);
            if (!creation && !o)
                return;
            // A cycle alone cannot make an orientation: the code has to be typed first.
            if (creation && CodeEnAttente.empty())
                return;
            if (ChoisirCycleOrientation(l->Controle())) {
                const uint8_t cycle = uint8_t(ElementSecondeSelectionChoisi());
                bool ok;
                if (creation) {
                    ok = CreerOrientationReference(CodeEnAttente, cycle);
                } else {
                    const auto r = LireEnregistrement<Orientation>(o);
                    // The reverse of the code column: here the code is read again from the record
                    // and only the cycle changes.
                    ok = r && ModifierOrientationReference(o, r->Code.Texte(), cycle);
                }
                // On the creation row a failure is announced as a code already in the list; on an
                // existing row, only if another orientation really holds that code.
                if (ok)
                    MarquerFam();
                else if (creation || CodePrisFam(LireEnregistrement<Orientation>(o) ? CodeFam(o) : "", o))
                    MessageFam(TraduireCle("EcnLstSelectionLibelleDejaDansListe"));
            }
            // Cleared whatever the outcome, so that cancelling the cycle also drops the code typed
            // and the next creation starts afresh.
            CodeEnAttente.clear();
            LibererTableSecondeSelection();
            ActualiserSelectionOrientation();
            ActualiserLibellesNiveau();
        },
        "");
    ListeDestination->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        return CodeFam(DeLigneFam(Destination, ListeDestination->Liste, row));
    };
    ListeDestination->SurRequeteSuppression = [this](vcl::TObject*, TListCoord) { return Modifiable; };
    ListeDestination->SurSuppression = [this](vcl::TObject*) { SupprimerOrientationCourante(); };
    ListeDestination->Liste->SetVyxOptions(
        m ? (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification) : SansSelection);
    // A title row, plus the creation row when editing. Destination[0] is therefore at grid row 2
    // with the right and row 1 without; DeLigneFam absorbs the difference through FixedRows.
    const int fixes = m ? 2 : 1;
    if (ListeDestination->Liste->RowCount() <= fixes)
        ListeDestination->Liste->SetRowCount(fixes + 1);
    ListeDestination->Liste->SetFixedRows(fixes);
    ListeOrigine->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        return CodeFam(DeLigneFam(Origine, ListeOrigine->Liste, row));
    };
}

void TFicheFamilleOrientation::ActualiserListeFamille() {
    // Niveaux must keep the order in which the levels are listed, since line k of the list stands
    // for Niveaux[k - 1].
    Niveaux.clear();
    for (const NiveauEdite& n : NiveauxParNom())
        Niveaux.push_back(n.Numero);
    ListeFamille->DefinirNombreLignes(int(Niveaux.size()), 2, 0);
    // a level renamed moves in the name order: its row stays the chosen one
    if (const auto n = std::find(Niveaux.begin(), Niveaux.end(), NiveauChoisi);
        NiveauChoisi != 0 && n != Niveaux.end()) {
        // `n` points into Niveaux, which must not be rebuilt between the search and this
        // selection. A chosen level that is no longer found gets no row selected.
        ListeFamille->ViderSelection();
        ListeFamille->SelectionnerLigne(int(n - Niveaux.begin()) + 1);
    }
    ListeFamille->Invalidate();
}

void TFicheFamilleOrientation::ActualiserSelectionOrientation() {
    // Both vectors are rebuilt before either list is redrawn, because the grey in the right list
    // depends on Origine.
    Destination.clear();
    for (const OrientationEditee& o : OrientationsParCode())
        Destination.push_back(o.Numero);
    Origine.clear();
    for (const LienNiveauEdite& l : OrientationsDuNiveau(NiveauChoisi))
        Origine.push_back(l.Orientation);
    ListeOrigine->DefinirNombreLignes(int(Origine.size()), 2, 0);
    ListeDestination->DefinirNombreLignes(int(Destination.size()), 2, 0);
    // narrower columns leave room for the scrollbar once the rows pass the list's height
    TVyxStringList* d = ListeDestination->Liste;
    // With rows 18 high and a height of 300, 12 orientations and 2 fixed rows give (12 + 2 + 1) *
    // 18 = 270, which fits; 14 give 306, and each column then loses 7. The extra row is a margin.
    const bool tiennent =
        (int(Destination.size()) + d->FixedRows() + 1) * d->DefaultRowHeight() < d->height();
    ListeDestination->EcrireLargeurColonneNommee("1", tiennent ? 131 : 124);
    ListeDestination->EcrireLargeurColonneNommee("2", tiennent ? 66 : 59);
    ListeOrigine->Invalidate();
    ListeDestination->Invalidate();
}

void TFicheFamilleOrientation::ActualiserLibellesNiveau() {
    const std::string libelle = NiveauChoisi ? LibelleNiveauFam(NiveauChoisi) : std::string();
    // A chosen level whose name can no longer be found is shown like no level at all.
    if (NiveauChoisi && !libelle.empty()) {
        LabelOrientation->setText(
            win::ToQString(TraduireCle("EcnFamilleDOrientationOrientationsDe") + " " + libelle));
        LabelListeClasse->setText(win::ToQString(ClassesDuNiveau(NiveauChoisi)));
        LabelClassesAffectees->setText(
            win::ToQString(TraduireCle("EcnFamilleDOrientationClassesAffectees") + " " + libelle + " :"));
    } else {
        LabelOrientation->setText(win::ToQString(TraduireCle("EcnFamilleDOrientationOrientationsDuNiveau")));
        LabelListeClasse->clear();
        LabelClassesAffectees->clear();
    }
}

void TFicheFamilleOrientation::ChoisirNiveau(int ligne) {
    NiveauChoisi = ligne > 0 && size_t(ligne) <= Niveaux.size() ? Niveaux[size_t(ligne - 1)] : 0;
    ListeOrigine->ViderSelection();
    ListeDestination->ViderSelection();
    ActualiserLibellesNiveau();
    ActualiserSelectionOrientation();
}

void TFicheFamilleOrientation::SupprimerNiveau() {
    if (!Modifiable)
        return;
    // The level is taken from the list's selection, not from NiveauChoisi, and only the first
    // selected row counts.
    const int ligne = ListeFamille->NombreLignesSelectionnees() ? ListeFamille->LigneSelectionnee(1) : 0;
    const uint32_t n = ligne > 0 && size_t(ligne) <= Niveaux.size() ? Niveaux[size_t(ligne - 1)] : 0;
    if (n == 0)
        return;
    switch (SuppressionNiveauPermise(n)) {
    case SuppressionNiveau::Standard:
        MessageFam(TraduireCle("EcnFamilleDOrientationuNonSupprimable"));
        break;
    case SuppressionNiveau::Utilise:
        MessageFam(TraduireCle("EcnParametreOrientationSupprImpossible") + "\r" +
                   TraduireCle("EcnFamilleDOrientationNiveauUtilise"));
        break;
    case SuppressionNiveau::Permise:
        // The question comes before the deletion. If the answer is no or the deletion fails,
        // NiveauChoisi is kept and the refresh below selects its row again.
        if (ConfirmerFam(TraduireCle("EcnFamilleDOrientationConfirmerSuppressionNiveau")) &&
            SupprimerNiveauOrientation(n)) {
            MarquerFam();
            ListeFamille->ViderSelection();
            // Reset before the refreshes, which would otherwise ask for the links of a deleted
            // level.
            NiveauChoisi = 0;
        }
        break;
    }
    ActualiserListeFamille();
    ActualiserLibellesNiveau();
    ActualiserSelectionOrientation();
}

bool TFicheFamilleOrientation::PassagePermis(bool versNiveau) const {
    if (!Modifiable || NiveauChoisi == 0)
        return false;
    // A selection in either list is enough here, which is why Delier tests ListeOrigine again for
    // itself.
    if (ListeOrigine->NombreLignesSelectionnees() == 0 && ListeDestination->NombreLignesSelectionnees() == 0)
        return false;
    // Linking again a single orientation that the level already has is refused. This looks only at
    // a selection of one: with A linked, A alone is stopped, but A and B together pass and both
    // reach LierOrientationNiveau.
    if (versNiveau && ListeDestination->NombreLignesSelectionnees() == 1) {
        const auto choisies = ChoisisFam(ListeDestination, Destination);
        if (!choisies.empty() && std::find(Origine.begin(), Origine.end(), choisies.front()) != Origine.end())
            return false;
    }
    return true;
}

void TFicheFamilleOrientation::Lier() {
    if (PassagePermis(true)) {
        // an orientation linked already stays, its nature cleared
        for (uint32_t o : ChoisisFam(ListeDestination, Destination))
            if (LierOrientationNiveau(o, NiveauChoisi))
                MarquerFam();
    }
    ActualiserSelectionOrientation();
}

void TFicheFamilleOrientation::Delier() {
    if (!PassagePermis(false) || ListeOrigine->NombreLignesSelectionnees() == 0)
        return;
    // Each orientation is handled on its own and without confirmation: if the second of three is
    // in use, a message names it and the other two are still unlinked.
    for (uint32_t o : ChoisisFam(ListeOrigine, Origine)) {
        if (LienNiveauUtilise(o, NiveauChoisi))
            MessageFam(RefusOrientationFam(o, "EcnFamilleDOrientationCetteOrientation"));
        else if (DelierOrientationNiveau(o, NiveauChoisi))
            MarquerFam();
    }
    // The rows are about to shift, so a selection kept by position would designate other
    // orientations.
    ListeOrigine->ViderSelection();
    ActualiserSelectionOrientation();
}

void TFicheFamilleOrientation::SupprimerLienCourant() {
    if (!Modifiable || !NiveauChoisi)
        return;
    const auto choisies = ChoisisFam(ListeOrigine, Origine);
    if (choisies.empty())
        return;
    // Unlike Delier, this handles only the first selected orientation and asks for confirmation.
    // Use is tested first, so no question is put for a removal that would be refused.
    const uint32_t o = choisies.front();
    if (LienNiveauUtilise(o, NiveauChoisi)) {
        MessageFam(RefusOrientationFam(o, "EcnFamilleDOrientationCetteOrientation"));
    } else if (ConfirmerFam(TraduireCle("EcnFamilleDOrientationConfirmerSuppressionOrientationDuNiveau") +
                            " " + LibelleNiveauFam(NiveauChoisi) + "?") &&
               DelierOrientationNiveau(o, NiveauChoisi)) {
        MarquerFam();
    }
    ListeOrigine->ViderSelection();
    ActualiserSelectionOrientation();
}

void TFicheFamilleOrientation::SupprimerOrientationCourante() {
    if (!Modifiable)
        return;
    const auto choisies = ChoisisFam(ListeDestination, Destination);
    if (choisies.empty())
        return;
    // Serves both the button and the list's own deletion, and removes the orientation itself
    // rather than its link to a level. Even with several rows selected, only the first is treated.
    const uint32_t o = choisies.front();
    if (OrientationReferenceUtilisee(o)) {
        MessageFam(RefusOrientationFam(o, "EcnFamilleDOrientationOrientationUtilisee"));
    } else if (ConfirmerFam(TraduireCle("EcnFamilleDOrientationConfirmerSuppressionOrientation")) &&
               SupprimerOrientationReference(o)) {
        MarquerFam();
    }
    // Done after a refusal as well, so the next deletion needs a new selection.
    ListeDestination->ViderSelection();
    ActualiserSelectionOrientation();
}

} // namespace tvl
