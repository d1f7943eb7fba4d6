// The history of the teachers' marks files: the 128-byte image and the 48-byte one of bases older
// than 6.0.0, the creation rules (one record per teacher, base and generation date, an existing
// teacher, the ident given back), the import written on the latest generation of its base or on a
// record of its own, the teacher's queries, his deletion and archiving taking his records, and the
// rows of the history screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "OctetsHex.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlBasesProfesseurs.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

// Copies the value's bits as memory holds them, so the expected images compare dates exactly, with
// no rounding or text form in between.
std::vector<uint8_t> OctetsDouble(double v) {
    std::vector<uint8_t> o(8);
    std::memcpy(o.data(), &v, 8);
    return o;
}

// Each test starts from a fresh base with three teachers and no history record, so the record
// counts asserted below come entirely from the test's own calls.
class BasesProfesseurs_ : public ::testing::Test {
protected:
    // The base must be ready before the tables are declared, and the tables before a teacher can
    // be created. A creation that fails ends the setup there.
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        for (const char* nom : {"DUPONT", "LEROY", "MARTIN"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Jean"));
            // A creation leaves the new teacher current, so his record number has to be taken
            // before the next creation moves the cursor.
            professeurs.push_back(NumeroCourant(UniteProfesseurs()));
        }
    }
    // The version read is a global. An ASSERT that fails while it stands at 5.9 leaves its test at
    // once, so it is put back here for the tests that follow.
    void TearDown() override {
        VersionFichierLu = VersionFichier{};
        ReinitialiserReseauTables();
        essai::RendreBase();
    }
    // Files link a record to its teacher by ident, while memory links it by record number. This
    // turns the number into the ident that an expected image needs, and gives 0 when the callback
    // is not run.
    static uint32_t IdentProf(uint32_t n) {
        uint32_t ident = 0;
        SurEnregistrement(UniteProfesseurs(), n, [&] { ident = ProfesseurCourant().Ident; });
        return ident;
    }
    // Takes copies, because the current record changes as the walk advances. The callback answers
    // false to go on to the next record, since a true answer would end the walk.
    static std::vector<BaseProfesseur> Tout() {
        std::vector<BaseProfesseur> r;
        UniteBasesProfesseurs().Parcourir(1, [&] {
            r.push_back(BaseProfesseurCourante());
            return false;
        });
        return r;
    }
    // Record numbers in creation order, not idents: index 0 is DUPONT, 1 is LEROY and 2 is MARTIN.
    std::vector<uint32_t> professeurs;
};

