// The sanction list screen: its form, the criteria and their labels, the weeks and the period
// chooser, the title, the selection handed to the entry window, the deletion, the sort, the typed
// search and the docking as sub-screen 2 of the sanctions page.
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
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/OutilsSanctions.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

int ModeSaisieListeSanctions = 0;

using namespace vcl;

namespace {
namespace FicheListeSanctionsLocal {

struct Etat {
    bool Affiche = false;
    // Set while the screen is being docked: no re-sort, and the rebuild selects the kept rows again.
    bool EnAffichage = false;
    LignesSanctionsEcran Lignes;
};
Etat etat;
TFicheAffListeSanction* fiche = nullptr;

CriteresSanction& Criteres() { return CriteresSanctions; }


// A set freed with its scope.
struct Ensemble {
    LongSet e{};
    Ensemble() { LongSetInitialiser(e); }
    ~Ensemble() { LongSetLiberer(e); }
    Ensemble(const Ensemble&) = delete;
    Ensemble& operator=(const Ensemble&) = delete;
};

// The chooser's answer: the criteria's period, then the weeks and the rows follow it.
void ModificationPeriodeSanction(TFichePeriodeAbsence*, const PeriodeDates& p) {
    Criteres().De = std::trunc(p.Debut);
    Criteres().A = std::trunc(p.Fin);
    if (!fiche) return;
    fiche->DefinirSemaines();
    ActualiserListeSanctions();
}

// The sanctions of the selected rows, in row order.
std::vector<uint32_t> SanctionsDesLignes(TFicheAffListeSanction& f) {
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

TFicheAffListeSanction::TFicheAffListeSanction(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffListeSanction");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelFond = PanneauListeDiscipline(this, "PanelFond", TAlign::alClient);
    TVyxPanel* haut = PanneauListeDiscipline(PanelFond, "PanelHautListeSanctions", TAlign::alTop);
    haut->SetHeight(20);
    PanelDates = PanneauListeDiscipline(haut, "PanelDates", TAlign::alRight);
    PanelDates->SetWidth(418);
    PanelTitre = PanneauListeDiscipline(haut, "PanelTitre", TAlign::alClient);
    PolicerTitreListeDiscipline(PanelTitre);
    for (TVyxPanel* p : {haut, PanelDates, PanelTitre}) p->SetColor(clRed);

    TVyxPanel* outils = PanneauListeDiscipline(PanelFond, "PanelOutilsListeSanctions", TAlign::alTop);
    outils->SetHeight(96);
    DomaineSanction = vcl::Child<TObjetDomaine>(outils, "DomaineSanction");
    DomaineSanction->SetBounds(4, 0, 560, 36);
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
        const CritereListeDiscipline c = CreerCritereListeDiscipline(GBCriteresClasse, 280, 16, "BtnSelectionDemandeur", "LabelDemandeur", TraduireCle("EcnAffListeSanctionDecideur"), "LabelDemandeursChoisis");
        BtnSelectionDemandeur = c.Bouton;
        LabelDemandeur = c.Libelle;
        LabelDemandeursChoisis = c.Choisis;
    }
    {
        const CritereListeDiscipline c = CreerCritereListeDiscipline(GBCriteresClasse, 4, 36, "BtnSelctionNature", "LabelNature", TraduireCle("EcnAffListeSanctionSanction"), "LabelNaturesChoisies");
        BtnSelctionNature = c.Bouton;
        LabelNature = c.Libelle;
        LabelNaturesChoisies = c.Choisis;
    }

    BtnAfficherInterfaceSaisie = vcl::Child<TVyxSpeedButton>(outils, "BtnAfficherInterfaceSaisie");
    BtnAfficherInterfaceSaisie->SetBounds(570, 40, 24, 24);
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
    ListeSanctions = vcl::Child<TVyxSortedStringList>(PanelFondListe, "ListeSanctions");
    ListeSanctions->SetBounds(0, 0, 900, 400);
}

TFicheAffListeSanction::~TFicheAffListeSanction() {
    if (LSan::fiche == this) LSan::fiche = nullptr;
}

bool TFicheAffListeSanction::Modifiable() const {
    return AdministrationEcrans.AccesModification() && !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AutoriseSaisieSanction();
}

void TFicheAffListeSanction::FormCreate() {
    CriteresSanction& c = LSan::Criteres();
    // criteria never set up yet (no natures' entry, not even the 0 one)
    if (c.Natures.Nombre == 0 && c.Agents.Nombre == 0) CriteresSanctionsInitialiser(c);
    // the remembered classes, else every extracted class
    if (SelectionClassesMemorisee.Nombre == 0) ClassesCollecterExtraites(SelectionClassesMemorisee);
    LongSetVider(c.Classes);
    LongSetReunir(SelectionClassesMemorisee, c.Classes);
    PanelTitre->SetColor(clRed);
    SemainesListe.Preparer(*DomaineSanction);
    SemainesListe.AvantChangement = [this] { ListeSanctions->ViderSelection(); };
    SemainesListe.DonnerPeriode = [](double debut, double fin) { DonnerPeriodeAuChoixDiscipline(debut, fin, LSan::ModificationPeriodeSanction); };
    ImageHensb = LoadResource("IMAGEHENSB", TResourceType::Bitmap);
    BtnSelectionClasses->OnClick = [this](TObject*) { BtnSelectionClassesClick(); };
    BtnSelectionDemandeur->OnClick = [this](TObject*) { BtnSelectionDemandeurClick(); };
    BtnSelctionNature->OnClick = [this](TObject*) { BtnSelctionNatureClick(); };
    BrancherListeSanctions();
    BtnAfficherInterfaceSaisie->SetEnabled(ListeSanctions->NombreLignesSelectionnees() > 0);
}

// ---------------------------------------------------------------- criteria

void TFicheAffListeSanction::ActualiserCriteres() {
    const CriteresSanction& c = LSan::Criteres();
    std::vector<std::string> noms;
    for (uint32_t i = 1; i <= c.Classes.Nombre; ++i) {
        std::string nom;
        LireNomClasse(c.Classes[i], nom);
        noms.push_back(nom);
    }
    AfficherLibelleCritereDiscipline(LabelClassesChoisies, noms, ClassesCompterNonHistoriques(), "EcnAffRecapRepasAbsRetToutes");
    noms.clear();
    for (uint32_t i = 1; i <= c.Agents.Nombre; ++i) {
        std::string nom;
        if (c.Agents[i] == 0) nom = TraduireCle("TvlConstAucun");
        else FormaterNomAgent(c.Agents[i], 2, false, false, nom);
        noms.push_back(nom);
    }
    AfficherLibelleCritereDiscipline(LabelDemandeursChoisis, noms, CompterAgentsAutorisesSanction() + 1, "EcnAffListeSanctionTous");
    noms.clear();
    for (uint32_t i = 1; i <= c.Natures.Nombre; ++i) {
        if (c.Natures[i] == 0) noms.push_back(TraduireCle("TvlConstAucune"));
        else if (const auto n = LireEnregistrement<NatureSanction>(c.Natures[i])) noms.push_back(n->Libelle.Texte());
    }
    AfficherLibelleCritereDiscipline(LabelNaturesChoisies, noms, NaturesSanctionNombre() + 1, "EcnAffListeSanctionToutes");
}

void TFicheAffListeSanction::BtnSelectionClassesClick() {
    LSan::Ensemble choisies;
    LongSetReunir(LSan::Criteres().Classes, choisies.e);
    if (!SelectionnerClassesDansListe(choisies.e)) return;
    LongSetCopier(choisies.e, LSan::Criteres().Classes);
    LongSetCopier(choisies.e, SelectionClassesMemorisee);
    ListeSanctions->ViderSelection();
    ActualiserListeSanctions();
}

void TFicheAffListeSanction::BtnSelectionDemandeurClick() {
    LSan::Ensemble choisis;
    LongSetReunir(LSan::Criteres().Agents, choisis.e);
    if (!SelectionnerAgents(choisis.e, true)) return;
    LongSetCopier(choisis.e, LSan::Criteres().Agents);
    ListeSanctions->ViderSelection();
    ActualiserListeSanctions();
}

void TFicheAffListeSanction::BtnSelctionNatureClick() {
    LSan::Ensemble choisies;
    LongSetReunir(LSan::Criteres().Natures, choisies.e);
    if (!SelectionnerNaturesSanction(choisies.e)) return;
    LongSetCopier(choisies.e, LSan::Criteres().Natures);
    ListeSanctions->ViderSelection();
    ActualiserListeSanctions();
}

void TFicheAffListeSanction::DefinirSemaines() { SemainesListe.Definir(LSan::Criteres().De, LSan::Criteres().A); }

// ---------------------------------------------------------------- title and rows

void TFicheAffListeSanction::ActualiserTitre() {
    PanelTitre->SetCaption("  " + TraduireCle("EcnAffListeSanctionTitre") + " (" + std::to_string(LignesSanctionsNombre()) + " " +
                           TraduireCle("EcnAffListeSanctionSanctions") + ")");
}

void TFicheAffListeSanction::Actualiser() {
    DefinirSemaines();
    DisposerLignes(true);
    // after the rebuild, whose wait window gives the panels' children their enabled state back
    ActualiserCriteres();
    ActualiserTitre();
    BtnAfficherInterfaceSaisie->SetEnabled(ListeSanctions->NombreLignesSelectionnees() > 0);
}

void TFicheAffListeSanction::DisposerLignes(bool reconstruire) {
    if (!LSan::etat.Lignes && !reconstruire) return;
    PositionLue = 0;
    LigneLue.reset();
    if (reconstruire) {
        DesignerLignesSanctions(&LSan::etat.Lignes);
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] { ConstruireLignesSanctionsClasses(LSan::Criteres()); });
        TrierLignesSanctions(ListeSanctions->LireColonneTri(1), ListeSanctions->LireColonneTri(2));
    }
    PositionLue = 0;
    LigneLue.reset();
    const int n = int(LignesSanctionsNombre());
    ListeSanctions->DefinirNombreLignes(n, 2, 0);
    if (LSan::etat.EnAffichage) {
        // the selection kept while hidden, shared with the sanctions of the selected pupils
        ListeSanctions->ViderSelection();
        if (Modifiable())
            for (uint32_t i = 1; i <= SanctionsSelectionnees.Nombre; ++i)
                if (const uint32_t p = PositionLigneSanction(SanctionsSelectionnees[i])) ListeSanctions->SelectionnerLigne(int(p));
        ListeSanctions->MontrerSelection();
    } else if (ListeSanctions->NombreLignesSelectionnees() > 0 && ListeSanctions->LigneSelectionnee(1) > n) {
        ListeSanctions->ViderSelection();
    }
    ActualiserSaisie();
    ListeSanctions->Invalidate();
}

