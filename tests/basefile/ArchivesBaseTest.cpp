#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GardesPorts.h"
#include "basefile/ArchivesBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/zip/Zip.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "tables/CrochetsTables.h"
#include "tables/emploidutemps/DossierDocumentsJoints.h"
#include "tables/EtatBase.h"
#include "tables/web/TvlCategories.h"

using namespace tvl;

namespace {

void Ecrire(const QString& chemin, const QByteArray& contenu) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(contenu);
}

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Every file under the folder, relative, sorted.
QStringList Arbre(const QString& dossier) {
    QStringList r;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) r << QDir(dossier).relativeFilePath(it.next());
    r.sort();
    return r;
}

// Python's zipfile: the archive's names, one a line, or the script's own work.
std::string Python(const std::string& script, const QString& dossier) {
    const std::string cmd = "python3 -c '" + script + "' '" + dossier.toStdString() + "'";
    std::string sortie;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char b[4096];
        for (size_t n; (n = fread(b, 1, sizeof b, p)) > 0;) sortie.append(b, n);
        if (pclose(p) != 0) sortie += "ECHEC";
    }
    return sortie;
}

class Archives : public ::testing::Test {
public:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    QTemporaryDir dossier;
    QString bases, donnees;
    std::vector<std::string> messages;
    std::string ancienDonnees;
    std::optional<std::string> fichierChoisi, enregistrementChoisi;
    std::optional<ChoixNomArchive> nomChoisi;
    bool confirmer = true;

    void SetUp() override {
        bases = dossier.path() + "/bases";
        donnees = dossier.path() + "/donnees";
        QDir().mkpath(bases);
        QDir().mkpath(donnees);
        if (const char* d = std::getenv("TAVELIN_DATA_DIR")) ancienDonnees = d;
        setenv("TAVELIN_DATA_DIR", donnees.toUtf8().constData(), 1);
        InitialiserOuvertureBase();
        CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
        NomConnexion = "POSTE";
        CodeUtilisateurCourant = "ENS";
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.DemanderConfirmation = [this](const std::string& t) {
            messages.push_back(t);
            return confirmer;
        };
        CoquilleDonnees.AfficherMessage = ControlesDonnees.AfficherMessage;
        CoquilleDonnees.ChoisirFichier = [this](const std::string&, const std::string&, const std::string&) { return fichierChoisi; };
        CoquilleDonnees.ChoisirEnregistrement = [this](const std::string&, const std::string&, const std::string&, const std::string&) {
            return enregistrementChoisi;
        };
        CoquilleDonnees.ChoisirNomArchive = [this](const std::string&, const std::string&, const std::string&, const std::string&) {
            return nomChoisi;
        };
    }
    void TearDown() override {
        FermerBase();
        ReinitialiserEtatBase();
        InitialiserOuvertureBase();
        setenv("TAVELIN_DATA_DIR", ancienDonnees.c_str(), 1);
    }
    std::string Base(const std::string& nom) const { return (bases + "/").toStdString() + nom; }
    bool Creer(const std::string& chemin) {
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        return EnregistrerNouvelleBaseSous(false, true);
    }
    // The base College, closed, with its extras in the data folder; its identifier.
    uint16_t PreparerCollege() {
        EXPECT_TRUE(Creer(Base("College.TVL")));
        const uint16_t id = Entete.IdentifiantBase;
        FermerBase();
        const QString i = QString::number(id);
        Ecrire(donnees + "/PHOTO/" + i + "/ELEVES/e1.jpg", "eleve");
        Ecrire(donnees + "/PHOTO/" + i + "/ENSEIGNANTS/p1.jpg", "prof");
        Ecrire(donnees + "/Courrier/modele.rtf", "modele");
        Ecrire(donnees + "/Courrier/sous/autre.rtf", "autre");
        // the documents' older place, which nothing reads any more
        Ecrire(donnees + "/DocJoint/" + i + "/12/ancien.pdf", "ancien");
        Ecrire(bases + "/College.DocJoint/12/Cours.pdf", kCours);
        Ecrire(bases + "/College.DocJoint/15/" + kPlan, "plan");
        Ecrire(bases + "/College.SPR", "spr");
        return id;
    }
    static inline const QByteArray kCours{"%PDF\0\x01\xff\r\n", 9};
    static inline const QString kPlan = QString::fromUtf8("Plan de s\u00e9ance~1A2B3C4D.odt");
    // The base N, made and closed in the folder a restore goes to, and its identifier.
    QString Sortie() const { return dossier.path() + "/rest"; }
    uint16_t CreerN() {
        QDir().mkpath(Sortie());
        EXPECT_TRUE(Creer((Sortie() + "/N.TVL").toStdString()));
        const uint16_t id = Entete.IdentifiantBase;
        FermerBase();
        return id;
    }
    bool Archiver(const std::string& archive, std::array<bool, 4> options) {
        fichierChoisi = Base("College.TVL");
        nomChoisi = ChoixNomArchive{archive, options};
        return TraiterArchiveBase(1, false);
    }
    std::string Noms(const QString& archive) {
        return Python("import zipfile,sys\n"
                      "z=zipfile.ZipFile(sys.argv[1])\n"
                      "assert z.testzip() is None\n"
                      "print(\" \".join(z.namelist()))\n",
                      archive);
    }
};

} // namespace

TEST(NomsArchive, ParDefaut) {
    EXPECT_EQ(NomArchiveParDefaut("/b/College.TVL"), "/b/College(TVL).zip");
    EXPECT_EQ(NomBaseRestaureeParDefaut("/b/College(TVL).zip"), "/b/College(TVL)" + TraduireCle("EcnZipArchive") + "tvl");
    std::string s;
    SousDossierPhoto("PHOTO\\12\\x.jpg", s);
    EXPECT_EQ(s, "12/");
    SousDossierPhoto("PHOTO/x.jpg", s);
    EXPECT_EQ(s, "");
}

