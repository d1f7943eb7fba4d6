// The discipline tab in the real program on the demonstration base, with one punishment given to
// each pupil: the supervisor's tab opens the punishments page on the first view, whose list shows
// the punishments of the pupils clicked in the docked panel; the second view's button shows the
// punishment list, which the menu's "select all" selects whole; the tab left and entered again
// shows the list again, the menu's display command brings the first view back; the lists' display
// blocks survive the base closed and opened again. A teacher who may consult punishments but not
// enter them has the first view's button alone and lands on it; one who may enter them reaches both
// views and lists his own requests only; a consulting user sees both views and changes nothing.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "PunitionsEssai.h"
#include "GardeCrochet.h"
#include "admin/MotDePasse.h"
#include "marks/ConnexionNotes.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "MenusEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VieScolairePourEcrans.h"
#include "schoollife/absence/OngletAbsences.h"
#include "dialogs/PanelEleves.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {
namespace {

// Today a school day; the remembered view, the lists' blocks and period, the pupils and classes
// chosen, and the teacher's entry set back as at program start (the pupil panel shows a class of its
// own whatever an earlier test chose).
class OngletPunitionsDemo : public essai_demo::PunitionsSurDemo {
public:
    // The lists' criteria as at program start: the demonstration base opened here does not set them
    // again, so those of the base an earlier test opened would stay (its teachers, its classes).
    struct GardeCriteresNeufs {
        GardeCriteresNeufs() { Liberer(); }
        ~GardeCriteresNeufs() { Liberer(); }
        static void Liberer() {
            for (CriteresPunition& c : CriteresPunitions) CriteresPunitionLiberer(c);
        }
    } criteres_;

    // Teacher 2, who requested every other punishment given below.
    static constexpr uint32_t kProfesseur = 2;
    // The punishments given by DonnerUnePunitionAChaqueEleve, and those teacher 2 requested.
    std::vector<uint32_t> punitions_, punitionsDuProfesseur_;

    // One punishment for each pupil of the base, requested in the list's first week: a detention,
    // community work or extra homework in turn, every other one by teacher 2; the base saved.
    void DonnerUnePunitionAChaqueEleve() {
        // the list opens on the week its criteria start from
        PeriodeListesDisciplineDe = PeriodeListesDisciplineA = 0;
        ASSERT_EQ(PunitionsNombre(), 0u) << "the demonstration base gives no punishment";
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        std::vector<uint32_t> eleves;
        ParcourirNumeros(UniteEleves().Table(), [&] {
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
            return false;
        });
        ASSERT_GT(eleves.size(), 10u);
        const uint8_t genres[] = {kGenrePunitionRetenue, kGenrePunitionTIG, kGenrePunitionDevoir};
        // the first day of the week the list's criteria start from
        CriteresPunition criteres{};
        CriteresPunitionInitialiser(criteres, true);
        const double premierJour = criteres.DemandeDe;
        CriteresPunitionLiberer(criteres);
        ASSERT_GT(premierJour, 0);
        for (size_t i = 0; i < eleves.size(); ++i) {
            Punition r;
            PunitionVider(r);
            r.Eleve = eleves[i];
            r.Nature = NaturePunitionDeGenre(genres[i % 3]);
            ASSERT_NE(r.Nature, 0u);
            r.DateDemande = premierJour + double(i % 4);
            r.Duree = 60;
            if (i % 2 == 0) r.ProfesseurDemandeur = kProfesseur;
            r.Circonstance.Affecter("Bavardages r\xE9p\xE9t\xE9s");
            ASSERT_TRUE(PunitionCreer(r, false));
            punitions_.push_back(StockageNumeroRecordCourant(UnitePunitions().Table()));
            if (i % 2 == 0) punitionsDuProfesseur_.push_back(punitions_.back());
        }
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    }

