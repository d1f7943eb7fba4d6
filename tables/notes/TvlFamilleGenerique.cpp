/*
 * Keeps families of generic appreciations, each with a category, a name and an owner: 0 for a
 * common family, otherwise a teacher's record number or a mark for a foreign owner. On disk the
 * owner is a teacher's ident, so decoding and coding translate it through the teachers' table,
 * which has to be loaded first for owners to be recognised. A decoded record goes to one insertion
 * routine, which chooses between a partial load, a full load and a teacher's file. Searches and
 * creations leave the family they found or made current, and the code after them relies on it.
 */
#include "tables/notes/TvlFamilleGenerique.h"

#include <memory>

#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

namespace {

constexpr uint32_t kTailleDisqueFamilleGenerique = 64;
constexpr uint32_t kTailleAvant6FamilleGenerique = 60;

std::unique_ptr<TUniteTable> UniteFamilleGenerique;
// The link to the teachers' table, set at initialisation and used both ways: ident to record
// number when reading, record number to ident when writing.
TableVoisine ProfesseursFamilleGenerique;

TTableStockage* T_FamilleGenerique() { return UniteFamilleGenerique->Table(); }
FamilleGenerique& C_FamilleGenerique() { return Courant<FamilleGenerique>(*UniteFamilleGenerique); }

bool DecoderFamilleGenerique(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<FamilleGenerique*>(m);
    r.Ident = LireU32(d);
    // Brought down to 0 or 1 because the flag is a key part compared as a byte: another non-zero
    // value would count as a different key.
    r.Supprime = d[4] != 0;
    r.Categorie = d[5];
    r.Nom.Lire(d + 6);
    // The name starts at 6 and the owner at 60. The owner kept in memory is a record number, which
    // has a meaning in this loaded base alone, hence the translation.
    r.Proprietaire = ProprietaireGeneriqueLu(LireU32(d + 60), kNumeroTableFamillesGeneriques);
    return true;
}

// Before 6.0.0.0 no record carried a deletion.
bool DecoderAvant6FamilleGenerique(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<FamilleGenerique*>(m);
    r.Ident = LireU32(d);
    r.Supprime = 0;
    r.Categorie = d[4];
    r.Nom.Lire(d + 5);
    r.Proprietaire = ProprietaireGeneriqueLu(LireU32(d + 56), kNumeroTableFamillesGeneriques);
    return true;
}

void CoderFamilleGenerique(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const FamilleGenerique*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Supprime;
    d[5] = r.Categorie;
    r.Nom.Ecrire(d + 6);
    EcrireU32(IdentProprietaireGenerique(r.Proprietaire), d + 60);
}

// Uniqueness covers the four parts together: the same name may exist in two categories, for two
// owners, or once deleted and once live.
void DefinirIndexFamilleGenerique(TTableStockage* t) {
    const auto& b = EnregistrementCourant<FamilleGenerique>(t);
    StockageDefinirIndex(t, kIndexNomFamilleGenerique, 4, true);
    StockageDefinirPartieCle(t, kIndexNomFamilleGenerique, 1, &b.Supprime, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexNomFamilleGenerique, 2, &b.Categorie, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexNomFamilleGenerique, 3, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexNomFamilleGenerique, 4, &b.Proprietaire, 4, ComparerCardinal);
}

bool ChercherCleFamilleGenerique(const FamilleGenerique& cle) {
    C_FamilleGenerique() = cle;
    // Searches among live families even when the key comes from a deleted record. The insertion of
    // a teacher's file depends on this: a deletion read there must find the live family it applies
    // to.
    C_FamilleGenerique().Supprime = 0;
    return UniteFamilleGenerique->Chercher(kIndexNomFamilleGenerique);
}

// A record of the base file, of a partial load, or of a teacher's file read back.
void InsererLuFamilleGenerique(void* m, uint32_t identFichier) {
    // A copy, because the searches and creations below change the current record, and the values
    // read must outlast them.
    const auto lue = *static_cast<const FamilleGenerique*>(m);
    if (FichierBaseDonnees.EstTableSelectionnee(kNumeroTableFamillesGeneriques)) {
        // In a partial load the family is created anew instead of being added with the ident read.
        // One whose owner is foreign is left out.
        if (lue.Proprietaire != kProprietaireEtranger) CreerFamilleGenerique(lue.Categorie, lue.Nom.Texte(), lue.Proprietaire);
        return;
    }
    if (!ModeTransfert) {
        // In a full load the record is added as read, with its own ident and its deletion flag,
        // and with no search for a duplicate.
        C_FamilleGenerique() = lue;
        StockageAjouterRecord(T_FamilleGenerique());
        VerifierChargementBase(".FGN");
        return;
    }
    // From here on a teacher's file is merged into the base. The search has made the base's family
    // current, so both the deletion and the ident below concern that family. If the file's ident
    // is 12 and the base's is 40, the pair 12 and 40 is recorded.
    if (ChercherCleFamilleGenerique(lue)) {
        if (lue.Supprime) {
            SupprimerFamilleGenerique();
            return;
        }
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableFamillesGeneriques, identFichier, C_FamilleGenerique().Ident);
        return;
    }
    // a family the teacher deleted and the base never had stays deleted
    if (lue.Supprime) return;
    // a common family of the file becomes the teacher's: read back again, it is found as his
    const uint32_t proprietaire = lue.Proprietaire ? lue.Proprietaire : ProfesseurConnecte;
    // The search runs when the creation is refused, as happens when the teacher already has this
    // family from an earlier reading. Either way the family is current afterwards, and its ident
    // is the one to record.
    if (CreerFamilleGenerique(lue.Categorie, lue.Nom.Texte(), proprietaire) ||
        FamilleGeneriqueTrouver(lue.Categorie, lue.Nom.Texte(), proprietaire))
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableFamillesGeneriques, identFichier, C_FamilleGenerique().Ident);
}

