/*
 * Holds, in a record table kept in memory, the sequences whose times gave no range of places, and
 * later writes the ranges chosen for them into the sequences table. DefinirSequenceDeLibelles adds
 * a row when it cannot place a sequence, ModifierPlageSequenceNonComprise sets a row's two labels,
 * and AppliquerSequencesNonComprises turns the labels into places. They share the one pointer
 * SequencesNonComprises: until CreerSequencesNonComprises has run, the functions that read or fill
 * the store return at once. They work through the record store's current record, so most of them
 * save and restore the cursor or the store's status around their work.
 */
#include "tables/viescolaire/TvlSequencesNonComprises.h"

#include "foundation/ComparateursCles.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/TvlSequences.h"

namespace tvl {

TTableStockage* SequencesNonComprises = nullptr;

namespace {

// The record store's per-thread status, as the caller left it.
class StatutSequencesNonComprises {
public:
    // Taken on construction and put back by the destructor, so an early return in the functions
    // below also leaves the caller's status as it was.
    StatutSequencesNonComprises() : statut_(StockageStatut), index_(StockageIndexEnDoublon) {}
    ~StatutSequencesNonComprises() {
        StockageStatut = statut_;
        StockageIndexEnDoublon = index_;
    }

private:
    int32_t statut_;
    uint32_t index_;
};

LigneSequenceNonComprise& LigneSnc() { return EnregistrementCourant<LigneSequenceNonComprise>(SequencesNonComprises); }

// The row of that code current; false without one.
bool AllerALaSequenceNonComprise(const std::string& code) {
    if (!SequencesNonComprises) return false;
    // The current record doubles as the search key, so this overwrites it: a caller that needs its
    // row saves the position first.
    LigneSnc().Code.Affecter(code);
    StockageChercherCle(SequencesNonComprises, kIndexSequencesNonComprisesCode);
    return StockageStatut == 1;
}

} // namespace

void CreerSequencesNonComprises() {
    StatutSequencesNonComprises statut;
    LibererSequencesNonComprises();
    // The chain stops at its first failure. The key part takes an address inside the table's
    // current record, so it can only be evaluated once the table has been created.
    const bool ok = StockageCreerTable(SequencesNonComprises, 0, sizeof(LigneSequenceNonComprise), 1) &&
                    StockageDefinirIndex(SequencesNonComprises, kIndexSequencesNonComprisesCode, 1, true) &&
                    StockageDefinirPartieCle(SequencesNonComprises, kIndexSequencesNonComprisesCode, 1, &LigneSnc().Code,
                                             sizeof(LigneSnc().Code), ComparerChaineCourte);
    if (!ok) LibererSequencesNonComprises();
}

void LibererSequencesNonComprises() {
    StockageLibererTable(SequencesNonComprises);
    // The null pointer is how the other functions know that there is no store.
    SequencesNonComprises = nullptr;
}

void AjouterSequenceNonComprise(const std::string& debutGEP, const std::string& finGEP, const std::string& code,
                                const std::string& libelle) {
    if (!SequencesNonComprises) return;
    StatutSequencesNonComprises statut;
    std::string debut, fin;
    {
        // The search by code moves the sequences' cursor. The labels are copied out before the
        // guard puts it back at the end of the block.
        TPositionSauvee position(UniteSequences().Table());
        if (SequencesTrouverParCode(code) && SequenceCourante().NombrePlaces > 0) {
            RecupererLibelleHeureDebut(SequenceCourante().PremierePlace, debut);
            // The end label is the start of the place after the range: first place 4 with 3 places
            // gives the label of place 7.
            RecupererLibelleHeureDebut(SequenceCourante().PremierePlace + SequenceCourante().NombrePlaces, fin);
        }
    }
    LigneSequenceNonComprise& l = LigneSnc();
    // Clearing the whole row leaves Debut and Fin empty when the sequence has no range.
    l = {};
    l.DebutGEP.Affecter(debutGEP);
    l.FinGEP.Affecter(finGEP);
    l.Code.Affecter(code);
    l.Libelle.Affecter(libelle);
    if (!debut.empty() && !fin.empty()) {
        l.Debut.Affecter(debut);
        l.Fin.Affecter(fin);
    }
    StockageAjouterRecord(SequencesNonComprises);
}

void SequencesNonComprisesSauverPosition() {
    if (SequencesNonComprises) StockageSauverPosition(SequencesNonComprises);
}

void SequencesNonComprisesRestaurerPosition() {
    if (SequencesNonComprises) StockageRestaurerPosition(SequencesNonComprises);
}

uint32_t NombreSequencesNonComprises() { return SequencesNonComprises ? StockageNombreRecords(SequencesNonComprises) : 0; }

std::vector<SequenceNonComprise> LireSequencesNonComprises() {
    std::vector<SequenceNonComprise> v;
    if (!SequencesNonComprises) return v;
    StatutSequencesNonComprises statut;
    // Declared after the status guard, so destroyed before it: the status restored last is the
    // caller's, whatever the cursor's return did to it.
    TPositionSauvee position(SequencesNonComprises);
    for (bool ok = StockageAllerAuPremier(SequencesNonComprises, kIndexSequencesNonComprisesCode); ok;
         ok = StockageAllerAuSuivant(SequencesNonComprises, kIndexSequencesNonComprisesCode))
        v.push_back({StockageNumeroRecordCourant(SequencesNonComprises), LigneSnc()});
    return v;
}

bool ModifierPlageSequenceNonComprise(uint32_t numero, const std::string& debut, const std::string& fin) {
    if (!SequencesNonComprises) return false;
    StatutSequencesNonComprises statut;
    if (!StockageAllerAuRecord(SequencesNonComprises, numero)) return false;
    // One missing label empties both, because AppliquerSequencesNonComprises tests Debut alone to
    // know whether a row has a range.
    const bool vide = debut.empty() || fin.empty();
    LigneSnc().Debut.Affecter(vide ? std::string() : debut);
    LigneSnc().Fin.Affecter(vide ? std::string() : fin);
    return StockageModifierRecord(SequencesNonComprises);
}

bool CodeSequenceNonComprise(const std::string& code) {
    if (!SequencesNonComprises) return false;
    StatutSequencesNonComprises statut;
    TPositionSauvee position(SequencesNonComprises);
    return AllerALaSequenceNonComprise(code);
}

uint32_t AppliquerSequencesNonComprises() {
    if (!SequencesNonComprises) return 0;
    StatutSequencesNonComprises statut;
    std::vector<LigneSequenceNonComprise> lignes;
    {
        TPositionSauvee position(SequencesNonComprises);
        for (bool ok = StockageAllerAuPremier(SequencesNonComprises, 0); ok; ok = StockageAllerAuSuivant(SequencesNonComprises, 0))
            lignes.push_back(LigneSnc());
    }
    uint32_t ecrites = 0;
    TPositionSauvee position(UniteSequences().Table());
    for (const LigneSequenceNonComprise& l : lignes) {
        if (!SequencesTrouverParCode(l.Code.Texte())) continue;
        Sequence s = SequenceCourante();
        if (l.Debut.Longueur) {
            // Labels found at places 4 and 7 give a first place of 4 and a count of 3. The test
            // below also drops an end that is not found.
            const int32_t d = ChercherPlaceDeLibelle(l.Debut.Texte()), f = ChercherPlaceDeLibelle(l.Fin.Texte());
            // a label the grid no longer holds (the grid changed meanwhile) leaves the sequence as it is
            if (d < 0 || f <= d) continue;
            s.PremierePlace = d;
            s.NombrePlaces = f - d;
        } else {
            // A sequence already without places needs no writing and is not counted.
            if (s.NombrePlaces <= 0) continue;
            s.PremierePlace = 0;
            s.NombrePlaces = 0;
        }
        if (ModifierSequence(s)) ++ecrites;
    }
    return ecrites;
}

void DefinirSequenceDeLibelles(const std::string& code, const std::string& debut, const std::string& fin,
                               const std::string& texte) {
    std::string d, f;
    NormaliserLibelleHeure(debut, d);
    NormaliserLibelleHeure(fin, f);
    const int32_t pd = ChercherPlaceDeLibelle(d), pf = ChercherPlaceDeLibelle(f);
    // an end before the start gives no places: the sequence waits for its range like the others
    if (pd >= 0 && pf > pd) {
        CreerSequence(code, pd, pf - pd);
        return;
    }
    // From here the range is unusable. A known code that already has places keeps them and gets no
    // row; only a new or empty one is put in the store.
    TPositionSauvee position(UniteSequences().Table());
    if (!SequencesTrouverParCode(code)) {
        CreerSequence(code, 0, 0);
        AjouterSequenceNonComprise(d, f, code, texte);
    } else if (SequenceCourante().NombrePlaces <= 0) {
        AjouterSequenceNonComprise(d, f, code, texte);
    }
}

void NettoyerSequences() {
    ParcourirNumeros(UniteSequences().Table(), [] {
        if (!CodeSequenceNonComprise(SequenceCourante().Code.Texte())) SupprimerSequence();
        return false;
    });
}

void InitialiserSequencesNonComprises() {}

void FinaliserSequencesNonComprises() { LibererSequencesNonComprises(); }

} // namespace tvl
