#pragma once
// The absence mail-merge screen: the criteria, the list and the contacts panel put together under
// a title bar with the mode buttons, docked into the attendance tab's page or into the follow-up
// view's third view. Its state (mode, day, kinds, sort pairs, selected events) lives in the rows
// model and the list, so that it survives the screen, which is made again at each opening.
#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

class QCheckBox;

namespace tvl {

class TListePublipostage;
class TVoletContactsPublipostage;
class TVoletCriteresPublipostage;
class TVyxPanel;
class TVyxSpeedButton;
namespace vcl {
class TLabel;
}

class TFicheAffPublipostage : public QWidget {
public:
    explicit TFicheAffPublipostage(QWidget* parent = nullptr);

    TVyxPanel *PanelPublipostage, *PanelTitre, *PanelBoutons;
    vcl::TLabel *LabelTitre, *DTDuJour, *LabelTitreListeAbsence;
    TVyxSpeedButton *BtnAbsenceDuJour, *BtnToutesAbsences, *BtnAbsencesEntreprise;
    TVoletCriteresPublipostage* Criteres;
    TListePublipostage* Liste;
    TVoletContactsPublipostage* Contacts;
    TVyxSpeedButton *BtnPublipostage, *BtnEnvoiSMS;

    void BtnSelectionAbsenceDuJourClick(int tag);
    void BtnPublipostageClick();
    void DTDuJourDblClick();
    void Actualiser();
    void Disposer();
};

// The screen into the host (nothing when it is shown), out of it, refreshed, laid out.
void AfficherPanelPublipostage(QWidget* hote);
void RetirerPanelPublipostage();
void ActualiserListePublipostage();
void RedimensionnerPublipostage();
// The screen while shown, else null.
TFicheAffPublipostage* FichePublipostage();

// The panel title key of a mode, the list title key of a kinds value in that mode.
std::string CleTitrePublipostage(uint8_t mode);
std::string CleTitreListePublipostage(uint8_t mode, uint8_t genres);
// Mode 1's default day: today, or the school year's last day when today is later.
double JourParDefautPublipostage(double aujourdhui, double dernierJour);
// Kinds from the absence-kind choice (0 absences and lateness gives 7); others leave it.
uint8_t GenresDuChoixPublipostage(int choix, uint8_t genres);

void InitialiserEcranPublipostage();
void FinaliserEcranPublipostage();

} // namespace tvl
