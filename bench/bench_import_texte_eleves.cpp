// The pupils' text import through the assistant: a copy of the demonstration base grown to 1,000
// pupils, and a separated file of 1,000 lines, each a pupil with both guardians (civility, name,
// first name, address, mobile) and three contacts (name, two phones). Half the lines are pupils of
// the base under their own name, first name, birth date and class (found and updated in place),
// the other half new pupils created in the base's classes. The assistant is the program's: the file
// given to its component, the columns placed in the catalogue, a preview, then its import button;
// measured from the click to the end message (one bracket and one mark over the run, every line
// read first, then applied), the report's screen closed by the mouse and not counted. Beside it, the
// peer: one SQLite transaction on disk (WAL) writing the same records (pupil found by identity and
// updated, or inserted; his guardians record; his three phones) into a base of the same 1,000
// pupils. Measured once.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "dialogs/FicheMAJClassePostImport.h"
#include "foundation/DateHeure.h"
#include "imports/common/FicheBilanImport.h"
#include "imports/texte/FicheNewImport.h"
#include "imports/texte/LignesImport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "objectdb/Traduction.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/structure/TvlClasses.h"
#include "tests/ComptesEssai.h"

using namespace tvl;

namespace {

using Horloge = std::chrono::steady_clock;
// The floating-point period keeps fractions of a millisecond, which matter for the short SQLite
// time.
double MsBanc(Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The order is a contract: LigneBanc lists its values in it, the run assigns the file positions
// from it, and the peer reads the guardians at indexes 5 to 15 and the contacts from index 16.
// Moving a name means changing all of these.
constexpr const char* kColonnesImportTexteBanc[] = {
    "ColEleveNom",         "ColElevePrenom",          "ColEleveNaissance",      "ColEleveClasse",         "ColEleveSexe",
    "ColEleveResp1Civil",  "ColEleveResp1Nom",        "ColEleveResp1Prenom",    "ColEleveResp1Adr1",      "ColEleveResp1CP",
    "ColEleveResp1Ville",  "ColEleveResp1TelP",       "ColEleveResp2Civil",     "ColEleveResp2Nom",       "ColEleveResp2Prenom",
    "ColEleveResp2TelP",   "ColEleveContact1Nom",     "ColEleveContact1TelPerso", "ColEleveContact1TelPro", "ColEleveContact2Nom",
    "ColEleveContact2TelPerso", "ColEleveContact2TelPro", "ColEleveContact3Nom", "ColEleveContact3TelPerso", "ColEleveContact3TelPro",
};
constexpr size_t kNombreColonnesBanc = std::size(kColonnesImportTexteBanc);

// One line of the file, as its columns give it.
struct LigneTexteBanc {
    std::string Nom, Prenom, Naissance, Classe, Sexe;
    // The same day as Naissance, as a number: it creates the pupil in the base and finds him in
    // the peer, while the text form goes into the file.
    double Date = 0;
    // Indexed like kColonnesImportTexteBanc; this is what is written to the file.
    std::string Champs[kNombreColonnesBanc];
};

// Writes the number in base 26, last letter fastest: 0 gives "AAA", 27 "ABB", 1000 "BMM". It stays
// unique up to 17,575 and then starts again at "AAA".
std::string LettresBanc(uint32_t i) {
    std::string s(3, 'A');
    for (int k = 2; k >= 0; --k, i /= 26) s[size_t(k)] = char('A' + i % 26);
    return s;
}

// Day, month and year with leading zeros, as in 05/09/2013.
std::string DateTexteBanc(double d) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(d, a, m, j);
    char t[16];
    std::snprintf(t, sizeof t, "%02d/%02d/%04d", j, m, a);
    return t;
}

// k tells one pupil's numbers apart and i tells the pupils apart, up to 99,999. With i = 1234 and
// k = 6 the result is "07 01 12 34 02": 1 + 6 % 7 = 7 in front, 102 % 100 = 02 at the end.
std::string TelephoneBanc(uint32_t i, int k) {
    char t[24];
    std::snprintf(t, sizeof t, "0%d %02u %02u %02u %02u", 1 + k % 7, (i / 1000) % 100, (i / 100) % 100, i % 100, (k * 17) % 100);
    return t;
}

// The line depends on nothing but its arguments, so the pupil created in the base and his line in
// the file agree. The letters make the surname unique: i = 9 gives BERNARDAAJ, Gabriel, "F".
LigneTexteBanc LigneBanc(uint32_t i, const std::string& classe, double naissance) {
    static const char* const noms[] = {"MARTIN", "BERNARD", "THOMAS", "PETIT", "ROBERT", "RICHARD", "DURAND", "DUBOIS"};
    static const char* const prenoms[] = {"Emma", "Gabriel", "Louise", "Raphael", "Jade", "Arthur", "Ambre", "Louis"};
    LigneTexteBanc l;
    l.Nom = std::string(noms[i % std::size(noms)]) + LettresBanc(i);
    l.Prenom = prenoms[(i / 8) % std::size(prenoms)];
    l.Date = naissance;
    l.Naissance = DateTexteBanc(naissance);
    l.Classe = classe;
    l.Sexe = i % 2 ? "F" : "M";
    // The values stand in the order of the column names, and both guardians take the pupil's
    // surname. The values of k passed here are all different, so no two phones of a pupil are the
    // same.
    const std::string valeurs[kNombreColonnesBanc] = {
        l.Nom,          l.Prenom, l.Naissance, l.Classe, l.Sexe,
        "Mme",          l.Nom,    "Claire",    std::to_string(1 + i % 97) + " rue des Lilas", "69100",
        "Villeurbanne", TelephoneBanc(i, 6), "M.", l.Nom, "Marc",
        TelephoneBanc(i, 5), "Grand-mere", TelephoneBanc(i, 1), TelephoneBanc(i, 2), "Voisin",
        TelephoneBanc(i, 3), TelephoneBanc(i, 4), "Oncle", TelephoneBanc(i, 8), TelephoneBanc(i, 9)};
    for (size_t c = 0; c < kNombreColonnesBanc; ++c) l.Champs[c] = valeurs[c];
    return l;
}

struct PreparationTexteBanc {
    std::vector<LigneTexteBanc> Lignes; // the file's, in its order
    size_t Connus = 0;                  // of them, pupils of the base
};

// The base grown to `eleves` pupils, the file's known half among those added, then the file's new
// half; each known pupil in the class he is in, each new one in a class of the base.
bool PreparerImportTexteBanc(uint32_t eleves, PreparationTexteBanc& p) {
    std::vector<std::pair<uint32_t, std::string>> classes;
    UniteClasses().Parcourir(0, [&] {
        // a file's class is found by its name
        if (!ClasseCourante().Nom.Texte().empty()) classes.emplace_back(StockageNumeroRecordCourant(UniteClasses().Table()), ClasseCourante().Nom.Texte());
        // Returned for every record, so the walk goes on through the whole table.
        return false;
    });
    if (classes.empty()) return false;
    const uint32_t demo = uint32_t(StockageNombreRecords(UniteEleves().Table()));
    // This also protects the unsigned subtraction below, which would wrap round if the base held
    // more pupils than asked.
    if (demo >= eleves) return false;
    // The known lines are half the file, or fewer if not enough pupils are added. For 1,000 wanted
    // and 300 present, 700 are added and 500 are known; with 800 present, 200 are added and all
    // 200 are known.
    const uint32_t ajoutes = eleves - demo, connus = eleves / 2 <= ajoutes ? eleves / 2 : ajoutes;
    TCrochetTable crochet;
    for (uint32_t i = 0; i < ajoutes; ++i) {
        const auto& [classe, nom] = classes[i % classes.size()];
        // The birth date lies 4,018 days before the first date of the year, less a further 0 to
        // 1,825 days: i = 50 takes off 1850 % 1826 = 24 more.
        const LigneTexteBanc l = LigneBanc(i, nom, PremiereDateAnneeRelations() - 4018 - double((i * 37) % 1826));
        // The pupil is created with the class's record number, while his line in the file carries
        // the class's name.
        if (!CreerEleve(l.Nom, l.Prenom, classe, l.Date)) return false;
        // Pupils added beyond the known share stay in the base without a line in the file.
        if (i < connus) p.Lignes.push_back(l);
    }
    p.Connus = p.Lignes.size();
    // Numbering goes on from `ajoutes`, so a new line never reuses the letters of a pupil just
    // created. With 700 added and 500 known, the new lines are numbers 700 to 1199.
    for (uint32_t i = 0; p.Lignes.size() < eleves; ++i) {
        const auto& nom = classes[(i * 7) % classes.size()].second;
        p.Lignes.push_back(LigneBanc(ajoutes + i, nom, PremiereDateAnneeRelations() - 4018 - double((i * 53) % 1826)));
    }
    return StockageNombreRecords(UniteEleves().Table()) == eleves;
}

// Values are joined without quotes, so one containing a semicolon would shift the columns after
// it. The separator and the header line must match the settings that the run gives the catalogue.
std::string ContenuFichierBanc(const PreparationTexteBanc& p) {
    std::string s;
    for (size_t c = 0; c < kNombreColonnesBanc; ++c) s += std::string(c ? ";" : "") + kColonnesImportTexteBanc[c];
    s += "\r\n";
    for (const LigneTexteBanc& l : p.Lignes) {
        for (size_t c = 0; c < kNombreColonnesBanc; ++c) s += (c ? ";" : "") + l.Champs[c];
        s += "\r\n";
    }
    return s;
}

// The screens of the run answered as soon as they show; the moment the report's screen shows.
class RepondeurTexteBanc : public QObject {
public:
    // Polling every 5 ms works while a modal screen holds up the import, since that screen's own
    // event loop delivers the timer.
    RepondeurTexteBanc() {
        connect(&minuterie_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // A closed screen can still be among the top-level widgets; skipping hidden ones
                // avoids answering it twice.
                if (!w->isVisible()) continue;
                if (auto* f = dynamic_cast<TFicheBilanImport*>(w)) {
                    // The lines are read before the click that closes the screen.
                    for (int i = 0; i < f->Liste->rowCount(); ++i) Bilan.push_back(f->TexteLigne(i));
                    QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
                } else if (auto* f = dynamic_cast<TFicheCorrespondanceEleve*>(w)) {
                    // A screen counted here is still validated so that the run can finish, but the
                    // count makes the final check fail.
                    ++Imprevus;
                    QTest::mouseClick(f->BtnValider, Qt::LeftButton);
                } else if (auto* f = dynamic_cast<TFicheMAJClassePostImport*>(w)) {
                    ++Imprevus;
                    // Five lines at most are kept, to be printed with the results as a clue to
                    // what the screen wanted to change.
                    for (int i = 0; i < f->Liste->rowCount() && i < 5; ++i) Changements.push_back(f->TexteLigne(i));
                    QTest::mouseClick(f->BtnValider, Qt::LeftButton);
                }
            }
        });
        minuterie_.start(5);
    }
    std::vector<std::string> Bilan, Changements;
    int Imprevus = 0;

