// The general coefficients: their disk records in the three layouts, the refusals of a creation,
// the ordinary periods stored as period 1, 1.00 deleting a class's coefficient, and the search of
// the coefficient that applies to a service, a group's service included.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

// An Ident as the eight hex digits of its little-endian bytes.
std::string CoeHex(uint32_t v) {
    char t[9];
    std::snprintf(t, sizeof t, "%02X%02X%02X%02X", v & 0xFF, v >> 8 & 0xFF, v >> 16 & 0xFF, v >> 24);
    return t;
}

class CoefficientsGeneraux_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        PeriodesCreerParDefaut();
        // Idents far from record numbers, so that a mix-up shows.
        UniteClasses().Compteur() = 400;
        for (const char* nom : {"1A", "2B"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        }
        UniteMatieres().Compteur() = 300;
        for (const char* nom : {"FRANCAIS", "MATHS"}) {
            ASSERT_TRUE(CreerMatiere(nom, nom, 0, 0, false));
            matieres.push_back(StockageNumeroRecordCourant(UniteMatieres().Table()));
        }
        ASSERT_TRUE(PeriodesTrouverParNom(TraduireCle("TvlPeriodeBrevetBlanc")));
        brevetBlanc = StockageNumeroRecordCourant(UnitePeriodes().Table());
        ASSERT_GT(brevetBlanc, 6u);
    }
    void TearDown() override {
        ConversionEnCours = false;
        ModeTransfert = false;
        VersionFichierLu = VersionFichier{};
        AffichagePeriodes.Selection = SelectionPeriode{};
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    static uint32_t Ident(TUniteTable& u, uint32_t numero) {
        TPositionSauvee p(u.Table());
        return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
    }
    static std::vector<uint8_t> Ecrit() {
        FluxBaseMemoire sortie;
        CoefficientsGenerauxEnregistrer(sortie, nullptr);
        return sortie.Octets();
    }
    uint32_t Service(uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t pere = 0) {
        tvl::Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.Groupe = groupe;
        s.Pere = pere;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        return StockageNumeroRecordCourant(UniteServices().Table());
    }
    static void AllerService(uint32_t n) { ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), n)); }

    std::vector<uint32_t> classes, matieres;
    uint32_t brevetBlanc = 0;
};

// 2.00 is 0x0200, 1.50 0x0180.
TEST_F(CoefficientsGeneraux_, TroisDispositionsSurDisque) {
    const std::string m = CoeHex(Ident(UniteMatieres(), matieres[1])), c = CoeHex(Ident(UniteClasses(), classes[0]));
    const std::string p1 = CoeHex(Ident(UnitePeriodes(), 1)), pb = CoeHex(Ident(UnitePeriodes(), brevetBlanc));
    const struct {
        const char* Nom;
        VersionFichier Version;
        std::string Lu, Ecrit;
    } kCas[] = {
        {"28", {9, 0, 1, 6}, "07000000" + m + "00000000 00000000" + c + pb + "0002 AABB",
         "07000000" + m + "00000000 00000000" + c + pb + "0002 0000"},
        {"28 references inconnues", {8, 0, 0, 0}, "08000000 63000000 63000000 63000000 63000000 63000000 8001 0000",
         "08000000 00000000 00000000 00000000 00000000 00000000 8001 0000"},
        {"24", {7, 9, 9, 9}, "09000000" + m + "00000000 00000000" + c + "8001 FFFF",
         "09000000" + m + "00000000 00000000" + c + p1 + "8001 0000"},
        {"24 au seuil", {3, 0, 0, 0}, "0A000000" + m + "00000000 00000000" + c + "0002 0000",
         "0A000000" + m + "00000000 00000000" + c + p1 + "0002 0000"},
        {"20", {2, 9, 9, 9}, "0B000000" + m + "00000000" + c + "8001 0000",
         "0B000000" + m + "00000000 00000000" + c + p1 + "8001 0000"},
    };
    for (const auto& k : kCas) {
        SCOPED_TRACE(k.Nom);
        CoefficientsGenerauxDefinirTable();
        VersionFichierLu = k.Version;
        const std::vector<uint8_t> lu = essai::Hex(k.Lu.c_str());
        FluxBaseMemoire flux(lu);
        CoefficientsGenerauxCharger(flux, 1);
        EXPECT_EQ(flux.Position(), lu.size());
        ASSERT_EQ(CoefficientsGenerauxNombre(), 1u);
        EXPECT_EQ(Ecrit(), essai::Hex(k.Ecrit.c_str()));
    }
}

