// The punishments of the pupils selected in the docked pupil panel: one sorted list with a creation
// row, the request date and the reason changed in place, deletion, the entry window docked below for
// the selected punishments, the single pupil's contacts, guardians and photo.
#include "schoollife/discipline/AffSaisiePunition.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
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
#include "schoollife/discipline/CreationPunition.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/ListesElevesDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr uint32_t kFormatAffSaisiePunition = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr TColor kGrisExclusionAffSaisiePunition = 0x00E1E1E1;
constexpr int kEmplacementPhotoAffSaisiePunition = 7;

// The columns in their order, with the widths of size classes 1 to 9 (class 10 takes class 9's).
struct ColonneAffSaisiePunition {
    const char* Nom;
    int Largeur;
    std::array<int, 9> Largeurs;
};
constexpr ColonneAffSaisiePunition kColonnesAffSaisiePunition[] = {
    {"ColNomEleve", 110, {40, 40, 40, 100, 100, 100, 100, 100, 100}},
    {"ColDateDemandePunition", 76, {30, 30, 30, 65, 75, 75, 75, 75, 75}},
    {"ColGenrePunition", 80, {45, 45, 48, 78, 120, 120, 120, 120, 120}},
    {"ColMotifPunition", 80, {45, 45, 48, 75, 120, 120, 120, 120, 120}},
    {"ColEffectuee", 25, {15, 15, 15, 20, 20, 20, 20, 20, 20}},
};
constexpr std::array<int, 9> kLargeursPanneauElevesAffSaisiePunition = {153, 153, 153, 145, 260, 260, 260, 260, 260};

// What lives as long as the program: the class/group choice and the column under the first cursor.
struct EtatAffSaisiePunition {
    bool Affichee = false;
    bool Activation = false;
    int ChoixGroupeClasse = 0;
    std::string ColonneTri = "ColDateDemandePunition";
};
EtatAffSaisiePunition etatAffSaisiePunition;
TFicheAffSaisiePunition* ficheAffSaisiePunition = nullptr;
LignesPunitionsEcran lignesAffSaisiePunition;

// A set of record numbers freed with its scope.
struct EnsembleAffSaisiePunition {
    LongSet s{};
    EnsembleAffSaisiePunition() { LongSetInitialiser(s); }
    ~EnsembleAffSaisiePunition() { LongSetLiberer(s); }
    EnsembleAffSaisiePunition(const EnsembleAffSaisiePunition&) = delete;
    EnsembleAffSaisiePunition& operator=(const EnsembleAffSaisiePunition&) = delete;
};

int ClasseTailleAffSaisiePunition() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4;
    return std::clamp(c, 1, 9);
}

double AujourdhuiAffSaisiePunition() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

std::optional<LignePunition> LigneDeLaRangeeAffSaisiePunition(const TVyxCustomList* l, int row) {
    const int p = row - l->FixedRows() + 1;
    return p >= 1 ? LignePunitionALaPosition(uint32_t(p)) : std::nullopt;
}

std::string LibelleGenreAffSaisiePunition(uint32_t genre) {
    std::string t;
    PunitionDonnerLibelleGenre(uint8_t(std::min<uint32_t>(genre, 4)), true, t);
    return t;
}

std::string HintEtatAffSaisiePunition(const LignePunition& l) {
    if (l.Genre == kGenrePunitionExclusion) return {};
    if (l.Etat == 2) return TraduireCle("EcnAffListePunitionPunitionNonEffectuee");
    if (l.Etat == 1) return TraduireCle("EcnAffListePunitionPunitionEffectuee");
    if (l.DateExecution > 0)
        return TraduireCle(l.DateExecution < AujourdhuiAffSaisiePunition() ? "EcnAffListePunitionPunitionDateDepassee"
                                                                          : "EcnAffListePunitionPunitionProgrammee");
    return TraduireCle("EcnAffListePunitionPunitionAProgrammer");
}

