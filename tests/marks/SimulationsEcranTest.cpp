// The simulations' container of the averages' school driven with the mouse and the keyboard: the
// results of 3A against the hand-worked averages, then the definition: a new simulation linked to
// the class by a click on its cell, coefficients typed (0 deletes one, and creates none), a rename
// refused on a name in use, a copy, a deletion asked first; a connected teacher finds nobody's
// simulations locked and copies one into his own. The base is read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/RepondeurSaisie.h"
#include "marks/examens/EcnAffResultatSimulation.h"
#include "marks/examens/EcnAffResultatSimulationDefinition.h"
#include "marks/examens/TvlAffResultatSimulationDefinition.h"
#include "marks/examens/TvlAffResultatSimulationVisualisation.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/notes/TvlSimulation.h"

namespace essai {
namespace {

class EcranSimulations : public EcoleDesMoyennes {
protected:
    GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    GardeCrochet<AdministrationPourEcrans> administration_{AdministrationEcrans};
    std::vector<std::string> messages;
    int reponse = vcl::mrYes;
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    ConnexionNotes connexion_;
    uint32_t sciences = 0, maths = 0;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        // the secretary, whose group may create and define simulations
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return reponse;
        };
        ClassesCreerParDefaut();
        ASSERT_TRUE(ModifierExtraiteClasseParHandle(NumeroCourant(UniteClasses()), true));
        ASSERT_TRUE(ModifierExtraiteClasseParHandle(classe, true));
        {
            TPositionSauvee p(UniteServices().Table());
            StockageAllerAuRecord(UniteServices().Table(), MA);
            maths = ServiceCourant().Matiere;
        }
        ASSERT_TRUE(CreerSimulation(0, "Sciences"));
        sciences = NumeroCourant(UniteSimulations());
        ASSERT_TRUE(CoefficientGeneralCreer(maths, sciences, 0, 0, EmN(3), 1));
        ASSERT_TRUE(CoefficientGeneralCreer(francais, sciences, 0, 0, EmN(1), 1));
        ASSERT_TRUE(CreerRelationClasseSimulation(classe, sciences));
        SelectionRessources[kVueRessourceClasses].Remplacer(classe);
        fenetre.SetBounds(0, 0, 900, 420);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 900, 420);
        fenetre.Show();
        QApplication::processEvents();
    }
    void TearDown() override {
        FinaliserSimulationsEcran();
        // the sort column lives for the program's run: the next test starts by the names
        TableauResultatsSimulation.ColonneTri = 0;
        FinaliserDefinitionSimulationsEcran();
        InitialiserDefinitionSimulationsEcran();
        InitialiserSimulationsEcran();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        EcoleDesMoyennes::TearDown();
    }
    TFicheAffichageResultatSimulationDefinition* D() { return FicheAffichageResultatSimulationDefinition; }
    static void Cliquer(TVyxStringList* l, int col, int row, bool double_ = false) {
        vcl::TRect r;
        l->RectangleCellule(col, row, r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
        if (double_) QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    static void Bouton(QWidget* b) {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    static std::vector<std::string> Noms() {
        std::vector<std::string> n;
        for (const SimulationAffichee& s : DefinitionSimulations.Simulations) n.push_back(s.Nom);
        return n;
    }
    static size_t LigneMatiere(uint32_t matiere) {
        for (size_t i = 0; i < DefinitionSimulations.Coefficients.size(); ++i)
            if (DefinitionSimulations.Coefficients[i].Matiere == matiere) return i + 1;
        return 0;
    }
    static TNote Coefficient(uint32_t simulation, uint32_t matiere) {
        struct X {
            uint32_t m;
            TNote v = 0;
        } x{matiere};
        SimulationParcourirCoefficientsGenerauxDe(
            simulation,
            [](void* p) {
                auto* e = static_cast<X*>(p);
                if (CoefficientGeneralCourant().Matiere == e->m) e->v = CoefficientGeneralCourant().Valeur;
                return false;
            },
            &x);
        return x.v;
    }
};

TEST_F(EcranSimulations, ResultatsPuisDefinitionAuClavierEtALaSouris) {
    OuvrirSimulations(hote);
    ASSERT_EQ(SousVueSimulation(), 1);
    ASSERT_NE(FicheAffichageResultatSimulationVisualisation, nullptr);
    auto* v = FicheAffichageResultatSimulationVisualisation;
    EXPECT_EQ(v->PanelTitreNote->Caption(), TraduireCle("EcnAffResultatSimulationVisualisationSimulationsClasse") + " 3A");
    // Sciences: A 13.46, B 10.90, C 13.50; the report card 16.08, 11.14, 14.00 (hand-worked)
    ASSERT_EQ(TableauResultatsSimulation.Eleves.size(), 3u);
    EXPECT_EQ(EmTexte(TableauResultatsSimulation.Eleves[0].Moyennes[0]), "13.46");
    EXPECT_EQ(EmTexte(TableauResultatsSimulation.Eleves[0].Moyennes[1]), "16.08");
    EXPECT_EQ(EmTexte(TableauResultatsSimulation.Simulations[1].MoyenneClasse), "13.74");
    Cliquer(v->ListeEleves, 0, 3);
    EXPECT_EQ(v->EleveChoisi, TableauResultatsSimulation.Eleves[0].Eleve);
    test::SauverImage(&fenetre, "Simulations-resultats-administrateur");

    Bouton(FicheAffichageResultatSimulation->BtnAffResultatDefinition);
    ASSERT_EQ(SousVueSimulation(), 2);
    ASSERT_NE(D(), nullptr);
    // nothing selected yet: duplicate and delete are off, the name panel empty
    EXPECT_FALSE(D()->BtnDupliquerSimulation->isEnabled());
    EXPECT_FALSE(D()->BtnSupprimerSimulation->isEnabled());
    EXPECT_FALSE(D()->PanelLibelleSimulation->isEnabled());

    Bouton(D()->BtnNouvelleSimulation);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Sciences", "Simul 01"}));
    const uint32_t nouvelle = SimulationSelectionnee();
    ASSERT_NE(nouvelle, 0u);
    EXPECT_TRUE(D()->PanelLibelleSimulation->isEnabled());
    // a click on the new simulation's 3A cell links it; its coefficient rows are the class's subjects
    ASSERT_EQ(DefinitionSimulations.Classes.size(), 1u);
    Cliquer(D()->ListeSimulations, 1, 2);
    EXPECT_TRUE(RelationClasseSimulationTrouver(classe, nouvelle));
    ASSERT_EQ(DefinitionSimulations.Coefficients.size(), 3u);
    {
        // Maths 4, then 0 to delete it; French 0 on nothing creates nothing; Latin 2
        test::RepondeurSaisie saisie({"4", "0", "0", "2"});
        Cliquer(D()->ListeCoefficients, 2, int(LigneMatiere(maths)), true);
        EXPECT_EQ(Coefficient(nouvelle, maths), EmN(4));
        Cliquer(D()->ListeCoefficients, 2, int(LigneMatiere(maths)), true);
        Cliquer(D()->ListeCoefficients, 2, int(LigneMatiere(francais)), true);
        const uint32_t avant = UniteCoefficientsGeneraux().Compter();
        Cliquer(D()->ListeCoefficients, 2, 2, true);
        EXPECT_EQ(UniteCoefficientsGeneraux().Compter(), avant + 1);
    }
    EXPECT_EQ(Coefficient(nouvelle, maths), 0);
    EXPECT_EQ(Coefficient(nouvelle, francais), 0);

    // a rename to a name in use is refused; another goes through
    {
        test::RepondeurSaisie saisie({"sciences", "Latinistes"});
        QTest::mouseClick(D()->PanelLibelleSimulation, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("TvlConstNomDejaDansListe"));
        QTest::mouseClick(D()->PanelLibelleSimulation, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Latinistes", "Sciences"}));
    EXPECT_EQ(SimulationSelectionnee(), nouvelle);
    Bouton(D()->BtnDupliquerSimulation);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Latinistes", "Latinistes a", "Sciences"}));
    reponse = vcl::mrNo;
    Bouton(D()->BtnSupprimerSimulation);
    EXPECT_EQ(Noms().size(), 3u);
    reponse = vcl::mrYes;
    Bouton(D()->BtnSupprimerSimulation);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Latinistes", "Sciences"}));
    test::SauverImage(&fenetre, "Simulations-definition-administrateur");

    // back to the results: Latinistes (Latin 2 alone): A 15 + 2 x 5 = 25 over 0 -> only bonus
    // marks: the plain weighted average of Latin, 15.00; B 9.00; C has none
    Bouton(FicheAffichageResultatSimulation->BtnAffResultatVisualisation);
    ASSERT_EQ(TableauResultatsSimulation.Simulations.size(), 3u);
    EXPECT_EQ(TableauResultatsSimulation.Simulations[0].Nom, "Latinistes");

    RelectureEcole relue;
    ASSERT_TRUE(relue.EcrireEtRelire());
    EXPECT_TRUE(RelationClasseSimulationTrouver(classe, nouvelle));
    EXPECT_EQ(Coefficient(sciences, maths), EmN(3));
    FermerBase();
}

// Who may create and delete simulations, whatever reaches the routine (the new button's, the list's
// Delete key): the simulations right in modification mode, a teacher as head teacher of a class and
// only his own; a secretary without the right, a consultation user and a teacher of no class are
// refused with the message, nothing written. The base written and read back keeps what was allowed.
TEST_F(EcranSimulations, DroitDeCreerEtSupprimer) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierProfPrincipalClasse(p2));
    // the fixture's first teacher is the generic one: another named teacher, of no class
    ASSERT_TRUE(CreerProfesseur("TROISIEME", "P"));
    const uint32_t p3 = NumeroCourant(UniteProfesseurs());
    for (uint32_t p : {p2, p3}) ASSERT_TRUE(ConnexionNotes::DonnerProfil(p));
    const std::string refus = TraduireCle("EcnAffResultatSimulationDefinitionModificationNonAutorisee");
    const struct {
        const char* nom;
        UtilisateurNotes qui;
        std::vector<std::string> creation, suppression;
        uint32_t apres;  // simulations in the base after both
    } cas[] = {
        {"bureau sans le droit des simulations", CompteSans(kRestreint, {Droit::SBModifSimulation}), {refus}, {refus}, 1},
        {"utilisateur en consultation", Compte(kConsultation), {refus}, {refus}, 1},
        // not his: the deletion is not offered, and nothing asked
        {"professeur d'aucune classe", Enseignant(p3), {refus}, {}, 1},
        {"professeur principal de la classe", Enseignant(p2), {}, {}, 2},
        {"superviseur", Compte(kSuperviseur), {}, {TraduireCle("EcnAffResultatSimulationDefinitionConfirmerSuppressionSimul")}, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        FermerSimulations();
        ASSERT_TRUE(connexion_.Connecter(c.qui));
        OuvrirSimulations(hote);
        AfficherSousVueSimulation(2);
        ASSERT_NE(D(), nullptr);
        // the new button's routine, whether the button shows or not
        messages.clear();
        D()->BtnNouvelleSimulationClick();
        EXPECT_EQ(messages, c.creation);
        // the Delete key on the school's simulation
        Cliquer(D()->ListeSimulations, 0, int(LigneDeSimulation(sciences)));
        ASSERT_EQ(SimulationSelectionnee(), sciences);
        messages.clear();
        QTest::keyClick(D()->ListeSimulations, Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(messages, c.suppression);
        EXPECT_EQ(StockageNombreRecords(UniteSimulations().Table()), c.apres);
    }
    FermerSimulations();
    RelectureEcole relue;
    ASSERT_TRUE(relue.EcrireEtRelire());
    EXPECT_EQ(StockageNombreRecords(UniteSimulations().Table()), 2u);
    std::vector<std::string> noms;
    ParcourirNumeros(UniteSimulations().Table(), [&] {
        noms.push_back(SimulationCourante().Nom.Texte());
        return false;
    });
    EXPECT_EQ(std::count(noms.begin(), noms.end(), "Sciences"), 0) << "the supervisor's deletion";
    FermerBase();
}

// A connected teacher: nobody's simulation is locked (no link by a click, no coefficient, no
// delete), and a copy of it becomes his own, which he may change.
TEST_F(EcranSimulations, ProfesseurCadenasEtCopie) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    // the fixture's first teacher is record 1, the generic teacher: the second one connects
    ASSERT_GT(p2, 1u);
    ASSERT_TRUE(ModifierProfPrincipalClasse(p2));
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    OuvrirSimulations(hote);
    AfficherSousVueSimulation(2);
    ASSERT_NE(D(), nullptr);
    Cliquer(D()->ListeSimulations, 0, 1);
    EXPECT_EQ(SimulationSelectionnee(), sciences);
    EXPECT_TRUE(D()->BtnDupliquerSimulation->isEnabled());
    EXPECT_FALSE(D()->BtnSupprimerSimulation->isEnabled());
    EXPECT_FALSE(D()->PanelLibelleSimulation->isEnabled());
    Cliquer(D()->ListeSimulations, 1, 1);
    EXPECT_TRUE(RelationClasseSimulationTrouver(classe, sciences)) << "the locked simulation keeps its link";
    {
        test::RepondeurSaisie saisie({"9"});
        Cliquer(D()->ListeCoefficients, 2, int(LigneMatiere(maths)), true);
        EXPECT_EQ(saisie.Reponses(), 0);
    }
    EXPECT_EQ(Coefficient(sciences, maths), EmN(3));
    Bouton(D()->BtnDupliquerSimulation);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Sciences", "Sciences a"}));
    const uint32_t copie = SimulationSelectionnee();
    EXPECT_TRUE(SimulationModifiable(copie));
    EXPECT_TRUE(D()->BtnSupprimerSimulation->isEnabled());
    test::SauverImage(&fenetre, "Simulations-definition-professeur");

    // the box unticked: every class but the default one, the teacher's 3A first although "1A"
    // comes before it by name
    ASSERT_TRUE(CreerClasse("1A"));
    ASSERT_EQ(DefinitionSimulations.Classes.size(), 1u);
    QTest::mouseClick(D()->CheckBoxUniquementExtraits, Qt::LeftButton, {}, QPoint(6, D()->CheckBoxUniquementExtraits->height() / 2));
    QApplication::processEvents();
    ASSERT_EQ(DefinitionSimulations.Classes.size(), 2u);
    EXPECT_EQ(DefinitionSimulations.Classes[0].Classe, classe);
    EXPECT_EQ(DefinitionSimulations.Classes[1].Etrangere, 1);
    // a click on another class's cell changes nothing, even on his own copy
    Cliquer(D()->ListeSimulations, 2, int(LigneDeSimulation(copie)));
    EXPECT_EQ(SimulationSelectionnee(), copie);
    EXPECT_FALSE(RelationClasseSimulationTrouver(DefinitionSimulations.Classes[1].Classe, copie));
}

} // namespace
} // namespace essai

namespace essai {
namespace {

// Two classes chosen before the results open: the first alone stays. A click on the report card's
// title sorts the pupils by it, highest first; a right click on a simulation's title says which
// coefficients its averages use, until the button goes up. Without a class, a title asks for one.
TEST_F(EcranSimulations, TriBulleEtUneSeuleClasse) {
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t autre = NumeroCourant(UniteClasses());
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe, autre});
    OuvrirSimulations(hote);
    ASSERT_EQ(SousVueSimulation(), 1);
    EXPECT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    auto* v = FicheAffichageResultatSimulationVisualisation;
    auto* l = v->ListeEleves;
    // columns: names, Sciences, report card; the report card sorts A 16.08, C 14.00, B 11.14
    Cliquer(l, 2, 0);
    std::string ordre;
    for (const LigneEleveSimulation& e : TableauResultatsSimulation.Eleves) ordre += e.Nom.substr(0, 1);
    EXPECT_EQ(ordre, "ACB");
    vcl::TRect r;
    l->RectangleCellule(1, 1, r);
    const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mousePress(l->Client(), Qt::RightButton, {}, p);
    QApplication::processEvents();
    EXPECT_TRUE(v->PanelBulle->isVisible());
    EXPECT_EQ(v->PanelBulle->Caption(), TraduireCle("EcnAffResultatSimulationVisualisationHintMoyCalculees") + " Sciences");
    QTest::mouseRelease(l->Client(), Qt::RightButton, {}, p);
    QApplication::processEvents();
    EXPECT_FALSE(v->PanelBulle->isVisible());

    // the host's resize lays the container out again
    hote->resize(700, 400);
    QApplication::processEvents();
    EXPECT_EQ(FicheAffichageResultatSimulation->PanelResultatSimulation->width(), 700);

    SelectionRessources[kVueRessourceClasses].Vider();
    RafraichirSimulations();
    EXPECT_EQ(v->PanelTitreNote->Caption(), TraduireCle("EcnAffResultatSimulationVisualisationSelectionnerClasse"));
    EXPECT_FALSE(v->PanelGrilleNote->isVisible());
    EXPECT_FALSE(v->BtnParam->isEnabled());
}

} // namespace
} // namespace essai
