// Staff details: the e-mail authorisation following the address, the unique decoded login and the
// staff logins by rule, the orders with their literal errors, the masked password, the 336-byte
// record, and the loads that bring none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "recordstore/Interlocuteurs.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlOrdresInfosAgent.h"
#include "tables/personnes/TvlPays.h"

using namespace tvl;

namespace {

using essai::Disque;

// Disque turns into bytes by conversion, and passing through this function makes `const auto
// image` below a byte vector instead of the builder itself.
std::vector<uint8_t> BInfosAgents(const Disque& d) { return d; }

// The table functions under test act on the current staff-details record, so each test either
// relies on the record it has just made or moves to one first.
class InfosAgents : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
    }
    // ModeTransfert is a global that one test raises; lowering it here keeps it out of the next
    // test even if that one stops half way.
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
        ModeTransfert = false;
        essai::RendreBase();
    }
    // Returns the record number, not the ident, and leaves the new record current, which the
    // callers use straight away. A refused creation is reported by EXPECT because ASSERT can't be
    // used in a function that returns a value; the number returned then belongs to whatever record
    // is current.
    static uint32_t Creer(const std::string& email, const std::string& login) {
        EXPECT_TRUE(CreerInfosAgent(email, TLogin::Coder(login, ""), TMotDePasse::Coder("secret", ""), false)) << login;
        return StockageNumeroRecordCourant(UniteInfosAgents().Table());
    }
    // The login is read through the current record, hence the TPositionSauvee held around the
    // move. "?" stands for a record that can't be reached, so it can't be mistaken for an empty
    // login.
    static std::string Login(uint32_t infos) {
        TPositionSauvee p(UniteInfosAgents().Table());
        return StockageAllerAuRecord(UniteInfosAgents().Table(), infos) ? RecupererLoginInfosAgent() : "?";
    }
    // Takes ownership of the order and of the error it returns, so callers pass a bare `new` and
    // must not use the pointer afterwards. A null error, meaning success, comes out as an empty
    // text.
    static std::string Erreur(TOrdreReseau* ordre) {
        std::unique_ptr<TOrdreReseau> garde(ordre);
        std::unique_ptr<TErreur> e(ordre->Executer()); // as the station that carries it out
        return e ? e->GetMessage() : "";
    }
};

// The flag changes only when an address appears or disappears: empty to "a@" sets it, "a@" to "b@"
// leaves it, and a return to empty clears it.
TEST_F(InfosAgents, AutorisationEmailSuitLAdresse) {
    Creer("", "AAAAA");
    EXPECT_FALSE(RecupererAutorisationEmailInfosAgent());
    ASSERT_TRUE(ModifierEmailInfosAgent("a@exemple.fr"));
    EXPECT_TRUE(RecupererAutorisationEmailInfosAgent()) << "an address given to a record without one";
    // Withdrawn by hand first, otherwise the next change of address couldn't show whether the flag
    // is set again.
    ASSERT_TRUE(ModifierAutorisationEmailInfosAgent(false));
    ASSERT_TRUE(ModifierEmailInfosAgent("b@exemple.fr"));
    EXPECT_FALSE(RecupererAutorisationEmailInfosAgent()) << "one address for another leaves it";
    // Raised again so that the clearing by the empty address can be seen.
    ASSERT_TRUE(ModifierAutorisationEmailInfosAgent(true));
    ASSERT_TRUE(ModifierEmailInfosAgent(""));
    EXPECT_FALSE(RecupererAutorisationEmailInfosAgent()) << "an empty address";
    // Sixty characters are accepted but cut to 50, which matches the 51 bytes the address takes on
    // disk, from 227 to 277.
    ASSERT_TRUE(ModifierEmailInfosAgent(std::string(60, 'e')));
    EXPECT_EQ(RecupererEmailInfosAgent().size(), 50u);
}

