// The school-year tab of the settings dialog, opened from the settings menu by the supervisor logged
// in with the profiles file: the last date typed in its picker, dates outside the pickers' bounds
// refused, the month grid's clicks and drags cutting and sewing the holiday periods at the edges of
// its 42 days, the open half-days, and the base saved, reopened and read again.
#include "Artefacts.h"
#include "ComptesEssai.h"
#include "ParametresFenetreEssai.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "admin/parameters/ReglesAnnee.h"
#include "admin/parameters/VoisinsParametres.h"
#include "admin/settings/AnneeScolaire.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/GrilleLibellee.h"
#include "controls/OngletsVeto.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "foundation/DateHeure.h"
#include "recordstore/NetBases.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

#ifdef TVL_STATION_PARAMETRES
#include "stations/ProcessusStation.h"
#include "dialogs/Attente.h"
#endif

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

double Aujourdhui() { return EncoderDate(2026, 12, 15); }
double D(int j, int m, int a) { return EncoderDate(a, m, j); }

using Periodes = std::vector<std::pair<double, double>>;

// The holiday periods of the base, in start order.
Periodes PeriodesBase() {
    Periodes v;
    TTableStockage* t = UniteJoursFeries().Table();
    ParcourirNumeros(t, [&] {
        v.emplace_back(JourFerieCourant().DateDebut, JourFerieCourant().DateFin);
        return false;
    });
    std::sort(v.begin(), v.end());
    return v;
}

std::string EnTexte(const Periodes& v) {
    std::string s;
    for (const auto& [d, f] : v) s += DateEnTexteCourt(d) + "-" + DateEnTexteCourt(f) + " ";
    return s;
}

class AnneeScolaireFenetre : public essai_coquille::ParametresFenetreEssai {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<int> mois_{MoisCourantCalendrier};
    ::essai::GardeCrochet<bool> modifie_{CalendrierModifie};
    ::essai::GardeCrochet<int> sousPage_{SousPageAnneeScolaire};
    ::essai::GardeCrochet<VieScolairePourEcrans> vieScolaire_{VieScolaireEcrans};

    void SetUp() override {
        AujourdhuiPeriodes = &Aujourdhui;
        MoisCourantCalendrier = -1;
        CalendrierModifie = false;
        ParametresFenetreEssai::SetUp();
        ASSERT_EQ(PremiereDate(), D(31, 8, 2026));
        ASSERT_EQ(DerniereDate(), D(29, 8, 2027));
    }

    // Settings > School year chosen with the mouse; `pendant` runs inside the dialog's modal loop.
    void OuvrirAnneeScolaire(const std::function<void(TFicheParametreAnneeScolaire*)>& pendant) {
        ChoisirDansLeMenu("CmdParametresAnneeScolaire", [&](TFicheParamGeneraux*) {
            TFicheParametreAnneeScolaire* f = FicheParametreAnneeScolaire;
            EXPECT_NE(f, nullptr);
            if (!f) return;
            EXPECT_EQ(f->OngletParametreAnneeScolaire->currentIndex(), 0);
            pendant(f);
        });
    }

    static QPoint Centre(TCustomGrille* g, int col, int row) {
        const vcl::TRect r = g->RectangleCellule({col, row});
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void ChoisirMois(TFicheParametreAnneeScolaire* f, int onglet) {
        QTabBar* b = f->TabSetCalendrier;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(onglet).center());
        ASSERT_EQ(b->currentIndex(), onglet);
    }
    // A drag in the month grid from one cell to another, the mouse going through the cells between.
    static void Glisser(TFicheParametreAnneeScolaire* f, int c1, int r1, int c2, int r2) {
        QWidget* cellules = f->GrilleSaisieQuinzaine->PanelCellules();
        QTest::mousePress(cellules, Qt::LeftButton, {}, Centre(f->GrilleSaisieQuinzaine, c1, r1));
        QTest::mouseMove(cellules, Centre(f->GrilleSaisieQuinzaine, (c1 + c2) / 2, (r1 + r2) / 2));
        QTest::mouseMove(cellules, Centre(f->GrilleSaisieQuinzaine, c2, r2));
        QTest::mouseRelease(cellules, Qt::LeftButton, {}, Centre(f->GrilleSaisieQuinzaine, c2, r2));
    }
    // Types the text into the entry in place once it is open, then Enter; the entry runs its own
    // loop, which this timer's events reach.
    static void TaperDansLaSaisie(const QString& texte) {
        auto* t = new QTimer;
        auto essais = std::make_shared<int>(0);
        QObject::connect(t, &QTimer::timeout, [t, texte, essais] {
            QWidget* champ = ChampSaisieSimple.data();
            if ((!champ || !champ->isVisible()) && ++*essais < 400) return;
            t->stop();
            t->deleteLater();
            ASSERT_NE(champ, nullptr) << "no entry in place";
            QTest::keyClicks(champ, texte);
            QTest::keyClick(champ, Qt::Key_Return);
        });
        t->start(5);
    }
    static void Taper(vcl::TDateTimePicker* p, const char* texte) {
        p->setFocus();
        QTest::keyClicks(p, texte);
        QTest::keyClick(p, Qt::Key_Return);
    }
};

