// The parameters of a base: the defaults of a new base (its school year from a fixed today), the
// byte layouts of the blocks, the journalled setters, the date rules of the year over their edge
// cases and the readers of the blocks of older files.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/AccesDroits.h"
#include "admin/parameters/DefautsParametres.h"
#include "admin/parameters/Parametres.h"
#include "admin/parameters/ReglesAnnee.h"
#include "admin/parameters/VoisinsParametres.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/ParametresSession.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/EtatBase.h"
#include "tables/EssaiTables.h"

using namespace tvl;
using namespace tvl::parametres;

namespace {

// Day 106 of the year that starts at kPremiere: 106 = 15 * 7 + 1, the Tuesday of the sixteenth
// week. The expected current week, kPremiere + 105, follows from it.
constexpr double kAujourdhui = 46371; // mardi 15/12/2026
constexpr double kPremiere = 46265;   // lundi 31/08/2026
// 52 whole weeks are 364 days, so the last one is 363 days after the first Monday and falls on a
// Sunday, a closed day. Several expectations at the end of the year depend on that.
constexpr double kDerniere = kPremiere + 363; // dimanche 29/08/2027

double Aujourdhui() { return kAujourdhui + 0.4; }

// Turns pairs of hexadecimal digits into bytes; spaces between pairs are free and serve to show
// the fields. A single digit left at the end is dropped.
std::vector<uint8_t> Hex(const std::string& h) {
    std::vector<uint8_t> v;
    for (size_t i = 0; i + 1 < h.size(); i += 2) {
        // Stepping back one makes the loop's += 2 advance by one character only. In "01 02" the
        // space is at 2, i becomes 1, then 3, where "02" starts. A leading space works too, as the
        // unsigned index wraps to its maximum and back to 1.
        if (h[i] == ' ') {
            --i;
            continue;
        }
        v.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
    }
    return v;
}

// Brings the fixed-size blocks to the type Hex returns, so that the two compare directly and a
// mismatch is printed byte by byte.
template <size_t N>
std::vector<uint8_t> Vec(const std::array<uint8_t, N>& a) {
    return {a.begin(), a.end()};
}

// Gives each test a newly made base with a fixed today, a connected user and the messages caught
// in a list. The guards hold the global hooks that the tests replace.
class Parametres : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the base is created, because the school year, the periods and the current
        // week of a new base are computed from this today.
        AujourdhuiPeriodes = &Aujourdhui;
        // the program's options as at its start: a new base keeps those a test before set
        OptionsDemarrage();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        // Catches the text of each message, the first argument, and drops the second. The lambda
        // holds this, so the hook must not outlive the fixture: controles_ is declared after
        // messages and is therefore destroyed before it.
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    }
    // Runs before the members are destroyed, so the base is closed while the fixture's hooks,
    // today and connection are still in place.
    void TearDown() override { FermerBase(); }

    std::vector<std::string> messages;
    ::essai::GardeCrochet<double (*)()> jour_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    ::essai::GardeCrochet<std::function<void()>> marque_{FichierBaseDonnees.MarquerBaseModifiee};
    ::essai::ConnexionEssai connexion;
};

// ---------------------------------------------------------------- defaults and layouts

