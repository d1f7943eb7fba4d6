#include "schoollife/discipline/CreationSanction.h"

#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <optional>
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
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/ListesCreationDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

using namespace vcl;

namespace {

TFicheCreationSanction* ficheCreationSanction = nullptr;

constexpr int kLargeurCreationSanction = 460;
constexpr int kHauteurDateCreationSanction = 30;
constexpr int kHauteurListesCreationSanction = 260;
constexpr int kHauteurBoutonsCreationSanction = 40;
constexpr int kHauteurTitreCreationSanction = 20;
constexpr int kHauteurLabelDossierCreationSanction = 46;
constexpr int kHauteurChoixDossierCreationSanction = 44;
constexpr uint8_t kCategorieComportementCreationSanction = 0;
constexpr uint32_t kFormatCreationSanction = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

bool AllerANatureCreationSanction(int position) {
    TTableStockage* t = UniteNaturesSanction().Table();
    return t && position > 0 && StockageAllerALaPosition(t, UniteNaturesSanction().Description().IndexNom, uint32_t(position));
}

uint32_t NatureALaPositionCreationSanction(uint32_t position) {
    TTableStockage* t = UniteNaturesSanction().Table();
    return t && position > 0 ? StockageRecordALaPosition(t, position, UniteNaturesSanction().Description().IndexNom) : 0;
}
uint32_t PositionNatureCreationSanction(uint32_t nature) {
    TTableStockage* t = UniteNaturesSanction().Table();
    return t && LireEnregistrement<NatureSanction>(nature) ? StockagePositionDuRecord(t, nature, UniteNaturesSanction().Description().IndexNom) : 0;
}

bool AllerAMotifCreationSanction(int position) {
    return position > 0 && ObjetsDossierAllerAuNieme(uint32_t(position), kCategorieComportementCreationSanction);
}

TDessinColonne TitreColonneCreationSanction(std::string texte) {
    return [texte = std::move(texte)](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        TCanvas& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetColor(clBlack);
        c.Font.SetStyle(fsBold);
        DessinerTexteCellule(c, r, 2, 0, texte, kFormatCreationSanction);
    };
}

// A list of one column whose creation row exists only with the right.
void DeclarerListeCreationSanction(TVyxStringList* l, const char* nom, int largeur, bool creation, TDessinColonne cellule,
                                   TEditionColonne edition) {
    l->SetFixedCols(0);
    l->SetFixedRows(creation ? 1 : 0);
    l->SetVyxOptions(creation ? (AvecMultiSelec | AvecCreation) : AvecMultiSelec);
    l->SetCreateBitmap(TCreateBitmap::cbNone);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->AjouterColonne(nom, largeur, nullptr, creation ? TDessinColonne(DessinerLigneCreationDiscipline) : TDessinColonne(), std::move(cellule),
                      std::move(edition), "");
}

std::string LibelleObjetCreationSanction(uint32_t n) {
    const auto o = n ? LireEnregistrement<ObjetDossier>(n) : std::nullopt;
    return o ? o->Libelle.Texte() : std::string();
}
std::string NomLieuCreationSanction(uint32_t n) {
    const auto o = n ? LireEnregistrement<LieuDossier>(n) : std::nullopt;
    return o ? o->Nom.Texte() : std::string();
}
std::string NomActeurCreationSanction(uint32_t n) {
    const auto o = n ? LireEnregistrement<ActeurDossier>(n) : std::nullopt;
    return o ? o->Nom.Texte() : std::string();
}

// The sanction put in the pupil's ticked file, checked as it now stands (still his behaviour file,
// without a sanction), which takes the sanction's reason; none is left outside a file. The table
// stays on the new sanction.
bool CreerDansDossierCreationSanction(const Sanction& r, uint32_t dossier, uint32_t motif) {
    TTableStockage* ts = UniteSanctions().Table();
    TTableStockage* td = UniteDossiers().Table();
    if (!ts || !td || !StockageAllerAuRecord(td, dossier)) return false;
    const Dossier d = DossierCourant();
    if (d.Eleve != r.Eleve || d.Categorie != kCategorieComportementCreationSanction || DossierContientSanction()) return false;
    if (!SanctionCreer(r)) return false;
    const uint32_t sanction = StockageNumeroRecordCourant(ts);
    bool range = false;
    if (StockageAllerAuRecord(td, dossier) && (d.Objet == motif || DossierModifierObjet(motif))) {
        ElementDossier e;
        ElementDossierVider(e);
        e.Dossier = dossier;
        e.Genre = kElementSanction;
        e.Enregistrement = sanction;
        range = ElementDossierCreer(e);
    }
    if (!StockageAllerAuRecord(ts, sanction)) return false;
    if (!range) SanctionDetruire();
    return range;
}

} // namespace

