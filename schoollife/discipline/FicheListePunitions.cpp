// The punishment list screen: its descriptor of the list both kinds share, the natures, requesters,
// reasons and stage criteria, the entry window, the deletion, the typed search and the docking as
// view 2 of the punishments page.
#include "schoollife/discipline/FicheListePunitions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/DateHeure.h"
#include "foundation/Domaine.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/EditionEnPlacePunitions.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/ImpListesDiscipline.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/SelectionDemandeur.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

// Fills in the punishment side of the shared discipline list: a descriptor of keys and functions,
// a form that adds the criteria and their handlers, and the free functions through which the page
// docks, refreshes and queries the list. A criterion's handler writes into one shared criteria
// record, clears the list's selection and calls ActualiserListePunitions, which passes through the
// docking object back to the form's Actualiser and Disposer. The rows, the docked flag and the
// form pointer are kept at file level, so the code handles one such form at a time.
// InitialiserListePunitions resets that state and registers the list; FinaliserListePunitions
// takes the form and rows down.
uint8_t BlocsListePunition = kBlocsListePunitionParDefaut;
uint8_t BlocsListeSanction = kBlocsListeSanctionParDefaut;

using namespace vcl;

namespace {
namespace FicheListePunitionsLocal {

// Adds this list's own rows to the shared docking flags. The row functions work on whichever store
// was last designated, so DesignerLignes points them here before rows are read or freed.
struct Etat : EtatListeDiscipline {
    LignesPunitionsEcran Lignes;
};
Etat etat;
TFicheAffListePunition* fiche = nullptr;

// Returns a reference to slot 0, not a copy: whatever a handler writes is at once what the next
// row build filters on, and it outlives the form.
CriteresPunition& Criteres() { return CriteresPunitions[0]; }

// Today as a whole day number, from the hook when one is installed, else from the clock. The time
// of day is cut off so that days compare equal: 45000.75 gives 45000.
double Aujourdhui() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

// Replaces the content of the target set. The target is emptied before the source is read, so the
// two must not be the same set.
void Recopier(const LongSet& de, LongSet& vers) {
    LongSetVider(vers);
    LongSetReunir(de, vers);
}

// Declared ahead because the descriptor stores its address while its body needs the descriptor.
void ModificationPeriodeSanction(TFichePeriodeAbsence*, const PeriodeDates& p);

void ConstruireLignes() {
    if (!ModeEnseignant()) return ConstruireLignesPunitionsClasses(Criteres());
    // a teacher sees his own requests only, whatever the shared criteria were set to before he
    // logged in; they are left as they are for the next user
    CriteresPunition siennes = Criteres();
    // The copied requester sets are initialised afresh before the teacher is added, and the loop
    // at the end frees these same three. The copy's other sets are not freed here; a further set
    // replaced for teachers has to be added to both loops.
    for (LongSet* e : {&siennes.Aucun, &siennes.Professeurs, &siennes.Personnels}) LongSetInitialiser(*e);
    siennes.AvecDemandeurs = true;
    LongSetAjouter(ProfesseurConnecte, siennes.Professeurs);
    ConstruireLignesPunitionsClasses(siennes);
    for (LongSet* e : {&siennes.Aucun, &siennes.Professeurs, &siennes.Personnels}) LongSetLiberer(*e);
}

// The order is relied on elsewhere: the constructor takes natures at index 1 and reasons at index
// 3, and RangDemandeur names index 2 for the requesters. Inserting a row means changing all of
// these.
const CritereDescripteurListeDiscipline kCriteres[] = {
    {4, 16, "BtnSelectionClasses", "LabelClasses", "EcnAffListePunitionClasses", "LabelClassesChoisies"},
    {4, 36, "BtnSelectionPunition", "LabelNaturePunitions", "EcnAffListePunitionPunition", "LabelNaturesChoisies"},
    {280, 16, "BtnSelectionDemandeur", "LabelDemandeur", "EcnAffListePunitionDemandeur", "LabelDemandeursChoisis"},
    {280, 36, "BtnSelctionMotif", "LabelMotif", "EcnAffListePunitionMotifs", "LabelMotifsChoisis"},
};

// A block's index here is its bit in BlocsListePunition, and BtnAfficherBloc1 to 3 toggle bits 0
// to 2 in the same order.
const BlocListeDiscipline kBlocs[] = {
    {"EcnAffListePunitionNotification", nullptr},
    {"EcnAffListePunitionProgrammation", nullptr},
    {"EcnAffListePunitionPublipostage", "EcnAffListePunitionPub"},
};

// The form keeps a reference to this object, so it must live as long as the form does. Debut, Fin
// and Classes return references into the criteria, which lets the shared code change the filter
// directly. The designated initialisers have to stay in the order of the struct's fields.
const DescripteurListeDiscipline<LignePunition> kDescripteur = {
    .NomFiche = "FicheAffListePunition",
    .NomHaut = "PanelHautListePunitions",
    .NomOutils = "PanelOutilsListePunitions",
    .NomDomaine = "DomainePunition",
    .NomListe = "ListePunitions",
    .Criteres = kCriteres,
    .RangDemandeur = 2,
    .XBoutonSaisie = 1096,
    .Colonnes = ColonnesListePunitions(),
    .Blocs = kBlocs,
    .EtatBlocs = &BlocsListePunition,
    .HauteurTitres = 26,
    .LettreCentree = true,
    .SelectionSansSaisie = true,
    .SemainesAuRechargement = false,
    .CleTitre = "EcnAffListePunitionTitre",
    .CleTitreEnseignant = "EcnAffListePunitionTitreEnseignant",
    .CleEvenements = "EcnAffListePunitionPunitions",
    .CleAucunDestinataire = "EcnAffListePunitionAucunDestinataire",
    .DroitSaisie = [] { return !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AutoriseSaisiePunition(); },
    .Classes = []() -> LongSet& { return Criteres().Classes; },
    .TotalClasses = [] { return ModeEnseignant() ? ClassesCompterActives() : ClassesCompterNonHistoriques(); },
    .Debut = []() -> double& { return Criteres().DemandeDe; },
    .Fin = []() -> double& { return Criteres().DemandeA; },
    .SurPeriode = ModificationPeriodeSanction,
    .ActualiserListe = ActualiserListePunitions,
    .Selectionnes = &PunitionsSelectionnees,
    .ModeSaisie = &ModeFicheSaisiePunition,
    .LignesFaites = [] { return bool(etat.Lignes); },
    .DesignerLignes = [](bool propres) { DesignerLignesPunitions(propres ? &etat.Lignes : nullptr); },
    .ConstruireLignes = ConstruireLignes,
    .LibererLignes = LibererLignesPunitions,
    .TrierLignes = TrierLignesPunitions,
    .NombreLignes = LignesPunitionsNombre,
    .LigneALaPosition = LignePunitionALaPosition,
    .PositionDe = PositionLignePunition,
    .ActualiserLigne = ActualiserLignePunition,
    .Evenement = &LignePunition::Punition,
    .DesignerEvenement = [](uint32_t punition) {
        // Before the punishment table exists there is no current record to move, so the call does
        // nothing.
        if (UnitePunitions().Table()) StockageAllerAuRecord(UnitePunitions().Table(), punition);
    },
    .PanneauSaisie = PanneauSaisiePunition,
    .BoutonsPage = BoutonsPagePunitions,
    .EmprunterBoutonsPage = EmprunterBoutonsPagePunitions,
    .RendreBoutonsPage = RendreBoutonsPagePunitions,
};

// The chooser's answer: the period of the requests, then the weeks and the rows follow it.
void ModificationPeriodeSanction(TFichePeriodeAbsence*, const PeriodeDates& p) { ChoisirPeriodeListeDiscipline(kDescripteur, etat, fiche, p); }

// Hands the period over together with ModificationPeriodeSanction as the callback, so a period set
// by code is answered by the same function as one the user picks.
void DonnerPeriodeAuChoix(double debut, double fin) { DonnerPeriodeAuChoixDiscipline(debut, fin, ModificationPeriodeSanction); }

} // namespace FicheListePunitionsLocal
} // namespace

