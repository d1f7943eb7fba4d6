// The rows of the canteen menus printout, built from meals given as values: week blocks and page
// breaks, the duplicated week, the shading codes, the day columns and the page titles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "controls/Ecran.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "web/ImpInternetMenus.h"

namespace tvl {
namespace {

using test::A;

// April 2026 starts on a Wednesday; Monday 30 March opens its first week.
struct MenusEssai {
    // Each test changes this request before calling Construire, which reads it when called. The
    // monthly tests leave Mensuel at its default, and the weekly ones set it to false.
    DemandeImpInternetMenus demande;
    std::vector<RepasLuCantine> repas;
    // Whole day numbers of the closed days, without the half-day fraction. A key holding a
    // fraction would not match the lookup in JourOuvert, which floors the date first.
    std::set<double> fermes;
    // Index 0 is lunch and 1 is dinner. The weekdays count from Monday as 1, so the default is
    // Monday to Friday and Saturday would be 6.
    std::set<int> publies[2] = {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}};

    // The defaults give a whole month with both halves served. At 60 rows a page, the five empty
    // weeks of 11 rows take 55, so no page break disturbs tests that are not about paging.
    MenusEssai() {
        demande.Annee = 2026;
        demande.Mois = 4;
        demande.MidiServi = demande.SoirServi = true;
        demande.LignesParPage = 60;
        // The column widths expected below are worked out on 1900, ten times this value.
        demande.LargeurImprimable = 190;
        demande.TitrePage = "titre";
    }
    void Repas(int jour, bool soir, const std::string& titre, std::vector<std::string> plats = {}) {
        RepasLuCantine r;
        // The fraction of the date tells the halves apart: a lunch on the 8th has the whole day
        // number, a dinner the same number plus 0.5.
        r.Date = EncoderDate(2026, 4, jour) + (soir ? 0.5 : 0);
        r.Titre = titre;
        // Plats is filled by position and the position matters, so a test passes "" to skip a
        // place. Dishes beyond the sixth are dropped.
        for (size_t i = 0; i < plats.size() && i < 6; ++i) r.Plats[i] = plats[i];
        repas.push_back(r);
    }
    // The callbacks hold this and read the fixture's current values, so meals, closed days and
    // published days must be set before the call. Each call binds them again, and a fixture can be
    // built more than once.
    DocumentImpInternetMenus Construire() {
        demande.JourPublie = [this](int h, int w) { return publies[h].count(w) != 0; };
        SourceImpInternetMenus s;
        // Both bounds are included. A dinner lies at day + 0.5, so it is found only when the upper
        // bound reaches that far into its last day.
        s.Repas = [this](double debut, double fin) {
            std::vector<RepasLuCantine> v;
            for (const RepasLuCantine& r : repas)
                if (r.Date >= debut && r.Date <= fin) v.push_back(r);
            return v;
        };
        // The floor brings a lunch and a dinner time of one day to the same key, so a closure
        // covers both halves.
        s.JourOuvert = [this](double j) { return fermes.count(std::floor(j)) == 0; };
        // a "|" cuts the text into lines, as a narrow column would
        s.Couper = [](const std::string& t, int32_t, bool) {
            std::vector<std::string> l;
            size_t debut = 0;
            // For "Repas|de printemps", k is 5: "Repas" is pushed and debut becomes 6. The next
            // search finds nothing, and the push after the loop adds "de printemps". That last
            // push also makes an empty text give one empty line, not none.
            for (size_t k; (k = t.find('|', debut)) != std::string::npos; debut = k + 1) l.push_back(t.substr(debut, k - debut));
            l.push_back(t.substr(debut));
            return l;
        };
        return ConstruireImpInternetMenus(demande, s);
    }
};

// Where each block's first line lies.
std::vector<size_t> PremieresLignesImpMenus(const DocumentImpInternetMenus& d) {
    std::vector<size_t> r;
    // Only the row with the day labels has this kind. The dinner block printed under a lunch has
    // no such row, so the result holds one index per printed week.
    for (size_t i = 0; i < d.Lignes.size(); ++i)
        if (d.Lignes[i].Genre == kGenreImpMenusJours) r.push_back(i);
    return r;
}

TEST(ImpressionMenusCantine, MoisCommencantUnMercredi) {
    MenusEssai e;
    const DocumentImpInternetMenus d = e.Construire();
    EXPECT_EQ(d.Jours, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(d.DeuxRepas);
    EXPECT_EQ(d.LargeurLibelle, 38);
    // The label column is taken off before the division, which drops the remainder: 1862 / 5 gives
    // 372.
    EXPECT_EQ(d.LargeurJour, (1900 - 38) / 5);
    // This is the height with no meal at all, day labels included. The dinner block leaves the
    // labels out, hence 5 rows and 11 for the week.
    EXPECT_EQ(d.HauteurBloc, 6);
    // five weeks from 30 March to 30 April, each a lunch block of 6 rows and a dinner block of 5
    ASSERT_EQ(d.Lignes.size(), 5u * 11u);
    EXPECT_EQ(PremieresLignesImpMenus(d), (std::vector<size_t>{0, 11, 22, 33, 44}));
    const LigneImpInternetMenus& l = d.Lignes[0];
    EXPECT_EQ(l.Textes[0], "") << "30 March is out of the month";
    EXPECT_EQ(l.Textes[1], "");
    EXPECT_EQ(l.Textes[2], "mercredi 1");
    EXPECT_EQ(l.Textes[4], "vendredi 3");
    // Wednesday is index 2 in Textes, but the value expected here is 3. The weeks that start on
    // their Monday have no such column, as the next check shows for 6 April.
    EXPECT_EQ(l.ColonneLibelle, 3) << "the labels just left of Wednesday";
    EXPECT_EQ(d.Lignes[11].ColonneLibelle, kSansColonneLibelleImpMenus);
    EXPECT_EQ(d.Lignes[11].Textes[0], "lundi 6");
    EXPECT_EQ(d.Lignes[44].Textes[3], "jeudi 30");
    EXPECT_EQ(d.Lignes[44].Textes[4], "") << "1 May is out of the month";
    // Numero counts from 1 over the whole document and does not restart with a week: the row at
    // index 54 is number 55.
    for (size_t i = 0; i < d.Lignes.size(); ++i) EXPECT_EQ(d.Lignes[i].Numero, i + 1);
}

TEST(ImpressionMenusCantine, UneSemaineNeSeCoupeJamais) {
    struct Cas {
        uint32_t parPage;
        // Index of the day label row of each of the five weeks. With 30 rows a page, two weeks
        // fill 22 rows, the third starts at 30 and the fourth at 41, and the fifth moves to 60.
        std::vector<size_t> premieres;
        size_t lignes;
    } const cas[] = {
        {60, {0, 11, 22, 33, 44}, 55},
        // 8 rows left after two weeks: the third starts the second page
        {30, {0, 11, 30, 41, 60}, 71},
        // a page holds one week and a bit: each week at the top of a page
        {15, {0, 15, 30, 45, 60}, 71},
        // a week taller than a page starts at the top of one, never after a blank page
        {10, {0, 20, 40, 60, 80}, 91},
    };
    for (const Cas& c : cas) {
        MenusEssai e;
        e.demande.LignesParPage = c.parPage;
        const DocumentImpInternetMenus d = e.Construire();
        EXPECT_EQ(PremieresLignesImpMenus(d), c.premieres) << c.parPage;
        // Nothing pads the page after the last week: at 30 rows a page the fifth week starts at 60
        // and the document ends at 60 + 11 = 71 rows, not 90.
        EXPECT_EQ(d.Lignes.size(), c.lignes) << c.parPage;
        // The page number is tested in the loop condition, so the check runs for the 30-row case
        // alone. Rows 22 to 29 are the filler that pushes the third week to the next page.
        for (size_t i = 22; i < 30 && c.parPage == 30; ++i) EXPECT_EQ(d.Lignes[i].Genre, kGenreImpMenusVide) << i;
    }
}

TEST(ImpressionMenusCantine, DejeunerSeul) {
    MenusEssai e;
    // Both halves remain served here. This flag alone removes the dinner block, the dinner entered
    // for the 8th and the label column.
    e.demande.QueRepasMidi = true;
    e.Repas(8, true, "soir");
    const DocumentImpInternetMenus d = e.Construire();
    EXPECT_FALSE(d.DeuxRepas);
    EXPECT_EQ(d.LargeurLibelle, 0);
    // Without a label column the whole width goes to the days: 380 each, against 372 with both
    // meals.
    EXPECT_EQ(d.LargeurJour, 1900 / 5);
    ASSERT_EQ(d.Lignes.size(), 5u * 6u) << "no dinner block";
    EXPECT_EQ(d.Lignes[0].ColonneLibelle, kSansColonneLibelleImpMenus);
    for (const LigneImpInternetMenus& l : d.Lignes)
        for (const std::string& t : l.Textes) EXPECT_NE(t, "soir");
    EXPECT_EQ(TitrePageImpInternetMenus(2026, 4, 1, false, true, true, true),
              TraduireCle("EcnImpInternetMenusTitrePageMoisDApostrophe") + "avril 2026 - " + TraduireCle("EcnImpInternetMenusRepasMidi"));
}

TEST(ImpressionMenusCantine, RienAImprimer) {
    struct Cas {
        // Asking for lunch only when lunch is not served leaves nothing to print, even with dinner
        // served. A single half gives 6 rows a week whichever it is, so a dinner printed alone
        // carries the day labels itself.
        bool midi, soir, queMidi;
        size_t lignes;
    } const cas[] = {
        {false, false, false, 0},
        {false, true, true, 0},
        {false, true, false, 5 * 6},
        {true, false, false, 5 * 6},
        {true, true, false, 5 * 11},
    };
    for (const Cas& c : cas) {
        MenusEssai e;
        e.demande.MidiServi = c.midi;
        e.demande.SoirServi = c.soir;
        e.demande.QueRepasMidi = c.queMidi;
        EXPECT_EQ(e.Construire().Lignes.size(), c.lignes) << c.midi << c.soir << c.queMidi;
    }
    MenusEssai e;
    // Both halves must be emptied, since a day published for either one gives a column. No meal is
    // entered either, as a meal would bring its own day back.
    e.publies[0].clear();
    e.publies[1].clear();
    EXPECT_TRUE(e.Construire().Lignes.empty()) << "no column";
}

TEST(ImpressionMenusCantine, CodesDOmbrage) {
    // Wednesday 8 April closed (a public holiday), with or without its meals
    struct Cas {
        bool midi, soir;           // halves printed
        bool repasMidi, repasSoir; // meals that day
        // With both halves printed, the code of a closed day tells which of them lack a meal. With
        // one half printed, only that half's meal counts: present, the day is shaded as open,
        // otherwise as closed.
        int32_t code;
    } const cas[] = {
        {true, true, false, false, kOmbreImpMenusFermeDeux},
        {true, true, true, false, kOmbreImpMenusFermeSoir},
        {true, true, false, true, kOmbreImpMenusFermeMidi},
        {true, true, true, true, kOmbreImpMenusOuvert},
        {true, false, false, false, kOmbreImpMenusFerme},
        {true, false, true, false, kOmbreImpMenusOuvert},
        {false, true, false, false, kOmbreImpMenusFerme},
        {false, true, false, true, kOmbreImpMenusOuvert},
    };
    for (const Cas& c : cas) {
        MenusEssai e;
        e.demande.MidiServi = c.midi;
        e.demande.SoirServi = c.soir;
        e.fermes.insert(EncoderDate(2026, 4, 8));
        // The meal has neither title nor dishes. Its existence alone is enough to change the
        // shading.
        if (c.repasMidi) e.Repas(8, false, "");
        if (c.repasSoir) e.Repas(8, true, "");
        const DocumentImpInternetMenus d = e.Construire();
        const std::vector<size_t> p = PremieresLignesImpMenus(d);
        ASSERT_EQ(p.size(), 5u);
        // The second block is the week of 6 April, where index 2 is Wednesday the 8th. Index 1,
        // the open Tuesday, checks that the closure does not spread to its neighbour.
        const LigneImpInternetMenus& l = d.Lignes[p[1]];
        EXPECT_EQ(l.Textes[2], "mercredi 8");
        EXPECT_EQ(l.Codes[2], c.code) << c.midi << c.soir << c.repasMidi << c.repasSoir;
        EXPECT_EQ(l.Codes[1], kOmbreImpMenusOuvert);
    }
}

TEST(ImpressionMenusCantine, ColonnesDesJours) {
    struct Cas {
        std::set<int> midi, soir;
        // Day of April that gets a meal, 0 for none. The 11th is a Saturday and the 15th a
        // Wednesday, which brings columns 6 and 3.
        int jourRepas;
        bool soirRepas;
        std::vector<int> jours;
    } const cas[] = {
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 0, false, {1, 2, 3, 4, 5}},
        // Saturday published for neither half but holding one lunch of the month
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 11, false, {1, 2, 3, 4, 5, 6}},
        {{1, 2, 4, 5}, {1, 2, 4, 5}, 0, false, {1, 2, 4, 5}},
        // a Wednesday dinner in the month brings the Wednesday back
        {{1, 2, 4, 5}, {1, 2, 4, 5}, 15, true, {1, 2, 3, 4, 5}},
        // the dinner's days count too
        {{1, 2}, {1, 3}, 0, false, {1, 2, 3}},
    };
    for (const Cas& c : cas) {
        MenusEssai e;
        e.publies[0] = c.midi;
        e.publies[1] = c.soir;
        if (c.jourRepas) e.Repas(c.jourRepas, c.soirRepas, "un repas");
        const DocumentImpInternetMenus d = e.Construire();
        EXPECT_EQ(d.Jours, c.jours) << c.jourRepas;
        // The dinner rows are checked along with the others: a row has one text per day column,
        // even where the cell is empty.
        for (const LigneImpInternetMenus& l : d.Lignes) EXPECT_EQ(l.Textes.size(), c.jours.size());
    }
}

