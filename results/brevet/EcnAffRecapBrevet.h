#pragma once
// The national-exam recap screen: one row per final-year pupil of the classes chosen, with his
// series, chosen language and its average, A2, B2I, opinion and points, the counts of the A2 and
// B2I values under the list. From it the user corrects these facts one cell at a time or for the
// selected rows, runs the automatic A2 and opinion assignments, computes the points under the wait
// window (only its "Interrompre" acts meanwhile) and filters the list. The rows are the recap's
// work table (tables/notes/RecapBrevet.h), read as values.
#include <QComboBox>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/notes/RecapBrevet.h"

namespace tvl {

class TFicheAffRecapBrevet : public vcl::TForm {
public:
    explicit TFicheAffRecapBrevet(QWidget* owner = nullptr);
    ~TFicheAffRecapBrevet() override;

    TVyxPanel* PanelRecapBrevet;
    TVyxPanel* PanelFondTitre;
    TVyxPanel* PanelTitre;
    vcl::TLabel* LabelTitre;
    TVyxPanel* TitreSelection;
    TVyxPanel* PanelCombo;
    vcl::TLabel* LabelClasses;
    QComboBox* ComboClasse;
    TVyxPanel* PanelFondListe;
    TVyxSortedStringList* ListeRecapBrevet;
    TVyxPanel* PanelAffectationAutomatique;
    QPushButton* BtnAffectationAutomatique;
    TVyxPanel* PanelAffectationAutoAvis;
    QPushButton* BtnAffectationAutoAvis;
    TVyxPanel* PanelCalculPoints;
    QPushButton* BtnCalculPoints;
    TVyxPanel* PanelBas;
    TVyxPanel* PanelFond;
    // The labels of the counts and the counts: row 0 A2, row 1 B2I; A2 has no fourth value.
    std::array<vcl::TLabel*, 4> LabelsCompteurs{};
    std::array<std::array<TVyxPanel*, 4>, 2> Compteurs{};
    // The classes of the class choice, in the order of its class entries.
    std::vector<uint32_t> Classes;
    // The empty message over the panel while there are no rows.
    vcl::TLabel* LabelPasDEleves;

    void RemplirComboClasses();
    void ComboClasseChange(int entree);
    // The recap built again under the wait window, then the points button enabled.
    void Construire();
    void ActualiserAffichage(bool redimensionner);
    void Disposer();
    void TrierColonnes();
    void BtnAffectationAutomatiqueClick(uint8_t genre);
    void BtnCalculPointsClick();
    // The selected rows' positions in the shown order.
    std::vector<uint32_t> LignesSelectionnees() const;
    // The list's edit of one cell (row from 1).
    void ModifierCellule(uint32_t colonne, uint32_t ligne);

private:
    void DeclarerListe();
    // The build entry of the class choice: its entry when the all-classes entry is there, else + 1.
    uint32_t EntreeConstruction() const;
    std::optional<RecapBrevetEleve> courante_, couranteSauvee_;
    uint32_t position_ = 0, positionSauvee_ = 0;
    bool toutesClasses_ = false;
};

extern TFicheAffRecapBrevet* FicheAffRecapBrevet;

void AfficherRecapBrevet(QWidget* hote);
void MasquerRecapBrevet();
void RafraichirRecapBrevet();
void DisposerRecapBrevet();
bool RecapBrevetAffiche();
uint32_t NombreLignesSelectionneesRecapBrevet();
void SelectionnerLignesAfficheesRecapBrevet();
// The extract menu's filters: 0 every pupil, 1 without A2, 2 without B2I, 3 the selection only,
// 4 all but the selection.
void ExtraireRecapBrevet(uint8_t genre);
// The edit menu's bulk changes of the selected pupils: 2 series, 3 first language, 5 A2, 6 B2I,
// 8 opinion.
void ModifierColonneRecapBrevet(uint32_t colonne);

void InitialiserRecapBrevet();
void FinaliserRecapBrevet();

} // namespace tvl
