/*
 * Holds the tree of web publication options in one table: a record is a step (parent ident, name,
 * index) carrying a typed value kept as text, a rank and a published flag. A declaration pass
 * creates or refreshes the nodes, leaves alone what a user has changed, and notes the idents it
 * met so that the purge can delete the rest. Readers and writers find a node through the table's
 * single cursor, which they mostly save and restore around the search. The tab functions at the
 * end walk the same tree to show or hide the tabs of a space, with changes reaching both the
 * sub-tabs and the parents.
 */
#include "tables/web/TvlPublicationSurInternet.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EcritureFusionnee.h"
#include "tables/EtatBase.h"
#include "tables/FichierBasePourTables.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

namespace {

// Numbers 3 to 5 are the unit's own indexes. Number 2 is the file key named in the description,
// and DefinirIndexOptionsPublication sets up neither 1 nor 2.
constexpr uint32_t kIndexEtapeOptions = 3;   // Pere, Nom, Indice: a path step, unique
constexpr uint32_t kIndexEnfantsOptions = 4; // Pere, Nom, Rang, Indice: the order of the children
constexpr uint32_t kIndexPereOptions = 5;    // Pere

// The tabs this unit names itself: the news, the canteen menus, the options tab of the teachers'
// space and its download sub-tab, and the teachers' space.
constexpr uint32_t kOngletActualitesOptions = 8;
constexpr uint32_t kOngletMenusOptions = 10;
constexpr uint32_t kOngletOptionsGeneralesOptions = 32;
constexpr uint32_t kOngletTelechargerOptions = 33;
constexpr uint32_t kEspaceProfesseursOptions = 1;

// Null before InitialiserOptionsPublication and after FinaliserOptionsPublication. The functions
// below test this through TablePSI, so a call outside that span gives a neutral answer instead of
// a crash.
std::unique_ptr<TUniteTable> Unite_OptionsPublication;

// The idents a declaration met or created since the pass began; a set, so no ident is too high for it.
std::unordered_set<uint32_t> VuesOptionsPublication;

TTableStockage* TablePSI() { return Unite_OptionsPublication ? Unite_OptionsPublication->Table() : nullptr; }
// A reference into the table's own record buffer, not a copy: it follows the cursor, and searches
// write their key parts into it. The unit must exist, so callers test TablePSI first.
OptionPublication& CourantePSI() { return Courant<OptionPublication>(*Unite_OptionsPublication); }
bool AUnCourantPSI() { return TablePSI() && StockageNumeroRecordCourant(TablePSI()) != 0; }

// Offsets are those of the current disk layout: the name takes bytes 8 to 38 (a length and 30
// characters), byte 39 is a gap, the two values take 45 to 125 and 126 to 206, and the last flag
// is byte 219. The coder below has to mirror any change here.
bool DecoderOptionPublication(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<OptionPublication*>(m);
    r.Ident = LireU32(d);
    r.Pere = LireU32(d + 4);
    r.Nom.Lire(d + 8);
    r.Indice = LireU32(d + 40);
    r.Genre = d[44];
    r.Valeur.Lire(d + 45);
    r.ValeurDefaut.Lire(d + 126);
    r.ValeurModifiee = d[207];
    r.Rang = static_cast<int32_t>(LireU32(d + 208));
    r.RangDefaut = static_cast<int32_t>(LireU32(d + 212));
    r.RangModifie = d[216];
    r.Publie = d[217];
    r.PublieDefaut = d[218];
    r.PublieModifie = d[219];
    return true;
}

void CoderOptionPublicationActuelle(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const OptionPublication*>(m);
    // Cleared first because some bytes, such as 39 after the name, belong to no field and would
    // otherwise reach the file with whatever the buffer held.
    std::fill(d, d + kTailleOptionPublication, uint8_t(0));
    EcrireU32(r.Ident, d);
    EcrireU32(r.Pere, d + 4);
    r.Nom.Ecrire(d + 8);
    EcrireU32(r.Indice, d + 40);
    d[44] = r.Genre;
    r.Valeur.Ecrire(d + 45);
    r.ValeurDefaut.Ecrire(d + 126);
    d[207] = r.ValeurModifiee;
    EcrireU32(static_cast<uint32_t>(r.Rang), d + 208);
    EcrireU32(static_cast<uint32_t>(r.RangDefaut), d + 212);
    d[216] = r.RangModifie;
    d[217] = r.Publie;
    d[218] = r.PublieDefaut;
    d[219] = r.PublieModifie;
}

// The per-table file of a base below 8.0: no parent, no default, rank or flags.
bool DecoderOptionPublicationAncienne(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<OptionPublication*>(m);
    r.Ident = LireU32(d);
    // The older layout has no parent, so each record comes in at the top level, and the fields it
    // lacks get neutral values rather than what the buffer held before.
    r.Pere = 0;
    r.Nom.Lire(d + 4);
    r.Genre = d[35];
    r.Indice = LireU32(d + 36);
    r.Valeur.Lire(d + 40);
    r.ValeurDefaut.Affecter({});
    r.ValeurModifiee = r.RangModifie = r.Publie = r.PublieDefaut = r.PublieModifie = 0;
    r.Rang = r.RangDefaut = 0;
    return true;
}

// Loses information by design of the layout: parent, default, rank and flags have no place in it.
// Its offsets differ too, with the kind at 35, before the index at 36.
void CoderOptionPublicationAncienne(const void* m, uint8_t* d) {
    const auto& r = *static_cast<const OptionPublication*>(m);
    std::fill(d, d + kTailleOptionPublicationAncienne, uint8_t(0));
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[35] = r.Genre;
    EcrireU32(r.Indice, d + 36);
    r.Valeur.Ecrire(d + 40);
}

// The record size the table was last registered with, the one its decoder reads: taken at the
// registration, since the version read changes with every file read or written after it (a
// backup, a teacher's file) while the registration stays.
uint32_t TailleDeclareePSI = kTailleOptionPublication;

// The per-table file takes the layout registered for it: the older one while a base below 8.0 is
// converted.
void CoderOptionPublication(const void* m, uint8_t* d, const DescriptionTable& description) {
    // Only the per-table file comes through this choice. The whole-base file is given
    // CoderOptionPublicationActuelle directly and does not depend on the registered size.
    if (TailleDeclareePSI == kTailleOptionPublicationAncienne)
        CoderOptionPublicationAncienne(m, d);
    else
        CoderOptionPublicationActuelle(m, d, description);
}

// The key parts are addresses inside the table's record buffer. That is why a search consists of
// filling Pere, Nom and Indice in the current record and then calling Chercher.
void DefinirIndexOptionsPublication(TTableStockage* t) {
    const auto& b = EnregistrementCourant<OptionPublication>(t);
    // The uniqueness of this index is what makes a path lead to one node: two children of a parent
    // may share a name only if their indexes differ, as the tabs named Onglet do.
    StockageDefinirIndex(t, kIndexEtapeOptions, 3, true);
    StockageDefinirPartieCle(t, kIndexEtapeOptions, 1, &b.Pere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEtapeOptions, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexEtapeOptions, 3, &b.Indice, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEnfantsOptions, 4, false);
    StockageDefinirPartieCle(t, kIndexEnfantsOptions, 1, &b.Pere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEnfantsOptions, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexEnfantsOptions, 3, &b.Rang, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEnfantsOptions, 4, &b.Indice, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexPereOptions, 1, false);
    StockageDefinirPartieCle(t, kIndexPereOptions, 1, &b.Pere, 4, ComparerCardinal);
}

// Loaded from its per-table file: the supervisor brings the tree to the catalogue, unless the
// layer is only putting records back over the tables it holds, or the file is of the older layout.
bool ApresChargementFichierOptionsPublication() {
    // Both tests come before the declaration because it writes to the table: records being put
    // back must stay as they are, and the older layout could not store the parents of a declared
    // tree.
    if (ApresChargementSuspendu) return false;
    if (TailleDeclareePSI == kTailleOptionPublicationAncienne) return false;
    if (CoquilleDonnees.EstSuperviseurConnecte()) OptionsPublicationDeclarerDefauts();
    return false;
}

// Names compared as the step index compares them: without case.
bool MemeNomPSI(const ShortString<30>& nom, std::string_view autre) {
    // The text goes through the same field type as the stored name, so both sides have undergone
    // the same conversion before the comparison.
    ShortString<30> b;
    b.Affecter(autre);
    return ComparerChaineCourte(&nom, &b, sizeof b) == 0;
}

// The node of a step made current: by ident when the name is empty and the index 0.
bool TrouverNoeudPSI(uint32_t pere, std::string_view nom, uint32_t indice) {
    // Moves the cursor and overwrites key fields of the record buffer even when nothing is found,
    // so callers hold a TPositionSauvee around it.
    if (!TablePSI()) return false;
    // Two ways to name a node: (0, "Espace", 1) is looked up as a step under the top level, while
    // (57, "", 0) means the node whose ident is 57. Parent 0 with no name finds nothing, since the
    // top level is not a record.
    if (nom.empty() && indice == 0) return pere != 0 && Unite_OptionsPublication->TrouverParIdent(pere);
    OptionPublication& b = CourantePSI();
    b.Pere = pere;
    b.Nom.Affecter(nom);
    b.Indice = indice;
    return Unite_OptionsPublication->Chercher(kIndexEtapeOptions);
}

// Tells the callers which form was used. With a step they compare the kind; with an ident they
// accept the node whatever its kind.
bool ParIdentPSI(std::string_view nom, uint32_t indice) { return nom.empty() && indice == 0; }

// The node found by step or ident, copied; none when absent (kind not compared).
std::optional<OptionPublication> LireNoeudPSI(uint32_t noeud, std::string_view nom, uint32_t indice) {
    if (!TablePSI()) return std::nullopt;
    // The special number reads the record already under the cursor without any search. It counts
    // only with an empty name and index 0; with a name it is taken as an ordinary parent ident.
    if (noeud == kOptionPublicationCourante && ParIdentPSI(nom, indice)) {
        if (!AUnCourantPSI()) return std::nullopt;
        return CourantePSI();
    }
    TPositionSauvee position(TablePSI());
    if (!TrouverNoeudPSI(noeud, nom, indice)) return std::nullopt;
    // The copy is made before the destructor of the saved position runs, so the caller gets the
    // node found while the cursor returns to its former record.
    return CourantePSI();
}

// The children of a node in the order of the index given (copies, so a caller may walk them and
// change the table).
std::vector<OptionPublication> EnfantsPSI(uint32_t pere, uint32_t index) {
    std::vector<OptionPublication> enfants;
    TTableStockage* t = TablePSI();
    if (!t) return enfants;
    TPositionSauvee position(t);
    OptionPublication& b = CourantePSI();
    // Name, rank and index are key parts as well. Without the clearing, those of the last record
    // would stay in the key the walk starts from, and children sorting before them could be
    // missed.
    std::memset(&b, 0, sizeof b);
    b.Pere = pere;
    // Children of one parent lie next to each other in either index, so the walk ends at the first
    // record with another parent.
    ParcourirIndex(
        t, index, true, false, [&] { return CourantePSI().Pere == pere; }, [] { return true; },
        [&] {
            enfants.push_back(CourantePSI());
            return false;
        });
    return enfants;
}

// The kind-0 nodes under racine, depth first in the order of the index given, each node at most
// once: a parent cycle in a damaged base ends the branch instead of looping.
uint32_t MarcherPSI(uint32_t racine, uint32_t index,
                        const std::function<bool(const OptionPublication& noeud, int profondeur)>& action) {
    // The root is entered as visited from the start, so a cycle back to it is cut as well: if A is
    // B's parent and B is A's, a walk from A visits B and stops there.
    std::unordered_set<uint32_t> visites{racine};
    std::function<uint32_t(uint32_t, int)> marcher = [&](uint32_t pere, int profondeur) -> uint32_t {
        for (const OptionPublication& enfant : EnfantsPSI(pere, index)) {
            // Children of other kinds are the options of the node, not branches, so they are
            // neither shown to the action nor descended into.
            if (enfant.Genre != web::kGenreNoeud || !visites.insert(enfant.Ident).second) continue;
            // The action sees a node before its children are read, so it may change them. Direct
            // children of the root have depth 0. The first True ends the whole walk and its node's
            // ident is the result; 0 means that no node was accepted.
            if (action(enfant, profondeur)) return enfant.Ident;
            if (const uint32_t trouve = marcher(enfant.Ident, profondeur + 1)) return trouve;
        }
        return 0;
    };
    return marcher(racine, 0);
}

// Matches the tab nodes alone, in upper or lower case; the catalogue's container, named Onglets,
// is a different name.
bool EstOngletPSI(const OptionPublication& r) { return MemeNomPSI(r.Nom, "Onglet"); }

// A copy of the current record changed by `changer`, written under the command: true when written.
template <class F>
bool ModifierCourantePSI(uint32_t commande, F&& changer) {
    if (!AUnCourantPSI()) return false;
    // The change is made on a copy, so when `changer` declines, the record in the table is
    // untouched and no command is issued. False therefore covers three cases: no current record,
    // nothing to change, or a write that was refused.
    OptionPublication r = CourantePSI();
    if (!changer(r)) return false;
    return Unite_OptionsPublication->Modifier(&r, commande);
}

bool EcrireNoeudPSI(std::string_view texte, uint8_t genre, uint32_t pere, std::string_view nom, uint32_t indice) {
    if (!TablePSI()) return false;
    // An empty text is a value only for the string kind. For the others it is refused before any
    // search.
    if (texte.empty() && genre != web::kGenreChaine) return false;
    TPositionSauvee position(TablePSI());
    if (!TrouverNoeudPSI(pere, nom, indice)) return false;
    if (!ParIdentPSI(nom, indice) && CourantePSI().Genre != genre) return false;
    ShortString<80> v;
    v.Affecter(texte);
    // Compared in its stored form: a text that differs only beyond what the 80-character field
    // keeps counts as unchanged and does not mark the value as the user's.
    if (CourantePSI().Valeur.Texte() == v.Texte()) return false;
    return OptionsPublicationModifierValeur(texte, true);
}

} // namespace

