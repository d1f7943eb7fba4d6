#pragma once
// The simulations' container of the results screen, with its two sub-views chosen by two buttons:
// the results (every pupil's simulated averages for the class chosen in the classes view) and the
// definition of the simulations.
#include <QWidget>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheAffichageResultatSimulationVisualisation : public vcl::TForm {
public:
    explicit TFicheAffichageResultatSimulationVisualisation(QWidget* owner = nullptr);
    ~TFicheAffichageResultatSimulationVisualisation() override;

    TVyxPanel* PanelAffichageResultatSimulationVisualisation;
    TVyxPanel* PanelTitreNote;
    TVyxSpeedButton* BtnParam;
    TVyxPanel* PanelGrilleNote;
    TVyxStringList* ListeEleves;
    TVyxPanel* PanelAffichageMoyenne;
    TVyxStringList* ListeMoyennes;
    TVyxPanel* PanelMoyenne;
    vcl::TLabel* LabelMessageJeuNonStandard;
    // The small panel that a right click on a simulation's title shows until the button goes up.
    TVyxPanel* PanelBulle;
    // The pupil clicked (record number), 0 none.
    uint32_t EleveChoisi = 0;

    void ListeElevesMouseDown(vcl::TMouseButton bouton, int x, int y);

    void DeclarerListes();
    void Disposer(int largeur, int hauteur);
};

class TFicheAffichageResultatSimulation : public vcl::TForm {
public:
    explicit TFicheAffichageResultatSimulation(QWidget* owner = nullptr);
    ~TFicheAffichageResultatSimulation() override;

    TVyxPanel* PanelResultatSimulation;
    TVyxPanel* PanelBoutonsResultatSimulation;
    TVyxSpeedButton* BtnAffResultatVisualisation;
    TVyxSpeedButton* BtnAffResultatDefinition;

    void BtnAfficherClick(TVyxSpeedButton* bouton);
};

extern TFicheAffichageResultatSimulationVisualisation* FicheAffichageResultatSimulationVisualisation;
extern TFicheAffichageResultatSimulation* FicheAffichageResultatSimulation;

// The results sub-view.
void OuvrirVisualisationSimulations(QWidget* hote);
void FermerVisualisationSimulations();
void RafraichirVisualisationSimulations();
void RedimensionnerVisualisationSimulations();

// The container.
void InitialiserSousVuesSimulation();
void OuvrirSimulations(QWidget* hote);
void FermerSimulations();
void RafraichirSimulations();
void RedimensionnerSimulations();
void AfficherSousVueSimulation(int sousVue);
void DesactiverSousVuesSimulation();
// 0 none, 1 the results, 2 the definition.
int SousVueSimulation();

void InitialiserSimulationsEcran();
void FinaliserSimulationsEcran();

} // namespace tvl
