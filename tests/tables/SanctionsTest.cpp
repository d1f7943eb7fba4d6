// The sanctions: their three disk layouts (the two older ones converted through the old durations
// table), the period rules and the definitive exclusion, the duration texts, the exclusion tests by
// half-day, the orders' errors, the set operations and the depersonalisation of old sanctions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EssaiQuinzaine.h"
#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "foundation/Erreurs.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlOrdresSanction.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using essai::Disque;

// The 8 bytes of a double as EcrireDouble lays them out, for the dates placed in the disk images.
std::vector<uint8_t> sanReel(double v) {
    std::vector<uint8_t> o(8);
    EcrireDouble(v, o.data());
    return o;
}

// Writes the float low byte first by shifting its bits, which does not depend on the byte order of
// the machine. 0.5f has the bits 3F000000 and gives 00 00 00 3F.
std::vector<uint8_t> sanFlottant(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
}

// Gives each test a base with the five natures of sanction and one pupil, DURAND, whose record
// number is in eleve. Many functions tested act on the current record of a table, so the tests go
// back to the right record before calling them. VersionFichierLu is global and is set back on both
// sides of a test.
class Sanctions_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
        NaturesSanctionCreerParDefaut();
        // Must come after the four default natures: it then takes ident 5, which sanNature expects
        // for the school's own kind.
        ASSERT_TRUE(NatureSanctionCreer("Retenue du mercredi", kSanctionPropre));
        eleve = sanEleve("DURAND");
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        essai::RendreBase();
    }
    static uint32_t sanEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // The nature of a kind: the defaults 1 to 4 hold kinds 0 to 3, the fifth is the school's own.
    static uint32_t sanNature(uint8_t genre) {
        // Kind and ident differ by one: kind 2 is found under ident 3. The return value is
        // computed before p is destroyed, so the number is read while the table still stands on
        // the nature found.
        TPositionSauvee p(UniteNaturesSanction().Table());
        EXPECT_TRUE(NaturesSanctionTrouverParIdent(genre + 1u));
        return StockageNumeroRecordCourant(UniteNaturesSanction().Table());
    }
    // Creates a sanction and leaves it current, which lets a test read SanctionCourante() right
    // after. Without a pupil number it goes to DURAND.
    uint32_t sanCreer(uint8_t genre, double debut, double fin, float duree = 1, uint8_t genreDuree = 0, uint8_t demi = 0,
                      uint32_t pourEleve = 0) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = pourEleve ? pourEleve : eleve;
        s.Nature = sanNature(genre);
        // The sanction's own date is separate from its period. Without a start it is dated the
        // first of September, so a sanction without a period still has an age.
        s.Date = debut > 0 ? debut : essai::Quinzaine::Jour(1);
        s.Debut = debut;
        s.Fin = fin;
        s.Duree = duree;
        s.GenreDuree = genreDuree;
        s.DemiJourneeDebut = demi;
        EXPECT_TRUE(SanctionCreer(s));
        return StockageNumeroRecordCourant(UniteSanctions().Table());
    }
    static bool sanAllerEleve(uint32_t n) { return StockageAllerAuRecord(UniteEleves().Table(), n); }
    essai::Quinzaine annee;
    uint32_t eleve = 0;
};

// Ident 7, dated 2 September 2026, nature ident 3 (temporary exclusion), pupil ident 1, no object
// nor requester, from the 3rd to the 4th, "Bagarre", letter sent; 3 weeks in the current layout.
std::vector<uint8_t> sanCourant(float duree, uint8_t genre, uint8_t demi) {
    return Disque(328)
        .U32(4, 7)
        .Octets(8, sanReel(EncoderDate(2026, 9, 2)))
        .U32(20, 3)
        .U32(24, 1)
        .Octets(32, sanReel(EncoderDate(2026, 9, 3)))
        .Octets(40, sanReel(EncoderDate(2026, 9, 4)))
        .Chaine(48, "Bagarre")
        .Octets(304, sanFlottant(duree))
        .Octet(308, genre)
        .Octet(309, demi)
        .Octet(320, 1);
}

// The two older layouts hold the ident of a duration at offset 48 where the current one starts the
// text, which here begins at 52. Between themselves they differ in the room after the text, so the
// byte of the letter sent lies at 316 in 320 bytes and at 112 in 120.
std::vector<uint8_t> sanAncien(size_t taille, uint32_t duree) {
    Disque d(taille);
    d.U32(4, 7).Octets(8, sanReel(EncoderDate(2026, 9, 2))).U32(20, 3).U32(24, 1);
    d.Octets(32, sanReel(EncoderDate(2026, 9, 3))).Octets(40, sanReel(EncoderDate(2026, 9, 4))).U32(48, duree).Chaine(52, "Bagarre");
    d.Octet(taille == 320 ? 316 : 112, 1);
    return d;
}

