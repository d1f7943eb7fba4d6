// The transfer of the ministry's pupils extract into the school base, at three sizes: a copy of the
// demonstration base grown beforehand to N pupils (250, 1,000, 4,000) that the extract also holds
// (its own pupils given the national numbers of the extract's first ones, the others created with
// their identity, each with a guardians record), and an extract of 1.5 N pupils written by
// scripts/agrandir-extrait.py, after the fixture's geography, common and nomenclatures files,
// imported through the real import base: each pupil of the base is found and updated, the extract's
// other pupils created, all with their guardians. The import's screens are the program's, answered
// with the mouse as soon as they show (the classes and groups created, every class change
// selected). Measured: the transfer, from the end of the reading to the import's end, without the
// user's time in the screens; beside it the time the import holds the base's bracket, the reading
// included. The peer: an SQLite transaction on disk (WAL) inserting or updating the same pupils,
// guardians, phones and memberships by national number, in a base holding the same N pupils. Each
// size gives medians of rounds that alternate ours and the peer in this process, every round on a
// fresh copy. TVL_BANC_VIDAGE=prefix writes, after the first round of each size, every table of the
// base (records in number order, coded fields decoded or, when drawn at random, left out) to
// prefix-N, for comparing two builds.
// The smoke run imports the small description (40 pupils) into a base of 20 of them, one round.
#include <benchmark/benchmark.h>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"

#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/GardeCrochet.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "dialogs/FicheMAJClassePostImport.h"
#include "foundation/DateHeure.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/EcransImportSconet.h"
#include "platform/Modules.h"
#include "foundation/Codage.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/NetQa.h"
#include "recordstore/NetBases.h"
#include "recordstore/OrdresReseau.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/TvlClasses.h"
#include "timetable/FicheCorrespondanceVyx.h"

using namespace tvl;

namespace {

using Horloge = std::chrono::steady_clock;

size_t ElevesEnBase(size_t n) { return bench::EssaiRapide() ? 20 : n; }
std::string DossierExtrait(size_t n) {
    return bench::EssaiRapide() ? std::string(TVL_DONNEES_ELEVES_PETIT) : std::string(TVL_DONNEES_TRANSFERT) + "/eleves-" + std::to_string(n * 3 / 2);
}
// The extract of the size measured.
std::string dossierCourant;
std::string DossierExtrait() { return dossierCourant; }

// The extract's files by root: the scaled pupils, guardians and structures, the fixture's others.
std::vector<std::pair<std::string, std::string>> FichiersTransfert() {
    const std::string fixture = TVL_SOURCE_DONNEES_ELEVES;
    return {{"BEE_GEOGRAPHIQUE", fixture + "/Geographie.xml"},   {"BEE_COMMUN", fixture + "/Commun.xml"},
            {"BEE_NOMENCLATURES", fixture + "/Nomenclatures.xml"}, {"BEE_STRUCTURES", DossierExtrait() + "/Structures.xml"},
            {"BEE_ELEVES", DossierExtrait() + "/Eleves.xml"},      {"BEE_RESPONSABLES", DossierExtrait() + "/Responsables.xml"}};
}

void PreparerModules() {
    static bool pret = [] {
        static QTemporaryDir reglages;
        if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
        if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
        bench::ApplicationBanc("bench_transfert_eleves");
        InitialiserModulesDesCouches();
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
        CoquilleDonnees.AfficherMessage = ControlesDonnees.AfficherMessage;
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOui) ? vcl::mrYes : (boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        TGestionnaireTypesInterlocuteur::Finaliser();
        auto* i = new TInterlocuteurReseau(TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteur::Classe()), nullptr);
        i->Comportement = TComportementLocal::Classe();
        TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(i);
        return true;
    }();
    (void)pret;
}

