// A new base built from the older administrative database's folder: the tests' whole folder
// (tests/data/gep/notes) scaled here to 1,000 more pupils in 28 more classes, 30,000 more marks on
// 840 more tests and 8,000 more absences and lateness, its files written again by the program's
// dBase writer into a temporary folder (the establishment's file in the parent folder). Measured
// once: the chooser of the construction clicked with the mouse, its plan run into a new base, the
// absences placed, the base saved on disk under the name the save hook gives. The hour-sequence
// screen is the user's time: it answers OK at once (its sequence left unplaced). Beside it, in the
// same run: a bare read of the same files through the program's dBase reader (every record, every
// field read by its type, nothing written), and an SQLite transaction on disk (WAL) writing the same
// classes, services, guardians, pupils, tests, marks and absences, each looked up by its codes. The
// smoke run scales the folder to 20 pupils in 2 classes.
#include <benchmark/benchmark.h>

#include "Application.h"
#include "Essai.h"
#include "Mesure.h"

#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/GardeCrochet.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "imports/ChoixSourceImport.h"
#include "imports/common/BilanImport.h"
#include "platform/Modules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/EcritureDBase.h"
#include "tables/LectureDBase.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;
namespace fs = std::filesystem;

namespace {

using LigneDbfGep = std::map<std::string, std::string>;

// One file of the folder: its fields as declared and its live records, each field's text as stored
// (right-aligned numbers kept so), out of the OEM code page.
struct TableDbfGep {
    // The order of this vector matters: EcrireTableGep declares the fields in it, so a rewritten
    // file keeps the field order of its source. The rows are maps sorted by name and can't carry
    // that order.
    std::vector<ChampDBase> champs;
    std::vector<LigneDbfGep> lignes;
};

// Uses the program's reader only for the field descriptions, then walks the raw bytes itself so
// that each text keeps its padding. A file that can't be opened gives a table with no fields and
// no rows.
TableDbfGep LireTableGep(const std::string& chemin) {
    TableDbfGep t;
    FichierDBase f;
    if (!f.Ouvrir(chemin)) return t;
    t.champs = f.Champs();
    const std::vector<uint8_t> o = bench::LireBrut(chemin);
    // Header length and record length are 16-bit little-endian numbers at bytes 8 and 10: bytes
    // 0x61 0x01 give 0x61 | 0x100 = 353, where the first record starts.
    const uint32_t entete = o[8] | (o[9] << 8), longueur = o[10] | (o[11] << 8);
    // Only whole records are taken. With a header of 353, records of 100 and a file of 600 bytes,
    // those at 353 and 453 are read and the one at 553 is dropped, as it would end at 653.
    for (size_t debut = entete; debut + longueur <= o.size(); debut += longueur) {
        // The first byte of a record is its deletion flag: 0x1A there is the end-of-file mark and
        // '*' a deleted record. Skipping the deleted ones means row ranks count live records only,
        // which the model ranks in EcrireDossierGep rely on.
        if (o[debut] == 0x1A) break;
        if (o[debut] == '*') continue;
        LigneDbfGep l;
        for (const ChampDBase& c : t.champs) {
            // The offset is counted from the record's flag byte, not from its first field. Nothing
            // is trimmed here; ChampGepBanc does that for the peer.
            std::string v(reinterpret_cast<const char*>(o.data() + debut + c.Decalage), c.Longueur);
            OemVersAnsi(v);
            l[c.Nom] = v;
        }
        t.lignes.push_back(std::move(l));
    }
    return t;
}

// 'C' has no case of its own: it takes the default, as does any letter not listed, so a field of
// another type is still declared, as text.
TypeChampDBase TypeGep(char c) {
    switch (c) {
    case 'D': return TypeChampDBase::Date;
    case 'L': return TypeChampDBase::Logique;
    case 'M': return TypeChampDBase::Memo;
    case 'N': return TypeChampDBase::Nombre;
    default: return TypeChampDBase::Chaine;
    }
}

// Declares the fields, then hands over the rows through a callback that is asked for one record at
// a time. It fills the record and returns false, or returns true without writing once the rows are
// used up, so an empty table ends at its first call.
void EcrireTableGep(const std::string& chemin, const TableDbfGep& t) {
    EcritureDBase e(chemin);
    for (const ChampDBase& c : t.champs) e.AjouterChamp(c.Nom, TypeGep(c.Type), c.Longueur, c.Decimales);
    size_t i = 0;
    e.Ecrire([&](EcritureDBase& w) {
        if (i == t.lignes.size()) return true;
        // Fields are written by name because the map yields them in alphabetical order, which need
        // not be their order in the file.
        for (const auto& [nom, texte] : t.lignes[i]) w.EcrireTexte(nom, texte);
        ++i;
        return false;
    });
}

// Amounts added to the folder's own records, not totals. Tests are per class and absences per
// pupil, so changing one number scales several files.
struct TailleGep {
    int eleves, classes, devoirsParClasse, absencesParEleve;
};

// The full size adds 28 * 30 = 840 tests, 1000 * 30 = 30,000 marks and 1000 * 8 = 8,000 absences
// and lateness. The quick one adds 2 * 3 = 6, 20 * 3 = 60 and 20 * 2 = 40.
TailleGep TailleConstructionGep() {
    return bench::EssaiRapide() ? TailleGep{20, 2, 3, 2} : TailleGep{1000, 28, 30, 8};
}

// The day offset carries over month ends: 7 September 2026 plus 53 days gives "20261030". The text
// has the eight digits of a dBase date field.
std::string DateGep(int annee, int mois, int jour, int plus) {
    const QDate d = QDate(annee, mois, jour).addDays(plus);
    return d.toString("yyyyMMdd").toStdString();
}

// Adding 100 and dropping the first digit pads the number to two digits: 7 gives "107", then
// "B07". The codes are distinct for 0 to 99 only; 100 would give "B00" again.
std::string CodeClasseGep(int c) { return "B" + std::to_string(100 + c).substr(1); }

// The records the scaled files add, kept for the peer.
struct DossierGep {
    std::map<std::string, TableDbfGep> tables; // by file name in lower case
    std::string annee;                         // the folder to choose
};

// The tests' folder copied into dossier/annee (its establishment file into dossier), the pupils,
// guardians, classes, services, tests, marks and absences files grown from a record of each.
DossierGep EcrireDossierGep(const std::string& dossier, const TailleGep& t) {
    // Works in memory: every file of the source year is loaded, model rows are copied out, altered
    // copies are appended, and all the tables are written at the end. No value is random, so each
    // benchmark that calls this with the same size gets the same records.
    DossierGep d;
    const std::string source = TVL_DONNEES_GEP_BANC "/notes/annee";
    d.annee = dossier + "/annee";
    fs::create_directories(d.annee);
    fs::copy_file(TVL_DONNEES_GEP_BANC "/notes/f_uaa.dbf", dossier + "/f_uaa.dbf");
    for (const auto& f : fs::directory_iterator(source)) {
        // The key is the name as it stands on disk, so the lookups below by "f_ele.dbf" and the
        // like depend on its case.
        const std::string nom = f.path().filename().string();
        d.tables[nom] = LireTableGep(f.path().string());
    }
    // Returns a copy, not a reference: the vectors grow below and may move their rows. A missing
    // file or too few live records makes at() throw rather than yield an empty model.
    auto modele = [&](const char* fichier, size_t rang) { return d.tables[fichier].lignes.at(rang); };
    // Absences and lateness share f_eabs.dbf; its live rows 0 and 2 serve as the two models.
    const LigneDbfGep eleve = modele("f_ele.dbf", 1), responsable = modele("f_ere.dbf", 0), division = modele("f_div.dbf", 1),
                      service = modele("f_men.dbf", 1), devoir = modele("f_enct.dbf", 0), note = modele("f_encn.dbf", 0),
                      absence = modele("f_eabs.dbf", 0), retard = modele("f_eabs.dbf", 2);
    static const char* prenoms[] = {"Lucas", "Emma", "Hugo", "Lina", "Alice", "Nathan", "Chloé"};
    for (int c = 0; c < t.classes; ++c) {
        LigneDbfGep l = division;
        l["DIVCOD"] = CodeClasseGep(c);
        l["NUMIND"] = c % 2 ? "100" : "101";
        d.tables["f_div.dbf"].lignes.push_back(l);
        LigneDbfGep s = service;
        s["ELSTCO"] = CodeClasseGep(c);
        d.tables["f_men.dbf"].lignes.push_back(s);
        for (int n = 0; n < t.devoirsParClasse; ++n) {
            LigneDbfGep v = devoir;
            // Integer division splits the tests into three equal terms: with 30 tests, n from 0 to
            // 9 gives 0, 10 to 19 gives 1 and 20 to 29 gives 2. The marks below repeat this
            // formula and the 11 + n numbering; if they differ, marks name tests that don't exist.
            const int trimestre = n * 3 / t.devoirsParClasse;
            v["DIVCOD"] = v["ELSTCO"] = CodeClasseGep(c);
            // Numbers restart at 11 in each class, so a number identifies a test only together
            // with its period and class.
            v["ENCTNO"] = std::to_string(11 + n);
            v["ENPPNO"] = "T" + std::to_string(1 + trimestre);
            static const int mois[] = {9, 1, 4};
            // Ten dates three days apart in each term, from 14 September to 11 October 2026 for
            // the first. The later terms start on 14 January and 14 April 2027.
            v["ENCTDAT"] = DateGep(trimestre ? 2027 : 2026, mois[trimestre], 14, n % 10 * 3);
            d.tables["f_enct.dbf"].lignes.push_back(v);
        }
    }
    // One guardian record for two pupils, rounded up so that an odd last pupil has one too: 21
    // pupils need 11, and pupil 20 points to 10000 + 20 / 2 = 10010, the last made.
    for (int k = 0; k < (t.eleves + 1) / 2; ++k) {
        LigneDbfGep r = responsable;
        r["ERENO"] = std::to_string(10000 + k);
        r["ERENOM"] = "BANC" + std::to_string(2 * k);
        d.tables["f_ere.dbf"].lignes.push_back(r);
    }
    for (int i = 0; i < t.eleves; ++i) {
        // Pupils are dealt to the classes in turn, so sizes differ by one at most: 1000 over 28
        // gives 36 pupils in the first 20 classes and 35 in the other 8.
        const int c = i % t.classes;
        const std::string numero = std::to_string(20000 + i);
        LigneDbfGep e = eleve;
        e["DIVCOD"] = CodeClasseGep(c);
        e["ELENOET"] = numero;
        e["ELENOM"] = "BANC" + std::to_string(i);
        // The 7 is the length of prenoms and must follow it if names are added or removed.
        e["ELEPRE"] = prenoms[i % 7];
        e["ELESEXE"] = i % 2 ? "F" : "M";
        e["ELEDATNAIS"] = DateGep(2014, 1, 1, i % 360);
        e["ERENO"] = std::to_string(10000 + i / 2);
        d.tables["f_ele.dbf"].lignes.push_back(e);
        // A mark for every test of the pupil's class. The class is not set on the mark: it is
        // reached through the pupil's number.
        for (int n = 0; n < t.devoirsParClasse; ++n) {
            LigneDbfGep m = note;
            m["ELENOET"] = numero;
            m["ENCTNO"] = std::to_string(11 + n);
            m["ENPPNO"] = "T" + std::to_string(1 + n * 3 / t.devoirsParClasse);
            m["ENCNOTE"] = std::to_string((i + 3 * n) % 21) + ((i + n) % 4 ? "" : ".5");
            d.tables["f_encn.dbf"].lignes.push_back(m);
        }
        // one date per record: week j of the first term, the pupil's weekday
        for (int j = 0; j < t.absencesParEleve; ++j) {
            // Even j makes an absence and odd j a lateness, so 8 records are 4 of each.
            LigneDbfGep a = j % 2 ? retard : absence;
            a["ELENOET"] = numero;
            // 7 September 2026 is a Monday and i % 5 adds at most four days, so every date falls
            // on Monday to Friday and no two records of a pupil share a date. Pupil 3 with j = 2
            // gets 14 + 3 = 17 days, Thursday 24 September.
            a["ABSDATD"] = DateGep(2026, 9, 7, 7 * j + i % 5);
            // An absence ends the day it starts; a lateness has an hour instead, "08H13" for j =
            // 3.
            if (!(j % 2)) a["ABSDATF"] = a["ABSDATD"];
            else a["ABSHEUR"] = "08H1" + std::to_string(j % 10);
            d.tables["f_eabs.dbf"].lignes.push_back(a);
        }
    }
    // Tables left as they were are written too: nothing was copied into the year folder, so this
    // loop creates all of its files.
    for (const auto& [nom, table] : d.tables) EcrireTableGep(d.annee + "/" + nom, table);
    return d;
}

// The work sits in the initialiser of a static, so it runs once per process however often the
// benchmark function is entered.
void PreparerModulesGep() {
    static bool pret = [] {
        // Static so that the folder lasts until the process ends; a plain local would be deleted
        // when the lambda returns, while the two variables still point into it. They are set
        // before the application and the modules start, and values already in the environment are
        // kept.
        static QTemporaryDir reglages;
        if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
        if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
        bench::ApplicationBanc("bench_construction_gep");
        InitialiserModulesDesCouches();
        // This hook must call p: the procedure it receives is the work itself, not just something
        // to show during the wait.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
        CoquilleDonnees.AfficherMessage = ControlesDonnees.AfficherMessage;
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        // Answers with the most favourable button offered: Yes if it is there, otherwise OK,
        // otherwise No.
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOui) ? vcl::mrYes : (boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        return true;
    }();
    (void)pret;
}

void BM_ConstructionGep(benchmark::State& state) {
    PreparerModulesGep();
    QTemporaryDir dossier;
    const DossierGep d = EcrireDossierGep(dossier.path().toStdString(), TailleConstructionGep());
    ::essai::GardeCrochet<EcransPourImportGep> ecrans{EcransImportGep};
    ::essai::GardeCrochet<CoquillePourDonnees> coquille{CoquilleDonnees};
    EcransImportGep.MettreEnCorrespondanceSequences = [] { return int(vcl::mrOk); };
    EcransImportGep.AfficherBilan = [](const std::vector<LigneBilanImprimee>&) {};
    bool construite = false;
    uint32_t eleves = 0, devoirs = 0, notes = 0, absences = 0, retards = 0;
    double Mio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir base;
        // A fresh folder for each pass, so that a file found at this path after the click can only
        // come from that pass.
        const std::string chemin = base.filePath("BancGep.TVL").toStdString();
        // The path is captured by copy because the hook is global and outlasts this string, which
        // dies with the pass.
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        // With any earlier base closed, a base found loaded after the click is the one the click
        // built.
        if (BaseChargee()) FermerBase();
        TFicheBasesGEP1 f(1);
        f.resize(1000, 620);
        f.show();
        f.SelectionnerRepertoire(d.annee);
        // Lets the events queued by the choice of folder run before the button's state is read.
        QApplication::processEvents();
        // The enabled button is the sign of a complete plan. Qt ignores a click on a disabled one,
        // so going on would time an empty action.
        if (!f.BoutonCharger->isEnabled()) {
            state.SkipWithError("plan incomplet");
            return;
        }
        state.ResumeTiming();
        QTest::mouseClick(f.BoutonCharger, Qt::LeftButton, {}, f.BoutonCharger->rect().center());
        state.PauseTiming();
        // Both are needed: a base open in memory without its file would mean that the save didn't
        // take place.
        construite = BaseChargee() && fs::exists(chemin);
        // The counts are read from the loaded base, so they must come before FermerBase below.
        eleves = UniteEleves().Compter();
        devoirs = UniteTableDevoirs().Compter();
        notes = UniteNotesDEleve().Compter();
        absences = AbsencesNombre();
        retards = RetardsNombre();
        // Size in MiB of the files directly in the save folder; subfolders are not entered.
        Mio = 0;
        for (const auto& e : fs::directory_iterator(base.path().toStdString()))
            if (e.is_regular_file()) Mio += double(e.file_size()) / (1 << 20);
        if (BaseChargee()) FermerBase();
        state.ResumeTiming();
    }
    if (!construite) state.SkipWithError("base non construite");
    state.counters["eleves"] = eleves;
    state.counters["devoirs"] = devoirs;
    state.counters["notes"] = notes;
    state.counters["absences"] = absences;
    state.counters["retards"] = retards;
    state.counters["base_Mio"] = Mio;
}
// Wall time is reported because disk waits don't show in CPU time.
BENCHMARK(BM_ConstructionGep)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Every record of every file of the scaled folder, every field read by its type through the program's
// reader, nothing written.
void BM_ConstructionGepLectureNue(benchmark::State& state) {
    QTemporaryDir dossier;
    // The folder is made before the loop, so writing it is not timed.
    const DossierGep d = EcrireDossierGep(dossier.path().toStdString(), TailleConstructionGep());
    uint64_t champs = 0, enregistrements = 0;
    double Kio = 0;
    for (auto _ : state) {
        champs = enregistrements = 0;
        Kio = 0;
        // The year folder and its parent are listed separately since the iteration doesn't go down
        // into subfolders. The parent is there for the establishment's file.
        for (const std::string& dans : {d.annee, dossier.path().toStdString()})
            for (const auto& e : fs::directory_iterator(dans)) {
                // Skips the year folder itself, which appears as an entry of its parent.
                if (!e.is_regular_file()) continue;
                FichierDBase f;
                if (!f.Ouvrir(e.path().string())) {
                    state.SkipWithError("fichier illisible");
                    return;
                }
                Kio += double(e.file_size()) / 1024;
                f.Parcourir([&](const FichierDBase& r) {
                    for (const ChampDBase& c : r.Champs()) {
                        // The try covers one field, so a value that throws loses neither the rest
                        // of its record nor its place in the field count.
                        try {
                            // Types other than C, N and D, memo fields included, are read as a
                            // logical byte. DoNotOptimize keeps the compiler from dropping reads
                            // whose result is unused.
                            if (c.Type == 'C') benchmark::DoNotOptimize(r.LireChaine(c.Nom));
                            else if (c.Type == 'N') benchmark::DoNotOptimize(r.LireNombre(c.Nom));
                            else if (c.Type == 'D') benchmark::DoNotOptimize(r.LireDate(c.Nom));
                            else benchmark::DoNotOptimize(r.LireOctetLogique(c.Nom));
                        } catch (const ErreurDBase&) {
                            // the folder's deliberately unreadable values, read all the same
                        }
                        ++champs;
                    }
                    ++enregistrements;
                    // False asks for the next record, so the whole file is read.
                    return false;
                });
            }
    }
    state.counters["enregistrements"] = double(enregistrements);
    state.counters["champs"] = double(champs);
    state.counters["fichiers_Kio"] = Kio;
}
BENCHMARK(BM_ConstructionGepLectureNue)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Trims spaces at both ends, "  10.5 " giving "10.5"; an absent or blank field gives an empty
// string. The peer's lookups need it: the folder's own rows keep their stored padding while the
// added ones have none, and codes are compared as exact text.
std::string ChampGepBanc(const LigneDbfGep& l, const char* nom) {
    const auto i = l.find(nom);
    if (i == l.end()) return {};
    std::string v = i->second;
    v.erase(0, v.find_first_not_of(' '));
    v.erase(v.find_last_not_of(' ') + 1);
    return v;
}