// The last day typed on the keyboard; a typed date below the pickers' bounds (the last school-life
// record) and one above them refused with the message; a drag in the month grid; then the base
// saved, closed, reopened and read again.
TEST_F(AnneeScolaireFenetre, LaDerniereDateTapeeEtLaBaseRelue) {
    // dated school-life records from 14/09/2026 to 10/06/2027: an absence, then a lateness
    ASSERT_TRUE(CreerClasse("6A"));
    ASSERT_TRUE(CreerEleve("MARTIN", "Paul", StockageNumeroRecordCourant(UniteClasses().Table()), 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    uint32_t absence = 0, retard = 0;
    ASSERT_TRUE(EssayerConvertirDateEnPlace(D(14, 9, 2026), absence));
    ASSERT_TRUE(AbsenceCreer(eleve, 0, PremierePlaceDemiJournee(absence), DernierePlaceDemiJournee(absence), 0));
    ASSERT_TRUE(EssayerConvertirDateEnPlace(D(10, 6, 2027), retard));
    ASSERT_TRUE(RetardCreer(eleve, retard, 0, 0, "", 5));
    OuvrirAnneeScolaire([&](TFicheParametreAnneeScolaire* f) {
        EXPECT_EQ(f->DTDernierJour->minimumDate(), QDate(2027, 6, 10));
        EXPECT_EQ(f->DTDernierJour->maximumDate(), QDate(2027, 8, 29));
        // the first date may not pass the first record
        EXPECT_EQ(f->DT1erJour->maximumDate(), QDate(2026, 9, 14));
        EXPECT_EQ(f->AnneeScolaire->Caption(), "2026-2027");
        // thirteen month tabs, August to August, on today's month
        EXPECT_EQ(f->TabSetCalendrier->count(), 13);
        EXPECT_EQ(f->TabSetCalendrier->currentIndex(), 4);

        // a click on the text of either picker only takes the focus: the year stays as it is
        for (vcl::TDateTimePicker* p : {static_cast<vcl::TDateTimePicker*>(f->DT1erJour), static_cast<vcl::TDateTimePicker*>(f->DTDernierJour)}) {
            QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(20, p->height() / 2));
            QTest::mouseClick(p, Qt::LeftButton);
            // the offscreen platform may leave the main window active under the dialog
            EXPECT_EQ(p->window()->focusWidget(), p);
        }
        EXPECT_EQ(PremiereDate(), D(31, 8, 2026));
        EXPECT_EQ(DerniereDate(), D(29, 8, 2027));
        struct Cas {
            vcl::TDateTimePicker* picker;
            const char* texte;
        };
        for (const Cas& c : {Cas{f->DTDernierJour, "01/06/2027"}, Cas{f->DTDernierJour, "30/08/2027"},
                             Cas{f->DT1erJour, "21/09/2026"}}) {
            SCOPED_TRACE(c.texte);
            messages.clear();
            Taper(c.picker, c.texte);
            QApplication::processEvents();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(c.texte), std::string::npos) << messages[0];
            EXPECT_EQ(PremiereDate(), D(31, 8, 2026));
            EXPECT_EQ(DerniereDate(), D(29, 8, 2027));
        }
        // the year's label: a double click, a new text typed, Enter; the stored label keeps 12
        // characters
        TaperDansLaSaisie("2026-2027 bis");
        QTest::mouseDClick(f->AnneeScolaire, Qt::LeftButton);
        EXPECT_EQ(AnneeScolaire(), "2026-2027 bi");
        EXPECT_EQ(f->AnneeScolaire->Caption(), "2026-2027 bis");
        messages.clear();
        Taper(f->DTDernierJour, "03/07/2027");
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(DerniereDate(), D(3, 7, 2027));
        // the period model follows the new end
        EXPECT_EQ(DateNotationFin(), D(3, 7, 2027));
        EXPECT_EQ(f->TabSetCalendrier->count(), 12);

        // the Armistice week in November: a drag from Monday to Friday of the third row
        ChoisirMois(f, 3);
        EXPECT_EQ(f->PremiereDateGrilleMois(), D(26, 10, 2026));
        Glisser(f, 0, 2, 4, 2);
        EXPECT_EQ(PeriodesBase(), (Periodes{{D(9, 11, 2026), D(13, 11, 2026)}}));
        EXPECT_EQ(f->ListeJoursFeries->RowCount(), 2);
        QTest::qWait(20);
        FicheParamGeneraux->grab().save(essai::DossierArtefacts() + "/annee-scolaire-calendrier.png", "PNG");
    });
    EXPECT_TRUE(BaseModifiee());
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("Annee.TVL").toStdString();
    Enregistrer(chemin);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    TournerJusquAOisivete();
    EXPECT_EQ(PremiereDate(), D(31, 8, 2026));
    EXPECT_EQ(DerniereDate(), D(3, 7, 2027));
    EXPECT_EQ(PeriodesBase(), (Periodes{{D(9, 11, 2026), D(13, 11, 2026)}}));
    // the reopened tab shows them
    OuvrirAnneeScolaire([&](TFicheParametreAnneeScolaire* f) {
        EXPECT_EQ(f->DTDernierJour->date(), QDate(2027, 7, 3));
        ASSERT_EQ(f->PeriodesListe().size(), 1u);
    });
}