// ---------------------------------------------------------------- selection and entry window

void TFicheAffListeSanction::ListeSanctionSurSelection() {
    if (!LSan::etat.Lignes) return;
    if (!Modifiable() && ListeSanctions->NombreLignesSelectionnees() > 0) ListeSanctions->ViderSelection();
    LongSetVider(SanctionsSelectionnees);
    std::vector<uint32_t> eleves;
    uint32_t derniere = 0;
    for (int i = 1; i <= ListeSanctions->NombreLignesSelectionnees(); ++i)
        if (const auto l = LigneSanctionALaPosition(uint32_t(ListeSanctions->LigneSelectionnee(i)))) {
            LongSetAjouter(l->Sanction, SanctionsSelectionnees);
            if (std::find(eleves.begin(), eleves.end(), l->Eleve) == eleves.end()) eleves.push_back(l->Eleve);
            derniere = l->Sanction;
        }
    ElevesCourants() = eleves;
    if (derniere && UniteSanctions().Table()) StockageAllerAuRecord(UniteSanctions().Table(), derniere);
    ActualiserSaisie();
}

void TFicheAffListeSanction::ActualiserSaisie() {
    const int n = ListeSanctions->NombreLignesSelectionnees();
    BtnAfficherInterfaceSaisie->SetEnabled(n > 0);
    bool visible = false;
    if (ModeFenetreSanction != 0 && n > 0 && FenetreSanctionOuverte()) {
        // the window writes to the rows shown selected, not to a kept sanction no longer listed
        LSan::Ensemble choisies;
        for (uint32_t s : LSan::SanctionsDesLignes(*this)) LongSetAjouter(s, choisies.e);
        const ChampsCommunsSanctions champs = CalculerChampsCommunsSanctions(choisies.e);
        if (const auto l = LigneSanctionALaPosition(uint32_t(ListeSanctions->LigneSelectionnee(n)))) {
            ChargerSaisieSanction(*l, choisies.e, champs);
            visible = (champs & kCommunSanctionNature) != 0;
        }
    }
    if (QWidget* panneau = PanneauSaisieSanction()) panneau->setVisible(visible);
    if (TFicheSaisieSanction* fenetre = FicheSaisieSanction(); fenetre && ModeFenetreSanction == 2) {
        if (!visible) fenetre->hide();
        else if (fenetre->isHidden()) AppliquerModeSaisieSanction(false);
    }
    DisposerSaisie();
}

