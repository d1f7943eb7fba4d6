// The scheduled import's settings block byte for byte, its schedule as a table of cases (a fixed
// hour, every N hours, every five minutes; due or not) and the watch of the product's files, over a
// folder whose files' dates the test sets and a clock it holds.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <string>

#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "foundation/QzFile.h"
#include "timetable/ImportAutoVyx.h"

namespace tvl {
namespace {

constexpr double kMinuteImportAuto = 1.0 / (24 * 60);

double LeImportAuto(int jour, int heure, int minute) { return EncoderDate(2026, 10, jour) + EncoderHeure(heure, minute, 0, 0); }

void DoubleImportAuto(uint8_t* o, double v) { std::memcpy(o, &v, 8); }

// Written field by field at the layout's offsets, little-endian, independently of the coder.
TEST(ParametresImportAuto, OctetsDuBloc) {
    ParametresImportAuto p;
    p.Mode = 2;
    p.Heure = 0.5;
    p.Frequence = 7;
    p.Dossier = "/srv/vyx";
    p.DatesSauvees = {1.25, 0, 3.5, 0, 46000.75};
    p.MotProblemes = 0x1234;
    p.JeuDonnees = 0x21;
    p.ProchaineExecution = 46001.125;
    p.Produit = 1;

    BlocImportAuto attendu{};
    for (size_t i : {1, 2, 3, 4, 5, 6, 7, 276, 277, 278, 279, 323, 324, 325, 326, 327, 337, 338, 339, 340, 341, 342, 343})
        attendu[i] = 0xA5; // reserved: kept as they were
    attendu[0] = 2;
    DoubleImportAuto(&attendu[8], 0.5);
    attendu[16] = 7;
    attendu[20] = 8;
    std::memcpy(&attendu[21], "/srv/vyx", 8);
    DoubleImportAuto(&attendu[280], 1.25);
    DoubleImportAuto(&attendu[296], 3.5);
    DoubleImportAuto(&attendu[312], 46000.75);
    attendu[320] = 0x34;
    attendu[321] = 0x12;
    attendu[322] = 0x21;
    DoubleImportAuto(&attendu[328], 46001.125);
    attendu[336] = 1;

    BlocImportAuto b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = 0xA5;
    CoderParametresImportAuto(p, b);
    for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(int(b[i]), int(attendu[i])) << "octet " << i;

    const ParametresImportAuto q = DecoderParametresImportAuto(b);
    EXPECT_EQ(q.Mode, 2);
    EXPECT_EQ(q.Heure, 0.5);
    EXPECT_EQ(q.Frequence, 7);
    EXPECT_EQ(q.Dossier, "/srv/vyx");
    EXPECT_EQ(q.DatesSauvees, p.DatesSauvees);
    EXPECT_EQ(q.MotProblemes, 0x1234);
    EXPECT_EQ(q.JeuDonnees, 0x21);
    EXPECT_EQ(q.ProchaineExecution, 46001.125);
    EXPECT_EQ(q.Produit, 1);

    // a folder of more than 255 characters keeps 255, and a shorter one leaves no tail of the longer
    p.Dossier = std::string(300, 'x');
    CoderParametresImportAuto(p, b);
    EXPECT_EQ(b[20], 255);
    p.Dossier = "/a";
    CoderParametresImportAuto(p, b);
    EXPECT_EQ(DecoderParametresImportAuto(b).Dossier, "/a");
    EXPECT_EQ(b[23], 0);
}

// A new base's block, as the base files give it to bases older than the block.
TEST(ParametresImportAuto, BlocDUneNouvelleBase) {
    BlocImportAuto b{};
    InitialiserParamImportAutoVyx(b);
    const ParametresImportAuto p = DecoderParametresImportAuto(b);
    EXPECT_EQ(p.Mode, 0);
    EXPECT_EQ(p.Heure, 0);
    EXPECT_EQ(p.Frequence, 2);
    EXPECT_EQ(p.Dossier, "");
    EXPECT_EQ(p.MotProblemes, 0);
    EXPECT_EQ(p.JeuDonnees, 0);
    EXPECT_EQ(p.ProchaineExecution, 0);
    EXPECT_EQ(p.Produit, 0);
}

TEST(ParametresImportAuto, ChoixDeLHeureEtDuMode) {
    const struct {
        const char* Nom;
        int32_t Mode;
        double Maintenant;
        double Heure;     // -1: not looked at
        double Prochaine;
    } cas[] = {
        {"heure fixe choisie à 10 h 20", 1, LeImportAuto(12, 10, 20), EncoderHeure(11, 20, 0, 0), LeImportAuto(12, 11, 20)},
        {"heure fixe choisie à 23 h 30", 1, LeImportAuto(12, 23, 30), EncoderHeure(0, 30, 0, 0), LeImportAuto(13, 0, 30)},
        {"toutes les heures", 2, LeImportAuto(12, 9, 0), -1, LeImportAuto(12, 10, 0)},
        {"toutes les 5 minutes", 3, LeImportAuto(12, 9, 0), -1, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        ParametresImportAuto p;
        p.Frequence = 5;
        ChoisirModeImportAuto(p, c.Mode, c.Maintenant);
        EXPECT_EQ(p.Mode, c.Mode);
        if (c.Heure >= 0) {
            EXPECT_NEAR(p.Heure, c.Heure, 1e-7);
        }
        EXPECT_NEAR(p.ProchaineExecution, c.Prochaine, 1e-7);
        if (c.Mode == 2) {
            EXPECT_EQ(p.Frequence, 1);
        }
    }
    // an hour typed: today while it is still to come, else tomorrow
    EXPECT_NEAR(ProchaineExecutionPourHeure(EncoderHeure(23, 30, 0, 0), LeImportAuto(12, 23, 40)), LeImportAuto(13, 23, 30), 1e-7);
    EXPECT_NEAR(ProchaineExecutionPourHeure(EncoderHeure(23, 30, 0, 0), LeImportAuto(12, 23, 20)), LeImportAuto(12, 23, 30), 1e-7);
}

TEST(ParametresImportAuto, EcheanceEtProchaineExecution) {
    const struct {
        const char* Nom;
        uint8_t Mode;
        int32_t Frequence;
        double Prochaine, Maintenant;
        bool EnAttente, ARevoir;
        bool Du;
        double Apres; // the next run moved on after a check without an import pending
    } cas[] = {
        {"heure fixe, pas encore", 1, 2, LeImportAuto(12, 11, 20), LeImportAuto(12, 11, 19), false, false, false, LeImportAuto(13, 11, 20)},
        {"heure fixe, l'heure venue", 1, 2, LeImportAuto(12, 11, 20), LeImportAuto(12, 11, 20), false, false, true, LeImportAuto(13, 11, 20)},
        {"heure fixe, des fichiers prêts", 1, 2, LeImportAuto(12, 11, 20), LeImportAuto(12, 9, 0), true, false, true, LeImportAuto(13, 11, 20)},
        {"heure fixe, un fichier à revoir", 1, 2, LeImportAuto(12, 11, 20), LeImportAuto(12, 9, 0), false, true, true, LeImportAuto(13, 11, 20)},
        {"toutes les 3 heures, pas encore", 2, 3, LeImportAuto(12, 12, 0), LeImportAuto(12, 11, 59), false, false, false, LeImportAuto(12, 15, 0)},
        {"toutes les 3 heures, passé", 2, 3, LeImportAuto(12, 12, 0), LeImportAuto(12, 13, 0), false, false, true, LeImportAuto(12, 15, 0)},
        {"toutes les 5 minutes", 3, 2, 0, LeImportAuto(12, 8, 0), false, false, true, 0},
        // a moment long past: taken from now, not one step at a time over every pass
        {"heure fixe, base rouverte trois jours après", 1, 2, LeImportAuto(9, 11, 20), LeImportAuto(12, 12, 0), false, false, true,
         LeImportAuto(13, 11, 20)},
        {"toutes les 3 heures, une semaine après", 2, 3, LeImportAuto(5, 12, 0), LeImportAuto(12, 9, 0), false, false, true,
         LeImportAuto(12, 12, 0)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        ParametresImportAuto p;
        p.Mode = c.Mode;
        p.Frequence = c.Frequence;
        p.ProchaineExecution = c.Prochaine;
        p.Heure = c.Prochaine - std::floor(c.Prochaine);
        EXPECT_EQ(ImportAutoDu(p, c.Maintenant, c.EnAttente, c.ARevoir), c.Du);
        AvancerProchaineExecution(p, c.Maintenant);
        EXPECT_NEAR(p.ProchaineExecution, c.Apres, 1e-7);
    }
}

// A folder of the product's files whose last writes the test sets, minutes before its clock.
class SurveillanceImportAuto : public ::testing::Test {
public:
    QTemporaryDir dossier;
    ::essai::GardeCrochet<EtatImportAuto> etat_{EtatImportAutoVyx()};
    const double maintenant = LeImportAuto(12, 10, 0);

    void SetUp() override { ReinitialiserEtatImportAuto(); }
    void Ecrire(const char* nom, double minutesAvant) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QDateTime quand = QDateTime(QDate(2026, 10, 12), QTime(10, 0)).addSecs(qint64(-minutesAvant * 60));
        ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
    }
    ParametresImportAuto Parametres(uint8_t produit = kProduitImportAutoVyx) const {
        ParametresImportAuto p;
        p.Mode = 3;
        p.Dossier = dossier.path().toStdString();
        p.Produit = produit;
        return p;
    }
};

TEST_F(SurveillanceImportAuto, UnFichierEncoreRecentEstRevuJusquAEtreStable) {
    ASSERT_NO_FATAL_FAILURE(Ecrire("VYX_COURS.DBF", 2));
    ParametresImportAuto p = Parametres();
    EtatImportAuto& e = EtatImportAutoVyx();
    EXPECT_TRUE(DetecterFichiersModifies(p, maintenant));
    EXPECT_TRUE(e.ARevoir);
    EXPECT_FALSE(e.EnAttente) << "written two minutes ago: perhaps not finished";
    EXPECT_EQ(e.DatesCourantes[0], 0);
    // four minutes after its last write it is settled
    EXPECT_TRUE(DetecterFichiersModifies(p, maintenant + 2 * kMinuteImportAuto));
    EXPECT_FALSE(e.ARevoir);
    EXPECT_TRUE(e.EnAttente);
    EXPECT_GT(e.DatesCourantes[0], 0);
    // once saved, the same date is no change
    ReinitialiserEtatImportAuto();
    p.DatesSauvees = {TFile::DateModification(dossier.filePath("VYX_COURS.DBF").toStdString()), 0, 0, 0, 0};
    EXPECT_FALSE(DetecterFichiersModifies(p, maintenant + 10 * kMinuteImportAuto));
    EXPECT_FALSE(EtatImportAutoVyx().EnAttente);
}

TEST_F(SurveillanceImportAuto, LeProduitDePlanningNeSurveilleQueLesCoursEtLesConstantes) {
    ASSERT_NO_FATAL_FAILURE(Ecrire("VYX_ABSENCE.DBF", 30));
    EXPECT_FALSE(DetecterFichiersModifies(Parametres(kProduitImportAutoPlanning), maintenant));
    EXPECT_FALSE(EtatImportAutoVyx().EnAttente);
    EXPECT_TRUE(DetecterFichiersModifies(Parametres(kProduitImportAutoVyx), maintenant));
    EXPECT_TRUE(EtatImportAutoVyx().EnAttente);
    EXPECT_GT(EtatImportAutoVyx().DatesCourantes[3], 0);
}

// Several watched files changed, one of them still recent: nothing is imported until every one has
// settled, whichever comes first in the watched order.
TEST_F(SurveillanceImportAuto, RienNEstImporteTantQuUnFichierEstEncoreRecent) {
    const struct {
        double Cours, Constantes;
    } cas[] = {{10, 1}, {1, 10}};
    for (const auto& c : cas) {
        ReinitialiserEtatImportAuto();
        ASSERT_NO_FATAL_FAILURE(Ecrire("VYX_COURS.DBF", c.Cours));
        ASSERT_NO_FATAL_FAILURE(Ecrire("VYX_CONSTANTE.DBF", c.Constantes));
        const ParametresImportAuto p = Parametres();
        EtatImportAuto& e = EtatImportAutoVyx();
        EXPECT_TRUE(DetecterFichiersModifies(p, maintenant));
        EXPECT_TRUE(e.ARevoir) << c.Cours;
        EXPECT_FALSE(e.EnAttente) << c.Cours << ": a file may still be being written";
        EXPECT_TRUE(DetecterFichiersModifies(p, maintenant + 5 * kMinuteImportAuto));
        EXPECT_FALSE(e.ARevoir) << c.Cours;
        EXPECT_TRUE(e.EnAttente) << c.Cours << ": both settled";
        EXPECT_GT(e.DatesCourantes[0], 0);
        EXPECT_GT(e.DatesCourantes[4], 0);
    }
}

} // namespace
} // namespace tvl
