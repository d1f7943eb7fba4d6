// A new school's first steps, in the program run as a process as a new user runs it: a fresh
// installation (no profiles file, no base), where the start screen's button and the construction
// assistant's empty-base way build the base, saved under the name typed in the file dialog; a
// subject typed on the subjects' list, a class on the classes page, a teacher on the teachers'
// list and the password of her file in its cell, two pupils on the pupils list's creation row put
// in the class; the timetable product's export imported by the exchanges menu, for the teacher's
// service and course; a rights profile for the roll call made on the profiles screen and given to
// her; a secretary and a school-life user made on the users screen, each in a group made there.
// Then the program started again on that base: the teacher comes in by the teacher's entry with the
// password of her file, makes a test and types 12,5 and "a" (absent), calls the roll of her course;
// the secretary, by his login in the login window, prints the pupils list and the report cards,
// each previewed then saved to PDF (read back with pdftotext); the school-life user drags an
// absence on the grid; a wrong password is refused (tests/stations/StationNouvelleBase.cpp plays
// the user). The base is opened again here after the first steps and after them all and read
// back. Nothing is set for the program: no profiles file, no group, no right, no password, no mode;
// the supervisor comes in as a fresh installation lets him; only the teacher's clock is her
// course's day. The pictures go to build/test-artifacts/nouvelle-base-*.png, what the program said
// beside them.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Artefacts.h"
#include "basefile/OuvertureBase.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "admin/MotDePasse.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/temps/PlacesHoraires.h"
#include "foundation/ValeursNotes.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"

namespace {

struct Session {
    std::vector<std::string> lignes;
    int statut = -1;
    bool fini = false;
    std::string erreurs;

