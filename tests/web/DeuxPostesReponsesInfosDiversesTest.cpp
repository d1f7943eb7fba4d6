// Two real stations of a shared base and the answers tree of a news item: the other station, a
// process of its own, writes the families' answers into the answers' file as the web server does;
// this station, driven by a secretary made on the users screen, shows them marked as given on the
// web once it has taken the changes in, and a click on one changes nothing. Not refreshed, it clicks
// a pupil the web answered meanwhile: its entry is refused, the web's answer kept and shown.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "app/ComptesALEcran.h"
#include "app/SecretaireALEcranEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "marks/DeuxPostesEssai.h"
#include "marks/ReponsesInfo.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlRelationsInternet.h"
#include "web/ReponsesInfosDiversesInternet.h"

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kSecretaireDeuxPostesReponses{"SQ", "ECOLE"};
constexpr double kDebutDeuxPostesReponses = 46010;
double AujourdhuiDeuxPostesReponses() { return kDebutDeuxPostesReponses + 30; }

// The row of that pupil in the tree shown, null when none.
const LigneArbreReponsesInfo* LigneDeuxPostesReponses(const std::string& nom) {
    for (const LigneArbreReponsesInfo& l : FicheInternetReponsesInfosDiverses->Lignes)
        if (l.Ligne.Genre == kReponsesEleve && l.Libelle.rfind(nom, 0) == 0) return &l;
    return nullptr;
}

void DoubleCliquerDeuxPostesReponses(TVyxCustomList* l, int col, int row) {
    vcl::TRect r;
    l->RectangleCellule(col, row, r);
    QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
}

int RangeeDeuxPostesReponses(int32_t genre, const std::string& debut) {
    const auto& lignes = FicheInternetReponsesInfosDiverses->Lignes;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Ligne.Genre == genre && lignes[i].Libelle.rfind(debut, 0) == 0) return int(i) + 1;
    return -1;
}

