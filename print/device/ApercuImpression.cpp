// L'aperçu des pages dessinées et le déroulement des pages.
#include "print/device/ApercuImpression.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "controls/LiensCoquille.h"
#include "platform/vcl/Builder.h"
#include "print/device/VyxPrinter.h"

namespace tvl {

using namespace vcl;

// The window's buttons answer through these variables, which outlive it: each page shown gets a
// new window. ContinuerApercu tells FinDePage whether to show the next page.
bool ContinuerApercu = true;
bool ImpressionDemandee = false;
bool ZoomModifie = false;
bool SansZoom = true;
// Index in the percentage list, where entry i reads (i + 1) * 10 %: 9 is "100%". It must move
// together with the destination's zoom, as BtnPercentageChange computes from the gap between the
// two indices.
int32_t IndiceZoom = 9;
TFichePrevoir* FichePrevoir = nullptr;

namespace {
// One step of the list, 10 %, is 9 units of zoom; the limit of 180 is twenty steps.
constexpr int kPasZoom = 9;
constexpr int kZoomMax = 180;
constexpr int kLargeurBoutonApercuImpression = 150;
constexpr int kHauteurBoutonApercuImpression = 25;

TButton* BoutonApercuImpression(QWidget* parent, const char* nom, const std::string& titre, bool gras) {
    auto* b = new TButton(parent);
    b->SetName(nom);
    b->SetCaption(titre);
    if (gras) {
        TFont f = b->Font();
        f.SetStyle(fsBold);
        b->SetFont(f);
        QFont q = b->font();
        q.setBold(true);
        b->setFont(q);
    }
    b->SetBounds(0, 0, kLargeurBoutonApercuImpression, kHauteurBoutonApercuImpression);
    return b;
}
} // namespace

TFichePrevoir::TFichePrevoir() {
    SetName("FichePrevoir");
    // The byte E7 is the c cedilla in 1252; the escape ends there because "u" is not a hexadecimal
    // digit.
    SetCaption("Aper\xE7u");
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetStayOnTop(true);
    Position = TPosition::poScreenCenter;
    PanelPrevoir = vcl::Child<TVyxPanel>(this, "PanelPrevoir");
    PanelPrevoir->SetAlign(TAlign::alClient);
    ScrollBox1 = vcl::Child<QScrollArea>(PanelPrevoir, "ScrollBox1");
    ScrollBox1->setAlignment(Qt::AlignCenter);
    ScrollBox1->setWidgetResizable(false);
    ImagePrevoir = vcl::Child<TImageApercu>(nullptr, "ImagePrevoir");
    // The scroll area takes ownership of the image, which was created without a parent.
    ScrollBox1->setWidget(ImagePrevoir);
    BtnPercentage = vcl::Child<QComboBox>(PanelPrevoir, "BtnPercentage");
    for (int i = 1; i <= 20; ++i) BtnPercentage->addItem(QString::number(i * 10) + "%");
    BtnPercentage->resize(80, kHauteurBoutonApercuImpression);
    BtnDiminuer = BoutonApercuImpression(PanelPrevoir, "BtnDiminuer", "-", false);
    BtnDiminuer->SetWidth(kHauteurBoutonApercuImpression);
    BtnGrandir = BoutonApercuImpression(PanelPrevoir, "BtnGrandir", "+", false);
    BtnGrandir->SetWidth(kHauteurBoutonApercuImpression);
    BtnSuivant = BoutonApercuImpression(PanelPrevoir, "BtnSuivant", "&Suivant", true);
    BtnTerminer = BoutonApercuImpression(PanelPrevoir, "BtnTerminer", "&Fermer", true);
    BtnLancerImpression = BoutonApercuImpression(PanelPrevoir, "BtnLancerImpression", "&Lancer l'impression", true);
    BtnSuivant->OnClick = [this](TObject*) { BtnSuivant1Click(); };
    BtnTerminer->OnClick = [this](TObject*) { BtnFermerClick(); };
    BtnLancerImpression->OnClick = [this](TObject*) { BtnLancerImpression1Click(); };
    BtnGrandir->OnClick = [this](TObject*) { BtnGrandirClick(); };
    BtnDiminuer->OnClick = [this](TObject*) { BtnDiminuerClick(); };
    // Connected after the list is filled, since adding the first item already changes the current
    // index.
    QObject::connect(BtnPercentage, &QComboBox::currentIndexChanged, [this](int i) {
        if (!miseAJour_) BtnPercentageChange(i);
    });
    OnShow = [](TObject*) {
        DestinationDessin().SetSurImprimante(false);
        ZoomModifie = false;
    };
    OnClose = [this](TObject*, TCloseAction&) {
        TVyxCanvasDestination& d = DestinationDessin();
        // Detaches the destination only if it still draws into this window's image; another window
        // may have taken over.
        if (d.Image() == ImagePrevoir) {
            d.DefinirImage(nullptr);
            d.DefinirBoiteDefilement(nullptr);
        }
    };
    OnResize = [this](TObject*) { FormResize(); };
    FormResize();
    BtnLancerImpression->setFocus();
}

// The destination must not keep pointers to widgets about to be destroyed, and clearing
// FichePrevoir keeps it from dangling.
TFichePrevoir::~TFichePrevoir() {
    TVyxCanvasDestination& d = DestinationDessin();
    if (d.Image() == ImagePrevoir) d.DefinirImage(nullptr);
    if (d.BoiteDefilement() == ScrollBox1) d.DefinirBoiteDefilement(nullptr);
    if (FichePrevoir == this) FichePrevoir = nullptr;
}

void TFichePrevoir::FormResize() {
    // SetBounds below can trigger OnResize and come back here; the flag stops that recursion.
    static bool enCours = false;
    if (enCours) return;
    enCours = true;
    QWidget* principale = Application().MainForm;
    const QScreen* ecran = principale ? principale->screen() : QGuiApplication::primaryScreen();
    const QRect g = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
    if (Width() != g.width() || Height() != g.height()) SetBounds(g.left(), g.top(), g.width(), g.height());
    const int w = Width(), h = Height();
    // On the 1024 x 768 fallback, bw is 1014, bh 718 and gauche 3. The buttons then sit at 727 and
    // end at 752, with the right edge at 1017 and Fermer starting at 867.
    const int bw = w - w / 100;
    const int bh = h - 2 * kHauteurBoutonApercuImpression;
    const int gauche = (w - bw) / 3;
    ScrollBox1->setGeometry(gauche, gauche, bw, bh);
    const int haut = gauche + bh + kHauteurBoutonApercuImpression / 4;
    const int droite = gauche + bw;
    BtnTerminer->SetBounds(droite - kLargeurBoutonApercuImpression, haut, kLargeurBoutonApercuImpression, kHauteurBoutonApercuImpression);
    BtnSuivant->SetBounds(droite - 2 * kLargeurBoutonApercuImpression, haut, kLargeurBoutonApercuImpression, kHauteurBoutonApercuImpression);
    BtnLancerImpression->SetBounds(droite - 3 * kLargeurBoutonApercuImpression, haut, kLargeurBoutonApercuImpression, kHauteurBoutonApercuImpression);
    // Without this flag, setting the index would count as a choice by the user and close the
    // window through BtnPercentageChange.
    miseAJour_ = true;
    BtnPercentage->setCurrentIndex(IndiceZoom);
    miseAJour_ = false;
    if (!SansZoom) {
        BtnDiminuer->SetBounds(gauche, haut, kHauteurBoutonApercuImpression, kHauteurBoutonApercuImpression);
        BtnPercentage->move(gauche + kHauteurBoutonApercuImpression, haut);
        BtnGrandir->SetBounds(BtnPercentage->x() + BtnPercentage->width(), haut, kHauteurBoutonApercuImpression, kHauteurBoutonApercuImpression);
    }
    BtnDiminuer->SetVisible(!SansZoom);
    BtnPercentage->setVisible(!SansZoom);
    BtnGrandir->SetVisible(!SansZoom);
    enCours = false;
}

// Ends the modal loop and registers the window without deleting it, as a button's handler is still
// running; MontrerApercuImpression deletes it after ShowModal returns.
void TFichePrevoir::Fermer() {
    SetModalResult(mrOk);
    InscrireFicheOuverte(this, &FichePrevoir);
}

void TFichePrevoir::BtnSuivant1Click() {
    ContinuerApercu = true;
    ZoomModifie = false;
    Fermer();
}

void TFichePrevoir::BtnFermerClick() {
    ContinuerApercu = false;
    ZoomModifie = false;
    Fermer();
}

// ZoomModifie is left alone, OnShow having cleared it.
void TFichePrevoir::BtnLancerImpression1Click() {
    ContinuerApercu = false;
    ImpressionDemandee = true;
    Fermer();
}

void TFichePrevoir::BtnGrandirClick() {
    TVyxCanvasDestination& d = DestinationDessin();
    // At the limit neither the index nor the zoom moves, so they stay in step, but the window
    // still closes with ZoomModifie set.
    if (d.Zoom() < kZoomMax) {
        ++IndiceZoom;
        d.SetZoom(d.Zoom() + kPasZoom);
    }
    ZoomModifie = true;
    ContinuerApercu = true;
    Fermer();
}

void TFichePrevoir::BtnDiminuerClick() {
    TVyxCanvasDestination& d = DestinationDessin();
    // Zoom is unsigned: the test keeps the subtraction above zero.
    if (d.Zoom() > kPasZoom) {
        --IndiceZoom;
        d.SetZoom(d.Zoom() - kPasZoom);
    }
    ZoomModifie = true;
    ContinuerApercu = true;
    Fermer();
}

void TFichePrevoir::BtnPercentageChange(int index) {
    TVyxCanvasDestination& d = DestinationDessin();
    // Signed, because a lower choice gives a negative step. From a zoom of 90 at index 9, choosing
    // "150%" (index 14) gives 90 + 9 * 5 = 135. IndiceZoom must be read here before it takes the
    // new index.
    const int32_t z = static_cast<int32_t>(d.Zoom()) + kPasZoom * (index - IndiceZoom);
    IndiceZoom = index;
    d.SetZoom(static_cast<uint32_t>(std::clamp(z, kPasZoom, kZoomMax)));
    ZoomModifie = true;
    ContinuerApercu = true;
    Fermer();
}

namespace {
// La destination dessine à l'écran dans l'image de la fenêtre courante.
void PointerSurFenetre() {
    TVyxCanvasDestination& d = DestinationDessin();
    // The image is detached first and attached last, so the scroll box changes while no image is
    // set. FichePrevoir must not be null.
    d.DefinirImage(nullptr);
    d.SetSurImprimante(false);
    d.DefinirBoiteDefilement(FichePrevoir->ScrollBox1);
    d.DefinirImage(FichePrevoir->ImagePrevoir);
}

void NouvelleFenetre() {
    if (FichePrevoir) {
        // Unregistered before the deletion so that no entry for the old window remains.
        DesinscrireFicheOuverte(FichePrevoir);
        delete FichePrevoir;
    }
    FichePrevoir = new TFichePrevoir();
}

// With disposer false, the window is shown with its current layout and enabled buttons.
void MontrerApercuImpression(bool derniere, bool disposer) {
    TFichePrevoir* f = FichePrevoir;
    if (!f) return;
    if (disposer) {
        f->FormResize();
        f->BtnSuivant->SetEnabled(!derniere);
        const uint32_t z = DestinationDessin().Zoom();
        f->BtnDiminuer->SetEnabled(z > kPasZoom);
        f->BtnGrandir->SetEnabled(z < kZoomMax);
    }
    f->ShowModal();
    // The window is touched again only if it was still registered; otherwise it is left as it is.
    if (DesinscrireFicheOuverte(f)) {
        if (FichePrevoir == f) FichePrevoir = nullptr;
        delete f;
    }
}
} // namespace

// Called before the first page is drawn: it opens the printer's document or gives the drawing an
// image to go to.
void OuvrirApercu() {
    TVyxCanvasDestination& d = DestinationDessin();
    if (d.SurImprimante()) {
        VyxPrinter().BeginDocument();
        return;
    }
    NouvelleFenetre();
    PointerSurFenetre();
}

void FinDePage(bool derniere) {
    TVyxCanvasDestination& d = DestinationDessin();
    if (d.SurImprimante()) {
        if (derniere)
            VyxPrinter().ClosePage();
        else
            VyxPrinter().NewPage();
        return;
    }
    if (ContinuerApercu) {
        AfficherApercu(derniere);
        // Made whatever the user answered, so that drawing that goes on after Fermer still has an
        // image. Deleting the old window detaches the destination, hence PointerSurFenetre
        // afterwards.
        NouvelleFenetre();
    }
    if (FichePrevoir) PointerSurFenetre();
}

void TerminerDocument(bool normal) {
    TVyxCanvasDestination& d = DestinationDessin();
    TVyxPrinter& p = VyxPrinter();
    if (d.SurImprimante() && p.Printing()) {
        if (normal)
            p.EndDocument();
        else
            p.CloseDocument();
    }
    // Done in both modes, so the destination holds no pointer to a preview window once the
    // document is over.
    d.DefinirImage(nullptr);
    d.DefinirBoiteDefilement(nullptr);
}

void AfficherApercu(bool derniere) { MontrerApercuImpression(derniere, true); }

void AfficherDernierApercu() {
    if (!DestinationDessin().SurImprimante() && ContinuerApercu) MontrerApercuImpression(true, false);
}

} // namespace tvl