// A teacher's own families are never brought over from another base.
bool IgnorerALImportFamilleGenerique(const void* lu) { return static_cast<const FamilleGenerique*>(lu)->Proprietaire != 0; }

} // namespace

// Turns an owner's ident from disk into a record number. With teachers loaded in a full load, an
// ident none of them has, say 57, gives 0 and the family becomes common; in a partial load the
// same ident gives the foreign mark.
uint32_t ProprietaireGeneriqueLu(uint32_t ident, int numeroTable) {
    if (ident == 0) return 0;
    if (const uint32_t numero = NumeroDepuisIdentLu(ProfesseursFamilleGenerique, ident)) return numero;
    // Another base's teachers are neither read with its bank nor brought over: a record that names
    // one stays owned, so that it is left out, rather than taken for a common one.
    const bool sansProfesseurs = !UniteProfesseurs().Table() || UniteProfesseurs().Compter() == 0;
    // The first test makes the mark survive a save: IdentProprietaireGenerique writes it as this
    // reserved ident, and it is read back as foreign.
    if (ident == kIdentProprietaireEtranger || sansProfesseurs || FichierBaseDonnees.EstTableSelectionnee(numeroTable))
        return kProprietaireEtranger;
    return 0;
}

// The plain translation: an unknown teacher gives 0, with no foreign mark to tell it from an
// absent one.
uint32_t ProfesseurGeneriqueLu(uint32_t ident) { return NumeroDepuisIdentLu(ProfesseursFamilleGenerique, ident); }

// The foreign mark is no teacher's record number, so it has to be caught before the lookup in the
// teachers' table.
uint32_t IdentProprietaireGenerique(uint32_t professeur) {
    return professeur == kProprietaireEtranger ? kIdentProprietaireEtranger : IdentPourDisque(ProfesseursFamilleGenerique, professeur);
}

// These numbers are the category byte stored on disk, so changing their order would change the
// meaning of existing families. From 11 on the label is empty.
std::string LibelleCategorieGenerique(uint8_t categorie) {
    switch (categorie) {
    case 0: return TraduireCle("EcnAppreciationGeneriqueComportement");
    case 1: return TraduireCle("EcnAppreciationGeneriqueProgression");
    case 2: return TraduireCle("EcnAppreciationGeneriqueConseil");
    case 3: return TraduireCle("EcnAppreciationGeneriqueAssiduite");
    case 4: return TraduireCle("EcnAppreciationGeneriqueAutonomie");
    case 5: return TraduireCle("EcnAppreciationGeneriqueGlobale");
    case 6: return TraduireCle("EcnAppreciationGeneriqueCommentaireA");
    case 7: return TraduireCle("EcnAppreciationGeneriqueCommentaireB");
    case 8: return TraduireCle("EcnAppreciationGeneriqueCommentaireC");
    case 9: return TraduireCle("EcnAppreciationGeneriqueCPE");
    case 10: return TraduireCle("EcnAppreciationGeneriqueAnnuelle");
    default: return {};
    }
}

DescriptionTable DescriptionFamillesGeneriques() {
    DescriptionTable d;
    DecrireEnregistrement<FamilleGenerique>(d);
    d.Tag = ".FGN";
    d.NumeroTable = kNumeroTableFamillesGeneriques;
    d.EmplacementCompteur = 104;
    d.OctetCommande = 0x68;
    d.TailleDisque = kTailleDisqueFamilleGenerique;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAvant6FamilleGenerique, DecoderAvant6FamilleGenerique}, {{6, 0, 0, 0}, kTailleDisqueFamilleGenerique, DecoderFamilleGenerique}};
    d.Coder = CoderFamilleGenerique;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexFamilleGenerique;
    d.InsererLu = InsererLuFamilleGenerique;
    return d;
}