TFicheCreationSanction::TFicheCreationSanction(QWidget* owner) : TForm(owner) {
    setObjectName("FicheCreationSanction");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnCreationSanctionTitre"));
    SetBounds(0, 0, kLargeurCreationSanction, 400);

    PanelTitreDate = PanneauCreationDiscipline(this, "PanelTitreDate", TAlign::alTop);
    PanelTitreDate->SetHeight(kHauteurDateCreationSanction);
    Label1 = vcl::Child<TLabel>(PanelTitreDate, "Label1");
    Label1->SetCaption(TraduireCle("EcnCreationSanctionDateDeLaSanction"));
    Label1->Font().SetStyle(fsBold);
    Label1->SetBounds(8, 7, 150, 18);
    DTDateDemande = vcl::Child<TVyxPanel>(PanelTitreDate, "DTDateDemande");
    DTDateDemande->SetBevelOuter(TBevelCut::bvLowered);
    DTDateDemande->SetAlignment(TAlignment::taLeftJustify);
    DTDateDemande->SetColor(clWhite);
    DTDateDemande->SetBounds(160, 4, 120, 22);
    DTDateDemande->OnClick = [](TObject*) { TerminerSaisieEnCours(false); };
    DTDateDemande->OnDblClick = [this](TObject*) { DTDateDemandeDblClick(); };

    PanelBoutons = PanneauCreationDiscipline(this, "PanelBoutons", TAlign::alBottom);
    PanelBoutons->SetHeight(kHauteurBoutonsCreationSanction);
    BtnAnnuler = new TBoutonDialogue(PanelBoutons, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnValider = new TBoutonDialogue(PanelBoutons, false);
    BtnValider->setObjectName("BtnValider");
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    BtnAnnuler->setAutoDefault(false);
    BtnValider->setAutoDefault(false);
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BtnValider->OnClick = [this](TObject*) {
        if (PeutValider()) SetModalResult(mrOk);
    };

    PanelFondDossier = PanneauCreationDiscipline(this, "PanelFondDossier", TAlign::alBottom);
    TitreDossier = TitreCreationDiscipline(PanelFondDossier, "TitreDossier", "EcnCreationSanctionChoisissezLeDossier");
    LabelDossier = vcl::Child<TLabel>(PanelFondDossier, "LabelDossier");
    LabelDossier->SetWordWrap(true);
    LabelDossier->SetCaption(TraduireCle("EcnCreationSanctionExplicationDossier"));
    PanelChoixDossier = PanneauCreationDiscipline(PanelFondDossier, "PanelChoixDossier", TAlign::alNone);
    RBCreerDossier = vcl::Child<QRadioButton>(PanelChoixDossier, "RBCreerDossier");
    RBCreerDossier->setText(AnsiToQString(TraduireCle("EcnCreationSanctionCreerDossier")));
    RBCreerDossier->setGeometry(8, 2, 400, 20);
    RBCreerDossier->setChecked(true);
    RBDossierExistant = vcl::Child<QRadioButton>(PanelChoixDossier, "RBDossierExistant");
    RBDossierExistant->setText(AnsiToQString(TraduireCle("EcnCreationSanctionDossierExistant")));
    RBDossierExistant->setGeometry(8, 22, 480, 20);
    for (QRadioButton* b : {RBCreerDossier, RBDossierExistant})
        QObject::connect(b, &QRadioButton::clicked, this, [this](bool) { RBChoixDossierClick(); });
    ListeDossier = vcl::Child<TVyxStringList>(PanelFondDossier, "ListeDossier");
    PanelFondDossier->Hide();

    PanelListes = PanneauCreationDiscipline(this, "PanelListes", TAlign::alClient);
    PanelListeSanction = PanneauCreationDiscipline(PanelListes, "PanelListeSanction", TAlign::alLeft);
    TitreSanction = TitreCreationDiscipline(PanelListeSanction, "TitreSanction", "EcnCreationSanctionChoisissezLaSanction");
    ListeSanction = vcl::Child<TVyxStringList>(PanelListeSanction, "ListeSanction");
    ListeSanction->SetAlign(TAlign::alClient);
    PanelListeMotif = PanneauCreationDiscipline(PanelListes, "PanelListeMotif", TAlign::alClient);
    TitreMotif = TitreCreationDiscipline(PanelListeMotif, "TitreMotif", "EcnCreationSanctionChoisissezLeMotif");
    ListeMotifSanction = vcl::Child<TVyxStringList>(PanelListeMotif, "ListeMotifSanction");
    ListeMotifSanction->SetAlign(TAlign::alClient);

    const bool parametres = AdministrationEcrans.ParametresGenerauxOfferts();
    const bool natures = parametres && AdministrationEcrans.AutoriseParametrerSanctions();
    const bool motifs = parametres && AdministrationEcrans.AutoriseSaisieSanction();
    // only the creation row edits: it opens the settings on the sanctions tab
    auto ouvrirParametres = [this](int page) {
        return [this, page](TVyxCustomList* l, int, int, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            if (!(l->EtatSaisie & esCreation)) return;
            const std::vector<uint32_t> natures = ChoixCreationDiscipline(ListeSanction, NatureALaPositionCreationSanction);
            const std::vector<uint32_t> motifs = ChoixCreationDiscipline(ListeMotifSanction, MotifALaPositionCreationDiscipline);
            SauverPositionsTables();
            AdministrationEcrans.OuvrirParametresGeneraux(4, page);
            RestaurerPositionsTables();
            Compter();
            RechoisirCreationDiscipline(ListeSanction, natures, PositionNatureCreationSanction);
            RechoisirCreationDiscipline(ListeMotifSanction, motifs, PositionMotifCreationDiscipline);
            Disposer();
            MettreAJourValider();
        };
    };

    DeclarerListeCreationSanction(
        ListeSanction, "1", 214, natures,
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
            TCanvas& c = l->Canvas();
            PreparerCouleursCreationDiscipline(c, r, etat);
            DessinerTexteCellule(c, r, 2, 0, NatureSanctionCourante().Libelle.Texte(), kFormatCreationSanction);
        },
        ouvrirParametres(1));
    ListeSanction->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        return AllerANatureCreationSanction(c.Y - ListeSanction->FixedRows() + 1);
    };
    ListeSanction->SurAvancer = ListeSanction->SurAccederAuPremier;
    ListeSanction->SurSauverPointeurs = [](TObject*) { UniteNaturesSanction().SauverPosition(); };
    ListeSanction->SurRestaurerPointeurs = [](TObject*) { UniteNaturesSanction().RestaurerPosition(); };
    // a new nature asks for its reason again
    ListeSanction->SurSelection = [this](TObject*) {
        ListeMotifSanction->ViderSelection();
        ListeMotifSanction->Invalidate();
        MettreAJourValider();
    };

    DeclarerListeCreationSanction(
        ListeMotifSanction, "2", 216, motifs,
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
            TCanvas& c = l->Canvas();
            PreparerCouleursCreationDiscipline(c, r, etat);
            DessinerTexteCellule(c, r, 2, 0, ObjetDossierCourant().Libelle.Texte(), kFormatCreationSanction);
        },
        ouvrirParametres(0));
    ListeMotifSanction->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        return AllerAMotifCreationSanction(c.Y - ListeMotifSanction->FixedRows() + 1);
    };
    ListeMotifSanction->SurAvancer = ListeMotifSanction->SurAccederAuPremier;
    ListeMotifSanction->SurSauverPointeurs = [](TObject*) { UniteObjetsDossier().SauverPosition(); };
    ListeMotifSanction->SurRestaurerPointeurs = [](TObject*) { UniteObjetsDossier().RestaurerPosition(); };
    ListeMotifSanction->SurSelection = [this](TObject*) { MettreAJourValider(); };

    // the files: a click on the tick column ticks, nothing else edits
    ListeDossier->SetFixedCols(0);
    ListeDossier->SetFixedRows(1);
    ListeDossier->SetVyxOptions(AvecModification);
    ListeDossier->SetCreateBitmap(TCreateBitmap::cbNone);
    ListeDossier->SetScrollBars(TScrollStyle::ssVertical);
    const QImage coche = DessinerImageCoche(QColor(0, 0, 0), 10);
    auto texte = [this](std::string LigneDossierCreationSanction::*champ) {
        return [this, champ](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
            TCanvas& c = l->Canvas();
            PreparerCouleursCreationDiscipline(c, r, etat);
            if (ligneDossier_ >= 0 && ligneDossier_ < int(Dossiers.size()))
                DessinerTexteCellule(c, r, 2, 0, Dossiers[size_t(ligneDossier_)].*champ, kFormatCreationSanction);
        };
    };
    ListeDossier->AjouterColonne("ColCoche", 20, [coche](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
        TCanvas& c = l->Canvas();
        c.Brush.Color = l->FixedColor();
        c.FillRect(r);
        c.Draw(r.Left + (r.Width() - coche.width()) / 2, r.Top + (r.Height() - coche.height()) / 2, coche);
    }, nullptr, [this, coche](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
        TCanvas& c = l->Canvas();
        PreparerCouleursCreationDiscipline(c, r, etat);
        if (ligneDossier_ >= 0 && ligneDossier_ < int(Dossiers.size()) && Dossiers[size_t(ligneDossier_)].Coche)
            c.Draw(r.Left + (r.Width() - coche.width()) / 2, r.Top + (r.Height() - coche.height()) / 2, coche);
    }, [this](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        BasculerDossier(row - ListeDossier->FixedRows());
    }, "");
    ListeDossier->AjouterColonne("ColMotif", 100, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColMotif")), nullptr,
                                 texte(&LigneDossierCreationSanction::Motif), nullptr, "");
    ListeDossier->AjouterColonne("ColDate", 58, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColDate")), nullptr,
                                 [this](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState etat) {
                                     TCanvas& c = l->Canvas();
                                     PreparerCouleursCreationDiscipline(c, r, etat);
                                     if (ligneDossier_ >= 0 && ligneDossier_ < int(Dossiers.size()))
                                         DessinerTexteCellule(c, r, 2, 0,
                                                              FormaterDateHeure("dd/mm/yy", TDateTime(Dossiers[size_t(ligneDossier_)].Date)),
                                                              kFormatCreationSanction);
                                 },
                                 nullptr, "");
    ListeDossier->AjouterColonne("ColAgent", 90, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColAgent")), nullptr,
                                 texte(&LigneDossierCreationSanction::Agent), nullptr, "");
    ListeDossier->AjouterColonne("ColLieu", 90, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColLieu")), nullptr,
                                 texte(&LigneDossierCreationSanction::Lieu), nullptr, "");
    ListeDossier->AjouterColonne("ColVictime", 90, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColVictime")), nullptr,
                                 texte(&LigneDossierCreationSanction::Victime), nullptr, "");
    ListeDossier->AjouterColonne("ColTemoin", 90, TitreColonneCreationSanction(TraduireCle("EcnCreationSanctionColTemoin")), nullptr,
                                 texte(&LigneDossierCreationSanction::Temoin), nullptr, "");
    for (const char* nom : {"ColMotif", "ColDate", "ColAgent", "ColLieu", "ColVictime", "ColTemoin"})
        ListeDossier->DefinirColonneNommeeEditable(nom, false);
    ListeDossier->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        ligneDossier_ = c.Y - ListeDossier->FixedRows();
        return ligneDossier_ >= 0 && ligneDossier_ < int(Dossiers.size());
    };
    ListeDossier->SurAvancer = ListeDossier->SurAccederAuPremier;
    ListeDossier->SurSauverPointeurs = [](TObject*) {};
    ListeDossier->SurRestaurerPointeurs = [](TObject*) {};
    // the tick follows one click; the double click would reverse it at once
    ListeDossier->SurRequeteModification = [](TObject*, TListCoord) { return false; };
    ListeDossier->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        if (b != TMouseButton::mbLeft || (s & (ssShift | ssCtrl | ssAlt | ssDouble))) return;
        const TListCoord c = ListeDossier->CelluleSousSouris(x, y);
        if (c.Y < ListeDossier->FixedRows() || c.Y >= ListeDossier->RowCount()) return;
        if (ListeDossier->LireNumeroColonneAffichee(c.X + 1) != 1) return;
        BasculerDossier(c.Y - ListeDossier->FixedRows());
    };

    Compter();
    Disposer();
    MettreAJourValider();
}

