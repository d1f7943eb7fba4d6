// The period/level links: their disk record, the default links, the refusals of a creation, and
// whether a restricted period applies to a class or a group.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/services/CrochetsServices.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/OctetsHex.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"

using namespace tvl;

namespace {

// Gives the four bytes of v in little-endian order, as they stand in the disk record: 7 becomes
// "07000000". The buffer holds eight digits and the terminating zero, so each byte is masked to
// keep its field at two digits.
std::string RnpHex(uint32_t v) {
    char t[9];
    std::snprintf(t, sizeof t, "%02X%02X%02X%02X", v & 0xFF, v >> 8 & 0xFF, v >> 16 & 0xFF, v >> 24);
    return t;
}

// Each test starts from a base holding the default periods, levels and groups, but no period/level
// link: SetUp leaves those to the tests. The members hold record numbers, which are what the link
// functions take; the disk record holds Idents instead, obtained through Ident().
class RelationsPeriodeNiveau_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        PeriodesCreerParDefaut();
        CreerNiveauxParDefaut();
        CreerGroupesParDefaut();
        // A successful search leaves its record current, so each number must be read before the
        // next search in the same table moves on.
        ASSERT_TRUE(NiveauxTrouverTroisieme());
        troisieme = StockageNumeroRecordCourant(UniteNiveaux().Table());
        ASSERT_TRUE(NiveauxTrouverTerminale());
        terminale = StockageNumeroRecordCourant(UniteNiveaux().Table());
        ASSERT_TRUE(NiveauxTrouverParNom("4EME"));
        quatrieme = StockageNumeroRecordCourant(UniteNiveaux().Table());
        brevetBlanc = Periode("TvlPeriodeBrevetBlanc");
        bacBlanc = Periode("TvlPeriodeBacBlanc");
        horsPeriode = Periode("TvlPeriodeHorsPeriode");
    }
    void TearDown() override {
        // Also reset here because an exception leaving the merge load would skip the test's own
        // reset, and the flag is global, so later tests would load in transfer mode.
        ModeTransfert = false;
        essai::RendreBase();
    }
    // Looks a period up by its translated name. EXPECT is used in these helpers because the ASSERT
    // macros return without a value and cannot compile in a function that returns one; a failed
    // search is reported and the current number is still returned.
    static uint32_t Periode(const char* cle) {
        EXPECT_TRUE(PeriodesTrouverParNom(TraduireCle(cle))) << cle;
        return StockageNumeroRecordCourant(UnitePeriodes().Table());
    }
    // Reads the second 32-bit word of the record in the table's buffer, which is filled by moving
    // to that record first. Gives 0 if the record cannot be reached.
    static uint32_t Ident(TUniteTable& u, uint32_t numero) {
        TPositionSauvee p(u.Table());
        return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
    }
    static uint32_t Classe(const std::string& nom, uint32_t niveau) {
        EXPECT_TRUE(CreerClasse(nom));
        // A class named after a level may have it already.
        if (ClasseCourante().Niveau != niveau) {
            EXPECT_TRUE(ModifierNiveauClasse(niveau));
        }
        EXPECT_EQ(ClasseCourante().Niveau, niveau);
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
    // Creates a pupil and places him in the class from date 0 to kDateMax, so that no date limit
    // affects the results. Returns the pupil's record number.
    static uint32_t EleveDans(const std::string& nom, uint32_t classe) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        const uint32_t n = StockageNumeroRecordCourant(UniteEleves().Table());
        EXPECT_TRUE(CreerRelationClasseEleve(classe, n, 0, kDateMax));
        return n;
    }
    // An empty list is allowed and gives a group without pupils, a case the exclusion test needs.
    static uint32_t Groupe(const std::string& nom, const std::vector<uint32_t>& eleves) {
        EXPECT_TRUE(GroupesCreer(nom));
        const uint32_t g = StockageNumeroRecordCourant(UniteGroupes().Table());
        for (uint32_t e : eleves) EXPECT_TRUE(GroupeAjouterEleve(e, g, 0, kDateMax));
        return g;
    }

    uint32_t troisieme = 0, terminale = 0, quatrieme = 0, brevetBlanc = 0, bacBlanc = 0, horsPeriode = 0;
};

