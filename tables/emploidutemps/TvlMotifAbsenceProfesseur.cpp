/*
 * Keeps the table of reasons for teachers' absences, found by record number or by a label that is
 * unique in the whole table. The description gives the unit the disk codec and the label index,
 * and creation and deletion go through that unit under their command numbers. Screens can read a
 * reason by its number as a detached preview, while the search, the walk and the genre text
 * without argument work on the current record. The unit exists only between the start-up and
 * closing routines.
 */
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"

namespace tvl {

namespace {

constexpr int kNumeroTableMotifAbsenceProfesseur = 143;
// Table numbers and counter slots are separate series: 143 is the table here, but the counter slot
// of the work models.
constexpr int kEmplacementCompteurMotifAbsenceProfesseur = 138;
constexpr uint32_t kIndexCleMotifAbsenceProfesseur = 2, kIndexLibelleMotifAbsenceProfesseur = 3;

std::unique_ptr<TUniteTable> UniteMotifAbsenceProfesseur;

TTableStockage* T_MotifAbsenceProfesseur() { return UniteMotifAbsenceProfesseur ? UniteMotifAbsenceProfesseur->Table() : nullptr; }
MotifAbsenceProfesseur& C_MotifAbsenceProfesseur() { return Courant<MotifAbsenceProfesseur>(*UniteMotifAbsenceProfesseur); }

bool DecoderMotifAbsenceProfesseur(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<MotifAbsenceProfesseur*>(m);
    r.Ident = LireU32(d);
    r.Couleur = LireU32(d + 4);
    r.Genre = d[8];
    // The label takes 26 bytes from offset 9 and ends at 34, leaving byte 35 of the 36 unused; the
    // clearing in the encoder sets it to zero.
    r.Libelle.Lire(d + 9);
    return true;
}

void CoderMotifAbsenceProfesseur(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MotifAbsenceProfesseur*>(m);
    std::memset(d, 0, kTailleMotifAbsenceProfesseur);
    EcrireU32(r.Ident, d);
    EcrireU32(r.Couleur, d + 4);
    d[8] = r.Genre;
    r.Libelle.Ecrire(d + 9);
}

void DefinirIndexMotifAbsenceProfesseur(TTableStockage* t) {
    const auto& b = EnregistrementCourant<MotifAbsenceProfesseur>(t);
    // One key part and no owner, so a label can serve only once, whatever its genre or colour.
    StockageDefinirIndex(t, kIndexLibelleMotifAbsenceProfesseur, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleMotifAbsenceProfesseur, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

} // namespace

DescriptionTable DescriptionMotifsAbsenceProfesseur() {
    DescriptionTable d;
    DecrireEnregistrement<MotifAbsenceProfesseur>(d);
    d.Tag = ".MAP";
    d.NumeroTable = kNumeroTableMotifAbsenceProfesseur;
    d.EmplacementCompteur = kEmplacementCompteurMotifAbsenceProfesseur;
    // Matches the second byte of this table's commands, as in 0x80980100.
    d.OctetCommande = 0x98;
    d.TailleDisque = kTailleMotifAbsenceProfesseur;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleMotifAbsenceProfesseur, DecoderMotifAbsenceProfesseur}};
    d.Coder = CoderMotifAbsenceProfesseur;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexMotifAbsenceProfesseur;
    d.IndexCleFichier = kIndexCleMotifAbsenceProfesseur;
    // The label index doubles as the table's index by name.
    d.IndexNom = kIndexLibelleMotifAbsenceProfesseur;
    return d;
}

TVL_DEFINIR_UNITE(MotifAbsenceProfesseur, MotifsAbsenceProfesseur, MotifAbsenceProfesseurCourant, *UniteMotifAbsenceProfesseur)

uint32_t MotifsAbsenceProfesseurNombre() { return T_MotifAbsenceProfesseur() ? UniteMotifAbsenceProfesseur->Compter() : 0; }
// Counts the disk size, not the memory size: 10 reasons give 360 bytes, not 400.
uint32_t MotifsAbsenceProfesseurTailleFichier() { return MotifsAbsenceProfesseurNombre() * kTailleMotifAbsenceProfesseur; }

bool CreerMotifAbsenceProfesseur(const std::string& libelle, uint32_t couleur, uint8_t genre) {
    if (!T_MotifAbsenceProfesseur()) return false;
    MotifAbsenceProfesseur r;
    // Leaves the file key, the identifier and the reserved byte at zero before the three given
    // values are set.
    std::memset(&r, 0, sizeof r);
    r.Couleur = couleur;
    r.Genre = genre;
    r.Libelle.Affecter(libelle);
    return UniteMotifAbsenceProfesseur->Creer(&r, CM_CREER_MOTIF_ABSENCE_PROFESSEUR);
}

void SupprimerMotifAbsenceProfesseur() {
    if (T_MotifAbsenceProfesseur()) UniteMotifAbsenceProfesseur->Supprimer(CM_SUPPRIMER_MOTIF_ABSENCE_PROFESSEUR);
}

bool MotifsAbsenceProfesseurTrouverParLibelle(const std::string& libelle) {
    if (!T_MotifAbsenceProfesseur()) return false;
    // The label index reads its key from the current record, so the label sought overwrites the
    // one there; being cut to 25 like the stored ones, a longer wording still finds its reason.
    C_MotifAbsenceProfesseur().Libelle.Affecter(libelle);
    return UniteMotifAbsenceProfesseur->Chercher(kIndexLibelleMotifAbsenceProfesseur);
}

bool ParcourirMotifsAbsenceProfesseur(RappelMotifAbsenceProfesseur rappel, void* donnees) {
    return ParcourirNumeros(T_MotifAbsenceProfesseur(), [&] { return rappel(donnees); });
}

std::optional<ApercuMotifAbsenceProfesseur> ApercuMotifAbsenceProfesseurDe(uint32_t numero) {
    if (!UniteMotifAbsenceProfesseur) return std::nullopt;
    // Reads by the number given, not through the current record, so the caller need not place the
    // cursor first.
    const std::optional<MotifAbsenceProfesseur> r = LireEnregistrement<MotifAbsenceProfesseur>(*UniteMotifAbsenceProfesseur, numero);
    if (!r) return std::nullopt;
    // The preview holds its own text and stays valid after the record changes or goes.
    return ApercuMotifAbsenceProfesseur{r->Libelle.Texte(), r->Couleur, r->Genre};
}

std::string LibelleGenreMotifAbsence(uint8_t genre) {
    // Anything other than the personal genre gets the administrative text, so an unexpected value
    // such as 7 still shows a wording.
    return TraduireCle(genre == kGenreMotifPersonnel ? "TvlMotifAbsenceProfesseurPerso" : "TvlMotifAbsenceProfesseurAdm");
}

std::string LibelleGenreMotifAbsence() {
    // Without a table there is no record to read, and the administrative genre stands in.
    return LibelleGenreMotifAbsence(T_MotifAbsenceProfesseur() ? C_MotifAbsenceProfesseur().Genre : kGenreMotifAdministratif);
}

void InitialiserMotifsAbsenceProfesseur() {
    ConstruireUnite(UniteMotifAbsenceProfesseur, DescriptionMotifsAbsenceProfesseur());
}

void FinaliserMotifsAbsenceProfesseur() {
    UniteMotifAbsenceProfesseur.reset();
}

} // namespace tvl
