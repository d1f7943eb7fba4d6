/*
 * Checks the teachers' profiles: the default ones, the rights read from a profile's three byte
 * blocks, what a deletion does to the teachers on it, and the reading of older record layouts. The
 * fixture prepares a base and defines the profiles and teachers tables, then each test creates the
 * records it needs through the table functions. Much of that interface works on a current record,
 * so a test places the cursor before it reads or changes one. Globals such as the version read,
 * the transfer mode and the conversion flag choose which layout or block applies, so they are set
 * before the call they govern.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

// Both tables are defined for each test because a teacher record holds the record number of its
// profile, and the deletion and rights tests go from one table to the other.
class AutorisationsProf : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        AutorisationsProfDefinirTable();
        ProfesseursDefinirTable();
    }
    // The teaching mode is left here rather than in the test that enters it, so that it also ends
    // when an assertion stops that test early; the base is given back after that.
    void TearDown() override {
        connexion.QuitterModeEnseignant();
        essai::RendreBase();
    }
    static uint32_t NumeroDe(const std::string& nom) {
        TTableStockage* t = UniteAutorisationsProf().Table();
        for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1))
            if (AutorisationProfCourante().Libelle.Texte() == nom) return StockageNumeroRecordCourant(t);
        return 0;
    }
    // Each list gives the positions to set to 1 in one block, the rest staying 0: {0, 3} in the
    // first list sets ho[0] and ho[3]. Positions must stay below 13 for the first block and 56 for
    // the others, as nothing checks them. The result is the record left current by the creation,
    // so nothing may move the profiles cursor in between.
    static uint32_t Creer(const std::string& nom, std::initializer_list<int> o, std::initializer_list<int> t,
                          std::initializer_list<int> w) {
        uint8_t ho[13] = {}, te[56] = {}, we[56] = {};
        for (int i : o) ho[i] = 1;
        for (int i : t) te[i] = 1;
        for (int i : w) we[i] = 1;
        EXPECT_TRUE(CreerAutorisationProfesseur(nom, ho, te, we));
        return StockageNumeroRecordCourant(UniteAutorisationsProf().Table());
    }
    // Teachers 1 to the highest given, each given teacher on its profile (record numbers), the
    // others on none; a profile that does not exist is written past the teachers table's check, as
    // an older base may hold it.
    static void Profils(const std::map<uint32_t, uint32_t>& profils) {
        // A std::map is sorted by key, so its last entry holds the highest teacher number; the map
        // must not be empty. With {{5, p}, {6, 0}, {7, 99}} the teachers go up to 7 and the first
        // four are put on profile 0.
        essai::ProfesseursJusquA(profils.rbegin()->first);
        TTableStockage* t = UniteProfesseurs().Table();
        TPositionSauvee position(t);
        for (uint32_t p = 1; p <= profils.rbegin()->first; ++p) {
            // A fatal assertion returns from this helper alone, not from the test, which is why
            // the callers wrap the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(StockageAllerAuRecord(t, p));
            const auto i = profils.find(p);
            const uint32_t profil = i == profils.end() ? 0 : i->second;
            if (ProfesseurCourant().Autorisation == profil) continue;
            // Profile 0 means none and needs no record. For another number the seek tests that the
            // profile exists, and it also moves the profiles cursor, so callers place that cursor
            // again before using the current profile.
            if (profil == 0 || StockageAllerAuRecord(UniteAutorisationsProf().Table(), profil)) {
                ASSERT_TRUE(ModifierAutorisationProfesseur(profil));
            } else {
                ProfesseurCourant().Autorisation = profil;
                ASSERT_TRUE(StockageModifierRecord(t));
            }
        }
    }
    // The profile of each of these teachers.
    static std::map<uint32_t, uint32_t> ProfilsDe(std::initializer_list<uint32_t> professeurs) {
        std::map<uint32_t, uint32_t> m;
        // m[p] creates the entry at 0 and passes it to be filled, so each teacher asked for
        // appears in the result, even one whose reading failed.
        for (uint32_t p : professeurs) EXPECT_TRUE(ProfilDuProfesseur(p, m[p])) << p;
        return m;
    }
    essai::ConnexionDonnees connexion;
};

TEST_F(AutorisationsProf, DefautsUneSeuleFois) {
    CreerAutorisationsProfParDefaut();
    // The second call must find the defaults already there: the count below stays at 2 instead of
    // reaching 4.
    CreerAutorisationsProfParDefaut();
    ASSERT_EQ(AutorisationsProfCompter(), 2u);
    ASSERT_TRUE(AutorisationsProfTrouverParIdent(1));
    const AutorisationProfesseur& p1 = AutorisationProfCourante();
    EXPECT_EQ(p1.Libelle.Texte(), "Profil 1");
    // The seven values not written are zero, so comparing all 13 bytes also checks that positions
    // 6 to 12 grant nothing.
    const uint8_t o1[13] = {1, 1, 0, 0, 1, 1};
    EXPECT_EQ(std::memcmp(p1.HorsLigne, o1, 13), 0);
    EXPECT_EQ(p1.ModeEnseignant[3], 1);
    EXPECT_EQ(p1.ModeEnseignant[6], 0) << "the blocks given replace the new-record defaults";
    EXPECT_EQ(p1.Web[3], 1);
    EXPECT_TRUE(AutorisationProfEstCreeeParDefaut());
    EXPECT_TRUE(AutorisationProfEstUtilisee());
    // The search for a name already taken has to leave out the record being renamed, otherwise a
    // profile could not change the case of its own name.
    EXPECT_TRUE(ModifierLibelleAutorisationProfesseur("profil 1")) << "the profile's own name, in other letters";
    EXPECT_FALSE(AutorisationProfEstCreeeParDefaut()) << "a byte comparison";
    EXPECT_FALSE(ModifierLibelleAutorisationProfesseur("PROFIL 2"));
    uint8_t vide[56] = {};
    EXPECT_FALSE(CreerAutorisationProfesseur("Profil 2", vide, vide, vide));
    // A refused creation must not use up an ident: after two profiles and one refusal the counter
    // still reads 2.
    EXPECT_EQ(UniteAutorisationsProf().Compteur(), 2u);

    AutorisationProfesseur r;
    // The starting values of a blank record differ from those of the default profiles: position 6
    // of the second block is 1 here, and 0 in Profil 1 checked above.
    AutorisationsProfInitialiserEnregistrement(r);
    for (int i : {0, 1, 4, 5}) EXPECT_EQ(r.HorsLigne[i], 1);
    for (int i : {0, 1, 6, 11, 12, 39, 43}) EXPECT_EQ(r.ModeEnseignant[i], 1);
    EXPECT_EQ(r.ModeEnseignant[2], 0);
    EXPECT_EQ(r.Web[0], 1);
}

// Deleting a profile moves its teachers to the profile of record 1; deleting profile 1 itself
// leaves its teachers without a profile, never on a freed record number.
TEST_F(AutorisationsProf, SuppressionEtProfesseurs) {
    // This profile has to be created first, since record 1 is the one that takes over the teachers
    // of a deleted profile.
    const uint32_t p1 = Creer("Direction", {}, {}, {});
    const uint32_t p2 = Creer("Coll\xE8ge", {}, {5}, {});
    ASSERT_EQ(p1, 1u);
    ASSERT_NO_FATAL_FAILURE(Profils({{10, p2}, {11, p2}, {12, p2}, {13, p1}}));
    ASSERT_TRUE(StockageAllerAuRecord(UniteAutorisationsProf().Table(), p2));
    EXPECT_TRUE(AutorisationProfEstUtilisee());
    // The journal is opened after the teachers are set up, so that it holds the deletion alone.
    // Its expected text repeats the S1 group three times, for teachers 10, 11 and 12; teacher 13
    // is already on profile 1 and is not rewritten. The S2 entry for the profile itself comes
    // last, before the closing D1.
    essai::Journal journal;
    SupprimerAutorisationProfesseur();
    // each teacher's change journalled inside the deletion's bracket
    EXPECT_EQ(journal.Texte(), "V1 V2 S1/0:n0 M D2 V2 S1/0:n0 M D2 V2 S1/0:n0 M D2 S2/0:n0 M D1 |");
    EXPECT_EQ((std::map<uint32_t, uint32_t>{{9, 0}, {10, 1}, {11, 1}, {12, 1}, {13, 1}}), ProfilsDe({9, 10, 11, 12, 13}));

    ASSERT_TRUE(StockageAllerAuRecord(UniteAutorisationsProf().Table(), p1));
    SupprimerAutorisationProfesseur();
    // With profile 1 gone there is no profile left to fall back on, so teachers 10 to 13 all go to
    // 0, including the three that had just been moved.
    EXPECT_EQ((std::map<uint32_t, uint32_t>{{9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}}), ProfilsDe({9, 10, 11, 12, 13}));
    // The next profile created may take a freed record number: no teacher follows it there.
    Creer("Nouveau", {}, {5}, {});
    // The new profile sets position 5 of its second block so that a teacher still holding a reused
    // record number would gain a right; 0 shows that teacher 10 points at no profile.
    EXPECT_EQ(AutorisationProfConsulterFichesEleves(10, false), 0);
}

TEST_F(AutorisationsProf, Droits) {
    const uint32_t p = Creer("P", {0, 3, 6, 7, 10}, {0, 2, 7, 42, 44, 45, 46, 47, 48}, {2, 8, 41, 45});
    AutorisationProfesseur r = AutorisationProfCourante();
    const int32_t semaines = 3;
    // Positions 20 to 23 of this block receive one 32-bit number and not four separate flags. It
    // is copied bytewise because the block is a plain byte array with no promise of alignment.
    std::memcpy(r.ModeEnseignant + 20, &semaines, 4);
    // r is a copy of the current record, so the number of weeks reaches the table only through
    // this call.
    ASSERT_TRUE(ModifierAutorisationProfesseur(r));
    // Three situations are set up at once: teacher 5 on a real profile, 6 on none, 7 on a number
    // without a record. Teacher 8 is not created and serves as the unknown one.
    ASSERT_NO_FATAL_FAILURE(Profils({{5, p}, {6, 0}, {7, 99}}));
    // the default teacher current: every column
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), 1));
    // The rights are read while the array is being built, all in the same state: no teacher
    // connected and the head teacher flag not yet set by this test. The loop below merely compares
    // stored results.
    struct Cas {
        const char* Nom;
        int32_t Lu, Attendu;
    } cas[] = {
        {"t2", AutorisationProfVoirServicesAutresProfs(5, false), 1},
        {"w2", AutorisationProfVoirServicesAutresProfs(5, true), 1},
        {"w1", AutorisationProfCreerServices(5, true), 0},
        {"t42", AutorisationProfDroitAppreciation(5), 1},
        {"t7", AutorisationProfConsulterSuiviPluriannuel(5), 1},
        {"t44 not head teacher", AutorisationProfImprimerBulletins(5), 0},
        {"t4 not head teacher", AutorisationProfAccesOrientations(5), 0},
        {"t48", AutorisationProfImporterFichierNotes(5), 1},
        {"w8 by ident", AutorisationProfConsulterNotesWebParIdent(1), 1},
        {"w41 by ident", AutorisationProfSaisirAppreciationsGeneralesWebParIdent(1), 1},
        {"unknown ident", AutorisationProfConsulterNotesWebParIdent(9), 0},
        {"no profile", AutorisationProfVoirServicesAutresProfs(6, false), 0},
        {"deleted profile", AutorisationProfVoirServicesAutresProfs(7, false), 0},
        {"unknown teacher", AutorisationProfVoirServicesAutresProfs(8, false), 0},
        {"nil teacher, notebook", AutorisationProfConsulterCahierTexte(0), 1},
        {"unknown teacher, notebook", AutorisationProfConsulterCahierTexte(8), 0},
        {"kind 2", AutorisationProfModeDeSaisie(2), 1},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.Lu, c.Attendu) << c.Nom;
    EXPECT_TRUE(ProfesseurAUneAutorisation(5));
    EXPECT_FALSE(ProfesseurAUneAutorisation(7));

    // Some rights need the profile's byte and this flag together: t44 is set from the start, yet
    // printing the bulletins gives 0 in the table above and 1 once the flag is on.
    ProfesseurConnecteEstProfPrincipal = true;
    EXPECT_EQ(AutorisationProfImprimerBulletins(5), 1);
    EXPECT_EQ(AutorisationProfAccesOrientations(5), 1) << "head teacher, t4 = 0";
    EXPECT_EQ(AutorisationProfSaisirB2i(5), 1);

    // In transfer mode these rights are read in the offline block. The profile sets o6 but not
    // t41, so the same call gives 1 here and 0 after the mode is switched off, which proves which
    // byte was read.
    ModeTransfert = true;
    EXPECT_EQ(AutorisationProfSaisirAppreciationsGenerales(5, true), 1) << "o6 for both columns";
    EXPECT_EQ(AutorisationProfSaisirAppreciationsGenerales(5, false), 1);
    EXPECT_EQ(AutorisationProfModifierAppreciationsAutresProfs(5, false), 1) << "o10";
    ModeTransfert = false;
    EXPECT_EQ(AutorisationProfSaisirAppreciationsGenerales(5, false), 0) << "t41";

    // Column kinds: every column with no teacher connected, the profile's with one.
    for (int genre : {1, 2, 3, 4}) EXPECT_EQ(AutorisationProfModeDeSaisieConnecte(genre), 1) << genre;
    // Connecting a teacher replaces full access by the profile's own. Profile P sets position 0 in
    // its first two blocks and leaves it at 0 in the web block.
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(5));
    EXPECT_EQ(AutorisationProfConnecteHorsLigne(), 1);
    EXPECT_EQ(AutorisationProfConnecteModeEnseignant(), 1);
    EXPECT_EQ(AutorisationProfModeDeSaisieConnecte(3), 0);
    EXPECT_EQ(AutorisationProfModeDeSaisieConnecte(4), 0);
}

// A marks file for the offline application follows the profile's offline column (o0); the default
// teacher always has one, a teacher without a profile or of an unknown record none, nobody when the
// base has no profiles table.
TEST_F(AutorisationsProf, FichierDeNotesSelonLaColonneHorsLigne) {
    const uint32_t avec = Creer("Avec", {0}, {}, {});
    // This profile has other offline bytes and position 0 of the two other blocks, everything
    // close to o0 except o0 itself, so a reader looking at a wrong position or block would be
    // caught.
    const uint32_t sans = Creer("Sans", {1, 2, 3, 4, 5}, {0}, {0});
    ASSERT_NO_FATAL_FAILURE(Profils({{2, avec}, {3, sans}, {4, 0}, {5, 99}}));
    struct Cas {
        const char* Nom;
        uint32_t Professeur;
        bool Autorise;
    } cas[] = {
        {"default teacher", 1, true}, {"o0", 2, true}, {"no o0", 3, false},
        {"no profile", 4, false},     {"deleted profile", 5, false}, {"unknown teacher", 8, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(ProfesseurAutoriseFichierNotes(c.Professeur), c.Autorise) << c.Nom;
    // Freeing the table changes the answer even for teacher 1, who was allowed a moment ago: the
    // table's presence counts before the default teacher's privilege.
    AutorisationsProfLibererTable();
    EXPECT_FALSE(ProfesseurAutoriseFichierNotes(1)) << "no profiles table";
    EXPECT_FALSE(ProfesseurAutoriseFichierNotes(2)) << "no profiles table";
}

// Old records, hand-made from the layouts: Ident, then the name, then the rights at the offsets
// of their version.
std::vector<uint8_t> AncienAutorisations(uint32_t taille, uint32_t ident, std::initializer_list<std::pair<int, uint8_t>> octets) {
    std::vector<uint8_t> d(taille, 0);
    EcrireU32(ident, d.data());
    // The name is stored as a length byte followed by its characters: ident 3 gives length 2 and
    // "P3". The ident must have a single digit, since it is turned into one character.
    d[4] = 2;
    d[5] = 'P';
    d[6] = char('0' + ident);
    // Positions count from the start of the record, not of a block, and are written last, so they
    // could overwrite the ident or the name if chosen below 7.
    for (auto [i, v] : octets) d[i] = v;
    return d;
}

TEST_F(AutorisationsProf, AnciennesDispositions) {
    // Octets holds one old record and the two lists what it must become. In the 8.x case the first
    // block takes bytes 35 to 47, so byte 45 is o10; the second starts at 48, so 48 + 34 is its
    // old index 34; after 44 bytes the web block starts at 92.
    struct Cas {
        VersionFichier Version;
        std::vector<uint8_t> Octets;
        std::vector<std::pair<char, int>> Uns;  // (block, byte) set to 1
        std::vector<std::pair<char, int>> Zeros;
    } cas[] = {
        // 6.x: t50 and w0 granted whatever the record held.
        {{5, 2, 0, 0}, AncienAutorisations(76, 1, {{35, 1}, {72, 1}}), {{'o', 0}, {'o', 1}, {'t', 48}, {'t', 50}, {'w', 0}}, {{'t', 2}}},
        // 7.5: the punishment rights S72, S73 serve for the sanctions too.
        {{7, 5, 0, 0},
         AncienAutorisations(124, 2, {{72, 1}, {73, 1}, {74, 1}, {84, 1}, {115, 1}}),
         {{'t', 32}, {'t', 33}, {'t', 36}, {'t', 37}, {'t', 35}, {'t', 38}, {'w', 0}, {'w', 41}, {'t', 39}},
         {{'t', 34}, {'w', 1}}},
        // 6.5 from the base file: o4 and t43 are not granted.
        {{6, 5, 0, 0}, AncienAutorisations(80, 3, {{76, 1}, {75, 1}}), {{'w', 0}, {'t', 52}, {'t', 6}, {'o', 5}}, {{'o', 4}, {'t', 43}}},
        // 8.x: the 44-byte blocks; old index 34 is t39, old 43 is t52, the web block from S92.
        {{8, 1, 0, 0}, AncienAutorisations(136, 4, {{45, 1}, {48 + 34, 1}, {48 + 43, 1}, {92 + 35, 1}}),
         {{'o', 10}, {'t', 39}, {'t', 52}, {'w', 41}}, {{'t', 34}, {'t', 43}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version));
        AutorisationsProfDefinirTable();
        std::vector<uint8_t> octets = c.Octets;
        // A second record follows the first, with its ident raised by 10 and its name changed to
        // "Px", so that the two differ. A wrong record size would spoil the second even if the
        // first were read well.
        octets.insert(octets.end(), c.Octets.begin(), c.Octets.end());
        EcrireU32(LireU32(c.Octets.data()) + 10, octets.data() + c.Octets.size());
        octets[c.Octets.size() + 6] = 'x';
        // The extra byte lets an overrun show: for 76-byte records the stream has 153 bytes and
        // the position must stop at 152.
        octets.push_back(0x99);
        FluxBaseMemoire flux(octets);
        // The version picks the layout used to decode, so it has to be set before the loading.
        VersionFichierLu = c.Version;
        AutorisationsProfCharger(flux, 2);
        EXPECT_EQ(flux.Position(), 2 * c.Octets.size()) << "the stream stays in step";
        ASSERT_EQ(AutorisationsProfCompter(), 2u);
        ASSERT_TRUE(AutorisationsProfTrouverParIdent(LireU32(c.Octets.data())));
        const AutorisationProfesseur& r = AutorisationProfCourante();
        // Turns a pair such as {'t', 39} into the byte at position 39 of the second block; a
        // letter other than o or t means the web block.
        auto octet = [&](std::pair<char, int> b) {
            return b.first == 'o' ? r.HorsLigne[b.second] : b.first == 't' ? r.ModeEnseignant[b.second] : r.Web[b.second];
        };
        for (auto b : c.Uns) EXPECT_EQ(octet(b), 1) << b.first << b.second;
        for (auto b : c.Zeros) EXPECT_EQ(octet(b), 0) << b.first << b.second;
        // Saved again in the current layout.
        VersionFichierLu = VersionFichier{};
        FluxBaseMemoire sortie;
        AutorisationsProfEnregistrer(sortie, nullptr);
        // Whatever the size read, from 76 to 136 bytes, each of the two records is written back on
        // 160.
        EXPECT_EQ(sortie.Octets().size(), 2 * 160u);
    }
}

TEST_F(AutorisationsProf, AncienneDispositionDuFichierDeTable) {
    // Registered only while a base is converted.
    VersionFichierLu = {7, 5, 0, 0};
    EXPECT_EQ(UniteAutorisationsProf().DispositionDeclaree().Taille, 160u);
    // The same version gives two answers: 160 bytes outside a conversion and, with the flag on,
    // the 124 bytes of the 7.5 records above. The flag is global and is lowered at once.
    ConversionEnCours = true;
    EXPECT_EQ(UniteAutorisationsProf().DispositionDeclaree().Taille, 124u);
    ConversionEnCours = false;
    // An 80-byte record read through the per-table file grants o4 and t43.
    DescriptionTable d = DescriptionAutorisationsProf();
    // The record grants nothing, so the two rights found set afterwards can come only from the
    // decoder. Loaded from the base file, the 6.5 record of the previous test leaves the same two
    // at 0.
    std::vector<uint8_t> disque = AncienAutorisations(80, 3, {});
    AutorisationProfesseur r{};
    DecodageDepuisFichierTable = true;
    d.Dispositions[1].Decoder(disque.data(), &r, d);
    DecodageDepuisFichierTable = false;
    EXPECT_EQ(r.HorsLigne[4], 1);
    EXPECT_EQ(r.ModeEnseignant[43], 1);
}

TEST_F(AutorisationsProf, MiseAJourApresChargement) {
    // The two profiles differ only in t2, and the update gives t3 the opposite value: 1 becomes 0
    // for A, 0 becomes 1 for B. Both receive t47, and both were created without it.
    Creer("A", {}, {2}, {});
    Creer("B", {}, {}, {});
    VersionFichierLu = {7, 9, 0, 0};
    AutorisationsProfMettreAJourApresChargement();
    ASSERT_TRUE(AutorisationsProfTrouverParIdent(1));
    EXPECT_EQ(AutorisationProfCourante().ModeEnseignant[3], 0);
    EXPECT_EQ(AutorisationProfCourante().ModeEnseignant[47], 1);
    ASSERT_TRUE(AutorisationsProfTrouverParIdent(2));
    EXPECT_EQ(AutorisationProfCourante().ModeEnseignant[3], 1);
    EXPECT_EQ(AutorisationProfCourante().ModeEnseignant[47], 1);
    // A current base changes nothing.
    VersionFichierLu = VersionFichier{};
    // Opened after the first update, the journal must stay empty: on a current base the function
    // may not even rewrite a record with equal values.
    essai::Journal journal;
    AutorisationsProfMettreAJourApresChargement();
    EXPECT_EQ(journal.Texte(), "");
}

} // namespace