// Each case loads one record under its version, then saves it under the current one. The sizes
// 328, 320 and 120 must all come out as 328 bytes, with the duration ident replaced by the
// duration itself.
TEST_F(Sanctions_, OctetsDesTroisDispositions) {
    // The durations of an old base: ident 5 is three weeks, ident 6 half a day.
    std::vector<uint8_t> durees = Disque(16).U32(0, 5).U32(4, 3).Octet(8, 1).U32(12, 0xABCD);
    const std::vector<uint8_t> demi = Disque(16).U32(0, 6).U32(4, 0).Octet(8, 0);
    durees.insert(durees.end(), demi.begin(), demi.end());
    struct Cas {
        const char* Nom;
        VersionFichier Version;
        std::vector<uint8_t> Lu, Ecrit;
    } cas[] = {
        {"328", {9, 0, 1, 6}, sanCourant(0.5f, 0, 1), sanCourant(0.5f, 0, 1)},
        {"320 avec sa duree", {8, 0, 1, 0}, sanAncien(320, 5), sanCourant(3, 1, 0)},
        {"320 duree inconnue", {7, 0, 1, 0}, sanAncien(320, 99), sanCourant(0, 0, 0)},
        {"120 avec sa duree", {7, 0, 0, 9}, sanAncien(120, 5), sanCourant(3, 1, 0)},
        {"120 sans duree", {6, 0, 0, 0}, sanAncien(120, 0), sanCourant(0, 0, 0)},
    };
    for (const Cas& c : cas) {
        // Each case brings ident 7 again, so it needs an empty table.
        SanctionsLibererTable();
        SanctionsDefinirTable();
        VersionFichierLu = c.Version;
        FluxBaseMemoire fluxDurees(durees);
        // The durations must be in place before the sanctions are loaded, since each old record is
        // converted as it is read. VersionFichierLu has to be set before this line, which chooses
        // by version.
        if (EstVersionFichierAnterieure(9, 0, 0, 0)) DureesSanctionLire(fluxDurees, 2);
        FluxBaseMemoire flux(c.Lu);
        UniteSanctions().Charger(flux, 1);
        // The load must consume the record to its last byte; with a wrong size the next table in
        // the stream would be read from the wrong place.
        EXPECT_EQ(flux.Position(), c.Lu.size()) << c.Nom;
        ASSERT_EQ(SanctionsNombre(), 1u) << c.Nom;
        VersionFichierLu = {9, 0, 1, 6};
        FluxBaseMemoire sortie;
        UniteSanctions().Enregistrer(sortie, nullptr);
        EXPECT_EQ(sortie.Octets(), c.Ecrit) << c.Nom;
        // Cut short, the load fails and keeps nothing.
        SanctionsLibererTable();
        SanctionsDefinirTable();
        VersionFichierLu = c.Version;
        // One byte is missing from the single record. The load throws, and the table must be empty
        // afterwards and not hold a half-read sanction.
        FluxBaseMemoire court(std::vector<uint8_t>(c.Lu.begin(), c.Lu.end() - 1));
        EXPECT_THROW(UniteSanctions().Charger(court, 1), EChargementBase) << c.Nom;
        EXPECT_EQ(SanctionsNombre(), 0u) << c.Nom;
    }
    FluxBaseMemoire durCourt(std::vector<uint8_t>(durees.begin(), durees.end() - 3));
    EXPECT_THROW(DureesSanctionLire(durCourt, 2), EChargementBase);
    std::vector<uint8_t> deux(durees.begin(), durees.begin() + 16);
    // The first duration is repeated with the same 16 bytes. An ident met twice stops the load of
    // the durations, whereas a sanction met twice is merely passed over.
    deux.insert(deux.end(), durees.begin(), durees.begin() + 16);
    FluxBaseMemoire fluxDeux(deux);
    EXPECT_THROW(DureesSanctionLire(fluxDeux, 2), EChargementBase) << "an ident twice";
}

// A pupil or nature that cannot be found reads as 0 and is written as 0; a sanction read twice
// (same ident) is left out and the load goes on.
TEST_F(Sanctions_, ReferencesIntrouvablesEtDoublons) {
    // Sanction 7 names nature 40, which does not exist, and pupil 1, who does. The second record
    // has the same ident and no pupil, so finding DURAND afterwards shows that the first of the
    // two was kept. Sanction 8 names an unknown pupil.
    std::vector<uint8_t> lus = Disque(328).U32(4, 7).U32(20, 40).U32(24, 1);
    const std::vector<uint8_t> bis = Disque(328).U32(4, 7).U32(20, 3);
    const std::vector<uint8_t> autre = Disque(328).U32(4, 8).U32(24, 50);
    lus.insert(lus.end(), bis.begin(), bis.end());
    lus.insert(lus.end(), autre.begin(), autre.end());
    FluxBaseMemoire flux(lus);
    UniteSanctions().Charger(flux, 3);
    ASSERT_EQ(SanctionsNombre(), 2u);
    ASSERT_TRUE(SanctionsTrouverParIdent(7));
    EXPECT_EQ(SanctionCourante().Nature, 0u);
    EXPECT_EQ(SanctionCourante().Eleve, eleve);
    ASSERT_TRUE(SanctionsTrouverParIdent(8));
    EXPECT_EQ(SanctionCourante().Eleve, 0u);
    // Merging a teacher's file never brings sanctions.
    ModeTransfert = true;
    FluxBaseMemoire encore(autre);
    UniteSanctions().Charger(encore, 1);
    ModeTransfert = false;
    EXPECT_EQ(SanctionsNombre(), 2u);
}

