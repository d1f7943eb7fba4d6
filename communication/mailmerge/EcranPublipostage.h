#pragma once
// The absence mail-merge screen: the criteria, the list and the contacts panel put together under
// a title bar with the mode buttons, docked into the attendance tab's page or into the follow-up
// view's third view. Its state (mode, day, kinds, sort pairs, selected events) lives in the rows
// model and the list, the criteria hidden or shown and the contacts wanted in this unit, so that it
// survives the screen, which is made again at each opening.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "communication/mailmerge/CriteresPublipostage.h"

class QCheckBox;
class QComboBox;

namespace tvl {

class TListePublipostage;
class TVoletContactsPublipostage;
class TVyxPanel;
class TVyxSpeedButton;
namespace vcl {
class TLabel;
}

class TFicheAffPublipostage : public QWidget {
public:
    explicit TFicheAffPublipostage(QWidget* parent = nullptr);

    TVyxPanel *PanelPublipostage, *PanelTitre, *PanelPeriode, *PanelBoutons;
    vcl::TLabel *LabelTitre, *DTDuJour, *LabelTitreListeAbsence;
    TVyxSpeedButton *BtnAbsenceDuJour, *BtnToutesAbsences, *BtnAbsencesEntreprise;
    // Mode 4 only: the class and kind combos above the host of the pupil-selection panel.
    TVyxPanel *PanelListeEleveEtClasse, *PanelComboClasse, *PanelListeEleve;
    QComboBox *CBClasses, *ComboBoxAbsence;
    TVyxPanel* PanelListePublipostage;
    TVoletCriteresPublipostage* Criteres;
    TListePublipostage* Liste;
    TVoletContactsPublipostage* Contacts;
    TVyxPanel* PanelBoutonsBas;
    TVyxSpeedButton *BtnPublipostage, *BtnEnvoiSMS, *BtnAffichageParametres;

    void BtnSelectionAbsenceDuJourClick(int tag);
    void BtnAffichageParametresClick();
    void BtnPublipostageClick();
    void BtnEnvoiSMSClick();
    void DTDuJourDblClick();
    void CBClassesChange();
    void PanelPublipostagePreResize();
    void Actualiser();
    void Disposer();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void AjusterHauteurCriteres();
    // After a launch that was not cancelled: the rows it covered selected, the screen refreshed.
    void ApresLancement(const std::vector<uint32_t>& traitees);
};

// The screen into the host (nothing when it is shown), out of it, refreshed, laid out.
void AfficherPanelPublipostage(QWidget* hote);
void RetirerPanelPublipostage();
void ActualiserListePublipostage();
void RedimensionnerPublipostage();
// The screen while shown, else null.
TFicheAffPublipostage* FichePublipostage();
// SMS may be sent from the screen: the base's SMS service on, the right to send SMS about absences,
// the access in modification, the day's mode. Its SMS columns and commands follow it.
bool SMSPublipostagePossible();

// The panel title key of a mode, the list title key of a kinds value in that mode.
std::string CleTitrePublipostage(uint8_t mode);
std::string CleTitreListePublipostage(uint8_t mode, uint8_t genres);
// Mode 1's default day: today, or the school year's last day when today is later.
double JourParDefautPublipostage(double aujourdhui, double dernierJour);
// The kinds shown from the school life's kind of event, at each opening.
void InitialiserGenresPublipostage();
// The mode buttons' panel: (width + 3) for each visible button, plus 3.
int LargeurBoutonsModesPublipostage(const std::vector<int>& largeursVisibles);

void InitialiserEcranPublipostage();
void FinaliserEcranPublipostage();

} // namespace tvl
