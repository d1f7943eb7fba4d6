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

constexpr uint32_t kFormatAffSaisieSanction = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr int kEmplacementPhotoAffSaisieSanction = 8;

// The columns in their order, with the widths of size classes 1 to 9 (class 10 takes class 9's).
struct ColonneAffSaisieSanction {
    const char* Nom;
    int Largeur;
    std::array<int, 9> Largeurs;
};
constexpr ColonneAffSaisieSanction kColonnesAffSaisieSanction[] = {
    {"ColNomEleve", 110, {80, 80, 80, 100, 130, 130, 130, 130, 130}},
    {"ColDateDemandeSanction", 76, {30, 30, 30, 65, 75, 75, 75, 75, 75}},
    {"ColNatureSanction", 80, {50, 50, 50, 120, 150, 150, 150, 150, 150}},
    {"ColMotifSanction", 80, {50, 50, 50, 120, 150, 150, 150, 150, 150}},
};
constexpr std::array<int, 9> kLargeursPanneauElevesAffSaisieSanction = {153, 153, 153, 220, 260, 260, 260, 260, 260};

// What lives as long as the program: the class/group choice and the column under the first cursor.
struct EtatAffSaisieSanction {
    bool Affichee = false;
    bool Activation = false;
    int ChoixGroupeClasse = 0;
    std::string ColonneTri = "ColDateDemandeSanction";
};
EtatAffSaisieSanction etatAffSaisieSanction;
TFicheAffSaisieSanction* ficheAffSaisieSanction = nullptr;
LignesSanctionsEcran lignesAffSaisieSanction;

// A set of record numbers freed with its scope.
struct EnsembleAffSaisieSanction {
    LongSet s{};
    EnsembleAffSaisieSanction() { LongSetInitialiser(s); }
    ~EnsembleAffSaisieSanction() { LongSetLiberer(s); }
    EnsembleAffSaisieSanction(const EnsembleAffSaisieSanction&) = delete;
    EnsembleAffSaisieSanction& operator=(const EnsembleAffSaisieSanction&) = delete;
};

int ClasseTailleAffSaisieSanction() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4;
    return std::clamp(c, 1, 9);
}

std::optional<LigneSanction> LigneDeLaRangeeAffSaisieSanction(const TVyxCustomList* l, int row) {
    const int p = row - l->FixedRows() + 1;
    return p >= 1 ? LigneSanctionALaPosition(uint32_t(p)) : std::nullopt;
}

std::string TexteCelluleAffSaisieSanction(const LigneSanction& l, const std::string& nom) {
    if (nom == "ColNomEleve") return l.NomEleve.Texte();
    if (nom == "ColDateDemandeSanction") return l.DateDecision > 0 ? DateEnTexteCourt(TDateTime(l.DateDecision)) : std::string();
    if (nom == "ColNatureSanction") return l.LibelleNature.Texte();
    if (nom == "ColMotifSanction") return l.LibelleMotif.Texte();
    return {};
}

void DessinerTitreAffSaisieSanction(TVyxCustomList* l, TRect& r, const std::string& nom) {
    DessinerTitreListeElevesDiscipline(l, r, TitreColonneAffSaisieSanction(nom));
}

void DessinerCreationAffSaisieSanction(TVyxCustomList* l, int col, TRect& r) {
    DessinerCreationListeElevesDiscipline(l, col, r, "EcnAffSaisieSanctionNouvelle");
}

void DessinerCelluleAffSaisieSanction(TVyxCustomList* l, int row, TRect& r, TListVyxDrawState etat, const std::string& nom) {
    TCanvas& c = l->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clHighlight : clWhite;
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    c.Font.SetStyle(0);
    c.FillRect(r);
    if (const auto ligne = LigneDeLaRangeeAffSaisieSanction(l, row))
        DessinerTexteCellule(c, r, 2, 0, TexteCelluleAffSaisieSanction(*ligne, nom), kFormatAffSaisieSanction);
}

} // namespace

std::string TitreColonneAffSaisieSanction(const std::string& nom) {
    const char* cle = "";
    if (nom == "ColNomEleve") cle = "EcnAffSaisieSanctionTitreEleve";
    else if (nom == "ColDateDemandeSanction") cle = "EcnAffSaisieSanctionTitreDate";
    else if (nom == "ColNatureSanction") cle = "EcnAffSaisieSanctionTitreSanction";
    else if (nom == "ColMotifSanction") cle = "EcnAffSaisieSanctionTitreMotif";
    return *cle ? TraduireCle(cle) : std::string();
}

