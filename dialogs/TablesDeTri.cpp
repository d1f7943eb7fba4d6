// Les tables de tri : leur forme et les clés qu'y mettent les écrans.
#include "dialogs/TablesDeTri.h"

#include <cstdio>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"

namespace tvl {

// Equal parts remain equal here, since negating 0 gives 0.
int32_t ComparerCleDeTriDecroissant(const void* a, const void* b, uint32_t taille) {
    return -ComparerChaineCourte(a, b, taille);
}

void CreerTableDeTri(TTableStockage*& table) {
    // The variable must be null or hold a live table: an uninitialised pointer would be freed
    // here.
    LibererTableDeTri(table);
    StockageCreerTable(table, 0, sizeof(LigneTableDeTri), 3);
    LigneTableDeTri& l = LigneTri(table);
    StockageDefinirIndex(table, kIndexTriCroissant, 3, false);
    StockageDefinirIndex(table, kIndexTriEnregistrement, 1, true);
    StockageDefinirIndex(table, kIndexTriDecroissant, 3, false);
    // Key parts are described by their address in the table's current record and numbered from 1.
    // Each key takes 41 bytes, so the three occupy 123, padded to 124 before Enregistrement.
    ShortString<40>* cles[] = {&l.Cle1, &l.Cle2, &l.Cle3};
    for (uint32_t p = 0; p < 3; ++p) {
        StockageDefinirPartieCle(table, kIndexTriCroissant, p + 1, cles[p], sizeof *cles[p], ComparerChaineCourte);
        StockageDefinirPartieCle(table, kIndexTriDecroissant, p + 1, cles[p], sizeof *cles[p], ComparerCleDeTriDecroissant);
    }
    StockageDefinirPartieCle(table, kIndexTriEnregistrement, 1, &l.Enregistrement, 4, ComparerCardinal);
}

void LibererTableDeTri(TTableStockage*& table) {
    if (!table) return;
    StockageLibererTable(table);
    table = nullptr;
}

// Texts sharing their first 40 bytes give the same key.
void CopierCleDeTri(std::string_view texte, ShortString<40>& cle) { cle.Affecter(texte.substr(0, 40)); }

void CopierDateDansCleDeTri(ShortString<40>& cle, double date) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(date, a, m, j);
    char texte[16];
    // Zero padding keeps text order chronological: 5 March 2024 gives "20240305", before
    // "20241201".
    std::snprintf(texte, sizeof texte, "%04d%02d%02d", int(a), int(m), int(j));
    cle.Affecter(texte);
}

} // namespace tvl
