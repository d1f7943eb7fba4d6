// The teachers' personal data: their three layouts written by hand, the old address split into
// lines, the unique login by clear value, the e-mail flags, the ENT closeness test, and a record
// whose login is taken at load, kept under a new login.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Codage.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/PersonnesPourDonnees.h"

using namespace tvl;
using essai::Disque;

namespace {

class InfosProfesseurs : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        UniteInfosProfesseurs().DefinirTable();
    }
    void TearDown() override {
        PersonnesDonnees.AfficherMessage = PersonnesPourDonnees{}.AfficherMessage;
        VersionFichierLu = {};
        essai::RendreBase();
    }
};

const std::string kLogin = std::string(36, 'L'), kMdp = std::string(16, 'M'), kEnt = std::string(36, 'E');

TEST_F(InfosProfesseurs, TroisDispositions) {
    // The current layout, read and written again byte for byte.
    const std::vector<uint8_t> courant =
        Disque(752).U32(0, 7).Octets(8, kLogin).Octets(44, kMdp).Octet(60, 1).Chaine(61, "1 rue Haute").Chaine(94, "Bat B")
            .Chaine(127, "").Chaine(160, "").Chaine(193, "75001").Chaine(204, "Paris").U32(236, 33).Chaine(240, "0102030405")
            .Chaine(261, "0611223344").Octet(282, 1).Chaine(283, "12E3456789ABC").Chaine(300, "p=1").Octets(556, kEnt)
            .Chaine(592, "a@b.fr").Octet(643, 3).Chaine(644, "c@d.fr").Octet(695, 0).Chaine(696, "").Octet(747, 0).Octet(748, 1);
    InfosProfesseur r;
    InfosProfesseursInitialiserEnregistrement(r);
    ASSERT_TRUE(UniteInfosProfesseurs().ConvertirDepuisDisque(courant.data(), &r, 3, 0));
    EXPECT_EQ(r.Ident, 7u);
    EXPECT_EQ(r.LoginCrypte.Texte(), kLogin);
    EXPECT_EQ(r.Adresse2.Texte(), "Bat B");
    EXPECT_EQ(r.NumeroPays, 33u);
    EXPECT_EQ(r.Emails[0].Drapeaux, 3);
    EXPECT_EQ(r.AutorisationCDT, 1);
    std::vector<uint8_t> ecrit(752);
    UniteInfosProfesseurs().ConvertirVersDisque(&r, ecrit.data(), 3, 1);
    EXPECT_EQ(ecrit, courant);

    // The two older layouts, read from a base file of their version.
    const auto ancien = [](size_t taille) {
        Disque d(taille);
        d.U32(0, 5).Chaine(4, "x@y.fr").Octet(55, 1).Octets(60, kLogin).Octets(96, kMdp).Octet(112, 0)
            .Chaine(113, "12 avenue des Tilleuls Residence Les Pins Batiment C").Chaine(169, "69000").Chaine(180, "Lyon")
            .Chaine(211, "0401").Chaine(232, "0699").Octet(253, 1).Chaine(254, "NUMEN").Chaine(271, "q");
        if (taille == 564) d.Octets(527, kEnt);
        return std::vector<uint8_t>(d);
    };
    for (const auto& [version, taille] : {std::pair{VersionFichier{7, 0, 0, 0}, 528u}, {VersionFichier{8, 5, 0, 0}, 564u}}) {
        SCOPED_TRACE(taille);
        UniteInfosProfesseurs().DefinirTable();
        VersionFichierLu = version;
        FluxBaseMemoire flux(ancien(taille));
        InfosProfesseursCharger(flux, 1);
        EXPECT_EQ(flux.Position(), taille);
        ASSERT_TRUE(InfosProfesseursTrouverParIdent(5));
        const InfosProfesseur& lu = InfosProfesseurCourante();
        EXPECT_EQ(lu.Emails[0].Adresse.Texte(), "x@y.fr");
        EXPECT_EQ(lu.Emails[0].Drapeaux, 1);
        EXPECT_EQ(lu.Adresse1.Texte(), "12 avenue des Tilleuls Residence");
        EXPECT_EQ(lu.Adresse2.Texte(), "Les Pins Batiment C");
        EXPECT_EQ(lu.Ville.Texte(), "Lyon");
        EXPECT_EQ(lu.Numen.Texte(), "NUMEN");
        EXPECT_EQ(lu.NumeroPays, 0u);
        if (taille == 564) {
            EXPECT_EQ(lu.IdentifiantENT.Texte(), kEnt);
        } else {
            EXPECT_EQ(LireIdentifiantENTInfosProfesseur().size(), 16u) << "a new ENT identifier";
        }
    }
}

