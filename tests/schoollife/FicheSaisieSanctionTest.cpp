// The sanction entry window docked in a host over the fixture's classes, driven with the mouse and
// the keyboard by a user logged in: what the shared fields and the nature's kind show, the durations
// typed in the box, the half-day, the start and the end written to every selected sanction with the
// end that follows (and the sanctions a chosen end leaves), a refused duration order, the reason and
// the publication, a change the table refuses for one sanction, the window floated and closed, a
// teacher by his profile and the user in consultation who changes nothing; and the half-day of two
// sanctions read back from a base saved on disk and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "recordstore/TablesPourDonnees.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "tables/EssaiCours.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Owns one LongSet for a scope: the constructor initialises it before the first LongSetAjouter and
// the destructor releases it. Copying is deleted because two copies would release the same set. In
// Ouvrir the set lives until that method returns.
struct EnsembleSaisieSanction {
    LongSet s{};
    explicit EnsembleSaisieSanction(const std::vector<uint32_t>& valeurs) {
        LongSetInitialiser(s);
        for (uint32_t v : valeurs) LongSetAjouter(v, s);
    }
    ~EnsembleSaisieSanction() { LongSetLiberer(s); }
    EnsembleSaisieSanction(const EnsembleSaisieSanction&) = delete;
    EnsembleSaisieSanction& operator=(const EnsembleSaisieSanction&) = delete;
};

// Expected texts are looked up by translation key, so the checks follow the wording the window
// uses instead of repeating it. TraduireCle gives ANSI text, hence the conversion before it is
// compared with a widget's QString.
QString TexteCleSaisieSanction(const char* cle) { return vcl::AnsiToQString(TraduireCle(cle)); }

// The item chosen as a user does: the list opened, moved to with the keys, Enter.
void ChoisirDansComboSaisieSanction(QComboBox* combo, int item) {
    combo->setFocus();
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* vue = combo->view();
    // Home puts the list on row 0 whatever was chosen before, so the number of Down presses equals
    // the row: item 3 is Home, then three Downs. An index of -1, which findText gives for an
    // unknown text, presses no Down and takes row 0, so callers must pass a row that exists.
    QTest::keyClick(vue, Qt::Key_Home);
    for (int i = 0; i < item; ++i) QTest::keyClick(vue, Qt::Key_Down);
    QTest::keyClick(vue, Qt::Key_Return);
    QApplication::processEvents();
}

// A duration typed in the box over what it showed, then Enter.
void TaperDureeSaisieSanction(QComboBox* combo, const char* texte) {
    // lineEdit() exists only on an editable combo box, so this helper suits the duration box and
    // not a plain list. The text is sent key by key, as the "1x0" case needs: setting it in one go
    // would skip whatever the box does on each key.
    QLineEdit* ligne = combo->lineEdit();
    QTest::mouseClick(ligne, Qt::LeftButton);
    QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ligne, Qt::Key_Backspace);
    QTest::keyClicks(ligne, texte);
    QTest::keyClick(ligne, Qt::Key_Return);
    QApplication::processEvents();
}

// The calendar that a double click opens, answered with that day.
void ChoisirDansCalendrierSaisieSanction(QWidget* champ, double jour) {
    // The timer is armed before the double click because the click does not return until the
    // calendar is closed; the answer has to come from inside the calendar's own event loop. The
    // day is captured by value, so the callback depends on nothing in this function's frame. A
    // failed ASSERT here leaves only the callback, not the test.
    QTimer::singleShot(50, [jour] {
        ASSERT_NE(FicheChoixDate, nullptr);
        EXPECT_TRUE(FicheChoixDate->DefinirDateCalendrier(jour));
        QTest::mouseClick(FicheChoixDate->BtnOk, Qt::LeftButton);
    });
    QTest::mouseDClick(champ, Qt::LeftButton);
    QApplication::processEvents();
}

// The hook AujourdhuiPeriodes is a plain function pointer and cannot carry the fixture with it, so
// the day it answers passes through this variable. SetUp fills it before it installs the function.
double aujourdhuiSaisieSanction = 0;
double AujourdhuiSaisieSanctionEssai() { return aujourdhuiSaisieSanction; }

class FicheSaisieSanctionEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // These guards take the current value of a global when the fixture is built, before SetUp
    // changes it, and put it back when the fixture is destroyed, after TearDown. A new global
    // changed by these tests needs its own guard here, or the change reaches the tests that run
    // next.
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    // Durations typed in the box are added to this shared list, so without the guard the 2.5 days
    // typed in one test would still be offered in another.
    essai::GardeCrochet<std::vector<uint32_t>> durees_{DureesProposeesSanction};
    std::vector<std::string> messages;
    // The fixture owns the rows and lends their address through DesignerLignesSanctions. TearDown
    // takes the address back before this member is destroyed.
    LignesSanctionsEcran lignes;
    std::unique_ptr<QWidget> hote;
    uint32_t noel = 0, petit = 0;

    // The base fixture runs first because its calendar, quinzaine, supplies the first and last day
    // copied here. The functions come before the agents, since each decider is given the record
    // number of the CPE function.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        // The flags run from Monday to Sunday: five open days and a closed weekend. The ends and
        // counts expected below rest on this: Friday 9 to Monday 12 October makes two open days,
        // and a chosen Saturday 10 is moved to Friday 9.
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        aujourdhuiSaisieSanction = Q::Jour(7, 10);
        AujourdhuiPeriodes = AujourdhuiSaisieSanctionEssai;
        // Messages are recorded and answered with OK at once, so no message box waits for a user
        // in the middle of a test. Tests that count messages clear the list before each case,
        // because it grows for as long as the fixture lives.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        NaturesSanctionCreerParDefaut();
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
        if (FonctionsCompter() == 0) CreerFonctionsParDefaut();
        // The lookup runs only when the creation fails. Either way the table must be left on the
        // CPE record, because the next line takes the number of the current record and not a
        // returned one.
        ASSERT_TRUE(CreerFonction("CPE", true) || FonctionsTrouverParNom("CPE"));
        const uint32_t cpe = StockageNumeroRecordCourant(UniteFonctions().Table());
        noel = Decideur("NOEL", cpe);
        petit = Decideur("PETIT", cpe);
        DesignerLignesSanctions(&lignes);
    }
    // The window and its forms go before the host, since the docked panel is a child of the host
    // and deleting a QWidget deletes its children. The rows are freed while they are still
    // designated, then the pointer is cleared so that nothing refers to this fixture's member once
    // it is gone.
    void TearDown() override {
        FermerSaisieSanction();
        LibererFichesOuvertes();
        hote.reset();
        LibererLignesSanctions();
        DesignerLignesSanctions(nullptr);
        EssaiEmploiDuTemps::TearDown();
    }

    // The two Modifier calls take no agent: they act on the current record, which is the agent
    // just created. Nothing may move the agents table between these lines. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    static uint32_t Decideur(const char* nom, uint32_t fonction) {
        EXPECT_TRUE(CreerAgent(nom, "Marc"));
        EXPECT_TRUE(ModifierFonctionAgent(fonction));
        EXPECT_TRUE(ModifierAutorisationSanctionAgent(true));
        return StockageNumeroRecordCourant(UniteAgents().Table());
    }
    // The nature is found by its kind, so no test depends on the record numbers given to the
    // default natures. If none has that kind the failure is recorded and 0 returned. The kind is
    // cast to int because a uint8_t would be printed as a character.
    static uint32_t Nature(uint8_t genre) {
        for (uint32_t n : NaturesSanctionNumeros())
            if (NatureSanctionDonnerGenre(n) == genre) return n;
        ADD_FAILURE() << "no nature of kind " << int(genre);
        return 0;
    }
    // A sanction decided on Friday 2 October; a temporary exclusion over Monday 5 October, one day.
    static Sanction Modele(uint32_t eleve, uint8_t genre = kSanctionExclusionTemporaire) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = Nature(genre);
        s.Date = Q::Jour(2, 10);
        // Only a temporary exclusion gets a period; the other kinds keep the start, end and
        // duration left by SanctionVider. Tests then change the fields one by one, and nothing
        // recomputes the end here: setting Duree to 2 also calls for setting Fin.
        if (genre == kSanctionExclusionTemporaire) {
            s.Debut = s.Fin = Q::Jour(5, 10);
            s.Duree = 1;
        }
        return s;
    }
    // SanctionCreer leaves the table on the new record, whose number identifies the sanction in
    // the rest of the test. It must be read before anything else moves the table.
    static uint32_t Creer(const Sanction& s) {
        EXPECT_TRUE(SanctionCreer(s));
        return StockageNumeroRecordCourant(UniteSanctions().Table());
    }
    // The record is read again at each call, so a check made through Lue sees what is stored and
    // not what the window displays. When nothing can be read it returns an empty Sanction, whose
    // fields compare as zero.
    static Sanction Lue(uint32_t n) { return LireEnregistrement<Sanction>(n).value_or(Sanction{}); }

    TFicheSaisieSanction* Fiche() const { return FicheSaisieSanction(); }
    // The position in Decideurs serves as the row to choose in CBDecideur. For an agent who is not
    // in the list the result is the size of the list, which is not a row.
    int IndexDecideur(uint32_t agent) const {
        const auto& d = Fiche()->Decideurs;
        return int(std::find(d.begin(), d.end(), agent) - d.begin());
    }

    // The rows of every pupil, the window docked in a shown host, loaded with those sanctions (the
    // first the reference) and the fields they share.
    void Ouvrir(const std::vector<uint32_t>& sanctions, EcranAppelantSanction ecran = kEcranSanctionsEleves) {
        // The rows are built from the sanctions already in the table, so a test creates its
        // sanctions before it calls Ouvrir. Without a row, LigneSanctionDe finds nothing and the
        // window cannot be loaded.
        ConstruireLignesSanctionsEleves({{e.alice, e.sixieme}, {e.bruno, e.cinquieme}, {e.clara, e.sixieme}});
        // The host is built on the first call and reused when a test opens the window again in a
        // loop. Making it the active window lets the widgets inside it take the keyboard focus
        // that the key presses need.
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(440, 520);
            hote->show();
            QApplication::setActiveWindow(hote.get());
        }
        OuvrirSaisieSanction(1, true, hote.get(), {ecran, {}, {}});
        ASSERT_NE(Fiche(), nullptr);
        EnsembleSaisieSanction selection(sanctions);
        // The first number gives the reference row, so the vector must not be empty and its order
        // matters: the end of a period, for instance, is judged from that sanction's start. A
        // failed ASSERT here returns from Ouvrir only, and the calling test goes on.
        const auto ligne = LigneSanctionDe(sanctions.front());
        ASSERT_TRUE(ligne.has_value());
        ChargerSaisieSanction(*ligne, selection.s, CalculerChampsCommunsSanctions(selection.s));
        QApplication::processEvents();
    }
};

// ---- What the window shows -------------------------------------------------------------------------

