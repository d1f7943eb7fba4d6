// Ce que l'utilisateur change dans les écrans des classes, au clavier et à la souris : le nom d'une
// classe tapé sur la ligne de création, la case de clôture des notes d'une période cochée, la date
// de clôture de la vie scolaire tapée dans sa cellule. Chaque changement marque la base modifiée
// (sauf celui que le journal vient d'écrire dans le fichier de sa table) ; la base enregistrée,
// fermée et rouverte depuis ses fichiers le rend tel qu'il a été fait. Pas de choix dans ces écrans.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "basefile/EssaiBaseDisque.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "people/ConnexionPersonnes.h"
#include "people/DonneeClasse.h"
#include "people/ListesRessources.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "recordstore/TablesPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {
namespace {

// Une base nouvelle en mémoire (paramètre vrai) ou déjà enregistrée en fichiers par table.
class EditionsClassesDisque : public ::essai::BaseSurDisque, public ::testing::WithParamInterface<bool> {
public:
    QWidget fenetre;
    QWidget* hote = nullptr;
    QWidget* hoteDonnees = nullptr;
    std::vector<std::string> messages;
    TProcAfficherMessage ancienMessage;
    // la base sur disque vide à la fin les crochets de la couche des enregistrements : ce que les
    // modules y ont installé est rendu entier aux essais suivants
    ::essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    ::essai::GardeCrochet<TablesPourDonnees> gardeTables{TablesDonnees};
    ::essai::GardeCrochet<CoquillePourDonnees> gardeCoquilleDonnees{CoquilleDonnees};
    ::essai::GardeCrochet<RythmeAttente> gardeRythme{RythmeAttenteReseau};
    ::essai::GardeCrochet<CoquillePourEcrans> gardeCoquille{CoquilleEcrans};
    // le superviseur, qui crée la base
    ::essai::ConnexionPersonnes connexion;

    void SetUp() override {
        PreparerCoquille();
        AffichagePeriodes.Selection = {};
        ancienMessage = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        ::essai::InstallerInterlocuteurLocal();
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        CreerBaseVide();
        // l'année scolaire que les défauts du programme donnent à une base (l'administration n'est
        // pas liée ici)
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2025, 9, 1);
        c.DernierJour = EncoderDate(2026, 7, 4);
        EcrireCalendrier(c);
        // enregistrée sous son nom, la base continue en fichiers par table
        if (!GetParam()) EnregistrerBase(0);
        ASSERT_EQ(LireCalendrier().PremierJour, c.PremierJour);
        auto* l = new QHBoxLayout(&fenetre);
        l->setContentsMargins(0, 0, 0, 0);
        hote = new QWidget(&fenetre);
        new QVBoxLayout(hote);
        l->addWidget(hote);
        hoteDonnees = new QWidget(&fenetre);
        new QVBoxLayout(hoteDonnees);
        l->addWidget(hoteDonnees, 3);
        fenetre.resize(980, 420);
        CoquilleEcrans.SelectionnerVueRessource = [this](int vue, QWidget*, int32_t) { Montrer(vue); };
        CoquilleEcrans.DeselectionnerVueRessource = [this] { Montrer(0); };
        RegistreCoquille().InitialiserVues();
    }
    void TearDown() override {
        Fermer();
        RegistreCoquille().FermerVues();
        ProcAfficherMessage = ancienMessage;
        ReinitialiserFenetreEcrans();
        ::essai::BaseSurDisque::TearDown();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    void Montrer(int vue) {
        if (VueRessourceCourante != 0) {
            const TVueCoquille& v = RegistreCoquille().VueRessource(VueRessourceCourante);
            VueRessourceCourante = 0;
            if (v.Desactiver) v.Desactiver();
        }
        if (vue == 0) return;
        VueRessourceCourante = vue;
        const TVueCoquille& v = RegistreCoquille().VueRessource(vue);
        v.Activer(hote, 0);
        v.Actualiser(0);
        fenetre.show();
        QApplication::processEvents();
    }
    void Fermer() {
        if (FicheDonneeClasse()) FermerDonneeClasse();
        Montrer(0);
    }
    // Ce que tient le lien de clôture de la classe et de la période.
    static std::string Lien(uint32_t classe, uint32_t periode, const std::function<std::string(const RelationPeriodeClasse&)>& lire) {
        return RelationsPeriodeClasseTrouver(classe, periode) ? lire(RelationPeriodeClasseCourante()) : "?";
    }
    static uint32_t PeriodeDuLien(uint32_t lien) {
        return StockageAllerAuRecord(UniteRelationsPeriodeClasse().Table(), lien) ? RelationPeriodeClasseCourante().Periode : 0;
    }
    static uint32_t Classe(const std::string& nom) {
        return ClassesPositionnerSurNom(nom) && ClasseCourante().Nom.Texte() == nom ? StockageNumeroRecordCourant(UniteClasses().Table()) : 0;
    }
    // Rien à enregistrer avant un geste ; après lui la base est marquée modifiée, sauf quand le
    // journal vient d'écrire le changement dans le fichier de sa table.
    void Avant() { MarquerBaseNonModifiee(); }
    static bool Retenu() { return BaseModifiee() || ReseauJournalActif(); }
};

TEST_P(EditionsClassesDisque, NomCaseEtDate) {
    ASSERT_EQ(ReseauJournalActif(), !GetParam());
    Montrer(kVueRessourceClasses);
    TFicheListeRessources* f = FicheListeClasses();
    ASSERT_NE(f, nullptr);

    // texte : le nom tapé sur la ligne de création, puis Entrée
    Avant();
    QTest::mouseClick(f->SaisieCreation, Qt::LeftButton);
    QTest::keyClicks(f->SaisieCreation, "4C");
    QTest::keyClick(f->SaisieCreation, Qt::Key_Return);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const uint32_t classe = Classe("4C");
    ASSERT_NE(classe, 0u);
    EXPECT_TRUE(Retenu()) << "text";

    // la classe prise dans la liste, sa grille de clôture montrée
    OuvrirDonneeClasse(hoteDonnees, 1);
    TFicheAffichageDonneeClasse* d = FicheDonneeClasse();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(f->Liste->count(), 1);
    QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, f->Liste->visualItemRect(f->Liste->item(0)).center());
    QTest::mouseClick(d->Boutons[3], Qt::LeftButton);
    QTableWidget* g = d->Cloture->Grille;
    ASSERT_GE(g->rowCount(), 2) << "the periods of the class";
    const uint32_t premiere = PeriodeDuLien(d->Cloture->Liens[0]), seconde = PeriodeDuLien(d->Cloture->Liens[1]);
    ASSERT_NE(premiere, 0u);
    ASSERT_NE(seconde, 0u);

