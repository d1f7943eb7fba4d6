// The scheduled detentions and community work over the fixture timetable, users logged in: the rows
// follow the execution dates and the kind boxes, the view is reached through the punishments page's
// third button, an hour chosen in place is refused when the pupil is already kept then and written
// otherwise, the other pick lists and the done date's calendar, the deletion's question, the entry
// window hidden with its button, the typed search, what a teacher and a reader get, and an edit
// found again in a base saved and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <QToolButton>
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
#include "dialogs/FicheSelection.h"
#include "dialogs/ListeSelection.h"
#include "print/dialogs/ChoixDate.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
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
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;
double gAujourdhuiPunitionsProg = 0;

// A line (from 1) of a pick list clicked, then its validation button.
void ChoisirLigneProgrammees(TVyxSortedStringList* liste, int ligne, QWidget* valider) {
    TVyxStringList* l = liste->Liste;
    vcl::TRect r;
    l->RectangleCellule(0, l->FixedRows() + ligne - 1, r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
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
    // the year's rules and the slots per day, set below
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    essai::GardeCrochet<std::function<decltype(SaisirDateDansRectangle)>> date_{ProcSaisirDateDansRectangle};
    std::unique_ptr<QWidget> hote;
    std::vector<std::string> messages;
    // the answers to the questions, in turn; yes once they run out
    std::deque<int> reponses;
    // ALICE: a detention set on Wednesday 7 October at slot 2 and one unscheduled; BRUNO: extra
    // homework set on the 7th (never listed); CLARA: community work set on Tuesday 13 October.
    uint32_t retenue = 0, nonProgrammee = 0, devoir = 0, tig = 0;
    // the page remembers the view it last showed: reached through its third button, it would reopen
    // on the scheduled list for every later test
    int vueMemorisee_ = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        vueMemorisee_ = VuePunitionsMemorisee();
        // the fixture's year with Monday to Friday open: a date checked in place is asked about for
        // the other punishments of the day only, never for a day the rules would not know
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        // the hours' dialog offers one line per slot of the day
        ParametresBaseCourante().Grille.Valeurs[3] = 8;
        gAujourdhuiPunitionsProg = Q::Jour(12, 10) + 0.4;
        AujourdhuiPeriodes = [] { return gAujourdhuiPunitionsProg; };
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            if (boutons & mbOK) return int(vcl::mrOk);
            if (reponses.empty()) return int(vcl::mrYes);
            const int r = reponses.front();
            reponses.pop_front();
            return r;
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
    static void Cliquer(TFicheAffListePunitionProg* f, uint32_t punition, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(f->ListePunitionsProg->Liste->Controle(), Qt::LeftButton, m, Milieu(Cellule(f, "ColNomEleve", punition)));
        QApplication::processEvents();
    }
    static void DoubleCliquer(TFicheAffListePunitionProg* f, const std::string& colonne, uint32_t punition) {
        QTest::mouseDClick(f->ListePunitionsProg->Liste->Controle(), Qt::LeftButton, {}, Milieu(Cellule(f, colonne, punition)));
        QApplication::processEvents();
    }
    // The hour cell of the punishment double-clicked, the hours' pick list answered on that line (the
    // slot + 1): the pick list's title.
    static QString ChoisirHeure(TFicheAffListePunitionProg* f, uint32_t punition, int ligne) {
        QString titre;
        test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) {
            titre = d->windowTitle();
            ChoisirLigneProgrammees(d->ListeSelection, ligne, d->BoutonValider);
        });
        DoubleCliquer(f, "ColHeureExecution", punition);
        return titre;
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

// An hour at which the pupil already has another detention that day is refused with its message and
// both selected punishments keep their hours; a free hour goes to every selected one.
TEST_F(PunitionsProgrammeesEcran, HeureDejaPriseRefusee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // ALICE's other detention on the 7th, on the fourth line of the hours
    const uint32_t occupee = Creer(e.alice, kGenrePunitionRetenue, Q::Jour(7, 10), 4, 60);
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    ASSERT_EQ(Listees(), (std::set<uint32_t>{retenue, tig, occupee}));
    struct Cas {
        const char* nom;
        int ligne;
        int32_t retenueAttendue, tigAttendue;
        bool message;
    };
    const Cas cas[] = {
        {"the line of ALICE's other one", 4, 2, 3, true},
        {"a free line", 5, 5, 5, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Cliquer(f, retenue);
        Cliquer(f, tig, Qt::ControlModifier);
        ASSERT_EQ(PunitionsSelectionnees.Nombre, 2u);
        messages.clear();
        EXPECT_EQ(ChoisirHeure(f, retenue, c.ligne), vcl::AnsiToQString(TraduireCle("EcnSelectionSelectionnerLibelleHeure")));
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages[0].rfind(TraduireCle("EcnSaisiePunitionModificationImpossiblePourEleve"), 0), 0u) << messages[0];
        }
        EXPECT_EQ(LireEnregistrement<Punition>(retenue)->PlaceExecution, c.retenueAttendue);
        EXPECT_EQ(LireEnregistrement<Punition>(tig)->PlaceExecution, c.tigAttendue);
        EXPECT_EQ(int32_t(LignePunitionDe(retenue)->Heure), c.retenueAttendue) << "the row follows the record";
        EXPECT_EQ(LireEnregistrement<Punition>(occupee)->PlaceExecution, 4);
        EXPECT_EQ(f->ListePunitionsProg->NombreLignesSelectionnees(), 2) << "the edited rows stay selected";
    }
}