// ---------------------------------------------------------------- the form

TFicheAffSaisieSanction::TFicheAffSaisieSanction(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffSaisieSanction");
    SetBorderStyle(TFormBorderStyle::bsNone);
    auto panneau = [](QWidget* parent, const char* nom, TAlign a) {
        TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetAlign(a);
        return p;
    };
    PanelFond = panneau(this, "PanelFond", TAlign::alClient);
    PanelFond->OnPostResize = [this](TObject*) { Disposer(); };
    PanelBoutons = panneau(PanelFond, "PanelBoutons", TAlign::alTop);
    PanelBoutons->SetHeight(25);
    PanelBoutons->SetAlignment(TAlignment::taLeftJustify);
    PanelBoutons->Font().SetStyle(fsBold);
    PanelBoutons->Font().SetColor(clWhite);
    PanelFondListeEleves = panneau(PanelFond, "PanelFondListeEleves", TAlign::alLeft);
    PanelFondListeEleves->SetWidth(260);
    PanelCombos = panneau(PanelFondListeEleves, "PanelCombos", TAlign::alTop);
    PanelCombos->SetHeight(48);
    CBChoixGroupeClasse = vcl::Child<QComboBox>(PanelCombos, "CBChoixGroupeClasse");
    CBChoixGroupeClasse->setGeometry(2, 1, 150, 22);
    ComboClasses = vcl::Child<QComboBox>(PanelCombos, "ComboClasses");
    ComboClasses->setGeometry(2, 24, 150, 22);
    PanelListeEleves = panneau(PanelFondListeEleves, "PanelListeEleves", TAlign::alClient);
    PanelDroite = panneau(PanelFond, "PanelDroite", TAlign::alClient);
    PanelHaut = panneau(PanelDroite, "PanelHaut", TAlign::alTop);
    PanelHaut->SetHeight(260);
    PanelListe = panneau(PanelHaut, "PanelListe", TAlign::alLeft);
    PanelListe->SetWidth(360);
    PanelTitreListe = panneau(PanelListe, "PanelTitreListe", TAlign::alTop);
    PanelTitreListe->SetHeight(20);
    PanelTitreListe->Font().SetStyle(fsBold);
    ListeSanction = vcl::Child<TVyxSortedStringList>(PanelListe, "ListeSanction");
    ListeSanction->SetAlign(TAlign::alClient);
    ListeSanction->SetNombreTris(1);
    PanelFondNumeros = panneau(PanelHaut, "PanelFondNumeros", TAlign::alClient);
    GBContact = vcl::Child<QGroupBox>(PanelFondNumeros, "GBContact");
    PanelFondContacts = panneau(GBContact, "PanelFondContacts", TAlign::alNone);
    GBResponsables = vcl::Child<QGroupBox>(PanelFondNumeros, "GBResponsables");
    PanelFondResponsables = panneau(GBResponsables, "PanelFondResponsables", TAlign::alNone);
    BtnPhoto = vcl::Child<QToolButton>(PanelFondNumeros, "BtnPhoto");
    BtnPhoto->setCheckable(true);
    PanelInterfaceDeSaisie = panneau(PanelDroite, "PanelInterfaceDeSaisie", TAlign::alClient);
    ScrollBoxInterfaceDeSaisie = vcl::Child<TScrollBox>(PanelInterfaceDeSaisie, "ScrollBoxInterfaceDeSaisie");
    ScrollBoxInterfaceDeSaisie->SetAlign(TAlign::alClient);
    PanelContenuSaisie = panneau(nullptr, "PanelContenuSaisie", TAlign::alNone);
    ScrollBoxInterfaceDeSaisie->SetContenu(PanelContenuSaisie);

    QObject::connect(CBChoixGroupeClasse, &QComboBox::activated, this, [this](int) { CBChoixGroupeClasseChange(); });
    QObject::connect(ComboClasses, &QComboBox::activated, this, [this](int) { ComboClassesChange(); });
    QObject::connect(BtnPhoto, &QToolButton::clicked, this, [this] { BtnPhotoClick(); });

    auto* l = ListeSanction;
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) { return LigneDeLaRangeeAffSaisieSanction(ListeSanction->Liste, c.Y).has_value(); };
    l->SurAvancer = l->SurAccederAuPremier;
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [this](TObject*) { ListeSanctionSurSelection(); };
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSanctionSurTrierColonnes(); };
    l->SurInverserTri = [this](TObject*, TypeTrisChanges) { ListeSanctionSurTrierColonnes(); };
    l->SurRequeteSuppression = [this](TObject*, TListCoord) { return SaisieAutorisee() && !SanctionsDesLignesSelectionnees().empty(); };
    l->SurSuppression = [this](TObject*) { ListeSanctionSurSuppression(); };
    l->SurAccederInfoFantome = [this](TObject*, int col, int row) { return ListeSanctionSurAccederInfoFantome(col, row); };
    l->Liste->ShowHint = true;
    l->Liste->OnMouseMove = [this](TObject*, TShiftState etat, int x, int y) { ListeSanctionMouseMove(etat, x, y); };
}

