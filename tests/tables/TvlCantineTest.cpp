// The canteen tables: the disk layouts, the creation rules (a dish name once, a meal per
// half-day), the links of a meal to its dishes and their deletion with the meal or the dish.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/web/TvlCantine.h"

using namespace tvl;

namespace {

// Three tables are defined together because a link refers to a meal and a dish. The helpers return
// record numbers, which is what the linking functions take, whereas the disk holds idents.
class CantineTables : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        AlimentsDefinirTable();
        RepasDefinirTable();
        UniteRelationsRepasAliment().Unite.DefinirTable();
    }
    void TearDown() override {
        // A test installs wait-window callbacks that capture its own local variables by reference.
        // They are cleared here, since calling them after that test has ended would touch
        // destroyed objects.
        ControlesDonnees.Attente = {};
        essai::RendreBase();
    }
    // The number is read from the cursor, which the creation leaves on the new dish; the caller
    // may therefore also read AlimentCourant() straight after.
    static uint32_t Plat(const std::string& nom, uint8_t plat) {
        EXPECT_TRUE(CreerAliment(nom, plat)) << nom;
        return StockageNumeroRecordCourant(UniteAliments().Table());
    }
    // The whole part of the date is the day and the fraction the half-day: 46400 and 46400.5 are
    // two different meals.
    static uint32_t Menu(double date) {
        EXPECT_TRUE(CreerRepas("Menu", true, date));
        return StockageNumeroRecordCourant(UniteRepas().Table());
    }
    // The set returned belongs to the caller, who releases it with LongSetLiberer once done.
    static LongSet Ensemble(std::initializer_list<uint32_t> valeurs) {
        LongSet e;
        LongSetInitialiser(e);
        for (uint32_t v : valeurs) LongSetAjouter(v, e);
        return e;
    }
    // Creating links removes from the set the dishes it did not link, so the helper builds a set
    // of its own for the call and then frees it.
    static void Lier(uint32_t repas, std::initializer_list<uint32_t> plats) {
        LongSet e = Ensemble(plats);
        CreerRelationsRepasAliments(e, repas);
        LongSetLiberer(e);
    }
    static std::string Texte(uint32_t repas, uint8_t plat) {
        // Starting from "?" distinguishes a text set to empty by the function from one it never
        // touched.
        std::string t = "?";
        TexteAlimentsDuRepas(repas, plat, " / ", t);
        return t;
    }
};

