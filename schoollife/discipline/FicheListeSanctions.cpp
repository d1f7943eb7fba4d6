// The sanction list screen: its descriptor of the list both kinds share, the deciders and natures
// criteria, the entry window, the deletion, the typed search and the docking as sub-screen 2 of the
// sanctions page.
#include "schoollife/discipline/FicheListeSanctions.h"

#include <QGroupBox>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "dialogs/ReglagesListeSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/ImpListesDiscipline.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/OutilsSanctions.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

// Connects the sanction list form to a list engine shared with another kind, through one constant
// descriptor and one file-wide state. The engine calls back through the descriptor to build, sort,
// count and locate rows, and the form's overrides add the criteria labels, the entry window, the
// deletion and the typed search. The free functions at the end are the entry points for other
// screens, and those that show, hide, refresh or read the list first test whether it is displayed.
// A change of criteria clears the selection and then refreshes the list. The initialisation sets
// the state, blocks and mode to their starting values, and the finalisation empties the state
// last.
int ModeSaisieListeSanctions = 0;

using namespace vcl;

namespace {
namespace FicheListeSanctionsLocal {

// Adds the sanction rows to the state both kinds share. The rows convert to bool, which is how the
// code below tells built rows from rows not yet built.
struct Etat : EtatListeDiscipline {
    LignesSanctionsEcran Lignes;
};
Etat etat;
// The docked screen below receives this pointer's address, and the form's destructor sets it back
// to null. It can be non-null while the list is not displayed, so test ListeSanctionsAffichee
// before using the form as a visible list.
TFicheAffListeSanction* fiche = nullptr;

// The criteria live outside the form, so they survive its destruction and a new form finds the
// previous choice again.
CriteresSanction& Criteres() { return CriteresSanctions; }

// A set freed with its scope.
struct Ensemble {
    LongSet e{};
    Ensemble() { LongSetInitialiser(e); }
    ~Ensemble() { LongSetLiberer(e); }
    // A copy would run LongSetLiberer a second time on the same contents, so the set can only be
    // passed by reference.
    Ensemble(const Ensemble&) = delete;
    Ensemble& operator=(const Ensemble&) = delete;
};

// Declared ahead because the descriptor stores its address while its body needs the descriptor.
void ModificationPeriodeSanction(TFichePeriodeAbsence*, const PeriodeDates& p);

// The order of the entries matters: RangDemandeur = 1 in the descriptor and CriteresPoses[2] in
// the constructor are ranks counted from 0 in this table. Inserting a criterion before the natures
// means changing both.
const CritereDescripteurListeDiscipline kCriteres[] = {
    {4, 16, "BtnSelectionClasses", "LabelClasses", "EcnAffListePunitionClasses", "LabelClassesChoisies"},
    {280, 16, "BtnSelectionDemandeur", "LabelDemandeur", "EcnAffListeSanctionDecideur", "LabelDemandeursChoisis"},
    {4, 36, "BtnSelctionNature", "LabelNature", "EcnAffListeSanctionSanction", "LabelNaturesChoisies"},
};

// The rank of a block here is the number the columns use for it: 0 for the notification, 1 for the
// mailing. Keep the two in step when adding or moving a block.
const BlocListeDiscipline kBlocs[] = {
    {"EcnAffListeSanctionTitreNotification", nullptr},
    {"EcnAffListeSanctionTitrePublipostage", "EcnAffListeSanctionTitrePub"},
};

// The lambdas capture nothing and read the file's variables at each call, so this constant always
// works on the current criteria and rows. ColonnesListeSanctions() runs while the program's
// globals are being initialised; this works in any order of the source files because it returns a
// view of a constexpr table.
const DescripteurListeDiscipline<LigneSanction> kDescripteur = {
    .NomFiche = "FicheAffListeSanction",
    .NomHaut = "PanelHautListeSanctions",
    .NomOutils = "PanelOutilsListeSanctions",
    .NomDomaine = "DomaineSanction",
    .NomListe = "ListeSanctions",
    .Criteres = kCriteres,
    .RangDemandeur = 1,
    .XBoutonSaisie = 570,
    .Colonnes = ColonnesListeSanctions(),
    .Blocs = kBlocs,
    .EtatBlocs = &BlocsListeSanction,
    .HauteurTitres = 20,
    .LettreCentree = false,
    // without the entry right a click selects nothing: the entry window would write to it
    .SelectionSansSaisie = false,
    .SemainesAuRechargement = true,
    .CleTitre = "EcnAffListeSanctionTitre",
    .CleTitreEnseignant = nullptr,
    .CleEvenements = "EcnAffListeSanctionSanctions",
    .CleAucunDestinataire = "EcnAffListeSanctionAucunDestinataire",
    .DroitSaisie = [] {
        // Three conditions must hold together: the modification access, no consultation access,
        // and the right to enter sanctions. A user with the modification access and the sanction
        // right but also the consultation access therefore cannot enter anything.
        return AdministrationEcrans.AccesModification() && !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AutoriseSaisieSanction();
    },
    .Classes = []() -> LongSet& { return Criteres().Classes; },
    .TotalClasses = ClassesCompterNonHistoriques,
    .Debut = []() -> double& { return Criteres().De; },
    .Fin = []() -> double& { return Criteres().A; },
    .SurPeriode = ModificationPeriodeSanction,
    .ActualiserListe = ActualiserListeSanctions,
    .Selectionnes = &SanctionsSelectionnees,
    .ModeSaisie = &ModeFenetreSanction,
    .LignesFaites = [] { return bool(etat.Lignes); },
    .DesignerLignes = [](bool propres) { DesignerLignesSanctions(propres ? &etat.Lignes : nullptr); },
    .ConstruireLignes = [] { ConstruireLignesSanctionsClasses(Criteres()); },
    .LibererLignes = LibererLignesSanctions,
    .TrierLignes = TrierLignesSanctions,
    .NombreLignes = LignesSanctionsNombre,
    .LigneALaPosition = LigneSanctionALaPosition,
    .PositionDe = PositionLigneSanction,
    .ActualiserLigne = ActualiserLigneSanction,
    .Evenement = &LigneSanction::Sanction,
    .DesignerEvenement = [](uint32_t sanction) {
        // The table is tested first because it may not be open; the current record then stays
        // where it is.
        if (UniteSanctions().Table()) StockageAllerAuRecord(UniteSanctions().Table(), sanction);
    },
    .PanneauSaisie = PanneauSaisieSanction,
    .BoutonsPage = BoutonsPageSanctions,
    .EmprunterBoutonsPage = EmprunterBoutonsPageSanctions,
    .RendreBoutonsPage = RendreBoutonsPageSanctions,
};

// The chooser's answer: the criteria's period, then the weeks and the rows follow it.
void ModificationPeriodeSanction(TFichePeriodeAbsence*, const PeriodeDates& p) { ChoisirPeriodeListeDiscipline(kDescripteur, etat, fiche, p); }

// The sanctions of the selected rows, in row order.
std::vector<uint32_t> SanctionsDesLignes(TFicheAffListeSanction& f) {
    // Positions in the list count from 1. A selected position with no row behind it is skipped, so
    // the result may be shorter than the selection.
    std::vector<uint32_t> v;
    for (int i = 1; i <= f.ListeSanctions->NombreLignesSelectionnees(); ++i)
        if (const auto l = LigneSanctionALaPosition(uint32_t(f.ListeSanctions->LigneSelectionnee(i)))) v.push_back(l->Sanction);
    return v;
}

} // namespace FicheListeSanctionsLocal
} // namespace

