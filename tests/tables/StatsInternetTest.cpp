// The web usage tables and the connection figures: the disk bytes of both tables and the older
// bases' codes, the records the web server writes read through the base loader, the weight of a
// parents' account by its login, the school-year months, and the records that do not hold kept out
// of every figure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "foundation/Codage.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "tables/web/TvlStatsConnexionInternet.h"
#include "tables/web/TvlStatsPageInternet.h"
#include "tables/web/TvlStatsUtilisateurInternet.h"

using namespace tvl;

namespace {

// Bit j stands for day j, so bit 0 belongs to no day and day 31 is the top bit. {2, 15} gives 0x4
// | 0x8000 = 0x8004. The shift is made on an unsigned 32-bit value, which keeps day 31 well
// defined; a day of 32 or more would not be.
uint32_t JoursStats(std::initializer_list<int> jours) {
    uint32_t s = 0;
    for (int j : jours) s |= uint32_t(1) << j;
    return s;
}

// One connections record as the web server writes it on disk.
struct ConnexionDisque {
    // The fields follow the order of the disk record, but the struct itself is never copied as raw
    // bytes: OctetsConnexion places each value at its own offset, so compiler padding does not
    // matter.
    uint32_t Ident;
    uint8_t Public;
    uint32_t Responsable; // the guardians record's Ident
    uint32_t Rang;
    std::vector<std::pair<int, uint32_t>> Jours; // (calendar month, day set)
};
// Lays out 64 bytes: Ident at 0, audience at 4, guardians Ident at 8, rank at 12, then twelve
// 4-byte day sets from 16. September goes to 16 + 4 * 8 = 48 and December ends the record at 60.
// The month must be 1 to 12: 0 would overwrite the rank and 13 would write past the end. Months
// not listed stay zero.
std::vector<uint8_t> OctetsConnexion(const ConnexionDisque& c) {
    std::vector<uint8_t> d(64, 0);
    EcrireU32(c.Ident, d.data());
    d[4] = c.Public;
    EcrireU32(c.Responsable, d.data() + 8);
    EcrireU32(c.Rang, d.data() + 12);
    for (const auto& [mois, jours] : c.Jours) EcrireU32(jours, d.data() + 16 + 4 * (mois - 1));
    return d;
}

// Visites is signed so that a test can write a negative count of hits, as the "lectures -5" case
// does.
struct LecturesDisque {
    uint32_t Ident;
    uint8_t Page;
    uint8_t Public;
    double Date;
    int32_t Visites;
};
// Lays out 32 bytes: Ident at 0, page at 4, audience at 5, the date as a double at 8, hits at 16.
// Bytes 20 to 31 are the three further values of the record and stay zero here. A negative count
// keeps its bit pattern: -5 is written as 0xFFFFFFFB.
std::vector<uint8_t> OctetsLectures(const LecturesDisque& l) {
    std::vector<uint8_t> d(32, 0);
    EcrireU32(l.Ident, d.data());
    d[4] = l.Page;
    d[5] = l.Public;
    EcrireDouble(l.Date, d.data() + 8);
    EcrireU32(static_cast<uint32_t>(l.Visites), d.data() + 16);
    return d;
}

// The coded text is cut to at most 36 characters for a login and 16 for a password; a shorter one
// passes whole. Famille stores the results directly in the guardian's fields.
std::string LoginStats(const std::string& clair) { return TLogin::Coder(clair, "").substr(0, 36); }
std::string MotDePasseStats(const std::string& clair) { return TMotDePasse::Coder(clair, "").substr(0, 16); }

// Fixture giving each test a fresh base, a known school year and a record of the trace lines.
// Tests feed the tables through Connexions and Lectures, which go through the real loaders, then
// read records or figures back.
class StatsInternet_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteResponsables(), &UniteEleves(), &UniteStatsUtilisateurInternet(), &UniteStatsPageInternet(),
                               &UniteOptionsPublication()})
            u->DefinirTable();
        // The year is fixed at 1 September 2026 to 31 August 2027, since 364 days are added to the
        // first. Every month, weekday-free date and page position expected below rests on it.
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 9, 1);
        c.DernierJour = c.PremierJour + 364;
        EcrireCalendrier(c);
        // The lambda holds this, so the hook must not stay in place once the fixture is gone.
        TraceurParDefaut()->SurLigne = [this](TCustomTraceur*, const std::string& l) { traces.push_back(l); };
    }
    void TearDown() override {
        // Both globals steer how records are read. They are put back here because a failed ASSERT
        // leaves a test at once, and the next test would otherwise read its records as those of an
        // older base.
        VersionFichierLu = VersionFichier{};
        ConversionEnCours = false;
        essai::RendreBase();
    }
    // A guardians record whose guardian 1 (and 2 when given) holds that login and password; an
    // empty text leaves the field empty. Its Ident.
    static uint32_t Famille(const std::string& login1, const std::string& mdp1, const std::string& login2 = "",
                            const std::string& mdp2 = "") {
        // The record is created first with names alone, then the coded logins and passwords go in
        // through a modification of the current record. The checks are EXPECT and not ASSERT
        // because the function returns a value, which ASSERT does not allow.
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].Nom.Affecter("FAMILLE" + std::to_string(UniteResponsables().Compter() + 1));
        if (!login2.empty() || !mdp2.empty()) r.R[1].Nom.Affecter("SECOND");
        EXPECT_TRUE(CreerResponsables(r));
        // Relies on the record just created being the current one; nothing may move the current
        // record between the two calls.
        Responsables image = ResponsablesCourant();
        const std::string logins[2] = {login1, login2}, mdps[2] = {mdp1, mdp2};
        for (int g = 0; g < 2; ++g) {
            image.R[g].LoginCrypte.Affecter(LoginStats(logins[g]));
            image.R[g].MotDePasse.Affecter(MotDePasseStats(mdps[g]));
        }
        EXPECT_TRUE(ModifierResponsables(image));
        return ResponsablesCourant().Ident;
    }
    // Joins the records into one stream and loads them with their count. Loading adds to what the
    // table already holds, so successive calls accumulate; a test that wants an empty table
    // defines it again first.
    static void Connexions(std::initializer_list<ConnexionDisque> liste) {
        std::vector<uint8_t> octets;
        for (const ConnexionDisque& c : liste) {
            const std::vector<uint8_t> d = OctetsConnexion(c);
            octets.insert(octets.end(), d.begin(), d.end());
        }
        FluxBaseMemoire flux(octets);
        StatsUtilisateurInternetCharger(flux, static_cast<uint32_t>(liste.size()));
    }
    // The same path as Connexions for the page table, with 32-byte records. The count given to the
    // loader must match the bytes in the stream, so both come from the same list.
    static void Lectures(std::initializer_list<LecturesDisque> liste) {
        std::vector<uint8_t> octets;
        for (const LecturesDisque& l : liste) {
            const std::vector<uint8_t> d = OctetsLectures(l);
            octets.insert(octets.end(), d.begin(), d.end());
        }
        FluxBaseMemoire flux(octets);
        StatsPageInternetCharger(flux, static_cast<uint32_t>(liste.size()));
    }
    // Every figure of every audience, as one text: what a record kept out must leave unchanged.
    static std::string TousLesChiffres() {
        // Goes through audiences 1 to 4 and calendar months 1 to 12, so a stray record shows up in
        // whichever figure it reaches. One text makes the comparison a single equality, and the
        // line breaks and labels show where two texts part.
        std::string s = "comptes " + std::to_string(NombreComptesParents());
        for (uint8_t p = 1; p <= 4; ++p) {
            s += "\n" + std::to_string(p) + ": connectes " + std::to_string(NombreConnectes(p));
            for (const FrequentationDuMois& f : FrequentationMensuelle(p)) s += " " + std::to_string(f.Total) + "/" + std::to_string(f.Moyenne);
            for (int m = 1; m <= 12; ++m) {
                s += "\n  jours " + std::to_string(m) + ":";
                for (int32_t n : ConnectesParJour(p, m)) s += " " + std::to_string(n);
                s += " pages:";
                for (int32_t t : TauxPagesMois(p, m)) s += " " + std::to_string(t);
            }
            s += "\n  annee:";
            for (int32_t t : TauxPagesAnnee(p)) s += " " + std::to_string(t);
        }
        return s;
    }
    // Lines pile up over the whole test; a test that counts them for one step clears the vector
    // just before that step.
    std::vector<std::string> traces;
    // Initialised with the hook as it stood before SetUp replaces it. Being declared after traces,
    // it is destroyed before the vector that the hook writes to.
    essai::GardeCrochet<std::function<void(TCustomTraceur*, const std::string&)>> trace_{TraceurParDefaut()->SurLigne};
};

