// The teacher-absence statistics in the running program on the demonstration base: the supervisor
// reaches them by the data tab, the teachers' page and its "%" button, and week 4 clicked in the
// week selector shows the history teacher's Wednesday morning lost to a study course, as a hand
// count gives it; a teacher, logged in through the teacher's entry, finds no button to them. Pictures:
// stat-absences-professeurs-demo-*.png.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "FenetreDemoEssai.h"
#include "SemainesStatAbsencesEssai.h"
#include "admin/MotDePasse.h"
#include "basefile/OuvertureBase.h"
#include "TextesDessines.h"
#include "controls/Ecran.h"
#include "controls/VclEdDom.h"
#include "controls/VclListe.h"
#include "controls/VclObDom.h"
#include "marks/ConnexionNotes.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "timetable/StatAbsencesProfesseurs.h"

namespace tvl {
namespace {

class StatAbsencesProfesseursDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<PeriodeDates> periode_{PeriodeStatistiquesAbsencesProfesseurs};
    ::essai::GardeCrochet<int32_t> mode_{ModeStatistiquesAbsencesProfesseurs};

    // The data tab, its teachers' page and the statistics' button; false where the rights stop.
    bool AtteindreStatistiques() {
        return AtteindrePageProfesseurs() && CliquerBoutonPageProfesseurs(kPageStatAbsencesProfesseurs) &&
               FicheStatAbsencesProfesseurs() != nullptr;
    }
    // The rows of the list past its header, one string a row, its cells apart by " | ".
    static std::vector<std::string> Lignes() {
        TVyxStringList* l = FicheStatAbsencesProfesseurs()->ListeStatAbsence;
        essai::TextesDessines dessin(l->Client()->size());
        l->Client()->render(&dessin);
        std::vector<std::string> lignes;
        for (int row = l->FixedRows(); row < l->RowCount(); ++row) {
            std::string ligne;
            for (int col = 0; col < l->ColCount(); ++col) {
                vcl::TRect r;
                l->RectangleCellule(col, row, r);
                for (const std::string& t : dessin.Dans(r)) ligne += (ligne.empty() ? "" : " | ") + t;
            }
            lignes.push_back(ligne);
        }
        return lignes;
    }
    static void CliquerSemaine(int semaine) { essai_demo::CliquerSemaineStatAbsences(semaine); }
};

// Week 4, per teacher then per subject. DUBOIS's history, Wednesday from 10h to 12h, four places of
// half an hour, planned; cancelled for her absence of that morning, with 5A in study for the whole
// course: the study counts as lost, the absence having no reason counts as administrative.
TEST_F(StatAbsencesProfesseursDemo, LAdministrateurAtteintLesStatistiquesParLesOnglets) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_TRUE(AtteindreStatistiques());
    TFicheAffStatAbsenceProfesseur* s = FicheStatAbsencesProfesseurs();
    ASSERT_TRUE(s->PanelAffStatAbsenceProfesseur->isVisible());
    ASSERT_NO_FATAL_FAILURE(CliquerSemaine(4));
    EXPECT_EQ(s->DomaineStatistique->LireDomaine(1)->Domaine.Contient(4), true);
    const std::vector<std::string> lignes = Lignes();
    const std::string dubois = "DUBOIS H\xE9l\xE8ne | 2h00 | - | - | - | 2h00 | - | 2h00";
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), dubois), lignes.end()) << ::testing::PrintToString(lignes);
    for (const std::string& l : lignes) {
        if (l != dubois) {
            EXPECT_TRUE(l.ends_with(" | - | - | - | - | - | -")) << l;
        }
    }
    EXPECT_EQ(s->LabelProfesseur->Caption(), "(tous)");
    test::SauverImage(f, "stat-absences-professeurs-demo-par-professeur-administrateur");

    QTest::mouseClick(s->RadioButtonMatiere, Qt::LeftButton, {}, QPoint(6, s->RadioButtonMatiere->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    const std::vector<std::string> matieres = Lignes();
    EXPECT_NE(std::find(matieres.begin(), matieres.end(), "Histoire-G\xE9ographie | 2h00 | - | - | - | 2h00 | - | 2h00"),
              matieres.end())
        << ::testing::PrintToString(matieres);
    test::SauverImage(f, "stat-absences-professeurs-demo-par-matiere-administrateur");
}

// The teacher's entry over the open base: the teachers' page shows him its list alone, the
// statistics' button hidden.
TEST_F(StatAbsencesProfesseursDemo, UnEnseignantNyAPasAcces) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ::essai::ConnexionNotes connexion;
    ::essai::GardeCrochet<bool> choixEnseignant{ChoixEntreeEnseignant}, motDePasse{MotDePasseALOuverture};
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_TRUE(connexion.ConnecterProfesseur(2));
    f->MettreAJourBoutonsOnglets();
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ProfesseurConnecte, 2u);
    EXPECT_FALSE(AtteindreStatistiques());
    EXPECT_EQ(FicheStatAbsencesProfesseurs(), nullptr);
    ASSERT_NE(FicheDonneeProfesseur(), nullptr);
    EXPECT_FALSE(FicheDonneeProfesseur()->Boutons[kPageStatAbsencesProfesseurs]->isVisible());
    test::SauverImage(f, "stat-absences-professeurs-demo-enseignant");
}

} // namespace
} // namespace tvl
