#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "FixtureReseau.h"

using namespace tvl;

namespace {
class NetQaTest : public FixtureReseau {};

uint8_t tampon2[essai::kTailleDisque];
TableStockage table2 = nullptr;
bool Refuser(void*, TableStockage, uint32_t, uint8_t) { return false; }
void Rien(TableStockage, void*, uint32_t, uint8_t) {}
bool Trouver(uint32_t) { return false; }
} // namespace

TEST_F(NetQaTest, Enregistrement) {
    EXPECT_EQ(essai::IndexRegistre, 1);
    EXPECT_EQ(ReseauEntree(1)->Tag, ".ESS");
    EXPECT_EQ(ReseauDeclarerTable(tampon2, &table2, 10, ".LONGUE", Refuser, Rien, nullptr, nullptr, nullptr, nullptr, Trouver), 2);
    EXPECT_EQ(ReseauEntree(2)->Tag, ".LON");
    // a disk record that no change notice could carry is refused
    EXPECT_EQ(ReseauDeclarerTable(tampon2, &table2, 2049, ".GRA", Refuser, Rien, nullptr, nullptr, nullptr, nullptr, Trouver), 0);
    EXPECT_EQ(ReseauNombreTables(), 2);
    ReseauLibererRegistre();
    EXPECT_EQ(ReseauNombreTables(), 0);
    EXPECT_EQ(ReseauDeclarerTable(tampon2, &table2, 10, ".X", Refuser, Rien, nullptr, nullptr, nullptr, nullptr, Trouver), 1);
    EXPECT_EQ(ReseauSlotVersCle(*ReseauEntree(1), 3), 30u);
    EXPECT_EQ(ReseauCleVersSlot(*ReseauEntree(1), 39), 3u);
}

// Slots 1 and 3 hold records, slot 2 is free: two records with their file keys, free set {2}.
TEST_F(NetQaTest, ChargementDUnFichier) {
    Ecrire(Chemin("base.ESS"), Concat({SlotLibre(), Slot(11, 1), SlotLibre(), Slot(13, 3)}));
    ModeFichiersParTable = false;
    ReseauChargerTables();
    EXPECT_FALSE(ReseauAbandon);
    EXPECT_FALSE(ReseauChargementEnCours);
    EXPECT_EQ(essai::Contenu(), (std::map<uint32_t, int32_t>{{11, 1}, {13, 3}}));
    ASSERT_TRUE(essai::Trouver(13));
    EXPECT_EQ(reinterpret_cast<essai::Enreg*>(essai::Table)->CleFichier, 3u * essai::kTailleDisque);
    EXPECT_EQ(ReseauEntree(1)->Libres, (EnsembleSlots{2}));
}

// A file that is not a whole number of records was damaged, cut short or with bytes put in: it is
// not loaded for modification (the journal would write over records read shifted), with the
// message naming it, and stays as it is; a consultation reads its whole records.
TEST_F(NetQaTest, FichierQuiNEstPasFaitDEnregistrementsEntiers) {
    const std::vector<uint8_t> entier = Concat({SlotLibre(), Slot(11, 1), SlotLibre(), Slot(13, 3)});
    const struct {
        const char* Nom;
        std::vector<uint8_t> Octets;
    } cas[] = {
        {"coupe", std::vector<uint8_t>(entier.begin(), entier.end() - 3)},
        {"octets ajoutes", Concat({SlotLibre(), {1, 2, 3, 4}, Slot(11, 1), SlotLibre(), Slot(13, 3)})},
        {"fin partielle", Concat({entier, {1, 2, 3}})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        essai::Definir();
        Ecrire(Chemin("base.ESS"), c.Octets);
        messages.clear();
        ModeFichiersParTable = false;
        ReseauChargerTables();
        EXPECT_TRUE(ReseauAbandon);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], FormaterTexte(TraduireCle("netqaTaille"), {Chemin("base.ESS")}));
        EXPECT_EQ(Lire(Chemin("base.ESS")), c.Octets);

        essai::Definir();
        ReseauLectureSeule = true;
        ReseauChargerTables();
        ReseauLectureSeule = false;
        EXPECT_FALSE(ReseauAbandon);
        EXPECT_EQ(Lire(Chemin("base.ESS")), c.Octets);
    }
}

TEST_F(NetQaTest, FichierManquantCreeVide) {
    ModeFichiersParTable = false;
    ReseauChargerTables();
    EXPECT_FALSE(ReseauAbandon);
    EXPECT_EQ(StockageNombreRecords(essai::Table), 0);
    EXPECT_TRUE(ReseauEntree(1)->Libres.empty());
    EXPECT_EQ(Lire(Chemin("base.ESS")), SlotLibre()); // slot 0 only, reserved
}

