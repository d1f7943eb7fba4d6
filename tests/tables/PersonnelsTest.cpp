// The staff, the inspectors' discipline links and the disciplines: their orders, changes, walks,
// formatters, verifiers and disk records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/OrdresReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiPersonnels.h"
#include "tables/EssaiTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlOrdresDiscipline.h"
#include "tables/personnes/TvlOrdresRelationAgentDiscipline.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

// Runs the staff, discipline and link tables through their public functions and network orders, on
// a base that is rebuilt for each test. Nearly all the functions act on the current record of a
// table, so a test either relies on a creation leaving its new record current or moves there first
// with Aller or StockageAllerAuRecord. Record numbers and idents are two different keys: the
// helpers below return record numbers, while the orders carry idents. Refusals are checked three
// ways: by the answer, by the error tree flattened through MessagesPersonnels, and by a journal
// that must stay empty.
class Personnels : public ::testing::Test {
protected:
    // The base comes first, then the tables defined in it, then the local interlocutor. TearDown
    // undoes this from the other end: the interlocutor goes first and the base last.
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
    }
    // Puts back the hooks that tests replace freely, so a test may install its own message box or
    // AgentUtilise without restoring it. Of PersonnesDonnees, just AfficherMessage is reset, from
    // a freshly built structure. The two GardeCrochet members are destroyed after this method,
    // because gtest destroys the fixture once TearDown has returned.
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
        VieScolaireDonnees = {};
        PersonnesDonnees.AfficherMessage = PersonnesPourDonnees{}.AfficherMessage;
        connexion.QuitterModeEnseignant();
        essai::RendreBase();
    }
    // The teachers' own subscriptions come back.
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
    // What the school-life tables install at start comes back after the wipe of the tear-down.
    essai::GardeCrochet<VieScolairePourDonnees> gardeVieScolaire{VieScolaireDonnees};
    // The search moves the table onto the member found, and the number is then read from that
    // current record. The result is computed before p is destroyed. Answers 0 when nobody matches,
    // which callers test with EXPECT_NE or pass on as "no record".
    static uint32_t NumeroAgent(const std::string& nom, const std::string& prenoms = "") {
        TPositionSauvee p(UniteAgents().Table());
        return AgentsChercherParNom(nom, prenoms) ? StockageNumeroRecordCourant(UniteAgents().Table()) : 0;
    }
    static uint32_t NumeroDiscipline(const std::string& code) {
        TPositionSauvee p(UniteDisciplines().Table());
        return DisciplinesChercherParCode(code) ? StockageNumeroRecordCourant(UniteDisciplines().Table()) : 0;
    }
    // The formatter works on the current member, so SurEnregistrement makes the requested one
    // current around the call. The result is the list of codes joined by a comma and a space, such
    // as "ANG, ESP, ITA", which lets a test check a member's links in one comparison.
    static std::string Disciplines(uint32_t agent) {
        std::string texte;
        SurEnregistrement(UniteAgents(), agent, [&] { FormaterDisciplinesAgentCourant(texte); });
        return texte;
    }
    // An ASSERT macro returns from the function that holds it, here this helper, and it needs a
    // function returning void.
    static void Aller(uint32_t agent) { ASSERT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), agent)); }
    essai::ConnexionDonnees connexion;
    essai::UtilisateursPersonnels utilisateurs_;
};

// Flattens an error tree so that one string comparison covers it all: a leaf gives its message, a
// parent gives message[child|child], recursively. A null error gives "", so "no error" can be an
// expected value like the others. The tree is read and not released; the caller keeps ownership.
std::string MessagesPersonnels(TErreur* e) {
    std::string s;
    if (!e) return s;
    s = e->GetMessage();
    if (e->NombreFils() == 0) return s;
    s += "[";
    for (int32_t i = 0; i < e->NombreFils(); ++i) s += (i ? "|" : "") + MessagesPersonnels(static_cast<TErreur*>(e->Fils(i)));
    return s + "]";
}

// ---------------------------------------------------------------- disciplines