TEST_F(BasesProfesseurs_, ImagesSurDisqueDesDeuxFormats) {
    // The whole part of a date is the day and the fraction the time, so 46003.5 is noon of day
    // 46003. Quarters and halves have exact binary forms, which lets the checks use plain
    // equality.
    const double gen = 46000.25, imp = 46003.5;
    ASSERT_TRUE(CreerBaseProfesseur(professeurs[1], 4, 1, kGroupeGeneration, {3, 40, 5, 2}, "ADM", gen));
    // Same teacher and same base 4 as the generation above, so the import fills the second group
    // of that record. The image therefore holds a single record, ident 1, with both groups.
    ASSERT_TRUE(EnregistrerImportationBaseProfesseur(professeurs[1], 4, {4, 41, 6, 1}, "DUPONT Jean", imp));
    FluxBaseMemoire s;
    BasesProfesseursEnregistrer(s, nullptr);
    // The import group comes first, at 16, and the generation group at 72. Each takes 56 bytes:
    // four counts (16), the date (8), the name's length byte and 30 characters (31), and one
    // reserved byte.
    const std::vector<uint8_t> attendu = essai::Disque(128)
                                             .U32(0, 1)
                                             .U32(4, IdentProf(professeurs[1]))
                                             .U32(8, 4)
                                             .Octet(12, 1)
                                             .U32(16, 4).U32(20, 41).U32(24, 6).U32(28, 1)
                                             .Octets(32, OctetsDouble(imp))
                                             .Chaine(40, "DUPONT Jean")
                                             .U32(72, 3).U32(76, 40).U32(80, 5).U32(84, 2)
                                             .Octets(88, OctetsDouble(gen))
                                             .Chaine(96, "ADM");
    EXPECT_EQ(s.Octets(), attendu);
    // The size follows from the number passed, not from the table, which holds one record here: 3
    // times 128 is 384.
    EXPECT_EQ(BasesProfesseursTailleSurDisque(3), 3u * 128);

    // read back: the same record, the reserved bytes ignored
    BasesProfesseursDefinirTable();
    std::vector<uint8_t> sale = attendu;
    // Byte 13 follows the one-byte vector at 12. Bytes 71 and 127 follow the names, which run from
    // 40 to 70 and from 96 to 126. Writing the record again must give zeros there.
    sale[13] = sale[71] = sale[127] = 0xEE;
    FluxBaseMemoire relu(sale);
    BasesProfesseursCharger(relu, 1);
    FluxBaseMemoire reecrit;
    BasesProfesseursEnregistrer(reecrit, nullptr);
    EXPECT_EQ(reecrit.Octets(), attendu);

    // Before 6.0.0: 48 bytes, two counts a group; a group without a date stays all zero.
    BasesProfesseursDefinirTable();
    // The version picks the layout the loader decodes, so it has to be set before the load and put
    // back before the current format is written or read.
    VersionFichierLu = {5, 9, 0, 0};
    const uint32_t prof = IdentProf(professeurs[0]);
    // The old layout puts the generation first: its counts at 12 and 16, the import's at 20 and
    // 24, then the two dates at 32 and 40 in the same order. The filler at 28 must not reach any
    // field.
    FluxBaseMemoire ancien(essai::Disque(96)
                               .U32(0, 7).U32(4, prof).U32(8, 2)
                               .U32(12, 10).U32(16, 120).U32(20, 11).U32(24, 130).U32(28, 0xEEEEEEEE)
                               .Octets(32, OctetsDouble(gen)).Octets(40, OctetsDouble(imp))
                               // an import-only record: its generation counts are not taken
                               .U32(48, 8).U32(52, prof).U32(56, 3)
                               .U32(60, 99).U32(64, 99).U32(68, 12).U32(72, 140)
                               .Octets(80, OctetsDouble(0)).Octets(88, OctetsDouble(imp)));
    BasesProfesseursCharger(ancien, 2);
    ASSERT_EQ(BasesProfesseursCompter(), 2u);
    ASSERT_TRUE(BasesProfesseursTrouverParIdent(7));
    BaseProfesseur r = BaseProfesseurCourante();
    // The image held the teacher's ident; loading has resolved it to his record number.
    EXPECT_EQ(r.Professeur, professeurs[0]);
    EXPECT_EQ(r.Vecteur, 0);
    EXPECT_EQ(r.Generation.NbDevoirs, 10);
    EXPECT_EQ(r.Generation.NbNotes, 120);
    EXPECT_EQ(r.Generation.NbAppreciations, 0);
    EXPECT_EQ(r.Generation.NbOrientations, 0);
    EXPECT_EQ(r.Generation.Date, gen);
    EXPECT_EQ(r.Importation.NbDevoirs, 11);
    EXPECT_EQ(r.Importation.NbNotes, 130);
    EXPECT_EQ(r.Importation.Date, imp);
    EXPECT_EQ(r.Generation.Executant.Texte(), "");
    ASSERT_TRUE(BasesProfesseursTrouverParIdent(8));
    r = BaseProfesseurCourante();
    // The image has 99 in both generation counts, but its generation date is 0, so the group is
    // dropped while the import's 12 and 140 are kept.
    EXPECT_EQ(r.Generation.NbDevoirs, 0);
    EXPECT_EQ(r.Generation.NbNotes, 0);
    EXPECT_EQ(r.Importation.NbDevoirs, 12);
    VersionFichierLu = VersionFichier{};
    FluxBaseMemoire converti;
    BasesProfesseursEnregistrer(converti, nullptr);
    ASSERT_EQ(converti.Octets().size(), 2u * 128);
    // Conversion swaps the groups: the import's 11 and 130 move from 20 and 24 to 16 and 20, and
    // the generation's 10 and 120 from 12 and 16 to 72 and 76. Vector, names and the two newer
    // counts come out as zero.
    EXPECT_EQ(std::vector<uint8_t>(converti.Octets().begin(), converti.Octets().begin() + 128),
              std::vector<uint8_t>(essai::Disque(128)
                                       .U32(0, 7).U32(4, prof).U32(8, 2)
                                       .U32(16, 11).U32(20, 130).Octets(32, OctetsDouble(imp))
                                       .U32(72, 10).U32(76, 120).Octets(88, OctetsDouble(gen))));

    // an unknown teacher's ident gives a record without teacher, written back as 0
    BasesProfesseursDefinirTable();
    FluxBaseMemoire inconnu(essai::Disque(128).U32(0, 9).U32(4, 999).U32(8, 1));
    BasesProfesseursCharger(inconnu, 1);
    ASSERT_TRUE(BasesProfesseursTrouverParIdent(9));
    EXPECT_EQ(BaseProfesseurCourante().Professeur, 0u);
    FluxBaseMemoire sansProf;
    BasesProfesseursEnregistrer(sansProf, nullptr);
    EXPECT_EQ(LireU32(sansProf.Octets().data() + 4), 0u);
}

