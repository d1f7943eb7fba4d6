// The punishments of the pupils clicked in the docked pupil panel, the view docked in a host as the
// punishments page docks it, users logged in: the caption and the creation row by the number of
// pupils, the titles, the state pictures and their hints, the selection taken back on reactivation,
// the request date edited in place by kind, the deletion declined or accepted (base written and
// read back) and nothing changeable in consultation. Pictures under build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/CreationPunition.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class AffSaisiePunitionEcran : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<int> onglet_{OngletCourant};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    // Held as a std::function so that a test can install a lambda that captures its own locals, to
    // note that the picker was opened and with which bounds.
    essai::GardeCrochet<std::function<decltype(SaisirDateDansRectangle)>> date_{ProcSaisirDateDansRectangle};
    // the screen docks the entry window, which sets its mode for every later list
    essai::GardeCrochet<int> modeSaisie_{ModeFicheSaisiePunition};
    // the year's worked days as the school's settings tell them: Monday to Friday
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    // The global DispositionFenetrePrincipale points at this member from SetUp on, so a test
    // changes the size class by writing here and then asking the view to lay itself out again.
    TDispositionFenetrePrincipale disposition;
    // Made by the first Ouvrir and kept when the view is deactivated, so a second Ouvrir in the
    // same test docks into the same host, as coming back to the page would.
    std::unique_ptr<QWidget> hote;
    QTemporaryDir dossier;
    // The first text of each message box, in the order shown. Tests clear it just before the
    // action they watch, so that only that action's messages count.
    std::vector<std::string> messages;
    std::deque<int> reponses; // yes once they run out
    // A creation dialog no test asked for (a click gone to the creation row) fails and is cancelled
    // rather than holding the suite; any other modal box nobody answers fails the same way.
    std::optional<test::Repondeur<TFicheCreationPunition>> creationInattendue;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        // Thursday 15 October
        AujourdhuiPeriodes = [] { return Q::Jour(15, 10) + 0.5; };
        OngletCourant = 7;
        // The year's bounds come from the fixture's calendar so that the settings and the calendar
        // agree. A test that moves one of them has to move the other as well.
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        // One flag a day with Monday first, so Saturday 17 October is not a worked day; the date
        // test counts on it.
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        DispositionFenetrePrincipale = &disposition;
        disposition.ClasseLargeur = 5;
        disposition.ZoneTravail.Hauteur = 610;
        // Stands in for the modal box, which would otherwise wait for a user: it notes the text
        // and returns the next queued answer. With reponses holding mrNo alone, a first question
        // gets no and a second one yes. It captures the fixture, so it must not be called once the
        // fixture is gone.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            if (reponses.empty()) return int(vcl::mrYes);
            const int r = reponses.front();
            reponses.pop_front();
            return r;
        };
        // Punition_ looks a nature up by its kind, and 0 means that none exists. The defaults are
        // made only in that case, so natures already in the base are left as they are.
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
        // no pupil chosen by an earlier test
        SelectionRessources.Reinitialiser();
        ElevesCourants().clear();
        LongSetVider(PunitionsSelectionnees);
        // Armed for the whole test. A test that does expect the creation dialog must reset this
        // first, or its dialog would be cancelled here and counted as a failure.
        creationInattendue.emplace([](TFicheCreationPunition* d) {
            ADD_FAILURE() << "a creation dialog no test asked for";
            d->SetModalResult(vcl::mrCancel);
        });
    }
    void TearDown() override {
        // The order matters: the view is deactivated while its host still exists, since a Qt
        // widget deletes its children with it; the other open forms follow, then the shared
        // selections, and the base's own teardown comes last because the screens read its tables.
        creationInattendue.reset();
        DesactiverAffSaisiePunition();
        hote.reset();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        ElevesCourants().clear();
        LongSetVider(PunitionsSelectionnees);
        EssaiEmploiDuTemps::TearDown();
    }

    // Writes a punishment directly into the table, past the screen and its rights, and returns its
    // record number, which the tests use as its identity. It relies on PunitionCreer leaving the
    // new record current. An execution of 0 means no day set, and a professeur of 0 no requesting
    // teacher. The check is an EXPECT because a Google Test ASSERT cannot be used in a function
    // that returns a value.
    static uint32_t Punition_(uint32_t eleve, uint8_t genre, double demande, double execution = 0, uint8_t etat = 0,
                              uint32_t professeur = 0) {
        Punition r;
        PunitionVider(r);
        r.ProfesseurDemandeur = professeur;
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = demande;
        r.DateExecution = execution;
        r.Etat = etat;
        r.Duree = genre == kGenrePunitionExclusion ? 1 : 60;
        // Only an exclusion is tied to a place in the timetable; the other kinds keep what
        // PunitionVider left in the field.
        if (genre == kGenrePunitionExclusion) r.PlaceExclusion = int32_t(Q::Place(6, 1, 10));
        EXPECT_TRUE(PunitionCreer(r, false));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }

    // Docks the view, or docks it again after a deactivation, and gives nullptr if no form
    // results, so callers assert on it. It does not touch the chosen pupils: a test that reopens
    // the view finds the earlier choice again without clicking.
    TFicheAffSaisiePunition* Ouvrir() {
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(1100, 640);
            hote->show();
        }
        // Set to classes on each opening, even a second one. The groups test depends on this: if
        // groups are back after Ouvrir, the view itself brought them back, not this global.
        SelectionRessources.Genre = kVueRessourceClasses;
        ActiverAffSaisiePunition(hote.get());
        TFicheAffSaisiePunition* f = FicheAffSaisiePunition();
        if (!f) return nullptr;
        // Sized by hand to the host's 1100 by 640, and on each call, so a test wanting another
        // height must set it after Ouvrir.
        f->PanelFond->SetBounds(0, 0, 1100, 640);
        QApplication::processEvents();
        return f;
    }
    // The pupils clicked in the docked panel (the first alone, the others with Ctrl), then the
    // view refreshed as the page refreshes it on a new selection.
    static void ChoisirEleves(const std::vector<std::string>& noms) {
        // The plain click on the first name drops whatever was selected before, so the function
        // can be called again in a loop: ALICE alone, then ALICE and BRUNO, leaves exactly those
        // two.
        for (size_t i = 0; i < noms.size(); ++i) CliquerEleve(noms[i], i == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier);
        ActualiserAffSaisiePunition();
        QApplication::processEvents();
    }
    static void CliquerEleve(const std::string& nom, Qt::KeyboardModifiers m) {
        TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
        // Walks the sorted table from position 1 in display order until there is no such position.
        // Each sort row only refers to a pupil's row, so the row table must be moved to that
        // record before LigneEl is read.
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NomEleve.Texte() != nom) continue;
            vcl::TRect r;
            // Grid rows count from 0 with the fixed rows first, while positions count from 1: with
            // one fixed row, the pupil at position 1 is on row 1 + 1 - 1 = 1.
            liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            return;
        }
        ADD_FAILURE() << nom << " is not listed";
    }
    // The centre of a punishment's cell in a column, in the list's client. A cell out of sight fails
    // and gives a point outside the list: QTest would take a null point for the list's centre, which
    // may be the creation row.
    static QPoint Cellule(TFicheAffSaisiePunition* f, uint32_t punition, const std::string& colonne) {
        vcl::TRect r = RectangleCellule(f, punition, colonne);
        if (r.Empty()) {
            ADD_FAILURE() << "the cell " << colonne << " of punishment " << punition << " is out of sight";
            return QPoint(-1, -1);
        }
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The column is found by name through its displayed position, so the same call works whether
    // or not the pupil column is shown in front. The rectangle comes back empty for a cell out of
    // sight, which Cellule reports.
    static vcl::TRect RectangleCellule(TFicheAffSaisiePunition* f, uint32_t punition, const std::string& colonne) {
        auto* l = f->ListePunition->Liste;
        const int position = l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne));
        vcl::TRect r;
        // Displayed columns and punishment rows count from 1, the grid's from 0. With the titles
        // and the creation row fixed, the first punishment is on row 1 + 2 - 1 = 2; in
        // consultation, with the titles alone, on row 1.
        l->RectangleCellule(position - 1, int(PositionLignePunition(punition)) + l->FixedRows() - 1, r);
        return r;
    }
    static void Cliquer(TFicheAffSaisiePunition* f, uint32_t punition, Qt::KeyboardModifiers m = {}) {
        // Clicks the kind's cell because that column is shown both for one pupil and for several.
        // Going through Cellule also makes a click on a row out of sight fail the test.
        QTest::mouseClick(f->ListePunition->Liste->Client(), Qt::LeftButton, m, Cellule(f, punition, "ColGenrePunition"));
    }
    static std::vector<std::string> Colonnes(TFicheAffSaisiePunition* f) {
        std::vector<std::string> v;
        // Asks for the displayed names position by position from 1; an empty name marks the end.
        for (int p = 1; !f->ListePunition->LireNomColonneAffichee(p).empty(); ++p) v.push_back(f->ListePunition->LireNomColonneAffichee(p));
        return v;
    }
    // Sorted by record number, so the expected lists do not depend on the order of the rows on
    // screen.
    static std::vector<uint32_t> Choisies(TFicheAffSaisiePunition* f) {
        std::vector<uint32_t> v = f->PunitionsDesLignesSelectionnees();
        std::sort(v.begin(), v.end());
        return v;
    }
    // The selection the view shares with the rest of the program, read from index 1 and
    // deliberately not sorted here: the tests compare it with sorted lists, so it must hold the
    // record numbers in ascending order.
    static std::vector<uint32_t> Partagees() {
        std::vector<uint32_t> v;
        for (uint32_t i = 1; i <= PunitionsSelectionnees.Nombre; ++i) v.push_back(PunitionsSelectionnees[i]);
        return v;
    }
    static std::vector<double> DatesDemandees() {
        std::vector<double> v;
        PunitionsParcourir(
            [](void* d) {
                // The callback has no capture and gets its vector through the untyped pointer, so
                // the type cast to must match the argument passed below. Returning false lets the
                // walk go on to the next record.
                static_cast<std::vector<double>*>(d)->push_back(PunitionCourante().DateDemande);
                return false;
            },
            &v);
        std::sort(v.begin(), v.end());
        return v;
    }
    // Writes the base to a file, empties the tables and reads the file back, so that what is
    // checked afterwards comes from the disk and not from memory. A failed ASSERT leaves only this
    // function, not the test that called it. Screens showing rows of these tables should be closed
    // before the call.
    void EnregistrerEtRelire() {
        const std::string chemin = dossier.path().toStdString() + "/Ecole.TVL";
        ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        ASSERT_TRUE(LireFichierBase(chemin)) << (messages.empty() ? "" : messages.back());
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
    static void Image(QWidget* w, const std::string& nom) {
        // Lets pending layout and painting finish, so the picture shows the final state.
        QApplication::processEvents();
        test::SauverImage(w, nom);
    }
};

