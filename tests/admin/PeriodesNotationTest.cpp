// The marking periods of the school-year tab: the boundary table that keeps the terms and half-years in
// order, the boundary fields typed on the keyboard, the marking type with the mouse; custom periods
// created, renamed, re-dated and deleted through the list, with their refusals. The base saved, closed
// and reopened gives back what was written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/parameters/Parametres.h"
#include "admin/settings/PeriodesNotation.h"
#include "basefile/CreationBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/RepondeurSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "dialogs/Attente.h"

namespace tvl {
namespace {

std::vector<double> Bornes() {
    std::vector<double> v;
    for (int i = 0; i < 6; ++i) v.push_back(TableauDate(i));
    return v;
}

uint32_t Periode(const std::string& nom) {
    TPositionSauvee garde(UnitePeriodes().Table());
    return PeriodesTrouverParNom(nom) ? StockageNumeroRecordCourant(UnitePeriodes().Table()) : 0;
}

const tvl::Periode& Relire(uint32_t p) {
    StockageAllerAuRecord(UnitePeriodes().Table(), p);
    return PeriodeCourante();
}

// A level's place in the check list, 1 for the first row; -1 when it is not there.
int LigneNiveau(uint32_t niveau) {
    int i = 1;
    for (bool ok = StockageAllerAuPremier(TableListeSelection, kIndexListeOrdre); ok;
         ok = StockageAllerAuSuivant(TableListeSelection, kIndexListeOrdre), ++i)
        if (LigneListe().NumeroRecord == int32_t(niveau)) return i;
    return -1;
}

std::string Texte(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    return {};
}

class PeriodesNotation : public ::essai::BaseSurDisque {
public:
    ::essai::GardeCrochet<NotesPourEcrans> gardeNotes{NotesEcrans};
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    ::essai::GardeCrochet<TEvenementsEnregistrements> gardeEvenements{EvenementsEnregistrements};
    ::essai::GardeCrochet<DialoguesPourDonnees> gardeDialogues{DialoguesDonnees};
    std::vector<std::string> messages;
    // the re-reads of the docked period choice
    int choixRelus = 0;
    // the answer to confirmations
    int reponse = vcl::mrYes;
    // the links of periods to levels, held here instead of by the marks
    std::set<std::pair<uint32_t, uint32_t>> liens;
    std::set<std::pair<uint32_t, uint32_t>> proteges;
    std::set<uint32_t> utilisees;
    QWidget fenetre;
    double premiere = 0, derniere = 0;
    ::essai::ConnexionEssai connexion;

    void SetUp() override {
        PreparerCoquille();
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : reponse);
        };
        ::essai::InstallerInterlocuteurLocal();
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        premiere = PremiereDate();
        derniere = DerniereDate();
        NotesEcrans.NiveauxPeriode = [this](uint32_t p) {
            std::vector<uint32_t> v;
            for (const auto& [periode, niveau] : liens)
                if (periode == p) v.push_back(niveau);
            return v;
        };
        NotesEcrans.CreerRelationPeriodeNiveau = [this](uint32_t p, uint32_t n) { return liens.insert({p, n}).second; };
        NotesEcrans.SupprimerRelationPeriodeNiveau = [this](uint32_t p, uint32_t n) { liens.erase({p, n}); };
        NotesEcrans.RelationPeriodeNiveauProtegee = [this](uint32_t p, uint32_t n) { return proteges.count({p, n}) > 0; };
        EvenementsDe(".PER").AbonnerVeto("essai", [this](uint32_t p) {
            return utilisees.count(p) > 0 ? std::optional<std::string>("") : std::nullopt;
        });
        DialoguesDonnees.RemplirChoix = [this] { ++choixRelus; };
        fenetre.resize(740, 400);
        fenetre.show();
        QApplication::setActiveWindow(&fenetre);
    }
    void TearDown() override {
        LibererFichesOuvertes();
        ::essai::BaseSurDisque::TearDown();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    void EnregistrerEtRouvrir() {
        EnregistrerBase(0);
        FermerBase();
        ASSERT_FALSE(BaseChargee());
        ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());
    }
};

// ---------------------------------------------------------------- the boundary order table

struct CasBorne {
    const char* quoi;
    int indice;
    int date;                  // in days from the year's first date
    std::vector<int> avant;    // the six boundaries, in days from the first date
    std::vector<int> attendu;
};