void TFicheAffListeSanction::DisposerSaisie() {
    QWidget* panneau = PanneauSaisieSanction();
    int largeur = 0;
    if (ModeFenetreSanction == 1 && ListeSanctions->NombreLignesSelectionnees() > 0 && panneau && !panneau->isHidden()) {
        largeur = panneau->width() + 15;
        panneau->move(panneau->x(), 5);
    }
    PanelInterfaceDeSaisie->SetWidth(largeur);
    ScrollBoxInterfaceDeSaisie->setGeometry(0, 0, largeur, PanelInterfaceDeSaisie->Height());
    const int colonnes = ListeSanctions->CalculerLargeurTotale() + 24;
    ListeSanctions->SetBounds(0, 0, std::max(0, std::min(colonnes, PanelFondListe->Width())), std::max(0, PanelFondListe->Height()));
}

void TFicheAffListeSanction::BtnAfficherInterfaceSaisieClick() {
    const int avant = ModeFenetreSanction;
    ModeFenetreSanction = BtnAfficherInterfaceSaisie->Down() ? 1 : 0;
    ModeSaisieListeSanctions = ModeFenetreSanction;
    if (avant == 0) {
        const int n = ListeSanctions->NombreLignesSelectionnees();
        if (n > 0)
            if (const auto l = LigneSanctionALaPosition(uint32_t(ListeSanctions->LigneSelectionnee(n))))
                if (UniteSanctions().Table()) StockageAllerAuRecord(UniteSanctions().Table(), l->Sanction);
    }
    AppliquerModeSaisieSanction(false);
    ActualiserSaisie();
}

