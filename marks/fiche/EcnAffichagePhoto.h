#pragma once
// The small floating window that shows the photo of the pupil a screen deals with. Several screens
// share the one window; each owns one or two numbered slots that remember, with the base's user
// settings, whether the photo is wanted there and where the user last left the window. The window
// exists from CreerFenetrePhoto (a screen becoming active) to LibererFenetrePhoto.
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

class QAbstractButton;
class QLabel;

namespace tvl {

// The slots: 0 the report-card appraisals of one pupil, 1 the transcript, 2 the report card, 3 and 4
// the class results graph (normal and full-screen), 5 and 6 the absence grid (the same), 7 the
// punishments, 8 the sanctions, 9 the guidance entry.
constexpr int kNombreEmplacementsPhoto = 10;
struct EmplacementPhoto {
    bool Affichee = false;
    int32_t Gauche = 0;
    int32_t Haut = 0;
};
extern std::array<EmplacementPhoto, kNombreEmplacementsPhoto> EmplacementsPhoto;
inline constexpr char kBlocEmplacementsPhoto[] = "FenetrePhoto";
constexpr size_t kTailleBlocEmplacementsPhoto = 12 * kNombreEmplacementsPhoto;

constexpr int kLargeurFenetrePhoto = 80, kHauteurFenetrePhoto = 100;

class TFicheAffichagePhoto : public QWidget {
public:
    TFicheAffichagePhoto();
    QLabel* ImageEleve;
    QLabel* LabelInconnu;
    QLabel* ImagePetiteCroix;
    // The slot shown.
    uint8_t Emplacement = 0;

    void ImagePetiteCroixMouseDown();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    bool glisse_ = false;
    QPoint origine_;
};

// The window, null while none exists (and once released).
TFicheAffichagePhoto* FenetrePhoto();
bool FenetrePhotoExiste();

void CreerFenetrePhoto();
void LibererFenetrePhoto();
// Shows the window for the slot with the pupil's photo ("?" without photo or with several pupils
// selected); hidden when the slot is not wanted or the user may not see photos. Ignored without a
// window or for a slot out of range.
void AfficherPhotoEleve(uint32_t eleve, int emplacement);
// Every registered photo button down when the slot shown is wanted and photos may be seen.
void SynchroniserBoutonsPhoto();
// The photo buttons of the open screens, in the order they are synchronised.
void InscrireBoutonPhoto(QAbstractButton* bouton);
void DesinscrireBoutonPhoto(QAbstractButton* bouton);

// Where a slot puts the window: its remembered place when it lies on the desktop, else beside the
// main window's right edge under the menus.
QPoint PositionFenetrePhoto(int emplacement);
// Every slot not wanted, slot 4 at the main window's monitor's right edge, the others beside the
// main window.
void EmplacementsPhotoParDefaut();
// The settings block: 12 bytes a slot (shown, 3 padding, left, top little-endian).
std::string EcrireEmplacementsPhoto();
bool LireEmplacementsPhoto(const uint8_t* octets, size_t taille);

void InitialiserAffichagePhoto();
void FinaliserAffichagePhoto();

} // namespace tvl
