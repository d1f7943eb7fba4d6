// The punishment list docked in a host as the punishments page docks it, over the fixture timetable
// with a user logged in: the filters as a table of cases, the stage "programmées le :", the blocks
// folded by a click on their title, the cells an exclusion, extra homework and a late done date
// draw, the weeks, the title's count, the selection kept across a new docking, the deletion asked
// once, an in-place change read back from the table and, on a base on disk, after saving and opening it
// again, and what a teacher and a reader get.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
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
#include "platform/vcl/Graphics.h"
#include "dialogs/FicheSelection.h"
#include "print/dialogs/ChoixDate.h"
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
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/SelectionPersonnelPunition.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;
double gAujourdhuiListePunitions = 0;

class ListePunitionsEcran : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<uint8_t> blocs_{BlocsListePunition};
    essai::GardeCrochet<int> modeSaisie_{ModeFicheSaisiePunition};
    essai::GardeCrochet<double> periodeDe_{PeriodeListesDisciplineDe}, periodeA_{PeriodeListesDisciplineA};
    essai::GardeCrochet<std::function<decltype(SaisirDateDansRectangle)>> date_{ProcSaisirDateDansRectangle};
    essai::GardeCrochet<PasGrilleHoraire> horaire_{GrilleHoraireBase};
    // the year's rules and the slots per day, set below and by some tests
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    std::unique_ptr<QWidget> hote;
    std::vector<std::string> questions;
    std::deque<int> reponses;
    // ALICE: a detention asked Monday 5 October, set on Wednesday 7, done on Thursday 8; an exclusion
    // from her Tuesday 6 October maths at 9h. BRUNO: extra homework, unscheduled. CLARA: community
    // work set on Tuesday 13 October.
    uint32_t retenue = 0, exclusion = 0, devoir = 0, tig = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        // the hour pick lists count the places of the base's grid
        ParametresBaseCourante().Grille.Valeurs[3] = quinzaine.grille.PlacesParJour;
        // the step of the fixture's hour grid, whatever base an earlier test opened or closed
        GrilleHoraireBase = PasGrilleHoraire{};
        GrilleHoraireBase.PlacesParHeure = quinzaine.grille.PlacesParHeure;
        GrilleHoraireBase.MinutesParPlace = GrilleHoraireBase.LongueurHeure / quinzaine.grille.PlacesParHeure;
        // the entry window hidden, as a screen that docked it before may have left it
        ModeFicheSaisiePunition = 0;
        gAujourdhuiListePunitions = Q::Jour(12, 10) + 0.4;
        AujourdhuiPeriodes = [] { return gAujourdhuiListePunitions; };
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            questions.push_back(t);
            if (reponses.empty()) return int(vcl::mrYes);
            const int r = reponses.front();
            reponses.pop_front();
            return r;
        };
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
        retenue = Creer(e.alice, kGenrePunitionRetenue, Q::Jour(7, 10), 2, 60);
        ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), retenue));
        ASSERT_TRUE(PunitionModifierDateReport(Q::Jour(8, 10)));
        exclusion = Creer(e.alice, kGenrePunitionExclusion, 0, 0, 1, Q::Place(6, 1, 10));
        devoir = Creer(e.bruno, kGenrePunitionDevoir, 0, 0, 0);
        tig = Creer(e.clara, kGenrePunitionTIG, Q::Jour(13, 10), 3, 90);
        // every class, the whole year
        CriteresPunitionsInitialiserTout();
        LongSetVider(SelectionClassesMemorisee);
        LongSetAjouter(e.sixieme, SelectionClassesMemorisee);
        LongSetAjouter(e.cinquieme, SelectionClassesMemorisee);
        PeriodeListesDisciplineDe = quinzaine.calendrier.PremierJour;
        PeriodeListesDisciplineA = quinzaine.calendrier.DernierJour;
        BlocsListePunition = kBlocsListePunitionParDefaut;
        LongSetVider(PunitionsSelectionnees);
    }
    void TearDown() override {
        MasquerListePunitions();
        hote.reset();
        LibererFichesOuvertes();
        LongSetVider(PunitionsSelectionnees);
        LongSetVider(SelectionClassesMemorisee);
        EssaiEmploiDuTemps::TearDown();
    }

    static uint32_t Creer(uint32_t eleve, uint8_t genre, double execution, int32_t heure, int32_t duree, uint32_t place = 0) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = Q::Jour(5, 10);
        r.DateExecution = execution;
        r.PlaceExecution = heure;
        r.Duree = duree;
        r.PlaceExclusion = int32_t(place);
        EXPECT_TRUE(PunitionCreer(r, false));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }

    TFicheAffListePunition* Ouvrir() {
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(1400, 700);
            hote->show();
        }
        AfficherListePunitions(hote.get());
        TFicheAffListePunition* f = FicheAffListePunition();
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
    static int Rangee(TFicheAffListePunition* f, uint32_t punition) {
        return int(PositionLignePunition(punition)) + f->ListePunitions->Liste->FixedRows() - 1;
    }
    static vcl::TRect Cellule(TFicheAffListePunition* f, const std::string& colonne, int rangee) {
        auto* l = f->ListePunitions->Liste;
        return l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, rangee);
    }
    static QPoint Milieu(const vcl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
    static void Cliquer(TFicheAffListePunition* f, uint32_t punition, Qt::KeyboardModifiers m = {}) {
        const vcl::TRect r = Cellule(f, "ColNomEleve", Rangee(f, punition));
        QTest::mouseClick(f->ListePunitions->Liste->Controle(), Qt::LeftButton, m, Milieu(r));
        QApplication::processEvents();
    }
    static std::string Bulle(TFicheAffListePunition* f, const std::string& colonne, uint32_t punition) {
        auto* l = f->ListePunitions->Liste;
        return f->TexteBulleListePunitions(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)), int(PositionLignePunition(punition)));
    }
    static QImage Photo(TFicheAffListePunition* f) {
        QApplication::processEvents();
        return f->ListePunitions->Liste->Controle()->grab().toImage();
    }
    static int Pixels(const QImage& img, const vcl::TRect& r, const std::function<bool(const QColor&)>& test) {
        int n = 0;
        for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
            for (int x = r.Left + 1; x < r.Right - 3; ++x)
                if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && test(img.pixelColor(x, y))) ++n;
        return n;
    }
    static bool Gris(const QColor& c) { return c.red() == 0xE1 && c.green() == 0xE1 && c.blue() == 0xE1; }
    static bool Rouge(const QColor& c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }
};

