// The pages of the day table's printout as rows: blocks of pupils down, chunks of days across (eleven
// beside the counts, then fifteen), every page exactly its rows with the legend last, the months
// labelled at their last day of each chunk, the criteria rows with the reasons named, and a page too
// short for a pupil refused instead of filled for ever.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "schoollife/recap/ImpRecapTableauAbsRet.h"

using namespace tvl;

namespace {

// A table of `eleves` pupils over months of the given lengths (day columns), one week break every
// five columns; pupil e has an absence with a reason on his e-th column's morning.
DemandeImpressionRecapTableau Table(uint32_t eleves, const std::vector<uint32_t>& mois) {
    DemandeImpressionRecapTableau d;
    d.TexteStatut = TraduireCle("EcnCriteresSelectionAbsRetAucun");
    d.TextesCodes = {"", "A", "a", "R", "X"};
    d.Legende = {"A :", "absence avec motif", "a :", "absence sans motif", "R :", "retard", "X :", "absence et retard"};
    uint32_t n = 0;
    for (size_t m = 0; m < mois.size(); ++m)
        for (uint32_t j = 0; j < mois[m]; ++j) {
            JourImpRecapTableau c;
            c.Jour = std::to_string(j + 1);
            c.Mois = "mois " + std::to_string(m + 1);
            c.FinDeMois = j + 1 == mois[m];
            c.JoursDuMoisAvant = j;
            c.RuptureAvant = n % 5 == 0;
            d.Jours.push_back(c);
            ++n;
        }
    for (uint32_t e = 0; e < eleves; ++e) {
        EleveImpRecapTableau p;
        p.Nom = "ELEVE " + std::to_string(e + 1);
        p.Classes = "6A";
        p.Cases.resize(n);
        if (e < n) {
            p.Cases[e].Code[0] = 1;
            p.Cases[e].Couleur[0] = 0x00FF00;
            p.Comptes[0] = "1";
        }
        d.Eleves.push_back(p);
    }
    d.TotalEleves = std::to_string(eleves) + " élèves";
    d.TotalComptes = {std::to_string(std::min(eleves, n)), "", "", ""};
    return d;
}

std::vector<LigneImpRecapTableau> Lignes(const DemandeImpressionRecapTableau& d, uint32_t R, bool detailAbs = false) {
    std::vector<LigneImpRecapTableau> v;
    RemplirLignesRecapTableau(d, R, detailAbs, false, [&](const LigneImpRecapTableau& l) { v.push_back(l); });
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].Numero, i + 1);
    return v;
}

int Remplies(const LigneImpRecapTableau& l) {
    int n = 0;
    for (uint8_t c : l.CelluleRemplie) n += c;
    return n;
}

// What one page holds.
struct Page {
    int32_t Bloc = 0, Tranche = 0;
    std::vector<std::string> Eleves;
    int Jours = -1;  // the day cells filled on its pupil rows
    bool LegendeEnDernier = false, Totaux = false, Criteres = false;
};

std::vector<Page> Pages(const std::vector<LigneImpRecapTableau>& v, uint32_t R) {
    std::vector<Page> pages;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i % R == 0) {
            pages.emplace_back();
            pages.back().Bloc = v[i].Bloc;
            pages.back().Tranche = v[i].Tranche;
        }
        Page& p = pages.back();
        EXPECT_EQ(v[i].Bloc, p.Bloc) << "row " << i + 1;
        EXPECT_EQ(v[i].Tranche, p.Tranche) << "row " << i + 1;
        const std::string type = v[i].TypeLigne.Texte();
        if (type == "Eleve") {
            p.Eleves.push_back(v[i].Texte1.Texte());
            if (p.Jours >= 0) {
                EXPECT_EQ(Remplies(v[i]), p.Jours) << "row " << i + 1;
            }
            p.Jours = Remplies(v[i]);
        }
        p.Totaux |= type == "TotalEleve";
        p.Criteres |= type == "Critere";
        if (i % R == R - 1) p.LegendeEnDernier = type == "Legende";
    }
    return pages;
}

struct CasPages {
    const char* Nom;
    uint32_t Eleves;
    std::vector<uint32_t> Mois;
    uint32_t R;
    // per block, its pupils; per chunk, its days
    std::vector<uint32_t> ElevesParBloc;
    std::vector<int> JoursParTranche;
};

class PagesRecapTableau : public ::testing::TestWithParam<CasPages> {};