TEST_F(PeriodesNotation, TableDesBornesGardeLOrdre) {
    const std::vector<int> base = {90, 180, 300, 150, 300, 300};
    const std::vector<CasBorne> cas = {
        {"T2 avant T3 : rien d'autre", 0, 100, base, {100, 180, 300, 150, 300, 300}},
        {"T2 sur le début de T3 : T3 commence le lendemain", 0, 180, base, {180, 181, 300, 150, 300, 300}},
        {"T2 au-delà de la fin de T3 : T3 et sa fin suivent", 0, 320, base, {320, 321, 322, 150, 300, 300}},
        {"T3 sur le début de T2 : T2 commence la veille", 1, 90, base, {89, 90, 300, 150, 300, 300}},
        {"T3 avant T2 : T2 recule", 1, 40, base, {39, 40, 300, 150, 300, 300}},
        {"T3 sur la fin de T3 : la fin passe au lendemain", 1, 300, base, {90, 300, 301, 150, 300, 300}},
        {"fin de T3 avant le début de T3 : T3 et T2 reculent", 2, 60, base, {58, 59, 60, 150, 300, 300}},
        {"fin de T3 entre T2 et T3 : T3 seul recule", 2, 150, base, {90, 149, 150, 150, 300, 300}},
        {"fin de T3 plus tard : rien d'autre", 2, 330, base, {90, 180, 330, 150, 300, 300}},
        {"S2 sur la fin de S2 : la fin passe au lendemain", 3, 300, base, {90, 180, 300, 300, 301, 300}},
        {"S2 avant sa fin : rien d'autre", 3, 200, base, {90, 180, 300, 200, 300, 300}},
        {"fin de S2 avant son début : elle seule", 4, 100, base, {90, 180, 300, 150, 100, 300}},
        {"fin de la période continue : elle seule, les semestres restent", 5, 200, base, {90, 180, 300, 150, 300, 200}},
    };
    for (const CasBorne& c : cas) {
        SCOPED_TRACE(c.quoi);
        for (int i = 0; i < 6; ++i) parametres::ModifierTableauDate(i, premiere + c.avant[size_t(i)]);
        ASSERT_EQ(Bornes()[1], premiere + c.avant[1]);
        // the date's time of day is left
        ModifierBornePeriodes(c.indice, premiere + c.date + 0.6);
        std::vector<double> attendu;
        for (int j : c.attendu) attendu.push_back(premiere + j);
        EXPECT_EQ(Bornes(), attendu);
    }
}

// ---------------------------------------------------------------- official periods, by keyboard and mouse

