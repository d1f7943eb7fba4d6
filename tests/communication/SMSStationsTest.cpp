// Two stations of a shared base, both real processes, send SMS to the service in the same second:
// their identifiers, made of that second and a rank, would collide; every SMS is recorded once, with
// an identifier of its own, and the service received each once.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ctime>
#include <set>
#include <sstream>
#include <string>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "admin/parameters/Parametres.h"
#include "basefile/OuvertureBase.h"
#include "communication/EcouteurSMS.h"
#include "communication/sms/ParametresSms.h"
#include "controls/AdministrationPourEcrans.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlProfesseur.h"
#include "platform/windows/SettingsStore.h"

namespace tvl {
namespace {
namespace smsstations {

// Has one station process create a shared base as supervisor, fills that base here with forty
// teachers who accept SMS, then orders two station processes to send twenty SMS each from one
// common second. What the listener received and what the base's files hold are gathered as two
// separate sets of identifiers and compared, so an SMS lost, doubled or sent without its record
// shows up. The base must be filled before the stations open it, and both stations must have
// answered before anything is counted.
constexpr int kParStation = 20;

TEST(SMSStations, MemeSecondeSansDoublon) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_TRUE(EcrireParametresSms(ecouteur.Parametres()));

    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    ::essai::ConnexionEssai connexion;
    test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_NO_FATAL_FAILURE(test::CreerBaseParSuperviseur(a, ::essai::OrdreConnexionStation(::essai::kSuperviseur), chemin));
    ::essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    ::essai::GardeCrochet<AdministrationPourEcrans> ecrans(AdministrationEcrans);
    InstallerCrochetsFichiers();
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    {
        test::PosteBasePartagee poste;
        poste.Ouvrir(chemin);
        ASSERT_TRUE(parametres::ModifierNumeroEtablissement("0751234A"));
        // Numbers start at 100 so that each name has the same width, PROF100 to PROF139; the
        // mobiles run from 0610000000 to 0610000039, all different.
        for (int i = 0; i < 2 * kParStation; ++i) {
            ASSERT_TRUE(CreerProfesseur("PROF" + std::to_string(100 + i), "Anne"));
            ASSERT_TRUE(ModifierTelPortableProfesseur("06" + std::to_string(10000000 + i)));
            ASSERT_TRUE(ModifierAccepteSMSProfesseur(true));
        }
    }
    test::ProcessusStation b(TVL_STATION_PARAMETRES);
    for (test::ProcessusStation* s : {&a, &b}) ASSERT_EQ(s->Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    ASSERT_EQ(a.Demander("ouvrir " + chemin + " POSTEA"), "ok");
    ASSERT_EQ(b.Demander("station " + chemin + " POSTEB"), "ok");
    // Two seconds ahead gives both processes time to receive their order before the common second
    // comes.
    const long long seconde = std::time(nullptr) + 2;
    a.Envoyer("sms " + std::to_string(seconde) + " 0 " + std::to_string(kParStation));
    b.Envoyer("sms " + std::to_string(seconde) + " " + std::to_string(kParStation) + " " + std::to_string(kParStation));
    // Both orders have left before either answer is read; waiting for the first station before
    // ordering the second would keep them from overlapping.
    const std::string faitsA = a.Lire(120000), faitsB = b.Lire(120000);
    EXPECT_EQ(faitsA, std::to_string(kParStation) + " 1");
    EXPECT_EQ(faitsB, std::to_string(kParStation) + " 1");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    for (test::ProcessusStation* s : {&a, &b}) s->Envoyer("fin");

    // what the service received: every identifier once
    std::set<std::string> recus;
    int nombreRecus = 0;
    for (int r = 0; r < ecouteur.Journal().size(); ++r) {
        const QByteArray xml = ecouteur.Requete(r);
        // The searched mark is 8 characters long, hence at + 8, and an identifier is 15: twelve
        // for the second, three for the rank.
        for (qsizetype at = xml.indexOf("PNSMID=\""); at >= 0; at = xml.indexOf("PNSMID=\"", at + 1)) {
            recus.insert(xml.mid(at + 8, 15).toStdString());
            ++nombreRecus;
        }
    }
    // The count and the set work together: 40 received with 39 distinct would be a duplicate, 39
    // and 39 a loss.
    EXPECT_EQ(nombreRecus, 2 * kParStation);
    EXPECT_EQ(recus.size(), size_t(2 * kParStation));
    // read again from the base's files: both stations' SMS, each once, as sent
    test::PosteBasePartagee poste;
    poste.Ouvrir(chemin);
    std::set<std::string> enregistres, secondes;
    ParcourirNumeros(UniteSMSEnvoyes().Table(), [&] {
        enregistres.insert(SMSEnvoyeCourant().PNSMID.Texte());
        // The seconds are only printed, not checked, since a station may run on into the next one.
        secondes.insert(SMSEnvoyeCourant().PNSMID.Texte().substr(0, 12));
        EXPECT_EQ(SMSEnvoyeCourant().Statut, kStatutSMSEnvoye);
        return false;
    });
    EXPECT_EQ(SMSEnvoyesNombre(), uint32_t(2 * kParStation));
    EXPECT_EQ(enregistres, recus);
    std::printf("identifiers made in %zu second(s)\n", secondes.size());
    // The SMS settings live outside the temporary folder, so they are removed by hand.
    win::SettingsStore s;
    s.DeleteKey("SMS");
    s.Flush();
}

} // namespace smsstations
} // namespace
} // namespace tvl
