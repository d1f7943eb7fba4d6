/*
 * Keeps three linked tables: families of teachers, classes or pupils, their sub-families, and the
 * links that put an element in a sub-family. In memory the records refer to one another by record
 * number, on disk by ident, and the codecs translate between the two, so families must be loaded
 * before sub-families, and both before links. Sub-families and links are created, changed and
 * deleted through order objects, whereas families are handled directly on their unit. Searches and
 * walks write their key into the table's current record and move its cursor; the getters by record
 * number put the cursor back. Two verifiers delete the records whose references are lost.
 */
#include "tables/personnes/TvlFamilles.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/OrdresTables.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlOrdresRelationFamille.h"
#include "tables/personnes/TvlOrdresSousFamille.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurSousFamille, TVerificateurNetQa)
TVL_DEFINIR_CLASSE(TVerificateurRelationFamille, TVerificateurNetQa)

namespace {

constexpr uint32_t kIndexGenreNomFamilles = 2;         // families: kind, name
constexpr uint32_t kIndexFamilleNom = 2;       // sub-families: family, name
constexpr uint32_t kIndexFamilleElement = 3;   // links: family, element
constexpr uint32_t kIndexElementFamille = 4;   // links: element, family
// The links keep their file key at index 2, so their two pair indexes start at 3, while the pair
// of the other two tables is at 2.
constexpr uint32_t kIndexCleLiens = 2;

// Built by InitialiserFamilles and freed by FinaliserFamilles. The accessors below dereference
// them untested, so the null checks on TF, TS and TR cover a missing table, not a missing unit.
std::unique_ptr<TUniteTable> UFamilles, USousFamilles, URelations;
std::unique_ptr<TVerificateurSousFamille> VerifSousFamilles;
std::unique_ptr<TVerificateurRelationFamille> VerifRelations;

TTableStockage* TF() { return UFamilles->Table(); }
TTableStockage* TS() { return USousFamilles->Table(); }
TTableStockage* TR() { return URelations->Table(); }
// F_Familles, S and R_Familles are references to the current-record buffers: what they show
// changes as soon as the cursor of their table moves.
Famille& F_Familles() { return FamilleCourante(); }
SousFamille& S() { return SousFamilleCourante(); }
RelationFamille& R_Familles() { return RelationFamilleCourante(); }

// Filled by InitialiserFamilles. A link holds a bare record number, and the kind of its family
// tells in which of these tables to look it up.
TableVoisine ProfesseursFamilles, ClassesFamilles, ElevesFamilles;

// Null for a kind without a table, so callers test it; CoderRelation, for one, then writes 0 as
// the element's ident.
const TableVoisine* TableDuGenreFamilles(uint8_t genre) {
    switch (genre) {
    case kFamilleProfesseurs: return &ProfesseursFamilles;
    case kFamilleClasses: return &ClassesFamilles;
    case kFamilleEleves: return &ElevesFamilles;
    default: return nullptr;
    }
}

// The family of a file's ident, families cursor kept: its record number, 0 when unknown.
uint32_t NumeroFamilleLu(uint32_t identLu) {
    uint32_t ident = identLu;
    // While a correspondence exists, the ident of the file is not that of this base and must be
    // translated. One without a translation gives 0, since using it as it is could hit an
    // unrelated family.
    if (FichierBaseDonnees.CorrespondanceIdentExiste() && !FichierBaseDonnees.TraduireIdentImporte(".FAM", ident)) return 0;
    if (ident == 0 || !TF()) return 0;
    TPositionSauvee position(TF());
    return UFamilles->TrouverParIdent(ident) ? StockageNumeroRecordCourant(TF()) : 0;
}

// Works as NumeroFamilleLu does, with the sub-families' own correspondence and cursor. The
// teachers' hook set in InitialiserFamilles uses it as well as the links' decoder.
uint32_t NumeroSousFamilleLu(uint32_t identLu) {
    uint32_t ident = identLu;
    if (FichierBaseDonnees.CorrespondanceIdentExiste() && !FichierBaseDonnees.TraduireIdentImporte(".SFM", ident)) return 0;
    if (ident == 0 || !TS()) return 0;
    TPositionSauvee position(TS());
    return USousFamilles->TrouverParIdent(ident) ? StockageNumeroRecordCourant(TS()) : 0;
}

// --- codecs

// An old family (a base before 9): its name, kept for the sub-family it becomes.
std::string NomAncienneFamille;
// Tells InsererFamilleLue which decoder ran last. There is one flag and one kept name, so a
// decoded old family must be inserted before the next one is decoded.
bool DecodageAncien = false;

// The name takes 17 bytes from 4, a length and 16 characters, which puts the kind at 21.
bool DecoderFamille(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Famille*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Genre = d[21];
    DecodageAncien = false;
    return true;
}

// The old record gives its ident and its name; the record itself is the default family.
bool DecoderFamilleAncienne(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Famille*>(m);
    r.Ident = LireU32(d);
    // Byte 4 is the length of the old name. It is capped at 16, so a length of 40 copies 16
    // characters.
    NomAncienneFamille.assign(reinterpret_cast<const char*>(d + 5), std::min<size_t>(d[4], 16));
    r.Nom.Affecter(kNomFamilleParDefaut);
    r.Genre = kFamilleProfesseurs;
    DecodageAncien = true;
    return true;
}

void CoderFamille(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Famille*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[21] = r.Genre;
}

// The search overwrites the families' buffer and moves the cursor, hence the saved position. The
// number is read before the destructor puts the cursor back.
uint32_t FamilleParDefaut() {
    if (!TF()) return 0;
    TPositionSauvee position(TF());
    return FamilleTrouverParNom(kFamilleProfesseurs, kNomFamilleParDefaut) ? StockageNumeroRecordCourant(TF()) : 0;
}

// A per-table file of an old base: each old family becomes a sub-family of the default family.
void ApresFamilleAncienne(const uint8_t* disque, uint8_t operation) {
    // A deletion leaves no old family to turn into a sub-family.
    if (operation == kOperationSuppression) return;
    const uint32_t famille = FamilleParDefaut();
    if (famille == 0) return;
    // The name is taken from the disk image itself, as the decoded record now carries the default
    // family's name.
    const std::string nom(reinterpret_cast<const char*>(disque + 5), std::min<size_t>(disque[4], 16));
    TPositionSauvee position(TF());
    SousFamilleCreer(famille, nom);
}

// The single-file base: an old base's families all become sub-families of one default family,
// instead of clashing on it; a teacher's file matches its families by ident, then by kind and
// name, else creates them.
void InsererFamilleLue(void* m, uint32_t identFichier) {
    const auto& lue = *static_cast<const Famille*>(m);
    // The flag is cleared at once, so that it speaks for this record alone.
    if (DecodageAncien) {
        DecodageAncien = false;
        // The first old family finds no default family and is stored as it, the decoder having
        // already given it that name and kind; the following ones find it. Three old families
        // Sport, Musique and Danse thus end as one family with three sub-families.
        uint32_t famille = FamilleParDefaut();
        if (famille == 0) {
            F_Familles() = lue;
            StockageAjouterRecord(TF());
            VerifierChargementBase(".FAM");
            famille = StockageNumeroRecordCourant(TF());
        }
        if (!TS()) return;
        SousFamille s;
        USousFamilles->InitialiserEnregistrement(&s);
        s.Famille = famille;
        s.Nom.Affecter(NomAncienneFamille);
        // The ident is drawn before the record is added and given back when the add is refused.
        // With the counter at 7, the sub-family gets 8; if its name is already there, the counter
        // returns to 7 and the next one gets 8.
        s.Ident = ++USousFamilles->Compteur();
        S() = s;
        StockageAjouterRecord(TS());
        if (StockageStatut != 1) --USousFamilles->Compteur(); // two old families of one name: one rubric
        return;
    }
    // In a transfer the ident is tried first, through index 1, and the kind and name after it. The
    // record is copied into the buffer again between the two, since the second search needs the
    // key of the file and not what the first one left.
    if (ModeTransfert) {
        F_Familles() = lue;
        bool trouve = UFamilles->Chercher(1);
        if (!trouve) {
            F_Familles() = lue;
            trouve = UFamilles->Chercher(kIndexGenreNomFamilles);
        }
        // Whichever way succeeded, the matching family is now current and its ident is recorded
        // against the file's. If the file's 12 is 40 here, NumeroFamilleLu turns a 12 read in a
        // sub-family into the family of ident 40.
        if (trouve || FamilleCreer(lue.Genre, lue.Nom.Texte()))
            FichierBaseDonnees.AjouterCorrespondanceIdent(UFamilles->Description().NumeroTable, identFichier, F_Familles().Ident);
        return;
    }
    F_Familles() = lue;
    StockageAjouterRecord(TF());
    VerifierChargementBase(".FAM");
}

// An unknown family leaves Famille at 0 and the record is still accepted;
// TVerificateurSousFamille::VerifierArticle treats such a sub-family as lost.
bool DecoderSousFamille(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SousFamille*>(m);
    r.Ident = LireU32(d);
    r.Famille = NumeroFamilleLu(LireU32(d + 4));
    r.Nom.Lire(d + 8);
    return true;
}

// The family goes to disk as its ident, because its record number has a meaning in memory alone; a
// family that no longer exists is written as 0.
void CoderSousFamille(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const SousFamille*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(FamilleLireIdent(r.Famille), d + 4);
    r.Nom.Ecrire(d + 8);
}

// The disk order is ident, element, family, sub-family, but the element is resolved last: the link
// does not store its kind, which has to be read from the family. If the family or sub-family is
// unknown, the three references stay 0 and the record is accepted.
bool DecoderRelation(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationFamille*>(m);
    r.Ident = LireU32(d);
    r.Element = r.Famille = r.SousFamille = 0;
    const uint32_t sousFamille = NumeroSousFamilleLu(LireU32(d + 12));
    const uint32_t famille = NumeroFamilleLu(LireU32(d + 8));
    if (sousFamille == 0 || famille == 0) return true;
    r.Famille = famille;
    r.SousFamille = sousFamille;
    if (const TableVoisine* t = TableDuGenreFamilles(FamilleLireType(famille))) r.Element = NumeroDepuisIdentLu(*t, LireU32(d + 4));
    return true;
}

void CoderRelation(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationFamille*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(SousFamilleLireIdent(r.SousFamille), d + 12);
    // The element's table is known through the kind of the family, so these two idents can be
    // worked out just when the family exists.
    if (r.Famille != 0 && FamilleExiste(r.Famille)) {
        EcrireU32(FamilleLireIdent(r.Famille), d + 8);
        const TableVoisine* t = TableDuGenreFamilles(FamilleLireType(r.Famille));
        EcrireU32(t ? IdentPourDisque(*t, r.Element) : 0, d + 4);
    }
}

// The key parts point into the current record's buffer, so a search is prepared by filling
// F_Familles. With the kind first, the families of one kind lie side by side, in name order, and a
// walk can stop at the first of another kind.
void IndexFamilles(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Famille>(t);
    StockageDefinirIndex(t, kIndexGenreNomFamilles, 2, true);
    StockageDefinirPartieCle(t, kIndexGenreNomFamilles, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexGenreNomFamilles, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// Two sub-families of one family cannot share a name, though those of different families can.
// InsererFamilleLue counts on that refusal to merge old families of the same name.
void IndexSousFamilles(TTableStockage* t) {
    const auto& b = EnregistrementCourant<SousFamille>(t);
    StockageDefinirIndex(t, kIndexFamilleNom, 2, true);
    StockageDefinirPartieCle(t, kIndexFamilleNom, 1, &b.Famille, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexFamilleNom, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// The unique pair allows an element one link per family, hence one sub-family in it. The reversed
// pair serves ElementParcourirRelationsFamille, which starts from the element.
void IndexRelations(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationFamille>(t);
    StockageDefinirIndex(t, kIndexFamilleElement, 2, true);
    StockageDefinirPartieCle(t, kIndexFamilleElement, 1, &b.Famille, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexFamilleElement, 2, &b.Element, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexElementFamille, 2, false);
    StockageDefinirPartieCle(t, kIndexElementFamille, 1, &b.Element, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexElementFamille, 2, &b.Famille, 4, ComparerCardinal);
}

// The old verifier is destroyed first: the assignment alone would build the new one while the old
// one was still alive.
void DeclarerSousFamilles(int32_t indexRegistre) {
    VerifSousFamilles.reset();
    VerifSousFamilles = std::make_unique<TVerificateurSousFamille>(indexRegistre);
}

void DeclarerRelations(int32_t indexRegistre) {
    VerifRelations.reset();
    VerifRelations = std::make_unique<TVerificateurRelationFamille>(indexRegistre);
}

// --- walks: from the key put in the buffer, while the record still matches it.

template <class Garder, class Retenir>
bool ParcourirFamilles(TTableStockage* t, uint32_t index, Garder garder, Retenir retenir, RappelFamille action, void* donnees) {
    if (!t) return false;
    // garder ends the walk at the first record outside the key, retenir passes over a record
    // without ending it, and action ends it by returning true.
    return ParcourirIndex(t, index, true, false, garder, retenir, [&] { return action(donnees); });
}

bool Compter_Familles(void* n) {
    ++*static_cast<uint32_t*>(n);
    return false;
}
// Stopping at the first record turns a walk into a test of whether there is one.
bool VraiFamilles(void*) { return true; }

// Gathers record numbers first, so that a caller can delete the records once the walk over them is
// finished.
bool AjouterNumeroCourant(TTableStockage* t, void* liste) {
    static_cast<TTableauIndices*>(liste)->AjouterEnFin(StockageNumeroRecordCourant(t));
    return false;
}

// F_Familles is here the type of the callable and hides the accessor of that name. The record is
// current just while f runs and the cursor is put back on return, so f has to hand back a value
// and not a reference into the buffer. Record number 0, a missing table or a record that cannot be
// reached gives defaut.
template <class T, class F_Familles>
auto SurRecordFamilles(TUniteTable& u, uint32_t numero, F_Familles&& f, decltype(f(std::declval<T&>())) defaut) {
    if (numero == 0 || !u.Table()) return defaut;
    TPositionSauvee position(u.Table());
    if (!StockageAllerAuRecord(u.Table(), numero)) return defaut;
    return f(Courant<T>(u));
}

} // namespace

// --- descriptions

DescriptionTable DescriptionFamilles() {
    DescriptionTable d;
    DecrireEnregistrement<Famille>(d);
    d.Tag = ".FAM";
    d.NumeroTable = 1;
    d.EmplacementCompteur = 62;
    d.OctetCommande = 0x0D;
    d.TailleDisque = 24;
    // The layout follows the version of the base: one of version 8 is read as 280-byte old
    // families, one of version 9 as 24-byte records. Writing uses CoderFamille, and so the new
    // layout, in either case.
    d.Dispositions = {{{0, 0, 0, 0}, 280, DecoderFamilleAncienne, true, nullptr, ApresFamilleAncienne},
                      {{9, 0, 0, 0}, 24, DecoderFamille}};
    d.Coder = CoderFamille;
    d.NombreIndex = 3;
    d.DefinirIndex = IndexFamilles;
    d.IndexNom = kIndexGenreNomFamilles;
    d.InsererLu = InsererFamilleLue;
    return d;
}

DescriptionTable DescriptionSousFamilles() {
    DescriptionTable d;
    DecrireEnregistrement<SousFamille>(d);
    d.Tag = ".SFM";
    d.NumeroTable = 2;
    d.EmplacementCompteur = 63;
    d.TailleDisque = 28;
    d.Dispositions = {{{0, 0, 0, 0}, 28, DecoderSousFamille}};
    d.Coder = CoderSousFamille;
    d.NombreIndex = 3;
    d.DefinirIndex = IndexSousFamilles;
    d.FusionEnTransfert = false;
    // Called with the registry index that the verifier needs. Families have no verifier, as their
    // records refer to no other record.
    d.ApresDeclaration = DeclarerSousFamilles;
    return d;
}

DescriptionTable DescriptionRelationsFamille() {
    DescriptionTable d;
    DecrireEnregistrement<RelationFamille>(d);
    d.Tag = ".RFM";
    d.NumeroTable = 39;
    d.EmplacementCompteur = 64;
    d.TailleDisque = 16;
    d.Dispositions = {{{0, 0, 0, 0}, 16, DecoderRelation}};
    d.Coder = CoderRelation;
    d.NombreIndex = 4;
    d.DefinirIndex = IndexRelations;
    d.IndexCleFichier = kIndexCleLiens;
    d.FusionEnTransfert = false;
    d.ApresDeclaration = DeclarerRelations;
    return d;
}

TUniteTable& UniteSousFamilles() { return *USousFamilles; }
TUniteTable& UniteRelationsFamille() { return *URelations; }
SousFamille& SousFamilleCourante() { return Courant<SousFamille>(*USousFamilles); }
RelationFamille& RelationFamilleCourante() { return Courant<RelationFamille>(*URelations); }
TVL_DEFINIR_UNITE(Famille, Familles, FamilleCourante, *UFamilles)
TVL_DEFINIR_FAMILLE(SousFamilles, *USousFamilles)
TVL_DEFINIR_FAMILLE(RelationsFamille, *URelations)
TVerificateurSousFamille* VerificateurSousFamilles() { return VerifSousFamilles.get(); }
// The pointer stays owned by VerifRelations: it is null until DeclarerRelations has run, and a new
// declaration makes an earlier one invalid.
TVerificateurRelationFamille* VerificateurRelationsFamille() { return VerifRelations.get(); }

// --- families

bool FamilleCreer(uint8_t genre, const std::string& nom) {
    // The new family is left current, which InsererFamilleLue needs to read its ident.
    Famille r;
    UFamilles->InitialiserEnregistrement(&r);
    r.Genre = genre;
    r.Nom.Affecter(nom);
    return UFamilles->Creer(&r, CM_CREER_FAMILLE);
}

bool FamilleRenommer(const std::string& nom) {
    return ModifierTexteCourant<16>(*UFamilles, CM_MODIFIER_NOM_FAMILLE, offsetof(Famille, Nom), nom);
}

void FamilleSupprimer() {
    TCommandeEnCours commande(CM_SUPPRIMER_FAMILLE);
    if (!TF() || ReseauRefuserChangement()) return;
    // The number is kept because deleting the sub-families may move the cursor; the family is
    // sought again by it before its own deletion.
    const uint32_t numero = StockageNumeroRecordCourant(TF());
    TCrochetTable crochet;
    if (numero == 0 || !StockageAllerAuRecord(TF(), numero)) return;
    // Sub-families go before their family, otherwise they would be left with a reference to a
    // record that is gone.
    SousFamillesSupprimerDeFamilleCourante();
    StockageAllerAuRecord(TF(), numero);
    // The signal carries the file key read from the current record, so it has to come before the
    // deletion.
    ReseauTables.Signaler(kOperationSuppression, UFamilles->IndexRegistre(), static_cast<uint32_t>(F_Familles().CleFichier));
    StockageSupprimerRecord(TF());
}

bool FamilleTrouverParIdent(uint32_t ident) { return TF() && UFamilles->TrouverParIdent(ident); }

// The key replaces the contents of the current record's buffer. A caller that still needs its
// family holds a TPositionSauvee, as FamilleParDefaut does.
bool FamilleTrouverParNom(uint8_t genre, const std::string& nom) {
    if (!TF()) return false;
    F_Familles().Genre = genre;
    F_Familles().Nom.Affecter(nom);
    return UFamilles->Chercher(kIndexGenreNomFamilles);
}

uint32_t FamilleLireIdent(uint32_t famille) {
    return SurRecordFamilles<Famille>(*UFamilles, famille, [](Famille& f) { return f.Ident; }, 0u);
}
std::string FamilleLireNom(uint32_t famille) {
    return SurRecordFamilles<Famille>(*UFamilles, famille, [](Famille& f) { return f.Nom.Texte(); }, std::string());
}
std::string FamilleCouranteLireNom() { return TF() ? F_Familles().Nom.Texte() : std::string(); }
// An unknown family gives kind 0, which FamilleAllerAuRang refuses.
uint8_t FamilleLireType(uint32_t famille) {
    return SurRecordFamilles<Famille>(*UFamilles, famille, [](Famille& f) { return f.Genre; }, uint8_t(0));
}
bool FamilleExiste(uint32_t famille) { return SurRecordFamilles<Famille>(*UFamilles, famille, [](Famille&) { return true; }, false); }

bool FamilleContientElements(uint32_t famille) {
    // Number 0 must be turned away here: DecoderRelation leaves links with Famille at 0, and the
    // walk would take them for the contents of a family.
    if (famille == 0 || !FamilleExiste(famille)) return false;
    return FamilleParcourirRelations(famille, VraiFamilles, nullptr);
}
bool FamilleCouranteContientElements() { return TF() && FamilleContientElements(StockageNumeroRecordCourant(TF())); }
bool FamilleEstUtilisee() { return FamilleCouranteContientElements(); }

bool FamillesParcourir(uint8_t genre, RappelFamille action, void* donnees) {
    if (!TF()) return false;
    F_Familles().Genre = genre;
    F_Familles().Nom.Affecter("");
    return ParcourirFamilles(TF(), kIndexGenreNomFamilles, [genre] { return F_Familles().Genre == genre; }, [] { return true; }, action, donnees);
}
bool FamillesProfesseursParcourir(RappelFamille action, void* donnees) {
    return FamillesParcourir(kFamilleProfesseurs, action, donnees);
}
uint32_t CompterFamilles(uint8_t genre) {
    uint32_t n = 0;
    FamillesParcourir(genre, Compter_Familles, &n);
    return n;
}

uint32_t FamilleRang(uint32_t famille) {
    const uint8_t genre = FamilleLireType(famille);
    if (famille == 0 || !FamilleExiste(famille)) return 0;
    TPositionSauvee position(TF());
    if (!FamilleAllerAuRang(1, genre)) return 0;
    const uint32_t premier = StockagePositionCourante(TF(), kIndexGenreNomFamilles);
    StockageAllerAuRecord(TF(), famille);
    // Ranks start at 1 and count within the kind: if its first family is at position 5 of the
    // index and this one at 7, the rank is 7 - 5 + 1 = 3.
    return StockagePositionCourante(TF(), kIndexGenreNomFamilles) - premier + 1;
}

bool FamilleAllerAuRang(uint32_t rang, uint8_t genre) {
    if (genre == 0 || !TF()) return false;
    // A rank of 0 is taken as 1. Left at 0, the unsigned count below would wrap to 4294967295 on
    // its first decrement.
    if (rang == 0) rang = 1;
    struct Etat {
        uint32_t Reste, Numero = 0;
    } e{rang};
    FamillesParcourir(
        genre,
        [](void* p) {
            auto& e = *static_cast<Etat*>(p);
            // For rank 3, Reste goes 2, 1, 0 and the third family is noted. If the families run
            // out first, Numero stays 0 and the call returns false.
            if (--e.Reste > 0) return false;
            e.Numero = StockageNumeroRecordCourant(TF());
            return true;
        },
        &e);
    return e.Numero != 0 && StockageAllerAuRecord(TF(), e.Numero);
}

// --- sub-families

bool SousFamilleCreer(uint32_t famille, const std::string& nom) {
    auto* ordre = new TOrdreCreerSousFamille(famille, nom);
    // garde keeps the order alive until its second parameter, the ident of the new sub-family, has
    // been read below. Traiter returns null on success, otherwise an error that is freed here and
    // reported as false. On success the new sub-family becomes current.
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    if (erreur) return false;
    return SousFamilleTrouverParIdent(ordre->GetCardinal(2));
}

bool SousFamilleRenommer(const std::string& nom) {
    if (!TS()) return false;
    return OrdreReussi(new TOrdreModifierNomSousFamille(StockageNumeroRecordCourant(TS()), nom));
}

bool SousFamilleSupprimer() {
    if (!TS()) return false;
    return OrdreReussi(new TOrdreSupprimerSousFamille(StockageNumeroRecordCourant(TS())));
}

bool SousFamillesSupprimerTableau(const TTableauIndices* sousFamilles) {
    // An empty or absent list counts as success, with no order run.
    if (!sousFamilles || sousFamilles->NombreElements() == 0) return true;
    TPositionSauvee position(TS());
    // The order takes idents, not record numbers. release hands the converted list over to it, so
    // this function must not free it.
    std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(sousFamilles, TS());
    return OrdreReussi(new TOrdreSupprimerTableauSousFamille(idents.release()));
}

// The numbers are collected before the order runs, because deleting inside the walk would change
// the index being walked.
void SousFamillesSupprimerDeFamilleCourante() {
    TTableauIndices liste(16);
    FamilleCouranteParcourirSousFamilles([](void* l) { return AjouterNumeroCourant(TS(), l); }, &liste);
    SousFamillesSupprimerTableau(&liste);
}

bool SousFamilleTrouverParIdent(uint32_t ident) { return TS() && USousFamilles->TrouverParIdent(ident); }

bool SousFamilleTrouverParNom(uint32_t famille, const std::string& nom) {
    if (!TS()) return false;
    S().Famille = famille;
    S().Nom.Affecter(nom);
    return USousFamilles->Chercher(kIndexFamilleNom);
}

uint32_t SousFamilleLireIdent(uint32_t sousFamille) {
    return SurRecordFamilles<SousFamille>(*USousFamilles, sousFamille, [](SousFamille& s) { return s.Ident; }, 0u);
}
uint32_t SousFamilleLireFamille(uint32_t sousFamille) {
    return SurRecordFamilles<SousFamille>(*USousFamilles, sousFamille, [](SousFamille& s) { return s.Famille; }, 0u);
}
// A missing sub-family gives family 0, and family 0 gives kind 0, so a break in the chain shows as
// kind 0.
uint8_t SousFamilleLireTypeFamille(uint32_t sousFamille) { return FamilleLireType(SousFamilleLireFamille(sousFamille)); }
std::string SousFamilleLireNom(uint32_t sousFamille) {
    return SurRecordFamilles<SousFamille>(*USousFamilles, sousFamille, [](SousFamille& s) { return s.Nom.Texte(); }, std::string());
}
std::string SousFamilleCouranteLireNom() { return TS() ? S().Nom.Texte() : std::string(); }
std::string SousFamilleCouranteLireNomFamille() { return TS() ? FamilleLireNom(S().Famille) : std::string(); }
bool SousFamilleExiste(uint32_t sousFamille) {
    return SurRecordFamilles<SousFamille>(*USousFamilles, sousFamille, [](SousFamille&) { return true; }, false);
}

bool SousFamilleAllerAuRang(uint32_t rang, uint32_t famille) {
    // Unlike FamilleAllerAuRang, a rank of 0 is refused here and not read as 1; either way the
    // countdown does not start from 0.
    if (!TS() || rang == 0) return false;
    struct Etat {
        uint32_t Reste, Numero = 0;
    } e{rang};
    FamilleParcourirSousFamilles(
        famille,
        [](void* p) {
            auto& e = *static_cast<Etat*>(p);
            if (--e.Reste > 0) return false;
            e.Numero = StockageNumeroRecordCourant(TS());
            return true;
        },
        &e);
    return e.Numero != 0 && StockageAllerAuRecord(TS(), e.Numero);
}

bool FamilleParcourirSousFamilles(uint32_t famille, RappelFamille action, void* donnees) {
    if (!TS()) return false;
    S().Famille = famille;
    S().Nom.Affecter("");
    return ParcourirFamilles(TS(), kIndexFamilleNom, [famille] { return S().Famille == famille; }, [] { return true; }, action,
                     donnees);
}
bool FamilleCouranteParcourirSousFamilles(RappelFamille action, void* donnees) {
    if (!TF()) return false;
    return FamilleParcourirSousFamilles(StockageNumeroRecordCourant(TF()), action, donnees);
}
uint32_t FamilleCompterSousFamilles(uint32_t famille) {
    // Sub-families decoded without a known family hold Famille 0 and would be counted as if they
    // shared one.
    if (famille == 0) return 0;
    uint32_t n = 0;
    FamilleParcourirSousFamilles(famille, Compter_Familles, &n);
    return n;
}
uint32_t CompterSousFamilles() { return TF() ? FamilleCompterSousFamilles(StockageNumeroRecordCourant(TF())) : 0; }

uint32_t MaxSousFamillesParFamille(uint8_t genre) {
    uint32_t max = 0;
    FamillesParcourir(
        genre,
        [](void* p) {
            auto& m = *static_cast<uint32_t*>(p);
            // CompterSousFamilles counts for the current family, which is the one the walk has
            // reached, and moves the sub-families' cursor, not the families'. Families with 2, 5
            // and 3 sub-families give 5.
            m = std::max(m, CompterSousFamilles());
            return false;
        },
        &max);
    return max;
}

bool SousFamilleContientElements(uint32_t sousFamille) {
    if (sousFamille == 0 || !SousFamilleExiste(sousFamille)) return false;
    return SousFamilleParcourirRelations(sousFamille, VraiFamilles, nullptr);
}
bool SousFamilleCouranteContientElements() { return TS() && SousFamilleContientElements(StockageNumeroRecordCourant(TS())); }
bool SousFamilleEstUtilisee() { return SousFamilleCouranteContientElements(); }

// The current sub-family must belong to a teachers' family, since its elements are read as
// teachers' record numbers. They are gathered before the first call of action, which therefore
// runs outside the walk over the links.
bool SousFamilleParcourirProfesseurs(RappelFamille action, void* donnees) {
    TTableauIndices elements(16);
    SousFamilleCouranteParcourirRelations(
        [](void* l) {
            static_cast<TTableauIndices*>(l)->AjouterEnFin(R_Familles().Element);
            return false;
        },
        &elements);
    elements.Trier();
    TUniteTable& professeurs = UniteProfesseurs();
    if (!professeurs.Table()) return false;
    TPositionSauvee position(professeurs.Table());
    bool resultat = false;
    // The list is indexed from 1. Numbers that no longer lead to a teacher and historical teachers
    // are passed over, and action finds the teacher as the current record; when it returns true
    // the loop ends.
    for (int32_t i = 1; i <= elements.NombreElements() && !resultat; ++i) {
        if (!StockageAllerAuRecord(professeurs.Table(), elements[i])) continue;
        if (ProfesseurEstHistorique()) continue;
        resultat = action(donnees);
    }
    return resultat;
}

// --- links

bool RelationFamilleCreer(uint32_t sousFamille, uint32_t element) {
    auto* ordre = new TOrdreCreerRelationFamille(sousFamille, element);
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    if (erreur) return false;
    return RelationFamilleTrouverParIdent(ordre->GetCardinal(2));
}

bool RelationFamilleSupprimer() {
    if (!TR()) return false;
    return OrdreReussi(new TOrdreSupprimerRelationFamille(StockageNumeroRecordCourant(TR())));
}

bool RelationsFamilleSupprimerTableau(const TTableauIndices* liens) {
    if (!liens || liens->NombreElements() == 0) return true;
    TPositionSauvee position(TR());
    std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(liens, TR());
    return OrdreReussi(new TOrdreSupprimerTableauRelationFamille(idents.release()));
}

bool RelationFamilleTrouverParIdent(uint32_t ident) { return TR() && URelations->TrouverParIdent(ident); }

uint32_t RelationFamilleLireIdent(uint32_t lien) {
    return SurRecordFamilles<RelationFamille>(*URelations, lien, [](RelationFamille& r) { return r.Ident; }, 0u);
}

// The search is by family, not sub-family: it finds the element's link whichever sub-family of
// that family holds it.
bool RelationFamilleTrouver(uint32_t famille, uint32_t element) {
    if (!TR()) return false;
    R_Familles().Famille = famille;
    R_Familles().Element = element;
    return URelations->Chercher(kIndexFamilleElement);
}

bool FamilleParcourirRelations(uint32_t famille, RappelFamille action, void* donnees) {
    if (!TR()) return false;
    R_Familles().Famille = famille;
    // 0 is the lowest cardinal, so the walk begins at the family's first link.
    R_Familles().Element = 0;
    return ParcourirFamilles(TR(), kIndexFamilleElement, [famille] { return R_Familles().Famille == famille; }, [] { return true; }, action,
                     donnees);
}
bool FamilleCouranteParcourirRelations(RappelFamille action, void* donnees) {
    return TF() && FamilleParcourirRelations(StockageNumeroRecordCourant(TF()), action, donnees);
}

bool SousFamilleParcourirRelations(uint32_t sousFamille, RappelFamille action, void* donnees) {
    if (!TR()) return false;
    // No index starts with the sub-family, so the links of its whole family are walked and
    // filtered. In a family of 100 links with 8 in this sub-family, 100 are read and action is
    // called for 8.
    const uint32_t famille = SousFamilleLireFamille(sousFamille);
    R_Familles().Famille = famille;
    R_Familles().Element = 0;
    return ParcourirFamilles(
        TR(), kIndexFamilleElement, [famille] { return R_Familles().Famille == famille; },
        [sousFamille] { return R_Familles().SousFamille == sousFamille; }, action, donnees);
}
bool SousFamilleCouranteParcourirRelations(RappelFamille action, void* donnees) {
    return TS() && SousFamilleParcourirRelations(StockageNumeroRecordCourant(TS()), action, donnees);
}

// Record numbers are separate for each table, so teacher 12 and class 12 both have links with
// Element 12. The index brings the two together and the filter on the family's kind tells them
// apart.
bool ElementParcourirRelationsFamille(uint8_t genre, RappelFamille action, void* donnees) {
    if (!TR()) return false;
    const TableVoisine* t = TableDuGenreFamilles(genre);
    const uint32_t element = t && t->NumeroCourant ? t->NumeroCourant() : 0;
    R_Familles().Element = element;
    R_Familles().Famille = 0;
    return ParcourirFamilles(
        TR(), kIndexElementFamille, [element] { return R_Familles().Element == element; },
        [genre] { return FamilleLireType(R_Familles().Famille) == genre; }, action, donnees);
}

// The inverse of IdentElementFamille. Both give 0 for an unknown kind, a zero argument or a table
// without that conversion.
uint32_t NumeroElementFamille(uint8_t genre, uint32_t ident) {
    const TableVoisine* t = TableDuGenreFamilles(genre);
    if (!t || ident == 0 || !t->NumeroParIdent) return 0;
    return t->NumeroParIdent(ident);
}

uint32_t IdentElementFamille(uint8_t genre, uint32_t element) {
    const TableVoisine* t = TableDuGenreFamilles(genre);
    if (!t || element == 0 || !t->IdentDe) return 0;
    return t->IdentDe(element);
}

std::string RelationFamilleLireNomSousFamille() { return TR() ? SousFamilleLireNom(R_Familles().SousFamille) : std::string(); }

std::string RelationFamilleLireNomElement() {
    if (!TR()) return {};
    const uint32_t element = R_Familles().Element;
    switch (FamilleLireType(R_Familles().Famille)) {
    case kFamilleProfesseurs:
        // The formatter works on the current teacher, which SurRecordFamilles has just made
        // current, so the lambda leaves its argument unused.
        return SurRecordFamilles<Professeur>(UniteProfesseurs(), element, [](Professeur&) { return FormaterNomProfesseurCourant(false, 0); },
                                     std::string());
    case kFamilleClasses:
        return SurRecordFamilles<Classe>(UniteClasses(), element, [](Classe& c) { return c.Nom.Texte(); }, std::string());
    case kFamilleEleves:
        return SurRecordFamilles<Eleve>(UniteEleves(), element, [](Eleve& e) { return e.Nom.Texte() + " " + e.Prenom.Texte(); },
                                std::string());
    default: return {};
    }
}

// --- checks

bool TVerificateurSousFamille::VerifierArticle(TErreur*& erreur) {
    if (FamilleExiste(S().Famille)) return true;
    // The text is composed before the deletion below, as it reads the current record.
    const std::string description = FormaterTexte("Ident = %d;", {static_cast<int64_t>(S().Ident)}) +
                                    FormaterTexte("Nom = %s;", {S().Nom.Texte()}) +
                                    FormaterTexte("Famille = %s;", {FamilleLireNom(S().Famille)});
    // The first loss creates the main error and the following ones attach their details to it, so
    // one check yields a single tree of errors. Returning false reports that the record was
    // removed.
    if (!erreur) erreur = new TErreur("V\xE9rification SousFamille : Perte r\xE9" "f\xE9rence famille");
    (new TErreur(description))->RattacherA(erreur);
    SousFamilleSupprimer();
    return false;
}

bool TVerificateurRelationFamille::VerifierArticle(TErreur*& erreur) {
    const char* perte = nullptr;
    // The first lost reference decides the message. A link that DecoderRelation left at 0 fails
    // this first test.
    if (!FamilleExiste(R_Familles().Famille)) {
        perte = "V\xE9rification RelationFamille : Perte r\xE9" "f\xE9rence famille";
    } else if (!SousFamilleExiste(R_Familles().SousFamille)) {
        perte = "V\xE9rification RelationFamille : Perte r\xE9" "f\xE9rence sousfamille";
    } else {
        // The element comes last because its table depends on the kind of a family known by now to
        // exist. An element of a kind without a table is not judged and the link is kept.
        const uint8_t genre = FamilleLireType(R_Familles().Famille);
        const bool existe = genre == kFamilleProfesseurs ? ProfesseurExiste(R_Familles().Element)
                            : genre == kFamilleClasses   ? EnregistrementExiste(UniteClasses(), R_Familles().Element)
                            : genre == kFamilleEleves    ? EnregistrementExiste(UniteEleves(), R_Familles().Element)
                                                         : true;
        if (!existe) perte = "V\xE9rification RelationFamille : Perte r\xE9" "f\xE9rence \xE9lement";
    }
    if (!perte) return true;
    // As for sub-families, the details are read from the link while it is still there.
    const std::string description = FormaterTexte("Ident = %d;", {static_cast<int64_t>(R_Familles().Ident)}) +
                                    FormaterTexte("Famille = %s;", {FamilleLireNom(R_Familles().Famille)}) +
                                    FormaterTexte("SousFamille = %s;", {SousFamilleLireNom(R_Familles().SousFamille)}) +
                                    FormaterTexte("Element = %s;", {RelationFamilleLireNomElement()});
    if (!erreur) erreur = new TErreur(perte);
    (new TErreur(description))->RattacherA(erreur);
    RelationFamilleSupprimer();
    return false;
}

void InitialiserFamilles() {
    ConstruireUnite(UFamilles, DescriptionFamilles());
    USousFamilles = std::make_unique<TUniteTable>(DescriptionSousFamilles());
    USousFamilles->Initialiser();
    InscrireUniteTable(".SFM", *USousFamilles);
    URelations = std::make_unique<TUniteTable>(DescriptionRelationsFamille());
    URelations->Initialiser();
    InscrireUniteTable(".RFM", *URelations);
    ProfesseursFamilles = VoisineDeUnite(UniteProfesseurs);
    ClassesFamilles = VoisineDeUnite(UniteClasses);
    ElevesFamilles = VoisineDeUnite(UniteEleves);
    InitialiserOrdresSousFamille();
    InitialiserOrdresRelationFamille();
    // Lets the teachers' table attach a teacher by the ident of a sub-family read from a file. The
    // kind is checked because under another kind the teacher's number would be taken for a class
    // or a pupil. RelationFamilleCreer makes the new link current, hence the saved position.
    TablesProfesseurs.RattacherSousFamille = [](uint32_t identSousFamille, uint32_t professeur) {
        const uint32_t sousFamille = NumeroSousFamilleLu(identSousFamille);
        if (sousFamille == 0 || SousFamilleLireTypeFamille(sousFamille) != kFamilleProfesseurs) return;
        TPositionSauvee position(TR());
        RelationFamilleCreer(sousFamille, professeur);
    };
}

// The verifiers go before the tables they check, then the units in the reverse of their
// construction, with the links ahead of the sub-families and families they refer to.
void FinaliserFamilles() {
    VerifRelations.reset();
    VerifSousFamilles.reset();
    // each unit leaves the catalogue as it is freed
    URelations.reset();
    USousFamilles.reset();
    UFamilles.reset();
}

} // namespace tvl