TEST_F(PeriodesNotation, TrimestresDeplacesAuClavierEtTypeDeNotation) {
    auto* page = new TPagePeriodesNotation(&fenetre);
    page->move(10, 10);
    page->show();
    for (int i = 0; i < 6; ++i) parametres::ModifierTableauDate(i, premiere + std::vector<int>{90, 180, 300, 150, 300, 300}[size_t(i)]);
    page->Actualiser();
    QApplication::processEvents();
    EXPECT_EQ(Texte(page->Edit1trimDebut), DateEnTexteCourt(premiere));
    EXPECT_EQ(Texte(page->Edit1ContDebut), DateEnTexteCourt(premiere));
    EXPECT_TRUE(page->Edit1semDebut->isReadOnly());
    EXPECT_TRUE(page->BtnTrimestre->isChecked());
    // the fields' bounds follow the year's first and last dates
    const int bornes[6][2] = {{1, 3}, {2, 2}, {3, 0}, {1, 2}, {2, 0}, {2, 0}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(double(QDate(1899, 12, 30).daysTo(page->Bornes[i]->minimumDate())), premiere + bornes[i][0]);
        EXPECT_EQ(double(QDate(1899, 12, 30).daysTo(page->Bornes[i]->maximumDate())), derniere - bornes[i][1]);
    }
    auto taper = [&](int indice, double date) {
        TSaisieDate* e = page->Bornes[indice];
        // the click falls on the field's text, as under the mouse
        QLineEdit* texte = e->findChild<QLineEdit*>();
        QTest::mouseClick(texte, Qt::LeftButton, {}, QPoint(10, texte->height() / 2));
        e->setFocus();
        QTest::keyClicks(e, QString::fromStdString(DateEnTexteCourt(date)));
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    };
    // the start of the 2nd term typed after that of the 3rd: the 3rd starts the next day; the docked
    // period choice re-reads its dates
    const int relus = choixRelus;
    taper(0, premiere + 200);
    EXPECT_GT(choixRelus, relus);
    EXPECT_EQ(Bornes(), (std::vector<double>{premiere + 200, premiere + 201, premiere + 300, premiere + 150, premiere + 300,
                                             premiere + 300}));
    EXPECT_EQ(page->Bornes[1]->Date(), premiere + 201) << "the page is filled again";
    // the end of the 3rd term before its start: the 3rd and the 2nd move back
    taper(2, premiere + 120);
    EXPECT_EQ(Bornes()[0], premiere + 118);
    EXPECT_EQ(Bornes()[1], premiere + 119);
    EXPECT_EQ(Bornes()[2], premiere + 120);
    // the up arrow moves the day one step: each step is written
    {
        TSaisieDate* e = page->Bornes[3];
        e->setFocus();
        e->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(e, Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_EQ(TableauDate(3), premiere + 151);
    }
    // a date outside the field's bounds is refused: nothing changes
    messages.clear();
    const std::vector<double> avant = Bornes();
    taper(2, derniere + 5);
    EXPECT_EQ(Bornes(), avant);
    EXPECT_EQ(messages.size(), 1u);
    // the end of the continuous period leaves the half-years alone
    taper(5, premiere + 250);
    EXPECT_EQ(TableauDate(5), premiere + 250);
    EXPECT_EQ(TableauDate(3), premiere + 151);
    EXPECT_EQ(TableauDate(4), premiere + 300);

    QTest::mouseClick(page->BtnSemestre, Qt::LeftButton, {}, QPoint(6, page->BtnSemestre->height() / 2));
    EXPECT_EQ(NotationParDefaut(), 2);
    QTest::mouseClick(page->BtnContinue, Qt::LeftButton, {}, QPoint(6, page->BtnContinue->height() / 2));
    EXPECT_EQ(NotationParDefaut(), 3);
    EXPECT_TRUE(page->BtnContinue->isChecked());
    test::SauverImage(&fenetre, "periodes-officielles");

    // a date typed, then the window closed without Enter: closing saves it
    {
        TSaisieDate* e = page->Bornes[4];
        e->setFocus();
        QTest::keyClicks(e, QString::fromStdString(DateEnTexteCourt(premiere + 320)));
        FermerPeriodesNotation(page, nullptr);
        EXPECT_EQ(TableauDate(4), premiere + 320);
    }
    const std::vector<double> ecrites = Bornes();
    delete page;
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    EXPECT_EQ(Bornes(), ecrites);
}

// The field's calendar: the days walked through while it is open are not written, the day chosen is when
// it closes, with the boundary order.
TEST_F(PeriodesNotation, BorneChoisieAuCalendrier) {
    auto* page = new TPagePeriodesNotation(&fenetre);
    page->show();
    for (int i = 0; i < 6; ++i) parametres::ModifierTableauDate(i, premiere + std::vector<int>{90, 180, 300, 150, 300, 300}[size_t(i)]);
    page->Actualiser();
    QApplication::processEvents();
    TSaisieDate* e = page->Bornes[0];
    QCalendarWidget* calendrier = e->calendarWidget();
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 6, e->height() / 2));
    TVL_ATTENDRE_QUE_EN(calendrier->isVisible(), 3000);
    ASSERT_TRUE(calendrier->isVisible());
    QWidget* jours = calendrier->focusProxy() ? calendrier->focusProxy() : calendrier;
    // three months on, past the start of the 3rd term
    for (int i = 0; i < 3; ++i) QTest::keyClick(jours, Qt::Key_PageDown);
    QApplication::processEvents();
    EXPECT_EQ(TableauDate(0), premiere + 90) << "nothing written while the calendar is open";
    QTest::keyClick(jours, Qt::Key_Return);
    TVL_ATTENDRE_QUE_EN(!calendrier->isVisible(), 3000);
    ASSERT_TRUE(!calendrier->isVisible());
    TVL_ATTENDRE_QUE_EN(TableauDate(0) != premiere + 90, 3000);
    ASSERT_TRUE(TableauDate(0) != premiere + 90);
    const double choisie = double(QDate(1899, 12, 30).daysTo(e->date()));
    EXPECT_GT(choisie, premiere + 180);
    EXPECT_EQ(TableauDate(0), choisie);
    EXPECT_EQ(TableauDate(1), choisie + 1);
    delete page;
}

