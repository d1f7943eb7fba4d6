// The outside absence program's movements imported from a folder the test writes: what they make,
// a second import that makes nothing, the write-back read again, movements refused one by one and
// a damaged file that leaves the base and the file as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "EssaiDBase.h"
#include "EssaiQuinzaine.h"
#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/LectureDBase.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/ExportProgrammeAbsences.h"
#include "tables/viescolaire/MouvementsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using mvtQ = essai::Quinzaine;
namespace fs = std::filesystem;

const std::vector<essai::dbfChamp> kMvtChamps = {{"ID_MVT", 'N', 8},  {"DATE_MVT", 'D', 8}, {"HEURE_MVT", 'C', 12}, {"ID_PROF", 'N', 8},
                                                 {"ID_ELEVE", 'N', 8}, {"ID_SDEB", 'N', 8}, {"ID_SFIN", 'N', 8},    {"TYPE", 'C', 1},
                                                 {"HEURE_RET", 'C', 12}, {"TRAITE", 'N', 1}};

std::string OctetsMvt(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class MouvementsAbsences_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        dossier = fs::temp_directory_path() / ("tvl-mouvements-" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        durand = Eleve_("DURAND");
        martin = Eleve_("MARTIN");
    }
    void TearDown() override {
        fs::remove_all(dossier);
        essai::RendreBase();
    }
    static uint32_t Eleve_(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static std::string Ident(uint32_t eleve) { return std::to_string(LireEnregistrement<Eleve>(eleve)->Ident); }
    void Fichier(const std::vector<std::vector<std::string>>& lignes) {
        const auto o = essai::dbfOctets(kMvtChamps, lignes);
        std::ofstream f(dossier / "COBA_MVT.DBF", std::ios::binary);
        f.write(reinterpret_cast<const char*>(o.data()), std::streamsize(o.size()));
    }
    // "start-end" of each absence of the pupil, by start.
    static std::string Absences(uint32_t eleve) {
        std::string s;
        ParcourirNumeros(UniteAbsences().Table(), [&] {
            const Absence& a = AbsenceCourante();
            if (a.Eleve == eleve) s += (s.empty() ? "" : " ") + std::to_string(a.PlaceDebut) + "-" + std::to_string(a.PlaceFin);
            return false;
        });
        return s;
    }
    static std::string P(int jour, int creneau) { return std::to_string(mvtQ::Place(jour, creneau)); }

    mvtQ quinzaine;
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    fs::path dossier;
    uint32_t durand = 0, martin = 0;
};

} // namespace