DescriptionTable DescriptionOptionsPublication() {
    DescriptionTable d;
    DecrireEnregistrement<OptionPublication>(d);
    d.Tag = ".PSI";
    d.NumeroTable = 136;
    d.EmplacementCompteur = 137;
    d.OctetCommande = 0x90;
    d.TailleDisque = kTailleOptionPublication;
    // the per-table file: the older layout registered only while a base below 8.0 is converted
    d.Dispositions = {{{0, 0, 0, 0}, kTailleOptionPublicationAncienne, DecoderOptionPublicationAncienne},
                      {{8, 0, 0, 0}, kTailleOptionPublication, DecoderOptionPublication}};
    d.Coder = CoderOptionPublication;
    // the whole-base file holds the table from 8.0.0.4 on, always in the current layout
    d.DispositionsBase = {{{8, 0, 0, 4}, kTailleOptionPublication, DecoderOptionPublication}};
    d.CoderBase = CoderOptionPublicationActuelle;
    d.TailleBase = kTailleOptionPublication;
    d.Apparition = {8, 0, 0, 4};
    // Five in all, of which DefinirIndexOptionsPublication defines 3, 4 and 5.
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexOptionsPublication;
    d.IndexCleFichier = 2;
    // the pass declares the teachers' profiles too: it waits for the whole base
    d.CreerParDefaut = OptionsPublicationDeclarerDefauts;
    d.DefautsApresLecture = true;
    d.ApresChargementFichier = ApresChargementFichierOptionsPublication;
    // Refreshes the size at each registration, which is what CoderOptionPublication and the
    // after-load step consult. The unit pointer can be null when this runs, and the current layout
    // is then assumed.
    d.ApresDeclaration = [](int32_t) {
        TailleDeclareePSI = Unite_OptionsPublication ? Unite_OptionsPublication->DispositionDeclaree().Taille : kTailleOptionPublication;
    };
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(OptionPublication, OptionsPublication, OptionPublicationCourante, *Unite_OptionsPublication)

void InitialiserOptionsPublication() {
    ConstruireUnite(Unite_OptionsPublication, DescriptionOptionsPublication());
    // The list follows the order of the decoder and leaves out Ident. A new field of the record
    // has to be added here as well as in the coder and both decoders.
    DeclarerChampsTable(".PSI", ChampsDe<OptionPublication>(
                                    &OptionPublication::Pere, &OptionPublication::Nom, &OptionPublication::Indice,
                                    &OptionPublication::Genre, &OptionPublication::Valeur, &OptionPublication::ValeurDefaut,
                                    &OptionPublication::ValeurModifiee, &OptionPublication::Rang, &OptionPublication::RangDefaut,
                                    &OptionPublication::RangModifie, &OptionPublication::Publie, &OptionPublication::PublieDefaut,
                                    &OptionPublication::PublieModifie));
}

void FinaliserOptionsPublication() {
    Unite_OptionsPublication.reset();
    // The set and the size are globals that outlive the unit, so they are put back to their
    // starting state for the next initialisation.
    VuesOptionsPublication.clear();
    TailleDeclareePSI = kTailleOptionPublication;
}

void OptionsPublicationApresChargement() {
    if (!TablePSI()) return;
    // a file older than the table holds none of its records, nor its counter
    const VersionFichier& a = Unite_OptionsPublication->Description().Apparition;
    if (EstVersionFichierAnterieure(a.Majeure, a.Mineure, a.Revision, a.Construction) && Unite_OptionsPublication->Compter() == 0) {
        Unite_OptionsPublication->Compteur() = 0;
        return;
    }
    Unite_OptionsPublication->AjusterDernierIdent();
}

// The purge deletes the current record from inside this walk, so any other way of walking used
// here would have to allow that.
bool OptionsPublicationParcourir(const std::function<bool()>& action) { return ParcourirNumeros(TablePSI(), action); }

bool OptionsPublicationCreer(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, int32_t rang,
                             std::string_view valeur, uint8_t genre) {
    if (!TablePSI()) return false;
    OptionPublication r;
    OptionsPublicationInitialiserEnregistrement(r);
    r.Pere = pere;
    r.Nom.Affecter(nom);
    r.Indice = indice;
    r.Genre = genre;
    r.Valeur.Affecter(valeur);
    // Value, rank and published flag each start equal to their default with the modified mark at
    // 0, so a later declaration is free to update the node.
    r.ValeurDefaut.Affecter(valeur);
    r.ValeurModifiee = 0;
    r.Rang = r.RangDefaut = rang;
    r.RangModifie = 0;
    r.Publie = r.PublieDefaut = publie ? 1 : 0;
    r.PublieModifie = 0;
    if (!Unite_OptionsPublication->Creer(&r, CM_CREER_PUBLICATIONSURINTERNET)) return false;
    // Marked at once, as otherwise the purge at the end of the same pass would delete the node
    // just created.
    VuesOptionsPublication.insert(CourantePSI().Ident);
    return true;
}

bool OptionsPublicationModifierValeur(std::string_view valeur, bool parUtilisateur) {
    ShortString<80> v;
    v.Affecter(valeur);
    // The two modes differ in what they leave behind. From a default of 12, a user's 14 gives
    // value 14, default 12, mark 1; a declared 16 gives value 16, default 16, mark 0.
    return ModifierCourantePSI(CM_MODIFIER_VALEUR_PUBLICATIONSURINTERNET, [&](OptionPublication& r) {
        const bool memeValeur = r.Valeur.Texte() == v.Texte();
        if (parUtilisateur) {
            if (memeValeur) return false;
            r.Valeur = v;
            r.ValeurModifiee = 1;
            return true;
        }
        // The default is compared too: a value that already matches still needs writing when the
        // stored default is behind it.
        if (memeValeur && r.ValeurDefaut.Texte() == v.Texte()) return false;
        r.Valeur = v;
        r.ValeurDefaut = v;
        r.ValeurModifiee = 0;
        return true;
    });
}

// Same two modes as the value: the user's rank leaves RangDefaut alone and sets the mark, a
// declared rank sets both and clears it.
bool OptionsPublicationModifierRang(int32_t rang, bool parUtilisateur) {
    return ModifierCourantePSI(CM_MODIFIER_RANG_PUBLICATIONSURINTERNET, [&](OptionPublication& r) {
        if (parUtilisateur) {
            if (r.Rang == rang) return false;
            r.Rang = rang;
            r.RangModifie = 1;
            return true;
        }
        if (r.Rang == rang && r.RangDefaut == rang) return false;
        r.Rang = r.RangDefaut = rang;
        r.RangModifie = 0;
        return true;
    });
}

// Under the update bracket like the other setters, so that a screen's change is journalled with
// the base locked.
bool OptionsPublicationModifierPublie(bool publie, bool parUtilisateur) {
    // Brought to 0 or 1 so that it can be compared with the stored byte.
    const uint8_t p = publie ? 1 : 0;
    return ModifierCourantePSI(CM_MODIFIER_PUBLIE_PUBLICATIONSURINTERNET, [&](OptionPublication& r) {
        if (parUtilisateur) {
            if (r.Publie == p) return false;
            r.Publie = p;
            r.PublieModifie = 1;
            return true;
        }
        if (r.Publie == p && r.PublieDefaut == p) return false;
        r.Publie = r.PublieDefaut = p;
        r.PublieModifie = 0;
        return true;
    });
}

// Deletes the single record under the cursor. Nothing here follows its children; within a pass
// they go by the purge if they were not declared either.
void OptionsPublicationSupprimer() {
    if (!AUnCourantPSI()) return;
    Unite_OptionsPublication->Supprimer(CM_SUPPRIMER_PUBLICATIONSURINTERNET);
}

// Opens a pass: this first, then the declarations, then the purge. A purge straight after this
// call would find no ident in the set and delete every node.
void OptionsPublicationCommencerVues() { VuesOptionsPublication.clear(); }

void OptionsPublicationPurgerNonVues() {
    if (!TablePSI()) return;
    TPositionSauvee position(TablePSI());
    OptionsPublicationParcourir([] {
        // The modified marks give no protection here: a node no longer declared goes even if a
        // user had changed it.
        if (!VuesOptionsPublication.count(CourantePSI().Ident)) OptionsPublicationSupprimer();
        return false;
    });
}

uint32_t OptionsPublicationDeclarer(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, uint8_t genre,
                                    std::string_view valeur, int32_t rang) {
    if (!TablePSI()) return 0;
    TPositionSauvee position(TablePSI());
    // The cursor is on the existing node from here on, and the three setters below work on it.
    if (TrouverNoeudPSI(pere, nom, indice)) {
        // another kind: left alone and unmarked, so the purge removes it and the next pass makes it anew
        if (CourantePSI().Genre != genre) return 0;
        const uint32_t ident = CourantePSI().Ident;
        // Marked before the setters, whose False for an unchanged field must not expose the node
        // to the purge.
        VuesOptionsPublication.insert(ident);
        // The three marks are independent: a node whose value the user changed still takes a new
        // rank and published flag. While a mark stands, the matching default is not refreshed
        // either.
        if (!CourantePSI().ValeurModifiee) OptionsPublicationModifierValeur(valeur, false);
        if (!CourantePSI().RangModifie) OptionsPublicationModifierRang(rang, false);
        if (!CourantePSI().PublieModifie) OptionsPublicationModifierPublie(publie, false);
        return ident;
    }
    // an ident that names no node is not a step to create
    if (ParIdentPSI(nom, indice)) return 0;
    if (!OptionsPublicationCreer(pere, nom, indice, publie, rang, valeur, genre)) return 0;
    // Read while the new node is still current; the saved position then gives the caller his own
    // record back.
    return CourantePSI().Ident;
}

// The typed declarers turn the value into text and attach the kind that the matching reader will
// ask for. They pass rank 0, which leaves the order of siblings of one name to their index; only
// DeclarerNoeudOption takes a rank.
uint32_t DeclarerBooleenOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, bool valeur) {
    return OptionsPublicationDeclarer(pere, nom, indice, publie, web::kGenreBooleen, web::BooleenEnTexte(valeur), 0);
}
uint32_t DeclarerChaineOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, std::string_view valeur) {
    return OptionsPublicationDeclarer(pere, nom, indice, publie, web::kGenreChaine, valeur, 0);
}
uint32_t DeclarerEntierOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, int32_t valeur) {
    return OptionsPublicationDeclarer(pere, nom, indice, publie, web::kGenreEntier, web::EntierEnTexte(valeur), 0);
}
uint32_t DeclarerCouleurOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, uint32_t couleur) {
    return OptionsPublicationDeclarer(pere, nom, indice, publie, web::kGenreCouleur, web::CouleurEnTexte(couleur), 0);
}
uint32_t DeclarerAlignementOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, uint8_t alignement) {
    return OptionsPublicationDeclarer(pere, nom, indice, publie, web::kGenreAlignement, web::AlignementEnTexte(alignement), 0);
}
uint32_t DeclarerStyleOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, uint8_t style) {
    return OptionsPublicationDeclarer(pere, nom, indice, publie, web::kGenreStyle, web::StyleEnTexte(style), 0);
}
uint32_t DeclarerJoursOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, web::EnsembleJoursWeb jours) {
    return OptionsPublicationDeclarer(pere, nom, indice, publie, web::kGenreJours, web::JoursEnTexte(jours), 0);
}
// What is stored is a translation key, not the text: LireCleOption translates it at each reading.
uint32_t DeclarerCleOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, std::string_view cle) {
    return OptionsPublicationDeclarer(pere, nom, indice, publie, web::kGenreCle, cle, 0);
}
// A node's value field holds the key of its label, which OptionsPublicationLireTraduction turns
// into text.
uint32_t DeclarerNoeudOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, std::string_view cleLibelle,
                             int32_t rang) {
    return OptionsPublicationDeclarer(pere, nom, indice, publie, web::kGenreNoeud, cleLibelle, rang);
}

