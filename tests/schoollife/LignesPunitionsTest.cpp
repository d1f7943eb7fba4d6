// The punishment rows and the scheduling checks over the fixture timetable, the supervisor logged
// in: the checks of an execution date and hour as a table of cases (another one the same day, the
// same hour, a closed weekday, a holiday, a date outside the year, community work, a punishment that
// cannot be read), the fields a selection shares as a table, and the rows' texts and sort keys.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "foundation/Trace.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/DatesExecutionPunitions.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// A set of record numbers for the length of a case.
struct EnsembleEssai {
    // The set is the fixture's own: the constructor fills it, the destructor releases it, and the
    // tests pass it by reference as the selection or as a result to fill.
    LongSet s{};
    EnsembleEssai(std::initializer_list<uint32_t> valeurs = {}) {
        // The set is initialised before the first add; an empty list leaves it initialised with no
        // number in it, which is how the tests get an empty selection or an empty result.
        LongSetInitialiser(s);
        for (uint32_t v : valeurs) LongSetAjouter(v, s);
    }
    ~EnsembleEssai() { LongSetLiberer(s); }
    // Copying is off because the destructor releases the set: a copy would bring a second release
    // of what one constructor set up.
    EnsembleEssai(const EnsembleEssai&) = delete;
    EnsembleEssai& operator=(const EnsembleEssai&) = delete;
};

