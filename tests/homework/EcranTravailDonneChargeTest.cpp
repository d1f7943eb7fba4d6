// The screens of the work given per teacher and of a class's workload over the fixture timetable,
// docked as the recap chooser docks them: the teacher and the class-or-group chosen with the
// keyboard, the classes and groups lists narrowed to where the chosen teacher has a course while
// the work given is shown and whole again once it leaves, the period left alone by the absence
// rules; as the supervisor and as a teacher logged in. Pictures under build/test-artifacts, named
// with the rights they were taken with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "controls/Ecran.h"
#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/CahierTextesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListe.h"
#include "controls/VclObDom.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VieScolairePourEcrans.h"
#include "homework/ChargeDeTravail.h"
#include "homework/EcranChargeDeTravail.h"
#include "homework/EcranTravailDonne.h"
#include "homework/ImpCahierDeTexteRecapChargeTravail.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/TravailDonne.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "tables/EssaiCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

std::string Utf8Ecran(const std::string& t) { return win::ToQString(t).toStdString(); }

class EcransTravailCharge : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<PeriodeRecapCahierDeTexte> gardePeriode{PeriodeRecapCDT};
    essai::GardeCrochet<CibleTravailDonne> gardeCible{CibleTravailDonneCDT};
    essai::GardeCrochet<uint32_t> gardeClasse{ClasseChargeDeTravail};
    QWidget fenetre;
    QWidget* hote = nullptr;

    static uint32_t Entree(uint32_t cours, int32_t semaine) {
        EXPECT_TRUE(CreerCahierDeTexte("", cours, essai::Semaines({semaine})));
        return CahierDeTexteNumeroCourant();
    }

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBase& p = ParametresBaseCourante();
        p.PremierJour = quinzaine.calendrier.PremierJour;
        p.DernierJour = quinzaine.calendrier.DernierJour;
        p.JoursOuvres = quinzaine.grille.JoursOuvres;
        const uint32_t mardiG1 = e.UnCours(0, e.g1, e.maths, 6, 1, essai::EmploiDuTempsEssai::Annee(), e.martin);
        const uint32_t mardi1 = Entree(e.mardi, 1);
        EXPECT_TRUE(CreerTravailAFaire("Exercice 3 p. 20", kTravailAFaire, mardi1, Q::Jour(8)));
        const uint32_t exercice3 = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
        for (const char* libelle : {"Fiche d'exercices du chapitre 4 sur les fractions.pdf", "Corrig\xE9 de la fiche 3.pdf"}) {
            EXPECT_TRUE(CreerDocumentJoint(e.dupont, std::string("/x/") + libelle, libelle, "", 0, 0, kNatureDocumentFichier));
            EXPECT_TRUE(CreerRelationDocumentJointTAF(StockageNumeroRecordCourant(UniteDocumentsJoints().Table()), exercice3, mardi1));
        }
        EXPECT_TRUE(CreerTravailAFaire("Th\xE9or\xE8me de Pythagore", kTravailAApprendre, mardi1, Q::Jour(10)));
        EXPECT_TRUE(CreerTravailAFaire("Fiche 2", kTravailAFaire, Entree(e.mardi, 2), Q::Jour(10)));
        EXPECT_TRUE(CreerTravailAFaire("Exercice du groupe", kTravailAFaire, Entree(mardiG1, 2), Q::Jour(10)));
        EXPECT_TRUE(CreerTravailAFaire("R\xE9" "citation", kTravailAApprendre, Entree(e.lundiA, 1), Q::Jour(7)));
        EXPECT_TRUE(CreerTravailAFaire("Conjugaison", kTravailAFaire, Entree(e.lundi5, 1), Q::Jour(7)));
        PeriodeRecapCDT = {};
        PeriodeRecapCDT.Semaines.Ajouter(2);
        CibleTravailDonneCDT = {};
        SelectionRessources[kVueRessourceClasses].Remplacer(e.sixieme);
        fenetre.resize(1280, 760);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1280, 760);
        fenetre.show();
    }
    void TearDown() override {
        RetirerRecapTravailDonne();
        RetirerChargeDeTravail();
        SelectionRessources.Reinitialiser();
        EssaiEmploiDuTemps::TearDown();
    }
    void Image(const std::string& nom) {
        QApplication::processEvents();
        test::SauverImage(&fenetre, nom);
    }
    // The names a classes (groups) list filled now shows.
    static std::vector<std::string> Noms(GenreListe genre) {
        std::vector<std::string> v;
        TFicheListeRessources liste(genre);
        liste.Remplir();
        for (uint32_t n : liste.Lignes) {
            std::string nom;
            if (genre == GenreListe::Classes) LireNomClasse(n, nom);
            else GroupeDonnerNomDe(n, nom);
            v.push_back(nom);
        }
        return v;
    }
    // The combo moved with the keyboard onto the item of that text.
    static void ChoisirAuClavier(QComboBox* combo, const std::string& texte) {
        combo->setFocus();
        const int cible = combo->findText(QString::fromStdString(texte), Qt::MatchStartsWith);
        ASSERT_GE(cible, 0) << texte;
        for (int essais = 0; combo->currentIndex() != cible && essais < 20; ++essais)
            QTest::keyClick(combo, combo->currentIndex() < cible ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
        ASSERT_EQ(combo->currentIndex(), cible);
    }
};

