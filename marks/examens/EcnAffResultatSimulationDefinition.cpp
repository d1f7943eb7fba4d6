/*
 * Draws and edits the matrix of simulations against classes on the left and the coefficients of
 * the selected simulation on the right. The rows, class columns, coefficients and current
 * selection live in the shared DefinitionSimulations data; the two lists hold no copy and index
 * into it whenever they paint or edit. A refresh rebuilds that data, declares the matrix columns
 * again, restores the selection and then rebuilds the coefficients table. User changes pass a
 * rights check, go to the tables through functions such as BasculerClasseSimulation or
 * AppliquerCoefficientSimulation, and are followed by a repaint or a refresh. The free functions
 * at the end reach the form through one screen anchor, which also triggers the layout.
 */
#include "marks/examens/EcnAffResultatSimulationDefinition.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "marks/RefusDroits.h"
#include "marks/examens/TvlAffResultatSimulationDefinition.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/notes/TvlSimulation.h"

namespace tvl {

TFicheAffichageResultatSimulationDefinition* FicheAffichageResultatSimulationDefinition = nullptr;

namespace {

constexpr int kLargeurNomsEcnAffResultatSimulationDefinition = 140, kHauteurLigneEcnAffResultatSimulationDefinition = 20, kHauteurTitreMatrice = 80;
// Highest coefficient accepted, 25344 as a TNote. The entry code compares it with the TNote that
// TexteEnMoyenne returns, so both sides use the same unit; exactly this value still passes.
constexpr TNote kCoefficientMaximumEcnAffResultatSimulationDefinition = 99 * 256;

// The anchor receives the address of this flag, and the refresh does nothing while it is false.
// The code here reads it but leaves the writing to the anchor.
bool montreeEcnAffResultatSimulationDefinition = false;

// Returns a reference, so each use sees the current data; an index or pointer taken from it must
// not be kept across a rebuild.
DonneesDefinitionSimulations& D_EcnAffResultatSimulationDefinition() { return DefinitionSimulations; }
TFicheAffichageResultatSimulationDefinition* F_EcnAffResultatSimulationDefinition() { return FicheAffichageResultatSimulationDefinition; }

void MessageEcnAffResultatSimulationDefinition(const std::string& t) { AfficherMessage(true, t, "", gmSimple, mbOK); }
// Simulations are created, copied, renamed, set and deleted only under the simulations right,
// whatever reached the change (a button, the list's Delete key, a click in the grid).
bool RefuserSansEditionSimulations() {
    // True means refused: the caller must return without changing anything.
    return RefuserSansDroit(AdministrationEcrans.AutoriseEditionSimulations(), "EcnAffResultatSimulationDefinitionModificationNonAutorisee");
}

// Leaves the brush set to this colour, so a later fill has to choose its own.
void RemplirEcnAffResultatSimulationDefinition(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor fond) {
    c.Brush.Color = fond;
    c.FillRect(r);
}

// A taille of 0 keeps the font size the canvas already has. DT_NOPREFIX makes an ampersand in a
// name appear as typed instead of underlining the next letter, and DT_VCENTER takes effect only
// together with DT_SINGLELINE.
void EcrireEcnAffResultatSimulationDefinition(vcl::TCanvas& c, const vcl::TRect& r, const std::string& t, vcl::TColor encre, bool gras, uint32_t format, int taille = 0) {
    c.Font.SetColor(encre);
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    if (taille) c.Font.SetSize(taille);
    DessinerTexteCellule(c, r, 3, 0, t, format | vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
}

} // namespace

// Builds the control tree, wires the events and ends with FormCreate. Each panel is created with a
// Qt parent that owns it, so the destructor has no control to delete.
TFicheAffichageResultatSimulationDefinition::TFicheAffichageResultatSimulationDefinition(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageResultatSimulationDefinition");
    auto panneau = [](QWidget* parent, const char* nom) {
        auto* p = new TVyxPanel(parent);
        p->setObjectName(nom);
        return p;
    };
    PanelAffichageResultatSimulationDefinition = panneau(this, "PanelAffichageResultatSimulationDefinition");
    PanelListeSimulations = panneau(PanelAffichageResultatSimulationDefinition, "PanelListeSimulations");
    PanelTitreListeSimulations = panneau(PanelListeSimulations, "PanelTitreListeSimulations");
    PanelTitreListeSimulations->SetColor(vcl::clLime);
    PanelTitreListeSimulations->Font().SetStyle(vcl::fsBold);
    CheckBoxUniquementExtraits = vcl::Child<vcl::TCheckBox>(PanelListeSimulations, "CheckBoxUniquementExtraits");
    ListeSimulations = vcl::Child<TVyxStringList>(PanelListeSimulations, "ListeSimulations");
    // This panel is a child of the list itself and lies over its top left corner. It serves as the
    // title of the names column, which is why that column's title painter fills nothing but the
    // background.
    PanelSimulations = panneau(ListeSimulations, "PanelSimulations");
    LabelSimulations = vcl::Child<vcl::TLabel>(PanelSimulations, "LabelSimulations");
    LabelSimulations->Font().SetColor(vcl::clBlue);
    LabelSimulations->Font().SetStyle(vcl::fsBold);
    PanelBoutons = panneau(PanelListeSimulations, "PanelBoutons");
    BtnNouvelleSimulation = vcl::Child<TVyxSpeedButton>(PanelBoutons, "BtnNouvelleSimulation");
    BtnDupliquerSimulation = vcl::Child<vcl::TButton>(PanelBoutons, "BtnDupliquerSimulation");
    BtnSupprimerSimulation = vcl::Child<vcl::TButton>(PanelBoutons, "BtnSupprimerSimulation");
    PanelListeCoefficients = panneau(PanelAffichageResultatSimulationDefinition, "PanelListeCoefficients");
    PanelTitreListeCoefficients = panneau(PanelListeCoefficients, "PanelTitreListeCoefficients");
    PanelTitreListeCoefficients->SetColor(vcl::clLime);
    PanelTitreListeCoefficients->Font().SetStyle(vcl::fsBold);
    PanelLibelleSimulation = panneau(PanelListeCoefficients, "PanelLibelleSimulation");
    PanelLibelleSimulation->SetColor(vcl::clWhite);
    PanelLibelleSimulation->Font().SetStyle(vcl::fsBold);
    ListeCoefficients = vcl::Child<TVyxStringList>(PanelListeCoefficients, "ListeCoefficients");

    // Ticked before the signal is connected, so this initial setting does not run the handler
    // while the form is still being built.
    CheckBoxUniquementExtraits->setChecked(true);
    // Changing the filter changes the set of class columns, so the matrix must be declared again
    // at once: its painters hold indexes into the old set. The resize follows because the list's
    // width depends on its columns.
    QObject::connect(CheckBoxUniquementExtraits, &QCheckBox::toggled, this, [this] {
        ConstruireColonnesClassesSimulation(CheckBoxUniquementExtraits->Checked());
        DeclarerMatrice();
        RedimensionnerDefinitionSimulations();
    });
    BtnNouvelleSimulation->OnClick = [this](vcl::TObject*) { BtnNouvelleSimulationClick(); };
    BtnDupliquerSimulation->OnClick = [this](vcl::TObject*) { BtnDupliquerSimulationClick(); };
    BtnSupprimerSimulation->OnClick = [this](vcl::TObject*) { BtnSupprimerSimulationClick(); };
    PanelLibelleSimulation->OnClick = [this](vcl::TObject*) { PanelLibelleSimulationClick(); };
    // The second press of a double click is ignored; otherwise a double click on a class cell
    // would toggle the class twice and end where it started.
    ListeSimulations->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
        if (b == vcl::TMouseButton::mbLeft && !(s & vcl::ssDouble)) ListeSimulationsMouseDown(x, y);
    };
    ListeSimulations->SurSelection = [this](vcl::TObject*) { SurSelectionSimulation(); };
    // Deleting from the list runs the button's handler, so it meets the same tests and the same
    // confirmation.
    ListeSimulations->SurSuppression = [this](vcl::TObject*) { BtnSupprimerSimulationClick(); };
    // Row 0 is the title, so row 1 shows Simulations[0]; the title and rows past the end give an
    // empty text.
    ListeSimulations->SurAccederInfoFantome = [](vcl::TObject*, int, int row) {
        return row >= 1 && size_t(row) <= D_EcnAffResultatSimulationDefinition().Simulations.size() ? D_EcnAffResultatSimulationDefinition().Simulations[size_t(row) - 1].Nom : std::string();
    };
    for (TVyxStringList* l : {ListeSimulations, ListeCoefficients}) {
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    }
    // Has to come last, since FormCreate sets captions and bounds on the controls created above.
    FormCreate();
}

TFicheAffichageResultatSimulationDefinition::~TFicheAffichageResultatSimulationDefinition() {
    // The global pointer is cleared only if it still designates this form, so destroying one
    // instance does not disconnect another that has taken its place.
    if (FicheAffichageResultatSimulationDefinition == this) FicheAffichageResultatSimulationDefinition = nullptr;
}

void TFicheAffichageResultatSimulationDefinition::FormCreate() {
    // Both images are drawn once and kept, because the cell painters use them at every repaint.
    CocheVerte = DessinerImageCoche(QColor(0, 160, 0), 14);
    CadenasRouge = DessinerCadenasRouge(12, 14);
    PanelTitreListeSimulations->SetCaption(TraduireCle("EcnAffResultatSimulationDefinitionAuxClasses"));
    CheckBoxUniquementExtraits->SetCaption(TraduireCle("EcnAffResultatSimulationDefinitionUniquementExtraits"));
    LabelSimulations->SetCaption(TraduireCle("EcnAffResultatSimulationDefinition"));
    PanelTitreListeCoefficients->SetCaption("   " + TraduireCle("EcnAffResultatSimulationDefinitionSaisieCoeffs"));
    // the captions of the narrow window; a wide one shows the longer ones
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    BtnNouvelleSimulation->SetCaption(TraduireCle(classe < 3 ? "TvlConstNouvelle" : "EcnAffResultatSimulationDefinitionNouvelleSimulation"));
    // The captions of these two buttons lengthen at width class 4 and again above it, whereas the
    // creation button changes at class 3; the widths computed below follow the same thresholds.
    BtnDupliquerSimulation->SetCaption(TraduireCle(classe < 4   ? "EcnAffResultatSimulationDefinitionDupliquer"
                                                   : classe == 4 ? "EcnAffResultatSimulationDefinitionDupliquerSimul"
                                                                 : "EcnAffResultatSimulationDefinitionDupliquerSimulSelect"));
    BtnSupprimerSimulation->SetCaption(TraduireCle(classe < 4   ? "TvlConstSupprimer"
                                                   : classe == 4 ? "EcnAffResultatSimulationDefinitionSupprimerSimul"
                                                                 : "EcnAffResultatSimulationDefinitionSupprimerSimulSelect"));
    // Each button starts 10 pixels after the previous one ends. In class 4 the widths are 150 and
    // 180, so the buttons start at 4, 164 and 354.
    const int lNouveau = classe < 3 ? 70 : 150, lAutres = classe < 4 ? 70 : classe == 4 ? 180 : 250;
    BtnNouvelleSimulation->SetBounds(4, 4, lNouveau, 24);
    BtnDupliquerSimulation->SetBounds(4 + lNouveau + 10, 4, lAutres, 24);
    BtnSupprimerSimulation->SetBounds(4 + lNouveau + 10 + lAutres + 10, 4, lAutres, 24);
}

// Rebuilds the matrix from the shared data: a fixed column for the names, then one column per
// entry of Classes. Call it after every rebuild of Classes or Simulations, so that the columns and
// the row count match them. It ends by putting the stored selection back into the list.
void TFicheAffichageResultatSimulationDefinition::DeclarerMatrice() {
    auto* l = ListeSimulations;
    l->SupprimerColonnes();
    l->SetFixedRows(1);
    l->SetFixedCols(1);
    l->SetDefaultRowHeight(kHauteurLigneEcnAffResultatSimulationDefinition);
    l->SetVyxOptions(TVyxOptions(AvecSuppression | AvecModification));
    l->AjouterColonne(
        "1", kLargeurNomsEcnAffResultatSimulationDefinition, [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) { RemplirEcnAffResultatSimulationDefinition(liste->Canvas(), r, liste->FixedColor()); },
        nullptr,
        [this](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            if (row < 1 || size_t(row) > D_EcnAffResultatSimulationDefinition().Simulations.size()) return;
            const SimulationAffichee& s = D_EcnAffResultatSimulationDefinition().Simulations[size_t(row) - 1];
            // Selection is a row number counted from 1, with 0 for none, so it compares directly
            // with row while the vector needs row - 1.
            const bool choisie = size_t(row) == D_EcnAffResultatSimulationDefinition().Selection;
            RemplirEcnAffResultatSimulationDefinition(c, r, liste->FixedColor());
            if (choisie) {
                vcl::TRect i{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
                RemplirEcnAffResultatSimulationDefinition(c, i, vcl::clHighlight);
            }
            c.TransparentText = true;
            EcrireEcnAffResultatSimulationDefinition(c, r, s.Nom, choisie ? vcl::clWhite : vcl::clBlack, true, vcl::DT_LEFT);
            c.TransparentText = false;
            // The padlock marks a simulation whose owner is not the connected teacher. It sits 3
            // pixels from the right edge, centred in the height of the row.
            if (s.Proprietaire != ProfesseurConnecte) c.Draw(r.Right - CadenasRouge.width() - 3, r.Top + (r.Bottom - r.Top - CadenasRouge.height()) / 2, CadenasRouge);
        },
        nullptr, "");
    // Each pair of painters captures its index k, not the class, and reads Classes[k] without a
    // bounds check. Columns left over from a longer Classes would therefore read past its end.
    for (size_t k = 0; k < D_EcnAffResultatSimulationDefinition().Classes.size(); ++k) {
        l->AjouterColonne(
            std::to_string(k + 2), kHauteurLigneEcnAffResultatSimulationDefinition,
            [k](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                auto& c = liste->Canvas();
                RemplirEcnAffResultatSimulationDefinition(c, r, liste->FixedColor());
                std::string nom;
                LireNomClasse(D_EcnAffResultatSimulationDefinition().Classes[k].Classe, nom);
                // A name longer than ten bytes is cut to fit the title's height: twelve bytes
                // become the first ten and a full stop.
                if (nom.size() > 10) nom = nom.substr(0, 10) + ".";
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetSize(9);
                c.Font.SetColor(liste->isEnabled() ? vcl::clBlack : vcl::clGrayText);
                // The orientation is in tenths of a degree, so 900 makes the text run upwards;
                // that is why it starts near the bottom of the cell. It is set back to 0 so that
                // text drawn later on this canvas stays horizontal.
                c.Font.SetOrientation(900);
                c.TextOut(r.Left + 2, r.Bottom - 3, nom);
                c.Font.SetOrientation(0);
            },
            nullptr,
            [this, k](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                auto& c = liste->Canvas();
                RemplirEcnAffResultatSimulationDefinition(c, r, D_EcnAffResultatSimulationDefinition().Classes[k].Etrangere ? vcl::clBtnFace : vcl::clWhite);
                if (row < 1 || size_t(row) > D_EcnAffResultatSimulationDefinition().Simulations.size()) return;
                TPositionSauvee g(UniteRelationsClasseSimulation().Table());
                // The tick is looked up in the relations at each paint and is not cached, so after
                // a toggle it is enough to invalidate the list.
                if (RelationClasseSimulationTrouver(D_EcnAffResultatSimulationDefinition().Classes[k].Classe, D_EcnAffResultatSimulationDefinition().Simulations[size_t(row) - 1].Simulation))
                    c.Draw(r.Left + 2, r.Top + (r.Bottom - r.Top - CocheVerte.height()) / 2, CocheVerte);
            },
            nullptr, "");
    }
    l->DefinirNombreLignes(int(D_EcnAffResultatSimulationDefinition().Simulations.size()), 0, 0);
    l->EcrireHauteurLigne(0, kHauteurTitreMatrice);
    MontrerSelection();
}

// Copies the stored selection into the list, the opposite direction to SurSelectionSimulation. A
// Selection of 0 leaves no row selected.
void TFicheAffichageResultatSimulationDefinition::MontrerSelection() {
    ListeSimulations->ViderSelection();
    if (D_EcnAffResultatSimulationDefinition().Selection >= 1) ListeSimulations->SelectionnerLigne(int(D_EcnAffResultatSimulationDefinition().Selection));
    ListeSimulations->Invalidate();
}

// Takes the selection from the list, stores it and brings the rest of the screen into line. Since
// the list is the source here, code that sets Selection itself must call MontrerSelection first,
// or its value is overwritten.
void TFicheAffichageResultatSimulationDefinition::SurSelectionSimulation() {
    auto* l = ListeSimulations;
    D_EcnAffResultatSimulationDefinition().Selection = l->NombreLignesSelectionnees() > 0 ? size_t(l->LigneSelectionnee(1)) : 0;
    // A row beyond the data counts as no selection: row 4 with three simulations becomes 0.
    if (D_EcnAffResultatSimulationDefinition().Selection > D_EcnAffResultatSimulationDefinition().Simulations.size()) D_EcnAffResultatSimulationDefinition().Selection = 0;
    const uint32_t simulation = SimulationSelectionnee();
    // As a side effect, the simulations table is left positioned on the selected record.
    if (simulation) StockageAllerAuRecord(UniteSimulations().Table(), simulation);
    // Any selected simulation can be duplicated, while deletion depends on SimulationSupprimable,
    // so the two buttons can differ.
    BtnDupliquerSimulation->SetEnabled(simulation != 0);
    BtnSupprimerSimulation->SetEnabled(SimulationSupprimable(simulation));
    AfficherSimulationSelectionnee();
}

// Rebuilds the coefficients table for the current selection. The data comes first because the row
// count is taken from it, and the layout comes last because the panel's width is computed from the
// columns declared here.
void TFicheAffichageResultatSimulationDefinition::AfficherSimulationSelectionnee() {
    ConstruireCoefficientsSimulation();
    const uint32_t simulation = SimulationSelectionnee();
    const bool modifiable = SimulationModifiable(simulation);
    auto* l = ListeCoefficients;
    l->SupprimerColonnes();
    l->SetFixedRows(1);
    l->SetFixedCols(0);
    l->SetVyxOptions(modifiable ? TVyxOptions(AvecModification) : TVyxOptions(0));
    // The painter keeps the key as a bare pointer and uses it long after this call, so pass string
    // literals, as the three columns do.
    const auto titre = [](const char* cle) {
        return [cle](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            RemplirEcnAffResultatSimulationDefinition(liste->Canvas(), r, liste->FixedColor());
            vcl::TRect t{r.Left + 5, r.Top, r.Right, r.Bottom};
            EcrireEcnAffResultatSimulationDefinition(liste->Canvas(), t, TraduireCle(cle), vcl::clBlack, true, vcl::DT_LEFT);
        };
    };
    // Gives null for the title row and for rows past the end, which each caller tests. The pointer
    // leads into the Coefficients vector, so use it at once and do not store it.
    const auto ligne = [](int row) -> const LigneCoefficientSimulation* {
        return row >= 1 && size_t(row) <= D_EcnAffResultatSimulationDefinition().Coefficients.size() ? &D_EcnAffResultatSimulationDefinition().Coefficients[size_t(row) - 1] : nullptr;
    };
    l->AjouterColonne(
        "1", 130, titre("EcnAffResultatSimulationDefinitionClassesConcernees"), nullptr,
        [ligne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            RemplirEcnAffResultatSimulationDefinition(liste->Canvas(), r, vcl::clWhite);
            const LigneCoefficientSimulation* x = ligne(row);
            if (!x) return;
            std::string t;
            // Joins the class names with commas: classes 3A and 3B give "3A, 3B".
            for (uint32_t c : x->Classes) {
                std::string nom;
                LireNomClasse(c, nom);
                t += (t.empty() ? "" : ", ") + nom;
            }
            EcrireEcnAffResultatSimulationDefinition(liste->Canvas(), r, t, vcl::clBlack, false, vcl::DT_LEFT, 8);
        },
        nullptr, "");
    l->AjouterColonne(
        "2", 130, titre("TvlConstMatiere"), nullptr,
        [ligne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            RemplirEcnAffResultatSimulationDefinition(c, r, vcl::clWhite);
            const LigneCoefficientSimulation* x = ligne(row);
            if (!x) return;
            const auto m = LireEnregistrement<Matiere>(x->Matiere);
            // When the subject record cannot be read, the cell stays plain white.
            if (!m) return;
            // The colour patch is a square as wide as the row is high, and the label starts where
            // it ends: in a row 20 pixels high, the text area begins 20 pixels from the left edge.
            const int cote = r.Bottom - r.Top;
            RemplirEcnAffResultatSimulationDefinition(c, vcl::TRect{r.Left, r.Top, r.Left + cote, r.Bottom}, vcl::TColor(CouleurDeMetaMatiere(m->MetaMatiere)));
            EcrireEcnAffResultatSimulationDefinition(c, vcl::TRect{r.Left + cote, r.Top, r.Right, r.Bottom}, m->Libelle.Texte(), vcl::clBlack, true, vcl::DT_LEFT);
        },
        nullptr, "");
    l->AjouterColonne(
        "3", 40, titre("EcnAffResultatSimulationDefinitionCoeff"), nullptr,
        [ligne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            RemplirEcnAffResultatSimulationDefinition(liste->Canvas(), r, vcl::clYellow);
            if (const LigneCoefficientSimulation* x = ligne(row))
                EcrireEcnAffResultatSimulationDefinition(liste->Canvas(), r, MoyenneEnTexte(ValeurCoefficientSimulation(*x), false), vcl::clRed, true, vcl::DT_CENTER);
        },
        [this, ligne](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            // Stays false on every path, including the one where the value is accepted.
            continuer = false;
            const LigneCoefficientSimulation* x = ligne(row);
            // The editing right is tested last, so it is not even asked when there is no
            // coefficient on the row or the simulation cannot be modified.
            if (!x || !SimulationModifiable(SimulationSelectionnee()) || RefuserSansEditionSimulations()) return;
            std::string texte = MoyenneEnTexte(ValeurCoefficientSimulation(*x), false);
            if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 6, true, true, TesterToucheNavigation, touche, texte)) return;
            const TNote v = TexteEnMoyenne(texte);
            // Text that does not give a number, or a value above the maximum, is refused with a
            // message, and the stored coefficient stays as it was.
            if (!NoteEstNumerique(v) || v > kCoefficientMaximumEcnAffResultatSimulationDefinition) {
                MessageEcnAffResultatSimulationDefinition(TraduireCle("EcnAffResultatSimulationDefinitionCoefficientRefuse"));
                return;
            }
            AppliquerCoefficientSimulation(size_t(row) - 1, v);
            liste->Invalidate();
        },
        "");
    // With the first two columns closed to editing, the coefficient column is the one left for
    // input.
    l->DefinirColonneNommeeEditable("1", false);
    l->DefinirColonneNommeeEditable("2", false);
    l->DefinirNombreLignes(int(D_EcnAffResultatSimulationDefinition().Coefficients.size()), 0, 0);
    // The caption doubles as the rename button, so it is disabled when the simulation cannot be
    // modified; its click handler repeats the test.
    PanelLibelleSimulation->SetEnabled(modifiable);
    std::string nom;
    if (D_EcnAffResultatSimulationDefinition().Selection >= 1 && D_EcnAffResultatSimulationDefinition().Selection <= D_EcnAffResultatSimulationDefinition().Simulations.size()) nom = D_EcnAffResultatSimulationDefinition().Simulations[D_EcnAffResultatSimulationDefinition().Selection - 1].Nom;
    PanelLibelleSimulation->SetCaption(nom);
    l->Invalidate();
    RedimensionnerDefinitionSimulations();
}