    // Teacher 2 logged in at the teacher's entry, his profile letting him consult punishments and
    // enter them or not; every pupil given his punishment beforehand by the supervisor.
    void OuvrirEnseignant(::essai::ConnexionNotes& connexion, bool saisit) {
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
        ASSERT_NO_FATAL_FAILURE(DonnerUnePunitionAChaqueEleve());
        ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
        {
            TTableStockage* t = UniteAutorisationsProf().Table();
            uint32_t profil = 0;
            for (bool ok = StockageAllerAuPremier(t, 0); ok && profil == 0; ok = StockageAllerAuSuivant(t, 0))
                if (AutorisationProfCourante().Libelle.Texte() == "Profil 2") profil = StockageNumeroRecordCourant(t);
            ASSERT_TRUE(StockageAllerAuRecord(t, profil));
            AutorisationProfesseur r = AutorisationProfCourante();
            r.ModeEnseignant[32] = 1; // consults punishments
            r.ModeEnseignant[33] = saisit ? 1 : 0;
            ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        }
        ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseur, true));
    }

    void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }

    // The first n pupils of the docked pupil panel clicked, the later ones with Ctrl; the pupils
    // chosen.
    std::vector<uint32_t> ChoisirEleves(int n) {
        EXPECT_NE(FicheListeElevesSelection, nullptr);
        if (!FicheListeElevesSelection) return {};
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        EXPECT_TRUE(l->isVisible()) << "the pupil panel is docked in the first view";
        // a class of the user's chosen above the panel, whatever it showed before
        if (TFicheAffSaisiePunition* v = FicheAffSaisiePunition())
            if (v->ComboClasses->findText("6A") >= 0) Choisir(v->ComboClasses, "6A");
        for (int rang = 0; rang < n && rang < l->Liste->RowCount() - l->Liste->FixedRows(); ++rang) {
            vcl::TRect r;
            l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
            if (r.Empty()) {
                // scrolled away (an earlier test left the list scrolled): a user scrolls first
                l->EcrirePremiereLigneVisible(l->Liste->FixedRows());
                l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
            }
            EXPECT_FALSE(r.Empty()) << "row " << rang << " of the pupils list stays hidden";
            QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, rang ? Qt::ControlModifier : Qt::NoModifier,
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        return ElevesCourants();
    }

    // The punishments given above to these pupils, those of teacher 2 alone when asked.
    std::vector<uint32_t> PunitionsDe(const std::vector<uint32_t>& eleves, bool duProfesseur) const {
        std::vector<uint32_t> v;
        for (uint32_t p : duProfesseur ? punitionsDuProfesseur_ : punitions_) {
            TPositionSauvee position(UnitePunitions().Table());
            if (!StockageAllerAuRecord(UnitePunitions().Table(), p)) continue;
            if (std::find(eleves.begin(), eleves.end(), PunitionCourante().Eleve) != eleves.end()) v.push_back(p);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    // The punishments of the rows of the view shown.
    static std::vector<uint32_t> PunitionsDesLignes() {
        std::vector<uint32_t> v;
        for (uint32_t p = 1; p <= LignesPunitionsNombre(); ++p)
            if (const auto l = LignePunitionALaPosition(p)) v.push_back(l->Punition);
        std::sort(v.begin(), v.end());
        return v;
    }

    // View 1 with the punishments of the first three pupils of the panel, then view 2 through its
    // button, each shown and pictured for that user; the list's rows are the punishments given.
    void DeuxVuesPourLUtilisateur(const char* qui, bool duProfesseur) {
        ASSERT_TRUE(CliquerOnglet(kOngletSanctions)) << "the discipline tab for " << qui;
        ASSERT_EQ(VuePunitionsCourante(), kVueSaisiePunitions);
        ASSERT_TRUE(AffSaisiePunitionAffichee());
        const std::vector<uint32_t> eleves = ChoisirEleves(3);
        ASSERT_EQ(eleves.size(), 3u);
        EXPECT_EQ(PunitionsDesLignes(), PunitionsDe(eleves, false)) << "each chosen pupil's punishment, whoever asked for it";
        EXPECT_FALSE(VieScolaireEcrans.EcranHorsAbsencesAncre()) << "the first view docks no period chooser";
        test::SauverImage(f, std::string("onglet-punitions-vue1-") + qui);

        ASSERT_NO_FATAL_FAILURE(Cliquer(BoutonVuePunitions(kVueListePunitions)));
        ASSERT_EQ(VuePunitionsCourante(), kVueListePunitions);
        ASSERT_TRUE(ListePunitionsAffichee());
        EXPECT_FALSE(AffSaisiePunitionAffichee());
        const std::vector<uint32_t> attendues = duProfesseur ? punitionsDuProfesseur_ : punitions_;
        std::vector<uint32_t> triees(attendues);
        std::sort(triees.begin(), triees.end());
        EXPECT_EQ(PunitionsDesLignes(), triees) << "the week's punishments of every class";
        EXPECT_TRUE(VieScolaireEcrans.EcranHorsAbsencesAncre()) << "the list's period is not an absence period";
        test::SauverImage(f, std::string("onglet-punitions-vue2-") + qui);
    }
};

TEST_F(OngletPunitionsDemo, Administrateur) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_NO_FATAL_FAILURE(DonnerUnePunitionAChaqueEleve());
    ASSERT_NO_FATAL_FAILURE(DeuxVuesPourLUtilisateur("administrateur", false));
    EXPECT_TRUE(static_cast<TVyxSpeedButton*>(BoutonVuePunitions(kVueListePunitions))->Down());

    TFicheAffListePunition* liste = FicheAffListePunition();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->ListePunitions->NombreLignesSelectionnees(), 0);
    EXPECT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdToutSelectionner"));
    EXPECT_EQ(liste->ListePunitions->NombreLignesSelectionnees(), int(punitions_.size())) << "the menu's select all";
    LongSet choisies{};
    LongSetInitialiser(choisies);
    EXPECT_TRUE(PunitionsSelectionneesListe(choisies));
    EXPECT_EQ(choisies.Nombre, punitions_.size());
    LongSetLiberer(choisies);

    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    EXPECT_FALSE(PagePunitionsCreee()) << "the tab left takes its page with it";
    EXPECT_FALSE(ListePunitionsAffichee());
    EXPECT_FALSE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdToutSelectionner") && ListePunitionsAffichee());
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    EXPECT_EQ(VuePunitionsCourante(), kVueListePunitions) << "the view left last";

    EXPECT_TRUE(::essai_demo::CliquerCommandeMenu("MenuAffichage", "CmdPunitionsSaisie"));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(VuePunitionsCourante(), kVueSaisiePunitions);
    EXPECT_FALSE(ListePunitionsAffichee());
    EXPECT_FALSE(RegistreCoquille().Active("CmdPunitionsSaisie")) << "greyed for the view shown";
}

