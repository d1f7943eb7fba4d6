/*
 * Keeps one frameless photo window and an array of slots holding its wanted flag and last place.
 * AfficherPhotoEleve makes a slot current, places the window, loads the picture and sets the
 * visibility; user moves and the close box write back into that current slot, and the registered
 * buttons are then set from it. The window must have been made by CreerFenetrePhoto, otherwise
 * showing does nothing. The slots travel to and from the user settings as a fixed-size byte block,
 * through callbacks registered by InitialiserAffichagePhoto and withdrawn by
 * FinaliserAffichagePhoto.
 */
#include "marks/fiche/EcnAffichagePhoto.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/UniteTable.h"

namespace tvl {

std::array<EmplacementPhoto, kNombreEmplacementsPhoto> EmplacementsPhoto;

namespace {

TFicheAffichagePhoto* Fenetre = nullptr;
// Kept apart from the pointer: after LibererFenetrePhoto the pointer may still hold the hidden
// window while this flag already makes FenetrePhoto answer null.
bool ExisteEcnAffichagePhoto = false;
// QPointer turns null by itself when a screen destroys its button, so a forgotten entry is skipped
// rather than dereferenced.
std::vector<QPointer<QAbstractButton>> BoutonsPhoto;

// Used both to draw the cross and to test the click, so the two cannot drift apart. It covers x 66
// to 75 and y 2 to 11 of the 80 by 100 window.
const QRect kRectCroix(66, 2, 10, 10);

QColor CouleurInfoBulle() { return QToolTip::palette().color(QPalette::ToolTipBase); }

QPixmap DessinCroix() {
    QPixmap p(10, 10);
    p.fill(Qt::white);
    QPainter d(&p);
    d.setPen(QPen(Qt::black, 1));
    d.drawRect(0, 0, 9, 9);
    d.drawLine(2, 2, 7, 7);
    d.drawLine(7, 2, 2, 7);
    return p;
}

// Bounding rectangle of the screens together; its left or top is negative when a screen lies left
// of or above the primary one.
QRect Bureau() {
    QRect r;
    for (QScreen* s : QGuiApplication::screens()) r = r.united(s->geometry());
    return r;
}

// Keeps the window 20 pixels inside the main window's right edge: left 100, client width 1000 and
// photo width 80 give 1000. Without a known layout the answer is 0.
int GaucheParDefaut(int largeurFenetre) {
    const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
    return d ? d->GaucheMemorisee + d->LargeurClientMemorisee - 20 - largeurFenetre : 0;
}
int HautParDefaut() {
    const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
    return d ? d->HautMemorise + 20 + d->HauteurFicheMenus : 0;
}

// Low byte first whatever the machine: 258 is written 02 01 00 00. Going through unsigned keeps
// the bits of negative coordinates, which occur with several screens.
void Ecrire32(std::string& s, int32_t v) {
    const auto u = uint32_t(v);
    for (int i = 0; i < 4; ++i) s.push_back(char((u >> (8 * i)) & 0xFF));
}
// The bytes are widened to unsigned before shifting, so a high byte of 128 or more does not
// overflow a signed int.
int32_t Lire32(const uint8_t* o) { return int32_t(uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 24); }

// Resets the labels before anything else, so an early return leaves no trace of the previous
// pupil. A picture is scaled inside 80 by 100 with its proportions kept: 300 by 400 becomes 75 by
// 100, centred by the label.
void ChargerPhotoFenetre(uint32_t eleve) {
    TFicheAffichagePhoto* f = Fenetre;
    f->ImageEleve->show();
    f->LabelInconnu->hide();
    f->LabelInconnu->clear();
    f->ImagePetiteCroix->hide();
    f->ImageEleve->setPixmap(QPixmap());
    TTableStockage* table = UniteEleves().Table();
    if (!table) return;
    TPositionSauvee position(table);
    const QImage image = PhotoEleveChargerJPEG(eleve);
    if (!image.isNull())
        f->ImageEleve->setPixmap(QPixmap::fromImage(
            image.scaled(kLargeurFenetrePhoto, kHauteurFenetrePhoto, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // The move must come before EleveCourantSansPhoto, which tests the current record; when the
    // pupil is not found, the short circuit below avoids asking about another record.
    const bool trouve = StockageAllerAuRecord(table, eleve);
    const size_t selection = PersonnesDonnees.SelectionEleves().size();
    if (!trouve || EleveCourantSansPhoto() || selection > 1) {
        f->ImageEleve->hide();
        QPalette p = f->palette();
        p.setColor(QPalette::Window, CouleurInfoBulle());
        f->setPalette(p);
        f->LabelInconnu->setText("?");
        f->LabelInconnu->show();
    }
    f->ImagePetiteCroix->show();
}

} // namespace

TFicheAffichagePhoto::TFicheAffichagePhoto()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("FicheAffichagePhoto");
    // Showing the window leaves the keyboard focus in the screen the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, CouleurInfoBulle());
    setPalette(p);
    setFixedSize(kLargeurFenetrePhoto, kHauteurFenetrePhoto);
    ImageEleve = vcl::Child<QLabel>(this, "ImageEleve").Bounds(0, 0, kLargeurFenetrePhoto, kHauteurFenetrePhoto);
    ImageEleve->setAlignment(Qt::AlignCenter);
    LabelInconnu = vcl::Child<QLabel>(this, "LabelInconnu").Text("?");
    QFont police("Arial");
    police.setBold(true);
    police.setPixelSize(12);
    LabelInconnu->setFont(police);
    LabelInconnu->move(35, 40);
    LabelInconnu->hide();
    ImagePetiteCroix = vcl::Child<QLabel>(this, "ImagePetiteCroix").Bounds(kRectCroix);
    ImagePetiteCroix->setScaledContents(true);
    ImagePetiteCroix->setPixmap(DessinCroix());
    // The labels leave the mouse to the window: it tells the close box from the drag area itself.
    for (QLabel* l : {ImageEleve, LabelInconnu, ImagePetiteCroix}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Clearing the flag as well as hiding keeps the photo closed for this slot at the next
// AfficherPhotoEleve; the buttons are synchronised last because they read that flag.
void TFicheAffichagePhoto::ImagePetiteCroixMouseDown() {
    hide();
    if (Emplacement < kNombreEmplacementsPhoto) EmplacementsPhoto[Emplacement].Affichee = false;
    SynchroniserBoutonsPhoto();
}

void TFicheAffichagePhoto::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = e->position().toPoint();
    // The cross is tested before the drag. While it is hidden, its corner drags the window like
    // the rest.
    if (ImagePetiteCroix->isVisible() && kRectCroix.contains(p)) {
        ImagePetiteCroixMouseDown();
        return;
    }
    if (!rect().contains(p)) return;
    glisse_ = true;
    // Distance from the window's corner to the cursor, constant during the drag. Window at (300,
    // 200) pressed at (310, 220) gives (10, 20); a cursor at (350, 250) then puts the window at
    // (340, 230).
    origine_ = e->globalPosition().toPoint() - pos();
}

void TFicheAffichagePhoto::mouseMoveEvent(QMouseEvent* e) {
    if (glisse_) move(e->globalPosition().toPoint() - origine_);
}

void TFicheAffichagePhoto::mouseReleaseEvent(QMouseEvent*) { glisse_ = false; }

void TFicheAffichagePhoto::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // The slot shown remembers where the user left the window.
    if (Emplacement < kNombreEmplacementsPhoto && isVisible()) {
        EmplacementsPhoto[Emplacement].Gauche = x();
        EmplacementsPhoto[Emplacement].Haut = y();
    }
}

TFicheAffichagePhoto* FenetrePhoto() { return ExisteEcnAffichagePhoto ? Fenetre : nullptr; }
bool FenetrePhotoExiste() { return ExisteEcnAffichagePhoto; }

void CreerFenetrePhoto() {
    // A window handed over by LibererFenetrePhoto is taken back and destroyed here, so a fresh one
    // is built. One that is still in service is kept by the test that follows.
    if (Fenetre && DesinscrireFicheOuverte(Fenetre)) {
        delete Fenetre;
        Fenetre = nullptr;
    }
    if (ExisteEcnAffichagePhoto && Fenetre) return;
    ExisteEcnAffichagePhoto = true;
    Fenetre = new TFicheAffichagePhoto();
    Fenetre->hide();
}

void LibererFenetrePhoto() {
    if (!ExisteEcnAffichagePhoto) return;
    ExisteEcnAffichagePhoto = false;
    if (!Fenetre) return;
    Fenetre->hide();
    // The address of the pointer goes along with the window, which is hidden but not deleted here.
    InscrireFicheOuverte(Fenetre, &Fenetre);
}

QPoint PositionFenetrePhoto(int emplacement) {
    // An out-of-range slot is brought to the nearest valid one, 12 to 9 for instance, so the array
    // access holds.
    const EmplacementPhoto& e = EmplacementsPhoto[size_t(std::clamp(emplacement, 0, kNombreEmplacementsPhoto - 1))];
    const QRect bureau = Bureau();
    int gauche = e.Gauche, haut = e.Haut;
    // A left of 0 does not count as a remembered place, whereas a top of 0 does. A slot still at
    // (0, 0) therefore takes the default place on a single screen.
    if (gauche > 0 && gauche <= bureau.width() && haut >= 0 && haut <= bureau.height()) return {gauche, haut};
    if (QGuiApplication::screens().size() <= 1) return {GaucheParDefaut(kLargeurFenetrePhoto), HautParDefaut()};
    gauche += bureau.left();
    haut += bureau.top();
    if (gauche < 0 && bureau.left() >= 0) gauche = GaucheParDefaut(kLargeurFenetrePhoto);
    if (haut < 0 && bureau.top() >= 0) haut = HautParDefaut();
    return {gauche, haut};
}

void AfficherPhotoEleve(uint32_t eleve, int emplacement) {
    TFicheAffichagePhoto* f = FenetrePhoto();
    if (!f || emplacement < 0 || emplacement >= kNombreEmplacementsPhoto) return;
    // Placing the window must not overwrite the place of the slot shown before.
    f->hide();
    // Set before the move and the synchronisation, since both moveEvent and
    // SynchroniserBoutonsPhoto work on the current slot.
    f->Emplacement = uint8_t(emplacement);
    f->setFixedSize(kLargeurFenetrePhoto, kHauteurFenetrePhoto);
    f->move(PositionFenetrePhoto(emplacement));
    const bool voulue = EmplacementsPhoto[size_t(emplacement)].Affichee;
    if (voulue) {
        SynchroniserBoutonsPhoto();
        ChargerPhotoFenetre(eleve);
    }
    // The right to see photos affects the display but not the slot's flag, so the user's choice
    // survives while the right is missing.
    f->setVisible(voulue && AdministrationEcrans.AutoriseAffichagePhotoEleve());
}

void SynchroniserBoutonsPhoto() {
    const TFicheAffichagePhoto* f = FenetrePhoto();
    const bool bas = f && f->Emplacement < kNombreEmplacementsPhoto && EmplacementsPhoto[f->Emplacement].Affichee &&
                     AdministrationEcrans.AutoriseAffichagePhotoEleve();
    // setChecked does not emit clicked, so a handler tied to that signal is not run again by this
    // update.
    for (const QPointer<QAbstractButton>& b : BoutonsPhoto)
        if (b) b->setChecked(bas);
}

void InscrireBoutonPhoto(QAbstractButton* bouton) {
    if (!bouton) return;
    // Removing first keeps a button registered twice from appearing twice; it moves to the end of
    // the list.
    DesinscrireBoutonPhoto(bouton);
    BoutonsPhoto.emplace_back(bouton);
}

void DesinscrireBoutonPhoto(QAbstractButton* bouton) {
    // Entries whose button has been destroyed are dropped in the same pass.
    std::erase_if(BoutonsPhoto, [bouton](const QPointer<QAbstractButton>& b) { return !b || b == bouton; });
}

void EmplacementsPhotoParDefaut() {
    QScreen* ecran = nullptr;
    if (const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale)
        ecran = QGuiApplication::screenAt(QPoint(d->GaucheMemorisee, d->HautMemorise));
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    const QRect moniteur = ecran ? ecran->geometry() : QRect();
    for (int i = 0; i < kNombreEmplacementsPhoto; ++i) {
        EmplacementPhoto& e = EmplacementsPhoto[size_t(i)];
        e.Affichee = false;
        if (i == 4) {
            e.Gauche = moniteur.width() - 108;
            e.Haut = moniteur.top() + 40;
        } else {
            const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
            // With left 100 and client width 1200 the slot gets 1212; with top 50 and menus 30
            // high, the top below gets 120.
            e.Gauche = d ? d->GaucheMemorisee + d->LargeurClientMemorisee - 88 : 0;
            e.Haut = d ? d->HautMemorise + 40 + d->HauteurFicheMenus : 0;
        }
    }
}

std::string EcrireEmplacementsPhoto() {
    std::string s;
    s.reserve(kTailleBlocEmplacementsPhoto);
    for (const EmplacementPhoto& e : EmplacementsPhoto) {
        s.push_back(char(e.Affichee ? 1 : 0));
        // Padding brings the flag to four bytes, so a slot takes 12 and the ten slots 120, the
        // size LireEmplacementsPhoto requires.
        s.append(3, '\0');
        Ecrire32(s, e.Gauche);
        Ecrire32(s, e.Haut);
    }
    return s;
}

bool LireEmplacementsPhoto(const uint8_t* octets, size_t taille) {
    // A cut-short block changes nothing: the defaults come instead.
    if (!octets || taille < kTailleBlocEmplacementsPhoto) return false;
    for (size_t i = 0; i < size_t(kNombreEmplacementsPhoto); ++i) {
        // Slot 3 starts at byte 36, with its left at 40 and its top at 44. Bytes beyond the tenth
        // slot are ignored.
        const uint8_t* o = octets + 12 * i;
        EmplacementsPhoto[i].Affichee = o[0] != 0;
        EmplacementsPhoto[i].Gauche = Lire32(o + 4);
        EmplacementsPhoto[i].Haut = Lire32(o + 8);
    }
    return true;
}

void InitialiserAffichagePhoto() {
    EmplacementsPhoto = {};
    AjouterBlocParametresUtilisateurOctets(
        kBlocEmplacementsPhoto, 1, [](const uint8_t* octets, size_t taille, uint16_t) { return LireEmplacementsPhoto(octets, taille); },
        [](FluxBase& flux) {
            // The text is built when the settings are written, so it carries the places as they
            // stand then.
            const std::string s = EcrireEmplacementsPhoto();
            flux.Ecrire(s.data(), uint32_t(s.size()));
        },
        EmplacementsPhotoParDefaut);
}

void FinaliserAffichagePhoto() {
    // Withdrawn first, so the settings no longer hold callbacks into this state once it is torn
    // down. Deleting a null window is harmless.
    RetirerBlocParametresUtilisateur(kBlocEmplacementsPhoto);
    ExisteEcnAffichagePhoto = false;
    delete Fenetre;
    Fenetre = nullptr;
    BoutonsPhoto.clear();
}

} // namespace tvl
