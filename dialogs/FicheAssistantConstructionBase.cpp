/*
 * Shows a modal dialog where one of six ways to create a database is chosen, then runs the shell
 * command matching that choice. Each way has a number, carried in its radio button's Tag property,
 * which selects its row in voies_, its page of texts and its command. A click resets all rows,
 * then AfficherPage fills the page and Disposer stacks the widgets according to what is visible.
 * The dialog only returns the number; the command starts after it has closed. The closed dialog is
 * kept in a global pointer and registered as an open form until the next opening or the
 * finalisation.
 */
#include "dialogs/FicheAssistantConstructionBase.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <algorithm>
#include <tuple>
#include <utility>

#include "controls/LiensCoquille.h"
#include "controls/QzHtmlLite.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "basefile/OuvertureBase.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"

namespace tvl {

// Outlives the modal loop: OuvrirAssistantConstruction and FinaliserAssistantConstruction delete
// the object only if the registry of open forms agrees to release it.
TFicheAssistantConstructionBase* FicheAssistantConstruction = nullptr;

namespace {

QString Q_FicheAssistantConstructionBase(const std::string& s) { return win::ToQString(s); }

constexpr int kLargeurFiche = 720;
constexpr int kHauteurFiche = 600;
// La largeur du texte de ce que l'on récupère, qu'il passe à la ligne ou non.
constexpr int kLargeurVousRecuperez = 414;
// Leaves a gutter for the arrows, which occupy x from 14 to 34.
constexpr int kGaucheTextes = 40;

// Les textes d'une page (pas de détail pour la base vide).
struct PageVoie {
    std::string VousRecuperez, Conseils, TitreConseil, TitreDetails, HtmlConseils, HtmlDetails, HtmlRecuperez;
    bool RetourALaLigne = false;
};

// The values are listed in the order of the fields of PageVoie, so a field added or moved there
// must be moved in each case here. The last value asks for a wrapped label. The empty string of
// the base vide case stands in the HtmlDetails position, and AfficherPage takes that as the sign
// to hide the details button and panel. The default case serves kVoieStsWeb; other numbers are
// stopped by AfficherPage before they get here.
PageVoie PageFicheAssistantConstructionBase(int voie) {
    switch (voie) {
    case kVoieGEP:
        return {TraduireCle("EcnAssistantConstructionVousRecuperezGEP"), TraduireCle("EcnAssistantConstructionConseilsGEP"),
                TraduireCle("EcnAssistantConstructionPanelConseilGEP"), TraduireCle("EcnAssistantConstructionPanelDetailsGEP"),
                TraduireCle("EcnAssistantConstructionHtmlConseilsGEP"), TraduireCle("EcnAssistantConstructionHtmlDetailsGEP"),
                TraduireCle("EcnAssistantConstructionHtmlRecuperezGEP"), true};
    case kVoieVYX:
        return {TraduireCle("EcnAssistantConstructionVousRecuperezVYX"), TraduireCle("EcnAssistantConstructionConseilsVYX"),
                TraduireCle("EcnAssistantConstructionPanelConseilVYX"), TraduireCle("EcnAssistantConstructionPanelDetailsVYX"),
                TraduireCle("EcnAssistantConstructionHtmlConseilsVYX"), TraduireCle("EcnAssistantConstructionHtmlDetailsVYX"),
                TraduireCle("EcnAssistantConstructionHtmlRecuperezVYX"), false};
    case kVoieAnneePrecedente:
        return {TraduireCle("EcnAssistantConstructionVousRecuperezAnneePrec"), TraduireCle("EcnAssistantConstructionConseilsAnneePrec"),
                TraduireCle("EcnAssistantConstructionPanelConseilAnneePrec"), TraduireCle("EcnAssistantConstructionPanelDetailsAnneePrec"),
                TraduireCle("EcnAssistantConstructionHtmlConseilsAnneePrec"), TraduireCle("EcnAssistantConstructionHtmlDetailsAnneePrec"),
                TraduireCle("EcnAssistantConstructionHtmlRecuperezAnneePrec"), false};
    case kVoieBaseVide:
        return {TraduireCle("EcnAssistantConstructionVousRecuperezBaseVide"), TraduireCle("EcnAssistantConstructionConseilsBaseVide"),
                TraduireCle("EcnAssistantConstructionPanelConseilBaseVide"), TraduireCle("EcnAssistantConstructionPanelDetailsBaseVide"),
                TraduireCle("EcnAssistantConstructionHtmlConseilsBaseVide"), std::string(),
                TraduireCle("EcnAssistantConstructionHtmlRecuperezBaseVide"), false};
    case kVoieDm:
        return {TraduireCle("EcnAssistantConstructionVousRecuperezDm"), TraduireCle("EcnAssistantConstructionConseilsDm"),
                TraduireCle("EcnAssistantConstructionPanelConseilDm"), TraduireCle("EcnAssistantConstructionPanelDetailsDm"),
                TraduireCle("EcnAssistantConstructionHtmlConseilsDm"), TraduireCle("EcnAssistantConstructionHtmlDetailsDm"),
                TraduireCle("EcnAssistantConstructionHtmlRecuperezDm"), false};
    default:
        return {TraduireCle("EcnAssistantConstructionVousRecuperezStsWeb"), TraduireCle("EcnAssistantConstructionConseilsStsWeb"),
                TraduireCle("EcnAssistantConstructionPanelConseilStsWeb"), TraduireCle("EcnAssistantConstructionPanelDetailsStsWeb"),
                TraduireCle("EcnAssistantConstructionHtmlConseilsStsWeb"), TraduireCle("EcnAssistantConstructionHtmlDetailsStsWeb"),
                TraduireCle("EcnAssistantConstructionHtmlRecuperezStsWeb"), true};
    }
}

// La flèche posée devant la manière choisie, dessinée ici.
QPixmap FlecheAssistant() {
    QImage image(20, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 102, 204));
    // The shaft runs from x = 1 to 10 between y = 5 and 11, and the head widens to 1 and 15 before
    // closing on the tip at (19, 8), so the arrow is symmetrical about the middle of the 16-pixel
    // height.
    const QPointF pointes[] = {{1, 5}, {10, 5}, {10, 1}, {19, 8}, {10, 15}, {10, 11}, {1, 11}};
    p.drawPolygon(pointes, 7);
    return QPixmap::fromImage(image);
}

TQzhtmlLite* Visionneuse(QWidget* parent, const char* nom) {
    auto* v = new TQzhtmlLite(parent);
    v->setObjectName(nom);
    v->setFrameShape(QFrame::NoFrame);
    // A click on a link does not make the viewer navigate away from the loaded text.
    v->setOpenLinks(false);
    return v;
}

TVyxSpeedButton* Bouton(QWidget* parent, const char* nom, const std::string& libelle) {
    auto* b = new TVyxSpeedButton(parent);
    b->setObjectName(nom);
    b->SetCaption(libelle);
    return b;
}

} // namespace

