// The internship supervisors printout's page arithmetic: one framed block per supervisor, one row
// per intern; a block that would straddle a page and fits on one moves to the next page, a block
// longer than a page is split and its first row on each page starts the frames again. Its cells'
// texts with the administrator and with a teacher connected, and its interns in the lists' order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "printouts/lists/EcnImpDonneeMaitreDeStage.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

// A block as a string: "s3" a block start whose frames span 3 rows, "." a row under the frames.
std::string Lignes(const DispositionBloc& d) {
    std::string s;
    for (const auto& l : d.Lignes) s += l.Debut ? "s" + std::to_string(l.Etendue) + " " : std::string(". ");
    return s;
}

TEST(ImpDonneeMaitreDeStage, BlocsEtPages) {
    struct Cas {
        const char* cas;
        uint32_t faites, lignes, parPage;
        uint32_t blanches;
        const char* disposition;
    };
    const Cas cas[] = {
        {"three interns in one block", 0, 3, 10, 0, "s3 . . "},
        {"no intern: one row", 4, 1, 10, 0, "s1 "},
        {"fits in what is left of the page", 7, 3, 10, 0, "s3 . . "},
        {"would straddle: moves to the next page", 8, 3, 10, 2, "s3 . . "},
        {"at the top of a page already", 10, 3, 10, 0, "s3 . . "},
        {"exactly a page from a page top", 20, 10, 10, 0, "s10 . . . . . . . . . "},
        {"a page long, mid-page: moves", 5, 10, 10, 5, "s10 . . . . . . . . . "},
        {"longer than a page from the top: the supervisor again on page 2", 0, 6, 4, 0, "s4 . . . s2 . "},
        {"longer than a page mid-page: split where it falls", 3, 6, 4, 0, "s1 s4 . . . s1 "},
        {"no page size yet", 3, 2, 0, 0, "s2 . "},
    };
    for (const Cas& c : cas) {
        const DispositionBloc d = DisposerBlocMaitreDeStage(c.faites, c.lignes, c.parPage);
        EXPECT_EQ(d.Blanches, c.blanches) << c.cas;
        EXPECT_EQ(Lignes(d), c.disposition) << c.cas;
    }
}

class ImpDonneeMaitreDeStageCellules : public ::testing::Test {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ::essai::ConnexionEssai connexion_;
    uint32_t professeur = 0, maitre = 0;

    void SetUp() override {
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return int(vcl::mrOk); };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        ASSERT_TRUE(CreerProfesseur("LAMBERT", "Luc"));
        professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerMaitreDeStage("DUPONT", "Marc"));
        maitre = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
        ASSERT_TRUE(ModifierTelFixeMaitreDeStage("0102030405"));
    }
    void TearDown() override {
        connexion_.ConnecterProfesseurSansFenetre(0);
        FermerBase();
    }
};

TEST_F(ImpDonneeMaitreDeStageCellules, IdentifiantsEtMotsDePasse) {
    struct Cas {
        const char* cas;
        bool professeur;
        int code;
        const char* attendu;  // nullptr: the decoded password, neither empty nor masked
    };
    const Cas cas[] = {
        {"name", false, 2, "DUPONT"},
        {"phone in pairs", false, 6, "01 02 03 04 05"},
        {"login for the administrator", false, 15, "DUPONT"},
        {"password for the administrator", false, 16, nullptr},
        {"name, teacher connected", true, 2, "DUPONT"},
        {"phone, teacher connected", true, 6, "01 02 03 04 05"},
        {"login, teacher connected", true, 15, ""},
        {"password, teacher connected", true, 16, "*****"},
        {"the e-mail tick is drawn, not written", false, 5, ""},
        {"no column", false, 0, ""},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(c.professeur ? professeur : 0)) << c.cas;
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), maitre));
        const std::string texte = TexteCelluleMaitreDeStage(c.code);
        if (c.attendu) {
            EXPECT_EQ(texte, c.attendu) << c.cas;
        } else {
            EXPECT_FALSE(texte.empty()) << c.cas;
            EXPECT_EQ(texte.find('*'), std::string::npos) << c.cas << ": " << texte;
        }
    }
}

// The interns of a block in the order of the program's lists: accents and case count for nothing
// before the letters do (a byte order puts "\xC9" after "Z" and "de" after "DU").
TEST_F(ImpDonneeMaitreDeStageCellules, StagiairesDansLOrdreDesListes) {
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    struct Stagiaire {
        const char* nom;
        const char* prenom;
    };
    // made in neither order
    for (const Stagiaire s : {Stagiaire{"DUPONT", "Eric"}, Stagiaire{"DUPONT", "\xC9mile"}, Stagiaire{"de LA TOUR", "Anne"},
                              Stagiaire{"DUBOIS", "Zo\xE9"}}) {
        ASSERT_TRUE(CreerEleve(s.nom, s.prenom, classe, EncoderDate(2011, 4, 2))) << s.nom;
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::MaitreDeStage, maitre));
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), maitre));
    const std::vector<std::string> noms = StagiairesMaitreDeStageCourant();
    ASSERT_EQ(noms.size(), 4u);
    const char* attendus[] = {"LA TOUR", "DUBOIS", "\xC9mile", "Eric"};
    for (size_t i = 0; i < noms.size(); ++i) EXPECT_NE(noms[i].find(attendus[i]), std::string::npos) << i << ": " << noms[i];
}

} // namespace
} // namespace tvl