void TFicheCreationSanction::Compter() {
    ListeSanction->DefinirNombreLignes(int(NaturesSanctionNombre()), 0, 0);
    ListeMotifSanction->DefinirNombreLignes(int(ObjetsDossierCompter(kCategorieComportementCreationSanction)), 0, 0);
    ListeSanction->Invalidate();
    ListeMotifSanction->Invalidate();
}

void TFicheCreationSanction::RemplirDossiers() {
    Dossiers.clear();
    TTableStockage* t = UniteDossiers().Table();
    if (ElevesClasses.size() != 1 || !t) return;
    struct Collecte {
        std::vector<LigneDossierCreationSanction>* V;
        TTableStockage* T;
    } collecte{&Dossiers, t};
    EleveParcourirDossiersCategorie(
        ElevesClasses.front().first,
        [](void* p) {
            auto* c = static_cast<Collecte*>(p);
            // a file holds one sanction at most
            if (DossierContientSanction()) return false;
            const Dossier d = DossierCourant();
            LigneDossierCreationSanction l;
            l.Dossier = StockageNumeroRecordCourant(c->T);
            l.Position = StockagePositionDuRecord(c->T, l.Dossier, UniteDossiers().Description().IndexNom);
            l.Motif = LibelleObjetCreationSanction(d.Objet);
            if (d.Agent && AgentExiste(d.Agent)) FormaterNomAgent(d.Agent, 2, false, false, l.Agent);
            l.Lieu = NomLieuCreationSanction(d.Lieu);
            l.Victime = NomActeurCreationSanction(d.Victime);
            l.Temoin = NomActeurCreationSanction(d.Temoin);
            l.Date = d.Date;
            c->V->push_back(std::move(l));
            return false;
        },
        kCategorieComportementCreationSanction, &collecte);
    std::sort(Dossiers.begin(), Dossiers.end(), [](const auto& a, const auto& b) { return a.Position < b.Position; });
}

