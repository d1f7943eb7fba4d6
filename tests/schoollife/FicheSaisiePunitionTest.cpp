// The punishment entry window docked in a host over the fixture timetable, driven with the mouse and
// the keyboard by a user logged in: what the layout shows by kind and by shared fields, a change
// written to every selected punishment, the requester chosen through a function of one member, the
// state boxes, an exclusion's hour, the texts stored on leaving and on closing, the supervisor
// chooser, and the user in consultation who changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ListeSelection.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/SelectionPersonnelPunition.h"
#include "print/dialogs/ChoixDate.h"
#include "controls/CorrectionOrthographique.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Owns a LongSet for the length of a scope: the constructor initialises it and adds the given
// record numbers, and the destructor frees it. Copying is deleted because two owners would free
// the same set. The tests that show punishments themselves keep one alive across the calls that
// read its set.
struct EnsembleSaisiePunition {
    LongSet s{};
    explicit EnsembleSaisiePunition(const std::vector<uint32_t>& valeurs) {
        LongSetInitialiser(s);
        for (uint32_t v : valeurs) LongSetAjouter(v, s);
    }
    ~EnsembleSaisiePunition() { LongSetLiberer(s); }
    EnsembleSaisiePunition(const EnsembleSaisiePunition&) = delete;
    EnsembleSaisiePunition& operator=(const EnsembleSaisiePunition&) = delete;
};

// Expected labels go through the same translation keys as the window and are then converted from
// ANSI to QString, so the comparisons hold whatever wording the keys give.
QString TexteCleSaisiePunition(const char* cle) { return vcl::AnsiToQString(TraduireCle(cle)); }

// The item chosen as a user does: the list opened, moved to with the keys, Enter.
void ChoisirDansComboSaisiePunition(QComboBox* combo, int item) {
    combo->setFocus();
    combo->showPopup();
    // The popup has to be laid out before its view is sent keys, hence the events processed here
    // and again after Enter, which lets the change handler finish before the test reads the
    // result.
    QApplication::processEvents();
    QAbstractItemView* vue = combo->view();
    // Home puts the count at item 0 whatever was selected before, so item 3 is Home and three
    // times Down. A rank past the end would stop on the last item, which is why some callers first
    // check that the item was found.
    QTest::keyClick(vue, Qt::Key_Home);
    for (int i = 0; i < item; ++i) QTest::keyClick(vue, Qt::Key_Down);
    QTest::keyClick(vue, Qt::Key_Return);
    QApplication::processEvents();
}

void CocherSaisiePunition(QCheckBox* boite) {
    // QCheckBox reacts to its indicator and its text, not to its whole width, so the click goes 8
    // pixels from the left and half way down, where the indicator stands. A click in the centre of
    // a wide box could fall beside both.
    QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(8, boite->height() / 2));
    QApplication::processEvents();
}

// The state shared by the tests: the login, the message hook with its queued answers, the rows,
// the host widget and the record number taken as reference. Each test logs in, creates its
// punishments, then calls Ouvrir, which builds the rows and docks the window. Values are checked
// twice over, in the window's controls and in the record read back by Lue.
class FicheSaisiePunitionEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    // Text of each message the window raised, in order. Tests compare its size to tell a silent
    // change from one that warned or asked.
    std::vector<std::string> messages;
    std::deque<int> reponses; // the answers given in turn; yes once they run out
    // Handed by address in SetUp as the rows in use, so it has to outlive the window. TearDown
    // withdraws the designation before this member is destroyed.
    LignesPunitionsEcran lignes;
    std::unique_ptr<QWidget> hote;
    // Record number whose row the window's third callback looks up. The callback reads it at each
    // call, so a test that moves the selection must change it before showing the new punishments.
    uint32_t reference = 0;
    // Incremented by the callback the window uses to have the list repainted, which proves that a
    // change reached the list as well.
    int repeints = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        // Seven flags starting on Monday: five open days, then Saturday and Sunday closed. The
        // execution date test relies on it when it picks Saturday 10 October and expects a
        // question.
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        // Stands in for the message box, so no modal dialog waits for a click. It keeps the text
        // and takes the next answer from the queue: with {mrNo} queued the first question gets no,
        // and a second one would get yes. Capturing the fixture ties the lambda to its lifetime.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            if (reponses.empty()) return int(vcl::mrYes);
            const int r = reponses.front();
            reponses.pop_front();
            return r;
        };
        // Default lists are created when there are none yet. Modele looks its nature up by kind,
        // and the tests pick places and functions by rank in the combos, so these lists must be
        // filled before a punishment is created or the window opened.
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
        if (FonctionsCompter() == 0) CreerFonctionsParDefaut();
        DesignerLignesPunitions(&lignes);
    }
    void TearDown() override {
        // The order matters. The window goes first, while its host and its rows still exist: the
        // docked panel is a child of the host, and Qt deletes children with their parent. The rows
        // come next, then their designation, and the base last. A test may already have closed the
        // window, so this call also runs with none open.
        FermerFicheSaisiePunition();
        LibererFichesOuvertes();
        hote.reset();
        LibererLignesPunitions();
        DesignerLignesPunitions(nullptr);
        EssaiEmploiDuTemps::TearDown();
    }

    // Creates the record and returns its number, read at once because creation leaves the new
    // record current in the table. With deriver set, the subject and the requesting teacher come
    // from the course the pupil is excluded from, as the exclusion tests check. EXPECT is used
    // since ASSERT cannot stand in a function that returns a value.
    static uint32_t Creer(const Punition& r, bool deriver = false) {
        EXPECT_TRUE(PunitionCreer(r, deriver));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
    // A punishment of the kind's nature for the pupil, asked on Monday 5 October.
    static Punition Modele(uint32_t eleve, uint8_t genre) {
        Punition r;
        // Every field is cleared first, so whatever a test does not set, such as the state, the
        // place or the requester, starts from the same blank record.
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = Q::Jour(5, 10);
        // Minutes for a detention, which the window shows as item 1 of its durations. For an
        // exclusion the same field counts places in the day, so those tests replace it with 1.
        r.Duree = 60;
        return r;
    }
    static uint32_t Fonction_(const char* nom) {
        // Finding and creating both leave the function current, so the record number read below
        // fits either path. Asking twice for the same name gives the same function.
        if (!FonctionsTrouverParNom(nom)) {
            EXPECT_TRUE(CreerFonction(nom, true));
        }
        return StockageNumeroRecordCourant(UniteFonctions().Table());
    }
    static uint32_t Agent_(const char* nom, uint32_t fonction) {
        // The function is set on the current agent, the one just created, so nothing may move the
        // table between these two lines. All agents share the first name Marc, which is why the
        // combos are expected to show texts such as "GARNIER Marc".
        EXPECT_TRUE(CreerAgent(nom, "Marc"));
        EXPECT_TRUE(ModifierFonctionAgent(fonction));
        return StockageNumeroRecordCourant(UniteAgents().Table());
    }
    // Reads the stored record again rather than any copy held by the window or the rows. A number
    // that cannot be read gives a default Punition instead of a failure.
    static Punition Lue(uint32_t n) { return LireEnregistrement<Punition>(n).value_or(Punition{}); }

    // Asked again after each reopening, because closing destroys the window. A pointer kept in a
    // local variable is good until the next close.
    TFicheSaisiePunition* Fiche() const { return FicheSaisiePunition(); }

    // The rows of every pupil, the window docked in a shown host, given those punishments (the
    // lowest the reference) and the fields they share.
    void Ouvrir(const std::vector<uint32_t>& punitions) {
        // The rows are rebuilt at each call, so punishments must be created before Ouvrir to have
        // a row. The three pupils are listed with their classes, two in one class and one in the
        // other.
        ConstruireLignesPunitionsEleves({{e.alice, e.sixieme}, {e.bruno, e.cinquieme}, {e.clara, e.sixieme}});
        // The host is built once per test and reused when the window is reopened for the next
        // case.
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(440, 640);
            hote->show();
            // Qt gives the keyboard focus to widgets of the active window. The tests on typed
            // texts depend on fields gaining and losing that focus.
            QApplication::setActiveWindow(hote.get());
        }
        CreerFicheSaisiePunition(1, true, hote.get(),
                                 {kListePunitions, [this] { ++repeints; },
                                  [this](LignePunition& l) {
                                      // The row is copied out when the reference has one;
                                      // otherwise the caller's row stays as it was and false is
                                      // returned.
                                      const auto o = LignePunitionDe(reference);
                                      if (o) l = *o;
                                      return o.has_value();
                                  }});
        // A failed ASSERT leaves Ouvrir but not the test that called it, so the test's next use of
        // Fiche() still runs.
        ASSERT_NE(Fiche(), nullptr);
        EnsembleSaisiePunition selection(punitions);
        // The set is indexed from 1, and its first element is the lowest number. With punishments
        // 4 and 7 selected, the reference is 4.
        reference = selection.s[1];
        const auto ligne = LignePunitionDe(reference);
        ASSERT_TRUE(ligne.has_value());
        // The window gets three things that must agree: the reference row, the whole selection
        // that changes are written to, and the mask of fields whose values are the same throughout
        // the selection.
        AfficherSaisiePunitions(*ligne, selection.s, CalculerChampsCommunsPunitions(selection.s));
        QApplication::processEvents();
    }
};

