// The information window on the small timetable of the school-life tests, the supervisor logged in:
// the letters and messages sent for a fact as the letter templates' categories sort them, a follow-up
// deleted in the window with the real keys, an absence's details, the guidance requests, a pupil's
// absences at the roll call's subject, the courses a teacher absence lost with their replacements,
// the work due on a day; and the window itself: one at a time, placed, sized and scrolled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "SuivisNommesEssai.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "tables/EssaiCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class ListeInfosDiverses : public essai::EssaiEmploiDuTemps, protected essai::SuivisNommesEssai {
protected:
    essai::ConnexionNotes connexion;
    // SetUp and some tests overwrite these global hooks, so each one is held by a guard that lives
    // as long as the fixture, past TearDown.
    essai::GardeCrochet<CommunicationPourEcrans> communication_{CommunicationEcrans};
    essai::GardeCrochet<OrientationPourEcrans> orientation_{OrientationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    // Every text passed to the message hook lands here in order, so a test can count the
    // confirmations and read their wording.
    std::vector<std::string> questions;
    // The message hook reads this at the moment it is called, so a test can change the answer
    // between two key presses while the window is open.
    int reponse = vcl::mrYes;
    // the letter templates of communication as these tests know them: name and category
    std::map<uint32_t, std::pair<std::string, int32_t>> lettres{
        {1, {"Convocation", 1}}, {2, {"Relance professeur", 15}}, {3, {"Retenue", 5}}, {4, {"Retard", 2}}};

    // The base class goes first, since the connection needs its timetable. A failed connection is
    // fatal here, and googletest then skips the test body.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // An unknown template returns false and leaves both outputs untouched. The lookup goes
        // through the fixture's map, so changing the map changes how the follow-ups are sorted.
        CommunicationEcrans.LireLettreType = [this](uint32_t lettre, std::string& nom, int32_t& categorie) {
            const auto it = lettres.find(lettre);
            if (it == lettres.end()) return false;
            nom = it->second.first;
            categorie = it->second.second;
            return true;
        };
        // Takes the place of the real message box: nothing blocks, the text is recorded and the
        // current value of reponse is the answer.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            questions.push_back(texte);
            return reponse;
        };
        FinaliserListeInfosDiverses();
    }
    // The window is finalised before the base class tears down the data its rows were built from.
    void TearDown() override {
        FinaliserListeInfosDiverses();
        EssaiEmploiDuTemps::TearDown();
    }

    // Takes a pointer to a string member, so one helper can pull out Texte, TexteA or any other
    // text column in row order.
    static std::vector<std::string> Textes(const std::vector<LigneInfosDiverses>& lignes,
                                           std::string LigneInfosDiverses::*champ) {
        std::vector<std::string> t;
        for (const LigneInfosDiverses& l : lignes) t.push_back(l.*champ);
        return t;
    }
    // Genre 0 with an absence's number and genre 1 with a lateness's number are the two facts used
    // here. The mode is the mail-merge mode, 0 unless a test sets it.
    static ObjetInfosDiverses Fait(uint8_t genre, uint32_t fait, int32_t mode = 0) {
        ObjetInfosDiverses o;
        o.GenreFait = genre;
        o.Fait = fait;
        o.ModePublipostage = mode;
        return o;
    }
    static ObjetInfosDiverses AbsencesProf(std::vector<AbsenceProfInfos> absences) {
        ObjetInfosDiverses o;
        o.AbsencesProf = std::move(absences);
        return o;
    }
    // The course stands for its subject: the list covers the pupil's absences from every lesson of
    // that subject, not from this course alone.
    static ObjetInfosDiverses EleveAuCours(uint32_t eleve, uint32_t cours) {
        ObjetInfosDiverses o;
        o.Eleve = eleve;
        o.CoursAppel = cours;
        return o;
    }

    // ALICE's absence on Monday 7 and lateness on Tuesday 8 with their follow-ups.
    uint32_t absence = 0, retard = 0, appel = 0, visite = 0, sms = 0, courrier = 0, modeleSMS = 0;
    // The assertions in here are fatal but only leave this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. Numbers are read right after each
    // creation, while the new record is still the current one.
    void Suivis() {
        // The default follow-up actions are created only when there is no SMS action yet; the
        // numbers read just after depend on them.
        if (ActionDeSuiviSMS() == 0) ActionsDeSuiviCreerParDefaut();
        sms = ActionDeSuiviSMS();
        courrier = ActionDeSuiviCourrier();
        ASSERT_TRUE(ActionDeSuiviCreer("Venue des parents", "VEN", 91));
        visite = Numero(UniteActionsDeSuivi());
        ASSERT_TRUE(CreerSMSType("Absence du jour", 1, 0, "Votre enfant est absent"));
        modeleSMS = Numero(UniteSMSTypes());
        ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(7, 0), Q::Place(7, 3), 0));
        absence = Numero(UniteAbsences());
        // Of the absence's five follow-ups, convocation has template 1 (category 1) and relance
        // template 2 (category 15). Visite and sms have no letter template, and "sans action" has
        // a template but neither a sending nor a reception.
        Ecrire(kSuiviAbsence, absence, "convocation", courrier, Q::Jour(8), 0, 0, 1);
        Ecrire(kSuiviAbsence, absence, "relance", courrier, Q::Jour(9), 0, 0, 2);
        Ecrire(kSuiviAbsence, absence, "sans action", 0, 0, 0, 0, 1);
        Ecrire(kSuiviAbsence, absence, "visite", 0, 0, visite, Q::Jour(10));
        Ecrire(kSuiviAbsence, absence, "sms", sms, Q::Jour(7), 0, 0, 0, modeleSMS);
        ASSERT_TRUE(RetardCreer(e.alice, Q::Place(8, 0), 0, 0, "", 5));
        retard = Numero(UniteRetards());
        // Template 3 is category 5, which lies outside both 0 to 2 and 14 to 16, so this follow-up
        // appears in neither list of the lateness.
        Ecrire(kSuiviRetard, retard, "retenue", courrier, Q::Jour(9), 0, 0, 3);
        // The only follow-up here with both a sending and a reception; its template 4 is category
        // 2, so it is listed with the letters.
        Ecrire(kSuiviRetard, retard, "lettre retard", courrier, Q::Jour(10), visite, Q::Jour(11), 4);
    }
    // Hides the base class's Ecrire, hence the qualified call at the end. The base helper does not
    // take the two templates, so they are set on the record before it is written under its test
    // name.
    void Ecrire(uint8_t genre, uint32_t fait, const std::string& nom, uint32_t envoi, double dateEnvoi, uint32_t reception,
                double dateReception, uint32_t lettre = 0, uint32_t modele = 0) {
        Suivi s = essai::ActionSuiviEssai(genre, fait, envoi, dateEnvoi, reception, dateReception);
        s.LettreType = lettre;
        s.SMSType = modele;
        SuivisNommesEssai::Ecrire(s, nom);
    }
    // Turns rows back into the names given in Suivis(), so expectations do not depend on record
    // numbers.
    std::vector<std::string> Noms(const std::vector<LigneInfosDiverses>& lignes) {
        std::vector<std::string> t;
        for (const LigneInfosDiverses& l : lignes) t.push_back(noms[l.Suivi]);
        return t;
    }

    // Clicks the grid row (from the first data row, 0) of the open window's list.
    static void CliquerLigne(TFicheListeInfoDiverses* f, int ligne) {
        auto* l = f->ListeInfos->Liste;
        vcl::TRect r;
        // The grid counts its heading rows too, so data row 0 is grid row FixedRows(). The click
        // goes to the middle of column 1's cell, in the coordinates of the list's client widget.
        l->RectangleCellule(1, l->FixedRows() + ligne, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
};

// ---------------------------------------------------------------- kinds 1 and 2

TEST_F(ListeInfosDiverses, CourriersSelonLaCategorieDuModele) {
    ASSERT_NO_FATAL_FAILURE(Suivis());
    struct Cas {
        const char* nom;
        int genre;
        uint8_t fait;
        uint32_t numero;
        std::vector<std::string> attendus;
    };
    // For the absence, sms (sent on the 7th), convocation (sent on the 8th) and visite (received
    // on the 10th) come out in date order, while relance, category 15, goes to the messages alone.
    // The lateness keeps only its category 2 letter, and its message list is empty.
    const Cas cas[] = {
        // a follow-up without letter template counts as category 0; one without any action is never listed;
        // the reception alone sorts by its date
        {"absence, letters", kInfosCourriersEnvoyes, 0, 0, {"sms", "convocation", "visite"}},
        {"absence, categories 14 to 16", kInfosMessagesEnvoyes, 0, 0, {"relance"}},
        {"lateness, categories 0 to 2", kInfosCourriersEnvoyes, 1, 0, {"lettre retard"}},
        {"lateness, categories 14 to 16", kInfosMessagesEnvoyes, 1, 0, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto lignes = ConstruireLignesInfosDiverses(c.genre, Fait(c.fait, c.fait == 0 ? absence : retard, 0));
        EXPECT_EQ(Noms(lignes), c.attendus);
    }
    const auto lettres = ConstruireLignesInfosDiverses(kInfosCourriersEnvoyes, Fait(0, absence));
    ASSERT_EQ(lettres.size(), 3u);
    // TexteA is the SMS template's label for the first row and the letter template's name for the
    // second. It is empty for the visit, which has neither.
    EXPECT_EQ(Textes(lettres, &LigneInfosDiverses::TexteA), (std::vector<std::string>{"Absence du jour", "Convocation", ""}));
    EXPECT_EQ(Textes(lettres, &LigneInfosDiverses::Texte),
              (std::vector<std::string>{DateEnTexteCourt(Q::Jour(7)), DateEnTexteCourt(Q::Jour(8)), ""}))
        << "no sending date, an empty date cell";
    // The visit was only received, so its action and date are found in the reception fields while
    // its sending date stays blank.
    EXPECT_EQ(lettres[2].ActionReponse, visite);
    EXPECT_EQ(lettres[2].TexteB, DateEnTexteCourt(Q::Jour(10)));
    // in mail-merge mode 3 the SMS template's label is not taken
    const auto mode3 = ConstruireLignesInfosDiverses(kInfosCourriersEnvoyes, Fait(0, absence, 3));
    ASSERT_EQ(mode3.size(), 3u);
    // Row 0 is the SMS, which sorts first because it was sent on the 7th; only its label changes
    // with the mode, not the number of rows.
    EXPECT_EQ(mode3[0].TexteA, "");
    // the letter templates unknown to communication: every follow-up counts as category 0
    CommunicationEcrans.LireLettreType = [](uint32_t, std::string&, int32_t&) { return false; };
    // Relance was held back by its category 15; now that it counts as 0, it joins the letters at
    // its sending date, the 9th, between the 8th and the 10th.
    EXPECT_EQ(Noms(ConstruireLignesInfosDiverses(kInfosCourriersEnvoyes, Fait(0, absence))),
              (std::vector<std::string>{"sms", "convocation", "relance", "visite"}));
    EXPECT_TRUE(ConstruireLignesInfosDiverses(kInfosCourriersEnvoyes, Fait(0, 999)).empty()) << "a missing fact";
}

// One row of two deleted with Delete and Yes keeps the window open and its button answers 1; the last
// row deleted closes it with 1; a No keeps the follow-up.
TEST_F(ListeInfosDiverses, SuppressionDUnSuiviAuClavier) {
    ASSERT_NO_FATAL_FAILURE(Suivis());
    // Counts the absence's follow-ups in the store, including those the list leaves out, so the
    // later check shows that exactly one record went.
    const size_t avant = SuivisDuFait(kSuiviAbsence, absence).size();
    int etape = 0;
    bool image = false;
    // Set up before the window opens, because the modal call below returns only once the window
    // has closed; the clicks and keys must come from this callback.
    test::Repondeur<TFicheListeInfoDiverses> utilisateur([&](TFicheListeInfoDiverses* f) {
        ASSERT_EQ(f->Lignes.size(), 3u);
        if (!image) {
            test::SauverImage(f, "infos-diverses-courriers-superviseur");
            image = true;
        }
        // the row's hint names the deletion and the sending
        const std::string bulle = f->TexteInfoFantome(f->ListeInfos->Liste->FixedRows() + 1);
        // With a start position of 0, rfind can only match at the beginning, so this checks that
        // the hint starts with the two labels, the deletion before the sending.
        EXPECT_EQ(bulle.rfind(TraduireCle("EcnListeInfosDiversesCourrierSuppression") + " " +
                                  TraduireCle("EcnListeInfosDiversesCourrierEnvoi") + " ",
                              0),
                  0u)
            << bulle;
        EXPECT_NE(bulle.find(DateEnTexteCourt(Q::Jour(8))), std::string::npos) << bulle;
        // No first: nothing goes
        reponse = vcl::mrNo;
        CliquerLigne(f, 1);
        QTest::keyClick(f->ListeInfos->Liste->Client(), Qt::Key_Delete);
        EXPECT_EQ(f->Lignes.size(), 3u);
        reponse = vcl::mrYes;
        // Refusing left the three rows in place, so data row 1 is still the convocation and the
        // same click aims at it again.
        CliquerLigne(f, 1);
        QTest::keyClick(f->ListeInfos->Liste->Client(), Qt::Key_Delete);
        EXPECT_EQ(f->Lignes.size(), 2u);
        EXPECT_TRUE(f->isVisible()) << "rows remain";
        etape = 1;
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    // The answer is 1 because a follow-up was deleted, even though the window was closed with its
    // button; closing it without any change answers 2, as the absence details test shows.
    EXPECT_EQ(AfficherListeInfoDiverses(kInfosCourriersEnvoyes, Fait(0, absence), 0, 0, nullptr, true, "ALICE", 0), 1);
    EXPECT_EQ(etape, 1);
    // One question for the refused deletion and one for the accepted one: each Delete asks again.
    EXPECT_EQ(questions.size(), 2u);
    // The size check above is not fatal, so front() is guarded against an empty vector.
    if (!questions.empty()) {
        EXPECT_EQ(questions.front(), TraduireCle("EcnListeInfosDiversesCourrierSupprimerSuivi"));
    }
    const auto restants = ConstruireLignesInfosDiverses(kInfosCourriersEnvoyes, Fait(0, absence));
    EXPECT_EQ(Noms(restants), (std::vector<std::string>{"sms", "visite"})) << "the second row, the convocation, went";
    EXPECT_EQ(SuivisDuFait(kSuiviAbsence, absence).size(), avant - 1);
    EXPECT_FALSE(ListeInfoDiversesOuverte());
}

// Of the lateness's two follow-ups only the category 2 letter is listed, so one deletion empties
// the list. The callback never presses the close button: the call can return only because the
// window closes itself.
TEST_F(ListeInfosDiverses, SuppressionDeLaDerniereLigneFerme) {
    ASSERT_NO_FATAL_FAILURE(Suivis());
    test::Repondeur<TFicheListeInfoDiverses> utilisateur([&](TFicheListeInfoDiverses* f) {
        ASSERT_EQ(f->Lignes.size(), 1u);
        CliquerLigne(f, 0);
        QTest::keyClick(f->ListeInfos->Liste->Client(), Qt::Key_Delete);
    });
    EXPECT_EQ(AfficherListeInfoDiverses(kInfosCourriersEnvoyes, Fait(1, retard), 0, 0, nullptr, true, "", 0), 1);
    EXPECT_TRUE(ConstruireLignesInfosDiverses(kInfosCourriersEnvoyes, Fait(1, retard)).empty());
    // nothing left to show: not shown, 1
    EXPECT_EQ(AfficherListeInfoDiverses(kInfosCourriersEnvoyes, Fait(1, retard), 0, 0, nullptr, true, "", 0), 1);
}

// ---------------------------------------------------------------- kind 3

TEST_F(ListeInfosDiverses, DetailDUneAbsence) {
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(8, 0), Q::Place(8, 3), 0));
    // The number is kept now because UniteAbsences() moves on to BRUNO's absence later in this
    // test, while the window at the end still needs this one.
    const uint32_t fermee = Numero(UniteAbsences());
    // These two setters take no number and act on the current absence, so they must run before
    // another absence is created.
    ASSERT_TRUE(AbsenceModifierRecevabilite(true));
    ASSERT_TRUE(AbsenceModifierCauseSante(true));
    const auto lignes = ConstruireLignesInfosDiverses(kInfosDetailAbsence, Fait(0, fermee));
    ASSERT_EQ(lignes.size(), 1u);
    const LigneInfosDiverses& l = lignes[0];
    EXPECT_FALSE(l.Ouverte);
    EXPECT_TRUE(l.Recevable);
    EXPECT_TRUE(l.Sante);
    // Compared with the stored record rather than a constant, so the test does not depend on the
    // default given at creation.
    EXPECT_EQ(l.HorsEtablissement, LireEnregistrement<Absence>(fermee)->HorsEtablissement != 0);
    EXPECT_EQ(l.PlacesCours, 1) << "Tuesday 8 holds the 9h maths";
    // The absence runs over places 0 to 3 of the day: that makes two gross half-days, although
    // only one of its places holds a lesson.
    EXPECT_EQ(l.DemiJourneesBrutes, 2);
    // an open absence
    ASSERT_TRUE(AbsenceCreer(e.bruno, 0, Q::Place(8, 0), kPlaceOuverte, 0));
    // The unit now stands on the absence just created for BRUNO, whose end is kPlaceOuverte
    // instead of a real place.
    const auto ouverte = ConstruireLignesInfosDiverses(kInfosDetailAbsence, Fait(0, Numero(UniteAbsences())));
    ASSERT_EQ(ouverte.size(), 1u);
    EXPECT_TRUE(ouverte[0].Ouverte);
    // a lateness has no details
    ASSERT_TRUE(RetardCreer(e.alice, Q::Place(9, 0), 0, 0, "", 5));
    EXPECT_TRUE(ConstruireLignesInfosDiverses(kInfosDetailAbsence, Fait(1, Numero(UniteRetards()))).empty());

    test::Repondeur<TFicheListeInfoDiverses> utilisateur([&](TFicheListeInfoDiverses* f) {
        // This kind of list has two heading rows, which is why the other helpers add FixedRows()
        // instead of assuming one.
        EXPECT_EQ(f->ListeInfos->Liste->FixedRows(), 2);
        EXPECT_EQ(f->ListeInfos->LireNombreColonnes(), 8);
        test::SauverImage(f, "infos-diverses-detail-absence-superviseur");
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    // Closed with its button and nothing deleted, so the answer is 2.
    EXPECT_EQ(AfficherListeInfoDiverses(kInfosDetailAbsence, Fait(0, fermee), 0, 0, nullptr, true, "", 0), 2);
}

// ---------------------------------------------------------------- kinds 4 and 5

TEST_F(ListeInfosDiverses, DemandesDOrientationToujoursQuatre) {
    std::vector<std::pair<uint32_t, int>> demandees;
    // Records each call as well as answering it, so the test can check which guidance number and
    // stage were asked for. Requests that are not filled in keep their zero-initialised values.
    OrientationEcrans.DemandesOrientation = [&](uint32_t orientation, int etape) {
        demandees.emplace_back(orientation, etape);
        DemandesOrientationEcran d{};
        if (etape == 1) {
            d[0] = {true, "2de generale", "Favorable"};
            d[2] = {true, "CAP cuisine", "Reserve"};
        } else d[3] = {true, "BTS", "Defavorable"};
        return d;
    };
    const auto premieres = ConstruireLignesInfosDiverses(kInfosDemandesEtape1, [] {
        ObjetInfosDiverses o;
        o.Orientation = 7;
        return o;
    }());
    ASSERT_EQ(premieres.size(), 4u);
    EXPECT_EQ(Textes(premieres, &LigneInfosDiverses::Texte), (std::vector<std::string>{"2de generale", "", "CAP cuisine", ""}));
    // A request that is not there still gives a row: its wish is an empty string but its opinion
    // is a single space, and both are compared exactly.
    EXPECT_EQ(Textes(premieres, &LigneInfosDiverses::TexteA), (std::vector<std::string>{"Favorable", " ", "Reserve", " "}));
    ObjetInfosDiverses o;
    o.Orientation = 7;
    const auto secondes = ConstruireLignesInfosDiverses(kInfosDemandesEtape2, o);
    ASSERT_EQ(secondes.size(), 4u);
    EXPECT_EQ(secondes[3].Texte, "BTS");
    // The row's key is the request's rank counted from 1, so index 3 has key 4.
    EXPECT_EQ(secondes[3].Cle, 4u);
    // One call per list built, with the kind of list deciding the stage: kInfosDemandesEtape1 asks
    // for 1 and kInfosDemandesEtape2 for 2.
    EXPECT_EQ(demandees, (std::vector<std::pair<uint32_t, int>>{{7, 1}, {7, 2}}));
    // guidance not there: four empty requests all the same
    OrientationEcrans.DemandesOrientation = OrientationPourEcrans{}.DemandesOrientation;
    EXPECT_EQ(Textes(ConstruireLignesInfosDiverses(kInfosDemandesEtape1, o), &LigneInfosDiverses::TexteA),
              (std::vector<std::string>{" ", " ", " ", " "}));
}

// ---------------------------------------------------------------- kind 6

TEST_F(ListeInfosDiverses, AbsencesALaMatiereDuCours) {
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(7, 0), Q::Place(8, 3), 0)); // Monday and Tuesday: French, then maths at 9h
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(10, 0), Q::Place(11, 1), 0)); // Thursday 8h maths, Friday's Latin
    std::string nom;
    // FormaterNomEleveCourant reads the current pupil, so the table has to be placed on ALICE
    // first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e.alice));
    FormaterNomEleveCourant(4, nom);
    const auto maths = ConstruireLignesInfosDiverses(kInfosAbsencesMatiere, EleveAuCours(e.alice, e.mardi));
    // The first absence covers Monday and Tuesday but meets maths only on Tuesday at 9h, the
    // second meets it on Thursday at 8h: two rows, one for each missed lesson rather than for each
    // absence.
    ASSERT_EQ(maths.size(), 2u) << "no row for the French of Monday";
    // The text starts with two spaces. \xE0 is the single-byte code of an accented a, quoted so
    // that the formatter copies it as it is; the closing quote also ends the hexadecimal escape.
    EXPECT_EQ(maths[0].Texte, "  " + FormaterDateHeure("dddd d mmmm '\xE0' hh:nn", ConvertirPlaceEnDateHeure(Q::Place(8, 1), false)));
    // The key is the lesson's place, here the first place of Thursday 10.
    EXPECT_EQ(maths[1].Cle, Q::Place(10, 0)) << "in time order";
    EXPECT_EQ(maths[0].TexteA, nom);
    // a two-place Latin lesson: one row, at its first place
    const auto latin = ConstruireLignesInfosDiverses(kInfosAbsencesMatiere, EleveAuCours(e.alice, e.vendrediLatin));
    ASSERT_EQ(latin.size(), 1u);
    EXPECT_EQ(latin[0].Cle, Q::Place(11, 0));
    EXPECT_TRUE(ConstruireLignesInfosDiverses(kInfosAbsencesMatiere, EleveAuCours(e.bruno, e.mardi)).empty());
}

