/*
 * Exercises the periods table through creation, naming, deletion, ordering, queries by handle,
 * adaptation to a class's scheme, and loading or saving base files. Most tests start from
 * PeriodesCreerParDefaut, whose nine records take handles 1 to 9 in creation order, so
 * expectations are written directly as handle numbers. The table has a cursor: PeriodeCourante,
 * SupprimerPeriode and the date and name setters act on the record last reached or just created,
 * which is why a move precedes them. VersionFichierLu, ConversionEnCours and ModeTransfert are
 * globals that steer the reading of files, so they must be set before the load they concern.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/structure/TvlClasses.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

using essai::Hex;

// The guard member is built before SetUp and destroyed after TearDown, so it holds the program's
// subscribers before SetUp erases those of ".PER" and gives them back once the base is released.
class Periodes : public ::testing::Test {
protected:
    // The periods table alone (the links' tables are not defined): the periods' subscribers are
    // the test's, the program's come back after it.
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
    void SetUp() override {
        essai::PreparerBase();
        EvenementsEnregistrements.Effacer(".PER");
        PeriodesDefinirTable();
    }
    // The marked set is global and outlives the table; a test that loads an old base fills it, so
    // it is emptied here to keep its idents out of the next test.
    void TearDown() override {
        LongSetVider(PeriodesMarquees);
        essai::RendreBase();
    }
    static std::string Nom(uint32_t p) {
        std::string n;
        RecupererNomPeriode(p, n);
        return n;
    }
    // Puts the cursor on record p. Callers assert the result, since the calls that follow would
    // otherwise act on another record.
    static bool Aller(uint32_t p) { return StockageAllerAuRecord(UnitePeriodes().Table(), p); }
};

TEST_F(Periodes, NouvelleBase) {
    essai::Journal journal;
    PeriodesCreerParDefaut();
    // The literal is split after \xE9 because a hexadecimal escape takes every hex digit that
    // follows: the final "e" would be swallowed into it. "p\xE9riode" needs no split, as "r" is
    // not a hex digit.
    const char* noms[] = {"1er trimestre", "2e trimestre", "3e trimestre", "1er semestre", "2e semestre",
                          "Ann\xE9" "e",   "Bac blanc",    "Brevet blanc", "Hors p\xE9riode"};
    // The low byte is the kind and the high byte the rank counted from zero: 0x0201 is kind 1,
    // rank 2, hence the third trimester. Free periods have 0.
    const uint16_t genres[] = {0x0001, 0x0101, 0x0201, 0x0002, 0x0102, 0x0003, 0, 0, 0};
    for (uint32_t p = 1; p <= 9; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Nom(p), noms[p - 1]);
        EXPECT_EQ(GenrePeriode(p), genres[p - 1]);
        EXPECT_EQ(EstPeriodeStandardParHandle(p), p <= 6);
    }
    EXPECT_EQ(PeriodesCompter(), 9u);
    // One bracket around the nine creations.
    const std::string t = journal.Texte();
    EXPECT_EQ(t.rfind("V1 ", 0), 0u);
    // The first closing mark found is also the last two characters of the journal. Nine separate
    // brackets would put a closing mark earlier in the text.
    EXPECT_EQ(t.find(" |"), t.size() - 2);
    EXPECT_EQ(PeriodesCompterLibres(), 3u);
}

TEST_F(Periodes, NomsUniquesEtCoupes) {
    PeriodesCreerParDefaut();
    ASSERT_TRUE(CreerPeriode("Projet", 0, true));
    // Taken after "Projet" exists, so the two refusals below must leave the counter exactly where
    // this creation put it.
    const uint32_t compteur = UnitePeriodes().Compteur();
    EXPECT_FALSE(CreerPeriode("PROJET", 0, true)) << "names compare without regard to case";
    EXPECT_FALSE(CreerPeriode("bac BLANC", 0, true));
    EXPECT_EQ(UnitePeriodes().Compteur(), compteur) << "a refused creation gives its ident back";
    ASSERT_TRUE(CreerPeriode(std::string(21, 'x'), 0, true));
    // A creation leaves the cursor on the new record, so the cut name is read there without a
    // move: 21 characters go in, 20 are kept.
    EXPECT_EQ(PeriodeCourante().Nom.Texte(), std::string(20, 'x'));
    // Renaming cuts as creation does: 9 + 30 = 39 characters are given and the stored length is
    // 20.
    ASSERT_TRUE(ModifierNomPeriode("Stage de " + std::string(30, 'y')));
    EXPECT_EQ(PeriodeCourante().Nom.Longueur, 20);
}

TEST_F(Periodes, SuppressionEtProtection) {
    PeriodesCreerParDefaut();
    std::vector<std::string> appels;
    // Notes the handle and the number of periods at the moment of the call, which shows whether
    // the record is still in the table when its links are told.
    EvenementsDe(".PER").AbonnerAvantSuppression("essai", [&](uint32_t p) {
        appels.push_back("liens " + std::to_string(p) + " n" + std::to_string(PeriodesCompter()));
    });
    // An engaged optional counts as a use of the period, nullopt does not: handle 11 reads as used
    // below and handle 10 as free to go.
    EvenementsDe(".PER").AbonnerVeto("essai", [](uint32_t p) { return p == 11 ? std::optional<std::string>("") : std::nullopt; });
    // Both ends of the standard periods (1 and 6) and of the default free ones (7 and 9). For a
    // protected period the deletion does nothing and does not reach the subscribers either.
    for (uint32_t p : {1u, 6u, 7u, 9u}) {
        ASSERT_TRUE(Aller(p));
        EXPECT_TRUE(EstPeriodeProtegee());
        SupprimerPeriode();
    }
    EXPECT_EQ(PeriodesCompter(), 9u);
    EXPECT_TRUE(appels.empty());
    ASSERT_TRUE(CreerPeriode("Stage", 0, true));   // 10
    ASSERT_TRUE(CreerPeriode("Voyage", 0, true));  // 11
    EXPECT_TRUE(EstPeriodeUtilisee()) << "an appraisal names it";
    // The cursor was left on 11 by the last creation; without this move the protection queries and
    // the deletion would concern "Voyage".
    ASSERT_TRUE(Aller(10));
    EXPECT_FALSE(EstPeriodeProtegee());
    EXPECT_FALSE(EstPeriodeUtilisee());
    SupprimerPeriode();
    // The count in the text is 11, nine defaults plus two, so the subscriber ran while record 10
    // was still present.
    EXPECT_EQ(appels, std::vector<std::string>{"liens 10 n11"}) << "the links go first";
    EXPECT_FALSE(PeriodeExiste(10));
    EXPECT_TRUE(PeriodeExiste(11));
}

TEST_F(Periodes, LibresDAbordPuisStandard) {
    PeriodesCreerParDefaut();
    ASSERT_TRUE(CreerPeriode("Aaa", 0, true));
    EXPECT_EQ(PeriodesCompterLibres(), 4u);
    std::vector<uint32_t> libres;
    // Asks one position more than the four free periods, to see that past the end the answer is
    // handle 0.
    for (uint32_t i = 0; i < 5; ++i) libres.push_back(PeriodeLibreALaPosition(i));
    // Free periods are ranked by name, not by creation: "Aaa", created last as handle 10, comes
    // before 7, 8 and 9.
    EXPECT_EQ(libres, (std::vector<uint32_t>{10, 7, 8, 9, 0}));
    // The inverse of PeriodeLibreALaPosition: handle 8 is third, so position 2 from zero. A
    // standard period has no position and gives -1.
    EXPECT_EQ(PositionPeriodeLibre(8), 2);
    EXPECT_EQ(PositionPeriodeLibre(2), -1);
    // Index 5: the standard periods first.
    TTableStockage* t = UnitePeriodes().Table();
    ASSERT_TRUE(StockageAllerAuPremier(t, 5));
    EXPECT_EQ(PeriodeCourante().Libre, 0);
    ASSERT_TRUE(StockageAllerAuDernier(t, 5));
    EXPECT_EQ(PeriodeCourante().Libre, 1);
}

TEST_F(Periodes, RequetesSurLesHandles) {
    PeriodesCreerParDefaut();
    // One row per handle. The year (6) and a free period (7) share code 8, and the year is not
    // reported as the last of its kind although it is alone in it. AT1 is the handle after the
    // return to the first trimester: standard periods become 1, a free one stays itself.
    struct Cas {
        uint32_t Periode;
        int Rang, Code;
        bool Derniere, T1OuLibre;
        uint32_t AT1;
    } cas[] = {
        {1, 1, 1, false, true, 1}, {2, 2, 2, false, false, 1}, {3, 3, 3, true, false, 1},
        {4, 1, 5, false, false, 1}, {5, 2, 6, true, false, 1}, {6, 1, 8, false, false, 1},
        {7, 1, 8, false, true, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Periode);
        EXPECT_EQ(RangPeriodeDansGenre(c.Periode), c.Rang);
        EXPECT_EQ(CodePeriode(GenrePeriode(c.Periode)), c.Code);
        EXPECT_EQ(EstDernierePeriodeDuGenre(c.Periode), c.Derniere);
        EXPECT_EQ(EstPeriodeT1OuLibre(c.Periode), c.T1OuLibre);
        // The call rewrites its argument, so it works on a copy and the row keeps its handle.
        uint32_t p = c.Periode;
        RamenerPeriodeStandardAT1(p);
        EXPECT_EQ(p, c.AT1);
    }
    std::string texte = "avant";
    // 0x82 with the top bit dropped is 2, the semester scheme.
    RecupererLibelleGenrePeriodes(0x82, texte);
    EXPECT_EQ(texte, "Semestrielle") << "the scheme's low 7 bits";
    RecupererLibelleGenrePeriodes(9, texte);
    EXPECT_EQ(texte, "Semestrielle") << "an unknown scheme leaves the text";
    // Ranks count from zero, so 3 is past the third trimester. Here the text is emptied, unlike
    // the unknown scheme above, which leaves it alone.
    LibelleTrimestre(3, texte);
    EXPECT_EQ(texte, "");
    LibelleSemestre(1, texte);
    EXPECT_EQ(texte, "2e semestre");
    ASSERT_TRUE(Aller(7));
    // Sets the end date only, so the same record shows both cases: a date written as day, month,
    // year, and a missing start date that gives an empty text.
    ASSERT_TRUE(ModifierDateFinPeriode(EncoderDate(2025, 2, 7)));
    EXPECT_TRUE(PeriodeADateFin(7));
    EXPECT_FALSE(PeriodeADateDebut(7));
    TexteDateFinPeriode(texte);
    EXPECT_EQ(texte, "07/02/2025");
    TexteDateDebutPeriode(texte);
    EXPECT_EQ(texte, "");
}

TEST_F(Periodes, GenreDeLaClasse) {
    PeriodesCreerParDefaut();
    UniteClasses().DefinirTable();
    ClassesCreerParDefaut();
    // Indexed by scheme, 1 to 3; entry 0 is unused, as is the first row of the expected handles.
    uint32_t classes[4] = {};
    for (uint8_t g = 1; g <= 3; ++g) {
        ASSERT_TRUE(CreerClasse("classe " + std::to_string(g)));
        classes[g] = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classes[g], g));
    }
    // Handles 1..7 asked for each scheme.
    const uint32_t attendu[4][7] = {{}, {1, 2, 3, 1, 2, 1, 7}, {4, 5, 3, 4, 5, 4, 7}, {6, 2, 3, 6, 5, 6, 7}};
    for (uint8_t g = 1; g <= 3; ++g)
        for (uint32_t p = 1; p <= 7; ++p) {
            uint32_t h = p;
            AdapterPeriodeAuGenreClasse(h, classes[g]);
            EXPECT_EQ(h, attendu[g][p - 1]) << "scheme " << int(g) << " handle " << p;
        }
    // The two queries below take no class: they read the one under the classes' cursor, here the
    // semester class.
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classes[2]));
    EXPECT_EQ(NombrePeriodesGenreClasse(), 2);
    std::set<uint8_t> genres;
    AjouterGenreClasseAEnsemble(genres);
    EXPECT_EQ(genres, std::set<uint8_t>{2});

    // Standard periods to offer: the first period of each scheme in use that has an open link.
    // Links 2 and 3 of the trimester class and 5 of the semester class are open (each class has a
    // service); the year's class has its link but no service.
    UniteServices().DefinirTable();
    for (uint8_t g : {1, 2}) {
        Service service;
        ServicesInitialiserEnregistrement(service);
        service.Classe = classes[g];
        service.Principal = 1;
        ASSERT_TRUE(UniteServices().Creer(&service, CM_CREER_SERVICE));
    }
    UniteRelationsPeriodeClasse().DefinirTable();
    // Pairs of scheme and period. The trimester class has two links on purpose: only the first of
    // them, 2, must be offered.
    const std::pair<uint8_t, uint32_t> liens[] = {{1, 2}, {1, 3}, {2, 5}, {3, 6}};
    for (const auto& [g, p] : liens) ASSERT_TRUE(CreerRelationPeriodeClasse(p, classes[g]));
    std::set<uint32_t> proposees;
    PeriodesStandardAProposer(proposees);
    EXPECT_EQ(proposees, (std::set<uint32_t>{2, 5})) << "nothing for the year: it has no open link";
    UniteClasses().LibererTable();
}

// Without a class no link is open: nothing is offered.
TEST_F(Periodes, SansClasseRienNEstPropose) {
    PeriodesCreerParDefaut();
    UniteClasses().DefinirTable();
    ClassesCreerParDefaut();
    std::set<uint32_t> proposees;
    PeriodesStandardAProposer(proposees);
    EXPECT_TRUE(proposees.empty());
    UniteClasses().LibererTable();
}

// The three layouts of the base file: read each, write the current one.
TEST_F(Periodes, OctetsDesTroisDispositions) {
    // Ident in little-endian order, name length, 20 bytes of name, then kind, rank and free flag
    // at offsets 25 to 27, four bytes, and two 8-byte floating-point dates at 32 and 40. The first
    // date is 45691, the second 45695.
    const auto courant = Hex(
        "07000000 09 4261632062 6c616e63 0000000000000000000000 00 00 01 00000000"
        "00000000604fe640 00000000e04fe640");
    ASSERT_EQ(courant.size(), 48u);
    const auto court = Hex("07000000 09 4261632062 6c616e63 0000000000000000000000 00 00 01");
    ASSERT_EQ(court.size(), 28u);
    auto ancien = court;
    // The oldest layout carries four more bytes, 32 in all. The one at offset 28 is the marker,
    // zero here; the others are non-zero to show that they do not reach the record.
    for (uint8_t o : {0x00, 0x11, 0x22, 0x33}) ancien.push_back(o);
    struct Cas {
        VersionFichier Version;
        std::vector<uint8_t> Lu;
        bool AvecDates;
    } cas[] = {{{9, 0, 1, 6}, courant, true}, {{8, 0, 0, 0}, court, false}, {{3, 5, 0, 0}, ancien, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version));
        // Each case loads ident 7 again under the same name, so it needs a fresh table.
        PeriodesDefinirTable();
        VersionFichierLu = c.Version;
        FluxBaseMemoire flux(c.Lu);
        PeriodesCharger(flux, 1);
        // The whole record must be consumed; a size wrongly chosen for the version would put
        // whatever follows in the stream out of step.
        EXPECT_EQ(flux.Position(), c.Lu.size());
        ASSERT_TRUE(PeriodesTrouverParIdent(7));
        EXPECT_EQ(PeriodeCourante().Nom.Texte(), "Bac blanc");
        EXPECT_EQ(PeriodeCourante().Libre, 1);
        EXPECT_EQ(PeriodeCourante().DateDebut, c.AvecDates ? 45691.0 : 0.0);
        FluxBaseMemoire ecrit;
        PeriodesEnregistrer(ecrit, nullptr);
        if (c.AvecDates) EXPECT_EQ(ecrit.Octets(), courant);
        else EXPECT_EQ(std::vector<uint8_t>(ecrit.Octets().begin(), ecrit.Octets().begin() + 28), court);
        EXPECT_EQ(ecrit.Octets().size(), 48u);
    }
    // While a base is being converted, the declared layout follows the version read. The flag is
    // put back at the end of the test because TearDown does not do it.
    ConversionEnCours = true;
    VersionFichierLu = {3, 0, 0, 0};
    EXPECT_EQ(UnitePeriodes().DispositionDeclaree().Taille, 28u) << "the per-table file of a base being converted";
    VersionFichierLu = {9, 0, 0, 0};
    EXPECT_EQ(UnitePeriodes().DispositionDeclaree().Taille, 48u);
    ConversionEnCours = false;
}

// Old bases: the first five records take the standard names before 2.0.0.0; the marker byte
// fills the marked set before 4.0.0.0; a record refused by the store is left out and the load
// goes on.
TEST_F(Periodes, ChargementDesAnciennesBases) {
    // Builds one 32-byte record of the old layout. A name must not pass 20 characters, or it would
    // run over the kind at offset 25.
    auto record = [](uint32_t ident, const std::string& nom, uint8_t genre, uint8_t rang, uint8_t marque) {
        std::vector<uint8_t> d(32, 0);
        EcrireU32(ident, d.data());
        d[4] = uint8_t(nom.size());
        for (size_t i = 0; i < nom.size(); ++i) d[5 + i] = uint8_t(nom[i]);
        d[25] = genre;
        d[26] = rang;
        d[28] = marque;
        return d;
    };
    std::vector<uint8_t> octets;
    const char* anciens[] = {"t1", "t2", "t3", "s1", "s2", "an", "bac", "bac"};
    const uint8_t genres[] = {1, 1, 1, 2, 2, 3, 0, 0}, rangs[] = {0, 1, 2, 0, 1, 0, 0, 0};
    for (uint32_t i = 0; i < 8; ++i) {
        const auto r = record(i + 1, anciens[i], genres[i], rangs[i], i == 2 || i == 6 ? 1 : 0);
        octets.insert(octets.end(), r.begin(), r.end());
    }
    VersionFichierLu = {1, 5, 0, 0};
    FluxBaseMemoire flux(octets);
    PeriodesCharger(flux, 8);
    // The refused eighth record has still been read: all 8 x 32 = 256 bytes are consumed.
    EXPECT_EQ(flux.Position(), octets.size());
    EXPECT_EQ(PeriodesCompter(), 7u) << "the second \"bac\" is refused by the unique name, and skipped";
    EXPECT_EQ(Nom(1), "1er trimestre");
    EXPECT_EQ(Nom(5), "2e semestre");
    EXPECT_EQ(Nom(6), "an") << "only the first five are renamed";
    // The set is indexed from 1, and holds the idents of the records at loop indexes 2 and 6.
    ASSERT_EQ(PeriodesMarquees.Nombre, 2u);
    EXPECT_EQ(PeriodesMarquees[1], 3u);
    EXPECT_EQ(PeriodesMarquees[2], 7u);
}

TEST_F(Periodes, FusionParIdentPuisParNom) {
    PeriodesCreerParDefaut();
    ASSERT_TRUE(CreerPeriode("Stage", 0, true)); // Ident 10
    std::vector<std::string> paires;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t fichier, uint32_t base) {
        paires.push_back(std::to_string(table) + ":" + std::to_string(fichier) + ">" + std::to_string(base));
    };
    // A 48-byte record of the current layout, with the free flag set at offset 27 and both dates
    // left at zero.
    auto record = [](uint32_t ident, const std::string& nom) {
        std::vector<uint8_t> d(48, 0);
        EcrireU32(ident, d.data());
        d[4] = uint8_t(nom.size());
        for (size_t i = 0; i < nom.size(); ++i) d[5 + i] = uint8_t(nom[i]);
        d[27] = 1;
        return d;
    };
    std::vector<uint8_t> octets = record(3, "autre nom");
    for (auto r : {record(40, "STAGE"), record(41, "Inconnue")}) octets.insert(octets.end(), r.begin(), r.end());
    // Makes the load match the file's records with those of the base and report each pair instead
    // of inserting. It is lowered right after the load, so that later loads insert again.
    ModeTransfert = true;
    FluxBaseMemoire flux(octets);
    PeriodesCharger(flux, 3);
    ModeTransfert = false;
    // Ident 3 matches by ident although its name differs; 40 is unknown, but "STAGE" finds
    // "Stage", ident 10, without regard to case; 41 matches neither way and is reported with 0.
    EXPECT_EQ(paires, (std::vector<std::string>{"34:3>3", "34:40>10", "34:41>0"}));
    EXPECT_EQ(PeriodesCompter(), 10u) << "a merge inserts nothing";
}

TEST_F(Periodes, ParcoursArretesParLOctetBas) {
    PeriodesCreerParDefaut();
    struct Donnees {
        std::vector<uint32_t> vus;
        uint32_t arret;
    } d{{}, 5};
    // The lambda captures nothing, so it can be passed as a plain function; its state travels
    // through the void pointer. It returns 0x100 to continue, which is non-zero but has a zero low
    // byte.
    auto rappel = [](void* p) -> uint32_t {
        auto& d = *static_cast<Donnees*>(p);
        d.vus.push_back(StockageNumeroRecordCourant(UnitePeriodes().Table()));
        return d.vus.back() == d.arret ? 0x101u : 0x100u; // only the low byte stops
    };
    // The browse hands back the full value of the last call, not only the byte it tested.
    EXPECT_EQ(PeriodesParcourir(rappel, &d), 0x101u);
    EXPECT_EQ(d.vus, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    // No record has number 0, so this browse runs to its end.
    d = {{}, 0};
    EXPECT_EQ(PeriodesParcourirStandard(rappel, &d), 0x100u);
    EXPECT_EQ(d.vus, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
    d = {{}, 0};
    PeriodesParcourirParNom(rappel, &d);
    EXPECT_EQ(d.vus.front(), 4u) << "\"1er semestre\" sorts first";
    EXPECT_EQ(d.vus.size(), 9u);
}

} // namespace