// Each filter narrows the rows to the punishments it lets through; the title counts them.
TEST_F(ListePunitionsEcran, LesCriteresFiltrentLesLignes) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(Listees(), (std::set<uint32_t>{retenue, exclusion, devoir, tig}));
    struct Cas {
        const char* nom;
        std::function<void(CriteresPunition&)> regler;
        std::set<uint32_t> attendues;
    };
    const std::vector<Cas> cas = {
        {"6A only (CLARA was in 6A when it was asked)", [&](CriteresPunition& c) {
             LongSetVider(c.Classes);
             LongSetAjouter(e.sixieme, c.Classes);
         },
         {retenue, exclusion, tig}},
        {"5B only (CLARA is in 5B from 7 October)", [&](CriteresPunition& c) {
             LongSetVider(c.Classes);
             LongSetAjouter(e.cinquieme, c.Classes);
         },
         {devoir, tig}},
        {"detentions and extra homework", [&](CriteresPunition& c) {
             LongSetVider(c.Natures);
             LongSetAjouter(NaturePunitionDeGenre(kGenrePunitionRetenue), c.Natures);
             LongSetAjouter(NaturePunitionDeGenre(kGenrePunitionDevoir), c.Natures);
         },
         {retenue, devoir}},
        {"no nature", [&](CriteresPunition& c) { LongSetVider(c.Natures); }, {}},
        {"asked after the requests", [&](CriteresPunition& c) { c.DemandeDe = Q::Jour(6, 10); }, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CriteresPunitionsInitialiserTout();
        LongSetAjouter(e.sixieme, CriteresPunitions[0].Classes);
        LongSetAjouter(e.cinquieme, CriteresPunitions[0].Classes);
        CriteresPunitions[0].DemandeDe = quinzaine.calendrier.PremierJour;
        CriteresPunitions[0].DemandeA = quinzaine.calendrier.DernierJour;
        c.regler(CriteresPunitions[0]);
        ActualiserListePunitions();
        EXPECT_EQ(Listees(), c.attendues);
        EXPECT_EQ(f->ListePunitions->Liste->RowCount() - 2, int(c.attendues.size()));
        EXPECT_NE(f->PanelTitre->Caption().find("(" + std::to_string(c.attendues.size()) + " "), std::string::npos) << f->PanelTitre->Caption();
    }
}

// The stage box and its buttons, clicked: "à programmer" keeps the unscheduled ones; "programmées
// le :" takes today and the whole year, and keeps only what is set on that day; unticking the box
// gives every row back.
TEST_F(ListePunitionsEcran, EtapeProgrammeesLePrendAujourdhuiEtToutelAnnee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    PeriodeListesDisciplineDe = Q::Jour(5, 10);
    PeriodeListesDisciplineA = Q::Jour(11, 10);
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->RBSelonDate->isEnabled()) << f->CBCritereEtape->isChecked() << " " << int(CriteresPunitions[0].FiltreEtat);
    QTest::mouseClick(f->CBCritereEtape, Qt::LeftButton);
    EXPECT_TRUE(f->RBSelonDate->isEnabled());
    QTest::mouseClick(f->RBAProgrammer, Qt::LeftButton);
    EXPECT_EQ(CriteresPunitions[0].FiltreEtat, 1);
    EXPECT_EQ(Listees(), (std::set<uint32_t>{devoir})) << "the exclusion has no schedule to wait for";

    gAujourdhuiListePunitions = Q::Jour(13, 10) + 0.5;
    QTest::mouseClick(f->RBSelonDate, Qt::LeftButton);
    EXPECT_EQ(CriteresPunitions[0].FiltreEtat, 5);
    EXPECT_EQ(CriteresPunitions[0].JourExecution, Q::Jour(13, 10));
    EXPECT_EQ(CriteresPunitions[0].DemandeDe, std::trunc(quinzaine.calendrier.PremierJour));
    EXPECT_EQ(CriteresPunitions[0].DemandeA, std::trunc(quinzaine.calendrier.DernierJour));
    EXPECT_TRUE(f->DTDateCritereDate->isEnabled());
    EXPECT_EQ(f->DTDateCritereDate->Caption(), DateEnTexteCourt(Q::Jour(13, 10)));
    EXPECT_EQ(Listees(), (std::set<uint32_t>{tig}));

    // a today after the year is brought back to its last day
    gAujourdhuiListePunitions = quinzaine.calendrier.DernierJour + 30;
    QTest::mouseClick(f->RBSelonDate, Qt::LeftButton);
    EXPECT_EQ(CriteresPunitions[0].JourExecution, std::trunc(quinzaine.calendrier.DernierJour));

    ASSERT_TRUE(f->CBCritereEtape->isChecked());
    QTest::mouseClick(f->CBCritereEtape, Qt::LeftButton);
    EXPECT_FALSE(f->CBCritereEtape->isChecked());
    EXPECT_EQ(CriteresPunitions[0].FiltreEtat, 0);
    EXPECT_FALSE(f->DTDateCritereDate->isEnabled());
    EXPECT_EQ(Listees().size(), 4u);
}

// The stage date entered by a double click: a date outside the year is refused with the calendar's
// message and the criteria stay; a date of the year lists what is set on it.
TEST_F(ListePunitionsEcran, DateDeLEtapeHorsAnneeRefusee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->CBCritereEtape, Qt::LeftButton);
    QTest::mouseClick(f->RBSelonDate, Qt::LeftButton);
    const double avant = CriteresPunitions[0].JourExecution;
    double tapee = quinzaine.calendrier.DernierJour + 40;
    ProcSaisirDateDansRectangle = [&tapee](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                           TypeToucheDeValidation&, double& date) {
        date = tapee;
        return true;
    };
    questions.clear();
    QTest::mouseDClick(f->DTDateCritereDate, Qt::LeftButton, {}, QPoint(10, 8));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find(TraduireCle("TvlParametreLaDateChoisieNEstPasUnJourComprisDansLAnnee")), std::string::npos);
    EXPECT_EQ(CriteresPunitions[0].JourExecution, avant);

    tapee = Q::Jour(7, 10);
    questions.clear();
    QTest::mouseDClick(f->DTDateCritereDate, Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(CriteresPunitions[0].JourExecution, Q::Jour(7, 10));
    EXPECT_EQ(f->DTDateCritereDate->Caption(), DateEnTexteCourt(Q::Jour(7, 10)));
    EXPECT_EQ(Listees(), (std::set<uint32_t>{retenue}));
}

