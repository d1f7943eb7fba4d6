// The import of the former absence module's files, from folders the test writes: what is created,
// the refusals of a module set up differently, and damaged files that leave the base as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <ctime>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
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
#include "tables/viescolaire/ImportAbsencesModule.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/personnes/TvlAgent.h"

using namespace tvl;

namespace {

using impQ = essai::Quinzaine;
using impLignes = std::vector<std::vector<std::string>>;

// The columns of the constants file as name, type and width: five settings, two half-day flags for
// each of seven days, then seven open-day flags, 26 in all. impConstantes lays out its values in
// this order, so a column added here needs a value there.
const std::vector<essai::dbfChamp> kImpConstantes = [] {
    std::vector<essai::dbfChamp> c = {{"HEUREPJ", 'N', 4}, {"PLACEPH", 'N', 4}, {"PREMDATE", 'D', 8}, {"PREMHEURE", 'C', 5},
                                      {"PLMIJOUR", 'N', 4}};
    for (int j = 0; j < 7; ++j) {
        c.push_back({"DEMIJ" + std::to_string(j) + "M", 'N', 1});
        c.push_back({"DEMIJ" + std::to_string(j) + "AM", 'N', 1});
    }
    for (int j = 0; j < 7; ++j) c.push_back({"JOUROUV" + std::to_string(j), 'N', 1});
    return c;
}();

// The constants of the test's base (see EssaiQuinzaine.h), with the values given replaced.
std::vector<std::string> impConstantes(const std::map<std::string, std::string>& changes = {}) {
    // These values must agree with the base the fixture sets up, or the plain import would be
    // refused. Day 0 is Monday: j == 2 makes Wednesday afternoon free, and j < 5 opens Monday to
    // Friday.
    std::map<std::string, std::string> v = {{"HEUREPJ", "4"}, {"PLACEPH", "1"}, {"PREMDATE", "20260901"},
                                            {"PREMHEURE", "08:00"}, {"PLMIJOUR", "2"}};
    for (int j = 0; j < 7; ++j) {
        v["DEMIJ" + std::to_string(j) + "M"] = "1";
        v["DEMIJ" + std::to_string(j) + "AM"] = j == 2 ? "0" : "1";
        v["JOUROUV" + std::to_string(j)] = j < 5 ? "1" : "0";
    }
    // A change replaces the value under its name. A name that is no column has no effect, since
    // only the names in kImpConstantes are read out below.
    for (const auto& [k, x] : changes) v[k] = x;
    std::vector<std::string> l;
    // The map sorts by name, so the row is rebuilt in column order here; a DBF row is read by
    // position.
    for (const auto& c : kImpConstantes) l.push_back(v[c.Nom]);
    return l;
}

// Fourteen fields: the selection and due date are read only from a file with more.
const std::vector<essai::dbfChamp> kImpAbsences = {
    {"NOMEL", 'C', 25},   {"PRENOMEL", 'C', 25}, {"DATENAIS", 'D', 8}, {"NATIO", 'C', 13}, {"PLACEDEB", 'N', 6},
    {"PLACEFIN", 'N', 6}, {"LIBMOTIF", 'C', 28}, {"DJBUL", 'N', 5},    {"SANTE", 'N', 1},  {"RECEV", 'N', 1},
    {"HE", 'N', 1},       {"REGLEE", 'N', 1},    {"SEL", 'N', 1},      {"SMSSEL", 'N', 1}};
// The pupil's name, birth date and national number come first, as in the absences, because a row
// is matched to a pupil through them. The last two columns name the teacher.
const std::vector<essai::dbfChamp> kImpRetards = {{"NOMEL", 'C', 25},    {"PRENOMEL", 'C', 25}, {"DATENAIS", 'D', 8},
                                                  {"NATIO", 'C', 13},    {"PLACE", 'N', 6},     {"LIBMOTIF", 'C', 28},
                                                  {"DUREE", 'N', 4},     {"REGLE", 'N', 1},     {"NOMPR", 'C', 30},
                                                  {"PRENOMPR", 'C', 16}};
// Serves both the absence reasons and the lateness reasons, which have the same columns.
const std::vector<essai::dbfChamp> kImpMotifs = {{"LIBELLE", 'C', 28}, {"CODE", 'C', 2}, {"COULEUR", 'C', 10},
                                                 {"SANTE", 'N', 1},    {"RECEVABLE", 'N', 1}, {"HE", 'N', 1}};

// Each test writes a module's folder of DBF files, runs ImportAbsenceExecuter on it and compares
// the base, the messages shown and the questions asked. ModuleComplet writes a folder that is
// accepted as it stands; a test then overwrites or removes single files to get the case it wants.
// The two hooks set in SetUp stand in for the user: they record each text and answer questions
// with the value of oui.
class ImportAbsencesModule_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // The process number in the name keeps test programs that run at the same time out of each
        // other's folder. What an earlier run may have left there is removed first.
        dossier = std::filesystem::temp_directory_path() / ("tvl-import-absences-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dossier);
        std::filesystem::create_directories(dossier);
        // Both hooks write into this fixture object, so they are of use only while it exists. A
        // message is recorded by its first text alone.
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.DemanderConfirmation = [this](const std::string& t) {
            questions.push_back(t);
            // Read when the question is asked, so a test can set it at any moment before the
            // import.
            return oui;
        };
        // The two pupils are found in different ways: DURAND has no national number and is matched
        // by name and birth date, MARTIN by the national number alone, in rows whose name is "X",
        // "Y".
        durand = impEleve("DURAND", "Paul", EncoderDate(2012, 3, 4), "");
        martin = impEleve("MARTIN", "Lea", EncoderDate(2012, 5, 6), "1234567890A");
        // FAMILLE is in the base beforehand and MALADIE is not, so one import shows both a reason
        // found again and a reason created.
        ASSERT_TRUE(MotifAbsenceCreer("FAMILLE"));
        famille = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        ASSERT_TRUE(CreerMatiere("EPS", "EPS", 0, 0, false));
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    }
    void TearDown() override {
        std::filesystem::remove_all(dossier);
        essai::RendreBase();
    }
    // Returns the record number of the new pupil. The national number may be an empty string,
    // which leaves that pupil to be found by name and birth date.
    static uint32_t impEleve(const std::string& nom, const std::string& prenom, double naissance, const std::string& ine) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.DateNaissance = naissance;
        e.NumeroNational.Affecter(ine);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // Opening for output empties a file that already exists, which is how tests replace what
    // ModuleComplet wrote. The stream closes on return, so the bytes are on disk before the import
    // opens the file.
    void Fichier(const std::string& nom, const std::vector<uint8_t>& octets) {
        std::ofstream f(dossier / nom, std::ios::binary);
        f.write(reinterpret_cast<const char*>(octets.data()), std::streamsize(octets.size()));
    }
    void Fichier(const std::string& nom, const std::vector<essai::dbfChamp>& champs, const impLignes& lignes) {
        Fichier(nom, essai::dbfOctets(champs, lignes));
    }
    // A module set up as the base, with two absences, an open one and one of an unknown pupil, and
    // a lateness.
    void ModuleComplet() {
        // The order of the calls does not matter, as the import finds the files by name. Calling
        // this again restores each file it writes, and so undoes the damage of the case before.
        Fichier("TVL_CONSTANTE.DBF", kImpConstantes, {impConstantes()});
        // Columns but no rows: the module has no public holidays, like the base.
        Fichier("TVL_JOURFERIE.DBF", {{"NBJFERIE", 'N', 3}, {"DATEDEB", 'D', 8}, {"DATEFIN", 'D', 8}}, {});
        Fichier("TVL_MOTIFABS.DBF", kImpMotifs, {{"MALADIE", "MA", "255", "1", "1", "0"}, {"FAMILLE", "FA", "1", "0", "0", "1"}});
        Fichier("TVL_MOTIFRET.DBF", kImpMotifs, {{"BUS", "BU", "", "", "", ""}});
        // The first row is found by name and birth date. The second names a pupil the base does
        // not have. The third is found by national number and has an end of 0, which means that
        // the absence is still open.
        Fichier("TVL_ABSENCE.DBF", kImpAbsences,
                {{"DURAND", "Paul", "20120304", "", P(8, 0), P(8, 1), "MALADIE", "100", "1", "0", "0", "1", "1", "1"},
                 {"AUTRE", "Nom", "20120101", "", P(9, 0), P(9, 1), "MALADIE", "100", "0", "0", "0", "0", "0", "0"},
                 {"X", "Y", "", "1234567890A", P(10, 2), "0", "", "", "0", "0", "0", "0", "0", "0"}});
        // The teacher is given by name, and must come back as the record number of the DUPONT
        // created in SetUp.
        Fichier("TVL_RETARD.DBF", kImpRetards, {{"DURAND", "Paul", "20120304", "", P(11, 0), "BUS", "10", "1", "DUPONT", "Anne"}});
        // The second names a subject the base does not have, the third is found only by national number.
        Fichier("TVL_DISPENSE.DBF",
                {{"NOMEL", 'C', 25}, {"PRENOMEL", 'C', 25}, {"DATENAIS", 'D', 8}, {"NATIO", 'C', 13}, {"CODEMAT", 'C', 16},
                 {"LIBMAT", 'C', 30}, {"COM", 'C', 40}, {"DATEDEB", 'D', 8}, {"DATEFIN", 'D', 8}},
                {{"DURAND", "Paul", "20120304", "", "EPS", "EPS", "certificat", "20260914", "20261002"},
                 {"DURAND", "Paul", "20120304", "", "XX", "INCONNUE", "", "20260914", "20261002"},
                 {"X", "Y", "", "1234567890A", "EPS", "EPS", "", "20260914", "20261002"}});
    }
    // The place of a slot on a day of September 2026, as the text a DBF field takes. Slots count
    // from 0, so P(8, 0) and P(8, 1) are the first two places of Tuesday the 8th.
    static std::string P(int jour, int creneau) { return std::to_string(impQ::Place(jour, creneau)); }
    // "start-end reason" of each absence of the pupil.
    std::string Absences(uint32_t eleve) {
        // The text shows an entry as start-end:reason/half-days/selection, with a space between
        // entries and nothing for a pupil without absences. MARTIN's open absence without a reason
        // ends in "-ouverte:0/0/0".
        std::string s;
        TPositionSauvee p(UniteEleves().Table());
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        // The walk belongs to the current pupil, hence the move before it. The callback captures
        // nothing and gets the string through the untyped pointer, which must therefore really be
        // the address of a std::string.
        EleveParcourirAbsences(
            [](void* d) {
                auto& s = *static_cast<std::string*>(d);
                const Absence& a = AbsenceCourante();
                s += (s.empty() ? "" : " ") + std::to_string(a.PlaceDebut) + "-" +
                     (a.PlaceFin == kPlaceOuverte ? std::string("ouverte") : std::to_string(a.PlaceFin)) + ":" +
                     std::to_string(a.Motif) + "/" + std::to_string(a.DJBulletin) + "/" + std::to_string(a.Selection);
                return false;
            },
            &s);
        return s;
    }
    // Returns the record number of the reason with this label, or 0. It tries numbers 1 to 20 and
    // keeps the last match, so a reason created twice would show the higher number and no longer
    // equal the first one.
    uint32_t Motif(const std::string& libelle) {
        uint32_t trouve = 0;
        for (uint32_t n = 1; n <= 20; ++n) {
            TPositionSauvee p(UniteMotifsAbsence().Table());
            // The label is read only if the move succeeded; without that test a missing number
            // would be judged by whatever record was current.
            if (StockageAllerAuRecord(UniteMotifsAbsence().Table(), n) && MotifAbsenceCourant().Libelle.Texte() == libelle) trouve = n;
        }
        return trouve;
    }

