// The working table of the dish lists of one meal entry: what it fills from the dishes and the
// meal's links, the ticks kept from one kind to the other, Valider and Annuler of a list, the
// dishes created, renamed and deleted from it, and the links written when it is applied: only the
// missing ones created, only the unticked ones deleted, nothing at all for no meal.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/web/SelectionAlimentsInternet.h"
#include "tables/web/TvlCantine.h"

using namespace tvl;

namespace {

using NomsSelAliments = std::vector<std::string>;

class SelectionAlimentsInternet : public ::testing::Test {
protected:
    uint32_t repas = 0, autreRepas = 0;
    std::map<std::string, uint32_t> plats;

    void SetUp() override {
        essai::PreparerBase();
        AlimentsDefinirTable();
        RepasDefinirTable();
        UniteRelationsRepasAliment().Unite.DefinirTable();
        // Record order differs from name order; the case of a name does not sort it.
        const std::pair<const char*, uint8_t> base[] = {
            {"Steak", kPlatPrincipal},  {"colin", kPlatPrincipal}, {"Blanquette", kPlatPrincipal},
            {"Riz", kPlatAccompagnement}, {"Brie", kPlatFromage},   {"comt\xE9", kPlatFromage},
            {"Tarte", kPlatDessert},
        };
        for (const auto& [nom, plat] : base) plats[nom] = Plat(nom, plat);
        repas = Menu(46400);
        autreRepas = Menu(46401);
        Lier(repas, {plats["Steak"], plats["Riz"], plats["Brie"]});
        Lier(autreRepas, {plats["colin"]});
    }
    void TearDown() override {
        TableAlimentsInternetLiberer();
        ControlesDonnees.Attente = {};
        essai::RendreBase();
    }
    static uint32_t Plat(const std::string& nom, uint8_t plat) {
        EXPECT_TRUE(CreerAliment(nom, plat)) << nom;
        return StockageNumeroRecordCourant(UniteAliments().Table());
    }
    static uint32_t Menu(double date) {
        EXPECT_TRUE(CreerRepas("Menu", true, date));
        return StockageNumeroRecordCourant(UniteRepas().Table());
    }
    static void Lier(uint32_t r, std::initializer_list<uint32_t> liste) {
        LongSet e;
        LongSetInitialiser(e);
        for (uint32_t v : liste) LongSetAjouter(v, e);
        CreerRelationsRepasAliments(e, r);
        LongSetLiberer(e);
    }
    static NomsSelAliments Listes() {
        NomsSelAliments v;
        for (const auto& l : TableAlimentsInternetLignesListees()) v.push_back(l.Nom.Texte());
        return v;
    }
    static NomsSelAliments Coches() {
        NomsSelAliments v;
        for (const auto& l : TableAlimentsInternetLignesListees())
            if (l.Etat == kAlimentChoisi) v.push_back(l.Nom.Texte());
        return v;
    }
    // The position of the listed row of that name, 0 when not listed.
    static uint32_t Position(const std::string& nom) {
        const NomsSelAliments v = Listes();
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] == nom) return uint32_t(i + 1);
        return 0;
    }
    // The meal's dishes by name, and each link's ident, as the links table holds them.
    static std::map<std::string, uint32_t> LiensDe(uint32_t r) {
        std::map<std::string, uint32_t> m;
        ParcourirNumeros(UniteRelationsRepasAliment().Unite.Table(), [&] {
            if (RelationRepasAlimentCourante().A == r)
                if (const auto a = LireEnregistrement<Aliment>(RelationRepasAlimentCourante().B))
                    m[a->Nom.Texte()] = RelationRepasAlimentCourante().Ident;
            return false;
        });
        return m;
    }
    static std::set<std::string> Noms(const std::map<std::string, uint32_t>& m) {
        std::set<std::string> s;
        for (const auto& [n, i] : m) s.insert(n);
        return s;
    }
};

