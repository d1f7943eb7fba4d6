// Deux vraies stations d'une base partagée : un élève créé au clavier sur la ligne de création de la
// liste des élèves de ce processus est lu par l'autre station, un processus à part.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>

#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "people/ConnexionPersonnes.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "stations/ProcessusStation.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

// Ce que l'essai pose sur le programme est remis au démontage, même quand il s'arrête en route.
class ListeElevesDeuxStations : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> gardeDisposition{DispositionFenetrePrincipale};
    // une base déchargée par un essai précédent a pu laisser le réseau inactif : cette station écrit
    essai::GardeCrochet<bool> gardeInactif{ReseauInactif};
    // la secrétaire, avec tous les droits d'un groupe en modification
    essai::ConnexionPersonnes connexion;
    QTemporaryDir dossier;
    std::vector<std::string> messages;
    TDispositionFenetrePrincipale disposition;
    QWidget fenetre;

    void TearDown() override {
        if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
        VueRessourceCourante = 0;
        RegistreCoquille().FermerVues();
        ReseauDeconnecter(nullptr);
        ReseauLibererRegistre();
        OngletCourant = 0;
        SelectionRessources.Reinitialiser();
    }
};

TEST_F(ListeElevesDeuxStations, EleveCreeSurLaLigneDeCreationVuParLAutreStation) {
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre(TVL_STATION_TABLES);
    ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(autre.Demander("eleves").substr(0, 1), "0");

    // cette station ouvre la même base, comme le fait le chargement d'une base partagée, une fois
    // l'utilisateur connecté
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    ReseauInactif = false;
    ReseauLibererRegistre();
    DefinirTables();
    DeclarerTables();
    CheminBase = base;
    ModeFichiersParTable = true;
    ASSERT_TRUE(ReseauPreparerFichiersBase(base, 0, true));
    ASSERT_TRUE(ReseauConnecter([](bool*) {}, ""));
    ModeFichiersParTable = true;
    AjusterCompteursUnites();
    OngletCourant = 1;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    DispositionFenetrePrincipale = &disposition;

    auto* l = new QHBoxLayout(&fenetre);
    l->setContentsMargins(0, 0, 0, 0);
    QWidget* hote = new QWidget(&fenetre);
    l->addWidget(hote);
    fenetre.resize(1000, 330);
    RegistreCoquille().InitialiserVues();
    ASSERT_NE(FicheListeEleves(), nullptr);
    VueRessourceCourante = kVueRessourceEleves;
    SelectionRessources.Genre = kVueRessourceEleves;
    fenetre.show();
    QApplication::processEvents();
    const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceEleves);
    v.Activer(hote, 0);
    v.Actualiser(0);
    QApplication::processEvents();
    v.Redimensionner();
    QApplication::processEvents();

    TVyxStringList* grille = FicheListeEleves()->ListeEleves->Liste;
    ASSERT_TRUE(grille->VyxOptions() & AvecCreation);
    // nom, prénom, deux prénoms laissés vides ; la date de naissance crée l'élève, Échap arrête
    std::deque<std::string> textes = {"LEROY", "Jeanne", "", ""};
    int dates = 0;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        if (TChampsSaisieDate* d = ChampSaisieDate.data(); d && d->isVisible() && !d->property("tvlRepondu").toBool()) {
            d->setProperty("tvlRepondu", true);
            ++dates;
            d->SetDate(39300);
            QTest::keyClick(d, Qt::Key_Return);
            return;
        }
        TChampsSaisieSimple* champ = ChampSaisieSimple.data();
        if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
        champ->setProperty("tvlRepondu", true);
        if (textes.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(textes.front().c_str()));
        textes.pop_front();
        QTest::keyClick(champ, Qt::Key_Return);
    });
    minuteur.start(5);
    vcl::TRect r;
    grille->RectangleCellule(0, grille->FixedRows() - 1, r);
    QTest::mouseClick(grille->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    minuteur.stop();
    EXPECT_TRUE(textes.empty());
    EXPECT_EQ(dates, 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(ElevesTrouverParNom("LEROY"));
    test::SauverImage(&fenetre, "liste-eleves-deux-stations");

    ASSERT_EQ(autre.Demander("synchro"), "ok");
    const std::string vus = autre.Demander("eleves");
    EXPECT_EQ(vus.substr(0, 2), "1 ") << vus;
    EXPECT_NE(vus.find(" LEROY:"), std::string::npos) << vus;
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
