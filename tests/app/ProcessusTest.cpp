// The shell in real processes: one copy per settings folder (the second raises the first and ends
// silently; a copy killed outright blocks nothing; separate folders never meet), a handler that
// throws in a running copy, what escapes the start-up, the program itself started and ended, and
// the login deciding what each user sees of the demonstration base.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <map>
#include <memory>
#include <string>

#include "CopieStation.h"
#include "ProfilsEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace {

using essai_coquille::Copie;
using essai_coquille::kAttenteMs;
using essai_coquille::ProfilsSuperviseurEtSecretaire;

TEST(UneSeuleCopie, LaSecondeMetLaPremiereAuPremierPlanEtSeTait) {
    QTemporaryDir reglages;
    Copie premiere(reglages.path());
    ASSERT_TRUE(premiere.Attendre("pret")) << premiere.Sortie() << premiere.Erreurs();
    premiere.Dire("reduire");
    ASSERT_TRUE(premiere.Attendre("reduite")) << premiere.Sortie();
    Copie seconde(reglages.path());
    EXPECT_EQ(seconde.Fin(), 0);
    EXPECT_EQ(seconde.Sortie(), "");
    EXPECT_EQ(seconde.Erreurs(), "");
    EXPECT_TRUE(premiere.Attendre("premier plan")) << premiere.Sortie();
    premiere.Dire("fin");
    EXPECT_EQ(premiere.Fin(), 0);
}

TEST(UneSeuleCopie, UneCopieTueeNeBloquePasLaSuivante) {
    QTemporaryDir reglages;
    {
        Copie tuee(reglages.path());
        ASSERT_TRUE(tuee.Attendre("pret")) << tuee.Erreurs();
        ::kill(static_cast<pid_t>(tuee.Processus().processId()), SIGKILL);
        EXPECT_EQ(tuee.Fin(), -1);
    }
    Copie suivante(reglages.path());
    ASSERT_TRUE(suivante.Attendre("pret")) << suivante.Sortie() << suivante.Erreurs();
    suivante.Dire("reduire");
    ASSERT_TRUE(suivante.Attendre("reduite")) << suivante.Sortie();
    // and it holds the folder in its turn
    Copie autre(reglages.path());
    EXPECT_EQ(autre.Fin(), 0);
    EXPECT_TRUE(suivante.Attendre("premier plan"));
    suivante.Dire("fin");
    EXPECT_EQ(suivante.Fin(), 0);
}

TEST(UneSeuleCopie, DeuxDossiersDeReglagesNeSeVoientPas) {
    QTemporaryDir a, b;
    Copie premiere(a.path()), seconde(b.path());
    ASSERT_TRUE(premiere.Attendre("pret")) << premiere.Erreurs();
    ASSERT_TRUE(seconde.Attendre("pret")) << seconde.Erreurs();
    premiere.Dire("fin");
    seconde.Dire("fin");
    EXPECT_EQ(premiere.Fin(), 0);
    EXPECT_EQ(seconde.Fin(), 0);
    EXPECT_EQ(premiere.Sortie().find("premier plan"), std::string::npos);
}

// Whatever handler throws, the copy shows a French message and keeps answering.
TEST(Exceptions, UnGestionnaireQuiLeveNArretePasLaBoucle) {
    QTemporaryDir reglages;
    Copie copie(reglages.path());
    ASSERT_TRUE(copie.Attendre("pret")) << copie.Erreurs();
    copie.Dire("lever");
    EXPECT_TRUE(copie.Attendre("message: Une erreur inattendue s'est produite ; l'op")) << copie.Sortie();
    EXPECT_NE(copie.Sortie().find("panne d'un gestionnaire"), std::string::npos) << copie.Sortie();
    copie.Dire("ping");
    EXPECT_TRUE(copie.Attendre("vivant")) << copie.Sortie();
    copie.Dire("fin");
    EXPECT_EQ(copie.Fin(), 0);
}