// Fixture of the scheduling checks. It puts a school calendar in the global settings, answers
// message boxes from a queue while keeping their texts, and designates its own rows as those the
// row functions work on. The static helpers create one record and return its number.
class LignesPunitionsEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // SetUp replaces this hook with a lambda that captures the fixture. TearDown does not put the
    // old one back itself, so the guard is what keeps a later test from calling into a destroyed
    // object.
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    // the year's worked days as the school's settings tell them: Monday to Friday
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    // The body text of each message shown, in order; the title and the other arguments are
    // dropped. An empty vector at the end of a case means that nobody was asked anything.
    std::vector<std::string> messages;
    std::deque<int> reponses; // the answers given in turn; yes once they run out
    // The rows live in the fixture, and the row functions reach them through the pointer given to
    // DesignerLignesPunitions, so that pointer must be withdrawn before the fixture goes.
    LignesPunitionsEcran lignes;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        // A failed ASSERT leaves SetUp at once and gtest then skips the test body, so no test runs
        // without the supervisor's session; TearDown still runs.
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // The date checks depend on these three settings: the last day is what puts 20 July
        // outside the year, and the two zeros at the end of the week are what make Saturday 3
        // October a closed day.
        ParametresBaseCourante().PremierJour = quinzaine.calendrier.PremierJour;
        ParametresBaseCourante().DernierJour = quinzaine.calendrier.DernierJour;
        ParametresBaseCourante().JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        // Stands in for the message box, so no window waits for a click. With the answers {no,
        // yes}, the first message gets no, the second yes, and a third would get yes from the
        // empty queue.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            // The cast gives both returns the type int: a lambda with no written return type must
            // deduce one and the same type from all its returns.
            if (reponses.empty()) return int(vcl::mrYes);
            const int r = reponses.front();
            reponses.pop_front();
            return r;
        };
        // The defaults are created when there are none, so a fixture that already has natures,
        // places or reasons does not receive a second series.
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
        // Done before any test builds rows: with nothing designated the row count reads 0 and no
        // row can be looked up.
        DesignerLignesPunitions(&lignes);
    }
    // The rows are released while they are still designated, since the release takes no argument
    // and finds them that way. The pointer is withdrawn next, and the base fixture is torn down
    // last.
    void TearDown() override {
        LibererLignesPunitions();
        DesignerLignesPunitions(nullptr);
        EssaiEmploiDuTemps::TearDown();
    }

    // A punishment of the kind's nature for the pupil, asked on Monday 5 October.
    static uint32_t Punition_(uint32_t eleve, uint8_t genre, double execution = 0, int32_t heure = 0) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = Q::Jour(5, 10);
        // 0 means no execution date and, on the next line, no hour. A punishment created with both
        // defaults therefore cannot itself count as another one on the day under test.
        r.DateExecution = execution;
        r.PlaceExecution = heure;
        r.Duree = 60;
        EXPECT_TRUE(PunitionCreer(r, false));
        // The creation leaves the new record current, so its number is read at once. Callers rely
        // on this too: PunitionSupprimer called straight after this helper deletes the punishment
        // just created.
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
    // Each case of a table starts with no punishment and no message.
    void Recommencer() {
        PunitionsSupprimerToutes();
        messages.clear();
        // An answer left unasked by one case would otherwise go to the first message of the next
        // and shift all that follow.
        reponses.clear();
    }
    // For punishments whose fields the test fills itself; Punition_ covers the short form with a
    // kind, a date and an hour.
    static uint32_t Creer(const Punition& r) {
        EXPECT_TRUE(PunitionCreer(r, false));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
    static uint32_t Fonction_(const char* nom) {
        if (FonctionsCompter() == 0) CreerFonctionsParDefaut();
        // Whether the function is found by its name or created, it ends up as the current record,
        // so the number read below is right on both paths and asking twice for "CPE" gives the
        // same record.
        if (!FonctionsTrouverParNom(nom)) {
            EXPECT_TRUE(CreerFonction(nom, true));
        }
        return StockageNumeroRecordCourant(UniteFonctions().Table());
    }
    static uint32_t Agent_(const char* nom, uint32_t fonction) {
        EXPECT_TRUE(CreerAgent(nom, "Marc"));
        // This changes the current agent, so it must follow the creation directly. All agents get
        // the same first name; the surname alone tells them apart in the rows and in the name
        // order.
        EXPECT_TRUE(ModifierFonctionAgent(fonction));
        return StockageNumeroRecordCourant(UniteAgents().Table());
    }
    static uint32_t Lieu_(const char* nom) {
        LieuDossier l;
        LieuDossierVider(l);
        l.Nom.Affecter(nom);
        EXPECT_TRUE(LieuDossierCreer(l));
        return StockageNumeroRecordCourant(UniteLieuxDossier().Table());
    }
    // A non-zero ouvreDossier marks a reason that puts the punishment in the pupil's file, which
    // the shared-fields test needs for its publication cases.
    static uint32_t Objet_(const char* libelle, uint8_t ouvreDossier) {
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter(libelle);
        o.OuvreDossier = ouvreDossier;
        EXPECT_TRUE(ObjetDossierCreer(o));
        return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    }
    static void Publier(uint32_t punition) {
        // Finds the file element belonging to the punishment, so the punishment's reason must be
        // one that opens a file. An ASSERT in a helper leaves the helper alone: the test is marked
        // as failed but its next lines still run.
        ASSERT_TRUE(ElementsDossierTrouverDe(punition, kElementPunition));
        ASSERT_TRUE(ElementDossierModifierWeb(1));
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
    static std::string Jour(double d) { return DateEnTexteCourt(TDateTime(d)); }
    // Cuts a message at its CR LF pairs, so n separators give n + 1 pieces. For "a\r\nb", the pair
    // is found at 1, "a" is kept, the start moves to 3, and "b" is added after the loop. A text
    // ending with a separator gives an empty last piece.
    static std::vector<std::string> Lignes(const std::string& texte) {
        std::vector<std::string> v;
        size_t debut = 0;
        for (size_t p = texte.find("\r\n"); p != std::string::npos; p = texte.find("\r\n", debut)) {
            v.push_back(texte.substr(debut, p - debut));
            // Skips both characters of the separator. The loop's step searches from this new
            // start, so it must be updated before the step runs or the same pair would be found
            // for ever.
            debut = p + 2;
        }
        v.push_back(texte.substr(debut));
        return v;
    }
};

// ---- The execution date ------------------------------------------------------------------------

struct CasDateExecution {
    // Shown through SCOPED_TRACE when a check of the case fails, as the same lines run for the
    // whole table.
    const char* nom;
    uint8_t genre;
    double date;
    bool autreLeMemeJour;   // ALICE already has one of that kind that day (at 9h)
    bool illisible;         // the selection also holds a record number that is no punishment
    // Given to the message box in turn; an empty list means yes to whatever is asked.
    std::vector<int> reponses;
    // The date the check gives back: the one asked, a moved one, or 0 when the user's no clears
    // it.
    double attendue;
    // The number of messages is compared as well, so an empty list states that the check must stay
    // silent.
    std::vector<std::string> messages; // a text each message holds, in turn
    // Separate from autreLeMemeJour because here the other punishment sits on the day the date is
    // moved to, not on the day asked. The default lets the other rows leave the field out.
    double autreLe = 0;                // ALICE's other one on that day instead (at 9h)
};

// Runs the whole date check on a selection of one new punishment, with at most one other of the
// same pupil as the obstacle, and compares the date given back and the messages shown.
TEST_F(LignesPunitionsEssai, DateDExecutionSelonLeJourEtLesAutresPunitions) {
    // In this calendar 5 October is a Monday, so these are a Tuesday, a Saturday and the Friday
    // before it. The Friday is where a refused Saturday must land.
    const double mardi = Q::Jour(6, 10), samedi = Q::Jour(3, 10), vendredi = Q::Jour(2, 10);
    const double ferie = Q::Jour(16, 10), veilleFerie = Q::Jour(15, 10);
    // after the last day of the year (Sunday 4 July): brought back to its last open day
    const double apresAnnee = Q::Jour(20, 7), dernierOuvre = Q::Jour(2, 7);
    // The rows fix the order of the checks: the day is settled first, then the search for another
    // punishment runs on the settled day. Asked for the 16th, a holiday, with another detention on
    // the 16th, the check moves to the 15th and asks nothing more. With the other one on the 15th,
    // it gives the holiday message, then the question, and a no gives 0.
    const std::vector<CasDateExecution> cas = {
        {"open day, nothing else", kGenrePunitionRetenue, mardi, false, false, {}, mardi, {}},
        {"another detention that day, yes", kGenrePunitionRetenue, mardi, true, false, {vcl::mrYes}, mardi,
         {T("EcnSaisiePunitionUneRetenueEstProgrammeePourEleve")}},
        {"another detention that day, no clears", kGenrePunitionRetenue, mardi, true, false, {vcl::mrNo}, 0,
         {T("EcnSaisiePunitionUneRetenueEstProgrammeePourEleve")}},
        {"another community work that day, no clears", kGenrePunitionTIG, mardi, true, false, {vcl::mrNo}, 0,
         {T("EcnSaisiePunitionUneTIGEstProgrammeePourEleve")}},
        {"Saturday, no moves to Friday", kGenrePunitionRetenue, samedi, false, false, {vcl::mrNo}, vendredi,
         {FormaterTexte(T("EcnSaisiePunitionConfirmeRetenueSurJourNonOuvre"), {Jour(samedi)})}},
        {"Saturday, yes keeps it", kGenrePunitionRetenue, samedi, false, false, {vcl::mrYes}, samedi,
         {FormaterTexte(T("EcnSaisiePunitionConfirmeRetenueSurJourNonOuvre"), {Jour(samedi)})}},
        {"community work on Saturday, no", kGenrePunitionTIG, samedi, false, false, {vcl::mrNo}, vendredi,
         {FormaterTexte(T("EcnSaisiePunitionConfirmeTIGSurJourNonOuvre"), {Jour(samedi)})}},
        {"holiday moved with its message", kGenrePunitionRetenue, ferie, false, false, {}, veilleFerie,
         {T("TvlParametreLaDateChoisieEstFerie")}},
        {"outside the year refused with its message", kGenrePunitionRetenue, apresAnnee, false, false, {}, dernierOuvre,
         {T("TvlParametreLaDateChoisieNEstPasUnJourComprisDansLAnnee")}},
        {"extra homework on a holiday", kGenrePunitionDevoir, ferie, false, false, {}, veilleFerie, {T("TvlParametreLaDateChoisieEstFerie")}},
        {"no date stays none", kGenrePunitionRetenue, 0, true, false, {}, 0, {}},
        // a yes about the other one keeps no holiday
        {"another detention on the holiday, still moved", kGenrePunitionRetenue, ferie, true, false, {}, veilleFerie,
         {T("TvlParametreLaDateChoisieEstFerie")}},
        {"moved onto a day with another detention, no clears", kGenrePunitionRetenue, ferie, false, false, {vcl::mrOk, vcl::mrNo}, 0,
         {T("TvlParametreLaDateChoisieEstFerie"), T("EcnSaisiePunitionUneRetenueEstProgrammeePourEleve")}, veilleFerie},
        {"Saturday refused onto a Friday with another detention asks", kGenrePunitionRetenue, samedi, false, false, {vcl::mrNo, vcl::mrYes},
         vendredi, {FormaterTexte(T("EcnSaisiePunitionConfirmeRetenueSurJourNonOuvre"), {Jour(samedi)}),
                    T("EcnSaisiePunitionUneRetenueEstProgrammeePourEleve")}, vendredi},
        {"extra homework's date cleared, no message", kGenrePunitionDevoir, 0, false, false, {}, 0, {}},
        {"an unreadable punishment is skipped", kGenrePunitionRetenue, mardi, false, true, {}, mardi, {}},
    };
    for (const CasDateExecution& c : cas) {
        SCOPED_TRACE(c.nom);
        Recommencer();
        // Created without an execution date, so the same-day search cannot find the punishment
        // being scheduled and report it as its own obstacle.
        const uint32_t nouvelle = Punition_(e.alice, c.genre);
        // In the case with no date, c.date is 0 and this other punishment has no date either: two
        // undated punishments must not count as being on the same day.
        if (c.autreLeMemeJour) Punition_(e.alice, c.genre, c.date, 2);
        if (c.autreLe != 0) Punition_(e.alice, c.genre, c.autreLe, 2);
        // an unreadable record: one created then deleted, its pupil having one that day
        uint32_t illisible = 0;
        if (c.illisible) {
            // BRUNO keeps a live punishment on the day asked, while the number put in the
            // selection is that of his second, deleted one. If the check read the deleted record
            // as his, it would find the live one and ask a question the case does not expect.
            Punition_(e.bruno, c.genre, c.date, 2);
            illisible = Punition_(e.bruno, c.genre);
            PunitionSupprimer();
        }
        EnsembleEssai selection{nouvelle};
        if (illisible) LongSetAjouter(illisible, selection.s);
        // Assigned after Recommencer, which empties the queue.
        reponses.assign(c.reponses.begin(), c.reponses.end());
        EXPECT_EQ(VerifierDateExecutionPunition(c.genre, selection.s, c.date), c.attendue);
        // ASSERT rather than EXPECT: the loop below indexes the expected texts with the position
        // in the received ones, so the two sizes must agree before it runs.
        ASSERT_EQ(messages.size(), c.messages.size());
        // The expected text is searched for inside the message, as the real one also carries
        // names, dates or a closing question. The two tests that follow compare whole messages.
        for (size_t i = 0; i < messages.size(); ++i) EXPECT_NE(messages[i].find(c.messages[i]), std::string::npos) << messages[i];
    }
}

// The wording for a single pupil: one sentence naming the pupil, the date and the hour of the
// other detention, then the question on its own line.
TEST_F(LignesPunitionsEssai, MemeJourUnEleveNommeLaDateEtLHeureDeLAutre) {
    const double mardi = Q::Jour(6, 10);
    const uint32_t nouvelle = Punition_(e.alice, kGenrePunitionRetenue);
    const uint32_t autre = Punition_(e.alice, kGenrePunitionRetenue, mardi, 2);
    std::string heure;
    PunitionDonnerHeureExecution(autre, heure);
    // The message writes the hour without spaces, so they are taken out of the text read from the
    // record before the two are compared.
    heure.erase(std::remove(heure.begin(), heure.end(), ' '), heure.end());
    // With an empty hour the expected text would hold "()" and the comparison would prove nothing
    // about the hour.
    ASSERT_FALSE(heure.empty());
    EnsembleEssai selection{nouvelle};
    double date = mardi;
    // The answer says that another detention was found, not what the user chose. The choice comes
    // back through date, passed by reference: left as it was on yes, set to 0 on no.
    EXPECT_TRUE(ChercherRetenuesMemeJour(date, selection.s));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Lignes(messages[0]), (std::vector<std::string>{
                                        T("EcnSaisiePunitionUneRetenueEstProgrammeePourEleve") + " ALICE " +
                                            T("EcnSaisiePunitionALaDateDu") + " " + Jour(mardi) + " (" + heure + ").",
                                        T("EcnSaisiePunitionConfirmezDateRetenue")}));
    EXPECT_EQ(date, mardi);
}

