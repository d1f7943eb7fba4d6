// The guardians table: its current layout and every earlier one byte for byte, the load rules, the
// logins and passwords, the recipients, deletion and promotion, the maintenance passes, the orders
// and the finders.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlOrdresResponsable.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/PersonnesPourDonnees.h"

using namespace tvl;

namespace {

// Both overloads decode a stored field back to readable text; the field width picks the overload,
// 16 characters for a password and 36 for a login. The tests compare through it because the tables
// hold the encoded form.
std::string Clair(const ShortString<16>& s) { return TCustomCodage::Decoder(s.Texte()); }
std::string Clair(const ShortString<36>& s) { return TCustomCodage::Decoder(s.Texte()); }
// Gives the encoded form cut to the 36 characters of a login field, so that it can be assigned to
// a field or passed to the functions that take an already encoded login. The byte-image builders
// copy 36 bytes from it, so the encoder must give at least that many.
std::string Login(const std::string& clair) { return TLogin::Coder(clair, "").substr(0, 36); }
// The same for passwords, cut to the 16 characters of their field; the byte-image builders copy
// exactly 16 bytes from the result.
std::string MotDePasse(const std::string& clair) { return TMotDePasse::Coder(clair, "").substr(0, 16); }

// Recognises a generated password by its form, since its value is random: 12 characters, no two
// alike, drawn from 29 symbols, the letters without G, I, L and O plus seven digits. An empty or
// hand-chosen password such as SECRET fails on its length at once.
bool EstMotDePasseAleatoire(const std::string& clair) {
    if (clair.size() != 12) return false;
    std::set<char> vus(clair.begin(), clair.end());
    for (char c : clair)
        if (!((c >= 'A' && c <= 'Z' && c != 'G' && c != 'I' && c != 'L' && c != 'O') || std::string("2345789").find(c) != std::string::npos))
            return false;
    // A set keeps one copy of each character, so 12 entries out of 12 characters prove there was
    // no repetition.
    return vus.size() == 12;
}

// Gives each test empty tables, a small set of reference rows and a recorded message box. The
// helpers create, read and load guardians and pupils by record number; most functions under test
// work on a table's current record, so the tests place the cursor before calling them.
class Responsables_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteResponsables(), &UniteEleves(), &UniteCivilites(), &UnitePays(), &UniteSituations(),
                               &UniteEnumerations()})
            u->DefinirTable();
        // The Ident counters are global and would otherwise carry on from the previous test.
        for (int i = 0; i < kNombreCompteursIdents; ++i) CompteursIdents[0][i] = 0;
        ASSERT_TRUE(CreerCivilite("M."));
        ASSERT_TRUE(CreerCivilite("Mme"));
        // Creating a record leaves it current, so this keeps the second civility, Mme; the
        // formatter test relies on that.
        civilite = Numero(UniteCivilites());
        // The literal is cut in two because a hexadecimal escape takes in every hex digit that
        // follows: the "a" of "aise" would become part of the character code.
        ASSERT_TRUE(CreerPays("FR", "France", "Fran\xE7" "aise"));
        pays = Numero(UnitePays());
        ASSERT_TRUE(CreerSituation("M", "Mari\xE9"));
        situation = Numero(UniteSituations());
        ASSERT_TRUE(CreerEnumeration("Statut", 3));
        // Created after "Statut" so that it is the current label when its number is taken. The two
        // have different kinds, 3 and 0, and the category walk is later expected to tell them
        // apart.
        ASSERT_TRUE(CreerEnumeration("Cadre", 0));
        categorie = Numero(UniteEnumerations());
        // Replaces the message box: each text is recorded, a question gets the answer held in
        // reponse, and a plain message gets 1. The function captures the fixture, so it must not
        // outlive the test.
        PersonnesDonnees.AfficherMessage = [this](const std::string& texte, bool question) {
            messages.push_back(texte);
            return question ? reponse : 1;
        };
    }
    // Puts back the global hooks and modes, even when a test stopped halfway. The message and
    // selection hooks come first in importance: they capture the fixture or a test's local
    // variables, which are about to disappear.
    void TearDown() override {
        PersonnesDonnees.AfficherMessage = PersonnesPourDonnees{}.AfficherMessage;
        EvenementsEnregistrements.Desabonner("essai");
        PersonnesDonnees.SelectionResponsables = PersonnesPourDonnees{}.SelectionResponsables;
        ModeTransfert = false;
        ConversionEnCours = false;
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
    static uint32_t Numero(const TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    // Turns a record number into the Ident written in files. It reads the second 32-bit word of
    // the record buffer, so it holds only for tables whose records begin with the file key and
    // then the Ident. The result stays 0 if the callback is not run.
    static uint32_t IdentDe(const TUniteTable& u, uint32_t n) {
        uint32_t ident = 0;
        SurEnregistrement(u, n, [&] { ident = reinterpret_cast<const uint32_t*>(u.Tampon())[1]; });
        return ident;
    }
    // Starts from the table's own initial record rather than raw memory, which matters because
    // whole records are later compared byte by byte.
    static Responsables Vide() {
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        return r;
    }
    // Builds one or two guardians at the same street and town. With an empty nom2 the second block
    // keeps its initial state, which is how the table represents a lone guardian. First names are
    // fixed, Jean then Anne, and some expected logins are derived from them.
    static Responsables Famille(const std::string& nom1, const std::string& nom2 = "", const std::string& ville = "Lyon") {
        Responsables r = Vide();
        r.R[0].Nom.Affecter(nom1);
        r.R[0].Prenoms.Affecter("Jean");
        r.R[0].Ville.Affecter(ville);
        r.R[0].Adresse1.Affecter("1 rue Haute");
        if (!nom2.empty()) {
            r.R[1].Nom.Affecter(nom2);
            r.R[1].Prenoms.Affecter("Anne");
            r.R[1].Ville.Affecter(ville);
            r.R[1].Adresse1.Affecter("1 rue Haute");
        }
        return r;
    }
    // Created; its record number.
    static uint32_t Creer(const Responsables& r) {
        // EXPECT and not ASSERT: the ASSERT macros return without a value and so cannot be used in
        // a function that returns one. The creation leaves the new record current, which is what
        // gives its number.
        EXPECT_TRUE(CreerResponsables(r));
        return Numero(UniteResponsables());
    }
    // Returns a copy, so a value read before a change can still be compared after it. The move to
    // the record is made under a saved position, so that reading is not meant to disturb the
    // test's cursor.
    static Responsables Lire(uint32_t numero) {
        TPositionSauvee p(UniteResponsables().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), numero));
        return ResponsablesCourant();
    }
    static bool Existe(uint32_t numero) { return EnregistrementExiste(UniteResponsables(), numero); }
    // Creates a pupil linked to a guardians record by its record number, 0 meaning no link, and
    // leaves that pupil current. The method's name hides the record type inside the class, hence
    // the qualified tvl::Eleve.
    static uint32_t Eleve(const std::string& nom, uint32_t responsables, bool historique = false) {
        tvl::Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Responsables = responsables;
        // Both labels start at a non-zero value so that the deletion test can see them being
        // cleared with the link.
        e.Libelles[0] = e.Libelles[1] = 1;
        e.Historique = historique ? 1 : 0;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return Numero(UniteEleves());
    }
    static tvl::Eleve LireEleve(uint32_t n) {
        TPositionSauvee p(UniteEleves().Table());
        StockageAllerAuRecord(UniteEleves().Table(), n);
        return EleveCourant();
    }
    // Runs the base loader on bytes in memory. The loader receives no version as an argument, so
    // the global must be set first; it decides which record layout is read. If the load throws,
    // the reset below is skipped and TearDown does it.
    static void Charger(VersionFichier v, const std::vector<uint8_t>& octets, uint32_t nombre = 1) {
        VersionFichierLu = v;
        FluxBaseMemoire flux(octets);
        ResponsablesCharger(flux, nombre);
        VersionFichierLu = VersionFichier{};
    }
    // Builds the selection that the bulk operations take: guardian references, not record numbers.
    // Those operations rewrite the set with the guardians they give back, and the test releases it
    // with LongSetLiberer before reusing the variable.
    static LongSet Ensemble(std::initializer_list<uint32_t> valeurs) {
        LongSet s{};
        for (uint32_t v : valeurs) LongSetAjouter(v, s);
        return s;
    }

    // Record numbers of the reference rows, as kept in memory. Files hold the Ident instead, which
    // IdentDe supplies.
    uint32_t civilite = 0, pays = 0, situation = 0, categorie = 0;
    // The answer given to questions: with 6 a deletion goes ahead, with 7 it is refused.
    int reponse = 6;
    std::vector<std::string> messages;
};

// ---------------------------------------------------------------- layouts

// A full record: every field set in both blocks.
Responsables Complet(uint32_t civ, uint32_t pays, uint32_t sit, uint32_t cat) {
    // The references are given as record numbers. Texts end in the guardian's number and several
    // flags differ from one block to the other, so a field read from the wrong block or a
    // neighbouring offset shows up in the comparison.
    Responsables r;
    ResponsablesInitialiserEnregistrement(r);
    r.Ident = 7;
    r.NumeroGEP = 4242;
    r.NbEnfantsACharge = 3;
    r.NbEnfantsSecondDegre = 2;
    r.NbEnfantsDansEts = 1;
    for (int g = 0; g < 2; ++g) {
        BlocResponsable& b = r.R[g];
        const std::string s = std::to_string(g + 1);
        b.Nom.Affecter("NOM" + s);
        b.Prenoms.Affecter("Prenom" + s);
        b.Adresse1.Affecter("a1-" + s);
        b.Adresse2.Affecter("a2-" + s);
        b.Adresse3.Affecter("a3-" + s);
        b.Adresse4.Affecter("a4-" + s);
        b.CodePostal.Affecter("6900" + s);
        b.Ville.Affecter("Lyon" + s);
        b.Pays = pays;
        b.Email.Affecter("r" + s + "@x.fr");
        b.Situation = sit;
        b.CategorieSociale = cat;
        b.Civilite = civ;
        // Set for guardian 1 only, the reverse of the flags that take g, so these adjacent bytes
        // do not hold one repeated value.
        b.ResponsableUnique = uint8_t(g == 0);
        b.DestinataireBulletin = 1;
        b.DestinataireCourrier = uint8_t(g);
        b.MotDePasse.Affecter(MotDePasse("MDP" + s));
        b.TelFixe.Affecter("040000000" + s);
        b.TelPortable.Affecter("060000000" + s);
        b.TelBureau.Affecter("050000000" + s);
        b.AutorisationSMS = 1;
        b.AutorisationEmail = uint8_t(g);
        b.AutEmailProf = 1;
        b.MotDePasseMasque = uint8_t(g);
        b.LoginCrypte.Affecter(Login("LOGIN" + s));
        b.LoginENTCrypte.Affecter(Login("ENT" + s));
    }
    return r;
}

