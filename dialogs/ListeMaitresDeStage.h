#pragma once
// Les maîtres de stage : la liste (sous-vue de ressources 7), modifiable par un administrateur en
// modification, filtrée par la classe de leurs stagiaires ; l'écran de données de la page Maîtres
// de stage de l'onglet des données, qui montre les élèves suivis par les maîtres choisis.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/LignesMaitresDeStage.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"

class QComboBox;
class QLabel;

namespace tvl {

class TVyxSpeedButton;

class TFicheListeMaitreDeStage : public vcl::TForm {
public:
    explicit TFicheListeMaitreDeStage(QWidget* owner = nullptr);
    ~TFicheListeMaitreDeStage() override;
    TVyxPanel* PanelDonneeMaitreDeStage;
    TVyxPanel* PanelTitreMaitreDeStage;
    TVyxPanel* TitreSelectionListeMaitreDeStage;
    TVyxSpeedButton* SButtonEditerColonnesEleves;
    TVyxPanel* TitreListeMaitreDeStage;
    vcl::TLabel* LabelMaitreDeStage;
    QLabel* LabelClasse;
    QComboBox* CBClasses;
    TVyxPanel* PanelDetailMaitreDeStage;
    TVyxPanel* PanelListeMaitreDeStage;
    TVyxSortedStringList* ListeMaitreDeStage;
    TVyxPanel* PanelStagiaires;

    struct Ligne {
        std::string Cle1, Cle2;
        uint32_t Maitre = 0;
    };
    std::vector<Ligne> Lignes;
    // Les classes des entrées du combo (0 pour « Toutes » et « Aucune »).
    std::vector<uint32_t> ClassesCombo;
    std::string ColonneTri = "ColMaitreDeStageNom";
    bool Active = false, TableExiste = false, Modifiable = false;
    // Nom et prénoms tapés sur la ligne de création.
    std::string NomEnSaisie, PrenomsEnSaisie;

    void Activer(QWidget* hote);
    void Desactiver();
    void Reconstruire();
    void CalculerCles();
    void Memoriser(LongSet& ensemble);
    void Retablir(const LongSet& ensemble);
    void SelectionModifiee();
    void Disposer();
    void AfficherInfos();
    bool AllerALigne(int r);
    int LigneDe(uint32_t maitre) const;
    void SelectionnerTous();
    // Le choix des colonnes, sauf pendant une saisie en place, que le clic ne fait que clore.
    void SButtonEditerColonnesElevesClick();

private:
    void DeclarerColonnes();
    void RemplirCombo();
    void Remplir();
};

TFicheListeMaitreDeStage* FicheListeMaitresDeStage();
void ReconstruireListeMaitresDeStage();
void AppliquerCatalogueColonnesMaitresDeStage();
void SelectionnerTousMaitresDeStage();
void AdapterListeMaitresDeStage();

// L'écran de données et sa page des élèves.
class TFicheAffichageListeDesEleves : public vcl::TForm {
public:
    explicit TFicheAffichageListeDesEleves(QWidget* owner = nullptr);
    TVyxPanel* PanelListeDesEleves;
    TVyxPanel* PanelTitreListeEleves;
    TVyxSortedStringList* ListeEleves;
    TVyxPanel* PanelPasDeLiens;
    vcl::TLabel* LabelPasDeLiens;
    struct LigneEleve {
        uint32_t Eleve = 0;
        std::string Nom, Prenom, Classe, NumeroNational;
        double Naissance = 0;
        bool Redoublant = false;
    };
    std::vector<LigneEleve> Lignes;
};

// L'écran de données : le panneau où les sous-pages se posent et, cachée, la rangée de leurs trois
// boutons (1 la liste des maîtres, 2 les élèves, 3 les statistiques).
class TFicheAffichageDonneeMaitreDeStage : public vcl::TForm {
public:
    explicit TFicheAffichageDonneeMaitreDeStage(QWidget* owner = nullptr);
    TVyxPanel* PanelDonneeMaitreDeStage;
    TVyxPanel* PanelBoutonsDonneeMaitreDeStage;
    TVyxSpeedButton* BtnAfficherListeMaitreDeStage;
    TVyxSpeedButton* BtnAfficherListeMDSEleve;
    TVyxSpeedButton* BtnAfficherListeMDSStatistique;
    // La sous-page du bouton, sauf pendant une saisie en place, que le clic ne fait que clore.
    void BtnAfficherClick(TVyxSpeedButton* bouton);
    // Le bouton d'une sous-page 1 à 3, nul sinon.
    TVyxSpeedButton* Bouton(int page) const;
};
TFicheAffichageDonneeMaitreDeStage* FicheDonneeMaitreDeStage();

void ActiverDonneeMaitreDeStage(QWidget* hote);
void DesactiverDonneeMaitreDeStage();
void RafraichirDonneeMaitreDeStage(bool reconstruire);
void AdapterDonneeMaitreDeStage();
void ChoisirPageDonneeMaitreDeStage(int page, int32_t argument);
void InitialiserPagesDonneeMaitreDeStage();
int PageDonneeMaitreDeStageCourante();
// La sous-page 1 : la vue des maîtres elle-même.
class TFicheAffichageListeMaitreDeStage : public vcl::TForm {
public:
    explicit TFicheAffichageListeMaitreDeStage(QWidget* owner = nullptr);
    TVyxPanel* PanelListeMaitreDeStage;
};
void ActiverListeMaitresDeStageDonnee(QWidget* hote);
void DesactiverListeMaitresDeStageDonnee();
void AdapterListeMaitresDeStageDonnee();

void ActiverListeDesEleves(QWidget* hote);
void DesactiverListeDesEleves();
void RafraichirListeDesEleves(bool reconstruire);
void AdapterListeDesEleves();
TFicheAffichageListeDesEleves* FicheListeDesEleves();

void InitialiserListeMaitresDeStage();
void FinaliserListeMaitresDeStage();

} // namespace tvl
