/*
 * Holds the bank of reusable appraisal texts in one table unit: decodes and encodes its disk
 * records, and creates, changes, deletes, counts and walks them. On disk a text names its family
 * and owner by ident, in memory by record number, so reading and writing translate through the
 * neighbour table kept in Familles. Searches go through the unit's current buffer: the key is
 * written there, then the index on flag, family, owner and text is consulted.
 * InitialiserAppreciationsGeneriques has to run first, because the other functions work on the
 * unit it builds.
 */
#include "tables/notes/TvlAppreciationGenerique.h"

#include <memory>

#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlFamilleGenerique.h"

namespace tvl {

namespace {

// Ident 4, flag with its filler 4, family 4, text 256 (length byte and 255 characters), owner 4:
// 272 bytes. The earlier layout has no flag word, hence 268 and every later offset lower by 4.
constexpr uint32_t kTailleDisqueAppreciationGenerique = 272;
constexpr uint32_t kTailleAvant6AppreciationGenerique = 268;

std::unique_ptr<TUniteTable> UniteAppreciationGenerique;
TableVoisine Familles;

// Needs the unit to exist; the null tests made on the result concern the table inside it.
TTableStockage* T_AppreciationGenerique() { return UniteAppreciationGenerique->Table(); }
AppreciationGenerique& C_AppreciationGenerique() { return Courant<AppreciationGenerique>(*UniteAppreciationGenerique); }

// The family's ident becomes a record number here, so the family table must already be filled;
// InsererLuAppreciationGenerique treats a family of 0 as not found. Any nonzero flag byte is
// brought to 1.
bool DecoderAppreciationGenerique(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<AppreciationGenerique*>(m);
    r.Ident = LireU32(d);
    r.Supprime = d[4] != 0;
    r.Famille = NumeroDepuisIdentLu(Familles, LireU32(d + 8));
    r.Texte.Lire(d + 12);
    r.Proprietaire = ProprietaireGeneriqueLu(LireU32(d + 268), kNumeroTableAppreciationsGeneriques);
    return true;
}

bool DecoderAvant6AppreciationGenerique(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<AppreciationGenerique*>(m);
    r.Ident = LireU32(d);
    // This layout cannot carry a deletion, so its texts are all live.
    r.Supprime = 0;
    r.Famille = NumeroDepuisIdentLu(Familles, LireU32(d + 4));
    r.Texte.Lire(d + 8);
    r.Proprietaire = ProprietaireGeneriqueLu(LireU32(d + 264), kNumeroTableAppreciationsGeneriques);
    return true;
}

void CoderAppreciationGenerique(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const AppreciationGenerique*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Supprime;
    EcrireU32(IdentPourDisque(Familles, r.Famille), d + 8);
    r.Texte.Ecrire(d + 12);
    EcrireU32(IdentProprietaireGenerique(r.Proprietaire), d + 268);
}

// The key parts point into the table's current buffer, which is why a search is prepared by
// filling that buffer. With flag, family and owner ahead of the text, the texts of one family and
// owner lie side by side, and ParcourirFamilleProprietaire relies on it.
void DefinirIndexAppreciationGenerique(TTableStockage* t) {
    const auto& b = EnregistrementCourant<AppreciationGenerique>(t);
    StockageDefinirIndex(t, kIndexTexteAppreciationGenerique, 4, true);
    StockageDefinirPartieCle(t, kIndexTexteAppreciationGenerique, 1, &b.Supprime, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexTexteAppreciationGenerique, 2, &b.Famille, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexTexteAppreciationGenerique, 3, &b.Proprietaire, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexTexteAppreciationGenerique, 4, &b.Texte, sizeof b.Texte, ComparerChaineCourte);
}

bool ChercherCleAppreciationGenerique(const AppreciationGenerique& cle) {
    C_AppreciationGenerique() = cle;
    // A deletion mark read from a file has the flag at 1; put back to 0, its key finds the live
    // text that it is meant to delete.
    C_AppreciationGenerique().Supprime = 0;
    return UniteAppreciationGenerique->Chercher(kIndexTexteAppreciationGenerique);
}

void InsererLuAppreciationGenerique(void* m, uint32_t identFichier) {
    // Copied first, because the searches and creations below overwrite the current buffer.
    const auto lue = *static_cast<const AppreciationGenerique*>(m);
    // Table chosen for a selective import: the text is created as a new one, unless its owner is
    // foreign or its family is unknown here.
    if (FichierBaseDonnees.EstTableSelectionnee(kNumeroTableAppreciationsGeneriques)) {
        if (lue.Proprietaire != kProprietaireEtranger && lue.Famille != 0)
            CreerAppreciationGenerique(lue.Famille, lue.Texte.Texte(), lue.Proprietaire);
        return;
    }
    // Ordinary load: the record goes in as read, deletion marks included.
    if (!ModeTransfert) {
        C_AppreciationGenerique() = lue;
        StockageAjouterRecord(T_AppreciationGenerique());
        VerifierChargementBase(".AGN");
        return;
    }
    // Merge: a text already held is either deleted, if the file marks it so, or linked to the
    // file's ident so that references to that ident can be translated.
    if (ChercherCleAppreciationGenerique(lue)) {
        if (lue.Supprime) {
            SupprimerAppreciationGenerique();
            return;
        }
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableAppreciationsGeneriques, identFichier, C_AppreciationGenerique().Ident);
        return;
    }
    // A teacher's file brings back only the teacher's own texts; one of a family the base does not
    // hold, or one the teacher deleted, is not created.
    if (lue.Supprime || lue.Proprietaire == 0 || lue.Famille == 0) return;
    // The link is recorded only after a successful creation, when the current record is the new
    // text and its Ident is the right one to pair.
    if (CreerAppreciationGenerique(lue.Famille, lue.Texte.Texte(), lue.Proprietaire))
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableAppreciationsGeneriques, identFichier, C_AppreciationGenerique().Ident);
}

