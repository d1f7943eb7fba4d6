// The guidance reference tables of orientations, natures, orientation-level links and statistics
// models: their disk records written by hand (the older model layouts too), the defaults of a new
// base, the ranks, the cascades as the journal sees them, refusals and the reading rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiOrientation.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/OctetsHex.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/orientation/CascadesOrientation.h"
#include "tables/orientation/ModulesOrientation.h"
#include "tables/orientation/TvlModeleOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

using essai::Disque;
using essai::Joindre;
using essai::JournalCommandesCourantes;
using essai::LigneJournal;

// Shared fixture whose creation helpers return record numbers, not idents. Links hold record
// numbers in memory but idents on disk, so a test that writes link records by hand must first
// fetch the ident from the record.
class OrientationsReference : public essai::BaseOrientation {
protected:
    static void Lire(TUniteTable& u, const std::vector<uint8_t>& octets, uint32_t nombre, VersionFichier version) {
        VersionFichierLu = version;
        BaseOrientation::Lire(u, octets, nombre);
        VersionFichierLu = {9, 0, 1, 6};
    }
    // The number is taken from the table's cursor, which the creation leaves on the new record. It
    // has to be read before another call moves that cursor.
    static uint32_t CreerNiveau(const std::string& nom) {
        EXPECT_TRUE(NiveauxCreer(nom, true));
        return NumeroCourant(UniteNiveaux());
    }
    static uint32_t NouvelleOrientation(const std::string& code, uint8_t cycle = 1) {
        EXPECT_TRUE(OrientationsCreer(code, cycle));
        return NumeroCourant(UniteOrientations());
    }
    static uint32_t NouvelleNature(const std::string& libelle) {
        EXPECT_TRUE(NaturesCreer(libelle));
        return NumeroCourant(UniteNatures());
    }
};

// A model's 692-byte record with order codes, flags and widths that tell every rubrique apart.
Disque ModeleDisque(size_t taille, uint32_t ident, const std::string& nom, int rubriques, size_t visibles, size_t largeurs) {
    // The order codes start at 16 and take 4 bytes per rubrique, so the later blocks move with the
    // count. With 15 rubriques the flags start at 16 + 60 = 76, end at 91, and the widths start at
    // the next multiple of 4, 92; 92 + 15 * 40 gives 692.
    Disque d(taille);
    d.U32(0, ident).Chaine(4, nom);
    for (int k = 0; k < rubriques; ++k) {
        // Codes run downwards, from 15 to 1 for 15 rubriques, the reverse of the standard model,
        // so a load that fell back on the defaults would show at once.
        d.U32(16 + 4 * k, uint32_t(rubriques - k));
        d.Octet(visibles + k, uint8_t(k % 2));
        // Tens carry the rubrique and units the column: rubrique 2, column 3 gives 1023. A width
        // read from the wrong place therefore names the place it came from.
        for (int l = 0; l < 10; ++l) d.U32(largeurs + 40 * k + 4 * l, uint32_t(1000 + 10 * k + l));
    }
    return d;
}

