// The school-life dBase exports: each file's bytes against the expected table, the ten files read
// back by the former module's import into an empty base, and runs that fail anywhere leaving the
// folder's old files untouched.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/GardesPorts.h"
#include "foundation/DateHeure.h"
#include "controls/VclDialogue.h"
#include "imports/ChoixSourceImport.h"
#include "imports/exports/ExportVieScolaireDBase.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetFile.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiCours.h"
#include "tables/EssaiDBase.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/LectureDBase.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/ImportAbsencesModule.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"

using namespace tvl;

namespace {

namespace fs = std::filesystem;
using evsQ = essai::Quinzaine;
using evsLignes = std::vector<std::vector<std::string>>;

// A missing file and an empty one both give an empty string, since a stream that failed to open
// yields no characters. A test that must tell them apart asks fs::exists instead.
std::string LireOctetsEVS(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The dBase builder returns a byte vector while LireOctetsEVS returns a string; this conversion
// lets EXPECT_EQ compare the two whole.
std::string TexteEVS(const std::vector<uint8_t>& o) { return std::string(o.begin(), o.end()); }

// Name, type and width of each column, in file order. A row given to dbfOctets has one cell per
// entry at the same rank: the thirteenth cell is REGLEE, "1" for the settled absence and "0" for
// the open one. Moving an entry here without moving the cells puts every later value in the wrong
// column.
const std::vector<essai::dbfChamp> kEvsAbsence = {
    {"IDENT", 'N', 6},   {"PLACEDEB", 'N', 6}, {"PLACEFIN", 'N', 6}, {"NOMEL", 'C', 25},  {"PRENOMEL", 'C', 25},
    {"DATENAIS", 'D', 8}, {"LIBMOTIF", 'C', 28}, {"DJBUL", 'N', 6},   {"SANTE", 'N', 1},   {"COURRIER", 'N', 1},
    {"RECEV", 'N', 1},   {"HE", 'N', 1},       {"REGLEE", 'N', 1},   {"NATIO", 'C', 13},  {"LETTRE", 'C', 20},
    {"SMS", 'C', 20},    {"SMSSEL", 'N', 1},   {"SEL", 'N', 1},      {"ECH", 'D', 8},     {"NOMPR", 'C', 30},
    {"PRENOMPR", 'C', 16}};
// A lateness has a single PLACE instead of a start and an end. DUREE receives the 10 passed to
// RetardCreer, and the last two columns hold the teacher, DUPONT and Anne in the expected row.
const std::vector<essai::dbfChamp> kEvsRetard = {
    {"IDENT", 'N', 6},  {"PLACE", 'N', 6},   {"NOMEL", 'C', 25}, {"PRENOMEL", 'C', 25}, {"DATENAIS", 'D', 8}, {"LIBMOTIF", 'C', 28},
    {"COURRIER", 'N', 1}, {"REGLE", 'N', 1}, {"NATIO", 'C', 13}, {"LETTRE", 'C', 20},   {"SMS", 'C', 20},     {"SMSSEL", 'N', 1},
    {"SEL", 'N', 1},    {"ECH", 'D', 8},     {"DUREE", 'N', 8},  {"NOMPR", 'C', 30},    {"PRENOMPR", 'C', 16}};
// COULEUR is a text column although the record holds a number: 0x0000FF is expected as
// "0x000000FF", with eight hexadecimal digits.
const std::vector<essai::dbfChamp> kEvsMotifAbs = {{"IDENT", 'N', 6},   {"CODE", 'C', 2},  {"LIBELLE", 'C', 28}, {"COULEUR", 'C', 50},
                                                   {"SANTE", 'N', 1},   {"RECEVABLE", 'N', 1}, {"HE", 'N', 1},   {"LETTRE", 'C', 20},
                                                   {"SMS", 'C', 20},    {"DISP", 'N', 1}};
const std::vector<essai::dbfChamp> kEvsMotifRet = {{"IDENT", 'N', 6},    {"CODE", 'C', 2}, {"LIBELLE", 'C', 28},
                                                   {"COULEUR", 'C', 50}, {"LETTRE", 'C', 20}, {"SMS", 'C', 20}};
// Twenty-six columns: five fixed ones, then three runs of seven built by the loops, JOUROUV0 to
// JOUROUV6, DEMIJ0M to DEMIJ6M and DEMIJ0AM to DEMIJ6AM. The runs follow each other and are not
// interleaved by day, so in the expected row the zeros fall on JOUROUV5, JOUROUV6 and DEMIJ2AM.
const std::vector<essai::dbfChamp> kEvsConstante = [] {
    std::vector<essai::dbfChamp> c = {{"PREMDATE", 'D', 8}, {"HEUREPJ", 'N', 2}, {"PLACEPH", 'N', 2}, {"PREMHEURE", 'C', 5}, {"PLMIJOUR", 'N', 2}};
    for (int j = 0; j < 7; ++j) c.push_back({"JOUROUV" + std::to_string(j), 'N', 2});
    for (int j = 0; j < 7; ++j) c.push_back({"DEMIJ" + std::to_string(j) + "M", 'N', 2});
    for (int j = 0; j < 7; ++j) c.push_back({"DEMIJ" + std::to_string(j) + "AM", 'N', 2});
    return c;
}();
const std::vector<essai::dbfChamp> kEvsJourFerie = {{"NBJFERIE", 'N', 8}, {"DATEDEB", 'D', 8}, {"DATEFIN", 'D', 8}};
// DATE is declared 17 wide here, as are DATE and DATER in the follow-ups, while the other date
// columns are 8 wide. The width is part of the compared header, even with no row in the file.
const std::vector<essai::dbfChamp> kEvsLettre = {{"IDENT", 'N', 6}, {"LIB", 'C', 20},  {"CAT", 'N', 2},  {"SUIVL", 'C', 20},
                                                 {"SUIVC", 'N', 2}, {"SUIVMOD", 'N', 1}, {"DELAI", 'N', 8}, {"NOM", 'C', 30},
                                                 {"DATE", 'D', 17}, {"MOD", 'N', 1}};
// TEXT keeps 20 characters, so the template "Votre enfant est absent ce jour" is expected as
// "Votre enfant est abs".
const std::vector<essai::dbfChamp> kEvsSMS = {{"IDENT", 'N', 6}, {"LIB", 'C', 20}, {"TEXT", 'C', 20}};
// No test here creates a follow-up, so this table checks the header and descriptors of a file
// without rows. Such a file must still be written and must still open in FichierDBase.
const std::vector<essai::dbfChamp> kEvsSuivis = {
    {"IDENT", 'N', 6},    {"IDELE", 'N', 8},     {"PLDEB", 'N', 6},     {"LIBACT", 'C', 25},    {"CODEACT", 'C', 5},
    {"ENVOI", 'N', 1},    {"NOMAGT", 'C', 30},   {"PRENOMAGT", 'C', 16}, {"FCTAGT", 'C', 30},   {"NOMMOD", 'C', 24},
    {"ABS", 'N', 1},      {"DATE", 'D', 17},     {"INTERL", 'C', 20},   {"COMM", 'C', 50},      {"WEB", 'N', 1},
    {"ADM", 'N', 1},      {"CAT", 'C', 40},      {"EVT", 'C', 50},      {"NOMEL", 'C', 25},     {"PRENOMEL", 'C', 25},
    {"DATENAIS", 'D', 8}, {"NATIO", 'C', 13},    {"LET", 'C', 20},      {"SMS", 'C', 20},       {"CATLET", 'C', 30},
    {"DATER", 'D', 17},   {"NOMAGTR", 'C', 30},  {"PRENOMAGTR", 'C', 16}, {"FCTAGTR", 'C', 30}, {"CODEACTR", 'C', 5},
    {"INTERLR", 'C', 20}, {"LIBACTR", 'C', 25},  {"ENVOIR", 'N', 1}};
// Pupil and subject travel as names, birth date and code, with no record number of theirs in the
// row. The import into a second base has to find them again from those texts.
const std::vector<essai::dbfChamp> kEvsDispense = {{"IDENT", 'N', 6},    {"LIBMAT", 'C', 30}, {"CODEMAT", 'C', 16},
                                                   {"NOMEL", 'C', 25},   {"PRENOMEL", 'C', 25}, {"DATENAIS", 'D', 8},
                                                   {"DATEDEB", 'D', 8},  {"DATEFIN", 'D', 8}, {"COM", 'C', 40}};
// ID_SDEB and ID_SFIN hold a place counted within its week, not the absolute place; the dates
// beside them say which week it is.
const std::vector<essai::dbfChamp> kEvsCoba = {{"IDENT", 'N', 6},    {"ID_ELEVE", 'N', 6}, {"DATE_DEB", 'D', 8},
                                               {"DATE_FIN", 'D', 8}, {"ID_SDEB", 'N', 8},  {"ID_SFIN", 'N', 8}};

// SetUp gives each test an open base with the shared people and an empty folder. A test adds the
// school life it needs, runs an export, then compares the folder with what it expects. Record
// numbers and Idents are kept apart in the fields below: the first link records inside the base,
// the second appear in the files.
class ExportVieScolaireDBase_ : public ::testing::Test {
protected:
    // the fixture resets the tables' hooks: the modules' own come back after it
    ::essai::GardesPortsBase ports_;
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // The process number keeps test programs running side by side out of each other's folder.
        // Within one program the tests run in turn, and removing the folder first clears whatever
        // an interrupted run with the same number left there.
        dossier = fs::temp_directory_path() / ("tvl-export-vs-" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        // Messages are collected so that a failed import can report the last one, and
        // confirmations are answered no, so no dialog waits for a user. The first hook captures
        // this and is valid only while the fixture lives.
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.DemanderConfirmation = [](const std::string&) { return false; };
        // A fatal assertion inside Personnes returns from that method only, but the framework then
        // skips the test body, so no test runs on a half-filled base.
        Personnes();
    }
    void TearDown() override {
        fs::remove_all(dossier);
        essai::RendreBase();
    }
    // What both bases hold: the pupils, a subject, a teacher and the public holiday.
    void Personnes() {
        // A second call, made on the second base of the import test, overwrites these fields;
        // comparisons made after it therefore use the new base's numbers.
        durand = evsEleve("DURAND", "Paul", EncoderDate(2012, 3, 4), "");
        // The literal is split because "a" is a hexadecimal digit: written in one piece, the
        // escape would absorb it. E9 is the accented e in code page 1252, which the exported files
        // hold as 82.
        martin = evsEleve("MARTIN", "L\xE9" "a", EncoderDate(2012, 5, 6), "1234567890A");
        ASSERT_TRUE(CreerMatiere("EDUCATION PHYSIQUE", "EPS", 0, 0, false));
        // A creation leaves its new record current, so its number has to be read before the next
        // creation in the same table.
        eps = StockageNumeroRecordCourant(UniteMatieres().Table());
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerJourFerie(EncoderDate(2026, 11, 11), EncoderDate(2026, 11, 11)));
    }
    // Returns the pupil's record number, not the Ident. The check is an EXPECT because ASSERT
    // macros need a function returning void.
    static uint32_t evsEleve(const std::string& nom, const std::string& prenom, double naissance, const std::string& ine) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.DateNaissance = naissance;
        e.NumeroNational.Affecter(ine);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // The school life exported: a settled absence with its reason, an open one without, a reason
    // no absence uses, a lateness, an exemption and an SMS template.
    void VieScolaire() {
        // Creating a reason makes it current; the copy is then completed and written back by
        // MotifAbsenceModifier. Its Ident is read before INUTILE is created, because that creation
        // changes the current reason.
        ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
        MotifAbsence m = MotifAbsenceCourant();
        m.Code.Affecter("MA");
        // A pure red in the low byte is 255, the value the import test expects to find again after
        // the trip through text.
        m.Couleur = 0x0000FF;
        m.CauseSante = 1;
        m.Recevable = 1;
        m.HorsEtablissement = 0;
        MotifAbsenceModifier(m);
        maladie = MotifAbsenceCourant().Ident;
        // Stays without any absence, which lets the tests see that a reason nobody refers to is
        // absent from the file and from the base that reads it.
        ASSERT_TRUE(MotifAbsenceCreer("INUTILE"));
        ASSERT_TRUE(MotifRetardCreer("BUS"));
        MotifRetard mr = MotifRetardCourant();
        mr.Code.Affecter("BU");
        MotifRetardModifier(mr);
        bus = MotifRetardCourant().Ident;
        // The lateness refers to its reason by record number, whereas the exported IDENT column
        // shows the Ident kept in bus.
        const uint32_t motifBus = StockageNumeroRecordCourant(UniteMotifsRetard().Table());

        Absence a;
        AbsenceInitialiserEnregistrement(a);
        a.Eleve = durand;
        // The first argument is a day of September 2026 and the second a slot of that day:
        // Place(10, 2) is exported with the date 20260910. This absence covers the first two slots
        // of the 8th.
        a.PlaceDebut = evsQ::Place(8, 0);
        a.PlaceFin = evsQ::Place(8, 1);
        // Motif holds a record number, and MALADIE was the first reason created in the empty base.
        // The expected row names MALADIE, so a reason created before it would break this link.
        a.Motif = 1;
        a.DJBulletin = 100;
        a.CauseSante = 1;
        a.Regle = 1;
        a.HorsEtablissement = 0;
        ASSERT_TRUE(AbsenceCreerEnregistrement(a, false));
        absReglee = AbsenceCourante().Ident;
        // The same variable serves twice. Without this reset the open absence would inherit the
        // reason, the 100 and the settled mark of the first.
        AbsenceInitialiserEnregistrement(a);
        a.Eleve = martin;
        a.PlaceDebut = evsQ::Place(10, 2);
        // The marker for an absence with no end yet; the exports turn it into a blank PLACEFIN or
        // a blank DATE_FIN, not into a number.
        a.PlaceFin = kPlaceOuverte;
        a.HorsEtablissement = 0;
        ASSERT_TRUE(AbsenceCreerEnregistrement(a, false));
        absOuverte = AbsenceCourante().Ident;
        ASSERT_TRUE(RetardCreer(durand, evsQ::Place(11, 0), motifBus, professeur, "", 10));
        // The settled mark is not an argument of RetardCreer, so the record is read back, changed
        // and saved. REGLE is then expected as "1".
        Retard r = RetardCourant();
        r.Regle = 1;
        RetardModifier(r);
        retard = RetardCourant().Ident;
        ASSERT_TRUE(DispenseCreer(durand, eps, "certificat", EncoderDate(2026, 9, 14), EncoderDate(2026, 10, 2)));
        dispense = DispenseCourante().Ident;
        ASSERT_TRUE(CreerSMSType("RAPPEL", 1, 0, "Votre enfant est absent ce jour"));
        sms = SMSTypeCourant().Ident;
    }
    static std::string P(int jour, int creneau) { return std::to_string(evsQ::Place(jour, creneau)); }
    static std::string I(uint32_t v) { return std::to_string(v); }
    // The files a mode puts in the folder, by name.
    std::map<std::string, std::string> Exporter(uint8_t mode) {
        // A failed export is recorded but does not stop the reading. A file that was not written
        // then appears in the map as an empty string, and the byte comparison reports it.
        const BilanExportVieScolaire b = ExporterVieScolaireDBase(mode, dossier.string());
        EXPECT_TRUE(b.Reussi) << b.Message;
        std::map<std::string, std::string> f;
        for (const std::string& n : FichiersExportVieScolaire(mode)) f[n] = LireOctetsEVS(dossier / n);
        return f;
    }
    // The old files of a folder, whatever they hold, and every name the folder lists.
    std::map<std::string, std::string> Contenu() const {
        std::map<std::string, std::string> c;
        // The listing takes in temporary and backup names as well as the expected ones, so
        // comparing two listings also shows a file left behind. A folder has no bytes to compare
        // and is shown by a marker that no file written here contains.
        for (const auto& e : fs::directory_iterator(dossier)) c[e.path().filename().string()] = fs::is_directory(e) ? "<dossier>" : LireOctetsEVS(e.path());
        return c;
    }
    // Each old file holds its own name, so two files exchanged during a restoration would differ
    // from the listing taken before. Calling it again rewrites all ten.
    void AnciensFichiers() {
        for (const std::string& n : FichiersExportVieScolaire(kExportVieScolaireModule)) {
            std::ofstream f(dossier / n, std::ios::binary);
            f << "ancien " << n;
        }
    }

    evsQ quinzaine;
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    essai::GardeCrochet<decltype(PannesFichierSimulees)> pannes_{PannesFichierSimulees};
    fs::path dossier;
    std::vector<std::string> messages;
    uint32_t durand = 0, martin = 0, eps = 0, professeur = 0;
    uint32_t maladie = 0, bus = 0, absReglee = 0, absOuverte = 0, retard = 0, dispense = 0, sms = 0;
};

} // namespace

