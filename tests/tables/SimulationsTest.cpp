// The simulations and their class links: the 28-byte image and the 20-byte one of old bases, the
// 12-byte link, names unique per flag and owner without case, the deletions that take the links
// (and, through the record events, the coefficients), the copy owned by the connected teacher, and
// a teacher's file read back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ComptesEssai.h"
#include "OctetsHex.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/notes/TvlSimulation.h"
#include "foundation/ValeursNotes.h"

using namespace tvl;

namespace {

// Gives every test a new base with two teachers and two classes, whose record numbers are kept in
// creation order: professeurs[1] is LEROY and classes[1] is 3B. The helpers read idents and names
// through the tables' cursors.
class Simulations_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        for (const char* nom : {"DUPONT", "LEROY"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Jean"));
            // Creating a record leaves the cursor on it, so its number has to be read before the
            // next creation.
            professeurs.push_back(NumeroCourant(UniteProfesseurs()));
        }
        for (const char* nom : {"3A", "3B"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes.push_back(NumeroCourant(UniteClasses()));
        }
    }
    // Puts back the shared state the tests change. It is done here and not at the end of each test
    // because a failed ASSERT leaves the test body at once, and the next test would otherwise
    // start in transfer mode or with an old file version.
    void TearDown() override {
        ModeTransfert = false;
        connexion.QuitterModeEnseignant();
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
    static uint32_t SimIdent(TUniteTable& u, uint32_t n) {
        uint32_t ident = 0;
        // Reads the ident as the second 32-bit word of the table's buffer, which lets one helper
        // serve teachers and classes alike. It relies on the ident having that place in the record
        // of any table passed in.
        SurEnregistrement(u, n, [&] { ident = reinterpret_cast<const uint32_t*>(u.Tampon())[1]; });
        return ident;
    }
    static uint32_t SimCourante() { return NumeroCourant(UniteSimulations()); }
    static std::vector<std::string> SimNoms() {
        std::vector<std::string> noms;
        // Walks from the first record and returns false to go on, so the names come in table
        // order; the tests compare them in that order.
        UniteSimulations().Parcourir(1, [&] {
            noms.push_back(SimulationCourante().Nom.Texte());
            return false;
        });
        return noms;
    }
    std::vector<uint32_t> professeurs, classes;
    essai::ConnexionDonnees connexion;
};

TEST_F(Simulations_, ImagesSurDisque) {
    ASSERT_TRUE(CreerSimulation(professeurs[1], "Coefficients 2"));
    const uint32_t sim = SimCourante();
    ASSERT_TRUE(CreerRelationClasseSimulation(classes[1], sim));
    FluxBaseMemoire s, l;
    SimulationsEnregistrer(s, nullptr);
    RelationsClasseSimulationEnregistrer(l, nullptr);
    // "Coefficients 2" has 14 characters and the name holds 12, so "Coefficients" is what reaches
    // the disk. The owner is written as an ident, not as the record number given at creation.
    const std::vector<uint8_t> simulation = essai::Disque(28)
                                                .U32(0, 1)
                                                .Chaine(4, "Coefficients")
                                                .U32(20, SimIdent(UniteProfesseurs(), professeurs[1]));
    EXPECT_EQ(s.Octets(), simulation) << "the name cut to 12, the owner's ident at 20, flag 0";
    // The link's own ident, then the simulation's, then the class's, each on four bytes.
    EXPECT_EQ(l.Octets(), std::vector<uint8_t>(essai::Disque(12).U32(0, 1).U32(4, 1).U32(8, SimIdent(UniteClasses(), classes[1]))));

    // A base older than 2.0.0.0: 20 bytes, the owner's ident on one byte, no flag.
    SimulationsDefinirTable();
    RelationsClasseSimulationDefinirTable();
    // Set before the load, which has no other sign of the old layout: it is told the number of
    // records but not their size.
    VersionFichierLu = {1, 0, 9, 0};
    const uint8_t proprietaire = uint8_t(SimIdent(UniteProfesseurs(), professeurs[0]));
    // Two records of 20 bytes, the second starting at 20. The owner sits at 17, right after the
    // name, and the 0xEE behind it is a stray byte that must not be taken for a flag or for a part
    // of the owner. The second record names no owner.
    FluxBaseMemoire ancien(essai::Disque(40)
                               .U32(0, 7)
                               .Chaine(4, "Ancienne")
                               .Octet(17, proprietaire)
                               .Octet(18, 0xEE)
                               .U32(20, 8)
                               .Chaine(24, "Sans prof"));
    SimulationsCharger(ancien, 2);
    ASSERT_EQ(SimulationsCompter(), 2u);
    ASSERT_TRUE(SimulationsTrouverParIdent(7));
    // In memory the owner is a record number: the ident read from the file has been translated
    // during the load.
    EXPECT_EQ(SimulationCourante().Proprietaire, professeurs[0]);
    EXPECT_EQ(SimulationCourante().Drapeau, 0);
    ASSERT_TRUE(SimulationsTrouverParIdent(8));
    EXPECT_EQ(SimulationCourante().Proprietaire, 0u);
    VersionFichierLu = VersionFichier{};
    FluxBaseMemoire reecrit;
    SimulationsEnregistrer(reecrit, nullptr);
    // The same two simulations in the current layout, 2 x 28 = 56 bytes. The owner moves from one
    // byte at 17 to four bytes at 20, the second record starts at 28, and the stray byte has
    // disappeared.
    EXPECT_EQ(reecrit.Octets(), std::vector<uint8_t>(essai::Disque(56)
                                                         .U32(0, 7)
                                                         .Chaine(4, "Ancienne")
                                                         .U32(20, proprietaire)
                                                         .U32(28, 8)
                                                         .Chaine(32, "Sans prof")));

    // A flag read from a file is kept; a link to an unknown simulation or class keeps 0 there.
    SimulationsDefinirTable();
    // 200 is neither 0 nor 1, so the check fails if the flag is reduced to a yes or no while
    // loading.
    FluxBaseMemoire drapeau(essai::Disque(28).U32(0, 3).Chaine(4, "Drapeau").Octet(24, 200));
    SimulationsCharger(drapeau, 1);
    ASSERT_TRUE(SimulationsTrouverParIdent(3));
    EXPECT_EQ(SimulationCourante().Drapeau, 200);
    // The link refers to simulation 3, loaded just above, and to class 999, which does not exist.
    // The unknown reference becomes 0 and the link itself is kept.
    FluxBaseMemoire lien(essai::Disque(12).U32(0, 4).U32(4, 3).U32(8, 999));
    RelationsClasseSimulationCharger(lien, 1);
    ASSERT_EQ(RelationsClasseSimulationCompter(), 1u);
    ASSERT_TRUE(RelationsClasseSimulationTrouverParIdent(4));
    EXPECT_EQ(RelationClasseSimulationCourante().Simulation, SimCourante());
    EXPECT_EQ(RelationClasseSimulationCourante().Classe, 0u);

    // Records cut short fail the load.
    FluxBaseMemoire court(std::vector<uint8_t>(27, 0));
    EXPECT_THROW(SimulationsCharger(court, 1), EChargementBase);
    FluxBaseMemoire courtLien(std::vector<uint8_t>(11, 0));
    EXPECT_THROW(RelationsClasseSimulationCharger(courtLien, 1), EChargementBase);
}

struct SimCasNom {
    const char* Nom;
    int Proprietaire; // -1 nobody, else the rank of the teacher; 9 a teacher that does not exist
    const char* Texte;
    bool Cree;
};

// The cases run in order on the same base, and each answer depends on the names accepted before
// it. Moving a case changes the results of those that follow.
TEST_F(Simulations_, NomsUniquesParProprietaire) {
    const SimCasNom cas[] = {
        {"first of the teacher", 0, "Essai", true},
        {"same name other case", 0, "ESSAI", false},
        {"same name, nobody", -1, "essai", true},
        {"same name, another teacher", 1, "Essai", true},
        {"13 characters, cut", 0, "Simulation A+B", true},
        {"the cut name again", 0, "SIMULATION A+C", false},
        {"a teacher that does not exist", 9, "Autre", false},
    };
    for (const SimCasNom& c : cas) {
        const uint32_t compteur = UniteSimulations().Compteur();
        // Turns the rank into a record number: -1 gives 0, nobody; 9 gives 999, a number no
        // teacher has; the others index the two teachers of the fixture.
        const uint32_t proprietaire = c.Proprietaire < 0 ? 0 : c.Proprietaire == 9 ? 999 : professeurs[size_t(c.Proprietaire)];
        EXPECT_EQ(CreerSimulation(proprietaire, c.Texte), c.Cree) << c.Nom;
        // A refused creation must leave no record behind, so the counter is compared as well as
        // the answer.
        EXPECT_EQ(UniteSimulations().Compteur(), compteur + (c.Cree ? 1 : 0)) << c.Nom;
    }
    // The name is cut to 12 characters before it is compared. "Simulation A+B" is stored as
    // "Simulation A", and "SIMULATION A+C", cut in the same way, clashes with it although the two
    // full names differ.
    EXPECT_EQ(SimNoms(), (std::vector<std::string>{"Essai", "essai", "Essai", "Simulation A"}));

    // A rename that clashes within the same owner is refused, the stored name unchanged.
    ASSERT_TRUE(UniteSimulations().TrouverParIdent(4));
    essai::Journal::Observee = &UniteSimulations();
    essai::Journal j;
    EXPECT_FALSE(ModifierLibelleSimulation("eSSai"));
    EXPECT_EQ(SimulationCourante().Nom.Texte(), "Simulation A");
    EXPECT_TRUE(ModifierLibelleSimulation("Nouveau nom de simulation"));
    // The cut falls right after the second word and the space in twelfth place is kept.
    EXPECT_EQ(SimulationCourante().Nom.Texte(), "Nouveau nom ");
    // One bracket for each attempt, each closed by a bar. Only the second holds the M, the mark of
    // a changed record.
    EXPECT_EQ(j.Texte(), "V1 D1 | V1 S1/0:n4 M D1 |");
}

// Deleting a simulation takes its links and its coefficients; deleting a class takes its links and
// leaves the simulations.
TEST_F(Simulations_, SuppressionsEtCopie) {
    // The subscription below is added to a shared set of events, so the guard comes first.
    essai::GardeCrochet<TEvenementsEnregistrements> evenements(EvenementsEnregistrements);
    std::vector<uint32_t> annoncees;
    EvenementsDe(".SIM").AbonnerSuppression("essai", [&](uint32_t s) { annoncees.push_back(s); });
    ASSERT_TRUE(CreerSimulation(professeurs[0], "Source"));
    const uint32_t source = SimCourante();
    ASSERT_TRUE(CreerSimulation(0, "Autre"));
    const uint32_t autre = SimCourante();
    for (uint32_t c : classes) {
        ASSERT_TRUE(CreerRelationClasseSimulation(c, source));
        ASSERT_TRUE(CreerRelationClasseSimulation(c, autre));
    }
    // Three refusals, for a link that already exists, an unknown simulation and an unknown class.
    // The counter stays at the 2 x 2 = 4 links made by the loop.
    EXPECT_FALSE(CreerRelationClasseSimulation(classes[0], source)) << "once per class";
    EXPECT_FALSE(CreerRelationClasseSimulation(classes[0], 999)) << "no such simulation";
    EXPECT_FALSE(CreerRelationClasseSimulation(999, source)) << "no such class";
    EXPECT_EQ(UniteRelationsClasseSimulation().Compteur(), 4u);
    ASSERT_TRUE(CreerMatiere("Fran\xE7" "ais", "FRA", 0, 0, false));
    const uint32_t matiere = NumeroCourant(UniteMatieres());
    // The two simulations get different values for the same subject, so a copy or a deletion that
    // touched the wrong simulation would show.
    ASSERT_TRUE(CoefficientGeneralCreer(matiere, source, 0, 0, 3 * kNoteUn, 1));
    ASSERT_TRUE(CoefficientGeneralCreer(matiere, autre, 0, 0, 2 * kNoteUn, 1));
    // Collects the coefficients of one simulation. The callback captures nothing and reaches the
    // vector through the pointer handed along with it.
    const auto valeurs = [](uint32_t simulation) {
        std::vector<TNote> v;
        SimulationParcourirCoefficientsGenerauxDe(
            simulation,
            [](void* d) {
                static_cast<std::vector<TNote>*>(d)->push_back(CoefficientGeneralCourant().Valeur);
                return false;
            },
            &v);
        return v;
    };

    // The copy belongs to the connected teacher, whoever owned the source, with its links and its
    // coefficients.
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(professeurs[1]));
    ASSERT_TRUE(DupliquerSimulation(source, "Copie"));
    connexion.QuitterModeEnseignant();
    const uint32_t copie = SimCourante();
    EXPECT_EQ(SimulationCourante().Nom.Texte(), "Copie");
    EXPECT_EQ(SimulationCourante().Proprietaire, professeurs[1]);
    EXPECT_EQ(CompterParcours(SimulationParcourirClasses), 2u);
    EXPECT_EQ(valeurs(copie), std::vector<TNote>{3 * kNoteUn});
    // The same name is accepted a second time because this copy has another owner: names are
    // unique for each owner, and nobody counts as one. That makes the third attempt fail, whatever
    // the case of its letters.
    ASSERT_TRUE(DupliquerSimulation(source, "Copie")) << "outside teacher mode the copy is nobody's";
    EXPECT_EQ(SimulationCourante().Proprietaire, 0u);
    EXPECT_FALSE(DupliquerSimulation(source, "COPIE")) << "nobody has that name already";

    // The deletion acts on the record under the cursor, which the copies have moved, so it is
    // placed on the source first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSimulations().Table(), source));
    SupprimerSimulation();
    EXPECT_FALSE(SimulationExiste(source));
    EXPECT_EQ(annoncees, std::vector<uint32_t>{source});
    EXPECT_TRUE(valeurs(source).empty());
    EXPECT_EQ(valeurs(copie), std::vector<TNote>{3 * kNoteUn});
    EXPECT_EQ(valeurs(autre), std::vector<TNote>{2 * kNoteUn});
    for (uint32_t c : classes) EXPECT_FALSE(RelationClasseSimulationTrouver(c, source));
    // Four links at the start and two more for each of the two copies make 8; the source takes its
    // two away, leaving 6.
    EXPECT_EQ(RelationsClasseSimulationCompter(), 6u);

    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classes[0]));
    // Class 3A is still linked to "Autre" and to the two copies. Deleting it takes these three
    // links, 6 - 3 = 3, and no simulation.
    EXPECT_EQ(CompterParcours(ClasseParcourirSimulations), 3u);
    SupprimerClasse();
    EXPECT_EQ(RelationsClasseSimulationCompter(), 3u);
    EXPECT_TRUE(SimulationExiste(autre));
    // Back to 0 means that every command begun has been closed, including those of the refused
    // calls.
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// A teacher's file read back: the teacher's simulations give way to the file's; those of an owner
// the base does not know are skipped; the links of the simulations taken come with them.
TEST_F(Simulations_, FichierProfesseurRelu) {
    essai::GardeCrochet garde(FichierBaseDonnees);
    ASSERT_TRUE(CreerSimulation(professeurs[0], "Ancienne"));
    ASSERT_TRUE(CreerRelationClasseSimulation(classes[0], SimCourante()));
    ASSERT_TRUE(CreerSimulation(professeurs[1], "De Leroy"));
    const uint32_t duPremier = SimIdent(UniteProfesseurs(), professeurs[0]);

    // The merged teacher is met in the teachers' file first.
    for (const auto& action : TablesProfesseurs.FichierFusionne) action(professeurs[0]);
    EXPECT_EQ(SimNoms(), std::vector<std::string>{"De Leroy"});
    EXPECT_EQ(RelationsClasseSimulationCompter(), 0u);

    // The file's teachers and classes are paired with the base's; its teacher 77 is unknown.
    std::vector<std::pair<int, std::pair<uint32_t, uint32_t>>> paires;
    FichierBaseDonnees.CorrespondanceIdentExiste = [] { return true; };
    // Replaces the ident in place and answers whether it is known. Teacher 300 becomes DUPONT and
    // class 400 becomes 3B; anything else under these two tags, such as teacher 77, is unknown.
    FichierBaseDonnees.TraduireIdentImporte = [&](const std::string& tag, uint32_t& ident) {
        if (tag == ".PRO" && ident == 300) ident = duPremier;
        else if (tag == ".CLA" && ident == 400) ident = SimIdent(UniteClasses(), classes[1]);
        else if (tag == ".SIM") {
            // A simulation is known only through the pair recorded when it was loaded under table
            // 52. The simulations must therefore be loaded before the links, or no link would find
            // its own.
            for (const auto& p : paires)
                if (p.first == 52 && p.second.first == ident) {
                    ident = p.second.second;
                    return true;
                }
            return false;
        } else return false;
        return true;
    };
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t lu, uint32_t base) {
        paires.push_back({table, {lu, base}});
    };
    FichierBaseDonnees.IdentReferenceFichier = [](int) { return 20u; };
    // Switched on around the two loads only, so that they go through the pairing functions set
    // above.
    ModeTransfert = true;
    // Three records of 28 bytes, at 0, 28 and 56. The first is taken and the second has the
    // unknown owner 77. The third has a known owner, but its ident 30 is above the 20 given by
    // IdentReferenceFichier and its flag is 1; it is not taken either.
    FluxBaseMemoire sims(essai::Disque(28 * 3)
                             .U32(0, 10).Chaine(4, "Du fichier").U32(20, 300)
                             .U32(28, 11).Chaine(32, "Sans prof").U32(48, 77)
                             .U32(56, 30).Chaine(60, "Drapeau neuf").U32(76, 300).Octet(80, 1));
    SimulationsCharger(sims, 3);
    // Link 5 goes to simulation 10, which was taken, and link 6 to simulation 11, which was not.
    // Both name class 400, so the simulation alone decides which one is kept.
    FluxBaseMemoire liens(essai::Disque(24).U32(0, 5).U32(4, 10).U32(8, 400).U32(12, 6).U32(16, 11).U32(20, 400));
    RelationsClasseSimulationCharger(liens, 2);
    ModeTransfert = false;

    EXPECT_EQ(SimNoms(), (std::vector<std::string>{"De Leroy", "Du fichier"}));
    ASSERT_EQ(RelationsClasseSimulationCompter(), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteRelationsClasseSimulation().Table(), 1));
    EXPECT_EQ(RelationClasseSimulationCourante().Classe, classes[1]);
    // Only what was taken is paired: simulation 10 under table 52, then link 5 under table 54. A
    // pair for a skipped record would let later references to it be translated.
    ASSERT_EQ(paires.size(), 2u);
    EXPECT_EQ(paires[0].first, 52);
    EXPECT_EQ(paires[0].second.first, 10u);
    EXPECT_EQ(paires[1].first, 54);
    EXPECT_EQ(paires[1].second.first, 5u);
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

} // namespace
