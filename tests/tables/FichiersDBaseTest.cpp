// dBase files end to end: the reader's edge cases on bytes the test lays itself, the error modes
// and the one entry's messages, then the writer's bytes and its output read back by the reader.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EcritureDBase.h"
#include "tables/LectureDBase.h"
#include "EssaiDBase.h"
#include "GardeCrochet.h"

using namespace tvl;

namespace {

using essai::dbfChamp;
using essai::dbfOctets;

// Runs the dBase reader and writer through small tables and compares values, exceptions, messages
// and raw bytes. Reader tests take bytes laid in memory or in a file; writer tests inspect the
// file produced, and the last one feeds it back to the reader. The fixture diverts both message
// boxes into lists and gives each test its own temporary directory. Visitors drive the reading and
// writing alike: returning false asks for the next record, true stops. These four shared fields
// make a 25-byte record (1 flag + 10 + 5 + 8 + 1).
const std::vector<dbfChamp> kChampsFichiersDBase = {{"NOM", 'C', 10}, {"NB", 'N', 5}, {"LE", 'D', 8}, {"OK", 'L', 1}};

// The process-wide mode and the boxes of the data layers, put back whatever the test did.
class FichiersDBase : public ::testing::Test {
protected:
    // Nothing pops up during a test: plain messages land in one list and boxes with buttons in the
    // other, so a test can tell which kind was asked for. The lambdas hold this, so they must not
    // outlive the fixture.
    void SetUp() override {
        ControlesDonnees.AfficherMessage = [this](const std::string& texte, const std::string&) { messages.push_back(texte); };
        ControlesDonnees.MessageAvecBoutons = [this](const std::string& texte, uint8_t, uint8_t) {
            erreurs.push_back(texte);
            return 0;
        };
    }
    // The mode belongs to the process, so a test that leaves Lever in force would change the next
    // one. GoogleTest runs this even after a failed ASSERT.
    void TearDown() override { DefinirModeErreurDBase(mode_); }