uint32_t OptionsPublicationNoeud(uint32_t pere, std::string_view nom, uint32_t indice) {
    const auto r = LireNoeudPSI(pere, nom, indice);
    if (!r) return 0;
    // By ident any kind is accepted, so this form serves as a test that the ident exists; a step
    // must lead to a node, and an option of the same name gives 0.
    if (ParIdentPSI(nom, indice)) return r->Ident;
    return r->Genre == web::kGenreNoeud ? r->Ident : 0;
}

bool OptionsPublicationExiste(uint32_t pere, std::string_view nom, uint32_t indice) {
    if (!TablePSI()) return false;
    TPositionSauvee position(TablePSI());
    if (!TrouverNoeudPSI(pere, nom, indice)) return false;
    // found: it stays current
    const uint32_t numero = StockageNumeroRecordCourant(TablePSI());
    position.Restaurer();
    return StockageAllerAuRecord(TablePSI(), numero);
}

std::string OptionsPublicationLireTexte(uint8_t genre, uint32_t pere, std::string_view nom, uint32_t indice) {
    const auto r = LireNoeudPSI(pere, nom, indice);
    // An absent option, one of another kind and an empty value all read as an empty text, so
    // callers who need to tell them apart must use OptionsPublicationExiste.
    if (!r || (!ParIdentPSI(nom, indice) && r->Genre != genre)) return {};
    return r->Valeur.Texte();
}

