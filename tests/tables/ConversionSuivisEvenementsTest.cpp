// A pre-7 base's event follow-ups, one by one: what each gives (communications and their items, a
// file's flags, a detention, the course exclusion's punishment, a sanction) and what the mappings
// are told; an event that became neither a file nor a nature gives nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/ConversionSuivisEvenements.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

// What the tables hold, as counts and the last items' kinds.
struct Bilan {
    // Correspondances counts the calls received by the two mappings, the other fields are record
    // counts. The expected values of the cases follow this order: {0, 2, 2, 2, 0, 1, 4} reads two
    // files, two items, two punishments, one object and four mapping calls.
    uint32_t Communications, Dossiers, Elements, Punitions, Sanctions, Objets, Correspondances;
    bool operator==(const Bilan&) const = default;
};

// GoogleTest picks this up by the argument's type and prints both sides of a failed comparison
// with it, instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Bilan& b) {
    return o << "cmo " << b.Communications << " dos " << b.Dossiers << " el " << b.Elements << " pun " << b.Punitions << " san "
             << b.Sanctions << " obj " << b.Objets << " corr " << b.Correspondances;
}

class ConversionSuivisV7 : public ::testing::Test {
protected:
    // SuiviParSuivi also calls this by hand for each of its cases, so every record a case relies
    // on has to be made here. correspondances is not reset: it runs on from case to case, and only
    // its difference is compared.
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // Marks the base being read as older than 7; TearDown puts the default version back so
        // that later tests do not inherit it.
        VersionFichierLu = {6, 5, 0, 0};
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("DURAND");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        eleve = NumeroCourant(UniteEleves());
        ASSERT_TRUE(CreerAgent("MARTIN", "Paul"));
        agent = NumeroCourant(UniteAgents());
        // The default natures must exist before a case asks NaturePunitionDeGenre for the course
        // exclusion's.
        NaturesPunitionCreerParDefaut();
        ASSERT_TRUE(NatureSanctionCreer("Avertissement", 0));
        natureSanction = NumeroCourant(UniteNaturesSanction());
        ASSERT_TRUE(ActionDeSuiviCreer("Appel", "A", 1));
        action = NumeroCourant(UniteActionsDeSuivi());
        Dossier d;
        DossierVider(d);
        d.Eleve = eleve;
        d.Date = kDate;
        // Published and not expanded, the opposite of what the second test's follow-up carries, so
        // both flags have to change there.
        d.Web = 1;
        d.Deplie = 0;
        ASSERT_TRUE(DossierCreer(d));
        dossier = NumeroCourant(UniteDossiers());
    }
    void TearDown() override {
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
    Bilan Compter() const {
        return {CommunicationsNombre(), DossiersNombre(), ElementsDossierNombre(), PunitionsNombre(), SanctionsNombre(),
                ObjetsDossierNombre(), correspondances};
    }
public:
    // Public because the cases' lambdas read these through a reference to the fixture class, which
    // protected access from the derived test class would not allow.
    static constexpr double kDate = 45000;
    uint32_t eleve = 0, agent = 0, natureSanction = 0, action = 0, dossier = 0, correspondances = 0;
};