// With two pupils concerned, the date goes into the heading and the pupils get a line each,
// between the heading and the question.
TEST_F(LignesPunitionsEssai, MemeJourPlusieursElevesUneLigneChacun) {
    // ALICE's other detention has an hour, BRUNO's none: " à " and the hour only on ALICE's line
    const double mardi = Q::Jour(6, 10);
    const uint32_t pourAlice = Punition_(e.alice, kGenrePunitionRetenue);
    const uint32_t pourBruno = Punition_(e.bruno, kGenrePunitionRetenue);
    const uint32_t autreAlice = Punition_(e.alice, kGenrePunitionRetenue, mardi, 2);
    Punition_(e.bruno, kGenrePunitionRetenue, mardi, 0);
    std::string heure;
    PunitionDonnerHeureExecution(autreAlice, heure);
    heure.erase(std::remove(heure.begin(), heure.end(), ' '), heure.end());
    EnsembleEssai selection{pourAlice, pourBruno};
    // One answer for one message: both pupils are covered by the same question, and the no clears
    // the date for the whole selection.
    reponses = {vcl::mrNo};
    double date = mardi;
    EXPECT_TRUE(ChercherRetenuesMemeJour(date, selection.s));
    // The search still returns true although the date was cleared, so a caller has to look at the
    // date to learn the answer.
    EXPECT_EQ(date, 0.0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Lignes(messages[0]),
              (std::vector<std::string>{FormaterTexte(T("EcnSaisiePunitionUneRetenueEstProgrammeePourEleves"), {Jour(mardi)}),
                                        " - ALICE " + T("TvlConstA") + " " + heure, " - BRUNO",
                                        T("EcnSaisiePunitionConfirmezDateRetenue")}));
}

// ---- The execution hour -------------------------------------------------------------------------

struct CasHeureExecution {
    const char* nom;
    uint8_t genre;
    // Kept apart from the kind being scheduled so that the rows can cross them: a detention
    // against community work, and the reverse.
    uint8_t genreAutres;
    std::vector<int> heuresAutres; // ALICE, BRUNO, CLARA's other one that Tuesday at that slot; 0 none
    bool illisible;
    // Positions in the vector of selected punishments, in creation order: 0 to 2 are those of
    // ALICE, BRUNO and CLARA, and 3 exists when secondeAlice is given.
    std::vector<int> refusees; // indexes of the three punishments refused (3: ALICE's second)
    std::vector<std::string> message; // lines of the one message; none when empty
    // The hour asked for the whole selection. 0 means that the hour is being cleared.
    int32_t heure = 3;
    double secondeAlice = 0; // the date of a second detention of ALICE at 10h, selected too; 0 none
};

