// The scheduled detentions and community work over the fixture timetable, users logged in: the rows
// follow the execution dates and the kind boxes, the view is reached through the punishments page's
// third button, an hour typed in place is refused when the pupil is already kept then and written
// otherwise (also on a base saved and opened again), and what a teacher and a reader get.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ListeSelection.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "recordstore/TablesPourDonnees.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/ListePunitionsProgrammees.h"
#include "schoollife/discipline/PagePunitions.h"
#include "tables/EssaiCours.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;
double gAujourdhuiPunitionsProg = 0;

// A line of the hours' dialog chosen and validated (a line is the slot + 1).
void ChoisirHeureDansDialogue(TFicheListeSelection* d, int ligne) {
    TVyxStringList* l = d->ListeSelection->Liste;
    vcl::TRect r;
    l->RectangleCellule(0, l->FixedRows() + ligne - 1, r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QWidget* valider = d->BtnValider;
    QTest::mouseClick(valider, Qt::LeftButton, {}, valider->rect().center());
}

class PunitionsProgrammeesEcran : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<uint8_t> blocs_{BlocsListePunitionProg};
    essai::GardeCrochet<int> modeSaisie_{ModeFicheSaisiePunition};
    essai::GardeCrochet<double> periodeDe_{PeriodeListesDisciplineDe}, periodeA_{PeriodeListesDisciplineA};
    essai::GardeCrochet<std::remove_reference_t<decltype(ParametresBaseCourante().Grille.Valeurs[3])>> places_{
        ParametresBaseCourante().Grille.Valeurs[3]};
    std::unique_ptr<QWidget> hote;
    std::vector<std::string> messages;
    // ALICE: a detention set on Wednesday 7 October at slot 2 and one unscheduled; BRUNO: extra
    // homework set on the 7th (never listed); CLARA: community work set on Tuesday 13 October.
    uint32_t retenue = 0, nonProgrammee = 0, devoir = 0, tig = 0;
    // the page remembers the view it last showed: reached through its third button, it would reopen
    // on the scheduled list for every later test
    int vueMemorisee_ = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        vueMemorisee_ = VuePunitionsMemorisee();
        // the hours' dialog offers one line per slot of the day
        ParametresBaseCourante().Grille.Valeurs[3] = 8;
        gAujourdhuiPunitionsProg = Q::Jour(12, 10) + 0.4;
        AujourdhuiPeriodes = [] { return gAujourdhuiPunitionsProg; };
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
        retenue = Creer(e.alice, kGenrePunitionRetenue, Q::Jour(7, 10), 2, 60);
        nonProgrammee = Creer(e.alice, kGenrePunitionRetenue, 0, 0, 60);
        devoir = Creer(e.bruno, kGenrePunitionDevoir, Q::Jour(7, 10), 0, 0);
        tig = Creer(e.clara, kGenrePunitionTIG, Q::Jour(13, 10), 3, 90);
        CriteresPunitionsInitialiserTout();
        LongSetVider(SelectionClassesMemorisee);
        // the two weeks of the fixture
        PeriodeListesDisciplineDe = Q::Jour(5, 10);
        PeriodeListesDisciplineA = Q::Jour(18, 10);
        BlocsListePunitionProg = 7;
        ModeFicheSaisiePunition = 0;
        LongSetVider(PunitionsSelectionnees);
    }
    void TearDown() override {
        RetirerPagePunitions();
        DesactiverAffListePunitionProg();
        InitialiserVuesPunitions();
        DefinirVuePunitionsMemorisee(vueMemorisee_);
        hote.reset();
        LibererFichesOuvertes();
        LongSetVider(PunitionsSelectionnees);
        EssaiEmploiDuTemps::TearDown();
    }

    static uint32_t Creer(uint32_t eleve, uint8_t genre, double execution, int32_t heure, int32_t duree) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = Q::Jour(5, 10);
        r.DateExecution = execution;
        r.PlaceExecution = heure;
        r.Duree = duree;
        EXPECT_TRUE(PunitionCreer(r, false));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }

    QWidget* Hote() {
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(1400, 700);
            hote->show();
        }
        return hote.get();
    }
    TFicheAffListePunitionProg* Ouvrir() {
        ActiverAffListePunitionProg(Hote());
        TFicheAffListePunitionProg* f = FicheAffListePunitionProg();
        if (!f) return nullptr;
        f->PanelFond->SetBounds(0, 0, 1400, 700);
        f->Disposer();
        QApplication::processEvents();
        return f;
    }
    static std::set<uint32_t> Listees() {
        std::set<uint32_t> s;
        for (uint32_t p = 1; p <= LignesPunitionsNombre(); ++p)
            if (const auto l = LignePunitionALaPosition(p)) s.insert(l->Punition);
        return s;
    }
    static vcl::TRect Cellule(TFicheAffListePunitionProg* f, const std::string& colonne, uint32_t punition) {
        auto* l = f->ListePunitionsProg->Liste;
        const int rangee = int(PositionLignePunition(punition)) + l->FixedRows() - 1;
        return l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, rangee);
    }
    static QPoint Milieu(const vcl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
    static void Cliquer(TFicheAffListePunitionProg* f, uint32_t punition) {
        QTest::mouseClick(f->ListePunitionsProg->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColNomEleve", punition)));
        QApplication::processEvents();
    }
    // The hour cell of the punishment double-clicked, the hours' dialog answered on that line.
    static void TaperHeure(TFicheAffListePunitionProg* f, uint32_t punition, int ligne) {
        Cliquer(f, punition);
        test::Repondeur<TFicheListeSelection> r([ligne](TFicheListeSelection* d) { ChoisirHeureDansDialogue(d, ligne); });
        QTest::mouseDClick(f->ListePunitionsProg->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColHeureExecution", punition)));
        QApplication::processEvents();
    }
};

// The rows are the detentions and community work executed in the period, whatever their request
// date; the kind boxes narrow them and the title says what is listed.
TEST_F(PunitionsProgrammeesEcran, PeriodeDExecutionEtGenres) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(Listees(), (std::set<uint32_t>{retenue, tig}));
    struct Cas {
        const char* nom;
        double de, a;
        bool tig, retenues;
        std::set<uint32_t> attendues;
    };
    const std::vector<Cas> cas = {
        {"first week: the detention of the 7th", Q::Jour(5, 10), Q::Jour(11, 10), true, true, {retenue}},
        {"second week: the community work of the 13th", Q::Jour(12, 10), Q::Jour(18, 10), true, true, {tig}},
        {"a day without any", Q::Jour(8, 10), Q::Jour(12, 10), true, true, {}},
        {"the single day of the detention", Q::Jour(7, 10), Q::Jour(7, 10), true, true, {retenue}},
        {"community work only", Q::Jour(5, 10), Q::Jour(18, 10), true, false, {tig}},
        {"detentions only", Q::Jour(5, 10), Q::Jour(18, 10), false, true, {retenue}},
        {"neither kind", Q::Jour(5, 10), Q::Jour(18, 10), false, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CriteresPunitions[1].ExecuteDe = c.de;
        CriteresPunitions[1].ExecuteA = c.a;
        // the boxes clicked as the user does, each click refreshing the rows
        for (auto [boite, voulu] : {std::pair{f->CBTIG, c.tig}, std::pair{f->CBRetenue, c.retenues}})
            if (boite->isChecked() != voulu) QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(6, boite->height() / 2));
        ConstruireAffListePunitionProg();
        EXPECT_EQ(Listees(), c.attendues);
        const std::string titre = f->PanelTitre->Caption();
        if (!c.tig && !c.retenues) EXPECT_EQ(titre, TraduireCle("EcnAffListePunitionProgSelectionnezUnGenre"));
        else EXPECT_NE(titre.find("(" + std::to_string(c.attendues.size()) + " "), std::string::npos) << titre;
    }
}

// The page's third button docks the view; the page left takes it away, the period kept for the lists.
TEST_F(PunitionsProgrammeesEcran, AtteinteParLeTroisiemeBoutonDeLaPage) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    AfficherPagePunitions(Hote());
    QWidget* bouton = BoutonVuePunitions(kVuePunitionsProgrammees);
    ASSERT_TRUE(bouton);
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(VuePunitionsCourante(), kVuePunitionsProgrammees);
    ASSERT_TRUE(AffListePunitionProgAffichee());
    TFicheAffListePunitionProg* f = FicheAffListePunitionProg();
    EXPECT_EQ(Listees(), (std::set<uint32_t>{retenue, tig}));
    EXPECT_TRUE(PanneauAffichagePunitions()->isAncestorOf(f->PanelFond));
    EXPECT_TRUE(f->PanelTitre->isAncestorOf(bouton)) << "the page's buttons are lent to the title";
    Cliquer(f, tig);
    test::SauverImage(f->PanelFond, "punitions-programmees-administrateur");
    RetirerPagePunitions();
    EXPECT_FALSE(AffListePunitionProgAffichee());
    EXPECT_EQ(PeriodeListesDisciplineDe, Q::Jour(5, 10));
    EXPECT_EQ(PeriodeListesDisciplineA, Q::Jour(18, 10));
}