std::string TexteCelluleAffSaisiePunition(const LignePunition& l, const std::string& nom) {
    if (nom == "ColNomEleve") return l.NomEleve.Texte();
    if (nom == "ColDateDemandePunition") return l.DateDemande > 0 ? DateEnTexteCourt(TDateTime(l.DateDemande)) : std::string();
    if (nom == "ColGenrePunition") return l.LibelleNature.Texte();
    if (nom == "ColMotifPunition") return l.LibelleMotif.Texte();
    return {};
}

// The state pictures, drawn: a green tick, a red cross, a blue clock, an orange clock.
QImage DessinerEtatAffSaisiePunition(int genre) {
    QImage img(12, 12, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (genre == 1) {
        p.setPen(QPen(QColor(0, 140, 0), 2));
        p.drawLine(2, 6, 5, 9);
        p.drawLine(5, 9, 10, 2);
    } else if (genre == 2) {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(2, 2, 10, 10);
        p.drawLine(10, 2, 2, 10);
    } else {
        const QColor couleur = genre == 3 ? QColor(0, 70, 200) : QColor(230, 110, 0);
        p.setPen(QPen(couleur, 1.5));
        p.drawEllipse(QRectF(1, 1, 10, 10));
        p.drawLine(6, 6, 6, 3);
        p.drawLine(6, 6, 8, 7);
    }
    return img;
}

void InscrireImagesAffSaisiePunition() {
    const std::pair<const char*, int> images[] = {{"Real", 1}, {"NonReal", 2}, {"Prog", 3}, {"RE_NORE", 4}};
    for (const auto& [nom, genre] : images)
        if (LoadResource(nom, TResourceType::Bitmap).isNull())
            RegisterResource(nom, TResourceType::Bitmap, [g = genre] { return DessinerEtatAffSaisiePunition(g); });
}

void DessinerTitreAffSaisiePunition(TVyxCustomList* l, TRect& r, const std::string& nom) {
    DessinerTitreListeElevesDiscipline(l, r, TitreColonneAffSaisiePunition(nom));
}

void DessinerCreationAffSaisiePunition(TVyxCustomList* l, int col, TRect& r) {
    DessinerCreationListeElevesDiscipline(l, col, r, "EcnAffSaisiePunitionNouvelle");
}

void DessinerCelluleAffSaisiePunition(TFicheAffSaisiePunition& f, TVyxCustomList* l, int row, TRect& r, TListVyxDrawState etat,
                                      const std::string& nom) {
    TCanvas& c = l->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clHighlight : clWhite;
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    c.Font.SetStyle(0);
    c.FillRect(r);
    const auto ligne = LigneDeLaRangeeAffSaisiePunition(l, row);
    if (!ligne) return;
    if (nom != "ColEffectuee") {
        DessinerTexteCellule(c, r, 2, 0, TexteCelluleAffSaisiePunition(*ligne, nom), kFormatAffSaisiePunition);
        return;
    }
    if (ligne->Genre == kGenrePunitionExclusion) {
        c.Brush.Color = kGrisExclusionAffSaisiePunition;
        c.FillRect(r);
        return;
    }
    const QImage* image = nullptr;
    bool aGauche = true;
    if (ligne->Etat == 2) image = &f.ImageNonRealisee;
    else if (ligne->Etat == 1) image = &f.ImageRealisee;
    else if (ligne->DateExecution > 0) {
        image = ligne->DateExecution >= AujourdhuiAffSaisiePunition() ? &f.ImageProgrammee : &f.ImageDepassee;
        aGauche = false;
    }
    if (!image || image->isNull()) return;
    const int x = aGauche ? r.Left + 2 : r.Left + (r.Width() - image->width()) / 2;
    c.Draw(x, r.Top + (r.Height() - image->height()) / 2, *image);
}

} // namespace

