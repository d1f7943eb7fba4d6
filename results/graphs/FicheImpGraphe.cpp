/*
 * Previews the class results graphs page by page in a modal window and prints either the current
 * graph or the whole series of the chosen radio button. A choice sets ImpressionGraphe.Mode and
 * gives NombreGraphes; ConstruireGrapheCourant then builds the data of graph NumeroGraphe, cuts it
 * into pages and makes one TPagePrGraphe, a small report of its own, per page. AfficherPage
 * regenerates one of those reports for the preview, and ImprimerPages appends them to a single
 * QPrinter job. OuvrirImpressionGraphes is the way in: it tests for a refusal, runs the window,
 * then has it give the screen's graph data back.
 */
#include "results/graphs/FicheImpGraphe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QApplication>
#include <algorithm>
#include <cmath>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/report/Report.h"
#include "platform/vcl/Builder.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "results/graphs/DessinPagesPrGraphe.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/DonneesPrGraphe.h"
#include "results/graphs/OptionsGraphe.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/UniteTable.h"

namespace tvl {

using namespace vcl;

// Stays set after the window closes: the form is kept as an open form and deleted at the next
// opening.
TFichePrGraphe* FichePrGraphe = nullptr;

namespace {

// Report pixels (a landscape A4 page of 1047 across) to millimetres.
constexpr double kMmParPixelPrGraphe = 25.4 / 96.0;
// Header, detail and footer in report pixels: 40 + 636 + 40 = 716, or 189.4 mm, which fits the 190
// mm left on a landscape A4 page by two margins of 10. A change to one height must keep the sum
// within that.
constexpr int kHauteurEnteteFPG = 40, kHauteurDetailFPG = 636, kHauteurPiedFPG = 40;
constexpr double kResolutionApercuFPG = 40.0;

// The footer text and the identity option live outside the form, so the next window opens with
// what was last entered.
std::string TextePiedDePageGraphe;
bool AjouterIdentiteGraphe = true;

// A label's width on the page, in report pixels: the screen's hinted metrics run narrower than the
// page's and the identity, placed at the title's end, would cover the title's closing blank.
double LargeurImprimeeFPG(report::Label& l) {
    // Measured at 1200 dots per inch, where rounding to whole dots hardly counts, then brought
    // back to 96 per inch: 2400 dots give 2400 * 96 / 1200 = 192 report pixels.
    constexpr double kPointsParPouceFPG = 1200.0;
    QImage mesure(1, 1, QImage::Format_RGB32);
    mesure.setDotsPerMeterX(int(std::lround(kPointsParPouceFPG / 0.0254)));
    mesure.setDotsPerMeterY(int(std::lround(kPointsParPouceFPG / 0.0254)));
    QFont police = l.Font().ToQFont();
    // The size is set in points because the metrics scale a point size by the image's density; a
    // size in pixels would ignore it.
    police.setPointSizeF(l.Font().Size());
    return QFontMetricsF(police, &mesure).horizontalAdvance(AnsiToQString(l.Caption())) * 96.0 / kPointsParPouceFPG;
}

// Takes the graph's rank, counted from 1. With the option off the text is empty, so the identity
// label takes no width and the title is centred alone.
std::string IdentiteGrapheFPG(int numero) {
    std::string t;
    if (AjouterIdentiteGraphe) SousTitrePrGraphe(uint32_t(numero), t);
    return t;
}

} // namespace

// The page's detail: the graph drawn in report pixels, scaled to the device.
class TDessinDetailPrGraphe : public report::Printable {
public:
    // premiere is the rank, from 0 and over the whole graph, of the first column on this page. The
    // bounds are given in millimetres, the unit of the report's bands.
    TDessinDetailPrGraphe(report::Band* bande, int32_t genre, PagePrGraphe page, int premiere, std::string identite)
        : Printable(bande), genre_(genre), page_(std::move(page)), premiere_(premiere), identite_(std::move(identite)) {
        SetLeft(0);
        SetTop(0);
        SetWidth(kLargeurPagePrGraphe * kMmParPixelPrGraphe);
        SetHeight(kHauteurDetailFPG * kMmParPixelPrGraphe);
    }
    void Print(double offsetX, double offsetY) override {
        // Outside a report being drawn there is no painter to use, so the page is skipped.
        report::ReportPrinter* p = ParentReport() ? ParentReport()->QRPrinter() : nullptr;
        if (!p || !p->Canvas.Drawing()) return;
        QPainter* peintre = p->Canvas.Painter();
        peintre->save();
        peintre->translate(p->XPos(offsetX + left_), p->YPos(offsetY + top_));
        // The drawing routines count in 96ths of an inch; the scale brings them to the device, for
        // example 600 / 96 = 6.25 on a 600 dpi printer.
        peintre->scale(p->XPixelsPerInch() / 96.0, p->YPixelsPerInch() / 96.0);
        const int ppi = p->Canvas.Font.PixelsPerInch();
        // The painter's scale already enlarges the text, so the font must be sized for 96 pixels
        // per inch, or it would be enlarged twice. The canvas is shared with the rest of the
        // report: its own value is put back after the drawing.
        p->Canvas.Font.SetPixelsPerInch(96);
        // Read at each print and not kept from the constructor, so regenerating a page is enough
        // to take up changed options.
        const OptionsDessinPrGraphe o = OptionsDessinPrGrapheCourantes();
        // The radar graph is drawn whole from the page's size and the identity; gaps and bars need
        // the slice of columns and its first rank. Any other kind falls to the bars.
        if (genre_ == kPrGrapheEcarts) DessinerPageEcartsPrGraphe(p->Canvas, page_, premiere_, o);
        else if (genre_ == kPrGrapheAraignee) DessinerPageAraigneePrGraphe(p->Canvas, kLargeurPagePrGraphe, kHauteurDetailFPG, o, identite_);
        else DessinerPageBarresPrGraphe(p->Canvas, page_, premiere_, o);
        p->Canvas.Font.SetPixelsPerInch(ppi);
        peintre->restore();
    }

private:
    int32_t genre_;
    PagePrGraphe page_;
    int premiere_;
    std::string identite_;
};

// One page of a graph: its report, with the title, identity and page number in its header and the
// footer's text.
class TPagePrGraphe {
public:
    // numero and nombre are the page's rank and the page count within the graph; graphe is the
    // graph's rank in the series, used for the identity. The page is complete once built, but its
    // report still has to be generated by the caller.
    TPagePrGraphe(int32_t genre, const PagePrGraphe& page, int premiere, int numero, int nombre, int graphe)
        : titre(rapport.PageHeader()), identite(rapport.PageHeader()), numeroPage(rapport.PageHeader()),
          pied(rapport.PageFooter()), banniere(rapport.PageFooter()), dessin(rapport.Detail(), genre, page, premiere, IdentiteGrapheFPG(graphe)) {
        rapport.PageOrientation = report::Orientation::Landscape;
        rapport.SetLeftMargin(10);
        rapport.SetRightMargin(10);
        rapport.SetTopMargin(10);
        rapport.SetBottomMargin(10);
        rapport.ShowProgress = false;
        rapport.ReportTitle = TraduireCle("EcnPrGrapheImpressionGraphe");
        rapport.PageHeader()->SetHeight(kHauteurEnteteFPG * kMmParPixelPrGraphe);
        rapport.Detail()->SetHeight(kHauteurDetailFPG * kMmParPixelPrGraphe);
        rapport.PageFooter()->SetHeight(kHauteurPiedFPG * kMmParPixelPrGraphe);
        auto police = [](report::Label& l, int taille, TFontStyles style) {
            TFont f;
            f.SetName(ImpressionGraphe.Police);
            f.SetSize(taille);
            f.SetStyle(style);
            l.SetFont(f);
        };
        // For each label the font and caption come before the position, which is worked out from
        // the label's measured width or height.
        police(titre, 16, fsBold | fsUnderline);
        titre.SetCaption(ImpressionGraphe.Titre);
        police(identite, 16, fsBold | fsUnderline);
        identite.SetCaption(IdentiteGrapheFPG(graphe));
        PlacerTitreEtIdentite();
        police(numeroPage, 8, 0);
        numeroPage.SetCaption(TraduireCle("TvlConstPage") + " " + std::to_string(numero) + "/" + std::to_string(nombre));
        numeroPage.SetTop(0);
        // Set against the right edge with 20 pixels to spare: on a page of 1047, a label 57 wide
        // starts at 970, or 256.6 mm.
        numeroPage.SetLeft((kLargeurPagePrGraphe - numeroPage.ScreenWidth() - 20) * kMmParPixelPrGraphe);
        police(pied, 8, 0);
        pied.SetCaption(TextePiedDePageGraphe);
        pied.SetLeft(0);
        pied.SetTop((kHauteurPiedFPG - pied.ScreenHeight()) / 2 * kMmParPixelPrGraphe);
        police(banniere, 7, 0);
        banniere.SetCaption(TraduireCle("TvlPrUtlTavelinVelmar"));
        banniere.SetTop((kHauteurPiedFPG - banniere.ScreenHeight()) * kMmParPixelPrGraphe);
        banniere.SetLeft((kLargeurPagePrGraphe - banniere.ScreenWidth() - 20) * kMmParPixelPrGraphe);
    }
    // A header too narrow for both labels: the title at the left edge, the identity plain and
    // smaller down to size 7; otherwise both centred together.
    void PlacerTitreEtIdentite() {
        // Widths are compared in report pixels and turned into millimetres only for the position.
        // A title of 400 and an identity of 300 fit in 1047: the title starts at (1047 - 700) / 2
        // = 173.5 pixels and the identity at 573.5, right behind it.
        const double largeur = kLargeurPagePrGraphe;
        if (LargeurImprimeeFPG(titre) + LargeurImprimeeFPG(identite) > largeur) {
            TFont f = identite.Font();
            f.SetStyle(0);
            identite.SetFont(f);
            // Losing the bold may already be enough, so the width is measured again before the
            // first reduction. The size goes down by one point at a time from 16 and the loop ends
            // at 7 whatever the width.
            while (LargeurImprimeeFPG(titre) + LargeurImprimeeFPG(identite) > largeur && identite.Font().Size() > 7) {
                f.SetSize(identite.Font().Size() - 1);
                identite.SetFont(f);
            }
            titre.SetLeft(0);
        } else {
            titre.SetLeft((largeur - LargeurImprimeeFPG(titre) - LargeurImprimeeFPG(identite)) / 2 * kMmParPixelPrGraphe);
        }
        titre.SetTop((kHauteurEnteteFPG - titre.ScreenHeight()) / 2 * kMmParPixelPrGraphe);
        identite.SetTop((kHauteurEnteteFPG - identite.ScreenHeight()) / 2 * kMmParPixelPrGraphe);
        // Must follow the title's placing, since the identity starts where the title's printed
        // width ends.
        identite.SetLeft(titre.Left() + LargeurImprimeeFPG(titre) * kMmParPixelPrGraphe);
    }
    // Declared before the labels and the drawing, which are constructed on its bands: members are
    // built in this order and destroyed in the reverse one, so the report outlives what stands on
    // it.
    report::Report rapport;
    report::Label titre, identite, numeroPage, pied, banniere;
    TDessinDetailPrGraphe dessin;
};

// Returns the message to show, or an empty text when the graph can be printed. The decision rests
// on the first graph displayed.
std::string RefusImpressionGraphe() {
    const int32_t genre = GraphesAffiches.Nombre > 0 ? GraphesAffiches.Types[0] : 0;
    if (genre == kGrapheEvolution) return TraduireCle("EcnPrGrapheCeGrapheNestPasImprimable");
    if (genre == kGrapheEcart) {
        const uint32_t eleves = SelectionRessources[kVueRessourceEleves].Nombre();
        const uint32_t classes = SelectionRessources[kVueRessourceClasses].Nombre();
        // A gap graph needs a single subject: exactly one pupil, or no pupil and exactly one
        // class. One pupil with three classes selected passes; no pupil with two classes is
        // refused.
        if (!(eleves == 1 || (eleves == 0 && classes == 1))) return TraduireCle("EcnPrGrapheCeGrapheNestPasImprimableEnMultiSelec");
    }
    return {};
}

// garde_ and tables_ exist before the body runs because InitialiserChoix, called at its end,
// already builds and displays the first graph.
TFichePrGraphe::TFichePrGraphe()
    : garde_(std::make_unique<GardeDonneesGrapheEcran>()), tables_(std::make_unique<TablesPrGraphe>()) {
    SetName("FichePrGraphe");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnPrGrapheTitreFiche"));
    resize(615, 545);
    auto bouton = [this](QWidget* parent, const char* nom, const std::string& texte) {
        auto* b = new QPushButton(AnsiToQString(texte), parent);
        b->setObjectName(nom);
        return b;
    };
    PanelTitre = new QLabel(this);
    PanelTitre->setObjectName("PanelTitre");
    PanelTitre->setGeometry(8, 8, 599, 22);
    OngletParametres = new QTabWidget(this);
    OngletParametres->setObjectName("OngletParametres");
    OngletParametres->setGeometry(8, 36, 599, 460);
    auto* apercu = new QWidget;
    auto* parametres = new QWidget;
    OngletParametres->addTab(apercu, AnsiToQString(TraduireCle("EcnPrGrapheApercu")));
    OngletParametres->addTab(parametres, AnsiToQString(TraduireCle("EcnPrGrapheParametres")));
    PanelPreview = new QLabel(apercu);
    PanelPreview->setObjectName("PanelPreview");
    PanelPreview->setGeometry(4, 4, 585, 360);
    PanelPreview->setAlignment(Qt::AlignCenter);
    LabelGrapheEnCours = new QLabel(apercu);
    LabelGrapheEnCours->setObjectName("LabelGrapheEnCours");
    LabelGrapheEnCours->setGeometry(4, 370, 380, 20);
    BtnPrecedent = bouton(apercu, "BtnPrecedent", "<<");
    BtnPrecedent->setGeometry(4, 396, 40, 24);
    BtnSuivant = bouton(apercu, "BtnSuivant", ">>");
    BtnSuivant->setGeometry(48, 396, 40, 24);
    BtnPagePrecedente = bouton(apercu, "BtnPagePrecedente", "<");
    BtnPagePrecedente->setGeometry(400, 396, 30, 24);
    BtnPageSuivante = bouton(apercu, "BtnPageSuivante", ">");
    BtnPageSuivante->setGeometry(434, 396, 30, 24);
    LabelPage = new QLabel(apercu);
    LabelPage->setObjectName("LabelPage");
    LabelPage->setGeometry(470, 398, 110, 20);

    TitreDePage = new QLabel(parametres);
    TitreDePage->setObjectName("TitreDePage");
    TitreDePage->setGeometry(8, 8, 570, 20);
    PiedDePage = new QPlainTextEdit(parametres);
    PiedDePage->setObjectName("PiedDePage");
    PiedDePage->setGeometry(8, 34, 570, 40);
    ComboPolice = new QComboBox(parametres);
    ComboPolice->setObjectName("ComboPolice");
    ComboPolice->setGeometry(8, 80, 280, 24);
    ComboImprimante = new QComboBox(parametres);
    ComboImprimante->setObjectName("ComboImprimante");
    ComboImprimante->setGeometry(296, 80, 280, 24);
    // Indexed by the radio button's tag, like hauteursChoix below and the Choix vector: the three
    // must keep the same order, and DefinirChoix turns the tag into the mode.
    const char* const cles[] = {"EcnPrGrapheSelectionEleve", "EcnPrGrapheImpEleveDeSelectionClasse",
                                "EcnPrGrapheImpEleveTouteClasseExtraite", "EcnPrGrapheImpSelectionClasse",
                                "EcnPrGrapheImpTouteClasseExtraites", "EcnPrGrapheImpSelectionClasses",
                                "EcnPrGrapheImpComparaisonEleve"};
    // three groups, each under its caption: by pupil (tags 0 to 2), by class (3, 4), comparisons
    auto legende = [parametres](const char* nom, const char* cle, int y) {
        auto* l = new QLabel(AnsiToQString(TraduireCle(cle)), parametres);
        l->setObjectName(nom);
        QFont gras = l->font();
        gras.setBold(true);
        l->setFont(gras);
        l->setGeometry(8, y, 560, 18);
        return l;
    };
    LabelParEleve = legende("LabelParEleve", "EcnPrGrapheParEleve", 110);
    LabelParClasse = legende("LabelParClasse", "EcnPrGrapheParClasse", 202);
    LabelComparaison = legende("LabelComparaison", "EcnPrGrapheDeComparaison", 270);
    const int hauteursChoix[7] = {128, 152, 176, 220, 244, 288, 312};
    for (int t = 0; t < 7; ++t) {
        auto* r = new QRadioButton(AnsiToQString(TraduireCle(cles[t])), parametres);
        r->setObjectName(QString("Choix%1").arg(t));
        r->setGeometry(20, hauteursChoix[t], 548, 22);
        // clicked answers the user alone: the setChecked of InitialiserChoix does not fire it, and
        // the button losing its check does not either, so a choice builds its graph once.
        QObject::connect(r, &QRadioButton::clicked, [this, t] {
            NombreGraphes = DefinirChoix(t);
            // Back to the first graph, since the former rank may not exist in the new series.
            NumeroGraphe = 1;
            ConstruireGrapheCourantPatience();
            AfficherPage(0);
        });
        Choix.push_back(r);
    }
    CheckBoxAjouterIdentite = new QCheckBox(AnsiToQString(TraduireCle("EcnPrGrapheAjouterIdentite")), parametres);
    CheckBoxAjouterIdentite->setObjectName("CheckBoxAjouterIdentite");
    CheckBoxAjouterIdentite->setGeometry(8, 342, 560, 22);
    CheckBoxAjouterIdentite->setChecked(AjouterIdentiteGraphe);
    CheckBoxNoteClasse = new QCheckBox(AnsiToQString(TraduireCle("EcnPrGrapheAvecLibelleNoteClasse")), parametres);
    CheckBoxNoteClasse->setObjectName("CheckBoxNoteClasse");
    CheckBoxNoteClasse->setGeometry(8, 366, 560, 22);
    CheckBoxNoteClasse->setChecked(AfficherLibellesNotesClasse);
    // The class's marks can be labelled only if the graph shows the class average.
    CheckBoxNoteClasse->setEnabled(OptionGrapheActive(kOptionGrapheMoyenneClasse));

    BtnValider = bouton(this, "BtnValider", TraduireCle("EcnPrGrapheToutImprimer"));
    BtnValider->setGeometry(8, 508, 150, 28);
    BitImprimerPageEnCours = bouton(this, "BitImprimerPageEnCours", TraduireCle("EcnPrGrapheImprimerPageEnCours"));
    BitImprimerPageEnCours->setGeometry(166, 508, 200, 28);
    BtnAnnuler = bouton(this, "BtnAnnuler", TraduireCle("EcnPrGrapheFermer"));
    BtnAnnuler->setGeometry(517, 508, 90, 28);
    BtnConfig = bouton(parametres, "BtnConfig", TraduireCle("EcnPrGrapheConfigurer"));
    BtnConfig->setGeometry(296, 108, 120, 24);
    BtnConfig->hide();

    // Moving to another graph rebuilds its data and pages, hence the wait window; the page buttons
    // further down merely display another of the pages already built.
    QObject::connect(BtnPrecedent, &QPushButton::clicked, [this] {
        if (NumeroGraphe <= 1) return;
        --NumeroGraphe;
        ConstruireGrapheCourantPatience();
        AfficherPage(0);
    });
    QObject::connect(BtnSuivant, &QPushButton::clicked, [this] {
        if (NumeroGraphe >= NombreGraphes) return;
        ++NumeroGraphe;
        ConstruireGrapheCourantPatience();
        AfficherPage(0);
    });
    QObject::connect(BtnPagePrecedente, &QPushButton::clicked, [this] {
        if (NumeroPage > 0) AfficherPage(NumeroPage - 1);
    });
    QObject::connect(BtnPageSuivante, &QPushButton::clicked, [this] {
        if (NumeroPage + 1 < int(Pages.size())) AfficherPage(NumeroPage + 1);
    });
    QObject::connect(BitImprimerPageEnCours, &QPushButton::clicked, [this] {
        ExecuterAvecFenetrePatienter(TraduireCle("TvlConstImpressionEnCours"), [this] { ImprimerPageEnCours(); }, false, true);
    });
    // Printing the whole series closes the window with mrOk, whereas printing the current graph
    // leaves it open.
    QObject::connect(BtnValider, &QPushButton::clicked, [this] {
        ExecuterAvecFenetrePatienter(TraduireCle("EcnPrGrapheImpressionEnCours"), [this] { ImprimerTousLesGraphes(); }, false, true);
        SetModalResult(mrOk);
    });
    QObject::connect(BtnConfig, &QPushButton::clicked, [this] { ConfigurerImprimante(); });
    // the current graph's pages print from the preview only, which shows their first page again
    QObject::connect(OngletParametres, &QTabWidget::currentChanged, [this](int index) {
        if (Pages.empty()) return;
        for (auto& p : Pages) p->titre.SetCaption(ImpressionGraphe.Titre);
        // The tab alone does not decide: without a printer in the list the button stays disabled,
        // as RemplirImprimantes left it.
        BitImprimerPageEnCours->setEnabled(index == 0 && ComboImprimante->count() > 0);
        if (index == 0) AfficherPage(0);
    });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, [this] { SetModalResult(mrCancel); });
    QObject::connect(ComboPolice, &QComboBox::currentTextChanged, [this](const QString& t) {
        // The text is empty when no family is selected, for instance when the remembered font is
        // not installed; that font is then kept.
        if (t.isEmpty()) return;
        ImpressionGraphe.Police = QStringToAnsi(t);
        // Labels receive their font in the constructor of TPagePrGraphe, so a new font means
        // building the pages again.
        ConstruireGrapheCourant();
        AfficherPage(0);
    });
    QObject::connect(PiedDePage, &QPlainTextEdit::textChanged, [this] {
        TextePiedDePageGraphe = QStringToAnsi(PiedDePage->toPlainText());
        // The captions change at each keystroke without a redraw; the preview takes them up when
        // its tab is shown again and AfficherPage regenerates the page.
        for (auto& p : Pages) p->pied.SetCaption(TextePiedDePageGraphe);
    });
    QObject::connect(CheckBoxAjouterIdentite, &QCheckBox::toggled, [this](bool v) {
        AjouterIdentiteGraphe = v;
        for (auto& p : Pages) p->identite.SetCaption(IdentiteGrapheFPG(NumeroGraphe));
        AfficherPage(NumeroPage);
    });

