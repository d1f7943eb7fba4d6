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
#include "CoursDemoEssai.h"
#include "FenetreDemoEssai.h"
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

// The French lesson of the demonstration (Monday at eight) and its teacher.
constexpr int32_t kIdentFrancaisCahier = 101;
constexpr uint32_t kProfesseurFrancaisCahier = 2;
constexpr int kProfSaisirCahierSaisie = 39, kProfConsulterCahierSaisie = 40;

double JourSemaineCahier(int32_t semaine, int jour) {
    return ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille(), semaine));
}

// The first week of the year whose five weekdays are school days.
int32_t SemaineCompleteCahier() {
    const CalendrierBase c = LireCalendrier();
    for (int32_t s = 1; s <= 52; ++s) {
        bool complete = true;
        for (int j = 0; j < 5; ++j) {
            const double d = JourSemaineCahier(s, j);
            complete = complete && d >= c.PremierJour && d <= c.DernierJour && !EstJourFerie(d);
        }
        if (complete) return s;
    }
    return 0;
}

TypeDomaineHebdomadaire SemaineSeuleCahier(int32_t semaine) {
    TypeDomaineHebdomadaire d{};
    d.Ajouter(semaine);
    return d;
}

// The title of the lesson's entry of that week as the base holds it; none without an entry.
std::optional<std::string> TitreEnBase(uint32_t cours, int32_t semaine) {
    if (!CahierDeTexteExiste(cours, SemaineSeuleCahier(semaine))) return std::nullopt;
    return CahierDeTexteCourant().Titre.Texte();
}

class CahierSaisieDemo : public essai_demo::FenetreSurDemo {
public:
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
    static TFicheAffSaisieCahier* S() { return FicheSaisieCahier(); }
    static void CliquerPage(int page) {
        QTabBar* barre = FicheCahierDeTexte()->OngletCahierDeTexte->tabBar();
        ASSERT_TRUE(barre->isTabVisible(page));
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The combo's item beginning with that text reached with the arrow keys.
    static void ChoisirDansCombo(const std::string& debut) {
        QComboBox* c = S()->CBChoixCombo;
        ASSERT_TRUE(c->isVisible());
        const int cible = c->findText(win::ToQString(debut), Qt::MatchStartsWith);
        ASSERT_GE(cible, 0) << debut;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = c->currentIndex(); i < cible; ++i) QTest::keyClick(c, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(c->currentIndex(), cible);
    }
    // The Monday of the test's week typed into the date picker.
    void TaperDate() {
        int32_t a = 0, m = 0, j = 0;
        DecoderDate(JourSemaineCahier(semaine, 0), a, m, j);
        char texte[16];
        std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", int(j), int(m), int(a));
        vcl::TDateTimePicker* d = S()->SaisieDate;
        QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(10, d->height() / 2));
        QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d, texte);
        QTest::keyClick(d, Qt::Key_Return);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(S()->SemaineChoisie(), semaine);
    }
    // A click on the block of the course in the week grid.
    static void CliquerCours(uint32_t cours) {
        TGrilleZoom* g = S()->GrilleVyxProf.get();
        ASSERT_TRUE(g);
        for (int32_t i = 0; i < g->NombreJournees(); ++i)
            for (const auto& b : g->Journee(i)->Blocs())
                if (b->PositionCours(cours) > 0 && b->Forme()) {
                    QTest::mouseClick(b->Forme(), Qt::LeftButton, {}, QPoint(b->Forme()->width() / 2, b->Forme()->height() / 2));
                    essai_coquille::TournerJusquAOisivete();
                    return;
                }
        FAIL() << "no block of course " << cours;
    }
    static void TaperTitre(const std::string& texte) {
        vcl::TCustomEdit* t = S()->EditTitre;
        ASSERT_TRUE(t->isEnabled());
        QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(10, t->height() / 2));
        t->selectAll();
        QTest::keyClicks(t, QString::fromStdString(texte));
        QTest::keyClick(t, Qt::Key_Return);
        essai_coquille::TournerJusquAOisivete();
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
    ASSERT_NO_FATAL_FAILURE(TaperDate());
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
    ASSERT_NO_FATAL_FAILURE(TaperDate());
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
    ASSERT_NO_FATAL_FAILURE(TaperDate());
    ASSERT_NO_FATAL_FAILURE(CliquerCours(francais));
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Lecture du chapitre 2"));
    EXPECT_EQ(TitreEnBase(francais, semaine), "Lecture du chapitre 2");
    Photo("professeur-francais-par-professeur");

    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisieParClasse));
    ASSERT_TRUE(S() && S()->ParClasse());
    ASSERT_NO_FATAL_FAILURE(ChoisirDansCombo(NomClasse(classeFrancais)));
    ASSERT_NO_FATAL_FAILURE(TaperDate());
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
