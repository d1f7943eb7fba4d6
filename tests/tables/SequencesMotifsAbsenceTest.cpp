// The named hour sequences and the teacher-absence reasons: their disk records, the ident order the
// grids label their rows in, the unique reason label, and the walk that survives a deletion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OctetsHex.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/emploidutemps/TvlSequencesGrille.h"
#include "tables/Referentiels.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

using namespace tvl;

namespace {

using essai::Disque;

class SequencesMotifs_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
    }
    void TearDown() override {
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
    static std::vector<uint8_t> Concatener(const std::vector<std::vector<uint8_t>>& records) {
        std::vector<uint8_t> o;
        for (const auto& r : records) o.insert(o.end(), r.begin(), r.end());
        return o;
    }
    static std::string Noms() {
        std::string s;
        for (const SequenceGrille& q : SequencesGrilleDansLOrdre()) s += q.Nom.Texte() + (q.Ecran ? "+" : "-") + (q.Impression ? "p " : ". ");
        return s;
    }
};

// ---------------------------------------------------------------- sequences

// Records read out of ident order are walked and written back in ident order; the padding and a
// name longer than its field are not kept.
TEST_F(SequencesMotifs_, SequencesOctetsOrdreDesIdents) {
    const std::vector<uint8_t> m1 = Disque(12).U32(0, 5).Chaine(4, "M1").Octet(7, 1).Octet(8, 0);
    const std::vector<uint8_t> m2 = Disque(12).U32(0, 2).Chaine(4, "M2").Octet(7, 0).Octet(8, 1);
    const std::vector<uint8_t> s1 = Disque(12).U32(0, 9).Chaine(4, "S").Octet(7, 1).Octet(8, 1);
    std::vector<uint8_t> lu = Concatener({m1, m2, s1});
    lu[12 + 10] = 0x77;             // padding of the second record
    lu[24 + 4] = 3;                 // a length past the field's two characters
    lu[24 + 6] = 'X';
    FluxBaseMemoire flux(lu);
    SequencesGrilleCharger(flux, 3);
    EXPECT_EQ(Noms(), "M2-p M1+. SX+p ");
    FluxBaseMemoire sortie;
    SequencesGrilleEnregistrer(sortie, nullptr);
    const std::vector<uint8_t> s1Lu = Disque(12).U32(0, 9).Chaine(4, "SX").Octet(7, 1).Octet(8, 1);
    EXPECT_EQ(sortie.Octets(), Concatener({m2, m1, s1Lu}));
    EXPECT_EQ(SequencesGrilleTailleFichier(), 36u);

    // the counter follows the highest ident read; a new name is cut to two characters
    SequencesGrilleAjusterDernierIdent();
    ASSERT_TRUE(CreerSequenceGrille("S12", 0, 1));
    EXPECT_EQ(SequenceGrilleCourante().Ident, 10u);
    EXPECT_EQ(Noms(), "M2-p M1+. SX+p S1-p ");
}

// A table cut short refuses the load, in French, and keeps nothing of it.
TEST_F(SequencesMotifs_, TailleFausseRefusee) {
    struct {
        const char* Tag;
        std::vector<uint8_t> Record;
        void (*Charger)(FluxBase&, uint32_t);
        uint32_t (*Nombre)();
    } cas[] = {
        {".SQG", Disque(12).U32(0, 1).Chaine(4, "M1"), SequencesGrilleCharger, SequencesGrilleNombre},
        {".MAP", Disque(36).U32(0, 1).Chaine(9, "Stage"), MotifsAbsenceProfesseurCharger, MotifsAbsenceProfesseurNombre},
    };
    for (const auto& c : cas) {
        std::vector<uint8_t> deux = Concatener({c.Record, c.Record});
        deux.pop_back();
        FluxBaseMemoire flux(deux);
        try {
            c.Charger(flux, 2);
            ADD_FAILURE() << c.Tag << " loaded";
        } catch (const EChargementBase& e) {
            EXPECT_NE(std::string(e.what()).find(c.Tag), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("tronqu"), std::string::npos) << e.what();
        }
        EXPECT_EQ(c.Nombre(), 0u) << c.Tag;
    }
}

// ---------------------------------------------------------------- reasons

