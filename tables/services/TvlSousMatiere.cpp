/*
 * Keeps the table of sub-subjects: its disk form, its index by subject and label, and the
 * creation, search, renaming, walks and deletion built on one table unit. Searches and walks share
 * the table's current record: a search writes its key there, and a successful search or creation
 * leaves its record there for the caller. InitialiserSousMatieres sets the unit up before the rest
 * can work, and FinaliserSousMatieres takes it away. A deletion takes the services of the
 * sub-subject with it.
 */
#include "tables/services/TvlSousMatiere.h"

#include <memory>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/services/CrochetsServices.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexMatiereLibelle = 2;
// Ident 4 bytes, subject 4, then the label as a length byte and 20 characters: 4 + 4 + 21 = 29.
constexpr uint32_t kTailleDisqueSousMatiere = 29;

const TableVoisine& MatieresSousMatiere() { return MatieresVoisines(); }

bool DecoderSousMatiere(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SousMatiere*>(m);
    r.Ident = LireU32(d);
    // The disk holds the subject's Ident, memory its record number; CoderSousMatiere translates
    // the other way.
    r.Matiere = NumeroDepuisIdentLu(MatieresSousMatiere(), LireU32(d + 4));
    r.Libelle.Lire(d + 8);
    return true;
}

void CoderSousMatiere(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const SousMatiere*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(MatieresSousMatiere(), r.Matiere), d + 4);
    r.Libelle.Ecrire(d + 8);
}

// With the subject as first part, the sub-subjects of one subject lie together in label order, and
// a walk can stop once past them. The parts point into the current record, so that is where a
// search takes its key.
void DefinirIndexSousMatiere(TTableStockage* t) {
    const auto& b = EnregistrementCourant<SousMatiere>(t);
    StockageDefinirIndex(t, kIndexMatiereLibelle, 2, true);
    StockageDefinirPartieCle(t, kIndexMatiereLibelle, 1, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexMatiereLibelle, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteSousMatiere;

SousMatiere& C_SousMatiere() { return SousMatiereCourante(); }
uint32_t MatiereCouranteSousMatiere() { return MatieresSousMatiere().NumeroCourant ? MatieresSousMatiere().NumeroCourant() : 0; }
uint32_t NumeroCourantSousMatiere() { return StockageNumeroRecordCourant(UniteSousMatiere->Table()); }

// numeroGarde is 0 for a creation and the record's own number for a renaming, where the search,
// which ignores case, can find the very record being renamed ("oral" to "Oral").
bool LibelleAcceptable(uint32_t matiere, const std::string& libelle, uint32_t numeroGarde) {
    return NomAcceptableServices(UniteSousMatiere->Table(), 20, libelle, numeroGarde,
                                 [&] { return SousMatieresTrouver(matiere, libelle); }, "TvlSousMatiereLibelleVide",
                                 "TvlSousMatiereLibelleExistant");
}

} // namespace

DescriptionTable DescriptionSousMatieres() {
    DescriptionTable d;
    DecrireEnregistrement<SousMatiere>(d);
    d.Tag = ".SSM";
    d.NumeroTable = 17;
    d.EmplacementCompteur = 15;
    d.OctetCommande = 0x18;
    d.TailleDisque = kTailleDisqueSousMatiere;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisqueSousMatiere, DecoderSousMatiere}};
    d.Coder = CoderSousMatiere;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexSousMatiere;
    d.IndexNom = kIndexMatiereLibelle;
    return d;
}

TVL_DEFINIR_UNITE(SousMatiere, SousMatieres, SousMatiereCourante, *UniteSousMatiere)

bool SousMatieresTrouver(uint32_t matiere, const std::string& libelle) {
    // Overwrites the subject and label of the current record, so a caller reads what it still
    // needs from there beforehand.
    C_SousMatiere().Matiere = matiere;
    C_SousMatiere().Libelle.Affecter(libelle);
    return UniteSousMatiere->Chercher(kIndexMatiereLibelle);
}

bool CreerSousMatiere(uint32_t matiere, const std::string& libelle) {
    if (!MatieresSousMatiere().Existe(matiere) || !LibelleAcceptable(matiere, libelle, 0)) return false;
    // Built in a local record, apart from the current one, which the search for the label writes
    // to.
    SousMatiere r;
    SousMatieresInitialiserEnregistrement(r);
    r.Matiere = matiere;
    r.Libelle.Affecter(libelle);
    return UniteSousMatiere->Creer(&r, CM_CREER_SOUSMATIERE);
}

uint32_t SousMatiereTrouverOuCreer(const std::string& libelle) {
    const uint32_t matiere = MatiereCouranteSousMatiere();
    // The creation is tried only when the search fails; either way the record is then current, so
    // one read of the current number serves both.
    return SousMatieresTrouver(matiere, libelle) || CreerSousMatiere(matiere, libelle) ? NumeroCourantSousMatiere() : 0;
}
uint32_t SousMatiereChercherOuCreer(const std::string& libelle) { return SousMatiereTrouverOuCreer(libelle); }

