/*
 * Keeps the table of labels, each belonging to a numbered kind, with its searches, ranks, counts
 * and deletion. Index 2 sorts by kind and then by label, so a kind fills one unbroken run of
 * positions, and the rank and count functions are subtractions on that run. Searches write their
 * key into the current record and move it; functions that must leave the caller's place alone hold
 * a TPositionSauvee. Labels of kind 2 from old bases are turned into pupil regimes, either as they
 * are read or by EnumerationsConvertirRegimes.
 */
#include "tables/personnes/TvlEnumerations.h"

#include <map>
#include <memory>

#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlRegimeEleve.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexGenreLibelleEnumerations = 2;

// The label takes a length byte and 35 characters from offset 4, which puts the kind at 40.
bool DecoderEnumerations(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Enumeration*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    r.Genre = d[40];
    return true;
}

void CoderEnumerations(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Enumeration*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    d[40] = r.Genre;
}

// The order of the key parts matters: with the label first, the kinds would mix and positions
// could no longer be subtracted.
void DefinirIndexEnumerations(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Enumeration>(t);
    StockageDefinirIndex(t, kIndexGenreLibelleEnumerations, 2, true);
    StockageDefinirPartieCle(t, kIndexGenreLibelleEnumerations, 1, &b.Genre, 1, ComparerOctets);
    StockageDefinirPartieCle(t, kIndexGenreLibelleEnumerations, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// A kind-2 label of an old base is a pupil regime: it goes to the regimes table instead.
bool EcarterEnumerations(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const Enumeration*>(m);
    if (r.Genre != 2) return false;
    CreerRegimeEleve(r.Libelle.Texte(), 0);
    return true;
}

void ReinitialiserCriteresEnumerations() {
    DialoguesDonnees.ReinitialiserCriteresExtraction();
}

std::unique_ptr<TUniteTable> Unite_Enumerations;

uint32_t NumeroEnumerations() { return StockageNumeroRecordCourant(Unite_Enumerations->Table()); }

} // namespace

DescriptionTable DescriptionEnumerations() {
    DescriptionTable d;
    DecrireEnregistrement<Enumeration>(d);
    d.Tag = ".ENU";
    d.NumeroTable = 28;
    d.EmplacementCompteur = 26;
    d.OctetCommande = 0x23;
    d.TailleDisque = 44;
    d.Dispositions = {{{0, 0, 0, 0}, 44, DecoderEnumerations}};
    d.Coder = CoderEnumerations;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexEnumerations;
    d.FusionEnTransfert = false;
    d.Ecarter = EcarterEnumerations;
    return d;
}

void CreerEnumerationsParDefaut() {}
TVL_DEFINIR_UNITE(Enumeration, Enumerations, EnumerationCourante, *Unite_Enumerations)

bool CreerEnumeration(const std::string& libelle, uint8_t genre) {
    Enumeration r;
    EnumerationsInitialiserEnregistrement(r);
    r.Libelle.Affecter(libelle);
    r.Genre = genre;
    const bool ok = Unite_Enumerations->Creer(&r, CM_CREER_ENUMERATION);
    ReinitialiserCriteresEnumerations();
    return ok;
}

// ModifierChamp receives raw bytes for an offset, so the value is built in the field's own type,
// length byte included.
bool ModifierLibelleEnumeration(const std::string& libelle) {
    ShortString<35> valeur;
    valeur.Affecter(libelle);
    return Unite_Enumerations->ModifierChamp(CM_MODIFIER_LIBELLE_ENUMERATION, offsetof(Enumeration, Libelle), &valeur, sizeof valeur);
}

namespace {
// `retirer`: the referring fields are cleared first; a label whose holders were already moved
// elsewhere goes without it, since its number may by then be another table's record held there.
void SupprimerEnumerationCourante(bool retirer) {
    if (ReseauRefuserChangement()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_ENUMERATION);
    // The position is saved before the hook is taken and restored once it is held, so that the
    // label to delete is current again. A status other than 1 after that abandons the deletion.
    Unite_Enumerations->SauverPosition();
    TCrochetTable crochet;
    Unite_Enumerations->RestaurerPosition();
    if (StockageStatut != 1) return;
    // The number is noted before the announcement because clearing the references can move the
    // current record. The deletion goes back to it by number.
    const uint32_t numero = NumeroEnumerations();
    ReseauTables.Signaler(kOperationSuppression, Unite_Enumerations->IndexRegistre(),
                          static_cast<uint32_t>(EnumerationCourante().CleFichier));
    if (retirer) Unite_Enumerations->AnnoncerAvantSuppression(numero);
    if (!StockageAllerAuRecord(Unite_Enumerations->Table(), numero)) return;
    StockageSupprimerRecord(Unite_Enumerations->Table());
    ReinitialiserCriteresEnumerations();
    FichierBaseDonnees.MarquerBaseModifiee();
}
} // namespace

void SupprimerEnumeration() { SupprimerEnumerationCourante(true); }

// Kind 0 is looked for among the holders in .REP, the other kinds in .ELE.
bool EnumerationEstUtilisee() {
    const uint8_t genre = EnumerationCourante().Genre;
    return ReferenceTenueParEvenements(".ENU", genre, genre == 0 ? ".REP" : ".ELE", NumeroEnumerations());
}

// Overwrites kind and label in the current record to form the key, so callers must read what they
// need from it first.
bool EnumerationsTrouverParLibelle(const std::string& libelle, uint8_t genre) {
    Enumeration& b = EnumerationCourante();
    b.Genre = genre;
    b.Libelle.Affecter(libelle);
    return Unite_Enumerations->Chercher(kIndexGenreLibelleEnumerations);
}

void EnumerationsPositionnerSurGenre(uint8_t genre) { EnumerationsTrouverParLibelle("", genre); }

// Gives the position where the search for the kind lands, or 0 when there is none. That entry can
// belong to a later kind if this one has no label, so a caller who needs the exact kind must check
// it.
uint32_t EnumerationsPositionPremierDuGenre(uint8_t genre) {
    EnumerationsPositionnerSurGenre(genre);
    if (StockageStatut <= 0) return 0;
    return StockagePositionCourante(Unite_Enumerations->Table(), kIndexGenreLibelleEnumerations);
}

// Positions and n both count from 1: with the kind starting at 5, n = 3 goes to 7. n must not
// exceed EnumerationsCompterGenre(genre) if the label reached is to be of that kind.
bool EnumerationsAllerAuNieme(uint8_t genre, uint32_t n) {
    const uint32_t premier = EnumerationsPositionPremierDuGenre(genre);
    if (premier == 0 || n == 0) return false;
    return StockageAllerALaPosition(Unite_Enumerations->Table(), kIndexGenreLibelleEnumerations, premier + n - 1);
}

uint32_t EnumerationRangDansGenre() {
    TPositionSauvee position(Unite_Enumerations->Table());
    // Read before the next search moves the table. At position 6 in a kind that starts at 4, the
    // rank is 6 - 4 + 1 = 3.
    const uint32_t ici = StockagePositionCourante(Unite_Enumerations->Table(), kIndexGenreLibelleEnumerations);
    const uint32_t premier = EnumerationsPositionPremierDuGenre(EnumerationCourante().Genre);
    return ici - premier + 1;
}

uint32_t EnumerationsCompterGenre(uint8_t genre) {
    TPositionSauvee position(Unite_Enumerations->Table());
    const uint32_t premier = EnumerationsPositionPremierDuGenre(genre);
    if (premier == 0 || EnumerationCourante().Genre != genre) return 0;
    // The first label of the next kind, or the end of the index.
    const uint32_t suivant = genre == 255 ? 0 : EnumerationsPositionPremierDuGenre(uint8_t(genre + 1));
    // With 9 records and a last kind starting at 7, the count is 9 + 1 - 7 = 3.
    return (suivant ? suivant : Unite_Enumerations->Compter() + 1) - premier;
}

bool EnumerationsParcourir(RappelEnumeration rappel, void* donnees) {
    return ParcourirNumeros(Unite_Enumerations->Table(), [&] { return rappel(donnees); });
}

// Number 0 stands for no status and skips the record check. Any other number must be an existing
// label of the status kind. The inner block restores the position before the references are
// searched.
bool StatutEstUtilise(uint32_t numero) {
    if (numero != 0) {
        TPositionSauvee position(Unite_Enumerations->Table());
        if (!StockageAllerAuRecord(Unite_Enumerations->Table(), numero) || EnumerationCourante().Genre != kGenreStatut) return false;
    }
    return ReferenceTenueParEvenements(".ENU", kGenreStatut, ".ELE", numero);
}

// trouve is needed because 0 may itself be in the list and in use, so a returned 0 does not tell
// whether anything was found.
uint32_t PremierStatutUtilise(const std::vector<uint32_t>& liste, bool& trouve) {
    for (uint32_t numero : liste)
        if (StatutEstUtilise(numero)) {
            trouve = true;
            return numero;
        }
    trouve = false;
    return 0;
}

uint32_t EnumerationsCompterStatutsUtilises() {
    // No record has number 0, so the walk below cannot count it.
    uint32_t n = StatutEstUtilise(0) ? 1 : 0;
    ParcourirNumeros(Unite_Enumerations->Table(), [&] {
        if (EnumerationCourante().Genre == 3 && StatutEstUtilise(NumeroEnumerations())) ++n;
        return false;
    });
    return n;
}

// A number listed twice counts twice.
uint32_t EnumerationsCompterStatutsUtilisesDans(const std::vector<uint32_t>& liste) {
    uint32_t n = 0;
    for (uint32_t numero : liste)
        if (StatutEstUtilise(numero)) ++n;
    return n;
}

void EnumerationsConvertirRegimes() {
    if (ModeTransfert || !EstVersionFichierAnterieure(3, 0, 0, 5)) return;
    std::map<uint32_t, uint32_t> regimes;
    ParcourirNumeros(Unite_Enumerations->Table(), [&] {
        if (EnumerationCourante().Genre == 2) regimes[NumeroEnumerations()] = TrouverRegimeEleve(EnumerationCourante().Libelle.Texte());
        return false;
    });
    ElevesRemplacerLibellesParRegimes(regimes);
    // the pupils hold regimes now, whose numbers may be these labels'
    for (const auto& [libelle, regime] : regimes)
        if (StockageAllerAuRecord(Unite_Enumerations->Table(), libelle)) SupprimerEnumerationCourante(false);
}

// Has to come before any other call on the labels, since they all go through the unit built here.
void InitialiserEnumerations() {
    ConstruireUnite(Unite_Enumerations, DescriptionEnumerations());
}

void FinaliserEnumerations() {
    Unite_Enumerations.reset();
}

} // namespace tvl
