// The line document of the annual review printout, built from a small made-up review: where the
// page breaks fall (a block that no longer fits, a pupil ending exactly at a page end), the grouping
// runs cut at a page break, the value columns for each period count and option, and the period count
// taken from each pupil's own class.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "marks/impressions/LignesBilanAnnuel.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"

namespace essai {
namespace {

using namespace tvl;

struct BaService {
    std::string Matiere;
    int32_t Regroupement = 0;
    int32_t Rang = 0;
    std::vector<std::string> Appreciation;
    bool Affiche = true;
};

struct BaEleve {
    std::string Nom;
    uint8_t Genre = 1;  // the notation kind of his class
    std::vector<BaService> Services;
};

// The review of one pupil at a time, as the appraisal screen would give it.
class BaSource : public SourceBilanAnnuelImp {
public:
    BaEleve E;
    uint8_t Opt = 0;
    size_t Courant = 0;

    std::string TexteEleve() override { return E.Nom; }
    std::string LibelleAnnee() override { return "2025-2026"; }
    std::string TexteClasse() override { return "Classe : 3A (2 eleves)"; }
    std::string TexteComboClasse() override { return "3A"; }
    uint8_t GenreNotationClasse() override { return E.Genre; }
    uint8_t Options() override { return Opt; }
    uint32_t NombreLignes() override { return uint32_t(E.Services.size()); }
    bool AllerLigne(uint32_t i) override {
        if (i == 0 || i > E.Services.size()) return false;
        Courant = i - 1;
        return true;
    }
    bool LigneAffichee() override { return S().Affiche; }
    int32_t PositionRegroupement() override { return S().Regroupement; }
    int32_t Rang() override { return S().Rang; }
    int32_t NombreLignesAppreciation() override { return std::max<int32_t>(3, int32_t(S().Appreciation.size())); }
    bool AfficherEnseignant() override { return true; }
    std::string LibelleMatiere() override { return S().Matiere; }
    std::string Enseignant() override { return "PROF"; }
    std::string MoyenneEleve(int k) override { return S().Matiere + "-e" + std::to_string(k); }
    std::string MoyenneClasse(int k) override { return S().Matiere + "-c" + std::to_string(k); }
    std::string Appreciation(int n) override {
        return size_t(n) <= S().Appreciation.size() ? S().Appreciation[size_t(n - 1)] : std::string();
    }
    std::string Regroupement() override { return "GROUPE" + std::to_string(S().Regroupement); }
    std::string MoyenneGenerale(int quelle, int k) override { return "g" + std::to_string(quelle) + "-" + std::to_string(k); }
    uint32_t RangGeneral() override { return 0; }
    std::vector<AbsencesPeriodeImp> Absences() override {
        std::vector<AbsencesPeriodeImp> v;
        const int n = E.Genre == 1 ? 3 : E.Genre == 2 ? 2 : 1;
        for (int p = 1; p <= n; ++p) v.push_back({E.Nom + " P" + std::to_string(p), "1.0", "0.5", "0.5", "2.0"});
        return v;
    }
    bool Voeu(uint32_t, uint8_t, std::string&, std::string&) override { return false; }

private:
    BaService& S() { return E.Services[Courant]; }
};

// The document built and read back line by line.
class BaDocument {
public:
    BaDocument() : table_(CreerDocumentBilanAnnuel()) {}
    ~BaDocument() { StockageLibererTable(table_); }
    TTableStockage* Table() const { return table_; }
    LigneBilanAnnuelImp Ligne(uint32_t n) const {
        LigneBilanAnnuelImp l{};
        if (LireLigneBilanAnnuel(table_, n)) l = EnregistrementCourant<LigneBilanAnnuelImp>(table_);
        return l;
    }
    std::vector<uint32_t> LignesDeGenre(uint8_t genre, uint32_t total) const {
        std::vector<uint32_t> v;
        for (uint32_t n = 1; n <= total; ++n)
            if (Ligne(n).Genre == genre) v.push_back(n);
        return v;
    }

private:
    TTableStockage* table_;
};

std::vector<BaService> BaServices(int n, int32_t regroupement = 0) {
    std::vector<BaService> v;
    for (int i = 1; i <= n; ++i) v.push_back({"M" + std::to_string(i), regroupement, 0, {}, true});
    return v;
}

// Where the services and the pupils start, for one or two pupils run as "every pupil of the list".
TEST(LignesBilanAnnuel, SautsDePage) {
    struct Cas {
        const char* quoi;
        uint32_t r;
        int services;
        int eleves;
        std::vector<uint32_t> services6;  // the service lines (kind 6)
        std::vector<uint32_t> eleves1;    // the page headers (kind 1)
        uint32_t total;
    };
    // 8 header rows, 4 rows a service, 5 rows of general averages: 25 rows for three services.
    const Cas cas[] = {
        {"all on one page", 60, 3, 1, {9, 13, 17}, {1}, 25},
        {"the third block needs 7 free rows: it moves to a new page under the headers again", 20, 3, 1,
         {9, 13, 29}, {1, 21}, 37},
        {"a pupil ending exactly at the page end is followed by a whole empty page", 25, 3, 2,
         {9, 13, 17, 59, 63, 67}, {1, 51}, 100},
        {"one row more: only that row is filled", 26, 3, 2, {9, 13, 17, 35, 39, 43}, {1, 27}, 52},
        {"a block that just fits: n + 6 = R - 1", 23, 3, 1, {9, 13, 17}, {1}, 25},
        {"a block that does not: n + 6 = R", 22, 3, 1, {9, 13, 31}, {1, 23}, 39},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        BaDocument d;
        BaSource s;
        ConstructeurBilanAnnuel b(d.Table(), c.r, s, false, false);
        for (int e = 1; e <= c.eleves; ++e) {
            s.E = {"ELEVE" + std::to_string(e), 1, BaServices(c.services)};
            b.AjouterBilanAnnuelEleve();
            if (c.eleves > 1) b.CompleterPageBilanAnnuel();
        }
        EXPECT_EQ(b.NombreLignes(), c.total);
        EXPECT_EQ(d.LignesDeGenre(kBaService, b.NombreLignes()), c.services6);
        EXPECT_EQ(d.LignesDeGenre(kBaEleve, b.NombreLignes()), c.eleves1);
        // every page header names the pupil of its page
        for (uint32_t n : d.LignesDeGenre(kBaEleve, b.NombreLignes())) {
            EXPECT_EQ((n - 1) % c.r, 0u) << n;
            EXPECT_EQ(d.Ligne(n + 1).Genre, kBaClasse);
        }
    }
}

// Whatever the page height from the smallest allowed, no service block crosses a page end, every
// page holding a service starts with the pupil's header, and the general averages stay with the
// last service.
TEST(LignesBilanAnnuel, AucunBlocACheval) {
    for (uint8_t options : {uint8_t(0), uint8_t(kBilanAnnuelPlusHaute | kBilanAnnuelPlusBasse | kBilanAnnuelMoyenneClasse)}) {
        const uint32_t minimum = LignesMinimalesBilanAnnuel(options);
        EXPECT_EQ(minimum, options ? 17u : 15u);
        for (uint32_t r = minimum; r < minimum + 12; ++r)
            for (int services = 1; services <= 9; ++services) {
                SCOPED_TRACE("R " + std::to_string(r) + ", " + std::to_string(services) + " services");
                BaDocument d;
                BaSource s;
                s.Opt = options;
                s.E = {"ELEVE", 1, BaServices(services)};
                ConstructeurBilanAnnuel b(d.Table(), r, s, true, true);
                b.AjouterBilanAnnuelEleve();
                const uint32_t total = b.NombreLignes();
                const std::vector<uint32_t> lignes6 = d.LignesDeGenre(kBaService, total);
                ASSERT_EQ(lignes6.size(), size_t(services));
                for (uint32_t n : lignes6) {
                    const uint32_t page = (n - 1) / r;
                    EXPECT_EQ((n + 3 - 1) / r, page) << "block at " << n;
                    EXPECT_EQ(d.Ligne(page * r + 1).Genre, kBaEleve) << "page of " << n;
                }
                const uint32_t generale = d.LignesDeGenre(kBaMoyennesEleve, total).at(0);
                EXPECT_EQ((generale - 1) / r, (lignes6.back() - 1) / r);
                const uint32_t fin = d.LignesDeGenre(kBaGeneraleDerniere, total).at(0);
                EXPECT_EQ((fin - 1) / r, (lignes6.back() - 1) / r) << "the last general line";
            }
    }
}

// A run of services of one grouping is marked on its last class line with the number of services;
// a page break inside the run closes it on each page.
TEST(LignesBilanAnnuel, RegroupementCoupeParLaPage) {
    struct Fin {
        uint32_t ligne;
        int32_t nombre;
    };
    struct Cas {
        const char* quoi;
        uint32_t r;
        std::vector<int32_t> regroupements;
        std::vector<Fin> fins;
    };
    const Cas cas[] = {
        {"one run on one page", 60, {5, 5, 5}, {{20, 3}}},
        {"the page break after the second service splits the run", 20, {5, 5, 5}, {{16, 2}, {32, 1}}},
        {"a service outside, then two runs", 60, {0, 5, 5, 7}, {{20, 2}, {24, 1}}},
        {"the run ends the table", 60, {0, 7, 7}, {{20, 2}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        BaDocument d;
        BaSource s;
        s.E = {"ELEVE", 1, {}};
        for (size_t i = 0; i < c.regroupements.size(); ++i)
            s.E.Services.push_back({"M" + std::to_string(i + 1), c.regroupements[i], 0, {}, true});
        ConstructeurBilanAnnuel b(d.Table(), c.r, s, false, false);
        b.AjouterBilanAnnuelEleve();
        std::vector<uint32_t> marquees;
        for (uint32_t n = 1; n <= b.NombreLignes(); ++n) {
            const LigneBilanAnnuelImp l = d.Ligne(n);
            if (l.FinRegroupement && l.PositionRegroupement > 0) marquees.push_back(n);
        }
        ASSERT_EQ(marquees.size(), c.fins.size());
        for (size_t i = 0; i < c.fins.size(); ++i) {
            const LigneBilanAnnuelImp l = d.Ligne(c.fins[i].ligne);
            EXPECT_EQ(l.Genre, kBaClasseService) << c.fins[i].ligne;
            EXPECT_TRUE(l.FinRegroupement) << c.fins[i].ligne;
            EXPECT_EQ(l.NombreRegroupement, c.fins[i].nombre) << c.fins[i].ligne;
            EXPECT_EQ(l.NomRegroupement.Texte(), "GROUPE" + std::to_string(l.PositionRegroupement));
            // the label's rows stay on the line's page
            const uint32_t haut = c.fins[i].ligne - 4 * uint32_t(l.NombreRegroupement) + 1;
            EXPECT_EQ((haut - 1) / c.r, (c.fins[i].ligne - 1) / c.r);
        }
    }
}

// The value columns for each period count and option, as the headers and a service line show them;
// a rank of 0 is "-"; the appraisal's lines joined, trimmed.
TEST(LignesBilanAnnuel, ColonnesDesValeurs) {
    struct Cas {
        uint8_t genre;
        uint8_t options;
        int32_t annuelle, rang, appreciation;
    };
    const Cas cas[] = {
        {1, kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelRang, 7, 8, 9}, {1, kBilanAnnuelMoyenneAnnuelle, 7, 0, 8},
        {1, kBilanAnnuelRang, 0, 7, 8},                               {1, 0, 0, 0, 7},
        {2, kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelRang, 6, 7, 8}, {2, kBilanAnnuelMoyenneAnnuelle, 6, 0, 7},
        {2, kBilanAnnuelRang, 0, 6, 7},                               {2, 0, 0, 0, 6},
        {3, kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelRang, 5, 6, 7}, {3, 0, 0, 0, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("kind " + std::to_string(c.genre) + ", options " + std::to_string(c.options));
        const int32_t p = c.genre == 1 ? 3 : c.genre == 2 ? 2 : 1;
        const ColonnesBilanAnnuel col = ColonnesValeursBilanAnnuel(p, c.options);
        EXPECT_EQ(col.Annuelle, c.annuelle);
        EXPECT_EQ(col.Rang, c.rang);
        EXPECT_EQ(col.Appreciation, c.appreciation);

        BaDocument d;
        BaSource s;
        s.Opt = c.options | kBilanAnnuelMoyenneClasse;
        s.E = {"ELEVE", c.genre, {{"FRANCAIS", 0, 0, {" Bon ", "", "travail"}, true}}};
        ConstructeurBilanAnnuel b(d.Table(), 60, s, false, false);
        b.AjouterBilanAnnuelEleve();
        const LigneBilanAnnuelImp entetes = d.Ligne(d.LignesDeGenre(kBaEntetes, b.NombreLignes()).at(0));
        const LigneBilanAnnuelImp service = d.Ligne(d.LignesDeGenre(kBaService, b.NombreLignes()).at(0));
        const LigneBilanAnnuelImp classe = d.Ligne(d.LignesDeGenre(kBaClasseService, b.NombreLignes()).at(0));
        auto t = [](const LigneBilanAnnuelImp& l, int32_t k) { return l.Textes[size_t(k - 1)].Texte(); };
        for (int32_t k = 1; k <= p; ++k) {
            EXPECT_EQ(t(service, 3 + k), "FRANCAIS-e" + std::to_string(k));
            EXPECT_EQ(t(classe, 3 + k), "FRANCAIS-c" + std::to_string(k));
            EXPECT_FALSE(t(entetes, 3 + k).empty());
        }
        if (c.annuelle) {
            EXPECT_EQ(t(service, c.annuelle), "FRANCAIS-e" + std::to_string(p + 1));
            EXPECT_EQ(t(entetes, c.annuelle), TraduireCle("EcnImpBilanAnnuelAppreciationAnnuelleMoy"));
        }
        if (c.rang) {
            EXPECT_EQ(t(service, c.rang), "-");
        }
        EXPECT_EQ(t(service, c.appreciation), "Bon travail");
        EXPECT_EQ(t(entetes, c.appreciation), TraduireCle("EcnImpBilanAnnuelAppreciationAnnuelle"));
        for (int32_t k = c.appreciation + 1; k <= 10; ++k) EXPECT_EQ(t(service, k), "") << k;
        EXPECT_EQ(service.NombrePeriodes, p);
    }
}

// A pupil of a continuous-scheme class printed after a pupil of a trimester class: his table has
// the year alone, one absence line and no period labels on the guidance lines, never the three
// trimesters of the pupil before him.
TEST(LignesBilanAnnuel, PeriodesDeLaClasseDeChaqueEleve) {
    BaDocument d;
    BaSource s;
    ConstructeurBilanAnnuel b(d.Table(), 80, s, true, true);
    s.E = {"TRIM", 1, BaServices(2)};
    b.AjouterBilanAnnuelEleve();
    b.CompleterPageBilanAnnuel();
    const uint32_t premier = b.NombreLignes();
    s.E = {"CONTINU", 3, BaServices(2)};
    b.AjouterBilanAnnuelEleve();
    EXPECT_EQ(b.NombrePeriodes(), 1);

    std::vector<LigneBilanAnnuelImp> entetes, absences, voeux;
    for (uint32_t n = premier + 1; n <= b.NombreLignes(); ++n) {
        const LigneBilanAnnuelImp l = d.Ligne(n);
        if (l.Genre == kBaEntetes) entetes.push_back(l);
        if (l.Genre == kBaAbsencesPeriode) absences.push_back(l);
        if (l.Genre == kBaVoeu1) voeux.push_back(l);
        if (l.Genre == kBaService) {
            EXPECT_EQ(l.NombrePeriodes, 1) << n;
        }
    }
    ASSERT_EQ(entetes.size(), 1u);
    EXPECT_EQ(entetes[0].Textes[3].Texte(), TraduireCle("EcnImpBilanAnnuelAnnee"));
    EXPECT_EQ(entetes[0].Textes[4].Texte(), TraduireCle("EcnImpBilanAnnuelAppreciationAnnuelle"));
    ASSERT_EQ(absences.size(), 1u);
    EXPECT_EQ(absences[0].Textes[0].Texte(), "CONTINU P1");
    ASSERT_EQ(voeux.size(), 2u);
    for (const LigneBilanAnnuelImp& v : voeux) EXPECT_EQ(v.Textes[0].Texte(), "");

    // and the trimester pupil had his three
    uint32_t absencesTrim = 0;
    for (uint32_t n = 1; n <= premier; ++n) absencesTrim += d.Ligne(n).Genre == kBaAbsencesPeriode;
    EXPECT_EQ(absencesTrim, 3u);
}

// A row the review does not show is skipped; the empty-line buffer keeps nothing of the line
// before (a long text, the grouping).
TEST(LignesBilanAnnuel, LignesNonAfficheesEtTampon) {
    BaDocument d;
    BaSource s;
    s.E = {"ELEVE", 2, {{"A", 4, 2, {std::string(250, 'x')}, true}, {"CACHE", 0, 0, {}, false}}};
    ConstructeurBilanAnnuel b(d.Table(), 60, s, false, false);
    b.AjouterBilanAnnuelEleve();
    const std::vector<uint32_t> lignes6 = d.LignesDeGenre(kBaService, b.NombreLignes());
    ASSERT_EQ(lignes6.size(), 1u);
    const LigneBilanAnnuelImp service = d.Ligne(lignes6[0]);
    EXPECT_EQ(service.Textes[5].Texte(), std::string(200, 'x')) << "texts are cut to 200 characters";
    const LigneBilanAnnuelImp vide = d.Ligne(lignes6[0] + 2);
    EXPECT_EQ(vide.Genre, kBaVide);
    EXPECT_EQ(vide.PositionRegroupement, 0);
    for (const auto& t : vide.Textes) EXPECT_EQ(t.Longueur, 0);
    EXPECT_EQ(vide.NombrePeriodes, 2);
}

} // namespace
} // namespace essai