TEST_F(Personnels, DisciplinesCreeesModifieesEtFormatees) {
    // Both cuts count bytes of single-byte text: "ANGLAIS-LV1" keeps its first 8, and the label
    // keeps 15, with the accented letter counting as one.
    ASSERT_TRUE(CreerDiscipline("ANGLAIS-LV1", "Anglais premi\xE8re langue"));
    EXPECT_EQ(DisciplineCourante().Code.Texte(), "ANGLAIS-") << "the code cut to 8";
    EXPECT_EQ(DisciplineCourante().Libelle.Texte(), "Anglais premi\xE8r") << "the label cut to 15";
    ASSERT_TRUE(CreerDiscipline("MATHS", ""));
    EXPECT_EQ(DisciplineCourante().Ident, 2u) << "the new discipline is current";
    // A code held by another discipline, in another letter case: refused, the counter given back.
    std::unique_ptr<TOrdreReseau> ordre(new TOrdreCreerDiscipline("maths", "x"));
    // The order is handled directly because CreerDiscipline answers just true or false, while
    // Traiter hands back the error tree, which the caller must release. The search below looks for
    // a fragment, since the message sits among those of its parents.
    std::unique_ptr<TErreur> e(ordre->Traiter(nullptr));
    // The literal is split after \xE9 because a hexadecimal escape takes in every hex digit that
    // follows: joined to "er", the letter e would become part of the character code.
    EXPECT_NE(MessagesPersonnels(e.get()).find("Impossible de cr\xE9" "er le Discipline"), std::string::npos) << MessagesPersonnels(e.get());
    EXPECT_FALSE(CreerDiscipline("Maths", "y"));
    EXPECT_EQ(UniteDisciplines().Compteur(), 2u);
    EXPECT_EQ(DisciplinesCompter(), 2u);

    struct Cas {
        const char* Code;
        const char* Libelle;
        const char* Lu;
        const char* Forme;
    };
    // Code alone, label alone, then both. An empty label falls back on the code when read, and the
    // separator appears only when both parts are present.
    const Cas kCas[] = {{"MATHS", "", "MATHS", "MATHS"},
                        {"", "Histoire", "Histoire", "Histoire"},
                        {"PHY", "Physique", "Physique", "PHY - Physique"}};
    for (const Cas& c : kCas) {
        // Each pass finds the discipline by the code MATHS, which the end of the pass puts back.
        // The first case also sets the code to the value it already has: a discipline does not
        // clash with itself.
        const uint32_t d = NumeroDiscipline("MATHS");
        ASSERT_NE(d, 0u);
        StockageAllerAuRecord(UniteDisciplines().Table(), d);
        ASSERT_TRUE(ModifierCodeDiscipline(c.Code));
        ASSERT_TRUE(ModifierLibelleDiscipline(c.Libelle));
        std::string lu, forme, parNumero;
        LireLibelleDisciplineCourante(lu);
        FormaterDisciplineCourante(" - ", forme);
        FormaterDiscipline(d, " - ", parNumero);
        EXPECT_EQ(lu, c.Lu) << c.Code;
        EXPECT_EQ(forme, c.Forme) << c.Code;
        EXPECT_EQ(parNumero, c.Forme);
        ASSERT_TRUE(ModifierCodeDiscipline("MATHS"));
    }
    // The text starts as "x" to show that a missing record empties the output instead of leaving
    // it untouched.
    std::string vide = "x";
    FormaterDiscipline(99, " - ", vide);
    EXPECT_EQ(vide, "");
    // The code is found whatever its letter case and gives an ident; DisciplineDIdent goes from an
    // ident to a record number, with 0 when no discipline has it.
    EXPECT_EQ(IdentDisciplineDeCode("maths"), 2u);
    EXPECT_EQ(DisciplineDIdent(2), NumeroDiscipline("MATHS"));
    EXPECT_EQ(DisciplineDIdent(7), 0u);
    // A code change onto another discipline's code is refused and leaves the record as it was.
    StockageAllerAuRecord(UniteDisciplines().Table(), NumeroDiscipline("MATHS"));
    EXPECT_FALSE(ModifierCodeDiscipline("anglais-"));
    EXPECT_EQ(DisciplineCourante().Code.Texte(), "MATHS");
}

TEST_F(Personnels, OrdresSurUnArticleDisparu) {
    struct Cas {
        TOrdreReseau* Ordre;
        const char* Message;
    };
    // No record has ident 42. Each order is allocated in this table and owned by the unique_ptr at
    // the top of its pass. The last one carries a null list as well, and the error reported is
    // still the missing member.
    const Cas kCas[] = {
        {new TOrdreModifierCodeDiscipline(42, "X"), "Impossible de modifier un article inexistant "},
        {new TOrdreModifierLibelleDiscipline(42, "X"), "Impossible de modifier un article inexistant "},
        {new TOrdreSupprimerDiscipline(42), "Impossible de supprimer un article inexistant (TOrdreSupprimerDiscipline)"},
        {new TOrdreSupprimerRelationAgentDiscipline(42),
         "Impossible de supprimer un article inexistant (TOrdreSupprimerRelationAgentDiscipline)"},
        {new TOrdreCreerRelationAgentDiscipline(42, nullptr), "l'agent n'existe pas!"},
    };
    for (const Cas& c : kCas) {
        std::unique_ptr<TOrdreReseau> ordre(c.Ordre);
        std::unique_ptr<TErreur> e(ordre->Traiter(nullptr));
        ASSERT_NE(e, nullptr) << c.Message;
        // The error returned is a wrapper; the message itself sits in its single child.
        ASSERT_EQ(e->NombreFils(), 1);
        EXPECT_EQ(static_cast<TErreur*>(e->Fils(0))->GetMessage(), c.Message);
    }
}

TEST_F(Personnels, SuppressionsDeDisciplines) {
    for (const char* code : {"ANG", "ESP", "ALL", "ITA"}) ASSERT_TRUE(CreerDiscipline(code, ""));
    // An empty list sends no order.
    {
        essai::Journal journal;
        TTableauIndices vide;
        EXPECT_TRUE(SupprimerDisciplines(vide));
        EXPECT_EQ(journal.Texte(), "");
    }
    // The teachers teach "ESP" and "ALL": the unused ones go, with their links.
    ASSERT_TRUE(CreerAgent("Durand", "Marc"));
    const uint32_t agent = NumeroAgent("Durand", "Marc");
    TTableauIndices toutes;
    // ALL is left out on purpose: no staff member is linked to it, so only the teachers' answer
    // can save it from the clean-up below.
    for (const char* code : {"ANG", "ESP", "ITA"}) toutes.AjouterEnFin(NumeroDiscipline(code));
    ASSERT_TRUE(CreerRelationsAgentDiscipline(agent, &toutes));
    EXPECT_EQ(Disciplines(agent), "ANG, ESP, ITA");
    // The lambda given to SuivreReferences captures nothing, so what it reads must be static. The
    // values are assigned in separate statements, since a static initialiser would run just once
    // even if the test were repeated.
    static uint32_t esp, all;
    esp = NumeroDiscipline("ESP");
    all = NumeroDiscipline("ALL");
    // This subscriber stands for the teachers and answers that ESP and ALL are in use. Of four
    // disciplines ANG and ITA go, leaving two; the member's three links fall to one, the link to
    // ESP.
    SuivreReferences(".DSP", "essai", kDisciplineProfesseurs, {[](uint32_t d) { return d == esp || d == all; }, nullptr});
    SupprimerDisciplinesInutilisees();
    EXPECT_EQ(DisciplinesCompter(), 2u);
    EXPECT_EQ(Disciplines(agent), "ESP");
    EXPECT_EQ(RelationsAgentDisciplineCompter(), 1u);
    // Without the teachers table, a placeholder holding no record uses nothing.
    EvenementsEnregistrements.Effacer(".DSP");
    StockageAllerAuRecord(UniteDisciplines().Table(), esp);
    // The staff link to ESP still exists here, yet the discipline counts as unused: staff links do
    // not protect a discipline. They are deleted with it, which takes the number of links from 1
    // to 0.
    EXPECT_FALSE(DisciplineCouranteEstUtilisee());
    EXPECT_FALSE(SupprimerDisciplineCourante()) << "True only when the deletion failed";
    EXPECT_EQ(RelationsAgentDisciplineCompter(), 0u);
}