TEST_F(InfosAgents, LoginsUniquesParValeurDecodee) {
    const uint32_t a = Creer("", "MARTIN");
    Creer("", "DURAND");
    // Read before the refused creation: an ident taken for it and not given back would leave the
    // counter one higher.
    const uint32_t compteur = UniteInfosAgents().Compteur();
    EXPECT_FALSE(CreerInfosAgent("", TLogin::Coder("MARTIN", "autre cl\xE9"), "", false)) << "same login, coded otherwise";
    EXPECT_EQ(UniteInfosAgents().Compteur(), compteur) << "the ident given back";
    // An empty login is a value like the others: the first record may have it, the second is
    // refused.
    EXPECT_TRUE(CreerInfosAgent("", "", "", false));
    EXPECT_FALSE(CreerInfosAgent("", "", "", false)) << "a second empty login";
    // The creations above moved the current record, and the modifiers below would otherwise act on
    // the last one made.
    ASSERT_TRUE(StockageAllerAuRecord(UniteInfosAgents().Table(), a));
    EXPECT_FALSE(ModifierLoginCrypteInfosAgent(TLogin::Coder("DURAND", "")));
    EXPECT_EQ(Login(a), "MARTIN") << "a refused login changes nothing";
    ASSERT_TRUE(ModifierMotDePasseInfosAgent(TMotDePasse::Coder("XYZ123", ""), true));
    EXPECT_EQ(RecupererMotDePasseInfosAgent(), "XYZ123");
    // The mask is five stars for a password of six characters, so it doesn't follow the real
    // length. The second argument of the modifier decides between mask and clear text.
    EXPECT_EQ(RecupererMotDePasseAffichableInfosAgent(), "*****");
    ASSERT_TRUE(ModifierMotDePasseInfosAgent(TMotDePasse::Coder("XYZ123", ""), false));
    EXPECT_EQ(RecupererMotDePasseAffichableInfosAgent(), "XYZ123");
}

// Two members named Dupont: DUPONT and DUPONT1; the one whose login is DUPONT gets DUPONT again,
// since his own details do not count.
TEST_F(InfosAgents, LoginsDesPersonnels) {
    ASSERT_TRUE(CreerAgent("Dupont", "Jean"));
    // Read at once, because creating the next member makes that one current. The field holds a
    // record number, which is what Login expects.
    const uint32_t premier = AgentCourant().InfosAgent;
    ASSERT_TRUE(CreerAgent("Dupont", "Marie"));
    const uint32_t second = AgentCourant().InfosAgent;
    ASSERT_NE(premier, 0u);
    EXPECT_EQ(Login(premier), "DUPONT");
    EXPECT_EQ(Login(second), "DUPONT1");
    ASSERT_TRUE(AgentsChercherParNom("Dupont", "Jean"));
    // Computing a login stores nothing. If Jean's own details counted, DUPONT would be taken and a
    // number would be added to it.
    EXPECT_EQ(TLogin::Decoder(CalculerLoginNomAgent()), "DUPONT");
    // Three letters of the name and two of the first name, DUP + JE; only these five are compared,
    // so whatever may follow them is left open.
    EXPECT_EQ(TLogin::Decoder(CalculerLoginInitialesAgent()).substr(0, 5), "DUPJE");
    // The letters are drawn at random, so the length is all that can be checked.
    const std::string aleatoire = TLogin::Decoder(CalculerLoginAleatoireAgent());
    EXPECT_EQ(aleatoire.size(), 5u);
    // Spaces are trimmed and letters raised before the comparison: "  dupont1 " becomes DUPONT1,
    // which is Marie's, and Jean keeps his login.
    EXPECT_FALSE(ModifierLoginAgent("  dupont1 ")) << "held by the other member";
    EXPECT_EQ(Login(premier), "DUPONT");
    ASSERT_TRUE(ModifierLoginAgent(" jdupont "));
    EXPECT_EQ(Login(premier), "JDUPONT");
}

TEST_F(InfosAgents, Ordres) {
    const uint32_t a = Creer("", "AAAAA");
    // Each address line keeps 32 characters, so eight of the forty are dropped.
    ASSERT_TRUE(ModifierAdresse2InfosAgent(std::string(40, 'r')));
    EXPECT_EQ(RecupererAdresseInfosAgent(2), std::string(32, 'r'));
    // With 0x02 the parents may write, with 0x01 alone they may not, and record number 0 answers
    // false instead of failing.
    ASSERT_TRUE(ModifierExpediteursAutorisesInfosAgent(0x02));
    EXPECT_TRUE(CorrespondanceParentsInfosAgent(a));
    ASSERT_TRUE(ModifierExpediteursAutorisesInfosAgent(0x01));
    EXPECT_FALSE(CorrespondanceParentsInfosAgent(a));
    EXPECT_FALSE(CorrespondanceParentsInfosAgent(0));

    auto* perdu = new TOrdreModifierAdresse1InfosAgent(a, "x");
    // Parameter 0 holds the ident of the record aimed at. Overwriting it with 999, which no record
    // has, makes the order fail when carried out, and the address of the existing record stays
    // empty.
    perdu->SetCardinal(0, 999);
    EXPECT_EQ(Erreur(perdu), "Impossible de modifier un article inexistant ");
    EXPECT_EQ(RecupererAdresseInfosAgent(1), "");
    // The country only arrives serialised; the senders keep the parameter's low byte.
    auto* pays = new TOrdreModifierPaysInfosAgent(TVierge{});
    // Orders name their record by ident, since record numbers hold only within one base; hence the
    // conversion from `a`.
    pays->SetCardinal(0, InfosAgentIdentDeNumero(a));
    // This test creates no country 33, and the order stores the number as given.
    pays->SetCardinal(1, 33);
    EXPECT_EQ(Erreur(pays), "");
    EXPECT_EQ(InfosAgentCourant().Pays, 33u);
    auto* expediteurs = new TOrdreModifierExpediteursAutorisesInfosAgent(TVierge{});
    expediteurs->SetCardinal(0, InfosAgentIdentDeNumero(a));
    // 0x102 is 258; the field is one byte, so 0x100 is lost and 0x02 remains.
    expediteurs->SetInteger(1, 0x102);
    EXPECT_EQ(Erreur(expediteurs), "");
    EXPECT_EQ(InfosAgentCourant().ExpediteursAutorises, 0x02);

    // Deletion leaves no current record, and a modifier called then returns false without writing.
    SupprimerInfosAgentCourant();
    EXPECT_FALSE(InfosAgentExiste(a));
    EXPECT_FALSE(ModifierAdresse1InfosAgent("y")) << "no current record any more";
}

