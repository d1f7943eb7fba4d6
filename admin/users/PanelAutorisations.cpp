#include "admin/users/PanelAutorisations.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cstring>

#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "foundation/ChaineRessource.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/NetFile.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace tvl {

using namespace vcl;

namespace {

using D = Droit;

std::string Entoure(const std::string& t) { return " " + t + " "; }

constexpr uint8_t kNaturesModification = 1u << ngAdministration | 1u << ngModification;
constexpr uint8_t kNaturesServices = kNaturesModification | 1u << ngConsultation;

constexpr int kLargeurPage = 376;
constexpr int kHautCases = 18;
constexpr int kPasCases = 23;
constexpr int kHauteurCase = 22;
constexpr int kRetraitDependante = 18;
constexpr int kLargeurLibelles = 363;
constexpr int kCote = 13;
constexpr uint32_t kIndexCategories = 1;

// Le seul bouton qui montre la case sans sa légende : un droit posé qu'on ne peut pas changer.
constexpr int kLargeurJumeau = kCote + 4;

// Quatre états côte à côte, dans l'ordre des glyphes du bouton : levé, grisé, enfoncé, coché.
QImage GlypheCase(bool jumeau) {
    const int parties = jumeau ? 2 : 4;
    QImage img(kCote * parties, kCote, QImage::Format_ARGB32);
    img.fill(QColor(255, 0, 255));
    QPainter p(&img);
    for (int i = 0; i < parties; ++i) {
        const QRect r(i * kCote, 0, kCote - 1, kCote - 1);
        p.setPen(QColor(64, 64, 64));
        p.setBrush(!jumeau && i == 2 ? QColor(212, 208, 200) : QColor(255, 255, 255));
        p.drawRect(r);
        if (jumeau || i == 3) {
            p.setPen(QPen(QColor(0, 0, 0), 2));
            p.drawLine(r.left() + 3, r.top() + 6, r.left() + 5, r.top() + 9);
            p.drawLine(r.left() + 5, r.top() + 9, r.left() + 9, r.top() + 3);
        }
    }
    return img;
}

// Une page : un cadre gravé et sa légende en haut à gauche.
class TPageDroits : public TCustomControl {
public:
    explicit TPageDroits(QWidget* parent) : TCustomControl(parent) {}
    void Paint() override {
        TCanvas& c = canvas_;
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Brush.Color = clBtnFace;
        c.FillRect(ClientRect());
        QPainter* p = c.Painter();
        const QFontMetrics m(p->font());
        const int milieu = m.height() / 2;
        p->setPen(QColor(160, 160, 160));
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRect(0, milieu, Width() - 2, Height() - milieu - 2));
        p->setPen(QColor(255, 255, 255));
        p->drawRect(QRect(1, milieu + 1, Width() - 2, Height() - milieu - 2));
        c.Brush.Color = clBtnFace;
        c.Font.SetColor(Enabled() ? clWindowText : clGrayText);
        TRect r = Rect(8, 0, Width() - 8, m.height());
        c.DrawText(caption_, r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        c.FillRect(r);
        c.DrawText(caption_, r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
};

// Le maître et les cases qu'il commande, chacune active quand il est posé et effacée avec lui.
std::vector<CaseDroitDeclaree> MaitreEtDependants(D maitre, std::string (*legende)(),
                                                  std::vector<std::pair<D, std::string (*)()>> dependants) {
    std::vector<CaseDroitDeclaree> cases{{maitre, legende, {}, {}}};
    for (const auto& [d, l] : dependants) {
        cases.front().Dependants.push_back(d);
        cases.push_back({d, l, {maitre}, {}});
    }
    return cases;
}

} // namespace

const std::vector<PageDroitsDeclaree>& PagesDroitsDeclarees() {
    static const std::vector<PageDroitsDeclaree> pages = {
        {0, "\xC9l\xE8ves", "GBEleves", [] { return Entoure(TraduireCle("EcnAdminGBEleves")); }, kNaturesModification, 210,
         {{D::SBAccesFicheEleve, [] { return Entoure(TraduireCle("EcnAdminAccesFichesEleves")); }, {}, {D::SBModifFicheEleve}},
          {D::SBModifFicheEleve, [] { return Entoure(TraduireCle("EcnAdminCreerModifFicheEleve")); }, {D::SBAccesFicheEleve}, {}},
          {D::SBAccesSuiviAdministratif, [] { return Entoure(TraduireCle("EcnAdminAccesSuiviAdministratif")); }, {},
           {D::SBModifSuiviAdministratif}},
          {D::SBModifSuiviAdministratif, [] { return Entoure(TraduireCle("EcnAdminModifSuiviAdministratif")); },
           {D::SBAccesSuiviAdministratif}, {}},
          {D::SBAccesPhotoEleve, [] { return std::string(" Autoriser l'acc\xE8s aux photos des \xE9l\xE8ves"); }, {},
           {D::SBModifPhotoEleve}},
          {D::SBModifPhotoEleve, [] { return std::string(" Permettre la modification"); }, {D::SBAccesPhotoEleve}, {}},
          {D::SBPublipostageEleveDivers, [] { return Entoure(TraduireCle("EcnAdminPublipostageElevesDivers")); }, {}, {}},
          {D::SBEnvoiSMSEleveDivers, [] { return Entoure(TraduireCle("EcnAdminEnvoiSMSElevesDivers")); }, {}, {}}}},
        {1, "Professeurs", "GBProfesseurs", [] { return std::string("Professeurs"); }, kNaturesModification, 0,
         {{D::SBAccesFicheProfesseur, [] { return Entoure(TraduireCle("EcnAdminAccesFichesProfesseurs")); }, {},
           {D::SBModifFicheProfesseur}},
          {D::SBModifFicheProfesseur, [] { return Entoure(TraduireCle("EcnAdminCreerModifFichesProfesseurs")); },
           {D::SBAccesFicheProfesseur}, {}},
          {D::SBModifProfilProfesseur, [] { return Entoure(TraduireCle("EcnAdminModifProfilProfesseur")); }, {}, {}},
          {D::SBPublipostageProfesseurDivers, [] { return Entoure(TraduireCle("EcnAdminPublipostageProfesseursDivers")); }, {}, {}},
          {D::SBEnvoiSMSProfesseurDivers, [] { return Entoure(TraduireCle("EcnAdminEnvoiSMSProfesseursDivers")); }, {}, {}},
          {D::SBAccesAbsenceProfesseur, [] { return Entoure(TraduireCle("EcnAdminAccesAbsenceProfesseur")); }, {}, {}},
          {D::SBAccesEmploiDuTempsProfesseur, [] { return Entoure(TraduireCle("EcnAdminAccesEmploiDuTempsProfesseur")); }, {}, {}}}},
        {2, "Personnels", "GBPersonnels", [] { return std::string("Personnels"); }, kNaturesModification, 0,
         {{D::SBAccesListePersonnel,
           [] { return std::string("Autoriser l'acc\xE8s \xE0 la liste du personnel de l'\xE9tablissement"); }, {},
           {D::SBModifListePersonnel}},
          {D::SBModifListePersonnel, [] { return std::string(" Permettre la cr\xE9" "ation et la modification"); },
           {D::SBAccesListePersonnel}, {}},
          {D::SBPublipostagePersonnelDivers, [] { return std::string(" Autoriser le publipostage de courriers au personnel"); }, {}, {}},
          {D::SBSMSPersonnel, [] { return std::string(" Autoriser l'envoi de SMS au personnel"); }, {}, {}}}},
        {3, "Services", "GBServices", [] { return Entoure(TraduireCle("EcnAdminServices")); }, kNaturesServices, 0,
         {{D::SBAccesService, [] { return Entoure(TraduireCle("EcnAdminAccesServices")); }, {}, {}}}},
        {4, "Notes et R\xE9sultats", "GBNotesResultats", [] { return Entoure(TraduireCle("EcnAdminDonneesNotesResultats")); },
         kNaturesModification, 0,
         {{D::SBAccesNoteResultat, [] { return Entoure(TraduireCle("EcnAdminAccesNotesResultats")); }, {},
           {D::SBSaisieDeNotes, D::SBAccesReleve}},
          {D::SBSaisieDeNotes, [] { return Entoure(TraduireCle("EcnAdminSaisieDeNotes")); }, {D::SBAccesNoteResultat}, {}},
          {D::SBAccesReleve, [] { return Entoure(TraduireCle("EcnAdminAccesReleve")); }, {D::SBAccesNoteResultat},
           {D::SBImpressionReleve}},
          {D::SBImpressionReleve, [] { return Entoure(TraduireCle("EcnAdminImpressionReleve")); },
           {D::SBAccesNoteResultat, D::SBAccesReleve}, {}},
          {D::SBAccesBilanAnnuel, [] { return Entoure(TraduireCle("EcnAdminAccesBilanAnnuel")); }, {}, {D::SBSaisieAppAnnuelle}},
          {D::SBSaisieAppAnnuelle, [] { return Entoure(TraduireCle("EcnAdminSaisieAppAnnuelle")); }, {D::SBAccesBilanAnnuel}, {}},
          {D::SBModifSimulation, [] { return Entoure(TraduireCle("EcnAdminAccesSimulation")); }, {}, {}},
          {D::SBAccesSuiviPluriannuel, [] { return Entoure(TraduireCle("EcnAdminSuiviPluriannuel")); }, {}, {}},
          {D::SBAccesFicheBrevet, [] { return Entoure(TraduireCle("EcnAdminAccesFicheBrevet")); }, {},
           {D::SBExportNotanet, D::SBModifFichesBrevets}},
          {D::SBExportNotanet, [] { return Entoure(TraduireCle("EcnAdminExportNotanet")); }, {D::SBAccesFicheBrevet}, {}},
          {D::SBModifFichesBrevets, [] { return Entoure(TraduireCle("EcnAdminModifFicheBrevet")); }, {D::SBAccesFicheBrevet}, {}}}},
        {5, "Bulletins", "GBBulletins", [] { return Entoure(TraduireCle("EcnAdminBulletins")); }, kNaturesModification, 0,
         {{D::SBModifParametrageBulletin, [] { return Entoure(TraduireCle("EcnAdminAutoriseParametrageBull")); }, {}, {}},
          {D::SBAccesBulletin, [] { return Entoure(TraduireCle("EcnAdminAccesBulletin")); }, {},
           {D::SBSaisieAppBull, D::SBSaisieAppProf, D::SBImpBull}},
          {D::SBSaisieAppBull, [] { return Entoure(TraduireCle("EcnAdminSaisieAppBulletin")); }, {D::SBAccesBulletin}, {}},
          {D::SBSaisieAppProf, [] { return Entoure(TraduireCle("EcnAdminSaisieAppProf")); }, {D::SBAccesBulletin}, {}},
          {D::SBImpBull, [] { return Entoure(TraduireCle("EcnAdminImpBull")); }, {D::SBAccesBulletin}, {}},
          {D::SBAutoriseVerifBull, [] { return Entoure(TraduireCle("EcnAdminAutoriseVerifBull")); }, {}, {}}}},
        {6, "Absences", "GBAbsence", [] { return Entoure(TraduireCle("EcnAdminAbsence")); }, kNaturesModification, 0,
         {{D::SBAccesAbsences, [] { return Entoure(TraduireCle("EcnAdminAccesAbsence")); }, {},
           {D::SBSaisieAbsence, D::SBConsulterListeAppel, D::SBCreationMotif, D::SBVisualisationStat, D::SBAccesTouteStatAbsClasse}},
          {D::SBSaisieAbsence, [] { return Entoure(TraduireCle("EcnAdminSaisieAbsence")); }, {D::SBAccesAbsences}, {}},
          {D::SBConsulterListeAppel, [] { return Entoure(TraduireCle("EcnAdminConsulterListeAbsence")); }, {D::SBAccesAbsences}, {}},
          {D::SBCreationMotif, [] { return Entoure(TraduireCle("EcnAdminCreationMotif")); }, {D::SBAccesAbsences}, {}},
          {D::SBVisualisationStat, [] { return Entoure(TraduireCle("EcnAdminVisualisationStat")); }, {D::SBAccesAbsences},
           {D::SBAccesTouteStatAbsClasse}},
          {D::SBAccesTouteStatAbsClasse, [] { return Entoure(TraduireCle("EcnAdminTouteStatAbsClasse")); },
           {D::SBAccesAbsences, D::SBVisualisationStat}, {}},
          {D::SBAutoriserPublipostage, [] { return Entoure(TraduireCle("EcnAdminAutoriserPublipostage")); }, {}, {}},
          {D::SBAutoriserSMS, [] { return Entoure(TraduireCle("EcnAdminAutoriserSMS")); }, {}, {}}}},
        {7, "Internet", "GBInternet", [] { return Entoure(TraduireCle("EcnAdminInternet")); }, kNaturesModification, 115,
         {{D::SBAccesActualites, [] { return Entoure(TraduireCle("EcnAdminAccesActualites")); }, {}, {D::SBSaisieActualites}},
          {D::SBSaisieActualites, [] { return Entoure(TraduireCle("EcnAdminSaisieActualit\xE9s")); }, {D::SBAccesActualites}, {}},
          {D::SBSaisieAgenda, [] { return Entoure(TraduireCle("EcnAdminSaisieAgenda")); }, {}, {}},
          {D::SBSaisieMenus, [] { return Entoure(TraduireCle("EcnAdminSaisieMenus")); }, {}, {}}}},
        {8, "Punitions", "GBPunition", [] { return Entoure(TraduireCle("EcnAdminPunition")); }, kNaturesModification, 0,
         MaitreEtDependants(
             D::SBAutoriserAccesPunition, [] { return Entoure(TraduireCle("EcnAdminAutoriserAccesPunition")); },
             {{D::SBPermettreSaisiePunition, [] { return Entoure(TraduireCle("EcnAdminPermettreSaisiePunition")); }},
              {D::SBAccesStatPunition, [] { return Entoure(TraduireCle("EcnAdminAccesStatPunition")); }},
              {D::SBAutoriserPublipostagePunition, [] { return Entoure(TraduireCle("EcnAdminAutoriserPublipostagePunition")); }},
              {D::SBAutoriserSMSPunition, [] { return Entoure(TraduireCle("EcnAdminAutoriserSMSPunition")); }}})},
        {9, "Sanctions", "GBSanction", [] { return Entoure(TraduireCle("EcnAdminSanction")); }, kNaturesModification, 0,
         MaitreEtDependants(
             D::SBAutoriserAccesSanction, [] { return Entoure(TraduireCle("EcnAdminAutoriserAccesSanction")); },
             {{D::SBPermettreSaisieSanction, [] { return Entoure(TraduireCle("EcnAdminPermettreSaisieSanction")); }},
              {D::SBAccesStatSanction, [] { return Entoure(TraduireCle("EcnAdminAccesStatSanction")); }},
              {D::SBAutoriserPublipostageSanction, [] { return Entoure(TraduireCle("EcnAdminAutoriserPublipostageSanction")); }},
              {D::SBAutoriserSMSSanction, [] { return Entoure(TraduireCle("EcnAdminAutoriserSMSSanction")); }}})},
        {10, "Courriers", "GBCourrier", [] { return Entoure(TraduireCle("EcnAdminCourrier")); }, kNaturesModification, 0,
         {{D::SBAutoriserEditionLettreType, [] { return Entoure(TraduireCle("EcnAdminAutoriserEditionLettreType")); }, {}, {}},
          {D::SBAccesCourrierResponsable, [] { return Entoure(TraduireCle("EcnAdminAccesCourrierResponsable")); }, {}, {}},
          {D::SBAccesCourrierProfesseur, [] { return Entoure(TraduireCle("EcnAdminAccesCourrierProfesseur")); }, {}, {}}}},
        {11, "Orientations", "GBOrientation", [] { return Entoure(TraduireCle("EcnAdminOrientation")); }, kNaturesModification, 0,
         MaitreEtDependants(D::SBAccesOrientation, [] { return Entoure(TraduireCle("EcnAdminAccesOrientation")); },
                            {{D::SBSaisieOrientation, [] { return Entoure(TraduireCle("EcnAdminModifOrientation")); }},
                             {D::SBAccesStatOrientation, [] { return Entoure(TraduireCle("EcnAdminAccesStatOrientation")); }}})},
        {12, "Imports", "GBImport",
         [] { return " " + TraduireCle("EcnAdminImport") + " / " + TraduireCle("EcnAdminExport"); }, kNaturesModification, 0,
         {{D::SBImportFichierDeNotes, [] { return Entoure(TraduireCle("EcnAdminImportFichierDeNotes")); }, {}, {}},
          {D::SBSuspensionImport, [] { return Entoure(TraduireCle("EcnAdminSuspensionImport")); }, {}, {}},
          {D::SBGenererFichierNotes, [] { return Entoure(TraduireCle("EcnAdminGenererNotes")); }, {}, {}}}},
        {13, "Tavelin.Net", "GBTavelinNet", [] { return std::string("Tavelin.net"); }, kNaturesModification, 75,
         {{D::SBModificationPublication, [] { return std::string(" Autoriser la modification des Espaces Parents et \xC9l\xE8ves"); }, {}, {}},
          {D::SBActivationServeurTavelinNet, [] { return std::string(" Autoriser l'activation du serveur Tavelin.net"); }, {}, {}}}},
        // Sans elle, rien ne permettrait de retirer à un groupe l'accès au cahier de textes.
        {22, "Cahier de Textes", "GBCahierDeTexte", [] { return Entoure(TraduireCle("EcnAdminCahierDeTextes")); },
         kNaturesModification, 0,
         MaitreEtDependants(
             D::SBAccesCahierDeTexte, [] { return Entoure(TraduireCle("EcnAdminAccesCahierDeTexte")); },
             {{D::SBSaisieCahierDeTexte, [] { return Entoure(TraduireCle("EcnAdminSaisieCahierDeTexte")); }},
              {D::SBAccesRecapCahierDeTexte, [] { return Entoure(TraduireCle("EcnAdminAccesRecapitulatifCahierDeTexte")); }}})},
    };
    return pages;
}

TPanelAutorisations::TPanelAutorisations(QWidget* parent) : QWidget(parent) {
    setObjectName("PanelAutorisations");
    titre_ = vcl::Child<TVyxPanel>(this, "PanelTitreAutorisations");
    titre_->Font().SetStyle(fsBold);
    titre_->SetAlignment(TAlignment::taLeftJustify);
    titre_->SetBevelOuter(TBevelCut::bvLowered);
    informations1_ = vcl::Child<TLabel>(this, "LabelInformations1");
    informations2_ = vcl::Child<TLabel>(this, "LabelInformations2");
    for (TLabel* l : {informations1_, informations2_}) {
        l->SetAutoSize(false);
        l->SetWordWrap(true);
    }

    liste_ = vcl::Child<TVyxStringList>(this, "ListeCategories").Color(clWhite);
    liste_->SetDefaultRowHeight(18);
    liste_->SetFixedCols(0);
    liste_->SetVyxOptions(0);
    // les quinze catégories tiennent dans la hauteur de l'écran des utilisateurs
    liste_->SetScrollBars(TScrollStyle::ssNone);
    liste_->SetOptions(goFixedVertLine | goFixedHorzLine | goThumbTracking);
    auto titreColonne = [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
        TCanvas& c = l->Canvas();
        c.Font.SetStyle(fsBold);
        DessinerTexteCellule(c, r, 4, 0, "Cat\xE9gories", DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    };
    auto cellule = [this](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
        TCanvas& c = l->Canvas();
        c.Font.SetStyle(0);
        const auto& ligne = EnregistrementCourant<LigneCategorie>(categories_);
        const std::string nom(reinterpret_cast<const char*>(ligne.Nom + 1), ligne.Nom[0]);
        DessinerTexteCellule(c, r, 4, 0, nom, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    };
    liste_->AjouterColonne("1", 100, titreColonne, nullptr, cellule, nullptr, "");
    liste_->SurSauverPointeurs = [this](TObject*) {
        if (categories_) StockageSauverPosition(categories_);
    };
    liste_->SurRestaurerPointeurs = [this](TObject*) {
        if (categories_) StockageRestaurerPosition(categories_);
    };
    auto positionner = [this](TObject*, TListCoord c) {
        return categories_ &&
               StockageAllerALaPosition(categories_, kIndexCategories, static_cast<uint32_t>(c.Y - liste_->FixedRows() + 1));
    };
    liste_->SurAccederAuPremier = positionner;
    liste_->SurAvancer = positionner;
    liste_->SurSelection = [this](TObject*) { AfficherCategorieSelectionnee(); };

    accueil_ = vcl::Child<QWidget>(this, "PanelAccueilGroupBox");
    parking_ = vcl::Child<QWidget>(this, "ScrollBoxAutorisations");
    parking_->hide();
    CreerPages();

    ActualiserCategories(1);
    hide();
}

TPanelAutorisations::~TPanelAutorisations() {
    if (categories_) StockageLibererTable(categories_);
}

void TPanelAutorisations::CreerPages() {
    const QImage glyphe = GlypheCase(false), glypheJumeau = GlypheCase(true);
    for (const PageDroitsDeclaree& p : PagesDroitsDeclarees()) {
        auto* page = new TPageDroits(parking_);
        page->SetName(p.Nom);
        page->SetCaption(p.Legende());
        int rang = 0;
        for (const CaseDroitDeclaree& c : p.Cases) {
            const std::string nom = TableDroits()[static_cast<size_t>(c.Porte)].Nom;
            const int x = 8 + (c.Conditions.empty() ? 0 : kRetraitDependante);
            const int y = kHautCases + rang * kPasCases;
            auto* b = new TVyxSpeedButton(page);
            b->SetName(nom);
            b->SetCaption(c.Legende());
            b->Flat = true;
            b->BorderStyle = TBorderStyle::bsNone;
            b->BevelOuterWidth = 0;
            b->GroupIndex = rang + 1;
            b->SetAllowAllUp(true);
            b->GlyphAlign = b->CaptionAlign = TPlaceBouton::pbGauche;
            b->GlyphHorizMargin = 2;
            b->SetGlyphTransparentColor(clFuchsia);
            b->SetGlyph(glyphe);
            b->SetNumGlyphs(4);
            b->SetBounds(x, y, kLargeurPage - x - 8, kHauteurCase);
            auto* j = new TVyxSpeedButton(page);
            j->SetName(nom + "2");
            j->Flat = true;
            j->BorderStyle = TBorderStyle::bsNone;
            j->BevelOuterWidth = 0;
            j->GlyphAlign = j->CaptionAlign = TPlaceBouton::pbGauche;
            j->GlyphHorizMargin = 2;
            j->SetGlyphTransparentColor(clFuchsia);
            j->SetGlyph(glypheJumeau);
            j->SetNumGlyphs(2);
            j->SetBounds(x, y, kLargeurJumeau, kHauteurCase);
            j->SetEnabled(false);
            j->hide();
            const size_t indice = cases_.size();
            b->OnClick = [this, indice](TObject*) { CliquerCase(indice); };
            cases_.push_back({&c, b, j, !c.Conditions.empty()});
            ++rang;
        }
        const int hauteur = p.Hauteur ? p.Hauteur : kHautCases + rang * kPasCases + 8;
        page->SetBounds(2, 0, kLargeurPage, hauteur);
        pages_.push_back({&p, page});
    }
}

// --------------------------------------------------------------------------------- catégories

void TPanelAutorisations::RemplirCategories(int genreListe) {
    if (categories_) StockageLibererTable(categories_);
    categories_ = nullptr;
    if (!StockageCreerTable(categories_, 0, sizeof(LigneCategorie), 1)) return;
    LigneCategorie& r = EnregistrementCourant<LigneCategorie>(categories_);
    StockageDefinirIndex(categories_, kIndexCategories, 1, true);
    StockageDefinirPartieCle(categories_, kIndexCategories, 1, &r.Cle, sizeof r.Cle, ComparerCardinal);
    // les pages que voient les groupes de la liste : modification (1) ou consultation (2)
    const uint8_t natures = genreListe == 1 ? kNaturesModification : genreListe == 2 ? uint8_t(1u << ngConsultation) : 0;
    for (const PageDroitsDeclaree& p : PagesDroitsDeclarees()) {
        if (!(p.Natures & natures)) continue;
        std::memset(&r, 0, sizeof r);
        r.Numero = p.Categorie;
        const size_t n = std::min<size_t>(std::strlen(p.NomCategorie), 255);
        r.Nom[0] = static_cast<uint8_t>(n);
        std::memcpy(r.Nom + 1, p.NomCategorie, n);
        r.Cle = p.Categorie;
        StockageAjouterRecord(categories_);
    }
}

void TPanelAutorisations::ActualiserCategories(int genreListe) {
    RemplirCategories(genreListe);
    liste_->DefinirNombreLignes(categories_ ? static_cast<int>(StockageNombreRecords(categories_)) : 0, 0, 0);
    if (genreListe != genreListe_) {
        liste_->ViderSelection();
        liste_->SelectionnerLigne(liste_->FixedRows());
        liste_->Invalidate();
        genreListe_ = genreListe;
    }
    AfficherCategorieSelectionnee();
}

void TPanelAutorisations::AfficherCategorieSelectionnee() {
    if (!categories_ || liste_->NombreLignesSelectionnees() == 0) return;
    const int ligne = liste_->LigneSelectionnee(1);
    if (!StockageAllerALaPosition(categories_, kIndexCategories, static_cast<uint32_t>(ligne - liste_->FixedRows() + 1)))
        return;
    AfficherCategorie(EnregistrementCourant<LigneCategorie>(categories_).Numero);
}

void TPanelAutorisations::AfficherCategorie(int categorie) {
    const auto p = std::find_if(pages_.begin(), pages_.end(), [&](const PageMontree& x) { return x.Declaree->Categorie == categorie; });
    if (p == pages_.end()) return;
    for (PageMontree& x : pages_)
        if (x.Widget->parentWidget() != parking_) x.Widget->setParent(parking_);
    pageAffichee_ = p->Widget;
    pageAffichee_->setParent(accueil_);
    pageAffichee_->setGeometry(accueil_->rect());
    pageAffichee_->show();
}

// --------------------------------------------------------------------------------- droits

bool TPanelAutorisations::ConditionsPosees(const CaseDroitDeclaree& c) const {
    return std::all_of(c.Conditions.begin(), c.Conditions.end(), [&](Droit d) { return droits_[d] != 0; });
}

TPanelAutorisations::CaseAffichee* TPanelAutorisations::CaseDuDroit(Droit d) {
    for (CaseAffichee& c : cases_)
        if (c.Declaree->Porte == d) return &c;
    return nullptr;
}

void TPanelAutorisations::AfficherCaseDroit(CaseAffichee& c, bool active, bool valeur) {
    c.Bouton->SetEnabled(active);
    c.Bouton->SetDown(active && valeur);
    c.Jumeau->setVisible(valeur && !active && c.Bouton->isVisibleTo(c.Bouton->parentWidget()));
    c.Jumeau->raise();
}

void TPanelAutorisations::AfficherGroupeDroits(PageMontree& p, uint8_t nature, int& haut) {
    const bool visible = nature < 8 && (p.Declaree->Natures >> nature & 1);
    p.Widget->setEnabled(!lectureSeule_);
    if (p.Widget->parentWidget() == parking_) {
        p.Widget->setVisible(visible);
        if (visible) {
            p.Widget->move(2, haut);
            haut += p.Widget->height() + 5;
        }
    }
}

void TPanelAutorisations::ActualiserAutorisations(const SelectionAutorisations& selection) {
    selection_ = selection;
    TPositionSauvee groupes(BaseUtilisateurs.Groupes);
    TPositionSauvee utilisateurs(BaseUtilisateurs.Utilisateurs);
    TPositionSauvee affectations(BaseUtilisateurs.Affectations);
    droits_ = {};
    const bool avecGroupe = selection.genre != SelectionAutorisations::Genre::Aucun && selection.NumeroGroupe != 0 &&
                            BaseUtilisateurs.Groupes && StockageAllerAuRecord(BaseUtilisateurs.Groupes, selection.NumeroGroupe);
    if (!avecGroupe) {
        hide();
        return;
    }
    show();
    const bool ligneUtilisateur = selection.genre == SelectionAutorisations::Genre::Utilisateur;
    const TGroupeUtilisateurs groupe = GroupeUtilisateursCourant();
    if (ligneUtilisateur && BaseUtilisateurs.Utilisateurs &&
        StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, selection.NumeroUtilisateur))
        titre_->SetCaption(" " + FormaterChaine(TraduireCle("EcnAdminFormatTitreAutorisationUser"), {UtilisateurCourant().Code.Texte()}));
    else
        titre_->SetCaption(" " + FormaterChaine(TraduireCle("EcnAdminFormatTitreAutorisationGroupe"), {groupe.Nom.Texte()}));

    LireDroitsGroupeCourant(droits_);
    lectureSeule_ = ligneUtilisateur || EstGroupeAdministration();

    informations1_->SetCaption(TraduireCle("EcnAdminInfos1GroupeEnModif"));
    informations2_->SetCaption(TraduireCle("EcnAdminInfos2GroupeEnModif"));
    informations2_->setVisible(!informations2_->Caption().empty());

    int haut = 0;
    for (PageMontree& p : pages_) AfficherGroupeDroits(p, groupe.Nature, haut);

    // La case des fournitures n'est sur aucune page ; celle du serveur n'est qu'au premier groupe.
    const bool premierGroupe = selection.NumeroGroupe == 1;
    for (PageMontree& p : pages_)
        if (std::strcmp(p.Declaree->Nom, "GBTavelinNet") == 0) p.Widget->resize(kLargeurPage, premierGroupe ? 75 : 50);
    if (CaseAffichee* c = CaseDuDroit(Droit::SBActivationServeurTavelinNet)) c->Bouton->setVisible(premierGroupe);
    for (CaseAffichee& c : cases_) AfficherCaseDroit(c, !lectureSeule_ && ConditionsPosees(*c.Declaree), droits_[c.Declaree->Porte] != 0);
    if (pageAffichee_) pageAffichee_->setGeometry(accueil_->rect());
    Disposer();
}

void TPanelAutorisations::CliquerCase(size_t indice) {
    CaseAffichee& c = cases_[indice];
    const Droit droit = c.Declaree->Porte;
    if (c.Bouton->Enabled() || (cascade_ && c.Dependante)) droits_[droit] = c.Bouton->Down() ? 1 : 0;
    ++profondeurClic_;
    // Décochée, même si elle l'était déjà, elle efface ce qui en dépend : un ensemble lu d'une
    // autre version peut garder un dépendant posé sous un maître effacé.
    if (!droits_[droit] && !c.Declaree->Dependants.empty()) {
        const bool avant = cascade_;
        cascade_ = true;
        for (Droit d : c.Declaree->Dependants)
            if (CaseAffichee* dep = CaseDuDroit(d)) {
                dep->Bouton->SetDown(false);
                CliquerCase(static_cast<size_t>(dep - cases_.data()));
            }
        cascade_ = avant;
    }
    --profondeurClic_;
    // La cascade entière ne fait qu'une écriture.
    if (profondeurClic_ == 0) EnregistrerAutorisations();
}

void TPanelAutorisations::EnregistrerAutorisations() {
    if (selection_.genre == SelectionAutorisations::Genre::Groupe && selection_.NumeroGroupe != 0 && BaseUtilisateurs.Groupes) {
        TPositionSauvee groupes(BaseUtilisateurs.Groupes);
        if (StockageAllerAuRecord(BaseUtilisateurs.Groupes, selection_.NumeroGroupe) && !EstGroupeAdministration()) {
            TEnsembleDroits avant;
            std::memcpy(avant, GroupeUtilisateursCourant().Droits, sizeof avant);
            EnregistrerDroitsGroupeCourant(droits_);
            StockageAllerAuRecord(BaseUtilisateurs.Groupes, selection_.NumeroGroupe);
            // le fichier des profils garde le changement pour les prochaines connexions
            if (std::memcmp(avant, GroupeUtilisateursCourant().Droits, sizeof avant) != 0 && !CheminFichierProfils.empty())
                EnregistrerFichierProfils();
        }
    }
    ActualiserAutorisations(selection_);
}

// --------------------------------------------------------------------------------- disposition

void TPanelAutorisations::Disposer() {
    const int w = width(), h = height();
    titre_->SetBounds(0, 0, w, 22);
    informations1_->SetBounds(4, 26, kLargeurLibelles, 30);
    informations2_->SetBounds(4, 58, kLargeurLibelles, 30);
    const TLabel* dernier = informations2_->isVisibleTo(this) ? informations2_ : informations1_;
    const int haut = dernier->Top() + dernier->Height() + 5;
    const int largeurListe = liste_->CalculerLargeurTotale();
    liste_->SetBounds(0, haut, largeurListe, std::max(0, h - haut));
    accueil_->setGeometry(largeurListe + 5, haut, std::max(0, w - largeurListe - 5), std::max(0, h - haut));
    if (pageAffichee_) pageAffichee_->setGeometry(accueil_->rect());
}

void TPanelAutorisations::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Disposer();
}

// --------------------------------------------------------------------------------- accès

TVyxSpeedButton* TPanelAutorisations::Case(const std::string& nom) const {
    for (const CaseAffichee& c : cases_)
        if (c.Bouton->Name() == nom) return c.Bouton;
    return nullptr;
}

TVyxSpeedButton* TPanelAutorisations::Jumeau(const std::string& nom) const {
    for (const CaseAffichee& c : cases_)
        if (c.Jumeau->Name() == nom + "2") return c.Jumeau;
    return nullptr;
}

TControl* TPanelAutorisations::Page(const std::string& nom) const {
    for (const PageMontree& p : pages_)
        if (nom == p.Declaree->Nom) return p.Widget;
    return nullptr;
}

std::string TPanelAutorisations::Titre() const { return titre_->Caption(); }

} // namespace tvl
