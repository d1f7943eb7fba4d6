// The stream absenteeism printout's rows and drawing rules: the four header rows, each stream with
// the blank row it covers, a stream never started with fewer than 4 rows left (the headers again on
// the new page), the total; without the survey the two questions alone, with it the section titles,
// the inspection questions and the gauge; the gauge's bracket of a rate; a long name on two lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "schoollife/stats/ImpStatFiliereAbs.h"

using namespace tvl;

namespace {

SourceImpStatFiliere SourceFilieres(int n) {
    SourceImpStatFiliere s;
    for (int k = 1; k <= n; ++k) s.Filieres.push_back({"FILIERE " + std::to_string(k), std::to_string(10 * k), std::to_string(k), ""});
    s.Totaux = {"100", "7", "2"};
    s.TotalDemiJournees = "321";
    s.TexteTaux = "12,50%";
    s.Taux = 12.5;
    s.GenreFiliere = 1;
    return s;
}

// One letter a row: header rows 0 to 3 "abcd", stream "f", total "t", question "q", section "s",
// gauge "g", blank ".".
std::string Forme(const std::vector<LigneImpStatFiliereAbs>& v) {
    std::string f;
    for (const LigneImpStatFiliereAbs& l : v) {
        if (l.Entete >= 0) f += char('a' + l.Entete);
        else if (l.Genre == kFiliereImpStatFiliere) f += 'f';
        else if (l.Genre == kTotalImpStatFiliere) f += 't';
        else if (l.Genre == kQuestionImpStatFiliere) f += 'q';
        else if (l.Genre == kSectionImpStatFiliere) f += 's';
        else if (l.Genre == kJaugeImpStatFiliere) f += 'g';
        else f += '.';
    }
    return f;
}

TEST(ImpStatFiliereAbs, LignesParPageEtEnquete) {
    struct Cas {
        int filieres;
        bool enquete;
        uint32_t parPage;
        const char* forme;
    };
    const Cas cas[] = {
        // no survey: the table, the total, the half-days and the rate
        {2, false, 40, "abcd" "f." "f." "t." ".." "q." "q"},
        // 2 rows left before the third stream: a new page under the headers; the total fits after
        // the fourth
        {4, false, 10, "abcd" "f." "f." ".." /*page*/ "abcd" "f." "f." "t." /*page*/ ".." "q." "q"},
        // the survey: the inspection questions after a page completed for 8 rows, the section of
        // the whole establishment, the two questions, the gauge
        {1, true, 40, "abcd" "f." "t." ".." "s" ".q" ".q" ".q" ".." "s." "q." "q" ".." "g"},
        // the inspection block fits the second page; 3 rows left for the 5 of the synthesis
        {1, true, 12, "abcd" "f." "t." ".." ".." /*page*/ "s" ".q" ".q" ".q" ".." "..." /*page*/ "s." "q." "q" ".." "g"},
        // the fewest rows: the headers and the four rows a stream asks for
        {2, false, 8, "abcd" "f." ".." /*page*/ "abcd" "f." "t." /*page*/ ".." "q." "q"},
        // fewer: a page of headers alone, the next stream on a page without them; nothing
        {2, false, 7, ""},
        {2, false, 6, ""},
        {2, true, 0, ""},
    };
    for (const Cas& c : cas) {
        const auto v = LignesImpStatFiliere(SourceFilieres(c.filieres), c.enquete, c.parPage);
        EXPECT_EQ(Forme(v), c.forme) << c.filieres << " streams, survey " << c.enquete << ", " << c.parPage << " a page";
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].Genre == kFiliereImpStatFiliere && v[i].Entete < 0) {
                EXPECT_LT(i % c.parPage + 1, c.parPage) << "a stream's blank row on its page, row " << i;
            }
    }
}