// ---------------------------------------------------------------- deletion, sort, search

void TFicheAffListeSanction::ListeSanctionSurSuppression() {
    if (!Modifiable() || !LSan::etat.Lignes) return;
    LSan::Ensemble choisies;
    for (uint32_t s : LSan::SanctionsDesLignes(*this)) LongSetAjouter(s, choisies.e);
    const uint32_t n = choisies.e.Nombre;
    if (n == 0) return;
    const std::string objet = n == 1 ? TraduireCle("EcnAffListeSanctionLaSanctionSelectionnee")
                                     : TraduireCle("EcnAffListePunitionLes") + " " + std::to_string(n) + " " +
                                           TraduireCle("EcnAffListeSanctionSanctionsSelectionnees");
    if (AfficherMessage(true, TraduireCle("TvlConstVoulezVoussupprimer") + " " + objet + " ?", "", gmConfirmation, mbOui | mbNon) != mrYes)
        return;
    // every one selected, each with its pupil-file element; those refused stay listed
    ListeSanctions->ViderSelection();
    LongSetVider(SanctionsSelectionnees);
    SupprimerSanctionsSignalerRefus(choisies.e);
    ActualiserListeSanctions();
}

void TFicheAffListeSanction::ListeSanctionsSurTrierColonnes() {
    if (LSan::etat.EnAffichage || !LSan::etat.Lignes) return;
    uint32_t premiere = 0;
    if (ListeSanctions->NombreLignesSelectionnees() > 0)
        if (const auto l = LigneSanctionALaPosition(uint32_t(ListeSanctions->LigneSelectionnee(1)))) premiere = l->Sanction;
    ListeSanctions->ViderSelection();
    TrierLignesSanctions(ListeSanctions->LireColonneTri(1), ListeSanctions->LireColonneTri(2));
    PositionLue = 0;
    LigneLue.reset();
    if (const uint32_t p = premiere ? PositionLigneSanction(premiere) : 0) {
        ListeSanctions->SelectionnerLigne(int(p));
        ListeSanctions->MontrerSelection();
    }
    ListeSanctions->Invalidate();
}