// Without the administrator's right in modification, both pages are greyed, with no delete button.
TEST_F(PeriodesNotation, PagesGriseesSansDroit) {
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    TPagePeriodesNotation officielles(&fenetre);
    TPageHorsPeriodes personnalisees(&fenetre);
    officielles.Actualiser();
    personnalisees.Actualiser();
    EXPECT_FALSE(officielles.GBInfosPeriode->isEnabled());
    EXPECT_FALSE(officielles.GBTypeNotation->isEnabled());
    EXPECT_EQ(officielles.cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_FALSE(personnalisees.ListePeriodes->isEnabled());
    EXPECT_TRUE(personnalisees.BtnSupprimerSelection->isHidden());
    EXPECT_EQ(personnalisees.ListePeriodes->FixedRows(), 1);
    EXPECT_EQ(personnalisees.ListePeriodes->VyxOptions(), SansSelection);
    // the default teacher: the teacher's window names no one to choose him by, so below it
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(1));
    EXPECT_FALSE(PagePeriodesPersonnaliseesVisible());
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    EXPECT_TRUE(PagePeriodesPersonnaliseesVisible());
}

// ---------------------------------------------------------------- custom periods

class PeriodesPersonnalisees : public PeriodesNotation {
public:
    TPageHorsPeriodes* page = nullptr;
    uint32_t sixieme = 0, troisieme = 0;