TEST(ImpStatFiliereAbs, TextesDesLignes) {
    const auto v = LignesImpStatFiliere(SourceFilieres(1), true, 40);
    ASSERT_EQ(Forme(v), "abcd" "f." "t." ".." "s" ".q" ".q" ".q" ".." "s." "q." "q" ".." "g");
    const std::string alignement = " " + TraduireCle("EcnImpStatFiliereAbsNombreDElevesSignalesALInspectionAcademique");
    struct Cas {
        size_t rang;
        std::string t1, t2, t3, t4;
    };
    const Cas cas[] = {
        {4, "FILIERE 1", "10", "1", ""},
        {6, TraduireCle("TvlAffStatFiliereAbsTotal"), "100", "7", "2"},
        {10, TraduireCle("EcnImpStatFiliereAbsParmiLesElevesDuTableau"), "", "", ""},
        {12, alignement, alignement, "", ""},
        {14, " " + TraduireCle("EcnImpStatFiliereAbsDontDejaSignales"), alignement, "", ""},
        {16, " " + TraduireCle("EcnImpStatFiliereAbsNombreDElevesAbsenteistesSuivi"), alignement, "",
         "   " + TraduireCle("EcnImpStatFiliereAbsConcerteEntreDifferentsIntervenants")},
        // the stream kind 1: the lycée's section
        {19, TraduireCle("EcnImpStatFiliereAbsEnsembleDesElevesLycee"), "", "", ""},
        {21, " " + TraduireCle("EcnImpStatFiliereAbsNombreTotalDJ"), alignement, "321", ""},
        {23, " " + TraduireCle("EcnImpStatFiliereAbsQuelleEstLaProportion"), alignement, "12,50%",
         "   " + TraduireCle("EcnImpStatFiliereAbsSujetACaution")},
    };
    for (const Cas& c : cas) {
        const LigneImpStatFiliereAbs& l = v[c.rang];
        EXPECT_EQ(l.Texte1.Texte(), c.t1) << c.rang;
        EXPECT_EQ(l.Texte2.Texte(), c.t2) << c.rang;
        EXPECT_EQ(l.Texte3.Texte(), c.t3) << c.rang;
        EXPECT_EQ(l.Texte4.Texte(), c.t4) << c.rang;
    }
    EXPECT_DOUBLE_EQ(v.back().Taux, 12.5);
    // without the survey: the questions' own texts, no leading blank
    const auto w = LignesImpStatFiliere(SourceFilieres(1), false, 40);
    ASSERT_EQ(Forme(w), "abcd" "f." "t." ".." "q." "q");
    EXPECT_EQ(w[10].Texte1.Texte(), TraduireCle("EcnImpStatFiliereAbsNombreTotalDJDansperiode"));
    EXPECT_EQ(w[12].Texte1.Texte(), TraduireCle("EcnImpStatFiliereAbsTauxDAbsence"));
    EXPECT_EQ(w[12].Texte3.Texte(), "12,50%");
}

// Every rate falls in one bracket, those between two brackets' printed bounds included.
TEST(ImpStatFiliereAbs, JaugeParTranche) {
    struct Cas {
        double taux;
        int puce;
    };
    for (const Cas& c : {Cas{0, 0}, Cas{10.00, 0}, Cas{10.50, 1}, Cas{11, 1}, Cas{30, 1}, Cas{30.50, 2}, Cas{31, 2}, Cas{50, 2},
                         Cas{50.01, 3}, Cas{100, 3}})
        EXPECT_EQ(PuceJaugeImpStatFiliere(c.taux), c.puce) << c.taux;
}

// Widths counted in characters: the first words go to the first line until the rest is at most
// half the name; a name without a blank stays whole on the second line.
TEST(ImpStatFiliereAbs, NomSurDeuxLignes) {
    const auto largeur = [](const std::string& s) { return int(s.size()); };
    struct Cas {
        const char* nom;
        const char* premiere;
        const char* seconde;
    };
    const Cas cas[] = {
        {"SECONDE GENERALE ET TECHNOLOGIQUE", "SECONDE GENERALE", "ET TECHNOLOGIQUE"},
        {"BAC PRO MELEC", "BAC PRO", "MELEC"},
        {"CAP A B", "CAP", "A B"},
        {"TERMINALESCIENTIFIQUE", "", "TERMINALESCIENTIFIQUE"},
    };
    for (const Cas& c : cas) {
        const auto [p, s] = CouperNomImpStatFiliere(c.nom, largeur);
        EXPECT_EQ(p, c.premiere) << c.nom;
        EXPECT_EQ(s, c.seconde) << c.nom;
    }
}

// Without the view there is no stream to print: the form says so at its creation, the command does
// not answer.
TEST(ImpStatFiliereAbs, SansFiliereRefusee) {
    EXPECT_TRUE(SourceEcranStatFiliere().Filieres.empty());
    TFicheImpStatFiliereAbs f{std::function<SourceImpStatFiliere()>(SourceEcranStatFiliere)};
    EXPECT_EQ(f.Erreur, TraduireCle("EcnImpStatAbsenceMotifAucuneRessource"));
    EXPECT_FALSE(LancerImpStatFiliereAbs(true));
}

} // namespace