std::string TitreColonneAffSaisiePunition(const std::string& nom) {
    const bool avecEleve = ficheAffSaisiePunition && ficheAffSaisiePunition->ListePunition->EstColonneNommeeAffichee("ColNomEleve");
    const char* cle = "";
    if (nom == "ColNomEleve") cle = "EcnAffSaisiePunitionTitreEleve";
    else if (nom == "ColDateDemandePunition") cle = "EcnAffSaisiePunitionTitreDate";
    else if (nom == "ColGenrePunition") cle = avecEleve ? "EcnAffSaisiePunitionTitreGenre" : "EcnAffSaisiePunitionTitrePunition";
    else if (nom == "ColMotifPunition") cle = "EcnAffSaisiePunitionTitreMotif";
    else if (nom == "ColEffectuee") cle = "EcnAffSaisiePunitionTitreEtat";
    return *cle ? TraduireCle(cle) : std::string();
}

// ---------------------------------------------------------------- the form

TFicheAffSaisiePunition::TFicheAffSaisiePunition(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffSaisiePunition");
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
    ListePunition = vcl::Child<TVyxSortedStringList>(PanelListe, "ListePunition");
    ListePunition->SetAlign(TAlign::alClient);
    ListePunition->SetNombreTris(1);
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

    auto* l = ListePunition;
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) { return LigneDeLaRangeeAffSaisiePunition(ListePunition->Liste, c.Y).has_value(); };
    l->SurAvancer = l->SurAccederAuPremier;
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [this](TObject*) { ListePunitionSurSelection(); };
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListePunitionSurTrierColonnes(); };
    l->SurInverserTri = [this](TObject*, TypeTrisChanges) { ListePunitionSurTrierColonnes(); };
    l->SurRequeteSuppression = [this](TObject*, TListCoord) {
        const std::vector<uint32_t> punitions = PunitionsDesLignesSelectionnees();
        if (punitions.empty() || !SaisieAutorisee()) return false;
        for (uint32_t p : punitions)
            if (const auto ligne = LignePunitionDe(p); !ligne || !LigneModifiable(*ligne)) return false;
        return true;
    };
    l->SurSuppression = [this](TObject*) { ListePunitionSurSuppression(); };
    l->SurAccederInfoFantome = [this](TObject*, int col, int row) { return ListePunitionSurAccederInfoFantome(col, row); };
    l->Liste->ShowHint = true;
    l->Liste->OnMouseMove = [this](TObject*, TShiftState etat, int x, int y) { ListePunitionMouseMove(etat, x, y); };
}

TFicheAffSaisiePunition::~TFicheAffSaisiePunition() = default;

void TFicheAffSaisiePunition::FormCreate() {
    ImageRealisee = LoadResource("Real", TResourceType::Bitmap);
    ImageNonRealisee = LoadResource("NonReal", TResourceType::Bitmap);
    ImageProgrammee = LoadResource("Prog", TResourceType::Bitmap);
    ImageDepassee = LoadResource("RE_NORE", TResourceType::Bitmap);
    PanelBoutons->SetColor(clRed);
    GBContact->setTitle(AnsiToQString(TraduireCle("EcnAffSaisiePunitionContacts")));
    GBResponsables->setTitle(AnsiToQString(TraduireCle("EcnAffSaisiePunitionResponsables")));
    BtnPhoto->setToolTip(AnsiToQString(TraduireCle("EcnAffSaisiePunitionHintPhoto")));
    ClassesInitialiserSelectionCourante(ClasseMemoriseeComboBox);
    std::vector<uint32_t> groupes;
    GroupesInitialiserSelectionCourante(groupes, GroupeMemorise);
}

bool TFicheAffSaisiePunition::SaisieAutorisee() const {
    return AdministrationEcrans.AccesModification() && !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AutoriseSaisiePunition();
}

bool TFicheAffSaisiePunition::LigneModifiable(const LignePunition& l) const {
    if (!SaisieAutorisee()) return false;
    if (!ModeEnseignant()) return true;
    const auto r = LireEnregistrement<Punition>(l.Punition);
    return r && r->ProfesseurDemandeur == ProfesseurConnecte;
}

