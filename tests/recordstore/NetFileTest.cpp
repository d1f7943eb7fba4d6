#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <thread>

#include "objectdb/Traduction.h"
#include "recordstore/CrochetsReseau.h"
#include "GardeCrochet.h"
#include "recordstore/NetFile.h"

using namespace tvl;

namespace {
class NetFileTest : public ::testing::Test {
protected:
    essai::GardeCrochet<decltype(PannesFichierSimulees)> pannes_{PannesFichierSimulees};
    void SetUp() override {
        ReinitialiserCrochetsReseau();
        RythmeAttenteReseau = {5, 200};
    }
    void TearDown() override {
        ReinitialiserCrochetsReseau();
        FermerFichierProfils();
    }
    std::string Chemin(const char* nom) const { return dossier.path().toStdString() + "/" + nom; }
    static void Ecrire(const std::string& chemin, const std::string& contenu) {
        std::ofstream(chemin, std::ios::binary) << contenu;
    }
    static std::string Contenu(const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    QTemporaryDir dossier;
};
} // namespace

TEST_F(NetFileTest, OuvrirUnFichierAbsentLaisseLeRecord) {
    FichierEnregistrements f;
    f.TailleEnregistrement = 7;
    FichierOuvrir(Chemin("absent.USR"), kModeReseau, 15, f);
    EXPECT_EQ(ErreurFichier, 1);
    EXPECT_EQ(f.Flux, nullptr);
    EXPECT_EQ(f.TailleEnregistrement, 7);
}

TEST_F(NetFileTest, CreerVideUnFichierExistant) {
    Ecrire(Chemin("b.CMP"), std::string(48, 'x'));
    FichierEnregistrements f;
    FichierCreer(Chemin("b.CMP"), kModeReseau, 24, f);
    ASSERT_EQ(ErreurFichier, 0);
    EXPECT_EQ(f.Flux->Taille(), 0);
    EXPECT_EQ(f.TailleEnregistrement, 24);
    FichierFermer(f);
}

// A partial last record counts as read; only a read of no byte is the end.
TEST_F(NetFileTest, FinDeFichier) {
    Ecrire(Chemin("b.USR"), std::string(15, 'a') + std::string(4, 'b'));
    FichierEnregistrements f;
    FichierOuvrir(Chemin("b.USR"), kModeReseau, 15, f);
    char tampon[15];
    EXPECT_EQ(FichierLire(f, tampon), 15);
    EXPECT_FALSE(FinFichier);
    EXPECT_EQ(FichierLire(f, tampon), 4);
    EXPECT_FALSE(FinFichier);
    EXPECT_EQ(FichierLire(f, tampon), 0);
    EXPECT_TRUE(FinFichier);
    FichierPositionner(f, 0, 1);
    EXPECT_EQ(FichierLire(f, tampon), 4);
    FichierFermer(f);
}

// A file held by another opener: one attempt fails with the sharing error; a repeated open gets it
// once the holder lets go, or gives up when the user stops waiting.
TEST_F(NetFileTest, PartageExclusifEtAttente) {
    FichierEnregistrements a, b;
    FichierCreer(Chemin("b.TVL"), kModeReseau, 1, a);
    ASSERT_EQ(ErreurFichier, 0);
    OuvrirFichierReseau(Chemin("b.TVL"), kModeReseau, 1, b, false);
    EXPECT_EQ(ErreurFichier, 1);
    EXPECT_EQ(ErreurSystemeFichier, EWOULDBLOCK);

    int questions = 0;
    ControlesDonnees.DemanderConfirmation = [&](const std::string& texte) {
        EXPECT_EQ(texte, TraduireCle("netfileCont"));
        return ++questions < 2; // keep waiting once, then give up
    };
    OuvrirFichierReseau(Chemin("b.TVL"), kModeReseau, 1, b, true);
    EXPECT_EQ(ErreurFichier, 1);
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(b.Flux, nullptr);

    // The holder lets go once the opener has begun to wait: the opener then gets the file.
    RythmeAttenteReseau.QuestionApresMs = 10000;
    std::string attente;
    int fermetures = 0;
    ControlesDonnees.OuvrirAttente = [&](const std::string& t) {
        attente = t;
        FichierFermer(a);
    };
    ControlesDonnees.FermerAttente = [&] { ++fermetures; };
    OuvrirFichierReseau(Chemin("b.TVL"), kModeReseau, 1, b, true, "netbasesVeu");
    EXPECT_EQ(ErreurFichier, 0);
    EXPECT_NE(b.Flux, nullptr);
    EXPECT_EQ(attente, "netbasesVeu");
    EXPECT_EQ(fermetures, 1);
    FichierFermer(b);
}

// Only a held file is waited for: a missing one fails at once, with no question.
TEST_F(NetFileTest, PasDAttentePourUnFichierAbsent) {
    bool question = false;
    ControlesDonnees.DemanderConfirmation = [&](const std::string&) { return question = true; };
    FichierEnregistrements f;
    OuvrirFichierReseau(Chemin("absent.ETA"), kModeReseau, 10, f, true);
    EXPECT_EQ(ErreurFichier, 1);
    EXPECT_FALSE(question);
}

TEST_F(NetFileTest, NomsTrouvesSansEgardALaCasse) {
    Ecrire(Chemin("Base.eta"), "xyz");
    EXPECT_EQ(CheminReel(Chemin("base.ETA")), Chemin("Base.eta"));
    EXPECT_TRUE(FichierExiste(Chemin("BASE.ETA")));
    FichierEnregistrements f;
    FichierOuvrir(Chemin("base.ETA"), kModeReseau, 1, f);
    ASSERT_EQ(ErreurFichier, 0);
    EXPECT_EQ(f.Flux->Taille(), 3);
    FichierFermer(f);
    // a new file takes the spelling it is asked for
    FichierCreer(Chemin("base.USR"), kModeReseau, 15, f);
    FichierFermer(f);
    EXPECT_EQ(CheminReel(Chemin("BASE.usr")), Chemin("base.USR"));
}

// Inside a GardeListesDossiers the kept listing follows this program's creations, renames and
// deletions, and a folder changed by another program is listed again: each name is found as it
// is without the guard, step after step.
TEST_F(NetFileTest, ListeGardeeSuitLesChangementsDuDossier) {
    Ecrire(Chemin("Base.eta"), "xyz");
    const auto creer = [this](const char* nom) {
        FichierEnregistrements f;
        FichierCreer(Chemin(nom), kModeReseau, 1, f);
        FichierFermer(f);
    };
    // another program's file; the folder's time set past the guard's, which a clock's tick may not do
    const auto deDehors = [this](const char* nom) {
        Ecrire(Chemin(nom), "p");
        struct stat st;
        ASSERT_EQ(::stat(dossier.path().toUtf8().constData(), &st), 0);
        const timespec temps[2] = {{0, UTIME_OMIT}, {st.st_mtim.tv_sec + 10, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, dossier.path().toUtf8().constData(), temps, 0), 0);
    };
    struct Etape {
        const char* Quoi;
        std::function<void()> Faire;
        const char* Cherche;
        const char* Trouve;
    };
    const Etape etapes[] = {
        {"first look-up", [] {}, "base.ETA", "Base.eta"},
        {"created here", [&] { creer("base.USR"); }, "BASE.usr", "base.USR"},
        {"renamed here", [&] { EXPECT_TRUE(RenommerFichier(Chemin("base.USR"), Chemin("Autre.USR"))); }, "autre.usr", "Autre.USR"},
        {"old name gone", [] {}, "BASE.usr", "BASE.usr"},
        {"deleted here", [&] { EXPECT_TRUE(SupprimerFichier(Chemin("BASE.ETA"))); }, "base.ETA", "base.ETA"},
        {"another program's", [&] { deDehors("Poste.TVL"); }, "poste.tvl", "Poste.TVL"},
        {"created after it", [&] { creer("poste.JRN"); }, "POSTE.jrn", "poste.JRN"},
    };
    GardeListesDossiers garde;
    for (const Etape& e : etapes) {
        e.Faire();
        EXPECT_EQ(CheminReel(Chemin(e.Cherche)), Chemin(e.Trouve)) << e.Quoi;
    }
}

TEST_F(NetFileTest, PanneDEcritureSignalee) {
    FichierEnregistrements f;
    FichierCreer(Chemin("b.ETA"), kModeReseau, 4, f);
    PannesFichierSimulees = [](const char* op, const std::string&) { return std::string(op) == "ecrire" ? ENOSPC : 0; };
    EXPECT_FALSE(FichierEcrire(f, "abcd"));
    EXPECT_EQ(ErreurFichier, 1);
    EXPECT_EQ(ErreurSystemeFichier, ENOSPC);
    FichierFermer(f);
}

TEST_F(NetFileTest, FichierProfils) {
    CheminFichierProfils = Chemin("Tvl2007.Profils");
    // read only and no file: nothing opened, success
    EXPECT_TRUE(OuvrirFichierProfils(true, true));
    EXPECT_EQ(FichierProfils.Flux, nullptr);

    std::string aEcrire = "une longue base d'utilisateurs";
    TablesDonnees.EcrireBaseUtilisateurs = [&](FluxFichier& flux) { flux.Ecrire(aEcrire.data(), static_cast<int64_t>(aEcrire.size())); };
    std::string lu;
    bool fluxNul = false;
    TablesDonnees.LireBaseUtilisateurs = [&](FluxFichier* flux, const std::function<void()>& rappel) {
        fluxNul = flux == nullptr;
        if (flux) {
            lu.assign(static_cast<size_t>(flux->Taille()), '\0');
            flux->Lire(lu.data(), flux->Taille());
        }
        if (rappel) rappel();
        return lu != "abime";
    };
    bool rappele = false;
    ChargerFichierProfils([&] { rappele = true; }, false); // missing: created, then saved
    EXPECT_FALSE(fluxNul);
    EXPECT_TRUE(rappele);
    EXPECT_EQ(Contenu(CheminFichierProfils), aEcrire);

    // the file stays open and locked between saves; a shorter base leaves no tail behind
    FichierEnregistrements autre;
    FichierOuvrir(CheminFichierProfils, kModeReseau, 1, autre);
    EXPECT_EQ(ErreurFichier, 1);
    aEcrire = "courte";
    EnregistrerFichierProfils();
    EXPECT_EQ(Contenu(CheminFichierProfils), "courte");

    FermerFichierProfils();
    EXPECT_TRUE(ChargerFichierProfils(nullptr, true));
    EXPECT_EQ(lu, "courte");
    FermerFichierProfils();

    // a file the reader refuses is not written over
    aEcrire = "abime";
    EnregistrerFichierProfils();
    FermerFichierProfils();
    aEcrire = "remplacement";
    EXPECT_FALSE(ChargerFichierProfils(nullptr, false));
    FermerFichierProfils();
    EXPECT_EQ(Contenu(CheminFichierProfils), "abime");
    TablesDonnees.LireBaseUtilisateurs = TablesPourDonnees{}.LireBaseUtilisateurs;
    TablesDonnees.EcrireBaseUtilisateurs = TablesPourDonnees{}.EcrireBaseUtilisateurs;
    CheminFichierProfils.clear();
}