// Writes bare characters without the length byte that Texte puts first. Encoded passwords and
// logins are stored this way: in the current layout the password at 311 takes exactly the 16 bytes
// before the telephone at 327. The source must hold at least n bytes.
void Brut(essai::Octets& o, size_t p, const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i) o.U8(p + i, static_cast<uint8_t>(s[i]));
}

// The 956 bytes of Complet(), written from the layout's table.
essai::Octets OctetsComplets(const Responsables& r, uint32_t civ, uint32_t pays, uint32_t sit, uint32_t cat) {
    // The references passed here are Idents, unlike those of Complet: the writer has to translate
    // record numbers. The offsets are written out by hand so that a mistake in the table's layout
    // description cannot also slip into the expected bytes.
    essai::Octets o(956);
    o.U32(0, 7).U32(4, 4242).U32(8, 3).U32(12, 2).U32(16, 1);
    for (int g = 0; g < 2; ++g) {
        // A 20-byte header and two blocks of 468: the blocks begin at 20 and 488, and the second
        // ends at 956, the record size.
        const size_t b = 20 + 468 * size_t(g);
        const std::string s = std::to_string(g + 1);
        // A text field takes one length byte plus its capacity: the name runs from 0 to 26, hence
        // 25 characters at most.
        o.Texte(b, "NOM" + s).Texte(b + 26, "Prenom" + s).Texte(b + 52, "a1-" + s).Texte(b + 85, "a2-" + s);
        o.Texte(b + 118, "a3-" + s).Texte(b + 151, "a4-" + s).Texte(b + 184, "6900" + s).Texte(b + 195, "Lyon" + s);
        o.U32(b + 228, pays).Texte(b + 232, "r" + s + "@x.fr").U32(b + 296, sit).U32(b + 300, cat).U32(b + 304, civ);
        o.U8(b + 308, uint8_t(g == 0)).U8(b + 309, 1).U8(b + 310, uint8_t(g));
        Brut(o, b + 311, r.R[g].MotDePasse.Caracteres, 16);
        o.Texte(b + 327, "040000000" + s).Texte(b + 348, "060000000" + s).Texte(b + 369, "050000000" + s);
        o.U8(b + 390, 1).U8(b + 391, uint8_t(g)).U8(b + 392, 1).U8(b + 393, uint8_t(g));
        Brut(o, b + 394, r.R[g].LoginCrypte.Caracteres, 36);
        // The second login ends at 430 + 36 = 466, two bytes before the end of the block. Nothing
        // is written there, and the comparison still covers those two bytes.
        Brut(o, b + 430, r.R[g].LoginENTCrypte.Caracteres, 36);
    }
    return o;
}

TEST_F(Responsables_, FichierOctetParOctet) {
    const Responsables r = Complet(civilite, pays, situation, categorie);
    const essai::Octets attendu = OctetsComplets(r, IdentDe(UniteCivilites(), civilite), IdentDe(UnitePays(), pays),
                                                 IdentDe(UniteSituations(), situation), IdentDe(UniteEnumerations(), categorie));
    // Filled with a value the record is not expected to contain, so a byte the writer leaves
    // untouched is caught, padding included.
    std::vector<uint8_t> disque(956, 0xEE);
    ResponsablesMemoireVersDisque(r, disque.data(), 0, kOperationModification);
    for (size_t i = 0; i < 956; ++i) ASSERT_EQ(disque[i], attendu.Vecteur()[i]) << "offset " << i;
    // Three records of 956 bytes.
    EXPECT_EQ(ResponsablesTailleDisque(3), 2868u);

    // Per-table file: a creation extracts both guardians; every other field comes back.
    Responsables lu = Vide();
    ASSERT_TRUE(ResponsablesDisqueVersMemoire(disque.data(), lu, 12, kOperationCreation));
    EXPECT_EQ(lu.CleFichier, 12);
    Responsables voulu = r;
    // The extraction mark is not part of the 956 bytes; reading a creation sets it, so the
    // expected record needs it added.
    voulu.R[0].Extrait = voulu.R[1].Extrait = 1;
    // The comparison starts at the Ident and leaves out the first four bytes, the file key, which
    // has just been given the value 12. The rest is compared as raw memory, padding included.
    EXPECT_EQ(0, std::memcmp(&lu.Ident, &voulu.Ident, sizeof(Responsables) - 4));
    // A deletion decodes nothing.
    Responsables intact = Vide();
    ASSERT_TRUE(ResponsablesDisqueVersMemoire(disque.data(), intact, 1, kOperationSuppression));
    EXPECT_EQ(intact.Ident, 0u);

    // The base file: the same bytes, read back whole with every guardian extracted.
    std::memcpy(&ResponsablesCourant(), &r, sizeof r);
    // The record was copied straight into the current buffer and is added at storage level.
    // CreerResponsables would assign logins and recipients, and the saved bytes would no longer
    // match the expected ones.
    StockageAjouterRecord(UniteResponsables().Table());
    FluxBaseMemoire flux;
    ResponsablesEnregistrer(flux, nullptr);
    EXPECT_EQ(flux.Octets(), attendu.Vecteur());
    // Empties the table, so that the record read back is number 1 and comes from the stream alone.
    UniteResponsables().DefinirTable();
    Charger({9, 0, 1, 6}, flux.Octets());
    Responsables charge = Lire(1);
    charge.CleFichier = 0;
    EXPECT_EQ(0, std::memcmp(&charge.Ident, &voulu.Ident, sizeof(Responsables) - 4));
}

// Bad input: references to records that do not exist read 0 and are written 0; a length byte past
// a field is cut; a password that decodes to nothing is replaced at load.
TEST_F(Responsables_, EntreesDefectueuses) {
    essai::Octets o(956);
    // The length byte of the first name is overwritten with 200 after the text is written. The
    // reader must bring it down to the field's capacity of 25 instead of running into the next
    // fields.
    o.U32(0, 5).Texte(20, "DURAND").U8(20, 200);
    // The same four references in both blocks, at 20 and 488. Each has its own value, and none
    // matches an Ident of the reference tables, whose counters were reset in SetUp.
    for (size_t b : {20u, 488u}) o.U32(b + 228, 9999).U32(b + 296, 9998).U32(b + 300, 9997).U32(b + 304, 9996);
    Charger({9, 0, 1, 6}, o.Vecteur());
    const Responsables r = Lire(1);
    EXPECT_EQ(r.R[0].Nom.Longueur, 25);
    for (const BlocResponsable& b : r.R) {
        EXPECT_EQ(b.Pays, 0u);
        EXPECT_EQ(b.Situation, 0u);
        EXPECT_EQ(b.CategorieSociale, 0u);
        EXPECT_EQ(b.Civilite, 0u);
        EXPECT_TRUE(EstMotDePasseAleatoire(Clair(b.MotDePasse))) << Clair(b.MotDePasse).size();
        EXPECT_EQ(b.Extrait, 1);
    }
    // The replacement passwords are drawn separately for each guardian, not once for the record.
    EXPECT_NE(Clair(r.R[0].MotDePasse), Clair(r.R[1].MotDePasse));
    // A handle whose record was deleted is written as 0.
    Responsables h = Complet(civilite, pays, situation, categorie);
    // The record number in h stays as it was, but the country behind it is gone, so the writer
    // finds no Ident for it. The civility checked below still exists and must be written normally.
    ASSERT_TRUE(SurEnregistrement(UnitePays(), pays, [] { StockageSupprimerRecord(UnitePays().Table()); }));
    std::vector<uint8_t> disque(956);
    ResponsablesMemoireVersDisque(h, disque.data(), 0, kOperationModification);
    EXPECT_EQ(LireU32(disque.data() + 20 + 228), 0u);
    EXPECT_EQ(LireU32(disque.data() + 20 + 304), IdentDe(UniteCivilites(), civilite));
    // 0 stands for no administrative number. The record loaded above has none, and a search for 0
    // must not return it.
    EXPECT_FALSE(ResponsablesTrouverParNumeroGEP(0));
}

// The same record twice, hence Ident 5 twice. The load must stop with an exception whose text
// names the table, so that the user can tell which part of the base is at fault.
TEST_F(Responsables_, IdentEnDoubleRefuseAuChargement) {
    essai::Octets a(956);
    a.U32(0, 5).Texte(20, "DURAND");
    std::vector<uint8_t> octets = a.Vecteur();
    octets.insert(octets.end(), a.Vecteur().begin(), a.Vecteur().end());
    try {
        Charger({9, 0, 1, 6}, octets, 2);
        FAIL() << "the load must fail";
    } catch (const EChargementBase& e) {
        EXPECT_NE(std::string(e.what()).find("Table .REP"), std::string::npos) << e.what();
    }
}

// Two separate ways to have the loader skip this table: the transfer mode used when bases are
// merged, and a table left out of a partial import.
TEST_F(Responsables_, FusionEtImportPartielNeLisentRien) {
    essai::Octets a(956);
    a.U32(0, 5).Texte(20, "DURAND");
    ModeTransfert = true;
    Charger({9, 0, 1, 6}, a.Vecteur());
    ModeTransfert = false;
    EXPECT_EQ(ResponsablesCompter(), 0u) << "a merged base brings no guardians";
    // The loader asks by table number whether a table was left out; the answer is yes for the
    // number under which it asks about this one.
    FichierBaseDonnees.EstTableNonSelectionnee = [](int numero) { return numero == 31; };
    // Not even checked: a short second record would fail a read that looked at it.
    std::vector<uint8_t> deux = a.Vecteur();
    deux.insert(deux.end(), a.Vecteur().begin(), a.Vecteur().end());
    // Both records carry Ident 5, which a real load refuses, as the previous test shows. Getting
    // through without an exception therefore means that the records were not decoded.
    Charger({9, 0, 1, 6}, deux, 2);
    EXPECT_EQ(ResponsablesCompter(), 0u);
}

