#pragma once
// The punishment creation dialog: one nature, optionally one reason, the request date and, by
// kind, the exclusion hour or the duration, for every pupil selected in the docked pupil panel.
#include <cstdint>
#include <vector>

#include "schoollife/discipline/CreationDiscipline.h"

class QComboBox;

namespace tvl {

// Runs the dialog for the `eleves` pupils selected in the docked pupil panel; on validation creates
// one punishment each (a duplicate exclusion is reported and skipped) and adds its row to the
// designated row table; `lignes` receives the positions of the rows added in the sort index.
// True when the dialog was validated.
bool CreerPunitionsElevesSelectionnes(uint32_t eleves, std::vector<uint32_t>& lignes);

// The punishments' descriptor of the creation dialog both kinds share, with the punishments' own
// rules: a chosen nature offers the exclusion hour or the duration above the buttons, and a double
// click on a row validates.
class TFicheCreationPunition : public TFicheCreationDiscipline {
public:
    explicit TFicheCreationPunition(QWidget* owner = nullptr);

    vcl::TLabel* LabelDate;
    TVyxPanel* PanelPunitions;
    TVyxPanel* TitrePunitions;
    TVyxStringList* ListePunition;
    TVyxPanel* PanelHeureExlcusion;
    vcl::TLabel* LabelHeure;
    QComboBox* CBHeureExclusion;

    double& DateDemande = DateChoisie;

    void ListePunitionSurSelection();
    // One punishment per pupil; the rows' positions added to `lignes`.
    void CreerPunitions(std::vector<uint32_t>& lignes);

protected:
    void NatureSelectionnee() override { ListePunitionSurSelection(); }
    void Disposer() override;
};

} // namespace tvl