TEST_F(InfosAgents, EnregistrementSurDisque) {
    // The offsets follow from the field widths: four address lines of 33 bytes start at 4, 37, 70
    // and 103, the postcode takes 11 bytes at 136, the town 31 at 147, and each telephone 21, at
    // 184 and 205. The coded login has 36 bytes at 280 and the coded password 16 at 316, which
    // leads to the flag at 332.
    const auto image = BInfosAgents(Disque(336)
                             .U32(0, 12)
                             .Chaine(4, "3 rue des Lilas")
                             .Chaine(103, "BP 4")
                             .Chaine(136, "69001")
                             .Chaine(147, "Lyon")
                             .Chaine(184, "0102030405")
                             .Chaine(205, "0607080910")
                             .Octet(226, 1)
                             .Chaine(227, "x@exemple.fr")
                             .Octet(278, 1)
                             .Octet(279, 2)
                             .Octet(332, 1));
    std::vector<uint8_t> avecCodes = image;
    const std::string login = TLogin::Coder("LOGIN", ""), mdp = TMotDePasse::Coder("MDP", "");
    // The codes are copied as raw bytes and bounded by their fields, so a longer code can't run
    // into the next one.
    for (size_t i = 0; i < login.size() && i < 36; ++i) avecCodes[280 + i] = uint8_t(login[i]);
    for (size_t i = 0; i < mdp.size() && i < 16; ++i) avecCodes[316 + i] = uint8_t(mdp[i]);
    FluxBaseMemoire flux(avecCodes);
    UniteInfosAgents().Charger(flux, 1);
    ASSERT_TRUE(InfosAgentsTrouverParIdent(12));
    EXPECT_EQ(RecupererAdresseInfosAgent(1), "3 rue des Lilas");
    EXPECT_EQ(RecupererAdresseInfosAgent(4), "BP 4");
    EXPECT_EQ(RecupererVilleInfosAgent(), "Lyon");
    EXPECT_EQ(RecupererTelPortInfosAgent(), "0607080910");
    EXPECT_TRUE(RecupererAutorisationSMSInfosAgent());
    EXPECT_EQ(RecupererLoginInfosAgent(), "LOGIN");
    EXPECT_EQ(RecupererMotDePasseInfosAgent(), "MDP");
    EXPECT_TRUE(RecupererMasquerMotDePasseInfosAgent());
    FluxBaseMemoire sortie;
    UniteInfosAgents().Enregistrer(sortie, nullptr);
    // Saving must give back the same 336 bytes, codes included: the login and password are stored
    // as they were read.
    EXPECT_EQ(sortie.Octets(), avecCodes);

    // A second record with the same login is left out; the load goes on.
    UniteInfosAgents().DefinirTable();
    std::vector<uint8_t> deux = avecCodes;
    std::vector<uint8_t> autre = avecCodes;
    // Byte 0 is the low byte of the ident, so 12 becomes 13 and only the login is left to clash.
    autre[0] = 13;
    deux.insert(deux.end(), autre.begin(), autre.end());
    FluxBaseMemoire doublon(deux);
    UniteInfosAgents().Charger(doublon, 2);
    EXPECT_EQ(InfosAgentsCompter(), 1u);

    // A teacher's file or another base brings no staff details; neither does a partial load
    // without the table.
    UniteInfosAgents().DefinirTable();
    ModeTransfert = true;
    FluxBaseMemoire fusion(avecCodes);
    UniteInfosAgents().Charger(fusion, 1);
    EXPECT_EQ(InfosAgentsCompter(), 0u);
    // Lowered before the next load, so that its empty result comes from the table selection alone.
    ModeTransfert = false;
    FichierBaseDonnees.EstTableNonSelectionnee = [](int table) { return table == 93; };
    FluxBaseMemoire partiel(avecCodes);
    UniteInfosAgents().Charger(partiel, 1);
    EXPECT_EQ(InfosAgentsCompter(), 0u);
}