TEST_F(FicheSaisieSanctionEssai, CeQueMontrentLesChampsCommunsEtLeGenre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // A null changerSecond opens the window on one sanction; otherwise a second one is copied from
    // the first, given to BRUNO and then changed. The empty lambda thus means two identical
    // sanctions. " xxx" is what the start shows when the selected sanctions do not share it, and
    // debut is compared only for a temporary exclusion whose period is shown.
    struct Cas {
        const char* nom;
        uint8_t genre;
        std::function<void(Sanction&)> changerSecond; // none: one sanction
        bool panneau, periode, finPeriode, duree, boutonsDemiJournee, fin;
        const char* libellePeriode;
        QString debut;
    } cas[] = {
        {"one exclusion of a day", kSanctionExclusionTemporaire, nullptr, true, true, true, true, false, true, "EcnSaisieSanctionDu",
         " " + vcl::AnsiToQString(DateEnTexteCourt(Q::Jour(5, 10)))},
        {"two exclusions starting apart", kSanctionExclusionTemporaire, [](Sanction& s) { s.Debut = s.Fin = Q::Jour(6, 10); }, true, true,
         true, true, false, true, "EcnSaisieSanctionDu", " xxx"},
        {"half a day: no end, the half-day buttons", kSanctionExclusionTemporaire, [](Sanction&) {}, true, true, true, true, true, false,
         "EcnSaisieSanctionDu", " " + vcl::AnsiToQString(DateEnTexteCourt(Q::Jour(5, 10)))},
        {"a warning: no period", kSanctionAvertissement, nullptr, true, false, false, false, false, false, "EcnSaisieSanctionDu", {}},
        {"a definitive exclusion: a start, no end nor duration", kSanctionExclusionDefinitive, nullptr, true, true, false, false, false,
         false, "EcnSaisieSanctionAPartirDu", {}},
        {"an exclusion and a warning: nothing shown", kSanctionExclusionTemporaire,
         [](Sanction& s) { s.Nature = Nature(kSanctionAvertissement); }, false, false, false, false, false, false, nullptr, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts from an empty table, so the rows built by Ouvrir hold that case's
        // sanctions and no others.
        SanctionsSupprimerToutes();
        Sanction a = Modele(e.alice, c.genre);
        // The name of the case decides its data: rfind from position 0 tests for the prefix
        // "half", and such a case gets half a day. Renaming it would turn it back into an
        // exclusion of one day.
        if (std::string(c.nom).rfind("half", 0) == 0) a.Duree = 0.5f;
        std::vector<uint32_t> s{Creer(a)};
        if (c.changerSecond) {
            Sanction b = a;
            b.Eleve = e.bruno;
            c.changerSecond(b);
            s.push_back(Creer(b));
        }
        Ouvrir(s);
        TFicheSaisieSanction* f = Fiche();
        ASSERT_NE(PanneauSaisieSanction(), nullptr);
        // isHidden reads the widget's own state, whatever its parents are. For the panels nested
        // in PanelFinPeriode, isVisibleTo below answers for the chain up to that panel, and is
        // asked only when that panel is expected to show.
        EXPECT_EQ(!PanneauSaisieSanction()->isHidden(), c.panneau);
        EXPECT_EQ(PanneauSaisieSanction()->parentWidget(), hote.get());
        if (c.panneau) {
            EXPECT_EQ(!f->PanelPeriode->isHidden(), c.periode);
            EXPECT_EQ(!f->PanelFinPeriode->isHidden(), c.finPeriode);
            EXPECT_EQ(!f->PanelDuree->isHidden(), c.duree);
            if (c.finPeriode) {
                EXPECT_EQ(f->PanelRBMAM->isVisibleTo(f->PanelFinPeriode), c.boutonsDemiJournee);
                EXPECT_EQ(f->PanelCBDateFin->isVisibleTo(f->PanelFinPeriode), c.fin);
            }
            EXPECT_TRUE(f->PanelPublipostage->isHidden());
            EXPECT_EQ(f->LabelPeriode->text(), TexteCleSaisieSanction(c.libellePeriode));
            if (c.periode && c.genre == kSanctionExclusionTemporaire) {
                EXPECT_EQ(f->DTSanctionDebut->text(), c.debut);
            }
            // one pupil is named with his class; several are "the selected pupils"
            EXPECT_EQ(f->LabelTitre->text().contains(TexteCleSaisieSanction("EcnAffSaisieSanctionElevesSelectionnes")), s.size() > 1);
            EXPECT_EQ(f->LabelTitre->text().contains("ALICE"), s.size() == 1);
        }
        FermerSaisieSanction();
    }
}

TEST_F(FicheSaisieSanctionEssai, UnChampQuiDiffereNeMontreAucuneValeur) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // The mask holds one bit for each shared field, and 0xFFF means that nothing differs, the
    // pupil not being counted. A difference clears its bit: 0xFFF less 0x800 gives 0x7FF for the
    // comment, less 0x008 gives 0xFF7 for the decider, less 0x020 gives 0xFDF for the duration and
    // less 0x040 gives 0xFBF for the half-day.
    struct Cas {
        const char* nom;
        std::function<void(Sanction&)> changerSecond;
        ChampsCommunsSanctions champs;
        QString commentaire, decideur, duree;
        bool matin;
    } cas[] = {
        {"the comment alone differs", [](Sanction& s) { s.Commentaire.Affecter("Autre"); }, 0x7FF, "", "NOEL Marc", "0,5", true},
        {"nothing differs", [](Sanction&) {}, 0xFFF, "Bagarre", "NOEL Marc", "0,5", true},
        {"the deciders differ", [this](Sanction& s) { s.Demandeur = petit; }, 0xFF7, "Bagarre", "", "0,5", true},
        {"the durations differ", [](Sanction& s) { s.Duree = 1; }, 0xFDF, "Bagarre", "NOEL Marc", "", true},
        {"the half-days differ", [](Sanction& s) { s.DemiJourneeDebut = 1; }, 0xFBF, "Bagarre", "NOEL Marc", "0,5", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SanctionsSupprimerToutes();
        Sanction a = Modele(e.alice);
        a.Duree = 0.5f;
        a.Demandeur = noel;
        a.Commentaire.Affecter("Bagarre");
        // The copy is made once every field is set, so apart from the pupil the two sanctions
        // differ only by what changerSecond alters.
        Sanction b = a;
        b.Eleve = e.bruno;
        c.changerSecond(b);
        const uint32_t sa = Creer(a), sb = Creer(b);
        Ouvrir({sa, sb});
        TFicheSaisieSanction* f = Fiche();
        EXPECT_EQ(f->ValeursCommunes, c.champs);
        EXPECT_EQ(QString::fromStdString(f->EditCommentaire->Texte()), c.commentaire);
        EXPECT_EQ(f->CBDecideur->currentText(), c.decideur);
        EXPECT_EQ(f->CBDuree->currentText(), c.duree);
        // When the half-days differ neither button is checked. A checked one would tell the user
        // that both sanctions fall in the same half of the day.
        EXPECT_EQ(f->RBMatin->isChecked(), c.matin);
        EXPECT_FALSE(f->RBAprem->isChecked());
        FermerSaisieSanction();
        // closing stores nothing that was not typed
        EXPECT_EQ(Lue(sb).Commentaire.Texte(), b.Commentaire.Texte());
    }
}

TEST_F(FicheSaisieSanctionEssai, LesJoursOuvresDeLaPeriode) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // Friday 9 to Monday 12 is four calendar days, two of them a weekend, which leaves 2. Thursday
    // 15 to Monday 19 is five, less the holiday on Friday 16 and the weekend, which leaves 2
    // again. Duree stays at 1 in all three cases, so the label has to count from the dates and not
    // repeat the duration.
    struct Cas {
        const char* nom;
        double debut, fin;
        int jours;
    } cas[] = {
        {"one day", Q::Jour(5, 10), Q::Jour(5, 10), 1},
        {"over a weekend", Q::Jour(9, 10), Q::Jour(12, 10), 2},
        {"over the holiday", Q::Jour(15, 10), Q::Jour(19, 10), 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SanctionsSupprimerToutes();
        Sanction s = Modele(e.alice);
        s.Debut = c.debut;
        s.Fin = c.fin;
        Ouvrir({Creer(s)});
        // The translated word follows the number directly, so any space between them belongs to
        // the translation. One day takes the singular key, more take the plural.
        const std::string attendu =
            "(" + std::to_string(c.jours) + TraduireCle(c.jours == 1 ? "EcnSaisieSanctionNombreJour" : "EcnSaisieSanctionNombreJours") + ")";
        EXPECT_EQ(vcl::QStringToAnsi(Fiche()->LabelNombreJoursOuvres->text()), attendu);
        FermerSaisieSanction();
    }
}

// ---- The duration box ------------------------------------------------------------------------------

TEST_F(FicheSaisieSanctionEssai, LesDureesTapees) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t a = Creer(Modele(e.alice)), b = Creer(Modele(e.bruno));
    Ouvrir({a, b});
    TFicheSaisieSanction* f = Fiche();
    // A started day counts as a whole one for the end. From Monday 5, 2.5 days take the 5th, 6th
    // and 7th, and 3.5 days end on Thursday 8. Ten days take five in the first week, Monday to
    // Thursday in the second, then Monday 19. The half-day buttons show when the duration has a
    // half; the end field goes away for 0.5 alone.
    struct Cas {
        const char* tape;
        float duree;
        double fin; // from Monday 5 October, counted in open days
        const char* montre;
        bool boutonsDemiJournee, champFin;
    } cas[] = {
        {"2,5", 2.5f, Q::Jour(7, 10), "2,5", true, true},
        {"0,5", 0.5f, Q::Jour(5, 10), "0,5", true, false},
        // the holiday of Friday 16 October is not counted
        {"10", 10, Q::Jour(19, 10), "10", false, true},
        // no end within the year's count of days: the start
        {"400", 365, Q::Jour(5, 10), "365", false, true},
        {"1x0", 10, Q::Jour(19, 10), "10", false, true},
        {"3.5", 3.5f, Q::Jour(8, 10), "3,5", true, true},
    };
    // The cases share one open window and run in order, so each duration replaces the one before.
    // The checks cover the stored record, the row and the box, three places that could fall out of
    // step.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        TaperDureeSaisieSanction(f->CBDuree, c.tape);
        for (uint32_t s : {a, b}) {
            EXPECT_FLOAT_EQ(Lue(s).Duree, c.duree) << s;
            EXPECT_EQ(Lue(s).GenreDuree, 0) << s;
            EXPECT_EQ(Lue(s).Fin, c.fin) << s;
            EXPECT_FLOAT_EQ(LigneSanctionDe(s)->Duree, c.duree) << s;
        }
        EXPECT_EQ(f->CBDuree->currentText().toStdString(), c.montre);
        EXPECT_EQ(f->PanelRBMAM->isVisibleTo(f->PanelFinPeriode), c.boutonsDemiJournee);
        EXPECT_EQ(f->PanelCBDateFin->isVisibleTo(f->PanelFinPeriode), c.champFin);
        // The offered durations are kept in half days: 2.5 is stored as 5, 0.5 as 1 and 365 as
        // 730. The binary search relies on the list being sorted, so a typed duration has to be
        // inserted in its place and not at the end.
        EXPECT_TRUE(std::binary_search(DureesProposeesSanction.begin(), DureesProposeesSanction.end(), uint32_t(c.duree * 2)));
    }
    // 2.5 days stays offered for the rest of the run
    EXPECT_NE(f->CBDuree->findText("2,5"), -1);
    EXPECT_TRUE(std::is_sorted(DureesProposeesSanction.begin(), DureesProposeesSanction.end()));

    // weeks count calendar days from the start
    ChoisirDansComboSaisieSanction(f->CBDuree, f->CBDuree->findText("2"));
    // Changing the unit keeps the number and recomputes the end. Two weeks from Monday 5 October
    // are 14 days with the first one included, so the end is the 18th, a Sunday, which is not
    // moved to an open day.
    ChoisirDansComboSaisieSanction(f->CBTypeDuree, 1);
    for (uint32_t s : {a, b}) {
        EXPECT_EQ(Lue(s).GenreDuree, 1) << s;
        EXPECT_FLOAT_EQ(Lue(s).Duree, 2) << s;
        EXPECT_EQ(Lue(s).Fin, Q::Jour(18, 10)) << s;
    }
}