    std::string Tout() const {
        std::string t;
        for (const std::string& l : lignes) t += l + "\n";
        return t + (erreurs.empty() ? "" : "(erreurs) " + erreurs.substr(0, 4000));
    }
    // The fields after the first word of the first line that begins with it; empty when none.
    std::vector<std::string> Ligne(const std::string& mot) const {
        for (const std::string& l : lignes) {
            const QStringList c = QString::fromStdString(l).split('\t');
            if (c[0].toStdString() != mot) continue;
            std::vector<std::string> v;
            for (int i = 1; i < c.size(); ++i) v.push_back(c[i].toStdString());
            return v;
        }
        return {};
    }
};

// The station started on a settings folder and a data folder of a fresh installation, the base to
// build named; its lines read until it ends (four minutes at most).
Session Lancer(const QString& reglages, const QString& donnees, const QString& base, const QStringList& arguments = {},
               const QString& connexion = {}, const QString& travail = {}) {
    Session s;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVELIN_CONFIG_DIR", reglages);
    env.insert("TAVELIN_DATA_DIR", donnees);
    env.insert("XDG_RUNTIME_DIR", donnees);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TAVELIN_SANS_SURVEILLANCE", "0");
    env.insert("TAVELIN_ESSAI_ARTEFACTS", essai::DossierArtefacts());
    env.insert("TAVELIN_ESSAI_BASE", base);
    env.insert("TAVELIN_ESSAI_EDT", QString(TVL_DONNEES_EDT) + "/nouvelle-base");
    for (const char* oublie : {"TAVELIN_ESSAI_CONNEXION", "TAVELIN_ESSAI_MOT_DE_PASSE", "TAVELIN_ESSAI_TRAVAIL"}) env.remove(oublie);
    if (!connexion.isEmpty()) env.insert("TAVELIN_ESSAI_CONNEXION", connexion);
    if (!travail.isEmpty()) env.insert("TAVELIN_ESSAI_TRAVAIL", travail);
    p.setProcessEnvironment(env);
    p.start(TVL_STATION_NOUVELLE_BASE, arguments);
    const QDeadlineTimer limite(4 * 60 * 1000);
    while (p.state() != QProcess::NotRunning && !limite.hasExpired()) {
        p.waitForReadyRead(1000);
        while (p.canReadLine()) s.lignes.push_back(p.readLine().trimmed().toStdString());
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(30000);
    } else {
        s.fini = true;
        s.statut = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    while (p.canReadLine()) s.lignes.push_back(p.readLine().trimmed().toStdString());
    s.erreurs = p.readAllStandardError().toStdString();
    return s;
}

// A PDF's text as pdftotext reads it, its layout kept.
std::string TexteDuPdf(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(60000)) return "(pdftotext)";
    return p.readAllStandardOutput().toStdString();
}

// The base of a new school, from the start screen through the assistant's empty-base way, its
// first teacher with the password of her file, and its first users.
TEST(ParcoursNouvelleBase, LaBaseVideDeLAssistantDepuisLEcranDAccueil) {
    QTemporaryDir reglages, donnees;
    ASSERT_TRUE(reglages.isValid() && donnees.isValid());
    // an accented name, as a French school names its base
    const QString nom = QString::fromUtf8("Coll\xC3\xA8ge.TVL");
    const Session s = Lancer(reglages.path(), donnees.path(), nom);
    // what the program said, beside the pictures
    QFile journal(essai::DossierArtefacts() + "/nouvelle-base.txt");
    if (journal.open(QIODevice::WriteOnly | QIODevice::Truncate)) journal.write(QByteArray::fromStdString(s.Tout()));
    journal.close();
    ASSERT_TRUE(s.fini) << "still running after four minutes\n" << s.Tout();
    for (const std::string& l : s.lignes) EXPECT_EQ(l.rfind("ECHEC", 0), std::string::npos) << l;
    EXPECT_EQ(s.statut, 0) << s.Tout();
    std::vector<std::string> vues;
    for (const std::string& l : s.lignes)
        if (l.rfind("vu\t", 0) == 0) vues.push_back(QString::fromStdString(l).section('\t', 1, 1).toStdString());
    // the supervisor of a fresh installation came in without a login window: the first window the
    // button opens is the assistant, then the file dialog, then the settings the new base asks for;
    // later the users screen, behind the supervisor's login
    ASSERT_GE(vues.size(), 4u) << s.Tout();
    EXPECT_EQ(vues[0], "assistant");
    EXPECT_EQ(vues[1], "enregistrement");
    for (size_t i = 2; i + 2 < vues.size(); ++i) EXPECT_EQ(vues[i], "parametres") << s.Tout();
    EXPECT_EQ(vues[vues.size() - 2], "connexion-administrateur");
    EXPECT_EQ(vues.back(), "utilisateurs");
    const std::vector<std::string> construite = s.Ligne("base");
    ASSERT_EQ(construite.size(), 3u) << s.Tout();
    EXPECT_EQ(QString::fromStdString(construite[0]), nom);
    EXPECT_EQ(construite[1], "0") << "an empty base";
    EXPECT_NE(std::find(s.lignes.begin(), s.lignes.end(), "enregistree"), s.lignes.end()) << s.Tout();
    for (const char* image : {"accueil", "assistant", "enregistrement", "ouverte"})
        EXPECT_TRUE(QFileInfo::exists(essai::DossierArtefacts() + QString("/nouvelle-base-%1.png").arg(image))) << image;
    // in the data folder, where the dialog proposed it
    const QString base = QDir(QString::fromStdString(construite[2])).filePath(nom);
    EXPECT_TRUE(base.startsWith(QDir(donnees.path()).canonicalPath()) || base.startsWith(donnees.path())) << base.toStdString();
    ASSERT_TRUE(QFileInfo::exists(base)) << base.toStdString() << "\n" << s.Tout();

    // the base opened again, as saved
    ASSERT_TRUE(tvl::OuvrirBase(tvl::win::ProgramPath(base.toStdString()).value_or(base.toStdString()), false));
    EXPECT_TRUE(tvl::BaseChargee());
    // the pupils typed on the creation row of the pupils list, each put in the class by the window
    // of the classes: name, first name, birth date, sex, class
    EXPECT_EQ(s.Ligne("eleves"), std::vector<std::string>{"2"}) << s.Tout();
    EXPECT_EQ(tvl::UniteEleves().Compter(), 2u);
    const tvl::CalendrierBase annee = tvl::LireCalendrier();
    // the timetable product's import: the teacher teaches the subject to the class, in a service and
    // in a Monday course, both on the records typed in the lists
    EXPECT_EQ(s.Ligne("emploi-du-temps"), (std::vector<std::string>{"1", "1"})) << s.Tout();
    // the rights profile made on the profiles screen for the roll call, given to the teacher in the
    // selection window: chosen once, hers
    const std::vector<std::string> profil = s.Ligne("profil");
    ASSERT_EQ(profil.size(), 3u) << s.Tout();
    EXPECT_EQ(profil[0], "1");
    EXPECT_EQ(profil[1], profil[2]);
    ASSERT_NE(tvl::MatieresTrouverIdentParLibelleEtCode("MATHS", tvl::win::FromQString(QString::fromUtf8("Math\xC3\xA9matiques"))), 0u);
    const uint32_t maths = tvl::StockageNumeroRecordCourant(tvl::UniteMatieres().Table());
    ASSERT_TRUE(tvl::ClassesPositionnerSurNom("6A"));
    const uint32_t sixiemeA = tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table());
    ASSERT_TRUE(tvl::ProfesseursTrouverParNomPrenom("Durand", tvl::win::FromQString(QString::fromUtf8("H\xC3\xA9l\xC3\xA8ne"))));
    const uint32_t durand = tvl::StockageNumeroRecordCourant(tvl::UniteProfesseurs().Table());
    std::vector<std::tuple<int, uint32_t, uint32_t, uint32_t, uint32_t>> services;
    tvl::ParcourirNumeros(tvl::UniteServices().Table(), [&] {
        const tvl::Service& v = tvl::ServiceCourant();
        services.emplace_back(v.Principal, v.Matiere, v.Classe, v.Groupe, v.Professeur);
        return false;
    });
    EXPECT_EQ(services, (std::vector<std::tuple<int, uint32_t, uint32_t, uint32_t, uint32_t>>{{1, maths, sixiemeA, 0u, durand}}));
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> cours;
    tvl::ParcourirNumeros(tvl::UniteCours().Table(), [&] {
        cours.emplace_back(tvl::CoursCourant().Matiere, tvl::CoursCourant().Classe, tvl::CoursCourant().Duree);
        return false;
    });
    ASSERT_EQ(cours.size(), 1u);
    EXPECT_EQ(std::get<0>(cours[0]), maths);
    EXPECT_EQ(std::get<1>(cours[0]), sixiemeA);
    struct EleveAttendu {
        const char *nom, *prenom;
        int an, mois, jour, sexe;
    };
    for (const EleveAttendu& e : {EleveAttendu{"Martin", "L\xC3\xA9" "a", 2014, 3, 12, 1}, EleveAttendu{"Bernard", "Hugo", 2013, 9, 5, 0}}) {
        SCOPED_TRACE(e.nom);
        ASSERT_TRUE(tvl::ElevesTrouverParNomPrenomDate(e.nom, tvl::win::FromQString(QString::fromUtf8(e.prenom)), tvl::EncoderDate(e.an, e.mois, e.jour)));
        EXPECT_EQ(int(tvl::EleveCourant().Sexe), e.sexe);
        std::string classe;
        tvl::LireClasseEleveCourantEntreDates(classe, annee.PremierJour, annee.DernierJour);
        EXPECT_EQ(classe, "6A");
    }
    // the subject typed on the subjects' list, its name then its code; the class typed on the classes page
    const std::vector<std::string> structure = s.Ligne("structure");
    ASSERT_EQ(structure.size(), 3u) << s.Tout();
    EXPECT_EQ(std::to_string(tvl::UniteMatieres().Compter()), structure[0]);
    EXPECT_NE(tvl::MatieresTrouverIdentParLibelleEtCode("MATHS", tvl::win::FromQString(QString::fromUtf8("Math\xC3\xA9matiques"))), 0u);
    EXPECT_EQ(std::to_string(tvl::UniteClasses().Compter()), structure[1]);
    std::vector<std::string> classes;
    tvl::ParcourirNumeros(tvl::UniteClasses().Table(), [&] {
        std::string nom;
        tvl::LireNomClasseCourante(nom);
        classes.push_back(nom);
        return false;
    });
    EXPECT_NE(std::find(classes.begin(), classes.end(), "6A"), classes.end());
    // the teacher typed on the teachers' list, with the password typed in her file
    ASSERT_TRUE(tvl::ProfesseursTrouverParNomPrenom("Durand", tvl::win::FromQString(QString::fromUtf8("H\xC3\xA9l\xC3\xA8ne"))));
    EXPECT_EQ(tvl::TCustomCodage::Decoder(tvl::LireMotDePasseInternetCodeProfesseurCourant()), "CRAIE2027");
    EXPECT_LT(annee.PremierJour, annee.DernierJour) << "the new base has its school year";
    tvl::FermerBase();

