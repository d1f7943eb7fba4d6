/*
 * Keeps the dish choice of one meal in a working table and writes it to the meal's links at the
 * very end. Rows are filled from the dish table, then one kind at a time is marked as listed, and
 * positions given by callers count within those listed rows. Ticks live in Etat, with EtatValide
 * as the copy to fall back on, and the final apply compares Etat with the link noted at filling
 * before it frees the table. Renaming, creating or deleting a dish does not wait for that: it
 * changes the dish table at once, then brings the row into line.
 */
#include "tables/web/SelectionAlimentsInternet.h"

#include <cstring>
#include <map>
#include <optional>

#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/web/TvlCantine.h"

namespace tvl {

namespace {

// 1: the listed rows first, by name; 2: by kind and name.
constexpr uint32_t kIndexListeSelectionAliments = 1, kIndexPlatSelectionAliments = 2;

TTableStockage* TableSelectionAliments = nullptr;

// Refers to the table's current-record buffer, so moving the cursor changes what it shows, and a
// change to a field reaches the table through StockageModifierRecord or StockageAjouterRecord.
// Take a copy of the row before calling anything that may move the cursor.
LigneSelectionAliment& LigneSelAliment() { return EnregistrementCourant<LigneSelectionAliment>(TableSelectionAliments); }

// Key parts are given as addresses inside the record buffer, so the table must exist first. Liste
// is compared in reverse to put the 1s before the 0s: with 3 listed rows out of 40, positions 1 to
// 3 of the first index are the listed ones and position 4 already has Liste 0.
void DefinirIndexSelectionAliments() {
    auto& l = LigneSelAliment();
    StockageDefinirIndex(TableSelectionAliments, kIndexListeSelectionAliments, 2, false);
    StockageDefinirPartieCle(TableSelectionAliments, kIndexListeSelectionAliments, 1, &l.Liste, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(TableSelectionAliments, kIndexListeSelectionAliments, 2, &l.Nom, sizeof l.Nom, ComparerChaineCourte);
    StockageDefinirIndex(TableSelectionAliments, kIndexPlatSelectionAliments, 2, false);
    StockageDefinirPartieCle(TableSelectionAliments, kIndexPlatSelectionAliments, 1, &l.Plat, 1, ComparerOctet);
    StockageDefinirPartieCle(TableSelectionAliments, kIndexPlatSelectionAliments, 2, &l.Nom, sizeof l.Nom, ComparerChaineCourte);
}

void AjouterLigneSelectionAliment(const Aliment& a, uint32_t numero, uint32_t lien, bool liste) {
    auto& l = LigneSelAliment();
    // The buffer may still hold another row; clearing it also zeroes the filler bytes.
    std::memset(&l, 0, sizeof l);
    l.Nom = a.Nom;
    l.Plat = a.Plat;
    l.Aliment = numero;
    l.IdentAliment = a.Ident;
    l.Lien = lien;
    // Both states start equal, so a cancel before any validation returns to the links as found. A
    // dish with link 57 starts at 2 and 2, one without a link at 0 and 0.
    l.Etat = l.EtatValide = lien ? kAlimentChoisi : kAlimentNonChoisi;
    l.Liste = liste ? 1 : 0;
    StockageAjouterRecord(TableSelectionAliments);
}

// Rows enter with Liste 0, so no position is valid until TableAlimentsInternetLister has run.
void RemplirSelectionAliments(uint32_t repas) {
    TTableStockage* aliments = UniteAliments().Table();
    if (!aliments) return;
    const auto liens = LiensDuRepasCantine(repas);
    ParcourirNumeros(aliments, [&] {
        const uint32_t numero = StockageNumeroRecordCourant(aliments);
        const auto lien = liens.find(numero);
        AjouterLigneSelectionAliment(AlimentCourant(), numero, lien == liens.end() ? 0 : lien->second, false);
        // Returning false lets the walk go on to the next record.
        return false;
    });
}

// The dish of a row as this station holds it now; none when its record is gone or now holds another dish.
std::optional<Aliment> AlimentDeLigneSelection(const LigneSelectionAliment& l) {
    const auto a = LireEnregistrement<Aliment>(l.Aliment);
    if (!a || a->Ident != l.IdentAliment) return std::nullopt;
    return a;
}

// The listed row at that position made current.
bool AllerALaLigneListee(uint32_t position) {
    if (!TableSelectionAliments || position == 0 ||
        !StockageAllerALaPosition(TableSelectionAliments, kIndexListeSelectionAliments, position))
        return false;
    // The index holds the unlisted rows too, after the listed ones, so a position past the end of
    // the list can still reach a record. This test turns it down.
    return LigneSelAliment().Liste != 0;
}

// Spaces and control characters off both ends.
std::string RognerNomAliment(const std::string& nom) {
    // The casts matter where char is signed: an accented byte would be negative, hence below ' ',
    // and would be cut off. "  Soupe" followed by a tab gives debut 2 and fin 7; a name of blanks
    // only ends with debut equal to fin and gives an empty string.
    size_t debut = 0, fin = nom.size();
    while (debut < fin && static_cast<unsigned char>(nom[debut]) <= ' ') ++debut;
    while (fin > debut && static_cast<unsigned char>(nom[fin - 1]) <= ' ') --fin;
    return nom.substr(debut, fin - debut);
}

// The record number of the dish of that name, 0 when none; the dishes' cursor kept.
uint32_t AlimentNommeSelection(const std::string& nom) {
    TTableStockage* t = UniteAliments().Table();
    if (!t) return 0;
    TPositionSauvee position(t);
    return AlimentsTrouverParNom(nom) ? StockageNumeroRecordCourant(t) : 0;
}

void RetirerLigneCouranteSelection() { StockageSupprimerRecord(TableSelectionAliments); }

} // namespace

bool TableAlimentsInternetExiste() { return TableSelectionAliments != nullptr; }

void TableAlimentsInternetPreparer(uint32_t repas) {
    if (TableSelectionAliments) return;
    if (!StockageCreerTable(TableSelectionAliments, 0, sizeof(LigneSelectionAliment), 2)) return;
    // The indexes are defined while the table is still empty, so the rows added next are filed in
    // them.
    DefinirIndexSelectionAliments();
    RemplirSelectionAliments(repas);
}

void TableAlimentsInternetLiberer() {
    StockageLibererTable(TableSelectionAliments);
    // The null pointer is what tells the other routines that there is no table; left stale, it
    // would make Preparer return early.
    TableSelectionAliments = nullptr;
}

void TableAlimentsInternetLister(uint8_t plat) {
    if (!TableSelectionAliments) return;
    // The walk goes by record number and not by the first index, where rewriting Liste moves the
    // row. Ticks are untouched, so those of the kind listed before are kept.
    ParcourirNumeros(TableSelectionAliments, [plat] {
        const uint8_t liste = LigneSelAliment().Plat == plat ? 1 : 0;
        if (LigneSelAliment().Liste != liste) {
            LigneSelAliment().Liste = liste;
            StockageModifierRecord(TableSelectionAliments);
        }
        return false;
    });
}

std::vector<LigneSelectionAliment> TableAlimentsInternetLignesListees() {
    std::vector<LigneSelectionAliment> lignes;
    if (!TableSelectionAliments) return lignes;
    TPositionSauvee position(TableSelectionAliments);
    // Listed rows sit together at the head of the index, so the first row with Liste 0 ends the
    // loop. Element i of the result is the row at position i + 1.
    for (bool ok = StockageAllerAuPremier(TableSelectionAliments, kIndexListeSelectionAliments); ok && LigneSelAliment().Liste;
         ok = StockageAllerAuSuivant(TableSelectionAliments, kIndexListeSelectionAliments))
        lignes.push_back(LigneSelAliment());
    return lignes;
}

void TableAlimentsInternetBasculer(uint32_t position) {
    if (!AllerALaLigneListee(position)) return;
    // EtatValide stays as it was, which is what lets Annuler undo the change.
    LigneSelAliment().Etat = LigneSelAliment().Etat == kAlimentNonChoisi ? kAlimentChoisi : kAlimentNonChoisi;
    StockageModifierRecord(TableSelectionAliments);
}

void TableAlimentsInternetValider() {
    if (!TableSelectionAliments) return;
    ParcourirNumeros(TableSelectionAliments, [] {
        if (LigneSelAliment().EtatValide != LigneSelAliment().Etat) {
            LigneSelAliment().EtatValide = LigneSelAliment().Etat;
            StockageModifierRecord(TableSelectionAliments);
        }
        return false;
    });
}

// A row validated at 2 and then unticked holds Etat 0 and EtatValide 2, and comes back to 2 here,
// whether or not its kind is listed.
void TableAlimentsInternetAnnuler() {
    if (!TableSelectionAliments) return;
    ParcourirNumeros(TableSelectionAliments, [] {
        if (LigneSelAliment().Etat != LigneSelAliment().EtatValide) {
            LigneSelAliment().Etat = LigneSelAliment().EtatValide;
            StockageModifierRecord(TableSelectionAliments);
        }
        return false;
    });
}

std::string TableAlimentsInternetTexteChoisis() {
    std::string texte;
    for (const LigneSelectionAliment& l : TableAlimentsInternetLignesListees()) {
        if (l.Etat != kAlimentChoisi) continue;
        if (!texte.empty()) texte += "/ ";
        texte += l.Nom.Texte();
    }
    return texte;
}

EditionAlimentInternet TableAlimentsInternetRenommer(uint32_t position, const std::string& saisi) {
    if (!AllerALaLigneListee(position)) return EditionAlimentInternet::Disparu;
    // The row is found again by this number, since its position in the list depends on the name
    // about to change.
    const uint32_t rangee = StockageNumeroRecordCourant(TableSelectionAliments);
    const std::string nom = RognerNomAliment(saisi);
    if (nom.empty()) return EditionAlimentInternet::NomVide;
    // The size is in bytes, after trimming: 100 is accepted, 101 is not.
    if (nom.size() > kLongueurNomAliment) return EditionAlimentInternet::NomTropLong;
    if (nom == LigneSelAliment().Nom.Texte()) return EditionAlimentInternet::Inchange;
    const LigneSelectionAliment ligne = LigneSelAliment();
    TTableStockage* aliments = UniteAliments().Table();
    bool fait = false;
    if (aliments && AlimentDeLigneSelection(ligne)) {
        TPositionSauvee position(aliments);
        fait = StockageAllerAuRecord(aliments, ligne.Aliment) && ModifierNomAliment(nom);
    } else {
        // gone before the bracket: told as the unit tells a record gone inside it
        ControlesDonnees.AfficherMessage(TraduireCle("TvlFicheSupprimeeAutrePoste"), {});
    }
    // Read back: the name written, the dish gone meanwhile, or another dish holding the name.
    const auto apres = AlimentDeLigneSelection(ligne);
    if (!StockageAllerAuRecord(TableSelectionAliments, rangee)) return EditionAlimentInternet::Disparu;
    if (!apres) {
        RetirerLigneCouranteSelection();
        return EditionAlimentInternet::Disparu;
    }
    // Done even when the renaming failed, so the row takes up a name given meanwhile by another
    // station.
    LigneSelAliment().Nom = apres->Nom;
    StockageModifierRecord(TableSelectionAliments);
    if (fait) return EditionAlimentInternet::Faite;
    const uint32_t porteur = AlimentNommeSelection(nom);
    // A search that finds the dish itself, as when just the case differs, does not count as a name
    // taken.
    return porteur != 0 && porteur != ligne.Aliment ? EditionAlimentInternet::NomPris : EditionAlimentInternet::Refusee;
}

EditionAlimentInternet TableAlimentsInternetCreer(const std::string& saisi, uint8_t plat) {
    if (!TableSelectionAliments || !UniteAliments().Table()) return EditionAlimentInternet::Refusee;
    const std::string nom = RognerNomAliment(saisi);
    if (nom.empty()) return EditionAlimentInternet::NomVide;
    if (nom.size() > kLongueurNomAliment) return EditionAlimentInternet::NomTropLong;
    TTableStockage* aliments = UniteAliments().Table();
    std::optional<Aliment> cree;
    uint32_t numero = 0;
    {
        TPositionSauvee position(aliments);
        if (CreerAliment(nom, plat)) {
            // Number and copy are taken inside the block, because its end puts the dishes' cursor
            // back where it was.
            numero = StockageNumeroRecordCourant(aliments);
            cree = AlimentCourant();
        }
    }
    if (!cree) return AlimentNommeSelection(nom) ? EditionAlimentInternet::NomPris : EditionAlimentInternet::Refusee;
    // The row is listed at once without a look at the kind last listed, so plat has to be that
    // kind.
    AjouterLigneSelectionAliment(*cree, numero, 0, true);
    return EditionAlimentInternet::Faite;
}

EditionAlimentInternet TableAlimentsInternetSupprimer(uint32_t position) {
    if (!AllerALaLigneListee(position)) return EditionAlimentInternet::Disparu;
    const uint32_t rangee = StockageNumeroRecordCourant(TableSelectionAliments);
    const LigneSelectionAliment ligne = LigneSelAliment();
    // a number given since to another dish is left alone: only the row goes
    const bool fait = AlimentDeLigneSelection(ligne) && SupprimerAlimentNumero(ligne.Aliment);
    // The row goes even when the dish was already gone.
    if (StockageAllerAuRecord(TableSelectionAliments, rangee)) RetirerLigneCouranteSelection();
    return fait ? EditionAlimentInternet::Faite : EditionAlimentInternet::Disparu;
}

void TableAlimentsInternetAppliquer(uint32_t repas) {
    std::vector<LigneSelectionAliment> lignes;
    if (TableSelectionAliments && repas != 0)
        ParcourirNumeros(TableSelectionAliments, [&] {
            const auto& l = LigneSelAliment();
            // Etat counts here, not EtatValide, so a tick neither validated nor cancelled is
            // applied too. Etat 2 with Lien 0 needs a link and Etat 0 with Lien 57 must lose it;
            // the other rows already match.
            if ((l.Etat == kAlimentChoisi && l.Lien == 0) || (l.Etat == kAlimentNonChoisi && l.Lien != 0)) lignes.push_back(l);
            return false;
        });
    if (!lignes.empty()) {
        // The links are read again once the other stations' changes are in: a link noted at the
        // filling may be gone, its number given since to another meal's link.
        TCrochetTable crochet;
        if (LireEnregistrement<RepasCantine>(repas)) {
            const auto liens = LiensDuRepasCantine(repas);
            // The two sets hold different numbers: dish records in nouveaux, link records in
            // anciens.
            LongSet nouveaux, anciens;
            LongSetInitialiser(nouveaux);
            LongSetInitialiser(anciens);
            for (const LigneSelectionAliment& l : lignes) {
                if (!AlimentDeLigneSelection(l)) continue;
                const auto lien = liens.find(l.Aliment);
                // Tested again on the fresh links: one created meanwhile by another station is not
                // doubled, and one already deleted is not deleted again.
                if (l.Etat == kAlimentChoisi && lien == liens.end())
                    LongSetAjouter(l.Aliment, nouveaux);
                else if (l.Etat == kAlimentNonChoisi && lien != liens.end())
                    LongSetAjouter(lien->second, anciens);
            }
            if (nouveaux.Nombre > 0) CreerRelationsRepasAliments(nouveaux, repas);
            if (anciens.Nombre > 0) SupprimerRelationsRepasAliments(anciens);
            LongSetLiberer(nouveaux);
            LongSetLiberer(anciens);
        }
    }
    TableAlimentsInternetLiberer();
}

} // namespace tvl
