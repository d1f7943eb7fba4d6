/*
 * Writes, lists and extracts zip archives, with Python's zipfile as the other party: it reads what
 * EcrireArchive produced and builds the damaged or hostile archives that the reader must refuse.
 * Refusals arrive as ErreurZip, whose code and entry name are checked, and the folders are then
 * inspected for changes or leftovers. Tests that touch files each work in a temporary folder of
 * their own. They need python3 on the path, and one of them forks a child.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/zip/Zip.h"

namespace fs = std::filesystem;
using tvl::zip::CodeZip;
using tvl::zip::ErreurZip;
using tvl::zip::EspaceLibreDossier;
using tvl::zip::LecteurArchive;

namespace {

// Replaces whatever the file held. The stream closes on return, so the contents are complete for
// an archive made right after.
void Ecrire(const std::string& chemin, const std::string& contenu) {
    std::ofstream f(chemin, std::ios::binary);
    f << contenu;
}

std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs a Python script (python3 -c) with the folder as its first argument; its exit code.
int Python(const std::string& script, const std::string& dossier) {
    // The script stands between the shell's single quotes, so it must contain none itself: its
    // Python strings use double quotes. std::system returns a wait status, where an exit code of 1
    // shows as 256 on Linux; callers compare with 0 only.
    const std::string cmd = "python3 -c '" + script + "' '" + dossier + "'";
    return std::system(cmd.c_str());
}

// The folder's files, names only.
std::vector<std::string> Fichiers(const std::string& dossier) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(dossier)) n.push_back(e.path().filename().string());
    // directory_iterator promises no order, and callers compare the whole list.
    std::sort(n.begin(), n.end());
    return n;
}

} // namespace

// Names are judged part by part: an empty, "." or ".." part is refused wherever it stands, even in
// "x/..", which would not leave the folder. A leading slash and a drive letter are refused as
// well.
TEST(Zip, NomsRefusesOuAcceptes) {
    struct Cas {
        const char* nom;
        bool sur;
    } cas[] = {
        {"College.TVL", true},          {"PHOTO/12/ELEVES/a.jpg", true}, {"Courrier/sous/l.rtf", true},
        {"../x", false},                {"/abs", false},                 {"C:/x", false},
        {"PHOTO/../../x", false},       {"a/./b", false},                {"", false},
        {"a//b", false},                {"x/..", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(tvl::zip::NomSur(c.nom), c.sur) << c.nom;
    // Normalising only turns backslashes into slashes; the drive or the ".." stays, so NomSur has
    // to be asked afterwards, on the result.
    EXPECT_EQ(tvl::zip::NormaliserNom("C:\\x"), "C:/x");
    EXPECT_FALSE(tvl::zip::NomSur(tvl::zip::NormaliserNom("..\\x")));
}

// What we write, Python's zipfile reads back whole, and we read it back too.
TEST(Zip, EcritureRelueParZipfile) {
    QTemporaryDir d;
    const std::string dos = d.path().toStdString();
    Ecrire(dos + "/a.TVL", std::string(100000, 'a'));
    Ecrire(dos + "/b.jpg", "photo");
    const std::string archive = dos + "/sortie.zip";
    // Starts at 0, so finding 1.0 afterwards proves that the callback ran and that its last call
    // reported completion.
    double dernier = 0;
    tvl::zip::EcrireArchive(archive, {{dos + "/a.TVL", "a.TVL"}, {dos + "/b.jpg", "PHOTO\\7\\ELEVES\\b.jpg"}},
                            [&](double f) { dernier = f; });
    EXPECT_DOUBLE_EQ(dernier, 1.0);
    // testzip reads each entry against its CRC and gives None when all match. The list shows the
    // order kept and the backslashes of the second name stored as slashes.
    EXPECT_EQ(Python("import zipfile,sys\n"
                     "z=zipfile.ZipFile(sys.argv[1]+\"/sortie.zip\")\n"
                     "assert z.testzip() is None\n"
                     "assert z.namelist()==[\"a.TVL\",\"PHOTO/7/ELEVES/b.jpg\"], z.namelist()\n"
                     "assert z.read(\"a.TVL\")==b\"a\"*100000\n",
                     dos),
              0);
    LecteurArchive l(archive);
    ASSERT_EQ(l.Entrees().size(), 2u);
    l.VerifierNoms();
    l.Extraire(l.Entrees()[1], dos + "/relu.jpg");
    EXPECT_EQ(Lire(dos + "/relu.jpg"), "photo");

    // No entry at all is still an archive.
    tvl::zip::EcrireArchive(dos + "/vide.zip", {});
    EXPECT_TRUE(LecteurArchive(dos + "/vide.zip").Entrees().empty());
}

// Accented names (1252 texts) come back as they went, and other tools read them as the user typed
// them; an unmarked name of an older archive is read byte for byte as 1252, a UTF-8 one converted.
TEST(Zip, NomsAccentues) {
    QTemporaryDir d;
    const std::string dos = d.path().toStdString();
    Ecrire(dos + "/f", "contenu");
    const std::string nom = "DocJoint/7/12/Mod\xE8le \xE9t\xE9 \x80.rtf";
    tvl::zip::EcrireArchive(dos + "/a.zip", {{dos + "/f", nom}});
    // zipfile reads a name without the UTF-8 flag as code page 437, where E8 would not give è. The
    // same script makes ancienne.zip: Séance gets the flag, being non-ASCII, while ModXle does
    // not. Its X is then replaced by the byte E8 in the local header and in the central directory;
    // the length is unchanged, so the archive's offsets stay right.
    EXPECT_EQ(Python("import zipfile,sys\n"
                     "z=zipfile.ZipFile(sys.argv[1]+\"/a.zip\")\n"
                     "assert z.namelist()==[\"DocJoint/7/12/Mod\\u00e8le \\u00e9t\\u00e9 \\u20ac.rtf\"], z.namelist()\n"
                     "z=zipfile.ZipFile(sys.argv[1]+\"/utf8.zip\",\"w\")\n"
                     "z.writestr(\"S\\u00e9ance.pdf\",b\"u\")\n"
                     "z.writestr(\"ModXle.rtf\",b\"v\")\n"
                     "z.close()\n"
                     "b=open(sys.argv[1]+\"/utf8.zip\",\"rb\").read().replace(b\"ModXle\",b\"Mod\\xe8le\")\n"
                     "open(sys.argv[1]+\"/ancienne.zip\",\"wb\").write(b)\n",
                     dos),
              0);
    LecteurArchive a(dos + "/a.zip");
    ASSERT_EQ(a.Entrees().size(), 1u);
    EXPECT_EQ(a.Entrees()[0].Nom, nom);
    a.Extraire(a.Entrees()[0], dos + "/relu");
    EXPECT_EQ(Lire(dos + "/relu"), "contenu");
    LecteurArchive b(dos + "/ancienne.zip");
    ASSERT_EQ(b.Entrees().size(), 2u);
    // UTF-8 C3 A9 becomes the one byte E9. The literal is split because the a of "ance" would
    // count as a hex digit.
    EXPECT_EQ(b.Entrees()[0].Nom, "S\xE9" "ance.pdf");
    EXPECT_EQ(b.Entrees()[1].Nom, "Mod\xE8le.rtf");
}

// A file that cannot be read leaves the previous archive as it was, and nothing beside it.
TEST(Zip, EchecEcritureGardeLAncienneArchive) {
    QTemporaryDir d;
    const std::string dos = d.path().toStdString();
    Ecrire(dos + "/a.TVL", "base");
    const std::string archive = dos + "/sortie.zip";
    tvl::zip::EcrireArchive(archive, {{dos + "/a.TVL", "a.TVL"}});
    const std::string avant = Lire(archive);
    try {
        // The first file is readable and the second absent, so the write fails after a valid entry
        // was given.
        tvl::zip::EcrireArchive(archive, {{dos + "/a.TVL", "a.TVL"}, {dos + "/absent.CMP", "absent.CMP"}});
        FAIL();
    } catch (const ErreurZip& e) {
        EXPECT_EQ(e.Code(), CodeZip::Lecture);
        // On a failed read the error names the path on disk; the extraction errors below name the
        // entry in the archive.
        EXPECT_EQ(e.Entree(), dos + "/absent.CMP");
    }
    EXPECT_EQ(Lire(archive), avant);
    // The exact list also rules out a temporary file left by the failed write.
    EXPECT_EQ(Fichiers(dos), (std::vector<std::string>{"a.TVL", "sortie.zip"}));
}

// A writer killed in the middle of the archive leaves the previous one whole.
TEST(Zip, EcrivainTueGardeLAncienneArchive) {
    QTemporaryDir d;
    const std::string dos = d.path().toStdString();
    std::string gros(2 << 20, '\0');
    // Varied bytes over 2 MiB; a run of zeros would compress to almost nothing.
    for (size_t i = 0; i < gros.size(); ++i) gros[i] = char((i * 2654435761u) >> 13);
    for (const char* n : {"/a.TVL", "/a.CMP", "/a.CMF", "/a.ADO"}) Ecrire(dos + n, gros);
    Ecrire(dos + "/b.TVL", "petit");
    const std::string archive = dos + "/sortie.zip";
    tvl::zip::EcrireArchive(archive, {{dos + "/b.TVL", "b.TVL"}});
    const std::string avant = Lire(archive);
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    // The child must never return from here: it would carry on with the test run and delete the
    // temporary folder the parent still uses. It ends by the signal or by _exit.
    if (fils == 0) {
        // libzip tells its progress entry by entry: the child dies with half of them written
        tvl::zip::EcrireArchive(archive, {{dos + "/a.TVL", "a.TVL"}, {dos + "/a.CMP", "a.CMP"}, {dos + "/a.CMF", "a.CMF"}, {dos + "/a.ADO", "a.ADO"}},
                                [](double f) {
            // With four equal files, progress by entry goes 0.25, 0.5, 0.75: the first is under
            // 0.3, the second kills. SIGKILL lets no destructor or handler run, so nothing can be
            // put right afterwards.
            if (f > 0.3 && f < 1) ::raise(SIGKILL);
        });
        ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
    // A child that was not killed in time ends through _exit(0) and stops the test here, since the
    // archive would then have been replaced normally.
    ASSERT_TRUE(WIFSIGNALED(statut));
    // Only the archive is compared, not the folder's list: a killed process has no chance to
    // remove its unfinished file.
    EXPECT_EQ(Lire(archive), avant);
    LecteurArchive l(archive);
    ASSERT_EQ(l.Entrees().size(), 1u);
    EXPECT_EQ(l.Entrees()[0].Nom, "b.TVL");
}

// Archives made by Python with hostile or damaged entries: refused, the entry named, nothing written.
TEST(Zip, ArchivesHostilesRefusees) {
    QTemporaryDir d;
    const std::string dos = d.path().toStdString();
    // Each nomN.zip holds a good entry first and the hostile one second. Entries are stored
    // uncompressed in the damaged archives, so crc.zip can have one content byte flipped in place.
    // The taille archives hold 10 bytes but declare 4294967280 or 20, the same lie in both headers
    // so that they agree. coupe.zip keeps only the first 60 bytes of nom0.zip and so loses its
    // central directory.
    ASSERT_EQ(Python("import zipfile,sys\n"
                     "d=sys.argv[1]\n"
                     "for i,n in enumerate([\"../x\",\"/abs\",\"C:\\\\x\",\"PHOTO/../../x\"]):\n"
                     "  z=zipfile.ZipFile(d+\"/nom%d.zip\"%i,\"w\")\n"
                     "  z.writestr(\"ok.TVL\",b\"base\")\n"
                     "  zi=zipfile.ZipInfo(\"x\"); zi.filename=n\n"
                     "  z.writestr(zi,b\"hostile\")\n"
                     "  z.close()\n"
                     "z=zipfile.ZipFile(d+\"/crc.zip\",\"w\",zipfile.ZIP_STORED)\n"
                     "z.writestr(\"a.TVL\",b\"abcdefghij\"*10)\n"
                     "z.close()\n"
                     "b=bytearray(open(d+\"/crc.zip\",\"rb\").read())\n"
                     "i=b.find(b\"abcdefghij\"); b[i+5]^=0xff\n"
                     "open(d+\"/crc.zip\",\"wb\").write(b)\n"
                     "z=zipfile.ZipFile(d+\"/taille.zip\",\"w\",zipfile.ZIP_STORED)\n"
                     "z.writestr(\"a.TVL\",b\"0123456789\")\n"
                     "z.close()\n"
                     "b=bytearray(open(d+\"/taille.zip\",\"rb\").read())\n"
                     "import struct\n"
                     "# declared sizes, local header then central directory\n"
                     "struct.pack_into(\"<I\",b,22,0xFFFFFFF0)\n"
                     "c=b.find(b\"PK\\x01\\x02\"); struct.pack_into(\"<I\",b,c+24,0xFFFFFFF0)\n"
                     "open(d+\"/taille.zip\",\"wb\").write(b)\n"
                     "z=zipfile.ZipFile(d+\"/taille20.zip\",\"w\",zipfile.ZIP_STORED)\n"
                     "z.writestr(\"a.TVL\",b\"0123456789\")\n"
                     "z.close()\n"
                     "b=bytearray(open(d+\"/taille20.zip\",\"rb\").read())\n"
                     "struct.pack_into(\"<I\",b,22,20)\n"
                     "c=b.find(b\"PK\\x01\\x02\"); struct.pack_into(\"<I\",b,c+24,20)\n"
                     "open(d+\"/taille20.zip\",\"wb\").write(b)\n"
                     "open(d+\"/coupe.zip\",\"wb\").write(open(d+\"/nom0.zip\",\"rb\").read()[:60])\n",
                     dos),
              0);
    const std::string sortie = dos + "/sortie";
    fs::create_directory(sortie);
    // The third name was written as C:\x; the reader reports it with a slash.
    const char* hostiles[] = {"../x", "/abs", "C:/x", "PHOTO/../../x"};
    for (int i = 0; i < 4; ++i) {
        // Opening and listing such an archive is allowed; the refusal comes from the calls below.
        LecteurArchive l(dos + "/nom" + std::to_string(i) + ".zip");
        try {
            l.VerifierNoms();
            ADD_FAILURE() << hostiles[i];
        } catch (const ErreurZip& e) {
            EXPECT_EQ(e.Code(), CodeZip::NomInterdit);
            EXPECT_EQ(e.Entree(), hostiles[i]);
        }
        // Entry 1 is the hostile one. Extraire refuses it by itself, even though the target path
        // given here is harmless, so the protection does not rest on VerifierNoms being called
        // first.
        EXPECT_THROW(l.Extraire(l.Entrees()[1], sortie + "/x"), ErreurZip);
    }
    {
        LecteurArchive l(dos + "/crc.zip");
        try {
            l.Extraire(l.Entrees()[0], sortie + "/a.TVL");
            ADD_FAILURE();
        } catch (const ErreurZip& e) {
            EXPECT_EQ(e.Code(), CodeZip::Crc);
            EXPECT_EQ(e.Entree(), "a.TVL");
        }
    }
    // A size that lies, never written: refused on the free space when the disk cannot hold what is
    // declared, else on reading less than declared; a small lie always on the reading.
    const int64_t libre = EspaceLibreDossier(sortie);
    const struct {
        const char* Archive;
        CodeZip Code;
    } tailles[] = {{"taille.zip", libre >= 0 && libre < int64_t(0xFFFFFFF0) ? CodeZip::EspaceInsuffisant : CodeZip::Crc},
                   {"taille20.zip", CodeZip::Crc}};
    for (const auto& t : tailles) {
        SCOPED_TRACE(t.Archive);
        try {
            LecteurArchive l(dos + "/" + t.Archive);
            l.Extraire(l.Entrees()[0], sortie + "/a.TVL");
            ADD_FAILURE();
        } catch (const ErreurZip& e) {
            EXPECT_EQ(e.Code(), t.Code) << e.what();
            EXPECT_EQ(e.Entree(), "a.TVL");
        }
    }
    // The constructor itself throws, for a cut archive as for an absent one: neither passes for an
    // empty archive.
    EXPECT_THROW(LecteurArchive(dos + "/coupe.zip"), ErreurZip);
    EXPECT_THROW(LecteurArchive(dos + "/absente.zip"), ErreurZip);
    // One check for all the refusals above, which extract into this folder: even the CRC failure,
    // found only once the content has been read, must leave no file.
    EXPECT_TRUE(Fichiers(sortie).empty());
    // From sortie, the entry "../x" would have landed here.
    EXPECT_FALSE(fs::exists(dos + "/x"));
}
