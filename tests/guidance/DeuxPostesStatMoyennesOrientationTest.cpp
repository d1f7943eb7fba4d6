// Two real stations of a shared base: this one shows the averages observed by orientation of a level
// whose ten pupils are marked in French and nobody is decided (the step's message); the other
// station, a separate process, enters the council's decision of the ten pupils in one bracket. Once
// this station takes the changes in, the view shows the 2GT column with French's lowest, average and
// highest of the ten, as computed alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "guidance/EcnAffStatMoyenneOrientation.h"
#include "guidance/HoteStatOrientation.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {
namespace {

// Fixture for one scenario played by two processes on one base in a temporary directory. A fatal
// failure in SetUp skips the test body, yet TearDown still runs, so each step there has to cope
// with a base or a view that was never opened.
class DeuxPostesStatMoyennesOrientation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
        // An ASSERT inside a called function only leaves that function; the macro makes SetUp stop
        // as well when the opening fails.
        ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    }
    void TearDown() override {
        // The view is closed before its host widget is destroyed, and both go before the base they
        // read is closed.
        FermerStatMoyennesOrientation();
        hote.reset();
        // The selection is global to the process and would otherwise carry over into the next
        // test.
        SelectionRessources.Reinitialiser();
        poste.Fermer();
        EXPECT_EQ(autre.Demander("fermer"), "ok");
    }
    // Takes the other station's changes in by locking the base and releasing it at once, with no
    // write in between. The release runs only if the lock was obtained; the events then processed
    // let the view refresh.
    static void PrendreChangements() {
        if (ReseauVerrouillerBase(true, 1))
            ReseauDeverrouillerBase(false);
        QApplication::processEvents();
    }

    QTemporaryDir dossier;
    // Initialised from dossier, so it must stay declared after it. Members are destroyed in
    // reverse order, which removes the directory last.
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre{TVL_STATION_TABLES};
    ::essai::GardeCrochet<EtatAffichagePeriodes> periodes{AffichagePeriodes};
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    test::PosteBasePartagee poste;
    // Held by pointer so that TearDown can destroy it before the base is closed.
    std::unique_ptr<QWidget> hote = std::make_unique<QWidget>();
};