// What escapes the start-up: to standard error, every module finalised in reverse, a failure status.
TEST(Exceptions, UneExceptionQuiSEchappeDuDemarrage) {
    QTemporaryDir reglages;
    Copie copie(reglages.path(), {"--lever-au-demarrage"});
    EXPECT_EQ(copie.Fin(), 1);
    const std::string erreurs = copie.Erreurs();
    EXPECT_NE(erreurs.find("Erreur fatale, le programme s'arr"), std::string::npos) << erreurs;
    EXPECT_NE(erreurs.find("panne au d"), std::string::npos) << erreurs;
    // the last initialised first, the platform last
    const char* ordre[] = {"EssaiStationB", "EssaiStationA", "Coquille", "RegistreCoquille", "Platform"};
    size_t position = erreurs.find("Erreur fatale");
    for (const char* module : ordre) {
        const size_t p = erreurs.find(std::string("Finalisation du module ") + module + ".\n");
        ASSERT_NE(p, std::string::npos) << module << "\n" << erreurs;
        EXPECT_GT(p, position) << module;
        position = p;
    }
    // the copy let go of its folder: the next one starts
    Copie suivante(reglages.path());
    EXPECT_TRUE(suivante.Attendre("pret")) << suivante.Erreurs();
}

// The program itself starts with its language module, keeps one copy per folder, and ends on the
// signal of the end of the session with a success status.
TEST(Programme, DemarreEtSArreteALaFinDeSession) {
    QTemporaryDir reglages;
    Copie a(reglages.path(), {}, TVL_TAVELIN), b(reglages.path(), {}, TVL_TAVELIN);
    // whichever took the folder first stays; the other one ends with success and says nothing
    const QDeadlineTimer limite(kAttenteMs);
    while (a.Processus().state() != QProcess::NotRunning && b.Processus().state() != QProcess::NotRunning && !limite.hasExpired()) {
        a.Processus().waitForFinished(50);
        b.Processus().waitForFinished(50);
    }
    ASSERT_TRUE(a.Processus().state() == QProcess::NotRunning || b.Processus().state() == QProcess::NotRunning)
        << "neither copy ended within " << kAttenteMs / 1000 << " s";
    Copie& seconde = a.Processus().state() == QProcess::NotRunning ? a : b;
    Copie& premiere = &seconde == &a ? b : a;
    EXPECT_EQ(seconde.Fin(), 0) << seconde.Erreurs();
    EXPECT_EQ(seconde.Erreurs(), "");
    ASSERT_EQ(premiere.Processus().state(), QProcess::Running) << premiere.Erreurs();
    ::kill(static_cast<pid_t>(premiere.Processus().processId()), SIGTERM);
    EXPECT_EQ(premiere.Fin(), 0) << premiere.Erreurs();
}

