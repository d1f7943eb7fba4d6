// What two head teachers' files bring of their pupils' guidance when merged into the demo base: the
// supervisor, on the profiles screen, makes one profile that opens guidance to the offline
// application and one that opens only the offline application, and gives each to a teacher in the
// teachers' list. Each teacher is then head teacher of a class whose pupil has a comment and a
// request; their files are generated, the school changes both, the files are merged: the first
// teacher's comment and request come back, the second's leave the school's. Saved and read again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QTest>
#include <optional>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "ProfesseursEssai.h"
#include "admin/profiles/AutorisationsProfesseurs.h"
#include "admin/profiles/LignesAutorisationsProf.h"
#include "basefile/ChargementBase.h"
#include "basefile/FichierBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatEcransImpression.h"
#include "controls/ImportsPourEcrans.h"
#include "foundation/LongSet.h"
#include "people/FicheDonnees.h"
#include "people/FichiersNotesProfesseurs.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/TvlCommentaireOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {
namespace {
namespace orientations_fichier_professeur_demo {

// The guidance consultation row of the profiles screen and its place in the offline block.
constexpr int kGenreConsulterOrientations = 12;
constexpr int kHorsLigneOrientations = 2;

class OrientationsFichierProfesseurDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<ImportsPourEcrans> imports_{ImportsEcrans};
    void TearDown() override {
        LectureFichierProfesseur = false;
        ReinitialiserProfesseurConnecte();
        FinaliserFichiersNotesProfesseurs();
        FenetreSurDemo::TearDown();
    }
};

AutorisationProfesseur Profil(uint32_t profil) {
    TPositionSauvee position(UniteAutorisationsProf().Table());
    StockageAllerAuRecord(UniteAutorisationsProf().Table(), profil);
    return AutorisationProfCourante();
}

// On the profiles screen, for the profile shown: the offline application's box ticked, then the
// guidance row's box of its column clicked when `orientation` asks for it (its topic unfolded first).
::testing::AssertionResult HorsLigneALEcran(bool orientation) {
    TFicheAffichageAutorisationProf* e = FicheAutorisationsProfesseurs();
    if (!e || e->ProfilCourant == 0)
        return ::testing::AssertionFailure() << "no profile shown";
    if (!e->CBAutorisationDravo->isChecked()) {
        QTest::mouseClick(e->CBAutorisationDravo, Qt::LeftButton);
        QApplication::processEvents();
    }
    if (!orientation)
        return ::testing::AssertionSuccess();
    return ::essai::CliquerCaseProfilALEcran(kGenreConsulterOrientations, "ColAutDravo");
}

// A pupil in a class over the year, of another class than `sauf`; 0 when none.
uint32_t EleveDUneClasse(uint32_t sauf, uint32_t& classe) {
    const double debut = PremiereDateAnneeRelations();
    TTableStockage* t = UniteEleves().Table();
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1)) {
        const uint32_t eleve = StockageNumeroRecordCourant(t);
        classe = LireClasseEleveEntreDates(eleve, debut, debut + 364);
        if (classe != 0 && classe != sauf)
            return eleve;
    }
    classe = 0;
    return 0;
}

// The pupil's request of the family's first rank and its comment, as the base holds them.
struct Orientations {
    std::string Commentaire;
    uint32_t Orientation = 0;
};
Orientations Lire(uint32_t eleve) {
    Orientations o;
    TPositionSauvee q(UniteOrientationsEleve().Table());
    if (!OrientationsEleveTrouver(eleve, 1, 1))
        return o;
    o.Orientation = OrientationEleveCourante().Orientation;
    TPositionSauvee p(UniteCommentairesOrientation().Table());
    if (StockageAllerAuRecord(UniteCommentairesOrientation().Table(), OrientationEleveCourante().Commentaire))
        CommentaireOrientationTexte(true, o.Commentaire);
    return o;
}

void Changer(uint32_t eleve, uint32_t commentaire, const std::string& texte, uint32_t orientation) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteCommentairesOrientation().Table(), commentaire));
    CommentaireOrientation c = CommentaireOrientationCourant();
    c.Texte.Affecter(texte);
    ASSERT_TRUE(CommentairesOrientationModifier(c));
    ASSERT_TRUE(OrientationsEleveTrouver(eleve, 1, 1));
    OrientationEleve e = OrientationEleveCourante();
    e.Orientation = orientation;
    ASSERT_TRUE(ModifierOrientationEleve(e));
}

