// Two real stations of a shared base: a mark typed on the other station's marks grid, a process of
// its own, is in the marks table this station prints at once, without refreshing its screen first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "ConnexionNotes.h"
#include "DeuxPostesEssai.h"
#include "NoteLaBasEssai.h"
#include "PetiteClasseEssai.h"
#include "controls/Ecran.h"
#include "marks/impressions/EcnImpNotesSaisieParRessource.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnLstService.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/VclQrImprimante.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl {
namespace {

TEST(DeuxPostesImpressionNotes, NoteTapeeLaBasDansLeTableauImprimeIci) {
    ::essai::DeuxPostes deux{TVL_STATION_NOTES};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("impression-notes.TVL"));
    test::ProcessusStation& autre = deux.autre;
    test::PosteBasePartagee& poste = deux.poste;
    ::essai::MessagesEnEchec messages;
    GardeContexteCalcul contexte;
    test::ImprimantesEssai imprimantes;
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));

    // A class of two pupils, one service, one test of the first trimester with a mark.
    ::essai::PetiteClasse petite;
    ASSERT_NO_FATAL_FAILURE(::essai::CreerClasseNoteeDouze(petite));

    // Here, the marks screen on the service.
    EcrireCalendrier(petite.calendrier);
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, 1);
    QWidget hote;
    hote.resize(1000, 560);
    hote.show();
    AfficherNotesDansPanneau(&hote);
    SelectionServices.Services = {petite.service};
    ActualiserAffichageNotes();
    ASSERT_TRUE(FicheAffichageNote);
    ASSERT_EQ(FicheAffichageNote->Grille.Lignes.size(), 2u);

    // There, the secretary types 15 over the 12.
    ASSERT_NO_FATAL_FAILURE(::essai::TaperQuinzeLaBas(autre));

    // Here, at once: the marks tables of every service printed; the PDF holds the 15.
    VyxPrinter().SetPrinterIndex(0);
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    std::remove(pdf.c_str());
    bool imprime = false;
    {
        test::Repondeur<TFicheImpNotesSaisieParRessource> repondeur([&](TFicheImpNotesSaisieParRessource* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
            imprime = fi->DernierPassage.Imprime;
            if (fi->isVisible()) fi->Close();
        });
        ASSERT_TRUE(LancerImpressionNotesSaisie(true));
        ASSERT_TRUE(LancerImpressionNotesSaisie(false));
    }
    EXPECT_TRUE(imprime);
    const std::string ligne = test::LigneDe(test::ToutLePdf(), "ARNAUD");
    EXPECT_NE(ligne.find("15,00"), std::string::npos) << ligne;
    EXPECT_EQ(ligne.find("12,00"), std::string::npos) << ligne;

    RetirerNotesDuPanneau();
    SelectionServices = {};
    poste.Fermer();
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