// A click on the notification block's title folds it: the request date, the requester and the
// duration go, the nature and the reason stay; a second click unfolds it.
TEST_F(ListePunitionsEcran, BlocReplieParUnClicSurSonTitre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    auto* l = f->ListePunitions;
    const vcl::TRect titre = Cellule(f, "ColGenrePunition", 0);
    QTest::mouseClick(l->Liste->Controle(), Qt::LeftButton, {}, Milieu(titre));
    QApplication::processEvents();
    EXPECT_EQ(BlocsListePunition & 1, 0);
    for (const char* cachee : {"ColDateDemandePunition", "ColDemandeurPunition", "ColDureePunition"}) EXPECT_FALSE(l->EstColonneNommeeAffichee(cachee)) << cachee;
    for (const char* restee : {"ColGenrePunition", "ColMotifPunition", "ColDateExecution", "ColLettre"}) EXPECT_TRUE(l->EstColonneNommeeAffichee(restee)) << restee;
    // folding the publipostage block too, for the picture
    QTest::mouseClick(l->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColLettre", 0)));
    EXPECT_FALSE(l->EstColonneNommeeAffichee("ColLettreType"));
    EXPECT_FALSE(l->EstColonneNommeeAffichee("ColSMSType"));
    test::SauverImage(f->PanelFond, "liste-punitions-blocs-replies-administrateur");

    QTest::mouseClick(l->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColGenrePunition", 0)));
    EXPECT_EQ(BlocsListePunition & 1, 1);
    EXPECT_TRUE(l->EstColonneNommeeAffichee("ColDateDemandePunition"));
    // a click on a title outside the blocks changes nothing
    const uint8_t avant = BlocsListePunition;
    QTest::mouseClick(l->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColNomEleve", 0)));
    EXPECT_EQ(BlocsListePunition, avant);
}

// An exclusion greys its state, execution, hour, supervisor, place and done-date cells and reads
// "hour/duration"; extra homework greys only duration, hour, supervisor and place; a done date other
// than the scheduled one is red.
TEST_F(ListePunitionsEcran, CellulesSelonLeGenre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    const QImage img = Photo(f);
    struct Cas {
        uint32_t punition;
        const char* colonne;
        bool grise;
    };
    const std::vector<Cas> cas = {
        {exclusion, "ColEffectuee", true},     {exclusion, "ColDateExecution", true}, {exclusion, "ColHeureExecution", true},
        {exclusion, "ColSurveillant", true},   {exclusion, "ColLieu", true},          {exclusion, "ColDateRealisation", true},
        {exclusion, "ColDureePunition", false}, {devoir, "ColDureePunition", true},   {devoir, "ColHeureExecution", true},
        {devoir, "ColSurveillant", true},      {devoir, "ColLieu", true},             {devoir, "ColDateExecution", false},
        {devoir, "ColEffectuee", false},       {devoir, "ColDateRealisation", false}, {retenue, "ColHeureExecution", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + (c.punition == exclusion ? " exclusion" : c.punition == devoir ? " homework" : " detention"));
        const int gris = Pixels(img, Cellule(f, c.colonne, Rangee(f, c.punition)), Gris);
        // a text's edges may blend into a few pixels of that grey
        if (c.grise) EXPECT_GT(gris, 20);
        else EXPECT_LT(gris, 10);
    }
    std::string heure, duree;
    RecupererLibelleHeureDebut(1, heure);
    FormaterDureeDeMinutes(ConvertirPlacesEnMinutes(1), duree);
    EXPECT_EQ(Bulle(f, "ColDureePunition", exclusion), heure + "-" + duree);
    EXPECT_TRUE(std::regex_match(heure + "/" + duree, std::regex(R"(\d+h\d\d/\d+h\d\d)"))) << heure << "/" << duree;
    EXPECT_EQ(Bulle(f, "ColDureePunition", devoir), "");
    EXPECT_EQ(Bulle(f, "ColEffectuee", devoir), TraduireCle("EcnAffListePunitionPunitionAProgrammer"));
    EXPECT_EQ(Bulle(f, "ColEffectuee", retenue), TraduireCle("EcnAffListePunitionPunitionEffectuee"));
    EXPECT_EQ(Bulle(f, "ColEffectuee", tig), TraduireCle("EcnAffListePunitionPunitionProgrammee"));
    EXPECT_GT(Pixels(img, Cellule(f, "ColDateRealisation", Rangee(f, retenue)), Rouge), 5) << "done on the 8th, set on the 7th";
    test::SauverImage(f->PanelFond, "liste-punitions-administrateur");

    // done on its day: no longer red
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), retenue));
    ASSERT_TRUE(PunitionModifierDateReport(Q::Jour(7, 10)));
    ActualiserListePunitions();
    EXPECT_EQ(Pixels(Photo(f), Cellule(f, "ColDateRealisation", Rangee(f, retenue)), Rouge), 0);
}

// The week selector: emptied, it takes back the last week chosen; weeks 3 and 7 become 3 to 7, and
// the period follows them.
TEST_F(ListePunitionsEcran, SemainesContinuesEtDerniereGardee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    TCustomDomaine* d = f->DomainePunition->LireDomaine(1);
    ASSERT_TRUE(d);
    const auto changer = [&](std::initializer_list<int32_t> semaines) {
        f->DomaineSurPreModificationDomaine();
        TypeDomaineHebdomadaire s{};
        for (int32_t w : semaines) s.Ajouter(w);
        d->DefinirDomaine(s);
        f->DomaineSurPostModificationDomaine();
    };
    changer({3, 7});
    for (int32_t w = 1; w <= 9; ++w) EXPECT_EQ(d->Domaine.Contient(w), w >= 3 && w <= 7) << w;
    const double lundi3 = std::trunc(OrigineGrille()) + 14;
    EXPECT_EQ(CriteresPunitions[0].DemandeDe, lundi3);
    EXPECT_EQ(CriteresPunitions[0].DemandeA, lundi3 + 34);
    EXPECT_EQ(Listees().size(), 4u) << "asked on 5 October, week 6";
    changer({});
    for (int32_t w = 1; w <= 9; ++w) EXPECT_EQ(d->Domaine.Contient(w), w == 7) << w;
    EXPECT_TRUE(Listees().empty());
}

// The period the weeks gave is kept when the list leaves and taken back, weeks included, when it
// comes back.
TEST_F(ListePunitionsEcran, PeriodeGardeeEntreDeuxAffichages) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    TCustomDomaine* d = f->DomainePunition->LireDomaine(1);
    ASSERT_TRUE(d);
    f->DomaineSurPreModificationDomaine();
    TypeDomaineHebdomadaire s{};
    s.Ajouter(6);
    d->DefinirDomaine(s);
    f->DomaineSurPostModificationDomaine();
    const double lundi6 = std::trunc(OrigineGrille()) + 35;
    MasquerListePunitions();
    EXPECT_EQ(PeriodeListesDisciplineDe, lundi6);
    EXPECT_EQ(PeriodeListesDisciplineA, lundi6 + 6);
    // something else moves the shared criteria meanwhile
    CriteresPunitions[0].DemandeDe = quinzaine.calendrier.PremierJour;
    CriteresPunitions[0].DemandeA = quinzaine.calendrier.DernierJour;
    f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(CriteresPunitions[0].DemandeDe, lundi6);
    EXPECT_EQ(CriteresPunitions[0].DemandeA, lundi6 + 6);
    d = f->DomainePunition->LireDomaine(1);
    ASSERT_TRUE(d);
    for (int32_t w = 1; w <= 9; ++w) EXPECT_EQ(d->Domaine.Contient(w), w == 6) << w;
    EXPECT_EQ(Listees().size(), 4u) << "asked on 5 October, week 6";
}