TEST_F(RelationsPeriodeNiveau_, DisqueEtChargement) {
    const std::string n = RnpHex(Ident(UniteNiveaux(), troisieme)), p = RnpHex(Ident(UnitePeriodes(), brevetBlanc));
    // A record is 12 bytes: its own Ident, the level's Ident, then the period's. In the second
    // case the level 0x63 matches none: the record is still kept and counted, but its level is
    // written back as 0.
    const struct {
        const char* Nom;
        std::string Lu, Ecrit;
    } kCas[] = {{"12", "07000000" + n + p, "07000000" + n + p}, {"niveau inconnu", "08000000 63000000" + p, "08000000 00000000" + p}};
    for (const auto& k : kCas) {
        SCOPED_TRACE(k.Nom);
        // Empties the table so that each case counts only the record it loads.
        RelationsPeriodeNiveauDefinirTable();
        FluxBaseMemoire flux(essai::Hex(k.Lu.c_str()));
        RelationsPeriodeNiveauCharger(flux, 1);
        ASSERT_EQ(RelationsPeriodeNiveauNombre(), 1u);
        FluxBaseMemoire sortie;
        RelationsPeriodeNiveauEnregistrer(sortie, nullptr);
        EXPECT_EQ(sortie.Octets(), essai::Hex(k.Ecrit.c_str()));
    }
    // A teacher's file never brings links: read past, nothing kept.
    RelationsPeriodeNiveauDefinirTable();
    ModeTransfert = true;
    FluxBaseMemoire fusion(essai::Hex(("09000000" + n + p).c_str()));
    RelationsPeriodeNiveauCharger(fusion, 1);
    // The 12 bytes must be consumed even though the link is dropped, otherwise whatever follows in
    // the stream would be read from the wrong place.
    EXPECT_EQ(fusion.Position(), 12u);
    EXPECT_EQ(RelationsPeriodeNiveauNombre(), 0u);
    ModeTransfert = false;
    // Ten bytes for a 12-byte record: the cut falls inside the period's Ident. Transfer mode is
    // off again, so this is an ordinary load.
    FluxBaseMemoire coupe(essai::Hex("09000000 00000000 0000"));
    try {
        RelationsPeriodeNiveauCharger(coupe, 1);
        ADD_FAILURE() << "no failure";
    } catch (const EChargementBase& e) {
        // The accented letter is the single byte E9, not a UTF-8 sequence.
        EXPECT_EQ(std::string(e.what()), "Table .RNP : fichier tronqu\xE9");
    }
}