TEST_F(Sanctions_, DebutEtFinDeLaPeriode) {
    using Q = essai::Quinzaine;
    const uint32_t s = sanCreer(kSanctionBlame, Q::Jour(10), Q::Jour(12));
    struct Cas {
        double Debut, FinAvant, FinApres;
    } cas[] = {
        {Q::Jour(8), Q::Jour(12), Q::Jour(12)},  // before the end: kept
        {Q::Jour(20), Q::Jour(12), Q::Jour(20)}, // after the end: moved
        {0.0, Q::Jour(12), 0.0},                 // none: cleared
        {Q::Jour(5), 0.0, Q::Jour(5)},           // no end: the start
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), s));
        // The end is set before the start, because it is the change of start that adjusts the end.
        // In the second case, start 20 against end 12 moves the end to 20.
        ASSERT_TRUE(SanctionModifierFin(c.FinAvant));
        ASSERT_TRUE(SanctionModifierDebut(c.Debut));
        EXPECT_EQ(SanctionCourante().Debut, c.Debut);
        EXPECT_EQ(SanctionCourante().Fin, c.FinApres) << c.Debut;
    }
}

// From the year's first date on, a definitive exclusion ends at that date + 363 and the pupil
// leaves on its start; start 0.0 clears both; a start before the year changes nothing.
TEST_F(Sanctions_, ExclusionDefinitive) {
    using Q = essai::Quinzaine;
    const double premier = annee.calendrier.PremierJour;
    // The end passed is 0.0, and the rule puts in the first day of the year + 363. The same
    // creation writes the pupil's leaving date, in another table.
    sanCreer(kSanctionExclusionDefinitive, Q::Jour(14), 0.0);
    EXPECT_EQ(SanctionCourante().Fin, premier + 363);
    ASSERT_TRUE(sanAllerEleve(eleve));
    EXPECT_EQ(EleveCourant().DateSortie, Q::Jour(14));
    ASSERT_TRUE(SanctionModifierDebut(0.0));
    EXPECT_EQ(SanctionCourante().Fin, 0.0);
    ASSERT_TRUE(sanAllerEleve(eleve));
    EXPECT_EQ(EleveCourant().DateSortie, 0.0);
    // The step before left no end, so the ordinary rule applies and the end becomes the start. The
    // pupil's leaving date stays empty, because the start lies before the year.
    ASSERT_TRUE(SanctionModifierDebut(premier - 30));
    EXPECT_EQ(SanctionCourante().Fin, premier - 30) << "the ordinary rule only";
    ASSERT_TRUE(sanAllerEleve(eleve));
    EXPECT_EQ(EleveCourant().DateSortie, 0.0);
    // Another kind never touches the pupil.
    sanCreer(kSanctionExclusionTemporaire, Q::Jour(15), Q::Jour(16));
    EXPECT_EQ(SanctionCourante().Fin, Q::Jour(16));
    ASSERT_TRUE(sanAllerEleve(eleve));
    EXPECT_EQ(EleveCourant().DateSortie, 0.0);
}

// A definitive exclusion recorded before its start is known leaves the leaving date the pupil
// already has (he left on the 20th) and keeps no end.
TEST_F(Sanctions_, ExclusionDefinitiveSansDebutGardeLaSortieDeLEleve) {
    using Q = essai::Quinzaine;
    ASSERT_TRUE(ModifierDateSortieEleveParHandle(eleve, true, false, Q::Jour(20)));
    // The end given, the 25th, is dropped since there is no start. Creating without a start leaves
    // the pupil's leaving date alone, unlike changing an existing start to 0.0, which clears it.
    sanCreer(kSanctionExclusionDefinitive, 0.0, Q::Jour(25));
    EXPECT_EQ(SanctionCourante().Fin, 0.0);
    ASSERT_TRUE(sanAllerEleve(eleve));
    EXPECT_EQ(EleveCourant().DateSortie, Q::Jour(20));
}

