#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "GardeCrochet.h"
#include "foundation/Erreurs.h"
#include "foundation/QzDirectory.h"
#include "foundation/QzFile.h"
#include "foundation/QzPath.h"
#include "platform/windows/CodePages.h"

using namespace tvl;

namespace {

// Un dossier temporaire, en chemin 1252.
class Dossier {
    QTemporaryDir dir_;

public:
    std::string chemin = win::FromQString(dir_.path());
    std::string operator/(std::string_view nom) const { return TPath::Combiner(chemin, nom); }
    void Ecrire(std::string_view nom, std::string_view contenu = "x") const {
        const std::size_t p = nom.rfind('/');
        if (p != std::string_view::npos) TDirectory::Creer(*this / nom.substr(0, p));
        std::ofstream(CheminSysteme(*this / nom), std::ios::binary) << contenu;
    }
};

} // namespace

TEST(Chemins, CombinerEtCompleter) {
    EXPECT_EQ(TPath::Combiner("/tmp/", "a.txt"), "/tmp/a.txt");
    EXPECT_EQ(TPath::Combiner("/tmp", "a.txt"), "/tmp/a.txt");
    EXPECT_EQ(TPath::Combiner("", "a.txt"), "a.txt");
    EXPECT_EQ(TPath::Separateur(), '/');

    EXPECT_EQ(TPath::CheminComplet("/a/./b//c/../d"), "/a/b/d");
    EXPECT_EQ(TPath::CheminComplet("/../x"), "/x");
    EXPECT_EQ(TPath::CheminComplet("/a/b/"), "/a/b/");
    EXPECT_EQ(TPath::CheminComplet(""), "");
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    EXPECT_EQ(TPath::CheminComplet("x.txt"), CheminDepuisSysteme(cwd) + "/x.txt");
    EXPECT_EQ(TFile::CheminAbsolu("x.txt"), CheminDepuisSysteme(cwd) + "/x.txt");
    EXPECT_EQ(TFile::CheminAbsolu("d/../x.txt"), "d/../x.txt");
}

TEST(Chemins, CaracteresInterdits) {
    EXPECT_EQ(TFile::RemplacerCaracteresInterdits("a/b:c", '_'), "a_b_c");
    EXPECT_EQ(TFile::RemplacerCaracteresInterdits("\"*<>?\\|x y", '-', EnsembleCaracteres(" ")), "-------x-y");
}

TEST(Fichiers, ExistenceTailleDate) {
    Dossier d;
    const std::string nom = "\xE9l\xE8ve.txt"; // élève.txt, en UTF-8 sur le disque
    d.Ecrire(nom, "12345");
    struct stat st;
    ASSERT_EQ(::stat((std::string(d.chemin) + "/\xC3\xA9l\xC3\xA8ve.txt").c_str(), &st), 0);
    EXPECT_TRUE(TFile::Existe(d / nom));
    EXPECT_TRUE(TPath::Existe(d / nom));
    EXPECT_FALSE(TFile::Existe(d.chemin)); // un dossier n'est pas un fichier
    EXPECT_TRUE(TPath::Existe(d.chemin));
    EXPECT_EQ(TFile::Taille(d / nom), 5);
    EXPECT_THROW(TFile::Taille(d / "absent"), EFOpenError);
    EXPECT_THROW(TFile::Taille(d.chemin), EFOpenError);

    // La date est l'heure locale de la dernière écriture, en jours depuis le 30/12/1899.
    std::tm t{};
    t.tm_year = 2024 - 1900, t.tm_mon = 8, t.tm_mday = 1, t.tm_hour = 12, t.tm_isdst = -1;
    const std::time_t quand = std::mktime(&t);
    const struct timespec fois[2] = {{quand, 0}, {quand, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, CheminSysteme(d / nom).c_str(), fois, 0), 0);
    EXPECT_DOUBLE_EQ(TFile::DateModification(d / nom), 45536.5); // 1/9/2024 12:00
    EXPECT_EQ(TFile::DateModification(d / "absent"), 0);

    EXPECT_TRUE(TFile::Supprimer(d / nom));
    EXPECT_FALSE(TFile::Supprimer(d / nom));
    EXPECT_FALSE(TFile::Existe(d / nom));
}