// The reason, the requester's and the duration's pick lists change the edited row's punishment only,
// the selection kept; the duration is the line's half hours.
TEST_F(PunitionsProgrammeesEcran, MotifEtDureeChoisisEnPlace) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    ASSERT_TRUE(ObjetsDossierAllerAuNieme(1, 0));
    const uint32_t premierObjet = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    struct Cas {
        const char* nom;
        const char* colonne;
        const char* titre;
        int ligne;
        uint32_t attendu;
        std::function<uint32_t(const Punition&)> lire;
    };
    const Cas cas[] = {
        {"the first reason", "ColMotifPunition", "EcnSelectionSelectionnerMotif", 2, premierObjet, [](const Punition& p) { return p.ObjetDossier; }},
        {"no reason", "ColMotifPunition", "EcnSelectionSelectionnerMotif", 1, 0, [](const Punition& p) { return p.ObjetDossier; }},
        {"two hours", "ColDureePunition", "EcnSelectionSelectionnerUnDuree", 4, 120, [](const Punition& p) { return uint32_t(p.Duree); }},
        {"five hours, the last line", "ColDureePunition", "EcnSelectionSelectionnerUnDuree", 10, 300,
         [](const Punition& p) { return uint32_t(p.Duree); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Cliquer(f, retenue);
        Cliquer(f, tig, Qt::ControlModifier);
        QString titre;
        {
            test::Repondeur<TFicheSelection> r([&](TFicheSelection* d) {
                titre = d->windowTitle();
                ChoisirLigneProgrammees(d->ListeSelection, c.ligne, d->BoutonValider);
            });
            DoubleCliquer(f, c.colonne, tig);
        }
        EXPECT_EQ(titre, vcl::AnsiToQString(TraduireCle(c.titre)));
        EXPECT_EQ(c.lire(*LireEnregistrement<Punition>(tig)), c.attendu);
        EXPECT_EQ(LireEnregistrement<Punition>(retenue)->ObjetDossier, 0u) << "the other selected one is left";
        EXPECT_EQ(LireEnregistrement<Punition>(retenue)->Duree, 60);
        EXPECT_EQ(PunitionsSelectionnees.Nombre, 2u);
    }
    EXPECT_EQ(LignePunitionDe(tig)->Duree, 300u);
}

// A detention whose execution date was cleared in place (the pupil already has one that day, and the
// user answered no) keeps its row; with today past the pupil's enrolment, the done date's calendar
// opens on the enrolment's last day, and OK marks it done then.
TEST_F(PunitionsProgrammeesEcran, DateDeRealisationSansDateDExecution) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t seconde = Creer(e.alice, kGenrePunitionRetenue, Q::Jour(8, 10), 5, 60);
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    ProcSaisirDateDansRectangle = [](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation, TypeToucheDeValidation&,
                                     double& date) {
        date = Q::Jour(7, 10);
        return true;
    };
    Cliquer(f, seconde);
    reponses = {vcl::mrNo};
    messages.clear();
    DoubleCliquer(f, "ColDateExecution", seconde);
    EXPECT_EQ(messages.size(), 1u) << "asked about ALICE's detention of the 7th";
    ASSERT_EQ(LireEnregistrement<Punition>(seconde)->DateExecution, 0);
    ASSERT_TRUE(LignePunitionDe(seconde).has_value());
    EXPECT_EQ(LignePunitionDe(seconde)->DateExecution, 0);
    EXPECT_EQ(LireEnregistrement<Punition>(retenue)->DateExecution, Q::Jour(7, 10)) << "the other one stays";

    double de = 0, a = 0;
    ASSERT_TRUE(PeriodeEleveDansClasses(e.alice, de, a));
    const double fin = std::min(std::trunc(a), std::trunc(LireCalendrier().DernierJour));
    gAujourdhuiPunitionsProg = fin + 10.4;
    double ouverte = -1;
    QString titre;
    {
        test::Repondeur<TFicheChoixDate> r([&](TFicheChoixDate* d) {
            ouverte = std::trunc(double(d->DateCalendrier()));
            titre = d->windowTitle();
            QTest::mouseClick(d->BtnOk, Qt::LeftButton, {}, d->BtnOk->rect().center());
        });
        DoubleCliquer(f, "ColDateRealisation", seconde);
    }
    EXPECT_EQ(titre, vcl::AnsiToQString(TraduireCle("EcnSaisiePunitionDate")));
    EXPECT_EQ(ouverte, fin);
    const auto lue = LireEnregistrement<Punition>(seconde);
    ASSERT_TRUE(lue.has_value());
    EXPECT_EQ(lue->DateReport, fin);
    EXPECT_EQ(lue->Etat, 1);
}