// The country is kept on disk as the country's ident in the padding after the town; an ident no
// country has reads as none.
TEST_F(InfosAgents, PaysParIdentSurDisque) {
    // Idents are never given twice: after a deleted country, record numbers and idents differ.
    ASSERT_TRUE(CreerPays("TMP", "Provisoire", "Provisoire"));
    // The deleted country uses up an ident, which the next one can't receive.
    SupprimerPays();
    ASSERT_TRUE(CreerPays("ESP", "Espagne", "Espagnole"));
    const uint32_t espagne = StockageNumeroRecordCourant(UnitePays().Table());
    const uint32_t ident = PaysCourant().Ident;
    // Guards the premise: if number and ident were equal, a base that saved one for the other
    // would still pass.
    ASSERT_NE(espagne, ident);
    // Coded once, so that the images loaded and the images expected hold the same bytes. The two
    // logins differ because a repeated one would have the second record left out.
    const std::string codes[2] = {TLogin::Coder("AAAAA", ""), TLogin::Coder("BBBBB", "")};
    // Builds one record image; `login` is an index into the codes, and the country goes at 178,
    // just after the town's 31 bytes.
    auto image = [&codes](uint32_t infos, uint32_t pays, int login) {
        std::vector<uint8_t> v = BInfosAgents(Disque(336).U32(0, infos).Chaine(147, "Lyon").U32(178, pays));
        const std::string& code = codes[login];
        for (size_t i = 0; i < code.size() && i < 36; ++i) v[280 + i] = uint8_t(code[i]);
        return v;
    };
    std::vector<uint8_t> octets = image(12, ident, 0), inconnu = image(13, 999, 1);
    octets.insert(octets.end(), inconnu.begin(), inconnu.end());
    FluxBaseMemoire flux(octets);
    UniteInfosAgents().Charger(flux, 2);
    ASSERT_TRUE(InfosAgentsTrouverParIdent(12));
    // In memory the field holds the country's record number, not the ident read from disk.
    EXPECT_EQ(InfosAgentCourant().Pays, espagne);
    ASSERT_TRUE(InfosAgentsTrouverParIdent(13));
    EXPECT_EQ(InfosAgentCourant().Pays, 0u);
    FluxBaseMemoire sortie;
    UniteInfosAgents().Enregistrer(sortie, nullptr);
    // Record 12 is written with the country's ident again, while record 13 comes out with 0: the
    // unknown 999 isn't carried through a load and a save.
    std::vector<uint8_t> attendu = image(12, ident, 0), second = image(13, 0, 1);
    attendu.insert(attendu.end(), second.begin(), second.end());
    EXPECT_EQ(sortie.Octets(), attendu);
}

} // namespace

namespace {

// An order recreated from a peer's stream and handed to the default behaviour is carried out like
// one made here; its failure comes back with the order's own error under the root.
TEST_F(InfosAgents, OrdreRecreeTraiteParDefaut) {
    const uint32_t a = Creer("", "AAAAA");
    // Built blank and then filled parameter by parameter, which is the state of an order read from
    // a stream.
    auto pays = std::make_unique<TOrdreModifierPaysInfosAgent>(TVierge{});
    pays->SetCardinal(0, InfosAgentIdentDeNumero(a));
    pays->SetCardinal(1, 44);
    std::unique_ptr<TErreur> e(pays->Traiter(nullptr));
    EXPECT_EQ(e, nullptr) << (e ? e->GetMessage() : "");
    // Moves back to the record before reading, so the check doesn't depend on where the treatment
    // left the table.
    ASSERT_TRUE(StockageAllerAuRecord(UniteInfosAgents().Table(), a));
    EXPECT_EQ(InfosAgentCourant().Pays, 44u);
    auto perdu = std::make_unique<TOrdreModifierPaysInfosAgent>(TVierge{});
    perdu->SetCardinal(0, 999);
    std::unique_ptr<TErreur> f(perdu->Traiter(nullptr));
    ASSERT_NE(f, nullptr);
    // Unlike Executer, whose error carries the message itself, Traiter returns a root error with
    // the order's error as its only child.
    ASSERT_EQ(f->NombreFils(), 1);
    EXPECT_EQ(static_cast<TErreur*>(f->Fils(0))->GetMessage(), "Impossible de modifier un article inexistant ");
}

} // namespace
