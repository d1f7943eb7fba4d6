// The customisation sheet of the report cards, driven with the mouse: lines moved, a grouping made
// (its super-subject picked in the chooser) then moved as one and dissociated, the alphabetical
// order back, several classes taking a model class's layout, the options of one line, and the
// default options dialog written to the services when it closes; the base saved and reopened after.
// The pictures are taken as the supervisor of the base (every right).
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "basefile/EnteteBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclListeTriee.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/ListeSelection.h"
#include "marks/perso/EcnPersoBulletin.h"
#include "marks/perso/EcnPersoService.h"
#include "marks/perso/LignesBulletin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlSurMatiere.h"

namespace tvl {
namespace {

class PersoBulletinEcran : public essai::BaseSurDisque {
public:
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    uint32_t c6A = 0, c6B = 0, c6C = 0, roux = 0, martin = 0;
    uint32_t sAnglais = 0, sFrancais = 0, sHistoire = 0, sMaths = 0, sPhysique = 0, sMaths6B = 0, sHistoire6B = 0, sMaths6C = 0;
    uint8_t defauts[11] = {};
    std::array<uint8_t, 11> enTete{};

    void SetUp() override {
        std::memcpy(defauts, ParamServiceParDefaut, sizeof defauts);
        enTete = Entete.AffichageServices;
        PreparerCoquille();
        choix = Chemin("Perso.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ServicesParametresParDefaut();
        std::array<uint8_t, 11> bloc;
        std::copy(std::begin(ParamServiceParDefaut), std::end(ParamServiceParDefaut), bloc.begin());
        EcrireParamServiceParDefaut(bloc);
        c6A = Classe("6A");
        c6B = Classe("6B");
        c6C = Classe("6C");
        ASSERT_TRUE(CreerProfesseur("ROUX", "Tom"));
        roux = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        const uint32_t anglais = Matiere("ANGLAIS", "AGL1"), francais = Matiere("FRANCAIS", "FRANC"), histoire = Matiere("HISTOIRE", "HIST"),
                       maths = Matiere("MATHEMATIQUES", "MATHS"), physique = Matiere("PHYSIQUE", "PHY");
        sAnglais = Service(anglais, c6A, roux);
        sFrancais = Service(francais, c6A, roux);
        sHistoire = Service(histoire, c6A, roux);
        sMaths = Service(maths, c6A, roux);
        sPhysique = Service(physique, c6A, roux);
        sMaths6B = Service(maths, c6B, martin);
        sHistoire6B = Service(histoire, c6B, martin);
        sMaths6C = Service(maths, c6C, martin);
        ASSERT_TRUE(CreerSousMatiere(maths, "Ecrit"));
        ASSERT_TRUE(CreerSousService(sMaths, StockageNumeroRecordCourant(UniteSousMatieres().Table()), 256));
        ASSERT_TRUE(CreerSurMatiere("Sciences"));
        fenetre.SetBounds(0, 0, 1100, 620);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1100, 620);
    }
    void TearDown() override {
        DesactiverPersoBulletin();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        essai::BaseSurDisque::TearDown();
        // the block goes back where the other tests expect it, in memory and in the header's values
        std::memcpy(ParamServiceParDefaut, defauts, sizeof defauts);
        Entete.AffichageServices = enTete;
    }
    static uint32_t Classe(const std::string& nom) {
        EXPECT_TRUE(CreerClasse(nom));
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
    static uint32_t Matiere(const std::string& libelle, const std::string& code) {
        EXPECT_TRUE(CreerMatiere(libelle, code, 0, 0, false)) << libelle;
        return StockageNumeroRecordCourant(UniteMatieres().Table());
    }
    static uint32_t Service(uint32_t matiere, uint32_t classe, uint32_t prof) {
        tvl::Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.Professeur = prof;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        return StockageNumeroRecordCourant(UniteServices().Table());
    }
    static tvl::Service Lire(uint32_t n) {
        TPositionSauvee p(UniteServices().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteServices().Table(), n));
        return ServiceCourant();
    }
    static uint8_t Personnalise(uint32_t classe) {
        TPositionSauvee p(UniteClasses().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        return ClasseCourante().BulletinPersonnalise;
    }
    // The subjects of the lines in display order, a grouped one with "*".
    static std::string Lignes() {
        std::string t;
        for (uint32_t p = 1; p <= LignesBulletinNombre(); ++p) {
            EXPECT_TRUE(LignesBulletinAllerALigne(p));
            t += LibelleMatiereLigne().substr(0, 3) + (LigneBulletinCourante().Regroupement >= 0 ? "*" : "") + " ";
        }
        return t;
    }
    void Ouvrir(std::vector<uint32_t> classes) {
        SelectionRessources[kVueRessourceClasses].Definir(classes);
        ActiverPersoBulletin(hote);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        QApplication::processEvents();
    }
    static void Choisir(std::vector<uint32_t> classes) {
        SelectionRessources[kVueRessourceClasses].Definir(classes);
        ActualiserPersoBulletin();
        QApplication::processEvents();
    }
    // A press on the line at a display position, at x in its first column (-1: the middle).
    static void CliquerLigne(int position, int x = -1, Qt::KeyboardModifiers m = Qt::NoModifier) {
        auto* f = FichePersoBulletin();
        vcl::TRect r;
        f->ListePerso->RectangleCellule(0, position + f->ListePerso->FixedRows() - 1, r);
        QTest::mouseClick(f->ListePerso->Client(), Qt::LeftButton, m,
                          QPoint(x < 0 ? (r.Left + r.Right) / 2 : r.Left + x, r.Top + 6));
        QApplication::processEvents();
    }
    static void Cliquer(QWidget* w) {
        ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        // a check box or a radio button answers on its box and its text only
        const bool boite = qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, boite ? QPoint(7, w->height() / 2) : w->rect().center());
        QApplication::processEvents();
    }
    // Answers the element chooser with the row of that element.
    static void ChoisirElement(TFicheSelection* d, uint32_t element) {
        const int position = PositionElementSelection(element);
        ASSERT_GT(position, 0) << element;
        TVyxStringList* l = d->ListeSelection->Liste;
        vcl::TRect r;
        l->RectangleCellule(0, position - 1 + l->FixedRows(), r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
    }
    // Answers the chooser with one of its rows (from the last when negative), then Valider.
    static void ChoisirLigneListe(TFicheListeSelection* f, int rang) {
        TVyxStringList* l = f->ListeSelection->Liste;
        const int row = rang < 0 ? l->RowCount() + rang : l->FixedRows() + rang;
        vcl::TRect r;
        l->RectangleCellule(l->LireNombreColonnes() - 1, row, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
        test::SauverImage(f, "PersoBulletinChoix");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    }
};

TEST_F(PersoBulletinEcran, DeplacementsRegroupementEtClasseModele) {
    // No class: the title alone.
    Ouvrir({});
    auto* f = FichePersoBulletin();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PanelTitrePerso->Caption(), TraduireCle("EcnPersoBulletinSelectionnerClasse"));
    EXPECT_FALSE(f->PanelGauche->isVisible());
    EXPECT_FALSE(f->PanelCentre->isVisible());
    EXPECT_FALSE(f->BtnAccesParametresParDefaut->isVisible());

    // One class: its lines stored 1..n at once, in the subjects' order.
    Choisir({c6A});
    EXPECT_EQ(f->PanelTitrePerso->Caption(), TraduireCle("EcnPersoBulletinMaquette") + " 6A");
    EXPECT_EQ(Lignes(), "ANG FRA HIS MAT PHY ");
    EXPECT_EQ(Lire(sPhysique).Ordre, 5);
    EXPECT_EQ(f->ListePerso->RowCount(), 6);
    EXPECT_FALSE(f->BtnFlecheHaut->isEnabled());
    EXPECT_FALSE(f->BtnRegrouper->isEnabled());

    // The top line cannot go up; HISTOIRE goes up once.
    CliquerLigne(1);
    EXPECT_TRUE(f->BtnFlecheHaut->isEnabled());
    Cliquer(f->BtnFlecheHaut);
    EXPECT_EQ(Lignes(), "ANG FRA HIS MAT PHY ");
    CliquerLigne(3);
    Cliquer(f->BtnFlecheHaut);
    EXPECT_EQ(Lignes(), "ANG HIS FRA MAT PHY ");
    ASSERT_EQ(f->LignesChoisies.size(), 1u);
    EXPECT_EQ(LignesBulletinPosition(f->LignesChoisies.front()), 2u) << "the selection follows the line";
    EXPECT_EQ(Lire(sHistoire).Ordre, 2);
    EXPECT_EQ(Personnalise(c6A), 1);
    // Two lines of different orders: no arrows.
    CliquerLigne(5, -1, Qt::ControlModifier);
    EXPECT_EQ(f->LignesChoisies.size(), 2u);
    EXPECT_FALSE(f->BtnFlecheHaut->isEnabled());
    EXPECT_FALSE(f->BtnFlecheBas->isEnabled());

    // PHYSIQUE and MATHEMATIQUES grouped under "Sciences", picked in the chooser: last, in list order.
    CliquerLigne(5);
    CliquerLigne(4, -1, Qt::ControlModifier);
    {
        test::Repondeur<TFicheListeSelection> r([](TFicheListeSelection* l) { ChoisirLigneListe(l, -1); });
        Cliquer(f->BtnRegrouper);
    }
    EXPECT_EQ(Lignes(), "ANG HIS FRA MAT* PHY* ");
    EXPECT_EQ(Lire(sMaths).Regroupement, Lire(sPhysique).Regroupement);
    EXPECT_NE(Lire(sMaths).Regroupement, 0u);
    EXPECT_EQ(f->ListePerso->NombreLignesSelectionnees(), 0);
    test::SauverImage(&fenetre, "PersoBulletinRegroupement");

    // A press in the band of the grouping takes both lines; they go up as one.
    CliquerLigne(5, 8);
    EXPECT_EQ(f->LignesChoisies.size(), 2u);
    ASSERT_TRUE(f->BtnFlecheHaut->isEnabled());
    Cliquer(f->BtnFlecheHaut);
    EXPECT_EQ(Lignes(), "ANG HIS MAT* PHY* FRA ");
    EXPECT_EQ(Lire(sMaths).Ordre, 3);
    EXPECT_EQ(Lire(sPhysique).Ordre, 3);
    EXPECT_EQ(Lire(sFrancais).Ordre, 4);
    // The bottom line cannot go down.
    CliquerLigne(5);
    EXPECT_FALSE(DescendreLignes(f->LignesChoisies));
    Cliquer(f->BtnFlecheBas);
    EXPECT_EQ(Lignes(), "ANG HIS MAT* PHY* FRA ");

    // Dissociated: the two lines after every placed line, by subject.
    CliquerLigne(3, 8);
    ASSERT_TRUE(f->BtnDissocier->isEnabled());
    Cliquer(f->BtnDissocier);
    EXPECT_EQ(Lignes(), "ANG HIS FRA MAT PHY ");
    EXPECT_EQ(Lire(sMaths).Regroupement, 0u);
    EXPECT_EQ(f->LignesChoisies.size(), 2u) << "the same lines stay selected";

    // The default order: alphabetical again, the class no longer customised.
    Cliquer(f->BtnOrdreParDefaut);
    EXPECT_EQ(Lignes(), "ANG FRA HIS MAT PHY ");
    EXPECT_EQ(Personnalise(c6A), 0);
    // The model's layout for the others: MATHEMATIQUES before HISTOIRE.
    CliquerLigne(3);
    Cliquer(f->BtnFlecheBas);
    EXPECT_EQ(Lignes(), "ANG FRA MAT HIS PHY ");

    // Several classes: only the model button; 6A's layout copied onto 6B and 6C.
    Choisir({c6B, c6C});
    EXPECT_EQ(f->PanelTitrePerso->Caption(), TraduireCle("EcnPersoBulletinAppliquez"));
    EXPECT_TRUE(f->BtnChoixModele->isVisible());
    EXPECT_FALSE(f->PanelCentre->isVisible());
    EXPECT_FALSE(f->PanelCommentaireGauche->isVisible());
    test::SauverImage(&fenetre, "PersoBulletinPlusieursClasses");
    {
        test::Repondeur<TFicheSelection> r([this](TFicheSelection* d) { ChoisirElement(d, c6A); });
        Cliquer(f->BtnChoixModele);
    }
    EXPECT_EQ(Lire(sMaths6B).Ordre, 1);
    EXPECT_EQ(Lire(sHistoire6B).Ordre, 2);
    EXPECT_EQ(Lire(sMaths6C).Ordre, 1);
    EXPECT_EQ(Personnalise(c6B), 1);

    // Saved and reopened: the orders and the flags are the base's.
    Choisir({c6A});
    test::SauverImage(&fenetre, "PersoBulletinUneClasse");
    DesactiverPersoBulletin();
    EnregistrerBase(0);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(*choix, false));
    EXPECT_EQ(Lire(sMaths).Ordre, 3);
    EXPECT_EQ(Lire(sHistoire).Ordre, 4);
    EXPECT_EQ(Lire(sHistoire6B).Ordre, 2);
    EXPECT_EQ(Personnalise(c6A), 1);
    EXPECT_EQ(Personnalise(c6B), 1);
}

TEST_F(PersoBulletinEcran, OptionsDUneLigneEtParametresParDefaut) {
    Ouvrir({c6A});
    auto* f = FichePersoBulletin();
    ASSERT_NE(f, nullptr);
    // A line without sub-services shows only the responsible-teacher option.
    CliquerLigne(1);
    EXPECT_TRUE(f->PanelDroite->isVisible());
    EXPECT_TRUE(f->PanelAffichageService->isVisible());
    EXPECT_FALSE(f->PanelParametreHaut->isVisible());
    // MATHEMATIQUES has its sub-service: the options, disabled while it follows the defaults.
    CliquerLigne(4);
    ASSERT_TRUE(f->PanelParametreHaut->isVisible());
    EXPECT_TRUE(f->RBParametreParDefaut->isChecked());
    EXPECT_FALSE(f->PanelParametreHaut->isEnabled());
    Cliquer(f->RBPersonnaliser);
    EXPECT_EQ(Lire(sMaths).Personnalise, 1);
    ASSERT_TRUE(f->PanelParametreHaut->isEnabled());
    // Sub-services hidden: the subject average cannot be hidden, the box is checked again.
    if (f->CBAfficherSousServices->Checked()) Cliquer(f->CBAfficherSousServices);
    EXPECT_EQ(Lire(sMaths).AfficherSousServices, 0);
    EXPECT_TRUE(f->CBAfficherMoyenneMatiere->Checked());
    Cliquer(f->CBAfficherMoyenneMatiere);
    EXPECT_TRUE(f->CBAfficherMoyenneMatiere->Checked());
    EXPECT_EQ(Lire(sMaths).AfficherMoyenneMatiere, 1);
    // Shown again: hiding the average keeps them shown.
    Cliquer(f->CBAfficherSousServices);
    Cliquer(f->CBAfficherMoyenneMatiere);
    EXPECT_EQ(Lire(sMaths).AfficherMoyenneMatiere, 0);
    EXPECT_EQ(Lire(sMaths).AfficherSousServices, 1);
    EXPECT_FALSE(f->CBAfficherMoyenneMatiere->Checked());
    test::SauverImage(&fenetre, "PersoBulletinOptionsLigne");

    // The defaults dialog: the services that follow them take them when it closes, MATHEMATIQUES
    // (customised) keeps its own.
    CliquerLigne(4, -1, Qt::ControlModifier);
    EXPECT_EQ(f->ListePerso->NombreLignesSelectionnees(), 0);
    ASSERT_TRUE(f->BtnAccesParametresParDefaut->isVisible());
    std::vector<int> vus;
    {
        test::Repondeur<TFichePersoService> r([&](TFichePersoService* d) {
            // Unchecking the subject average forces the sub-services on; unchecking the
            // sub-services forces the average on and turns their averages and appraisals off.
            if (!d->Cases[2]->Checked()) QTest::mouseClick(d->Cases[2], Qt::LeftButton, {}, QPoint(7, 9));
            QTest::mouseClick(d->Cases[2], Qt::LeftButton, {}, QPoint(7, 9));
            vus.push_back(ParamServiceParDefaut[0]);
            vus.push_back(ParamServiceParDefaut[2]);
            QTest::mouseClick(d->Cases[0], Qt::LeftButton, {}, QPoint(7, 9));
            vus.push_back(ParamServiceParDefaut[0]);
            vus.push_back(ParamServiceParDefaut[1]);
            vus.push_back(ParamServiceParDefaut[2]);
            vus.push_back(ParamServiceParDefaut[3]);
            vus.push_back(d->Cases[1]->isEnabled());
            // The responsible teacher of a service without sub-service.
            if (d->Cases[5]->Checked()) QTest::mouseClick(d->Cases[5], Qt::LeftButton, {}, QPoint(7, 9));
            vus.push_back(ParamServiceParDefaut[5]);
            test::SauverImage(d, "PersoServiceParametresParDefaut");
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
        Cliquer(f->BtnParamDefaut);
    }
    EXPECT_EQ(vus, (std::vector<int>{1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Lire(sFrancais).AfficherSousServices, 0);
    EXPECT_EQ(Lire(sFrancais).AfficherMoyenneMatiere, 1);
    EXPECT_EQ(Lire(sFrancais).AfficherEnseignantResponsable, 0) << "byte 5: no sub-service";
    EXPECT_EQ(Lire(sMaths6B).AfficherEnseignantResponsable, 0);
    EXPECT_EQ(Lire(sMaths).AfficherSousServices, 1) << "customised";
    EXPECT_EQ(Lire(sMaths).AfficherMoyenneMatiere, 0);
    EXPECT_EQ(Entete.AffichageServices[0], 0);

    // Back on the defaults, the line takes them again.
    CliquerLigne(4);
    Cliquer(f->RBParametreParDefaut);
    EXPECT_EQ(Lire(sMaths).Personnalise, 0);
    EXPECT_EQ(Lire(sMaths).AfficherSousServices, 0);
    EXPECT_EQ(Lire(sMaths).AfficherMoyenneMatiere, 1);

    // The block goes with the base and comes back with it: the dialog opened again shows it.
    DesactiverPersoBulletin();
    EnregistrerBase(0);
    FermerBase();
    for (uint8_t& b : ParamServiceParDefaut) b = 1;
    ASSERT_TRUE(OuvrirBase(*choix, false));
    EXPECT_EQ(Entete.AffichageServices[0], 0);
    EXPECT_EQ(Entete.AffichageServices[2], 1);
    EXPECT_EQ(Entete.AffichageServices[5], 0);
    std::vector<int> relus;
    {
        test::Repondeur<TFichePersoService> r([&](TFichePersoService* d) {
            for (int i : {0, 2, 5}) relus.push_back(d->Cases[size_t(i)]->Checked());
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
        OuvrirParametresServicesParDefaut();
    }
    EXPECT_EQ(relus, (std::vector<int>{0, 1, 0}));
}

} // namespace
} // namespace tvl
