// The program started as a process, as a user starts it, on a copy of the demonstration base: the
// login typed in its window by a secretary without the staff and teacher-file rights, then by the
// supervisor; each walks every registered command (tests/stations/StationParcours.cpp). Every
// command must be greyed or hidden, open a window, change the base, or change what the main window
// shows: one that does nothing fails the test, unless CommandesSansEffet.txt names it (commands
// known to do nothing, listed until they are mended). The pictures of the data tab's pages each user
// sees go to build/test-artifacts/parcours-<user>-<page>.png, the verdicts to parcours-<user>.txt.
// Then each user's work, with no printer on the machine: a teacher, the secretary, a consultation
// user and a user without the marks, each through the login: the rights ticked and what the program
// shows, a mark typed, a class's report cards to PDF, to the preview and to paper.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ProfilsParcours.h"
#include "app/CopieStation.h"
#include "app/ProfilsEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "foundation/ValeursNotes.h"
#include "controls/RegistreCoquille.h"
#include "foundation/Codage.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "people/OngletsNotesOrientation.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace {

// A variable of the environment set for the scope, the former value put back after.
class Variable {
public:
    Variable(const char* nom, const QByteArray& valeur) : nom_(nom) {
        if (qEnvironmentVariableIsSet(nom)) ancienne_ = qgetenv(nom);
        qputenv(nom, valeur);
    }
    ~Variable() {
        if (ancienne_) qputenv(nom_, *ancienne_);
        else qunsetenv(nom_);
    }

private:
    const char* nom_;
    std::optional<QByteArray> ancienne_;
};

// The commands known to do nothing yet: one id a line, what follows a "#" is a comment.
std::set<std::string> Connues() {
    std::set<std::string> ids;
    QFile f(TVL_PARCOURS_CONNUS);
    if (!f.open(QIODevice::ReadOnly)) return ids;
    for (const QByteArray& brute : f.readAll().split('\n')) {
        const QByteArray ligne = brute.left(brute.indexOf('#') < 0 ? brute.size() : brute.indexOf('#')).trimmed();
        if (!ligne.isEmpty()) ids.insert(ligne.toStdString());
    }
    return ids;
}

struct Parcours {
    std::vector<std::string> lignes;                 // every line of the program, as it came
    std::map<std::string, std::string> verdicts;     // command id: verdict
    std::vector<std::string> commandes;              // the "commande" lines
    std::vector<std::string> images;
    std::string derniere;                            // the last command begun
    bool quitter = false, fini = false, silence = false;
    int statut = -1;
};

std::vector<std::string> Champs(const std::string& ligne) {
    std::vector<std::string> c;
    size_t debut = 0;
    for (size_t fin; (fin = ligne.find('\t', debut)) != std::string::npos; debut = fin + 1) c.push_back(ligne.substr(debut, fin - debut));
    c.push_back(ligne.substr(debut));
    return c;
}

// Starts the program logged in as the user on a copy of the demonstration base and reads its walk,
// a line at a time, until it ends (twenty minutes at most; ninety seconds of silence end it too).
Parcours Parcourir(const std::string& profils, const std::string& connexion) {
    Parcours p;
    QTemporaryDir dossier, reglages;
    const QFileInfo demo(TVL_BASE_DEMO);
    // a folder with an accented name, as a French user names it
    const QString ici = dossier.filePath(QString::fromUtf8("Coll\xC3\xA8ge"));
    QDir().mkpath(ici);
    for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
        QFile::copy(fi.absoluteFilePath(), ici + "/" + fi.fileName());
    // the boxes show and wait as for a user: the walk answers them itself
    Variable surveillance("TAVELIN_SANS_SURVEILLANCE", "0");
    Variable artefacts("TAVELIN_ESSAI_ARTEFACTS", essai::DossierArtefacts().toUtf8());
    essai_coquille::Copie copie(reglages.path(), {ici + "/" + demo.fileName()}, TVL_STATION_PARCOURS, profils, connexion);
    QProcess& processus = copie.Processus();
    const QDeadlineTimer limite(20 * 60 * 1000);
    for (;;) {
        while (processus.canReadLine()) {
            const std::string ligne = processus.readLine().trimmed().toStdString();
            p.lignes.push_back(ligne);
            const std::vector<std::string> c = Champs(ligne);
            if (c[0] == "commande" && c.size() >= 4) {
                p.verdicts[c[1]] = c[3];
                p.commandes.push_back(ligne);
            } else if (c[0] == "debut" && c.size() >= 2) {
                p.derniere = c[1];
            } else if (ligne == "quitter") {
                p.quitter = true;
            } else if (ligne.rfind("image ", 0) == 0) {
                p.images.push_back(ligne.substr(6));
            }
        }
        if (processus.state() == QProcess::NotRunning) break;
        if (limite.hasExpired()) break;
        if (!processus.waitForReadyRead(90000) && processus.state() != QProcess::NotRunning) {
            p.silence = true;
            break;
        }
    }
    if (processus.state() == QProcess::NotRunning) {
        p.fini = true;
        p.statut = processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1;
    }
    const std::string erreurs = copie.Erreurs();
    if (!erreurs.empty()) p.lignes.push_back("(erreurs) " + erreurs.substr(0, 4000));
    return p;
}

