// The dBase reader: fields and records read from files the test writes itself, and every header
// that does not agree with the file's bytes refused with a French message before anything is read.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/LectureDBase.h"
#include "EssaiDBase.h"

using namespace tvl;

namespace {

using essai::dbfChamp;
using essai::dbfOctets;

const std::vector<dbfChamp> kDbfChamps = {{"NOMEL", 'C', 25}, {"PLACEDEB", 'N', 6}, {"DATENAIS", 'D', 8}, {"SEL", 'L', 1}};

} // namespace

TEST(LectureDBase, ChampsEtEnregistrementsVivants) {
    const auto o = dbfOctets(kDbfChamps,
                             {{"Dupont", "120", "20100315", "T"}, {"Efface", "1", "", "F"}, {"\x82l\x8Ane", "-2.5", "", "0"}},
                             {' ', '*', ' '});
    FichierDBase f;
    ASSERT_TRUE(f.OuvrirOctets("TVL_ABSENCE.DBF", o)) << f.Erreur();
    EXPECT_EQ(f.NombreChamps(), 4u);
    EXPECT_EQ(f.NombreEnregistrements(), 3);
    EXPECT_EQ(f.Champs()[1].Decalage, 26);
    EXPECT_TRUE(f.ChampExiste("PLACEDEB"));
    EXPECT_FALSE(f.ChampExiste("placedeb")); // exact names only
    std::vector<std::string> vus;
    f.Parcourir([&](const FichierDBase& e) {
        vus.push_back(e.LireChaine("NOMEL") + "|" + std::to_string(e.LireNombre("PLACEDEB")) + "|" +
                      std::to_string(e.LireDate("DATENAIS")) + "|" + (e.LireLogique("SEL") ? "V" : "F") + "|" +
                      e.LireChaine("ABSENT") + e.LireChaine("PLACEDEB")); // missing, wrong type: empty
        return false;
    });
    ASSERT_EQ(vus.size(), 2u); // the record flagged '*' is skipped
    EXPECT_EQ(vus[0], "Dupont|120.000000|" + std::to_string(EncoderDate(2010, 3, 15)) + "|V|");
    EXPECT_EQ(vus[1], "\xE9l\xE8ne|-2.500000|0.000000|F|"); // OEM 850 to 1252
    int appels = 0;
    f.Parcourir([&](const FichierDBase&) { return ++appels == 1; });
    EXPECT_EQ(appels, 1);
}

TEST(LectureDBase, ValeurIllisibleLevee) {
    FichierDBase f;
    ASSERT_TRUE(f.OuvrirOctets("X.DBF", dbfOctets(kDbfChamps, {{"A", "12a", "2010ab15", ""}})));
    f.Parcourir([&](const FichierDBase& e) {
        EXPECT_THROW(e.LireNombre("PLACEDEB"), ErreurDBase);
        EXPECT_THROW(e.LireDate("DATENAIS"), ErreurDBase);
        return false;
    });
}

