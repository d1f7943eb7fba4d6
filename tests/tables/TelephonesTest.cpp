// A pupil's contacts: one per number, the creation refused for an unknown pupil, phones of unknown
// pupils dropped at load, both layouts, and the phone-number texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlTelephones.h"

using namespace tvl;

namespace {

using essai::Disque;

std::vector<uint8_t> BTelephones(const Disque& d) { return d; }

class Telephones : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
    }
    // The layout test changes the file version and the transfer mode, which are globals. Left as
    // they are, the next test would read its file in the old layout or drop its phones.
    void TearDown() override {
        VersionFichierLu = VersionFichier{};
        ModeTransfert = false;
        essai::RendreBase();
    }
    // Returns the record number, read from the storage cursor that the creation leaves on the new
    // pupil. It is not the Ident that files carry, which the layout test reads from
    // EleveCourant().
    static uint32_t Eleve(const std::string& nom) {
        tvl::Eleve e;
        UniteEleves().InitialiserEnregistrement(&e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter("Paul");
        EXPECT_TRUE(UniteEleves().Creer(&e, UniteEleves().Commande(1, 0)));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // Lists the phones of the current pupil, so the pupils' cursor must be placed first. The
    // callback's false lets the walk go on to the next contact. Each entry ends with a space, as
    // in "1:Voisine ".
    static std::string Contacts() {
        std::string s;
        EleveParcourirTelephones(
            [](void* p) {
                *static_cast<std::string*>(p) += std::to_string(TelephoneCourant().Numero) + ":" + TelephoneCourant().Nom.Texte() + " ";
                return false;
            },
            &s);
        return s;
    }
};

TEST_F(Telephones, UnContactParNumero) {
    const uint32_t paul = Eleve("DURAND");
    const uint32_t autre = Eleve("MARTIN");
    // Contact 2 is created before contact 1, so the list expected further down shows an order by
    // number and not by creation.
    ASSERT_TRUE(CreerTelephoneEleve(paul, 2, "Oncle", "0102030405", ""));
    // Both texts are too long for their fields: 50 characters are cut to 45 for the name and 25
    // digits to 20 for the number.
    ASSERT_TRUE(CreerTelephoneEleve(paul, 1, std::string(50, 'n'), std::string(25, '1'), "0607080910"));
    ASSERT_TRUE(CreerTelephoneEleve(autre, 1, "Voisine", "", ""));
    EXPECT_EQ(TelephoneCourant().Nom.Texte(), "Voisine");
    EXPECT_EQ(UniteTelephones().Compteur(), 3u);

    essai::Journal journal;
    EXPECT_FALSE(CreerTelephoneEleve(paul, 2, "Tante", "", "")) << "a second contact 2";
    EXPECT_EQ(UniteTelephones().Compteur(), 3u) << "the ident given back";
    EXPECT_FALSE(CreerTelephoneEleve(999, 1, "Personne", "", ""));
    EXPECT_FALSE(CreerTelephoneEleve(0, 1, "Personne", "", ""));
    EXPECT_EQ(journal.Texte(), "V1 D1 | V1 D1 | V1 D1 |") << "nothing journalled";
    EXPECT_EQ(UniteTelephones().Compteur(), 3u);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), autre) << "the pupils' cursor kept";

    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), paul));
    EXPECT_EQ(CompterTelephonesEleve(), 2u);
    EXPECT_EQ(Contacts(), "1:" + std::string(45, 'n') + " 2:Oncle ");
    ASSERT_TRUE(ChercherTelephoneEleve(1));
    EXPECT_EQ(TelephoneCourant().Domicile.Texte(), std::string(20, '1'));
    // This failed search comes before the search for 2 because the changes and the deletion that
    // follow act on the current phone.
    EXPECT_FALSE(ChercherTelephoneEleve(3));
    ASSERT_TRUE(ChercherTelephoneEleve(2));
    ASSERT_TRUE(TelephoneModifierAutorisationSMSBureau(true));
    // The text has 26 characters; the first 20 hold seven pairs and six spaces, so the cut falls
    // after 66.
    ASSERT_TRUE(TelephoneModifierBureau("06 11 22 33 44 55 66 77 88"));
    EXPECT_EQ(TelephoneCourant().Bureau.Texte(), "06 11 22 33 44 55 66");
    EXPECT_EQ(TelephoneCourant().SMSBureau, 1);
    TelephoneSupprimer();
    EXPECT_EQ(Contacts(), "1:" + std::string(45, 'n') + " ");
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), autre));
    EXPECT_EQ(Contacts(), "1:Voisine ");
}

TEST_F(Telephones, ContactsSupprimesAvecLEleve) {
    const uint32_t paul = Eleve("DURAND");
    const uint32_t autre = Eleve("MARTIN");
    ASSERT_TRUE(CreerTelephoneEleve(paul, 1, "Oncle", "", ""));
    ASSERT_TRUE(CreerTelephoneEleve(paul, 2, "Tante", "", ""));
    ASSERT_TRUE(CreerTelephoneEleve(autre, 1, "Voisine", "", ""));
    ExecuterEtapeSuppressionEleve(CascadeEleve::Telephones, paul);
    EXPECT_EQ(TelephonesCompter(), 1u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), autre));
    EXPECT_EQ(Contacts(), "1:Voisine ");
}

