// Two real stations of a shared base and the transcript screen: a teacher's transcript appraisal
// written on the other station, a process of its own, shows on this station's transcript once it
// has taken the other's changes in; the general appraisal typed here at the foot with the mouse and
// the keyboard is read there. Rights: an administrator in modification mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "DeuxPostesEssai.h"
#include "GardeCrochet.h"
#include "PetiteClasseEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/releves/EcnAffReleve.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/NetBases.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/EssaiTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

namespace tvl {

// The pupils the screens are for (dialogs/PanelEleves.h, whose resource names clash with the print
// utilities' in a unity build).
std::vector<uint32_t>& ElevesCourants();

namespace {

// The appraisal lines of the transcript's first line, as the screen holds them.
std::string DprAppreciationPremiereLigne() {
    const ContexteReleve& x = ContexteAffichageReleve;
    if (x.Affichage.empty() || x.Affichage.front() >= x.Lignes.size()) return "<aucune ligne>";
    std::string s;
    for (const std::string& l : x.Lignes[x.Affichage.front()].Appreciation) s += l;
    return s;
}

TEST(DeuxPostesReleve, AppreciationEcriteSurLAutrePosteVueSurLeReleve) {
    ::essai::DeuxPostes deux{TVL_STATION_APPRECIATIONS};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("releves.TVL"));
    test::ProcessusStation& autre = deux.autre;
    test::PosteBasePartagee& poste = deux.poste;
    // the templates' options change by orders, carried out as a station's are
    essai::InstallerInterlocuteurLocal();
    ::essai::MessagesEnEchec messages;
    essai::GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    GardeContexteCalcul contexte;
    TDispositionFenetrePrincipale disposition;
    disposition.ClasseLargeur = 6;
    disposition.ClasseHauteur = 6;
    DispositionFenetrePrincipale = &disposition;
    // the supervisor, an administrator: the transcript's general appraisal is his to type
    ::essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));

    // A class of two pupils, one service with one test in T1, the standard transcript template
    // showing the appraisals and the general appraisal.
    ::essai::PetiteClasse petite;
    ASSERT_NO_FATAL_FAILURE(::essai::CreerPetiteClasse(petite));
    const CalendrierBase& c = petite.calendrier;
    const uint32_t classe = petite.classe;
    const std::vector<uint32_t>& eleves = petite.eleves;
    const uint32_t service = petite.service;
    ASSERT_TRUE(CreerDevoir(service, 256, false, 45950, false, false, "", 20 * 256, false, {{service, 1, 0}}));
    ASSERT_TRUE(NoteDEleveCreer(14 * 256, eleves[1], NumeroCourant(UniteTableDevoirs()), true));
    MaquettesReleveCreerParDefaut();
    // a class without a template of its own reads the standard one
    ASSERT_TRUE(StockageAllerAuRecord(UniteMaquettesReleve().Table(), MaquetteReleveStandard()));
    ASSERT_TRUE(MaquetteReleveModifierAfficherAppreciations(true));
    ASSERT_TRUE(MaquetteReleveModifierAfficherAppreciationPiedDeReleve(true));

    // This station's transcript of BERTIN.
    EcrireCalendrier(c);
    AffichagePeriodes.GenreAffiche = 1;
    AffichagePeriodes.PeriodeAffichee = 1;
    CalculerDatesPeriodeAffichee(AffichagePeriodes.Selection);
    ChoisirPeriodeCalcul(2, 1);
    QWidget fenetre;
    fenetre.resize(1200, 640);
    QWidget* hote = new QWidget(&fenetre);
    hote->setGeometry(0, 0, 1200, 640);
    fenetre.show();
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    ElevesCourants() = {eleves[1]};
    AfficherPanelReleveEleve(hote, false);
    ASSERT_NE(FicheAffichageReleve, nullptr);
    EXPECT_EQ(DprAppreciationPremiereLigne(), "");

    // Written on the other station: seen here once its changes are taken in.
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    ASSERT_EQ(autre.Demander("service BERTIN 3B 0 1 Bon_travail"), "ok");
    ActualiserPanelReleveEleve();
    EXPECT_EQ(DprAppreciationPremiereLigne(), "") << "not before this station takes the changes in";
    if (ReseauVerrouillerBase(true, 1)) ReseauDeverrouillerBase(false);
    // the year's dates are the header's, which each station writes for itself here
    EcrireCalendrier(c);
    ActualiserPanelReleveEleve();
    EXPECT_EQ(DprAppreciationPremiereLigne(), "Bon travail");
    FicheAffichageReleve->PanelReleveDeNotes->grab().save(essai::DossierArtefacts() + "/releve-deux-postes-administrateur.png");

    // Typed here at the foot: the other station reads it.
    QTimer reponses;
    QObject::connect(&reponses, &QTimer::timeout, [] {
        TChampsSaisieTexteRichEdit* champ = ChampSaisieTexteRiche.data();
        if (!champ || champ->property("dprRepondu").toBool()) return;
        champ->setProperty("dprRepondu", true);
        QTest::keyClicks(champ, "Trimestre serieux");
        QTest::keyClick(champ, Qt::Key_Return);
    });
    reponses.start(2);
    QTest::mouseDClick(FicheAffichageReleve->CadreAppreciation, Qt::LeftButton, {}, QPoint(60, 40));
    reponses.stop();
    ASSERT_TRUE(AppreciationTrouver(0, eleves[1], kGenreReleve, classe, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Trimestre serieux");
    ASSERT_EQ(autre.Demander("synchro"), "ok");
    EXPECT_EQ(autre.Demander("lire BERTIN 3B 0 1"), "Trimestre_serieux");

    FinaliserAffichageReleveEcran();
    ElevesCourants().clear();
    SelectionRessources.Reinitialiser();
    poste.Fermer();
    TGestionnaireTypesInterlocuteur::Finaliser();
}

} // namespace
} // namespace tvl
