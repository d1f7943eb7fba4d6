// The pupils of a course beside the teacher's week, over the fixture timetable in the week of
// Monday 28 September 2026: the course is picked with the mouse on DUPONT's week, the rows read
// back, the edits made through the list's own mouse and keys and the dialogs answered, and the
// memberships read from their tables afterwards. Pictures under build/test-artifacts, named with
// the rights they were taken with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "marks/ConnexionNotes.h"
#include "tables/EssaiCours.h"

#include "controls/AdministrationPourEcrans.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "dialogs/FicheSelection.h"
#include "foundation/DateHeure.h"
#include "people/pupils/EcnChangementClasse.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "timetable/ElevesParCours.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

std::string Utf8ElevesParCours(const std::string& texte1252) { return win::ToQString(texte1252).toStdString(); }

double JeudiPremierOctobre() { return Q::Jour(1, 10); }

class ElevesParCoursEcran : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> gardeAujourdhui{AujourdhuiPeriodes};
    essai::GardeCrochet<NotesPourEcrans> gardeNotes{NotesEcrans};
    // the screen makes its weeks the program's period
    essai::GardeCrochet<EtatAffichagePeriodes> gardePeriodes{AffichagePeriodes};
    std::vector<std::string> messages;
    int reponse = vcl::mrYes;
    QWidget fenetre;
    QWidget* hote = nullptr;
    uint32_t david = 0, emma = 0;
    double f = 0, z = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        f = std::floor(PremiereDateAnneeRelations());
        z = f + 364;
        // DAVID in 6A to the year's open end; EMMA left 6A for a fortnight in 5B and came back
        david = e.UnEleve("DAVID");
        ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, david, f, z));
        emma = e.UnEleve("EMMA");
        ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, emma, f, Q::Jour(30)));
        ASSERT_TRUE(CreerRelationClasseEleve(e.cinquieme, emma, Q::Jour(1, 10), Q::Jour(14, 10)));
        ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, emma, Q::Jour(15, 10), z));
        AujourdhuiPeriodes = [] { return JeudiPremierOctobre(); };
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(Utf8ElevesParCours(t));
            return reponse;
        };
        // DUPONT is the teachers table's current teacher, as his row of the teachers list makes him
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), e.dupont));
        fenetre.resize(1280, 720);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1280, 720);
        fenetre.show();
    }
    void TearDown() override {
        MasquerListeElevesParCours();
        FinaliserChangementsClasse();
        EssaiEmploiDuTemps::TearDown();
    }

    TFicheListeElevesParCours* Ouvrir() {
        AfficherListeElevesParCours(hote);
        QApplication::processEvents();
        return FicheListeElevesParCours();
    }

    // A click on the cell of the week, at the place of the week given.
    void CliquerPlace(uint32_t place, Qt::KeyboardModifiers touches = {}) {
        TFicheListeElevesParCours* fiche = FicheListeElevesParCours();
        ASSERT_TRUE(fiche && fiche->GrilleVyxProf);
        TGrilleZoom* g = fiche->GrilleVyxProf.get();
        const int parJour = int(PlacesParJourGrille());
        const TCoordonneeGrille c{int(place) / parJour, int(place) % parJour};
        const vcl::TRect r = g->RectangleCellule(c);
        QTest::mouseClick(g->PanelCellules(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }

    TVyxStringList* Liste() { return FicheListeElevesParCours()->ListeEleves->Liste; }

    // A click on data row n (1 = the first), with the keys held.
    void CliquerLigne(int n, Qt::KeyboardModifiers touches = {}) {
        TVyxStringList* l = Liste();
        vcl::TRect r;
        l->RectangleCellule(0, n + l->FixedRows() - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
    void DoubleCliquerCellule(const std::string& colonne, int n) {
        TVyxStringList* l = Liste();
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, n + l->FixedRows() - 1, r);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }

    std::vector<uint32_t> Eleves() {
        std::vector<uint32_t> v;
        for (const LigneElevesParCours& l : LignesElevesParCours()) v.push_back(l.Eleve);
        return v;
    }
    LigneElevesParCours LigneDe(uint32_t eleve) {
        for (const LigneElevesParCours& l : LignesElevesParCours())
            if (l.Eleve == eleve) return l;
        return {};
    }
    // The text a cell of the list draws: its painter on a small image.
    std::string Titre() { return Utf8ElevesParCours(FicheListeElevesParCours()->LabelTitreEleve->Caption()); }

    void Image(const std::string& nom) {
        QApplication::processEvents();
        test::SauverImage(&fenetre, nom);
    }
};

// The supervisor, an administrator in modification mode, picks 6A's Tuesday maths: one row per pupil
// in name order, EMMA once with the membership met first, DAVID's open end blank, no class column;
// then G1's Wednesday maths: the class column comes back.
TEST_F(ElevesParCoursEcran, RangsDuCoursDeClasseEtDuCoursDeGroupe) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheListeElevesParCours* fiche = Ouvrir();
    ASSERT_TRUE(fiche);
    EXPECT_FALSE(fiche->ListeEleves->isVisible()) << "no course chosen yet";
    EXPECT_EQ(Utf8ElevesParCours(fiche->PanelListeEleve->Caption()), "Sélectionnez un cours dans l'emploi du temps");

    CliquerPlace(5);
    ASSERT_TRUE(CoursDeClasseElevesParCours());
    EXPECT_EQ(Eleves(), (std::vector<uint32_t>{e.alice, e.clara, david, emma}));
    EXPECT_EQ(Titre(), "Élèves de la classe 6A (4 élèves)");
    EXPECT_EQ(LigneDe(emma).Sortie, Q::Jour(30)) << "the first membership met";
    EXPECT_EQ(Liste()->FixedRows(), 2) << "the creation row";
    EXPECT_FALSE(fiche->ListeEleves->EstColonneNommeeAffichee("ColClasse"));
    EXPECT_EQ(fiche->ListeEleves->LireLargeurColonneNommee("ColNom"), 210);
    EXPECT_TRUE(EmploiDuTempsEcrans.ModeClasseElevesParCours());
    EXPECT_FALSE(EmploiDuTempsEcrans.ModeGroupeElevesParCours());
    Image("ElevesParCours-administrateur-classe");

    CliquerPlace(9);
    ASSERT_TRUE(CoursDeGroupeElevesParCours());
    EXPECT_EQ(Eleves(), std::vector<uint32_t>{e.alice});
    EXPECT_EQ(Titre(), "Élèves du groupe G1 (1 élèves)");
    EXPECT_TRUE(fiche->ListeEleves->EstColonneNommeeAffichee("ColClasse"));
    EXPECT_EQ(fiche->ListeEleves->LireLargeurColonneNommee("ColNom"), 120);
    EXPECT_TRUE(EmploiDuTempsEcrans.ModeGroupeElevesParCours());
    Image("ElevesParCours-administrateur-groupe");

    MasquerListeElevesParCours();
    EXPECT_FALSE(EmploiDuTempsEcrans.ModeGroupeElevesParCours()) << "hidden, the selection dialogs list as before";
}

// Consultation, and a user of a modification group who is no administrator: one fixed row, and
// neither Delete nor a double click on a date changes anything.
TEST_F(ElevesParCoursEcran, LectureSeuleHorsAdministrateurEnModification) {
    const essai::CompteEssai comptes[] = {essai::kConsultation, essai::kSecretaire};
    for (const essai::CompteEssai& compte : comptes) {
        SCOPED_TRACE(compte.Login);
        ASSERT_TRUE(connexion.Connecter(compte));
        ASSERT_FALSE(AdministrationEcrans.EstAdministrateurEnModification());
        TFicheListeElevesParCours* fiche = Ouvrir();
        ASSERT_TRUE(fiche);
        CliquerPlace(5);
        ASSERT_EQ(Eleves().size(), 4u);
        EXPECT_EQ(Liste()->FixedRows(), 1);
        CliquerLigne(2);
        QTest::keyClick(Liste()->Client(), Qt::Key_Delete);
        DoubleCliquerCellule("ColSortie", 2);
        EXPECT_EQ(LireClasseEleveALaDate(e.clara, Q::Jour(2, 10)), e.sixieme);
        EXPECT_EQ(LigneDe(e.clara).Sortie, Q::Jour(6, 10));
        EXPECT_TRUE(messages.empty());
        const TCommandeCoquille* c = RegistreCoquille().Commande("CmdSupprimerDateSortieClasseSelectionEleve");
        ASSERT_TRUE(c && c->Active);
        EXPECT_FALSE(c->Active());
        Image(std::string("ElevesParCours-consultation-") + compte.Login);
        MasquerListeElevesParCours();
    }
}

// Three pupils selected and Delete: each is taken through the steps in turn, the one marked up to
// the year's last day refused and named once at the end, the others out of 6A over the year:
// EMMA keeps her fortnight in 5B.
TEST_F(ElevesParCoursEcran, SuppressionDePlusieursElevesDontUnRefuse) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // DAVID has a mark on the year's last day
    NotesEcrans.ANotes = [this](uint32_t eleve, double, double) { return eleve == david; };
    NotesEcrans.DerniereDateAvant = [this](uint32_t eleve, double d) { return eleve == david ? std::min(d, z) : 0.0; };
    ASSERT_TRUE(Ouvrir());
    CliquerPlace(5);
    ASSERT_EQ(Eleves(), (std::vector<uint32_t>{e.alice, e.clara, david, emma}));
    CliquerLigne(1);
    CliquerLigne(3, Qt::ControlModifier);
    CliquerLigne(4, Qt::ControlModifier);
    ASSERT_EQ(Liste()->NombreLignesSelectionnees(), 3);
    QTest::keyClick(Liste()->Client(), Qt::Key_Delete);
    QApplication::processEvents();

    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "Voulez-vous enlever ALICE de la classe 6A ?");
    EXPECT_EQ(messages[1], "Voulez-vous enlever EMMA de la classe 6A ?");
    EXPECT_EQ(messages[2], "Ces élèves n'ont pas pu être enlevés du cours : DAVID");
    EXPECT_EQ(LireClasseEleveALaDate(e.alice, Q::Jour(1, 10)), 0u);
    EXPECT_EQ(LireClasseEleveALaDate(emma, Q::Jour(20, 10)), 0u);
    EXPECT_EQ(LireClasseEleveALaDate(emma, Q::Jour(2, 10)), e.cinquieme) << "her other class stays";
    EXPECT_EQ(LireClasseEleveALaDate(david, Q::Jour(1, 10)), e.sixieme);
    EXPECT_EQ(Eleves(), (std::vector<uint32_t>{e.clara, david}));
    Image("ElevesParCours-administrateur-suppression-un-refuse");
}