// From another base: only common texts of a family that came over.
bool IgnorerALImportAppreciationGenerique(const void* lu) {
    const auto& r = *static_cast<const AppreciationGenerique*>(lu);
    return r.Proprietaire != 0 || r.Famille == 0;
}

// Walks the live texts of one family and owner. The key has only those two fields set, so the walk
// enters the index at the head of their range and stops at the first entry outside it: for family
// 4 and owner 0, a text of owner 7 ends it.
template <class Action>
void ParcourirFamilleProprietaire(uint32_t famille, uint32_t proprietaire, Action&& action) {
    if (!T_AppreciationGenerique()) return;
    AppreciationGenerique cle;
    UniteAppreciationGenerique->InitialiserEnregistrement(&cle);
    cle.Famille = famille;
    cle.Proprietaire = proprietaire;
    C_AppreciationGenerique() = cle;
    ParcourirIndex(
        T_AppreciationGenerique(), kIndexTexteAppreciationGenerique, true, false,
        [&] { return C_AppreciationGenerique().Supprime == 0 && C_AppreciationGenerique().Famille == famille && C_AppreciationGenerique().Proprietaire == proprietaire; }, [] { return true; },
        [&] {
            action();
            // False means go on to the next text.
            return false;
        });
}

} // namespace

DescriptionTable DescriptionAppreciationsGeneriques() {
    DescriptionTable d;
    DecrireEnregistrement<AppreciationGenerique>(d);
    d.Tag = ".AGN";
    d.NumeroTable = kNumeroTableAppreciationsGeneriques;
    d.EmplacementCompteur = 105;
    // The same byte appears in the CM_ commands of this table, as in 0x80690100.
    d.OctetCommande = 0x69;
    d.TailleDisque = kTailleDisqueAppreciationGenerique;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAvant6AppreciationGenerique, DecoderAvant6AppreciationGenerique}, {{6, 0, 0, 0}, kTailleDisqueAppreciationGenerique, DecoderAppreciationGenerique}};
    d.Coder = CoderAppreciationGenerique;
    // Numbers 0 to 2; only index 2 is defined by this unit, and index 1 gives the ident order used
    // by the walks.
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexAppreciationGenerique;
    d.InsererLu = InsererLuAppreciationGenerique;
    return d;
}

TVL_DEFINIR_UNITE(AppreciationGenerique, AppreciationsGeneriques, AppreciationGeneriqueCourante, *UniteAppreciationGenerique)

uint32_t AppreciationsGeneriquesNombre() { return UniteAppreciationGenerique->Compter(); }

bool CreerAppreciationGenerique(uint32_t famille, const std::string& texte, uint32_t proprietaire) {
    AppreciationGenerique r;
    UniteAppreciationGenerique->InitialiserEnregistrement(&r);
    r.Famille = famille;
    r.Texte.Affecter(texte);
    r.Proprietaire = proprietaire;
    return UniteAppreciationGenerique->Creer(&r, CM_CREER_APPRECIATION_GENERIQUE);
}

bool ModifierAppreciationGenerique(const AppreciationGenerique& r) {
    return UniteAppreciationGenerique->Modifier(&r, CM_MODIFIER_APPRECIATION_GENERIQUE);
}

bool ModifierLibelleAppreciationGenerique(const std::string& texte) {
    return ModifierTexteCourant<255>(*UniteAppreciationGenerique, CM_MODIFIER_LIBELLE_APPRECIATION_GENERIQUE, offsetof(AppreciationGenerique, Texte),
                                     texte);
}