    std::string Chemin(const std::string& nom) const { return dossier_.path().toStdString() + "/" + nom; }
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // the method returns. Binary mode keeps a 0x0A byte from being expanded on Windows.
    static void Poser(const std::string& chemin, const std::vector<uint8_t>& o) {
        std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }
    // A file that cannot be opened gives an empty vector, so a missing file shows up as a failed
    // comparison.
    static std::vector<uint8_t> Contenu(const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // The names read by the walk, one a live record.
    static std::vector<std::string> Noms(const std::vector<uint8_t>& o) {
        FichierDBase f;
        std::vector<std::string> noms;
        EXPECT_TRUE(f.OuvrirOctets("T.DBF", o)) << f.Erreur();
        // The comma expression adds the name, then yields false to go on to the next record.
        f.Parcourir([&](const FichierDBase& e) { return noms.push_back(e.LireChaine("NOM")), false; });
        return noms;
    }

    std::vector<std::string> messages, erreurs;

private:
    // Declared after the two lists, hence destroyed before them: the hooks that write into the
    // lists are gone while the lists still exist. It is also built before SetUp runs, so what it
    // keeps is the state before the diversion.
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    // Read when the fixture is built, before the test body can choose another mode.
    ModeErreurDBase mode_ = ModeErreurDBaseCourant();
    QTemporaryDir dossier_;
};

TEST_F(FichiersDBase, DrapeauxEtLimitesDuFichier) {
    // Flags from '*' (0x2A) up are deleted records; anything below is live.
    const struct {
        uint8_t Drapeau;
        bool Lu;
    } drapeaux[] = {{' ', true}, {0x00, true}, {0x29, true}, {'*', false}, {0x2B, false}, {'A', false}, {0xFF, false}};
    for (const auto& d : drapeaux) {
        SCOPED_TRACE(int(d.Drapeau));
        EXPECT_EQ(Noms(dbfOctets(kChampsFichiersDBase, {{"A"}}, {char(d.Drapeau)})).size(), d.Lu ? 1u : 0u);
    }
    // With both records deleted the file still opens and the walk simply visits nothing.
    EXPECT_TRUE(Noms(dbfOctets(kChampsFichiersDBase, {{"A"}, {"B"}}, {'*', '*'})).empty());

    const auto deux = dbfOctets(kChampsFichiersDBase, {{"A"}, {"B"}});
    auto plus = deux; // a third record after the count is never read
    // Drops the closing mark so that the third record can follow the second directly.
    plus.pop_back();
    // The third record's values fill the declared widths exactly: 10 + 5 + 8 + 1 = 24 bytes.
    for (const char* t : {"C         ", "    3", "        ", " "}) plus.insert(plus.end(), t, t + std::char_traits<char>::length(t));
    // Puts the live flag in front of those 24 bytes, at the place the closing mark had. The header
    // still counts two records, so C must not appear.
    plus.insert(plus.begin() + static_cast<long>(deux.size()) - 1, ' ');
    auto sansMarque = deux;
    sansMarque.pop_back();
    auto unSeulCr = deux; // 0x0D alone ends the descriptors; the header length says where records start
    // Removes byte 161, the second of the two bytes after the descriptors: 32 for the header + 4 *
    // 32 + 1.
    unSeulCr.erase(unSeulCr.begin() + 32 + 32 * 4 + 1);
    // The header length goes from 162 to 161 to match. Without this the records would be read one
    // byte late.
    unSeulCr[8] = 32 * 4 + 33;
    const std::vector<std::string> ab = {"A", "B"};
    EXPECT_EQ(Noms(plus), ab);
    EXPECT_EQ(Noms(sansMarque), ab);
    EXPECT_EQ(Noms(unSeulCr), ab);
}

// Blank values read empty; a text that is no date (29 February of a common year, an 8-character
// date read with its time) is a conversion error, whatever the field's declared type.
TEST_F(FichiersDBase, ValeursLuesParType) {
    const std::vector<dbfChamp> champs = {{"D", 'D', 8}, {"DH", 'D', 17}, {"L", 'L', 1}, {"N", 'N', 8}, {"C", 'C', 8}, {"Nom", 'C', 4}};
    const struct {
        const char* D;
        const char* DH;
        const char* L;
        const char* N;
        const char* Nom;
    } lignes[] = {
        {"", "", "", "", "x"},
        {"20240229", "20240229134507250", "T", "12.5", "y"},
        {"20230229", "", "V", "", ""},
        {"", "20230229000000000", "1", "", ""},
        {"20100101", "20100101246000000", "\x01", "", ""},
    };
    std::vector<std::vector<std::string>> rangs;
    // Column C gets the same impossible date in every row, to show that a character field goes
    // through the date conversion too.
    for (const auto& l : lignes) rangs.push_back({l.D, l.DH, l.L, l.N, "20230229", l.Nom});
    FichierDBase f;
    ASSERT_TRUE(f.OuvrirOctets("V.DBF", dbfOctets(champs, rangs)));
    std::vector<int32_t> numeros;
    // The expected exceptions are caught inside the visitor, so the walk carries on and all five
    // records are checked.
    f.Parcourir([&](const FichierDBase& e) {
        numeros.push_back(e.EnregistrementCourant());
        switch (e.EnregistrementCourant()) {
        case 1:
            EXPECT_EQ(e.LireDate("D"), 0);
            EXPECT_EQ(e.LireDateHeure("DH"), 0);
            EXPECT_FALSE(e.LireLogique("L"));
            EXPECT_EQ(e.LireNombre("N"), 0);
            EXPECT_EQ(e.LireChaine("NOM"), "") << "a lower-case descriptor is not matched in capitals";
            EXPECT_EQ(e.LireChaine("Nom"), "x");
            break;
        case 2:
            EXPECT_EQ(e.LireDate("D"), EncoderDate(2024, 2, 29));
            // The 17 characters split as 2024 02 29, 13 45 07 and 250 thousandths; days and the
            // fraction of a day add up in one number.
            EXPECT_DOUBLE_EQ(e.LireDateHeure("DH"), EncoderDate(2024, 2, 29) + EncoderHeure(13, 45, 7, 250));
            EXPECT_EQ(e.LireDate("DH"), EncoderDate(2024, 2, 29)) << "the date of a date and time";
            EXPECT_TRUE(e.LireLogique("L"));
            EXPECT_THROW(e.LireDateHeure("D"), ErreurDBase) << "no time in 8 characters";
            EXPECT_THROW(e.LireDate("C"), ErreurDBase) << "converted before its type is looked at";
            break;
        case 3:
            EXPECT_THROW(e.LireDate("D"), ErreurDBase);
            // V counts as true just like T; the next two records show the same for the character 1
            // and for the byte 0x01.
            EXPECT_TRUE(e.LireLogique("L"));
            break;
        case 4:
            EXPECT_THROW(e.LireDateHeure("DH"), ErreurDBase);
            EXPECT_TRUE(e.LireLogique("L"));
            break;
        case 5:
            // After the date, 246000000 stands for hour 24, minute 60, second 0 and no
            // thousandths.
            EXPECT_THROW(e.LireDateHeure("DH"), ErreurDBase) << "hour 24";
            EXPECT_TRUE(e.LireLogique("L"));
            break;
        }
        return false;
    });
    EXPECT_EQ(numeros, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // Once the walk is over no record is current, and the number falls back to 0.
    EXPECT_EQ(f.EnregistrementCourant(), 0);
}

// Missing fields and fields of another type in the three modes: Lever throws, Montrer shows each
// message once per file opened, Taire is silent; the value reads empty but in Lever.
TEST_F(FichiersDBase, ModesDErreur) {
    const auto o = dbfOctets(kChampsFichiersDBase, {{"A", "1", "", "T"}, {"B", "2", "", "F"}, {"C", "3", "", "T"}});
    // Four faulty readings a record, over three records: twelve chances to complain in one walk,
    // two for absent fields and two for a wrong type.
    auto lire = [&](const FichierDBase& e) {
        EXPECT_EQ(e.LireChaine("ABSENT"), "");
        EXPECT_EQ(e.LireNombre("NOM"), 0);
        EXPECT_FALSE(e.LireLogique("NB"));
        EXPECT_EQ(e.LireChaine("AUTRE"), "");
        return false;
    };
    DefinirModeErreurDBase(ModeErreurDBase::Taire);
    FichierDBase f;
    ASSERT_TRUE(f.OuvrirOctets("M.DBF", o));
    f.Parcourir(lire);
    EXPECT_TRUE(messages.empty());

    DefinirModeErreurDBase(ModeErreurDBase::Montrer);
    // The silent walk before this one does not count as having shown anything: all four messages
    // still come out.
    f.Parcourir(lire);
    ASSERT_EQ(messages.size(), 4u) << "once each, not once a record";
    EXPECT_EQ(messages[0], "Le champ ABSENT est absent du fichier M.DBF.");
    EXPECT_EQ(messages[1], "Ce champ n'est pas un champ num\xE9rique.\nFichier : M.DBF, champ : NOM.");
    EXPECT_EQ(messages[2], "Ce champ n'est pas un champ logique.\nFichier : M.DBF, champ : NB.");
    EXPECT_EQ(messages[3], "Le champ AUTRE est absent du fichier M.DBF.");
    // A second walk over the same opened file adds no message.
    f.Parcourir(lire);
    EXPECT_EQ(messages.size(), 4u);
    // Opening again, even under the same name, clears what was already shown: 4 + 4 = 8.
    ASSERT_TRUE(f.OuvrirOctets("M.DBF", o));
    f.Parcourir(lire);
    EXPECT_EQ(messages.size(), 8u) << "shown again for the next file opened";

    DefinirModeErreurDBase(ModeErreurDBase::Lever);
    f.Parcourir([&](const FichierDBase& e) {
        EXPECT_EQ(e.LireChaine("NOM"), "A");
        EXPECT_THROW(e.LireChaine("ABSENT"), EchecDBase);
        EXPECT_THROW(e.LireLogique("NOM"), EchecDBase);
        // Stops after the first record, so only A is checked in this mode.
        return true;
    });
    // Throwing does not also show a box; the count stays where Montrer left it.
    EXPECT_EQ(messages.size(), 8u);
}

// The one entry: a file absent or refused is said in an error box; an EchecDBase ends that file's
// reading quietly for the caller; a value that does not convert is said and goes on to the caller.
TEST_F(FichiersDBase, LectureParLEntreeCommune) {
    // The visitor fails the test if it is called at all: a file that does not open must never
    // reach it.
    EXPECT_FALSE(LireFichierDBase(Chemin("ABSENT.DBF"), [](const FichierDBase&) { return ADD_FAILURE(), false; }));
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0], "Impossible d'ouvrir le fichier " + Chemin("ABSENT.DBF") + ".");
    auto abime = dbfOctets(kChampsFichiersDBase, {{"A"}});
    // Byte 4 is the low byte of the record count. It now announces 9 records where the file holds
    // one, and the file is refused.
    abime[4] = 9;
    Poser(Chemin("ABIME.DBF"), abime);
    EXPECT_FALSE(LireFichierDBase(Chemin("ABIME.DBF"), [](const FichierDBase&) { return ADD_FAILURE(), false; }));
    ASSERT_EQ(erreurs.size(), 2u);
    EXPECT_NE(erreurs[1].find("plus d'enregistrements"), std::string::npos);

