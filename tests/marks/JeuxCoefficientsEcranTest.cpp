// The coefficient-set screen of the averages' school, reached from the class-services container and
// driven with the mouse and the keyboard: a set created from the one-line dialog, a name already
// used refused, coefficients typed in the cells (1.00 removes the set's record, a text that is no
// coefficient is refused), pupils moved to the set and back, a set with a pupil kept, a rename by a
// second press on the set's title; a connected teacher changes nothing. The base is read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <deque>
#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/EcnSaisieChaine.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/RepondeurSaisie.h"
#include "marks/examens/EcnAffDonneesServiceClasse.h"
#include "marks/examens/EcnAffJeuxCoefficients.h"
#include "marks/examens/TvlAffJeuxCoefficients.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"

namespace essai {
namespace {

class EcranJeuxCoeff : public EcoleDesMoyennes {
protected:
    GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    GardeCrochet<AdministrationPourEcrans> administration_{AdministrationEcrans};
    std::vector<std::string> messages;
    int reponse = vcl::mrYes;
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    ConnexionNotes connexion_;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        // the supervisor, administrator in modification
        ASSERT_TRUE(connexion_.Connecter(kSuperviseur));
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return reponse;
        };
        SelectionRessources[kVueRessourceClasses].Remplacer(classe);
        // a real base's empty default class, and the classes list's extraction the combo follows
        ClassesCreerParDefaut();
        ASSERT_TRUE(ModifierExtraiteClasseParHandle(NumeroCourant(UniteClasses()), true));
        ASSERT_TRUE(ModifierExtraiteClasseParHandle(classe, true));
        fenetre.SetBounds(0, 0, 1000, 420);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1000, 420);
        fenetre.Show();
        QApplication::processEvents();
    }
    void TearDown() override {
        FermerDonneesServiceClasse();
        FinaliserJeuxCoefficientsEcran();
        FinaliserDonneesServiceClasse();
        InitialiserDonneesServiceClasse();
        InitialiserJeuxCoefficientsEcran();
        FinaliserSaisieChaine();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        EcoleDesMoyennes::TearDown();
    }
    // The container as the services tab opens it, then its coefficient-set button.
    void Ouvrir() {
        ASSERT_TRUE(NotesEcrans.AfficherSousVuesServiceClasse);
        NotesEcrans.AfficherSousVuesServiceClasse(hote);
        ASSERT_NE(FicheAffichageDonneesServiceClasse, nullptr);
        EXPECT_EQ(SousVueServiceClasse(), 1);
        QTest::mouseClick(FicheAffichageDonneesServiceClasse->BtnAfficherJeuxCoeff, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(SousVueServiceClasse(), 2);
        ASSERT_NE(FicheAffichageJeuxCoefficients, nullptr);
    }
    TFicheAffichageJeuxCoefficients* E() { return FicheAffichageJeuxCoefficients; }
    // The grid row of a service.
    int LigneDe(uint32_t service) {
        for (size_t i = 0; i < JeuxCoefficientsEcran.Lignes.size(); ++i)
            if (JeuxCoefficientsEcran.Lignes[i].Service == service) return int(i) + 3;
        ADD_FAILURE() << "no row for service " << service;
        return 0;
    }
    int LigneEleve(uint32_t eleve) {
        for (size_t i = 0; i < JeuxCoefficientsEcran.Eleves.size(); ++i)
            if (JeuxCoefficientsEcran.Eleves[i].Eleve == eleve) return int(i) + 1;
        ADD_FAILURE() << "no row for pupil " << eleve;
        return 0;
    }
    static void Cliquer(TVyxStringList* l, int col, int row, bool double_ = false) {
        vcl::TRect r;
        l->RectangleCellule(col, row, r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        if (double_) {
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        } else {
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
        }
        QApplication::processEvents();
    }
    // The set's coefficient record for the subject, 0 when none (1.00 is not stored).
    static TNote CoefficientJeu(uint32_t jeu, uint32_t matiere) {
        struct R {
            uint32_t jeu, matiere;
            TNote valeur = 0;
        } r{jeu, matiere};
        JeuParcourirCoefficientsGenerauxDe(
            jeu,
            [](void* p) {
                auto* x = static_cast<R*>(p);
                if (CoefficientGeneralCourant().Matiere == x->matiere) x->valeur = CoefficientGeneralCourant().Valeur;
                return false;
            },
            &r);
        return r.valeur;
    }
    static uint32_t MatiereDe(uint32_t service) {
        TPositionSauvee p(UniteServices().Table());
        StockageAllerAuRecord(UniteServices().Table(), service);
        return ServiceCourant().Matiere;
    }
    // Creates a set through the button and the one-line dialog.
    void CreerJeu(const char* nom) {
        test::Repondeur<TFicheSaisieChaine> r([nom](TFicheSaisieChaine* f) {
            QTest::keyClicks(f->EditSaisieCommentaire, nom);
            QTest::keyClick(f->EditSaisieCommentaire, Qt::Key_Return);
            QTest::keyClick(f->BtnValider, Qt::Key_Return);
        });
        QTest::mouseClick(E()->BtnCreer, Qt::LeftButton);
        QApplication::processEvents();
    }
    std::vector<std::string> Colonnes() {
        std::vector<std::string> c;
        for (size_t i = 0; i <= JeuxCoefficientsEcran.Jeux.size(); ++i) c.push_back(LibelleColonneJeu(i));
        return c;
    }
};

TEST_F(EcranJeuxCoeff, JeuCreeCoefficientsElevesPuisRelecture) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    // no set: the standard column alone, every pupil under it
    EXPECT_EQ(Colonnes(), (std::vector<std::string>{TraduireCle("TvlJeuCoefficientStandard")}));
    EXPECT_EQ(JeuxCoefficientsEcran.Comptes, (std::vector<uint32_t>{4}));
    EXPECT_TRUE(E()->BtnCreer->isEnabled());
    EXPECT_FALSE(E()->BtnSupprimer->isEnabled());

    // the standard French coefficient typed as 2, before the set: the set starts with a copy
    {
        test::RepondeurSaisie saisie({"2"});
        Cliquer(E()->ListeJeuxCoefficients, 3, LigneDe(FR), true);
    }
    EXPECT_EQ(CoefficientGeneralDuService(0, 0, 1), kNoteUn) << "the current service is not the point here";
    CreerJeu("Latinistes");
    ASSERT_EQ(JeuxCoefficientsEcran.Jeux.size(), 1u);
    const uint32_t jeu = JeuxCoefficientsEcran.Jeux[0];
    EXPECT_EQ(Colonnes()[1], "Latinistes");
    EXPECT_EQ(CoefficientJeu(jeu, francais), EmN(2)) << "a new set copies the class's coefficients";
    // the same name in other letters is refused
    CreerJeu("LATINISTES");
    EXPECT_EQ(JeuxCoefficientsEcran.Jeux.size(), 1u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffJeuxCoefficientsExisteDeja"));

    // Maths weighs 3 in the set; French back to 1.00 removes its record, and the cell differs
    // from the standard 2.00; a text that is no coefficient is refused and changes nothing.
    {
        test::RepondeurSaisie saisie({"3", "1", "abc"});
        Cliquer(E()->ListeJeuxCoefficients, 4, LigneDe(MA), true);
        Cliquer(E()->ListeJeuxCoefficients, 4, LigneDe(FR), true);
        Cliquer(E()->ListeJeuxCoefficients, 4, LigneDe(LAT), true);
    }
    EXPECT_EQ(CoefficientJeu(jeu, MatiereDe(MA)), EmN(3));
    EXPECT_EQ(CoefficientJeu(jeu, francais), 0) << "1.00 is not stored";
    const LigneJeuxCoefficients& lf = JeuxCoefficientsEcran.Lignes[size_t(LigneDe(FR) - 3)];
    EXPECT_EQ(lf.Valeurs, (std::vector<TNote>{EmN(2), kNoteUn}));
    EXPECT_TRUE(lf.Differe[1]);
    EXPECT_FALSE(JeuxCoefficientsEcran.Lignes[size_t(LigneDe(LAT) - 3)].Differe[1]);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], TraduireCle("EcnAffJeuxCoefficientsCoefficientRefuse"));

    // The set's title selected, a double click on A's set puts him in it; with no column
    // selected, B goes to the only set and back.
    Cliquer(E()->ListeJeuxCoefficients, 4, 1);
    EXPECT_EQ(E()->JeuSelectionne, int64_t(jeu));
    EXPECT_TRUE(E()->BtnSupprimer->isEnabled());
    Cliquer(E()->ListeJeuEleve, 1, LigneEleve(A), true);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(A, 1), jeu);
    Cliquer(E()->ListeJeuxCoefficients, 0, 3);
    EXPECT_EQ(E()->JeuSelectionne, -1);
    Cliquer(E()->ListeJeuEleve, 1, LigneEleve(B), true);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(B, 1), jeu);
    Cliquer(E()->ListeJeuEleve, 1, LigneEleve(B), true);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(B, 1), 0u);
    EXPECT_EQ(JeuxCoefficientsEcran.Comptes, (std::vector<uint32_t>{3, 1}));

    // a set with a pupil is kept
    Cliquer(E()->ListeJeuxCoefficients, 4, 1);
    QTest::mouseClick(E()->BtnSupprimer, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2], TraduireCle("EcnAffJeuxCoefficientsSuppressionImpossible"));
    EXPECT_EQ(JeuxCoefficientsEcran.Jeux.size(), 1u);
    test::SauverImage(&fenetre, "JeuxCoefficients-administrateur");

    RelectureEcole relue;
    ASSERT_TRUE(relue.EcrireEtRelire());
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(A, 1), jeu);
    EXPECT_EQ(CoefficientJeu(jeu, MatiereDe(MA)), EmN(3));
    EXPECT_EQ(CoefficientJeu(jeu, francais), 0);
    EXPECT_EQ(LibelleJeuCoefficients(jeu), "Latinistes");
    FermerBase();
}