// ---------------------------------------------------------------- disk bytes

TEST_F(StatsInternet_, OctetsDesConnexions) {
    const uint32_t famille = Famille("DUPONT", "SECRET");
    // 0x80000000 is day 31 alone, the same value as JoursStats({31}). Days 1 and 31 in January
    // cover both ends of a day set.
    Connexions({{41, kPublicParents, famille, 2, {{1, JoursStats({1, 31})}, {9, JoursStats({2, 15})}, {12, 0x80000000u}}}});
    ASSERT_EQ(StatsUtilisateurInternetCompter(), 1u);
    ASSERT_TRUE(StatsUtilisateurInternetTrouverParIdent(41));
    const StatUtilisateurInternet r = StatUtilisateurInternetCourant();
    EXPECT_EQ(r.Public, kPublicParents);
    // On disk the guardian is named by the Ident of its record; in memory Personne holds a
    // reference that the loader resolves. Non-zero means that the guardians record was found,
    // which is why Famille has to run before the load.
    EXPECT_NE(r.Personne, 0u);
    EXPECT_EQ(r.RangPersonne, 2);
    // Jours is indexed from 0, so September, month 9, is at 8.
    EXPECT_EQ(r.Jours[8], JoursStats({2, 15}));

    // Filled with 0xEE so that any byte the converter fails to write, the three unused ones after
    // the audience included, differs from the expected zero.
    std::vector<uint8_t> d(64, 0xEE);
    ASSERT_TRUE(UniteStatsUtilisateurInternet().ConvertirVersDisque(&r, d.data(), 5, 1));
    // Numbers are little-endian: days 2 and 15 make 0x8004, written 04 80 00 00. Only the two low
    // bytes of the guardians Ident are spelled out, so the comparison needs an Ident below 65536.
    const uint8_t attendu[64] = {
        41, 0, 0, 0, 2, 0, 0, 0,                                     // Ident, audience, not used
        uint8_t(famille), uint8_t(famille >> 8), 0, 0, 2, 0, 0, 0,    // the guardians record's Ident, rank
        0x02, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,         // January: days 1 and 31
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0x04, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80,      // September: days 2 and 15; December: 31
    };
    EXPECT_EQ(d, std::vector<uint8_t>(attendu, attendu + 64));
    EXPECT_EQ(UniteStatsUtilisateurInternet().Description().TailleDisque, 64u);
    EXPECT_EQ(StatsUtilisateurInternetTailleSurDisque(3), 192u);

    // a guardian no record holds any more is written as none
    StatUtilisateurInternet sans = r;
    sans.Personne = 0;
    ASSERT_TRUE(UniteStatsUtilisateurInternet().ConvertirVersDisque(&sans, d.data(), 5, 1));
    EXPECT_EQ(LireU32(d.data() + 8), 0u);
}

