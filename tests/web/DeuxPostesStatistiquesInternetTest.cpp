// A real station playing the web server writes connections and page hits into the shared base
// while this station, driven by a secretary made on the users screen, shows the parents'
// statistics page: the page shows them once this station has taken the changes in and the page is
// built again; the server's record that does not hold stays out of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "app/ComptesALEcran.h"
#include "app/SecretaireALEcranEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "marks/DeuxPostesEssai.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "tables/EssaiFamilles.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlStatsConnexionInternet.h"
#include "web/DessinStatistiques.h"
#include "web/StatistiquesConnexions.h"

namespace tvl {
namespace {

// Plays both sides of a shared base in one test: text orders sent through Demander make the server
// process write, while this process builds the statistics page and reads its bars. The page is
// built three times: before the server writes, after it writes but before this station takes the
// changes in, and after. Only the last may show October. A mouse click then opens that month's
// days, and the collected trace lines tell what became of the record kept out of the figures.
constexpr ::essai::CompteEssai kSecretaireDeuxPostesStats{"SS", "ECOLE"};

// A fatal assertion leaves only the function it stands in, so callers wrap this in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
void FamilleDeuxPostesStats(const std::string& login) {
    ASSERT_NE(::essai::FamilleAvecAccesInternet(login, "MDP" + login), 0u) << login;
}

TEST(DeuxPostesStatistiquesInternet, ConnexionsDuServeurMontreesApresRafraichissement) {
    ::essai::DeuxPostes deux{TVL_STATION_STATS_INTERNET};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("statistiques-internet.TVL"));
    test::ProcessusStation& serveur = deux.autre;
    ::essai::MessagesEnEchec messages;
    essai_comptes::SecretaireALEcran secretaire;
    ASSERT_NO_FATAL_FAILURE(secretaire.Connecter(
        {kSecretaireDeuxPostesStats, "Secretaire poste stats web", "Secretariat poste stats web"}));
    // Declared before the guard and so destroyed after it, since the lambda set below keeps a
    // reference to this vector.
    std::vector<std::string> traces;
    ::essai::GardeCrochet<std::function<void(TCustomTraceur*, const std::string&)>> trace{TraceurParDefaut()->SurLigne};
    TraceurParDefaut()->SurLigne = [&](TCustomTraceur*, const std::string& l) { traces.push_back(l); };

    // Read, changed and written back, so the calendar's other fields keep their values. Starting
    // on 1 September makes bar 0 September and bar 1 October; the server is given the same first
    // day.
    CalendrierBase c = LireCalendrier();
    c.PremierJour = EncoderDate(2026, 9, 1);
    c.DernierJour = EncoderDate(2027, 7, 3);
    EcrireCalendrier(c);
    ASSERT_EQ(serveur.Demander("debut 2026 9 1"), "ok");
    ASSERT_NO_FATAL_FAILURE(FamilleDeuxPostesStats("DUPONT"));
    ASSERT_NO_FATAL_FAILURE(FamilleDeuxPostesStats("MARTIN"));
    // The server must hold both families before the orders below name them by login.
    ASSERT_EQ(serveur.Demander("synchro"), "ok");

    // the page as this station builds it, on 15 January
    TVyxPanel hote;
    hote.SetBounds(0, 0, 900, 1400);
    hote.show();
    std::unique_ptr<TObjetGraphique> document;
    // The former document is freed before the next is made; a plain assignment would build the new
    // one while the old still lived. ConstruireStatistiques is not handed the document, which must
    // therefore exist by then. The pointer returned dies with the next call, so annee is assigned
    // again each time.
    const auto montrer = [&] {
        document.reset();
        document = std::make_unique<TObjetGraphique>(&hote);
        PreparerStatistiques();
        ConstruireStatistiques(kPublicParents, EncoderDate(2027, 1, 15));
        document->Construire();
        document->Redimensionner(&hote);
        QApplication::processEvents();
        return document->Histogrammes().Emplacements[1].data();
    };
    TObjetComposeHistogramme* annee = montrer();
    ASSERT_TRUE(annee);
    EXPECT_EQ(annee->Barres()[1]->Height(), 0) << "no connection in October yet";