// Pins the 20-byte orientation record (ident at 0, code at 4, cycle at 17) and the 32-byte nature
// record by reading hand-made bytes and comparing what is written back.
TEST_F(OrientationsReference, OctetsDesOrientationsEtDesNatures) {
    // An orientation's code of more than twelve characters is cut; padding is ignored.
    const std::vector<uint8_t> lu = Joindre({Disque(20).U32(0, 7).Chaine(4, "2GT").Octet(17, 2).Octets(18, {0xAA, 0xBB}),
                                             Disque(20).U32(0, 9).Octet(4, 0xFF).Octets(5, std::string(12, 'c')).Octet(17, 1)});
    // The second record claims a length of 255 with 12 characters behind it. The text must stop at
    // 12, since byte 17 right after it is the cycle and must not be swallowed.
    Lire(UniteOrientations(), lu, 2, {9, 0, 1, 6});
    ASSERT_TRUE(OrientationsTrouverParIdent(9));
    EXPECT_EQ(OrientationCourante().Code.Texte(), std::string(12, 'c'));
    // The rewritten bytes are not the ones read: the 0xAA 0xBB padding comes back as zeros and the
    // length 255 becomes 12.
    EXPECT_EQ(Ecrire(UniteOrientations()), Joindre({Disque(20).U32(0, 7).Chaine(4, "2GT").Octet(17, 2),
                                                    Disque(20).U32(0, 9).Chaine(4, std::string(12, 'c')).Octet(17, 1)}));
    // The base file carries the nature's rank at 28; the per-table file has no room for it.
    const std::vector<uint8_t> natures = Joindre({Disque(32).U32(0, 3).Chaine(4, "Passage").U32(28, 5),
                                                  Disque(32).U32(0, 4).Chaine(4, std::string(20, 'n')).U32(28, 1)});
    // The ranks 5 and 1 differ from the idents 3 and 4 on purpose, so a rank rebuilt from the
    // ident could not pass for one that was read.
    Lire(UniteNatures(), natures, 2, {9, 0, 1, 6});
    ASSERT_TRUE(NaturesTrouverParIdent(3));
    EXPECT_EQ(NatureCourante().Rang, 5u);
    EXPECT_EQ(Ecrire(UniteNatures()), natures);
    std::vector<uint8_t> fichier(kTailleNatureFichier);
    // The conversion works on the current nature, ident 3, which the search above selected. The 28
    // bytes end just where the base record would hold the rank, so the 5 is lost here.
    ASSERT_TRUE(UniteNatures().ConvertirVersDisque(&NatureCourante(), fichier.data(), 0, 1));
    EXPECT_EQ(fichier, std::vector<uint8_t>(Disque(28).U32(0, 3).Chaine(4, "Passage")));
    Nature depuisFichier{};
    // Coming back from those 28 bytes the rank is 3, the record's ident, and neither the former 5
    // nor the 12 passed in the call.
    ASSERT_TRUE(UniteNatures().ConvertirDepuisDisque(fichier.data(), &depuisFichier, 12, 1));
    EXPECT_EQ(depuisFichier.Rang, 3u) << "a rank read from the per-table file follows the ident";
}

// Links store idents on disk and record numbers in memory. The ends are therefore resolved on
// loading and turned back into idents on writing, which is why the levels, the orientation and the
// nature must exist before the links are read.
TEST_F(OrientationsReference, OctetsDesLiensAvecLeursReferences) {
    const uint32_t sixieme = CreerNiveau("6EME"), troisieme = CreerNiveau("3EME");
    const uint32_t gt = NouvelleOrientation("2GT", 2);
    const uint32_t passage = NouvelleNature("Passage");
    // The idents are read from the records rather than assumed equal to the record numbers, so the
    // test does not depend on how idents are handed out.
    const uint32_t identSixieme = LireEnregistrement<Niveau>(sixieme)->Ident;
    const uint32_t identTroisieme = LireEnregistrement<Niveau>(troisieme)->Ident;
    const uint32_t identGt = LireEnregistrement<Orientation>(gt)->Ident, identPassage = LireEnregistrement<Nature>(passage)->Ident;
    Lire(UniteRelationsOrientationNiveau(),
         Joindre({Disque(16).U32(0, 20).U32(4, identTroisieme).U32(8, identGt).U32(12, identPassage),
                  // a level ident of 0: dropped
                  Disque(16).U32(0, 21).U32(4, 0).U32(8, identGt),
                  // a nature that is not there: kept without nature
                  Disque(16).U32(0, 22).U32(4, identSixieme).U32(8, identGt).U32(12, 777)}),
         3, {9, 0, 1, 6});
    // Three records are read and two kept. A link needs its level, while its nature is optional:
    // an unknown one becomes 0 and the link stays.
    ASSERT_EQ(RelationsOrientationNiveauCompter(), 2u);
    // The search also moves the cursor to the link it finds, and the next line reads that current
    // link.
    ASSERT_TRUE(RelationsOrientationNiveauTrouver(gt, troisieme));
    EXPECT_EQ(RelationOrientationNiveauCourante().Nature, passage);
    ASSERT_TRUE(RelationsOrientationNiveauTrouver(gt, sixieme));
    EXPECT_EQ(RelationOrientationNiveauCourante().Nature, 0u);
    // The unresolved nature 777 is written back as 0, so the dangling ident does not survive a
    // load followed by a save. The dropped link 21 leaves no gap between 20 and 22.
    EXPECT_EQ(Ecrire(UniteRelationsOrientationNiveau()),
              Joindre({Disque(16).U32(0, 20).U32(4, identTroisieme).U32(8, identGt).U32(12, identPassage),
                       Disque(16).U32(0, 22).U32(4, identSixieme).U32(8, identGt)}));
}