// Forced into consultation while the supervisor has the tab open (the shared base changed under this
// station): a drag in the month grid, a half-day clicked, a day's box and the last date typed are
// each refused with the forced consultation's message, and the tab shows the base's values again.
TEST_F(AnneeScolaireFenetre, EnConsultationForceeLOngletNeChangeRien) {
    ASSERT_TRUE(CreerJourFerie(D(19, 10, 2026), D(23, 10, 2026)));
    const Periodes periodes = PeriodesBase();
    const std::array<uint8_t, 14> demiJournees = DemiJournees();
    const std::array<uint8_t, 7> jours = JoursOuvres();
    OuvrirAnneeScolaire([&](TFicheParametreAnneeScolaire* f) {
        const bool mercredi = f->CBJour[2]->isChecked();
        PasserEnConsultationForcee();
        QApplication::processEvents();
        ChoisirMois(f, 3);
        messages.clear();
        Glisser(f, 0, 2, 4, 2);
        EXPECT_EQ(PeriodesBase(), periodes);
        EXPECT_EQ(f->ListeJoursFeries->RowCount(), int(periodes.size()) + 1);
        QWidget* ouvres = f->GrilleSaisieOuvres->PanelCellules();
        QTest::mouseClick(ouvres, Qt::LeftButton, {}, Centre(f->GrilleSaisieOuvres, 2, 0));
        EXPECT_EQ(DemiJournees(), demiJournees);
        QTest::mouseClick(f->CBJour[2], Qt::LeftButton);
        EXPECT_EQ(f->CBJour[2]->isChecked(), mercredi);
        EXPECT_EQ(JoursOuvres(), jours);
        Taper(f->DTDernierJour, "03/07/2027");
        QApplication::processEvents();
        EXPECT_EQ(DerniereDate(), D(29, 8, 2027));
        EXPECT_EQ(f->DTDernierJour->date(), QDate(2027, 8, 29));
        EXPECT_EQ(messages, std::vector<std::string>(messages.size(), TraduireCle("netmodifCons")));
        EXPECT_EQ(messages.size(), 4u);
        QTest::qWait(20);
        FicheParamGeneraux->grab().save(essai::DossierArtefacts() + "/annee-scolaire-consultation-forcee-superviseur.png", "PNG");
    });
    EXPECT_FALSE(CalendrierModifie);
    EXPECT_EQ(PeriodesBase(), periodes);
}