// An earlier record: header, then two blocks with the fields at the offsets of the layout.
struct Ancien {
    // The sizes always satisfy Taille = Entete + 2 * Bloc, for instance 16 + 2 * 172 = 360 and 20
    // + 2 * 340 = 700. A 16-byte header lacks the administrative number that a 20-byte one has
    // after the Ident.
    uint32_t Taille, Entete, Bloc;
    // Offsets counted from the start of a block, with -1 where the layout has no such field.
    // Destinataire is a single flag that serves for both report cards and letters; Bulletin is the
    // first of two adjacent flags, the one for letters being at the next byte.
    int Nom, Prenoms, Adresse1, CodePostal, Ville, Email, Situation, Civilite, Unique, Destinataire, Bulletin, MotDePasse,
        Tel, TelFixe, SMS, AutEmail, Masque, Login, LoginENT;
};
// One row per earlier layout, from the smallest up. The tests find a row by its size and compare
// that size with limits such as 508, 516 or 588 to know what to expect, so a new row also needs a
// look at those conditions. From 628 on the single recipient flag is split in two, at 205 and 206,
// just before the password at 207.
const Ancien kAnciens[] = {
    {360, 16, 172, 0, 26, 52, 118, 124, -1, 160, -1, 168, 169, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {368, 16, 176, 0, 26, 52, 118, 124, -1, 160, 168, 172, 173, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {500, 20, 240, 0, 21, 47, 99, 105, 136, 188, 196, 200, 201, -1, 202, 218, -1, -1, -1, -1, -1, -1},
    {508, 20, 244, 0, 21, 47, 99, 105, 136, 188, 196, 200, 201, -1, 202, 218, -1, -1, -1, -1, -1, -1},
    {516, 20, 248, 0, 21, 47, 99, 110, 141, 192, 200, 204, 205, -1, 207, 223, -1, 244, 245, -1, -1, -1},
    {588, 20, 284, 0, 21, 47, 99, 110, 141, 192, 200, 204, 205, -1, 207, 223, -1, 244, 245, 246, 247, -1},
    {628, 20, 304, 0, 21, 47, 99, 110, 141, 192, 200, 204, -1, 205, 207, 244, 223, 265, 266, 267, 268, -1},
    {700, 20, 340, 0, 21, 47, 99, 110, 141, 192, 200, 204, -1, 205, 207, 244, 223, 265, 266, 267, 268, 304},
};

VersionFichier VersionDe(uint32_t taille) {
    switch (taille) {
    case 360: return {1, 0, 3, 9};
    case 368: return {4, 9, 9, 9};
    case 500: return {5, 0, 2, 9};
    case 508: return {5, 9, 9, 9};
    case 516: return {6, 9, 9, 9};
    case 588: return {7, 0, 0, 9};
    case 628: return {7, 9, 9, 9};
    default: return {8, 9, 9, 9};
    }
}

// Builds one record in any of the earlier layouts from its row of offsets, writing a field only
// where the layout has it. The references are Idents, and the three encoded texts must hold at
// least 16, 36 and 36 bytes because they are copied without looking at their length.
std::vector<uint8_t> OctetsAnciens(const Ancien& l, uint32_t identCivilite, uint32_t identSituation, const std::string& mdp,
                                   const std::string& login, const std::string& ent) {
    essai::Octets o(l.Taille);
    o.U32(0, 9);
    // Both headers carry the same three child counts, 3, 2 and 1. The longer one has 777 in front
    // of them, so a reader that takes the wrong header length gets its counts shifted by one word.
    if (l.Entete == 20) o.U32(4, 777).U32(8, 3).U32(12, 2).U32(16, 1);
    else o.U32(4, 3).U32(8, 2).U32(12, 1);
    for (uint32_t g = 0; g < 2; ++g) {
        const size_t b = l.Entete + g * l.Bloc;
        const std::string s = std::to_string(g + 1);
        o.Texte(b + l.Nom, "NOM" + s).Texte(b + l.Prenoms, "Pre" + s).Texte(b + l.Adresse1, "rue " + s);
        o.Texte(b + l.CodePostal, "6900" + s).Texte(b + l.Ville, "Lyon");
        // Only guardian 1 has an address. This makes the two blocks differ where a reader derives
        // the e-mail authorisation from the presence of an address.
        if (l.Email >= 0) o.Texte(b + l.Email, g == 0 ? "a@b.fr" : "");
        o.U32(b + l.Situation, identSituation);
        if (l.Civilite >= 0) o.U32(b + l.Civilite, identCivilite);
        o.U8(b + l.Unique, 0);
        if (l.Destinataire >= 0) o.U8(b + l.Destinataire, uint8_t(g == 0));
        // Guardian 1 alone gets the report cards but both get the letters, so a reader that copies
        // one flag into the other is caught.
        if (l.Bulletin >= 0) o.U8(b + l.Bulletin, uint8_t(g == 0)).U8(b + l.Bulletin + 1, 1);
        if (l.MotDePasse >= 0) Brut(o, b + l.MotDePasse, mdp.data(), 16);
        if (l.Tel >= 0) o.Texte(b + l.Tel, "06-12");
        if (l.TelFixe >= 0) o.Texte(b + l.TelFixe, "0400");
        // One test covers both authorisations, since each row has either the two or neither.
        if (l.SMS >= 0) o.U8(b + l.SMS, 1).U8(b + l.AutEmail, 1);
        if (l.Masque >= 0) o.U8(b + l.Masque, 1);
        if (l.Login >= 0) Brut(o, b + l.Login, login.data(), 36);
        if (l.LoginENT >= 0) Brut(o, b + l.LoginENT, ent.data(), 36);
    }
    return o.Vecteur();
}

// Each earlier layout through the base loader: what it carries and what it leaves, as given
// layout by layout.
TEST_F(Responsables_, AnciennesDispositionsAuChargement) {
    // The ENT login has 16 different characters and is written to both guardians, so it can be
    // told from a generated one by its value.
    const std::string mdp = MotDePasse("SECRET"), login = Login("DUPONT"), ent = Login("ABCDEFGHJKMNPQRS");
    const uint32_t identCiv = IdentDe(UniteCivilites(), civilite), identSit = IdentDe(UniteSituations(), situation);
    for (const Ancien& l : kAnciens) {
        SCOPED_TRACE(l.Taille);
        // Emptied for each layout: the record read is then number 1 again, and Ident 9, which the
        // builder reuses, is not a duplicate.
        UniteResponsables().DefinirTable();
        Charger(VersionDe(l.Taille), OctetsAnciens(l, identCiv, identSit, mdp, login, ent));
        ASSERT_EQ(ResponsablesCompter(), 1u);
        const Responsables r = Lire(1);
        EXPECT_EQ(r.Ident, 9u);
        EXPECT_EQ(r.NumeroGEP, 0u) << "the second header word is not carried";
        EXPECT_EQ(r.NbEnfantsACharge, 3);
        EXPECT_EQ(r.NbEnfantsDansEts, 1);
        for (uint32_t g = 0; g < 2; ++g) {
            const BlocResponsable& b = r.R[g];
            EXPECT_EQ(b.Nom.Texte(), "NOM" + std::to_string(g + 1));
            EXPECT_EQ(b.Adresse1.Texte(), "rue " + std::to_string(g + 1));
            EXPECT_EQ(b.CodePostal.Texte(), "6900" + std::to_string(g + 1));
            EXPECT_EQ(b.Ville.Texte(), "Lyon");
            EXPECT_EQ(b.Situation, situation);
            EXPECT_EQ(b.Civilite, l.Civilite >= 0 ? civilite : 0u);
            EXPECT_EQ(b.Email.Texte(), l.Email >= 0 && g == 0 ? "a@b.fr" : "");
            EXPECT_EQ(b.DestinataireBulletin, g == 0 ? 1 : 0);
            // With two flags in the file, letters are set for both guardians. With the single
            // flag, its value goes to both uses, so only guardian 1 receives letters.
            EXPECT_EQ(b.DestinataireCourrier, l.Bulletin >= 0 ? 1 : (g == 0 ? 1 : 0));
            EXPECT_EQ(b.TelPortable.Texte(), l.Tel >= 0 ? "06-12" : "");
            EXPECT_EQ(b.TelFixe.Texte(), l.TelFixe >= 0 ? "0400" : "");
            EXPECT_EQ(b.AutorisationSMS, 0) << "the loader does not carry the authorisations";
            EXPECT_EQ(b.AutorisationEmail, 0);
            EXPECT_EQ(b.MotDePasseMasque, l.Taille >= 588 ? 1 : 0);
            EXPECT_EQ(b.Extrait, 1);
            if (l.MotDePasse >= 0) EXPECT_EQ(Clair(b.MotDePasse), "SECRET");
            else EXPECT_TRUE(EstMotDePasseAleatoire(Clair(b.MotDePasse)));
            const std::string web = Clair(b.LoginCrypte);
            // Three outcomes: no web login up to 508 bytes, the default password's text used as
            // login at 516, and the stored login from 588 on, where the field exists.
            if (l.Taille <= 508) EXPECT_EQ(web, "");
            else if (l.Taille == 516) EXPECT_EQ(web, MotDePasseParDefaut());
            else EXPECT_EQ(web, "DUPONT");
            const std::string e = Clair(b.LoginENTCrypte);
            // Up to 588 bytes the loader leaves the ENT login empty; at 628 it generates one of 16
            // characters; at 700 it reads the stored one.
            if (l.Taille <= 588) EXPECT_EQ(e, "");
            else if (l.Taille == 700) EXPECT_EQ(e, "ABCDEFGHJKMNPQRS");
            else EXPECT_EQ(e.size(), 16u);
        }
        // Only this layout makes the loader generate both ENT logins, and the pair must then be
        // far enough apart. At 700 bytes the two guardians share the login from the file, so the
        // same check would fail there.
        if (l.Taille == 628) {
            EXPECT_TRUE(LoginsENTAssezDifferents(Clair(r.R[0].LoginENTCrypte), Clair(r.R[1].LoginENTCrypte)));
        }
    }
}

// The per-table readers of the layouts from 500 bytes on differ from the loader: the administrative
// number, the authorisations and the ENT logins.
TEST_F(Responsables_, AnciennesDispositionsParTable) {
    const std::string mdp = MotDePasse("SECRET"), login = Login("DUPONT"), ent = Login("ABCDEFGHJKMNPQRS");
    const uint32_t identCiv = IdentDe(UniteCivilites(), civilite), identSit = IdentDe(UniteSituations(), situation);
    size_t vus = 0;
    // Walks the layouts the table itself declares, so one added there is picked up here. Each
    // earlier layout that has a per-table file needs its row in kAnciens, because the result of
    // the search below is used directly.
    for (const DispositionDisque& d : UniteResponsables().Description().Dispositions) {
        if (!d.FichierTable) {
            EXPECT_LT(d.Taille, 500u);
            continue;
        }
        if (d.Taille == 956) continue;
        ++vus;
        const Ancien& l = *std::find_if(std::begin(kAnciens), std::end(kAnciens), [&](const Ancien& a) { return a.Taille == d.Taille; });
        SCOPED_TRACE(l.Taille);
        const std::vector<uint8_t> octets = OctetsAnciens(l, identCiv, identSit, mdp, login, ent);
        Responsables r = Vide();
        // The decoder is called directly, so the context it reads from globals has to be set by
        // hand: the bytes come from a per-table file and describe a creation. The flag is lowered
        // right after, as the base loader must not see it raised.
        DecodageDepuisFichierTable = true;
        OperationDecodee = kOperationCreation;
        d.Decoder(octets.data(), &r, UniteResponsables().Description());
        DecodageDepuisFichierTable = false;
        EXPECT_EQ(r.NumeroGEP, 777u);
        EXPECT_EQ(r.R[0].Civilite, civilite);
        for (uint32_t g = 0; g < 2; ++g) {
            const BlocResponsable& b = r.R[g];
            EXPECT_EQ(b.AutorisationSMS, l.Taille >= 516 ? 1 : 0);
            EXPECT_EQ(b.AutorisationEmail, l.Taille >= 516 ? 1 : (g == 0 ? 1 : 0)) << "508 and before: from the address";
            // Here the mask is carried only by the 700-byte layout, although the file has it from
            // 588 on; the base loader takes it from 588.
            EXPECT_EQ(b.MotDePasseMasque, l.Taille == 700 ? 1 : 0);
            EXPECT_EQ(Clair(b.LoginCrypte), l.Taille <= 516 ? MotDePasseParDefaut() : std::string("DUPONT"));
            EXPECT_EQ(Clair(b.LoginENTCrypte).size(), 16u);
            EXPECT_EQ(b.Extrait, 1);
        }
        // Below 700 bytes both ENT logins are generated here, including for the layouts where the
        // loader leaves them empty, so the distance rule applies to all five.
        if (l.Taille < 700) EXPECT_TRUE(LoginsENTAssezDifferents(Clair(r.R[0].LoginENTCrypte), Clair(r.R[1].LoginENTCrypte)));
        else EXPECT_EQ(Clair(r.R[0].LoginENTCrypte), "ABCDEFGHJKMNPQRS");
    }
    // The layouts of 500, 508, 516, 588, 628 and 700 bytes. The count guards against a loop that
    // passes because it skipped everything.
    EXPECT_EQ(vus, 6u);
}

// ---------------------------------------------------------------- references and logins

TEST_F(Responsables_, ReferencesDeResponsable) {
    // A reference packs a record number and a guardian's rank into one integer, (number - 1) * 2 +
    // rank: record 3 gives 5 for guardian 1 and 6 for guardian 2.
    struct Cas {
        uint32_t Reference, Numero, Rang;
    };
    for (const Cas& c : {Cas{1, 1, 1}, Cas{2, 1, 2}, Cas{5, 3, 1}, Cas{6, 3, 2}, Cas{0, 1, 1}}) {
        uint32_t rang = 0;
        EXPECT_EQ(DecoderReferenceResponsable(c.Reference, rang), c.Numero) << c.Reference;
        EXPECT_EQ(rang, c.Rang) << c.Reference;
        // 0 decodes like 1, to guardian 1 of record 1, so it cannot be encoded back and is left
        // out of the return trip.
        if (c.Reference) { EXPECT_EQ(CoderReferenceResponsable(c.Numero, c.Rang), c.Reference); }
    }
}

TEST_F(Responsables_, BasesDeLogin) {
    struct Cas {
        const char *Nom, *Prenoms;
        bool Initiales;
        const char* Base; // the digits drawn at random stand as '#'
    };
    // The base is the name in capitals without apostrophe or hyphen. A name under five letters is
    // completed from the first name, Li and Anne giving LIANN, then with random digits, Ng and Al
    // giving NGAL and one digit. With initials it is three letters of the name and two of the
    // first name, MARSO. Accents are kept, and an empty person gives five digits.
    const Cas kCas[] = {{"d'Alembert-Roy", "Jean", false, "DALEMBERTROY"},
                        {"Li", "Anne", false, "LIANN"},
                        {"Ng", "Al", false, "NGAL#"},
                        {"Martin", "Sophie", true, "MARSO"},
                        {"", "", false, "#####"},
                        {"\xE9lo", "", false, "\xC9LO##"}};
    for (const Cas& c : kCas) {
        // Repeated because part of the base is random: a single draw could miss a digit outside
        // the accepted range of 0 to 8.
        for (int essai = 0; essai < 20; ++essai) {
            const std::string base = BaseLoginResponsable(c.Nom, c.Prenoms, c.Initiales);
            ASSERT_EQ(base.size(), std::strlen(c.Base)) << c.Nom;
            for (size_t i = 0; i < base.size(); ++i) {
                if (c.Base[i] == '#') EXPECT_TRUE(base[i] >= '0' && base[i] <= '8') << base;
                else EXPECT_EQ(base[i], c.Base[i]) << base;
            }
        }
    }
}

// The three names differ only by letter case and give the same base, DUPONT. The first family
// takes it bare, the next ones get 1 and 2.
TEST_F(Responsables_, LoginsNumerotesQuandPris) {
    Creer(Famille("DUPONT"));
    EXPECT_EQ(Clair(Lire(1).R[0].LoginCrypte), "DUPONT");
    Creer(Famille("Dupont", "", "Paris"));
    EXPECT_EQ(Clair(Lire(2).R[0].LoginCrypte), "DUPONT1");
    Creer(Famille("dupont", "", "Nice"));
    EXPECT_EQ(Clair(Lire(3).R[0].LoginCrypte), "DUPONT2");
    EXPECT_TRUE(LoginResponsableExiste(Login("DUPONT2")));
    EXPECT_FALSE(LoginResponsableExiste(Login("DUPONT3")));
    // A guardian 2 without name keeps an empty web login.
    EXPECT_EQ(Clair(Lire(1).R[1].LoginCrypte), "");
    EXPECT_EQ(Clair(Lire(1).R[1].LoginENTCrypte).size(), 16u);
}

// The first free number after the base is the smallest one no guardian holds, in either slot,
// whatever order the index keeps them in: a number freed is given again first, a login of the same
// letters in another case is no holder, and the numbers run past 9 into 10 and beyond.
TEST_F(Responsables_, LoginsNumerotesDansLesTrous) {
    std::vector<uint32_t> dupont;
    // The four families receive DUPONT, DUPONT1, DUPONT2 and DUPONT3 in that order, which the
    // check below confirms before the gaps are made.
    for (int i = 0; i < 4; ++i) dupont.push_back(Creer(Famille("DUPONT", "", "Ville" + std::to_string(i))));
    ASSERT_EQ(Clair(Lire(dupont[3]).R[0].LoginCrypte), "DUPONT3");
    // The login is changed on the current record, hence the move first. An ASSERT in a lambda
    // leaves only the lambda, so after a failure the test goes on.
    const auto changer = [](uint32_t numero, uint32_t rang, const char* login) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), numero));
        ASSERT_TRUE(ModifierLoginCrypteResponsable(Login(login), rang)) << login;
    };
    changer(dupont[2], 1, "AUTRE");      // DUPONT2 freed
    changer(dupont[0], 2, "DUPONT4");    // held by a guardian 2
    changer(dupont[1], 2, "Dupont5");    // the same letters, in another case
    changer(Creer(Famille("DURAND")), 2, "DUPONT10");
    // At this point DUPONT and the numbers 1, 3, 4 and 10 are held. The search gives 2, then 5
    // because Dupont5 does not count, then 6 to 9, and steps over 10. DUPONT4 counts although the
    // guardian 2 holding it has no name.
    for (const char* attendu : {"DUPONT2", "DUPONT5", "DUPONT6", "DUPONT7", "DUPONT8", "DUPONT9", "DUPONT11", "DUPONT12"}) {
        const uint32_t n = Creer(Famille("Dupont", "", std::string("Ville ") + attendu));
        EXPECT_EQ(Clair(Lire(n).R[0].LoginCrypte), attendu);
    }
}

