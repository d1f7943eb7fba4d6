// Deux vraies stations d'une base partagée : l'adresse d'un élève saisie sur sa fiche d'identité,
// d'une ligne à l'autre jusqu'à l'e-mail à la touche Entrée, puis son portable, est lue par l'autre
// station, un processus à part, avec les drapeaux des destinataires.
#include <gtest/gtest.h>

#include "GardeCrochet.h"
#include "dialogs/Attente.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "people/ConnexionPersonnes.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

// Chaque nouvelle saisie simple reçoit le texte suivant puis sa touche ; ensuite, Échap.
class SaisiesIdentiteStations {
public:
    explicit SaisiesIdentiteStations(std::deque<std::pair<std::string, Qt::Key>> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            ++reponses;
            if (textes_.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            champ->selectAll();
            if (textes_.front().first.empty()) QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, QString::fromLatin1(textes_.front().first.c_str()));
            const Qt::Key k = textes_.front().second;
            textes_.pop_front();
            QTest::keyClick(champ, k);
        });
        minuteur_.start(5);
    }
    int reponses = 0;

private:
    std::deque<std::pair<std::string, Qt::Key>> textes_;
    QTimer minuteur_;
};

// Ce que l'essai pose sur le programme est remis au démontage, même quand il s'arrête en route.
class FicheIdentiteDeuxStations : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // la secrétaire, avec tous les droits d'un groupe en modification
    essai::ConnexionPersonnes connexion;
    QTemporaryDir dossier;
    test::PosteBasePartagee poste;
    std::vector<std::string> messages;
    QWidget fenetre;

    void TearDown() override {
        RetirerInfosEleveIdent();
        LibererFichesOuvertes();
        poste.Fermer();
        SelectionRessources.Reinitialiser();
    }
};

TEST_F(FicheIdentiteDeuxStations, AdresseJusquALEmailVueParLAutreStation) {
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre(TVL_STATION_TABLES);
    ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");

    // cette station ouvre la même base, comme le fait le chargement d'une base partagée, une fois
    // l'utilisateur connecté
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    poste.Ouvrir(base);
    if (HasFatalFailure()) return;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };

    Eleve r;
    ElevesInitialiserEnregistrement(r);
    r.Nom.Affecter("DURAND");
    r.Prenom.Affecter("Marie");
    ASSERT_TRUE(UniteEleves().Creer(&r, CM_CREER_ELEVE));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());

    fenetre.resize(680, 520);
    fenetre.show();
    SelectionRessources.Genre = kVueRessourceEleves;
    DisposerInfosEleveIdent(&fenetre);
    TFicheAffichageInfosEleveIdent* f = FicheAffichageInfosEleveIdent();
    ASSERT_NE(f, nullptr);
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve});
    RafraichirInfosEleveIdent();
    QApplication::processEvents();
    ASSERT_TRUE(f->VyxPanelAdresse1->isEnabled());
    {
        SaisiesIdentiteStations s({{"3 place Carnot", Qt::Key_Return},
                   {"Batiment B", Qt::Key_Tab},
                   {"", Qt::Key_Return},
                   {"", Qt::Key_Return},
                   {"69002", Qt::Key_Return},
                   {"Lyon", Qt::Key_Return},
                   {"marie@exemple.fr", Qt::Key_Return}});
        QTest::mouseClick(f->VyxPanelAdresse1, Qt::LeftButton);
        TVL_ATTENDRE_QUE(s.reponses >= 7);
        QApplication::processEvents();
        EXPECT_EQ(s.reponses, 7) << "the chain ends at the e-mail";
    }
    QTest::mouseClick(f->MaskPortable1, Qt::LeftButton);
    QTest::keyClick(f->MaskPortable1, Qt::Key_Home);
    QTest::keyClicks(f->MaskPortable1, "0612345678");
    QTest::keyClick(f->MaskPortable1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(messages.empty()) << messages.front();
    test::SauverImage(&fenetre, "fiche-eleve-deux-stations");

    ASSERT_EQ(autre.Demander("synchro"), "ok");
    EXPECT_EQ(autre.Demander("coordonnees DURAND"), "3 place Carnot|Batiment B|||69002|Lyon|marie@exemple.fr|1|0612345678|1");
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
