// 100,000 random operations on a table and on a plain model of the same rules (sorted vectors,
// a std::set of free numbers): statuses, results, cursor, buffer and free numbers must agree after
// every operation, and the whole index orders at intervals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"

using namespace tvl;
using namespace tvl::test;

namespace {

// Index 0 has no key: each pair compares equal, and the callers' tie-break by record number then
// makes it the plain order of numbers.
int32_t Cmp(uint32_t i, const Rec& a, const Rec& b) {
    switch (i) {
    case 1: return ComparerCardinal(&a.Ident, &b.Ident, 4);
    case 2: return ComparerEntier(&a.Valeur, &b.Valeur, 4);
    case 3: return ComparerChaineCourte(a.Nom, b.Nom, sizeof a.Nom);
    default: return 0;
    }
}

// The reference the table is held to. The four orders hold the same numbers as vivants, each
// sorted by key, then by number. Record numbers and positions start at 1, and 0 means none.
// positionCourante counts only for the index in indexCourant, where -1 means that no index is
// current.
struct Modele {
    std::map<uint32_t, Rec> vivants;
    std::set<uint32_t> libres;
    std::vector<uint32_t> ordres[4];
    std::vector<uint32_t> pile;
    Rec tampon{};
    uint32_t courant = 0, positionCourante = 0, doublon = 0;
    int32_t indexCourant = -1, statut = 0;

