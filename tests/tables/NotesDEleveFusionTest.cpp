// A teacher's marks file read into the base: a mark is created only for a test of the teacher's
// own services that he changed, for a pupil whose class at the test's date has a service linked to
// the test, and in a period whose marks are still open.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ComptesEssai.h"
#include "tables/CatalogueTables.h"
#include "tables/EcoleServicesLiens.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/OctetsHex.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

using namespace tvl;

namespace {

class FusionNotes : public essai::EcoleLiens {
protected:
    void SetUp() override {
        EcoleLiens::SetUp();
        NotesDEleveDefinirTable();
        TUniteTable* devoirs = UniteParTag(".DEV");
        for (int i = 0; i < 3; ++i) {
            std::vector<uint8_t> m(devoirs->Description().TailleMemoire);
            devoirs->InitialiserEnregistrement(m.data());
            ASSERT_TRUE(devoirs->Creer(m.data(), devoirs->Commande(1, 0)));
        }
        // Tests 1 and 2 of FR (class 1, teacher 1) in trimester 1, test 3 in trimester 2, all dated
        // in the first trimester's days.
        NotesDonnees.DateDevoir = [](uint32_t) { return 45950.0; };
        NotesDonnees.ModifieDansFichierProfesseur = [this](uint32_t d) { return d != nonModifie; };
        ASSERT_TRUE(CreerRelationDevoirService(1, FR, 1, 0));
        ASSERT_TRUE(CreerRelationDevoirService(2, FR, 1, 0));
        ASSERT_TRUE(CreerRelationDevoirService(3, FR, 2, 0));
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(1, 2));
        ASSERT_TRUE(ModifierClotureNoteRelationPeriodeClasse(true));
    }
    void TearDown() override {
        ModeTransfert = false;
        connexion.QuitterModeEnseignant();
        EcoleLiens::TearDown();
    }
    uint32_t nonModifie = 0;
    essai::ConnexionDonnees connexion;
};

TEST_F(FusionNotes, SeulesLesNotesOuvertesDuProfesseur) {
    const struct {
        const char* Nom;
        uint32_t Professeur, Eleve, Devoir, NonModifie;
        bool Prise;
    } kCas[] = {
        {"prise", 1, 1, 1, 0, true},
        {"service d'un autre professeur", 2, 1, 1, 0, false},
        {"eleve d'une classe sans lien", 1, 2, 1, 0, false},
        {"periode close", 1, 1, 3, 0, false},
        {"devoir inchange", 1, 1, 2, 2, false},
        {"eleve inconnu", 1, 99, 1, 0, false},
        {"devoir inconnu", 1, 1, 99, 0, false},
    };
    for (const auto& c : kCas) {
        SCOPED_TRACE(c.Nom);
        NotesDEleveDefinirTable();
        CompteurIdent(46) = 10;
        // the file's teacher, connected as the reading of his file connects him
        ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(c.Professeur));
        nonModifie = c.NonModifie;
        ModeTransfert = true;
        FluxBaseMemoire flux(essai::Disque(16).U32(0, 0x51).Octet(5, 12).U32(8, c.Eleve).U32(12, c.Devoir));
        NotesDEleveCharger(flux, 1);
        ModeTransfert = false;
        ASSERT_EQ(NotesDEleveNombre(), c.Prise ? 1u : 0u);
        if (!c.Prise) continue;
        ASSERT_TRUE(NotesDEleveChercher(c.Devoir, c.Eleve));
        EXPECT_EQ(NoteDEleveCourante().Note, 0x0C00);
        EXPECT_EQ(NoteDEleveCourante().Ident, 11u) << "created here, with the base's next ident";
    }
}

// Once the file is read, the tests it brought marks to are recomputed once each; once a base is
// read, every test is.
TEST_F(FusionNotes, DevoirsRecalculesApresLecture) {
    // the tests whose statistics the marks ask to compute again, as their subscriber hears them
    essai::GardeCrochet<TEvenementsEnregistrements> evenements{EvenementsEnregistrements};
    std::vector<uint32_t> recalcules;
    EvenementsDe(".NOE").AbonnerModification("essai", ChampModifie::NoteComptee, [&](uint32_t, const Modification& m) {
        const uint32_t quitte = std::get<uint32_t>(m.Ancien), rejoint = std::get<uint32_t>(m.Nouveau);
        if (quitte != 0) recalcules.push_back(quitte);
        if (rejoint != 0 && rejoint != quitte) recalcules.push_back(rejoint);
    });
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(1));
    ModeTransfert = true;
    FluxBaseMemoire flux(essai::Hex("51000000 000C 0000 01000000 02000000"
                                    "52000000 000A 0000 01000000 01000000"
                                    "53000000 000B 0000 02000000 01000000"));
    NotesDEleveCharger(flux, 3);
    ModeTransfert = false;
    EXPECT_EQ(NotesDEleveNombre(), 2u);
    EXPECT_TRUE(recalcules.empty()) << "nothing while the file is read";
    NotesDEleveTerminerChargement(true);
    EXPECT_EQ(recalcules, (std::vector<uint32_t>{1, 2}));
    recalcules.clear();
    NotesDEleveTerminerChargement(true);
    EXPECT_TRUE(recalcules.empty());
    NotesDEleveTerminerChargement(false);
    EXPECT_EQ(recalcules, (std::vector<uint32_t>{1, 2, 3}));
}

} // namespace