// The supervisor: the workload of 6A over week 2, its days, given headers and content rows; its
// period is not an absence period; the workload button's rule lets him in. The table is freed when
// the screen leaves.
TEST_F(EcransTravailCharge, SuperviseurVoitLaChargeDeLaClasse) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    EXPECT_TRUE(AutoriseChargeDeTravail());
    EXPECT_FALSE(VieScolaireEcrans.EcranHorsAbsencesAncre());
    AfficherChargeDeTravail(hote, 0);
    QApplication::processEvents();
    TFicheChargeDeTravailDesClasses* f = FicheChargeDeTravailDesClasses();
    ASSERT_TRUE(f);
    EXPECT_TRUE(VieScolaireEcrans.EcranHorsAbsencesAncre()) << "the workload's period is not an absence period";
    EXPECT_EQ(PeriodeRecapCDT.Dates.Debut, Q::Jour(7));
    EXPECT_EQ(ClasseChargeDeTravail, e.sixieme);
    EXPECT_EQ(Utf8Ecran(f->Titre->Caption()), "  " + Utf8Ecran(TraduireCle("EcnAffChargeDeTravailTitrePourClasse")) + " 6A");
    EXPECT_EQ(f->Titre->Font().Color(), vcl::clBlack);
    // Monday 7: French; Tuesday 8: maths; Thursday 10: maths given on the 1st, then on the 8th by
    // DUPONT and MARTIN under one header
    ASSERT_EQ(NombreLignesChargeDeTravail(), 11u);
    EXPECT_EQ(f->ListeCharge->RowCount(), 12);
    ASSERT_TRUE(AllerALigneChargeDeTravail(10));
    EXPECT_EQ(LireProfesseursLigneCharge(), TraduireCle("TvlAffChargeDeTravailDesClassesPar") + " A. DUPONT, L. MARTIN");
    Image("ChargeDeTravail-superviseur-6A-semaine2");

    // without a selected class: the red title and an empty list
    SelectionRessources[kVueRessourceClasses].Vider();
    ActualiserChargeDeTravail(0);
    EXPECT_EQ(Utf8Ecran(f->Titre->Caption()), "  " + Utf8Ecran(TraduireCle("EcnAffRecapitulatifCahierDeTexteSelectionnezClasse")));
    EXPECT_EQ(f->Titre->Font().Color(), vcl::clRed);
    EXPECT_EQ(f->ListeCharge->RowCount(), f->ListeCharge->FixedRows());
    Image("ChargeDeTravail-superviseur-sans-classe");
    RetirerChargeDeTravail();
    EXPECT_FALSE(VieScolaireEcrans.EcranHorsAbsencesAncre());
    EXPECT_EQ(TableChargeDeTravail(), nullptr);
}