TVL_DEFINIR_UNITE(FamilleGenerique, FamillesGeneriques, FamilleGeneriqueCourante, *UniteFamilleGenerique)

uint32_t FamillesGeneriquesNombre() { return UniteFamilleGenerique->Compter(); }
bool FamilleGeneriqueTrouverParIdent(uint32_t ident) { return UniteFamilleGenerique->TrouverParIdent(ident); }

bool FamilleGeneriqueTrouver(uint8_t categorie, const std::string& nom, uint32_t proprietaire) {
    if (!T_FamilleGenerique()) return false;
    FamilleGenerique cle;
    // Sets up the fields that are not given here before the three known ones are filled in. The
    // search then replaces the current record, whether or not it succeeds.
    UniteFamilleGenerique->InitialiserEnregistrement(&cle);
    cle.Categorie = categorie;
    cle.Nom.Affecter(nom);
    cle.Proprietaire = proprietaire;
    return ChercherCleFamilleGenerique(cle);
}

bool CreerFamilleGenerique(uint8_t categorie, const std::string& nom, uint32_t proprietaire) {
    FamilleGenerique r;
    UniteFamilleGenerique->InitialiserEnregistrement(&r);
    r.Proprietaire = proprietaire;
    r.Categorie = categorie;
    r.Nom.Affecter(nom);
    return UniteFamilleGenerique->Creer(&r, CM_CREER_FAMILLE_GENERIQUE);
}

bool ModifierFamilleGenerique(const FamilleGenerique& r) { return UniteFamilleGenerique->Modifier(&r, CM_MODIFIER_FAMILLE_GENERIQUE); }

bool ModifierNomFamilleGenerique(const std::string& nom) {
    return ModifierTexteCourant<50>(*UniteFamilleGenerique, CM_MODIFIER_NOM_FAMILLE_GENERIQUE, offsetof(FamilleGenerique, Nom), nom);
}

void SupprimerFamilleGenerique() {
    if (FamilleGeneriqueNonSupprimable()) return;
    // The step passed along removes the family's appreciations. It takes the number of the current
    // family when it runs, not one captured beforehand, so the cursor must still be on the family
    // being deleted.
    UniteFamilleGenerique->Supprimer(CM_SUPPRIMER_FAMILLE_GENERIQUE, [] { AppreciationsGeneriquesSupprimerFamille(NumeroCourant(*UniteFamilleGenerique)); });
}

// Deletion is refused to no family, even one that has appreciations, since they go with it. A
// caller that wants to know about them first can ask FamilleGeneriqueContientAppreciations.
bool FamilleGeneriqueNonSupprimable() { return false; }

bool FamilleGeneriqueContientAppreciations() {
    const uint32_t famille = NumeroCourant(*UniteFamilleGenerique);
    // Without a current family the number is 0 and the answer is false, with nothing counted.
    return famille != 0 && AppreciationsGeneriquesCompterFamille(famille) > 0;
}

// Adds to the set without emptying it first. For teacher 12, families owned by 0 and 12 are taken
// and one owned by 15 is not; with 0, common families alone are taken.
void FamillesGeneriquesVisibles(uint32_t professeur, LongSet& idents) {
    if (!T_FamilleGenerique()) return;
    ParcourirIndex(*UniteFamilleGenerique, 1, [&] {
        if (C_FamilleGenerique().Proprietaire == 0 || C_FamilleGenerique().Proprietaire == professeur) LongSetAjouter(C_FamilleGenerique().Ident, idents);
        // Keeps the walk going to the end, as no single family settles the result.
        return false;
    });
}

bool FamillesGeneriquesParcourir(RappelFamilleGenerique rappel, void* donnees) {
    return T_FamilleGenerique() && ParcourirIndex(*UniteFamilleGenerique, 0, rappel, donnees);
}

void InitialiserFamillesGeneriques() {
    // The unit has to exist before the import declaration at the end, which is attached to it.
    ConstruireUnite(UniteFamilleGenerique, DescriptionFamillesGeneriques());
    ProfesseursFamilleGenerique = VoisineParTag(".PRO");
    DeclarationImport import;
    import.IndexCle = kIndexNomFamilleGenerique;
    import.Ignorer = IgnorerALImportFamilleGenerique;
    import.CommandeCreation = CM_CREER_FAMILLE_GENERIQUE;
    import.CommandeModification = CM_MODIFIER_FAMILLE_GENERIQUE;
    DeclarerImport(*UniteFamilleGenerique, import);
}

void FinaliserFamillesGeneriques() {
    // Undoes the initialisation in reverse: the import declaration is withdrawn while the unit it
    // refers to still exists. The test allows a call when no unit was built.
    if (UniteFamilleGenerique) RetirerImport(*UniteFamilleGenerique);
    ProfesseursFamilleGenerique = {};
    UniteFamilleGenerique.reset();
}

} // namespace tvl