int TFicheAffListeSanction::ListeSanctionsSurParseur(const std::string& texte) {
    const int courante = ListeSanctions->Liste->Courante().Y - ListeSanctions->Liste->FixedRows() + 1;
    if (ListeSanctions->LireColonneTri(1) != "ColNomEleve") return courante;
    if (!LSan::etat.Lignes) return -1;
    std::map<uint32_t, uint32_t> premieres;
    for (uint32_t p = LignesSanctionsNombre(); p >= 1; --p)
        if (const auto l = LigneSanctionALaPosition(p)) premieres[l->Eleve] = p;
    return PositionEleveTapeDiscipline(texte, premieres);
}

// ---------------------------------------------------------------- layout

void TFicheAffListeSanction::Disposer() {
    static constexpr int kLargeurs[10] = {500, 600, 700, 800, 900, 1000, 1100, 1300, 1300, 1300};
    const int classe = DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 10) : 4;
    if (DispositionFenetrePrincipale) {
        DispositionFenetrePrincipale->ZoneSousVue.Largeur = kLargeurs[classe - 1];
        DispositionFenetrePrincipale->ZoneSousVue.Hauteur = std::max(0, DispositionFenetrePrincipale->TailleZoneClient.Hauteur - 20);
    }
    BtnAfficherInterfaceSaisie->SetDown(ModeFenetreSanction != 0);
    DimensionnerColonnesListeSanctions(classe);
    DisposerSaisie();
    ListeSanctions->Disposer();
    QWidget* boutons = BoutonsPageSanctions();
    const int largeurBoutons = boutons && boutons->parent() == PanelTitre ? boutons->width() : 0;
    PanelDates->SetLeft(std::max(0, PanelFond->Width() - largeurBoutons - PanelDates->Width() - 7));
}

// ---------------------------------------------------------------- docking

namespace {
namespace FicheListeSanctionsLocal {

TEcranAncre<TFicheAffListeSanction> ecran = [] {
    using F = TFicheAffListeSanction;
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
        AppelantSaisieSanction appelant;
        appelant.Ecran = kEcranListeSanctions;
        appelant.Recharger = [](const LongSet& sanctions) { RechargerSanctionsListe(sanctions); };
        appelant.Redimensionner = [] {
            // the window's pin and its closing change the mode: the list's button follows
            ModeSaisieListeSanctions = ModeFenetreSanction;
            if (fiche && etat.Affiche) {
                fiche->ActualiserSaisie();
                fiche->Disposer();
            }
        };
        OuvrirSaisieSanction(ModeSaisieListeSanctions, false, f.ScrollBoxInterfaceDeSaisie, std::move(appelant));
        DesignerLignesSanctions(&etat.Lignes);
        CriteresSanction& c = Criteres();
        LirePeriodeListesDiscipline(c.De, c.A);
        f.DeclarerColonnesListeSanctions();
        f.Actualiser();
        EmprunterBoutonsPageSanctions(f.PanelTitre);
        AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeDates{c.De, c.A}, clWhite, ModificationPeriodeSanction);
        f.PanelFond->Show();
        f.Disposer();
    };
    e.SurRetirer = [](F& f) {
        f.PanelFond->Hide();
        PeriodeListesDisciplineDe = Criteres().De;
        PeriodeListesDisciplineA = Criteres().A;
        ModeSaisieListeSanctions = ModeFenetreSanction;
        LibererLignesSanctions();
        DesignerLignesSanctions(nullptr);
        f.PositionLue = 0;
        f.LigneLue.reset();
        DeselectionnerVueRessource();
    };
    e.SurDetacher = [](F&) {
        RendreBoutonsPageSanctions();
        FermerSaisieSanction();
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

} // namespace FicheListeSanctionsLocal
} // namespace

