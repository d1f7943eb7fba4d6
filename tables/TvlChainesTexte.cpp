/*
 * Stores long texts as linked records of the .TLG table, and reads, rewrites and deletes them by
 * following the links. EnregistrerTexteChaine picks the work: it deletes, creates, replaces or
 * leaves the chain as it is. Two kinds of number are in play: a chain is entered by the record
 * number of its first piece, while its links hold Idents. The walks share the table's one cursor,
 * so the order of moves matters. The unit exists only between InitialiserChainesTexte and
 * FinaliserChainesTexte.
 */
#include "tables/TvlChainesTexte.h"

#include <memory>
#include <set>

#include "tables/CatalogueTables.h"

namespace tvl {

namespace {

// The capacity of ChaineTexte's Texte: a longer piece would be cut by Affecter and its end lost.
constexpr size_t kTaillePiece = 255;

// Ident takes bytes 0 to 3, the text 4 to 259 (length byte included), Suivant 260 to 263: 264 in
// all. CleFichier is not on disk and is left untouched.
bool DecoderChainesTexte(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ChaineTexte*>(m);
    r.Ident = LireU32(d);
    r.Texte.Lire(d + 4);
    r.Suivant = LireU32(d + 260);
    return true;
}

void CoderChainesTexte(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ChaineTexte*>(m);
    EcrireU32(r.Ident, d);
    r.Texte.Ecrire(d + 4);
    EcrireU32(r.Suivant, d + 260);
}

std::unique_ptr<TUniteTable> Unite_ChainesTexte;

// Past the end of the text the answer is empty, where substr alone could throw; for 300
// characters, piece 1 is the last 45 and piece 2 is empty.
std::string Piece(const std::string& texte, size_t k) {
    return k * kTaillePiece < texte.size() ? texte.substr(k * kTaillePiece, kTaillePiece) : std::string();
}

} // namespace

DescriptionTable DescriptionChainesTexte() {
    DescriptionTable d;
    DecrireEnregistrement<ChaineTexte>(d);
    d.Tag = ".TLG";
    d.NumeroTable = 108;
    d.EmplacementCompteur = 109;
    d.OctetCommande = 0x72;
    d.TailleDisque = 264;
    d.Dispositions = {{{0, 0, 0, 0}, 264, DecoderChainesTexte}};
    d.Coder = CoderChainesTexte;
    d.NombreIndex = 2;
    d.FusionEnTransfert = false;
    return d;
}

TUniteTable& UniteChainesTexte() { return *Unite_ChainesTexte; }
ChaineTexte& ChaineTexteCourante() { return Courant<ChaineTexte>(*Unite_ChainesTexte); }

void ChainesTexteInitialiserEnregistrement(ChaineTexte& r) { Unite_ChainesTexte->InitialiserEnregistrement(&r); }
void CreerChainesTexteParDefaut() {}
void ChainesTexteLibererTable() { Unite_ChainesTexte->LibererTable(); }
void ChainesTexteDefinirTable() { Unite_ChainesTexte->DefinirTable(); }
void ChainesTexteSauverPosition() { Unite_ChainesTexte->SauverPosition(); }
void ChainesTexteRestaurerPosition() { Unite_ChainesTexte->RestaurerPosition(); }
bool ChainesTexteTrouverParCleFichier(uint32_t cle) { return Unite_ChainesTexte->TrouverParCleFichier(cle); }
void ChainesTexteDeclarerTable() { Unite_ChainesTexte->DeclarerTable(); }
uint32_t ChainesTexteCompter() { return Unite_ChainesTexte->Compter(); }
uint32_t ChainesTexteTailleSurDisque(uint32_t nombre) { return Unite_ChainesTexte->TailleSurDisque(nombre); }
void ChainesTexteCharger(FluxBase& flux, uint32_t nombre) { Unite_ChainesTexte->Charger(flux, nombre); }
void ChainesTexteEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents) { Unite_ChainesTexte->Enregistrer(flux, idents); }
void ChainesTexteAjusterDernierIdent() { Unite_ChainesTexte->AjusterDernierIdent(); }
bool ChainesTexteTrouverParIdent(uint32_t ident) { return Unite_ChainesTexte->TrouverParIdent(ident); }

