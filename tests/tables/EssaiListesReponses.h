#pragma once
// The answer lists of the base read back as the tests compare them, for the tables' tests and the
// screens' tests alike.
#include <cstdint>
#include <map>
#include <string>

#include "tables/UniteTable.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace essai {

// The lists of the base by name, each as its flag ("U:" single, "M:" multiple) then its choices by
// rank ("1Oui,2Non,").
inline std::map<std::string, std::string> ListesReponsesDeBase() {
    std::map<std::string, std::string> m;
    tvl::ParcourirNumeros(tvl::UniteEnumeres().Table(), [&] {
        std::string s = tvl::EnumereCourant().ChoixMultiple ? "M:" : "U:";
        std::map<int32_t, std::string> rangs;
        static std::map<int32_t, std::string>* collecte;
        collecte = &rangs;
        tvl::ListeParcourirChoix(
            [](void*) {
                (*collecte)[tvl::ChoixReponseCourant().RangAffiche] += tvl::ChoixReponseCourant().Texte.Texte();
                return false;
            },
            nullptr);
        for (const auto& [rang, texte] : rangs) s += std::to_string(rang) + texte + ",";
        m[tvl::EnumereCourant().Nom.Texte()] = s;
        return false;
    });
    return m;
}

} // namespace essai
