#pragma once
// The specialities page of the guidance settings: for the orientation chosen, its specialities with
// their sectors, and the options of the specialities chosen, edited in the list editor.
#include <QLabel>
#include <cstdint>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheSpecialiteOrientation : public vcl::TForm {
public:
    explicit TFicheSpecialiteOrientation(QWidget* owner = nullptr);
    ~TFicheSpecialiteOrientation() override;

    TVyxPanel* PanelSpecialites;
    TVyxPanel* VyxPanel2;
    TVyxSortedStringList* ListeOrientation;
    TVyxPanel* PanelSpecialite;
    TVyxSortedStringList* ListeSpecialite;
    TVyxPanel* PanelOption;
    QLabel* LabelOption;
    TVyxSortedStringList* ListeOption;
    TVyxPanel* PanelModifier;
    vcl::TButton* BtnMultiSelection;
    vcl::TButton* ButtonSuppressionSpecialite;

    std::vector<uint32_t> Orientations;
    std::vector<uint32_t> Specialites; // of the orientation chosen, by label
    std::vector<uint32_t> Options;     // of the specialities chosen, by label
    uint32_t OrientationChoisie = 0;
    bool Modifiable = false;

    // The specialities chosen, in row order.
    std::vector<uint32_t> SpecialitesChoisies() const;
    void ChoisirOrientation(int ligne);
    void SelectionSpecialitesChangee();
    void ActualiserSpecialites();
    void ActualiserOptions();
    void SupprimerSpecialite(bool bouton);
    void SecteurDesChoisies();
    void EditerOptions();
    void MettreAJourTitres();

private:
    void DeclarerListes();
};

extern TFicheSpecialiteOrientation* FicheSpecialiteOrientation;

} // namespace tvl
