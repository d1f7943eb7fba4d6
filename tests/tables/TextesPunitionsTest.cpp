// The punishment texts and list criteria: kind labels, the hours and blanks of one punishment, the
// paragraphs of a pupil's letter, and the filter of the lists with its state and requester rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "EssaiQuinzaine.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

class TextesPunitions_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        NaturesPunitionCreerParDefaut();
        // tpCreer finds a kind by its genre, and the tests also make punishments of genre 4.
        ASSERT_TRUE(NaturePunitionCreer("Autre", 4));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("DURAND");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    }
    void TearDown() override {
        // An assertion that fails in mid-test returns before the test leaves the teacher mode;
        // leaving it here keeps the connection out of the next test.
        connexion.QuitterModeEnseignant();
        essai::RendreBase();
    }
    // Starts from an emptied record and turns the genre into a kind number, so a kind of that
    // genre must exist. Creation leaves the punishment current, and the tests rely on this when
    // they change the requester or the comment straight afterwards.
    uint32_t tpCreer(uint8_t genre, double demande, double execution = 0, int32_t creneau = 0, int32_t duree = 0) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = demande;
        r.DateExecution = execution;
        r.PlaceExecution = creneau;
        r.Duree = duree;
        EXPECT_TRUE(PunitionCreer(r, false));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
    essai::Quinzaine annee;
    uint32_t eleve = 0;
    essai::ConnexionDonnees connexion;
};

TEST_F(TextesPunitions_, LibellesDesGenres) {
    // A null key marks a genre without a label: for 7 the text must stay "avant".
    struct Cas {
        uint8_t Genre;
        bool Detaille;
        const char* Cle;
    } cas[] = {{130, true, "TvlPunitionTIG"}, {0, false, "TvlPunitionExclusion"}, {3, false, "TvlPunitionDevoirs"},
               {4, true, "TvlPunitionAutre"}, {7, true, nullptr},                 {132, false, "TvlPunitionDivers"}};
    for (const Cas& c : cas) {
        std::string t = "avant";
        PunitionDonnerLibelleGenre(c.Genre, c.Detaille, t);
        EXPECT_EQ(t, c.Cle ? TraduireCle(c.Cle) : std::string("avant")) << int(c.Genre);
    }
}

// The blanks of a punishment with nothing scheduled, and the detention paragraph: slot 0 gives ten
// spaces for both hours; the slot after the day's last ends after the last slot's end.
TEST_F(TextesPunitions_, HeuresEtBlancs) {
    using Q = essai::Quinzaine;
    // With both dates at 0 the blanks differ: nine spaces for the report date, ten for the request
    // date and the hour, and an empty text for the execution date.
    const uint32_t vide = tpCreer(1, 0.0);
    std::string t;
    PunitionDonnerDateReport(vide, t);
    EXPECT_EQ(t, std::string(9, ' '));
    PunitionDonnerDateDemande(vide, t);
    EXPECT_EQ(t, std::string(10, ' '));
    PunitionDonnerDateExecution(vide, t);
    EXPECT_EQ(t, "");
    PunitionDonnerHeureExecution(vide, t);
    EXPECT_EQ(t, std::string(10, ' '));
    const uint32_t sansCreneau = tpCreer(1, Q::Jour(2), Q::Jour(3), 0, 60);
    // Slot 1 starts at 08h00 and slot 2 at 09h00; slot 5 lies past the last one of the day and
    // starts at 12h00, where that one ends. Adding 30 minutes gives 12h30, as 90 from 09h00 give
    // 10h30.
    const uint32_t apresDernier = tpCreer(1, Q::Jour(2), Q::Jour(4), 5, 30);
    const uint32_t deuxieme = tpCreer(1, Q::Jour(2), Q::Jour(7), 2, 90);
    // The number is not kept: the end of the test reaches this punishment as deuxieme + 1, so it
    // must be created right after that one.
    tpCreer(2, Q::Jour(2), Q::Jour(8), 1, 0); // community work without duration
    // The set is initialised before use, emptied between the checks to serve again, and freed at
    // the end.
    LongSet s;
    LongSetInitialiser(s);
    for (uint32_t n : {sansCreneau, apresDernier}) LongSetAjouter(n, s);
    PunitionsTexteRetenues(s, t);
    // Detention paragraphs open with a line break and end each entry with one; slot 0 keeps its
    // blanks although 60 minutes were given.
    EXPECT_EQ(t, "\n\rLe 03/09/2026 de " + std::string(10, ' ') + " \xE0 " + std::string(10, ' ') + "\n\r" +
                     "Le 04/09/2026 de 12h00 \xE0 12h30\n\r");
    LongSetVider(s);
    LongSetAjouter(deuxieme, s);
    PunitionsTexteRetenues(s, t);
    EXPECT_EQ(t, "\n\rLe 07/09/2026 de 09h00 \xE0 10h30\n\r");
    EXPECT_EQ(PunitionsCompterRetenues(s), 1u);
    PunitionsDureeTotaleRetenues(s, t);
    std::string attendu;
    // The expected text comes from the same formatter, so the check bears on the total of 90
    // minutes and not on how it is written.
    FormaterDureeDeMinutes(90, attendu);
    EXPECT_EQ(t, attendu);
    LongSetVider(s);
    LongSetAjouter(deuxieme + 1, s);
    PunitionsTexteTIG(s, t);
    EXPECT_EQ(t, "\n\rLe 08/09/2026 de 08h00\n\r");
    LongSetLiberer(s);
}