TEST(ImpressionMenusCantine, CelluleDUnRepas) {
    MenusEssai e;
    e.Repas(7, false, "Repas|de printemps", {"Radis", "Poulet|rôti", "", "", "", "Fraises"});
    e.Repas(7, true, "", {"Soupe"});
    // The meal makes each week 19 rows high, 95 for the month. A page of 200 keeps them together,
    // so no filler rows enter the final count.
    e.demande.LignesParPage = 200;
    const DocumentImpInternetMenus d = e.Construire();
    // label, two title lines, the empty line, Radis, ~°~, two lines of the main dish, ~°~, Fraises
    ASSERT_EQ(d.HauteurBloc, 10);
    // The 7th falls in the second week, whose block starts at row 19, after the 10 lunch rows and
    // 9 dinner rows of the first.
    const size_t p = PremieresLignesImpMenus(d)[1];
    // The places left empty in Plats print neither a row nor a separator. The separator holds the
    // single byte B0, and the "~" after it ends the hex escape because it is not a hex digit.
    const std::vector<std::string> attendu = {"mardi 7", "Repas", "de printemps", "", "Radis", "~\xB0~", "Poulet", "rôti", "~\xB0~", "Fraises"};
    for (size_t j = 0; j < attendu.size(); ++j) {
        EXPECT_EQ(d.Lignes[p + j].Textes[1], attendu[j]) << j;
        // Bold runs through the label, the title and the empty line under it, rows 0 to 3. The
        // dishes and separators are not bold.
        EXPECT_EQ(d.Lignes[p + j].Gras[1] != 0, j <= 3) << j;
        EXPECT_EQ(d.Lignes[p + j].Genre, j == 0 ? kGenreImpMenusJours : kGenreImpMenusLigne) << j;
    }
    // the dinner block follows without its day labels: Soupe on its first row
    EXPECT_EQ(d.Lignes[p + 10].Textes[1], "Soupe");
    // This dinner has no title, so there is no title line or empty line above its first dish, and
    // that row is not bold.
    EXPECT_EQ(d.Lignes[p + 10].Gras[1], 0);
    EXPECT_EQ(d.Lignes[p + 10].Textes[0], "");
    // The one filled day sets the height for the whole month: the four weeks without a meal also
    // take 19 rows.
    EXPECT_EQ(d.Lignes.size(), 5u * 19u);
}

