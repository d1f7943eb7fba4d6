// The school-life dBase export in the real main window on the demonstration base, with the rights
// of an administrator made on the users screen: Échanges > the export, the folder typed, Exporter
// clicked, the ten files read back; a folder whose name is taken leaves the old files whole and says
// which file could not be written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Artefacts.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "app/FicheMenus.h"
#include "imports/exports/ExportVieScolaireDBase.h"
#include "imports/exports/FicheExportAbsence.h"
#include "tables/LectureDBase.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kAdministrateurVieScolaire{"AD", "ADMIN"};

class ExportVieScolaireDemo : public essai_demo::FenetreSurDemo {
protected:
    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurVieScolaire, "Administrateur"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurVieScolaire, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
    }
    static void Choisir(const char* menu, const char* commande) {
        QMenu* m = FicheMenus()->Menu(menu);
        ASSERT_NE(m, nullptr);
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(m->isVisible());
        QAction* a = FicheMenus()->Action(commande);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible());
        ASSERT_TRUE(a->isEnabled());
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    }
    // The dialog, once shown: the folder typed in its field, its picture taken, Exporter clicked.
    void QuandDialogue(bool& vu, const QString& cible, const QString& image) {
        QTimer::singleShot(0, [&vu, cible, image] {
            auto* d = dynamic_cast<TFicheExportAbsence*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            vu = true;
            auto* champ = d->findChild<QLineEdit*>("EditDossier");
            ASSERT_NE(champ, nullptr);
            QTest::mouseClick(champ, Qt::LeftButton);
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, cible);
            d->grab().save(essai::DossierArtefacts() + "/" + image, "PNG");
            auto* b = d->findChild<QPushButton*>("BoutonCharger");
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            if (d->isVisible()) d->reject();
        });
    }
    static QByteArray Octets(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

TEST_F(ExportVieScolaireDemo, AnAdministratorExportsTheTenFilesIntoTheFolderTyped) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    const QString sortie = dossier.filePath("module");
    ASSERT_TRUE(QDir().mkpath(sortie));
    bool vu = false;
    QuandDialogue(vu, sortie, "export-vie-scolaire-administrateur.png");
    ASSERT_NO_FATAL_FAILURE(Choisir("MenuEchanges", "CmdExporterVieScolaireDBase"));
    ASSERT_TRUE(vu);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("EcnExportAbsenceFichierExp"));
    // the files are in the folder typed, not in the process's current folder
    for (const std::string& n : FichiersExportVieScolaire(kExportVieScolaireModule)) {
        SCOPED_TRACE(n);
        FichierDBase lu;
        ASSERT_TRUE(lu.Ouvrir((sortie + "/" + QString::fromStdString(n)).toStdString())) << lu.Erreur();
        EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/" + QString::fromStdString(n)));
    }
    FichierDBase absences, retards;
    ASSERT_TRUE(absences.Ouvrir((sortie + "/TVL_ABSENCE.DBF").toStdString()));
    ASSERT_TRUE(retards.Ouvrir((sortie + "/TVL_RETARD.DBF").toStdString()));
    EXPECT_GT(absences.NombreEnregistrements(), 0);
    EXPECT_EQ(uint32_t(absences.NombreEnregistrements()), AbsencesNombre());
    EXPECT_EQ(uint32_t(retards.NombreEnregistrements()), RetardsNombre());

    // A second run into a folder where a name is taken by a folder replaces nothing and says why.
    const QByteArray avant = Octets(sortie + "/TVL_ABSENCE.DBF");
    ASSERT_TRUE(QFile::remove(sortie + "/TVL_SUIVIS.DBF"));
    ASSERT_TRUE(QDir().mkpath(sortie + "/TVL_SUIVIS.DBF"));
    vu = false;
    messages.clear();
    QuandDialogue(vu, sortie, "export-vie-scolaire-nom-pris-administrateur.png");
    ASSERT_NO_FATAL_FAILURE(Choisir("MenuEchanges", "CmdExporterVieScolaireDBase"));
    ASSERT_TRUE(vu);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), FormaterTexte(TraduireCle("EcnExportAbsenceEchecFichier_S"), {"TVL_SUIVIS.DBF"}));
    EXPECT_EQ(Octets(sortie + "/TVL_ABSENCE.DBF"), avant);
    EXPECT_FALSE(QFile::exists(sortie + "/TVL_ABSENCE.BAK"));
}

} // namespace
} // namespace tvl