// No box ticked: the base's own files only, at the archive's root, ".USR" left out; ".zip" added
// to a name typed without it.
// The news categories' pictures of a base lie beside its file, named after it, as its attached
// documents do, whatever base is open: two copies holding the same identifier keep their own.
TEST_F(Archives, ImagesDesCategoriesACoteDuFichierDeLaBase) {
    for (const std::string nom : {"College.TVL", "Lycee.TVL"}) {
        ASSERT_TRUE(Creer(Base(nom)));
        std::string images;
        DossierImagesCategoriesBase(images);
        const QFileInfo base(QString::fromStdString(Base(nom)));
        EXPECT_EQ(QDir::cleanPath(QString::fromStdString(images)).toStdString(),
                  QDir::cleanPath(base.absolutePath() + "/" + base.completeBaseName() + ".CategoriesActualites").toStdString())
            << nom;
        FermerBase();
    }
}

TEST_F(Archives, SansOptionLesFichiersDeLaBaseSeuls) {
    PreparerCollege();
    ASSERT_TRUE(Archiver(Base("sortie"), {}));
    const QString archive = bases + "/sortie.zip";
    ASSERT_TRUE(QFile::exists(archive));
    const std::string noms = Noms(archive);
    EXPECT_EQ(noms.rfind("College.TVL College.CMP College.CMF ", 0), 0u) << noms;
    EXPECT_NE(noms.find("College.ADO"), std::string::npos);
    EXPECT_NE(noms.find("College.SPR"), std::string::npos);
    EXPECT_EQ(noms.find("USR"), std::string::npos);
    EXPECT_EQ(noms.find('/'), std::string::npos) << noms;
    EXPECT_TRUE(messages.empty()) << messages.front();

    // A name ending in ".ZIP" stays as it is.
    ASSERT_TRUE(Archiver(Base("Autre.ZIP"), {}));
    EXPECT_TRUE(QFile::exists(bases + "/Autre.ZIP"));
}