namespace LPun = FicheListePunitionsLocal;

TFicheAffListePunition* FicheAffListePunition() { return LPun::fiche; }

// ---------------------------------------------------------------- the form

TFicheAffListePunition::TFicheAffListePunition(QWidget* owner) : TFicheListeDiscipline(LPun::kDescripteur, LPun::etat, owner) {
    // The callback runs inside Poser, so the stage controls are created among the shared tools.
    // The shared widgets and CriteresPoses are read after Poser returns.
    Poser([this](TVyxPanel* outils) {
        PanelEtape = PanneauListeDiscipline(outils, "PanelEtape", TAlign::alNone);
        PanelEtape->SetBounds(570, 38, 520, 56);
        CBCritereEtape = vcl::Child<QCheckBox>(PanelEtape, "CBCritereEtape");
        CBCritereEtape->setText(AnsiToQString(TraduireCle("EcnAffListePunitionUniquement")));
        CBCritereEtape->setGeometry(4, 4, 220, 18);
        // The first member is a reference to the form's own pointer, so the loop below both
        // creates each button and fills the matching field. The tag is the value stored in
        // FiltreEtat; 5 is the one that also needs a date.
        const struct {
            QRadioButton*& bouton;
            const char* nom;
            const char* cle;
            int tag, x, y;
        } radios[] = {{RBAProgrammer, "RBAProgrammer", "EcnAffListePunitionAProgrammer", 1, 4, 28},
                      {RBAEffectuer, "RBAEffectuer", "EcnAffListePunitionARealiser", 2, 110, 28},
                      {RBEffectuees, "RBEffectuees", "EcnAffListePunitionRealisees", 3, 210, 28},
                      {RBSelonDate, "RBSelonDate", "EcnAffListePunitionProgrammeesLe", 5, 300, 28}};
        for (const auto& r : radios) {
            r.bouton = vcl::Child<QRadioButton>(PanelEtape, r.nom);
            r.bouton->setText(AnsiToQString(TraduireCle(r.cle)));
            r.bouton->setGeometry(r.x, r.y, r.tag == 5 ? 120 : 100, 18);
            r.bouton->setProperty("tag", r.tag);
            // Qt refuses to uncheck the checked button of an auto-exclusive group, yet unticking
            // the stage box must clear all four. Exclusion is therefore done by hand in
            // RBCritereEtapeClick, which also checks a button again when a second click has just
            // unchecked it.
            r.bouton->setAutoExclusive(false);
            r.bouton->setEnabled(false);
            // Copied into a local so that the handler captures the number itself; the table it
            // comes from is gone once this callback returns.
            const int tag = r.tag;
            QObject::connect(r.bouton, &QRadioButton::clicked, this, [this, tag](bool) { RBCritereEtapeClick(tag); });
        }
        DTDateCritereDate = PanneauListeDiscipline(PanelEtape, "DTDateCritereDate", TAlign::alNone);
        DTDateCritereDate->SetBounds(424, 26, 84, 20);
        DTDateCritereDate->SetBevelOuter(TBevelCut::bvLowered);
        DTDateCritereDate->SetColor(clWhite);
        static_cast<QWidget*>(DTDateCritereDate)->setEnabled(false);
        DTDateCritereDate->OnDblClick = [this](TObject*) { DTDateCritereDateDblClick(); };
        QObject::connect(CBCritereEtape, &QCheckBox::clicked, this, [this](bool) { CBCritereEtapeClick(); });
    });
    // The fields from here on are second names for widgets the shared form made, not new widgets.
    DomainePunition = DomaineEvenements;
    ListePunitions = ListeEvenements;
    BtnSelectionPunition = CriteresPoses[1].Bouton;
    LabelNaturePunitions = CriteresPoses[1].Libelle;
    LabelNaturesChoisies = CriteresPoses[1].Choisis;
    BtnSelctionMotif = CriteresPoses[3].Bouton;
    LabelMotif = CriteresPoses[3].Libelle;
    LabelMotifsChoisis = CriteresPoses[3].Choisis;
    TVyxPanel* blocs = PanneauListeDiscipline(PanelFondListe, "PanelBlocsListePunitions", TAlign::alNone);
    static_cast<QWidget*>(blocs)->hide();
    int tag = 0;
    for (TVyxSpeedButton** b : {&BtnAfficherBloc1, &BtnAfficherBloc2, &BtnAfficherBloc3}) {
        *b = vcl::Child<TVyxSpeedButton>(blocs, ("BtnAfficherBloc" + std::to_string(tag + 1)).c_str());
        (*b)->SetBounds(0, 0, 14, 14);
        (*b)->SetAllowAllUp(true);
        (*b)->GroupIndex = 10 + tag;
        // The bit is taken before the counter moves on, so the first button gets bit 0.
        const int bit = tag++;
        (*b)->OnClick = [this, bit](TObject*) {
            // Flips this block's bit and leaves the others: from binary 011, the third button
            // gives 111, and a second click gives 011 again.
            BlocsListePunition ^= uint8_t(1u << bit);
            AppliquerBlocsListePunitions();
        };
    }
}

