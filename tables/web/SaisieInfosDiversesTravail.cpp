#include "tables/web/SaisieInfosDiversesTravail.h"

#include "recordstore/Stockage.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace tvl {

uint32_t InformationDiverseDuTitreExact(const std::string& titre, uint32_t sauf) {
    TTableStockage* t = UniteInformationsDiverses().Table();
    if (!t) return 0;
    TPositionSauvee position(t);
    struct Recherche {
        const std::string* titre;
        uint32_t sauf, trouve;
    } r{&titre, sauf, 0};
    InformationsDiversesParcourir(
        [](void* d) {
            auto* r = static_cast<Recherche*>(d);
            const uint32_t n = InformationDiverseCouranteNumero();
            if (n != r->sauf && InformationDiverseCourante().Titre.Texte() == *r->titre) r->trouve = n;
            return r->trouve != 0;
        },
        &r);
    return r.trouve;
}

uint32_t InformationDiverseNombreClasses(uint32_t infoDiverse) {
    return infoDiverse ? uint32_t(ClassesDeInformationDiverse(infoDiverse).size()) : 0;
}

uint32_t InformationDiverseNombreGroupes(uint32_t infoDiverse) {
    return infoDiverse ? uint32_t(GroupesDeInformationDiverse(infoDiverse).size()) : 0;
}

} // namespace tvl
