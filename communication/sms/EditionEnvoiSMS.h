#pragma once
// Writing an SMS, or taking it from a template, and sending it to a selection of pupils' families,
// teachers, guardians, internship supervisors or staff: who receives it follows the screen shown and
// its selection; the dialog shows how many can be reached and how many cannot, and lends the
// templates' list and editor of the templates page. Only those counted as reachable are sent to.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"

class QGroupBox;

namespace tvl {

class TFicheSMSType;

// The recipient kinds of the dialog: supervisors, teachers, pupils (their guardians), guardians, staff.
enum : uint8_t {
    kRessourceSMSMaitresDeStage = 0,
    kRessourceSMSProfesseurs = 2,
    kRessourceSMSEleves = 5,
    kRessourceSMSResponsables = 6,
    kRessourceSMSPersonnels = 8,
};

// The screen the selection is read from.
enum class EcranSMS : uint8_t { Autre, GrilleAbsences, Classes, Groupes, Professeurs, Responsables, MaitresDeStage, Personnels };
EcranSMS EcranSMSCourant();

// How many of each kind are selected, and how many pupils are extracted.
struct SelectionsSMS {
    uint32_t Eleves = 0, Classes = 0, Groupes = 0, Professeurs = 0, Responsables = 0, MaitresDeStage = 0, Personnels = 0;
    uint32_t ElevesExtraits = 0;
};
// The selection kind (0 to 12) for the screen and its selections. A pupil screen with no pupil
// selected nor extracted gives 0, the selected pupils (none): nobody, never a wider kind kept from
// another screen.
uint8_t GenreSelectionSMSPour(EcranSMS ecran, const SelectionsSMS& selections);

// The program-wide state of the sending: the selection kind kept from one use to the next, the
// recipients (pupils, teachers, guardian rows of the guardians list, supervisors or staff) and the
// three counters of their kind.
extern uint8_t GenreSelectionSMS;
extern LongSet DestinatairesSMS;
extern uint32_t NombreSMSAEnvoyer, NombreSansSMS, NombreSMSInvalides;

void DeterminerGenreSelectionSMS();
void ConstruireDestinatairesSMS();

class TFicheEditionEtEnvoiSMS : public vcl::TForm {
public:
    TFicheEditionEtEnvoiSMS();
    ~TFicheEditionEtEnvoiSMS() override;

    uint8_t GenreRessourceSMS = kRessourceSMSEleves;
    TFicheSMSType* FicheSMSType = nullptr;

    QWidget* PanelChoixSelection;
    QGroupBox* GroupBoxChoixEleve;
    QRadioButton* RdBtnSelection;
    QRadioButton* RdBtnExtrait;
    QRadioButton* RdnBtnElevesSelectionnes;
    QRadioButton* RdBtnTousLesEleves;
    QWidget* PanelInfosSelection;
    QLabel* PanelElevesSelectionnes;
    QLabel* LabelElevesErreur;
    QWidget* PanelExtraireResp;
    QPushButton* BtnExtaireResp;
    QWidget* PanelEditionSMS;
    QWidget* PanelBoutons;
    QPushButton* BtnAnnuler;
    QPushButton* BtnEnregistrerEtEnvoyer;
    QPushButton* BtnEnvoyerSMS;

    void FormShow();
    void RdBtnClick(QRadioButton* bouton);
    void BtnEnvoyerSMSClick();
    void BtnEnregistrerEtEnvoyerClick();
    // The panels placed from the top as they are shown, the editing panel taking what is left.
    void Disposer();
    // The editor's text as it is sent: 1252 bytes, each line break CR LF.
    std::string TexteSMS() const;

private:
    bool TexteAcceptable();
};

// The dialog while it is shown (null otherwise).
TFicheEditionEtEnvoiSMS* FicheEditionEtEnvoiSMS();

void ActualiserInfosSelectionSMS();

// The dialog: 1 sent (texte and smsType given back), 3 the wrong numbers to extract, anything else
// cancelled (texte empty, smsType 0). The template smsType names on entry is shown first when the
// list has it. With a pupil given (kind 5) or on the absence grid there is no choice of selection,
// and the text comes back merged for the pupil.
int EditerEtEnvoyerSMS(uint8_t genre, uint32_t eleve, uint32_t nombreDestinataires, uint32_t aEnvoyer, uint32_t sansSMS,
                       uint32_t invalides, uint32_t& smsType, std::string& texte);

void EnvoyerSMSEleves();
void EnvoyerSMSProfesseurs();
void EnvoyerSMSPersonnels();
void EnvoyerSMSResponsables();
void EnvoyerSMSMaitresDeStage();
// The sender of the screen shown.
void EnvoyerSMSSelectionCourante();

} // namespace tvl