TEST_F(SelectionAlimentsInternet, RemplissageParGenreEtLiensDuRepas) {
    const struct {
        uint32_t Repas;
        uint8_t Plat;
        NomsSelAliments Listes, Coches;
    } cas[] = {
        {repas, kPlatPrincipal, {"Blanquette", "colin", "Steak"}, {"Steak"}},
        {repas, kPlatFromage, {"Brie", "comt\xE9"}, {"Brie"}},
        {repas, kPlatEntree, {}, {}},
        {autreRepas, kPlatPrincipal, {"Blanquette", "colin", "Steak"}, {"colin"}},
        {0, kPlatPrincipal, {"Blanquette", "colin", "Steak"}, {}},
    };
    for (const auto& c : cas) {
        TableAlimentsInternetPreparer(c.Repas);
        TableAlimentsInternetLister(c.Plat);
        EXPECT_EQ(Listes(), c.Listes) << "meal " << c.Repas << ", kind " << int(c.Plat);
        EXPECT_EQ(Coches(), c.Coches) << "meal " << c.Repas << ", kind " << int(c.Plat);
        TableAlimentsInternetLiberer();
    }
    // A table already there is kept as it stands, whatever meal is asked for.
    TableAlimentsInternetPreparer(repas);
    TableAlimentsInternetLister(kPlatPrincipal);
    TableAlimentsInternetBasculer(Position("Blanquette"));
    TableAlimentsInternetPreparer(autreRepas);
    EXPECT_EQ(Coches(), (NomsSelAliments{"Blanquette", "Steak"}));
}

// The ticks of every kind live until the meal entry ends: a list validated keeps them, a list
// cancelled gives back those of its last validation, in every kind.
TEST_F(SelectionAlimentsInternet, CochesGardeesDUnGenreALAutre) {
    TableAlimentsInternetPreparer(repas);
    TableAlimentsInternetLister(kPlatPrincipal);
    TableAlimentsInternetBasculer(Position("Blanquette"));
    TableAlimentsInternetBasculer(Position("colin"));
    TableAlimentsInternetBasculer(Position("Steak"));
    EXPECT_EQ(Coches(), (NomsSelAliments{"Blanquette", "colin"}));
    EXPECT_EQ(TableAlimentsInternetTexteChoisis(), "Blanquette/ colin");
    TableAlimentsInternetValider();

    TableAlimentsInternetLister(kPlatFromage);
    EXPECT_EQ(Coches(), (NomsSelAliments{"Brie"}));
    TableAlimentsInternetBasculer(Position("comt\xE9"));
    TableAlimentsInternetBasculer(Position("Brie"));
    EXPECT_EQ(TableAlimentsInternetTexteChoisis(), "comt\xE9");
    TableAlimentsInternetAnnuler();
    EXPECT_EQ(Coches(), (NomsSelAliments{"Brie"})) << "cancelled: the cheese ticks as they were";

    TableAlimentsInternetLister(kPlatPrincipal);
    EXPECT_EQ(Coches(), (NomsSelAliments{"Blanquette", "colin"})) << "the main dishes validated before";
    TableAlimentsInternetBasculer(Position("colin"));
    TableAlimentsInternetAnnuler();
    EXPECT_EQ(Coches(), (NomsSelAliments{"Blanquette", "colin"}));
    // A position past the listed rows, or 0, toggles nothing.
    for (uint32_t p : {0u, 4u, 9u}) TableAlimentsInternetBasculer(p);
    EXPECT_EQ(Coches(), (NomsSelAliments{"Blanquette", "colin"}));
    TableAlimentsInternetLister(kPlatEntree);
    EXPECT_EQ(TableAlimentsInternetTexteChoisis(), "");
}