TEST(Parcours, ChaqueCommandeFaitQuelqueChosePourChaqueUtilisateur) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    const std::string profils = essai_coquille::ProfilsSuperviseurEtSecretaire();
    // the users' work has its own test below
    Variable sansTravaux("TAVELIN_ESSAI_TRAVAUX", "0");
    const std::set<std::string> connues = Connues();
    std::set<std::string> sansEffetVues;
    for (const char* connexion : {"MM:ECOLE", "SPR:CHEF"}) {
        SCOPED_TRACE(connexion);
        const std::string utilisateur = QString::fromLatin1(connexion).section(':', 0, 0).toLower().toStdString();
        const Parcours p = Parcourir(profils, connexion);
        // the verdicts, one command a line, in the log and beside the pictures
        QFile journal(essai::DossierArtefacts() + QString::fromStdString("/parcours-" + utilisateur + ".txt"));
        journal.open(QIODevice::WriteOnly | QIODevice::Truncate);
        std::printf("--- %s : %zu commandes\n", connexion, p.commandes.size());
        for (const std::string& l : p.commandes) {
            std::printf("%s\n", l.c_str());
            journal.write((l + "\n").c_str());
        }
        std::string tout;
        for (const std::string& l : p.lignes) tout += l + "\n";
        ASSERT_TRUE(p.fini) << (p.silence ? "silent for 90 s" : "still running after 20 min") << " during " << p.derniere << "\n" << tout;
        ASSERT_TRUE(p.quitter) << "the walk ended before its end (status " << p.statut << ") during " << p.derniere << "\n" << tout;
        for (const std::string& l : p.lignes) EXPECT_EQ(l.rfind("ECHEC", 0), std::string::npos) << l;
        // Quit ends the program with success
        EXPECT_EQ(p.statut, 0) << tout;
        EXPECT_EQ(p.verdicts.count("CmdQuitter"), 0u) << "Quit left the program running";
        // every command of the program's registry (this test program starts the same modules)
        ASSERT_GT(tvl::RegistreCoquille().Commandes().size(), 40u);
        for (const tvl::TCommandeCoquille& c : tvl::RegistreCoquille().Commandes()) {
            if (c.Id == "CmdQuitter") continue;
            EXPECT_EQ(p.verdicts.count(c.Id), 1u) << c.Id << " not walked";
        }
        EXPECT_GE(p.images.size(), 5u) << tout;
        for (const std::string& image : p.images) EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(image))) << image;
        // the walk's own command that does nothing: seen as such, or the walk sees nothing
        EXPECT_EQ(p.verdicts.count("CmdEssaiParcoursSansEffet") ? p.verdicts.at("CmdEssaiParcoursSansEffet") : "", "RIEN");
        std::string offenders;
        for (const auto& [id, verdict] : p.verdicts) {
            if (verdict != "RIEN" || id == "CmdEssaiParcoursSansEffet") continue;
            sansEffetVues.insert(id);
            if (!connues.count(id)) offenders += "  " + id + "\n";
        }
        EXPECT_TRUE(offenders.empty()) << "commands that do nothing for " << utilisateur << ":\n" << offenders;
    }
    // a command mended is taken off the list
    for (const std::string& id : connues)
        if (!sansEffetVues.count(id)) std::printf("note: %s no longer does nothing: take it off CommandesSansEffet.txt\n", id.c_str());
}

// ---------------------------------------------------------------- each user's work

// The fields of the first line that begins with the word, the word left out; empty when none.
std::vector<std::string> LigneDe(const Parcours& p, const std::string& mot) {
    for (const std::string& l : p.lignes) {
        std::vector<std::string> c = Champs(l);
        if (c[0] == mot) return std::vector<std::string>(c.begin() + 1, c.end());
    }
    return {};
}