bool LireBooleenOption(uint32_t pere, std::string_view nom, uint32_t indice) {
    return web::TexteEnBooleen(OptionsPublicationLireTexte(web::kGenreBooleen, pere, nom, indice));
}
std::string LireChaineOption(uint32_t pere, std::string_view nom, uint32_t indice) {
    return OptionsPublicationLireTexte(web::kGenreChaine, pere, nom, indice);
}
int32_t LireEntierOption(uint32_t pere, std::string_view nom, uint32_t indice) {
    return web::TexteEnEntier(OptionsPublicationLireTexte(web::kGenreEntier, pere, nom, indice));
}
uint32_t LireCouleurOption(uint32_t pere, std::string_view nom, uint32_t indice) {
    return web::TexteEnCouleur(OptionsPublicationLireTexte(web::kGenreCouleur, pere, nom, indice));
}
uint8_t LireAlignementOption(uint32_t pere, std::string_view nom, uint32_t indice) {
    return web::TexteEnAlignement(OptionsPublicationLireTexte(web::kGenreAlignement, pere, nom, indice));
}
uint8_t LireStyleOption(uint32_t pere, std::string_view nom, uint32_t indice) {
    return web::TexteEnStyle(OptionsPublicationLireTexte(web::kGenreStyle, pere, nom, indice));
}
web::EnsembleJoursWeb LireJoursOption(uint32_t pere, std::string_view nom, uint32_t indice) {
    return web::TexteEnJours(OptionsPublicationLireTexte(web::kGenreJours, pere, nom, indice));
}
std::string LireCleOption(uint32_t pere, std::string_view nom, uint32_t indice) {
    const std::string cle = OptionsPublicationLireTexte(web::kGenreCle, pere, nom, indice);
    // An empty key is answered directly rather than sent to the translation.
    return cle.empty() ? std::string() : TraduireCle(cle);
}

