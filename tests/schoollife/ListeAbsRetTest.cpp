// The lists of the pupil absence screen, docked as the absence page docks it, the supervisor logged
// in: the week's columns for one pupil and for two, the report-card count that differs drawn red,
// the deletion asked once, the yearly list hidden with two pupils and moving the screen to a row's
// week. Pictures of each under build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "marks/ConnexionNotes.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "controls/Ecran.h"
#include "dialogs/FicheSelection.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;
double gAujourdhuiListe = 0;

class ListeAbsRetEcran : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    essai::GardeCrochet<EtatGrilleAbsRet> etat_{EtatAbsRet()};
    std::unique_ptr<QWidget> hote;
    std::vector<std::string> questions;
    int reponse = vcl::mrYes;
    uint32_t semaine4 = 0, semaine2 = 0, ouverte = 0, brunoSemaine4 = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        gAujourdhuiListe = Q::Jour(2, 10) + 0.9;
        AujourdhuiPeriodes = [] { return gAujourdhuiListe; };
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            questions.push_back(t);
            return reponse;
        };
        // ALICE: Tuesday 22 September (week 4) 9h-11h, Tuesday 8 September (week 2), an open one
        // from Thursday 1 October (week 5); BRUNO: Monday 21 September.
        semaine4 = Absence_(e.alice, Q::Place(22, 1), Q::Place(22, 2));
        semaine2 = Absence_(e.alice, Q::Place(8, 1), Q::Place(8, 1));
        ouverte = Absence_(e.alice, Q::Place(1, 0, 10), kPlaceOuverte);
        brunoSemaine4 = Absence_(e.bruno, Q::Place(21, 0), Q::Place(21, 1));
        VieScolaire.Semaines = essai::Semaines({4});
        SemainesGrilleAbsence() = essai::Semaines({4});
        EtatAbsRet().SemaineCourante = 4;
        EtatAbsRet().GenreSaisie = kSaisieAbsence;
    }
    void TearDown() override {
        MasquerGrilleAbsRet();
        hote.reset();
        LibererFichesOuvertes();
        LignesEvenementsLibererTable();
        EssaiEmploiDuTemps::TearDown();
    }

    static uint32_t Absence_(uint32_t eleve, uint32_t debut, uint32_t fin) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, debut, fin, 0));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }

    // The screen docked with those pupils shown, its lists built as a refresh builds them.
    TFicheGrilleAbsRet* Ouvrir(const std::vector<uint32_t>& eleves) {
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(1200, 760);
            hote->show();
        }
        AfficherGrilleAbsRet(hote.get());
        TFicheGrilleAbsRet* f = FicheGrilleAbsRet();
        if (!f) return nullptr;
        f->PanelFond->SetBounds(0, 0, 1200, 760);
        Montrer(f, eleves);
        return f;
    }
    static void Montrer(TFicheGrilleAbsRet* f, const std::vector<uint32_t>& eleves) {
        GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), eleves);
        f->ConstruireLignesAbsRet();
        f->DeclarerColonnesListeAbsRet();
        f->DeclarerColonnesListeTotalite();
        f->ActualiserListesAbsRet();
        QApplication::processEvents();
    }
    static std::vector<std::string> Colonnes(TFicheGrilleAbsRet* f) {
        std::vector<std::string> v;
        for (int p = 1; !f->ListeAbsRet->LireNomColonneAffichee(p).empty(); ++p) v.push_back(f->ListeAbsRet->LireNomColonneAffichee(p));
        return v;
    }
    // The title cell of a column in title row r as its drawing spreads it.
    static vcl::TRect Titre(TFicheGrilleAbsRet* f, const std::string& nom, int ligne) {
        auto* l = f->ListeAbsRet->Liste;
        const int position = l->LirePositionAfficheeColonne(l->LireNumeroColonne(nom));
        vcl::TRect r = l->CalculerRectangleCellule(position - 1, ligne);
        l->EtendreCelluleFusionnee(nom, position, ligne, r);
        return r;
    }
    static int PixelsRouges(const QImage& img, const vcl::TRect& r) {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++n;
            }
        return n;
    }
    static void Image(QWidget* w, const std::string& nom) {
        QApplication::processEvents();
        test::SauverImage(w, nom);
    }
};

