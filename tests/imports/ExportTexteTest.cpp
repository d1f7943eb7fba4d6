// The export component: values written as they come, fixed widths cut and padded, a cleared keep
// flag taking its column and separator out, values that would break their line quoted and read back,
// the header and the line limit, the three destinations and the append mode, the dBase file with its
// decimal point, and a failure that leaves the old file whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "GardeCrochet.h"

#include "foundation/Trace.h"
#include "imports/texte/VclImportExport.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetFile.h"
#include "tables/LectureDBase.h"

namespace tvl {
namespace {

// The records: one vector of values per line, walked by the events.
std::vector<std::vector<std::string>> gValeursExport;
// Index in gValeursExport of the record being exported. It belongs to all the components of a test
// at once, so two exports must not overlap; SurAccederAuPremier puts it back to 0 at the start of
// each pass.
size_t gRangExport = 0;
// Names of the events in the order they came. The read-back test also collects the values it
// imports here, so whoever needs a clean list clears it first.
std::vector<std::string> gEvenementsExport;
// Column numbers count from 1, which leaves 0 free to mean that no column drops its value and none
// ends the line.
int32_t gColonneSansGarder = 0, gColonneQuiArrete = 0;

// Plays the owner of the data: the component asks for one column at a time and gets the text of
// the current record. Column numbers start at 1 and vector indexes at 0, hence the minus one.
// Every record needs at least as many values as there are columns, since nothing checks the index.
void ValeurExportee(TVyxFichierImportExport&, int32_t colonne, int32_t&, int32_t, int32_t, bool& continuer, std::string& texte, bool& garder) {
    texte = gValeursExport[gRangExport][size_t(colonne - 1)];
    // With column 2 marked, the record a, b, c is written "a;c": no empty place is left where b
    // would stand.
    if (colonne == gColonneSansGarder) garder = false;
    // The value is already in texte, so the column that stops is still written: stopping at column
    // 2 turns a, b, c into "a;b". The stop holds for that line only and the next record is
    // exported too.
    if (colonne == gColonneQuiArrete) continuer = false;
}

// Wires a component to the global records: one column per width, titled COL1, COL2 and so on, then
// the events that log or move the rank. It adds columns to those present, so it is called once per
// component; a handler a test wants to replace must be set after it.
void Brancher(TVyxFichierExport& e, const std::vector<int32_t>& largeurs, int32_t typeValeur = 256) {
    gRangExport = 0;
    gEvenementsExport.clear();
    for (size_t i = 0; i < largeurs.size(); ++i) e.AjouterColonne("COL" + std::to_string(i + 1), typeValeur, largeurs[i], 1, ValeurExportee);
    e.SurDebutExport = [](TVyxFichierExport&) { gEvenementsExport.push_back("debut"); };
    e.SurFinExport = [](TVyxFichierExport&) { gEvenementsExport.push_back("fin"); };
    e.SurSauverPointeurs = [](TVyxFichierExport&) { gEvenementsExport.push_back("sauver"); };
    e.SurRestaurerPointeurs = [](TVyxFichierExport&) { gEvenementsExport.push_back("restaurer"); };
    // The comma operator first rewinds the rank, then returns whether there is a record at all; a
    // second export by the same component thus starts again from the first record.
    e.SurAccederAuPremier = [](TVyxFichierExport&) { return gRangExport = 0, !gValeursExport.empty(); };
    // Increments before comparing: with three records it answers true at ranks 1 and 2, then false
    // at 3, so the rank ends one past the last record.
    e.SurAvancer = [](TVyxFichierExport&) { return ++gRangExport < gValeursExport.size(); };
}

// The "<absent>" marker keeps a file that cannot be opened distinct from an empty one, so a
// missing export fails a comparison with a readable message.
QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Each test gets its own fixture object and so its own temporary folder, but the globals above
// outlive it and have to be reset by hand.
class ExportTexte : public ::testing::Test {
protected:
    void SetUp() override {
        gColonneSansGarder = gColonneQuiArrete = 0;
        gValeursExport.clear();
    }
    // The clipboard is shared by the whole process, so text left by one test could satisfy or
    // disturb another.
    void TearDown() override { QApplication::clipboard()->clear(); }
    QTemporaryDir dossier_;
    // Gives a path without creating anything: a name such as "absent/exp.txt" therefore points
    // into a folder that does not exist, which is how the tests get a refused opening.
    QString Chemin(const char* nom) const { return dossier_.path() + "/" + nom; }
};

TEST_F(ExportTexte, LignesEcritesCommeEllesViennent) {
    struct Cas {
        const char* Nom;
        std::string Separateur;
        std::vector<int32_t> Largeurs;
        std::vector<std::vector<std::string>> Valeurs;
        int32_t SansGarder, QuiArrete;
        QByteArray Attendu;
    };
    const std::vector<Cas> cas = {
        {"separateur dans une valeur", ";", {5, 5}, {{"a;b", "c"}}, 0, 0, "\"a;b\";c\r\n"},
        {"guillemet et saut de ligne", ";", {9, 9}, {{"dit \"oui\"", "l1\r\nl2"}}, 0, 0, "\"dit \"\"oui\"\"\";\"l1\r\nl2\"\r\n"},
        {"tabulation separatrice dans une valeur", "\t", {5, 5}, {{"a\tb", "c;d"}}, 0, 0, "\"a\tb\"\tc;d\r\n"},
        {"largeur fixe jamais entre guillemets", "", {4, 4}, {{"a;\"b", "c"}}, 0, 0, "a;\"bc   \r\n"},
        {"largeur fixe coupee et completee", "", {4, 4}, {{"abcdef", "ab"}}, 0, 0, "abcdab  \r\n"},
        {"colonne du milieu sans garder", ";", {5, 5, 5}, {{"a", "b", "c"}}, 2, 0, "a;c\r\n"},
        {"premiere colonne sans garder", ";", {5, 5, 5}, {{"a", "b", "c"}}, 1, 0, "b;c\r\n"},
        {"blancs de fin retires, de tete gardes", "\t", {5, 5}, {{"  x \t", "y\r\n"}}, 0, 0, "  x\ty\r\n"},
        {"un traitement qui arrete finit la ligne", ";", {5, 5, 5}, {{"a", "b", "c"}, {"d", "e", "f"}}, 0, 2, "a;b\r\nd;e\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        gValeursExport = c.Valeurs;
        gColonneSansGarder = c.SansGarder;
        gColonneQuiArrete = c.QuiArrete;
        // A new component for each case, since Brancher would otherwise pile the columns of this
        // case onto those of the one before.
        TVyxFichierExport e;
        e.Destination = 0;
        e.SetNomFichier(Chemin("exp.txt").toStdString());
        e.SetSeparateur(c.Separateur);
        Brancher(e, c.Largeurs);
        // Every case writes the same exp.txt. A first argument of 0 replaces the file, so only the
        // lines of the current case may be found in it.
        e.Exporter(0, 0);
        EXPECT_EQ(e.Erreur, ieTermine);
        EXPECT_EQ(Contenu(Chemin("exp.txt")), c.Attendu);
        // Saving and restoring the owner's position sit inside the start and end events, and come
        // once per export however many records there are.
        EXPECT_EQ(gEvenementsExport, (std::vector<std::string>{"debut", "sauver", "restaurer", "fin"}));
    }
}

TEST_F(ExportTexte, EnteteLimiteAjoutEtChaines) {
    gValeursExport = {{"1", "a"}, {"2", "b"}, {"3", "c"}};
    TVyxFichierExport e;
    e.Destination = 0;
    e.SetNomFichier(Chemin("exp.txt").toStdString());
    e.SetSeparateur(";");
    e.SetAvecEntete(true);
    Brancher(e, {3, 3});
    // the header counts among the lines of the limit
    e.Exporter(0, 2);
    EXPECT_EQ(Contenu(Chemin("exp.txt")), "COL1;COL2\r\n1;a\r\n");
    e.SetAvecEntete(false);
    // A first argument of 1 appends, and a limit of 0 means no limit: all three records follow the
    // two lines already there. The header was switched off just before, otherwise it would appear
    // again in the middle of the file.
    e.Exporter(1, 0);
    EXPECT_EQ(Contenu(Chemin("exp.txt")), "COL1;COL2\r\n1;a\r\n1;a\r\n2;b\r\n3;c\r\n");

    TVyxFichierExport f;
    f.SetSeparateur("");
    Brancher(f, {6, 2});
    std::vector<std::string> lignes;
    // Replaces the handler set by Brancher, so it must come after that call and still has to
    // advance the rank itself, or the export would never reach its end.
    f.SurAvancer = [&](TVyxFichierExport& x) {
        lignes.push_back(x.LigneCourante());
        return ++gRangExport < gValeursExport.size();
    };
    f.Exporter(0, 0);
    // The titles follow the widths like the values: COL1 is padded to 6 characters and COL2 cut to
    // 2.
    EXPECT_EQ(f.Entete(), "COL1  CO");
    // the owner reads each line when asked for the next record, the last one too
    EXPECT_EQ(lignes, (std::vector<std::string>{"1     a ", "2     b ", "3     c "}));
    EXPECT_EQ(f.LigneCourante(), "3     c ");

    std::string joint;
    // The joined text is appended to what the string already holds: "ab" padded to 3, then "cdef"
    // cut to 2, give "ab cd".
    f.JoindreValeurs({"ab", "cdef"}, {3, 2}, joint);
    EXPECT_EQ(joint, "ab cd");
    // One value for two widths: when the counts differ nothing is appended and the string keeps
    // its former content.
    f.JoindreValeurs({"x"}, {1, 2}, joint);
    EXPECT_EQ(joint, "ab cd");
    f.SetSeparateur(",");
    // With a separator each value is followed by it, the last one included, hence the trailing
    // comma; an exported line has no such ending.
    f.JoindreValeurs({"x", "y"}, {1, 1}, joint);
    EXPECT_EQ(joint, "ab cdx,y,");
}

TEST_F(ExportTexte, PressePapiersEtRienSansColonne) {
    gValeursExport = {{"Le Goff", "Anne"}};
    TVyxFichierExport e;
    e.Destination = 2;
    e.SetSeparateur("\t");
    e.SetAvecEntete(true);
    Brancher(e, {10, 10});
    e.Exporter(0, 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "COL1\tCOL2\r\nLe Goff\tAnne\r\n");

    TVyxFichierExport vide;
    vide.Destination = 0;
    vide.SetNomFichier(Chemin("rien.txt").toStdString());
    // Brancher is not called for this component, so the log of the previous export has to be
    // emptied here for the check below to mean anything.
    gEvenementsExport.clear();
    vide.SurDebutExport = [](TVyxFichierExport&) { gEvenementsExport.push_back("debut"); };
    vide.Exporter(0, 0);
    EXPECT_TRUE(gEvenementsExport.empty());
    EXPECT_FALSE(QFile::exists(Chemin("rien.txt")));

    TVyxFichierExport impossible;
    impossible.Destination = 0;
    impossible.SetNomFichier(Chemin("absent/exp.txt").toStdString());
    Brancher(impossible, {3});
    impossible.Exporter(0, 0);
    EXPECT_EQ(impossible.Erreur, ieOuvertureImpossible);
    // In a text export the start event comes before the file is opened, so a refused opening still
    // logs it; nothing after it is called, neither the position events nor the end.
    EXPECT_EQ(gEvenementsExport, (std::vector<std::string>{"debut"}));
}

TEST_F(ExportTexte, DBaseAvecVirguleDecimale) {
    gValeursExport = {{"12,5", "3"}, {"0,25", "4"}};
    TVyxFichierExport e;
    e.TypeFichier = 1;
    e.SetNomFichier(Chemin("NOTES.DBF").toStdString());
    Brancher(e, {6, 4}, 5);
    e.Exporter(0, 0);
    ASSERT_EQ(e.Erreur, ieTermine);
    // A dBase export logs no start event, unlike a text export, though the handler is set.
    EXPECT_EQ(gEvenementsExport, (std::vector<std::string>{"sauver", "restaurer", "fin"}));
    FichierDBase f;
    ASSERT_TRUE(f.Ouvrir(Chemin("NOTES.DBF").toStdString())) << f.Erreur();
    ASSERT_EQ(f.NombreChamps(), 2u);
    EXPECT_EQ(f.Champs()[0].Type, 'N');
    // The field declares one decimal, yet 0,25 must come back as 0.25 below: the second decimal is
    // not lost.
    EXPECT_EQ(f.Champs()[0].Decimales, 1);
    std::vector<double> notes;
    f.Parcourir([&](const FichierDBase& d) {
        notes.push_back(d.LireNombre("COL1"));
        // Returning false lets the walk go on; both records are expected in the list.
        return false;
    });
    EXPECT_EQ(notes, (std::vector<double>{12.5, 0.25}));

    TVyxFichierExport impossible;
    impossible.TypeFichier = 1;
    impossible.SetNomFichier(Chemin("absent/X.DBF").toStdString());
    Brancher(impossible, {4});
    impossible.Exporter(0, 0);
    EXPECT_EQ(impossible.Erreur, ieOuvertureImpossible);
    // Even the start event is missing here, where the refused text export logs it.
    EXPECT_TRUE(gEvenementsExport.empty());
}

TEST_F(ExportTexte, ValeursEntreGuillemetsRelues) {
    gValeursExport = {{"12 rue du Port; b\xE2t. A", "Le \"Phare\"", "ligne 1\nligne 2"}, {"simple", "", "\xE9"}};
    TVyxFichierExport e;
    e.Destination = 0;
    e.SetNomFichier(Chemin("exp.txt").toStdString());
    e.SetSeparateur(";");
    Brancher(e, {40, 40, 40});
    e.Exporter(0, 0);
    ASSERT_EQ(e.Erreur, ieTermine);

    std::vector<std::vector<std::string>> relu(1);
    TVyxFichierImport i;
    i.SetNomFichier(e.NomFichier());
    i.SetSeparateur(";");
    for (int k = 0; k < 3; ++k)
        i.AjouterColonne("C", 256, 0, 0, [](TVyxFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& texte, bool&) {
            gEvenementsExport.push_back(texte);
        });
    // The export left its own events in the list; they must go before the import fills it with
    // values.
    gEvenementsExport.clear();
    i.Importer(0);
    EXPECT_EQ(i.Erreur, ieTermine);
    // Six values for two records: the semicolon and the line feed inside quotes split nothing,
    // doubled quotes come back single, the empty value still gets its call, and the accented bytes
    // pass unchanged.
    EXPECT_EQ(gEvenementsExport, (std::vector<std::string>{"12 rue du Port; b\xE2t. A", "Le \"Phare\"", "ligne 1\nligne 2", "simple", "", "\xE9"}));
}

// The old file stays byte for byte whatever step of the writing fails, nothing is left beside it,
// the end event (and so the "done" message) does not come and the message names the file.
TEST_F(ExportTexte, UnEchecLaisseLAncienFichierEntier) {
    struct Cas {
        const char* Nom;
        uint8_t TypeFichier;
        const char* Operation;
        int Erreur;
        // Key of the message expected; the dBase cases name none, and their message is not
        // checked.
        const char* Cle;
    };
    const std::vector<Cas> cas = {
        {"texte, disque plein", 0, "ecrire", ENOSPC, "ExportTexteEcritureImpossible"},
        {"texte, creation refusee", 0, "creer", EACCES, "ExportTexteCreationImpossible"},
        {"texte, renommage refuse", 0, "renommer", EIO, "ExportTexteEcritureImpossible"},
        {"dBase, disque plein", 1, "ecrire", ENOSPC, ""},
        {"dBase, renommage refuse", 1, "renommer", EIO, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A folder for each case, so that the listing below can show any file the failed export
        // left behind.
        QTemporaryDir dossier;
        const QString chemin = dossier.path() + (c.TypeFichier ? "/EXP.DBF" : "/EXP.TXT");
        // The length is given explicitly: 14 characters of text, the line ending and two control
        // bytes make 18. The control bytes would reveal any rewriting of the content as text.
        const QByteArray ancien("ancien contenu\r\n\x01\x02", 18);
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(ancien);
        }
        gValeursExport = {{"a", "b"}, {"c", "d"}};
        TVyxFichierExport e;
        e.Destination = 0;
        e.TypeFichier = c.TypeFichier;
        e.SetNomFichier(chemin.toStdString());
        e.SetSeparateur(";");
        Brancher(e, {4, 4});
        {
            // The simulated failure is confined to this block, so the checks that follow run
            // outside it.
            essai::GardeCrochet<decltype(PannesFichierSimulees)> pannes{PannesFichierSimulees};
            const std::string operation = c.Operation;
            const int erreur = c.Erreur;
            // Fails only the operation the case names, with its errno value; 0 lets every other
            // operation proceed, so a rename failure comes after a write that worked. The
            // comparison is on the characters, operation being a std::string.
            PannesFichierSimulees = [operation, erreur](const char* op, const std::string&) { return operation == op ? erreur : 0; };
            e.Exporter(0, 0);
        }
        // The same code reports a refused creation, a full disk and a failed rename: it does not
        // tell at which step the export stopped.
        EXPECT_EQ(e.Erreur, ieOuvertureImpossible);
        EXPECT_EQ(Contenu(chemin), ancien);
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QFileInfo(chemin).fileName()});
        // Only the end event is counted, because the rest of the log differs between the two file
        // types.
        EXPECT_EQ(std::count(gEvenementsExport.begin(), gEvenementsExport.end(), "fin"), 0);
        if (*c.Cle) {
            EXPECT_NE(e.TexteErreur().find(chemin.toStdString()), std::string::npos) << e.TexteErreur();
            EXPECT_EQ(e.TexteErreur(), FormaterTexte(TraduireCle(c.Cle), {chemin.toStdString()}));
        }
    }
}

TEST_F(ExportTexte, RemplacementGardeBakEtDroitsDuProprietaire) {
    // the dBase file replaced stays as ".BAK"; the text file replaced does not
    gValeursExport = {{"x", "y"}};
    const QString dbf = Chemin("EXP.DBF"), txt = Chemin("EXP.TXT");
    for (const QString& chemin : {dbf, txt}) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    TVyxFichierExport d;
    d.TypeFichier = 1;
    d.SetNomFichier(dbf.toStdString());
    Brancher(d, {4, 4});
    d.Exporter(0, 0);
    ASSERT_EQ(d.Erreur, ieTermine);
    EXPECT_EQ(Contenu(Chemin("EXP.BAK")), "ancien");
    FichierDBase lu;
    ASSERT_TRUE(lu.Ouvrir(dbf.toStdString())) << lu.Erreur();

    TVyxFichierExport t;
    t.Destination = 0;
    // Must be set before the export, which creates the new file; the permissions are then read
    // from the disk.
    t.ProprietaireSeul = true;
    t.SetNomFichier(txt.toStdString());
    t.SetSeparateur(";");
    Brancher(t, {4, 4});
    t.Exporter(0, 0);
    ASSERT_EQ(t.Erreur, ieTermine);
    EXPECT_EQ(Contenu(txt), "x;y\r\n");
    struct stat st;
    ASSERT_EQ(::stat(txt.toLocal8Bit().constData(), &st), 0);
    // The mask keeps the permission bits alone, as st_mode also carries the file type; 0600 is
    // read and write for the owner and nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::Files), (QStringList{"EXP.BAK", "EXP.DBF", "EXP.TXT"}));

    // a name taken by a folder: refused, the folder untouched
    QDir(dossier_.path()).mkdir("PRIS.TXT");
    // The component keeps its columns, separator and handlers from the previous export, so a new
    // name is enough and Brancher must not be called again.
    t.SetNomFichier(Chemin("PRIS.TXT").toStdString());
    t.Exporter(0, 0);
    EXPECT_EQ(t.Erreur, ieOuvertureImpossible);
    EXPECT_TRUE(QFileInfo(Chemin("PRIS.TXT")).isDir());
    EXPECT_NE(t.TexteErreur().find("PRIS.TXT"), std::string::npos);
}

} // namespace
} // namespace tvl
