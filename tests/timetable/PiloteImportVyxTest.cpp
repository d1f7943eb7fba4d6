// The calendar checks of the timetable import, as a table of cases run interactively (the
// questions answered Yes or No, the information told) and unattended (the problem bits), and the
// verdict told in advance. The base's origin is Monday 31 August 2026, first weekday Monday.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "timetable/PiloteImportVyx.h"

namespace tvl {
namespace {

// Dates here are day counts held in a double, so the tests move a date by adding days, or parts of
// a day as in 6.9.
double LundiOrigineVyx() { return EncoderDate(2026, 8, 31); }

// The baseline that raises no question and no problem bit; each case changes only what it tests.
// The product starts on Tuesday 1 September, one day after the base's origin, to show that dates
// within one week count as equal. Weekday number 2 is Monday, while the open-day arrays start at
// index 0 for Monday.
CalendrierCompareVyx CalendrierEgalVyx() {
    CalendrierCompareVyx c;
    c.OrigineBase = LundiOrigineVyx();
    c.PremiereDateProduit = LundiOrigineVyx() + 1;
    c.PremierJourSemaineProduit = 2;
    c.PremierJourSemaineBase = 2;
    c.JoursOuvresBase = {1, 1, 1, 1, 1, 0, 0};
    c.JoursOuvresProduit = {1, 1, 1, 1, 1, 0, 0};
    return c;
}

// The gap is counted in whole weeks and has no sign: 6.9 days give 0, 7 days give 1, and 7 days
// before the origin also give 1.
TEST(CalendrierImportVyx, EcartDeSemaines) {
    const double o = LundiOrigineVyx();
    // A zero or negative product date means no date, so the gap is 0 rather than the thousands of
    // weeks back to the origin.
    EXPECT_EQ(EcartSemainesVyx(0, o), 0);
    EXPECT_EQ(EcartSemainesVyx(-3, o), 0);
    EXPECT_EQ(EcartSemainesVyx(o + 6.9, o), 0);
    EXPECT_EQ(EcartSemainesVyx(o + 7, o), 1);
    EXPECT_EQ(EcartSemainesVyx(o - 7, o), 1);
    EXPECT_EQ(EcartSemainesVyx(o + 364, o), 52);
}

TEST(CalendrierImportVyx, VerificationsInteractivesEtAutomatiques) {
    const std::string confirmez = TraduireCle("TvlVyxConfirmezVousLImportation");
    struct Cas {
        const char* Nom;
        // A lambda without captures converts to this plain function pointer. It edits a fresh
        // baseline, so no case inherits another's changes.
        void (*Changer)(CalendrierCompareVyx&);
        std::vector<bool> Reponses; // the interactive answers, in order
        // interactive: questions asked, information told, abandoned; closed days kept
        int Questions;
        bool Information;
        bool AnnuleInteractif;
        // Indexes counted from Monday as 0, so Wednesday is 2. The list stays empty when the user
        // answers No, since an abandoned import keeps no closed day.
        std::vector<int> JoursFermes;
        // unattended
        uint16_t Bits;
    };
    const Cas cas[] = {
        {"calendrier identique", [](CalendrierCompareVyx&) {}, {}, 0, false, false, {}, 0},
        {"sans première date", [](CalendrierCompareVyx& c) { c.PremiereDateProduit = 0; }, {}, 0, false, false, {}, 0},
        {"une année d'écart", [](CalendrierCompareVyx& c) { c.PremiereDateProduit += 52 * 7; }, {}, 0, true, true, {},
         kProblemeAnneeDifferente},
        {"une semaine d'écart, Oui", [](CalendrierCompareVyx& c) { c.PremiereDateProduit += 7; }, {true}, 1, false, false, {},
         kProblemePremierLundi},
        {"une semaine d'écart, Non", [](CalendrierCompareVyx& c) { c.PremiereDateProduit += 7; }, {false}, 1, false, true, {},
         kProblemePremierLundi},
        {"premier jour différent, Oui", [](CalendrierCompareVyx& c) { c.PremierJourSemaineProduit = 1; }, {true}, 1, false, false,
         {}, kProblemePremierJourSemaine},
        {"premier jour différent, Non", [](CalendrierCompareVyx& c) { c.PremierJourSemaineProduit = 1; }, {false}, 1, false, true,
         {}, kProblemePremierJourSemaine},
        // with a week's gap the first weekday is not asked: the gap's question alone
        {"premier jour différent et une semaine d'écart",
         [](CalendrierCompareVyx& c) {
             // The base has 2 and the product 1, which would raise its own question were the dates
             // in the same week.
             c.PremierJourSemaineProduit = 1;
             c.PremiereDateProduit += 7;
         },
         {true}, 1, false, false, {}, kProblemePremierLundi},
        {"premier jour absent du produit", [](CalendrierCompareVyx& c) { c.PremierJourSemaineProduit = 0; }, {}, 0, false, false,
         {}, 0},
        {"mercredi fermé, Oui", [](CalendrierCompareVyx& c) { c.JoursOuvresProduit[2] = 0; }, {true}, 1, false, false, {2},
         kProblemeJoursOuvres},
        {"mercredi et vendredi fermés, Non",
         [](CalendrierCompareVyx& c) {
             // Two closed days still make a single question, so one No is enough to abandon.
             c.JoursOuvresProduit[2] = 0;
             c.JoursOuvresProduit[4] = 0;
         },
         {false}, 1, false, true, {}, kProblemeJoursOuvres},
        // a day the product opens is no question
        {"samedi ouvert dans le produit", [](CalendrierCompareVyx& c) { c.JoursOuvresProduit[5] = 1; }, {}, 0, false, false, {}, 0},
        {"libellé de début changé", [](CalendrierCompareVyx& c) { c.LibelleDebutChange = true; }, {}, 0, false, false, {},
         kProblemeLibellesHeure},
        {"places par jour changées", [](CalendrierCompareVyx& c) { c.PlacesParJourChange = true; }, {}, 0, false, false, {},
         kProblemeParametresGrille},
        // the grid's test runs after an earlier abandon too, the labels' does not
        {"une année d'écart, libellé et places changés",
         [](CalendrierCompareVyx& c) {
             // 60 weeks, past the 52 of the earlier case, is still reported as a different year:
             // told as information, with no question asked.
             c.PremiereDateProduit += 60 * 7;
             c.LibelleDebutChange = true;
             c.PlacesParJourChange = true;
         },
         {}, 0, true, true, {}, kProblemeAnneeDifferente | kProblemeParametresGrille},
        // the first No ends the questions
        {"premier jour différent refusé, mercredi fermé",
         [](CalendrierCompareVyx& c) {
             c.PremierJourSemaineProduit = 7;
             // The second answer, Yes, must stay unused: the count of one question proves that the
             // closed Wednesday was not reached.
             c.JoursOuvresProduit[2] = 0;
         },
         {false, true}, 1, false, true, {}, kProblemePremierJourSemaine},
        {"premier jour accepté, mercredi fermé accepté",
         [](CalendrierCompareVyx& c) {
             c.PremierJourSemaineProduit = 7;
             // Interactively both questions are asked and accepted. Unattended, the first
             // weekday's problem already abandons the import, so the open days' bit is not
             // expected.
             c.JoursOuvresProduit[2] = 0;
         },
         {true, true}, 2, false, false, {2}, kProblemePremierJourSemaine},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        CalendrierCompareVyx c = CalendrierEgalVyx();
        k.Changer(c);

        std::vector<std::string> questions, informations;
        size_t reponse = 0;
        const VerdictCalendrierVyx i = VerifierCalendrierVyx(
            c, false,
            [&](const std::string& t) {
                questions.push_back(t);
                // A question beyond the listed answers gets No instead of reading past the vector;
                // the count below then reports it.
                return reponse < k.Reponses.size() ? bool(k.Reponses[reponse++]) : false;
            },
            [&](const std::string& t) { informations.push_back(t); });
        EXPECT_EQ(int(questions.size()), k.Questions);
        EXPECT_EQ(!informations.empty(), k.Information);
        EXPECT_EQ(i.Annule, k.AnnuleInteractif);
        EXPECT_EQ(i.Problemes, 0) << "no bit when interactive";
        // The seven flags become a list of indexes, so that a failure prints which days differ.
        std::vector<int> fermes;
        for (int j = 0; j < 7; ++j)
            if (i.JoursFermes[size_t(j)]) fermes.push_back(j);
        EXPECT_EQ(fermes, k.JoursFermes);
        for (const std::string& q : questions) EXPECT_NE(q.find(confirmez), std::string::npos) << q;

        // Both callbacks feed one counter, so an information told in the unattended run fails the
        // test just as a question would.
        int demandes = 0;
        const VerdictCalendrierVyx a = VerifierCalendrierVyx(
            c, true,
            [&](const std::string&) {
                ++demandes;
                return true;
            },
            [&](const std::string&) { ++demandes; });
        EXPECT_EQ(demandes, 0) << "nothing is asked unattended";
        EXPECT_EQ(a.Problemes, k.Bits);
        // Unattended, any problem bit abandons the import, even one that a Yes would have let
        // through interactively.
        EXPECT_EQ(a.Annule, k.Bits != 0);
        // Interactively only the year's gap is a certain refusal, because the other problems
        // depend on the user's answers or raise no question.
        EXPECT_EQ(ImportVyxSeraRefuse(c, false), (k.Bits & kProblemeAnneeDifferente) != 0);
        // told in advance: the gap, the first weekday and the grid; the open days and labels later
        const uint16_t davance = kProblemeAnneeDifferente | kProblemePremierLundi | kProblemePremierJourSemaine |
                                 kProblemeParametresGrille;
        EXPECT_EQ(ImportVyxSeraRefuse(c, true), (k.Bits & davance) != 0);
    }
}

// The questions name what they compare: both first dates, the product, the closed days.
TEST(CalendrierImportVyx, LesQuestionsNommentCeQuEllesComparent) {
    std::vector<std::string> q;
    // Answers Yes to everything and keeps the texts; the vector is shared by the three checks,
    // hence the clearing between them.
    const auto noter = [&](const std::string& t) {
        q.push_back(t);
        return true;
    };
    CalendrierCompareVyx c = CalendrierEgalVyx();
    // Exactly one week after the origin, which raises the gap's question with both dates written
    // day first.
    c.PremiereDateProduit = EncoderDate(2026, 9, 7);
    VerifierCalendrierVyx(c, false, noter, [](const std::string&) {});
    // An assertion that stops the test, because the next lines read the first element.
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NE(q[0].find("07/09/2026"), std::string::npos) << q[0];
    EXPECT_NE(q[0].find("31/08/2026"), std::string::npos) << q[0];

    q.clear();
    c = CalendrierEgalVyx();
    c.PremierJourSemaineProduit = 1;
    // With this flag set, the first weekday's question must carry the product's name.
    c.Planning = true;
    VerifierCalendrierVyx(c, false, noter, [](const std::string&) {});
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NE(q[0].find("DRUMELIN"), std::string::npos) << q[0];

    q.clear();
    c = CalendrierEgalVyx();
    // Indexes 1 and 3 are Tuesday and Thursday, expected in week order and separated by a comma.
    c.JoursOuvresProduit[1] = c.JoursOuvresProduit[3] = 0;
    VerifierCalendrierVyx(c, false, noter, [](const std::string&) {});
    ASSERT_EQ(q.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // question begins and leaves its ending free.
    EXPECT_EQ(q[0].rfind(TraduireCle("TvlVyxLe") + " mardi, jeudi " + TraduireCle("TvlVYXNouveauJoursOuvres"), 0), 0u) << q[0];
}

} // namespace
} // namespace tvl
