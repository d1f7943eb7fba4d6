// The punishment list screen: its form, the criteria and their labels, the stage criterion, the
// weeks and the period chooser, the title, the selection handed to the entry window, the deletion,
// the sort, the typed search and the docking as view 2 of the punishments page.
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

uint8_t BlocsListePunition = kBlocsListePunitionParDefaut;
uint8_t BlocsListeSanction = kBlocsListeSanctionParDefaut;

using namespace vcl;

namespace {
namespace FicheListePunitionsLocal {

struct Etat {
    bool Affiche = false;
    // Set while the screen is being docked: no re-sort, and the rebuild selects the kept rows again.
    bool EnAffichage = false;
    // Set while the refresh sets the stage controls: their handlers do nothing.
    bool Actualisation = false;
    LignesPunitionsEcran Lignes;
};
Etat etat;
TFicheAffListePunition* fiche = nullptr;

CriteresPunition& Criteres() { return CriteresPunitions[0]; }


double Aujourdhui() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

void AfficherLibelle(vcl::TLabel* label, const std::vector<std::string>& noms, uint32_t total, const char* cleTous) {
    AfficherLibelleCritereDiscipline(label, noms, total, cleTous);
}

void Recopier(const LongSet& de, LongSet& vers) {
    LongSetVider(vers);
    LongSetReunir(de, vers);
}

// The chooser's answer: the period of the requests, then the weeks and the rows follow it.
void ModificationPeriodeSanction(TFichePeriodeAbsence*, const PeriodeDates& p) {
    Criteres().DemandeDe = std::trunc(p.Debut);
    Criteres().DemandeA = std::trunc(p.Fin);
    if (!fiche || etat.Actualisation) return;
    fiche->DefinirSemaines();
    ActualiserListePunitions();
}

void DonnerPeriodeAuChoix(double debut, double fin) { DonnerPeriodeAuChoixDiscipline(debut, fin, ModificationPeriodeSanction); }

} // namespace FicheListePunitionsLocal
} // namespace

namespace L = FicheListePunitionsLocal;

TFicheAffListePunition* FicheAffListePunition() { return L::fiche; }

// ---------------------------------------------------------------- the form