// The numbers given are kept from one search to the next: whatever changes a login in between is
// seen by the next search, the way this unit writes it or any other (a record deleted, rewritten
// whole, written straight into the table, the table read again from the file).
TEST_F(Responsables_, LoginsLibresSuiventChaqueEcriture) {
    std::vector<uint32_t> d;
    for (int i = 0; i < 4; ++i) d.push_back(Creer(Famille("DUPONT", "", "Ville" + std::to_string(i))));
    ASSERT_EQ(Clair(Lire(d[3]).R[0].LoginCrypte), "DUPONT3");
    // Writes through the storage layer alone, without the functions of this table that change
    // logins. It shows that the remembered numbers also follow a write they were not told about by
    // those functions.
    const auto direct = [](uint32_t numero, uint32_t bloc, const char* login) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), numero));
        ResponsablesCourant().R[bloc].LoginCrypte.Affecter(Login(login));
        ASSERT_TRUE(StockageModifierRecord(UniteResponsables().Table()));
    };
    struct Cas {
        const char* quoi;
        std::function<void()> changer;
        const char* attendu;
    };
    // The record created after each step, in order. Later steps refer to it by position: 0 is the
    // family that took DUPONT1, 3 the one that took DUPONT5.
    std::vector<uint32_t> suivants;
    // The steps build on one another and cannot be reordered. Starting from DUPONT to DUPONT3,
    // each frees a number that the next family takes back, except the fourth: it takes 4 while 1
    // to 3 are held, so the new family gets 5. The last frees the 1 given after the first step.
    const Cas cas[] = {
        {"deleted", [&] { ASSERT_TRUE(SupprimerResponsablesEnregistrement(d[1])); }, "DUPONT1"},
        {"rewritten whole",
         [&] {
             Responsables image = Lire(d[2]);
             image.R[0].LoginCrypte.Affecter(Login("AUTRE"));
             ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), d[2]));
             ASSERT_TRUE(ModifierResponsables(image));
         },
         "DUPONT2"},
        {"written straight, another case", [&] { direct(d[3], 0, "Dupont3"); }, "DUPONT3"},
        {"taken straight by a guardian 2", [&] { direct(d[0], 1, "DUPONT4"); }, "DUPONT5"},
        {"its login changed", [&] {
             ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), suivants[0]));
             ASSERT_TRUE(ModifierLoginCrypteResponsable(Login("AUTRE1"), 1));
         }, "DUPONT1"},
    };
    for (const Cas& k : cas) {
        k.changer();
        suivants.push_back(Creer(Famille("Dupont", "", std::string("Ville ") + k.quoi)));
        EXPECT_EQ(Clair(Lire(suivants.back()).R[0].LoginCrypte), k.attendu) << k.quoi;
    }
    // Read again as saved, after a number was freed: the file's holder counts again.
    FluxBaseMemoire flux;
    ResponsablesEnregistrer(flux, nullptr);
    // Taken before the reload, which needs the number of records in the stream.
    const uint32_t nombre = ResponsablesCompter();
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), suivants[3]));
    // Frees DUPONT5 in memory after the save. The file still has it, so after the reload the next
    // family must get 6; a search that kept its earlier knowledge would give 5.
    ASSERT_TRUE(ModifierLoginCrypteResponsable(Login("AUTRE5"), 1));
    UniteResponsables().DefinirTable();
    Charger({9, 0, 1, 6}, flux.Octets(), nombre);
    ASSERT_EQ(ResponsablesCompter(), nombre);
    EXPECT_EQ(Clair(Lire(Creer(Famille("Dupont", "", "Ville relue"))).R[0].LoginCrypte), "DUPONT6");
}