    // case : les notes de la seconde période clôturées à la souris
    Avant();
    const QRect r = g->visualItemRect(g->item(1, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
    ASSERT_EQ(g->item(1, 2)->checkState(), Qt::Checked);
    EXPECT_TRUE(Retenu()) << "tick";

    // date : la clôture de la vie scolaire de la première période, un mois après le début de
    // l'année de la base ; F2, tapée, Entrée
    ASSERT_EQ(LireCalendrier().PremierJour, EncoderDate(2025, 9, 1)) << "the year of the base kept";
    const double jour = std::floor(LireCalendrier().PremierJour) + 31;
    const QString date = QString::fromStdString(FormaterDateHeure("dd/mm/yyyy", jour));
    Avant();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 4)).center());
    QTest::keyClick(g, Qt::Key_F2);
    QApplication::processEvents();
    QLineEdit* editeur = g->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editeur, nullptr);
    QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editeur, date);
    QTest::keyClick(editeur, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(g->item(0, 4)->text(), date);
    EXPECT_TRUE(Retenu()) << "date";
    test::SauverImage(&fenetre, std::string("editions-disque-classes-superviseur") + (GetParam() ? "-nouvelle-base" : ""));
    EnregistrerBase(0);
    ASSERT_FALSE(BaseModifiee());
    EXPECT_TRUE(messages.empty()) << messages.front();

    Fermer();
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());
    EXPECT_FALSE(BaseModifiee());
    EXPECT_EQ(Classe("4C"), classe) << "text after reopening";
    EXPECT_EQ(Lien(classe, seconde, [](const RelationPeriodeClasse& l) { return std::to_string(l.ClotureNote); }), "1") << "tick after reopening";
    EXPECT_EQ(Lien(classe, premiere, [](const RelationPeriodeClasse& l) { return std::to_string(l.DateClotureVS); }),
              std::to_string(jour))
        << "date after reopening";
}

INSTANTIATE_TEST_SUITE_P(Bases, EditionsClassesDisque, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "NouvelleEnMemoire" : "FichiersParTable"; });

} // namespace
} // namespace tvl