// Every file of the former module's layout, byte for byte: header, descriptors and rows; an open
// absence has no end, a reason nobody uses is not listed, the constants hold one row.
TEST_F(ExportVieScolaireDBase_, OctetsDesDixFichiers) {
    VieScolaire();
    // Exporter fills one entry per name in the mode's list, so the count of ten checks the list,
    // and the comparisons below check what is in the files.
    const auto f = Exporter(kExportVieScolaireModule);
    ASSERT_EQ(f.size(), 10u);
    // Champs is a reference to one of the namespace tables, which outlive the test. Cells are
    // given as bare text and dbfOctets lays them out at the declared widths. An empty cell and "0"
    // are different expectations: COURRIER is blank in both absences while SMSSEL is "0".
    struct Cas {
        const char* Nom;
        const std::vector<essai::dbfChamp>& Champs;
        evsLignes Lignes;
    } cas[] = {
        {"TVL_ABSENCE.DBF", kEvsAbsence,
         {{I(absReglee), P(8, 0), P(8, 1), "DURAND", "Paul", "20120304", "MALADIE", "100", "1", "", "0", "0", "1", "", "", "", "0", "0", "",
           "", ""},
          {I(absOuverte), P(10, 2), "", "MARTIN", "L\x82" "a", "20120506", "", "0", "0", "", "0", "0", "0", "1234567890A", "", "", "0", "0",
           "", "", ""}}},
        {"TVL_RETARD.DBF", kEvsRetard,
         {{I(retard), P(11, 0), "DURAND", "Paul", "20120304", "BUS", "", "1", "", "", "", "0", "0", "", "10", "DUPONT", "Anne"}}},
        {"TVL_MOTIFABS.DBF", kEvsMotifAbs, {{I(maladie), "MA", "MALADIE", "0x000000FF", "1", "1", "0", "", "", "0"}}},
        {"TVL_MOTIFRET.DBF", kEvsMotifRet, {{I(bus), "BU", "BUS", "0x00000000", "", ""}}},
        {"TVL_CONSTANTE.DBF", kEvsConstante,
         {{"20260901", "4", "1", "08h00", "2", "1", "1", "1", "1", "1", "0", "0", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0", "1",
           "1", "1", "1"}}},
        {"TVL_JOURFERIE.DBF", kEvsJourFerie, {{"1", "20261111", "20261111"}}},
        {"TVL_LETTRE.DBF", kEvsLettre, {}},
        {"TVL_SMS.DBF", kEvsSMS, {{I(sms), "RAPPEL", "Votre enfant est abs"}}},
        {"TVL_SUIVIS.DBF", kEvsSuivis, {}},
        {"TVL_DISPENSE.DBF", kEvsDispense,
         {{I(dispense), "EDUCATION PHYSIQUE", "EPS", "DURAND", "Paul", "20120304", "20260914", "20261002", "certificat"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(f.count(c.Nom));
        EXPECT_EQ(f.at(c.Nom), TexteEVS(essai::dbfOctets(c.Champs, c.Lignes)));
        // and the reader takes it as it is
        FichierDBase lu;
        // Matching bytes prove the layout; opening the file with the program's own reader also
        // proves that its row and column counts are understood, including the two files without
        // rows.
        ASSERT_TRUE(lu.Ouvrir((dossier / c.Nom).string())) << lu.Erreur();
        EXPECT_EQ(lu.NombreEnregistrements(), int32_t(c.Lignes.size()));
        EXPECT_EQ(lu.NombreChamps(), c.Champs.size());
        struct stat st;
        ASSERT_EQ(::stat((dossier / c.Nom).c_str(), &st), 0);
        // The mask keeps the permission bits and drops the file type. 0600 is read and write for
        // the owner and nothing for anyone else, which suits files that name pupils.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << "readable by its owner only";
    }
    FichierDBase a;
    ASSERT_TRUE(a.Ouvrir((dossier / "TVL_ABSENCE.DBF").string()));
    std::vector<std::string> prenoms;
    // The comma expression stores the name, then returns false so that the walk goes on to the
    // next record.
    a.Parcourir([&](const FichierDBase& e) { return prenoms.push_back(e.LireChaine("PRENOMEL")), false; });
    EXPECT_EQ(prenoms, (std::vector<std::string>{"Paul", "L\xE9" "a"})) << "the OEM text comes back as it was";

    // A second run writes the same constants row and keeps the first files as ".BAK".
    const auto g = Exporter(kExportVieScolaireModule);
    EXPECT_EQ(g.at("TVL_CONSTANTE.DBF"), f.at("TVL_CONSTANTE.DBF"));
    EXPECT_EQ(LireOctetsEVS(dossier / "TVL_ABSENCE.BAK"), f.at("TVL_ABSENCE.DBF"));
    for (const auto& [nom, octets] : Contenu()) EXPECT_EQ(nom.find(".tmp"), std::string::npos) << nom;
}

// The absences still to settle: the settled one is left out, the open one has no end.
TEST_F(ExportVieScolaireDBase_, AbsencesNonReglees) {
    VieScolaire();
    Absence a;
    AbsenceInitialiserEnregistrement(a);
    a.Eleve = durand;
    // A closed absence that spans two days, from slot 1 of the 15th to slot 2 of the 16th, so that
    // both the end date and the end place have a value to check.
    a.PlaceDebut = evsQ::Place(15, 1);
    a.PlaceFin = evsQ::Place(16, 2);
    a.HorsEtablissement = 0;
    ASSERT_TRUE(AbsenceCreerEnregistrement(a, false));
    const uint32_t fermee = AbsenceCourante().Ident;
    const auto f = Exporter(kExportAbsencesNonReglees);
    const uint32_t semaine = uint32_t(PlacesParSemaineGrille());
    // The expected cells divide by this value, so a grid without places must stop the test here.
    ASSERT_GT(semaine, 0u);
    // ID_ELEVE is the pupil's Ident, looked up from the record number held by the fixture. The
    // remainder by the places of a week leaves the position inside that week, the same for two
    // Mondays at the same slot.
    EXPECT_EQ(f.at("COBA_NEX.DBF"),
              TexteEVS(essai::dbfOctets(kEvsCoba, {{I(absOuverte), I(LireEnregistrement<Eleve>(martin)->Ident), "20260910", "", I(evsQ::Place(10, 2) % semaine), ""},
                                                   {I(fermee), I(LireEnregistrement<Eleve>(durand)->Ident), "20260915", "20260916", I(evsQ::Place(15, 1) % semaine),
                                                    I(evsQ::Place(16, 2) % semaine)}})));
}

// The ten files read by the former module's import into a base that has only the same pupils,
// subject, teacher and holidays: the same absences, lateness, reasons and exemptions come back.
TEST_F(ExportVieScolaireDBase_, RelusParLImportDuModule) {
    VieScolaire();
    Exporter(kExportVieScolaireModule);
    // The first base is closed and a new one prepared while the folder stays, since TearDown is
    // what removes it. Personnes then recreates the people the rows must be matched with, and the
    // zero count that follows proves that any absence found later came from the files.
    essai::RendreBase();
    essai::PreparerBase();
    DefinirTables();
    Personnes();
    ASSERT_EQ(AbsencesNombre(), 0u);
    ASSERT_TRUE(ImportAbsenceExecuter(dossier.string())) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(ImportAbsenceDerniersEcarts(), 0) << "same grid, calendar and holidays";
    std::vector<std::string> absences;
    // Each absence becomes one text: pupil, start, end, reason, then bulletin value with health
    // and settled marks. The settled one ends in "MALADIE/MA/255/11:100/11", where the first 11 is
    // the reason's health and admissible marks and the second the absence's own health and settled
    // marks. A missing reason is written "-".
    ParcourirNumeros(UniteAbsences().Table(), [&] {
        const Absence& x = AbsenceCourante();
        const auto m = LireEnregistrement<MotifAbsence>(UniteMotifsAbsence(), x.Motif);
        absences.push_back(std::to_string(x.Eleve) + ":" + std::to_string(x.PlaceDebut) + "-" +
                           (x.PlaceFin == kPlaceOuverte ? std::string("ouverte") : std::to_string(x.PlaceFin)) + ":" +
                           (m ? m->Libelle.Texte() + "/" + m->Code.Texte() + "/" + std::to_string(m->Couleur) + "/" +
                                    std::to_string(m->CauseSante) + std::to_string(m->Recevable)
                              : std::string("-")) +
                           ":" + std::to_string(x.DJBulletin) + "/" + std::to_string(x.CauseSante) + std::to_string(x.Regle));
        return false;
    });
    // Sorting makes the comparison independent of the order in which the import created the
    // records.
    std::sort(absences.begin(), absences.end());
    EXPECT_EQ(absences, (std::vector<std::string>{I(durand) + ":" + P(8, 0) + "-" + P(8, 1) + ":MALADIE/MA/255/11:100/11",
                                                  I(martin) + ":" + P(10, 2) + "-ouverte:-:0/00"}));
    ASSERT_EQ(RetardsNombre(), 1u);
    // RetardCourant reads the current record, so the table has to be placed on its first lateness
    // beforehand.
    ASSERT_TRUE(StockageAllerAuPremier(UniteRetards().Table(), 1));
    const Retard r = RetardCourant();
    EXPECT_EQ(r.Eleve, durand);
    EXPECT_EQ(r.Place, evsQ::Place(11, 0));
    EXPECT_EQ(r.Duree, 10);
    EXPECT_EQ(r.Regle, 1);
    EXPECT_EQ(r.Professeur, professeur);
    const auto mr = LireEnregistrement<MotifRetard>(UniteMotifsRetard(), r.Motif);
    ASSERT_TRUE(mr);
    EXPECT_EQ(mr->Libelle.Texte(), "BUS");
    // The count comes first because the checks below sit inside the walk: with no exemption they
    // would not run and the test would pass without checking anything.
    ASSERT_EQ(DispensesNombre(), 1u);
    ParcourirNumeros(UniteDispenses().Table(), [&] {
        EXPECT_EQ(DispenseCourante().Eleve, durand);
        EXPECT_EQ(DispenseCourante().Matiere, eps);
        EXPECT_EQ(DispenseCourante().Debut, EncoderDate(2026, 9, 14));
        EXPECT_EQ(DispenseCourante().Fin, EncoderDate(2026, 10, 2));
        EXPECT_EQ(DispenseCourante().Commentaire.Texte(), "certificat");
        return false;
    });
    EXPECT_EQ(MotifsAbsenceNumeros().size(), 1u) << "the unused reason did not travel";
}

// A failure at any file or at any rename leaves the ten old files byte for byte, nothing beside
// them, and says which file failed and that nothing was replaced.
TEST_F(ExportVieScolaireDBase_, PanneLaisseLesAnciensFichiers) {
    VieScolaire();
    struct Cas {
        const char* Nom;
        const char* Operation;
        std::string Fichier;  // the file whose temporary name fails
        int Erreur;
    } cas[] = {
        {"the fourth of ten files cannot be written", "ecrire", "TVL_MOTIFRET.DBF", ENOSPC},
        {"the fourth file cannot be created", "creer", "TVL_MOTIFRET.DBF", EACCES},
        {"the fifth rename fails", "renommer", "TVL_CONSTANTE.DBF", EIO},
        {"the last rename fails", "renommer", "TVL_DISPENSE.DBF", EIO},
    };
    for (const Cas& c : cas) {
        // The order of the ten names decides what each case exercises. A write or creation failure
        // at the fourth file comes before any replacement; a rename failure at the fifth comes
        // after four files have been replaced, and at the tenth after nine, so those must be put
        // back.
        SCOPED_TRACE(c.Nom);
        AnciensFichiers();
        const auto avant = Contenu();
        const std::string cible = (dossier / c.Fichier).string();
        // The hook receives an operation and a path and returns an error number, or 0 to let the
        // operation proceed. Searching backwards from position 0 is a test for a prefix, so
        // whatever follows ".tmp" in the temporary name does not matter.
        PannesFichierSimulees = [&](const char* op, const std::string& chemin) {
            return std::string(op) == c.Operation && chemin.rfind(cible + ".tmp", 0) == 0 ? c.Erreur : 0;
        };
        const BilanExportVieScolaire b = ExporterVieScolaireDBase(kExportVieScolaireModule, dossier.string());
        // The lambda holds references to this turn's locals, so it is removed before they go out
        // of scope and before the folder is examined.
        PannesFichierSimulees = nullptr;
        EXPECT_FALSE(b.Reussi);
        EXPECT_EQ(b.Fichier, c.Fichier);
        EXPECT_EQ(b.Message, FormaterTexte(TraduireCle("EcnExportAbsenceEchecFichier_S"), {c.Fichier}));
        // Equality of the whole listings covers three things at once: old contents restored, no
        // temporary file and no backup left over.
        EXPECT_EQ(Contenu(), avant);
    }
    // In an empty folder a failure leaves none of the ten.
    for (const std::string& n : FichiersExportVieScolaire(kExportVieScolaireModule)) fs::remove(dossier / n);
    // The ninth of ten: eight new files are already in place when this rename fails. With no old
    // files to restore, they have to be removed, and the folder ends empty.
    const std::string cible = (dossier / "TVL_SUIVIS.DBF").string();
    PannesFichierSimulees = [&](const char* op, const std::string& chemin) {
        return std::string(op) == "renommer" && chemin.rfind(cible, 0) == 0 ? EIO : 0;
    };
    EXPECT_FALSE(ExporterVieScolaireDBase(kExportVieScolaireModule, dossier.string()).Reussi);
    PannesFichierSimulees = nullptr;
    EXPECT_TRUE(Contenu().empty());
}

// A folder that does not take files, a name taken by a folder: the file is named, the others stay.
TEST_F(ExportVieScolaireDBase_, DossierInutilisable) {
    VieScolaire();
    AnciensFichiers();
    fs::remove(dossier / "TVL_SMS.DBF");
    // A folder cannot be replaced by a renamed file, so the export fails at this name with real
    // file operations and no simulated error.
    fs::create_directory(dossier / "TVL_SMS.DBF");
    const auto avant = Contenu();
    BilanExportVieScolaire b = ExporterVieScolaireDBase(kExportVieScolaireModule, dossier.string());
    EXPECT_FALSE(b.Reussi);
    EXPECT_EQ(b.Fichier, "TVL_SMS.DBF");
    EXPECT_EQ(Contenu(), avant);

    // The missing folder is not created; the export stops at the first of the ten names and
    // reports that one.
    b = ExporterVieScolaireDBase(kExportVieScolaireModule, (dossier / "absent").string());
    EXPECT_FALSE(b.Reussi);
    EXPECT_EQ(b.Fichier, "TVL_ABSENCE.DBF");
    EXPECT_FALSE(fs::exists(dossier / "absent"));
    EXPECT_EQ(Contenu(), avant);
}

// The appraisals of kinds up to 7: a service's with its class, subject and teacher; one without a
// service named by its kind; the evolution kind and a class's appraisal left out.
TEST_F(ExportVieScolaireDBase_, Appreciations) {
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerPeriode("Trimestre 1", 1, false));
    const uint32_t periode = StockageNumeroRecordCourant(UnitePeriodes().Table());
    Service v{};
    ServicesInitialiserEnregistrement(v);
    v.Principal = 1;
    v.Matiere = eps;
    v.Classe = classe;
    v.Professeur = professeur;
    ASSERT_TRUE(ServicesCreer(v, nullptr, false));
    const uint32_t service = StockageNumeroRecordCourant(UniteServices().Table());
    // The arguments are pupil, class, service, kind, period and text. This one has a service, from
    // which the expected row takes subject and teacher.
    ASSERT_TRUE(CreerAppreciation(durand, classe, service, 1, periode, "Bon trimestre"));
    const uint32_t premiere = AppreciationCourante().Ident;
    // Kind 7 with neither service nor period. The class passed here does not reach the row: CLASSE
    // is blank, PERIODE reads "Annuelle" and the subject cell names the kind.
    ASSERT_TRUE(CreerAppreciation(martin, classe, 0, 7, 0, "Assidue"));
    const uint32_t cpe = AppreciationCourante().Ident;
    ASSERT_TRUE(CreerAppreciation(durand, classe, service, kGenreEvolution, periode, "+"));
    ASSERT_TRUE(CreerAppreciation(0, classe, service, kGenreClasse, periode, "Classe calme"));
    const auto f = Exporter(kExportAppreciationsDBase);
    const std::vector<essai::dbfChamp> champs = {{"IDENT", 'N', 6},    {"PERIODE", 'C', 20}, {"ELEVE", 'C', 50},   {"CLASSE", 'C', 50},
                                                 {"MATIERE", 'C', 50}, {"S-MATIERE", 'C', 20}, {"PROF", 'C', 50}, {"APPREC", 'C', 250}};
    // The expected names come from the program's own formatting functions, so the test does not
    // fix their layout. The pupils' names are then converted in place to the file's OEM
    // characters; the teacher's is plain ASCII and is the same in both.
    std::string nomDurand = DesignerEleve(durand), nomMartin = DesignerEleve(martin), prof = FormaterNomPrenomProfesseur(professeur, false, true);
    AnsiVersOem(nomDurand);
    AnsiVersOem(nomMartin);
    // An empty name would match an empty cell and hide a pupil missing from the export.
    ASSERT_FALSE(nomDurand.empty());
    EXPECT_EQ(f.at("TVL_APPRECIATIONS.DBF"),
              TexteEVS(essai::dbfOctets(champs, {{I(premiere), "Trimestre 1", nomDurand, "3A", "EDUCATION PHYSIQUE", "", prof, "Bon trimestre"},
                                                 {I(cpe), "Annuelle", nomMartin, "", "Appr\x82" "ciation CPE", "", "", "Assidue"}})));
}

// A notebook entry of a course with twelve teachers: ten of them, the lesson's date and hours, the
// work with its due date; an entry without a course is left out.
TEST_F(ExportVieScolaireDBase_, CahiersDeTextes) {
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    std::vector<uint32_t> profs;
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(CreerProfesseur("P" + std::to_string(i), "X"));
        profs.push_back(StockageNumeroRecordCourant(UniteProfesseurs().Table()));
    }
    const uint32_t cours = essai::CoursDeClasse(classe, profs, 1);
    {
        // The course is copied, changed and saved. Its subject fills MATIERE, and the duration of
        // 2 gives the expected hours from 09h00 to 11h00.
        Cours c = *LireEnregistrement<Cours>(cours);
        c.Matiere = eps;
        c.Duree = 2;
        ASSERT_TRUE(CoursModifier(c));
    }
    // The entry is for week 1, whose Monday is 31 August 2026, one day before the first date
    // 20260901 in the constants file.
    ASSERT_TRUE(CreerCahierDeTexte("Echauffement", cours, essai::Semaines({1})));
    const uint32_t entree = CahierDeTexteCourant().Ident;
    const uint32_t cahier = CahierDeTexteNumeroCourant();
    ASSERT_TRUE(CreerTravailAFaire("Courir", kTravailAFaire, cahier, EncoderDate(2026, 9, 7)));
    ASSERT_TRUE(CreerCahierDeTexte("Sans cours", 0, essai::Semaines({1})));
    const auto f = Exporter(kExportCahiersDeTextesDBase);
    std::vector<essai::dbfChamp> champs = {{"IDENT", 'N', 6}, {"MATIERE", 'C', 50}, {"DATE", 'C', 50}, {"HEURE", 'C', 50}};
    // The layout has ten teacher columns whatever the course has, so the eleventh and twelfth
    // teachers created above have no place in the row.
    for (int p = 1; p <= 10; ++p) champs.push_back({"PROF" + std::to_string(p), 'C', 50});
    champs.push_back({"TITRE", 'C', 50});
    for (const char* n : {"CONTENU", "TRAVAIL", "DOC_JOINTS"}) champs.push_back({n, 'C', 250});
    // In the OEM page 96 is the circumflex u and 85 the grave a. The reader turns 96 back into FB,
    // its 1252 value, as the last checks show.
    std::vector<std::string> ligne = {I(entree), "EDUCATION PHYSIQUE", "lundi 31 ao\x96t 2026", "09h00 \x85 11h00"};
    for (int p = 0; p < 10; ++p) ligne.push_back(FormaterNomPrenomProfesseur(profs[size_t(p)], false, true));
    // The cells of TITRE, CONTENU, TRAVAIL and DOC_JOINTS in that order. The work is written with
    // its due day but without the year, and ends with a line break.
    for (const std::string& t : {std::string("Echauffement"), std::string(), std::string("Courir pour le lundi 7 septembre\r\n"), std::string()})
        ligne.push_back(t);
    EXPECT_EQ(f.at("TVL_CAHIERS_DE_TEXTES.DBF"), TexteEVS(essai::dbfOctets(champs, {ligne})));
    FichierDBase lu;
    ASSERT_TRUE(lu.Ouvrir((dossier / "TVL_CAHIERS_DE_TEXTES.DBF").string())) << lu.Erreur();
    lu.Parcourir([&](const FichierDBase& e) {
        EXPECT_EQ(e.LireChaine("DATE"), "lundi 31 ao\xFBt 2026");
        EXPECT_EQ(e.LireChaine("PROF11"), "") << "no eleventh teacher";
        return true;
    });
}

// The idents for the outside absence program: written together; files already there are replaced
// only when the user says yes; a name taken by a folder replaces none of them.
TEST_F(ExportVieScolaireDBase_, FichiersDuProgrammeAbsences) {
    essai::GardeCrochet<TProcAfficherMessage> garde{ProcAfficherMessage};
    std::vector<std::string> dits;
    bool oui = false;
    // Stands in for the message box: each text is kept, and a box with a yes button is a question
    // answered according to oui. The casts give every return the same type, which the lambda needs
    // to deduce one.
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        dits.push_back(texte);
        if (boutons & mbOui) return int(oui ? vcl::mrYes : vcl::mrNo);
        return int(vcl::mrOk);
    };
    const char* const noms[] = {"EXP_ELEV.txt", "EXP_PROF.txt", "EXP_HEU.txt", "EXP_CLA.txt", "EXP_GRP.txt"};
    // The folder is empty, so no question is needed and the last message is the success one.
    ASSERT_TRUE(ExporterDonneesARD(dossier.string()));
    EXPECT_EQ(dits.back(), TraduireCle("TvlExportARDConfirmationExportReussi"));
    for (const char* n : noms) EXPECT_TRUE(fs::exists(dossier / n)) << n;
    EXPECT_NE(LireOctetsEVS(dossier / "EXP_ELEV.txt").find(",DURAND,Paul,"), std::string::npos);

    // only one of them there: asked all the same; no leaves it as it is
    for (const char* n : noms) fs::remove(dossier / n);
    { std::ofstream(dossier / "EXP_CLA.txt") << "ancien"; }
    dits.clear();
    EXPECT_FALSE(ExporterDonneesARD(dossier.string()));
    // Exactly two messages, the question and then the cancellation; none of the other four files
    // may have been created meanwhile.
    ASSERT_EQ(dits.size(), 2u);
    EXPECT_EQ(dits[0], TraduireCle("TvlExportARDConfirmationEcraserFichier"));
    EXPECT_EQ(dits[1], TraduireCle("TvlExportARDOperationAnnulee"));
    EXPECT_EQ(LireOctetsEVS(dossier / "EXP_CLA.txt"), "ancien");
    EXPECT_FALSE(fs::exists(dossier / "EXP_ELEV.txt"));

    // yes, but one name is a folder: nothing replaced, the file named
    oui = true;
    // The folder takes the last of the five names, so the four before it can be prepared without
    // trouble and must still be left unplaced.
    fs::create_directory(dossier / "EXP_GRP.txt");
    dits.clear();
    EXPECT_FALSE(ExporterDonneesARD(dossier.string()));
    EXPECT_EQ(dits.back(), FormaterTexte(TraduireCle("EcnExportAbsenceEchecFichier_S"), {"EXP_GRP.txt"}));
    EXPECT_EQ(LireOctetsEVS(dossier / "EXP_CLA.txt"), "ancien");
    EXPECT_FALSE(fs::exists(dossier / "EXP_ELEV.txt"));
}
