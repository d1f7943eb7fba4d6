#pragma once
// The simulation definition sub-view: the matrix of the simulations shown against the classes (a
// tick where a simulation applies to a class), the buttons that create, copy and delete them, and
// the subject coefficients of the selected one. Only the connected teacher's simulations (nobody's
// outside teacher mode) can be changed; the others show a padlock.
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheAffichageResultatSimulationDefinition : public vcl::TForm {
public:
    explicit TFicheAffichageResultatSimulationDefinition(QWidget* owner = nullptr);
    ~TFicheAffichageResultatSimulationDefinition() override;

    TVyxPanel* PanelAffichageResultatSimulationDefinition;
    TVyxPanel* PanelListeSimulations;
    TVyxPanel* PanelTitreListeSimulations;
    vcl::TCheckBox* CheckBoxUniquementExtraits;
    TVyxStringList* ListeSimulations;
    TVyxPanel* PanelSimulations;
    vcl::TLabel* LabelSimulations;
    TVyxPanel* PanelBoutons;
    TVyxSpeedButton* BtnNouvelleSimulation;
    vcl::TButton* BtnDupliquerSimulation;
    vcl::TButton* BtnSupprimerSimulation;
    TVyxPanel* PanelListeCoefficients;
    TVyxPanel* PanelTitreListeCoefficients;
    TVyxPanel* PanelLibelleSimulation;
    TVyxStringList* ListeCoefficients;

    QImage CocheVerte, CadenasRouge;

    void FormCreate();
    void DeclarerMatrice();
    void SurSelectionSimulation();
    void AfficherSimulationSelectionnee();
    void ListeSimulationsMouseDown(int x, int y);
    void BtnNouvelleSimulationClick();
    void BtnDupliquerSimulationClick();
    void BtnSupprimerSimulationClick();
    void PanelLibelleSimulationClick();
    void Disposer(int largeur, int hauteur);
    // The selected row made the only selected one of the matrix.
    void MontrerSelection();
};

extern TFicheAffichageResultatSimulationDefinition* FicheAffichageResultatSimulationDefinition;

void OuvrirDefinitionSimulations(QWidget* hote);
void FermerDefinitionSimulations();
void RafraichirDefinitionSimulations();
void RedimensionnerDefinitionSimulations();
bool DefinitionSimulationsOuverte();

void InitialiserDefinitionSimulationsEcran();
void FinaliserDefinitionSimulationsEcran();

} // namespace tvl