// ALICE is given a punishment on purpose: the list must stay empty because no pupil is chosen, not
// because there is nothing to show.
TEST_F(AffSaisiePunitionEcran, SansEleveNiLigneDeCreationEtLaLegendeInviteAChoisir) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Punition_(e.alice, kGenrePunitionRetenue, Q::Jour(5, 10));
    TFicheAffSaisiePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    auto* l = f->ListePunition->Liste;
    EXPECT_EQ(l->FixedRows(), 1) << "the title row alone";
    EXPECT_FALSE(l->VyxOptions() & AvecCreation);
    // RowCount includes the fixed rows, so 1 is the title row and no punishment.
    EXPECT_EQ(l->RowCount(), 1) << "no row without a pupil";
    EXPECT_EQ(f->PanelBoutons->Caption(), "  " + T("EcnAffListePunitionSelectionnerEleve"));
    EXPECT_FALSE(f->PanelInterfaceDeSaisie->isVisible());
}

struct CasTitresAffSaisie {
    const char* nom;
    std::vector<std::string> eleves;
    std::vector<std::string> colonnes;
    std::vector<std::string> titres;
    // Punishments expected below the fixed rows: ALICE has two, and BRUNO's one makes three when
    // both are chosen.
    size_t lignes;
    bool creationDeborde; // "Nouvelle punition" runs on into the second column
};