// Loads the same model in three record layouts and checks that it is written back in the 692-byte
// one, with the rubriques an older layout lacks filled in.
TEST_F(OrientationsReference, ModelesDesTroisDispositions) {
    struct Cas {
        VersionFichier Version;
        size_t Taille;
        int Rubriques;
        size_t Visibles, Largeurs;
    };
    // Each row's numbers follow from its rubrique count. For 13: 16 + 13 * 4 = 68 for the flags,
    // 68 + 13 = 81 rounded up to 84 for the widths, and 84 + 13 * 40 = 604 for the record.
    const Cas cas[] = {
        {{9, 0, 1, 6}, 692, 15, 76, 92},
        {{6, 9, 0, 0}, 648, 14, 72, 88},
        {{3, 0, 1, 9}, 604, 13, 68, 84},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Taille);
        // The table is defined again on each round because the three cases load the same ident 4
        // and the same name.
        ModelesOrientationDefinirTable();
        Lire(UniteModelesOrientation(), ModeleDisque(c.Taille, 4, "Perso", c.Rubriques, c.Visibles, c.Largeurs), 1, c.Version);
        ASSERT_TRUE(ModelesOrientationTrouverParIdent(4));
        // A copy of the current record is taken, so the checks on it do not depend on where the
        // cursor goes later.
        const ModeleOrientation m = ModeleOrientationCourant();
        EXPECT_EQ(m.Nom.Texte(), "Perso");
        // What the layout lacks takes the defaults: the last order codes, shown, the default widths.
        Disque attendu = ModeleDisque(692, 4, "Perso", c.Rubriques, 76, 92);
        // These are the default widths of the rubriques at index 14 and 13, the two that the older
        // layouts can lack.
        const uint32_t largeurs14[10] = {40, 40, 50, 60, 60, 60, 60, 60, 60, 60};
        const uint32_t largeurs13[10] = {50, 60, 80, 120, 120, 120, 120, 120, 120, 120};
        // The loop does nothing for the 692-byte record. For the 604-byte one it fills index 13
        // with code 14 and index 14 with code 15; as the 13 codes read are 13 down to 1, the
        // completed model still holds each code from 1 to 15 once.
        for (int k = c.Rubriques; k < 15; ++k) {
            attendu.U32(16 + 4 * k, uint32_t(k + 1)).Octet(76 + k, 1);
            for (int l = 0; l < 10; ++l) attendu.U32(92 + 40 * k + 4 * l, k == 14 ? largeurs14[l] : largeurs13[l]);
        }
        EXPECT_EQ(Ecrire(UniteModelesOrientation()), std::vector<uint8_t>(attendu));
    }
}

TEST_F(OrientationsReference, UnFichierCoupeRefuseLeChargement) {
    const std::vector<uint8_t> coupe = std::vector<uint8_t>(Disque(20).U32(0, 7).Chaine(4, "2GT"));
    FluxBaseMemoire flux(std::vector<uint8_t>(coupe.begin(), coupe.begin() + 30));
    EXPECT_THROW(OrientationsCharger(flux, 2), EChargementBase);
    EXPECT_EQ(OrientationsCompter(), 0u);
}

