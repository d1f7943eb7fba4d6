#pragma once
// The Zentil page of the results tab: the class averages table of the classes chosen in the
// classes list, computed with the third averages switched on, and a bottom bar choosing the
// reference population and the two gaps beyond which a value is coloured. The averages table is
// view 1 of the classes' results, docked in the page's own panel above the bottom bar. While the page is docked the marks model computes the third averages
// (relative to the level or to the whole establishment); leaving it, by whatever path, turns them
// off again.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdint>

#include "controls/VclPanel.h"
#include "foundation/ValeursNotes.h"
#include "platform/vcl/Forms.h"
#include "results/core/EcartZentil.h"

namespace tvl {

class TFicheAffichageResultatZentil : public vcl::TForm {
public:
    explicit TFicheAffichageResultatZentil(QWidget* owner = nullptr);
    ~TFicheAffichageResultatZentil() override;

    TVyxPanel* PanelResultatZentil;
    // What the bottom bar leaves of PanelResultatZentil: the averages table docks here, so that the
    // table and the bar show together.
    TVyxPanel* PanelZentilTableau;
    TVyxPanel* PanelZentilBottom;
    QRadioButton* RadioZentilNiveau;
    QRadioButton* RadioZentilEtablissement;
    QLabel* LabelTitreEcart;
    QLabel* LabelE1;
    QLabel* LabelEcartHaut;
    QSpinBox* UpDownEcartHaut;
    QLabel* LabelE2;
    QLabel* LabelEcartBas;
    QSpinBox* UpDownEcartBas;
    QPushButton* BtnMasquerZentil;

    void RadioZentilClick(QRadioButton* radio);
    void UpDownEcartClick(QSpinBox* upDown);
    void BtnMasquerZentilClick();
    // The radio buttons, up-downs and gap labels from the base's parameters.
    void AfficherReglagesZentil();

private:
    // After a parameter order: the bar from the base, and when the order was carried out the third
    // averages computed again in place.
    void AppliquerReglagesZentil(bool fait);
};

extern TFicheAffichageResultatZentil* FicheAffichageResultatZentil;

void AfficherPanelResultatZentil(QWidget* hote);
void RetirerPanelResultatZentil();
void ActualiserPanelResultatZentil();
void DisposerPanelResultatZentil();
// The bottom bar enabled only while the classes list has a class selected; the averages table
// calls it at each refresh, and so does the page's own.
void ActualiserControlesZentil();

// A gap in quarter points as the bottom bar shows it: "+0,25", "-1,50" (the user's decimal sign).
std::string TexteEcartZentil(int32_t quarts, bool haut);

void InitialiserPageResultatZentil();
void FinaliserPageResultatZentil();

} // namespace tvl