// The per-table file of a base older than 8.0.0.0 is registered with the 24-byte layout (never the
// 20-byte one), any other with the 28-byte one.
TEST_F(CoefficientsGeneraux_, FichierParTableSelonVersion) {
    const struct {
        VersionFichier Version;
        bool Conversion;
        uint32_t Taille;
    } kCas[] = {{{2, 0, 0, 0}, true, 24}, {{7, 9, 9, 9}, true, 24}, {{8, 0, 0, 0}, true, 28}, {{2, 0, 0, 0}, false, 28}};
    for (const auto& k : kCas) {
        SCOPED_TRACE(testing::Message() << k.Version.Majeure << "." << k.Version.Mineure << " " << k.Conversion);
        VersionFichierLu = k.Version;
        ConversionEnCours = k.Conversion;
        ReseauLibererRegistre();
        UniteCoefficientsGeneraux().DeclarerTable();
        EXPECT_EQ(UniteCoefficientsGeneraux().DispositionDeclaree().Taille, k.Taille);
    }
}

// A record cut short, or a count beyond the bytes, stops the load with the loader's message.
TEST_F(CoefficientsGeneraux_, ChargementTronque) {
    const struct {
        const char* Nom;
        std::string Octets;
        uint32_t Nombre;
    } kCas[] = {{"coupe", "07000000 00000000 00000000 00000000 0000", 1},
                {"compte", "07000000 00000000 00000000 00000000 00000000 00000000 0001 0000", 2}};
    for (const auto& k : kCas) {
        SCOPED_TRACE(k.Nom);
        CoefficientsGenerauxDefinirTable();
        FluxBaseMemoire flux(essai::Hex(k.Octets.c_str()));
        try {
            CoefficientsGenerauxCharger(flux, k.Nombre);
            ADD_FAILURE() << "no failure";
        } catch (const EChargementBase& e) {
            EXPECT_EQ(std::string(e.what()), "Table .COE : fichier tronqu\xE9");
        }
    }
}

// Two coefficients whose subject is unknown keep 0 there and would share a key: the second is
// dropped instead of stopping the load; a real duplicate still stops it.
TEST_F(CoefficientsGeneraux_, ReferencesInconnuesAuChargement) {
    const std::string c = CoeHex(Ident(UniteClasses(), classes[0]));
    const std::string m = CoeHex(Ident(UniteMatieres(), matieres[0]));
    const std::string p1 = CoeHex(Ident(UnitePeriodes(), 1));
    FluxBaseMemoire flux(essai::Hex(("01000000 63000000 00000000 00000000" + c + p1 + "0002 0000" +
                                    "02000000 64000000 00000000 00000000" + c + p1 + "0003 0000").c_str()));
    CoefficientsGenerauxCharger(flux, 2);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 1u);
    CoefficientsGenerauxDefinirTable();
    FluxBaseMemoire double_(essai::Hex(("01000000" + m + "00000000 00000000" + c + p1 + "0002 0000" + "02000000" + m +
                                       "00000000 00000000" + c + p1 + "0003 0000").c_str()));
    EXPECT_THROW(CoefficientsGenerauxCharger(double_, 2), EChargementBase);
}