// ---- Layout ---------------------------------------------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, LePanneauNApparaitQueSiLaNatureEstCommune) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // Crosses the two things the layout depends on: whether the kind is shared, which shows or
    // hides the panel, and whether the pupil is shared, which decides the title.
    struct Cas {
        const char* nom;
        std::vector<uint8_t> genres;
        bool memeEleve; // every punishment ALICE's, else ALICE's then BRUNO's
        bool visible;
    } cas[] = {
        {"one detention", {kGenrePunitionRetenue}, true, true},
        {"two detentions of two pupils", {kGenrePunitionRetenue, kGenrePunitionRetenue}, false, true},
        {"two detentions of one pupil", {kGenrePunitionRetenue, kGenrePunitionRetenue}, true, true},
        {"a detention and a community work", {kGenrePunitionRetenue, kGenrePunitionTIG}, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Starting from an empty table keeps the previous case's punishments out of the rows and
        // out of the selection.
        PunitionsSupprimerToutes();
        std::vector<uint32_t> p;
        // Two pupils are provided, so a case can hold two kinds at most. With memeEleve both
        // entries are ALICE.
        const uint32_t eleves[] = {e.alice, c.memeEleve ? e.alice : e.bruno};
        for (size_t i = 0; i < c.genres.size(); ++i) p.push_back(Creer(Modele(eleves[i], c.genres[i])));
        Ouvrir(p);
        ASSERT_NE(PanneauSaisiePunition(), nullptr);
        // isHidden tells whether the panel itself was hidden, whereas isVisible would also depend
        // on its parents being shown. The parent is checked in every case, since a hidden panel
        // still belongs to the host.
        EXPECT_EQ(!PanneauSaisiePunition()->isHidden(), c.visible);
        EXPECT_EQ(PanneauSaisiePunition()->parentWidget(), hote.get());
        if (c.visible) {
            // one pupil is named with his class, however many punishments; several are "the selected pupils"
            const QString titre = Fiche()->LabelTitre->text();
            EXPECT_EQ(titre.contains(TexteCleSaisiePunition("EcnAffSaisiePunitionElevesSelectionnes")), !c.memeEleve);
            EXPECT_EQ(titre.contains("ALICE"), c.memeEleve);
        }
        FermerFicheSaisiePunition();
    }
}

TEST_F(FicheSaisiePunitionEssai, CeQueMontreChaqueGenre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // One row per kind. The exclusion has no text for "done" because its realisation and
    // validation panels are hidden; the labels are compared just for the kinds that show them, so
    // the null pointer is never read.
    struct Cas {
        uint8_t genre;
        const char* libelleDate;
        const char* effectuee;
        bool heureLieuSurveillant;
        bool realisationEtEtat;
        bool dureeExclusion;
    } cas[] = {
        {kGenrePunitionExclusion, "EcnSaisiePunitionDate", nullptr, false, false, true},
        {kGenrePunitionRetenue, "EcnSaisiePunitionDate", "EcnSaisiePunitionEffectuee", true, true, false},
        {kGenrePunitionTIG, "EcnSaisiePunitionDate", "EcnSaisiePunitionEffectue", true, true, false},
        {kGenrePunitionDevoir, "EcnSaisiePunitionDateRetour", "EcnSaisiePunitionEffectue", false, true, false},
        {kGenrePunitionAutre, "EcnSaisiePunitionDate", "EcnSaisiePunitionEffectuee", true, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.genre));
        PunitionsSupprimerToutes();
        Punition r = Modele(e.alice, c.genre);
        // An exclusion is placed in the timetable rather than given a length in minutes.
        // ConvertirDateEnPlace gives the day's first place, 8h, so adding 1 means 9h, and a
        // duration of 1 covers that single place. The true passed to Creer then derives the rest
        // from the course.
        if (c.genre == kGenrePunitionExclusion) {
            r.DateDemande = Q::Jour(6, 10);
            r.PlaceExclusion = int32_t(ConvertirDateEnPlace(r.DateDemande) + 1);
            r.Duree = 1;
        }
        Ouvrir({Creer(r, c.genre == kGenrePunitionExclusion)});
        TFicheSaisiePunition* f = Fiche();
        EXPECT_EQ(!f->PanelRealisation->isHidden(), c.realisationEtEtat);
        EXPECT_EQ(!f->PanelValidation->isHidden(), c.realisationEtEtat);
        EXPECT_EQ(!f->PanelDureeExclusion->isHidden(), c.dureeExclusion);
        EXPECT_TRUE(f->PanelPublipostage->isHidden());
        // Guards the texts: for the exclusion these labels stay hidden and its expected text for
        // "done" is null.
        if (c.realisationEtEtat) {
            EXPECT_EQ(f->LabelDateExecution->text(), TexteCleSaisiePunition(c.libelleDate));
            EXPECT_EQ(f->RBEffectuee->text(), TexteCleSaisiePunition(c.effectuee));
            for (QWidget* w : std::initializer_list<QWidget*>{f->CBHeure, f->CBLieu, f->CBFonctionSurveillant, f->CBSurveillant})
                EXPECT_EQ(!w->isHidden(), c.heureLieuSurveillant) << w->objectName().toStdString();
        }
        // the homework due back has no duration: the reason takes its row
        EXPECT_EQ(!f->CBDuree->isHidden(), c.genre != kGenrePunitionDevoir);
        // The same combo serves two purposes: for an exclusion it lists the hours of the day, with
        // the length moved to CBDureeExclusion, so its label has to change with the kind.
        EXPECT_EQ(f->LabelDuree->text(),
                  TexteCleSaisiePunition(c.genre == kGenrePunitionExclusion ? "EcnSaisiePunitionHeure" : "EcnSaisiePunitionDuree"));
        if (c.genre == kGenrePunitionDevoir) test::SauverImage(PanneauSaisiePunition(), "saisie-punition-devoir-administrateur");
        FermerFicheSaisiePunition();
    }
}