TEST_F(Parametres, UneNouvelleBasePrendLAnneeDAujourdhui) {
    // No setter has run yet: these values all come from the creation of the base and from the
    // fixed today.
    EXPECT_EQ(PremiereDate(), kPremiere);
    EXPECT_EQ(DerniereDate(), kDerniere);
    EXPECT_EQ(OrigineGrille(), kPremiere);
    EXPECT_EQ(AnneeScolaire(), "2026-2027");
    EXPECT_EQ(DateNotationDebut(), kPremiere);
    EXPECT_EQ(DateNotationFin(), kDerniere);
    // trimesters at the quarters of the year, the semesters at its half, all ending on its last day
    EXPECT_EQ(TableauDate(0), kPremiere + 90);
    // 363 / 4 truncates to 90 and two quarters make 180, whereas the first semester below ends at
    // 363 / 2 truncated, 181. The second trimester and the first semester thus end a day apart.
    EXPECT_EQ(TableauDate(1), kPremiere + 180);
    EXPECT_EQ(TableauDate(2), kDerniere);
    EXPECT_EQ(TableauDate(3), kPremiere + 181);
    EXPECT_EQ(TableauDate(5), kDerniere);
    // One byte per day from Monday to Sunday, Sunday being the closed one.
    EXPECT_EQ(Vec(JoursOuvres()), (std::vector<uint8_t>{1, 1, 1, 1, 1, 1, 0}));
    // Two bytes per day, morning then afternoon, from Monday: the zeros are Wednesday afternoon,
    // Saturday afternoon and the two halves of Sunday.
    EXPECT_EQ(Vec(DemiJournees()), (std::vector<uint8_t>{1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(NomEtablissement(), "VELMAR");
    EXPECT_EQ(NomInfosEtablissement(), "VELMAR");
    // The grid's figures depend on one another: places of 30 minutes, 20 a day, make 120 over the
    // 6 open days and 140 over all 7, and the half-day falls at place 10 of the 20.
    EXPECT_EQ(MinutesParPlace(), 30);
    EXPECT_EQ(PlacesParJour(), 20);
    EXPECT_EQ(JoursParSemaine(), 6);
    EXPECT_EQ(PlacesParSemaine(), 120);
    EXPECT_EQ(PlacesParSemaineComplete(), 140);
    EXPECT_EQ(PlaceDemiJournee(), 10);
    // In a new base the odd weeks are the A weeks, so week 1 answers true and weeks 2 and 52
    // false.
    EXPECT_TRUE(Quinzaine(1));
    EXPECT_FALSE(Quinzaine(2));
    EXPECT_FALSE(Quinzaine(52));
    // Today is 106 days after the first Monday; 106 / 7 truncates to 15 weeks, hence a start at
    // day 105.
    EXPECT_EQ(SemaineCouranteGrille.Debut, kPremiere + 7 * 15);
    EXPECT_EQ(PeriodeStatAbsenceProfesseur.Debut, SemaineCouranteGrille.Debut);
    // Times are fractions of a day: the first slot runs from 8:00 to 12:00, the second from 14:00
    // to 18:00, and both are inactive.
    EXPECT_EQ(CreneauSuspensionImport(1), (TCreneauSuspensionImport{false, 8.0 / 24, 0.5}));
    EXPECT_EQ(CreneauSuspensionImport(2), (TCreneauSuspensionImport{false, 14.0 / 24, 0.75}));
    EXPECT_TRUE(AfficherMoyenneGenerale());
    EXPECT_TRUE(ActiviteFiliere());
    EXPECT_TRUE(ActiviteEntreprise());
    EXPECT_TRUE(OptionCompressionFichierDeNotes());
    EXPECT_FALSE(ActiviteEnt());
    EXPECT_EQ(NotationParDefaut(), 1);
    EXPECT_EQ(PremierJourSemaine(), 2);
    EXPECT_EQ(DureeHeure(), 60);
    // The counter holds the last number given, so 0 means that none was drawn and the first letter
    // gets 1.
    EXPECT_EQ(NumeroCourrier(), 0);
}

TEST(BlocsParametres, OctetsDesBlocsParDefaut) {
    BlocFonctionnalites f;
    // Filled with a value that the defaults do not contain, so that a byte the initialiser forgot
    // would show as AA. All 24 must be written.
    f.fill(0xAA);
    InitialiserFonctionnalitesModeConsultation(f);
    EXPECT_EQ(Vec(f), Hex("0101010101010101 00 010101 00000000 01000000 01010101"));

    BlocImpressionBulletin b{};
    InitialiserParametresImpressionBulletin(b);
    EXPECT_EQ(Vec(b), std::vector<uint8_t>(19, 1));

    BlocImportAuto i;
    // Here the same filling serves to find the bytes that the initialiser leaves alone, listed
    // below.
    i.fill(0xAA);
    InitialiserParamImportAutoVyx(i);
    // The expected 344 bytes are zero but for the gaps between fields, which keep the AA, and for
    // byte 16. The gaps are 1 to 7, 276 to 279, 323 to 327 and 337 to 343; writing into them would
    // change the block compared here.
    std::vector<uint8_t> attendu(344, 0);
    for (size_t k : {1, 2, 3, 4, 5, 6, 7, 276, 277, 278, 279, 323, 324, 325, 326, 327, 337, 338, 339, 340, 341, 342, 343}) attendu[k] = 0xAA;
    attendu[16] = 2;
    EXPECT_EQ(Vec(i), attendu);
}

// The 80 bytes of the two consultation modes and the dates of a new base's main-file header.
TEST_F(Parametres, EnTeteDUneNouvelleBase) {
    ::essai::GardeCrochet<HorlogeFichierBase> horloge(HorlogeBase);
    // The header is written under a fixed clock as well, so that its bytes do not depend on the
    // day the test runs.
    HorlogeBase.Maintenant = [] { return 46371.5; };
    FluxBaseMemoire flux;
    EcrireEnteteFichierPrincipal(flux);
    const std::vector<uint8_t>& o = flux.Octets();
    // Reads the double at a byte offset. Each offset constant below is built on the one before it,
    // so a field that changes width moves all those that follow.
    auto date = [&](size_t a) { return LireDouble(o.data() + a); };
    // after the 64 words, the slot count, the name and 16 bytes
    constexpr size_t kDates = 64 + 4 + 41 + 16;
    // The first and last dates come first, then the two dates of the marks, equal to them in a new
    // base, then the period ends, of which the first trimester's is checked.
    EXPECT_EQ(date(kDates), kPremiere);
    EXPECT_EQ(date(kDates + 8), kDerniere);
    EXPECT_EQ(date(kDates + 16), kPremiere);
    EXPECT_EQ(date(kDates + 24), kDerniere);
    EXPECT_EQ(date(kDates + 32), kPremiere + 90);
    // 80 bytes are ten doubles: the four dates just read and six more from the first trimester's
    // end on.
    constexpr size_t kDemiJournees = kDates + 80;
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + kDemiJournees, o.begin() + kDemiJournees + 14),
              Hex("0101 0101 0100 0101 0101 0100 0000"));
    constexpr size_t kNom = kDemiJournees + 14;
    // The name is stored as a length byte followed by its characters in a field of 256 bytes, so
    // 06 comes before the six letters of VELMAR.
    EXPECT_EQ(std::string(o.begin() + kNom, o.begin() + kNom + 7), "\x06VELMAR");
    constexpr size_t kJours = kNom + 256 + 950 + 20;
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + kJours, o.begin() + kJours + 7), Hex("01010101010100"));
    constexpr size_t kGrille = kJours + 7;
    // Eight 32-bit little-endian integers: 1e is 30 minutes per place, 14 is 20 places a day, 06
    // the open days, 78 is 120, 8c is 140, and the last 0a is the half-day's place 10, the same
    // figures as the accessors give.
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + kGrille, o.begin() + kGrille + 32),
              Hex("1e000000 02000000 0a000000 14000000 06000000 78000000 8c000000 0a000000"));
    // Skips the 32 bytes of the grid, the 52 bytes of the A weeks, one per week, and the blocks
    // between them and the two modes.
    constexpr size_t kModes = kGrille + 32 + 52 + 2 * 21 * 24 + 624;
    // no password, then every feature but the current week only; the second mode has none of the
    // eight features until it is set up
    const std::vector<uint8_t> mode = Hex("00000000000000000000000000000000 0101010101010101 00 010101 00000000 01000000 01010101");
    // The second mode starts as a copy of the first; the loop then clears its eight features. Each
    // index is shifted by 16 because the password takes the first 16 bytes of a mode.
    std::vector<uint8_t> second = mode;
    for (size_t champ : {kFctFichesEleves, kFctAbsences, kFctZentil, kFctBulletins, kFctOrientation, kFctImpressions,
                         kFctImpressionBulletins, kFctPunitionsSanctions})
        second[16 + champ] = 0;
    std::vector<uint8_t> deux = mode;
    deux.insert(deux.end(), second.begin(), second.end());
    // Two modes of 40 bytes each, 16 of password and 24 of features, compared as one run of 80.
    EXPECT_EQ(std::vector<uint8_t>(o.begin() + kModes, o.begin() + kModes + 80), deux);
    // The literal is cut after the length byte because a hexadecimal escape takes as many digits
    // as follow: joined to the year, \x09 would swallow 2026.
    EXPECT_EQ(std::string(o.begin() + kModes + 80, o.begin() + kModes + 90), "\x09" "2026-2027");
    // the options words: grade statistics 2, 2, 2; compression, averages shown and printed, raw
    // half-days; Monday first; exam rounding; trimesters; streams
    auto mot = [&](size_t n) { return LireU16(o.data() + 2 * n); };
    // Word n is at byte 2 * n from the very start of the header, so these tests reach back before
    // the dates.
    EXPECT_EQ(mot(6), 2);
    EXPECT_EQ(mot(7), 2);
    EXPECT_EQ(mot(8), 2);
    EXPECT_EQ(mot(10), 0);
    for (size_t n : {14, 15, 16, 17}) EXPECT_EQ(mot(n), 1) << n;
    EXPECT_EQ(mot(20), 2);
    EXPECT_EQ(mot(24), 1);
    EXPECT_EQ(mot(25), 1);
    EXPECT_EQ(mot(27), 1);
}