TEST(Fichiers, NomReel) {
    Dossier d;
    d.Ecrire("ReadMe.txt");
    EXPECT_EQ(TFile::NomReel(d / "README.TXT"), d / "ReadMe.txt");
    EXPECT_EQ(TFile::NomReel(d.chemin + "/./sous/../readme.txt"), d / "ReadMe.txt");
    EXPECT_EQ(TFile::NomReel(d / "autre.txt"), "");
    EXPECT_EQ(TFile::NomReel(d.chemin + "/"), "");
    d.Ecrire("\xC9T\xC9.TVL");
    EXPECT_EQ(TFile::NomReel(d / "\xC9T\xC9.tvl"), d / "\xC9T\xC9.TVL");
    EXPECT_EQ(TFile::NomReel(d / "\xE9t\xE9.tvl"), ""); // seules les lettres ASCII ignorent la casse
}

TEST(Dossiers, CreerListerCompter) {
    Dossier d;
    EXPECT_TRUE(TDirectory::Creer(d / "a/b/c"));
    EXPECT_TRUE(TDirectory::Existe(d / "a/b/c"));
    EXPECT_TRUE(TDirectory::Creer(d / "a/b/c")); // déjà là
    EXPECT_TRUE(TDirectory::ListerFichiers(d / "a").empty()); // rien qu'un sous-dossier
    d.Ecrire("a/f1");
    d.Ecrire("a/f\xE9");
    ASSERT_EQ(::symlink("b", CheminSysteme(d / "a/lien-dossier").c_str()), 0);
    ASSERT_EQ(::symlink("nulle-part", CheminSysteme(d / "a/lien-mort").c_str()), 0);
    auto noms = TDirectory::ListerFichiers(d / "a");
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"f1", "f\xE9", "lien-mort"}));
    EXPECT_EQ(TDirectory::CompterFichiers(d / "a"), 3);
    EXPECT_EQ(TDirectory::CompterFichiers(d / "absent"), 0);
    d.Ecrire("fichier");
    EXPECT_FALSE(TDirectory::Creer(d / "fichier/x"));
    EXPECT_FALSE(TDirectory::Existe(d / "fichier"));
}

TEST(Dossiers, SupprimerEtVider) {
    Dossier d;
    d.Ecrire("a/f1");
    d.Ecrire("a/b/c/f2");
    TDirectory::Creer(d / "a/vide");
    EXPECT_EQ(TDirectory::Vider(d / "a"), nullptr);
    EXPECT_TRUE(TDirectory::Existe(d / "a"));
    EXPECT_FALSE(TPath::Existe(d / "a/f1"));
    EXPECT_FALSE(TPath::Existe(d / "a/b"));
    EXPECT_EQ(TDirectory::Supprimer(d / "a", false), nullptr);
    EXPECT_FALSE(TDirectory::Existe(d / "a"));

    // Vider un dossier absent n'est pas une erreur ; le supprimer, si.
    EXPECT_EQ(TDirectory::Vider(d / "absent"), nullptr);
    std::unique_ptr<TErreur> e(TDirectory::Supprimer(d / "absent", true));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage(), "Impossible de supprimer le dossier \"" + (d / "absent") + "\" : Le fichier ou le dossier sp\xE9" "cifi\xE9 est introuvable.");
    EXPECT_EQ(e->NombreFils(), 0);

    // Un dossier non vide n'est pas supprimé sans le drapeau.
    d.Ecrire("plein/f");
    e.reset(TDirectory::Supprimer(d / "plein", false));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage(), "Impossible de supprimer le dossier \"" + (d / "plein") + "\" : Le dossier n'est pas vide.");
    EXPECT_TRUE(TFile::Existe(d / "plein/f"));
}

