/*
 * Runs a modal form in which the user picks a follow-up action, a staff member, optionally a
 * guardian, and types a comment, then returns the picks in a plain structure without writing any
 * record. SaisirActionDeSuivi drives it: it builds the form, Remplir loads the row vectors and
 * preselects, the modal loop runs, and Choix reads the selections back. The lists hold no data of
 * their own; their column callbacks index the form's vectors at paint time, so vectors and row
 * counts must change together. Reading and drawing move the shared tables' current record, hence
 * the saved positions. The form outlives the call and is freed by the next one or by
 * FinaliserSaisieActionSuivi.
 */
#include "schoollife/followup/SaisieActionSuivi.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "controls/CoquillePourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclGrille.h"
#include "dialogs/ElementsDialogue.h"
#include "foundation/ArrayInstances.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"

namespace tvl {

// Holds at most one form. It doubles as a liveness test: the destructor clears it, so code that
// kept its own pointer compares the two before touching the form.
TFicheSaisieActionDeSuivi* FicheSaisieActionDeSuivi = nullptr;

namespace {

using vcl::TRect;

// Sizes in pixels, from which CalculTailleFenetre derives the whole window; changing one here
// moves everything placed after it.
constexpr int kHauteurLigneActionSuivi = 19, kHauteurTitreActionSuivi = 20, kHauteurListeActionSuivi = 190,
              kLargeurIconeActionSuivi = 50, kLargeurLibelleActionSuivi = 150, kLargeurPersonneActionSuivi = 200,
              kHauteurCommentaireActionSuivi = 46, kHauteurBoutonsActionSuivi = 33, kMargeActionSuivi = 4;
// Colours are in VCL order, blue in the high byte and red in the low one, so 0x00FF0000 is pure
// blue.
constexpr uint32_t kFondDefautActionSuivi = 0x00E1E1E1, kBleuReceptionActionSuivi = 0x00FF0000, kCouleurModifierActionSuivi = 0x00F0C8A4;
constexpr int kLargeurModifierActionSuivi = 60;
// Where the window goes from its anchor.
constexpr int kDecalageAncreActionSuivi = 225, kAuDessusAncreActionSuivi = 12;
// Both limits apply twice, as the entry limit and again by substr in Choix. The second cut matters
// for guardian names, which Remplir loads from the records at full length.
constexpr size_t kLongueurInterlocuteurActionSuivi = 20, kLongueurCommentaireActionSuivi = 50;

// Common settings of the four lists. With no fixed row, grid row 0 is the first data row, while
// the selection calls count from 1; the code below converts between the two.
TVyxSortedStringList* ListeActionSuiviCree(QWidget* parent, const char* nom) {
    TVyxSortedStringList* l = vcl::Child<TVyxSortedStringList>(parent, nom);
    l->Liste->SetColor(vcl::clWhite);
    l->Liste->SetFixedRows(0);
    l->Liste->SetFixedCols(0);
    l->Liste->SetScrollBars(TScrollStyle::ssVertical);
    l->Liste->SetOptions(static_cast<TListOptions>(goFixedHorzLine | goFixedVertLine | goHorzLine | goVertLine | goThumbTracking));
    l->Liste->SetDefaultRowHeight(kHauteurLigneActionSuivi);
    // a double click: validation on an action, the in-place entry on a guardian; a second click on the
    // chosen row gives the choice up in the selection handlers (a preselected row is not chosen yet)
    l->Liste->SetVyxOptions(AvecModification);
    // These four hooks touch no table: the rows come from the form's vectors and the count given
    // to DefinirNombreLignes, so there is no record to step to, save or restore.
    l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    l->SurSauverPointeurs = [](vcl::TObject*) {};
    l->SurRestaurerPointeurs = [](vcl::TObject*) {};
    return l;
}

// Selection overrides both colours, so a chosen reception row turns white on navy instead of blue.
// It fills the whole rectangle and therefore has to run before the text or picture is drawn.
void FondCelluleActionSuivi(vcl::TCanvas& c, const TRect& r, TListVyxDrawState etat, uint32_t fond, uint32_t texte) {
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : fond;
    c.Font.SetColor(choisie ? vcl::clWhite : texte);
    c.FillRect(r);
}

void TexteActionSuivi(TVyxCustomList* liste, TRect& r, TListVyxDrawState etat, const std::string& texte) {
    FondCelluleActionSuivi(liste->Canvas(), r, etat, vcl::clWhite, vcl::clBlack);
    DessinerTexteCellule(liste->Canvas(), r, 2, 0, texte, vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
}

} // namespace

// Looks the action up again at each paint, so a changed label shows at the next redraw. Action 0
// is handled before any table access; a record number that can't be reached draws nothing.
void DessinerCelluleActionSuivi(TVyxCustomList* liste, int colonne, TRect& r, TListVyxDrawState etat, uint32_t action,
                                const std::string& aucune) {
    auto& c = liste->Canvas();
    const uint32_t format = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
    if (action == 0) {
        FondCelluleActionSuivi(c, r, etat, kFondDefautActionSuivi, vcl::clBlack);
        if (colonne == 1) DessinerTexteCellule(c, r, 2, 0, aucune, format);
        return;
    }
    TTableStockage* t = UniteActionsDeSuivi().Table();
    if (!t) return;
    // Painting can happen in the middle of another walk of this table, so the current record is
    // put back on every way out.
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, action)) return;
    // The reads below, the built-in test and the icon included, take no record number: they depend
    // on the record just reached.
    const ActionDeSuivi a = ActionDeSuiviCourante();
    FondCelluleActionSuivi(c, r, etat, ActionDeSuiviEstPredefinie() ? kFondDefautActionSuivi : vcl::clWhite,
                           a.Envoi ? vcl::clBlack : kBleuReceptionActionSuivi);
    if (colonne == 0) {
        const IconeActionDeSuivi icone = ActionDeSuiviIcone();
        const QImage image = ImageActionDeSuivi(icone.Image);
        // The picture is centred on the row's height: 15 pixels high in a 19 pixel row, it starts
        // (19 - 15) / 2 = 2 pixels down. Without a picture the icon's text takes its place.
        if (!image.isNull()) c.Draw(r.Left + 2, r.Top + (r.Height() - image.height()) / 2, image);
        else DessinerTexteCellule(c, r, 2, 0, icone.Texte, format);
    } else {
        DessinerTexteCellule(c, r, 2, 0, a.Libelle.Texte(), format);
    }
}