TEST(DeuxPostesReponsesInfosDiverses, ReponsesDuWebMontreesEtGardees) {
    ::essai::GardeCrochet<double (*)()> aujourdhui{AujourdhuiPeriodes};
    AujourdhuiPeriodes = AujourdhuiDeuxPostesReponses;
    // the program's rights: this test program stops below the administration
    ::essai::GardeCrochet<AdministrationPourEcrans> ecrans{AdministrationEcrans};
    ::essai::DroitsDuProgramme droits;
    ::essai::DeuxPostes deux{TVL_STATION_INFORMATIONS_DIVERSES};
    ASSERT_NO_FATAL_FAILURE(deux.Ouvrir("reponses.TVL"));
    test::ProcessusStation& serveur = deux.autre;
    ::essai::MessagesEnEchec messages;
    essai_comptes::SecretaireALEcran secretaire;
    ASSERT_NO_FATAL_FAILURE(secretaire.Connecter(
        {kSecretaireDeuxPostesReponses, "Secretaire poste reponses", "Secretariat poste reponses"}));
    ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieActualites());

    // the school here: a class of three pupils, a yes/no item addressed to it
    CalendrierBase c = LireCalendrier();
    c.PremierJour = kDebutDeuxPostesReponses;
    c.DernierJour = kDebutDeuxPostesReponses + 300;
    EcrireCalendrier(c);
    ASSERT_TRUE(CreerClasse("4A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    for (const char* nom : {"DURAND", "MARTIN", "PETIT"}) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        ASSERT_TRUE(CreerRelationClasseEleve(classe, StockageNumeroRecordCourant(UniteEleves().Table()), c.PremierJour, c.DernierJour));
    }
    ASSERT_TRUE(InformationDiverseCreer(0, 0, "Sortie", "Viendrez-vous ?", "", kReponseOuiNon, c.PremierJour, c.PremierJour, c.DernierJour,
                                        true, 0, 100));
    const uint32_t info = InformationDiverseCouranteNumero();
    ASSERT_TRUE(CreerRelationInfoDiverseClasse(classe, info));
    ASSERT_EQ(serveur.Demander("synchro"), "ok");

    // the web server writes MARTIN's yes into the answers' file
    ASSERT_EQ(serveur.Demander("repondre Sortie MARTIN 1"), "ok");
    EXPECT_EQ(serveur.Demander("reponses Sortie"), "MARTIN:2:1 ");

    QWidget hote;
    hote.resize(420, 400);
    hote.show();
    ASSERT_TRUE(StockageAllerAuRecord(UniteInformationsDiverses().Table(), info));
    AfficherReponsesInfosDiverses(&hote);
    // this station takes the changes in, as its next write does
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    ReseauDeverrouillerBase(false);
    ASSERT_TRUE(StockageAllerAuRecord(UniteInformationsDiverses().Table(), info));
    ActualiserReponsesInfosDiverses();
    QApplication::processEvents();
    ASSERT_NE(FicheInternetReponsesInfosDiverses, nullptr);
    TVyxCustomList* arbre = FicheInternetReponsesInfosDiverses->ListeReponsesInfosDiverses->Liste;
    TVyxCustomList* colonnes = FicheInternetReponsesInfosDiverses->ListeParticipationsInfosDiverses;
    DoubleCliquerDeuxPostesReponses(arbre, 0, RangeeDeuxPostesReponses(kReponsesNiveau, ""));
    DoubleCliquerDeuxPostesReponses(arbre, 0, RangeeDeuxPostesReponses(kReponsesClasse, "4A"));
    const LigneArbreReponsesInfo* martin = LigneDeuxPostesReponses("MARTIN");
    ASSERT_NE(martin, nullptr);
    EXPECT_TRUE(martin->Ligne.Repondu);
    EXPECT_TRUE(martin->Ligne.Drapeau) << "marked as given on the web";
    EXPECT_TRUE(ReponsesInfoAChoix(martin->Ligne, 1));

    // a click on its "Non" changes nothing, here or on the other station
    DoubleCliquerDeuxPostesReponses(colonnes, 1, RangeeDeuxPostesReponses(kReponsesEleve, "MARTIN"));
    ASSERT_EQ(serveur.Demander("synchro"), "ok");
    EXPECT_EQ(serveur.Demander("reponses Sortie"), "MARTIN:2:1 ");
    test::SauverImage(FicheInternetReponsesInfosDiverses->PanelFenetreReponsesInfosDiverses, "deux-postes-reponses-infos-diverses-SQ-secretaire");

    // The web answers DURAND meanwhile; this station, not refreshed, enters "Non" for him: refused,
    // and the tree read again shows the web's answer.
    ASSERT_EQ(serveur.Demander("repondre Sortie DURAND 1"), "ok");
    const LigneArbreReponsesInfo* durand = LigneDeuxPostesReponses("DURAND");
    ASSERT_NE(durand, nullptr);
    EXPECT_FALSE(durand->Ligne.Repondu);
    DoubleCliquerDeuxPostesReponses(colonnes, 1, RangeeDeuxPostesReponses(kReponsesEleve, "DURAND"));
    ASSERT_EQ(serveur.Demander("synchro"), "ok");
    EXPECT_EQ(serveur.Demander("reponses Sortie"), "MARTIN:2:1 DURAND:2:1 ");
    durand = LigneDeuxPostesReponses("DURAND");
    ASSERT_NE(durand, nullptr);
    EXPECT_NE(ReponseQuestionnaireDe(info, durand->EleveNumero), 0u) << "the web's answer taken in here";
    EXPECT_TRUE(durand->Ligne.Repondu && durand->Ligne.Drapeau);
    EXPECT_TRUE(ReponsesInfoAChoix(durand->Ligne, 1));

    // PETIT, whom nobody answered for, takes the school's "Oui", read by the other station
    DoubleCliquerDeuxPostesReponses(colonnes, 0, RangeeDeuxPostesReponses(kReponsesEleve, "PETIT"));
    ASSERT_EQ(serveur.Demander("synchro"), "ok");
    EXPECT_EQ(serveur.Demander("reponses Sortie"), "MARTIN:2:1 DURAND:2:1 PETIT:2:0 ");

    MasquerReponsesInfosDiverses();
    FinaliserReponsesInfosDiversesInternet();
    LibererFichesOuvertes();
    deux.poste.Fermer();
}

} // namespace
} // namespace tvl
