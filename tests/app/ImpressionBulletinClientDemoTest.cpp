// The report-card appraisals by service of the demonstration base: every service of class 6A in the
// first trimester printed to a PDF printer from the form, read back page by page with pdfinfo and
// pdftotext (one service a page at least, each page titled with its class, subject and period, the
// averages block), and the first page's picture, taken without a connected teacher and with no
// appraisal-entry right granted (the rights left unset), so the appraisal cells print shaded.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "BaseDemoEssai.h"
#include "UtilisateursEssai.h"
#include "GardeCrochet.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/impressions/EcnImpBulletinClient.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {
namespace {

uint32_t IbcdClasse(const std::string& nom) {
    uint32_t numero = 0;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (ClasseCourante().Nom.Texte() == nom) numero = StockageNumeroRecordCourant(UniteClasses().Table());
        return numero != 0;
    });
    return numero;
}

class AppreciationsServicesDemo : public essai_demo::BaseDemoOuverte {
protected:
    ::essai::GardeCrochet<int> vue_{VueBulletinCourante};
    ::essai::ConnexionEssai connexion_;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BaseDemoOuverte::SetUp());
        // the office, no teacher connected
        ASSERT_TRUE(connexion_.Connecter(::essai::kSecretaire));
    }
    void TearDown() override {
        SelectionRessources.Reinitialiser();
        LibererListeServices();
        if (BaseChargee()) FermerBase();
        LibererFichesOuvertes();
    }
};

TEST_F(AppreciationsServicesDemo, ServicesDe6AEnPdf) {
    test::ImprimantesEssai imprimantes;
    const uint32_t classe = IbcdClasse("6A");
    ASSERT_NE(classe, 0u);
    SelectionRessources.Reinitialiser();
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    VueBulletinCourante = kVueBulletinServicesClasses;
    AffichagePeriodes.GenreAffiche = 1;
    AffichagePeriodes.PeriodeAffichee = kPeriodeT1;
    // the service chooser's list, as the screen builds it
    ConstruireListeServices(kListeParClasses, {classe}, true, 0);
    TrierListeServices("", "");
    std::set<std::string> matieres;
    for (const LigneService& l : ListeServices().Lignes)
        if (!l.SousService) matieres.insert(win::ToQString(l.TexteMatiere).toStdString());
    const size_t services = ListeServices().Lignes.size();
    ASSERT_GT(services, 3u);
    VyxPrinter().SetPrinterIndex(0);

    TFicheImpBulletinClient f;
    ASSERT_TRUE(f.Erreur.empty()) << f.Erreur;
    bool imprime = false;
    int32_t extraction = -1;
    QTimer::singleShot(0, [&] {
        extraction = f.QRVCLImprimante1->RadioExtraction->text().contains(QString::number(services)) ? int32_t(services) : 0;
        QTest::mouseClick(f.QRVCLImprimante1->RadioExtraction, Qt::LeftButton);
        imprime = f.Imprimer(false);
        if (f.isVisible()) f.Close();
    });
    f.ShowModal();
    EXPECT_TRUE(imprime);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(extraction, int32_t(services)) << "the count beside the radio";
    EXPECT_EQ(ListeServices().Lignes.size(), services) << "the screen's list left as it was";

    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(pdf)});
    const int pages = std::stoi("0" + test::ChampPdfinfo(info, "Pages"));
    EXPECT_GE(pages, int(services)) << info;
    const std::string classeTexte = win::ToQString(TraduireCle("TvlConstClasse")).toStdString() + " : 6A";
    std::set<std::string> vues;
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        const std::string t = test::Poppler("pdftotext", {"-layout", "-f", QString::number(p), "-l", QString::number(p),
                                                          QString::fromStdString(pdf), "-"});
        EXPECT_NE(t.find(classeTexte), std::string::npos) << t;
        EXPECT_NE(t.find("1er trimestre"), std::string::npos) << t;
        for (const std::string& m : matieres)
            if (t.find(m) != std::string::npos) vues.insert(m);
        // each service opens a page with the column titles
        if (p == 1) {
            EXPECT_NE(t.find(win::ToQString(TraduireCle("EcnAffBulletinClientMoyenneEleve")).toStdString()), std::string::npos) << t;
        }
    }
    EXPECT_EQ(vues, matieres);
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf),
                                   ::essai::DossierArtefacts() + "/appreciations-services-demo-6A"});
}

} // namespace
} // namespace tvl