    QObject::connect(CheckBoxNoteClasse, &QCheckBox::toggled, [this](bool v) {
        AfficherLibellesNotesClasse = v;
        AfficherPage(NumeroPage);
    });
    // The handler above runs here too, but stores the same text and finds no page yet. The footer
    // and both lists are filled before InitialiserChoix, which builds pages from the footer text
    // and the font.
    PiedDePage->setPlainText(AnsiToQString(TextePiedDePageGraphe));
    RemplirPolices();
    RemplirImprimantes();
    InitialiserChoix();
}

TFichePrGraphe::~TFichePrGraphe() {
    // The pages go while the form's other members still exist.
    Pages.clear();
    // The pointer may already stand for a newer window, so it is cleared only if it is this one.
    if (FichePrGraphe == this) FichePrGraphe = nullptr;
}

// Called by the constructor and again after the printer's settings.
void TFichePrGraphe::RemplirPolices() {
    // the platform's fonts: a printer of this system has no fonts of its own to offer
    const QSignalBlocker bloque(ComboPolice);
    // Filling an empty list selects its first family. Without the blocker above, that signal would
    // store this family in ImpressionGraphe.Police before the remembered one is looked up, and
    // would build a graph at once.
    ComboPolice->clear();
    QStringList familles = QFontDatabase::families();
    familles.sort(Qt::CaseInsensitive);
    ComboPolice->addItems(familles);
    ComboPolice->setCurrentIndex(ComboPolice->findText(AnsiToQString(ImpressionGraphe.Police)));
}