// The exam points' rounding kind: 1 (half point up) or 2 (point up) under the one command, journalled
// once, read back by the exam points and written in the options word of the header; others refused.
TEST_F(Parametres, LeGenreDArrondiDuBrevet) {
    // The value of a new base, from which the rows of the table below go on.
    EXPECT_EQ(AdministrationEcrans.GenreArrondiBrevet(), 1);
    struct Cas {
        uint8_t Genre;
        // Whether the command accepts the value as a change; it must then leave exactly one
        // journal entry, and otherwise none.
        bool Ecrit;
        uint8_t Lu;
    } cas[] = {{1, false, 1}, {2, true, 2}, {2, false, 2}, {0, false, 2}, {3, false, 2}, {1, true, 1}, {2, true, 2}};
    // The rows share one base and run in order, each Lu being what the rows so far have left. The
    // second 2 is refused as no change, 0 and 3 are refused as unknown and leave the 2 in place.
    // The table ends on 2, which the header test after the loop needs.
    for (const Cas& c : cas) {
        ::essai::Journal journal;
        EXPECT_EQ(AdministrationEcrans.ModifierArrondiBrevet(c.Genre), c.Ecrit) << int(c.Genre);
        EXPECT_EQ(journal.Texte(), c.Ecrit ? "V1 M D1 |" : "") << int(c.Genre);
        // The exam points and the administration's port must agree after each row, refused values
        // included, or the screen would show one rounding and the results use another.
        EXPECT_EQ(GenreArrondiPointsExamen(), c.Lu) << int(c.Genre);
        EXPECT_EQ(AdministrationEcrans.GenreArrondiBrevet(), c.Lu) << int(c.Genre);
    }
    FluxBaseMemoire flux;
    EcrireEnteteFichierPrincipal(flux);
    // Word 24, at byte 48. It was 1 in the header of a new base, so the 2 found here was written
    // from the setting.
    EXPECT_EQ(LireU16(flux.Octets().data() + 2 * 24), 2) << "the word the readers take as the kind";
}

// The services mode that the pupils data screen reads through the administration's port: a new base
// gives 2, which keeps the services button.
TEST_F(Parametres, LeModeDesServicesDUneNouvelleBase) {
    EXPECT_EQ(ModeServices(), 2);
    EXPECT_EQ(AdministrationEcrans.ParametreServices(), 2);
}

// A new base has no SMS service and has never updated the states of its SMS.
TEST_F(Parametres, UneNouvelleBaseSansServiceSMS) {
    EXPECT_FALSE(AdministrationEcrans.ActiviteSMS());
    EXPECT_EQ(AdministrationEcrans.DateDerniereMAJSMS(), 0.0);
}

// ---------------------------------------------------------------- setters

struct CasModificateur {
    const char* nom;
    // Takes no argument, so that the test can make the very same call twice.
    std::function<bool()> appel;
    // True for the setters that write and return true even when the value is the one already held.
    bool toujours;
};

TEST_F(Parametres, UnModificateurNeJournaliseQuUnChangement) {
    // the same value twice: the second gives False, marks nothing and opens no bracket, but for
    // those that always write
    const std::vector<CasModificateur> cas = {
        {"NomEtablissement", [] { return ModifierNomEtablissement("Coll\xE8ge Jean Moulin"); }, false},
        {"AnneeScolaire", [] { return ModifierAnneeScolaire("2030-2031"); }, false},
        {"PremiereDate", [] { return ModifierPremiereDate(kPremiere + 7); }, false},
        {"Ville", [] { return ModifierVilleEtablissement("Lyon"); }, false},
        {"PlacesParHeure", [] { return ModifierPlacesParHeure(4); }, false},
        {"EcartZentilHaut", [] { return ModifierEcartZentilHaut(5); }, false},
        {"ActiviteEnt", [] { return ModifierActiviteEnt(true); }, false},
        {"Creneau", [] { return ModifierCreneauSuspensionImport({true, 0.25, 0.5}, 2); }, false},
        {"LettreType", [] { return ModifierLettreTypeAbsenceDeMotifInconnu(17); }, false},
        {"Notanet", [] { return ModifierUtilisationNomenclatureNotanet(true); }, false},
        {"ActiviteSMS", [] { return ModifierActiviteSMS(true); }, false},
        {"DateMiseAJourSMS", [] { return ModifierDateMiseAJourSMS(46371.75); }, false},
        {"AffichageHistorique",
         [] {
             // Built afresh on each call, so both calls pass equal parameters that differ from the
             // zeros of a new base.
             ParametresHistorique p;
             p.AnneesClasses = 3;
             p.NomsProfesseurs = true;
             return ModifierParametresAffichageHistorique(p);
         },
         false},
        {"JoursOuvres", [] { return ModifierJoursOuvres({1, 1, 1, 1, 1, 0, 0}); }, true},
        {"DemiJournees", [] { return ModifierDemiJourneesEtablissement(DemiJournees()); }, true},
        {"NumeroCourrier", [] { return ModifierNumeroCourrier(12); }, true},
        {"ParamImpBulletin", [] { return ModifierParamImpBulletin(ParametreImpBulletin()); }, true},
        {"ParamImportAutoVyx", [] { return ModifierParamImportAutoVyx(ParamImportAutoVyx()); }, true},
        {"AlerteImportAutoVyx", [] { return ModifierAlerteImportAutoVyx(3); }, true},
    };
    // For the setters that compare, the value in the table must differ from the one a new base
    // holds, or the first call would already be refused. The first call's journal is in its own
    // block, so that it has ended before the second call opens another.
    for (const CasModificateur& c : cas) {
        {
            ::essai::Journal journal;
            EXPECT_TRUE(c.appel()) << c.nom;
            EXPECT_EQ(journal.Texte(), "V1 M D1 |") << c.nom;
        }
        ::essai::Journal journal;
        // Second call with the value now in place: the result itself tells whether the setter
        // compares first.
        EXPECT_EQ(c.appel(), c.toujours) << c.nom;
        EXPECT_EQ(journal.Texte(), c.toujours ? "V1 M D1 |" : "") << c.nom;
        // Each command that was opened must be closed again, also when the setter returned false.
        EXPECT_EQ(ProfondeurPileCommandes(), 0u) << c.nom;
    }
    EXPECT_EQ(NomEtablissement(), "Coll\xE8ge Jean Moulin");
    // The slots are numbered from 1, and only the second was changed by the table.
    EXPECT_EQ(CreneauSuspensionImport(2), (TCreneauSuspensionImport{true, 0.25, 0.5}));
    EXPECT_EQ(LettreTypeAbsenceDeMotifInconnu(), 17u);
    // what the SMS screens read through the administration's port
    EXPECT_TRUE(AdministrationEcrans.ActiviteSMS());
    EXPECT_EQ(AdministrationEcrans.DateDerniereMAJSMS(), 46371.75);
    // A different start alone, 0.3 instead of 0.25, is enough to make a change of the slot.
    EXPECT_TRUE(ModifierCreneauSuspensionImport({true, 0.3, 0.5}, 2));
    // There are two slots, so number 3 is refused even though its content is valid.
    EXPECT_FALSE(ModifierCreneauSuspensionImport({true, 0.3, 0.5}, 3));
}

