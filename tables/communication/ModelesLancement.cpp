// The launch's template choice.
#include "tables/communication/ModelesLancement.h"

#include "foundation/ComparateursCles.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl {

namespace {
namespace modeleslancement {

// Index 1 gives the display order and serves the walks of this file.
constexpr uint32_t kIndexModeles = 1, kIndexModelesParLettre = 2;
// Null until ModelesLancementDefinir has created the table; the functions below test it and answer
// false, 0 or an empty row without it.
TTableStockage* table = nullptr;
// Record number of the saved row, not its position, so it still finds the row after a change of
// key has moved it in index 1. 0 means nothing is saved.
uint32_t pointeur = 0;

// The storage's own buffer for the current row: writing to it changes nothing in the table until a
// record is added or modified. Needs a table.
TModeleLancement& Tampon() { return EnregistrementCourant<TModeleLancement>(table); }

} // namespace modeleslancement
} // namespace

void ModelesLancementLiberer() {
    if (modeleslancement::table) StockageLibererTable(modeleslancement::table);
    modeleslancement::table = nullptr;
    // The saved number belongs to the table just freed; kept, it could make a restore land on an
    // unrelated row of the next table.
    modeleslancement::pointeur = 0;
}

void ModelesLancementDefinir() {
    ModelesLancementLiberer();
    if (!StockageCreerTable(modeleslancement::table, 0, sizeof(TModeleLancement), 2)) return;
    // The key parts are declared by the addresses of fields in this buffer, so the buffer must
    // exist first: the table is created before any index is defined.
    TModeleLancement& m = modeleslancement::Tampon();
    StockageDefinirIndex(modeleslancement::table, modeleslancement::kIndexModeles, 3, true);
    StockageDefinirPartieCle(modeleslancement::table, modeleslancement::kIndexModeles, 1, &m.LettreType, 4, ComparerCardinal);
    StockageDefinirPartieCle(modeleslancement::table, modeleslancement::kIndexModeles, 2, &m.Libelle, sizeof m.Libelle, ComparerChaineCourte);
    // Keeps the row without template apart from a template's own row once both carry the same
    // template and label: (12, "Rappel", 0) and (12, "Rappel", 1) can stand together.
    StockageDefinirPartieCle(modeleslancement::table, modeleslancement::kIndexModeles, 3, &m.Selectionnable, 1, ComparerOctet);
    StockageDefinirIndex(modeleslancement::table, modeleslancement::kIndexModelesParLettre, 1, false);
    StockageDefinirPartieCle(modeleslancement::table, modeleslancement::kIndexModelesParLettre, 1, &m.LettreType, 4, ComparerCardinal);
}

bool ModelesLancementAjouter(const std::string& libelle, const std::string& categorie, uint8_t selectionnable,
                             uint32_t lettreType, uint32_t nombreEleves) {
    if (!modeleslancement::table || nombreEleves == 0) return false;
    TModeleLancement& r = modeleslancement::Tampon();
    // Wipes what the buffer still holds of the previous row before the new fields go in.
    r = TModeleLancement{};
    // Cut to the capacity of the field, and the cut label is the one the unique index compares.
    r.Libelle.Affecter(libelle.substr(0, 20));
    r.Categorie.Affecter(categorie.substr(0, 30));
    r.Selectionnable = selectionnable;
    r.LettreType = lettreType;
    r.NombreEleves = nombreEleves;
    return StockageAjouterRecord(modeleslancement::table);
}

uint32_t ModelesLancementNombre() { return modeleslancement::table ? StockageNombreRecords(modeleslancement::table) : 0; }

bool ModelesLancementAllerALaPosition(uint32_t position) {
    return modeleslancement::table && position >= 1 && StockageAllerALaPosition(modeleslancement::table, modeleslancement::kIndexModeles, position);
}

bool ModelesLancementAllerAuSuivant() {
    return modeleslancement::table && StockageAllerAuSuivant(modeleslancement::table, modeleslancement::kIndexModeles);
}

// Returns a copy, so later moves of the cursor don't alter it. The record number is tested first
// because the buffer alone doesn't tell whether a row is current.
TModeleLancement ModeleLancementCourant() {
    if (!modeleslancement::table || StockageNumeroRecordCourant(modeleslancement::table) == 0) return TModeleLancement{};
    return modeleslancement::Tampon();
}

void ModelesLancementSauverPointeur() {
    modeleslancement::pointeur = modeleslancement::table ? StockageNumeroRecordCourant(modeleslancement::table) : 0;
}

// With nothing saved the cursor stays where it is.
void ModelesLancementRestaurerPointeur() {
    if (modeleslancement::table && modeleslancement::pointeur) StockageAllerAuRecord(modeleslancement::table, modeleslancement::pointeur);
}

std::optional<TModeleLancement> ModeleLancementALaPosition(uint32_t position) {
    if (!modeleslancement::table || position == 0) return std::nullopt;
    const uint32_t n = StockageRecordALaPosition(modeleslancement::table, position, modeleslancement::kIndexModeles);
    // Read into a local record rather than through the buffer, which leaves the list's current row
    // and its unsaved fields alone.
    TModeleLancement m{};
    if (!n || !StockageLireRecord(modeleslancement::table, n, &m, sizeof m)) return std::nullopt;
    return m;
}

bool ModeleLancementDefinirPremier(const std::string& libelle, const std::string& categorie, uint32_t lettreType) {
    TTableStockage* table = modeleslancement::table;
    if (!table) return false;
    for (bool ok = StockageAllerAuPremier(table, modeleslancement::kIndexModeles); ok;
         ok = StockageAllerAuSuivant(table, modeleslancement::kIndexModeles)) {
        TModeleLancement& m = modeleslancement::Tampon();
        // The row is recognised by this flag and not by a zero template: after a first choice of
        // template 12 it sorts among the 12s, yet a second choice must still find it.
        if (m.Selectionnable != 0) continue;
        m.Libelle.Affecter(libelle.substr(0, 20));
        m.Categorie.Affecter(categorie.substr(0, 30));
        m.LettreType = lettreType;
        // Returning here also ends the walk, which matters because template and label are key
        // parts of the index being walked. The answer is false when the storage refuses the new
        // key.
        return StockageModifierRecord(table);
    }
    return false;
}

// Template rows count as well as the first row, so a single one of them is enough for true.
bool ModelesLancementUnModeleChoisi() {
    if (!modeleslancement::table) return false;
    TPositionSauvee garde(modeleslancement::table);
    for (bool ok = StockageAllerAuPremier(modeleslancement::table, modeleslancement::kIndexModeles); ok; ok = StockageAllerAuSuivant(modeleslancement::table, modeleslancement::kIndexModeles))
        if (modeleslancement::Tampon().LettreType != 0) return true;
    return false;
}

uint32_t ModeleLancementCompterEleves(uint32_t lettreType) {
    TTableStockage* t = UniteLettresTypes().Table();
    if (!t) return 0;
    // Declared before the move below, so the templates' cursor goes back only after the count has
    // been computed with the wanted template current.
    TPositionSauvee position(t);
    StockageAllerAuRecord(t, lettreType);  // 0 leaves no template current
    return PublipostageCompterElevesLettreType();
}

std::string ModeleLancementCategorie(uint32_t lettreType) {
    std::string texte;
    SurEnregistrement(UniteLettresTypes(), lettreType, [&] { texte = LireLibelleCategorieLettreType(); });
    return texte;
}

} // namespace tvl