    // The key comes from vivants, and at() throws for a missing number, so a number must leave the
    // orders before its record leaves vivants.
    bool Avant(uint32_t i, uint32_t n, const Rec& cle, uint32_t numero) const {
        const int32_t c = Cmp(i, vivants.at(n), cle);
        return c < 0 || (c == 0 && n < numero);
    }
    // Gives the 1-based position of the first entry not before (cle, numero), or the size plus 1
    // when all come before. With keys 5, 7, 7, 9 held by records 4, 2, 6, 1, key 7 gives 2 with
    // numero 0 and 3 with numero 6; key 10 gives 5. Numero 0 thus finds the first of several equal
    // keys.
    uint32_t Chercher(uint32_t i, const Rec& cle, uint32_t numero) const {
        const auto& o = ordres[i];
        return uint32_t(std::partition_point(o.begin(), o.end(), [&](uint32_t n) { return Avant(i, n, cle, numero); }) -
                        o.begin()) + 1;
    }
    uint32_t Nombre() const { return uint32_t(vivants.size()); }
    // Clears the cursor and the buffer but leaves the current index and its position as the caller
    // set them.
    void Echec() {
        courant = 0;
        statut = 0;
        tampon = Rec{};
    }
    // The number must be live. The buffer is compared before it is overwritten: status 2 means
    // that the record loaded has another key in the current index than the buffer held, status 1
    // that the keys are equal or no index is current. After a search this tells an exact match
    // from the next greater key.
    bool Charger(uint32_t n) {
        const Rec& r = vivants.at(n);
        statut = indexCourant >= 0 && Cmp(uint32_t(indexCourant), r, tampon) != 0 ? 2 : 1;
        tampon = r;
        courant = n;
        return true;
    }
    bool AllerAuRecord(uint32_t n) {
        indexCourant = -1;
        if (!vivants.count(n)) return Echec(), false;
        return Charger(n);
    }
    // A position out of range clears the cursor but keeps the index, with position 0. Stepping on
    // from there goes round: Suivant then lands on position 1 and Precedent on the last one.
    bool AllerALaPosition(uint32_t i, uint32_t p) {
        indexCourant = int32_t(i);
        if (p == 0 || p > Nombre()) {
            positionCourante = 0;
            return Echec(), false;
        }
        positionCourante = p;
        return Charger(ordres[i][p - 1]);
    }
    // For another index the place is sought with the stored record, not the buffer, which may hold
    // unsaved changes. The call also makes that index the current one, so it affects the status of
    // the next load.
    uint32_t PositionCourante(uint32_t i) {
        if (indexCourant == int32_t(i)) return positionCourante;
        uint32_t p = 0;
        if (courant && vivants.count(courant)) p = Chercher(i, vivants.at(courant), courant);
        indexCourant = int32_t(i);
        positionCourante = p;
        return p;
    }
    bool Suivant(uint32_t i) { return AllerALaPosition(i, PositionCourante(i) + 1); }
    bool Precedent(uint32_t i) {
        const uint32_t p = PositionCourante(i);
        return AllerALaPosition(i, p == 0 ? Nombre() : p - 1);
    }
    // The position is returned even when it lies past the end: with three records and a key above
    // them all the result is 4, while the cursor and the buffer are cleared.
    uint32_t ChercherCle(uint32_t i) {
        const uint32_t p = Chercher(i, tampon, 0);
        AllerALaPosition(i, p);
        return p;
    }
    // Only the Ident key must be unique, hence 1 as the index reported. The record being modified
    // is passed as ignore so that it does not clash with itself; 0 ignores none, since numbers
    // start at 1.
    bool Doublon(uint32_t ignore) {
        doublon = 0;
        for (auto& [n, r] : vivants)
            if (n != ignore && r.Ident == tampon.Ident) return doublon = 1, true;
        return false;
    }
    // Finds the number by its key, so vivants must still hold the record under which it was
    // placed. If the entry found is another one, the assertion fails and returns before anything
    // is erased.
    void Retirer(uint32_t i, uint32_t n) {
        auto& o = ordres[i];
        const auto it = o.begin() + (Chercher(i, vivants.at(n), n) - 1);
        ASSERT_EQ(*it, n);
        o.erase(it);
    }
    // The lowest free number is taken first. With none free the live numbers are exactly 1 to
    // Nombre(), so the next is Nombre() + 1. With 1, 2 and 4 live and 3 free, one add takes 3 and
    // the following one 5. A refused duplicate leaves the cursor and the buffer alone.
    bool Ajouter() {
        if (Doublon(0)) return statut = -2, false;
        const uint32_t n = libres.empty() ? Nombre() + 1 : *libres.begin();
        libres.erase(n);
        vivants[n] = tampon;
        for (uint32_t i = 0; i < 4; ++i) ordres[i].insert(ordres[i].begin() + (Chercher(i, tampon, n) - 1), n);
        courant = n;
        indexCourant = -1;
        statut = 1;
        return true;
    }
    bool Modifier() {
        if (!vivants.count(courant)) return doublon = 0, statut = -4, false;
        if (Doublon(courant)) return statut = -5, false;
        const Rec ancien = vivants[courant];
        // Index 0 is left out because a change keeps the record's number. The old record stays in
        // vivants until the loop ends, since Retirer needs its old keys for each index; the number
        // is out of an order before its new place there is sought.
        for (uint32_t i = 1; i < 4; ++i) {
            if (Cmp(i, ancien, tampon) == 0) continue;
            Retirer(i, courant);
            ordres[i].insert(ordres[i].begin() + (Chercher(i, tampon, courant) - 1), courant);
        }
        vivants[courant] = tampon;
        indexCourant = -1;
        statut = 0;
        return true;
    }
    bool Supprimer() {
        const uint32_t n = courant;
        if (!vivants.count(n)) return statut = -3, false;
        // Free numbers stay below the highest live one. Deleting a lower record frees its number;
        // deleting the highest drops the free numbers above the new highest. With 1, 2 and 5 live
        // and 3 and 4 free, deleting 5 empties the free set, and the next add gets 3 as Nombre() +
        // 1.
        const uint32_t h = vivants.rbegin()->first;
        if (n < h) {
            libres.insert(n);
        } else {
            const uint32_t nouveau = vivants.size() >= 2 ? std::prev(vivants.end(), 2)->first : 0;
            libres.erase(libres.upper_bound(nouveau), libres.end());
        }
        for (uint32_t i = 0; i < 4; ++i) Retirer(i, n);
        vivants.erase(n);
        Echec();
        return true;
    }
    // An empty stack changes nothing. Otherwise the record is loaded again, so unsaved buffer
    // changes are lost and no index remains current. A saved 0, or a record deleted since, clears
    // the cursor and returns false.
    bool Restaurer() {
        if (pile.empty()) return false;
        const uint32_t n = pile.back();
        pile.pop_back();
        return AllerAuRecord(n);
    }
    // The excursion goes through the cursor itself and comes back by Restaurer, so the status left
    // behind is that of the return, not of the lookup.
    uint32_t PositionDuRecord(uint32_t n, uint32_t i) {
        pile.push_back(courant);
        uint32_t p = 0;
        if (AllerAuRecord(n)) p = PositionCourante(i);
        Restaurer();
        return p;
    }
    uint32_t RecordALaPosition(uint32_t p, uint32_t i) {
        pile.push_back(courant);
        uint32_t n = 0;
        if (AllerALaPosition(i, p)) n = courant;
        Restaurer();
        return n;
    }
};

} // namespace

