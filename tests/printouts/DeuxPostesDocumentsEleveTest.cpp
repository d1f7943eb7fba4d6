// Two real stations of a shared base: this one prints the class's pupils' documents (the sheet and
// the absence recap) into one PDF while the other, a process of its own, deletes one of the pupils
// after the first document: the deleted pupil is skipped, nothing breaks, the PDF holds the others.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "marks/DeuxPostesEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/dialogs/PatienterImpression.h"
#include "printouts/documents/EcnImpDocumentsEleve.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

#ifdef TVL_STATION_TABLES
TEST(DeuxPostesDocumentsEleve, ElevesSupprimeParLAutrePostePendantLeLot) {
    ::essai::DroitsDuProgramme droits;
    ::essai::DeuxPostes deux{TVL_STATION_TABLES};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("documents.TVL"));
    test::ProcessusStation& autre = deux.autre;
    ::essai::MessagesEnEchec messages;
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));

    ASSERT_TRUE(CreerClasse("6B"));
    const uint32_t classe = NumeroCourant(UniteClasses());
    std::vector<uint32_t> eleves;
    for (const char* nom : {"ALPHA", "BRAVO", "CHARLIE"}) {
        ASSERT_TRUE(CreerEleve(nom, "Eleve", classe, EncoderDate(2014, 5, 5)));
        eleves.push_back(NumeroCourant(UniteEleves()));
    }
    ASSERT_EQ(autre.Demander("synchro"), "ok");

    test::ImprimantesEssai imprimantes({}, "");
    TFicheImpDocumentsEleve f(nullptr, [&] {
        DemandeFicheEleve d;
        d.DeQuelEcran = DemandeFicheEleve::Classes;
        d.Extraction = eleves;
        return d;
    });
    f.show();
    for (size_t i = 0; i < kNombreDocumentsEleve; ++i) {
        const bool voulu = DocumentsEleve()[i].Bit == kDocFiche || DocumentsEleve()[i].Bit == kDocRecapitulatifAbsence;
        QCheckBox* c = f.CheckBox[i];
        if (c->isVisible() && c->isChecked() != voulu) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
    }
    // the other station deletes BRAVO as soon as the wait window shows, between two documents
    std::string supprime;
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        if (!supprime.empty() || !PatienterImp || !PatienterImp->isVisible()) return;
        supprime = autre.Demander("supprimereleve BRAVO");
    });
    guetteur.start(0);
    const std::string pdf = test::DossierArtefacts() + "/documents-eleve-deux-postes.pdf";
    QFile::remove(QString::fromStdString(pdf));
    {
        test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf)); });
        QTest::mouseClick(f.ButtonImprimerDocCoche, Qt::LeftButton);
    }
    guetteur.stop();
    EXPECT_EQ(supprime, "ok");
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_NE(texte.find("ALPHA"), std::string::npos) << texte;
    EXPECT_NE(texte.find("CHARLIE"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("BRAVO"), std::string::npos) << "the deleted pupil is skipped\n" << texte;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf + ".partiel")));
}
#endif

} // namespace
} // namespace tvl