// Declared ahead because the titles test uses it before the definition below.
bool ContientCouleurAffSaisie(const QImage& img, const vcl::TRect& r, const QColor& c);

// Both cases run on the same open view, so the second one also checks that the columns, titles and
// panel width are rebuilt when the number of pupils changes.
TEST_F(AffSaisiePunitionEcran, ColonneEtTitresSelonLeNombreDEleves) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Punition_(e.alice, kGenrePunitionRetenue, Q::Jour(5, 10));
    Punition_(e.alice, kGenrePunitionTIG, Q::Jour(6, 10));
    Punition_(e.bruno, kGenrePunitionRetenue, Q::Jour(7, 10));
    const std::vector<CasTitresAffSaisie> cas = {
        {"one pupil", {"ALICE"}, {"ColDateDemandePunition", "ColGenrePunition", "ColMotifPunition", "ColEffectuee"},
         {"Date", "Punition", "Motif", "E"}, 2, true},
        {"two pupils", {"ALICE", "BRUNO"}, {"ColNomEleve", "ColDateDemandePunition", "ColGenrePunition", "ColMotifPunition", "ColEffectuee"},
         {"Elève", "Date", "Genre", "Motif", "E"}, 3, false},
    };
    TFicheAffSaisiePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    for (const CasTitresAffSaisie& c : cas) {
        SCOPED_TRACE(c.nom);
        ChoisirEleves(c.eleves);
        EXPECT_EQ(Colonnes(f), c.colonnes);
        std::vector<std::string> titres;
        // Titles come as ANSI text and are turned into UTF-8, without which the accent of "Elève"
        // would not compare equal to the literal.
        for (const std::string& colonne : Colonnes(f)) titres.push_back(vcl::AnsiToQString(TitreColonneAffSaisiePunition(colonne)).toStdString());
        EXPECT_EQ(titres, c.titres);
        auto* l = f->ListePunition->Liste;
        EXPECT_EQ(l->FixedRows(), 2) << "titles and the creation row";
        EXPECT_TRUE(l->VyxOptions() & AvecCreation);
        EXPECT_EQ(size_t(l->RowCount() - l->FixedRows()), c.lignes);
        EXPECT_EQ(f->PanelListe->Width(), f->ListePunition->CalculerLargeurTotale() + 21) << "the list panel follows the list";
        // the caption whole: the second cell does not cut it
        vcl::TRect seconde;
        // Row FixedRows - 1 is the creation row, the last of the fixed ones, and column 1 its
        // second cell. The caption's dark blue is looked for there: with one pupil the caption
        // must run on into that cell, with two it must not reach it.
        l->RectangleCellule(1, l->FixedRows() - 1, seconde);
        const QImage img = l->Client()->grab().toImage();
        EXPECT_EQ(ContientCouleurAffSaisie(img, seconde, QColor(0, 0, 128)), c.creationDeborde);
    }
    EXPECT_EQ(f->PanelBoutons->Caption(), "  " + T("EcnAffListePunitionElevesSelectionnes"));
    Image(hote.get(), "punitions-eleves-administrateur");
}

struct CasEtatAffSaisie {
    const char* nom;
    uint8_t genre;
    double execution;
    uint8_t etat;
    const char* hint; // nullptr: no hint
    QColor couleur;   // a colour the state cell holds
};

// Near enough to the colour, for antialiased pictures.
bool ContientCouleurAffSaisie(const QImage& img, const vcl::TRect& r, const QColor& c) {
    // Scans the cell without its one-pixel border, so the grid lines do not count. Each channel
    // must differ by less than 40: against orange (230, 110, 0), the red (200, 0, 0) is refused by
    // its green, which is 110 away. An empty rectangle has no pixel to scan and gives false.
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
        for (int x = r.Left + 1; x < r.Right - 1; ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 && std::abs(p.blue() - c.blue()) < 40) return true;
        }
    return false;
}