TFicheAffListePunition::TFicheAffListePunition(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffListePunition");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelFond = PanneauListeDiscipline(this, "PanelFond", TAlign::alClient);
    TVyxPanel* haut = PanneauListeDiscipline(PanelFond, "PanelHautListePunitions", TAlign::alTop);
    haut->SetHeight(20);
    PanelDates = PanneauListeDiscipline(haut, "PanelDates", TAlign::alRight);
    PanelDates->SetWidth(418);
    PanelTitre = PanneauListeDiscipline(haut, "PanelTitre", TAlign::alClient);
    PolicerTitreListeDiscipline(PanelTitre);
    for (TVyxPanel* p : {haut, PanelDates, PanelTitre}) p->SetColor(clRed);

    TVyxPanel* outils = PanneauListeDiscipline(PanelFond, "PanelOutilsListePunitions", TAlign::alTop);
    outils->SetHeight(96);
    DomainePunition = vcl::Child<TObjetDomaine>(outils, "DomainePunition");
    DomainePunition->SetBounds(4, 0, 560, 36);
    GBCriteresClasse = vcl::Child<QGroupBox>(outils, "GBCriteresClasse");
    GBCriteresClasse->setTitle(AnsiToQString(TraduireCle("EcnAffListePunitionCriteres")));
    GBCriteresClasse->setGeometry(4, 38, 560, 56);
    {
        const CritereListeDiscipline c = CreerCritereListeDiscipline(GBCriteresClasse, 4, 16, "BtnSelectionClasses", "LabelClasses", TraduireCle("EcnAffListePunitionClasses"), "LabelClassesChoisies");
        BtnSelectionClasses = c.Bouton;
        LabelClasses = c.Libelle;
        LabelClassesChoisies = c.Choisis;
    }
    {
        const CritereListeDiscipline c = CreerCritereListeDiscipline(GBCriteresClasse, 4, 36, "BtnSelectionPunition", "LabelNaturePunitions", TraduireCle("EcnAffListePunitionPunition"), "LabelNaturesChoisies");
        BtnSelectionPunition = c.Bouton;
        LabelNaturePunitions = c.Libelle;
        LabelNaturesChoisies = c.Choisis;
    }
    {
        const CritereListeDiscipline c = CreerCritereListeDiscipline(GBCriteresClasse, 280, 16, "BtnSelectionDemandeur", "LabelDemandeur", TraduireCle("EcnAffListePunitionDemandeur"), "LabelDemandeursChoisis");
        BtnSelectionDemandeur = c.Bouton;
        LabelDemandeur = c.Libelle;
        LabelDemandeursChoisis = c.Choisis;
    }
    {
        const CritereListeDiscipline c = CreerCritereListeDiscipline(GBCriteresClasse, 280, 36, "BtnSelctionMotif", "LabelMotif", TraduireCle("EcnAffListePunitionMotifs"), "LabelMotifsChoisis");
        BtnSelctionMotif = c.Bouton;
        LabelMotif = c.Libelle;
        LabelMotifsChoisis = c.Choisis;
    }

    PanelEtape = PanneauListeDiscipline(outils, "PanelEtape", TAlign::alNone);
    PanelEtape->SetBounds(570, 38, 520, 56);
    CBCritereEtape = vcl::Child<QCheckBox>(PanelEtape, "CBCritereEtape");
    CBCritereEtape->setText(AnsiToQString(TraduireCle("EcnAffListePunitionUniquement")));
    CBCritereEtape->setGeometry(4, 4, 220, 18);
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
        r.bouton->setAutoExclusive(false);
        r.bouton->setEnabled(false);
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

    BtnAfficherInterfaceSaisie = vcl::Child<TVyxSpeedButton>(outils, "BtnAfficherInterfaceSaisie");
    BtnAfficherInterfaceSaisie->SetBounds(1096, 40, 24, 24);
    BtnAfficherInterfaceSaisie->SetCaption("S");
    BtnAfficherInterfaceSaisie->SetHint(TraduireCle("EcnAffListePunitionHintSaisie"));
    BtnAfficherInterfaceSaisie->SetAllowAllUp(true);
    BtnAfficherInterfaceSaisie->GroupIndex = 1;
    BtnAfficherInterfaceSaisie->OnClick = [this](TObject*) { BtnAfficherInterfaceSaisieClick(); };
    BtnParametresAffichage = vcl::Child<TVyxSpeedButton>(outils, "BtnParametresAffichage");
    BtnParametresAffichage->SetHint(TraduireCle("EcnAffListePunitionHintParametre"));
    static_cast<QWidget*>(BtnParametresAffichage)->hide();

    PanelInterfaceDeSaisie = PanneauListeDiscipline(PanelFond, "PanelInterfaceDeSaisie", TAlign::alRight);
    PanelInterfaceDeSaisie->SetWidth(0);
    ScrollBoxInterfaceDeSaisie = vcl::Child<QWidget>(PanelInterfaceDeSaisie, "ScrollBoxInterfaceDeSaisie");
    PanelFondListe = PanneauListeDiscipline(PanelFond, "PanelFondListe", TAlign::alClient);
    PanelFondListe->OnPostResize = [this](TObject*) { Disposer(); };
    ListePunitions = vcl::Child<TVyxSortedStringList>(PanelFondListe, "ListePunitions");
    ListePunitions->SetBounds(0, 0, 900, 400);
    TVyxPanel* blocs = PanneauListeDiscipline(PanelFondListe, "PanelBlocsListePunitions", TAlign::alNone);
    static_cast<QWidget*>(blocs)->hide();
    int tag = 0;
    for (TVyxSpeedButton** b : {&BtnAfficherBloc1, &BtnAfficherBloc2, &BtnAfficherBloc3}) {
        *b = vcl::Child<TVyxSpeedButton>(blocs, ("BtnAfficherBloc" + std::to_string(tag + 1)).c_str());
        (*b)->SetBounds(0, 0, 14, 14);
        (*b)->SetAllowAllUp(true);
        (*b)->GroupIndex = 10 + tag;
        const int bit = tag++;
        (*b)->OnClick = [this, bit](TObject*) {
            BlocsListePunition ^= uint8_t(1u << bit);
            AppliquerBlocsListePunitions();
        };
    }
}