// Tries one hour on a selection of three or four punishments. Those that would meet another
// detention of the same pupil on the same day must come back in the refused set, and one message
// must name all the pupils concerned.
TEST_F(LignesPunitionsEssai, HeureDejaPriseRefuseeEtSignaleeUneFois) {
    // Must stay equal to the default of the case's heure field: rows that leave the field out ask
    // for that default, while their obstacles are placed with this constant.
    constexpr int32_t heure = 3;
    // The obstacle may come from the base or from the selection itself. With ALICE's two selected
    // detentions both on the 6th and hour 3 asked, the first takes it and the second, position 3,
    // is refused. With the second on the 7th, nothing is refused.
    const std::vector<CasHeureExecution> cas = {
        {"no clash", kGenrePunitionRetenue, kGenrePunitionRetenue, {0, 0, 0}, false, {}, {}},
        {"another hour that day is no clash", kGenrePunitionRetenue, kGenrePunitionRetenue, {0, 2, 0}, false, {}, {}},
        {"community work at that hour is no clash", kGenrePunitionRetenue, kGenrePunitionTIG, {heure, heure, heure}, false, {}, {}},
        {"one clash of three", kGenrePunitionRetenue, kGenrePunitionRetenue, {0, heure, 0}, false, {1},
         {T("EcnSaisiePunitionModificationImpossiblePourEleve") + " BRUNO " + T("EcnSaisiePunitionADejaUneRetenueALaMemeHeure")}},
        {"two clashes, one message", kGenrePunitionRetenue, kGenrePunitionRetenue, {heure, 0, heure}, false, {0, 2},
         {T("EcnSaisiePunitionModificationImpossiblePourEleves") + " ALICE, CLARA.",
          T("EcnSaisiePunitionUneRetenueDejaProgrammeeALaMemeHeure")}},
        // the pupils' detentions at that hour hold no community work back
        {"community work at any hour", kGenrePunitionTIG, kGenrePunitionRetenue, {heure, heure, heure}, false, {}, {}},
        {"an unreadable punishment is skipped", kGenrePunitionRetenue, kGenrePunitionRetenue, {0, 0, 0}, true, {}, {}},
        // the search reads slot 0 as any hour of the day: an hour cleared would clash with every other
        {"no hour clashes with nothing", kGenrePunitionRetenue, kGenrePunitionRetenue, {heure, 2, heure}, false, {}, {}, 0},
        // both would take that hour the same day; the first keeps it
        {"two of one pupil that day in the selection", kGenrePunitionRetenue, kGenrePunitionRetenue, {0, 0, 0}, false, {3},
         {T("EcnSaisiePunitionModificationImpossiblePourEleve") + " ALICE " + T("EcnSaisiePunitionADejaUneRetenueALaMemeHeure")},
         heure, Q::Jour(6, 10)},
        {"two of one pupil on two days", kGenrePunitionRetenue, kGenrePunitionRetenue, {0, 0, 0}, false, {}, {}, heure, Q::Jour(7, 10)},
    };
    const double mardi = Q::Jour(6, 10);
    // Created once, by the case that needs him, and kept outside the loop: Recommencer deletes the
    // punishments but not the pupils.
    uint32_t emile = 0;
    for (const CasHeureExecution& c : cas) {
        SCOPED_TRACE(c.nom);
        Recommencer();
        const uint32_t eleves[3] = {e.alice, e.bruno, e.clara};
        std::vector<uint32_t> nouvelles;
        // The selected punishments already have the day and hour 1. The check gets the hour as an
        // argument but no date, so the day has to come from the records.
        for (uint32_t eleve : eleves) nouvelles.push_back(Punition_(eleve, c.genre, mardi, 1));
        for (size_t i = 0; i < 3; ++i)
            if (c.heuresAutres[i]) Punition_(eleves[i], c.genreAutres, mardi, c.heuresAutres[i]);
        EnsembleEssai selection{nouvelles[0], nouvelles[1], nouvelles[2]};
        if (c.secondeAlice != 0) {
            // Added last so that it gets position 3, the one its case expects. It starts at hour 2
            // and would clash with ALICE's first at the new hour, not at the present ones.
            nouvelles.push_back(Punition_(e.alice, c.genre, c.secondeAlice, 2));
            LongSetAjouter(nouvelles.back(), selection.s);
        }
        if (c.illisible) {
            // a pupil with a detention at that hour whose punishment went
            if (emile == 0) {
                ASSERT_TRUE(CreerEleve("EMILE", "", 0, 39000));
                emile = StockageNumeroRecordCourant(UniteEleves().Table());
            }
            // Same arrangement as in the date test: a live detention at the hour asked and a
            // deleted one whose number goes into the selection. Reading the deleted record as
            // EMILE's would give a refusal that the case does not expect.
            Punition_(emile, c.genre, mardi, heure);
            const uint32_t partie = Punition_(emile, c.genre, mardi, 1);
            PunitionSupprimer();
            LongSetAjouter(partie, selection.s);
        }
        EnsembleEssai refusees;
        // The value returned is the number of refused punishments; their numbers are written into
        // the set given last.
        EXPECT_EQ(VerifierHeureExecutionPunition(c.genre, c.heure, selection.s, refusees.s), c.refusees.size());
        std::vector<uint32_t> attendues, obtenues;
        for (int i : c.refusees) attendues.push_back(nouvelles[size_t(i)]);
        // Positions in a LongSet run from 1 to Nombre, not from 0.
        for (uint32_t i = 1; i <= refusees.s.Nombre; ++i) obtenues.push_back(refusees.s[i]);
        // Compares the order as well as the contents: for the clashes of ALICE and CLARA, the
        // first and third punishments are expected in that order.
        EXPECT_EQ(obtenues, attendues);
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(Lignes(messages[0]), c.message);
        }
    }
}

// ---- The fields a selection shares --------------------------------------------------------------

// What the selection's second punishment changes of the first.
struct CasChampsCommuns {
    const char* nom;
    // Applied to a copy of the reference punishment, so a row states nothing but the difference it
    // makes.
    std::function<void(Punition&)> changer;
    // The expected bits: a bit is set when the two punishments agree on its field and clear when
    // they differ.
    uint32_t attendus;
    bool publierSeconde = false;
    // The two real punishments are the same in that case, so the full mask must come back in spite
    // of the extra number.
    bool lireTroisieme = false; // a third record number that is no punishment
};