// The Delete key asks about the selected lines, in the singular for one and with their number for
// several; "no" keeps them, "yes" deletes every one.
TEST_F(PunitionsProgrammeesEcran, SuppressionDemandeeAvecLeNombre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t troisieme = Creer(e.bruno, kGenrePunitionRetenue, Q::Jour(14, 10), 1, 60);
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    const std::string debut = TraduireCle("TvlConstVoulezVoussupprimer") + " ";
    const std::string plusieurs = debut + TraduireCle("EcnAffListePunitionLes") + " 3 " + TraduireCle("EcnAffListePunitionPunitionsSelectionnees") + " ?";
    struct Cas {
        const char* nom;
        std::vector<uint32_t> choisies;
        int reponse;
        std::string question;
        std::set<uint32_t> restantes;
    };
    const std::vector<Cas> cas = {
        {"one, no", {tig}, vcl::mrNo, debut + TraduireCle("EcnAffListePunitionLaPunitionSelectionnee") + " ?", {retenue, tig, troisieme}},
        {"three, no", {retenue, tig, troisieme}, vcl::mrNo, plusieurs, {retenue, tig, troisieme}},
        {"three, yes", {retenue, tig, troisieme}, vcl::mrYes, plusieurs, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (size_t i = 0; i < c.choisies.size(); ++i) Cliquer(f, c.choisies[i], i ? Qt::ControlModifier : Qt::NoModifier);
        reponses = {c.reponse};
        messages.clear();
        QTest::keyClick(f->ListePunitionsProg->Liste->Controle(), Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(messages, std::vector<std::string>{c.question});
        for (uint32_t p : {retenue, tig, troisieme}) EXPECT_EQ(LireEnregistrement<Punition>(p).has_value(), c.restantes.count(p) > 0) << p;
        EXPECT_EQ(Listees(), c.restantes);
    }
    EXPECT_TRUE(LireEnregistrement<Punition>(nonProgrammee).has_value()) << "not listed, not deleted";
}

// Releasing the entry button hides the entry window, docked beside the list or floating by its pin.
TEST_F(PunitionsProgrammeesEcran, BoutonDeSaisieRelacheCacheLaFenetre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    QWidget* bouton = f->BtnAfficherInterfaceSaisie;
    for (bool flottante : {false, true}) {
        SCOPED_TRACE(flottante ? "floating" : "docked");
        Cliquer(f, retenue);
        ASSERT_TRUE(f->BtnAfficherInterfaceSaisie->Enabled());
        QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
        QApplication::processEvents();
        ASSERT_EQ(ModeFicheSaisiePunition, 1);
        QWidget* panneau = PanneauSaisiePunition();
        TFicheSaisiePunition* saisie = FicheSaisiePunition();
        ASSERT_TRUE(panneau && saisie);
        EXPECT_TRUE(panneau->isVisible());
        EXPECT_EQ(f->PanelInterfaceDeSaisie->Width(), panneau->width() + 15);
        if (flottante) {
            QTest::mouseClick(saisie->BtnFixerFiche, Qt::LeftButton, {}, saisie->BtnFixerFiche->rect().center());
            QApplication::processEvents();
            ASSERT_EQ(ModeFicheSaisiePunition, 2);
            EXPECT_TRUE(saisie->isVisible());
            EXPECT_EQ(f->PanelInterfaceDeSaisie->Width(), 0) << "nothing docked beside the list";
            test::SauverImage(saisie, "punitions-programmees-saisie-flottante-administrateur");
        }
        QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(ModeFicheSaisiePunition, 0);
        EXPECT_FALSE(saisie->isVisible());
        EXPECT_FALSE(panneau->isVisible());
        EXPECT_EQ(f->PanelInterfaceDeSaisie->Width(), 0);
    }
}

// Floating, the entry window goes with the selection: shown for lines of one nature, hidden when
// none is selected.
TEST_F(PunitionsProgrammeesEcran, FenetreFlottanteSelonLaSelection) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    Cliquer(f, retenue);
    QTest::mouseClick(f->BtnAfficherInterfaceSaisie, Qt::LeftButton, {}, f->BtnAfficherInterfaceSaisie->rect().center());
    TFicheSaisiePunition* saisie = FicheSaisiePunition();
    ASSERT_TRUE(saisie);
    QTest::mouseClick(saisie->BtnFixerFiche, Qt::LeftButton, {}, saisie->BtnFixerFiche->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(ModeFicheSaisiePunition, 2);
    EXPECT_TRUE(saisie->isVisible());
    Cliquer(f, tig, Qt::ControlModifier);
    EXPECT_FALSE(saisie->isVisible()) << "a detention and community work";
    Cliquer(f, tig);
    EXPECT_TRUE(saisie->isVisible());
    // a criterion changed empties the selection
    QTest::mouseClick(f->CBTIG, Qt::LeftButton, {}, QPoint(6, f->CBTIG->height() / 2));
    EXPECT_EQ(f->ListePunitionsProg->NombreLignesSelectionnees(), 0);
    EXPECT_FALSE(saisie->isVisible());
}

// The name typed in the list, sorted on the pupils' names, goes to the first row of the first pupil at
// or after it, none past the last; sorted on the dates, it stays on the current row.
TEST_F(PunitionsProgrammeesEcran, RechercheTapeeSurLeNom) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t autre = Creer(e.alice, kGenrePunitionTIG, Q::Jour(6, 10), 1, 60);
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    TVyxSortedStringList* l = f->ListePunitionsProg;
    ASSERT_TRUE(l->SurParseur);
    EXPECT_EQ(l->LireColonneTri(1), "ColDateExecution");
    const int courante = l->Liste->Courante().Y - l->Liste->FixedRows() + 1;
    EXPECT_EQ(l->SurParseur(nullptr, "CLA"), courante);
    l->DefinirColonneTri(1, "ColNomEleve");
    l->DefinirColonneTri(2, "ColDateExecution");
    f->ListePunitionsProgSurTrierColonnes();
    struct Cas {
        const char* texte;
        int attendue;
    };
    const Cas cas[] = {
        {"CLA", int(PositionLignePunition(tig))},
        {"ali", int(PositionLignePunition(autre))}, // ALICE's first row: the 6th before the 7th
        {"B", int(PositionLignePunition(tig))},      // BRUNO has none listed: the next pupil's
        {"ZZZ", -1},
    };
    ASSERT_LT(PositionLignePunition(autre), PositionLignePunition(retenue));
    for (const Cas& c : cas) EXPECT_EQ(l->SurParseur(nullptr, c.texte), c.attendue) << c.texte;
}

// A click on a group's title in the first title row folds its block and a second one unfolds it:
// the request group hides the requester and the duration, the scheduling group the supervisor and the
// place; the other columns stay.
TEST_F(PunitionsProgrammeesEcran, BlocReplieParUnClicSurSonTitre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    TVyxSortedStringList* l = f->ListePunitionsProg;
    struct Cas {
        const char* titre; // a column under the group's title
        std::vector<const char*> cachees;
        uint8_t bit;
    };
    const Cas cas[] = {
        {"ColGenrePunition", {"ColDemandeurPunition", "ColDureePunition"}, 1},
        {"ColDateExecution", {"ColSurveillant", "ColLieu"}, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        const auto cliquerTitre = [&] {
            const vcl::TRect r = l->Liste->CalculerRectangleCellule(l->Liste->LirePositionAfficheeColonne(l->LireNumeroColonne(c.titre)) - 1, 0);
            QTest::mouseClick(l->Liste->Controle(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
            QApplication::processEvents();
        };
        cliquerTitre();
        EXPECT_EQ(BlocsListePunitionProg & c.bit, 0);
        EXPECT_TRUE((c.bit == 1 ? f->BtnAfficherBloc1 : f->BtnAfficherBloc2)->Down()) << "the hidden block button follows";
        for (const char* col : c.cachees) EXPECT_FALSE(l->EstColonneNommeeAffichee(col)) << col;
        for (const char* col : {"ColGenrePunition", "ColMotifPunition", "ColDateExecution", "ColHeureExecution", "ColDateRealisation"})
            EXPECT_TRUE(l->EstColonneNommeeAffichee(col)) << col;
        if (c.bit == 1) test::SauverImage(f->PanelFond, "punitions-programmees-demande-repliee-administrateur");
        cliquerTitre();
        EXPECT_EQ(BlocsListePunitionProg, 7);
        for (const char* col : c.cachees) EXPECT_TRUE(l->EstColonneNommeeAffichee(col)) << col;
    }
}

// A detention done on another day than scheduled shows its done date in red; done on the day, black.
TEST_F(PunitionsProgrammeesEcran, DateDeRealisationDecaleeEnRouge) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), retenue));
    ASSERT_TRUE(PunitionModifierDateReport(Q::Jour(8, 10)));
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), tig));
    ASSERT_TRUE(PunitionModifierDateReport(Q::Jour(13, 10)));
    TFicheAffListePunitionProg* f = Ouvrir();
    ASSERT_TRUE(f);
    QApplication::processEvents();
    const QImage img = f->ListePunitionsProg->Liste->Controle()->grab().toImage();
    const auto rouges = [&](uint32_t punition) {
        const vcl::TRect r = Cellule(f, "ColDateRealisation", punition);
        int n = 0;
        for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
            for (int x = r.Left + 1; x < r.Right - 3; ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        return n;
    };
    EXPECT_GT(rouges(retenue), 5) << "done the 8th for the 7th";
    EXPECT_EQ(rouges(tig), 0) << "done on its day";
    test::SauverImage(f->PanelFond, "punitions-programmees-realisee-rouge-administrateur");
}

