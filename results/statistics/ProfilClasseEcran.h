#pragma once
// The class profile of one level on screen: a grid with one row per category of each rubric and
// two columns per class (count with percentage, average), the class totals under it and the
// category totals beside it. Docked as the profile view of the class results; the user chooses
// the level, the reference subjects, the period (the docked period chooser) and the bands' bounds.
#include <QComboBox>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "results/statistics/ProfilClasseCalcul.h"

namespace tvl {

class TFicheProfilClasse : public vcl::TForm {
public:
    explicit TFicheProfilClasse(QWidget* owner = nullptr);
    ~TFicheProfilClasse() override;

    TVyxPanel* PanelAffichageProfilClasse;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelTitreEtNiveau;
    QComboBox* CBNiveau;
    vcl::TLabel* LabelMatiere;
    QToolButton* BtnSelectionMatiere;
    vcl::TLabel* LabelMatieresChoisies;
    TVyxPanel* VyxPanelComboPeriode;
    TVyxPanel* PanelBoutons;
    TVyxPanel* PanelAffichage;
    TVyxPanel* PanelListes;
    TVyxStringList* ListeProfils;
    TVyxStringList* ListeTotalClasse;
    // Under the grid: the default bands overlap on purpose.
    vcl::TLabel* LabelTranches;
    TVyxPanel* PanelListes1;
    TVyxStringList* ListeTotal;
    // The bands' bound panels, band c at c - 1; made at each docking, freed at each leaving.
    std::array<TVyxPanel*, kNombreTranchesProfil> BornesInf{};
    std::array<TVyxPanel*, kNombreTranchesProfil> BornesSup{};

    TDonneesProfilClasses Donnees;
    // The levels of the combo's items (record numbers), the default level left out.
    std::vector<uint32_t> Niveaux;

    void CBNiveauChange(int index);
    void BtnSelectionMatiereClick();
    void BorneClick(int tranche, bool superieure);
    void DeclarerColonnes();
    void CreerBornes();
    void LibererBornes();
    void PlacerBornes();
};

extern TFicheProfilClasse* FicheProfilClasse;
extern bool ProfilClassesAffiche;
// The item of the level last chosen in the combo.
extern int IndexNiveauProfil;

void AfficherProfilClasses(QWidget* hote);
void RetirerProfilClasses();
void ActualiserProfilClasses(bool recalculerMatieres);
void RetaillerProfilClasses();

// What the cells show, for the screen and its tests.
std::string TexteNombreProfil(int32_t nombre, int32_t diviseur, bool total);
std::string LibelleCategorieProfil(const TDonneesProfilClasses& d, const TLigneProfil& l);
// Over a known establishment's category: its name, " - " and its acronym, at most 39 characters;
// empty for any other row.
std::string BulleEtablissementProfil(const TDonneesProfilClasses& d, const TLigneProfil& l);

void InitialiserEcranProfilClasse();
void FinaliserEcranProfilClasse();

} // namespace tvl
