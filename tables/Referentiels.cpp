/*
 * Answers whether a record is still referred to, and gives the reference tables their common
 * walks, messages and wait display. SuivreReferences subscribes a referring table's test and
 * removal to another table's events; ReferenceTenueParEvenements later queries that subscription,
 * and UsageParEleves builds its searches and counts on it. Until a counter is subscribed, the
 * answer falls back on whether the referring table's substitute holds records.
 */
#include "tables/Referentiels.h"

#include <limits>

#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/PersonnesPourDonnees.h"

namespace tvl {


bool EstNumeroSMSValide(const std::string& numero) {
    if (numero.size() != 10) return false;
    uint64_t valeur = 0;
    for (char c : numero) {
        if (c < '0' || c > '9') return false;
        // Ten digits stay within 64 bits, so the limit can wait until after the loop: "2147483647"
        // passes, "2147483648" and "0000000000" do not.
        valeur = valeur * 10 + uint64_t(c - '0');
    }
    // the number is read as a signed 32-bit integer: beyond it, no number at all
    return valeur != 0 && valeur <= 2147483647u;
}

bool SubstitutNonVide(const char* tag) {
    const TUniteTable* u = UniteParTag(tag);
    // A table that is no longer a substitute gives False here, even when it holds records.
    return u && EstSubstitut(*u) && u->Table() && u->Compter() != 0;
}

void SuivreReferences(const char* tag, std::string abonne, int genre, ReferencesVersTable references) {
    EvenementsTable& evenements = EvenementsDe(tag);
    // The yes or no becomes a count of 1 or 0 and the dates are ignored.
    if (references.Tenu)
        evenements.AbonnerCompte(abonne, genre, [tenu = references.Tenu](uint32_t numero, double, double) { return tenu(numero) ? 1u : 0u; });
    if (references.Retirer) evenements.AbonnerAvantSuppression(std::move(abonne), references.Retirer, genre);
}

bool ReferenceTenueParEvenements(const char* tag, int genre, const char* tagReferant, uint32_t numero) {
    const EvenementsTable* evenements = EvenementsEnregistrements.Trouver(tag);
    const EvenementsTable::AbonnementCompte* compte = evenements ? evenements->CompteDe(genre) : nullptr;
    // With no counter for this kind, one record in the referring substitute makes every number
    // count as held.
    if (!compte || !compte->Compter) return SubstitutNonVide(tagReferant);
    // Unbounded dates, so that a counter which filters by date leaves nothing out.
    return compte->Compter(numero, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()) != 0;
}

int AfficherMessageReferentiel(const std::string& texte, bool question) {
    return PersonnesDonnees.AfficherMessage(texte, question);
}

bool UsageParEleves::Tenu(uint32_t numero) const {
    // 0 skips the existence test, since it is asked about as a value of its own.
    if (numero != 0 && !EnregistrementExiste(Unite, numero)) return false;
    return ReferenceTenueParEvenements(Unite.Description().Tag.c_str(), Genre, Tag, numero);
}

uint32_t UsageParEleves::PremierTenu(const std::vector<uint32_t>& liste, bool& trouve) const {
    for (uint32_t numero : liste)
        if (Tenu(numero)) {
            // 0 can itself be a held number; `trouve` tells it from the 0 returned when nothing is
            // held.
            trouve = true;
            return numero;
        }
    trouve = false;
    return 0;
}

uint32_t UsageParEleves::CompterTenus() const {
    // The walk only meets real records, so 0 is counted apart: 0 and two records held give 3.
    uint32_t n = Tenu(0) ? 1 : 0;
    ParcourirIndex(Unite, 0, [&] {
        if (Tenu(NumeroCourant(Unite))) ++n;
        return false;
    });
    return n;
}

uint32_t UsageParEleves::CompterTenusDans(const std::vector<uint32_t>& liste) const {
    uint32_t n = 0;
    for (uint32_t numero : liste)
        if (Tenu(numero)) ++n;
    return n;
}

bool EnregistrementExiste(const TUniteTable& unite, uint32_t numero) {
    if (numero == 0 || !unite.Table()) return false;
    // The cursor is put back on return, which lets CompterTenus reach this test from inside its
    // own walk.
    TPositionSauvee position(unite.Table());
    return StockageAllerAuRecord(unite.Table(), numero);
}

bool ImportPartielEnCours(int numeroTable) {
    return (FichierBaseDonnees.EstTableNonSelectionnee && FichierBaseDonnees.EstTableNonSelectionnee(numeroTable)) ||
           (FichierBaseDonnees.EstTableSelectionnee && FichierBaseDonnees.EstTableSelectionnee(numeroTable));
}

bool ParcourirIndex(const TUniteTable& unite, uint32_t index, const std::function<bool()>& action) {
    if (!unite.Table()) return false;
    return StockageParcourirAvecMethodes(unite.Table(), index, nullptr, [&](void*) { return action(); }, {}, nullptr, true);
}

bool ParcourirIndex(const TUniteTable& unite, uint32_t index, RappelReferentiel rappel, void* donnees) {
    return ParcourirIndex(unite, index, [&] { return rappel(donnees); });
}

// For 0 or 1 table nothing is shown, and `montree_` then keeps Decompter and the destructor away
// from a display this object did not raise.
TAttenteTables::TAttenteTables(uint32_t nombre) : montree_(nombre > 1) {
    if (montree_) ControlesDonnees.Attente.Montrer(TraduireCle("TvlConstTraitementEnCours"), nombre);
}

void TAttenteTables::Decompter() {
    if (montree_) ControlesDonnees.Attente.Decompter();
}

TAttenteTables::~TAttenteTables() {
    if (montree_) ControlesDonnees.Attente.Cacher();
}

} // namespace tvl