// The history display parameters' sixteen bytes: three counts of years on 32 bits, little-endian,
// then one byte per option; read back through the administration's port as they were written.
TEST_F(Parametres, LesParametresDeLHistoriqueTiennentSeizeOctets) {
    // In a new base the block is entirely zero: no years and no option.
    EXPECT_EQ(Vec(ParamAffichageHistorique()), std::vector<uint8_t>(16, 0));
    ParametresHistorique p;
    p.AnneesEleves = 3;
    // Four different bytes, so that the order on disk shows: the low byte 04 comes first and the
    // field reads 04030201.
    p.AnneesClasses = 0x01020304;
    p.AnneesProfesseurs = 2;
    p.DerniereAnneeSeule = true;
    p.NombreClasses = true;
    ASSERT_TRUE(AdministrationEcrans.ModifierParametresAffichageHistorique(p));
    // Bytes 12 to 15 hold the options: DerniereAnneeSeule at 12 and NombreClasses at 15 are on,
    // SansGraphes at 13 is off, as is the one at 14.
    EXPECT_EQ(Vec(ParamAffichageHistorique()), Hex("03000000 04030201 02000000 01 00 00 01"));
    const ParametresHistorique lu = AdministrationEcrans.ParametresAffichageHistorique();
    EXPECT_EQ(lu.AnneesEleves, 3);
    EXPECT_EQ(lu.AnneesClasses, 0x01020304);
    EXPECT_EQ(lu.AnneesProfesseurs, 2);
    EXPECT_TRUE(lu.DerniereAnneeSeule);
    EXPECT_FALSE(lu.SansGraphes);
    EXPECT_FALSE(lu.NomsProfesseurs);
    EXPECT_TRUE(lu.NombreClasses);
    // any byte other than 0 reads as on, as an older file may hold
    ParametresBaseCourante().HistoriqueResultats[13] = 2;
    // Written straight into the block, past the setter, which writes an option as 0 or 1.
    EXPECT_TRUE(ParametresAffichageHistorique().SansGraphes);
}

// The previous year's history import sets the three counts of years at once (the history's years
// and one more); the four options stay, and the change is one journalled write.
TEST_F(Parametres, LImportDeLHistoriqueFixeLesTroisNombresDAnnees) {
    // Starts from a count of 2 for the classes only and one option on, to show that the import
    // replaces the former and spares the latter.
    ParametresHistorique p;
    p.AnneesClasses = 2;
    p.SansGraphes = true;
    ASSERT_TRUE(ModifierParametresAffichageHistorique(p));
    {
        ::essai::Journal journal;
        ResultatsDonnees.MettreNombreAnneesAffichees(4);
        EXPECT_EQ(journal.Texte(), "V1 M D1 |");
    }
    // The single 4 has gone into all three counts, including the two that were 0, and the 01 of
    // SansGraphes is still at byte 13.
    EXPECT_EQ(Vec(ParamAffichageHistorique()), Hex("04000000 04000000 04000000 00 01 00 00"));
}

// Each setter cuts its text to the width of the field, then compares the cut text with the stored
// one. Were the whole text compared, a name that is too long would count as a change at each call,
// and would be written and journalled again.
TEST_F(Parametres, LesTextesSontCoupesAvantDEtreCompares) {
    // 300 characters are cut to 255, the most that one length byte can announce.
    EXPECT_TRUE(ModifierNomEtablissement(std::string(300, 'N')));
    EXPECT_EQ(NomEtablissement(), std::string(255, 'N'));
    // the same first 255 characters: nothing changes
    EXPECT_FALSE(ModifierNomEtablissement(std::string(260, 'N')));
    // The widths differ from field to field: 30 characters here, 12 for the school year and 8 for
    // the establishment's number below.
    EXPECT_TRUE(ModifierDepartementEtablissement(std::string(35, 'D')));
    EXPECT_EQ(DepartementEtablissement(), std::string(30, 'D'));
    EXPECT_TRUE(ModifierAnneeScolaire("2026-2027-bis"));
    EXPECT_EQ(AnneeScolaire(), "2026-2027-bi");
    EXPECT_TRUE(ModifierNumeroEtablissement("0691234XYZ"));
    EXPECT_EQ(NumeroEtablissement(), "0691234X");
    // the neighbouring fields of the identity block are left whole
    EXPECT_EQ(NomInfosEtablissement(), "VELMAR");
    EXPECT_TRUE(ModifierEmailEtablissement("secretariat@college.fr"));
    // The number was filled to its full 8 characters just before, so an e-mail written at a wrong
    // place or width would damage it.
    EXPECT_EQ(NumeroEtablissement(), "0691234X");
    EXPECT_EQ(EmailEtablissement(), "secretariat@college.fr");
}

// An import block without a source name is completed from the session when it is stored: "Base Dm"
// if its source kind is 1, "Base Vyx" if it is 0. The caller's own block b keeps its empty name,
// which is why it can be reused for each step.
TEST_F(Parametres, UnImportSansNomDeSourcePrendCeluiDeLaSession) {
    BlocImportAuto b = ParamImportAutoVyx();
    b[kImportAutoGenreSource] = 1;
    // With nothing in the session either, the block is still stored, and its name stays empty.
    EcrireParametreSession("Base Dm", "");
    EXPECT_TRUE(ModifierParamImportAutoVyx(b));
    EXPECT_EQ(ParamImportAutoVyx()[kImportAutoNomSource], 0);
    // Both session names are set and different, so the result shows which of the two the kind
    // selects.
    EcrireParametreSession("Base Dm", "/bases/planning.dm");
    EcrireParametreSession("Base Vyx", "/bases/edt.vyx");
    EXPECT_TRUE(ModifierParamImportAutoVyx(b));
    BlocImportAuto lu = ParamImportAutoVyx();
    // The name is a length byte followed by the characters, so the text starts one byte after the
    // field and its end comes from that length.
    EXPECT_EQ(std::string(lu.begin() + kImportAutoNomSource + 1, lu.begin() + kImportAutoNomSource + 1 + lu[kImportAutoNomSource]),
              "/bases/planning.dm");
    b[kImportAutoGenreSource] = 0;
    EXPECT_TRUE(ModifierParamImportAutoVyx(b));
    lu = ParamImportAutoVyx();
    EXPECT_EQ(std::string(lu.begin() + kImportAutoNomSource + 1, lu.begin() + kImportAutoNomSource + 1 + lu[kImportAutoNomSource]),
              "/bases/edt.vyx");
    // The session's parameters are not part of the base, so closing it would leave these two names
    // to the tests that follow.
    EcrireParametreSession("Base Dm", "");
    EcrireParametreSession("Base Vyx", "");
}

// The parameters exist once per open base and NumeroBaseCourante selects the set that the
// accessors and setters work on. The test writes base 1 and checks that base 0 keeps its name and
// its flag, even through an initialisation.
TEST_F(Parametres, UnModificateurNEcritQueLaBaseCourante) {
    ASSERT_TRUE(ModifierNomEtablissement("Base z\xE9ro"));
    ASSERT_TRUE(ModifierUtilisationNomenclatureNotanet(true));
    const std::string nom0 = NomEtablissement();
    NumeroBaseCourante = 1;
    // Blanks the set of base 1, so the test does not depend on what was in it before.
    ParametresBaseCourante() = ParametresBase{};
    EXPECT_TRUE(ModifierNomEtablissement("Base un"));
    EXPECT_FALSE(UtilisationNomenclatureNotanet());
    // Resets the current base only: base 1 takes the default name again while the values of base 0
    // are read back unchanged below.
    InitialiserParametresBase();
    EXPECT_EQ(NomEtablissement(), "VELMAR");
    EXPECT_FALSE(UtilisationNomenclatureNotanet());
    NumeroBaseCourante = 0;
    EXPECT_EQ(NomEtablissement(), nom0);
    EXPECT_TRUE(UtilisationNomenclatureNotanet());
    // Leaves the set of base 1 blank and base 0 current again, the one that SetUp created.
    NumeroBaseCourante = 1;
    ParametresBaseCourante() = ParametresBase{};
    NumeroBaseCourante = 0;
}

