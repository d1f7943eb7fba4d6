#pragma once
// L'onglet des préférences de la fenêtre des paramètres : sauvegarde automatique, bases des
// professeurs, données des autres professeurs, impression, affichage des résultats, messages,
// correcteur et fiche brevet. Chaque contrôle écrit aussitôt ; fermer l'onglet n'écrit rien de plus.
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/vcl/Forms.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace tvl {

// Les réglages de l'utilisateur que tient le bloc « Preferences » de son fichier de réglages.
struct ReglagesPreferences {
    bool MasquerMessages = false;   // les confirmations ne sont pas montrées
    bool CorrectionAuto = true;     // le correcteur travaille pendant la frappe
    uint8_t OptionExportBrevet = 0; // 0 non, 1 oui, 2 oui et fiches sans ces moyennes admises
};
extern ReglagesPreferences Preferences;

// Le délai de sauvegarde d'un rang de la liste : (rang + 1) × 5 minutes, en millisecondes.
int32_t DelaiSauvegardeMs(int rang);
// Le seuil de pages saisi : vide quand il est pris, sinon le message qui le refuse.
std::string RefusSeuilPages(const std::string& texte);

class TFichePreference : public vcl::TForm {
public:
    explicit TFichePreference(QWidget* owner = nullptr);

    QWidget* PanelPreference;
    QTabWidget* OngletPreference;
    QWidget* TabGeneral;
    QWidget* TabResultats;
    QWidget* TabBrevet;

    QGroupBox* GroupeSauvegarde;
    QCheckBox* SauvegardeAutomatic;
    QComboBox* ComboDelaiSauvegarde;
    QGroupBox* GroupeBasesProfesseur;
    QCheckBox* CheckBoxNomFichierDOS;
    QCheckBox* CBCompresserFichierDeNotes;
    QLineEdit* EditEMail;
    QGroupBox* GroupeAutresProfesseurs;
    QCheckBox* CBMasquer;
    QGroupBox* GroupeImpression;
    QCheckBox* CheckBoxImpAvecAlarmeSurNbPages;
    QLineEdit* EditImpSeuilAlarmeNbPagesEleve;

    QGroupBox* GroupeZentils;
    QCheckBox* CheckBoxMasquerZentil;
    QGroupBox* GroupeMoyennes;
    QCheckBox* CheckBoxAfficherMoyenneGenerale;
    QCheckBox* CheckBoxImprimerMoyenneGenerale;
    QGroupBox* GroupeCouleur;
    QCheckBox* CheckBoxAlternanceCouleur;
    QWidget* PanelCouleur;
    QGroupBox* GroupeEleves;
    QCheckBox* CBActivationGestionEntreprise;
    QGroupBox* GroupeMessages;
    QCheckBox* CheckBoxMessages;
    QGroupBox* GroupeCorrecteur;
    QCheckBox* CheckBoxAutoSpelling;

    QRadioButton* RBAfficherMS;
    QRadioButton* RBAfficherAcquis;
    QCheckBox* CBOption1;
    QCheckBox* CBOption2;

    int SousPage = 1;
    // Sélectionne la sous-page retenue, « Affichages » quand la sienne est cachée.
    void SelectionnerSousPage();

private:
    bool remplissage_ = false;
    std::string seuil_;
    void AppliquerVisibilite();
    void Remplir();
    void CouleurPanneau();
    void ChoisirCouleur();
    void SaisirEmail();
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

extern TFichePreference* FichePreference;

int32_t OuvrirOngletPreferences(QWidget* hote, int32_t sousPage, bool drapeau);
void FermerOngletPreferences();

void InitialiserPreferences();
void FinaliserPreferences();

} // namespace tvl
