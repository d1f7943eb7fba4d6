// The letter folders beside a base and the letter document's files: names made never land on a
// file, stored names that leave the folders are refused before anything is opened, a header rewrite
// keeps the text, a pupil's archived letters follow his birth date, and two stations archiving at
// once each keep every letter.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <string>

#include "OriginauxEssai.h"
#include "basefile/FichiersAnnexes.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/ParametresSession.h"
#include "objectdb/Traduction.h"
#include "platform/rtf/Rtf.h"
#include "platform/windows/CodePages.h"
#include "recordstore/NetQa.h"
#include "stations/ProcessusStation.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

// Letters are saved, loaded, archived and corrupted on purpose, and the resulting bytes on disk
// are compared with what was written. The fixture points the global CheminBase into a fresh
// temporary directory and creates the letter folders there, so its tests depend on that global
// being set before any folder path is asked for. Tests that need a particular header or format
// version write the file themselves, then go through TTvlCourrier to read it. The document tests
// at the end need no base and work on a QTextDocument in memory. The last test leaves CheminBase
// alone and drives two separate station processes on one shared base.
class DossiersCourrierTest : public ::testing::Test {
protected:
    // The folder paths are derived from CheminBase, so it must be set before
    // InitialiserDossiersCourrier. Ecole.TVL itself is not created; only its path matters here.
    void SetUp() override {
        ancienne_ = CheminBase;
        CheminBase = dossier_.filePath("Ecole.TVL").toStdString();
        ASSERT_TRUE(InitialiserDossiersCourrier());
    }
    // GoogleTest runs this even when the assertion in SetUp fails, so the global does not leak
    // into the next test.
    void TearDown() override { CheminBase = ancienne_; }
    // The result of the read is dropped, so a failed read shows up only in what the caller
    // compares. Callers that take substr(400) need at least 400 bytes, otherwise std::string
    // throws out_of_range.
    std::string Lire(const std::string& chemin) {
        std::string o;
        LireFichierEntier(chemin, o);
        return o;
    }
    // GoogleTest builds a new fixture for each test, so each one starts with its own directory,
    // and archive numbers begin again at 1.
    QTemporaryDir dossier_;
    std::string ancienne_;
};

TEST_F(DossiersCourrierTest, LesDossiersSontACoteDeLaBase) {
    const std::string d = dossier_.path().toStdString();
    // The folder takes the base's file name with its extension replaced: Ecole.TVL gives
    // Ecole.Courriers, in the same directory.
    EXPECT_EQ(RepertoireCourrier(), d + "/Ecole.Courriers/Courrier/");
    EXPECT_EQ(RepertoireArchive(), d + "/Ecole.Courriers/Archive/");
    EXPECT_TRUE(QDir(QString::fromStdString(RepertoireCourrier())).exists());
    EXPECT_TRUE(QDir(QString::fromStdString(RepertoireArchive())).exists());
    // Nothing is written beside the program.
    EXPECT_NE(RepertoireCourrier().rfind(ObtenirRepertoireExecutable(), 0), 0u);
    // With no base open there is no folder to write to: the path must come back empty, and a save
    // must fail rather than fall back on the current directory.
    CheminBase.clear();
    EXPECT_EQ(RepertoireCourrier(), "");
    TTvlCourrier c;
    std::string nom = ".COU";
    EXPECT_FALSE(c.Sauver(nom, 255));
}