// ---------------------------------------------------------------- kind 9

TEST_F(ListeInfosDiverses, CoursPerdusParUneAbsenceDeProfesseur) {
    // week 4: the Tuesday maths also replaced by a second French hour of LEROY, at 11h
    const uint32_t second = e.UnCours(e.sixieme, 0, e.francais, 7, 1, essai::Semaines({4}), e.leroy, kCoursRemplacement);
    // The link carries its own weeks: it makes the new French hour a substitute for the Tuesday
    // maths in week 4 only.
    ASSERT_TRUE(RelationCoursSubstitutCreer(e.mardi, second, essai::Semaines({4})));
    // week 5: 5B's Wednesday maths, cancelled, goes to the study course
    ASSERT_TRUE(RelationCoursSubstitutCreer(e.mercredi5, e.permanence, essai::Semaines({5})));
    const std::string leroy = FormaterNomProfesseur(e.leroy, false, 2);
    struct Cas {
        const char* nom;
        std::vector<AbsenceProfInfos> absences;
        // In order: class, lost subject, replacing teacher, replacing subject, and the duration
        // counted in places.
        std::vector<std::tuple<std::string, std::string, std::string, std::string, int32_t>> attendues;
    };
    // Day 7 is the Monday of week 2, so 17 is the Thursday of week 3, 22 the Tuesday of week 4 and
    // 30 the Wednesday of week 5. On day 22 the added French hour sits at place 3: an absence over
    // places 0 to 3 counts it and gives 4, while one cut to places 0 and 1 loses it and gives 3.
    const Cas cas[] = {
        {"a cancelled lesson with no replacement",
         {{e.dupont, int32_t(Q::Place(17, 0)), int32_t(Q::Place(17, 3))}},
         {{"6A", "MATHS", "", "", 1}}},
        {"two replacements by one teacher in one subject merge",
         {{e.dupont, int32_t(Q::Place(22, 0)), int32_t(Q::Place(22, 3))}},
         {{"6A", "MATHS", leroy, "FRANCAIS", 4}}},
        {"a replacement outside the absence's part of the week is left out",
         {{e.dupont, int32_t(Q::Place(22, 0)), int32_t(Q::Place(22, 1))}},
         {{"6A", "MATHS", leroy, "FRANCAIS", 3}}},
        {"a study course",
         {{e.dupont, int32_t(Q::Place(30, 0)), int32_t(Q::Place(30, 1))}},
         {{"5B", "MATHS", TraduireCle("TvlAbsenceProfesseurPermanence"), "", 1}}},
        {"the absences of a grouped row add up",
         {{e.dupont, int32_t(Q::Place(17, 0)), int32_t(Q::Place(17, 3))}, {e.dupont, int32_t(Q::Place(30, 0)), int32_t(Q::Place(30, 1))}},
         {{"6A", "MATHS", "", "", 1}, {"5B", "MATHS", TraduireCle("TvlAbsenceProfesseurPermanence"), "", 1}}},
        {"lessons held normally lose nothing", {{e.dupont, int32_t(Q::Place(8, 0)), int32_t(Q::Place(8, 3))}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto lignes = ConstruireLignesInfosDiverses(kInfosCoursAbsenceProf, AbsencesProf(c.absences));
        std::vector<std::tuple<std::string, std::string, std::string, std::string, int32_t>> vues;
        for (const LigneInfosDiverses& l : lignes) {
            vues.emplace_back(l.TexteA, l.TexteB, l.TexteC, l.TexteD, l.Duree);
            std::string duree;
            // The displayed duration must be the formatted form of the same number of places, so
            // it is recomputed for each row instead of being written into the cases.
            FormaterDureeDePlaces(l.Duree, duree);
            EXPECT_EQ(l.Texte, duree);
        }
        EXPECT_EQ(vues, c.attendues);
    }
}

// ---------------------------------------------------------------- kind 10

TEST_F(ListeInfosDiverses, TravailDuLeJourParGenre) {
    const std::string long_ =
        "Rediger une page sur la fonction affine, avec deux exemples traces a la regle et un tableau de valeurs complet";
    // Tuesday of week 2 and Thursday of week 1 give work for Thursday 10; the French and the group's maths do not count
    ASSERT_TRUE(CreerCahierDeTexte("Mardi", e.mardi, essai::Semaines({2})));
    const uint32_t mardi = Numero(UniteCahiersDeTexte());
    ASSERT_TRUE(CreerTravailAFaire("Exercice 3 page 12", kTravailAFaire, mardi, Q::Jour(10)));
    ASSERT_TRUE(CreerTravailAFaire("Lecon 4", kTravailAApprendre, mardi, Q::Jour(10)));
    // Same entry and same kind as the first exercise but due on the 14th, so only its date keeps
    // it out of the list.
    ASSERT_TRUE(CreerTravailAFaire("Exercice pour lundi", kTravailAFaire, mardi, Q::Jour(14)));
    ASSERT_TRUE(CreerCahierDeTexte("Jeudi", e.jeudi, essai::Semaines({1})));
    ASSERT_TRUE(CreerTravailAFaire(long_, kTravailAFaire, Numero(UniteCahiersDeTexte()), Q::Jour(10)));
    ASSERT_TRUE(CreerCahierDeTexte("Francais", e.lundiB, essai::Semaines({2})));
    ASSERT_TRUE(CreerTravailAFaire("Poeme", kTravailAApprendre, Numero(UniteCahiersDeTexte()), Q::Jour(10)));
    ASSERT_TRUE(CreerCahierDeTexte("Groupe", e.mercrediG1, essai::Semaines({2})));
    ASSERT_TRUE(CreerTravailAFaire("Fiche G1", kTravailAFaire, Numero(UniteCahiersDeTexte()), Q::Jour(10)));

    const std::string apprendre = LireGenreTravailAFaire(kTravailAApprendre), faire = LireGenreTravailAFaire(kTravailAFaire);
    // The 0.4 adds a time of day: work stored for the 10th must still be found, so only the day
    // part counts. The last argument, 0, means no filter by teacher.
    const auto lignes = ConstruireLignesInfosDiverses(kInfosTravauxDonnes, ObjetTravauxDonnes(e.jeudi, Q::Jour(10) + 0.4, 0));
    // Five rows: a heading and one work to learn, then a heading and two works to do. The check is
    // fatal because the rows are indexed up to 4 below.
    ASSERT_EQ(Textes(lignes, &LigneInfosDiverses::Texte).size(), 5u);
    EXPECT_EQ(lignes[0].Texte, apprendre) << "work to learn first";
    EXPECT_EQ(lignes[1].Texte, "Lecon 4");
    EXPECT_EQ(lignes[2].Texte, faire);
    EXPECT_EQ(lignes[0].TexteA, apprendre);
    // The entry belongs to the Tuesday course in week 2, so the date given is the 8th, whereas the
    // work is due on the 10th.
    EXPECT_EQ(lignes[1].TexteA, FormaterDateHeure("dd mmmm yyyy", Q::Jour(8))) << "given on the entry's lesson";
    std::vector<std::string> aFaire{lignes[3].Texte, lignes[4].Texte};
    // Sorted so that this test does not depend on the order within a kind, which the next test
    // covers.
    std::sort(aFaire.begin(), aFaire.end());
    EXPECT_EQ(aFaire, (std::vector<std::string>{"Exercice 3 page 12", long_}));
    EXPECT_TRUE(ExisteTravailDonne(e.jeudi, Q::Jour(10), 0));
    EXPECT_TRUE(ExisteTravailDonne(e.jeudi, Q::Jour(10), e.dupont));
    // The same course and day as above, where the maths teacher DUPONT does have work; LEROY's
    // French work for that day does not count for this course.
    EXPECT_FALSE(ExisteTravailDonne(e.jeudi, Q::Jour(10), e.leroy)) << "by teacher, only his courses";
    EXPECT_FALSE(ExisteTravailDonne(e.jeudi, Q::Jour(11), 0));

    // the window: 500 wide, the long text on several lines, headings teal
    bool vu = false;
    test::Repondeur<TFicheListeInfoDiverses> utilisateur([&](TFicheListeInfoDiverses* f) {
        vu = true;
        EXPECT_EQ(f->width(), 500);
        int hautes = 0;
        // Adds 1 for each row that takes more than one line, so the total is the number of wrapped
        // rows.
        for (const LigneInfosDiverses& l : f->Lignes) hautes += l.NombreLignes > 1;
        EXPECT_EQ(hautes, 1) << "the long text wraps";
        test::SauverImage(f, "infos-diverses-travail-donne-superviseur");
        const QImage img = f->grab().toImage();
        vcl::TRect r;
        f->ListeInfos->Liste->RectangleCellule(1, 1, r);
        // The cell is given in the list client's coordinates but the picture is of the whole form,
        // so the point is mapped before its colour is read, three pixels in from the cell's
        // corner.
        const QPoint dansListe = f->ListeInfos->Liste->Client()->mapTo(f, QPoint(r.Left + 3, r.Top + 3));
        EXPECT_EQ(img.pixelColor(dansListe), QColor(0x33, 0x99, 0x99)) << "the heading's cell";
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    // The first 100 is the left edge, 500 the width checked in the callback, and the last 100 the
    // top edge.
    EXPECT_EQ(AfficherListeInfoDiverses(kInfosTravauxDonnes, ObjetTravauxDonnes(e.jeudi, Q::Jour(10), 0), 100, 500, nullptr, true,
                                        "", 100),
              2);
    EXPECT_TRUE(vu);
    // no work that day: 1, nothing shown
    vu = false;
    EXPECT_EQ(AfficherListeInfoDiverses(kInfosTravauxDonnes, ObjetTravauxDonnes(e.jeudi, Q::Jour(11), 0), 100, 500, nullptr, true,
                                        "", 100),
              1);
    // what the call posted, handled: a list it would show has shown
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_FALSE(vu);
    EXPECT_FALSE(ListeInfoDiversesOuverte());
}

// Within a genre the works follow the work table's order: by entry, then by text, not by creation.
TEST_F(ListeInfosDiverses, TravailDonneDansLOrdreDesCahiers) {
    ASSERT_TRUE(CreerCahierDeTexte("Mardi", e.mardi, essai::Semaines({2})));
    const uint32_t mardi = Numero(UniteCahiersDeTexte());
    ASSERT_TRUE(CreerCahierDeTexte("Jeudi", e.jeudi, essai::Semaines({1})));
    const uint32_t jeudi = Numero(UniteCahiersDeTexte());
    // The works are created in nearly the reverse of the expected order: Zoologie, Exercice B,
    // Exercice A, and the one to learn last of all. The list still puts the work to learn first,
    // then the Tuesday entry's two works by text, then the Thursday one.
    ASSERT_TRUE(CreerTravailAFaire("Zoologie", kTravailAFaire, jeudi, Q::Jour(10)));
    ASSERT_TRUE(CreerTravailAFaire("Exercice B", kTravailAFaire, mardi, Q::Jour(10)));
    ASSERT_TRUE(CreerTravailAFaire("Exercice A", kTravailAFaire, mardi, Q::Jour(10)));
    ASSERT_TRUE(CreerTravailAFaire("Apprendre", kTravailAApprendre, jeudi, Q::Jour(10)));
    const auto lignes = ConstruireLignesInfosDiverses(kInfosTravauxDonnes, ObjetTravauxDonnes(e.jeudi, Q::Jour(10), 0));
    EXPECT_EQ(Textes(lignes, &LigneInfosDiverses::Texte),
              (std::vector<std::string>{LireGenreTravailAFaire(kTravailAApprendre), "Apprendre", LireGenreTravailAFaire(kTravailAFaire),
                                        "Exercice A", "Exercice B", "Zoologie"}));
}

// ---------------------------------------------------------------- the window

// A modeless window stays open on top; a second opening answers 2 and changes nothing; the caller
// refills it; the close keeps its place for the next opening; a top too low is raised to the main
// window's bottom; more than ten rows scroll.
TEST_F(ListeInfosDiverses, FenetreUniqueNonModale) {
    // Jour(3) is the Thursday of week 1, so the loop goes from day 24 (week 4) to day 101 (week
    // 15): twelve absences, each meeting one Thursday maths lesson, which gives the twelve rows
    // expected below.
    for (int s = 4; s <= 15; ++s) {
        const double jeudi = Q::Jour(3) + 7 * (s - 1);
        ASSERT_TRUE(AbsenceCreer(e.alice, 0, ConvertirDateEnPlace(jeudi), ConvertirDateEnPlace(jeudi) + 1, 0)) << s;
    }
    vcl::TForm principale;
    principale.SetBounds(0, 0, 900, 600);
    // Declared after principale and so destroyed before it, while the form MainForm points to
    // still exists.
    essai::GardeCrochet<vcl::TForm*> principaleGardee{vcl::Application().MainForm};
    vcl::Application().MainForm = &principale;
    int fermetures = 0;
    // With false the call returns at once, answering 1 with the window still open. The callback
    // counts closings in a local variable, so the window must be gone before this test ends.
    ASSERT_EQ(AfficherListeInfoDiverses(kInfosAbsencesMatiere, EleveAuCours(e.alice, e.jeudi), 40, 0, [&] { ++fermetures; }, false,
                                        "Absences de ALICE", 500),
              1);
    TFicheListeInfoDiverses* f = FicheListeInfoDiverses();
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->StayOnTop());
    // The panel with the close button is for the modal form; a modeless window hides it.
    EXPECT_FALSE(f->PanelFermer->Visible());
    EXPECT_EQ(f->Caption(), "Absences de ALICE");
    EXPECT_EQ(f->Lignes.size(), 12u);
    TInfosDessin dessin;
    f->ListeInfos->Liste->CalculerInfosDessin(dessin);
    // TopRow is the first scrolling row, so the difference plus one is the number of whole data
    // rows in view: 10 of the 12.
    EXPECT_EQ(dessin.DerniereLigneComplete - f->ListeInfos->Liste->TopRow() + 1, 10) << "ten rows shown, the rest scrolls";
    // The requested top, 500, would push the bottom past the main form's 600, so the window moves
    // up until both bottoms meet.
    EXPECT_EQ(f->Top(), 600 - f->Height()) << "raised to the main window's bottom";
    test::SauverImage(f, "infos-diverses-absences-matiere-superviseur");

    // This call brings another pupil, an empty title and no callback; the open window must keep
    // its own rows and stay the same object.
    EXPECT_EQ(AfficherListeInfoDiverses(kInfosAbsencesMatiere, EleveAuCours(e.bruno, e.jeudi), 40, 0, nullptr, false, "", 0), 2);
    EXPECT_EQ(FicheListeInfoDiverses(), f);
    EXPECT_EQ(f->Lignes.size(), 12u) << "the second opening changed nothing";

    // Refilling, unlike opening again, does replace the rows. BRUNO has no absences, so the list
    // is hidden and the panel shows the message instead.
    RemplirListeInfoDiverses(kInfosAbsencesMatiere, EleveAuCours(e.bruno, e.jeudi), "Absences de BRUNO");
    EXPECT_TRUE(f->Lignes.empty());
    EXPECT_FALSE(f->ListeInfos->Visible());
    EXPECT_EQ(f->PanelListe->Caption(), TraduireCle("EcnListeInfosDiversesAucuneAbsence"));
    test::SauverImage(f, "infos-diverses-aucune-absence-superviseur");

    f->move(70, 90);
    QPoint position;
    // Closes the window and hands back where it stood, for the caller to pass to the next opening.
    FermerListeInfoDiverses(position);
    EXPECT_EQ(position, QPoint(70, 90));
    EXPECT_FALSE(ListeInfoDiversesOuverte());
    EXPECT_EQ(fermetures, 0) << "hidden by its caller, not closed by the user";
    ASSERT_EQ(AfficherListeInfoDiverses(kInfosAbsencesMatiere, EleveAuCours(e.alice, e.jeudi), position.x(), 0, [&] { ++fermetures; },
                                        false, "", position.y()),
              1);
    TFicheListeInfoDiverses* g = FicheListeInfoDiverses();
    ASSERT_NE(g, nullptr);
    // A top of 90 leaves room above the main form's bottom, so this time the position is kept
    // exactly.
    EXPECT_EQ(QPoint(g->Left(), g->Top()), position);
    // the user closes it
    g->Close();
    QApplication::processEvents();
    EXPECT_EQ(fermetures, 1);
    EXPECT_FALSE(ListeInfoDiversesOuverte());
}

} // namespace