// ---------------------------------------------------------------- staff-discipline links

TEST_F(Personnels, OrdresDesLiens) {
    CreerFonctionsParDefaut();
    for (const char* code : {"ANG", "ESP", "ALL"}) ASSERT_TRUE(CreerDiscipline(code, ""));
    ASSERT_TRUE(CreerAgent("Martin", "Paul"));
    const uint32_t agent = NumeroAgent("Martin", "Paul");
    const uint32_t ang = NumeroDiscipline("ANG"), esp = NumeroDiscipline("ESP"), all = NumeroDiscipline("ALL");
    TTableauIndices un;
    un.AjouterEnFin(esp);
    // This function takes record numbers for the member and the disciplines, whereas the order
    // built in the loop takes idents for both.
    ASSERT_TRUE(CreerRelationsAgentDiscipline(agent, &un));

    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Idents; // discipline idents sent
        const char* Erreur;          // "" for none
        const char* Disciplines;
    };
    // The cases build on one another. ESP (ident 2) is already linked, so the first order reports
    // that one and still creates the links to ANG and ALL: a refusal does not stop the rest. In
    // the second, ident 77 matches no discipline and is passed over without an error. ESP was
    // linked first but is listed second, so the text does not follow the order in which links were
    // made.
    const Cas kCas[] = {
        {"un lien existe deja", {1, 2, 3}, "TOrdreCreerRelationAgentDiscipline[la relation n'a pas \xE9t\xE9 cr\xE9" "e avec la discipline No 2 !]",
         "ANG, ESP, ALL"},
        {"ident disparu", {77}, "", "ANG, ESP, ALL"},
    };
    (void)ang;
    (void)all;
    for (const Cas& c : kCas) {
        // The list is allocated for the order and handed to it; the test does not delete it.
        auto* idents = new TTableauIndices();
        for (uint32_t i : c.Idents) idents->AjouterEnFin(i);
        std::unique_ptr<TOrdreReseau> ordre(new TOrdreCreerRelationAgentDiscipline(LireIdentAgent(agent), idents));
        std::unique_ptr<TErreur> e(ordre->Traiter(nullptr));
        // An empty Erreur means that the order must return no error at all, which
        // MessagesPersonnels also turns into "".
        const std::string attendu = *c.Erreur ? std::string("TOrdreReseau.TraiterParDefaut[") + c.Erreur + "]" : "";
        EXPECT_EQ(MessagesPersonnels(e.get()), attendu) << c.Nom;
        EXPECT_EQ(Disciplines(agent), c.Disciplines) << c.Nom;
    }
    // One link made before the loop plus the two accepted inside it make 3.
    EXPECT_EQ(UniteRelationsAgentDiscipline().Compteur(), 3u) << "the refused link gave its ident back";
    // An empty list sends no order and answers False.
    essai::Journal journal;
    TTableauIndices vide;
    // An empty list answers False here, while SupprimerDisciplines answers True to an empty list;
    // neither sends an order.
    EXPECT_FALSE(CreerRelationsAgentDiscipline(agent, &vide));
    EXPECT_FALSE(CreerRelationsAgentDiscipline(agent, nullptr));
    EXPECT_EQ(journal.Texte(), "");
}

TEST_F(Personnels, LiensDesInspecteursEtDesAutresALaSuppression) {
    CreerFonctionsParDefaut();
    ASSERT_TRUE(CreerDiscipline("ANG", "Anglais"));
    ASSERT_TRUE(CreerAgent("Inspecteur", "Un"));
    const uint32_t inspecteur = NumeroAgent("Inspecteur", "Un");
    // The member just created is still current, so the function goes to it. Holding the IPR
    // function is what makes a member an inspector in the counts below.
    ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
    ASSERT_TRUE(CreerAgent("Surveillant", "Deux"));
    const uint32_t autre = NumeroAgent("Surveillant", "Deux");
    TTableauIndices ang;
    ang.AjouterEnFin(NumeroDiscipline("ANG"));
    ASSERT_TRUE(CreerRelationsAgentDiscipline(inspecteur, &ang));
    ASSERT_TRUE(CreerRelationsAgentDiscipline(autre, &ang));
    EXPECT_EQ(CompterInspecteurs(), 1u);
    EXPECT_EQ(CompterAgentsSaufInspecteurs(), 1u);

    SupprimerAgent(inspecteur);
    EXPECT_EQ(RelationsAgentDisciplineCompter(), 1u) << "an inspector's links go with it";
    SupprimerAgent(autre);
    EXPECT_EQ(RelationsAgentDisciplineCompter(), 1u) << "another member's links stay";
    // The verifier removes them as links to a missing member.
    StockageAllerAuPremier(UniteRelationsAgentDiscipline().Table(), 1);
    TVerificateurRelationAgentDiscipline verificateur(0);
    TErreur* e = nullptr;
    // VerifierArticle answers False when it found something to correct, hands the error to the
    // caller to release, and has already made the correction. The message shows an empty Agent
    // because that member is gone, and Ident 2 because this was the second link created.
    EXPECT_FALSE(verificateur.VerifierArticle(e));
    ASSERT_NE(e, nullptr);
    std::unique_ptr<TErreur> garde(e);
    EXPECT_EQ(MessagesPersonnels(e), "V\xE9rification RelationAgentDiscipline : Perte r\xE9" "f\xE9rence Agent[Ident = 2;Agent = ;Discipline = Anglais;]");
    EXPECT_EQ(RelationsAgentDisciplineCompter(), 0u);
}

