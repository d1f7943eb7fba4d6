#include "schoollife/discipline/CreationPunition.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "basefile/FamillesTables.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/ListesCreationDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

using namespace vcl;

namespace {

TFicheCreationPunition* ficheCreationPunition = nullptr;

constexpr int kLargeurCreationPunition = 460;
constexpr int kHauteurDateCreationPunition = 30;
constexpr int kHauteurListesCreationPunition = 260;
constexpr int kHauteurHeureCreationPunition = 34;
constexpr int kHauteurBoutonsCreationPunition = 40;
constexpr int kNombreDureesCreationPunition = 10;
constexpr uint32_t kFormatCreationPunition = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// The image of the reasons that open a pupil file, drawn once when no picture of that name is there.
QImage ImageDossierCreationPunition() {
    QImage image = LoadResource("D_CPNT", TResourceType::Bitmap);
    if (!image.isNull()) return image;
    RegisterResource("D_CPNT", TResourceType::Bitmap, [] {
        QImage img(14, 12, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setPen(QColor(120, 80, 0));
        p.setBrush(QColor(230, 180, 60));
        p.drawRect(0, 2, 12, 9);
        p.fillRect(1, 0, 5, 2, QColor(230, 180, 60));
        p.drawLine(1, 0, 5, 0);
        p.setPen(QColor(90, 60, 0));
        p.drawLine(2, 5, 10, 5);
        p.drawLine(2, 8, 10, 8);
        return img;
    });
    return LoadResource("D_CPNT", TResourceType::Bitmap);
}

bool AllerANatureCreationPunition(int position) {
    TTableStockage* t = UniteNaturesPunition().Table();
    return t && position > 0 && StockageAllerALaPosition(t, UniteNaturesPunition().Description().IndexNom, uint32_t(position));
}

uint32_t NatureALaPositionCreationPunition(uint32_t position) {
    TTableStockage* t = UniteNaturesPunition().Table();
    return t && position > 0 ? StockageRecordALaPosition(t, position, UniteNaturesPunition().Description().IndexNom) : 0;
}
uint32_t PositionNatureCreationPunition(uint32_t nature) {
    TTableStockage* t = UniteNaturesPunition().Table();
    return t && LireEnregistrement<NaturePunition>(nature) ? StockagePositionDuRecord(t, nature, UniteNaturesPunition().Description().IndexNom) : 0;
}

bool AllerAMotifCreationPunition(int position) { return position > 0 && ObjetsDossierAllerAuNieme(uint32_t(position), 0); }

// A list of one column whose creation row and edits exist only with the right.
void DeclarerListeCreationPunition(TVyxStringList* l, const char* nom, int largeur, bool creation, TDessinColonne cellule,
                                   TEditionColonne edition) {
    l->SetFixedCols(0);
    l->SetFixedRows(creation ? 1 : 0);
    l->SetVyxOptions(creation ? (AvecMultiSelec | AvecCreation | AvecModification) : AvecMultiSelec);
    l->SetCreateBitmap(TCreateBitmap::cbNone);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->AjouterColonne(nom, largeur, nullptr, creation ? TDessinColonne(DessinerLigneCreationDiscipline) : TDessinColonne(), std::move(cellule),
                      std::move(edition), "");
}

} // namespace

TFicheCreationPunition::TFicheCreationPunition(QWidget* owner) : TForm(owner) {
    setObjectName("FicheCreationPunition");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnCreationPunitionTitre"));
    SetBounds(0, 0, kLargeurCreationPunition, 400);

    PanelTitreDate = PanneauCreationDiscipline(this, "PanelTitreDate", TAlign::alTop);
    PanelTitreDate->SetHeight(kHauteurDateCreationPunition);
    LabelDate = vcl::Child<TLabel>(PanelTitreDate, "LabelDate");
    LabelDate->SetCaption(TraduireCle("EcnCreationPunitionDateDeLaPunition"));
    LabelDate->Font().SetStyle(fsBold);
    LabelDate->SetBounds(8, 7, 150, 18);
    DTDateDemande = vcl::Child<TVyxPanel>(PanelTitreDate, "DTDateDemande");
    DTDateDemande->SetBevelOuter(TBevelCut::bvLowered);
    DTDateDemande->SetAlignment(TAlignment::taLeftJustify);
    DTDateDemande->SetColor(clWhite);
    DTDateDemande->SetBounds(160, 4, 200, 22);
    DTDateDemande->OnClick = [](TObject*) { TerminerSaisieEnCours(false); };
    DTDateDemande->OnDblClick = [this](TObject*) { DTDateDemandeDblClick(); };

    PanelBoutons = PanneauCreationDiscipline(this, "PanelBoutons", TAlign::alBottom);
    PanelBoutons->SetHeight(kHauteurBoutonsCreationPunition);
    BtnAnnuler = new TBoutonDialogue(PanelBoutons, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnAnnuler->SetBounds(kLargeurCreationPunition - 190, 8, 85, 26);
    BtnValider = new TBoutonDialogue(PanelBoutons, false);
    BtnValider->setObjectName("BtnValider");
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    BtnValider->SetBounds(kLargeurCreationPunition - 95, 8, 85, 26);
    BtnAnnuler->setAutoDefault(false);
    BtnValider->setAutoDefault(false);
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BtnValider->OnClick = [this](TObject*) {
        if (NatureChoisie() != 0) SetModalResult(mrOk);
    };

    PanelHeureExlcusion = PanneauCreationDiscipline(this, "PanelHeureExlcusion", TAlign::alBottom);
    PanelHeureExlcusion->SetHeight(kHauteurHeureCreationPunition);
    LabelHeure = vcl::Child<TLabel>(PanelHeureExlcusion, "LabelHeure");
    LabelHeure->Font().SetStyle(fsBold);
    LabelHeure->SetBounds(8, 9, 220, 18);
    CBHeureExclusion = vcl::Child<QComboBox>(PanelHeureExlcusion, "CBHeureExclusion");
    CBHeureExclusion->setGeometry(230, 5, 120, 24);
    PanelHeureExlcusion->Hide();

    PanelListes = PanneauCreationDiscipline(this, "PanelListes", TAlign::alClient);
    PanelListes->SetHeight(kHauteurListesCreationPunition);
    PanelPunitions = PanneauCreationDiscipline(PanelListes, "PanelPunitions", TAlign::alLeft);
    PanelPunitions->SetWidth(kLargeurCreationPunition / 2 - 8);
    TitrePunitions = TitreCreationDiscipline(PanelPunitions, "TitrePunitions", "EcnCreationPunitionChoisissezLaPunition");
    ListePunition = vcl::Child<TVyxStringList>(PanelPunitions, "ListePunition");
    ListePunition->SetAlign(TAlign::alClient);
    PanelMotifs = PanneauCreationDiscipline(PanelListes, "PanelMotifs", TAlign::alClient);
    TitreMotifs = TitreCreationDiscipline(PanelMotifs, "TitreMotifs", "EcnCreationPunitionChoisissezLeMotif");
    ListeMotifSanction = vcl::Child<TVyxStringList>(PanelMotifs, "ListeMotifSanction");
    ListeMotifSanction->SetAlign(TAlign::alClient);

    const bool parametres = AdministrationEcrans.ParametresGenerauxOfferts();
    const bool natures = parametres && AdministrationEcrans.AutoriseParametrerPunitions();
    const bool motifs = parametres && AdministrationEcrans.AutoriseCreationMotifPunition();

    DeclarerListeCreationPunition(
        ListePunition, "1", 214, natures,
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
            TCanvas& c = l->Canvas();
            PreparerCouleursCreationDiscipline(c, r, etat);
            DessinerTexteCellule(c, r, 2, 0, NaturePunitionCourante().Nom.Texte(), kFormatCreationPunition);
        },
        [this](TVyxCustomList* l, int, int, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            if (!(l->EtatSaisie & esCreation)) {
                if (NatureChoisie() != 0) SetModalResult(mrOk);
                return;
            }
            ParametresEnGardantLeChoix(2);
        });
    ListePunition->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        return AllerANatureCreationPunition(c.Y - ListePunition->FixedRows() + 1);
    };
    ListePunition->SurAvancer = ListePunition->SurAccederAuPremier;
    ListePunition->SurSauverPointeurs = [](TObject*) { UniteNaturesPunition().SauverPosition(); };
    ListePunition->SurRestaurerPointeurs = [](TObject*) { UniteNaturesPunition().RestaurerPosition(); };
    ListePunition->SurSelection = [this](TObject*) { ListePunitionSurSelection(); };