// The letter counter lives in one header word: a value it cannot hold is refused, and at its end
// no number is given again rather than one already given.
TEST_F(Parametres, LeCompteurDesCourriersTientDansSonMot) {
    // Both bounds are refused by the setter itself, so the stored count stays between 0 and
    // kDernierNumeroCourrier.
    EXPECT_FALSE(ModifierNumeroCourrier(-1));
    EXPECT_FALSE(ModifierNumeroCourrier(kDernierNumeroCourrier + 1));
    ASSERT_TRUE(ModifierNumeroCourrier(kDernierNumeroCourrier - 1));
    EXPECT_EQ(TirerNumeroCourrier(), kDernierNumeroCourrier);
    // 0 is the answer for "no number left"; it cannot be mistaken for a letter's number, since the
    // first one given is 1. The counter stays at its last value, so further draws get 0 as well.
    EXPECT_EQ(TirerNumeroCourrier(), 0);
    EXPECT_EQ(NumeroCourrier(), kDernierNumeroCourrier);
    ASSERT_TRUE(ModifierNumeroCourrier(0));
}

// ---------------------------------------------------------------- the last date

TEST_F(Parametres, LaDerniereDateResteDansCinquanteDeuxSemaines) {
    // The last date must come after the first one and at most 363 days after it. An accepted date
    // is stored; a refused one, whether out of range, huge or not a number, leaves the date as it
    // was, without a message.
    struct Cas {
        double date;
        bool accepte;
    };
    const Cas cas[] = {{kPremiere, false}, {kPremiere + 1, true}, {kPremiere + 363, true}, {kPremiere + 364, false},
                       {0, false},         {-1e9, false},         {1e12, false},          {std::nan(""), false}};
    for (const Cas& c : cas) {
        ::essai::Journal journal;
        // Read before each call, since the accepted rows change it: after the third row a refusal
        // must leave kPremiere + 363.
        const double avant = DerniereDate();
        EXPECT_EQ(ModifierDerniereDate(c.date), c.accepte) << c.date;
        EXPECT_EQ(journal.Texte(), "") << c.date; // never a command of its own
        if (c.accepte) EXPECT_EQ(DerniereDate(), c.date);
        else EXPECT_EQ(DerniereDate(), avant);
    }
    EXPECT_TRUE(messages.empty());
}

// Unlike the setter, the order object writes what it is given: 500 days after the first date, well
// beyond the 363 that the setter allows. A caller must therefore check the date before building
// the order. It also leaves a journal entry, which the setter does not.
TEST_F(Parametres, LOrdreDeLaDerniereDateEcritSansControler) {
    ::essai::Journal journal;
    TOrdreModifierDerniereDateAnneeScolaire ordre(kPremiere + 500);
    EXPECT_EQ(ordre.Executer(), nullptr);
    EXPECT_EQ(DerniereDate(), kPremiere + 500);
    EXPECT_EQ(journal.Texte(), "V0 M D0 |");
}

// The fortnights come down from the header with the hour grid: weeks 1, 2, 5 and 52 made A weeks,
// where a new base has the odd ones, answer so in the settings, in the time model and in the week
// sets of the school-life filters.
TEST_F(Parametres, LesSemainesADeLEnTeteRepondentPartout) {
    // A reference into the current base's own grid, so the weeks changed here count at once for
    // the three readers below.
    std::array<uint8_t, 52>& semainesA = ParametresBaseCourante().Grille.SemainesA;
    semainesA.fill(0);
    // Week s is stored at index s - 1: week 1 at 0 and week 52 at 51.
    for (int s : {1, 2, 5, 52}) semainesA[size_t(s - 1)] = 1;
    const struct {
        int32_t semaine;
        bool a;
    } semaines[] = {{0, false}, {1, true}, {2, true}, {3, false}, {5, true}, {51, false}, {52, true}, {53, false}};
    for (const auto& c : semaines) {
        SCOPED_TRACE(c.semaine);
        EXPECT_EQ(Quinzaine(c.semaine), c.a);
        // B is plainly "not A", so the weeks outside the year, 0 and 53, answer B without any
        // bounds error.
        EXPECT_EQ(EstSemaineB(c.semaine), !c.a);
    }
    const struct {
        std::vector<int32_t> semaines;
        uint8_t type; // 0 A, 1 B, 2 both, 3 none
    } domaines[] = {{{1, 2}, 0}, {{3}, 1}, {{2, 3}, 2}, {{52}, 0}, {{51}, 1}, {{}, 3}};
    // A set is A or B when all its weeks are of that kind: {1, 2} gives 0, {3} gives 1, the mix
    // {2, 3} gives 2. The empty set has its own answer, 3, and must not be taken for either kind.
    for (const auto& c : domaines) {
        TypeDomaineHebdomadaire d{};
        for (int32_t s : c.semaines) d.Ajouter(s);
        EXPECT_EQ(DomaineDonnerTypeQuinzaine(d), c.type) << ::testing::PrintToString(c.semaines);
    }
}

// ---------------------------------------------------------------- date rules

class ReglesAnnee : public Parametres {
protected:
    // The parent's part comes first, since the holiday can only be created once the base exists.
    void SetUp() override {
        Parametres::SetUp();
        // Monday 2 November 2026 is a holiday
        ASSERT_TRUE(CreerJourFerie(kFerie, kFerie));
    }
    // 63 days are nine whole weeks, so the holiday falls on a Monday, a day that is open
    // otherwise.
    static constexpr double kFerie = kPremiere + 63;
    // Six days after the first Monday, the first Sunday of the year.
    static constexpr double kDimanche = kPremiere + 6;
};