// The state shown follows from the kind, the execution day, the recorded state and today. Etat 1
// is done and 2 not done whatever the day. With 0 the day decides: the 13th has passed, the 15th
// is still programmed although the clock stands at noon, so days are compared and not hours, and 0
// is still to be set.
TEST_F(AffSaisiePunitionEcran, EtatDeChaquePunitionEnImageEtEnBulle) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const QColor orange(230, 110, 0), bleu(0, 70, 200), vert(0, 140, 0), rouge(200, 0, 0), gris(225, 225, 225);
    const std::vector<CasEtatAffSaisie> cas = {
        {"a detention whose day has passed", kGenrePunitionRetenue, Q::Jour(13, 10), 0, "EcnAffListePunitionPunitionDateDepassee", orange},
        {"a detention set for today", kGenrePunitionRetenue, Q::Jour(15, 10), 0, "EcnAffListePunitionPunitionProgrammee", bleu},
        {"a detention not set", kGenrePunitionRetenue, 0, 0, "EcnAffListePunitionPunitionAProgrammer", QColor(Qt::white)},
        {"a detention done", kGenrePunitionRetenue, Q::Jour(13, 10), 1, "EcnAffListePunitionPunitionEffectuee", vert},
        {"community work not done", kGenrePunitionTIG, Q::Jour(13, 10), 2, "EcnAffListePunitionPunitionNonEffectuee", rouge},
        {"an exclusion", kGenrePunitionExclusion, 0, 0, nullptr, gris},
    };
    std::vector<uint32_t> punitions;
    for (size_t i = 0; i < cas.size(); ++i)
        punitions.push_back(Punition_(e.alice, cas[i].genre, Q::Jour(1, 10) + double(i), cas[i].execution, cas[i].etat));
    TFicheAffSaisiePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE"});
    // Asserted before the loop, which looks for the cell of each punishment.
    ASSERT_EQ(LignesPunitionsNombre(), cas.size());
    QWidget* client = f->ListePunition->Liste->Client();
    // One picture taken before the mouse moves over the list, so hovering cannot alter the colours
    // checked.
    const QImage img = client->grab().toImage();
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].nom);
        const vcl::TRect r = RectangleCellule(f, punitions[i], "ColEffectuee");
        EXPECT_TRUE(ContientCouleurAffSaisie(img, r, cas[i].couleur));
        if (cas[i].couleur != orange) {
            EXPECT_FALSE(ContientCouleurAffSaisie(img, r, orange)) << "no passed-day picture";
        }
        QTest::mouseMove(client, Cellule(f, punitions[i], "ColEffectuee"));
        QApplication::processEvents();
        // The hint must follow the cell under the mouse. The exclusion comes last and has none, so
        // this also checks that the hint of the previous row is cleared.
        EXPECT_EQ(f->ListePunition->Liste->Hint(), cas[i].hint ? T(cas[i].hint) : std::string());
    }
}

// The first and third punishments are selected and the second left out, so selecting again a whole
// block or only one row would not pass. Both the list and the shared selection are checked, as
// other screens read the latter.
TEST_F(AffSaisiePunitionEcran, LaReactivationResselectionneLesPunitions) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t p1 = Punition_(e.alice, kGenrePunitionRetenue, Q::Jour(5, 10));
    Punition_(e.alice, kGenrePunitionRetenue, Q::Jour(6, 10));
    const uint32_t p3 = Punition_(e.alice, kGenrePunitionRetenue, Q::Jour(7, 10));
    TFicheAffSaisiePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE"});
    Cliquer(f, p1);
    Cliquer(f, p3, Qt::ControlModifier);
    ASSERT_EQ(Choisies(f), (std::vector<uint32_t>{p1, p3}));
    EXPECT_EQ(Partagees(), (std::vector<uint32_t>{p1, p3}));
    DesactiverAffSaisiePunition();
    EXPECT_FALSE(AffSaisiePunitionAffichee());
    // The pupils are not clicked again here: the rows come from the pupil choice kept through the
    // deactivation, and the selected rows from PunitionsSelectionnees.
    f = Ouvrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(Choisies(f), (std::vector<uint32_t>{p1, p3}));
    EXPECT_EQ(Partagees(), (std::vector<uint32_t>{p1, p3}));
    // a refresh that is no activation starts with nothing selected
    ActualiserAffSaisiePunition();
    EXPECT_TRUE(Choisies(f).empty());
    EXPECT_TRUE(Partagees().empty());
}

struct CasHauteurAffSaisie {
    const char* nom;
    int hauteur;     // the host's
    bool defilement; // the entry window scrolls
};