void TFicheAffichageResultatSimulationDefinition::ListeSimulationsMouseDown(int x, int y) {
    const TListCoord c = ListeSimulations->CelluleSousSouris(x, y);
    if (c.Y < 1 || size_t(c.Y) > D_EcnAffResultatSimulationDefinition().Simulations.size()) return;
    // A click on a name selects the simulation; a click further right toggles a class without
    // changing the selection.
    if (c.X == 0) {
        D_EcnAffResultatSimulationDefinition().Selection = size_t(c.Y);
        // Must precede SurSelectionSimulation, which reads the row back from the list. If row 2
        // was selected and row 5 is clicked, skipping this step could bring back 2.
        MontrerSelection();
        SurSelectionSimulation();
        return;
    }
    // Column 0 holds the names, so list column 3 stands for Classes[2].
    const size_t colonne = size_t(c.X - 1);
    if (RefuserSansEditionSimulations()) return;
    if (BasculerClasseSimulation(size_t(c.Y), colonne)) {
        ListeSimulations->Invalidate();
        // The coefficients table is rebuilt as well as the matrix, because its rows name the
        // classes concerned.
        AfficherSimulationSelectionnee();
    }
}

void TFicheAffichageResultatSimulationDefinition::BtnNouvelleSimulationClick() {
    if (RefuserSansEditionSimulations()) return;
    // The suffix is empty unless ProfesseurConnecteSimulations gives a true value.
    const std::string suffixe = ProfesseurConnecteSimulations() ? TraduireCle("EcnAffResultatSimulationDefinitionSimulP") : std::string();
    if (!CreerNouvelleSimulation(TraduireCle("EcnAffResultatSimulationDefinitionSimul"), suffixe)) {
        MessageEcnAffResultatSimulationDefinition(TraduireCle("EcnAffResultatSimulationDefinitionAucunNomLibre"));
        return;
    }
    RafraichirDefinitionSimulations();
}