TEST_F(RelationsPeriodeNiveau_, LiensParDefautEtRefus) {
    RelationsPeriodeNiveauCreerParDefaut();
    EXPECT_EQ(RelationsPeriodeNiveauNombre(), 2u);
    EXPECT_TRUE(RelationPeriodeNiveauEstParDefaut(brevetBlanc, troisieme));
    EXPECT_TRUE(RelationPeriodeNiveauEstParDefaut(bacBlanc, terminale));
    RelationsPeriodeNiveauCreerParDefaut();
    EXPECT_EQ(RelationsPeriodeNiveauNombre(), 2u) << "made once";
    // The counter still equals the number of links, so the second call used up no Ident.
    EXPECT_EQ(CompteurIdent(147), 2u);
    // A third link, on a period that already has a default one: being a default depends on the
    // pair, not on the period alone.
    ASSERT_TRUE(RelationPeriodeNiveauCreer(brevetBlanc, quatrieme));
    EXPECT_FALSE(RelationPeriodeNiveauEstParDefaut(brevetBlanc, quatrieme));
    EXPECT_FALSE(RelationPeriodeNiveauEstParDefaut(bacBlanc, troisieme)) << "no such link";
    const struct {
        const char* Nom;
        uint32_t Periode, Niveau;
    } kRefus[] = {{"existant", brevetBlanc, troisieme}, {"periode inconnue", 99, troisieme}, {"niveau inconnu", brevetBlanc, 99},
                  {"sans periode", 0, troisieme},       {"sans niveau", brevetBlanc, 0}};
    for (const auto& k : kRefus) {
        SCOPED_TRACE(k.Nom);
        EXPECT_FALSE(RelationPeriodeNiveauCreer(k.Periode, k.Niveau));
        // A refused creation must leave both the Ident counter and the number of links at 3.
        EXPECT_EQ(CompteurIdent(147), 3u);
        EXPECT_EQ(RelationsPeriodeNiveauNombre(), 3u);
    }
    // The result reads backwards: false means a link was removed, true that there was none to
    // remove. The two calls therefore only pass in this order.
    EXPECT_FALSE(RelationPeriodeNiveauRetirer(brevetBlanc, quatrieme)) << "deleted";
    EXPECT_TRUE(RelationPeriodeNiveauRetirer(brevetBlanc, quatrieme)) << "none left";
    EXPECT_EQ(RelationsPeriodeNiveauNombre(), 2u);
    // Without the brevet's level, only the mock bac is linked.
    RelationsPeriodeNiveauDefinirTable();
    // The deletion takes no number and acts on the current record, so the cursor must be on the
    // level first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteNiveaux().Table(), troisieme));
    ASSERT_TRUE(StockageSupprimerRecord(UniteNiveaux().Table()));
    RelationsPeriodeNiveauCreerParDefaut();
    ASSERT_EQ(RelationsPeriodeNiveauNombre(), 1u);
    EXPECT_TRUE(RelationPeriodeNiveauChercher(bacBlanc, terminale));
    std::string texte;
    // The label is built for the current period, which must be selected beforehand.
    ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), bacBlanc));
    PeriodeLibelleNiveaux(texte);
    EXPECT_EQ(texte, TraduireCle("TvlNiveauTERM"));
}