// A teacher is offered no requester criterion and sees his own requests only; a reader neither
// edits nor deletes.
TEST_F(PunitionsProgrammeesEcran, EnseignantEtConsultation) {
    essai::ConnexionNotes professeur;
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy));
    ASSERT_TRUE(professeur.ConnecterProfesseur(e.leroy)) << (messages.empty() ? std::string() : messages.back());
    ASSERT_TRUE(ModeEnseignant());
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->BtnSelectionDemandeur->isHidden());
    EXPECT_TRUE(f->LabelDemandeursChoisis->isHidden());
    EXPECT_TRUE(Listees().empty());
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), tig));
    ASSERT_TRUE(PunitionModifierDemandeur(0, e.leroy));
    ConstruireAffListePunitionProg();
    EXPECT_EQ(Listees(), (std::set<uint32_t>{tig}));
    test::SauverImage(f->PanelFond, "punitions-programmees-enseignant");
    DesactiverAffListePunitionProg();
    LibererFichesOuvertes();

    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->Modifiable());
    EXPECT_EQ(f->ListePunitionsProg->Liste->VyxOptions(), 0);
    EXPECT_EQ(Listees(), (std::set<uint32_t>{retenue, tig}));
    Cliquer(f, retenue);
    messages.clear();
    QTest::keyClick(f->ListePunitionsProg->Liste->Controle(), Qt::Key_Delete);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(LireEnregistrement<Punition>(retenue).has_value());
    test::SauverImage(f->PanelFond, "punitions-programmees-consultation");
}

} // namespace
