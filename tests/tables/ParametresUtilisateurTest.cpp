/*
 * Checks that per-user settings survive a trip through bytes and files, and that damaged input
 * costs as little as possible. The stream is a 128-byte header followed by tagged, sized blocks,
 * one per registered contributor. Two sample contributors count how often their defaults run,
 * which tells a value that was read from one that was filled in. The byte tests feed hand-made
 * streams to the reader; the file tests go through globals holding the base's path and the user's
 * code, which they put back at the end.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>

#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetQa.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/ShortString.h"

using namespace tvl;

namespace {

// Two contributors: a 32-bit number (defaults 7) and a text of up to 40 bytes (default "défaut"),
// each counting how often its defaults ran.
struct Contributeurs {
    uint32_t nombre = 0;
    std::string texte;
    int defautsNombre = 0, defautsTexte = 0;
    uint16_t versionLue = 0;

    // The callbacks keep a pointer to this object, so the blocks must be removed before it is
    // destroyed. The fixture does that in TearDown.
    void Inscrire() {
        addUserSettingsBlock(
            "Nombre", 3,
            [this](FluxBase& f, uint16_t v) {
                // This is the version stored in the file, not the one registered, so a reader can
                // recognise an older block.
                versionLue = v;
                uint8_t d[4];
                // Returning false tells the caller that the block is unusable, and its defaults
                // are then applied.
                if (!f.Lire(d, 4)) return false;
                nombre = LireU32(d);
                return true;
            },
            [this](FluxBase& f) {
                uint8_t d[4];
                EcrireU32(nombre, d);
                f.Ecrire(d, 4);
            },
            [this] {
                nombre = 7;
                ++defautsNombre;
            });
        addUserSettingsBlock(
            "Texte", 1,
            [this](FluxBase& f, uint16_t) {
                uint8_t n = 0;
                if (!f.Lire(&n, 1)) return false;
                // The text is sized before the read so that the bytes have somewhere to go. When
                // the read fails it holds rubbish of the right length, which the defaults then
                // replace.
                texte.assign(n, '\0');
                return f.Lire(texte.data(), n);
            },
            [this](FluxBase& f) {
                const auto n = static_cast<uint8_t>(texte.size());
                f.Ecrire(&n, 1);
                f.Ecrire(texte.data(), n);
            },
            [this] {
                // The literal is split because f and a are hexadecimal digits: unsplit, the escape
                // would swallow them and no longer be one byte.
                texte = "d\xE9" "faut";
                ++defautsTexte;
            });
    }
    // 0 and the empty text differ from the defaults 7 and défaut, so after a load it is clear
    // whether the defaults ran.
    void Zero() {
        nombre = 0;
        texte.clear();
        defautsNombre = defautsTexte = 0;
    }
};

// A block is the key's length in one byte, the key, the version on 2 bytes and the size on 4, low
// byte first, then the contents. Nombre with 4 bytes takes 1 + 6 + 2 + 4 + 4 = 17. The size is a
// separate argument so that a case can announce a false one.
std::string Bloc(const std::string& cle, uint16_t version, uint32_t taille, const std::string& octets) {
    std::string o(1, static_cast<char>(cle.size()));
    o += cle;
    o += static_cast<char>(version);
    o += static_cast<char>(version >> 8);
    for (int i = 0; i < 4; ++i) o += static_cast<char>(taille >> (8 * i));
    return o + octets;
}

void LireParametres(const std::string& o) {
    LireParametresUtilisateurOctets(reinterpret_cast<const uint8_t*>(o.data()), o.size());
}

class ParametresUtilisateurTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loops over a copy, since removing a block changes the list being walked.
        for (const auto& b : std::vector<BlocParametresUtilisateur>(BlocsParametresUtilisateur()))
            RetirerBlocParametresUtilisateur(b.Cle);
        ReglagesUtilisateur = {};
        c.Inscrire();
    }
    void TearDown() override {
        RetirerBlocParametresUtilisateur("Nombre");
        RetirerBlocParametresUtilisateur("Texte");
        ReglagesUtilisateur = {};
    }
    Contributeurs c;
};

TEST_F(ParametresUtilisateurTest, AllerRetour) {
    c.nombre = 0x01020304;
    c.texte = "Mes r\xE9glages";
    ReglagesUtilisateur.MasquerZentil = 1;
    ReglagesUtilisateur.OrdreChronologique = 1;
    ReglagesUtilisateur.OptionsGraphes[2] = -5;
    const std::string o = EcrireParametresUtilisateurOctets();
    // the header, then the blocks in registration order, each tagged and sized
    ASSERT_EQ(o.size(), 128u + (1 + 6 + 6 + 4) + (1 + 5 + 6 + 1 + 12));
    // The length is given explicitly because the text contains zero bytes, at which a plain
    // literal would end.
    EXPECT_EQ(o.substr(0, 16), std::string("\x09\x00\x00\x00\x01\x00\x06\x00\x01\x09\x00\x01\x00\x01\x00\x00", 16));
    // The third graph option, -5, is stored as a signed 32-bit number, low byte first: FB FF FF
    // FF.
    EXPECT_EQ(o.substr(24, 4), std::string("\xFB\xFF\xFF\xFF", 4));
    EXPECT_EQ(o.substr(128, 17), Bloc("Nombre", 3, 4, std::string("\x04\x03\x02\x01", 4)));
    // Memory is wiped between writing and reading, otherwise the values left from before would
    // satisfy the checks.
    c.Zero();
    ReglagesUtilisateur = {};
    LireParametres(o);
    EXPECT_EQ(c.nombre, 0x01020304u);
    EXPECT_EQ(c.versionLue, 3);
    EXPECT_EQ(c.texte, "Mes r\xE9glages");
    EXPECT_EQ(c.defautsNombre + c.defautsTexte, 0);
    EXPECT_EQ(ReglagesUtilisateur.MasquerZentil, 1);
    EXPECT_EQ(ReglagesUtilisateur.OrdreChronologique, 1);
    EXPECT_EQ(ReglagesUtilisateur.OptionsGraphes[2], -5);
    EXPECT_EQ(EcrireParametresUtilisateurOctets(), o);
}

TEST_F(ParametresUtilisateurTest, BlocsInconnusEtDefectueux) {
    // 8 + 3 + 117 bytes make a header of exactly 128, so cutting one byte in the short-file case
    // is enough to have it refused.
    const std::string tete = std::string(8, '\0') + std::string("\x00\x00\x07", 3) + std::string(117, '\0');
    const std::string nombre = Bloc("Nombre", 1, 4, std::string("\x2A\x00\x00\x00", 4));
    const std::string texte = Bloc("Texte", 1, 3, std::string("\x02OK", 3));
    struct Cas {
        const char* nom;
        std::string octets;
        uint32_t nombre;
        std::string texte;
        int defautsNombre, defautsTexte;
    };
    const std::string defaut = "d\xE9" "faut";
    // In each case a block is either read or given its defaults once, never both. An unknown block
    // is stepped over by its announced size, so the blocks after it are still found.
    for (const Cas& k : {
             Cas{"bloc inconnu passé", tete + Bloc("Inconnu", 9, 5, "xxxxx") + nombre + texte, 42, "OK", 0, 0},
             Cas{"fichier court", tete.substr(0, 127), 7, defaut, 1, 1},
             Cas{"en-tête seul", tete, 7, defaut, 1, 1},
             // the text's reader asks for 9 bytes of a 3-byte block: stopped there, the next block is read
             Cas{"lecteur trop gourmand", tete + Bloc("Texte", 1, 3, std::string("\x09OK", 3)) + nombre, 42, defaut, 0, 1},
             // a size that runs past the file: that block's defaults, the one before is kept
             Cas{"taille au-delà du fichier", tete + nombre + Bloc("Texte", 1, 50, std::string("\x02OK", 3)), 42, defaut, 0, 1},
             Cas{"en-tête de bloc coupé", tete + texte + nombre.substr(0, 5), 7, "OK", 1, 0},
         }) {
        SCOPED_TRACE(k.nom);
        c.Zero();
        // A text that is neither empty nor the default shows whether the load really replaced it.
        c.texte = "avant";
        LireParametres(k.octets);
        EXPECT_EQ(c.nombre, k.nombre);
        EXPECT_EQ(c.texte, k.texte);
        EXPECT_EQ(c.defautsNombre, k.defautsNombre);
        EXPECT_EQ(c.defautsTexte, k.defautsTexte);
    }
    // a first reserved byte 0 brings the pair's defaults back
    EXPECT_EQ(ReglagesUtilisateur.ReglageReserve1, 9);
}

TEST_F(ParametresUtilisateurTest, InscriptionRefuseLesClesInvalides) {
    // An empty key and one of 33 characters are refused. Registering an existing key replaces its
    // entry in place, so the list stays at two and the version becomes 4.
    EXPECT_FALSE(addUserSettingsBlock("", 1, nullptr, nullptr, nullptr));
    EXPECT_FALSE(addUserSettingsBlock(std::string(33, 'x'), 1, nullptr, nullptr, nullptr));
    // a key registered again keeps its place
    EXPECT_TRUE(addUserSettingsBlock("Nombre", 4, nullptr, nullptr, nullptr));
    ASSERT_EQ(BlocsParametresUtilisateur().size(), 2u);
    EXPECT_EQ(BlocsParametresUtilisateur()[0].Cle, "Nombre");
    EXPECT_EQ(BlocsParametresUtilisateur()[0].Version, 4);
}

// Each user of a base has a file of his own beside it, written beside and renamed.
TEST_F(ParametresUtilisateurTest, DeuxUtilisateursDUneBase) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/Lycee.TVL";
    const std::string codeAvant = CodeUtilisateurCourant;
    // Saving and loading take no arguments: the file is derived from the base's path and the
    // user's code, so both are set before each call.
    auto enregistrer = [&](const char* code, uint32_t nombre) {
        CheminBase = base;
        CodeUtilisateurCourant = code;
        c.nombre = nombre;
        ReseauEnregistrerParametresUtilisateur();
    };
    auto charger = [&](const char* code) {
        CheminBase = base;
        CodeUtilisateurCourant = code;
        c.Zero();
        ReseauChargerParametresUtilisateur();
        return c.nombre;
    };
    enregistrer("SPR", 11);
    enregistrer("ABC", 22);
    EXPECT_TRUE(std::ifstream(dossier.path().toStdString() + "/Lycee.SPR").good());
    EXPECT_TRUE(std::ifstream(dossier.path().toStdString() + "/Lycee.ABC").good());
    // The temporary file must be gone once the save is over, having been renamed to the final
    // name.
    EXPECT_FALSE(std::ifstream(dossier.path().toStdString() + "/Lycee.SPR.nouveau").good());
    EXPECT_EQ(charger("SPR"), 11u);
    EXPECT_EQ(charger("ABC"), 22u);
    // a user without a file gets the defaults
    EXPECT_EQ(charger("XYZ"), 7u);
    // The count is 1 because charger resets the counters before each load.
    EXPECT_EQ(c.defautsNombre, 1);
    CodeUtilisateurCourant = codeAvant;
    CheminBase.clear();
}

// A user whose code spells a file of the base (a table's, a fixed file's, the journal's) keeps his
// settings in a file of his own: the base's file is left byte for byte.
TEST_F(ParametresUtilisateurTest, UnCodeQuiEstUneExtensionDeLaBase) {
    // The registry must be empty for the declaration below to return table number 1.
    ASSERT_EQ(ReseauNombreTables(), 0);
    uint8_t tampon[16] = {};
    TableStockage table = nullptr;
    ASSERT_EQ(ReseauDeclarerTable(tampon, &table, 16, ".RES", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/Lycee.TVL";
    const std::string codeAvant = CodeUtilisateurCourant;
    const std::string contenu(48, '\x5A');
    // RES is the extension of the table just declared; its lower-case form must be caught as well,
    // since the file name is put in upper case.
    for (const char* code : {"RES", "res", "USR", "JRN"}) {
        SCOPED_TRACE(code);
        const std::string fichier = dossier.path().toStdString() + "/Lycee." + QString(code).toUpper().toStdString();
        // The stream is a temporary, closed at the end of the statement, so the 48 bytes are on
        // disk before the save runs.
        std::ofstream(fichier, std::ios::binary) << contenu;
        CheminBase = base;
        CodeUtilisateurCourant = code;
        c.nombre = 42;
        ReseauEnregistrerParametresUtilisateur();
        std::ifstream lu(fichier, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), contenu);
        CheminBase = base;
        c.Zero();
        ReseauChargerParametresUtilisateur();
        // The settings still come back as 42, so saving and loading agree on the substitute name;
        // for the code RES it is Lycee.URES.
        EXPECT_EQ(c.nombre, 42u);
    }
    EXPECT_TRUE(std::ifstream(dossier.path().toStdString() + "/Lycee.URES").good());
    // Empties the registry before the local buffer given to the table goes out of scope, and
    // leaves it empty for later tests.
    ReseauLibererRegistre();
    CodeUtilisateurCourant = codeAvant;
    CheminBase.clear();
}

} // namespace