bool SousMatiereModifierLibelle(const std::string& libelle) {
    if (!LibelleAcceptable(C_SousMatiere().Matiere, libelle, NumeroCourantSousMatiere())) return false;
    ShortString<20> valeur;
    valeur.Affecter(libelle);
    return UniteSousMatiere->ModifierChamp(CM_MODIFIER_LIBELLE_SOUSMATIERE, offsetof(SousMatiere, Libelle), &valeur, sizeof valeur);
}

// Labels already present are found and not created again, so a second call in the same language
// adds nothing.
void MatiereCreerSousMatieresParDefaut() {
    TPositionSauvee position(UniteSousMatiere->Table());
    for (const char* cle : {"TvlSousMatiereEcrit", "TvlSousMatiereOral"}) SousMatiereTrouverOuCreer(TraduireCle(cle));
}

bool MatiereParcourirSousMatieres(RappelSousMatieres rappel, void* donnees) {
    const uint32_t matiere = MatiereCouranteSousMatiere();
    // The numbers are collected before any callback runs, so a callback may move the cursor
    // without disturbing the index walk.
    std::vector<uint32_t> numeros;
    UniteSousMatiere->Parcourir(kIndexMatiereLibelle, [&] {
        if (C_SousMatiere().Matiere == matiere) numeros.push_back(NumeroCourantSousMatiere());
        // True ends the walk. For subject 5, records of subjects 3 and 4 are passed over, those of
        // 5 are kept and the first of subject 6 stops it.
        return C_SousMatiere().Matiere > matiere;
    });
    TPositionSauvee position(UniteSousMatiere->Table());
    for (uint32_t numero : numeros)
        if (StockageAllerAuRecord(UniteSousMatiere->Table(), numero) && rappel(donnees)) return true;
    return false;
}

bool SupprimerSousMatiere() {
    // Taken before the deletion starts, since the steps below need the number whatever becomes
    // current meanwhile.
    const uint32_t numero = NumeroCourantSousMatiere();
    if (numero == 0) return false;
    if (SuppressionRefusee(*UniteSousMatiere, numero, "TvlSousMatiereUtilisee")) return false;
    return UniteSousMatiere->Supprimer(CM_SUPPRIMER_SOUSMATIERE, [numero] {
        // Announced first, while the services of the sub-subject still exist.
        UniteSousMatiere->AnnoncerAvantSuppression(numero);
        SupprimerServicesDeLaSousMatiere(numero);
    });
}

namespace {
// Same walk as above for a given subject; empty for subject 0 or when the table is not set up. It
// moves the cursor, so both callers save the position first.
std::vector<uint32_t> SousMatieresDe(uint32_t matiere) {
    std::vector<uint32_t> numeros;
    if (matiere == 0 || !UniteSousMatiere || !UniteSousMatiere->Table()) return numeros;
    UniteSousMatiere->Parcourir(kIndexMatiereLibelle, [&] {
        if (C_SousMatiere().Matiere == matiere) numeros.push_back(NumeroCourantSousMatiere());
        return C_SousMatiere().Matiere > matiere;
    });
    return numeros;
}
} // namespace

bool MatiereASousMatiereAvecServices(uint32_t matiere) {
    if (!UniteSousMatiere || !UniteSousMatiere->Table()) return false;
    TPositionSauvee position(UniteSousMatiere->Table());
    // The services are walked for the current sub-subject, hence the move to each record. The
    // callback answers true at once, so the walk returns true as soon as one service is met.
    for (uint32_t numero : SousMatieresDe(matiere))
        if (StockageAllerAuRecord(UniteSousMatiere->Table(), numero) && SousMatiereParcourirServices([](void*) { return true; }, nullptr))
            return true;
    return false;
}

void SupprimerSousMatieresDeLaMatiere(uint32_t matiere) {
    if (!UniteSousMatiere || !UniteSousMatiere->Table()) return;
    TPositionSauvee position(UniteSousMatiere->Table());
    // The list is complete before the first deletion, so removing records cannot upset the index
    // walk; a number that can no longer be reached is skipped.
    for (uint32_t numero : SousMatieresDe(matiere)) {
        if (!StockageAllerAuRecord(UniteSousMatiere->Table(), numero)) continue;
        UniteSousMatiere->Supprimer(CM_SUPPRIMER_SOUSMATIERE, [numero] {
            UniteSousMatiere->AnnoncerAvantSuppression(numero);
            SupprimerServicesDeLaSousMatiere(numero);
        });
    }
}

void InitialiserSousMatieres() {
    UniteSousMatiere = std::make_unique<TUniteTable>(DescriptionSousMatieres());
    UniteSousMatiere->Initialiser();
}

void FinaliserSousMatieres() { UniteSousMatiere.reset(); }

} // namespace tvl