TEST_F(SequencesMotifs_, MotifOctetsLusPuisEcrits) {
    const std::vector<uint8_t> disque =
        Disque(36).U32(0, 7).U32(4, kCouleurMotifAbsenceProfesseurSans).Octet(8, kGenreMotifPersonnel).Chaine(9, "Garde d'enfant malade ok");
    std::vector<uint8_t> lu = disque;
    lu[35] = 0x41; // the padding is not kept
    FluxBaseMemoire flux(lu);
    MotifsAbsenceProfesseurCharger(flux, 1);
    ASSERT_TRUE(MotifsAbsenceProfesseurTrouverParIdent(7));
    EXPECT_EQ(MotifAbsenceProfesseurCourant().Libelle.Texte(), "Garde d'enfant malade ok");
    EXPECT_EQ(MotifAbsenceProfesseurCourant().Couleur, 0xFFFFu);
    EXPECT_EQ(LibelleGenreMotifAbsence(), TraduireCle("TvlMotifAbsenceProfesseurPerso"));
    FluxBaseMemoire sortie;
    MotifsAbsenceProfesseurEnregistrer(sortie, nullptr);
    EXPECT_EQ(sortie.Octets(), disque);
    EXPECT_EQ(MotifsAbsenceProfesseurTailleFichier(), 36u);
}

// A label already used creates nothing and gives its ident back; the label is cut to 25 first, so
// two labels that differ only past it are the same.
TEST_F(SequencesMotifs_, LibelleUnique) {
    ASSERT_TRUE(CreerMotifAbsenceProfesseur("Formation", 0x00FF0000, kGenreMotifAdministratif));
    EXPECT_FALSE(CreerMotifAbsenceProfesseur("Formation", 0x000000FF, kGenreMotifPersonnel));
    const std::string long25 = "Convocation au rectorat d";
    ASSERT_TRUE(CreerMotifAbsenceProfesseur(long25 + "e Paris", 0, kGenreMotifAdministratif));
    EXPECT_EQ(MotifAbsenceProfesseurCourant().Libelle.Texte(), long25);
    EXPECT_FALSE(CreerMotifAbsenceProfesseur(long25 + "e Lyon", 0, kGenreMotifAdministratif));
    ASSERT_TRUE(CreerMotifAbsenceProfesseur("Maladie", 0x0000FF00, kGenreMotifPersonnel));
    EXPECT_EQ(MotifAbsenceProfesseurCourant().Ident, 3u) << "each refusal gave its ident back";
    EXPECT_EQ(MotifsAbsenceProfesseurNombre(), 3u);
    ASSERT_TRUE(MotifsAbsenceProfesseurTrouverParLibelle("Formation"));
    EXPECT_EQ(MotifAbsenceProfesseurCourant().Couleur, 0x00FF0000u) << "the first one kept its colour";
    EXPECT_EQ(LibelleGenreMotifAbsence(), TraduireCle("TvlMotifAbsenceProfesseurAdm"));
}

// A walk whose callback deletes each reason sees them all once and leaves none.
TEST_F(SequencesMotifs_, ParcoursSurvitALaSuppression) {
    for (const char* l : {"Formation", "Maladie", "Jury", "Stage"}) ASSERT_TRUE(CreerMotifAbsenceProfesseur(l, 0, kGenreMotifAdministratif));
    std::vector<std::string> vus;
    ParcourirMotifsAbsenceProfesseur(
        [](void* p) {
            static_cast<std::vector<std::string>*>(p)->push_back(MotifAbsenceProfesseurCourant().Libelle.Texte());
            SupprimerMotifAbsenceProfesseur();
            return false;
        },
        &vus);
    EXPECT_EQ(vus, (std::vector<std::string>{"Formation", "Maladie", "Jury", "Stage"}));
    EXPECT_EQ(MotifsAbsenceProfesseurNombre(), 0u);
}

// The teacher absences read their reason from this table: an absence's reason number gives the
// label, colour and kind the screens show, and its ident goes to the disk.
TEST_F(SequencesMotifs_, AbsenceLitSonMotif) {
    ASSERT_TRUE(CreerMotifAbsenceProfesseur("Jury", 0x00112233, kGenreMotifPersonnel));
    ASSERT_TRUE(CreerMotifAbsenceProfesseur("Stage", kCouleurMotifAbsenceProfesseurSans, kGenreMotifAdministratif));
    const uint32_t stage = NumeroCourant(UniteMotifsAbsenceProfesseur());
    EXPECT_EQ(UniteParTag(".MAP"), &UniteMotifsAbsenceProfesseur());
    AbsenceProfesseur a{};
    a.Motif = stage;
    a.PremierePlace = 3;
    a.DernierePlace = 4;
    ASSERT_TRUE(CreerAbsenceProfesseur(a));
    FluxBaseMemoire sortie;
    AbsencesProfesseursEnregistrer(sortie, nullptr);
    ASSERT_EQ(sortie.Octets().size(), 20u);
    EXPECT_EQ(LireU32(sortie.Octets().data() + 12), 2u) << "the reason's ident";
    const auto m = ApercuMotifAbsenceProfesseurDe(AbsenceProfesseurCourante().Motif);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Libelle, "Stage");
    EXPECT_EQ(m->Couleur, 0xFFFFu);
    EXPECT_EQ(m->Genre, kGenreMotifAdministratif);
    EXPECT_FALSE(ApercuMotifAbsenceProfesseurDe(0));
}

} // namespace