    Poser(Chemin("BON.DBF"), dbfOctets(kChampsFichiersDBase, {{"A", "1"}, {"B", "x"}, {"C", "3"}}));
    std::vector<std::string> lus;
    // The name is noted before the two risky readings, so the list shows exactly which record the
    // reading stopped at.
    auto lire = [&](const FichierDBase& e) {
        lus.push_back(e.LireChaine("NOM"));
        e.LireNombre("NB");
        e.LireChaine("ABSENT");
        return false;
    };
    DefinirModeErreurDBase(ModeErreurDBase::Lever);
    // In record A, NB converts and ABSENT then raises EchecDBase. The entry shows its text and
    // still answers true, and the bad number in record B is not reached.
    EXPECT_TRUE(LireFichierDBase(Chemin("BON.DBF"), lire));
    EXPECT_EQ(lus, (std::vector<std::string>{"A"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Le champ ABSENT est absent du fichier " + Chemin("BON.DBF") + ".");

    lus.clear();
    DefinirModeErreurDBase(ModeErreurDBase::Taire);
    // With absent fields silent, record A passes and the x in B's number raises ErreurDBase. That
    // message is shown even in Taire, before the exception reaches the caller.
    EXPECT_THROW(LireFichierDBase(Chemin("BON.DBF"), lire), ErreurDBase);
    EXPECT_EQ(lus, (std::vector<std::string>{"A", "B"})) << "the reading ends at the bad value";
    ASSERT_EQ(messages.size(), 2u);
    // rfind from position 0 compared with 0 is a test of the beginning only; whatever detail
    // follows is left free.
    EXPECT_EQ(messages[1].rfind("Une valeur du fichier " + Chemin("BON.DBF") + " ne peut pas \xEAtre convertie", 0), 0u)
        << messages[1];
    EXPECT_EQ(erreurs.size(), 2u);
}

// The writer's bytes: header, descriptors, terminator, records of spaces, 0x1A and the final count.
TEST_F(FichiersDBase, OctetsEcrits) {
    const std::string chemin = Chemin("VIDE.DBF");
    EcritureDBase vide(chemin);
    vide.AjouterChamp("CODE", TypeChampDBase::Chaine, 3);
    // Returning true on the first call leaves a table without records, 67 bytes in all.
    vide.Ecrire([](EcritureDBase&) { return true; });
    std::vector<uint8_t> attendu(32 + 32 + 2 + 1, 0);
    attendu[0] = 0x03, attendu[1] = 0x5F, attendu[2] = 0x04, attendu[3] = 0x1C;
    // Header length 32 + 32 + 2 = 66, record length 1 flag + 3 = 4, both with the low byte first.
    attendu[8] = 66, attendu[10] = 4;
    for (size_t i = 0; i < 4; ++i) attendu[32 + i] = "CODE"[i];
    attendu[32 + 11] = 'C', attendu[32 + 16] = 3;
    attendu[64] = 0x0D, attendu[65] = 0x00, attendu[66] = 0x1A;
    EXPECT_EQ(Contenu(chemin), attendu);

    EcritureDBase e(chemin);
    e.AjouterChamp("NOMDELEVE_LONG", TypeChampDBase::Chaine, 40);
    e.AjouterChamp("PRIX", TypeChampDBase::Nombre, 5, 2);
    e.AjouterChamp("LE", TypeChampDBase::Date, 8);
    e.AjouterChamp("OK", TypeChampDBase::Logique, 1);
    e.AjouterChamp("NOTE", TypeChampDBase::Memo, 10);
    // Names are cut at ten characters, and the shortened one is what the later writes must use.
    EXPECT_EQ(e.Champs()[0].Nom, "NOMDELEVE_");
    // Offsets count from the start of the record, flag included: 1 + 40.
    EXPECT_EQ(e.Champs()[1].Decalage, 41);
    // Expected texts at width 5 with 2 decimals. 123456.7 does not fit and loses its right-hand
    // end, -0.001 rounds to a zero without its sign, and 0.125, exact in binary, rounds up to
    // 0.13.
    const struct {
        double Nombre;
        const char* Texte;
    } nombres[] = {{3.14159, " 3.14"}, {123456.7, "12345"}, {-0.001, " 0.00"}, {-2.5, "-2.50"}, {0, " 0.00"}, {0.125, " 0.13"}};
    const std::string long60(60, 'x');
    e.Ecrire([&](EcritureDBase& r) {
        const auto i = static_cast<size_t>(r.EnregistrementCourant() - 1);
        // Record numbers start at 1. Returning true abandons the record under way, so the seventh
        // call adds nothing and six records remain.
        if (i == std::size(nombres)) return true;
        r.EcrireChaine("NOMDELEVE_", i == 0 ? long60 : "\xE9l\xE8ve");
        r.EcrireNombre("PRIX", nombres[i].Nombre);
        // Only the first record gets a date; the others must keep the spaces each record starts
        // with.
        if (i == 0) r.EcrireDate("LE", EncoderDate(2026, 9, 1));
        r.EcrireTexte("OK", "T");
        return false;
    });
    EXPECT_EQ(e.NombreEnregistrements(), int32_t(std::size(nombres)));
    const auto o = Contenu(chemin);
    // Header 32 + 160 + 2 = 194 bytes and records of 65, so six records and the closing byte make
    // 585.
    const size_t entete = 32 + 32 * 5 + 2, longueur = 1 + 40 + 5 + 8 + 1 + 10;
    ASSERT_EQ(o.size(), entete + longueur * std::size(nombres) + 1);
    EXPECT_EQ(o[4], std::size(nombres));
    EXPECT_EQ(o[8] | (o[9] << 8), int(entete));
    EXPECT_EQ(o[10] | (o[11] << 8), int(longueur));
    EXPECT_EQ(o.back(), 0x1A);
    auto texte = [&](size_t rang, size_t decalage, size_t n) {
        return std::string(o.begin() + static_cast<long>(entete + rang * longueur + decalage),
                           o.begin() + static_cast<long>(entete + rang * longueur + decalage + n));
    };
    EXPECT_EQ(texte(0, 0, 1), " ");
    EXPECT_EQ(texte(0, 1, 40), std::string(40, 'x')) << "cut at the field's length";
    // The ANSI bytes E9 and E8 become 82 and 8A; one byte each, so the padding is still 40 - 5 =
    // 35 spaces.
    EXPECT_EQ(texte(1, 1, 40), "\x82l\x8Ave" + std::string(35, ' ')) << "in OEM 850";
    EXPECT_EQ(texte(0, 46, 8), "20260901");
    EXPECT_EQ(texte(1, 46, 8), std::string(8, ' '));
    // Offset 54 is OK; the ten bytes behind it are NOTE, which was never written.
    EXPECT_EQ(texte(0, 54, 11), "T" + std::string(10, ' '));
    for (size_t i = 0; i < std::size(nombres); ++i) EXPECT_EQ(texte(i, 41, 5), nombres[i].Texte) << nombres[i].Nombre;
}

// A field missing is reported and nothing written; a field of another type throws in every mode.
TEST_F(FichiersDBase, EcrivainRefuseLesAutresTypes) {
    DefinirModeErreurDBase(ModeErreurDBase::Montrer);
    EcritureDBase e(Chemin("T.DBF"));
    e.AjouterChamp("C", TypeChampDBase::Chaine, 4);
    e.AjouterChamp("N", TypeChampDBase::Nombre, 4);
    e.AjouterChamp("D", TypeChampDBase::Date, 17);
    e.Ecrire([&](EcritureDBase& r) {
        EXPECT_THROW(r.EcrireChaine("N", "x"), EchecDBase);
        EXPECT_THROW(r.EcrireNombre("C", 1), EchecDBase);
        EXPECT_THROW(r.EcrireDate("C", 1), EchecDBase);
        EXPECT_THROW(r.EcrireDateHeure("N", 1), EchecDBase);
        r.EcrireChaine("X", "perdu");
        // The raw text write does not look at the field's type; it only cuts at the width, leaving
        // abcd.
        r.EcrireTexte("N", "abcdef");
        // The visitor runs twice and its second record is dropped, yet the absent field is
        // reported once.
        return r.EnregistrementCourant() > 1;
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Le champ X est absent du fichier " + Chemin("T.DBF") + ".");
    const auto o = Contenu(Chemin("T.DBF"));
    // Records start at 32 + 3 * 32 + 2 = 130. The refused writes left C and D blank, and nothing
    // of the abandoned second record is in the file.
    EXPECT_EQ(std::string(o.begin() + 32 * 4 + 2, o.end()), " " + std::string(4, ' ') + "abcd" + std::string(17, ' ') + "\x1A");

    EcritureDBase ailleurs(Chemin("nulle/part/T.DBF"));
    try {
        // The null visitor is never needed, since creating the file in a directory that does not
        // exist fails first.
        ailleurs.Ecrire(nullptr);
        ADD_FAILURE();
    } catch (const EchecDBase& x) {
        // The literal is split because the e that follows is a hexadecimal digit and would be
        // taken into the escape.
        EXPECT_EQ(std::string(x.what()), "Impossible de cr\xE9" "er le fichier " + Chemin("nulle/part/T.DBF") + ".");
    }
}

// Written over, the old file becomes the ".BAK" and an older ".BAK" is lost; what the writer
// wrote reads back the same, every type.
TEST_F(FichiersDBase, EcritPuisRelu) {
    const std::string chemin = Chemin("ELEVES.DBF");
    // The old content is not a dBase file at all: it is set aside as it stands.
    Poser(chemin, {'a', 'n', 'c', 'i', 'e', 'n'});
    Poser(Chemin("ELEVES.BAK"), {'v', 'i', 'e', 'u', 'x'});
    const struct {
        const char* Nom;
        double Nombre;
        TDateTime Date, DateHeure;
        bool Logique;
    } lignes[] = {
        {"Fran\xE7oise \xC9lo\xEFse", 12.25, EncoderDate(2011, 2, 28), EncoderDate(2026, 8, 31) + EncoderHeure(7, 5, 9, 42), true},
        {"", -3, 0, 0, false},
        {"A\x80Z", 999.99, EncoderDate(2000, 2, 29), EncoderDate(1999, 12, 31) + EncoderHeure(23, 59, 59, 999), false},
    };
    EcritureDBase e(chemin);
    e.AjouterChamp("NOM", TypeChampDBase::Chaine, 30);
    e.AjouterChamp("VALEUR", TypeChampDBase::Nombre, 8, 2);
    e.AjouterChamp("NE_LE", TypeChampDBase::Date, 8);
    e.AjouterChamp("MODIFIE", TypeChampDBase::Date, 17);
    // Here the boolean is stored as a one-digit number, and read back as an integer with the
    // bounds 0 and 1.
    e.AjouterChamp("ACTIF", TypeChampDBase::Nombre, 1);
    e.Ecrire([&](EcritureDBase& r) {
        const auto i = static_cast<size_t>(r.EnregistrementCourant() - 1);
        if (i == std::size(lignes)) return true;
        r.EcrireChaine("NOM", lignes[i].Nom);
        r.EcrireNombre("VALEUR", lignes[i].Nombre);
        r.EcrireDate("NE_LE", lignes[i].Date);
        r.EcrireDateHeure("MODIFIE", lignes[i].DateHeure);
        r.EcrireNombre("ACTIF", lignes[i].Logique ? 1 : 0);
        return false;
    });
    EXPECT_EQ(Contenu(Chemin("ELEVES.BAK")), (std::vector<uint8_t>{'a', 'n', 'c', 'i', 'e', 'n'}));

    size_t i = 0;
    EXPECT_TRUE(LireFichierDBase(chemin, [&](const FichierDBase& f) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.LireChaine("NOM"), i == 2 ? "A?Z" : lignes[i].Nom) << "the euro sign has no place in OEM 850";
        EXPECT_EQ(f.LireNombre("VALEUR"), lignes[i].Nombre);
        EXPECT_EQ(f.LireDate("NE_LE"), lignes[i].Date);
        // The stored text stops at the millisecond and the fraction of a day is rebuilt from it;
        // 1e-9 day is about 0.09 ms, so an error of one millisecond would still fail.
        EXPECT_NEAR(f.LireDateHeure("MODIFIE"), lignes[i].DateHeure, 1e-9);
        EXPECT_EQ(f.LireEntier("ACTIF", 0, 1) == 1, lignes[i].Logique);
        return ++i, false;
    }));
    // Without this count, a walk that visited too few records would pass unnoticed.
    EXPECT_EQ(i, std::size(lignes));
    EXPECT_TRUE(erreurs.empty() && messages.empty());
}

} // namespace