void TFichePrGraphe::RemplirImprimantes() {
    ComboImprimante->clear();
    for (const std::string& n : SystemeImprimante.Lister()) ComboImprimante->addItem(QString::fromStdString(n));
    const int i = ComboImprimante->findText(QString::fromStdString(SystemeImprimante.ParDefaut()));
    // A default printer absent from the list gives -1, replaced by the first one; with an empty
    // list nothing is selected.
    ComboImprimante->setCurrentIndex(i >= 0 ? i : 0);
    // without a printer the preview stays; printing has nowhere to go
    BtnValider->setEnabled(ComboImprimante->count() > 0);
    BitImprimerPageEnCours->setEnabled(ComboImprimante->count() > 0);
}

// Picks the starting choice from the selection, hides those that do not apply, then builds and
// shows the first graph.
void TFichePrGraphe::InitialiserChoix() {
    const int32_t genre = GenrePrGraphe();
    const uint32_t eleves = SelectionRessources[kVueRessourceEleves].Nombre();
    const uint32_t classes = SelectionRessources[kVueRessourceClasses].Nombre();
    // choix counts from 1, the radio buttons from 0. No pupil and one class give 4, so Choix[3];
    // no pupil and several classes give 6, so Choix[5]; three pupils on a bar graph give 7, the
    // comparison of Choix[6], but on a radar graph 1, one graph after another.
    int choix = 0;
    if (eleves == 0) choix = classes == 1 ? 4 : 6;
    else if (eleves == 1 || genre == kPrGrapheAraignee) choix = 1;
    else choix = 7;
    Choix[0]->setEnabled(eleves > 0);
    Choix[0]->setText(AnsiToQString(TraduireCle(eleves < 2 ? "EcnPrGrapheSelectionEleve" : "EcnPrGrapheSelectionEleves")));
    Choix[3]->setText(AnsiToQString(TraduireCle(classes == 1 ? "EcnPrGrapheImpSelectionClasse" : "EcnPrGrapheImpSelectionClasses")));
    // Comparisons exist for bars alone and need at least two pupils here, or two classes for
    // Choix[5].
    Choix[6]->setVisible(genre == kPrGrapheBarres && eleves > 1);
    CheckBoxNoteClasse->setVisible(genre == kPrGrapheAraignee);
    Choix[5]->setVisible(genre == kPrGrapheBarres && classes > 1);
    LabelComparaison->setVisible(genre == kPrGrapheBarres && (choix == 6 || choix == 7));
    PanelTitre->setText(AnsiToQString(TraduireCle(genre == kPrGrapheEcarts     ? "EcnPrGrapheImpEcart"
                                                  : genre == kPrGrapheAraignee ? "EcnPrGrapheImpProfil"
                                                                               : "EcnPrGrapheImpHistogramme")));
    Choix[size_t(choix - 1)]->setChecked(true);
    // setChecked does not run the click handler, so its steps are done here, without the wait
    // window.
    NombreGraphes = DefinirChoix(choix - 1);
    NumeroGraphe = 1;
    ConstruireGrapheCourant();
    AfficherPage(0);
}