// What the window shows of each field, shared by both punishments or not: the dates with their
// leading blanks, "xxx" for dates that differ, no item for combos that differ, the texts of the last
// punishment (the highest record number) whatever they share.
TEST_F(FicheSaisiePunitionEssai, LesValeursCommunesOuNon) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // The shared row expects item 1 for the duration, 60 minutes, and item 1 for the hour, place
    // 2. In the other row -1 means that nothing is selected in a combo, which is distinct from
    // item 0, an actual choice.
    struct Cas {
        const char* nom;
        bool communes;
        QString dateDemande, dateExecution, dateFaite;
        int duree, heure;
        bool effectuee;
        const char* commentaire;
    } cas[] = {
        {"shared", true, " " + QString::fromStdString(DateEnTexteCourt(TDateTime(Q::Jour(5, 10)))),
         " " + QString::fromStdString(DateEnTexteCourt(TDateTime(Q::Jour(7, 10)))),
         "  " + QString::fromStdString(DateEnTexteCourt(TDateTime(Q::Jour(7, 10)))), 1, 1, true, "vu"},
        {"different", false, " xxx", "xxx", "", -1, -1, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PunitionsSupprimerToutes();
        Punition a = Modele(e.alice, kGenrePunitionRetenue);
        a.DateExecution = a.DateReport = Q::Jour(7, 10);
        a.PlaceExecution = 2;
        a.Etat = 1;
        a.Commentaire.Affecter("vu");
        a.CommentaireDemande.Affecter("premier");
        // Copied after the common fields are filled, so in the shared case the two differ by the
        // pupil, the task and the circumstances alone. The values that must differ are then
        // changed one by one for the second case.
        Punition b = a;
        b.Eleve = e.bruno;
        b.CommentaireDemande.Affecter("dernier");
        b.Circonstance.Affecter("en cours");
        if (!c.communes) {
            b.DateDemande = Q::Jour(6, 10);
            b.DateExecution = b.DateReport = Q::Jour(8, 10);
            b.Duree = 90;
            b.PlaceExecution = 3;
            // State 2 is "not done" against 1, "done", for the first punishment. With no common
            // state neither box is checked, and the date done is disabled as well.
            b.Etat = 2;
            b.DateReport = 0;
            b.Commentaire.Affecter("autre");
        }
        // A braced list is evaluated from left to right, so b is created last and gets the higher
        // record number. That is what makes its "dernier" and "en cours" the texts shown.
        Ouvrir({Creer(a), Creer(b)});
        TFicheSaisiePunition* f = Fiche();
        EXPECT_EQ(f->DTDateDemande->text(), c.dateDemande);
        EXPECT_EQ(f->DTDateExecution->text(), c.dateExecution);
        EXPECT_EQ(f->DTDateEffective->text(), c.dateFaite);
        EXPECT_EQ(f->CBDuree->currentIndex(), c.duree);
        EXPECT_EQ(f->CBHeure->currentIndex(), c.heure);
        EXPECT_EQ(f->RBEffectuee->isChecked(), c.effectuee);
        EXPECT_FALSE(f->RBNonEffectuee->isChecked());
        EXPECT_EQ(f->DTDateEffective->isEnabled(), c.effectuee);
        // The comment follows the sharing rule, "vu" when both hold it and empty when they differ.
        // The task and the circumstances show the last punishment's text in either case.
        EXPECT_EQ(f->EditCommentaire->Texte(), c.commentaire);
        EXPECT_EQ(f->EditCommentaireDemande->Texte(), "dernier");
        EXPECT_EQ(f->EditCirconstance->Texte(), "en cours");
        FermerFicheSaisiePunition();
    }
}

// ---- Changes written to every selected punishment -------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, UneFonctionDUnSeulMembreDonneSonDemandeurATous) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t intendance = Fonction_("Intendance");
    const uint32_t garnier = Agent_("GARNIER", intendance);
    const uint32_t vieScolaire = Fonction_("Vie scolaire essai");
    const uint32_t petit = Agent_("PETIT", vieScolaire);
    Agent_("RENAUD", vieScolaire);
    Punition a = Modele(e.alice, kGenrePunitionRetenue);
    // One punishment is requested by a teacher and the other by an agent, so the test also covers
    // the passage from one sort of requester to the other.
    a.ProfesseurDemandeur = e.leroy;
    Punition b = Modele(e.bruno, kGenrePunitionRetenue);
    b.AgentDemandeur = petit;
    const uint32_t pa = Creer(a), pb = Creer(b);
    Ouvrir({pa, pb});
    TFicheSaisiePunition* f = Fiche();
    // different requesters: nobody shown, nor a function
    EXPECT_EQ(f->CBFonctionDemandeur->currentIndex(), 0);
    EXPECT_EQ(f->CBDemandeur->currentIndex(), 0);

    // The window's Fonctions vector runs parallel to the combo, so the rank of a record number in
    // it is also the item to choose. The same holds for Demandeurs, Lieux and Motifs further down.
    ChoisirDansComboSaisiePunition(f->CBFonctionDemandeur, int(std::find(f->Fonctions.begin(), f->Fonctions.end(), intendance) -
                                                               f->Fonctions.begin()));
    for (uint32_t p : {pa, pb}) {
        SCOPED_TRACE(p);
        // Setting an agent clears the teacher: a requester is one or the other. The first
        // punishment started with LEROY and must end with GARNIER alone, in its record and in its
        // row.
        EXPECT_EQ(Lue(p).AgentDemandeur, garnier);
        EXPECT_EQ(Lue(p).ProfesseurDemandeur, 0u);
        EXPECT_EQ(LignePunitionDe(p)->Demandeur, garnier);
    }
    EXPECT_EQ(f->CBDemandeur->currentText().toStdString(), "GARNIER Marc");
    EXPECT_EQ(f->Ligne.Demandeur, garnier);
    EXPECT_GT(repeints, 0);

    // a function of two members leaves the person to choose: nobody meanwhile
    ChoisirDansComboSaisiePunition(f->CBFonctionDemandeur, int(std::find(f->Fonctions.begin(), f->Fonctions.end(), vieScolaire) -
                                                               f->Fonctions.begin()));
    // The former requester is removed at once, not when the next person is picked; otherwise
    // GARNIER would remain under a function he does not belong to.
    for (uint32_t p : {pa, pb}) EXPECT_EQ(Lue(p).AgentDemandeur, 0u) << p;
    // The empty item, then PETIT and RENAUD. Demandeurs[0] stands for nobody, so PETIT is item 1
    // or 2 depending on where the list puts him.
    ASSERT_EQ(f->CBDemandeur->count(), 3);
    ChoisirDansComboSaisiePunition(f->CBDemandeur, 1 + (f->Demandeurs[1] == petit ? 0 : 1));
    for (uint32_t p : {pa, pb}) EXPECT_EQ(Lue(p).AgentDemandeur, petit) << p;
}

// The teachers' function lists the teachers still there, by name, neither the base's empty teacher
// nor one kept only in the history; another function its members by name.
TEST_F(FicheSaisiePunitionEssai, LesPersonnesDUneFonction) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // the empty teacher every base holds
    ASSERT_TRUE(CreerProfesseur("", ""));
    const uint32_t intendance = Fonction_("Intendance");
    Agent_("ZOLA", intendance);
    Agent_("ARNAUD", intendance);
    {
        // MARTIN is made current because the history flag is set on the current teacher. The saved
        // position is held for this block alone.
        TPositionSauvee profs(UniteProfesseurs().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), e.martin));
        ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(true));
    }
    Ouvrir({Creer(Modele(e.alice, kGenrePunitionRetenue))});
    TFicheSaisiePunition* f = Fiche();
    // Takes every text of a combo, the empty first item included, so a whole list can be compared
    // in one expectation.
    auto items = [](QComboBox* c) {
        std::vector<std::string> v;
        for (int i = 0; i < c->count(); ++i) v.push_back(c->itemText(i).toStdString());
        return v;
    };
    auto rang = [f](uint32_t fonction) { return int(std::find(f->Fonctions.begin(), f->Fonctions.end(), fonction) - f->Fonctions.begin()); };
    ChoisirDansComboSaisiePunition(f->CBFonctionSurveillant, rang(RecupererFonctionProfesseur()));
    const std::vector<std::string> professeurs = items(f->CBSurveillant);
    ASSERT_FALSE(professeurs.empty());
    EXPECT_EQ(professeurs[0], "");
    // The sort is checked from the second item on, the first being the empty choice.
    EXPECT_TRUE(std::is_sorted(professeurs.begin() + 1, professeurs.end()));
    for (size_t i = 1; i < professeurs.size(); ++i) {
        // A name is shown as surname, space, first name, so the teacher with both parts empty
        // would appear as a single space. Testing for an empty text alone would let him through.
        EXPECT_FALSE(professeurs[i].empty() || professeurs[i] == " ") << i;
        EXPECT_EQ(professeurs[i].rfind("MARTIN", 0), std::string::npos) << professeurs[i];
    }
    // DUPONT must be found, so the absence of MARTIN cannot be explained by a list that holds no
    // teachers at all.
    EXPECT_NE(std::find_if(professeurs.begin(), professeurs.end(), [](const std::string& n) { return n.rfind("DUPONT", 0) == 0; }),
              professeurs.end());
    EXPECT_EQ(f->CBSurveillant->currentIndex(), 0);

    ChoisirDansComboSaisiePunition(f->CBFonctionSurveillant, rang(intendance));
    // ZOLA was created before ARNAUD, so this order comes from sorting by name and not from the
    // order of the records.
    EXPECT_EQ(items(f->CBSurveillant), (std::vector<std::string>{"", "ARNAUD Marc", "ZOLA Marc"}));
}

