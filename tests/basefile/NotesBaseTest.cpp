// The pupils' marks in the whole-base file: written and read back with their idents and references,
// and a file whose marks are cut short refused with the loader's message, the file left as it was.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GardesPorts.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "tables/Referentiels.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlNotesDEleve.h"

using namespace tvl;

namespace {

std::vector<uint8_t> LireToutNde(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}
void EcrireToutNde(const std::string& chemin, const std::vector<uint8_t>& o) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(o.data()), std::streamsize(o.size()));
}

class NotesBase : public ::testing::Test {
protected:
    essai::GardesPortsBase ports_;
    void SetUp() override {
        ASSERT_TRUE(dossier_.isValid());
        ReinitialiserCrochetsTables();
        LibererTables();
        InitialiserEnteteBase();
        InitialiserChargementBase();
        OuvertureChargement = {};
        InitialiserEcritureBase();
        OuvertureEcriture = {};
        HorlogeBase.Maintenant = [] { return 46000.5; };
        ancien_ = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages_.push_back(t);
            return 1;
        };
        OuvertureChargement.FermerBase = [] { LibererTables(); };
        DefinirTables();
    }
    void TearDown() override {
        ProcAfficherMessage = ancien_;
        LibererTables();
        InitialiserEcritureBase();
        InitialiserChargementBase();
        InitialiserEnteteBase();
        ReinitialiserEtatBase();
    }
    std::string Chemin(const std::string& nom) const { return dossier_.path().toStdString() + "/" + nom; }
    // Two pupils and two tests (the tests table's placeholder), idents apart from record numbers;
    // three marks.
    static void Remplir() {
        UniteEleves().Compteur() = 300;
        for (const char* nom : {"DURAND", "MARTIN"}) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(nom);
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        }
        TUniteTable& d = *UniteParTag(".DEV");
        d.Compteur() = 700;
        std::vector<uint8_t> m(d.Description().TailleMemoire);
        for (int i = 0; i < 2; ++i) {
            d.InitialiserEnregistrement(m.data());
            ASSERT_TRUE(d.Creer(m.data(), d.Commande(1, 0)));
        }
        ASSERT_TRUE(NoteDEleveCreer(0x0C32, 1, 1, false));
        ASSERT_TRUE(NoteDEleveCreer(kNoteAbsent, 2, 1, false));
        ASSERT_TRUE(NoteDEleveCreer(0x1400, 2, 2, false));
    }
    // "ident:pupil ident:test ident:mark" in ident order.
    static std::string Notes() {
        std::string s;
        UniteNotesDEleve().Parcourir(1, [&] {
            const NoteDEleve& n = NoteDEleveCourante();
            uint32_t eleve = 0, devoir = 0;
            SurEnregistrement(UniteEleves(), n.Eleve, [&] { eleve = EleveCourant().Ident; });
            TUniteTable& d = *UniteParTag(".DEV");
            SurEnregistrement(d, n.Devoir, [&] { devoir = reinterpret_cast<const uint32_t*>(d.Tampon())[1]; });
            s += std::to_string(n.Ident) + ":" + std::to_string(eleve) + ":" + std::to_string(devoir) + ":" + std::to_string(n.Note) + " ";
            return false;
        });
        return s;
    }
    QTemporaryDir dossier_;
    std::vector<std::string> messages_;
    decltype(ProcAfficherMessage) ancien_;
};

TEST_F(NotesBase, EcritesEtRelues) {
    Remplir();
    const std::string ecrites = Notes();
    ASSERT_EQ(ecrites, "1:301:701:3122 2:302:701:65533 3:302:702:5120 ");
    ASSERT_TRUE(EnregistrerFichierBase(Chemin("Ecole.TVL"), false));
    LibererTables();
    InitialiserEnteteBase();
    ASSERT_TRUE(LireFichierBase(Chemin("Ecole.TVL"))) << (messages_.empty() ? "" : messages_[0]);
    EXPECT_EQ(Notes(), ecrites);
    // The counter is above the idents read: a new mark takes the next one.
    ASSERT_TRUE(NoteDEleveCreer(0x0A00, 1, 2, false));
    EXPECT_EQ(NoteDEleveCourante().Ident, 4u);
}

// A mark whose test was deleted is written with test 0 and left out when the base is read.
TEST_F(NotesBase, NoteSansDevoirRetireeALaLecture) {
    Remplir();
    TUniteTable& d = *UniteParTag(".DEV");
    ASSERT_TRUE(StockageAllerAuRecord(d.Table(), 2));
    ASSERT_TRUE(d.Supprimer(d.Commande(3, 0)));
    ASSERT_TRUE(EnregistrerFichierBase(Chemin("Ecole.TVL"), false));
    LibererTables();
    InitialiserEnteteBase();
    ASSERT_TRUE(LireFichierBase(Chemin("Ecole.TVL")));
    EXPECT_EQ(Notes(), "1:301:701:3122 2:302:701:65533 ");
}

// Cut inside a mark, or right after the first of three: the load is refused with the loader's
// message and the file stays as it was; the whole file still reads.
TEST_F(NotesBase, FichierCoupeDansLesNotes) {
    Remplir();
    const std::string bon = Chemin("Ecole.TVL"), abime = Chemin("Abime.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(bon, false));
    const std::vector<uint8_t> octets = LireToutNde(bon);
    // The first mark on disk: ident 1, 12.50, padding, pupil 301, test 701.
    const std::vector<uint8_t> premiere = {1, 0, 0, 0, 0x32, 0x0C, 0, 0, 0x2D, 1, 0, 0, 0xBD, 2, 0, 0};
    const auto ou = std::search(octets.begin(), octets.end(), premiere.begin(), premiere.end());
    ASSERT_NE(ou, octets.end());
    for (std::ptrdiff_t coupe : {10, 16}) {
        SCOPED_TRACE(coupe);
        const std::vector<uint8_t> court(octets.begin(), ou + coupe);
        EcrireToutNde(abime, court);
        LibererTables();
        InitialiserEnteteBase();
        messages_.clear();
        EXPECT_FALSE(LireFichierBase(abime));
        EXPECT_TRUE(EchecChargement);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].substr(0, TraduireCle("TvlFichierChargementImpossible").size()),
                  TraduireCle("TvlFichierChargementImpossible"));
        EXPECT_EQ(LireToutNde(abime), court);
    }
    LibererTables();
    InitialiserEnteteBase();
    ASSERT_TRUE(LireFichierBase(bon));
    EXPECT_EQ(Notes(), "1:301:701:3122 2:302:701:65533 3:302:702:5120 ");
}

} // namespace