TFicheAffListePunition::~TFicheAffListePunition() {
    if (L::fiche == this) L::fiche = nullptr;
}

bool TFicheAffListePunition::Modifiable() const {
    return !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AutoriseSaisiePunition();
}

void TFicheAffListePunition::FormCreate() {
    PreparerImagesListePunitions();
    // the remembered classes, else every extracted class
    CriteresPunition& c = L::Criteres();
    if (c.Natures.Nombre == 0 && c.Objets.Nombre == 0) CriteresPunitionInitialiser(c, true);
    c.ParDateDemande = true;
    if (SelectionClassesMemorisee.Nombre == 0) ClassesCollecterExtraites(SelectionClassesMemorisee);
    L::Recopier(SelectionClassesMemorisee, c.Classes);
    PanelTitre->SetColor(clRed);
    SemainesListe.Preparer(*DomainePunition);
    SemainesListe.AvantChangement = [this] { ListePunitions->ViderSelection(); };
    SemainesListe.DonnerPeriode = [](double debut, double fin) { L::DonnerPeriodeAuChoix(debut, fin); };
    if (ModeEnseignant()) {
        // a widget never shown reads as visible only once its parent is: hidden through Qt itself
        for (QWidget* w : std::initializer_list<QWidget*>{PanelEtape, BtnSelectionDemandeur, LabelDemandeur, LabelDemandeursChoisis}) w->hide();
    }
    BtnSelectionClasses->OnClick = [this](TObject*) { BtnSelectionClassesClick(); };
    BtnSelectionPunition->OnClick = [this](TObject*) { BtnSelectionPunitionClick(); };
    BtnSelectionDemandeur->OnClick = [this](TObject*) { BtnSelectionDemandeurClick(); };
    BtnSelctionMotif->OnClick = [this](TObject*) { BtnSelctionMotifClick(); };
    BrancherListePunitions();
    BtnAfficherInterfaceSaisie->SetEnabled(ListePunitions->NombreLignesSelectionnees() > 0);
}

// ---------------------------------------------------------------- criteria

void TFicheAffListePunition::ActualiserCriteres() {
    const CriteresPunition& c = L::Criteres();
    std::vector<std::string> noms;
    for (uint32_t i = 1; i <= c.Classes.Nombre; ++i) {
        std::string nom;
        LireNomClasse(c.Classes[i], nom);
        noms.push_back(nom);
    }
    L::AfficherLibelle(LabelClassesChoisies, noms, ModeEnseignant() ? ClassesCompterActives() : ClassesCompterNonHistoriques(),
                       "EcnAffRecapRepasAbsRetToutes");
    noms.clear();
    for (uint32_t i = 1; i <= c.Natures.Nombre; ++i)
        if (const auto n = LireEnregistrement<NaturePunition>(c.Natures[i])) noms.push_back(n->Nom.Texte());
    L::AfficherLibelle(LabelNaturesChoisies, noms, NaturesPunitionNombre(), "EcnAffRecapRepasAbsRetToutes");
    const uint32_t demandeurs = c.Aucun.Nombre + c.Professeurs.Nombre + c.Personnels.Nombre;
    const uint32_t totalDemandeurs = CompterAgentsSaufInspecteurs() + ProfesseursCompterNonHistoriques() + 1;
    if (demandeurs >= totalDemandeurs) LabelDemandeursChoisis->SetCaption("(" + TraduireCle("EcnAffListePunitionTous") + ")");
    else LabelDemandeursChoisis->SetCaption("(" + std::to_string(demandeurs) + "/" + std::to_string(totalDemandeurs) + ")");
    LabelDemandeursChoisis->SetHint(LabelDemandeursChoisis->Caption());
    noms.clear();
    for (uint32_t i = 1; i <= c.Objets.Nombre; ++i) {
        if (c.Objets[i] == 0) {
            noms.push_back(TraduireCle("EcnAffListePunitionSansMotif"));
            continue;
        }
        if (const auto o = LireEnregistrement<ObjetDossier>(c.Objets[i])) noms.push_back(o->Libelle.Texte());
    }
    L::AfficherLibelle(LabelMotifsChoisis, noms, ObjetsDossierCompter(0) + 1, "EcnAffListePunitionTous");
    L::etat.Actualisation = true;
    if (c.FiltreEtat != 0) {
        CBCritereEtape->setChecked(true);
        for (QRadioButton* r : {RBAProgrammer, RBAEffectuer, RBEffectuees, RBSelonDate}) {
            r->setChecked(r->property("tag").toInt() == c.FiltreEtat);
            r->setEnabled(true);
        }
        static_cast<QWidget*>(DTDateCritereDate)->setEnabled(c.FiltreEtat == 5);
        DTDateCritereDate->SetCaption(c.FiltreEtat == 5 && c.JourExecution > 0 ? DateEnTexteCourt(c.JourExecution) : "");
    } else {
        for (QRadioButton* r : {RBAProgrammer, RBAEffectuer, RBEffectuees, RBSelonDate}) r->setEnabled(CBCritereEtape->isChecked());
        static_cast<QWidget*>(DTDateCritereDate)->setEnabled(false);
    }
    L::etat.Actualisation = false;
}