TEST_F(Sanctions_, TextesDeDuree) {
    struct Cas {
        float Duree;
        uint8_t Genre;
        const char* Texte;
    } cas[] = {
        {0.5f, 0, "1/2 journ\xE9" "e"}, {1, 0, "1 jour"},      {1.5f, 0, "1,5 jour"}, {2, 0, "2 jours"},
        {1, 1, "1 semaine"},                {1.5f, 1, "1,5 semaine"}, {2, 1, "2 semaines"}, {1, 2, "1 mois"},
        {3, 2, "3 mois"},                   {4, 3, "inchang\xE9"},
        // a typed decimal stored as a float reads back as typed, not as the float's double
        {1.2f, 0, "1,2 jour"}, {2.3f, 1, "2,3 semaines"}, {0.1f, 2, "0,1 mois"},
    };
    sanCreer(kSanctionBlame, essai::Quinzaine::Jour(2), essai::Quinzaine::Jour(2));
    for (const Cas& c : cas) {
        Sanction r = SanctionCourante();
        r.Duree = c.Duree;
        r.GenreDuree = c.Genre;
        // SanctionCourante() gives a reference to the current record, so this writes the duration
        // and its unit straight into it, without the rules of SanctionModifierDuree.
        SanctionCourante() = r;
        // Unit 3 has no text, and SanctionLireTexteDuree then leaves its argument as it was. The
        // starting value makes that visible; an empty string could not be told from a cleared one.
        std::string texte = "inchang\xE9";
        SanctionLireTexteDuree(texte);
        EXPECT_EQ(texte, c.Texte) << c.Duree << "/" << int(c.Genre);
    }
    std::string vide = "x";
    // Here an unknown unit empties the text, unlike SanctionLireTexteDuree, which keeps it.
    TexteGenreDureeSanction(7, vide);
    EXPECT_EQ(vide, "");
    TexteGenreDureeSanction(1, vide);
    EXPECT_EQ(vide, TraduireCle("TvlSanctionSemaine"));
}

// A half-day in the afternoon: the afternoon sentence, the start at the first afternoon place, the
// end at the day's end; a whole day range and missing dates.
TEST_F(Sanctions_, TextesDePeriode) {
    using Q = essai::Quinzaine;
    // The four exclusions on the 3rd differ by duration, half-day and end. Duration 0.5 with
    // half-day 1 is the afternoon, with half-day 0 the morning; a longer duration gives the dates
    // only.
    const uint32_t demi = sanCreer(kSanctionExclusionTemporaire, Q::Jour(3), Q::Jour(3), 0.5f, 0, 1);
    const uint32_t matin = sanCreer(kSanctionExclusionTemporaire, Q::Jour(3), Q::Jour(3), 0.5f, 0, 0);
    const uint32_t jours = sanCreer(kSanctionExclusionTemporaire, Q::Jour(3), Q::Jour(4), 2);
    const uint32_t jour = sanCreer(kSanctionExclusionTemporaire, Q::Jour(3), Q::Jour(3), 1);
    const uint32_t sansDates = sanCreer(kSanctionBlame, 0.0, 0.0);
    std::string t;
    SanctionTextePeriode(demi, t);
    EXPECT_EQ(t, TraduireCle("TvlSanctionLApresMidiDu") + "03/09/2026");
    SanctionTextePeriode(matin, t);
    EXPECT_EQ(t, TraduireCle("TvlSanctionLeMatinDu") + "03/09/2026");
    SanctionTextePeriode(jours, t);
    EXPECT_EQ(t, "du 03/09/2026 au 04/09/2026 inclus");
    SanctionTextePeriode(jour, t);
    EXPECT_EQ(t, "le 03/09/2026");
    SanctionTextePeriode(sansDates, t);
    EXPECT_EQ(t, "");
    std::string h10, h12, h08;
    // The expected hours are asked for by place: 0 opens the morning, 2 opens the afternoon and 3
    // closes the day. The morning ends with the label of the start of place 2, so the two halves
    // meet at the same hour.
    RecupererLibelleHeureDebut(2, h10);
    RecupererLibelleHeureFin(3, h12);
    RecupererLibelleHeureDebut(0, h08);
    SanctionTexteDebut(demi, t);
    EXPECT_EQ(t, "03/09/2026-" + h10);
    SanctionTexteFin(demi, t);
    EXPECT_EQ(t, "03/09/2026-" + h12);
    SanctionTexteDebut(matin, t);
    EXPECT_EQ(t, "03/09/2026-" + h08);
    SanctionTexteFin(matin, t);
    EXPECT_EQ(t, "03/09/2026-" + h10);
    SanctionTexteDebut(sansDates, t);
    // A missing start gives ten spaces, the width of a date such as 03/09/2026, and not an empty
    // string.
    EXPECT_EQ(t, std::string(10, ' '));
    // These texts take a record number and do not depend on the current sanction. With an unknown
    // number the text left by the call before must be cleared.
    SanctionTexteDuree(9999, t);
    EXPECT_EQ(t, "") << "no such record";
    // The requester's and the object's texts: empty without them, else theirs.
    SanctionTexteNomDemandeur(demi, t);
    EXPECT_EQ(t, "");
    SanctionTexteObjet(demi, t);
    EXPECT_EQ(t, "");
    ASSERT_TRUE(CreerAgent("MARTIN", "Luc"));
    const uint32_t agent = StockageNumeroRecordCourant(UniteAgents().Table());
    ObjetDossier o;
    ObjetDossierVider(o);
    o.Libelle.Affecter("Insolence");
    ASSERT_TRUE(ObjetDossierCreer(o));
    // The two changes below act on the current sanction, so the table is put on it first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), demi));
    ASSERT_TRUE(SanctionModifierDemandeur(agent));
    ASSERT_TRUE(SanctionModifierObjetDossier(StockageNumeroRecordCourant(UniteObjetsDossier().Table())));
    std::string nom;
    {
        // The name is read with the agents' table on the agent; the inner block ends the saved
        // position before the sanction's texts are asked for.
        TPositionSauvee p(UniteAgents().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), agent));
        LireNomAgentCourant(nom);
    }
    SanctionTexteNomDemandeur(demi, t);
    EXPECT_EQ(t, nom);
    EXPECT_FALSE(nom.empty());
    SanctionTexteObjet(demi, t);
    EXPECT_EQ(t, "Insolence");
    // A number with no staff member behind it is refused, and the function says so by returning
    // false.
    EXPECT_FALSE(SanctionModifierDemandeur(agent + 50)) << "no such staff member";
}