// Clicks and drags in November's grid (26/10/2026 to 06/12/2026, 42 days), each from the periods
// given: what is marked replaces the periods inside the grid, those crossing its edges are cut there
// and sewn back to what is marked beside the edge.
TEST_F(AnneeScolaireFenetre, LesGlissementsDuMoisCoupentEtRecousentLesPeriodes) {
    struct Cas {
        const char* nom;
        Periodes avant;
        int c1, r1, c2, r2;
        Periodes apres;
    };
    const Cas cas[] = {
        {"a click on a green day of a free week makes a one-day period", {}, 2, 3, 2, 3, {{D(18, 11, 2026), D(18, 11, 2026)}}},
        {"a click on the middle day of a five-day period splits it",
         {{D(16, 11, 2026), D(20, 11, 2026)}}, 2, 3, 2, 3,
         {{D(16, 11, 2026), D(17, 11, 2026)}, {D(19, 11, 2026), D(20, 11, 2026)}}},
        {"a drag over two of its days splits it too",
         {{D(16, 11, 2026), D(20, 11, 2026)}}, 2, 3, 3, 3,
         {{D(16, 11, 2026), D(17, 11, 2026)}, {D(20, 11, 2026), D(20, 11, 2026)}}},
        {"reading order: from the last cell of row 1 back to the first of row 0", {}, 6, 1, 0, 0,
         {{D(26, 10, 2026), D(8, 11, 2026)}}},
        {"a period over both edges of the grid, its middle day cleared",
         {{D(20, 10, 2026), D(10, 12, 2026)}}, 4, 2, 4, 2,
         {{D(20, 10, 2026), D(12, 11, 2026)}, {D(14, 11, 2026), D(10, 12, 2026)}}},
        {"the first cell cleared: the period before the grid ends the day before",
         {{D(20, 10, 2026), D(30, 10, 2026)}}, 0, 0, 0, 0,
         {{D(20, 10, 2026), D(25, 10, 2026)}, {D(27, 10, 2026), D(30, 10, 2026)}}},
        {"the last cell marked next to a period after the grid: one period",
         {{D(7, 12, 2026), D(11, 12, 2026)}}, 6, 5, 6, 5, {{D(6, 12, 2026), D(11, 12, 2026)}}},
        {"the first cell marked next to a period before the grid: one period",
         {{D(19, 10, 2026), D(25, 10, 2026)}}, 0, 0, 1, 0, {{D(19, 10, 2026), D(27, 10, 2026)}}},
    };
    OuvrirAnneeScolaire([&](TFicheParametreAnneeScolaire* f) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            SupprimerJoursFeries();
            for (const auto& [d, fin] : c.avant) ASSERT_TRUE(CreerJourFerie(d, fin));
            ChoisirMois(f, 3);
            ASSERT_EQ(f->PremiereDateGrilleMois(), D(26, 10, 2026));
            Glisser(f, c.c1, c.r1, c.c2, c.r2);
            EXPECT_EQ(EnTexte(PeriodesBase()), EnTexte(c.apres));
            EXPECT_EQ(f->ListeJoursFeries->RowCount(), int(c.apres.size()) + 1);
        }
        // selecting a period in the list shows the month of its start
        ChoisirMois(f, 0);
        const QPoint ligne = [&] {
            vcl::TRect r;
            f->ListeJoursFeries->RectangleCellule(0, 1, r);
            return QPoint(r.Left + 5, (r.Top + r.Bottom) / 2);
        }();
        QTest::mouseClick(f->ListeJoursFeries->Client(), Qt::LeftButton, {}, ligne);
        EXPECT_EQ(f->TabSetCalendrier->currentIndex(), 2);
        // its published label typed longer than its 80 characters
        TaperDansLaSaisie(QString(90, 'x'));
        const QPoint libelle = [&] {
            vcl::TRect r;
            f->ListeJoursFeries->RectangleCellule(2, 1, r);
            return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        }();
        QTest::mouseDClick(f->ListeJoursFeries->Client(), Qt::LeftButton, {}, libelle);
        ASSERT_EQ(f->PeriodesListe().size(), 1u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteJoursFeries().Table(), f->PeriodesListe()[0]));
        EXPECT_EQ(JourFerieCourant().Libelle.Texte(), std::string(80, 'x'));
        // the selected period deleted with the Delete key
        QTest::mouseClick(f->ListeJoursFeries->Client(), Qt::LeftButton, {}, ligne);
        QTest::keyClick(f->ListeJoursFeries, Qt::Key_Delete);
        EXPECT_EQ(PeriodesBase(), Periodes{});
        EXPECT_EQ(f->ListeJoursFeries->RowCount(), 1);
        ASSERT_NO_FATAL_FAILURE(ChoisirMois(f, 2));
        ASSERT_TRUE(CreerJourFerie(D(19, 10, 2026), D(27, 10, 2026)));
        // a drag begun before the first day of the year marks nothing
        ChoisirMois(f, 0);
        ASSERT_EQ(f->PremiereDateGrilleMois(), D(27, 7, 2026));
        const Periodes avant = PeriodesBase();
        Glisser(f, 0, 0, 6, 5);
        EXPECT_EQ(PeriodesBase(), avant);
    });
    EXPECT_TRUE(CalendrierModifie == false);
}