void TFicheCreationSanction::Disposer() {
    const bool dossiers = !Dossiers.empty();
    int largeurForme = kLargeurCreationSanction;
    if (dossiers) {
        ListeDossier->DefinirNombreLignes(int(Dossiers.size()), 0, 0);
        const int hauteurLigne = ListeDossier->DefaultRowHeight();
        const int hauteurListe = ListeDossier->RowCount() > 8 ? hauteurLigne * 9 + 12 : ListeDossier->RowCount() * (hauteurLigne + 1) + 3;
        int largeurListe = ListeDossier->CalculerLargeurTotale() + 4;
        if (ListeDossier->RowCount() > 9) largeurListe += ListeDossier->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        largeurForme = std::max(kLargeurCreationSanction, largeurListe + 7);
        int y = kHauteurTitreCreationSanction;
        LabelDossier->SetBounds(6, y + 2, largeurForme - 14, kHauteurLabelDossierCreationSanction - 4);
        y += kHauteurLabelDossierCreationSanction;
        PanelChoixDossier->SetBounds(0, y, largeurForme, kHauteurChoixDossierCreationSanction);
        y += kHauteurChoixDossierCreationSanction;
        ListeDossier->SetBounds(3, y, largeurListe, hauteurListe);
        PanelFondDossier->SetHeight(y + hauteurListe + 8);
        PanelFondDossier->SetTop(PanelBoutons->Top() - PanelFondDossier->Height());
    }
    PanelFondDossier->SetVisible(dossiers);
    SetClientWidth(largeurForme);
    SetClientHeight(PanelTitreDate->Height() + kHauteurListesCreationSanction + (dossiers ? PanelFondDossier->Height() : 0) +
                    PanelBoutons->Height() + 6);
    BtnAnnuler->SetBounds(largeurForme - 190, 8, 85, 26);
    BtnValider->SetBounds(largeurForme - 95, 8, 85, 26);
    PanelListeSanction->SetWidth(largeurForme / 2 - 4);
    // each list's one column 2 pixels narrower than the list, less the scroll bar when not all rows
    // show; sizes read from the panels: the lists take theirs only once the form is laid out
    auto ajuster = [](TVyxStringList* l, int largeurListe) {
        int largeur = largeurListe - 2;
        int hauteurLignes = 0;
        for (int row = 0; row < l->RowCount(); ++row) hauteurLignes += l->LireHauteurLigne(row) + 1;
        if (hauteurLignes > kHauteurListesCreationSanction - kHauteurTitreCreationSanction - 4)
            largeur -= l->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        l->EcrireLargeurColonne(1, std::max(20, largeur));
    };
    ajuster(ListeSanction, PanelListeSanction->Width());
    ajuster(ListeMotifSanction, largeurForme - PanelListeSanction->Width());
}