TFicheAffListePunition::~TFicheAffListePunition() {
    // Clears the shared pointer so that ListePunitionsAffichee and the entry window's callback
    // stop reaching this form. The test leaves the pointer alone if it already designates another
    // form.
    if (LPun::fiche == this) LPun::fiche = nullptr;
}

void TFicheAffListePunition::PreparerCriteres() {
    PreparerImagesListePunitions();
    CriteresPunition& c = LPun::Criteres();
    // Defaults are set when both natures and reasons are empty, so criteria chosen earlier survive
    // the form being created again.
    if (c.Natures.Nombre == 0 && c.Objets.Nombre == 0) CriteresPunitionInitialiser(c, true);
    c.ParDateDemande = true;
    if (ModeEnseignant()) {
        // a widget never shown reads as visible only once its parent is: hidden through Qt itself
        for (QWidget* w : std::initializer_list<QWidget*>{PanelEtape, BtnSelectionDemandeur, LabelDemandeur, LabelDemandeursChoisis}) w->hide();
    }
    BtnSelectionPunition->OnClick = [this](TObject*) { BtnSelectionPunitionClick(); };
    BtnSelectionDemandeur->OnClick = [this](TObject*) { BtnSelectionDemandeurClick(); };
    BtnSelctionMotif->OnClick = [this](TObject*) { BtnSelctionMotifClick(); };
    // The block buttons are placed from the list's scroll position, so they have to be moved each
    // time it scrolls.
    ListePunitions->Liste->OnTopLeftChanged = [this](TObject*) { PlacerBoutonsBlocs(); };
}