TEST_F(Sanctions_, SanctionneALaDateParDemiJournee) {
    using Q = essai::Quinzaine;
    const uint32_t autre = sanEleve("MARTIN");
    // The sanctions are chosen to fail in different ways: a half-day, two whole days, an exclusion
    // without dates, a single day, a start without an end. The warning runs from the 2nd to the
    // 30th and covers nearly all the days asked about, so a test that ignored the kind would
    // answer true where false is expected.
    sanCreer(kSanctionExclusionTemporaire, Q::Jour(3), Q::Jour(3), 0.5f, 0, 0); // the morning of the 3rd
    sanCreer(kSanctionExclusionTemporaire, Q::Jour(7), Q::Jour(8), 2);          // the 7th and 8th
    sanCreer(kSanctionExclusionDefinitive, 0.0, 0.0, 0, 0, 0, autre);
    sanCreer(kSanctionPropre, Q::Jour(21), Q::Jour(21), 1, 0, 0, autre);
    sanCreer(kSanctionPropre, Q::Jour(25), 0.0, 1, 0, 0, autre);                // no end: never
    sanCreer(kSanctionAvertissement, Q::Jour(2), Q::Jour(30));
    struct Cas {
        bool Autre;
        // DemiJournees combines bits: 1 asks about the morning, 2 about the afternoon, 3 about
        // either. The exclusion on the morning of the 3rd answers true to 1 and 3, false to 2,
        // while one of whole days, on the 8th, answers true to 2 as well.
        uint8_t Genre, DemiJournees;
        double Date;
        bool Attendu;
    } cas[] = {
        {false, 2, 1, Q::Jour(3), true},   {false, 2, 2, Q::Jour(3), false}, {false, 2, 3, Q::Jour(3), true},
        {false, 2, 2, Q::Jour(8), true},   {false, 2, 3, Q::Jour(9), false}, {false, 2, 1, Q::Jour(2), false},
        {false, 3, 3, Q::Jour(3), false},  {false, 0, 3, Q::Jour(5), false}, {false, 4, 3, Q::Jour(21), false},
        {true, 3, 3, Q::Jour(21), false},  {true, 4, 3, Q::Jour(21), true},  {true, 4, 3, Q::Jour(22), false},
        {true, 4, 3, Q::Jour(20), false},  {true, 4, 3, Q::Jour(26), false},
    };
    for (const Cas& c : cas) {
        // The question is put about the current pupil, so the table is placed again for each case.
        ASSERT_TRUE(sanAllerEleve(c.Autre ? autre : eleve));
        EXPECT_EQ(EleveEstSanctionneALaDate(c.Genre, c.DemiJournees, c.Date), c.Attendu)
            << "kind " << int(c.Genre) << " half-days " << int(c.DemiJournees) << " day " << c.Date - Q::Jour(1) + 1;
    }
    // A definitive exclusion from the 14th: every later day, none before.
    ASSERT_TRUE(sanAllerEleve(autre));
    sanCreer(kSanctionExclusionDefinitive, Q::Jour(14), 0.0, 0, 0, 0, autre);
    ASSERT_TRUE(sanAllerEleve(autre));
    EXPECT_TRUE(EleveEstSanctionneALaDate(3, 1, Q::Jour(14)));
    EXPECT_TRUE(EleveEstSanctionneALaDate(3, 2, Q::Jour(2, 6)));
    EXPECT_FALSE(EleveEstSanctionneALaDate(3, 3, Q::Jour(13)));
    // Between places: the afternoon of the 3rd misses the morning exclusion, the morning finds it.
    ASSERT_TRUE(sanAllerEleve(eleve));
    EXPECT_FALSE(EleveEstExcluEntrePlaces(Q::Place(3, 2), Q::Place(3, 3)));
    // The two places are given in reverse order, from the 4th back to the 2nd, and the morning of
    // the 3rd between them is still found.
    EXPECT_TRUE(EleveEstExcluEntrePlaces(Q::Place(4, 0), Q::Place(2, 1)));
    // A range of a single place: the last one of the 8th falls within the exclusion of whole days.
    EXPECT_TRUE(EleveEstExcluEntrePlaces(Q::Place(8, 3), Q::Place(8, 3)));
}

