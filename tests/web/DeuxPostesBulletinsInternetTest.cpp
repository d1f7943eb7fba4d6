// Two real stations of a shared base: the report cards of a class published with the mouse on this
// station's page, and a period's date changed there, are read by the other station, a process of
// its own, once it has taken the changes in. This station is driven by a secretary made on the
// users screen.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "GardeCrochet.h"
#include "app/ComptesALEcran.h"
#include "app/SecretaireALEcranEssai.h"
#include "UtilisateursEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "foundation/DateHeure.h"
#include "marks/DeuxPostesEssai.h"
#include "print/dialogs/ChoixDate.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "web/InternetBulletins.h"
#include "web/PagesOptionsInternet.h"

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kSecretaireDeuxPostesBulletinsInternet{"SP", "ECOLE"};

std::string JoursDeuxPostesBulletinsInternet(double a, double b, double c) {
    return " " + std::to_string(int64_t(a)) + " " + std::to_string(int64_t(b)) + " " + std::to_string(int64_t(c));
}

void CliquerDeuxPostesBulletinsInternet(TFicheInternetBulletins* f, int col) {
    vcl::TRect r;
    f->ListeDatesInternetBulletins->Liste->RectangleCellule(col, f->ListeDatesInternetBulletins->Liste->FixedRows(), r);
    QTest::mouseClick(f->ListeDatesInternetBulletins->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}

TEST(DeuxPostesBulletinsInternet, BulletinsPubliesLusSurLAutrePoste) {
    ::essai::DeuxPostes deux{TVL_STATION_BULLETINS_INTERNET};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("bulletins-internet.TVL"));
    test::ProcessusStation& autre = deux.autre;
    ::essai::MessagesEnEchec messages;
    essai_comptes::SecretaireALEcran secretaire;
    ASSERT_NO_FATAL_FAILURE(
        secretaire.Connecter({kSecretaireDeuxPostesBulletinsInternet, "Secretaire poste bulletins web",
                              "Secretariat poste bulletins web"}));

    CalendrierBase c = LireCalendrier();
    c.PremierJour = EncoderDate(2026, 9, 1);
    c.DernierJour = EncoderDate(2027, 7, 3);
    c.Bornes = {EncoderDate(2026, 11, 30), EncoderDate(2027, 3, 8), EncoderDate(2027, 6, 14),
                EncoderDate(2027, 1, 25), EncoderDate(2027, 6, 21), EncoderDate(2027, 6, 28)};
    EcrireCalendrier(c);
    ASSERT_TRUE(CreerClasse("4A"));
    ASSERT_TRUE(ModifierGenreNotationClasse(1));
    ASSERT_TRUE(ModifierPublierBulletinsClasse(0x04, false));
    ASSERT_TRUE(ModifierDatesBulletinsClasse(0x04, 0));
    const double t1 = ClasseDateBulletinParDefaut(1, 1), t2 = ClasseDateBulletinParDefaut(1, 2), t3 = ClasseDateBulletinParDefaut(1, 3);
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    EXPECT_EQ(autre.Demander("bulletins 4A"), "101" + JoursDeuxPostesBulletinsInternet(t1, 0, t3));

    // Here, the second period ticked with the mouse, then the third one's date chosen in its cell.
    QWidget hote;
    hote.resize(700, 400);
    hote.show();
    AfficherInternetBulletins(&hote);
    QApplication::processEvents();
    QPointer<TFicheInternetBulletins> f = FicheInternetBulletins;
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Lignes.size(), 1u);
    CliquerDeuxPostesBulletinsInternet(f, 3);
    const double choisie = EncoderDate(2027, 7, 1);
    {
        test::Repondeur<TFicheChoixDate> r([choisie](TFicheChoixDate* d) {
            EXPECT_TRUE(d->DefinirDateCalendrier(choisie));
            QTest::mouseClick(d->BtnOk, Qt::LeftButton);
        });
        CliquerDeuxPostesBulletinsInternet(f, 6);
    }
    test::SauverImage(f->PanelPrincipal, "deux-postes-bulletins-internet-SP-secretaire");

    // The other station reads them once it has taken the changes in.
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    EXPECT_EQ(autre.Demander("bulletins 4A"), "111" + JoursDeuxPostesBulletinsInternet(t1, t2, choisie));

    // The other station unpublishes the third period; this one, its page not refreshed, unticks the
    // first: both changes stay, on both stations.
    ASSERT_EQ(autre.Demander("publier 4A 3 0"), "ok");
    CliquerDeuxPostesBulletinsInternet(f, 1);
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    const std::string attendu = "010" + JoursDeuxPostesBulletinsInternet(0, t2, choisie);
    EXPECT_EQ(autre.Demander("bulletins 4A"), attendu);
    ASSERT_EQ(f->Lignes.size(), 1u);
    EXPECT_EQ(f->Lignes[0].PublierBulletins[2], 0) << "the page shows the other station's change once it writes";
    EXPECT_EQ(f->Lignes[0].PublierBulletins[0], 0);

    LibererInternetBulletins();
    LibererFichesOuvertes();
    deux.poste.Fermer();
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