TEST_F(StatsInternet_, OctetsDesLectures) {
    Lectures({{7, 19, kPublicEleves, 46300.0, 123456}});
    ASSERT_TRUE(StatsPageInternetTrouverParIdent(7));
    StatPageInternet r = StatPageInternetCourant();
    // -1 checks that the sign survives, and 0x01020304 that the byte order does. Valeurs[1] is
    // left at zero between them, so a value written one place off would be seen.
    r.Valeurs[0] = -1;
    r.Valeurs[2] = 0x01020304;
    std::vector<uint8_t> d(32, 0xEE);
    ASSERT_TRUE(UniteStatsPageInternet().ConvertirVersDisque(&r, d.data(), 5, 1));
    std::vector<uint8_t> attendu = {7, 0, 0, 0, 19, 3, 0, 0};
    attendu.resize(32, 0);
    EcrireDouble(46300.0, attendu.data() + 8);
    EcrireU32(123456, attendu.data() + 16);
    EcrireU32(0xFFFFFFFFu, attendu.data() + 20);
    EcrireU32(0x01020304, attendu.data() + 28);
    EXPECT_EQ(d, attendu);
    // the three further values come back as they went
    StatPageInternet relu{};
    // The key comes from the argument 9 and not from the bytes; the Ident on disk here is 7.
    ASSERT_TRUE(UniteStatsPageInternet().ConvertirDepuisDisque(d.data(), &relu, 9, 1));
    EXPECT_EQ(relu.Valeurs[0], -1);
    EXPECT_EQ(relu.Valeurs[2], 0x01020304);
    EXPECT_EQ(relu.CleFichier, 9);
    EXPECT_EQ(UniteStatsPageInternet().Description().TailleDisque, 32u);
}

// Below 8.0 the audience byte said 0 for parents and 1 for teachers, and the page byte used older
// numbers; everything else reads unchanged.
TEST_F(StatsInternet_, AnciennesBasesConverties) {
    const struct {
        uint8_t Ancien, Public;
    } publics[] = {{0, kPublicParents}, {1, kPublicProfesseurs}, {2, 0}, {3, 0}, {200, 0}};
    for (const auto& c : publics) EXPECT_EQ(PublicInternetAncien(c.Ancien), c.Public) << int(c.Ancien);
    // The older page numbers shift in two runs: 0 to 8 gain 8, then 9 to 11 gain 10, so 8 becomes
    // 16 but 9 becomes 19. From 12 up there is no matching page and the result is 0.
    const struct {
        uint8_t Ancienne, Page;
    } pages[] = {{0, 8}, {1, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 16}, {9, 19}, {10, 20}, {11, 21}, {12, 0}, {35, 0}, {255, 0}};
    for (const auto& c : pages) EXPECT_EQ(PageInternetAncienne(c.Ancienne), c.Page) << int(c.Ancienne);

    const uint32_t famille = Famille("DUPONT", "SECRET");
    // The loaders look at this global while they read, so it is set just before the two loads and
    // put back right after them.
    VersionFichierLu = VersionFichier{7, 5, 0, 0};
    Connexions({{12, 0, famille, 1, {{10, JoursStats({3, 4})}}}, {13, 1, 0, 0, {{11, JoursStats({30})}}}});
    // Page 9 becomes 19, while 12 has no new number: that record is still loaded, with page 0, and
    // keeps its audience and date.
    Lectures({{20, 9, 0, 46310.0, 5}, {21, 12, 1, 46311.0, 6}});
    VersionFichierLu = VersionFichier{};
    ASSERT_TRUE(StatsUtilisateurInternetTrouverParIdent(12));
    EXPECT_EQ(StatUtilisateurInternetCourant().Public, kPublicParents);
    EXPECT_NE(StatUtilisateurInternetCourant().Personne, 0u);
    EXPECT_EQ(StatUtilisateurInternetCourant().RangPersonne, 1);
    EXPECT_EQ(StatUtilisateurInternetCourant().Jours[9], JoursStats({3, 4}));
    ASSERT_TRUE(StatsUtilisateurInternetTrouverParIdent(13));
    EXPECT_EQ(StatUtilisateurInternetCourant().Public, kPublicProfesseurs);
    ASSERT_TRUE(StatsPageInternetTrouverParIdent(20));
    EXPECT_EQ(StatPageInternetCourant().Page, 19);
    EXPECT_EQ(StatPageInternetCourant().Public, kPublicParents);
    EXPECT_EQ(StatPageInternetCourant().Visites, 5);
    ASSERT_TRUE(StatsPageInternetTrouverParIdent(21));
    EXPECT_EQ(StatPageInternetCourant().Page, 0);
    EXPECT_EQ(StatPageInternetCourant().Public, kPublicProfesseurs);
    EXPECT_DOUBLE_EQ(StatPageInternetCourant().Date, 46311.0);

    // the same bytes in a current base are read as they are
    StatsUtilisateurInternetDefinirTable();
    Connexions({{12, 0, famille, 1, {}}});
    ASSERT_TRUE(StatsUtilisateurInternetTrouverParIdent(12));
    EXPECT_EQ(StatUtilisateurInternetCourant().Public, 0);

    // a base being converted registers the older converter for the per-table files
    const uint8_t ancien[64] = {14, 0, 0, 0, 0};
    StatUtilisateurInternet lu{};
    VersionFichierLu = VersionFichier{7, 5, 0, 0};
    ConversionEnCours = true;
    StatsUtilisateurInternetDeclarerTable();
    ASSERT_TRUE(UniteStatsUtilisateurInternet().ConvertirDepuisDisque(ancien, &lu, 3, 0));
    EXPECT_EQ(lu.Public, kPublicParents);
    ConversionEnCours = false;
    VersionFichierLu = VersionFichier{};
    // The table is declared again after the globals are put back, so that the registered converter
    // matches them; the same byte 0 then reads as 0.
    StatsUtilisateurInternetDeclarerTable();
    ASSERT_TRUE(UniteStatsUtilisateurInternet().ConvertirDepuisDisque(ancien, &lu, 3, 0));
    EXPECT_EQ(lu.Public, 0);
    ReseauLibererRegistre();
}