namespace {

std::string NomAgentActionSuivi(uint32_t agent) {
    std::string nom;
    FormaterNomAgent(agent, 2, false, false, nom);
    return nom;
}

// The form is taken off the list of open forms while it still exists, then deleted. With no form
// it does nothing, so repeated calls are harmless.
void LibererFicheSaisieActionSuivi() {
    if (!FicheSaisieActionDeSuivi) return;
    DesinscrireFicheOuverte(FicheSaisieActionDeSuivi);
    delete FicheSaisieActionDeSuivi;
    FicheSaisieActionDeSuivi = nullptr;
}

// Row number of the first selected row, counted from 1, or 0 when nothing is selected; callers
// subtract 1 to index their vector.
int LigneChoisieActionSuivi(TVyxSortedStringList* l) { return l->NombreLignesSelectionnees() > 0 ? l->LigneSelectionnee(1) : 0; }

} // namespace

TVyxPanel* PanneauActionSuivi(QWidget* parent, const char* nom, const std::string& titre) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetCaption(titre);
    if (!titre.empty()) p->Font().SetStyle(vcl::fsBold);
    return p;
}

void CreerBoutonsActionSuivi(TVyxPanel* panneau, vcl::TButton*& annuler, vcl::TButton*& valider) {
    annuler = new TBoutonDialogue(panneau, true);
    annuler->setObjectName("BoutonAnnuler");
    annuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    valider = new TBoutonDialogue(panneau, false);
    valider->setObjectName("BoutonValider");
    valider->SetCaption(TraduireCle("TvlConstValider"));
}

// The "none" entry goes in before the table is tested, so it is there even without a table. With
// avecAucune, a sending record 7 and a reception record 9 give envois {7} and receptions {0, 9}.
// Earlier contents of both vectors are dropped.
void LireActionsDeSuivi(std::vector<uint32_t>& envois, std::vector<uint32_t>& receptions, bool avecAucune) {
    envois.clear();
    receptions.clear();
    if (avecAucune) receptions.push_back(0);
    TTableStockage* t = UniteActionsDeSuivi().Table();
    if (!t) return;
    TPositionSauvee garde(t);
    for (bool ok = StockageAllerAuPremier(t, 5); ok; ok = StockageAllerAuSuivant(t, 5))
        (ActionDeSuiviCourante().Envoi ? envois : receptions).push_back(StockageNumeroRecordCourant(t));
}

// The callbacks keep the two pointers, not copies: the vector and the key's text must live as long
// as the list. In return, a refilled vector shows at the next paint with no need to add the
// columns again.
void AjouterColonnesActionSuivi(TVyxStringList* liste, const std::vector<uint32_t>* actions, const char* cleAucune) {
    for (int colonne = 0; colonne < 2; ++colonne)
        liste->AjouterColonne(std::to_string(colonne + 1), colonne == 0 ? kLargeurIconeActionSuivi : kLargeurLibelleActionSuivi, nullptr,
                              nullptr,
                              [actions, colonne, cleAucune](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                                  // A row below the fixed rows would turn into a huge unsigned
                                  // value, so the single comparison below covers both ends of the
                                  // range.
                                  const size_t i = size_t(row - l->FixedRows());
                                  if (i < actions->size()) DessinerCelluleActionSuivi(l, colonne, r, etat, (*actions)[i], TraduireCle(cleAucune));
                              },
                              nullptr, "");
}