// Creates two punishments that differ in one respect and checks which bits remain. The second part
// does the same with reasons that open a pupil file, where the publication counts too and one more
// bit appears.
TEST_F(LignesPunitionsEssai, ChampsCommunsDUneSelection) {
    const uint32_t cpe = Fonction_("CPE"), surveillant = Fonction_("Surveillant");
    // NOEL and ADAM share a function and PETIT has another. This separates the bit for the
    // supervisor's function from the bit for the supervisor himself.
    const uint32_t noel = Agent_("NOEL", cpe), adam = Agent_("ADAM", cpe), petit = Agent_("PETIT", surveillant);
    const uint32_t salle = Lieu_("SALLE 12"), cdi = Lieu_("CDI");
    // These two reasons do not open a pupil file and the next two do. Two of each kind are needed
    // to change the reason without changing whether a file is opened.
    const uint32_t bavardage = Objet_("BAVARDAGE", 0), retard = Objet_("RETARDS", 0);
    const uint32_t violence = Objet_("VIOLENCE", 1), insolence = Objet_("INSOLENCE", 1);
    Punition reference;
    PunitionVider(reference);
    reference.Eleve = e.alice;
    reference.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    reference.DateDemande = Q::Jour(5, 10);
    reference.ObjetDossier = bavardage;
    reference.ProfesseurDemandeur = e.dupont;
    reference.Duree = 60;
    reference.DateExecution = Q::Jour(6, 10);
    reference.Lieu = salle;
    reference.AgentSurveillant = noel;
    reference.PlaceExecution = 2;
    reference.Commentaire.Affecter("vu");
    // The mask of two identical punishments whose reason opens no file: bits 0 to 5 and 8 to 17.
    // Bit 18, 0x40000, comes on top in the file cases below.
    constexpr uint32_t kTous = 0x3FF3F;
    // Each changed field must clear its own bits and no others. Passing from NOEL to ADAM clears
    // 0x2000, the person; passing to PETIT clears 0x3000, function and person, which leaves
    // 0x3CF3F. Comments are compared with their case, so "vu" and "VU" differ.
    const std::vector<CasChampsCommuns> cas = {
        {"the same", [](Punition&) {}, kTous},
        {"the circumstances are never compared", [](Punition& p) { p.Circonstance.Affecter("autre"); }, kTous},
        {"the task neither", [](Punition& p) { p.CommentaireDemande.Affecter("autre"); }, kTous},
        {"nature", [](Punition& p) { p.Nature = NaturePunitionDeGenre(kGenrePunitionTIG); }, kTous & ~0x1u},
        {"request date", [](Punition& p) { p.DateDemande += 1; }, kTous & ~0x2u},
        {"reason", [&](Punition& p) { p.ObjetDossier = retard; }, kTous & ~0x4u},
        {"another teacher requests", [&](Punition& p) { p.ProfesseurDemandeur = e.leroy; }, kTous & ~0x10u},
        {"a staff member requests", [&](Punition& p) {
             // The teacher is removed as the staff member is set: the requester is one or the
             // other. Both the kind of requester and the person change, so 0x8 and 0x10 go
             // together and 0x3FF27 remains.
             p.ProfesseurDemandeur = 0;
             p.AgentDemandeur = noel;
         }, kTous & ~0x18u},
        {"nobody requests", [](Punition& p) { p.ProfesseurDemandeur = 0; }, kTous & ~0x18u},
        {"duration", [](Punition& p) { p.Duree = 120; }, kTous & ~0x20u},
        {"exclusion place", [](Punition& p) { p.PlaceExclusion = 7; }, kTous & ~0x100u},
        {"execution date", [](Punition& p) { p.DateExecution += 1; }, kTous & ~0x400u},
        {"place", [&](Punition& p) { p.Lieu = cdi; }, kTous & ~0x800u},
        {"supervisor of the same function", [&](Punition& p) { p.AgentSurveillant = adam; }, kTous & ~0x2000u},
        {"supervisor of another function", [&](Punition& p) { p.AgentSurveillant = petit; }, kTous & ~0x3000u},
        {"a teacher supervises", [&](Punition& p) {
             // Supervision follows the same pattern as the request: a teacher replaces the staff
             // member, and both the function bit and the person bit are cleared.
             p.AgentSurveillant = 0;
             p.ProfesseurSurveillant = e.leroy;
         }, kTous & ~0x3000u},
        {"hour", [](Punition& p) { p.PlaceExecution = 3; }, kTous & ~0x4000u},
        {"comment", [](Punition& p) { p.Commentaire.Affecter("VU"); }, kTous & ~0x8000u},
        {"date done", [](Punition& p) { p.DateReport = Q::Jour(6, 10); }, kTous & ~0x10000u},
        {"state", [](Punition& p) { p.Etat = 2; }, kTous & ~0x20000u},
        {"an unreadable one is left out", [](Punition&) {}, kTous, false, true},
    };
    // The punishments of earlier cases stay in the base. The result must depend on the numbers in
    // the selection and on nothing else.
    for (const CasChampsCommuns& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t premiere = Creer(reference);
        Punition autre = reference;
        c.changer(autre);
        const uint32_t seconde = Creer(autre);
        EnsembleEssai selection{premiere, seconde};
        // A number well past the last one created, so there is no record behind it.
        if (c.lireTroisieme) LongSetAjouter(seconde + 1000, selection.s);
        EXPECT_EQ(CalculerChampsCommunsPunitions(selection.s), c.attendus);
    }

    // reasons that open a pupil file: the flag when every one does, the publication compared
    const struct {
        const char* nom;
        // The reasons of the first and second punishments; all the other fields are those of the
        // reference.
        uint32_t objets[2];
        bool publier;
        uint32_t attendus;
    } dossiers[] = {
        {"both in a pupil file", {violence, violence}, false, kTous | 0x40000u},
        {"both in a file, one published", {violence, violence}, true, (kTous & ~0x200u) | 0x40000u},
        {"two reasons opening a file", {violence, insolence}, false, (kTous & ~0x4u) | 0x40000u},
        {"only one in a file", {violence, bavardage}, false, kTous & ~0x4u},
    };
    // With both in a file and the second alone published, 0x200 is cleared and 0x40000 added:
    // 0x3FF3F becomes 0x3FD3F, then 0x7FD3F. With one reason opening a file and the other not,
    // 0x40000 stays off and the reason's bit is cleared.
    for (const auto& d : dossiers) {
        SCOPED_TRACE(d.nom);
        Punition a = reference, b = reference;
        a.ObjetDossier = d.objets[0];
        b.ObjetDossier = d.objets[1];
        const uint32_t premiere = Creer(a), seconde = Creer(b);
        // Publishing one of the two is what makes them differ. Left alone, both have the same
        // state and the publication bit stays set.
        if (d.publier) Publier(seconde);
        EnsembleEssai selection{premiere, seconde};
        EXPECT_EQ(CalculerChampsCommunsPunitions(selection.s), d.attendus);
    }
    // An empty selection shares nothing: the result is 0, not the full mask that a comparison
    // starting with all bits set would leave.
    EnsembleEssai vide;
    EXPECT_EQ(CalculerChampsCommunsPunitions(vide.s), 0u);
}

// ---- The rows --------------------------------------------------------------------------------

class LignesPunitionsRangees : public LignesPunitionsEssai {
protected:
    // Record numbers filled in by SetUp and compared with the fields of the rows.
    uint32_t durand = 0, cpe = 0, noel = 0, adam = 0, salle = 0, bavardage = 0;
    // One punishment for each of the four pupils, named after its kind: DURAND's, ALICE's, BRUNO's
    // and CLARA's.
    uint32_t retenue = 0, exclusion = 0, tig = 0, devoir = 0;