TFicheAffSaisieSanction::~TFicheAffSaisieSanction() = default;

void TFicheAffSaisieSanction::FormCreate() {
    PanelBoutons->SetColor(clRed);
    GBContact->setTitle(AnsiToQString(TraduireCle("EcnAffSaisieSanctionContacts")));
    GBResponsables->setTitle(AnsiToQString(TraduireCle("EcnAffSaisieSanctionResponsables")));
    BtnPhoto->setToolTip(AnsiToQString(TraduireCle("EcnAffSaisieSanctionHintPhoto")));
    ClassesInitialiserSelectionCourante(ClasseMemoriseeComboBox);
    std::vector<uint32_t> groupes;
    GroupesInitialiserSelectionCourante(groupes, GroupeMemorise);
}

bool TFicheAffSaisieSanction::SaisieAutorisee() const {
    return AdministrationEcrans.AccesModification() && !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AutoriseSaisieSanction();
}

// ---------------------------------------------------------------- pupils, classes and groups

void TFicheAffSaisieSanction::CBChoixGroupeClasseChange() {
    etatAffSaisieSanction.ChoixGroupeClasse = std::max(0, CBChoixGroupeClasse->currentIndex());
    RemplirComboClassesOuGroupes(etatAffSaisieSanction.ChoixGroupeClasse, ComboClasses);
    AppliquerComboClassesOuGroupes(etatAffSaisieSanction.ChoixGroupeClasse, std::max(0, ComboClasses->currentIndex()));
    if (!etatAffSaisieSanction.Activation) {
        ActualiserPanelElevesSelection(true);
        Actualiser();
    }
}

void TFicheAffSaisieSanction::ComboClassesChange() {
    if (etatAffSaisieSanction.Activation) return;
    AppliquerComboClassesOuGroupes(etatAffSaisieSanction.ChoixGroupeClasse, std::max(0, ComboClasses->currentIndex()));
    ActualiserPanelElevesSelection(true);
    Actualiser();
}

void TFicheAffSaisieSanction::BtnPhotoClick() {
    EmplacementsPhoto[size_t(kEmplacementPhotoAffSaisieSanction)].Affichee = BtnPhoto->isChecked();
    AfficherPhotoEleve(SelectionRessources[kVueRessourceEleves].Premier(), kEmplacementPhotoAffSaisieSanction);
}

// ---------------------------------------------------------------- columns

void TFicheAffSaisieSanction::DeclarerColonnes() {
    auto* l = ListeSanction;
    l->ViderSelection();
    l->SupprimerColonnes();
    for (const ColonneAffSaisieSanction& col : kColonnesAffSaisieSanction) {
        const std::string nom = col.Nom;
        TEditionColonne edition = [this, nom](TVyxCustomList* liste, int c, int row, TypeToucheDeValidation& touche, bool& continuer) {
            continuer = false;
            if (row < liste->FixedRows()) return CreerDepuisLigneCreation();
            if (nom == "ColDateDemandeSanction") EditerDate(liste, c, row, touche);
        };
        l->AjouterColonne(
            nom, col.Largeur, [nom](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTitreAffSaisieSanction(liste, r, nom); },
            [](TVyxCustomList* liste, int c, int, TRect& r, TListVyxDrawState) { DessinerCreationAffSaisieSanction(liste, c, r); },
            [this, nom](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                DessinerCelluleAffSaisieSanction(liste, row, r, etat, nom);
            },
            edition, "");
    }
    l->Liste->SetFixedCols(0);
    l->Liste->Ctl3D = false;
    Redimensionner();
}

