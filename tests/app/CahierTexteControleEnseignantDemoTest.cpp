// The notebook control printout for a teacher of the demo base to whom the supervisor, through the
// profiles screen and the teachers' list, gave a profile of the notebook consultation right alone,
// logged in through the teacher's entry: the classes' page (the teachers' page is not his), a class
// clicked, its notebook display, Ctrl+P, the class previewed to a PDF that holds its heading, the
// sub-headers of a classes' table (teacher and group columns, no class column), the hours of every
// course of the week, and a red "?" for every entry not written.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "Boucle.h"
#include "CahierTexteControleEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "ProfesseursEssai.h"
#include "admin/AccesDroits.h"
#include "admin/MotDePasse.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "homework/AffCahierTexte.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "people/DonneeClasse.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpCahierTexte.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/emploidutemps/ListeCoursCahier.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {
namespace {
namespace cahier_enseignant_demo {

// The notebook consultation right: its row on the profiles screen, its place in the teacher-mode
// block of a teachers' profile.
constexpr int kGenreConsulterCahier = 37;
constexpr int kProfConsulterCahier = 40;

class CahierControleEnseignantDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;
};

size_t Occurrences(const std::string& texte, const std::string& motif) {
    size_t n = 0;
    for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
    return n;
}

TEST_F(CahierControleEnseignantDemo, LeProfesseurImprimeLeControleDUneClasse) {
    test::ImprimantesEssai imprimantes;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));

    // the supervisor, on the teachers' page, opens the profiles by their button, creates one with
    // the keyboard and leaves it the teacher's entry and the notebook consultation alone
    const uint32_t professeur = 2;
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
    ASSERT_NE(FicheAutorisationsProfesseurs(), nullptr);
    ASSERT_TRUE(FicheAutorisationsProfesseurs()->PanelAffichage->isVisible());
    const uint32_t profil = ::essai::CreerProfilALEcran("Cahier consulte");
    ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_EQ(FicheAutorisationsProfesseurs()->ProfilCourant, profil);
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({kGenreConsulterCahier}));
    test::SauverImage(f, "profils-cahier-consulte-superviseur");
    // then, back on the teachers' list, the profile chosen in the second teacher's profile cell
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(professeur, profil));
    EXPECT_TRUE(messages.empty()) << messages.front();
    // saved; he logs in through the teacher's entry on the base read again
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, true));
    {
        TPositionSauvee position(UniteProfesseurs().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeur));
        ASSERT_EQ(ProfesseurCourant().Autorisation, profil) << "the profile given was saved";
        ASSERT_TRUE(StockageAllerAuRecord(UniteAutorisationsProf().Table(), profil));
        EXPECT_EQ(AutorisationProfCourante().ModeEnseignant[kProfConsulterCahier], 1);
    }
    ASSERT_TRUE(ModeEnseignant());
    ASSERT_EQ(ProfesseurConnecte, professeur);
    ASSERT_TRUE(droits::AutoriseAccesCahierDeTexte()) << "the consultation right opens the notebook";
    ASSERT_FALSE(droits::AutoriseSaisieCahierDeTexte()) << "and not its entry";
    EXPECT_FALSE(FicheDonnees() && FicheDonnees()->PageVisible(kPageProfesseurs)) << "the teachers' page is not his";

    // the first class of his list with courses, and its first week that has some
    ASSERT_TRUE(AtteindrePageDonnees(kPageClasses));
    ASSERT_NE(FicheListeClasses(), nullptr);
    QListWidget* classes = FicheListeClasses()->Liste;
    const std::vector<uint32_t> lignes = FicheListeClasses()->Lignes;
    const auto [rang, semaine] = essai_cahier::PremiereClasseAvecCours(lignes, 2);
    ASSERT_GT(semaine, 0) << "a class of his list has courses";
    QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, classes->visualItemRect(classes->item(rang)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    const uint32_t classe = SelectionRessources[kVueRessourceClasses].Premier();
    ASSERT_EQ(classe, lignes[size_t(rang)]);

    // the week before chosen, the display's button, then > once
    TypeDomaineHebdomadaire avant{};
    avant.Ajouter(semaine - 1);
    DefinirSemaineListeCoursCahier(avant);
    ASSERT_NE(FicheDonneeClasse(), nullptr);
    QPushButton* bouton = FicheDonneeClasse()->Boutons[5];
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible()) << "his profile shows the classes' notebook display";
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(bouton->width() / 2, bouton->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    TFicheCahierTexte* vue = FicheCahierTexte();
    ASSERT_NE(vue, nullptr);
    ASSERT_TRUE(vue->isVisible());
    QTest::mouseClick(vue->BtnSemaineSuivante, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(TMethodesDomaine::PremiereSemaine(SemaineListeCoursCahier()), semaine);
    ASSERT_GT(vue->ListeCours->rowCount(), 1);
    const std::string matiere = vue->ListeCours->item(1, 1) ? vue->ListeCours->item(1, 1)->text().toStdString() : std::string();
    test::SauverImage(f, "cahier-texte-classe-demo-enseignant");

    // what the week holds, read as the printout reads it
    ListeCoursCahierConstruire(kListeCahierClasse, classe, [](double) { return true; });
    size_t cours = 0, sansEntree = 0;
    for (const LigneListeCoursCahier& l : ListeCoursCahierLignes())
        if (!l.Jour) {
            ++cours;
            if (ListeCoursCahierContenu(l).empty()) ++sansEntree;
        }
    ListeCoursCahierLiberer();
    ASSERT_GT(cours, 0u);
    const std::string nom = win::ToQString(LireEnregistrement<Classe>(classe)->Nom.Texte()).toStdString();

    ASSERT_EQ(essai_cahier::ControleCahierEnPdf(f, "impCahierTexteClasse", "cahier-texte-controle-demo-enseignant"), 1)
        << "Ctrl+P opens the control printout for the teacher";
    EXPECT_TRUE(messages.empty()) << messages.front();

    const std::string texte = essai_cahier::TexteControle("cahier-texte-controle-demo-enseignant");
    const auto tr = [](const char* cle) { return win::ToQString(TraduireCle(cle)).toStdString(); };
    EXPECT_NE(texte.find(tr("EcnAffCahierTexteTitrePourClasse") + " " + nom), std::string::npos) << texte;
    EXPECT_NE(texte.find(tr("EcnAffCahierTexteTitrePourSemaine")), std::string::npos) << texte;
    if (!matiere.empty()) {
        EXPECT_NE(texte.find(matiere), std::string::npos) << matiere << "\n" << texte;
    }
    // the sub-headers' line: hours, subject, teacher, group, to learn, to do; no class column
    std::string sousTitres;
    for (size_t debut = 0; debut < texte.size() && sousTitres.empty();) {
        const size_t fin = std::min(texte.find('\n', debut), texte.size());
        const std::string ligne = texte.substr(debut, fin - debut);
        if (ligne.find(tr("TvlConstHeures")) != std::string::npos) sousTitres = ligne;
        debut = fin + 1;
    }
    ASSERT_FALSE(sousTitres.empty()) << texte;
    for (const char* cle : {"TvlConstMatiere", "TvlConstProfesseur", "TvlConstGroupe", "TvlTravailAFaireGenreAApprendre",
                            "TvlTravailAFaireGenreAFaire"})
        EXPECT_NE(sousTitres.find(tr(cle)), std::string::npos) << cle << ": " << sousTitres;
    EXPECT_EQ(sousTitres.find(tr("EcnAffListeCoursClasse")), std::string::npos) << sousTitres;
    // the hours of every course, "de 08h30 à 09h30"; a "?" for each entry not written, "Rédigé"
    // for the others
    const std::regex horaire(R"(de \d\dh\d\d \S+ \d\dh\d\d)");
    EXPECT_EQ(size_t(std::distance(std::sregex_iterator(texte.begin(), texte.end(), horaire), std::sregex_iterator())), cours)
        << texte;
    EXPECT_EQ(Occurrences(texte, "?"), sansEntree) << texte;
    EXPECT_EQ(Occurrences(texte, tr("EcnAffCahierDeTexteRedige")), cours - sansEntree) << texte;
}

} // namespace cahier_enseignant_demo
} // namespace
} // namespace tvl