// Deletes the current text. AppreciationGeneriqueNonSupprimable is the one place to add a refusal,
// and the family deletion and the merge would both follow it.
void SupprimerAppreciationGenerique() {
    if (AppreciationGeneriqueNonSupprimable()) return;
    UniteAppreciationGenerique->Supprimer(CM_SUPPRIMER_APPRECIATION_GENERIQUE);
}

bool AppreciationGeneriqueNonSupprimable() { return false; }

void AppreciationsGeneriquesSupprimerFamille(uint32_t famille) {
    // Family 0 is what a text holds when its family was not found, so it is refused here rather
    // than taken as a family to empty.
    if (famille == 0 || !T_AppreciationGenerique()) return;
    ParcourirNumeros(T_AppreciationGenerique(), [&] {
        if (C_AppreciationGenerique().Famille == famille) SupprimerAppreciationGenerique();
        return false;
    });
}

// Counts every owner's texts and also those flagged as deleted, whereas the count by family and
// owner takes live ones only.
uint32_t AppreciationsGeneriquesCompterFamille(uint32_t famille) {
    uint32_t n = 0;
    if (famille == 0 || !T_AppreciationGenerique()) return 0;
    ParcourirNumeros(T_AppreciationGenerique(), [&] {
        if (C_AppreciationGenerique().Famille == famille) ++n;
        return false;
    });
    return n;
}

uint32_t AppreciationsGeneriquesCompterFamilleProprietaire(uint32_t famille, uint32_t proprietaire) {
    uint32_t n = 0;
    ParcourirFamilleProprietaire(famille, proprietaire, [&] { ++n; });
    return n;
}

bool AppreciationsGeneriquesAllerAuPremier(uint32_t famille, uint32_t proprietaire) {
    if (!T_AppreciationGenerique()) return false;
    const uint32_t avant = StockageNumeroRecordCourant(T_AppreciationGenerique());
    AppreciationGenerique cle;
    UniteAppreciationGenerique->InitialiserEnregistrement(&cle);
    cle.Famille = famille;
    cle.Proprietaire = proprietaire;
    C_AppreciationGenerique() = cle;
    // The key is not expected to match exactly: what matters is where the search lands, and the
    // three fields tested next tell whether that entry belongs to the family and owner.
    StockageChercherCle(T_AppreciationGenerique(), kIndexTexteAppreciationGenerique);
    if (StockageStatut > 0 && C_AppreciationGenerique().Supprime == 0 && C_AppreciationGenerique().Famille == famille && C_AppreciationGenerique().Proprietaire == proprietaire) return true;
    // none: the cursor stays where it was
    if (avant != 0) StockageAllerAuRecord(T_AppreciationGenerique(), avant);
    return false;
}

// Adds to the set without emptying it. With professeur 0 only the common texts qualify.
void AppreciationsGeneriquesVisibles(uint32_t professeur, LongSet& idents) {
    if (!T_AppreciationGenerique()) return;
    ParcourirIndex(*UniteAppreciationGenerique, 1, [&] {
        if (C_AppreciationGenerique().Proprietaire == 0 || C_AppreciationGenerique().Proprietaire == professeur) LongSetAjouter(C_AppreciationGenerique().Ident, idents);
        return false;
    });
}

bool AppreciationsGeneriquesParcourir(RappelAppreciationGenerique rappel, void* donnees) {
    return ParcourirIndex(
        T_AppreciationGenerique(), 1, false, false, [] { return true; }, [] { return true; }, [&] { return rappel(donnees); });
}

void InitialiserAppreciationsGeneriques() {
    ConstruireUnite(UniteAppreciationGenerique, DescriptionAppreciationsGeneriques());
    Familles = VoisineParTag(".FGN");
    // An import recognises a text by flag, family, owner and text rather than by ident, as idents
    // differ between bases.
    DeclarationImport import;
    import.IndexCle = kIndexTexteAppreciationGenerique;
    import.Ignorer = IgnorerALImportAppreciationGenerique;
    import.CommandeCreation = CM_CREER_APPRECIATION_GENERIQUE;
    import.CommandeModification = CM_MODIFIER_APPRECIATION_GENERIQUE;
    DeclarerImport(*UniteAppreciationGenerique, import);
}

void FinaliserAppreciationsGeneriques() {
    // The import declaration refers to the unit, so it is withdrawn before the unit is destroyed.
    // The test lets this run when nothing was built.
    if (UniteAppreciationGenerique) RetirerImport(*UniteAppreciationGenerique);
    Familles = {};
    UniteAppreciationGenerique.reset();
}

} // namespace tvl