// Runs each default creation twice, because a second call must add nothing. The two tables reach
// that differently: the natures look at whether the table is empty, the models at whether the name
// is taken.
TEST_F(OrientationsReference, DefautsDUneBaseNeuve) {
    NaturesCreerParDefaut();
    NaturesCreerParDefaut();
    ModelesOrientationCreerParDefaut();
    ModelesOrientationCreerParDefaut();
    const char* natures[] = {"TvlNatureApprentissage", "TvlNaturePassage", "TvlNatureRedoublement", "TvlNatureReorientation",
                             "TvlNatureVieActive"};
    ASSERT_EQ(NaturesCompter(), 5u) << "only when the table is empty";
    for (uint32_t i = 0; i < 5; ++i) {
        // In a new base the idents are handed out from 1 in creation order, so ident and rank
        // agree here. They can part later, since the rank can be changed on its own.
        ASSERT_TRUE(NaturesTrouverParIdent(i + 1));
        EXPECT_EQ(NatureCourante().Libelle.Texte(), TraduireCle(natures[i]));
        EXPECT_EQ(NatureCourante().Rang, i + 1);
    }
    ASSERT_EQ(ModelesOrientationCompter(), 3u) << "a model whose name exists is skipped";
    struct Attendu {
        const char* Cle;
        uint32_t Ordres[15];
    };
    // Each row is a permutation of 1 to 15: the presets differ by the order of the rubriques, and
    // the loop below expects the 15 to be shown in each of them.
    const Attendu modeles[] = {
        {"TvlModeleOrientationStandard", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"TvlModeleOrientationCSP", {5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15}},
        {"TvlModeleOrientationSecteur", {6, 7, 5, 2, 3, 8, 4, 9, 10, 1, 11, 12, 13, 14, 15}},
    };
    for (const Attendu& a : modeles) {
        // Models are searched by translated name, the same text that decides whether a default
        // model already exists.
        ASSERT_TRUE(ModelesOrientationTrouverParNom(TraduireCle(a.Cle))) << a.Cle;
        const ModeleOrientation m = ModeleOrientationCourant();
        for (int r = 0; r < 15; ++r) {
            EXPECT_EQ(m.Ordres[r], a.Ordres[r]) << a.Cle << " " << r;
            EXPECT_EQ(m.Visibles[r], 1);
        }
        EXPECT_EQ(m.Largeurs[6][0], 30u);
        EXPECT_EQ(m.Largeurs[12][3], 50u);
    }
    EXPECT_EQ(OrientationsCompter(), 0u);
}

// A new rank follows the highest one in use. A, B and C take 1, 2 and 3; once A is gone two
// records remain, and D must get 4, because a rank taken from the count would be 3 and collide
// with C.
TEST_F(OrientationsReference, RangsApresUneSuppression) {
    ASSERT_TRUE(NaturesCreer("A"));
    ASSERT_TRUE(NaturesCreer("B"));
    ASSERT_TRUE(NaturesCreer("C"));
    ASSERT_TRUE(NaturesTrouverParLibelle("A"));
    // The deletion acts on the current nature, hence the search just before it.
    NaturesSupprimer();
    ASSERT_TRUE(NaturesCreer("D"));
    EXPECT_EQ(NatureCourante().Rang, 4u) << "after the ranks 2 and 3 left, not the record count again";
    // The rank setter neither journals nor takes a command.
    JournalCommandesCourantes journal;
    ASSERT_TRUE(NaturesTrouverParLibelle("B"));
    ASSERT_TRUE(NaturesDefinirRang(9));
    EXPECT_TRUE(journal.Lignes().empty());
    // The nature is searched again so that the rank is checked on the stored record and not on
    // what the setter may have left as current.
    ASSERT_TRUE(NaturesTrouverParLibelle("B"));
    EXPECT_EQ(NatureCourante().Rang, 9u);
}

