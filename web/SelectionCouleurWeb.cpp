#include "web/SelectionCouleurWeb.h"

#include <QPainter>
#include <algorithm>

#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/web/ConversionsWeb.h"

namespace tvl {

TFicheSelectionCouleurWeb* FicheSelectionCouleurWeb = nullptr;

namespace {

constexpr vcl::TColor kContourCaseCouleurWeb = 0x808080;

QImage DessinerGrilleCouleurWeb() {
    QImage image(kLargeurGrilleCouleurWeb, kHauteurGrilleCouleurWeb, QImage::Format_RGB32);
    QPainter p(&image);
    p.setPen(vcl::ToQColor(kContourCaseCouleurWeb));
    for (int r = 0; r < kLignesCouleurWeb; ++r)
        for (int c = 0; c < kColonnesCouleurWeb; ++c) {
            p.setBrush(vcl::ToQColor(CouleurCaseWeb(c, r)));
            // the outline drawn inside the cell: the last row and column keep theirs
            p.drawRect(c * kCoteCaseCouleurWeb, r * kCoteCaseCouleurWeb, kCoteCaseCouleurWeb - 1, kCoteCaseCouleurWeb - 1);
        }
    return image;
}

} // namespace

vcl::TColor CouleurCaseWeb(int colonne, int ligne) {
    colonne = std::clamp(colonne, 0, kColonnesCouleurWeb - 1);
    ligne = std::clamp(ligne, 0, kLignesCouleurWeb - 1);
    const int n = kColonnesCouleurWeb * ligne + colonne;
    const vcl::TColor rouge = vcl::TColor((n / 6) % 6 * 51), vert = vcl::TColor(n / 36 * 51), bleu = vcl::TColor(n % 6 * 51);
    return rouge | (vert << 8) | (bleu << 16);
}

vcl::TColor CouleurPointWeb(int x, int y) {
    x = std::clamp(x, 0, kLargeurGrilleCouleurWeb - 1);
    y = std::clamp(y, 0, kHauteurGrilleCouleurWeb - 1);
    return CouleurCaseWeb(x / kCoteCaseCouleurWeb, y / kCoteCaseCouleurWeb);
}

TFicheSelectionCouleurWeb::TFicheSelectionCouleurWeb(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSelectionCouleurWeb");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    SetBounds(0, 0, 385, 301);
    SetCaption(TraduireCle("FenetreCouleurWebS"));

    Panel1 = vcl::Child<TVyxPanel>(this, "Panel1").Bounds(10, 10, 362, 242);
    Panel1->SetBevelOuter(TBevelCut::bvLowered);
    ImageGrilleCouleur = vcl::Child<vcl::TImage>(Panel1, "ImageGrilleCouleur").Bounds(1, 1, kLargeurGrilleCouleurWeb, kHauteurGrilleCouleurWeb);
    ImageGrilleCouleur->setMouseTracking(true);
    ImageGrilleCouleur->setCursor(Qt::PointingHandCursor);
    ImageGrilleCouleur->SetPicture(DessinerGrilleCouleurWeb());
    ImageGrilleCouleur->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) { ImageGrilleCouleurMouseMove(x, y); };
    ImageGrilleCouleur->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
        if (b == vcl::TMouseButton::mbLeft) ImageGrilleCouleurMouseDown(x, y);
    };

    VyxSpeedButton1 = vcl::Child<TVyxSpeedButton>(this, "VyxSpeedButton1").Bounds(10, 264, 100, 25);
    VyxSpeedButton1->SetCaption(TraduireCle("SupConstAnnuler"));
    VyxSpeedButton1->Cancel = true;
    VyxSpeedButton1->OnClick = [this](vcl::TObject*) { VyxSpeedButton1Click(); };

    PanelVisualisationCouleur = vcl::Child<TVyxPanel>(this, "PanelVisualisationCouleur").Bounds(128, 264, 121, 25);
    PanelVisualisationCouleur->SetBevelOuter(TBevelCut::bvLowered);
    PanelVisualisationCouleur->SetDisabledColor(vcl::clNone);
    PanelAffichageValeurHexa = vcl::Child<TVyxPanel>(this, "PanelAffichageValeurHexa").Bounds(272, 264, 100, 25);
    PanelAffichageValeurHexa->SetBevelOuter(TBevelCut::bvLowered);
    PanelAffichageValeurHexa->Font().SetName("Arial");
    PanelAffichageValeurHexa->Font().SetStyle(vcl::fsBold);
    OnShow = [this](vcl::TObject*) { FormShow(); };
}

TFicheSelectionCouleurWeb::~TFicheSelectionCouleurWeb() {
    if (FicheSelectionCouleurWeb == this) FicheSelectionCouleurWeb = nullptr;
}

void TFicheSelectionCouleurWeb::MontrerCouleur(vcl::TColor couleur) {
    PanelVisualisationCouleur->SetColor(couleur);
    PanelAffichageValeurHexa->SetCaption(web::CouleurEnTexte(couleur));
}

void TFicheSelectionCouleurWeb::FormShow() { MontrerCouleur(CouleurChoisie); }

void TFicheSelectionCouleurWeb::ImageGrilleCouleurMouseMove(int x, int y) { MontrerCouleur(CouleurPointWeb(x, y)); }

void TFicheSelectionCouleurWeb::ImageGrilleCouleurMouseDown(int x, int y) {
    CouleurChoisie = CouleurPointWeb(x, y);
    MontrerCouleur(CouleurChoisie);
    SetModalResult(vcl::mrOk);
}

void TFicheSelectionCouleurWeb::VyxSpeedButton1Click() { SetModalResult(vcl::mrCancel); }

void PreparerCouleurWeb() {
    if (FicheSelectionCouleurWeb) return;
    FicheSelectionCouleurWeb = new TFicheSelectionCouleurWeb(nullptr);
    FicheSelectionCouleurWeb->hide();
}

bool ChoisirCouleurWeb(vcl::TColor& couleur) {
    PreparerCouleurWeb();
    if (FicheSelectionCouleurWeb->ShowModal() != vcl::mrOk) return false;
    couleur = FicheSelectionCouleurWeb->CouleurChoisie;
    return true;
}

void FinaliserSelectionCouleurWeb() {
    delete FicheSelectionCouleurWeb;
    FicheSelectionCouleurWeb = nullptr;
}

} // namespace tvl