TEST(StockageDifferentiel, CentMilleOperations) {
    TTableStockage* t = nullptr;
    ASSERT_TRUE(CreerTableTest(t));
    Rec& tampon = EnregistrementCourant<Rec>(t);
    Modele m;
    // The seed is fixed, so a failing operation number can be reached again by running the same
    // sequence.
    std::mt19937 rng(20261213);
    const char* noms[] = {"", "a", "A", "ab", "AB", "aB", "b", "e", "\xE9", "\xC9", "zz", "Zz"};
    auto hasard = [&](uint32_t n) { return uint32_t(rng() % n); };
    // The buffer and the model's buffer get the same new content.
    auto remplir = [&](bool toutChanger) {
        // Starting from the model's buffer keeps the fields that are not drawn. The ranges are
        // narrow on purpose of the checks: 4000 idents make refused duplicates common, and 40
        // values and 12 names give many equal keys to be ordered by number.
        Rec r = m.tampon;
        if (toutChanger || hasard(3) == 0) r.Ident = hasard(4000);
        if (toutChanger || hasard(2) == 0) r.Valeur = int32_t(hasard(40)) - 20;
        if (toutChanger || hasard(3) == 0) EcrireNom(r, noms[hasard(12)]);
        // Cmp does not read this field, so only the byte comparison of the buffers can show that
        // it was stored and loaded properly.
        if (hasard(4) == 0) r.CleFichier = rng();
        m.tampon = r;
        tampon = r;
    };
    uint32_t rafale = 0;
    for (int op = 0; op < 100000; ++op) {
        const uint32_t index = hasard(4);
        const uint32_t taille = m.Nombre();
        // Bursts of inserts exercise the grouped placing of waiting numbers.
        if (rafale == 0 && op % 9000 == 8999) rafale = 400;
        // During a burst the choice is 0, an insert, for 400 operations in a row. The size limit
        // on the next line still applies and turns them into deletes above 2500 records.
        uint32_t choix = rafale ? (--rafale, 0) : hasard(100);
        if (taille > 2500 && choix < 30) choix = 40;  // keeps the table within a few blocks
        // Wide enough for both the booleans and the unsigned positions. An operation without a
        // result, such as a save, leaves both at 0.
        int64_t attendu = 0, obtenu = 0;
        const char* nom = "";
        if (choix < 30) {
            nom = "insert";
            remplir(true);
            attendu = m.Ajouter();
            obtenu = StockageAjouterRecord(t);
            ASSERT_EQ(StockageIndexEnDoublon, m.doublon) << op;
        } else if (choix < 40) {
            nom = "update";
            remplir(false);
            attendu = m.Modifier();
            obtenu = StockageModifierRecord(t);
            ASSERT_EQ(StockageIndexEnDoublon, m.doublon) << op;
        } else if (choix < 52) {
            nom = "delete";
            if (hasard(2)) {  // most deletes land on a record
                // The number goes up to five past the count, so it may be free or beyond the end;
                // the cursor is then cleared and the delete must fail with status -3.
                const uint32_t n = hasard(taille + 5) + 1;
                m.AllerAuRecord(n);
                StockageAllerAuRecord(t, n);
            }
            attendu = m.Supprimer();
            obtenu = StockageSupprimerRecord(t);
        } else if (choix < 62) {
            nom = "search";
            remplir(true);
            attendu = m.ChercherCle(index);
            obtenu = StockageChercherCle(t, index);
        } else if (choix < 72) {
            nom = "next";
            attendu = m.Suivant(index);
            obtenu = StockageAllerAuSuivant(t, index);
        } else if (choix < 80) {
            nom = "previous";
            attendu = m.Precedent(index);
            obtenu = StockageAllerAuPrecedent(t, index);
        } else if (choix < 84) {
            nom = "position";
            // Runs from 0 to taille + 1, which takes in the invalid position on each side of the
            // valid ones.
            const uint32_t p = hasard(taille + 2);
            attendu = m.AllerALaPosition(index, p);
            obtenu = StockageAllerALaPosition(t, index, p);
        } else if (choix < 88) {
            nom = "record";
            const uint32_t n = hasard(taille + 5);
            attendu = m.AllerAuRecord(n);
            obtenu = StockageAllerAuRecord(t, n);
        } else if (choix < 91) {
            nom = "save";
            // The record saved may be deleted before it is restored, which puts the failing return
            // to the test as well.
            m.pile.push_back(m.courant);
            StockageSauverPosition(t);
        } else if (choix < 94) {
            nom = "restore";
            attendu = m.Restaurer();
            obtenu = StockageRestaurerPosition(t);
        } else if (choix < 96) {
            nom = "current position";
            attendu = m.PositionCourante(index);
            obtenu = StockagePositionCourante(t, index);
        } else if (choix < 98) {
            nom = "position of record";
            const uint32_t n = hasard(taille + 5);
            attendu = m.PositionDuRecord(n, index);
            obtenu = StockagePositionDuRecord(t, n, index);
        } else {
            nom = "record at position";
            const uint32_t p = hasard(taille + 2);
            attendu = m.RecordALaPosition(p, index);
            obtenu = StockageRecordALaPosition(t, p, index);
        }
        ASSERT_EQ(obtenu, attendu) << op << " " << nom;
        ASSERT_EQ(StockageStatut, m.statut) << op << " " << nom;
        ASSERT_EQ(StockageNumeroRecordCourant(t), m.courant) << op << " " << nom;
        ASSERT_EQ(std::memcmp(&tampon, &m.tampon, sizeof(Rec)), 0) << op << " " << nom;
        ASSERT_EQ(StockageNombreRecords(t), m.Nombre()) << op;
        // Compared as a sequence with a std::set, so the table must keep its free numbers in
        // ascending order, without repeats.
        const LongSet* libres = StockageNumerosLibres(t);
        ASSERT_EQ(std::vector<uint32_t>(libres->Valeurs, libres->Valeurs + libres->Nombre),
                  std::vector<uint32_t>(m.libres.begin(), m.libres.end())) << op << " " << nom;
        if (op % 5000 == 4999) {
            // Whole orders, read from a copy so that the table's cursor stays as it is.
            TTableStockage* copie = nullptr;
            StockageDupliquerTable(t, copie);
            for (uint32_t i = 0; i < 4; ++i) {
                std::vector<uint32_t> ordre;
                for (bool ok = StockageAllerAuPremier(copie, i); ok; ok = StockageAllerAuSuivant(copie, i))
                    ordre.push_back(StockageNumeroRecordCourant(copie));
                ASSERT_EQ(ordre, m.ordres[i]) << op << " index " << i;
            }
            StockageLibererTable(copie);
            // The copy's operations set the thread's status: take the table's up again.
            StockageStatut = m.statut;
        }
    }
    StockageLibererTable(t);
}

