#pragma once
// The letters and SMS section of the punishment and sanction entry windows: the templates common
// to the records being entered, whether their letter or SMS left, the choice of the templates
// (never for a record whose letter or SMS left), the letters' window over the records, and the SMS
// to the families: the template's text in its preview, or a text written in the SMS editor.
// Registered into the windows' panels at communication's start, with the edit menu's letters and
// SMS commands on the screens of the selected pupils' records.
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "schoollife/discipline/SectionEnvoisSaisieDiscipline.h"
#include "tables/communication/SMSDiscipline.h"

class QLabel;
class QToolButton;

namespace tvl {

class TPanneauDateSaisieDiscipline;

// What the section reads of a punishment or a sanction.
struct EnvoisEnregistrementDiscipline {
    uint32_t Eleve = 0, LettreType = 0, SMSType = 0;
    bool CourrierEnvoye = false, SMSEnvoye = false;
};
std::optional<EnvoisEnregistrementDiscipline> LireEnvoisDiscipline(GenreSaisieDiscipline genre, uint32_t numero);

// The letter-template categories offered for a punishment of that kind (the categories as bits:
// punishments plus the kind's own), and for a sanction.
uint32_t CategoriesLettresPunition(uint8_t genrePunition);
constexpr uint32_t kCategoriesLettresSanction = 512;

class TSectionEnvoisSaisie : public QWidget {
public:
    TSectionEnvoisSaisie(GenreSaisieDiscipline genre, TFicheSaisieDiscipline& fiche, QWidget* panneau);

    GenreSaisieDiscipline Genre;
    TFicheSaisieDiscipline& Fiche;
    QLabel* PuceTitrePublipostage;
    QLabel* LabeCourrierType;
    TPanneauDateSaisieDiscipline* VyxPanelCourrierType;
    QLabel* LabelCourrierEnvoye;
    QLabel* ImageCourrierEnvoye;
    QLabel* LabelSMSType;
    TPanneauDateSaisieDiscipline* VyxPanelSMSType;
    QLabel* LabelSMSEnvoye;
    QLabel* ImageSMSEnvoye;
    QToolButton* SpeedButtonPublipostage;
    QToolButton* SpeedButtonSMS;

    // The templates shown: common to the records, else 0.
    uint32_t LettreTypeCommune = 0, SMSTypeCommun = 0;
    // The SMS last written in the SMS editor and the template chosen there.
    std::string MessageSMSSaisi;
    uint32_t SMSTypeSaisi = 0;

    void Actualiser();
    void VyxPanelCourrierTypeDblClick();
    void VyxPanelSMSTypeDblClick();
    void SpeedButtonPublipostageClick();
    void SpeedButtonSMSClick();
    // The edit menu's mail-merge command on the records of the selected pupils: the template
    // chosen first when none is shown, else the letters' window over the screen's selection.
    void CommandePublipostage();
    // The user's rights on this kind's letters and SMS.
    bool DroitLettres() const;
    bool DroitSMS() const;

private:
    // The template written to every record entered whose letter (or SMS) has not left.
    void PoserModele(bool sms, uint32_t modele);
    const char* TitrePublipostage() const;
    // The letters' window over the records being entered.
    void LancerLettres();
    GenreSMSDiscipline GenreSMS() const;
    // The editor's text for the first record, sent behind the interruptible wait window.
    void EnvoyerSMSSaisi(uint32_t numero);
    bool smsPossible_ = false;
};

void InitialiserSectionEnvoisSaisie();
void FinaliserSectionEnvoisSaisie();

} // namespace tvl