TFicheAssistantConstructionBase::TFicheAssistantConstructionBase(QWidget* parent) : QDialog(parent) {
    setObjectName("FicheAssistantConstructionBase");
    setWindowTitle(Q_FicheAssistantConstructionBase(TraduireCle("EcnAssistantConstructionTitre")));
    setFixedSize(kLargeurFiche, kHauteurFiche);

    QzhtmlLiteConstruction = Visionneuse(this, "QzhtmlLiteConstruction");
    QzhtmlLiteConstruction->setGeometry(16, 8, kLargeurFiche - 32, 76);

    const QPixmap fleche = FlecheAssistant();
    // Creates one row and files it in voies_ at etiquette - 1, so the numbers must start at 1 and
    // follow one another. Rows are 26 pixels apart: number 3 has its button at 92 + 52 = 144 and
    // its arrow at 147. All the buttons share the dialog as parent, which makes them mutually
    // exclusive without a button group.
    auto voie = [&](const char* nomBouton, const char* nomFleche, const std::string& libelle, int etiquette) {
        auto* b = new QRadioButton(Q_FicheAssistantConstructionBase(libelle), this);
        b->setObjectName(nomBouton);
        b->setProperty("Tag", etiquette);
        b->setGeometry(kGaucheTextes, 92 + 26 * (etiquette - 1), 440, 22);
        auto* f = new QLabel(this);
        f->setObjectName(nomFleche);
        f->setPixmap(fleche);
        f->setGeometry(14, 95 + 26 * (etiquette - 1), 20, 16);
        voies_[size_t(etiquette - 1)] = {b, f};
        connect(b, &QRadioButton::clicked, this, [this, b] { RBConstructionClick(b); });
        return std::make_pair(b, f);
    };
    std::tie(RBConstructionGEP, ImageFlecheGEP) = voie("RBConstructionGEP", "ImageFlecheGEP", TraduireCle("EcnAssistantConstructionRBGEP"), kVoieGEP);
    std::tie(RBConstructionVYX, ImageFlecheVYX) = voie("RBConstructionVYX", "ImageFlecheVYX", TraduireCle("EcnAssistantConstructionRBVYX"), kVoieVYX);
    std::tie(RBConstructionAnneePrec, ImageFlecheAnneePrec) =
        voie("RBConstructionAnneePrec", "ImageFlecheAnneePrec", TraduireCle("EcnAssistantConstructionRBAnneePrec"), kVoieAnneePrecedente);
    std::tie(RBConstructionBaseVide, ImageFlecheBaseVide) =
        voie("RBConstructionBaseVide", "ImageFlecheBaseVide", TraduireCle("EcnAssistantConstructionRBBaseVide"), kVoieBaseVide);
    std::tie(RBConstructionDm, ImageFlecheDm) = voie("RBConstructionDm", "ImageFlecheDm", TraduireCle("EcnAssistantConstructionRBDm"), kVoieDm);
    std::tie(RbConstructionStsWeb, ImageFlecheStsWeb) =
        voie("RbConstructionStsWeb", "ImageFlecheStsWeb", TraduireCle("EcnAssistantConstructionRBStsWeb"), kVoieStsWeb);

    // This caption is provisional: AfficherPage replaces it with that of the current way,
    // including at the end of this constructor.
    BtnConseilsConstruction = Bouton(this, "BtnConseilsConstruction", TraduireCle("EcnAssistantConstructionConseilsVYX"));
    BtnConseilsConstruction->WordWrap = true;
    BtnConseilsConstruction->SetBounds(496, 96, 208, 44);

    LabelVousRecuperez = vcl::Child<QLabel>(this, "LabelVousRecuperez");
    BtnDetailsDonnees = Bouton(this, "BtnDetailsDonnees", TraduireCle("EcnAssistantConstructionBtnDetailsDonnees"));
    PanelDetails = vcl::Child<TVyxPanel>(this, "PanelDetails");
    PanelDetails->SetBevelOuter(TBevelCut::bvLowered);
    QzhtmlLiteDetails = Visionneuse(PanelDetails, "QzhtmlLiteDetails");
    QzhtmlLiteRecuperez = Visionneuse(this, "QzhtmlLiteRecuperez");

    PanelDesConseils = vcl::Child<TVyxPanel>(this, "PanelDesConseils");
    PanelDesConseils->SetBevelOuter(TBevelCut::bvRaised);
    // The advice panel floats over the page, from x = 300 to 704 and y = 88 to 338. It covers the
    // place of BtnConseilsConstruction, which is why one is hidden when the other is shown.
    PanelDesConseils->SetBounds(300, 88, kLargeurFiche - 316, 250);
    PanelConseil = vcl::Child<TVyxPanel>(PanelDesConseils, "PanelConseil");
    PanelConseil->SetBevelOuter(TBevelCut::bvNone);
    PanelConseil->SetBounds(4, 4, PanelDesConseils->Width() - 8, 202);
    QzhtmlLiteConseils = Visionneuse(PanelConseil, "QzhtmlLiteConseils");
    QzhtmlLiteConseils->setGeometry(4, 4, PanelConseil->Width() - 8, PanelConseil->Height() - 8);
    BtnFermer = Bouton(PanelDesConseils, "BtnFermer", TraduireCle("EcnAssistantConstructionBtnFermer"));
    BtnFermer->SetBounds(PanelDesConseils->Width() - 100, 214, 92, 28);

    BtnAnnuler = Bouton(this, "BtnAnnuler", TraduireCle("EcnAssistantConstructionBtnAnnuler"));
    BtnAnnuler->SetBounds(kLargeurFiche - 212, kHauteurFiche - 40, 96, 30);
    BtnAnnuler->ModalResult = 2;
    BtnAnnuler->Cancel = true;
    BtnConstruire = Bouton(this, "BtnConstruire", TraduireCle("EcnAssistantConstructionBtnConstruire"));
    BtnConstruire->SetBounds(kLargeurFiche - 108, kHauteurFiche - 40, 96, 30);
    BtnConstruire->ModalResult = 1;
    BtnConstruire->Default = true;

    BtnConseilsConstruction->OnClick = [this](vcl::TObject*) { BtnConseilsConstructionClick(); };
    BtnFermer->OnClick = [this](vcl::TObject*) { BtnFermerClick(); };
    BtnDetailsDonnees->OnClick = [this](vcl::TObject*) { BtnDetailsDonneesClick(); };
    // accept() is what makes exec() return QDialog::Accepted, the only result for which
    // OuvrirAssistantConstruction reads the choice.
    BtnConstruire->OnClick = [this](vcl::TObject*) { accept(); };
    BtnAnnuler->OnClick = [this](vcl::TObject*) { reject(); };

    // une manière dont la commande n'existe pas dans ce programme est grisée, la raison en bulle et
    // sous la liste : « Construire » ne mène ainsi jamais à un refus
    LabelVoiesIndisponibles = vcl::Child<QLabel>(this, "LabelVoiesIndisponibles")
            .Caption(TraduireCle("EcnAssistantConstructionVoiesGrisees"))
            .Bounds(kGaucheTextes, 92 + 26 * 6 - 4, 440, 16);
    QFont petite = LabelVoiesIndisponibles->font();
    petite.setItalic(true);
    LabelVoiesIndisponibles->setFont(petite);
    bool indisponibles = false;
    // Availability is tested once, while the dialog is built. As each opening builds a new dialog,
    // a change in the registered commands shows at the next opening.
    for (const Voie& v : voies_) {
        if (VoieDisponible(v.Bouton->property("Tag").toInt())) continue;
        v.Bouton->setEnabled(false);
        v.Bouton->setToolTip(Q_FicheAssistantConstructionBase(TraduireCle("EcnAssistantConstructionVoieAbsente")));
        indisponibles = true;
    }
    LabelVoiesIndisponibles->setVisible(indisponibles);

    // à la création : la base vide, qui se construit toujours, ni conseils ni détail
    ReinitialiserVoies();
    QzhtmlLiteConstruction->ChargerTexteHtml(TraduireCle("EcnAssistantConstructionIntroduction"));
    // setChecked does not emit clicked, so RBConstructionClick does not run and the page has to be
    // displayed explicitly below.
    RBConstructionBaseVide->setChecked(true);
    PanelDesConseils->hide();
    // Must come before AfficherPage: for a page without details, that method may read
    // detailsVoulus_ back from the panel's visibility, and a panel not yet hidden would count as
    // wanted.
    PanelDetails->hide();
    detailsVoulus_ = false;
    AfficherPage(kVoieBaseVide);
}