TEST_F(CantineTables, OctetsDesDispositions) {
    ASSERT_TRUE(CreerAliment("Gratin", kPlatAccompagnement));
    // Filling the buffer with 0xEE first shows any byte the conversion leaves unwritten: the
    // expected record has zeros in its unused places.
    std::vector<uint8_t> d(108, 0xEE);
    ASSERT_TRUE(UniteAliments().ConvertirVersDisque(&AlimentCourant(), d.data(), 7, 0));
    std::vector<uint8_t> attendu(108, 0);
    EcrireU32(AlimentCourant().Ident, attendu.data());
    // The name is a length byte and up to 100 characters from byte 5, which puts the kind at 5 +
    // 100 = 105 and leaves bytes 106 and 107 reserved.
    attendu[4] = 6;
    std::memcpy(&attendu[5], "Gratin", 6);
    attendu[105] = 2;
    EXPECT_EQ(d, attendu);
    // Read back, the bytes after the name's end and the reserved ones carry nothing.
    d[20] = 'x';
    // Together with the stray letter at byte 20, past the end of "Gratin" at byte 10, this checks
    // that reading goes by the name's length and ignores the reserved bytes.
    d[106] = 9;
    Aliment lu{};
    ASSERT_TRUE(UniteAliments().ConvertirDepuisDisque(d.data(), &lu, 3, 0));
    EXPECT_EQ(lu.Nom.Texte(), "Gratin");
    EXPECT_EQ(lu.Plat, 2);

    ASSERT_TRUE(CreerRepas("Repas de No\xEBl", true, 46381.5));
    std::vector<uint8_t> r(168, 0xEE);
    ASSERT_TRUE(UniteRepas().ConvertirVersDisque(&RepasCourant(), r.data(), 7, 0));
    std::vector<uint8_t> attenduRepas(168, 0);
    EcrireU32(RepasCourant().Ident, attenduRepas.data());
    // The date starts at byte 8, so bytes 4 to 7 stay at zero. The name then has its length at 16
    // and 150 places from 17, and the published flag falls on 17 + 150 = 167, the last byte of
    // 168.
    EcrireDouble(46381.5, attenduRepas.data() + 8);
    attenduRepas[16] = 13;
    std::memcpy(&attenduRepas[17], "Repas de No\xEBl", 13);
    attenduRepas[167] = 1;
    EXPECT_EQ(r, attenduRepas);
    EXPECT_EQ(UniteRepas().Description().TailleDisque, 168u);

    // A link holds the Idents of its meal and dish.
    const uint32_t repas = StockageNumeroRecordCourant(UniteRepas().Table());
    const uint32_t plat = Plat("Riz", kPlatAccompagnement);
    Lier(repas, {plat});
    TUniteTable& liens = UniteRelationsRepasAliment().Unite;
    ASSERT_EQ(liens.Compter(), 1u);
    StockageAllerAuPremier(liens.Table(), 0);
    std::vector<uint8_t> l(12, 0xEE);
    ASSERT_TRUE(liens.ConvertirVersDisque(&RelationRepasAlimentCourante(), l.data(), 7, 0));
    EXPECT_EQ(LireU32(l.data()), RelationRepasAlimentCourante().Ident);
    EXPECT_EQ(LireU32(l.data() + 4), RepasCourant().Ident);
    // The dish cursor has to move to the linked dish before its ident can be compared; the
    // position object is there to put it back afterwards.
    TPositionSauvee p(UniteAliments().Table());
    StockageAllerAuRecord(UniteAliments().Table(), plat);
    EXPECT_EQ(LireU32(l.data() + 8), AlimentCourant().Ident);
    EXPECT_EQ(liens.Description().TailleDisque, 12u);
}

// A dish name exists once whatever its kind, case ignored; a refused creation gives its ident back.
TEST_F(CantineTables, UnNomDePlatUneSeuleFois) {
    Plat("Poulet r\xF4ti", kPlatPrincipal);
    const uint32_t compteur = UniteAliments().Compteur();
    const struct {
        const char* Nom;
        uint8_t Plat;
        bool Cree;
    } cas[] = {
        {"Poulet r\xF4ti", kPlatPrincipal, false},
        {"POULET R\xD4TI", kPlatAccompagnement, false},
        {"poulet r\xF4ti", kPlatDessert, false},
        {"Poulet", kPlatPrincipal, true},
    };
    for (const auto& c : cas) {
        // The counter is noted before each case, so a refusal that used up an ident shows at the
        // case concerned. Of the four cases only "Poulet" is created: the start of an existing
        // name is not a duplicate.
        const uint32_t avant = UniteAliments().Compteur();
        EXPECT_EQ(CreerAliment(c.Nom, c.Plat), c.Cree) << c.Nom;
        EXPECT_EQ(UniteAliments().Compteur(), avant + (c.Cree ? 1 : 0)) << c.Nom;
    }
    EXPECT_EQ(UniteAliments().Compteur(), compteur + 1);
    // A rename to a taken name is refused the same way.
    EXPECT_FALSE(ModifierNomAliment("poulet R\xD4TI"));
    // The refused rename concerned "Poulet", the last dish created and still the current one; it
    // must keep its old name.
    EXPECT_EQ(AlimentCourant().Nom.Texte(), "Poulet");
    EXPECT_TRUE(AlimentsTrouverParNom("POULET"));

    // A name is cut to the 100 characters the record can hold, not refused: 120 letters give 100.
    ASSERT_TRUE(CreerAliment(std::string(120, 'a'), kPlatEntree));
    EXPECT_EQ(AlimentCourant().Nom.Texte(), std::string(100, 'a'));
}