// Two rows chosen with the mouse are still chosen after the list leaves and comes back; the title
// counts every row, not the chosen ones.
TEST_F(ListePunitionsEcran, SelectionRetrouveeAuRetour) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->BtnAfficherInterfaceSaisie->Enabled());
    Cliquer(f, retenue);
    Cliquer(f, tig, Qt::ControlModifier);
    ASSERT_EQ(f->ListePunitions->NombreLignesSelectionnees(), 2);
    EXPECT_TRUE(f->BtnAfficherInterfaceSaisie->Enabled());
    EXPECT_EQ(PunitionsSelectionnees.Nombre, 2u);
    EXPECT_NE(f->PanelTitre->Caption().find("(4 "), std::string::npos) << f->PanelTitre->Caption();
    MasquerListePunitions();
    EXPECT_FALSE(ListePunitionsAffichee());
    f = Ouvrir();
    ASSERT_TRUE(f);
    LongSet lues{};
    LongSetInitialiser(lues);
    EXPECT_TRUE(PunitionsSelectionneesListe(lues));
    EXPECT_EQ(lues.Nombre, 2u);
    uint32_t p = 0;
    EXPECT_TRUE(LongSetChercher(retenue, lues, p));
    EXPECT_TRUE(LongSetChercher(tig, lues, p));
    LongSetLiberer(lues);
}

// Sorting on the execution date puts the unscheduled first and keeps the chosen punishment chosen;
// the typed search finds a pupil's first row only while the first cursor is on the names.
TEST_F(ListePunitionsEcran, TriEtRechercheTapee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ListePunitions->LireColonneTri(1), "ColNomClasse");
    Cliquer(f, tig);
    f->ListePunitions->DefinirColonneTri(1, "ColDateExecution");
    f->ListePunitions->DefinirColonneTri(2, "ColNomEleve");
    f->ListePunitionsSurTrierColonnes();
    std::vector<uint32_t> ordre;
    for (uint32_t p = 1; p <= LignesPunitionsNombre(); ++p) ordre.push_back(LignePunitionALaPosition(p)->Punition);
    ASSERT_EQ(ordre.size(), 4u);
    EXPECT_EQ(std::set<uint32_t>(ordre.begin(), ordre.begin() + 2), (std::set<uint32_t>{exclusion, devoir}));
    EXPECT_EQ(ordre[2], retenue);
    EXPECT_EQ(ordre[3], tig);
    ASSERT_EQ(f->ListePunitions->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(f->ListePunitions->LigneSelectionnee(1), int(PositionLignePunition(tig)));

    f->ListePunitions->DefinirColonneTri(1, "ColNomEleve");
    f->ListePunitions->DefinirColonneTri(2, "ColDateExecution");
    f->ListePunitionsSurTrierColonnes();
    EXPECT_EQ(f->ListePunitionsSurParseur("CLA"), int(PositionLignePunition(tig)));
    EXPECT_EQ(f->ListePunitionsSurParseur("ALI"), int(std::min(PositionLignePunition(retenue), PositionLignePunition(exclusion))));
    EXPECT_EQ(f->ListePunitionsSurParseur("ZZZ"), -1);
}

// The Delete key asks once with the count; No keeps everything, Yes deletes the two chosen.
TEST_F(ListePunitionsEcran, SuppressionDemandee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    Cliquer(f, retenue);
    Cliquer(f, devoir, Qt::ControlModifier);
    reponses = {vcl::mrNo};
    QTest::keyClick(f->ListePunitions->Liste->Controle(), Qt::Key_Delete);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], TraduireCle("TvlConstVoulezVoussupprimer") + " " + TraduireCle("EcnAffListePunitionLes") + " 2 " +
                                TraduireCle("EcnAffListePunitionPunitionsSelectionnees") + " ?");
    EXPECT_TRUE(LireEnregistrement<Punition>(retenue).has_value());
    EXPECT_EQ(Listees().size(), 4u);
    questions.clear();
    reponses = {vcl::mrYes};
    QTest::keyClick(f->ListePunitions->Liste->Controle(), Qt::Key_Delete);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_FALSE(LireEnregistrement<Punition>(retenue).has_value());
    EXPECT_FALSE(LireEnregistrement<Punition>(devoir).has_value());
    EXPECT_EQ(Listees(), (std::set<uint32_t>{exclusion, tig}));
}

// A double click on a detention's execution date enters the date in place; it is written to the
// punishment in the table and shown in its row.
TEST_F(ListePunitionsEcran, DateDExecutionChangeeEnPlace) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    const double jeudi = Q::Jour(15, 10);
    ProcSaisirDateDansRectangle = [jeudi](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                          TypeToucheDeValidation&, double& date) {
        date = jeudi;
        return true;
    };
    Cliquer(f, tig);
    QTest::mouseDClick(f->ListePunitions->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColDateExecution", Rangee(f, tig))));
    QApplication::processEvents();
    const auto r = LireEnregistrement<Punition>(tig);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->DateExecution, jeudi);
    EXPECT_EQ(LignePunitionDe(tig)->DateExecution, jeudi);
    EXPECT_EQ(LireEnregistrement<Punition>(retenue)->DateExecution, Q::Jour(7, 10)) << "only the chosen row";
}

// A teacher gets no requester and stage criteria, no publipostage columns and his own requests only;
// a reader may neither delete nor edit.
TEST_F(ListePunitionsEcran, EnseignantEtConsultation) {
    essai::ConnexionNotes professeur;
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy));
    ASSERT_TRUE(professeur.ConnecterProfesseur(e.leroy)) << (questions.empty() ? std::string() : questions.back());
    ASSERT_TRUE(ModeEnseignant());
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->PanelEtape->isHidden());
    EXPECT_TRUE(f->BtnSelectionDemandeur->isHidden());
    EXPECT_TRUE(f->LabelDemandeursChoisis->isHidden());
    for (const char* c : {"ColLettreType", "ColLettre", "ColSMSType", "ColSMS"}) EXPECT_LE(f->ListePunitions->LireNumeroColonne(c), 0) << c;
    EXPECT_GT(f->ListePunitions->LireNumeroColonne("ColDateRealisation"), 0);
    EXPECT_TRUE(Listees().empty()) << "nothing he asked for, although the criteria were set before he logged in";
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), tig));
    ASSERT_TRUE(PunitionModifierDemandeur(0, e.leroy));
    ActualiserListePunitions();
    EXPECT_EQ(Listees(), (std::set<uint32_t>{tig}));
    test::SauverImage(f->PanelFond, "liste-punitions-enseignant");
    MasquerListePunitions();
    LibererFichesOuvertes();

    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->Modifiable());
    EXPECT_EQ(f->ListePunitions->Liste->VyxOptions(), 0);
    EXPECT_EQ(Listees().size(), 4u) << "the teacher's restriction stays his";
    Cliquer(f, retenue);
    QTest::keyClick(f->ListePunitions->Liste->Controle(), Qt::Key_Delete);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(LireEnregistrement<Punition>(retenue).has_value());
    test::SauverImage(f->PanelFond, "liste-punitions-consultation");
}


