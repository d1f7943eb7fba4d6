// The report cards of the demonstration base: a class printed in a direct run (no dialog), in A4
// portrait and landscape, read back with pdfinfo and pdftotext; and the real main window on the
// base, a class chosen in the classes list, the print command, the dialog's preview and its picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/bulletins/ParamImpListeBulletin.h"
#include "people/ListesRessources.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/ApercuImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/MoyennesEleves.h"
#include "tables/SelectionPeriodes.h"
#include "tables/TvlBulletin.h"
#include "tables/TvlPeriodes.h"
#include "tables/TvlClasses.h"

namespace tvl {
namespace {

// The standard report card made current, in the orientation asked, showing the pupil's and the
// class's averages, the teachers' appraisals and the council's.
void BdModeleStandard(bool portrait) {
    bool trouve = false;
    ParcourirNumeros(UniteBulletins().Table(), [&] {
        trouve = BulletinEstStandard();
        return trouve;
    });
    ASSERT_TRUE(trouve);
    Bulletin b = BulletinCourant();
    b.Portrait = portrait ? 1 : 0;
    b.MoyenneEleve = b.MoyenneClasse = b.MoyennesExtremes = 1;
    b.Professeurs[0].Affichee = 1;
    b.Pied[0].Affichee = 1;
    BulletinModifier(b);
}

// The first trimester shown, as the period chooser of the report cards' tab sets it.
void BdPremierTrimestre() {
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, kPeriodeT1);
}

uint32_t BdClasse(const std::string& nom) {
    uint32_t numero = 0;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (ClasseCourante().Nom.Texte() == nom) numero = StockageNumeroRecordCourant(UniteClasses().Table());
        return numero != 0;
    });
    return numero;
}

void BdImages(const std::string& pdf, const std::string& nom) {
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "2", QString::fromStdString(pdf),
                         ::essai::DossierArtefacts() + "/" + QString::fromStdString(nom)});
    p.waitForFinished(60000);
}

class BulletinsDemo : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ::essai::GardeCrochet<TProcFenetrePatienter> patienter_{ProcExecuterAvecFenetrePatienter};
    ::essai::GardeCrochet<TParamImpBulletin> bloc_{ParamImpBulletin};
    std::vector<std::string> messages;
    int vue_ = VueRessourceCourante;

    void SetUp() override {
        const QFileInfo demo(TVL_BASE_DEMO);
        ASSERT_TRUE(demo.exists()) << TVL_BASE_DEMO;
        for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
            QFile::copy(fi.absoluteFilePath(), dossier.filePath(fi.fileName()));
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
        ASSERT_TRUE(OuvrirBase(dossier.filePath(demo.fileName()).toStdString(), false));
    }
    void TearDown() override {
        VueRessourceCourante = vue_;
        SelectionRessources.Reinitialiser();
        if (BaseChargee()) FermerBase();
        LibererFichesOuvertes();
    }
};

// 6A's cards, one copy for each pupil's guardian, in a direct run: A4 portrait, then landscape.
TEST_F(BulletinsDemo, UneClasseEnPdfPortraitEtPaysage) {
    test::ImprimantesEssai imprimantes;
    const uint32_t classe = BdClasse("6A");
    ASSERT_NE(classe, 0u);
    struct Cas {
        bool portrait;
        const char* taille;
    } cas[] = {{true, "595"}, {false, "842"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.portrait ? "portrait" : "paysage");
        ParamImpBulletinParDefaut();
        ParamImpBulletin.Destinataires = kBulletinResponsables;
        ParamImpBulletin.PiedsDePage = 1;
        ParamImpBulletin.PiedDePage[3].Affecter("Coll\xE8ge de d\xE9monstration");
        VueRessourceCourante = kVueRessourceClasses;
        SelectionRessources.Reinitialiser();
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        VyxPrinter().SetPrinterIndex(0);
        ASSERT_NO_FATAL_FAILURE(BdModeleStandard(c.portrait));
        BdPremierTrimestre();
        messages.clear();
        int vues = 0;
        test::Repondeur<TFicheParamImpListeBulletin> r([&](TFicheParamImpListeBulletin* f) {
            ++vues;
            QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
        });
        // the pupils of the selected classes, printed at once
        EXPECT_TRUE(ImprimerBulletins(kModeImpressionDirecte, 0, 1, 0));
        EXPECT_EQ(vues, 0);
        EXPECT_EQ(MiseEnPageCourante, 3);
        EXPECT_EQ(ParamImpBulletin.Portrait[3], c.portrait ? 1 : 0);
        EXPECT_TRUE(BilanBulletins.CopiesOmises.empty()) << BilanBulletins.Message;
        EXPECT_EQ(BilanBulletins.CopiesImprimees, 25);
        const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
        const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(pdf)});
        EXPECT_GE(std::stoi("0" + test::ChampPdfinfo(info, "Pages")), 25) << info;
        EXPECT_EQ(test::ChampPdfinfo(info, "Page size").rfind(c.taille, 0), 0u) << info;
        const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        for (const char* attendu : {"LAMBERT", "Math", "Fran", "Anglais", "trimestre", "conseil de classe", "Coll", "Moyennes"})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte.substr(0, 3000);
        BdImages(pdf, c.portrait ? "bulletins-demo-6A-portrait" : "bulletins-demo-6A-paysage");
    }
}