TEST_F(CantineTables, UnRepasParDemiJournee) {
    const double jour = 46400;
    const struct {
        double Date;
        bool Cree;
    } cas[] = {{jour, true}, {jour + 0.5, true}, {jour, false}, {jour + 0.5, false}, {jour + 1, true}};
    // The cases depend on their order: the third and fourth are refused because the first two have
    // taken the two halves of the same day. Three of the five are created, all with an empty name,
    // since meals are told apart by date.
    for (const auto& c : cas) {
        const uint32_t avant = UniteRepas().Compteur();
        EXPECT_EQ(CreerRepas("", false, c.Date), c.Cree) << c.Date;
        EXPECT_EQ(UniteRepas().Compteur(), avant + (c.Cree ? 1 : 0)) << "the counter given back";
    }
    EXPECT_EQ(RepasCompter(), 3u);
    ASSERT_TRUE(RepasTrouverParDate(jour + 0.5));
    // The current meal is the one at 46400.5, found just above, and moving it to 46400 would put
    // two meals on one half-day.
    EXPECT_FALSE(ModifierDateRepas(jour)) << "the lunch's half-day is taken";
    EXPECT_TRUE(ModifierNomRepas(std::string(200, 't')));
    EXPECT_EQ(RepasCourant().Nom.Texte(), std::string(150, 't'));
    EXPECT_TRUE(ModifierPublieRepas(true));
    EXPECT_EQ(RepasCourant().Publie, 1);
}

TEST_F(CantineTables, LiensEtTexteDuRepas) {
    const uint32_t repas = Menu(46400);
    const uint32_t tarte = Plat("Tarte", kPlatDessert);
    const uint32_t steak = Plat("steak hach\xE9", kPlatPrincipal);
    const uint32_t colin = Plat("Colin", kPlatPrincipal);
    const uint32_t perdu = Plat("Perdu", kPlatEntree);
    Plat("Brie", kPlatFromage); // not linked
    // The dish is deleted after the others are made, Brie included, so that none of them can take
    // its record number. The variable then holds the number of a missing record.
    ASSERT_TRUE(SupprimerAlimentNumero(perdu));

    std::vector<std::string> attente;
    // The callbacks write down what would be shown, in order, so the test can check both the
    // announced count and the silence for a single dish.
    ControlesDonnees.Attente.Montrer = [&](const std::string&, uint32_t n) { attente.push_back("montrer " + std::to_string(n)); };
    ControlesDonnees.Attente.Cacher = [&] { attente.push_back("cacher"); };
    LongSet un = Ensemble({tarte});
    CreerRelationsRepasAliments(un, repas);
    EXPECT_EQ(un.Nombre, 1u);
    EXPECT_TRUE(attente.empty()) << "no wait window for one dish";

    LongSet e = Ensemble({tarte, steak, colin, perdu});
    // The wait window announces 4, the size of the set on entry. Tarte is then left out as already
    // linked and Perdu as missing, so two dishes remain.
    CreerRelationsRepasAliments(e, repas);
    EXPECT_EQ(attente.front(), "montrer 4");
    // The dish already linked and the deleted one are missing from the set.
    ASSERT_EQ(e.Nombre, 2u);
    // The elements of a LongSet are numbered from 1, so e[1] is the first of the two left.
    EXPECT_EQ(e[1], steak);
    EXPECT_EQ(e[2], colin);
    LongSetLiberer(e);
    LongSetLiberer(un);

    // Colin comes first although steak was created and linked before it: the dishes are listed by
    // name, not by record number.
    EXPECT_EQ(Texte(repas, kPlatPrincipal), "Colin / steak hach\xE9");
    EXPECT_EQ(Texte(repas, kPlatDessert), "Tarte");
    EXPECT_EQ(Texte(repas, kPlatFromage), "");
    EXPECT_EQ(Texte(0, kPlatDessert), "");

    std::vector<std::string> noms;
    // The callback finds the dish through the current record and its own data through the pointer.
    // It returns false for the first dish and is still called for the second, so false means go
    // on.
    RepasParcourirAliments(
        repas, kPlatPrincipal,
        [](void* p) {
            static_cast<std::vector<std::string>*>(p)->push_back(AlimentCourant().Nom.Texte());
            return false;
        },
        &noms);
    EXPECT_EQ(noms, (std::vector<std::string>{"Colin", "steak hach\xE9"}));

    const std::vector<uint8_t> lignes = {PlatDeLigneMenu(0), PlatDeLigneMenu(1), PlatDeLigneMenu(2), PlatDeLigneMenu(3),
                                         PlatDeLigneMenu(4), PlatDeLigneMenu(5), PlatDeLigneMenu(6), PlatDeLigneMenu(7)};
    EXPECT_EQ(lignes, (std::vector<uint8_t>{0, 0, 1, 2, 3, 5, 4, 0}));
}