// Tables past the size where a change seeks its places in every index side by side: updates and
// deletes of random records against sorted vectors, the orders compared whole at the end.
TEST(StockageDifferentiel, GrandesTables) {
    constexpr uint32_t kNombre = 140000;
    TTableStockage* t = nullptr;
    ASSERT_TRUE(CreerTableTest(t));
    Rec& tampon = EnregistrementCourant<Rec>(t);
    std::mt19937 rng(20261214);
    const char* noms[] = {"a", "A", "ab", "AB", "b", "e", "\xE9", "zz", "Zz", "m", "oe", "\x9C"};
    std::vector<Rec> recs(kNombre + 1);
    for (uint32_t n = 1; n <= kNombre; ++n) {
        // Even idents are all distinct, so no insert is refused, and the n-th insert into the new
        // table gets number n. That is what lets recs be indexed by record number, entry 0 staying
        // unused.
        recs[n] = FaireRec(n * 2, int32_t(rng() % 4000) - 2000, noms[rng() % 12]);
        tampon = recs[n];
        ASSERT_TRUE(StockageAjouterRecord(t));
    }
    std::vector<uint8_t> vivant(kNombre + 1, 1);
    vivant[0] = 0;
    std::vector<uint32_t> ordres[4];
    for (uint32_t i = 0; i < 4; ++i) {
        for (uint32_t n = 1; n <= kNombre; ++n) ordres[i].push_back(n);
        // The numbers go in ascending, and a stable sort keeps them so among equal keys, which
        // gives the same tie-break as the table. Index 0 compares all equal and stays 1 to
        // kNombre.
        std::stable_sort(ordres[i].begin(), ordres[i].end(),
                         [&](uint32_t a, uint32_t b) { return Cmp(i, recs[a], recs[b]) < 0; });
    }
    // Gives the place of n if it is in the order, or the place where it belongs. It reads the keys
    // in recs, so r must be the old record for an erase and the new one for an insert.
    auto place = [&](uint32_t i, const Rec& r, uint32_t n) {
        return std::partition_point(ordres[i].begin(), ordres[i].end(), [&](uint32_t x) {
            const int32_t c = Cmp(i, recs[x], r);
            return c < 0 || (c == 0 && x < n);
        });
    };
    for (int op = 0; op < 6000; ++op) {
        const uint32_t n = rng() % kNombre + 1;
        const bool existe = vivant[n];
        ASSERT_EQ(StockageAllerAuRecord(t, n), existe) << op;
        if (!existe) continue;
        // One operation in three deletes, one changes Valeur and one the name. At most 2000
        // records go, so the table stays at 138000 or more, and nothing is added that could take a
        // freed number.
        if (op % 3 == 0) {
            ASSERT_TRUE(StockageSupprimerRecord(t)) << op;
            for (uint32_t i = 0; i < 4; ++i) ordres[i].erase(place(i, recs[n], n));
            vivant[n] = 0;
            continue;
        }
        Rec r = recs[n];
        if (op % 3 == 1) r.Valeur = int32_t(rng() % 4000) - 2000;
        else EcrireNom(r, noms[rng() % 12]);
        tampon = r;
        ASSERT_TRUE(StockageModifierRecord(t)) << op;
        for (uint32_t i = 1; i < 4; ++i) {
            if (Cmp(i, recs[n], r) == 0) continue;
            ordres[i].erase(place(i, recs[n], n));
            ordres[i].insert(place(i, r, n), n);
        }
        // Stored only now, because the loop above needs the old keys to find the entries to erase.
        recs[n] = r;
        // A position read now goes through the orders as the change left them.
        const uint32_t p = rng() % uint32_t(ordres[2].size()) + 1;
        ASSERT_EQ(StockageRecordALaPosition(t, p, 2), ordres[2][p - 1]) << op;
    }
    for (uint32_t i = 0; i < 4; ++i) {
        std::vector<uint32_t> ordre;
        for (bool ok = StockageAllerAuPremier(t, i); ok; ok = StockageAllerAuSuivant(t, i))
            ordre.push_back(StockageNumeroRecordCourant(t));
        ASSERT_EQ(ordre, ordres[i]) << "index " << i;
    }
    StockageLibererTable(t);
}

