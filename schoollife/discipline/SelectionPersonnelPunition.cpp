/*
 * Shows two linked lists, the staff functions on the left and the chosen function's members on the
 * right, and hands back the function and person picked. Both lists are drawn from vectors of
 * record numbers, Fonctions and Personnes, and a row's text is looked up when it is painted.
 * Selecting on the left rewrites FonctionChoisie, clears PersonneChoisie and refills the right
 * list, so a function has to be selected before a person. One global form serves the modal dialog
 * and the docked panel, and opening either one first frees the form left by the last use.
 */
#include "schoollife/discipline/SelectionPersonnelPunition.h"

#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ModeAcces.h"

namespace tvl {

// The destructor clears this pointer, so ChoisirFonctionOuAgent can compare it with its own copy
// after the modal loop to learn whether its form still exists.
TFicheSelectionAgent* FicheSelectionAgent = nullptr;

namespace {

using vcl::TRect;

// Undocked, the form is as high as the three heights together: 20 + 330 + 31 = 381 pixels.
constexpr int kLargeurFonctionsAgent = 122, kLargeurAgents = 250, kHauteurTitreAgent = 20, kHauteurListeAgent = 330,
              kHauteurBoutonsAgent = 31;

// The cell is filled before the text is drawn, so an empty text still wipes what the cell showed
// before. DT_NOPREFIX keeps an ampersand in a name as a plain character.
void TexteCelluleAgent(TVyxCustomList* liste, TRect& r, TListVyxDrawState etat, const std::string& texte) {
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.FillRect(r);
    DessinerTexteCellule(c, r, 2, 0, texte, vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
}

// 0 is the "none" row and not a record, so it is answered before the function table is asked.
std::string LibelleFonctionAgent(uint32_t fonction) {
    if (fonction == 0) return TraduireCle("TvlConstAucun");
    std::string nom;
    NomFonctionDe(fonction, nom);
    return nom;
}

// A bare number does not say which table it belongs to: the same value may name a teacher and a
// staff member. The flag must therefore describe the function that filled the list.
std::string NomPersonneAgent(bool professeur, uint32_t personne) {
    if (professeur) return FormaterNomPrenomProfesseur(personne, true, true);
    std::string nom;
    FormaterNomAgent(personne, 2, true, false, nom);
    return nom;
}

TVyxPanel* TitreAgent(QWidget* parent, const char* nom, const std::string& texte) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetCaption(texte);
    p->Font().SetStyle(vcl::fsBold);
    return p;
}

// With no fixed row, drawing row 0 is element 0 of the vector, while the selection calls count
// rows from 1.
TVyxSortedStringList* ListeAgentCree(QWidget* parent, const char* nom) {
    TVyxSortedStringList* l = vcl::Child<TVyxSortedStringList>(parent, nom);
    l->Liste->SetColor(vcl::clWhite);
    l->Liste->SetFixedRows(0);
    l->Liste->SetFixedCols(0);
    l->Liste->SetScrollBars(TScrollStyle::ssVertical);
    l->Liste->SetOptions(goThumbTracking);
    // rows are drawn from the row number: the cursor events have nothing to move
    l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    l->SurSauverPointeurs = [](vcl::TObject*) {};
    l->SurRestaurerPointeurs = [](vcl::TObject*) {};
    return l;
}

// The form leaves the register of open forms before it is deleted, so that the register is not
// left holding a freed form. Does nothing when there is no form.
void LibererFicheSelectionAgent() {
    if (!FicheSelectionAgent) return;
    DesinscrireFicheOuverte(FicheSelectionAgent);
    delete FicheSelectionAgent;
    FicheSelectionAgent = nullptr;
}

// The same form serves the modal choice and the panel lent to a host; docked, it lays itself out
// without its buttons.
TEcranAncre<TFicheSelectionAgent> ecranSelectionAgent = [] {
    using F = TFicheSelectionAgent;
    TEcranAncre<F> e(&FicheSelectionAgent);
    e.Panneaux = {&F::PanelFondListe};
    e.Masquer = e.MasquerAuRetour = e.VisibiliteQt = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // Set before ConstruireListes, which ends in ActualiserListeAgents: with the flag still
        // false, that method would resize the form and lay out its buttons.
        f.Ancree = true;
        f.ConstruireListes();
        f.SelectionnerFonction(0);
    };
    e.SurRendre = [](F& f) { f.Ancree = false; };
    return e;
}();

} // namespace