// A second press on the set's title renames it; a name of another set is refused. Without a
// pupil the set can be deleted after the confirmation; "no" keeps it.
TEST_F(EcranJeuxCoeff, RenommerEtSupprimer) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    CreerJeu("Option");
    CreerJeu("Renfort");
    ASSERT_EQ(Colonnes(), (std::vector<std::string>{TraduireCle("TvlJeuCoefficientStandard"), "Option", "Renfort"}));
    {
        test::Repondeur<TFicheSaisieChaine> r([](TFicheSaisieChaine* f) {
            f->EditSaisieCommentaire->selectAll();
            QTest::keyClicks(f->EditSaisieCommentaire, "Approfondi");
            QTest::keyClick(f->EditSaisieCommentaire, Qt::Key_Return);
            QTest::keyClick(f->BtnValider, Qt::Key_Return);
        });
        Cliquer(E()->ListeJeuxCoefficients, 4, 1);
        Cliquer(E()->ListeJeuxCoefficients, 4, 1);
    }
    EXPECT_EQ(Colonnes(), (std::vector<std::string>{TraduireCle("TvlJeuCoefficientStandard"), "Approfondi", "Renfort"}));
    {
        test::Repondeur<TFicheSaisieChaine> r([](TFicheSaisieChaine* f) {
            f->EditSaisieCommentaire->selectAll();
            QTest::keyClicks(f->EditSaisieCommentaire, "Renfort");
            QTest::keyClick(f->EditSaisieCommentaire, Qt::Key_Return);
            QTest::keyClick(f->BtnValider, Qt::Key_Return);
        });
        Cliquer(E()->ListeJeuxCoefficients, 4, 1);
        Cliquer(E()->ListeJeuxCoefficients, 4, 1);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffJeuxCoefficientsExisteDeja"));
    Cliquer(E()->ListeJeuxCoefficients, 5, 1);
    reponse = vcl::mrNo;
    QTest::mouseClick(E()->BtnSupprimer, Qt::LeftButton);
    EXPECT_EQ(JeuxCoefficientsEcran.Jeux.size(), 2u);
    reponse = vcl::mrYes;
    QTest::mouseClick(E()->BtnSupprimer, Qt::LeftButton);
    EXPECT_EQ(Colonnes(), (std::vector<std::string>{TraduireCle("TvlJeuCoefficientStandard"), "Approfondi"}));
}