// Builds the panels, lists and callbacks only; nothing has its size or rows yet. Remplir must
// follow before the form is shown, as it fills the vectors and, through Montrer, lays everything
// out.
TFicheSaisieActionDeSuivi::TFicheSaisieActionDeSuivi(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSaisieActionDeSuivi");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetHeight(-11);
    Font().SetStyle(vcl::fsBold);
    SetCaption(TraduireCle("EcnSaisieActionDeSuiviTitreFiche"));

    PanelActions = PanneauActionSuivi(this, "PanelActions", "");
    PanelTitreActions = PanneauActionSuivi(PanelActions, "PanelTitreActions", TraduireCle("EcnSaisieActionDeSuiviTitreActions"));
    PanelListeEnvoi = PanneauActionSuivi(PanelActions, "PanelListeEnvoi", "");
    PanelTitreEnvoi = PanneauActionSuivi(PanelListeEnvoi, "PanelTitreEnvoi", TraduireCle("EcnSaisieActionDeSuiviTitreEnvoi"));
    PanelModifierEnvoi = PanneauActionSuivi(PanelListeEnvoi, "PanelModifierEnvoi", TraduireCle("TvlConstModifier"));
    ListeEnvoi = ListeActionSuiviCree(PanelListeEnvoi, "ListeEnvoi");
    PanelListeReception = PanneauActionSuivi(PanelActions, "PanelListeReception", "");
    PanelTitreReception =
            PanneauActionSuivi(PanelListeReception, "PanelTitreReception", TraduireCle("EcnSaisieActionDeSuiviTitreReception"));
    PanelModifierReception = PanneauActionSuivi(PanelListeReception, "PanelModifierReception", TraduireCle("TvlConstModifier"));
    ListeReception = ListeActionSuiviCree(PanelListeReception, "ListeReception");
    // The two "Modifier" captions are panels that act as links. One callback serves both, and the
    // captured panel tells which kind of action to edit.
    for (TVyxPanel* p : {PanelModifierEnvoi, PanelModifierReception}) {
        p->SetColor(kCouleurModifierActionSuivi);
        p->Font().SetStyle(0);
        p->SetCursor(vcl::crHandPoint);
        p->OnMouseUp = [this, p](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int, int) {
            if (b == vcl::TMouseButton::mbLeft) ModifierListeActions(p == PanelModifierEnvoi);
        };
    }

    PanelResponsables = PanneauActionSuivi(this, "PanelResponsables", "");
    PanelTitreResponsables =
            PanneauActionSuivi(PanelResponsables, "PanelTitreResponsables", TraduireCle("EcnSaisieActionDeSuiviTitreResponsables"));
    PanelListeResponsableAdministratif = PanneauActionSuivi(PanelResponsables, "PanelListeResponsableAdministratif", "");
    PanelTitreResponsableAdministratif =
            PanneauActionSuivi(PanelListeResponsableAdministratif, "PanelTitreResponsableAdministratif",
                               TraduireCle("EcnSaisieActionDeSuiviTitreResponsableAdministratif"));
    ListeResponsableAdministratif = ListeActionSuiviCree(PanelListeResponsableAdministratif, "ListeResponsableAdministratif");
    PanelListeResponsableEleve = PanneauActionSuivi(PanelResponsables, "PanelListeResponsableEleve", "");
    PanelTitreResponsableEleve = PanneauActionSuivi(PanelListeResponsableEleve, "PanelTitreResponsableEleve",
                                                    TraduireCle("EcnSaisieActionDeSuiviTitreResponsableEleve"));
    ListeResponsableEleve = ListeActionSuiviCree(PanelListeResponsableEleve, "ListeResponsableEleve");


    PanelBas = PanneauActionSuivi(this, "PanelBas", "");
    PanelTitreCommentaire = PanneauActionSuivi(PanelBas, "PanelTitreCommentaire", TraduireCle("EcnSaisieActionDeSuiviTitreCommentaire"));
    Commentaire = vcl::Child<vcl::TCustomEdit>(PanelBas, "Commentaire");
    Commentaire->SetMaxLength(int(kLongueurCommentaireActionSuivi));
    Commentaire->Font().SetStyle(0);

    PanelBoutons = PanneauActionSuivi(this, "PanelBoutons", "");
    CreerBoutonsActionSuivi(PanelBoutons, BoutonAnnuler, BoutonValider);
    // Enter in the lists validates, when Validate is enabled
    BoutonValider->setDefault(true);
    // Without focus of their own, the buttons leave the keyboard in the list or comment being used
    // when they are clicked.
    for (vcl::TButton* b : {BoutonAnnuler, BoutonValider}) b->setFocusPolicy(Qt::NoFocus);
    BoutonAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    BoutonValider->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrOk); };

    ListeEnvoi->SurSelection = [this](vcl::TObject*) { ListeActionsSurSelection(false); };
    ListeReception->SurSelection = [this](vcl::TObject*) { ListeActionsSurSelection(true); };
    ListeResponsableAdministratif->SurSelection = [this](vcl::TObject*) { ListeAgentsSurSelection(); };
    ListeResponsableEleve->SurSelection = [this](vcl::TObject*) { ListeResponsablesSurSelection(); };
    // a double click or Enter on an action validates, when the choice allows it
    for (TVyxSortedStringList* l : {ListeEnvoi, ListeReception})
        l->SurRequeteModification = [this](vcl::TObject*, TListCoord) {
            if (BoutonValider->isEnabled()) SetModalResult(vcl::mrOk);
            return false;
        };

    AjouterColonnesActionSuivi(ListeEnvoi->Liste, &ActionsEnvoi, "EcnSaisieActionDeSuiviAucune");
    AjouterColonnesActionSuivi(ListeReception->Liste, &ActionsReception, "EcnSaisieActionDeSuiviAucune");
    // Agents holds record numbers only; the name is formatted at each paint. A row past the
    // vector's end is painted blank.
    ListeResponsableAdministratif->AjouterColonne(
            "1", kLargeurPersonneActionSuivi, nullptr, nullptr,
            [this](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                const size_t i = size_t(row - l->FixedRows());
                TexteActionSuivi(l, r, etat, i < Agents.size() ? NomAgentActionSuivi(Agents[i]) : std::string());
            },
            nullptr, "");
    ListeResponsableEleve->AjouterColonne(
            "1", kLargeurPersonneActionSuivi, nullptr, nullptr,
            [this](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                const size_t i = size_t(row - l->FixedRows());
                TexteActionSuivi(l, r, etat, i < Responsables.size() ? Responsables[i] : std::string());
            },
            [this](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
                // EditerResponsable runs the whole entry itself, so the list is told not to go on
                // with its own.
                continuer = false;
                EditerResponsable(row);
            },
            "");
}