// Overlapping movements, an absence over two existing ones, pupil ident 0, a day outside the year,
// "S", a lateness; imported twice, the second run creates nothing; the file comes back processed.
TEST_F(MouvementsAbsences_, DeuxImportsNeDoublentRien) {
    // two absences of MARTIN on the 21st that a movement spanning both would join
    for (int c : {0, 2}) {
        Absence a;
        AbsenceInitialiserEnregistrement(a);
        a.Eleve = martin;
        a.PlaceDebut = a.PlaceFin = mvtQ::Place(21, c);
        ASSERT_TRUE(AbsenceCreerEnregistrement(a, false));
    }
    const std::string d = Ident(durand), m = Ident(martin);
    Fichier({{"1", "20260914", "08h00", "0", d, "1", "2", "A", "", "0"},
             {"2", "20260914", "09h00", "0", d, "2", "3", "A", "", "0"},  // overlaps the first: widened
             {"3", "20260921", "08h00", "0", m, "1", "4", "A", "", "0"},  // over two absences: nothing
             {"4", "20260915", "08h00", "0", "0", "1", "1", "A", "", "0"},
             {"5", "20300915", "08h00", "0", d, "1", "1", "A", "", "0"},
             {"6", "20260916", "08h00", "0", d, "1", "1", "S", "", "0"},
             {"7", "20260917", "09h00", "0", d, "2", "2", "R", "09h10", "0"}});
    BilanMouvementsAbsences b = ImporterMouvementsAbsences(dossier.string());
    ASSERT_TRUE(b.Reussi) << b.Message;
    EXPECT_EQ(b.Absences, 2u);
    EXPECT_EQ(b.Retards, 1u);
    EXPECT_EQ(b.Message, TexteBilanImportAbsences(2, 1));
    EXPECT_EQ(Absences(durand), P(14, 0) + "-" + P(14, 2));
    EXPECT_EQ(Absences(martin), P(21, 0) + "-" + P(21, 0) + " " + P(21, 2) + "-" + P(21, 2));
    EXPECT_EQ(RetardsNombre(), 1u);

    // the file written back: every movement processed, the former file as ".BAK"
    FichierDBase lu;
    ASSERT_TRUE(lu.Ouvrir((dossier / "COBA_MVT.DBF").string())) << lu.Erreur();
    EXPECT_EQ(lu.NombreEnregistrements(), 7);
    lu.Parcourir([](const FichierDBase& e) {
        EXPECT_EQ(e.LireNombre("TRAITE"), 1) << e.LireNombre("ID_MVT");
        return false;
    });
    EXPECT_TRUE(fs::exists(dossier / "COBA_MVT.BAK"));

    // The same file again, even with its movements not marked: nothing new.
    Fichier({{"1", "20260914", "08h00", "0", d, "1", "2", "A", "", "0"}, {"2", "20260914", "09h00", "0", d, "2", "3", "A", "", "0"},
             {"7", "20260917", "09h00", "0", d, "2", "2", "R", "09h10", "0"}});
    b = ImporterMouvementsAbsences(dossier.string());
    ASSERT_TRUE(b.Reussi);
    EXPECT_EQ(b.Absences, 0u);
    EXPECT_EQ(b.Retards, 0u);
    EXPECT_EQ(Absences(durand), P(14, 0) + "-" + P(14, 2));
    EXPECT_EQ(RetardsNombre(), 1u);
}

// Movements already processed are passed over, whatever they say.
TEST_F(MouvementsAbsences_, MouvementsTraitesSautes) {
    Fichier({{"1", "20260914", "08h00", "0", Ident(durand), "1", "2", "A", "", "1"}});
    const BilanMouvementsAbsences b = ImporterMouvementsAbsences(dossier.string());
    ASSERT_TRUE(b.Reussi);
    EXPECT_EQ(AbsencesNombre(), 0u);
}

// Idents and slots out of range are refused one by one and listed; the others are taken; the
// refused ones come back not processed.
TEST_F(MouvementsAbsences_, MouvementsHorsBornesRefuses) {
    const std::string d = Ident(durand);
    Fichier({{"1", "20260914", "", "0", "-3", "1", "1", "A", "", "0"},
             {"2", "20260914", "", "0", "1.5", "1", "1", "A", "", "0"},
             {"3", "20260914", "", "0", d, "0", "1", "A", "", "0"},
             {"4", "20260914", "", "0", d, "3", "9", "A", "", "0"},
             {"5", "20260914", "", "0", d, "3", "2", "A", "", "0"},
             {"6", "20260915", "", "0", d, "4", "4", "A", "", "0"}});
    const BilanMouvementsAbsences b = ImporterMouvementsAbsences(dossier.string());
    ASSERT_TRUE(b.Reussi) << b.Message;
    EXPECT_EQ(b.Absences, 1u);
    EXPECT_EQ(Absences(durand), P(15, 3) + "-" + P(15, 3));
    ASSERT_EQ(b.Refuses.size(), 5u);
    EXPECT_EQ(b.Refuses[0], FormaterTexte(TraduireCle("TvlImportAbsenceMouvementIdentRefuse_S"), {"1"}));
    EXPECT_EQ(b.Refuses[2], FormaterTexte(TraduireCle("TvlImportAbsenceMouvementPlacesRefusees_S"), {"3"}));
    EXPECT_NE(b.Message.find(b.Refuses[4]), std::string::npos);
    FichierDBase lu;
    ASSERT_TRUE(lu.Ouvrir((dossier / "COBA_MVT.DBF").string()));
    std::vector<double> traites;
    lu.Parcourir([&](const FichierDBase& e) { return traites.push_back(e.LireNombre("TRAITE")), false; });
    EXPECT_EQ(traites, (std::vector<double>{0, 0, 0, 0, 0, 1}));
}