TEST_F(StatsInternet_, EnregistrementParListeOuEnOrdreDIdent) {
    // Loaded as 30, 10, 20 so that neither the load order nor the file key can pass for Ident
    // order in the full save below.
    Connexions({{30, kPublicEleves, 0, 0, {}}, {10, kPublicEleves, 0, 1, {}}, {20, kPublicEleves, 0, 2, {}}});
    Lectures({{9, 1, kPublicEleves, 46300, 1}, {3, 2, kPublicEleves, 46300, 1}});
    // Reads the four Ident bytes that open each record. The size passed must be that of the table
    // saved, 64 or 32, or the steps would land inside records.
    const auto idents = [](const FluxBaseMemoire& f, uint32_t taille) {
        std::vector<uint32_t> v;
        for (size_t i = 0; i < f.Octets().size(); i += taille) v.push_back(LireU32(f.Octets().data() + i));
        return v;
    };
    FluxBaseMemoire tout;
    StatsUtilisateurInternetEnregistrer(tout, nullptr);
    EXPECT_EQ(idents(tout, 64), (std::vector<uint32_t>{10, 20, 30}));
    // 30 comes before 10 to show that the list's own order is kept, and 99 matches no record, so
    // it is left out without a gap.
    const std::vector<uint32_t> liste = {30, 99, 10};
    FluxBaseMemoire partie;
    StatsUtilisateurInternetEnregistrer(partie, &liste);
    EXPECT_EQ(idents(partie, 64), (std::vector<uint32_t>{30, 10})) << "exactly the listed records that exist";
    FluxBaseMemoire pages;
    StatsPageInternetEnregistrer(pages, nullptr);
    EXPECT_EQ(idents(pages, 32), (std::vector<uint32_t>{3, 9}));

    // the last-ident counters end at least at the highest Ident read
    UniteStatsUtilisateurInternet().Compteur() = 4;
    StatsUtilisateurInternetAjusterDernierIdent();
    EXPECT_EQ(UniteStatsUtilisateurInternet().Compteur(), 30u);
    UniteStatsUtilisateurInternet().Compteur() = 50;
    StatsUtilisateurInternetAjusterDernierIdent();
    EXPECT_EQ(UniteStatsUtilisateurInternet().Compteur(), 50u);
    StatsPageInternetAjusterDernierIdent();
    EXPECT_GE(UniteStatsPageInternet().Compteur(), 9u);
}

// Two records the store cannot both hold (the same account twice, the same Ident): the second is
// not added, the base still loads, a trace line says so.
TEST_F(StatsInternet_, DoublonNonAjouteSansRefuserLaBase) {
    const uint32_t famille = Famille("DUPONT", "SECRET");
    // The second record repeats the audience, guardian and rank of the first under a new Ident;
    // the third repeats Ident 1 under another audience. Each clashes on one key alone, so both
    // checks are exercised.
    EXPECT_NO_THROW(Connexions({{1, kPublicParents, famille, 1, {}}, {2, kPublicParents, famille, 1, {}}, {1, kPublicEleves, 0, 1, {}}}));
    EXPECT_EQ(StatsUtilisateurInternetCompter(), 1u);
    EXPECT_NO_THROW(Lectures({{1, 4, kPublicEleves, 46300, 2}, {2, 4, kPublicEleves, 46300, 3}}));
    EXPECT_EQ(StatsPageInternetCompter(), 1u);
    int doublons = 0;
    // Counts lines and not occurrences, as each comparison adds 0 or 1. Two refused connections
    // and one refused page record make 3.
    for (const std::string& l : traces) doublons += l.find("double") != std::string::npos;
    EXPECT_EQ(doublons, 3) << ::testing::PrintToString(traces);
}

// ---------------------------------------------------------------- figures

TEST_F(StatsInternet_, ArrondiAuPairPourLesMoities) {
    // Halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2, with negatives handled alike,
    // -1.5 giving -2.
    const struct {
        double x;
        int32_t n;
    } cas[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {0.4, 0}, {0.6, 1}, {2.0, 2}, {1.0 / 3 * 3, 1}};
    for (const auto& c : cas) EXPECT_EQ(ArrondiPlusProche(c.x), c.n) << c.x;
    // the weights add up one by one: 21 sixths and 35 tenths are halves the sum misses by a hair
    const struct {
        int poids, fois;
        int32_t n;
    } sommes[] = {{6, 21, 4}, {6, 15, 2}, {10, 35, 4}, {10, 25, 2}, {6, 6, 1}, {10, 7, 1}};
    // 21 sixths are 3.5 and go up to 4, while 15 sixths are 2.5 and go down to 2. The sum must be
    // built by repeated addition: a direct 21.0 / 6 is exact and would not test the rounding error
    // that the function has to absorb.
    for (const auto& c : sommes) {
        double somme = 0;
        for (int i = 0; i < c.fois; ++i) somme += 1.0 / c.poids;
        EXPECT_EQ(ArrondiPlusProche(somme), c.n) << c.fois << "/" << c.poids << " summed to " << ::testing::PrintToString(somme);
    }
}

// A school year from September: position 1 is September and 5 January; the month shown first is
// the last complete one.
TEST_F(StatsInternet_, MoisDeLAnneeScolaire) {
    EXPECT_EQ(MoisDebutAnneeStatistiques(), 9);
    EXPECT_EQ(MoisDePositionStatistiques(1, 9), 9);
    EXPECT_EQ(MoisDePositionStatistiques(5, 9), 1);
    EXPECT_EQ(MoisDePositionStatistiques(12, 9), 8);
    EXPECT_EQ(PositionDuMoisStatistiques(12, 9), 4);
    EXPECT_EQ(PositionDuMoisStatistiques(8, 9), 12);
    // The two conversions must be each other's inverse for all 144 pairs of position and start
    // month, not just for a year that starts in September.
    for (int p = 1; p <= 12; ++p)
        for (int debut = 1; debut <= 12; ++debut) EXPECT_EQ(PositionDuMoisStatistiques(MoisDePositionStatistiques(p, debut), debut), p);
    const struct {
        int a, m, j, position;
    } cas[] = {
        {2027, 1, 15, 4},  // December
        {2026, 9, 20, 1},  // the start month itself
        {2026, 9, 1, 1},   {2026, 8, 31, 1}, // before the year
        {2026, 10, 1, 1},  {2026, 11, 30, 2}, {2027, 8, 30, 11},
        {2027, 8, 31, 12}, // the first date + 364
        {2028, 3, 1, 12},
    };
    // The 0.75 puts each date at 18:00, so the time of day must not count. It matters most on 31
    // August 2027, where the value is beyond the last date taken as a number, yet the answer is
    // still position 12.
    for (const auto& c : cas) EXPECT_EQ(MoisParDefaut(EncoderDate(c.a, c.m, c.j) + 0.75), c.position) << c.j << "/" << c.m << "/" << c.a;
}