    impQ quinzaine;
    // Built along with the fixture, so it exists before SetUp puts the test's own hooks into
    // ControlesDonnees.
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    std::filesystem::path dossier;
    std::vector<std::string> messages, questions;
    // The answer to any question; declining is the default, and the test of open absences sets it
    // to true.
    bool oui = false;
    uint32_t durand = 0, martin = 0, famille = 0, professeur = 0;
};

} // namespace

// The plain case from end to end. The counts in the message cover what was created, not the rows
// in the files.
TEST_F(ImportAbsencesModule_, ModuleImporte) {
    ModuleComplet();
    // An absence of the pupil that the imported one overlaps goes.
    Absence ancienne;
    AbsenceInitialiserEnregistrement(ancienne);
    // This absence takes slots 1 to 3 of the 8th and the imported one slots 0 and 1. They share
    // slot 1, which is enough for the older one to go.
    ancienne.Eleve = durand;
    ancienne.PlaceDebut = impQ::Place(8, 1);
    ancienne.PlaceFin = impQ::Place(8, 3);
    ASSERT_TRUE(AbsenceCreerEnregistrement(ancienne, false));
    ASSERT_TRUE(ImportAbsenceExecuter(dossier.string()));
    const uint32_t maladie = Motif("MALADIE");
    ASSERT_NE(maladie, 0u);
    // Motif keeps the highest matching number, so this equality also fails if a second FAMILLE was
    // created.
    EXPECT_EQ(Motif("FAMILLE"), famille) << "an existing reason is not created again";
    EXPECT_EQ(MotifAbsenceCourant().Ident != 0, true);
    // The selection of a 14-field file is not read.
    EXPECT_EQ(Absences(durand), P(8, 0) + "-" + P(8, 1) + ":" + std::to_string(maladie) + "/100/0");
    EXPECT_EQ(Absences(martin), P(10, 2) + "-ouverte:0/0/0") << "found by national number; PLACEFIN 0 is open";
    // Asked whether the absence left open is closed on the absences file's date; declined here.
    ASSERT_EQ(questions.size(), 1u);
    // A search backwards from position 0 can only match at the start, so this tests how the text
    // begins. The date in the middle depends on when the file was written and is left unchecked
    // here.
    EXPECT_EQ(questions[0].rfind(TraduireCle("TvlImportAbsenceDesAbsencesOuvertesOntEteImportees") + " ", 0), 0u);
    EXPECT_EQ(questions[0].substr(questions[0].size() - 2), " ?");
    // It must be an ASSERT, since the lines after it read the current lateness.
    ASSERT_EQ(RetardsNombre(), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteRetards().Table(), 1));
    EXPECT_EQ(RetardCourant().Professeur, professeur);
    EXPECT_EQ(RetardCourant().Duree, 10);
    EXPECT_EQ(RetardCourant().Regle, 1);
    ASSERT_EQ(messages.size(), 1u);
    // Two absences out of three rows, as the pupil AUTRE is unknown. Only one exemption out of
    // three rows: the one with an unknown subject and the one that gives only a national number
    // are not counted.
    EXPECT_EQ(messages[0], TraduireCle("TvlImportAbsenceReussi") + "\r\n  2 " + TraduireCle("TvlImportAbsenceAbsImportees") +
                               "\r\n  " + TraduireCle("TvlImportAbsenceUnRetardImporte") + "\r\n  " +
                               TraduireCle("TvlImportAbsenceUnDispenseImporte"));
    EXPECT_EQ(DispensesNombre(), 1u);
    // 0 means that no difference was found between the module's set-up and the base's; the
    // refusals put their flags here.
    EXPECT_EQ(ImportAbsenceDerniersEcarts(), 0);
}