private:
    QTimer minuterie_;
};

// The peer's base: the same pupils by identity, with their classes.
struct PairTexteBanc {
    QTemporaryDir Dossier;
    sqlite3* Db = nullptr;

    static void Executer(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    // Call it once the base has been grown and before the import runs: earlier, the known pupils
    // would be missing; later, the new ones would already be found.
    bool Preparer() {
        if (sqlite3_open((Dossier.path() + "/pair.db").toUtf8().constData(), &Db) != SQLITE_OK) return false;
        // The unique identity of a pupil provides the index that Ecrire searches. Columns declared
        // without a type keep the values as they are bound, so phones and postcodes stay text.
        Executer(Db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE classe (id INTEGER PRIMARY KEY, nom TEXT UNIQUE);"
                     "CREATE TABLE responsables (id INTEGER PRIMARY KEY, civ1, nom1, prenom1, adresse1, cp1, ville1, portable1,"
                     " civ2, nom2, prenom2, portable2);"
                     "CREATE TABLE eleve (id INTEGER PRIMARY KEY, nom TEXT, prenom TEXT, naissance REAL, classe INTEGER, sexe INTEGER,"
                     " responsables INTEGER, UNIQUE (nom, prenom, naissance));"
                     "CREATE TABLE telephone (eleve INTEGER, rang INTEGER, nom, perso, pro, PRIMARY KEY (eleve, rang));");
        Executer(Db, "BEGIN");
        sqlite3_stmt* c = nullptr;
        sqlite3_prepare_v2(Db, "INSERT INTO classe VALUES (?, ?)", -1, &c, nullptr);
        // The base's record numbers become the ids of the peer's classes, so the class read for a
        // pupil below can be stored directly.
        UniteClasses().Parcourir(0, [&] {
            // A statement that has been stepped must be reset before it is bound again; on the
            // first turn the reset does nothing.
            sqlite3_reset(c);
            sqlite3_bind_int64(c, 1, StockageNumeroRecordCourant(UniteClasses().Table()));
            sqlite3_bind_text(c, 2, ClasseCourante().Nom.Texte().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(c);
            return false;
        });
        sqlite3_finalize(c);
        // Class membership depends on the date, so the pupils' classes are all read as of this one
        // day.
        const double date = PremiereDateAnneeRelations() + 1;
        sqlite3_stmt* e = nullptr;
        // The responsables column is left out and stays NULL, which Ecrire later reads as 0,
        // meaning no guardians record yet.
        sqlite3_prepare_v2(Db, "INSERT INTO eleve (nom, prenom, naissance, classe, sexe) VALUES (?, ?, ?, ?, ?)", -1, &e, nullptr);
        UniteEleves().Parcourir(0, [&] {
            const Eleve& x = EleveCourant();
            sqlite3_reset(e);
            sqlite3_bind_text(e, 1, x.Nom.Texte().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(e, 2, x.Prenom.Texte().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(e, 3, x.DateNaissance);
            sqlite3_bind_int64(e, 4, LireClasseEleveCourantALaDate(date));
            sqlite3_bind_int(e, 5, x.Sexe);
            sqlite3_step(e);
            return false;
        });
        sqlite3_finalize(e);
        Executer(Db, "COMMIT");
        return true;
    }

    // The file's lines: the pupil found by identity and updated, or inserted in his class; his
    // guardians rewritten or inserted; his three phones written.
    size_t Ecrire(const PreparationTexteBanc& p) {
        // Statements are cached by their SQL text: a text is prepared at its first use and reused
        // for the following lines, so preparing is not paid for on each line.
        std::map<std::string, sqlite3_stmt*> s;
        const auto q = [&](const char* sql) {
            // The reference points into the map, so the statement prepared below is stored there
            // directly. A text seen for the first time gives a null entry.
            sqlite3_stmt*& r = s[sql];
            if (!r) sqlite3_prepare_v2(Db, sql, -1, &r, nullptr);
            sqlite3_reset(r);
            // A reset keeps the old bindings; clearing them stops a value from the previous line
            // being carried over.
            sqlite3_clear_bindings(r);
            return r;
        };
        const auto lier = [](sqlite3_stmt* r, int i, const std::string& t) { sqlite3_bind_text(r, i, t.c_str(), -1, SQLITE_TRANSIENT); };
        size_t trouves = 0;
        Executer(Db, "BEGIN");
        for (const LigneTexteBanc& l : p.Lignes) {
            sqlite3_stmt* c = q("SELECT id FROM classe WHERE nom = ?");
            lier(c, 1, l.Classe);
            // A class name that is not found gives 0.
            const int64_t classe = sqlite3_step(c) == SQLITE_ROW ? sqlite3_column_int64(c, 0) : 0;
            sqlite3_stmt* t = q("SELECT id, responsables FROM eleve WHERE nom = ? AND prenom = ? AND naissance = ?");
            lier(t, 1, l.Nom);
            lier(t, 2, l.Prenom);
            sqlite3_bind_double(t, 3, l.Date);
            const bool trouve = sqlite3_step(t) == SQLITE_ROW;
            // A NULL guardians column reads as 0, so a pupil who is found but has no guardians is
            // handled below like a new one for that record.
            int64_t id = trouve ? sqlite3_column_int64(t, 0) : 0, resp = trouve ? sqlite3_column_int64(t, 1) : 0;
            trouves += trouve;
            // The choice depends on the guardians record and not on whether the pupil was found.
            // Both statements take the eleven values in the same order, so one loop binds either;
            // the update has the id as its twelfth parameter.
            sqlite3_stmt* r = resp ? q("UPDATE responsables SET civ1=?, nom1=?, prenom1=?, adresse1=?, cp1=?, ville1=?, portable1=?, civ2=?,"
                                       " nom2=?, prenom2=?, portable2=? WHERE id=?")
                                   : q("INSERT INTO responsables (civ1, nom1, prenom1, adresse1, cp1, ville1, portable1, civ2, nom2, prenom2,"
                                       " portable2) VALUES (?,?,?,?,?,?,?,?,?,?,?)");
            // Fields 5 to 15: seven for the first guardian, four for the second.
            for (int k = 0; k < 11; ++k) lier(r, k + 1, l.Champs[5 + k]);
            if (resp) sqlite3_bind_int64(r, 12, resp);
            sqlite3_step(r);
            // Read straight after the insert, because the next insert on this connection changes
            // the value.
            if (!resp) resp = sqlite3_last_insert_rowid(Db);
            // The first three parameters are common to both statements. After them the update
            // takes the id, the insert the pupil's identity.
            sqlite3_stmt* w = trouve ? q("UPDATE eleve SET classe=?, sexe=?, responsables=? WHERE id=?")
                                     : q("INSERT INTO eleve (classe, sexe, responsables, nom, prenom, naissance) VALUES (?,?,?,?,?,?)");
            sqlite3_bind_int64(w, 1, classe);
            sqlite3_bind_int(w, 2, l.Sexe == "F");
            sqlite3_bind_int64(w, 3, resp);
            if (trouve) {
                sqlite3_bind_int64(w, 4, id);
            } else {
                lier(w, 4, l.Nom);
                lier(w, 5, l.Prenom);
                sqlite3_bind_double(w, 6, l.Date);
            }
            sqlite3_step(w);
            // The new pupil's id has to be read before the phone inserts below, which would
            // replace it.
            if (!trouve) id = sqlite3_last_insert_rowid(Db);
            for (int k = 0; k < 3; ++k) {
                sqlite3_stmt* ph = q("INSERT OR REPLACE INTO telephone VALUES (?, ?, ?, ?, ?)");
                sqlite3_bind_int64(ph, 1, id);
                sqlite3_bind_int(ph, 2, k + 1);
                // Each contact takes three fields, a name and two phones: for k = 1 these are 19,
                // 20 and 21, stored under rank 2. The key on pupil and rank makes a second write
                // replace the first.
                for (int j = 0; j < 3; ++j) lier(ph, 3 + j, l.Champs[16 + 3 * k + j]);
                sqlite3_step(ph);
            }
        }
        Executer(Db, "COMMIT");
        // Statements left open would make sqlite3_close refuse to close the connection.
        for (auto& [k, r] : s) sqlite3_finalize(r);
        return trouves;
    }

    // The destructor body runs before the members are destroyed, so the database is closed before
    // its directory is deleted.
    ~PairTexteBanc() {
        if (Db) sqlite3_close(Db);
    }
};

// A table that is absent counts as 0 records.
size_t CompterTableBanc(TUniteTable& u) { return u.Table() ? StockageNombreRecords(u.Table()) : 0; }

void BM_ImportTexteEleves(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    // Static so that the directory outlives this function, since the environment variables set
    // below go on pointing into it.
    static QTemporaryDir reglages;
    if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
    if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
    bench::ApplicationBanc("bench_import_texte_eleves");
    InitialiserModulesDesCouches();
    QTemporaryDir dossier;
    // the end message (the first after the click) marks the run's end
    Horloge::time_point finMessage{};
    std::vector<std::string> messages;
    // Only the first message after a reset of finMessage stamps the time; later ones are just
    // recorded. The immediate answer, Yes when offered and otherwise OK, keeps messages from
    // blocking the run.
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        if (finMessage == Horloge::time_point{}) finMessage = Horloge::now();
        messages.push_back(t);
        return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
    };
    essai::ConnexionDonnees connexion;
    if (!connexion.ConnecterSansFenetre(essai::kSuperviseur)) {
        etat.SkipWithError("connexion");
        return;
    }
    const uint32_t eleves = bench::Taille(1000u, 200u);
    PreparationTexteBanc p;
    // The order matters: the copy must be open before it is grown, and a failed opening stops the
    // test before PreparerImportTexteBanc runs.
    if (!bench::OuvrirCopieBaseDemo(TVL_BASE_DEMO, dossier) || !PreparerImportTexteBanc(eleves, p)) {
        etat.SkipWithError("base de démonstration absente, refusée ou non agrandie");
        return;
    }
    const std::string chemin = dossier.filePath("ELEVES.CSV").toStdString();
    {
        // The block closes the file when it ends, so its whole content is written out before the
        // import reads it.
        QFile f(QString::fromStdString(chemin));
        if (!f.open(QIODevice::WriteOnly)) {
            etat.SkipWithError("fichier");
            return;
        }
        f.write(QByteArray::fromStdString(ContenuFichierBanc(p)));
    }
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    TDonneeImportExport* donnee = liste ? liste->DonneeParIdent(kGenreNewImportEleves) : nullptr;
    if (!donnee) {
        etat.SkipWithError("catalogue absent");
        return;
    }
    PairTexteBanc pair;
    // The peer takes its pupils from the base as it stands here, with the known pupils in and the
    // new ones not yet imported.
    if (!pair.Preparer()) {
        etat.SkipWithError("pair");
        return;
    }
    // Starting sizes, subtracted later to get the number of records that the import created.
    const size_t avantEleves = CompterTableBanc(UniteEleves()), avantResponsables = CompterTableBanc(UniteResponsables()),
                 avantTelephones = CompterTableBanc(UniteTelephones());
    double ms = 0, msPair = 0, msSecond = 0;
    size_t trouvesPair = 0, crees = 0, misAJour = 0, autres = 0, creesEleves = 0, creesResponsables = 0, creesTelephones = 0,
           inchangesSecond = 0;
    RepondeurTexteBanc repondeur;
    for (auto _ : etat) {
        TFicheNewImport fiche;
        fiche.SourceImport = kSourceNewImportFichier;
        fiche.ChoisirGenre(kGenreNewImportEleves);
        // Checks that the screen really took the requested kind and has a component for it, before
        // that component is used.
        if (!fiche.ImportChoisi() || fiche.ImportChoisi()->Ident != kGenreNewImportEleves || !fiche.ComposantChoisi()) {
            etat.SkipWithError("genre des élèves non offert");
            return;
        }
        fiche.ComposantChoisi()->SetNomFichier(chemin);
        // Must agree with ContenuFichierBanc, which separates with semicolons and starts with a
        // header line.
        liste->Separateur = ';';
        liste->AvecEntete = true;
        // Earlier positions are cleared so that the columns placed below are the ones used.
        donnee->ReinitialiserPositionsDonnee(false);
        // Positions start at 1 and advance only when a field is found, so the total doubles as a
        // check: one name missing from the catalogue leaves 24 instead of 25 and stops the test.
        int32_t position = 0;
        for (const char* nom : kColonnesImportTexteBanc)
            if (TChampImportExport* c = donnee->ChampParNom(nom)) c->SetPosition(kSensImport, 0, ++position);
        if (position != int32_t(kNombreColonnesBanc)) {
            etat.SkipWithError("champ absent du catalogue");
            return;
        }
        fiche.PrevisualiserFichierImport(true);
        // Anything the preview displayed is dropped here; a time stamped by it would otherwise be
        // taken for the end of the import.
        messages.clear();
        finMessage = {};
        const auto debut = Horloge::now();
        fiche.BtnImporterClick();
        // Should no message appear, the end is the return from the click. With one, whatever
        // follows it, such as closing the report, is left out.
        ms = MsBanc((finMessage == Horloge::time_point{} ? Horloge::now() : finMessage) - debut);
        // The peer writes the same lines into its own database, so the import that has just run
        // does not affect it.
        msPair = bench::Mesurer([&] { trouvesPair = pair.Ecrire(p); });
        // the counts of the first run, before the same file again
        for (const LigneTraiteeImport& l : EtatPasseImport().Bilan.Lignes)
            (l.Issue == IssueLigneImport::Creee ? crees : l.Issue == IssueLigneImport::MiseAJour ? misAJour : autres) += 1;
        // Taken before the second run, so that these figures describe the first one alone.
        creesEleves = CompterTableBanc(UniteEleves()) - avantEleves;
        creesResponsables = CompterTableBanc(UniteResponsables()) - avantResponsables;
        creesTelephones = CompterTableBanc(UniteTelephones()) - avantTelephones;
        // the same file again: every line found equal to what is stored, nothing rewritten
        messages.clear();
        // Cleared again, or the first run's stamp would give the second a wrong duration.
        finMessage = {};
        const auto debutSecond = Horloge::now();
        fiche.BtnImporterClick();
        msSecond = MsBanc((finMessage == Horloge::time_point{} ? Horloge::now() : finMessage) - debutSecond);
        for (const LigneTraiteeImport& l : EtatPasseImport().Bilan.Lignes) inchangesSecond += l.Issue == IssueLigneImport::Inchangee;
    }
    // The growth since the start must still be what it was after the first run. This shows that no
    // record was added or removed; the count of unchanged lines covers the contents.
    const bool secondSansEcriture = CompterTableBanc(UniteEleves()) - avantEleves == creesEleves &&
                                    CompterTableBanc(UniteResponsables()) - avantResponsables == creesResponsables &&
                                    CompterTableBanc(UniteTelephones()) - avantTelephones == creesTelephones;
    std::printf("\n%zu lignes (%zu élèves de la base), %zu octets ; import %.0f ms, SQLite %.1f ms (%zu trouvés)\n", p.Lignes.size(), p.Connus,
                size_t(QFile(QString::fromStdString(chemin)).size()), ms, msPair, trouvesPair);
    std::printf("bilan : %zu créés, %zu mis à jour, %zu autres ; faits : %zu élèves, %zu fiches de responsables, %zu téléphones ; "
                "écrans imprévus : %d\n",
                crees, misAJour, autres, creesEleves, creesResponsables, creesTelephones, repondeur.Imprevus);
    std::printf("le même fichier de nouveau : %.0f ms, %zu lignes inchangées\n", msSecond, inchangesSecond);
    // The list was emptied before the second run, so these are that run's messages. They are
    // converted from code page 1252 to UTF-8 for the console.
    for (const std::string& m : messages) std::printf("message : %s\n", win::Cp1252ToUtf8(m).c_str());
    for (const std::string& m : repondeur.Changements) std::printf("changement : %s\n", win::Cp1252ToUtf8(m).c_str());
    etat.counters["lignes"] = double(p.Lignes.size());
    etat.counters["ms_import"] = ms;
    etat.counters["ms_sqlite"] = msPair;
    // Gives 0 instead of dividing by zero when the peer's time is nil.
    etat.counters["x_sqlite"] = msPair > 0 ? ms / msPair : 0;
    etat.counters["ms_second"] = msSecond;
    // With 1,000 lines of which 500 are known, this requires 500 created, 500 updated, 500 more
    // pupils in the table, 500 found by the peer, no unexpected screen and 1,000 lines unchanged
    // the second time. One difference fails the benchmark, so a fast but incomplete import is not
    // reported as a result.
    if (crees != p.Lignes.size() - p.Connus || misAJour != p.Connus || creesEleves != crees || repondeur.Imprevus != 0 ||
        trouvesPair != p.Connus || inchangesSecond != p.Lignes.size() || !secondSansEcriture)
        etat.SkipWithError("l'import n'a pas fait ce que le fichier demande");
    // Closes the base while its temporary directory still exists; the directory is deleted when
    // the function returns.
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

// The library's own time covers the whole loop body, including the preview, the peer and the
// second run; the ms_ counters hold the separate figures.
BENCHMARK(BM_ImportTexteEleves)->Unit(benchmark::kMillisecond)->Iterations(1);