uint32_t TFicheCreationSanction::NatureChoisie() const {
    if (ListeSanction->NombreLignesSelectionnees() != 1) return 0;
    TTableStockage* t = UniteNaturesSanction().Table();
    if (!t) return 0;
    return StockageRecordALaPosition(t, uint32_t(ListeSanction->LigneSelectionnee(1)), UniteNaturesSanction().Description().IndexNom);
}

uint32_t TFicheCreationSanction::MotifChoisi() const {
    if (ListeMotifSanction->NombreLignesSelectionnees() != 1) return 0;
    TTableStockage* t = UniteObjetsDossier().Table();
    if (!t) return 0;
    TPositionSauvee garde(t);
    return AllerAMotifCreationSanction(ListeMotifSanction->LigneSelectionnee(1)) ? StockageNumeroRecordCourant(t) : 0;
}

uint32_t TFicheCreationSanction::DossierCoche() const {
    for (const auto& d : Dossiers)
        if (d.Coche) return d.Dossier;
    return 0;
}

bool TFicheCreationSanction::PeutValider() const {
    return NatureChoisie() != 0 && MotifChoisi() != 0 && (RBCreerDossier->isChecked() || DossierCoche() != 0);
}

void TFicheCreationSanction::MettreAJourValider() { BtnValider->setEnabled(PeutValider()); }