// The orders: an unknown ident answers its error and changes nothing; a known one changes the
// fields and is journalled.
TEST_F(Sanctions_, OrdresEtLeursErreurs) {
    essai::InstallerInterlocuteurLocal();
    const uint32_t s = sanCreer(kSanctionExclusionTemporaire, essai::Quinzaine::Jour(3), essai::Quinzaine::Jour(3), 0.5f, 0, 1);
    struct Cas {
        // Two orders take their values from the constructor. The third is built empty and filled
        // by position, 0 for the ident and 1 for the unit, as its SetCardinal calls show; both
        // ways must end in the same kind of error.
        TOrdreReseau* Ordre;
        const char* Erreur;
    } cas[] = {
        {new TOrdreModifierDureeSanction(9999, 2, 3.0),
         "Impossible de modifier un article inexistant (TOrdreModifierDureeSanction)"},
        {new TOrdreModifierDemiJourneeDebutSanction(9999, 0),
         "Impossible de modifier un article inexistant (TOrdreModifierDemiJourneeDebutSanction)"},
        {[] {
             auto* o = new TOrdreModifierGenreDureeSanction(TVierge{});
             o->SetCardinal(0, 4242);
             o->SetCardinal(1, 1);
             return static_cast<TOrdreReseau*>(o);
         }(),
         "Impossible de modifier un article inexistant (TOrdreModifierGenreDureeSanction)"},
    };
    // A copy and not a reference, so it keeps the state before the orders run and can be compared
    // with the whole record after each.
    const Sanction avant = SanctionCourante();
    for (const Cas& c : cas) {
        TErreur* e = c.Ordre->Executer();
        ASSERT_NE(e, nullptr) << c.Erreur;
        EXPECT_EQ(e->GetMessage(), c.Erreur);
        // An error comes back as an object that the caller must delete. The orders were created
        // with new and are deleted here as well.
        delete e;
        delete c.Ordre;
        ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), s));
        EXPECT_EQ(std::memcmp(&SanctionCourante(), &avant, sizeof avant), 0) << c.Erreur;
    }
    essai::Journal journal;
    essai::Journal::Observee = &UniteSanctions();
    ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), s));
    // The unit comes first and the number second, so this sets 2 weeks. It also puts the half-day
    // back to 0, so a half-day must be set after the duration; in the other order it would be
    // lost.
    EXPECT_TRUE(SanctionModifierDuree(1, 2.0));
    EXPECT_EQ(SanctionCourante().Duree, 2.0f);
    EXPECT_EQ(SanctionCourante().GenreDuree, 1);
    EXPECT_EQ(SanctionCourante().DemiJourneeDebut, 0) << "the half-day goes back to the morning";
    EXPECT_TRUE(SanctionModifierDemiJourneeDebut(1));
    EXPECT_EQ(SanctionCourante().DemiJourneeDebut, 1);
    // Two changes, two identical groups in the journal, one for the duration and one for the
    // half-day.
    EXPECT_EQ(journal.Texte(), "V0 S1/0:n1 M D0 | V0 S1/0:n1 M D0 |") << "no command pushed by an order";
}

// An empty set pushes no command and opens no bracket; a set gives back what it changed, or what
// could not be processed.
TEST_F(Sanctions_, OperationsSurEnsembles) {
    using Q = essai::Quinzaine;
    const uint32_t a = sanCreer(kSanctionBlame, Q::Jour(2), Q::Jour(2));
    const uint32_t b = sanCreer(kSanctionBlame, Q::Jour(3), Q::Jour(3));
    essai::Journal journal;
    LongSet vide;
    LongSetInitialiser(vide);
    // Four operations on an empty set, and the journal must stay empty after them.
    SanctionsModifierEtatCourrierEnvoyeDuTableau(vide, 1);
    SanctionsSupprimerDuTableau(vide);
    SanctionsDepersonnaliserDuTableau(vide);
    SanctionsModifierSMSTypeDuTableau(vide, 0);
    EXPECT_EQ(journal.Texte(), "");
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    LongSetAjouter(a, ensemble);
    // 9999 is no sanction. The letter operation removes it from the set and keeps a, the record it
    // changed. Positions start at 1, so ensemble[1] is the first element.
    LongSetAjouter(9999, ensemble);
    SanctionsModifierEtatCourrierEnvoyeDuTableau(ensemble, 1);
    ASSERT_EQ(ensemble.Nombre, 1u);
    EXPECT_EQ(ensemble[1], a) << "the records changed";
    SanctionsModifierSMSTypeDuTableau(ensemble, 77);
    EXPECT_EQ(ensemble.Nombre, 1u) << "a template that does not exist leaves the set";
    // The number is put back because the letter operation took it out. The deletion gives the set
    // the opposite meaning: the sanction deleted leaves it, and what could not be deleted stays.
    LongSetAjouter(9999, ensemble);
    SanctionsSupprimerDuTableau(ensemble);
    ASSERT_EQ(ensemble.Nombre, 1u);
    EXPECT_EQ(ensemble[1], 9999u) << "what could not be deleted";
    EXPECT_EQ(SanctionsNombre(), 1u);
    // The other sanction was in no set, so it must still be there with its letter not sent.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), b));
    EXPECT_EQ(SanctionCourante().CourrierEnvoye, 0);
    LongSetLiberer(vide);
    LongSetLiberer(ensemble);
}

