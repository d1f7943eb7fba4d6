// The teachers' records on disk, written by hand from their layouts: every layout of the single-file
// base read and written again in the current one, which has no discipline; the per-table file, which
// keeps it and no extraction mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/OctetsHex.h"
#include "foundation/Codage.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

using essai::Disque;

// Layouts store it as sixteen raw bytes without a length byte, at 68 to 83 in the current
// single-file one. Another length would leave a gap or run over the next field.
const std::string kCode = "ABCDEFGHIJKLMNOP"; // 16 characters of a coded password

// Gives the hand-written records something to refer to: civility 2, profile 1 and discipline 1 all
// exist before a teacher is read.
class OctetsProfesseurs : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        ProfesseursDefinirTable();
        CivilitesCreerParDefaut(); // idents 1 to 5
        CreerAutorisationsProfParDefaut(); // the default profile, ident 1
        Discipline d;
        DisciplinesInitialiserEnregistrement(d);
        d.Code.Affecter("ANG");
        UniteDisciplines().Creer(&d, 0); // ident 1
    }
    // The flag and the version are cleared first because the declaration picks its layout from
    // them; declared earlier, the table would keep the old layout of the last test. The registry
    // is emptied beforehand so that the declaration is made anew.
    void TearDown() override {
        ConversionEnCours = false;
        VersionFichierLu = {};
        ReseauLibererRegistre();
        UniteProfesseurs().DeclarerTable(); // the current layout again
        ReseauLibererRegistre();
        essai::RendreBase();
    }
};

// Lu holds the bytes in the layout of the given version, Ecrit the 92 bytes expected once saved in
// the current one, and Historique the archived flag the record must have in between.
struct CasProfesseur {
    const char* Nom;
    VersionFichier Version;
    std::vector<uint8_t> Lu;
    std::vector<uint8_t> Ecrit;
    uint8_t Historique;
};

TEST_F(OctetsProfesseurs, DispositionsDuFichierUnique) {
    // Thirty characters fill the name field completely: length at offset 9, text from 10 to 39,
    // the first name right after at 40.
    const std::string n30(30, 'n');
    // Written: Ident 4, civility 2, generation 9, the password; the profile only where the file had it.
    const auto ecrit = [&](uint32_t profil, const std::string& nom, uint8_t extrait, uint8_t historique) {
        // The archived flag ends at offset 85 whatever its place in the file read: 84 in version
        // 4.0, 88 in 5.2, 89 in 6.0 and 8.0.
        return std::vector<uint8_t>(Disque(92).U32(0, 4).U32(4, profil).Octet(8, extrait).Chaine(9, nom).Chaine(40, "Anne")
                                        .U32(60, 2).U32(64, 9).Octets(68, kCode).Octet(85, historique));
    };
    // Bytes that must not survive are filled with visible values: 0x77 in the tail of the 9.0
    // record, 0xEEEEEEEE at offset 4 in 3.1, 0xAA and the run of "q" in 6.0. The comparison of
    // whole records fails if one leaks into the output. Files before 5 come out with profile 0.
    const CasProfesseur kCas[] = {
        {"9.0", {9, 0, 1, 6},
         Disque(92).U32(0, 4).U32(4, 1).Octet(8, 1).Chaine(9, n30).Chaine(40, "Anne").U32(60, 2).U32(64, 9).Octets(68, kCode)
             .Octet(84, 1).Octet(85, 1).Octets(86, "\x77\x77"),
         Disque(92).U32(0, 4).U32(4, 1).Octet(8, 1).Chaine(9, n30).Chaine(40, "Anne").U32(60, 2).U32(64, 9).Octets(68, kCode)
             .Octet(84, 1).Octet(85, 1),
         1},
        {"avant 3", {2, 5, 0, 0},
         Disque(64).U32(0, 4).Octet(4, 1).Chaine(5, "Martin").Chaine(22, "Anne").U32(40, 2).U32(44, 9).Octets(48, kCode),
         ecrit(0, "Martin", 1, 0), 0},
        {"avant 4", {3, 1, 0, 0},
         Disque(84).U32(0, 4).U32(4, 0xEEEEEEEE).Chaine(9, "Martin").Chaine(40, "Anne").U32(60, 2).U32(64, 9).Octets(68, kCode),
         ecrit(0, "Martin", 0, 0), 0},
        {"avant 5", {4, 0, 0, 0},
         Disque(88).U32(0, 4).Octet(8, 1).Chaine(9, "Martin").Chaine(40, "Anne").U32(60, 2).U32(64, 9).Octets(68, kCode)
             .Octet(84, 1),
         ecrit(0, "Martin", 1, 1), 1},
        {"avant 6", {5, 2, 0, 0},
         Disque(92).U32(0, 4).U32(8, 1).Octet(12, 1).Chaine(13, "Martin").Chaine(44, "Anne").U32(64, 2).U32(68, 9)
             .Octets(72, kCode).Octet(88, 1),
         ecrit(1, "Martin", 1, 1), 1},
        {"avant 7", {6, 0, 0, 0},
         Disque(192).U32(0, 4).U32(8, 1).Octet(12, 1).Chaine(13, "Martin").Chaine(44, "Anne").U32(64, 2).U32(68, 9)
             .Octets(72, kCode).Octet(88, 0xAA).Octet(89, 1).Octets(90, std::string(102, 'q')),
         ecrit(1, "Martin", 1, 1), 1},
        {"avant 9", {8, 0, 0, 0},
         Disque(96).U32(0, 4).U32(8, 1).Octet(12, 1).Chaine(13, "Martin").Chaine(44, "Anne").U32(64, 2).U32(68, 9)
             .Octets(72, kCode).Octet(89, 0).Octets(90, "qqqqqq"),
         ecrit(1, "Martin", 1, 0), 0},
    };
    for (const CasProfesseur& c : kCas) {
        SCOPED_TRACE(c.Nom);
        // All the cases use ident 4, so each starts from a fresh table; otherwise the search by
        // ident could find the record of the case before.
        ProfesseursDefinirTable();
        VersionFichierLu = c.Version;
        FluxBaseMemoire flux(c.Lu);
        ProfesseursCharger(flux, 1);
        EXPECT_EQ(flux.Position(), c.Lu.size());
        ASSERT_TRUE(ProfesseursTrouverParIdent(4));
        EXPECT_EQ(ProfesseurCourant().Historique, c.Historique);
        // The password goes through in its coded form: the load neither decodes it nor codes it
        // again.
        EXPECT_EQ(ProfesseurCourant().MotDePasse.Texte(), kCode);
        FluxBaseMemoire sortie;
        ProfesseursEnregistrer(sortie, nullptr);
        EXPECT_EQ(sortie.Octets(), c.Ecrit);
    }
    // Three records of 92 bytes.
    EXPECT_EQ(ProfesseursTailleSurDisque(3), 276u);
}