// The open half-days: both half-days of Wednesday closed close Wednesday; both of Monday, the
// grid's first weekday, leave Monday open; a day's box opens both its half-days.
TEST_F(AnneeScolaireFenetre, LesDemiJourneesFermentLeJourSaufLePremierDeLaSemaine) {
    OuvrirAnneeScolaire([&](TFicheParametreAnneeScolaire* f) {
        QWidget* cellules = f->GrilleSaisieOuvres->PanelCellules();
        auto clic = [&](int col, int row) { QTest::mouseClick(cellules, Qt::LeftButton, {}, Centre(f->GrilleSaisieOuvres, col, row)); };
        // Wednesday's morning (its afternoon is closed in a new base)
        ASSERT_EQ(JoursOuvres()[2], 1);
        clic(2, 0);
        EXPECT_EQ(JoursOuvres()[2], 0);
        EXPECT_FALSE(f->CBJour[2]->isChecked());
        EXPECT_EQ(JoursParSemaine(), 5);
        clic(0, 0);
        clic(0, 1);
        EXPECT_EQ(DemiJournees()[0], 0);
        EXPECT_EQ(DemiJournees()[1], 0);
        EXPECT_EQ(JoursOuvres()[0], 1);
        EXPECT_FALSE(f->CBJour[0]->isEnabled());
        QTest::mouseClick(f->CBJour[2], Qt::LeftButton);
        EXPECT_EQ(JoursOuvres()[2], 1);
        EXPECT_EQ(DemiJournees()[4], 1);
        EXPECT_EQ(DemiJournees()[5], 1);
        EXPECT_EQ(JoursParSemaine(), 6);
    });
}

// With the grid lock (a timetable was imported), a click on a half-day of a closed day does nothing
// and an open day never closes through the grid; the days' boxes are disabled.
TEST_F(AnneeScolaireFenetre, AvecLaGrilleFigeeLesJoursOuvertsLeRestent) {
    struct Gel {
        Gel() { FixerGeleParametreGrille(true); }
        ~Gel() { FixerGeleParametreGrille(false); }
    } gel;
    OuvrirAnneeScolaire([&](TFicheParametreAnneeScolaire* f) {
        QWidget* cellules = f->GrilleSaisieOuvres->PanelCellules();
        auto clic = [&](int col, int row) { QTest::mouseClick(cellules, Qt::LeftButton, {}, Centre(f->GrilleSaisieOuvres, col, row)); };
        EXPECT_FALSE(f->CBJour[2]->isEnabled());
        clic(6, 0);
        EXPECT_EQ(DemiJournees()[12], 0);
        EXPECT_EQ(JoursOuvres()[6], 0);
        clic(2, 0);
        EXPECT_EQ(DemiJournees()[4], 0);
        EXPECT_EQ(JoursOuvres()[2], 1);
    });
}