// ---------------------------------------------------------------- criteria

void TFicheAffListePunition::ActualiserCriteresDuGenre() {
    const CriteresPunition& c = LPun::Criteres();
    std::vector<std::string> noms;
    // These sets are indexed from 1. A nature whose record can no longer be read is left out of
    // the names.
    for (uint32_t i = 1; i <= c.Natures.Nombre; ++i)
        if (const auto n = LireEnregistrement<NaturePunition>(c.Natures[i])) noms.push_back(n->Nom.Texte());
    AfficherLibelleCritereDiscipline(LabelNaturesChoisies, noms, NaturesPunitionNombre(), "EcnAffRecapRepasAbsRetToutes");
    const uint32_t demandeurs = c.Aucun.Nombre + c.Professeurs.Nombre + c.Personnels.Nombre;
    // The extra 1 is the "no requester" entry counted through Aucun. With 5 agents and 20 teachers
    // the total is 26: 3 chosen shows (3/26), 26 chosen shows the "all" text.
    const uint32_t totalDemandeurs = CompterAgentsSaufInspecteurs() + ProfesseursCompterNonHistoriques() + 1;
    if (demandeurs >= totalDemandeurs) LabelDemandeursChoisis->SetCaption("(" + TraduireCle("EcnAffListePunitionTous") + ")");
    else LabelDemandeursChoisis->SetCaption("(" + std::to_string(demandeurs) + "/" + std::to_string(totalDemandeurs) + ")");
    LabelDemandeursChoisis->SetHint(LabelDemandeursChoisis->Caption());
    noms.clear();
    for (uint32_t i = 1; i <= c.Objets.Nombre; ++i) {
        // Number 0 stands for "no reason" and has no record, so it is named before any read. It is
        // also why the total below is one more than the count of reasons.
        if (c.Objets[i] == 0) {
            noms.push_back(TraduireCle("EcnAffListePunitionSansMotif"));
            continue;
        }
        if (const auto o = LireEnregistrement<ObjetDossier>(c.Objets[i])) noms.push_back(o->Libelle.Texte());
    }
    AfficherLibelleCritereDiscipline(LabelMotifsChoisis, noms, ObjetsDossierCompter(0) + 1, "EcnAffListePunitionTous");
    // While this is set, the stage handlers return at once, so showing the criteria cannot change
    // them or start another refresh.
    LPun::etat.Actualisation = true;
    if (c.FiltreEtat != 0) {
        CBCritereEtape->setChecked(true);
        for (QRadioButton* r : {RBAProgrammer, RBAEffectuer, RBEffectuees, RBSelonDate}) {
            r->setChecked(r->property("tag").toInt() == c.FiltreEtat);
            r->setEnabled(true);
        }
        static_cast<QWidget*>(DTDateCritereDate)->setEnabled(c.FiltreEtat == 5);
        DTDateCritereDate->SetCaption(c.FiltreEtat == 5 && c.JourExecution > 0 ? DateEnTexteCourt(c.JourExecution) : "");
    } else {
        // The box can be ticked with no stage chosen yet, which leaves FiltreEtat at 0. The
        // buttons follow the box rather than the filter, so a refresh at that moment does not
        // disable them.
        for (QRadioButton* r : {RBAProgrammer, RBAEffectuer, RBEffectuees, RBSelonDate}) r->setEnabled(CBCritereEtape->isChecked());
        static_cast<QWidget*>(DTDateCritereDate)->setEnabled(false);
    }
    LPun::etat.Actualisation = false;
}

