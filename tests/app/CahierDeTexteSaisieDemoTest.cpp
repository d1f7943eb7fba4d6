// The notebook entry screen in the running program on the demonstration base, reached by the notebook
// tab's button: the secretary writes a title per teacher and per class, the French teacher writes his
// own and only reads per class; a title of blanks writes nothing. The titles are read again after the
// base is saved and opened anew. Pictures: cahier-saisie-<user>-<page>.png.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTest>
#include <cstdio>
#include <optional>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "CahierSaisieEssai.h"
#include "CoursDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "admin/MotDePasse.h"
#include "basefile/OuvertureBase.h"
#include "ProfesseursEssai.h"
#include "app/FicheMenus.h"
#include "controls/EcnBlocs.h"
#include "controls/JourneeCours.h"
#include "controls/TvlGrille.h"
#include "foundation/DateHeure.h"
#include "homework/CahierDeTexte.h"
#include "homework/SaisieCahier.h"
#include "marks/ConnexionNotes.h"
#include "platform/windows/CodePages.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlJoursFeries.h"
#include "tables/viescolaire/PlacesHoraires.h"

namespace tvl {
namespace {

using namespace essai_cahier;

// The French lesson of the demonstration (Monday at eight) and its teacher.
constexpr int32_t kIdentFrancaisCahier = 101;
constexpr uint32_t kProfesseurFrancaisCahier = 2;
constexpr int kProfSaisirCahierSaisie = 39, kProfConsulterCahierSaisie = 40;

class CahierSaisieDemo : public essai_demo::FenetreSurDemo {
public:
    // after the teacher's entry every base opened asks the teacher: the next test's asks nobody
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
    uint32_t francais = 0, classeFrancais = 0;
    int32_t semaine = 0;

    void Preparer() {
        francais = essai_demo::CoursDIdent(kIdentFrancaisCahier);
        ASSERT_NE(francais, 0u);
        {
            TPositionSauvee p(UniteCours().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), francais));
            classeFrancais = CoursCourant().Classe;
        }
        semaine = SemaineCompleteCahier();
        ASSERT_GT(semaine, 0);
    }
    void Photo(const std::string& nom) { f->grab().save(essai::DossierArtefacts() + "/cahier-saisie-" + QString::fromStdString(nom) + ".png", "PNG"); }
    static void Enregistrer() {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
    }
    static std::string NomProfesseur(uint32_t p) {
        TPositionSauvee position(UniteProfesseurs().Table());
        return StockageAllerAuRecord(UniteProfesseurs().Table(), p) ? ProfesseurCourant().Nom.Texte() : std::string();
    }
    static std::string NomClasse(uint32_t c) {
        TPositionSauvee position(UniteClasses().Table());
        return StockageAllerAuRecord(UniteClasses().Table(), c) ? ClasseCourante().Nom.Texte() : std::string();
    }
};

TEST_F(CahierSaisieDemo, LeSecretaireEcritParProfesseurEtParClasse) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NE(S(), nullptr);
    EXPECT_FALSE(S()->ParClasse());

    // per teacher: the French teacher chosen, the Monday typed, his lesson clicked
    ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomProfesseur(kProfesseurFrancaisCahier)));
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    // blanks only: no entry
    ASSERT_NO_FATAL_FAILURE(TaperTitre("    "));
    EXPECT_FALSE(TitreEnBase(francais, semaine));
    EXPECT_EQ(S()->CahierAffiche(), 0u);
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Conjugaison"));
    EXPECT_EQ(TitreEnBase(francais, semaine), "Conjugaison");
    Photo("secretaire-par-professeur");

    // per class: the lesson's class, the same week, the lesson's title shown and changed
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisieParClasse));
    ASSERT_NE(S(), nullptr);
    ASSERT_TRUE(S()->ParClasse());
    ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomClasse(classeFrancais)));
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    EXPECT_EQ(S()->EditTitre->text().toStdString(), "Conjugaison");
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Conjugaison : le passe simple"));
    Photo("secretaire-par-classe");

    Enregistrer();
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(TitreEnBase(francais, semaine), "Conjugaison : le passe simple");
    EXPECT_EQ(CahiersDeTexteCompter(), 1u);
}

// The French teacher in teacher mode: his own lessons, no teacher to choose; per class he reads the
// class's notebook and writes nothing there.
TEST_F(CahierSaisieDemo, LeProfesseurEcritSonCahierEtLitCeluiDeLaClasse) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(kProfesseurFrancaisCahier, "Cahier complet",
                                                {kProfSaisirCahierSaisie, kProfConsulterCahierSaisie}));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    Enregistrer();
    ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseurFrancaisCahier));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseurFrancaisCahier, ""));
    ASSERT_EQ(ProfesseurConnecte, kProfesseurFrancaisCahier);

    ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
    ASSERT_NE(S(), nullptr);
    EXPECT_FALSE(S()->PanelNomProfesseur->isVisible());
    EXPECT_EQ(S()->ProfesseurAffiche(), kProfesseurFrancaisCahier);
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Lecture du chapitre 2"));
    EXPECT_EQ(TitreEnBase(francais, semaine), "Lecture du chapitre 2");
    Photo("professeur-francais-par-professeur");

    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisieParClasse));
    ASSERT_TRUE(S() && S()->ParClasse());
    ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomClasse(classeFrancais)));
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    EXPECT_EQ(S()->EditTitre->text().toStdString(), "Lecture du chapitre 2");
    EXPECT_FALSE(S()->PanelDetailCDT->isEnabled());
    Photo("professeur-francais-par-classe");

    Enregistrer();
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseurFrancaisCahier, ""));
    EXPECT_EQ(TitreEnBase(francais, semaine), "Lecture du chapitre 2");
}

} // namespace
} // namespace tvl