// A row of a pick list clicked with the mouse, then its validation button.
void ChoisirRangeeListePunitions(TVyxSortedStringList* liste, int rangee, QWidget* valider) {
    vcl::TRect r;
    liste->Liste->RectangleCellule(0, rangee, r);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
    QTest::mouseClick(valider, Qt::LeftButton, {}, valider->rect().center());
}

// Sorting on the letter-sent or the SMS-sent column orders by that flag, the pupil's name after it.
TEST_F(ListePunitionsEcran, TriSurLesEnvois) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    struct Cas {
        const char* colonne;
        void (*envoyer)(LongSet&, uint8_t);
        std::vector<uint32_t> envoyees;
        std::vector<uint32_t> eleves; // the pupils of the rows in order: ALICE's two rows share a key
    };
    const std::vector<Cas> cas = {
        {"ColLettre", PunitionsModifierEtatCourrierEnvoyeDuTableau, {retenue, tig}, {e.alice, e.bruno, e.alice, e.clara}},
        {"ColSMS", PunitionsModifierEtatSMSEnvoyeDuTableau, {devoir}, {e.alice, e.alice, e.clara, e.bruno}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.colonne);
        LongSet envoyees{};
        LongSetInitialiser(envoyees);
        for (uint32_t p : c.envoyees) LongSetAjouter(p, envoyees);
        c.envoyer(envoyees, 1);
        LongSetLiberer(envoyees);
        ActualiserListePunitions();
        f->ListePunitions->DefinirColonneTri(1, c.colonne);
        f->ListePunitions->DefinirColonneTri(2, "ColNomEleve");
        f->ListePunitionsSurTrierColonnes();
        std::vector<uint32_t> eleves;
        std::set<uint32_t> dernieres;
        for (uint32_t p = 1; p <= LignesPunitionsNombre(); ++p) {
            eleves.push_back(LignePunitionALaPosition(p)->Eleve);
            if (p > LignesPunitionsNombre() - c.envoyees.size()) dernieres.insert(LignePunitionALaPosition(p)->Punition);
        }
        EXPECT_EQ(eleves, c.eleves);
        EXPECT_EQ(dernieres, std::set<uint32_t>(c.envoyees.begin(), c.envoyees.end()));
    }
}

// The execution date typed in place for a detention, when the pupil has another one that day: the
// question is asked; no clears the date, yes keeps it.
TEST_F(ListePunitionsEcran, DateDExecutionDUneDeuxiemeRetenueDuJour) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t seconde = Creer(e.alice, kGenrePunitionRetenue, Q::Jour(14, 10), 5, 60);
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    double tapee = 0;
    ProcSaisirDateDansRectangle = [&tapee](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                           TypeToucheDeValidation&, double& date) {
        date = tapee;
        return true;
    };
    const double mercredi = Q::Jour(7, 10);
    struct Cas {
        const char* nom;
        double tapee;
        int reponse;
        const char* cle; // of the question asked
        double attendue;
    };
    const Cas cas[] = {
        {"ALICE's other detention that day, no", mercredi, vcl::mrNo, "EcnSaisiePunitionConfirmezDateRetenue", 0},
        {"ALICE's other detention that day, yes", mercredi, vcl::mrYes, "EcnSaisiePunitionConfirmezDateRetenue", mercredi},
        {"a Saturday, no: the Friday before", Q::Jour(10, 10), vcl::mrNo, "EcnSaisiePunitionConfirmeRetenueSurJourNonOuvre", Q::Jour(9, 10)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        tapee = c.tapee;
        questions.clear();
        reponses = {c.reponse};
        Cliquer(f, seconde);
        QTest::mouseDClick(f->ListePunitions->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColDateExecution", Rangee(f, seconde))));
        QApplication::processEvents();
        ASSERT_EQ(questions.size(), 1u);
        // the text after the date the key is formatted with
        const std::string cle = TraduireCle(c.cle);
        const size_t marque = cle.find("%s");
        EXPECT_NE(questions[0].find(marque == std::string::npos ? cle : cle.substr(marque + 2)), std::string::npos) << questions[0];
        EXPECT_EQ(LireEnregistrement<Punition>(seconde)->DateExecution, c.attendue);
        EXPECT_EQ(LignePunitionDe(seconde)->DateExecution, c.attendue);
        EXPECT_EQ(LireEnregistrement<Punition>(retenue)->DateExecution, mercredi) << "the other one stays";
    }
}

// The entry window beside the list: shown for one row or rows of one nature, hidden for two natures
// and as soon as no row is chosen, docked or floating; the button docks it from the hidden mode.
TEST_F(ListePunitionsEcran, FenetreDeSaisieSelonLaSelection) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t autreRetenue = Creer(e.bruno, kGenrePunitionRetenue, Q::Jour(14, 10), 3, 60);
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        MasquerListePunitions();
        LongSetVider(PunitionsSelectionnees);
        ModeFicheSaisiePunition = mode;
        TFicheAffListePunition* f = Ouvrir();
        ASSERT_TRUE(f);
        const auto montree = [] { return PanneauSaisiePunition() && !PanneauSaisiePunition()->isHidden(); };
        EXPECT_FALSE(f->BtnAfficherInterfaceSaisie->Enabled());
        EXPECT_FALSE(montree());
        Cliquer(f, retenue);
        EXPECT_TRUE(montree());
        Cliquer(f, autreRetenue, Qt::ControlModifier);
        EXPECT_TRUE(montree()) << "two detentions share their nature";
        if (mode == 1) {
            EXPECT_EQ(f->PanelInterfaceDeSaisie->Width(), PanneauSaisiePunition()->width() + 15);
        }
        Cliquer(f, devoir, Qt::ControlModifier);
        EXPECT_FALSE(montree()) << "extra homework among them";
        Cliquer(f, tig);
        EXPECT_TRUE(montree());
        // a criterion changed empties the list's selection
        QTest::mouseClick(f->CBCritereEtape, Qt::LeftButton);
        EXPECT_EQ(f->ListePunitions->NombreLignesSelectionnees(), 0);
        EXPECT_FALSE(f->BtnAfficherInterfaceSaisie->Enabled());
        EXPECT_FALSE(montree());
        EXPECT_EQ(f->PanelInterfaceDeSaisie->Width(), 0);
        QTest::mouseClick(f->CBCritereEtape, Qt::LeftButton);
    }
    MasquerListePunitions();
    ModeFicheSaisiePunition = 0;
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    Cliquer(f, retenue);
    EXPECT_EQ(f->PanelInterfaceDeSaisie->Width(), 0);
    QTest::mouseClick(f->BtnAfficherInterfaceSaisie, Qt::LeftButton);
    EXPECT_EQ(ModeFicheSaisiePunition, 1);
    ASSERT_TRUE(PanneauSaisiePunition());
    EXPECT_FALSE(PanneauSaisiePunition()->isHidden());
    EXPECT_EQ(f->PanelInterfaceDeSaisie->Width(), PanneauSaisiePunition()->width() + 15);
    test::SauverImage(f->PanelFond, "liste-punitions-saisie-administrateur");
}