// The checked button is the only record of the choice; no separate field has to be kept in step
// with it.
int TFicheAssistantConstructionBase::VoieChoisie() const {
    for (const Voie& v : voies_)
        if (v.Bouton->isChecked()) return v.Bouton->property("Tag").toInt();
    return kVoieAucune;
}

// Brings all rows and the label back to neutral, and has to run before AfficherPage, which only
// adds bold type and an arrow to one row and never removes them from another.
void TFicheAssistantConstructionBase::ReinitialiserVoies() {
    for (const Voie& v : voies_) {
        QFont f = v.Bouton->font();
        f.setBold(false);
        v.Bouton->setFont(f);
        v.Fleche->hide();
    }
    LabelVousRecuperez->setWordWrap(false);
    // AfficherPage fixes the label's size, which sets both its minimum and its maximum. Without
    // lifting these limits, setGeometry would be clamped to the size of the previous page.
    LabelVousRecuperez->setMinimumSize(0, 0);
    LabelVousRecuperez->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The top of 262 falls just under the note on greyed ways, which ends at 92 + 156 - 4 + 16 =
    // 260.
    LabelVousRecuperez->setGeometry(kGaucheTextes, 262, kLargeurVousRecuperez, 20);
}

void TFicheAssistantConstructionBase::AfficherPage(int voie) {
    // Protects the access to voies_: kVoieAucune, which VoieChoisie returns when nothing is
    // checked, leaves the display unchanged.
    if (voie < kVoieGEP || voie > kVoieStsWeb) return;
    const Voie& v = voies_[size_t(voie - 1)];
    QFont gras = v.Bouton->font();
    gras.setBold(true);
    v.Bouton->setFont(gras);
    v.Fleche->show();
    const PageVoie page = PageFicheAssistantConstructionBase(voie);
    if (!page.HtmlDetails.empty()) {
        BtnDetailsDonnees->show();
        // The wish outlives a change of way. If details are open on one page and the user passes
        // through the base vide page, the panel disappears but detailsVoulus_ stays true, so the
        // next page with details shows it again.
        PanelDetails->setVisible(detailsVoulus_);
    } else {
        // la base vide ne récupère rien : le souhait garde l'état du détail juste avant ; choisie
        // de nouveau, elle n'a plus de détail montré et laisse le souhait tel qu'il était
        if (BtnDetailsDonnees->isVisibleTo(this)) detailsVoulus_ = PanelDetails->isVisibleTo(this);
        BtnDetailsDonnees->hide();
        PanelDetails->hide();
    }
    LabelVousRecuperez->setText(Q_FicheAssistantConstructionBase(page.VousRecuperez));
    if (page.RetourALaLigne) {
        LabelVousRecuperez->setWordWrap(true);
        LabelVousRecuperez->setFixedWidth(kLargeurVousRecuperez);
        // The height depends on the wrapping, so it is asked for at the exact width just fixed;
        // Disposer then starts from the bottom of this label.
        LabelVousRecuperez->setFixedHeight(LabelVousRecuperez->heightForWidth(kLargeurVousRecuperez));
    } else {
        // sans retour à la ligne, le libellé prend la largeur de son texte
        LabelVousRecuperez->setFixedHeight(20);
        // A text 500 wide gives a label of 500, while one 300 wide keeps the minimum of 414.
        LabelVousRecuperez->setFixedWidth(std::max(kLargeurVousRecuperez, LabelVousRecuperez->sizeHint().width()));
    }
    BtnConseilsConstruction->SetCaption(page.Conseils);
    PanelConseil->setAccessibleName(Q_FicheAssistantConstructionBase(page.TitreConseil));
    PanelDetails->setAccessibleName(Q_FicheAssistantConstructionBase(page.TitreDetails));
    QzhtmlLiteConseils->ChargerTexteHtml(page.HtmlConseils);
    QzhtmlLiteDetails->ChargerTexteHtml(page.HtmlDetails);
    QzhtmlLiteRecuperez->ChargerTexteHtml(page.HtmlRecuperez);
    // Last, because the layout depends on the label's height and on which of the details widgets
    // are visible.
    Disposer();
}