// Two guardians records sharing one login make one account; each of their records counts 1/2.
// A guardian without login or without password counts nowhere, not even day by day.
TEST_F(StatsInternet_, ComptesDesParentsParLeLogin) {
    // The two spellings of COMMUN are one account, so case does not separate logins. The third
    // record holds two logins and therefore two accounts.
    const uint32_t a = Famille("COMMUN", "UN"), b = Famille("commun", "DEUX"), seul = Famille("SEUL", "TROIS", "AUTRE", "QUATRE");
    const uint32_t sansMdp = Famille("VIDE", ""), sansLogin = Famille("", "CINQ");
    EXPECT_EQ(NombreComptesParents(), 3) << "COMMUN, SEUL and AUTRE";
    Connexions({
        {1, kPublicParents, a, 1, {{10, JoursStats({1, 2, 3})}}},
        {2, kPublicParents, b, 1, {{10, JoursStats({2})}, {11, JoursStats({4})}}},
        {3, kPublicParents, seul, 1, {{10, JoursStats({5})}}},
        {4, kPublicParents, sansMdp, 1, {{10, JoursStats({1, 2, 3, 4, 5, 6, 7, 8, 9})}}},
        {5, kPublicParents, sansLogin, 1, {{10, JoursStats({1, 9})}}},
        {6, kPublicParents, seul, 2, {}},
    });
    // Being connected here means having a record: the last one has no day at all and still adds 1
    // for AUTRE.
    EXPECT_EQ(NombreConnectes(kPublicParents), 3) << "1/2 + 1/2 + 1 + 1";
    const std::array<FrequentationDuMois, 12> f = FrequentationMensuelle(kPublicParents);
    EXPECT_EQ(f[9].Total, 3) << "3/2 + 1/2 + 1";
    // Users in October weigh 1/2 + 1/2 + 1 = 2, and 3 / 2 = 1.5 is cut to 1. The half-to-even rule
    // used for the totals would give 2.
    EXPECT_EQ(f[9].Moyenne, 1) << "3 days over 2 users";
    EXPECT_EQ(f[10].Total, 0) << "1/2 rounds to even";
    EXPECT_EQ(f[10].Moyenne, 0) << "half a user rounds to none: the total";
    EXPECT_EQ(f[0].Total, 0);
    EXPECT_EQ(f[0].Moyenne, 0);
    const std::array<int32_t, 31> jours = ConnectesParJour(kPublicParents, 10);
    // Day by day the weights do not apply: each guardian counts whole. Day 2 gives 2 for the two
    // records sharing a login, where weights would give 1. Day 9, held only by the records without
    // login or password, stays 0.
    EXPECT_EQ(std::vector<int32_t>(jours.begin(), jours.begin() + 10), (std::vector<int32_t>{1, 2, 1, 0, 1, 0, 0, 0, 0, 0}));
    // the other audiences' records weigh 1, whatever their person
    Connexions({{7, kPublicEleves, a, 0, {{10, JoursStats({1})}}}, {8, kPublicEleves, 0, 0, {{10, JoursStats({1, 2})}}}});
    EXPECT_EQ(NombreConnectes(kPublicEleves), 2);
    EXPECT_EQ(FrequentationMensuelle(kPublicEleves)[9].Total, 3);
    EXPECT_EQ(ConnectesParJour(kPublicEleves, 10)[0], 2);
    EXPECT_EQ(NombreConnectes(kPublicProfesseurs), 0);
}

TEST_F(StatsInternet_, PartsDesPages) {
    // 31 October is the last day of its month, and one record adds half a day to it, so a month
    // bounded at midnight of its last day would lose that record's hit.
    const double septembre = EncoderDate(2026, 9, 1), octobre = EncoderDate(2026, 10, 31), janvier = EncoderDate(2027, 1, 10);
    Lectures({
        {1, 3, kPublicEleves, septembre, 1},
        {2, 4, kPublicEleves, octobre, 2},
        {3, 3, kPublicEleves, octobre + 0.5, 1},
        {4, 4, kPublicEleves, janvier, 4},
        {5, 4, kPublicEleves, septembre - 1, 100},  // before the year
        {6, 4, kPublicEleves, septembre + 365, 100}, // after it
        {7, 5, kPublicParents, octobre, 7},
    });
    const std::array<int32_t, 36> annee = TauxPagesAnnee(kPublicEleves);
    // The pupils' hits within the year are 1 + 2 + 1 + 4 = 8, with 2 for page 3 and 6 for page 4.
    // The two records of 100 hits lie one day outside the year on each side and would swamp these
    // shares if counted.
    EXPECT_EQ(annee[3], 25) << "2 of 8";
    EXPECT_EQ(annee[4], 75);
    const std::array<int32_t, 36> oct = TauxPagesMois(kPublicEleves, 10);
    // October has 3 hits, 1 for page 3 and 2 for page 4, so the shares are 33 and 67.
    EXPECT_EQ(oct[3], 33);
    EXPECT_EQ(oct[4], 67);
    EXPECT_EQ(TauxPagesMois(kPublicEleves, 1)[4], 100) << "January is in the second calendar year";
    EXPECT_EQ(TauxPagesMois(kPublicEleves, 9)[3], 100);
    EXPECT_EQ(TauxPagesMois(kPublicEleves, 8), (std::array<int32_t, 36>{})) << "a month without hits";
    EXPECT_EQ(TauxPagesAnnee(kPublicParents)[5], 100);
}