// Applied to the meal: the links kept are the same records, the ticked dishes linked, the unticked
// ones unlinked, another meal's links untouched; nothing is written when nothing changed or for no meal.
TEST_F(SelectionAlimentsInternet, AppliquerNeCreeQueLesManquantsNeSupprimeQueLesDecoches) {
    const auto avant = LiensDe(repas);
    TableAlimentsInternetPreparer(repas);
    TableAlimentsInternetLister(kPlatPrincipal);
    TableAlimentsInternetBasculer(Position("colin"));
    TableAlimentsInternetValider();
    TableAlimentsInternetLister(kPlatFromage);
    TableAlimentsInternetBasculer(Position("Brie"));
    TableAlimentsInternetBasculer(Position("comt\xE9"));
    TableAlimentsInternetValider();
    TableAlimentsInternetAppliquer(repas);
    EXPECT_FALSE(TableAlimentsInternetExiste());
    const auto apres = LiensDe(repas);
    EXPECT_EQ(Noms(apres), (std::set<std::string>{"Riz", "Steak", "colin", "comt\xE9"}));
    EXPECT_EQ(apres.at("Steak"), avant.at("Steak")) << "a link kept is not made again";
    EXPECT_EQ(apres.at("Riz"), avant.at("Riz"));
    EXPECT_EQ(Noms(LiensDe(autreRepas)), (std::set<std::string>{"colin"}));

    const struct {
        const char* Cas;
        uint32_t Repas;
        bool Cocher;
    } rien[] = {{"no change", repas, false}, {"no meal", 0, true}};
    for (const auto& c : rien) {
        TableAlimentsInternetPreparer(c.Repas ? c.Repas : repas);
        TableAlimentsInternetLister(kPlatDessert);
        if (c.Cocher) TableAlimentsInternetBasculer(Position("Tarte"));
        TableAlimentsInternetValider();
        essai::Journal journal;
        TableAlimentsInternetAppliquer(c.Repas);
        EXPECT_EQ(journal.Texte(), "") << c.Cas << ": no bracket, nothing journalled";
        EXPECT_FALSE(TableAlimentsInternetExiste()) << c.Cas;
        EXPECT_EQ(LiensDe(repas), apres) << c.Cas;
    }
    TableAlimentsInternetAppliquer(repas); // no table: nothing
    EXPECT_EQ(LiensDe(repas), apres);
}

// What the station held at the filling may have changed since: a link gone and its number given to
// another meal's link, a dish gone and its number given to another dish. Only what the base holds
// now is changed.
TEST_F(SelectionAlimentsInternet, AppliquerSurLaBaseTelleQuElleEst) {
    TableAlimentsInternetPreparer(repas);
    // Meanwhile the link (meal, Brie) goes and the other meal takes a link to Tarte.
    uint32_t lienBrie = 0;
    ParcourirNumeros(UniteRelationsRepasAliment().Unite.Table(), [&] {
        if (RelationRepasAlimentCourante().A == repas && RelationRepasAlimentCourante().B == plats["Brie"])
            lienBrie = StockageNumeroRecordCourant(UniteRelationsRepasAliment().Unite.Table());
        return lienBrie != 0;
    });
    ASSERT_NE(lienBrie, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteRelationsRepasAliment().Unite.Table(), lienBrie));
    SupprimerRelationRepasAliment();
    Lier(autreRepas, {plats["Tarte"]});
    // And the dish Blanquette goes, its number given to a new starter.
    ASSERT_TRUE(SupprimerAlimentNumero(plats["Blanquette"]));
    const uint32_t salade = Plat("Salade", kPlatEntree);
    ASSERT_EQ(salade, plats["Blanquette"]) << "the freed number is given again";

    TableAlimentsInternetLister(kPlatFromage);
    TableAlimentsInternetBasculer(Position("Brie"));
    TableAlimentsInternetLister(kPlatPrincipal);
    TableAlimentsInternetBasculer(Position("Blanquette"));
    TableAlimentsInternetValider();
    TableAlimentsInternetAppliquer(repas);
    EXPECT_EQ(Noms(LiensDe(repas)), (std::set<std::string>{"Riz", "Steak"})) << "the new starter is not linked in its place";
    EXPECT_EQ(Noms(LiensDe(autreRepas)), (std::set<std::string>{"Tarte", "colin"})) << "the other meal's links kept";

    // A meal gone meanwhile gets nothing.
    TableAlimentsInternetPreparer(autreRepas);
    TableAlimentsInternetLister(kPlatDessert);
    TableAlimentsInternetBasculer(Position("Tarte"));
    ASSERT_TRUE(SupprimerRepasNumero(autreRepas));
    const uint32_t liens = UniteRelationsRepasAliment().Unite.Compter();
    TableAlimentsInternetAppliquer(autreRepas);
    EXPECT_EQ(UniteRelationsRepasAliment().Unite.Compter(), liens);
    EXPECT_FALSE(TableAlimentsInternetExiste());
}