// Each refused creation must leave its table's counter as it was and write no record to the
// journal. Names are compared without regard to case, so 2gt collides with 2GT.
TEST_F(OrientationsReference, DoublonsEtExtremitesManquantesRefuses) {
    const uint32_t niveau = CreerNiveau("2NDE");
    const uint32_t gt = NouvelleOrientation("2GT");
    const uint32_t nature = NouvelleNature("Passage");
    // This link must exist first, since the duplicate case tries the same orientation and level
    // again. It passes nature 0, which shows that the nature is no part of the key.
    ASSERT_TRUE(RelationsOrientationNiveauCreer(gt, niveau, nature));
    essai::Journal journal;
    // The cases hold plain function pointers, so the lambdas cannot capture the records created
    // above and receive their numbers as arguments. Adding 40 gives a number beyond the few
    // records made here.
    struct Cas {
        const char* Nom;
        bool (*Creer)(uint32_t gt, uint32_t niveau, uint32_t nature);
        TUniteTable& (*Unite)();
    };
    const Cas cas[] = {
        {"orientation de casse differente", [](uint32_t, uint32_t, uint32_t) { return OrientationsCreer("2gt", 2); }, UniteOrientations},
        {"nature de casse differente", [](uint32_t, uint32_t, uint32_t) { return NaturesCreer("PASSAGE"); }, UniteNatures},
        {"lien en double", [](uint32_t o, uint32_t n, uint32_t) { return RelationsOrientationNiveauCreer(o, n, 0); },
         UniteRelationsOrientationNiveau},
        {"orientation absente", [](uint32_t o, uint32_t n, uint32_t) { return RelationsOrientationNiveauCreer(o + 40, n, 0); },
         UniteRelationsOrientationNiveau},
        {"niveau absent", [](uint32_t o, uint32_t n, uint32_t) { return RelationsOrientationNiveauCreer(o, n + 40, 0); },
         UniteRelationsOrientationNiveau},
        {"nature absente", [](uint32_t o, uint32_t n, uint32_t a) { return RelationsOrientationNiveauCreer(o, n, a + 40); },
         UniteRelationsOrientationNiveau},
        {"modele en double", [](uint32_t, uint32_t, uint32_t) { return ModelesOrientationCreer("M") && ModelesOrientationCreer("m"); },
         UniteModelesOrientation},
    };
    for (const Cas& c : cas) {
        // The counter is read before the attempt. The model case makes two creations in one go: M
        // succeeds and keeps its number, m is refused, so the counter must end exactly one higher.
        const uint32_t compteur = c.Unite().Compteur() + (std::string(c.Nom) == "modele en double" ? 1 : 0);
        EXPECT_FALSE(c.Creer(gt, niveau, nature)) << c.Nom;
        EXPECT_EQ(c.Unite().Compteur(), compteur) << c.Nom << ": the counter given back";
    }
    // Only the model "M" was journalled.
    EXPECT_EQ(journal.Texte(), "V1 D1 | V1 D1 | V1 D1 | V1 D1 | V1 D1 | V1 D1 | V1 S0/0:n0 M D1 | V1 D1 |");
}

// Deleting an orientation or a level deletes its links first, and each link has its own journal
// line ahead of the parent's.
TEST_F(OrientationsReference, CascadesDansLeJournal) {
    const uint32_t seconde = CreerNiveau("2NDE"), troisieme = CreerNiveau("3EME");
    const uint32_t gt = NouvelleOrientation("2GT"), pro = NouvelleOrientation("2PRO");
    ASSERT_TRUE(RelationsOrientationNiveauCreer(gt, seconde, 0));
    ASSERT_TRUE(RelationsOrientationNiveauCreer(gt, troisieme, 0));
    ASSERT_TRUE(RelationsOrientationNiveauCreer(pro, troisieme, 0));
    struct Cas {
        const char* Nom;
        // These functions return void because ASSERT_TRUE leaves the enclosing function with a
        // bare return, which would not compile in one that returns a value.
        void (*Supprimer)(uint32_t gt, uint32_t seconde, uint32_t troisieme);
        std::vector<std::string> Journal;
        uint32_t LiensRestants;
    };
    const std::string lien = LigneJournal(CM_SUPPRIMER_RELATIONORIENTATIONNIVEAU, 2);
    const Cas cas[] = {
        {"orientation",
         [](uint32_t o, uint32_t, uint32_t) {
             ASSERT_TRUE(StockageAllerAuRecord(UniteOrientations().Table(), o));
             OrientationsSupprimer();
         },
         {lien, lien, LigneJournal(CM_SUPPRIMER_ORIENTATION, 2)},
         1},
        {"niveau",
         [](uint32_t, uint32_t, uint32_t t) {
             ASSERT_TRUE(StockageAllerAuRecord(UniteNiveaux().Table(), t));
             NiveauSupprimer();
         },
         {lien, LigneJournal(CM_SUPPRIMER_NIVEAU, 2)},
         0},
    };
    // The cases build on each other and cannot be reordered. Deleting 2GT takes two of the three
    // links; the one left, 2PRO on 3EME, is what the deletion of 3EME then removes, leaving none.
    for (const Cas& c : cas) {
        // A fresh journal on each round keeps the lines of the first deletion out of the second
        // comparison.
        JournalCommandesCourantes journal;
        c.Supprimer(gt, seconde, troisieme);
        EXPECT_EQ(journal.Lignes(), c.Journal) << c.Nom;
        EXPECT_EQ(RelationsOrientationNiveauCompter(), c.LiensRestants) << c.Nom;
    }
}

