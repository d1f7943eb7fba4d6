// The text import component reading what spreadsheets write: line ends of every kind, fields in
// double quotes, the three encodings, the line limit, the column-count check and the stops; and the
// hostile sources refused before the first event, each with its message naming source and line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <sys/resource.h>

#include "controls/Ecran.h"
#include "imports/texte/VclImportExport.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

// What the handlers and events saw, in order.
struct JournalLecture {
    // One entry per record, holding the field texts in the order they arrived. The start-of-line
    // event opens an entry and the column handler fills the last one.
    std::vector<std::vector<std::string>> Lignes;
    // Filled in the start-of-line event together with a new entry in Lignes, so index i speaks of
    // the same record in all three.
    std::vector<int32_t> ChampsParLigne, LignesSource;
    std::vector<std::string> Evenements;
    // Counts records from 1; the default 0 never asks for a stop.
    int32_t ArretALaLigne = 0;
};
// Shared by the handlers and the test bodies. Rows are appended, so a test that imports again and
// expects only the new rows has to reset it in between, as SetUp does before each test.
JournalLecture gLecture;

// Column handler given to each column by Brancher: it appends the text to the current row and,
// when the journal asks for it, stops the import.
void NoterChampLecture(TVyxFichierImportExport& c, int32_t colonne, int32_t&, int32_t, int32_t, bool& continuer, std::string& texte, bool&) {
    if (gLecture.Lignes.empty()) gLecture.Lignes.emplace_back();
    auto& ligne = gLecture.Lignes.back();
    // Columns count from 1 and must come in order without a gap: with two texts already in the
    // row, the next call has to be for column 3.
    EXPECT_EQ(int32_t(ligne.size()) + 1, colonne);
    ligne.push_back(texte);
    auto& imp = static_cast<TVyxFichierImport&>(c);
    // The text was stored just before, so the record where the stop is asked still shows up in
    // Lignes with its first field.
    if (gLecture.ArretALaLigne && int32_t(gLecture.Lignes.size()) == gLecture.ArretALaLigne && colonne == 1) continuer = false;
    (void)imp;
}

// Wires a component to the journal. The old columns go first, so the same component can be wired
// again with another number of columns, as the clipboard test does when it goes from 1 to 2.
void Brancher(TVyxFichierImport& imp, int colonnes) {
    imp.ViderColonnes();
    for (int i = 0; i < colonnes; ++i) imp.AjouterColonne("C" + std::to_string(i + 1), 256, 7, 0, NoterChampLecture);
    imp.SurDebutImport = [](TVyxFichierImport&) { gLecture.Evenements.push_back("debut"); };
    imp.SurFinImport = [](TVyxFichierImport&) { gLecture.Evenements.push_back("fin"); };
    // Must run before the column handlers of the line, since it opens the row they write to. A
    // line that gets no handler call would leave an empty row here.
    imp.SurDebutDeLigne = [](TVyxFichierImport& c) {
        gLecture.Lignes.emplace_back();
        gLecture.ChampsParLigne.push_back(c.NombreChampsLigne);
        gLecture.LignesSource.push_back(c.LigneSource());
    };
}

class LectureTexteImport : public ::testing::Test {
protected:
    void SetUp() override {
        gLecture = {};
        ASSERT_TRUE(dossier_.isValid());
    }
    // Writes the bytes as given: no text mode, so line ends are not translated, and an explicit
    // size, so zero bytes are kept. The file is closed when f goes out of scope, before the path
    // reaches the importer. A second call with the same name replaces the content.
    std::string Ecrire(const std::string& nom, const std::string& octets) {
        const QString chemin = dossier_.path() + "/" + QString::fromStdString(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets.data(), qint64(octets.size()));
        return chemin.toStdString();
    }
    QTemporaryDir dossier_;
};

struct CasLecture {
    const char* Nom;
    std::string Octets;
    std::string Separateur;
    int Colonnes;
    // Expected rows hold only the fields present in the line; missing columns get no entry, so
    // "a;b" read with 3 columns gives two texts.
    std::vector<std::vector<std::string>> Attendu;
    std::vector<int32_t> Champs;  // NombreChampsLigne of each line
};

