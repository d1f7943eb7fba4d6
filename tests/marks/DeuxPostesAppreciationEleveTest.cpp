// Two real stations of a shared base: a report-card appraisal typed with the keyboard on this
// station's pupil appraisal screen (its pupil sheet) appears on the other station's screen, a process
// of its own, once it has refreshed. Written with every right (no teacher connected, subject
// appraisals allowed).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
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
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/fiche/EcnAffFicheEleve.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/Referentiels.h"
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

TEST(DeuxPostesAppreciationEleve, AppreciationDeLaFicheVueSurLAutrePosteApresActualisation) {
    ::essai::DeuxPostes deux{TVL_STATION_APPRECIATION_ELEVE};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("appreciations-eleve.TVL"));
    test::ProcessusStation& autre = deux.autre;
    test::PosteBasePartagee& poste = deux.poste;
    ::essai::MessagesEnEchec messages;
    // the secretary, who may enter the services' appraisals
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    // the appraisals' assistant switched off, as its box leaves it: the cell takes the text typed
    AdministrationEcrans.ActiverAssistantAppreciation(false);

    // A class of two pupils on trimesters, one service, a template with one appraisal block.
    ::essai::PetiteClasse petite;
    ASSERT_NO_FATAL_FAILURE(::essai::CreerPetiteClasse(petite));
    const CalendrierBase& c = petite.calendrier;
    const uint32_t classe = petite.classe;
    const std::vector<uint32_t>& eleves = petite.eleves;
    const uint32_t service = petite.service;
    ASSERT_TRUE(BulletinsCreer("UN BLOC"));
    const uint32_t modele = NumeroCourant(UniteBulletins());
    Bulletin b = BulletinCourant();
    b.NombreRubriquesProfesseurs = 1;
    b.Professeurs[0].Affichee = 1;
    ASSERT_TRUE(BulletinModifier(b));
    for (uint32_t p : {1u, 2u, 3u})
        if (RelationsPeriodeClasseTrouver(classe, p)) ModifierBulletinRelationPeriodeClasse(modele);

    ASSERT_EQ(autre.Demander("actualiser"), "ok");
    ASSERT_EQ(autre.Demander("ecran 3B Histoire BERTIN"), "eleve=BERTIN");
    EXPECT_EQ(autre.Demander("appreciation 1 1"), "[]");

    // Here, the same pupil: the appraisal of the first trimester typed on the sheet.
    EcrireCalendrier(c);
    SelectionRessources.Reinitialiser();
    QWidget hote;
    hote.resize(1150, 700);
    hote.show();
    AfficherAppreciationBulletin(&hote);
    TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
    ASSERT_TRUE(f);
    for (auto [combo, texte] : {std::pair{f->ComboClasse, "3B"}, std::pair{f->ComboService, "Histoire"}, std::pair{f->ComboEleve, "BERTIN"}}) {
        const int i = combo->findText(texte, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << texte;
        combo->setCurrentIndex(i);
        QApplication::processEvents();
    }
    ASSERT_EQ(EleveCourantAppreciation(), eleves[1]);
    TVyxStringList* l = FicheAffFicheEleve()->ListesAppreciation[0];
    const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne("1")) - 1;
    vcl::TRect r;
    l->RectangleCellule(col, l->FixedRows(), r);
    bool tape = false;
    std::function<void()> taper = [&] {
        if (!ChampSaisieTexteRiche) {
            QTimer::singleShot(0, taper);
            return;
        }
        tape = true;
        QTest::keyClicks(ChampSaisieTexteRiche.data(), "Bon debut d'annee.");
        QTest::keyClick(ChampSaisieTexteRiche.data(), Qt::Key_Return);
    };
    QTimer::singleShot(0, taper);
    const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
    if (TesterSaisieEnCours()) TerminerSaisieEnCours(true);
    EXPECT_TRUE(tape);
    bool ecrite = false;
    SurEnregistrement(UniteServices(), service, [&] {
        ecrite = AppreciationTrouverServiceCourant(1, eleves[1], classe, 1) && AppreciationCourante().Eleve == eleves[1] &&
                 AppreciationCourante().Texte.Texte() == "Bon debut d'annee.";
    });
    EXPECT_TRUE(ecrite);

    // The other station shows nothing until it refreshes.
    EXPECT_EQ(autre.Demander("appreciation 1 1"), "[]");
    ASSERT_EQ(autre.Demander("actualiser"), "ok");
    EXPECT_EQ(autre.Demander("appreciation 1 1"), "[Bon debut d'annee.]");

    MasquerAppreciationBulletin();
    LibererFichesOuvertes();
    SelectionRessources.Reinitialiser();
    poste.Fermer();
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