void TFicheAffichageResultatSimulationDefinition::BtnDupliquerSimulationClick() {
    const uint32_t source = SimulationSelectionnee();
    // With nothing selected the handler returns silently, before the right is tested.
    if (source == 0 || RefuserSansEditionSimulations()) return;
    if (!DupliquerSimulationAffichee(source)) {
        MessageEcnAffResultatSimulationDefinition(TraduireCle("EcnAffResultatSimulationDefinitionAucunNomLibre"));
        return;
    }
    RafraichirDefinitionSimulations();
}

void TFicheAffichageResultatSimulationDefinition::BtnSupprimerSimulationClick() {
    const uint32_t simulation = SimulationSelectionnee();
    if (!SimulationSupprimable(simulation) || RefuserSansEditionSimulations()) return;
    // Asked after both tests, so nobody confirms a deletion that would then be refused. Any answer
    // other than yes keeps the simulation.
    if (AfficherMessage(true, TraduireCle("EcnAffResultatSimulationDefinitionConfirmerSuppressionSimul"), "", gmConfirmation, mbOui | mbNon) !=
        vcl::mrYes)
        return;
    // SupprimerSimulation takes no argument and works on the table's current record, so the table
    // must be positioned first; if that fails, nothing is deleted.
    if (StockageAllerAuRecord(UniteSimulations().Table(), simulation)) SupprimerSimulation();
    // Cleared before the refresh, which would otherwise try to carry over the selection of a
    // record that has just been deleted.
    D_EcnAffResultatSimulationDefinition().Selection = 0;
    RafraichirDefinitionSimulations();
}