// Stores the mode, tag + 1 (tag 3 gives mode 4) or 0 for a tag outside 0 to 6, and returns the
// number of graphs in the series. The mode is in place before the title is built and the graphs
// are counted.
int TFichePrGraphe::DefinirChoix(int tag) {
    ImpressionGraphe.Mode = tag >= 0 && tag <= 6 ? uint8_t(tag + 1) : 0;
    ConstruireTitrePrGraphe();
    return int(NombreRangsPrGraphe());
}

// For clicks in the window; the constructor and the printing, which has its own wait window, call
// the build directly.
void TFichePrGraphe::ConstruireGrapheCourantPatience() {
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] { ConstruireGrapheCourant(); });
}

void TFichePrGraphe::ConfigurerImprimante() {
    ImprimantePanneau.Configurer();
    RemplirPolices();
}

// Replaces Pages with those of graph NumeroGraphe and returns to page 0 without drawing the
// preview: callers that want it shown go on to AfficherPage(0). The printout's tables are in place
// until the function returns.
void TFichePrGraphe::ConstruireGrapheCourant() {
    SurTablesPrGraphe tables(*tables_);
    Pages.clear();
    ConstruireDonneesPrGraphe(uint32_t(NumeroGraphe));
    const std::vector<PagePrGraphe> decoupe = MettrePrGrapheEnPages();
    int premiere = 0;
    for (size_t i = 0; i < decoupe.size(); ++i) {
        Pages.push_back(std::make_unique<TPagePrGraphe>(GenrePrGraphe(), decoupe[i], premiere, int(i + 1), int(decoupe.size()),
                                                        NumeroGraphe));
        Pages.back()->rapport.Generate();
        // Running count of the columns already placed: pages of 12, 12 and 5 columns start at 0,
        // 12 and 24.
        premiere += decoupe[i].NombreColonnes();
    }
    std::string titre;
    TitrePagePrGraphe(uint32_t(NumeroGraphe), titre);
    LabelGrapheEnCours->setText(AnsiToQString(titre));
    TitreDePage->setText(AnsiToQString(" " + ImpressionGraphe.Titre));
    NumeroPage = 0;
    ActualiserNavigation();
}

