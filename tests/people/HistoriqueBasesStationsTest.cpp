// Deux vraies stations d'une base partagée et l'historique des fichiers de notes : l'autre station,
// un processus à part, enregistre des générations puis supprime une ligne d'historique ; la page « B »
// des données des professeurs de ce processus, ouverte par son bouton, garde la ligne tant qu'elle
// n'a pas pris les changements de l'autre, puis la perd à l'actualisation. Dans l'autre sens, une
// ligne supprimée ici par la souris disparaît de l'autre station. La secrétaire est connectée ici,
// avec les droits que le programme lui donne.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
#include "GardeCrochet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "people/HistoriqueBasesProfesseurs.h"
#include "people/LignesBasesProfesseurs.h"
#include "recordstore/NetConnexion.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/personnes/TvlBasesProfesseurs.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

// Les lignes de base de la page, « NOM:numéro » dans l'ordre affiché, lues dans la liste montrée.
std::string LignesHistoriqueStations() {
    TFicheAffichageListeBasesProf* f = FicheListeBasesProf();
    if (!f || !f->ListeDesBases->isVisible()) return "pas de liste";
    const auto& lignes = EtatBasesProfesseursMontre().Lignes;
    if (int(lignes.size()) != f->ListeDesBases->rowCount()) return "liste et lignes differentes";
    std::string s;
    for (const LigneListeBasesProfesseurs& l : lignes) {
        if (l.Separateur()) continue;
        std::string nom;
        SurEnregistrement(UniteProfesseurs(), l.Professeur, [&] { nom = ProfesseurCourant().Nom.Texte(); });
        s += (s.empty() ? "" : " ") + nom + ":" + std::to_string(l.NumeroBase);
    }
    return s;
}

// Le rang affiché de la ligne de base de ce professeur et de ce numéro, -1 sans elle.
int RangHistoriqueStations(const std::string& nom, int32_t numero) {
    const auto& lignes = EtatBasesProfesseursMontre().Lignes;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (lignes[i].Separateur() || lignes[i].NumeroBase != numero) continue;
        std::string n;
        SurEnregistrement(UniteProfesseurs(), lignes[i].Professeur, [&] { n = ProfesseurCourant().Nom.Texte(); });
        if (n == nom) return int(i);
    }
    return -1;
}

class HistoriqueBasesDeuxStations : public ::testing::Test {
protected:
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    QTemporaryDir dossier;
    test::PosteBasePartagee poste;
    std::vector<std::string> messages;
    QWidget fenetre;

    void TearDown() override {
        FermerDonneeProfesseur();
        FermerPagesDonneeProfesseur();
        RegistreCoquille().FermerVues();
        poste.Fermer();
    }
};