// The exit date removed from ALICE, CLARA and EMMA: CLARA, in 5B from 7 October, and EMMA, in 5B
// for a fortnight, are refused with the message, once, while ALICE's membership runs to the
// year's end.
TEST_F(ElevesParCoursEcran, DateDeSortieRefuseePourUneAutreClasseEnsuite) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(Ouvrir());
    CliquerPlace(5);
    CliquerLigne(1);
    CliquerLigne(2, Qt::ControlModifier);
    CliquerLigne(4, Qt::ControlModifier);
    const TCommandeCoquille* c = RegistreCoquille().Commande("CmdSupprimerDateSortieClasseSelectionEleve");
    ASSERT_TRUE(c && c->Active && c->Active());
    EXPECT_FALSE(RegistreCoquille().Commande("CmdSupprimerDateSortieGroupeSelectionEleve")->Active()) << "a class course";
    c->Executer(0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "La date de sortie ne peut pas être supprimée : l'élève est dans une autre classe après cette date.");
    EXPECT_EQ(LigneDe(e.alice).Sortie, z);
    EXPECT_EQ(LireClasseEleveALaDate(e.alice, Q::Jour(20, 7)), e.sixieme);
    EXPECT_EQ(LigneDe(e.clara).Sortie, Q::Jour(6, 10));
    EXPECT_EQ(LireClasseEleveALaDate(e.clara, Q::Jour(8, 10)), e.cinquieme);
    EXPECT_EQ(LigneDe(emma).Sortie, Q::Jour(30));
    EXPECT_EQ(LireClasseEleveALaDate(emma, Q::Jour(2, 10)), e.cinquieme);
    EXPECT_EQ(Liste()->NombreLignesSelectionnees(), 3) << "the same pupils selected again";
    Image("ElevesParCours-administrateur-dates");
}

