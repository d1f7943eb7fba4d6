/*
 * Describes the company table to the record store and offers the searches, changes, deletions and
 * reads built on it. Loading goes through a decoder chosen by file version, then InsererLue, which
 * adds the record or, in a transfer, matches it to a company already held. The current record is
 * the shared state: a search or move sets it, and the modifiers, the deletion and the getters
 * without a number act on it. Functions that take a record number go through
 * MembresEntreprises::Sur. InitialiserEntreprises has to run before the rest, because the unit is
 * dereferenced without a test.
 */
#include "tables/personnes/TvlEntreprises.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/Erreurs.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/FamillePersonnels.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexRaisonSociale = 2;
constexpr uint32_t kTailleDisqueEntreprises = 236, kTailleAncienneEntreprises = 200;

// Owned here from InitialiserEntreprises to FinaliserEntreprises. The null tests on
// T_Entreprises() concern the table inside the unit, not this pointer.
std::unique_ptr<TUniteTable> Unite_Entreprises;

TTableStockage* T_Entreprises() { return Unite_Entreprises->Table(); }
Entreprise& C_Entreprises() { return EntrepriseCourante(); }

// Gives the FamillePersonnels template its way to this table, so that Sur can run a function on a
// company given by record number.
struct PersonnelsEntreprises {
    static TUniteTable& Unite() { return *Unite_Entreprises; }
};
using MembresEntreprises = FamillePersonnels<PersonnelsEntreprises>;

// Strips spaces at both ends. Text made of spaces alone returns early, so the second search is
// sure to find a character.
std::string CouperEntreprises(std::string s) {
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    s.erase(0, debut);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Reads a string stored as a length byte followed by its characters. The length is capped at the
// capacity, so a larger length byte cannot pull in the next field.
std::string ChaineEntreprises(const uint8_t* d, size_t capacite) {
    return std::string(reinterpret_cast<const char*>(d + 1), std::min<size_t>(d[0], capacite));
}

// Each string takes its capacity plus a length byte: the name runs from 4 to 54, the address lines
// start at 55, 88, 121 and 154, and the postcode follows at 187. Any change here must be mirrored
// in CoderEntreprises.
bool DecoderEntreprises(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Entreprise*>(m);
    r.Ident = LireU32(d);
    r.RaisonSociale.Lire(d + 4);
    for (int i = 0; i < 4; ++i) r.Adresse[i].Lire(d + 55 + 33 * i);
    r.CodePostal.Lire(d + 187);
    r.Ville.Lire(d + 198);
    r.Pays = LireU32(d + 232);
    return true;
}

// Before 9: two address parts of 50 characters, no country.
bool DecoderAncienEntreprises(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Entreprise*>(m);
    r.Ident = LireU32(d);
    r.RaisonSociale.Lire(d + 4);
    std::string lignes[4];
    // The two parts take 51 bytes each, at 55 and 106, which puts the postcode at 157 instead of
    // 187.
    DecouperAncienneAdresse(ChaineEntreprises(d + 55, 50), ChaineEntreprises(d + 106, 50), lignes);
    for (int i = 0; i < 4; ++i) r.Adresse[i].Affecter(lignes[i]);
    r.CodePostal.Lire(d + 157);
    r.Ville.Lire(d + 168);
    r.Pays = 0;
    return true;
}

// Writes the current layout only, so a company read in the old one is saved with four lines.
// CleFichier is not written, which makes the disk record 4 bytes shorter than the 240 in memory.
void CoderEntreprises(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Entreprise*>(m);
    EcrireU32(r.Ident, d);
    r.RaisonSociale.Ecrire(d + 4);
    for (int i = 0; i < 4; ++i) r.Adresse[i].Ecrire(d + 55 + 33 * i);
    r.CodePostal.Ecrire(d + 187);
    r.Ville.Ecrire(d + 198);
    EcrireU32(r.Pays, d + 232);
}

// The key part points into the table's current record, which is why a search by name first writes
// the name there.
void DefinirIndexEntreprises(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Entreprise>(t);
    StockageDefinirIndex(t, kIndexRaisonSociale, 1, false);
    StockageDefinirPartieCle(t, kIndexRaisonSociale, 1, &b.RaisonSociale, sizeof b.RaisonSociale, ComparerChaineCourte);
}

// A teacher's file or another base: a company is matched by ident, then by name; a new one takes
// only its name.
void InsererLue(void* m, uint32_t identFichier) {
    const auto& lue = *static_cast<const Entreprise*>(m);
    // Outside a transfer the record is taken whole, ident included, and no match is sought.
    if (!ModeTransfert) {
        C_Entreprises() = lue;
        StockageAjouterRecord(T_Entreprises());
        VerifierChargementBase(".ETR");
        return;
    }
    bool trouve = Unite_Entreprises->TrouverParIdent(lue.Ident);
    if (!trouve) trouve = EntreprisesTrouverParRaisonSociale(lue.RaisonSociale.Texte());
    // The correspondence links the file's ident to that of the current record, so the company
    // found or created must still be current here. If the creation fails, none is recorded.
    if (trouve || CreerEntreprise(lue.RaisonSociale.Texte()))
        FichierBaseDonnees.AjouterCorrespondanceIdent(Unite_Entreprises->Description().NumeroTable, identFichier, C_Entreprises().Ident);
}

// Runs a read on the company with this record number and hands Sur an empty string as the other
// possible result.
template <class F>
std::string LireDeEntreprises(uint32_t entreprise, F&& lire) {
    return MembresEntreprises::Sur(entreprise, [&] { return lire(C_Entreprises()); }, std::string());
}

} // namespace