void AfficherListeSanctions(QWidget* hote) {
    if (LSan::etat.Affiche || SousEcranSanctionsCourant() == 1) return;
    DefinirSousEcranSanctionsCourant(2);
    LSan::etat.EnAffichage = true;
    LSan::ecran.Afficher(hote);
    LSan::etat.EnAffichage = false;
}

void MasquerListeSanctions() {
    if (!LSan::etat.Affiche || SousEcranSanctionsCourant() != 2) return;
    LSan::ecran.Retirer();
    DefinirSousEcranSanctionsCourant(0);
}

void ActualiserListeSanctions() {
    if (!LSan::etat.Affiche) return;
    LSan::ecran.Actualiser();
}

void DisposerListeSanctions() {
    if (!LSan::etat.Affiche) return;
    LSan::ecran.Redimensionner();
}

bool ListeSanctionsAffichee() { return LSan::etat.Affiche && LSan::fiche; }

void SelectionnerToutesSanctionsListe() {
    TFicheAffListeSanction* f = ListeSanctionsAffichee() ? LSan::fiche : nullptr;
    if (!f || !LSan::etat.Lignes || !f->Modifiable()) return;
    for (int p = 1; p <= int(LignesSanctionsNombre()); ++p) f->ListeSanctions->SelectionnerLigne(p);
    f->ListeSanctions->Invalidate();
    f->ListeSanctionSurSelection();
}

bool SanctionsSelectionneesListe(LongSet& ensemble) {
    LongSetVider(ensemble);
    TFicheAffListeSanction* f = ListeSanctionsAffichee() ? LSan::fiche : nullptr;
    if (!f || !LSan::etat.Lignes) return false;
    for (uint32_t s : LSan::SanctionsDesLignes(*f)) LongSetAjouter(s, ensemble);
    return ensemble.Nombre > 0;
}

bool SanctionsSelectionneesDansOrdreListe(LongSet& ensemble) {
    LongSetVider(ensemble);
    TFicheAffListeSanction* f = ListeSanctionsAffichee() ? LSan::fiche : nullptr;
    if (!f || !LSan::etat.Lignes) return false;
    for (uint32_t s : LSan::SanctionsDesLignes(*f)) LongSetAjouterEnFin(s, ensemble);
    return ensemble.Nombre > 0;
}

void RechargerSanctionsListe(const LongSet& sanctions) {
    TFicheAffListeSanction* f = ListeSanctionsAffichee() ? LSan::fiche : nullptr;
    if (!f || !LSan::etat.Lignes) return;
    // a copy: the set may be the entry window's, which the load below replaces
    LSan::Ensemble choisies;
    LongSetCopier(sanctions, choisies.e);
    f->DefinirSemaines();
    f->ListeSanctions->ViderSelection();
    for (uint32_t i = 1; i <= choisies.e.Nombre; ++i) {
        ActualiserLigneSanction(choisies.e[i]);
        if (const uint32_t p = PositionLigneSanction(choisies.e[i])) f->ListeSanctions->SelectionnerLigne(int(p));
    }
    f->PositionLue = 0;
    f->LigneLue.reset();
    f->ListeSanctionSurSelection();
    f->DisposerLignes(false);
}

void InitialiserListeSanctions() {
    LSan::etat = {};
    BlocsListeSanction = kBlocsListeSanctionParDefaut;
    ModeSaisieListeSanctions = 0;
    // the list keeps its own period: the period chooser must know when it is docked
    InscrireEcranHorsAbsences(ListeSanctionsAffichee);
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterRepondeur("CmdToutSelectionner", {"ListeSanctions", [] { return ListeSanctionsAffichee(); },
                                               [](int32_t) { SelectionnerToutesSanctionsListe(); }});
}

void FinaliserListeSanctions() {
    LSan::ecran.Finaliser();
    DesignerLignesSanctions(&LSan::etat.Lignes);
    LibererLignesSanctions();
    DesignerLignesSanctions(nullptr);
    LSan::etat = {};
}

} // namespace tvl