TEST_F(DossiersCourrierTest, UnNouveauModeleNeRemplaceJamaisUnFichier) {
    TTvlCourrier c;
    c.Entete.LibelleLettreType = "Convocation parents";
    c.DefinirRtf("{\\rtf1 un}");
    // A name holding only the extension asks Sauver to build one from LibelleLettreType. The
    // argument is also the output: it receives the name chosen.
    std::string premier = ".COU", second = ".COU";
    ASSERT_TRUE(c.Sauver(premier, 255)) << c.DerniereErreur();
    EXPECT_EQ(premier, "Convocation parents.COU");
    c.DefinirRtf("{\\rtf1 deux}");
    // Same label, but the first file exists, so a suffix is added before the extension instead of
    // replacing it.
    ASSERT_TRUE(c.Sauver(second, 255));
    EXPECT_EQ(second, "Convocation parents-1.COU");
    // The header takes the first 400 bytes of the file and the RTF starts right after it. The
    // first letter must still hold its own text after the second save.
    EXPECT_EQ(Lire(RepertoireCourrier() + premier).substr(400), "{\\rtf1 un}");
    // A name that does not fit is refused, not cut.
    std::string court = ".COU";
    // The limit is the longest name the caller can store. "Convocation parents.COU" already has 23
    // characters, so 10 cannot hold it, and the argument must be left as it was.
    EXPECT_FALSE(c.Sauver(court, 10));
    EXPECT_EQ(court, ".COU");

    // Saved again under its own name: replaced in place, version 9, address converted.
    c.Entete.Version = 8;
    c.Entete.AdresseConvertie = 0;
    // premier now holds a full name, so this save goes to that existing file. The document's
    // current text is the second one, which is why "deux" is expected below.
    ASSERT_TRUE(c.Sauver(premier, 255));
    const LectureCourrier l = LireOctetsCourrier(Lire(RepertoireCourrier() + premier));
    ASSERT_TRUE(l);
    EXPECT_EQ(l.VersionLue, 9);
    EXPECT_EQ(l.Entete.AdresseConvertie, 1);
    EXPECT_EQ(l.Rtf, "{\\rtf1 deux}");
}

TEST_F(DossiersCourrierTest, LesNomsQuiSortentDesDossiersSontRefuses) {
    // A file outside the folders that a forged stored name would reach.
    const std::string dehors = dossier_.filePath("secret.COU").toStdString();
    {
        TTvlCourrier c;
        c.DefinirRtf("{\\rtf1 x}");
        // The target is a well-formed letter, so a refusal below comes from its name and not from
        // unreadable contents.
        ASSERT_TRUE(RemplacerFichier(dehors, EcrireEnteteCourrier(c.Entete) + c.Rtf()));
    }
    // From the Courrier folder, "../../secret.COU" climbs through Ecole.Courriers to the temporary
    // directory, where the file really exists. The others try a detour through a valid folder, an
    // absolute path, the archive extension, a backslash separator, a missing extension, and an
    // .ACO name that is not a number.
    for (const std::string nom : {"../../secret.COU", "../Courrier/../../secret.COU", "/etc/passwd", "../../secret.ACO",
                                  "..\\secret.COU", "secret", "x.ACO"}) {
        SCOPED_TRACE(nom);
        TTvlCourrier c;
        EXPECT_FALSE(c.Charger(nom, false));
        EXPECT_NE(c.DerniereErreur().find(nom), std::string::npos) << "the refusal names the file";
        EXPECT_FALSE(SupprimerFichierCourrier(nom));
        EXPECT_FALSE(c.SauverEntete(nom));
        // Sauver takes its name by non-const reference, so it needs a copy of the loop's constant.
        std::string n = nom;
        EXPECT_FALSE(c.Sauver(n, 255));
    }
    // The file is still there after the delete attempts above, so none of the names that point at
    // it got through.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dehors)));
}

TEST_F(DossiersCourrierTest, UnFichierCoupeEstRefuseEnFrancais) {
    TTvlCourrier modele;
    modele.DefinirRtf("{\\rtf1 x}");
    const std::string octets = EcrireEnteteCourrier(modele.Entete) + modele.Rtf();
    // 300 bytes end inside the 400-byte header, so not even the header can be read whole.
    ASSERT_TRUE(RemplacerFichier(RepertoireCourrier() + "Coupe.COU", octets.substr(0, 300)));
    TTvlCourrier c(nullptr, true);
    EXPECT_FALSE(c.Charger("Coupe.COU", false));
    EXPECT_EQ(c.DerniereErreur(), TraduireCle("EcnCourrierFichierTronque") + " Coupe.COU");
    EXPECT_NE(c.DerniereErreur().find("tronqu"), std::string::npos) << "a French text, not its key";
    EXPECT_FALSE(c.Charger("Absent.COU", false));
}