// ---------------------------------------------------------------- staff

TEST_F(Personnels, MembresParDefaut) {
    // No function in the table: five members, none with a function.
    AgentsCreerParDefaut();
    ASSERT_EQ(AgentsCompter(), 5u);
    EXPECT_NE(NumeroAgent("Chef d'\xE9tablissement"), 0u);
    // Function 0 means "no function" and can be counted like any other.
    EXPECT_EQ(CompterAgentsFonction(0), 5u);
    // A table with records gets nothing.
    AgentsCreerParDefaut();
    EXPECT_EQ(AgentsCompter(), 5u);
    // With the functions: each of the first four gets its own, the fifth none; each has details.
    AgentsDefinirTable();
    // The staff table has just been defined again and is empty, without which the default creation
    // would do nothing. The functions must exist before the members are created, since each member
    // looks for its own at that moment.
    CreerFonctionsParDefaut();
    AgentsCreerParDefaut();
    ASSERT_EQ(AgentsCompter(), 5u);
    struct Cas {
        const char* Nom;
        const char* Fonction;
    };
    for (const Cas& c : {Cas{"Chef d'\xE9tablissement", "Proviseur"}, Cas{"CPE", "CPE"}, Cas{"Assistante sociale", "Assistante sociale"},
                         Cas{"Surveillant", "Surveillant"}, Cas{"Conseil de discipline", ""}}) {
        std::string fonction;
        FonctionTexteAgent(NumeroAgent(c.Nom), fonction);
        EXPECT_EQ(fonction, c.Fonction) << c.Nom;
        Aller(NumeroAgent(c.Nom));
        EXPECT_TRUE(AgentCourantAInfos()) << c.Nom;
    }
    EXPECT_EQ(AgentTientFonction(RecupererFonctionProfesseur()), false);
    EXPECT_EQ(AgentTientFonction(FonctionAgent(NumeroAgent("CPE"))), true);
    // A modifiable function is in use exactly while a member holds it.
    ASSERT_TRUE(CreerFonction("Documentaliste", true));
    // FonctionEstUtilisee looks at the current function, so the number is kept in order to come
    // back to this one after the member has been changed.
    const uint32_t documentaliste = StockageNumeroRecordCourant(UniteFonctions().Table());
    EXPECT_FALSE(FonctionEstUtilisee());
    Aller(NumeroAgent("CPE"));
    ASSERT_TRUE(ModifierFonctionAgent(documentaliste));
    ASSERT_TRUE(StockageAllerAuRecord(UniteFonctions().Table(), documentaliste));
    EXPECT_TRUE(FonctionEstUtilisee());
}

TEST_F(Personnels, CreationEtChangementsDUnMembre) {
    CreerFonctionsParDefaut();
    const std::string long40(40, 'n');
    ASSERT_TRUE(CreerAgent(long40, "Jean-Pierre Alexandre"));
    // The name keeps 30 characters and the first names 16: "Jean-Pierre Alexandre" stops after
    // "Alex". The default login is the cut name in capitals.
    EXPECT_EQ(AgentCourant().Nom.Texte(), std::string(30, 'n'));
    EXPECT_EQ(AgentCourant().Prenoms.Texte(), "Jean-Pierre Alex");
    EXPECT_EQ(AgentCourant().Extrait, 1);
    ASSERT_NE(AgentCourant().InfosAgent, 0u);
    const uint32_t infos = AgentCourant().InfosAgent;
    EXPECT_EQ(essai::LoginInfos(infos), std::string(30, 'N'));
    const std::string mdp = essai::MotDePasseInfos(infos);
    EXPECT_EQ(mdp.size(), 6u);
    // The password has six characters and none of those listed here; npos means that the search
    // found none of them.
    EXPECT_EQ(mdp.find_first_of("GILO01abcdefghijklmnopqrstuvwxyz6"), std::string::npos) << mdp;
    // Same name and first names in another letter case: refused, the counter given back, no details.
    EXPECT_FALSE(CreerAgent(std::string(30, 'N'), "JEAN-PIERRE ALEX"));
    EXPECT_EQ(UniteAgents().Compteur(), 1u);
    EXPECT_EQ(UniteInfosAgents().Compter(), 1u);

    ASSERT_TRUE(CreerAgent("Leroy", "Anne"));
    // This second Leroy stays current, so the change of first names below applies to Paul. "ANNE"
    // clashes with "Anne" because names are compared without regard to letter case.
    ASSERT_TRUE(CreerAgent("Leroy", "Paul"));
    // A rename onto another member's name and first names is refused and changes nothing.
    EXPECT_FALSE(ModifierPrenomsAgent("ANNE"));
    EXPECT_EQ(AgentCourant().Prenoms.Texte(), "Paul");
    // A reference to a record that does not exist is refused before any bracket.
    CivilitesCreerParDefaut();
    {
        essai::Journal journal;
        EXPECT_FALSE(ModifierCiviliteAgent(99));
        EXPECT_FALSE(ModifierFonctionAgent(99));
        EXPECT_FALSE(ModifierUtilisateurAgent(7));
        EXPECT_EQ(journal.Texte(), "");
        // A depth of 0 shows that no command bracket was left open by the three refusals.
        EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    }
    ASSERT_TRUE(ModifierCiviliteAgent(1));
    // 0 is accepted without a record behind it: it clears the reference.
    ASSERT_TRUE(ModifierCiviliteAgent(0));
    EXPECT_EQ(AgentCourant().Civilite, 0u);
    ASSERT_TRUE(ModifierUtilisateurAgent(2));
    ASSERT_TRUE(ModifierAutorisationSanctionAgent(true));
    EXPECT_EQ(CompterAgentsAutorisesSanction(), 1u);
    EXPECT_EQ(AgentDeCodeUtilisateur("PRI"), NumeroAgent("Leroy", "Paul"));
    // Paul is still current and goes first, then Anne. Of three details records, the one left
    // belongs to the member with the long name.
    SupprimerAgentCourant();
    Aller(NumeroAgent("Leroy", "Anne"));
    SupprimerAgentCourant();
    EXPECT_EQ(UniteInfosAgents().Compter(), 1u) << "the details go with the member";
}