// A damaged file: the reader's message after the import's, the base unchanged, the file not
// written back.
TEST_F(MouvementsAbsences_, FichierEndommage) {
    struct Cas {
        const char* Nom;
        std::vector<uint8_t> Octets;
    };
    auto bon = essai::dbfOctets(kMvtChamps, {{"1", "20260914", "", "0", Ident(durand), "1", "1", "A", "", "0"},
                                             {"2", "20260914", "", "0", Ident(durand), "x1", "2", "A", "", "0"}});
    auto tronque = essai::dbfOctets(kMvtChamps, {{"1", "20260914", "", "0", Ident(durand), "1", "1", "A", "", "0"}});
    tronque.resize(tronque.size() - 20);
    for (const Cas& c : {Cas{"a slot that is not a number", bon}, Cas{"a file cut short", tronque}}) {
        SCOPED_TRACE(c.Nom);
        {
            std::ofstream f(dossier / "COBA_MVT.DBF", std::ios::binary);
            f.write(reinterpret_cast<const char*>(c.Octets.data()), std::streamsize(c.Octets.size()));
        }
        const std::string avant = OctetsMvt(dossier / "COBA_MVT.DBF");
        const BilanMouvementsAbsences b = ImporterMouvementsAbsences(dossier.string());
        EXPECT_FALSE(b.Reussi);
        EXPECT_EQ(b.Message.rfind(TraduireCle("TvlImportAbsenceEchec") + "\r\n", 0), 0u) << b.Message;
        EXPECT_GT(b.Message.size(), TraduireCle("TvlImportAbsenceEchec").size() + 2) << "the reader says why";
        EXPECT_EQ(AbsencesNombre(), 0u);
        EXPECT_EQ(OctetsMvt(dossier / "COBA_MVT.DBF"), avant);
        EXPECT_FALSE(fs::exists(dossier / "COBA_MVT.BAK"));
    }
}

// The five files for the outside program: a pupil without group ends on a comma, a comma inside a
// name becomes a blank and is listed, so that no column moves.
TEST_F(MouvementsAbsences_, FichiersPourLeProgramme) {
    Eleve e = *LireEnregistrement<Eleve>(martin);
    e.Prenom.Affecter("Anne, Marie");
    e.DateNaissance = EncoderDate(2012, 5, 6);
    ASSERT_TRUE(SurEleve(martin, [&] { EXPECT_TRUE(UniteEleves().Modifier(&e, CM_MODIFIER_ELEVE)); }));
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Paul"));
    const uint32_t prof = LireEnregistrement<Professeur>(StockageNumeroRecordCourant(UniteProfesseurs().Table()))->Ident;
    const ExportARD x = PreparerExportARD();
    ASSERT_EQ(x.Fichiers.size(), 5u);
    EXPECT_EQ(x.Fichiers[0].Nom, "EXP_ELEV.txt");
    EXPECT_EQ(x.Fichiers[0].Contenu, Ident(durand) + ",DURAND,,,,,\r\n" + Ident(martin) + ",MARTIN,Anne  Marie," +
                                         DateEnTexteCourt(EncoderDate(2012, 5, 6)) + ",,,\r\n");
    ASSERT_EQ(x.NomsCorriges.size(), 1u);
    EXPECT_NE(x.NomsCorriges[0].find("Anne, Marie"), std::string::npos);
    EXPECT_EQ(x.Fichiers[1].Contenu, std::to_string(prof) + ",DUPONT,Paul\r\n");
    EXPECT_EQ(x.Fichiers[2].Nom, "EXP_HEU.txt");
    EXPECT_EQ(x.Fichiers[2].Contenu, "1,08h00,09h00\r\n2,09h00,10h00\r\n3,10h00,11h00\r\n4,11h00,12h00\r\n");
    EXPECT_EQ(x.Fichiers[3].Contenu, "");
    EXPECT_EQ(x.Fichiers[4].Contenu, "");
}