// Each record that does not hold, beside good ones: every figure stays what the good ones give,
// no array is indexed by what it holds, and a trace line names it.
TEST_F(StatsInternet_, EnregistrementsHostilesHorsDeTousLesChiffres) {
    const uint32_t famille = Famille("DUPONT", "SECRET");
    const double octobre = EncoderDate(2026, 10, 5);
    // Empties both tables before loading, so each case starts from the same records and a bad
    // record from one case cannot reach the next. The pupil's day is 30 April, the last one that
    // month holds.
    const auto bonnes = [&] {
        StatsUtilisateurInternetDefinirTable();
        StatsPageInternetDefinirTable();
        Connexions({{1, kPublicParents, famille, 1, {{10, JoursStats({5, 6})}}}, {2, kPublicEleves, 0, 0, {{4, JoursStats({30})}}}});
        Lectures({{1, 4, kPublicParents, octobre, 3}, {2, 5, kPublicEleves, octobre, 1}});
    };
    bonnes();
    const std::string attendu = TousLesChiffres();
    ASSERT_TRUE(traces.empty()) << ::testing::PrintToString(traces);
    // One bad value is enough to drop the whole record: "31 avril" and "jour 0" also hold a valid
    // 5 October, which must not count either. Trace is the text that tells which of the two tables
    // the line is about.
    const struct {
        const char* Nom;
        std::function<void()> Ajouter;
        const char* Trace;
    } cas[] = {
        {"public 9", [&] { Connexions({{9, 9, 0, 0, {{10, JoursStats({5})}}}}); }, ".STU"},
        {"public 9 des pages", [&] { Lectures({{9, 4, 9, octobre, 5}}); }, ".STP"},
        {"public 0", [&] { Connexions({{9, 0, famille, 2, {{10, JoursStats({5})}}}}); }, ".STU"},
        {"page 200", [&] { Lectures({{9, 200, kPublicParents, octobre, 5}}); }, ".STP"},
        {"page 36", [&] { Lectures({{9, 36, kPublicEleves, octobre, 5}}); }, ".STP"},
        {"31 avril", [&] { Connexions({{9, kPublicEleves, 0, 7, {{4, JoursStats({31})}, {10, JoursStats({5})}}}}); }, ".STU"},
        {"jour 0", [&] { Connexions({{9, kPublicEleves, 0, 7, {{10, JoursStats({0, 5})}}}}); }, ".STU"},
        {"29 fevrier d'une annee commune", [&] { Connexions({{9, kPublicEleves, 0, 7, {{2, JoursStats({29})}}}}); }, ".STU"},
        {"lectures -5", [&] { Lectures({{9, 4, kPublicParents, octobre + 1, -5}}); }, ".STP"},
        {"date illisible", [&] {
             // NaN compares as neither smaller nor greater than any date, so a plain ordering
             // could take both records for equal. The second has a valid date and no hits: it must
             // be stored, and it leaves the figures unchanged.
             Lectures({{9, 4, kPublicParents, std::nan(""), 5}, {10, 4, kPublicParents, octobre + 2, 0}});
             EXPECT_TRUE(StatsPageInternetTrouverParIdent(10)) << "a day's record beside it is not taken for its double";
         }, ".STP"},
        {"responsable inconnu", [&] { Connexions({{9, kPublicParents, 999, 1, {{10, JoursStats({5, 7})}}}}); }, ".STU"},
        {"rang 3", [&] { Connexions({{9, kPublicParents, famille, 3, {{10, JoursStats({5, 7})}}}}); }, ".STU"},
    };
    for (const auto& c : cas) {
        bonnes();
        traces.clear();
        c.Ajouter();
        EXPECT_EQ(TousLesChiffres(), attendu) << c.Nom;
        // TousLesChiffres asks for many figures, yet the bad record may be reported just once.
        // ASSERT is needed because the next lines read traces[0].
        ASSERT_EQ(traces.size(), 1u) << c.Nom << ::testing::PrintToString(traces);
        EXPECT_NE(traces[0].find(c.Trace), std::string::npos) << traces[0];
        EXPECT_NE(traces[0].find("hors des chiffres"), std::string::npos) << traces[0];
    }
    // a leap February holds its 29th
    CalendrierBase cal = LireCalendrier();
    // With the year starting in September 2027, its February is that of 2028, which has 29 days.
    // The same set of days was refused above under the 2026 calendar.
    cal.PremierJour = EncoderDate(2027, 9, 1);
    EcrireCalendrier(cal);
    StatsUtilisateurInternetDefinirTable();
    traces.clear();
    Connexions({{9, kPublicEleves, 0, 0, {{2, JoursStats({29})}}}});
    EXPECT_TRUE(traces.empty()) << ::testing::PrintToString(traces);
    EXPECT_EQ(ConnectesParJour(kPublicEleves, 2)[28], 1);
}