TEST_F(OngletPunitionsDemo, EnseignantQuiNeSaisitPas) {
    ::essai::ConnexionNotes connexion;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(connexion, false));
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
    const std::vector<uint32_t> eleves = ChoisirEleves(3);
    ASSERT_FALSE(eleves.empty());
    EXPECT_EQ(PunitionsDesLignes(), PunitionsDe(eleves, false));
    test::SauverImage(f, "onglet-punitions-vue1-enseignant-sans-saisie");
}

TEST_F(OngletPunitionsDemo, EnseignantQuiSaisit) {
    ::essai::ConnexionNotes connexion;
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant(connexion, true));
    ASSERT_NO_FATAL_FAILURE(DeuxVuesPourLUtilisateur("enseignant", true));
    EXPECT_TRUE(BoutonVuePunitions(kVueListePunitions)->isVisible());
}

TEST_F(OngletPunitionsDemo, Consultation) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_NO_FATAL_FAILURE(DonnerUnePunitionAChaqueEleve());
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    ASSERT_NO_FATAL_FAILURE(DeuxVuesPourLUtilisateur("consultation", false));

    // every row chosen and the Delete key pressed: nothing asked, nothing deleted
    TFicheAffListePunition* liste = FicheAffListePunition();
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "CmdToutSelectionner"));
    const size_t questions = messages.size();
    const uint32_t avant = PunitionsNombre();
    QTest::keyClick(liste->ListePunitions->Liste->Controle(), Qt::Key_Delete);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(messages.size(), questions);
    EXPECT_EQ(PunitionsNombre(), avant);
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