// ---------------------------------------------------------------- building and refreshing

void TFicheAffSaisieSanction::Construire(bool reconstruire) {
    auto* l = ListeSanction;
    const size_t eleves = ElevesCourants().size();
    // without the entry right a click selects nothing: the entry window would write to it
    TVyxOptions options = SansSelection;
    int fixes = 1;
    if (SaisieAutorisee()) {
        options = AvecMultiSelec | AvecSuppression | AvecModification;
        if (eleves > 0) {
            options |= AvecCreation;
            fixes = 2;
        }
    }
    l->Liste->SetVyxOptions(options);
    if (l->Liste->RowCount() < fixes) l->Liste->SetRowCount(fixes);
    l->Liste->SetFixedRows(fixes);
    l->AfficherColonneNommee("ColNomEleve", eleves > 1);
    if (reconstruire) {
        l->ViderSelection();
        ConstruireLignesSanctionsSelectionEleves();
        TrierLignesSanctions(l->LireColonneTri(1), "");
        if (etatAffSaisieSanction.Activation) {
            EnsembleAffSaisieSanction avant;
            LongSetCopier(SanctionsSelectionnees, avant.s);
            l->DefinirNombreLignes(int(LignesSanctionsNombre()), 0, 0);
            SelectionnerSanctions(avant.s);
        } else {
            LongSetVider(SanctionsSelectionnees);
        }
        // what is selected is what the entry window writes to
        LongSetVider(SanctionsSelectionnees);
        for (uint32_t p : SanctionsDesLignesSelectionnees()) LongSetAjouter(p, SanctionsSelectionnees);
        ActualiserSaisie();
    }
    l->DefinirNombreLignes(int(LignesSanctionsNombre()), 2, 0);
    if (l->NombreLignesSelectionnees() == 0) PanelInterfaceDeSaisie->Hide();
    Disposer();
    l->Invalidate();
}

void TFicheAffSaisieSanction::Actualiser() {
    if (FicheSelection && FicheSelection->isVisible()) return;
    const std::vector<uint32_t> eleves = ElevesCourants();
    TTableStockage* te = UniteEleves().Table();
    if (te && !eleves.empty()) StockageAllerAuRecord(te, eleves.front());
    Construire(true);
    std::string titre;
    if (eleves.empty()) titre = TraduireCle("EcnAffListeSanctionSelectionnerEleve");
    else if (eleves.size() == 1) {
        std::string nom;
        if (te) FormaterNomEleveCourant(3, nom);
        titre = TraduireCle("EcnAffListeSanctionSanctionDe") + " " + nom;
    } else titre = TraduireCle("EcnAffListeSanctionElevesSelectionnes");
    PanelBoutons->SetCaption("  " + titre);
    AfficherResponsablesEleve(eleves.size() == 1 ? eleves.front() : 0);
    const bool photos = AdministrationEcrans.AutoriseAffichagePhotoEleve();
    BtnPhoto->setEnabled(photos);
    AfficherPhotoEleve(eleves.empty() ? 0 : eleves.front(), kEmplacementPhotoAffSaisieSanction);
}

void TFicheAffSaisieSanction::ActualiserSaisie() {
    const ChampsCommunsSanctions champs = CalculerChampsCommunsSanctions(SanctionsSelectionnees);
    const std::vector<uint32_t> choisies = SanctionsDesLignesSelectionnees();
    const bool visible = !choisies.empty() && (champs & kCommunSanctionNature);
    PanelInterfaceDeSaisie->SetVisible(visible);
    if (visible)
        if (const auto l = LigneSanctionDe(choisies.back())) ChargerSaisieSanction(*l, SanctionsSelectionnees, champs);
    Disposer();
}

std::vector<uint32_t> TFicheAffSaisieSanction::SanctionsDesLignesSelectionnees() const {
    std::vector<uint32_t> v;
    for (int i = 1; i <= ListeSanction->NombreLignesSelectionnees(); ++i)
        if (const auto l = LigneSanctionALaPosition(uint32_t(ListeSanction->LigneSelectionnee(i)))) v.push_back(l->Sanction);
    return v;
}

