#pragma once
// The speed buttons that switch the sub-views of a two-view container (class services and
// coefficient sets, simulation results and definitions): one group, one caption letter, a hint.
#include <functional>

#include "controls/VclBtns.h"
#include "objectdb/Traduction.h"

namespace tvl {

inline TVyxSpeedButton* BoutonSousVue(QWidget* parent, const char* nom, int tag, const char* bulle, const char* texte,
                                      std::function<void(TVyxSpeedButton*)> clic) {
    auto* b = new TVyxSpeedButton(parent);
    b->setObjectName(nom);
    b->Tag = tag;
    b->GroupIndex = 1;
    b->SetCaption(texte);
    b->SetHint(TraduireCle(bulle));
    b->OnClick = [b, clic = std::move(clic)](vcl::TObject*) { clic(b); };
    return b;
}

} // namespace tvl
