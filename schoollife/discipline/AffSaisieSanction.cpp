// The sanctions of the pupils selected in the docked pupil panel: one sorted list with a creation
// row, the date changed in place, deletion of every selected sanction, the entry window docked below
// for the selected sanctions, the single pupil's contacts, guardians and photo.
#include "schoollife/discipline/AffSaisieSanction.h"

#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnResponsablesEleve.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/discipline/CreationSanction.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/ImpFichesDiscipline.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/ListesElevesDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "schoollife/discipline/OutilsSanctions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

using namespace vcl;

namespace {

// DT_NOPREFIX keeps an ampersand in a name or a label as a plain character instead of an underline
// mark.
constexpr uint32_t kFormatAffSaisieSanction = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// The column names are also the keys that TexteCelluleAffSaisieSanction and EditerCellule compare.
// A column renamed here alone would draw empty cells, and the date would no longer open for
// editing.
constexpr ColonneAffSaisieDiscipline kColonnesAffSaisieSanction[] = {
    {"ColNomEleve", 110, {80, 80, 80, 100, 130, 130, 130, 130, 130}, "EcnAffSaisieSanctionTitreEleve", nullptr, nullptr},
    {"ColDateDemandeSanction", 76, {30, 30, 30, 65, 75, 75, 75, 75, 75}, "EcnAffSaisieSanctionTitreDate", nullptr, nullptr},
    {"ColNatureSanction", 80, {50, 50, 50, 120, 150, 150, 150, 150, 150}, "EcnAffSaisieSanctionTitreSanction", nullptr, nullptr},
    {"ColMotifSanction", 80, {50, 50, 50, 120, 150, 150, 150, 150, 150}, "EcnAffSaisieSanctionTitreMotif", nullptr, nullptr},
};

// Row positions count from 1 in these hooks, and 0 stands for no row or no sanction.
const DescripteurAffSaisieDiscipline kDescripteurAffSaisieSanction = {
    .NomFiche = "FicheAffSaisieSanction",
    .NomListe = "ListeSanction",
    .Colonnes = kColonnesAffSaisieSanction,
    .LargeursPanneauEleves = {153, 153, 153, 220, 260, 260, 260, 260, 260},
    .EmplacementPhoto = 8,
    // without the entry right a click selects nothing: the entry window would write to it
    .OptionsSansSaisie = SansSelection,
    .CleContacts = "EcnAffSaisieSanctionContacts",
    .CleResponsables = "EcnAffSaisieSanctionResponsables",
    .CleHintPhoto = "EcnAffSaisieSanctionHintPhoto",
    .CleTitreListeGrand = "EcnAffSaisieSanctionTitreListeGrand",
    .CleTitreListePetit = "EcnAffSaisieSanctionTitreListePetit",
    .CleNouvelle = "EcnAffSaisieSanctionNouvelle",
    .CleSelectionnerEleve = "EcnAffListeSanctionSelectionnerEleve",
    .CleEvenementsDe = "EcnAffListeSanctionSanctionDe",
    .CleElevesSelectionnes = "EcnAffListeSanctionElevesSelectionnes",
    .DroitSaisie = [] { return AdministrationEcrans.AutoriseSaisieSanction(); },
    .Selectionnes = &SanctionsSelectionnees,
    .ConstruireLignes = ConstruireLignesSanctionsSelectionEleves,
    .TrierLignes = TrierLignesSanctions,
    .NombreLignes = LignesSanctionsNombre,
    .EvenementALaPosition = [](uint32_t p) {
        // A position without a row answers 0, so a caller can test the number alone.
        const auto l = LigneSanctionALaPosition(p);
        return l ? l->Sanction : 0u;
    },
    .PositionDe = PositionLigneSanction,
    .DesignerEleve = [](uint32_t eleve) {
        // The cursor moves only when the table is there; otherwise the call does nothing.
        if (TTableStockage* te = UniteEleves().Table()) StockageAllerAuRecord(te, eleve);
    },
    .DesignerEvenement = [](uint32_t sanction) {
        if (UniteSanctions().Table()) StockageAllerAuRecord(UniteSanctions().Table(), sanction);
    },
    .CreerPourEleves = CreerSanctionsElevesSelectionnes,
    .PanneauSaisie = PanneauSaisieSanction,
    .BoutonsPage = BoutonsPageSanctions,
};

EtatAffSaisieDiscipline EtatInitialAffSaisieSanction() { return {.ColonneTri = "ColDateDemandeSanction"}; }

// Defined before ecranAffSaisieSanction, whose initialiser uses it: globals of one file are
// initialised in the order of their definitions.
EtatAffSaisieDiscipline etatAffSaisieSanction = EtatInitialAffSaisieSanction();
// Null while there is no form, so the entry window's callbacks test it before each use.
TFicheAffSaisieSanction* ficheAffSaisieSanction = nullptr;
// The row routines work on whichever table was designated last. This one is therefore designated
// again before it is created, freed or read for printing.
LignesSanctionsEcran lignesAffSaisieSanction;

// Gives the text both to the drawing and to the hint, so the two agree. An unknown column name
// gives an empty text.
std::string TexteCelluleAffSaisieSanction(const LigneSanction& l, const std::string& nom) {
    if (nom == "ColNomEleve") return l.NomEleve.Texte();
    // A date of 0 or less means none and leaves the cell empty rather than showing a day counted
    // from zero.
    if (nom == "ColDateDemandeSanction") return l.DateDecision > 0 ? DateEnTexteCourt(TDateTime(l.DateDecision)) : std::string();
    if (nom == "ColNatureSanction") return l.LibelleNature.Texte();
    if (nom == "ColMotifSanction") return l.LibelleMotif.Texte();
    return {};
}

} // namespace