// The test keeps the destruction of one form from clearing a pointer that already designates
// another.
TFicheSaisieActionDeSuivi::~TFicheSaisieActionDeSuivi() {
    if (FicheSaisieActionDeSuivi == this) FicheSaisieActionDeSuivi = nullptr;
}

// The order matters: vectors, then row counts, then preselection, then the state of the choice,
// and the layout last because it depends on which lists are shown.
void TFicheSaisieActionDeSuivi::Remplir(const DemandeActionSuivi& d) {
    LireActionsDeSuivi(ActionsEnvoi, ActionsReception, true);
    Agents.clear();
    Responsables.clear();
    if (UniteAgents().Table())
        AgentsParcourirSaufInspecteurs(
                [this](void*) {
                    Agents.push_back(StockageNumeroRecordCourant(UniteAgents().Table()));
                    return false;
                },
                nullptr);
    // "Autre" is always row 1, even without a pupil or guardians. Blocks with an empty name are
    // skipped, so a row doesn't give a guardian's rank: with only the second block filled, that
    // guardian is on row 2, where the first one would otherwise be.
    if (d.AvecResponsables) {
        Responsables.push_back(TraduireCle("EcnSaisieActionDeSuiviAutre"));
        const auto eleve = d.Eleve ? LireEnregistrement<Eleve>(d.Eleve) : std::nullopt;
        const auto r = eleve && eleve->Responsables ? LireEnregistrement<tvl::Responsables>(eleve->Responsables) : std::nullopt;
        for (uint32_t rang = 1; r && rang <= 2; ++rang) {
            const BlocResponsable& b = r->R[rang - 1];
            if (b.Nom.Texte().empty()) continue;
            std::string civilite;
            LireChampResponsableDe(eleve->Responsables, ChampResponsable::Civilite, rang, civilite);
            Responsables.push_back(civilite.empty() ? b.Nom.Texte() : civilite + " " + b.Nom.Texte());
        }
    }
    // Old selections go before the row counts change, so that none refers to a row that no longer
    // exists.
    for (TVyxSortedStringList* l : {ListeEnvoi, ListeReception, ListeResponsableAdministratif, ListeResponsableEleve}) l->ViderSelection();
    ListeEnvoi->DefinirNombreLignes(int(ActionsEnvoi.size()), 2, 0);
    ListeReception->DefinirNombreLignes(int(ActionsReception.size()), 2, 0);
    ListeResponsableAdministratif->DefinirNombreLignes(int(Agents.size()), 2, 0);
    ListeResponsableEleve->DefinirNombreLignes(int(Responsables.size()), 2, 0);

    // Takes an index counted from 0 and selects the list's row counted from 1; -1, the value
    // indice returns when nothing matches, selects nothing.
    auto selectionner = [](TVyxSortedStringList* l, long i) {
        if (i < 0) return;
        l->SelectionnerLigne(int(i) + 1);
        l->MontrerSelection();
    };
    auto indice = [](const auto& v, const auto& x) -> long {
        const auto it = std::find(v.begin(), v.end(), x);
        return it == v.end() ? -1 : long(it - v.begin());
    };
    // The reception list is tried only if the sending list selected nothing, which keeps a single
    // action selected across the two. Action 0 means no preselection, so the "none" row is never
    // preselected from here.
    if (d.Action != 0) {
        if (d.Envoi) selectionner(ListeEnvoi, indice(ActionsEnvoi, d.Action));
        if (d.Reception && ListeEnvoi->NombreLignesSelectionnees() == 0) selectionner(ListeReception, indice(ActionsReception, d.Action));
    }
    // An agent who is not among the listed rows, such as an inspector, simply leaves the staff
    // list without a selection.
    const uint32_t agent = d.Agent ? d.Agent : AgentDeCodeUtilisateur(CodeUtilisateurCourant);
    if (agent) selectionner(ListeResponsableAdministratif, indice(Agents, agent));
    if (d.AvecResponsables && !d.Interlocuteur.empty()) {
        // the guardian's text as the user typed it, whatever its case
        const auto it = std::find_if(Responsables.begin(), Responsables.end(),
                                     [&](const std::string& r) { return ComparerTextes(r, d.Interlocuteur) == 0; });
        if (it != Responsables.end()) selectionner(ListeResponsableEleve, long(it - Responsables.begin()));
    }
    ChoixObligatoire = d.ChoixObligatoire;
    // the choice starts afresh: what the lists show preselected counts once validated
    ActionChoisie = -1;
    // Resetting after the preselection makes the first click on a preselected row confirm it; only
    // the second click withdraws it. For a compulsory choice, Validate likewise stays disabled
    // until a click, even when an action is preselected.
    AgentChoisi = ResponsableChoisi = 0;
    BoutonValider->setEnabled(!ChoixObligatoire);
    Montrer(d.Envoi, d.Reception, d.AvecResponsables);
}