// Un lien dans le dossier est supprimé en tant que lien : ce qu'il désigne n'est jamais vidé.
TEST(Dossiers, LiensJamaisSuivis) {
    Dossier d;
    d.Ecrire("dehors/garde.txt");
    d.Ecrire("dehors/sous/garde2.txt");
    d.Ecrire("cible/f");
    ASSERT_EQ(::symlink(CheminSysteme(d / "dehors").c_str(), CheminSysteme(d / "cible/lien-dossier").c_str()), 0);
    ASSERT_EQ(::symlink(CheminSysteme(d / "dehors/garde.txt").c_str(), CheminSysteme(d / "cible/lien-fichier").c_str()), 0);
    TDirectory::Creer(d / "cible/sous");
    ASSERT_EQ(::symlink("../../dehors", CheminSysteme(d / "cible/sous/lien").c_str()), 0);

    EXPECT_EQ(TDirectory::Supprimer(d / "cible", true), nullptr);
    EXPECT_FALSE(TPath::Existe(d / "cible"));
    EXPECT_TRUE(TFile::Existe(d / "dehors/garde.txt"));
    EXPECT_TRUE(TFile::Existe(d / "dehors/sous/garde2.txt"));

    // Le dossier nommé ne peut pas non plus être un lien : rien derrière lui n'est touché.
    ASSERT_EQ(::symlink(CheminSysteme(d / "dehors").c_str(), CheminSysteme(d / "lien").c_str()), 0);
    EXPECT_EQ(TDirectory::Vider(d / "lien"), nullptr);
    std::unique_ptr<TErreur> e(TDirectory::Supprimer(d / "lien", true));
    EXPECT_TRUE(e);
    EXPECT_TRUE(TFile::Existe(d / "dehors/garde.txt"));
}

// Le premier fichier qui ne peut être supprimé arrête le parcours ; les échecs des dossiers qui n'ont
// alors pas pu être supprimés viennent sous lui, le plus profond d'abord. Le refus vient du point
// d'essai : le super-utilisateur, qui fait passer les essais, supprimerait sinon tout.
TEST(Dossiers, EchecDansLeParcours) {
    Dossier d;
    d.Ecrire("a/verrou/f");
    d.Ecrire("a/verrou/g");
    essai::GardeCrochet garde(SuppressionDansDossier);
    std::vector<std::string> tentes;
    SuppressionDansDossier = [&](int dossier, const char* nom, int options) {
        tentes.push_back(std::string(nom) + (options & AT_REMOVEDIR ? "/" : ""));
        if (std::string_view(nom) == "f") {
            errno = EACCES;
            return -1;
        }
        return ::unlinkat(dossier, nom, options);
    };
    std::unique_ptr<TErreur> e(TDirectory::Supprimer(d / "a", true));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage().rfind("Impossible de supprimer le fichier \"" + (d / "a/verrou") + "/f\" (ATTR=81", 0), 0u)
        << e->GetMessage();
    ASSERT_EQ(e->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(e->Fils(0))->GetMessage(),
              "Impossible de supprimer le dossier \"" + (d / "a/verrou") + "\" : Le dossier n'est pas vide.");
    EXPECT_EQ(static_cast<TErreur*>(e->Fils(1))->GetMessage(),
              "Impossible de supprimer le dossier \"" + (d / "a") + "\" : Le dossier n'est pas vide.");
    // le parcours s'arrête à f : ce qui le suivait dans son dossier n'est pas tenté
    ASSERT_FALSE(tentes.empty());
    const auto f = std::find(tentes.begin(), tentes.end(), "f");
    ASSERT_NE(f, tentes.end());
    EXPECT_EQ(std::vector<std::string>(f + 1, tentes.end()), (std::vector<std::string>{"verrou/", CheminSysteme(d / "a") + "/"}));
    EXPECT_TRUE(TFile::Existe(d / "a/verrou/f"));
}