// ---------------------------------------------------------------- pupils, classes and groups

void TFicheAffSaisiePunition::CBChoixGroupeClasseChange() {
    etatAffSaisiePunition.ChoixGroupeClasse = std::max(0, CBChoixGroupeClasse->currentIndex());
    RemplirComboClassesOuGroupes(etatAffSaisiePunition.ChoixGroupeClasse, ComboClasses);
    AppliquerComboClassesOuGroupes(etatAffSaisiePunition.ChoixGroupeClasse, std::max(0, ComboClasses->currentIndex()));
    if (!etatAffSaisiePunition.Activation) {
        ActualiserPanelElevesSelection(true);
        Actualiser();
    }
}

void TFicheAffSaisiePunition::ComboClassesChange() {
    if (etatAffSaisiePunition.Activation) return;
    AppliquerComboClassesOuGroupes(etatAffSaisiePunition.ChoixGroupeClasse, std::max(0, ComboClasses->currentIndex()));
    ActualiserPanelElevesSelection(true);
    Actualiser();
}

void TFicheAffSaisiePunition::BtnPhotoClick() {
    EmplacementsPhoto[size_t(kEmplacementPhotoAffSaisiePunition)].Affichee = BtnPhoto->isChecked();
    AfficherPhotoEleve(SelectionRessources[kVueRessourceEleves].Premier(), kEmplacementPhotoAffSaisiePunition);
}

// ---------------------------------------------------------------- columns

void TFicheAffSaisiePunition::DeclarerColonnes() {
    auto* l = ListePunition;
    l->ViderSelection();
    l->SupprimerColonnes();
    for (const ColonneAffSaisiePunition& col : kColonnesAffSaisiePunition) {
        const std::string nom = col.Nom;
        TEditionColonne edition = [this, nom](TVyxCustomList* liste, int c, int row, TypeToucheDeValidation& touche, bool& continuer) {
            continuer = false;
            if (row < liste->FixedRows()) return CreerDepuisLigneCreation();
            if (nom == "ColDateDemandePunition") EditerDate(liste, c, row, touche);
            else if (nom == "ColMotifPunition") EditerMotif(liste, row);
        };
        const std::string hint = nom == "ColEffectuee" ? TraduireCle("EcnAffSaisiePunitionHintEtat") : std::string();
        l->AjouterColonne(
            nom, col.Largeur, [nom](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTitreAffSaisiePunition(liste, r, nom); },
            [](TVyxCustomList* liste, int c, int, TRect& r, TListVyxDrawState) { DessinerCreationAffSaisiePunition(liste, c, r); },
            [this, nom](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                DessinerCelluleAffSaisiePunition(*this, liste, row, r, etat, nom);
            },
            edition, hint);
    }
    l->Liste->SetFixedCols(0);
    l->Liste->Ctl3D = false;
    Redimensionner();
}

// ---------------------------------------------------------------- building and refreshing

void TFicheAffSaisiePunition::Construire(bool reconstruire) {
    auto* l = ListePunition;
    const size_t eleves = ElevesCourants().size();
    TVyxOptions options = 0;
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
        ConstruireLignesPunitionsSelectionEleves();
        TrierLignesPunitions(l->LireColonneTri(1), "");
        if (etatAffSaisiePunition.Activation) {
            EnsembleAffSaisiePunition avant;
            LongSetCopier(PunitionsSelectionnees, avant.s);
            l->DefinirNombreLignes(int(LignesPunitionsNombre()), 0, 0);
            SelectionnerPunitions(avant.s);
        } else {
            LongSetVider(PunitionsSelectionnees);
        }
        // what is selected is what the entry window writes to
        LongSetVider(PunitionsSelectionnees);
        for (uint32_t p : PunitionsDesLignesSelectionnees()) LongSetAjouter(p, PunitionsSelectionnees);
        ActualiserSaisie();
    }
    l->DefinirNombreLignes(int(LignesPunitionsNombre()), 2, 0);
    if (l->NombreLignesSelectionnees() == 0) PanelInterfaceDeSaisie->Hide();
    Disposer();
    l->Invalidate();
}