// Golden records of both layouts; phones of pupils this base does not know are dropped, and a
// teacher's file brings none.
TEST_F(Telephones, DispositionsEtElevesInconnus) {
    const uint32_t paul = Eleve("DURAND");
    const uint32_t ident = EleveCourant().Ident;
    // The pupil is written by Ident, and loading turns it into the record number checked below. A
    // name of 45 characters and its length byte fill 12 to 57, then two numbers of 20 with their
    // length bytes start at 58 and 79, and the SMS permissions sit at 100 and 101.
    const auto actuel = BTelephones(Disque(104).U32(0, 7).U32(4, ident).U32(8, 1).Chaine(12, "Oncle").Chaine(58, "0102").Chaine(79, "0607")
                              .Octet(100, 1).Octet(101, 0));
    std::vector<uint8_t> octets = actuel;
    const auto inconnu = BTelephones(Disque(104).U32(0, 8).U32(4, 999).U32(8, 1).Chaine(12, "Perdu"));
    octets.insert(octets.end(), inconnu.begin(), inconnu.end());
    FluxBaseMemoire flux(octets);
    UniteTelephones().Charger(flux, 2);
    ASSERT_EQ(TelephonesCompter(), 1u);
    ASSERT_TRUE(TelephonesTrouverParIdent(7));
    EXPECT_EQ(TelephoneCourant().Eleve, paul);
    EXPECT_EQ(TelephoneCourant().SMSDomicile, 1);
    FluxBaseMemoire sortie;
    UniteTelephones().Enregistrer(sortie, nullptr);
    EXPECT_EQ(sortie.Octets(), actuel);

    // Before 5.0.3: 100 bytes, no SMS permission.
    UniteTelephones().DefinirTable();
    // The version must be set before the load, which picks the record length from it.
    VersionFichierLu = {5, 0, 2, 0};
    FluxBaseMemoire ancien(BTelephones(Disque(100).U32(0, 9).U32(4, ident).U32(8, 3).Chaine(12, "Grand-m\xE8re").Chaine(58, "0102")));
    UniteTelephones().Charger(ancien, 1);
    ASSERT_TRUE(TelephonesTrouverParIdent(9));
    EXPECT_EQ(TelephoneCourant().Numero, 3);
    EXPECT_EQ(TelephoneCourant().Nom.Texte(), "Grand-m\xE8re");
    EXPECT_EQ(TelephoneCourant().SMSDomicile, 0);

    UniteTelephones().DefinirTable();
    VersionFichierLu = VersionFichier{};
    // The same record was accepted above, so the count of 0 comes from the transfer mode alone.
    ModeTransfert = true;
    FluxBaseMemoire fusion(actuel);
    UniteTelephones().Charger(fusion, 1);
    EXPECT_EQ(TelephonesCompter(), 0u);
}

TEST(NumerosTelephone, Textes) {
    struct Cas {
        const char* Saisi;
        const char* Affiche;
    } cas[] = {
        {"01.23.45.67.89", "01 23 45 67 89"},
        {"0123456789", "01 23 45 67 89"},
        {"01-23 45/67.89", "01 23 45 67 89"},
        {"01\\23", "01 23"},
        {"", ""},
        {" . - ", ""},
        {"012", "01 2"},
        {"+33612345678", "+3 36 12 34 56 78"},
    };
    // Separators are dropped, then characters are grouped in twos from the left: 012 gives "01 2",
    // and a leading + counts as a character, so +336 starts "+3 36". The old text must be replaced
    // even when nothing is left.
    for (const Cas& c : cas) {
        std::string texte = "reste";
        FormaterNumeroTelephone(c.Saisi, texte);
        EXPECT_EQ(texte, c.Affiche) << c.Saisi;
    }
    ShortString<20> n;
    // 22 digits remain once the blanks are gone, and the string keeps the first 20.
    CompacterNumero(" 01 23 45 67 89 01 23 45 67 89 99", n);
    EXPECT_EQ(n.Texte(), "01234567890123456789");
    // Short numbers are padded with blanks to 12 characters, four digits taking eight. Empty or
    // blank input gives an empty text, and 13 characters pass unchanged.
    CompleterNumero("0102", n);
    EXPECT_EQ(n.Texte(), "0102        ");
    CompleterNumero("", n);
    EXPECT_EQ(n.Texte(), "");
    CompleterNumero("            ", n);
    EXPECT_EQ(n.Texte(), "");
    CompleterNumero("0102030405060", n);
    EXPECT_EQ(n.Texte(), "0102030405060");
    std::string s;
    SupprimerCaractere('a', "banane", s);
    EXPECT_EQ(s, "bnne");
}

} // namespace