TEST_F(DeuxPostesStatMoyennesOrientation, DixDecisionsArriventDansLaVue) {
    // the school year of three trimesters
    CalendrierBase c;
    c.PremierJour = 45900;
    c.DernierJour = 46200;
    c.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    EcrireCalendrier(c);
    const uint32_t niveau = CreerNiveauModifiable("ORIENTSM");
    ASSERT_NE(niveau, 0u);
    ASSERT_TRUE(CreerClasse("3SM"));
    // A creation leaves its record current, so the number is read here, before another class could
    // become the current one.
    const uint32_t classe = NumeroCourant(UniteClasses());
    // The level is written only if the creation did not already give it to the class.
    if (ClasseCourante().Niveau != niveau) {
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
    }
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 1));
    CreerRelationsPeriodeClassePourClasse(classe);
    ASSERT_TRUE(OrientationsCreer("2GT", 1));
    ASSERT_TRUE(MetaMatieresCreer("FRSM", "FRSM", 1));
    ASSERT_TRUE(CreerMatiere("Francais", "FRA", NumeroCourant(UniteMetaMatieres()), 0, false));
    const uint32_t francais = NumeroCourant(UniteMatieres());
    ASSERT_TRUE(CreerProfesseur("PROFSM", "P"));
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = francais;
    s.Classe = classe;
    s.Professeur = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const uint32_t service = NumeroCourant(UniteServices());
    const double debut = PremiereDateAnneeRelations();
    ASSERT_TRUE(CreerDevoir(service, kNoteUn, false, debut + 20, false, false, "", kNoteVingt, false, {{service, kPeriodeT1, 0}}));
    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
    std::vector<std::string> noms;
    std::vector<uint32_t> eleves;
    for (int i = 0; i < 10; ++i) {
        noms.push_back("ELEVESM" + std::to_string(i));
        ASSERT_TRUE(CreerEleve(noms.back(), "Paul", classe, 40000));
        // placed in the class for the year by its creation
        eleves.push_back(NumeroCourant(UniteEleves()));
        // A mark keeps its whole units above the low eight bits: pupil 0 gets 8 << 8 = 2048, pupil
        // 9 gets 17 << 8 = 4352. The ten marks all differ, so lowest and highest are unambiguous.
        ASSERT_TRUE(NoteDEleveCreer(TNote((8 + i) << 8), eleves.back(), devoir, true));
    }
    // The order sent later names these pupils and 2GT, all created here, so the other station must
    // know them first.
    ASSERT_EQ(autre.Demander("synchro"), "ok");

    hote->resize(1024, 700);
    hote->show();
    AfficherStatMoyennesOrientation(hote.get());
    TFicheStatMoyenneOrientation* f = FicheStatMoyenneOrientation;
    ASSERT_NE(f, nullptr);
    // The combo's index is the position in Niveaux; the check that follows keeps the end position
    // from being used as one.
    const auto n = std::find(f->Niveaux.begin(), f->Niveaux.end(), niveau);
    ASSERT_NE(n, f->Niveaux.end());
    f->ComboNiveau->setCurrentIndex(int(n - f->Niveaux.begin()));
    // The handler is called directly because Qt signals no index change when the index chosen is
    // already the current one.
    f->ComboNiveauChange(f->ComboNiveau->currentIndex());
    const auto g = std::find(f->Genres.begin(), f->Genres.end(), kGenreDecisionConseil);
    ASSERT_NE(g, f->Genres.end());
    f->ComboGenreOrientation->setCurrentIndex(int(g - f->Genres.begin()));
    f->ComboGenreOrientationChange(f->ComboGenreOrientation->currentIndex());
    f->ComboOrdonnee->setCurrentIndex(0);
    f->ComboOrdonneeChange(0);
    EXPECT_TRUE(f->Stat.Orientations.empty());
    EXPECT_EQ(f->LabelListes->Caption(), TraduireCle("EcnAffStatMoyenneOrientationPasDeDecision"));

    // Gives "decision_orientation 2GT ELEVESM0 ELEVESM1" and so on up to ELEVESM9, one order for
    // all ten pupils.
    std::string ordre = "decision_orientation 2GT";
    for (const std::string& nom : noms)
        ordre += " " + nom;
    ASSERT_EQ(autre.Demander(ordre), "ok");
    // not yet taken in: the view still shows none
    QApplication::processEvents();
    EXPECT_TRUE(FicheStatMoyenneOrientation->Stat.Orientations.empty());
    PrendreChangements();
    // The form is read again from the global, so the checks bear on the one shown after the
    // refresh.
    f = FicheStatMoyenneOrientation;
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->CodesOrientations(), std::vector<std::string>{"2GT"});
    // Fatal, since the row at index 0 is read next.
    ASSERT_EQ(f->Stat.Lignes.size(), 1u);
    const LigneStatMoyennes& l = f->Stat.Lignes[0];
    EXPECT_EQ(l.Nom, "Francais");
    std::vector<TNote> seules;
    // Each pupil's yearly average is computed without the view, giving the expected extremes
    // independently of its statistics.
    for (uint32_t e : eleves)
        seules.push_back(MoyennesEleveServiceAnnee(ContexteCalculDuGenre(1), e, service, 0, classe).Ponderee);
    // Index 0 is the 2GT column, the only one.
    EXPECT_EQ(l.Basse[0], *std::min_element(seules.begin(), seules.end()));
    EXPECT_EQ(l.Haute[0], *std::max_element(seules.begin(), seules.end()));
    // With a single mark each, a pupil's average is that mark, so the extremes must read as 8 and
    // 17.
    EXPECT_EQ(NoteEnTexte(l.Basse[0], false, false), NoteEnTexte(TNote(8 << 8), false, false));
    EXPECT_EQ(NoteEnTexte(l.Haute[0], false, false), NoteEnTexte(TNote(17 << 8), false, false));
    EXPECT_TRUE(f->ListeMoyennes->isVisible());
    // Lets pending layout and painting finish before the image is saved.
    QApplication::processEvents();
    test::SauverImage(hote.get(), "deux-postes-stat-moyennes-orientation-secretaire");
}

} // namespace
} // namespace tvl