TFicheSelectionAgent::TFicheSelectionAgent(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSelectionAgent");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetHeight(-12);
    SetCaption(TraduireCle("EcnSelectionAgentTitre"));

    PanelFondListe = vcl::Child<TVyxPanel>(this, "PanelFondListe");
    PanelFondListe->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreCategorie = TitreAgent(PanelFondListe, "PanelTitreCategorie", TraduireCle("EcnSelectionAgentFonctions"));
    PanelTitreAgents = TitreAgent(PanelFondListe, "PanelTitreAgents", TraduireCle("EcnSelectionAgentNoms"));
    ListeFonctionAgent = ListeAgentCree(PanelFondListe, "ListeFonctionAgent");
    ListeAgent = ListeAgentCree(PanelFondListe, "ListeAgent");
    ListeFonctionAgent->SurSelection = [this](vcl::TObject*) { ListeFonctionAgentSurSelection(); };
    ListeAgent->SurSelection = [this](vcl::TObject*) { ListeAgentSurSelection(); };

    PanelBoutons = vcl::Child<TVyxPanel>(this, "PanelBoutons");
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    BtnAnnuler = new TBoutonDialogue(PanelBoutons, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnValider = new TBoutonDialogue(PanelBoutons, false);
    BtnValider->setObjectName("BtnValider");
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    // Disabled until a function row is selected; a person is not required.
    BtnValider->setEnabled(false);
    for (vcl::TButton* b : {BtnAnnuler, BtnValider}) {
        b->Font().SetStyle(vcl::fsBold);
        b->setFocusPolicy(Qt::NoFocus);
    }
    BtnAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    BtnValider->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrOk); };
    // Comes last because it lays out the whole form, buttons included, so the controls must exist
    // by then.
    ConstruireListes();
}

// Covers a form destroyed by its owner as well as by LibererFicheSelectionAgent. The test leaves
// the pointer alone when it already designates another form.
TFicheSelectionAgent::~TFicheSelectionAgent() {
    if (FicheSelectionAgent == this) FicheSelectionAgent = nullptr;
}

// The test against 0 keeps the "none" row from passing for the teachers' function should
// RecupererFonctionProfesseur answer 0.
bool TFicheSelectionAgent::FonctionProfesseurs() const {
    return FonctionChoisie != 0 && FonctionChoisie == RecupererFonctionProfesseur();
}

// Runs in the constructor and again at a docking, hence the removal of the old columns before they
// are added.
void TFicheSelectionAgent::ConstruireListes() {
    // Element 0 is the "none" row, so the vector holds at least one element even without a
    // function table.
    Fonctions.assign(1, 0);
    if (UniteFonctions().Table())
        FonctionsParcourirSaufIPR(
                [](void* d) {
                    static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteFonctions().Table()));
                    // False lets the walk go on to the next record.
                    return false;
                },
                &Fonctions);
    ListeFonctionAgent->ViderSelection();
    ListeFonctionAgent->SupprimerColonnes();
    ListeFonctionAgent->Liste->SetVyxOptions(0);
    ListeFonctionAgent->AjouterColonne("1", kLargeurFonctionsAgent, nullptr, nullptr,
            [this](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                // A negative difference becomes a huge size_t, so the single test against the size
                // covers both ends.
                const size_t i = size_t(row - l->FixedRows());
                TexteCelluleAgent(l, r, etat, i < Fonctions.size() ? LibelleFonctionAgent(Fonctions[i]) : std::string());
            },
            nullptr, "");
    ListeFonctionAgent->DefinirNombreLignes(int(Fonctions.size()), 2, 0);

    ListeAgent->ViderSelection();
    ListeAgent->SupprimerColonnes();
    // In consultation mode the persons can be read but not selected; the functions stay selectable
    // so that their members can be looked through.
    ListeAgent->Liste->SetVyxOptions(ModeAcces == kAccesConsultation ? SansSelection : 0);
    ListeAgent->AjouterColonne("ColLibelle", kLargeurAgents, nullptr, nullptr,
            [this](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                const size_t i = size_t(row - l->FixedRows());
                // The table is decided at paint time from FonctionChoisie, so Personnes has to be
                // refilled whenever that field changes.
                TexteCelluleAgent(l, r, etat, i < Personnes.size() ? NomPersonneAgent(FonctionProfesseurs(), Personnes[i]) : std::string());
            },
            nullptr, "");
    ActualiserListeAgents();
}