void TFicheAffSaisiePunition::Actualiser() {
    if (FicheSelection && FicheSelection->isVisible()) return;
    const std::vector<uint32_t> eleves = ElevesCourants();
    TTableStockage* te = UniteEleves().Table();
    if (te && !eleves.empty()) StockageAllerAuRecord(te, eleves.front());
    Construire(true);
    std::string titre;
    if (eleves.empty()) titre = TraduireCle("EcnAffListePunitionSelectionnerEleve");
    else if (eleves.size() == 1) {
        std::string nom;
        if (te) FormaterNomEleveCourant(3, nom);
        titre = TraduireCle("EcnAffListePunitionPunitionDe") + " " + nom;
    } else titre = TraduireCle("EcnAffListePunitionElevesSelectionnes");
    PanelBoutons->SetCaption("  " + titre);
    AfficherResponsablesEleve(eleves.size() == 1 ? eleves.front() : 0);
    const bool photos = AdministrationEcrans.AutoriseAffichagePhotoEleve();
    BtnPhoto->setEnabled(photos);
    AfficherPhotoEleve(eleves.empty() ? 0 : eleves.front(), kEmplacementPhotoAffSaisiePunition);
}

void TFicheAffSaisiePunition::ActualiserSaisie() {
    ChampsCommunsPunitions champs = CalculerChampsCommunsPunitions(PunitionsSelectionnees);
    const std::vector<uint32_t> choisies = PunitionsDesLignesSelectionnees();
    // the entry window writes to every selected punishment: a teacher's selection holding a
    // colleague's request keeps it away, as the entry window stays away from mixed natures
    if (SaisieAutorisee() && !std::all_of(choisies.begin(), choisies.end(), [this](uint32_t p) {
            const auto l = LignePunitionDe(p);
            return l && LigneModifiable(*l);
        }))
        champs &= ~ChampsCommunsPunitions(kCommunNature);
    const bool visible = !choisies.empty() && (champs & kCommunNature);
    PanelInterfaceDeSaisie->SetVisible(visible);
    LignePunition ligne{};
    if (!choisies.empty())
        if (const auto l = LignePunitionDe(choisies.back())) ligne = *l;
    AfficherSaisiePunitions(ligne, PunitionsSelectionnees, champs);
    Disposer();
}

std::vector<uint32_t> TFicheAffSaisiePunition::PunitionsDesLignesSelectionnees() const {
    std::vector<uint32_t> v;
    for (int i = 1; i <= ListePunition->NombreLignesSelectionnees(); ++i)
        if (const auto l = LignePunitionALaPosition(uint32_t(ListePunition->LigneSelectionnee(i)))) v.push_back(l->Punition);
    return v;
}

void TFicheAffSaisiePunition::SelectionnerPunitions(const LongSet& punitions) {
    SelectionnerElements(*ListePunition, punitions, [](uint32_t p) { return int(PositionLignePunition(p)); });
}

// ---------------------------------------------------------------- layout

void TFicheAffSaisiePunition::Redimensionner() {
    const int classe = ClasseTailleAffSaisiePunition();
    PanelFondListeEleves->SetWidth(kLargeursPanneauElevesAffSaisiePunition[size_t(classe - 1)]);
    auto* l = ListePunition;
    l->Liste->Font().SetSize(TaillePoliceListe(classe));
    l->Liste->SetDefaultRowHeight(HauteurLigneListe(classe));
    for (const ColonneAffSaisiePunition& col : kColonnesAffSaisiePunition) l->EcrireLargeurColonneNommee(col.Nom, col.Largeurs[size_t(classe - 1)]);
    PanelTitreListe->SetCaption(TraduireCle(classe > 3 ? "EcnAffSaisiePunitionTitreListeGrand" : "EcnAffSaisiePunitionTitreListePetit"));
    Disposer();
    DimensionnerPanelElevesSelection();
}