namespace LSan = FicheListeSanctionsLocal;

TFicheAffListeSanction* FicheAffListeSanction() { return LSan::fiche; }

// ---------------------------------------------------------------- the form

TFicheAffListeSanction::TFicheAffListeSanction(QWidget* owner) : TFicheListeDiscipline(LSan::kDescripteur, LSan::etat, owner) {
    // Poser must come first: the members below are aliases of controls held by the shared form,
    // read once here under the sanctions' own names.
    Poser([](TVyxPanel*) {});
    DomaineSanction = DomaineEvenements;
    ListeSanctions = ListeEvenements;
    BtnSelctionNature = CriteresPoses[2].Bouton;
    LabelNature = CriteresPoses[2].Libelle;
    LabelNaturesChoisies = CriteresPoses[2].Choisis;
}

TFicheAffListeSanction::~TFicheAffListeSanction() {
    // The pointer is cleared only by the form it designates, so destroying another instance leaves
    // the current one reachable.
    if (LSan::fiche == this) LSan::fiche = nullptr;
}

void TFicheAffListeSanction::PreparerCriteres() {
    CriteresSanction& c = LSan::Criteres();
    // criteria never set up yet (no natures' entry, not even the 0 one)
    if (c.Natures.Nombre == 0 && c.Agents.Nombre == 0) CriteresSanctionsInitialiser(c);
    ImageHensb = LoadResource("IMAGEHENSB", TResourceType::Bitmap);
    // Each handler captures this form, so the buttons must not outlive it.
    BtnSelectionDemandeur->OnClick = [this](TObject*) { BtnSelectionDemandeurClick(); };
    BtnSelctionNature->OnClick = [this](TObject*) { BtnSelctionNatureClick(); };
}