TEST(RepartitionAdresse, CasDeLaPiece) {
    struct Cas {
        std::string Texte;
        std::vector<std::string> Lignes;
    };
    const Cas kCas[] = {
        {"", {"", "", "", ""}},
        {"20 rue de la Paix 7", {"20 rue de la Paix 7", "", "", ""}},
        {std::string(32, 'a'), {std::string(32, 'a'), "", "", ""}},
        // No blank among the first 33 characters: cut at 32.
        {std::string(40, 'b'), {std::string(32, 'b'), std::string(8, 'b'), "", ""}},
        // A blank at position 33 ends the first piece.
        {std::string(32, 'c') + " dd", {std::string(32, 'c'), "dd", "", ""}},
        {"  deux blancs   " + std::string(30, 'e'), {"deux blancs", std::string(30, 'e'), "", ""}},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Texte);
        std::string lignes[4];
        RepartirAdresse(c.Texte, lignes);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(lignes[i], c.Lignes[i]) << i;
    }
}

TEST_F(InfosProfesseurs, LoginUniqueParValeurEnClairEtCourriels) {
    ASSERT_TRUE(CreerInfosProfesseurPourProfesseur("", TLogin::Coder("DUPONT", ""), TCustomCodage::Coder("ABCDEF", ""), false));
    EXPECT_EQ(InfosProfesseurCourante().Emails[0].Drapeaux, 0);
    const uint32_t premier = StockageNumeroRecordCourant(UniteInfosProfesseurs().Table());
    EXPECT_FALSE(CreerInfosProfesseurPourProfesseur("", TLogin::Coder("DUPONT", ""), "", false)) << "another coding, same login";
    EXPECT_EQ(UniteInfosProfesseurs().Compteur(), 1u);
    EXPECT_TRUE(LoginCrypteUtiliseParAutre(TLogin::Coder("DUPONT", ""), 0));
    EXPECT_FALSE(LoginCrypteUtiliseParAutre(TLogin::Coder("DUPONT", ""), premier)) << "its own record";

    ASSERT_TRUE(StockageAllerAuRecord(UniteInfosProfesseurs().Table(), premier));
    ASSERT_TRUE(ModifierEmailInfosProfesseur("a@b.fr", 2));
    EXPECT_EQ(InfosProfesseurCourante().Emails[1].Drapeaux, 1) << "a first address receives the mails";
    ASSERT_TRUE(AjouterEnleverExpediteurInfosProfesseur(1, 2, true));
    ASSERT_TRUE(ModifierEmailInfosProfesseur("c@d.fr", 2));
    EXPECT_EQ(InfosProfesseurCourante().Emails[1].Drapeaux, 3) << "a changed address keeps its flags";
    EXPECT_TRUE(InfosProfesseurCorrespondanceParents(premier, 2));
    ASSERT_TRUE(ModifierEmailInfosProfesseur("", 2));
    EXPECT_EQ(InfosProfesseurCourante().Emails[1].Drapeaux, 0);
    ASSERT_TRUE(AjouterEnleverExpediteurInfosProfesseur(0, 3, true));
    EXPECT_EQ(InfosProfesseurCourante().Emails[2].Drapeaux, 0) << "no bit on an empty address";
    ASSERT_TRUE(ModifierMotDePasseInfosProfesseur(TCustomCodage::Coder("SECRET", ""), true));
    EXPECT_EQ(LireMotDePasseAfficheInfosProfesseur(), "*****");
    ASSERT_TRUE(ModifierMotDePasseInfosProfesseur(TCustomCodage::Coder("SECRET", ""), false));
    EXPECT_EQ(LireMotDePasseAfficheInfosProfesseur(), "SECRET");
}

// Each address line goes through its own order, whose parameters are those of its class: the line
// is written, cut to 32 characters, and the other lines stay.
TEST_F(InfosProfesseurs, LignesAdresseParLeursOrdres) {
    essai::InstallerInterlocuteurLocal();
    ASSERT_TRUE(CreerInfosProfesseurPourProfesseur("", TLogin::Coder("MARTIN", ""), "", false));
    bool (*const lignes[])(const std::string&) = {ModifierAdresse1InfosProfesseur, ModifierAdresse2InfosProfesseur,
                                                  ModifierAdresse3InfosProfesseur, ModifierAdresse4InfosProfesseur};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(lignes[i](std::string(1, char('1' + i)) + std::string(40, 'x'))) << i + 1;
    const InfosProfesseur& r = InfosProfesseurCourante();
    EXPECT_EQ(r.Adresse1.Texte(), "1" + std::string(31, 'x'));
    EXPECT_EQ(r.Adresse2.Texte(), "2" + std::string(31, 'x'));
    EXPECT_EQ(r.Adresse3.Texte(), "3" + std::string(31, 'x'));
    EXPECT_EQ(r.Adresse4.Texte(), "4" + std::string(31, 'x'));
}