// A guardians record deleted: its connections name nobody and count nowhere, and the record made
// next at the freed number inherits none of them, before and after the table is written and read.
TEST_F(StatsInternet_, ResponsableSupprimeNeLaissePasSesConnexions) {
    // Finding the record by Ident makes it current, and the number is then read from the table's
    // storage. It thus moves the current guardians record as a side effect.
    const auto numero = [](uint32_t ident) {
        EXPECT_TRUE(ResponsablesTrouverParIdent(ident));
        return StockageNumeroRecordCourant(UniteResponsables().Table());
    };
    const uint32_t a = Famille("DUPONT", "SECRET"), b = Famille("MARTIN", "AUTRE");
    // Kept before the deletion, since the number can no longer be looked up through the Ident
    // afterwards.
    const uint32_t numeroA = numero(a);
    Connexions({{1, kPublicParents, a, 1, {{10, JoursStats({5})}}}, {3, kPublicParents, b, 1, {{10, JoursStats({6})}}}});
    ASSERT_EQ(NombreConnectes(kPublicParents), 2);
    ASSERT_TRUE(SupprimerResponsablesEnregistrement(numeroA));
    ASSERT_TRUE(StatsUtilisateurInternetTrouverParIdent(1));
    EXPECT_EQ(StatUtilisateurInternetCourant().Personne, 0u);
    EXPECT_EQ(StatsUtilisateurInternetCompter(), 2u) << "the server's record stays";
    // Takes the place of DUPONT's record. If the old connection still held that number, its day 5
    // would be counted for this new guardian.
    const uint32_t c = Famille("NOUVEAU", "TROIS");
    EXPECT_EQ(numero(c), numeroA) << "the freed number is handed out again";
    // MARTIN's connection is the one left: 1 connected, nothing on day 5 (index 4) and 1 on day 6
    // (index 5).
    const auto apres = [&](const char* quand) {
        EXPECT_EQ(NombreConnectes(kPublicParents), 1) << quand;
        EXPECT_EQ(ConnectesParJour(kPublicParents, 10)[4], 0) << quand;
        EXPECT_EQ(ConnectesParJour(kPublicParents, 10)[5], 1) << quand;
    };
    apres("in memory");
    FluxBaseMemoire flux;
    StatsUtilisateurInternetEnregistrer(flux, nullptr);
    // The table is emptied between the save and the load, and the stream rewound, so that what is
    // checked next comes from the written bytes. The count of 2 covers the record that names
    // nobody.
    StatsUtilisateurInternetDefinirTable();
    flux.Rembobiner();
    StatsUtilisateurInternetCharger(flux, 2);
    apres("written and read");

    // MARTIN's record goes too, while DUPONT's already names nobody at that rank: it stays, found
    // by its key, and counts nowhere; written, it names nobody
    ASSERT_TRUE(SupprimerResponsablesEnregistrement(numero(b)));
    EXPECT_EQ(StatsUtilisateurInternetCompter(), 2u);
    ASSERT_TRUE(StatsUtilisateurInternetTrouverParIdent(3));
    const StatUtilisateurInternet martin = StatUtilisateurInternetCourant();
    EXPECT_TRUE(StatsUtilisateurInternetTrouverParCleFichier(uint32_t(martin.CleFichier)));
    // A new guardians record is made after the deletion to show that the connection still kept in
    // the table is not counted for it.
    const uint32_t d = Famille("DERNIER", "QUATRE");
    (void)d;
    EXPECT_EQ(NombreConnectes(kPublicParents), 0);
    EXPECT_EQ(ConnectesParJour(kPublicParents, 10)[5], 0);
    std::vector<uint8_t> disque(64, 0xEE);
    // martin is a copy taken after its guardian was deleted; the converter must write 0 as the
    // guardians Ident and not the reference left in the copy.
    ASSERT_TRUE(UniteStatsUtilisateurInternet().ConvertirVersDisque(&martin, disque.data(), 3, 1));
    EXPECT_EQ(LireU32(disque.data() + 8), 0u);
}

TEST_F(StatsInternet_, ResumeDesPanneaux) {
    EXPECT_EQ(ResumeConnexions(kPublicEleves), "") << "no pupil";
    EXPECT_EQ(ResumeConnexions(kPublicParents), "") << "no account";
    // With 250 pupils one connected is 0.4% and three are 1.2%, which round to 0 and 1, so the
    // percentages test the rounding too.
    for (int i = 0; i < 250; ++i) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("ELEVE" + std::to_string(i));
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    }
    // a former pupil is not one of the year's
    Eleve ancien;
    ElevesInitialiserEnregistrement(ancien);
    ancien.Nom.Affecter("ANCIEN");
    ancien.Historique = 1;
    ASSERT_TRUE(UniteEleves().Creer(&ancien, CM_CREER_ELEVE));
    // With nobody connected the sentence uses the plural wording; the singular is for exactly 1.
    EXPECT_EQ(ResumeConnexions(kPublicEleves),
              TraduireCle("TvlStatsResumeSurLes") + "250" + TraduireCle("TvlStatsResumeEleves") + "0" +
                  TraduireCle("TvlStatsResumeConnectesPlusieurs") + "0%");
    Connexions({{1, kPublicEleves, 0, 0, {{10, JoursStats({5})}}}});
    const std::string un = ResumeConnexions(kPublicEleves);
    // Accented letters are single bytes written as hex escapes. Such an escape goes on as long as
    // hex digits follow, so a text where the next letter is a to f has to be split into two
    // literals.
    EXPECT_EQ(un, "Sur les 250 \xE9l\xE8ves, 1 s'est connect\xE9 au moins une fois sur le site, soit 0%") << "0.4 rounds to 0";
    // Neither record names a person, so the ranks must differ from each other and from the first
    // record's 0, or they would be refused as doubles.
    Connexions({{2, kPublicEleves, 0, 1, {}}, {3, kPublicEleves, 0, 2, {}}});
    EXPECT_EQ(ResumeConnexions(kPublicEleves), "Sur les 250 \xE9l\xE8ves, 3 se sont connect\xE9s au moins une fois sur le site, soit 1%");

    const uint32_t famille = Famille("DUPONT", "SECRET", "DURAND", "AUTRE");
    // One guardians record holds two logins, hence 2 parents; only the one at rank 2 has a
    // connection, which gives 50%.
    Connexions({{4, kPublicParents, famille, 2, {{10, JoursStats({5})}}}});
    EXPECT_EQ(ResumeConnexions(kPublicParents), "Sur les 2 parents, 1 s'est connect\xE9 au moins une fois sur le site, soit 50%");
}

// ---------------------------------------------------------------- the page