// The entry window shown below the list for the punishment clicked: where it is taller than the room
// left, the list keeps half the height, every row still in reach of the mouse, and the entry window
// scrolls to its last field; where there is room, it shows whole and nothing scrolls.
TEST_F(AffSaisiePunitionEcran, LaFenetreDeSaisieLaisseLaListeALaSouris) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    std::vector<uint32_t> punitions;
    // Eight rows, so that the last one would fall out of sight if the entry window took too much
    // of the height.
    for (int j = 1; j <= 8; ++j) punitions.push_back(Punition_(e.alice, kGenrePunitionRetenue, Q::Jour(j, 10)));
    const std::vector<CasHauteurAffSaisie> cas = {
        {"a screen of 640 pixels", 640, true},
        {"a screen of 1200 pixels", 1200, false},
    };
    for (const CasHauteurAffSaisie& c : cas) {
        SCOPED_TRACE(c.nom);
        TFicheAffSaisiePunition* f = Ouvrir();
        ASSERT_TRUE(f);
        // After Ouvrir, which has just put the panel back to 640 pixels, and before the click that
        // shows the entry window, so that the split is worked out for the height under test.
        hote->resize(1100, c.hauteur);
        f->PanelFond->SetBounds(0, 0, 1100, c.hauteur);
        ChoisirEleves({"ALICE"});
        Cliquer(f, punitions.front());
        ASSERT_TRUE(f->PanelInterfaceDeSaisie->isVisible());
        QWidget* saisie = PanneauSaisiePunition();
        ASSERT_TRUE(saisie && saisie->isVisible());
        EXPECT_GE(f->PanelHaut->Height(), f->PanelDroite->Height() / 2);
        // Clicked once the entry window is up: Cellule fails if that row has gone out of sight,
        // which is how the list's room is really tested.
        Cliquer(f, punitions.back(), Qt::ControlModifier);
        EXPECT_EQ(Choisies(f), (std::vector<uint32_t>{punitions.front(), punitions.back()})) << "the last row clicked too";
        QScrollBar* barre = f->ScrollBoxInterfaceDeSaisie->verticalScrollBar();
        EXPECT_EQ(barre->maximum() > 0, c.defilement);
        barre->setValue(barre->maximum());
        QApplication::processEvents();
        QWidget* vue = f->ScrollBoxInterfaceDeSaisie->viewport();
        // The entry window's lower edge, put in the viewport's coordinates after scrolling to the
        // end, must not be below the viewport. Where nothing scrolls, the same check means that
        // the window fits whole.
        EXPECT_LE(saisie->mapTo(vue, QPoint(0, saisie->height())).y(), vue->height()) << "the entry window's foot in sight";
        Image(hote.get(), std::string("punitions-eleves-saisie-") + std::to_string(c.hauteur) + "-administrateur");
        DesactiverAffSaisiePunition();
    }
}

struct CasDateAffSaisie {
    const char* nom;
    uint8_t genre;
    double choisie;  // what the picker gives
    bool editeur;    // the picker opens
    double attendue; // 0: unchanged
    bool message;    // the calendar's message shown
};

// The three punishments are requested on 5, 6 and 7 October, dates different from those the picker
// gives, so an unwanted write or a missing one both show.
TEST_F(AffSaisiePunitionEcran, DateDemandeeModifieeEnPlaceSaufPourUneExclusion) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_NE(CompterCours(), 0u) << "the fixture's base has courses";
    // Friday 16 October is the fixture's holiday
    const double mardi = Q::Jour(13, 10), samedi = Q::Jour(17, 10), jeudi = Q::Jour(15, 10);
    const std::vector<CasDateAffSaisie> cas = {
        {"a detention", kGenrePunitionRetenue, mardi, true, mardi, false},
        {"community work on a Saturday after a holiday: the Thursday, told", kGenrePunitionTIG, samedi, true, jeudi, true},
        {"an exclusion, its course's date", kGenrePunitionExclusion, mardi, false, 0, false},
    };
    std::vector<uint32_t> punitions;
    for (size_t i = 0; i < cas.size(); ++i) punitions.push_back(Punition_(e.alice, cas[i].genre, Q::Jour(5, 10) + double(i)));
    // the year closes on Wednesday 30 June, before ALICE's membership ends on 4 July
    quinzaine.calendrier.DernierJour = Q::Jour(30, 6);
    ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
    TFicheAffSaisiePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE"});
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].nom);
        bool ouvert = false;
        double bas = 0, haut = 0;
        // Plays a user who picks the date and confirms with Enter, and notes the bounds received.
        // It writes to this pass's locals, so each pass installs its own before the double click.
        ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double min, double max, bool, TTestToucheValidation,
                                          TypeToucheDeValidation& touche, double& date) {
            ouvert = true;
            bas = min;
            haut = max;
            date = cas[i].choisie;
            touche = tvRetour;
            return true;
        };
        messages.clear();
        // Read before the double click, as this is the date expected when nothing must change: the
        // exclusion keeps 7 October.
        const double avant = LireEnregistrement<Punition>(punitions[i])->DateDemande;
        QTest::mouseDClick(f->ListePunition->Liste->Client(), Qt::LeftButton, {}, Cellule(f, punitions[i], "ColDateDemandePunition"));
        QApplication::processEvents();
        EXPECT_EQ(ouvert, cas[i].editeur);
        EXPECT_EQ(!messages.empty(), cas[i].message);
        const double attendue = cas[i].attendue ? cas[i].attendue : avant;
        // The stored record and the list's row are separate copies, so both are read after the
        // edit.
        EXPECT_EQ(LireEnregistrement<Punition>(punitions[i])->DateDemande, attendue);
        EXPECT_EQ(LignePunitionDe(punitions[i])->DateDemande, attendue) << "the row follows";
        if (cas[i].editeur) {
            EXPECT_EQ(bas, Q::Jour(1)) << "from ALICE's arrival";
            EXPECT_EQ(haut, Q::Jour(30, 6)) << "to the year's last day, earlier than her leaving";
        }
    }
}

struct CasMotifAffSaisie {
    const char* nom;
    int ligne;         // the dialog's line chosen; 0 cancels
    int objetAttendu;  // the category's object by rank from 1; 0 none, -1 unchanged
};