void TFicheAffSaisieSanction::SelectionnerSanctions(const LongSet& punitions) {
    SelectionnerElements(*ListeSanction, punitions, [](uint32_t p) { return int(PositionLigneSanction(p)); });
}

// ---------------------------------------------------------------- layout

void TFicheAffSaisieSanction::Redimensionner() {
    const int classe = ClasseTailleAffSaisieSanction();
    PanelFondListeEleves->SetWidth(kLargeursPanneauElevesAffSaisieSanction[size_t(classe - 1)]);
    auto* l = ListeSanction;
    l->Liste->Font().SetSize(TaillePoliceListe(classe));
    l->Liste->SetDefaultRowHeight(HauteurLigneListe(classe));
    for (const ColonneAffSaisieSanction& col : kColonnesAffSaisieSanction) l->EcrireLargeurColonneNommee(col.Nom, col.Largeurs[size_t(classe - 1)]);
    PanelTitreListe->SetCaption(TraduireCle(classe > 3 ? "EcnAffSaisieSanctionTitreListeGrand" : "EcnAffSaisieSanctionTitreListePetit"));
    Disposer();
    DimensionnerPanelElevesSelection();
}

void TFicheAffSaisieSanction::Disposer() {
    PanelListe->SetWidth(ListeSanction->CalculerLargeurTotale() + 1 + 20);
    const int largeur = std::max(0, PanelFondNumeros->Width() - 30);
    const int hauteur = std::max(40, std::min(PanelFondNumeros->Height() - 4, 130));
    GBContact->setGeometry(2, 2, largeur / 2, hauteur);
    GBResponsables->setGeometry(2 + largeur / 2, 2, largeur / 2, hauteur);
    PanelFondContacts->SetBounds(4, 16, std::max(0, largeur / 2 - 8), std::max(0, hauteur - 20));
    PanelFondResponsables->SetBounds(4, 16, std::max(0, largeur / 2 - 8), std::max(0, hauteur - 20));
    BtnPhoto->setGeometry(std::max(0, PanelFondNumeros->Width() - 26), 4, 22, 22);
    // the entry window whole below the list where there is room, else the list keeps half the height
    // and the entry window scrolls in the other half
    const QWidget* saisie = PanneauSaisieSanction();
    const int hauteurSaisie = saisie && saisie->height() > 0 ? saisie->y() + saisie->height() + 6 : PanelDroite->Height() / 2;
    PanelContenuSaisie->SetHeight(hauteurSaisie);
    PanelHaut->SetHeight(PanelInterfaceDeSaisie->Visible() ? std::max(PanelDroite->Height() / 2, PanelDroite->Height() - hauteurSaisie)
                                                          : PanelDroite->Height());
    if (QWidget* boutons = BoutonsPageSanctions(); boutons && boutons->parentWidget() == PanelBoutons)
        boutons->move(std::max(0, PanelBoutons->Width() - boutons->width() - 2), 0);
}

// ---------------------------------------------------------------- list events

void TFicheAffSaisieSanction::ListeSanctionSurSelection() {
    LongSetVider(SanctionsSelectionnees);
    const std::vector<uint32_t> choisies = SanctionsDesLignesSelectionnees();
    for (uint32_t p : choisies) LongSetAjouter(p, SanctionsSelectionnees);
    if (!choisies.empty() && UniteSanctions().Table()) StockageAllerAuRecord(UniteSanctions().Table(), choisies.back());
    ActualiserSaisie();
}

void TFicheAffSaisieSanction::ListeSanctionSurTrierColonnes() {
    if (etatAffSaisieSanction.Activation) return;
    // every selected sanction stays selected, lest the entry window write to rows no longer shown so
    EnsembleAffSaisieSanction choisies;
    for (uint32_t p : SanctionsDesLignesSelectionnees()) LongSetAjouter(p, choisies.s);
    ListeSanction->ViderSelection();
    TrierLignesSanctions(ListeSanction->LireColonneTri(1), "");
    etatAffSaisieSanction.ColonneTri = ListeSanction->LireColonneTri(1).substr(0, 30);
    SelectionnerSanctions(choisies.s);
    ListeSanction->Invalidate();
}