    void SetUp() override {
        LignesPunitionsEssai::SetUp();
        // the base's empty teacher, first in the teachers' name order
        ASSERT_TRUE(CreerProfesseur("", ""));
        ASSERT_TRUE(CreerEleve("DURAND", "lea", 0, 39000));
        durand = StockageNumeroRecordCourant(UniteEleves().Table());
        // The class membership covers the whole year, so DURAND is found in 6A when the rows are
        // built from the classes and not from a list of pupils.
        ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, durand, Q::Jour(1), Q::Jour(4, 7)));
        cpe = Fonction_("CPE");
        // NOEL is created before ADAM on purpose for the ranks: the creation order and the name
        // order disagree, so rank 2 for NOEL shows that the ranks follow the names.
        noel = Agent_("NOEL", cpe);
        adam = Agent_("ADAM", cpe);
        salle = Lieu_("SALLE 12");
        bavardage = Objet_("BAVARDAGE", 0);

        // DURAND: a detention asked by DUPONT, supervised by NOEL in room 12 on Tuesday 6 October
        Punition r;
        PunitionVider(r);
        r.Eleve = durand;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        // The added 0.4 is a time of day. The sort test relies on it: a key made from this date
        // must keep the whole day and drop the fraction.
        r.DateDemande = Q::Jour(5, 10) + 0.4;
        r.ObjetDossier = bavardage;
        r.ProfesseurDemandeur = e.dupont;
        // The line break is there to be seen in the row, where the task must come out on one line
        // as "Lire recopier".
        r.CommentaireDemande.Affecter("Lire\r\nrecopier");
        r.DateExecution = Q::Jour(6, 10);
        r.PlaceExecution = 2;
        r.Lieu = salle;
        r.AgentSurveillant = noel;
        r.Duree = 60;
        retenue = Creer(r);
        // ALICE: excluded from Tuesday's maths at 9h (the second place of the day)
        PunitionVider(r);
        r.Eleve = e.alice;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
        r.DateDemande = Q::Jour(6, 10);
        // Places within a day count from 0, so 1 is the second place. The row must give the same 1
        // back as the place in the day, and find the course held there.
        r.PlaceExclusion = int32_t(Q::Place(6, 1, 10));
        r.Matiere = e.maths;
        r.Duree = 1;
        exclusion = Creer(r);
        // BRUNO: community work with nobody asking, LEROY supervising
        PunitionVider(r);
        r.Eleve = e.bruno;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionTIG);
        r.DateDemande = Q::Jour(7, 10);
        // Supervised by a teacher where the detention has a staff member, which gives the
        // supervisor sort two functions to separate.
        r.ProfesseurSurveillant = e.leroy;
        r.DateExecution = Q::Jour(8, 10);
        tig = Creer(r);
        // CLARA: extra homework supervised by ADAM
        PunitionVider(r);
        r.Eleve = e.clara;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionDevoir);
        r.DateDemande = Q::Jour(8, 10);
        // ADAM has the same function as NOEL, who supervises the detention; the sort must place
        // their two rows side by side.
        r.AgentSurveillant = adam;
        devoir = Creer(r);
    }

    // The caller gives the class with the pupil, and the row keeps that class as given. CLARA is
    // passed under 5B here.
    void Construire() { ConstruireLignesPunitionsEleves({{durand, e.sixieme}, {e.alice, e.sixieme}, {e.bruno, e.cinquieme}, {e.clara, e.cinquieme}}); }
    // The pupils' names in the present sort order. Positions start at 1, and a pupil with two
    // punishments would appear twice.
    static std::vector<std::string> Eleves() {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= LignesPunitionsNombre(); ++p) v.push_back(LignePunitionALaPosition(p)->NomEleve.Texte());
        return v;
    }
};

// One row read field by field, then two others for what the first cannot show: an exclusion with
// its course, and a punishment that nobody asked for.
TEST_F(LignesPunitionsRangees, TextesDesLignes) {
    Construire();
    ASSERT_EQ(LignesPunitionsNombre(), 4u);
    const auto d = LignePunitionDe(retenue);
    // A number without a row gives an empty result, so this must hold before the fields are read.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Genre, kGenrePunitionRetenue);
    EXPECT_EQ(d->Eleve, durand);
    EXPECT_EQ(d->Classe, e.sixieme);
    // The first name "lea" is reduced to its capital initial. ALICE's row, further down, shows the
    // surname alone.
    EXPECT_EQ(d->NomEleve.Texte(), "DURAND L.");
    EXPECT_EQ(d->NomClasse.Texte(), "6A");
    EXPECT_EQ(d->LibelleNature.Texte(), LireEnregistrement<NaturePunition>(NaturePunitionDeGenre(kGenrePunitionRetenue))->Nom.Texte());
    EXPECT_EQ(d->LibelleMotif.Texte(), "BAVARDAGE");
    EXPECT_GT(d->RangMotif, 0u);
    EXPECT_EQ(d->LibelleLieu.Texte(), "SALLE 12");
    EXPECT_GT(d->RangLieu, 0u);
    EXPECT_EQ(d->Tache.Texte(), "Lire recopier");
    EXPECT_NE(d->NomDemandeur.Texte().find("DUPONT"), std::string::npos);
    EXPECT_NE(d->NomSurveillant.Texte().find("NOEL"), std::string::npos);
    // DUPONT comes after the base's empty teacher: first of the teachers; NOEL first of the CPE
    EXPECT_EQ(d->Demandeur, e.dupont);
    EXPECT_EQ(d->RangDemandeur, 1u);
    EXPECT_EQ(d->Surveillant, noel);
    EXPECT_EQ(d->RangSurveillant, 2u); // ADAM before him
    EXPECT_NE(d->RangFonctionDemandeur, d->RangFonctionSurveillant);
    EXPECT_EQ(d->Heure, 2u);
    EXPECT_EQ(d->DateExecution, Q::Jour(6, 10));
    EXPECT_EQ(d->Duree, 60u);

    const auto x = LignePunitionDe(exclusion);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->Genre, kGenrePunitionExclusion);
    EXPECT_EQ(x->NomEleve.Texte(), "ALICE");
    EXPECT_EQ(x->LibelleMatiere.Texte(), "MATHS");
    EXPECT_EQ(x->PlaceJourExclusion, 1u);
    EXPECT_EQ(x->CoursExclusion, e.mardi);
    // Nobody asked for this one: rank and number are both 0. Known people get ranks from 1, which
    // is why nobody sorts first.
    EXPECT_EQ(x->RangDemandeur, 0u);
    EXPECT_EQ(x->Demandeur, 0u);

    const auto b = LignePunitionDe(tig);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->NomClasse.Texte(), "5B");
    EXPECT_TRUE(b->NomDemandeur.Texte().empty());
    // The field holds a teacher's number here and held a staff member's in the detention's row, so
    // the number alone does not say which table it belongs to; the rank of the function goes with
    // it.
    EXPECT_EQ(b->Surveillant, e.leroy);
    EXPECT_EQ(b->RangSurveillant, 2u); // LEROY after DUPONT
    EXPECT_TRUE(b->LibelleMatiere.Texte().empty());
}

