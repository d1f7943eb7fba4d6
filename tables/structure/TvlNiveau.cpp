/*
 * Keeps the school levels: stores them through the shared table unit, guards their names and their
 * modifiable flag, finds them, and deletes them with their dependents. State passes through the
 * cursor and the current record's buffer: a finder writes the name into the buffer and moves the
 * cursor, and the operation that follows acts on that record. Lookups that must not disturb the
 * caller, such as LibelleNiveau, hold a TPositionSauvee. InitialiserNiveaux has to run first, and
 * the public deletions test the flag and the uses before they reach SupprimerCourantNiveau.
 */
#include "tables/structure/TvlNiveau.h"

#include <memory>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/services/CrochetsServices.h"
#include "tables/DeclarationsImport.h"
#include "tables/EcritureFusionnee.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"

namespace tvl {

// The order counts: NiveauDonnerLibelle shows the position plus 1 as the rank, so '6' gives 1 and
// 'T' gives 7, and the default levels are created in this order.
const NiveauStandard kNiveauxStandard[7] = {{'6', "TvlNiveau6EME"}, {'5', "TvlNiveau5EME"}, {'4', "TvlNiveau4EME"},
                                            {'3', "TvlNiveau3EME"}, {'2', "TvlNiveau2NDE"}, {'1', "TvlNiveau1ERE"},
                                            {'T', "TvlNiveauTERM"}};

namespace {

constexpr uint32_t kIndexNom_Niveau = 2;
// 4 for Ident, 11 for Nom (a length byte and 10 characters), 1 for Modifiable, 256 for
// TexteInformatif and 1 for TextePublie.
constexpr uint32_t kTailleDisqueNiveau = 273;

bool DecoderNiveau(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Niveau*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Modifiable = d[15] != 0;
    r.TexteInformatif.Lire(d + 16);
    r.TextePublie = d[272] != 0;
    return true;
}

void CoderNiveau(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Niveau*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[15] = r.Modifiable;
    r.TexteInformatif.Ecrire(d + 16);
    d[272] = r.TextePublie;
}

void InitialiserNiveau(void* m) { static_cast<Niveau*>(m)->Modifiable = 1; }

void DefinirIndexNiveau(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Niveau>(t);
    StockageDefinirIndex(t, kIndexNom_Niveau, 1, true);
    StockageDefinirPartieCle(t, kIndexNom_Niveau, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteNiveau;

uint32_t NumeroCourantNiveau() { return StockageNumeroRecordCourant(UniteNiveau->Table()); }
bool CourantModifiable() { return NiveauCourant().Modifiable != 0; }

// The first creation has no name and makes the empty level; the loop then reuses r with each
// standard name. Creer is called directly because NiveauxCreer would refuse the empty name, and
// Modifiable is forced to 0 since a new record starts at 1.
void CreerDefautsNiveau() {
    Niveau r;
    NiveauxInitialiserEnregistrement(r);
    r.Modifiable = 0;
    UniteNiveau->Creer(&r, CM_CREER_NIVEAU);
    for (const NiveauStandard& s : kNiveauxStandard) {
        r.Nom.Affecter(TraduireCle(s.Cle));
        UniteNiveau->Creer(&r, CM_CREER_NIVEAU);
    }
}

// numeroGarde is 0 for a creation, and otherwise the record number of the level being changed. The
// search handed over writes nom into the current buffer.
bool NomAcceptableNiveau(const std::string& nom, uint32_t numeroGarde) {
    return NomAcceptableServices(UniteNiveau->Table(), 10, nom, numeroGarde, [&] { return NiveauxTrouverParNom(nom); },
                                 "TvlNiveauNomVide", "TvlNiveauNomExistant");
}

// The empty text of an unknown character stops here; searched for, it would find the empty level.
bool TrouverStandard(char caractere) {
    std::string nom;
    LibelleNiveauStandard(caractere, nom);
    return !nom.empty() && NiveauxTrouverParNom(nom);
}

// The number is captured before the unit starts deleting, so the callback does not depend on where
// the cursor is while the classes and links are handled.
bool SupprimerCourantNiveau() {
    const uint32_t numero = NumeroCourantNiveau();
    return UniteNiveau->Supprimer(CM_SUPPRIMER_NIVEAU, [numero] {
        RetirerNiveauDesClasses(numero);
        SupprimerRelationsNiveauMetaMatiereDuNiveau(numero);
        UniteNiveau->AnnoncerAvantSuppression(numero);
    });
}

} // namespace

DescriptionTable DescriptionNiveaux() {
    DescriptionTable d;
    DecrireEnregistrement<Niveau>(d);
    // a change refused because another station got there first names the level
    DeclarerDesignationTable(".NIV", [](const void* m) {
        return Designation("TvlDesignationNiveau", static_cast<const Niveau*>(m)->Nom.Texte());
    }, {});
    d.Tag = ".NIV";
    d.NumeroTable = 3;
    d.EmplacementCompteur = 1;
    d.OctetCommande = 0x0E;
    d.TailleDisque = kTailleDisqueNiveau;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisqueNiveau, DecoderNiveau}};
    d.Coder = CoderNiveau;
    d.InitialiserChamps = InitialiserNiveau;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexNiveau;
    d.IndexNom = kIndexNom_Niveau;
    d.CreerParDefaut = CreerNiveauxParDefaut;
    return d;
}

void CreerNiveauxParDefaut() { UniteNiveau->CreerParDefaut(CM_CREER_NIVEAUX_PAR_DEFAUT, CreerDefautsNiveau); }
TVL_DEFINIR_UNITE(Niveau, Niveaux, NiveauCourant, *UniteNiveau)

void LibelleNiveauStandard(char caractere, std::string& texte) {
    texte.clear();
    for (const NiveauStandard& s : kNiveauxStandard)
        if (s.Caractere == caractere) texte = TraduireCle(s.Cle);
}

bool NiveauxCreer(const std::string& nom, bool modifiable) {
    if (!NomAcceptableNiveau(nom, 0)) return false;
    Niveau r;
    NiveauxInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.Modifiable = modifiable ? 1 : 0;
    return UniteNiveau->Creer(&r, CM_CREER_NIVEAU);
}

bool NiveauRenommer(const std::string& nom) {
    if (!CourantModifiable()) {
        SignalerRefusServices("TvlNiveauNonModifiable");
        return false;
    }
    if (!NomAcceptableNiveau(nom, NumeroCourantNiveau())) return false;
    ShortString<10> valeur;
    valeur.Affecter(nom);
    // Only the 11 bytes of Nom are passed, with their offset in the memory record, not the whole
    // record as in NiveauxModifier.
    return UniteNiveau->ModifierChamp(CM_MODIFIER_LIBELLE_NIVEAU, offsetof(Niveau, Nom), &valeur, sizeof valeur);
}

// The flag tested comes from the current record's buffer, not from r: a separate r with Modifiable
// at 1 does not open a level whose own flag is 0.
bool NiveauxModifier(const Niveau& r) {
    if (!CourantModifiable()) {
        SignalerRefusServices("TvlNiveauNonModifiable");
        return false;
    }
    if (!NomAcceptableNiveau(r.Nom.Texte(), NumeroCourantNiveau())) return false;
    return UniteNiveau->Modifier(&r, CM_MODIFIER_NIVEAU);
}

// Modifiable is not tested, so the standard levels accept a text too. A text over 255 characters
// is cut, and the cursor is not put back afterwards.
bool NiveauModifierTexteInformatif(uint32_t niveau, const std::string& texte) {
    if (niveau == 0 || !StockageAllerAuRecord(UniteNiveau->Table(), niveau)) return false;
    ShortString<255> valeur;
    valeur.Affecter(texte);
    return UniteNiveau->ModifierChamp(CM_MODIFIER_TEXTEINFORMATIF_NIVEAU, offsetof(Niveau, TexteInformatif), &valeur,
                                sizeof valeur);
}

bool NiveauModifierAvecTexteInformatif(uint32_t niveau, bool publie) {
    if (niveau == 0 || !StockageAllerAuRecord(UniteNiveau->Table(), niveau)) return false;
    const uint8_t valeur = publie ? 1 : 0;
    return UniteNiveau->ModifierChamp(CM_MODIFIER_PUBLIER_TEXTEINFORMATIF_NIVEAU, offsetof(Niveau, TextePublie), &valeur, 1);
}

std::vector<TexteInformatifNiveau> TextesInformatifsNiveauxNommes() {
    std::vector<TexteInformatifNiveau> niveaux;
    if (!UniteNiveau || !UniteNiveau->Table()) return niveaux;
    ParcourirNumeros(UniteNiveau->Table(), [&] {
        TexteInformatifNiveau n;
        NiveauDonnerLibelle(false, n.Nom);
        if (n.Nom.empty()) return false;
        n.Numero = NumeroCourantNiveau();
        n.Texte = NiveauCourant().TexteInformatif.Texte();
        n.Publie = NiveauCourant().TextePublie != 0;
        niveaux.push_back(std::move(n));
        return false;
    });
    return niveaux;
}

bool NiveauxTrouverParNom(const std::string& nom) {
    NiveauCourant().Nom.Affecter(nom);
    return UniteNiveau->Chercher(kIndexNom_Niveau);
}

bool NiveauTrouverParLibelle(const std::string& nom) { return NiveauxTrouverParNom(nom); }

// The index search cuts the name and ignores case, so both are checked here: a code over 10
// characters is refused before it can match by its first 10, and "6eme" may find 6EME but fails
// the comparison. A false answer can therefore leave the cursor on another level.
bool NiveauxTrouverParCode(const std::string& code) {
    return code.size() <= 10 && NiveauxTrouverParNom(code) && NiveauCourant().Nom.Texte() == code;
}

uint32_t NiveauParLibelle(const std::string& libelle) {
    if (!UniteNiveau || !UniteNiveau->Table()) return 0;
    // The return value is worked out before position is destroyed, so the number is that of the
    // level found, although the cursor is back in place for the caller.
    TPositionSauvee position(UniteNiveau->Table());
    return NiveauTrouverParLibelle(libelle) ? NumeroCourantNiveau() : 0;
}

std::string LibelleNiveau(uint32_t niveau) {
    if (!UniteNiveau || !UniteNiveau->Table() || niveau == 0) return {};
    TPositionSauvee position(UniteNiveau->Table());
    return StockageAllerAuRecord(UniteNiveau->Table(), niveau) ? NiveauCourant().Nom.Texte() : std::string();
}

// A name already taken gives 0 too, not the number of the level that has it.
uint32_t CreerNiveauModifiable(const std::string& libelle) {
    if (!UniteNiveau || !UniteNiveau->Table()) return 0;
    return NiveauxCreer(libelle, true) ? NumeroCourantNiveau() : 0;
}

uint32_t NiveauIdentParNom(const std::string& nom) {
    TPositionSauvee position(UniteNiveau->Table());
    return NiveauxTrouverParNom(nom) ? NiveauCourant().Ident : 0;
}

bool NiveauxTrouverQuatrieme() { return TrouverStandard('4'); }
bool NiveauxTrouverTroisieme() { return TrouverStandard('3'); }
bool NiveauxTrouverTerminale() { return TrouverStandard('T'); }

bool NiveauEstTroisieme() {
    // Read before the search moves the cursor, then compared with the number of the level found.
    const uint32_t courant = NumeroCourantNiveau();
    TPositionSauvee position(UniteNiveau->Table());
    return courant != 0 && NiveauxTrouverTroisieme() && NumeroCourantNiveau() == courant;
}

uint32_t NiveauDeQuatriemeOuTroisieme(int lequel) {
    TPositionSauvee position(UniteNiveau->Table());
    return (lequel == 0 ? NiveauxTrouverQuatrieme() : NiveauxTrouverTroisieme()) ? NumeroCourantNiveau() : 0;
}

uint32_t NiveauQuatrieme() { return NiveauDeQuatriemeOuTroisieme(0); }
uint32_t CompterNiveaux() { return NiveauxCompter(); }

void NiveauDonnerLibelle(bool avecRang, std::string& texte) {
    texte = NiveauCourant().Nom.Texte();
    if (!avecRang || texte.empty()) return;
    ShortString<10> nom = NiveauCourant().Nom;
    for (size_t i = 0; i < std::size(kNiveauxStandard); ++i) {
        ShortString<10> standard;
        // The translation is cut to 10 characters like the stored name, so a longer one still
        // matches. If '3' translates to 3EME, that level, fourth in the table, shows as "3EME
        // (4)".
        standard.Affecter(TraduireCle(kNiveauxStandard[i].Cle));
        if (ComparerChaineCourte(&nom, &standard, sizeof nom) == 0) {
            texte += " (" + std::to_string(i + 1) + ")";
            return;
        }
    }
}

void LireNomNiveauALaPosition(uint32_t position, std::string& texte) {
    texte.clear();
    TPositionSauvee garde(UniteNiveau->Table());
    if (StockageAllerALaPosition(UniteNiveau->Table(), kIndexNom_Niveau, position)) texte = NiveauCourant().Nom.Texte();
}

void NiveauListerClasses(uint32_t niveau, std::string& texte) {
    texte.clear();
    for (const std::string& nom : NomsClassesDuNiveau(niveau)) texte += (texte.empty() ? "" : ", ") + nom;
}

bool NiveauxParcourir(RappelNiveaux rappel, void* donnees) {
    return ParcourirNumeros(UniteNiveau->Table(), [&] { return rappel(donnees); });
}

bool NiveauEstModifiable(uint32_t niveau) {
    TPositionSauvee position(UniteNiveau->Table());
    return niveau != 0 && StockageAllerAuRecord(UniteNiveau->Table(), niveau) && CourantModifiable();
}

bool NiveauEstUtilise() {
    const uint32_t numero = NumeroCourantNiveau();
    return ClasseANiveau(numero) || UniteNiveau->Veto(numero).has_value();
}

bool NiveauNonSupprimable() { return !CourantModifiable() || NiveauEstUtilise(); }

bool NiveauSupprimer() {
    if (!CourantModifiable()) {
        SignalerRefusServices("TvlNiveauNiveauNonSupprimable");
        return false;
    }
    // This test is not NiveauEstUtilise: a level that classes have can be deleted here and the
    // classes lose it, whereas the deletion of a selection and the purge leave such a level alone.
    if (SuppressionRefusee(*UniteNiveau, NumeroCourantNiveau(), "TvlNiveauPasSupprimeCarUtilise")) return false;
    return SupprimerCourantNiveau();
}

bool NiveauxSupprimer() { return NiveauSupprimer(); }

bool NiveauxSupprimerSelection(std::vector<uint32_t>& ensemble) {
    std::vector<uint32_t> gardes;
    bool supprime = false, nonModifiable = false;
    {
        TCommandeEnCours cmd(CM_SUPPRIMER_NIVEAUX);
        TCrochetTable crochet;
        for (uint32_t numero : ensemble) {
            // A number that leads to no record is dropped from the set, counted neither as deleted
            // nor as kept.
            if (!StockageAllerAuRecord(UniteNiveau->Table(), numero)) continue;
            nonModifiable = nonModifiable || !CourantModifiable();
            if (NiveauNonSupprimable() || !SupprimerCourantNiveau()) gardes.push_back(numero);
            else supprime = true;
        }
    }
    ensemble = gardes;
    // The command and the hook are closed by now, before any message. nonModifiable covers the
    // whole loop, but with nothing deleted and a single level kept it can only come from that
    // level. Two or more kept levels give the plural text, whatever the reason.
    if (!supprime && !gardes.empty())
        SignalerRefusServices(gardes.size() == 1 && nonModifiable ? "TvlNiveauNiveauNonSupprimable"
                              : gardes.size() > 1                ? "TvlNiveauPasSupprimesCarUtilises"
                                                                 : "TvlNiveauPasSupprimeCarUtilise");
    return supprime;
}

void NiveauxPurgerNonUtilises() {
    std::vector<uint32_t> aSupprimer;
    TPositionSauvee position(UniteNiveau->Table());
    // Numbers are gathered first and deleted in a second pass, so the walk does not run over a
    // table that is changing.
    UniteNiveau->Parcourir(1, [&] {
        if (NiveauCourant().Ident != 1 && !NiveauNonSupprimable()) aSupprimer.push_back(NumeroCourantNiveau());
        return false;
    });
    if (aSupprimer.empty()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_NIVEAUX);
    TCrochetTable crochet;
    for (uint32_t numero : aSupprimer)
        if (StockageAllerAuRecord(UniteNiveau->Table(), numero)) SupprimerCourantNiveau();
}

void InitialiserNiveaux() {
    UniteNiveau = std::make_unique<TUniteTable>(DescriptionNiveaux());
    // Called after the assignment because functions handed over in the description, such as
    // CreerNiveauxParDefaut, go through UniteNiveau.
    UniteNiveau->Initialiser();
    // Another base's levels only pair with this base's of the same name: a level is never created
    // by an import.
    DeclarationImport import;
    import.IndexCle = kIndexNom_Niveau;
    import.CreerSiAbsent = false;
    import.Ecraser = false;
    DeclarerImport(*UniteNiveau, import);
}

void FinaliserNiveaux() {
    // The import is withdrawn while the unit it is given still exists. The test lets this run when
    // the unit was never built or is already gone.
    if (UniteNiveau) RetirerImport(*UniteNiveau);
    UniteNiveau.reset();
}

} // namespace tvl