struct Travail {
    std::string connexion, utilisateur;
    Parcours p;
};

// The program started once for each user, walking no command: the work only. Kept for the tests
// of this program that read it.
const std::vector<Travail>& Travaux() {
    static std::vector<Travail> travaux = [] {
        std::vector<Travail> t;
        const std::string profils = essai_parcours::ProfilsDuParcours();
        Variable seules("TAVELIN_ESSAI_COMMANDES", "AucuneCommande");
        for (const char* connexion : {"ENS:CRAIE", "MM:ECOLE", "CON:LECTURE", "RES:RESTE"}) {
            const std::string u = QString::fromLatin1(connexion).section(':', 0, 0).toLower().toStdString();
            t.push_back({connexion, u, Parcourir(profils, connexion)});
            // what the program said, beside the pictures
            QFile journal(essai::DossierArtefacts() + QString::fromStdString("/parcours-travail-" + u + ".txt"));
            journal.open(QIODevice::WriteOnly | QIODevice::Truncate);
            for (const std::string& l : t.back().p.lignes) journal.write((l + "\n").c_str());
        }
        return t;
    }();
    return travaux;
}

std::string Tout(const Parcours& p) {
    std::string tout;
    for (const std::string& l : p.lignes) tout += l + "\n";
    return tout;
}

int PagesPdf(const std::string& chemin) {
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(chemin)});
    p.waitForFinished(60000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const int i = info.indexOf("Pages:");
    return i < 0 ? 0 : info.mid(i + 6).section('\n', 0, 0).trimmed().toInt();
}

// The rights the administrator ticked for each user, and what the program shows him: the marks tab,
// the teachers' and staff pages, the report cards' print command each follow their right, for the
// teacher, the secretary, the consultation user and a user without the marks and the printing. The
// table of users and rights goes to parcours-droits.txt.
TEST(Parcours, ChaqueDroitChangeCeQueLUtilisateurVoit) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    const std::vector<Travail>& travaux = Travaux();
    // right -> user -> "ticked/seen"
    std::map<std::string, std::map<std::string, std::string>> table;
    std::map<std::string, std::set<std::string>> valeurs;
    for (const Travail& t : travaux) {
        SCOPED_TRACE(t.connexion);
        ASSERT_TRUE(t.p.fini && t.p.quitter) << Tout(t.p);
        for (const std::string& l : t.p.lignes) EXPECT_EQ(l.rfind("ECHEC", 0), std::string::npos) << l;
        int droits = 0;
        for (const std::string& l : t.p.lignes) {
            const std::vector<std::string> c = Champs(l);
            if (c[0] != "droit" || c.size() < 4) continue;
            ++droits;
            table[c[1]][t.utilisateur] = c[2] + "/" + c[3];
            valeurs[c[1]].insert(c[2]);
            // in consultation, some screens need the modification mode as well: nothing unticked is seen
            if (t.utilisateur == "con") EXPECT_TRUE(c[3] == "0" || c[2] == "1") << c[1] << ": seen without its right";
            else EXPECT_EQ(c[3], c[2]) << c[1] << ": ticked " << c[2] << ", seen " << c[3];
        }
        EXPECT_GE(droits, 4) << Tout(t.p);
    }
    QFile fichier(essai::DossierArtefacts() + "/parcours-droits.txt");
    fichier.open(QIODevice::WriteOnly | QIODevice::Truncate);
    std::string entete = "droit (coché/vu)";
    for (const Travail& t : travaux) entete += "\t" + t.utilisateur;
    fichier.write((entete + "\n").c_str());
    for (const auto& [droit, parUtilisateur] : table) {
        std::string ligne = droit;
        for (const Travail& t : travaux) ligne += "\t" + (parUtilisateur.count(t.utilisateur) ? parUtilisateur.at(t.utilisateur) : "?");
        fichier.write((ligne + "\n").c_str());
        std::printf("%s\n", ligne.c_str());
        // each right is ticked for one user and not for another: its effect is seen both ways
        EXPECT_EQ(valeurs[droit].size(), 2u) << droit << " is ticked alike for every user";
    }
}

