/*
 * Loads, saves and walks the web page-hits records. Each 32-byte image goes through one of two
 * decoders that share DecoderStatsPage and differ only in translating old page and audience codes;
 * InsererStatsPage then adds the decoded record, and CoderStatsPage rebuilds the image for saving.
 * Unite_StatsPage holds the table between InitialiserStatsPageInternet and
 * FinaliserStatsPageInternet. The walk by audience uses the table's current record both as search
 * key and as result.
 */
#include "tables/web/TvlStatsPageInternet.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "foundation/Trace.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/ShortString.h"

namespace tvl {

namespace {

// DefinirIndexStatsPage defines 3 and 4 only; 2 is given to the store as IndexCleFichier in the
// description.
constexpr uint32_t kIndexClePagesInternet = 2, kIndexPagePublicDatePagesInternet = 3, kIndexPublicDatePagesInternet = 4;

std::unique_ptr<TUniteTable> Unite_StatsPage;

void DecoderStatsPage(const uint8_t* d, StatPageInternet& r, bool ancien) {
    StatsPageInternetDepuisDisque(d, r, ancien);
    // Taken before the date is replaced: once Date is 0, DefautStatPageInternet would no longer
    // find it unreadable and no trace line would say so.
    const std::string defaut = DefautStatPageInternet(r);
    // A date that is no number would compare equal to every other in the indexes: it stands for
    // a day no school year holds.
    if (!std::isfinite(r.Date)) r.Date = 0;
    if (!defaut.empty())
        TraceurParDefaut()->TracerLigne("Lectures " + std::to_string(r.Ident) + " du fichier .STP hors des chiffres : " + defaut);
}

bool DecoderStatsPageCourant(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderStatsPage(d, *static_cast<StatPageInternet*>(m), false);
    return true;
}

bool DecoderStatsPageAncien(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderStatsPage(d, *static_cast<StatPageInternet*>(m), true);
    return true;
}

void CoderStatsPage(const void* m, uint8_t* d, const DescriptionTable&) {
    StatsPageInternetVersDisque(*static_cast<const StatPageInternet*>(m), d);
}

void DefinirIndexStatsPage(TTableStockage* t) {
    // The key parts are addresses inside the table's current record, so b has to be a reference; a
    // local copy would leave the indexes pointing at dead memory.
    const auto& b = EnregistrementCourant<StatPageInternet>(t);
    StockageDefinirIndex(t, kIndexPagePublicDatePagesInternet, 3, true);
    StockageDefinirPartieCle(t, kIndexPagePublicDatePagesInternet, 1, &b.Page, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexPagePublicDatePagesInternet, 2, &b.Public, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexPagePublicDatePagesInternet, 3, &b.Date, 8, ComparerReelsCroissants);
    // Audience and day do not identify a record, since one audience can read several page kinds on
    // the same day: this index has to accept equal keys.
    StockageDefinirIndex(t, kIndexPublicDatePagesInternet, 2, false);
    StockageDefinirPartieCle(t, kIndexPublicDatePagesInternet, 1, &b.Public, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexPublicDatePagesInternet, 2, &b.Date, 8, ComparerReelsCroissants);
}

void InsererStatsPage(void* m, uint32_t) {
    TTableStockage* t = Unite_StatsPage->Table();
    // The current record lies at the head of the table object, so this copy fills the buffer that
    // StockageAjouterRecord adds.
    std::memcpy(t, m, sizeof(StatPageInternet));
    StockageAjouterRecord(t);
    if (StockageStatut != 1)
        TraceurParDefaut()->TracerLigne("Lectures " + std::to_string(static_cast<StatPageInternet*>(m)->Ident) +
                                        " du fichier .STP non ajout\xE9" "es : elles en doublent d'autres");
}

} // namespace

// Old numbers run from 0 to 11 and their new values skip 17 and 18: 8 gives 16, 9 gives 19, 11
// gives 21. From 12 up the result is 0.
uint8_t PageInternetAncienne(uint8_t page) {
    static constexpr uint8_t kPages[] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21};
    return page < sizeof kPages ? kPages[page] : 0;
}

