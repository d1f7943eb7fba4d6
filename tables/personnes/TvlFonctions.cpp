/*
 * Keeps the table of functions held by agents, each with a name and a flag telling whether users
 * may delete it. InitialiserFonctions builds the one table unit from DescriptionFonctions, and the
 * other calls go through that unit, so it must run first and FinaliserFonctions last. Many calls
 * work on the table's current record, which doubles as the search key buffer: a search fills
 * fields of FonctionCourante and then asks the index. Two fixed functions are recognised by their
 * translated names, and the IPR one can be left out of walks, counts and positions.
 */
#include "tables/personnes/TvlFonctions.h"

#include <memory>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlAgent.h"

namespace tvl {


namespace {

constexpr uint32_t kIndexNomFonctions = 2;
constexpr uint32_t kIndexModifiableNom = 4;

// The 36 bytes on disk are the ident at 0 to 3, the name at 4 to 34 (a length byte and 30
// characters) and the flag at 35. CoderFonctions must keep the same offsets, and TailleDisque the
// same total.
bool DecoderFonctions(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Fonction*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Modifiable = d[35];
    return true;
}

void CoderFonctions(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Fonction*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[35] = r.Modifiable;
}

void Initialiser_Fonctions(void* m) { static_cast<Fonction*>(m)->Modifiable = 1; }

// The key parts point into the current record's buffer, which is why searches write their key
// there. The index on flag and name uses the inverse comparer, so modifiable functions come before
// fixed ones; FonctionsCompterModifiables and FonctionsParcourirModifiables depend on that order.
void DefinirIndexFonctions(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Fonction>(t);
    StockageDefinirIndex(t, kIndexNomFonctions, 1, true);
    StockageDefinirPartieCle(t, kIndexNomFonctions, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexModifiableNom, 2, true);
    StockageDefinirPartieCle(t, kIndexModifiableNom, 1, &b.Modifiable, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexModifiableNom, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// Files older than the table hold no function the program can use: the defaults take their place.
// A partial import reads them all the same (or skips them when the table was not chosen).
bool LectureIgnoree() {
    return EstVersionFichierAnterieure(9, 0, 0, 0) && !FichierBaseDonnees.EstTableNonSelectionnee(92) &&
           !FichierBaseDonnees.EstTableSelectionnee(92);
}

std::unique_ptr<TUniteTable> Unite_Fonctions;

// Finds the record by its translated name, so it succeeds only while the stored name equals the
// current translation of the key. Returns 0 when there is none. The search overwrites the current
// record's name, hence the saved position.
uint32_t NumeroDuNom(const std::string& cle) {
    TPositionSauvee position(Unite_Fonctions->Table());
    return FonctionsTrouverParNom(TraduireCle(cle)) ? StockageNumeroRecordCourant(Unite_Fonctions->Table()) : 0;
}

// Walks an index from the current position; the next record is found before the callback runs,
// so the callback may move the cursor.
template <class Garder>
bool ParcourirFonctions(uint32_t index, bool depuisPremier, Garder garder, RappelFonction rappel, void* donnees) {
    TTableStockage* t = Unite_Fonctions->Table();
    TPositionSauvee position(t);
    bool resultat = false;
    bool ok = depuisPremier ? StockageAllerAuPremier(t, index) : true;
    // The condition is tested on the record about to be handed over, so a walk over a sorted index
    // stops at the first record outside its range.
    while (ok && garder()) {
        const uint32_t courant = StockageNumeroRecordCourant(t);
        const bool suivant = StockageAllerAuSuivant(t, index);
        const uint32_t numeroSuivant = suivant ? StockageNumeroRecordCourant(t) : 0;
        // Looking up the successor moved the cursor; come back so that the callback sees its own
        // record as current.
        StockageAllerAuRecord(t, courant);
        resultat = rappel(donnees);
        // A callback returning true ends the walk, and that true becomes the result. An empty
        // table or a walk run to its end gives false.
        if (resultat || !suivant) break;
        ok = StockageAllerAuRecord(t, numeroSuivant);
    }
    return resultat;
}

uint32_t PositionIPR() {
    const uint32_t numero = RecupererFonctionIPR();
    return numero ? StockagePositionDuRecord(Unite_Fonctions->Table(), numero, kIndexNomFonctions) : 0;
}

} // namespace

DescriptionTable DescriptionFonctions() {
    DescriptionTable d;
    DecrireEnregistrement<Fonction>(d);
    d.Tag = ".FCT";
    d.NumeroTable = 92;
    d.EmplacementCompteur = 94;
    d.OctetCommande = 0x5F;
    d.TailleDisque = 36;
    d.Dispositions = {{{0, 0, 0, 0}, 36, DecoderFonctions}};
    d.Coder = CoderFonctions;
    d.InitialiserChamps = Initialiser_Fonctions;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexFonctions;
    d.IndexNom = kIndexNomFonctions;
    d.IndexCleFichier = 3;
    d.CreerParDefaut = CreerFonctionsParDefaut;
    d.LectureIgnoree = LectureIgnoree;
    d.FusionEnTransfert = false;
    return d;
}

TUniteTable& UniteFonctions() { return *Unite_Fonctions; }
Fonction& FonctionCourante() { return Courant<Fonction>(*Unite_Fonctions); }

void FonctionsInitialiserEnregistrement(Fonction& r) { Unite_Fonctions->InitialiserEnregistrement(&r); }

// The two fixed functions are created first because the count after them decides the rest: the
// four modifiable ones are added only if the table then holds exactly two records. With one other
// function already present the count is 3 and nothing more is added.
void CreerFonctionsParDefaut() {
    TCommandeEnCours cmd(CM_CREER_FONCTIONS_PAR_DEFAUT);
    TCrochetTable crochet;
    CreerFonction(TraduireCle("TvlConstProfesseur"), false);
    CreerFonction(TraduireCle("TvlFonctionIPR"), false);
    if (FonctionsCompter() != 2) return;
    for (const char* cle : {"TvlFonctionAssSociale", "TvlFonctionProviseur", "TvlFonctionSurveillant", "TvlFonctionCPE"})
        CreerFonction(TraduireCle(cle), true);
}

void FonctionsLibererTable() { Unite_Fonctions->LibererTable(); }
void FonctionsDefinirTable() { Unite_Fonctions->DefinirTable(); }
void FonctionsSauverPosition() { Unite_Fonctions->SauverPosition(); }
void FonctionsRestaurerPosition() { Unite_Fonctions->RestaurerPosition(); }
bool FonctionsTrouverParCleFichier(uint32_t cle) { return Unite_Fonctions->TrouverParCleFichier(cle); }
void FonctionsDeclarerTable() { Unite_Fonctions->DeclarerTable(); }
uint32_t FonctionsCompter() { return Unite_Fonctions->Compter(); }
uint32_t FonctionsTailleSurDisque(uint32_t nombre) { return Unite_Fonctions->TailleSurDisque(nombre); }

void FonctionsCharger(FluxBase& flux, uint32_t nombre) {
    Unite_Fonctions->Charger(flux, nombre);
    // The same test as the description's LectureIgnoree, repeated after loading so that the
    // defaults fill the table in just the cases where the file's records were to be ignored.
    if (LectureIgnoree()) CreerFonctionsParDefaut();
}

void FonctionsEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents) { Unite_Fonctions->Enregistrer(flux, idents); }
void FonctionsAjusterDernierIdent() { Unite_Fonctions->AjusterDernierIdent(); }
bool FonctionsTrouverParIdent(uint32_t ident) { return Unite_Fonctions->TrouverParIdent(ident); }

bool CreerFonction(const std::string& nom, bool modifiable) {
    Fonction r;
    FonctionsInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.Modifiable = modifiable ? 1 : 0;
    return Unite_Fonctions->Creer(&r, CM_CREER_FONCTION);
}

bool ModifierNomFonction(const std::string& nom) {
    // The new value goes through a ShortString<30> because ModifierChamp receives raw bytes and a
    // size, which must match the layout of the Nom field.
    ShortString<30> valeur;
    valeur.Affecter(nom);
    return Unite_Fonctions->ModifierChamp(CM_MODIFIER_NOM_FONCTION, offsetof(Fonction, Nom), &valeur, sizeof valeur);
}

// Acts on the current record and silently does nothing for a fixed function. Whether agents hold
// the function is not tested here; FonctionEstUtilisee answers that.
void SupprimerFonction() {
    if (FonctionEstFixe()) return;
    Unite_Fonctions->Supprimer(CM_SUPPRIMER_FONCTION);
}

bool FonctionEstFixe() { return FonctionCourante().Modifiable == 0; }

// A fixed function counts as used even if no agent holds it.
bool FonctionEstUtilisee() {
    return FonctionEstFixe() || AgentTientFonction(StockageNumeroRecordCourant(Unite_Fonctions->Table()));
}

// Overwrites the name in the current record's buffer to serve as the key, so a caller that still
// needs the current record must save its position first.
bool FonctionsTrouverParNom(const std::string& nom) {
    FonctionCourante().Nom.Affecter(nom);
    return Unite_Fonctions->Chercher(kIndexNomFonctions);
}

uint32_t RecupererFonctionProfesseur() { return NumeroDuNom("TvlConstProfesseur"); }
uint32_t RecupererFonctionIPR() { return NumeroDuNom("TvlFonctionIPR"); }

// Turns a position in the name order without the IPR function into one in the full list. With IPR
// at 3, position 2 stays 2 and 3 becomes 4; without an IPR function nothing shifts.
uint32_t FonctionsPositionAvecIPR(uint32_t p) {
    const uint32_t q = PositionIPR();
    return q == 0 || p < q ? p : p + 1;
}

// Reverse of FonctionsPositionAvecIPR: with IPR at 3, 4 becomes 3 and 2 stays 2. The IPR position
// itself maps to the one before it, except that 1 stays 1, so the result never drops from 1 to 0.
uint32_t FonctionsPositionSansIPR(uint32_t a) {
    const uint32_t q = PositionIPR();
    return q != 0 && a >= q && a > 1 ? a - 1 : a;
}

uint32_t FonctionsCompterModifiables() {
    TPositionSauvee position(Unite_Fonctions->Table());
    Fonction& b = FonctionCourante();
    // Flag 0 with an empty name sorts ahead of the fixed functions and after the modifiable ones,
    // so the search lands on the first fixed one. If that is at position 5, there are 4 modifiable
    // functions; if nothing is found, the whole table is modifiable.
    b.Modifiable = 0;
    b.Nom.Affecter("");
    StockageChercherCle(Unite_Fonctions->Table(), kIndexModifiableNom);
    if (StockageStatut <= 0) return FonctionsCompter();
    return StockagePositionCourante(Unite_Fonctions->Table(), kIndexModifiableNom) - 1;
}

bool FonctionsParcourirModifiables(RappelFonction rappel, void* donnees) {
    TPositionSauvee position(Unite_Fonctions->Table());
    Fonction& b = FonctionCourante();
    // Flag 1 with an empty name leads to the first modifiable function, and the walk starts from
    // there instead of from the start of the index.
    b.Modifiable = 1;
    b.Nom.Affecter("");
    StockageChercherCle(Unite_Fonctions->Table(), kIndexModifiableNom);
    if (StockageStatut <= 0) return false;
    return ParcourirFonctions(kIndexModifiableNom, false, [] { return FonctionCourante().Modifiable != 0; }, rappel, donnees);
}

bool FonctionsParcourirSaufIPR(RappelFonction rappel, void* donnees) {
    const uint32_t ipr = RecupererFonctionIPR();
    // The callback is a plain function pointer and its lambda cannot capture, so the IPR number
    // and the caller's callback travel through the data pointer. The structure can live on the
    // stack because the walk finishes before this function returns.
    struct Contexte {
        uint32_t Ipr;
        RappelFonction Rappel;
        void* Donnees;
    } c{ipr, rappel, donnees};
    return ParcourirFonctions(
        kIndexNomFonctions, true, [] { return true; },
        [](void* p) {
            auto* c = static_cast<Contexte*>(p);
            // Returning false skips the IPR record without ending the walk. If there is no IPR
            // function, Ipr is 0, the value used for no record, and nothing is skipped.
            if (StockageNumeroRecordCourant(Unite_Fonctions->Table()) == c->Ipr) return false;
            return c->Rappel(c->Donnees);
        },
        &c);
}

uint32_t FonctionsCompterSaufIPR() { return FonctionsCompter() - (RecupererFonctionIPR() ? 1 : 0); }

void NomFonction(std::string& texte) { texte = FonctionCourante().Nom.Texte(); }

// Number 0 means no function and gives an empty text. If a non-zero number cannot be reached,
// texte keeps what the caller had in it.
void NomFonctionDe(uint32_t numero, std::string& texte) {
    if (numero == 0) {
        texte.clear();
        return;
    }
    TPositionSauvee position(Unite_Fonctions->Table());
    if (StockageAllerAuRecord(Unite_Fonctions->Table(), numero)) texte = FonctionCourante().Nom.Texte();
}

bool FonctionExiste(uint32_t numero) {
    TPositionSauvee position(Unite_Fonctions->Table());
    return StockageAllerAuRecord(Unite_Fonctions->Table(), numero);
}

void InitialiserFonctions() {
    Unite_Fonctions = std::make_unique<TUniteTable>(DescriptionFonctions());
    Unite_Fonctions->Initialiser();
    InscrireUniteTable(".FCT", *Unite_Fonctions);
}

void FinaliserFonctions() { Unite_Fonctions.reset(); }

} // namespace tvl