// The records of one element of an extract's file: its attributes and its direct children's texts,
// with the identifier of the nearest enclosing element that has one (`ident`) when it has none.
using ArticleBanc = std::map<std::string, std::string>;
std::vector<ArticleBanc> LireArticles(const std::string& chemin, const QString& element, const QString& ident = {}) {
    std::vector<ArticleBanc> articles;
    QFile f(QString::fromStdString(chemin));
    if (!f.open(QIODevice::ReadOnly)) return articles;
    QXmlStreamReader x(&f);
    int profondeur = 0, niveau = -1;
    QString enfant, identCourant;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++profondeur;
            if (!ident.isEmpty() && x.attributes().hasAttribute(ident)) identCourant = x.attributes().value(ident).toString();
            if (x.name() == element) {
                niveau = profondeur;
                articles.emplace_back();
                for (const auto& a : x.attributes()) articles.back()[a.name().toString().toStdString()] = a.value().toString().toStdString();
                if (!ident.isEmpty() && !articles.back().count(ident.toStdString())) articles.back()[ident.toStdString()] = identCourant.toStdString();
            } else if (niveau > 0 && profondeur == niveau + 1) {
                enfant = x.name().toString();
            } else if (!ident.isEmpty() && x.name() == ident) {
                identCourant = x.readElementText().trimmed();
                --profondeur;
            }
        } else if (x.isCharacters() && niveau > 0 && profondeur == niveau + 1 && !enfant.isEmpty()) {
            articles.back()[enfant.toStdString()] += x.text().toString().toStdString();
        } else if (x.isEndElement()) {
            if (profondeur == niveau) niveau = -1;
            if (profondeur == niveau + 1) enfant.clear();
            --profondeur;
        }
    }
    return articles;
}

std::string Cp1252(const std::string& utf8) { return win::Utf8ToCp1252(utf8).value_or(utf8); }

double DateExtrait(const std::string& t) {
    if (t.size() != 10) return 0;
    return EncoderDate(std::stoi(t.substr(6, 4)), std::stoi(t.substr(3, 2)), std::stoi(t.substr(0, 2)));
}

// The demonstration base grown to `nombre` pupils that the extract holds: its own pupils take the
// national numbers of the extract's first pupils, the others are created in its classes with the
// identity of the next ones, each with a one-guardian record of his name.
bool GrandirBaseDemo(const std::vector<ArticleBanc>& eleves, size_t nombre) {
    TCrochetTable crochet;
    std::vector<uint32_t> demo, classes;
    ParcourirNumeros(UniteEleves().Table(), [&] {
        demo.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        return false;
    });
    ParcourirNumeros(UniteClasses().Table(), [&] {
        classes.push_back(ClasseCourante().Ident);
        return false;
    });
    if (classes.empty()) return false;
    // an extract's pupil whose identity a pupil of the base already bears is left to the import
    size_t enBase = 0;
    for (size_t k = 0; k < eleves.size() && enBase < nombre; ++k) {
        const ArticleBanc& e = eleves[k];
        if (enBase < demo.size()) {
            if (!StockageAllerAuRecord(UniteEleves().Table(), demo[enBase])) return false;
        } else if (CreerEleve(Cp1252(e.at("NOM")), Cp1252(e.at("PRENOM")), classes[k % classes.size()], DateExtrait(e.at("DATE_NAISS")))) {
            Responsables r;
            ResponsablesInitialiserEnregistrement(r);
            r.R[0].Nom.Affecter(Cp1252(e.at("NOM")));
            r.R[0].Prenoms.Affecter("Parent");
            r.R[0].ResponsableUnique = 1;
            if (!EleveEnregistrerResponsables(r)) return false;
        } else {
            continue;
        }
        if (!ModifierChampEleve(ChampEleve::NumeroNational, e.at("ID_NATIONAL"))) return false;
        ++enBase;
    }
    return enBase == nombre;
}

// When the last screen was answered: what a screen does after its validation is the import's work.
Horloge::time_point dernierClic;

void CliquerBanc(QWidget* bouton) {
    dernierClic = Horloge::now();
    QTest::mouseClick(bouton, Qt::LeftButton);
}