namespace {

// Records for the grouped placing of waiting numbers: one index per kind of key the placing sorts
// differently (fast integer and float keys, abbreviated text and multi-part keys, a float first
// part that has no abbreviation, a short text field whose length byte is held to it).
struct RecGroupe {
    uint32_t Ident;
    int32_t Valeur;
    double Date;
    uint8_t Nom[13];
    uint8_t Court[5];
    uint8_t Genre;
    uint8_t Reserve[5];
};
// The fields add up to 4 + 4 + 8 + 13 + 5 + 1 + 5 = 40 bytes, so there is no padding between or
// after them.
static_assert(sizeof(RecGroupe) == 40);

struct PartieGroupe {
    std::size_t decalage;
    uint32_t taille;
    TFonctionComparaison comparer;
};
// Entry k describes index k + 1. The parts of an entry are compared in the order listed, and a
// later part counts only when the earlier ones are equal.
const std::vector<std::vector<PartieGroupe>> kIndexGroupe = {
    {{offsetof(RecGroupe, Nom), 13, ComparerChaineCourte}},
    {{offsetof(RecGroupe, Genre), 1, ComparerOctetInverse},
     {offsetof(RecGroupe, Nom), 13, ComparerChaineCourte},
     {offsetof(RecGroupe, Valeur), 4, ComparerEntier}},
    {{offsetof(RecGroupe, Date), 8, ComparerReels}},
    {{offsetof(RecGroupe, Valeur), 4, ComparerEntier}},
    {{offsetof(RecGroupe, Ident), 4, ComparerCardinal}},
    {{offsetof(RecGroupe, Date), 8, ComparerReels}, {offsetof(RecGroupe, Ident), 4, ComparerCardinal}},
    {{offsetof(RecGroupe, Court), 5, ComparerChaineCourte}},
    {{offsetof(RecGroupe, Ident), 4, ComparerCardinalInverse}},
};

int32_t CmpGroupe(uint32_t i, const RecGroupe& a, const RecGroupe& b) {
    for (const PartieGroupe& p : kIndexGroupe[i - 1]) {
        const auto* pa = reinterpret_cast<const unsigned char*>(&a) + p.decalage;
        const auto* pb = reinterpret_cast<const unsigned char*>(&b) + p.decalage;
        if (const int32_t c = p.comparer(pa, pb, p.taille)) return c;
    }
    return 0;
}

} // namespace