TEST(ImpressionMenusCantine, SemaineDupliquee) {
    struct Cas {
        bool duplique;
        uint32_t parPage;
        bool deuxRepas;
        size_t lignes;
        // Counted from 1, so its index is titre - 1. Both heights put the title on row 26, as 11 +
        // 14 + 1 or 6 + 19 + 1: the blank rows shrink as the week grows, and the second copy
        // starts on row 32 either way.
        size_t titre;  // row of the title, 0 when none
    } const cas[] = {
        // 11 rows, 60/2 + 1 - 12 - 5 = 14 blank ones, the title and 5 blank ones, 11 rows again
        {true, 60, true, 42, 26},
        // lunch only: 6 rows, 30 - 6 - 5 = 19 blank ones, the title, 5, 6
        {true, 60, false, 37, 26},
        // 12 rows are not below half of 24: printed once
        {true, 24, true, 11, 0},
        {false, 60, true, 11, 0},
    };
    for (const Cas& c : cas) {
        MenusEssai e;
        e.demande.Mensuel = false;
        // Week 1 is the one that contains the first of the month, from 30 March, so week 2 starts
        // on Monday 6 April.
        e.demande.Semaine = 2;
        e.demande.DupliqueSemaine = c.duplique;
        e.demande.LignesParPage = c.parPage;
        e.demande.QueRepasMidi = !c.deuxRepas;
        const DocumentImpInternetMenus d = e.Construire();
        ASSERT_EQ(d.Lignes.size(), c.lignes) << c.duplique << c.parPage;
        EXPECT_EQ(d.Lignes[0].Textes[0], "lundi 6");
        if (c.titre) {
            const LigneImpInternetMenus& t = d.Lignes[c.titre - 1];
            EXPECT_EQ(t.Genre, kGenreImpMenusTitre);
            EXPECT_EQ(t.Textes[0], "titre");
            EXPECT_EQ(t.LignesParBloc, 5);
            // With the title on row 26 this is index 31, just after the blank rows at indexes 26
            // to 30.
            EXPECT_EQ(d.Lignes[c.titre + 5].Textes[0], "lundi 6") << "the week again after 5 blank rows";
        }
    }
}