TEST_F(Personnels, ChangementsDuTableau) {
    CivilitesCreerParDefaut();
    for (const char* nom : {"A", "B", "C"}) ASSERT_TRUE(CreerAgent(nom, ""));
    LongSet ensemble{};
    LongSetAjouter(NumeroAgent("A"), ensemble);
    LongSetAjouter(NumeroAgent("C"), ensemble);
    // 99 is no member's number. The set is both input and result: it enters with A, C and 99 and
    // comes back with A and C.
    LongSetAjouter(99, ensemble);
    int montrees = 0;
    // The hook is a lambda without capture, so it reaches the local counter through a static
    // pointer, set again on each run.
    static int* m;
    m = &montrees;
    ControlesDonnees.Attente.Montrer = [](const std::string&, uint32_t) { ++*m; };
    ModifierCiviliteAgentsDuTableau(ensemble, 2);
    EXPECT_EQ(ensemble.Nombre, 2u) << "only the members really changed";
    EXPECT_EQ(montrees, 1);
    std::string civilite;
    CiviliteAgent(NumeroAgent("C"), civilite);
    EXPECT_FALSE(civilite.empty());
    // A civility that does not exist changes nothing and leaves the set.
    ModifierCiviliteAgentsDuTableau(ensemble, 77);
    EXPECT_EQ(ensemble.Nombre, 2u);
    LongSet un{};
    LongSetAjouter(NumeroAgent("B"), un);
    ModifierCiviliteAgentsDuTableau(un, 1);
    EXPECT_EQ(montrees, 1) << "no wait window for one member";
    LongSetLiberer(un);
    LongSetLiberer(ensemble);
    // TearDown does not touch ControlesDonnees, and the hook writes to a counter local to this
    // test, so it must be removed here.
    ControlesDonnees.Attente = {};
}

TEST_F(Personnels, Formateurs) {
    CreerFonctionsParDefaut();
    CivilitesCreerParDefaut();
    ASSERT_TRUE(CreerAgent("dupont", "marie"));
    ASSERT_TRUE(CreerAgent("seul", ""));
    ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
    ASSERT_TRUE(CreerAgent("", "zo\xE9"));
    std::string madame;
    // The label is read from the table, so the expected texts do not depend on the wording of
    // civility 1.
    SurEnregistrement(UniteCivilites(), 1, [&] { madame = CiviliteCourante().Libelle.Texte(); });
    Aller(NumeroAgent("dupont", "marie"));
    ASSERT_TRUE(ModifierCiviliteAgent(1));
    struct Cas {
        const char* Nom;
        const char* Prenoms;
        uint8_t Genre;
        bool Civilite, Fonction;
        std::string Attendu;
    };
    // Genre 0 gives the name, 1 the first names, 2 both, 3 the name and an initial, 4 the
    // initials; 9 gives nothing. Initials are put in capitals. Two initials carry no dot ("DM"), a
    // lone one does ("S.", "Z."). Asking for a civility or first names that the member lacks adds
    // neither text nor stray space, as in "seul (Inspecteur)".
    const Cas kCas[] = {
        {"dupont", "marie", 0, false, false, "dupont"},
        {"dupont", "marie", 1, false, false, "marie"},
        {"dupont", "marie", 2, false, false, "dupont marie"},
        {"dupont", "marie", 3, false, false, "dupont M."},
        {"dupont", "marie", 4, false, false, "DM"},
        {"dupont", "marie", 9, false, false, ""},
        {"dupont", "marie", 3, true, false, madame + " dupont M."},
        {"seul", "", 3, false, false, "seul"},
        {"seul", "", 4, false, false, "S."},
        {"seul", "", 2, true, true, "seul (Inspecteur)"},
        {"", "zo\xE9", 4, true, false, "Z."},
    };
    for (const Cas& c : kCas) {
        std::string texte;
        FormaterNomAgent(NumeroAgent(c.Nom, c.Prenoms), c.Genre, c.Civilite, c.Fonction, texte);
        EXPECT_EQ(texte, c.Attendu) << c.Nom << " " << int(c.Genre);
    }
    std::string vide = "x";
    FormaterNomAgent(99, 0, false, false, vide);
    EXPECT_EQ(vide, "");
}