void TFicheAffListePunition::BtnSelectionPunitionClick() {
    // The dialog works on a copy, so the criteria stay as they were unless it returns true. The
    // copy is freed on both paths.
    LongSet choisies{};
    LongSetInitialiser(choisies);
    LongSetReunir(LPun::Criteres().Natures, choisies);
    if (SelectionnerNaturesPunition(choisies, 0)) {
        LPun::Recopier(choisies, LPun::Criteres().Natures);
        ListePunitions->ViderSelection();
        ActualiserListePunitions();
    }
    LongSetLiberer(choisies);
}

void TFicheAffListePunition::BtnSelectionDemandeurClick() {
    // Unlike the natures and reasons, the requesters are handed over as the live criteria, with no
    // local copy. An answer other than 1 leaves the list as it is.
    if (ChoisirDemandeurs(LPun::Criteres()) != 1) return;
    ListePunitions->ViderSelection();
    ActualiserListePunitions();
}

void TFicheAffListePunition::BtnSelctionMotifClick() {
    LongSet choisis{};
    LongSetInitialiser(choisis);
    LongSetReunir(LPun::Criteres().Objets, choisis);
    if (SelectionnerObjetsDossier(choisis)) {
        LPun::Recopier(choisis, LPun::Criteres().Objets);
        ListePunitions->ViderSelection();
        ActualiserListePunitions();
    }
    LongSetLiberer(choisis);
}

// ---------------------------------------------------------------- the stage

void TFicheAffListePunition::CBCritereEtapeClick() {
    if (LPun::etat.Actualisation) return;
    CriteresPunition& c = LPun::Criteres();
    // Ticking the box does not filter by itself: the stage stays 0 until a button is clicked.
    // Unticking also clears the buttons and the execution day.
    c.FiltreEtat = 0;
    const bool coche = CBCritereEtape->isChecked();
    for (QRadioButton* r : {RBAProgrammer, RBAEffectuer, RBEffectuees, RBSelonDate}) {
        if (!coche) r->setChecked(false);
        r->setEnabled(coche);
    }
    if (!coche) {
        c.JourExecution = 0;
        static_cast<QWidget*>(DTDateCritereDate)->setEnabled(false);
        DTDateCritereDate->SetCaption("");
    }
    ListePunitions->ViderSelection();
    ActualiserListePunitions();
}

