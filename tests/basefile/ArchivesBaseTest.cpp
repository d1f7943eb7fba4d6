#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "basefile/ArchivesBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "objectdb/Traduction.h"
#include "platform/zip/Zip.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/CrochetsTables.h"
#include "tables/TvlCategories.h"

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
    QTemporaryDir dossier;
    QString bases, donnees;
    std::vector<std::string> messages;
    const ControlesPourDonnees fenetres = ControlesDonnees;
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
        CoquilleDonnees = {};
        TravailArchivage = {};
        ReinitialiserCrochetsTables();
        ReinitialiserCrochetsReseau();
        ControlesDonnees = fenetres;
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
        Ecrire(donnees + "/DocJoint/" + i + "/doc.pdf", "doc");
        Ecrire(bases + "/College.SPR", "spr");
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
// The news categories' pictures of a base are kept under the base's own identifier, as its photos
// and attached documents are, whatever base is open.
TEST_F(Archives, ImagesDesCategoriesSousLIdentifiantDeLaBase) {
    for (const std::string nom : {"College.TVL", "Lycee.TVL"}) {
        ASSERT_TRUE(Creer(Base(nom)));
        std::string images;
        DossierImagesCategoriesBase(images);
        EXPECT_EQ(QDir::cleanPath(QString::fromStdString(images)).toStdString(),
                  QDir::cleanPath(donnees + "/Image/CategorieDesActualites/" + QString::number(Entete.IdentifiantBase)).toStdString())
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
    EXPECT_NE(b.find("DocJoint/" + i.toStdString() + "/doc.pdf"), std::string::npos);
    EXPECT_EQ(b.find("PHOTO"), std::string::npos);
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
    const QString i = QString::number(id);
    EXPECT_EQ(Arbre(donnees), (QStringList{"Courrier/autre.rtf", "Courrier/modele.rtf", "DocJoint/" + i + "/doc.pdf",
                                           "PHOTO/" + i + "/ELEVES/e1.jpg", "PHOTO/" + i + "/ENSEIGNANTS/p1.jpg"}));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(OuvrirBase(TravailArchivage.Resultat, false));
    EXPECT_EQ(Entete.IdentifiantBase, id);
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

// A target base held open by another program is not replaced.
TEST_F(Archives, CibleEnUsageRefusee) {
    PreparerCollege();
    ASSERT_TRUE(Archiver(Base("c.zip"), {}));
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