// Stacks the widgets from the bottom of the label. With a one-line label ending at 282, the button
// spans 291 to 315 and the details panel 321 to 471. The last viewer starts at 286 without the
// button, at 321 with the button alone and at 477 with the panel too. Its height is 552 minus that
// start, 266, 231 or 75, so it always stops above the bottom buttons at 560.
void TFicheAssistantConstructionBase::Disposer() {
    const int basLabel = LabelVousRecuperez->y() + LabelVousRecuperez->height();
    BtnDetailsDonnees->SetBounds(kGaucheTextes, basLabel + 9, 240, 24);
    const int basBouton = BtnDetailsDonnees->Top() + BtnDetailsDonnees->Height();
    PanelDetails->SetBounds(kGaucheTextes, basBouton + 6, kLargeurFiche - kGaucheTextes - 16, 150);
    QzhtmlLiteDetails->setGeometry(4, 4, PanelDetails->Width() - 8, PanelDetails->Height() - 8);
    int haut = basLabel + 4;
    // isVisibleTo(this) tells whether the widget would show once the dialog does. isVisible()
    // would be false during construction, before exec(), and give a wrong layout.
    if (BtnDetailsDonnees->isVisibleTo(this)) haut = basBouton + 6;
    if (PanelDetails->isVisibleTo(this)) haut += PanelDetails->Height() + 6;
    QzhtmlLiteRecuperez->setGeometry(kGaucheTextes, haut, kLargeurFiche - kGaucheTextes - 16, kHauteurFiche - 48 - haut);
    // The advice panel overlaps the widgets placed here, so it is brought back to the front after
    // each layout.
    PanelDesConseils->raise();
}