TEST_F(Responsables_, LoginDejaPris) {
    // Each named guardian receives a login from their own name, so one record can hold two, MARTIN
    // and MARTINE.
    const uint32_t a = Creer(Famille("MARTIN", "MARTINE")), b = Creer(Famille("BERNARD"));
    EXPECT_EQ(Clair(Lire(a).R[1].LoginCrypte), "MARTINE");
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), a));
    EXPECT_FALSE(ModifierLoginCrypteResponsable(Login("MARTIN"), 2)) << "guardian 1's login of the same record";
    EXPECT_TRUE(ModifierLoginCrypteResponsable(Login("MARTIN"), 1)) << "its own value";
    // A typed login is stripped of its spaces and put in capitals before being compared, so this
    // is BERNARD, held by the other record. The encoded variant above takes its text as it is.
    EXPECT_FALSE(ModifierLoginResponsable("  bernard ", 2)) << "another record's login, typed";
    EXPECT_EQ(Clair(Lire(a).R[1].LoginCrypte), "MARTINE");
    // ENT logins may repeat, but never take another guardian's web login.
    const std::string entB = Lire(b).R[0].LoginENTCrypte.Texte();
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), a));
    // The two kinds of login follow different rules: the same ENT login is accepted on two
    // records, while the next line shows that it may not equal the web login of someone else.
    EXPECT_TRUE(ModifierLoginENTCrypteResponsable(entB, 1));
    EXPECT_FALSE(ModifierLoginENTResponsable("bernard", 1));
    EXPECT_EQ(Clair(Lire(a).R[0].LoginENTCrypte), Clair(Lire(b).R[0].LoginENTCrypte));
}

// The logins' indexes are ordered at their first search, not at the load: read from the base file,
// then changed, created and deleted before any search, every web login is found where it stands.
TEST_F(Responsables_, LoginsCherchesApresLeChargement) {
    const uint32_t a = Creer(Famille("MARTIN", "ALICE")), b = Creer(Famille("THOMAS")), c = Creer(Famille("BERNARD"));
    FluxBaseMemoire flux;
    ResponsablesEnregistrer(flux, nullptr);
    UniteResponsables().DefinirTable();
    Charger({9, 0, 1, 6}, flux.Octets(), 3);
    ASSERT_EQ(ResponsablesCompter(), 3u);
    // A change, a deletion and a creation follow the load directly, so the indexes may have to
    // absorb them before they have been put in order.
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), a));
    EXPECT_TRUE(ModifierLoginCrypteResponsable(Login("MARTINE"), 1));
    EXPECT_TRUE(SupprimerResponsablesEnregistrement(c));
    Creer(Famille("DURAND"));
    struct Cas {
        const char* login;
        bool existe;
    };
    // One case per fate: MARTIN was renamed to MARTINE and BERNARD was deleted, so neither may be
    // found; ALICE and THOMAS came unchanged from the file, and DURAND was created afterwards.
    for (const Cas& k : {Cas{"MARTIN", false}, Cas{"MARTINE", true}, Cas{"ALICE", true}, Cas{"THOMAS", true},
                         Cas{"BERNARD", false}, Cas{"DURAND", true}})
        EXPECT_EQ(LoginResponsableExiste(Login(k.login)), k.existe) << k.login;
    EXPECT_EQ(Clair(Lire(b).R[0].LoginCrypte), "THOMAS");
}

// Two records already holding the same web login: a third guardian cannot take it, whichever of
// the two the index meets first, and neither of the two can give it to its other guardian.
TEST_F(Responsables_, LoginDejaPrisParPlusieurs) {
    const uint32_t a = Creer(Famille("MARTIN", "ALICE")), b = Creer(Famille("THOMAS", "BRUNO"));
    for (uint32_t n : {a, b}) {
        // Rewriting the whole record does not refuse a login held elsewhere, which is how two
        // records come to share one here. Only the functions that set a single login check it.
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), n));
        Responsables image = ResponsablesCourant();
        image.R[0].LoginCrypte.Affecter(Login("COMMUN"));
        ASSERT_TRUE(ModifierResponsables(image));
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), a));
    // Guardian 1 already has this value, and setting one's own value again is normally accepted.
    // It is refused here because another record has it as well, so the check must not stop at the
    // first holder if that is the current record.
    EXPECT_FALSE(ModifierLoginCrypteResponsable(Login("COMMUN"), 1)) << "record b holds it too";
    EXPECT_FALSE(ModifierLoginCrypteResponsable(Login("COMMUN"), 2));
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), b));
    EXPECT_FALSE(ModifierLoginCrypteResponsable(Login("COMMUN"), 1));
}

TEST_F(Responsables_, AffectationDesLogins) {
    const uint32_t n = Creer(Famille("Martin"));
    const std::string ent = Clair(Lire(n).R[0].LoginENTCrypte);
    LongSet liste = Ensemble({CoderReferenceResponsable(n, 1)});
    // Mode 1 builds the login from initials: MAR from Martin and JE from Jean give MARJE, in place
    // of the login received at creation.
    AffecterLoginResponsablesDuTableau(liste, 1);
    EXPECT_EQ(Clair(Lire(n).R[0].LoginCrypte), "MARJE");
    EXPECT_EQ(liste.Nombre, 1u);
    // The same set is passed again: after each call it holds the guardians that were treated.
    AffecterLoginResponsablesDuTableau(liste, 9);
    EXPECT_EQ(Clair(Lire(n).R[0].LoginCrypte), "MARJE") << "an unknown mode builds nothing";
    EXPECT_EQ(liste.Nombre, 1u) << "but gives the guardian back";
    AffecterLoginENTResponsablesDuTableau(liste);
    EXPECT_NE(Clair(Lire(n).R[0].LoginENTCrypte), ent);
    LongSetLiberer(liste);
}

// The measure adds up the distances between letters at the same position. B is 1 from A and G is
// 6, so BBBG gives 1 + 1 + 1 + 6 = 9, still too close; a fifth letter B brings it to 10, and a
// single K gives 10 by itself. Two identical logins give 0.
TEST_F(Responsables_, LoginsENTProches) {
    const std::string a = "AAAAAAAAAAAAAAAA";
    // Four positions differing by 9 in all: too close; one more position: far enough.
    EXPECT_FALSE(LoginsENTAssezDifferents(a, "BBBGAAAAAAAAAAAA"));
    EXPECT_TRUE(LoginsENTAssezDifferents(a, "BBBGBAAAAAAAAAAA"));
    // Ten in all over fewer positions: far enough.
    EXPECT_TRUE(LoginsENTAssezDifferents(a, "KAAAAAAAAAAAAAAA"));
    EXPECT_FALSE(LoginsENTAssezDifferents(a, a));
    const std::string ent = TCustomCodage::Decoder(GenererLoginENTResponsable());
    EXPECT_EQ(ent.size(), 16u);
    // As many different characters as positions: a generated ENT login has no repeated character.
    EXPECT_EQ(std::set<char>(ent.begin(), ent.end()).size(), 16u);
    EXPECT_TRUE(EstMotDePasseAleatoire(GenererMotDePasseResponsable()));
    const std::string aleatoire = TCustomCodage::Decoder(GenererLoginAleatoireResponsable());
    EXPECT_EQ(aleatoire.size(), 5u);
    for (char c : aleatoire) EXPECT_TRUE(c >= 'A' && c <= 'Z') << aleatoire;
}

