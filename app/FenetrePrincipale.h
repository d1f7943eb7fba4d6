#pragma once
// The main window: the menu bar and tool bar of the menu form, the row of tab buttons, the work
// area where the tab views and the resource sub-views registered by the screens are shown, and the
// logo in their place while no base is open. It keeps the size classes of the work area and the
// window's bounds from one run to the next.
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

class QMenuBar;
class QToolBar;
class QLabel;
class QPushButton;
class QStatusBar;
class QVBoxLayout;

namespace tvl {

class TBoutonsGeneraux;

// What shows while no base is open: the product's name, the button that creates a base and the
// recent bases, each a button that opens it.
class TFicheLogo : public QWidget {
public:
    explicit TFicheLogo(QWidget* parent);
    QPushButton* ButtonCreerBase;
    QWidget* BasesRecentes;
    void AfficherBasesRecentes(const std::vector<std::string>& chemins, const std::function<void(const std::string&)>& ouvrir);
};

class TEcranPrincipal : public vcl::TForm {
public:
    TEcranPrincipal();
    ~TEcranPrincipal() override;

    QVBoxLayout* Disposition;
    TBoutonsGeneraux* BoutonsGeneraux;
    // The work area, host of the views.
    QWidget* Hote;
    TFicheLogo* Logo;

    // Tab 0..12: the current one deactivated (its sub-view first), then the requested one activated
    // with its argument. The same tab with the same argument does nothing unless forced.
    void SelectionnerOnglet(int onglet, int32_t argument, bool forcer);
    void SelectionnerVueRessource(int vue, QWidget* hote, int32_t argument);
    void DeselectionnerVueRessource();
    void ActualiserVueCourante(bool vueRessource, int32_t argument);
    void RedimensionnerVueCourante();
    // The size classes of the work area again; realigns the current view when one changed or when
    // forced. The height available to a view.
    int AdapterTailleEcran(bool forcer);

    // The status area under the work area: what the last save, copy or archive did, the date of the
    // open base's last save, and the state of the automatic save.
    QStatusBar* BarreEtat;
    QLabel* LabelDernierEnregistrement;
    QLabel* LabelEnregistrementAutomatique;
    // A short text saying what a command did; it stays until the next one or until the base closes.
    void AfficherEtat(const QString& texte);
    void AfficherEnregistrementAutomatique(const QString& texte);
    void MettreAJourDernierEnregistrement();

    // The window follows the open base: the views and tab buttons with one, the logo and the start
    // menu without. Called after every command and at idle.
    void SynchroniserEtatBase();
    bool BaseAffichee() const { return baseAffichee_; }
    void MettreAJourTitre();
    void MettreAJourBoutonsOnglets();

    // Bounds kept in the settings; bounds off every screen are pulled back into the first one.
    static QRect RamenerDansEcrans(const QRect& bornes, const std::vector<QRect>& ecrans);
    void RestaurerBornes();
    void EnregistrerBornes();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void MontrerBase();
    void MontrerLogo();
    bool baseAffichee_ = false;
    int32_t argumentOnglet_ = 0;
    int classeLargeur_ = 0, classeHauteur_ = 0;
};

// The one main window, while it exists.
TEcranPrincipal* EcranPrincipal();

} // namespace tvl