// After a load, sanctions older than 364 days are offered; on Yes their pupil becomes 0, and the
// record stays; depersonalised ones and undated ones are not offered again.
TEST_F(Sanctions_, DepersonnalisationDesAnciennes) {
    using Q = essai::Quinzaine;
    essai::GardeCrochet<ControlesPourDonnees> controles(ControlesDonnees);
    essai::GardeCrochet<double (*)()> aujourdhui(AujourdhuiPeriodes);
    // AujourdhuiPeriodes is a plain function pointer, which only a lambda without captures can
    // become. The date it returns therefore has to be static.
    static double maintenant;
    // The limit falls 364 days before this moment, that is, at noon on the 2nd. A sanction of the
    // 1st is 365.5 days old and is offered; one of the 3rd is 363.5 days old and is not.
    maintenant = Q::Jour(2) + 364.5;
    AujourdhuiPeriodes = [] { return maintenant; };
    std::vector<std::string> messages;
    int questions = 0;
    bool reponse = false;
    // The lambda takes reponse by reference, so changing the variable later changes the answer of
    // the same hook.
    ControlesDonnees.DemanderConfirmation = [&](const std::string&) {
        ++questions;
        return reponse;
    };
    ControlesDonnees.AfficherMessage = [&](const std::string& t, const std::string&) { messages.push_back(t); };
    const uint32_t vieille = sanCreer(kSanctionBlame, Q::Jour(1), Q::Jour(1));
    sanCreer(kSanctionBlame, Q::Jour(3), Q::Jour(3));
    sanCreer(kSanctionBlame, 0.0, 0.0); // dated 1 September by the helper: old too
    std::vector<uint32_t> archivees;
    EvenementsDe(".SAN").AbonnerArchivage("essai", [&](uint32_t n) { archivees.push_back(n); });
    SanctionsTraiterApresChargement(false);
    // Two sanctions are old enough, but a single question is asked for the whole batch.
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(messages.empty()) << "No: nothing done";
    reponse = true;
    SanctionsTraiterApresChargement(true);
    EXPECT_EQ(questions, 1) << "not for a recovery";
    // Called directly, it asks for the second time and now gets Yes. Two sanctions lose their
    // pupil, and the archiving event is raised once for each of them.
    SanctionsDepersonnaliserAnciennes();
    EXPECT_EQ(messages, std::vector<std::string>{"2 " + TraduireCle("TvlSanctionNombreSanctionsDepersonnalisees")});
    ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), vieille));
    EXPECT_EQ(SanctionCourante().Eleve, 0u);
    EXPECT_EQ(SanctionsNombre(), 3u);
    EXPECT_EQ(archivees.size(), 2u);
    // The record created just after, dated the 3rd, must still have its pupil.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), vieille + 1));
    EXPECT_EQ(SanctionCourante().Eleve, eleve) << "not old yet";
    // The two old sanctions still exist, but their pupil is 0, so there is nothing to offer and
    // the number of questions stays at 2.
    SanctionsDepersonnaliserAnciennes();
    EXPECT_EQ(questions, 2) << "nothing old left";
    // The subscription holds a reference to the local archivees, so it has to go before the test
    // ends.
    EvenementsEnregistrements.Desabonner("essai");
}

// The pupil's deletion takes his sanctions; the count over dates is his; deleting a sanction
// announces it for the pupil files.
TEST_F(Sanctions_, ElevesCascadeEtComptes) {
    using Q = essai::Quinzaine;
    const uint32_t autre = sanEleve("MARTIN");
    sanCreer(kSanctionBlame, Q::Jour(2), Q::Jour(2));
    sanCreer(kSanctionBlame, Q::Jour(20), Q::Jour(20));
    sanCreer(kSanctionBlame, Q::Jour(2), Q::Jour(2), 1, 0, 0, autre);
    const auto compter = CompteurEleve(DonneeEleve::Sanctions);
    // What comes back is a function object that can be empty, so it is checked before it is
    // called.
    ASSERT_TRUE(compter);
    // Of DURAND's two sanctions, the one of the 2nd falls in the first ten days. MARTIN's sanction
    // of the same day must not be counted.
    EXPECT_EQ(compter(eleve, Q::Jour(1), Q::Jour(10)), 1u);
    EXPECT_EQ(compter(eleve, Q::Jour(1), Q::Jour(30)), 2u);
    ASSERT_TRUE(sanAllerEleve(eleve));
    EXPECT_EQ(EleveNombreSanctions(), 2u);
    EXPECT_EQ(EleveCompterSanctions(Q::Jour(15), Q::Jour(25)), 1u);
    std::vector<uint32_t> supprimees;
    EvenementsDe(".SAN").AbonnerSuppression("essai", [&](uint32_t n) { supprimees.push_back(n); });
    // Runs only the step that concerns the sanctions. The pupil himself is not deleted, which is
    // why he can be made current again below.
    ExecuterEtapeSuppressionEleve(CascadeEleve::Sanctions, eleve);
    EvenementsEnregistrements.Desabonner("essai");
    EXPECT_EQ(SanctionsNombre(), 1u);
    EXPECT_EQ(supprimees.size(), 2u);
    ASSERT_TRUE(sanAllerEleve(eleve));
    int appels = 0;
    // The comma counts the call and then returns false. The pupil has no sanction left, so the
    // callback is not reached and the walk itself gives false.
    EXPECT_FALSE(EleveParcourirSanctions([](void* p) { return ++*static_cast<int*>(p), false; }, &appels));
    EXPECT_EQ(appels, 0);
    double premiere, derniere;
    SanctionsBornesDates(premiere, derniere);
    // MARTIN's sanction is the only one left, so both bounds are its date.
    EXPECT_EQ(premiere, Q::Jour(2));
    EXPECT_EQ(derniere, Q::Jour(2));
    SanctionsSupprimerToutes();
    SanctionsBornesDates(premiere, derniere);
    // With no sanction the first date is 2 to the power 63 and the last is 0.0. The first is then
    // greater than the last, and a caller must expect such bounds for an empty table.
    EXPECT_EQ(premiere, 9223372036854775808.0);
    EXPECT_EQ(derniere, 0.0);
}