TEST_F(OctetsProfesseurs, FichierParTableGardeLaDiscipline) {
    ProfesseursDefinirTable();
    Professeur r;
    ProfesseursInitialiserEnregistrement(r);
    EXPECT_EQ(r.Extrait, 1);
    EXPECT_EQ(r.Autorisation, 1u);
    // The record stores the default password coded, so it is decoded before the comparison.
    EXPECT_EQ(TMotDePasse::Codage.Decoder(r.MotDePasse.Texte()), MotDePasseParDefaut()) << "the fixed default password";
    // With no extraction mark in this layout, the name starts at 8 instead of 9 and the first name
    // at 39 instead of 40. The discipline takes the last four bytes, from 88.
    const std::vector<uint8_t> courant = Disque(92).U32(0, 4).U32(4, 1).Chaine(8, "Martin").Chaine(39, "Anne").U32(56, 2)
                                             .U32(60, 9).Octets(64, kCode).Octet(80, 1).Octet(81, 0).U32(88, 1);
    // Set against the default of 1, so that a conversion which reset the mark would be seen.
    r.Extrait = 0;
    ASSERT_TRUE(UniteProfesseurs().ConvertirDepuisDisque(courant.data(), &r, 3, 1));
    EXPECT_EQ(r.Extrait, 0) << "a modification keeps the local mark";
    EXPECT_EQ(r.Discipline, 1u);
    EXPECT_EQ(r.Civilite, 2u);
    std::vector<uint8_t> ecrit(92);
    UniteProfesseurs().ConvertirVersDisque(&r, ecrit.data(), 3, 1);
    // The 92 bytes are compared whole, so the bytes between the named fields must come out as zero
    // too.
    EXPECT_EQ(ecrit, courant);
    // The single-file base loses the discipline.
    ProfesseurCourant() = r;
    // Adds the record held in the current buffer, which the line before has just filled.
    StockageAjouterRecord(UniteProfesseurs().Table());
    FluxBaseMemoire base;
    ProfesseursEnregistrer(base, nullptr);
    ProfesseursDefinirTable();
    // The same stream was just written; reading has to start again from its first byte.
    base.Rembobiner();
    ProfesseursCharger(base, 1);
    ASSERT_TRUE(ProfesseursTrouverParIdent(4));
    // The save had no place for discipline 1, so the reloaded record has 0, meaning none.
    EXPECT_EQ(ProfesseurCourant().Discipline, 0u);

    // Older per-table files, under the old-layout flag.
    struct CasTable {
        VersionFichier Version;
        std::vector<uint8_t> Lu;
        uint8_t ParProfesseur;
    };
    // The 5.0 record is 88 bytes long and has no byte for MotDePasseParProfesseur, which then
    // takes 1. The 8.0 record has it at offset 84, and its 0 is kept.
    const CasTable kCas[] = {
        {{5, 0, 0, 0},
         Disque(88).U32(0, 4).U32(4, 0).U32(8, 1).Chaine(12, "Martin").Chaine(43, "Anne").U32(60, 2).U32(64, 9).Octets(68, kCode),
         1},
        {{8, 0, 0, 0},
         Disque(92).U32(0, 4).U32(8, 1).Chaine(12, "Martin").Chaine(43, "Anne").U32(60, 2).U32(64, 9).Octets(68, kCode).Octet(84, 0),
         0},
    };
    for (const CasTable& c : kCas) {
        // Flag and version come before the declaration, which reads them to choose the layout. The
        // registry is emptied on each turn so that the second version does not find the first
        // one's declaration.
        ConversionEnCours = true;
        VersionFichierLu = c.Version;
        ReseauLibererRegistre();
        UniteProfesseurs().DeclarerTable();
        EXPECT_EQ(UniteProfesseurs().DispositionDeclaree().Taille, c.Lu.size());
        Professeur lu;
        ProfesseursInitialiserEnregistrement(lu);
        ASSERT_TRUE(UniteProfesseurs().ConvertirDepuisDisque(c.Lu.data(), &lu, 5, 0));
        EXPECT_EQ(lu.Nom.Texte(), "Martin");
        EXPECT_EQ(lu.Autorisation, 1u);
        EXPECT_EQ(lu.Civilite, 2u);
        EXPECT_EQ(lu.MotDePasseParProfesseur, c.ParProfesseur);
        EXPECT_EQ(lu.Discipline, 0u);
        EXPECT_EQ(lu.Extrait, 1);
    }
}