// The supervisor chooses MARTIN with the keyboard: he gives no course of a class itself, so the
// classes list is empty and the title says so in red; with the groups, the list keeps G1 and
// LATIN, and G1 shows his work. Back on DUPONT, the classes list holds 6A and 5B, not 5B alone;
// once the screen leaves, every class is listed again.
TEST_F(EcransTravailCharge, SuperviseurChoisitLeProfesseurEtLesListesSuivent) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    SelectionRessources[kVueRessourceProfesseurs].Remplacer(e.dupont);
    AfficherRecapTravailDonne(hote, 0);
    QApplication::processEvents();
    TFicheRecapitulatifCahierTexte* f = FicheRecapitulatifCahierTexte();
    ASSERT_TRUE(f);
    EXPECT_TRUE(VieScolaireEcrans.EcranHorsAbsencesAncre());
    EXPECT_TRUE(f->PanelNomProfesseur->isVisible());
    EXPECT_EQ(ProfesseurRecapTravailDonne(), e.dupont);
    EXPECT_EQ(Noms(GenreListe::Classes), (std::vector<std::string>{"5B", "6A"}));
    EXPECT_EQ(Utf8Ecran(f->LabelTitre->Caption()),
              "  " + Utf8Ecran(TraduireCle("EcnAffRecapitulatifCahierTexteTitreTravailDonn\xE9\xE0la")) + " 6A - MATHS");
    // Tuesday 8 and Thursday 10: three works of DUPONT in 6A
    ASSERT_EQ(NombreLignesTravailDonne(), 5u);
    Image("TravailDonne-superviseur-DUPONT-6A");
    // the mouse over the files too long for their column shows them as the hint; over the date, none
    TVyxStringList* l = f->ListeTravail;
    auto survoler = [l](int colonne, int ligne) {
        vcl::TRect r;
        l->RectangleCellule(colonne, ligne, r);
        QTest::mouseMove(l->viewport(), QPoint(r.Left + 5, r.Top + 4));
        QApplication::processEvents();
        return l->Hint();
    };
    EXPECT_EQ(survoler(2, 2), "Fiche d'exercices du chapitre 4 sur les fractions.pdf, Corrig\xE9 de la fiche 3.pdf");
    EXPECT_EQ(survoler(1, 2), "");
    EXPECT_EQ(survoler(2, 4), "") << "a work without files";

    ChoisirAuClavier(f->CBChoixProfesseur, "MARTIN");
    EXPECT_EQ(ProfesseurRecapTravailDonne(), e.martin);
    EXPECT_EQ(SelectionRessources[kVueRessourceProfesseurs].Premier(), e.martin);
    EXPECT_TRUE(Noms(GenreListe::Classes).empty());
    EXPECT_EQ(Utf8Ecran(f->LabelTitre->Caption()),
              "  " + Utf8Ecran(TraduireCle("EcnAffRecapitulatifCahierDeTexteAucunEnseignementClasse")));
    EXPECT_EQ(f->LabelTitre->Font().Color(), vcl::clRed);
    EXPECT_EQ(NombreLignesTravailDonne(), 0u);

    ChoisirAuClavier(f->CBChoixListeClasseGroupe, Utf8Ecran(TraduireCle("TvlConstGroupe")));
    EXPECT_TRUE(CibleTravailDonneCDT.Groupes);
    EXPECT_EQ(Noms(GenreListe::Groupes), (std::vector<std::string>{"G1", "LATIN"}));
    SelectionRessources[kVueRessourceGroupes].Remplacer(e.g1);
    ActualiserRecapTravailDonne(0);
    ASSERT_EQ(NombreLignesTravailDonne(), 2u);
    ASSERT_TRUE(AllerALigneTravailDonne(2));
    EXPECT_EQ(LireTexteLigneTravail(), "Exercice du groupe");
    Image("TravailDonne-superviseur-MARTIN-G1");

    ChoisirAuClavier(f->CBChoixListeClasseGroupe, Utf8Ecran(TraduireCle("TvlConstClasse")));
    ChoisirAuClavier(f->CBChoixProfesseur, "DUPONT");
    EXPECT_EQ(Noms(GenreListe::Classes), (std::vector<std::string>{"5B", "6A"}));
    RetirerRecapTravailDonne();
    EXPECT_FALSE(VieScolaireEcrans.EcranHorsAbsencesAncre());
    EXPECT_TRUE(CahierTextesEcrans.RetenirDansListes(GenreListe::Classes, e.cinquieme));
    EXPECT_EQ(Noms(GenreListe::Groupes), (std::vector<std::string>{"G1", "LATIN"}));
}