std::string TitreColonneAffSaisieSanction(const std::string& nom) {
    return TitreColonneAffSaisieDiscipline(kDescripteurAffSaisieSanction, nom, true);
}

// ---------------------------------------------------------------- the form

TFicheAffSaisieSanction::TFicheAffSaisieSanction(QWidget* owner)
    : TFicheAffSaisieDiscipline(kDescripteurAffSaisieSanction, etatAffSaisieSanction, owner), ListeSanction(ListeEvenements) {}

TFicheAffSaisieSanction::~TFicheAffSaisieSanction() = default;

// ---------------------------------------------------------------- the rows

void TFicheAffSaisieSanction::DessinerContenuCellule(TCanvas& c, TRect& r, uint32_t position, const std::string& nom) {
    // The row is looked up at each drawing, so a refreshed row shows after a plain Invalidate. A
    // position without a row draws nothing.
    if (const auto ligne = LigneSanctionALaPosition(position))
        DessinerTexteCellule(c, r, 2, 0, TexteCelluleAffSaisieSanction(*ligne, nom), kFormatAffSaisieSanction);
}

std::string TFicheAffSaisieSanction::InfoBulleCellule(uint32_t position, const std::string& nom) const {
    const auto l = LigneSanctionALaPosition(position);
    if (!l) return {};
    // The pupil's name gets a trailing space, so its hint is not the same string as the cell's
    // text. The other columns repeat their cell.
    return nom == "ColNomEleve" ? l->NomEleve.Texte() + " " : TexteCelluleAffSaisieSanction(*l, nom);
}

std::string TFicheAffSaisieSanction::InfoFantomeLigne(uint32_t position) const {
    const auto l = LigneSanctionALaPosition(position);
    return l ? l->LibelleNature.Texte() : std::string();
}

// Brings the entry window in line with the selection. It shows only when a row is selected and the
// fields common to the selected sanctions include the nature. It is loaded from the last selected
// row, together with the whole set and the mask of common fields.
void TFicheAffSaisieSanction::ActualiserSaisie() {
    const ChampsCommunsSanctions champs = CalculerChampsCommunsSanctions(SanctionsSelectionnees);
    const std::vector<uint32_t> choisies = SanctionsDesLignesSelectionnees();
    const bool visible = !choisies.empty() && (champs & kCommunSanctionNature);
    PanelInterfaceDeSaisie->SetVisible(visible);
    if (visible)
        if (const auto l = LigneSanctionDe(choisies.back())) ChargerSaisieSanction(*l, SanctionsSelectionnees, champs);
    // Laid out in both cases, since the panel may just have appeared or gone.
    Disposer();
}

// ---------------------------------------------------------------- deletion, creation and editing in place