// A numeric field is a sign, digits and a point: what the text conversion would also take (not a
// number, infinities, exponents) is unreadable; an integer of the base outside its range too.
TEST(LectureDBase, NombresQuiNenSontPas) {
    const struct {
        const char* Texte;
        bool Lisible;
        double Valeur;
    } cas[] = {
        {"120", true, 120}, {"-2.5", true, -2.5}, {".5", true, 0.5}, {"7.", true, 7}, {"", true, 0},
        {"nan", false, 0}, {"NAN", false, 0}, {"-nan", false, 0}, {"inf", false, 0}, {"-inf", false, 0},
        {"1e99", false, 0}, {"1E5", false, 0}, {"+5", false, 0}, {"1.2.3", false, 0}, {"-", false, 0},
        {".", false, 0}, {"0x10", false, 0}, {"1 2", false, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        FichierDBase f;
        ASSERT_TRUE(f.OuvrirOctets("X.DBF", dbfOctets(kDbfChamps, {{"A", c.Texte, "", ""}})));
        f.Parcourir([&](const FichierDBase& e) {
            if (c.Lisible) EXPECT_EQ(e.LireNombre("PLACEDEB"), c.Valeur);
            else EXPECT_THROW(e.LireNombre("PLACEDEB"), ErreurDBase);
            return false;
        });
    }
    const struct {
        const char* Texte;
        int32_t Minimum, Maximum;
        int32_t Valeur;  // -99: refused
    } entiers[] = {
        {"-1", -1, 100, -1}, {"100", -1, 100, 100}, {"100.75", -1, 100, 100}, {"101", -1, 100, -99},
        {"-2", -1, 100, -99}, {"-1.5", -1, 100, -99}, {"2147483647", 0, INT32_MAX, INT32_MAX},
        {"2147483648", 0, INT32_MAX, -99}, {"99999999999", 0, INT32_MAX, -99}, {"inf", 0, INT32_MAX, -99},
    };
    const std::vector<dbfChamp> large = {{"N", 'N', 12}};
    for (const auto& c : entiers) {
        SCOPED_TRACE(c.Texte);
        FichierDBase f;
        ASSERT_TRUE(f.OuvrirOctets("X.DBF", dbfOctets(large, {{c.Texte}})));
        f.Parcourir([&](const FichierDBase& e) {
            if (c.Valeur != -99) EXPECT_EQ(e.LireEntier("N", c.Minimum, c.Maximum), c.Valeur);
            else EXPECT_THROW(e.LireEntier("N", c.Minimum, c.Maximum), ErreurDBase);
            return false;
        });
    }
}

// Each damage is refused before a record is handed out, with its own message naming the file.
TEST(LectureDBase, FichiersEndommagesRefuses) {
    const auto sain = dbfOctets(kDbfChamps, {{"A", "1", "", ""}, {"B", "2", "", ""}});
    auto ecrire16 = [](std::vector<uint8_t> o, size_t pos, uint32_t v) {
        o[pos] = v & 0xFF, o[pos + 1] = (v >> 8) & 0xFF;
        return o;
    };
    auto coupe = [&](size_t n) { return std::vector<uint8_t>(sain.begin(), sain.begin() + n); };
    auto nombre = [&](uint8_t n) {
        auto o = sain;
        o[4] = n;
        return o;
    };
    auto champ = [&](size_t i, uint8_t longueur) {
        auto o = sain;
        o[32 + 32 * i + 16] = longueur;
        return o;
    };
    const std::vector<std::pair<std::vector<uint8_t>, const char*>> cas = {
        {coupe(20), "tronqu\xE9"},                       // not even a header
        {coupe(100), "tronqu\xE9"},                      // descriptors cut
        {coupe(sain.size() - 30), "plus d'enregistrements"}, // last record cut
        {nombre(3), "plus d'enregistrements"},        // a count beyond the file
        {nombre(200), "plus d'enregistrements"},
        {champ(3, 40), "un champ d\xE9passe"},          // wider than its record
        {champ(1, 0), "en-t\xEAte"},                     // a field of no length
        {ecrire16(sain, 10, 1), "en-t\xEAte"},           // records of no field
        {ecrire16(sain, 8, 40), "en-t\xEAte"},           // header shorter than its descriptors
        {ecrire16(sain, 10, 400), "en-t\xEAte"},         // descriptors run past the header
        {ecrire16(sain, 8, 60000), "tronqu\xE9"},        // header longer than the file
    };
    for (size_t i = 0; i < cas.size(); ++i) {
        FichierDBase f;
        EXPECT_FALSE(f.OuvrirOctets("ABIME.DBF", cas[i].first)) << i;
        EXPECT_NE(f.Erreur().find("ABIME.DBF"), std::string::npos) << i << f.Erreur();
        EXPECT_NE(f.Erreur().find(cas[i].second), std::string::npos) << i << " " << f.Erreur();
        EXPECT_EQ(f.NombreChamps(), 0u) << i;
        int appels = 0;
        f.Parcourir([&](const FichierDBase&) { return ++appels, false; });
        EXPECT_EQ(appels, 0) << i;
    }
    FichierDBase f;
    EXPECT_FALSE(f.Ouvrir("/nonexistent/dir/TVL_ABSENCE.DBF"));
    EXPECT_NE(f.Erreur().find("Impossible d'ouvrir"), std::string::npos) << f.Erreur();
}