TEST_F(BasesProfesseurs_, CreationsRefuseesRendentLIdentEtNeJournalisentRien) {
    int journaux = 0;
    // Counts the changes signalled to the network: one for the creation that succeeds, and still
    // one after the three refusals.
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journaux; };
    ASSERT_TRUE(CreerBaseProfesseur(professeurs[0], 1, 0, kGroupeGeneration, {1, 2, 3, 4}, std::string(40, 'X'), 46000.0));
    EXPECT_EQ(journaux, 1);
    EXPECT_EQ(BaseProfesseurCourante().Generation.Executant.Texte(), std::string(30, 'X')) << "cut to 30";
    EXPECT_EQ(BaseProfesseurCourante().Importation.Date, 0.0) << "the other group stays zero";
    // Read after the successful creation. A refusal that kept the ident it had drawn would leave
    // this counter one higher.
    const uint32_t compteur = UniteBasesProfesseurs().Compteur();
    // Each case breaks one rule at a time. The two with a bad teacher use 46001, a date not
    // recorded yet, so the duplicate rule cannot be what refuses them.
    struct Cas {
        const char* Quoi;
        uint32_t Professeur;
        int32_t Base;
        double Date;
    } cas[] = {
        {"same teacher, base and generation date", professeurs[0], 1, 46000.0},
        {"no such teacher", 9999, 1, 46001.0},
        {"no teacher", 0, 1, 46001.0},
    };
    for (const Cas& c : cas) {
        EXPECT_FALSE(CreerBaseProfesseur(c.Professeur, c.Base, 0, kGroupeGeneration, {}, "ADM", c.Date)) << c.Quoi;
        EXPECT_EQ(UniteBasesProfesseurs().Compteur(), compteur) << c.Quoi;
    }
    EXPECT_EQ(journaux, 1);
    EXPECT_EQ(BasesProfesseursCompter(), 1u);
    // the same base generated again later is another record
    EXPECT_TRUE(CreerBaseProfesseur(professeurs[0], 1, 0, kGroupeGeneration, {}, "ADM", 46002.0));
    EXPECT_EQ(BasesProfesseursCompter(), 2u);
}