// The pick lists of the reason, the hour and the place, answered with the mouse: the reason goes to
// the edited punishment, the hour and the place to every chosen one; an hour another detention of
// the pupil takes that day is refused with a message and changes nothing.
TEST_F(ListePunitionsEcran, ListesDeChoixEnPlace) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // ALICE has another detention on the 7th at the fourth place
    const uint32_t occupee = Creer(e.alice, kGenrePunitionRetenue, Q::Jour(7, 10), 4, 60);
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    const auto editer = [&](uint32_t punition, const char* colonne) {
        QTest::mouseDClick(f->ListePunitions->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, colonne, Rangee(f, punition))));
        QApplication::processEvents();
    };

    ASSERT_TRUE(ObjetsDossierAllerAuNieme(1, 0));
    const uint32_t premierObjet = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    struct CasMotif {
        int ligne; // from 1, the "no reason" row first
        uint32_t attendu;
    };
    for (const CasMotif& c : {CasMotif{2, premierObjet}, CasMotif{1, 0}}) {
        SCOPED_TRACE(c.ligne);
        Cliquer(f, devoir);
        QString titre;
        {
            test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) {
                titre = d->windowTitle();
                ChoisirRangeeListePunitions(d->ListeSelection, d->ListeSelection->Liste->FixedRows() + c.ligne - 1, d->BoutonValider);
            });
            editer(devoir, "ColMotifPunition");
        }
        EXPECT_EQ(titre, vcl::AnsiToQString(TraduireCle("EcnSelectionSelectionnerMotif")));
        EXPECT_EQ(LireEnregistrement<Punition>(devoir)->ObjetDossier, c.attendu);
    }

    struct CasHeure {
        const char* nom;
        int ligne;
        int32_t attendue;
        bool message;
    };
    for (const CasHeure& c : {CasHeure{"the fourth, ALICE's other one", 4, 2, true}, CasHeure{"the third", 3, 3, false}}) {
        SCOPED_TRACE(c.nom);
        Cliquer(f, retenue);
        Cliquer(f, tig, Qt::ControlModifier);
        ASSERT_EQ(PunitionsSelectionnees.Nombre, 2u);
        questions.clear();
        {
            test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) {
                EXPECT_EQ(d->windowTitle(), vcl::AnsiToQString(TraduireCle("EcnSelectionSelectionnerLibelleHeure")));
                ChoisirRangeeListePunitions(d->ListeSelection, d->ListeSelection->Liste->FixedRows() + c.ligne - 1, d->BoutonValider);
            });
            editer(retenue, "ColHeureExecution");
        }
        EXPECT_EQ(questions.size(), c.message ? 1u : 0u) << (questions.empty() ? std::string() : questions[0]);
        EXPECT_EQ(LireEnregistrement<Punition>(retenue)->PlaceExecution, c.attendue);
        EXPECT_EQ(LireEnregistrement<Punition>(tig)->PlaceExecution, c.message ? 3 : c.attendue) << "community work goes with it";
        EXPECT_EQ(LireEnregistrement<Punition>(occupee)->PlaceExecution, 4);
    }

    std::vector<uint32_t> lieux;
    UniteLieuxDossier().Parcourir(UniteLieuxDossier().Description().IndexNom, [&] {
        lieux.push_back(StockageNumeroRecordCourant(UniteLieuxDossier().Table()));
        return false;
    });
    ASSERT_GE(lieux.size(), 2u);
    Cliquer(f, retenue);
    Cliquer(f, tig, Qt::ControlModifier);
    {
        test::Repondeur<TFicheListeSelection> r([](TFicheListeSelection* d) {
            EXPECT_EQ(d->windowTitle(), vcl::AnsiToQString(TraduireCle("EcnCreationDossierEditerEtSelLieuDossier")));
            ChoisirRangeeListePunitions(d->ListeSelection, d->ListeSelection->Liste->FixedRows() + 1, d->BtnValider);
        });
        editer(retenue, "ColLieu");
    }
    for (uint32_t p : {retenue, tig}) EXPECT_EQ(LireEnregistrement<Punition>(p)->Lieu, lieux[1]) << p;
    EXPECT_EQ(LireEnregistrement<Punition>(occupee)->Lieu, 0u) << "not chosen";
    EXPECT_EQ(LignePunitionDe(tig)->LibelleLieu.Texte(), LireEnregistrement<LieuDossier>(lieux[1])->Nom.Texte());
    LibererTableListeSelection();
}


// The done date chosen in the calendar under the cell: it opens on the done date, else today while
// the pupil is in a class, else the scheduled date; a date marks the punishment carried out, "no
// date" clears the date and the state.
TEST_F(ListePunitionsEcran, DateDeRealisationAuCalendrier) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    struct Cas {
        const char* nom;
        uint32_t punition;
        double aujourdhui;
        bool aucune; // the "no date" button, else OK
        double ouverte, attendue;
        uint8_t etat;
    };
    const double finAnnee = quinzaine.calendrier.DernierJour + 20;
    const Cas cas[] = {
        {"CLARA's community work, OK on today", tig, Q::Jour(12, 10), false, Q::Jour(12, 10), Q::Jour(12, 10), 1},
        {"ALICE's detention done on the 8th, no date", retenue, Q::Jour(12, 10), true, Q::Jour(8, 10), 0, 0},
        {"today past the year: the scheduled date", retenue, finAnnee, false, Q::Jour(7, 10), Q::Jour(7, 10), 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        gAujourdhuiListePunitions = c.aujourdhui + 0.4;
        Cliquer(f, c.punition);
        double ouverte = -1;
        QString titre;
        {
            test::Repondeur<TFicheChoixDate> r([&](TFicheChoixDate* d) {
                ouverte = std::trunc(double(d->DateCalendrier()));
                titre = d->windowTitle();
                QWidget* bouton = c.aucune ? static_cast<QWidget*>(d->PanelAucune) : static_cast<QWidget*>(d->BtnOk);
                QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
            });
            QTest::mouseDClick(f->ListePunitions->Liste->Controle(), Qt::LeftButton, {},
                               Milieu(Cellule(f, "ColDateRealisation", Rangee(f, c.punition))));
            QApplication::processEvents();
        }
        EXPECT_EQ(titre, vcl::AnsiToQString(TraduireCle("EcnSaisiePunitionDate")));
        EXPECT_EQ(ouverte, c.ouverte);
        const auto lue = LireEnregistrement<Punition>(c.punition);
        ASSERT_TRUE(lue.has_value());
        EXPECT_EQ(lue->DateReport, c.attendue);
        EXPECT_EQ(lue->Etat, c.etat);
        EXPECT_EQ(LignePunitionDe(c.punition)->DateRealisation, c.attendue);
    }
    // CLARA's, done on the 12th for the 13th, is red
    EXPECT_GT(Pixels(Photo(f), Cellule(f, "ColDateRealisation", Rangee(f, tig)), Rouge), 5);
    test::SauverImage(f->PanelFond, "liste-punitions-realisee-rouge-administrateur");
}