// One pupil: no name column, the week over date and reason; two pupils: the name column comes first,
// every other column one place further, the week over the first three and the health title still
// over the health column.
TEST_F(ListeAbsRetEcran, ColonnesPourUnEtPourDeuxEleves) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheGrilleAbsRet* f = Ouvrir({e.alice});
    ASSERT_TRUE(f);
    const std::vector<std::string> un{"2", "3", "4", "5", "7", "8", "9", "10", "11", "12", "6"};
    EXPECT_EQ(Colonnes(f), un);
    EXPECT_EQ(f->ListeAbsRet->Liste->RowCount() - f->ListeAbsRet->Liste->FixedRows(), 1) << "ALICE's absence of week 4 only";
    const vcl::TRect semaine = Titre(f, "2", 0), date = Titre(f, "2", 1), motif = Titre(f, "3", 1);
    EXPECT_EQ(semaine.Left, date.Left);
    EXPECT_EQ(semaine.Right, motif.Right) << "the week spans date and reason";
    const vcl::TRect heures = Titre(f, "4", 0);
    EXPECT_EQ(heures.Top, semaine.Top);
    EXPECT_EQ(heures.Bottom, date.Bottom) << "the course hours' title spans both rows";
    Image(f->PanelListe, "ListeAbsRet-un-eleve-superviseur");

    Montrer(f, {e.alice, e.bruno});
    std::vector<std::string> deux{"1"};
    deux.insert(deux.end(), un.begin(), un.end());
    EXPECT_EQ(Colonnes(f), deux);
    EXPECT_EQ(f->ListeAbsRet->Liste->RowCount() - f->ListeAbsRet->Liste->FixedRows(), 2);
    const vcl::TRect semaine2 = Titre(f, "1", 0), nom = Titre(f, "1", 1), motif2 = Titre(f, "3", 1);
    EXPECT_EQ(semaine2.Left, nom.Left);
    EXPECT_EQ(semaine2.Right, motif2.Right) << "the week spans name, date and reason";
    const vcl::TRect sante = Titre(f, "12", 1), santeCellule = f->ListeAbsRet->Liste->CalculerRectangleCellule(
                                                         f->ListeAbsRet->Liste->LirePositionAfficheeColonne(
                                                             f->ListeAbsRet->Liste->LireNumeroColonne("12")) - 1, 2);
    EXPECT_EQ(sante.Left, santeCellule.Left);
    EXPECT_EQ(sante.Right, santeCellule.Right);
    EXPECT_EQ(f->ListeAbsRet->Liste->LirePositionAfficheeColonne(f->ListeAbsRet->Liste->LireNumeroColonne("12")), 11);
    Image(f->PanelListe, "ListeAbsRet-deux-eleves-superviseur");
}

// A report-card count that differs from the computed one is drawn red; once they agree, not.
TEST_F(ListeAbsRetEcran, JoursBulletinNonConformesEnRouge) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheGrilleAbsRet* f = Ouvrir({e.alice});
    ASSERT_TRUE(f);
    auto* l = f->ListeAbsRet->Liste;
    const int position = l->LirePositionAfficheeColonne(l->LireNumeroColonne("9"));
    const auto rouges = [&] {
        QApplication::processEvents();
        const QImage img = l->Controle()->grab().toImage();
        return PixelsRouges(img, l->CalculerRectangleCellule(position - 1, 2));
    };
    ASSERT_TRUE(LignesEvenementsAllerALaPosition(kIndexEvenementsDansPeriode, 1));
    const int32_t calculees = LigneEvenementCourante().DemiJourneesCalculees;
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), semaine4));
    ASSERT_TRUE(AbsenceModifierDJBulletin(calculees));
    Montrer(f, {e.alice});
    EXPECT_EQ(rouges(), 0);

    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), semaine4));
    ASSERT_TRUE(AbsenceModifierDJBulletin(calculees + 150));
    Montrer(f, {e.alice});
    ASSERT_TRUE(LignesEvenementsAllerALaPosition(kIndexEvenementsDansPeriode, 1));
    EXPECT_FALSE(JoursBulletinConformes());
    EXPECT_GT(rouges(), 0);
}

// The Delete key on a chosen row asks once; No keeps the absence, Yes deletes it, BRUNO's stays, and
// no row is left chosen.
TEST_F(ListeAbsRetEcran, SuppressionDemandeeUneFois) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheGrilleAbsRet* f = Ouvrir({e.alice, e.bruno});
    ASSERT_TRUE(f);
    auto* l = f->ListeAbsRet->Liste;
    QWidget* zone = l->Controle();
    // ALICE first in name order.
    const vcl::TRect r = l->CalculerRectangleCellule(1, 2);
    QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(r.Left + 5, r.Top + 3));
    ASSERT_EQ(f->ListeAbsRet->NombreLignesSelectionnees(), 1);
    reponse = vcl::mrNo;
    QTest::keyClick(zone, Qt::Key_Delete);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(LireEnregistrement<Absence>(semaine4).has_value()) << "refused: kept";

    reponse = vcl::mrYes;
    questions.clear();
    QTest::keyClick(zone, Qt::Key_Delete);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_FALSE(LireEnregistrement<Absence>(semaine4).has_value());
    EXPECT_TRUE(LireEnregistrement<Absence>(brunoSemaine4).has_value());
    EXPECT_EQ(f->ListeAbsRet->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(l->RowCount() - l->FixedRows(), 1);
    EXPECT_EQ(UniteAbsences().Table() ? StockageNombreRecords(UniteAbsences().Table()) : 0u, 3u);
}