// Loads in random order, in batches of every size between reads, with updates and deletes between
// them: every index must come out as the records sorted by key, equal keys by number, whichever
// way its waiting numbers were placed (one by one or in one sort merged with the placed ones).
TEST(StockageDifferentiel, PlacementGroupeDesNumerosEnAttente) {
    TTableStockage* t = nullptr;
    const uint32_t nIndex = uint32_t(kIndexGroupe.size());
    ASSERT_TRUE(StockageCreerTable(t, 0, sizeof(RecGroupe), nIndex));
    RecGroupe& tampon = EnregistrementCourant<RecGroupe>(t);
    for (uint32_t i = 1; i <= nIndex; ++i) {
        // Ident has only 300 values for thousands of records and each add must succeed, so equal
        // keys have to be accepted in every index.
        ASSERT_TRUE(StockageDefinirIndex(t, i, uint32_t(kIndexGroupe[i - 1].size()), false));
        // Key parts are numbered from 1, and each is given as an address inside the table's own
        // buffer, hence the offset from tampon.
        uint32_t k = 0;
        for (const PartieGroupe& p : kIndexGroupe[i - 1])
            ASSERT_TRUE(StockageDefinirPartieCle(t, i, ++k, reinterpret_cast<unsigned char*>(&tampon) + p.decalage,
                                                 p.taille, p.comparer));
    }
    std::mt19937 rng(4242);
    auto hasard = [&](uint32_t n) { return uint32_t(rng() % n); };
    // Accents, ligatures against their letters, case variants, prefixes longer than eight elements.
    const std::string lettres = "aAeEoOsS\xE9\xC9\xE8\xE6\xC6\x9C\x8C\xDF -'";
    const std::vector<std::string> souches = {"", "a", "oe", "\x9C", "ss", "\xDF", "abcdefgh", "ABCDEFGH",
                                              "abcdefghij", "abcdefg\xE6", "abcdefgae", "\xC9l\xE8ve"};
    // The first byte is the length and the text follows, so a field of 5 bytes holds at most 4
    // characters: "abcdefgh" becomes "abcd" with length 4. The rest is zeroed so that nothing
    // remains of the previous text.
    auto nom = [&](uint8_t* champ, uint32_t taille) {
        std::string s = souches[hasard(uint32_t(souches.size()))];
        const uint32_t ajout = hasard(4);
        for (uint32_t k = 0; k < ajout; ++k) s.push_back(lettres[hasard(uint32_t(lettres.size()))]);
        if (hasard(3) == 0) s = win::UpperCase1252(s);
        std::memset(champ, 0, taille);
        const std::size_t n = std::min<std::size_t>(s.size(), taille - 1);
        std::memcpy(champ + 1, s.data(), n);
        // A length byte past the field now and then: the compare holds it to the field.
        champ[0] = uint8_t(hasard(8) == 0 ? taille + hasard(20) : n);
    };
    // Clusters of floats within the tolerance of each other (zero of both signs among them), far
    // apart from one another: the tolerant compare is an order on them.
    const double bases[] = {-3.5, -1.0, 0.0, 2.0, 40000.25, 1e6};
    auto remplir = [&](RecGroupe& r) {
        r.Ident = hasard(300);
        r.Valeur = int32_t(hasard(60)) - 30;
        const double b = bases[hasard(6)];
        // The step grows with the size of the base: around 2.0 it is 2e-13, so the values drawn
        // lie at most 6e-13 above it. They count as equal keys, and the next part or the record
        // number decides.
        const double pas = std::max(std::fabs(b), 1.0) * 1e-13;
        r.Date = hasard(7) == 0 && b == 0.0 ? -0.0 : b + pas * hasard(4);
        nom(r.Nom, sizeof r.Nom);
        nom(r.Court, sizeof r.Court);
        r.Genre = uint8_t(hasard(3));
    };
    std::map<uint32_t, RecGroupe> vivants;
    // Walking the indexes moves the table's cursor and overwrites its buffer, so callers must
    // select a record or fill the buffer again afterwards. A failed assertion leaves only this
    // lambda, which is why the calls are wrapped in ASSERT_NO_FATAL_FAILURE.
    auto verifier = [&](const char* quand) {
        for (uint32_t i = 1; i <= nIndex; ++i) {
            std::vector<uint32_t> attendu;
            for (const auto& [n, r] : vivants) attendu.push_back(n);
            std::sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
                const int32_t c = CmpGroupe(i, vivants.at(a), vivants.at(b));
                return c < 0 || (c == 0 && a < b);
            });
            std::vector<uint32_t> obtenu;
            for (bool ok = StockageAllerAuPremier(t, i); ok; ok = StockageAllerAuSuivant(t, i))
                obtenu.push_back(StockageNumeroRecordCourant(t));
            ASSERT_EQ(obtenu, attendu) << quand << " index " << i;
        }
    };
    // No index is walked after the odd sizes 5, 63 and 1. The 63, for example, are followed by up
    // to 40 changes and 64 more inserts before the next check.
    const uint32_t lots[] = {5, 200, 63, 64, 1, 900, 70, 3000, 10, 500};
    for (uint32_t lot : lots) {
        for (uint32_t k = 0; k < lot; ++k) {
            remplir(tampon);
            ASSERT_TRUE(StockageAjouterRecord(t));
            vivants[StockageNumeroRecordCourant(t)] = tampon;
        }
        // Some indexes are read (and placed) between batches, the others wait longer.
        if (lot % 2 == 0) {
            ASSERT_NO_FATAL_FAILURE(verifier("after a batch"));
        }
        // The test for empty matters after the first batch, where 40 rounds could delete all five
        // records and leave hasard a modulus of 0.
        for (uint32_t k = 0; k < 40 && !vivants.empty(); ++k) {
            auto it = std::next(vivants.begin(), hasard(uint32_t(vivants.size())));
            ASSERT_TRUE(StockageAllerAuRecord(t, it->first));
            if (hasard(2)) {
                ASSERT_TRUE(StockageSupprimerRecord(t));
                vivants.erase(it);
            } else {
                remplir(tampon);
                ASSERT_TRUE(StockageModifierRecord(t));
                it->second = tampon;
            }
        }
    }
    // The last batch was checked before its updates and deletes, so this call covers those.
    ASSERT_NO_FATAL_FAILURE(verifier("at the end"));
    StockageLibererTable(t);
}