// The import's screens answered on show: classes and groups created, every proposal and class
// change validated.
class RepondeurBanc : public QObject {
public:
    RepondeurBanc() {
        connect(&minuterie_, &QTimer::timeout, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible()) continue;
                if (auto* f = dynamic_cast<TFicheCorrespondanceVyx*>(w)) {
                    CliquerBanc(f->BoutonValider);
                } else if (auto* f = dynamic_cast<TFicheCorrespondanceEleve*>(w)) {
                    CliquerBanc(f->BtnValider);
                } else if (auto* f = dynamic_cast<TFicheMAJClassePostImport*>(w)) {
                    if (f->BtnToutSelectionner->isEnabled()) QTest::mouseClick(f->BtnToutSelectionner, Qt::LeftButton);
                    CliquerBanc(f->BtnValider);
                }
            }
        });
        minuterie_.start(5);
    }

private:
    QTimer minuterie_;
};

struct PassageTransfert {
    double transfertMs = 0, crochetMs = 0, ecransMs = 0;
    size_t avant = 0, apres = 0;
    TBilanImport bilan;
    bool abandon = true;
    // each staging table's transfer, its screens' user time taken off
    std::vector<std::pair<std::string, double>> tables;
};

PassageTransfert Transferer() {
    PassageTransfert p;
    Horloge::duration ecrans{};
    Horloge::time_point finLecture{};
    const auto mesurer = [&](auto&& f) {
        struct Fin {
            Horloge::duration& d;
            Horloge::time_point debut = Horloge::now();
            ~Fin() { d += (dernierClic > debut ? dernierClic : Horloge::now()) - debut; }
        } fin{ecrans};
        return f();
    };
    ::essai::GardeCrochet<EcransPourImportSconet> garde{EcransImportSconet};
    const EcransPourImportSconet programme = EcransImportSconet;
    RepondeurBanc repondeur;
    EcransImportSconet.ChoisirFichiers = [&](TBaseDbXMLSconetTVL& base, std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                             const std::string&, bool&) {
        for (auto& f : fichiers) f->Selectionne = false;
        for (const auto& [racine, chemin] : FichiersTransfert())
            if (TFichierXML* f = base.FichierDeRacine(racine)) {
                f->Chemin = chemin;
                f->Selectionne = true;
            }
        base.ImporterNouveauxEleves = true;
        base.MettreAJourEleves = true;
        return true;
    };
    EcransImportSconet.MettreEnCorrespondanceRessources = [&](uint8_t genre) {
        return mesurer([&] { return programme.MettreEnCorrespondanceRessources(genre); });
    };
    EcransImportSconet.MettreEnCorrespondanceEleves = [&](ModeCorrespondanceEleves mode) {
        return mesurer([&] { return programme.MettreEnCorrespondanceEleves(mode); });
    };
    EcransImportSconet.ConfirmerChangementsClasses = [&](bool gep, int source, bool texte, std::vector<ChangementNonApplique>* refus) {
        return mesurer([&] { return programme.ConfirmerChangementsClasses(gep, source, texte, refus); });
    };
    EcransImportSconet.AfficherBilan = [](const TBilanImport&) {};
    ::essai::GardeCrochet<EtapesTransfertSconet> etapes{EtapesTransfertSconetCourantes()};
    const auto transferer = EtapesTransfertSconetCourantes().TransfererTable;
    EtapesTransfertSconetCourantes().TransfererTable = [&](TBaseDbXML& base, TTableDbXML& t) {
        if (finLecture == Horloge::time_point{}) finLecture = Horloge::now();
        const auto debutTable = Horloge::now();
        const Horloge::duration ecransAvant = ecrans;
        TErreurStatut* s = transferer(base, t);
        std::string nom = t.ClasseArticle ? t.ClasseArticle->nom : "?";
        if (nom.rfind("TArticleDbSconetBEE", 0) == 0) nom = nom.substr(19);
        p.tables.emplace_back(nom, std::chrono::duration<double, std::milli>(Horloge::now() - debutTable - (ecrans - ecransAvant)).count());
        return s;
    };
    p.avant = ElevesCompter();
    const auto debut = Horloge::now();
    {
        TBaseDbXMLSconetTVL base;
        base.Importer(p.abandon);
        p.bilan = base.Bilan;
    }
    const auto fin = Horloge::now();
    p.apres = ElevesCompter();
    const auto ms = [](Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    p.ecransMs = ms(ecrans);
    p.crochetMs = ms(fin - debut - ecrans);
    p.transfertMs = ms(fin - (finLecture == Horloge::time_point{} ? debut : finLecture) - ecrans);
    double tables = 0;
    for (const auto& [nom, t] : p.tables) tables += t;
    // what follows the last table: the pupils leaving without a class, the unused guardians records, ...
    p.tables.emplace_back("apres_tables", p.transfertMs - tables);
    return p;
}

// The peer, in SQLite: the same pupils, guardians, phones and memberships, by national number.
void Executer(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

struct RequetesBanc {
    explicit RequetesBanc(sqlite3* base) : db(base) {}
    sqlite3* db;
    std::map<std::string, sqlite3_stmt*> s;
    sqlite3_stmt* operator[](const char* sql) {
        auto& r = s[sql];
        if (!r) sqlite3_prepare_v2(db, sql, -1, &r, nullptr);
        sqlite3_reset(r);
        sqlite3_clear_bindings(r);
        return r;
    }
    ~RequetesBanc() {
        for (auto& [k, r] : s) sqlite3_finalize(r);
    }
};

void Lier(sqlite3_stmt* s, int i, const std::string& t) { sqlite3_bind_text(s, i, t.c_str(), -1, SQLITE_TRANSIENT); }
std::string Champ(const ArticleBanc& a, const char* nom) {
    const auto i = a.find(nom);
    return i == a.end() ? std::string() : i->second;
}

// The peer's rows, read once per size; each round makes its base, then times the transaction.
struct PairSqlite {
    std::vector<ArticleBanc> eleves, structures, adressesEleves, personnes, liens;
    std::map<std::string, const ArticleBanc*> adresses, personneDe;
    std::map<std::string, std::vector<const ArticleBanc*>> liensDe;
    std::map<std::string, std::string> divisionDe;
    size_t enBase = 0, ecrits = 0;
    std::unique_ptr<QTemporaryDir> dossier;
    sqlite3* db = nullptr;

    PairSqlite(const std::string& d, size_t n) : enBase(n) {
        eleves = LireArticles(d + "/Eleves.xml", "ELEVE", "ELEVE_ID");
        structures = LireArticles(d + "/Eleves.xml", "STRUCTURE", "ELEVE_ID");
        adressesEleves = LireArticles(d + "/Eleves.xml", "ADRESSE", "ADRESSE_ID");
        personnes = LireArticles(d + "/Responsables.xml", "PERSONNE", "PERSONNE_ID");
        liens = LireArticles(d + "/Responsables.xml", "RESPONSABLE_ELEVE");
        for (const auto& a : adressesEleves) adresses[Champ(a, "ADRESSE_ID")] = &a;
        for (const auto& p : personnes) personneDe[Champ(p, "PERSONNE_ID")] = &p;
        for (const auto& l : liens) liensDe[Champ(l, "ELEVE_ID")].push_back(&l);
        for (const auto& s : structures)
            if (Champ(s, "TYPE_STRUCTURE") == "D") divisionDe[Champ(s, "ELEVE_ID")] = Champ(s, "CODE_STRUCTURE");
    }

    void Preparer() {
        dossier = std::make_unique<QTemporaryDir>();
        sqlite3_open((dossier->path() + "/pair.db").toUtf8().constData(), &db);
        Executer(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE classe (id INTEGER PRIMARY KEY, nom TEXT UNIQUE);"
                     "CREATE TABLE responsables (id INTEGER PRIMARY KEY, nom1, prenom1, tel1, nom2, prenom2, tel2, adresse, cp, ville);"
                     "CREATE TABLE eleve (id INTEGER PRIMARY KEY, national TEXT UNIQUE, nom, prenom, naissance, adresse, cp, ville,"
                     " portable, mel, responsables INTEGER);"
                     "CREATE TABLE telephone (eleve INTEGER, rang INTEGER, numero TEXT, PRIMARY KEY (eleve, rang));"
                     "CREATE TABLE appartenance (eleve INTEGER, classe INTEGER, debut REAL, fin REAL);"
                     "CREATE INDEX appartenance_eleve ON appartenance (eleve);");
        RequetesBanc q{db};
        Executer(db, "BEGIN");
        for (size_t k = 0; k < std::min(enBase, eleves.size()); ++k) {
            sqlite3_stmt* r = q["INSERT INTO responsables (nom1, prenom1) VALUES (?, 'Parent')"];
            Lier(r, 1, Champ(eleves[k], "NOM"));
            sqlite3_step(r);
            sqlite3_stmt* e = q["INSERT INTO eleve (national, nom, prenom, responsables) VALUES (?, ?, ?, ?)"];
            Lier(e, 1, Champ(eleves[k], "ID_NATIONAL"));
            Lier(e, 2, Champ(eleves[k], "NOM"));
            Lier(e, 3, Champ(eleves[k], "PRENOM"));
            sqlite3_bind_int64(e, 4, sqlite3_last_insert_rowid(db));
            sqlite3_step(e);
            sqlite3_stmt* a = q["INSERT INTO appartenance VALUES (?, 1, 0, 1e9)"];
            sqlite3_bind_int64(a, 1, sqlite3_last_insert_rowid(db));
            sqlite3_step(a);
        }
        Executer(db, "INSERT INTO classe (nom) VALUES ('6A'); COMMIT");
    }

    void Fermer() {
        sqlite3_close(db);
        db = nullptr;
        dossier.reset();
    }

    void Transferer() {
        RequetesBanc q{db};
        ecrits = 0;
        Executer(db, "BEGIN");
        for (const ArticleBanc& e : eleves) {
            const std::string ident = Champ(e, "ELEVE_ID");
            const ArticleBanc* ad = adresses.count(Champ(e, "ADRESSE_ID")) ? adresses[Champ(e, "ADRESSE_ID")] : nullptr;
            sqlite3_stmt* t = q["SELECT id, responsables FROM eleve WHERE national = ?"];
            Lier(t, 1, Champ(e, "ID_NATIONAL"));
            const bool trouve = sqlite3_step(t) == SQLITE_ROW;
            int64_t id = trouve ? sqlite3_column_int64(t, 0) : 0, resp = trouve ? sqlite3_column_int64(t, 1) : 0;
            // the guardians record: rewritten in place, or created
            std::string p[2][3];
            const auto& ls = liensDe[ident];
            for (size_t i = 0; i < ls.size() && i < 2; ++i)
                if (const auto pi = personneDe.find(Champ(*ls[i], "PERSONNE_ID")); pi != personneDe.end())
                    p[i][0] = Champ(*pi->second, "NOM"), p[i][1] = Champ(*pi->second, "PRENOM"), p[i][2] = Champ(*pi->second, "TEL_PERSONNEL");
            sqlite3_stmt* r = resp ? q["UPDATE responsables SET nom1=?, prenom1=?, tel1=?, nom2=?, prenom2=?, tel2=?, adresse=?, cp=?, ville=? WHERE id=?"]
                                   : q["INSERT INTO responsables (nom1, prenom1, tel1, nom2, prenom2, tel2, adresse, cp, ville) VALUES (?,?,?,?,?,?,?,?,?)"];
            for (int i = 0; i < 6; ++i) Lier(r, i + 1, p[i / 3][i % 3]);
            Lier(r, 7, ad ? Champ(*ad, "LIGNE1_ADRESSE") : "");
            Lier(r, 8, ad ? Champ(*ad, "CODE_POSTAL") : "");
            Lier(r, 9, ad ? Champ(*ad, "LIBELLE_POSTAL") : "");
            if (resp) sqlite3_bind_int64(r, 10, resp);
            sqlite3_step(r);
            if (!resp) resp = sqlite3_last_insert_rowid(db);
            sqlite3_stmt* w = trouve ? q["UPDATE eleve SET nom=?, prenom=?, naissance=?, adresse=?, cp=?, ville=?, portable=?, mel=?, responsables=? WHERE id=?"]
                                     : q["INSERT INTO eleve (nom, prenom, naissance, adresse, cp, ville, portable, mel, responsables, national) VALUES (?,?,?,?,?,?,?,?,?,?)"];
            Lier(w, 1, Champ(e, "NOM"));
            Lier(w, 2, Champ(e, "PRENOM"));
            Lier(w, 3, Champ(e, "DATE_NAISS"));
            Lier(w, 4, ad ? Champ(*ad, "LIGNE1_ADRESSE") : "");
            Lier(w, 5, ad ? Champ(*ad, "CODE_POSTAL") : "");
            Lier(w, 6, ad ? Champ(*ad, "LIBELLE_POSTAL") : "");
            Lier(w, 7, Champ(e, "TEL_PORTABLE"));
            Lier(w, 8, Champ(e, "MEL"));
            sqlite3_bind_int64(w, 9, resp);
            if (trouve) sqlite3_bind_int64(w, 10, id);
            else Lier(w, 10, Champ(e, "ID_NATIONAL"));
            sqlite3_step(w);
            if (!trouve) id = sqlite3_last_insert_rowid(db);
            // contact phones rebuilt from 1
            sqlite3_stmt* x = q["DELETE FROM telephone WHERE eleve = ?"];
            sqlite3_bind_int64(x, 1, id);
            sqlite3_step(x);
            int rang = 0;
            for (const auto* l : ls)
                if (const auto pi = personneDe.find(Champ(*l, "PERSONNE_ID")); pi != personneDe.end())
                    for (const char* c : {"TEL_PERSONNEL", "TEL_PORTABLE"})
                        if (!Champ(*pi->second, c).empty()) {
                            sqlite3_stmt* n = q["INSERT INTO telephone VALUES (?, ?, ?)"];
                            sqlite3_bind_int64(n, 1, id);
                            sqlite3_bind_int64(n, 2, ++rang);
                            Lier(n, 3, Champ(*pi->second, c));
                            sqlite3_step(n);
                        }
            // the class of the division: found or created, the membership moved
            const std::string division = divisionDe[ident];
            if (!division.empty()) {
                sqlite3_stmt* c = q["INSERT OR IGNORE INTO classe (nom) VALUES (?)"];
                Lier(c, 1, division);
                sqlite3_step(c);
                sqlite3_stmt* m = q["UPDATE appartenance SET classe = (SELECT id FROM classe WHERE nom = ?) WHERE eleve = ?"];
                Lier(m, 1, division);
                sqlite3_bind_int64(m, 2, id);
                sqlite3_step(m);
                if (sqlite3_changes(db) == 0) {
                    sqlite3_stmt* i = q["INSERT INTO appartenance VALUES (?, (SELECT id FROM classe WHERE nom = ?), 0, 1e9)"];
                    sqlite3_bind_int64(i, 1, id);
                    Lier(i, 2, division);
                    sqlite3_step(i);
                }
            }
            ++ecrits;
        }
        Executer(db, "COMMIT");
    }
};

// Every table of the base, records in number order as hex; the logins decoded, the codes drawn at
// random (passwords, the workspace logins) left out, so that two builds' imports compare.
void ViderBase(const std::string& chemin) {
    std::ofstream o(chemin);
    const auto hex = [&](const uint8_t* p, size_t n) {
        static const char* c = "0123456789abcdef";
        for (size_t i = 0; i < n; ++i) o << c[p[i] >> 4] << c[p[i] & 15];
    };
    const auto effacer = [](auto& champ) { std::memset(&champ, 0, sizeof champ); };
    for (int32_t i = 1; i <= ReseauNombreTables(); ++i) {
        DescripteurTable* e = ReseauEntree(i);
        TTableStockage* t = e ? e->Table() : nullptr;
        if (!t) continue;
        const uint32_t taille = StockageTailleRecord(t);
        o << e->Tag << ' ' << StockageNombreRecords(t) << '\n';
        std::vector<uint8_t> r(taille);
        for (uint32_t k = 1; k <= StockageCapacite(t); ++k) {
            if (!StockageLireRecord(t, k, r.data(), taille)) continue;
            std::string clairs;
            if (t == UniteResponsables().Table() && taille >= sizeof(Responsables)) {
                auto& x = *reinterpret_cast<Responsables*>(r.data());
                for (BlocResponsable& b : x.R) {
                    clairs += ' ' + TCustomCodage::Decoder(b.LoginCrypte.Texte());
                    effacer(b.LoginCrypte);
                    effacer(b.MotDePasse);
                    effacer(b.LoginENTCrypte);
                }
            } else if (t == UniteEleves().Table() && taille >= sizeof(Eleve)) {
                auto& x = *reinterpret_cast<Eleve*>(r.data());
                clairs += ' ' + TCustomCodage::Decoder(x.LoginInternet.Texte());
                effacer(x.LoginInternet);
                effacer(x.MotDePasse);
                effacer(x.LoginENT);
            }
            o << k << ' ';
            hex(r.data(), taille);
            o << clairs << '\n';
        }
    }
}

void BM_TransfertAlterne(benchmark::State& state) {
    const size_t n = size_t(state.range(0));
    dossierCourant = DossierExtrait(n);
    PreparerModules();
    const std::vector<ArticleBanc> eleves = LireArticles(DossierExtrait() + "/Eleves.xml", "ELEVE", "ELEVE_ID");
    PairSqlite pair(DossierExtrait(), ElevesEnBase(n));
    const int tours = bench::EssaiRapide() ? 1 : n >= 4000 ? 3 : 5;
    const char* vidage = std::getenv("TVL_BANC_VIDAGE");
    std::vector<double> notre, crochet, sqlite;
    PassageTransfert p;
    bool echec = false;
    for (auto _ : state) {
        for (int tour = 0; tour < tours && !echec; ++tour) {
            const auto nous = [&] {
                QTemporaryDir dossier;
                if (BaseChargee()) FermerBase();
                if (!bench::OuvrirCopieBaseDemo(TVL_BASE_DEMO, dossier) || !GrandirBaseDemo(eleves, ElevesEnBase(n))) {
                    echec = true;
                    return;
                }
                p = Transferer();
                notre.push_back(p.transfertMs);
                crochet.push_back(p.crochetMs);
                if (vidage && *vidage && tour == 0) ViderBase(std::string(vidage) + "-" + std::to_string(n));
                FermerBase();
            };
            const auto lui = [&] {
                pair.Preparer();
                sqlite.push_back(bench::Mesurer([&] { pair.Transferer(); }));
                pair.Fermer();
            };
            if (tour % 2 == 0) {
                nous();
                lui();
            } else {
                lui();
                nous();
            }
        }
    }
    if (echec) {
        state.SkipWithError("base de démonstration non agrandie");
        return;
    }
    const double m = bench::Mediane(notre), s = bench::Mediane(sqlite);
    state.counters["transfert_ms"] = m;
    state.counters["sqlite_ms"] = s;
    state.counters["rapport"] = s > 0 ? m / s : 0;
    state.counters["tours"] = tours;
    state.counters["crochet_tenu_ms"] = bench::Mediane(crochet);
    state.counters["ecrans_ms"] = p.ecransMs;
    state.counters["extrait_eleves"] = double(eleves.size());
    state.counters["eleves_avant"] = double(p.avant);
    state.counters["eleves_apres"] = double(p.apres);
    state.counters["sqlite_eleves"] = double(pair.ecrits);
    state.counters["crees"] = double(p.bilan.ElevesCrees.size());
    state.counters["mis_a_jour"] = double(p.bilan.ElevesMisAJour.size());
    state.counters["inchanges"] = double(p.bilan.ElevesInchanges.size());
    state.counters["responsables_crees"] = double(p.bilan.ResponsablesCrees);
    state.counters["responsables_reecrits"] = double(p.bilan.ResponsablesReecrits);
    state.counters["abandon"] = double(p.abandon);
    // the last round's tables that took a tenth of its transfer or more
    for (const auto& [nom, t] : p.tables)
        if (t >= p.transfertMs / 10) state.counters[nom + "_ms"] = t;
}
BENCHMARK(BM_TransfertAlterne)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