// The yearly list: hidden with two pupils, its button released; with one pupil and the button down,
// every absence of the year; choosing the row of another week moves the week's list there.
TEST_F(ListeAbsRetEcran, ListeDeLAnnee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheGrilleAbsRet* f = Ouvrir({e.alice});
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->PanelListeTotalisteAbsRet->isVisible());
    QTest::mouseClick(f->BtnAfficherListeTotalite, Qt::LeftButton);
    ASSERT_TRUE(EtatAbsRet().ListeTotaliteVisible);
    EXPECT_TRUE(f->PanelListeTotalisteAbsRet->isVisible());
    EXPECT_EQ(f->ListeTotaliteAbsRet->RowCount() - f->ListeTotaliteAbsRet->FixedRows(), 3);
    ASSERT_TRUE(LignesEvenementsAllerALaPosition(kIndexEvenementsEleve, 3));
    std::string texte;
    TexteDatesLigneTotalite(texte);
    EXPECT_EQ(texte.rfind(TraduireCle("EcnAffGrilleAbsRetEleveDepuisLe"), 0), 0u) << "the open absence";
    Image(f->PanelGrille, "ListeTotaliteAbsRet-un-eleve-superviseur");

    Montrer(f, {e.alice, e.bruno});
    f->RetaillerPanelListeTotalisteAbsRet();
    EXPECT_FALSE(EtatAbsRet().ListeTotaliteVisible);
    EXPECT_FALSE(f->BtnAfficherListeTotalite->Down());
    EXPECT_FALSE(f->PanelListeTotalisteAbsRet->isVisible());
    Montrer(f, {e.alice});
    EXPECT_FALSE(f->PanelListeTotalisteAbsRet->isVisible()) << "one pupil again: hidden until pressed";

    QTest::mouseClick(f->BtnAfficherListeTotalite, Qt::LeftButton);
    // Row 1 of the year: 8 September, week 2.
    auto* l = f->ListeTotaliteAbsRet;
    const vcl::TRect r = l->CalculerRectangleCellule(0, 1);
    QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, QPoint(r.Left + 5, r.Top + 3));
    EXPECT_EQ(EtatAbsRet().SemaineCourante, 2);
    EXPECT_TRUE(VieScolaire.Semaines == essai::Semaines({2}));
    EXPECT_TRUE(SemainesGrilleAbsence() == essai::Semaines({2}));
    // the week chooser's refresh takes the shown pupils from the docked pupil list, which this
    // fixture has not: ALICE shown again, as that list would keep her
    Montrer(f, {e.alice});
    ASSERT_EQ(f->ListeAbsRet->Liste->RowCount() - f->ListeAbsRet->Liste->FixedRows(), 1);
    ASSERT_TRUE(LignesEvenementsAllerALaPosition(kIndexEvenementsDansPeriode, 1));
    EXPECT_EQ(uint32_t(LigneEvenementCourante().Source), semaine2);
}

} // namespace