// A connected teacher sees the sets but neither creates them nor moves pupils.
TEST_F(EcranJeuxCoeff, ProfesseurConnecteNeChangeRien) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    CreerJeu("Option");
    const uint32_t jeu = JeuxCoefficientsEcran.Jeux.at(0);
    // the fixture's first teacher holds the default teacher's record: the second one connects
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    RafraichirJeuxCoefficients();
    EXPECT_FALSE(E()->BtnCreer->isEnabled());
    EXPECT_FALSE(E()->PanelCommentaire->isVisible());
    Cliquer(E()->ListeJeuEleve, 1, LigneEleve(A), true);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(A, 1), 0u);
    {
        test::RepondeurSaisie saisie({"5"});
        Cliquer(E()->ListeJeuxCoefficients, 4, LigneDe(MA), true);
        EXPECT_EQ(saisie.Reponses(), 0);
    }
    EXPECT_EQ(CoefficientJeu(jeu, MatiereDe(MA)), 0);
    test::SauverImage(&fenetre, "JeuxCoefficients-professeur");
}

} // namespace
} // namespace essai

namespace essai {
namespace {

// The edit menu's command on the pupils selected in the screen: greyed without a set, then the
// choice of a set in the small list attaches them together.
TEST_F(EcranJeuxCoeff, CommandeDuMenuSurLesElevesChoisis) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    const char* kCmd = "CmdChangerJeuCoefficientElevesSelection";
    ASSERT_NE(RegistreCoquille().Commande(kCmd), nullptr);
    Cliquer(E()->ListeJeuEleve, 0, LigneEleve(A));
    EXPECT_FALSE(RegistreCoquille().Active(kCmd)) << "no set yet";
    CreerJeu("Option");
    CreerJeu("Renfort");
    const uint32_t renfort = JeuxCoefficientsEcran.Jeux.at(1);
    Cliquer(E()->ListeJeuEleve, 0, LigneEleve(A));
    vcl::TRect r;
    E()->ListeJeuEleve->RectangleCellule(0, LigneEleve(C), r);
    QTest::mouseClick(E()->ListeJeuEleve->Client(), Qt::LeftButton, Qt::ControlModifier, QPoint(r.Left + 5, r.Top + 5));
    QApplication::processEvents();
    ASSERT_EQ(E()->ElevesSelectionnes().size(), 2u);
    ASSERT_TRUE(RegistreCoquille().Active(kCmd));
    {
        test::Repondeur<TFicheChoixJeuCoefficients> choix([](TFicheChoixJeuCoefficients* f) {
            auto* liste = static_cast<QListWidget*>(f->Liste);
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(2)).center());
        });
        EXPECT_TRUE(RegistreCoquille().Executer(kCmd));
    }
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(A, 1), renfort);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(C, 1), renfort);
    EXPECT_EQ(JeuCoefficientsDeEleveDonne(B, 1), 0u);
    EXPECT_EQ(JeuxCoefficientsEcran.Comptes, (std::vector<uint32_t>{2, 0, 2}));

    // the pupils' name title sorts them by name and keeps A and C selected; the teacher's title
    // sorts the rows by teacher (P1's French and Maths, then P2's Latin)
    Cliquer(E()->ListeJeuEleve, 0, 0);
    std::string ordre;
    for (const EleveJeuxCoefficients& e : JeuxCoefficientsEcran.Eleves) ordre += e.Nom.substr(0, 1);
    EXPECT_EQ(ordre, "ABCD");
    EXPECT_EQ(E()->ElevesSelectionnes(), (std::vector<uint32_t>{A, C}));
    Cliquer(E()->ListeJeuxCoefficients, 2, 0);
    EXPECT_EQ(JeuxCoefficientsEcran.Lignes.back().Service, LAT);
}

} // namespace
} // namespace essai