TEST_F(FicheSaisieSanctionEssai, LaLectureDUneDureeTapee) {
    // Comma and point both mark the decimals, and a value above 365 is brought down to 365. Other
    // characters are dropped, so "1 0" reads as 10. Text without a number, or with two separators
    // such as "1,2,3", gives 0. No window or login is needed, because the result depends on the
    // text alone.
    struct Cas {
        const char* texte;
        double valeur;
    } cas[] = {{"2,5", 2.5}, {"0,5", 0.5}, {"10", 10}, {"400", 365}, {"2.5", 2.5}, {"", 0}, {",", 0}, {"1,2,3", 0}, {"1 0", 10}};
    for (const Cas& c : cas) EXPECT_DOUBLE_EQ(LireDureeSaisieSanction(c.texte), c.valeur) << c.texte;
}

// ---- The half-day, the start and the end ------------------------------------------------------------

TEST_F(FicheSaisieSanctionEssai, LaDemiJourneeVaAChaqueSanction) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Sanction m = Modele(e.alice);
    // Half a day is what makes the morning and afternoon buttons appear. Both sanctions are built
    // from the same model, so they share the morning and its button starts checked.
    m.Duree = 0.5f;
    const uint32_t a = Creer(m);
    m.Eleve = e.bruno;
    const uint32_t b = Creer(m);
    Ouvrir({a, b});
    TFicheSaisieSanction* f = Fiche();
    ASSERT_TRUE(f->PanelRBMAM->isVisibleTo(f->PanelFinPeriode));
    EXPECT_TRUE(f->RBMatin->isChecked());
    // The click aims at the left edge, over the round indicator. A QRadioButton reacts on its
    // indicator and text only, so a click in the middle of a wide button could fall outside them.
    QTest::mouseClick(f->RBAprem, Qt::LeftButton, {}, QPoint(6, f->RBAprem->height() / 2));
    for (uint32_t s : {a, b}) EXPECT_EQ(Lue(s).DemiJourneeDebut, 1) << s;
    EXPECT_TRUE(f->RBAprem->isChecked());
    // The label of the row is checked too, because the list of sanctions displays it: writing the
    // half-day to the record has to rebuild the row's text as well.
    EXPECT_EQ(LigneSanctionDe(b)->LibellePeriode.Texte(), "le 05/10 " + TraduireCle("TvlAffSaisieSanctionAprem"));
    QTest::mouseClick(f->RBMatin, Qt::LeftButton, {}, QPoint(6, f->RBMatin->height() / 2));
    for (uint32_t s : {a, b}) EXPECT_EQ(Lue(s).DemiJourneeDebut, 0) << s;
}

TEST_F(FicheSaisieSanctionEssai, LeDebutChoisiVaAChaqueSanctionEtEntraineLaFin) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Sanction m = Modele(e.alice);
    m.Duree = 2;
    m.Fin = Q::Jour(6, 10);
    const uint32_t a = Creer(m);
    m.Eleve = e.bruno;
    m.Debut = Q::Jour(7, 10);
    m.Fin = Q::Jour(8, 10);
    const uint32_t b = Creer(m);
    Ouvrir({a, b});
    TFicheSaisieSanction* f = Fiche();
    EXPECT_EQ(f->DTSanctionDebut->text(), " xxx");
    // Both sanctions last two open days, and the end follows the new start. From Monday 12 it is
    // the 13th. Saturday 10 becomes Friday 9, and the second open day is Monday 12. The holiday on
    // the 16th becomes Thursday 15, and the second open day is Monday 19. Each move gives one
    // message, a day that was open gives none.
    struct Cas {
        const char* nom;
        double choisi, debut, fin;
        size_t messages;
    } cas[] = {
        {"an open day", Q::Jour(12, 10), Q::Jour(12, 10), Q::Jour(13, 10), 0},
        {"Saturday moves to the Friday, the end over the weekend", Q::Jour(10, 10), Q::Jour(9, 10), Q::Jour(12, 10), 1},
        {"the holiday moves to the Thursday, the end past it", Q::Jour(16, 10), Q::Jour(15, 10), Q::Jour(19, 10), 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        ChoisirDansCalendrierSaisieSanction(f->DTSanctionDebut, c.choisi);
        for (uint32_t s : {a, b}) {
            EXPECT_EQ(Lue(s).Debut, c.debut) << s;
            EXPECT_EQ(Lue(s).Fin, c.fin) << s;
        }
        EXPECT_EQ(messages.size(), c.messages);
        EXPECT_EQ(f->DTSanctionDebut->text().trimmed().toStdString(), DateEnTexteCourt(TDateTime(c.debut)));
        EXPECT_EQ(f->DTSanctionFin->text().trimmed().toStdString(), DateEnTexteCourt(TDateTime(c.fin)));
    }
}

TEST_F(FicheSaisieSanctionEssai, LaFinChoisieDonneLaDureeEnJoursOuvres) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t a = Creer(Modele(e.alice)), b = Creer(Modele(e.bruno));
    Ouvrir({a, b});
    TFicheSaisieSanction* f = Fiche();
    // The count includes both ends. Monday 5 to Wednesday 7 gives 3. The holiday is first moved to
    // Thursday 15, then counted: five days in the first week and four in the second make 9.
    // Choosing an end also leaves the unit in days, GenreDuree 0.
    struct Cas {
        const char* nom;
        double choisie, fin;
        float duree;
    } cas[] = {
        {"a Wednesday", Q::Jour(7, 10), Q::Jour(7, 10), 3},
        {"the holiday moves to the Thursday", Q::Jour(16, 10), Q::Jour(15, 10), 9},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ChoisirDansCalendrierSaisieSanction(f->DTSanctionFin, c.choisie);
        for (uint32_t s : {a, b}) {
            EXPECT_EQ(Lue(s).Fin, c.fin) << s;
            EXPECT_FLOAT_EQ(Lue(s).Duree, c.duree) << s;
            EXPECT_EQ(Lue(s).GenreDuree, 0) << s;
        }
        EXPECT_EQ(f->CBDuree->currentText().toStdString(), std::to_string(int(c.duree)));
    }
}

