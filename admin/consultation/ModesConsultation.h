#pragma once
// Les deux modes de consultation d'une base : pour chacun un mot de passe et les fonctionnalités
// qu'il laisse voir. L'écran travaille sur des copies ; ce qui est gardé se décide à sa fermeture,
// dans un crochet de mise à jour, comme la remise à zéro de son bouton du mode 1.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "admin/AccesDroits.h"
#include "basefile/EnteteBase.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QGroupBox;
class QSpinBox;

namespace tvl {

class TVyxSpeedButton;

// Le mot de passe codé d'un mode tel que la base le range (un octet de longueur, 16 caractères) :
// un timbre choisi pour que ses 16 caractères passent par les deux formes du fichier (aucun octet
// nul, le premier au-delà de 16).
std::array<uint8_t, 17> CoderMotDePasseModeConsultation(const std::string& clair);
// Le mot de passe en clair d'un mode rangé ; vide pour un mode inactif.
std::string MotDePasseModeConsultation(int mode);

// Les fonctionnalités des deux modes remises à zéro : celles du mode 1 permises, du mode 2 refusées,
// 0 semaine avant et 1 après ; statistiques et semaine seule gardées.
void RemettreFonctionnalitesModesConsultation(std::array<ModeConsultation, 2>& modes);
// Les deux modes de la base courante remis à zéro, mots de passe vides, dans un crochet ; la base
// est marquée modifiée. Faux : refusé en consultation, rien n'a changé.
bool ModesConsultationParDefaut();

struct TControlesModeConsult {
    QGroupBox* GroupBoxMode = nullptr;
    vcl::TLabel* LabelControleAcces = nullptr;
    vcl::TLabel* LabelMotDePasse = nullptr;
    vcl::TLabel* LabelConfirmation = nullptr;
    vcl::TLabel* LabelFonctionnalites = nullptr;
    vcl::TCustomEdit* EditPassword = nullptr;
    vcl::TCustomEdit* EditConfirm = nullptr;
    vcl::TCheckBox* CheckBoxInfoEleve = nullptr;
    vcl::TCheckBox* CheckBoxZentil = nullptr;
    vcl::TCheckBox* CheckBoxBulletin = nullptr;
    vcl::TCheckBox* CheckBoxImpression = nullptr;
    vcl::TCheckBox* CheckBoxImprBulletin = nullptr;
    vcl::TCheckBox* CheckBoxOrientation = nullptr;
    vcl::TCheckBox* CheckBoxPunitionSanction = nullptr;
    QGroupBox* GroupBoxAbsencesRetards = nullptr;
    vcl::TCheckBox* CBToutesLesAbsences = nullptr;
    vcl::TCheckBox* CBAbsencesSemaine = nullptr;
    vcl::TLabel* LabelAvant = nullptr;
    vcl::TLabel* LabelApres = nullptr;
    QSpinBox* UpDownAvant = nullptr;
    QSpinBox* UpDownApres = nullptr;
    vcl::TCheckBox* CBAutoriserStatistiques = nullptr;

    // Les copies de travail et les trois états.
    std::string MotDePasse;
    TFonctionnalitesModeConsultation Fonctionnalites;
    bool Actif = false;
    bool ConfirmationOuverte = false;
    bool FonctionnalitesOuvertes = false;
};

class TFicheModeConsult : public vcl::TForm {
public:
    explicit TFicheModeConsult(QWidget* owner = nullptr);

    QGroupBox* GroupBoxConsultSansMotDePasse;
    vcl::TLabel* LabelModeProvisoire;
    TVyxSpeedButton* ButtonMode1;
    TVyxSpeedButton* ButtonMode2;
    TVyxSpeedButton* BtnFermer;
    std::array<TControlesModeConsult, 2> Modes;

    bool Complet(int mode) const { return Modes[size_t(mode)].FonctionnalitesOuvertes; }
    void DefinirActif(int mode, bool actif);
    void DefinirConfirmation(int mode, bool ouverte);
    void DefinirFonctionnalites(int mode, bool ouvertes);
    void ButtonMode1Click();
    void ButtonMode2Click();
    void EditPasswordChange(int mode);
    void EditPasswordKeyPress(int mode);
    void EditConfirmChange(int mode);
    void EditConfirmKeyPress(int mode);
    void EditConfirmExit(int mode);
    void CheckBoxFonctionnalitesClick(int mode, vcl::TCheckBox* boite);
    void UpDownClick(int mode, bool avant);
    void FermerModeSiIncomplet(int mode);
    void FormClose();

private:
    bool initialisation_ = false;
    // Les deux modes que la fiche donne à `s` ; vrai quand quelque chose y change.
    bool Reporter(std::array<ModeConsultation, 2>& s) const;
    void ConstruireMode(int mode);
    void EvaluerImpressionBulletins(int mode);
    void Compteurs(int mode, bool actifs, bool noirs);
    void Defaut(bool fermer);
};

extern TFicheModeConsult* FicheModeConsult;

void OuvrirModesConsultation();

void InitialiserModesConsultation();
void FinaliserModesConsultation();

} // namespace tvl