TEST_F(BasesProfesseurs_, ImportationSurLaDerniereGenerationDeSaBase) {
    const uint32_t p = professeurs[0];
    // Base 3 is recorded last but dated 46005, between the two generations of base 2. An answer
    // based on creation order instead of dates would thus differ from the expected one.
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(p, 2, 1, {5, 50, 0, 0}, 46000.0));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(p, 2, 0, {6, 60, 0, 0}, 46010.0));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(p, 3, 0, {7, 70, 0, 0}, 46005.0));
    // Two generations of base 2 exist at this point, and a generation alone does not count as an
    // import.
    EXPECT_FALSE(BaseDejaImportee(p, 2));
    ASSERT_TRUE(EnregistrerImportationBaseProfesseur(p, 2, {6, 65, 1, 0}, "DUPONT Jean", 46012.0));
    int importees = 0;
    for (const BaseProfesseur& r : Tout()) {
        // A group date of 0 means that the operation never took place for this record.
        if (r.Importation.Date == 0) continue;
        ++importees;
        EXPECT_EQ(r.NumeroBase, 2);
        EXPECT_EQ(r.Generation.Date, 46010.0) << "the latest generation of base 2";
        EXPECT_EQ(r.Importation.NbNotes, 65);
        EXPECT_EQ(r.Importation.Executant.Texte(), "DUPONT Jean");
    }
    EXPECT_EQ(importees, 1);
    EXPECT_TRUE(BaseDejaImportee(p, 2));
    EXPECT_TRUE(BaseGenereeExiste(p, 3));
    EXPECT_FALSE(BaseGenereeExiste(p, 9));

    // a base never recorded: an import-only record, vector 0
    ASSERT_TRUE(EnregistrerImportationBaseProfesseur(p, 9, {1, 1, 0, 0}, "ADM", 46013.0));
    // Three generations and this import make 4. The import of base 2 added no record, as it was
    // written on an existing one.
    EXPECT_EQ(BasesProfesseursCompter(), 4u);
    EXPECT_FALSE(BaseGenereeExiste(p, 9)) << "an import-only record has no generation";
    EXPECT_TRUE(BaseDejaImportee(p, 9));

    // The dates are taken over all the teacher's bases: the generation from base 2, the import
    // from the import-only record of base 9.
    EXPECT_EQ(DerniereDateGenerationProfesseur(p), 46010.0);
    EXPECT_EQ(DerniereDateImportationProfesseur(p), 46013.0);
    EXPECT_EQ(NumeroDerniereBaseGeneree(p), 2);
    // the walk's order: base 2 (two generations), then 3, then 9 (no generation date)
    EXPECT_EQ(NombreDevoirsDerniereBaseGeneree(p), 7);
    // The answer is a record number, with 0 for none, so it is checked before the record is read
    // through it.
    const uint32_t derniere = DerniereImportationProfesseur(p);
    ASSERT_NE(derniere, 0u);
    EXPECT_EQ(LireEnregistrement<BaseProfesseur>(derniere)->NumeroBase, 9);
    // Teachers without history get 0 from these queries, and the records of the first teacher do
    // not leak into their answers.
    for (uint32_t autre : {professeurs[1], professeurs[2]}) {
        EXPECT_EQ(DerniereDateGenerationProfesseur(autre), 0.0);
        EXPECT_EQ(DerniereImportationProfesseur(autre), 0u);
        EXPECT_EQ(NumeroDerniereBaseGeneree(autre), 0);
    }
}

TEST_F(BasesProfesseurs_, SuppressionEtArchivageDuProfesseurEmportentSonHistorique) {
    for (uint32_t p : professeurs) {
        ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(p, 1, 0, {}, 46000.0));
        ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(p, 2, 0, {}, 46001.0));
    }
    // Deletion and archiving act on the current teacher, so the cursor is placed on him before
    // each call.
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeurs[0]));
    ASSERT_TRUE(SupprimerProfesseur());
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeurs[2]));
    ASSERT_TRUE(ArchiverProfesseur());
    std::vector<uint32_t> restants;
    for (const BaseProfesseur& r : Tout()) restants.push_back(r.Professeur);
    // Of the six records, two went with the deleted teacher and two with the archived one. The two
    // left belong to the teacher in between.
    EXPECT_EQ(restants, std::vector<uint32_t>({professeurs[1], professeurs[1]}));

    // the view's deletion of a set: a number already gone comes back in the set
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    for (uint32_t n : BasesDuProfesseur(professeurs[1])) LongSetAjouter(n, ensemble);
    LongSetAjouter(999, ensemble);
    // The set serves both ways: it goes in with the numbers to delete and comes out with those
    // that could not be. The two real records leave it and 999 stays.
    SupprimerBasesProfesseurs(ensemble);
    EXPECT_EQ(BasesProfesseursCompter(), 0u);
    ASSERT_EQ(ensemble.Nombre, 1u);
    // The set is indexed from 1, so this is its first element.
    EXPECT_EQ(ensemble[1], 999u);
    LongSetLiberer(ensemble);
}