// The headings the user left out are not imported, whatever their files hold; the constants are
// read all the same, so a grid that differs still refuses the import.
TEST_F(ImportAbsencesModule_, FichiersEcartesNonImportes) {
    ModuleComplet();
    // The constants file is in the list too, which must not stop it from being read. Here it
    // agrees with the base, so the import goes through.
    ASSERT_TRUE(ImportAbsenceExecuter(dossier.string(), {"TVL_RETARD.DBF", "TVL_MOTIFRET.DBF", "TVL_DISPENSE.DBF", "TVL_CONSTANTE.DBF"}));
    // Leaving out the other headings does not touch the absences: DURAND's and MARTIN's both
    // arrive, and so does the reason MALADIE.
    EXPECT_EQ(AbsencesNombre(), 2u);
    EXPECT_EQ(RetardsNombre(), 0u);
    EXPECT_EQ(DispensesNombre(), 0u);
    EXPECT_NE(Motif("MALADIE"), 0u);

    // The same call with two places per hour, where the base has one: the file is listed as left
    // out and its difference still refuses the import.
    Fichier("TVL_CONSTANTE.DBF", kImpConstantes, {impConstantes({{"PLACEPH", "2"}})});
    EXPECT_FALSE(ImportAbsenceExecuter(dossier.string(), {"TVL_CONSTANTE.DBF"}));
    EXPECT_EQ(ImportAbsenceDerniersEcarts(), kDiffPlacesParHeure);
}

