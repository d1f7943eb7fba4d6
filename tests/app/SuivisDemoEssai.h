#pragma once
// The follow-up page of the real program on the demonstration base, for the tests that use it with
// the mouse: a fixed school day as today, the user logged in through the login window, the facts the
// base lacks made by the tables' own routines before any view is built, the page reached by the
// school-life tab, its "Suivi" tab and a view's button, and everything the page keeps for the run
// given back afterwards.
//
// The base has facts but no follow-up action: for BLANC Gabriel, in the week of today, A1 an absence
// on Monday with nothing done, A2 an absence on Wednesday expanded with a call made (S1) and a letter
// received without sending (S2), M1 a missed meal on Thursday with nothing done.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "schoollife/SuivisNommesEssai.h"
#include "app/FicheMenus.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/ListeSuivisNonRegles.h"
#include "schoollife/followup/ListeSuivisParEleve.h"
#include "tables/CatalogueTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl::essai_demo {

inline double& PremierJourSuivisDemo() {
    static double premier = 0;
    return premier;
}
inline double& JourSuivisDemo() {
    static double jour = 0;
    return jour;
}
// A Tuesday of the year's second whole week, whatever the real date.
inline double AujourdhuiSuivisDemo() {
    const double jour = ::essai_demo::JourDeSemaineDeClasseDemo(2, 1, PremierJourSuivisDemo(), JourSuivisDemo());
    return jour > 0 ? jour + 0.4 : double(Maintenant());
}

// The selections of the main window, given back as they were.
struct GardeSelectionsSuivisDemo {
    const std::vector<uint32_t> eleves = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    const std::vector<uint32_t> classes = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    const int genre = SelectionRessources.Genre;
    std::vector<uint32_t> memorisees;
    GardeSelectionsSuivisDemo() {
        for (uint32_t i = 1; i <= SelectionClassesMemorisee.Nombre; ++i) memorisees.push_back(SelectionClassesMemorisee[i]);
    }
    ~GardeSelectionsSuivisDemo() {
        SelectionRessources[kVueRessourceEleves].Definir(eleves);
        SelectionRessources[kVueRessourceClasses].Definir(classes);
        SelectionRessources.Genre = genre;
        LongSetVider(SelectionClassesMemorisee);
        for (uint32_t c : memorisees) LongSetAjouter(c, SelectionClassesMemorisee);
    }
};

enum class QuiSuivisDemo { Administrateur, Consultation };

class SuivisSurDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<EtatLignesSuivis> etatSuivis_{EtatSuivis};
    ::essai::GardeCrochet<std::vector<uint32_t>> courants_{ElevesCourants()};
    ::essai::GardeCrochet<uint32_t> classeMemorisee_{ClasseMemoriseeComboBox};
    GardeSelectionsSuivisDemo selections_;
    const uint8_t vueMemorisee_ = VueSuiviMemorisee();
    const std::string tri1_ = ColonneTriSuivisNonRegles(1), tri2_ = ColonneTriSuivisNonRegles(2);

    // Answers to the Yes/No questions, in order; No when none is left.
    std::vector<int> reponses;
    uint32_t eleve = 0, a1 = 0, a2 = 0, m1 = 0, s1 = 0, s2 = 0;
    uint32_t telephone = 0, courrierRecu = 0;
    double lundi = 0;

    void SetUp() override {
        AujourdhuiPeriodes = AujourdhuiSuivisDemo;
        PremierJourSuivisDemo() = 0;
        JourSuivisDemo() = 0;
        // the page opens on its first view, the unsettled list in the build order, as at program start
        SelectionnerVueSuivi(kVueSuiviParEleve);
        DefinirColonnesTriSuivisNonRegles("", "");
    }
    void TearDown() override {
        FenetreSurDemo::TearDown();
        SelectionnerVueSuivi(vueMemorisee_);
        DefinirColonnesTriSuivisNonRegles(tri1_, tri2_);
    }

    // The user logged in, the window on the base's copy, the questions answered from `reponses`; for
    // the administrator, the fixture's facts.
    void OuvrirPour(QuiSuivisDemo qui) {
        if (qui == QuiSuivisDemo::Administrateur) {
            ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
        } else {
            connexion_.emplace();
            ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
            ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
        }
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (boutons & mbOK) return int(vcl::mrOk);
            if (reponses.empty()) return int(vcl::mrNo);
            const int r = reponses.front();
            reponses.erase(reponses.begin());
            return r;
        };
        if (qui == QuiSuivisDemo::Administrateur) {
            ASSERT_NO_FATAL_FAILURE(CreerFaits());
        }
    }
    static const char* Nom(QuiSuivisDemo qui) { return qui == QuiSuivisDemo::Administrateur ? "administrateur" : "consultation"; }

    static uint32_t Numero(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    // The kind with that code on the sending or the reception side.
    static uint32_t ActionDeCode(const std::string& code, uint8_t envoi) {
        uint32_t trouvee = 0;
        ParcourirNumeros(UniteActionsDeSuivi().Table(), [&] {
            const ActionDeSuivi& a = ActionDeSuiviCourante();
            if (a.Code.Texte() == code && a.Envoi == envoi) trouvee = Numero(UniteActionsDeSuivi());
            return trouvee != 0;
        });
        return trouvee;
    }
    static uint32_t EleveNomme(const std::string& nom, const std::string& prenom) {
        uint32_t trouve = 0;
        ParcourirNumeros(UniteEleves().Table(), [&] {
            if (EleveCourant().Nom.Texte() == nom && EleveCourant().Prenom.Texte() == prenom) trouve = Numero(UniteEleves());
            return trouve != 0;
        });
        return trouve;
    }
    // The fact's own follow-up, first of its follow-ups.
    static uint32_t Racine(uint8_t genre, uint32_t fait) {
        const std::vector<uint32_t> v = SuivisDuFait(genre, fait);
        return v.empty() ? 0 : v.front();
    }
    // The sending and reception kinds of the fact's follow-ups, its own first: what a save keeps (the
    // follow-ups' record numbers close up over a deleted one when the base is read again).
    static std::vector<std::pair<uint32_t, uint32_t>> Actions(uint8_t genre, uint32_t fait) {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (uint32_t n : SuivisDuFait(genre, fait))
            if (const auto s = LireEnregistrement<Suivi>(n)) v.emplace_back(s->ActionEnvoi, s->ActionReception);
        return v;
    }
    static Suivi Lire(uint32_t suivi) {
        const auto s = LireEnregistrement<Suivi>(suivi);
        EXPECT_TRUE(s.has_value()) << suivi;
        return s.value_or(Suivi{});
    }
    static uint32_t AjouterAction(uint8_t genre, uint32_t fait, uint32_t envoi, double dateEnvoi, uint32_t reception, double dateReception) {
        Suivi s = ::essai::ActionSuiviEssai(genre, fait, envoi, dateEnvoi, reception, dateReception);
        EXPECT_TRUE(CreerSuivi(s));
        return Numero(UniteSuivis());
    }

    void CreerFaits() {
        eleve = EleveNomme("BLANC", "Gabriel");
        ASSERT_NE(eleve, 0u) << "a pupil of the demonstration base";
        telephone = ActionDeCode("TEL", 1);
        courrierRecu = ActionDeCode("COUR", 0);
        ASSERT_TRUE(telephone && courrierRecu) << "the base's built-in kinds";
        lundi = std::trunc(AujourdhuiSuivisDemo()) - 1;
        uint32_t place = 0;
        ASSERT_TRUE(EssayerConvertirDateEnPlace(lundi, place));
        const uint32_t parJour = PlacesParJourGrille();
        ASSERT_TRUE(AbsenceCreer(eleve, 0, place + 2, place + 3, 0));
        a1 = Numero(UniteAbsences());
        ASSERT_TRUE(AbsenceCreer(eleve, 0, place + 2 * parJour + 2, place + 2 * parJour + 3, 0));
        a2 = Numero(UniteAbsences());
        ASSERT_TRUE(CreerAbsenceRepas(eleve, 1, lundi + 3));
        m1 = Numero(UniteAbsencesRepas());
        s1 = AjouterAction(kSuiviAbsence, a2, telephone, lundi + 2.6, 0, 0);
        s2 = AjouterAction(kSuiviAbsence, a2, 0, 0, courrierRecu, lundi + 3.4);
        ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), Racine(kSuiviAbsence, a2)));
        ASSERT_TRUE(ModifierDeploiementSuivi(true));
    }

    // The school-life tab, its "Suivi" tab, then the view's button, with the mouse.
    void AtteindreVue(uint8_t vue) {
        if (OngletCourant != kOngletVieScolaire) {
            ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        }
        if (PageVieScolaireCourante() != kPageSuivi) {
            auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
            ASSERT_NE(o, nullptr);
            ASSERT_TRUE(o->isTabVisible(kPageSuivi));
            QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageSuivi).center());
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(PageVieScolaireCourante(), kPageSuivi);
        QToolButton* b = f->findChild<QToolButton*>(vue == kVueSuiviParEleve ? "BtnAffSuiviEleve" : "BtnAffSuiviEnCours");
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisibleTo(f));
        if (VueSuiviCourante() != vue) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(VueSuiviCourante(), vue);
        ASSERT_NE(Liste(), nullptr);
    }
    // View 1 with the fixture's pupil alone chosen in the docked panel.
    void AtteindreVueDeLEleve() {
        ASSERT_NO_FATAL_FAILURE(AtteindreVue(kVueSuiviParEleve));
        ASSERT_NO_FATAL_FAILURE(CliquerEleve(eleve));
        ASSERT_EQ(ElevesCourants(), std::vector<uint32_t>{eleve});
    }
    // The pupil's row of the docked pupil-selection panel clicked.
    static void CliquerEleve(uint32_t numero) {
        ASSERT_TRUE(FicheListeElevesSelection && TableTriEleves);
        TVyxStringList* l = FicheListeElevesSelection->ListeElevesSelection->Liste;
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NumeroEleve != numero) continue;
            vcl::TRect r;
            l->RectangleCellule(0, p + l->FixedRows() - 1, r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
            return;
        }
        ADD_FAILURE() << "pupil " << numero << " is not in the panel";
    }

    // The follow-up list of the view shown.
    static TVyxSortedStringList* Liste() {
        if (VueSuiviCourante() == kVueSuiviParEleve && FicheListeSuivisParEleve()) return FicheListeSuivisParEleve()->Liste;
        if (VueSuiviCourante() == kVueSuiviNonRegles && FicheListeSuivisNonRegles()) return FicheListeSuivisNonRegles()->Liste;
        return nullptr;
    }
    // The list shows one row per row of the table.
    static int Rangees() {
        TVyxStringList* l = Liste()->Liste;
        return l->RowCount() - l->FixedRows();
    }
    // A point of the row of that follow-up (a fact's own follow-up: the fact's row) in the column:
    // its centre, or x in the list's client area; the row scrolled into sight first.
    static std::optional<QPoint> Point(uint32_t suivi, const char* colonne, int x = -1) {
        TVyxSortedStringList* liste = Liste();
        const uint32_t position = PositionLigneSuivi(suivi);
        if (!liste || position == 0) return std::nullopt;
        TVyxStringList* l = liste->Liste;
        const int rangee = int(position) + l->FixedRows() - 1;
        if (rangee < l->TopRow() || rangee >= l->TopRow() + l->VisibleRowCount()) l->EcrirePremiereLigneVisible(std::max(l->FixedRows(), rangee - 2));
        const vcl::TRect r = l->CalculerRectangleCellule(liste->LirePositionAfficheeColonne(liste->LireNumeroColonne(colonne)) - 1, rangee);
        if (r.Right <= r.Left) return std::nullopt;
        return QPoint(x >= 0 ? x : (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void Cliquer(uint32_t suivi, const char* colonne, int x = -1, Qt::KeyboardModifiers m = {}) {
        const auto p = Point(suivi, colonne, x);
        ASSERT_TRUE(p) << "follow-up " << suivi << " has no row in sight";
        QTest::mouseClick(Liste()->Liste->Client(), Qt::LeftButton, m, *p);
        essai_coquille::TournerJusquAOisivete();
    }
    static void DoubleCliquer(uint32_t suivi, const char* colonne) {
        const auto p = Point(suivi, colonne);
        ASSERT_TRUE(p) << "follow-up " << suivi << " has no row in sight";
        QTest::mouseDClick(Liste()->Liste->Client(), Qt::LeftButton, {}, *p);
        essai_coquille::TournerJusquAOisivete();
    }
    // The Delete key on the list, the selected rows its target.
    static void Supprimer() {
        QTest::keyClick(Liste()->Liste, Qt::Key_Delete);
        essai_coquille::TournerJusquAOisivete();
    }

    // The base saved, then opened again by the user logged in.
    void EnregistrerEtRouvrir(::essai::CompteEssai compte) {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        ASSERT_TRUE(connexion_->Connecter(compte));
        ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    }
    // The picture of the main window, named by the rights it was taken with.
    void Photographier(const std::string& nom, QuiSuivisDemo qui) {
        const QString png = ::essai::DossierArtefacts() + "/" + QString::fromStdString(nom) + "-" + Nom(qui) + ".png";
        EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();
    }
};

} // namespace tvl::essai_demo