    const QImage dossier = ImageDossierCreationPunition();
    DeclarerListeCreationPunition(
        ListeMotifSanction, "2", 216, motifs,
        [dossier](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
            TCanvas& c = l->Canvas();
            PreparerCouleursCreationDiscipline(c, r, etat);
            const ObjetDossier& o = ObjetDossierCourant();
            TRect texte = r;
            if (o.OuvreDossier && !dossier.isNull()) {
                c.Draw(r.Right - dossier.width() - 5, r.Top + (r.Height() - dossier.height()) / 2, dossier);
                texte.Right -= dossier.width() + 7;
            }
            DessinerTexteCellule(c, texte, 2, 0, o.Libelle.Texte(), kFormatCreationPunition);
        },
        [this](TVyxCustomList* l, int, int, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            if (!(l->EtatSaisie & esCreation)) {
                if (NatureChoisie() != 0) SetModalResult(mrOk);
                return;
            }
            ParametresEnGardantLeChoix(0);
        });
    ListeMotifSanction->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        return AllerAMotifCreationPunition(c.Y - ListeMotifSanction->FixedRows() + 1);
    };
    ListeMotifSanction->SurAvancer = ListeMotifSanction->SurAccederAuPremier;
    ListeMotifSanction->SurSauverPointeurs = [](TObject*) { UniteObjetsDossier().SauverPosition(); };
    ListeMotifSanction->SurRestaurerPointeurs = [](TObject*) { UniteObjetsDossier().RestaurerPosition(); };
    ListeMotifSanction->SurSelection = [](TObject*) {};

    Compter();
    Disposer();
    MettreAJourValider();
}

