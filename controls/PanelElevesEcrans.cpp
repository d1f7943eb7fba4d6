#include "controls/PanelElevesEcrans.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "controls/DialoguesPourEcrans.h"
#include "controls/PersonnesPourEcrans.h"

namespace tvl {

LongSet LignesElevesSelectionnees{};

namespace {
constexpr const char* kProprieteEmplacement = "tvlEmplacementPanelEleves";
constexpr int kLargeursEmplacement[10] = {180, 200, 220, 240, 260, 280, 300, 320, 340, 340};
} // namespace

void MarquerEmplacementPanelEleves(QWidget* emplacement) {
    if (emplacement) emplacement->setProperty(kProprieteEmplacement, true);
}

bool EstEmplacementPanelEleves(const QWidget* w) { return w && w->property(kProprieteEmplacement).toBool(); }

int LargeurEmplacementPanelEleves(int classe) { return kLargeursEmplacement[std::clamp(classe, 1, 10) - 1]; }

void InitialiserPanelElevesEcrans() { LongSetInitialiser(LignesElevesSelectionnees); }

void FinaliserPanelElevesEcrans() {
    DialoguesEcrans = {};
    PersonnesEcrans = {};
    LongSetLiberer(LignesElevesSelectionnees);
}

} // namespace tvl