// The end is chosen from the first sanction's start; a selected sanction that has no start, or
// starts after that end, gets no end before its start nor a count of days from nowhere.
TEST_F(FicheSaisieSanctionEssai, LaFinChoisieLaisseLesSanctionsQuElleNeTermineraitPas) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Sanction m = Modele(e.alice);
    const uint32_t a = Creer(m);
    m.Eleve = e.bruno;
    // A start of 0 stands for a sanction without one. The model is reused for the three pupils, so
    // each keeps the duration of 1 that is checked at the end.
    m.Debut = m.Fin = 0;
    const uint32_t sansDebut = Creer(m);
    m.Eleve = e.clara;
    m.Debut = m.Fin = Q::Jour(14, 10);
    const uint32_t plusTard = Creer(m);
    Ouvrir({a, sansDebut, plusTard});
    TFicheSaisieSanction* f = Fiche();
    // The starts differ, so no start is displayed, yet the end stays open to entry because the
    // window works from the first sanction, which begins on the 5th.
    ASSERT_EQ(f->DTSanctionDebut->text(), " xxx");
    ASSERT_TRUE(f->DTSanctionFin->isEnabled());
    ChoisirDansCalendrierSaisieSanction(f->DTSanctionFin, Q::Jour(7, 10));
    EXPECT_EQ(Lue(a).Fin, Q::Jour(7, 10));
    EXPECT_FLOAT_EQ(Lue(a).Duree, 3);
    // These two keep both their end and their duration. The first sanction goes from the 5th to
    // the 7th and gets 3 days, while the missing start keeps its end of 0 and the later one keeps
    // the 14th.
    const struct {
        const char* nom;
        uint32_t sanction;
        double fin;
    } laissees[] = {{"no start", sansDebut, 0}, {"a later start", plusTard, Q::Jour(14, 10)}};
    for (const auto& c : laissees) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Lue(c.sanction).Fin, c.fin);
        EXPECT_FLOAT_EQ(Lue(c.sanction).Duree, 1);
    }
}

// The duration goes through the orders: one that is refused (the station cannot carry it out)
// changes neither the duration nor the end, though that end (Friday) is not the one its three days
// would give, whether the duration is typed or its unit chosen.
TEST_F(FicheSaisieSanctionEssai, UneDureeRefuseeNeRecalculePasLaFin) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Sanction m = Modele(e.alice);
    m.Duree = 3;
    m.Fin = Q::Jour(9, 10);
    const uint32_t a = Creer(m);
    m.Eleve = e.bruno;
    const uint32_t b = Creer(m);
    Ouvrir({a, b});
    TFicheSaisieSanction* f = Fiche();
    auto* interlocuteur = Transtyper<TInterlocuteurReseau>(TGestionnaireTypesInterlocuteur::InterlocuteurCourant());
    ASSERT_NE(interlocuteur, nullptr);
    // The guard must take the behaviour before the next line clears it. Being local, it puts it
    // back when the test body ends, even through a failed ASSERT, so TearDown and the next tests
    // have a working interlocutor again.
    essai::GardeCrochet<ClasseRef> comportement{interlocuteur->Comportement};
    interlocuteur->Comportement = nullptr;
    const struct {
        const char* nom;
        std::function<void()> saisir;
    } cas[] = {
        {"a duration typed", [f] { TaperDureeSaisieSanction(f->CBDuree, "2"); }},
        {"the unit chosen", [f] { ChoisirDansComboSaisieSanction(f->CBTypeDuree, 1); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        c.saisir();
        for (uint32_t s : {a, b}) {
            EXPECT_FLOAT_EQ(Lue(s).Duree, 3) << s;
            EXPECT_EQ(Lue(s).GenreDuree, 0) << s;
            EXPECT_EQ(Lue(s).Fin, Q::Jour(9, 10)) << s;
        }
        // The box returns to the stored duration. If it kept the refused "2", it would show a
        // value that no selected sanction has.
        EXPECT_EQ(f->CBDuree->currentText().toStdString(), "3");
    }
}

// ---- The reason, its pupil file and the publication ------------------------------------------------

TEST_F(FicheSaisieSanctionEssai, LeMotifEtLaPublicationVontAChaqueSanction) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // Creates a reason that opens a pupil file, OuvreDossier being 1, and returns its record
    // number. The table is left on the new record, so the number is read straight after the
    // creation.
    auto objet = [](const char* libelle) {
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter(libelle);
        o.OuvreDossier = 1;
        EXPECT_TRUE(ObjetDossierCreer(o));
        return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    };
    const uint32_t bagarre = objet("AAA bagarre"), insolence = objet("AAB insolence");
    Sanction m = Modele(e.alice);
    m.ObjetDossier = bagarre;
    // The sanction is created along with its pupil file and not by SanctionCreer alone, because
    // the publication is read through the file that holds the sanction.
    ASSERT_TRUE(SanctionCreerDansDossier(m, bagarre));
    const uint32_t a = StockageNumeroRecordCourant(UniteSanctions().Table());
    m.Eleve = e.bruno;
    ASSERT_TRUE(SanctionCreerDansDossier(m, bagarre));
    const uint32_t b = StockageNumeroRecordCourant(UniteSanctions().Table());
    Ouvrir({a, b});
    TFicheSaisieSanction* f = Fiche();
    EXPECT_EQ(f->ComboObjet->currentText().toStdString(), "AAA bagarre");
    ASSERT_FALSE(f->chkbPublicationDossierDansEspaceParents->isHidden());
    EXPECT_FALSE(f->chkbPublicationDossierDansEspaceParents->isChecked());
    EXPECT_EQ(f->GlyphePublie, "InfoNonPub");

    QTest::mouseClick(f->chkbPublicationDossierDansEspaceParents, Qt::LeftButton, {},
                      QPoint(8, f->chkbPublicationDossierDansEspaceParents->height() / 2));
    for (uint32_t s : {a, b}) {
        // Publication is not a field of the sanction: DossierWebDeLElement reads it from the file
        // holding the element. The row keeps its own copy in PublieEspaceParents, so both must
        // change for each sanction.
        EXPECT_EQ(DossierWebDeLElement(s, kElementSanction), 1) << s;
        EXPECT_EQ(LigneSanctionDe(s)->PublieEspaceParents, 1) << s;
    }
    EXPECT_TRUE(f->chkbPublicationDossierDansEspaceParents->isChecked());
    EXPECT_EQ(f->GlyphePublie, "Info");

    // The position of the reason in Objets serves as its row in the combo box. If it were missing,
    // the position would equal the size of the list, which is not a row.
    ChoisirDansComboSaisieSanction(f->ComboObjet, int(std::find(f->Objets.begin(), f->Objets.end(), insolence) - f->Objets.begin()));
    for (uint32_t s : {a, b}) {
        EXPECT_EQ(Lue(s).ObjetDossier, insolence) << s;
        EXPECT_EQ(LigneSanctionDe(s)->LibelleMotif.Texte(), "AAB insolence") << s;
    }
    EXPECT_EQ(f->ComboObjet->currentText().toStdString(), "AAB insolence");
}

// ---- The bounds of the start ---------------------------------------------------------------------