// The year's dates are written once, when their entry ends: arrow steps write nothing until Enter,
// the days walked through in the calendar nothing until it closes on one, and steps left pending
// when the dialog closes are written by the closing.
TEST_F(AnneeScolaireFenetre, LesDatesSEcriventALaFinDeLeurSaisie) {
    // a pupil in his class from the year's first date: his membership follows the first date
    ASSERT_TRUE(CreerClasse("6A"));
    ASSERT_TRUE(CreerEleve("MARTIN", "Paul", StockageNumeroRecordCourant(UniteClasses().Table()), D(3, 3, 2014)));
    auto debutsClasses = [] {
        std::vector<double> v;
        ParcourirNumeros(UniteRelationsClasseEleve().Table(), [&] {
            v.push_back(RelationClasseEleveCourante().DateDebut);
            return false;
        });
        return v;
    };
    ASSERT_EQ(debutsClasses(), std::vector<double>{D(31, 8, 2026)});
    OuvrirAnneeScolaire([&](TFicheParametreAnneeScolaire* f) {
        vcl::TDateTimePicker* p = f->DTDernierJour;
        p->setFocus();
        QTest::keyClick(p, Qt::Key_Home);
        for (int i = 0; i < 3; ++i) QTest::keyClick(p, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(p->date(), QDate(2027, 8, 26));
        EXPECT_EQ(DerniereDate(), D(29, 8, 2027));
        QTest::keyClick(p, Qt::Key_Return);
        EXPECT_EQ(DerniereDate(), D(26, 8, 2027));

        // the calendar: two months back walked through, nothing written; Enter closes it on a day
        QCalendarWidget* calendrier = p->calendarWidget();
        QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() - 6, p->height() / 2));
        TVL_ATTENDRE_QUE_EN(calendrier->isVisible(), 3000);
        ASSERT_TRUE(calendrier->isVisible());
        QWidget* jours = calendrier->focusProxy() ? calendrier->focusProxy() : calendrier;
        for (int i = 0; i < 2; ++i) QTest::keyClick(jours, Qt::Key_PageUp);
        QApplication::processEvents();
        EXPECT_EQ(DerniereDate(), D(26, 8, 2027));
        QTest::keyClick(jours, Qt::Key_Return);
        TVL_ATTENDRE_QUE_EN(!calendrier->isVisible(), 3000);
        ASSERT_TRUE(!calendrier->isVisible());
        TVL_ATTENDRE_QUE_EN((DerniereDate()) == (D(26, 6, 2027)), 3000);
        ASSERT_EQ(DerniereDate(), D(26, 6, 2027));
        EXPECT_EQ(f->TabSetCalendrier->count(), 11);

        // a day back with the arrows, then the official periods' page chosen with the mouse: the
        // date is written before the strip moves there, and that page shows it
        p->setFocus();
        QTest::keyClick(p, Qt::Key_Home);
        QTest::keyClick(p, Qt::Key_Down);
        EXPECT_EQ(DerniereDate(), D(26, 6, 2027));
        QTabBar* pages = f->OngletParametreAnneeScolaire->Barre();
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(1).center());
        ASSERT_EQ(f->OngletParametreAnneeScolaire->currentIndex(), 1);
        EXPECT_EQ(DerniereDate(), D(25, 6, 2027));
        EXPECT_EQ(f->DTDernierJour->date(), QDate(2027, 6, 25));
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(0).center());
        ASSERT_EQ(f->OngletParametreAnneeScolaire->currentIndex(), 0);

        // the first date a week back with the arrows, left so: the dialog is closed with its button
        p = f->DT1erJour;
        p->setFocus();
        QTest::keyClick(p, Qt::Key_Home);
        for (int i = 0; i < 7; ++i) QTest::keyClick(p, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(PremiereDate(), D(31, 8, 2026));
    });
    EXPECT_EQ(PremiereDate(), D(24, 8, 2026));
    EXPECT_EQ(DerniereDate(), D(25, 6, 2027));
    EXPECT_EQ(debutsClasses(), std::vector<double>{D(24, 8, 2026)});
    QTemporaryDir dossier;
    EnregistrerFermerRouvrir(dossier.filePath("Dates.TVL").toStdString());
    EXPECT_EQ(PremiereDate(), D(24, 8, 2026));
    EXPECT_EQ(DerniereDate(), D(25, 6, 2027));
    EXPECT_EQ(debutsClasses(), std::vector<double>{D(24, 8, 2026)});
}