void TFicheAffichageResultatSimulationDefinition::PanelLibelleSimulationClick() {
    const uint32_t simulation = SimulationSelectionnee();
    if (!SimulationModifiable(simulation) || RefuserSansEditionSimulations()) return;
    const std::string avant = D_EcnAffResultatSimulationDefinition().Simulations[D_EcnAffResultatSimulationDefinition().Selection - 1].Nom;
    std::string texte = avant;
    TypeToucheDeValidation touche{};
    const vcl::TRect r{0, 0, PanelLibelleSimulation->width(), PanelLibelleSimulation->height()};
    if (!SaisirDansRectangle(PanelLibelleSimulation, TTypeDonnee::tdChaine, r, 12, true, true, true, TesterToucheEntree, touche, texte))
        return;
    // Confirming an unchanged name ends here, with no write and no refresh.
    if (texte == avant) return;
    TPositionSauvee g(UniteSimulations().Table());
    // The rename applies to the current record, so it is tried only once the table is positioned.
    // A failure of either step gives the same beep and message.
    if (!StockageAllerAuRecord(UniteSimulations().Table(), simulation) || !ModifierLibelleSimulation(texte)) {
        QApplication::beep();
        MessageEcnAffResultatSimulationDefinition(TraduireCle("TvlConstNomDejaDansListe"));
        return;
    }
    ConstruireSimulationsAffichees();
    // The row is found again from the record number, since the rebuilt list may place the renamed
    // simulation elsewhere. The refresh that follows starts from this row.
    D_EcnAffResultatSimulationDefinition().Selection = LigneDeSimulation(simulation);
    RafraichirDefinitionSimulations();
}