TEST_F(OrientationsReference, ParcoursEtDeplacementDesLiens) {
    const uint32_t seconde = CreerNiveau("2NDE"), premiere = CreerNiveau("1ERE");
    const uint32_t a = NouvelleOrientation("A"), b = NouvelleOrientation("B");
    const uint32_t passage = NouvelleNature("Passage");
    // B is assigned before A so that creation order and index order differ, which the checks on
    // order below rely on.
    RelationsOrientationNiveauAffecter(b, seconde, 0);
    RelationsOrientationNiveauAffecter(a, seconde, 0);
    RelationsOrientationNiveauAffecter(a, seconde, passage);
    ASSERT_EQ(RelationsOrientationNiveauCompter(), 2u) << "the second assignment changes the nature";
    std::string texte;
    RelationsOrientationNiveauLibelleNature(a, seconde, texte);
    EXPECT_EQ(texte, "Passage");
    // The text still holds Passage from the call before, so this shows that a pair without a link
    // empties it instead of leaving it alone.
    RelationsOrientationNiveauLibelleNature(a, premiere, texte);
    EXPECT_EQ(texte, "");
    ASSERT_TRUE(StockageAllerAuRecord(UniteNiveaux().Table(), seconde));
    // Positions count from 1 among the orientations of the current level. The second is B although
    // its link was made first; position 3 is refused because the level has two links.
    ASSERT_TRUE(NiveauAllerAOrientation(2));
    EXPECT_EQ(NumeroCourant(UniteOrientations()), b) << "index order: orientation record number";
    EXPECT_FALSE(NiveauAllerAOrientation(3));
    std::vector<uint32_t> vues;
    // The callback returns false to go on: both orientations are visited. It takes a plain pointer
    // to its context, hence the cast back to the vector.
    NiveauParcourirOrientations(
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteOrientations()));
            return false;
        },
        &vues);
    EXPECT_EQ(vues, (std::vector<uint32_t>{a, b}));
    // The walk moves the orientations' cursor but must leave the level's where it was, as the move
    // below starts from the current level.
    EXPECT_EQ(NumeroCourant(UniteNiveaux()), seconde);
    NiveauDeplacerOrientations(premiere);
    EXPECT_FALSE(RelationsOrientationNiveauTrouver(a, seconde));
    EXPECT_TRUE(RelationsOrientationNiveauTrouver(a, premiere));
    EXPECT_TRUE(RelationsOrientationNiveauTrouver(b, premiere));
    ASSERT_TRUE(StockageAllerAuRecord(UniteNatures().Table(), passage));
    // The nature still counts as used after the move, so A's link kept its nature when it changed
    // level.
    EXPECT_TRUE(NaturesEstUtilisee());
}

// An old base's classes whose names give another standard level take their level's orientation
// links with them, through what the orientation tables give the classes; the levels' cursor stays.
TEST_F(OrientationsReference, ReparationDesNiveauxDesClassesEmporteLesLiens) {
    essai::GardeCrochet<OrientationPourDonnees> port{OrientationDonnees};
    InstallerOrientationDonnees();
    // The 6EME level takes its name from the translation, as the repair looks for the standard
    // name in the current language.
    const uint32_t cinq = CreerNiveau("5EME"), six = CreerNiveau(TraduireCle("TvlNiveau6EME")), autre = CreerNiveau("4EME");
    const uint32_t a = NouvelleOrientation("A"), b = NouvelleOrientation("B");
    RelationsOrientationNiveauAffecter(a, cinq, 0);
    RelationsOrientationNiveauAffecter(b, autre, 0);
    ASSERT_TRUE(CreerClasse("6A"));
    // Puts class 6A on 5EME, against its name. This mismatch is what the repair looks for, and
    // moving the class to 6EME must bring the link of A along.
    ModifierNiveauClasse(cinq);
    ASSERT_TRUE(StockageAllerAuRecord(UniteNiveaux().Table(), autre));
    // The repair depends on the version of the file read, so an old one is set around this call
    // and the usual one restored right after.
    VersionFichierLu = {3, 5, 0, 0};
    ClassesTerminerChargement();
    VersionFichierLu = {9, 0, 1, 6};
    EXPECT_TRUE(RelationsOrientationNiveauTrouver(a, six)) << "the former level's link follows the classes";
    EXPECT_FALSE(RelationsOrientationNiveauTrouver(a, cinq));
    EXPECT_TRUE(RelationsOrientationNiveauTrouver(b, autre)) << "another level's link stays";
    EXPECT_EQ(NumeroCourant(UniteNiveaux()), autre);
}

