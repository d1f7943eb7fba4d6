#pragma once
// The sanction creation dialog: one nature, one reason and the date, for every pupil selected in
// the docked pupil panel; each sanction goes into a pupil file that takes its reason, a new one or,
// for a single pupil, one of his behaviour files that holds no sanction yet.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QRadioButton;

namespace tvl {

class TBoutonDialogue;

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

class TFicheCreationSanction : public vcl::TForm {
public:
    explicit TFicheCreationSanction(QWidget* owner = nullptr);

    TVyxPanel* PanelTitreDate;
    vcl::TLabel* Label1;
    TVyxPanel* DTDateDemande;
    TVyxPanel* PanelListes;
    TVyxPanel* PanelListeSanction;
    TVyxPanel* TitreSanction;
    TVyxStringList* ListeSanction;
    TVyxPanel* PanelListeMotif;
    TVyxPanel* TitreMotif;
    TVyxStringList* ListeMotifSanction;
    TVyxPanel* PanelFondDossier;
    TVyxPanel* TitreDossier;
    vcl::TLabel* LabelDossier;
    TVyxPanel* PanelChoixDossier;
    QRadioButton* RBCreerDossier;
    QRadioButton* RBDossierExistant;
    TVyxStringList* ListeDossier;
    TVyxPanel* PanelBoutons;
    TBoutonDialogue* BtnAnnuler;
    TBoutonDialogue* BtnValider;

    // The pupils of the panel, in its order, each with the class of his row.
    std::vector<std::pair<uint32_t, uint32_t>> ElevesClasses;
    double DateSanction = 0, DateBasse = 0, DateHaute = 0;
    // Filled only for a single pupil.
    std::vector<LigneDossierCreationSanction> Dossiers;

    // The nature selected when exactly one is; 0 otherwise.
    uint32_t NatureChoisie() const;
    // The reason selected when exactly one is; 0 otherwise.
    uint32_t MotifChoisi() const;
    // The ticked file; 0 none.
    uint32_t DossierCoche() const;
    bool PeutValider() const;
    void Preparer(std::vector<std::pair<uint32_t, uint32_t>> elevesClasses);
    void DTDateDemandeDblClick();
    void RBChoixDossierClick();
    // The tick of the file row (from 0) reversed, at most one row ticked.
    void BasculerDossier(int ligne);
    // One sanction per pupil; the rows' positions added to `lignes`; how many were created.
    int CreerSanctions(std::vector<uint32_t>& lignes);

private:
    int ligneDossier_ = -1;
    void Compter();
    void RemplirDossiers();
    void Disposer();
    void AfficherDate();
    void MettreAJourValider();
};

} // namespace tvl