// Gives the coefficients the width they need on the right and leaves the rest, less a gap of 5
// pixels, to the matrix. With columns totalling 300 and w at 1000, the right panel is 322 wide and
// starts at 678, and the matrix panel gets 673. Columns must be declared beforehand, as both lists
// are measured here.
void TFicheAffichageResultatSimulationDefinition::Disposer(int w, int h) {
    PanelAffichageResultatSimulationDefinition->SetBounds(0, 0, w, h);
    auto* lc = ListeCoefficients;
    const int largeurCoefficients = lc->CalculerLargeurTotale() + 22;
    // Counts steps of 21 pixels, with at least one. For h at 600, 545 / 21 gives 25, so the list
    // is 25 * 21 + 4 = 529 high, below the limit of 547.
    const int lignes = std::max(1, (h - 50 - 5) / (kHauteurLigneEcnAffResultatSimulationDefinition + 1));
    PanelListeCoefficients->SetBounds(std::max(0, w - largeurCoefficients), 0, largeurCoefficients, h);
    PanelTitreListeCoefficients->SetBounds(0, 0, largeurCoefficients, 22);
    PanelLibelleSimulation->SetBounds(0, 24, largeurCoefficients, 22);
    lc->SetBounds(0, 48, largeurCoefficients, std::min(h - 48 - 5, lignes * (kHauteurLigneEcnAffResultatSimulationDefinition + 1) + 4));
    const int wm = std::max(0, w - largeurCoefficients - 5);
    PanelListeSimulations->SetBounds(0, 0, wm, h);
    PanelTitreListeSimulations->SetBounds(0, 0, wm, 22);
    CheckBoxUniquementExtraits->SetBounds(4, 24, std::max(0, wm - 8), 20);
    PanelBoutons->SetBounds(0, std::max(0, h - 34), wm, 34);
    auto* l = ListeSimulations;
    // The list is as high as its content until it would reach the buttons. With h at 600, 517
    // pixels are available: ten simulations need 80 + 210 + 24 = 314 and get them, while thirty
    // need 734 and are held to 517.
    const int hauteur = kHauteurTitreMatrice + int(D_EcnAffResultatSimulationDefinition().Simulations.size()) * (kHauteurLigneEcnAffResultatSimulationDefinition + 1) + 4 + 20;
    const int disponible = std::max(0, h - 34 - 3 - 46);
    l->SetBounds(0, 46, std::min(wm, l->CalculerLargeurTotale() + 22), std::min(hauteur, disponible));
    PanelSimulations->SetBounds(0, 0, kLargeurNomsEcnAffResultatSimulationDefinition, kHauteurTitreMatrice);
    LabelSimulations->SetBounds(4, kHauteurTitreMatrice - 20, kLargeurNomsEcnAffResultatSimulationDefinition - 8, 16);
}

