// Les réglages de la feuille des services survivent au programme : un premier processus détache la
// feuille et masque ses réglages à la souris, puis se termine ; un second, lancé sur le même dossier de
// réglages, crée au démarrage la feuille détachée aux réglages masqués, et la montre dans sa propre
// fenêtre quand l'onglet des services s'ouvre. Les deux sont de vrais processus.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "stations/ProcessusStation.h"

namespace tvl {
namespace {

std::string ArtefactFicheService(const std::string& nom) {
    essai::DossierArtefacts();
    return essai::DossierArtefacts().toStdString() + "/" + nom;
}

// Un poste lancé avec son propre dossier de réglages (l'environnement de l'essai est remis aussitôt :
// l'enfant en a sa copie).
class StationEcrans : public test::ProcessusStation {
public:
    static const char* Avec(const QString& reglages, std::string& ancien) {
        const char* a = std::getenv("TAVELIN_CONFIG_DIR");
        ancien = a ? a : "";
        setenv("TAVELIN_CONFIG_DIR", reglages.toUtf8().constData(), 1);
        return TVL_STATION_ECRANS;
    }
    StationEcrans(const QString& reglages, std::string ancien = {}) : ProcessusStation(Avec(reglages, ancien)) {
        setenv("TAVELIN_CONFIG_DIR", ancien.c_str(), 1);
    }
};

TEST(FicheServiceRedemarrage, DetacheeEtParametresCachesApresUnRedemarrage) {
    QTemporaryDir reglages;
    ASSERT_TRUE(reglages.isValid());
    {
        StationEcrans premier(reglages.path());
        ASSERT_EQ(premier.Lire(), "pret");
        // créée au démarrage, ancrée, ses réglages montrés
        EXPECT_EQ(premier.Demander("etat"), "detachee=0 parametres=1 fenetre=1 visible=0");
        EXPECT_EQ(premier.Demander("onglet"), "detachee=0 parametres=1 fenetre=0 visible=1");
        EXPECT_EQ(premier.Demander("detacher"), "detachee=1 parametres=1 fenetre=1 visible=1");
        EXPECT_EQ(premier.Demander("parametres"), "detachee=1 parametres=0 fenetre=1 visible=1");
        EXPECT_EQ(premier.Demander("fin"), "fini");
    }
    {
        StationEcrans second(reglages.path());
        ASSERT_EQ(second.Lire(), "pret");
        // relue au démarrage, avant l'ouverture de l'onglet
        EXPECT_EQ(second.Demander("etat"), "detachee=1 parametres=0 fenetre=1 visible=0");
        EXPECT_EQ(second.Demander("onglet"), "detachee=1 parametres=0 fenetre=1 visible=1");
        const std::string png = ArtefactFicheService("fiche-service-detachee-apres-redemarrage.png");
        ASSERT_EQ(second.Demander("capture " + png), "ok");
        const QImage image(QString::fromStdString(png));
        EXPECT_FALSE(image.isNull());
        EXPECT_LT(image.width(), 600) << "the sheet's own window, not the tab";
        // ancrée de nouveau à la souris, ce que trouve le démarrage suivant
        EXPECT_EQ(second.Demander("detacher"), "detachee=0 parametres=0 fenetre=0 visible=1");
        EXPECT_EQ(second.Demander("fin"), "fini");
    }
    StationEcrans troisieme(reglages.path());
    ASSERT_EQ(troisieme.Lire(), "pret");
    EXPECT_EQ(troisieme.Demander("etat"), "detachee=0 parametres=0 fenetre=1 visible=0");
    EXPECT_EQ(troisieme.Demander("fin"), "fini");
}

} // namespace
} // namespace tvl