void TFicheAffListePunition::BtnSelectionClassesClick() {
    LongSet choisies{};
    LongSetInitialiser(choisies);
    LongSetReunir(L::Criteres().Classes, choisies);
    if (SelectionnerClassesDansListe(choisies)) {
        L::Recopier(choisies, L::Criteres().Classes);
        L::Recopier(choisies, SelectionClassesMemorisee);
        ListePunitions->ViderSelection();
        ActualiserListePunitions();
    }
    LongSetLiberer(choisies);
}

void TFicheAffListePunition::BtnSelectionPunitionClick() {
    LongSet choisies{};
    LongSetInitialiser(choisies);
    LongSetReunir(L::Criteres().Natures, choisies);
    if (SelectionnerNaturesPunition(choisies, 0)) {
        L::Recopier(choisies, L::Criteres().Natures);
        ListePunitions->ViderSelection();
        ActualiserListePunitions();
    }
    LongSetLiberer(choisies);
}

void TFicheAffListePunition::BtnSelectionDemandeurClick() {
    if (ChoisirDemandeurs(L::Criteres()) != 1) return;
    ListePunitions->ViderSelection();
    ActualiserListePunitions();
}

void TFicheAffListePunition::BtnSelctionMotifClick() {
    LongSet choisis{};
    LongSetInitialiser(choisis);
    LongSetReunir(L::Criteres().Objets, choisis);
    if (SelectionnerObjetsDossier(choisis)) {
        L::Recopier(choisis, L::Criteres().Objets);
        ListePunitions->ViderSelection();
        ActualiserListePunitions();
    }
    LongSetLiberer(choisis);
}

// ---------------------------------------------------------------- the stage

void TFicheAffListePunition::CBCritereEtapeClick() {
    if (L::etat.Actualisation) return;
    CriteresPunition& c = L::Criteres();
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
    if (L::etat.Actualisation) return;
    CriteresPunition& c = L::Criteres();
    c.FiltreEtat = uint8_t(tag);
    for (QRadioButton* r : {RBAProgrammer, RBAEffectuer, RBEffectuees, RBSelonDate}) r->setChecked(r->property("tag").toInt() == tag);
    const CalendrierBase cal = LireCalendrier();
    if (tag == 5) {
        c.JourExecution = std::clamp(L::Aujourdhui(), std::trunc(cal.PremierJour), std::trunc(cal.DernierJour));
        static_cast<QWidget*>(DTDateCritereDate)->setEnabled(true);
        DTDateCritereDate->SetCaption(DateEnTexteCourt(c.JourExecution));
    } else {
        c.JourExecution = 0;
        static_cast<QWidget*>(DTDateCritereDate)->setEnabled(false);
        DTDateCritereDate->SetCaption("");
    }
    ListePunitions->ViderSelection();
    // the whole year, through the chooser, which answers with the rows rebuilt
    L::etat.Actualisation = true;
    L::DonnerPeriodeAuChoix(std::trunc(cal.PremierJour), std::trunc(cal.DernierJour));
    L::etat.Actualisation = false;
    c.DemandeDe = std::trunc(cal.PremierJour);
    c.DemandeA = std::trunc(cal.DernierJour);
    ActualiserListePunitions();
}

