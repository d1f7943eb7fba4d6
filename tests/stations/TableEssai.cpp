/*
 * Holds one small record table in memory and passes its changes to the record-file layer, which is
 * given two converters and a finder by Declarer. Definir gives Table its storage, which the
 * searches and changes then use. Creer, Modifier and Supprimer take the base lock, search by
 * ident, change the table, signal the change and release the lock. A successful search leaves the
 * table on the record found, and the code after it relies on that position. Contenu,
 * ContenuFichier and Tirer yield maps of the same form, so memory, file and model can be compared
 * directly.
 */
#include "stations/TableEssai.h"

#include <cstring>
#include <fstream>
#include <random>

#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"

namespace essai {

tvl::TableStockage Table = nullptr;
int32_t IndexRegistre = 0;
uint8_t TamponDisque[kTailleDisque];

namespace {
// The handle doubles as the address of the current record's bytes, so the result changes meaning
// with each move in the table.
Enreg* Courant() { return reinterpret_cast<Enreg*>(Table); }

// Low byte first whatever the host's order; the top byte is widened before its shift so that it
// cannot run into an int's sign bit.
void Lire32(const uint8_t* d, uint32_t& v) { v = d[0] | d[1] << 8 | d[2] << 16 | static_cast<uint32_t>(d[3]) << 24; }
void Ecrire32(uint32_t v, uint8_t* d) {
    for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(v >> (8 * i));
}

bool DisqueVersMemoire(void* disque, tvl::TableStockage table, uint32_t cle, uint8_t operation) {
    if (operation == tvl::kOperationSuppression) return true;
    const auto* d = static_cast<const uint8_t*>(disque);
    Enreg* r = reinterpret_cast<Enreg*>(table);
    uint32_t ident, valeur;
    Lire32(d, ident);
    Lire32(d + 4, valeur);
    // Ident 0 is refused before the memory record is touched.
    if (ident == 0) return false;
    r->CleFichier = cle;
    r->Ident = ident;
    r->Valeur = static_cast<int32_t>(valeur);
    std::memcpy(r->Nom, d + 8, 20);
    return true;
}

void MemoireVersDisque(tvl::TableStockage table, void* disque, uint32_t cle, uint8_t operation) {
    if (operation == tvl::kOperationSuppression) return;
    auto* d = static_cast<uint8_t*>(disque);
    Enreg* r = reinterpret_cast<Enreg*>(table);
    Ecrire32(r->Ident, d);
    Ecrire32(static_cast<uint32_t>(r->Valeur), d + 4);
    std::memcpy(d + 8, r->Nom, 20);
    // The memory record takes the slot's key here; Creer leaves it 0, and later changes name their
    // slot by it.
    r->CleFichier = cle;
}

bool TrouverParCle(uint32_t cle) {
    for (bool ok = tvl::StockageAllerAuPremier(Table, 0); ok; ok = tvl::StockageAllerAuSuivant(Table, 0))
        if (Courant()->CleFichier == cle) return true;
    return false;
}
} // namespace

void Definir() {
    Liberer();
    tvl::StockageCreerTable(Table, 0, sizeof(Enreg), 0);
}

void Declarer() {
    // The address of Table is passed, not its value, so the registration still names the right
    // variable after Definir replaces the table.
    IndexRegistre = tvl::ReseauDeclarerTable(TamponDisque, &Table, kTailleDisque, kTag, DisqueVersMemoire, MemoireVersDisque,
                                             nullptr, nullptr, nullptr, nullptr, TrouverParCle);
}

void Liberer() {
    if (Table) tvl::StockageLibererTable(Table);
    Table = nullptr;
}

bool Trouver(uint32_t ident) {
    for (bool ok = tvl::StockageAllerAuPremier(Table, 0); ok; ok = tvl::StockageAllerAuSuivant(Table, 0))
        if (Courant()->Ident == ident) return true;
    return false;
}

bool Creer(uint32_t ident, int32_t valeur) {
    if (!tvl::ReseauVerrouillerBase(true, 1)) return false;
    bool ok = false;
    // The search runs under the lock, so the check for a duplicate and the insertion form one
    // step.
    if (!Trouver(ident)) {
        Enreg r{};
        r.Ident = ident;
        r.Valeur = valeur;
        // The longest text, "essai 4294967295", takes 17 bytes with its terminator; the rest of
        // Nom stays zero from r{}, so the disk bytes are predictable.
        std::snprintf(r.Nom, sizeof r.Nom, "essai %u", ident);
        std::memcpy(Table, &r, sizeof r);
        ok = tvl::StockageAjouterRecord(Table);
        if (ok) tvl::ReseauSignalerModification(tvl::kOperationCreation, IndexRegistre, 0);
    }
    tvl::ReseauDeverrouillerBase(false);
    return ok;
}

bool Modifier(uint32_t ident, int32_t valeur) {
    if (!tvl::ReseauVerrouillerBase(true, 1)) return false;
    bool ok = false;
    if (Trouver(ident)) {
        Courant()->Valeur = valeur;
        ok = tvl::StockageModifierRecord(Table);
        if (ok) tvl::ReseauSignalerModification(tvl::kOperationModification, IndexRegistre, Courant()->CleFichier);
    }
    tvl::ReseauDeverrouillerBase(false);
    return ok;
}

bool Supprimer(uint32_t ident) {
    if (!tvl::ReseauVerrouillerBase(true, 1)) return false;
    bool ok = false;
    if (Trouver(ident)) {
        // Signalled before the deletion because the file key is read from the current record,
        // which the deletion removes.
        tvl::ReseauSignalerModification(tvl::kOperationSuppression, IndexRegistre, Courant()->CleFichier);
        ok = tvl::StockageSupprimerRecord(Table);
    }
    tvl::ReseauDeverrouillerBase(false);
    return ok;
}

std::map<uint32_t, int32_t> Contenu() {
    std::map<uint32_t, int32_t> m;
    for (bool ok = tvl::StockageAllerAuPremier(Table, 0); ok; ok = tvl::StockageAllerAuSuivant(Table, 0))
        m[Courant()->Ident] = Courant()->Valeur;
    return m;
}

// An absent or empty file gives an empty map and true; after a false, contenu keeps the slots read
// so far.
bool ContenuFichier(const std::string& chemin, std::map<uint32_t, int32_t>& contenu) {
    std::ifstream f(chemin, std::ios::binary);
    std::vector<uint8_t> o((std::istreambuf_iterator<char>(f)), {});
    contenu.clear();
    if (o.size() % kTailleDisque != 0) return false;
    // Slot 0 is passed over: a file of 84 bytes has three slots, and those at offsets 28 and 56
    // are read.
    for (size_t s = 1; s < o.size() / kTailleDisque; ++s) {
        const uint8_t* d = &o[s * kTailleDisque];
        bool libre = true;
        for (int i = 0; i < kTailleDisque; ++i) libre = libre && d[i] == 0xFF;
        if (libre) continue;
        uint32_t ident, valeur;
        Lire32(d, ident);
        Lire32(d + 4, valeur);
        if (ident == 0 || !contenu.emplace(ident, static_cast<int32_t>(valeur)).second) return false;
    }
    return true;
}

std::vector<Changement> Tirer(uint32_t graine, int nombre, uint32_t base, std::map<uint32_t, int32_t>& modele) {
    std::mt19937 alea(graine);
    std::vector<Changement> suite;
    // Each pass makes three draws and adds exactly one change, whichever kind is chosen.
    while (static_cast<int>(suite.size()) < nombre) {
        const uint32_t ident = base + 1 + alea() % 50;
        const int32_t valeur = static_cast<int32_t>(alea() % 100000);
        const bool existe = modele.count(ident) != 0;
        const unsigned tirage = alea() % 10;
        // An ident missing from the model can only be created; one present is modified for draws 0
        // to 5 and deleted for 6 to 9, so the run is valid when replayed in order from the model's
        // starting state.
        if (!existe) {
            suite.push_back({'c', ident, valeur});
            modele[ident] = valeur;
        } else if (tirage < 6) {
            suite.push_back({'m', ident, valeur});
            modele[ident] = valeur;
        } else {
            suite.push_back({'s', ident, 0});
            modele.erase(ident);
        }
    }
    return suite;
}

} // namespace essai