// The reason cell opens the reasons' dialog: line 1 is no reason, line n the category's (n - 1)-th
// object; a cancel changes nothing.
TEST_F(AffSaisiePunitionEcran, MotifChoisiDansLaListeDesMotifs) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_GE(ObjetsDossierCompter(0), 2u);
    // Turns a rank from 1 into the object's record number, 0 when there is no such rank.
    auto objet = [](uint32_t rang) {
        TPositionSauvee garde(UniteObjetsDossier().Table());
        return ObjetsDossierAllerAuNieme(rang, 0) ? StockageNumeroRecordCourant(UniteObjetsDossier().Table()) : 0u;
    };
    const std::vector<CasMotifAffSaisie> cas = {
        {"cancelled", 0, -1},
        {"the first object", 2, 1},
        {"no reason", 1, 0},
        {"the second object", 3, 2},
    };
    const uint32_t p = Punition_(e.alice, kGenrePunitionRetenue, Q::Jour(5, 10));
    // PunitionModifierObjetDossier works on the current record, so the table is placed on the
    // punishment first. Starting with a reason tells a cancel, which keeps it, from the "no
    // reason" line, which clears it.
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), p));
    ASSERT_TRUE(PunitionModifierObjetDossier(objet(2)));
    TFicheAffSaisiePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE"});
    for (const CasMotifAffSaisie& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t avant = LireEnregistrement<Punition>(p)->ObjetDossier;
        int ouvertures = 0;
        {
            // Must exist before the double click opens the modal dialog, and lives only for this
            // block, so a dialog opened at any other moment is not answered here.
            test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) {
                ++ouvertures;
                if (c.ligne == 0) return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
                TVyxStringList* sl = d->ListeSelection->Liste;
                vcl::TRect r;
                sl->RectangleCellule(0, sl->FixedRows() + c.ligne - 1, r);
                QTest::mouseClick(sl->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
            }};
            QTest::mouseDClick(f->ListePunition->Liste->Client(), Qt::LeftButton, {}, Cellule(f, p, "ColMotifPunition"));
            QApplication::processEvents();
        }
        EXPECT_EQ(ouvertures, 1);
        const uint32_t attendu = c.objetAttendu < 0 ? avant : c.objetAttendu == 0 ? 0u : objet(uint32_t(c.objetAttendu));
        EXPECT_EQ(LireEnregistrement<Punition>(p)->ObjetDossier, attendu);
        EXPECT_EQ(LignePunitionDe(p)->LibelleMotif.Texte().empty(), attendu == 0) << "the row follows";
    }
}

struct CasSuppressionAffSaisie {
    const char* nom;
    // The answer to the one question expected. Should a second question come, the queue would be
    // empty and the answer yes, but the check on messages would fail.
    int reponse;
    bool deux; // the second punishment selected too
    std::vector<double> restent;
};

TEST_F(AffSaisiePunitionEcran, SuppressionRefuseeOuAccepteeBaseRelue) {
    const double j5 = Q::Jour(5, 10), j6 = Q::Jour(6, 10), j7 = Q::Jour(7, 10);
    const std::vector<CasSuppressionAffSaisie> cas = {
        {"declined", vcl::mrNo, false, {j5, j6, j7}},
        {"accepted", vcl::mrYes, false, {j6, j7}},
        {"two selected, accepted: both go", vcl::mrYes, true, {j7}},
    };
    for (const CasSuppressionAffSaisie& c : cas) {
        SCOPED_TRACE(c.nom);
        // Logged in and filled afresh in each pass, because the previous one ended by replacing
        // the whole base with the file read back. The pupils' record numbers are used again after
        // that, so they must survive the writing and reading.
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        PunitionsSupprimerToutes();
        const uint32_t p5 = Punition_(e.alice, kGenrePunitionRetenue, j5);
        const uint32_t p6 = Punition_(e.alice, kGenrePunitionRetenue, j6);
        Punition_(e.alice, kGenrePunitionRetenue, j7);
        TFicheAffSaisiePunition* f = Ouvrir();
        ASSERT_TRUE(f);
        ChoisirEleves({"ALICE"});
        Cliquer(f, p5);
        if (c.deux) Cliquer(f, p6, Qt::ControlModifier);
        messages.clear();
        reponses = {c.reponse};
        QTest::keyClick(f->ListePunition->Liste, Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(messages, (std::vector<std::string>{T("TvlConstSupprimerSelection")})) << "asked once";
        EXPECT_EQ(LignesPunitionsNombre(), c.restent.size());
        // The view and the open forms go before the tables are emptied, since they show rows of
        // those tables.
        DesactiverAffSaisiePunition();
        LibererFichesOuvertes();
        EnregistrerEtRelire();
        EXPECT_EQ(DatesDemandees(), c.restent);
    }
}

TEST_F(AffSaisiePunitionEcran, EnConsultationRienNeSeCreeNiNeChange) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    // Written through the table, which the user's rights do not prevent, so there is something to
    // try to change.
    const uint32_t p = Punition_(e.alice, kGenrePunitionRetenue, Q::Jour(5, 10), Q::Jour(13, 10));
    Punition_(e.bruno, kGenrePunitionTIG, Q::Jour(6, 10));
    bool ouvert = false;
    // Notes the call and returns true with a single assignment. If the picker did open, ouvert
    // would give it away below.
    ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation, TypeToucheDeValidation&,
                                      double&) { return ouvert = true; };
    TFicheAffSaisiePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE", "BRUNO"});
    auto* l = f->ListePunition->Liste;
    EXPECT_EQ(l->FixedRows(), 1) << "no creation row";
    EXPECT_EQ(l->VyxOptions(), 0) << "no creation, deletion, editing nor multiple selection";
    EXPECT_EQ(size_t(l->RowCount() - l->FixedRows()), 2u) << "the punishments are listed";
    QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, Cellule(f, p, "ColDateDemandePunition"));
    QApplication::processEvents();
    EXPECT_FALSE(ouvert);
    Cliquer(f, p);
    // The row is clicked first, so Delete has a punishment to act on. No message means that the
    // deletion is refused before any question is asked.
    messages.clear();
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(PunitionsNombre(), 2u);
    EXPECT_EQ(LireEnregistrement<Punition>(p)->DateDemande, Q::Jour(5, 10));
    Image(hote.get(), "punitions-eleves-consultation");
}