TEST(ImpressionMenusCantine, SemaineHorsDuMois) {
    // weekly: every day of the week prints, the days of March as the others
    MenusEssai e;
    e.demande.Mensuel = false;
    e.demande.Semaine = 1;
    const DocumentImpInternetMenus d = e.Construire();
    ASSERT_EQ(d.Lignes.size(), 11u);
    EXPECT_EQ(d.Lignes[0].Textes[0], "lundi 30");
    // The same week in the monthly printout gives 3, because its Monday and Tuesday are left blank
    // there. Here those cells are filled.
    EXPECT_EQ(d.Lignes[0].ColonneLibelle, kSansColonneLibelleImpMenus);
}

TEST(ImpressionMenusCantine, TitresDePage) {
    // This form ends with a space and the apostrophe form does not, so that avril, août and
    // octobre follow the apostrophe directly.
    const std::string de = TraduireCle("EcnImpInternetMenusTitrePageMoisDe") + " ";
    const std::string d = TraduireCle("EcnImpInternetMenusTitrePageMoisDApostrophe");
    const std::string semaine = TraduireCle("EcnImpInternetMenusTitrePageSemaine") + " ";
    const std::string midi = " - " + TraduireCle("EcnImpInternetMenusRepasMidi");
    const std::string soir = " - " + TraduireCle("EcnImpInternetMenusRepasSoir");
    const std::string du = TraduireCle("TvlConstDu") + " ", au = " " + TraduireCle("TvlConstAu") + " ";
    struct Cas {
        // The week is ignored for a monthly title. For a weekly one it selects Monday to Sunday,
        // even across a month end: week 5 of April 2026 runs from 27 April to 3 May.
        int annee, mois, semaine;
        // The meal is named only when a single half is printed. Lunch only with both halves served
        // counts as one, as in the case of week 5.
        bool hebdo, midi, soir, queMidi;
        std::string titre;
    } const cas[] = {
        {2026, 4, 1, false, true, true, false, d + "avril 2026"},
        {2026, 8, 1, false, true, true, false, d + A("août") + " 2026"},
        {2026, 10, 1, false, true, true, false, d + "octobre 2026"},
        {2026, 9, 1, false, true, true, false, de + "septembre 2026"},
        {2027, 2, 1, false, true, true, false, de + A("février") + " 2027"},
        {2026, 9, 1, false, true, false, false, de + "septembre 2026" + midi},
        {2026, 9, 1, false, false, true, false, de + "septembre 2026" + soir},
        {2026, 4, 2, true, true, true, false, semaine + du + "6 avril" + au + "12 avril"},
        {2026, 4, 5, true, true, true, true, semaine + du + "27 avril" + au + "3 mai" + midi},
        {2026, 4, 1, true, true, true, false, semaine + du + "30 mars" + au + "5 avril"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TitrePageImpInternetMenus(c.annee, c.mois, c.semaine, c.hebdo, c.midi, c.soir, c.queMidi), c.titre)
            << c.annee << "-" << c.mois << " " << c.semaine;
    // The expected titles are built from the same translations as the result, so a changed text
    // would pass the loop unnoticed. This check fixes the wording itself.
    EXPECT_EQ(d, "Menus d'") << "the apostrophe form is followed directly by the month";
}

} // namespace
} // namespace tvl