// A dish created from the list is listed unticked in its kind only; a name is taken whatever its
// kind or case; names are trimmed and never cut.
TEST_F(SelectionAlimentsInternet, CreationDePlats) {
    TableAlimentsInternetPreparer(repas);
    TableAlimentsInternetLister(kPlatFromage);
    const struct {
        std::string Saisi;
        EditionAlimentInternet Attendu;
        const char* Cree;
    } cas[] = {
        {"  Camembert ", EditionAlimentInternet::Faite, "Camembert"},
        {"STEAK", EditionAlimentInternet::NomPris, nullptr},
        {"brie", EditionAlimentInternet::NomPris, nullptr},
        {"Comt\xC9", EditionAlimentInternet::NomPris, nullptr},
        {"   ", EditionAlimentInternet::NomVide, nullptr},
        {std::string(101, 'x'), EditionAlimentInternet::NomTropLong, nullptr},
        {" " + std::string(100, 'y') + " ", EditionAlimentInternet::Faite, nullptr},
    };
    for (const auto& c : cas) {
        const uint32_t compteur = UniteAliments().Compteur(), nombre = UniteAliments().Compter();
        EXPECT_EQ(TableAlimentsInternetCreer(c.Saisi, kPlatFromage), c.Attendu) << c.Saisi;
        const bool cree = c.Attendu == EditionAlimentInternet::Faite;
        EXPECT_EQ(UniteAliments().Compter(), nombre + (cree ? 1 : 0)) << c.Saisi;
        EXPECT_EQ(UniteAliments().Compteur(), compteur + (cree ? 1 : 0)) << c.Saisi << ": a refused ident given back";
    }
    EXPECT_EQ(Listes(), (NomsSelAliments{"Brie", "Camembert", "comt\xE9", std::string(100, 'y')}));
    EXPECT_EQ(Coches(), (NomsSelAliments{"Brie"}));
    ASSERT_TRUE(AlimentsTrouverParNom("Camembert"));
    EXPECT_EQ(AlimentCourant().Plat, kPlatFromage);
    for (uint8_t autre : {kPlatEntree, kPlatPrincipal, kPlatDessert}) {
        TableAlimentsInternetLister(autre);
        EXPECT_EQ(Position("Camembert"), 0u) << "kind " << int(autre);
    }
    // Ticked, then applied, it is linked like any other.
    TableAlimentsInternetLister(kPlatFromage);
    TableAlimentsInternetBasculer(Position("Camembert"));
    TableAlimentsInternetValider();
    TableAlimentsInternetAppliquer(repas);
    EXPECT_EQ(Noms(LiensDe(repas)), (std::set<std::string>{"Brie", "Camembert", "Riz", "Steak"}));
}