void TFicheAffSaisiePunition::Disposer() {
    PanelListe->SetWidth(ListePunition->CalculerLargeurTotale() + 1 + 20);
    const int largeur = std::max(0, PanelFondNumeros->Width() - 30);
    const int hauteur = std::max(40, std::min(PanelFondNumeros->Height() - 4, 130));
    GBContact->setGeometry(2, 2, largeur / 2, hauteur);
    GBResponsables->setGeometry(2 + largeur / 2, 2, largeur / 2, hauteur);
    PanelFondContacts->SetBounds(4, 16, std::max(0, largeur / 2 - 8), std::max(0, hauteur - 20));
    PanelFondResponsables->SetBounds(4, 16, std::max(0, largeur / 2 - 8), std::max(0, hauteur - 20));
    BtnPhoto->setGeometry(std::max(0, PanelFondNumeros->Width() - 26), 4, 22, 22);
    // the entry window whole below the list where there is room, else the list keeps half the height
    // and the entry window scrolls in the other half
    const QWidget* saisie = PanneauSaisiePunition();
    const int hauteurSaisie = saisie && saisie->height() > 0 ? saisie->y() + saisie->height() + 6 : PanelDroite->Height() / 2;
    PanelContenuSaisie->SetHeight(hauteurSaisie);
    PanelHaut->SetHeight(PanelInterfaceDeSaisie->Visible() ? std::max(PanelDroite->Height() / 2, PanelDroite->Height() - hauteurSaisie)
                                                          : PanelDroite->Height());
    if (QWidget* boutons = BoutonsPagePunitions(); boutons && boutons->parentWidget() == PanelBoutons)
        boutons->move(std::max(0, PanelBoutons->Width() - boutons->width() - 2), 0);
}

// ---------------------------------------------------------------- list events

void TFicheAffSaisiePunition::ListePunitionSurSelection() {
    LongSetVider(PunitionsSelectionnees);
    const std::vector<uint32_t> choisies = PunitionsDesLignesSelectionnees();
    for (uint32_t p : choisies) LongSetAjouter(p, PunitionsSelectionnees);
    if (!choisies.empty() && UnitePunitions().Table()) StockageAllerAuRecord(UnitePunitions().Table(), choisies.back());
    ActualiserSaisie();
}

void TFicheAffSaisiePunition::ListePunitionSurTrierColonnes() {
    if (etatAffSaisiePunition.Activation) return;
    // every selected punishment stays selected, lest the entry window write to rows no longer shown so
    EnsembleAffSaisiePunition choisies;
    for (uint32_t p : PunitionsDesLignesSelectionnees()) LongSetAjouter(p, choisies.s);
    ListePunition->ViderSelection();
    TrierLignesPunitions(ListePunition->LireColonneTri(1), ListePunition->LireColonneTri(2));
    etatAffSaisiePunition.ColonneTri = ListePunition->LireColonneTri(1).substr(0, 30);
    SelectionnerPunitions(choisies.s);
    ListePunition->Invalidate();
}