void TFicheAffListePunition::DTDateCritereDateDblClick() {
    CriteresPunition& c = L::Criteres();
    if (c.FiltreEtat != 5) return;
    const CalendrierBase cal = LireCalendrier();
    double date = c.JourExecution > 0 ? c.JourExecution : double(Maintenant());
    TypeToucheDeValidation touche{};
    const TRect r = Rect(0, 0, DTDateCritereDate->Width(), DTDateCritereDate->Height());
    if (!SaisirDateDansRectangle(DTDateCritereDate, r, true, cal.PremierJour, cal.DernierJour, true, TesterToucheEntree, touche, date))
        return;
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

// ---------------------------------------------------------------- weeks and period

void TFicheAffListePunition::DefinirSemaines() { SemainesListe.Definir(L::Criteres().DemandeDe, L::Criteres().DemandeA); }

void TFicheAffListePunition::DomaineSurPreModificationDomaine() { SemainesListe.SurPreModification(); }

void TFicheAffListePunition::DomaineSurPostModificationDomaine() { SemainesListe.SurPostModification(); }

// ---------------------------------------------------------------- title and rows

void TFicheAffListePunition::ActualiserTitre() {
    std::string debut = TraduireCle("EcnAffListePunitionTitre");
    if (ModeEnseignant())
        debut = FormaterTexte(TraduireCle("EcnAffListePunitionTitreEnseignant"), {FormaterNomProfesseur(ProfesseurConnecte, true, 3)});
    PanelTitre->SetCaption("  " + debut + " (" + std::to_string(LignesPunitionsNombre()) + " " + TraduireCle("EcnAffListePunitionPunitions") +
                           ")");
}

void TFicheAffListePunition::Actualiser() {
    DefinirSemaines();
    DisposerLignes(true);
    // after the rebuild, whose wait window gives the panels' children their enabled state back
    ActualiserCriteres();
    ActualiserTitre();
    BtnAfficherInterfaceSaisie->SetEnabled(ListePunitions->NombreLignesSelectionnees() > 0);
}

void TFicheAffListePunition::DisposerLignes(bool reconstruire) {
    if (!L::etat.Lignes && !reconstruire) return;
    PositionLue = 0;
    LigneLue.reset();
    if (reconstruire) {
        DesignerLignesPunitions(&L::etat.Lignes);
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] {
            if (!ModeEnseignant()) return ConstruireLignesPunitionsClasses(L::Criteres());
            // a teacher sees his own requests only, whatever the shared criteria were set to before he
            // logged in; they are left as they are for the next user
            CriteresPunition siennes = L::Criteres();
            for (LongSet* e : {&siennes.Aucun, &siennes.Professeurs, &siennes.Personnels}) LongSetInitialiser(*e);
            siennes.AvecDemandeurs = true;
            LongSetAjouter(ProfesseurConnecte, siennes.Professeurs);
            ConstruireLignesPunitionsClasses(siennes);
            for (LongSet* e : {&siennes.Aucun, &siennes.Professeurs, &siennes.Personnels}) LongSetLiberer(*e);
        });
        TrierLignesPunitions(ListePunitions->LireColonneTri(1), ListePunitions->LireColonneTri(2));
    }
    PositionLue = 0;
    LigneLue.reset();
    const int n = int(LignesPunitionsNombre());
    ListePunitions->DefinirNombreLignes(n, 2, 0);
    if (L::etat.EnAffichage) {
        ListePunitions->ViderSelection();
        for (uint32_t i = 1; i <= PunitionsSelectionnees.Nombre; ++i)
            if (const uint32_t p = PositionLignePunition(PunitionsSelectionnees[i])) ListePunitions->SelectionnerLigne(int(p));
        ListePunitions->MontrerSelection();
        ActualiserSaisie();
    } else if (ListePunitions->NombreLignesSelectionnees() > 0 && ListePunitions->LigneSelectionnee(1) > n) {
        ListePunitions->ViderSelection();
    }
    if (ListePunitions->NombreLignesSelectionnees() == 0) ActualiserSaisie();
    else DisposerSaisie();
    ListePunitions->Invalidate();
}

