/*
 * Runs the modal dialog for the display options of the multi-year follow-up, its panels shown or
 * hidden by the kind read at construction. Nothing waits for closing: a box click or a new count
 * of years rereads the stored parameters, changes one field and writes them back, and a refusal
 * puts the control back on the stored value. For the pupil kinds it also loads the pupil, the
 * years, the subject rows and the two lists, in that order, as each step reads the one before.
 * Once the dialog is closed, the follow-up is refreshed.
 */
#include "results/history/EcnParamAffichageHisto.h"

#include <QComboBox>
#include <QGroupBox>
#include <QObject>
#include <QSignalBlocker>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "results/history/EcnListeAnciensEleves.h"
#include "results/history/TypeSuiviHistorique.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

// Not null while the dialog is open, which keeps OuvrirParametresHistorique from opening a second
// one.
TFicheParamHisto* FicheParamHisto = nullptr;

namespace {

constexpr int kLargeurParamHisto = 430;
constexpr int kHauteurMatieresParamHisto = 260, kHauteurAnneesParamHisto = 32, kHauteurCaseParamHisto = 26;
constexpr int kHauteurFermerParamHisto = 28;

TVyxPanel* PanneauParamHisto(QWidget* parent, const char* nom) {
    auto* p = new TVyxPanel(parent);
    p->SetName(nom);
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

TCheckBox* CaseParamHisto(QWidget* parent, const char* nom, const char* cle) {
    auto* c = new TCheckBox(parent);
    c->SetName(nom);
    c->SetCaption(TraduireCle(cle));
    c->SetBounds(12, 4, kLargeurParamHisto - 24, 19);
    return c;
}

// These kinds are the ones with the subject lists, which depend on the count of years.
bool GenreEleveParamHisto(uint8_t genre) { return genre == kSuiviEleve || genre == kSuiviAncienEleve; }

// The kind's count of years: the former pupils share the pupils' count, the one their follow-up reads.
int32_t& NombreDuGenreParamHisto(ParametresHistorique& p, uint8_t genre) {
    // Returns a reference into p, so one choice of field serves both to read the count and to
    // assign it. It must not outlive p.
    if (genre == kSuiviClasseOuNiveau) return p.AnneesClasses;
    if (genre == kSuiviProfesseur) return p.AnneesProfesseurs;
    return p.AnneesEleves;
}

// Outside the teacher mode the number is 0; it is handed to MatieresParamHisto with the pupil and
// the years.
uint32_t ProfesseurParamHisto() { return ModeEnseignant() ? NumeroProfesseurConnecteCoquille() : 0; }

// A list's title row in bold, its rows the reference subject's name in bold.
TDessinColonne DessinParamHisto(TVyxSelection* s, bool origine, bool titre) {
    // The drawer keeps the pointer s and reads its sets at each paint, so moved elements appear
    // without declaring the columns again; s must outlive the columns.
    return [s, origine, titre](TVyxCustomList* liste, int, int row, TRect& rect, TListVyxDrawState etat) {
        TCanvas& c = liste->Canvas();
        c.Font.SetStyle(fsBold);
        if (titre) {
            DessinerTexteCellule(c, rect, 2, 2, TraduireCle(origine ? "EcnParamAffichageHistoDisponibles" : "EcnParamAffichageHistoAffichees"),
                                 DT_LEFT | DT_VCENTER);
            return;
        }
        const LongSet& elements = origine ? s->ElementsOrigine : s->ElementsDestination;
        // The sets count from 1: with one fixed row, display row 1 draws element 1.
        const int i = row - liste->FixedRows() + 1;
        c.Brush.Color = (etat & gdSelected) ? clHighlight : clWindow;
        // Filled before the range test, so a row past the last element is still erased.
        c.FillRect(rect);
        if (i < 1 || uint32_t(i) > elements.Nombre) return;
        c.Font.SetColor((etat & gdSelected) ? clHighlightText : clBlack);
        DessinerTexteCellule(c, rect, 2, 2, NomDeMetaMatiere(elements[uint32_t(i)]), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    };
}

} // namespace

uint32_t EleveParamHisto() {
    if (TypeSuiviHistorique == kSuiviAncienEleve) {
        // The set is ordered, so with records 42 and 17 selected the dialog works on 17, the
        // smallest number and not the first one picked.
        const std::set<uint32_t>& anciens = AnciensElevesSelectionnes();
        return anciens.empty() ? 0 : *anciens.begin();
    }
    // the pupils' selection the follow-up reads, in the pupils tab as in the results tab
    return SelectionRessources[kVueRessourceEleves].Premier();
}

// Genre is a copy, so the panels and the field being edited stay those of one kind for the life of
// the dialog.
TFicheParamHisto::TFicheParamHisto(QWidget* owner) : TForm(owner), Genre(TypeSuiviHistorique) {
    SetName("FicheParamHisto");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    NombreAnneesHistorique = int32_t(HistoriquesCompterAnnees());

    PanelGroupeMatieres = PanneauParamHisto(this, "PanelGroupeMatieres");
    GroupeMatieres = new QGroupBox(AnsiToQString(" " + TraduireCle("EcnParamAffichageHistoMatieres") + " "), PanelGroupeMatieres);
    GroupeMatieres->setObjectName("GroupeMatieres");
    GroupeMatieres->setGeometry(8, 4, kLargeurParamHisto - 16, kHauteurMatieresParamHisto - 8);
    // 1. the rows' control, its lists scrolled vertically
    SelectionMatieres = vcl::Child<TVyxSelection>(GroupeMatieres, "SelectionMatieres");
    SelectionMatieres->SetBevelOuter(TBevelCut::bvNone);
    SelectionMatieres->SetBtnTousCaption(TraduireCle("EcnColonTous"));
    SelectionMatieres->SetBtnAucunCaption(TraduireCle("EcnColonAucun"));
    SelectionMatieres->SetFenetreOrigineWidth(150);
    // The control ends at 407 across and 246 down, inside the group box of 414 by 252.
    SelectionMatieres->SetBounds(7, 20, 400, kHauteurMatieresParamHisto - 34);
    DefinirColonnes();
    // every passage is allowed
    SelectionMatieres->SurRequetePassage = [](TObject*, uint32_t) { return true; };
    SelectionMatieres->SurPassageVersDestination = [this](TObject*, const TypeTableauIndices& e) { Passer(e, true); };
    SelectionMatieres->SurPassageVersOrigine = [this](TObject*, const TypeTableauIndices& e) { Passer(e, false); };
    // the control has swapped the two rows: the upper one of an up move is the one moved
    SelectionMatieres->OnClicUp = [this](TObject*, uint32_t haute, uint32_t basse) {
        if (enCreation_) return;
        DeplacerOrdreMetaMatiere(haute, basse);
        // Only Lignes is reloaded to follow the new order; the lists are not refilled, since the
        // control has already swapped its rows.
        ConstruireMatieresParamHisto();
    };
    SelectionMatieres->OnClicDown = [this](TObject*, uint32_t haute, uint32_t basse) {
        if (enCreation_) return;
        // For a down move the row moved is now the lower one, so the arguments change places.
        DeplacerOrdreMetaMatiere(basse, haute);
        ConstruireMatieresParamHisto();
    };

    PanelAnnees = PanneauParamHisto(this, "PanelAnnees");
    LabelAnnees = vcl::Child<TLabel>(PanelAnnees, "LabelAnnees");
    LabelAnnees->SetCaption(TraduireCle("EcnParamAffichageHistoNombreAnnees"));
    LabelAnnees->move(12, 8);
    LabelAnnees->AdjustBounds();
    ComboAnnees = new QComboBox(PanelAnnees);
    ComboAnnees->setObjectName("ComboAnnees");
    ComboAnnees->setGeometry(kLargeurParamHisto - 90, 5, 70, 22);
    PanelRedoublement = PanneauParamHisto(this, "PanelRedoublement");
    CheckBoxDerniereAnnee = CaseParamHisto(PanelRedoublement, "CheckBoxDerniereAnnee", "EcnParamAffichageHistoDerniereAnnee");
    PanelGraphes = PanneauParamHisto(this, "PanelGraphes");
    CheckBoxSansGraphes = CaseParamHisto(PanelGraphes, "CheckBoxSansGraphes", "EcnParamAffichageHistoSansGraphes");
    PanelNomsProfesseurs = PanneauParamHisto(this, "PanelNomsProfesseurs");
    CheckBoxNomsProfesseurs = CaseParamHisto(PanelNomsProfesseurs, "CheckBoxNomsProfesseurs", "EcnParamAffichageHistoNomsProfesseurs");
    PanelNombreClasses = PanneauParamHisto(this, "PanelNombreClasses");
    CheckBoxNombreClasses = CaseParamHisto(PanelNombreClasses, "CheckBoxNombreClasses", "EcnParamAffichageHistoNombreClasses");
    BtnFermer = vcl::Child<TVyxSpeedButton>(this, "BtnFermer").Caption(TraduireCle("TvlConstFermer"));
    BtnFermer->Cancel = true;
    BtnFermer->OnClick = [this](TObject*) { BtnFermerClick(); };
    SetCaption(TraduireCle("EcnParamAffichageHistoParametres"));

    // 2. by kind
    const ParametresHistorique p = AdministrationEcrans.ParametresAffichageHistorique();
    const bool annees = NombreAnneesHistorique > 0;
    // The combo runs from the largest count down to 2. With 3 historical years it holds 4, 3, 2,
    // and a stored count of 3 gives index 3 - 3 + 1 = 1. A count of 0 or less stands for the
    // largest, index 0, and the clamp keeps a stored 9 on the first item and a stored 1 on the
    // last.
    const auto remplirAnnees = [&] {
        PanelAnnees->setVisible(annees);
        if (!annees) return;
        for (int32_t n = NombreAnneesHistorique + 1; n >= 2; --n) ComboAnnees->addItem(QString::number(n));
        // A copy, because NombreDuGenreParamHisto wants a reference it could write through and p
        // is const.
        ParametresHistorique lus = p;
        int32_t nombre = NombreDuGenreParamHisto(lus, Genre);
        if (nombre <= 0) nombre = NombreAnneesHistorique + 1;
        ComboAnnees->setCurrentIndex(std::clamp(NombreAnneesHistorique - nombre + 1, 0, ComboAnnees->count() - 1));
    };
    // Hidden for all kinds first; only the pupils' branch below shows them again.
    PanelGroupeMatieres->setVisible(false);
    PanelRedoublement->setVisible(false);
    if (Genre == kSuiviClasseOuNiveau || Genre == kSuiviProfesseur) {
        if (Genre == kSuiviClasseOuNiveau) {
            PanelNombreClasses->setVisible(false);
            CheckBoxNomsProfesseurs->SetChecked(p.NomsProfesseurs);
        } else {
            CheckBoxNombreClasses->SetChecked(p.NombreClasses);
            PanelNomsProfesseurs->setVisible(false);
        }
        remplirAnnees();
    } else if (Genre == kSuiviMatiereReference) {
        PanelAnnees->setVisible(false);
        PanelNombreClasses->setVisible(false);
        CheckBoxNomsProfesseurs->SetChecked(p.NomsProfesseurs);
    } else {
        PanelNomsProfesseurs->setVisible(false);
        PanelNombreClasses->setVisible(false);
        PanelGroupeMatieres->setVisible(true);
        remplirAnnees();
        PanelRedoublement->setVisible(annees);
        // Must come before the two calls below: the years are collected for this pupil, and the
        // rows need both the pupil and the years.
        Eleve = EleveParamHisto();
        CollecterAnneesParamHisto();
        ConstruireMatieresParamHisto();
        RemplirSelection();
        CheckBoxDerniereAnnee->SetChecked(p.DerniereAnneeSeule);
    }
    // 3. the graphs' option only with years to draw
    PanelGraphes->setVisible(annees);
    if (annees) CheckBoxSansGraphes->SetChecked(p.SansGraphes);

    // Connected once the controls hold their values, so filling the combo does not call the
    // handler and write parameters back.
    QObject::connect(ComboAnnees, qOverload<int>(&QComboBox::currentIndexChanged), [this](int i) { ComboAnneesChange(i); });
    for (TCheckBox* c : {CheckBoxDerniereAnnee, CheckBoxSansGraphes, CheckBoxNomsProfesseurs, CheckBoxNombreClasses})
        QObject::connect(c, &QCheckBox::clicked, [this, c] { CaseClic(c); });
    // 4. the height
    Disposer();
    // Until here the handlers that test this flag return at once; from now on a change is a user's
    // and gets saved.
    enCreation_ = false;
}

TFicheParamHisto::~TFicheParamHisto() {
    // The test leaves the global alone when it points to another dialog.
    if (FicheParamHisto == this) FicheParamHisto = nullptr;
}

void TFicheParamHisto::CollecterAnneesParamHisto() {
    // The count comes from the stored parameters and not from the combo, so a new choice must be
    // saved before this is called.
    Annees = AnneesParamHisto(Eleve, AdministrationEcrans.ParametresAffichageHistorique().AnneesEleves);
}

void TFicheParamHisto::ConstruireMatieresParamHisto() { Lignes = MatieresParamHisto(Eleve, Annees, ProfesseurParamHisto()); }

void TFicheParamHisto::DefinirColonnes() {
    for (bool origine : {true, false}) {
        TVyxStringList* l = origine ? SelectionMatieres->ListeOrigine : SelectionMatieres->ListeDestination;
        // This runs more than once for the same lists, so the old columns go first or they would
        // pile up.
        l->SupprimerColonnes();
        l->SetFixedRows(1);
        l->SetScrollBars(TScrollStyle::ssVertical);
        l->AjouterColonne(origine ? "1" : "2", 150, DessinParamHisto(SelectionMatieres, origine, true), nullptr,
                          DessinParamHisto(SelectionMatieres, origine, false), nullptr, "");
    }
}

void TFicheParamHisto::RemplirSelection() {
    // emptying the control drops its lists' columns too
    SelectionMatieres->Reinitialiser();
    DefinirColonnes();
    // the rows shown first, in their order
    for (const LigneParamHisto& l : Lignes) SelectionMatieres->AjouterElement(l.MetaMatiere, l.Affichee);
    // The buttons are brought up to date once, after the last element is in.
    SelectionMatieres->ActualiserBoutons();
}

// Saves the new state of each subject moved and mirrors it in Lignes, which so agrees with the two
// lists without a reload. The indices count from 1.
void TFicheParamHisto::Passer(const TypeTableauIndices& elements, bool affichee) {
    if (enCreation_) return;
    for (uint32_t i = 1; i <= elements.Nombre; ++i) {
        ModifierAfficheeDeMetaMatiere(elements[i], affichee);
        for (LigneParamHisto& l : Lignes)
            if (l.MetaMatiere == elements[i]) l.Affichee = affichee;
    }
}

void TFicheParamHisto::ComboAnneesChange(int index) {
    // Qt sends -1 when a combo has no current item, which stands for no count.
    if (enCreation_ || index < 0) return;
    ParametresHistorique p = AdministrationEcrans.ParametresAffichageHistorique();
    // The reverse of the index computed at construction: with the items 4, 3, 2, index 0 gives 3 -
    // 0 + 1 = 4 and index 2 gives 2.
    NombreDuGenreParamHisto(p, Genre) = ComboAnnees->count() - index + 1;
    if (!AdministrationEcrans.ModifierParametresAffichageHistorique(p)) {
        // refused (a consultation access): the combo shows the count the base keeps
        ParametresHistorique lus = AdministrationEcrans.ParametresAffichageHistorique();
        int32_t nombre = NombreDuGenreParamHisto(lus, Genre);
        if (nombre <= 0) nombre = NombreAnneesHistorique + 1;
        // Without the blocker, putting the index back would call this handler again and try
        // another write.
        QSignalBlocker bloque(ComboAnnees);
        ComboAnnees->setCurrentIndex(std::clamp(NombreAnneesHistorique - nombre + 1, 0, ComboAnnees->count() - 1));
        return;
    }
    // For the other kinds nothing in the dialog depends on the count. Here another count may bring
    // other years and so other subjects, so the rows and both lists are rebuilt.
    if (GenreEleveParamHisto(Genre)) {
        CollecterAnneesParamHisto();
        ConstruireMatieresParamHisto();
        RemplirSelection();
    }
}

void TFicheParamHisto::CaseClic(TCheckBox* c) {
    if (enCreation_) return;
    // Read afresh at each click, so the write changes one field and carries the others as they are
    // stored now.
    ParametresHistorique p = AdministrationEcrans.ParametresAffichageHistorique();
    // This field copies the state of the box; the three others flip the stored value their box was
    // set from.
    if (c == CheckBoxSansGraphes) p.SansGraphes = c->Checked();
    else if (c == CheckBoxDerniereAnnee) p.DerniereAnneeSeule = !p.DerniereAnneeSeule;
    else if (c == CheckBoxNomsProfesseurs) p.NomsProfesseurs = !p.NomsProfesseurs;
    else if (c == CheckBoxNombreClasses) p.NombreClasses = !p.NombreClasses;
    if (AdministrationEcrans.ModifierParametresAffichageHistorique(p)) return;
    // refused (a consultation access): the box shows what the base keeps
    const ParametresHistorique lus = AdministrationEcrans.ParametresAffichageHistorique();
    c->SetChecked(c == CheckBoxSansGraphes     ? lus.SansGraphes
                  : c == CheckBoxDerniereAnnee ? lus.DerniereAnneeSeule
                  : c == CheckBoxNomsProfesseurs ? lus.NomsProfesseurs
                                                 : lus.NombreClasses);
}

// Only ends ShowModal: the changes were written as they were made.
void TFicheParamHisto::BtnFermerClick() { SetModalResult(mrOk); }

// Counts on the heights given by Disposer, so it is called after the bounds are set. isHidden is
// used because isVisible stays false for every child until the dialog itself is shown.
int TFicheParamHisto::HauteurCalculee() const {
    int h = 0;
    for (const TVyxPanel* p : {PanelGroupeMatieres, PanelAnnees, PanelRedoublement, PanelGraphes, PanelNomsProfesseurs, PanelNombreClasses})
        if (!p->isHidden()) h += p->height();
    // For the class-or-level kind with years, the panels add up to 32 + 26 + 26 = 84, and the
    // button's 28 plus 45 make 157. Of the 45, 12 lie above the button and 33 below.
    return h + BtnFermer->height() + 45;
}

// Stacks the panels from the top in the order of the table. It needs the visibility settled first,
// since a hidden panel gets bounds but takes no height, and the next one moves up into its place.
void TFicheParamHisto::Disposer() {
    int y = 0;
    const std::pair<TVyxPanel*, int> panneaux[] = {{PanelGroupeMatieres, kHauteurMatieresParamHisto}, {PanelAnnees, kHauteurAnneesParamHisto},
                                                   {PanelRedoublement, kHauteurCaseParamHisto},     {PanelGraphes, kHauteurCaseParamHisto},
                                                   {PanelNomsProfesseurs, kHauteurCaseParamHisto},  {PanelNombreClasses, kHauteurCaseParamHisto}};
    for (const auto& [p, h] : panneaux) {
        p->SetBounds(0, y, kLargeurParamHisto, h);
        if (!p->isHidden()) y += h;
    }
    BtnFermer->SetBounds((kLargeurParamHisto - 90) / 2, y + 12, 90, kHauteurFermerParamHisto);
    SetClientWidth(kLargeurParamHisto);
    SetClientHeight(HauteurCalculee());
}

void OuvrirParametresHistorique() {
    // An input field still active is ended first; when the call returns true, the dialog does not
    // open.
    if (TerminerChampSaisieActif(false)) return;
    if (FicheParamHisto) return;
    auto* f = FicheParamHisto = new TFicheParamHisto();
    f->ShowModal();
    // The destructor also sets FicheParamHisto back to null, so the dialog can be opened again.
    delete f;
    // the follow-up shows the new parameters, its averages kept
    ResultatsEcrans.ActualiserAffichageNoteHistorique();
}

void InitialiserParamAffichageHisto() {
    // Lets the data side set the count without knowing this dialog. The one number goes to pupils,
    // classes and teachers alike, and the other options are written back as read.
    ResultatsDonnees.MettreNombreAnneesAffichees = [](int32_t nombre) {
        ParametresHistorique p = AdministrationEcrans.ParametresAffichageHistorique();
        p.AnneesEleves = p.AnneesClasses = p.AnneesProfesseurs = nombre;
        AdministrationEcrans.ModifierParametresAffichageHistorique(p);
    };
}

void FinaliserParamAffichageHisto() {
    // Puts back the member's default, taken from a freshly built ResultatsPourDonnees, so the
    // lambda set at initialisation is no longer called.
    ResultatsDonnees.MettreNombreAnneesAffichees = ResultatsPourDonnees{}.MettreNombreAnneesAffichees;
    // Deleting null does nothing, so this also holds when no dialog is open.
    delete FicheParamHisto;
    FicheParamHisto = nullptr;
}

} // namespace tvl