    // the web server writes October's connections, the hits of the parents' first page and an
    // audience no space has
    uint8_t genre = 0;
    // Stops at the first position giving a nonzero page kind for the parents.
    for (uint32_t i = 0; i < kNombrePositionsOnglets && !genre; ++i) genre = OngletDesEspaces(kPublicParents, i);
    ASSERT_NE(genre, 0);
    for (const std::string& ordre : {std::string("connexion 2 DUPONT 1 10 5,6"), std::string("connexion 2 MARTIN 1 10 6"),
                                     "lectures " + std::to_string(genre) + " 2 2026 10 5 3", std::string("connexion 9 - 0 10 7")})
        ASSERT_EQ(serveur.Demander(ordre), "ok") << ordre;
    annee = montrer();
    ASSERT_TRUE(annee);
    EXPECT_EQ(annee->Barres()[1]->Height(), 0) << "not taken in: the page is built again from what this station holds";
    EXPECT_EQ(NombreConnectes(kPublicParents), 0);

    // refreshed, the page built again shows them
    if (ReseauVerrouillerBase(true, 1)) ReseauDeverrouillerBase(false);
    // Parents are counted, not days: DUPONT's two days count once, giving 2 of 2.
    EXPECT_EQ(NombreConnectes(kPublicParents), 2);
    EXPECT_EQ(ResumeConnexions(kPublicParents), "Sur les 2 parents, 2 se sont connect\xE9s au moins une fois sur le site, soit 100%");
    annee = montrer();
    ASSERT_TRUE(annee);
    EXPECT_GT(annee->Barres()[1]->Height(), 0) << "October's 3 connection days";
    QWidget* octobre = annee->Barres()[1];
    QTest::mouseClick(octobre, Qt::LeftButton, Qt::NoModifier, QPoint(octobre->width() / 2, octobre->height() / 2));
    TObjetComposeHistogramme* jours = document->Histogrammes().Emplacements[2];
    ASSERT_TRUE(jours);
    // Day j is bar j - 1, so index 5 is the 6th, with DUPONT and MARTIN, and index 4 the 5th, with
    // DUPONT alone.
    EXPECT_GT(jours->Barres()[5]->Height(), jours->Barres()[4]->Height()) << "two parents on the 6th, one on the 5th";
    EXPECT_EQ(jours->Barres()[6]->Height(), 0) << "the 7th is the record of no audience";
    TObjetComposeGraphBarres* parts = document->GraphesBarres().Emplacements[1];
    ASSERT_TRUE(parts);
    // Without this flag, a page missing from the rows would let the loop pass with nothing
    // checked.
    bool lue = false;
    for (const TObjetComposeGraphBarres::Ligne& l : parts->Lignes()) {
        if (l.Libelle->Caption().find(TablesStatistiquesPreparees().NomsPages[genre]) == std::string::npos) continue;
        lue = true;
        // The only hits written are for this page, so it takes the whole share on both sides.
        EXPECT_EQ(l.ValeurGauche, 100);
        EXPECT_EQ(l.ValeurDroite, 100);
    }
    EXPECT_TRUE(lue);
    int horsChiffres = 0;
    for (const std::string& l : traces) horsChiffres += l.find(".STU hors des chiffres : public 9") != std::string::npos;
    EXPECT_EQ(horsChiffres, 1) << ::testing::PrintToString(traces);
    test::SauverImage(&hote, "deux-postes-statistiques-parents-octobre-SS-secretaire");

    // The page goes before the station closes the base it was built from.
    document.reset();
    deux.poste.Fermer();
}

} // namespace
} // namespace tvl
