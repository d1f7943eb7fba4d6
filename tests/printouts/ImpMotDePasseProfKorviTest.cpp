// The teachers' web-password letters laid out on pages of R rows, without a form: where each letter
// starts at one to four a page, a page filled exactly closed without a blank one, a letter taller
// than its slot or a page without rows refused (nothing laid, never a loop), the right column of four
// a page beside the left one, the short name in the narrow column, the address and password lines
// left out when empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "printouts/lists/EcnImpMotDePasseProfKorvi.h"

namespace tvl {
namespace {
namespace mots_de_passe_korvi {

std::vector<CourrierProfesseur> Courriers(size_t n) {
    std::vector<CourrierProfesseur> v;
    for (size_t i = 0; i < n; ++i) {
        const std::string k = std::to_string(i + 1);
        v.push_back({"NOM" + k + " Prenom", "NOM" + k + " P.", "LOGIN" + k, "PASS" + k});
    }
    return v;
}

const std::string kAdresse = "www.college-exemple.fr";

// The 0-based rows where each letter starts (its first row, left or right), in letter order.
struct Debut {
    size_t Ligne;
    bool Droite;
};
std::vector<Debut> Debuts(const PlanCourriers& p) {
    const std::string attention = TraduireCle("EcnImpMotDePasseProfKorviALAttentionDe");
    std::vector<Debut> gauche, droite, tous;
    for (size_t i = 0; i < p.Lignes.size(); ++i) {
        if (p.Lignes[i].TexteGauche.Texte().rfind(attention, 0) == 0) gauche.push_back({i, false});
        if (p.Lignes[i].TexteDroite.Texte().rfind(attention, 0) == 0) droite.push_back({i, true});
    }
    // letters alternate left and right at four a page
    for (size_t i = 0; i < gauche.size(); ++i) {
        tous.push_back(gauche[i]);
        if (i < droite.size()) tous.push_back(droite[i]);
    }
    return tous;
}

size_t Hauteur(bool avecMotDePasse, bool avecAdresse, bool quatre) {
    return LignesCourrier({"N", "N", "I", avecMotDePasse ? "P" : ""}, avecAdresse ? kAdresse : "", quatre).size();
}

TEST(CourriersMotsDePasse, UneLettreSesLignesDansLOrdre) {
    const std::vector<DemiLigneCourrier> l = LignesCourrier({"DURAND Paul", "DURAND P.", "PDURAND", "X7K2QA"}, kAdresse, false);
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[0].Texte, TraduireCle("EcnImpMotDePasseProfKorviALAttentionDe") + " DURAND Paul,");
    EXPECT_EQ(l[2].LignesEnPlus, 1) << "the introduction covers the empty row below it";
    EXPECT_TRUE(l[5].Gras);
    EXPECT_EQ(l[7].Texte, TraduireCle("EcnImpMotDePasseProfKorviIdentifiant") + " PDURAND");
    EXPECT_EQ(l[8].Texte, TraduireCle("EcnImpMotDePasseProfKorviMotDePasse") + " X7K2QA");
    EXPECT_EQ(l[9].Texte, TraduireCle("EcnImpMotDePasseProfKorviAdresseSite") + " " + kAdresse);
    EXPECT_EQ(l.back().Etiquette, "TxtFin");
    for (const DemiLigneCourrier& d : l) {
        if (d.Etiquette.empty()) {
            EXPECT_TRUE(d.Texte.empty());
        }
    }

