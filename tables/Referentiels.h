#pragma once
// What the reference tables of people, places and messages share: the hooks through which they ask
// the tables that refer to them, the questions they put to the user, and the safe answer to "is
// this record used?" while the referring table is not built yet.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tables/NumerosTables.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

// Changes a text field of the current record, cut to its capacity N.
template <size_t N>
bool ModifierTexteCourant(TUniteTable& unite, uint32_t commande, size_t decalage, const std::string& texte) {
    ShortString<N> valeur;
    valeur.Affecter(texte);
    return unite.ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, sizeof valeur);
}

// What a table that refers to another's records by record number registers with it: whether some
// record refers to a given one, and clearing every such reference (each referring record written
// back through its own mutator). Either may be empty.
struct ReferencesVersTable {
    std::function<bool(uint32_t numero)> Tenu;
    std::function<void(uint32_t numero)> Retirer;
};

// The pair carried by the record events of the referred table (tag): its count of the kind answers
// whether some record holds it, its before-deletion clears the reference (the referred unit
// announces it inside its deleting bracket). The question reads the same registration: without a
// subscriber, True while the referring table is a placeholder holding records, since those records
// may refer to anything. A table numbers its kinds in the order its deletion clears them: the kind
// is the before-deletion's rank.
void SuivreReferences(const char* tag, std::string abonne, int genre, ReferencesVersTable references);
bool ReferenceTenueParEvenements(const char* tag, int genre, const char* tagReferant, uint32_t numero);
bool SubstitutNonVide(const char* tag);
// A mobile number that can receive SMS, for every kind of person: exactly 10 digits reading as a
// signed 32-bit number other than 0.
bool EstNumeroSMSValide(const std::string& numero);

int AfficherMessageReferentiel(const std::string& texte, bool question);

// The counts of the pupils' extraction criteria: which records of a unit some pupil holds through
// one reference (0 standing for "no record"). A record that does not exist is held by nobody.
struct UsageParEleves {
    const TUniteTable& Unite;
    int Genre;       // the kind of the unit's count that the referring table subscribes
    const char* Tag; // the referring table
    bool Tenu(uint32_t numero) const;
    uint32_t PremierTenu(const std::vector<uint32_t>& liste, bool& trouve) const;
    // The records held, plus one when some pupil holds none.
    uint32_t CompterTenus() const;
    uint32_t CompterTenusDans(const std::vector<uint32_t>& liste) const;
};

// The record exists (0 never does); cursor kept.
bool EnregistrementExiste(const TUniteTable& unite, uint32_t numero);

// A partial import is running (whether the table was chosen or not).
bool ImportPartielEnCours(int numeroTable);

// Walks an index (0: record order), each record made current, until the action answers True; the
// records are listed first, so the action may delete the current one. Cursor kept.
bool ParcourirIndex(const TUniteTable& unite, uint32_t index, const std::function<bool()>& action);
// The same for the callbacks of the family's form.
using RappelReferentiel = bool (*)(void* donnees);
bool ParcourirIndex(const TUniteTable& unite, uint32_t index, RappelReferentiel rappel, void* donnees);

// The wait counter of changes of many records: shown for more than one.
class TAttenteTables {
public:
    explicit TAttenteTables(uint32_t nombre);
    ~TAttenteTables();
    void Decompter();
    TAttenteTables(const TAttenteTables&) = delete;
    TAttenteTables& operator=(const TAttenteTables&) = delete;

private:
    bool montree_;
};

} // namespace tvl