// A class's report cards on a machine without a printer: saved as PDF and previewed by whoever
// the print command is open to; paper is refused with the message that says how to add a printer.
TEST(Parcours, LesBulletinsSansImprimanteEnPdfEtEnApercu) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    for (const Travail& t : Travaux()) {
        SCOPED_TRACE(t.connexion);
        ASSERT_TRUE(t.p.fini && t.p.quitter) << Tout(t.p);
        bool permis = false;
        for (const std::string& l : t.p.lignes) {
            const std::vector<std::string> c = Champs(l);
            if (c[0] == "droit" && c.size() >= 4 && c[1] == "SBImpBull") permis = c[2] == "1";
        }
        if (!permis) {
            EXPECT_EQ(LigneDe(t.p, "bulletins"), std::vector<std::string>{"grisee"}) << Tout(t.p);
            continue;
        }
        const std::vector<std::string> pdf = LigneDe(t.p, "bulletins-pdf");
        ASSERT_EQ(pdf.size(), 1u) << Tout(t.p);
        ASSERT_FALSE(pdf[0].empty()) << "no PDF written\n" << Tout(t.p);
        EXPECT_GE(PagesPdf(pdf[0]), 20) << pdf[0];
        const std::vector<std::string> apercu = LigneDe(t.p, "bulletins-apercu");
        ASSERT_EQ(apercu.size(), 1u) << Tout(t.p);
        EXPECT_GE(std::atoi(apercu[0].c_str()), 1) << Tout(t.p);
        const std::vector<std::string> papier = LigneDe(t.p, "bulletins-papier");
        ASSERT_EQ(papier.size(), 1u) << Tout(t.p);
        EXPECT_NE(papier[0].find("Aucune imprimante"), std::string::npos) << papier[0];
        for (const char* image : {"bulletins-dialogue", "bulletins-apercu"})
            EXPECT_TRUE(QFileInfo::exists(essai::DossierArtefacts() + QString("/parcours-%1-%2.png").arg(QString::fromStdString(t.utilisateur), image)))
                << image;
    }
}

// A mark typed in the marks grid by each user who may enter marks, found again once the base is
// saved and opened again; refused to the consultation user, and no marks tab for the user whose
// rights close it.
TEST(Parcours, UneNoteTapeeDansLaGrilleRelueApresReouverture) {
    // The pictures parcours-<user>-notes.png show the grid as each user finds it.
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    constexpr int kTapee = 7 * 256 + 25;  // "7,25"
    const std::map<std::string, std::string> attendu = {{"ens", "saisie"}, {"mm", "saisie"}, {"con", "refusee"}, {"res", "cachee"}};
    for (const Travail& t : Travaux()) {
        SCOPED_TRACE(t.connexion);
        ASSERT_TRUE(t.p.fini && t.p.quitter) << Tout(t.p);
        const std::vector<std::string> note = LigneDe(t.p, "note");
        ASSERT_FALSE(note.empty()) << Tout(t.p);
        EXPECT_EQ(note[0], attendu.at(t.utilisateur)) << Tout(t.p);
        // the user without the marks finds no grid: no mark before nor after
        if (note[0] == "cachee") continue;
        ASSERT_EQ(note.size(), 4u) << Tout(t.p);
        if (note[0] == "saisie") {
            EXPECT_EQ(std::atoi(note[2].c_str()), kTapee);
            EXPECT_EQ(note[3], note[2]) << "the mark is not in the base opened again";
        } else if (note[0] == "refusee") {
            EXPECT_EQ(note[3], note[1]) << "the base opened again holds another mark";
        }
    }
}

// The teacher of a service on a single station, in the program run as a process: the supervisor,
// in by the head's entry, gives her a profile that lets her in and types a password in her file;
// at the next start she comes in by the teacher's entry with that password, types a mark in the
// marks grid and "a" (absent) below it, and finds both in the base saved and opened again. The guest she logs in as is in the
// teachers' group the users base gives it: no fixture puts it there.
TEST(Parcours, LaProfesseureEntreAvecLeMotDePasseDeSaFicheEtTapeUneNote) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    constexpr int kTapee = 7 * 256 + 25; // "7,25"
    Variable seules("TAVELIN_ESSAI_COMMANDES", "AucuneCommande");
    Variable role("TAVELIN_ESSAI_PROFESSEUR", "service");
    const Parcours p = Parcourir(essai_parcours::ProfilsDuParcours(true), "SPR:CHEF");
    ASSERT_TRUE(p.fini && p.quitter) << Tout(p);
    EXPECT_FALSE(LigneDe(p, "professeur-connecte").empty()) << Tout(p);
    const std::vector<std::string> note = LigneDe(p, "note");
    ASSERT_EQ(note.size(), 4u) << Tout(p);
    EXPECT_EQ(note[0], "saisie") << Tout(p);
    EXPECT_EQ(std::atoi(note[2].c_str()), kTapee);
    EXPECT_EQ(note[3], note[2]) << "the mark is not in the base opened again";
    // "a" typed in the cell below: absent, and so after reopening
    const std::vector<std::string> absent = LigneDe(p, "absent");
    ASSERT_EQ(absent.size(), 3u) << Tout(p);
    EXPECT_EQ(std::atoi(absent[1].c_str()), int(tvl::kNoteAbsent)) << Tout(p);
    EXPECT_EQ(absent[2], absent[1]);
}