TEST_F(Responsables_, MotsDePasse) {
    const uint32_t n = Creer(Famille("MARTIN", "MARTINE"));
    const Responsables r = Lire(n);
    EXPECT_TRUE(EstMotDePasseAleatoire(Clair(r.R[0].MotDePasse)));
    EXPECT_TRUE(EstMotDePasseAleatoire(Clair(r.R[1].MotDePasse)));
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), n));
    // Puts guardian 2 back on the default password and hides it. Regeneration looks for that
    // default value, so guardian 2 gets a new password and guardian 1, whose password was
    // generated, keeps it.
    ASSERT_TRUE(ModifierMotDePasseResponsable(2, MotDePasse(MotDePasseParDefaut()), true));
    EXPECT_EQ(Lire(n).R[1].MotDePasseMasque, 1);
    ResponsablesRegenererMotsDePasse();
    EXPECT_TRUE(EstMotDePasseAleatoire(Clair(Lire(n).R[1].MotDePasse)));
    EXPECT_EQ(Clair(Lire(n).R[0].MotDePasse), Clair(r.R[0].MotDePasse)) << "a password of its own stays";
    LongSet liste = Ensemble({CoderReferenceResponsable(n, 1)});
    // Unlike the regeneration, this replaces the password of each chosen guardian, whatever it
    // was.
    AffecterMotDePasseResponsablesDuTableau(liste);
    EXPECT_NE(Clair(Lire(n).R[0].MotDePasse), Clair(r.R[0].MotDePasse));
    EXPECT_EQ(liste.Nombre, 1u);
    LongSetLiberer(liste);
}

// ---------------------------------------------------------------- creation and recipients

TEST_F(Responsables_, CreationEtDestinataires) {
    // The journal must exist and point at this table before the creation, otherwise the events of
    // the creation would not be recorded.
    essai::Journal journal;
    essai::Journal::Observee = &UniteResponsables();
    Responsables r = Famille("MARTIN", "MARTINE");
    const uint32_t a = Creer(r);
    // Created, then the two web logins and the two ENT logins, each nested inside the creation.
    EXPECT_EQ(journal.Texte().substr(0, 23), "V1 S0/0:n1 M V2 S1/0:n1") << journal.Texte();
    EXPECT_EQ(journal.Texte().substr(journal.Texte().size() - 4), "D1 |") << journal.Texte();
    // The bar closes the outermost bracket. Finding the first one at the very end shows that the
    // login changes did not open and close brackets of their own, so listeners see the creation as
    // one operation.
    EXPECT_EQ(journal.Texte().find('|'), journal.Texte().size() - 1) << "one bracket around all";
    // An empty command stack shows that the nested changes were each closed.
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    EXPECT_EQ(Lire(a).R[0].DestinataireBulletin, 1) << "nobody had the report cards";
    EXPECT_EQ(Lire(a).R[0].DestinataireCourrier, 1);
    // The same local record is used again, this time with guardian 2 already receiving the report
    // cards. Creation fills in guardian 1 only if nobody has them; letters are judged separately
    // and still go to guardian 1.
    r.R[1].DestinataireBulletin = 1;
    r.R[0].Nom.Affecter("PETIT");
    r.R[1].Nom.Affecter("PETITE");
    const uint32_t b = Creer(r);
    EXPECT_EQ(Lire(b).R[0].DestinataireBulletin, 0) << "guardian 2 has them";
    EXPECT_EQ(Lire(b).R[0].DestinataireCourrier, 1);

    // Clearing guardian 1's flag where guardian 2 has a name gives them to guardian 2; without a
    // guardian 2 the flag stays.
    const uint32_t c = Creer(Famille("SEUL"));
    LongSet liste = Ensemble({CoderReferenceResponsable(a, 1), CoderReferenceResponsable(c, 1)});
    ModifierDestinataireBulletinResponsablesDuTableau(liste, false);
    EXPECT_EQ(Lire(a).R[0].DestinataireBulletin, 0);
    EXPECT_EQ(Lire(a).R[1].DestinataireBulletin, 1);
    EXPECT_EQ(Lire(c).R[0].DestinataireBulletin, 1);
    // Both references are given back, even that of the lone guardian whose flag could not be
    // cleared.
    EXPECT_EQ(liste.Nombre, 2u);
    LongSetLiberer(liste);

    // SMS only where there is a mobile number.
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), a));
    Responsables image = ResponsablesCourant();
    image.R[0].TelPortable.Affecter("0612345678");
    ASSERT_TRUE(ModifierResponsables(image));
    // Guardian 1 has a mobile number and guardian 2 has none, so one of the two references is
    // dropped from the set.
    liste = Ensemble({CoderReferenceResponsable(a, 1), CoderReferenceResponsable(a, 2)});
    AutoriserSMSResponsablesDuTableau(liste, true);
    EXPECT_EQ(Lire(a).R[0].AutorisationSMS, 1);
    EXPECT_EQ(Lire(a).R[1].AutorisationSMS, 0);
    EXPECT_EQ(liste.Nombre, 1u) << "the guardian without mobile is not given back";
    EXPECT_TRUE(ResponsablesAvecSMSValide(a));
    EXPECT_FALSE(ResponsablesAvecSMSValide(c));
    LongSetLiberer(liste);
    // One guardian from each record, of different ranks. Guardian 1 of the first record is not
    // chosen and must keep an empty civility, which shows that the change goes by guardian and not
    // by record.
    liste = Ensemble({CoderReferenceResponsable(c, 1), CoderReferenceResponsable(a, 2)});
    AffecterCiviliteResponsablesDuTableau(liste, civilite);
    EXPECT_EQ(Lire(c).R[0].Civilite, civilite);
    EXPECT_EQ(Lire(a).R[1].Civilite, civilite);
    EXPECT_EQ(Lire(a).R[0].Civilite, 0u);
    LongSetLiberer(liste);
}

TEST_F(Responsables_, AdresseDistincte) {
    struct Cas {
        const char *Adresse1, *CodePostal, *Ville;
        uint8_t Attendu;
    };
    // Guardian 1 lives at 1 rue Haute, Lyon, without a postal code. Letter case is ignored, and an
    // entirely empty address means the same home. One differing field is enough to make it
    // distinct, a postal code alone for example.
    const Cas kCas[] = {{"1 RUE HAUTE", "", "LYON", 0}, {"", "", "", 0}, {"", "", "Paris", 1}, {"", "69002", "", 1},
                        {"1 rue haute", "", "lyon", 0}};
    for (const Cas& c : kCas) {
        Responsables r = Famille("A", "B");
        r.R[1].Adresse1.Affecter(c.Adresse1);
        r.R[1].CodePostal.Affecter(c.CodePostal);
        r.R[1].Ville.Affecter(c.Ville);
        EXPECT_EQ(SecondResponsableAAdresseDistincte(r), c.Attendu) << c.Adresse1 << "/" << c.Ville;
    }
}

TEST_F(Responsables_, DestinataireCourrierDeLEleve) {
    Responsables r = Famille("SEUL", "AUTRE");
    r.R[0].ResponsableUnique = 1;
    r.R[1].DestinataireBulletin = 1;
    const uint32_t n = Creer(r);
    // The flags are set after the creation, because creating the record gives guardian 1 the
    // letters whatever was asked.
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), n));
    Responsables image = ResponsablesCourant();
    image.R[0].DestinataireCourrier = 0;
    image.R[1].DestinataireCourrier = 1;
    ASSERT_TRUE(ModifierResponsables(image));
    Eleve("ENFANT", n);
    // While guardian 1 is marked as the only one, guardian 2 is ignored even with the letters
    // flag, so nobody is found. Once the mark is removed, the answer is the rank, 2.
    EXPECT_EQ(EleveDestinataireCourrier(), 0u) << "the sole guardian has no letters flag";
    EXPECT_EQ(EleveCompterDestinatairesCourrier(), 0u);
    image.R[0].ResponsableUnique = 0;
    // Moves the cursor of the guardians table only; the pupil created above stays current in its
    // own table, and the calls below start from that pupil.
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), n));
    ASSERT_TRUE(ModifierResponsables(image));
    EXPECT_EQ(EleveDestinataireCourrier(), 2u);
    EXPECT_EQ(EleveCompterDestinatairesCourrier(), 1u);
    Eleve("SANS", 0);
    EXPECT_EQ(EleveDestinataireCourrier(), 0u);
    std::string texte = "inchang\xE9";
    LireNomResponsableEleveCourant(1, texte);
    EXPECT_EQ(texte, "inchang\xE9") << "a pupil without guardians leaves the text";
}

// ---------------------------------------------------------------- deletion and promotion

