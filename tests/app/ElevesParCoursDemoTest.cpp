// The pupils of a course in the running program on the demonstration base: the teacher data's
// pupils page reached by its button, the teacher of the Monday French course picked in the teachers
// list, that course picked on his week; the rows are the class's pupils of that week. The
// supervisor takes two of them out, and the base read back keeps it; the office user, in modification but no administrator, reads the same
// rows and edits nothing. Pictures
// under build/test-artifacts, named with the user's rights.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CoursDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "lessons/TvlGrille.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/ListeProfesseurs.h"
#include "people/pupils/EcnChangementClasse.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "timetable/ElevesParCours.h"

namespace tvl {
namespace {

// A Wednesday of the demonstration year's third week.
double JourDemoElevesParCours() { return std::floor(PremiereDateAnneeRelations()) + 16; }

class ElevesParCoursDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    uint32_t cours = 0, professeur = 0;

    void Preparer() {
        AujourdhuiPeriodes = [] { return JourDemoElevesParCours(); };
        cours = essai_demo::CoursDIdent(101);
        ASSERT_NE(cours, 0u);
        const std::vector<uint32_t> p = ListerProfesseursDuCours(cours);
        ASSERT_EQ(p.size(), 1u);
        professeur = p.front();
    }

    void AllerALaPage() {
        ASSERT_NO_FATAL_FAILURE(Page(kPageProfesseurs));
        ASSERT_TRUE(FicheDonneeProfesseur());
        QAbstractButton* bouton = FicheDonneeProfesseur()->Boutons[kPageElevesProfesseurs];
        ASSERT_TRUE(bouton && bouton->isVisible());
        QTest::mouseClick(bouton, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(FicheListeElevesParCours());
    }

    void ChoisirProfesseur() { essai_demo::ChoisirProfesseurDansListe(professeur); }

    // The course's cell clicked on the teacher's week.
    void CliquerCours() {
        TFicheListeElevesParCours* fiche = FicheListeElevesParCours();
        ASSERT_TRUE(fiche && fiche->GrilleVyxProf);
        const int32_t parJour = PlacesParJourGrille();
        int32_t place = -1;
        for (int32_t p = 0; p < parJour * NombreJoursOuvres() && place < 0; ++p)
            if (TrouverCoursProfesseurAPlace(professeur, p, EtatGrilles().Semaine) == cours) place = p;
        ASSERT_GE(place, 0);
        essai_demo::CliquerPlaceGrille(*fiche->GrilleVyxProf, place);
        ASSERT_EQ(EtatGrilles().CoursChoisiProfesseur, cours);
    }

    // The pupils of the course's class on the week's first day and after, by record number.
    std::vector<uint32_t> ElevesAttendus() {
        const auto c = LireEnregistrement<Cours>(cours);
        return c ? ElevesDeClasseEntreDates(c->Classe, DateReferenceGrille(), std::floor(PremiereDateAnneeRelations()) + 364)
                 : std::vector<uint32_t>();
    }
    std::vector<uint32_t> ElevesMontres() {
        std::vector<uint32_t> v;
        for (const LigneElevesParCours& l : LignesElevesParCours()) v.push_back(l.Eleve);
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(ElevesParCoursDemo, LeCoursChoisiMontreSaClasseAuSuperviseur) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    ASSERT_NO_FATAL_FAILURE(AllerALaPage());
    ASSERT_NO_FATAL_FAILURE(ChoisirProfesseur());
    ASSERT_NO_FATAL_FAILURE(CliquerCours());
    EXPECT_TRUE(CoursDeClasseElevesParCours());
    EXPECT_FALSE(ElevesAttendus().empty());
    EXPECT_EQ(ElevesMontres(), ElevesAttendus());
    EXPECT_EQ(FicheListeElevesParCours()->ListeEleves->Liste->FixedRows(), 2) << "the creation row";
    test::SauverImage(f, "ElevesParCoursDemo-superviseur");

    // The first two rows selected and Delete: each pupil goes through the class-change dialog when
    // he has marks, else through the question, both answered; then the base saved and read back.
    const auto c = LireEnregistrement<Cours>(cours);
    ASSERT_TRUE(c);
    const std::vector<LigneElevesParCours> lignes = LignesElevesParCours();
    ASSERT_GE(lignes.size(), 2u);
    TVyxStringList* l = FicheListeElevesParCours()->ListeEleves->Liste;
    for (int n : {1, 2}) {
        vcl::TRect r;
        l->RectangleCellule(0, n + l->FixedRows() - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, n == 1 ? Qt::KeyboardModifiers() : Qt::ControlModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    ASSERT_EQ(l->NombreLignesSelectionnees(), 2);
    int questions = 0, dialogues = 0;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        ++questions;
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    test::Repondeur<TFicheChangementClasse> script([&](TFicheChangementClasse* d) {
        ++dialogues;
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    QTest::keyClick(l->Client(), Qt::Key_Delete);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(questions + dialogues, 2);
    const double z = std::floor(PremiereDateAnneeRelations()) + 364;
    for (const LigneElevesParCours& e : {lignes[0], lignes[1]}) EXPECT_NE(LireClasseEleveALaDate(e.Eleve, z), c->Classe) << e.Eleve;
    test::SauverImage(f, "ElevesParCoursDemo-superviseur-suppression");

    QTest::mouseClick(FicheDonneeProfesseur()->Boutons[kPageListeProfesseurs], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EnregistrerBase(0);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString(), false));
    essai_coquille::TournerJusquAOisivete();
    for (const LigneElevesParCours& e : {lignes[0], lignes[1]}) EXPECT_NE(LireClasseEleveALaDate(e.Eleve, z), c->Classe) << e.Eleve;
    EXPECT_EQ(LireClasseEleveALaDate(lignes[2].Eleve, z), c->Classe) << "the pupil not selected stays";
}

TEST_F(ElevesParCoursDemo, HorsAdministrateurLaListeSeLitSeulement) {
    connexion_.emplace();
    ASSERT_TRUE(connexion_->Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    ASSERT_NO_FATAL_FAILURE(AllerALaPage());
    ASSERT_NO_FATAL_FAILURE(ChoisirProfesseur());
    ASSERT_NO_FATAL_FAILURE(CliquerCours());
    EXPECT_EQ(ElevesMontres(), ElevesAttendus());
    TVyxStringList* l = FicheListeElevesParCours()->ListeEleves->Liste;
    EXPECT_EQ(l->FixedRows(), 1);
    const std::vector<uint32_t> avant = ElevesMontres();
    vcl::TRect r;
    l->RectangleCellule(0, l->FixedRows(), r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QTest::keyClick(l->Client(), Qt::Key_Delete);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ElevesMontres(), avant);
    EXPECT_TRUE(messages.empty());
    test::SauverImage(f, "ElevesParCoursDemo-secretariat-non-administrateur");
}

} // namespace
} // namespace tvl