// An appraisal typed on the report cards' entry sheet, by service of the classes, by each user:
// found again once the base is saved and opened again, for the teacher and the secretary, and for
// the user without the marks, whose group keeps the report cards and the teachers' appraisals;
// refused to the consultation user, the base left as it was. The sheet shows the class clicked,
// its grid beside the list of the classes. The pictures
// parcours-<user>-appreciation.png show the sheet after the typing.
TEST(Parcours, UneAppreciationTapeeAuBulletinRelueApresReouverture) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    const std::string tapee = "Travail s\xC3\xA9rieux, des progr\xC3\xA8s \xC3\xA0 l'oral.";
    const std::map<std::string, std::string> attendu = {{"ens", "saisie"}, {"mm", "saisie"}, {"con", "refusee"}, {"res", "saisie"}};
    for (const Travail& t : Travaux()) {
        SCOPED_TRACE(t.connexion);
        ASSERT_TRUE(t.p.fini && t.p.quitter) << Tout(t.p);
        // the sheet shows the class clicked, its grid not under the list of the classes
        const std::vector<std::string> ecran = LigneDe(t.p, "appreciation-ecran");
        ASSERT_EQ(ecran.size(), 3u) << Tout(t.p);
        EXPECT_EQ(ecran[1], ecran[0]) << "the grid shows another class than the one clicked";
        EXPECT_EQ(ecran[2], "visible");
        const std::vector<std::string> a = LigneDe(t.p, "appreciation");
        ASSERT_EQ(a.size(), 4u) << Tout(t.p);
        EXPECT_EQ(a[0], attendu.at(t.utilisateur)) << Tout(t.p);
        if (a[0] == "saisie") {
            EXPECT_EQ(a[2], tapee);
            EXPECT_EQ(a[3], tapee) << "the appraisal is not in the base opened again";
        } else {
            EXPECT_EQ(a[2], a[1]);
            EXPECT_EQ(a[3], a[1]) << "the base opened again holds another appraisal";
        }
        EXPECT_TRUE(QFileInfo::exists(essai::DossierArtefacts() + QString("/parcours-%1-appreciation.png").arg(QString::fromStdString(t.utilisateur))));
    }
}


// ---------------------------------------------------------------- the marks and report cards, user by user

