// The import-data dialog driven with the mouse: the set follows the boxes, validating hands the
// set to the import and empties it, and closing through the window's close box leaves nothing
// chosen. The confirmation of a previous year's averages shows the base's characteristics.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "controls/Ecran.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/ImportDonnees.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

using namespace tvl;

namespace {

// A click on the box's square, as a user ticks it.
void CliquerImport(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

TEST(ImportDonnees, LesCasesRemplissentLEnsembleEtValiderLeRemetAVide) {
    TFicheImportDonnees fiche;
    std::optional<EnsembleTablesImport> vu;
    std::string importe;
    fiche.ChoisirFichier = [](const std::string&, const std::string&) { return std::optional<std::string>("/bases/2023/College.TVL"); };
    fiche.Importer = [&](const std::string& chemin) {
        vu = TablesSelectionneesImport;
        importe = chemin;
    };
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    EXPECT_FALSE(fiche.BtnValider->isEnabled());
    EXPECT_TRUE(TablesSelectionneesImport.EstVide());

    // ticking and unticking the same box leaves the set empty
    CliquerImport(fiche.CBOrientation);
    EXPECT_TRUE(fiche.CBOrientation->isChecked());
    EnsembleTablesImport orientation;
    InitialiserTablesImportOrientation(orientation);
    EXPECT_EQ(TablesSelectionneesImport, orientation);
    CliquerImport(fiche.CBOrientation);
    EXPECT_TRUE(TablesSelectionneesImport.EstVide());

    CliquerImport(fiche.CBBulletin);
    CliquerImport(fiche.CBSMSType);
    CliquerImport(fiche.CBMotifAbsence);
    CliquerImport(fiche.CBMotifAbsence);
    QTest::mouseClick(fiche.BtnParcourir, Qt::LeftButton);
    EXPECT_TRUE(fiche.BtnValider->isEnabled());
    EXPECT_EQ(NomBaseImport, "/bases/2023/College.TVL");
    EXPECT_EQ(LireParametreSession("Base d 'import"), "/bases/2023/");
    EXPECT_TRUE(fiche.LabelNomFichier->text().endsWith("College.TVL"));
    test::SauverImage(&fiche, "ImportDonnees");

    QTest::mouseClick(fiche.BtnValider, Qt::LeftButton);
    ASSERT_TRUE(vu);
    EnsembleTablesImport attendu;
    attendu.Ajouter(6);
    attendu.Ajouter(58);
    EXPECT_EQ(*vu, attendu);
    EXPECT_EQ(importe, "/bases/2023/College.TVL");
    EXPECT_TRUE(TablesSelectionneesImport.EstVide());
    EXPECT_EQ(fiche.result(), QDialog::Accepted);
    EXPECT_FALSE(fiche.isVisible());
}

TEST(ImportDonnees, FermerParLaCaseDeFermetureNImporteRien) {
    TFicheImportDonnees fiche;
    bool importe = false;
    fiche.ChoisirFichier = [](const std::string&, const std::string&) { return std::optional<std::string>("/bases/College.TVL"); };
    fiche.Importer = [&](const std::string&) { importe = true; };
    bool cochee = false;
    QTimer::singleShot(0, &fiche, [&] {
        CliquerImport(fiche.CBAppreciations);
        QTest::mouseClick(fiche.BtnParcourir, Qt::LeftButton);
        cochee = TablesSelectionneesImport.Contient(104);
        fiche.close(); // what the system menu's Close does
    });
    EXPECT_EQ(fiche.exec(), QDialog::Rejected);
    EXPECT_TRUE(cochee);
    EXPECT_FALSE(importe);
    EXPECT_TRUE(TablesSelectionneesImport.EstVide());

    // a new dialog starts with nothing ticked and validation disabled, whatever came before
    TFicheImportDonnees suivante;
    EXPECT_FALSE(suivante.BtnValider->isEnabled());
    EXPECT_FALSE(suivante.CBAppreciations->isChecked());
}

TEST(ImportDonnees, LaCommandeEstInscrite) {
    const TCommandeCoquille* c = RegistreCoquille().Commande("CmdImporterDesDonnes");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Menu, "MenuFichier");
    // the recoveries of the notebooks and of the discipline are in the debug menu
    const TCommandeCoquille* cahiers = RegistreCoquille().Commande("CmdDebugRecupCDT");
    ASSERT_NE(cahiers, nullptr);
    EXPECT_EQ(cahiers->Menu, kMenuDebogage);
    const TCommandeCoquille* discipline = RegistreCoquille().Commande("CmdDebugRecupPunitionSanction");
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->Menu, kMenuDebogage);

    // run from the menu: a box ticked, then the window closed
    bool vue = false;
    test::Repondeur<TFicheImportDonnees> r([&](TFicheImportDonnees* f) {
        vue = true;
        CliquerImport(f->CBSMSType);
        EXPECT_TRUE(TablesSelectionneesImport.Contient(58));
        f->close();
    });
    EXPECT_FALSE(RegistreCoquille().Active("CmdImporterDesDonnes")); // no base open
    c->Executer(0);
    EXPECT_TRUE(vue);
    EXPECT_TRUE(TablesSelectionneesImport.EstVide());
}

TEST(TransfertHistorique, CaracteristiquesDeLaBaseEtValidation) {
    TypeRubriquesInfos infos;
    infos.NomBase = "College2020.TVL";
    infos.Etablissement = test::A("Collège Jules Verne");
    infos.AnneeScolaire = "2020-2021";
    infos.NombreNotes = 1250;
    infos.AutresAnnees = "2005 - 2006, 2006 - 2007";
    test::Repondeur<TFicheTransfertHistorique> r([&](TFicheTransfertHistorique* f) {
        EXPECT_EQ(f->LabelAnnee->text(), "2020-2021");
        EXPECT_EQ(f->ListeInfos->rowCount(), 7);
        EXPECT_EQ(f->ListeInfos->item(0, 1)->text(), "College2020.TVL");
        EXPECT_EQ(f->ListeInfos->item(3, 1)->text(), "Aucun");
        EXPECT_EQ(f->ListeInfos->item(4, 1)->text(), "1250");
        EXPECT_EQ(f->ListeInfos->item(5, 1)->text(), "Aucune");
        EXPECT_EQ(f->ListeInfos->item(6, 1)->text(), "2005 - 2006, 2006 - 2007");
        EXPECT_EQ(f->focusWidget(), f->BtnValider);
        test::SauverImage(f, "TransfertHistorique");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    EXPECT_TRUE(ConfirmerTransfertHistorique(infos));
}

} // namespace