void TFicheAffListePunition::RBCritereEtapeClick(int tag) {
    if (LPun::etat.Actualisation) return;
    CriteresPunition& c = LPun::Criteres();
    c.FiltreEtat = uint8_t(tag);
    for (QRadioButton* r : {RBAProgrammer, RBAEffectuer, RBEffectuees, RBSelonDate}) r->setChecked(r->property("tag").toInt() == tag);
    const CalendrierBase cal = LireCalendrier();
    if (tag == 5) {
        // Today is brought into the school year: with a year from day 100 to day 400, day 450
        // becomes 400. std::clamp requires the first day not to be after the last.
        c.JourExecution = std::clamp(LPun::Aujourdhui(), std::trunc(cal.PremierJour), std::trunc(cal.DernierJour));
        static_cast<QWidget*>(DTDateCritereDate)->setEnabled(true);
        DTDateCritereDate->SetCaption(DateEnTexteCourt(c.JourExecution));
    } else {
        c.JourExecution = 0;
        static_cast<QWidget*>(DTDateCritereDate)->setEnabled(false);
        DTDateCritereDate->SetCaption("");
    }
    ListePunitions->ViderSelection();
    // the whole year, through the chooser, which answers with the rows rebuilt
    LPun::etat.Actualisation = true;
    // The flag is raised around this call because the chooser's answer comes back through the
    // shared period code, which receives the same state.
    LPun::DonnerPeriodeAuChoix(std::trunc(cal.PremierJour), std::trunc(cal.DernierJour));
    LPun::etat.Actualisation = false;
    // Written directly as well, so the refresh below covers the whole year whatever the callback
    // did while the flag was set.
    c.DemandeDe = std::trunc(cal.PremierJour);
    c.DemandeA = std::trunc(cal.DernierJour);
    ActualiserListePunitions();
}

void TFicheAffListePunition::DTDateCritereDateDblClick() {
    CriteresPunition& c = LPun::Criteres();
    if (c.FiltreEtat != 5) return;
    const CalendrierBase cal = LireCalendrier();
    // Editing starts from the day already chosen, or from now when there is none.
    double date = c.JourExecution > 0 ? c.JourExecution : double(Maintenant());
    TypeToucheDeValidation touche{};
    const TRect r = Rect(0, 0, DTDateCritereDate->Width(), DTDateCritereDate->Height());
    if (!SaisirDateDansRectangle(DTDateCritereDate, r, true, cal.PremierJour, cal.DernierJour, true, TesterToucheEntree, touche, date))
        return;
    // The time is dropped before the bounds are compared, so any hour of the year's last day is
    // accepted. A day outside the year shows a message and leaves the criterion unchanged.
    date = std::trunc(date);
    if (date < std::trunc(cal.PremierJour) || date > std::trunc(cal.DernierJour)) {
        AfficherMessage(true,
                        TraduireCle("TvlParametreLe") + " " + DateEnTexteCourt(date) + " " +
                            TraduireCle("TvlParametreLaDateChoisieNEstPasUnJourComprisDansLAnnee"),
                        "", gmInformation, mbOK);
        return;
    }
    c.JourExecution = date;
    DTDateCritereDate->SetCaption(DateEnTexteCourt(date));
    ListePunitions->ViderSelection();
    ActualiserListePunitions();
}

void TFicheAffListePunition::DomaineSurPreModificationDomaine() { SemainesListe.SurPreModification(); }

void TFicheAffListePunition::DomaineSurPostModificationDomaine() { SemainesListe.SurPostModification(); }

// ---------------------------------------------------------------- rows and entry window

void TFicheAffListePunition::SaisieApresLignes(bool enAffichage) {
    // While docking, the entry window is filled even when rows are still selected. At other times
    // a kept selection just needs the layout again, and an empty one needs the window cleared.
    if (enAffichage) ActualiserSaisie();
    if (ListePunitions->NombreLignesSelectionnees() == 0) ActualiserSaisie();
    else DisposerSaisie();
}

