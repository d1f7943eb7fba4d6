#pragma once
// The letters and SMS section of the punishment and sanction entry windows: the templates common
// to the records being entered, whether their letter or SMS left, the choice of the templates
// (never for a record whose letter or SMS left) and the SMS to the families. Registered into the
// windows' panels at communication's start.
#include <QWidget>
#include <cstdint>
#include <optional>

#include "schoollife/discipline/SectionEnvoisSaisieDiscipline.h"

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

    void Actualiser();
    void VyxPanelCourrierTypeDblClick();
    void VyxPanelSMSTypeDblClick();
    void SpeedButtonSMSClick();

private:
    bool DroitLettres() const;
    bool DroitSMS() const;
    // The template written to every record entered whose letter (or SMS) has not left.
    void PoserModele(bool sms, uint32_t modele);
};

void InitialiserSectionEnvoisSaisie();
void FinaliserSectionEnvoisSaisie();

} // namespace tvl