TEST_F(DossiersCourrierTest, ArchivesNumeroteesParCategorieEtEnteteReecritSeul) {
    TTvlCourrier c;
    c.DefinirRtf("{\\rtf1 lettre}");
    std::string a, b, p;
    ASSERT_TRUE(c.Archiver(0, 2, a));
    ASSERT_TRUE(c.Archiver(5, 0, b));
    // Category 11 goes to the .ACP series, which counts separately: it starts at 1 although two
    // .ACO files already exist.
    ASSERT_TRUE(c.Archiver(11, 0, p));
    EXPECT_EQ(a, "00000001.ACO");
    EXPECT_EQ(b, "00000002.ACO");
    EXPECT_EQ(p, "00000001.ACP");
    EXPECT_EQ(c.Entete.NumeroDestinataire, 2) << "a recipient 0 keeps the one before";

    TTvlCourrier lu;
    ASSERT_TRUE(lu.Charger(a, false));
    EXPECT_EQ(lu.Entete.NumeroDestinataire, 2);
    // The test never sets a date on the letter, so the value read back was filled in on the way to
    // the archive.
    EXPECT_GT(lu.Entete.DateCourrier, 40000);
    lu.Entete.NomEleve = "NOUVEAU";
    ASSERT_TRUE(lu.SauverEntete(a));
    const std::string apres = Lire(RepertoireArchive() + a);
    // Only the header was given to SauverEntete; everything from byte 400 on must come through
    // unchanged.
    EXPECT_EQ(apres.substr(400), "{\\rtf1 lettre}");
    EXPECT_EQ(LireOctetsCourrier(apres).Entete.NomEleve, "NOUVEAU");
    EXPECT_TRUE(SupprimerFichierCourrier(a));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(RepertoireArchive() + a)));
    // Numbers below the highest are not given again.
    std::string d;
    // File 1 is gone but 2 remains, so the next number is 3. A freed number that came back could
    // make an old reference point to a different letter.
    ASSERT_TRUE(c.Archiver(0, 0, d));
    EXPECT_EQ(d, "00000003.ACO");
}

// The setting of the absences' options decides whether a letter sent is kept as a file.
TEST_F(DossiersCourrierTest, SansArchivageAucunFichierNEstGarde) {
    // The setting is global, so results are kept in variables and checked only after it is
    // restored; a failing ASSERT in between would return early and leave it changed for later
    // tests.
    const uint8_t avant = Configuration.ArchiverCourriers;
    TTvlCourrier c;
    c.DefinirRtf("{\\rtf1 lettre}");
    // Starts non-empty so that the check for "" proves Archiver cleared it. An empty name with a
    // true result means the letter was accepted but no file was kept.
    std::string n = "reste";
    Configuration.ArchiverCourriers = 0;
    const bool fait = c.Archiver(0, 1, n);
    const QStringList apres = QDir(QString::fromStdString(RepertoireArchive())).entryList(QDir::Files);
    Configuration.ArchiverCourriers = 1;
    std::string garde;
    const bool ensuite = c.Archiver(0, 1, garde);
    Configuration.ArchiverCourriers = avant;
    EXPECT_TRUE(fait);
    EXPECT_EQ(n, "");
    EXPECT_TRUE(apres.isEmpty()) << apres.join(' ').toStdString();
    ASSERT_TRUE(ensuite);
    EXPECT_EQ(garde, "00000001.ACO") << "the number not taken while archiving was off";
}

TEST_F(DossiersCourrierTest, UnEnTeteNEstPasReecritSurUnAncienFormat) {
    // The old header is built by hand: the version is in byte 0 and the category in byte 361.
    std::string v8(400, '\0');
    v8[0] = 8;
    v8[361] = 3;
    v8 += "{\\rtf1 x}";
    ASSERT_TRUE(RemplacerFichier(RepertoireCourrier() + "Ancien.COU", v8));
    TTvlCourrier c;
    ASSERT_TRUE(c.Charger("Ancien.COU", false));
    // Version 8 numbered the categories differently: the stored 3 is read as 8. The header in
    // memory therefore no longer matches the bytes on disk.
    EXPECT_EQ(c.Entete.Categorie, 8);
    // Written as version 9 over a version 8 file, the category would be shifted again at the next load.
    EXPECT_FALSE(c.SauverEntete("Ancien.COU"));
    // The refusal must come before any write, so the file is compared byte for byte.
    EXPECT_EQ(Lire(RepertoireCourrier() + "Ancien.COU"), v8);
}