void TFicheAffSaisieSanction::ListeSanctionSurSuppression() {
    const std::vector<uint32_t> sanctions = SanctionsDesLignesSelectionnees();
    if (sanctions.empty() || !SaisieAutorisee()) return;
    if (AfficherMessage(true, TraduireCle("TvlConstSupprimerSelection"), "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    // each selected one, not only the current row: the question named the selection
    EnsembleAffSaisieSanction choisies;
    for (uint32_t n : sanctions) LongSetAjouter(n, choisies.s);
    LongSetVider(SanctionsSelectionnees);
    ListeSanction->ViderSelection();
    SupprimerSanctionsSignalerRefus(choisies.s);
    Actualiser();
}

void TFicheAffSaisieSanction::ListeSanctionMouseMove(TShiftState etat, int x, int y) {
    AfficherInfoFantomeListeTriee(ListeSanction, etat, x, y, [this](int colonne, int ligne, std::string& nom) {
        nom = ListeSanction->LireNomColonneAffichee(colonne);
        std::string texte;
        if (const auto l = LigneSanctionALaPosition(uint32_t(std::max(0, ligne)))) {
            if (nom == "ColNomEleve") texte = l->NomEleve.Texte() + " ";
            else texte = TexteCelluleAffSaisieSanction(*l, nom);
        }
        ListeSanction->Liste->SetHint(texte);
    });
}

std::string TFicheAffSaisieSanction::ListeSanctionSurAccederInfoFantome(int, int row) {
    const auto l = LigneDeLaRangeeAffSaisieSanction(ListeSanction->Liste, row);
    return l ? l->LibelleNature.Texte() : std::string();
}

// ---------------------------------------------------------------- creation and editing in place

void TFicheAffSaisieSanction::CreerDepuisLigneCreation() {
    const std::vector<uint32_t> eleves = ElevesCourants();
    if (!SaisieAutorisee() || eleves.empty()) return;
    // the dialog walks the reasons and the natures: the others' cursors stay where they were
    TPositionSauvee objets(UniteObjetsDossier().Table()), natures(UniteNaturesSanction().Table());
    std::vector<uint32_t> positions;
    if (!CreerSanctionsElevesSelectionnes(uint32_t(eleves.size()), positions)) return;
    // the new rows by sanction: sorted again with the others, they are selected where they land
    EnsembleAffSaisieSanction creees;
    for (uint32_t p : positions)
        if (const auto l = LigneSanctionALaPosition(p)) LongSetAjouter(l->Sanction, creees.s);
    ListeSanction->ViderSelection();
    TrierLignesSanctions(ListeSanction->LireColonneTri(1), "");
    Construire(false);
    SelectionnerSanctions(creees.s);
    ListeSanctionSurSelection();
    ListeSanction->Invalidate();
}

void TFicheAffSaisieSanction::EditerDate(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    const auto l = LigneDeLaRangeeAffSaisieSanction(liste, row);
    if (!l || !SaisieAutorisee()) return;
    if (!ModifierDateSanctionEnPlace(liste, col, row, touche, *l)) return;
    ActualiserLigneSanction(l->Sanction);
    ActualiserSaisie();
    ListeSanction->Invalidate();
}

void TFicheAffSaisieSanction::Recharger(const LongSet& sanctions) {
    EnsembleAffSaisieSanction choisies;
    LongSetCopier(sanctions, choisies.s);
    ListeSanction->ViderSelection();
    for (uint32_t i = 1; i <= choisies.s.Nombre; ++i) ActualiserLigneSanction(choisies.s[i]);
    TrierLignesSanctions(ListeSanction->LireColonneTri(1), "");
    Construire(false);
    SelectionnerSanctions(choisies.s);
    ListeSanctionSurSelection();
    ListeSanction->Invalidate();
}

// ---------------------------------------------------------------- the docking

namespace {

TEcranAncre<TFicheAffSaisieSanction> ecranAffSaisieSanction = [] {
    using F = TFicheAffSaisieSanction;
    TEcranAncre<F> e(&ficheAffSaisieSanction, &etatAffSaisieSanction.Affichee);
    e.Panneaux = {&F::PanelFond};
    e.Masquer = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        EtatAffSaisieSanction& etat = etatAffSaisieSanction;
        etat.Activation = true;
        f.PanelFond->SetAlign(TAlign::alClient);
        f.CBChoixGroupeClasse->clear();
        f.CBChoixGroupeClasse->addItem(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveClasses")));
        f.CBChoixGroupeClasse->addItem(AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveGroupes")));
        f.CBChoixGroupeClasse->setCurrentIndex(std::clamp(etat.ChoixGroupeClasse, 0, 1));
        AttacherInfosResponsablesEleve(f.PanelFondResponsables, f.PanelFondContacts);
        f.CBChoixGroupeClasseChange();
        AfficherPanelElevesSelection(f.PanelListeEleves);
        ConfigurerOptionsPanelElevesSelection(false);
        AppelantSaisieSanction appelant;
        appelant.Ecran = kEcranSanctionsEleves;
        appelant.Recharger = [](const LongSet& sanctions) {
            if (ficheAffSaisieSanction) ficheAffSaisieSanction->Recharger(sanctions);
        };
        appelant.Redimensionner = [] {
            if (ficheAffSaisieSanction) ficheAffSaisieSanction->Disposer();
        };
        OuvrirSaisieSanction(1, false, f.PanelContenuSaisie, std::move(appelant));
        DesignerLignesSanctions(&lignesAffSaisieSanction);
        CreerLignesSanctions();
        CreerFenetrePhoto();
        InscrireBoutonPhoto(f.BtnPhoto);
        ActualiserPanelElevesSelection(true);
        f.DeclarerColonnes();
        f.ListeSanction->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
        // the remembered column, or the first one shown when none bears its name
        const bool connue = f.ListeSanction->LireNumeroColonne(etat.ColonneTri) > 0;
        f.ListeSanction->DefinirColonneTri(1, connue ? etat.ColonneTri : f.ListeSanction->LireNomColonneAffichee(1));
        f.Actualiser();
        etat.Activation = false;
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        DefinirSousEcranSanctionsCourant(1);
        EmprunterBoutonsPageSanctions(f.PanelBoutons);
        f.PanelFond->Show();
        f.Redimensionner();
    };
    e.SurRetirer = [](F& f) {
        DefinirSousEcranSanctionsCourant(0);
        FermerSaisieSanction();
        f.PanelFond->Hide();
        RetirerPanelElevesSelection();
        DeselectionnerVueRessource();
    };
    e.SurRendre = [](F& f) {
        RendreBoutonsPageSanctions();
        DesignerLignesSanctions(&lignesAffSaisieSanction);
        LibererLignesSanctions();
        DesignerLignesSanctions(nullptr);
        DesinscrireBoutonPhoto(f.BtnPhoto);
        LibererFenetrePhoto();
        DetacherInfosResponsablesEleve();
    };
    return e;
}();

} // namespace

TFicheAffSaisieSanction* FicheAffSaisieSanction() { return ecranAffSaisieSanction.FicheAffichee(); }

void ActiverAffSaisieSanction(QWidget* hote) {
    if (etatAffSaisieSanction.Affichee) return;
    ecranAffSaisieSanction.Afficher(hote);
}

void DesactiverAffSaisieSanction() { ecranAffSaisieSanction.Retirer(); }

void ActualiserAffSaisieSanction() {
    if (TFicheAffSaisieSanction* f = ecranAffSaisieSanction.FicheAffichee()) f->Actualiser();
}

void RedimensionnerAffSaisieSanction() {
    if (TFicheAffSaisieSanction* f = ecranAffSaisieSanction.FicheAffichee()) f->Redimensionner();
}

bool AffSaisieSanctionAffichee() { return etatAffSaisieSanction.Affichee; }

bool LireSelectionSanctionsEleves(LongSet& ensemble) {
    LongSetVider(ensemble);
    TFicheAffSaisieSanction* f = ecranAffSaisieSanction.FicheAffichee();
    if (!f || !lignesAffSaisieSanction) return false;
    for (uint32_t p : f->SanctionsDesLignesSelectionnees()) LongSetAjouter(p, ensemble);
    return ensemble.Nombre > 0;
}

void InitialiserAffSaisieSanction() {
    etatAffSaisieSanction = {};
}

void FinaliserAffSaisieSanction() {
    ecranAffSaisieSanction.Finaliser();
    etatAffSaisieSanction = {};
}

} // namespace tvl