// Fills the lines in order and sets all four, empty ones included. A 40-character text with its
// last early space at index 30 gives a first line from 31 characters, trimmed to 30, and leaves 9
// for the second. Text still left after the fourth line is dropped.
void DecouperAncienneAdresse(const std::string& partie1, const std::string& partie2, std::string lignes[4]) {
    // The parts are joined with no separator, so a word split between them becomes whole again.
    std::string texte = (partie1 + partie2).substr(0, 100);
    for (int i = 0; i < 4; ++i) {
        if (texte.size() <= 32) {
            lignes[i] = CouperEntreprises(texte);
            texte.clear();
            continue;
        }
        // The last space among the first 33 characters ends the line; without one, the line is
        // cut at its capacity.
        const size_t espace = texte.find_last_of(' ', 32);
        // The space is consumed with its line. At index 32 it makes 33 characters, and trimming
        // brings the line back to 32.
        const size_t longueur = espace == std::string::npos ? 32 : espace + 1;
        lignes[i] = CouperEntreprises(texte.substr(0, longueur)).substr(0, 32);
        texte.erase(0, longueur);
    }
}

DescriptionTable DescriptionEntreprises() {
    DescriptionTable d;
    DecrireEnregistrement<Entreprise>(d);
    d.Tag = ".ETR";
    d.NumeroTable = 32;
    d.EmplacementCompteur = 30;
    d.OctetCommande = 0x27;
    d.TailleDisque = kTailleDisqueEntreprises;
    // Each entry holds the first file version it applies to, the record size and the decoder. Size
    // and decoder must agree, since the decoders use fixed offsets.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAncienneEntreprises, DecoderAncienEntreprises}, {{9, 0, 0, 0}, kTailleDisqueEntreprises, DecoderEntreprises}};
    d.Coder = CoderEntreprises;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexEntreprises;
    d.IndexNom = kIndexRaisonSociale;
    d.InsererLu = InsererLue;
    return d;
}

TVL_DEFINIR_UNITE(Entreprise, Entreprises, EntrepriseCourante, *Unite_Entreprises)

bool EntreprisesTrouverParRaisonSociale(const std::string& nom) {
    if (!T_Entreprises()) return false;
    // This overwrites the name in the current record as the search key, so values needed from that
    // record must be read before the call.
    C_Entreprises().RaisonSociale.Affecter(nom);
    return Unite_Entreprises->Chercher(kIndexRaisonSociale);
}

// Makes the current pupil's company current. A pupil whose company number is 0 has none: the
// result is false and the company table does not move.
bool AllerAEntrepriseEleveCourant() {
    TUniteTable& eleves = UniteEleves();
    if (!eleves.Table() || !T_Entreprises()) return false;
    const uint32_t entreprise = Courant<Eleve>(eleves).Entreprise;
    return entreprise != 0 && StockageAllerAuRecord(T_Entreprises(), entreprise);
}