bool OptionsPublicationLirePublie(uint32_t noeud, std::string_view nom, uint32_t indice) {
    const auto r = LireNoeudPSI(noeud, nom, indice);
    // The node's own flag only: a published node under an unpublished parent still answers True.
    return r && r->Publie;
}

uint32_t OptionsPublicationLireIndice(uint32_t noeud, std::string_view nom, uint32_t indice) {
    const auto r = LireNoeudPSI(noeud, nom, indice);
    return r ? r->Indice : 0;
}

std::string OptionsPublicationLireTraduction(uint32_t noeud, std::string_view nom, uint32_t indice) {
    const auto r = LireNoeudPSI(noeud, nom, indice);
    if (!r || r->Valeur.Longueur == 0) return {};
    return TraduireCle(r->Valeur.Texte());
}

uint32_t OptionsPublicationPere(uint32_t noeud, std::string_view nom, uint32_t indice) {
    const auto r = LireNoeudPSI(noeud, nom, indice);
    // Gives 0 for a top-level node as for an absent one, which is what ends a climb from child to
    // parent.
    return r ? r->Pere : 0;
}

uint32_t OptionsPublicationChercherDescendant(uint32_t racine, std::string_view nom, uint32_t indice) {
    // Depth first, so a match deep under the first child is returned before a match among the
    // later direct children.
    return MarcherPSI(racine, kIndexPereOptions, [&](const OptionPublication& r, int) {
        return r.Indice == indice && MemeNomPSI(r.Nom, nom);
    });
}