TEST_F(FicheSaisiePunitionEssai, LaDureeLeLieuEtLHeureVontAChaquePunition) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Punition a = Modele(e.alice, kGenrePunitionRetenue), b = Modele(e.bruno, kGenrePunitionRetenue);
    // Both detentions fall on the same day, and neither has an hour yet; the hour chosen below
    // completes that date for each of them.
    a.DateExecution = b.DateExecution = Q::Jour(7, 10);
    const uint32_t pa = Creer(a), pb = Creer(b);
    Ouvrir({pa, pb});
    TFicheSaisiePunition* f = Fiche();
    EXPECT_EQ(f->CBDuree->currentIndex(), 1); // 60 minutes

    ChoisirDansComboSaisiePunition(f->CBDuree, 3);
    ChoisirDansComboSaisiePunition(f->CBLieu, 2);
    ChoisirDansComboSaisiePunition(f->CBHeure, 1);
    for (uint32_t p : {pa, pb}) {
        SCOPED_TRACE(p);
        // Item 3 is 120 minutes where item 1 was 60. Hours are stored from 1, so item 1 of the
        // hour combo gives place 2, and the row carries the same number.
        EXPECT_EQ(Lue(p).Duree, 120);
        EXPECT_EQ(Lue(p).Lieu, f->Lieux[2]);
        EXPECT_EQ(Lue(p).PlaceExecution, 2);
        EXPECT_EQ(LignePunitionDe(p)->Heure, 2u);
    }
    EXPECT_TRUE(messages.empty());

    // a third detention of ALICE that Wednesday at 10h: the same hour is refused for her alone
    Punition c = Modele(e.alice, kGenrePunitionRetenue);
    c.DateExecution = Q::Jour(7, 10);
    // Place 3 is item 2 of the hour combo, the one chosen next. It is held by ALICE and not by
    // BRUNO, so the change clashes for one of the two selected punishments.
    c.PlaceExecution = 3;
    const uint32_t pc = Creer(c);
    (void)pc;
    ChoisirDansComboSaisiePunition(f->CBHeure, 2);
    EXPECT_EQ(Lue(pa).PlaceExecution, 2);
    EXPECT_EQ(Lue(pb).PlaceExecution, 3);
    EXPECT_EQ(messages.size(), 1u);
    // ALICE stays at place 2 while BRUNO moves to 3, so the hour is no longer shared and its bit
    // must leave the mask, even though a single choice was made for both.
    EXPECT_EQ(f->Champs & kCommunHeure, 0u);
}

TEST_F(FicheSaisiePunitionEssai, LesCasesDEtat) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Punition r = Modele(e.alice, kGenrePunitionRetenue);
    r.DateExecution = Q::Jour(7, 10);
    // Starts as done on 7 October, with the date done equal to the execution date, so the first
    // click has both a state and a date to clear.
    r.Etat = 1;
    r.DateReport = Q::Jour(7, 10);
    const uint32_t p = Creer(r);
    Ouvrir({p});
    TFicheSaisiePunition* f = Fiche();
    ASSERT_TRUE(f->RBEffectuee->isChecked());
    EXPECT_TRUE(f->DTDateEffective->isEnabled());
    // The clicks follow one another on the same punishment, each starting from the state left by
    // the one before: 1 at first, then 2, 0, 1 and 0. Changing their order changes what each one
    // proves.
    struct Clic {
        const char* nom;
        QCheckBox* TFicheSaisiePunition::*boite;
        uint8_t etat;
        double dateFaite;
        bool effectuee, nonEffectuee;
    } clics[] = {
        {"not done clears the date done", &TFicheSaisiePunition::RBNonEffectuee, 2, 0, false, true},
        {"not done unchecked: no state", &TFicheSaisiePunition::RBNonEffectuee, 0, 0, false, false},
        {"done takes the execution date", &TFicheSaisiePunition::RBEffectuee, 1, Q::Jour(7, 10), true, false},
        {"done unchecked: no state", &TFicheSaisiePunition::RBEffectuee, 0, 0, false, false},
    };
    for (const Clic& c : clics) {
        SCOPED_TRACE(c.nom);
        // The box is reached through a pointer to member, so one loop serves both. Clicking the
        // checked box takes the state back to 0, and clicking the other one replaces the state;
        // the two are never checked together.
        CocherSaisiePunition(f->*c.boite);
        EXPECT_EQ(Lue(p).Etat, c.etat);
        EXPECT_EQ(Lue(p).DateReport, c.dateFaite);
        EXPECT_EQ(f->RBEffectuee->isChecked(), c.effectuee);
        EXPECT_EQ(f->RBNonEffectuee->isChecked(), c.nonEffectuee);
        EXPECT_EQ(f->DTDateEffective->isEnabled(), c.etat == 1);
        EXPECT_EQ(LignePunitionDe(p)->Etat, c.etat);
    }
}

TEST_F(FicheSaisiePunitionEssai, LHeureDUneExclusionRecalculeLeCoursEtLesDurees) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // ALICE excluded on Tuesday 6 October at 9h, from the maths of DUPONT (one place)
    Punition r = Modele(e.alice, kGenrePunitionExclusion);
    r.DateDemande = Q::Jour(6, 10);
    // First place of Tuesday plus 1, that is 9h, where the sixth form class has its maths course.
    r.PlaceExclusion = int32_t(ConvertirDateEnPlace(r.DateDemande) + 1);
    r.Duree = 1;
    const uint32_t p = Creer(r, true);
    ASSERT_EQ(Lue(p).Matiere, e.maths);
    Ouvrir({p});
    TFicheSaisiePunition* f = Fiche();
    // For an exclusion this combo holds the hour, and item 1 is 9h. The course there covers one
    // place, hence a single duration on offer.
    EXPECT_EQ(f->CBDuree->currentIndex(), 1);
    EXPECT_EQ(f->CBDureeExclusion->count(), 1);
    EXPECT_FALSE(f->DTDateDemande->isEnabled()); // an exclusion keeps the day of its course
    const std::string maths = "(" + LignePunitionDe(p)->LibelleMatiere.Texte() + ")";
    // The title must show the subject before the cases start; otherwise the expectations that it
    // has gone would hold for a title that never had it.
    ASSERT_NE(f->LabelTitre->text().toStdString().find(maths), std::string::npos);
    struct Cas {
        const char* nom;
        // Serves both as the combo item and as the offset from the day's first place: 2 selects
        // 10h and stores the first place plus 2.
        int heure;
        uint32_t matiere; // no course there: no subject, the title without one
        uint32_t cours;
        // Number of durations offered. From 10h two places remain in the day, so two. From 8h the
        // maths at 9h stops the exclusion after one place. At 9h the course itself lasts one
        // place.
        int durees;
    } cas[] = {
        {"10h: no course, none after that day", 2, 0, 0, 2},
        {"8h: no course, the maths next", 0, 0, 0, 1},
        {"9h: the maths", 1, e.maths, e.mardi, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The first two hours have no course, so the return to 9h also proves that the subject,
        // the course and the title are found again, not merely kept.
        ChoisirDansComboSaisiePunition(f->CBDuree, c.heure);
        EXPECT_EQ(Lue(p).PlaceExclusion, int32_t(ConvertirDateEnPlace(Q::Jour(6, 10))) + c.heure);
        EXPECT_EQ(Lue(p).Matiere, c.matiere);
        EXPECT_EQ(f->LabelTitre->text().toStdString().find(maths) != std::string::npos, c.matiere != 0)
            << f->LabelTitre->text().toStdString();
        EXPECT_EQ(LignePunitionDe(p)->CoursExclusion, c.cours);
        EXPECT_EQ(f->CBDureeExclusion->count(), c.durees);
        EXPECT_EQ(f->CBDuree->currentIndex(), c.heure);
    }
    test::SauverImage(PanneauSaisiePunition(), "saisie-punition-exclusion-administrateur");

    // at 10h two places are left in the day: the second one chosen
    ChoisirDansComboSaisiePunition(f->CBDuree, 2);
    ChoisirDansComboSaisiePunition(f->CBDureeExclusion, 1);
    EXPECT_EQ(Lue(p).Duree, 2);

    // two exclusions have no common list of durations
    Punition autre = r;
    autre.Eleve = e.clara;
    // CLARA gets the same day and hour as ALICE, so what disables the list below is the number of
    // exclusions and not a difference in their hours.
    const uint32_t q = Creer(autre, true);
    FermerFicheSaisiePunition();
    Ouvrir({p, q});
    EXPECT_FALSE(Fiche()->CBDureeExclusion->isEnabled());
    EXPECT_EQ(Fiche()->CBDureeExclusion->count(), 0);
}

