// The simulations printout's lines built from simulation results made by hand: the column slices for
// 3, 10 and 12 simulations, the page shapes (the last pupil with the class line, no blank page after
// a full one, every page opening on its titles), and every printed cell against the results sheet's
// own text for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "objectdb/Traduction.h"
#include "printouts/results/EcnImpResultatSimulations.h"

namespace essai {
namespace {

using namespace tvl;

constexpr TNote NoteSim(uint32_t u, uint32_t c = 0) { return TNote(u * 256 + c); }

ResultatsSimulation ResultatsSim(size_t simulations, size_t matieres, size_t eleves) {
    ResultatsSimulation r;
    r.Construits = true;
    for (size_t j = 0; j < matieres; ++j) r.Colonnes.push_back({uint32_t(j + 1), uint32_t(j + 1), true, j == 1, NoteSim(10 + uint32_t(j))});
    for (size_t k = 0; k < simulations; ++k) {
        LigneSimulationResultat s;
        s.Simulation = k + 1 == simulations ? kLigneBulletinSimulation : uint32_t(k + 1);
        s.Nom = "SIM" + std::to_string(k + 1);
        s.MoyenneClasse = NoteSim(11, uint32_t(k));
        for (size_t j = 0; j < matieres; ++j) s.Coefficients.push_back(j == 0 && k == 0 ? TNote(0) : kNoteUn);
        r.Simulations.push_back(s);
    }
    for (size_t e = 0; e < eleves; ++e) {
        LigneEleveSimulation l;
        l.Nom = "ELEVE" + std::to_string(e + 1);
        for (size_t k = 0; k < simulations; ++k) l.Moyennes.push_back(NoteSim(8 + uint32_t(k % 5), uint32_t(e)));
        l.Meilleure = l.Moyennes.empty() ? 0 : *std::max_element(l.Moyennes.begin(), l.Moyennes.end());
        for (size_t j = 0; j < matieres; ++j) l.MoyennesMatieres.push_back(j == 2 && e == 0 ? kNoteSansValeurEncore : NoteSim(9 + uint32_t(j)));
        r.Eleves.push_back(l);
    }
    return r;
}

std::vector<ColonneImpSimulations> ColonnesSim(size_t n) {
    std::vector<ColonneImpSimulations> v;
    for (size_t j = 0; j < n; ++j) v.push_back({"MAT" + std::to_string(j + 1), "M. P" + std::to_string(j + 1), 0x00FFFF00, j != 3});
    return v;
}

std::string GenresSim(const std::vector<TLigneSimulationImp>& l) {
    std::string s;
    for (const auto& x : l) s += char('0' + x.Genre);
    return s;
}

// Slices of the value columns: every simulation gets a column, 3 beside 7 subjects a page, 10 and 12
// by pages of ten when they fill a page; nothing without a subject.
TEST(ImpResultatSimulationsLignes, TranchesDeColonnes) {
    using T = TrancheImpSimulations;
    struct Cas {
        const char* Nom;
        uint32_t S, M, K;
        std::vector<T> Attendu;
    };
    const Cas cas[] = {
        {"3 simulations, 12 subjects, 10 a page: 7 then 5 subjects", 3, 12, 10, {{0, 3, 0, 7}, {0, 3, 7, 5}}},
        {"10 simulations fill the page: one slice of simulations", 10, 12, 10, {{0, 10, 0, 0}}},
        {"12 simulations: the last two on a second slice", 12, 12, 10, {{0, 10, 0, 0}, {10, 2, 0, 0}}},
        {"no subject: nothing", 3, 0, 10, {}},
        {"more than 40 columns asked: 40", 1, 45, 99, {{0, 1, 0, 39}, {0, 1, 39, 6}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TranchesImpSimulations(c.S, c.M, c.K), c.Attendu);
    }
    EXPECT_EQ(ColonnesImpSimulations(1900, 8), 15u) << "(1900 - 380 - 4 / 3 x 90) / 90";
    EXPECT_EQ(ColonnesImpSimulations(100, 8), 1u);
    EXPECT_EQ(ColonnesImpSimulations(1e6, 8), kColonnesImpSimulations);
}

// Page shapes, 1 title 0 empty 2 subjects 3 simulation 4 pupil 5 class line: each slice opens a page
// on its titles; the last pupil never leaves the class line; a full page is followed by the next
// slice at once.
TEST(ImpResultatSimulationsLignes, PagesDesTranches) {
    struct Cas {
        const char* Nom;
        size_t S, M, Eleves;
        uint32_t R, K;
        std::string Genres;
    };
    const Cas cas[] = {
        {"one slice, room left", 2, 2, 2, 12, 4, "110233445" "000"},
        {"two slices, each a page just full", 1, 4, 2, 8, 3, "11023445" "11023445"},
        {"the last pupil goes with the class line", 1, 2, 3, 8, 3, "11023440" "11023450"},
        {"a page too short for the titles, the header and two lines: nothing", 3, 2, 2, 8, 6, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ConstructionImpSimulations b(c.R, c.K, "T1", 0x00F0F0F0, false);
        b.AjouterClasse("3A", ResultatsSim(c.S, c.M, c.Eleves), ColonnesSim(c.M));
        EXPECT_EQ(GenresSim(b.Lignes), c.Genres);
        ASSERT_EQ(b.Lignes.size() % c.R, 0u) << "every page holds exactly R lines";
        for (size_t i = 0; i < b.Lignes.size(); ++i) EXPECT_EQ(b.Lignes[i].Numero, i + 1);
        for (size_t i = 0; i < b.Lignes.size(); i += c.R) EXPECT_EQ(b.Lignes[i].Genre, kSimImpTitre) << "line " << i + 1;
    }
}

// Every cell against the sheet's text: each pupil's simulated averages and marks, the coefficients,
// the class averages; a coefficient of 0 an empty cell; a pupil without a mark an empty grey cell; the
// best average blue; the report card's row under its own name.
TEST(ImpResultatSimulationsLignes, CellulesEgalesALaFeuille) {
    const ResultatsSimulation r = ResultatsSim(3, 12, 4);
    ConstructionImpSimulations b(60, 10, "T1", 0x00F0F0F0, true);
    b.AjouterClasse("3A", r, ColonnesSim(12));
    const std::vector<TLigneSimulationImp>& l = b.Lignes;
    ASSERT_EQ(l.size(), 120u) << "two slices of one page each";
    EXPECT_EQ(l[0].Libelle.Texte(), "3A");
    EXPECT_EQ(l[1].Libelle.Texte(), TraduireCle("EcnDevoirPeriode") + " : T1");
    for (size_t page = 0; page < 2; ++page) {
        SCOPED_TRACE("slice " + std::to_string(page + 1));
        const size_t base = page * 60, premiere = page * 7, n = page == 0 ? 7 : 5;
        const TLigneSimulationImp& m = l[base + 3];
        ASSERT_EQ(m.Genre, kSimImpMatiere);
        for (size_t j = 0; j < n; ++j) {
            EXPECT_EQ(m.Cellules[3 + j].Texte(), "MAT" + std::to_string(premiere + j + 1));
            EXPECT_EQ(m.SecondsTextes[3 + j].Texte(), "M. P" + std::to_string(premiere + j + 1));
        }
        for (size_t k = 0; k < 3; ++k) {
            const TLigneSimulationImp& s = l[base + 4 + k];
            ASSERT_EQ(s.Genre, kSimImpSimulation);
            EXPECT_EQ(s.Cellules[k].Texte(), NomSimulationResultat(r.Simulations[k]));
            for (size_t j = 0; j < n; ++j) {
                const TNote c = r.Simulations[k].Coefficients[premiere + j];
                EXPECT_EQ(s.Cellules[3 + j].Texte(), c == 0 ? std::string() : CoefficientEnTexte(c, true)) << k << " " << j;
            }
        }
        EXPECT_EQ(l[base + 4].Libelle.Texte(), "4 " + TraduireCle("TvlConstEleves"));
        EXPECT_EQ(l[base + 6].Cellules[2].Texte(), TraduireCle("EcnAffResultatSimulationVisualisationBulletin"));
        for (size_t e = 0; e < 4; ++e) {
            const TLigneSimulationImp& p = l[base + 7 + e];
            ASSERT_EQ(p.Genre, kSimImpCorps);
            EXPECT_EQ(p.Libelle.Texte(), r.Eleves[e].Nom);
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_EQ(p.Cellules[k].Texte(), TexteMoyenneSimulation(r.Eleves[e].Moyennes[k]));
                EXPECT_EQ(p.CouleursTexte[k] == 0x00FF0000, r.Eleves[e].Moyennes[k] == r.Eleves[e].Meilleure) << e << " " << k;
            }
            for (size_t j = 0; j < n; ++j) {
                const TNote v = r.Eleves[e].MoyennesMatieres[premiere + j];
                EXPECT_EQ(p.Cellules[3 + j].Texte(), v == kNoteSansValeurEncore ? std::string() : TexteNoteColonneSimulation(r.Colonnes[premiere + j], v));
                EXPECT_TRUE(v != kNoteSansValeurEncore || p.CouleursFond[3 + j] == 0x00E1E1E1u) << e << " " << j;
            }
        }
        const TLigneSimulationImp& moyenne = l[base + 11];
        ASSERT_EQ(moyenne.Genre, kSimImpMoyenne);
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(moyenne.Cellules[k].Texte(), TexteMoyenneSimulation(r.Simulations[k].MoyenneClasse));
        for (size_t j = 0; j < n; ++j) EXPECT_EQ(moyenne.Cellules[3 + j].Texte(), TexteMoyenneSimulation(r.Colonnes[premiere + j].MoyenneClasse));
    }
    EXPECT_EQ(l[4].Cellules[3].Texte(), "") << "SIM1 has no coefficient in MAT1";
    EXPECT_EQ(l[7].Cellules[3 + 1].Texte(), "(" + TexteMoyenneSimulation(NoteSim(10)) + ")") << "an optional column's 10.00 in brackets";
    EXPECT_EQ(l[7].CouleursTexte[3 + 1], 0x00808080u) << "grey on a light row";
}

} // namespace
} // namespace essai
