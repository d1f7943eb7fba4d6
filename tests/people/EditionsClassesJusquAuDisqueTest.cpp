// Ce que l'utilisateur change dans les écrans des classes, au clavier et à la souris : le nom d'une
// classe tapé sur la ligne de création, la case de clôture des notes d'une période cochée, la date
// de clôture de la vie scolaire tapée dans sa cellule. Chaque changement marque la base modifiée ;
// la base enregistrée, fermée et rouverte depuis ses fichiers le rend tel qu'il a été fait.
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
#include "people/DonneeClasse.h"
#include "people/ListesRessources.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/CalendrierPeriodes.h"
#include "tables/SelectionPeriodes.h"
#include "tables/TvlClasses.h"
#include "tables/TvlRelationPeriodeClasse.h"

namespace tvl {
namespace {

// A new base in memory (parameter true) or one already saved as per-table files.
class EditionsClassesDisque : public ::essai::BaseSurDisque, public ::testing::WithParamInterface<bool> {
public:
    QWidget fenetre;
    QWidget* hote = nullptr;
    QWidget* hoteDonnees = nullptr;
    std::vector<std::string> messages;
    TProcAfficherMessage ancienMessage;
    ::essai::GardeCrochet<CoquillePourEcrans> gardeCoquille{CoquilleEcrans};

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
        CreerBaseVide();
        ModeAcces = kAccesModification;
        // the school year the program's defaults give a base (administration is not linked here)
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2025, 9, 1);
        c.DernierJour = EncoderDate(2026, 7, 4);
        EcrireCalendrier(c);
        // saved under its name, the base goes on as per-table files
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
    // What the closing link of the class and period holds.
    static std::string Lien(uint32_t classe, uint32_t periode, const std::function<std::string(const RelationPeriodeClasse&)>& lire) {
        return RelationsPeriodeClasseTrouver(classe, periode) ? lire(RelationPeriodeClasseCourante()) : "?";
    }
    static uint32_t PeriodeDuLien(uint32_t lien) {
        return StockageAllerAuRecord(UniteRelationsPeriodeClasse().Table(), lien) ? RelationPeriodeClasseCourante().Periode : 0;
    }
    static uint32_t Classe(const std::string& nom) {
        return ClassesPositionnerSurNom(nom) && ClasseCourante().Nom.Texte() == nom ? StockageNumeroRecordCourant(UniteClasses().Table()) : 0;
    }
    // Nothing left to save before a gesture; after it the base is marked modified, unless the
    // journal has just written the change to its table's file.
    void Avant() { MarquerBaseNonModifiee(); }
    static bool Retenu() { return BaseModifiee() || ReseauJournalActif(); }
};

// Pas de choix dans ces écrans : le texte, la case et la date.
TEST_P(EditionsClassesDisque, NomCaseEtDate) {
    ASSERT_EQ(ReseauJournalActif(), !GetParam());
    Montrer(kVueRessourceClasses);
    TFicheListeRessources* f = FicheListeClasses();
    ASSERT_NE(f, nullptr);

    // text: the name typed on the creation line, then Enter
    Avant();
    QTest::mouseClick(f->SaisieCreation, Qt::LeftButton);
    QTest::keyClicks(f->SaisieCreation, "4C");
    QTest::keyClick(f->SaisieCreation, Qt::Key_Return);
    EXPECT_TRUE(messages.empty()) << messages.front();
    const uint32_t classe = Classe("4C");
    ASSERT_NE(classe, 0u);
    EXPECT_TRUE(Retenu()) << "text";

    // the class picked in the list, its closing grid shown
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

    // tick: the marks of the second period closed with the mouse
    Avant();
    const QRect r = g->visualItemRect(g->item(1, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
    ASSERT_EQ(g->item(1, 2)->checkState(), Qt::Checked);
    EXPECT_TRUE(Retenu()) << "tick";

    // date: the school-life closing date of the first period, a month into the base's year, F2,
    // typed, Enter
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
    if (GetParam()) MarquerBaseNonModifiee();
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
