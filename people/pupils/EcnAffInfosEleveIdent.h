#pragma once
// La fiche d'identité de l'élève : pour les élèves de la sélection courante, l'identité, l'adresse,
// le portable et l'e-mail, l'identifiant et le mot de passe de l'espace web, la photo et la grille
// des repas de la semaine. Un élève : tout est montré et modifiable avec le droit ; plusieurs : les
// seules valeurs communes (sexe, lieu de naissance, nationalité, repas) ; aucun : la fiche est vide.
// Son panneau principal s'ancre dans l'hôte qu'on lui donne.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QFrame;
class QScrollArea;
class QTabWidget;
class QTableWidget;

namespace tvl {

class TFicheAffichageInfosEleveIdent : public vcl::TForm {
public:
    explicit TFicheAffichageInfosEleveIdent(QWidget* owner = nullptr);
    ~TFicheAffichageInfosEleveIdent() override;

    TVyxPanel* PanelInfosEleveIdent;
    TVyxPanel* PanelTitreEleveIdent;
    QScrollArea* Defilement;
    QWidget* PanelEleveIdent;
    TVyxPanel* VyxPanelIdentite;
    TVyxPanel *VyxPanelNom, *VyxPanelPrenoms, *VyxPanelPrenom2, *VyxPanelPrenom3, *VyxPanelDateNaissance;
    QComboBox *CBLieuNaissance, *CBNationalite, *CBPays1;
    QPushButton *BtnLieuNaissance, *BtnNationalite, *BtnNationalite1;
    QRadioButton *RBMasculin, *RBFeminin;
    QCheckBox* CBEleveMajeur;
    TVyxPanel* VyxPanelNumeroNational;
    TVyxPanel *VyxPanelIdentifiant, *VyxPanelMotDePasse;
    TVyxPanel* VyxPanelAdresse;
    TVyxPanel *VyxPanelAdresse1, *VyxPanelAdresse2, *VyxPanelAdresse3, *VyxPanelAdresse4, *VyxPanelCP1, *VyxPanelVille1,
        *VyxPanelEmail1;
    QLineEdit* MaskPortable1;
    TVyxPanel* VyxPanelPhoto;
    QLabel* ImagePhoto;
    QPushButton* ButtonSelectionPhoto;
    TVyxPanel* VyxPanelScolarite;
    TVyxPanel *VyxPanelDateDEntree, *VyxPanelDateDeSortie;
    // Les niveaux du B2i et de l'ASSR (0 à 3), le redoublement et la formation de l'année.
    QComboBox *CBB2I, *CBASSR, *CBFormationAC;
    QCheckBox* CBEleveRedoublant;
    // L'avis de sortie d'un élève qui a une date de sortie, au-dessus de la fiche.
    TVyxPanel* PanelSortieEtablissement;
    // La semaine des repas : une ligne par jour ouvert, le jour, le midi, le soir.
    QTableWidget* ListeRegimeHebdomadaire;
    QLabel *LabelDateDEntree, *LabelDateDeSortie;
    QLabel* LabelDernierEtablissement;
    QComboBox* CBDernierEtablissement;
    QPushButton* BtnDernierEtablissement;
    QFrame *SeparateurScolarite, *SeparateurAnneeEnCours, *SeparateurAnneePrecedente;
    QTabWidget* PageControlAnnees;
    QWidget *TabSheetAnneeEnCours, *TabSheetAnneePrecedente;
    QLabel *LabelClasseAC, *LabelGroupes, *LabelB2i, *LabelASSR, *LabelFormationAC, *LabelOptions, *LabelQualite,
        *LabelStatutEleve;
    // Les classes de l'année de l'élève seul, puis les groupes de la classe choisie, avec leurs dates.
    QTableWidget *ListeClasses, *ListeGroupes;
    // Les douze options de l'année de l'élève seul ; celles de l'année précédente communes à la sélection.
    QTableWidget *ListeOptions, *ListeOptionsAnneePrecedente;
    QCheckBox* CBTitulaireAFPS;
    QPushButton* BtnFormationAC;
    QComboBox *CBQualite, *CBStatutEleve;
    QPushButton *BtnQualite, *BtnStatutEleve;
    QLabel *LabelFormationAP, *LabelClasseAP, *LabelOptionsAP, *LabelEtablissementAP;
    QComboBox *CBFormationAP, *CBClasseAP, *CBEtablissementAP;
    QPushButton *BtnFormationAP, *BtnClasseAP, *BtnEtablissementAP;
    // Le régime commun offre au moins un repas : la semaine des repas est montrée.
    bool RegimeHebdomadaireAffiche = false;