// The mock brevet restricted to the brevet's level: a class or a group of that level is concerned,
// another is not, a group of both is partly; an unrestricted period concerns everybody.
TEST_F(RelationsPeriodeNiveau_, ExclusionDesClassesEtGroupes) {
    // This single link is what makes the mock brevet restricted; horsPeriode and period 2 have
    // none and so exclude nobody.
    ASSERT_TRUE(RelationPeriodeNiveauCreer(brevetBlanc, troisieme));
    const uint32_t c3a = Classe("3A", troisieme), c3b = Classe("3B", troisieme), c4a = Classe("4A", quatrieme);
    const uint32_t a = EleveDans("ALPHA", c3a), b = EleveDans("BETA", c3b), c = EleveDans("GAMMA", c4a);
    const uint32_t troisiemes = Groupe("G3", {a, b}), mixte = Groupe("GM", {a, c}), quatriemes = Groupe("G4", {c}),
                   vide = Groupe("GV", {});
    // Attendu is 0 when the period applies, 1 when it is excluded, kExclusionPartielle in between.
    // A group without pupils is partial for a restricted period, yet 0 for an unrestricted one.
    const struct {
        const char* Nom;
        uint32_t Periode, Classe, Groupe, Attendu;
    } kCas[] = {
        {"classe du niveau", brevetBlanc, c3a, 0, 0},
        {"classe d'un autre niveau", brevetBlanc, c4a, 0, 1},
        {"groupe du niveau", brevetBlanc, 0, troisiemes, 0},
        {"groupe mixte", brevetBlanc, 0, mixte, kExclusionPartielle},
        {"groupe d'un autre niveau", brevetBlanc, 0, quatriemes, 1},
        {"groupe sans eleve", brevetBlanc, 0, vide, kExclusionPartielle},
        {"periode sans niveau", horsPeriode, c4a, 0, 0},
        {"periode sans niveau, groupe", horsPeriode, 0, vide, 0},
        {"trimestre", 2, c4a, 0, 0},
    };
    for (const auto& k : kCas) {
        SCOPED_TRACE(k.Nom);
        // Each case fills either Classe or Groupe; a class of 0 sends the case to the group
        // function.
        EXPECT_EQ(k.Classe ? PeriodeExclutClasse(k.Periode, k.Classe) : PeriodeExclutGroupe(k.Periode, k.Groupe), k.Attendu);
    }
    EXPECT_FALSE(NotesDonnees.PeriodeExclutClasse(brevetBlanc, c3a));
    EXPECT_TRUE(NotesDonnees.PeriodeExclutClasse(brevetBlanc, c4a));
    // By positions in the name order: the class 4A and the group of both.
    const uint32_t position4A = StockagePositionDuRecord(UniteClasses().Table(), c4a, 2);
    const uint32_t positionGM = StockagePositionDuRecord(UniteGroupes().Table(), mixte, 2);
    // Takes positions in the sorted list, not record numbers, with 0 for the one of class or group
    // that is not meant.
    EXPECT_EQ(PeriodeExclut(brevetBlanc, position4A, 0), 1u);
    EXPECT_EQ(PeriodeExclut(brevetBlanc, 0, positionGM), kExclusionPartielle);
    // Linking the mixed group's levels: each class's, the one there already counting as made.
    ASSERT_TRUE(PeriodeAjouterNiveaux(0, positionGM, brevetBlanc));
    // GM has pupils from 3A and 4A. The first level was already linked and the second has just
    // been added, so the answer goes from partial to 0.
    EXPECT_EQ(PeriodeExclutGroupe(brevetBlanc, mixte), 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), brevetBlanc));
    LongSet niveaux{};
    LongSetInitialiser(niveaux);
    PeriodeCollecterNiveaux(niveaux);
    // The two levels are those of 3A and 4A: the link that already existed was not doubled.
    EXPECT_EQ(niveaux.Nombre, 2u);
    LongSetLiberer(niveaux);
}

// A period deleted takes its links and its general coefficients, even without any link.
TEST_F(RelationsPeriodeNiveau_, SuppressionDUnePeriode) {
    // The class is created once and serves both passes: "Examen" is deleted with a link,
    // "Concours" without one.
    const uint32_t classe = Classe("3A", troisieme);
    ASSERT_TRUE(CreerMatiere("MATHS", "MATHS", 0, 0, false));
    const uint32_t maths = StockageNumeroRecordCourant(UniteMatieres().Table());
    for (const char* nom : {"Examen", "Concours"}) {
        SCOPED_TRACE(nom);
        ASSERT_TRUE(CreerPeriode(nom, MotGenre(0, 0), true));
        const uint32_t periode = StockageNumeroRecordCourant(UnitePeriodes().Table());
        if (std::string(nom) == "Examen") {
            ASSERT_TRUE(RelationPeriodeNiveauCreer(periode, troisieme));
        }
        // Two coefficients differing in period: this one must go with the deleted period, the
        // next, on period 1, must survive.
        ASSERT_TRUE(CoefficientGeneralCreer(maths, 0, 0, classe, 0x0200, periode));
        ASSERT_TRUE(CoefficientGeneralCreer(maths, 0, 0, classe, 0x0300, 1));
        // SupprimerPeriode acts on the current period, so the cursor is put back on the new one
        // just before.
        ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), periode));
        SupprimerPeriode();
        ASSERT_FALSE(PeriodeExiste(periode));
        EXPECT_EQ(RelationsPeriodeNiveauNombre(), 0u);
        EXPECT_EQ(CoefficientsGenerauxNombre(), 1u) << "the ordinary periods' coefficient stays";
        // Removes the surviving coefficient so that the next pass starts from none and again
        // expects exactly 1.
        ClasseSupprimerCoefficientsGeneraux(classe);
    }
}

} // namespace