    // the optional lines, and the narrow column's extra row under the closing words
    EXPECT_EQ(Hauteur(false, true, false), 13u);
    EXPECT_EQ(Hauteur(true, false, false), 13u);
    EXPECT_EQ(Hauteur(false, false, false), 12u);
    EXPECT_EQ(Hauteur(true, true, true), 15u);
    for (const DemiLigneCourrier& d : LignesCourrier({"N", "N", "I", ""}, "", false)) {
        EXPECT_EQ(d.Texte.find(TraduireCle("EcnImpMotDePasseProfKorviMotDePasse")), std::string::npos);
        EXPECT_EQ(d.Texte.find(TraduireCle("EcnImpMotDePasseProfKorviAdresseSite")), std::string::npos);
    }
}

TEST(CourriersMotsDePasse, NomCourtDansLaColonneEtroite) {
    const std::string attention = TraduireCle("EcnImpMotDePasseProfKorviALAttentionDe");
    struct Cas {
        std::string nom, court;
        bool quatre;
        std::string attendu;
    } cas[] = {
        {"M. DURAND Paul", "M. DURAND P.", true, attention + " M. DURAND Paul,"},
        {"M. DURAND Paul", "M. DURAND P.", false, attention + " M. DURAND Paul,"},
        // 26 characters: too long for the narrow column
        {"Mme DE LA FONTAINE Mariee", "Mme DE LA FONTAINE M.", false, attention + " Mme DE LA FONTAINE Mariee,"},
        {"Mme DE LA FONTAINE Marieee", "Mme DE LA FONTAINE M.", true, attention + " Mme DE LA FONTAINE M.,"},
        // the short name still 26 characters or more: alone
        {"Mme DE LA FONTAINE-VILLIERS Marie", "Mme DE LA FONTAINE-VILL M.", true, "Mme DE LA FONTAINE-VILL M.,"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(LignesCourrier({c.nom, c.court, "L", "P"}, kAdresse, c.quatre).front().Texte, c.attendu);
    }
}

// Where the letters start at each count a page, for pages of 60 rows, and how many rows the plan
// holds: a page ends where the last letter's slot ends, a full page adds no blank one.
TEST(CourriersMotsDePasse, PlaceDesCourriersParPage) {
    constexpr uint32_t R = 60;
    struct Cas {
        uint32_t parPage;
        size_t courriers;
        std::vector<size_t> debuts;
        size_t lignes;
    } cas[] = {
        {1, 1, {7}, 60},
        {1, 3, {7, 67, 127}, 180},
        {2, 1, {0}, 35},
        {2, 2, {0, 35}, 60},
        {2, 3, {0, 35, 60}, 95},
        {3, 3, {0, 23, 46}, 60},
        {3, 4, {0, 23, 46, 60}, 83},
        {3, 6, {0, 23, 46, 60, 83, 106}, 120},
        {4, 1, {0}, 35},
        {4, 2, {0, 0}, 35},
        {4, 3, {0, 0, 35}, 60},
        {4, 4, {0, 0, 35, 35}, 60},
        {4, 5, {0, 0, 35, 35, 60}, 95},
        {4, 8, {0, 0, 35, 35, 60, 60, 95, 95}, 120},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.parPage) + " a page, " + std::to_string(c.courriers) + " letters");
        const PlanCourriers p = PlacerCourriers(Courriers(c.courriers), kAdresse, c.parPage, R);
        ASSERT_TRUE(p.Tient);
        EXPECT_EQ(p.Lignes.size(), c.lignes);
        const std::vector<Debut> d = Debuts(p);
        ASSERT_EQ(d.size(), c.debuts.size());
        for (size_t i = 0; i < d.size(); ++i) {
            EXPECT_EQ(d[i].Ligne, c.debuts[i]) << "letter " << i + 1;
            EXPECT_EQ(d[i].Droite, c.parPage == 4 && i % 2 == 1) << "letter " << i + 1;
        }
        for (size_t i = 0; i < p.Lignes.size(); ++i) EXPECT_EQ(p.Lignes[i].Numero, 0u) << "numbered when versed";
    }
}

// Each teacher's own login and password on his own letter, the right column's beside the left one.
TEST(CourriersMotsDePasse, ChaqueCourrierPorteSesCodes) {
    for (uint32_t parPage = 1; parPage <= 4; ++parPage) {
        SCOPED_TRACE(std::to_string(parPage) + " a page");
        const std::vector<CourrierProfesseur> c = Courriers(7);
        const PlanCourriers p = PlacerCourriers(c, kAdresse, parPage, 60);
        ASSERT_TRUE(p.Tient);
        const std::vector<Debut> d = Debuts(p);
        ASSERT_EQ(d.size(), c.size());
        const size_t h = Hauteur(true, true, parPage == 4);
        for (size_t i = 0; i < c.size(); ++i) {
            std::string texte;
            for (size_t r = d[i].Ligne; r < d[i].Ligne + h; ++r)
                texte += (d[i].Droite ? p.Lignes[r].TexteDroite : p.Lignes[r].TexteGauche).Texte() + "\n";
            EXPECT_NE(texte.find(c[i].Nom), std::string::npos) << texte;
            EXPECT_NE(texte.find(" " + c[i].Identifiant + "\n"), std::string::npos) << texte;
            EXPECT_NE(texte.find(" " + c[i].MotDePasse + "\n"), std::string::npos) << texte;
            for (size_t j = 0; j < c.size(); ++j)
                if (j != i) {
                    EXPECT_EQ(texte.find(" " + c[j].MotDePasse + "\n"), std::string::npos) << texte;
                }
        }
    }
}

// Pages where the last letter of a page ends exactly on the page's last row: the next "go to the
// page end" adds nothing, so the plan holds whole pages and no blank one.
TEST(CourriersMotsDePasse, RemplissageExactSansPageBlanche) {
    struct Cas {
        uint32_t parPage, lignesParPage;
    } cas[] = {{1, 15}, {2, 37}, {3, 58}, {4, 39}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.parPage) + " a page");
        const PlanCourriers p = PlacerCourriers(Courriers(2 * c.parPage), kAdresse, c.parPage, c.lignesParPage);
        ASSERT_TRUE(p.Tient);
        EXPECT_EQ(p.Lignes.size(), 2u * c.lignesParPage);
        // the closing words on the page's last row
        const LigneMotDePasseProfKorvi& fin = p.Lignes.back();
        EXPECT_EQ((c.parPage == 4 ? fin.EtiquetteDroite : fin.EtiquetteGauche).Texte(), "TxtFin");
        EXPECT_EQ(LignesParPageMinCourriers(c.parPage, kAdresse), c.lignesParPage) << "one row less does not fit";
    }
}