void TFicheCreationPunition::ParametresEnGardantLeChoix(int page) {
    const std::vector<uint32_t> natures = ChoixCreationDiscipline(ListePunition, NatureALaPositionCreationPunition);
    const std::vector<uint32_t> motifs = ChoixCreationDiscipline(ListeMotifSanction, MotifALaPositionCreationDiscipline);
    SauverPositionsTables();
    AdministrationEcrans.OuvrirParametresGeneraux(4, page);
    RestaurerPositionsTables();
    Compter();
    RechoisirCreationDiscipline(ListePunition, natures, PositionNatureCreationPunition);
    RechoisirCreationDiscipline(ListeMotifSanction, motifs, PositionMotifCreationDiscipline);
    Disposer();
    MettreAJourValider();
}

void TFicheCreationPunition::Compter() {
    ListePunition->DefinirNombreLignes(int(NaturesPunitionNombre()), 0, 0);
    ListeMotifSanction->DefinirNombreLignes(int(ObjetsDossierCompter(0)), 0, 0);
    ListePunition->Invalidate();
    ListeMotifSanction->Invalidate();
}

void TFicheCreationPunition::Disposer() {
    const int hauteur = PanelTitreDate->Height() + kHauteurListesCreationPunition +
                        (PanelHeureExlcusion->isVisibleTo(this) ? PanelHeureExlcusion->Height() : 0) + PanelBoutons->Height() + 3;
    SetClientHeight(hauteur);
    PanelPunitions->SetWidth(Width() / 2 - 8);
    // a list whose rows do not all show loses the scroll bar's width
    auto ajuster = [](TVyxStringList* l, int marge) {
        int largeur = l->Width() - marge;
        int hauteurLignes = 0;
        for (int row = 0; row < l->RowCount(); ++row) hauteurLignes += l->LireHauteurLigne(row) + 1;
        if (hauteurLignes > l->HauteurClient()) largeur -= l->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        l->EcrireLargeurColonne(1, std::max(20, largeur));
    };
    ajuster(ListePunition, 4);
    ajuster(ListeMotifSanction, 5);
}

uint32_t TFicheCreationPunition::NatureChoisie() const {
    if (ListePunition->NombreLignesSelectionnees() != 1) return 0;
    TTableStockage* t = UniteNaturesPunition().Table();
    if (!t) return 0;
    return StockageRecordALaPosition(t, uint32_t(ListePunition->LigneSelectionnee(1)), UniteNaturesPunition().Description().IndexNom);
}

uint32_t TFicheCreationPunition::MotifChoisi() const {
    if (ListeMotifSanction->NombreLignesSelectionnees() != 1) return 0;
    TTableStockage* t = UniteObjetsDossier().Table();
    if (!t) return 0;
    TPositionSauvee garde(t);
    return AllerAMotifCreationPunition(ListeMotifSanction->LigneSelectionnee(1)) ? StockageNumeroRecordCourant(t) : 0;
}

void TFicheCreationPunition::MettreAJourValider() { BtnValider->setEnabled(NatureChoisie() != 0); }

