// The establishment statistics printout's rows: the two header rows at the top and again wherever a
// month would start a page, the totals row right after the last month, the texts as the source gives
// them cut at 40 characters, the kinds' styles and colours; no row without room for the headers and
// two rows; the form refuses when the view has no month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "schoollife/stats/ImpStatEtabAbs.h"
#include "schoollife/stats/StatEtabAbs.h"

using namespace tvl;

namespace {

SourceImpStatEtab SourceMois(int mois) {
    SourceImpStatEtab s;
    for (int m = 1; m <= mois; ++m) {
        TextesImpStatEtab& t = s.Mois.emplace_back();
        t[0] = "Mois " + std::to_string(m);
        t[3] = std::to_string(m * 10);
    }
    s.Total[0] = "Total";
    s.Total[16] = "1,50";
    return s;
}

// The kinds in order: headers "hb", months "m", totals "t".
std::string Genres(const std::vector<LigneImpStatAbsenceEtab>& v) {
    std::string g;
    for (const LigneImpStatAbsenceEtab& l : v) g += "hbmt?"[l.Genre];
    return g;
}

TEST(ImpStatEtabAbs, EntetesEnHautDeChaquePageEtTotalALaSuite) {
    struct Cas {
        int mois;
        uint32_t parPage;
        const char* genres;
    };
    const Cas cas[] = {
        // twelve months on pages of 10: eight, then the headers again and the last four
        {12, 10, "hbmmmmmmmm" "hbmmmmt"},
        // the page full after the last month: the totals still follow directly
        {8, 10, "hbmmmmmmmm" "t"},
        {16, 10, "hbmmmmmmmm" "hbmmmmmmmm" "t"},
        // the fewest rows a page may hold: two months a page
        {5, 4, "hbmm" "hbmm" "hbmt"},
        {11, 5, "hbmmm" "hbmmm" "hbmmm" "hbmmt"},
        {0, 10, "hbt"},
        // no room: nothing
        {3, 3, ""},
        {3, 0, ""},
    };
    for (const Cas& c : cas) {
        const auto v = LignesImpStatEtab(SourceMois(c.mois), c.parPage);
        EXPECT_EQ(Genres(v), c.genres) << c.mois << " months, " << c.parPage << " a page";
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].Numero, 0u) << "numbered when poured into the document";
            if (v[i].Genre == kEnteteHautImpStatEtab) {
                EXPECT_EQ(i % c.parPage, 0u) << "headers at a page start, row " << i;
            }
        }
    }
}

TEST(ImpStatEtabAbs, TextesStylesEtCouleursParGenre) {
    SourceImpStatEtab s = SourceMois(2);
    s.Mois[1][5] = std::string(45, 'x');
    const auto v = LignesImpStatEtab(s, 10);
    ASSERT_EQ(Genres(v), "hbmmt");
    struct Cas {
        size_t rang;
        uint8_t style;
        uint32_t fond;
        int colonne;
        std::string texte;
    };
    const Cas cas[] = {
        {0, vcl::fsBold, vcl::clSilver, 0, TraduireCle("TvlAffStatEtabAbsMois")},
        {0, vcl::fsBold, vcl::clSilver, 1, TraduireCle("TvlAffStatEtabAbsEffectifs")},
        {0, vcl::fsBold, vcl::clSilver, 2, ""},
        {0, vcl::fsBold, vcl::clSilver, 4, TraduireCle("TvlAffStatEtabAbsDJOuvrees")},
        {0, vcl::fsBold, vcl::clSilver, 8, TraduireCle("TvlAffStatEtabAbsElevesParDJ")},
        {0, vcl::fsBold, vcl::clSilver, 16, TraduireCle("EcnImpStatAbsenceEtablissementDureeMoy")},
        {1, vcl::fsBold, vcl::clSilver, 0, ""},
        {1, vcl::fsBold, vcl::clSilver, 4, ""},
        {1, vcl::fsBold, vcl::clSilver, 7, TraduireCle("TvlAffStatEtabAbsTotal")},
        {1, vcl::fsBold, vcl::clSilver, 15, TraduireCle("TvlAffStatEtabAbsPourcent")},
        {1, vcl::fsBold, vcl::clSilver, 16, TraduireCle("EcnImpStatAbsenceEtablissementAbsence")},
        {2, 0, vcl::clWhite, 0, "Mois 1"},
        {2, 0, vcl::clWhite, 3, "10"},
        {2, 0, vcl::clWhite, 5, ""},
        {3, 0, vcl::clWhite, 5, std::string(40, 'x')},
        {4, vcl::fsBold, kFondTotalRecap, 0, "Total"},
        {4, vcl::fsBold, kFondTotalRecap, 16, "1,50"},
    };
    for (const Cas& c : cas) {
        const LigneImpStatAbsenceEtab& l = v[c.rang];
        EXPECT_EQ(l.Style, c.style) << c.rang;
        EXPECT_EQ(l.CouleurFond, c.fond) << c.rang;
        EXPECT_EQ(l.CouleurTexte, uint32_t(vcl::clBlack)) << c.rang;
        EXPECT_EQ(l.Textes[size_t(c.colonne)].Texte(), c.texte) << c.rang << " column " << c.colonne;
    }
}

// Without the view there is nothing to print: the form says so at its creation, the command does
// not answer.
TEST(ImpStatEtabAbs, SansStatistiquesRefusee) {
    essai::GardeCrochet<ContexteStatEtabAbs*> actif{StatEtabAbsActif};
    StatEtabAbsActif = nullptr;
    EXPECT_TRUE(SourceEcranStatEtab().Mois.empty());
    TFicheImpStatAbsenceEtablissement f{std::function<SourceImpStatEtab()>(SourceEcranStatEtab)};
    EXPECT_EQ(f.Erreur, TraduireCle("EcnImpStatAbsenceMotifAucuneRessource"));
    EXPECT_FALSE(LancerImpStatAbsenceEtablissement(true));
}

} // namespace