// CLARA's exit date moved from the list: a double click on her exit cell opens the class-change
// dialog on her row's dates, and the date chosen there is the one her row shows after.
TEST_F(ElevesParCoursEcran, DateDeSortieChangeeParLeDialogue) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(Ouvrir());
    CliquerPlace(5);
    int ouverts = 0;
    test::Repondeur<TFicheChangementClasse> script([&](TFicheChangementClasse* d) {
        ++ouverts;
        d->SaisieDateChangement->setDate(QDate(2026, 10, 2));
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    DoubleCliquerCellule("ColSortie", 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ouverts != 0; }, 30000));
    QApplication::processEvents();
    EXPECT_EQ(ouverts, 1);
    EXPECT_EQ(LigneDe(e.clara).Sortie, Q::Jour(2, 10));
    EXPECT_EQ(LireClasseEleveALaDate(e.clara, Q::Jour(5, 10)), e.cinquieme) << "the days given up go to her next class";
}

// Pupils added from the creation row through the pupil selection window: FRED, in no class, is put
// in 6A for the year in one change; DAVID, picked under 6A for G1's course, joins the group.
TEST_F(ElevesParCoursEcran, AjoutParLaLigneDeCreation) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t fred = e.UnEleve("FRED");
    ASSERT_TRUE(Ouvrir());
    struct Cas {
        const char* Nom;
        uint32_t Place;
        bool Groupe;
        uint32_t Eleve;
    } cas[] = {{"class course", 5, false, fred}, {"group course", 9, true, david}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        CliquerPlace(c.Place);
        int choix = 0;
        test::Repondeur<TFicheSelection> script([&](TFicheSelection* d) {
            ++choix;
            TVyxStringList* l = d->ListeSelection->Liste;
            const auto cliquer = [&](bool rattachee, uint32_t element) {
                // a row shown, a pupil's or a class heading's (both carry a record number)
                int position = 0;
                for (int n = 1; n <= CompterLignesAffichees() && position == 0; ++n)
                    if (AllerALigneSelection(n) && LigneSel().Rattachee == rattachee && LigneSel().Element == element) position = n;
                if (position == 0) return false;
                vcl::TRect r;
                l->RectangleCellule(0, position - 1 + l->FixedRows(), r);
                QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                QApplication::processEvents();
                return true;
            };
            // under the group's course, the class heading opens on its pupils
            if (!cliquer(true, c.Eleve)) {
                ASSERT_TRUE(cliquer(false, e.sixieme));
                ASSERT_TRUE(cliquer(true, c.Eleve));
            }
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        });
        TVyxStringList* l = Liste();
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows() - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return choix != 0; }, 30000));
        QApplication::processEvents();
        EXPECT_EQ(choix, 1);
        const std::vector<uint32_t> eleves = Eleves();
        EXPECT_NE(std::find(eleves.begin(), eleves.end(), c.Eleve), eleves.end());
        if (c.Groupe) {
            TPositionSauvee garde(UniteEleves().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), c.Eleve));
            EXPECT_TRUE(EleveEstDansGroupe(e.g1, f, z));
            Image("ElevesParCours-administrateur-ajout-groupe");
        } else {
            EXPECT_EQ(LireClasseEleveALaDate(c.Eleve, Q::Jour(1, 10)), e.sixieme);
            EXPECT_EQ(LigneDe(c.Eleve).Entree, f);
            EXPECT_EQ(LigneDe(c.Eleve).Sortie, z);
            Image("ElevesParCours-administrateur-ajout");
        }
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// ALICE and DAVID in G1 taken out of it by the menu command: on No nothing moves; on Yes ALICE, who
// has marks in the group, keeps her membership up to the group's last test, DAVID's is deleted.
TEST_F(ElevesParCoursEcran, ElevesSelectionnesSortisDuGroupe) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(GroupeAjouterEleve(david, e.g1, f, z));
    const double dernierDevoir = Q::Jour(20, 10);
    NotesEcrans.DerniereDateGroupe = [this](uint32_t eleve, uint32_t, double) { return eleve == e.alice ? Q::Jour(5, 10) : 0.0; };
    NotesEcrans.DernierDevoirGroupe = [dernierDevoir](uint32_t, double) { return dernierDevoir; };
    ASSERT_TRUE(Ouvrir());
    CliquerPlace(9);
    ASSERT_EQ(Eleves(), (std::vector<uint32_t>{e.alice, david}));
    const auto dansG1 = [&](uint32_t eleve, double debut, double fin) {
        TPositionSauvee garde(UniteEleves().Table());
        return StockageAllerAuRecord(UniteEleves().Table(), eleve) && EleveEstDansGroupe(e.g1, debut, fin);
    };
    const TCommandeCoquille* c = RegistreCoquille().Commande("CmdSupprimerEleveSelectionneDuGroupe");
    ASSERT_TRUE(c && c->Active);
    for (const int r : {int(vcl::mrNo), int(vcl::mrYes)}) {
        SCOPED_TRACE(r == vcl::mrYes ? "Yes" : "No");
        reponse = r;
        messages.clear();
        CliquerLigne(1);
        CliquerLigne(2, Qt::ControlModifier);
        ASSERT_TRUE(c->Active());
        c->Executer(0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Voulez-vous supprimer les élèves sélectionnés du groupe ?");
        if (r == vcl::mrNo) {
            EXPECT_TRUE(dansG1(e.alice, dernierDevoir + 1, dernierDevoir + 1) && dansG1(david, dernierDevoir + 1, dernierDevoir + 1));
        }
    }
    EXPECT_TRUE(dansG1(e.alice, dernierDevoir, dernierDevoir));
    EXPECT_FALSE(dansG1(e.alice, dernierDevoir + 1, z));
    EXPECT_FALSE(dansG1(david, f, z));
    EXPECT_EQ(Eleves(), std::vector<uint32_t>{e.alice});
    EXPECT_EQ(LigneDe(e.alice).Sortie, dernierDevoir);
}