    // Une ligne de classe ou de groupe : l'élément, l'entrée et la sortie bornées à l'année.
    struct LigneDatee {
        uint32_t Element = 0;
        double Entree = 0, Sortie = 0;
    };
    std::vector<LigneDatee> LignesClasses, LignesGroupes;
    // Par rang (1 à 12) : 0 aucune option, -1 les élèves diffèrent, sinon la matière de tous.
    std::array<int64_t, 13> OptionsAnneePrecedenteCommunes{};

    bool MiseAJour = false;
    bool PhotoAffichee = false;
    // La hauteur d'un champ d'une ligne (16 à 21) et d'une légende (12 à 13), selon la place.
    int HauteurChamp = 21, HauteurLibelle = 13;
    // Chaque légende et le champ sous lequel elle se place.
    std::vector<std::pair<QLabel*, QWidget*>> Legendes;
    // Le fichier image choisi pour l'import ; vide : abandon. Par défaut le dialogue d'ouverture.
    std::function<std::string()> ChoisirFichierPhoto;

    void Rafraichir();
    void ImagePhotoDblClick();
    void ButtonSelectionPhotoClick();
    void RBSexeClick(bool feminin);
    void MaskPortable1Exit();
    // Le lieu de naissance ou la nationalité de chaque élève sélectionné, le pays de l'adresse du seul
    // élève, par leur liste de choix.
    void BtnLieuNaissanceClick();
    void BtnNationaliteClick();
    void BtnNationalite1Click();
    // Les hauteurs des champs et des légendes baissent d'un pixel à la fois tant que la fiche ne tient
    // pas dans cette hauteur, jusqu'à 16 et 12.
    void AjusterHauteurs(int hauteur);
    // Les dates d'entrée et de sortie des élèves sélectionnés, choisies dans le petit calendrier ouvert
    // sur la date du premier ; « Aucune date » la retire.
    void VyxPanelDateDEntreeDblClick();
    void VyxPanelDateDeSortieDblClick();
    // Un champ de scolarité posé sur chaque élève sélectionné ; seuls les élèves changés restent
    // sélectionnés (un élève qui avait déjà la formation ou le niveau B2i choisi n'est pas changé).
    void ChangerScolarite(int champ, uint32_t valeur);
    // Place les champs pour la largeur du panneau principal.
    void Disposer();