// An exclusion's requesting teacher: the course's own when it is derived; choosing another teacher
// takes the subject away, choosing the course's teacher gives it back.
TEST_F(FicheSaisiePunitionEssai, LeDemandeurDUneExclusionEtSaMatiere) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // the empty teacher every base holds
    ASSERT_TRUE(CreerProfesseur("", ""));
    Punition r = Modele(e.alice, kGenrePunitionExclusion);
    r.DateDemande = Q::Jour(6, 10);
    r.PlaceExclusion = int32_t(ConvertirDateEnPlace(r.DateDemande) + 1);
    r.Duree = 1;
    const uint32_t p = Creer(r, true);
    EXPECT_EQ(Lue(p).ProfesseurDemandeur, e.dupont) << "the teacher of the maths ALICE is excluded from";
    // MARTIN teaches that maths beside DUPONT
    ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), e.mardi));
    ASSERT_TRUE(AjouterProfesseursAuCours({e.martin}));
    ASSERT_EQ(Lue(p).Matiere, e.maths);
    Ouvrir({p});
    TFicheSaisiePunition* f = Fiche();
    // A combo without a selection returns -1, which would become a huge index once converted to
    // size_t; max brings it back to 0. The requester list holds teachers as long as the function
    // selected is theirs.
    ASSERT_EQ(f->Fonctions[size_t(std::max(f->CBFonctionDemandeur->currentIndex(), 0))], RecupererFonctionProfesseur());
    // LEROY comes first so that the subject is lost, which lets DUPONT show that it is given back.
    // MARTIN then checks that any teacher of the course counts, not just its first.
    struct Cas {
        const char* nom;
        uint32_t professeur;
        uint32_t matiere;
    } cas[] = {
        {"another teacher: no subject", e.leroy, 0},
        {"the course's teacher: the maths", e.dupont, e.maths},
        {"its second teacher: the maths", e.martin, e.maths},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const int item = int(std::find(f->Demandeurs.begin(), f->Demandeurs.end(), c.professeur) - f->Demandeurs.begin());
        // A teacher absent from the list would give the list's size as rank; the check stops there
        // rather than letting the keys settle on the last item.
        ASSERT_LT(item, int(f->Demandeurs.size()));
        ChoisirDansComboSaisiePunition(f->CBDemandeur, item);
        EXPECT_EQ(Lue(p).ProfesseurDemandeur, c.professeur);
        EXPECT_EQ(Lue(p).Matiere, c.matiere);
    }
}

// ---- Texts ---------------------------------------------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, UnTexteTapeEstGardeALaFermeture) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // Pairs each text field of the window with the record field it must reach, both as pointers to
    // members. The last two columns say how the text is left: close button, Enter, or the window
    // closed from the code with the field still focused.
    struct Cas {
        const char* nom;
        TTexteRicheCorrige* TFicheSaisiePunition::*zone;
        ShortString<255> Punition::*champ;
        bool parLeBouton;
        bool parEntree = false;
    } cas[] = {
        {"task, window closed", &TFicheSaisiePunition::EditCommentaireDemande, &Punition::CommentaireDemande, false},
        {"circumstances, close button", &TFicheSaisiePunition::EditCirconstance, &Punition::Circonstance, true},
        {"comment, window closed", &TFicheSaisiePunition::EditCommentaire, &Punition::Commentaire, false},
        {"comment, Enter", &TFicheSaisiePunition::EditCommentaire, &Punition::Commentaire, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PunitionsSupprimerToutes();
        const uint32_t pa = Creer(Modele(e.alice, kGenrePunitionRetenue)), pb = Creer(Modele(e.bruno, kGenrePunitionRetenue));
        Ouvrir({pa, pb});
        TTexteRicheCorrige* zone = Fiche()->*c.zone;
        // A scrolling text widget receives the mouse on its viewport, so that is where the click
        // must go to give it the focus.
        QTest::mouseClick(zone->viewport(), Qt::LeftButton);
        QTest::keyClicks(zone, "Copier le reglement");
        if (c.parEntree) {
            // Enter stores the text straight away and releases the focus, which is why the record
            // is read here, before the window is closed.
            QTest::keyClick(zone, Qt::Key_Return);
            EXPECT_EQ((Lue(pa).*c.champ).Texte(), "Copier le reglement");
            EXPECT_FALSE(zone->hasFocus());
        }
        if (c.parLeBouton)
            QTest::mouseClick(Fiche()->BtnFermer, Qt::LeftButton);
        else
            FermerFicheSaisiePunition();
        // Closing by the button and closing from the code must both destroy the window, after the
        // pending text has been written to each punishment.
        EXPECT_FALSE(FicheSaisiePunitionCreee());
        for (uint32_t p : {pa, pb}) EXPECT_EQ((Lue(p).*c.champ).Texte(), "Copier le reglement") << p;
    }
}

TEST_F(FicheSaisiePunitionEssai, UnTexteQuOnTraverseSansTaperResteCeluiDeChacun) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Punition a = Modele(e.alice, kGenrePunitionRetenue), b = Modele(e.bruno, kGenrePunitionRetenue);
    // The field shows one text, that of the last punishment, "Exercices". If leaving it untouched
    // wrote what it shows, ALICE's "Lignes" would be overwritten.
    a.CommentaireDemande.Affecter("Lignes");
    b.CommentaireDemande.Affecter("Exercices");
    const uint32_t pa = Creer(a), pb = Creer(b);
    Ouvrir({pa, pb});
    // The first click enters the task and the second leaves it for the circumstances, which the
    // closing then leaves in turn. None of these passages may count as a change.
    QTest::mouseClick(Fiche()->EditCommentaireDemande->viewport(), Qt::LeftButton);
    QTest::mouseClick(Fiche()->EditCirconstance->viewport(), Qt::LeftButton);
    FermerFicheSaisiePunition();
    EXPECT_EQ(Lue(pa).CommentaireDemande.Texte(), "Lignes");
    EXPECT_EQ(Lue(pb).CommentaireDemande.Texte(), "Exercices");
}

