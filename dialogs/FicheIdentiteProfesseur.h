#pragma once
// La page des fiches des professeurs de l'écran des données des professeurs : la liste des
// professeurs à gauche, à droite la fiche d'identité du professeur sélectionné (civilité, nom,
// adresse, téléphones, e-mail et ses deux acceptations, NUMEN, photo ; pour l'année en cours les
// classes dont il est professeur principal, son profil, son identifiant et son mot de passe web,
// la consultation du cahier de textes). Chaque champ se saisit en place ; plusieurs professeurs
// sélectionnés reçoivent ensemble les mêmes cases cochées.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclPanel.h"
#include "people/EditeursProfesseurs.h"
#include "platform/vcl/Forms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tvl {

class TFicheAffichageInfosProfesseurIdent : public vcl::TForm {
public:
    explicit TFicheAffichageInfosProfesseurIdent(QWidget* owner = nullptr);

    TVyxPanel* PanelInfosProfesseurIdent;
    TVyxPanel* PanelTitreProfesseurIdent;
    QWidget* PanelProfesseurIdent;
    TVyxPanel* VyxPanelIdentite;
    QLabel* LabelIdentite;
    QComboBox* ComboBoxCivilite;
    TVyxPanel *VyxPanelNom, *VyxPanelPrenoms, *VyxPanelAdresse1, *VyxPanelAdresse2, *VyxPanelAdresse3,
        *VyxPanelAdresse4, *VyxPanelCodePostal, *VyxPanelVille, *VyxPanelTelFixe, *VyxPanelTelPortable,
        *VyxPanelEmail, *VyxPanelNumen;
    QCheckBox *CheckBoxEmail, *CBMailParentsDEleve, *CheckBoxSMS;
    TVyxPanel* VyxPanelPhoto;
    QLabel* ImagePhoto;
    QPushButton* ButtonSelectionPhoto;
    QLabel* LabelAnneeEnCours;
    TVyxPanel* VyxPanelAnneeEnCours;
    QLabel* LabelPrincipalDe;
    TVyxPanel* VyxPanelPrincipalDe;
    QLabel* LabelAutorisation;
    QComboBox* ComboBoxAutorisation;
    QLabel *LabelIdentifiant, *LabelMotDePasse;
    TVyxPanel *VyxPanelIdentifiant, *VyxPanelMotDePasse;
    QCheckBox* CBAutoriseConsultationCDT;

    // Posé pendant qu'on remplit ou vide les champs : les combos et les cases ne stockent rien.
    bool Chargement = false;
    bool AvecPhoto = false;

    void Actualiser();
    // Selon la classe de largeur de la fenêtre : de 1 à 3, le profil monte sur la ligne des classes
    // principales et la fiche se resserre.
    void Disposer();
    // La saisie en place d'un champ ; x : l'abscisse du clic qui a commencé l'enchaînement.
    void Saisir(TVyxPanel* panel, int x);
    void ComboBoxCiviliteChange();
    void ComboBoxAutorisationChange();
    void CheckBoxSMSClick();
    void CheckBoxEmailClick();
    void CBMailParentsDEleveClick();
    void CBAutoriseConsultationCDTClick();
    // Une image choisie (jpg, jpeg, gif ou bmp) devient la photo du professeur ; toute autre
    // extension ne change rien.
    void ImagePhotoDblClick();
    void ButtonSelectionPhotoClick();
    // Le fichier d'image choisi par l'utilisateur, vide s'il abandonne.
    std::function<std::string()> ChoisirFichierPhoto;

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    TVyxPanel* Champ(QWidget* parent, const char* nom);
    QLabel* Libelle(QWidget* parent, const char* cle, int x, int y, int w);
    void Vider();
    void Remplir();
    void AfficherPhoto();
    TVyxPanel* Suivant(TVyxPanel* panel, int x) const;
};

// Le profil d'autorisation des professeurs, dans l'ordre de leurs noms (position gardée).
void RemplirComboAutorisations(QComboBox* combo);
// 0 vide le texte du combo ; sinon l'élément du profil.
void SelectionnerAutorisationDansCombo(uint32_t profil, QComboBox* combo);

// La page 4 de l'écran des données des professeurs.
void OuvrirPageFichesProfesseurs(QWidget* hote);
void FermerPageFichesProfesseurs();
void DisposerPageFichesProfesseurs();
void OuvrirFicheIdentiteProfesseur(QWidget* panel);
void FermerFicheIdentiteProfesseur();
void ActualiserFicheIdentiteProfesseur();
// La fiche ouverte, nulle sinon.
TFicheAffichageInfosProfesseurIdent* FicheIdentiteProfesseur();
// Le panneau de gauche où la page pose la liste des professeurs, nul page fermée.
QWidget* ZoneListeFichesProfesseurs();

void InitialiserFicheIdentiteProfesseur();
void FinaliserFicheIdentiteProfesseur();

} // namespace tvl
