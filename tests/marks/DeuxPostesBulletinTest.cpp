// Two real stations of a shared base: the class council's appraisal typed with the keyboard on this
// station's report-card screen appears on the other station's screen, a process of its own, once
// it has refreshed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "DeuxPostesEssai.h"
#include "GardeCrochet.h"
#include "PetiteClasseEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "marks/bulletins/EcnAffBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

namespace tvl {
namespace {

TEST(DeuxPostesBulletin, AppreciationDuConseilVueSurLAutrePosteApresActualisation) {
    ::essai::DeuxPostes deux{TVL_STATION_BULLETIN_ECRAN};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("bulletins.TVL"));
    test::ProcessusStation& autre = deux.autre;
    test::PosteBasePartagee& poste = deux.poste;
    ::essai::MessagesEnEchec messages;
    essai::GardeCrochet<int> onglet{OngletCourant};
    essai::GardeCrochet<int> vue{VueRessourceCourante};
    GardeContexteCalcul contexte;
    // the supervisor, who sees the report cards and enters the council's appraisal
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));

    // A class of two pupils, one service, the standard template with the council's appraisal.
    ::essai::PetiteClasse petite;
    ASSERT_NO_FATAL_FAILURE(::essai::CreerPetiteClasse(petite));
    const CalendrierBase& c = petite.calendrier;
    const uint32_t classe = petite.classe;
    const std::vector<uint32_t>& eleves = petite.eleves;
    BulletinsCreerParDefaut();
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    Bulletin b = BulletinCourant();
    b.Pied[0].Affichee = 1;
    ASSERT_TRUE(BulletinModifier(b));
    ASSERT_NE(RecupererBulletinPeriodeDeClasse(classe, 1), 0u);

    ASSERT_EQ(autre.Demander("actualiser"), "ok");
    ASSERT_EQ(autre.Demander("bulletin ARNAUD"), "lignes=1");
    EXPECT_EQ(autre.Demander("conseil"), "[]");

    // Here, the same card: the council's appraisal typed with the keyboard.
    EcrireCalendrier(c);
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, 1);
    OngletCourant = kOngletBulletins;
    VueRessourceCourante = kVueRessourceClasses;
    SelectionRessources.Reinitialiser();
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleves[0]});
    QWidget hote;
    hote.resize(1150, 700);
    hote.show();
    ActiverAffichageBulletin(&hote);
    ActualiserAffichageBulletin(0);
    TFicheAffichageBulletin* f = FicheAffichageBulletin;
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Mode, kModeBulletinEleve);
    TVyxStringList* conseil = f->ListeAppreciationsGenerales;
    ASSERT_GE(conseil->RowCount(), 1);
    ASSERT_FALSE(DonneesAffichageBulletin().AppreciationsGenerales.empty());
    const uint8_t genre = DonneesAffichageBulletin().AppreciationsGenerales[0].Genre;
    const vcl::TRect r = conseil->CalculerRectangleCellule(1, 0);
    // the first editor takes the text and Enter, the next row's is left with Escape
    int ouverts = 0;
    QPointer<QWidget> vu;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        TChampsSaisieTexteRichEdit* champ = ChampSaisieTexteRiche.data();
        if (!champ || champ == vu) return;
        vu = champ;
        if (++ouverts == 1) {
            QTest::keyClicks(champ, "Tres bon trimestre.");
            QTest::keyClick(champ, Qt::Key_Return);
        } else {
            QTest::keyClick(champ, Qt::Key_Escape);
        }
    });
    minuteur.start(2);
    QTest::mouseDClick(conseil->Client(), Qt::LeftButton, Qt::NoModifier, QPoint((r.Left + r.Right) / 2, r.Top + 4),
                       QApplication::doubleClickInterval() + 50);
    minuteur.stop();
    EXPECT_GE(ouverts, 1);
    ASSERT_TRUE(AppreciationGeneraleTrouver(eleves[0], genre, classe, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Tres bon trimestre.");

    // The other station shows nothing until it refreshes.
    EXPECT_EQ(autre.Demander("conseil"), "[]");
    ASSERT_EQ(autre.Demander("actualiser"), "ok");
    EXPECT_EQ(autre.Demander("conseil"), "[Tres bon trimestre.]");

    DesactiverAffichageBulletin();
    FinaliserAffichageBulletin();
    SelectionRessources.Reinitialiser();
    poste.Fermer();
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