TEST_F(LectureTexteImport, LignesChampsEtEncodages) {
    // The fields are expected in single-byte 1252 whatever the source encoding, which is why the
    // UTF-8, UTF-16 and 1252 cases share these letters. A character outside 1252 is expected as
    // '?'.
    const std::string e = test::A("É"), l = test::A("è"), n = test::A("ë");
    // An empty line in the middle still calls the handler once with an empty text though its field
    // count is 0, while an empty last line gives no record. A quote never closed takes all the
    // rest, separators and line ends included, as one field. The UTF-16 literals carry their
    // length because they contain zero bytes, and "dz" stands apart so that 'd' is not read as
    // part of the hexadecimal escape.
    const std::vector<CasLecture> cas = {
        {"separateur final", "a;b;", ";", 3, {{"a", "b", ""}}, {3}},
        {"moins de champs que de colonnes", "a;b", ";", 3, {{"a", "b"}}, {2}},
        {"champs vides voisins", ";;x", ";", 3, {{"", "", "x"}}, {3}},
        {"derniere ligne sans fin", "x\ny", ";", 1, {{"x"}, {"y"}}, {1, 1}},
        {"ligne vide finale", "x\ny\n\n", ";", 1, {{"x"}, {"y"}}, {1, 1}},
        {"ligne vide au milieu", "x\n\ny", ";", 1, {{"x"}, {""}, {"y"}}, {1, 0, 1}},
        {"CR seul", "x;1\ry;2\rz;3", ";", 2, {{"x", "1"}, {"y", "2"}, {"z", "3"}}, {2, 2, 2}},
        {"CR LF", "x\r\ny\r\n", ";", 1, {{"x"}, {"y"}}, {1, 1}},
        {"fins melangees", "x\r\ny\rz\nw", ";", 1, {{"x"}, {"y"}, {"z"}, {"w"}}, {1, 1, 1, 1}},
        {"separateur entre guillemets", "\"Le Goff; Anne\";3B", ";", 2, {{"Le Goff; Anne", "3B"}}, {2}},
        {"saut de ligne entre guillemets", "\"rue\nbat. 2\";x\ny;z", ";", 2, {{"rue\nbat. 2", "x"}, {"y", "z"}}, {2, 2}},
        {"CR seul entre guillemets", "\"a\rb\";c\rd;e", ";", 2, {{"a\rb", "c"}, {"d", "e"}}, {2, 2}},
        {"guillemets doubles", "\"dit \"\"Jo\"\"\";x", ";", 2, {{"dit \"Jo\"", "x"}}, {2}},
        {"champ cite vide", "\"\";x", ";", 2, {{"", "x"}}, {2}},
        {"guillemet au milieu d'un champ", "ab\"c;d", ";", 2, {{"ab\"c", "d"}}, {2}},
        {"guillemet jamais ferme", "\"abc;d\ne;f", ";", 2, {{"abc;d\ne;f"}}, {1}},
        {"tabulation", "a\tb", "\t", 2, {{"a", "b"}}, {2}},
        {"sans separateur la ligne est un champ", "a;\"b\"", "", 1, {{"a;\"b\""}}, {1}},
        {"separateur de deux caracteres jamais trouve", "xaby", "ab", 1, {{"xaby"}}, {1}},
        {"UTF-8 avec marque", "\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;No\xC3\xABl", ";", 2, {{e + "l" + l + "ve", "No" + n + "l"}}, {2}},
        {"UTF-8 sans marque", "\xC3\x89l\xC3\xA8ve;No\xC3\xABl", ";", 2, {{e + "l" + l + "ve", "No" + n + "l"}}, {2}},
        {"UTF-8 hors de 1252", "\xC5\x81\xC3\xB3" "dz", ";", 1, {{"?\xF3" "dz"}}, {1}},
        {"UTF-16 petit bout", std::string("\xFF\xFE\xC9\0l\0;\0x\0\r\0\n\0y\0", 16), ";", 2, {{e + "l", "x"}, {"y"}}, {2, 1}},
        {"UTF-16 gros bout", std::string("\xFE\xFF\0\xC9\0l\0;\0x", 10), ";", 2, {{e + "l", "x"}}, {2}},
        {"1252 tel quel", "\xC9l\xE8ve;No\xEBl", ";", 2, {{e + "l" + l + "ve", "No" + n + "l"}}, {2}},
    };
    for (const CasLecture& c : cas) {
        SCOPED_TRACE(c.Nom);
        gLecture = {};
        // A new component for each case, so no separator, column or error carries over from the
        // case before.
        TVyxFichierImport imp;
        imp.SetNomFichier(Ecrire("cas.txt", c.Octets));
        imp.SetSeparateur(c.Separateur);
        Brancher(imp, c.Colonnes);
        imp.Importer(0);
        EXPECT_EQ(imp.Erreur, ieTermine);
        EXPECT_EQ(gLecture.Lignes, c.Attendu);
        EXPECT_EQ(gLecture.ChampsParLigne, c.Champs);
        // Exactly one start and one end, however many lines were read.
        EXPECT_EQ(gLecture.Evenements, (std::vector<std::string>{"debut", "fin"}));
    }
}