TEST_F(Personnels, CoordonneesIdentifiantsEtMotsDePasse) {
    // Without details every change fails and every read is empty.
    std::string t = "x";
    {
        // While this object lives no details record can be created. The member is still made, with
        // InfosAgent at 0, and it remains current for the refusals that follow the block.
        essai::InfosRefusees refus;
        ASSERT_TRUE(CreerAgent("Sans", "Fiche"));
        EXPECT_EQ(AgentCourant().InfosAgent, 0u);
    }
    EXPECT_FALSE(ModifierVilleAgent("Lyon"));
    EXPECT_FALSE(ModifierLoginAgent("x"));
    EXPECT_FALSE(ModifierAutorisationSMSAgent(true));
    LireVilleAgentCourant(t);
    EXPECT_EQ(t, "");
    EXPECT_FALSE(AutorisationSMSAgentCourant());

    ASSERT_TRUE(CreerAgent("Bernard", "Luc"));
    const uint32_t agent = StockageNumeroRecordCourant(UniteAgents().Table());
    EXPECT_TRUE(ModifierVilleAgent(std::string(40, 'v')));
    LireVilleAgentCourant(t);
    EXPECT_EQ(t, std::string(30, 'v'));
    // The login is stripped of its outer spaces and put in capitals before it is stored.
    EXPECT_TRUE(ModifierLoginAgent("  bernard.l  "));
    LireLoginAgentCourant(t);
    EXPECT_EQ(t, "BERNARD.L");
    EXPECT_EQ(essai::LoginInfos(AgentCourant().InfosAgent), "BERNARD.L") << "stored coded";
    // This function expects a password that is already coded, hence the call to Coder; the read
    // below gives it back in clear.
    EXPECT_TRUE(ModifierMotDePasseCodeAgent(TCustomCodage::Coder("ABC234", "")));
    LireMotDePasseAgentCourant(t);
    EXPECT_EQ(t, "ABC234");
    essai::ProfesseursJusquA(2);
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(2));
    // The connection comes between the creation and these calls, so the member is made current
    // again. With a teacher connected the change is still accepted, but the read gives five stars
    // whatever the length: the password has six characters.
    ASSERT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), agent));
    EXPECT_TRUE(ModifierMotDePasseCodeAgent(TCustomCodage::Coder("XYZ789", "")));
    LireMotDePasseAgentCourant(t);
    EXPECT_EQ(t, "*****");
    EXPECT_TRUE(MotDePasseAgentMasque());

    struct CasTel {
        const char* Lu;
        const char* Forme;
    };
    // Ten digits are split into five pairs. "0612" keeps the spaces of its three missing pairs,
    // hence three trailing spaces. Eleven digits or an international number come back unchanged,
    // and an empty number stays empty.
    for (const CasTel& c : {CasTel{"0612345678", "06 12 34 56 78"}, CasTel{"06123456789", "06123456789"},
                            CasTel{"0612", "06 12   "}, CasTel{"", ""}, CasTel{"+33612345678", "+33612345678"}}) {
        ASSERT_TRUE(ModifierTelFixeAgent(c.Lu));
        FormaterTelFixeAgentCourant(t);
        EXPECT_EQ(t, c.Forme) << c.Lu;
    }

    // SMS counts: the members authorised with an empty mobile count as invalid and as without SMS.
    LongSet tous{};
    ParcourirNumeros(UniteAgents().Table(), [&] { return AjouterAgentCourant(&tous); });
    ASSERT_TRUE(ModifierAutorisationSMSAgent(true));
    ASSERT_TRUE(ModifierTelPortableAgent(""));
    // Two members are in the set. Bernard is authorised but has no mobile: 0 valid, 1 invalid. The
    // member without details is not authorised, so it counts as without SMS but not as invalid,
    // which makes 2 without. A valid mobile then moves Bernard from one side to the other.
    EXPECT_EQ(CompterAgentsSMSValides(tous), 0u);
    EXPECT_EQ(CompterAgentsSMSInvalides(tous), 1u);
    EXPECT_EQ(CompterAgentsSansSMS(tous), 2u);
    ASSERT_TRUE(ModifierTelPortableAgent("0612345678"));
    EXPECT_EQ(CompterAgentsSMSValides(tous), 1u);
    EXPECT_EQ(CompterAgentsSansSMS(tous), 1u);
    // An empty set answers True, since no member in it lacks an address.
    EXPECT_TRUE(TousAgentsOntEmail(LongSet{}));
    EXPECT_FALSE(UnAgentAEmail(tous));
    LongSetLiberer(tous);
}

