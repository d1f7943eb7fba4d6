// Les critères d'extraction sur une petite base : deux classes de deux niveaux, un groupe, une
// classe d'une année passée et un élève sans classe. Chaque cas change un critère après la remise
// à zéro, extrait, et compare les élèves extraits ; puis ajouter, enlever et la recherche limitée.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "foundation/DateHeure.h"
#include "people/pupils/ExtractionEleves.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

#include "people/ConnexionPersonnes.h"

namespace tvl {
namespace {

// Each test gets its own instance, so SetUp rebuilds the whole base every time. The criteria sets
// are globals outside the fixture, which is why both SetUp and TearDown clear them.
class Extraction : public ::testing::Test {
public:
    // la secrétaire, avec tous les droits d'un groupe en modification
    essai::ConnexionPersonnes connexion;
    // Record numbers in their respective tables, filled by SetUp. The pupils' class argument uses
    // 0 for "no class".
    uint32_t classeA = 0, classeB = 0, ancienne = 0, groupe = 0, niveau6 = 0, niveau5 = 0;
    // Maps a pupil's name to its record number. Looking up an absent name with [] inserts it with
    // record 0, so a name used in a test must match one given to Eleve_ exactly.
    std::map<std::string, uint32_t> eleves;

    // The order matters: levels come before classes and classes before pupils, because each step
    // needs the record numbers of the previous one.
    void SetUp() override {
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        Entete.IdentifiantBase = 40215;
        ASSERT_TRUE(NiveauxCreer("N6", true));
        // A creation leaves the new record current, so its number has to be read before the next
        // creation moves the cursor.
        niveau6 = StockageNumeroRecordCourant(UniteNiveaux().Table());
        ASSERT_TRUE(NiveauxCreer("N5", true));
        niveau5 = StockageNumeroRecordCourant(UniteNiveaux().Table());
        classeA = Classe_("6A", niveau6);
        classeB = Classe_("5B", niveau5);
        ancienne = Classe_("6Z", niveau6);
        // Takes no class argument: it marks the current class, which is still 6Z because Classe_
        // has just created it. Any class created between the two lines would be marked instead.
        ASSERT_TRUE(ModifierHistoriqueClasse(true));
        ASSERT_TRUE(GroupesCreer("Latin"));
        groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
        // nom, classe, année de naissance, sexe, ASSR, redoublant
        Eleve_("ALBERT", classeA, 2013, 0, 0, false);
        Eleve_("BRUNO", classeA, 2012, 1, 1, true);
        // The value 3 lies beyond the levels 0 to 2 used by the other pupils. It lets the table
        // show which ASSR boxes such a pupil passes.
        Eleve_("CELINE", classeB, 2011, 1, 3, false);
        Eleve_("DAVID", classeB, 2012, 0, 2, false);
        // EMILE's class belongs to a former year, so he is reachable through its level but not
        // through the default class set. His birth year, 2010, still sets the lower bound checked
        // in RemiseAZero.
        Eleve_("EMILE", ancienne, 2010, 0, 0, false);
        // FANNY has no class, group or level, so no case expects her. She would otherwise match
        // the criterion for girls, which makes her a check that membership is tested as well.
        Eleve_("FANNY", 0, 2012, 1, 0, false);
        ASSERT_TRUE(GroupeAjouterEleve(eleves["BRUNO"], groupe, PremiereDateAnneeRelations(), PremiereDateAnneeRelations() + 300));
        ASSERT_TRUE(GroupeAjouterEleve(eleves["DAVID"], groupe, PremiereDateAnneeRelations(), PremiereDateAnneeRelations() + 300));
        // Emptying the structure first is needed because the reset keeps some fields, such as
        // Famille and Rubriques. The reset then comes last, since it draws the classes and birth
        // years from the records created above.
        CriteresExtractionEleves = {};
        ReinitialiserCriteresExtraction();
    }
    void TearDown() override {
        CriteresExtractionEleves = {};
        CriteresPublipostageEleves = {};
        FermerBase();
    }
    // Creates the class, then sets the level on the current record, which is that new class. It
    // uses EXPECT_TRUE because the ASSERT macros of GoogleTest only compile in functions returning
    // void.
    uint32_t Classe_(const char* nom, uint32_t niveau) {
        EXPECT_TRUE(CreerClasse(nom));
        EXPECT_TRUE(ModifierNiveauClasse(niveau));
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
    // Creates a pupil born on 1 March of the given year, then sets the remaining fields on the
    // current record. A failed ASSERT here leaves only this helper: SetUp carries on with the next
    // pupil.
    void Eleve_(const char* nom, uint32_t classe, int annee, uint8_t sexe, uint8_t assr, bool redoublant) {
        ASSERT_TRUE(CreerEleve(nom, "Jo", classe, EncoderDate(annee, 3, 1)));
        eleves[nom] = StockageNumeroRecordCourant(UniteEleves().Table());
        ModifierChampEleve(ChampEleve::Sexe, sexe);
        ModifierChampEleve(ChampEleve::CertificationSecurite, assr);
        ModifierChampEleve(ChampEleve::Redoublant, redoublant ? 1u : 0u);
        ASSERT_EQ(EleveCourant().NiveauASSR, assr) << nom;
    }
    // Reads the result back from each pupil's stored flag rather than from what the extraction
    // call returns. A pupil whose record cannot be reached is silently absent from the set.
    std::set<std::string> Extraits() {
        std::set<std::string> r;
        TPositionSauvee g(UniteEleves().Table());
        for (const auto& [nom, e] : eleves)
            if (StockageAllerAuRecord(UniteEleves().Table(), e) && EleveCourant().Extrait) r.insert(nom);
        return r;
    }
    // Sets the exact starting state: pupils named in the set are flagged and all the others are
    // cleared, so nothing remains from an earlier extraction.
    void Extraire(const std::set<std::string>& noms) {
        TPositionSauvee g(UniteEleves().Table());
        for (const auto& [nom, e] : eleves)
            if (StockageAllerAuRecord(UniteEleves().Table(), e)) ModifierExtractionEleve(noms.count(nom) != 0);
    }
};

TEST_F(Extraction, RemiseAZero) {
    // A reference, not a copy, so the checks after the second reset below see the updated global.
    const CriteresExtractionEleve& c = CriteresExtractionEleves;
    EXPECT_EQ(c.Classes, (std::set<uint32_t>{classeA, classeB})) << "a class of a former year is left out";
    // The bounds come from every pupil in the base, including EMILE (2010), although his class is
    // left out of Classes.
    EXPECT_EQ(c.AnneeNaissanceMin, 2010);
    EXPECT_EQ(c.AnneeNaissanceMax, 2013);
    EXPECT_EQ(c.AnneeDebut, 2010);
    EXPECT_EQ(c.AnneeFin, 2013);
    // 0 stands for "no regime". These pupils have none, so without 0 in the set nobody would pass,
    // as the case that erases it shows.
    EXPECT_TRUE(c.Regimes.count(0));
    EXPECT_TRUE(c.Options1.count(0));
    EXPECT_TRUE(c.Rubriques.empty());
    // A mask with one bit per value: bit 0 accepts Sexe 0 and bit 1 accepts Sexe 1, so 3 accepts
    // both.
    EXPECT_EQ(c.Sexes, 3);
    EXPECT_EQ(c.ASSR, 7);
    EXPECT_EQ(c.B2I, 15);

    // the family, its sub-families and the first-aid choices belong to the screen: a reset keeps them
    CriteresExtractionEleves.Famille = 7;
    CriteresExtractionEleves.Rubriques = {3};
    CriteresExtractionEleves.TitulairesAFPS = true;
    CriteresExtractionEleves.NonTitulairesAFPS = false;
    ReinitialiserCriteresExtraction();
    EXPECT_EQ(c.Famille, 7u);
    EXPECT_EQ(c.Rubriques, (std::set<uint32_t>{3}));
    EXPECT_TRUE(c.TitulairesAFPS);
    EXPECT_FALSE(c.NonTitulairesAFPS);
}

TEST_F(Extraction, CriteresEnTable) {
    // attendus is the complete set of extracted pupils, so a case fails on an extra pupil as well
    // as on a missing one.
    struct Cas {
        const char* nom;
        std::function<void(CriteresExtractionEleve&)> changer;
        std::set<std::string> attendus;
    };
    // ASSR is a mask tested against the pupil's level. With ASSR = 2, BRUNO (level 1) passes and
    // so does CELINE (level 3), while ALBERT (0) and DAVID (2) fail. With 0 the test is not
    // applied at all, unlike an empty option or class set, which lets nobody through.
    const std::vector<Cas> cas = {
        {"reset: every pupil with a current class", [](CriteresExtractionEleve&) {}, {"ALBERT", "BRUNO", "CELINE", "DAVID"}},
        {"one class", [&](CriteresExtractionEleve& c) { c.Classes = {classeB}; }, {"CELINE", "DAVID"}},
        {"no class at all", [](CriteresExtractionEleve& c) { c.Classes.clear(); }, {}},
        {"groups", [](CriteresExtractionEleve& c) { c.Appartenance = 1; RemplirCritereExtraction(kCritereGroupes, c); }, {"BRUNO", "DAVID"}},
        {"levels: the former-year class counts through its level",
         [&](CriteresExtractionEleve& c) { c.Appartenance = 2; c.Niveaux = {niveau6}; }, {"ALBERT", "BRUNO", "EMILE"}},
        {"girls", [](CriteresExtractionEleve& c) { c.Sexes = 2; }, {"BRUNO", "CELINE"}},
        {"boys", [](CriteresExtractionEleve& c) { c.Sexes = 1; }, {"ALBERT", "DAVID"}},
        {"repeaters", [](CriteresExtractionEleve& c) { c.RedoublantsSeulement = true; }, {"BRUNO"}},
        {"ASSR level 1 only: level 3 passes", [](CriteresExtractionEleve& c) { c.ASSR = 2; }, {"BRUNO", "CELINE"}},
        {"ASSR none only: level 3 fails", [](CriteresExtractionEleve& c) { c.ASSR = 1; }, {"ALBERT"}},
        {"ASSR no box: every value", [](CriteresExtractionEleve& c) { c.ASSR = 0; }, {"ALBERT", "BRUNO", "CELINE", "DAVID"}},
        {"birth years 2011-2012", [](CriteresExtractionEleve& c) { c.TestNaissance = true; c.AnneeDebut = 2011; c.AnneeFin = 2012; },
         {"BRUNO", "CELINE", "DAVID"}},
        {"birth years in the other order", [](CriteresExtractionEleve& c) { c.TestNaissance = true; c.AnneeDebut = 2012; c.AnneeFin = 2011; },
         {"BRUNO", "CELINE", "DAVID"}},
        {"an empty option set extracts nobody", [](CriteresExtractionEleve& c) { c.Options2.clear(); }, {}},
        {"AFPS holders only: nobody holds it", [](CriteresExtractionEleve& c) { c.TitulairesAFPS = true; }, {}},
        {"AFPS non-holders only", [](CriteresExtractionEleve& c) { c.NonTitulairesAFPS = true; }, {"ALBERT", "BRUNO", "CELINE", "DAVID"}},
        {"regime 'none' removed", [](CriteresExtractionEleve& c) { c.Regimes.erase(0); }, {}},
        {"grouping 3 lets nobody pass", [](CriteresExtractionEleve& c) { c.Appartenance = 3; }, {}},
    };
    for (const Cas& k : cas) {
        ReinitialiserCriteresExtraction();
        // the reset keeps the screen's first-aid choices: each case starts from none
        CriteresExtractionEleves.TitulairesAFPS = CriteresExtractionEleves.NonTitulairesAFPS = false;
        // The change must follow the reset, which would otherwise overwrite most of it.
        k.changer(CriteresExtractionEleves);
        // Starts with two pupils flagged whom the default criteria reject. A case expecting an
        // empty set therefore proves that flags are removed, not just that none were added.
        Extraire({"FANNY", "EMILE"});
        // Action 2 replaces the extraction: matching pupils are flagged and the others unflagged.
        // With false, pupils not yet extracted are considered too.
        AppliquerExtractionEleves(CriteresExtractionEleves, 2, false);
        EXPECT_EQ(Extraits(), k.attendus) << k.nom;
    }
}

TEST_F(Extraction, AjouterEnleverEtRechercheLimitee) {
    ReinitialiserCriteresExtraction();
    CriteresExtractionEleves.Sexes = 2; // les filles
    Extraire({"ALBERT"});
    // Action 0 only adds. ALBERT is a boy and does not match, yet keeps the flag he started with.
    AppliquerExtractionEleves(CriteresExtractionEleves, 0, false);
    EXPECT_EQ(Extraits(), (std::set<std::string>{"ALBERT", "BRUNO", "CELINE"})) << "add keeps those already extracted";
    // Action 1 unflags the pupils who match, here BRUNO and CELINE. ALBERT stays precisely because
    // he does not match.
    AppliquerExtractionEleves(CriteresExtractionEleves, 1, false);
    EXPECT_EQ(Extraits(), (std::set<std::string>{"ALBERT"})) << "remove takes out the matching ones only";

    // limitée aux extraits : extraire retire ceux qui ne répondent pas et n'ajoute personne
    Extraire({"ALBERT", "BRUNO", "FANNY"});
    // CELINE matches but was not flagged beforehand, so she is not added. ALBERT fails on sex and
    // FANNY for lack of a class, which leaves BRUNO.
    AppliquerExtractionEleves(CriteresExtractionEleves, 2, true);
    EXPECT_EQ(Extraits(), (std::set<std::string>{"BRUNO"}));

    // l'élève courant seul, par l'action du jeu de critères
    CriteresExtractionEleves.Action = 0;
    // AppliquerCriteresExtraction is given no pupil: it acts on the current one, so the cursor has
    // to be placed first. BRUNO's flag from the previous step must survive.
    StockageAllerAuRecord(UniteEleves().Table(), eleves["CELINE"]);
    EXPECT_EQ(AppliquerCriteresExtraction(CriteresExtractionEleves), 0);
    EXPECT_EQ(Extraits(), (std::set<std::string>{"BRUNO", "CELINE"}));
    // This form takes the record number and answers from the criteria alone. DAVID fails because
    // he is a boy.
    EXPECT_TRUE(EleveRepondAuxCriteres(CriteresExtractionEleves, eleves["CELINE"]));
    EXPECT_FALSE(EleveRepondAuxCriteres(CriteresExtractionEleves, eleves["DAVID"]));
}

// Les critères d'élèves du publipostage, remis à zéro avec ceux de l'extraction : appartenance à
// n'importe quelle date, régime, mineurs ; chaque cas part de la remise à zéro.
TEST_F(Extraction, CriteresPublipostageEnTable) {
    // Only the extraction reset is called here; the checks below show that it also fills the
    // separate global used for mail merge.
    ReinitialiserCriteresExtraction();
    const CriteresPublipostageEleve& r = CriteresPublipostageEleves;
    EXPECT_EQ(r.Classes, (std::set<uint32_t>{classeA, classeB})) << "reset alongside the extraction criteria";
    EXPECT_EQ(r.Groupes, CriteresExtractionEleves.Groupes);
    EXPECT_EQ(r.Niveaux, CriteresExtractionEleves.Niveaux);
    EXPECT_TRUE(r.Niveaux.count(niveau6) && r.Niveaux.count(niveau5));
    EXPECT_TRUE(r.Regimes.count(0));
    EXPECT_FALSE(r.FiltreNombre);
    EXPECT_FALSE(r.Mineurs);
    EXPECT_EQ(r.Seuil, 0u);

    struct Cas {
        const char* nom;
        std::function<void(CriteresPublipostageEleve&)> changer;
        std::set<std::string> attendus;
    };
    // The case that refills the regimes empties the set and then calls the refill for list 0.
    // Without that call, pupils with no regime would all be rejected.
    const std::vector<Cas> cas = {
        {"reset: every pupil with a named current class", [](CriteresPublipostageEleve&) {}, {"ALBERT", "BRUNO", "CELINE", "DAVID"}},
        {"one class", [&](CriteresPublipostageEleve& c) { c.Classes = {classeB}; }, {"CELINE", "DAVID"}},
        {"groups", [](CriteresPublipostageEleve& c) { c.Appartenance = 1; }, {"BRUNO", "DAVID"}},
        {"levels: the former-year class counts through its level",
         [&](CriteresPublipostageEleve& c) { c.Appartenance = 2; c.Niveaux = {niveau6}; }, {"ALBERT", "BRUNO", "EMILE"}},
        {"grouping 3 lets nobody pass", [](CriteresPublipostageEleve& c) { c.Appartenance = 3; }, {}},
        {"regime 'none' removed", [](CriteresPublipostageEleve& c) { c.Regimes.erase(0); }, {}},
        {"regimes refilled", [](CriteresPublipostageEleve& c) { c.Regimes.clear(); CriteresPublipostageReinitialiser(0, c); },
         {"ALBERT", "BRUNO", "CELINE", "DAVID"}},
        {"minors only: all are under 18", [](CriteresPublipostageEleve& c) { c.Mineurs = true; }, {"ALBERT", "BRUNO", "CELINE", "DAVID"}},
    };
    for (const Cas& k : cas) {
        // A fresh local set for each case, so no change carries over to the next case or reaches
        // the global.
        CriteresPublipostageEleve c;
        ReinitialiserCriteresPublipostage(c);
        k.changer(c);
        std::set<std::string> passent;
        TPositionSauvee g(UniteEleves().Table());
        // The predicate receives only the criteria and judges the current pupil, hence the move to
        // each record before the call. Extraction flags are neither read nor written here.
        for (const auto& [nom, e] : eleves)
            if (StockageAllerAuRecord(UniteEleves().Table(), e) && EleveRespecteCriteresPublipostage(c)) passent.insert(nom);
        EXPECT_EQ(passent, k.attendus) << k.nom;
    }

    // plus de 6575 jours entre la naissance et maintenant, heure comprise
    const double maintenant = EncoderDate(2030, 6, 1) + 0.5;
    // The two calls bracket the threshold: 6574 days is still a minor and 6576 is an adult.
    EXPECT_FALSE(EleveMajeurPublipostage(maintenant - 6574, maintenant));
    EXPECT_TRUE(EleveMajeurPublipostage(maintenant - 6576, maintenant));
    // A birth date of 0 means unknown and is not treated as a very old date.
    EXPECT_FALSE(EleveMajeurPublipostage(0, maintenant)) << "without a birth date never an adult";
}

} // namespace
} // namespace tvl
