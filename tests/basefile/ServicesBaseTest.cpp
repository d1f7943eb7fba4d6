// A base with records in the seven tables of levels, groups and services, saved as a single file
// and read back: every record comes back with every field, its references to other records
// included.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <vector>

#include "GardesPorts.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "controls/VclDialogue.h"
#include "tables/CatalogueTables.h"
#include "tables/services/CrochetsServices.h"
#include "tables/EtatBase.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"

using namespace tvl;

namespace {

// The same list drives both snapshots, the non-empty check and the comparison, so a tag added here
// also needs at least one record created in the test.
constexpr const char* kTags[] = {".NIV", ".GRO", ".MTM", ".SSM", ".RNM", ".SER", ".RGE"};

// Real classes, subjects, teachers and pupils up to the numbers the services name.
void CreerVoisins(uint32_t classes, uint32_t matieres, uint32_t professeurs, uint32_t eleves) {
    // Records are named by creation order: the test later asks for class 4 or subject 7 by number,
    // which holds because the tables start empty. A failed ASSERT ends this helper only, not the
    // test that called it.
    for (uint32_t k = 1; k <= classes; ++k) ASSERT_TRUE(CreerClasse("C" + std::to_string(k)));
    for (uint32_t k = 1; k <= matieres; ++k) ASSERT_TRUE(CreerMatiere("MATIERE " + std::to_string(k), "", 0, 0, false));
    for (uint32_t k = 1; k <= professeurs; ++k) ASSERT_TRUE(CreerProfesseur("PROF" + std::to_string(k), ""));
    for (uint32_t k = 1; k <= eleves; ++k) {
        Eleve r;
        ElevesInitialiserEnregistrement(r);
        r.Nom.Affecter("ELEVE " + std::to_string(k));
        ASSERT_TRUE(UniteEleves().Creer(&r, CM_CREER_ELEVE));
    }
}

// Every record of the seven tables by tag and Ident, as its memory bytes after the file key.
using Images = std::map<std::string, std::map<uint32_t, std::vector<uint8_t>>>;
// Walks each table from record 1; the callback returns false so that the walk goes on to the end.
// A tag gets its entry in the map with its first record.
Images LireServices() {
    Images images;
    for (const char* tag : kTags) {
        TUniteTable& u = *UniteParTag(tag);
        u.Parcourir(1, [&] {
            const uint8_t* r = u.Tampon();
            // The Ident is the second 32-bit word, at bytes 4 to 7. The copy starts there and
            // leaves out the first four bytes: a 100-byte record gives 96 bytes, and a difference
            // in the file key alone does not count.
            images[tag][reinterpret_cast<const uint32_t*>(r)[1]] = std::vector<uint8_t>(r + 4, r + u.Description().TailleMemoire);
            return false;
        });
    }
    return images;
}

class ServicesBase : public ::testing::Test {
protected:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    void SetUp() override {
        ReinitialiserCrochetsTables();
        ReinitialiserCrochetsServices();
        LibererTables();
        InitialiserEnteteBase();
        InitialiserChargementBase();
        OuvertureChargement = {};
        InitialiserEcritureBase();
        OuvertureEcriture = {};
        // Day 46000 at noon, fixed so that code reading this clock gets the same time on every
        // run.
        HorlogeBase.Maintenant = [] { return 46000.5; };
        ancien_ = ProcAfficherMessage;
        // Answers 1 at once, so no message box can hold up the run; TearDown puts the saved
        // procedure back.
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return 1; };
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
    QTemporaryDir dossier_;
    TProcAfficherMessage ancien_;
};

TEST_F(ServicesBase, SeptTablesEnregistreesPuisRelues) {
    CreerNiveauxParDefaut();
    CreerGroupesParDefaut();
    ASSERT_TRUE(NiveauxCreer("BTS", true));
    ASSERT_TRUE(NiveauModifierTexteInformatif(StockageNumeroRecordCourant(UniteNiveaux().Table()), "Post-bac"));
    const uint32_t bts = StockageNumeroRecordCourant(UniteNiveaux().Table());
    ASSERT_TRUE(GroupesCreer("Latin"));
    // Takes no group number: it acts on the current one, so it must run before "Grec" is created,
    // as must the reading of Latin's number.
    ASSERT_TRUE(ModifierNotationGroupe(3));
    const uint32_t latin = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(GroupesCreer("Grec"));
    ASSERT_TRUE(MetaMatieresCreer("LV1", "Anglais", 1));
    ASSERT_TRUE(MetaMatieresModifierCouleur(0x00336699));
    ASSERT_TRUE(MetaMatieresCreer("MATHS", "Math\xE9matiques", 0));
    const uint32_t maths = StockageNumeroRecordCourant(UniteMetaMatieres().Table());
    ASSERT_TRUE(CreerRelationNiveauMetaMatiere(bts, maths));
    ASSERT_TRUE(CreerRelationNiveauMetaMatiere(2, maths));
    ASSERT_TRUE(RelationNiveauMetaMatiereModifierAffichage(false));
    // The highest numbers used below: class 4, subject 7, teacher 9 and pupil 13.
    CreerVoisins(4, 7, 9, 13);
    // The default sub-subjects go to the current subject, hence the move to record 7 first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), 7));
    MatiereCreerSousMatieresParDefaut();
    ASSERT_TRUE(SousMatieresTrouver(7, "Oral"));
    const uint32_t oral = StockageNumeroRecordCourant(UniteSousMatieres().Table());
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = 7;
    s.Classe = 4;
    s.Professeur = 9;
    s.VolumeHoraire = 8;
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const uint32_t principal = StockageNumeroRecordCourant(UniteServices().Table());
    ASSERT_TRUE(CreerSousService(principal, oral, 256));
    // The same subject and teacher, now for a group instead of a class.
    s.Classe = 0;
    s.Groupe = latin;
    ASSERT_TRUE(ServicesCreer(s, nullptr, false));
    ASSERT_TRUE(GroupeAjouterEleve(12, latin, 46000, 46100));
    ASSERT_TRUE(GroupeAjouterEleve(13, latin, 46000, 46300));
    // Cuts a hole in the middle of pupil 13's stay of 46000 to 46300; the part left after it
    // starts at 46201.
    ASSERT_TRUE(GroupeRetirerEleveEntreDates(13, latin, 46100, 46200));

    const Images avant = LireServices();
    // Without this, a table left empty would prove nothing about the round trip.
    for (const char* tag : kTags) ASSERT_FALSE(avant.at(tag).empty()) << tag;
    const std::string chemin = dossier_.path().toStdString() + "/Ecole.TVL";
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    // Empties memory, so that what is compared afterwards can only come from the file.
    LibererTables();
    InitialiserEnteteBase();
    ASSERT_TRUE(LireFichierBase(chemin));
    ASSERT_FALSE(EchecChargement);
    const Images apres = LireServices();
    for (const char* tag : kTags) {
        SCOPED_TRACE(tag);
        // Equal counts, with every earlier Ident found again, also rule out extra records.
        ASSERT_EQ(apres.at(tag).size(), avant.at(tag).size());
        for (const auto& [ident, octets] : avant.at(tag)) {
            ASSERT_TRUE(apres.at(tag).count(ident)) << ident;
            EXPECT_EQ(apres.at(tag).at(ident), octets) << "record " << ident;
        }
    }
    // The references point at the same records again.
    ASSERT_TRUE(RelationGroupeEleveTrouver(13, latin, 46250));
    // Day 46250 falls after the hole, so the search must land on the second part of the stay.
    EXPECT_EQ(RelationGroupeEleveCourante().DateDebut, 46201);
    // Three services were created: the main one, its sub-service and the group's. The counter must
    // come back with the records.
    EXPECT_EQ(CompteurIdent(UniteServices().Description().EmplacementCompteur), 3u);
}

} // namespace