TEST_F(CoefficientsGeneraux_, CreationsRefusees) {
    int journalises = 0;
    essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journalises; };
    // Period 3 is stored as period 1.
    ASSERT_TRUE(CoefficientGeneralCreer(matieres[0], 0, 0, classes[0], 0x0200, 3));
    EXPECT_EQ(CoefficientGeneralCourant().Periode, 1u);
    EXPECT_EQ(CoefficientGeneralCourant().Ident, 1u);
    ASSERT_TRUE(CoefficientGeneralCreer(matieres[0], 0, 0, classes[0], 0x0300, brevetBlanc));
    EXPECT_EQ(journalises, 2);
    const struct {
        const char* Nom;
        uint32_t Matiere, Simulation, Jeu, Classe, Periode;
    } kRefus[] = {
        {"meme cle, semestre", matieres[0], 0, 0, classes[0], 5},
        {"matiere inconnue", 99, 0, 0, classes[0], 1},
        {"sans matiere", 0, 0, 0, classes[0], 1},
        {"classe inconnue", matieres[1], 0, 0, 99, 1},
        {"periode inconnue", matieres[1], 0, 0, classes[0], 99},
        {"jeu inconnu", matieres[1], 0, 7, classes[0], 1},
        // Until simulations exist, any simulation is a missing one.
        {"simulation", matieres[1], 1, 0, 0, 1},
    };
    for (const auto& r : kRefus) {
        SCOPED_TRACE(r.Nom);
        EXPECT_FALSE(CoefficientGeneralCreer(r.Matiere, r.Simulation, r.Jeu, r.Classe, 0x0200, r.Periode));
        EXPECT_EQ(CompteurIdent(50), 2u);
        EXPECT_EQ(CoefficientsGenerauxNombre(), 2u);
        EXPECT_EQ(journalises, 2);
    }
    // A class not given is no missing class.
    EXPECT_TRUE(CoefficientGeneralCreer(matieres[1], 0, 0, 0, 0x0200, 1));
}

// The services screen's coefficient of a class, through the marks' port slot: 1.00 deletes the
// record, and the service then weighs 1.00; the period is that of the selection, normalised.
TEST_F(CoefficientsGeneraux_, UnDeSupprimeLeCoefficient) {
    const uint32_t fr = Service(matieres[0], classes[0], 0);
    AllerService(fr);
    ServiceAffecterCoefficientClasse(0x0200, 2);
    ASSERT_EQ(CoefficientsGenerauxNombre(), 1u);
    EXPECT_EQ(CoefficientGeneralDuService(0, 0, 4), 0x0200) << "a semester reads period 1";
    EXPECT_EQ(CoefficientGeneralDuService(0, 0, brevetBlanc), kNoteUn);
    ServiceAffecterCoefficientClasse(0x0180, 3);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 1u);
    EXPECT_EQ(CoefficientGeneralDuService(0, 0, 1), 0x0180);
    ServiceAffecterCoefficientClasse(kNoteUn, 1);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 0u);
    EXPECT_FALSE(CoefficientGeneralChercher(0, 0, 1));
    EXPECT_EQ(CoefficientGeneralDuService(0, 0, 1), kNoteUn);
    // The set-aware form follows the selection's period: a mock exam has coefficients of its own.
    AffichagePeriodes.Selection.Periode = brevetBlanc;
    AllerService(fr);
    ServiceAffecterCoefficientGeneral(0, 0x0400);
    ASSERT_EQ(CoefficientsGenerauxNombre(), 1u);
    EXPECT_EQ(CoefficientGeneralCourant().Periode, brevetBlanc);
    EXPECT_EQ(CoefficientGeneralDuService(0, 0, brevetBlanc), 0x0400);
    ServiceAffecterCoefficientGeneral(0, kNoteUn);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 0u);
    ServiceAffecterCoefficientGeneral(0, kNoteUn);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 0u) << "1.00 is never stored";
}

