// Hostile files of the pupils extract read through the real import base while a school base is open:
// each refusal with its exact message and place, the reading stopped before the next file, the school
// base's files byte for byte as they were, no temporary folder left; and the two encodings that are
// read (UTF-16 with its mark, ISO-8859-15) handing their texts over in the program's 1252.
#include <gtest/gtest.h>
#include "UtilisateursEssai.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <optional>
#include <sys/inotify.h>
#include <unistd.h>

#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "imports/eleves/BaseDbXMLSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "objectdb/ProprietesPubliees.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

// The folder of the complete sample extract, given by the build. Its files are read from there or
// copied in shortened form, and not modified.
const std::string kFixtureHostile = TVL_SOURCE_DONNEES_ELEVES;

// The real import base, with files chosen by the test instead of a user. Construction leaves every
// kind unselected, and Choisir then enables one with its path, so a reading covers just the files
// a test names.
class TBaseHostileEssai : public TBaseDbXMLSconet {
public:
    TBaseHostileEssai() {
        InitialiserBaseDbXMLSconet();
        // TraceContient depends on these traces to tell which files were reached.
        AvecTraces = true;
        CreerFichiersEtTables();
        // The file entries exist once CreerFichiersEtTables has run, so deselecting them has to
        // come after it.
        for (auto& f : Fichiers) f->Selectionne = false;
    }
    // With both folder methods overridden, the test neither depends on a remembered folder nor
    // changes it.
    void LireDossier(std::string& dossier) override { dossier.clear(); }
    void EcrireDossier(const std::string&) override {}
    void Choisir(const std::string& racine, const std::string& chemin) {
        TFichierXML* f = FichierDeRacine(racine);
        ASSERT_NE(f, nullptr) << racine;
        f->Chemin = chemin;
        f->Selectionne = true;
    }
    // Despite the parameter's name, the text may be anywhere in a line. Trace lines are in 1252
    // and are converted, since the sources of these tests are in UTF-8.
    bool TraceContient(const std::string& debut) const {
        for (const std::string& l : LignesTrace())
            if (win::Cp1252ToUtf8(l).find(debut) != std::string::npos) return true;
        return false;
    }
};

// Every file under a folder, with its bytes.
std::map<std::string, QByteArray> EmpreinteHostile(const QString& dossier) {
    // Keys are full paths and hidden files are included, so an added, removed, renamed or altered
    // file each makes two maps differ.
    std::map<std::string, QByteArray> e;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        e[f.fileName().toStdString()] = f.readAll();
    }
    return e;
}

std::string EcrireHostile(const QTemporaryDir& d, const std::string& nom, const std::string& octets) {
    const std::string chemin = d.filePath(QString::fromStdString(nom)).toStdString();
    // The length is passed explicitly, so zero bytes inside the content are written too. The
    // temporary stream closes at the end of the statement, and the file is complete before its
    // path is returned.
    std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return chemin;
}

std::string LireHostile(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Both labels used, "VmHWM:" and "VmRSS:", are six characters long, which is what substr(6)
// removes; stoll then skips the blanks and stops before the unit. The result is in kB, or -1 when
// no line starts with the label.
int64_t StatutKioHostile(const char* champ) {
    std::ifstream status("/proc/self/status");
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.rfind(champ, 0) == 0) return std::stoll(ligne.substr(6));
    return -1;
}

// Starts with the mark FF FE, then writes each unit low byte first: U+0152 becomes 52 01. Another
// byte order would contradict the mark.
std::string Utf16Hostile(const std::u16string& texte) {
    std::string o = "\xFF\xFE";
    for (char16_t c : texte) {
        o += char(c & 0xFF);
        o += char(c >> 8);
    }
    return o;
}

const std::string kEnteteHostile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BEE_ELEVES>\n"
    "<PARAMETRES><UAJ>0990001X</UAJ><DATE_EXPORT>03/09/2026</DATE_EXPORT></PARAMETRES>\n";