TEST_F(DossiersCourrierTest, UneConversionEnAttenteNEstPasPerdueParUnEnregistrement) {
    // A current-format file in category 11 whose address mark is still 0 while its text holds the
    // old token, so a conversion is due. The RTF escapes \'ab and \'bb are the guillemets around
    // the token.
    std::string v9(400, '\0');
    v9[0] = 9;
    v9[361] = 11;
    v9 += "{\\rtf1 \\'abAdrProfesseur\\'bb}";
    ASSERT_TRUE(RemplacerFichier(RepertoireCourrier() + "Prof.COU", v9));
    TTvlCourrier c;
    ASSERT_TRUE(c.Charger("Prof.COU", false));
    // This TTvlCourrier is built without the second constructor argument used where Editeur() is
    // read, and here the conversion stays pending after the load instead of being carried out.
    EXPECT_EQ(c.ConversionEnAttente(), ConversionCourrier::JetonsAdresse);
    std::string nom = "Prof.COU";
    EXPECT_FALSE(c.Sauver(nom, 255));
    EXPECT_EQ(Lire(RepertoireCourrier() + "Prof.COU"), v9) << "never marked converted while its token is still there";
}

// A file of that version and category whose text is the RTF given, written into the letter folder.
void EcrireModele(const std::string& nom, int32_t version, uint8_t categorie, int32_t adresseConvertie, const std::string& rtfTexte) {
    EnteteCourrier e;
    e.Version = version;
    e.AdresseConvertie = adresseConvertie;
    e.Categorie = categorie;
    e.LibelleLettreType = "Modele";
    std::string o = EcrireEnteteCourrier(e);
    // Version 7 files carry 20 more bytes between the header and the text, so their RTF starts at
    // 420 instead of 400.
    if (version == 7) o += std::string(20, '\0');
    // A fatal assertion in a helper leaves only the helper: the calling test goes on and then
    // fails at its load.
    ASSERT_TRUE(RemplacerFichier(RepertoireCourrier() + nom, o + rtfTexte));
}

TEST_F(DossiersCourrierTest, LesAnciensJetonsConvertisALaLectureEtMarquesALEnregistrement) {
    EcrireModele("Prof.COU", 9, 11, 0, "{\\rtf1\\ansi\\ansicpg1252 Monsieur \\'abAdrProfesseur\\'bb\\par}");
    TTvlCourrier c(nullptr, true);
    // The mark is 0 and the category 11, so the load itself replaces the token in the editor. The
    // file on disk is untouched until Sauver.
    ASSERT_TRUE(c.Charger("Prof.COU", false)) << c.DerniereErreur();
    const QString texte = c.Editeur()->toPlainText();
    EXPECT_TRUE(texte.contains(QString(QChar(0xAB)) + "AdrLigne1Prof" + QChar(0xBB))) << texte.toStdString();
    EXPECT_FALSE(texte.contains("AdrProfesseur"));
    EXPECT_EQ(c.Entete.LettreTypeUtilisateur, 1);
    std::string nom = "Prof.COU";
    ASSERT_TRUE(c.Sauver(nom, 255)) << c.DerniereErreur();
    TTvlCourrier relu(nullptr, true);
    ASSERT_TRUE(relu.Charger("Prof.COU", false));
    EXPECT_EQ(relu.Entete.AdresseConvertie, 1);
    // The second load sees the mark at 1 and must not convert again; equal text shows that the
    // save and the reload changed nothing.
    EXPECT_EQ(relu.Editeur()->toPlainText(), texte) << "converted once, read back as saved";

    // A version 7 template gets its window-envelope address where its token was.
    EcrireModele("Vieux.COU", 7, 0, 0, "{\\rtf1\\ansi \\'abAdresse auto.\\'bbMadame\\par}");
    TTvlCourrier v(nullptr, true);
    ASSERT_TRUE(v.Charger("Vieux.COU", false)) << v.DerniereErreur();
    EXPECT_TRUE(v.Editeur()->toPlainText().contains(QString(QChar(0xAB)) + "AdrLigne1Resp." + QChar(0xBB)));
    EXPECT_FALSE(v.Editeur()->toPlainText().contains("Adresse auto."));
}