// The large-font mode: the days' long names over both grids, the afternoon's full title, the
// holidays' comment under the open days' one in the form's font, the holiday list as wide as the
// calendar; the normal mode keeps the short titles and the small comments beside the list.
TEST_F(AnneeScolaireFenetre, LesGrandesPolicesDonnentLesTitresLongs) {
    ::essai::GardeCrochet<bool> grandes{GrandesPolices};
    struct Cas {
        bool grandes;
        const char* lundi;
        std::string apresMidi;
        bool commentaireALaListe;
        const char* image;
    } cas[] = {
        {false, "lun.", TraduireCle("EcnParametreAMidiCourt"), true, "annee-scolaire-police-normale.png"},
        {true, "lundi", TraduireCle("EcnParametreApresMidi"), false, "annee-scolaire-grandes-polices.png"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.image);
        GrandesPolices = c.grandes;
        OuvrirAnneeScolaire([&](TFicheParametreAnneeScolaire* f) {
            ASSERT_EQ(f->GrilleSaisieOuvres->TitreLignes().size(), 2u);
            EXPECT_EQ(f->GrilleSaisieOuvres->TitreLignes()[1], c.apresMidi);
            EXPECT_EQ(f->GrilleSaisieOuvres->TitreColonnes().at(0), c.lundi);
            EXPECT_EQ(f->GrilleSaisieQuinzaine->TitreColonnes().at(0), c.lundi);
            EXPECT_EQ(f->LabelCommentaireFerie->parentWidget() == static_cast<QWidget*>(f->GroupBox2), c.commentaireALaListe);
            EXPECT_EQ(f->LabelCommentaireFerie->testAttribute(Qt::WA_SetFont), !c.grandes) << "the small font of the normal mode";
            EXPECT_TRUE(f->LabelCommentaireFerie->isVisible());
            EXPECT_FALSE(f->LabelCommentaireFerie->geometry().intersects(f->ListeJoursFeries->geometry()) &&
                         f->LabelCommentaireFerie->parentWidget() == f->ListeJoursFeries->parentWidget());
            QTest::qWait(20);
            FicheParamGeneraux->grab().save(essai::DossierArtefacts() + "/" + c.image, "PNG");
        });
    }
}

#ifdef TVL_STATION_PARAMETRES
// A holiday drawn in the month grid on this station of a saved base, read by another station run as
// a real process, which opens the base from its files.
TEST_F(AnneeScolaireFenetre, UnJourFerieTraceSurUnPosteEstLuParUnAutre) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("Partagee.TVL").toStdString();
    Enregistrer(chemin);
    OuvrirAnneeScolaire([&](TFicheParametreAnneeScolaire* f) {
        ChoisirMois(f, 3);
        Glisser(f, 2, 3, 3, 3);
    });
    EXPECT_EQ(PeriodesBase(), (Periodes{{D(18, 11, 2026), D(19, 11, 2026)}}));
    // the first date a week earlier: the year would pass 364 days, its last date is taken back to
    // the 52nd week and reaches the other station too
    OuvrirAnneeScolaire([&](TFicheParametreAnneeScolaire* f) { Taper(f->DT1erJour, "24/08/2026"); });
    EXPECT_EQ(PremiereDate(), D(24, 8, 2026));
    EXPECT_EQ(DerniereDate(), D(22, 8, 2027));
    // the other station logs in the supervisor of this profiles file
    ::essai::ConnexionDonnees profils;
    test::ProcessusStation autre(TVL_STATION_PARAMETRES);
    ASSERT_EQ(autre.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(autre.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(autre.Demander("feries"), "feries=46344-46345 ");
    EXPECT_EQ(autre.Demander("lire"), "nom=VELMAR premiere=46258 derniere=46621 annee=2026-2027");
    autre.Envoyer("fin");
}
#endif

} // namespace
} // namespace tvl