uint32_t EntrepriseIdentDeNumero(uint32_t entreprise) {
    return MembresEntreprises::Sur(entreprise, [] { return C_Entreprises().Ident; }, 0u);
}

bool CreerEntreprise(const std::string& nom) {
    Entreprise r;
    // The plain number fields of a local record start indeterminate, so this must come before the
    // name is set.
    EntreprisesInitialiserEnregistrement(r);
    r.RaisonSociale.Affecter(nom);
    return Unite_Entreprises->Creer(&r, CM_CREER_ENTREPRISE);
}

// Replaces the current company with the image, except for its identity. The file key and ident
// come from the current record, so an image filled elsewhere cannot turn it into another company.
bool ModifierEntreprise(const Entreprise& image) {
    if (!T_Entreprises()) return false;
    Entreprise r = image;
    r.CleFichier = C_Entreprises().CleFichier;
    r.Ident = C_Entreprises().Ident;
    return Unite_Entreprises->Modifier(&r, CM_MODIFIER_ENTREPRISE);
}

// The template argument has to equal the capacity of the ShortString at the given offset: 50 here,
// 10 for the postcode and 30 for the town.
bool ModifierRaisonSocialeEntreprise(const std::string& nom) {
    return ModifierTexteCourant<50>(*Unite_Entreprises, CM_MODIFIER_RAISON_SOCIALE_ENTREPRISE, offsetof(Entreprise, RaisonSociale), nom);
}
bool ModifierCodePostalEntreprise(const std::string& codePostal) {
    return ModifierTexteCourant<10>(*Unite_Entreprises, CM_MODIFIER_CODE_POSTAL_ENTREPRISE, offsetof(Entreprise, CodePostal), codePostal);
}
bool ModifierVilleEntreprise(const std::string& ville) {
    return ModifierTexteCourant<30>(*Unite_Entreprises, CM_MODIFIER_VILLE_ENTREPRISE, offsetof(Entreprise, Ville), ville);
}

bool ModifierAdresse1Entreprise(const std::string& texte) { return ModifierAdresseEntreprise(1, texte); }
bool ModifierAdresse2Entreprise(const std::string& texte) { return ModifierAdresseEntreprise(2, texte); }
bool ModifierAdresse3Entreprise(const std::string& texte) { return ModifierAdresseEntreprise(3, texte); }
bool ModifierAdresse4Entreprise(const std::string& texte) { return ModifierAdresseEntreprise(4, texte); }

// Pupils' and masters' references are not cleared: only companies nothing refers to are deleted.
void SupprimerEntrepriseCourante() { Unite_Entreprises->Supprimer(CM_SUPPRIMER_ENTREPRISE); }

bool SupprimerEntreprise(uint32_t entreprise) {
    return MembresEntreprises::Sur(entreprise, [] {
        SupprimerEntrepriseCourante();
        return true;
    }, false);
}

// The set is indexed from 1 to Nombre. Results are ignored, so one company that cannot be deleted
// does not stop the others.
void SupprimerEntreprisesDuTableau(const LongSet& entreprises) {
    TCrochetTable crochet;
    for (uint32_t i = 1; i <= entreprises.Nombre; ++i) SupprimerEntreprise(entreprises[i]);
}

// Collects the record numbers first and deletes afterwards, so that no company disappears during
// the traversal. The callback is a plain function pointer and cannot capture, hence the set passed
// through the data pointer; returning false keeps the traversal going.
void SupprimerEntreprisesNonUtilisees() {
    LongSet inutilisees;
    LongSetInitialiser(inutilisees);
    EntreprisesParcourir(
        [](void* e) {
            if (EntrepriseEstNonUtilisee()) LongSetAjouter(StockageNumeroRecordCourant(T_Entreprises()), *static_cast<LongSet*>(e));
            return false;
        },
        &inutilisees);
    if (inutilisees.Nombre > 0) SupprimerEntreprisesDuTableau(inutilisees);
    LongSetLiberer(inutilisees);
}