uint32_t OptionsPublicationParcourirDescendants(uint32_t racine,
                                                const std::function<bool(uint32_t ident, int profondeur)>& action) {
    // Uses the ordered index, so siblings come by name, then rank, then index. The result is the
    // ident at which the action answered True, or 0.
    return MarcherPSI(racine, kIndexEnfantsOptions,
                          [&](const OptionPublication& r, int profondeur) { return action(r.Ident, profondeur); });
}

bool OptionsPublicationEcrireTexte(std::string_view texte, uint8_t genre, uint32_t pere, std::string_view nom, uint32_t indice) {
    return EcrireNoeudPSI(texte, genre, pere, nom, indice);
}
// Each typed writer uses the same text conversion as its declarer, so rewriting an equal value
// produces an equal text and changes nothing. False therefore does not always mean that the option
// is missing.
bool EcrireBooleenOption(bool valeur, uint32_t pere, std::string_view nom, uint32_t indice) {
    return EcrireNoeudPSI(web::BooleenEnTexte(valeur), web::kGenreBooleen, pere, nom, indice);
}
bool EcrireChaineOption(std::string_view valeur, uint32_t pere, std::string_view nom, uint32_t indice) {
    return EcrireNoeudPSI(valeur, web::kGenreChaine, pere, nom, indice);
}
bool EcrireEntierOption(int32_t valeur, uint32_t pere, std::string_view nom, uint32_t indice) {
    return EcrireNoeudPSI(web::EntierEnTexte(valeur), web::kGenreEntier, pere, nom, indice);
}
bool EcrireCouleurOption(uint32_t couleur, uint32_t pere, std::string_view nom, uint32_t indice) {
    return EcrireNoeudPSI(web::CouleurEnTexte(couleur), web::kGenreCouleur, pere, nom, indice);
}
bool EcrireAlignementOption(uint8_t alignement, uint32_t pere, std::string_view nom, uint32_t indice) {
    return EcrireNoeudPSI(web::AlignementEnTexte(alignement), web::kGenreAlignement, pere, nom, indice);
}
bool EcrireStyleOption(uint8_t style, uint32_t pere, std::string_view nom, uint32_t indice) {
    return EcrireNoeudPSI(web::StyleEnTexte(style), web::kGenreStyle, pere, nom, indice);
}
bool EcrireDateOption(TDateTime date, uint32_t pere, std::string_view nom, uint32_t indice) {
    return EcrireNoeudPSI(web::DateEnTexte(false, date), web::kGenreDate, pere, nom, indice);
}
bool EcrireJoursOption(web::EnsembleJoursWeb jours, uint32_t pere, std::string_view nom, uint32_t indice) {
    return EcrireNoeudPSI(web::JoursEnTexte(jours), web::kGenreJours, pere, nom, indice);
}