// A module set up differently imports nothing and tells every difference.
TEST_F(ImportAbsencesModule_, DifferencesRefusees) {
    // One set-up that differs: the constants to change, the flags the import must report and a
    // piece of the message. The flags are bits, so a case with two differences expects both joined
    // by OR.
    struct Cas {
        const char* Nom;
        std::map<std::string, std::string> Changes;
        uint16_t Ecarts;
        std::string Ligne;
    } cas[] = {
        {"places per hour", {{"PLACEPH", "2"}}, kDiffPlacesParHeure,
         " (" + TraduireCle("TvlImportAbsenceGrilleDifPlacesParHeure") + ")."},
        {"first hour and hours per day", {{"PREMHEURE", "07:30"}, {"HEUREPJ", "9"}}, kDiffPremiereHeure | kDiffHeuresParJour,
         " (" + TraduireCle("TvlImportAbsenceGrilleDifPremiereHeure") + "," +
             TraduireCle("TvlImportAbsenceGrilleDifHeuresParJour") + ")."},
        {"split place", {{"PLMIJOUR", "3"}}, kDiffPlaceMiJournee, TraduireCle("TvlImportAbsenceGrilleDifPlaceMiJournee") + ")."},
        {"first date a week later", {{"PREMDATE", "20260908"}}, kDiffPremiereDate, TraduireCle("TvlImportAbsencePremDateDif")},
        {"Saturday open", {{"JOUROUV5", "1"}}, kDiffJoursOuvres, TraduireCle("TvlImportAbsenceouvresDif")},
        {"Wednesday afternoon worked", {{"DEMIJ2AM", "1"}}, kDiffDemiJournees, TraduireCle("TvlImportAbsenceouvresDif")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The folder is written afresh and only then are the constants replaced; in the other
        // order the accepted constants would come back.
        ModuleComplet();
        Fichier("TVL_CONSTANTE.DBF", kImpConstantes, {impConstantes(c.Changes)});
        // Messages pile up over the cases, and the check below wants exactly one from this import.
        messages.clear();
        EXPECT_FALSE(ImportAbsenceExecuter(dossier.string()));
        EXPECT_EQ(ImportAbsenceDerniersEcarts(), c.Ecarts);
        EXPECT_EQ(AbsencesNombre(), 0u);
        // MALADIE is in the module's files but not in the base, so its absence shows that the
        // refusal came before the reasons were written.
        EXPECT_EQ(Motif("MALADIE"), 0u);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind(TraduireCle("TvlImportAbsenceBaseDif"), 0), 0u) << messages[0];
        EXPECT_NE(messages[0].find(c.Ligne), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("\r\n" + TraduireCle("TvlImportAbsenceImportImp")), std::string::npos);
    }
    // Public holidays the base does not have.
    ModuleComplet();
    // The constants agree this time and the folder differs by one holiday, 1 November 2026, so
    // that flag must stand alone.
    Fichier("TVL_JOURFERIE.DBF", {{"NBJFERIE", 'N', 3}, {"DATEDEB", 'D', 8}, {"DATEFIN", 'D', 8}}, {{"1", "20261101", "20261101"}});
    messages.clear();
    EXPECT_FALSE(ImportAbsenceExecuter(dossier.string()));
    EXPECT_EQ(ImportAbsenceDerniersEcarts(), kDiffJoursFeries);
    EXPECT_EQ(AbsencesNombre(), 0u);
}