TEST_F(Responsables_, SuppressionEtPromotion) {
    // One family per situation: guardian 1 leaves and guardian 2 remains, the only guardian
    // leaves, both leave, and guardian 2 alone leaves.
    const uint32_t deux = Creer(Famille("PERE", "MERE"));
    const uint32_t seul = Creer(Famille("SEUL"));
    const uint32_t tous = Creer(Famille("UN", "DEUX"));
    const uint32_t second = Creer(Famille("GARDE", "PART"));
    const uint32_t enfant = Eleve("ENFANT", seul);
    const std::string mdpMere = Clair(Lire(deux).R[1].MotDePasse);
    // The letters sent to a guardians record follow its deletion, as communication's archive will.
    std::vector<uint32_t> archives;
    // The listener checks the order: a subscriber must already see the pupil without guardians
    // when it learns that the record is being deleted.
    EvenementsDe(".REP").AbonnerSuppression("essai", [&](uint32_t n) {
        EXPECT_EQ(LireEleve(enfant).Responsables, 0u) << "the pupils are unlinked first";
        archives.push_back(n);
    });

    reponse = 7;
    // The first attempt is answered with a refusal, so the same reference can be used again
    // afterwards.
    LongSet liste = Ensemble({CoderReferenceResponsable(deux, 1)});
    EXPECT_FALSE(SupprimerResponsablesSelection(liste)) << "refused: nothing changes";
    EXPECT_EQ(Lire(deux).R[0].Nom.Texte(), "PERE");
    reponse = 6;
    LongSetLiberer(liste);
    // References from four records in a single set. The two of the same record have to be taken
    // together: deleted one after the other, the first would cause a promotion before the second.
    liste = Ensemble({CoderReferenceResponsable(deux, 1), CoderReferenceResponsable(seul, 1), CoderReferenceResponsable(tous, 1),
                      CoderReferenceResponsable(tous, 2), CoderReferenceResponsable(second, 2)});
    EXPECT_TRUE(SupprimerResponsablesSelection(liste));
    LongSetLiberer(liste);

    // Guardian 2 moved up, receiving everything; its place empty with a fresh password.
    const Responsables promu = Lire(deux);
    EXPECT_EQ(promu.R[0].Nom.Texte(), "MERE");
    // The password follows the person into the first block, so the promoted guardian can still
    // sign in with it.
    EXPECT_EQ(Clair(promu.R[0].MotDePasse), mdpMere);
    EXPECT_EQ(promu.R[0].DestinataireBulletin, 1);
    EXPECT_EQ(promu.R[0].DestinataireCourrier, 1);
    EXPECT_EQ(promu.R[1].Nom.Longueur, 0);
    EXPECT_TRUE(EstMotDePasseAleatoire(Clair(promu.R[1].MotDePasse)));
    EXPECT_NE(Clair(promu.R[1].MotDePasse), mdpMere);
    // The only guardian: the record goes, its pupil loses the link and the two labels, its letters go.
    EXPECT_FALSE(Existe(seul));
    EXPECT_EQ(LireEleve(enfant).Responsables, 0u);
    EXPECT_EQ(LireEleve(enfant).Libelles[0], 0u);
    EXPECT_EQ(LireEleve(enfant).Libelles[1], 0u);
    EXPECT_FALSE(Existe(tous)) << "both guardians chosen";
    // Guardian 2 only: guardian 1 stays and receives everything.
    EXPECT_EQ(Lire(second).R[0].Nom.Texte(), "GARDE");
    EXPECT_EQ(Lire(second).R[1].Nom.Longueur, 0);
    EXPECT_EQ(Lire(second).R[0].DestinataireCourrier, 1);
    // Only the two records that vanish are announced, in the order of the set's records. A
    // promotion or an emptied second block keeps the record and its letters.
    EXPECT_EQ(archives, (std::vector<uint32_t>{seul, tous}));
    // One question for each call, not one for each guardian.
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(Responsables_, SupprimerSansEleveEtUtilisation) {
    // Three families: one with only a former pupil, one with a former and a present pupil, and one
    // without any. The repair pass counts present pupils only, so the first and the last go.
    const uint32_t anciens = Creer(Famille("ANCIENS")), actuels = Creer(Famille("ACTUELS")), vide = Creer(Famille("VIDE"));
    Eleve("PARTI", anciens, true);
    Eleve("PARTI2", actuels, true);
    Eleve("PRESENT", actuels);
    EXPECT_TRUE(ResponsablesEnregistrementEstUtilise(actuels));
    EXPECT_FALSE(ResponsablesEnregistrementEstUtilise(vide));
    // A record number that does not exist is reported as unused and does not fail.
    EXPECT_FALSE(ResponsablesEnregistrementEstUtilise(99));
    ResponsablesSupprimerSansEleve();
    EXPECT_FALSE(Existe(anciens));
    EXPECT_FALSE(Existe(vide));
    EXPECT_TRUE(Existe(actuels));
    // Without a pupils table no family is taken for unused.
    UniteEleves().LibererTable();
    ResponsablesSupprimerSansEleve();
    EXPECT_TRUE(Existe(actuels));
    EXPECT_TRUE(ResponsablesEnregistrementEstUtilise(actuels));
}

// After an import: only the records no pupil points to go, a former pupil's family stays, unlike
// the repair pass above; without a pupils table nothing goes.
TEST_F(Responsables_, SupprimerInutilisesGardeLesAnciens) {
    const uint32_t anciens = Creer(Famille("ANCIENS")), actuels = Creer(Famille("ACTUELS")), vide = Creer(Famille("VIDE")),
                   vide2 = Creer(Famille("VIDE2"));
    Eleve("PARTI", anciens, true);
    Eleve("PRESENT", actuels);
    // A link of 0 points to no record and must not keep a family alive.
    Eleve("SANS", 0);
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), actuels));
    SupprimerResponsablesInutilises();
    EXPECT_TRUE(Existe(anciens));
    EXPECT_TRUE(Existe(actuels));
    EXPECT_FALSE(Existe(vide));
    // Deleting during a walk can make it step over the next record; two unused neighbours show
    // that it does not.
    EXPECT_FALSE(Existe(vide2)) << "two unused records in a row";
    UniteEleves().LibererTable();
    const uint32_t seul = Creer(Famille("SEUL"));
    SupprimerResponsablesInutilises();
    EXPECT_TRUE(Existe(seul));
}

// The mark goes only where a second guardian is named; a lone guardian keeps it, and a record
// whose second block has only an address is not taken for two guardians.
TEST_F(Responsables_, MarquesUnResponsableEffacees) {
    // Creates one family for each case with the mark set on guardian 1, then compares the mark
    // after the pass. Only the name of guardian 2 decides, not the other fields of the block.
    struct Cas {
        const char* nom2;
        const char* adresse2;
        uint8_t attendu;
    };
    const Cas cas[] = {{"DUPONTE", "", 0}, {"", "", 1}, {"", "3 rue Basse", 1}};
    std::vector<uint32_t> numeros;
    for (const Cas& c : cas) {
        Responsables r = Famille("DUPONT", c.nom2);
        r.R[0].ResponsableUnique = 1;
        r.R[1].Adresse1.Affecter(c.adresse2);
        numeros.push_back(Creer(r));
    }
    ResponsablesEffacerMarquesUnResponsable();
    for (size_t i = 0; i < numeros.size(); ++i)
        EXPECT_EQ(Lire(numeros[i]).R[0].ResponsableUnique, cas[i].attendu) << "case " << i;
}

TEST_F(Responsables_, FusionDesFamillesIdentiques) {
    // Three families that differ only by the letter case of the town, and one in another town,
    // placed between them so that the matching records are not neighbours.
    const uint32_t a = Creer(Famille("DUPONT", "DUPONTE", "Lyon"));
    const uint32_t autre = Creer(Famille("DUPONT", "DUPONTE", "Paris"));
    const uint32_t b = Creer(Famille("DUPONT", "DUPONTE", "LYON"));
    const uint32_t c = Creer(Famille("DUPONT", "DUPONTE", "lyon"));
    const uint32_t e1 = Eleve("E1", b), e2 = Eleve("E2", c), e3 = Eleve("E3", autre);
    Responsables x = Lire(a), y = Lire(autre);
    EXPECT_TRUE(ResponsablesIdentiques(x, Lire(b)));
    EXPECT_FALSE(ResponsablesIdentiques(x, y));
    FusionnerResponsablesIdentiques();
    EXPECT_TRUE(Existe(a));
    EXPECT_TRUE(Existe(autre)) << "another town is another family";
    EXPECT_FALSE(Existe(b));
    EXPECT_FALSE(Existe(c));
    // The first of the matching records is kept and the pupils of the deleted ones are linked to
    // it, so no pupil is left pointing at a record that is gone.
    EXPECT_EQ(LireEleve(e1).Responsables, a);
    EXPECT_EQ(LireEleve(e2).Responsables, a);
    EXPECT_EQ(LireEleve(e3).Responsables, autre);
}

TEST_F(Responsables_, NettoyagesEtCorrections) {
    Responsables r = Famille("A", "B");
    // The separators are removed, which leaves ten digits, the form that the SMS rule accepts.
    r.R[0].TelPortable.Affecter("06-12-34-56-78");
    r.R[0].ResponsableUnique = 1;
    const uint32_t n = Creer(r);
    ResponsablesNettoyerTelPortables();
    EXPECT_EQ(Lire(n).R[0].TelPortable.Texte(), "0612345678");
    ResponsablesEffacerMarquesUnResponsable();
    EXPECT_EQ(Lire(n).R[0].ResponsableUnique, 0);
    // After a load where nobody receives the report cards.
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), n));
    Responsables image = ResponsablesCourant();
    // The creation gave guardian 1 the report cards, so the state to repair has to be written
    // afterwards over the whole record.
    image.R[0].DestinataireBulletin = image.R[1].DestinataireBulletin = 0;
    // Another town makes the address of guardian 2 distinct, and the repair then gives report
    // cards to both homes instead of guardian 1 alone.
    image.R[1].Ville.Affecter("Paris");
    ASSERT_TRUE(ModifierResponsables(image));
    EXPECT_TRUE(ExisteResponsablesSansDestinataireBulletin());
    ResponsablesVerifierApresChargement(false);
    EXPECT_EQ(Lire(n).R[0].DestinataireBulletin, 1);
    EXPECT_EQ(Lire(n).R[1].DestinataireBulletin, 1) << "guardian 2 lives elsewhere";
    EXPECT_FALSE(ExisteResponsablesSansDestinataireBulletin());
}

// ---------------------------------------------------------------- extraction

TEST_F(Responsables_, Extraction) {
    const uint32_t a = Creer(Famille("A", "B")), c = Creer(Famille("C"));
    EXPECT_EQ(ResponsablesCompterExtraits(), 3u) << "an empty guardian 2 is not counted";
    EXPECT_EQ(ResponsablesCompterNommes(), 3u);
    // Extracting a chosen set clears the other marks, so one guardian remains out of three, and
    // the mode that stands for everyone extracted is switched off.
    LongSet liste = Ensemble({CoderReferenceResponsable(a, 2)});
    ResponsablesExtraireSelection(liste);
    EXPECT_FALSE(ModeExtractionResponsables);
    EXPECT_EQ(ResponsablesCompterExtraits(), 1u);
    EXPECT_EQ(Lire(a).R[1].Extrait, 1);
    ResponsablesToutExtraire();
    EXPECT_TRUE(ModeExtractionResponsables);
    // Keeps guardian 1 of each record, here A and C, and drops guardian 2.
    ResponsablesExtrairePremiers(false);
    EXPECT_EQ(ResponsablesCompterExtraits(), 2u);
    LongSetLiberer(liste);
    // The pupils of chosen guardians; none found still says so.
    const uint32_t e = Eleve("ENFANT", c);
    // Takes the place of the selection window. It refers to local variables of the test, which is
    // allowed because TearDown restores the default when the test ends.
    PersonnesDonnees.SelectionResponsables = [&] { return std::vector<uint32_t>{CoderReferenceResponsable(c, 1)}; };
    bool trouve = false;
    ResponsablesExtraireEleves(trouve, false);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(LireEleve(e).Extrait, 1);
    EXPECT_TRUE(messages.empty());
    // This guardian has no pupil, so trouve must go back to false although it was true from the
    // call before, and a single message is shown.
    PersonnesDonnees.SelectionResponsables = [&] { return std::vector<uint32_t>{CoderReferenceResponsable(a, 1)}; };
    ResponsablesExtraireEleves(trouve, false);
    EXPECT_FALSE(trouve);
    EXPECT_EQ(messages.size(), 1u);
}