TEST_F(FicheSaisieSanctionEssai, LeDebutDUneExclusionDefinitiveSortDeLaPresenceDeLEleve) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // DURAND leaves on Friday 9 October
    ASSERT_TRUE(CreerEleve("DURAND", "lea", 0, 39000));
    const uint32_t durand = StockageNumeroRecordCourant(UniteEleves().Table());
    // The pupil is created with 0 as his class, then attached to one with dates, so his stay ends
    // on Friday 9 October and not with the year.
    ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, durand, Q::Jour(1), Q::Jour(9, 10)));
    struct Cas {
        const char* nom;
        uint8_t genre;
        bool apresSonDepart;
    } cas[] = {
        {"a temporary exclusion stays within his stay", kSanctionExclusionTemporaire, false},
        {"a definitive exclusion may start anywhere in the year", kSanctionExclusionDefinitive, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SanctionsSupprimerToutes();
        Sanction m = Modele(durand, c.genre);
        // both start on his last Thursday, inside his stay
        m.Debut = Q::Jour(8, 10);
        const uint32_t s = Creer(m);
        // Ouvrir builds rows for the three pupils of the base fixture only, so this test goes
        // through the same steps itself with DURAND's row.
        ConstruireLignesSanctionsEleves({{durand, e.sixieme}});
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(440, 520);
            hote->show();
        }
        OuvrirSaisieSanction(1, true, hote.get(), {kEcranSanctionsEleves, {}, {}});
        EnsembleSaisieSanction selection({s});
        ChargerSaisieSanction(*LigneSanctionDe(s), selection.s, CalculerChampsCommunsSanctions(selection.s));
        // The bound held by the window stops at his departure for both kinds. What differs is the
        // calendar opened on the start: it takes the 19th for a definitive exclusion and refuses
        // it for a temporary one.
        EXPECT_LE(Fiche()->FinAutorisee, Q::Jour(9, 10));
        // The flag starts with the opposite of the expected answer. If the calendar never opens
        // the callback changes nothing, and the comparison below fails instead of passing by
        // chance.
        bool accepte = !c.apresSonDepart;
        QTimer::singleShot(50, [&] {
            ASSERT_NE(FicheChoixDate, nullptr);
            // The 19th lies beyond his stay. When it is refused, the 8th, his present start, is
            // chosen instead, so that OK still closes the calendar and the stored start stays on
            // the 8th.
            accepte = FicheChoixDate->DefinirDateCalendrier(Q::Jour(19, 10));
            if (!accepte) {
                EXPECT_TRUE(FicheChoixDate->DefinirDateCalendrier(Q::Jour(8, 10)));
            }
            QTest::mouseClick(FicheChoixDate->BtnOk, Qt::LeftButton);
        });
        QTest::mouseDClick(Fiche()->DTSanctionDebut, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(accepte, c.apresSonDepart);
        EXPECT_EQ(Lue(s).Debut, c.apresSonDepart ? Q::Jour(19, 10) : Q::Jour(8, 10));
        FermerSaisieSanction();
    }
}

// ---- Spelling ------------------------------------------------------------------------------------

TEST_F(FicheSaisieSanctionEssai, LaVerificationEnTapantSuitLeDroitEtLaPreference) {
    spell::TCorrecteurOrthographique correcteur;
    correcteur.Charger("fr");
    // The shared corrector is a pointer to a local object here. The previous one is kept so that
    // it can be put back at the end, before the local one is destroyed.
    spell::TCorrecteurOrthographique* avant = CorrecteurPartage();
    DefinirCorrecteurPartage(&correcteur);
    essai::GardeCrochet<bool> preference(CorrectionPendantLaFrappe);
    struct Cas {
        const char* nom;
        bool preference;
        bool branche;
    } cas[] = {
        {"checking while typing", true, true},
        {"the preference off", false, false},
    };
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The preference is set before the window opens, and the forms are freed after each case.
        // The next case thus gets a new comment field instead of one connected under the previous
        // preference.
        CorrectionPendantLaFrappe = c.preference;
        SanctionsSupprimerToutes();
        Ouvrir({Creer(Modele(e.alice))});
        EXPECT_EQ(Fiche()->EditCommentaire->CorrecteurBranche(), c.branche);
        FermerSaisieSanction();
        LibererFichesOuvertes();
    }
    DefinirCorrecteurPartage(avant);
}

// ---- Refusals and rights ---------------------------------------------------------------------------

TEST_F(FicheSaisieSanctionEssai, UneSanctionQuiRefuseEstLaisseeLesAutresChangent) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t a = Creer(Modele(e.alice)), b = Creer(Modele(e.bruno)), c = Creer(Modele(e.clara));
    Ouvrir({a, b, c});
    TFicheSaisieSanction* f = Fiche();
    // BRUNO's sanction goes meanwhile (another station): the decider goes to the two others
    ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), b));
    // SanctionSupprimer deletes the current record, which is why the table is first moved to b.
    // The window is not told and still has b in its selection, so the next change meets a sanction
    // that no longer exists.
    SanctionSupprimer();
    ChoisirDansComboSaisieSanction(f->CBDecideur, IndexDecideur(noel));
    EXPECT_EQ(Lue(a).Demandeur, noel);
    EXPECT_EQ(Lue(c).Demandeur, noel);
    // The missing sanction must not close the window or have it built again: the pointer taken
    // before the change has to remain the current one.
    ASSERT_EQ(FicheSaisieSanction(), f);
    EXPECT_FALSE(PanneauSaisieSanction()->isHidden());

    // a decider deleted since the list was filled: the table refuses him, each keeps NOEL
    ASSERT_TRUE(SupprimerAgent(petit));
    // The window's list still holds PETIT, because it was filled before he was deleted.
    // IndexDecideur therefore finds his row, and the refusal can come only when the change is
    // written.
    ChoisirDansComboSaisieSanction(f->CBDecideur, IndexDecideur(petit));
    EXPECT_EQ(Lue(a).Demandeur, noel);
    EXPECT_EQ(Lue(c).Demandeur, noel);
}

TEST_F(FicheSaisieSanctionEssai, LaDateDeDecisionRefuseeGardeSonTexte) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t a = Creer(Modele(e.alice)), b = Creer(Modele(e.bruno));
    Ouvrir({a, b});
    double tapee = 0;
    essai::GardeCrochet<std::function<decltype(SaisirDateDansRectangle)>> champ{ProcSaisirDateDansRectangle};
    // This takes the place of the entry field: it returns tapee, captured by reference, as if the
    // user had typed and confirmed it. The correction of a closed day is left to the window, which
    // is what the cases check.
    ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double, double, bool, TTestToucheValidation,
                                      TypeToucheDeValidation&, double& date) {
        date = tapee;
        return true;
    };
    // an open day, written to both; a Saturday moved to the Friday after its message
    struct Cas {
        const char* nom;
        double tapee, attendue;
        size_t messages;
    } cas[] = {
        {"an open day", Q::Jour(13, 10), Q::Jour(13, 10), 0},
        {"a Saturday moves to the Friday", Q::Jour(10, 10), Q::Jour(9, 10), 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        tapee = c.tapee;
        QTest::mouseDClick(Fiche()->DTDateDemande, Qt::LeftButton);
        for (uint32_t s : {a, b}) EXPECT_EQ(Lue(s).Date, c.attendue) << s;
        EXPECT_EQ(messages.size(), c.messages);
        EXPECT_EQ(Fiche()->DTDateDemande->text().trimmed().toStdString(), DateEnTexteCourt(TDateTime(c.attendue)));
    }
    // both gone: nothing written, the field keeps the date it showed
    for (uint32_t s : {a, b}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), s));
        SanctionSupprimer();
    }
    // The last date shown was Friday 9, from the Saturday case. With both sanctions gone the 14th
    // cannot be stored, so the field must go on showing the 9th and not the date just entered.
    tapee = Q::Jour(14, 10);
    QTest::mouseDClick(Fiche()->DTDateDemande, Qt::LeftButton);
    EXPECT_EQ(Fiche()->DTDateDemande->text().trimmed().toStdString(), DateEnTexteCourt(TDateTime(Q::Jour(9, 10))));
}

