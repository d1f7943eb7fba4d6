// Two real stations of a shared base: a mark typed on the other station's marks grid, a process of
// its own, is in the class averages table this station prints at once, its own averages view built
// before the mark and not refreshed.
#ifdef TVL_STATION_NOTES
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "marks/ConnexionNotes.h"
#include "marks/DeuxPostesEssai.h"
#include "marks/NoteLaBasEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpResultatClasseMoyenne.h"
#include "results/core/CalculResultats.h"
#include "results/core/FicheResultats.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/notes/TableauResultats.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl {
namespace {

TEST(DeuxPostesImpressionMoyennes, NoteTapeeLaBasDansLesMoyennesImprimeesIci) {
    ::essai::DeuxPostes deux{TVL_STATION_NOTES};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("impression-moyennes.TVL"));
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

    // Here, the class's averages view of the first trimester, built on the 12.
    EcrireCalendrier(petite.calendrier);
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, 1);
    TEtatTableauMoyennes etat;
    const int vue = VueRessourceCourante;
    const uint8_t page = PageResultatsCourante;
    VueRessourceCourante = kVueRessourceClasses;
    PageResultatsCourante = uint8_t(kPageResultatsClasses + 1);
    EtatTableauMoyennesCourant = &etat;
    EtatTableauResultatsCourant = &etat.Colonnes;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{petite.classe});
    TableauMoyennesConstruire({petite.classe}, true);
    TableauMoyennesCalculerClesTri();
    InitialiserImpResultatClasseMoyenne();

    // There, the secretary types 15 over the 12.
    ASSERT_NO_FATAL_FAILURE(::essai::TaperQuinzeLaBas(autre));

    // Here, at once: the selected class's averages table printed, from the printout's own defaults;
    // the PDF holds the 15.
    if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impResultatClasseMoyenne")) p->Vider();
    VyxPrinter().SetPrinterIndex(0);
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    std::remove(pdf.c_str());
    bool imprime = false;
    int formes = 0;
    {
        test::Repondeur<TFicheImpResultatClasseMoyenne> repondeur([&](TFicheImpResultatClasseMoyenne* fi) {
            ++formes;
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(p->RadioSelection->isChecked());
            QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
            imprime = fi->DernierPassage.Imprime;
            if (fi->isVisible()) fi->Close();
        });
        EXPECT_TRUE(LancerImpResultatClasseMoyenne(false));
    }
    EXPECT_EQ(formes, 1);
    EXPECT_TRUE(imprime);
    const std::string ligne = test::LigneDe(test::ToutLePdf(), "ARNAUD");
    EXPECT_NE(ligne.find("15,00"), std::string::npos) << ligne << "\n" << test::ToutLePdf();
    EXPECT_EQ(ligne.find("12,00"), std::string::npos) << ligne;

    FinaliserImpResultatClasseMoyenne();
    TableauMoyennesLiberer();
    EtatTableauMoyennesCourant = nullptr;
    EtatTableauResultatsCourant = nullptr;
    SelectionRessources[kVueRessourceClasses].Vider();
    VueRessourceCourante = vue;
    PageResultatsCourante = page;
    poste.Fermer();
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
#endif