TEST_F(Personnels, RegenerationAvecConfirmation) {
    ASSERT_TRUE(CreerAgent("Moreau", "Eve"));
    const uint32_t infos = AgentCourant().InfosAgent;
    const std::string login = essai::LoginInfos(infos), mdp = essai::MotDePasseInfos(infos);
    EXPECT_EQ(login, "MOREAU");
    LongSet un{};
    LongSetAjouter(NumeroAgent("Moreau", "Eve"), un);
    static std::string question;
    // The answer of the message box decides: 7 declines and 6 accepts. The question is kept in a
    // static because the lambda captures nothing.
    PersonnesDonnees.AfficherMessage = [](const std::string& texte, bool) {
        question = texte;
        return 7;
    };
    RegenererMotsDePasseAgentsAvecConfirmation(un);
    EXPECT_EQ(essai::MotDePasseInfos(infos), mdp) << "answered no";
    EXPECT_EQ(question, TraduireCle("TvlAgentVoulezVousRemplacer") + " " + TraduireCle("TvlAgentMDPSelectionne"));
    PersonnesDonnees.AfficherMessage = [](const std::string&, bool) { return 6; };
    // Rule 1 draws on the first names too, so Moreau Eve goes from MOREAU to MOREV. That frees
    // MOREAU for the next Moreau created below.
    RegenererLoginsAgentsAvecConfirmation(un, 1);
    EXPECT_EQ(essai::LoginInfos(infos), "MOREV");
    EXPECT_EQ(un.Nombre, 1u);
    RegenererMotsDePasseAgents(un);
    EXPECT_NE(essai::MotDePasseInfos(infos), mdp);
    // A login already held gets a number.
    ASSERT_TRUE(CreerAgent("Li", ""));
    const std::string court = essai::LoginInfos(AgentCourant().InfosAgent);
    // A two-letter name is completed to five characters with digits. Their values are not fixed,
    // so the test checks the length, the start and that the rest is numeric.
    ASSERT_EQ(court.size(), 5u);
    EXPECT_EQ(court.substr(0, 2), "LI");
    EXPECT_EQ(court.substr(2).find_first_not_of("0123456789"), std::string::npos) << court;
    ASSERT_TRUE(CreerAgent("Moreau", "Paul"));
    EXPECT_EQ(essai::LoginInfos(AgentCourant().InfosAgent), "MOREAU") << "freed by the new rule";
    ASSERT_TRUE(CreerAgent("Moreau", "Zo\xE9"));
    // MOREAU is now held by Paul, so the next Moreau gets the same login followed by 1.
    EXPECT_EQ(essai::LoginInfos(AgentCourant().InfosAgent), "MOREAU1");
    LongSetLiberer(un);
}

TEST_F(Personnels, VerificateurDuPersonnel) {
    CreerFonctionsParDefaut();
    ASSERT_TRUE(CreerFonction("Documentaliste", true));
    const uint32_t documentaliste = NumeroCourant(UniteFonctions());
    ASSERT_TRUE(CreerAgent("Petit", "Lou"));
    const uint32_t agent = NumeroAgent("Petit", "Lou");
    ASSERT_TRUE(ModifierFonctionAgent(documentaliste));
    ASSERT_TRUE(CreerCivilite("Dr"));
    const uint32_t docteur = NumeroCourant(UniteCivilites());
    ASSERT_TRUE(ModifierCiviliteAgent(docteur));
    const uint32_t anciennes = AgentCourant().InfosAgent;
    const std::string login = essai::LoginInfos(anciennes);
    // The ident is read before the deletion, as the record will no longer be there to give it. It
    // serves at the end to tell the new details from the old.
    const uint32_t identAnciennes = InfosAgentIdentDeNumero(anciennes);
    StockageAllerAuRecord(UniteFonctions().Table(), documentaliste);
    // The function, the civility and the details are deleted while the member still refers to
    // them, which leaves three lost references for the verifier.
    SupprimerFonction();
    SurEnregistrement(UniteCivilites(), docteur, [] { SupprimerCivilite(); });
    ASSERT_TRUE(SupprimerInfosAgent(anciennes));
    TVerificateurAgent verificateur(0);
    const std::vector<std::string> attendus = {
        "V\xE9rification Agent : Perte r\xE9" "f\xE9rence fonction[Ident = 1;Nom = 'Petit';Pr\xE9noms = 'Lou';]",
        "V\xE9rification Agent : Perte r\xE9" "f\xE9rence civilit\xE9[Ident = 1;Nom = 'Petit';Pr\xE9noms = 'Lou';]",
        "V\xE9rification Agent : Absence r\xE9" "f\xE9rence Infos Agent[Ident = 1;Nom = 'Petit';Pr\xE9noms = 'Lou';]",
        ""};
    // Each pass finds and corrects one lost reference, in the order function, civility, details.
    // That takes three passes answering False, and a fourth answers True with no error.
    for (const std::string& attendu : attendus) {
        Aller(agent);
        TErreur* e = nullptr;
        EXPECT_EQ(verificateur.VerifierArticle(e), attendu.empty());
        std::unique_ptr<TErreur> garde(e);
        EXPECT_EQ(MessagesPersonnels(e), attendu);
    }
    Aller(agent);
    EXPECT_EQ(AgentCourant().Fonction, 0u);
    EXPECT_EQ(AgentCourant().Civilite, 0u);
    ASSERT_TRUE(AgentCourantAInfos());
    EXPECT_NE(InfosAgentIdentDeNumero(AgentCourant().InfosAgent), identAnciennes) << "new details";
    EXPECT_EQ(essai::LoginInfos(AgentCourant().InfosAgent), login) << "the freed login drawn again";
    // Details that cannot be made: the member is deleted.
    essai::InfosRefusees refus;
    ASSERT_TRUE(SupprimerInfosAgent(AgentCourant().InfosAgent));
    TErreur* e = nullptr;
    // The details are gone again and refus prevents new ones, so the verifier cannot correct the
    // member and deletes it. The error then has two children, where each earlier pass had one.
    EXPECT_FALSE(verificateur.VerifierArticle(e));
    std::unique_ptr<TErreur> garde(e);
    EXPECT_EQ(e->NombreFils(), 2);
    EXPECT_EQ(AgentsCompter(), 0u);
}

