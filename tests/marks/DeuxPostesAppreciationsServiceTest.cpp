// Two real stations of a shared base: an appraisal written on the other station, a process of its
// own, appears in this station's entry by service once it has taken the other's changes in; one
// typed here with the keyboard is the other's too.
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
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/bulletins/EcnAffBulletinClient.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/saisie/EcnLstService.h"
#include "recordstore/NetBases.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/ListeServices.h"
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

// The rows' first block, pupil by pupil, as the screen reads them.
std::string DpaPremierBloc() {
    std::string s;
    for (int32_t r = 0; bulletinclient::AllerLigneBulletinClient(r); ++r)
        s += bulletinclient::LireNomEleveLigne() + ": " + bulletinclient::LireAppreciationLigne(1) + "\n";
    return s;
}

TEST(DeuxPostesAppreciationsService, EcriteSurLAutrePosteVueDansLaSaisie) {
    ::essai::DeuxPostes deux{TVL_STATION_APPRECIATIONS};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("appreciations.TVL"));
    test::ProcessusStation& autre = deux.autre;
    test::PosteBasePartagee& poste = deux.poste;
    ::essai::MessagesEnEchec messages;
    GardeContexteCalcul contexte;
    // the secretary, who may enter the services' appraisals
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    // the appraisals' assistant switched off, as its box leaves it: the cell takes the text typed
    AdministrationEcrans.ActiverAssistantAppreciation(false);

    // A class of two pupils, one service, the standard template with one block.
    ::essai::PetiteClasse petite;
    ASSERT_NO_FATAL_FAILURE(::essai::CreerPetiteClasse(petite, [] { BulletinsCreerParDefaut(); }));
    const CalendrierBase& c = petite.calendrier;
    const uint32_t classe = petite.classe;
    const std::vector<uint32_t>& eleves = petite.eleves;
    const uint32_t service = petite.service;

    // This station's entry by service, docked in the report cards' entry sheet.
    EcrireCalendrier(c);
    AffichagePeriodes.GenreAffiche = 1;
    AffichagePeriodes.PeriodeAffichee = 1;
    ChoisirPeriodeCalcul(2, 1);
    QWidget onglet;
    onglet.resize(1100, 560);
    onglet.show();
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    InscrireVuesSaisieBulletinClient();
    // the sheet opens on the view it last showed: the entry by service of the classes
    essai::GardeCrochet<int> vue{VueBulletinMemorisee};
    VueBulletinMemorisee = kVueBulletinServicesClasses;
    ActiverChoixVuesBulletin(&onglet);
    ChoisirVueBulletin(kVueBulletinServicesClasses);
    ASSERT_TRUE(SaisieBulletinClientAffichee());
    SelectionServices.Services = {service};
    ActualiserSaisieBulletinClient(0);
    EXPECT_EQ(DpaPremierBloc(), "ARNAUD: \nBERTIN: \n");

    // Written on the other station: seen here once its changes are taken in.
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    ASSERT_EQ(autre.Demander("service BERTIN 3B 1 1 Bon_travail"), "ok");
    ActualiserSaisieBulletinClient(0);
    EXPECT_EQ(DpaPremierBloc(), "ARNAUD: \nBERTIN: \n") << "not before this station takes the changes in";
    if (ReseauVerrouillerBase(true, 1)) ReseauDeverrouillerBase(false);
    // the year's dates are the header's, which each station writes for itself here
    EcrireCalendrier(c);
    ActualiserSaisieBulletinClient(0);
    EXPECT_EQ(DpaPremierBloc(), "ARNAUD: \nBERTIN: Bon travail\n");

    // Typed here over ARNAUD's cell: the other station holds its key afterwards.
    TFicheBulletinClient* f = FicheBulletinClient;
    ASSERT_TRUE(f);
    TVyxStringList* l = f->ListeBulletinClient->Liste;
    int rang = 0;
    for (size_t i = 0; i < f->Contexte.Lignes.size(); ++i)
        if (f->Contexte.Lignes[i].EleveRecord == eleves[0]) rang = int(i);
    const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColAffichageAppreciation1")) - 1;
    const vcl::TRect r = l->CalculerRectangleCellule(col, f->GrilleDeLigne(rang));
    // the first editor takes the text, the next one the chain opens is left with Escape
    int ouverts = 0;
    QTimer reponses;
    QObject::connect(&reponses, &QTimer::timeout, [&ouverts] {
        TChampsSaisieTexteRichEdit* champ = ChampSaisieTexteRiche.data();
        if (!champ || champ->property("dpaRepondu").toBool()) return;
        champ->setProperty("dpaRepondu", true);
        if (ouverts++ == 0) {
            QTest::keyClicks(champ, "Serieux");
            QTest::keyClick(champ, Qt::Key_Return);
        } else {
            QTest::keyClick(champ, Qt::Key_Escape);
        }
    });
    reponses.start(2);
    QTest::mouseDClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2),
                       QApplication::doubleClickInterval() + 50);
    ASSERT_TRUE(AppreciationTrouver(service, eleves[0], 1, classe, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Serieux");
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    EXPECT_EQ(autre.Demander("service ARNAUD 3B 1 1 Doublon"), "ko") << "the appraisal typed here holds the key there";

    DesactiverChoixVuesBulletin();
    SelectionServices = {};
    SelectionRessources.Reinitialiser();
    poste.Fermer();
}

} // namespace
} // namespace tvl