TEST_F(ReglesAnnee, AppartenanceEtEtatDesJours) {
    struct Cas {
        double date;
        bool dans;
        // 0 for an open day, 1 for a holiday, 2 for a closed day of the week and 3 for a day
        // outside the year.
        int etat;
    };
    const Cas cas[] = {
        {kPremiere, true, 0},       {kDerniere, true, 2},   {kPremiere - 1, false, 3},   {kDerniere + 1, false, 3},
        {kDerniere + 0.75, true, 2}, {kPremiere + 0.5, true, 0}, {kDimanche, true, 2},        {kFerie, true, 1},
        {kFerie + 364, false, 3},   {0, false, 3},               {-1e7, false, 3},             {1e9, false, 3},
    };
    // Dates count by whole days: kDerniere + 0.75 is still in the year and kDerniere + 1 is not.
    // Being outside the year comes before the rest, so kFerie + 364, an ordinary Monday of the
    // next year, gives 3.
    for (const Cas& c : cas) {
        EXPECT_EQ(EstDateDansAnneeScolaire(false, c.date), c.dans) << c.date;
        EXPECT_EQ(DonnerEtatJourAnnee(c.date), c.etat) << c.date;
    }
    EXPECT_TRUE(messages.empty());
    // The first argument asks for a message. Up to here it was false and the list stayed empty;
    // now exactly one message comes, naming the refused day, 30/08/2027.
    EXPECT_FALSE(EstDateDansAnneeScolaire(true, kDerniere + 1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("30/08/2027"), std::string::npos) << messages[0];
}

TEST_F(ReglesAnnee, JoursOuvres) {
    // The first argument tells whether a holiday counts as closed: the same Monday is open with
    // false and closed with true. Sunday is closed in both readings of the week.
    EXPECT_TRUE(EstJourOuvreAnnee(false, kFerie));
    EXPECT_FALSE(EstJourOuvreAnnee(true, kFerie));
    EXPECT_FALSE(EstJourOuvreAnnee(false, kDimanche));
    // Two days before the first Monday is a Saturday, a day open in the week, so it is refused
    // here for being outside the year.
    EXPECT_FALSE(EstJourOuvreAnnee(false, kPremiere - 2));
    // Wednesday afternoon is closed by default
    EXPECT_TRUE(EstDemiJourneeOuvreeAnnee(0, true, kPremiere + 2));
    // Half-day 0 is the morning and 1 the afternoon; kPremiere + 2 is a Wednesday.
    EXPECT_FALSE(EstDemiJourneeOuvreeAnnee(1, true, kPremiere + 2));
    EXPECT_FALSE(EstDemiJourneeOuvreeAnnee(0, true, kFerie));
    EXPECT_TRUE(EstDemiJourneeOuvreeAnnee(0, false, kFerie));
    // There is no half-day 2: it answers closed, even on an open Monday.
    EXPECT_FALSE(EstDemiJourneeOuvreeAnnee(2, false, kPremiere));
    EXPECT_EQ(CompterJoursOuvresSemaine(), 6);
    struct Cas {
        double debut, fin;
        int32_t attendu;
    };
    const Cas cas[] = {
        {kPremiere, kPremiere + 6, 6},  {kPremiere + 6, kPremiere, 0}, {kFerie, kFerie + 6.9, 5},
        {kPremiere - 30, kPremiere + 1, 2}, {-1e9, 1e9, 6 * 52 - 1}, {std::nan(""), kPremiere, 0},
    };
    // Both ends count, cut to whole days and to the year. The week of the holiday gives 5, Tuesday
    // to Saturday, with either flag, unlike EstJourOuvreAnnee. From 30 days before the year to its
    // second day gives 2, and the whole year 6 * 52 - 1 = 311. Reversed or undefined bounds give
    // 0.
    for (const Cas& c : cas) {
        EXPECT_EQ(CompterJoursOuvresPeriode(false, c.debut, c.fin), c.attendu) << c.debut;
        EXPECT_EQ(CompterJoursOuvresPeriode(true, c.debut, c.fin), c.attendu) << c.debut;
    }
}

// The start day counts as the first of the days asked for, even when it is closed. Two days from
// Saturday lead to Monday, and seven from Monday to the next Monday, as Sunday is passed over. Two
// from the Sunday before the holiday lead to Tuesday.
TEST_F(ReglesAnnee, AjouterJoursOuvres) {
    struct Cas {
        uint32_t nombre;
        double date, attendu;
    };
    const Cas cas[] = {
        {1, kDimanche + 0.5, kDimanche}, {0, kDimanche, kDimanche},     {2, kPremiere + 5, kPremiere + 7},
        {2, kFerie - 1, kFerie + 1},     {7, kPremiere, kPremiere + 7}, {400, kPremiere, kPremiere},
        {2, kDerniere, kDerniere},       {2, 1e12, 1e12},
    };
    // When the year has too few open days left, as for 400 days or from the last date, the start
    // comes back instead of a partial result. The holiday is passed over although the flag is
    // false.
    for (const Cas& c : cas) EXPECT_EQ(AjouterJoursOuvresAnnee(c.nombre, false, c.date), c.attendu) << c.nombre << " " << c.date;
    // no open day at all: the start comes back
    ParametresBaseCourante().JoursOuvres.fill(0);
    // Without this way out, a search for the next open day would find nothing to stop on.
    EXPECT_EQ(AjouterJoursOuvresAnnee(3, false, kPremiere), kPremiere);
}

TEST_F(ReglesAnnee, RamenerSurJourOuvre) {
    struct Cas {
        double date, attendu;
        // How many messages the call must give: 1 for each date that is not accepted as it stands,
        // and 0 for an open day or for the empty date 0.
        size_t messages;
    };
    const Cas cas[] = {
        {kPremiere + 1.25, kPremiere + 1.25, 0}, // open: unchanged, time kept
        {kDimanche + 0.5, kDimanche - 1, 1},     // back to Saturday, truncated
        {kFerie + 0.5, kFerie - 2, 1},           // Monday holiday: back over Sunday to Saturday
        {0, 0, 0},
        {kPremiere - 10, kPremiere, 1},  // before the year: its first open day
        {kDerniere + 10, kDerniere - 1, 1}, // after it: its last open day
        {1e12, kDerniere - 1, 1},
        {-1e12, -1e12, 1},
    };
    for (const Cas& c : cas) {
        // The list belongs to the fixture and would otherwise add up from one row to the next.
        messages.clear();
        EXPECT_EQ(RamenerSurJourOuvre(true, c.date), c.attendu) << c.date;
        EXPECT_EQ(messages.size(), c.messages) << c.date;
    }
    messages.clear();
    // With false the date is corrected in the same way, but silently.
    EXPECT_EQ(RamenerSurJourOuvre(false, kDimanche), kDimanche - 1);
    EXPECT_TRUE(messages.empty());
    // an hour after the year comes back to its last day when that day is open
    ParametresBaseCourante().JoursOuvres.fill(1);
    EXPECT_EQ(RamenerSurJourOuvre(false, kDerniere + 10.5), kDerniere);
    // A day that is in the year and open keeps its hour, whereas the line before, brought back
    // from outside, loses it.
    EXPECT_EQ(RamenerSurJourOuvre(false, kDerniere + 0.5), kDerniere + 0.5);
    ParametresBaseCourante().JoursOuvres.fill(0);
    // With no open day in the whole week the result is the day after the last date, which is
    // itself outside the year, so a caller cannot take the result for an open day.
    EXPECT_EQ(RamenerSurJourOuvre(false, kPremiere + 3), kDerniere + 1);
}

TEST_F(ReglesAnnee, SemaineCouranteEtDateParDefaut) {
    CalculerSemaineCourante();
    EXPECT_EQ(SemaineCouranteGrille.Debut, kPremiere + 105);
    EXPECT_EQ(SemaineCouranteGrille.Fin, kPremiere + 111);
    // Today comes back without its 0.4 of a day; the flag chooses the first date of the year
    // instead.
    EXPECT_EQ(DonnerDateParDefaut(false), kAujourdhui);
    EXPECT_EQ(DonnerDateParDefaut(true), kPremiere);
    // Ends the year on the day before today. Today is then outside it, and the current week falls
    // back to the first week of the year.
    ASSERT_TRUE(ModifierDerniereDate(kAujourdhui - 1));
    CalculerSemaineCourante();
    EXPECT_EQ(SemaineCouranteGrille.Debut, kPremiere);
    EXPECT_EQ(SemaineCouranteGrille.Fin, kPremiere + 6);
}

TEST_F(ReglesAnnee, BornesDesDonneesDatees) {
    TPlageDates b;
    CalculerBornesDatesVieScolaire(b);
    // An empty range is kAucuneDate for the start and 0 for the end. A caller must test for it
    // before using the bounds as dates.
    EXPECT_EQ(b.Debut, kAucuneDate);
    EXPECT_EQ(b.Fin, 0);
    CalculerBornesDatesVieScolaireOuAnnee(b);
    EXPECT_EQ(b.Debut, kAucuneDate);
    CalculerBornesDatesDonnees(b);
    EXPECT_EQ(b.Debut, kAucuneDate) << "no test: nothing is dated";
    EXPECT_EQ(b.Fin, 0);
    // the tests of the base widen the range; an undated one and one marked deleted do not count
    TUniteTable& devoirs = *UniteParTag(".DEV");
    // The dates are out of order, so the bounds cannot come from the first and last records. Of
    // the five, 0.0 is undated and kPremiere + 5 is marked deleted; 200, 20 and 90 remain, hence
    // the range 20 to 200.
    for (double date : {kPremiere + 200, 0.0, kPremiere + 20, kPremiere + 90, kPremiere + 5}) {
        Devoir d;
        devoirs.InitialiserEnregistrement(&d);
        d.Date = date;
        d.Supprime = date == kPremiere + 5;
        ASSERT_TRUE(devoirs.Creer(&d, devoirs.Commande(1, 0))) << date;
    }
    CalculerBornesDatesDonnees(b);
    EXPECT_EQ(b.Debut, kPremiere + 20);
    EXPECT_EQ(b.Fin, kPremiere + 200);

    // every dated table of school life widens them, the tests' range kept for the year's first date
    ASSERT_TRUE(CreerClasse("6A"));
    // The creation leaves its record current, so the class number is read here, before another
    // creation in that table moves it.
    ASSERT_TRUE(CreerEleve("MARTIN", "Paul", StockageNumeroRecordCourant(UniteClasses().Table()), 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_TRUE(CreerMatiere("EPS", "EPS", 0, 0, false));
    const uint32_t eps = StockageNumeroRecordCourant(UniteMatieres().Table());
    // Absences and late arrivals are dated by a place in the hour grid rather than by a day. A
    // date that has no place fails the test and gives 0.
    const auto place = [](double jour) {
        uint32_t p = 0;
        EXPECT_TRUE(EssayerConvertirDateEnPlace(jour, p));
        return p;
    };
    const struct {
        const char* Table;
        std::function<bool()> Creer;
        double Debut, Fin; // the school-life bounds once it is there
    } cas[] = {
        {"une absence de deux jours", [&] { return AbsenceCreer(eleve, 0, place(kPremiere + 30), place(kPremiere + 31) + 1, 0); },
         kPremiere + 30, kPremiere + 31},
        {"un retard", [&] { return RetardCreer(eleve, place(kPremiere + 249), 0, 0, "", 5); }, kPremiere + 30, kPremiere + 249},
        {"une punition", [&] {
             Punition r;
             PunitionVider(r);
             r.Eleve = eleve;
             r.DateDemande = kPremiere + 12;
             return PunitionCreer(r, false);
         }, kPremiere + 12, kPremiere + 249},
        {"une sanction", [&] {
             Sanction r;
             SanctionVider(r);
             r.Eleve = eleve;
             r.Date = kPremiere + 300;
             return SanctionCreer(r);
         }, kPremiere + 12, kPremiere + 300},
        {"une dispense", [&] { return DispenseCreer(eleve, eps, "", kPremiere + 8, kPremiere + 320); }, kPremiere + 8, kPremiere + 320},
    };
    // The records add up from row to row, so each pair of bounds covers the earlier rows too. The
    // late arrival on day 249 moves only the end of 30 to 31, the punishment on day 12 only the
    // start, and the exemption, from 8 to 320, both.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Table);
        ASSERT_TRUE(c.Creer());
        CalculerBornesDatesVieScolaire(b);
        // A bound taken from a place may carry an hour, and only the day is compared.
        EXPECT_EQ(std::floor(b.Debut), c.Debut);
        EXPECT_EQ(std::floor(b.Fin), c.Fin);
        CalculerBornesDatesDonnees(b);
        // The overall range joins that of the tests, 20 to 200, with that of school life: after
        // the absence it is still 20 to 200, after the exemption 8 to 320.
        EXPECT_EQ(std::floor(b.Debut), std::min(c.Debut, kPremiere + 20));
        EXPECT_EQ(std::floor(b.Fin), std::max(c.Fin, kPremiere + 200));
    }
}

TEST_F(ReglesAnnee, ChangerLaPremiereDate) {
    // a year moved a week later, journalled: the label is kept (same calendar year), the last
    // date follows the new origin
    {
        ::essai::Journal journal;
        ChangerPremiereDateAnnee(false, false, false, kPremiere + 7, false, true);
        EXPECT_NE(journal.Texte(), "");
    }
    EXPECT_EQ(PremiereDate(), kPremiere + 7);
    EXPECT_EQ(OrigineGrille(), kPremiere + 7);
    // The last date is still kDerniere, now 356 days after the origin and so within the 363
    // allowed.
    EXPECT_EQ(DerniereDate(), kDerniere);
    EXPECT_EQ(AnneeScolaire(), "2026-2027");
    // a Wednesday: the origin is the Monday before
    ChangerPremiereDateAnnee(true, false, false, 46631, false, false); // mercredi 01/09/2027
    // 46631 is a Wednesday and the grid starts on a Monday, two days earlier. The last date is
    // counted from that origin and not from the first date, and the label moves on to the new
    // school year.
    EXPECT_EQ(OrigineGrille(), 46629);
    EXPECT_EQ(DerniereDate(), 46629 + 363);
    EXPECT_EQ(AnneeScolaire(), "2027-2028");
    // dates with no year: nothing breaks
    for (double d : {0.0, 0.75, -1e6, 1e7}) {
        ChangerPremiereDateAnnee(true, true, false, d, false, false);
        // The first date is kept exactly as given, fraction and sign included, so readers of it
        // may meet values that are not a usable day.
        EXPECT_EQ(PremiereDate(), d);
        EXPECT_LE(DerniereDate(), OrigineGrille() + 363);
    }
}

TEST_F(ReglesAnnee, LesClassesDesElevesSuiventLaPremiereDate) {
    ::essai::InstallerInterlocuteurLocal();
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("MARTIN", "Lucie", classe, 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    ChangerPremiereDateAnnee(false, false, true, kPremiere + 7, false, true);
    // The third argument, true in the call above, moves the start of the pupils' classes along
    // with the year. The bounds 0 and 1e6 are wide enough to find the class at either date.
    EXPECT_EQ(LireDateDebutClasseEleveEntreDates(eleve, 0, 1e6), kPremiere + 7);
    // without the flag they stay
    ChangerPremiereDateAnnee(false, false, false, kPremiere, false, true);
    // The year has gone back a week while the class still starts at kPremiere + 7, so the two
    // dates can differ once the flag is left out.
    EXPECT_EQ(LireDateDebutClasseEleveEntreDates(eleve, 0, 1e6), kPremiere + 7);
}

// ---------------------------------------------------------------- readers of older files

struct Version {
    // The readers take the version from a global. The old value is saved before the new one is set
    // and put back by the destructor, so a test that stops early on a failed assertion does not
    // pass its version on to the next.
    explicit Version(VersionFichier v) : avant(VersionFichierLu) { VersionFichierLu = v; }
    ~Version() { VersionFichierLu = avant; }
    VersionFichier avant;
};

// Each row gives the version, the bytes of the file and the 24 bytes of the present block. Older
// blocks are shorter: the bytes they have are moved to their present places and the rest takes
// defaults. From version 2.5, 01020304 stays in front, 0506 goes to bytes 5 and 6, and the last
// three bytes are dropped.
TEST(LecteursParametres, FonctionnalitesParVersion) {
    struct Cas {
        VersionFichier version;
        std::vector<uint8_t> fichier;
        std::vector<uint8_t> attendu;
    };
    const Cas cas[] = {
        {{2, 5, 0, 0}, Hex("000000000000 000000"), Hex("00000000 01 0000 01 00 010101 00000000 01000000 01010101")},
        {{2, 5, 0, 0}, Hex("010203040506 070809"), Hex("01020304 01 0506 01 00 010101 00000000 01000000 01010101")},
        {{3, 0, 0, 9}, Hex("01020304 05060708 0c000000 0d000000 09090909"), Hex("01020304 01 05060708 010101 0c000000 0d000000 01010101")},
        {{9, 0, 1, 6}, std::vector<uint8_t>(24, 7), std::vector<uint8_t>(24, 7)},
    };
    for (const Cas& c : cas) {
        Version v(c.version);
        FluxBaseMemoire flux(c.fichier);
        BlocFonctionnalites f;
        EXPECT_TRUE(LireFonctionnalitesModeConsultation(flux, f));
        EXPECT_EQ(Vec(f), c.attendu) << c.version.Majeure;
        // Bytes without a place in the present block must still be consumed, or the next block of
        // the file would be read from the wrong position.
        EXPECT_EQ(flux.Position(), c.fichier.size());
    }
}

TEST(LecteursParametres, ImpressionBulletinDUnFichier5) {
    Version v({5, 0, 3, 0});
    std::vector<uint8_t> fichier(17);
    // Rising values make each byte recognisable after the move. The 17 bytes become 19: two bytes
    // set to 1 are inserted after the first eight, and what followed moves on by two.
    for (size_t i = 0; i < 17; ++i) fichier[i] = uint8_t(0x10 + i);
    FluxBaseMemoire flux(fichier);
    BlocImpressionBulletin b;
    ASSERT_TRUE(LireParametresImpressionBulletin(flux, b));
    EXPECT_EQ(Vec(b), Hex("1011121314151617 0101 18191a1b 1c 1d1e 1f20"));
}

TEST(LecteursParametres, ImportAutomatiqueDUnFichier8000) {
    Version v({8, 0, 0, 12});
    // The old block is 352 bytes long against 344 now. The 55 marks what was copied from the file,
    // and the EE put into b below marks what the reader did not touch.
    std::vector<uint8_t> fichier(352, 0x55);
    fichier[0] = 1;
    fichier[20] = 3;
    std::memcpy(fichier.data() + 21, "EDT", 3);
    fichier[336] = 0x34;
    fichier[337] = 0x12;
    fichier[338] = 1;
    FluxBaseMemoire flux(fichier);
    BlocImportAuto b;
    b.fill(0xEE);
    ASSERT_TRUE(LireParamImportAutoVyx(flux, b));
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 1, b.begin() + 8), std::vector<uint8_t>(7, 0xEE));
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 8, b.begin() + 20), std::vector<uint8_t>(12, 0x55));
    EXPECT_EQ(std::string(b.begin() + 21, b.begin() + 24), "EDT");
    // This part of the present block is not taken from the file, whose bytes at these offsets were
    // 55; it is zeroed.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 280, b.begin() + 320), std::vector<uint8_t>(40, 0));
    // The word stood at 336 in the file, low byte first, and moves to 320 in the present block.
    EXPECT_EQ(LireU16(b.data() + 320), 0x1234);
    EXPECT_EQ(b[322], 0x21);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 328, b.begin() + 336), std::vector<uint8_t>(8, 0x55));
    EXPECT_EQ(b[336], 0);
}