TEST_F(Personnels, ExtractionEtPositionnement) {
    CreerFonctionsParDefaut();
    for (const char* nom : {"Alpha", "Bravo", "Charlie", "Delta"}) ASSERT_TRUE(CreerAgent(nom, ""));
    Aller(NumeroAgent("Delta"));
    ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
    EXPECT_EQ(NombreAgentsExtraits(), 4u) << "every member marked";
    LongSet selection{};
    LongSetAjouter(NumeroAgent("Bravo"), selection);
    // Among the non-inspectors only Bravo stays marked. Delta, the inspector, keeps its mark, so
    // the total is 2.
    ExtraireSelectionAgents(selection);
    EXPECT_EQ(CompterAgentsExtraitsSaufInspecteurs(), 1u);
    EXPECT_EQ(CompterInspecteursExtraits(), 1u) << "the inspectors' marks untouched";
    EXPECT_EQ(NombreAgentsExtraits(), 2u);
    ExtraireTousAgents();
    EXPECT_EQ(CompterAgentsExtraits(), 4u);
    // The type-ahead reports the first member created as found.
    EXPECT_TRUE(AgentsPositionnerSurNom("a"));
    EXPECT_EQ(AgentCourant().Ident, 1u);
    EXPECT_TRUE(AgentsPositionnerSurNom("Zulu"));
    // A name beyond the last one still answers True and stops on the last member.
    EXPECT_EQ(AgentCourant().Nom.Texte(), "Delta");
    // Rank within a function, and positions without the inspectors.
    EXPECT_TRUE(AgentsAllerAuRangDansFonction(2, 0));
    // Ranks start at 1 and count only the holders of the function. Alpha, Bravo and Charlie have
    // function 0, so rank 2 is Bravo and rank 4 fails.
    EXPECT_EQ(AgentCourant().Nom.Texte(), "Bravo");
    EXPECT_FALSE(AgentsAllerAuRangDansFonction(4, 0));
    EXPECT_EQ(RangAgentNonInspecteur(NumeroAgent("Charlie")), 3u);
    // An inspector gets the count of non-inspectors up to its place, so Delta shares 3 with
    // Charlie: this rank does not identify a member by itself.
    EXPECT_EQ(RangAgentNonInspecteur(NumeroAgent("Delta")), 3u);
    // A walk whose action deletes the current member still visits the others once.
    std::vector<std::string> vus;
    // The action returns false and the walk goes on. Alpha is deleted during its own visit, and
    // Bravo must be neither skipped nor seen twice.
    AgentsParcourirSaufInspecteurs(
        [&](void*) {
            vus.push_back(AgentCourant().Nom.Texte());
            if (vus.size() == 1) SupprimerAgentCourant();
            return false;
        },
        nullptr);
    EXPECT_EQ(vus, (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
    LongSetLiberer(selection);
}

TEST_F(Personnels, SuppressionAvecConfirmation) {
    for (const char* nom : {"A", "B"}) ASSERT_TRUE(CreerAgent(nom, ""));
    LongSet deux{};
    LongSetAjouter(NumeroAgent("A"), deux);
    LongSetAjouter(NumeroAgent("B"), deux);
    static std::vector<std::string> messages;
    // The static vector outlives the test, so it is emptied before each run.
    messages.clear();
    PersonnesDonnees.AfficherMessage = [](const std::string& t, bool) {
        messages.push_back(t);
        return 6;
    };
    static uint32_t utilise;
    utilise = NumeroAgent("A");
    VieScolaireDonnees.AgentUtilise = [](uint32_t a) { return a == utilise; };
    // A is in use and B is not: the single message announces one member that will not be deleted
    // and asks about the rest. The answer 6 deletes B alone, and the result is True.
    EXPECT_TRUE(SupprimerAgentsAvecConfirmation(deux));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "1 " + TraduireCle("TvlAgentPersonne") + " " + TraduireCle("TvlAgentNeSeraPasSupprime") + "\r\n" +
                               TraduireCle("TvlAgentVoulezVousSupprimerReste"));
    EXPECT_EQ(AgentsCompter(), 1u);
    LongSet un{};
    LongSetAjouter(utilise, un);
    // When every chosen member is in use there is nothing left to ask: a plain notice is shown,
    // and the answer 6 deletes nothing.
    EXPECT_FALSE(SupprimerAgentsAvecConfirmation(un));
    EXPECT_EQ(messages.back(), TraduireCle("TvlAgentUtilise"));
    EXPECT_EQ(AgentsCompter(), 1u);
    LongSetLiberer(un);
    LongSetLiberer(deux);
}

// The staff's SMS counts follow the guardians' rule: ten zeros, or ten digits beyond a signed 32-bit
// number, reach nobody.
TEST_F(Personnels, SMSSelonLaRegleDesNumeros) {
    // 3000000000 is above 2147483647, the largest signed 32-bit value, whereas 0612345678 reads as
    // 612345678 and fits. The international form is refused as well.
    const struct {
        const char* portable;
        uint32_t valides;
    } cas[] = {
        {"0612345678", 1},
        {"+33612345678", 0},
        {"0000000000", 0},
        {"3000000000", 0},
    };
    ASSERT_TRUE(CreerAgent("Petit", "Marc"));
    LongSet un{};
    LongSetAjouter(NumeroAgent("Petit", "Marc"), un);
    ASSERT_TRUE(ModifierAutorisationSMSAgent(true));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.portable);
        Aller(NumeroAgent("Petit", "Marc"));
        ASSERT_TRUE(ModifierTelPortableAgent(c.portable));
        EXPECT_EQ(CompterAgentsSMSValides(un), c.valides);
        // The member is authorised in each case, so it is either valid or invalid and the two
        // counts add up to 1.
        EXPECT_EQ(CompterAgentsSMSInvalides(un), 1 - c.valides);
    }
    LongSetLiberer(un);
}

} // namespace
