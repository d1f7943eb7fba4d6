#pragma once
// The punishment creation dialog: one nature, optionally one reason, the request date and, by
// kind, the exclusion hour or the duration, for every pupil selected in the docked pupil panel.
#include <cstdint>
#include <utility>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;

namespace tvl {

class TBoutonDialogue;

// Runs the dialog for the `eleves` pupils selected in the docked pupil panel; on validation creates
// one punishment each (a duplicate exclusion is reported and skipped) and adds its row to the
// designated row table; `lignes` receives the positions of the rows added in the sort index.
// True when the dialog was validated.
bool CreerPunitionsElevesSelectionnes(uint32_t eleves, std::vector<uint32_t>& lignes);

class TFicheCreationPunition : public vcl::TForm {
public:
    explicit TFicheCreationPunition(QWidget* owner = nullptr);

    TVyxPanel* PanelTitreDate;
    vcl::TLabel* LabelDate;
    TVyxPanel* DTDateDemande;
    TVyxPanel* PanelListes;
    TVyxPanel* PanelPunitions;
    TVyxPanel* TitrePunitions;
    TVyxStringList* ListePunition;
    TVyxPanel* PanelMotifs;
    TVyxPanel* TitreMotifs;
    TVyxStringList* ListeMotifSanction;
    TVyxPanel* PanelHeureExlcusion;
    vcl::TLabel* LabelHeure;
    QComboBox* CBHeureExclusion;
    TVyxPanel* PanelBoutons;
    TBoutonDialogue* BtnAnnuler;
    TBoutonDialogue* BtnValider;

    // The pupils of the panel, in its order, each with the class of his row.
    std::vector<std::pair<uint32_t, uint32_t>> ElevesClasses;
    double DateDemande = 0, DateBasse = 0, DateHaute = 0;

    // The nature selected when exactly one is; 0 otherwise.
    uint32_t NatureChoisie() const;
    // The reason selected when exactly one is; 0 otherwise.
    uint32_t MotifChoisi() const;
    void Preparer(std::vector<std::pair<uint32_t, uint32_t>> elevesClasses);
    void ListePunitionSurSelection();
    void DTDateDemandeDblClick();
    // One punishment per pupil; the rows' positions added to `lignes`.
    void CreerPunitions(std::vector<uint32_t>& lignes);

private:
    // The settings opened on that page of the sanctions tab; the natures and the reason chosen stay
    // chosen where the settings moved them.
    void ParametresEnGardantLeChoix(int page);
    void Compter();
    void Disposer();
    void AfficherDate();
    void MettreAJourValider();
};

} // namespace tvl