// When the stream ends too soon, the reader returns false but leaves a usable block: the defaults,
// without a part of what it had read.
TEST(LecteursParametres, UnBlocCoupeGardeLesValeursDuLecteur) {
    Version v({9, 0, 1, 6});
    FluxBaseMemoire court(std::vector<uint8_t>(10, 9));
    BlocFonctionnalites f;
    EXPECT_FALSE(LireFonctionnalitesModeConsultation(court, f));
    BlocFonctionnalites defaut;
    InitialiserFonctionnalitesModeConsultation(defaut);
    // None of the ten 9s that were available may remain in the block.
    EXPECT_EQ(f, defaut);
    FluxBaseMemoire vide;
    BlocImpressionBulletin b;
    EXPECT_FALSE(LireParametresImpressionBulletin(vide, b));
    EXPECT_EQ(Vec(b), std::vector<uint8_t>(19, 1));
    BlocServiceParDefaut s;
    // s was not initialised here, so the eleven bytes compared below are set by the reader even
    // though the stream is empty.
    EXPECT_FALSE(LireParamServiceParDefaut(vide, s));
    EXPECT_EQ(Vec(s), Hex("0000000000 0101 00000000"));
}

} // namespace

namespace {

// An imported establishment identity goes through the identity's setters, each cut to its width.
TEST_F(Parametres, IdentiteEtablissementImportee) {
    IdentiteEtablissementImport e;
    e.Nom = "COLLEGE DES ESSAIS";
    // Two characters too many for the field of 8, and the department below five too many for its
    // 30: the import relies on the setters to cut them.
    e.Numero = "0290001AXY";
    e.CodePostal = "29200";
    e.Ville = "BREST";
    e.Academie = "RENNES";
    e.Departement = std::string(35, 'D');
    e.Fax = "0298000001";
    AdministrationDonnees.EcrireIdentiteEtablissement(e);
    EXPECT_EQ(NomEtablissement(), "COLLEGE DES ESSAIS");
    EXPECT_EQ(NumeroEtablissement(), "0290001A");
    EXPECT_EQ(CPEtablissement(), "29200");
    EXPECT_EQ(VilleEtablissement(), "BREST");
    EXPECT_EQ(AcademieEtablissement(), "RENNES");
    EXPECT_EQ(DepartementEtablissement(), std::string(30, 'D'));
    EXPECT_EQ(FaxEtablissement(), "0298000001");
    // The import changes the name of the establishment only; the separate name in the information
    // block keeps the value of the new base.
    EXPECT_EQ(NomInfosEtablissement(), "VELMAR");
}

} // namespace