// Below the least rows a page, nothing is laid and the plan says so; from it up, every size fits.
// No size loops nor lays a negative count, a page without rows included.
TEST(CourriersMotsDePasse, CaseTropPetiteRefusee) {
    for (uint32_t parPage = 1; parPage <= 4; ++parPage)
        for (const std::string& adresse : {kAdresse, std::string()}) {
            SCOPED_TRACE(std::to_string(parPage) + " a page" + (adresse.empty() ? ", no address" : ""));
            const uint32_t min = LignesParPageMinCourriers(parPage, adresse);
            EXPECT_GT(min, Hauteur(true, !adresse.empty(), parPage == 4) - 1);
            for (uint32_t r = 0; r < 200; ++r) {
                const PlanCourriers p = PlacerCourriers(Courriers(2 * parPage + 1), adresse, parPage, r);
                EXPECT_EQ(p.Tient, r >= min) << r << " rows";
                if (!p.Tient) {
                    EXPECT_TRUE(p.Lignes.empty()) << r << " rows";
                } else {
                    EXPECT_LE(p.Lignes.size(), 3u * r) << r << " rows";
                }
            }
        }
    // the count a page out of range is taken as one
    EXPECT_EQ(PlacerCourriers(Courriers(1), kAdresse, 0, 60).Lignes.size(), 60u);
    EXPECT_EQ(PlacerCourriers(Courriers(1), kAdresse, 9, 60).Lignes.size(), 60u);
    EXPECT_TRUE(PlacerCourriers({}, kAdresse, 3, 0).Lignes.empty());
}

} // namespace mots_de_passe_korvi
} // namespace
} // namespace tvl