// Editing the kinds can shift rows and change records, so the old selection no longer means
// anything and is dropped. The staff and guardian lists keep theirs.
void TFicheSaisieActionDeSuivi::RemplirActions() {
    LireActionsDeSuivi(ActionsEnvoi, ActionsReception, true);
    for (TVyxSortedStringList* l : {ListeEnvoi, ListeReception}) l->ViderSelection();
    ListeEnvoi->DefinirNombreLignes(int(ActionsEnvoi.size()), 2, 0);
    ListeReception->DefinirNombreLignes(int(ActionsReception.size()), 2, 0);
    ListeEnvoi->Invalidate();
    ListeReception->Invalidate();
    ActionChoisie = -1;
    BoutonValider->setEnabled(!ChoixObligatoire);
}

// edition_ blocks a second opening and also tells event() that the activation lost to the editor
// must not cancel this form. It is lowered only once the lists have been read again.
void TFicheSaisieActionDeSuivi::ModifierListeActions(bool envoi) {
    if (edition_ || !OrientationEcrans.EditionActionsDeSuiviOfferte()) return;
    edition_ = true;
    actif_ = false;
    // the menus are not refreshed under the editor
    const auto rafraichir = CoquilleEcrans.RafraichissementMenus;
    // The callback is replaced by one that does nothing while the editor runs; the copy taken
    // above is put back right after.
    CoquilleEcrans.RafraichissementMenus = [] {};
    OrientationEcrans.EditerListeActionsDeSuivi(this, envoi);
    CoquilleEcrans.RafraichissementMenus = rafraichir;
    RemplirActions();
    edition_ = false;
    // Getting the activation back raises actif_ again through event(), and from then on moving to
    // another window cancels as before.
    activateWindow();
}

// Visibility is set first because CalculTailleFenetre reads it to decide which lists take up room.
// The staff list is always shown.
void TFicheSaisieActionDeSuivi::Montrer(bool envoi, bool reception, bool responsables) {
    const bool modifier = OrientationEcrans.EditionActionsDeSuiviOfferte();
    PanelModifierEnvoi->setVisible(modifier);
    PanelModifierReception->setVisible(modifier);
    PanelListeEnvoi->setVisible(envoi);
    PanelListeReception->setVisible(reception);
    PanelListeResponsableEleve->setVisible(responsables);
    PanelTitreActions->SetCaption(TraduireCle(envoi && reception ? "EcnSaisieActionDeSuiviTitreActions"
                                                                 : "EcnSaisieActionDeSuiviTitreActionsReduit"));
    CalculTailleFenetre();
}