// Several refused records ask one question; No stops before the next table and keeps what was
// loaded.
TEST_F(NetQaTest, RecordsRefusesUneSeuleQuestion) {
    StockageCreerTable(table2, 0, 32, 0);
    ReseauDeclarerTable(tampon2, &table2, essai::kTailleDisque, ".DEU", Refuser, Rien, nullptr, nullptr, nullptr, nullptr, Trouver);
    // ident 0 is refused by the test table's converter
    Ecrire(Chemin("base.ESS"), Concat({SlotLibre(), Slot(0, 1), Slot(5, 5), Slot(0, 2)}));
    Ecrire(Chemin("base.DEU"), Concat({SlotLibre(), Slot(1, 1)}));
    reponse = false;
    ModeFichiersParTable = false;
    ReseauChargerTables();
    EXPECT_TRUE(ReseauAbandon);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], TraduireCle("netqaP") + " .ESS " + TraduireCle("netqad") + " \n" + TraduireCle("netqaV"));
    EXPECT_EQ(StockageNombreRecords(essai::Table), 0); // No at the first refusal
    reponse = true;
    questions.clear();
    essai::Definir();
    ReseauChargerTables();
    EXPECT_FALSE(ReseauAbandon);
    EXPECT_EQ(essai::Contenu(), (std::map<uint32_t, int32_t>{{5, 5}}));
    EXPECT_EQ(questions.size(), 2u); // one per table
    StockageLibererTable(table2);
    table2 = nullptr;
}

TEST_F(NetQaTest, FichierEnLectureSeuleArreteLeChargement) {
    Ecrire(Chemin("base.ESS"), SlotLibre());
    PannesFichierSimulees = [](const char* op, const std::string& c) {
        return std::string(op) == "acces" && c.ends_with(".ESS") ? EROFS : 0;
    };
    ModeFichiersParTable = false;
    ReseauChargerTables();
    EXPECT_TRUE(ReseauAbandon);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("netfichiA") + " (.ESS) " + TraduireCle("netfichie"));
}

TEST_F(NetQaTest, InstantaneRestaure) {
    Ecrire(Chemin("base.ESS"), Concat({SlotLibre(), Slot(1, 10), SlotLibre(), Slot(3, 30)}));
    ModeFichiersParTable = false;
    ReseauChargerTables();
    ASSERT_TRUE(essai::Trouver(3));
    ReseauMemoriserTables();
    ReseauInactif = true; // changes in memory only
    essai::Modifier(1, 99);
    essai::Supprimer(3);
    essai::Creer(7, 70);
    ReseauEntree(1)->Libres = {2, 5};
    ReseauRestaurerTables();
    EXPECT_EQ(essai::Contenu(), (std::map<uint32_t, int32_t>{{1, 10}, {3, 30}}));
    EXPECT_EQ(ReseauEntree(1)->Libres, (EnsembleSlots{2}));
    EXPECT_EQ(ReseauEntree(1)->Copie, nullptr);
    // forgetting a snapshot keeps the live table
    ReseauMemoriserTables();
    essai::Creer(8, 80);
    ReseauOublierTables();
    EXPECT_EQ(essai::Contenu().size(), 3u);
    EXPECT_EQ(ReseauEntree(1)->Copie, nullptr);
}

// Snapshots nest: an inner one put back or dropped leaves the outer one whole, and the outer one
// still puts back what the table held before both.
TEST_F(NetQaTest, InstantanesImbriques) {
    Ecrire(Chemin("base.ESS"), Concat({SlotLibre(), Slot(1, 10), SlotLibre(), Slot(3, 30)}));
    ModeFichiersParTable = false;
    ReseauChargerTables();
    ReseauInactif = true;
    const std::map<std::uint32_t, std::int32_t> depart{{1, 10}, {3, 30}};
    for (bool interieurRestaure : {true, false}) {
        SCOPED_TRACE(interieurRestaure ? "inner put back" : "inner dropped");
        ReseauMemoriserTables();
        essai::Modifier(1, 11);
        ReseauMemoriserTables();
        essai::Creer(7, 70);
        ReseauEntree(1)->Libres = {5};
        if (interieurRestaure) {
            ReseauRestaurerTables();
            EXPECT_EQ(essai::Contenu(), (std::map<std::uint32_t, std::int32_t>{{1, 11}, {3, 30}}));
        } else {
            ReseauOublierTables();
            EXPECT_EQ(essai::Contenu().size(), 3u);
        }
        ASSERT_NE(ReseauEntree(1)->Copie, nullptr) << "the outer snapshot is kept";
        ReseauRestaurerTables();
        EXPECT_EQ(essai::Contenu(), depart);
        EXPECT_EQ(ReseauEntree(1)->Libres, (EnsembleSlots{2}));
        EXPECT_EQ(ReseauEntree(1)->Copie, nullptr);
    }
}