// ---- Entry points -----------------------------------------------------------------------------

namespace {

// Built during static initialisation, when the form does not exist yet; hence it receives the
// addresses of the form pointer and of the flag, and handlers that are given the form when they
// run.
TEcranAncre<TFicheAffichageResultatSimulationDefinition> ecranDefinitionSimulations = [] {
    using F = TFicheAffichageResultatSimulationDefinition;
    TEcranAncre<F> e(&FicheAffichageResultatSimulationDefinition, &montreeEcnAffResultatSimulationDefinition);
    e.Panneaux = {&F::PanelAffichageResultatSimulationDefinition};
    e.Masquer = e.VisibiliteQt = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // The creation button is hidden without the editing right. The refresh that follows
        // returns at once unless the flag is already set and the form exists.
        f.BtnNouvelleSimulation->setVisible(AdministrationEcrans.AutoriseEditionSimulations());
        RafraichirDefinitionSimulations();
    };
    e.SurDetacher = [](F& f) {
        f.PanelAffichageResultatSimulationDefinition->hide();
        LibererDefinitionSimulations();
    };
    e.SurRedimensionner = [](F& f, QWidget* h) { f.Disposer(h->width(), h->height()); };
    return e;
}();

} // namespace

void OuvrirDefinitionSimulations(QWidget* h) { ecranDefinitionSimulations.Afficher(h); }
void FermerDefinitionSimulations() { ecranDefinitionSimulations.Retirer(); }