TEST_F(FicheSaisiePunitionEssai, UnTexteTapeVaALaSelectionQuiLAvu) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t pa = Creer(Modele(e.alice, kGenrePunitionRetenue)), pb = Creer(Modele(e.bruno, kGenrePunitionRetenue));
    Ouvrir({pa});
    QTest::mouseClick(Fiche()->EditCommentaireDemande->viewport(), Qt::LeftButton);
    QTest::keyClicks(Fiche()->EditCommentaireDemande, "Lignes");
    // the list's selection moves on while the field still has the focus
    reference = pb;
    EnsembleSaisiePunition autre({pb});
    // The typed text has not been stored yet when the new selection arrives. It belongs to the
    // punishment displayed while it was typed, so it must reach ALICE's record and not follow the
    // window to BRUNO's.
    AfficherSaisiePunitions(*LignePunitionDe(pb), autre.s, CalculerChampsCommunsPunitions(autre.s));
    // Taking the focus away fires the field's exit with the new selection in place, the moment
    // when a late write would go to the wrong punishment.
    Fiche()->CBDuree->setFocus();
    QApplication::processEvents();
    FermerFicheSaisiePunition();
    EXPECT_EQ(Lue(pa).CommentaireDemande.Texte(), "Lignes");
    EXPECT_EQ(Lue(pb).CommentaireDemande.Texte(), "");
}

// ---- The supervisor chooser, bound to no control ----------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, LeChoixDuSurveillantVaAChaquePunition) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t intendance = Fonction_("Intendance");
    const uint32_t garnier = Agent_("GARNIER", intendance);
    const uint32_t pa = Creer(Modele(e.alice, kGenrePunitionRetenue)), pb = Creer(Modele(e.bruno, kGenrePunitionRetenue));
    Ouvrir({pa, pb});
    // The chooser is modal and holds the call below until it is closed, so its answers are
    // scheduled beforehand and run from the dialog's own event loop, 50 ms later.
    QTimer::singleShot(50, [&] {
        TFicheSelectionAgent* d = FicheSelectionAgent;
        ASSERT_NE(d, nullptr);
        d->SelectionnerFonction(intendance);
        d->SelectionnerPersonne(garnier);
        QTest::mouseClick(d->BtnValider, Qt::LeftButton);
    });
    // Called directly since no control triggers it. The lambda's local captures stay valid because
    // the call returns after the dialog is closed.
    Fiche()->BtnSurveillantClick();
    for (uint32_t p : {pa, pb}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Lue(p).AgentSurveillant, garnier);
        // As with the requester, an agent as supervisor excludes a teacher.
        EXPECT_EQ(Lue(p).ProfesseurSurveillant, 0u);
    }
    EXPECT_EQ(Fiche()->CBSurveillant->currentText().toStdString(), "GARNIER Marc");
}

// ---- The places' dialog ------------------------------------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, LeLieuChoisiDansLeDialogueVaAChaquePunition) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t pa = Creer(Modele(e.alice, kGenrePunitionRetenue)), pb = Creer(Modele(e.bruno, kGenrePunitionRetenue));
    Ouvrir({pa, pb});
    TFicheSaisiePunition* f = Fiche();
    ASSERT_FALSE(f->BtnSalle->isHidden());
    // Item 0 means no place, so at least two real places are needed for the dialog's second row to
    // exist.
    ASSERT_GE(f->Lieux.size(), 3u);
    const uint32_t deuxieme = f->Lieux[2]; // the combo's item 0 is none: the dialog's second place
    // Clicks a row of the dialog's list as the mouse would. Rows are counted from 0 after the
    // fixed heading rows, and the click goes to the middle of the cell: for edges 0 and 100 it
    // lands at 50.
    auto cliquerLigne = [](int row) {
        TVyxStringList* l = FicheListeSelection->ListeSelection->Liste;
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows() + row, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    };
    // Cancelling runs first, while no place is set, so 0 shows that nothing was written. The same
    // row is clicked in both cases, which proves that selecting it is not enough without
    // validating.
    struct Cas {
        const char* nom;
        bool valider;
        uint32_t attendu;
    } cas[] = {
        {"cancelled changes nothing", false, 0},
        {"validated on the second place", true, deuxieme},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        {
            // The responder is declared in its own block before the click, because the click opens
            // the dialog and does not return until it has been answered.
            test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* d) {
                cliquerLigne(1);
                QWidget* bouton = c.valider ? static_cast<QWidget*>(d->BtnValider) : static_cast<QWidget*>(d->BtnAnnuler);
                QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
            });
            QTest::mouseClick(f->BtnSalle, Qt::LeftButton);
        }
        for (uint32_t p : {pa, pb}) EXPECT_EQ(Lue(p).Lieu, c.attendu) << p;
        // Row 1 of the dialog is item 2 of the combo, since the combo alone begins with the empty
        // choice.
        EXPECT_EQ(f->CBLieu->currentIndex(), c.attendu ? 2 : 0);
    }
}

// ---- Who may change ------------------------------------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, EnConsultationRienNeChange) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    Punition r = Modele(e.alice, kGenrePunitionRetenue);
    r.DateExecution = Q::Jour(7, 10);
    r.Etat = 1;
    r.DateReport = Q::Jour(7, 10);
    const uint32_t p = Creer(r);
    // Read back from the base rather than taken from r, so the final comparison sets two stored
    // records side by side.
    const Punition avant = Lue(p);
    Ouvrir({p});
    TFicheSaisiePunition* f = Fiche();
    for (QWidget* w : std::initializer_list<QWidget*>{f->CBDuree, f->CBFonctionDemandeur, f->CBDemandeur, f->CBMotif, f->CBHeure,
                                                      f->CBLieu, f->CBSurveillant, f->RBEffectuee, f->RBNonEffectuee,
                                                      f->EditCommentaireDemande, f->EditCirconstance, f->EditCommentaire})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->BtnMotif->isHidden());
    EXPECT_TRUE(f->BtnSalle->isHidden());
    test::SauverImage(PanneauSaisiePunition(), "saisie-punition-retenue-consultation");

    // the keys and the mouse do nothing, nor the handlers called some other way
    ChoisirDansComboSaisiePunition(f->CBDuree, 4);
    CocherSaisiePunition(f->RBNonEffectuee);
    QTest::keyClicks(f->EditCommentaireDemande, "Rien");
    // A disabled combo still accepts a selection from code, so the handler is called with a value
    // that really differs. The refusal must then come from the handler itself and not from the
    // greyed control.
    f->CBDuree->setCurrentIndex(5);
    f->CBDureeChange();
    f->RBNonEffectuee->setChecked(true);
    f->EtatClick(f->RBNonEffectuee);
    // Marks the task as having a text still to be stored, which closing the window would otherwise
    // write.
    f->TachePendante = true;
    // Nothing is scheduled to answer the chooser here: for this user the call has to return
    // without opening it, or the test would wait on a modal dialog.
    f->BtnSurveillantClick();
    FermerFicheSaisiePunition();
    const Punition apres = Lue(p);
    // Comparing the records byte for byte covers every field at once, including those that no
    // control shows.
    EXPECT_EQ(std::memcmp(&avant, &apres, sizeof(Punition)), 0);
}