TEST_F(DossiersCourrierTest, UnTexteRefuseParLeLecteurRtfNommeLeFichier) {
    // The braces balance, so the nesting depth is what gets this one refused. The next file is the
    // opposite case: shallow, but with two groups never closed.
    EcrireModele("Profond.COU", 9, 0, 1, "{\\rtf1 " + std::string(10000, '{') + "x" + std::string(10000, '}') + "}");
    EcrireModele("Coupe.COU", 9, 0, 1, "{\\rtf1 {\\b gras");
    for (const std::string nom : {"Profond.COU", "Coupe.COU"}) {
        TTvlCourrier c(nullptr, true);
        EXPECT_FALSE(c.Charger(nom, false)) << nom;
        // rfind with position 0 tests only the start of the string, so the message must begin with
        // the translated text and the file name.
        EXPECT_EQ(c.DerniereErreur().rfind(TraduireCle("EcnCourrierTexteRefuse") + " " + nom + " ", 0), 0u) << c.DerniereErreur();
        EXPECT_NE(c.DerniereErreur().find("RTF"), std::string::npos) << "the reader's French reason follows";
    }
}

// Only the three fields that identify a pupil in the archives are filled; the rest stay
// value-initialised.
Eleve EleveEssai(const std::string& nom, const std::string& prenom, double naissance) {
    Eleve e{};
    e.Nom.Affecter(nom);
    e.Prenom.Affecter(prenom);
    e.DateNaissance = naissance;
    return e;
}

TEST_F(DossiersCourrierTest, LaDateDeNaissanceChangeeSuitDansLesArchives) {
    // EXPECT is used inside because a fatal ASSERT needs a function returning void, and this
    // lambda returns the archive's name.
    auto archiver = [](const std::string& nom, double naissance, uint8_t categorie) {
        TTvlCourrier c;
        c.Entete.NomEleve = nom;
        // The literal is split because a hex escape takes every hex digit that follows: "\xE9a"
        // would be read as one escape too large for a char.
        c.Entete.PrenomEleve = "L\xE9" "a";
        c.Entete.DateNaissanceEleve = naissance;
        c.DefinirRtf("{\\rtf1 " + nom + "}");
        std::string n;
        EXPECT_TRUE(c.Archiver(categorie, 1, n));
        return n;
    };
    // Four letters that each differ from the pupil's in at most one respect: his own, a namesake
    // born on another day, another name with the same birth date, and his name on a category 11
    // letter.
    const std::string sienne = archiver("DUPONT", 36526, 0);
    const std::string homonyme = archiver("DUPONT", 36000, 0);
    const std::string autre = archiver("DURAND", 36526, 0);
    const std::string professeur = archiver("DUPONT", 36526, 11);
    // A file of the folder whose name is not an archive's is never opened.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(RepertoireArchive() + sienne), QString::fromStdString(RepertoireArchive() + "copie.ACO")));

    const Eleve avant = EleveEssai("DUPONT", "L\xE9" "a", 36526), apres = EleveEssai("DUPONT", "L\xE9" "a", 36530);
    // Through the screens' slot, as the pupil's file calls it.
    CommunicationEcrans.ActualiserCourriersArchivesEleve(avant, apres);
    // Reads the header from disk each time, so the checks see what was really written.
    auto naissance = [&](const std::string& n) { return LireOctetsCourrier(Lire(RepertoireArchive() + n)).Entete.DateNaissanceEleve; };
    EXPECT_EQ(naissance(sienne), 36530);
    EXPECT_EQ(naissance(homonyme), 36000);
    EXPECT_EQ(naissance(autre), 36526);
    EXPECT_EQ(naissance(professeur), 36526) << "only the letters about pupils";
    EXPECT_EQ(naissance("copie.ACO"), 36526);
    EXPECT_EQ(Lire(RepertoireArchive() + sienne).substr(400), "{\\rtf1 DUPONT}");
    // The call returns how many archives it changed. copie.ACO still holds the old date, so 0 also
    // confirms that it was skipped because of its name.
    EXPECT_EQ(MettreAJourElevesDansArchives(avant, apres), 0) << "nothing left with the old date";
}