// A nature in use, or of a fixed kind, is protected.
TEST_F(Sanctions_, NaturesProtegees) {
    // Kind 4 is the nature added in SetUp, the one that is not fixed. It starts unprotected and
    // becomes protected once a sanction uses it.
    const uint32_t propre = sanNature(4);
    ASSERT_TRUE(StockageAllerAuRecord(UniteNaturesSanction().Table(), propre));
    EXPECT_FALSE(NatureSanctionEstProtegee());
    ASSERT_TRUE(StockageAllerAuRecord(UniteNaturesSanction().Table(), sanNature(0)));
    EXPECT_TRUE(NatureSanctionEstProtegee()) << "a fixed kind";
    sanCreer(kSanctionPropre, essai::Quinzaine::Jour(2), essai::Quinzaine::Jour(2));
    // Both questions are about the current nature, so the table is placed again after the
    // creation.
    ASSERT_TRUE(StockageAllerAuRecord(UniteNaturesSanction().Table(), propre));
    EXPECT_TRUE(NatureSanctionEstUtilisee());
    EXPECT_TRUE(NatureSanctionEstProtegee());
}

// A sanction always sits in a file: made with its file, it goes with the file it alone holds; a
// file holding another element stays; depersonalised, it leaves its files and stays itself.
TEST_F(Sanctions_, DansSonDossier) {
    using Q = essai::Quinzaine;
    ObjetDossier o;
    ObjetDossierVider(o);
    o.Libelle.Affecter("Violence");
    o.OuvreDossier = 1;
    ASSERT_TRUE(ObjetDossierCreer(o));
    const uint32_t objet = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    struct Cas {
        const char* Nom;
        bool Depersonnaliser, Autre;
        // What must remain after the deletion or the depersonalisation, in files, elements and
        // sanctions. The second case keeps one file and one element, the foreign one, since the
        // sanction's own element goes with it.
        uint32_t Dossiers, Elements, Sanctions;
    } cas[] = {
        {"deleted, its only file", false, false, 0, 0, 0},
        {"deleted, a file with another element", false, true, 1, 1, 0},
        {"depersonalised", true, false, 0, 0, 1},
    };
    for (const Cas& c : cas) {
        SanctionsSupprimerToutes();
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = sanNature(kSanctionBlame);
        s.ObjetDossier = objet;
        s.Date = Q::Jour(2);
        // One call makes the sanction, a file and the element that links the two, and the checks
        // that follow count one file and one element for this sanction.
        ASSERT_TRUE(SanctionCreerDansDossier(s, objet)) << c.Nom;
        const uint32_t sanction = StockageNumeroRecordCourant(UniteSanctions().Table());
        ASSERT_EQ(DossiersNombre(), 1u) << c.Nom;
        ASSERT_EQ(ElementsDossierCompterDe(kElementSanction, sanction), 1u) << c.Nom;
        if (c.Autre) {
            ElementDossier e;
            ElementDossierVider(e);
            // The file just created is still the current one, so the second element joins the same
            // file.
            e.Dossier = StockageNumeroRecordCourant(UniteDossiers().Table());
            e.Genre = kElementSanction;
            // The element points to no sanction. The deletion must not take it for one of its own,
            // and its presence keeps the file from going.
            e.Enregistrement = 0;
            ASSERT_TRUE(ElementDossierCreer(e));
        }
        // Both SanctionDepersonnaliser and SanctionSupprimer act on the current sanction.
        ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), sanction));
        if (c.Depersonnaliser) ASSERT_TRUE(SanctionDepersonnaliser());
        else SanctionSupprimer();
        EXPECT_EQ(DossiersNombre(), c.Dossiers) << c.Nom;
        EXPECT_EQ(ElementsDossierNombre(), c.Elements) << c.Nom;
        EXPECT_EQ(SanctionsNombre(), c.Sanctions) << c.Nom;
        // The second case leaves a file and an element behind. Redefining both tables empties
        // them, so that the next case again finds exactly one file after its creation.
        DossiersLibererTable();
        DossiersDefinirTable();
        ElementsDossierLibererTable();
        ElementsDossierDefinirTable();
    }
}

} // namespace