    void SetUp() override {
        PeriodesNotation::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(NiveauxCreer("NIVA", true));
        sixieme = StockageNumeroRecordCourant(UniteNiveaux().Table());
        ASSERT_TRUE(NiveauxCreer("NIVB", true));
        troisieme = StockageNumeroRecordCourant(UniteNiveaux().Table());
        // the mock national exam linked to the troisième level, a protected link
        const uint32_t brevet = Periode(TraduireCle("TvlPeriodeBrevetBlanc"));
        ASSERT_NE(brevet, 0u);
        liens.insert({brevet, troisieme});
        proteges.insert({brevet, troisieme});
        page = new TPageHorsPeriodes(&fenetre);
        page->move(10, 10);
        page->show();
        page->Actualiser();
        QApplication::processEvents();
    }
    TVyxStringList* L() { return page->ListePeriodes; }
    QPoint Centre(const char* colonne, int row) {
        const int col = L()->LirePositionAfficheeColonne(L()->LireNumeroColonne(colonne)) - 1;
        vcl::TRect r;
        L()->RectangleCellule(col, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // the grid row of a period of the list
    int Ligne(uint32_t p) { return PositionPeriodeLibre(p) + L()->FixedRows(); }
    std::vector<std::string> Noms() {
        std::vector<std::string> v;
        for (uint32_t i = 0; i < PeriodesCompterLibres(); ++i) {
            std::string n;
            RecupererNomPeriode(PeriodeLibreALaPosition(i), n);
            v.push_back(n);
        }
        return v;
    }
};

TEST_F(PeriodesPersonnalisees, CreationParLaLigneDeCreationJusquAuxNiveaux) {
    EXPECT_EQ(L()->FixedRows(), 2);
    EXPECT_EQ(L()->RowCount(), 2 + 3) << "the three built-in custom periods";
    EXPECT_FALSE(page->BtnSupprimerSelection->isEnabled());
    int calendriers = 0;
    bool existeAvantNiveaux = true;
    test::RepondeurSaisie saisies({"  Stage  "});
    test::Repondeur<TFicheChoixDate> dates([&](TFicheChoixDate* f) {
        ++calendriers;
        if (calendriers == 1) {
            EXPECT_EQ(f->Caption(), TraduireCle("EcnParametreAnneeScolaireDu"));
            EXPECT_EQ(f->DateCalendrier(), premiere) << "no start yet: the year's first date";
            f->DefinirDateCalendrier(premiere + 40);
        } else {
            EXPECT_EQ(f->Caption(), TraduireCle("EcnParametreAnneeScolaireAu"));
            EXPECT_EQ(double(QDate(1899, 12, 30).daysTo(f->Calendrier->minimumDate())), premiere + 40) << "the end is not before the start";
            f->DefinirDateCalendrier(premiere + 45);
            existeAvantNiveaux = Periode("Stage") != 0;
        }
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    test::Repondeur<TFicheListeSelection> niveaux([&](TFicheListeSelection* f) {
        EXPECT_EQ(Periode("Stage"), 0u) << "the period exists only once the levels are validated";
        // the first level's row ticked
        TVyxStringList* l = f->ListeSelection->Liste;
        const int ligne = LigneNiveau(sixieme);
        ASSERT_GT(ligne, 0);
        vcl::TRect r;
        l->RectangleCellule(0, ligne + l->FixedRows() - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        test::SauverImage(f, "periodes-personnalisees-niveaux");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    QTest::mouseClick(L()->Client(), Qt::LeftButton, {}, Centre("LibellePeriode", 1));
    QApplication::processEvents();
    EXPECT_EQ(calendriers, 2);
    EXPECT_FALSE(existeAvantNiveaux);
    const uint32_t stage = Periode("Stage");
    ASSERT_NE(stage, 0u) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(Relire(stage).DateDebut, premiere + 40);
    EXPECT_EQ(Relire(stage).DateFin, premiere + 45);
    EXPECT_EQ(Relire(stage).Libre, 1);
    EXPECT_EQ(Relire(stage).Genre, 0);
    EXPECT_EQ(liens.count({stage, sixieme}), 1u);
    EXPECT_EQ(L()->RowCount(), 2 + 4);
    EXPECT_TRUE(page->PeriodeEnCreation().Nom.Texte().empty()) << "the pending record is cleared";
    EXPECT_TRUE(messages.empty()) << messages.front();
    test::SauverImage(&fenetre, "periodes-personnalisees");

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    const uint32_t relue = Periode("Stage");
    ASSERT_NE(relue, 0u);
    EXPECT_EQ(Relire(relue).DateDebut, premiere + 40);
    EXPECT_EQ(Relire(relue).DateFin, premiere + 45);
    EXPECT_EQ(Relire(relue).Libre, 1);
}

// Leaving the creation row before the levels forgets what was typed; an empty name or one already taken
// is refused on the creation row.
TEST_F(PeriodesPersonnalisees, CreationAbandonneeOuRefusee) {
    const uint32_t avant = UnitePeriodes().Compter();
    struct Cas {
        const char* quoi;
        std::string nom;
        const char* message;  // null: abandoned at the calendar
    } cas[] = {
        {"nom vide", "   ", "EcnParametreLibellePeriodeVide"},
        {"nom d'une période officielle", TraduireCle("TvlConstTrimestre1"), "EcnParametreLibelleDejaDansListe"},
        {"nom d'une période personnalisée, autre casse", "BREVET BLANC", "EcnParametreLibelleDejaDansListe"},
        {"calendrier annulé", "Voyage", nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        messages.clear();
        int calendriers = 0;
        test::RepondeurSaisie saisies({c.nom});
        test::Repondeur<TFicheChoixDate> dates([&](TFicheChoixDate* f) {
            ++calendriers;
            EXPECT_EQ(page->PeriodeEnCreation().Nom.Texte(), c.nom) << "the pending name";
            QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
        });
        QTest::mouseClick(L()->Client(), Qt::LeftButton, {}, Centre("LibellePeriode", 1));
        QApplication::processEvents();
        EXPECT_EQ(UnitePeriodes().Compter(), avant);
        EXPECT_TRUE(page->PeriodeEnCreation().Nom.Texte().empty());
        if (c.message) {
            EXPECT_EQ(calendriers, 0);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle(c.message));
        } else {
            EXPECT_EQ(calendriers, 1);
            EXPECT_TRUE(messages.empty());
        }
    }
    EXPECT_EQ(Periode("Voyage"), 0u);
}

TEST_F(PeriodesPersonnalisees, RenommerRedaterEtNiveauxProteges) {
    ASSERT_TRUE(CreerPeriode("Stage", MotGenre(0, 0), true));
    const uint32_t stage = StockageNumeroRecordCourant(UnitePeriodes().Table());
    page->Actualiser();
    EXPECT_EQ(Noms(), (std::vector<std::string>{TraduireCle("TvlPeriodeBacBlanc"), TraduireCle("TvlPeriodeBrevetBlanc"),
                                                TraduireCle("TvlPeriodeHorsPeriode"), "Stage"}));
    auto renommer = [&](uint32_t p, const std::string& nom) {
        messages.clear();
        test::RepondeurSaisie saisies({nom});
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("LibellePeriode", Ligne(p)));
        QApplication::processEvents();
        return saisies.Reponses();
    };
    struct Cas {
        const char* quoi;
        std::string nom;
        std::string attendu;
        const char* message;
    } cas[] = {
        {"renommée", "Atelier", "Atelier", nullptr},
        {"blancs ôtés", "  Sortie  ", "Sortie", nullptr},
        {"vide", "  ", "Sortie", "EcnParametreLibellePeriodeVide"},
        {"nom d'une autre période", TraduireCle("TvlPeriodeBacBlanc"), "Sortie", "EcnParametreLibelleDejaDansListe"},
        {"nom d'une période officielle", TraduireCle("TvlConstSemestre2"), "Sortie", "EcnParametreLibelleDejaDansListe"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const int relus = choixRelus;
        EXPECT_EQ(renommer(stage, c.nom), 1);
        EXPECT_EQ(Relire(stage).Nom.Texte(), c.attendu);
        // the entry finished, the docked period choice re-reads its periods
        EXPECT_EQ(choixRelus, relus + 1);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle(c.message));
        } else {
            EXPECT_TRUE(messages.empty()) << messages.front();
        }
    }
    // a predefined period's name does not open
    const uint32_t brevet = Periode(TraduireCle("TvlPeriodeBrevetBlanc"));
    EXPECT_EQ(renommer(brevet, "Examen"), 0);
    EXPECT_EQ(Relire(brevet).Nom.Texte(), TraduireCle("TvlPeriodeBrevetBlanc"));
    EXPECT_TRUE(messages.empty());

    // re-dated: a start chosen after the end brings the end there
    ASSERT_TRUE(StockageAllerAuRecord(UnitePeriodes().Table(), stage));
    tvl::Periode r = PeriodeCourante();
    r.DateDebut = premiere + 10;
    r.DateFin = premiere + 20;
    ASSERT_TRUE(ModifierPeriode(r));
    page->Actualiser();
    auto dater = [&](uint32_t p, const char* colonne, double date) {
        test::Repondeur<TFicheChoixDate> dates([&](TFicheChoixDate* f) {
            f->DefinirDateCalendrier(date);
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        });
        QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre(colonne, Ligne(p)));
        QApplication::processEvents();
    };
    int relus = choixRelus;
    dater(stage, "DateDebutPeriode", premiere + 30);
    EXPECT_EQ(choixRelus, relus + 1) << "the chooser shows the period's new dates";
    EXPECT_EQ(Relire(stage).DateDebut, premiere + 30);
    EXPECT_EQ(Relire(stage).DateFin, premiere + 30);
    dater(stage, "DateFinPeriode", premiere + 35);
    EXPECT_EQ(Relire(stage).DateFin, premiere + 35);
    dater(stage, "DateDebutPeriode", premiere + 32);
    EXPECT_EQ(Relire(stage).DateDebut, premiere + 32);
    EXPECT_EQ(Relire(stage).DateFin, premiere + 35) << "a start before the end leaves the end";
    // a predefined period can be re-dated
    dater(brevet, "DateDebutPeriode", premiere + 200);
    EXPECT_EQ(Relire(brevet).DateDebut, premiere + 200);

    // unticking everything on the mock national exam: the protected link stays
    liens.insert({brevet, sixieme});
    test::Repondeur<TFicheListeSelection> niveaux([&](TFicheListeSelection* f) {
        QTest::mouseClick(f->BtnDecocher, Qt::LeftButton);
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    relus = choixRelus;
    QTest::mouseDClick(L()->Client(), Qt::LeftButton, {}, Centre("NiveauPeriode", Ligne(brevet)));
    QApplication::processEvents();
    EXPECT_EQ(choixRelus, relus + 1);
    EXPECT_EQ(liens.count({brevet, troisieme}), 1u);
    EXPECT_EQ(liens.count({brevet, sixieme}), 0u);

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    const uint32_t relue = Periode("Sortie");
    ASSERT_NE(relue, 0u);
    EXPECT_EQ(Relire(relue).DateDebut, premiere + 32);
    EXPECT_EQ(Relire(relue).DateFin, premiere + 35);
    EXPECT_EQ(Relire(Periode(TraduireCle("TvlPeriodeBrevetBlanc"))).DateDebut, premiere + 200);
}

TEST_F(PeriodesPersonnalisees, SuppressionEtSesRefus) {
    ASSERT_TRUE(CreerPeriode("Stage", MotGenre(0, 0), true));
    const uint32_t stage = StockageNumeroRecordCourant(UnitePeriodes().Table());
    ASSERT_TRUE(CreerPeriode("Atelier", MotGenre(0, 0), true));
    const uint32_t atelier = StockageNumeroRecordCourant(UnitePeriodes().Table());
    utilisees.insert(atelier);
    page->Actualiser();
    const uint32_t brevet = Periode(TraduireCle("TvlPeriodeBrevetBlanc"));
    auto supprimer = [&](uint32_t p) {
        messages.clear();
        QTest::mouseClick(L()->Client(), Qt::LeftButton, {}, Centre("DateDebutPeriode", Ligne(p)));
        EXPECT_TRUE(page->BtnSupprimerSelection->isEnabled());
        EXPECT_EQ(page->PeriodeChoisie(), p);
        QTest::mouseClick(page->BtnSupprimerSelection, Qt::LeftButton);
        QApplication::processEvents();
    };
    // the main window's current view, redone after the refusals of a period in use and after the
    // confirmation, whatever its answer
    ::essai::GardeCrochet<CoquillePourEcrans> gardeCoquille{CoquilleEcrans};
    int vuesRefaites = 0;
    CoquilleEcrans.ActualiserVueCourante = [&](bool, int32_t) { ++vuesRefaites; };
    struct Cas {
        const char* quoi;
        uint32_t periode;
        int reponse;
        const char* message;
        bool supprimee;
        bool vueRefaite;
    } cas[] = {
        {"prédéfinie", brevet, vcl::mrYes, "EcnParametrePeriodeDefaut", false, false},
        {"utilisée", atelier, vcl::mrYes, "EcnParametrePeriodeUtilisee", false, true},
        {"non à la confirmation", stage, vcl::mrNo, "EcnParametreConfirmerSuppressionPeriode", false, true},
        {"oui à la confirmation", stage, vcl::mrYes, "EcnParametreConfirmerSuppressionPeriode", true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const uint32_t avant = UnitePeriodes().Compter();
        const int relus = choixRelus, vues = vuesRefaites;
        reponse = c.reponse;
        supprimer(c.periode);
        EXPECT_EQ(vuesRefaites, vues + (c.vueRefaite ? 1 : 0));
        // an erased period is no longer offered by the docked choice
        EXPECT_EQ(choixRelus, relus + (c.supprimee ? 1 : 0));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle(c.message));
        EXPECT_EQ(UnitePeriodes().Compter(), avant - (c.supprimee ? 1 : 0));
        EXPECT_EQ(PeriodeExiste(c.periode), !c.supprimee);
    }
    EXPECT_EQ(L()->NombreLignesSelectionnees(), 0);
    EXPECT_FALSE(page->BtnSupprimerSelection->isEnabled());
    EXPECT_EQ(L()->RowCount(), 2 + 4);
    // the Delete key on a chosen row goes through the same refusals
    messages.clear();
    QTest::mouseClick(L()->Client(), Qt::LeftButton, {}, Centre("LibellePeriode", Ligne(brevet)));
    QTest::keyClick(L(), Qt::Key_Delete);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnParametrePeriodeDefaut"));
    // typing a name chooses its row
    L()->setFocus();
    QTest::keyClicks(L(), "Ate");
    EXPECT_EQ(page->PeriodeChoisie(), atelier);

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    EXPECT_EQ(Periode("Stage"), 0u);
    EXPECT_NE(Periode("Atelier"), 0u);
    EXPECT_NE(Periode(TraduireCle("TvlPeriodeBrevetBlanc")), 0u);
}

} // namespace
} // namespace tvl