bool CreerChaineTexte(const std::string& piece, uint32_t suivant) {
    ChaineTexte r;
    ChainesTexteInitialiserEnregistrement(r);
    r.Texte.Affecter(piece);
    r.Suivant = suivant;
    return Unite_ChainesTexte->Creer(&r, CM_CREER_CHAINE_TEXTE);
}

bool ModifierTexteChaineTexte(const std::string& piece) {
    ShortString<255> valeur;
    valeur.Affecter(piece);
    return Unite_ChainesTexte->ModifierChamp(CM_MODIFIER_CHAINE_TEXTE, offsetof(ChaineTexte, Texte), &valeur, sizeof valeur);
}

bool ModifierSuivantChaineTexte(uint32_t suivant) {
    return Unite_ChainesTexte->ModifierChamp(CM_MODIFIER_CHAINESUIVANTE_TEXTE, offsetof(ChaineTexte, Suivant), &suivant, sizeof suivant);
}

bool ModifierSuivantPieceParIdent(uint32_t ident, uint32_t suivant) {
    TPositionSauvee position(Unite_ChainesTexte->Table());
    return ChainesTexteTrouverParIdent(ident) && ModifierSuivantChaineTexte(suivant);
}

void SupprimerChaineTexte() { Unite_ChainesTexte->Supprimer(CM_SUPPRIMER_CHAINE_TEXTE); }

bool PourChaquePieceChaine(RappelPiece rappel, void* donnees) {
    TTableStockage* t = Unite_ChainesTexte->Table();
    TPositionSauvee position(t);
    // Counted once, before any deletion: a limit that shrank during the walk would stop it
    // halfway.
    const uint32_t limite = ChainesTexteCompter();
    bool resultat = false;
    bool present = ChainesTexteTrouverParIdent(ChaineTexteCourante().Ident);
    for (uint32_t pas = 0; present && !resultat && pas < limite; ++pas) {
        const uint32_t numero = StockageNumeroRecordCourant(t);
        // The next piece is found before the callback runs, since the callback may delete this one
        // and its link with it; the cursor then comes back, as the callback works on the current
        // record.
        const uint32_t suivant = ChaineTexteCourante().Suivant;
        const bool suite = suivant != 0 && ChainesTexteTrouverParIdent(suivant);
        const uint32_t numeroSuivant = suite ? StockageNumeroRecordCourant(t) : 0;
        StockageAllerAuRecord(t, numero);
        resultat = rappel(donnees);
        present = suite && StockageAllerAuRecord(t, numeroSuivant);
    }
    return resultat;
}

uint32_t CompterPiecesChaine() {
    uint32_t n = 0;
    PourChaquePieceChaine([](void* d) { return ++*static_cast<uint32_t*>(d), false; }, &n);
    return n;
}

// On a chain found in the table, leaves the last piece current, where PourChaquePieceChaine
// restores the cursor. A link to an Ident that is not found also ends the chain.
uint32_t DernierIdentChaine() {
    TTableStockage* t = Unite_ChainesTexte->Table();
    uint32_t ident = ChaineTexteCourante().Ident;
    if (!ChainesTexteTrouverParIdent(ident)) return ident;
    // A piece already met closes a loop of a damaged chain: the piece before it counts as the last.
    std::set<uint32_t> vus{ident};
    for (;;) {
        const uint32_t numero = StockageNumeroRecordCourant(t);
        const uint32_t suivant = ChaineTexteCourante().Suivant;
        if (suivant == 0 || vus.count(suivant) || !ChainesTexteTrouverParIdent(suivant)) {
            StockageAllerAuRecord(t, numero);
            return ident;
        }
        vus.insert(suivant);
        ident = suivant;
    }
}

