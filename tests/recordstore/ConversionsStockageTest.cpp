/*
 * Checks how stored codes of passwords and logins compare, and how record numbers and Idents are
 * turned into one another. Two codings of one text can differ byte for byte, so the comparers must
 * judge the decoded values; that rule is tested directly, then with passwords decoded once, then
 * through a login index ordered late. The conversion tests then work on a small table whose
 * current record must be the same before and after each call. The last test hands sets of numbers
 * to callbacks as lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "foundation/Codage.h"
#include "recordstore/ConversionsStockage.h"

using namespace tvl;
using namespace tvl::test;

namespace {

// A coded field as a record holds it: the length in the first byte, then at most N - 1 bytes of
// the code, zeros after them.
template <std::size_t N>
struct Champ {
    unsigned char o[N] = {};
    explicit Champ(const std::string& code) {
        o[0] = uint8_t(code.size());
        std::memcpy(o + 1, code.data(), std::min(code.size(), N - 1));
    }
};

} // namespace

TEST(ComparateursCodes, ValeursDecodees) {
    using Court = Champ<17>;
    using Long = Champ<37>;
    // a1 and a2 code the same text separately, b differs only by its first letter's case, and vide
    // has length 0 and must come before any filled field.
    const Court a1(TMotDePasse::Coder("Dupont", "")), a2(TMotDePasse::Coder("Dupont", "")),
        b(TMotDePasse::Coder("dupont", "")), vide(""), c(TMotDePasse::Coder("Martin", ""));
    EXPECT_NE(std::memcmp(a1.o, a2.o, 17), 0);  // two codings of one value differ...
    EXPECT_EQ(ComparerCodesCourts(a1.o, a2.o, 17), 0);  // ...and stand for the same key
    EXPECT_NE(ComparerCodesCourts(a1.o, b.o, 17), 0);   // letter case counts
    EXPECT_EQ(ComparerCodesCourts(vide.o, a1.o, 17), -1);
    EXPECT_EQ(ComparerCodesCourts(a1.o, vide.o, 17), 1);
    EXPECT_EQ(ComparerCodesCourts(vide.o, vide.o, 17), 0);
    EXPECT_EQ(ComparerCodesCourts(a1.o, c.o, 17), -1);
    const Long l1(TLogin::Coder("jean.dupont", "")), l2(TLogin::Coder("jean.dupont", "")),
        l3(TLogin::Coder("jean.durand", ""));
    // Logins go through the longer field and its own comparer: equal for two codings of one text,
    // and "jean.dupont" before "jean.durand" because p comes before r.
    EXPECT_EQ(ComparerCodesLongs(l1.o, l2.o, 37), 0);
    EXPECT_EQ(ComparerCodesLongs(l1.o, l3.o, 37), -1);
}

// While passwords decode once per code (nested, as an import within a larger work), every pair
// compares as it does decoding at each call; after the last one ends, codes met before and new
// ones still compare by their values.
TEST(ComparateursCodes, MotsDePasseDecodesUneFois) {
    using Court = Champ<17>;
    // "Dupont" stands twice, so two different codings of one text meet in the pairs; "" is kept as
    // an empty field, not coded.
    const std::vector<std::string> clairs = {"", "Dupont", "dupont", "Martin", "DUPONT", "Dupont", "zoé", "Zoe", "a"};
    std::vector<Court> codes;
    for (const std::string& c : clairs) codes.emplace_back(c.empty() ? std::string() : TMotDePasse::Coder(c, ""));
    // Compares every field with every other and with itself, 81 results for the 9 texts, in a
    // fixed order so that two runs can be compared as whole vectors.
    const auto ordres = [&] {
        std::vector<int32_t> o;
        for (const Court& a : codes)
            for (const Court& b : codes) o.push_back(ComparerCodesCourts(a.o, b.o, 17));
        return o;
    };
    // The reference is taken before any TDecodagesMotsDePasse exists, with decoding at each call.
    const std::vector<int32_t> attendus = ordres();
    {
        const TDecodagesMotsDePasse externe;
        EXPECT_EQ(ordres(), attendus);
        {
            const TDecodagesMotsDePasse interne;
            // Adding may move the whole vector in memory, so the same codes can now lie at other
            // addresses and must still compare by their contents. codes[3] is the other "Martin".
            codes.emplace_back(TMotDePasse::Coder("Martin", ""));
            EXPECT_EQ(ComparerCodesCourts(codes.back().o, codes[3].o, 17), 0);
        }
        // The inner object has ended but the outer one is still alive: a code first met inside
        // must go on comparing like its twin.
        EXPECT_EQ(ComparerCodesCourts(codes.back().o, codes[1].o, 17), ComparerCodesCourts(codes[3].o, codes[1].o, 17));
        // Back to nine fields, otherwise the results would no longer line up with the 81 expected.
        codes.pop_back();
        EXPECT_EQ(ordres(), attendus);
    }
    EXPECT_EQ(ordres(), attendus);
    const Court nouveau(TMotDePasse::Coder("Dupont", ""));
    EXPECT_EQ(ComparerCodesCourts(nouveau.o, codes[1].o, 17), 0);
}

// A logins' index ordered at its first read only, not at the load: after logins added, changed
// (twice on one record), deleted, before or after that first read, its order and its searches are
// those of the table as it stands. 100 records loaded: the waiting numbers go in one sort.
TEST(ComparateursCodes, IndexDesLoginsRangeALaPremiereLecture) {
    // 4 + 4 + 37 + 3 bytes, 48 in all: the reserve rounds the record to a multiple of 4. Login
    // holds one length byte and up to 36 bytes of code.
    struct RecLogin {
        uint32_t CleFichier, Ident;
        unsigned char Login[37];
        unsigned char Reserve[3];
    };
    // One operation of a scenario. Records are named by Ident, not by number; numeroDe finds the
    // number when the step is run.
    struct Etape {
        char operation;  // 'a' add, 'm' change, 's' delete (by Ident), 'l' read the index once
        uint32_t ident;
        const char* login;
    };
    // From no operation at all to mixed ones. Scenarios without 'l' leave everything waiting until
    // the final reading; the last two put 'l' before or between changes, so some of them reach an
    // index that is already ordered.
    const std::vector<std::vector<Etape>> kScenarios = {
        {},
        {{'a', 500, "ALAIN"}},
        {{'m', 2, "ZOE"}},
        {{'s', 3, ""}},
        {{'m', 4, "BRUNO"}, {'m', 4, "AAA"}, {'s', 1, ""}, {'a', 501, "CLARA"}, {'m', 501, ""}},
        {{'l', 0, ""}, {'m', 5, "ALAIN"}, {'a', 502, "ALAIN"}, {'s', 6, ""}},
        {{'m', 7, "martin"}, {'l', 0, ""}, {'m', 7, "MARTIN"}},
    };
    const std::vector<std::string> noms = {"MARTIN", "", "DURAND", "ALAIN", "BERNARD", "ZOE", "durand"};
    // Cut to 36 bytes so that, with the length byte, the code fits the 37 of Login; ecrire copies
    // it without checking its size.
    const auto code = [](const std::string& clair) { return clair.empty() ? std::string() : TLogin::Coder(clair, "").substr(0, 36); };
    for (size_t s = 0; s < kScenarios.size(); ++s) {
        SCOPED_TRACE("scenario " + std::to_string(s));
        TTableStockage* t = nullptr;
        ASSERT_TRUE(StockageCreerTable(t, 0, sizeof(RecLogin), 2));
        // b refers to the table's own record buffer: ecrire fills it, adding or changing stores
        // it, and a move overwrites it.
        RecLogin& b = EnregistrementCourant<RecLogin>(t);
        ASSERT_TRUE(StockageDefinirIndex(t, 1, 1, true));
        ASSERT_TRUE(StockageDefinirPartieCle(t, 1, 1, &b.Ident, 4, ComparerCardinal));
        ASSERT_TRUE(StockageDefinirIndex(t, 2, 1, false));
        ASSERT_TRUE(StockageDefinirPartieCle(t, 2, 1, b.Login, sizeof b.Login, ComparerCodesLongs));
        // Comes before the load, so that the 100 additions leave index 2 waiting instead of
        // ordering it each time.
        ASSERT_TRUE(StockageDiffererIndex(t, 2));
        // The expected contents, kept beside the table by each step; the order and the searches
        // are judged against it alone.
        std::map<uint32_t, std::pair<uint32_t, std::string>> vivants;  // number -> (Ident, code)
        const auto ecrire = [&](uint32_t ident, const std::string& c) {
            b.Ident = ident;
            // A shorter code would otherwise leave the end of the former one in the field.
            std::memset(b.Login, 0, sizeof b.Login);
            b.Login[0] = uint8_t(c.size());
            std::memcpy(b.Login + 1, c.data(), c.size());
        };
        const auto numeroDe = [&](uint32_t ident) {
            for (const auto& [n, v] : vivants)
                if (v.first == ident) return n;
            // 0 is no record number, so an Ident that is absent makes the move that follows fail.
            return 0u;
        };
        for (uint32_t i = 1; i <= 100; ++i) {
            // Record 1 gets "ZOE1", record 3 an empty login, record 4 "durand4". The pattern comes
            // round every 21 records, so only 14 different logins are spread over the 100 and ties
            // are plentiful.
            const std::string c = code(noms[(i * 5) % noms.size()] + (i % 3 ? std::to_string(i % 7) : ""));
            ecrire(i, c);
            ASSERT_TRUE(StockageAjouterRecord(t));
            vivants[StockageNumeroRecordCourant(t)] = {i, c};
        }
        for (const Etape& e : kScenarios[s]) {
            if (e.operation == 'l') {
                // Reading the first record is enough to have the index ordered; what it lands on
                // does not matter.
                StockageAllerAuPremier(t, 2);
                continue;
            }
            if (e.operation == 'a') {
                ecrire(e.ident, code(e.login));
                ASSERT_TRUE(StockageAjouterRecord(t));
                vivants[StockageNumeroRecordCourant(t)] = {e.ident, code(e.login)};
                continue;
            }
            const uint32_t n = numeroDe(e.ident);
            // Changing and deleting act on the current record, so the move comes first; it also
            // loads the buffer, so ecrire must come after it.
            ASSERT_TRUE(StockageAllerAuRecord(t, n));
            if (e.operation == 's') {
                ASSERT_TRUE(StockageSupprimerRecord(t));
                vivants.erase(n);
                continue;
            }
            const std::string c = code(e.login);
            ecrire(e.ident, c);
            ASSERT_TRUE(StockageModifierRecord(t));
            vivants[n].second = c;
        }
        std::vector<uint32_t> attendu;
        for (const auto& [n, v] : vivants) attendu.push_back(n);
        // The order is rebuilt from the model with the same comparer, independently of the index.
        std::sort(attendu.begin(), attendu.end(), [&](uint32_t x, uint32_t y) {
            const Champ<37> cx(vivants[x].second), cy(vivants[y].second);
            const int32_t c = ComparerCodesLongs(cx.o, cy.o, 37);
            // Equal logins follow their record numbers, lowest first; without this tie rule the
            // order of the repeated logins would be undefined here.
            return c < 0 || (c == 0 && x < y);
        });
        std::vector<uint32_t> obtenu;
        for (bool ok = StockageAllerAuPremier(t, 2); ok; ok = StockageAllerAuSuivant(t, 2))
            obtenu.push_back(StockageNumeroRecordCourant(t));
        EXPECT_EQ(obtenu, attendu);
        // Each login sought by another coding of its text; one deleted or changed away is not found.
        for (const std::string clair : {"ALAIN", "ZOE", "BRUNO", "AAA", "CLARA", "MARTIN", "martin", "DURAND3", "MARTIN1"}) {
            // First record in the expected order with this login, or 0 if there is none. Among
            // equal logins the search must stop on that one. "DURAND3" and "MARTIN1" are given to
            // no record, so they always test the failure.
            uint32_t premier = 0;
            for (uint32_t n : attendu) {
                const Champ<37> cn(vivants[n].second), cc(code(clair));
                if (ComparerCodesLongs(cn.o, cc.o, 37) == 0) {
                    premier = n;
                    break;
                }
            }
            // The search reads its key from the buffer. The Ident is not part of index 2, so 0
            // will do.
            ecrire(0, code(clair));
            StockageChercherCle(t, 2);
            if (premier) {
                EXPECT_EQ(StockageStatut, 1) << clair;
                EXPECT_EQ(StockageNumeroRecordCourant(t), premier) << clair;
            } else {
                EXPECT_NE(StockageStatut, 1) << clair;
            }
        }
        StockageLibererTable(t);
    }
}

class ConversionsTest : public TableTest {};

TEST_F(ConversionsTest, NumerosEtIdents) {
    // Record n carries Ident 1000 + n, which makes each conversion easy to predict. Record 40 is
    // then deleted to serve as a dead reference, and record 5 is made current as the position to
    // keep.
    for (uint32_t i = 1; i <= 40; ++i) ASSERT_TRUE(Inserer(1000 + i, 0));
    StockageAllerAuRecord(t, 40);
    StockageSupprimerRecord(t);
    StockageAllerAuRecord(t, 5);
    struct Cas { uint32_t entree, sortie; bool ok; };
    // Number 12 gives Ident 1012. 0 stands for "none" and converts to itself with success, while
    // the deleted 40 is set to 0 and reported as a failure.
    for (Cas c : {Cas{12, 1012, true}, Cas{0, 0, true}, Cas{40, 0, false}}) {
        uint32_t v = c.entree;
        EXPECT_EQ(ConvertirPointeurEnIdent(v, t), c.ok) << c.entree;
        EXPECT_EQ(v, c.sortie);
        EXPECT_EQ(StockageNumeroRecordCourant(t), 5u);  // moved back
    }
    // The other way round: 1040 went with its record and 7 was never used; both become 0 with a
    // failure.
    for (Cas c : {Cas{1012, 12, true}, Cas{0, 0, true}, Cas{1040, 0, false}, Cas{7, 0, false}}) {
        uint32_t v = c.entree;
        EXPECT_EQ(ConvertirIdentEnPointeur(v, t), c.ok) << c.entree;
        EXPECT_EQ(v, c.sortie);
        EXPECT_EQ(StockageNumeroRecordCourant(t), 5u);
        // The buffer too must hold record 5 again, not just the cursor.
        EXPECT_EQ(Tampon().Ident, 1005u);
    }
}

TEST_F(ConversionsTest, Listes) {
    for (uint32_t i = 1; i <= 40; ++i) ASSERT_TRUE(Inserer(1000 + i, 0));
    StockageAllerAuRecord(t, 40);
    StockageSupprimerRecord(t);
    StockageAllerAuRecord(t, 5);
    auto valeurs = [](const TTableauIndices& l) {
        return std::vector<uint32_t>(l.Elements(), l.Elements() + l.NombreElements());
    };
    using Conv = std::unique_ptr<TTableauIndices> (*)(const TTableauIndices*, TTableStockage*);
    struct Cas { Conv f; std::vector<uint32_t> entree, sortie; };
    // Unlike the single conversions, a value that is not found is dropped from the list and not
    // replaced by 0: {12, 0, 40} gives two elements. A 0 in the input is kept.
    const Cas cas[] = {
        {ConvertirNumerosEnIdents, {12, 0, 40}, {1012, 0}},
        {ConvertirNumerosEnIdents, {30, 3, 3}, {1030, 1003, 1003}},  // order and duplicates kept
        {ConvertirIdentsEnNumeros, {1012, 7, 0, 1002}, {12, 0, 2}},
    };
    for (const Cas& c : cas) {
        TTableauIndices entree;
        for (uint32_t x : c.entree) entree.AjouterEnFin(x);
        auto r = c.f(&entree, t);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(valeurs(*r), c.sortie);
        EXPECT_EQ(r->TaillePage(), 16);
        EXPECT_EQ(StockageNumeroRecordCourant(t), 5u);
        EXPECT_EQ(Tampon().Ident, 1005u);
    }
    TTableauIndices un;
    un.AjouterEnFin(12);
    // Without a list or without a table the result is an empty list, never a null pointer, so
    // callers can use it at once.
    for (Conv f : {Conv(ConvertirNumerosEnIdents), Conv(ConvertirIdentsEnNumeros)}) {
        auto sansListe = f(nullptr, t), sansTable = f(&un, nullptr);
        ASSERT_NE(sansListe, nullptr);
        ASSERT_NE(sansTable, nullptr);
        EXPECT_EQ(sansListe->NombreElements(), 0);
        EXPECT_EQ(sansTable->NombreElements(), 0);
    }
}

TEST(AppelsTableauIndices, EnsembleTrieSansDoublons) {
    LongSet e;
    LongSetInitialiser(e);
    // Given out of order and with 2 twice; the callback must still see 2, 5, 9.
    for (uint32_t v : {9u, 2u, 5u}) LongSetAjouterEnFin(v, e);
    LongSetAjouterEnFin(2, e);
    std::vector<uint32_t> vu;
    uint32_t donneeVue = 0;
    AppelerAvecTableauIndices(
        [&](TTableauIndices& l) { vu.assign(l.Elements(), l.Elements() + l.NombreElements()); }, e);
    EXPECT_EQ(vu, (std::vector<uint32_t>{2, 5, 9}));
    // Emptied so that the second call cannot pass on the values left by the first.
    vu.clear();
    AppelerAvecTableauIndicesEtDonnee(
        [&](TTableauIndices& l, uint32_t d) {
            vu.assign(l.Elements(), l.Elements() + l.NombreElements());
            donneeVue = d;
        },
        e, 77);
    EXPECT_EQ(vu, (std::vector<uint32_t>{2, 5, 9}));
    EXPECT_EQ(donneeVue, 77u);
    LongSetLiberer(e);
    LongSet vide{0, 0, nullptr};
    // -1 can only become 0 if the callback is run, so this shows that an empty set still calls it.
    int32_t n = -1;
    AppelerAvecTableauIndices([&](TTableauIndices& l) { n = l.NombreElements(); }, vide);
    EXPECT_EQ(n, 0);
}
