// The pupil file's plain absences page in the running program on the demonstration base, for a base
// without school life: the supervisor clicks the Latin group, its pupils' files, the first pupil and
// the "Absences et retards" tab, enters an absence and a lateness from the creation rows with the
// keyboard and types a report-card count over the computed one; the base saved and opened again by a
// consulting user keeps them, and he sees the lists without a creation row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "FicheEleveDemoEssai.h"
#include "GardeCrochet.h"
#include "ProfesseursEssai.h"
#include "app/FicheMenus.h"
#include "marks/ConnexionNotes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListe.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "recordstore/Stockage.h"
#include "schoollife/EtapesSaisieABF.h"
#include "schoollife/absence/SaisieAbsencesABF.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/viescolaire/TvlSequences.h"

namespace tvl {
namespace {

using namespace essai_abf;

double gJourDemoABF = 0;

class SaisieAbsencesABFDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::function<bool()>> vieScolaire_{CoquilleEcrans.GestionVieScolaire};
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    const std::vector<uint32_t> elevesCourants_ = ElevesCourants();
    const std::vector<uint32_t> selectionEleves_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();

    void SetUp() override {
        // a base without school life: the pupil file shows this page in its absences tab
        CoquilleEcrans.GestionVieScolaire = [] { return false; };
        AujourdhuiPeriodes = [] { return gJourDemoABF; };
    }
    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        ElevesCourants() = elevesCourants_;
        SelectionRessources[kVueRessourceEleves].Definir(selectionEleves_);
    }

    // A Tuesday of the year's third week, "today" for the proposals.
    static double MardiDeLAnnee() {
        double j = std::floor(LireCalendrier().PremierJour) + 14;
        while (JourCalendrier(j).dayOfWeek() != Qt::Tuesday) ++j;
        return j;
    }
    static double HeureSequence(int rang) {
        TPositionSauvee g(UniteSequencesAbsence().Table());
        EXPECT_TRUE(StockageAllerALaPosition(UniteSequencesAbsence().Table(), 3, uint32_t(rang)));
        return SequenceAbsenceCourante().HeureDebut;
    }
    static std::vector<AbsenceFormatGEP> DeLEleve(uint32_t eleve, uint8_t genre) {
        std::vector<AbsenceFormatGEP> v;
        ParcourirNumeros(UniteAbsencesFormatGEP().Table(), [&] {
            const AbsenceFormatGEP& r = AbsenceFormatGEPCourante();
            if (r.Eleve == eleve && r.Genre == genre) v.push_back(r);
            return false;
        });
        return v;
    }
    static QPoint Centre(TVyxStringList* l, int col, int row) {
        const vcl::TRect r = l->CalculerRectangleCellule(col, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The page in the first Latin pupil's file, its tab clicked as the user clicks it.
    TFicheAbsencesEleve* Page(TFicheAffichageInfosEleve*& fiche, uint32_t& eleve) {
        fiche = essai_demo::FicheDuPremierLatiniste(*this, eleve);
        if (!fiche || !fiche->OngletVisible(kFicheAbsences)) return nullptr;
        essai_demo::CliquerOngletFiche(fiche, kFicheAbsences);
        return FicheAbsencesEleve();
    }
};

TEST_F(SaisieAbsencesABFDemo, SaisieDansLaFicheEleveGardeeApresReouverture) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    gJourDemoABF = MardiDeLAnnee() + 0.4;
    TFicheAffichageInfosEleve* fiche = nullptr;
    uint32_t eleve = 0;
    TFicheAbsencesEleve* p = Page(fiche, eleve);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(eleve, 0u);
    EXPECT_EQ(p->PanelAffichageAbsences->parentWidget(), fiche->Panels[kFicheAbsences]);
    EXPECT_EQ(p->Eleve, eleve);
    EXPECT_TRUE(p->PanelAbsences->isVisible());
    EXPECT_EQ(p->ListeAbsences->FixedRows(), 2) << "the supervisor may enter absences";
    const size_t absencesAvant = DeLEleve(eleve, kGenreGEPAbsence).size(), retardsAvant = DeLEleve(eleve, kGenreGEPRetard).size();
    const double mardi = std::floor(gJourDemoABF);

    // an absence from the Tuesday's second sequence to the Wednesday's fourth, the first reason
    {
        essai::Scenario s({etapes::Date(mardi), etapes::Ligne("EcnSequenceDebut", 2), etapes::Date(mardi + 1),
                           etapes::Ligne("EcnSequenceFin", 4), etapes::Ligne("EcnMotifDAbsenceMotifAbsence", 1)});
        TVyxStringList* l = p->ListeAbsences;
        QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, Centre(l, 0, l->FixedRows() - 1));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(s.Joue());
    }
    // a lateness on the Thursday, course at the first sequence, arrival typed 8h25
    {
        essai::Scenario s({etapes::Date(mardi + 2), etapes::Ligne("EcnSequenceRetard", 1), etapes::Heure("8h25"), etapes::ValiderHeure(),
                           etapes::Ligne("EcnMotifDAbsenceMotifRetard", 1)});
        TVyxStringList* l = p->ListeRetards;
        QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, Centre(l, 0, l->FixedRows() - 1));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(s.Joue());
    }
    auto absences = DeLEleve(eleve, kGenreGEPAbsence);
    auto retards = DeLEleve(eleve, kGenreGEPRetard);
    ASSERT_EQ(absences.size(), absencesAvant + 1);
    ASSERT_EQ(retards.size(), retardsAvant + 1);
    EXPECT_EQ(messages, std::vector<std::string>{}) << "nothing refused";
    // the report-card count typed over, with a point
    {
        ASSERT_EQ(p->Absences.size(), absencesAvant + 1);
        int ligne = 0;
        for (size_t i = 0; i < p->Absences.size(); ++i)
            if (p->Absences[i].Debut == mardi + HeureSequence(2)) ligne = int(i);
        essai::Scenario s({etapes::Texte("2.5")});
        TVyxStringList* l = p->ListeAbsences;
        const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne("7")) - 1;
        // the column past the list's right edge scrolled to, as the user does
        if (l->CalculerRectangleCellule(col, l->FixedRows()).Right <= 0) l->EcrirePremiereColVisible(col);
        QTest::mouseDClick(l->Controle(), Qt::LeftButton, {}, Centre(l, col, l->FixedRows() + ligne));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(s.Joue());
    }
    p->ListeAbsences->Invalidate();
    essai_coquille::TournerJusquAOisivete();
    test::SauverImage(f, "fiche-eleve-absences-abf-administrateur");
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_demo::QuitterFicheEleve(fiche);

    // a consulting user on the base opened again: the records kept, the lists read-only
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    absences = DeLEleve(eleve, kGenreGEPAbsence);
    retards = DeLEleve(eleve, kGenreGEPRetard);
    ASSERT_EQ(absences.size(), absencesAvant + 1);
    ASSERT_EQ(retards.size(), retardsAvant + 1);
    const auto absence = std::find_if(absences.begin(), absences.end(), [&](const auto& r) { return r.Debut == mardi + HeureSequence(2); });
    ASSERT_NE(absence, absences.end());
    EXPECT_DOUBLE_EQ(absence->Fin, mardi + 1 + [] {
        TPositionSauvee g(UniteSequencesAbsence().Table());
        EXPECT_TRUE(StockageAllerALaPosition(UniteSequencesAbsence().Table(), 3, 4));
        return SequenceAbsenceCourante().HeureFin;
    }());
    EXPECT_FLOAT_EQ(absence->DemiJournees, 2.5f);
    const auto retard = std::find_if(retards.begin(), retards.end(), [&](const auto& r) { return r.Debut == mardi + 2 + HeureSequence(1); });
    ASSERT_NE(retard, retards.end());
    EXPECT_EQ(std::lround((retard->Fin - (mardi + 2)) * 1440), 8 * 60 + 25);
    EXPECT_EQ(retard->ValeurRetard, 1);
    p = Page(fiche, eleve);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ListeAbsences->FixedRows(), 1);
    EXPECT_EQ(p->ListeRetards->VyxOptions() & (AvecCreation | AvecSuppression | AvecModification), 0);
    EXPECT_EQ(p->Absences.size(), absencesAvant + 1);
    test::SauverImage(f, "fiche-eleve-absences-abf-consultation");
    essai_demo::QuitterFicheEleve(fiche);
}