// The creation row opens the creation dialog for the pupils chosen; validated, the list holds the new
// punishments among the old one, and they are the ones selected, for the entry window below.
TEST_F(AffSaisiePunitionEcran, LigneDeCreationPourLesElevesChoisis) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // Of another kind than the new ones, so the check on Nature would catch it among the selected
    // punishments.
    const uint32_t ancienne = Punition_(e.alice, kGenrePunitionTIG, Q::Jour(5, 10));
    TFicheAffSaisiePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    ChoisirEleves({"ALICE", "BRUNO"});
    const uint32_t nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    bool ouvert = false;
    // The dialog is wanted here, so the responder that cancels it must go before the one below
    // takes over.
    creationInattendue.reset();
    {
        test::Repondeur<TFicheCreationPunition> r([&](TFicheCreationPunition* d) {
            ouvert = true;
            TVyxStringList* natures = d->ListePunition;
            // The kinds are listed by name, so the rank of the detention is its position under the
            // name index, counted from 1; the row is then found as in the other lists.
            const int rang = int(StockagePositionDuRecord(UniteNaturesPunition().Table(), nature, UniteNaturesPunition().Description().IndexNom));
            vcl::TRect cellule;
            natures->RectangleCellule(0, rang + natures->FixedRows() - 1, cellule);
            QTest::mouseClick(natures->Client(), Qt::LeftButton, {}, QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
        });
        auto* l = f->ListePunition->Liste;
        vcl::TRect creation;
        // The creation row is the last fixed one: with two fixed rows, row 1. A single click on it
        // is enough to open the dialog, which the responder above fills in before the click
        // returns.
        l->RectangleCellule(0, l->FixedRows() - 1, creation);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((creation.Left + creation.Right) / 2, (creation.Top + creation.Bottom) / 2));
        QApplication::processEvents();
    }
    ASSERT_TRUE(ouvert);
    // The old punishment and one for each of the two pupils: 1 + 2 = 3.
    ASSERT_EQ(PunitionsNombre(), 3u);
    EXPECT_EQ(LignesPunitionsNombre(), 3u);
    std::vector<uint32_t> creees;
    for (uint32_t p : Choisies(f)) {
        const auto r = LireEnregistrement<Punition>(p);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Nature, nature);
        creees.push_back(r->Eleve);
    }
    std::sort(creees.begin(), creees.end());
    // Sorted on both sides, because neither the order of the pupils' record numbers nor that of
    // the creations is part of what is checked.
    EXPECT_EQ(creees, (std::vector<uint32_t>{std::min(e.alice, e.bruno), std::max(e.alice, e.bruno)})) << "one each, both selected";
    const std::vector<uint32_t> partagees = Partagees();
    EXPECT_EQ(partagees, Choisies(f));
    EXPECT_EQ(std::count(partagees.begin(), partagees.end(), ancienne), 0);
}

struct CasTailleAffSaisie {
    int classe;
    int panneauEleves;
    std::vector<int> largeurs; // pupil, date, kind, reason, state
    const char* titre;
};

// The main window's size class lays the view out by its table; class 10 takes class 9's widths.
TEST_F(AffSaisiePunitionEcran, DispositionSelonLaClasseDeTaille) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const std::vector<CasTailleAffSaisie> cas = {
        {1, 153, {40, 30, 45, 45, 15}, "EcnAffSaisiePunitionTitreListePetit"},
        {3, 153, {40, 30, 48, 48, 15}, "EcnAffSaisiePunitionTitreListePetit"},
        {4, 145, {100, 65, 78, 75, 20}, "EcnAffSaisiePunitionTitreListeGrand"},
        {9, 260, {100, 75, 120, 120, 20}, "EcnAffSaisiePunitionTitreListeGrand"},
        {10, 260, {100, 75, 120, 120, 20}, "EcnAffSaisiePunitionTitreListeGrand"},
    };
    TFicheAffSaisiePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    // Two pupils, because the pupil column is one of the five whose widths are read and it is
    // shown only for several.
    ChoisirEleves({"ALICE", "BRUNO"});
    for (const CasTailleAffSaisie& c : cas) {
        SCOPED_TRACE(c.classe);
        disposition.ClasseLargeur = c.classe;
        // Writing the class into the shared layout changes nothing by itself; this call applies
        // it. The view stays open between the cases, so each class must replace all the widths of
        // the one before.
        RedimensionnerAffSaisiePunition();
        EXPECT_EQ(f->PanelFondListeEleves->Width(), c.panneauEleves);
        std::vector<int> largeurs;
        for (const char* nom : {"ColNomEleve", "ColDateDemandePunition", "ColGenrePunition", "ColMotifPunition", "ColEffectuee"})
            largeurs.push_back(f->ListePunition->LireLargeurColonneNommee(nom));
        EXPECT_EQ(largeurs, c.largeurs);
        EXPECT_EQ(f->PanelTitreListe->Caption(), T(c.titre));
    }
}