class ExtraitElevesHostile : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourDonnees> gardeDonnees{CoquilleDonnees};
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<OuverturePourChargement> gardeChargement{OuvertureChargement};
    essai::GardeCrochet<OuverturePourEcriture> gardeEcriture{OuvertureEcriture};
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    std::vector<std::string> messages;
    QString dossierBase;
    uint32_t eleves = 0;

    // A school base with one pupil, saved, then opened again: the base the program has open while
    // the extract is read.
    void SetUp() override {
        // Messages are kept for the failure reports and answered as if acknowledged, so nothing
        // waits for a user.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("DURAND");
        e.Prenom.Affecter("Paul");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        dossierBase = dossier.filePath("base");
        QDir().mkpath(dossierBase);
        const std::string chemin = dossierBase.toStdString() + "/Ecole.TVL";
        // The two answers below are set after this call, so they are the ones in force whatever it
        // installs. The path is captured by value because the hook outlives this method's local
        // variable.
        InstallerCrochetsFichiers();
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        ASSERT_TRUE(EnregistrerBaseSous({})) << (messages.empty() ? "" : messages.back());
        // Closing and opening again gives a base that comes from its file on disk. The supervisor
        // is connected again before the opening.
        FermerBase();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
        eleves = UniteEleves().Compter();
        ASSERT_EQ(eleves, 1u);
    }
    void TearDown() override {
        // The base may be missing here, because TearDown also runs when SetUp stopped at a failed
        // assertion.
        if (BaseChargee()) FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }

    // Reads the file as the given kind, the fixture's guardians file after it; a temporary folder
    // (with a folder inside) is registered as an extracted archive would be. Checks what every
    // reading must leave as it was, and gives the status.
    std::unique_ptr<TErreurStatut> Lire(TBaseHostileEssai& base, const std::string& racine, const std::string& chemin,
                                        const std::string& nom) {
        // Taken before the reading and compared after it. The pupil count checks the open base in
        // memory in the same way, since a change there might not have reached the disk.
        const auto avant = EmpreinteHostile(dossierBase);
        base.Choisir(racine, chemin);
        // The guardians file is the witness: its name in the trace means that reading went on to
        // the next file. It is not added when it is itself the kind under test.
        if (racine != "BEE_RESPONSABLES") base.Choisir("BEE_RESPONSABLES", kFixtureHostile + "/Responsables.xml");
        const QString temporaire = dossier.filePath("extrait");
        QDir().mkpath(temporaire + "/sous");
        base.AjouterDossierTemporaire(temporaire.toStdString());
        bool abandon = false;
        // The returned status belongs to the caller, and a null pointer means that everything was
        // read.
        std::unique_ptr<TErreurStatut> s(base.LireFichiers(abandon));
        // Compared inside EXPECT_TRUE so that a difference does not print the whole contents of
        // the base files.
        EXPECT_TRUE(EmpreinteHostile(dossierBase) == avant) << nom << " : les fichiers de la base ont changé";
        EXPECT_EQ(UniteEleves().Compter(), eleves) << nom;
        EXPECT_FALSE(QFile::exists(temporaire)) << nom;
        EXPECT_TRUE(base.DossiersTemporaires().empty()) << nom;
        return s;
    }
    void Refuse(TBaseHostileEssai& base, const std::unique_ptr<TErreurStatut>& s, const std::string& message,
                const std::string& nom) {
        // A null status would mean the file was accepted; stopping here avoids reading a message
        // from it.
        ASSERT_NE(s, nullptr) << nom;
        EXPECT_EQ(win::Cp1252ToUtf8(s->GetMessage()), message) << nom;
        EXPECT_EQ(s->Statut, TErreurStatut::kErreur) << nom;
        EXPECT_FALSE(base.TraceContient("Responsables.xml")) << nom << " : le fichier suivant a été lu";
    }
};

