#pragma once
// Les fiches d'identité des personnels et des inspecteurs, à droite de leurs listes : l'identité du
// membre sélectionné, chaque champ saisi en place et enchaîné au suivant par Entrée ou Tab. Pour le
// personnel, plusieurs membres sélectionnés ne reçoivent ensemble que les cases (SMS, e-mail,
// sanction) ; l'inspecteur a en plus son espace académique : identifiant et mot de passe web, et les
// professeurs qu'il peut inspecter (ceux de ses disciplines).
#include <QWidget>
#include <cstdint>
#include <string>
#include <initializer_list>
#include <vector>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tvl {

class TVyxStringList;

// Ce que les deux fiches partagent : le titre, la boîte d'identité et ses champs.
class TFicheIdentiteAgent : public vcl::TForm {
public:
    TFicheIdentiteAgent(bool inspecteur, QWidget* owner);
    const bool Inspecteur;
    TVyxPanel* PanelInfosIdent; // le panneau principal, posé dans la page
    TVyxPanel* PanelTitre;
    QWidget* PanelIdent;
    QLabel* LabelIdentite;
    TVyxPanel* VyxPanelIdentite;
    QComboBox* ComboBoxCivilite;
    TVyxPanel *VyxPanelNom, *VyxPanelPrenoms, *VyxPanelAdresse1, *VyxPanelAdresse2, *VyxPanelAdresse3,
        *VyxPanelAdresse4, *VyxPanelCodePostal, *VyxPanelVille, *VyxPanelTelFixe, *VyxPanelTelPortable, *VyxPanelEmail;
    std::vector<QLabel*> Libelles;
    // Posé pendant qu'on remplit les contrôles : les combos et les cases ne stockent rien.
    bool Chargement = false;

    virtual void Actualiser() = 0;
    virtual void Disposer() = 0;
    void Saisir(TVyxPanel* panel);
    void ComboBoxCiviliteChange();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    TVyxPanel* Champ(QWidget* parent, const char* nom, int x, int y, int w);
    QLabel* Libelle(QWidget* parent, const std::string& cle, int x, int y, int w);
    // La vue de ressources de la liste voisine et sa sélection.
    int Vue() const;
    uint32_t Nombre() const;
    bool AllerAuPremier() const;
    void ActualiserListe();
    void TitreSelon(uint32_t n, const char* clePlusieurs, const char* cleAucun);
    void ViderChamps();
    void RemplirChamps();
    // Civilité, nom, prénoms, adresse, téléphones et e-mail, avec les champs propres à la fiche.
    void ActiverChamps(bool actif, std::initializer_list<QWidget*> propres);
    virtual TVyxPanel* Suivant(TVyxPanel* p) const = 0;
    // Login et mot de passe de l'inspecteur ; False pour un autre champ.
    virtual bool SaisirAcademie(TVyxPanel*) { return false; }
};

class TFicheAffichageInfosPersonnelIdent : public TFicheIdentiteAgent {
public:
    explicit TFicheAffichageInfosPersonnelIdent(QWidget* owner = nullptr);
    TVyxPanel* PanelPersonnelIdent() const { return static_cast<TVyxPanel*>(PanelIdent); }
    QCheckBox *CheckBoxSMS, *CheckBoxEmail, *CheckBoxAutorisationSanction;
    QLabel* LabelFonction;
    QComboBox* ComboBoxFonction;
    QPushButton* BtnFonction;
    // Les fonctions des éléments du combo (l'élément 0 : aucune).
    std::vector<uint32_t> Fonctions;

    void Actualiser() override;
    void Disposer() override;
    void ComboBoxFonctionChange();
    void BtnFonctionClick();
    void CheckBoxSMSClick();
    void CheckBoxEmailClick();
    void CheckBoxAutorisationSanctionClick();

private:
    TVyxPanel* Suivant(TVyxPanel* p) const override;
    void RemplirComboFonction(uint32_t fonction);
};

class TFicheAffichageInfosInspecteurIdent : public TFicheIdentiteAgent {
public:
    explicit TFicheAffichageInfosInspecteurIdent(QWidget* owner = nullptr);
    QWidget* PanelEspaceAcademie;
    QLabel* LabelAcademie;
    TVyxPanel* VyxPanelAcademie;
    QWidget* PanelIdentification;
    TVyxPanel *VyxPanelIdentifiant, *VyxPanelMotDePasseInternet;
    QLabel* LabelProf;
    TVyxStringList* ListeProfesseurs;
    // Les professeurs inspectables : (nom, professeur), triés par nom puis par professeur.
    std::vector<std::pair<std::string, uint32_t>> Professeurs;

    void Actualiser() override;
    void Disposer() override;
    void RemplirListeProfesseursInspectables();

private:
    TVyxPanel* Suivant(TVyxPanel* p) const override;
    bool SaisirAcademie(TVyxPanel* p) override;
};

// La page du personnel (page 2 de l'écran des données du personnel) et celle de l'inspecteur.
void OuvrirFicheIdentitePersonnel(QWidget* panel);
void FermerFicheIdentitePersonnel();
void ActualiserFicheIdentitePersonnel();
TFicheAffichageInfosPersonnelIdent* FicheIdentitePersonnel();
void OuvrirFicheIdentiteInspecteur(QWidget* panel);
void FermerFicheIdentiteInspecteur();
void ActualiserFicheIdentiteInspecteur();
TFicheAffichageInfosInspecteurIdent* FicheIdentiteInspecteur();

void FinaliserFichesIdentiteAgents();

} // namespace tvl