double gAujourdhuiProgrammeesDisque = 0;
double AujourdhuiProgrammeesDisque() { return gAujourdhuiProgrammeesDisque; }

// The scheduled list over a base made on disk as the program makes it, the supervisor logged in.
class PunitionsProgrammeesDisque : public essai::BaseSurDisque {
protected:
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<TablesPourDonnees> gardeTables{TablesDonnees};
    essai::GardeCrochet<CoquillePourDonnees> gardeCoquilleDonnees{CoquilleDonnees};
    essai::GardeCrochet<RythmeAttente> gardeRythme{RythmeAttenteReseau};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> gardeAujourdhui{AujourdhuiPeriodes};
    essai::GardeCrochet<double> periodeDe_{PeriodeListesDisciplineDe}, periodeA_{PeriodeListesDisciplineA};
    essai::GardeCrochet<int> modeSaisie_{ModeFicheSaisiePunition};
    // the year's rules and the slots per day, set below
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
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
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // Monday 5 October
        gAujourdhuiProgrammeesDisque = EncoderDate(2026, 10, 5);
        AujourdhuiPeriodes = AujourdhuiProgrammeesDisque;
        ModeFicheSaisiePunition = 0;
        hote.resize(1300, 600);
        hote.show();
    }
    void TearDown() override {
        DesactiverAffListePunitionProg();
        LibererFichesOuvertes();
        LongSetVider(PunitionsSelectionnees);
        LongSetVider(SelectionClassesMemorisee);
        essai::BaseSurDisque::TearDown();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
};