// Rebuilds Personnes for FonctionChoisie, then lays out both lists. PersonneChoisie is left to the
// caller, which clears it beforehand.
void TFicheSelectionAgent::ActualiserListeAgents() {
    ListeAgent->ViderSelection();
    Personnes.clear();
    // Both tests count: after ConstruireListes nothing is selected although FonctionChoisie may
    // hold an earlier value, and the "none" row is a selection whose function is 0.
    const bool visible = ListeFonctionAgent->NombreLignesSelectionnees() > 0 && FonctionChoisie != 0;
    if (visible && FonctionProfesseurs()) {
        ProfesseursParcourirNonHistoriques(
                [](void* d) {
                    TTableStockage* t = UniteProfesseurs().Table();
                    if (EnregistrementCourant<Professeur>(t).Nom.Texte().empty()) return false; // the default empty teacher
                    static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(t));
                    return false;
                },
                &Personnes);
    } else if (visible) {
        AgentsParcourirFonction(
                FonctionChoisie,
                [](void* d) {
                    static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteAgents().Table()));
                    return false;
                },
                &Personnes);
    }
    ListeAgent->DefinirNombreLignes(int(Personnes.size()), 2, 0);
    ListeAgent->setVisible(visible);
    PanelTitreAgents->setVisible(visible);
    // the lists side by side, the form as wide as both and 20 pixels
    const int largeurFonctions = ListeFonctionAgent->CalculerLargeurTotale() + 4;
    const int largeurAgents = ListeAgent->CalculerLargeurTotale() + 20;
    PanelTitreCategorie->SetBounds(0, 0, largeurFonctions, kHauteurTitreAgent);
    ListeFonctionAgent->SetBounds(0, kHauteurTitreAgent, largeurFonctions, kHauteurListeAgent);
    PanelTitreAgents->SetBounds(largeurFonctions, 0, largeurAgents, kHauteurTitreAgent);
    ListeAgent->SetBounds(largeurFonctions, kHauteurTitreAgent, largeurAgents, kHauteurListeAgent);
    // With list totals of 122 and 250, the lists take 126 and 270 and the form 416 pixels: Annuler
    // then runs from 3 to 203 and Valider from 213 to 413.
    const int largeur = largeurFonctions + largeurAgents + 20;
    PanelFondListe->SetBounds(0, 0, largeur, kHauteurTitreAgent + kHauteurListeAgent);
    if (!Ancree) {
        SetBounds(Left(), Top(), largeur, PanelFondListe->Height() + kHauteurBoutonsAgent);
        PanelBoutons->SetBounds(0, PanelFondListe->Height(), largeur, kHauteurBoutonsAgent);
        BtnAnnuler->SetBounds(largeur / 2 - 205, 3, 200, 25);
        BtnValider->SetBounds(largeur / 2 + 5, 3, 200, 25);
    }
    ListeAgent->Invalidate();
}

