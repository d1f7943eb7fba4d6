/*
 * Lets the user crop a person's stored photo to 7 × 9, turn it, adjust brightness and contrast,
 * and store the result as a JPEG. Images flow one way: decoded photo, copy fitted to the display
 * box, crop of that copy, adjusted crop that is finally encoded. Each step starts again from the
 * one before it, so a new crop or a rotation drops the slider settings. A base frame holds the
 * layout, the mouse handling and this chain; two descendants read and write the photo of a pupil
 * or a teacher, and a modal dialog hosts one of them.
 */
#include "people/pupils/photos/SelectionPhoto.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

namespace {

constexpr int kBoiteLargeur = 525, kBoiteHauteur = 343;
// The dialog's constructor repeats 761 × 446 as literals, so both places have to change together.
constexpr int kLargeurFiche = 761, kHauteurFiche = 446;
constexpr int kLargeurOutils = 200, kHauteurLabel = 24, kHauteurRotation = 34;
constexpr int kPlume = 2;
// The smallest frame is 4 times 7 × 9, so the limit on the width and the limit on the height
// describe the same frame.
constexpr int kCadreMinL = 28, kCadreMinH = 36;

// The QPointer becomes null by itself when the dialog is destroyed, which is what lets callers
// test it.
QPointer<TFicheSelectionPhoto> gFicheSelectionPhoto;

QString Q_SelectionPhoto(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// Le trait bleu du cadre de recadrage.
class TForme : public QWidget {
public:
    // Without a system background the outline form leaves its inside unpainted, and the photo
    // shows through the frame.
    explicit TForme(QWidget* parent, bool plein) : QWidget(parent), plein_(plein) { setAttribute(Qt::WA_NoSystemBackground); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (plein_) {
            p.fillRect(rect(), Qt::white);
            p.setPen(Qt::black);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        } else {
            p.setPen(QPen(Qt::blue, kPlume));
            // A pen 2 points wide straddles the line it draws; pulling the rectangle in by 1 on
            // each side keeps the whole stroke inside the widget.
            p.drawRect(rect().adjusted(1, 1, -1, -1));
        }
    }

private:
    bool plein_;
};

int Arrondi(double v) { return ArrondiPair(v); }

} // namespace

// Builds the widgets only and loads no photo: during this constructor a virtual call would still
// reach the base ChargerPhoto. Each descendant calls Initialiser from its own constructor instead.
TFrameSelectionPhoto::TFrameSelectionPhoto(QWidget* parent) : QWidget(parent) {
    setObjectName("FrameSelectionPhoto");
    resize(kLargeurFiche, kHauteurFiche);
    vcl::Child<QLabel>(this, "LabelDeplacerRetailler")
        .Caption(TraduireCle("EcnSelectionPhotoDeplacerRetailler"))
        .Bounds(4, 0, kLargeurFiche - kLargeurOutils - 8, kHauteurLabel);
    PanelRotation = vcl::Child<QWidget>(this, "PanelRotation")
            .Bounds(4, kHauteurLabel, kLargeurFiche - kLargeurOutils - 8, kHauteurRotation);
    auto* lr = new QLabel(Q_SelectionPhoto("EcnSelectionPhotoRotationDeLImage"), PanelRotation);
    lr->setGeometry(0, 6, 200, 20);
    SpeedButtonRotPlus90 = vcl::Child<QPushButton>(PanelRotation, "SpeedButtonRotPlus90").Text("+90").Bounds(210, 4, 50, 24);
    SpeedButtonRotMoins90 = vcl::Child<QPushButton>(PanelRotation, "SpeedButtonRotMoins90").Text("-90").Bounds(264, 4, 50, 24);

    ScrollBox1 = vcl::Child<QWidget>(this, "ScrollBox1").Bounds(4, 101, kBoiteLargeur, kBoiteHauteur);
    ImagePhoto = vcl::Child<QLabel>(ScrollBox1, "ImagePhoto");
    ImagePhoto->setCursor(Qt::CrossCursor);
    ImagePhoto->installEventFilter(this);
    ShapeCadrePhoto = new TForme(ScrollBox1, false);
    ShapeCadrePhoto->setObjectName("ShapeCadrePhoto");
    ShapeCadrePhoto->setCursor(Qt::SizeAllCursor);
    // Tracking delivers moves with no button pressed, which eventFilter needs to change the cursor
    // near the corners.
    ShapeCadrePhoto->setMouseTracking(true);
    ShapeCadrePhoto->installEventFilter(this);
    for (int i = 0; i < 4; ++i) {
        ShapeCoin[i] = new TForme(ScrollBox1, true);
        ShapeCoin[i]->setObjectName(QString("ShapeCoin%1").arg(i + 1));
        ShapeCoin[i]->resize(8, 8);
        // The handles are only drawn. Mouse events pass through them to the frame below, which
        // works out the corner from the position.
        ShapeCoin[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    PanelOutils = vcl::Child<QWidget>(this, "PanelOutils")
            .Bounds(kLargeurFiche - kLargeurOutils, 0, kLargeurOutils, kHauteurFiche);
    auto* la = new QLabel(Q_SelectionPhoto("EcnSelectionPhotoApercu"), PanelOutils);
    la->setGeometry(10, 8, 180, 18);
    auto* lm = new QLabel(Q_SelectionPhoto("EcnSelectionPhotoMontreLaPhoto"), PanelOutils);
    lm->setWordWrap(true);
    lm->setGeometry(10, 26, kLargeurOutils - 20, 32);
    PanelApercu = vcl::Child<QLabel>(PanelOutils, "PanelApercu").Caption(TraduireCle("EcnAffInfosEleveIdentVide"));
    PanelApercu->setAlignment(Qt::AlignCenter);
    PanelApercu->setFrameShape(QFrame::Panel);
    PanelApercu->setFrameShadow(QFrame::Sunken);
    PanelApercu->setGeometry(60, 64, 78, 100);
    auto* lo = new QLabel(Q_SelectionPhoto("EcnSelectionPhotoOutilsDeRetouche"), PanelOutils);
    lo->setGeometry(10, 176, 180, 18);
    LabelContraste = vcl::Child<QLabel>(PanelOutils, "LabelContraste")
            .Caption(TraduireCle("EcnSelectionPhotoContraste"))
            .Bounds(10, 198, 180, 18);
    TrackBarContraste = new QSlider(Qt::Horizontal, PanelOutils);
    TrackBarContraste->setObjectName("TrackBarContraste");
    TrackBarContraste->setRange(-100, 100);
    TrackBarContraste->setGeometry(10, 216, 180, 22);
    // The é in this key is the single byte E9, not the two bytes of UTF-8; saving it as a plain
    // letter in a UTF-8 source would give another key.
    LabelLuminosite = vcl::Child<QLabel>(PanelOutils, "LabelLuminosite")
            .Caption(TraduireCle("EcnSelectionPhotoLuminosit\xE9"))
            .Bounds(10, 244, 180, 18);
    TrackBarLuminosite = new QSlider(Qt::Horizontal, PanelOutils);
    TrackBarLuminosite->setObjectName("TrackBarLuminosite");
    TrackBarLuminosite->setRange(0, 200);
    // 100 stands for a factor of 1, unchanged brightness. It is set before the signals are
    // connected, so no adjustment runs during construction.
    TrackBarLuminosite->setValue(100);
    TrackBarLuminosite->setGeometry(10, 262, 180, 22);
    ButtonAnnuler = vcl::Child<QPushButton>(PanelOutils, "ButtonAnnuler")
            .Caption(TraduireCle("EcnSelectionPhotoAnnuler"))
            .Bounds(10, 400, 85, 28);
    ButtonAssocierIndividu = vcl::Child<QPushButton>(PanelOutils, "ButtonAssocierIndividu")
            .Caption(TraduireCle("EcnSelectionPhotoValider"))
            .Bounds(105, 400, 85, 28);

    QObject::connect(SpeedButtonRotPlus90, &QPushButton::clicked, [this] { SpeedButtonRotationClick(1); });
    QObject::connect(SpeedButtonRotMoins90, &QPushButton::clicked, [this] { SpeedButtonRotationClick(2); });
    QObject::connect(TrackBarContraste, &QSlider::valueChanged, [this] { TrackBarLuminositeContrasteChange(); });
    QObject::connect(TrackBarLuminosite, &QSlider::valueChanged, [this] { TrackBarLuminositeContrasteChange(); });
    QObject::connect(ButtonAssocierIndividu, &QPushButton::clicked, [this] { ButtonAssocierIndividuClick(); });
    QObject::connect(ButtonAnnuler, &QPushButton::clicked, [this] {
        if (auto* d = qobject_cast<QDialog*>(window())) d->reject();
    });
}

// Called from the descendants' constructors, where ChargerPhoto already resolves to their own
// version. Loading comes first because Recadrer cuts from the image and the frame it leaves.
void TFrameSelectionPhoto::Initialiser() {
    ChargerPhoto();
    Recadrer();
}

// Resets all four images together, so nothing of a previous person can be cropped or stored. The
// validation button stays disabled until the user rotates, adjusts or releases the frame; merely
// loading a photo does not enable it.
void TFrameSelectionPhoto::ChargerPhoto() {
    const QSignalBlocker b1(TrackBarContraste), b2(TrackBarLuminosite);
    for (QWidget* w : std::initializer_list<QWidget*>{TrackBarContraste, TrackBarLuminosite, LabelContraste, LabelLuminosite,
                                                      ButtonAssocierIndividu})
        w->setEnabled(false);
    Photo = Affichee = Recadrage = Resultat = QImage();
    ImagePhoto->clear();
    PanelApercu->clear();
    PanelApercu->setText(Q_SelectionPhoto("EcnAffInfosEleveIdentVide"));
    cadre_ = QRect(20, 20, 78, 100);
}

// Rebuilds the displayed copy and its starting frame from the whole photo; it runs after loading
// and after each rotation. With no photo it hides the frame and its handles and leaves the images
// alone.
void TFrameSelectionPhoto::AfficherPhotoDansCadre() {
    ScrollBox1->setGeometry(4, 101, kBoiteLargeur, kBoiteHauteur);
    if (Photo.isNull()) {
        ShapeCadrePhoto->hide();
        for (QWidget* c : ShapeCoin) c->hide();
        return;
    }
    const int w = Photo.width(), h = Photo.height();
    int dw = w, dh = h;
    if (w > kBoiteLargeur || h > kBoiteHauteur) AjusterTailleDansCadre(kBoiteLargeur, kBoiteHauteur, w, h, dw, dh);
    // The crop is taken from this copy, so a photo larger than the box is stored at the displayed
    // resolution, not at its own.
    Affichee = (dw == w && dh == h) ? Photo : Photo.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ImagePhoto->setPixmap(QPixmap::fromImage(Affichee));
    ImagePhoto->setGeometry(0, 0, dw, dh);
    const int gauche = Arrondi((kLargeurFiche - kLargeurOutils - dw) / 2.0);
    const int haut = Arrondi((kHauteurFiche + kHauteurLabel + kHauteurRotation / 2.0 - dh) / 2.0);
    // The box takes exactly the size of the image, which makes its coordinates those of the image;
    // the mouse code relies on this. For a 200 × 300 image, 180.5 and 93.5 round to the even
    // neighbours, giving a position of (180, 94).
    ScrollBox1->setGeometry(gauche, haut, dw, dh);
    // le plus grand 7 × 9 dans l'image affichée, moins 5 points ; les tests sur la photo elle-même
    const bool haute = (w < h && Arrondi(w * 9.0 / 7) < h) || (w >= h && Arrondi(h * 7.0 / 9) >= w);
    QRect r;
    // The width limits the frame when the photo is taller than 7 × 9. For 200 × 300, 200 × 9 / 7
    // gives 257, below 300, so the frame is 195 × 251 at the top offset (300 - 251 - 4) / 2 = 22.
    // For 300 × 300 the height limits it: 229 × 295 at the left offset 33.
    if (haute) {
        const int fw = dw - 5, fh = Arrondi(fw * 9.0 / 7);
        r = QRect(0, (dh - fh - 2 * kPlume) / 2, fw, fh);
    } else {
        const int fh = dh - 5, fw = Arrondi(fh * 7.0 / 9);
        r = QRect((dw - fw - 2 * kPlume) / 2, 0, fw, fh);
    }
    DefinirCadre(r);
    ShapeCadrePhoto->show();
    ShapeCadrePhoto->raise();
    for (QWidget* c : ShapeCoin) c->show(), c->raise();
}

// Keeps the stored rectangle, the blue outline and the four handles in step; changing cadre_ alone
// would leave the drawing behind.
void TFrameSelectionPhoto::DefinirCadre(const QRect& r) {
    cadre_ = r;
    ShapeCadrePhoto->setGeometry(r);
    PlacerCoins();
}

// The handles are 8 points wide and stick out 2 points from the frame on each side, hence -2 on
// one edge and -6 from the other. They go clockwise from the top left.
void TFrameSelectionPhoto::PlacerCoins() {
    const QRect& r = cadre_;
    ShapeCoin[0]->move(r.left() - 2, r.top() - 2);
    ShapeCoin[1]->move(r.left() + r.width() - 6, r.top() - 2);
    ShapeCoin[2]->move(r.left() + r.width() - 6, r.top() + r.height() - 6);
    ShapeCoin[3]->move(r.left() - 2, r.top() + r.height() - 6);
}

void TFrameSelectionPhoto::Recadrer() {
    {
        // Without the blockers, putting the sliders back would run the adjustment on the old crop
        // and enable the validation button.
        const QSignalBlocker b1(TrackBarContraste), b2(TrackBarLuminosite);
        TrackBarLuminosite->setValue(100);
        TrackBarContraste->setValue(0);
    }
    if (Affichee.isNull()) return;
    for (QWidget* w : std::initializer_list<QWidget*>{TrackBarContraste, TrackBarLuminosite, LabelContraste, LabelLuminosite})
        w->setEnabled(true);
    // The frame is cut to the image first, because QImage::copy fills whatever lies outside the
    // source instead of shrinking the result.
    Recadrage = Affichee.copy(cadre_.intersected(Affichee.rect())).convertToFormat(QImage::Format_RGB888);
    Resultat = Recadrage;
    QPixmap p = QPixmap::fromImage(Recadrage);
    // The preview is 78 × 100. A smaller frame, such as 77 × 99, is shown at its own size; from 78
    // × 100 up it is scaled to fit. The stored result keeps the size of the frame.
    if (cadre_.width() > 77 || cadre_.height() >= 100) p = p.scaled(78, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PanelApercu->setPixmap(p);
}

// Turns the photo itself, so successive clicks add up, and then rebuilds everything derived from
// it. The size limit is tested first: above it a message appears and the photo is left untouched.
void TFrameSelectionPhoto::SpeedButtonRotationClick(int tag) {
    if (Photo.isNull()) return;
    if (int64_t(Photo.width()) * Photo.height() > kPixelsMaxRotation) {
        AfficherMessage(true, TraduireCle("EcnSelectionPhotoTropGrande"), "", 0, mbOK);
        return;
    }
    ImagePhoto->clear();
    // The angle follows the convention of TournerPoint, with the vertical axis pointing up; the
    // +90 button therefore passes a negative angle.
    TournerBitmap(Photo, tag == 1 ? float(-M_PI / 2) : float(M_PI / 2));
    AfficherPhotoDansCadre();
    Recadrer();
    ButtonAssocierIndividu->setEnabled(true);
}

// Starts from the raw crop at each change, not from the last result, so moving a slider back and
// forth loses nothing. Slider values are hundredths: 150 gives brightness 1.5 and -50 gives
// contrast -0.5.
void TFrameSelectionPhoto::TrackBarLuminositeContrasteChange() {
    if (Recadrage.isNull()) return;
    Resultat = AppliquerLuminositeContraste(Recadrage, TrackBarLuminosite->value() / 100.0, TrackBarContraste->value() / 100.0);
    QPixmap p = QPixmap::fromImage(Resultat);
    if (cadre_.width() > 77 || cadre_.height() >= 100) p = p.scaled(78, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PanelApercu->setPixmap(p);
    ButtonAssocierIndividu->setEnabled(true);
}

// Remembers the pointer and the frame as they are at the press; Deplacement measures everything
// from these two. A press outside the frame, or with no image, grips nothing.
void TFrameSelectionPhoto::Appui(QPoint p) {
    appui_ = p;
    cadreAppui_ = cadre_;
    prise_ = Prise::Aucune;
    if (!cadre_.contains(p) || Affichee.isNull()) return;
    const int x = p.x() - cadre_.left(), y = p.y() - cadre_.top(), w = cadre_.width(), h = cadre_.height();
    // Corners are squares of about 10 points, and anything else inside the frame moves it. On a
    // frame so small that corners overlap, the first test that matches wins.
    if (x > w - 10 && y > h - 10) prise_ = Prise::BasDroit;
    else if (x <= 9 && y <= 9) prise_ = Prise::HautGauche;
    else if (x > w - 10 && y <= 9) prise_ = Prise::HautDroit;
    else if (x < 10 && y > h - 10) prise_ = Prise::BasGauche;
    else prise_ = Prise::Deplacer;
}

// Computes the new frame from the one at the press and the total distance, not from the previous
// step, so rounding to 7 × 9 never accumulates. Nothing is cropped here; that waits for the
// release.
void TFrameSelectionPhoto::Deplacement(QPoint p) {
    if (prise_ == Prise::Aucune) return;
    const int W = Affichee.width(), H = Affichee.height();
    const QRect c = cadreAppui_;
    QRect r = cadre_;
    auto taille = [](int largeur) { return QSize(largeur, Arrondi(largeur * 9.0 / 7)); };
    switch (prise_) {
    case Prise::Deplacer: {
        const int gauche = c.left() + p.x() - appui_.x(), haut = c.top() + p.y() - appui_.y();
        // Each axis is tested alone, so a frame pushed against one edge can still slide along it.
        // With an image 200 wide and a frame 100 wide, the left edge may go from 0 to 94.
        if (gauche >= 0 && gauche + c.width() <= W - 6) r.moveLeft(gauche);
        if (haut >= 0 && haut + c.height() <= H - 6) r.moveTop(haut);
        break;
    }
    case Prise::BasDroit: {
        const QSize s = taille(std::max(kCadreMinL, c.width() + p.x() - appui_.x()));
        r = QRect(c.topLeft(), s);
        break;
    }
    case Prise::BasGauche: {
        const QSize s = taille(std::max(kCadreMinL, c.width() - (p.x() - appui_.x())));
        // The right edge stays fixed; QRect::right() is the last column inside, hence the + 1.
        // From (50, 50) at 70 × 90, dragging 14 points right gives 56 × 72 at x = 120 - 56 = 64.
        r = QRect(c.right() + 1 - s.width(), c.top(), s.width(), s.height());
        break;
    }
    case Prise::HautGauche: {
        const QSize s = taille(std::max(kCadreMinL, c.width() - (p.x() - appui_.x())));
        r = QRect(c.right() + 1 - s.width(), c.bottom() + 1 - s.height(), s.width(), s.height());
        break;
    }
    case Prise::HautDroit: {
        // This corner follows the vertical movement and derives the width from the height, whereas
        // the other three follow the horizontal one.
        const int hauteur = std::max(kCadreMinH, c.height() - (p.y() - appui_.y()));
        const int largeur = Arrondi(hauteur * 7.0 / 9);
        r = QRect(c.left(), c.bottom() + 1 - hauteur, largeur, hauteur);
        break;
    }
    case Prise::Aucune: break;
    }
    // le cadre reste dans l'image, à 6 points de ses bords droit et bas ; il ne fait que rapetisser sinon
    const bool dedans = r.left() >= 0 && r.top() >= 0 && r.right() + 1 <= W - 6 && r.bottom() + 1 <= H - 6;
    // A corner drag may keep a frame that is outside the limits as long as it gets narrower. A
    // frame 195 wide at the left of an image 200 wide passes the limit of 194, so only a narrower
    // one is accepted.
    const bool rapetisse = r.width() < cadre_.width();
    if (dedans || (prise_ != Prise::Deplacer && rapetisse)) DefinirCadre(r);
}

Qt::CursorShape TFrameSelectionPhoto::CurseurCadre(QPoint p) const {
    const int w = cadre_.width(), h = cadre_.height();
    const bool gauche = p.x() < 8, droite = p.x() >= w - 8, haut = p.y() < 8, bas = p.y() >= h - 8;
    if ((gauche && haut) || (droite && bas)) return Qt::SizeFDiagCursor;
    if ((droite && haut) || (gauche && bas)) return Qt::SizeBDiagCursor;
    return Qt::SizeAllCursor;
}

// Ends the drag and takes the new crop, which also resets the sliders. The test on the grip
// matters: a release without one would otherwise lose the current adjustments.
void TFrameSelectionPhoto::Relache() {
    if (prise_ == Prise::Aucune) return;
    prise_ = Prise::Aucune;
    Recadrer();
    ButtonAssocierIndividu->setEnabled(!Recadrage.isNull());
}

bool TFrameSelectionPhoto::eventFilter(QObject* o, QEvent* e) {
    if (o != ImagePhoto && o != ShapeCadrePhoto) return false;
    auto* m = dynamic_cast<QMouseEvent*>(e);
    if (!m) return false;
    // Events come from two widgets with different origins; mapping both to the box gives image
    // coordinates, so a drag can use either.
    const QPoint p = static_cast<QWidget*>(o)->mapTo(ScrollBox1, m->position().toPoint());
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (m->button() == Qt::LeftButton) Appui(p);
        return true;
    case QEvent::MouseMove:
        if (m->buttons() & Qt::LeftButton) Deplacement(p);
        else if (o == ShapeCadrePhoto) ShapeCadrePhoto->setCursor(CurseurCadre(m->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease:
        Relache();
        return true;
    default: return false;
    }
}

TFicheSelectionPhoto::TFicheSelectionPhoto(QWidget* parent) : QDialog(parent) {
    setObjectName("FicheSelectionPhoto");
    setWindowTitle("Retouche de la photo");
    resize(761, 446);
    Panel1 = vcl::Child<QWidget>(this, "Panel1").Bounds(0, 0, 761, 446);
}

// An empty stream and an unreadable image both leave Photo null, which hides the frame; only the
// unreadable one is traced.
void TFrameSelectionPhoto::MontrerPhotoStockee(const TFluxMemoire& flux, const std::string& qui) {
    if (flux.Taille() == 0) return AfficherPhotoDansCadre();
    QString erreur;
    Photo = DecoderImage(flux.EnOctets(), &erreur);
    if (Photo.isNull()) TraceurParDefaut()->TracerLigne("Photo illisible " + qui + " : " + erreur.toStdString());
    ImagePhoto->show();
    AfficherPhotoDansCadre();
}

// Encodes only after the user agrees; on a refusal the stream is untouched and the caller writes
// nothing.
bool TFrameSelectionPhoto::ConfirmerResultat(TFluxMemoire& flux) {
    if (AfficherMessage(true, TraduireCle("EcnSelectionPhotoConfirmationModif"), "", 0, mbOui | mbNon) != vcl::mrYes)
        return false;
    const QByteArray jpeg = EncoderJPEG(Resultat);
    flux.Ecrire(jpeg.constData(), size_t(jpeg.size()));
    return true;
}

TFrameSelectionPhotoEleve::TFrameSelectionPhotoEleve(QWidget* parent) : TFrameSelectionPhoto(parent) {
    Initialiser();
}

void TFrameSelectionPhotoEleve::ChargerPhoto() {
    TFrameSelectionPhoto::ChargerPhoto();
    TTableStockage* t = UniteEleves().Table();
    // The record number is kept from loading to validation, so the photo goes back to the same
    // pupil even if the table's cursor has moved meanwhile. Zero means no current record.
    Eleve = t ? StockageNumeroRecordCourant(t) : 0;
    TFluxMemoire flux;
    LirePhotoEleve(Eleve, flux);
    MontrerPhotoStockee(flux, "de l'eleve " + std::to_string(Eleve));
}

void TFrameSelectionPhotoEleve::ButtonAssocierIndividuClick() {
    if (Resultat.isNull()) return;
    if (TFluxMemoire flux; ConfirmerResultat(flux)) EcrirePhotoEleve(Eleve, flux);
    // The window closes as accepted whatever the answer to the confirmation, so the caller learns
    // that the button closed it, not that a photo was written.
    if (auto* d = qobject_cast<QDialog*>(window())) d->accept();
}

TFrameSelectionPhotoProfesseur::TFrameSelectionPhotoProfesseur(QWidget* parent) : TFrameSelectionPhoto(parent) {
    Initialiser();
}

void TFrameSelectionPhotoProfesseur::ChargerPhoto() {
    TFrameSelectionPhoto::ChargerPhoto();
    TTableStockage* t = UniteProfesseurs().Table();
    Professeur = t ? StockageNumeroRecordCourant(t) : 0;
    TFluxMemoire flux;
    LirePhotoProfesseur(Professeur, flux);
    MontrerPhotoStockee(flux, "du professeur " + std::to_string(Professeur));
}

void TFrameSelectionPhotoProfesseur::ButtonAssocierIndividuClick() {
    if (Resultat.isNull()) return;
    if (TFluxMemoire flux; ConfirmerResultat(flux)) EcrirePhotoProfesseur(Professeur, flux);
    if (auto* d = qobject_cast<QDialog*>(window())) d->accept();
}

TFicheSelectionPhoto* FicheSelectionPhoto() { return gFicheSelectionPhoto.data(); }

namespace {
template <class T> bool OuvrirSelectionPhoto() {
    if (gFicheSelectionPhoto && DesinscrireFicheOuverte(gFicheSelectionPhoto.data())) delete gFicheSelectionPhoto.data();
    auto* f = new TFicheSelectionPhoto(vcl::Application().MainForm);
    gFicheSelectionPhoto = f;
    // The frame belongs to Panel1 and is destroyed with the window. Its constructor loads the
    // photo, so the table must already be on the right person.
    f->Frame = new T(f->Panel1);
    const bool validee = f->exec() == QDialog::Accepted;
    // The window outlives exec: it is handed over with a closure that clears the global pointer
    // only if it still designates this window, not a later one.
    InscrireFicheOuverte(f, [f] {
        if (gFicheSelectionPhoto == f) gFicheSelectionPhoto = nullptr;
    });
    return validee;
}
} // namespace

bool OuvrirRetouchePhotoEleve() { return OuvrirSelectionPhoto<TFrameSelectionPhotoEleve>(); }
bool OuvrirRetouchePhotoProfesseur() { return OuvrirSelectionPhoto<TFrameSelectionPhotoProfesseur>(); }

} // namespace tvl