// Worked example with all four lists: each is 220 wide, each block 220 + 8 + 220 = 448, the window
// 448 + 448 + 16 = 912. Blocks are 20 + 210 = 230 high, the comment panel starts at 238, the
// buttons at 284, and the client height is 317.
void TFicheSaisieActionDeSuivi::CalculTailleFenetre() {
    const int largeurActions = kLargeurIconeActionSuivi + kLargeurLibelleActionSuivi + 20;
    const int largeurPersonne = kLargeurPersonneActionSuivi + 20;
    const int hauteurListe = kHauteurTitreActionSuivi + kHauteurListeActionSuivi;
    auto placer = [&](TVyxPanel* panneau, TVyxPanel* titre, TVyxSortedStringList* liste, int gauche, int largeur) {
        panneau->SetBounds(gauche, kHauteurTitreActionSuivi, largeur, hauteurListe);
        titre->SetBounds(0, 0, largeur, kHauteurTitreActionSuivi);
        liste->SetBounds(0, kHauteurTitreActionSuivi, largeur, kHauteurListeActionSuivi);
    };
    for (TVyxPanel* p : {PanelModifierEnvoi, PanelModifierReception}) {
        // Sits at the right end of the list's title, from 160 to 220 across. The title panel spans
        // the full width, so this one has to be raised above it.
        p->SetBounds(largeurActions - kLargeurModifierActionSuivi, 2, kLargeurModifierActionSuivi, kHauteurTitreActionSuivi - 4);
        p->BringToFront();
    }
    // each block as wide as its visible lists, with a gap between two
    int x = 0;
    for (auto [panneau, titre, liste] : {std::tuple{PanelListeEnvoi, PanelTitreEnvoi, ListeEnvoi},
                                         std::tuple{PanelListeReception, PanelTitreReception, ListeReception}}) {
        // Tested relative to the parent because the form is not on the screen yet: isVisible would
        // be false for every panel and the window would come out empty.
        if (!panneau->isVisibleTo(PanelActions)) continue;
        if (x) x += kMargeActionSuivi * 2;
        placer(panneau, titre, liste, x, largeurActions);
        x += largeurActions;
    }
    // With neither action list shown x is 0; the block then keeps the width of one list, 220, so
    // its title still has room.
    const int largeurBlocActions = std::max(x, largeurActions);
    x = 0;
    for (auto [panneau, titre, liste] :
         {std::tuple{PanelListeResponsableAdministratif, PanelTitreResponsableAdministratif, ListeResponsableAdministratif},
          std::tuple{PanelListeResponsableEleve, PanelTitreResponsableEleve, ListeResponsableEleve}}) {
        if (!panneau->isVisibleTo(PanelResponsables)) continue;
        if (x) x += kMargeActionSuivi * 2;
        placer(panneau, titre, liste, x, largeurPersonne);
        x += largeurPersonne;
    }
    const int largeurBlocResponsables = x;
    const int hauteurBlocs = kHauteurTitreActionSuivi + hauteurListe;
    PanelActions->SetBounds(kMargeActionSuivi, kMargeActionSuivi, largeurBlocActions, hauteurBlocs);
    PanelTitreActions->SetBounds(0, 0, largeurBlocActions, kHauteurTitreActionSuivi);
    // Three margins: one at the window's left edge and two as the gap between blocks. With a 448
    // block this starts at 460 and ends at 908, leaving the fourth margin on the right.
    PanelResponsables->SetBounds(kMargeActionSuivi * 3 + largeurBlocActions, kMargeActionSuivi, largeurBlocResponsables, hauteurBlocs);
    PanelTitreResponsables->SetBounds(0, 0, largeurBlocResponsables, kHauteurTitreActionSuivi);
    const int largeur = largeurBlocActions + largeurBlocResponsables + kMargeActionSuivi * 4;
    PanelBas->SetBounds(0, kMargeActionSuivi * 2 + hauteurBlocs, largeur, kHauteurCommentaireActionSuivi);
    PanelTitreCommentaire->SetBounds(kMargeActionSuivi, 0, largeur - 2 * kMargeActionSuivi, kHauteurTitreActionSuivi);
    Commentaire->SetBounds(kMargeActionSuivi, kHauteurTitreActionSuivi, largeur - 2 * kMargeActionSuivi, 22);
    PanelBoutons->SetBounds(0, PanelBas->Top() + kHauteurCommentaireActionSuivi, largeur, kHauteurBoutonsActionSuivi);
    // The pair is centred with 10 pixels between the buttons: in a 912 window they run from 291 to
    // 451 and from 461 to 621.
    BoutonAnnuler->SetBounds(largeur / 2 - 165, 4, 160, 25);
    BoutonValider->SetBounds(largeur / 2 + 5, 4, 160, 25);
    SetClientWidth(largeur);
    SetClientHeight(PanelBoutons->Top() + kHauteurBoutonsActionSuivi);
}