bool EntreprisesParcourir(RappelEntreprise action, void* donnees) {
    return ParcourirNumeros(T_Entreprises(), [&] { return action(donnees); });
}

// Calls the action just for pupils of the current company, whose number is read once before the
// walk. An action that returns true ends the walk and makes the result true.
bool EntrepriseParcourirEleves(RappelEntreprise action, void* donnees) {
    TUniteTable& eleves = UniteEleves();
    if (!T_Entreprises() || !eleves.Table()) return false;
    const uint32_t entreprise = StockageNumeroRecordCourant(T_Entreprises());
    return ParcourirNumeros(eleves.Table(), [&] { return Courant<Eleve>(eleves).Entreprise == entreprise && action(donnees); });
}

bool EntrepriseEstNonUtilisee() {
    if (!T_Entreprises()) return false;
    if (EntrepriseNombreMaitresDeStage() > 0) return false;
    // The callback accepts the first pupil it is given, so a true result means that the company
    // has at least one.
    return !EntrepriseParcourirEleves([](void*) { return true; }, nullptr);
}

bool ExisteEntrepriseNonUtilisee() {
    return EntreprisesParcourir([](void*) { return EntrepriseEstNonUtilisee(); }, nullptr);
}

std::string RecupererRaisonSocialeEntreprise() { return T_Entreprises() ? C_Entreprises().RaisonSociale.Texte() : std::string(); }
std::string RecupererAdresseEntreprise(int ligne) {
    return T_Entreprises() && ligne >= 1 && ligne <= 4 ? C_Entreprises().Adresse[ligne - 1].Texte() : std::string();
}
std::string RecupererAdresse1Entreprise() { return RecupererAdresseEntreprise(1); }
std::string RecupererAdresse2Entreprise() { return RecupererAdresseEntreprise(2); }
std::string RecupererAdresse3Entreprise() { return RecupererAdresseEntreprise(3); }
std::string RecupererAdresse4Entreprise() { return RecupererAdresseEntreprise(4); }
std::string RecupererCodePostalEntreprise() { return T_Entreprises() ? C_Entreprises().CodePostal.Texte() : std::string(); }
std::string RecupererVilleEntreprise() { return T_Entreprises() ? C_Entreprises().Ville.Texte() : std::string(); }
std::string RecupererRaisonSocialeEntrepriseDe(uint32_t e) { return LireDeEntreprises(e, [](Entreprise& r) { return r.RaisonSociale.Texte(); }); }
std::string RecupererAdresse1EntrepriseDe(uint32_t e) { return LireDeEntreprises(e, [](Entreprise& r) { return r.Adresse[0].Texte(); }); }
std::string RecupererAdresse2EntrepriseDe(uint32_t e) { return LireDeEntreprises(e, [](Entreprise& r) { return r.Adresse[1].Texte(); }); }
std::string RecupererAdresse3EntrepriseDe(uint32_t e) { return LireDeEntreprises(e, [](Entreprise& r) { return r.Adresse[2].Texte(); }); }
std::string RecupererAdresse4EntrepriseDe(uint32_t e) { return LireDeEntreprises(e, [](Entreprise& r) { return r.Adresse[3].Texte(); }); }
std::string RecupererCodePostalEntrepriseDe(uint32_t e) { return LireDeEntreprises(e, [](Entreprise& r) { return r.CodePostal.Texte(); }); }
std::string RecupererVilleEntrepriseDe(uint32_t e) { return LireDeEntreprises(e, [](Entreprise& r) { return r.Ville.Texte(); }); }

void LireEntrepriseEleveCourant(std::string& texte) {
    TUniteTable& eleves = UniteEleves();
    // The text is replaced in either case, so a previous pupil's company name does not remain in
    // it.
    texte = eleves.Table() && Courant<Eleve>(eleves).Entreprise ? RecupererRaisonSocialeEntrepriseDe(Courant<Eleve>(eleves).Entreprise) : std::string();
}

void InitialiserEntreprises() {
    ConstruireUnite(Unite_Entreprises, DescriptionEntreprises());
    InitialiserOrdresEntreprise();
}

void FinaliserEntreprises() {
    Unite_Entreprises.reset();
}

} // namespace tvl