TEST_F(SelectionAlimentsInternet, RenommageEtSuppression) {
    TableAlimentsInternetPreparer(repas);
    TableAlimentsInternetLister(kPlatPrincipal);
    const struct {
        const char* Ancien;
        std::string Saisi;
        EditionAlimentInternet Attendu;
        const char* Nom; // the dish's name afterwards
    } cas[] = {
        {"colin", "bRIE", EditionAlimentInternet::NomPris, "colin"},
        {"colin", "Tarte", EditionAlimentInternet::NomPris, "colin"},
        {"colin", "colin", EditionAlimentInternet::Inchange, "colin"},
        {"colin", "  Colin ", EditionAlimentInternet::Faite, "Colin"},
        {"Steak", " ", EditionAlimentInternet::NomVide, "Steak"},
        {"Steak", std::string(101, 's'), EditionAlimentInternet::NomTropLong, "Steak"},
        {"Steak", "Steak hach\xE9", EditionAlimentInternet::Faite, "Steak hach\xE9"},
    };
    for (const auto& c : cas) {
        const uint32_t numero = plats[c.Ancien];
        EXPECT_EQ(TableAlimentsInternetRenommer(Position(c.Ancien), c.Saisi), c.Attendu) << c.Ancien << " -> " << c.Saisi;
        EXPECT_EQ(LireEnregistrement<Aliment>(numero)->Nom.Texte(), c.Nom) << c.Saisi;
        EXPECT_NE(Position(c.Nom), 0u) << c.Nom << " listed under the dish's name";
    }
    EXPECT_EQ(Listes(), (NomsSelAliments{"Blanquette", "Colin", "Steak hach\xE9"}));
    EXPECT_EQ(Coches(), (NomsSelAliments{"Steak hach\xE9"})) << "a renamed dish keeps its tick";

    // Deleted: the dish and its links go, here and in the other meal.
    EXPECT_EQ(TableAlimentsInternetSupprimer(Position("Colin")), EditionAlimentInternet::Faite);
    EXPECT_FALSE(LireEnregistrement<Aliment>(plats["colin"]).has_value());
    EXPECT_EQ(Listes(), (NomsSelAliments{"Blanquette", "Steak hach\xE9"}));
    EXPECT_TRUE(LiensDe(autreRepas).empty());
    EXPECT_EQ(TableAlimentsInternetSupprimer(9), EditionAlimentInternet::Disparu);

    // A dish gone meanwhile, its number given to another dish: that dish is neither renamed nor deleted.
    ASSERT_TRUE(SupprimerAlimentNumero(plats["Blanquette"]));
    // the freed numbers are given again lowest first: colin's, then Blanquette's
    Plat("Potage", kPlatEntree);
    const uint32_t salade = Plat("Salade", kPlatEntree);
    ASSERT_EQ(salade, plats["Blanquette"]);
    std::vector<std::string> messages;
    essai::GardeCrochet<std::function<void(const std::string&, const std::string&)>> garde(ControlesDonnees.AfficherMessage);
    ControlesDonnees.AfficherMessage = [&](const std::string& t, const std::string&) { messages.push_back(t); };
    EXPECT_EQ(TableAlimentsInternetRenommer(Position("Blanquette"), "Gratin"), EditionAlimentInternet::Disparu);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlFicheSupprimeeAutrePoste")}) << "the user is told";
    EXPECT_EQ(LireEnregistrement<Aliment>(salade)->Nom.Texte(), "Salade");
    EXPECT_EQ(Listes(), (NomsSelAliments{"Steak hach\xE9"})) << "the row of the dish gone is dropped";
    TableAlimentsInternetLiberer();
    TableAlimentsInternetPreparer(repas);
    TableAlimentsInternetLister(kPlatEntree);
    ASSERT_TRUE(SupprimerAlimentNumero(salade));
    ASSERT_EQ(Plat("Velout\xE9", kPlatEntree), salade);
    EXPECT_EQ(TableAlimentsInternetSupprimer(Position("Salade")), EditionAlimentInternet::Disparu);
    EXPECT_TRUE(LireEnregistrement<Aliment>(salade).has_value()) << "the new dish stays";
    EXPECT_EQ(Listes(), (NomsSelAliments{"Potage"}));
}

} // namespace