bool OptionsPublicationEcrirePublie(bool publie, uint32_t pere, std::string_view nom, uint32_t indice, bool parUtilisateur) {
    if (!TablePSI()) return false;
    TPositionSauvee position(TablePSI());
    if (!TrouverNoeudPSI(pere, nom, indice)) return false;
    // The kind is not compared, since the published flag exists on options and nodes alike. False
    // also when the flag already had that state.
    return OptionsPublicationModifierPublie(publie, parUtilisateur);
}

uint32_t OngletCatalogue(uint32_t genre) {
    const uint32_t onglets = OptionsPublicationNoeud(0, "Onglets", 0);
    // Without the test, a missing container would give parent 0 and the search would look for the
    // tab at the top level.
    return onglets ? OptionsPublicationNoeud(onglets, "Onglet", genre) : 0;
}

uint32_t OngletCatalogueDuNoeud(uint32_t noeud) {
    const auto r = LireNoeudPSI(noeud, {}, 0);
    // A tab carries its kind in Indice, both in a space and in the catalogue, and this is how one
    // leads to the other.
    return r ? OngletCatalogue(r->Indice) : 0;
}

uint32_t OngletEspace(uint32_t espace, uint32_t genre) {
    const uint32_t e = OptionsPublicationNoeud(0, "Espace", espace);
    if (!e) return 0;
    // Tabs may be nested at any depth in a space, hence a walk instead of a single step. Index 0
    // is what PublierOngletEspace asks for to get the bar.
    return MarcherPSI(e, kIndexEnfantsOptions,
                          [&](const OptionPublication& r, int) { return r.Indice == genre && EstOngletPSI(r); });
}

bool OngletEspacePublie(uint32_t espace, uint32_t genre) {
    const uint32_t t = OngletEspace(espace, genre);
    return t && OptionsPublicationLirePublie(t, {}, 0);
}

