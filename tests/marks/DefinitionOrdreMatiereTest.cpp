// The subject order of a class's transcript: its lines built from the class's services (two groups
// of one teacher give one line, two teachers of one subject two lines), the alphabetical order, and
// the panel docked in a host, driven with the mouse: arrows, visibility, alphabetical order, several
// classes and a model class.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "marks/EcnDefinitionOrdreMatiere.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDefinitionOrdreMatiere.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {
namespace {

// Each test starts from a new empty base holding two classes, two groups, three subjects, two
// teachers and six services, plus a window with a host widget for the panel. The static helpers
// change or read the base through the current record of each table; Ouvrir, CliquerLigne and
// Cliquer drive the panel as a user would.
class OrdreMatieres : public ::testing::Test {
public:
    vcl::TForm fenetre;
    // A child of fenetre, which deletes it through Qt's parent ownership, so the fixture never
    // deletes it itself.
    QWidget* hote = nullptr;
    uint32_t classe6A = 0, classe6B = 0;
    uint32_t anglaisG1 = 0, anglaisG2 = 0, mathsRoux = 0, francaisMartin = 0, francaisRoux = 0, maths6B = 0;

    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        classe6A = Classe("6A");
        classe6B = Classe("6B");
        // G2 is created before G1, so a list in record order would read "G2 G1"; the first test
        // expects "G1 G2" and so tells sorting by name from creation order.
        ASSERT_TRUE(GroupesCreer("G2"));
        const uint32_t g2 = StockageNumeroRecordCourant(UniteGroupes().Table());
        ASSERT_TRUE(GroupesCreer("G1"));
        const uint32_t g1 = StockageNumeroRecordCourant(UniteGroupes().Table());
        const uint32_t maths = Matiere("MATHEMATIQUES", "MATHS");
        const uint32_t anglais = Matiere("ANGLAIS", "AGL1");
        const uint32_t francais = Matiere("FRANCAIS", "FRANC");
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerProfesseur("ROUX", "Tom"));
        const uint32_t roux = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        // The services too are created out of the expected order: maths comes first and ROUX's
        // French before MARTIN's. Group 0 makes a service of the whole class. The five services of
        // 6A must give four lines, since the two English ones share subject and teacher.
        mathsRoux = Service(maths, classe6A, 0, roux);
        anglaisG2 = Service(anglais, classe6A, g2, martin);
        anglaisG1 = Service(anglais, classe6A, g1, martin);
        francaisRoux = Service(francais, classe6A, 0, roux);
        francaisMartin = Service(francais, classe6A, 0, martin);
        maths6B = Service(maths, classe6B, 0, roux);
        // The width matters: the last test expects the class list panel to take a third of these
        // 420 pixels, that is 140.
        fenetre.SetBounds(0, 0, 420, 420);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 420, 420);
    }
    void TearDown() override {
        // The panel is closed first, while its host and the base still exist, and the base is
        // closed after the line table and open forms are released. This also runs when the panel
        // was never opened or the test has already closed it, so these calls must accept that.
        FermerDefinitionOrdreMatiere();
        OrdreMatieresLibererTable();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    static uint32_t Classe(const std::string& nom) {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The number returned is that of the table's current record, so it relies
        // on the creation leaving the new record current.
        EXPECT_TRUE(CreerClasse(nom));
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
    static uint32_t Matiere(const std::string& libelle, const std::string& code) {
        EXPECT_TRUE(CreerMatiere(libelle, code, 0, 0, false)) << libelle;
        return StockageNumeroRecordCourant(UniteMatieres().Table());
    }
    static uint32_t Service(uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t prof) {
        // The type needs its namespace here because this method has the same name and hides it
        // inside the class.
        tvl::Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.Groupe = groupe;
        s.Professeur = prof;
        EXPECT_TRUE(ServicesCreer(s, nullptr, false));
        return StockageNumeroRecordCourant(UniteServices().Table());
    }
    static tvl::Service LireService(uint32_t n) {
        TPositionSauvee p(UniteServices().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteServices().Table(), n));
        // The record is returned by value, and that copy is made before p is destroyed, so the
        // caller keeps the figures of record n whatever the table's position becomes.
        return ServiceCourant();
    }
    static uint8_t Personnalise(uint32_t classe) {
        TPositionSauvee p(UniteClasses().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        return ClasseCourante().RelevePersonnalise;
    }
    // The lines in transcript order: "subject|groups|teachers".
    static std::vector<std::string> Lignes() {
        std::vector<std::string> l;
        // Positions run from 1 to the count. OrdreMatieresAllerALigne must come before the three
        // label calls, which take no argument and read the line it made current.
        for (uint32_t p = 1; p <= OrdreMatieresNombre(); ++p) {
            EXPECT_TRUE(OrdreMatieresAllerALigne(p));
            l.push_back(OrdreMatieresLibelleMatiere() + "|" + OrdreMatieresLibellesGroupes() + "|" + OrdreMatieresLibellesProfesseurs());
        }
        return l;
    }
    void Ouvrir(bool avecListe) {
        OuvrirDefinitionOrdreMatiere(hote, avecListe);
        fenetre.Show();
        // The key press in the mouse test needs an active window to be handled as real input, so
        // the helper waits for activation and then lets pending events run before the test reads
        // the panel.
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        QApplication::processEvents();
    }
    static void CliquerLigne(int position, int colonne) {
        auto* f = FicheDefinitionOrdreMatiere();
        // Turns a line position counted from 1 into a grid row below the fixed ones: with one
        // fixed row, position 4 gives 4 + 1 - 1 = row 4.
        const int row = position + f->ListePerso->Liste->FixedRows() - 1;
        vcl::TRect r;
        f->ListePerso->RectangleCellule(colonne, row, r);
        // The click goes to the list's client widget at the centre of the cell. Column 0 toggles
        // the visibility, while the tests use column 1 to select a line without changing it.
        QTest::mouseClick(f->ListePerso->Liste->Client(), Qt::LeftButton, Qt::NoModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
    static void Cliquer(QWidget* bouton) {
        // A disabled button would swallow the click without a word, and the test would fail later
        // on a figure instead of here on the button's name.
        ASSERT_TRUE(bouton->isEnabled()) << bouton->objectName().toStdString();
        QTest::mouseClick(bouton, Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(OrdreMatieres, LignesDesServicesPuisOrdreAlphabetique) {
    OrdreMatieresConstruire(classe6A);
    ASSERT_EQ(OrdreMatieresNombre(), 4u) << "two groups of one teacher give one line, two teachers two";
    // New services have no order yet: the lines follow the subjects' names, then the teachers.
    std::vector<std::string> lignes = Lignes();
    // Fatal, because the lines below index the vector up to 3.
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0].substr(0, 12), "ANGLAIS|G1 G") << lignes[0];
    EXPECT_EQ(lignes[0].find("G1 G2 |"), 8u) << "the groups in their names' order, each followed by a space";
    // The first and last places found are equal when the name occurs once, so a teacher repeated
    // for each group would fail here.
    EXPECT_EQ(lignes[0].find("MARTIN"), lignes[0].rfind("MARTIN")) << "the teacher named once: " << lignes[0];
    EXPECT_EQ(lignes[1].find("FRANCAIS||"), 0u) << "a class service shows no group";
    EXPECT_NE(lignes[1].find("MARTIN"), std::string::npos);
    EXPECT_NE(lignes[2].find("ROUX"), std::string::npos);
    EXPECT_EQ(lignes[3].find("MATHEMATIQUES||"), 0u);

    // The orders stored on the services: 1..n in that order; both services of a line share one.
    ServicesModifierOrdreDansReleve({mathsRoux}, 1);
    // The French services keep order 0, so sorting on 0, 0, 1, 7 puts both French lines first,
    // then maths at index 2 and English at index 3. The gap between 1 and 7 does no harm. The
    // lines must be built again to take up orders written straight to the services.
    ServicesModifierOrdreDansReleve({anglaisG1, anglaisG2}, 7);
    OrdreMatieresConstruire(classe6A);
    lignes = Lignes();
    EXPECT_EQ(lignes[2].find("MATHEMATIQUES"), 0u) << "the services' order comes first";
    EXPECT_EQ(lignes[3].find("ANGLAIS"), 0u);
    // Renumbers the lines from 1 and stores the result: English goes from 7 to 1 on both its
    // services and maths from 1 to 4.
    OrdreMatieresOrdreAlphabetique();
    struct Cas {
        uint32_t service;
        int32_t ordre;
    } cas[] = {{anglaisG1, 1}, {anglaisG2, 1}, {francaisMartin, 2}, {francaisRoux, 3}, {mathsRoux, 4}};
    for (const Cas& c : cas) EXPECT_EQ(LireService(c.service).OrdreDansReleve, c.ordre) << c.service;
    EXPECT_EQ(LireService(maths6B).OrdreDansReleve, 0) << "another class is left alone";

    // Hiding a line hides all its services and leaves the class's personalised flag alone.
    OrdreMatieresConstruire(classe6A);
    // Position 1 is the English line again after the alphabetical order, hence the check on both
    // its services.
    ASSERT_TRUE(OrdreMatieresBasculerVisibilite(1));
    EXPECT_EQ(LireService(anglaisG1).VisibleDansReleve, 0);
    EXPECT_EQ(LireService(anglaisG2).VisibleDansReleve, 0);
    EXPECT_EQ(LireService(francaisMartin).VisibleDansReleve, 1);
    EXPECT_EQ(Personnalise(classe6A), 0);
    // No line above the first nor below the last.
    EXPECT_FALSE(OrdreMatieresMonter(1));
    EXPECT_FALSE(OrdreMatieresDescendre(4));
    // Position 9 is past the four lines: the call must return false rather than act on some other
    // line.
    EXPECT_FALSE(OrdreMatieresBasculerVisibilite(9));
}

TEST_F(OrdreMatieres, PanneauALaSourisAvecUneClasse) {
    // The class is selected before the panel opens, since opening reads the selection: the title
    // below already names 6A without a refresh.
    SelectionRessources[kVueRessourceClasses].Remplacer(classe6A);
    TListeServices* partagee = &ListeServices();
    Ouvrir(false);
    auto* f = FicheDefinitionOrdreMatiere();
    ASSERT_NE(f, nullptr);
    EXPECT_NE(&ListeServices(), partagee) << "the panel builds its lines in a service list of its own";
    EXPECT_EQ(f->PanelTitre->Caption(), TraduireCle("EcnDefinitionOrdreMatiereTitreSansListeClasse") + " 6A");
    EXPECT_TRUE(f->ListePerso->isVisible());
    // Four lines and one title row.
    EXPECT_EQ(f->ListePerso->Liste->RowCount(), 5);
    EXPECT_EQ(f->ListePerso->Liste->LireHauteurLigne(0), 2 * f->UniteHauteur);
    EXPECT_EQ(f->ListePerso->Liste->LireHauteurLigne(1), 2 * f->UniteHauteur);
    // Opened, the lines were numbered and saved on the services.
    EXPECT_EQ(LireService(mathsRoux).OrdreDansReleve, 4);
    // No line is chosen yet, so neither arrow has anything to move.
    EXPECT_FALSE(f->BtnFlecheHaut->isEnabled());
    EXPECT_FALSE(f->BtnFlecheBas->isEnabled());

    // The first row: no up arrow; the last: no down arrow.
    CliquerLigne(1, 1);
    EXPECT_EQ(f->LigneChoisie(), 1);
    EXPECT_FALSE(f->BtnFlecheHaut->isEnabled());
    EXPECT_TRUE(f->BtnFlecheBas->isEnabled());
    // The keyboard moves the selection too.
    QTest::keyClick(f->ListePerso->Liste, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(f->LigneChoisie(), 2);
    EXPECT_TRUE(f->BtnFlecheHaut->isEnabled());
    EXPECT_TRUE(f->BtnFlecheBas->isEnabled());
    CliquerLigne(4, 1);
    EXPECT_TRUE(f->BtnFlecheHaut->isEnabled());
    EXPECT_FALSE(f->BtnFlecheBas->isEnabled());

    // Maths moved up twice: the services follow and the class is personalised.
    Cliquer(f->BtnFlecheHaut);
    // The selection follows the moved line, 4 to 3 to 2, so the second click moves maths again and
    // not the line it passed. MARTIN's French, passed on the second click, goes from 2 to 3.
    EXPECT_EQ(f->LigneChoisie(), 3);
    Cliquer(f->BtnFlecheHaut);
    EXPECT_EQ(f->LigneChoisie(), 2);
    EXPECT_EQ(LireService(mathsRoux).OrdreDansReleve, 2);
    EXPECT_EQ(LireService(francaisMartin).OrdreDansReleve, 3);
    EXPECT_EQ(Lignes()[1].find("MATHEMATIQUES"), 0u);
    EXPECT_EQ(Personnalise(classe6A), 1);
    // And down again once.
    Cliquer(f->BtnFlecheBas);
    EXPECT_EQ(f->LigneChoisie(), 3);
    EXPECT_EQ(LireService(mathsRoux).OrdreDansReleve, 3);

    // A click on the visibility cell hides the English line, both groups' services.
    CliquerLigne(1, 0);
    EXPECT_EQ(LireService(anglaisG1).VisibleDansReleve, 0);
    EXPECT_EQ(LireService(anglaisG2).VisibleDansReleve, 0);
    test::SauverImage(&fenetre, "DefinitionOrdreMatiere");
    CliquerLigne(1, 0);
    EXPECT_EQ(LireService(anglaisG1).VisibleDansReleve, 1);
    // Hides English a second time, so that the alphabetical order below is tried with a hidden
    // line and can be seen to keep it hidden.
    CliquerLigne(1, 0);

    // Back to the alphabetical order: maths last again, the class no more personalised.
    Cliquer(f->BtnOrdreParDefaut);
    EXPECT_EQ(LireService(mathsRoux).OrdreDansReleve, 4);
    EXPECT_EQ(LireService(francaisRoux).OrdreDansReleve, 3);
    EXPECT_EQ(Personnalise(classe6A), 0);
    EXPECT_EQ(LireService(anglaisG1).VisibleDansReleve, 0) << "the visibility is kept";

    // A second opening is ignored; closing gives the shared service list back.
    OuvrirDefinitionOrdreMatiere(hote, true);
    // Same form, and still without the class list although the second call asked for it: the
    // arguments of an ignored opening have no effect.
    EXPECT_EQ(FicheDefinitionOrdreMatiere(), f);
    EXPECT_FALSE(f->AvecListeClasses);
    FermerDefinitionOrdreMatiere();
    EXPECT_FALSE(DefinitionOrdreMatiereOuverte());
    EXPECT_EQ(&ListeServices(), partagee);
    EXPECT_EQ(OrdreMatieresTable(), nullptr);
}

TEST_F(OrdreMatieres, AucunePlusieursClassesEtClasseModele) {
    Ouvrir(true);
    auto* f = FicheDefinitionOrdreMatiere();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PanelTitre->Caption(), TraduireCle("EcnDefinitionOrdreMatiereSelectionnerClasse"));
    EXPECT_FALSE(f->ListePerso->isVisible());
    EXPECT_TRUE(f->PanelGauche->isVisible());
    EXPECT_EQ(f->PanelGauche->Width(), 420 / 3);

    // The model's order: maths first in 6A.
    SelectionRessources[kVueRessourceClasses].Remplacer(classe6A);
    DefinitionOrdreMatiereRafraichir();
    EXPECT_EQ(f->PanelTitre->Caption(), TraduireCle("EcnDefinitionOrdreMatiereTitre") + " 6A");
    // Written directly on the service and not through the panel, so 6A is not yet personalised by
    // a move; the flag checked at the end comes from applying the model.
    ServicesModifierOrdreDansReleve({mathsRoux}, 1);
    ServicesModifierVisibiliteDansReleve({mathsRoux}, false);

    // The model class 6A is itself in the selection, and comes second in it. With several classes
    // there is no single order to show, so the list and the order buttons go and the choice of a
    // model stays.
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe6B, classe6A});
    DefinitionOrdreMatiereRafraichir();
    EXPECT_EQ(f->PanelTitre->Caption(), TraduireCle("EcnPersoBulletinAppliquez"));
    EXPECT_FALSE(f->ListePerso->isVisible());
    EXPECT_FALSE(f->BtnOrdreParDefaut->isEnabled());
    EXPECT_FALSE(f->BtnFlecheHaut->isEnabled());
    EXPECT_FALSE(f->BtnFlecheBas->isEnabled());
    EXPECT_TRUE(f->BtnChoixModele->isEnabled());
    test::SauverImage(&fenetre, "DefinitionOrdreMatierePlusieursClasses");

    f->AppliquerModele(classe6A);
    // The only service of 6B was at order 0 and visible; it takes order 1 and the hidden state
    // from the maths service of 6A. Both classes end up personalised, the model included.
    EXPECT_EQ(LireService(maths6B).OrdreDansReleve, 1);
    EXPECT_EQ(LireService(maths6B).VisibleDansReleve, 0);
    EXPECT_EQ(Personnalise(classe6A), 1);
    EXPECT_EQ(Personnalise(classe6B), 1);
}

} // namespace
} // namespace tvl