// The older per-table layouts named the teacher's sub-family at offset 4: the families are asked to
// link the record once it is in the table; a record without one, or being deleted, asks nothing.
TEST_F(OctetsProfesseurs, SousFamilleDesAnciensFichiersParTable) {
    std::vector<std::pair<uint32_t, std::string>> rattachements;
    essai::GardeCrochet<TablesPourProfesseurs> garde(TablesProfesseurs);
    // Reaching the record by its number proves that it is already in the table when the families
    // are asked. The hook then moves the cursor away on purpose, so that the check after
    // ApresRecordCharge shows it being put back.
    TablesProfesseurs.RattacherSousFamille = [&](uint32_t sousFamille, uint32_t professeur) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeur));
        rattachements.emplace_back(sousFamille, ProfesseurCourant().Nom.Texte());
        StockageAllerAuPremier(UniteProfesseurs().Table(), 1); // the cursor is put back after
    };
    ConversionEnCours = true;
    VersionFichierLu = {8, 0, 0, 0};
    ReseauLibererRegistre();
    UniteProfesseurs().DeclarerTable();
    // One teacher to link, one with sub-family 0, and one with a sub-family but under operation 2,
    // a deletion. The idents come from the sum below: 17, 10 and 19, all different.
    for (auto [nom, sousFamille, operation] : {std::tuple{"Martin", 7u, 0}, std::tuple{"Nadal", 0u, 0}, std::tuple{"Olivier", 7u, 2}}) {
        const std::vector<uint8_t> lu = Disque(92).U32(0, 10 + sousFamille + uint32_t(operation)).U32(4, sousFamille).U32(8, 1)
                                            .Chaine(12, nom).Chaine(43, "Anne").Octets(68, kCode);
        Professeur r;
        ProfesseursInitialiserEnregistrement(r);
        ASSERT_TRUE(UniteProfesseurs().ConvertirDepuisDisque(lu.data(), &r, 5, 0));
        ProfesseurCourant() = r;
        StockageAjouterRecord(UniteProfesseurs().Table());
        const uint32_t numero = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        // Receives the bytes as read from the file, since the sub-family is taken from their
        // offset 4.
        UniteProfesseurs().ApresRecordCharge(lu.data(), uint8_t(operation));
        EXPECT_EQ(StockageNumeroRecordCourant(UniteProfesseurs().Table()), numero) << nom;
    }
    EXPECT_EQ(rattachements, (std::vector<std::pair<uint32_t, std::string>>{{7, "Martin"}}));
}

// A teacher's file written for a merge (a list of Idents) carries the current teachers extracted and
// the archived ones not, whatever their local mark; a plain save writes the mark.
TEST_F(OctetsProfesseurs, FichierDeFusionExtraitLesProfesseursCourants) {
    for (uint8_t historique : {0, 1}) {
        ProfesseursDefinirTable();
        // The local mark at offset 8 is 0 in both cases, so a 1 in the output can come only from
        // the merge.
        const std::vector<uint8_t> lu = Disque(92).U32(0, 4).U32(4, 1).Octet(8, 0).Chaine(9, "Martin").Chaine(40, "Anne")
                                            .Octets(68, kCode).Octet(85, historique);
        FluxBaseMemoire flux(lu);
        ProfesseursCharger(flux, 1);
        const std::vector<uint32_t> idents{4};
        // The same list of idents is given both times; only ModeTransfert differs, which shows
        // that the list alone does not force the mark.
        for (bool fusion : {false, true}) {
            ModeTransfert = fusion;
            FluxBaseMemoire sortie;
            ProfesseursEnregistrer(sortie, &idents);
            // Lowered before the assertion below: a failed ASSERT leaves the test at once and
            // would leave the global raised for the tests that follow.
            ModeTransfert = false;
            ASSERT_EQ(sortie.Octets().size(), 92u);
            // Of the four combinations only a current teacher written for a merge gets 1; an
            // archived one keeps 0 even then.
            EXPECT_EQ(sortie.Octets()[8], fusion && !historique ? 1 : 0) << int(historique) << fusion;
        }
    }
}

} // namespace
