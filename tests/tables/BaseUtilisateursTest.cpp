/*
 * Builds images of the profiles file byte by byte, feeds them to the users base and checks what it
 * holds, refuses or writes back. Section and Fichier join hand-made records into a whole file;
 * changing a version, a byte or the length gives the older and the damaged forms. The base is
 * shared global state with a current record per table: a search or a creation places it, and the
 * following calls read or change that record, so the order of calls within a test matters. The
 * last two tests go through a file on disk.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/Codage.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CrochetsTables.h"

using namespace tvl;

namespace {

// Bytes from hex pairs; blanks are ignored. Z(n): n zero bytes.
std::string H(const std::string& hex) {
    // Digits are gathered two by two, so "0 1" gives one byte as "01" does. A lone digit left at
    // the end adds nothing, and a pair that does not start as a number makes stoi throw.
    std::string o;
    std::string paire;
    for (char c : hex) {
        if (c == ' ') continue;
        paire += c;
        if (paire.size() == 2) {
            o += static_cast<char>(std::stoi(paire, nullptr, 16));
            paire.clear();
        }
    }
    return o;
}
std::string Z(size_t n) { return std::string(n, '\0'); }

// The supervisor, Ident 1, name "Chef", code and login "SPR", a stored password code
// "ABCDEFGHIJKLMNOP", may change his password: 100 bytes.
const std::string kUtilisateurSPR = H("01000000") + H("04 43686566") + Z(28) + H("03 535052") + H("03 535052") + Z(27) +
                                    H("10 4142434445464748494A4B4C4D4E4F50") + H("01") + Z(10);
// The guest, Ident 2, no name, "INV", the same stored code, may not change it.
const std::string kUtilisateurINV = H("02000000") + H("00") + Z(32) + H("03 494E56") + H("03 494E56") + Z(27) +
                                    H("10 4142434445464748494A4B4C4D4E4F50") + H("00") + Z(10);
// Group Ident 1 "Administrateurs", kind 0, bits 1 to 255, flag 1: 72 bytes.
const std::string kGroupeAdmin = H("01000000") + H("0F") + "Administrateurs" + Z(17) + H("00") + H("FE") + std::string(31, '\xFF') +
                                 H("01 00");
// Group Ident 2 "Professeurs", kind 1, bits 1 to 255, flag 1: the guest's, made with the base.
const std::string kGroupeProfesseurs = H("02000000") + H("0B") + "Professeurs" + Z(21) + H("01") + H("FE") +
                                       std::string(31, '\xFF') + H("01 00");
// Server profile Ident 1 "Bidon": 40 bytes.
const std::string kProfilBidonOctets = H("01000000") + H("05") + "Bidon" + Z(27) + Z(3);
// The supervisor in group 1 for profile 1, the guest in group 2: 12 bytes each.
const std::string kAffectation = H("01000000 01000000 01000000") + H("01000000 02000000 02000000");

// A section is a 6-byte header, the version on two bytes and the count on four, low byte first,
// then the records. With version 6 and 2 records the header is 06 00 02 00 00 00. The count is not
// checked against the records given, so a caller can make them disagree.
std::string Section(uint16_t version, uint32_t nombre, const std::string& enregistrements) {
    std::string o(6, '\0');
    o[0] = static_cast<char>(version);
    o[1] = static_cast<char>(version >> 8);
    for (int i = 0; i < 4; ++i) o[2 + i] = static_cast<char>(nombre >> (8 * i));
    return o + enregistrements;
}

// With the default groups the users take bytes 0 to 205, the groups 206 to 355, the marker 356 and
// 357, the profiles the next 46 and the assignments the last 30: 434 bytes with the marker, 432
// without. The number of groups is worked out from the length, so the groups must be whole 72-byte
// records.
std::string Fichier(bool marque, uint16_t versionGroupes = 6, const std::string& groupes = kGroupeAdmin + kGroupeProfesseurs) {
    return Section(1, 2, kUtilisateurSPR + kUtilisateurINV) + Section(versionGroupes, uint32_t(groupes.size() / 72), groupes) +
           (marque ? H("FFFF") : "") + Section(1, 1, kProfilBidonOctets) + Section(1, 2, kAffectation);
}

// The bytes are only viewed as uint8_t, not copied, so the string must live until the call
// returns. The result is false when the content is refused, with the reason then in
// ErreurBaseUtilisateurs.
bool LireUtilisateurs(const std::string& o) {
    return LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(o.data()), o.size(), nullptr);
}

// Codes in the order of the walk, the supervisor first on a fresh base. Returning false from the
// callback lets the walk go on to the next user. The callback reads the current user, so callers
// search again before relying on the cursor.
std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    ParcourirUtilisateurs([&] {
        codes.push_back(UtilisateurCourant().Code.Texte());
        return false;
    });
    return codes;
}

// The base, its hooks and the logged-in code are globals shared by the whole test program, so each
// test sets them up on entry and clears them on exit.
class BaseUtilisateursTest : public ::testing::Test {
protected:
    void SetUp() override {
        // the module's start: the tables emptied, the hooks installed
        InitialiserBaseUtilisateurs();
        ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
    }
    void TearDown() override {
        ReinitialiserCrochetsTables();
        CodeUtilisateurCourant.clear();
        // Hooks set by a test may capture its local variables, which are already gone when
        // TearDown runs; dropping them here keeps a later load from calling into them.
        AdministrationDonnees = {};
        ViderBaseUtilisateurs();
    }
};

// The offsets used further down (37 for a group's kind, 38 to 40 for a user's code) and the
// division by 72 in Fichier hold only if these constants have their exact sizes. A user is 4 bytes
// of Ident, 33 of name, 4 of code, 31 of login, 17 of password, 1 flag and 10 zeros: 100.
TEST(Golden, LesEnregistrementsOntLaTailleDuFormat) {
    EXPECT_EQ(kUtilisateurSPR.size(), 100u);
    EXPECT_EQ(kUtilisateurINV.size(), 100u);
    EXPECT_EQ(kGroupeAdmin.size(), 72u);
    EXPECT_EQ(kGroupeProfesseurs.size(), 72u);
    EXPECT_EQ(kProfilBidonOctets.size(), 40u);
}

// The same content is read with and without the two marker bytes, and both readings must write the
// same file, so a file lacking the marker gains it at its first save.
TEST_F(BaseUtilisateursTest, AllerRetourAvecEtSansMarqueDeFin) {
    for (bool marque : {true, false}) {
        SCOPED_TRACE(marque);
        ASSERT_TRUE(LireUtilisateurs(Fichier(marque)));
        ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
        EXPECT_EQ(UtilisateurCourant().Nom.Texte(), "Chef");
        EXPECT_EQ(UtilisateurCourant().MotDePasse.Texte(), "ABCDEFGHIJKLMNOP");
        ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Administrateurs"));
        EXPECT_EQ(GroupeUtilisateursCourant().Nature, ngAdministration);
        // nothing was missing: the sections come back byte for byte, always with the marker, then
        // the default password's block
        EXPECT_EQ(EcrireBaseUtilisateursOctets().substr(0, Fichier(true).size()), Fichier(true));
    }
}

// Older group sections number the kinds differently and hold older sets of rights. The kind must
// be translated while reading, and the rights handed to the hook with the version they were read
// from.
TEST_F(BaseUtilisateursTest, NaturesDesVersions1Et2EtMiseAJourDesDroits) {
    std::vector<uint16_t> versions;
    // The hook records the version it is given and leaves a mark in byte 1 of the rights, a byte
    // that is FF in the file. The mark therefore shows that the changed set is the one kept in the
    // group.
    AdministrationDonnees.MettreAJourEnsembleDroits = [&](uint16_t v, TEnsembleDroits& d) {
        versions.push_back(v);
        d[1] = 0x5A;
    };
    struct Cas {
        uint16_t version;
        uint8_t lue, attendue;
    };
    // Version 1 turns both 0 and 1 into 0, version 2 turns 2 into 1 and 7 into 3, and from version
    // 3 the kind is kept as read. Version 6 is the current one, so its rights stay FF and the hook
    // is not called.
    for (const Cas c : {Cas{1, 0, 0}, Cas{1, 1, 0}, Cas{2, 2, 1}, Cas{2, 7, 3}, Cas{3, 2, 2}, Cas{6, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << "v" << c.version << " nature " << int(c.lue));
        versions.clear();
        std::string groupe = kGroupeAdmin;
        // Offset 37 is the kind: 4 bytes of Ident, then the name's length byte and its 32
        // characters.
        groupe[37] = static_cast<char>(c.lue);
        // The section holds this single group, so exactly one call of the hook is expected for the
        // older versions. The marker is present from version 3 on only.
        ASSERT_TRUE(LireUtilisateurs(Fichier(c.version >= 3, c.version, groupe)));
        ASSERT_TRUE(ChercherGroupeUtilisateursParIdent(1));
        EXPECT_EQ(GroupeUtilisateursCourant().Nature, c.attendue);
        EXPECT_EQ(GroupeUtilisateursCourant().Droits[1], c.version == 6 ? 0xFF : 0x5A);
        EXPECT_EQ(versions, c.version == 6 ? std::vector<uint16_t>{} : std::vector<uint16_t>{c.version});
    }
}

// A damaged content is refused whole: no user left to log in, the reason kept.
TEST_F(BaseUtilisateursTest, ContenuAbimeRefuse) {
    const std::string bon = Fichier(true);
    std::string compteEnorme = bon;
    // Bytes 2 to 5 are the count of users. It now announces 4294967295 records where 200 bytes of
    // them follow, and the reader must answer that the file is cut.
    compteEnorme.replace(2, 4, H("FFFFFFFF"));
    std::string versionFuture = bon;
    versionFuture[0] = 9;
    // The first section is 6 + 2 x 100 = 206 bytes, so substr(206) keeps the groups, profiles and
    // assignments intact and the repeated user is the only defect.
    std::string doublon = Section(1, 2, kUtilisateurSPR + kUtilisateurSPR) + bon.substr(206);
    // the supervisor's code one byte off, his login still "SPR": the supervisor cannot be made again
    std::string superviseurAltere = bon;
    // Checks the offset before the byte is changed: after the 6-byte header, the code's three
    // letters are at 38 to 40 of the first record. Changing the last one gives "SPQ".
    ASSERT_EQ(superviseurAltere.substr(6 + 38, 3), "SPR");
    superviseurAltere[6 + 40] = 'Q';
    struct Cas {
        const char* nom;
        std::string octets;
        const char* cle;
    };
    // The first cut, at 150, falls 44 bytes into the second user, which starts at 106. The second,
    // at 286, keeps one group and two bytes of the next although the header announces two. The
    // third loses only the last byte of the last assignment.
    for (const Cas& c : {Cas{"coupe dans un utilisateur", bon.substr(0, 150), "UtilisateursFichierCoupe"},
                         Cas{"coupe avant les profils", bon.substr(0, 6 + 200 + 6 + 72 + 2), "UtilisateursFichierCoupe"},
                         Cas{"un octet de moins", bon.substr(0, bon.size() - 1), "UtilisateursFichierCoupe"},
                         Cas{"compte demesure", compteEnorme, "UtilisateursFichierCoupe"},
                         Cas{"version inconnue", versionFuture, "UtilisateursFichierVersion"},
                         Cas{"code en double", doublon, "UtilisateursFichierDoublon"},
                         Cas{"superviseur altere", superviseurAltere, "UtilisateursFichierSansSuperviseur"}}) {
        SCOPED_TRACE(c.nom);
        // SetUp left the built-in users in the base, so a count of 0 after the refusal shows that
        // the former content is gone as well, not just that the new one was not taken.
        EXPECT_FALSE(LireUtilisateurs(c.octets));
        EXPECT_EQ(ErreurBaseUtilisateurs, c.cle);
        EXPECT_EQ(NombreUtilisateurs(), 0u);
        EXPECT_FALSE(ChercherUtilisateurParCode("SPR"));
    }
}

// SetUp has already read an empty content, so the test looks at what that reading made: two users,
// their groups and the profile "Bidon".
TEST_F(BaseUtilisateursTest, ContenuVideDonneLesPredefinis) {
    EXPECT_EQ(Codes(), (std::vector<std::string>{"SPR", "INV"}));
    ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
    EXPECT_TRUE(EstMotDePasseParDefaut(TMotDePasse::Codage, UtilisateurCourant().MotDePasse.Texte()));
    EXPECT_TRUE(UtilisateurCourant().ModifMotDePassePossible);
    ASSERT_TRUE(ChercherUtilisateurParCode("INV"));
    EXPECT_FALSE(UtilisateurCourant().ModifMotDePassePossible);
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Administrateurs"));
    EXPECT_TRUE(EstGroupeAdministration());
    // FE leaves bit 0 off and sets bits 1 to 7; with FF in the last byte this is the same "bits 1
    // to 255" as in the hand-made groups.
    EXPECT_EQ(GroupeUtilisateursCourant().Droits[0], 0xFE);
    EXPECT_EQ(GroupeUtilisateursCourant().Droits[31], 0xFF);
    EXPECT_EQ(ChercherIdentProfilServeur("Bidon"), 1u);
    // the guest, whom the teacher's entry logs in, is in a modification group of its own, with every
    // right of a new group: a teacher's rights of the users base are that group's
    ASSERT_TRUE(ChercherUtilisateurParCode("INV"));
    ASSERT_TRUE(ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, 1));
    EXPECT_EQ(GroupeUtilisateursCourant().Nom.Texte(), "Professeurs");
    EXPECT_EQ(GroupeUtilisateursCourant().Nature, ngModification);
    EXPECT_EQ(GroupeUtilisateursCourant().Droits[2], 0xFF);
    // a second load of what was written adds nothing
    const std::string ecrit = EcrireBaseUtilisateursOctets();
    ASSERT_TRUE(LireUtilisateurs(ecrit));
    EXPECT_EQ(EcrireBaseUtilisateursOctets(), ecrit);
}

// The stored default means "no password": only the empty entry opens such an account, and typing
// the default value itself is refused. Once a real password is stored the empty entry no longer
// works, and case counts.
TEST_F(BaseUtilisateursTest, MotsDePasse) {
    const std::string defaut = TMotDePasse::Coder(MotDePasseParDefaut(), {});
    const std::string secret = TMotDePasse::Coder("SECRET", {});
    EXPECT_EQ(MotDePasseParDefaut().size(), 12u);
    EXPECT_TRUE(VerifierMotDePasse("", defaut));
    EXPECT_FALSE(VerifierMotDePasse(MotDePasseParDefaut(), defaut)); // the default is never a password
    EXPECT_TRUE(VerifierMotDePasse("SECRET", secret));
    EXPECT_FALSE(VerifierMotDePasse("secret", secret));
    EXPECT_FALSE(VerifierMotDePasse("", secret));
    EXPECT_FALSE(EstMotDePasseParDefaut(TMotDePasse::Codage, secret));
}

// One long scenario on a single base: users, groups, rights, passwords, then assignments. Later
// steps reuse the user "ABC" and the group created on the way, so a step cannot be moved or
// removed alone.
TEST_F(BaseUtilisateursTest, TableDesRoutines) {
    int notifications = 0;
    // The callback holds a reference to the local counter, so it must be unsubscribed before the
    // test returns.
    const int jeton = AbonnerBaseUtilisateurs([&] { ++notifications; });

    // "SPR" is never deleted; another user is
    ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
    EXPECT_FALSE(SupprimerUtilisateurCourant());
    EXPECT_TRUE(ChercherUtilisateurParCode("SPR"));

    // duplicates: a code, a code equal to another's login, a group name
    EXPECT_TRUE(CreerUtilisateur("ABC"));
    const uint32_t abc = UtilisateurCourant().Ident;
    EXPECT_FALSE(CreerUtilisateur("ABC"));
    // Codes are compared without regard to case: "spr" collides with the supervisor's "SPR".
    EXPECT_FALSE(CreerUtilisateur("spr"));
    ASSERT_TRUE(CreerUtilisateur("XYZ"));
    TUtilisateur xyz = UtilisateurCourant();
    xyz.Code.Affecter("ABC");
    EXPECT_FALSE(ModifierUtilisateurCourant(xyz));
    // The refused change is checked on the record found again by its Ident, which stays the same
    // whatever happens to the code.
    ASSERT_TRUE(ChercherUtilisateurParIdent(xyz.Ident));
    EXPECT_EQ(UtilisateurCourant().Code.Texte(), "XYZ");
    xyz.Code.Affecter("QRS");
    xyz.Nom.Affecter("Dupont");
    EXPECT_TRUE(ModifierUtilisateurCourant(xyz));
    EXPECT_TRUE(ChercherUtilisateurParLogin("QRS")); // the code is the login too
    EXPECT_EQ(UtilisateurCourant().Nom.Texte(), "Dupont");
    // only the supervisor and the guest are built in
    EXPECT_FALSE(EstUtilisateurPredefini());
    for (const char* code : {"SPR", "INV"}) {
        ASSERT_TRUE(ChercherUtilisateurParCode(code));
        EXPECT_TRUE(EstUtilisateurPredefini()) << code;
    }

    // The names are single-byte text, E9 and C9 being the small and the capital accented e; the
    // second creation is refused because case is ignored for accented letters too. A \x escape
    // swallows every hex digit after it, so these literals work because a t or T follows.
    EXPECT_TRUE(CreerGroupeUtilisateurs("Secr\xE9tariat"));
    const TGroupeUtilisateurs secretariat = GroupeUtilisateursCourant();
    EXPECT_EQ(secretariat.Nature, ngModification);
    EXPECT_EQ(secretariat.Drapeau, 1);
    EXPECT_FALSE(CreerGroupeUtilisateurs("SECR\xC9TARIAT"));
    TGroupeUtilisateurs renomme = secretariat;
    renomme.Nom.Affecter("Administrateurs");
    EXPECT_FALSE(ModifierGroupeUtilisateursCourant(renomme));

    // rights: unchanged for kind 0 or for the same set
    TEnsembleDroits aucun = {};
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Administrateurs"));
    EXPECT_TRUE(EstGroupeNonSupprimable());
    // The administration group keeps its rights whatever set is given. For the other group, false
    // also means that the set was already the same, so it does not by itself signal a refusal.
    EXPECT_FALSE(ModifierDroitsGroupeCourant(aucun));
    EXPECT_EQ(GroupeUtilisateursCourant().Droits[5], 0xFF);
    ASSERT_TRUE(ChercherGroupeUtilisateursParIdent(secretariat.Ident));
    EXPECT_FALSE(EstGroupeNonSupprimable());
    EXPECT_FALSE(ModifierDroitsGroupeCourant(secretariat.Droits));
    EXPECT_TRUE(ModifierDroitsGroupeCourant(aucun));
    EXPECT_EQ(GroupeUtilisateursCourant().Droits[5], 0);

    // password change: only when forced or allowed
    const std::string nouveau = TMotDePasse::Coder("NOUVEAU", {});
    ASSERT_TRUE(ChercherUtilisateurParIdent(abc));
    // A newly created user may not change his password, so the unforced call fails and the empty
    // password still opens the account; true as second argument overrides this. The supervisor
    // may, so his unforced call succeeds.
    EXPECT_FALSE(ChangerMotDePasseUtilisateur(nouveau, false));
    EXPECT_TRUE(VerifierMotDePasse("", UtilisateurCourant().MotDePasse.Texte()));
    EXPECT_TRUE(ChangerMotDePasseUtilisateur(nouveau, true));
    EXPECT_TRUE(VerifierMotDePasse("NOUVEAU", UtilisateurCourant().MotDePasse.Texte()));
    ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
    EXPECT_TRUE(ChangerMotDePasseUtilisateur(nouveau, false));

    // assignments: true once made, again when nothing changed, and when moved to another group
    const uint32_t bidon = ChercherIdentProfilServeur("Bidon");
    // A user has one group per server profile: assigning him again to the same profile replaces
    // the group, as the searches after each move show.
    EXPECT_TRUE(AffecterUtilisateurAuProfilUtilPourPrfSrv(abc, secretariat.Ident, bidon));
    EXPECT_TRUE(AffecterUtilisateurAuProfilUtilPourPrfSrv(abc, secretariat.Ident, bidon));
    EXPECT_TRUE(AffecterUtilisateurAuProfilUtilPourPrfSrv(abc, IdentGroupeAdministrationParDefaut(), bidon));
    ASSERT_TRUE(ChercherGroupeDeUtilisateur(abc, bidon));
    EXPECT_EQ(GroupeUtilisateursCourant().Ident, IdentGroupeAdministrationParDefaut());
    EXPECT_TRUE(AffecterUtilisateurAuProfilUtilPourPrfSrv(abc, secretariat.Ident, bidon));
    ASSERT_TRUE(ChercherGroupeDeUtilisateur(abc, bidon));
    EXPECT_EQ(GroupeUtilisateursCourant().Ident, secretariat.Ident);
    // deleting the group takes its assignments
    ASSERT_TRUE(ChercherGroupeUtilisateursParIdent(secretariat.Ident));
    EXPECT_TRUE(SupprimerGroupeUtilisateursCourant());
    EXPECT_FALSE(ChercherGroupeDeUtilisateur(abc, bidon));

    // Eleven changes succeed above, the repeated assignment not counted, since it alters nothing.
    // The bound is kept lower, so the test does not fix how many notices each change sends.
    EXPECT_GT(notifications, 8);
    DesabonnerBaseUtilisateurs(jeton);
    const int avant = notifications;
    CreerUtilisateur("DEF");
    EXPECT_EQ(notifications, avant);
}

// Being an administrator depends on the group held for the profile in use, except for two
// accounts: the supervisor, who is one and is also recognized as supervisor, and the guest, who is
// not one even when put in the administration group.
TEST_F(BaseUtilisateursTest, Administrateur) {
    const uint32_t bidon = ChercherIdentProfilServeur("Bidon");
    const uint32_t admin = IdentGroupeAdministrationParDefaut();
    ASSERT_TRUE(CreerGroupeUtilisateurs("Modif"));
    const uint32_t modif = GroupeUtilisateursCourant().Ident;
    TProfilServeur autre{};
    autre.Nom.Affecter("Autre");
    ASSERT_TRUE(CreerProfilServeur(autre));
    const uint32_t profilAutre = ChercherIdentProfilServeur("Autre");
    // Relies on the creation leaving the new user current; its Ident is what the assignments below
    // need.
    auto creer = [](const char* code) {
        CreerUtilisateur(code);
        return UtilisateurCourant().Ident;
    };
    AffecterUtilisateurAuProfilUtilPourPrfSrv(creer("ADM"), admin, bidon);
    AffecterUtilisateurAuProfilUtilPourPrfSrv(creer("MOD"), modif, bidon);
    // Administrator, but for the profile "Autre" only, hence not one in the table below.
    AffecterUtilisateurAuProfilUtilPourPrfSrv(creer("AIL"), admin, profilAutre);
    ASSERT_TRUE(ChercherUtilisateurParCode("INV"));
    AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, admin, bidon);
    struct Cas {
        const char* code;
        bool administrateur, superviseur;
    };
    for (const Cas& c : {Cas{"SPR", true, true}, Cas{"INV", false, false}, Cas{"ADM", true, false},
                         Cas{"MOD", false, false}, Cas{"AIL", false, false}, Cas{"ZZZ", false, false},
                         Cas{"", false, false}}) {
        SCOPED_TRACE(c.code);
        CodeUtilisateurCourant = c.code;
        // Placed on "MOD" before the questions are asked, since each answer has to look up the
        // logged-in user in the same table.
        ASSERT_TRUE(ChercherUtilisateurParCode("MOD"));
        EXPECT_EQ(EstUtilisateurCourantAdministrateur(), c.administrateur);
        EXPECT_EQ(UtilisateurCourantEstAdministrateur(), c.administrateur);
        EXPECT_EQ(SuperviseurEstConnecte(), c.superviseur);
        EXPECT_EQ(CoquilleDonnees.EstSuperviseurConnecte(), c.superviseur); // the tables' hook
        // the users' cursor is where the caller left it
        EXPECT_EQ(UtilisateurCourant().Code.Texte(), "MOD");
    }
    // The first call fills the empty optional, and the next one answers from it without looking at
    // the logged-in code: still true although the code is now "MOD". A caller must use a fresh
    // variable after a change of user.
    std::optional<bool> memorise;
    CodeUtilisateurCourant = "SPR";
    EXPECT_TRUE(SuperviseurEstConnecte(memorise));
    CodeUtilisateurCourant = "MOD";
    EXPECT_TRUE(SuperviseurEstConnecte(memorise)); // answered from the caller's variable
}

// The users are created as ZED, ABE, ENT and must come out sorted by code, so the order checked is
// that of the list and not of creation.
TEST_F(BaseUtilisateursTest, LignesAdministration) {
    const uint32_t bidon = ChercherIdentProfilServeur("Bidon");
    ASSERT_TRUE(CreerGroupeUtilisateurs("Absences"));
    TGroupeUtilisateurs absences = GroupeUtilisateursCourant();
    absences.Nature = ngSaisieAbsences;
    ASSERT_TRUE(ModifierGroupeUtilisateursCourant(absences));
    ASSERT_TRUE(CreerGroupeUtilisateurs("Bureau"));
    const uint32_t bureau = GroupeUtilisateursCourant().Ident;
    for (const char* code : {"ZED", "ABE", "ENT"}) {
        ASSERT_TRUE(CreerUtilisateur(code));
        AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, bureau, bidon);
    }
    CreerUtilisateur("CAR");
    AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, absences.Ident, bidon);
    ConstruireLignesAdministration();
    // rows in display order: group name, the group's own row, then its users by code
    auto lignes = [](int tag) {
        std::vector<std::string> texte;
        // The table exists between ConstruireLignesAdministration and
        // LibererTablesLignesAdministration; outside that span the search by tag gives null, as
        // checked at the end.
        TTableStockage* t = TableLignesDeListe(tag);
        for (bool ok = StockageAllerAuPremier(t, 2); ok; ok = StockageAllerAuSuivant(t, 2)) {
            const auto& l = EnregistrementCourant<LigneListeAdministration>(t);
            // A row stores no text, only a record number: in the groups table when Genre is 0,
            // otherwise in the users table. Reading the rows therefore moves the cursors of both
            // tables.
            if (l.Genre == 0) {
                StockageAllerAuRecord(BaseUtilisateurs.Groupes, l.NumeroLigne);
                texte.push_back(GroupeUtilisateursCourant().Nom.Texte());
            } else {
                StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, l.NumeroLigne);
                texte.push_back(" " + UtilisateurCourant().Code.Texte());
            }
        }
        return texte;
    };
    // the guest is listed under its group, the account of the digital workspace is not
    EXPECT_EQ(lignes(1), (std::vector<std::string>{"Administrateurs", " SPR", "Bureau", " ABE", " ZED", "Professeurs", " INV"}));
    EXPECT_EQ(lignes(3), (std::vector<std::string>{"Absences", " CAR"}));
    EXPECT_TRUE(lignes(2).empty());
    LibererTablesLignesAdministration();
    EXPECT_EQ(TableLignesDeListe(1), nullptr);
}

TEST_F(BaseUtilisateursTest, UtilisateursOrphelinsSupprimes) {
    // "SEU" is given no group, which makes it an orphan; the two built-in users have theirs and
    // survive. The removal happens on loading, hence the write and read back.
    ASSERT_TRUE(CreerUtilisateur("SEU"));
    DefinirSuppressionUtilisateursOrphelins(true);
    ASSERT_TRUE(LireUtilisateurs(EcrireBaseUtilisateursOctets()));
    EXPECT_EQ(Codes(), (std::vector<std::string>{"SPR", "INV"}));
    // TearDown does not call this setting, so the test puts it back itself.
    DefinirSuppressionUtilisateursOrphelins(false);
}

// The profiles file: a damaged one is left as it stands; a sound one is read and saved again.
TEST_F(BaseUtilisateursTest, FichierProfils) {
    QTemporaryDir dossier;
    // The path is a global that the fixture does not restore, so the test saves it here and puts
    // it back on its last line.
    const std::string avant = CheminFichierProfils;
    CheminFichierProfils = dossier.path().toStdString() + "/Tvl2007.Profils";
    const std::string abime = Fichier(true).substr(0, 150);
    {
        // The inner block closes the stream, so the bytes are on disk before the base opens the
        // file.
        std::ofstream f(CheminFichierProfils, std::ios::binary);
        f << abime;
    }
    EXPECT_FALSE(ChargerFichierProfils(nullptr, false));
    FermerFichierProfils();
    auto contenu = [] {
        std::ifstream f(CheminFichierProfils, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    // A failed load must not write the empty or the built-in base over the file, which would
    // destroy what could still be recovered from it.
    EXPECT_EQ(contenu(), abime);
    EXPECT_EQ(NombreUtilisateurs(), 0u);
    {
        std::ofstream f(CheminFichierProfils, std::ios::binary | std::ios::trunc);
        // The file is put down without the marker and expected back with it, which proves that it
        // was really saved and not merely left alone.
        f << Fichier(false);
    }
    EXPECT_TRUE(ChargerFichierProfils(nullptr, false));
    FermerFichierProfils();
    EXPECT_EQ(contenu().substr(0, Fichier(true).size()), Fichier(true));

    // a base that lost its supervisor in memory is never written back: the file keeps him
    ASSERT_TRUE(ChercherUtilisateurParCode("SPR"));
    TUtilisateur u = UtilisateurCourant();
    // The login follows the code, so after this change nobody in memory bears "SPR", and the save
    // that follows must leave the file untouched.
    u.Code.Affecter("SPQ");
    ASSERT_TRUE(ModifierUtilisateurCourant(u));
    ASSERT_FALSE(ChercherUtilisateurParCode("SPR"));
    EnregistrerFichierProfils();
    FermerFichierProfils();
    EXPECT_EQ(contenu().substr(0, Fichier(true).size()), Fichier(true));
    CheminFichierProfils = avant;
}

// A profiles file whose supervisor was altered is refused as damaged and left as it stands on disk.
TEST_F(BaseUtilisateursTest, FichierProfilsSansSuperviseurLaisseTelQuel) {
    QTemporaryDir dossier;
    const std::string avant = CheminFichierProfils;
    CheminFichierProfils = dossier.path().toStdString() + "/Tvl2007.Profils";
    std::string altere = Fichier(true);
    // The same altered byte as in the in-memory test: the code becomes "SPQ" while the login stays
    // "SPR". Here the defect is already in the file, so the refusal comes at loading and not at
    // saving.
    altere[6 + 40] = 'Q';
    {
        std::ofstream f(CheminFichierProfils, std::ios::binary);
        f << altere;
    }
    EXPECT_FALSE(ChargerFichierProfils(nullptr, false));
    FermerFichierProfils();
    EXPECT_EQ(ErreurBaseUtilisateurs, "UtilisateursFichierSansSuperviseur");
    EXPECT_EQ(NombreUtilisateurs(), 0u);
    std::ifstream f(CheminFichierProfils, std::ios::binary);
    // Compared whole, not just its beginning: even the default password's block, which a save
    // would add at the end, must be absent.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), altere);
    CheminFichierProfils = avant;
}

} // namespace