// ---------------------------------------------------------------- criteria

void TFicheAffListeSanction::ActualiserCriteresDuGenre() {
    // Turns the chosen numbers into names for the two labels. Number 0 is a real choice in both
    // sets, meaning no decider or no nature, and gets a translated word instead of a record's
    // name.
    const CriteresSanction& c = LSan::Criteres();
    std::vector<std::string> noms;
    for (uint32_t i = 1; i <= c.Agents.Nombre; ++i) {
        std::string nom;
        if (c.Agents[i] == 0) nom = TraduireCle("TvlConstAucun");
        else FormaterNomAgent(c.Agents[i], 2, false, false, nom);
        noms.push_back(nom);
    }
    // The total counts the 0 entry too: with 12 authorised agents it is 13, which is also the
    // number of names when all of them and the 0 entry are chosen.
    AfficherLibelleCritereDiscipline(LabelDemandeursChoisis, noms, CompterAgentsAutorisesSanction() + 1, "EcnAffListeSanctionTous");
    noms.clear();
    for (uint32_t i = 1; i <= c.Natures.Nombre; ++i) {
        // A nature whose record cannot be read adds no name, so there may be fewer names than
        // numbers in the set.
        if (c.Natures[i] == 0) noms.push_back(TraduireCle("TvlConstAucune"));
        else if (const auto n = LireEnregistrement<NatureSanction>(c.Natures[i])) noms.push_back(n->Libelle.Texte());
    }
    AfficherLibelleCritereDiscipline(LabelNaturesChoisies, noms, NaturesSanctionNombre() + 1, "EcnAffListeSanctionToutes");
}

// The dialog works on a copy of the deciders, so cancelling leaves the criteria untouched. Once
// accepted, the selection is emptied before the refresh because the selected positions would no
// longer match the rebuilt rows.
void TFicheAffListeSanction::BtnSelectionDemandeurClick() {
    LSan::Ensemble choisis;
    LongSetReunir(LSan::Criteres().Agents, choisis.e);
    if (!SelectionnerAgents(choisis.e, true)) return;
    LongSetCopier(choisis.e, LSan::Criteres().Agents);
    ListeSanctions->ViderSelection();
    ActualiserListeSanctions();
}

// Same path as the deciders: a copy goes to the dialog, is written back only on acceptance, and
// the selection is emptied before the rows are rebuilt.
void TFicheAffListeSanction::BtnSelctionNatureClick() {
    LSan::Ensemble choisies;
    LongSetReunir(LSan::Criteres().Natures, choisies.e);
    if (!SelectionnerNaturesSanction(choisies.e)) return;
    LongSetCopier(choisies.e, LSan::Criteres().Natures);
    ListeSanctions->ViderSelection();
    ActualiserListeSanctions();
}

// ---------------------------------------------------------------- rows and entry window

void TFicheAffListeSanction::SaisieApresLignes(bool) { ActualiserSaisie(); }

// Brings the entry window into line with the selected rows. It is loaded from the last selected
// row, together with the set of all selected sanctions and the fields they have in common.
void TFicheAffListeSanction::ActualiserSaisie() {
    const int n = ListeSanctions->NombreLignesSelectionnees();
    // The button follows the selection alone, whatever the window's mode, so that a hidden window
    // can still be opened.
    BtnAfficherInterfaceSaisie->SetEnabled(n > 0);
    bool visible = false;
    if (ModeFenetreSanction != 0 && n > 0 && FenetreSanctionOuverte()) {
        // the window writes to the rows shown selected, not to a kept sanction no longer listed
        LSan::Ensemble choisies;
        for (uint32_t s : LSan::SanctionsDesLignes(*this)) LongSetAjouter(s, choisies.e);
        const ChampsCommunsSanctions champs = CalculerChampsCommunsSanctions(choisies.e);
        if (const auto l = LigneSanctionALaPosition(uint32_t(ListeSanctions->LigneSelectionnee(n)))) {
            ChargerSaisieSanction(*l, choisies.e, champs);
            // The panel shows only when the selected sanctions share their nature. Two selected
            // rows with different natures load the window but leave the panel hidden.
            visible = (champs & kCommunSanctionNature) != 0;
        }
    }
    if (QWidget* panneau = PanneauSaisieSanction()) panneau->setVisible(visible);
    // In floating mode (2) hiding the panel would leave an empty window, so the window itself is
    // hidden, and shown again through its mode once there is something to edit.
    if (TFicheSaisieSanction* fenetre = FicheSaisieSanction(); fenetre && ModeFenetreSanction == 2) {
        if (!visible) fenetre->hide();
        else if (fenetre->isHidden()) AppliquerModeSaisieSanction(false);
    }
    // Comes last because the layout depends on what has just been shown or hidden.
    DisposerSaisie();
}

