#pragma once
// The footer headings of the selected class's report-card template for the period shown, by block
// (class council, comment, school life): a small list docked beside the footer appraisals grid,
// where the user picks one heading or a whole block for the grid to show.
#include <cstdint>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TVyxPanel;
class TVyxStringList;

struct ElementListePiedBulletin {
    uint8_t IndexRubrique = 0; // 0 to 6; 0 for a block
    uint32_t Rubrique = 0;     // 1 to 7; 0 for the whole block
    uint32_t Bloc = 0;         // 1 class council, 2 comment, 3 school life
    bool operator==(const ElementListePiedBulletin&) const = default;
};

// The block of a heading: 1 for 1-3, 2 for 4-6, 3 for 7.
uint32_t BlocPiedBulletin(uint32_t rubrique);

class TFicheListePiedBulletin : public vcl::TForm {
public:
    explicit TFicheListePiedBulletin(QWidget* owner = nullptr);
    ~TFicheListePiedBulletin() override;
    TVyxPanel* PanelTitrePiedBulletinSelection;
    TVyxPanel* TitreSelectionListePiedBulletinSelection;
    TVyxPanel* TitreListePiedBulletinSelection;
    vcl::TLabel* LabelPiedBulletinSelection;
    TVyxPanel* PanelPeriode;
    TVyxPanel* PanelPiedBulletinSelection;
    TVyxPanel* PanelListePiedBulletinSelection;
    TVyxStringList* ListePiedBulletin;
    // By (block, heading): each block's element before its headings.
    std::vector<ElementListePiedBulletin> Elements;
};

extern TFicheListePiedBulletin* FicheListePiedBulletin;

// The elements of the class's template for the period: nothing without a template.
std::vector<ElementListePiedBulletin> ConstruireListePiedBulletin(uint32_t classe, uint32_t periode);

void DockerListePiedBulletin(QWidget* hote, bool avecPeriode);
void UndockerListePiedBulletin();
bool ListePiedBulletinDockee();
void ActualiserListePiedBulletin(int32_t argument);
void DimensionnerListePiedBulletin();
// The selected element, null without one.
const ElementListePiedBulletin* ElementPiedBulletinSelectionne();

void InitialiserListePiedBulletin();
void FinaliserListePiedBulletin();

} // namespace tvl