// Who may change a detention's duration, each user logged in as a session of his own; a teacher by
// his profile's punishment entry.
TEST_F(FicheSaisiePunitionEssai, LaSaisieSuitLeDroitDeLUtilisateur) {
    // The teacher needs a profile record of his own first, as the loop edits it before each of his
    // two logins.
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy));
    struct Cas {
        const char* nom;
        essai::UtilisateurNotes utilisateur;
        bool profilSaisie;
        bool saisie;
    } cas[] = {
        {"supervisor", essai::Compte(essai::kSuperviseur), false, true},
        {"without the punishments' entry", essai::CompteSans(essai::kRestreint, {Droit::SBPermettreSaisiePunition}), false, false},
        {"teacher whose profile gives punishments", essai::Enseignant(e.leroy), true, true},
        {"teacher whose profile gives none", essai::Enseignant(e.leroy), false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PunitionsSupprimerToutes();
        if (c.utilisateur.Professeur) {
            TTableStockage* t = UniteAutorisationsProf().Table();
            TPositionSauvee profs(UniteProfesseurs().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), c.utilisateur.Professeur));
            // Two moves are needed: to the teacher, whose record gives the number of his
            // authorisations, then to that record, which the modification acts on.
            ASSERT_TRUE(StockageAllerAuRecord(t, ProfesseurCourant().Autorisation));
            AutorisationProfesseur r = AutorisationProfCourante();
            r.ModeEnseignant[32] = 1;
            // The one entry that differs between the two teacher cases; the entry set just above
            // is the same in both, so the difference in what is allowed comes from this value.
            r.ModeEnseignant[33] = c.profilSaisie;
            ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        }
        // Logged in after the profile is written, so that the session opens with it. It is local
        // to the loop and ends with each case, after the windows have been released.
        essai::ConnexionNotes session;
        ASSERT_TRUE(session.Connecter(c.utilisateur));
        Punition r = Modele(e.alice, kGenrePunitionRetenue);
        // LEROY is the requester in every case, so the right of the user is the thing that varies,
        // not whose punishment it is.
        r.ProfesseurDemandeur = e.leroy;
        const uint32_t p = Creer(r);
        Ouvrir({p});
        TFicheSaisiePunition* f = Fiche();
        EXPECT_EQ(f->CBDuree->isEnabled(), c.saisie);
        EXPECT_EQ(!f->BtnSalle->isHidden(), c.saisie);
        EXPECT_EQ(!f->BtnMotif->isHidden(), c.saisie);
        ChoisirDansComboSaisiePunition(f->CBDuree, 3);
        // Item 3 is 120 minutes, and the 60 set by Modele remains when the user may not change it.
        EXPECT_EQ(Lue(p).Duree, c.saisie ? 120 : 60);
        FermerFicheSaisiePunition();
        LibererFichesOuvertes();
    }
}

// ---- Dates --------------------------------------------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, LaDateDExecutionPasseParLesVerifications) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Punition a = Modele(e.alice, kGenrePunitionRetenue), b = Modele(e.bruno, kGenrePunitionRetenue);
    // The dates differ on purpose: the cancelled case must leave each pupil with his own, 6
    // October for ALICE and 8 October for BRUNO.
    a.DateExecution = Q::Jour(6, 10);
    b.DateExecution = Q::Jour(8, 10);
    const uint32_t pa = Creer(a), pb = Creer(b);
    Ouvrir({pa, pb});
    TFicheSaisiePunition* f = Fiche();
    EXPECT_EQ(f->DTDateExecution->text(), "xxx"); // not shared
    // The cases run on the same two punishments. Cancelling must come first, as the others give
    // both the same date. Saturday 10 October moves to Friday 9 on a no and stays on a yes, while
    // the holiday on the 16th moves to the 15th without depending on a queued answer.
    struct Cas {
        const char* nom;
        double choisie; // 0: the calendar's "no date"; -1: cancelled
        std::vector<int> reponses;
        double attendue;
        size_t messages;
    } cas[] = {
        {"cancelled changes nothing", -1, {}, Q::Jour(6, 10), 0},
        {"an open day", Q::Jour(13, 10), {}, Q::Jour(13, 10), 0},
        {"Saturday, no moves it to Friday", Q::Jour(10, 10), {vcl::mrNo}, Q::Jour(9, 10), 1},
        {"Saturday, yes keeps it", Q::Jour(10, 10), {vcl::mrYes}, Q::Jour(10, 10), 1},
        {"the holiday moves to the day before", Q::Jour(16, 10), {}, Q::Jour(15, 10), 1},
        {"no date", 0, {}, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        // Replaces the whole queue, so an answer left unused by one case cannot reach the next.
        reponses.assign(c.reponses.begin(), c.reponses.end());
        // Scheduled before the double click, which opens the modal calendar and returns once it is
        // closed. "No date" needs no OK, so that branch ends after its call.
        QTimer::singleShot(50, [&] {
            ASSERT_NE(FicheChoixDate, nullptr);
            if (c.choisie == 0) {
                FicheChoixDate->PanelAucuneClick();
                return;
            }
            if (c.choisie < 0) {
                QTest::mouseClick(FicheChoixDate->BtnCancel, Qt::LeftButton);
                return;
            }
            EXPECT_TRUE(FicheChoixDate->DefinirDateCalendrier(c.choisie));
            QTest::mouseClick(FicheChoixDate->BtnOk, Qt::LeftButton);
        });
        QTest::mouseDClick(f->DTDateExecution, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(Lue(pa).DateExecution, c.attendue);
        EXPECT_EQ(Lue(pb).DateExecution, c.choisie < 0 ? Q::Jour(8, 10) : c.attendue);
        EXPECT_EQ(messages.size(), c.messages);
        if (c.choisie >= 0) {
            EXPECT_EQ(f->DTDateExecution->text().trimmed().isEmpty(), c.attendue == 0);
        }
    }
}

TEST_F(FicheSaisiePunitionEssai, LaDateDeDemandeVaAUnJourOuvre) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t pa = Creer(Modele(e.alice, kGenrePunitionRetenue)), pb = Creer(Modele(e.bruno, kGenrePunitionRetenue));
    Ouvrir({pa, pb});
    // the date typed in the field over the panel, within the bounds it was given
    double basse = 0, haute = 0, tapee = 0;
    essai::GardeCrochet<std::function<decltype(SaisirDateDansRectangle)>> champ{ProcSaisirDateDansRectangle};
    // Replaces the typed date field: it notes the bounds it receives and returns true, as if the
    // user had validated the date held in tapee. The variables are captured by reference, so each
    // case just sets tapee before its double click.
    ProcSaisirDateDansRectangle = [&](QWidget*, const vcl::TRect&, bool, double min, double max, bool, TTestToucheValidation,
                                      TypeToucheDeValidation&, double& date) {
        basse = min;
        haute = max;
        date = tapee;
        return true;
    };
    struct Cas {
        const char* nom;
        double tapee, attendue;
        size_t messages;
    } cas[] = {
        {"an open day", Q::Jour(13, 10), Q::Jour(13, 10), 0},
        {"the holiday moves to the day before", Q::Jour(16, 10), Q::Jour(15, 10), 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        tapee = c.tapee;
        QTest::mouseDClick(Fiche()->DTDateDemande, Qt::LeftButton);
        for (uint32_t p : {pa, pb}) EXPECT_EQ(Lue(p).DateDemande, c.attendue) << p;
        EXPECT_EQ(messages.size(), c.messages);
        // The display must follow the corrected date, not the typed one: 16 October typed shows 15
        // October. Trimming drops the leading blanks the field adds.
        EXPECT_EQ(Fiche()->DTDateDemande->text().trimmed().toStdString(), DateEnTexteCourt(TDateTime(c.attendue)));
    }
    // The bounds are the first and last day that SetUp placed in the base parameters; they are
    // those of the last case.
    EXPECT_EQ(basse, quinzaine.calendrier.PremierJour);
    EXPECT_EQ(haute, quinzaine.calendrier.DernierJour);
}

TEST_F(FicheSaisiePunitionEssai, LaDateDeRealisationMarqueFaite) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Punition r = Modele(e.alice, kGenrePunitionRetenue);
    // An execution date without a state: marking the detention as done can then copy that date
    // into the date done.
    r.DateExecution = Q::Jour(7, 10);
    const uint32_t p = Creer(r);
    Ouvrir({p});
    TFicheSaisiePunition* f = Fiche();
    // no state yet: the date done waits for "done"
    EXPECT_FALSE(f->DTDateEffective->isEnabled());
    CocherSaisiePunition(f->RBEffectuee);
    ASSERT_TRUE(f->DTDateEffective->isEnabled());
    EXPECT_EQ(Lue(p).DateReport, Q::Jour(7, 10));
    QTimer::singleShot(50, [&] {
        ASSERT_NE(FicheChoixDate, nullptr);
        EXPECT_TRUE(FicheChoixDate->DefinirDateCalendrier(Q::Jour(9, 10)));
        QTest::mouseClick(FicheChoixDate->BtnOk, Qt::LeftButton);
    });
    QTest::mouseDClick(f->DTDateEffective, Qt::LeftButton);
    // The date chosen by hand replaces the one copied from the execution date, 9 October instead
    // of 7, and the state stays "done".
    EXPECT_EQ(Lue(p).DateReport, Q::Jour(9, 10));
    EXPECT_EQ(Lue(p).Etat, 1);
    EXPECT_EQ(f->DTDateEffective->text().trimmed().toStdString(), DateEnTexteCourt(TDateTime(Q::Jour(9, 10))));
}