// ModeFenetreSanction already holds the new mode on entry. It is copied into the list's own mode
// before being applied, then the content is refreshed for the current selection.
void TFicheAffListeSanction::AppliquerModeSaisie(bool) {
    ModeSaisieListeSanctions = ModeFenetreSanction;
    AppliquerModeSaisieSanction(false);
    ActualiserSaisie();
}

// ---------------------------------------------------------------- deletion, search

void TFicheAffListeSanction::SupprimerEvenements(LongSet& choisies) {
    // The given set must be distinct from SanctionsSelectionnees, which is emptied below before
    // this one is read for the deletion.
    const uint32_t n = choisies.Nombre;
    if (n == 0) return;
    // One sanction has its own wording; for 3, the text is built from the article, the number 3
    // and the plural words.
    const std::string objet = n == 1 ? TraduireCle("EcnAffListeSanctionLaSanctionSelectionnee")
                                     : TraduireCle("EcnAffListePunitionLes") + " " + std::to_string(n) + " " +
                                           TraduireCle("EcnAffListeSanctionSanctionsSelectionnees");
    if (AfficherMessage(true, TraduireCle("TvlConstVoulezVoussupprimer") + " " + objet + " ?", "", gmConfirmation, mbOui | mbNon) != mrYes)
        return;
    // every one selected, each with its pupil-file element; those refused stay listed
    ListeSanctions->ViderSelection();
    LongSetVider(SanctionsSelectionnees);
    SupprimerSanctionsSignalerRefus(choisies);
    ActualiserListeSanctions();
}

int TFicheAffListeSanction::SurParseur(const std::string& texte) {
    // Converts the grid's row into a position counted from 1: with 2 fixed rows, grid row 2 is
    // position 1 and grid row 5 is position 4.
    const int courante = ListeSanctions->Liste->Courante().Y - ListeSanctions->Liste->FixedRows() + 1;
    // Typing searches by pupil name, which makes sense only when that column is the first sort
    // key; otherwise the current position is returned unchanged.
    if (ListeSanctions->LireColonneTri(1) != "ColNomEleve") return courante;
    if (!LSan::etat.Lignes) return -1;
    std::map<uint32_t, uint32_t> premieres;
    // Going from the last row to the first lets the smallest position overwrite the others: a
    // pupil on rows 3, 4 and 5 ends up with 3. With no rows the loop does not run.
    for (uint32_t p = LignesSanctionsNombre(); p >= 1; --p)
        if (const auto l = LigneSanctionALaPosition(p)) premieres[l->Eleve] = p;
    return PositionEleveTapeDiscipline(texte, premieres);
}

// ---------------------------------------------------------------- docking

namespace {
namespace FicheListeSanctionsLocal {

// Ties the form's life and docking to the page. The entry window is opened with callbacks to this
// list, and the mode in use is remembered when the list is withdrawn, so the next display opens it
// the same way.
TEcranAncre<TFicheAffListeSanction> ecran = EcranListeDiscipline<TFicheAffListeSanction>(
    &fiche, etat,
    {.OuvrirSaisie =
         [](TFicheAffListeSanction& f) {
             AppelantSaisieSanction appelant;
             appelant.Ecran = kEcranListeSanctions;
             // Passes through the free function, which does nothing when the list is no longer
             // displayed; the window may thus report a change at any moment.
             appelant.Recharger = [](const LongSet& sanctions) { RechargerSanctionsListe(sanctions); };
             appelant.Redimensionner = [] {
                 // the window's pin and its closing change the mode: the list's button follows
                 ModeSaisieListeSanctions = ModeFenetreSanction;
                 // The window can call back while the list is being shown or after it has gone, so
                 // both the form and its displayed state are tested.
                 if (fiche && etat.Affiche) {
                     fiche->ActualiserSaisie();
                     fiche->Disposer();
                 }
             };
             OuvrirSaisieSanction(ModeSaisieListeSanctions, false, f.ScrollBoxInterfaceDeSaisie, std::move(appelant));
         },
     .Retirer = [] { ModeSaisieListeSanctions = ModeFenetreSanction; },
     .FermerSaisie = FermerSaisieSanction});

} // namespace FicheListeSanctionsLocal
} // namespace