// ---------------------------------------------------------------- selection and entry window

void TFicheAffListePunition::ListePunitionSurSelection() {
    if (!L::etat.Lignes) return;
    LongSetVider(PunitionsSelectionnees);
    std::vector<uint32_t> eleves;
    uint32_t derniere = 0;
    for (int i = 1; i <= ListePunitions->NombreLignesSelectionnees(); ++i)
        if (const auto l = LignePunitionALaPosition(uint32_t(ListePunitions->LigneSelectionnee(i)))) {
            LongSetAjouter(l->Punition, PunitionsSelectionnees);
            if (std::find(eleves.begin(), eleves.end(), l->Eleve) == eleves.end()) eleves.push_back(l->Eleve);
            derniere = l->Punition;
        }
    ElevesCourants() = eleves;
    if (derniere && UnitePunitions().Table()) StockageAllerAuRecord(UnitePunitions().Table(), derniere);
    ActualiserSaisie();
}

namespace {
// The row the entry window takes as reference: the last selected one.
bool LignePunitionCouranteListe(LignePunition& ligne) {
    TFicheAffListePunition* f = L::fiche;
    if (!f || !L::etat.Lignes) return false;
    const int n = f->ListePunitions->NombreLignesSelectionnees();
    if (n == 0) return false;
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

void TFicheAffListePunition::DisposerSaisie() {
    QWidget* panneau = PanneauSaisiePunition();
    int largeur = 0;
    if (ModeFicheSaisiePunition == 1 && ListePunitions->NombreLignesSelectionnees() > 0 && panneau && !panneau->isHidden()) {
        largeur = panneau->width() + 15;
        panneau->move(panneau->x(), 5);
    }
    PanelInterfaceDeSaisie->SetWidth(largeur);
    ScrollBoxInterfaceDeSaisie->setGeometry(0, 0, largeur, PanelInterfaceDeSaisie->Height());
    const int colonnes = ListePunitions->CalculerLargeurTotale() + 24;
    ListePunitions->SetBounds(0, 0, std::max(0, std::min(colonnes, PanelFondListe->Width())), std::max(0, PanelFondListe->Height()));
}

void TFicheAffListePunition::BtnAfficherInterfaceSaisieClick() {
    const int avant = ModeFicheSaisiePunition;
    ModeFicheSaisiePunition = BtnAfficherInterfaceSaisie->Down() ? 1 : 0;
    if (avant == 0) {
        const int n = ListePunitions->NombreLignesSelectionnees();
        if (n > 0)
            if (const auto l = LignePunitionALaPosition(uint32_t(ListePunitions->LigneSelectionnee(n))))
                if (UnitePunitions().Table()) StockageAllerAuRecord(UnitePunitions().Table(), l->Punition);
        ActualiserSaisie();
    }
    AppliquerModeFicheSaisiePunition(true);
    DisposerSaisie();
}

// ---------------------------------------------------------------- deletion, sort, search

void TFicheAffListePunition::ListePunitionSurSuppression() {
    if (!Modifiable() || !L::etat.Lignes) return;
    LongSet choisies{};
    LongSetInitialiser(choisies);
    for (int i = 1; i <= ListePunitions->NombreLignesSelectionnees(); ++i)
        if (const auto l = LignePunitionALaPosition(uint32_t(ListePunitions->LigneSelectionnee(i)))) LongSetAjouter(l->Punition, choisies);
    if (SupprimerPunitionsChoisiesEnPlace(choisies)) {
        ListePunitions->ViderSelection();
        LongSetVider(PunitionsSelectionnees);
        ActualiserListePunitions();
    }
    LongSetLiberer(choisies);
}

void TFicheAffListePunition::ListePunitionsSurTrierColonnes() {
    if (L::etat.EnAffichage || !L::etat.Lignes) return;
    uint32_t premiere = 0;
    if (ListePunitions->NombreLignesSelectionnees() > 0)
        if (const auto l = LignePunitionALaPosition(uint32_t(ListePunitions->LigneSelectionnee(1)))) premiere = l->Punition;
    ListePunitions->ViderSelection();
    TrierLignesPunitions(ListePunitions->LireColonneTri(1), ListePunitions->LireColonneTri(2));
    PositionLue = 0;
    LigneLue.reset();
    if (const uint32_t p = premiere ? PositionLignePunition(premiere) : 0) {
        ListePunitions->SelectionnerLigne(int(p));
        ListePunitions->MontrerSelection();
    }
    ListePunitions->Invalidate();
}

int TFicheAffListePunition::ListePunitionsSurParseur(const std::string& texte) {
    if (!L::etat.Lignes) return -1;
    const int courante = ListePunitions->Liste->Courante().Y - ListePunitions->Liste->FixedRows() + 1;
    return RangeeTapeePunitions(ListePunitions->LireColonneTri(1), courante, texte);
}

// ---------------------------------------------------------------- layout

void TFicheAffListePunition::Disposer() {
    static constexpr int kLargeurs[10] = {500, 600, 700, 800, 900, 1000, 1100, 1300, 1300, 1300};
    const int classe = DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 10) : 4;
    if (DispositionFenetrePrincipale) {
        DispositionFenetrePrincipale->ZoneSousVue.Largeur = kLargeurs[classe - 1];
        DispositionFenetrePrincipale->ZoneSousVue.Hauteur = std::max(0, DispositionFenetrePrincipale->TailleZoneClient.Hauteur - 20);
    }
    BtnAfficherInterfaceSaisie->SetDown(ModeFicheSaisiePunition != 0);
    DimensionnerColonnesListePunitions(classe);
    DisposerSaisie();
    ListePunitions->Disposer();
    PlacerBoutonsBlocs();
    QWidget* boutons = BoutonsPagePunitions();
    const int largeurBoutons = boutons && boutons->parent() == PanelTitre ? boutons->width() : 0;
    PanelDates->SetLeft(std::max(0, PanelFond->Width() - largeurBoutons - PanelDates->Width() - 7));
}

// ---------------------------------------------------------------- docking

namespace {
namespace FicheListePunitionsLocal {

TEcranAncre<TFicheAffListePunition> ecran = [] {
    using F = TFicheAffListePunition;
    TEcranAncre<F> e(&fiche, &etat.Affiche);
    e.Panneaux = {&F::PanelFond};
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        fiche = &f;
        f.FormCreate();
    };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelFond->Hide();
        f.PanelFond->SetAlign(TAlign::alClient);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        CreerFicheSaisiePunition(ModeFicheSaisiePunition, false, f.ScrollBoxInterfaceDeSaisie,
                                 AppelantSaisiePunition{kListePunitions, [] {
                                                            if (fiche) fiche->ListePunitions->Invalidate();
                                                        },
                                                        LignePunitionCouranteListe});
        DesignerLignesPunitions(&etat.Lignes);
        CriteresPunition& c = Criteres();
        LirePeriodeListesDiscipline(c.DemandeDe, c.DemandeA);
        f.DeclarerColonnesListePunitions();
        f.Actualiser();
        EmprunterBoutonsPagePunitions(f.PanelTitre);
        AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeDates{c.DemandeDe, c.DemandeA}, clWhite, ModificationPeriodeSanction);
        f.PanelFond->Show();
        f.Disposer();
    };
    e.SurRetirer = [](F& f) {
        f.PanelFond->Hide();
        PeriodeListesDisciplineDe = Criteres().DemandeDe;
        PeriodeListesDisciplineA = Criteres().DemandeA;
        LibererLignesPunitions();
        DesignerLignesPunitions(nullptr);
        f.PositionLue = 0;
        f.LigneLue.reset();
        DeselectionnerVueRessource();
    };
    e.SurDetacher = [](F&) {
        RendreBoutonsPagePunitions();
        FermerFicheSaisiePunition();
        RetirerPanelPeriodeAbsence();
    };
    e.SurRendre = [](F& f) { f.PanelFond->Show(); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    e.SurActualiser = [](F& f, int32_t) {
        f.Actualiser();
        f.Disposer();
    };
    return e;
}();

} // namespace FicheListePunitionsLocal
} // namespace