// Sorts by two column names and checks the order and, where the order alone would not prove
// enough, the two keys stored in the rows.
TEST_F(LignesPunitionsRangees, ClesDeTri) {
    Construire();
    TrierLignesPunitions("ColNomEleve", "");
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"ALICE", "BRUNO", "CLARA", "DURAND L."}));
    // The rows follow the kinds here and no longer the names: exclusion, detention, community
    // work, extra homework.
    TrierLignesPunitions("ColGenrePunition", "ColNomEleve");
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"ALICE", "DURAND L.", "BRUNO", "CLARA"}));
    // supervisors grouped by function, by rank within it; nobody first
    TrierLignesPunitions("ColSurveillant", "ColNomEleve");
    // Kept in a copy, as the position of one row relative to another is looked for in it.
    const std::vector<std::string> parSurveillant = Eleves();
    EXPECT_EQ(parSurveillant[0], "ALICE");
    const auto rangClara = std::find(parSurveillant.begin(), parSurveillant.end(), "CLARA");
    // Checks that CLARA is not last before the row after hers is read.
    ASSERT_NE(rangClara + 1, parSurveillant.end());
    EXPECT_EQ(*(rangClara + 1), "DURAND L."); // ADAM then NOEL, side by side
    // Dividing by 1000 takes the rank within the function out of the key. The rows of ADAM and
    // NOEL give the same quotient; LEROY's, a teacher's, gives another.
    EXPECT_EQ(LignePunitionDe(devoir)->CleTri1 / 1000, LignePunitionDe(retenue)->CleTri1 / 1000);
    EXPECT_NE(LignePunitionDe(tig)->CleTri1 / 1000, LignePunitionDe(retenue)->CleTri1 / 1000);
    // a column that gives no key leaves the key as it was
    TrierLignesPunitions("ColDateExecution", "ColInconnue");
    EXPECT_EQ(LignePunitionDe(retenue)->CleTri1, uint32_t(Q::Jour(6, 10)));
    // Taken before the sort so that it can be compared after it: an unknown second column must not
    // reset the key to 0.
    const uint32_t avant = LignePunitionDe(tig)->CleTri2;
    TrierLignesPunitions("ColDateDemandePunition", "ColInconnue");
    EXPECT_EQ(LignePunitionDe(tig)->CleTri2, avant);
    EXPECT_EQ(LignePunitionDe(retenue)->CleTri1, uint32_t(Q::Jour(5, 10))); // the day only
    // The requests were made on the 5th, 6th, 7th and 8th, so the detention of the 5th comes
    // first, and positions count from 1.
    EXPECT_EQ(PositionLignePunition(retenue), 1u);
}

TEST_F(LignesPunitionsRangees, UnNomPuisUneDate) {
    // DURAND's second punishment, written last, was asked first; one class, one pupil: the rows of
    // one name take one key, and the request date orders them
    Punition r;
    PunitionVider(r);
    r.Eleve = durand;
    r.Nature = NaturePunitionDeGenre(kGenrePunitionDevoir);
    r.DateDemande = Q::Jour(1, 10);
    // Created before Construire, which makes the rows from the punishments existing at that
    // moment.
    const uint32_t premiere = Creer(r);
    Construire();
    // Class, name and request day of each row in the present order. The day is cut to a whole
    // number, so the detention asked on the 5th at 0.4 compares equal to j5.
    auto ordre = [] {
        std::vector<std::pair<std::string, uint32_t>> v;
        for (uint32_t p = 1; p <= LignesPunitionsNombre(); ++p) {
            const auto l = LignePunitionALaPosition(p);
            v.emplace_back(l->NomClasse.Texte() + " " + l->NomEleve.Texte(), uint32_t(l->DateDemande));
        }
        return v;
    };
    using V = std::vector<std::pair<std::string, uint32_t>>;
    const uint32_t j1 = uint32_t(Q::Jour(1, 10)), j5 = uint32_t(Q::Jour(5, 10)), j6 = uint32_t(Q::Jour(6, 10)),
                   j7 = uint32_t(Q::Jour(7, 10)), j8 = uint32_t(Q::Jour(8, 10));
    TrierLignesPunitions("ColNomEleve", "ColDateDemandePunition");
    EXPECT_EQ(ordre(), (V{{"6A ALICE", j6}, {"5B BRUNO", j7}, {"5B CLARA", j8}, {"6A DURAND L.", j1}, {"6A DURAND L.", j5}}));
    // Both rows of DURAND must hold the same first key. With a key for each row instead of one for
    // each name, the second key would never decide and the date would have no effect.
    EXPECT_EQ(LignePunitionDe(premiere)->CleTri1, LignePunitionDe(retenue)->CleTri1);
    TrierLignesPunitions("ColNomClasse", "ColDateDemandePunition");
    // Within 6A the dates alone decide: the 1st and the 5th for DURAND, then the 6th for ALICE.
    // The names would have put ALICE first.
    EXPECT_EQ(ordre(), (V{{"5B BRUNO", j7}, {"5B CLARA", j8}, {"6A DURAND L.", j1}, {"6A DURAND L.", j5}, {"6A ALICE", j6}}));
}