TEST_F(ConversionSuivisV7, SuiviParSuivi) {
    struct Cas {
        const char* Nom;
        // the follow-up and its event, from the fixture's records
        void (*Preparer)(Suivi& s, EvenementSuiviV7& e, const ConversionSuivisV7& f);
        // With 2, the same event is passed twice, which shows what is made for each follow-up and
        // what is shared between them.
        int Appels; // the event's follow-ups converted one after the other
        Bilan Ajout;
    };
    const Cas cas[] = {
        {"sending and answer, in the event's file",
         [](Suivi& s, EvenementSuiviV7& e, const ConversionSuivisV7& f) {
             // One action on each side, so one communication for the sending and one for the
             // answer, each with its item; the file exists already, so none is added.
             s.ActionEnvoi = s.ActionReception = f.action;
             s.Web = 1;
             e.Dossier = f.dossier;
         },
         1, {2, 0, 2, 0, 0, 0, 0}},
        {"no action, in the event's file",
         [](Suivi& s, EvenementSuiviV7& e, const ConversionSuivisV7& f) {
             // Only the file's flags can change here, which no count shows; CeQueChaquePieceTient
             // checks them.
             s.Deploye = 1;
             e.Dossier = f.dossier;
         },
         1, {0, 0, 0, 0, 0, 0, 0}},
        {"a detention of two follow-ups",
         [](Suivi&, EvenementSuiviV7& e, const ConversionSuivisV7&) {
             // Each conversion makes its own file, item and punishment, but the second finds the
             // object made by the first: 2, 2, 2 and 1. Two mapping calls for each conversion make
             // 4.
             e.LibelleGenre = TraduireCle("TvlPunitionRetenue");
             e.NombreSuivis = 2;
         },
         2, {0, 2, 2, 2, 0, 1, 4}},
        {"a detention of one",
         [](Suivi&, EvenementSuiviV7& e, const ConversionSuivisV7&) {
             // A single follow-up leaves just the punishment: no file, no object, and the mappings
             // are not called.
             e.LibelleGenre = TraduireCle("TvlPunitionRetenue");
             e.NombreSuivis = 1;
         },
         1, {0, 0, 0, 1, 0, 0, 0}},
        {"the course exclusion's punishment, of two follow-ups",
         [](Suivi&, EvenementSuiviV7& e, const ConversionSuivisV7& f) {
             // This punishment is made before the first count is taken, so the expected 0 means
             // that the conversion found it and hung the new file's item on it rather than making
             // a second one.
             Punition p;
             PunitionVider(p);
             p.Eleve = f.eleve;
             p.Nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
             p.DateDemande = kDate;
             ASSERT_TRUE(PunitionCreer(p, false));
             e.LibelleGenre = TraduireCle("TvlPunitionExclusionCours");
             e.NombreSuivis = 2;
         },
         1, {0, 1, 1, 0, 0, 1, 2}},
        {"a course exclusion whose punishment is not there",
         [](Suivi&, EvenementSuiviV7& e, const ConversionSuivisV7&) {
             // The file and its object are made all the same, but without a punishment there is
             // nothing to hang on them: no item.
             e.LibelleGenre = TraduireCle("TvlPunitionExclusionCours");
             e.NombreSuivis = 2;
         },
         1, {0, 1, 0, 0, 0, 1, 2}},
        {"a sanction's kind",
         [](Suivi&, EvenementSuiviV7& e, const ConversionSuivisV7& f) {
             e.LibelleGenre = "Avertissement";
             e.NatureSanction = f.natureSanction;
         },
         1, {0, 1, 1, 0, 1, 1, 2}},
        {"neither a file nor a nature",
         [](Suivi& s, EvenementSuiviV7& e, const ConversionSuivisV7& f) {
             // An action alone is not enough: without a file to hold it, the communication is not
             // made either.
             s.ActionEnvoi = f.action;
             e.LibelleGenre = "Autre";
         },
         1, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        SetUp();
        Suivi s;
        SuiviVider(s);
        s.Genre = kSuiviEvenement;
        EvenementSuiviV7 e;
        e.Eleve = eleve;
        e.Agent = agent;
        e.Date = kDate;
        e.Texte = "Bagarre";
        e.Publie = true;
        // Runs before the first count, so that records a case makes for itself are not credited to
        // the conversion.
        c.Preparer(s, e, *this);
        const Bilan avant = Compter();
        CorrespondancesSuiviV7 m;
        // Both mappings feed one counter and ignore their argument: the total says how often they
        // were told, not which one or with what number.
        m.GenreVersObjet = [this](uint32_t) { ++correspondances; };
        m.EvenementVersDossier = [this](uint32_t) { ++correspondances; };
        for (int i = 0; i < c.Appels; ++i) SuiviEvenementConvertirV7(s, e, m);
        const Bilan apres = Compter();
        // The counts are unsigned, so a table that lost records would wrap round to a huge number
        // and fail the comparison.
        const Bilan ajout{apres.Communications - avant.Communications, apres.Dossiers - avant.Dossiers, apres.Elements - avant.Elements,
                          apres.Punitions - avant.Punitions,           apres.Sanctions - avant.Sanctions, apres.Objets - avant.Objets,
                          apres.Correspondances - avant.Correspondances};
        EXPECT_EQ(ajout, c.Ajout);
        TearDown();
    }
}

// What each piece carries: the communications' parts and the items' published flag, the file's
// flags taken from the follow-up, the detention's nature and object, the sanction's giver allowed.
TEST_F(ConversionSuivisV7, CeQueChaquePieceTient) {
    Suivi s;
    SuiviVider(s);
    s.Genre = kSuiviEvenement;
    s.ActionEnvoi = action;
    s.AgentEnvoi = agent;
    s.DateEnvoi = kDate + 0.5;
    s.InterlocuteurEnvoi.Affecter("Mme Durand");
    s.Commentaire.Affecter("Rendez-vous");
    s.Web = 0;
    EvenementSuiviV7 e;
    e.Eleve = eleve;
    e.Date = kDate;
    e.Dossier = dossier;
    // No mapping is set in this test. The sanction converted further down does report to them in
    // SuiviParSuivi, so the conversion has to accept unset ones.
    SuiviEvenementConvertirV7(s, e, {});
    ASSERT_EQ(CommunicationsNombre(), 1u);
    // CommunicationCourante reads the record the table stands on; with exactly one communication,
    // the first is the one just made. The item count below uses the same position.
    ASSERT_TRUE(StockageAllerAuPremier(UniteCommunications().Table(), 1));
    EXPECT_EQ(CommunicationCourante().Eleve, eleve);
    EXPECT_EQ(CommunicationCourante().Agent, agent);
    EXPECT_EQ(CommunicationCourante().Nom.Texte(), "Mme Durand");
    EXPECT_EQ(CommunicationCourante().Texte.Texte(), "Rendez-vous");
    EXPECT_EQ(ElementsDossierCompterDe(kElementCommunication, NumeroCourant(UniteCommunications())), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteElementsDossier().Table(), 1));
    EXPECT_EQ(ElementDossierCourant().Web, 0) << "published only when the follow-up and the file both were";
    // Without action, the event's file takes the follow-up's published and expanded flags.
    SuiviVider(s);
    // The kind is set again because SuiviVider starts the follow-up afresh; the event still points
    // to the fixture's file.
    s.Genre = kSuiviEvenement;
    s.Web = 0;
    s.Deploye = 1;
    SuiviEvenementConvertirV7(s, e, {});
    const auto d = LireEnregistrement<Dossier>(dossier);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Web, 0);
    EXPECT_EQ(d->Deplie, 1);
    // A sanction's kind: the giver may now give sanctions.
    e.Dossier = 0;
    // With its file number back to 0, the event is taken by its nature instead. The follow-up
    // still has no action, so the sanction is all that is looked for.
    e.Agent = agent;
    e.LibelleGenre = "Avertissement";
    e.NatureSanction = natureSanction;
    SuiviEvenementConvertirV7(s, e, {});
    ASSERT_EQ(SanctionsNombre(), 1u);
    EXPECT_EQ(LireEnregistrement<Agent>(agent)->AutorisationSanction, 1);
    ASSERT_TRUE(StockageAllerAuPremier(UniteSanctions().Table(), 1));
    EXPECT_EQ(SanctionCourante().Nature, natureSanction);
    EXPECT_EQ(SanctionCourante().Eleve, eleve);
    // Finding the object also puts its table on it, which the NumeroCourant below depends on.
    ASSERT_TRUE(ObjetsDossierTrouverParCategorieEtLibelle(0, TraduireCle("TvlObjetDossierSanctionTavelin6")));
    EXPECT_EQ(SanctionCourante().ObjetDossier, NumeroCourant(UniteObjetsDossier()));
}

} // namespace
