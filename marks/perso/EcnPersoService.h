#pragma once
// The default report-card options of the services: one block of eleven bytes kept with the base,
// edited with a small example report card that follows the options; on closing, every main service
// that follows the defaults takes them.
#include <array>
#include <cstdint>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

constexpr int kNombreOptionsServices = 11;

class TFichePersoService : public vcl::TForm {
public:
    explicit TFichePersoService(QWidget* owner = nullptr);
    ~TFichePersoService() override;

    TVyxPanel* PanelPrincipal;
    TVyxPanel* PanelTitreParametre;
    vcl::TLabel* LabelTitre1;
    TVyxStringList* ListePersoService;
    vcl::TButton* BtnFermer;
    TVyxPanel* PanelDroite;
    TVyxPanel* VyxPanel1;
    TVyxPanel* PanelParametreHaut;
    TVyxPanel* PanelParametreBas;
    vcl::TLabel* LabelAffichageServiceSansSousServices;
    vcl::TLabel* LabelAffichageSousServices;
    vcl::TLabel* LabelSousServiceMultiEnseignant;
    vcl::TLabel* LabellSuite1;
    vcl::TLabel* LabelSuite2;
    // The check box of each byte of the block.
    std::array<vcl::TCheckBox*, kNombreOptionsServices> Cases{};

    bool Rafraichissement = false;

    void FormCreate();
    void FormShow();
    // Applies the defaults to every main service that follows them.
    void FormClose();
    void AfficherParametresServices();
    void CaseClick(int octet);
    void CalculerHauteursLignes();
};

// The block written for the base, in memory and in its header.
void EcrireParamServiceParDefaut(const std::array<uint8_t, kNombreOptionsServices>& bloc);

// The example row heights, in text lines of 16 pixels, for the block given (rows 1 to 3).
std::array<int, 3> LignesExemplePersoService(const uint8_t* octets);

// Opens the dialog modally; the defaults are applied to the services when it closes.
void OuvrirParametresServicesParDefaut();
extern TFichePersoService* FichePersoService;

} // namespace tvl