// File > Quit with a new base not saved: the question about the changes, answered No; the changes
// are dropped and the program ends with success, in a process of its own since the end is for good.
TEST(Programme, QuitterDemandeSiLaBaseEstModifieeEtFinitSurNon) {
    QTemporaryDir reglages;
    Copie copie(reglages.path());
    ASSERT_TRUE(copie.Attendre("pret")) << copie.Sortie() << copie.Erreurs();
    copie.Dire("nouvelle");
    ASSERT_TRUE(copie.Attendre("nouvelle")) << copie.Sortie();
    ASSERT_NE(copie.Sortie().find("nouvelle base=1 modifiee=1"), std::string::npos) << copie.Sortie();
    copie.Dire("quitter");
    EXPECT_TRUE(copie.Attendre("message: ")) << copie.Sortie();
    EXPECT_EQ(copie.Fin(), 0) << copie.Erreurs();
    const std::string sortie = copie.Sortie();
    const std::string question = "message: " + tvl::TraduireCle("TvlFichierEnregistrerModifs") + "\n";
    EXPECT_NE(sortie.find(question), std::string::npos) << sortie;
    // asked once, and nothing after it: no second question, no error
    EXPECT_EQ(sortie.find("message: "), sortie.rfind("message: ")) << sortie;
    EXPECT_EQ(sortie.find("sans menu"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("menu ferme"), std::string::npos) << sortie;
}

// The program asks who works before anything: each user then gets what his group allows; three
// wrong passwords end the program before its window.
TEST(Connexion, AuDemarrageChacunSelonSonGroupe) {
    const std::string profils = ProfilsSuperviseurEtSecretaire();
    struct Cas {
        const char* connexion;
        const char* droits; // empty: the program ends at the login
    };
    for (const Cas& c : {Cas{"MM:ECOLE", "droits MM admin=0 personnel=0 fiche_prof=0 fiche_eleve=1 mode=1"},
                         Cas{"SPR:CHEF", "droits SPR admin=1 personnel=1 fiche_prof=1 fiche_eleve=1 mode=1"},
                         Cas{"MM:FAUX", ""}}) {
        SCOPED_TRACE(c.connexion);
        QTemporaryDir reglages;
        Copie copie(reglages.path(), {}, TVL_STATION_COQUILLE, profils, c.connexion);
        if (!*c.droits) {
            EXPECT_EQ(copie.Fin(), 0);
            const std::string sortie = copie.Sortie();
            EXPECT_EQ(sortie.find("pret"), std::string::npos) << sortie;
            EXPECT_NE(sortie.find("connexion\nmessage: "), std::string::npos) << sortie;
            continue;
        }
        ASSERT_TRUE(copie.Attendre("pret")) << copie.Sortie() << copie.Erreurs();
        copie.Dire("droits");
        ASSERT_TRUE(copie.Attendre("droits")) << copie.Sortie();
        EXPECT_NE(copie.Sortie().find(c.droits), std::string::npos) << copie.Sortie();
        copie.Dire("fin");
        EXPECT_EQ(copie.Fin(), 0);
    }
}

// A copy of the demonstration base in a folder of its own; its main file's path.
QString CopierBaseDemo(const QTemporaryDir& dossier) {
    const QFileInfo demo(TVL_BASE_DEMO);
    for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
        QFile::copy(fi.absoluteFilePath(), dossier.filePath(fi.fileName()));
    return dossier.filePath(demo.fileName());
}

// One run of the station on the base: logs in, answers the password window when a password is
// given, and says what the data tab shows ("donnees ..."), or the whole output when no base opened.
std::string OngletDonnees(const std::string& profils, const std::string& connexion, const QStringList& arguments,
                          const std::string& motDePasse = {}) {
    QTemporaryDir reglages;
    Copie copie(reglages.path(), arguments, TVL_STATION_COQUILLE, profils, connexion, motDePasse);
    EXPECT_TRUE(copie.Attendre("pret")) << copie.Sortie() << copie.Erreurs();
    copie.Dire("donnees");
    EXPECT_TRUE(copie.Attendre("donnees")) << copie.Sortie();
    copie.Dire("fin");
    EXPECT_EQ(copie.Fin(), 0);
    return copie.Sortie();
}

// The program asks the login, then opens the base named on its command line: MM, without the staff
// and teacher-file rights, sees neither the staff page nor the administrators' (internship masters,
// inspectors) and may not change a teacher's file; the supervisor sees every page but the hidden
// courses' and may change both.
TEST(Connexion, OngletDonneesSelonLesDroits) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    const std::string profils = ProfilsSuperviseurEtSecretaire();
    QTemporaryDir dossier;
    const QString base = CopierBaseDemo(dossier);
    struct Cas {
        const char* connexion;
        const char* attendu;
    };
    for (const Cas& c : {Cas{"MM:ECOLE", "donnees base=1 pages=1111110000 prof_modif=0 personnel_modif=0 mode=1"},
                         Cas{"SPR:CHEF", "donnees base=1 pages=1111111110 prof_modif=1 personnel_modif=1 mode=1"}}) {
        SCOPED_TRACE(c.connexion);
        const std::string sortie = OngletDonnees(profils, c.connexion, {base});
        EXPECT_NE(sortie.find(std::string("connexion\n")), std::string::npos) << sortie;
        EXPECT_NE(sortie.find(c.attendu), std::string::npos) << sortie;
        EXPECT_EQ(sortie.find("mot de passe"), std::string::npos) << "no teacher, the same establishment password: nothing asked\n" << sortie;
    }
}