void TFicheCreationSanction::RBChoixDossierClick() {
    ListeDossier->ViderSelection();
    for (auto& d : Dossiers) d.Coche = false;
    ListeDossier->Invalidate();
    MettreAJourValider();
}

void TFicheCreationSanction::BasculerDossier(int ligne) {
    if (ligne < 0 || ligne >= int(Dossiers.size())) return;
    const bool avant = Dossiers[size_t(ligne)].Coche;
    if (RBDossierExistant->isChecked()) {
        for (auto& d : Dossiers) d.Coche = false;
    } else {
        RBDossierExistant->setChecked(true);
        RBChoixDossierClick();
    }
    Dossiers[size_t(ligne)].Coche = !avant;
    ListeDossier->Invalidate();
    MettreAJourValider();
}

void TFicheCreationSanction::AfficherDate() { DTDateDemande->SetCaption(" " + FormaterDateHeure("dd/mm/yyyy", TDateTime(DateSanction))); }

void TFicheCreationSanction::Preparer(std::vector<std::pair<uint32_t, uint32_t>> elevesClasses) {
    ElevesClasses = std::move(elevesClasses);
    RemplirDossiers();
    Disposer();
    MettreAJourValider();
    DateSanction = DateProposeeCreationDiscipline(ElevesClasses, DateBasse, DateHaute);
    AfficherDate();
}