// A connected teacher who reaches the pupil file sees the pupil's records with no creation row, and
// a double click or Delete changes nothing.
TEST_F(SaisieAbsencesABFDemo, EnseignantSansSaisie) {
    ::essai::GardeCrochet<bool> choixEnseignant{ChoixEntreeEnseignant}, motDePasseALOuverture{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
    constexpr uint32_t kProfesseur = 2;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    gJourDemoABF = MardiDeLAnnee() + 0.4;
    TFicheAffichageInfosEleve* fiche = nullptr;
    uint32_t eleve = 0;
    ASSERT_NE(Page(fiche, eleve), nullptr);
    const double mardi = std::floor(gJourDemoABF);
    {
        TPositionSauvee g(UniteEleves().Table());
        ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPAbsence, eleve, 0, mardi + HeureSequence(1), mardi + HeureSequence(3), 1, 0));
    }
    essai_demo::QuitterFicheEleve(fiche);
    // his profile lets him consult the pupil files (5) and every absence (16)
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(kProfesseur, "Absences consultees", {5, 16}));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseur, true));
    TFicheAbsencesEleve* p = Page(fiche, eleve);
    ASSERT_NE(fiche, nullptr) << "his pupil's file";
    ASSERT_TRUE(fiche->OngletVisible(kFicheAbsences)) << "its absences tab";
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Absences.size(), DeLEleve(eleve, kGenreGEPAbsence).size());
    ASSERT_FALSE(p->Absences.empty());
    for (TVyxStringList* l : {p->ListeAbsences, p->ListeRetards}) {
        EXPECT_EQ(l->FixedRows(), 1);
        EXPECT_EQ(l->VyxOptions() & (AvecCreation | AvecSuppression | AvecModification), 0);
    }
    const size_t avant = DeLEleve(eleve, kGenreGEPAbsence).size();
    TVyxStringList* l = p->ListeAbsences;
    QTest::mouseDClick(l->Controle(), Qt::LeftButton, {}, Centre(l, 0, l->FixedRows()));
    QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, Centre(l, 0, l->FixedRows()));
    QTest::keyClick(l->Controle(), Qt::Key_Delete);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(DeLEleve(eleve, kGenreGEPAbsence).size(), avant);
    EXPECT_TRUE(!FicheChoixDate || !FicheChoixDate->isVisible());
    test::SauverImage(f, "fiche-eleve-absences-abf-enseignant");
    essai_demo::QuitterFicheEleve(fiche);
}

} // namespace
} // namespace tvl