void RecupererTexteChaine(uint32_t premier, std::string& texte) {
    texte.clear();
    TPositionSauvee position(Unite_ChainesTexte->Table());
    if (premier == 0 || !StockageAllerAuRecord(Unite_ChainesTexte->Table(), premier)) return;
    PourChaquePieceChaine(
        [](void* d) {
            *static_cast<std::string*>(d) += ChaineTexteCourante().Texte.Texte();
            return false;
        },
        &texte);
}

// Created from last to first, so that each piece can store the Ident of the one after it. 600
// characters give pieces of 90, 255 and 255, in that order of creation; exactly 255 give an empty
// piece, then a full one. The first piece, created last, is left current, and RemplacerTexteChaine
// relies on this to read its Ident.
uint32_t CreerTexteChaine(const std::string& texte) {
    const size_t n = texte.size() / kTaillePiece;
    uint32_t suivant = 0;
    for (size_t k = n + 1; k-- > 0;) {
        CreerChaineTexte(Piece(texte, k), suivant);
        suivant = ChaineTexteCourante().Ident;
    }
    return StockageNumeroRecordCourant(Unite_ChainesTexte->Table());
}

// Reuses the pieces in place, so premier stays the chain's number. With 2 pieces and 600
// characters, 510 go into them and the other 90 into a new chain linked behind; with 100
// characters the second piece is emptied but kept.
bool RemplacerTexteChaine(uint32_t premier, const std::string& texte) {
    TTableStockage* t = Unite_ChainesTexte->Table();
    StockageAllerAuRecord(t, premier);
    const uint32_t c = CompterPiecesChaine();
    struct Contexte {
        const std::string* Texte;
        size_t Rang;
    } contexte{&texte, 0};
    PourChaquePieceChaine(
        [](void* d) {
            auto* c = static_cast<Contexte*>(d);
            ModifierTexteChaineTexte(Piece(*c->Texte, c->Rang++));
            return false;
        },
        &contexte);
    uint32_t suite = 0;
    if (size_t(c) * kTaillePiece < texte.size()) {
        CreerTexteChaine(texte.substr(size_t(c) * kTaillePiece));
        suite = ChaineTexteCourante().Ident;
    }
    StockageAllerAuRecord(t, premier);
    // Written even when suite is 0, which also clears a last link leading to a missing piece or
    // back into the chain.
    ModifierSuivantPieceParIdent(DernierIdentChaine(), suite);
    return true;
}

bool SupprimerTexteChaine(uint32_t premier) {
    TPositionSauvee position(Unite_ChainesTexte->Table());
    if (premier != 0 && StockageAllerAuRecord(Unite_ChainesTexte->Table(), premier))
        PourChaquePieceChaine([](void*) { return SupprimerChaineTexte(), false; }, nullptr);
    return true;
}

// The answer must replace the number the caller holds: it is 0 once the chain is deleted, and a
// new number when there was no chain. An unchanged text writes nothing.
uint32_t EnregistrerTexteChaine(uint32_t premier, const std::string& texte) {
    if (texte.empty()) {
        SupprimerTexteChaine(premier);
        return 0;
    }
    if (premier == 0) return CreerTexteChaine(texte);
    std::string actuel;
    RecupererTexteChaine(premier, actuel);
    if (actuel != texte) RemplacerTexteChaine(premier, texte);
    return premier;
}

void InitialiserChainesTexte() {
    Unite_ChainesTexte = std::make_unique<TUniteTable>(DescriptionChainesTexte());
    Unite_ChainesTexte->Initialiser();
    InscrireUniteTable(".TLG", *Unite_ChainesTexte);
}

void FinaliserChainesTexte() { Unite_ChainesTexte.reset(); }

} // namespace tvl