// The hour and the duration of a detention chosen in place are in the base once saved, closed and
// opened again.
TEST_F(PunitionsProgrammeesDisque, HeureEtDureeReluesApresReouverture) {
    if (NaturesPunitionNombre() == 0) NaturesPunitionCreerParDefaut();
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("ARNAUD", "Eva", classe, 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    Punition r;
    PunitionVider(r);
    r.Eleve = eleve;
    r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    r.DateDemande = gAujourdhuiProgrammeesDisque;
    // Wednesday 7 October
    r.DateExecution = gAujourdhuiProgrammeesDisque + 2;
    r.Duree = 60;
    ASSERT_TRUE(PunitionCreer(r, false));
    const uint32_t punition = StockageNumeroRecordCourant(UnitePunitions().Table());
    CriteresPunitionsInitialiserTout();
    PeriodeListesDisciplineDe = gAujourdhuiProgrammeesDisque;
    PeriodeListesDisciplineA = gAujourdhuiProgrammeesDisque + 6;

    // a new base has no hour grid yet: the hours' pick list offers one line per slot of the day
    ParametresBaseCourante().Grille.Valeurs[3] = 8;
    ActiverAffListePunitionProg(&hote);
    TFicheAffListePunitionProg* f = FicheAffListePunitionProg();
    ASSERT_TRUE(f);
    f->PanelFond->SetBounds(0, 0, 1300, 600);
    f->Disposer();
    QApplication::processEvents();
    ASSERT_EQ(LignesPunitionsNombre(), 1u);
    auto* l = f->ListePunitionsProg->Liste;
    const auto editer = [&](const char* colonne, int ligne) {
        const vcl::TRect cellule = l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, 2);
        const QPoint milieu((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2);
        QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, QPoint(3, milieu.y()));
        test::Repondeur<TFicheSelection> rep([ligne](TFicheSelection* d) { ChoisirLigneProgrammees(d->ListeSelection, ligne, d->BoutonValider); });
        QTest::mouseDClick(l->Controle(), Qt::LeftButton, {}, milieu);
        QApplication::processEvents();
    };
    editer("ColHeureExecution", 3);
    editer("ColDureePunition", 3);
    const auto ecrite = LireEnregistrement<Punition>(punition);
    ASSERT_TRUE(ecrite.has_value());
    EXPECT_EQ(ecrite->PlaceExecution, 3);
    EXPECT_EQ(ecrite->Duree, 90);
    EXPECT_EQ(LignePunitionDe(punition)->Duree, 90u);

    DesactiverAffListePunitionProg();
    LibererFichesOuvertes();
    EnregistrerBase(0);
    FermerBase();
    ASSERT_FALSE(BaseChargee());
    ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false));
    const auto relue = LireEnregistrement<Punition>(punition);
    ASSERT_TRUE(relue.has_value());
    EXPECT_EQ(relue->PlaceExecution, 3);
    EXPECT_EQ(relue->Duree, 90);
    EXPECT_EQ(relue->DateExecution, gAujourdhuiProgrammeesDisque + 2);
    EXPECT_EQ(relue->Eleve, eleve);
}

} // namespace
