// The progress window of the import assistants: one window at most, a bar that never runs past
// full, a caption that widens it and never shrinks it, the other windows disabled while it shows,
// and the Arrêter button, clicked with the mouse, stopping a reading in its handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "controls/Ecran.h"
#include "imports/texte/FicheProgression.h"
#include "imports/texte/VclImportExport.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

struct GardeFicheProgression {
    ~GardeFicheProgression() { FermerFicheProgression(); }
};

TEST(FicheProgression, OuverteUneFoisBarreBorneeLargeurQuiNeDiminueJamais) {
    GardeFicheProgression garde;
    vcl::TForm proprietaire;
    proprietaire.SetBounds(100, 100, 600, 400);
    proprietaire.Show();

    AvancerFicheProgression(nullptr, 5, 10, false);
    EXPECT_EQ(FicheProgressionOuverte(), nullptr);

    OuvrirFicheProgression(&proprietaire, TraduireCle("FicheProgressionTitre"));
    TFicheProgression* f = FicheProgressionOuverte();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Chargement en cours...");
    EXPECT_FALSE(proprietaire.isEnabled()) << "the other windows are disabled while it shows";
    OuvrirFicheProgression(&proprietaire, "Autre");
    EXPECT_EQ(FicheProgressionOuverte(), f);
    EXPECT_EQ(f->Caption(), "Chargement en cours...");

    EXPECT_EQ(f->ClientWidth(), 315);
    AvancerFicheProgression(nullptr, 250, 100, false);
    EXPECT_EQ(f->Gauge->Position(), 100);
    AvancerFicheProgression(nullptr, 30, 120, false);
    EXPECT_EQ(f->Gauge->Position(), 25);

    const int largeurAvant = f->ClientWidth();
    const std::string longue(120, 'W');
    AvancerFicheProgression(&longue, 30, 120, false);
    vcl::TCanvas mesure;
    mesure.Font.Assign(f->PanelTexte->Font());
    const int attendue = mesure.TextWidth(longue) + 16;
    EXPECT_GT(attendue, largeurAvant);
    EXPECT_GE(f->ClientWidth(), attendue);
    const int large = f->ClientWidth();
    const std::string courte = "A";
    AvancerFicheProgression(&courte, 30, 120, false);
    EXPECT_EQ(f->Caption(), "A");
    EXPECT_EQ(f->ClientWidth(), large);

    FermerFicheProgression();
    EXPECT_EQ(FicheProgressionOuverte(), nullptr);
    EXPECT_TRUE(proprietaire.isEnabled());
}

TEST(FicheProgression, AvancerAvecCreationOuvreSurLaFenetrePrincipale) {
    GardeFicheProgression garde;
    const std::string titre = "Lecture";
    AvancerFicheProgression(&titre, 1, 4, true);
    ASSERT_NE(FicheProgressionOuverte(), nullptr);
    EXPECT_EQ(FicheProgressionOuverte()->Caption(), "Lecture");
    EXPECT_EQ(FicheProgressionOuverte()->Gauge->Position(), 25);
}

std::vector<std::string> gLuesAvantArret;

void ChampLuAvantArret(TVyxFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool& continuer, std::string& texte, bool&) {
    gLuesAvantArret.push_back(texte);
    if (ArretFicheProgressionDemande()) continuer = false;
}

// The user clicks Arrêter while the lines are read: the handler of the next field sees it and stops
// the run, which ends as stopped by a handler (the assistant then brings the base back).
TEST(FicheProgression, ArreterCliqueArreteLaLecture) {
    GardeFicheProgression garde;
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + "/eleves.txt";
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 1000; ++i) f.write(QByteArray::number(i) + "\n");
    }
    vcl::TForm proprietaire;
    proprietaire.SetBounds(100, 100, 600, 400);
    proprietaire.Show();
    OuvrirFicheProgression(&proprietaire, TraduireCle("FicheProgressionTitre"));
    TFicheProgression* f = FicheProgressionOuverte();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->BtnInterrompre->Caption(), test::A("Arrêter"));
    EXPECT_TRUE(f->BtnInterrompre->isVisible());
    EXPECT_TRUE(f->BtnInterrompre->isEnabled());

    gLuesAvantArret.clear();
    TVyxFichierImport imp;
    imp.SetNomFichier(chemin.toStdString());
    imp.AjouterColonne("C1", 256, 7, 0, ChampLuAvantArret);
    bool image = false;
    imp.SurFinDeLigne = [&](TVyxFichierImport& c) {
        AvancerFicheProgression(nullptr, int32_t(c.PositionSource()), int32_t(c.TailleSource()), false);
        if (c.LignesLues == 400) {
            test::SauverImage(f, "fiche-progression-arreter-sans-utilisateur");
            image = true;
            QTest::mouseClick(f->BtnInterrompre, Qt::LeftButton);
        }
    };
    imp.Importer(0);
    EXPECT_TRUE(image);
    EXPECT_EQ(imp.Erreur, ieArreteParTraitement);
    EXPECT_EQ(gLuesAvantArret.size(), 401u);
    EXPECT_EQ(gLuesAvantArret.back(), "401");
    FermerFicheProgression();
    EXPECT_TRUE(proprietaire.isEnabled());
}

} // namespace
} // namespace tvl