// The page comes from VoieChoisie and not from the argument, so a null button simply redisplays
// the current choice.
void TFicheAssistantConstructionBase::RBConstructionClick(QRadioButton* bouton) {
    ReinitialiserVoies();
    if (bouton) bouton->setChecked(true);
    AfficherPage(VoieChoisie());
}

void TFicheAssistantConstructionBase::BtnDetailsDonneesClick() {
    PanelDetails->setVisible(!PanelDetails->isVisibleTo(this));
    // Records the user's wish, which AfficherPage applies again when another way is chosen.
    detailsVoulus_ = PanelDetails->isVisibleTo(this);
    Disposer();
}

void TFicheAssistantConstructionBase::BtnConseilsConstructionClick() {
    PanelDesConseils->show();
    PanelDesConseils->raise();
    BtnConseilsConstruction->hide();
}

void TFicheAssistantConstructionBase::BtnFermerClick() {
    PanelDesConseils->hide();
    BtnConseilsConstruction->show();
}

// Returns the chosen number, or kVoieAucune if the user cancels or the dialog is destroyed
// meanwhile. The dialog left by the previous opening is released first, so at most one is
// registered through this pointer.
int OuvrirAssistantConstruction(QWidget* parent) {
    if (FicheAssistantConstruction && DesinscrireFicheOuverte(FicheAssistantConstruction)) delete FicheAssistantConstruction;
    FicheAssistantConstruction = new TFicheAssistantConstructionBase(parent ? parent : QApplication::activeWindow());
    // exec() runs an event loop in which the dialog can be destroyed, for instance along with its
    // parent. The QPointer then becomes null, whereas the global pointer would keep a dead
    // address.
    QPointer<TFicheAssistantConstructionBase> fiche(FicheAssistantConstruction);
    const bool construire = fiche->exec() == QDialog::Accepted;
    if (!fiche) {
        FicheAssistantConstruction = nullptr;
        return kVoieAucune;
    }
    const int voie = construire ? fiche->VoieChoisie() : kVoieAucune;
    // The dialog is only closed at this point. It stays allocated, and the registry receives the
    // address of the global pointer along with it.
    InscrireFicheOuverte(fiche.data(), &FicheAssistantConstruction);
    return voie;
}

