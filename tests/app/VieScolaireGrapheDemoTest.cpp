// A pupil's school-life summary of the results graphs in the real program on the demonstration
// base: an office user made on the users screen with every right gets the window for the pupil
// selected, closed with the mouse; one whose group has the absences box unticked gets none.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "objectdb/Traduction.h"
#include "results/graphs/FicheAbsRetEleve.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl::essai_demo {
namespace {
namespace vie_scolaire_graphe_demo {

constexpr ::essai::CompteEssai kBureauVieScolaire{"VS", "VIESCO"};
constexpr ::essai::CompteEssai kBureauSansAbsences{"SA", "SANSABS"};

// GoogleTest builds a new fixture object for each test, so the two guards on the login globals
// live exactly as long as one test.
class VieScolaireGrapheDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

    // The order matters: the users screen writes the profiles file, the login reads that same
    // file, and the main window opens only once the user is logged in. A failed ASSERT leaves this
    // method alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void OuvrirBureau(::essai::CompteEssai compte, const char* nom, std::vector<essai_comptes::DroitDecoche> decoches) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{compte, nom, "Bureau", decoches, {}}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(compte, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // The base's first pupil with absences, lateness or punishments in the period shown (else its
    // first pupil), the only pupil selected.
    static uint32_t ChoisirPremierEleve() {
        const SelectionPeriode& p = AffichagePeriodes.Selection;
        // Positions count from 1. This is the fallback when no pupil has anything to show, and it
        // stays 0 when there are no pupils at all, which both tests check.
        uint32_t eleve = NumeroALaPosition(UniteEleves(), 1, 0);
        for (uint32_t i = 1;; ++i) {
            const uint32_t e = NumeroALaPosition(UniteEleves(), i, 0);
            if (e == 0) break;
            const RecapVieScolaireEleve r = CalculerRecapVieScolaireEleve(e, p.DateDebut, p.DateFin);
            // One event of any kind is enough: 0 absences, 1 lateness and 0 punishments give 1,
            // and the search stops there.
            if (r.Absences + r.Retards + r.Punitions > 0) {
                eleve = e;
                break;
            }
        }
        SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve});
        return eleve;
    }
};

TEST_F(VieScolaireGrapheDemo, BureauAvecLeDroitDesAbsences) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kBureauVieScolaire, "Bureau vie scolaire", {}));
    ASSERT_TRUE(AdministrationEcrans.AutoriseAccesAbsencesEleve());
    const uint32_t eleve = ChoisirPremierEleve();
    ASSERT_NE(eleve, 0u);
    const auto e = LireEnregistrement<Eleve>(eleve);
    ASSERT_TRUE(e);
    std::string titre;
    // Queued before the opening call, which blocks until the window closes: the lambda runs inside
    // that call's event loop, and its click is what lets the call return. An ASSERT failing in it
    // leaves only the lambda, and the empty title then fails the comparison below.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FicheAbsRetEleve, nullptr);
        titre = FicheAbsRetEleve->Caption();
        FicheAbsRetEleve->grab().save(::essai::DossierArtefacts() + "/vie-scolaire-demo-bureau.png");
        QTest::mouseClick(FicheAbsRetEleve->BtnFermer, Qt::LeftButton);
    });
    EXPECT_EQ(OuvrirRecapitulatifVieScolaire(), vcl::mrOk);
    // Without a first name the surname stands alone, so the expected title has no doubled space.
    const std::string nom = e->Prenom.Texte().empty() ? e->Nom.Texte() : e->Prenom.Texte() + " " + e->Nom.Texte();
    // The literal is cut after \xE9 because the following "c" is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_EQ(titre, TraduireCle("EcnAbsRetEleveR\xE9"
                                 "capitulatifVieSco") +
                         " " + nom);
    LibererFichesOuvertes();
    EXPECT_EQ(FicheAbsRetEleve, nullptr);
}

TEST_F(VieScolaireGrapheDemo, BureauSansLeDroitDesAbsencesRefuse) {
    using essai_comptes::DroitDecoche;
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kBureauSansAbsences, "Bureau sans absences",
                                         {{"GBAbsence", "SBAccesAbsences", Droit::SBAccesAbsences}}));
    ASSERT_FALSE(AdministrationEcrans.AutoriseAccesAbsencesEleve());
    // A pupil is selected all the same, so the refusal below can't come from an empty selection.
    ASSERT_NE(ChoisirPremierEleve(), 0u);
    EXPECT_EQ(OuvrirRecapitulatifVieScolaire(), vcl::mrCancel);
    EXPECT_EQ(FicheAbsRetEleve, nullptr) << "no window for him";
}

} // namespace vie_scolaire_graphe_demo
} // namespace
} // namespace tvl::essai_demo