void AfficherListePunitions(QWidget* hote) {
    if (L::etat.Affiche) return;
    L::etat.EnAffichage = true;
    L::ecran.Afficher(hote);
    L::etat.EnAffichage = false;
}

void MasquerListePunitions() {
    if (!L::etat.Affiche) return;
    L::ecran.Retirer();
}

void ActualiserListePunitions() {
    if (!L::etat.Affiche) return;
    L::ecran.Actualiser();
}

void DisposerListePunitions() { L::ecran.Redimensionner(); }

bool ListePunitionsAffichee() { return L::etat.Affiche && L::fiche; }

void SelectionnerToutesPunitionsListe() {
    TFicheAffListePunition* f = ListePunitionsAffichee() ? L::fiche : nullptr;
    if (!f || !L::etat.Lignes) return;
    for (int p = 1; p <= int(LignesPunitionsNombre()); ++p) f->ListePunitions->SelectionnerLigne(p);
    f->ListePunitions->Invalidate();
    f->ListePunitionSurSelection();
}

bool PunitionsSelectionneesListe(LongSet& ensemble) {
    LongSetVider(ensemble);
    TFicheAffListePunition* f = ListePunitionsAffichee() ? L::fiche : nullptr;
    if (!f || !L::etat.Lignes) return false;
    for (int i = 1; i <= f->ListePunitions->NombreLignesSelectionnees(); ++i)
        if (const auto l = LignePunitionALaPosition(uint32_t(f->ListePunitions->LigneSelectionnee(i)))) LongSetAjouter(l->Punition, ensemble);
    return f->ListePunitions->NombreLignesSelectionnees() > 0;
}