    // the users the supervisor made on the users screen, in the profiles file the program wrote, in
    // the groups he made, with the passwords typed (stored in capitals)
    EXPECT_EQ(s.Ligne("utilisateurs"), std::vector<std::string>{"2"}) << s.Tout();
    QFile profils(donnees.filePath("Tvl2007.Profils"));
    ASSERT_TRUE(profils.open(QIODevice::ReadOnly)) << profils.fileName().toStdString();
    const QByteArray octets = profils.readAll();
    ASSERT_TRUE(tvl::LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(octets.constData()), size_t(octets.size()), nullptr));
    struct Attendu {
        const char *code, *groupe, *motDePasse;
    };
    for (const Attendu& a : {Attendu{"MS", "Secr\xC3\xA9tariat", "ECOLE"}, Attendu{"VS", "Vie scolaire", "CPE"}}) {
        SCOPED_TRACE(a.code);
        ASSERT_TRUE(tvl::ChercherUtilisateurParCode(a.code));
        const tvl::TUtilisateur u = tvl::UtilisateurCourant();
        EXPECT_TRUE(tvl::VerifierMotDePasseSaisi(a.motDePasse, u.MotDePasse.Texte()));
        EXPECT_FALSE(tvl::VerifierMotDePasseSaisi("", u.MotDePasse.Texte()));
        ASSERT_TRUE(tvl::ChercherGroupeDeUtilisateur(u.Ident, tvl::ChercherIdentProfilServeur(tvl::kProfilBidon)));
        EXPECT_EQ(tvl::GroupeUtilisateursCourant().Nom.Texte(), tvl::win::FromQString(QString::fromUtf8(a.groupe)));
    }
    tvl::LireBaseUtilisateursOctets(nullptr, 0, nullptr);

    // at the next start, on that base: the login window, the teacher's entry, her name and the
    // password of her file
    const Session p = Lancer(reglages.path(), donnees.path(), {}, {base});
    QFile journalProfesseure(essai::DossierArtefacts() + "/nouvelle-base-professeure.txt");
    if (journalProfesseure.open(QIODevice::WriteOnly | QIODevice::Truncate)) journalProfesseure.write(QByteArray::fromStdString(p.Tout()));
    journalProfesseure.close();
    ASSERT_TRUE(p.fini) << p.Tout();
    for (const std::string& l : p.lignes) EXPECT_EQ(l.rfind("ECHEC", 0), std::string::npos) << l;
    const std::vector<std::string> entree = p.Ligne("professeure");
    ASSERT_EQ(entree.size(), 3u) << p.Tout();
    EXPECT_NE(entree[1], "0") << "no teacher connected\n" << p.Tout();
    EXPECT_EQ(entree[2], "Durand H\xC3\xA9l\xC3\xA8ne") << p.Tout();
    // her first test made by "Créer un devoir", its marks typed in the grid and saved
    EXPECT_EQ(p.Ligne("devoir"), (std::vector<std::string>{"1", "1", "1"})) << p.Tout();
    const std::vector<std::string> dateDevoir = p.Ligne("date-devoir");
    ASSERT_EQ(dateDevoir.size(), 1u) << p.Tout();
    EXPECT_NE(std::find(p.lignes.begin(), p.lignes.end(), "enregistree"), p.lignes.end()) << p.Tout();
    // then the roll call of her Monday course, the second pupil absent, "Appel terminé" ticked, saved
    const std::vector<std::string> appel = p.Ligne("appel");
    ASSERT_EQ(appel.size(), 3u) << p.Tout();
    EXPECT_EQ(appel[2], "1") << "called";
    EXPECT_NE(std::find(p.lignes.begin(), p.lignes.end(), "appel-enregistre"), p.lignes.end()) << p.Tout();
    const uint32_t coursAppele = uint32_t(std::stoul(appel[0]));
    const int32_t semaineAppel = std::stoi(appel[1]);

    // the secretary and the school-life user, each by his login and password in the login window,
    // in modification as the groups made on the screen have it; a wrong password lets nobody in
    // the school-life user's absence, Monday's places dragged over for the first pupil of the class
    std::pair<uint32_t, uint32_t> placesAbsence{0, 0};
    // the secretary prints the list of the pupils: a preview, then to PDF from the form
    struct Entree {
        const char *connexion, *code;
        bool entre;
        const char* travail;
    };
    for (const Entree& e : {Entree{"MS:ECOLE", "MS", true, "liste"}, Entree{"VS:CPE", "VS", true, "absence"}, Entree{"VS:ECOLE", "VS", false, ""}}) {
        SCOPED_TRACE(e.connexion);
        const Session u = Lancer(reglages.path(), donnees.path(), {}, {base}, e.connexion, e.travail);
        QFile journalUtilisateur(essai::DossierArtefacts() + QString("/nouvelle-base-%1.txt").arg(QString(e.connexion).replace(':', '-').toLower()));
        if (journalUtilisateur.open(QIODevice::WriteOnly | QIODevice::Truncate)) journalUtilisateur.write(QByteArray::fromStdString(u.Tout()));
        journalUtilisateur.close();
        if (!e.entre) {
            EXPECT_TRUE(u.Ligne("connecte").empty()) << u.Tout();
            EXPECT_NE(std::find(u.lignes.begin(), u.lignes.end(), "refus"), u.lignes.end()) << "refused without a word\n" << u.Tout();
            EXPECT_TRUE(QFileInfo::exists(essai::DossierArtefacts() + "/nouvelle-base-connexion-refusee.png"));
            continue;
        }
        ASSERT_TRUE(u.fini) << u.Tout();
        for (const std::string& l : u.lignes) EXPECT_EQ(l.rfind("ECHEC", 0), std::string::npos) << l;
        const std::vector<std::string> connecte = u.Ligne("connecte");
        ASSERT_EQ(connecte.size(), 2u) << u.Tout();
        EXPECT_EQ(connecte[0], e.code);
        EXPECT_EQ(connecte[1], std::to_string(int(tvl::kAccesModification)));
        if (std::string(e.travail) == "absence") {
            const std::vector<std::string> semaine = u.Ligne("absence-semaine");
            ASSERT_EQ(semaine.size(), 3u) << u.Tout();
            EXPECT_NE(std::find(u.lignes.begin(), u.lignes.end(), "enregistree"), u.lignes.end()) << u.Tout();
            placesAbsence = {std::stoul(semaine[1]), std::stoul(semaine[2])};
        }
        if (std::string(e.travail) == "liste") {
            const std::vector<std::string> b = u.Ligne("liste");
            ASSERT_EQ(b.size(), 2u) << u.Tout();
            EXPECT_NE(b[0], "0") << "no preview";
            ASSERT_FALSE(b[1].empty()) << "no PDF\n" << u.Tout();
            // each pupil's row whole: no date, sex or class cut short
            const QStringList lignes = QString::fromStdString(TexteDuPdf(QString::fromStdString(b[1]))).split('\n');
            for (const QStringList& attendu : {QStringList{"Martin", QString::fromUtf8("L\xC3\xA9" "a"), "12/03/2014", "F", "6A"},
                                               QStringList{"Bernard", "Hugo", "05/09/2013", "M", "6A"}}) {
                QString ligne;
                for (const QString& l : lignes)
                    if (l.simplified().startsWith(attendu[0] + " ")) ligne = l.simplified();
                EXPECT_EQ(ligne.split(' ').mid(0, attendu.size()), attendu) << lignes.join('\n').toStdString();
            }
            // then the class's report cards, the same way: the teacher's marks on them, Abs kept
            const std::vector<std::string> c = u.Ligne("bulletins");
            ASSERT_EQ(c.size(), 2u) << u.Tout();
            EXPECT_NE(c[0], "0") << "no preview";
            ASSERT_FALSE(c[1].empty()) << "no PDF\n" << u.Tout();
            const QString cartes = QString::fromStdString(TexteDuPdf(QString::fromStdString(c[1])));
            for (const QString& attendu : {QString("Hugo Bernard"), QString::fromUtf8("L\xC3\xA9" "a Martin"), QString("Bulletin du 1er trimestre")})
                EXPECT_TRUE(cartes.contains(attendu)) << attendu.toStdString() << "\n" << cartes.toStdString();
            QStringList maths;
            for (const QString& l : cartes.split('\n'))
                if (l.simplified().startsWith(QString::fromUtf8("Math\xC3\xA9matiques "))) maths << l.simplified().section(' ', 1, 2);
            EXPECT_TRUE(maths.contains("12,50 12,50") && maths.contains("Abs 12,50")) << cartes.toStdString();
        }
    }

    // the base opened again after them all: what each entered is there
    ASSERT_TRUE(tvl::OuvrirBase(tvl::win::ProgramPath(base.toStdString()).value_or(base.toStdString()), false));
    ASSERT_TRUE(tvl::ElevesTrouverParNomPrenomDate("Bernard", "Hugo", tvl::EncoderDate(2013, 9, 5)));
    const uint32_t hugo = tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table());
    ASSERT_TRUE(tvl::ElevesTrouverParNomPrenomDate("Martin", tvl::win::FromQString(QString::fromUtf8("L\xC3\xA9" "a")), tvl::EncoderDate(2014, 3, 12)));
    const uint32_t lea = tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table());
    // the roll call's absence on the course's own day and hours, the course called that week; the
    // school-life user's absence as dragged
    ASSERT_TRUE(tvl::StockageAllerAuRecord(tvl::UniteCours().Table(), coursAppele));
    const tvl::Cours coursRelu = tvl::CoursCourant();
    const uint32_t debutCours = tvl::ConvertirPlaceSemaineEnPlace(int32_t(coursRelu.Place), semaineAppel);
    EXPECT_TRUE(tvl::EstSemaineAppelFaiteDuCours(coursAppele, semaineAppel));
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> absences;
    tvl::TTableStockage* t = tvl::UniteAbsences().Table();
    for (bool ok = tvl::StockageAllerAuPremier(t, 0); ok; ok = tvl::StockageAllerAuSuivant(t, 0))
        absences.emplace_back(tvl::AbsenceCourante().Eleve, tvl::AbsenceCourante().PlaceDebut, tvl::AbsenceCourante().PlaceFin);
    std::sort(absences.begin(), absences.end());
    EXPECT_EQ(absences, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{lea, debutCours, debutCours + coursRelu.Duree - 1},
                                                                               {hugo, placesAbsence.first, placesAbsence.second}}));
    EXPECT_EQ(tvl::UniteEleves().Compter(), 2u);
    // the teacher's test of the date typed in her service, first trimester, and its marks: 12,5 for the
    // first pupil of the grid, "a" for absent for the second
    ASSERT_EQ(tvl::UniteTableDevoirs().Compter(), 1u);
    uint32_t devoir = 0;
    tvl::ParcourirNumeros(tvl::UniteTableDevoirs().Table(), [&] {
        devoir = tvl::StockageNumeroRecordCourant(tvl::UniteTableDevoirs().Table());
        EXPECT_EQ(tvl::DevoirEnCours().Date, std::stod(dateDevoir[0])) << "the date typed";
        return false;
    });
    std::vector<std::pair<uint32_t, uint32_t>> liens;
    tvl::ParcourirNumeros(tvl::UniteRelationsDevoirService().Table(), [&] {
        if (tvl::RelationDevoirServiceCourante().Devoir == devoir) liens.emplace_back(tvl::RelationDevoirServiceCourante().Service, tvl::RelationDevoirServiceCourante().PeriodePrincipale);
        return false;
    });
    ASSERT_EQ(liens.size(), 1u);
    EXPECT_EQ(liens[0].second, 1u) << "the first trimester";
    ASSERT_TRUE(tvl::StockageAllerAuRecord(tvl::UniteServices().Table(), liens[0].first));
    EXPECT_EQ(tvl::ServiceCourant().Classe, sixiemeA);
    EXPECT_EQ(tvl::ServiceCourant().Professeur, durand);
    ASSERT_TRUE(tvl::NotesDEleveChercher(devoir, hugo));
    EXPECT_EQ(tvl::NoteDEleveCourante().Note, tvl::TNote(12 * 256 + 50));
    ASSERT_TRUE(tvl::NotesDEleveChercher(devoir, lea));
    EXPECT_EQ(tvl::NoteDEleveCourante().Note, tvl::kNoteAbsent);
    tvl::FermerBase();
}

} // namespace