// The real main window: the report cards' tab on the classes list, 5A chosen with the mouse, the
// print command, "Aperçu" in the dialog, the preview's picture, and the dialog again once the
// preview is closed.
class BulletinsDemoFenetre : public essai_demo::FenetreSurDemo {};

TEST_F(BulletinsDemoFenetre, UneClasseChoisieLaCommandeImprimerEtLApercu) {
    ::essai::GardeCrochet<TParamImpBulletin> bloc{ParamImpBulletin};
    ::essai::GardeCrochet<TProcFenetrePatienter> patienter{ProcExecuterAvecFenetrePatienter};
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    test::ImprimantesEssai imprimantes;
    // the report cards' tab is not built yet: a stand-in that shows the classes list, as it will
    TVueCoquille onglet;
    onglet.Activer = [](QWidget* hote, int32_t) { SelectionnerVueRessource(kVueRessourceClasses, hote, 0); };
    onglet.Desactiver = [] { DeselectionnerVueRessource(); };
    RegistreCoquille().AjouterVueOnglet(kOngletBulletins, 0x00C08040, onglet);
    ASSERT_NO_FATAL_FAILURE(Ouvrir({&AdministrationPourEcrans::AutoriseImpressionBulletin}, 1100, 760));
    ASSERT_NO_FATAL_FAILURE(BdModeleStandard(true));
    BdPremierTrimestre();
    ParamImpBulletinParDefaut();
    ParamImpBulletin.Destinataires = kBulletinResponsables;
    SelectionnerOnglet(kOngletBulletins, 0, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(OngletCourant, kOngletBulletins);
    ASSERT_EQ(VueRessourceCourante, kVueRessourceClasses);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_TRUE(classes->Liste->isVisible());
    // 5A is the fourth in name order: 3A 3B 4A 5A 5B 6A 6B
    const QRect ligne = classes->Liste->visualItemRect(classes->Liste->item(3));
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, ligne.center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].Premier(), BdClasse("5A"));

    int dialogues = 0, apercus = 0;
    std::string libelleClasses;
    test::Repondeur<TFicheParamImpListeBulletin> dialogue([&](TFicheParamImpListeBulletin* d) {
        if (++dialogues == 1) {
            libelleClasses = d->RadioBtnExtraction->text().toStdString();
            test::SauverImage(d, "bulletins-demo-dialogue");
            QTest::mouseClick(d->BtnPrevoir, Qt::LeftButton);
        } else {
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        }
    });
    test::Repondeur<TFichePrevoir> apercu([&](TFichePrevoir* p) {
        if (++apercus == 1) test::SauverImage(p, "bulletins-demo-apercu");
        QTest::mouseClick(p->BtnTerminer, Qt::LeftButton);
    });
    ASSERT_TRUE(f->isVisible());
    QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(FicheMenus()->Action("PrintBtn"));
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isEnabled());
    QTest::mouseClick(bouton, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(dialogues, 2) << "the dialog comes back once the preview is closed";
    EXPECT_GE(apercus, 1);
    EXPECT_NE(libelleClasses.find("(25)"), std::string::npos) << libelleClasses;
    EXPECT_EQ(MiseEnPageCourante, 3);
    EXPECT_TRUE(BilanBulletins.CopiesOmises.empty()) << BilanBulletins.Message;
    EXPECT_GE(BilanBulletins.CopiesImprimees, 1);
}

} // namespace
} // namespace tvl
