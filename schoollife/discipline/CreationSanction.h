#pragma once
// The sanction creation dialog: one nature, one reason and the date, for every pupil selected in
// the docked pupil panel; each sanction goes into a pupil file that takes its reason, a new one or,
// for a single pupil, one of his behaviour files that holds no sanction yet.
#include <cstdint>
#include <string>
#include <vector>

#include "schoollife/discipline/CreationDiscipline.h"

class QRadioButton;

namespace tvl {

// Runs the dialog for the `eleves` pupils selected in the docked pupil panel; on validation creates
// one sanction each (a pupil whose sanction or file is refused is skipped) and adds its row to the
// designated sanction row table; `lignes` receives the positions of the rows added in the sort
// index. True when at least one sanction was created.
bool CreerSanctionsElevesSelectionnes(uint32_t eleves, std::vector<uint32_t>& lignes);

// A behaviour file of the pupil that may take the sanction.
struct LigneDossierCreationSanction {
    uint32_t Dossier = 0;
    uint32_t Position = 0; // in the files' (pupil, date) order
    std::string Motif, Agent, Lieu, Victime, Temoin;
    double Date = 0;
    bool Coche = false;
};

// The sanctions' descriptor of the creation dialog both kinds share, with the sanctions' own rules:
// a reason is wanted, and for a single pupil his behaviour files without a sanction are offered
// above the buttons.
class TFicheCreationSanction : public TFicheCreationDiscipline {
public:
    explicit TFicheCreationSanction(QWidget* owner = nullptr);

    vcl::TLabel* Label1;
    TVyxPanel* PanelListeSanction;
    TVyxPanel* TitreSanction;
    TVyxStringList* ListeSanction;
    TVyxPanel* PanelListeMotif;
    TVyxPanel* TitreMotif;
    TVyxPanel* PanelFondDossier;
    TVyxPanel* TitreDossier;
    vcl::TLabel* LabelDossier;
    TVyxPanel* PanelChoixDossier;
    QRadioButton* RBCreerDossier;
    QRadioButton* RBDossierExistant;
    TVyxStringList* ListeDossier;

    double& DateSanction = DateChoisie;
    // Filled only for a single pupil.
    std::vector<LigneDossierCreationSanction> Dossiers;

    // The ticked file; 0 none.
    uint32_t DossierCoche() const;
    bool PeutValider() const override;
    void RBChoixDossierClick();
    // The tick of the file row (from 0) reversed, at most one row ticked.
    void BasculerDossier(int ligne);
    // One sanction per pupil; the rows' positions added to `lignes`; how many were created.
    int CreerSanctions(std::vector<uint32_t>& lignes);

protected:
    void ElevesPrepares() override;
    void Disposer() override;

private:
    int ligneDossier_ = -1;
    void RemplirDossiers();
};

} // namespace tvl