// A record that runs over several lines is named by the line it starts on.
TEST_F(LectureTexteImport, LaLigneDUnEnregistrementEstCelleOuIlCommence) {
    TVyxFichierImport imp;
    imp.SetNomFichier(Ecrire("l.csv", "a;\"1\n2\n3\";b\nc;d;e\n"));
    imp.SetSeparateur(";");
    Brancher(imp, 3);
    imp.Importer(0);
    EXPECT_EQ(gLecture.LignesSource, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(imp.PositionSource(), imp.TailleSource());
}

TEST_F(LectureTexteImport, LaLimiteCompteLaLigneDEntete) {
    std::string cent;
    for (int i = 1; i <= 100; ++i) cent += std::to_string(i) + "\n";
    const std::string chemin = Ecrire("cent.txt", cent);
    for (const bool entete : {false, true}) {
        gLecture = {};
        TVyxFichierImport imp;
        imp.SetNomFichier(chemin);
        imp.SetAvecEntete(entete);
        Brancher(imp, 1);
        imp.Importer(30);
        EXPECT_EQ(gLecture.Lignes.size(), entete ? 30u : 31u);
        EXPECT_EQ(gLecture.Lignes.front().front(), entete ? "2" : "1");
    }
}

TEST_F(LectureTexteImport, ColonneNonDefinieEtControleDuNombreDeChamps) {
    TVyxFichierImport imp;
    imp.SetNomFichier(Ecrire("a.txt", "a;b;\nc;d;e\nf\n"));
    imp.SetSeparateur(";");
    Brancher(imp, 2);
    std::vector<std::pair<int32_t, std::string>> horsColonnes;
    // Fields beyond the last defined column come here and not to the column handler. With 2
    // columns, "a;b;" gives column 3 with an empty text and "c;d;e" gives column 3 with "e"; the
    // short line "f" gives nothing.
    imp.SurColonneNonDefinie = [&](TVyxFichierImport&, int32_t col, bool&, std::string& t) { horsColonnes.push_back({col, t}); };
    int refus = 0;
    imp.SurErreurNombreDeColonnes = [&](TVyxFichierImport&, bool& continuer) {
        ++refus;
        continuer = false;
    };
    // in a preview nothing is checked
    imp.Importer(0);
    EXPECT_EQ(imp.Erreur, ieTermine);
    EXPECT_EQ(refus, 0);
    EXPECT_EQ(horsColonnes, (std::vector<std::pair<int32_t, std::string>>{{3, ""}, {3, "e"}}));
    EXPECT_EQ(gLecture.Lignes, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d"}, {"f"}}));

    gLecture = {};
    // The first import ran with the preview flag at its default. With it off, the first line is
    // checked, and its 3 fields against 2 columns raise the event.
    imp.Visualisation = false;
    imp.Importer(0);
    EXPECT_EQ(imp.Erreur, ieNombreDeChamps);
    EXPECT_EQ(refus, 1);
    // The count is checked before the start-of-line event, so the refused line leaves no row, yet
    // the end event still follows the start.
    EXPECT_TRUE(gLecture.Lignes.empty());
    EXPECT_EQ(gLecture.Evenements, (std::vector<std::string>{"debut", "fin"}));
}

TEST_F(LectureTexteImport, UnTraitementQuiArreteFinitLaLecture) {
    TVyxFichierImport imp;
    imp.SetNomFichier(Ecrire("a.txt", "1\n2\n3\n4\n"));
    Brancher(imp, 1);
    int finsDeLigne = 0;
    imp.SurFinDeLigne = [&](TVyxFichierImport&) { ++finsDeLigne; };
    // Set after SetUp has cleared the journal and before the import, because the handler reads it
    // during the run.
    gLecture.ArretALaLigne = 2;
    imp.Importer(0);
    EXPECT_EQ(imp.Erreur, ieArreteParTraitement);
    // Only record 1 reaches its end-of-line event; record 2 is cut short at its first column,
    // though its row was already opened.
    EXPECT_EQ(finsDeLigne, 1);
    EXPECT_EQ(gLecture.Lignes.size(), 2u);
    EXPECT_EQ(gLecture.Evenements.back(), "fin");
}

TEST_F(LectureTexteImport, SourcesAbsentesSansAucunEvenement) {
    TVyxFichierImport fichier;
    fichier.SetNomFichier((dossier_.path() + "/absent.txt").toStdString());
    Brancher(fichier, 1);
    fichier.Importer(0);
    EXPECT_EQ(fichier.Erreur, ieSourceAbsente);

    QApplication::clipboard()->clear();
    TVyxFichierImport pp;
    // Takes the text from the clipboard instead of a file.
    pp.Source = 1;
    Brancher(pp, 1);
    pp.Importer(0);
    EXPECT_EQ(pp.Erreur, ieSourceAbsente);
    EXPECT_TRUE(gLecture.Evenements.empty());

    // The same component is used again after its failure, and the journal needs no reset since the
    // two failed imports left it empty.
    QApplication::clipboard()->setText(QString::fromUtf8("Élève\tNoël\r\nB\tC"));
    pp.SetSeparateur("\t");
    Brancher(pp, 2);
    pp.Importer(0);
    EXPECT_EQ(pp.Erreur, ieTermine);
    EXPECT_EQ(gLecture.Lignes, (std::vector<std::vector<std::string>>{{test::A("Élève"), test::A("Noël")}, {"B", "C"}}));

    gLecture = {};
    QApplication::clipboard()->setText(QString::fromUtf8("a\nb\0c", 5));
    pp.Importer(0);
    EXPECT_EQ(pp.Erreur, ieContenuRefuse);
    EXPECT_EQ(pp.LigneRefus(), 2);
    // With no file to name, the message names the clipboard through its translated text.
    EXPECT_NE(pp.TexteRefus().find(TraduireCle("VclImportExportPressePapiers")), std::string::npos);
    EXPECT_TRUE(gLecture.Evenements.empty());
    // The clipboard belongs to the whole application, so it is emptied for whatever runs next.
    QApplication::clipboard()->clear();
}

// The limits themselves are read: 64 Kio in a line and 255 fields pass, one more is refused.
TEST_F(LectureTexteImport, LesLimitesSontLues) {
    struct Limite {
        std::string Octets;
        bool Refuse;
    };
    // The line end does not count in the length, as a line of exactly the maximum followed by CR
    // LF passes. Fields are one more than separators: 254 separators make 255 fields and pass, 255
    // make 256 and are refused.
    const std::vector<Limite> cas = {
        {std::string(size_t(kLongueurMaxLigneImport), 'x') + "\r\ny", false},
        {std::string(size_t(kLongueurMaxLigneImport) + 1, 'x') + "\r\ny", true},
        {std::string(size_t(kNombreMaxChampsImport) - 1, ';') + "\n", false},
        {std::string(size_t(kNombreMaxChampsImport), ';') + "\n", true},
    };
    for (const Limite& c : cas) {
        gLecture = {};
        TVyxFichierImport imp;
        imp.SetNomFichier(Ecrire("limite.txt", c.Octets));
        imp.SetSeparateur(";");
        Brancher(imp, 1);
        imp.Importer(0);
        EXPECT_EQ(imp.Erreur, c.Refuse ? ieContenuRefuse : ieTermine) << c.Octets.size();
        // The refused line number stays 0 when nothing was refused.
        EXPECT_EQ(imp.LigneRefus(), c.Refuse ? 1 : 0);
    }
}

// A device has no size to look at beforehand: what is read of it stays bounded.
TEST_F(LectureTexteImport, UnPeripheriqueSansFinEstRefuse) {
    TVyxFichierImport imp;
    imp.SetNomFichier("/dev/zero");
    Brancher(imp, 1);
    imp.Importer(0);
    EXPECT_EQ(imp.Erreur, ieContenuRefuse);
    // The device delivers nothing but zero bytes, yet the refusal is about size: the bound on what
    // is read is applied before the content is examined.
    EXPECT_EQ(imp.CleRefus(), "VclImportExportRefusTaille");
    EXPECT_TRUE(gLecture.Evenements.empty());
}

// Highest resident memory of the process so far, in KiB on Linux. It never goes down, so a
// difference of two calls shows only growth beyond the earlier peak.
long PointeMemoireKo() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// Ten million empty lines read within a few times the memory of the file itself.
TEST_F(LectureTexteImport, DesMillionsDeLignesCourtesTiennentEnMemoire) {
    const std::string chemin = Ecrire("vides.txt", std::string(10 * 1000 * 1000, '\n'));
    const long avant = PointeMemoireKo();
    TVyxFichierImport imp;
    imp.SetNomFichier(chemin);
    int64_t lignes = 0;
    // Only a counter is wired, with no columns and no journal, so the memory measured is not
    // swollen by rows the test itself would keep.
    imp.SurFinDeLigne = [&](TVyxFichierImport&) { ++lignes; };
    imp.Importer(0);
    EXPECT_EQ(imp.Erreur, ieTermine);
    EXPECT_EQ(lignes, 10 * 1000 * 1000 - 1);  // the last empty line is no line
    // 400 MiB for ten million lines leaves about 42 bytes per line, so an import that kept a
    // string and a vector for each line would go over.
    EXPECT_LT(PointeMemoireKo() - avant, 400 * 1024);
}

// Hash of the whole content, fed from the open file so that the large sources are not loaded in
// one piece. Gives an empty array when the file cannot be opened.
QByteArray EmpreinteFichier(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

// Each hostile source is refused before the first event, with its message naming the file and
// the line; the file and its folder are left as they were.
TEST_F(LectureTexteImport, SourcesHostilesRefuseesAvantToutEvenement) {
    // The fixed seed gives the same bytes on each run, so the expected line stays the same too.
    std::mt19937 alea(180);
    std::string binaire(4096, '\0');
    // Values go from 1 to 255, so the zero byte placed at 700 is the only one and decides the
    // refused line.
    for (char& c : binaire) c = char(1 + alea() % 255);
    binaire[0] = 'P';  // no encoding mark: read as bytes
    binaire[1] = 'K';
    binaire[700] = '\0';
    // Line of the zero byte, counted as the importer does: 1, plus the LFs before it, plus the CRs
    // not followed by LF. A CR LF pair counts once, through its LF; with "\r\n", "\r" and "\n"
    // before the byte the result is 4.
    const size_t ligneNulBinaire = 1 + std::count(binaire.begin(), binaire.begin() + 700, '\n') +
                                   [&] {
                                       size_t crSeuls = 0;
                                       // A CR at index 699 counts as a line end of its own, since
                                       // what follows it is the zero byte and not an LF.
                                       for (size_t i = 0; i < 700; ++i)
                                           if (binaire[i] == '\r' && (i + 1 >= 700 || binaire[i + 1] != '\n')) ++crSeuls;
                                       return crSeuls;
                                   }();
    struct Hostile {
        const char* Nom;
        // Receives the file already open, so the big sources can be written block by block.
        std::function<void(QFile&)> Remplir;
        const char* Cle;
        // 0 when the refusal concerns the source as a whole and no line is named.
        int32_t Ligne;
    };
    const std::vector<Hostile> cas = {
        {"binaire", [&](QFile& f) { f.write(binaire.data(), qint64(binaire.size())); }, "VclImportExportRefusNul", int32_t(ligneNulBinaire)},
        {"octet nul", [](QFile& f) { f.write(QByteArray("a;b\nc;d\ne\0f;g\n", 14)); }, "VclImportExportRefusNul", 3},
        {"ligne de 100 Kio",
         [](QFile& f) {
             f.write("a;b\n");
             f.write(QByteArray(100 * 1024, 'x'));
             f.write("\nc;d\n");
         },
         "VclImportExportRefusLigneLongue", 2},
        {"ligne de 100 Mo",
         [](QFile& f) {
             const QByteArray bloc(1024 * 1024, 'x');
             for (int i = 0; i < 100; ++i) f.write(bloc);
         },
         "VclImportExportRefusTaille", 0},
        {"un million de separateurs", [](QFile& f) { f.write(QByteArray(1000000, ';')); }, "VclImportExportRefusChamps", 1},
        {"256 champs a la ligne 2",
         [](QFile& f) {
             f.write("a;b\n");
             f.write(QByteArray(255, ';'));
         },
         "VclImportExportRefusChamps", 2},
        {"60 Mo",
         [](QFile& f) {
             const QByteArray ligne("Le Goff;Anne;3B;12/05/2010\r\n");
             // Only whole, well-formed lines are repeated, so nothing but the total size can cause
             // the refusal.
             QByteArray bloc;
             while (bloc.size() < 1024 * 1024) bloc += ligne;
             for (int i = 0; i < 60; ++i) f.write(bloc);
         },
         "VclImportExportRefusTaille", 0},
    };
    for (const Hostile& h : cas) {
        SCOPED_TRACE(h.Nom);
        gLecture = {};
        const QString chemin = dossier_.path() + "/hostile.csv";
        {
            // The inner scope closes the file, so everything is on disk before the hash is taken
            // and the importer opens it.
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            h.Remplir(f);
        }
        const QByteArray avant = EmpreinteFichier(chemin);
        // Hidden entries are listed too, so a lock or temporary file left beside the source would
        // change the list.
        const QStringList contenu = QDir(dossier_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        TVyxFichierImport imp;
        imp.SetNomFichier(chemin.toStdString());
        imp.SetSeparateur(";");
        Brancher(imp, 2);
        imp.Importer(0);
        EXPECT_EQ(imp.Erreur, ieContenuRefuse);
        EXPECT_EQ(imp.CleRefus(), h.Cle);
        EXPECT_EQ(imp.LigneRefus(), h.Ligne);
        const std::string texte = imp.TexteRefus();
        EXPECT_NE(texte.find(chemin.toStdString()), std::string::npos) << texte;
        // A refusal for size has no line, so there is no number to look for in the message.
        if (h.Ligne > 0) {
            EXPECT_NE(texte.find("ligne " + std::to_string(h.Ligne)), std::string::npos) << texte;
        }
        EXPECT_TRUE(gLecture.Evenements.empty());
        EXPECT_TRUE(gLecture.Lignes.empty());
        EXPECT_EQ(EmpreinteFichier(chemin), avant);
        EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), contenu);
        QFile::remove(chemin);
    }
}

} // namespace
} // namespace tvl