// To be called after any change of graph, page or series. Graphs count from 1 and pages from 0,
// hence the different bounds and the + 1 in the label.
void TFichePrGraphe::ActualiserNavigation() {
    BtnSuivant->setEnabled(NumeroGraphe < NombreGraphes);
    BtnPrecedent->setEnabled(NumeroGraphe > 1);
    BtnPagePrecedente->setEnabled(NumeroPage > 0);
    BtnPageSuivante->setEnabled(NumeroPage + 1 < int(Pages.size()));
    LabelPage->setText(AnsiToQString(TraduireCle("TvlConstPage") + " " + std::to_string(NumeroPage + 1) + "/" +
                                     std::to_string(Pages.size())));
}

QImage TFichePrGraphe::ImagePage(int index) const {
    // A rank outside the pages gives a null image.
    if (index < 0 || size_t(index) >= Pages.size()) return {};
    // Page 0 every time, because each entry of Pages is a separate report holding one page of the
    // graph.
    return Pages[size_t(index)]->rapport.RenderPage(0, kResolutionApercuFPG);
}

void TFichePrGraphe::AfficherPage(int index) {
    // Reached with index 0 when the graph has no page: the former image must not stay under the
    // new graph's title.
    if (index < 0 || size_t(index) >= Pages.size()) {
        PanelPreview->clear();
        ActualiserNavigation();
        return;
    }
    NumeroPage = index;
    // the page's own report regenerated, so that a changed label shows
    {
        SurTablesPrGraphe tables(*tables_);
        Pages[size_t(index)]->rapport.Generate();
    }
    const QImage image = ImagePage(index);
    // Fitted to the panel in its own proportions, so one side may leave a blank band.
    PanelPreview->setPixmap(QPixmap::fromImage(image).scaled(PanelPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ActualiserNavigation();
}

// Prints into one job the pages already built, or those of the whole series. Returns true only if
// at least one page was printed and none failed.
bool TFichePrGraphe::ImprimerPages(QPrinter& imprimante, bool tousLesGraphes) {
    QPainter peintre;
    // the printout's tables in place while its pages are drawn; the screen's back while a graph is built
    auto tables = std::make_unique<SurTablesPrGraphe>(*tables_);
    bool premiere = true;
    bool imprime = false;
    auto imprimerGraphe = [&] {
        for (auto& p : Pages) {
            // The painter is opened at the first page actually printed, so a series without any
            // page starts no job. The orientation is set before begin so that the first page has
            // it as well.
            if (premiere) {
                imprimante.setPageOrientation(QPageLayout::Landscape);
                if (!peintre.begin(&imprimante)) return false;
            }
            // The last argument is false for the very first page of the job and true for the
            // following ones, across graphs too.
            if (!p->rapport.AppendTo(imprimante, peintre, !premiere)) return false;
            premiere = false;
            imprime = true;
        }
        return true;
    };
    bool ok = true;
    if (!tousLesGraphes) {
        ok = imprimerGraphe();
    } else {
        // The loop uses the member itself as its counter because ConstruireGrapheCourant reads
        // NumeroGraphe; the graph on display is remembered to be put back.
        const int courant = NumeroGraphe;
        // an interruption confirmed on the wait window stops before the next graph; what was sent stays
        auto interrompu = [] {
            // The printing keeps the event loop busy, so pending events are handled here, or a
            // click on the wait window would not be seen.
            QApplication::processEvents();
            return PatienterImp && PatienterImp->Interrompu;
        };
        for (NumeroGraphe = 1; ok && NumeroGraphe <= NombreGraphes && !interrompu(); ++NumeroGraphe) {
            // a graph without columns prints nothing
            if (ConstruireDonneesPrGraphe(uint32_t(NumeroGraphe)) == 0) continue;
            // ConstruireGrapheCourant puts the same tables in place for itself, so this holder
            // must be gone first. Assigning a new one without the reset would also create it
            // before the old one was destroyed.
            tables.reset();
            ConstruireGrapheCourant();
            tables = std::make_unique<SurTablesPrGraphe>(*tables_);
            ok = imprimerGraphe();
        }
        tables.reset();
        // After five graphs the counter stands at 6 and Pages holds the last one printed. The
        // former rank is restored, held between 1 and the number of graphs, and its pages are
        // built again for the preview.
        NumeroGraphe = std::min(courant, std::max(1, NombreGraphes));
        ConstruireGrapheCourant();
    }
    // Needed when the current graph alone was printed; after a whole series the holder is already
    // empty.
    tables.reset();
    // Ends the job after a failure as well; the painter is inactive if nothing was printed or if
    // it could not be opened.
    if (peintre.isActive()) peintre.end();
    return ok && imprime;
}

bool TFichePrGraphe::ImprimerTousLesGraphes() {
    std::unique_ptr<QPrinter> imprimante = SystemeImprimante.Ouvrir(QStringToAnsi(ComboImprimante->currentText()));
    // No printer could be opened under the name chosen: nothing is printed and the preview is
    // untouched.
    if (!imprimante) return false;
    imprimante->setDocName(AnsiToQString(TraduireCle("EcnPrGrapheImpressionGraphe")));
    return ImprimerPages(*imprimante, true);
}

// Prints all the pages of the current graph, not just the one in the preview.
bool TFichePrGraphe::ImprimerPageEnCours() {
    std::unique_ptr<QPrinter> imprimante = SystemeImprimante.Ouvrir(QStringToAnsi(ComboImprimante->currentText()));
    if (!imprimante) return false;
    imprimante->setDocName(AnsiToQString(TraduireCle("EcnPrGrapheImpressionGraphe")));
    return ImprimerPages(*imprimante, false);
}

// The window outlives its closing, so the guard is released here and not left to the destructor.
// The pages go first, and the window must not build a graph afterwards.
void TFichePrGraphe::RendreDonneesEcran() {
    Pages.clear();
    garde_.reset();
}

// Returns the window's modal result, or mrCancel after showing the reason when the graph cannot be
// printed.
int OuvrirImpressionGraphes() {
    const std::string refus = RefusImpressionGraphe();
    if (!refus.empty()) {
        AfficherMessage(true, refus, TraduireCle("TvlRepImpressionImpressionImpossible"), 1, 0);
        return mrCancel;
    }
    if (FichePrGraphe) {
        // The window of the previous opening is deleted only if it was still registered as open;
        // otherwise the pointer is simply dropped.
        if (DesinscrireFicheOuverte(FichePrGraphe)) delete FichePrGraphe;
        FichePrGraphe = nullptr;
    }
    auto* f = FichePrGraphe = new TFichePrGraphe();
    const int resultat = f->ShowModal();
    // the screen's own graph data built again before the window goes
    f->RendreDonneesEcran();
    // Registered after the modal run with the address of the global pointer; the next opening
    // takes it off the register again.
    InscrireFicheOuverte(f, &FichePrGraphe);
    return resultat;
}

} // namespace tvl