// Treats the two action lists as one choice: selecting in one clears the other. Clicking record 7
// stores 7, and clicking it again stores -1 and removes the selection.
void TFicheSaisieActionDeSuivi::ListeActionsSurSelection(bool reception) {
    TVyxSortedStringList* liste = reception ? ListeReception : ListeEnvoi;
    TVyxSortedStringList* autre = reception ? ListeEnvoi : ListeReception;
    const std::vector<uint32_t>& actions = reception ? ActionsReception : ActionsEnvoi;
    const int ligne = LigneChoisieActionSuivi(liste);
    // A call with no row selected leaves the choice as it is, including one that might arise while
    // a selection is being cleared.
    if (ligne == 0 || size_t(ligne) > actions.size()) return;
    autre->ViderSelection();
    autre->Invalidate();
    const uint32_t action = actions[size_t(ligne - 1)];
    // The comparison is made in 64 bits because record numbers fill 32 unsigned bits and 0 is the
    // "none" row, so -1 stays free for no choice.
    if (ActionChoisie == int64_t(action)) {
        ActionChoisie = -1;
        liste->ViderSelection();
        liste->Invalidate();
        BoutonValider->setEnabled(!ChoixObligatoire);
        return;
    }
    ActionChoisie = action;
    // The "none" row does not satisfy a compulsory choice: it is selected and stored, but Validate
    // stays disabled.
    BoutonValider->setEnabled(!ChoixObligatoire || action != 0);
}

namespace {

// The chosen row clicked again: none chosen.
void ChoisirLigneActionSuivi(TVyxSortedStringList* liste, int& choisie) {
    const int ligne = LigneChoisieActionSuivi(liste);
    // The test on ligne keeps an empty selection, 0, from matching a choice of 0 and passing for a
    // second click.
    if (ligne > 0 && ligne == choisie) {
        liste->ViderSelection();
        liste->Invalidate();
        choisie = 0;
        return;
    }
    choisie = ligne;
}

} // namespace

void TFicheSaisieActionDeSuivi::ListeAgentsSurSelection() { ChoisirLigneActionSuivi(ListeResponsableAdministratif, AgentChoisi); }

void TFicheSaisieActionDeSuivi::ListeResponsablesSurSelection() { ChoisirLigneActionSuivi(ListeResponsableEleve, ResponsableChoisi); }

// Changes only the text in the form's vector, never the guardian's record; "Autre" can be typed
// over like any other row. The entry works on a copy, so an abandoned one leaves the row as it
// was.
void TFicheSaisieActionDeSuivi::EditerResponsable(int ligne) {
    const size_t i = size_t(ligne - ListeResponsableEleve->Liste->FixedRows());
    if (i >= Responsables.size()) return;
    // Validate is the default button, so the Enter that ends the entry could otherwise close the
    // form. Its earlier state is restored rather than forced on, since a compulsory choice may
    // still be missing.
    const bool valider = BoutonValider->isEnabled();
    BoutonValider->setEnabled(false);
    EditionResponsable = true;
    std::string texte = Responsables[i];
    TypeToucheDeValidation touche = tvRetour;
    if (SaisirDansCelluleListe(*ListeResponsableEleve->Liste, TTypeDonnee::tdChaine, 0, ligne, int(kLongueurInterlocuteurActionSuivi),
                               true, false, nullptr, touche, texte))
        Responsables[i] = texte.substr(0, kLongueurInterlocuteurActionSuivi);
    EditionResponsable = false;
    BoutonValider->setEnabled(valider);
    ListeResponsableEleve->Invalidate();
}

// Reads the lists' selections, not ActionChoisie or the other click state, so a preselected row
// counts even if it was never clicked. AvecAction tells the "none" row, where Action is 0, from no
// row at all.
ChoixActionSuivi TFicheSaisieActionDeSuivi::Choix() const {
    ChoixActionSuivi c;
    // A hidden list counts as having no selection. Visibility relative to the parent still answers
    // correctly once the form has left the screen, which is when the caller asks.
    const int envoi = PanelListeEnvoi->isVisibleTo(PanelActions) ? LigneChoisieActionSuivi(ListeEnvoi) : 0;
    const int reception = PanelListeReception->isVisibleTo(PanelActions) ? LigneChoisieActionSuivi(ListeReception) : 0;
    if (envoi > 0 && size_t(envoi) <= ActionsEnvoi.size()) {
        c.AvecAction = true;
        c.Action = ActionsEnvoi[size_t(envoi - 1)];
    } else if (reception > 0 && size_t(reception) <= ActionsReception.size()) {
        c.AvecAction = true;
        c.Reception = true;
        c.Action = ActionsReception[size_t(reception - 1)];
    }
    const int agent = LigneChoisieActionSuivi(ListeResponsableAdministratif);
    if (agent > 0 && size_t(agent) <= Agents.size()) c.Agent = Agents[size_t(agent - 1)];
    const int responsable = PanelListeResponsableEleve->isVisibleTo(PanelResponsables) ? LigneChoisieActionSuivi(ListeResponsableEleve) : 0;
    if (responsable > 0 && size_t(responsable) <= Responsables.size())
        c.Interlocuteur = Responsables[size_t(responsable - 1)].substr(0, kLongueurInterlocuteurActionSuivi);
    c.Commentaire = Commentaire->Text().substr(0, kLongueurCommentaireActionSuivi);
    return c;
}