namespace {

// A double click on a status cell inverts it for the supervisor; in consultation nothing changes.
TEST_F(ListeAbsRetEcran, BasculeDesStatutsSelonLUtilisateur) {
    struct Cas {
        const char* Nom;
        essai::CompteEssai Compte;
        bool Change;
    } cas[] = {
        {"the supervisor, in modification", essai::kSuperviseur, true},
        {"a consulting user", essai::kConsultation, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(connexion.Connecter(c.Compte));
        TFicheGrilleAbsRet* f = Ouvrir({e.alice});
        ASSERT_TRUE(f);
        const bool avant = LireEnregistrement<Absence>(semaine4)->Recevable != 0;
        auto* l = f->ListeAbsRet->Liste;
        const int position = l->LirePositionAfficheeColonne(l->LireNumeroColonne("10"));
        const vcl::TRect r = l->CalculerRectangleCellule(position - 1, 2);
        QTest::mouseDClick(l->Controle(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
        EXPECT_EQ(LireEnregistrement<Absence>(semaine4)->Recevable != 0, c.Change ? !avant : avant);
        MasquerGrilleAbsRet();
        LibererFichesOuvertes();
    }
}

} // namespace

namespace {

// A double click on the reason cell of each kind opens its chooser; the row chosen is what the
// record takes: the absence's and the lateness's reasons in label order, the exclusion's pupil-file
// object after a first row that means none. Cancelling changes nothing.
TEST_F(ListeAbsRetEcran, LeMotifChoisiDansLaListe) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // the reasons and objects a new base is given
    if (MotifsAbsenceNombre() == 0) MotifsAbsenceCreerParDefaut();
    if (MotifsRetardNombre() == 0) MotifsRetardCreerParDefaut();
    if (ObjetsDossierCompter(0) == 0) ObjetsDossierCreerParDefaut();
    if (NaturesPunitionNombre() == 0) NaturesPunitionCreerParDefaut();
    const std::vector<uint32_t> motifs = MotifsAbsenceNumeros(), motifsRetard = MotifsRetardNumeros();
    ASSERT_GE(motifs.size(), 3u);
    ASSERT_GE(motifsRetard.size(), 2u);
    ASSERT_GE(ObjetsDossierCompter(0), 2u);
    ASSERT_TRUE(ObjetsDossierAllerAuNieme(1, 0));
    const uint32_t premierObjet = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    ASSERT_TRUE(ObjetsDossierAllerAuNieme(2, 0));
    const uint32_t secondObjet = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    // BRUNO late on Monday 21 September, excluded at the next place with the first object
    ASSERT_EQ(ElevesSaisirRetard({e.bruno}, Q::Place(21, 3), motifsRetard[0], 0, 5), 1u);
    LongSet bruno{};
    LongSetAjouter(e.bruno, bruno);
    ExclusionsAppliquerSurGrille(bruno, int32_t(Q::Place(21, 4) % uint32_t(PlacesParSemaineGrille())), 0, premierObjet, 4, false);
    LongSetLiberer(bruno);
    const auto motifAbsence = [](uint32_t n) { return LireEnregistrement<Absence>(n)->Motif; };
    const auto motifRetard = [](uint32_t n) { return LireEnregistrement<Retard>(n)->Motif; };
    const auto objet = [](uint32_t n) { return LireEnregistrement<Punition>(n)->ObjetDossier; };
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        uint32_t Eleve;
        const char* Colonne;
        int Ligne;  // of the chooser, from 1; 0 cancels
        uint32_t (*Lire)(uint32_t);
        uint32_t Attendu;
    } cas[] = {
        {"absence, third reason", kSaisieAbsence, e.alice, "3", 3, motifAbsence, motifs[2]},
        {"absence, cancelled", kSaisieAbsence, e.alice, "3", 0, motifAbsence, motifs[2]},
        {"lateness, second reason", kSaisieRetard, e.bruno, "5", 2, motifRetard, motifsRetard[1]},
        {"exclusion, the none row", kSaisieExclusion, e.bruno, "4", 1, objet, 0},
        {"exclusion, the second object", kSaisieExclusion, e.bruno, "4", 3, objet, secondObjet},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EtatAbsRet().GenreSaisie = c.Genre;
        TFicheGrilleAbsRet* f = Ouvrir({c.Eleve});
        ASSERT_TRUE(f);
        auto* l = f->ListeAbsRet->Liste;
        ASSERT_EQ(l->RowCount() - l->FixedRows(), 1);
        ASSERT_TRUE(LignesEvenementsAllerALaPosition(kIndexEvenementsDansPeriode, 1));
        const uint32_t source = uint32_t(LigneEvenementCourante().Source);
        int ouvertures = 0;
        {
            test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) {
                ++ouvertures;
                TVyxStringList* sl = d->ListeSelection->Liste;
                if (c.Ligne == 0) return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
                vcl::TRect r;
                sl->RectangleCellule(0, sl->FixedRows() + c.Ligne - 1, r);
                QTest::mouseClick(sl->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
            }};
            const int position = l->LirePositionAfficheeColonne(l->LireNumeroColonne(c.Colonne));
            const vcl::TRect r = l->CalculerRectangleCellule(position - 1, l->FixedRows());
            QTest::mouseDClick(l->Controle(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            QApplication::processEvents();
        }
        EXPECT_EQ(ouvertures, 1);
        EXPECT_EQ(c.Lire(source), c.Attendu);
        MasquerGrilleAbsRet();
        LibererFichesOuvertes();
    }
}

} // namespace