// Unknown numbers and kVoieAucune give an empty name, which both callers treat as no command.
const char* CommandeDeVoie(int voie) {
    switch (voie) {
    case kVoieGEP: return "CmdConstruireBaseGEP";
    case kVoieVYX: return "CmdConstruireBaseVYX";
    case kVoieAnneePrecedente: return "CmdConstruireBaseAnneePrecedente";
    case kVoieBaseVide: return "CmdNouveau";
    case kVoieDm: return "CmdConstruireBaseDm";
    case kVoieStsWeb: return "CmdConstruireBaseStsWeb";
    default: return "";
    }
}

// Tests only that the command is visible. A visible but inactive command leaves its row
// selectable, and ConstruireSelonVoie deals with it when it is run.
bool VoieDisponible(int voie) {
    const std::string commande = CommandeDeVoie(voie);
    return !commande.empty() && RegistreCoquille().Visible(commande);
}

// Cancelling arrives here as kVoieAucune and returns false without a message. A command that is
// hidden or inactive returns false after an information message, and otherwise the result is that
// of the command itself.
bool ConstruireSelonVoie(int voie) {
    const std::string commande = CommandeDeVoie(voie);
    if (commande.empty()) return false;
    const TRegistreCoquille& r = RegistreCoquille();
    if (!r.Visible(commande) || !r.Active(commande)) {
        AfficherMessage(true, TraduireCle("EcnAssistantConstructionVoieIndisponible"), "", gmInformation, mbOK);
        return false;
    }
    return r.Executer(commande, 0);
}

namespace {

// Une base vide ne sait rien de l'établissement : son nom, puis son année scolaire sont demandés
// aussitôt, par les pages des paramètres que l'utilisateur a le droit de voir.
void DemanderIdentiteEtablissement() {
    const TRegistreCoquille& r = RegistreCoquille();
    // The conditions are tested again before each command, since the first one may change the
    // state: if no database is loaded any more, the second page is not opened.
    for (const char* commande : {kCmdParametresEtablissement, kCmdParametresAnneeScolaire})
        if (BaseChargee() && r.Active(commande)) r.Executer(commande, 0);
}

} // namespace

void InitialiserAssistantConstruction() {
    // The expression (1u << kNombreOnglets) - 1 sets one bit per tab: with 5 tabs it would be 31.
    // The shift requires fewer than 32 tabs.
    RegistreCoquille().AjouterCommande({kCmdAssistantConstruction, "EcnAssistantConstructionCommande", "MenuFichier", 1, 0, -1,
                                        (1u << kNombreOnglets) - 1,
                                        [](int32_t) {
                                            const int voie = OuvrirAssistantConstruction();
                                            // The order of the test counts: the construction runs
                                            // whatever the way, and the identity is requested only
                                            // if it succeeded and the way was kVoieBaseVide.
                                            if (ConstruireSelonVoie(voie) && voie == kVoieBaseVide) DemanderIdentiteEtablissement();
                                        },
                                        {}});
}

// The pointer is cleared even when the registry refuses the release, so a second call does
// nothing.
void FinaliserAssistantConstruction() {
    if (FicheAssistantConstruction && DesinscrireFicheOuverte(FicheAssistantConstruction)) delete FicheAssistantConstruction;
    FicheAssistantConstruction = nullptr;
}

} // namespace tvl