// DUPONT's week clicked with Ctrl on the Thursday maths, then with Alt on G1's Wednesday: each
// picks its course as a plain click does; Alt also hides the selection frame.
TEST_F(ElevesParCoursEcran, SemaineDuProfesseurApresCtrlEtAlt) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheListeElevesParCours* fiche = Ouvrir();
    ASSERT_TRUE(fiche);
    CliquerPlace(12, Qt::ControlModifier);
    EXPECT_EQ(EtatGrilles().CoursChoisiProfesseur, e.jeudi);
    EXPECT_TRUE(CoursDeClasseElevesParCours());
    CliquerPlace(9, Qt::AltModifier);
    EXPECT_EQ(EtatGrilles().CoursChoisiProfesseur, e.mercrediG1);
    EXPECT_TRUE(CoursDeGroupeElevesParCours());
    TBloc* cadre = fiche->GrilleVyxProf->CadreSelection();
    ASSERT_TRUE(cadre);
    EXPECT_FALSE(cadre->Forme() && cadre->Forme()->isVisible());
    // a closed afternoon picks nothing and keeps the course
    CliquerPlace(10);
    EXPECT_EQ(EtatGrilles().CoursChoisiProfesseur, e.mercrediG1);
    Image("ElevesParCours-administrateur-semaine-ctrl-alt");
}

} // namespace
} // namespace tvl