TEST_F(InfosProfesseurs, IdentifiantENTTropProche) {
    InfosProfesseur r;
    InfosProfesseursInitialiserEnregistrement(r);
    r.IdentifiantENT.Affecter(TLogin::Coder("ABCDEFHJKMNPQRST", ""));
    ASSERT_TRUE(CreerInfosProfesseur(r));
    // 4 positions off by a total of 9 codes: too close; 5 positions: far enough.
    EXPECT_FALSE(IdentifiantENTAcceptable("ABCDEFHJKMNPQRTW"));   // S->T (1), T->W (3)
    EXPECT_FALSE(IdentifiantENTAcceptable("BCDJEFHJKMNPQRST"));   // 4 positions, total 9
    EXPECT_TRUE(IdentifiantENTAcceptable("BCDKEFHJKMNPQRST"));    // 4 positions, total 10
    EXPECT_TRUE(IdentifiantENTAcceptable("BCDEFFHJKMNPQRST"));    // 5 positions, total 5
    EXPECT_EQ(TLogin::Codage.Decoder(GenererIdentifiantENT()).size(), 16u);
}

// A record whose login another already holds is kept under a new login, and the user is told.
TEST_F(InfosProfesseurs, LoginPrisAuChargementGardeLaFiche) {
    std::vector<std::string> messages;
    PersonnesDonnees.AfficherMessage = [&](const std::string& texte, bool) {
        messages.push_back(texte);
        return 1;
    };
    const std::string login = TLogin::Coder("MARTIN", "");
    Disque d(752 * 2);
    d.U32(0, 1).Octets(8, login).Chaine(240, "0101");
    d.U32(752, 2).Octets(752 + 8, TLogin::Coder("MARTIN", "")).Chaine(752 + 240, "0202").Chaine(752 + 283, "NUMEN2");
    FluxBaseMemoire flux(d);
    InfosProfesseursCharger(flux, 2);
    EXPECT_EQ(InfosProfesseursCompter(), 2u);
    ASSERT_TRUE(InfosProfesseursTrouverParIdent(2));
    EXPECT_EQ(InfosProfesseurCourante().Numen.Texte(), "NUMEN2");
    EXPECT_NE(LireLoginInfosProfesseur(), "MARTIN");
    EXPECT_EQ(LireLoginInfosProfesseur().size(), 5u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("MARTIN"), std::string::npos);
}

// A merged teacher's file brings no personal data (its teacher gets new ones at his creation); the
// readers by record number keep the cursor.
TEST_F(InfosProfesseurs, FusionSansDonneesPersonnellesEtLecteurs) {
    Disque d(752);
    d.U32(0, 1).Octets(8, TLogin::Coder("MARTIN", "")).Chaine(61, "1 rue Haute").Chaine(283, "NUMEN1");
    d.Octet(282, 1);
    ModeTransfert = true;
    {
        FluxBaseMemoire flux(d);
        InfosProfesseursCharger(flux, 1);
    }
    ModeTransfert = false;
    EXPECT_EQ(InfosProfesseursCompter(), 0u);
    FluxBaseMemoire flux(d);
    InfosProfesseursCharger(flux, 1);
    ASSERT_TRUE(InfosProfesseursTrouverParIdent(1));
    const uint32_t n = StockageNumeroRecordCourant(UniteInfosProfesseurs().Table());
    EXPECT_EQ(LireAdresse1InfosProfesseur(), "1 rue Haute");
    EXPECT_EQ(LireNumenInfosProfesseur(n), "NUMEN1");
    EXPECT_TRUE(InfosProfesseurAccepteSMS(n));
    EXPECT_FALSE(InfosProfesseurAutorisationCDT(n));
    EXPECT_FALSE(InfosProfesseurDestinataireEmail(n, 1)) << "the flags read, not whether the record exists";
    EXPECT_EQ(LireVilleInfosProfesseur(n + 5), "") << "no such record";
}

} // namespace
