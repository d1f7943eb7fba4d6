/*
 * Collects the meals of a span of dates by walking the date index, then fills in the dishes of
 * each meal by its record number. The walk runs under a saved position, and the dish texts are
 * built once it is over.
 */
#include "tables/web/LectureMenusCantine.h"

#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/web/TvlCantine.h"

namespace tvl {

namespace {
// The meals' date index (TvlCantine.cpp).
constexpr uint32_t kIndexDateLectureMenus = 3;
} // namespace

std::vector<RepasLuCantine> LireRepasCantineEntre(double debut, double fin, const std::string& separateur) {
    std::vector<RepasLuCantine> lus;
    TTableStockage* t = UniteRepas().Table();
    if (!t || debut > fin) return lus;
    {
        TPositionSauvee position(t);
        RepasCantine& r = RepasCourant();
        // The search takes its key from the current record's buffer, so the start date is written
        // there first.
        r.Date = debut;
        StockageChercherCle(t, kIndexDateLectureMenus);
        // the search stops on the first key not below the date, or past the last one
        for (bool ok = StockageStatut > 0; ok && r.Date <= fin;
             ok = StockageAllerAuSuivant(t, kIndexDateLectureMenus)) {
            if (r.Date < debut) continue;
            RepasLuCantine l;
            l.Numero = StockageNumeroRecordCourant(t);
            l.Date = r.Date;
            l.Titre = r.Nom.Texte();
            lus.push_back(std::move(l));
        }
    }
    for (RepasLuCantine& l : lus)
        for (int ligne = 1; ligne <= 6; ++ligne)
            TexteAlimentsDuRepas(l.Numero, PlatDeLigneMenu(ligne), separateur, l.Plats[size_t(ligne - 1)]);
    return lus;
}

} // namespace tvl