// The rows are copies of the punishments: a change in the base does not show until the row is
// refreshed. The second half changes the rows themselves for a whole selection.
TEST_F(LignesPunitionsRangees, LigneRafraichieEtFonctionAffectee) {
    Construire();
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), retenue));
    ASSERT_TRUE(PunitionModifierDateExecution(Q::Jour(9, 10)));
    // The base already holds the 9th, but the row still shows the 6th.
    EXPECT_EQ(LignePunitionDe(retenue)->DateExecution, Q::Jour(6, 10));
    EXPECT_TRUE(ActualiserLignePunition(retenue));
    EXPECT_EQ(LignePunitionDe(retenue)->DateExecution, Q::Jour(9, 10));
    // Created after the rows were built, so it has none. Refreshing it must answer false and must
    // not add a row.
    const uint32_t sansLigne = Punition_(e.alice, kGenrePunitionAutre);
    EXPECT_FALSE(ActualiserLignePunition(sansLigne));
    EXPECT_FALSE(LignePunitionDe(sansLigne));

    // A copy, separate from the table's row. The function called below has to change this object
    // as well as the rows of the selection.
    LignePunition reference = *LignePunitionDe(retenue);
    EnsembleEssai selection{retenue, devoir};
    AffecterFonctionSurveillantLignes(reference, 5, selection.s);
    // Choosing a function leaves no person chosen: rank, number and name are emptied together, or
    // the row would go on naming someone of the former function.
    for (const LignePunition& l : {reference, *LignePunitionDe(retenue), *LignePunitionDe(devoir)}) {
        EXPECT_EQ(l.RangFonctionSurveillant, 5u);
        EXPECT_EQ(l.RangSurveillant, 0u);
        EXPECT_EQ(l.Surveillant, 0u);
        EXPECT_TRUE(l.NomSurveillant.Texte().empty());
    }
    // Outside the selection, so the teacher stays in place.
    EXPECT_EQ(LignePunitionDe(tig)->Surveillant, e.leroy);
    AffecterFonctionDemandeurLignes(reference, 3, selection.s);
    EXPECT_EQ(LignePunitionDe(retenue)->RangFonctionDemandeur, 3u);
    EXPECT_EQ(LignePunitionDe(retenue)->Demandeur, 0u);
}

// Builds the rows from criteria instead of a list of pupils: the classes and the period give the
// pupils, then the natures filter their punishments.
TEST_F(LignesPunitionsRangees, ClassesEtCriteres) {
    CriteresPunition c;
    CriteresPunitionInitialiser(c, true);
    c.DemandeDe = Q::Jour(1);
    c.DemandeA = Q::Jour(4, 7);
    // Emptied before the class is added, so the set holds that one class whatever the
    // initialisation put in it.
    LongSetVider(c.Classes);
    LongSetAjouter(e.cinquieme, c.Classes);
    // CLARA joined 5B on 7 October: her punishments are listed under 5B
    ConstruireLignesPunitionsClasses(c);
    TrierLignesPunitions("ColNomEleve", "");
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"BRUNO", "CLARA"}));
    EXPECT_EQ(LignePunitionDe(devoir)->NomClasse.Texte(), "5B");
    // the criteria filter: the detentions of 6A only
    LongSetVider(c.Classes);
    LongSetAjouter(e.sixieme, c.Classes);
    // 6A also has ALICE's exclusion, so the nature is what leaves DURAND's detention alone in the
    // result.
    LongSetVider(c.Natures);
    LongSetAjouter(NaturePunitionDeGenre(kGenrePunitionRetenue), c.Natures);
    ConstruireLignesPunitionsClasses(c);
    EXPECT_EQ(Eleves(), (std::vector<std::string>{"DURAND L."}));
    // The criteria hold sets of their own, so they are released once the last build is done.
    CriteresPunitionLiberer(c);
    // nothing designated: the operations do nothing
    DesignerLignesPunitions(nullptr);
    EXPECT_EQ(LignesPunitionsNombre(), 0u);
    EXPECT_FALSE(LignePunitionALaPosition(1));
    DesignerLignesPunitions(&lignes);
    // Withdrawing the designation did not empty the rows: once designated again, they still hold
    // the one built above, with no new build.
    EXPECT_EQ(LignesPunitionsNombre(), 1u);
}

// The pupils clicked in the docked pupil panel, on the discipline tab: each punishment under the
// class of the pupil's row, not the class he is in today.
class LignesPunitionsPanneau : public LignesPunitionsRangees {
protected:
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<int> onglet_{OngletCourant};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    TDispositionFenetrePrincipale disposition;
    // The window that receives the panel. It is a member, so it is still there when TearDown
    // removes the panel from it.
    QWidget hote;

    void SetUp() override {
        LignesPunitionsRangees::SetUp();
        // 15 September: CLARA is still in 6A
        AujourdhuiPeriodes = [] { return Q::Jour(15) + 0.5; };
        OngletCourant = 7;
        DispositionFenetrePrincipale = &disposition;
        disposition.ZoneTravail.Hauteur = 610;
        // The clicks are sent to the middle of real cells, so the host needs a size and must be
        // shown before the panel is placed in it.
        hote.resize(420, 640);
        hote.show();
    }
    void TearDown() override {
        // The panel goes first, while its host exists, then the open forms. The resource selection
        // is global and is reset so that the next test does not start with 5B selected.
        RetirerPanelElevesSelection();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        LignesPunitionsRangees::TearDown();
    }
    // Clicks a pupil by name as a user would, so that the selection is made by the list's own
    // handling. The name is looked for in display order, because that order gives the line to
    // click.
    static void Cliquer(const std::string& nom, Qt::KeyboardModifiers m = {}) {
        TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
        for (int p = 1; StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(p)); ++p) {
            // The sort table gives the display order, and its current entry holds the number of
            // the pupil's record in the row table. That record must be made current before the
            // name is read.
            StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement);
            if (LigneEl().NomEleve.Texte() != nom) continue;
            vcl::TRect r;
            // Turns a position counted from 1 into a grid row counted from 0 with the fixed rows
            // on top: with one fixed row, position 1 is row 1 + 1 - 1 = 1, just under the heading.
            liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
            QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            return;
        }
        // Reached when the list ends without the name. The failure is recorded but the test goes
        // on, so the caller checks the number of selected pupils afterwards.
        ADD_FAILURE() << nom << " is not listed";
    }
};

TEST_F(LignesPunitionsPanneau, ElevesChoisisSousLaClasseDeLeurLigne) {
    // The test proves something because of this: CLARA is in 6A on the day taken as today, so a
    // row under 5B cannot come from today's class.
    ASSERT_EQ(LireClasseEleveALaDate(e.clara, Q::Jour(15)), e.sixieme);
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.cinquieme});
    AfficherPanelElevesSelection(&hote);
    DimensionnerPanelElevesSelection();
    ActualiserPanelElevesSelection(true);
    Cliquer("BRUNO");
    // Ctrl adds CLARA to BRUNO; a plain second click would replace him and leave one pupil.
    Cliquer("CLARA", Qt::ControlModifier);
    ASSERT_EQ(ElevesCourants().size(), 2u);
    ConstruireLignesPunitionsSelectionEleves();
    ASSERT_EQ(LignesPunitionsNombre(), 2u);
    EXPECT_EQ(LignePunitionDe(tig)->NomClasse.Texte(), "5B");
    EXPECT_EQ(LignePunitionDe(devoir)->Classe, e.cinquieme);
    EXPECT_EQ(LignePunitionDe(devoir)->NomClasse.Texte(), "5B");
    // DURAND was not clicked, so his detention has no row although it exists in the base.
    EXPECT_FALSE(LignePunitionDe(retenue));
}

} // namespace