bool PunitionsSelectionneesDansOrdreListe(LongSet& ensemble) {
    LongSetVider(ensemble);
    TFicheAffListePunition* f = ListePunitionsAffichee() ? L::fiche : nullptr;
    if (!f || !L::etat.Lignes) return false;
    for (int i = 1; i <= f->ListePunitions->NombreLignesSelectionnees(); ++i)
        if (const auto l = LignePunitionALaPosition(uint32_t(f->ListePunitions->LigneSelectionnee(i)))) LongSetAjouterEnFin(l->Punition, ensemble);
    return f->ListePunitions->NombreLignesSelectionnees() > 0;
}

void RechargerPunitionsListe(const LongSet& punitions) {
    TFicheAffListePunition* f = ListePunitionsAffichee() ? L::fiche : nullptr;
    if (!f || !L::etat.Lignes) return;
    f->ListePunitions->ViderSelection();
    for (uint32_t i = 1; i <= punitions.Nombre; ++i) {
        ActualiserLignePunition(punitions[i]);
        if (const uint32_t p = PositionLignePunition(punitions[i])) f->ListePunitions->SelectionnerLigne(int(p));
    }
    f->PositionLue = 0;
    f->LigneLue.reset();
    f->ListePunitionSurSelection();
    f->DisposerLignes(false);
}

void InitialiserListePunitions() {
    L::etat = {};
    BlocsListePunition = kBlocsListePunitionParDefaut;
    // the list keeps its own period: the period chooser must know when it is docked
    InscrireEcranHorsAbsences(ListePunitionsAffichee);
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterRepondeur("CmdToutSelectionner", {"ListePunitions", [] { return ListePunitionsAffichee(); },
                                               [](int32_t) { SelectionnerToutesPunitionsListe(); }});
}

void FinaliserListePunitions() {
    L::ecran.Finaliser();
    DesignerLignesPunitions(&L::etat.Lignes);
    LibererLignesPunitions();
    DesignerLignesPunitions(nullptr);
    L::etat = {};
}

} // namespace tvl