TEST_F(OrientationsReference, CyclesEtLibellesFixes) {
    const struct {
        const char* Code;
        uint8_t Cycle;
    } cycles[] = {{"1CAP", 1}, {"2BEP", 2}, {"APPREN", 0}, {"3EME", 2}, {"1BT", 2}, {"2GT", 2}, {"", 1}, {"2gt", 2}, {"apPREN", 1}};
    // Case matters for the apprenticeship code: APPREN gives 0 while apPREN falls to 1, as the
    // empty code does. The first digit does not settle it alone, since 1CAP gives 1 and 1BT gives
    // 2.
    for (const auto& c : cycles) EXPECT_EQ(OrientationCycleDuCode(c.Code), c.Cycle) << c.Code;
    const struct {
        const char* Code;
        const char* Nature;
    } niveaux[] = {{"3G", "Redoublement"}, {"3TEC", "Redoublement"}, {"3g", "Passage"}, {"3GX", "Passage"}, {"", "Passage"}};
    std::string texte;
    // The whole code is compared, with its case: 3G gives Redoublement, but 3g and 3GX fall to
    // Passage.
    for (const auto& n : niveaux) {
        NatureParDefautDuNiveau(n.Code, texte);
        EXPECT_EQ(texte, n.Nature) << n.Code;
    }
    const struct {
        const char* Libelle;
        const char* Court;
    } courts[] = {{"Redoublement", "Redoubl."}, {"R\xE9orientation", "R\xE9orient."}, {"Vie Active", "Vie Act."},
                  {"Vie activit\xE9", "Vie acti"}, {"Apprentissage", "Apprent."}, {"Passage", "Passage"}};
    // Known labels have a fixed short form and others are cut to 8 characters. One that merely
    // resembles Vie Active is cut too: it becomes Vie acti, not Vie Act.
    for (const auto& c : courts) {
        const uint32_t nature = NouvelleNature(c.Libelle);
        NatureLibelleCourt(nature, texte);
        EXPECT_EQ(texte, c.Court) << c.Libelle;
    }
    NatureLibelleCourt(999, texte);
    EXPECT_EQ(texte, "");
    // An unknown cycle leaves the caller's text untouched here, whereas the short form below
    // empties it for cycle 0. The word put in first is what tells the two apart.
    texte = "avant";
    OrientationLibelleCycle(3, texte);
    EXPECT_EQ(texte, "avant");
    OrientationLibelleCycleCourt(0, texte);
    EXPECT_EQ(texte, "");
}