TEST_P(PagesRecapTableau, BlocsEtTranches) {
    const CasPages& k = GetParam();
    const DemandeImpressionRecapTableau d = Table(k.Eleves, k.Mois);
    const std::vector<LigneImpRecapTableau> v = Lignes(d, k.R);
    ASSERT_EQ(v.size() % k.R, 0u) << "every page holds exactly its rows";
    const std::vector<Page> pages = Pages(v, k.R);
    ASSERT_EQ(pages.size(), k.ElevesParBloc.size() * k.JoursParTranche.size());
    std::vector<std::string> ordre;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const size_t bloc = p / k.JoursParTranche.size(), tranche = p % k.JoursParTranche.size();
        EXPECT_EQ(pages[p].Bloc, int32_t(bloc + 1));
        EXPECT_EQ(pages[p].Tranche, int32_t(tranche + 1));
        EXPECT_EQ(pages[p].Eleves.size(), k.ElevesParBloc[bloc]);
        EXPECT_EQ(pages[p].Jours, k.JoursParTranche[tranche]);
        EXPECT_TRUE(pages[p].LegendeEnDernier);
        EXPECT_EQ(pages[p].Totaux, bloc == 0) << "the totals on the first block only";
        EXPECT_EQ(pages[p].Criteres, bloc == 0);
        // every chunk of a block shows the block's pupils again
        if (tranche > 0) {
            EXPECT_EQ(pages[p].Eleves, pages[p - 1].Eleves);
        } else {
            ordre.insert(ordre.end(), pages[p].Eleves.begin(), pages[p].Eleves.end());
        }
    }
    ASSERT_EQ(ordre.size(), k.Eleves);
    for (uint32_t e = 0; e < k.Eleves; ++e) EXPECT_EQ(ordre[e], "ELEVE " + std::to_string(e + 1));
}

std::vector<uint32_t> Blocs(uint32_t premier, uint32_t suivants, uint32_t eleves) {
    std::vector<uint32_t> b{std::min(premier, eleves)};
    for (uint32_t reste = eleves - b[0]; reste > 0; reste -= b.back()) b.push_back(std::min(suivants, reste));
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PagesRecapTableau,
    ::testing::Values(
        // 19 rows: one pupil on the first block's pages ((19 - 17) / 2), four on the others ((19 - 11) / 2)
        CasPages{"TrenteElevesDixNeufLignes26Jours", 30, {26}, 19, Blocs(1, 4, 30), {11, 15}},
        CasPages{"VingtSeptJoursTroisTranches", 30, {20, 7}, 19, Blocs(1, 4, 30), {11, 15, 1}},
        CasPages{"OnzeJoursUneTranche", 30, {11}, 19, Blocs(1, 4, 30), {11}},
        CasPages{"QuaranteLignes", 30, {13, 13}, 40, Blocs(11, 14, 30), {11, 15}},
        CasPages{"UnEleve", 1, {3}, 19, {1}, {3}},
        // a period without a school day still prints its pupils and their counts
        CasPages{"SansJour", 5, {}, 19, Blocs(1, 4, 5), {0}}),
    [](const ::testing::TestParamInfo<CasPages>& i) { return std::string(i.param.Nom); });

// Below 19 rows no block holds a pupil: nothing is composed; an empty table has no rows either.
TEST(RecapTableauImpression, TropPeuDeLignesOuAucunEleve) {
    EXPECT_TRUE(Lignes(Table(30, {26}), 18).empty());
    EXPECT_TRUE(Lignes(Table(30, {26}), 0).empty());
    EXPECT_TRUE(Lignes(Table(0, {26}), 40).empty());
    EXPECT_EQ(Lignes(Table(30, {26}), 19).size() % 19, 0u);
}