// A file that cannot be read or a value that does not convert, even in the last file, leaves the
// base exactly as it was: nothing is written before every file has been read.
TEST_F(ImportAbsencesModule_, FichiersEndommagesSansEffet) {
    // Abimer damages one file of an otherwise good folder, and Detail is a text the error message
    // must contain: the name of the field, or a word about the file's structure.
    struct Cas {
        const char* Nom;
        std::function<void()> Abimer;
        std::string Detail;
    } cas[] = {
        {"lateness file counting more records than it holds",
         [this] {
             auto o = essai::dbfOctets(kImpRetards, {{"DURAND", "Paul", "20120304", "", P(11, 0), "BUS", "10", "1"}});
             // Byte 4 of a DBF header is the low byte of the record count. The file now announces
             // nine records and holds one.
             o[4] = 9;
             Fichier("TVL_RETARD.DBF", o);
         },
         "plus d'enregistrements"},
        {"lateness file cut short",
         [this] {
             auto o = essai::dbfOctets(kImpRetards, {{"DURAND", "Paul", "20120304", "", P(11, 0), "BUS", "10", "1"}});
             // Ten columns need a header of 32 + 10 x 32 + 1 = 353 bytes, so 100 bytes end among
             // the column descriptions, before any record.
             o.resize(100);
             Fichier("TVL_RETARD.DBF", o);
         },
         "tronqu\xE9"},
        {"a field wider than its record",
         [this] {
             auto o = essai::dbfOctets(kImpRetards, {{"DURAND", "Paul", "20120304", "", P(11, 0), "BUS", "10", "1"}});
             // After the 32-byte header come descriptions of 32 bytes each, with the width at byte
             // 16 of each one. Skipping seven gives byte 32 + 224 + 16 = 272, the width of the
             // eighth column, REGLE, which becomes 200 instead of 1.
             o[32 + 32 * 7 + 16] = 200;
             Fichier("TVL_RETARD.DBF", o);
         },
         "d\xE9passe"},
        {"a lateness place that is not a number",
         [this] { Fichier("TVL_RETARD.DBF", kImpRetards, {{"DURAND", "Paul", "20120304", "", "12a", "BUS", "10", "1"}}); },
         "PLACE"},
        // numbers the text conversion would take: not finite, or beyond what the base's field holds
        {"an absence's half-days that are not a number",
         [this] {
             // "nan" is accepted by the usual text-to-number functions, so a check that only asks
             // whether the conversion worked would let it through.
             Fichier("TVL_ABSENCE.DBF", kImpAbsences,
                     {{"DURAND", "Paul", "20120304", "", P(8, 0), P(8, 1), "MALADIE", "nan", "1", "0", "0", "1", "1", "1"}});
         },
         "DJBUL"},
        {"an absence's end at infinity",
         [this] {
             Fichier("TVL_ABSENCE.DBF", kImpAbsences,
                     {{"DURAND", "Paul", "20120304", "", P(8, 0), "inf", "MALADIE", "100", "1", "0", "0", "1", "1", "1"}});
         },
         "PLACEFIN"},
        {"an absence's half-days beyond the field",
         [this] {
             // 1e99 converts to a finite number, so it takes a range check as well as a check for
             // infinity.
             Fichier("TVL_ABSENCE.DBF", kImpAbsences,
                     {{"DURAND", "Paul", "20120304", "", P(8, 0), P(8, 1), "MALADIE", "1e99", "1", "0", "0", "1", "1", "1"}});
         },
         "DJBUL"},
        {"a lateness of infinite minutes",
         [this] { Fichier("TVL_RETARD.DBF", kImpRetards, {{"DURAND", "Paul", "20120304", "", P(11, 0), "BUS", "-inf", "1"}}); },
         "DUREE"},
        {"a lateness of negative minutes",
         [this] { Fichier("TVL_RETARD.DBF", kImpRetards, {{"DURAND", "Paul", "20120304", "", P(11, 0), "BUS", "-5", "1"}}); },
         "DUREE"},
        {"a lateness place that is not a number either",
         [this] { Fichier("TVL_RETARD.DBF", kImpRetards, {{"DURAND", "Paul", "20120304", "", "nan", "BUS", "10", "1"}}); },
         "PLACE"},
        {"an absence that ends before it starts",
         [this] {
             // Both places are good numbers, but the start is on the 9th and the end on the 8th.
             // The message names the end field.
             Fichier("TVL_ABSENCE.DBF", kImpAbsences,
                     {{"DURAND", "Paul", "20120304", "", P(9, 1), P(8, 0), "MALADIE", "100", "1", "0", "0", "1", "1", "1"}});
         },
         "PLACEFIN"},
        {"a second absence whose start is not a number",
         [this] {
             // The first row is sound and only the second is damaged. The first must not be in the
             // base either, which a row-by-row write would not achieve.
             Fichier("TVL_ABSENCE.DBF", kImpAbsences,
                     {{"DURAND", "Paul", "20120304", "", P(8, 0), P(8, 1), "MALADIE", "100", "1", "0", "0", "1", "1", "1"},
                      {"DURAND", "Paul", "20120304", "", "x", P(9, 1), "MALADIE", "100", "0", "0", "0", "0", "0", "0"}});
         },
         "PLACEDEB"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Every file is rewritten first, so a case has only its own damage and not that of the
        // cases before.
        ModuleComplet();
        c.Abimer();
        messages.clear();
        EXPECT_FALSE(ImportAbsenceExecuter(dossier.string()));
        EXPECT_EQ(AbsencesNombre(), 0u);
        EXPECT_EQ(RetardsNombre(), 0u);
        EXPECT_EQ(DispensesNombre(), 0u);
        EXPECT_EQ(Motif("MALADIE"), 0u) << "not even the reasons read before";
        ASSERT_EQ(messages.size(), 1u);
        // The same opening for each kind of damage, with the detail further on in the text, hence
        // one check on the start and one search.
        EXPECT_EQ(messages[0].rfind(TraduireCle("TvlImportAbsenceEchec"), 0), 0u) << messages[0];
        EXPECT_NE(messages[0].find(c.Detail), std::string::npos) << messages[0];
    }
    // Without the constants nothing is read at all.
    ModuleComplet();
    // The constants are what the comparison with the base needs, so their absence stops the import
    // and the message names the file.
    std::filesystem::remove(dossier / "TVL_CONSTANTE.DBF");
    messages.clear();
    EXPECT_FALSE(ImportAbsenceExecuter(dossier.string()));
    EXPECT_EQ(AbsencesNombre(), 0u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("TVL_CONSTANTE.DBF"), std::string::npos);
}

namespace {

// The files of a later module: SMS templates, and the SMS named by the reasons, the absences (of a
// file of more than 14 fields) and the lateness; an absence left open closed, when the user agrees,
// at the end of the day the absences file was written; an absence on a Saturday removed.
TEST_F(ImportAbsencesModule_, SMSEtAbsencesOuvertes) {
    ModuleComplet();
    // Three templates, one without a label. The labels are what the other files use to name a
    // template.
    Fichier("TVL_SMS.DBF", {{"LIB", 'C', 20}, {"TEXT", 'C', 160}},
            {{"ABSENCE", "Votre enfant est absent."}, {"", "sans libell\xE9"}, {"RETARD", "Votre enfant est en retard."}});
    // A copy, so that the extra column does not reach the other tests that use kImpMotifs.
    std::vector<essai::dbfChamp> motifs = kImpMotifs;
    motifs.push_back({"SMS", 'C', 20});
    Fichier("TVL_MOTIFABS.DBF", motifs, {{"MALADIE", "MA", "255", "1", "1", "0", "ABSENCE"}});
    std::vector<essai::dbfChamp> absences = kImpAbsences;
    // These two columns bring the file to 16 fields, past the 14 at which the selection is left
    // unread. DURAND's selection of 1 is therefore expected below, where ModuleImporte expects 0
    // from the same values.
    absences.push_back({"ECH", 'D', 8});
    absences.push_back({"SMS", 'C', 20});
    Fichier("TVL_ABSENCE.DBF", absences,
            {{"DURAND", "Paul", "20120304", "", P(8, 0), P(8, 1), "MALADIE", "100", "1", "0", "0", "1", "1", "1", "", "INCONNU"},
             {"DURAND", "Paul", "20120304", "", P(12, 0), P(12, 1), "MALADIE", "100", "0", "0", "0", "0", "0", "0", "", ""},
             {"X", "Y", "", "1234567890A", P(10, 2), "0", "", "", "0", "0", "0", "0", "0", "0", "", "RETARD"}});
    std::vector<essai::dbfChamp> retards = kImpRetards;
    retards.push_back({"SMS", 'C', 20});
    Fichier("TVL_RETARD.DBF", retards, {{"DURAND", "Paul", "20120304", "", P(11, 0), "BUS", "10", "1", "DUPONT", "Anne", "RETARD"}});
    // Written on Friday 2 October 2026 in the afternoon.
    std::tm t{};
    // The year counts from 1900 and the month from 0, so 9 is October. With -1 for daylight
    // saving, mktime works out itself whether summer time applies, and reads the hour as local
    // time.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 9;
    t.tm_mday = 2;
    t.tm_hour = 15;
    t.tm_isdst = -1;
    const auto quand = std::chrono::system_clock::from_time_t(std::mktime(&t));
    // This must come after the file is written, since writing sets the time again. It is the
    // absences file alone whose date closes the open absence.
    std::filesystem::last_write_time(dossier / "TVL_ABSENCE.DBF", std::chrono::file_clock::from_sys(quand));
    oui = true;
    ASSERT_TRUE(ImportAbsenceExecuter(dossier.string()));

    // Finds a template by label and returns its record number, or 0 when there is none. The
    // callback returns false throughout, so the walk goes to the end and the last match is kept.
    const auto sms = [](const std::string& libelle) {
        uint32_t trouve = 0;
        UniteSMSTypes().Parcourir(0, [&] {
            if (SMSTypeCourant().Libelle.Texte() == libelle) trouve = StockageNumeroRecordCourant(UniteSMSTypes().Table());
            return false;
        });
        return trouve;
    };
    const uint32_t smsAbsence = sms("ABSENCE"), smsRetard = sms("RETARD");
    ASSERT_NE(smsAbsence, 0u);
    ASSERT_NE(smsRetard, 0u);
    EXPECT_EQ(sms(""), 0u) << "a template without label is skipped";
    // The move makes MALADIE the current reason, which the next line reads.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMotifsAbsence().Table(), Motif("MALADIE")));
    EXPECT_EQ(MotifAbsenceCourant().SMSType, smsAbsence);
    // The Saturday absence is gone; the unknown template gives none; the open one is closed on the 2nd.
    const uint32_t maladie = Motif("MALADIE");
    // The end is 1 for the selection. The absence of the 12th, a Saturday, is missing from the
    // text because that day is closed in the base.
    EXPECT_EQ(Absences(durand), P(8, 0) + "-" + P(8, 1) + ":" + std::to_string(maladie) + "/100/1");
    // Four hours a day with one place each give slots 0 to 3, so the end of 2 October is slot 3.
    // Only the beginning of the text is compared, up to the reason, which is 0.
    EXPECT_EQ(Absences(martin).rfind(P(10, 2) + "-" + std::to_string(impQ::Place(2, 3, 10)) + ":0/", 0), 0u) << Absences(martin);
    UniteAbsences().Parcourir(1, [&] {
        // MARTIN's row names the RETARD template. DURAND's names INCONNU, which is no template,
        // and so his absence gets 0.
        EXPECT_EQ(AbsenceCourante().SMSType, AbsenceCourante().Eleve == martin ? smsRetard : 0u);
        return false;
    });
    ASSERT_EQ(questions.size(), 1u);
    // The date is that of the file set above and not the day the test runs, so the whole question
    // can be compared.
    EXPECT_EQ(questions[0], TraduireCle("TvlImportAbsenceDesAbsencesOuvertesOntEteImportees") + " 02/10/2026 ?");
    ASSERT_TRUE(StockageAllerAuPremier(UniteRetards().Table(), 1));
    EXPECT_EQ(RetardCourant().SMSType, smsRetard);
}

} // namespace

// The module's follow-ups file: a sending on an absence, an old file's answer on a lateness, and a
// record of a pupil the base lacks, which makes no follow-up and no action but still its staff
// member; what the school did about the absence the imported one replaces goes to the new one.
TEST_F(ImportAbsencesModule_, SuivisDuModuleEtSuivisGardes) {
    // There are no files of reasons, templates or exemptions here, and the import must still
    // succeed: unlike the constants, these may be absent.
    Fichier("TVL_CONSTANTE.DBF", kImpConstantes, {impConstantes()});
    Fichier("TVL_JOURFERIE.DBF", {{"NBJFERIE", 'N', 3}, {"DATEDEB", 'D', 8}, {"DATEFIN", 'D', 8}}, {});
    Fichier("TVL_ABSENCE.DBF", kImpAbsences, {{"DURAND", "Paul", "20120304", "", P(8, 0), P(8, 1), "", "100", "0", "0", "0", "0", "0", "0"}});
    Fichier("TVL_RETARD.DBF", kImpRetards, {{"DURAND", "Paul", "20120304", "", P(11, 0), "", "10", "0", "", ""}});
    // The follow-ups file points at a pupil by ident rather than by name, so the row needs the one
    // the base gave to DURAND.
    const std::string ident = std::to_string(LireEnregistrement<Eleve>(durand)->Ident);
    // ABS tells an absence (1) from a lateness (0), and PLDEB is the place where it starts;
    // together with the pupil they find the fact. ENVOI is 1 for a sending and 0 for an answer
    // received. The third row has an ident that is not DURAND's.
    Fichier("TVL_SUIVIS.DBF",
            {{"IDELE", 'N', 8}, {"ABS", 'N', 1}, {"PLDEB", 'N', 6}, {"LIBACT", 'C', 25}, {"ENVOI", 'N', 1}, {"CODEACT", 'C', 5},
             {"NOMAGT", 'C', 30}, {"PRENOMAGT", 'C', 16}, {"INTERL", 'C', 20}, {"COMM", 'C', 50}, {"DATE", 'D', 8}, {"NOMMOD", 'C', 30}},
            {{ident, "1", P(8, 0), "Visite", "1", "V", "MARTIN", "Paul", "Mme Durand", "rappel", "20260915", ""},
             {ident, "0", P(11, 0), "Appel recu", "0", "AR", "MARTIN", "Paul", "M. Durand", "", "20260916", ""},
             {"999", "1", P(8, 0), "Inconnue", "1", "I", "DUPUIS", "Jean", "", "", "20260915", ""}});
    // the base's absence at the same start, with a contact already made
    Absence ancienne;
    AbsenceInitialiserEnregistrement(ancienne);
    // Same pupil and same first slot as the imported absence but a later end, so the two overlap
    // and the old one is replaced.
    ancienne.Eleve = durand;
    ancienne.PlaceDebut = impQ::Place(8, 0);
    ancienne.PlaceFin = impQ::Place(8, 3);
    ASSERT_TRUE(AbsenceCreerEnregistrement(ancienne, false));
    ASSERT_TRUE(ActionDeSuiviCreer("Entretien", "E", 1));
    const uint32_t entretien = NumeroCourant(UniteActionsDeSuivi());
    Suivi fait;
    SuiviVider(fait);
    fait.Genre = kSuiviAbsence;
    // The absence created above is still the current one of its table; creating the action in
    // between does not move it, as that is another table.
    fait.Reference = NumeroCourant(UniteAbsences());
    fait.ActionEnvoi = entretien;
    ASSERT_TRUE(CreerSuivi(fait));

    ASSERT_TRUE(ImportAbsenceExecuter(dossier.string()));
    // One absence, not two: the old one is gone. The follow-ups read below must therefore hang on
    // the new record.
    ASSERT_EQ(AbsencesNombre(), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteAbsences().Table(), 1));
    std::vector<std::string> suivis;
    // Gives the follow-ups of one fact as texts: action/agent/contact for the sending, the same
    // for the answer, then the comment. The list is emptied at each call, so the absence's entries
    // do not mix with the lateness's.
    auto lire = [&](uint8_t genre, uint32_t fait) {
        suivis.clear();
        for (uint32_t n : SuivisDuFait(genre, fait)) {
            const Suivi s = *LireEnregistrement<Suivi>(n);
            // A reference of 0 means none and is shown as "-"; reading record 0 would not give a
            // record to take a label from.
            auto action = [](uint32_t a) { return a ? LireEnregistrement<ActionDeSuivi>(a)->Libelle.Texte() : std::string("-"); };
            auto agent = [](uint32_t a) { return a ? LireEnregistrement<Agent>(a)->Nom.Texte() : std::string("-"); };
            suivis.push_back(action(s.ActionEnvoi) + "/" + agent(s.AgentEnvoi) + "/" + s.InterlocuteurEnvoi.Texte() + " " +
                             action(s.ActionReception) + "/" + agent(s.AgentReception) + "/" + s.InterlocuteurReception.Texte() + " " +
                             s.Commentaire.Texte());
        }
        return suivis;
    };
    // A blank follow-up comes first, then the interview carried over from the replaced absence,
    // then the visit from the file. The trailing space of the first two is the empty comment after
    // its separator.
    EXPECT_EQ(lire(kSuiviAbsence, NumeroCourant(UniteAbsences())),
              (std::vector<std::string>{"-/-/ -/-/ ", "Entretien/-/ -/-/ ", "Visite/MARTIN/Mme Durand -/-/ rappel"}));
    ASSERT_TRUE(StockageAllerAuPremier(UniteRetards().Table(), 1));
    // With ENVOI at 0 the same columns fill the answer's side, and the sending stays blank. The
    // lateness also begins with a blank follow-up.
    EXPECT_EQ(lire(kSuiviRetard, NumeroCourant(UniteRetards())),
              (std::vector<std::string>{"-/-/ -/-/ ", "-/-/ Appel recu/MARTIN/M. Durand "}))
        << "an answer of an old file";
    EXPECT_FALSE(ActionsDeSuiviTrouverParLibelleEtEnvoi("Inconnue", 1)) << "only looked up for a record that makes nothing";
    bool dupuis = false;
    // The assignment is also the value returned, so the walk stops at the first DUPUIS. Without
    // that stop the next agent would set the flag back to false.
    ParcourirNumeros(UniteAgents().Table(), [&] { return dupuis = AgentCourant().Nom.Texte() == "DUPUIS"; });
    EXPECT_TRUE(dupuis) << "its staff member is made all the same";
}