// The request date typed in place goes to an open day, the calendar's message telling a move; an
// exclusion's stays with its course; base settings with neither a year nor an open day, as a new
// base has them, leave the date as it was.
TEST_F(ListePunitionsEcran, DateDeDemandeEnPlace) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    double tapee = 0;
    int ouvertures = 0;
    ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                      TypeToucheDeValidation&, double& date) {
        ++ouvertures;
        date = tapee;
        return true;
    };
    struct Cas {
        const char* nom;
        uint32_t punition;
        double tapee;
        bool reglee; // the year and Monday to Friday open, else neither
        bool editeur, message;
        double attendue;
    };
    const Cas cas[] = {
        {"a Thursday", devoir, Q::Jour(8, 10), true, true, false, Q::Jour(8, 10)},
        {"a Saturday: the Friday before", devoir, Q::Jour(10, 10), true, true, true, Q::Jour(9, 10)},
        {"an exclusion from a course", exclusion, Q::Jour(8, 10), true, false, false, Q::Jour(5, 10)},
        {"a new base's settings", tig, Q::Jour(8, 10), false, true, true, Q::Jour(5, 10)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ParametresBaseCourante().PremierJour = c.reglee ? quinzaine.calendrier.PremierJour : 0;
        ParametresBaseCourante().DernierJour = c.reglee ? quinzaine.calendrier.DernierJour : 0;
        ParametresBaseCourante().JoursOuvres = c.reglee ? std::array<uint8_t, 7>{1, 1, 1, 1, 1, 0, 0} : std::array<uint8_t, 7>{};
        tapee = c.tapee;
        ouvertures = 0;
        questions.clear();
        Cliquer(f, c.punition);
        QTest::mouseDClick(f->ListePunitions->Liste->Controle(), Qt::LeftButton, {},
                           Milieu(Cellule(f, "ColDateDemandePunition", Rangee(f, c.punition))));
        QApplication::processEvents();
        EXPECT_EQ(ouvertures, c.editeur ? 1 : 0);
        EXPECT_EQ(questions.size(), c.message ? 1u : 0u);
        EXPECT_EQ(LireEnregistrement<Punition>(c.punition)->DateDemande, c.attendue);
        EXPECT_EQ(LignePunitionDe(c.punition)->DateDemande, c.attendue);
    }
}


// Extra homework's execution date follows the open days alone; base settings with neither a year
// nor an open day leave its date as it was.
TEST_F(ListePunitionsEcran, DateDExecutionDUnDevoirSelonLesJoursOuverts) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), devoir));
    ASSERT_TRUE(PunitionModifierDateExecution(Q::Jour(8, 10)));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    double tapee = 0;
    ProcSaisirDateDansRectangle = [&tapee](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                           TypeToucheDeValidation&, double& date) {
        date = tapee;
        return true;
    };
    struct Cas {
        const char* nom;
        double tapee;
        bool reglee;
        double attendue;
    };
    const Cas cas[] = {
        {"a Saturday: the Friday before", Q::Jour(10, 10), true, Q::Jour(9, 10)},
        {"a new base's settings", Q::Jour(13, 10), false, Q::Jour(9, 10)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ParametresBaseCourante().PremierJour = c.reglee ? quinzaine.calendrier.PremierJour : 0;
        ParametresBaseCourante().DernierJour = c.reglee ? quinzaine.calendrier.DernierJour : 0;
        ParametresBaseCourante().JoursOuvres = c.reglee ? std::array<uint8_t, 7>{1, 1, 1, 1, 1, 0, 0} : std::array<uint8_t, 7>{};
        tapee = c.tapee;
        Cliquer(f, devoir);
        QTest::mouseDClick(f->ListePunitions->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, "ColDateExecution", Rangee(f, devoir))));
        QApplication::processEvents();
        EXPECT_EQ(LireEnregistrement<Punition>(devoir)->DateExecution, c.attendue);
    }
}


// The "Heure/ Durée" cell's pick lists: half hours for community work, the places of the request's
// day for an exclusion (its place becomes the chosen one), none for extra homework.
TEST_F(ListePunitionsEcran, DureeOuHeureChoisieEnPlace) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    const int32_t premierePlace = int32_t(ConvertirDateEnPlace(Q::Jour(5, 10)));
    struct Cas {
        const char* nom;
        uint32_t punition;
        const char* titre; // none: no pick list
        int ligne;
        int32_t Punition::*champ;
        int32_t attendu;
    };
    const Cas cas[] = {
        {"community work, the fourth half hour", tig, "EcnSelectionSelectionnerUnDuree", 4, &Punition::Duree, 120},
        {"an exclusion, the second place", exclusion, "EcnSelectionSelectionnerLibelleHeure", 2, &Punition::PlaceExclusion, premierePlace + 1},
        {"extra homework", devoir, nullptr, 1, &Punition::Duree, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Cliquer(f, c.punition);
        QString titre;
        {
            test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) {
                titre = d->windowTitle();
                ChoisirRangeeListePunitions(d->ListeSelection, d->ListeSelection->Liste->FixedRows() + c.ligne - 1, d->BoutonValider);
            });
            QTest::mouseDClick(f->ListePunitions->Liste->Controle(), Qt::LeftButton, {},
                               Milieu(Cellule(f, "ColDureePunition", Rangee(f, c.punition))));
            QApplication::processEvents();
        }
        EXPECT_EQ(titre, c.titre ? vcl::AnsiToQString(TraduireCle(c.titre)) : QString());
        EXPECT_EQ((*LireEnregistrement<Punition>(c.punition)).*c.champ, c.attendu);
    }
}