// ---- Docked and floating -------------------------------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, LaPunaiseFaitFlotterPuisRamene) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Ouvrir({Creer(Modele(e.alice, kGenrePunitionRetenue))});
    TFicheSaisiePunition* f = Fiche();
    ASSERT_FALSE(f->PanelFixerFiche->isHidden());
    EXPECT_EQ(f->GlypheFixer, "BSC1_16");
    // While docked the window itself is hidden and its panel lives in the host. The pin moves that
    // same panel into the window and shows it, mode 2; the second click sends it back, mode 1.
    QTest::mouseClick(f->BtnFixerFiche, Qt::LeftButton);
    EXPECT_EQ(ModeFicheSaisiePunition, 2);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(PanneauSaisiePunition()->parentWidget(), f);
    EXPECT_EQ(f->height(), PanneauSaisiePunition()->height() + 5);
    EXPECT_EQ(f->GlypheFixer, "BSCV_16");
    QTest::mouseClick(f->BtnFixerFiche, Qt::LeftButton);
    EXPECT_EQ(ModeFicheSaisiePunition, 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(PanneauSaisiePunition()->parentWidget(), hote.get());
    EXPECT_FALSE(PanneauSaisiePunition()->isHidden());
}

// The floating window closed by its title bar (what the window manager's button does): back in the
// host, the mode 0, and a later pin floats it again.
TEST_F(FicheSaisiePunitionEssai, LaFenetreFlottanteFermeeRevientDansLHote) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Ouvrir({Creer(Modele(e.alice, kGenrePunitionRetenue))});
    TFicheSaisiePunition* f = Fiche();
    QTest::mouseClick(f->BtnFixerFiche, Qt::LeftButton);
    ASSERT_TRUE(f->isVisible());
    ASSERT_EQ(PanneauSaisiePunition()->parentWidget(), f);
    // close() sends the same close event as the title bar. Here it must give the panel back to the
    // host instead of destroying it, and it leaves mode 0, unlike the pin, which returns to 1.
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(ModeFicheSaisiePunition, 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(PanneauSaisiePunition()->parentWidget(), hote.get());
    EXPECT_FALSE(PanneauSaisiePunition()->isHidden());
    EXPECT_EQ(f->GlypheFixer, "BSC1_16");
    // The object survived its closing, so the same pointer and the same button still work, and
    // floating starts again from mode 0.
    QTest::mouseClick(f->BtnFixerFiche, Qt::LeftButton);
    EXPECT_EQ(ModeFicheSaisiePunition, 2);
    EXPECT_TRUE(f->isVisible());
}

// ---- The reason and its pupil file ------------------------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, UnMotifQuiOuvreUnDossierEtSaPublication) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ObjetDossier o;
    ObjetDossierVider(o);
    o.Libelle.Affecter("AAA insolence");
    // This flag makes the reason open a pupil file. The reason has to be created before Ouvrir,
    // since the window's list of reasons is searched for it right after.
    o.OuvreDossier = 1;
    ASSERT_TRUE(ObjetDossierCreer(o));
    const uint32_t insolence = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    const uint32_t p = Creer(Modele(e.alice, kGenrePunitionRetenue));
    Ouvrir({p});
    TFicheSaisiePunition* f = Fiche();
    EXPECT_TRUE(f->BtnElementDeDossier->isHidden());
    const int item = int(std::find(f->Motifs.begin(), f->Motifs.end(), insolence) - f->Motifs.begin());
    ASSERT_LT(size_t(item), f->Motifs.size());

    ChoisirDansComboSaisiePunition(f->CBMotif, item);
    EXPECT_EQ(Lue(p).ObjetDossier, insolence);
    // Choosing the reason has created a file element linked to the punishment, and it is this
    // element that makes the file button and the publication box appear.
    EXPECT_TRUE(ElementsDossierTrouverDe(p, kElementPunition));
    EXPECT_FALSE(f->BtnElementDeDossier->isHidden());
    ASSERT_FALSE(f->chkbPublicationDossierDansEspaceParents->isHidden());
    EXPECT_FALSE(f->chkbPublicationDossierDansEspaceParents->isChecked());
    EXPECT_EQ(f->GlyphePublie, "InfoNonPub");

    CocherSaisiePunition(f->chkbPublicationDossierDansEspaceParents);
    // Searching also makes the element current, which the next line needs before reading its
    // publication flag.
    ASSERT_TRUE(ElementsDossierTrouverDe(p, kElementPunition));
    EXPECT_EQ(ElementDossierCourant().Web, 1);
    EXPECT_EQ(f->GlyphePublie, "Info");
    EXPECT_EQ(LignePunitionDe(p)->DossierPublie, 1);

    // no reason: out of the file, and nothing left to publish
    ChoisirDansComboSaisiePunition(f->CBMotif, 0);
    EXPECT_EQ(Lue(p).ObjetDossier, 0u);
    EXPECT_TRUE(f->BtnElementDeDossier->isHidden());
    EXPECT_TRUE(f->chkbPublicationDossierDansEspaceParents->isHidden());
}

// ---- Spelling ------------------------------------------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, LaVerificationEnTapantSuitLeDroitEtLaPreference) {
    spell::TCorrecteurOrthographique correcteur;
    correcteur.Charger("fr");
    // The shared checker is a plain pointer and this one is a local object, so the former pointer
    // is kept and put back at the end; otherwise the shared one would outlive its object.
    spell::TCorrecteurOrthographique* avant = CorrecteurPartage();
    DefinirCorrecteurPartage(&correcteur);
    essai::GardeCrochet<bool> preference(CorrectionPendantLaFrappe);
    struct Cas {
        const char* nom;
        essai::CompteEssai compte;
        bool preference;
        bool branche;
    } cas[] = {
        {"supervisor, checking while typing", essai::kSuperviseur, true, true},
        {"supervisor, the preference off", essai::kSuperviseur, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(connexion.Connecter(c.compte));
        // Set before the window is opened, as the fields are looked at right after opening.
        // Closing the window after each case makes the next one start with new fields.
        CorrectionPendantLaFrappe = c.preference;
        PunitionsSupprimerToutes();
        Ouvrir({Creer(Modele(e.alice, kGenrePunitionRetenue))});
        for (TTexteRicheCorrige* t : {Fiche()->EditCommentaireDemande, Fiche()->EditCirconstance, Fiche()->EditCommentaire})
            EXPECT_EQ(t->CorrecteurBranche(), c.branche) << t->objectName().toStdString();
        FermerFicheSaisiePunition();
        LibererFichesOuvertes();
    }
    DefinirCorrecteurPartage(avant);
}

// ---- Picture ------------------------------------------------------------------------------------

TEST_F(FicheSaisiePunitionEssai, ImageDUneRetenue) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    Punition r = Modele(e.alice, kGenrePunitionRetenue);
    r.DateExecution = Q::Jour(7, 10);
    r.PlaceExecution = 2;
    // the base's first teacher is its empty one: LEROY
    r.ProfesseurDemandeur = e.leroy;
    r.CommentaireDemande.Affecter("Copier le reglement interieur");
    r.Circonstance.Affecter("Bavardages repetes en cours");
    const uint32_t p = Creer(r);
    Ouvrir({p});
    // The rank kept in the row must be the item selected in the combo, which ties the row's order
    // of functions to the window's.
    EXPECT_EQ(Fiche()->CBFonctionDemandeur->currentIndex(), int(LignePunitionDe(p)->RangFonctionDemandeur));
    EXPECT_EQ(Fiche()->CBDemandeur->currentText().toStdString(), "LEROY Paul");
    EXPECT_NE(Fiche()->LabelTitre->text().indexOf("ALICE"), -1);
    // The picture is saved for someone to look at; the test compares nothing with it.
    test::SauverImage(PanneauSaisiePunition(), "saisie-punition-retenue-administrateur");
}

} // namespace