void TFicheCreationPunition::ListePunitionSurSelection() {
    const uint32_t nature = NatureChoisie();
    ListeMotifSanction->ViderSelection();
    ListeMotifSanction->Invalidate();
    const uint8_t genre = nature ? NaturePunitionGenreDe(nature) : kGenrePunitionAutre;
    const bool combo = nature != 0 && genre != kGenrePunitionDevoir;
    CBHeureExclusion->clear();
    if (combo && genre == kGenrePunitionExclusion) {
        LabelHeure->SetCaption(TraduireCle("EcnCreationPunitionHeureExclusion"));
        for (int32_t place = 0; place < PlacesParJourGrille(); ++place) {
            std::string texte;
            RecupererLibelleHeureDebut(place, texte);
            CBHeureExclusion->addItem(AnsiToQString(texte));
        }
        CBHeureExclusion->setCurrentIndex(CBHeureExclusion->count() > 0 ? 0 : -1);
    } else if (combo) {
        LabelHeure->SetCaption(TraduireCle("EcnCreationPunitionDureePunition"));
        for (int i = 1; i <= kNombreDureesCreationPunition; ++i) {
            std::string texte;
            FormaterDureeDeMinutes(i * 30, texte);
            CBHeureExclusion->addItem(AnsiToQString(texte));
        }
        CBHeureExclusion->setCurrentIndex(-1);
    }
    // above the buttons: the bottom panels are stacked from their lower edges
    if (combo) PanelHeureExlcusion->SetTop(PanelBoutons->Top() - PanelHeureExlcusion->Height());
    PanelHeureExlcusion->SetVisible(combo);
    Disposer();
    MettreAJourValider();
}

// The short form the sanction's creation dialog shows too.
void TFicheCreationPunition::AfficherDate() { DTDateDemande->SetCaption(" " + FormaterDateHeure("dd/mm/yyyy", TDateTime(DateDemande))); }

void TFicheCreationPunition::Preparer(std::vector<std::pair<uint32_t, uint32_t>> elevesClasses) {
    ElevesClasses = std::move(elevesClasses);
    DateDemande = DateProposeeCreationDiscipline(ElevesClasses, DateBasse, DateHaute);
    AfficherDate();
}

void TFicheCreationPunition::DTDateDemandeDblClick() {
    if (SaisirDateCreationDiscipline(DTDateDemande, DateBasse, DateHaute, DateDemande)) AfficherDate();
}

void TFicheCreationPunition::CreerPunitions(std::vector<uint32_t>& lignes) {
    TTableStockage* tp = UnitePunitions().Table();
    const uint32_t nature = NatureChoisie();
    if (!tp || nature == 0) return;
    TPositionSauvee natures(UniteNaturesPunition().Table()), objets(UniteObjetsDossier().Table()), eleves(UniteEleves().Table()),
        classes(UniteClasses().Table()), punitions(tp);
    const uint8_t genre = NaturePunitionGenreDe(nature);
    const uint32_t motif = MotifChoisi();
    const int item = genre == kGenrePunitionDevoir ? -1 : CBHeureExclusion->currentIndex();
    std::vector<uint32_t> creees;
    for (const auto& [eleve, classe] : ElevesClasses) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = nature;
        r.ObjetDossier = motif;
        r.DateDemande = DateDemande;
        if (genre != kGenrePunitionExclusion && genre != kGenrePunitionDevoir && item >= 0) r.Duree = (item + 1) * 30;
        if (genre == kGenrePunitionExclusion) r.PlaceExclusion = int32_t(ConvertirDateEnPlace(DateDemande)) + std::max(item, 0);
        if (ModeEnseignant()) r.ProfesseurDemandeur = ProfesseurConnecte;
        if (genre == kGenrePunitionExclusion && UniteEleves().Table() && StockageAllerAuRecord(UniteEleves().Table(), eleve) &&
            EleveExclusionAPlace(uint32_t(r.PlaceExclusion))) {
            std::string nom;
            FormaterNomEleve(eleve, 2, nom);
            AfficherMessage(true, FormaterTexte(TraduireCle("EcnCreationPunitionExclusionDejaExistante"), {nom}), "", gmSimple, mbOK);
            continue;
        }
        if (!PunitionCreer(r, true)) continue;
        creees.push_back(StockageNumeroRecordCourant(tp));
        AjouterLignePunition(nullptr, classe);
    }
    // read once every row is in: a row added later may sort before an earlier one
    for (uint32_t punition : creees)
        if (const uint32_t position = PositionLignePunition(punition)) lignes.push_back(position);
    std::sort(lignes.begin(), lignes.end());
}

bool CreerPunitionsElevesSelectionnes(uint32_t eleves, std::vector<uint32_t>& lignes) {
    lignes.clear();
    std::vector<std::pair<uint32_t, uint32_t>> elevesClasses = ElevesClassesCreationDiscipline(eleves);
    if (elevesClasses.empty() || !AdministrationEcrans.AutoriseSaisiePunition()) return false;
    if (ficheCreationPunition && DesinscrireFicheOuverte(ficheCreationPunition)) delete ficheCreationPunition;
    ficheCreationPunition = new TFicheCreationPunition;
    TFicheCreationPunition* f = ficheCreationPunition;
    f->Preparer(std::move(elevesClasses));
    const bool valide = f->ShowModal() == mrOk && f->NatureChoisie() != 0;
    if (valide) f->CreerPunitions(lignes);
    InscrireFicheOuverte(f, &ficheCreationPunition);
    return valide;
}

} // namespace tvl