TEST_F(TextesPunitions_, ParagraphesDesAutresGenres) {
    using Q = essai::Quinzaine;
    LongSet s;
    LongSetInitialiser(s);
    // Three genres share one set, and each text or count must pick out its own.
    LongSetAjouter(tpCreer(0, Q::Jour(2)), s);
    LongSetAjouter(tpCreer(3, Q::Jour(3), Q::Jour(4)), s);
    const uint32_t autre = tpCreer(4, Q::Jour(5));
    // Acts on the current punishment, the one just created.
    ASSERT_TRUE(PunitionModifierCommentaire("oubli"));
    LongSetAjouter(autre, s);
    std::string t;
    PunitionsTexteExclusions(s, t);
    EXPECT_EQ(t, "Exclusion le :02/09/2026\n\r");
    EXPECT_EQ(PunitionsCompterExclusions(s), 1u);
    PunitionsTexteDevoirs(s, t);
    EXPECT_EQ(t, "Devoir demand\xE9 le : 03/09/2026, execut\xE9 le : 04/09/2026\n\r");
    PunitionsTexteAutres(s, t);
    // The literal is split after the accented letter because a hexadecimal escape takes in every
    // hex digit that follows, and the e of the ending is one. The missing execution date shows as
    // ten spaces.
    EXPECT_EQ(t, "Autre punition demand\xE9" "e le : 05/09/2026, execut\xE9 le : " + std::string(10, ' ') + " commentaire : oubli\n\r");
    LongSetLiberer(s);
}

// The requester and supervisor texts: a teacher by name and first name with his function, a staff
// member by name and first names (never his first names alone), nobody as an empty text.
TEST_F(TextesPunitions_, TextesDuDemandeurEtDuSurveillant) {
    using Q = essai::Quinzaine;
    ASSERT_TRUE(CreerAgent("GARNIER", "Marc"));
    const uint32_t agent = StockageNumeroRecordCourant(UniteAgents().Table());
    ASSERT_TRUE(CreerAgent("LEGRAND", ""));
    const uint32_t sansPrenom = StockageNumeroRecordCourant(UniteAgents().Table());
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    struct Cas {
        const char* nom;
        uint32_t agent, professeur;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {"staff member", agent, 0, "GARNIER Marc"},
        {"staff member without first names", sansPrenom, 0, "LEGRAND"},
        {"teacher", 0, professeur, FormaterNomPrenomProfesseur(professeur, false, true) + " (" + TraduireCle("TvlConstProfesseur") + ")"},
        {"nobody", 0, 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t punition = tpCreer(1, Q::Jour(2));
        // The case with nobody keeps the requester and supervisor of the emptied record.
        if (c.agent || c.professeur) {
            ASSERT_TRUE(PunitionModifierDemandeur(c.agent, c.professeur));
            ASSERT_TRUE(PunitionModifierSurveillant(c.agent, c.professeur));
        }
        ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), punition));
        std::string demandeur = "avant", surveillant = "avant";
        PunitionTexteDemandeur(demandeur);
        PunitionTexteSurveillant(surveillant);
        EXPECT_EQ(demandeur, c.attendu);
        EXPECT_EQ(surveillant, c.attendu);
    }
}

// The filter: state 1 never takes a course exclusion, 4 takes nothing; with a connected teacher the
// criteria take only his punishments.
TEST_F(TextesPunitions_, Criteres) {
    using Q = essai::Quinzaine;
    essai::GardeCrochet<double (*)()> aujourdhui(AujourdhuiPeriodes);
    // Today is fixed so that the default week is known: day 9 gives Monday 7 to Friday 11. The
    // punishments asked on days 8, 9 and 10 fall within it, so the dates decide none of the
    // results.
    AujourdhuiPeriodes = [] { return essai::Quinzaine::Jour(9); };
    ASSERT_TRUE(CreerAgent("SURVEILLANT", "Jean"));
    const uint32_t agent = StockageNumeroRecordCourant(UniteAgents().Table());
    const uint32_t exclusion = tpCreer(0, Q::Jour(8));
    const uint32_t retenue = tpCreer(1, Q::Jour(9));
    const uint32_t parAgent = tpCreer(1, Q::Jour(10));
    ASSERT_TRUE(PunitionModifierDemandeur(agent, 0));
    CriteresPunition c{};
    // Declared after the criteria, the guard is destroyed first, while they still exist, and it
    // frees them even when an assertion leaves the test early.
    struct Liberation {
        CriteresPunition& c;
        ~Liberation() { CriteresPunitionLiberer(c); }
    } liberation{c};
    CriteresPunitionInitialiser(c, true);
    EXPECT_EQ(c.DemandeDe, Q::Jour(7)) << "the Monday of today's week";
    EXPECT_EQ(c.DemandeA, Q::Jour(11));
    struct Cas {
        uint8_t Etat;
        uint32_t Punition;
        bool Attendu;
    } cas[] = {{0, exclusion, true}, {1, exclusion, false}, {1, retenue, true}, {4, retenue, false},
               {0, parAgent, true},  {2, retenue, false},   {3, retenue, false}};
    for (const Cas& k : cas) {
        c.FiltreEtat = k.Etat;
        ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), k.Punition));
        EXPECT_EQ(PunitionRepondAuxCriteres(c), k.Attendu) << int(k.Etat) << "/" << k.Punition;
    }
    essai::ProfesseursJusquA(1);
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(1));
    // The criteria are filled again once the teacher is connected, so that they take him in.
    // Neither punishment has him as requester: one has nobody, the other a staff member.
    CriteresPunitionInitialiser(c, true);
    for (uint32_t n : {retenue, parAgent}) {
        ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), n));
        EXPECT_FALSE(PunitionRepondAuxCriteres(c)) << n;
    }
    connexion.QuitterModeEnseignant();
}

} // namespace
