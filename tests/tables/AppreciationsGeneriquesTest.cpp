/*
 * Checks a bank of ready-made texts, sorted into families by category, where each family and text
 * is either common (owner 0) or a teacher's own. Memory records link to each other by record
 * number and disk images by ident, so the tests build images byte by byte, load them and look at
 * the links obtained. Records come in from the base's file in two layouts, from a teacher's file
 * merged in transfer mode, and from an exchange file or another base. Families are read before
 * texts, because a text finds its family through them. The version being read, the transfer mode,
 * the hooks and the connected teacher are shared by the whole program, so the fixture puts them
 * back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ComptesEssai.h"
#include "objectdb/Traduction.h"
#include "tables/notes/BanqueAppreciations.h"
#include "tables/DeclarationsImport.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

using AgnOctets = std::vector<uint8_t>;

// Every test starts with two teachers, Martin and Durand. The creation functions take a teacher's
// record number while the images hold his ident, so both are kept for Martin.
class BanqueGenerique : public ::testing::Test {
protected:
    // A member and not a local, so the hooks are put back whatever test set them; those hooks
    // capture the test's locals by reference and must not outlive it.
    essai::GardeCrochet<FichierBasePourDonnees> fichier_{FichierBaseDonnees};
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        identMartin = ProfesseurCourant().Ident;
        ASSERT_TRUE(CreerProfesseur("DURAND", "Paul"));
        durand = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    }
    void TearDown() override {
        // The load chooses its record layout by this version, so a value left behind would make
        // the next test read its bytes at the wrong offsets.
        VersionFichierLu = VersionFichier{};
        ModeTransfert = false;
        connexion.QuitterModeEnseignant();
        essai::RendreBase();
    }
    // The current family's number, which is the right one only just after that family has been
    // created, found or placed.
    static uint32_t Famille() { return StockageNumeroRecordCourant(UniteFamillesGeneriques().Table()); }
    static uint32_t Texte() { return StockageNumeroRecordCourant(UniteAppreciationsGeneriques().Table()); }
    // The texts of a family and owner in index order.
    static std::vector<std::string> Textes(uint32_t famille, uint32_t proprietaire) {
        std::vector<std::string> r;
        if (!AppreciationsGeneriquesAllerAuPremier(famille, proprietaire)) return r;
        const TTableStockage* t = UniteAppreciationsGeneriques().Table();
        do {
            const auto& c = AppreciationGeneriqueCourante();
            // The index runs on into the next owner or family, so the walk must stop at the first
            // record that differs; otherwise it would collect their texts too.
            if (c.Famille != famille || c.Proprietaire != proprietaire) break;
            r.push_back(c.Texte.Texte());
        } while (StockageAllerAuSuivant(const_cast<TTableStockage*>(t), kIndexTexteAppreciationGenerique));
        return r;
    }
    uint32_t martin = 0, durand = 0, identMartin = 0;
    essai::ConnexionDonnees connexion;
};

// The records written, and read back from both layouts of the base file.
TEST_F(BanqueGenerique, OctetsDesDeuxVersions) {
    ASSERT_TRUE(CreerFamilleGenerique(3, "Travail", martin));
    const uint32_t famille = Famille();
    ASSERT_TRUE(CreerAppreciationGenerique(famille, "Bon trimestre.", martin));
    // The family's image has the ident at 0, a deletion byte at 4, the category at 5, the name
    // from 6 and the owner's ident at 60. The text's has the ident at 0, the deletion byte at 4,
    // the family's ident at 8, the text from 12 and the owner's ident at 268.
    const AgnOctets familleDisque = essai::Disque(64).U32(0, 1).Octet(5, 3).Chaine(6, "Travail").U32(60, identMartin);
    const AgnOctets texteDisque = essai::Disque(272).U32(0, 1).U32(8, 1).Chaine(12, "Bon trimestre.").U32(268, identMartin);
    FluxBaseMemoire f, a;
    FamillesGeneriquesEnregistrer(f, nullptr);
    AppreciationsGeneriquesEnregistrer(a, nullptr);
    EXPECT_EQ(f.Octets(), familleDisque);
    EXPECT_EQ(a.Octets(), texteDisque);
    // The size is the count times the record: 3 x 64 = 192 here and 3 x 272 = 816 below.
    EXPECT_EQ(FamillesGeneriquesTailleSurDisque(3), 192u);
    EXPECT_EQ(AppreciationsGeneriquesTailleSurDisque(3), 816u);

    const struct {
        VersionFichier version;
        AgnOctets famille, texte;
    } cas[] = {
        {{6, 0, 0, 0},
         essai::Disque(64).U32(0, 7).Octet(4, 1).Octet(5, 10).Chaine(6, "Annuelle").U32(60, identMartin),
         essai::Disque(272).U32(0, 9).Octet(4, 1).U32(8, 7).Chaine(12, "Assez bien.").U32(268, identMartin)},
        {{5, 9, 9, 9},
         essai::Disque(60).U32(0, 7).Octet(4, 10).Chaine(5, "Annuelle").U32(56, identMartin),
         essai::Disque(268).U32(0, 9).U32(4, 7).Chaine(8, "Assez bien.").U32(264, identMartin)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(TexteVersion(c.version));
        FamillesGeneriquesDefinirTable();
        AppreciationsGeneriquesDefinirTable();
        // Must be set before the loads, since the images themselves say nothing about their
        // layout.
        VersionFichierLu = c.version;
        FluxBaseMemoire lf(c.famille), la(c.texte);
        // The text names family 7 by its ident, so that family must already be in the table when
        // the text is read.
        FamillesGeneriquesCharger(lf, 1);
        AppreciationsGeneriquesCharger(la, 1);
        ASSERT_TRUE(FamilleGeneriqueTrouverParIdent(7));
        EXPECT_EQ(FamilleGeneriqueCourante().Categorie, 10);
        EXPECT_EQ(FamilleGeneriqueCourante().Nom.Texte(), "Annuelle");
        EXPECT_EQ(FamilleGeneriqueCourante().Proprietaire, martin);
        // a deletion travels only in the newer layout
        EXPECT_EQ(FamilleGeneriqueCourante().Supprime, c.version.Majeure >= 6 ? 1 : 0);
        ASSERT_TRUE(AppreciationsGeneriquesTrouverParIdent(9));
        // The ident 7 read from the file has become the record number of the family found above,
        // which is still the current one.
        EXPECT_EQ(AppreciationGeneriqueCourante().Famille, Famille());
        EXPECT_EQ(AppreciationGeneriqueCourante().Texte.Texte(), "Assez bien.");
        EXPECT_EQ(AppreciationGeneriqueCourante().Proprietaire, martin);
    }
}

// A record cut short fails the load with its message; nothing of it is kept.
TEST_F(BanqueGenerique, EnregistrementTronque) {
    // Each size is one byte short of a whole record: 64 and 60 for a family, 272 and 268 for a
    // text. A load that used the wrong layout for the version could accept 63 or 271 bytes, as
    // both exceed the shorter record.
    const struct {
        VersionFichier version;
        size_t taille;
        bool famille;
    } cas[] = {{{9, 0, 1, 6}, 63, true}, {{5, 0, 0, 0}, 59, true}, {{9, 0, 1, 6}, 271, false}, {{5, 0, 0, 0}, 267, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.taille);
        VersionFichierLu = c.version;
        FluxBaseMemoire flux(AgnOctets(c.taille, 0));
        try {
            c.famille ? FamillesGeneriquesCharger(flux, 1) : AppreciationsGeneriquesCharger(flux, 1);
            ADD_FAILURE() << "no error";
        } catch (const EChargementBase& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Table ") + (c.famille ? ".FGN" : ".AGN") + " : fichier tronqu\xE9");
        }
        // Both tables are summed since a case loads only one of them; neither may have kept
        // anything.
        EXPECT_EQ(FamillesGeneriquesNombre() + AppreciationsGeneriquesNombre(), 0u);
    }
}

// Names are cut to 50 characters and unique by category and owner whatever their case; a refusal
// gives the ident back. Texts are unique by family and owner the same way.
TEST_F(BanqueGenerique, NomsUniques) {
    // The rows build on each other, so their order matters. A null owner means a common family. In
    // the last two rows 60 "x" are kept as 50, and 50 "X" followed by "autre" is cut to 50 "X",
    // the same name but for the case, and so refused.
    const struct {
        uint8_t categorie;
        std::string nom;
        uint32_t* proprietaire;
        bool cree;
    } cas[] = {
        {0, "Travail", nullptr, true},   {0, "travail", nullptr, false}, {0, "TRAVAIL", &martin, true},
        {0, "Travail", &martin, false},  {0, "travail", &durand, true},  {1, "Travail", nullptr, true},
        {2, std::string(60, 'x'), nullptr, true}, {2, std::string(50, 'X') + "autre", nullptr, false},
    };
    uint32_t crees = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(CreerFamilleGenerique(c.categorie, c.nom, c.proprietaire ? *c.proprietaire : 0), c.cree);
        crees += c.cree;
        // Compared with the successes alone: a refusal must leave no gap in the idents.
        EXPECT_EQ(UniteFamillesGeneriques().Compteur(), crees);
    }
    ASSERT_TRUE(FamilleGeneriqueTrouver(2, std::string(50, 'x'), 0));
    EXPECT_EQ(FamilleGeneriqueCourante().Nom.Texte(), std::string(50, 'x'));
    // a rename onto a name taken in its category and owner is refused
    ASSERT_TRUE(FamilleGeneriqueTrouver(1, "Travail", 0));
    EXPECT_TRUE(ModifierNomFamilleGenerique("Effort"));
    ASSERT_TRUE(CreerFamilleGenerique(0, "Soin", 0));
    // The common "Travail" of category 0 already holds this name, whatever the case. The family
    // keeps "Soin", as the next line shows.
    EXPECT_FALSE(ModifierNomFamilleGenerique("TRAVAIL"));
    EXPECT_EQ(FamilleGeneriqueCourante().Nom.Texte(), "Soin");
    // Accepted although "Effort" exists, because that one is in category 1 and this family is in
    // category 0.
    EXPECT_TRUE(ModifierNomFamilleGenerique("Effort"));

    const uint32_t famille = Famille();
    EXPECT_TRUE(CreerAppreciationGenerique(famille, "Des progr\xE8s.", 0));
    // \xC8 is the capital of \xE8 in this character set, so the comparison ignores case on
    // accented letters as well. The next line passes with the same text because the owner differs.
    EXPECT_FALSE(CreerAppreciationGenerique(famille, "DES PROGR\xC8S.", 0));
    EXPECT_TRUE(CreerAppreciationGenerique(famille, "des progr\xE8s.", martin));
    EXPECT_TRUE(CreerAppreciationGenerique(famille, std::string(300, 'y'), 0));
    EXPECT_EQ(AppreciationGeneriqueCourante().Texte.Texte(), std::string(255, 'y'));
    // Four creations were tried and one refused; the refused one used no ident.
    EXPECT_EQ(UniteAppreciationsGeneriques().Compteur(), 3u);
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// Within a family, the common texts first, then each owner's, each in text order; the counts.
TEST_F(BanqueGenerique, OrdreEtComptes) {
    ASSERT_TRUE(CreerFamilleGenerique(4, "Autonomie", 0));
    const uint32_t f = Famille();
    ASSERT_TRUE(CreerFamilleGenerique(4, "Autre", 0));
    const uint32_t g = Famille();
    // The texts are created out of order and with mixed owners, so the order found below can come
    // only from the index.
    for (const auto& [texte, p] : std::vector<std::pair<std::string, uint32_t>>{
             {"Seul.", durand}, {"B", 0}, {"a", 0}, {"Aid\xE9.", martin}, {"Z", 0}, {"Ailleurs", 0}}) {
        ASSERT_TRUE(CreerAppreciationGenerique(texte == "Ailleurs" ? g : f, texte, p));
    }
    // "a" comes before "B", so the order ignores case: by byte value the capitals would come
    // first.
    EXPECT_EQ(Textes(f, 0), (std::vector<std::string>{"a", "B", "Z"}));
    EXPECT_EQ(Textes(f, martin), (std::vector<std::string>{"Aid\xE9."}));
    EXPECT_TRUE(Textes(g, martin).empty());
    // Three common texts, one of Martin's and one of Durand's. "Ailleurs" belongs to the other
    // family and is not counted.
    EXPECT_EQ(AppreciationsGeneriquesCompterFamille(f), 5u);
    EXPECT_EQ(AppreciationsGeneriquesCompterFamilleProprietaire(f, 0), 3u);
    EXPECT_EQ(AppreciationsGeneriquesCompterFamilleProprietaire(f, durand), 1u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteFamillesGeneriques().Table(), g));
    // Takes no argument: it answers for the current family, which is why the line before places
    // it.
    EXPECT_TRUE(FamilleGeneriqueContientAppreciations());

    LongSet visibles{};
    LongSetInitialiser(visibles);
    AppreciationsGeneriquesVisibles(martin, visibles);
    // "a", "B", "Z" and "Ailleurs" are common and "Aid\xE9." is Martin's, over both families;
    // Durand's text is left out. With owner 0 below, only the four common ones remain.
    EXPECT_EQ(visibles.Nombre, 5u) << "the common texts and Martin's";
    // Emptied between the two calls, so the second count holds nothing of Martin's. The set
    // belongs to the caller, which also frees it at the end.
    LongSetVider(visibles);
    AppreciationsGeneriquesVisibles(0, visibles);
    EXPECT_EQ(visibles.Nombre, 4u);
    LongSetLiberer(visibles);
}

// Deleting a family deletes every text of it, whatever its owner, each journalled before the family.
TEST_F(BanqueGenerique, SuppressionDeFamille) {
    ASSERT_TRUE(CreerFamilleGenerique(0, "Garde", 0));
    const uint32_t garde = Famille();
    // This text and its family are there to show that a deletion stops at the family asked for.
    ASSERT_TRUE(CreerAppreciationGenerique(garde, "Reste.", 0));
    ASSERT_TRUE(CreerFamilleGenerique(0, "Partie", 0));
    const uint32_t f = Famille();
    ASSERT_TRUE(CreerAppreciationGenerique(f, "Un.", 0));
    ASSERT_TRUE(CreerAppreciationGenerique(f, "Deux.", martin));
    ASSERT_TRUE(CreerAppreciationGenerique(f, "Trois.", durand));
    // The deletion works on the current family, so the right one is placed explicitly before it.
    ASSERT_TRUE(StockageAllerAuRecord(UniteFamillesGeneriques().Table(), f));
    {
        essai::Journal journal;
        essai::Journal::Observee = &UniteAppreciationsGeneriques();
        SupprimerFamilleGenerique();
        // The count after "n" falls from 4 to 1 as the three texts go, and it is 1 when the
        // family's own step comes, the text left being the other family's. A single bar at the end
        // shows that all of it forms one command.
        EXPECT_EQ(journal.Texte(), "V1 V2 S2/0:n4 M D2 V2 S2/0:n3 M D2 V2 S2/0:n2 M D2 S2/0:n1 M D1 |");
    }
    EXPECT_EQ(FamillesGeneriquesNombre(), 1u);
    EXPECT_EQ(AppreciationsGeneriquesNombre(), 1u);
    EXPECT_EQ(AppreciationsGeneriquesCompterFamille(garde), 1u);
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// A teacher's file read back: what it deleted goes, what it holds is paired, its own new records
// come, a common text the base lacks does not, and nothing it deleted is created.
TEST_F(BanqueGenerique, FichierProfesseurRelu) {
    ASSERT_TRUE(CreerFamilleGenerique(0, "Commune", 0));
    const uint32_t commune = Famille();
    const uint32_t identCommune = FamilleGeneriqueCourante().Ident;
    // Belongs to Martin, so his file has the right to delete it; the family above is common.
    ASSERT_TRUE(CreerFamilleGenerique(0, "A supprimer", martin));
    ASSERT_TRUE(CreerAppreciationGenerique(commune, "Vieux texte.", martin));
    const uint32_t identVieux = AppreciationGeneriqueCourante().Ident;

    std::vector<std::pair<uint32_t, uint32_t>> paires;
    // Only notes the pairs and translates nothing, which is why the texts built further down name
    // their family by the base's ident and not by the file's 50.
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int, uint32_t lu, uint32_t base) { paires.push_back({lu, base}); };
    // the file's teacher, connected as the reading of his file connects him
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(martin));
    // From here the loads merge into the base instead of filling the tables. The teacher is
    // connected first, because an unowned new family is given to him.
    ModeTransfert = true;
    const AgnOctets familles = [&] {
        AgnOctets o;
        auto ajouter = [&](uint32_t ident, uint8_t supprime, const std::string& nom, uint32_t proprietaire) {
            const AgnOctets r = essai::Disque(64).U32(0, ident).Octet(4, supprime).Chaine(6, nom).U32(60, proprietaire);
            o.insert(o.end(), r.begin(), r.end());
        };
        ajouter(50, 0, "COMMUNE", 0);             // paired with the base's, whatever the case
        ajouter(51, 1, "A supprimer", identMartin); // deleted in the file: goes
        ajouter(52, 0, "Nouvelle", 0);            // new, given to the connected teacher
        ajouter(53, 1, "Jamais vue", identMartin);  // deleted and never here: not created
        return o;
    }();
    FluxBaseMemoire lf(familles);
    FamillesGeneriquesCharger(lf, 4);
    // Two before, one deleted and one created.
    EXPECT_EQ(FamillesGeneriquesNombre(), 2u);
    EXPECT_FALSE(FamilleGeneriqueTrouver(0, "A supprimer", martin));
    EXPECT_FALSE(FamilleGeneriqueTrouver(0, "Jamais vue", martin));
    ASSERT_TRUE(FamilleGeneriqueTrouver(0, "Nouvelle", martin));
    const uint32_t identNouvelle = FamilleGeneriqueCourante().Ident;
    // Only the records that exist in the base afterwards have a pair; the two marked as deleted
    // have none.
    EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{50, identCommune}, {52, identNouvelle}}));
    // read back a second time, the family the file gave the teacher is found again
    paires.clear();
    // Bytes 128 to 191 are the third record, after two of 64: "Nouvelle", still without an owner.
    // It must be found among Martin's families, or each new reading of the file would add it once
    // more.
    FluxBaseMemoire encore(AgnOctets(familles.begin() + 128, familles.begin() + 192));
    FamillesGeneriquesCharger(encore, 1);
    EXPECT_EQ(FamillesGeneriquesNombre(), 2u);
    EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{52, identNouvelle}}));

    paires.clear();
    const AgnOctets textes = [&] {
        AgnOctets o;
        auto ajouter = [&](uint32_t ident, uint8_t supprime, const std::string& texte, uint32_t proprietaire) {
            const AgnOctets r =
                essai::Disque(272).U32(0, ident).Octet(4, supprime).U32(8, identCommune).Chaine(12, texte).U32(268, proprietaire);
            o.insert(o.end(), r.begin(), r.end());
        };
        ajouter(60, 0, "Commun absent.", 0);          // common and missing: not created
        ajouter(61, 0, "Le mien.", identMartin);        // the teacher's own: created
        ajouter(62, 1, "Vieux texte.", identMartin);    // deleted in the file: goes
        ajouter(63, 1, "Jamais vu.", identMartin);      // deleted and never here: not created
        return o;
    }();
    FluxBaseMemoire la(textes);
    AppreciationsGeneriquesCharger(la, 4);
    // The record was matched by its family, owner and text, since the file gives it ident 62 and
    // not the one the base had.
    EXPECT_FALSE(AppreciationsGeneriquesTrouverParIdent(identVieux));
    EXPECT_EQ(AppreciationsGeneriquesNombre(), 1u);
    EXPECT_EQ(Textes(commune, martin), (std::vector<std::string>{"Le mien."}));
    // Record 61 alone has a pair: 60 was not created, 62 was deleted and 63 did not exist here.
    ASSERT_EQ(paires.size(), 1u);
    EXPECT_EQ(paires[0].first, 61u);
}

// The exchange file's layouts: the oldest numbers its families in file order and gives everything
// to the file's teacher; a flag says which records are his until 5.0.0.0; from there the records
// name their owner. An import (attribuer) reuses a common family of the same category and name.
TEST_F(BanqueGenerique, LayoutsDuFichierDEchange) {
    // In every version the first text names the second family and the second text the first, so a
    // load that ignored the link and paired them in file order would fail. Family idents 31 and 40
    // in the last version likewise differ from the places 1 and 2 used by the earlier ones. A null
    // owner means a common record is expected.
    const struct {
        VersionBanque version;
        AgnOctets f1, f2, t1, t2;
        uint32_t* proprietaireF2;
        uint32_t* proprietaireT2;
    } cas[] = {
        {{1, 0, 0, 0},
         essai::Disque(52).Octet(0, 5).Chaine(1, "Globale"),
         essai::Disque(52).Octet(0, 6).Chaine(1, "Commentaire"),
         essai::Disque(260).U32(0, 2).Chaine(4, "Texte un."),
         essai::Disque(260).U32(0, 1).Chaine(4, "Texte deux."),
         &martin, &martin},
        {{1, 1, 0, 3},
         essai::Disque(53).Octet(0, 5).Chaine(1, "Globale").Octet(52, 1),
         essai::Disque(53).Octet(0, 6).Chaine(1, "Commentaire").Octet(52, 0),
         essai::Disque(264).U32(0, 2).Chaine(4, "Texte un.").U32(260, 1),
         essai::Disque(264).U32(0, 1).Chaine(4, "Texte deux.").U32(260, 0),
         nullptr, nullptr},
        {{5, 0, 0, 0},
         essai::Disque(60).U32(0, 31).Octet(4, 5).Chaine(5, "Globale").U32(56, identMartin),
         essai::Disque(60).U32(0, 40).Octet(4, 6).Chaine(5, "Commentaire"),
         essai::Disque(268).U32(0, 8).U32(4, 40).Chaine(8, "Texte un.").U32(264, identMartin),
         essai::Disque(268).U32(0, 9).U32(4, 31).Chaine(8, "Texte deux."),
         nullptr, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.version[0]);
        // The versions give the same names, so the bank is emptied each time; otherwise a case
        // could pass on what the one before it had left.
        ReinitialiserBanqueAppreciations();
        EnregistrementsAppreciations e;
        e.Familles = {c.f1, c.f2};
        e.Appreciations = {c.t1, c.t2};
        // With false, the teacher passed is the one the file belongs to: he receives the records
        // that the version marks as a teacher's, or all of them for the oldest.
        AjouterBanqueAppreciations(e, c.version, false, martin);
        ASSERT_TRUE(FamilleGeneriqueTrouver(5, "Globale", martin));
        const uint32_t globale = Famille();
        ASSERT_TRUE(FamilleGeneriqueTrouver(6, "Commentaire", c.proprietaireF2 ? *c.proprietaireF2 : 0));
        const uint32_t commentaire = Famille();
        // the first text belongs to the second family, the second to the first
        EXPECT_EQ(Textes(commentaire, martin), (std::vector<std::string>{"Texte un."}));
        EXPECT_EQ(Textes(globale, c.proprietaireT2 ? *c.proprietaireT2 : 0), (std::vector<std::string>{"Texte deux."}));
    }

    // An import for Durand: the common family is reused, what is created is his, a text whose
    // family the file does not hold is dropped, and one already there is not doubled.
    ReinitialiserBanqueAppreciations();
    // A common family with the same category and the same name but for the case. The file's
    // "Globale" is marked as Martin's and is still matched with this one.
    ASSERT_TRUE(CreerFamilleGenerique(5, "GLOBALE", 0));
    const uint32_t commune = Famille();
    ASSERT_TRUE(CreerAppreciationGenerique(commune, "Texte deux.", durand));
    EnregistrementsAppreciations e;
    e.Familles = {essai::Disque(64).U32(0, 31).Octet(5, 5).Chaine(6, "Globale").U32(60, identMartin),
                  essai::Disque(64).U32(0, 40).Octet(5, 6).Chaine(6, "Commentaire")};
    // Text 8 goes to family 40, which is created for Durand. Text 9 goes to the reused family,
    // where Durand already has it in another case. Text 10 names family 77, which is not among
    // those given.
    e.Appreciations = {essai::Disque(272).U32(0, 8).U32(8, 40).Chaine(12, "Texte un."),
                       essai::Disque(272).U32(0, 9).U32(8, 31).Chaine(12, "texte DEUX."),
                       essai::Disque(272).U32(0, 10).U32(8, 77).Chaine(12, "Orphelin.")};
    AjouterBanqueAppreciations(e, {9, 0, 1, 6}, true, durand);
    EXPECT_EQ(FamillesGeneriquesNombre(), 2u);
    ASSERT_TRUE(FamilleGeneriqueTrouver(6, "Commentaire", durand));
    EXPECT_EQ(Textes(Famille(), durand), (std::vector<std::string>{"Texte un."}));
    EXPECT_EQ(Textes(commune, durand), (std::vector<std::string>{"Texte deux."}));
    // One text was there and one was added: the duplicate and the orphan add nothing.
    EXPECT_EQ(AppreciationsGeneriquesNombre(), 2u);
}

// Another base's records: a teacher's own record, or a text whose family did not come, is left
// out; an owner this base does not know is not taken for none.
TEST_F(BanqueGenerique, ImportDUneAutreBase) {
    TUniteTable* u = nullptr;
    const DeclarationImport* familles = ImportDeclare(kNumeroTableFamillesGeneriques, &u);
    ASSERT_NE(familles, nullptr);
    EXPECT_EQ(familles->IndexCle, kIndexNomFamilleGenerique);
    const DeclarationImport* textes = ImportDeclare(kNumeroTableAppreciationsGeneriques, &u);
    ASSERT_NE(textes, nullptr);

    FichierBaseDonnees.EstTableSelectionnee = [](int n) { return n == 103 || n == 104; };
    FichierBaseDonnees.CorrespondanceIdentExiste = [] { return true; };
    // Translates one ident only: the file's family 40 becomes ident 1, that of the family created
    // just below. Any other family, such as 31, answers as not imported.
    FichierBaseDonnees.TraduireIdentImporte = [](const std::string& tag, uint32_t& ident) {
        if (tag != ".FGN" || ident != 40) return false;
        ident = 1;
        return true;
    };
    ASSERT_TRUE(CreerFamilleGenerique(6, "Commentaire", 0));
    // Owner 999 is unknown here. Were it read as 0, a private record would turn into a common one
    // visible to every teacher, so those rows must be left out. The last row has no owner problem,
    // but its family 31 is not translated.
    const struct {
        AgnOctets disque;
        bool famille, ignore;
    } cas[] = {
        {essai::Disque(64).U32(0, 31).Octet(5, 5).Chaine(6, "Globale").U32(60, 999), true, true},
        {essai::Disque(64).U32(0, 40).Octet(5, 6).Chaine(6, "Commentaire"), true, false},
        {essai::Disque(272).U32(0, 8).U32(8, 40).Chaine(12, "Commun."), false, false},
        {essai::Disque(272).U32(0, 9).U32(8, 40).Chaine(12, "Priv\xE9.").U32(268, 999), false, true},
        {essai::Disque(272).U32(0, 10).U32(8, 31).Chaine(12, "Famille absente."), false, true},
    };
    for (const auto& c : cas) {
        TUniteTable& unite = c.famille ? UniteFamillesGeneriques() : UniteAppreciationsGeneriques();
        const DeclarationImport* d = c.famille ? familles : textes;
        // The buffer is sized and initialised from the table's description before decoding, so the
        // fields the image does not fill have their starting values.
        AgnOctets memoire(unite.Description().TailleMemoire);
        unite.InitialiserEnregistrement(memoire.data());
        // The last layout of the list is the one used here; the images are built to it, 64 bytes
        // for a family and 272 for a text.
        unite.Description().Dispositions.back().Decoder(c.disque.data(), memoire.data(), unite.Description());
        // The ident in the message tells which row failed.
        EXPECT_EQ(d->Ignorer(memoire.data()), c.ignore) << LireU32(c.disque.data());
    }
}

TEST_F(BanqueGenerique, NomDeFichierDUnProfesseur) {
    ASSERT_TRUE(CreerProfesseur("D'ARC.  J/K", "Jeanne-Marie"));
    const uint32_t p = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    // The full stop and the slash each become a space while the apostrophe and the hyphen stay.
    // The stop and the two spaces after it therefore give three spaces, and an underscore joins
    // the name to the first name.
    EXPECT_EQ(NomFichierBanqueProfesseur(p, false), "D'ARC   J K_Jeanne-Marie");
    // With no teacher there is no name to build from, and the result is empty.
    EXPECT_EQ(NomFichierBanqueProfesseur(0, false), "");
    EXPECT_FALSE(NomFichierBanqueProfesseur(p, true).empty());
    EXPECT_EQ(LibelleCategorieGenerique(9), TraduireCle("EcnAppreciationGeneriqueCPE"));
    // A category with no label gives an empty text and not an error.
    EXPECT_EQ(LibelleCategorieGenerique(11), "");
}

} // namespace
