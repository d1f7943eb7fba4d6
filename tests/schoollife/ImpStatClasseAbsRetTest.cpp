// The rows of the class rates' printouts: class columns a block by printable width (never none), the
// blocks of class columns each with its three header rows, the reasons lines as long as the first
// block prints, a block that would start near the foot of a page moved to the next one, headers
// repeated at every page start, and the titles by row kind and counting mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "schoollife/stats/ImpStatClasseAbsRet.h"

using namespace tvl;

namespace {

// `classes` classes named C1, C2... and `lignes` rows L1, L2...; cell (row r, class k) reads "r.k".
SourceImpStatClasse Source(uint32_t classes, uint32_t lignes, std::vector<std::string> motifs = {}) {
    SourceImpStatClasse s;
    for (uint32_t k = 1; k <= classes; ++k) {
        s.NomsClasses.push_back("C" + std::to_string(k));
        s.TauxClasses.push_back(std::to_string(k) + ",0");
    }
    for (uint32_t r = 1; r <= lignes; ++r) {
        SourceImpStatClasse::Ligne l;
        l.Taux = std::to_string(r) + ",5";
        l.Libelle = "L" + std::to_string(r);
        for (uint32_t k = 1; k <= classes; ++k) l.Cellules.push_back(std::to_string(r) + "." + std::to_string(k));
        s.Lignes.push_back(l);
    }
    s.AvecMotifs = !motifs.empty();
    s.Motifs = std::move(motifs);
    return s;
}

std::vector<LigneStatClasseImp> Lignes(const SourceImpStatClasse& s, uint32_t R, uint32_t N) {
    std::vector<LigneStatClasseImp> v;
    RemplirLignesStatClasse(s, R, N, [&](const LigneStatClasseImp& l) { v.push_back(l); });
    return v;
}

// The kinds of the rows as one letter each: n names, g row kind, t rates, T reasons title, m reasons
// line, s statistics row, "." empty.
std::string Genres(const std::vector<LigneStatClasseImp>& v) {
    static const char lettres[] = "ngtTms.";
    std::string t;
    for (const LigneStatClasseImp& l : v) t += lettres[l.Genre];
    return t;
}

TEST(ImpStatClasseAbsRet, ClassesParBlocSelonLaLargeur) {
    struct Cas {
        double largeur;  // tenths of a millimetre
        uint32_t attendu;
    };
    const Cas cas[] = {
        {0, 1},    {400, 1},  {600, 1},  // no room beyond the fixed columns: one class column all the same
        {601, 1},  {700, 1},  {824, 1},  // between 60 and 82.5 mm: still one, never none
        {825, 1},  {1049, 1}, {1050, 2}, {1725, 5}, {1949, 5}, {2770, 9},
    };
    for (const Cas& c : cas) EXPECT_EQ(ClassesParBlocStatClasse(c.largeur), c.attendu) << c.largeur;
}

TEST(ImpStatClasseAbsRet, DouzeClassesParCinqEnTroisBlocs) {
    const SourceImpStatClasse s = Source(12, 3);
    const std::vector<LigneStatClasseImp> v = Lignes(s, 60, 5);
    EXPECT_EQ(Genres(v), "tngsss.tngsss.tngsss");
    struct Bloc {
        size_t debut;
        std::vector<std::string> noms;
    };
    const Bloc blocs[] = {{0, {"C1", "C2", "C3", "C4", "C5"}}, {7, {"C6", "C7", "C8", "C9", "C10"}}, {14, {"C11", "C12"}}};
    for (const Bloc& b : blocs) {
        const std::vector<std::string> taux = [&] {
            std::vector<std::string> t;
            for (const std::string& n : b.noms) t.push_back(n.substr(1) + ",0");
            return t;
        }();
        EXPECT_EQ(v[b.debut].Cellules, taux);
        EXPECT_EQ(v[b.debut + 1].Cellules, b.noms);
        for (size_t r = 0; r < 3; ++r) {
            const LigneStatClasseImp& l = v[b.debut + 3 + r];
            EXPECT_EQ(l.Texte1, std::to_string(r + 1) + ",5");
            EXPECT_EQ(l.Texte2, "L" + std::to_string(r + 1));
            ASSERT_EQ(l.Cellules.size(), b.noms.size());
            for (size_t k = 0; k < b.noms.size(); ++k) EXPECT_EQ(l.Cellules[k], std::to_string(r + 1) + "." + b.noms[k].substr(1));
        }
        for (size_t i = b.debut; i < b.debut + 6; ++i) EXPECT_EQ(v[i].ColonnesClasses, int32_t(b.noms.size())) << i;
    }
}

TEST(ImpStatClasseAbsRet, LignesDeMotifsAussiLonguesQueLePremierBloc) {
    struct Cas {
        uint32_t classes, N;
        std::vector<std::string> motifs;
        std::vector<std::vector<std::string>> lignes;
    };
    const std::vector<std::string> cinq = {"Non connu", "A", "B", "C", "D"};
    const Cas cas[] = {
        // N = 5 and 12 classes: three reasons a line
        {12, 5, cinq, {{"Non connu", "A", "B"}, {"C", "D"}}},
        // N = 5 but two classes printed: two a line, none falling beyond the printed columns
        {2, 5, cinq, {{"Non connu", "A"}, {"B", "C"}, {"D"}}},
        // one class column: one reason a line
        {1, 1, {"A", "B"}, {{"A"}, {"B"}}},
        // the reasonless entry alone
        {4, 4, {"Non connu"}, {{"Non connu"}}},
    };
    for (const Cas& c : cas) {
        const std::vector<LigneStatClasseImp> v = Lignes(Source(c.classes, 1, c.motifs), 60, c.N);
        ASSERT_EQ(v[0].Genre, kTitreMotifsStatClasse);
        const char* cle = c.motifs.size() <= 1 ? "EcnImpStatAbsenceClasseMotifConcerne" : "EcnImpStatAbsenceClasseMotifsConcernes";
        EXPECT_EQ(v[0].Texte1, TraduireCle(cle) + " :");
        std::vector<std::string> imprimes;
        for (size_t i = 0; i < c.lignes.size(); ++i) {
            const LigneStatClasseImp& l = v[1 + i];
            ASSERT_EQ(l.Genre, kLigneMotifsStatClasse) << c.classes << " " << i;
            EXPECT_EQ(l.Cellules, c.lignes[i]);
            EXPECT_EQ(l.MotifsSuivants, int32_t(c.lignes[i].size()) - 1);
            // every further reason over two class columns of those the line's block prints
            EXPECT_LE(2 * l.MotifsSuivants, l.ColonnesClasses);
            imprimes.insert(imprimes.end(), l.Cellules.begin(), l.Cellules.end());
        }
        EXPECT_EQ(imprimes, c.motifs);
        EXPECT_EQ(v[1 + c.lignes.size()].Genre, kVideStatClasse);
        EXPECT_EQ(v[2 + c.lignes.size()].Genre, kTauxClassesStatClasse);
    }
    // every reason chosen: no reasons block, the first block on top of page 1
    EXPECT_EQ(Genres(Lignes(Source(3, 2), 60, 5)), "tngss");
}

TEST(ImpStatClasseAbsRet, PagesEtEntetesRepetees) {
    struct Cas {
        const char* nom;
        uint32_t classes, lignes, R, N;
        std::vector<std::string> motifs;
        const char* genres;
    };
    const Cas cas[] = {
        // a block that runs over a page repeats its headers at the top of the next one
        {"debordement", 1, 6, 5, 1, {}, "tngss" "tngss" "tngss"},
        // the second block starts with 4 rows left on its page and goes on under repeated headers; with 3
        // left the page is completed first
        {"bloc au pied", 2, 2, 10, 1, {}, "tngss." "tngs" "tngs"},
        {"bloc au pied bis", 2, 2, 9, 1, {}, "tngss." "..." "tngss"},
        // the reasons leave 2 rows on the page: the first block starts on the next one
        {"motifs", 1, 1, 6, 1, {"A", "B"}, "Tmm..." "tngs"},
    };
    for (const Cas& c : cas) {
        const std::vector<LigneStatClasseImp> v = Lignes(Source(c.classes, c.lignes, c.motifs), c.R, c.N);
        EXPECT_EQ(Genres(v), c.genres) << c.nom;
    }
    // fewer than five rows a page: nothing
    EXPECT_TRUE(Lignes(Source(2, 2), 4, 1).empty());
    EXPECT_TRUE(Lignes(Source(2, 0), 40, 1).empty());
}

TEST(ImpStatClasseAbsRet, TitresSelonLeGenreDeLignesEtLeComptage) {
    struct Cas {
        bool retards;
        uint8_t choix, comptage;
        bool ligneOuColonne;
        std::string titre, commentaire, taux, genre;
    };
    const auto T = [](const char* c) { return TraduireCle(c); };
    const Cas cas[] = {
        {false, 2, 1, true,
         T("EcnImpStatAbsenceClasseTitrePageAbsences") + " heures de cours " + T("EcnImpStatAbsenceClasseTitrePagePar") + " " +
             T("EcnAffStatClasseAbsRetProfesseur"),
         "(" + T("EcnImpStatAbsenceClasseCommentPctAbs2") + " " + T("EcnImpStatAbsenceClasseProfDonne") + ")",
         T("EcnAffStatClasseAbsRetDesAbsences") + " (" + T("EcnImpStatAbsenceClasseDJbrutes") + ")", T("TvlAffStatClasseAbsRetProfesseurs")},
        {false, 0, 0, false,
         T("EcnImpStatAbsenceClasseTitrePageAbsences") + " heures de cours " + T("EcnImpStatAbsenceClasseTitrePagePar") + " " +
             T("EcnAffStatClasseAbsRetJour"),
         "(" + T("EcnImpStatAbsenceClasseCommentPctAbs1") + " " + T("EcnImpStatAbsenceClasseJourDonne") + ")",
         T("EcnAffStatClasseAbsRetDesAbsences") + " (" + T("EcnImpStatAbsenceClasseHrsCours") + ")", T("TvlAffStatClasseAbsRetJours")},
        {true, 3, 0, true,
         T("EcnImpStatRetardClasseTitrePageRetards") + " " + T("EcnImpStatAbsenceClasseTitrePagePar") + " " + T("EcnAffStatClasseAbsRetMatiere"),
         "(" + T("EcnImpStatRetardClasseCommentPctAbs2") + " " + T("EcnImpStatAbsenceClasseMatiereDonnee") + ")",
         T("EcnImpStatRetardClasseDesRetards"), T("TvlAffStatClasseAbsRetMatieres")},
        {true, 1, 0, false,
         T("EcnImpStatRetardClasseTitrePageRetards") + " " + T("EcnImpStatAbsenceClasseTitrePagePar") + " " + T("EcnAffStatClasseAbsRetHeure"),
         "(" + T("EcnImpStatRetardClasseCommentPctAbs1") + " " + T("EcnImpStatAbsenceClasseHeureDonnee") + ")",
         T("EcnImpStatRetardClasseDesRetards"), T("TvlAffStatClasseAbsRetHeures")},
    };
    for (const Cas& c : cas) {
        SourceImpStatClasse s = Source(2, 1);
        s.Retards = c.retards;
        s.ChoixPourTaux = c.choix;
        s.Comptabilisation = c.comptage;
        s.LigneOuColonne = c.ligneOuColonne;
        s.Comptage = "Heures De Cours";
        EXPECT_EQ(TitrePageStatClasse(s), c.titre);
        EXPECT_EQ(CommentaireStatClasse(s), c.commentaire);
        const std::vector<LigneStatClasseImp> v = Lignes(s, 40, 5);
        ASSERT_EQ(Genres(v), "tngs");
        EXPECT_EQ(v[0].Texte1, c.taux);
        EXPECT_EQ(v[1].Texte2, TraduireCle("TvlConstClasse"));
        EXPECT_EQ(v[2].Texte2, c.genre);
    }
}

} // namespace