// The month titles of each chunk: the label at the month's last day of the chunk (or its cell 15),
// spanning back over its days shown on that chunk only.
TEST(RecapTableauImpression, MoisSurDeuxTranches) {
    // September 8 days, October 12, November 6: October runs over both chunks
    const std::vector<LigneImpRecapTableau> v = Lignes(Table(2, {8, 12, 6}), 40);
    std::vector<std::map<int, std::pair<std::string, std::string>>> titres;
    for (const LigneImpRecapTableau& l : v) {
        if (l.TypeLigne.Texte() != "TitreMois") continue;
        std::map<int, std::pair<std::string, std::string>> t;
        for (int k = 1; k <= 15; ++k)
            if (l.Cellules1[size_t(k - 1)].Longueur) t[k] = {l.Cellules1[size_t(k - 1)].Texte(), l.Cellules2[size_t(k - 1)].Texte()};
        titres.push_back(t);
    }
    ASSERT_EQ(titres.size(), 2u);
    const std::string absences = TraduireCle("EcnImpRecapTableauAbsRetAbsences"), retards = TraduireCle("EcnImpRecapTableauAbsRetRetards");
    // chunk 1: the counts' titles, September at its eighth day (cell 12), October's first three at cell 15
    const std::map<int, std::pair<std::string, std::string>> premiere = {
        {1, {absences, "1"}}, {3, {retards, "1"}}, {12, {"mois 1", "8"}}, {15, {"mois 2", "3"}}};
    EXPECT_EQ(titres[0], premiere);
    // chunk 2: October's nine other days end at cell 9, November's six at cell 15
    const std::map<int, std::pair<std::string, std::string>> seconde = {{9, {"mois 2", "9"}}, {15, {"mois 3", "6"}}};
    EXPECT_EQ(titres[1], seconde);
    // a month over three chunks: 11 days, then 15, then the 4 left, each at its last cell
    std::vector<std::string> trente;
    for (const LigneImpRecapTableau& l : Lignes(Table(1, {30}), 40))
        if (l.TypeLigne.Texte() == "TitreMois")
            for (int k = 1; k <= 15; ++k)
                if (l.Cellules1[size_t(k - 1)].Texte() == "mois 1") trente.push_back(std::to_string(k) + ":" + l.Cellules2[size_t(k - 1)].Texte());
    EXPECT_EQ(trente, (std::vector<std::string>{"15:11", "15:15", "4:4"}));
}

// The criteria rows: the class and reason counts, "all" with the count, and with the detail the
// first seven names in front of the count.
TEST(RecapTableauImpression, CriteresEtMotifsNommes) {
    struct Cas {
        uint32_t Choisis, Total;
        size_t Noms;
        bool Detail;
        std::string Attendu;
    };
    const std::string tous = TraduireCle("EcnAffRecapListeAbsRetTous");
    const std::vector<Cas> cas = {
        {3, 9, 3, false, "3/9"},
        {9, 9, 9, false, tous + " (9/9)"},
        {3, 9, 3, true, "M1,  M2,  M3 .  3/9"},
        {6, 9, 6, true, "M1,  M2,  M3,  M4,  M5,  M6 .  6/9"},
        {7, 9, 7, true, "M1,  M2,  M3,  M4,  M5,  M6,  M7 ...  7/9"},
        {8, 9, 8, true, "M1,  M2,  M3,  M4,  M5,  M6,  M7 ...  8/9"},
    };
    for (const Cas& k : cas) {
        DemandeImpressionRecapTableau d = Table(1, {5});
        d.MotifsAbsenceChoisis = k.Choisis;
        d.MotifsAbsenceTotal = k.Total;
        for (size_t i = 0; i < k.Noms; ++i) d.NomsMotifsAbsence.push_back("M" + std::to_string(i + 1));
        d.ClassesChoisies = 4;
        d.ClassesTotal = 4;
        d.MotifsRetardChoisis = 1;
        d.MotifsRetardTotal = 2;
        const std::vector<LigneImpRecapTableau> v = Lignes(d, 19, k.Detail);
        std::vector<std::pair<std::string, std::string>> criteres;
        for (const LigneImpRecapTableau& l : v)
            if (l.TypeLigne.Texte().rfind("Critere", 0) == 0) criteres.push_back({l.TypeLigne.Texte(), l.Texte2.Texte()});
        const std::vector<std::pair<std::string, std::string>> attendu = {
            {"Critere", TraduireCle("EcnAffRecapListeAbsRetToutes") + " (4/4)"}, {"Critere", k.Attendu}, {"CritereFin", "1/2"}};
        EXPECT_EQ(criteres, attendu) << k.Attendu;
    }
}

