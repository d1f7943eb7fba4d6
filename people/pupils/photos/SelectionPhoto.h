#pragma once
// La fenêtre de retouche de la photo : recadrer la photo d'un élève ou d'un professeur au format
// 7 × 9 des cases de photo, la tourner d'un quart de tour, régler luminosité et contraste, puis la
// ranger comme photo de la personne. Le cadre se déplace à la souris et se retaille par ses coins.
#include <QDialog>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "people/pupils/photos/StockagePhotos.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;

namespace tvl {

class TFrameSelectionPhoto : public QWidget {
public:
    explicit TFrameSelectionPhoto(QWidget* parent = nullptr);

    QWidget* ScrollBox1;
    QLabel* ImagePhoto;
    QWidget* ShapeCadrePhoto;
    QWidget* ShapeCoin[4];
    QWidget* PanelRotation;
    QPushButton* SpeedButtonRotPlus90;
    QPushButton* SpeedButtonRotMoins90;
    QWidget* PanelOutils;
    QLabel* PanelApercu;
    QLabel* LabelContraste;
    QSlider* TrackBarContraste;
    QLabel* LabelLuminosite;
    QSlider* TrackBarLuminosite;
    QPushButton* ButtonAnnuler;
    QPushButton* ButtonAssocierIndividu;

    // La photo entière, l'image affichée (réduite quand la photo dépasse la zone), le recadrage
    // brut et le résultat réglé.
    QImage Photo, Affichee, Recadrage, Resultat;

    // Vide la fenêtre ; les descendants lisent ensuite la photo de la personne.
    virtual void ChargerPhoto();
    void AfficherPhotoDansCadre();
    void Recadrer();
    void PlacerCoins();
    void SpeedButtonRotationClick(int tag);
    void TrackBarLuminositeContrasteChange();
    virtual void ButtonAssocierIndividuClick() {}
    // Le cadre dans les coordonnées de l'image affichée.
    QRect Cadre() const { return cadre_; }
    void DefinirCadre(const QRect& r);

    // Souris, dans les coordonnées de l'image affichée.
    void Appui(QPoint p);
    void Deplacement(QPoint p);
    void Relache();
    // Le curseur du cadre au point p (coordonnées du cadre) : en biais près des coins, sinon de
    // déplacement.
    Qt::CursorShape CurseurCadre(QPoint p) const;

protected:
    // La photo enregistrée montrée dans le cadre (une illisible tracée avec qui) ; le résultat recadré
    // codé en JPEG dans flux une fois que l'utilisateur confirme.
    void MontrerPhotoStockee(const TFluxMemoire& flux, const std::string& qui);
    bool ConfirmerResultat(TFluxMemoire& flux);
    bool eventFilter(QObject* o, QEvent* e) override;
    void Initialiser();

private:
    enum class Prise { Aucune, Deplacer, HautGauche, HautDroit, BasDroit, BasGauche };
    QRect cadre_;
    QPoint appui_;
    QRect cadreAppui_;
    Prise prise_ = Prise::Aucune;
};

// La fenêtre modale qui accueille le cadre.
class TFicheSelectionPhoto : public QDialog {
public:
    explicit TFicheSelectionPhoto(QWidget* parent = nullptr);
    QWidget* Panel1;
    TFrameSelectionPhoto* Frame = nullptr;
};

class TFrameSelectionPhotoEleve : public TFrameSelectionPhoto {
public:
    explicit TFrameSelectionPhotoEleve(QWidget* parent = nullptr);
    void ChargerPhoto() override;
    void ButtonAssocierIndividuClick() override;
    uint32_t Eleve = 0;
};

class TFrameSelectionPhotoProfesseur : public TFrameSelectionPhoto {
public:
    explicit TFrameSelectionPhotoProfesseur(QWidget* parent = nullptr);
    void ChargerPhoto() override;
    void ButtonAssocierIndividuClick() override;
    uint32_t Professeur = 0;
};

// Ouvre la fenêtre sur l'élève (le professeur) courant ; True quand Valider l'a fermée (la fiche
// qui l'a ouverte se relit alors).
bool OuvrirRetouchePhotoEleve();
bool OuvrirRetouchePhotoProfesseur();
// La fenêtre ouverte (pour les essais), nulle sinon.
TFicheSelectionPhoto* FicheSelectionPhoto();

} // namespace tvl