TEST_F(BasesProfesseurs_, LignesDeLEcranSelonCritereEtTri) {
    const uint32_t a = professeurs[0], b = professeurs[1];
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(a, 1, 0, {}, 46000.50));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(a, 2, 0, {}, 46002.50));
    ASSERT_TRUE(EnregistrerGenerationBaseProfesseur(b, 1, 0, {}, 46002.25));
    // Teacher b never generated base 7, so this makes a record without a generation date. The
    // import of base 1 for a, next, lands on his existing record, which is why a has two rows and
    // not three.
    ASSERT_TRUE(EnregistrerImportationBaseProfesseur(b, 7, {}, "ADM", 46003.0)); // import only
    ASSERT_TRUE(EnregistrerImportationBaseProfesseur(a, 1, {}, "ADM", 46004.0));
    // The third teacher is asked for but has no record; he must give neither a row nor a
    // separator.
    const std::vector<uint32_t> tous = {a, b, professeurs[2]};
    // one letter a row: S separator, then the teacher (a, b) and base number
    const auto resume = [&](const std::vector<LigneListeBasesProfesseurs>& lignes) {
        std::string s;
        for (const auto& l : lignes) {
            if (!s.empty()) s += ' ';
            if (l.Separateur()) s += "S";
            else s += std::string(l.Professeur == a ? "a" : "b") + std::to_string(l.NumeroBase);
        }
        return s;
    };
    struct Cas {
        CritereBasesProfesseurs Critere;
        bool ParProfesseur;
        const char* Attendu;
    } cas[] = {
        // newest first within a teacher, the import-only record after every dated row
        {CritereBasesProfesseurs::Toutes, true, "S a2 a1 S b1 b7"},
        // the separators of the days: 46002 (a2, b1), 46000 (a1), then the undated record under a blank one
        {CritereBasesProfesseurs::Toutes, false, "S a2 b1 S a1 S b7"},
        // strictly after 46001: the import-only record never listed
        {CritereBasesProfesseurs::DepuisDate, true, "S a2 S b1"},
        {CritereBasesProfesseurs::DerniereOperation, true, "a2 b1"},
        {CritereBasesProfesseurs::DerniereOperation, false, "S a2 b1"},
    };
    // The limit 46001 is passed in every case but acts only for DepuisDate: Toutes still lists a1,
    // dated 46000.5. By day, a2 at 46002.5 comes before b1 at 46002.25, under the one separator of
    // day 46002.
    for (const Cas& c : cas)
        EXPECT_EQ(resume(ListeBasesProfesseursConstruire(tous, c.Critere, 46001.0, c.ParProfesseur)), c.Attendu)
            << int(c.Critere) << " " << c.ParProfesseur;
    // last operation: each row shows the teacher's latest import, whatever base it was
    for (const auto& l : ListeBasesProfesseursConstruire(tous, CritereBasesProfesseurs::DerniereOperation, 0, true)) {
        // The row of a is for base 2, his latest generation, yet it shows the import of base 1.
        // For b, the row of base 1 shows the import of base 7. The import columns thus come from
        // another record than the rest of the row.
        if (l.Professeur == a) {
            EXPECT_EQ(l.DateImportation, 46004.0);
            EXPECT_EQ(l.NumeroBaseImportation, 1);
        } else {
            EXPECT_EQ(l.DateImportation, 46003.0);
            EXPECT_EQ(l.NumeroBaseImportation, 7);
        }
    }
    // A single teacher still gets his separator when the rows are grouped by teacher.
    EXPECT_EQ(resume(ListeBasesProfesseursConstruire({b}, CritereBasesProfesseurs::Toutes, 0, true)), "S b1 b7");
    EXPECT_EQ(FormaterDateHeureBaseProfesseur(1.0), "");
    EXPECT_EQ(ListeBasesProfesseursTexteNombre(0), "");
    // Vectors 1 and 2 have a text; 0, which an import-only record carries, shows as blank.
    EXPECT_EQ(ListeBasesProfesseursTexteVecteur(1), "E_Mail");
    EXPECT_EQ(ListeBasesProfesseursTexteVecteur(2), "disquette");
    EXPECT_EQ(ListeBasesProfesseursTexteVecteur(0), "");
}

} // namespace
