#pragma once
// The usage panels of the parents' and the pupils' web spaces: a one-line summary of how many of the
// possible users connected at least once, beside the statistics page drawn with the statistics
// drawing objects. The statistics tab docks them through the web folder's screens port.
#include <cstdint>
#include <memory>

#include "controls/VclPanel.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "web/DessinStatistiques.h"

class QWidget;

namespace tvl {

// The layout both panels share; the audience names the parents' or the pupils' controls.
class TFicheStatistiqueInternet : public vcl::TForm {
public:
    explicit TFicheStatistiqueInternet(uint8_t audience);
    ~TFicheStatistiqueInternet() override;
    // The summary of the label and the hidden title.
    void FormCreate();
    // The page prepared, made again and built on the statistics panel.
    void ConstruirePage();
    void PanelStatistiquePostResize();

    const uint8_t Audience;
    TVyxPanel* PanelAffichage = nullptr;
    TVyxPanel* PanelTitre = nullptr;  // PanelTitreRespStatistique or PanelTitreEleveStatistique
    TVyxPanel* PanelMargeHaut = nullptr;
    TVyxPanel* PanelColonneDeDroite = nullptr;
    vcl::TLabel* LabelNombreConnexionSurSite = nullptr;
    TVyxPanel* PanelStatistique = nullptr;  // PanelRespStatistique or PanelEleveStatistique
    std::unique_ptr<TObjetGraphique> Document;
};

class TFicheAffichageRespStatistique : public TFicheStatistiqueInternet {
public:
    TFicheAffichageRespStatistique();
};

class TFicheAffichageStatistiquesEleve : public TFicheStatistiqueInternet {
public:
    TFicheAffichageStatistiquesEleve();
};

void AfficherStatistiquesResponsables(QWidget* hote);
void MasquerStatistiquesResponsables();
void DisposerStatistiquesResponsables();
void AfficherStatistiquesEleves(QWidget* hote);
void MasquerStatistiquesEleves();
void DisposerStatistiquesEleves();

// The forms shown, else null.
TFicheAffichageRespStatistique* FicheAffichageRespStatistique();
TFicheAffichageStatistiquesEleve* FicheAffichageStatistiquesEleve();

void InitialiserPanneauxStatistiquesInternet();
void FinaliserPanneauxStatistiquesInternet();

} // namespace tvl