TEST_F(ExtraitElevesHostile, EachHostileFileIsRefusedWithItsPlaceAndTheBaseStaysAsItWas) {
    const std::string laughs =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE BEE_ELEVES [\n"
        " <!ENTITY lol \"lol\">\n"
        " <!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
        " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
        " <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
        "]>\n"
        "<BEE_ELEVES>&lol4;</BEE_ELEVES>\n";
    std::string profond = kEnteteHostile + "<DONNEES>\n";
    // With BEE_ELEVES and DONNEES as the first two levels, the thirty-first A is the thirty-third.
    // Its tag ends at column 93 (31 times 3), hence the expected column 94 and the limit of 32.
    for (int i = 0; i < 10000; ++i) profond += "<A>";
    const std::string date = "<DATE_EXPORT>03/09/2026</DATE_EXPORT>";
    // Places fall just after the tag that shows the error: "<ELEVES></ELEVE>" is 16 characters, so
    // column 17. An invalid byte is placed on itself: 20 characters of tags, then "Ch", put E9 at
    // column 23. The binary case gives its length, 10, because its zero bytes would otherwise end
    // the text.
    struct {
        const char* nom;
        std::string racine, octets, message;
    } cas[] = {
        {"mal formé", "BEE_ELEVES", kEnteteHostile + "<DONNEES>\n<ELEVES></ELEVE>\n</DONNEES>\n</BEE_ELEVES>\n",
         "h.xml est corrompu (ligne 5, colonne 17) : le XML est mal formé"},
        {"vide", "BEE_ELEVES", "", "h.xml est corrompu (ligne 1, colonne 1) : le fichier est vide"},
        {"binaire", "BEE_ELEVES", std::string("PK\x03\x04\x14\0\0\0\x08\0", 10),
         "h.xml est corrompu (ligne 1, colonne 2) : le XML est mal formé"},
        {"entités imbriquées", "BEE_ELEVES", laughs,
         "h.xml est corrompu (ligne 7, colonne 3) : une déclaration de type de document n'est pas admise"},
        {"10 000 éléments imbriqués", "BEE_ELEVES", profond,
         "h.xml est corrompu (ligne 5, colonne 94) : plus de 32 niveaux d'éléments imbriqués"},
        {"UTF-8 déclaré sur du Latin-1", "BEE_ELEVES", kEnteteHostile + "<DONNEES>\n<ELEVES><ELEVE><NOM>Ch\xE9rif</NOM>",
         "h.xml est corrompu (ligne 5, colonne 23) : octet invalide pour le codage UTF-8"},
        {"codage inconnu", "BEE_ELEVES", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?>\n<BEE_ELEVES/>\n",
         "h.xml est corrompu (ligne 1, colonne 1) : codage KOI8-R inconnu"},
        {"sans PARAMETRES", "BEE_ELEVES", "<?xml version=\"1.0\"?>\n<BEE_ELEVES>\n<DONNEES/>\n</BEE_ELEVES>\n",
         "h.xml est corrompu (ligne 4, colonne 14) : l'élément PARAMETRES manque"},
        {"sans UAJ", "BEE_ELEVES", "<BEE_ELEVES>\n<PARAMETRES>\n" + date + "\n</PARAMETRES>\n</BEE_ELEVES>\n",
         "h.xml est corrompu (ligne 4, colonne 14) : l'élément UAJ manque dans PARAMETRES"},
        {"sans DATE_EXPORT", "BEE_NOMENCLATURES",
         "<BEE_NOMENCLATURES>\n<PARAMETRES>\n<UAJ>0990001X</UAJ>\n</PARAMETRES>\n</BEE_NOMENCLATURES>\n",
         "h.xml est corrompu (ligne 4, colonne 14) : l'élément DATE_EXPORT manque dans PARAMETRES"},
        {"DATE_EXPORT vide", "BEE_STRUCTURES",
         "<BEE_STRUCTURES><PARAMETRES UAJ=\"0990001X\"><DATE_EXPORT/></PARAMETRES></BEE_STRUCTURES>",
         "h.xml est corrompu (ligne 1, colonne 71) : l'élément DATE_EXPORT manque dans PARAMETRES"},
    };
    for (const auto& c : cas) {
        // A new folder and a new import base for each case, so no table, trace or selection
        // carries over from the previous one.
        QTemporaryDir d;
        TBaseHostileEssai base;
        std::unique_ptr<TErreurStatut> s = Lire(base, c.racine, EcrireHostile(d, "h.xml", c.octets), c.nom);
        Refuse(base, s, c.message, c.nom);
    }
}

// The fixture's files cut at every tenth of their length: refused where the bytes stop (or, when the
// cut splits a character, at that character), whatever the kind.
TEST_F(ExtraitElevesHostile, TheFixtureCutAtEveryTenthIsRefusedWhereItStops) {
    for (const auto& [nom, racine] : {std::pair{"Geographie.xml", "BEE_GEOGRAPHIQUE"}, std::pair{"Commun.xml", "BEE_COMMUN"},
                                      std::pair{"Nomenclatures.xml", "BEE_NOMENCLATURES"}, std::pair{"Etablissements.xml", "BEE_ETABLISSEMENTS"},
                                      std::pair{"Structures.xml", "BEE_STRUCTURES"}, std::pair{"Eleves.xml", "BEE_ELEVES"},
                                      std::pair{"Responsables.xml", "BEE_RESPONSABLES"}}) {
        const std::string octets = LireHostile(kFixtureHostile + "/" + nom);
        const bool utf8 = octets.find("UTF-8") != std::string::npos;
        for (int dixieme = 1; dixieme < 10; ++dixieme) {
            // Multiplying before dividing keeps the cut close to the true tenth: 1005 bytes at
            // 3/10 gives 301, not 300.
            const std::string coupe = octets.substr(0, octets.size() * size_t(dixieme) / 10);
            const std::string cas = std::string(nom) + " " + std::to_string(dixieme) + "/10";
            // The place of the end: its line, and its column counted in characters.
            const size_t debutLigne = coupe.rfind('\n') == std::string::npos ? 0 : coupe.rfind('\n') + 1;
            const int ligne = 1 + int(std::count(coupe.begin(), coupe.end(), '\n'));
            int colonne = 1;
            size_t dernier = coupe.size(); // start of the last character of the line, if any
            // In UTF-8 a byte of the form 10xxxxxx continues a character and does not advance the
            // column; in the other encoding each byte counts. The column ends one past the last
            // character, and stays 1 when the cut falls right after a line break.
            for (size_t i = debutLigne; i < coupe.size(); ++i)
                if (!utf8 || (uint8_t(coupe[i]) & 0xC0) != 0x80) {
                    ++colonne;
                    dernier = i;
                }
            const uint8_t tete = dernier < coupe.size() ? uint8_t(coupe[dernier]) : 0;
            // The first byte of a UTF-8 character tells its length. If an accented e, C3 A9, is
            // cut after C3, one byte remains where two are needed, and the error is placed on that
            // character, one column before the end.
            const size_t longueur = tete >= 0xF0 ? 4 : tete >= 0xE0 ? 3 : tete >= 0xC0 ? 2 : 1;
            std::string message;
            if (utf8 && dernier < coupe.size() && coupe.size() - dernier < longueur)
                message = "h.xml est corrompu (ligne " + std::to_string(ligne) + ", colonne " + std::to_string(colonne - 1) +
                          ") : octet invalide pour le codage UTF-8";
            else
                message = "h.xml est corrompu (ligne " + std::to_string(ligne) + ", colonne " + std::to_string(colonne) +
                          ") : le fichier s'arrête avant la fin du document";
            QTemporaryDir d;
            TBaseHostileEssai base;
            std::unique_ptr<TErreurStatut> s = Lire(base, racine, EcrireHostile(d, "h.xml", coupe), cas);
            // No file follows the guardians in this case, so the check that the next one was not
            // read does not apply.
            if (std::string(racine) == "BEE_RESPONSABLES") {
                ASSERT_NE(s, nullptr) << cas;
                EXPECT_EQ(win::Cp1252ToUtf8(s->GetMessage()), message) << cas;
            } else {
                Refuse(base, s, message, cas);
            }
        }
    }
}

// The external subset and an external entity name files of this machine: the refusal comes before
// either is opened, which the kernel's open notifications prove.
TEST_F(ExtraitElevesHostile, AnEntityNamingALocalFileIsRefusedWithoutOpeningIt) {
    QTemporaryDir d;
    const std::string dtd = EcrireHostile(d, "secret.dtd", "<!ENTITY y \"z\">");
    const std::string secret = EcrireHostile(d, "secret.txt", "mot de passe");
    const std::string chemin = EcrireHostile(
        d, "h.xml",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE BEE_ELEVES SYSTEM \"" + dtd + "\" [\n <!ENTITY x SYSTEM \"file://" + secret +
            "\">\n]>\n<BEE_ELEVES><PARAMETRES><UAJ>&x;&y;</UAJ></PARAMETRES></BEE_ELEVES>\n");
    // Non-blocking, so that reading with no event returns -1 at once instead of waiting. The
    // watches are set after the files are written, which keeps the test's own writing out of the
    // count.
    const int fd = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(fd, 0);
    ASSERT_GE(inotify_add_watch(fd, dtd.c_str(), IN_OPEN | IN_ACCESS), 0);
    ASSERT_GE(inotify_add_watch(fd, secret.c_str(), IN_OPEN | IN_ACCESS), 0);
    TBaseHostileEssai base;
    std::unique_ptr<TErreurStatut> s = Lire(base, "BEE_ELEVES", chemin, "entité externe");
    Refuse(base, s, "h.xml est corrompu (ligne 4, colonne 3) : une déclaration de type de document n'est pas admise",
           "entité externe");
    char evenements[4096];
    // A silent watch proves nothing by itself. The test therefore opens one of the files just
    // after this, and the next read must see that event.
    EXPECT_LT(read(fd, evenements, sizeof evenements), 0) << "un fichier nommé a été ouvert";
    { std::ifstream ouvrir(secret); }
    EXPECT_GT(read(fd, evenements, sizeof evenements), 0) << "la surveillance ne voit rien";
    close(fd);
}

// A 100 MB attribute is refused once 1 Mio of it is read, in bounded memory.
TEST_F(ExtraitElevesHostile, AHundredMegabyteAttributeIsRefusedInBoundedMemory) {
    QTemporaryDir d;
    const std::string chemin = d.filePath("h.xml").toStdString();
    {
        std::ofstream out(chemin, std::ios::binary);
        out << kEnteteHostile << "<DONNEES>\n<ELEVES>\n<ELEVE NOM=\"";
        // One block of 1 MiB written a hundred times makes the large attribute without holding it
        // in the test's memory, which would blur the measurement.
        const std::string bloc(1 << 20, 'x');
        for (int i = 0; i < 100; ++i) out.write(bloc.data(), static_cast<std::streamsize>(bloc.size()));
        out << "\"/>\n</ELEVES>\n</DONNEES>\n</BEE_ELEVES>\n";
    }
    TBaseHostileEssai base;
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    // Writing 5 to clear_refs makes Linux bring the peak, VmHWM, back to the current resident
    // size. Without that, an earlier peak could hide the growth caused by this reading.
    const int64_t avant = StatutKioHostile("VmHWM:");
    // Confirms the reset: the peak must be within 4096 kB, or 4 MiB, of the resident size.
    ASSERT_LT(avant - StatutKioHostile("VmRSS:"), 4096) << "la crête n'a pas été remise à zéro";
    std::unique_ptr<TErreurStatut> s = Lire(base, "BEE_ELEVES", chemin, "attribut de 100 Mo");
    // The values are in kB, so the bound is 16 MiB; holding the whole attribute would go well past
    // it.
    EXPECT_LT(StatutKioHostile("VmHWM:") - avant, 16 * 1024) << "la crête a grandi de plus de 16 Mio";
    Refuse(base, s, "h.xml est corrompu (ligne 6, colonne 1) : une balise ou un texte dépasse 1 Mio", "attribut de 100 Mo");
}

// Both encodings are read, "€" and "Œ" reaching the staging table as the program's 1252 has them.
TEST_F(ExtraitElevesHostile, Utf16WithItsMarkAndIso885915AreRead) {
    const std::u16string utf16 =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<BEE_NOMENCLATURES>\n"
        u"<PARAMETRES><UAJ>0990001X</UAJ><DATE_EXPORT>03/09/2026</DATE_EXPORT></PARAMETRES>\n"
        u"<DONNEES><MATIERES><MATIERE CODE_MATIERE=\"1\"><LIBELLE_LONG>\u0152UVRES \u00C0 5 \u20AC</LIBELLE_LONG>"
        u"</MATIERE></MATIERES></DONNEES>\n</BEE_NOMENCLATURES>\n";
    // In this encoding BC is the OE ligature and A4 the euro sign, both with other meanings in
    // ISO-8859-1; C0 is the same in both.
    const std::string latin9 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<BEE_NOMENCLATURES>\n"
        "<PARAMETRES><UAJ>0990001X</UAJ><DATE_EXPORT>03/09/2026</DATE_EXPORT></PARAMETRES>\n"
        "<DONNEES><MATIERES><MATIERE CODE_MATIERE=\"1\"><LIBELLE_LONG>\xBCUVRES \xC0 5 \xA4</LIBELLE_LONG>"
        "</MATIERE></MATIERES></DONNEES>\n</BEE_NOMENCLATURES>\n";
    for (const auto& [nom, octets] : {std::pair{"UTF-16", Utf16Hostile(utf16)}, std::pair{"ISO-8859-15", latin9}}) {
        QTemporaryDir d;
        TBaseHostileEssai base;
        std::unique_ptr<TErreurStatut> s = Lire(base, "BEE_NOMENCLATURES", EcrireHostile(d, "h.xml", octets), nom);
        ASSERT_EQ(s, nullptr) << nom << " : " << s->GetMessage();
        // Seeing the guardians file in the trace shows that an accepted file lets the reading
        // continue, the opposite of what Refuse checks.
        EXPECT_TRUE(base.TraceContient("Responsables.xml")) << nom;
        TTable* t = base.TableDeClasse(TArticleDbSconetBEENomencMatiere::Classe());
        ASSERT_NE(t, nullptr);
        const uint32_t n = t->NumeroEnPosition(1, 0);
        ASSERT_NE(n, kIndiceArticleNul) << nom;
        // The article obtained here is given back by Relacher once its text has been compared.
        TArticle* a = t->ArticleDeNumero(n, true);
        int32_t colonne = -1;
        // The column is found by its published name, so the test does not depend on its rank.
        for (const TInfoPropriete* i : ProprietesPubliees(t->ClasseArticle))
            if (std::string(i->Nom) == "LibelleLong") colonne = i->Indice;
        // In 1252 the ligature is 8C and the euro sign 80, while C0 is unchanged; both encodings
        // must arrive at these same bytes.
        EXPECT_EQ(a->GetString(colonne), "\x8CUVRES \xC0 5 \x80") << nom;
        a->Relacher();
        // No second position: the single MATIERE of the file gave a single record.
        EXPECT_EQ(t->NumeroEnPosition(2, 0), kIndiceArticleNul) << nom;
    }
}

} // namespace
} // namespace tvl