uint32_t NombreOngletsPublies(uint32_t noeud) {
    uint32_t n = 0;
    MarcherPSI(noeud, kIndexEnfantsOptions, [&](const OptionPublication& r, int) {
        // Tabs at all depths count, but not the starting node: with a published tab holding
        // another published tab under the bar, the bar's count is 2.
        if (r.Publie && EstOngletPSI(r)) ++n;
        return false;
    });
    return n;
}

namespace {

void PublierOngletEtParentsPSI(bool publier, uint32_t t, uint32_t barre) {
    OptionsPublicationEcrirePublie(publier, t, {}, 0, true);
    // The sub-tabs are treated before the climb, because the count made on each parent must
    // already see them hidden.
    MarcherPSI(t, kIndexEnfantsOptions, [&](const OptionPublication& r, int) {
        if (EstOngletPSI(r)) OptionsPublicationEcrirePublie(publier, r.Ident, {}, 0, true);
        return false;
    });
    if (t == barre) return;
    // up to the bar, each node once: a parent cycle ends the climb
    std::unordered_set<uint32_t> vus{t};
    for (uint32_t pere = OptionsPublicationPere(t, {}, 0); pere != 0 && vus.insert(pere).second;
         pere = OptionsPublicationPere(pere, {}, 0)) {
        const auto r = LireNoeudPSI(pere, {}, 0);
        if (!r) break;
        // Showing a tab shows its parent tabs; hiding it hides a parent only once nothing
        // published is left below. If P holds A and B, hiding A leaves a count of 1 and P stays,
        // then hiding B gives 0 and P goes too, before its own parent is counted. Nodes that are
        // not tabs are passed over.
        if (EstOngletPSI(*r) && (publier || NombreOngletsPublies(pere) == 0))
            OptionsPublicationEcrirePublie(publier, pere, {}, 0, true);
        // Tested after the bar has been treated, so it is the last node changed. With no bar (0)
        // the climb goes on to the top level.
        if (pere == barre) break;
    }
}

} // namespace

bool PublierOngletEspace(bool publier, uint32_t espace, uint32_t genre) {
    const uint32_t t = OngletEspace(espace, genre), barre = OngletEspace(espace, 0);
    if (!t) return false;
    PublierOngletEtParentsPSI(publier, t, barre);
    // The check comes after the hiding, when the bar's count is final. If it is 0, the tab, all
    // its sub-tabs and its parents up to the bar are published, and False tells the caller that
    // the request did not hold.
    if (!publier && barre && NombreOngletsPublies(barre) == 0) {
        // a space keeps at least one published tab
        PublierOngletEtParentsPSI(true, t, barre);
        return false;
    }
    return true;
}

uint32_t PoliceActualites(uint32_t n) {
    const uint32_t actualites = OngletCatalogue(kOngletActualitesOptions);
    return actualites ? OptionsPublicationNoeud(actualites, "Police", n) : 0;
}

bool RepasPublie(uint32_t repas, uint32_t jour) {
    const uint32_t menus = OngletCatalogue(kOngletMenusOptions);
    // The two options share the meal number as index: one says whether the meal appears at all,
    // the other on which days.
    if (!menus || !LireBooleenOption(menus, "AvecRepas", repas)) return false;
    // Day 0 asks about the meal in general, without looking at the days; a day above 55 is refused
    // before it is turned into a set member.
    if (jour == 0) return true;
    if (jour > 55) return false;
    return (LireJoursOption(menus, "JoursActif", repas) & web::MembreJoursWeb(int(jour))) != 0;
}

std::span<const int> TaillesPolice() {
    // Static, so the span handed out stays valid after the return.
    static constexpr int kTailles[] = {4, 6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return kTailles;
}

void DeclarerNonPublieProfilCourant() {
    TTableStockage* profils = UniteAutorisationsProf().Table();
    // Needs a current teacher profile, whose ident becomes the index of the options declared
    // below: each profile thus has its own NonPublie under each tab.
    if (!TablePSI() || !profils || StockageNumeroRecordCourant(profils) == 0) return;
    const uint32_t profil = AutorisationProfCourante().Ident;
    const uint32_t espace = OptionsPublicationNoeud(0, "Espace", kEspaceProfesseursOptions);
    if (!espace) return;
    std::vector<OptionPublication> onglets;
    MarcherPSI(espace, kIndexEnfantsOptions, [&](const OptionPublication& r, int) {
        if (EstOngletPSI(r)) onglets.push_back(r);
        return false;
    });
    // With no tab to treat, the command is not opened at all.
    if (onglets.empty()) return;
    // Opened before the bracket and, by the reverse order of destruction, closed after it, so the
    // declarations of the loop all fall under one command.
    TCommandeEnCours commande(CM_CREER_PUBLICATIONSURINTERNET);
    TCrochetTable crochet;
    for (const OptionPublication& onglet : onglets) {
        // These two tabs start as not published for the profile and the others as published. Being
        // a declaration, it keeps a choice a user has already made.
        const bool jamais = onglet.Indice == kOngletOptionsGeneralesOptions || onglet.Indice == kOngletTelechargerOptions;
        DeclarerBooleenOption(onglet.Ident, "NonPublie", profil, false, jamais);
    }
}

} // namespace tvl