// ---------------------------------------------------------------- orders

TEST_F(Responsables_, Ordres) {
    essai::InstallerInterlocuteurLocal();
    const uint32_t a = Creer(Famille("A", "B")), c = Creer(Famille("C"));
    // Three guardians spread over two records. Guardian 2 of the second record is not chosen and
    // must keep 0.
    LongSet liste = Ensemble({CoderReferenceResponsable(a, 1), CoderReferenceResponsable(a, 2), CoderReferenceResponsable(c, 1)});
    ModifierAutEmailProfResponsablesDuTableau(liste, true);
    LongSetLiberer(liste);
    EXPECT_EQ(Lire(a).R[0].AutEmailProf, 1);
    EXPECT_EQ(Lire(a).R[1].AutEmailProf, 1);
    EXPECT_EQ(Lire(c).R[0].AutEmailProf, 1);
    EXPECT_EQ(Lire(c).R[1].AutEmailProf, 0);
    // An Ident that no longer exists is dropped silently.
    auto* idents = new TTableauIndices;
    // This order names its records by Ident and not by record number, so that it can meet one that
    // no longer exists: the first is still changed and 999 is skipped without an error.
    idents->AjouterEnFin(ResponsableIdent(a));
    idents->AjouterEnFin(999);
    std::unique_ptr<TOrdreModifierAutEmailProfTableauResp> ordre(new TOrdreModifierAutEmailProfTableauResp(idents, false, 1));
    // Treating an order returns null on success and otherwise an error that the caller must free,
    // hence the unique_ptr.
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(Lire(a).R[0].AutEmailProf, 0);
    // Unlike the order on a list, an order on a single record reports an error when that record is
    // not found.
    std::unique_ptr<TOrdreModifierAutEmailProf> seul(new TOrdreModifierAutEmailProf(0, true, 1));
    erreur.reset(seul->Traiter(nullptr));
    EXPECT_NE(erreur, nullptr) << "no such record";
    // A guardian number from a peer that is neither 1 nor 2 changes nothing.
    seul.reset(new TOrdreModifierAutEmailProf(a, true, 3));
    erreur.reset(seul->Traiter(nullptr));
    EXPECT_NE(erreur, nullptr);

    // Report cards: guardian 2 at guardian 1's address gets nothing; SMS: no mobile, no SMS.
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), a));
    Responsables image = ResponsablesCourant();
    image.R[1].DestinataireBulletin = image.R[1].DestinataireCourrier = 1;
    // Each guardian fails one condition only: guardian 1 has no mobile number, and guardian 2 gets
    // one on the next line but lives at the same address.
    image.R[0].AutorisationSMS = image.R[1].AutorisationSMS = 1;
    image.R[1].TelPortable.Affecter("0611111111");
    ASSERT_TRUE(ModifierResponsables(image));
    erreur.reset(ReinitialiserDestinatairesBulletinEtCourrier());
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(Lire(a).R[1].DestinataireBulletin, 0);
    EXPECT_EQ(Lire(a).R[1].DestinataireCourrier, 0);
    // The second record has no guardian 2, and its empty block must not be given report cards.
    EXPECT_EQ(Lire(c).R[1].DestinataireBulletin, 0);
    erreur.reset(ReinitialiserDestinatairesSMS());
    EXPECT_EQ(Lire(a).R[0].AutorisationSMS, 0) << "no mobile number";
    EXPECT_EQ(Lire(a).R[1].AutorisationSMS, 0) << "same address";
}

// ---------------------------------------------------------------- finders, walks and formatters

TEST_F(Responsables_, RecherchesParNoms) {
    Responsables r = Famille("L\xC9VY", "L\xC9VY");
    r.R[0].Prenoms.Affecter("H\xE9l\xE8ne");
    const uint32_t n = Creer(r);
    Creer(Famille("AUTRE"));
    Responsables image = Vide();
    // Spaces around the name, letter case and accents are ignored: this finds LÉVY, and HELENE
    // finds Hélène. Names and first names of both guardians must match, as changing Anne to Paul
    // shows below.
    image.R[0].Nom.Affecter("  levy ");
    image.R[0].Prenoms.Affecter("HELENE");
    image.R[1].Nom.Affecter("LEVY");
    image.R[1].Prenoms.Affecter("Anne");
    ASSERT_TRUE(ResponsablesTrouverParNoms(image));
    // A successful search leaves the record found current.
    EXPECT_EQ(Numero(UniteResponsables()), n);
    image.R[1].Prenoms.Affecter("Paul");
    EXPECT_FALSE(ResponsablesTrouverParNoms(image));

    Responsables exact = Lire(n);
    // This search compares the fields as they are, so Lyon and LYON differ, unlike in the search
    // by names and in the merging of families.
    EXPECT_TRUE(ResponsablesTrouverIdentique(exact));
    exact.R[0].Ville.Affecter("LYON");
    EXPECT_FALSE(ResponsablesTrouverIdentique(exact)) << "the town differs in letter case";
    EXPECT_EQ(NormaliserNomResponsable(" \xC9l\xE9onore "), "ELEONORE");
}

TEST_F(Responsables_, FormatsEtParcours) {
    Responsables r = Famille("MARTIN");
    r.R[0].Civilite = civilite;
    r.R[0].Pays = pays;
    r.R[0].CategorieSociale = categorie;
    const uint32_t n = Creer(r);
    Creer(Famille("SANS"));
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), n));
    std::string t;
    // The last argument puts the first name before or after the name, and the third decides
    // whether it appears at all. The civility, when there is one, stays in front in both orders.
    FormaterNomResponsable(true, 1, true, t, true);
    EXPECT_EQ(t, "Mme Jean MARTIN");
    FormaterNomResponsable(true, 1, true, t, false);
    EXPECT_EQ(t, "Mme MARTIN Jean");
    // The variant that takes a record number, here 2, reads a family other than the current one.
    FormaterNomResponsableDe(2, 1, true, t);
    EXPECT_EQ(t, "SANS Jean") << "no civility: no leading space";
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), 2));
    FormaterNomResponsable(true, 1, false, t, true);
    EXPECT_EQ(t, "SANS");
    LirePaysResponsable(1, t);
    EXPECT_EQ(t, "");
    LireChampResponsableDe(n, ChampResponsable::Pays, 1, t);
    EXPECT_EQ(t, "France");
    // For a record that does not exist the text is emptied, whereas the reader of a pupil's
    // guardian leaves it alone when the pupil has none.
    LireChampResponsableDe(77, ChampResponsable::Ville, 1, t);
    EXPECT_EQ(t, "");

    uint32_t vus = 0;
    // Counts its calls and returns false, which lets the walk go on; the walk itself then returns
    // false.
    auto compter = [](void* d) {
        ++*static_cast<uint32_t*>(d);
        return false;
    };
    // The walks take no argument for the value sought: it is the current record of the reference
    // table, so that table has to be positioned first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEnumerations().Table(), categorie));
    EXPECT_FALSE(ResponsablesParcourirDeCategorie(compter, &vus));
    EXPECT_EQ(vus, 1u);
    ASSERT_TRUE(EnumerationsTrouverParLibelle("Statut", 3));
    vus = 0;
    EXPECT_FALSE(ResponsablesParcourirDeCategorie(compter, &vus));
    EXPECT_EQ(vus, 0u) << "a label of another kind";
    ASSERT_TRUE(StockageAllerAuRecord(UniteCivilites().Table(), civilite));
    EXPECT_FALSE(ResponsablesParcourirDeCivilite(compter, &vus));
    EXPECT_EQ(vus, 1u);
    // The reference tables see the guardians' references, and clear them.
    EXPECT_TRUE(CiviliteEstUtilisee());
    ASSERT_TRUE(StockageAllerAuRecord(UniteEnumerations().Table(), categorie));
    EXPECT_TRUE(EnumerationEstUtilisee());
    ASSERT_TRUE(StockageAllerAuRecord(UnitePays().Table(), pays));
    // Deletes the current country and clears it from the guardians that used it. Their other
    // references must stay, which the civility checks.
    SupprimerPays();
    EXPECT_EQ(Lire(n).R[0].Pays, 0u);
    EXPECT_EQ(Lire(n).R[0].Civilite, civilite);
}

// A guardian can receive SMS by the one rule every kind of person shares: ten digits read as a
// signed 32-bit number other than 0.
TEST_F(Responsables_, SMSSelonLaRegleDesNumeros) {
    // The limit is 2147483647, the largest signed 32-bit value: it is accepted and the next number
    // is not, although both have ten digits. A space or a plus sign disqualifies a number, even
    // when its length is ten characters as in "06 1234567".
    const struct {
        const char* portable;
        bool joignable;
    } cas[] = {
        {"0612345678", true},
        {"0712345678", true},
        {"0000000000", false},
        {"061234567", false},
        {"06123456789", false},
        {"06 1234567", false},
        {"+33612345678", false},
        {"2147483647", true},
        {"2147483648", false},
        {"9912345678", false},
    };
    const uint32_t a = Creer(Famille("DURAND"));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.portable);
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), a));
        Responsables image = ResponsablesCourant();
        image.R[0].TelPortable.Affecter(c.portable);
        image.R[0].AutorisationSMS = 1;
        ASSERT_TRUE(ModifierResponsables(image));
        // The authorisation stays set for every number, valid or not, so the result on the next
        // line depends on the number alone.
        ASSERT_EQ(Lire(a).R[0].AutorisationSMS, 1);
        EXPECT_EQ(ResponsablesAvecSMSValide(a), c.joignable);
    }
}

} // namespace
