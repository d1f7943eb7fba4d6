// The discipline tab in the real program on the demonstration base, the supervisor logged in: its
// button opens the punishments page on the first view, the second view's button shows the list,
// the tab left and entered again shows the list again, the menu's display command brings the first
// view back; the lists' display blocks survive the base closed and opened again. A teacher who may
// consult punishments but not enter them has the first view's button alone and lands on it.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "admin/MotDePasse.h"
#include "marks/ConnexionNotes.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "MenusEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PagePunitions.h"

namespace tvl {
namespace {

class OngletPunitionsDemo : public essai_demo::FenetreSurDemo {
public:
    // the page opens on the view left last: the next test finds the program's own
    struct GardeVueMemorisee {
        int Vue = VuePunitionsMemorisee();
        GardeVueMemorisee() { DefinirVuePunitionsMemorisee(kVueSaisiePunitions); }
        ~GardeVueMemorisee() { DefinirVuePunitionsMemorisee(Vue); }
    } vue_;
    ::essai::GardeCrochet<uint8_t> blocsPunition_{BlocsListePunition}, blocsSanction_{BlocsListeSanction};

    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};

    // Teacher 2 logged in at the teacher's entry, his profile letting him consult punishments and
    // enter none.
    static constexpr uint32_t kProfesseur = 2;
    void OuvrirEnseignant(::essai::ConnexionNotes& connexion) {
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
        ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
        {
            TTableStockage* t = UniteAutorisationsProf().Table();
            uint32_t profil = 0;
            for (bool ok = StockageAllerAuPremier(t, 0); ok && profil == 0; ok = StockageAllerAuSuivant(t, 0))
                if (AutorisationProfCourante().Libelle.Texte() == "Profil 2") profil = StockageNumeroRecordCourant(t);
            ASSERT_TRUE(StockageAllerAuRecord(t, profil));
            AutorisationProfesseur r = AutorisationProfCourante();
            r.ModeEnseignant[32] = 1; // consults punishments
            r.ModeEnseignant[33] = 0; // enters none
            ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        }
        ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseur));
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseur, ""));
        ASSERT_EQ(ProfesseurConnecte, kProfesseur);
    }

    void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(OngletPunitionsDemo, Administrateur) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions)) << "the supervisor sees the discipline tab";
    EXPECT_EQ(PageSanctionsCourante(), kPagePunitions);
    EXPECT_TRUE(PagePunitionsCreee());
    EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions);
    test::SauverImage(f, "onglet-punitions-vue1-administrateur");

    ASSERT_NO_FATAL_FAILURE(Cliquer(BoutonVuePunitions(kVueListePunitions)));
    EXPECT_EQ(VuePunitionsCourante(), kVueListePunitions);
    EXPECT_TRUE(static_cast<TVyxSpeedButton*>(BoutonVuePunitions(kVueListePunitions))->Down());

    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    EXPECT_FALSE(PagePunitionsCreee()) << "the tab left takes its page with it";
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    EXPECT_EQ(VuePunitionsCourante(), kVueListePunitions) << "the view left last";

    EXPECT_TRUE(::essai_demo::CliquerCommandeMenu("MenuAffichage", "CmdPunitionsSaisie"));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions);
    EXPECT_FALSE(RegistreCoquille().Active("CmdPunitionsSaisie")) << "greyed for the view shown";
}

TEST_F(OngletPunitionsDemo, EnseignantQuiNeSaisitPas) {
    ::essai::ConnexionNotes connexion;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(connexion));
    DefinirVuePunitionsMemorisee(kVueListePunitions);
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions)) << "his profile opens the punishments";
    EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions) << "the list he saw last is not his";
    QWidget* premier = BoutonVuePunitions(kVueSaisiePunitions);
    ASSERT_NE(premier, nullptr);
    EXPECT_TRUE(premier->isVisible());
    for (int v : {kVueListePunitions, kVuePunitionsProgrammees})
        EXPECT_FALSE(BoutonVuePunitions(v) && BoutonVuePunitions(v)->isVisible()) << v;
    EXPECT_FALSE(::essai_demo::CliquerCommandeMenu("MenuAffichage", "CmdPunitionsListe"));
    EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions);
    test::SauverImage(f, "onglet-punitions-vue1-enseignant");
}

TEST_F(OngletPunitionsDemo, BlocsDesListesGardesDansLesReglagesDeLUtilisateur) {
    BlocsListePunition = 0;
    BlocsListeSanction = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    EXPECT_EQ(BlocsListePunition, 15) << "the base's settings file has no such block yet";
    EXPECT_EQ(BlocsListeSanction, 3);
    BlocsListePunition = 5;
    BlocsListeSanction = 1;
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(BlocsListePunition, 5);
    EXPECT_EQ(BlocsListeSanction, 1);
}

} // namespace
} // namespace tvl
