// Two real stations of a shared base: a template given to a class for the first trimester through
// this station's grid of templates per period, with the mouse, is the template the other station
// (a process of its own) reads on the class's link for that period, the one its printing takes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <string>

#include "../controls/Ecran.h"
#include "ConnexionNotes.h"
#include "DeuxPostesEssai.h"
#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "marks/modeles/EcnMaquettePeriode.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {
namespace {

TEST(DeuxPostesMaquettes, MaquetteAffecteeLueSurLAutrePoste) {
    ::essai::DeuxPostes deux{TVL_STATION_BULLETINS};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("maquettes.TVL"));
    test::ProcessusStation& autre = deux.autre;
    test::PosteBasePartagee& poste = deux.poste;
    ::essai::MessagesEnEchec messages;
    // the secretary, in modification, no teacher connected
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));

    // A trimester class and a second template, made here.
    CalendrierBase c;
    c.PremierJour = 45900;
    c.DernierJour = 46200;
    c.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    EcrireCalendrier(c);
    PeriodesCreerParDefaut();
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t classe = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 1));
    CreerRelationsPeriodeClassePourClasse(classe);
    ASSERT_TRUE(BulletinsCreer("Conseil"));
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    const std::string avant = autre.Demander("maquette 3B 1");
    ASSERT_NE(avant, "Conseil");

    // The grid: the class's row chosen, the first trimester's "+/-", the dialog validated.
    QWidget hote;
    hote.resize(900, 500);
    hote.show();
    AfficherMaquettesParPeriode(&hote);
    TFicheAffichageMaquettePeriode* f = FicheAffichageMaquettePeriode;
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Donnees.Lignes.size(), 1u);
    ASSERT_FALSE(f->Donnees.Colonnes.empty());
    ASSERT_EQ(f->Donnees.Colonnes[0].Periode, kPeriodeT1);
    QTableWidget* g = f->ListeMaquette;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 0)).center());
    {
        test::Repondeur<TFicheAffectationMaquette> dialogue([](TFicheAffectationMaquette* d) {
            d->CBModeleBulletin->setCurrentIndex(d->CBModeleBulletin->findText("Conseil"));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        QTest::mouseClick(f->Boutons[1], Qt::LeftButton);
    }
    EXPECT_EQ(BulletinNom(RecupererBulletinPeriodeDeClasse(classe, kPeriodeT1)), "Conseil");

    // The other station reads it once it has synchronised; the other periods keep theirs.
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    EXPECT_EQ(autre.Demander("maquette 3B 1"), "Conseil");
    EXPECT_EQ(autre.Demander("maquette 3B 2"), avant);

    RetirerMaquettesParPeriode();
    FinaliserMaquettesParPeriode();
    poste.Fermer();
}

} // namespace
} // namespace tvl