void TFicheSelectionAgent::ListeFonctionAgentSurSelection() {
    const bool choisie = ListeFonctionAgent->NombreLignesSelectionnees() > 0;
    const int ligne = choisie ? ListeFonctionAgent->LigneSelectionnee(1) : 0;
    // Rows count from 1: row 3 reads Fonctions[2]. No selection, or a row past the end, gives 0.
    FonctionChoisie = choisie && ligne >= 1 && size_t(ligne) <= Fonctions.size() ? Fonctions[size_t(ligne - 1)] : 0;
    // The old person belonged to the previous function, perhaps even to the other table.
    PersonneChoisie = 0;
    ActualiserListeAgents();
    // The "none" row is a valid answer too, so it enables the button like the others.
    BtnValider->setEnabled(choisie);
}

void TFicheSelectionAgent::ListeAgentSurSelection() {
    const int ligne = ListeAgent->NombreLignesSelectionnees() > 0 ? ListeAgent->LigneSelectionnee(1) : 0;
    PersonneChoisie = ligne >= 1 && size_t(ligne) <= Personnes.size() ? Personnes[size_t(ligne - 1)] : 0;
}

// A function that is not in the list falls back on row 1, "none". The handler is called directly
// so that Personnes is filled on return, which SelectionnerPersonne relies on.
void TFicheSelectionAgent::SelectionnerFonction(uint32_t fonction) {
    const auto i = std::find(Fonctions.begin(), Fonctions.end(), fonction);
    const int ligne = i == Fonctions.end() ? 1 : int(i - Fonctions.begin()) + 1;
    ListeFonctionAgent->ViderSelection();
    ListeFonctionAgent->SelectionnerLigne(ligne);
    ListeFonctionAgent->MontrerSelection();
    ListeFonctionAgentSurSelection();
}

// Searches the members now listed, so SelectionnerFonction must come first. For 0 or a person not
// found there, nothing is selected and PersonneChoisie keeps the 0 left by the function's
// selection.
void TFicheSelectionAgent::SelectionnerPersonne(uint32_t personne) {
    const auto i = std::find(Personnes.begin(), Personnes.end(), personne);
    if (personne == 0 || i == Personnes.end()) return;
    ListeAgent->ViderSelection();
    ListeAgent->SelectionnerLigne(int(i - Personnes.begin()) + 1);
    ListeAgent->MontrerSelection();
    PersonneChoisie = personne;
}

bool ChoisirFonctionOuAgent(uint32_t& fonction, uint32_t& personne) {
    // Filling and painting the lists moves the current record of both tables; the guards are there
    // to give the caller its position back.
    TPositionSauvee professeurs(UniteProfesseurs().Table()), agents(UniteAgents().Table());
    LibererFicheSelectionAgent();
    FicheSelectionAgent = new TFicheSelectionAgent();
    TFicheSelectionAgent* f = FicheSelectionAgent;
    f->SelectionnerFonction(fonction);
    f->SelectionnerPersonne(personne);
    f->SetModalResult(vcl::mrNone);
    f->PlaceOnShow();
    int32_t resultat = f->ShowModal();
    QApplication::processEvents();
    if (vcl::Application().Terminated()) resultat = vcl::mrCancel;
    // Events handled just before may have destroyed the form, so its fields are read only while
    // the global still points to it.
    const bool valide = resultat == vcl::mrOk && FicheSelectionAgent == f;
    if (valide) {
        fonction = f->FonctionChoisie;
        personne = f->PersonneChoisie;
    }
    // The form is not deleted here but registered as open; the next opening or the finalisation
    // frees it.
    if (FicheSelectionAgent == f) InscrireFicheOuverte(f, &FicheSelectionAgent);
    return valide;
}

void AfficherPanelSelectionAgent(QWidget* hote) {
    // a new docking starts from a new form
    ecranSelectionAgent.Retirer();
    // Freed after Retirer, which gives the lent panel back to the form; the finalisation keeps the
    // same order.
    LibererFicheSelectionAgent();
    ecranSelectionAgent.Afficher(hote);
}

void RetirerPanelSelectionAgent() { ecranSelectionAgent.Retirer(); }

void FinaliserSelectionPersonnelPunition() {
    ecranSelectionAgent.Finaliser();
    LibererFicheSelectionAgent();
}

} // namespace tvl