// Every file under the folder, by its path there, with the hash of its bytes.
std::map<QString, QByteArray> Empreintes(const QString& dossier) {
    std::map<QString, QByteArray> r;
    QDirIterator i(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        QFile f(i.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        r[QDir(dossier).relativeFilePath(f.fileName())] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
    }
    return r;
}

void ComparerEmpreintes(const std::map<QString, QByteArray>& avant, const std::map<QString, QByteArray>& apres) {
    for (const auto& [nom, empreinte] : apres) {
        const auto a = avant.find(nom);
        if (a == avant.end()) ADD_FAILURE() << "added: " << nom.toStdString();
        else EXPECT_EQ(a->second, empreinte) << "rewritten: " << nom.toStdString();
    }
    for (const auto& [nom, empreinte] : avant)
        if (!apres.count(nom)) ADD_FAILURE() << "removed: " << nom.toStdString();
}

// A base opened and left by File > Quit without a change is not rewritten: every file of its
// folder has the same bytes after, no file is added or left behind; as a user without the staff
// rights and as the supervisor (whose password is the base's: a different one is written into
// the base at its opening).
TEST(Programme, OuvrirPuisQuitterSansChangementNeReecritRien) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    const std::string profils = ProfilsSuperviseurEtSecretaire("");
    QTemporaryDir dossier;
    const QString base = CopierBaseDemo(dossier);
    const std::map<QString, QByteArray> avant = Empreintes(dossier.path());
    ASSERT_GT(avant.size(), 100u);
    for (const char* connexion : {"MM:ECOLE", "SPR:"}) {
        SCOPED_TRACE(connexion);
        QTemporaryDir reglages;
        Copie copie(reglages.path(), {base}, TVL_STATION_COQUILLE, profils, connexion);
        ASSERT_TRUE(copie.Attendre("pret")) << copie.Sortie() << copie.Erreurs();
        copie.Dire("classes");
        ASSERT_TRUE(copie.Attendre("classes")) << copie.Sortie();
        EXPECT_NE(copie.Sortie().find("classes base=1 "), std::string::npos) << copie.Sortie();
        copie.Dire("quitter");
        EXPECT_EQ(copie.Fin(), 0) << copie.Erreurs();
        EXPECT_EQ(copie.Sortie().find("message: "), std::string::npos) << "nothing to ask, nothing to say\n" << copie.Sortie();
        ComparerEmpreintes(avant, Empreintes(dossier.path()));
    }
}