// The same records in one SQLite transaction on disk: classes and guardians by code, each service,
// pupil, test, mark and absence with what it names looked up by its codes.
void BM_ConstructionGepSqlite(benchmark::State& state) {
    QTemporaryDir dossier;
    const DossierGep d = EcrireDossierGep(dossier.path().toStdString(), TailleConstructionGep());
    const std::string chemin = dossier.filePath("pair.db").toStdString();
    int ecrits = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open(chemin.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL;"
                     "CREATE TABLE classe(id INTEGER PRIMARY KEY, code TEXT UNIQUE, prof TEXT);"
                     "CREATE TABLE service(id INTEGER PRIMARY KEY, matiere TEXT, classe INTEGER, prof TEXT);"
                     "CREATE TABLE responsables(id INTEGER PRIMARY KEY, numero TEXT UNIQUE, nom TEXT, prenom TEXT, adresse TEXT);"
                     "CREATE TABLE eleve(id INTEGER PRIMARY KEY, numero TEXT UNIQUE, nom TEXT, prenom TEXT, naissance TEXT,"
                     " classe INTEGER, responsables INTEGER);"
                     "CREATE TABLE devoir(id INTEGER PRIMARY KEY, numero TEXT, periode TEXT, classe INTEGER, date TEXT, coef REAL,"
                     " UNIQUE(numero, periode, classe));"
                     "CREATE TABLE note(eleve INTEGER, devoir INTEGER, valeur TEXT, UNIQUE(eleve, devoir));"
                     "CREATE TABLE absence(eleve INTEGER, genre TEXT, debut TEXT, sequence TEXT, fin TEXT, heure TEXT, motif TEXT);",
                     nullptr, nullptr, nullptr);
        ecrits = 0;
        // Comes after the script above because SQLite can't switch to WAL inside a transaction.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *ic, *is, *ir, *ie, *id, *in, *ia;
        sqlite3_prepare_v2(db, "INSERT INTO classe(code, prof) VALUES(?, ?)", -1, &ic, nullptr);
        // An unknown class code makes the subquery NULL: the service is still inserted, without a
        // class. The pupils' statement treats its class and guardians alike.
        sqlite3_prepare_v2(db, "INSERT INTO service(matiere, classe, prof) VALUES(?, (SELECT id FROM classe WHERE code = ?), ?)", -1, &is, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO responsables(numero, nom, prenom, adresse) VALUES(?, ?, ?, ?)", -1, &ir, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO eleve(numero, nom, prenom, naissance, classe, responsables) VALUES(?, ?, ?, ?,"
                           " (SELECT id FROM classe WHERE code = ?), (SELECT id FROM responsables WHERE numero = ?))",
                           -1, &ie, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO devoir(numero, periode, classe, date, coef) VALUES(?, ?, (SELECT id FROM classe WHERE code = ?), ?, ?)"
                           " ON CONFLICT DO NOTHING",
                           -1, &id, nullptr);
        // The join on the class chooses among the tests of the same number and period in other
        // classes. If the pupil or the test isn't found, the SELECT is empty and no mark is
        // written, without an error.
        sqlite3_prepare_v2(db,
                           "INSERT INTO note(eleve, devoir, valeur) SELECT e.id, d.id, ? FROM eleve e JOIN devoir d"
                           " ON d.classe = e.classe WHERE e.numero = ? AND d.numero = ? AND d.periode = ? ON CONFLICT DO NOTHING",
                           -1, &in, nullptr);
        // Inserts through a SELECT on the pupil, so an absence with an unknown pupil number adds
        // no row.
        sqlite3_prepare_v2(db,
                           "INSERT INTO absence(eleve, genre, debut, sequence, fin, heure, motif) SELECT id, ?, ?, ?, ?, ?, ? FROM eleve"
                           " WHERE numero = ?",
                           -1, &ia, nullptr);
        // Binds the values in order from 1, as SQLite numbers its parameters, and runs the
        // statement once. Only calls that changed a row are counted, so a duplicate or an
        // unmatched code adds nothing to ecrits. The reset makes the statement ready for its next
        // row.
        auto pas = [&](sqlite3_stmt* s, std::initializer_list<std::string> valeurs) {
            int k = 1;
            for (const std::string& v : valeurs) sqlite3_bind_text(s, k++, v.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(db) > 0) ++ecrits;
            sqlite3_reset(s);
        };
        const auto& t = d.tables;
        // The order of these loops matters: classes come before the services, pupils and tests
        // that look them up, guardians before pupils, and pupils and tests before marks. In
        // another order the lookups would give NULL or no row.
        for (const auto& l : t.at("f_div.dbf").lignes) pas(ic, {ChampGepBanc(l, "DIVCOD"), ChampGepBanc(l, "NUMIND")});
        for (const auto& l : t.at("f_men.dbf").lignes) pas(is, {ChampGepBanc(l, "MATIMN"), ChampGepBanc(l, "ELSTCO"), ChampGepBanc(l, "NUMIND")});
        for (const auto& l : t.at("f_ere.dbf").lignes)
            pas(ir, {ChampGepBanc(l, "ERENO"), ChampGepBanc(l, "ERENOM"), ChampGepBanc(l, "EREPRE"), ChampGepBanc(l, "EREADR")});
        for (const auto& l : t.at("f_ele.dbf").lignes)
            pas(ie, {ChampGepBanc(l, "ELENOET"), ChampGepBanc(l, "ELENOM"), ChampGepBanc(l, "ELEPRE"), ChampGepBanc(l, "ELEDATNAIS"),
                     ChampGepBanc(l, "DIVCOD"), ChampGepBanc(l, "ERENO")});
        for (const auto& l : t.at("f_enct.dbf").lignes)
            pas(id, {ChampGepBanc(l, "ENCTNO"), ChampGepBanc(l, "ENPPNO"), ChampGepBanc(l, "DIVCOD"), ChampGepBanc(l, "ENCTDAT"),
                     ChampGepBanc(l, "ENCTCOEF")});
        for (const auto& l : t.at("f_encn.dbf").lignes)
            pas(in, {ChampGepBanc(l, "ENCNOTE"), ChampGepBanc(l, "ELENOET"), ChampGepBanc(l, "ENCTNO"), ChampGepBanc(l, "ENPPNO")});
        // The pupil's number goes last because its parameter is in the WHERE clause, after the six
        // selected values.
        for (const auto& l : t.at("f_eabs.dbf").lignes)
            pas(ia, {ChampGepBanc(l, "ABSTYPE"), ChampGepBanc(l, "ABSDATD"), ChampGepBanc(l, "ABSSEQD"), ChampGepBanc(l, "ABSDATF"),
                     ChampGepBanc(l, "ABSHEUR"), ChampGepBanc(l, "ABSMOTI"), ChampGepBanc(l, "ELENOET")});
        // Statements are finalized before the close: sqlite3_close refuses with SQLITE_BUSY while
        // any remain and would leave the connection open.
        for (sqlite3_stmt* s : {ic, is, ir, ie, id, in, ia}) sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        state.PauseTiming();
        // Removes the database and its two WAL companions off the clock, so that another pass
        // would start from an empty file; the CREATE TABLE statements fail where the tables exist.
        QFile::remove(QString::fromStdString(chemin));
        QFile::remove(QString::fromStdString(chemin + "-wal"));
        QFile::remove(QString::fromStdString(chemin + "-shm"));
        state.ResumeTiming();
    }
    // Rows really inserted, which can be fewer than the records read from the folder.
    state.counters["enregistrements"] = ecrits;
}
BENCHMARK(BM_ConstructionGepSqlite)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