// Every docking takes the teacher from the teachers view again: the first selected one, else the
// teacher record 2; none is kept from the docking before (it could be another base's record).
TEST_F(EcransTravailCharge, LeProfesseurVientDeLaVueDesProfesseursAChaqueAffichage) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    SelectionRessources[kVueRessourceProfesseurs].Remplacer(e.dupont);
    AfficherRecapTravailDonne(hote, 0);
    QApplication::processEvents();
    ASSERT_TRUE(FicheRecapitulatifCahierTexte());
    ChoisirAuClavier(FicheRecapitulatifCahierTexte()->CBChoixProfesseur, "MARTIN");
    ASSERT_EQ(ProfesseurRecapTravailDonne(), e.martin);
    RetirerRecapTravailDonne();

    struct Cas {
        std::vector<uint32_t> Selection;
        uint32_t Attendu;
    };
    for (const Cas& c : {Cas{{e.leroy}, e.leroy}, Cas{{}, 2u}, Cas{{e.dupont}, e.dupont}}) {
        SelectionRessources[kVueRessourceProfesseurs].Definir(c.Selection);
        AfficherRecapTravailDonne(hote, 0);
        QApplication::processEvents();
        TFicheRecapitulatifCahierTexte* f = FicheRecapitulatifCahierTexte();
        ASSERT_TRUE(f);
        EXPECT_EQ(ProfesseurRecapTravailDonne(), c.Attendu);
        EXPECT_EQ(CibleTravailDonneCDT.Professeur, c.Attendu);
        // the combo shows him when he is one of its teachers
        const auto& combo = f->ProfesseursCombo;
        const auto k = std::find(combo.begin(), combo.end(), c.Attendu);
        EXPECT_EQ(f->CBChoixProfesseur->currentIndex(), k == combo.end() ? -1 : int(k - combo.begin()));
        RetirerRecapTravailDonne();
    }
}

// The workload is built behind the wait window, with its text.
TEST_F(EcransTravailCharge, ChargeConstruiteSousLaFenetreDAttente) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    essai::GardeCrochet<TProcAttente> garde{ProcPatienterPendantProcedure};
    std::vector<std::string> messages;
    uint32_t lignesAvant = 99, lignesApres = 0;
    ProcPatienterPendantProcedure = [&](const std::string& message, const std::function<void()>& procedure) {
        messages.push_back(message);
        lignesAvant = NombreLignesChargeDeTravail();
        procedure();
        lignesApres = NombreLignesChargeDeTravail();
    };
    LibererTableChargeDeTravail(); // another test's rows gone: only the build fills it
    AfficherChargeDeTravail(hote, 0);
    QApplication::processEvents();
    ASSERT_TRUE(FicheChargeDeTravailDesClasses());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("TvlConstTraitementEnCours"));
    EXPECT_EQ(lignesAvant, 0u);
    EXPECT_EQ(lignesApres, 11u);
    EXPECT_EQ(NombreLignesChargeDeTravail(), 11u);
}

// An empty choice in the week selector is undone; another week takes the period and its rows.
TEST_F(EcransTravailCharge, SemainesVidesRestaurees) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    AfficherChargeDeTravail(hote, 0);
    QApplication::processEvents();
    TFicheChargeDeTravailDesClasses* f = FicheChargeDeTravailDesClasses();
    ASSERT_TRUE(f);
    TCustomDomaine* d = f->ObjetDomaine->LireDomaine(1);
    ASSERT_TRUE(d);
    const TypeDomaineHebdomadaire avant = PeriodeRecapCDT.Semaines;
    d->DefinirDomaine(TypeDomaineHebdomadaire{});
    f->DomaineModifie();
    EXPECT_TRUE(PeriodeRecapCDT.Semaines == avant);
    EXPECT_TRUE(d->Domaine == avant);
    EXPECT_EQ(NombreLignesChargeDeTravail(), 11u);
    d->DefinirDomaine(essai::Semaines({3}));
    f->DomaineModifie();
    EXPECT_EQ(PeriodeRecapCDT.Dates.Debut, Q::Jour(14));
    EXPECT_EQ(PeriodeRecapCDT.Dates.Fin, Q::Jour(20));
    EXPECT_EQ(NombreLignesChargeDeTravail(), 0u);
    EXPECT_EQ(f->ListeCharge->RowCount(), f->ListeCharge->FixedRows());
}