void StatsPageInternetVersDisque(const StatPageInternet& r, uint8_t* d) {
    // Nothing below writes bytes 6 and 7, so clearing first keeps them at 0 in the file.
    std::memset(d, 0, kTailleStatsPageInternetDisque);
    EcrireU32(r.Ident, d);
    d[4] = r.Page;
    d[5] = r.Public;
    EcrireDouble(r.Date, d + 8);
    EcrireU32(static_cast<uint32_t>(r.Visites), d + 16);
    for (int i = 0; i < 3; ++i) EcrireU32(static_cast<uint32_t>(r.Valeurs[i]), d + 20 + 4 * i);
}

void StatsPageInternetDepuisDisque(const uint8_t* d, StatPageInternet& r, bool ancien) {
    r.Ident = LireU32(d);
    r.Page = ancien ? PageInternetAncienne(d[4]) : d[4];
    r.Public = ancien ? PublicInternetAncien(d[5]) : d[5];
    r.Date = LireDouble(d + 8);
    r.Visites = static_cast<int32_t>(LireU32(d + 16));
    for (int i = 0; i < 3; ++i) r.Valeurs[i] = static_cast<int32_t>(LireU32(d + 20 + 4 * i));
}

// Stops at the first fault: a record with both a bad audience and a bad page reports the audience
// alone.
std::string DefautStatPageInternet(const StatPageInternet& r) {
    if (!EstPublicInternet(r.Public)) return "public " + std::to_string(r.Public);
    if (r.Page >= kNombrePagesInternet) return "page " + std::to_string(r.Page);
    if (r.Visites < 0) return "lectures " + std::to_string(r.Visites);
    if (!std::isfinite(r.Date)) return "date illisible";
    return {};
}

DescriptionTable DescriptionStatsPageInternet() {
    DescriptionTable d;
    DecrireEnregistrement<StatPageInternet>(d);
    d.Tag = ".STP";
    d.NumeroTable = kNumeroTableStatsPageInternet;
    d.EmplacementCompteur = kNumeroTableStatsPageInternet;
    d.OctetCommande = 0x7B;
    d.TailleDisque = kTailleStatsPageInternetDisque;
    // Both layouts have the same size, so the base version alone decides whether the codes are
    // translated.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleStatsPageInternetDisque, DecoderStatsPageAncien},
                      {{8, 0, 0, 0}, kTailleStatsPageInternetDisque, DecoderStatsPageCourant}};
    d.Coder = CoderStatsPage;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexStatsPage;
    d.IndexCleFichier = kIndexClePagesInternet;
    d.InsererLu = InsererStatsPage;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(StatPageInternet, StatsPageInternet, StatPageInternetCourant, *Unite_StatsPage)

void StatsPageInternetParcourirPublic(uint8_t public_, double debut, double fin,
                                      const std::function<void(const StatPageInternet&)>& action) {
    TTableStockage* t = Unite_StatsPage ? Unite_StatsPage->Table() : nullptr;
    if (!t) return;
    TPositionSauvee position(t);
    StatPageInternet& b = StatPageInternetCourant();
    std::memset(&b, 0, sizeof b);
    b.Public = public_;
    // The key is the start of the first day: with debut at 39000.6 it is 39000, so a record dated
    // 39000.25 is still reached.
    b.Date = std::floor(debut);
    StockageChercherCle(t, kIndexPublicDatePagesInternet);
    for (bool ok = StockageStatut > 0; ok && b.Public == public_; ok = StockageAllerAuSuivant(t, kIndexPublicDatePagesInternet)) {
        if (std::floor(b.Date) < std::floor(debut)) continue;
        // Dates rise within an audience, so the first later day ends the walk. With fin at 39002,
        // a record dated 39002.9 has the same floor and is kept.
        if (std::floor(b.Date) > std::floor(fin)) break;
        // b is the buffer the next step refills, so action gets a copy.
        const StatPageInternet r = b;
        action(r);
    }
}

void InitialiserStatsPageInternet() { ConstruireUnite(Unite_StatsPage, DescriptionStatsPageInternet()); }

void FinaliserStatsPageInternet() { Unite_StatsPage.reset(); }

} // namespace tvl