// The program itself, on a base named on its command line, ended by the end of the session once
// the base is open: nothing of the base rewritten, its lock gone.
TEST(Programme, FinDeSessionSansChangementNeReecritRien) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    QTemporaryDir dossier, reglages;
    const QString base = CopierBaseDemo(dossier);
    // A base in use already holds its letters folder, which the first opening fills with the
    // delivered templates: without it the run's outcome would hang on how far the opening got.
    const QDir originaux(QFileInfo(TVL_TAVELIN).absolutePath() + "/Originaux");
    const QDir courriers(dossier.filePath("Demo.Courriers"));
    ASSERT_TRUE(courriers.mkpath("Courrier") && courriers.mkpath("Archive"));
    ASSERT_FALSE(originaux.entryList({"*.COU"}, QDir::Files).isEmpty()) << originaux.path().toStdString();
    for (const QString& n : originaux.entryList({"*.COU"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(originaux.filePath(n), courriers.filePath("Courrier/" + n))) << n.toStdString();
    const std::map<QString, QByteArray> avant = Empreintes(dossier.path());
    Copie programme(reglages.path(), {base}, TVL_TAVELIN);
    // the lock is taken as the base opens, which the loop follows
    const QDeadlineTimer limite(kAttenteMs);
    while (!QFileInfo::exists(dossier.filePath("Demo.sem")) && !limite.hasExpired() &&
           programme.Processus().state() != QProcess::NotRunning)
        programme.Processus().waitForFinished(50);
    ASSERT_TRUE(QFileInfo::exists(dossier.filePath("Demo.sem"))) << programme.Erreurs();
    ::kill(static_cast<pid_t>(programme.Processus().processId()), SIGTERM);
    EXPECT_EQ(programme.Fin(), 0) << programme.Erreurs();
    ComparerEmpreintes(avant, Empreintes(dossier.path()));
}

// A base whose consultation mode 1 has a password, opened in consultation: the password window
// asks it; mode 1's password hides the guardians (no pupils' files), mode 2's shows them; a wrong
// one leaves the program without a base. The staff page never shows in consultation.
TEST(Connexion, ConsultationProtegeeParSonMotDePasse) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    const std::string profils = ProfilsSuperviseurEtSecretaire();
    QTemporaryDir dossier;
    const QString base = CopierBaseDemo(dossier);
    {
        QTemporaryDir reglages;
        Copie copie(reglages.path(), {base}, TVL_STATION_COQUILLE, profils, "SPR:CHEF");
        ASSERT_TRUE(copie.Attendre("pret")) << copie.Sortie() << copie.Erreurs();
        copie.Dire("proteger");
        ASSERT_TRUE(copie.Attendre("protegee")) << copie.Sortie();
        copie.Dire("fin");
        EXPECT_EQ(copie.Fin(), 0);
    }
    struct Cas {
        const char* motDePasse;
        const char* attendu;
    };
    for (const Cas& c : {Cas{"ALPHA", "donnees base=1 pages=1111101010 "}, Cas{"OMEGA", "donnees base=1 pages=1111111010 "},
                         Cas{"ZETA", "donnees base=0 "}}) {
        SCOPED_TRACE(c.motDePasse);
        const std::string sortie = OngletDonnees(profils, "SPR:CHEF", {base, "/consultation"}, c.motDePasse);
        EXPECT_NE(sortie.find("mot de passe 5"), std::string::npos) << sortie;
        EXPECT_NE(sortie.find(c.attendu), std::string::npos) << sortie;
        EXPECT_EQ(sortie.find(c.motDePasse), std::string::npos) << "the password is never shown\n" << sortie;
    }
}

// Qt's own texts in the started program: a text field's context menu, the file dialogs' buttons and
// the standard buttons are French (scripts/install-deps installs Qt's French translations).
TEST(Programme, DialoguesEtMenusDeQtEnFrancais) {
    ASSERT_TRUE(QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm"))
        << "Qt's French translations are missing: run scripts/install-deps";
    QTemporaryDir reglages;
    Copie copie(reglages.path());
    ASSERT_TRUE(copie.Attendre("pret")) << copie.Sortie() << copie.Erreurs();
    copie.Dire("francais");
    ASSERT_TRUE(copie.Attendre("francais ")) << copie.Sortie();
    const std::string sortie = copie.Sortie();
    const std::string ligne = sortie.substr(sortie.rfind("francais menu="));
    for (const char* t : {"menu=Annuler", "|Copier|", "|Coller|", "|Couper|", "|Tout s\xC3\xA9lectionner", "Annuler", "OK"})
        EXPECT_NE(ligne.find(t), std::string::npos) << t << "\n" << ligne;
    EXPECT_NE(ligne.find(" fichiers="), std::string::npos);
    EXPECT_NE(ligne.substr(ligne.find(" fichiers=")).find("Annuler"), std::string::npos) << ligne;
    EXPECT_NE(ligne.substr(ligne.find(" boutons=")).find("Annuler"), std::string::npos) << ligne;
    for (const char* anglais : {"Cancel", "Copy", "Paste", "Select All", "Undo"})
        EXPECT_EQ(ligne.find(anglais), std::string::npos) << anglais << "\n" << ligne;
    copie.Dire("fin");
    EXPECT_EQ(copie.Fin(), 0);
}

} // namespace