// MARTIN logged in with a profile that lets him consult the notebooks: the workload is his to see.
TEST_F(EcransTravailCharge, EnseignantQuiConsulteVoitLaCharge) {
    uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
    for (int i : {0, 1, 4, 5, 6, 9, 10}) horsLigne[i] = 1;
    for (int i : {0, 1, 2, 4, 6, 11, 12, 16, 29, 32, 33, 39, 40, 41, 43, 44, 45, 50}) enseignant[i] = 1;
    ASSERT_TRUE(CreerAutorisationProfesseur("Consulte", horsLigne, enseignant, web));
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.martin, "Consulte"));
    ASSERT_TRUE(connexion.ConnecterProfesseur(e.martin));
    ASSERT_NE(AutorisationProfConsulterCahierTexte(e.martin), 0);
    EXPECT_TRUE(AutoriseChargeDeTravail());
    AfficherChargeDeTravail(hote, 0);
    QApplication::processEvents();
    ASSERT_TRUE(FicheChargeDeTravailDesClasses());
    EXPECT_EQ(NombreLignesChargeDeTravail(), 11u) << "every teacher's work for the class, DUPONT's and LEROY's too";
    Image("ChargeDeTravail-enseignant-MARTIN-consultation");
}

// The workload printout builds its own rows: printing 5B, then 6A itself, leaves the screen's rows
// for 6A as they were, expanded list and all.
TEST_F(EcransTravailCharge, LImpressionLaisseLesRangsDeLEcran) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    AfficherChargeDeTravail(hote, 0);
    QApplication::processEvents();
    TFicheChargeDeTravailDesClasses* f = FicheChargeDeTravailDesClasses();
    ASSERT_TRUE(f);
    const std::vector<LigneChargeDeTravail>* ecran = TableChargeDeTravail();
    ASSERT_NE(ecran, nullptr);
    const auto travaux = [](const std::vector<LigneChargeDeTravail>& v) {
        std::vector<std::tuple<uint32_t, uint32_t, double, size_t, size_t>> t;
        for (const LigneChargeDeTravail& l : v) t.emplace_back(l.PlaceEcheance, l.Matiere, l.DateDonne, l.AApprendre.size(), l.AFaire.size());
        return t;
    };
    const auto avant = travaux(*ecran);
    ASSERT_EQ(avant.size(), 11u);
    TFicheImpCdTRecapitulatifChargeTravail impression;
    for (const uint32_t classe : {e.cinquieme, e.sixieme}) {
        impression.Lignes().Creer();
        impression.ConstruireLignes(200, std::vector<uint32_t>{classe});
        EXPECT_GT(impression.Lignes().Nombre(), 0u);
        impression.Lignes().Liberer();
    }
    ASSERT_EQ(TableChargeDeTravail(), ecran);
    EXPECT_EQ(travaux(*ecran), avant);
    EXPECT_EQ(f->ListeCharge->RowCount(), 12);
}

// LEROY logged in: no teacher combo, his own work; the lists keep his classes 6A and 5B, no group.
// Without the consulting right in his profile he has no workload button.
TEST_F(EcransTravailCharge, EnseignantConnecte) {
    uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
    for (int i : {0, 1, 4, 5, 6, 9, 10}) horsLigne[i] = 1;
    for (int i : {0, 1, 2, 4, 6, 11, 12, 16, 29, 32, 33, 39, 41, 43, 44, 45, 50}) enseignant[i] = 1;
    ASSERT_TRUE(CreerAutorisationProfesseur("Sans", horsLigne, enseignant, web));
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy, "Sans"));
    ASSERT_TRUE(connexion.ConnecterProfesseur(e.leroy));
    ASSERT_EQ(AutorisationProfConsulterCahierTexte(e.leroy), 0);
    EXPECT_FALSE(AutoriseChargeDeTravail()) << "neither administrator nor allowed to consult the notebooks";

    AfficherRecapTravailDonne(hote, 0);
    QApplication::processEvents();
    TFicheRecapitulatifCahierTexte* f = FicheRecapitulatifCahierTexte();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->PanelNomProfesseur->isVisible());
    EXPECT_EQ(ProfesseurRecapTravailDonne(), e.leroy);
    EXPECT_EQ(Noms(GenreListe::Classes), (std::vector<std::string>{"5B", "6A"}));
    EXPECT_EQ(Utf8Ecran(f->LabelTitreAffichage->Caption()), " " + Utf8Ecran(TraduireCle("EcnAffRecapitulatifCahierTexteTitreProfesseur")));
    ASSERT_EQ(NombreLignesTravailDonne(), 2u);
    ASSERT_TRUE(AllerALigneTravailDonne(2));
    EXPECT_EQ(LireTexteLigneTravail(), "R\xE9" "citation");
    Image("TravailDonne-enseignant-LEROY-sans-consultation");
}

} // namespace
} // namespace tvl