namespace essai {
namespace {

// A special period (a mock oral) offers only the classes of its levels: none before a level is
// linked, and the screen says so; then 3A, whose standard column bears the period's name.
TEST_F(EcranJeuxCoeff, PeriodeSpecialeSelonSesNiveaux) {
    ASSERT_TRUE(CreerPeriode("Oral blanc", 0, true));
    const uint32_t periode = NumeroCourant(UnitePeriodes());
    AffichagePeriodes.Selection.Periode = periode;
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    EXPECT_EQ(E()->ComboClasse->count(), 0);
    EXPECT_TRUE(E()->LabelAucuneDonnee->isVisible());
    EXPECT_FALSE(E()->PanelAffichageJeuxCoefficients->isVisible());
    EXPECT_FALSE(E()->BtnCreer->isEnabled());

    ASSERT_TRUE(NiveauxCreer("ORAUX", true));
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ASSERT_TRUE(RelationPeriodeNiveauCreer(periode, niveau));
    RafraichirJeuxCoefficients();
    ASSERT_EQ(E()->ComboClasse->count(), 1);
    EXPECT_FALSE(E()->LabelAucuneDonnee->isVisible());
    EXPECT_TRUE(E()->LabelClasse->isVisible());
    EXPECT_EQ(E()->LabelTitreJeuxCoefficients->Caption(), TraduireCle("EcnAffJeuxCoefficientsDefinitionJeu"));
    EXPECT_EQ(Colonnes(), (std::vector<std::string>{"Oral blanc"}));
    CreerJeu("Oral");
    ASSERT_EQ(JeuxCoefficientsEcran.Jeux.size(), 1u);
    EXPECT_EQ(JeuxCoefficientsEcran.Periode, periode);
    test::SauverImage(&fenetre, "JeuxCoefficients-periode-speciale");
}

} // namespace
} // namespace essai