void TFicheCreationSanction::DTDateDemandeDblClick() {
    if (SaisirDateCreationDiscipline(DTDateDemande, DateBasse, DateHaute, DateSanction)) AfficherDate();
}

int TFicheCreationSanction::CreerSanctions(std::vector<uint32_t>& lignes) {
    TTableStockage* ts = UniteSanctions().Table();
    const uint32_t nature = NatureChoisie(), motif = MotifChoisi();
    if (!ts || nature == 0 || motif == 0) return 0;
    const bool nouveau = RBCreerDossier->isChecked() || ElevesClasses.size() > 1;
    const uint32_t dossier = nouveau ? 0 : DossierCoche();
    if (!nouveau && dossier == 0) return 0;
    TPositionSauvee natures(UniteNaturesSanction().Table()), objets(UniteObjetsDossier().Table()), eleves(UniteEleves().Table()),
        classes(UniteClasses().Table()), dossiers(UniteDossiers().Table()), sanctions(ts);
    std::vector<uint32_t> creees;
    for (const auto& [eleve, classe] : ElevesClasses) {
        Sanction r;
        SanctionVider(r);
        r.ObjetDossier = motif;
        r.Nature = nature;
        r.Eleve = eleve;
        r.Date = DateSanction;
        uint32_t numero = 0;
        {
            // one bracket for the sanction and its file: the other stations' changes come in first, so
            // that a file gone or given a sanction meanwhile is seen before anything is written, and
            // they see the sanction with its file or not at all
            TCrochetTable crochet;
            if (nouveau ? SanctionCreerDansDossier(r, motif) : CreerDansDossierCreationSanction(r, dossier, motif))
                numero = StockageNumeroRecordCourant(ts);
        }
        if (numero == 0 || !StockageAllerAuRecord(ts, numero)) continue;
        creees.push_back(numero);
        AjouterLigneSanction(nullptr, classe);
    }
    // read once every row is in: a row added later may sort before an earlier one
    for (uint32_t s : creees)
        if (const uint32_t position = PositionLigneSanction(s)) lignes.push_back(position);
    std::sort(lignes.begin(), lignes.end());
    return int(creees.size());
}

bool CreerSanctionsElevesSelectionnes(uint32_t eleves, std::vector<uint32_t>& lignes) {
    lignes.clear();
    std::vector<std::pair<uint32_t, uint32_t>> elevesClasses = ElevesClassesCreationDiscipline(eleves);
    if (elevesClasses.empty() || !AdministrationEcrans.AutoriseSaisieSanction()) return false;
    if (ficheCreationSanction && DesinscrireFicheOuverte(ficheCreationSanction)) delete ficheCreationSanction;
    ficheCreationSanction = new TFicheCreationSanction;
    TFicheCreationSanction* f = ficheCreationSanction;
    f->Preparer(std::move(elevesClasses));
    const bool valide = f->ShowModal() == mrOk && f->PeutValider();
    const int creees = valide ? f->CreerSanctions(lignes) : 0;
    f->Dossiers.clear();
    InscrireFicheOuverte(f, &ficheCreationSanction);
    return creees > 0;
}

} // namespace tvl