TEST_F(StatsInternet_, PageDUnMoisSansConnexion) {
    OptionsPublicationDeclarerDefauts();
    const uint32_t famille = Famille("DUPONT", "SECRET");
    const TablesStatistiques t = PreparerTablesStatistiques();
    uint8_t genre = 0;
    // Stops at the first tab position that holds a page, since 0 means an empty one. The page
    // found is the one given hits below, so the test does not depend on which tabs the parents'
    // space has.
    for (uint32_t i = 0; i < kNombrePositionsOnglets && !genre; ++i) genre = OngletDesEspaces(kPublicParents, i);
    ASSERT_NE(genre, 0) << "the parents' space has pages";
    Connexions({{1, kPublicParents, famille, 1, {{10, JoursStats({5, 6})}, {12, JoursStats({1})}}}});
    Lectures({{1, genre, kPublicParents, EncoderDate(2026, 10, 5), 3}});
    EXPECT_EQ(t.MoisDebut, 9);
    // the titles read as a sentence: the preposition in lower case, the apostrophe joined
    EXPECT_EQ(t.NomsLongs[0], " de Septembre");
    EXPECT_EQ(t.NomsLongs[1], " d'Octobre");
    EXPECT_EQ(t.NomsLongs[11], " d'Ao\xFBt");
    EXPECT_EQ(TraduireCle("TvlAffStatsFreqMensuelle") + t.NomsLongs[0], "Fr\xE9quentation mensuelle de Septembre");
    EXPECT_EQ(TraduireCle("TvlConstDe"), "De") << "the time spans keep their capital";
    EXPECT_EQ(t.NomsCourts[4], TraduireCle("TvlConstJan."));
    // Red sits in the low byte: 153 is 0x99, 204 is 0xCC and 51 is 0x33, hence 0x33CC99.
    EXPECT_EQ(t.Couleurs[0], 0x33CC99u) << "RGB 153, 204, 51";
    EXPECT_EQ(t.Couleurs[11], 0x66FF66u);
    EXPECT_FALSE(t.NomsPages[genre].empty());

    // on 15 January the page opens on December
    const std::vector<ElementStatistique> page = DecrirePageStatistiques(kPublicParents, t, EncoderDate(2027, 1, 15));
    // Year title, year histogram, month title, twelve day histograms, twelve page graphs: 27
    // elements. The order matters to the indexes below: histograms are at 3 to 14 and graphs at 15
    // to 26.
    ASSERT_EQ(page.size(), 1u + 1 + 1 + 12 + 12);
    EXPECT_EQ(std::get<ZoneTexteStatistique>(page[0]).Texte, TraduireCle("TvlAffStatsFreqAnnuelle"));
    // std::get throws if the element is of another kind, so the kind at each place is checked
    // along with its content.
    const auto& annee = std::get<HistogrammeStatistique>(page[1]);
    EXPECT_EQ(annee.Maximum, 2);
    EXPECT_EQ(annee.Pas, 1);
    EXPECT_TRUE(annee.Cliquable);
    // The selected bar is a position counted from 1, whereas Barres is indexed from 0: December is
    // 4 here and Barres[3] below.
    EXPECT_EQ(annee.BarreSelectionnee, 4);
    ASSERT_EQ(annee.Barres.size(), 12u);
    EXPECT_EQ(annee.Barres[1].Valeur, 2) << "October";
    EXPECT_EQ(annee.Barres[1].ValeurEncadree, 2);
    EXPECT_EQ(annee.Barres[1].Libelle, t.NomsCourts[1]);
    EXPECT_EQ(annee.Barres[3].Valeur, 1) << "December";
    EXPECT_EQ(std::get<ZoneTexteStatistique>(page[2]).Texte, TraduireCle("TvlAffStatsFreqMensuelle") + t.NomsLongs[3]);
    for (int p = 1; p <= 12; ++p) {
        const auto& h = std::get<HistogrammeStatistique>(page[2 + p]);
        EXPECT_TRUE(h.Basculable);
        EXPECT_FALSE(h.Cliquable);
        // All twelve months are described at once and just the selected one is shown, here
        // December.
        EXPECT_EQ(h.Montre, p == 4) << p;
        EXPECT_EQ(h.Couleur, t.Couleurs[p - 1]);
        // 31 bars whatever the month, so September has one for a day it does not hold.
        ASSERT_EQ(h.Barres.size(), 31u);
        EXPECT_EQ(h.Titre, TraduireCle("TvlAffStatsFreqMensuelle") + t.NomsLongs[p - 1]);
        EXPECT_EQ(h.Legende, "Nombre de parents connect\xE9s par jour");
        if (p == 3) {
            // November: no connection, no tick, no visible bar, the message with the month's name
            EXPECT_EQ(h.Maximum, 0);
            EXPECT_EQ(h.Pas, 0);
            EXPECT_EQ(h.TexteGraphe, TraduireCle("TvlStatsFreqMessageHisto") + t.NomsLongs[2]);
            for (const BarreStatistique& b : h.Barres) EXPECT_EQ(b.Valeur, 0);
        }
        // October has one parent on each of two days, so its highest bar is 1, whereas the year's
        // bar for the same month is the total, 2. Day 5 is at index 4 and labelled "5".
        if (p == 2) {
            EXPECT_EQ(h.Maximum, 1);
            EXPECT_EQ(h.Pas, 1);
            EXPECT_EQ(h.TexteGraphe, "");
            EXPECT_EQ(h.Barres[4].Valeur, 1);
            EXPECT_EQ(h.Barres[4].Libelle, "5");
        }
    }
    for (int p = 1; p <= 12; ++p) {
        const auto& g = std::get<GraphBarresStatistique>(page[14 + p]);
        EXPECT_EQ(g.NombreLignes, 16) << "16 rows reserved whatever the tabs";
        EXPECT_EQ(g.Montre, p == 4);
        EXPECT_EQ(g.LegendeDroite, TraduireCle("TvlStatsMois") + t.NomsLongs[p - 1]);
        if (p == 1) {
            EXPECT_EQ(g.LegendeDroite, "Mois de Septembre");
        }
        EXPECT_FALSE(g.Lignes.empty());
        for (const LigneGraphBarresStatistique& l : g.Lignes) {
            // The left value is the page's share over the year, so it stays 100 in all twelve
            // graphs; the right one is the month's share and is 100 in October alone, where the 3
            // hits are.
            const bool lue = l.Libelle == t.NomsPages[genre];
            EXPECT_EQ(l.Gauche, lue ? 100 : 0) << l.Libelle;
            EXPECT_EQ(l.Droite, lue && p == 2 ? 100 : 0) << "pages read in October only; month " << p;
        }
    }
}

} // namespace