    void ActualiserListeClasses();
    void ActualiserListeGroupes();
    void ActualiserListeOptions();
    void ActualiserListeOptionsAnneePrecedente();
    void InitialiserListeOptionsAnneePrecedente();
    void InitialiserListeRegimeHebdomadaire();
    void ActualiserListeRegimeHebdomadaire();
    void CalculerOptionsAnneePrecedenteCommunes();
    void ModifierOptionAnneePrecedenteEleveCourant(uint32_t matiere, int rang);
    void AfficherAnneePrecedenteCommune();
    void CBDernierEtablissementChange();
    void BtnDernierEtablissementClick();
    void CBTitulaireAFPSClick();
    void CBQualiteChange();
    void BtnQualiteClick();
    void CBStatutEleveChange();
    void BtnStatutEleveClick();
    void BtnFormationACClick();
    void CBFormationAPChange();
    void BtnFormationAPClick();
    void CBClasseAPChange();
    void BtnClasseAPClick();
    void CBEtablissementAPChange();
    void BtnEtablissementAPClick();
    void ListeClassesSurSuppression();
    void ListeGroupesSurSuppression();
    // Les dates d'une ligne de classe ou de groupe (colonne 2 entrée, 3 sortie) par son dialogue.
    void ModifierDateLigneClasse(int ligne, int colonne);
    void ModifierDateLigneGroupe(int ligne, int colonne);
    // Une option de l'année (ligne 0 à 11) choisie dans la liste des matières.
    void ModifierOption(int ligne);
    void ModifierOptionAnneePrecedente(int ligne);
    // Un repas (colonne 1 midi, 2 soir) d'un jour de la semaine des repas, basculé pour la sélection.
    void BasculerRepasRegimeHebdomadaire(int colonne, int ligne);
    // Les tailles des listes selon la classe de largeur et de hauteur de la fenêtre principale.
    void DimensionnerListesScolarite();
    void VyxPanelAnneeEnCoursPreResize();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    TVyxPanel* Champ(QWidget* parent, const char* nom);
    QLabel* Libelle(QWidget* parent, const std::string& texte, int x, int y, int w);
    void Vider();
    void AfficherEleveIdent();
    void AfficherValeursCommunesEleves();
    void RemplirCombos();
    void RemplirRepas();
    // Les saisies en place des champs de texte ; Entrée ou Tab enchaîne l'adresse jusqu'à l'e-mail.
    void SaisirChamp(TVyxPanel* panel);
    void SaisirDateNaissance();
    void SaisirIdentifiant();
    void SaisirMotDePasse();
    void ComboChange(QComboBox* combo);
    void CaseRepasClic(int ligne, int colonne);
    void ConstruireScolarite();
    void ConnecterScolarite();
    void AfficherScolariteEleve();
    void AfficherScolariteCommune();
    void RemplirCombosScolarite();
    void ChangerReference(int champ, uint32_t valeur);
    int DisposerScolarite(int y, int largeur);
    int ClasseLargeurFiche() const;
};

// L'instance ancrée, nulle sinon.
TFicheAffichageInfosEleveIdent* FicheAffichageInfosEleveIdent();
bool InfosEleveIdentAncree();
void DisposerInfosEleveIdent(QWidget* hote);
void RetirerInfosEleveIdent();
void ReconstruireInfosEleveIdent();
void RafraichirInfosEleveIdent();
// Reconstruit la liste de ressources d'où viennent les élèves sélectionnés.
void ActualiserListeRessourcesCourante();
void SignalerEleveExisteDeja();
// Les commandes du menu sur la photo de l'élève sélectionné : l'import (quand on peut changer les
// photos) et la retouche (tant que la fiche montre une photo).
void InscrireCommandesPhotoEleve();

// La date d'entrée de chaque élève sélectionné (0 aucune), sans effet sur ses classes et groupes.
// La sélection ne garde que les élèves changés.
void ModifierDateEntreeEleves(double date);
// La date de sortie de chaque élève sélectionné (0 aucune) ; une date antérieure à sa dernière note
// devient celle de cette note. Avec `repercuter`, sa dernière classe de l'année et ses groupes
// finissent ce jour-là, ou à la fin de l'année pour 0. La sélection ne garde que les élèves changés.
void ModifierDateSortieEleves(bool repercuter, double date);
// Un champ (ChampEleve) de chaque élève sélectionné ; la sélection ne garde que les élèves changés.
void ModifierChampEleves(int champ, uint32_t valeur);

// Un repas (1 midi, 2 soir) d'un jour (0 lundi) basculé pour chaque élève sélectionné, d'après l'état
// de la case (1 aucun ne le prend, 2 tous, 3 certains) : pris quand l'état était 1, sinon retiré.
// Seul ce repas change chez chacun. Faux quand la sélection est vide.
bool BasculerRepasEleveSurGrille(int repas, int jour, uint8_t etatCase);
// L'état de la case d'un repas d'un jour pour les élèves sélectionnés : 1, 2 ou 3 ; 0 sans élève.
uint8_t EtatRepasSelection(int repas, int jour);

} // namespace tvl