// Groups chosen over the pupil panel: the panel lists the groups' pupils, and the choice stays for the
// next activation.
TEST_F(AffSaisiePunitionEcran, ChoixDesGroupesRetenuDUneActivationALAutre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    TFicheAffSaisiePunition* f = Ouvrir();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->CBChoixGroupeClasse->currentIndex(), 0) << "classes first";
    f->CBChoixGroupeClasse->setFocus();
    // Moves the combo box by the keyboard, from index 0 to 1, so its change handling runs as it
    // does for a user. The key needs the focus set just before.
    QTest::keyClick(f->CBChoixGroupeClasse, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(SelectionRessources.Genre, kVueRessourceGroupes);
    EXPECT_EQ(GenreRessourceCoquille(), kPanneauGroupes);
    DesactiverAffSaisiePunition();
    f = Ouvrir();
    ASSERT_TRUE(f);
    // Ouvrir has just written classes into SelectionRessources, so groups here can only come from
    // the choice the view kept for itself.
    EXPECT_EQ(f->CBChoixGroupeClasse->currentIndex(), 1);
    EXPECT_EQ(SelectionRessources.Genre, kVueRessourceGroupes);
    // classes again for the tests after this one: the choice lasts as long as the program
    f->CBChoixGroupeClasse->setFocus();
    QTest::keyClick(f->CBChoixGroupeClasse, Qt::Key_Up);
    EXPECT_EQ(f->CBChoixGroupeClasse->currentIndex(), 0);
}

struct CasEnseignantAffSaisie {
    const char* nom;
    // One entry for each punishment, in the order they are made: true gives the request to the
    // teacher logged in, false to the colleague.
    std::vector<bool> siennes; // the punishments, asked by the teacher logged in or by a colleague
};

// A teacher whose profile lets him enter punishments changes and deletes those he asked for, and no
// other one of his pupils': a colleague's request selected keeps the date editor, the entry window
// and the deletion away, alone or among his own.
TEST_F(AffSaisiePunitionEcran, EnseignantSurSesSeulesDemandes) {
    // a profile of the base's like its second default one, with the punishments seen and entered
    uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
    // Both blocks start at zero, and only the ranks listed are set to 1; the web block stays all
    // zero.
    for (int i : {0, 1, 4, 5, 6, 9, 10}) horsLigne[i] = 1;
    for (int i : {0, 1, 2, 4, 6, 11, 12, 16, 29, 32, 33, 39, 41, 43, 44, 45, 50}) enseignant[i] = 1;
    ASSERT_TRUE(CreerAutorisationProfesseur("Punitions", horsLigne, enseignant, web));
    // The profile must exist before it is given, and be given before the teacher logs in; the
    // assertion after the login confirms that the right to enter punishments is really there.
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy, "Punitions"));
    ASSERT_TRUE(connexion.ConnecterProfesseur(e.leroy));
    ASSERT_TRUE(AdministrationEcrans.AutoriseSaisiePunition()) << "the profile allows entering punishments";
    const std::vector<CasEnseignantAffSaisie> cas = {
        {"his own request", {true}},
        {"a colleague's request", {false}},
        {"his own and a colleague's selected together", {true, false}},
    };
    for (const CasEnseignantAffSaisie& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each pass starts from an empty table, so the count at the end concerns its own
        // punishments only.
        PunitionsSupprimerToutes();
        std::vector<uint32_t> punitions;
        for (size_t i = 0; i < c.siennes.size(); ++i)
            punitions.push_back(Punition_(e.alice, kGenrePunitionRetenue, Q::Jour(5, 10) + double(i), 0, 0, c.siennes[i] ? e.leroy : e.martin));
        const uint32_t p = punitions.front();
        const bool toutesSiennes = std::all_of(c.siennes.begin(), c.siennes.end(), [](bool b) { return b; });
        bool ouvert = false;
        TFicheAffSaisiePunition* f = Ouvrir();
        ASSERT_TRUE(f);
        ChoisirEleves({"ALICE"});
        EXPECT_TRUE(f->ListePunition->Liste->VyxOptions() & AvecCreation) << "he may create";
        // Notes that the picker opened and then declines, so the date stays as it was and the row
        // can be clicked next.
        ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                          TypeToucheDeValidation&, double&) {
            ouvert = true;
            return false;
        };
        QTest::mouseDClick(f->ListePunition->Liste->Client(), Qt::LeftButton, {}, Cellule(f, p, "ColDateDemandePunition"));
        QApplication::processEvents();
        // The double click concerns the first punishment alone, before the rows are selected
        // together. In the mixed case the first is his own, so the picker does open.
        EXPECT_EQ(ouvert, c.siennes.front());
        // The first click is a plain one and drops what the double click left selected; the others
        // are added with Ctrl.
        for (size_t i = 0; i < punitions.size(); ++i) Cliquer(f, punitions[i], i == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier);
        ASSERT_EQ(Choisies(f).size(), punitions.size());
        EXPECT_EQ(f->PanelInterfaceDeSaisie->isVisible(), toutesSiennes) << "the entry window writes to each selected one";
        messages.clear();
        QTest::keyClick(f->ListePunition->Liste, Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(messages.size(), toutesSiennes ? 1u : 0u);
        // With no answer queued, the question gets yes, so his own request goes. In the mixed case
        // nothing is asked and both stay: the deletion is refused as a whole and not reduced to
        // the punishment he may delete.
        EXPECT_EQ(PunitionsNombre(), toutesSiennes ? 0u : punitions.size());
        DesactiverAffSaisiePunition();
    }
}

} // namespace