bool TFicheAffSaisieSanction::SuppressionPermise(const std::vector<uint32_t>& sanctions) const {
    // The entry right covers every sanction alike: the rows themselves are not examined, only that
    // there is at least one.
    return SaisieAutorisee() && !sanctions.empty();
}

void TFicheAffSaisieSanction::SupprimerEvenements(const std::vector<uint32_t>& sanctions) {
    // The numbers go into a set of their own, because SanctionsSelectionnees is emptied before the
    // deletion runs. By then neither that set nor the list's selection names a sanction about to
    // go.
    EnsembleAffSaisieDiscipline choisies;
    for (uint32_t n : sanctions) LongSetAjouter(n, choisies.s);
    LongSetVider(SanctionsSelectionnees);
    ListeSanction->ViderSelection();
    SupprimerSanctionsSignalerRefus(choisies.s);
}

void TFicheAffSaisieSanction::CreerDepuisLigneCreation() {
    // the dialog walks the reasons and the natures: the others' cursors stay where they were
    TPositionSauvee objets(UniteObjetsDossier().Table()), natures(UniteNaturesSanction().Table());
    // The two guards above are named objects so that they live until this call has returned. As
    // temporaries they would be gone before the dialog opened.
    TFicheAffSaisieDiscipline::CreerDepuisLigneCreation();
}

void TFicheAffSaisieSanction::EditerCellule(const std::string& nom, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    // The date is the one column changed in place; for the others the call does nothing.
    if (nom == "ColDateDemandeSanction") EditerDate(liste, col, row, touche);
}

void TFicheAffSaisieSanction::EditerDate(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    // A row of the list is not yet a position in the row table, so it is converted first. A row
    // that stands for no sanction ends the edit here.
    const auto l = LigneSanctionALaPosition(PositionDeLaRangee(liste, row));
    if (!l || !SaisieAutorisee()) return;
    // False means that nothing was changed, so neither the row nor the entry window is refreshed.
    if (!ModifierDateSanctionEnPlace(liste, col, row, touche, *l)) return;
    // The row is refreshed before the entry window because ActualiserSaisie loads the window from
    // that row. The other order would show the old date there.
    ActualiserLigneSanction(l->Sanction);
    ActualiserSaisie();
    ListeSanction->Invalidate();
}

// Called back by the entry window after it has changed sanctions. The rows are refreshed, sorted,
// rebuilt in the list and selected again by sanction number, because their positions may have
// moved. A sanction at position 3 whose new date sorts it first is found again at position 1.
void TFicheAffSaisieSanction::Recharger(const LongSet& sanctions) {
    EnsembleAffSaisieDiscipline choisies;
    // The copy keeps the numbers whatever set the caller passed, since the selection is cleared
    // before they are used.
    LongSetCopier(sanctions, choisies.s);
    ListeSanction->ViderSelection();
    for (uint32_t i = 1; i <= choisies.s.Nombre; ++i) ActualiserLigneSanction(choisies.s[i]);
    // Sorting comes after the refresh, so that it compares the new values, and before Construire,
    // so that the list is built in the final order.
    TrierLignesSanctions(ListeSanction->LireColonneTri(1), "");
    Construire(false);
    SelectionnerSanctions(choisies.s);
    // The selection handler runs once here, over the complete new selection.
    ListeSurSelection();
    ListeSanction->Invalidate();
}

// ---------------------------------------------------------------- the docking