namespace {
// The row the entry window takes as reference: the last selected one.
bool LignePunitionCouranteListe(LignePunition& ligne) {
    // Reads the file-level pointer because this function is handed to the entry window as a plain
    // callback, with no form argument. On each false return the caller's row is left untouched.
    TFicheAffListePunition* f = LPun::fiche;
    if (!f || !LPun::etat.Lignes) return false;
    const int n = f->ListePunitions->NombreLignesSelectionnees();
    if (n == 0) return false;
    // Selected rows are numbered from 1, so asking for the count itself gives the last one.
    const auto l = LignePunitionALaPosition(uint32_t(f->ListePunitions->LigneSelectionnee(n)));
    if (!l) return false;
    ligne = *l;
    return true;
}
} // namespace

void TFicheAffListePunition::ActualiserSaisie() {
    const bool choisie = ListePunitions->NombreLignesSelectionnees() > 0;
    BtnAfficherInterfaceSaisie->SetEnabled(choisie);
    if (ModeFicheSaisiePunition != 0 && choisie) {
        const ChampsCommunsPunitions champs = CalculerChampsCommunsPunitions(PunitionsSelectionnees);
        LignePunition ligne{};
        if (LignePunitionCouranteListe(ligne)) AfficherSaisiePunitions(ligne, PunitionsSelectionnees, champs);
    } else if (ModeFicheSaisiePunition != 0) {
        // no row: the window shows nothing, its pending texts kept for the punishments they were typed for
        LongSet aucune{};
        LongSetInitialiser(aucune);
        AfficherSaisiePunitions(LignePunition{}, aucune, 0);
        LongSetLiberer(aucune);
    }
    DisposerSaisie();
}

void TFicheAffListePunition::AppliquerModeSaisie(bool ouverte) {
    // Filled before the mode is applied, and just when opening. The layout is then redone because
    // the mode changes the room the entry window takes.
    if (ouverte) ActualiserSaisie();
    AppliquerModeFicheSaisiePunition(true);
    DisposerSaisie();
}

// ---------------------------------------------------------------- deletion, search

void TFicheAffListePunition::SupprimerEvenements(LongSet& choisies) {
    // A false answer keeps the selection. After a deletion the shared selection is emptied before
    // the refresh, since it would otherwise still hold the numbers of deleted punishments.
    if (!SupprimerPunitionsChoisiesEnPlace(choisies)) return;
    ListePunitions->ViderSelection();
    LongSetVider(PunitionsSelectionnees);
    ActualiserListePunitions();
}

int TFicheAffListePunition::SurParseur(const std::string& texte) {
    if (!LPun::etat.Lignes) return -1;
    // Turns the grid row, which counts the title rows, into a position from 1: with 2 fixed rows,
    // grid row 5 is position 4.
    const int courante = ListePunitions->Liste->Courante().Y - ListePunitions->Liste->FixedRows() + 1;
    return RangeeTapeePunitions(ListePunitions->LireColonneTri(1), courante, texte);
}

// ---------------------------------------------------------------- docking

namespace {
namespace FicheListePunitionsLocal {

// Holds the addresses of the form pointer and the docked flag, so resetting the state by
// assignment keeps it connected.
TEcranAncre<TFicheAffListePunition> ecran = EcranListeDiscipline<TFicheAffListePunition>(
    &fiche, etat,
    {.OuvrirSaisie =
         [](TFicheAffListePunition& f) {
             CreerFicheSaisiePunition(ModeFicheSaisiePunition, false, f.ScrollBoxInterfaceDeSaisie,
                                      AppelantSaisiePunition{kListePunitions, [] {
                                                                 // The entry window may call back when the list form
                                                                 // is gone, hence the test on the shared pointer
                                                                 // rather than a captured form.
                                                                 if (fiche) fiche->ListePunitions->Invalidate();
                                                             },
                                                             LignePunitionCouranteListe});
         },
     .Retirer = nullptr,
     .FermerSaisie = FermerFicheSaisiePunition});

} // namespace FicheListePunitionsLocal
} // namespace