// The date of decision typed with the keyboard in the field that the double click opens, in the ways
// a user types it, then Enter: written to the sanction and shown.
TEST_F(FicheSaisieSanctionEssai, LaDateDeDecisionTapeeAuClavier) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t a = Creer(Modele(e.alice));
    Ouvrir({a});
    struct Cas {
        const char* nom;
        std::string texte;
        double attendue;
    } cas[] = {
        {"the whole date, four-digit year", FormaterDateHeure("dd/mm/yyyy", TDateTime(Q::Jour(13, 10))), Q::Jour(13, 10)},
        {"the date in the field's own short format", DateEnTexteCourt(TDateTime(Q::Jour(14, 10))), Q::Jour(14, 10)},
        {"day and month run together", FormaterDateHeure("ddmm", TDateTime(Q::Jour(15, 10))), Q::Jour(15, 10)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        bool tape = false;
        // The double click returns only once the entry field is done with, so the typing has to
        // happen from a timer. It repeats every 5 ms because the moment the field appears is not
        // known, and tape makes sure the date is typed only once.
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieDate* d = ChampSaisieDate.data();
            if (tape || !d || !d->isVisible()) return;
            tape = true;
            // the keys go where the keyboard's focus is, as a user's do
            QWidget* clavier = QApplication::focusWidget();
            EXPECT_TRUE(clavier == d || (clavier && d->isAncestorOf(clavier)))
                << (clavier ? clavier->metaObject()->className() : "no focus");
            // Wrong focus is recorded as a failure, but the keys are then sent to the field
            // itself. It is thus still confirmed and closed, and the test ends instead of waiting
            // on an open field.
            if (!clavier || (clavier != d && !d->isAncestorOf(clavier))) clavier = d;
            // Selecting everything first makes the typed text replace the date shown. The third
            // case types "1510" for 15 October, and the field has to supply the separators and the
            // year.
            QTest::keyClick(clavier, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(clavier, QString::fromStdString(c.texte));
            QTest::keyClick(clavier, Qt::Key_Return);
        });
        minuteur.start(5);
        QTest::mouseDClick(Fiche()->DTDateDemande, Qt::LeftButton);
        minuteur.stop();
        ASSERT_TRUE(tape);
        // The streamed text is evaluated only when the check fails, that is when the list has a
        // message, so front() is never called on an empty list.
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(Lue(a).Date, c.attendue);
        EXPECT_EQ(Fiche()->DTDateDemande->text().trimmed().toStdString(), DateEnTexteCourt(TDateTime(c.attendue)));
    }
}

TEST_F(FicheSaisieSanctionEssai, EnConsultationRienNeChange) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    Sanction m = Modele(e.alice);
    m.Duree = 0.5f;
    m.Commentaire.Affecter("Bagarre");
    const uint32_t s = Creer(m);
    // The reference is read back from the table and not taken from the model, so the final
    // comparison sets two reads of the same record side by side.
    const Sanction avant = Lue(s);
    Ouvrir({s});
    TFicheSaisieSanction* f = Fiche();
    for (QWidget* w : std::initializer_list<QWidget*>{f->DTDateDemande, f->DTSanctionDebut, f->DTSanctionFin, f->ComboObjet, f->CBDuree,
                                                      f->CBTypeDuree, f->CBDecideur, f->EditCommentaire, f->RBMatin, f->RBAprem})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->BtnMotif->isHidden());
    EXPECT_TRUE(f->BtnDecideur->isHidden());
    test::SauverImage(PanneauSaisieSanction(), "saisie-sanction-consultation");

    // the keys and the mouse do nothing, nor the handlers called some other way
    TaperDureeSaisieSanction(f->CBDuree, "4");
    QTest::mouseClick(f->RBAprem, Qt::LeftButton, {}, QPoint(6, f->RBAprem->height() / 2));
    QTest::keyClicks(f->EditCommentaire, "Rien");
    // From here the handlers are called directly with their flags set, as if an entry were under
    // way. A disabled widget stops keys and clicks but not these calls, so the handlers themselves
    // have to check the user's right.
    f->CBDuree->setEditText("7");
    f->SaisieDureeEnCours = true;
    f->ValiderDureeSaisie();
    f->RBMatinAMClick(1);
    f->CBDecideur->setCurrentIndex(1);
    f->CBDecideurChange();
    // Closing the window stores a comment that was changed, so the flag is raised to make that
    // path run as well for a user who may not write.
    f->CommentaireModifie = true;
    FermerSaisieSanction();
    const Sanction apres = Lue(s);
    // The comparison covers every byte of the record, so a change to a field that no other check
    // mentions would show too.
    EXPECT_EQ(std::memcmp(&avant, &apres, sizeof(Sanction)), 0);
}

// A teacher changes the sanctions only when his profile lets him enter them, seeing them is not enough.
TEST_F(FicheSaisieSanctionEssai, UnEnseignantSelonSonProfil) {
    struct Cas {
        const char* nom;
        const char* profil;
        std::vector<int> droits; // of the teacher's block, beside the second default profile's
        bool saisie;
    } cas[] = {
        {"sanctions seen and entered", "Sanctions saisies", {36, 37}, true},
        {"sanctions seen only", "Sanctions vues", {36}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The three blocks start at zero for each case, so no right carries over from the one
        // before. The list common to both cases is then switched on, and the cases differ by 37
        // alone, the one that goes with entering sanctions.
        uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
        for (int i : {0, 1, 4, 5, 6, 9, 10}) horsLigne[i] = 1;
        for (int i : {0, 1, 2, 4, 6, 11, 12, 16, 29, 39, 41, 43, 44, 45, 50}) enseignant[i] = 1;
        for (int i : c.droits) enseignant[i] = 1;
        ASSERT_TRUE(CreerAutorisationProfesseur(c.profil, horsLigne, enseignant, web));
        // The profile is given before the teacher logs in, so that he connects with the rights of
        // the current case.
        ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy, c.profil));
        ASSERT_TRUE(connexion.ConnecterProfesseur(e.leroy));
        SanctionsSupprimerToutes();
        const uint32_t s = Creer(Modele(e.alice));
        Ouvrir({s});
        TFicheSaisieSanction* f = Fiche();
        EXPECT_EQ(f->CBDuree->isEnabled(), c.saisie);
        EXPECT_EQ(f->BtnDecideur->isHidden(), !c.saisie);
        if (c.saisie) test::SauverImage(PanneauSaisieSanction(), "saisie-sanction-enseignant");
        TaperDureeSaisieSanction(f->CBDuree, "3");
        // The sanction starts with the one day set by Modele: typing 3 changes it when entry is
        // allowed and leaves 1 otherwise.
        EXPECT_FLOAT_EQ(Lue(s).Duree, c.saisie ? 3.0f : 1.0f);
        FermerSaisieSanction();
        // The forms are freed so that the next case gets a window built for the newly connected
        // user.
        LibererFichesOuvertes();
    }
}

// ---- Texts, floating, picture ---------------------------------------------------------------------