// The four first positions are the lowest order codes among the rubriques shown.
TEST_F(OrientationsReference, QuatrePremieresPositionsDUnModele) {
    ASSERT_TRUE(ModelesOrientationCreer("M"));
    ModeleOrientation m = ModeleOrientationCourant();
    const uint32_t ordres[15] = {9, 3, 13, 12, 2, 7, 1, 14, 15, 5, 6, 8, 10, 11, 4};
    // Codes are changed in a local copy; the stored model follows when that copy is handed to the
    // modification call.
    std::memcpy(m.Ordres, ordres, sizeof ordres);
    m.Visibles[6] = 0; // the code 1 is hidden
    ASSERT_TRUE(ModelesOrientationModifier(m));
    uint32_t p1, p2, p3, p4;
    ModelesOrientationQuatrePremieresPositions(p1, p2, p3, p4);
    // Code 1 is hidden, so the list starts at 2. The results are the order codes themselves, not
    // their indices in the array, which would be 4, 1, 14 and 9.
    EXPECT_EQ((std::vector<uint32_t>{p1, p2, p3, p4}), (std::vector<uint32_t>{2, 3, 4, 5})) ;
    // Index 5 of the model holds code 7. The expected results are the place, counted from 1, of
    // the first argument equal to 7: 2 for (1, 7, 7), 1 for (7, 7, 1), and 0 when none matches.
    EXPECT_EQ(ModelesOrientationRangColonne6(1, 7, 7), 2);
    EXPECT_EQ(ModelesOrientationRangColonne6(7, 7, 1), 1);
    EXPECT_EQ(ModelesOrientationRangColonne6(1, 2, 3), 0);
}

// A teacher's file maps its records on the base's by ident, then by natural key, and adds none; a
// partial import that chose the table makes its records anew and pairs the idents.
TEST_F(OrientationsReference, FusionEtImportPartiel) {
    ASSERT_TRUE(OrientationsCreer("2GT", 2)); // ident 1
    std::vector<std::vector<uint32_t>> correspondances;
    essai::GardeCrochet<FichierBasePourDonnees> fichier{FichierBaseDonnees};
    // Records each pair the loader reports as table number, ident read and ident in the base. The
    // orientations report themselves as table 73.
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t lu, uint32_t base) {
        correspondances.push_back({uint32_t(table), lu, base});
    };
    // Neither ident read exists in the base. 2gt can still match 2GT by its code, without regard
    // to case, while 1CAP has no twin; its cycle of 1 differs from the base's 2 to show whether
    // the twin gets overwritten.
    const std::vector<uint8_t> lus = Joindre({Disque(20).U32(0, 40).Chaine(4, "2gt").Octet(17, 1),
                                              Disque(20).U32(0, 41).Chaine(4, "1CAP").Octet(17, 1)});
    {
        // The merge mode is a global, so it is switched off right after the load; left on, it
        // would turn the partial import below into a merge.
        ModeTransfert = true;
        Lire(UniteOrientations(), lus, 2, {9, 0, 1, 6});
        ModeTransfert = false;
        EXPECT_EQ(OrientationsCompter(), 1u) << "nothing added by a merge";
        // Ident 41 has no pair: a record without a twin is neither added nor mapped.
        EXPECT_EQ(correspondances, (std::vector<std::vector<uint32_t>>{{73, 40, 1}}));
        // models are neither inserted nor mapped
        ModeTransfert = true;
        Lire(UniteModelesOrientation(), ModeleDisque(692, 3, "X", 15, 76, 92), 1, {9, 0, 1, 6});
        ModeTransfert = false;
        EXPECT_EQ(ModelesOrientationCompter(), 0u);
    }
    // Cleared so that the next comparison sees the pairs of the partial import alone.
    correspondances.clear();
    FichierBaseDonnees.EstTableSelectionnee = [](int table) { return table == 73; };
    Lire(UniteOrientations(), lus, 2, {9, 0, 1, 6});
    EXPECT_EQ(OrientationsCompter(), 2u);
    EXPECT_EQ(correspondances, (std::vector<std::vector<uint32_t>>{{73, 40, 1}, {73, 41, 2}}))
        << "a twin stands for the base's record, a new one gets a new ident";
    ASSERT_TRUE(OrientationsTrouverParIdent(1));
    EXPECT_EQ(OrientationCourante().Cycle, 2) << "the base's record is left as it was";
}

// The label is asked for by record number through the installed hook, and a number without a
// record gives an empty text, not an error.
TEST_F(OrientationsReference, LibelleLuParLesBulletins) {
    essai::GardeCrochet<OrientationPourDonnees> port{OrientationDonnees};
    InstallerOrientationDonnees();
    const uint32_t gt = NouvelleOrientation("2GT");
    EXPECT_EQ(OrientationDonnees.LibelleOrientation(gt), "2GT");
    EXPECT_EQ(OrientationDonnees.LibelleOrientation(gt + 5), "");
}

} // namespace