// Each box adds its own folder; the documents come only with the fourth; a missing folder adds
// nothing, not even an empty folder entry.
TEST_F(Archives, OptionsEtDossiersAbsents) {
    const QString i = QString::number(PreparerCollege());
    QDir(donnees + "/PHOTO/" + i + "/ENSEIGNANTS").removeRecursively();
    ASSERT_TRUE(Archiver(Base("a.zip"), {true, false, true, false}));
    EXPECT_EQ(Noms(bases + "/a.zip").find("PHOTO/" + i.toStdString() + "/ELEVES/e1.jpg") != std::string::npos, true);
    const std::string a = Noms(bases + "/a.zip");
    EXPECT_EQ(a.find("ENSEIGNANTS"), std::string::npos);
    EXPECT_EQ(a.find("Courrier"), std::string::npos);
    EXPECT_EQ(a.find("DocJoint"), std::string::npos);
    EXPECT_EQ(a.find("Archive/"), std::string::npos);
    ASSERT_TRUE(Archiver(Base("b.zip"), {false, true, false, true}));
    const std::string b = Noms(bases + "/b.zip");
    EXPECT_NE(b.find("Courrier/modele.rtf"), std::string::npos);
    EXPECT_NE(b.find("Courrier/sous/autre.rtf"), std::string::npos);
    // the documents beside the base, under the number's root; none from the older place
    EXPECT_NE(b.find("DocJoint/" + i.toStdString() + "/12/Cours.pdf"), std::string::npos) << b;
    EXPECT_NE(b.find("DocJoint/" + i.toStdString() + "/15/Plan de s"), std::string::npos) << b;
    EXPECT_EQ(b.find("ancien.pdf"), std::string::npos) << b;
    EXPECT_EQ(b.find("PHOTO"), std::string::npos);
    // the box ticked for a base without documents: no entry for them, nothing said
    ASSERT_TRUE(QDir(bases + "/College.DocJoint").removeRecursively());
    ASSERT_TRUE(Archiver(Base("c.zip"), {false, false, false, true}));
    EXPECT_EQ(Noms(bases + "/c.zip").find("DocJoint"), std::string::npos) << Noms(bases + "/c.zip");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Refusing to overwrite an archive ends the command with the archive as it was; accepting
// replaces it once the new one is whole.
TEST_F(Archives, ArchiveExistante) {
    PreparerCollege();
    Ecrire(bases + "/a.zip", "ancienne");
    confirmer = false;
    EXPECT_FALSE(Archiver(Base("a.zip"), {}));
    EXPECT_EQ(Lire(bases + "/a.zip"), "ancienne");
    confirmer = true;
    EXPECT_TRUE(Archiver(Base("a.zip"), {}));
    EXPECT_NE(Lire(bases + "/a.zip"), "ancienne");
}

// An archive of L restored into N: every file of L under the name N, the extras into the data
// folder by their first folder, whatever the words further in their names; the base opens.
TEST_F(Archives, RestaurationSousUnAutreNom) {
    const uint16_t id = PreparerCollege();
    ASSERT_TRUE(Archiver(Base("c.zip"), {true, true, false, true}));
    QDir(donnees).removeRecursively();
    QDir().mkpath(donnees);
    const QString sortie = dossier.path() + "/rest";
    QDir().mkpath(sortie);
    fichierChoisi = Base("c.zip");
    enregistrementChoisi = (sortie + "/Nouvelle.TVL").toStdString();
    ASSERT_TRUE(TraiterArchiveBase(0, false));
    EXPECT_EQ(TravailArchivage.Resultat, (sortie + "/Nouvelle.TVL").toStdString());
    const QStringList rest = Arbre(sortie);
    EXPECT_TRUE(rest.contains("Nouvelle.TVL") && rest.contains("Nouvelle.ADO") && rest.contains("Nouvelle.SPR")) << rest.join(' ').toStdString();
    EXPECT_TRUE(rest.filter("College").isEmpty());
    EXPECT_EQ(rest.filter(".DocJoint/"), (QStringList{"Nouvelle.DocJoint/12/Cours.pdf", "Nouvelle.DocJoint/15/" + kPlan}));
    const QString i = QString::number(id);
    EXPECT_EQ(Arbre(donnees), (QStringList{"Courrier/autre.rtf", "Courrier/modele.rtf", "PHOTO/" + i + "/ELEVES/e1.jpg",
                                           "PHOTO/" + i + "/ENSEIGNANTS/p1.jpg"}));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(OuvrirBase(TravailArchivage.Resultat, false));
    EXPECT_EQ(Entete.IdentifiantBase, id);
    // where the open base's documents are looked for
    EXPECT_EQ(Lire(QString::fromStdString(win::NativePath(RepertoireDocumentsJointsBaseCourante(12) + "Cours.pdf"))), kCours);
    EXPECT_EQ(Lire(QString::fromStdString(win::NativePath(RepertoireDocumentsJointsBaseCourante(15))) + kPlan), "plan");
}

// Restored over a base with documents of its own: the archive's take the place of those of the
// same name, the others stay. An older archive's documents, under a number of another base, go
// into the restored base's folder, none into the data folder.
TEST_F(Archives, DocumentsRestauresDansLeDossierDeLaBase) {
    PreparerCollege();
    ASSERT_TRUE(Archiver(Base("c.zip"), {false, false, false, true}));
    CreerN();
    Ecrire(Sortie() + "/N.DocJoint/12/Cours.pdf", "de N");
    Ecrire(Sortie() + "/N.DocJoint/12/Autre.pdf", "garde");
    ChoisirBaseDecompactee(Base("c.zip"));
    TravailArchivage.BaseRestauree = (Sortie() + "/N.TVL").toStdString();
    ASSERT_TRUE(ExecuterArchivage(0));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(Arbre(Sortie() + "/N.DocJoint"), (QStringList{"12/Autre.pdf", "12/Cours.pdf", "15/" + kPlan}));
    EXPECT_EQ(Lire(Sortie() + "/N.DocJoint/12/Cours.pdf"), kCours);
    EXPECT_EQ(Lire(Sortie() + "/N.DocJoint/12/Autre.pdf"), "garde");
    EXPECT_EQ(Lire(Sortie() + "/N.DocJoint/15/" + kPlan), "plan");
    EXPECT_FALSE(QDir(Sortie()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').contains(".restauration"));

    ASSERT_EQ(Python("import zipfile,sys\n"
                     "z=zipfile.ZipFile(sys.argv[1]+\"/vieille.zip\",\"w\")\n"
                     "z.writestr(\"L.TVL\",b\"base\")\n"
                     "z.writestr(\"DocJoint/4321/\",b\"\")\n"
                     "z.writestr(\"DocJoint/4321/7/\",b\"\")\n"
                     "z.writestr(\"DocJoint/4321/7/Vieux.pdf\",b\"vieux\\x00\")\n",
                     bases),
              "");
    const QString autre = dossier.path() + "/autre";
    QDir().mkpath(autre);
    ChoisirBaseDecompactee(Base("vieille.zip"));
    TravailArchivage.BaseRestauree = (autre + "/M.TVL").toStdString();
    ASSERT_TRUE(ExecuterArchivage(0));
    EXPECT_EQ(Arbre(autre).filter("DocJoint"), QStringList{"M.DocJoint/7/Vieux.pdf"});
    EXPECT_EQ(Lire(autre + "/M.DocJoint/7/Vieux.pdf"), QByteArray("vieux\0", 6));
    // a folder named 4321, not a random base identifier that holds those digits
    const QStringList arbre = Arbre(donnees);
    EXPECT_TRUE(arbre.filter(QRegularExpression("(^|/)4321(/|$)")).isEmpty()) << arbre.join(' ').toStdString();
}

// Entries classed by their first folder: a base named Archive2024 stays a base file, a photo of
// the older layout goes under ELEVES.
TEST_F(Archives, ClassementParPremierDossier) {
    ASSERT_EQ(Python("import zipfile,sys\n"
                     "z=zipfile.ZipFile(sys.argv[1]+\"/vieille.zip\",\"w\")\n"
                     "z.writestr(\"Archive2024.TVL\",b\"base\")\n"
                     "z.writestr(\"PHOTO\\\\x.jpg\",b\"p0\")\n"
                     "z.writestr(\"PHOTO/12/y.jpg\",b\"p1\")\n"
                     "z.writestr(\"Archive/sous/lettre.rtf\",b\"l\")\n"
                     "z.writestr(\"courrier/m.rtf\",b\"m\")\n",
                     bases),
              "");
    ChoisirBaseDecompactee(Base("vieille.zip"));
    TravailArchivage.BaseRestauree = Base("N.TVL");
    ASSERT_TRUE(ExecuterArchivage(0));
    EXPECT_EQ(Lire(bases + "/N.TVL"), "base");
    EXPECT_EQ(Arbre(donnees), (QStringList{"Archive/lettre.rtf", "Courrier/m.rtf", "PHOTO/12/ELEVES/y.jpg", "PHOTO/ELEVES/x.jpg"}));
}

// Hostile or damaged archives: refused with the entry named, and nothing written anywhere.
TEST_F(Archives, ArchivesHostilesRefusees) {
    ASSERT_EQ(Python("import zipfile,sys,struct\n"
                     "d=sys.argv[1]\n"
                     "for i,n in enumerate([\"../x\",\"/abs\",\"C:\\\\x\",\"PHOTO/../../x\"]):\n"
                     "  z=zipfile.ZipFile(d+\"/h%d.zip\"%i,\"w\")\n"
                     "  z.writestr(\"L.TVL\",b\"base\")\n"
                     "  zi=zipfile.ZipInfo(\"x\"); zi.filename=n\n"
                     "  z.writestr(zi,b\"hostile\")\n"
                     "  z.close()\n"
                     "z=zipfile.ZipFile(d+\"/h4.zip\",\"w\",zipfile.ZIP_STORED)\n"
                     "z.writestr(\"L.TVL\",b\"base\")\n"
                     "z.writestr(\"L.ADO\",b\"abcdefghij\"*10)\n"
                     "z.close()\n"
                     "b=bytearray(open(d+\"/h4.zip\",\"rb\").read()); i=b.find(b\"abcdefghij\"); b[i+3]^=0xff\n"
                     "open(d+\"/h4.zip\",\"wb\").write(b)\n"
                     "z=zipfile.ZipFile(d+\"/h5.zip\",\"w\",zipfile.ZIP_STORED)\n"
                     "z.writestr(\"L.TVL\",b\"base\")\n"
                     "z.writestr(\"L.ADO\",b\"0123456789\")\n"
                     "z.close()\n"
                     "b=bytearray(open(d+\"/h5.zip\",\"rb\").read())\n"
                     "l=b.find(b\"PK\\x03\\x04\",10); struct.pack_into(\"<I\",b,l+22,0xFFFFFFF0)\n"
                     "c=b.rfind(b\"PK\\x01\\x02\"); struct.pack_into(\"<I\",b,c+24,0xFFFFFFF0)\n"
                     "open(d+\"/h5.zip\",\"wb\").write(b)\n"
                     "open(d+\"/h6.zip\",\"wb\").write(open(d+\"/h0.zip\",\"rb\").read()[:70])\n",
                     bases),
              "");
    const QString sortie = dossier.path() + "/rest";
    QDir().mkpath(sortie);
    Ecrire(sortie + "/N.TVL", "precedente");
    // the lying size may already be refused when the archive is opened: no entry to name then
    const char* entrees[] = {"../x", "/abs", "C:/x", "PHOTO/../../x", "L.ADO", "", ""};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        messages.clear();
        ChoisirBaseDecompactee(Base("h" + std::to_string(i) + ".zip"));
        TravailArchivage.BaseRestauree = (sortie + "/N.TVL").toStdString();
        EXPECT_FALSE(ExecuterArchivage(0));
        EXPECT_TRUE(TravailArchivage.Resultat.empty());
        ASSERT_EQ(messages.size(), 1u);
        if (*entrees[i]) { EXPECT_NE(messages[0].find(entrees[i]), std::string::npos) << messages[0]; }
        EXPECT_EQ(Arbre(sortie), QStringList{"N.TVL"});
        EXPECT_EQ(Lire(sortie + "/N.TVL"), "precedente");
        EXPECT_TRUE(Arbre(donnees).isEmpty());
        EXPECT_FALSE(QFile::exists(dossier.path() + "/x"));
    }
}

// A target base held open by another program is not replaced, and no folder is left for the
// photos it would have restored.
TEST_F(Archives, CibleEnUsageRefusee) {
    PreparerCollege();
    ASSERT_TRUE(Archiver(Base("c.zip"), {true, false, false, false}));
    ASSERT_TRUE(QDir(donnees + "/PHOTO").removeRecursively());
    const QString sortie = dossier.path() + "/rest";
    QDir().mkpath(sortie);
    Ecrire(sortie + "/N.TVL", "ouverte");
    TVerrouFichier autre;
    ASSERT_EQ(autre.Prendre(CheminVerrou((sortie + "/N.TVL").toStdString())), ResultatVerrou::Pris);
    ChoisirBaseDecompactee(Base("c.zip"));
    TravailArchivage.BaseRestauree = (sortie + "/N.TVL").toStdString();
    EXPECT_FALSE(ExecuterArchivage(0));
    EXPECT_EQ(Lire(sortie + "/N.TVL"), "ouverte");
    EXPECT_EQ(Arbre(sortie), (QStringList{"N.TVL", "N.sem"}));
    EXPECT_FALSE(QDir(donnees + "/PHOTO").exists());
}

// One file packed beside itself; a teacher's zipped file unpacked into the chosen folder.
TEST_F(Archives, FichierSeulEtFichierProfesseur) {
    Ecrire(bases + "/Notes - Dupont.TVL", "notes");
    std::string archive;
    ASSERT_TRUE(CompacterFichier(archive, Base("Notes - Dupont.TVL")));
    EXPECT_EQ(archive, Base("Notes - Dupont.zip"));
    const QString recu = dossier.path() + "/recu";
    QDir().mkpath(recu);
    std::string nom = archive;
    ASSERT_TRUE(DecompacterFichierProfesseur(nom, recu.toStdString()));
    EXPECT_EQ(nom, "Notes - Dupont.TVL");
    EXPECT_EQ(Lire(recu + "/Notes - Dupont.TVL"), "notes");
    // another name, or an upper-case extension, is left alone
    for (std::string n : {Base("Notes.TVL"), Base("Notes.ZIP")}) {
        const std::string avant = n;
        EXPECT_TRUE(DecompacterFichierProfesseur(n, recu.toStdString()));
        EXPECT_EQ(n, avant);
    }
}

namespace {

// Every file of the base's folder and of the data folder with its bytes, the lock files aside.
std::map<QString, QByteArray> Etat(const QString& base, const QString& donnees) {
    std::map<QString, QByteArray> e;
    for (const QString& f : Arbre(base))
        if (!f.endsWith(".sem")) e[f] = Lire(base + "/" + f);
    for (const QString& f : Arbre(donnees)) e["donnees/" + f] = Lire(donnees + "/" + f);
    return e;
}

QStringList SousDossiers(const QString& dossier) {
    return QDir(dossier).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The staging folders of a restore anywhere under the folder, at any depth.
QStringList Etapes(const QString& racine) {
    QStringList r;
    QDirIterator it(racine, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString d = it.next();
        if (QFileInfo(d).fileName().startsWith(".restauration")) r << QDir(racine).relativeFilePath(d);
    }
    return r;
}

bool DansEtape(const std::string& chemin) { return chemin.find("/.restauration") != std::string::npos; }
bool AncienEnAttente(const std::string& chemin) {
    return DansEtape(chemin) && chemin.compare(chemin.find_last_of('/') + 1, 1, "a") == 0;
}

} // namespace

// The restore puts the archive's base in place of the base N all together or not at all. Whichever
// step fails (the journal, an old file that cannot be moved aside, as one made undeletable, the
// file of N the archive does not hold, a restored file that cannot be moved in, the journal's
// removal), the restore says so and N is left as it was: its files, its own stray file, the photo
// and the document the archive would replace; no journal, no staging folder, no folder made for
// a document; N opens.
TEST_F(Archives, RestaurationEchoueeGardeLAncienneBase) {
    essai::GardeCrochet pannes{PannesFichierSimulees};
    const uint16_t id = PreparerCollege();
    ASSERT_TRUE(Archiver(Base("c.zip"), {true, false, false, true}));
    const QString sortie = Sortie();
    const uint16_t idN = CreerN();
    ASSERT_NE(idN, id);
    Ecrire(sortie + "/N.XY", "propre a N");
    Ecrire(sortie + "/N.DocJoint/12/Cours.pdf", "de N");
    const QString photo = donnees + "/PHOTO/" + QString::number(id) + "/ELEVES/e1.jpg";
    Ecrire(photo, "ancienne");
    const auto avant = Etat(sortie, donnees);

    // The file operations of a restore that goes through, on a copy of N's folder.
    const QString copie = dossier.path() + "/copie";
    QDir().mkpath(copie);
    for (const QString& f : Arbre(sortie)) {
        QDir().mkpath(QFileInfo(copie + "/" + f).path());
        QFile::copy(sortie + "/" + f, copie + "/" + f);
    }
    std::vector<std::pair<std::string, std::string>> operations;
    PannesFichierSimulees = [&](const char* o, const std::string& chemin) {
        if (std::string(o) == "renommer" || std::string(o) == "supprimer") operations.push_back({o, chemin});
        return 0;
    };
    ChoisirBaseDecompactee(Base("c.zip"));
    TravailArchivage.BaseRestauree = (copie + "/N.TVL").toStdString();
    ASSERT_TRUE(ExecuterArchivage(0));
    EXPECT_FALSE(Arbre(copie).contains("N.XY"));
    EXPECT_EQ(Lire(photo), "eleve");
    EXPECT_EQ(Lire(copie + "/N.DocJoint/12/Cours.pdf"), kCours);
    EXPECT_EQ(SousDossiers(copie), QStringList{"N.DocJoint"});
    EXPECT_FALSE(QFile::exists(copie + "/N.RESTAU"));
    Ecrire(photo, "ancienne");
    // journal in place, moves aside, moves in, journal removed
    size_t premierEcart = 0, premierNouveau = 0, ecartXY = 0, finJournal = 0;
    for (size_t i = 0; i < operations.size(); ++i) {
        const auto& [o, c] = operations[i];
        if (o == "renommer" && !DansEtape(c) && c.find(".RESTAU") == std::string::npos && !premierEcart) premierEcart = i;
        if (o == "renommer" && c.size() > 5 && c.compare(c.size() - 5, 5, "/N.XY") == 0) ecartXY = i;
        if (o == "renommer" && DansEtape(c) && !premierNouveau) premierNouveau = i;
        if (o == "supprimer" && c.size() > 7 && c.compare(c.size() - 7, 7, ".RESTAU") == 0) finJournal = i;
    }
    ASSERT_EQ(operations[0].first, "renommer");
    ASSERT_TRUE(premierEcart && ecartXY && premierNouveau && finJournal) << operations.size();
    ASSERT_LT(premierEcart, premierNouveau);
    const size_t cas[] = {0, premierEcart, (premierEcart + premierNouveau) / 2, ecartXY, premierNouveau,
                          (premierNouveau + finJournal) / 2, finJournal - 1, finJournal};
    for (size_t panne : cas) {
        SCOPED_TRACE(operations[panne].first + " " + operations[panne].second);
        messages.clear();
        size_t vu = 0;
        PannesFichierSimulees = [&](const char* o, const std::string&) {
            if (std::string(o) != "renommer" && std::string(o) != "supprimer") return 0;
            return vu++ == panne ? EACCES : 0;
        };
        ChoisirBaseDecompactee(Base("c.zip"));
        TravailArchivage.BaseRestauree = (sortie + "/N.TVL").toStdString();
        EXPECT_FALSE(ExecuterArchivage(0));
        PannesFichierSimulees = nullptr;
        EXPECT_TRUE(TravailArchivage.Resultat.empty());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind(TraduireCle("EcnZipEcritureImpossible"), 0), 0u) << messages[0];
        EXPECT_EQ(Etat(sortie, donnees), avant);
        EXPECT_EQ(SousDossiers(sortie), QStringList{"N.DocJoint"}) << SousDossiers(sortie).join(' ').toStdString();
        EXPECT_EQ(SousDossiers(sortie + "/N.DocJoint"), QStringList{"12"});
        EXPECT_FALSE(SousDossiers(donnees).contains(".restauration0"));
    }
    ASSERT_TRUE(OuvrirBase((sortie + "/N.TVL").toStdString(), false));
    EXPECT_EQ(Entete.IdentifiantBase, idN);
    FermerBase();
}

// When putting the old files back fails too, the journal stays with the old files beside it and
// the next opening of N finishes putting them back before it reads anything.
TEST_F(Archives, RestaurationDefaiteALOuvertureSuivante) {
    essai::GardeCrochet pannes{PannesFichierSimulees};
    PreparerCollege();
    ASSERT_TRUE(Archiver(Base("c.zip"), {true, false, false, true}));
    const QString sortie = Sortie();
    const uint16_t idN = CreerN();
    Ecrire(sortie + "/N.DocJoint/12/Cours.pdf", "de N");
    const auto avant = Etat(sortie, donnees);
    bool premier = true;
    PannesFichierSimulees = [&](const char* o, const std::string& chemin) {
        if (std::string(o) != "renommer" || !DansEtape(chemin)) return 0;
        if (AncienEnAttente(chemin)) return EACCES;
        return std::exchange(premier, false) ? EIO : 0;
    };
    ChoisirBaseDecompactee(Base("c.zip"));
    TravailArchivage.BaseRestauree = (sortie + "/N.TVL").toStdString();
    EXPECT_FALSE(ExecuterArchivage(0));
    PannesFichierSimulees = nullptr;
    ASSERT_TRUE(QFile::exists(sortie + "/N.RESTAU"));
    EXPECT_FALSE(QFile::exists(sortie + "/N.TVL"));
    messages.clear();
    ASSERT_TRUE(ReprendreRestaurationInterrompue((sortie + "/N.TVL").toStdString()));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(Etat(sortie, donnees), avant);
    EXPECT_EQ(SousDossiers(sortie), QStringList{"N.DocJoint"}) << SousDossiers(sortie).join(' ').toStdString();
    EXPECT_FALSE(SousDossiers(donnees).contains(".restauration0"));
    // the same, left to the opening
    PannesFichierSimulees = [&](const char* o, const std::string& chemin) {
        return std::string(o) == "renommer" && DansEtape(chemin) ? EACCES : 0;
    };
    ChoisirBaseDecompactee(Base("c.zip"));
    TravailArchivage.BaseRestauree = (sortie + "/N.TVL").toStdString();
    EXPECT_FALSE(ExecuterArchivage(0));
    PannesFichierSimulees = nullptr;
    ASSERT_TRUE(QFile::exists(sortie + "/N.RESTAU"));
    messages.clear();
    ASSERT_TRUE(OuvrirBase((sortie + "/N.TVL").toStdString(), false));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(Entete.IdentifiantBase, idN);
    EXPECT_FALSE(QFile::exists(sortie + "/N.RESTAU"));
    EXPECT_EQ(Arbre(sortie + "/N.DocJoint"), QStringList{"12/Cours.pdf"});
    EXPECT_EQ(Lire(sortie + "/N.DocJoint/12/Cours.pdf"), "de N");
    EXPECT_EQ(SousDossiers(sortie), QStringList{"N.DocJoint"}) << SousDossiers(sortie).join(' ').toStdString();
}

// A restore of the base and its photos cut short on one station: another station, whose data folder
// is elsewhere, puts the base's own files back and opens it; the photos, in the first station's
// data folder, are put back by that station when it opens the base again.
TEST_F(Archives, RestaurationDefaiteDepuisUnAutreDossierDeDonnees) {
    essai::GardeCrochet pannes{PannesFichierSimulees};
    PreparerCollege();
    ASSERT_TRUE(Archiver(Base("c.zip"), {true, false, false, false}));
    const QString sortie = Sortie();
    const uint16_t idN = CreerN();
    const auto avant = Etat(sortie, donnees);
    // every file moved in, the journal not removed, and no old file can be put back: it stays
    bool arrivee = false;
    PannesFichierSimulees = [&](const char* o, const std::string& chemin) {
        const std::string op = o;
        if (op == "supprimer" && chemin.size() > 7 && chemin.compare(chemin.size() - 7, 7, ".RESTAU") == 0) {
            arrivee = true;
            return EIO;
        }
        return arrivee && op == "renommer" && AncienEnAttente(chemin) ? EACCES : 0;
    };
    ChoisirBaseDecompactee(Base("c.zip"));
    TravailArchivage.BaseRestauree = (sortie + "/N.TVL").toStdString();
    EXPECT_FALSE(ExecuterArchivage(0));
    PannesFichierSimulees = nullptr;
    ASSERT_TRUE(QFile::exists(sortie + "/N.RESTAU"));
    ASSERT_TRUE(SousDossiers(donnees).contains(".restauration0"));

    const QString ailleurs = dossier.path() + "/donnees-2";
    QDir().mkpath(ailleurs);
    setenv("TAVELIN_DATA_DIR", ailleurs.toUtf8().constData(), 1);
    messages.clear();
    ASSERT_TRUE(OuvrirBase((sortie + "/N.TVL").toStdString(), false));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(Entete.IdentifiantBase, idN);
    FermerBase();
    auto deLaBase = [](std::map<QString, QByteArray> e) {
        std::erase_if(e, [](const auto& f) { return f.first.startsWith("donnees/") || f.first.endsWith(".RESTAU"); });
        return e;
    };
    EXPECT_EQ(deLaBase(Etat(sortie, donnees)), deLaBase(avant));
    EXPECT_TRUE(SousDossiers(sortie).isEmpty()) << SousDossiers(sortie).join(' ').toStdString();
    EXPECT_TRUE(Arbre(ailleurs).isEmpty());
    // what is left names only the first station's data folder
    EXPECT_EQ(Lire(sortie + "/N.RESTAU").indexOf(sortie.toUtf8() + "/.restauration"), -1);

    setenv("TAVELIN_DATA_DIR", donnees.toUtf8().constData(), 1);
    messages.clear();
    ASSERT_TRUE(OuvrirBase((sortie + "/N.TVL").toStdString(), false));
    EXPECT_TRUE(messages.empty()) << messages.front();
    FermerBase();
    EXPECT_FALSE(QFile::exists(sortie + "/N.RESTAU"));
    EXPECT_EQ(Etat(sortie, donnees), avant);
    EXPECT_FALSE(SousDossiers(donnees).contains(".restauration0"));
}

// An archive of the base in use: restored under another name beside it, the open base keeps its
// files and stays open, and the copy opens with the same identifier; restored over the open base
// itself, it is refused as a base in use and nothing changes.
TEST_F(Archives, ArchiveDeLaBaseEnUsage) {
    const uint16_t id = PreparerCollege();
    ASSERT_TRUE(Archiver(Base("c.zip"), {}));
    ASSERT_TRUE(OuvrirBase(Base("College.TVL"), false));
    ASSERT_EQ(Entete.IdentifiantBase, id);
    const auto avant = Etat(bases, donnees);

    ChoisirBaseDecompactee(Base("c.zip"));
    TravailArchivage.BaseRestauree = Base("College.TVL");
    EXPECT_FALSE(ExecuterArchivage(0));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlFichierEnCoursDUtilisation")), std::string::npos) << messages[0];
    EXPECT_EQ(Etat(bases, donnees), avant);

    messages.clear();
    ChoisirBaseDecompactee(Base("c.zip"));
    TravailArchivage.BaseRestauree = Base("Copie.TVL");
    ASSERT_TRUE(ExecuterArchivage(0));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(BaseChargee());
    EXPECT_EQ(Entete.IdentifiantBase, id);
    auto apres = Etat(bases, donnees);
    for (auto it = apres.begin(); it != apres.end();) it = it->first.startsWith("Copie.") ? apres.erase(it) : std::next(it);
    EXPECT_EQ(apres, avant);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Base("Copie.TVL"), false));
    EXPECT_EQ(Entete.IdentifiantBase, id);
}