TEST_F(HistoriqueBasesDeuxStations, LigneSupprimeeSurUnPosteDisparaitDeLAutreALActualisation) {
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre(TVL_STATION_TABLES);
    ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(autre.Demander("professeur MARTIN Anne"), "ok");
    ASSERT_EQ(autre.Demander("professeur DURAND Paul"), "ok");
    for (const char* o : {"baseprof MARTIN Anne 1 46000.4", "baseprof MARTIN Anne 2 46001.5", "baseprof DURAND Paul 1 46002.6"})
        ASSERT_EQ(autre.Demander(o), "ok") << o;

    poste.Ouvrir(base);
    if (HasFatalFailure()) return;
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_TRUE(ModeAccesEnModification());
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };

    auto* l = new QHBoxLayout(&fenetre);
    l->setContentsMargins(0, 0, 0, 0);
    QWidget* hote = new QWidget(&fenetre);
    l->addWidget(hote);
    fenetre.resize(1100, 400);
    fenetre.show();
    RegistreCoquille().InitialiserVues();
    // la page telle que le module la déclare au démarrage (d'autres essais retirent les pages)
    InscrireHistoriqueBasesProfesseurs();
    RemplirPagesDonneeProfesseur();
    OuvrirDonneeProfesseur(hote);
    TFicheAffichageDonneeProfesseur* donnee = FicheDonneeProfesseur();
    ASSERT_TRUE(donnee);
    QAbstractButton* boutonB = donnee->Boutons[kPageBasesProfesseurs];
    ASSERT_TRUE(boutonB && boutonB->isVisible());
    QTest::mouseClick(boutonB, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(FicheListeBasesProf());
    // par professeur dans l'ordre des noms, la plus récente d'abord
    EXPECT_EQ(LignesHistoriqueStations(), "DURAND:1 MARTIN:2 MARTIN:1");

    // l'autre station supprime la base 1 de MARTIN ; ici, rien tant que la page n'est pas actualisée
    ASSERT_EQ(autre.Demander("supprimerbaseprof MARTIN Anne 1"), "ok");
    EXPECT_EQ(autre.Demander("basesprof"), "MARTIN:2 DURAND:1");
    EXPECT_EQ(LignesHistoriqueStations(), "DURAND:1 MARTIN:2 MARTIN:1");
    EXPECT_EQ(BasesProfesseursCompter(), 3u);
    if (ReseauVerrouillerBase(true, 1)) ReseauDeverrouillerBase(false);
    ActualiserDonneeProfesseur(0, 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(LignesHistoriqueStations(), "DURAND:1 MARTIN:2");
    EXPECT_EQ(BasesProfesseursCompter(), 2u);
    // la page actualisée, vue avec les droits de la secrétaire (SEC), en modification
    test::SauverImage(&fenetre, "historique-bases-stations-secretaire");

    // un clic sur la ligne jaune d'un professeur choisit ses lignes, un Ctrl-clic sur une autre y
    // ajoute les siennes : ce que la liste montre choisi est ce que la suppression prendrait
    TFicheAffichageListeBasesProf* f = FicheListeBasesProf();
    const auto choisies = [f] {
        std::vector<int> rangs;
        for (const QModelIndex& i : f->ListeDesBases->selectionModel()->selectedRows()) rangs.push_back(i.row());
        std::sort(rangs.begin(), rangs.end());
        return rangs;
    };
    const auto cliquer = [f](int rang, Qt::KeyboardModifiers touches) {
        const QRect r = f->ListeDesBases->visualRect(f->ListeDesBases->model()->index(rang, 1));
        QTest::mouseClick(f->ListeDesBases->viewport(), Qt::LeftButton, touches, r.center());
        QApplication::processEvents();
    };
    cliquer(0, {});
    EXPECT_EQ(choisies(), (std::vector<int>{0, 1}));
    cliquer(2, Qt::ControlModifier);
    EXPECT_EQ(choisies(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(EtatBasesProfesseursMontre().Selection, (std::vector<int>{0, 1, 2, 3}));
    f->ListeDesBases->clearSelection();

    // la frappe va au premier professeur dont le nom suit le texte tapé ; « Tout sélectionner » de
    // l'édition prend toutes les lignes
    f->ListeDesBases->setFocus();
    QTest::keyClicks(f->ListeDesBases, "ma");
    EXPECT_EQ(f->ListeDesBases->currentRow(), RangHistoriqueStations("MARTIN", 2));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(f->ListeDesBases, "e");
    EXPECT_EQ(f->ListeDesBases->currentRow(), RangHistoriqueStations("MARTIN", 2)) << "E suit DURAND : MARTIN";
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(f->ListeDesBases, "du");
    EXPECT_EQ(f->ListeDesBases->currentRow(), RangHistoriqueStations("DURAND", 1));
    EXPECT_EQ(f->ListeDesBasesSurParseur("Z"), -1);
    EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("CmdToutSelectionner"));
    EXPECT_EQ(f->ListeDesBases->selectionModel()->selectedRows().size(), f->ListeDesBases->rowCount());
    EXPECT_TRUE(f->BtnSupprimer->isEnabled());

    // ici, la base de DURAND cliquée puis supprimée par le bouton, la question acceptée
    const int rang = RangHistoriqueStations("DURAND", 1);
    ASSERT_GE(rang, 0);
    const QRect r = f->ListeDesBases->visualRect(f->ListeDesBases->model()->index(rang, 1));
    QTest::mouseClick(f->ListeDesBases->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_TRUE(f->BtnSupprimer->isEnabled());
    messages.clear();
    QTest::mouseClick(f->BtnSupprimer, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffListeBasesProfVoulezVousSupprimerLesBases"));
    EXPECT_EQ(LignesHistoriqueStations(), "MARTIN:2");
    EXPECT_EQ(autre.Demander("basesprof"), "MARTIN:2 DURAND:1") << "l'autre n'a pas encore pris le changement";
    EXPECT_EQ(autre.Demander("synchro"), "ok");
    EXPECT_EQ(autre.Demander("basesprof"), "MARTIN:2");

    // ce poste parti, l'autre station, rechargée depuis les fichiers seuls, lit le même historique
    FermerDonneeProfesseur();
    FermerPagesDonneeProfesseur();
    poste.Fermer();
    EXPECT_EQ(autre.Demander("recharger"), "ok");
    EXPECT_EQ(autre.Demander("basesprof"), "MARTIN:2");
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