// Activation changes that come while the form is being shown are ignored: actif_ is lowered on
// Show and raised only by an activation of the visible form. The event goes on to the base class
// in every case.
bool TFicheSaisieActionDeSuivi::event(QEvent* e) {
    if (e->type() == QEvent::Show) actif_ = false;
    if (e->type() == QEvent::WindowActivate && isVisible()) actif_ = true;
    // another window taken: the choice is cancelled
    if (e->type() == QEvent::WindowDeactivate && actif_ && !edition_) {
        actif_ = false;
        // A result already set is kept: closing after Validate also loses the activation, and must
        // not turn into a cancel.
        if (ModalResult() == vcl::mrNone) SetModalResult(vcl::mrCancel);
        if (isVisible()) Hide();
    }
    return vcl::TForm::event(e);
}

// On a 1920 by 1080 screen, a 912 by 350 window for an anchor at (1500, 300) first tries 1725;
// 1725 + 912 passes 1920, so it goes to 1725 - 912 = 813, with its top at 288.
QPoint PlacerSaisieActionSuivi(const QRect& ancre, const QSize& taille, const QRect& ecran) {
    const int point = ancre.left() + kDecalageAncreActionSuivi;
    // QRect::right() is left + width - 1, hence the + 1 to get the real edge; bottom() below
    // follows the same rule.
    int x = point + taille.width() <= ecran.right() + 1 ? point : point - taille.width();
    // Neither side fits: on a 1280 wide screen with the anchor at 400, the point is 625, the right
    // side ends at 1537 and the left one starts at -287, so x becomes (1280 - 912) / 2 = 184.
    if (x < ecran.left() || x + taille.width() > ecran.right() + 1) x = ecran.left() + (ecran.width() - taille.width()) / 2;
    int y = ancre.top() - kAuDessusAncreActionSuivi;
    if (ancre.top() <= 0 || y < ecran.top() || y + taille.height() > ecran.bottom() + 1)
        y = ecran.top() + (ecran.height() - taille.height()) / 2;
    return {x, y};
}

// When it returns false, choix is left as the caller passed it. The table positions saved on entry
// are restored on return, whatever the form's reads and paints did.
bool SaisirActionDeSuivi(const DemandeActionSuivi& demande, ChoixActionSuivi& choix) {
    TPositionSauvee agents(UniteAgents().Table()), actions(UniteActionsDeSuivi().Table());
    LibererFicheSaisieActionSuivi();
    FicheSaisieActionDeSuivi = new TFicheSaisieActionDeSuivi();
    TFicheSaisieActionDeSuivi* f = FicheSaisieActionDeSuivi;
    f->Remplir(demande);
    if (demande.Ancre) {
        // Taken as a value before the form is shown, so the placing callback does not need the
        // anchor widget to exist any more.
        const QRect ancre(demande.Ancre->mapToGlobal(QPoint(0, 0)), demande.Ancre->size());
        // Turns off the screen centring set by the constructor, which would compete with the move
        // made in OnShow.
        f->Position = vcl::TPosition::poDesigned;
        // placed once shown, when the frame's size is known
        f->OnShow = [f, ancre](vcl::TObject*) {
            const TRect bureau = vcl::Screen().Desktop();
            const QRect ecran(bureau.Left, bureau.Top, bureau.Width(), bureau.Height());
            const QPoint coin = PlacerSaisieActionSuivi(ancre, f->frameGeometry().size(), ecran);
            f->move(coin);
        };
    }
    f->SetModalResult(vcl::mrNone);
    if (f->PanelListeEnvoi->isVisibleTo(f)) f->ListeEnvoi->Liste->SetFocus();
    int32_t resultat = f->ShowModal();
    // Events still pending are handled here and may destroy the form, which is why f is compared
    // with the global pointer before each later use.
    QApplication::processEvents();
    if (vcl::Application().Terminated()) resultat = vcl::mrCancel;
    const bool valide = resultat == vcl::mrOk && FicheSaisieActionDeSuivi == f;
    if (valide) choix = f->Choix();
    // The form is kept after the call, hidden, and entered in the list of open forms only if it
    // still exists; LibererFicheSaisieActionSuivi takes it off again before deleting it.
    if (FicheSaisieActionDeSuivi == f) InscrireFicheOuverte(f, &FicheSaisieActionDeSuivi);
    return valide;
}

void FinaliserSaisieActionSuivi() { LibererFicheSaisieActionSuivi(); }

} // namespace tvl