TEST_F(FicheSaisieSanctionEssai, LeCommentaireTapeEstGardeALaFermeture) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t a = Creer(Modele(e.alice)), b = Creer(Modele(e.bruno));
    Ouvrir({a, b});
    // The click goes to the viewport, the part of a scrolling text editor that receives the mouse,
    // and puts the focus there before the typing. No Enter follows: closing the window is what has
    // to store the comment in both sanctions.
    QTest::mouseClick(Fiche()->EditCommentaire->viewport(), Qt::LeftButton);
    QTest::keyClicks(Fiche()->EditCommentaire, "Violence verbale");
    QTest::mouseClick(Fiche()->BtnFermer, Qt::LeftButton);
    EXPECT_FALSE(FenetreSanctionOuverte());
    for (uint32_t s : {a, b}) EXPECT_EQ(Lue(s).Commentaire.Texte(), "Violence verbale") << s;
}

TEST_F(FicheSaisieSanctionEssai, LaFenetreFlottanteFermeeRevientAuModeZero) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // The screen passed here is the list of sanctions, for which the panel holding the floating
    // button is shown.
    Ouvrir({Creer(Modele(e.alice))}, kEcranListeSanctions);
    TFicheSaisieSanction* f = Fiche();
    ASSERT_FALSE(f->PanelFixerFiche->isHidden());
    QTest::mouseClick(f->BtnFixerFiche, Qt::LeftButton);
    EXPECT_EQ(ModeFenetreSanction, 2);
    EXPECT_TRUE(f->isVisible());
    // Floating moves the same panel from the host to the form rather than making a second one.
    // Closing the form must give it back to the host, as checked below, so that it can be docked
    // again.
    EXPECT_EQ(PanneauSaisieSanction()->parentWidget(), f);
    EXPECT_EQ(f->GlypheFixer, "BSCV_16");
    EXPECT_TRUE(f->StayOnTop());
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(ModeFenetreSanction, 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(PanneauSaisieSanction()->parentWidget(), hote.get());
    EXPECT_EQ(f->GlypheFixer, "BSC1_16");
}

TEST_F(FicheSaisieSanctionEssai, ImageDUneExclusion) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Sanction m = Modele(e.alice);
    // The end agrees with the duration: 2.5 open days from Monday 5 run into Wednesday 7. The
    // picture therefore shows a period and a count that match.
    m.Duree = 2.5f;
    m.Fin = Q::Jour(7, 10);
    m.Demandeur = noel;
    m.Commentaire.Affecter("Bagarre dans la cour");
    const uint32_t s = Creer(m);
    Ouvrir({s});
    EXPECT_EQ(Fiche()->CBDecideur->currentText().toStdString(), "NOEL Marc");
    EXPECT_EQ(Fiche()->CBDuree->currentText().toStdString(), "2,5");
    test::SauverImage(PanneauSaisieSanction(), "saisie-sanction-administrateur");
}

// ---- On a base on disk -----------------------------------------------------------------------------

class FicheSaisieSanctionDisque : public essai::BaseSurDisque {
protected:
    // Opening a real base replaces these groups of hooks. The guards are members, so they take the
    // values before SetUp runs and put them back after TearDown.
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<TablesPourDonnees> gardeTables{TablesDonnees};
    essai::GardeCrochet<CoquillePourDonnees> gardeCoquilleDonnees{CoquilleDonnees};
    essai::GardeCrochet<RythmeAttente> gardeRythme{RythmeAttenteReseau};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // the new base's year rules and grid would stay for the later tests
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    essai::ConnexionNotes connexion;
    // The host is a plain member and outlives TearDown, which frees the forms first, so no form is
    // left docked in a host that is being destroyed.
    QWidget hote;
    std::vector<std::string> messages;
    LignesSanctionsEcran lignes;

    void SetUp() override {
        PreparerCoquille();
        // Saving and opening a base may ask questions. The answer is OK when the box offers it and
        // Yes otherwise, so each question is accepted and the work goes on.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        // The local interlocutor is installed before the base is created, and TearDown finalises
        // it last, once the base fixture has finished.
        essai::InstallerInterlocuteurLocal();
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        hote.resize(440, 520);
        hote.show();
        DesignerLignesSanctions(&lignes);
    }
    void TearDown() override {
        FermerSaisieSanction();
        LibererFichesOuvertes();
        LibererLignesSanctions();
        DesignerLignesSanctions(nullptr);
        essai::BaseSurDisque::TearDown();
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
};

TEST_F(FicheSaisieSanctionDisque, LaDemiJourneeDeDeuxSanctionsRelue) {
    if (NaturesSanctionNumeros().empty()) NaturesSanctionCreerParDefaut();
    uint32_t nature = 0;
    for (uint32_t n : NaturesSanctionNumeros())
        if (NatureSanctionDonnerGenre(n) == kSanctionExclusionTemporaire) nature = n;
    ASSERT_NE(nature, 0u);
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    // a Monday five weeks into the year
    double jour = std::floor(LireCalendrier().PremierJour) + 35;
    while (JourDeLaSemaine(jour) != 2) jour += 1;
    std::vector<std::pair<uint32_t, uint32_t>> eleves;
    std::vector<uint32_t> sanctions;
    for (const char* nom : {"ARNAUD", "BARBIER"}) {
        ASSERT_TRUE(CreerEleve(nom, "Eva", classe, 39000));
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        eleves.emplace_back(eleve, classe);
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = nature;
        // The Monday less 3 is the Friday before, so the sanction is decided on a weekday before
        // it starts, as in Modele.
        s.Date = jour - 3;
        s.Debut = s.Fin = jour;
        s.Duree = 0.5f;
        ASSERT_TRUE(SanctionCreer(s));
        sanctions.push_back(StockageNumeroRecordCourant(UniteSanctions().Table()));
    }
    ConstruireLignesSanctionsEleves(eleves);
    OuvrirSaisieSanction(1, true, &hote, {kEcranSanctionsEleves, {}, {}});
    EnsembleSaisieSanction selection(sanctions);
    ChargerSaisieSanction(*LigneSanctionDe(sanctions.front()), selection.s, CalculerChampsCommunsSanctions(selection.s));
    TFicheSaisieSanction* f = FicheSaisieSanction();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->PanelRBMAM->isVisibleTo(f->PanelFinPeriode));
    QTest::mouseClick(f->RBAprem, Qt::LeftButton, {}, QPoint(6, f->RBAprem->height() / 2));
    // The window, its forms and the rows are released before the base is closed, as they refer to
    // records of the base that is about to go.
    FermerSaisieSanction();
    LibererFichesOuvertes();
    LibererLignesSanctions();

    // The base is saved, closed and checked as unloaded before it is opened again, so the values
    // read afterwards come from the disk and not from memory.
    EnregistrerBase(0);
    FermerBase();
    ASSERT_FALSE(BaseChargee());
    ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());
    TTableStockage* t = UniteSanctions().Table();
    ASSERT_NE(t, nullptr);
    // The count matters as much as the values: with an empty table the loop would run no check at
    // all, and the test would pass without having read a sanction.
    int lues = 0;
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
        ++lues;
        EXPECT_EQ(SanctionCourante().DemiJourneeDebut, 1);
        EXPECT_FLOAT_EQ(SanctionCourante().Duree, 0.5f);
        EXPECT_EQ(SanctionCourante().Debut, jour);
    }
    EXPECT_EQ(lues, 2);
}

} // namespace