// The staff chooser on the requester and the supervisor cells: a staff member clears the teacher and
// the teachers' function the staff member; extra homework has no supervisor to choose.
TEST_F(ListePunitionsEcran, DemandeurEtSurveillantChoisisEnPlace) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    if (!FonctionsTrouverParNom("Intendance")) {
        ASSERT_TRUE(CreerFonction("Intendance", true));
    }
    const uint32_t intendance = StockageNumeroRecordCourant(UniteFonctions().Table());
    ASSERT_TRUE(CreerAgent("GARNIER", "Marc"));
    ASSERT_TRUE(ModifierFonctionAgent(intendance));
    const uint32_t garnier = StockageNumeroRecordCourant(UniteAgents().Table());
    // the staff function that stands for the teachers, as a base's defaults hold it
    if (RecupererFonctionProfesseur() == 0) {
        ASSERT_TRUE(CreerFonction(TraduireCle("TvlConstProfesseur"), true));
    }
    const uint32_t professeurs = RecupererFonctionProfesseur();
    ASSERT_NE(professeurs, 0u);
    TFicheAffListePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    struct Cas {
        const char* nom;
        uint32_t punition;
        const char* colonne;
        uint32_t fonction, personne; // the answer
        bool dialogue;
        uint32_t Punition::*agent;
        uint32_t Punition::*professeur;
        uint32_t agentAttendu, professeurAttendu;
    };
    const Cas cas[] = {
        {"requester, a teacher", tig, "ColDemandeurPunition", professeurs, e.leroy, true, &Punition::AgentDemandeur,
         &Punition::ProfesseurDemandeur, 0, e.leroy},
        {"requester, then staff", tig, "ColDemandeurPunition", intendance, garnier, true, &Punition::AgentDemandeur,
         &Punition::ProfesseurDemandeur, garnier, 0},
        {"supervisor of a detention", retenue, "ColSurveillant", intendance, garnier, true, &Punition::AgentSurveillant,
         &Punition::ProfesseurSurveillant, garnier, 0},
        {"extra homework has none", devoir, "ColSurveillant", intendance, garnier, false, &Punition::AgentSurveillant,
         &Punition::ProfesseurSurveillant, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Cliquer(f, c.punition);
        bool ouvert = false;
        {
            test::Repondeur<TFicheSelectionAgent> r([&](TFicheSelectionAgent* d) {
                ouvert = true;
                d->SelectionnerFonction(c.fonction);
                d->SelectionnerPersonne(c.personne);
                QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
            });
            QTest::mouseDClick(f->ListePunitions->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, c.colonne, Rangee(f, c.punition))));
            QApplication::processEvents();
        }
        EXPECT_EQ(ouvert, c.dialogue);
        const Punition lue = LireEnregistrement<Punition>(c.punition).value_or(Punition{});
        EXPECT_EQ(lue.*c.agent, c.agentAttendu);
        EXPECT_EQ(lue.*c.professeur, c.professeurAttendu);
    }
}


double aujourdhuiListePunitionsDisque = 0;
double AujourdhuiListePunitionsDisque() { return aujourdhuiListePunitionsDisque; }

// The list over a base made on disk as the program makes it, the secretary logged in.
class ListePunitionsDisque : public essai::BaseSurDisque {
protected:
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<TablesPourDonnees> gardeTables{TablesDonnees};
    essai::GardeCrochet<CoquillePourDonnees> gardeCoquilleDonnees{CoquilleDonnees};
    essai::GardeCrochet<RythmeAttente> gardeRythme{RythmeAttenteReseau};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> gardeAujourdhui{AujourdhuiPeriodes};
    // the new base's year rules and grid would stay for the later tests
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    essai::GardeCrochet<double> periodeDe_{PeriodeListesDisciplineDe}, periodeA_{PeriodeListesDisciplineA};
    essai::GardeCrochet<std::function<decltype(SaisirDateDansRectangle)>> date_{ProcSaisirDateDansRectangle};
    essai::ConnexionNotes connexion;
    QWidget hote;

    void SetUp() override {
        PreparerCoquille();
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        essai::InstallerInterlocuteurLocal();
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        // the year 2026-2027 from Monday 31 August, written as the year's settings write it
        ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 8, 31);
        c.DernierJour = EncoderDate(2027, 7, 3);
        EcrireCalendrier(c);
        CalculerBornesPeriodesParDefaut(false);
        ReseauDeverrouillerBase(false);
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        // Monday 5 October
        aujourdhuiListePunitionsDisque = EncoderDate(2026, 10, 5);
        AujourdhuiPeriodes = AujourdhuiListePunitionsDisque;
        hote.resize(1300, 600);
        hote.show();
    }
    void TearDown() override {
        MasquerListePunitions();
        LibererFichesOuvertes();
        LongSetVider(PunitionsSelectionnees);
        LongSetVider(SelectionClassesMemorisee);
        essai::BaseSurDisque::TearDown();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
};

// A detention's execution date typed in place is in the base once saved, closed and opened again.
TEST_F(ListePunitionsDisque, DateDExecutionRelueApresReouverture) {
    if (NaturesPunitionNombre() == 0) NaturesPunitionCreerParDefaut();
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("ARNAUD", "Eva", classe, 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    Punition r;
    PunitionVider(r);
    r.Eleve = eleve;
    r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    r.DateDemande = aujourdhuiListePunitionsDisque;
    r.Duree = 60;
    ASSERT_TRUE(PunitionCreer(r, false));
    const uint32_t punition = StockageNumeroRecordCourant(UnitePunitions().Table());
    CriteresPunitionsInitialiserTout();
    LongSetVider(SelectionClassesMemorisee);
    LongSetAjouter(classe, SelectionClassesMemorisee);
    // the weeks around the request
    PeriodeListesDisciplineDe = aujourdhuiListePunitionsDisque - 14;
    PeriodeListesDisciplineA = aujourdhuiListePunitionsDisque + 30;

    AfficherListePunitions(&hote);
    TFicheAffListePunition* f = FicheAffListePunition();
    ASSERT_TRUE(f);
    f->PanelFond->SetBounds(0, 0, 1300, 600);
    f->Disposer();
    QApplication::processEvents();
    ASSERT_EQ(LignesPunitionsNombre(), 1u);
    // Wednesday 7 October
    const double choisie = aujourdhuiListePunitionsDisque + 2;
    ProcSaisirDateDansRectangle = [choisie](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                            TypeToucheDeValidation&, double& date) {
        date = choisie;
        return true;
    };
    auto* l = f->ListePunitions->Liste;
    const vcl::TRect cellule = l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColDateExecution")) - 1, 2);
    QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, QPoint(cellule.Left + 3, cellule.Top + 3));
    QTest::mouseDClick(l->Controle(), Qt::LeftButton, {}, QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
    QApplication::processEvents();
    const double ecrite = LireEnregistrement<Punition>(punition)->DateExecution;
    EXPECT_EQ(ecrite, choisie);
    EXPECT_EQ(LignePunitionDe(punition)->DateExecution, ecrite);

    MasquerListePunitions();
    LibererFichesOuvertes();
    EnregistrerBase(0);
    FermerBase();
    ASSERT_FALSE(BaseChargee());
    ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false));
    const auto relue = LireEnregistrement<Punition>(punition);
    ASSERT_TRUE(relue.has_value());
    EXPECT_EQ(relue->DateExecution, ecrite);
    EXPECT_EQ(relue->Eleve, eleve);
}

} // namespace