TEST_F(DossiersCourrierTest, LesOriginauxManquantsSontCopiesSansRienEcraser) {
    essai::OriginauxEssai dossierOriginaux;
    const QString originaux = QString::fromStdString(RepertoireOriginaux());
    const QString o1 = originaux + "EssaiOriginalUn.COU", o2 = originaux + "EssaiOriginalDeux.COU";
    ASSERT_TRUE(RemplacerFichier(o1.toStdString(), "original un"));
    ASSERT_TRUE(RemplacerFichier(o2.toStdString(), "original deux"));
    ASSERT_TRUE(RemplacerFichier(RepertoireCourrier() + "EssaiOriginalDeux.COU", "du lycee"));
    // SetUp already ran this once, before the originals were written. The second call shows that
    // it can be repeated: it adds the missing file and leaves the existing one alone.
    const bool fait = InitialiserDossiersCourrier();
    // Both files are read before the restore below, which overwrites the second one.
    const std::string un = Lire(RepertoireCourrier() + "EssaiOriginalUn.COU"), deux = Lire(RepertoireCourrier() + "EssaiOriginalDeux.COU");
    // Restored on demand: the original over the school's file, the original kept.
    const bool restaure = RestaurerFichierLettreType("EssaiOriginalDeux.COU");
    const std::string deuxRestaure = Lire(RepertoireCourrier() + "EssaiOriginalDeux.COU");
    const bool sansOriginal = RestaurerFichierLettreType("SansOriginal.COU");
    EXPECT_TRUE(fait);
    EXPECT_EQ(un, "original un");
    EXPECT_EQ(deux, "du lycee");
    EXPECT_TRUE(restaure);
    EXPECT_EQ(deuxRestaure, "original deux");
    EXPECT_FALSE(sansOriginal);
}

TEST(DocumentCourrier, JetonsDAdresseConvertisParCategorie) {
    const QString ab = QChar(0xAB), bb = QChar(0xBB);
    // Tokens are written between guillemets, and the conversion must match the whole of it,
    // closing mark included.
    auto j = [&](const char* n) { return ab + n + bb; };
    const struct {
        uint8_t categorie;
        QString avant;
        QString apres;
    } cas[] = {
        {11, "A " + j("AdrProfesseur") + " B",
         "A " + j("AdrLigne1Prof") + "\n " + j("AdrLigne2Prof") + "\n " + j("AdrLigne3Prof") + " " + j("AdrLigne4Prof") + " B"},
        {12, j("AdrResp."),
         j("AdrLigne1Resp.") + "\n " + j("AdrLigne2Resp.") + "\n " + j("AdrLigne3Resp.") + " " + j("AdrLigne4Resp.") + "\n " +
             j("CodePostalResp.") + "\n " + j("VilleResp.")},
        {17, j("AdrPrsn"), j("AdrLigne1Prsn") + "\n " + j("AdrLigne2Prsn") + "\n " + j("AdrLigne3Prsn") + " " + j("AdrLigne4Prsn")},
        // Another category's token, or one spelt otherwise, stays as typed.
        {11, j("AdrResp."), j("AdrResp.")},
        {0, j("AdrProfesseur"), j("AdrProfesseur")},
        {11, j("adrprofesseur"), j("adrprofesseur")},
    };
    for (const auto& c : cas) {
        QTextDocument d;
        d.setPlainText(c.avant);
        ConvertirJetonsAdresseDocument(d, c.categorie);
        // toPlainText gives a newline for each line break, so the expected strings also fix where
        // the address is split and the space that starts each new line.
        EXPECT_EQ(d.toPlainText(), c.apres) << int(c.categorie) << " " << c.avant.toStdString();
    }
    // Both occurrences, and a value holding its own token does not loop.
    QTextDocument d;
    // Two tokens in one paragraph: a replacement that stopped after the first would leave a count
    // of 1.
    d.setPlainText(j("AdrPrsn") + " " + j("AdrPrsn"));
    ConvertirJetonsAdresseDocument(d, 17);
    EXPECT_EQ(d.toPlainText().count(j("AdrLigne1Prsn")), 2);
}