void TFicheAffSaisiePunition::ListePunitionSurSuppression() {
    const std::vector<uint32_t> punitions = PunitionsDesLignesSelectionnees();
    if (punitions.empty() || !SaisieAutorisee()) return;
    for (uint32_t p : punitions)
        if (const auto l = LignePunitionDe(p); !l || !LigneModifiable(*l)) return;
    if (AfficherMessage(true, TraduireCle("TvlConstSupprimerSelection"), "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    // each selected one, not only the current row: the question named the selection
    for (uint32_t p : punitions) PunitionsSupprimerParNumero(p);
    LongSetVider(PunitionsSelectionnees);
    Actualiser();
}

void TFicheAffSaisiePunition::ListePunitionMouseMove(TShiftState etat, int x, int y) {
    AfficherInfoFantomeListeTriee(ListePunition, etat, x, y, [this](int colonne, int ligne, std::string& nom) {
        nom = ListePunition->LireNomColonneAffichee(colonne);
        std::string texte;
        if (const auto l = LignePunitionALaPosition(uint32_t(std::max(0, ligne)))) {
            if (nom == "ColNomEleve") texte = l->NomEleve.Texte() + " ";
            else if (nom == "ColEffectuee") texte = HintEtatAffSaisiePunition(*l);
            else if (nom == "ColDateDemandePunition") texte = TexteCelluleAffSaisiePunition(*l, nom);
            else if (nom == "ColGenrePunition") texte = LibelleGenreAffSaisiePunition(l->Genre);
            else if (nom == "ColMotifPunition") texte = l->LibelleMotif.Texte();
        }
        ListePunition->Liste->SetHint(texte);
    });
}

std::string TFicheAffSaisiePunition::ListePunitionSurAccederInfoFantome(int, int row) {
    const auto l = LigneDeLaRangeeAffSaisiePunition(ListePunition->Liste, row);
    return l ? LibelleGenreAffSaisiePunition(l->Genre) : std::string();
}

// ---------------------------------------------------------------- creation and editing in place

void TFicheAffSaisiePunition::CreerDepuisLigneCreation() {
    const std::vector<uint32_t> eleves = ElevesCourants();
    if (!SaisieAutorisee() || eleves.empty()) return;
    std::vector<uint32_t> positions;
    if (!CreerPunitionsElevesSelectionnes(uint32_t(eleves.size()), positions)) return;
    // the new rows by punishment: sorted again with the others, they are selected where they land
    EnsembleAffSaisiePunition creees;
    for (uint32_t p : positions)
        if (const auto l = LignePunitionALaPosition(p)) LongSetAjouter(l->Punition, creees.s);
    ListePunition->ViderSelection();
    TrierLignesPunitions(ListePunition->LireColonneTri(1), "");
    Construire(false);
    SelectionnerPunitions(creees.s);
    ListePunitionSurSelection();
    ListePunition->Invalidate();
}

void TFicheAffSaisiePunition::EditerDate(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    const auto l = LigneDeLaRangeeAffSaisiePunition(liste, row);
    if (!l || !LigneModifiable(*l)) return;
    // an exclusion's date is its course's
    if (l->Genre == kGenrePunitionExclusion && CompterCours() != 0) return;
    double date = l->DateDemande;
    if (!SaisirDateEnPlaceDiscipline(liste, col, row, l->Eleve, touche, date)) return;
    TTableStockage* tp = UnitePunitions().Table();
    if (!tp || !StockageAllerAuRecord(tp, l->Punition) || !PunitionModifierDateDemande(date)) return;
    ActualiserLignePunition(l->Punition);
    ActualiserSaisie();
    ListePunition->Invalidate();
}

void TFicheAffSaisiePunition::EditerMotif(TVyxCustomList* liste, int row) {
    const auto l = LigneDeLaRangeeAffSaisiePunition(liste, row);
    if (!l || !LigneModifiable(*l)) return;
    uint32_t objet = 0;
    if (!SelectionnerObjetDossier(liste->Controle(), 0, objet)) return;
    TTableStockage* tp = UnitePunitions().Table();
    if (!tp || !StockageAllerAuRecord(tp, l->Punition) || !PunitionModifierObjetDossier(objet)) return;
    ActualiserLignePunition(l->Punition);
    ActualiserSaisie();
    ListePunition->Invalidate();
}

// ---------------------------------------------------------------- the docking

namespace {

TEcranAncre<TFicheAffSaisiePunition> ecranAffSaisiePunition = [] {
    using F = TFicheAffSaisiePunition;
    TEcranAncre<F> e(&ficheAffSaisiePunition, &etatAffSaisiePunition.Affichee);
    e.Panneaux = {&F::PanelFond};
    e.Masquer = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        EtatAffSaisiePunition& etat = etatAffSaisiePunition;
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
        AppelantSaisiePunition appelant;
        appelant.Liste = kListePunitionsEleves;
        appelant.Repeindre = [] {
            if (ficheAffSaisiePunition) ficheAffSaisiePunition->ListePunition->Invalidate();
        };
        appelant.LigneCourante = [](LignePunition& ligne) {
            if (!ficheAffSaisiePunition) return false;
            const std::vector<uint32_t> choisies = ficheAffSaisiePunition->PunitionsDesLignesSelectionnees();
            if (choisies.empty()) return false;
            const auto l = LignePunitionDe(choisies.back());
            if (l) ligne = *l;
            return l.has_value();
        };
        CreerFicheSaisiePunition(1, false, f.PanelContenuSaisie, std::move(appelant));
        DesignerLignesPunitions(&lignesAffSaisiePunition);
        CreerLignesPunitions();
        CreerFenetrePhoto();
        InscrireBoutonPhoto(f.BtnPhoto);
        ActualiserPanelElevesSelection(true);
        f.DeclarerColonnes();
        f.ListePunition->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
        // the remembered column, or the first one shown when none bears its name
        const bool connue = f.ListePunition->LireNumeroColonne(etat.ColonneTri) > 0;
        f.ListePunition->DefinirColonneTri(1, connue ? etat.ColonneTri : f.ListePunition->LireNomColonneAffichee(1));
        f.Actualiser();
        etat.Activation = false;
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        EmprunterBoutonsPagePunitions(f.PanelBoutons);
        f.PanelFond->Show();
        f.Redimensionner();
    };
    e.SurRetirer = [](F& f) {
        FermerFicheSaisiePunition();
        f.PanelFond->Hide();
        RetirerPanelElevesSelection();
        DeselectionnerVueRessource();
    };
    e.SurRendre = [](F& f) {
        RendreBoutonsPagePunitions();
        DesignerLignesPunitions(&lignesAffSaisiePunition);
        LibererLignesPunitions();
        DesignerLignesPunitions(nullptr);
        DesinscrireBoutonPhoto(f.BtnPhoto);
        LibererFenetrePhoto();
        DetacherInfosResponsablesEleve();
    };
    return e;
}();

} // namespace

TFicheAffSaisiePunition* FicheAffSaisiePunition() { return ecranAffSaisiePunition.FicheAffichee(); }

void ActiverAffSaisiePunition(QWidget* hote) {
    if (etatAffSaisiePunition.Affichee) return;
    ecranAffSaisiePunition.Afficher(hote);
}

void DesactiverAffSaisiePunition() { ecranAffSaisiePunition.Retirer(); }

void ActualiserAffSaisiePunition() {
    if (TFicheAffSaisiePunition* f = ecranAffSaisiePunition.FicheAffichee()) f->Actualiser();
}

void RedimensionnerAffSaisiePunition() {
    if (TFicheAffSaisiePunition* f = ecranAffSaisiePunition.FicheAffichee()) f->Redimensionner();
}

bool AffSaisiePunitionAffichee() { return etatAffSaisiePunition.Affichee; }

bool LireSelectionPunitionsEleves(LongSet& ensemble) {
    LongSetVider(ensemble);
    TFicheAffSaisiePunition* f = ecranAffSaisiePunition.FicheAffichee();
    if (!f || !lignesAffSaisiePunition) return false;
    for (uint32_t p : f->PunitionsDesLignesSelectionnees()) LongSetAjouter(p, ensemble);
    return ensemble.Nombre > 0;
}

void InitialiserAffSaisiePunition() {
    etatAffSaisiePunition = {};
    InscrireImagesAffSaisiePunition();
}

void FinaliserAffSaisiePunition() {
    ecranAffSaisiePunition.Finaliser();
    etatAffSaisiePunition = {};
}

} // namespace tvl