void AfficherListeSanctions(QWidget* hote) {
    // Does nothing when the list is already displayed or when sub-screen 1 holds the page; that
    // one must be hidden first.
    if (LSan::etat.Affiche || SousEcranSanctionsCourant() == 1) return;
    DefinirSousEcranSanctionsCourant(2);
    // The flag covers exactly the docking, so code running inside it can tell a first display from
    // a later refresh.
    LSan::etat.EnAffichage = true;
    LSan::ecran.Afficher(hote);
    LSan::etat.EnAffichage = false;
}

// The reverse of the display: the screen is withdrawn while it is still the current sub-screen,
// and only then is the page marked as having none.
void MasquerListeSanctions() {
    if (!LSan::etat.Affiche || SousEcranSanctionsCourant() != 2) return;
    LSan::ecran.Retirer();
    DefinirSousEcranSanctionsCourant(0);
}

void ActualiserListeSanctions() {
    // Lets the criteria handlers and the deletion ask for a refresh without checking the display
    // themselves.
    if (!LSan::etat.Affiche) return;
    LSan::ecran.Actualiser();
}

void DisposerListeSanctions() {
    if (!LSan::etat.Affiche) return;
    LSan::ecran.Redimensionner();
}

bool ListeSanctionsAffichee() { return LSan::etat.Affiche && LSan::fiche; }

void SelectionnerToutesSanctionsListe() {
    if (ListeSanctionsAffichee()) LSan::fiche->SelectionnerTout();
}

bool SanctionsSelectionneesListe(LongSet& ensemble) {
    // Emptied before the test, so a caller never reads old numbers when the list is not displayed
    // and the result is false.
    LongSetVider(ensemble);
    return ListeSanctionsAffichee() && LSan::fiche->LireSelection(ensemble, false);
}

bool SanctionsSelectionneesDansOrdreListe(LongSet& ensemble) {
    LongSetVider(ensemble);
    return ListeSanctionsAffichee() && LSan::fiche->LireSelection(ensemble, true);
}

void RechargerSanctionsListe(const LongSet& sanctions) {
    if (ListeSanctionsAffichee()) LSan::fiche->Recharger(sanctions);
}

// Gathers what the printing needs from the screen. No list displayed gives no request, an
// incomplete request carries only the kind of list, and a complete one copies the rows, so it does
// not depend on the screen afterwards.
std::optional<DemandeImpListesDiscipline> DemandeImpListeSanctionsEcran(bool complete) {
    if (!ListeSanctionsAffichee()) return std::nullopt;
    DemandeImpListesDiscipline d;
    d.Liste = kListeImpSanctions;
    if (!complete) return d;
    d.Blocs = BlocsListeSanction;
    d.Enseignant = ModeEnseignant();
    d.Debut = LSan::Criteres().De;
    d.Fin = LSan::Criteres().A;
    if (!LSan::etat.Lignes) return d;
    // The row functions below take no list as argument and read the designated one, so the
    // screen's rows must be designated first.
    DesignerLignesSanctions(&LSan::etat.Lignes);
    for (uint32_t i = 1, n = LignesSanctionsNombre(); i <= n; ++i)
        if (const auto l = LigneSanctionALaPosition(i)) d.Sanctions.push_back(*l);
    LongSet choisies{};
    LongSetInitialiser(choisies);
    // Read in row order, since the positions below are stored in the order received.
    LSan::fiche->LireSelection(choisies, true);
    // Turns sanction numbers into row positions: sanctions 812 and 97 on rows 2 and 5 give 2 then
    // 5. Position 0 means the sanction is not listed, and it is left out.
    for (uint32_t i = 1; i <= choisies.Nombre; ++i)
        if (const uint32_t p = PositionLigneSanction(choisies[i])) d.Selection.push_back(p);
    LongSetLiberer(choisies);
    return d;
}

void InitialiserListeSanctions() {
    LSan::etat = {};
    BlocsListeSanction = kBlocsListeSanctionParDefaut;
    ModeSaisieListeSanctions = 0;
    // Gives the shell the test and the command it needs for "select all", without exposing the
    // form.
    InscrireListeDiscipline("ListeSanctions", ListeSanctionsAffichee, SelectionnerToutesSanctionsListe);
}

void FinaliserListeSanctions() {
    // The screen works on the state, so it is finalised before the state and its rows are emptied.
    FinaliserListeDiscipline(LSan::ecran, LSan::kDescripteur);
    LSan::etat = {};
}

} // namespace tvl