// The commands of the marks tab's tests list (two of its tests chosen) and of the report cards'
// entry sheet, walked by each user through the login, each verdict the one his rights give: the
// supervisor may do everything; the secretary with the marks and the consultation user see the
// list and may only change which tests it shows (without a teacher, only the administrator changes
// tests); the user without the marks has no marks tab, so its commands never show, and keeps the
// report cards. Then two teachers on a single station, by the teacher's entry of the program's
// start-up, the guest in the teachers' group and each given a profile that lets him in: the teacher
// of the two tests changes them as his own; a teacher
// of another service finds only his own tests in the list, so the two are never his to choose. The
// walks go to parcours-notes-<user>.txt.
TEST(Parcours, LesCommandesDesNotesEtDesBulletinsSuiventLesDroits) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    const std::vector<std::string> utilisateurs = {"spr", "mm", "con", "res", "service", "autre"};
    // command -> verdict for spr, mm, con, res, the teacher of the service and a teacher of another
    const std::map<std::string, std::vector<std::string>> attendu = {
        {"CmdGarderDevoirsSelectionnes", {"vue", "vue", "vue", "masquee", "vue", "grisee"}},
        {"CmdRetirerDevoirsSelectionnes", {"vue", "vue", "vue", "masquee", "vue", "grisee"}},
        // the other teacher's list hides none of his own tests: all are shown already
        {"CmdAfficherTousLesDevoirs", {"vue", "vue", "vue", "masquee", "vue", "RIEN"}},
        {"CmdVerrouillerDevoirs", {"base", "grisee", "grisee", "masquee", "base", "grisee"}},
        // the two tests chosen are not locked
        {"CmdDeverrouillerDevoirs", {"grisee", "grisee", "grisee", "masquee", "grisee", "grisee"}},
        {"CmdCommentaireDevoirs", {"fenetre", "grisee", "grisee", "masquee", "fenetre", "grisee"}},
        {"CmdCoefficientDevoirs", {"fenetre", "grisee", "grisee", "masquee", "fenetre", "grisee"}},
        {"CmdDateDevoirs", {"fenetre", "grisee", "grisee", "masquee", "fenetre", "grisee"}},
        {"CmdPeriodePrincipaleDevoirs", {"fenetre", "grisee", "grisee", "masquee", "fenetre", "grisee"}},
        {"CmdPeriodeSecondaireDevoirs", {"fenetre", "grisee", "grisee", "masquee", "fenetre", "grisee"}},
        {"CmdFacultatifDevoirs", {"fenetre", "grisee", "grisee", "masquee", "fenetre", "grisee"}},
        // a teacher who is no head teacher and has no report-card access: neither the report card
        // nor the footer; the sheet opens for him by service of the classes, so choosing it again
        // changes nothing
        {"MenuSaisieAppreciationParEleve", {"vue", "vue", "vue", "vue", "grisee", "grisee"}},
        {"MenuSaisieAppreciationParServiceClasse", {"vue", "vue", "vue", "vue", "RIEN", "RIEN"}},
        {"MenuSaisieAppreciationParServiceGroupe", {"vue", "vue", "vue", "vue", "vue", "vue"}},
        {"MenuSaisieAppreciationAvecRecapitulatif", {"vue", "vue", "vue", "vue", "vue", "vue"}},
        {"MenuSaisieAppreciationPiedBulletin", {"vue", "vue", "vue", "vue", "grisee", "grisee"}},
    };
    // every command of those two tabs is in the table
    std::string ids;
    for (const tvl::TCommandeCoquille& c : tvl::RegistreCoquille().Commandes()) {
        if (c.Onglets == 0 || (c.Onglets & ~((1u << tvl::kOngletNotes) | (1u << tvl::kOngletBulletins)))) continue;
        EXPECT_EQ(attendu.count(c.Id), 1u) << c.Id << " has no expected verdict";
        ids += (ids.empty() ? "" : ",") + c.Id;
    }
    const std::string profils = essai_parcours::ProfilsDuParcours(), posteSeul = essai_parcours::ProfilsDuParcours(true);
    Variable sansTravaux("TAVELIN_ESSAI_TRAVAUX", "0");
    Variable seules("TAVELIN_ESSAI_COMMANDES", QByteArray::fromStdString(ids));
    // the teachers, on a single station: the supervisor comes in by the head's entry, then the
    // program started again lets the teacher in by the teacher's entry
    const std::map<std::string, const char*> connexions = {{"spr", "SPR:CHEF"}, {"mm", "MM:ECOLE"},   {"con", "CON:LECTURE"},
                                                           {"res", "RES:RESTE"}, {"service", "SPR:CHEF"}, {"autre", "SPR:CHEF"}};
    for (size_t u = 0; u < utilisateurs.size(); ++u) {
        SCOPED_TRACE(utilisateurs[u]);
        const bool professeur = u >= 4;
        Variable role("TAVELIN_ESSAI_PROFESSEUR", professeur ? QByteArray::fromStdString(utilisateurs[u]) : QByteArray());
        const Parcours p = Parcourir(professeur ? posteSeul : profils, connexions.at(utilisateurs[u]));
        QFile journal(essai::DossierArtefacts() + QString::fromStdString("/parcours-notes-" + utilisateurs[u] + ".txt"));
        journal.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const std::string& l : p.commandes) journal.write((l + "\n").c_str());
        ASSERT_TRUE(p.fini && p.quitter) << Tout(p);
        for (const std::string& l : p.lignes) EXPECT_EQ(l.rfind("ECHEC", 0), std::string::npos) << l;
        if (professeur) {
            EXPECT_FALSE(LigneDe(p, "professeur-connecte").empty()) << Tout(p);
        }
        for (const auto& [id, verdicts] : attendu) {
            ASSERT_EQ(p.verdicts.count(id), 1u) << id << " not walked\n" << Tout(p);
            EXPECT_EQ(p.verdicts.at(id), verdicts[u]) << id;
        }
    }
}

} // namespace