// A group's service reads the coefficient its classes share; classes that differ give 1.00.
TEST_F(CoefficientsGeneraux_, ServiceDeGroupe) {
    ASSERT_TRUE(GroupesCreer("Latin"));
    const uint32_t latin = StockageNumeroRecordCourant(UniteGroupes().Table());
    const uint32_t groupe = Service(matieres[1], 0, latin);
    Service(matieres[1], classes[0], latin, ServiceIdent(groupe));
    Service(matieres[1], classes[1], latin, ServiceIdent(groupe));
    const struct {
        const char* Nom;
        TNote Classe1, Classe2;
        bool Trouve;
        TNote Lu;
    } kCas[] = {{"aucun", kNoteUn, kNoteUn, false, kNoteUn},
                {"differents", 0x0200, 0x0300, false, kNoteUn},
                {"un seul", 0x0200, kNoteUn, false, kNoteUn},
                {"partages", 0x0200, 0x0200, true, 0x0200}};
    for (const auto& k : kCas) {
        SCOPED_TRACE(k.Nom);
        ASSERT_TRUE(EcrireCoefficientGeneralClasse(classes[0], matieres[1], 1, k.Classe1));
        ASSERT_TRUE(EcrireCoefficientGeneralClasse(classes[1], matieres[1], 1, k.Classe2));
        AllerService(groupe);
        EXPECT_EQ(CoefficientGeneralChercher(0, 0, 2), k.Trouve);
        EXPECT_EQ(CoefficientGeneralDuService(0, 0, 2), k.Lu);
        EXPECT_EQ(StockageNumeroRecordCourant(UniteServices().Table()), groupe) << "the services' cursor kept";
    }
    // A group's service has no class of its own: a coefficient given to it creates no record that
    // no search would ever find.
    ASSERT_TRUE(EcrireCoefficientGeneralClasse(classes[0], matieres[1], 1, kNoteUn));
    ASSERT_TRUE(EcrireCoefficientGeneralClasse(classes[1], matieres[1], 1, kNoteUn));
    AllerService(groupe);
    ServiceAffecterCoefficientGeneral(0, 0x0500);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 0u);
}

// A teacher's file brings only the coefficients of a simulation with an owner: none while there
// are no simulations.
TEST_F(CoefficientsGeneraux_, FusionNeCreeRien) {
    const std::string m = CoeHex(Ident(UniteMatieres(), matieres[0])), c = CoeHex(Ident(UniteClasses(), classes[0]));
    ModeTransfert = true;
    FluxBaseMemoire flux(essai::Hex(("07000000" + m + "00000000 00000000" + c + CoeHex(1) + "0002 0000").c_str()));
    CoefficientsGenerauxCharger(flux, 1);
    EXPECT_EQ(flux.Position(), 28u);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 0u);
    EXPECT_EQ(CompteurIdent(50), 0u);
}

// The class's and the subject's coefficients go when the class or the subject is deleted; the
// walks by class, subject and period see their own.
TEST_F(CoefficientsGeneraux_, ParcoursEtSuppressions) {
    ASSERT_TRUE(CoefficientGeneralCreer(matieres[0], 0, 0, classes[0], 0x0200, 1));
    ASSERT_TRUE(CoefficientGeneralCreer(matieres[1], 0, 0, classes[0], 0x0300, brevetBlanc));
    ASSERT_TRUE(CoefficientGeneralCreer(matieres[1], 0, 0, classes[1], 0x0400, 1));
    auto compter = [](bool (*parcours)(uint32_t, RappelCoefficientGeneral, void*), uint32_t n) {
        uint32_t k = 0;
        parcours(n, RappelCompter, &k);
        return k;
    };
    EXPECT_EQ(compter(ClasseParcourirCoefficientsGenerauxDe, classes[0]), 2u);
    EXPECT_EQ(compter(MatiereParcourirCoefficientsGenerauxDe, matieres[1]), 2u);
    EXPECT_EQ(compter(PeriodeParcourirCoefficientsGenerauxDe, 1), 2u);
    EXPECT_EQ(compter(PeriodeParcourirCoefficientsGenerauxDe, brevetBlanc), 1u);
    PeriodeSupprimerCoefficientsGeneraux(brevetBlanc);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 2u);
    ClasseSupprimerCoefficientsGeneraux(classes[0]);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 1u);
    MatiereSupprimerCoefficientsGeneraux(matieres[1]);
    EXPECT_EQ(CoefficientsGenerauxNombre(), 0u);
}

} // namespace