namespace {

// Ties the form to its docking. PoserSaisie opens the entry window and creates the row table, and
// Rendre frees that table. Afficher and Retirer tell the page which view is shown and borrow its
// buttons or close the entry window.
TEcranAncre<TFicheAffSaisieSanction> ecranAffSaisieSanction = EcranAffSaisieDiscipline<TFicheAffSaisieSanction>(
    &ficheAffSaisieSanction, etatAffSaisieSanction,
    {.PoserSaisie = [](TFicheAffSaisieSanction& f) {
         AppelantSaisieSanction appelant;
         appelant.Ecran = kEcranSanctionsEleves;
         appelant.Recharger = [](const LongSet& sanctions) {
             // The callbacks stay with the entry window, so they read the global pointer when
             // called instead of capturing f, a reference that would dangle once the form is gone.
             if (ficheAffSaisieSanction) ficheAffSaisieSanction->Recharger(sanctions);
         };
         appelant.Redimensionner = [] {
             if (ficheAffSaisieSanction) ficheAffSaisieSanction->Disposer();
         };
         OuvrirSaisieSanction(1, false, f.PanelContenuSaisie, std::move(appelant));
         // CreerLignesSanctions takes no argument and fills the designated table, so the
         // designation must come first.
         DesignerLignesSanctions(&lignesAffSaisieSanction);
         CreerLignesSanctions();
     },
     // the page knows which of its sub-screens is docked
     .Afficher =
         [](TFicheAffSaisieSanction& f) {
             DefinirSousEcranSanctionsCourant(1);
             EmprunterBoutonsPageSanctions(f.PanelBoutons);
         },
     .Retirer =
         [] {
             DefinirSousEcranSanctionsCourant(0);
             FermerSaisieSanction();
         },
     .Rendre =
         [] {
             RendreBoutonsPageSanctions();
             // Designated again before the release, as another table may have been designated
             // since. Without this the release could hit the wrong one.
             DesignerLignesSanctions(&lignesAffSaisieSanction);
             LibererLignesSanctions();
             // Leaves no designation pointing at the table just freed.
             DesignerLignesSanctions(nullptr);
         }});

} // namespace

TFicheAffSaisieSanction* FicheAffSaisieSanction() { return ecranAffSaisieSanction.FicheAffichee(); }

void ActiverAffSaisieSanction(QWidget* hote) { ActiverAffSaisieDiscipline(ecranAffSaisieSanction, etatAffSaisieSanction, hote); }
void DesactiverAffSaisieSanction() { ecranAffSaisieSanction.Retirer(); }
void ActualiserAffSaisieSanction() { ActualiserAffSaisieDiscipline(ecranAffSaisieSanction); }
void RedimensionnerAffSaisieSanction() { RedimensionnerAffSaisieDiscipline(ecranAffSaisieSanction); }
// Reads the flag in the view's state, whereas FicheAffSaisieSanction asks the docking for the form
// itself.
bool AffSaisieSanctionAffichee() { return etatAffSaisieSanction.Affichee; }

bool LireSelectionSanctionsEleves(LongSet& ensemble) {
    return LireSelectionAffSaisieDiscipline(ecranAffSaisieSanction, lignesAffSaisieSanction.has_value(), ensemble);
}

void InitialiserAffSaisieSanction() {
    etatAffSaisieSanction = EtatInitialAffSaisieSanction();
}

// The docking is finished first, while the state still describes it; only then does the state go
// back to its initial values.
void FinaliserAffSaisieSanction() {
    ecranAffSaisieSanction.Finaliser();
    etatAffSaisieSanction = EtatInitialAffSaisieSanction();
}

// Gathers what the printing dialog needs: every row of the view, and the selected ones as
// positions from 1. With sanctions 41, 57 and 63 in the rows and 57 selected, Lignes has three
// entries and Selection holds 2. Without a form or a row table the request stays empty but is
// still marked as one for sanctions.
DemandeImpFichesDiscipline DemandeImpFichesSanctionsEcran() {
    DemandeImpFichesDiscipline d;
    d.Punitions = false;
    const auto* f = FicheAffSaisieSanction();
    if (!f || !lignesAffSaisieSanction) return d;
    DesignerLignesSanctions(&lignesAffSaisieSanction);
    const uint32_t n = LignesSanctionsNombre();
    for (uint32_t i = 1; i <= n; ++i)
        if (const auto l = LigneSanctionALaPosition(i)) d.Lignes.push_back({l->Sanction, l->Eleve, l->Classe});
    // A selected sanction that has no row any more answers position 0 and is left out.
    for (const uint32_t e : f->EvenementsDesLignesSelectionnees())
        if (const uint32_t p = PositionLigneSanction(e)) d.Selection.push_back(p);
    return d;
}

// With requeteSeule the call only answers whether printing is possible from this view, and opens
// nothing.
bool LancerImpressionFichesSanctions(bool requeteSeule) {
    if (!AffSaisieSanctionAffichee()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpSaisiePunitionSanction>(DemandeImpFichesSanctionsEcran());
}

} // namespace tvl