// Reloads everything and keeps the selection on the same simulation, not on the same row. Does
// nothing while the screen is not shown, so callers need not check.
void RafraichirDefinitionSimulations() {
    if (!montreeEcnAffResultatSimulationDefinition || !F_EcnAffResultatSimulationDefinition()) return;
    auto* f = F_EcnAffResultatSimulationDefinition();
    // Read before the rebuild, because the selection is a row of the old list. If record 57 was in
    // row 2 and a new simulation now precedes it, LigneDeSimulation finds it in row 3.
    const uint32_t choisie = SimulationSelectionnee();
    ConstruireSimulationsAffichees();
    D_EcnAffResultatSimulationDefinition().Selection = LigneDeSimulation(choisie);
    // Has to run before DeclarerMatrice, which creates one column for each class found here.
    ConstruireColonnesClassesSimulation(f->CheckBoxUniquementExtraits->Checked());
    f->DeclarerMatrice();
    // Reads back the row that DeclarerMatrice has just restored in the list, then updates the
    // buttons and the coefficients.
    f->SurSelectionSimulation();
    RedimensionnerDefinitionSimulations();
}

// Goes through the anchor, whose resize handler calls Disposer with the size of the host widget.
void RedimensionnerDefinitionSimulations() { ecranDefinitionSimulations.Redimensionner(); }

bool DefinitionSimulationsOuverte() { return montreeEcnAffResultatSimulationDefinition; }

// Nothing to prepare, since the anchor is built with the program's static objects.
void InitialiserDefinitionSimulationsEcran() {}

void FinaliserDefinitionSimulationsEcran() {
    ecranDefinitionSimulations.Finaliser();
}

} // namespace tvl