TEST(DocumentCourrier, AdresseAutoEnHautAQuatreCentimetresQuaranteDeux) {
    QTextDocument d;
    // The token sits in the middle of a sentence, so the test also shows how the text on both
    // sides is joined once it is removed.
    d.setPlainText(QString("Madame, ") + QChar(0xAB) + "Adresse auto." + QChar(0xBB) + "Monsieur");
    rtf::PageRtf page;
    page.MargeGauche = 6803; // 12 cm
    page.MargeHaut = 1701;   // 3 cm
    rtf::DefinirPage(d, page);
    ASSERT_TRUE(RemplacerAdresseAutoDocument(d));
    // The margins above the window envelope's are brought to it, smaller ones kept.
    EXPECT_EQ(rtf::LirePage(d).MargeGauche, 6180);
    // The left margin was larger than its limit and came down from 6803 to 6180; the top one,
    // 1701, was already below its own and stays.
    EXPECT_EQ(rtf::LirePage(d).MargeHaut, 1701);
    // (2506 - 1701) / 229.6: three lines down to the address, its four lines, five blank ones, the text.
    QStringList blocs = d.toPlainText().split('\n');
    // 805 / 229.6 is about 3.5 and is cut down to 3 lines. With the address, the blanks and the
    // text that makes 13 blocks, so the letter's text is block 12.
    ASSERT_EQ(blocs.size(), 3 + 4 + 5 + 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(blocs[i], " ");
    EXPECT_EQ(blocs[3], "\t" + QString(QChar(0xAB)) + "CivResp." + QChar(0xBB) + " " + QChar(0xAB) + "NomFamResp." + QChar(0xBB) + " " +
                            QChar(0xAB) + QString::fromUtf8("PrénomResp.") + QChar(0xBB));
    EXPECT_EQ(blocs[6], "\t" + QString(QChar(0xAB)) + "CodePostalResp." + QChar(0xBB) + " " + QChar(0xAB) + "VilleResp." + QChar(0xBB));
    EXPECT_EQ(blocs[12], "Madame, Monsieur");
    const QTextBlock adresse = d.findBlockByNumber(3);
    ASSERT_EQ(adresse.blockFormat().tabPositions().size(), 1);
    // Qt stores the tab in pixels; at 96 per inch one pixel is 15 twips. The tab covers the 11
    // twips left between the margin and the address position, with a tolerance of 1 for rounding.
    EXPECT_NEAR(adresse.blockFormat().tabPositions()[0].position * 15, 6191 - 6180, 1);
    EXPECT_EQ(adresse.begin().fragment().charFormat().fontPointSize(), 10);
    // Without the token, nothing moves.
    QTextDocument sans;
    sans.setPlainText("Madame");
    EXPECT_FALSE(RemplacerAdresseAutoDocument(sans));
    EXPECT_EQ(sans.toPlainText(), "Madame");
}

TEST(DossiersCourrierStations, DeuxPostesArchivantEnMemeTempsGardentChaqueLettre) {
    QTemporaryDir dossier;
    const std::string base = dossier.filePath("Ecole.TVL").toStdString();
    // Two real processes, since threads in one process would share memory and would not test what
    // protects the numbering between stations.
    tvl::test::ProcessusStation a(TVL_STATION_COURRIERS), b(TVL_STATION_COURRIERS);
    ASSERT_EQ(a.Demander("base " + base), "ok");
    ASSERT_EQ(b.Demander("base " + base), "ok");
    // Both orders are sent before either answer is read, so the two stations can work at the same
    // time. Waiting for the first answer here would run them one after the other.
    a.Envoyer("archiver A 60");
    b.Envoyer("archiver B 60");
    EXPECT_EQ(a.Lire(), "60");
    EXPECT_EQ(b.Lire(), "60");
    const QDir archive(dossier.filePath("Ecole.Courriers/Archive"));
    // Hidden files are listed too, so a temporary or lock file left behind would make the count
    // exceed 120.
    const QStringList fichiers = archive.entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(fichiers.size(), 120) << "nothing left beside, nothing overwritten";
    QSet<QString> lettres;
    for (const QString& f : fichiers) {
        EXPECT_TRUE(EstNomArchiveCourrier(f.toStdString())) << f.toStdString();
        std::string o;
        ASSERT_TRUE(LireFichierEntier(archive.filePath(f).toStdString(), o));
        const LectureCourrier l = LireOctetsCourrier(o);
        ASSERT_TRUE(l) << f.toStdString();
        // A set drops duplicates: 120 entries from 120 files means that no letter was written
        // twice in place of another.
        lettres.insert(QString::fromStdString(l.Entete.NomEleve + l.Entete.PrenomEleve));
        // The text repeats the names in the header, so a file mixing one letter's header with
        // another's text would be caught.
        EXPECT_EQ(l.Rtf, "{\\rtf1 " + l.Entete.NomEleve + l.Entete.PrenomEleve + "}");
    }
    EXPECT_EQ(lettres.size(), 120) << "each letter of each station is there once";
    // With 120 files numbered from 1, the last number is 120 when neither station wasted one.
    EXPECT_TRUE(archive.exists("00000120.ACO"));
}

} // namespace
} // namespace tvl