TEST_F(OrientationsFichierProfesseurDemo, SeulLeProfilQuiOuvreLOrientationRapporteSesEleves) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    const uint32_t avec = 2, sans = 3;

    // the supervisor makes the two profiles on the profiles screen
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
    const uint32_t profilAvec = ::essai::CreerProfilALEcran("Orientation hors ligne");
    ASSERT_NE(profilAvec, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_TRUE(HorsLigneALEcran(true));
    test::SauverImage(f, "profil-orientation-hors-ligne-superviseur");
    const uint32_t profilSans = ::essai::CreerProfilALEcran("Hors ligne seul");
    ASSERT_NE(profilSans, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_TRUE(HorsLigneALEcran(false));
    test::SauverImage(f, "profil-hors-ligne-seul-superviseur");
    EXPECT_EQ(Profil(profilAvec).HorsLigne[0], 1);
    EXPECT_EQ(Profil(profilAvec).HorsLigne[kHorsLigneOrientations], 1);
    EXPECT_EQ(Profil(profilSans).HorsLigne[0], 1);
    EXPECT_EQ(Profil(profilSans).HorsLigne[kHorsLigneOrientations], 0);
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(avec, profilAvec));
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(sans, profilSans));

    // each teacher head teacher of a class, whose pupil has a comment and a request
    uint32_t classeAvec = 0, classeSans = 0;
    const uint32_t eleveAvec = EleveDUneClasse(0, classeAvec);
    const uint32_t eleveSans = EleveDUneClasse(classeAvec, classeSans);
    ASSERT_NE(eleveAvec, 0u);
    ASSERT_NE(eleveSans, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classeAvec));
    ModifierProfsPrincipauxClasse(avec, 0);
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classeSans));
    ModifierProfsPrincipauxClasse(sans, 0);
    ASSERT_TRUE(OrientationsCreer("ZPROF", 1));
    const uint32_t duProfesseur = NumeroCourant(UniteOrientations());
    ASSERT_TRUE(OrientationsCreer("ZECOLE", 1));
    const uint32_t deLEcole = NumeroCourant(UniteOrientations());
    uint32_t commentaires[2] = {};
    const uint32_t eleves[2] = {eleveAvec, eleveSans};
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(CommentairesOrientationCreer("ecrit par le professeur", eleves[k]));
        commentaires[k] = NumeroCourant(UniteCommentairesOrientation());
        ASSERT_TRUE(OrientationsEleveTrouver(eleves[k], 1, 1) || CreerOrientationEleve(eleves[k], 1, 1, 2));
        OrientationEleve e = OrientationEleveCourante();
        e.Orientation = duProfesseur;
        e.Commentaire = commentaires[k];
        ASSERT_TRUE(ModifierOrientationEleve(e));
    }
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_FALSE(BaseModifiee()) << essai_coquille::MessagesVus(messages);

    // each teacher's file generated in a folder of its own
    std::string fichiers[2];
    const uint32_t professeurs[2] = {avec, sans};
    for (int k = 0; k < 2; ++k) {
        const QString sous = dossier.filePath("professeur" + QString::number(k));
        ASSERT_TRUE(QDir().mkpath(sous));
        ImportsEcrans.ChoisirDossier = [sous](const std::string&, const LongSet&, bool, bool&, std::string&) {
            return sous.toStdString();
        };
        LongSet e;
        LongSetInitialiser(e);
        LongSetAjouter(professeurs[k], e);
        GenererFichiersProfesseurs(e, false);
        LongSetLiberer(e);
        const QStringList dvr = QDir(sous).entryList({"*.dvr"}, QDir::Files);
        ASSERT_EQ(dvr.size(), 1) << essai_coquille::MessagesVus(messages);
        // the program's paths are in its code page
        fichiers[k] = win::FromQString(QDir(sous).filePath(dvr.front()));
    }

    // the school changes both comments and requests, then merges the two files
    for (int k = 0; k < 2; ++k)
        ASSERT_NO_FATAL_FAILURE(Changer(eleves[k], commentaires[k], "ecrit par l'ecole", deLEcole));
    messages.clear();
    for (const std::string& chemin : fichiers) {
        SCOPED_TRACE(chemin);
        LectureFichierProfesseur = true;
        const bool lu = LireFichierBase(chemin);
        LectureFichierProfesseur = false;
        ASSERT_TRUE(lu) << essai_coquille::MessagesVus(messages);
        EXPECT_FALSE(EchecChargement);
    }
    ReinitialiserProfesseurConnecte();
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_FALSE(BaseModifiee()) << essai_coquille::MessagesVus(messages);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    ASSERT_TRUE(BaseChargee());

    const Orientations a = Lire(eleveAvec), s = Lire(eleveSans);
    EXPECT_EQ(a.Commentaire, "ecrit par le professeur")
        << "the teacher whose profile opens guidance brings his comment";
    EXPECT_EQ(a.Orientation, duProfesseur) << "and his request";
    EXPECT_EQ(s.Commentaire, "ecrit par l'ecole") << "the other teacher's comment is not taken";
    EXPECT_EQ(s.Orientation, deLEcole) << "nor his request";
}

} // namespace orientations_fichier_professeur_demo
} // namespace
} // namespace tvl