// A restore killed before any of its file operations, the removal of its journal included: the
// base then opens as the old one, whole, the journal and the staging folders gone, no document of
// the archive left beside it, whether the station opening it is the one that restored or one with
// another data folder, and the staging folders in the data folder gone once a station of that
// folder opened it; one that went to its end, as the restored one with the archive's document.
TEST(CrashRestauration, ChaqueOperationDUneRestauration) {
    QTemporaryDir d;
    const QString donnees = d.path() + "/donnees", autresDonnees = d.path() + "/donnees-2";
    QDir().mkpath(donnees);
    QDir().mkpath(autresDonnees);
    auto station = [&](const QStringList& arguments, int* code, const QString& dossierDonnees = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVELIN_DATA_DIR", dossierDonnees.isEmpty() ? donnees : dossierDonnees);
        p.setProcessEnvironment(env);
        p.start(TVL_STATION_BASE, arguments);
        p.waitForFinished(60000);
        *code = p.exitStatus() == QProcess::CrashExit ? -1 : p.exitCode();
        return p.readAllStandardOutput().toStdString();
    };
    int code = 0;
    const QString base = d.path() + "/Lycee.TVL";
    station({"creer", base}, &code);
    ASSERT_EQ(code, 0);
    const std::string ancien = station({"lire", base}, &code);
    ASSERT_EQ(code, 0);
    QDir().mkpath(d.path() + "/autre");
    const QString autre = d.path() + "/autre/Autre.TVL";
    station({"creer", autre}, &code);
    ASSERT_EQ(code, 0);
    station({"sauver", autre, "aucune", "1"}, &code);
    ASSERT_EQ(code, 0);
    station({"archiver", autre, d.path() + "/a.zip"}, &code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(Python("import zipfile,sys\n"
                     "z=zipfile.ZipFile(sys.argv[1]+\"/a.zip\",\"a\")\n"
                     "z.writestr(\"DocJoint/9/12/Cours.pdf\",b\"cours\\x00\")\n",
                     d.path()),
              "");
    auto documents = [](const QString& dossier) { return Arbre(dossier + "/Lycee.DocJoint"); };
    auto copier = [&](const QString& vers) {
        QDir().mkpath(vers);
        for (const QString& f : QDir(d.path()).entryList(QDir::Files))
            if (f.startsWith("Lycee.")) QFile::copy(d.path() + "/" + f, vers + "/" + f);
    };
    const QString entier = d.path() + "/entier";
    copier(entier);
    const int operations = std::stoi(station({"restaurer", d.path() + "/a.zip", entier + "/Lycee.TVL", "0"}, &code));
    ASSERT_EQ(code, 0);
    const std::string nouveau = station({"lire", entier + "/Lycee.TVL"}, &code);
    ASSERT_EQ(code, 0);
    ASSERT_NE(nouveau, ancien);
    ASSERT_GT(operations, 4);
    for (int n : {1, 2, 3, operations / 4, operations / 2, operations / 2 + 1, 3 * operations / 4, operations - 1, operations}) {
        SCOPED_TRACE(n);
        const QString essai = d.path() + "/essai" + QString::number(n);
        copier(essai);
        station({"restaurer", d.path() + "/a.zip", essai + "/Lycee.TVL", QString::number(n)}, &code);
        EXPECT_EQ(code, -1);
        EXPECT_EQ(station({"lire", essai + "/Lycee.TVL"}, &code, n % 2 ? autresDonnees : donnees), ancien);
        EXPECT_EQ(code, 0);
        EXPECT_FALSE(QFile::exists(essai + "/Lycee.RESTAU"));
        EXPECT_TRUE(documents(essai).isEmpty()) << documents(essai).join(' ').toStdString();
        // killed before its journal was in place (the first operation), as one killed while it
        // unpacks, a restore left its staging folders: the opening takes them away as well
        EXPECT_EQ(Etapes(essai), QStringList{}) << Etapes(essai).join(' ').toStdString();
        // the folders made for the documents stay, empty
        EXPECT_TRUE(SousDossiers(essai).isEmpty() || SousDossiers(essai) == QStringList{"Lycee.DocJoint"})
            << SousDossiers(essai).join(' ').toStdString();
        if (n % 2) {
            EXPECT_EQ(station({"lire", essai + "/Lycee.TVL"}, &code, donnees), ancien);
            EXPECT_EQ(code, 0);
        }
        EXPECT_EQ(Etapes(donnees), QStringList{}) << Etapes(donnees).join(' ').toStdString();
    }
    const QString fin = d.path() + "/fin";
    copier(fin);
    station({"restaurer", d.path() + "/a.zip", fin + "/Lycee.TVL", QString::number(operations + 1)}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(station({"lire", fin + "/Lycee.TVL"}, &code), nouveau);
    EXPECT_EQ(Lire(fin + "/Lycee.DocJoint/12/Cours.pdf"), QByteArray("cours\0", 6));
}

// A journal naming a file outside the base, its document folder and the data folder is not
// followed: the base is not opened, with the message, and the file stays. Another base's document
// folder beside it is outside too.
TEST_F(Archives, JournalEtrangerNonSuivi) {
    const QString sortie = dossier.path() + "/rest";
    QDir().mkpath(sortie + "/.restauration0");
    ASSERT_TRUE(Creer((sortie + "/N.TVL").toStdString()));
    FermerBase();
    for (const QString& autre : {dossier.path() + "/autre.txt", sortie + "/M.DocJoint/12/Cours.pdf", sortie + "/N.DocJoint/../N.XY"}) {
        SCOPED_TRACE(autre.toStdString());
        Ecrire(autre, "a garder");
        const std::string corps = "TVLRESTAU 1\nF\t" + autre.toStdString() + "\t\t" + (sortie + "/.restauration0/0").toStdString() +
                                  "\nD\t" + (sortie + "/.restauration0").toStdString() + "\n";
        uint32_t h = 2166136261u;
        for (unsigned char c : corps) h = (h ^ c) * 16777619u;
        char pied[64];
        std::snprintf(pied, sizeof pied, "FIN 2 %08x\n", h);
        Ecrire(sortie + "/N.RESTAU", QByteArray::fromStdString(corps + pied));
        messages.clear();
        EXPECT_FALSE(OuvrirBase((sortie + "/N.TVL").toStdString(), false));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("TvlFichierRestaurationInterrompue"));
        EXPECT_EQ(Lire(autre), "a garder");
        EXPECT_TRUE(QFile::exists(sortie + "/N.RESTAU"));
    }
}

// Whatever ends a restore of an archive with photos and documents, no staging folder is left,
// beside the base nor in the data folder: a damaged archive, a target in use, the choice of the
// target cancelled, a target whose name is a folder, a journal or a move that cannot be written,
// an earlier restore that cannot be undone; and one that goes through over a base in place.
TEST_F(Archives, AucunDossierDEtapeNeReste) {
    essai::GardeCrochet pannes{PannesFichierSimulees};
    PreparerCollege();
    ASSERT_TRUE(Archiver(Base("c.zip"), {true, true, false, true}));
    // the last entry's data changed: every entry before it has come out into the staging folders
    ASSERT_EQ(Python("import zipfile,sys\n"
                     "d=sys.argv[1]\n"
                     "z=zipfile.ZipFile(d+\"/c.zip\"); i=z.infolist()[-1]; z.close()\n"
                     "b=bytearray(open(d+\"/c.zip\",\"rb\").read())\n"
                     "n=int.from_bytes(b[i.header_offset+26:i.header_offset+28],\"little\")\n"
                     "x=int.from_bytes(b[i.header_offset+28:i.header_offset+30],\"little\")\n"
                     "b[i.header_offset+30+n+x+i.compress_size//2]^=0x55\n"
                     "open(d+\"/abimee.zip\",\"wb\").write(b)\n",
                     bases),
              "");
    const QString sortie = Sortie();
    CreerN();
    struct Cas {
        const char* nom;
        std::function<bool()> restaurer;
        bool restauree;
    };
    auto vers = [&](const std::string& archive, const QString& cible) {
        ChoisirBaseDecompactee(archive);
        TravailArchivage.BaseRestauree = cible.toStdString();
        return ExecuterArchivage(0);
    };
    // the first such operation fails, the ones that put the old base back do not
    auto panne = [&](const char* operation, const char* dans) {
        return [&, operation, dans] {
            PannesFichierSimulees = [operation, dans, faite = false](const char* o, const std::string& chemin) mutable {
                if (faite || std::string(o) != operation || chemin.find(dans) == std::string::npos) return 0;
                faite = true;
                return EACCES;
            };
            const bool ok = vers(Base("c.zip"), sortie + "/N.TVL");
            PannesFichierSimulees = nullptr;
            return ok;
        };
    };
    const Cas cas[] = {
        {"damaged archive", [&] { return vers(Base("abimee.zip"), sortie + "/N.TVL"); }, false},
        {"target in use",
         [&] {
             TVerrouFichier autre;
             EXPECT_EQ(autre.Prendre(CheminVerrou((sortie + "/N.TVL").toStdString())), ResultatVerrou::Pris);
             return vers(Base("c.zip"), sortie + "/N.TVL");
         },
         false},
        {"choice cancelled",
         [&] {
             fichierChoisi = Base("c.zip");
             enregistrementChoisi.reset();
             return TraiterArchiveBase(0, false) && !TravailArchivage.Resultat.empty();
         },
         false},
        {"target is a folder",
         [&] {
             QDir().mkpath(sortie + "/D.TVL");
             const bool ok = vers(Base("c.zip"), sortie + "/D.TVL");
             QDir(sortie + "/D.TVL").removeRecursively();
             return ok;
         },
         false},
        {"journal not written", panne("ecrire", ".RESTAU"), false},
        {"move in refused", panne("renommer", "/.restauration"), false},
        {"earlier restore not undone",
         [&] {
             Ecrire(sortie + "/N.RESTAU", "TVLRESTAU 1\nabime\n");
             const bool ok = vers(Base("c.zip"), sortie + "/N.TVL");
             QFile::remove(sortie + "/N.RESTAU");
             return ok;
         },
         false},
        {"over the base in place", [&] { return vers(Base("c.zip"), sortie + "/N.TVL"); }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        EXPECT_EQ(c.restaurer(), c.restauree);
        EXPECT_EQ(messages.size(), c.restauree || std::string(c.nom) == "choice cancelled" ? 0u : 1u);
        EXPECT_EQ(Etapes(dossier.path()), QStringList{}) << Etapes(dossier.path()).join(' ').toStdString();
    }
}

// The opening of a base takes away the staging folders beside it and in the data folder that a
// restore killed while it unpacked left (their mark held by nobody), and none other: not one whose
// restore still unpacks, nor one without a mark, as a journal's.
TEST_F(Archives, OuvertureOteLesSeulsDossiersDEtapeAbandonnes) {
    const QString sortie = Sortie();
    CreerN();
    for (const QString& d : {sortie, donnees}) {
        Ecrire(d + "/.restauration7/.en-cours", "");
        Ecrire(d + "/.restauration7/0", "en cours");
        Ecrire(d + "/.restauration8/.en-cours", "");
        Ecrire(d + "/.restauration8/0", "abandonne");
        Ecrire(d + "/.restauration9/0", "d'un journal");
    }
    TVerrouFichier enCours, enCoursDonnees;
    ASSERT_EQ(enCours.Prendre((sortie + "/.restauration7/.en-cours").toStdString()), ResultatVerrou::Pris);
    ASSERT_EQ(enCoursDonnees.Prendre((donnees + "/.restauration7/.en-cours").toStdString()), ResultatVerrou::Pris);
    ASSERT_TRUE(OuvrirBase((sortie + "/N.TVL").toStdString(), false));
    FermerBase();
    EXPECT_EQ(Etapes(sortie), (QStringList{".restauration7", ".restauration9"}));
    EXPECT_EQ(Etapes(donnees), (QStringList{".restauration7", ".restauration9"}));
    EXPECT_EQ(Lire(sortie + "/.restauration7/0"), "en cours");
    EXPECT_TRUE(messages.empty()) << messages.front();
}
