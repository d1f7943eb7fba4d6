#pragma once
// Turns the program's message loop until its idle processing has run once, without any wait of a
// fixed length: the idle step itself wakes the loop up again.
#include <QTimer>
#include <functional>
#include <utility>

#include "controls/LiensCoquille.h"
#include "platform/vcl/Forms.h"

namespace essai_coquille {

inline void TournerJusquAOisivete() {
    bool oisif = false;
    auto avant = tvl::CoquilleEcrans.RafraichissementMenus;
    tvl::CoquilleEcrans.RafraichissementMenus = [&] {
        if (avant) avant();
        oisif = true;
        QTimer::singleShot(0, [] {});
    };
    while (!oisif) tvl::vcl::Application().HandleMessage();
    tvl::CoquilleEcrans.RafraichissementMenus = std::move(avant);
    tvl::vcl::Application().ProcessMessages();
}

} // namespace essai_coquille