void AfficherListePunitions(QWidget* hote) {
    if (LPun::etat.Affiche) return;
    // Covers the whole docking, so the rebuild inside it skips the re-sort and selects the kept
    // rows again.
    LPun::etat.EnAffichage = true;
    LPun::ecran.Afficher(hote);
    LPun::etat.EnAffichage = false;
}

void MasquerListePunitions() {
    if (!LPun::etat.Affiche) return;
    LPun::ecran.Retirer();
}

void ActualiserListePunitions() {
    // Handlers call this without checking first; while the list is not docked it has no effect.
    if (!LPun::etat.Affiche) return;
    LPun::ecran.Actualiser();
}

void DisposerListePunitions() { LPun::ecran.Redimensionner(); }

bool ListePunitionsAffichee() { return LPun::etat.Affiche && LPun::fiche; }

void SelectionnerToutesPunitionsListe() {
    if (ListePunitionsAffichee()) LPun::fiche->SelectionnerTout();
}

bool PunitionsSelectionneesListe(LongSet& ensemble) {
    // Emptied first, so a false return leaves an empty set and not the caller's earlier content.
    // The set must already be initialised.
    LongSetVider(ensemble);
    return ListePunitionsAffichee() && LPun::fiche->LireSelection(ensemble, false);
}

bool PunitionsSelectionneesDansOrdreListe(LongSet& ensemble) {
    LongSetVider(ensemble);
    return ListePunitionsAffichee() && LPun::fiche->LireSelection(ensemble, true);
}

void RechargerPunitionsListe(const LongSet& punitions) {
    if (ListePunitionsAffichee()) LPun::fiche->Recharger(punitions);
}

std::optional<DemandeImpListesDiscipline> DemandeImpListePunitionsEcran(bool complete) {
    if (!ListePunitionsAffichee()) return std::nullopt;
    DemandeImpListesDiscipline d;
    d.Liste = kListeImpPunitions;
    // The short form carries just the kind of list; period, blocks, images and rows are gathered
    // for a complete request.
    if (!complete) return d;
    TFicheAffListePunition& f = *LPun::fiche;
    d.Blocs = BlocsListePunition;
    d.Enseignant = ModeEnseignant();
    d.Debut = LPun::Criteres().DemandeDe;
    d.Fin = LPun::Criteres().DemandeA;
    d.Aujourdhui = LPun::Aujourdhui();
    d.ImagesEtat = {f.ImageReal, f.ImageNonReal, f.ImageProg, f.ImageRENORE};
    if (!LPun::etat.Lignes) return d;
    // The row functions below read the designated store, so this list's rows are designated first.
    DesignerLignesPunitions(&LPun::etat.Lignes);
    for (uint32_t i = 1, n = LignesPunitionsNombre(); i <= n; ++i)
        if (const auto l = LignePunitionALaPosition(i)) d.Punitions.push_back(*l);
    LongSet choisies{};
    LongSetInitialiser(choisies);
    f.LireSelection(choisies, true);
    // The selection is passed on as positions in the row order, not as punishment numbers. With
    // rows 70, 12, 55 and 70 and 55 selected, it holds 1 and 3. Position 0 means the punishment
    // has no row, and it is skipped.
    for (uint32_t i = 1; i <= choisies.Nombre; ++i)
        if (const uint32_t p = PositionLignePunition(choisies[i])) d.Selection.push_back(p);
    LongSetLiberer(choisies);
    return d;
}

void InitialiserListePunitions() {
    LPun::etat = {};
    BlocsListePunition = kBlocsListePunitionParDefaut;
    InscrireListeDiscipline("ListePunitions", ListePunitionsAffichee, SelectionnerToutesPunitionsListe);
}

void FinaliserListePunitions() {
    // This comes before the state is reset, because it closes the form and frees the rows that the
    // state holds.
    FinaliserListeDiscipline(LPun::ecran, LPun::kDescripteur);
    LPun::etat = {};
}

} // namespace tvl