// Record numbers are reused: a meal or a dish takes its links with it, so that a later record in
// its place starts with none.
TEST_F(CantineTables, SuppressionEnCascade) {
    const uint32_t lundi = Menu(46400);
    const uint32_t mardi = Menu(46401);
    const uint32_t frites = Plat("Frites", kPlatAccompagnement);
    const uint32_t pomme = Plat("Pomme", kPlatDessert);
    Lier(lundi, {frites, pomme});
    Lier(mardi, {frites, pomme});
    TUniteTable& liens = UniteRelationsRepasAliment().Unite;
    ASSERT_EQ(liens.Compter(), 4u);

    essai::Journal journal;
    ASSERT_TRUE(SupprimerRepasNumero(lundi));
    // The S2 group appears twice between V2 and D2, once for each link of the meal, and a last S2
    // stands for the meal itself: the links go before the record they point to.
    EXPECT_EQ(journal.Texte(), "V1 V2 S2/0:n0 M D2 V2 S2/0:n0 M D2 S2/0:n0 M D1 |") << "in the meal's own bracket";
    EXPECT_EQ(liens.Compter(), 2u);
    const uint32_t nouveau = Menu(46402);
    // The new meal may receive the deleted one's record number; a link left behind would then show
    // Monday's dishes on it.
    EXPECT_EQ(Texte(nouveau, kPlatAccompagnement), "") << "record " << nouveau << ", the deleted one was " << lundi;
    EXPECT_EQ(Texte(nouveau, kPlatDessert), "");

    ASSERT_TRUE(SupprimerAlimentNumero(frites));
    EXPECT_EQ(liens.Compter(), 1u);
    const uint32_t haricots = Plat("Haricots", kPlatAccompagnement);
    EXPECT_EQ(Texte(mardi, kPlatAccompagnement), "") << "dish " << haricots << " is not linked";
    EXPECT_EQ(Texte(mardi, kPlatDessert), "Pomme");

    // Deleting from a set of links empties the set.
    LongSet e = Ensemble({1, 2, 3, 4, 5});
    // The set names links 1 to 5 while a single link is left in the table, so numbers without a
    // record must be passed over without stopping the deletion.
    SupprimerRelationsRepasAliments(e);
    EXPECT_EQ(e.Nombre, 0u);
    EXPECT_EQ(liens.Compter(), 0u);
    LongSetLiberer(e);
}

// A link read from disk whose meal or dish no table holds is dropped.
TEST_F(CantineTables, LienSansRepasNiPlatEcarte) {
    const uint32_t repas = Menu(46400);
    // The ident is noted now because the stream to be read refers to the meal by ident, while
    // Texte below needs its record number.
    const uint32_t identRepas = RepasCourant().Ident;
    Plat("Soupe", kPlatEntree);
    const uint32_t identSoupe = AlimentCourant().Ident;
    std::vector<uint8_t> octets;
    // One good link and three broken ones: an unknown dish, an unknown meal, and a meal ident of
    // 0. Each breaks one side only, so both searches are tested separately.
    for (auto [ident, r, a] : std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{
             {1, identRepas, identSoupe}, {2, identRepas, 999}, {3, 999, identSoupe}, {4, 0, identSoupe}}) {
        uint8_t d[12];
        EcrireU32(ident, d);
        EcrireU32(r, d + 4);
        EcrireU32(a, d + 8);
        octets.insert(octets.end(), d, d + 12);
    }
    FluxBaseMemoire flux(octets);
    const VersionFichier version = VersionFichierLu;
    // The version decides how the stream is decoded. The former value is put back after the
    // loading so that nothing later in the test runs with it.
    VersionFichierLu = {9, 0, 1, 7};
    UniteRelationsRepasAliment().Unite.Charger(flux, 4);
    VersionFichierLu = version;
    EXPECT_EQ(UniteRelationsRepasAliment().Unite.Compter(), 1u);
    EXPECT_EQ(Texte(repas, kPlatEntree), "Soupe");
}

} // namespace