// The pupil and totals rows of the first chunk: counts empty at 0 on a pupil's row and "0" on the
// totals; the totals count the pupils absent (with or without a reason, or both), not those only late;
// lime becomes light green; the breaks before and after each day.
TEST(RecapTableauImpression, ElevesTotauxEtRuptures) {
    DemandeImpressionRecapTableau d = Table(3, {7});
    d.Eleves[0].Cases[0].Code[1] = 3;  // late on the first evening
    d.Eleves[1].Cases[0].Code[1] = 4;  // absent and late
    d.Eleves[2].Cases[0].Code[1] = 2;
    d.Eleves[2].Comptes = {"", "", "", ""};
    d.TotalComptes = {"", "", "", ""};
    const std::vector<LigneImpRecapTableau> v = Lignes(d, 25);
    std::vector<const LigneImpRecapTableau*> eleves;
    const LigneImpRecapTableau* total = nullptr;
    for (const LigneImpRecapTableau& l : v) {
        if (l.TypeLigne.Texte() == "Eleve") eleves.push_back(&l);
        if (l.TypeLigne.Texte() == "TotalEleve") total = &l;
    }
    ASSERT_EQ(eleves.size(), 3u);
    ASSERT_NE(total, nullptr);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(total->Cellules1[k].Texte(), "0");
        EXPECT_EQ(eleves[2]->Cellules1[k].Texte(), "") << "pupil 3 count " << k;
    }
    EXPECT_EQ(eleves[0]->Cellules1[0].Texte(), "1");
    // day 1 is cell 5: one absent in the morning (pupil 1), two in the evening (pupils 2 and 3)
    EXPECT_EQ(total->Cellules1[4].Texte(), "1");
    EXPECT_EQ(total->Cellules2[4].Texte(), "2");
    EXPECT_EQ(eleves[0]->Cellules1[4].Texte(), "A");
    EXPECT_EQ(eleves[0]->Cellules2[4].Texte(), "R");
    EXPECT_EQ(eleves[0]->Couleurs1[4], 0x00FFAEu) << "lime printed light green";
    EXPECT_EQ(eleves[0]->Couleurs2[4], 0xFFFFFFu);
    // seven days from cell 5 to 11, a break before days 1 and 6; after day 5 and the last
    for (const LigneImpRecapTableau* l : {eleves[0], total}) {
        for (int k = 1; k <= 15; ++k) {
            const size_t i = size_t(k - 1);
            EXPECT_EQ(l->CelluleRemplie[i], k >= 5 && k <= 11) << k;
            EXPECT_EQ(l->RuptureAvant[i], k == 5 || k == 10) << k;
            EXPECT_EQ(l->RuptureApres[i], k == 9 || k == 11) << k;
        }
    }
}

// The title and status rows: the period, the "no status" text across the page, the colour labels in
// cells 4 and 9; the status sample colours by kind.
TEST(RecapTableauImpression, TitreStatutEtLegende) {
    DemandeImpressionRecapTableau d = Table(1, {3});
    d.LibelleCouleurClaire = "critère faible";
    d.LibelleCouleurFoncee = "critère fort";
    std::vector<LigneImpRecapTableau> v = Lignes(d, 19);
    ASSERT_EQ(v.size(), 19u);
    EXPECT_EQ(v[0].TypeLigne.Texte(), "TitrePage");
    EXPECT_EQ(v[2].TypeLigne.Texte(), "Statut");
    EXPECT_EQ(v[2].Texte1.Texte(), TraduireCle("EcnCriteresSelectionAbsRetAucun") + " " + TraduireCle("EcnImpRecapTableauAbsRetStatut"));
    EXPECT_EQ(v[2].Texte3.Texte(), "");
    EXPECT_EQ(v[2].Cellules1[3].Texte(), "critère faible");
    EXPECT_EQ(v[2].Cellules1[8].Texte(), "critère fort");
    const LigneImpRecapTableau& legende = v.back();
    EXPECT_EQ(legende.TypeLigne.Texte(), "Legende");
    EXPECT_EQ(legende.Texte3.Texte(), "A : ");
    EXPECT_EQ(legende.Cellules1[12].Texte(), "absence et retard");
    d.TexteStatut = "Recevabilité";
    v = Lignes(d, 19);
    EXPECT_EQ(v[2].Texte1.Texte(), "");
    EXPECT_EQ(v[2].Texte3.Texte(), TraduireCle("EcnImpRecapTableauAbsRetStatut") + " :");
    struct Cas {
        uint8_t Genre;
        std::array<uint32_t, 2> Couleurs;
    };
    for (const Cas& k : std::vector<Cas>{{0, {0xFFFFFF, 0xFFFFFF}}, {1, {0xFF00FF, 0x800080}}, {2, {0x000080, 0x0000FF}},
                                         {3, {0x00FFAE, 0x008000}}, {9, {0xFFFFFF, 0xFFFFFF}}})
        EXPECT_EQ(CouleursStatutRecapTableau(k.Genre), k.Couleurs) << int(k.Genre);
}

} // namespace
