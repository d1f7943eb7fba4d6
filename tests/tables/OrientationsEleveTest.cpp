// The pupils' guidance wishes: the 48-byte record byte for byte, the unique entry of a pupil, stage
// and rank, the finders and texts, the origin that lives in memory only, and the merge of a teacher's
// file with its deletion marker.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/ImportsPourDonnees.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlOrientationEleve.h"

using namespace tvl;

namespace {

// Tags of the six tables a guidance entry refers to. One record in each is enough for a reference
// of 1 to resolve when an entry is read back.
const char* const kReferentiels[] = {".ORI", ".SPE", ".ETC", ".OPT", ".CMT", ".ZON"};

// Gives each test two pupils and an empty table of wishes. In memory an entry names its pupil by
// record number, on disk by ident, so the tests convert with IdentEleve whenever they write bytes
// by hand.
class OrientationsEleve : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        // Must come before any creation: the counters are global, and the tests count on first
        // idents starting from 1.
        for (int i = 0; i < kNombreCompteursIdents; ++i) CompteursIdents[0][i] = 0;
        UniteOrientationsEleve().DefinirTable();
        UniteEleves().DefinirTable();
        // Record 1 of each guidance table has the Ident 1.
        for (const char* tag : kReferentiels) {
            TUniteTable* u = UniteParTag(tag);
            u->DefinirTable();
            // The record size comes from the table's description, so one loop of zeroed images
            // serves six different record types.
            std::vector<uint8_t> m(u->Description().TailleMemoire, 0);
            ASSERT_TRUE(u->Creer(m.data(), u->Commande(1, 0)));
        }
        eleve = Eleve("MARTIN");
        autre = Eleve("PETIT");
    }
    void TearDown() override {
        // These globals outlive the fixture, and a hook left in place would keep references to the
        // locals of a finished test.
        OrientationDonnees = {};
        ModeTransfert = false;
        ConversionEnCours = false;
        VersionFichierLu = VersionFichier{};
        // the layouts a test declared for the converter leave the registry to the tests after
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    static uint32_t Eleve(const std::string& nom) {
        // The type needs its namespace here because the static method of the same name hides it.
        tvl::Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static uint32_t IdentEleve(uint32_t n) { return EleveIdentParHandle(n); }
    // An entry with no field left at zero that a round trip could lose unseen. Origine is 3
    // precisely because it must not come back from disk.
    static OrientationEleve Complete(uint32_t eleve) {
        OrientationEleve r;
        OrientationsEleveInitialiserEnregistrement(r);
        r.Ident = 9;
        r.Eleve = eleve;
        r.TypeOrientation = 4;
        r.Rang = 2;
        r.Orientation = r.Specialite = r.EtablissementAccueil = r.Option = r.Commentaire = r.Zone = 1;
        r.Avis = 0x83;
        r.Origine = 3;
        return r;
    }
    static std::vector<uint8_t> Ecrire() {
        FluxBaseMemoire flux;
        OrientationsEleveEnregistrer(flux, nullptr);
        return flux.Octets();
    }
    static void Charger(const std::vector<uint8_t>& octets, uint32_t nombre) {
        FluxBaseMemoire flux(octets);
        OrientationsEleveCharger(flux, nombre);
    }
    uint32_t eleve = 0, autre = 0;
};

TEST_F(OrientationsEleve, FichierOctetParOctet) {
    const OrientationEleve r = Complete(eleve);
    // Starts at 0xEE so that unused bytes the writer leaves alone are caught by the comparison.
    std::vector<uint8_t> disque(48, 0xEE);
    OrientationsEleveMemoireVersDisque(r, disque.data(), 0, kOperationModification);
    essai::Octets a(48);
    // Layout: ident at 0, deletion marker at 4, pupil's ident at 8, kind at 12, rank at 16, six
    // references from 20 to 40, opinion at 44.
    a.U32(0, 9).U8(4, 0).U32(8, IdentEleve(eleve)).U8(12, 4).U32(16, 2);
    for (size_t p = 20; p <= 40; p += 4) a.U32(p, 1);
    a.U8(44, 0x83);
    for (size_t i = 0; i < 48; ++i) ASSERT_EQ(disque[i], a.Vecteur()[i]) << "offset " << i;
    EXPECT_EQ(OrientationsEleveTailleDisque(2), 96u);

    OrientationEleve lu;
    OrientationsEleveInitialiserEnregistrement(lu);
    ASSERT_TRUE(OrientationsEleveDisqueVersMemoire(disque.data(), lu, 5, kOperationCreation));
    OrientationEleve voulu = r;
    voulu.CleFichier = 5;
    voulu.Origine = 0;
    // memcmp also compares any padding, which is why both records start from
    // OrientationsEleveInitialiserEnregistrement.
    EXPECT_EQ(0, std::memcmp(&lu, &voulu, sizeof lu)) << "every field back, the origin not stored";
    // A reference to a record that is not there reads 0.
    a.U32(20, 77);
    // The guidance table holds only Ident 1, so 77 finds nothing; the rest of the record is still
    // accepted.
    ASSERT_TRUE(OrientationsEleveDisqueVersMemoire(a.Donnees(), lu, 5, kOperationCreation));
    EXPECT_EQ(lu.Orientation, 0u);
}

TEST_F(OrientationsEleve, CreationUniqueParEleveEtapeRang) {
    EXPECT_FALSE(CreerOrientationEleve(99, 1, 1, 2)) << "no such pupil";
    EXPECT_EQ(UniteOrientationsEleve().Compteur(), 0u);
    // Arguments are pupil, kind, rank, origin, whereas OrientationsEleveTrouver takes pupil, rank,
    // kind.
    ASSERT_TRUE(CreerOrientationEleve(eleve, 1, 1, 2));
    EXPECT_EQ(OrientationEleveCourante().Origine, 2);
    // Only the origin differs from the entry above, and the origin is not part of the key.
    EXPECT_FALSE(CreerOrientationEleve(eleve, 1, 1, 1));
    EXPECT_EQ(UniteOrientationsEleve().Compteur(), 1u) << "the refused creation gives its ident back";
    ASSERT_TRUE(CreerOrientationEleve(eleve, 1, 2, 1));
    ASSERT_TRUE(CreerOrientationEleve(eleve, 4, 1, 1));
    ASSERT_TRUE(CreerOrientationEleve(autre, 2, 1, 1));

    // The limit counts stages by position, not by kind: kind 4 is found within the first three,
    // while kind 2 needs a limit of four.
    EXPECT_TRUE(OrientationEleveDerniereEtape(eleve, 3));
    EXPECT_EQ(OrientationEleveCourante().TypeOrientation, 4);
    EXPECT_FALSE(OrientationEleveDerniereEtape(autre, 3)) << "kind 2 comes fourth";
    EXPECT_TRUE(OrientationEleveDerniereEtape(autre, 4));
    EXPECT_EQ(OrientationEleveDerniereOrientation(autre, 6), 0u);

    // The counts and the deletion below work on the current pupil, so the cursor is set first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    EXPECT_EQ(EleveCompterOrientations(1), 2u);
    EXPECT_EQ(EleveCompterOrientations(4), 1u);
    EXPECT_EQ(EleveCompterOrientations(7), 0u);
    EXPECT_EQ(EleveCompterToutesOrientations(), 3u);
    std::vector<uint32_t> commentaires;
    OrientationDonnees.SupprimerCommentaire = [&](uint32_t c) { commentaires.push_back(c); };
    ASSERT_TRUE(OrientationsEleveTrouver(eleve, 1, 1));
    OrientationEleve image = OrientationEleveCourante();
    image.Commentaire = 1;
    ASSERT_TRUE(ModifierOrientationEleve(image));
    // Removes the pupil's three entries. The hook is called just for the one that has a comment,
    // and the other pupil's entry remains.
    EleveSupprimerOrientations();
    EXPECT_EQ(EleveCompterToutesOrientations(), 0u);
    EXPECT_EQ(commentaires, std::vector<uint32_t>{1});
    EXPECT_EQ(OrientationsEleveCompter(), 1u);
}

TEST_F(OrientationsEleve, TextesDesAvis) {
    struct Cas {
        uint8_t Avis;
        const char* Cle;
        bool Favorable;
    };
    // The values with bit 0x80 give the same kind of text, but 0x81 does not count as favourable
    // although 1 does.
    for (const Cas& c : {Cas{0, "TvlOrientationEleveAucun", false}, Cas{1, "TvlOrientationEleveFavorable", true},
                         Cas{4, "TvlOrientationEleveTresFav", true}, Cas{0x81, "TvlOrientationEleveFavorable", false},
                         Cas{0x83, "TvlOrientationEleveDefavorable", false}}) {
        std::string t = "x";
        TexteAvisOrientation(c.Avis, t);
        EXPECT_EQ(t, TraduireCle(c.Cle)) << int(c.Avis);
        // Written straight into the current record's image, which EstAvisFavorable reads; no entry
        // needs to be created.
        OrientationEleveCourante().Avis = c.Avis;
        EXPECT_EQ(EstAvisFavorable(), c.Favorable) << int(c.Avis);
    }
    // An unknown value leaves the text as it was, in all three functions; the short form of 0, by
    // contrast, empties it.
    std::string t = "inchang\xE9";
    TexteAvisOrientation(9, t);
    TexteAvisOrientationCourt(0x81, t);
    TexteSourceOrientation(4, t);
    EXPECT_EQ(t, "inchang\xE9");
    TexteAvisOrientationCourt(0, t);
    EXPECT_EQ(t, "");
    TexteSourceOrientation(2, t);
    EXPECT_EQ(t, TraduireCle("TvlOrientationEleveTavelin"));
}

TEST_F(OrientationsEleve, OrigineEnMemoireSeulement) {
    ASSERT_TRUE(CreerOrientationEleve(eleve, 1, 1, 1));
    const std::vector<uint8_t> octets = Ecrire();
    // Defining the table again empties it, so the entry found below can only come from the bytes.
    UniteOrientationsEleve().DefinirTable();
    Charger(octets, 1);
    ASSERT_TRUE(OrientationsEleveTrouver(eleve, 1, 1));
    EXPECT_EQ(OrientationEleveCourante().Origine, 0);
    // The per-table file of a base converted from before 5.0.4: entries of this program.
    ConversionEnCours = true;
    VersionFichierLu = {5, 0, 3, 9};
    // The table is declared again after each change of version, before the bytes are read under
    // it.
    OrientationsEleveDeclarerTable();
    OrientationEleve lu;
    OrientationsEleveInitialiserEnregistrement(lu);
    ASSERT_TRUE(OrientationsEleveDisqueVersMemoire(octets.data(), lu, 3, kOperationCreation));
    EXPECT_EQ(lu.Origine, 2);
    VersionFichierLu = {5, 0, 4, 0};
    OrientationsEleveDeclarerTable();
    // lu still holds the origin 2 from the read before, so the 0 below shows that the converter
    // resets it.
    ASSERT_TRUE(OrientationsEleveDisqueVersMemoire(octets.data(), lu, 3, kOperationCreation));
    EXPECT_EQ(lu.Origine, 0);
}

// A teacher's file merged into the base: a marked record deletes the base's entry (not its
// comment), an unmarked one replaces or adds; a pupil the teacher may not enter is skipped.
TEST_F(OrientationsEleve, FusionDUnFichierEnseignant) {
    ASSERT_TRUE(CreerOrientationEleve(eleve, 1, 1, 2));
    OrientationEleve image = OrientationEleveCourante();
    image.Commentaire = 1;
    ASSERT_TRUE(ModifierOrientationEleve(image));
    ASSERT_TRUE(CreerOrientationEleve(eleve, 1, 2, 2));

    // Builds one disk record of the teacher's file; marque is the byte at offset 4 that asks for a
    // deletion.
    auto enregistrement = [&](uint32_t ident, uint8_t marque, uint32_t e, uint8_t type, uint32_t rang, uint8_t avis) {
        essai::Octets o(48);
        o.U32(0, ident).U8(4, marque).U32(8, IdentEleve(e)).U8(12, type).U32(16, rang).U8(44, avis);
        return o.Vecteur();
    };
    std::vector<uint8_t> octets;
    // In order: delete kind 1 rank 1, replace kind 1 rank 2, add kind 3, delete a kind 6 that the
    // base does not have, and add for the pupil the teacher may not enter.
    for (const auto& r : {enregistrement(50, 1, eleve, 1, 1, 0), enregistrement(51, 0, eleve, 1, 2, 4),
                          enregistrement(52, 0, eleve, 3, 1, 1), enregistrement(53, 1, eleve, 6, 1, 0),
                          enregistrement(54, 0, autre, 1, 1, 1)})
        octets.insert(octets.end(), r.begin(), r.end());
    std::vector<uint32_t> commentaires;
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    uint32_t fusions = 0;
    OrientationDonnees.SupprimerCommentaire = [&](uint32_t c) { commentaires.push_back(c); };
    essai::GardeCrochet<ImportsPourDonnees> imports{ImportsDonnees};
    ImportsDonnees.CompterFusion = [&] { ++fusions; };
    const uint32_t identAutre = IdentEleve(autre);
    OrientationDonnees.ProfesseurPeutSaisir = [identAutre](uint32_t ident) { return ident != identAutre; };
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t lu, uint32_t base) {
        EXPECT_EQ(table, 82);
        paires.emplace_back(lu, base);
    };
    // Makes the same loader merge into the table by pupil, kind and rank; set only around this
    // call.
    ModeTransfert = true;
    Charger(octets, 5);
    ModeTransfert = false;
    // TearDown does not reset this hook, and the lambda refers to paires, a local of this test.
    FichierBaseDonnees.AjouterCorrespondanceIdent = FichierBasePourDonnees{}.AjouterCorrespondanceIdent;

    EXPECT_FALSE(OrientationsEleveTrouver(eleve, 1, 1)) << "deleted by the marker";
    EXPECT_TRUE(commentaires.empty()) << "its comment stays";
    ASSERT_TRUE(OrientationsEleveTrouver(eleve, 2, 1));
    EXPECT_EQ(OrientationEleveCourante().Avis, 4);
    ASSERT_TRUE(OrientationsEleveTrouver(eleve, 1, 3));
    EXPECT_EQ(OrientationEleveCourante().Avis, 1);
    EXPECT_EQ(OrientationEleveCourante().Origine, 0);
    const uint32_t nouveau = OrientationEleveCourante().Ident;
    EXPECT_FALSE(OrientationsEleveTrouver(autre, 1, 1)) << "the teacher may not enter this pupil";
    EXPECT_EQ(OrientationsEleveCompter(), 2u);
    // Each pair is the file's ident, then the base's: 50 gives 0 as its entry is gone, 51 gives 2
    // because the replaced entry keeps its ident, and 52 gives a new one. Records 53 and 54 leave
    // no pair and no merge counted.
    EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{50, 0}, {51, 2}, {52, nouveau}}));
    EXPECT_EQ(fusions, 3u);
}

// An entry must not point to a comment owned by another pupil: the link is set to 0 and the entry
// itself stays.
TEST_F(OrientationsEleve, CommentairesDUnAutreEleve) {
    ASSERT_TRUE(CreerOrientationEleve(eleve, 1, 1, 2));
    OrientationEleve image = OrientationEleveCourante();
    image.Commentaire = 1;
    ASSERT_TRUE(ModifierOrientationEleve(image));
    uint32_t compteur = 0;
    // No EleveDuCommentaire hook is set yet, so the owner cannot be known.
    OrientationsEleveDelierCommentaires(compteur);
    EXPECT_EQ(compteur, 0u) << "an unknown owner keeps the link";
    const uint32_t proprietaire = autre;
    OrientationDonnees.EleveDuCommentaire = [proprietaire](uint32_t) { return proprietaire; };
    OrientationsEleveDelierCommentaires(compteur);
    EXPECT_EQ(compteur, 1u);
    ASSERT_TRUE(OrientationsEleveTrouver(eleve, 1, 1));
    EXPECT_EQ(OrientationEleveCourante().Commentaire, 0u);
}

} // namespace
