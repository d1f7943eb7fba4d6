// The first notebook entry of a new base: the empty base made with the construction assistant from
// the start screen, by the supervisor; its timetable (a teacher, a class, a subject and one weekly
// course) put in through the tables, the timetable import not being built. The notebook tab opens
// although the base holds no entry yet, the entry screen writes the first one with the keys and the
// mouse, and the base saved and opened again holds it. Picture: cahier-premiere-entree-superviseur.png.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>

#include "Artefacts.h"
#include "CahierSaisieEssai.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "app/FicheMenus.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/BoutonsGeneraux.h"
#include "controls/Ecran.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "admin/settings/ParametresGeneraux.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

using namespace essai_cahier;

class CahierPremiereEntree : public essai_coquille::FenetreEssai {
protected:
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    ::essai::GardeCrochet<HorlogeFichierBase> horloge{HorlogeBase};
    ::essai::GardeCrochet<EtatSaisieCahier> etat{EtatCahier()};
    ::essai::ConnexionEssai connexion;

    std::string Chemin() const { return dossier.path().toStdString() + "/Neuve.TVL"; }
    bool BoutonCahierVisible() {
        f->MettreAJourBoutonsOnglets();
        return f->BoutonsGeneraux->Bouton(kOngletCahierDeTexte).Visible();
    }
};

TEST_F(CahierPremiereEntree, UneBaseNeuveRecoitSaPremiereEntree) {
    HorlogeBase.Maintenant = [] { return EncoderDate(2026, 12, 15) + 0.4; };
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    OuvrirFenetre(1280, 800);
    CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(Chemin());
    };
    // the assistant's empty base, the settings it asks for closed as they come
    test::Repondeur<TFicheAssistantConstructionBase> assistant([](TFicheAssistantConstructionBase* a) {
        QTest::mouseClick(a->RBConstructionBaseVide, Qt::LeftButton, {}, QPoint(8, a->RBConstructionBaseVide->height() / 2));
        QTest::mouseClick(a->BtnConstruire, Qt::LeftButton);
    });
    test::Repondeur<TFicheParamGeneraux> parametres([](TFicheParamGeneraux* d) { QTest::mouseClick(d->BtnFermer, Qt::LeftButton); });
    QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(BaseChargee());
    ASSERT_EQ(CahiersDeTexteCompter(), 0u);
    // no course yet: nothing to write about
    EXPECT_FALSE(BoutonCahierVisible());

    ASSERT_TRUE(CreerProfesseur("DURAND", "Marie"));
    const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerClasse("6C"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerMatiere("Histoire", "HG", 0, 0x00C08040, false));
    const uint32_t matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
    Cours r{};
    r.Classe = classe;
    r.Matiere = matiere;
    r.Place = 1; // Monday, second hour
    r.Duree = 1;
    r.Quinzaine = 2;
    for (int32_t w = 1; w <= 52; ++w) r.Semaines.Ajouter(w);
    ASSERT_TRUE(CoursCreer(r));
    const uint32_t cours = CoursNumeroCourant();
    ASSERT_TRUE(CreerRelationCoursProfesseur(cours, professeur));
    const int32_t semaine = SemaineCompleteCahier();
    ASSERT_GT(semaine, 0);

    // the notebook opens on a base without a single entry
    ASSERT_TRUE(BoutonCahierVisible());
    ASSERT_TRUE(f->BoutonsGeneraux != nullptr);
    SelectionnerOnglet(kOngletCahierDeTexte, kPageCahierSaisie);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(OngletCourant, kOngletCahierDeTexte);
    ASSERT_NE(S(), nullptr);
    EXPECT_EQ(S()->ProfesseurAffiche(), professeur);
    ASSERT_NO_FATAL_FAILURE(TaperDate(semaine));
    ASSERT_NO_FATAL_FAILURE(CliquerCours(cours));
    ASSERT_NO_FATAL_FAILURE(TaperTitre("Premier cours"));
    EXPECT_EQ(TitreEnBase(cours, semaine), "Premier cours");
    f->grab().save(::essai::DossierArtefacts() + "/cahier-premiere-entree-superviseur.png", "PNG");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    ASSERT_TRUE(OuvrirBase(Chemin(), false));
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(CahiersDeTexteCompter(), 1u);
    EXPECT_EQ(TitreEnBase(cours, semaine), "Premier cours");
}

} // namespace
} // namespace tvl
